/*
 * Derives the thermal soil resistivity around a cable from the groundwater level, the cable depth,
 * the soil types and the rainfall. grondwaterpeil_wizard works on a copy of the cable and shows
 * the window until the input is valid or the user cancels. Meanwhile the handlers store each
 * change in the copy, then call toon_grondwizard_gegevens for texts and visibility and
 * bereken_grondweerstand_wizard for the result. That order matters, because the calculation reads
 * a visibility flag set by the first. Depths are in centimetres here, while the cable record holds
 * its depth in metres.
 */
#include "dialogs/laying/grondwaterpeil.h"

#include <algorithm>
#include <array>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "dialogs/beschikbaar.h"
#include "engine/grondwizards.h"
#include "engine/vervolg_hulp.h"

bool grondwater_starthier_zichtbaar = true;

namespace {

// The row number is the soil index that the radio groups deliver and the record keeps, so changing
// the order would give existing choices another soil.
constexpr std::array<Grondsoort, aantal_grondsoorten> grondsoorten = {{
    {20, 100, 200, 1.65},  // humus
    {8, 100, 200, 1.65},   // sand, somewhat organic
    {6, 20, 40, 1.65},     // sand, coarse, gravel
    {5, 50, 100, 1.5},     // sand, coarse normal
    {5, 100, 200, 1.4},    // sand, medium
    {5, 150, 300, 1.3},    // sand, fine
    {3, 180, 350, 1.3},    // sand, fine and tamped
    {4, 200, 400, 2.0},    // clay
    {5, 300, 600, 3.0},    // loam
}};

// Rainfall factor on the dry value: outside and inside the funicular zone.
constexpr double regen_buiten[] = {0.3, 0.7, 1};
// Indexed by regenval: 0 is wet, 1 a little rain, 2 dry. In dry soil both tables give 1, so the
// dry value stays unchanged.
constexpr double regen_funiculair[] = {0.6, 0.8, 1};

GrondwaterVensterScherm* het_venster = nullptr;

// Adapter between the general groundwater screen and this wizard. Without an installed window it
// answers false, the same as a cancel.
class WizardScherm final : public GrondwaterpeilScherm {
 public:
  bool toon(int modulenummer, const lijst1&, lijst2& kabel) override {
    return het_venster != nullptr && grondwaterpeil_wizard(modulenummer, kabel, *het_venster);
  }
};
WizardScherm wizard_scherm;

// 0 gives Dutch and 2 German; any other language index falls back to English.
QString per_taal(const char* nl, const char* en, const char* de) {
  return QString::fromUtf8(taal_index == 0 ? nl : taal_index == 2 ? de : en);
}

void fout(const char* nl, const char* en, const char* de) {
  toon_melding(melding_fout, QString(), QString::fromUtf8(nl), QString(), QString::fromUtf8(en), QString(),
               QString::fromUtf8(de), QString());
}

// The marker " ?", with its leading space, stands for a depth that is zero or negative.
// check_grondwizard_invoer compares with exactly this text, so the two must change together.
QString diepte_tekst(double cm) {
  return cm > 0 ? formatteer_waarde(cm, false, false, 0, 1) : QStringLiteral(" ?");
}

bool lees_diepte(const QString& tekst, double& waarde) {
  return lees_reeel_uit_invoer(maak_invoer_numeriek(tekst), waarde);
}

// The dry value of soil `index`; with backfill around the cable the backfill's soil counts.
void geef_droge_grondweerstand(const lijst230& w, int index, double& rho) {
  // Replaces the soil that the caller chose by depth.
  if (w.eris_backfill) index = w.grondsoort_backfill;
  // For an index without a soil, such as -1, rho keeps its value. In the calculation that is 0,
  // which leads to the message that no layer was found.
  if (const Grondsoort* g = geef_grondsoort(index)) rho = g->droog;
}

void pas_regenvalfactor_toe(const lijst230& w, double& rho, bool funiculair) {
  // A rainfall that has not been chosen, or lies outside the tables, leaves rho as it is and keeps
  // the index within bounds.
  if (w.regenval < 0 || w.regenval > 2) return;
  rho *= funiculair ? regen_funiculair[w.regenval] : regen_buiten[w.regenval];
}

}  // namespace

