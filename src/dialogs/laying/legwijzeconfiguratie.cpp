/*
 * Works out which questions of the laying wizard are visible and, at OK, turns the answers into
 * the fields of the cable record. legwijzeconfiguratie_wizard copies the cable into a
 * LegwijzeVenster and shows the window; the click functions store an answer and have
 * toon_legwijze_wizard_keuzen rebuild the visibility; pas_legwijze_wizard_toe then fills the copy.
 * Visibility is more than display: beantwoord ignores the answer of a hidden group, so the
 * visibility must be up to date before the answers are applied. The answers stay in a global
 * between showings, while the caller's cable changes only when everything succeeded.
 */
#include "dialogs/laying/legwijzeconfiguratie.h"

#include <algorithm>

#include "common/getallen.h"
#include "common/infoplaatje.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/waardeopvragen.h"
#include "dialogs/beschikbaar.h"
#include "engine/grondwizards.h"
#include "engine/vervolg_hulp.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "texts/constructieteksten.h"

// Seeds the answers of the next showing, for whichever cable or module that is.
LegwijzeAntwoorden legwijze_wizard_antwoorden;

// Couples the name of a radio group to the field that holds its answer and to its number of items,
// so that legwijze_RGClick can store a choice without a branch per group. A new question needs an
// entry here.
const std::array<LegwijzeGroep, 14> legwijze_groepen = {{
    {"RG_drager", &LegwijzeAntwoorden::RG_drager, aantal_dragers},
    {"RG_gebundeld", &LegwijzeAntwoorden::RG_gebundeld, 2},
    {"RG_hor_vertikaal", &LegwijzeAntwoorden::RG_hor_vertikaal, 2},
    {"RG_laageronder", &LegwijzeAntwoorden::RG_laageronder, 4},
    {"RG_naastelkaar", &LegwijzeAntwoorden::RG_naastelkaar, 7},
    {"RG_onderlingeafstand", &LegwijzeAntwoorden::RG_onderlingeafstand, 4},
    {"RG_buisingrond", &LegwijzeAntwoorden::RG_buisingrond, 2},
    {"RG_soortgrond", &LegwijzeAntwoorden::RG_soortgrond, 9},
    {"RG_soortonderwater", &LegwijzeAntwoorden::RG_soortonderwater, 4},
    {"RG_vochtigheid", &LegwijzeAntwoorden::RG_vochtigheid, 6},
    {"RG_intermitterend", &LegwijzeAntwoorden::RG_intermitterend, 2},
    {"RG_corrigerenvoorhogebedrijfstemp", &LegwijzeAntwoorden::RG_corrigerenvoorhogebedrijfstemp, 2},
    {"RG_trommelventilatie", &LegwijzeAntwoorden::RG_trommelventilatie, 3},
    {"RG_aantallagenoptrommel", &LegwijzeAntwoorden::RG_aantallagenoptrommel, 11},
}};

