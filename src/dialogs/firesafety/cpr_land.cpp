/*
 * Lets the user pick a country and derives the fire class of a cable from the answers on that
 * country's form. The entry routines all go through open_brandform, which copies the cable's
 * choices into the one shared BrandveiligVenster, derives the class, shows the installed screen
 * and copies the choices back. While the screen is open, kies_brandgroep_item and the zet_
 * functions change the working copy, and bepaal_brandveilig_klasse brings class, colour and
 * visible questions in line with it. The Dutch form can also be printed, for which the class is
 * derived afresh on a separate copy.
 */
#include "dialogs/firesafety/cpr_land.h"

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/notities.h"
#include "common/presenter.h"
#include "common/printen.h"
#include "common/register.h"
#include "common/taal.h"
#include "common/waardeopvragen.h"
#include "common/woorden.h"
#include "engine/vervolg_hulp.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/projektinfo.h"
#include "report/paginakader.h"
#include "report/printerinfo.h"

BrandveiligVenster brandveilig_venster;

namespace {
// Not owned here. While it is null, open_brandform skips the modal step and still does everything
// else.
BrandveiligScherm* scherm = nullptr;

// The rule routine of a form; it corrects the record and gives the class with its colour.
QString klasse_van(Brandform f, lijst210& k, int* kleur) {
  switch (f) {
    case Brandform::nl:
      return bepaal_brandklasse_NL(k, taal_index, kleur);
    case Brandform::nen8012:
      return bepaal_brandklasse_NEN8012(k, taal_index, kleur);
    case Brandform::be:
      return bepaal_brandklasse_BE(k, taal_index, kleur);
    case Brandform::en:
      return bepaal_brandklasse_EN(k, taal_index, kleur);
    case Brandform::de:
      return bepaal_brandklasse_DE(k, taal_index, kleur);
    case Brandform::at:
      return bepaal_brandklasse_AT(k, taal_index, kleur);
    case Brandform::fr:
      return bepaal_brandklasse_FR(k, taal_index, kleur);
  }
  // Reached only for a value outside the enum, since the switch covers each form; `kleur` then
  // keeps what the caller put in it.
  return QString();
}

// An index above 0 counts as an answer and 0 as none. The result depends on the answers and, with
// exactly two of them, also on the flags left by the previous call.
void zet_zichtbaarheid(BrandveiligVenster& v) {
  const lijst210& k = v.keuze;
  const bool c = k.Bouwklasse > 0, s = k.Sonderbauten > 0, w = k.Weitere_Zuordnung > 0;
  // In the French form the building class always stays, and only the other two questions exclude
  // each other. With Sonderbauten = 2 and Weitere_Zuordnung = 0 the latter is hidden; with both or
  // neither answered both are shown.
  if (v.form == Brandform::fr) {
    v.toon_bouwklasse = true;
    v.toon_weitere = !(s && !w);
    v.toon_sonderbauten = !(w && !s);
    return;
  }
  if (v.form != Brandform::de && v.form != Brandform::at) {
    v.toon_bouwklasse = v.toon_sonderbauten = v.toon_weitere = true;
    return;
  }
  const int antwoorden = int(c) + int(s) + int(w);
  // With no answer everything must be open to choose from; with three answers none can be singled
  // out, so nothing is hidden either.
  if (antwoorden == 0 || antwoorden == 3) {
    v.toon_bouwklasse = v.toon_sonderbauten = v.toon_weitere = true;
  } else if (antwoorden == 1) {
    // Exactly one answer: only its own question stays. With Sonderbauten = 3 and the other two 0,
    // c and w are false and just toon_sonderbauten is true.
    v.toon_bouwklasse = c;
    v.toon_sonderbauten = s;
    v.toon_weitere = w;
  } else if (!v.toon_bouwklasse && !v.toon_sonderbauten && !v.toon_weitere) {
    // Two answers leave the flags as they were; this branch only prevents a form on which all
    // three questions are hidden.
    v.toon_bouwklasse = true;
  }
}

// The common steps of every entry routine: check, working copy, class, modal form, write back.
void open_brandform(Brandform f, lijst2& kabel) {
  // Has to come before the working copy is taken, so that anything it changes in the cable's
  // record is in the copy and is not overwritten by the write back.
  if (f != Brandform::nen8012) check_brandklassen_alle_landen_index(kabel);
  BrandveiligVenster& v = brandveilig_venster;
  // The window is shared by all forms, so it is reset at each opening. Otherwise old visibility
  // flags would survive in the case of two answers, where zet_zichtbaarheid keeps them.
  v = BrandveiligVenster{};
  v.form = f;
  v.keuze = kabel.brandklassen;
  // Gives the screen a class, a colour and the right questions before the first click.
  bepaal_brandveilig_klasse(v);
  if (scherm) scherm->toon(v);
  // Also runs without a screen, so corrections the rule routine made to the working copy still
  // reach the cable.
  kabel.brandklassen = v.keuze;
}
}  // namespace