// Returns null for an index outside the table, including the negative one that means no choice;
// callers test for it.
const Grondsoort* geef_grondsoort(int index) {
  return index >= 0 && index < aantal_grondsoorten ? &grondsoorten[index] : nullptr;
}

// Recomputes the derived part of the state from the record. It also rewrites the depth texts, so a
// typed text that was not accepted disappears here.
void toon_grondwizard_gegevens(GrondwaterVenster& v) {
  const lijst230& w = v.kabel.grondwaterwizard;
  v.E_diepte_funicu_capillair = diepte_tekst(w.diepte_funicu_capillair);
  v.E_diepte_grondwater = diepte_tekst(w.diepte_grondwater);
  v.E_diepte_kabels = diepte_tekst(w.diepte_kabels);
  // Strictly above. With the cable exactly at the groundwater level, both this and
  // grondwater_zichtbaar are false.
  const bool boven_grondwater = w.diepte_grondwater > w.diepte_kabels;
  // A cable shallower than 31 cm keeps the upper-layer choice visible even when it lies in the
  // groundwater.
  v.pendulair_zichtbaar = boven_grondwater || w.diepte_kabels < 31;
  v.funicu_zichtbaar = boven_grondwater;
  v.grondwater_zichtbaar = w.diepte_kabels > w.diepte_grondwater;
  v.CB_backfill_zichtbaar = boven_grondwater;
  v.RG_backfill_zichtbaar = w.eris_backfill && boven_grondwater;
  // Zone panels: the capillary rise above the groundwater and the funicular zone above that.
  const Grondsoort* g = geef_grondsoort(w.grondsoort_funicu_capillair);
  // Example with groundwater at 100, a capillary rise of 30 and a funicular height of 50: the
  // capillary zone starts at 70 and the funicular zone at 20. With a height of 90 the latter would
  // be -20 and becomes 0, the surface. A rise above 100 fills the whole profile, leaving no
  // funicular zone. Without a chosen soil both heights are 0.
  const double hc = g ? g->capillair_cm : 0, hf = g ? g->funiculair_cm : 0;
  if (hc > w.diepte_grondwater) {
    v.funiculair_zichtbaar = false;
    v.capillair_boven_cm = 0;
    v.funiculair_boven_cm = 0;
  } else {
    v.funiculair_zichtbaar = true;
    v.capillair_boven_cm = w.diepte_grondwater - hc;
    v.funiculair_boven_cm = std::max(0.0, v.capillair_boven_cm - hf);
  }
}

// Shows a message for each kind of omission, so two can follow one another. The soils for
// groundwater and backfill are not tested here; if the calculation needs one that is absent, rho
// stays 0 and it reports that no layer was found.
bool check_grondwizard_invoer(const GrondwaterVenster& v) {
  const lijst230& w = v.kabel.grondwaterwizard;
  bool goed = true;
  if (w.regenval < 0 || w.grondsoort_pendulair < 0 || w.grondsoort_funicu_capillair < 0) {
    fout("U moet een van de grondsoorten nog kiezen.", "You have to enter a value in one or more of the soil types.",
         "Sie sollten nog einige Arten von der Erdetypen noch wählen.");
    goed = false;
  }
  if (v.E_diepte_funicu_capillair == QLatin1String(" ?") || v.E_diepte_grondwater == QLatin1String(" ?")) {
    fout("U moet een of meer de gronddiepten nog ingeven.", "You have to enter a value in one or more of the soil depths.",
         "Sie sollten noch einige Tiefen der Erde eingeben.");
    goed = false;
  }
  return goed;
}