namespace {

struct DragerPlaatje {
  const char* naam;
  int drager;
  int buis;  // answer of the duct question the picture also gives, -1 none
};

// Several pictures may stand for one carrier: two for carrier 0 and three for the ground. The
// ground pictures also answer the duct question, the first with 0 and the other two with 1.
constexpr DragerPlaatje drager_plaatjes[] = {
    {"IMG_drager_is_inprofieltegenwand1", 0, -1},
    {"IMG_drager_is_inprofieltegenwand2", 0, -1},
    {"IMG_drager_is_indemuurzonderholte", 1, -1},
    {"IMG_drager_is_indemuurmetholte", 2, -1},
    {"IMG_drager_is_inbetonmetholte", 3, -1},
    {"IMG_drager_kabelgebeugeldinbuiszonderholte", 4, -1},
    {"IMG_drager_kabelgebeugeldinbuiszonderholte_vrij", 5, -1},
    {"IMG_drager_kabelgebeugeldinbuismetholte", 6, -1},
    {"IMG_drager_is_kabelgebeugeldtegenmuur", 7, -1},
    {"IMG_drager_is_kabelgebeugeldtegenplafond", 8, -1},
    {"IMG_drager_kabelgebeugeldafstandtotmuur1", 9, -1},
    {"IMG_drager_is_insysteemplafond", 10, -1},
    {"IMG_drager_is_insysteemvloer", 11, -1},
    {"IMG_drager_is_opvloer", 12, -1},
    {"IMG_drager_is_ineenopenkoker", 13, -1},
    {"IMG_drager_is_ineengeslotenkoker", 14, -1},
    {"IMG_drager_is_nietgeperforeerdmetdeksel", 15, -1},
    {"IMG_drager_is_nietgeperforeerdzonderdeksel", 16, -1},
    {"IMG_drager_is_geperforeerdmetdeksel", 17, -1},
    {"IMG_drager_is_geperforeerdzonderdeksel", 18, -1},
    {"IMG_drager_kabelgebeugeldafstandtotmuur2", 19, -1},
    {"IMG_drager_kabelgebeugeldafstandtotplafond", 20, -1},
    {"IMG_drager_is_klampen", 21, -1},
    {"IMG_drager_is_ladderbaan", 22, -1},
    {"IMG_drager_is_indegrond1", drager_indegrond, 0},
    {"IMG_drager_is_indegrond2", drager_indegrond, 1},
    {"IMG_drager_is_indegrond3", drager_indegrond, 1},
    {"IMG_drager_is_optrommel", drager_trommel, -1},
    {"IMG_drager_is_indezee", drager_indezee, -1},
    {"IMG_drager_is_instilstaandwater", drager_stilstaandwater, -1},
    {"IMG_drager_is_ingekapseld", drager_ingekapseld, -1},
};

// Pictures and labels that stay visible in soil-only mode.
bool blijft_in_grondmodus(const QString& naam) {
  static const QStringList blijvend = {
      QStringLiteral("IMG_drager_is_indegrond1"),  QStringLiteral("IMG_drager_is_indegrond2"),
      QStringLiteral("IMG_drager_is_indegrond3"),  QStringLiteral("IMG_drager_is_instilstaandwater"),
      QStringLiteral("IMG_drager_is_ingekapseld"), QStringLiteral("L_ingekapseld")};
  return blijvend.contains(naam);
}

// Everything that comes and goes together with the picture column, including a panel, P_scheiding.
// toon_plaatjeskolom and legwijze_regelbare_controls both use this list.
const QStringList kolomlabels = {
    QStringLiteral("L_deur"),         QStringLiteral("L_ineenprofiel"), QStringLiteral("L_ineenmuur"),
    QStringLiteral("L_inbeton"),      QStringLiteral("L_kabelinbuis"),  QStringLiteral("L_kabelnietinbuis"),
    QStringLiteral("L_indelucht"),    QStringLiteral("L_inkoker"),      QStringLiteral("L_opvloerplafond"),
    QStringLiteral("L_indegrond"),    QStringLiteral("L_overige"),      QStringLiteral("L_Systeemplafond"),
    QStringLiteral("L_systeemvloer"), QStringLiteral("P_scheiding"),    QStringLiteral("L_ingekapseld")};

// A range test, so it depends on the drager_ constants staying in sequence: a carrier numbered
// between these two counts as special as well. RG_dragerClick uses it to decide when old answers
// must go.
bool speciaal(int drager) {
  return drager >= drager_indegrond && drager <= drager_stilstaandwater;
}

// Language 0 is Dutch, 1 English and 2 German; another index gives an empty string.
QString per_taal(const char* nl, const char* en, const char* de) {
  if (taal_index == 0) return QString::fromUtf8(nl);
  if (taal_index == 1) return QString::fromUtf8(en);
  if (taal_index == 2) return QString::fromUtf8(de);
  return QString();
}

// Returns the result of toon_melding, which callers compare with melding_knop1 to melding_knop3.
// Button texts left out are passed on empty.
int melding(int soort, const Tweeregels& nl, const Tweeregels& en, const Tweeregels& de,
            const Drieknoppen& knoppen_nl = {}, const Drieknoppen& knoppen_en = {},
            const Drieknoppen& knoppen_de = {}, int focus = 1) {
  return toon_melding(
      maak_vervolgmelding(soort, QString(), nl, en, de, knoppen_nl, knoppen_en, knoppen_de, focus));
}

void zet(LegwijzeVenster& v, const char* naam, bool aan) {
  const QString n = QString::fromLatin1(naam);
  if (aan)
    v.zichtbaar.insert(n);
  else
    v.zichtbaar.remove(n);
}

// An answer counts when it is chosen and its group is visible. A choice left in a group that has
// since been hidden stays in v.a but is ignored here. Call this after the group's own visibility
// has been set, otherwise it judges by the previous state.
bool beantwoord(const LegwijzeVenster& v, const char* groep, int antwoord) {
  return antwoord >= 0 && v.toont(QString::fromLatin1(groep));
}

// Hiding the column still inserts the ground, stagnant water and encapsulated pictures, because
// soil-only mode needs them on screen.
void toon_plaatjeskolom(LegwijzeVenster& v, bool zichtbaar) {
  QStringList namen = kolomlabels;
  for (const DragerPlaatje& p : drager_plaatjes) namen << QString::fromLatin1(p.naam);
  for (const QString& n : namen)
    if (zichtbaar || blijft_in_grondmodus(n))
      v.zichtbaar.insert(n);
    else
      v.zichtbaar.remove(n);
}

// Classes 4 and 5 share one text. Outside 0 to 5, including -1 for no answer, the result is empty.
QString m3m3_tekst(int vocht) {
  static const char* const klassen[] = {"0 m³/m³",     "0.08 m³/m³", "0.15 m³/m³",
                                        "≥ 0.3 m³/m³", "≥ 1 m³/m³",  "≥ 1 m³/m³"};
  if (vocht < 0 || vocht > 5) return QString();
  return per_taal("Vochtigheid is ", "Humidity is ", "Feuchtigkeit ist ") +
         zet_decimaalteken(QString::fromUtf8(klassen[vocht]));
}

QString soortgrond_tekst(int soort, const QString& vorige) {
  const char* nl = nullptr;
  const char* en = nullptr;
  const char* de = nullptr;
  if (soort == 0) {
    nl = "Humus heeft slechte capillaire werking en voert warmte zeer slecht af.";
    en = "Humus has poor capillary effect and dissipates heat very badly.";
    de = "Humus hat eine schlechte Kapillarwirkung und leitet die Wärme sehr schlecht ab.";
  } else if (soort == 2) {
    nl = "Grof zand heeft en zeer slechte capillaire werking.";
    en = "Coarse sand has very poor capillary effect.";
    de = "Grober Sand hat eine sehr schlechte Kapillarwirkung.";
  } else if (soort == 5 || soort == 6) {
    nl =
        "Als klei/leem een keer droog komt te staan, dan wordt de thermische weerstand groot en blijft groot "
        "ook als de grond weer wat vochtiger wordt, kies voor droog indien dat voor kan komen!";
    en =
        "When clay/loam becomes dry once, the thermal resistance becomes high and remains high even when the "
        "soil becomes moistlier again, choose for dry when that is possible!";
    de = "Wenn Ton/Lehm einmal zum Trocknen kommt, wird der Wärmewiderstand hoch und bleibt hoch, auch wenn "
         "der Boden wider feuchter wird, wähle für trocken when dass passieren kann!";
  }
  // Soils without a note keep the text that was there. The language is tested here as well,
  // because per_taal would return an empty string for an index above 2 and so wipe the old text.
  if (nl == nullptr || taal_index > 2) return vorige;
  return per_taal(nl, en, de);
}

// Not owned; the window must stay alive until it is replaced or removed with nullptr.
LegwijzeVensterScherm* het_venster = nullptr;

// The engine's way into the wizard. Without an installed window it returns false, the same as a
// cancelled wizard, and leaves the cable alone.
class WizardScherm final : public LegwijzeconfiguratieScherm {
 public:
  bool toon(int modulenummer, const lijst1& circuit, lijst2& kabel, bool alleen_grond, bool tips_tonen,
            int links) override {
    return het_venster != nullptr && legwijzeconfiguratie_wizard(modulenummer, circuit, kabel, alleen_grond,
                                                                 tips_tonen, links, *het_venster);
  }
};
WizardScherm wizard_scherm;

}  // namespace

// Names the controls whose visibility this code switches: picture column, radio groups, and the
// loose labels and buttons. A control newly switched through zet belongs in this list too. It is
// built once, at the first call.
const QStringList& legwijze_regelbare_controls() {
  static const QStringList namen = [] {
    QStringList n = kolomlabels;
    for (const DragerPlaatje& p : drager_plaatjes) n << QString::fromLatin1(p.naam);
    for (const LegwijzeGroep& g : legwijze_groepen) n << QString::fromLatin1(g.naam);
    for (const char* l : {"L_toelichting1",
                          "L_toelichting2",
                          "L_toelichting_kliklinksopplaatje",
                          "L_vochtigheidaanwijzing",
                          "L_toelichting_soortgrond",
                          "L_toelichting_m3m3",
                          "L_corrigerenvoorhogebedrijfstemp_tekst",
                          "L_gebundeld1",
                          "L_gebundeld2",
                          "L_hor_vertikaal",
                          "L_laageronder",
                          "L_naastelkaar",
                          "L_onderlingeafstand",
                          "L_buisingrond1",
                          "L_buisingrond2",
                          "L_soortgrond",
                          "L_vochtigheid",
                          "L_intermitterend",
                          "L_corrigerenvoorhogebedrijfstemp",
                          "L_corrigerenvoorhogebedrijfstemp_pijl",
                          "L_trommelventilatie1",
                          "L_trommelventilatie2",
                          "L_aantallagenoptrommel",
                          "P_onderlingeafstandbedekking",
                          "B_close",
                          "B_close_vasteplek_onderkant",
                          "B_Reset"})
      n << QString::fromLatin1(l);
    return n;
  }();
  return namen;
}

