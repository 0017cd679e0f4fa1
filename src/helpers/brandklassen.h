#pragma once
// The reaction-to-fire class (CPR, EN 50575) that a cable must have under the rules of one country:
// the Dutch building decree table, the Belgian, British, German, Austrian and French tables and the
// NEN 8012 risk graph. The choices are indices into the item lists of the country forms, kept here as
// data so that the forms, the calculation form and the report read the same texts.
#include <QString>

#include "model/lijst2.h"

// Country codes of lijst210.land that have rules.
constexpr int cpr_land_nl = 0;
constexpr int cpr_land_en = 1;
constexpr int cpr_land_de = 2;
constexpr int cpr_land_fr = 3;
constexpr int cpr_land_be = 11;
constexpr int cpr_land_at = 22;

// The radio groups of the fire-class forms.
enum class Brandgroep {
  nl_gebruiksfunctie,
  nl_grenswaarden,
  nl_vrijgesteld,
  be_bouwklasse,
  en_klasse,
  de_bouwklasse,
  de_sonderbauten,
  de_weitere_zuordnung,
  de_vluchtweg,
  at_bron,
  at_bouwklasse,
  at_sonderbauten,
  at_weitere_zuordnung,
  at_vluchtweg,
  fr_bouwklasse,
  fr_sonderbauten,
  fr_weitere_zuordnung,
  nen_gebruikers,
  nen_bouwkundig,
  nen_bezetting,
  nen_aantalkabels,
  nen_brandgevaar,
  nen_vluchtweg,
};

int brandgroep_aantal(Brandgroep groep);
// The item text; the NEN 8012 groups exist in Dutch, English and German (English for the other
// languages), the country groups in their own language only. Empty outside the group.
QString brandgroep_item(Brandgroep groep, int index, int taal);

// Colours of the class field ($00BBGGRR).
constexpr int brandkleur_b = 255;
constexpr int brandkleur_c = 33023;
constexpr int brandkleur_d = 65535;
constexpr int brandkleur_e = 2747695;
constexpr int brandkleur_e_nl = 1234967;
constexpr int brandkleur_geen = 15793151;

// Each decider puts a choice outside its group back to a valid one in `keuze` and returns the class
// text (empty when the rules give none); `kleur` receives the colour of the class.
QString bepaal_brandklasse_NL(lijst210& keuze, int taal, int* kleur = nullptr);
QString bepaal_brandklasse_EN(lijst210& keuze, int taal, int* kleur = nullptr);
QString bepaal_brandklasse_BE(lijst210& keuze, int taal, int* kleur = nullptr);
QString bepaal_brandklasse_DE(lijst210& keuze, int taal, int* kleur = nullptr);
QString bepaal_brandklasse_AT(lijst210& keuze, int taal, int* kleur = nullptr);
QString bepaal_brandklasse_FR(lijst210& keuze, int taal, int* kleur = nullptr);
// Reports a corrected choice with an error message.
QString bepaal_brandklasse_NEN8012(lijst210& keuze, int taal, int* kleur = nullptr);

// The class the user fixed, else the class of the record's country; empty for a country without rules.
QString bepaal_brandklasse_land(lijst210 keuze, int taal);
bool is_cpr_land_met_regels(int land);
// The class of the record's country and its colour, in the current language, whether or not the user
// fixed a class; for a country without rules `tekst` and `kleur` keep what they held.
void bepaal_brandklasse_land_kleur(QString& tekst, int& kleur, lijst210 keuze);

// Brings every stored choice within the item lists of the country forms; a shared field keeps every
// index that is valid for the record's own country, and a negative index is left to the deciders.
void check_brandklassen_alle_landen_index(lijst2& kabel);
