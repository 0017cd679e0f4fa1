#pragma once
// The main window's file commands: new calculation, open, save, save as, the recent files and the re-run of
// the screen on show after a load or a zoom.
#include <QString>

// Resets every record to the defaults file and clears the notes pads, the guide and the calculator. With
// `vragen` the user confirms first when a module holds a calculation (false when he cancels: nothing is
// reset); with `vensters_sluiten` the result windows close and the screen to re-run is kept.
// With `zonder_wachten` the defaults' progress window stays on its last step while the program goes on.
bool do_nieuwe_berekening(bool vragen, bool vensters_sluiten, double fractie, bool zonder_wachten = false);
// New (File menu): a new calculation, the calculation form shown and calculated once.
void do_nieuw();
// Clear (speed button): a new calculation with the windows left open.
void do_wis_gegevens();

// Opens map/naam.amx. The records are reset to the defaults only once the file has been read cleanly: a
// file that cannot be opened or read leaves the work, the folder and the name as they were.
bool laad_berekening(const QString& map, const QString& naam, double fractie);
// Re-runs the screen on show (huidig_scherm): the calculation, a tab of the further results, the calculator.
void herbereken_huidig_scherm();
// True when a load may overwrite what the calculation form shows (the user is asked while it is visible).
bool vraag_ververs_instellingen();
// Places the calculation form in the main window (filling it once after a module change).
void toon_berekeningsform_in_hoofdvenster();

// Open and Save of the File menu and the speed buttons.
void do_openen();
void do_opslaan();
// Save as: asks the name, asks before it replaces a file, writes. Only a written file changes the name,
// the captions, the description and the recent-files list. False when nothing was written.
bool do_opslaan_als();
// Save as from the menu: the menus off around it.
void do_opslaan_als_commando();
// Opens the project of one recent-files entry, named by its three registry values.
void do_open_lastfile(const QString& pad_waarde, const QString& bestand_waarde, const QString& ext_waarde,
                      bool vragen);

// A file name proposed from the project description: no folder separators, no "..", no blanks around.
QString veilige_bestandsnaam(const QString& omschrijving);
// Folder and name (without ".xxx") of a chosen path.
void splits_bestandspad(const QString& pad, QString& map, QString& naam);

bool is_noname(const QString& naam);
