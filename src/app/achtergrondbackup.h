#pragma once
// The backup copy (.bk) written in the background while a calculation runs.
#include <QByteArray>
#include <QString>

// Called by the Calculate button before the run. When the user wants a backup and the calculation has a
// name, it waits for a running file operation, takes the file lock, takes the project as it stands now and
// hands it to one task on the thread pool that writes <folder>/<name>.bk and then frees the lock. The task
// reads no record and shows nothing; a failed write is reported afterwards on the user-interface thread.
void do_backup_inbackgroud_while_calculate();

// The task's body: writes the snapshot and frees the lock. A failed write is queued for the user-interface
// thread to report. False when the file could not be written.
bool schrijf_bk_backup(const QString& pad, const QByteArray& inhoud);