// Returns -1 for a name that is not a carrier picture.
int geef_drager_van_plaatje(const QString& plaatje) {
  for (const DragerPlaatje& p : drager_plaatjes)
    if (plaatje == QLatin1String(p.naam)) return p.drager;
  return -1;
}

QStringList geef_plaatjes_van_drager(int drager) {
  QStringList n;
  for (const DragerPlaatje& p : drager_plaatjes)
    if (p.drager == drager) n << QString::fromLatin1(p.naam);
  return n;
}

// Rebuilds the visibility from the answers, and it is run after every change of them. The
// questions form a chain: a group appears once the one before it is answered, so each group's own
// visibility is set before beantwoord is asked about it. Moving lines can break that order. It may
// also fill in one answer itself, the temperature check for some soils.
void toon_legwijze_wizard_keuzen(LegwijzeVenster& v) {
  LegwijzeAntwoorden& a = v.a;
  const int D = a.RG_drager;
  const bool leggen = !v.alleen_grond;
  const bool uitgebreid = advancedmode >= 2;

  zet(v, "L_toelichting1", false);
  zet(v, "L_toelichting_kliklinksopplaatje", leggen && D < 0);
  zet(v, "L_toelichting2", v.alleen_grond);

  // The carrier list appears after a carrier has been chosen; the first choice is made on a
  // picture.
  zet(v, "RG_drager", leggen && D >= 0);
  toon_plaatjeskolom(v, leggen);
  // In soil-only mode the carrier list is hidden, so a sea or drum carrier left from an earlier
  // showing does not bring up its own questions.
  const bool drager_zichtbaar = v.toont(QStringLiteral("RG_drager"));
  // Soil-only mode counts as ground whatever carrier is stored. Ground, sea and drum exclude one
  // another, because the last two need the carrier list to be visible.
  const bool grond = v.alleen_grond || (D == drager_indegrond && drager_zichtbaar);
  const bool zee = D == drager_indezee && drager_zichtbaar;
  const bool trommel = D == drager_trommel && drager_zichtbaar;

  zet(v, "B_Reset", D >= 0 && drager_zichtbaar);

  for (const char* n : {"RG_buisingrond", "L_buisingrond1", "L_buisingrond2"}) zet(v, n, grond || zee);
  const bool buis_beantwoord = beantwoord(v, "RG_buisingrond", a.RG_buisingrond);
  zet(v, "RG_soortonderwater", zee && buis_beantwoord);
  // For the ground the soil question waits for the duct answer. Stagnant water skips the duct
  // question and asks for the soil at once.
  zet(v, "RG_soortgrond", (grond && buis_beantwoord) || (leggen && D == drager_stilstaandwater));
  zet(v, "L_soortgrond",
      v.toont(QStringLiteral("RG_soortgrond")) || v.toont(QStringLiteral("RG_soortonderwater")));

  const bool soort_beantwoord = beantwoord(v, "RG_soortgrond", a.RG_soortgrond);
  zet(v, "RG_vochtigheid", soort_beantwoord);
  zet(v, "L_vochtigheid", soort_beantwoord);
  const bool vocht_beantwoord = beantwoord(v, "RG_vochtigheid", a.RG_vochtigheid);
  zet(v, "L_vochtigheidaanwijzing", grond && vocht_beantwoord && D != drager_stilstaandwater);

  // Two additional questions, for the ground in the extended display: intermittent load first,
  // then the correction for a high operating temperature.
  if (uitgebreid && grond) {
    zet(v, "RG_intermitterend", vocht_beantwoord);
    const bool interm_beantwoord = beantwoord(v, "RG_intermitterend", a.RG_intermitterend);
    zet(v, "L_intermitterend", interm_beantwoord);
    zet(v, "RG_corrigerenvoorhogebedrijfstemp", interm_beantwoord);
    // Loam and clay dry out around a warm cable: their temperature check is always wanted.
    if (a.RG_soortgrond == 5 || (a.RG_soortgrond == 6 && interm_beantwoord))
      a.RG_corrigerenvoorhogebedrijfstemp = 1;
    const bool temp_beantwoord =
        beantwoord(v, "RG_corrigerenvoorhogebedrijfstemp", a.RG_corrigerenvoorhogebedrijfstemp);
    zet(v, "L_corrigerenvoorhogebedrijfstemp", temp_beantwoord);
    // In soil-only mode this arrow also serves as a signal: the test for the close buttons below
    // reads its visibility to see that the last question was answered.
    zet(v, "L_corrigerenvoorhogebedrijfstemp_pijl", temp_beantwoord && v.alleen_grond);
    zet(v, "L_corrigerenvoorhogebedrijfstemp_tekst",
        interm_beantwoord && (a.RG_soortgrond == 5 || a.RG_soortgrond == 6));
  } else {
    for (const char* n : {"RG_intermitterend", "L_intermitterend", "RG_corrigerenvoorhogebedrijfstemp",
                          "L_corrigerenvoorhogebedrijfstemp", "L_corrigerenvoorhogebedrijfstemp_pijl",
                          "L_corrigerenvoorhogebedrijfstemp_tekst"})
      zet(v, n, false);
  }
  // Has to come after the block above: for the sea its else branch has just hidden the arrow, and
  // water type 3 shows it again.
  const bool water_beantwoord = beantwoord(v, "RG_soortonderwater", a.RG_soortonderwater);
  if (zee && water_beantwoord && a.RG_soortonderwater == 3)
    zet(v, "L_corrigerenvoorhogebedrijfstemp_pijl", true);

  const bool m3m3 = grond && vocht_beantwoord && a.RG_soortgrond >= 0;
  zet(v, "L_toelichting_m3m3", m3m3);
  v.L_toelichting_m3m3 = m3m3 ? m3m3_tekst(a.RG_vochtigheid) : QString();

  const int S = a.RG_soortgrond;
  // Soils 0, 2, 5 and 6 are the ones soortgrond_tekst has a note for; a new note needs its index
  // in both places.
  const bool notitie =
      grond && v.toont(QStringLiteral("RG_soortgrond")) && (S == 0 || S == 2 || S == 5 || S == 6);
  zet(v, "L_toelichting_soortgrond", notitie);
  if (notitie) v.L_toelichting_soortgrond = soortgrond_tekst(S, v.L_toelichting_soortgrond);

  for (const char* n : {"RG_trommelventilatie", "L_trommelventilatie1", "L_trommelventilatie2"})
    zet(v, n, trommel);
  // A drum has its own short chain, ventilation and then number of layers, in place of bundling
  // and spacing.
  zet(v, "RG_aantallagenoptrommel", trommel && beantwoord(v, "RG_trommelventilatie", a.RG_trommelventilatie));
  const bool lagen_beantwoord = beantwoord(v, "RG_aantallagenoptrommel", a.RG_aantallagenoptrommel);
  zet(v, "L_aantallagenoptrommel", lagen_beantwoord);

  // The bundling question opens at a different point for each kind of carrier: for the ground
  // after the temperature correction, or after the humidity in the basic display; for the sea
  // after the water type; for other carriers straight away, except a drum, which does not get it.
  // With carrier 7, for example, it appears as soon as the carrier is chosen.
  const bool gebundeld = leggen && !trommel &&
                         ((grond && a.RG_corrigerenvoorhogebedrijfstemp >= 0) ||
                          (grond && a.RG_vochtigheid >= 0 && !uitgebreid) || (zee && water_beantwoord) ||
                          (D >= 0 && !grond && !zee && !trommel));
  for (const char* n : {"RG_gebundeld", "L_gebundeld1", "L_gebundeld2"}) zet(v, n, gebundeld);
  const bool gebundeld_beantwoord = beantwoord(v, "RG_gebundeld", a.RG_gebundeld);

  // In the extended display, carriers other than ground and sea get two questions between bundling
  // and the number side by side: the orientation and the layers underneath. A drum also enters
  // this branch, but its bundling question is hidden, so nothing opens.
  if (uitgebreid && leggen && !grond && !zee) {
    zet(v, "RG_hor_vertikaal", gebundeld_beantwoord);
    zet(v, "L_hor_vertikaal", gebundeld_beantwoord);
    const bool hor_beantwoord = beantwoord(v, "RG_hor_vertikaal", a.RG_hor_vertikaal);
    zet(v, "RG_laageronder", hor_beantwoord);
    zet(v, "L_laageronder", hor_beantwoord);
  } else {
    zet(v, "RG_hor_vertikaal", false);
    zet(v, "RG_laageronder", false);
    // The arrows bridge the two empty columns.
    zet(v, "L_hor_vertikaal", gebundeld_beantwoord);
    zet(v, "L_laageronder", gebundeld_beantwoord);
  }
  // Two routes lead here: directly from bundling where the two extra questions are not asked,
  // otherwise from the layers underneath.
  const bool naast = (gebundeld_beantwoord && (grond || zee || !uitgebreid)) ||
                     beantwoord(v, "RG_laageronder", a.RG_laageronder);
  zet(v, "RG_naastelkaar", naast);
  zet(v, "L_naastelkaar", naast);

  zet(v, "RG_onderlingeafstand", beantwoord(v, "RG_naastelkaar", a.RG_naastelkaar));
  const bool afstand_beantwoord = beantwoord(v, "RG_onderlingeafstand", a.RG_onderlingeafstand);
  zet(v, "L_onderlingeafstand", afstand_beantwoord);
  zet(v, "P_onderlingeafstandbedekking",
      D != drager_indegrond && D != drager_trommel && D != drager_stilstaandwater);

  // In soil-only mode without the extended display the humidity is the last question: the wizard can
  // be confirmed from there.
  const bool klaar = afstand_beantwoord || lagen_beantwoord ||
                     (v.alleen_grond && v.toont(QStringLiteral("L_corrigerenvoorhogebedrijfstemp_pijl"))) ||
                     (v.alleen_grond && !uitgebreid && vocht_beantwoord);
  // The wizard can be confirmed after the spacing, or for a drum after the number of layers. Both
  // close buttons follow the same test and must stay in step.
  zet(v, "B_close", klaar);
  zet(v, "B_close_vasteplek_onderkant", klaar);
}

