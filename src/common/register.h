#pragma once
// Settings as named string values under the program's key (INI file in the user's config folder).
#include <QString>

QString lees_registry_string(const QString& sleutel, const QString& naam);
void schrijf_registry_string(const QString& sleutel, const QString& naam, const QString& waarde);
// Whether the key holds any value yet (no message).
bool bestaat_registry_sleutel(const QString& sleutel);
bool bestaat_registry_waarde(const QString& sleutel, const QString& naam);

// The stored language; 99 when missing or not a whole number.
int lees_taal_uit_registry();
void schrijf_taal_in_registry(int taal);

// Recent-files list: 19 entries of "menu_path_N", "menu_file_N", "menu_ext_N".
constexpr int aantal_recente_bestanden = 19;
void zet_in_recente_bestanden(const QString& sleutel, const QString& map, const QString& naam,
                              const QString& extensie);
void schuif_recente_bestanden_op(const QString& sleutel);
void schuif_recente_bestanden_tot(const QString& sleutel, int positie);
void zet_in_windows_recent(const QString& pad);
QString verkort_pad(const QString& pad, int n);

// Set by the command-line switch "/R": the recent-files lists stay untouched.
extern bool schakelaar_R;

// Writes pending changes to the settings file and takes in what others changed there.
void registry_synchroniseer();
// Removes every setting: the settings file and what the program holds of it.
void registry_wis_alles();

// Folder of the settings file; tests point XDG_CONFIG_HOME elsewhere.
QString registry_map();
// The settings file itself, as messages name it.
QString registry_bestand();
