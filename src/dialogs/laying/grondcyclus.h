#pragma once
// The cyclic load of ground cables: whether route 1's cable is loaded in a daily cycle, and if so the
// standard cycle or 24 hourly load percentages, with ready-made day profiles. There is no cancel:
// closing the dialog in any way applies its answers. The state lives here; the form shows it.
#include <QString>
#include <array>

#include "model/lijst2.h"

struct GrondcyclusVenster {
  lijst2 kabel;                    // grondcyclus_kabel, the working copy
  int RG_grond_intermittend = 1;   // 0 continuous, 1 cyclic
  int RG_grondcylus_keuze = 0;     // 0 standard cycle, 1 specific
  bool cyclus_zichtbaar = true;    // the cycle group, its panel and arrow
  bool uren_zichtbaar = false;     // the hour panel, its arrow, the presets and the shift button
  std::array<QString, 24> E_uur;   // the hour fields as shown and typed
  int geklikt_uur = -1;            // the hour field last clicked, 1 to 24; -1 none
  bool B_shift_zichtbaar = false;
};

// Shows the dialog modally on the state; the answer does not matter, closing applies.
class GrondcyclusScherm {
 public:
  virtual ~GrondcyclusScherm() = default;
  virtual void toon(GrondcyclusVenster& venster) = 0;
};
// With no screen installed the dialog closes at once, which applies what it opened with.
void installeer_grondcyclus_scherm(GrondcyclusScherm* scherm);

// The entry routine: `aanzetten` says the cable is cyclically loaded. The record always receives the
// dialog's values; for a specific cycle the engine's factor is shown.
void edit_grondcyclus(lijst2& kabel, bool aanzetten);

// Presets, by their button names (B_instellen_voor_...).
enum class GrondcyclusPreset { zeewind, landwind, pv, laadpaal, drinkwater, ov, vakantiehuis_zonder_airco,
                               vakantiehuis_met_airco };
const std::array<int, 24>& grondcyclus_preset(GrondcyclusPreset p);

// Handlers, on the state.
void toon_uurwaarden(GrondcyclusVenster& v);
void lees_uurwaarden(GrondcyclusVenster& v);
void grondcyclus_RG_grond_intermittendClick(GrondcyclusVenster& v);
void grondcyclus_RG_grondcylus_keuzeClick(GrondcyclusVenster& v);
// A preset button: asks the holiday-home question or shows the sea-wind tip first where due.
void grondcyclus_presetClick(GrondcyclusVenster& v, GrondcyclusPreset knop);
void wis_geklikt_uur(GrondcyclusVenster& v);
void bepaal_geklikt_uur(GrondcyclusVenster& v, int uur);
bool vraag_uurverschuiving(const GrondcyclusVenster& v);
void grondcyclus_B_shift_perctage_downClick(GrondcyclusVenster& v);