// Puts the answers back to their defaults, and the carrier too when met_drager is true.
// vorige_drager is left as it is.
void wis_legwijze_wizard_antwoorden(LegwijzeVenster& v, bool met_drager) {
  const int drager = v.a.RG_drager;
  v.a = LegwijzeAntwoorden{};
  if (!met_drager) v.a.RG_drager = drager;
  toon_legwijze_wizard_keuzen(v);
  // With the carrier kept, the rebuild above has just shown the reset button. It is hidden here
  // because there is nothing left to reset, until the next rebuild decides again.
  zet(v, "B_Reset", false);
}

// Special carriers have questions of their own, so answers are dropped on leaving one and on
// entering one. Going from carrier 7 to 12 keeps them; from ground to drum, or from drum to 7,
// clears them. Choosing the same special carrier again keeps them. vorige_drager starts at -1, so
// the first special choice of a showing also clears what an earlier showing left.
void RG_dragerClick(LegwijzeVenster& v, int drager) {
  v.a.RG_drager = drager;
  const int vorige = v.vorige_drager;
  if ((speciaal(vorige) && drager != vorige) || (!speciaal(vorige) && speciaal(drager)))
    wis_legwijze_wizard_antwoorden(v, false);
  v.vorige_drager = drager;
  toon_legwijze_wizard_keuzen(v);
}

// The first click on a picture chooses its carrier. Clicking again while drum, sea or stagnant
// water is already chosen opens the enlarged picture and returns its file name; in the other cases
// the result is empty. Names outside the table do nothing.
QString legwijze_plaatjeClick(LegwijzeVenster& v, const QString& plaatje) {
  struct Info {
    int drager;
    const char *bestand, *nl, *en, *de;
  };
  static constexpr Info infos[] = {
      {drager_trommel, "Legwijze_kabel_ophaspel.png", "kabel op trommel", "cable on a drum",
       "Kabel auf Trommel"},
      {drager_indezee, "Zee_kabel.jpg", "zee kabel", "sea cable", "Seekabel"},
      {drager_stilstaandwater, "Legwijze_kabelinwater.png", "stilstaandwater", "Stagnant water",
       "Stehendes Wasser"},
  };
  const int drager = geef_drager_van_plaatje(plaatje);
  if (drager < 0) return QString();
  for (const Info& i : infos)
    if (i.drager == drager && v.a.RG_drager == drager) {
      const QString bestand = QString::fromLatin1(i.bestand);
      toon_plaatje(QString::fromUtf8(i.nl), QString::fromUtf8(i.en), QString::fromUtf8(i.de),
                   plaatjesmap + QLatin1Char('/') + bestand, false);
      return bestand;
    }
  // Setting the carrier runs its change rule, even when it stays the same.
  RG_dragerClick(v, drager);
  for (const DragerPlaatje& p : drager_plaatjes)
    if (plaatje == QLatin1String(p.naam) && p.buis >= 0) {
      // This must follow the carrier change, which may have cleared all answers, the duct answer
      // included.
      v.a.RG_buisingrond = p.buis;
      toon_legwijze_wizard_keuzen(v);
    }
  return QString();
}