// Keeps the bare pointer, so the screen must stay alive until another one or nullptr is installed.
void installeer_brandveilig_scherm(BrandveiligScherm* s) {
  scherm = s;
}

std::vector<Brandgroep> brandform_groepen(Brandform form) {
  using G = Brandgroep;
  switch (form) {
    case Brandform::nl:
      return {G::nl_gebruiksfunctie, G::nl_grenswaarden, G::nl_vrijgesteld};
    case Brandform::nen8012:
      return {G::nen_gebruikers,   G::nen_bouwkundig,  G::nen_bezetting,
              G::nen_aantalkabels, G::nen_brandgevaar, G::nen_vluchtweg};
    case Brandform::be:
      return {G::be_bouwklasse};
    case Brandform::en:
      return {G::en_klasse};
    case Brandform::de:
      return {G::de_bouwklasse, G::de_sonderbauten, G::de_weitere_zuordnung, G::de_vluchtweg};
    case Brandform::at:
      return {G::at_bron, G::at_bouwklasse, G::at_sonderbauten, G::at_weitere_zuordnung, G::at_vluchtweg};
    case Brandform::fr:
      return {G::fr_bouwklasse, G::fr_sonderbauten, G::fr_weitere_zuordnung};
  }
  return {};
}

// Countries share fields: the building class groups of five forms all store in Bouwklasse. An
// answer given on one country's form is therefore the starting index on the next one. The
// reference points into `k`, and kies_brandgroep_item writes through it.
int& brandveld(lijst210& k, Brandgroep g) {
  using G = Brandgroep;
  switch (g) {
    case G::nl_gebruiksfunctie:
      return k.Gebruiksfunctie;
    case G::nl_grenswaarden:
      return k.Grenswaarden;
    case G::nl_vrijgesteld:
      return k.Vrijgesteld;
    case G::be_bouwklasse:
    case G::en_klasse:
    case G::de_bouwklasse:
    case G::at_bouwklasse:
    case G::fr_bouwklasse:
      return k.Bouwklasse;
    case G::de_sonderbauten:
    case G::at_sonderbauten:
    case G::fr_sonderbauten:
      return k.Sonderbauten;
    case G::de_weitere_zuordnung:
    case G::at_weitere_zuordnung:
    case G::fr_weitere_zuordnung:
      return k.Weitere_Zuordnung;
    case G::de_vluchtweg:
    case G::at_vluchtweg:
    case G::nen_vluchtweg:
      return k.vluchtweg;
    case G::at_bron:
      return k.bron;
    case G::nen_gebruikers:
      return k.gebruikers;
    case G::nen_bouwkundig:
      return k.bouwkundig;
    case G::nen_bezetting:
      return k.bezetting;
    case G::nen_aantalkabels:
      return k.aantalkabels;
    case G::nen_brandgevaar:
      return k.brandgevaar;
  }
  // Gives the function a valid reference on every path. A new group needs its own case above, or
  // it would read and write Bouwklasse.
  return k.Bouwklasse;
}

void bepaal_brandveilig_klasse(BrandveiligVenster& v) {
  // Starts at no colour, so a colour from an earlier result cannot linger when the rule routine
  // sets none.
  int kleur = brandkleur_geen;
  v.klasse = klasse_van(v.form, v.keuze, &kleur);
  v.kleur = kleur;
  // The German form shows "-" for no answer at all; its field text differs from the result there.
  if (v.form == Brandform::de && v.klasse.isEmpty()) v.klasse = QStringLiteral("-");
  if (v.form == Brandform::nl && v.klasse.isEmpty()) v.klasse = QStringLiteral("-");
  // Must follow the rule routine, because that may correct the very indices the visibility is
  // decided on.
  zet_zichtbaarheid(v);
}