// The change handlers refuse an impossible depth without a message, so the field can show
// something other than the depth in use. This compares the two when the window is confirmed. With
// 100 in force and "5" typed, the message names both, the field returns to 100 and the result is
// false.
bool check_getypte_diepten(GrondwaterVenster& v) {
  const lijst230& w = v.kabel.grondwaterwizard;
  // A text is right if it is exactly what the stored depth looks like, or a number equal to it.
  // The first test is needed for " ?", which is not a number, and for a shown value that may be
  // rounded.
  const auto geldt = [](const QString& tekst, double diepte) {
    double d = 0;
    return tekst == diepte_tekst(diepte) || (lees_diepte(tekst, d) && d == diepte);
  };
  const bool grens_goed = geldt(v.E_diepte_funicu_capillair, w.diepte_funicu_capillair);
  const bool water_goed = geldt(v.E_diepte_grondwater, w.diepte_grondwater);
  if (grens_goed && water_goed) return true;
  // If both fields differ, the message is about the groundwater; the refresh afterwards restores
  // both.
  const QString getypt = (water_goed ? v.E_diepte_funicu_capillair : v.E_diepte_grondwater).trimmed();
  const double diepte = water_goed ? w.diepte_funicu_capillair : w.diepte_grondwater;
  const QString in_kracht = diepte_tekst(diepte).trimmed();
  struct Regels {
    const char *niet_gebruikt, *grens, *water;
  };
  // The rows follow the order Dutch, English, German, in which toon_melding receives the texts
  // below.
  static const Regels regels[] = {
      {"De getypte diepte \"%1\" wordt niet gebruikt; de diepte blijft %2 cm.",
       "De grens van de bovenlaag ligt dieper dan 1 cm en minder diep dan de grondwaterstand.",
       "De grondwaterstand ligt dieper dan 10 cm."},
      {"The typed depth \"%1\" is not used; the depth stays %2 cm.",
       "The bottom of the upper layer lies deeper than 1 cm and less deep than the groundwater level.",
       "The groundwater level lies deeper than 10 cm."},
      {"Die eingegebene Tiefe \"%1\" wird nicht verwendet; die Tiefe bleibt %2 cm.",
       "Die Grenze der oberen Schicht liegt tiefer als 1 cm und weniger tief als der Grundwasserspiegel.",
       "Der Grundwasserspiegel liegt tiefer als 10 cm."},
  };
  QString tekst[3][2];
  for (int taal = 0; taal < 3; ++taal) {
    // The form of arg with two strings replaces both places in one pass, so a typed "%2" is shown
    // literally and not filled in.
    tekst[taal][0] = QString::fromUtf8(regels[taal].niet_gebruikt).arg(getypt, in_kracht);
    tekst[taal][1] = QString::fromUtf8(water_goed ? regels[taal].grens : regels[taal].water);
  }
  toon_melding(melding_fout, QString(), tekst[0][0], tekst[0][1], tekst[1][0], tekst[1][1], tekst[2][0],
               tekst[2][1]);
  toon_grondwizard_gegevens(v);
  return false;
}