// The carrier takes its own route, because changing it may clear the other answers. Other groups
// are found by name in legwijze_groepen; an unknown name is ignored. The index is stored
// unchecked.
void legwijze_RGClick(LegwijzeVenster& v, const QString& groep, int index) {
  if (groep == QLatin1String("RG_drager")) {
    RG_dragerClick(v, index);
    return;
  }
  for (const LegwijzeGroep& g : legwijze_groepen)
    if (groep == QLatin1String(g.naam)) {
      v.a.*g.veld = index;
      toon_legwijze_wizard_keuzen(v);
      return;
    }
}

void B_ResetClick(LegwijzeVenster& v) {
  wis_legwijze_wizard_antwoorden(v, true);
}

// Carriers 2, 3 and 6 are the pictures ending in metholte. For these the laying method depends on
// single or multi core, and the user is asked about it at OK.
bool is_drager_met_loze_ruimte(const LegwijzeVenster& v) {
  const int d = v.a.RG_drager;
  return d == 2 || d == 3 || d == 6;
}

// For carriers 10, 11, 14 and 15 the free space above the cable decides the method, which is also
// asked at OK.
bool is_drager_in_afgesloten_ruimte(const LegwijzeVenster& v) {
  const int d = v.a.RG_drager;
  return d == 10 || d == 11 || d == 14 || d == 15;
}

// Tells whether pas_legwijze_wizard_toe will put a further question to the user for this carrier.
bool is_drager_met_vervolgvraag(const LegwijzeVenster& v) {
  return is_drager_met_loze_ruimte(v) || is_drager_in_afgesloten_ruimte(v);
}

// Gives the soil's thermal resistivity: a base value per soil S, a factor or fixed value for
// humidity H, then a correction for the ambient temperature. Example: S = 2, H = 2 at 20 degrees
// is 2.9 * 1.2 * 0.4 = 1.392. A soil outside 0 to 8 starts from 2.5. Humidity 1 has no factor in
// the switch, so it leaves the base value standing, apart from the 1.2 for soil 2.
double bereken_wizard_grondweerstand(int S, int H, int temp_amb) {
  static constexpr double basis[] = {6.0, 4.5, 2.9, 2.8, 2.6, 3.5, 3.5, 1.0, 1.65};
  double rho = S >= 0 && S <= 8 ? basis[S] : 2.5;
  if (S == 2 && (H == 1 || H == 2)) rho *= 1.2;
  switch (H) {
    case 0:
      // A soil of -1 takes the factor of soil 0 here, which gives 2.5 * 2.0 = 5.0 before the
      // temperature correction.
      rho *= S <= 0 ? 2.0 : S == 1 ? 1.9 : 1.7;
      break;
    case 2:
      rho *= S <= 0 ? 0.9 : S == 1 ? 0.7 : 0.4;
      break;
    // Soils 7 and 8 match no branch and keep their base values of 1.0 and 1.65.
    case 3:
      if (S <= 0)
        rho *= 0.42;
      else if (S <= 2)
        rho *= 0.35;
      else if (S == 3)
        rho *= 0.3;
      else if (S <= 5)
        rho *= 0.25;
      else if (S == 6)
        rho *= 0.23;
      break;
    case 4:
      // Humidity 4 and 5 replace the value altogether, so the soil no longer matters, and the
      // temperature correction below skips them.
      rho = 1.0;
      break;
    case 5:
      rho = 1.65;
      break;
    default:
      break;
  }
  // Replaces the product computed above (3.5 * 1.7 = 5.95) for these two soils. It comes before
  // the temperature step, so at 10 degrees the result is 7.0 * 1.1 = 7.7.
  if ((S == 5 || S == 6) && H == 0) rho = 7.0;
  if (H >= 0 && H <= 3) {
    static constexpr double warm[] = {0.9, 0.7, 0.9, 0.95}, koud[] = {1.1, 1.3, 1.1, 1.05};
    // Exactly 15 and 35 degrees fall outside both tests and leave the value unchanged.
    if (temp_amb > 35)
      rho *= warm[H];
    else if (temp_amb < 15)
      rho *= koud[H];
  }
  return rho;
}

// The list skips five layers: index 0 to 3 gives 1 to 4, and index 4 to 10 gives 6 to 12. No
// choice, or an index out of range, counts as one layer.
int geef_aantal_lagen_op_trommel(int index) {
  if (index < 0 || index > 10) return 1;
  return index < 4 ? index + 1 : index + 2;
}

