#pragma once
// Saving and opening a project file.
//
// Saving builds the whole file in memory, keeps the previous file as .bak (interactive saves), writes a
// temporary file beside the target and renames it over the target, so a failed write leaves the old
// file (and the old .bak) as it was. Values that cannot be written as they stand (not a number, a count
// out of range) are written so that the file reads back, and an interactive save reports them. Opening reads the file twice: first as a trial into scratch records, and only when
// that succeeds into the project's records; a damaged file is reported with its line number and
// changes nothing.
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "projectfile/velden.h"

// --- Saving ---------------------------------------------------------------------------------------

// The whole content of a project file of the current format as it stands now; without the notes pads
// when `stil`. Reads the records, so it runs on the user-interface thread. `afwijkingen`, when given,
// receives the values that had to be written otherwise than the records hold them.
QByteArray maak_projectinhoud(bool stil, const std::function<void(Mijlpaal)>& bij_mijlpaal = {},
                              std::vector<Schrijfafwijking>* afwijkingen = nullptr);

// Writes `inhoud` to `bestandsnaam` through a temporary file in the same folder, removing what an
// interrupted earlier save left there. Any thread; with `melden` a failure is shown with the message of
// a file that cannot be written and the operating system's reason. A file marked read-only is never
// replaced: that is such a failure, with the system's "Permission denied".
bool schrijf_projectbestand(const QString& bestandsnaam, const QByteArray& inhoud, bool melden);

// Writes the project to `pad` + `extensie` (".amx", or ".bk" for the background backup). It reads the
// records, so it runs on the user-interface thread; the background backup takes maak_projectinhoud(true)
// there before the calculation starts and hands it to schrijf_projectbestand on its own thread. Interactive
// (`stil` false): keeps the previous .amx as .bak, shows the .bak tip once, a progress window and
// writes the notes pads. Silent: none of these. True when the file was written.
bool do_opslaan_berekeningsbestand(const QString& pad, const QString& extensie, bool stil);

// --- Opening --------------------------------------------------------------------------------------

// Reads a project file of the current format after line 1, notes pads included. Used by the loader,
// once as a trial and once for real.
void laad_versie_761(VeldLezer& v, Doelen& d);

// Opens map/naam.amx, reads it with the reader of its format and runs the steps after loading.
// `voortgang`: the progress fraction handed to the progress window and the screen texts.
// `zet_standaardwaarden`, when given, runs after the file has been checked and before it is read into
// the records (the reset to the defaults file): a file that cannot be read leaves everything as it was.
// True when the file was read.
bool do_laad_berekeningsbestand(const QString& map, const QString& naam, double voortgang,
                                const std::function<void()>& zet_standaardwaarden = {});