void kies_brandgroep_item(BrandveiligVenster& v, Brandgroep g, int index) {
  // A negative index stands for no item: the record, the class and the visible questions stay as
  // they are.
  if (index < 0) return;
  lijst210& k = v.keuze;
  brandveld(k, g) = index;
  using G = Brandgroep;
  // Only a real answer excludes other questions. Going back to item 0 clears just this group, and
  // the questions hidden before can reappear.
  if (index > 0) {
    switch (g) {
      case G::be_bouwklasse:
      case G::en_klasse:
        // These forms have only the building class question, so answers left in the other two
        // shared fields by another country's form are dropped here.
        k.Sonderbauten = k.Weitere_Zuordnung = 0;
        break;
      case G::de_bouwklasse:
      case G::at_bouwklasse:
        // Example: with Sonderbauten = 3, choosing building class 2 leaves 2, 0, 0. That is one
        // answer, so zet_zichtbaarheid then shows only the building class.
        k.Sonderbauten = k.Weitere_Zuordnung = 0;
        break;
      case G::de_sonderbauten:
      case G::at_sonderbauten:
        k.Bouwklasse = k.Weitere_Zuordnung = 0;
        break;
      case G::de_weitere_zuordnung:
      case G::at_weitere_zuordnung:
        k.Bouwklasse = k.Sonderbauten = 0;
        break;
      case G::fr_sonderbauten:
        // The French building class is left alone, because it combines with either of the other
        // two questions.
        k.Weitere_Zuordnung = 0;
        break;
      case G::fr_weitere_zuordnung:
        k.Sonderbauten = 0;
        break;
      default:
        break;
    }
  }
  bepaal_brandveilig_klasse(v);
}

void zet_brand_halogeenvrij(BrandveiligVenster& v, bool aan) {
  v.keuze.halogeenvrij = aan;
  bepaal_brandveilig_klasse(v);
}

void zet_brand_printen(BrandveiligVenster& v, bool aan) {
  // Stores the flag without deriving the class again, unlike the halogen-free setting above.
  v.keuze.printen = aan;
}

void edit_brandklassen_NL(lijst2& kabel) {
  // The notice returns at each opening until the user presses the second button, which sets the
  // flag. The form opens after either button.
  if (getoond_melding_173 == 0) {
    const int antwoord = toon_melding(
        melding_info, QString(),
        QStringLiteral(
            "De hiernavolgende tabel volgt het Bouwbesluit. De NEN 8012 heeft geen wettelijke basis en "
            "is vooralsnog niet geïmplementeerd."),
        QString(),
        QStringLiteral(
            "The following table follows the Dutch 'Bouwbesluit'. The Dutch norm NEN 8012 has no legal "
            "basis and has not yet been implemented."),
        QString(),
        QStringLiteral(
            "Die nachstehende Tabelle folgt ddem niederländischen 'Bouwbesluit'. Die Norm NEN 8012 hat "
            "keine Rechtsgrundlage und ist noch nicht umgesetzt worden."),
        QString(), QStringLiteral("OK"), QStringLiteral("niet meer tonen"));
    if (antwoord == melding_knop2) getoond_melding_173 = 1;
  }
  open_brandform(Brandform::nl, kabel);
}

void toon_brandveilig_NEN8012(lijst2& kabel) {
  open_brandform(Brandform::nen8012, kabel);
}
void edit_brandklassen_BE(lijst2& kabel) {
  open_brandform(Brandform::be, kabel);
}
void edit_brandklassen_EN(lijst2& kabel) {
  open_brandform(Brandform::en, kabel);
}
void edit_brandklassen_DE(lijst2& kabel) {
  open_brandform(Brandform::de, kabel);
}
void edit_brandklassen_AT(lijst2& kabel) {
  open_brandform(Brandform::at, kabel);
}
void toon_brandveilig_FR(lijst2& kabel) {
  open_brandform(Brandform::fr, kabel);
}