// Asks for the resistivity of the material around an encapsulated cable, through the shared value
// dialog. The field starts with the record's present value, and cancelling keeps that value.
void opvragen_thermische_weerstand_omhulling(LegwijzeVenster& v) {
  WaardeopvragenVenster& f = tovuwaardeopvragen_form;
  f.CbB_edit2.wis();
  f.CbB_edit2.text = formatteer_waarde(v.kabel.grondweerstand_d);
  WaardeopvragenArgs a;
  zet_queryteksten(a.caption, QStringLiteral("Opvragen thermische weerstand"),
                   QStringLiteral("request thermal resistance"),
                   QStringLiteral("Anfrage thermischer Widerstand"));
  zet_queryteksten(a.links[2], QStringLiteral("Thermische weerstand van het materiaal rondom de kabel"),
                   QStringLiteral("Thermal resistance of the material around the cable"),
                   QStringLiteral("Wärmewiderstand des Materials, das das Kabel umgibt"));
  zet_queryteksten(a.rechts[2], QStringLiteral("[K.m/W]"), QStringLiteral("[K.m/W]"),
                   QStringLiteral("[K.m/W]"));
  const QString voorbeelden_nl = QStringLiteral(
      "Beton 0,05 - 2\nGlaswol 25 - 31\nHout 2 - 10\nHoutwol 22 - 26\nKwarts 4,5\nLucht 42\nMinerale wol 25\n"
      "Schuimbbeton 11\nPapier 5,5\nPolystyreen 25\nPUR 28 - 52\nSteenwol 2,5 - 30\nIJs 0,5\nWater 1,65");
  const QString voorbeelden_en = QStringLiteral(
      "Concrete 0.05 - 2\nGlass wool 25 - 31\nWood 2 - 10\nWood wool 22 - 26\nQuartz 4.5\nAir 42\n"
      "Mineral wool 25\nFoam concrete 11\nPaper 5.5\nPolystyrene 25\nPUR 28 - 52\nRock wool 2.5 - 30\nIce "
      "0.5\n"
      "Water 1.65");
  const QString voorbeelden_de = QStringLiteral(
      "Beton 0,05 - 2\nGlaswolle 25 - 31\nHolz 2 - 10\nHolzwolle 22 - 26\nQuarz 4,5\nLuft 42\nMineralwolle "
      "25\n"
      "Schaumbeton 11\nPapier 5,5\nPolystyrol 25\nPUR 28 - 52\nSteinwolle 2,5 - 30\nEis 0,5\nWasser 1,65");
  zet_queryteksten(
      a.hint[2],
      QStringLiteral(
          " De kabel is volledig omsloten door kunststof, hout etc, en waardoor de warmte de kabel "
          "moeilijk uit kan. \n Geef de thermische weerstand van het materiaal rondom de kabel op. \n"
          " Enkele voorbeelden:\n") +
          voorbeelden_nl,
      QStringLiteral(" The cable is completely enclosed by plastic, wood etc., so that the heat can hardly "
                     "leave the cable. \n Enter the thermal resistance of the material around the cable. \n"
                     " Some examples:\n") +
          voorbeelden_en,
      QStringLiteral(
          " Das Kabel ist vollständig von Kunststoff, Holz usw. umschlossen, wodurch die Wärme das "
          "Kabel schwer verlassen kann. \n Geben Sie den Wärmewiderstand des Materials rund um das "
          "Kabel ein. \n Einige Beispiele:\n") +
          voorbeelden_de);
  vul_ontbrekende_talen_aan(a);
  // One input row of the dialog is used. The visible row, the focus and the indices of the label,
  // unit and hint above must all name the same row, 2.
  a.rij_zichtbaar[2] = true;
  a.focus = 2;
  a.kleur = geef_invulform_kleur(v.modulenummer, 22);
  if (!opvragen_waarde(a)) return;
  double rho = 0;
  // Text that is no number, or no positive number, keeps the value the record had.
  if (lees_reeel_uit_invoer(maak_invoer_numeriek(f.CbB_edit2.text), rho) && rho > 0)
    v.kabel.grondweerstand_d = rho;
}