void bereken_grondweerstand_wizard(GrondwaterVenster& v) {
  // On incomplete input the earlier result and layer text stay as they were.
  if (!check_grondwizard_invoer(v)) return;
  lijst230& w = v.kabel.grondwaterwizard;
  // Uses the flag from toon_grondwizard_gegevens, which is true only with backfill above the
  // groundwater. A cable in the groundwater is thus recorded as having no backfill.
  w.eris_backfill = v.RG_backfill_zichtbaar;
  double rho = 0;
  // Remains laag_geen when the cable lies exactly at the groundwater level, as neither branch
  // below covers equal depths.
  w.berekende_grondsoort = laag_geen;
  v.L_bepaalde_laag.clear();
  // The zone follows from the depths: above, at or below the groundwater level.
  if (w.diepte_kabels < w.diepte_grondwater) {
    w.berekende_grondsoort = laag_pendulair;
    // The entered boundary decides which of the two soils gives the dry value; the heights of the
    // moist zones come from the lower soil in both cases.
    const bool in_bovenlaag = w.diepte_funicu_capillair > w.diepte_kabels;
    v.kabelkleur = in_bovenlaag ? kleur_pendulair : kleur_funicu_capillair;
    if (w.regenval == 0)
      v.L_bepaalde_laag = per_taal("Pendulair, Vochtig door regenval", "Pendulair, Humid due to rainfall",
                                   "Pendular, Feucht durch Regenfälle");
    else if (w.regenval == 1)
      v.L_bepaalde_laag = per_taal("Pendulair, Beetje vochtig door weinig regen",
                                   "Pendulair, Little damp due to little rain",
                                   "Pendular, Wenig Feuchtigkeit aufgrund von wenig Regen");
    else if (w.regenval == 2)
      v.L_bepaalde_laag = per_taal("Droge grond", "Dry soil", "Trockener Boden");
    geef_droge_grondweerstand(w, in_bovenlaag ? w.grondsoort_pendulair : w.grondsoort_funicu_capillair, rho);
    const Grondsoort* g = geef_grondsoort(w.grondsoort_funicu_capillair);
    // Height of the cable above the water. With groundwater at 100, a rise of 30 and the cable at
    // 72, d is 28, below 31, so capillary. At 60, d is 40; less the 30 it becomes 10, which is
    // funicular if the soil's funicular height is above 9. The extra 1 widens each zone by a
    // centimetre.
    double d = w.diepte_grondwater - w.diepte_kabels;
    bool capillair = false, funiculair = false;
    if (g) {
      if (d < g->capillair_cm + 1)
        capillair = true;
      else
        d -= g->capillair_cm;
      funiculair = !capillair && d > 0 && d < g->funiculair_cm + 1;
    }
    if (capillair) {
      // Here 0.16 of the dry value remains and rainfall plays no part. The layer, colour and text
      // set above are replaced.
      rho *= 0.16;
      w.berekende_grondsoort = laag_capillair;
      v.kabelkleur = kleur_capillair;
      v.L_bepaalde_laag = per_taal("Capillaire laag, volledig beïnvloed door grondwater",
                                   "Capillairy layer, fully influenced by ground water",
                                   "Kapillaire Schicht,  vollständig beeinflusst durch Grundwasser");
    } else if (funiculair) {
      rho *= 0.3;
      w.berekende_grondsoort = laag_funiculair;
      v.kabelkleur = kleur_funiculair;
      v.L_bepaalde_laag = per_taal("Funiculaire laag, nog beïnvloed door grondwater",
                                   "Funiculairy layer, still influenced by ground water",
                                   "Funiculaire Schicht, noch beeinflusst durch Grundwasser");
    }
    // Rain works on top of the funicular reduction: a dry value of 2.5 with a little rain gives
    // 2.5 * 0.3 * 0.8 = 0.6. Outside that zone it is 2.5 * 0.7 = 1.75.
    if (!capillair) pas_regenvalfactor_toe(w, rho, funiculair);
  } else if (w.diepte_kabels > w.diepte_grondwater) {
    // A value of its own for soil in water, without rainfall or backfill.
    if (const Grondsoort* g = geef_grondsoort(w.grondsoort_grondwater)) rho = g->in_grondwater;
    w.berekende_grondsoort = laag_grondwater;
    v.kabelkleur = kleur_grondwater;
    v.L_bepaalde_laag =
        per_taal("kabel ligt in grondwater", "Cable is laying in the ground water", "Kabel liegt im Grundwasser");
  }
  // From centimetres to metres. This happens before the test on rho, so the depth is kept even
  // when no layer is found.
  v.kabel.grondkabeldiepte = w.diepte_kabels / 100;
  if (rho < 0.001) {
    // No zone holds the cable (at the groundwater level, or no soil chosen): the resistivity stays.
    fout("Geen grondlaag gevonden.", "No ground layer found.", "Kein Bodenschicht gefunden.");
    v.L_berekende_weerstand.clear();
    return;
  }
  v.L_berekende_weerstand = per_taal("Thermische grondweerstand is berekend als ",
                                     "Thermical soil resistance calculated as ",
                                     "Thermische Bodenwiderstand berechnet als ") +
                            formatteer_waarde(rho) + QStringLiteral(" K•m/W");
  v.kabel.grondweerstand_d = rho;
}

// The name of the radio group selects the field in the record; an unknown name changes and
// calculates nothing.
void grondwater_RGClick(GrondwaterVenster& v, const QString& groep, int index) {
  lijst230& w = v.kabel.grondwaterwizard;
  if (groep == QLatin1String("RG_regenval"))
    w.regenval = index;
  else if (groep == QLatin1String("RG_pendulair"))
    w.grondsoort_pendulair = index;
  else if (groep == QLatin1String("RG_funicu_capillair"))
    w.grondsoort_funicu_capillair = index;
  else if (groep == QLatin1String("RG_grondwater"))
    w.grondsoort_grondwater = index;
  else if (groep == QLatin1String("RG_backfill"))
    w.grondsoort_backfill = index;
  else
    return;
  toon_grondwizard_gegevens(v);
  bereken_grondweerstand_wizard(v);
}

