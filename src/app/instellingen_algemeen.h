#pragma once
// The general settings: what the general settings form shows and what each of its controls stores.
// Every setting is written the moment it changes.
#include <QString>

struct AlgemeneInstellingen {
  QString printerletterfont;
  bool metrisch = true;          // "gradenCF": empty or "true" in any case
  bool altijd_advanced = false;  // "advanced_version_advancedmode" 1 or 2
  QString documentenmap;
  bool backup_bij_berekenen = false;
  int opgeslagen_taal = 99;  // 99: none stored
  int opgeslagen_land = 0;
};

// Reads the settings the form shows; sets `eenheden_metrisch` from "gradenCF" on the way.
AlgemeneInstellingen lees_algemene_instellingen();

// "(set: English)": the stored language as the language label shows it.
QString geef_taal_label_tekst(int taal);
// "(set: 10kV / 400V / 50Hz / AC)": the default mains data of the transformer module.
QString geef_default_netspanning_tekst();

// The notices shown when the stored language or country differs from the calculation's.
void meld_taal_land_afwijking(int opgeslagen_taal, int opgeslagen_land);

void zet_eenheden(bool metrisch);
// Country of list position `index`; becomes `land_index` and is stored.
void zet_land_keuze(int index);
void zet_altijd_advanced(bool ja);
void zet_printerletterfont(const QString& font);
void zet_backup_bij_berekenen(bool aan);
// The chosen folder replaces the documents folder; a calculation never saved moves there too.
void zet_documentenmap_alternatief(const QString& map);

// Help of the country list: its tag and the related topics on standards and directives.
void zet_helpinfo_land(const QString& tag);

// The language dialog; true when the language changed (the calculation's language follows and the
// screen texts are applied again).
bool wijzig_taal();
// Asks the default mains data again and stores them.
void wijzig_default_netspanning();