// Writes the answers into v.kabel, which is a copy, and may put more questions to the user on the
// way. First come the method and configuration with the grouping, then, for method 6, the soil or
// water values. It returns false in one case: soil-only mode on a cable that is not laid by method
// 6.
bool pas_legwijze_wizard_toe(LegwijzeVenster& v) {
  lijst2& k = v.kabel;
  const LegwijzeAntwoorden& a = v.a;
  const int D = a.RG_drager;
  // Cleared first, so that a cable moved from the sea to another carrier loses the mark; the sea
  // branch sets it again.
  k.legwijze_is_inde_zee = false;
  if (!v.alleen_grond) {
    // Starts from the core type in the record. Just the carriers with a cavity let the user change
    // it, and the method choices below use this value.
    bool enkel = k.een_aderig;
    if (is_drager_met_loze_ruimte(v)) {
      const QString A =
          per_taal(k.een_aderig ? "enkeladerige" : "meeraderige", k.een_aderig ? "single core" : "multi core",
                   k.een_aderig ? "einzigadriges" : "mehradriges");
      const int antwoord = melding(
          melding_vraag,
          {QStringLiteral("Betreft het meeraderige kabel of is zijn het enkeaderige kabels?"),
           QStringLiteral("(de kabel die u heeft reeds ingesteld is van het type ") + A +
               QStringLiteral(" kabel)")},
          {QStringLiteral("Is it multi-core cable or is it single-core cable?"),
           QStringLiteral("(the cable you have set prior, is of type ") + A + QStringLiteral(" cable)")},
          {QStringLiteral("Ist es ein mehradriges Kabel oder ist es ein einadriges Kabel?"),
           QStringLiteral("(das Kabel die Sie bevor eingestellt haben ist Type ") + A +
               QStringLiteral(" Kabel)")},
          {QStringLiteral("Meeraderig"), QStringLiteral("Enkeladerig"), QString()},
          {QStringLiteral("Multi core"), QStringLiteral("Single core"), QString()},
          {QStringLiteral("Mehradrig"), QStringLiteral("Einadrig"), QString()});
      // Button 2 means single core; any other result counts as multi-core.
      enkel = antwoord == melding_knop2;
      // The answer differs from the record, so the user is told before the cable type itself is
      // changed.
      if (enkel != k.een_aderig) {
        const QString oud = geef_enkeladerig_tekst(k.een_aderig), nieuw = geef_enkeladerig_tekst(enkel);
        melding(melding_waarschuwing,
                {QStringLiteral("Let op dat u het kabeltype nu wordt gewijzigd van ") + oud +
                     QStringLiteral(" naar ") + nieuw + QStringLiteral("."),
                 QString()},
                {QStringLiteral("Note that the current cable type is now being changed from ") + oud +
                     QStringLiteral(" to ") + nieuw + QStringLiteral("."),
                 QString()},
                {QStringLiteral("Beachten Sie, dass den Kabeltyp jetzt von ") + oud +
                     QStringLiteral(" auf ") + nieuw + QStringLiteral(" geändert wird."),
                 QString()});
        k.een_aderig = enkel;
      }
    }
    k.configuratie = 4;
    int toegekend = 0;
    // Each carrier branch is meant to call this exactly once. The counter exposes a carrier that
    // no branch handles, such as a newly added one, or one that is assigned twice.
    auto ken_toe = [&k, &toegekend](int legwijze, int configuratie) {
      k.legwijze = legwijze;
      k.configuratie = configuratie;
      ++toegekend;
    };
    if (D == 2) {
      ken_toe(enkel ? 1 : 2, 1);
    } else if (D == 3 || D == 6) {
      ken_toe(enkel ? 3 : 4, 1);
    } else if (is_drager_in_afgesloten_ruimte(v)) {
      // The closed trunking and the lidded tray (14 and 15) ask about 20 times the cable
      // thickness, the ceiling and floor systems (10 and 11) about 5 times.
      const bool hoog = D == 14 || D == 15;
      const int antwoord =
          hoog ? melding(
                     melding_vraag,
                     {QStringLiteral(
                          "Is er voldoende vrije ruimte boven de kabel (hoogte > 20 x kabeldikte) dan "
                          "wel is de ruimte boven de kabel goed geventileerd?"),
                      QString()},
                     {QStringLiteral("Is there sufficient free space above the cable (height > 20 x cable "
                                     "thickness) or is the area above the cable well ventilated?"),
                      QString()},
                     {QStringLiteral("Gibt es genügend Freiraum über dem Kabel (Höhe > 20 x Kabeldicke) oder "
                                     "ist der Raum über dem Kabel gut belüftet?"),
                      QString()},
                     {QStringLiteral("ja"), QStringLiteral("nee"), QString()})
               : melding(
                     melding_vraag,
                     {QStringLiteral(
                          "Is er voldoende vrije ruimte boven de kabel (hoogte > 5 x kabeldikte) dan "
                          "wel is de ruimte boven de kabel goed geventileerd?"),
                      QStringLiteral(
                          "(NB: indien de hoogte > 50 x kabeldikte dan kiest u legwijze op de vloer)")},
                     {QStringLiteral("Is there sufficient free space above the cable (height > 5 x cable "
                                     "thickness) or is the area above the cable well ventilated?"),
                      QStringLiteral("(Note: if the height > 50 x cable thickness then choose laying type on "
                                     "the floor)")},
                     {QStringLiteral(
                          "Gibt es genügend Freiraum über dem Kabel (Höhe > 5 x Kabeldicke) oder ist "
                          "der Raum über dem Kabel gut belüftet?"),
                      QStringLiteral(
                          "(NB: wenn die Höhe > 50 x Kabeldicke ist, dann wählen Sie die Verlegeart "
                          "auf dem Boden)")},
                     {QStringLiteral("ja"), QStringLiteral("nee"), QString()});
      // Yes gives method 3; no, or a message closed in another way, gives the more cautious 4.
      ken_toe(antwoord == melding_knop1 ? 3 : 4, 2);
    } else if (D == 0 || D == 1) {
      ken_toe(1, 1);
    } else if (D == 4) {
      // A conduit on a wall is reference method B1 (single cores) or B2 (a multi-core cable), not the
      // clipped-direct method C, which carries up to about a quarter more.
      ken_toe(enkel ? 3 : 4, 2);
    } else if (D == 7 || D == 12 || D == 16) {
      ken_toe(5, 2);
    } else if (D == 5) {
      // A conduit on cleats is still a conduit: the cable inside it has no method above B1 or B2.
      ken_toe(enkel ? 3 : 4, 5);
    } else if (D == 8) {
      ken_toe(5, 3);
    } else if (D == 9 || (D >= 19 && D <= 22)) {
      ken_toe(7, 5);
    } else if (D == 13) {
      ken_toe(3, 2);
    } else if (D == 17) {
      // A tray with a lid is trunking: B1 for single cores, B2 for a multi-core cable.
      ken_toe(enkel ? 3 : 4, 4);
    } else if (D == 18) {
      ken_toe(7, 4);
    } else if (D == drager_indegrond || D == drager_stilstaandwater) {
      ken_toe(6, 1);
    } else if (D == drager_trommel) {
      // Ventilation answer 0 gives method 4 and answer 1 gives 5; the remaining answers give 7.
      // Configuration 6 marks a drum, and the lines after this chain test for it.
      ken_toe(a.RG_trommelventilatie == 0 ? 4 : a.RG_trommelventilatie == 1 ? 5 : 7, 6);
    } else if (D == drager_indezee) {
      ken_toe(6, 1);
      k.legwijze_is_inde_zee = true;
    } else if (D == drager_ingekapseld) {
      ken_toe(6, 1);
      // The soil and water questions are hidden for this carrier, so the blocks at the end do not
      // overwrite the value entered here.
      opvragen_thermische_weerstand_omhulling(v);
    }
    // Reached with zero when no carrier was chosen, for example. The record then keeps its old
    // method next to the starting configuration 4.
    if (toegekend == 0)
      melding(melding_waarschuwing, {QStringLiteral("programma fout, legwijze niet toegekend."), QString()},
              {QStringLiteral("program error, way of laying not assigned."), QString()},
              {QStringLiteral("Programmfehler, Verlegemodus nicht vergeben."), QString()});
    else if (toegekend > 1)
      melding(melding_waarschuwing,
              {QStringLiteral("programma fout, legwijze te vaak toegekend."), QString()},
              {QStringLiteral("program error, way of laying assigned too often."), QString()},
              {QStringLiteral("Programmfehler, Verlegemodus zu oft vergeben."), QString()});

    // Humidity index 3 and up are the classes from 0.3 m³/m³. The notice is for circuits up to
    // 2499 in Unet laid by method 6, and button 2 suppresses it from then on.
    if (v.circuit.Unet <= 2499 && k.legwijze == 6 && a.RG_vochtigheid >= 3 && getoond_melding_083 == 0) {
      const int antwoord = melding(
          melding_info,
          {QStringLiteral("Merk op dat niet elke kabel geschikt is voor langdurig verblijf in water."),
           QString()},
          {QStringLiteral("Note that not every cable is suitable for long stays in water."), QString()},
          {QStringLiteral("Beachten Sie, dass nicht jedes Kabel für einen längeren Aufenthalt im Wasser "
                          "geeignet ist."),
           QString()},
          {QString(), QStringLiteral("niet meer tonen"), QString()});
      if (antwoord == melding_knop2) getoond_melding_083 = 1;
    }
    // Bundling overrides the configuration of the carrier: carrier 7 was given 2 and ends with 1.
    // A drum keeps 6, since the lines below recognise it by that number.
    if (a.RG_gebundeld == 1 && k.configuratie != 6) k.configuratie = 1;
    // If the orientation question was not shown, as in the basic display, the cable counts as not
    // vertical, whatever answer was left behind.
    k.vertikaalgelegd =
        beantwoord(v, "RG_hor_vertikaal", a.RG_hor_vertikaal) && k.legwijze != 6 && a.RG_hor_vertikaal == 1;
    k.aantalbanen_eronder = beantwoord(v, "RG_laageronder", a.RG_laageronder) ? a.RG_laageronder : 0;
    // The answer is an index from 0, so index 2 means three side by side, and no answer gives 1.
    // For a drum the field holds the number of layers instead.
    k.naast_elkaar = k.configuratie == 6 ? geef_aantal_lagen_op_trommel(a.RG_aantallagenoptrommel)
                                         : std::max(1, a.RG_naastelkaar + 1);
    k.onderlinge_afstand = k.configuratie == 6 ? 0 : std::max(0, a.RG_onderlingeafstand);
  } else if (k.legwijze != 6) {
    // Soil-only mode does not change the laying method, so for a cable not laid by method 6 there
    // is nothing to apply. The caller reports this to the user.
    return false;
  }
  // The fields below describe soil or water, so for other methods they keep the values they had.
  if (k.legwijze != 6) return true;
  // Which block applies follows from the visible question. The two are not visible together, and
  // for an encapsulated cable neither is.
  const bool water = v.toont(QStringLiteral("RG_soortonderwater"));
  const bool grond = v.toont(QStringLiteral("RG_soortgrond"));
  if (water) {
    static constexpr double waterweerstand[] = {1.2, 0.7, 0.7, 0.9};
    const int w = a.RG_soortonderwater;
    // Without a valid water type the value falls back to 2.5, the same as for an unknown soil.
    k.grondweerstand_d = w >= 0 && w <= 3 ? waterweerstand[w] : 2.5;
    k.grond_intermittend_keuze = 0;
    k.corrigerenvoorhogebedrijfstemp = false;
    k.grondkabeldiepte = 0;
  }
  if (grond) {
    k.grondweerstand_d = bereken_wizard_grondweerstand(a.RG_soortgrond, a.RG_vochtigheid, k.temp_amb);
    k.grond_intermittend_keuze =
        beantwoord(v, "RG_intermitterend", a.RG_intermitterend) ? a.RG_intermitterend : 0;
    // Soils 5 and 6 get the correction even when its question was not shown, as in the basic
    // display. For other soils it takes a visible question answered with 1.
    k.corrigerenvoorhogebedrijfstemp =
        (beantwoord(v, "RG_corrigerenvoorhogebedrijfstemp", a.RG_corrigerenvoorhogebedrijfstemp) &&
         a.RG_corrigerenvoorhogebedrijfstemp == 1) ||
        a.RG_soortgrond == 5 || a.RG_soortgrond == 6;
    k.grondkabeldiepte = 0.6;
  }
  // Answer 1 means laid in a duct, the same value that the second and third ground pictures fill
  // in.
  k.grondkabel_is_in_buis = (water || grond) && a.RG_buisingrond == 1;
  return true;
}

