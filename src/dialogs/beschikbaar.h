#pragma once
// Which dialogs this version has. A dialog's window marks its entry routine available when it installs
// its screen (and unavailable when it removes it); a control that opens a dialog that is not available
// stays disabled and says so.
#include <QString>
#include <functional>

void zet_dialoog_beschikbaar(const QString& routine, bool beschikbaar);
bool dialoog_beschikbaar(const QString& routine);
// None available (tests start from a program whose windows are not installed).
void wis_beschikbare_dialogen();

// Calls `bij_wijziging` after every change of availability until `stop_volgen_beschikbaarheid`.
int volg_beschikbaarheid(std::function<void()> bij_wijziging);
void stop_volgen_beschikbaarheid(int volgnummer);
