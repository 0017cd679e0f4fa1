#pragma once
// The fire-safety (CPR) class of a cable: the country question and the seven forms that derive the
// class from a building's use under one country's rules. The forms always write back what the user
// chose: there is no cancel.
#include <QString>
#include <vector>

#include "helpers/brandklassen.h"
#include "model/lijst2.h"

enum class Brandform { nl, nen8012, be, en, de, at, fr };

// What one open fire-class form shows: the working copy of the cable's choices, the class field and
// the visibility of the three exclusive questions (German, Austrian and French forms).
struct BrandveiligVenster {
  Brandform form = Brandform::nl;
  lijst210 keuze;
  QString klasse;
  int kleur = brandkleur_geen;
  bool toon_bouwklasse = true, toon_sonderbauten = true, toon_weitere = true;
};
extern BrandveiligVenster brandveilig_venster;

// The radio groups of a form, in the order the form shows them.
std::vector<Brandgroep> brandform_groepen(Brandform form);
// The field of the choice record a group stores its item index in.
int& brandveld(lijst210& keuze, Brandgroep groep);

// Runs the form's class routine on the working copy: corrects indices, decides the class and
// sets the visibility of the questions.
void bepaal_brandveilig_klasse(BrandveiligVenster& v);
// A click on item `index` of `groep`; a choice that excludes the other questions clears them.
void kies_brandgroep_item(BrandveiligVenster& v, Brandgroep groep, int index);
void zet_brand_halogeenvrij(BrandveiligVenster& v, bool aan);
void zet_brand_printen(BrandveiligVenster& v, bool aan);

// The form itself. `toon` shows it modally on `v`; whatever the user changed stays in `v`.
class BrandveiligScherm {
 public:
  virtual ~BrandveiligScherm() = default;
  virtual void toon(BrandveiligVenster& v) = 0;
};
void installeer_brandveilig_scherm(BrandveiligScherm* scherm);

// Entry routines of the seven forms (the cable's choices by reference).
void edit_brandklassen_NL(lijst2& kabel);
void toon_brandveilig_NEN8012(lijst2& kabel);
void edit_brandklassen_BE(lijst2& kabel);
void edit_brandklassen_EN(lijst2& kabel);
void edit_brandklassen_DE(lijst2& kabel);
void edit_brandklassen_AT(lijst2& kabel);
void toon_brandveilig_FR(lijst2& kabel);

// Asks the country, stores it and opens that country's form. False when the user cancelled or chose
// nothing; true otherwise, also for a country without rules.
bool kies_cpr_land(lijst2& kabel);

// The lines the Dutch form prints below the page header: each input with its caption, then the class.
std::vector<QString> brandveilig_nl_printregels(const BrandveiligVenster& v);
// The Dutch form's print button: prints the inputs and the class in Dutch, whatever the screen language.
void print_brandveilig_nl(const BrandveiligVenster& v);