// Registers the window together with the engine's entry point and marks the wizard as available.
// With nullptr all three are undone, so the program does not offer a wizard that has no window.
void installeer_legwijzevenster(LegwijzeVensterScherm* scherm) {
  het_venster = scherm;
  installeer_legwijzeconfiguratie_scherm(scherm ? &wizard_scherm : nullptr);
  zet_dialoog_beschikbaar(QStringLiteral("toon_wizard_legwijzeconfiguratie"), scherm != nullptr);
}

// Runs the wizard from start to finish on copies. The caller's cable is assigned at the very end,
// so a cancel, or soil values that cannot be applied, leaves it untouched. Returns true when the
// cable was updated.
bool legwijzeconfiguratie_wizard(int modulenummer, const lijst1& circuit, lijst2& kabel, bool alleen_grond,
                                 bool tips_tonen, int links, LegwijzeVensterScherm& scherm) {
  LegwijzeVenster v;
  v.circuit = circuit;
  v.kabel = kabel;
  v.modulenummer = modulenummer;
  v.alleen_grond = alleen_grond;
  v.vorige_drager = -1;
  v.a = legwijze_wizard_antwoorden;
  // The first tip is skipped in soil-only mode. Button 2 stops the wizard before its window opens,
  // and button 3 suppresses the tip from then on.
  if (tips_tonen && getoond_tip_063 == 0 && !alleen_grond) {
    const int antwoord = melding(
        melding_tip,
        {QStringLiteral("U heeft een wizard opgestart om snel de kabelligging te bepalen."),
         QStringLiteral(
             "(NB: aandacht voor de knop 'Wizard toepassing' die enkele toepassingen voor de kabel voor u "
             "instelt).")},
        {QStringLiteral("You have started a wizard to quickly determine how the cable will be laid."),
         QStringLiteral("(Note: please pay attention to the 'Wizard application' button that sets up some "
                        "applications for the cable for you.).")},
        {QStringLiteral(
             "Sie haben einen Assistenten gestartet um schnell die Verlegung vom Kabel zu bestimmen."),
         QStringLiteral(
             "(Hinweis: Bitte beachten Sie die Schaltfläche 'Wizard Anwendung', die einige Anwendungen "
             "für das Kabel für Sie einrichtet.).")},
        {QStringLiteral("doorgaan"), QStringLiteral("Cancel"), QStringLiteral("niet meer tonen")}, {}, {}, 3);
    if (antwoord == melding_knop2) return false;
    if (antwoord == melding_knop3) getoond_tip_063 = 1;
  }
  // Soil-only mode does get this second tip. It offers no way to cancel; button 2 just suppresses
  // it.
  if (tips_tonen && getoond_tip_065 == 0) {
    const int antwoord = melding(
        melding_tip,
        {QStringLiteral("Merk op dat de volgende wizard geen onderscheid laat zien in enkel of meeraderig."),
         QStringLiteral(
             "Dit is voor een aantal legwijzen wel van belang, maar wordt indien nodig bij afsluiten van "
             "de wizard nog gescheckd.")},
        {QStringLiteral("Note that the succeeding wizard not distinguishes between single or multi core."),
         QStringLiteral(
             "This is imperative however for some laying methods, but is checked whenever necessary "
             "when finishing the wizard.")},
        {QStringLiteral(
             "Zu Beachten dass der Wizard keinen Unterschied gibt zwischen Einzig- oder Mehradriges "
             "Kabel."),
         QStringLiteral(
             "Das ist für sonstige Verlegearten jedoch wichtig, aber wird wenn notwendig am ende des "
             "Wizard noch kontrolliert.")},
        {QStringLiteral("ok"), QStringLiteral("niet meer tonen"), QString()}, {}, {}, 2);
    if (antwoord == melding_knop2) getoond_tip_065 = 1;
  }
  // The answers come from an earlier showing, possibly in another mode, so the visibility must be
  // rebuilt before the window reads it.
  toon_legwijze_wizard_keuzen(v);
  // A negative position means the caller has no preference and becomes 10.
  const bool ok = scherm.toon(v, links < 0 ? 10 : links);
  // The form keeps its answers between showings, whatever the result.
  legwijze_wizard_antwoorden = v.a;
  if (!ok) return false;
  if (!pas_legwijze_wizard_toe(v)) {
    melding(
        melding_info,
        {QStringLiteral("De grondwaarden zijn niet toegepast: de kabel ligt niet in de grond."), QString()},
        {QStringLiteral("The soil values were not applied: the cable is not laid in the ground."), QString()},
        {QStringLiteral("Die Bodenwerte wurden nicht übernommen: das Kabel liegt nicht im Boden."),
         QString()});
    return false;
  }
  // Set on success alone, after both ways of leaving without a result.
  legwijze_wizard_toegepast = true;
  kabel = v.kabel;
  return true;
}