bool kies_cpr_land(lijst2& kabel) {
  // The countries take list positions 0 to 10, so position 11 is free for the risk graph that is
  // added after them.
  constexpr int aantal_cpr_landen = 11;
  WaardeopvragenVenster& v = tovuwaardeopvragen_form;
  v.CbB_edit2.wis();
  // The list position is the index given to index_naar_landcode, both here and when the choice is
  // read back, so the countries must stay first and in this order.
  for (int i = 0; i < aantal_cpr_landen; ++i)
    v.CbB_edit2.voeg_toe(QLatin1Char(' ') + geef_landnaam(index_naar_landcode(i), taal_index, false));
  const QString risicograaf = kies_taal_of_leeg(
      QStringLiteral(" Risicograaf NEN 8012"), QStringLiteral(" Risk graph"), QStringLiteral(" Risicograph"));
  // Where the screen language has no text for it the entry is left out, and position 11 cannot be
  // chosen.
  if (!risicograaf.isEmpty()) v.CbB_edit2.voeg_toe(risicograaf);
  v.CbB_edit2.vaste_lijst = true;
  v.CbB_edit2.zet_itemindex(landcode_naar_index(kabel.brandklassen.land));

  WaardeopvragenArgs a;
  const QString vraag_nl = QStringLiteral("CPR van welk land"),
                vraag_en = QStringLiteral("CPR of which country"),
                vraag_de = QStringLiteral("CPR von welchem Land");
  zet_queryteksten(a.caption, vraag_nl, vraag_en, vraag_de);
  zet_queryteksten(a.links[2], QStringLiteral("Land"), QStringLiteral("Country"), QStringLiteral("Land"));
  // Only the third row of the shared question form is used, which is why the caption, the fixed
  // list and the focus all use index 2.
  a.rij_zichtbaar = {false, false, true, false, false};
  a.vaste_lijst[2] = true;
  a.kleur = geef_invulform_kleur(1, 22);
  a.focus = 2;
  // Cancelling returns before anything in the cable has changed.
  if (!opvragen_waarde(a)) return false;

  // The choice is found by its text; a text that is not in the list gives -1 and ends in the
  // message below.
  const int keuze = v.CbB_edit2.items.indexOf(v.CbB_edit2.text);
  if (keuze < 0) {
    toon_melding(melding_fout, QString(), QStringLiteral("Graag een keuze maken"), QString(),
                 QStringLiteral("Please make a choice."), QString(),
                 QStringLiteral("Bitte eine Option wählen."), QString());
    return false;
  }
  // The risk graph is not a country, so the stored country stays as it was.
  if (keuze == aantal_cpr_landen) {
    toon_brandveilig_NEN8012(kabel);
    return true;
  }
  // Stored before the form opens: the form works on a copy of this record and writes it back
  // whole, country included.
  kabel.brandklassen.land = index_naar_landcode(keuze);
  switch (kabel.brandklassen.land) {
    case cpr_land_nl:
      edit_brandklassen_NL(kabel);
      break;
    case cpr_land_en:
      edit_brandklassen_EN(kabel);
      break;
    case cpr_land_de:
      edit_brandklassen_DE(kabel);
      break;
    case cpr_land_fr:
      toon_brandveilig_FR(kabel);
      break;
    case cpr_land_be:
      edit_brandklassen_BE(kabel);
      break;
    case cpr_land_at:
      edit_brandklassen_AT(kabel);
      break;
    // A country without a form of its own is still stored.
    default:
      break;
  }
  return true;
}

std::vector<QString> brandveilig_nl_printregels(const BrandveiligVenster& v) {
  // A copy, because the rule routine may correct the record while `v` is const here.
  lijst210 k = v.keuze;
  // Comes before the items are looked up, so the printed answers are the corrected ones that
  // belong to this class.
  const QString klasse = bepaal_brandklasse_NL(k, 0);
  auto item = [&](Brandgroep g) { return brandgroep_item(g, brandveld(k, g), 0); };
  return {QStringLiteral("Gebruiksfunctie:"),
          item(Brandgroep::nl_gebruiksfunctie),
          QString(),
          QStringLiteral("Eventueel vrijgesteld aan brand- en rookklasse:"),
          item(Brandgroep::nl_vrijgesteld),
          QString(),
          QStringLiteral("Grenswaarden:"),
          item(Brandgroep::nl_grenswaarden),
          QString(),
          QStringLiteral("Halogeen vrij:") + QLatin1Char(' ') +
              (k.halogeenvrij ? QStringLiteral("ja") : QStringLiteral("nee")),
          QString(),
          QStringLiteral("Gewenste brandbeperkende eigenschap van de kabel:  ") +
              (klasse.isEmpty() ? QStringLiteral("-") : klasse)};
}

void print_brandveilig_nl(const BrandveiligVenster& v) {
  // taal_index is shared by the whole program. It is set to 0 for the duration of the print and
  // put back at the end, so an early return added in between must restore it too.
  const int schermtaal = taal_index;
  taal_index = 0;
  PrinterinfoVraag vraag;
  vraag.titel = {QStringLiteral("afdruk instellingen: Kabel brandbestendigheid"),
                 QStringLiteral("print adjustments: Cable fire resistance"),
                 QStringLiteral("Drückereinrichtung: Kabel branddauerhaftigkeit"),
                 QString(),
                 QString(),
                 QStringLiteral("Печать учреждения: Кабель неизменность")};
  vraag.toelichting1 = vraag.toelichting2 = vraag.kosten = true;
  vraag.omschrijving_rij = vraag.projectgegevens = vraag.pdf_naam = vraag.pdf_openen = true;
  vraag.soort = rapport_brandklasse;
  vraag.talen = {true, false, false, false, false, false};
  druk_formulier_af(vraag, [&] {
    print_regel(1, true, QString());
    print_regel(1, true, QString());
    for (const QString& r : brandveilig_nl_printregels(v)) print_regel(1, true, r);
    for (int i = 0; i < 3; ++i) print_regel(1, true, QString());
    if (projektinfo.print_toelichting1) print_notitieblok1(1, 0, false);
  });
  taal_index = schermtaal;
}
