#pragma once
// The groundwater-level wizard: a soil profile (rain-wetted upper layer, funicular and capillary zones
// above the groundwater, the groundwater) in which the cable is placed at its depth; the zone it lies
// in and the soil types give the thermal resistivity of the soil. The zone follows from the depths
// alone, so the result does not depend on how the profile is drawn.
#include <QString>

#include "model/lijst2.h"

// Per soil type (index 0 to 8): dry resistivity (K·m/W), capillary rise and funicular thickness (cm),
// resistivity below the groundwater (K·m/W).
struct Grondsoort {
  double droog, capillair_cm, funiculair_cm, in_grondwater;
};
constexpr int aantal_grondsoorten = 9;
const Grondsoort* geef_grondsoort(int index);  // nullptr outside 0 to 8

// Zones of berekende_grondsoort.
enum GrondLaag { laag_geen = 0, laag_pendulair = 1, laag_funiculair = 2, laag_capillair = 3, laag_grondwater = 4 };

struct GrondwaterVenster {
  lijst2 kabel;  // grondwizard_kabel; its grondwaterwizard holds the choices
  int modulenummer = 1;
  // The window puts the texts of the two typed depths back here when the user confirms.
  QString E_diepte_funicu_capillair, E_diepte_grondwater, E_diepte_kabels;
  bool pendulair_zichtbaar = true;  // RG_pendulair with its arrow and line, RG_regenval
  bool funicu_zichtbaar = true;     // RG_funicu_capillair with its arrow and line
  bool grondwater_zichtbaar = false;  // RG_grondwater with its bar, arrow and line
  bool CB_backfill_zichtbaar = true, RG_backfill_zichtbaar = false;
  QString L_berekende_weerstand, L_bepaalde_laag;
  int kabelkleur = 255;  // 0x00BBGGRR: red until the first computation, then the zone's colour
  // Depths (cm) of the top of the capillary and of the funicular zone panels; the funicular panel is
  // hidden when the capillary rise reaches the surface.
  double capillair_boven_cm = 0, funiculair_boven_cm = 0;
  bool funiculair_zichtbaar = true;
};

// Zone colours of the drawing (0x00BBGGRR).
constexpr int kleur_pendulair = 838876, kleur_funicu_capillair = 715503, kleur_funiculair = 513521,
              kleur_capillair = 245500, kleur_grondwater = 9895936;

// The start panel shows until the cable panel is first clicked, once per run.
extern bool grondwater_starthier_zichtbaar;

void toon_grondwizard_gegevens(GrondwaterVenster& v);
bool check_grondwizard_invoer(const GrondwaterVenster& v);
// At OK: a typed depth that was refused (not a number, or out of range) is reported and the field shows
// the depth in force again; false then, and the window is shown again.
bool check_getypte_diepten(GrondwaterVenster& v);
void bereken_grondweerstand_wizard(GrondwaterVenster& v);

// Handlers. A choice of -1 means no item chosen.
void grondwater_RGClick(GrondwaterVenster& v, const QString& groep, int index);
void grondwater_CB_backfillClick(GrondwaterVenster& v, bool aangevinkt);
void grondwater_CB_meerderebuizenindegrondClick(GrondwaterVenster& v, bool aangevinkt);
void grondwater_E_diepte_funicu_capillairChange(GrondwaterVenster& v, const QString& tekst);
void grondwater_E_diepte_grondwaterChange(GrondwaterVenster& v, const QString& tekst);
// The cable dragged to depth `diepte_cm` (below 5.001 cm it becomes 5).
void grondwater_kabel_gesleept(GrondwaterVenster& v, double diepte_cm);

// Shows the wizard's window on the state; true for OK.
class GrondwaterVensterScherm {
 public:
  virtual ~GrondwaterVensterScherm() = default;
  virtual bool toon(GrondwaterVenster& v) = 0;
};
// Makes `scherm` the window of the engine's groundwater wizard; nullptr removes it (the wizard then
// counts as cancelled).
void installeer_grondwatervenster(GrondwaterVensterScherm* scherm);

// The wizard on `kabel` through `scherm`. An OK the completeness check refuses shows the window again.
// True when confirmed; then the record holds the resistivity, the depth and the wizard's choices.
bool grondwaterpeil_wizard(int modulenummer, lijst2& kabel, GrondwaterVensterScherm& scherm);