// Does not recalculate. The new setting counts at the next soil or depth change, or when the
// wizard is confirmed.
void grondwater_CB_backfillClick(GrondwaterVenster& v, bool aangevinkt) {
  v.kabel.grondwaterwizard.eris_backfill = aangevinkt;
  v.RG_backfill_zichtbaar = aangevinkt;
}

void grondwater_CB_meerderebuizenindegrondClick(GrondwaterVenster& v, bool aangevinkt) {
  v.kabel.meerderebuizenindegrond = aangevinkt;
}

void grondwater_E_diepte_funicu_capillairChange(GrondwaterVenster& v, const QString& tekst) {
  lijst230& w = v.kabel.grondwaterwizard;
  double d = 0;
  // The boundary must lie between 1 cm and the groundwater level, both excluded. Other input
  // leaves the stored depth alone; check_getypte_diepten reports it on confirmation.
  if (!lees_diepte(tekst, d) || !(d > 1 && d < w.diepte_grondwater)) return;
  w.diepte_funicu_capillair = d;
  toon_grondwizard_gegevens(v);
  bereken_grondweerstand_wizard(v);
}

void grondwater_E_diepte_grondwaterChange(GrondwaterVenster& v, const QString& tekst) {
  double d = 0;
  // A level of 10 cm or less (or 0, which would make the profile meaningless) is refused.
  if (!lees_diepte(tekst, d) || !(d > 10)) return;
  v.kabel.grondwaterwizard.diepte_grondwater = d;
  toon_grondwizard_gegevens(v);
  bereken_grondweerstand_wizard(v);
}

void grondwater_kabel_gesleept(GrondwaterVenster& v, double diepte_cm) {
  // The cable cannot be dragged above 5 cm: 3.2 becomes 5, while 42 stays 42.
  v.kabel.grondwaterwizard.diepte_kabels = diepte_cm < 5.001 ? 5 : diepte_cm;
  toon_grondwizard_gegevens(v);
  bereken_grondweerstand_wizard(v);
  toon_grondwizard_gegevens(v);
}

// One call controls both the window and the adapter that the rest of the program uses; null
// removes the two and marks the dialog as unavailable.
void installeer_grondwatervenster(GrondwaterVensterScherm* scherm) {
  het_venster = scherm;
  installeer_grondwaterpeil_scherm(scherm ? &wizard_scherm : nullptr);
  zet_dialoog_beschikbaar(QStringLiteral("toon_wizard_grondwaterpeil"), scherm != nullptr);
}

// Returns false on cancel, with the caller's cable untouched. After confirmation it returns true,
// even if no layer was found; the resistivity then keeps its previous value.
bool grondwaterpeil_wizard(int modulenummer, lijst2& kabel, GrondwaterVensterScherm& scherm) {
  GrondwaterVenster v;
  v.kabel = kabel;
  v.modulenummer = modulenummer;
  lijst230& w = v.kabel.grondwaterwizard;
  // The cable record decides the depth, not what the wizard stored earlier: 0.7 m becomes 70 cm.
  w.diepte_kabels = v.kabel.grondkabeldiepte * 100;
  // A level below 1 cm counts as not filled in and starts at 100 cm.
  if (w.diepte_grondwater < 1) w.diepte_grondwater = 100;
  v.kabelkleur = 255;
  toon_grondwizard_gegevens(v);
  for (;;) {
    if (!scherm.toon(v)) return false;
    // Typed depths are compared first, and the check for omissions runs only if they are right.
    // After a failure the window opens again with the same state.
    if (check_getypte_diepten(v) && check_grondwizard_invoer(v)) break;
  }
  // Needed once more, since the backfill checkbox changes the input without calculating.
  bereken_grondweerstand_wizard(v);
  // Cleared each time, so an earlier yes does not survive; only button 1 sets it again.
  w.printen = false;
  const int antwoord = toon_melding(
      melding_vraag, QString(), QStringLiteral("De grond gegevens mede afdrukken in de berekeningsresultaten?"),
      QString(), QStringLiteral("Should the ground data be printed in the calculation results?"), QString(),
      QStringLiteral("Soll den Bodendaten abgedrückt werden im Berechnungsresultat?"), QString(),
      QStringLiteral("Ja"), QStringLiteral("Nee"), QString(), 1);
  if (antwoord == melding_knop1) w.printen = true;
  kabel = v.kabel;
  return true;
}
