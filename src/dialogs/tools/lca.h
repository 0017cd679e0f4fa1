#pragma once
// The life-cycle (LCA/CO2) form: the CO2 a calculated cable causes over its life, from production,
// material, transport and the energy lost in it, recomputed at every accepted change. The state lives
// here so that the form's logic runs and is tested without a window.
#include <QString>

#include "helpers/kabelgewicht.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// The controls as the form shows them.
struct LcaVenster {
  bool P_materiaal = true, P_parameters = true, P_result = true;
  QString L_doorsnede2, L_kabellengte2, L_omschrijving2, L_materiaalgeleider2, L_materiaalisolatie2,
      L_materiaalafscherming2, L_materiaalmantel2;
  QString E_kernrecyclebaar, E_isolatierecyclebaar, E_afschermingrecyclebaar, E_mantelrecyclebaar;
  bool afscherming_zichtbaar = false, mantel_zichtbaar = false;  // the screen row and the sheath row
  bool CB_ismetmantel = false;
  QString E_bedrijfs_uren, E_bedrijfs_uren_jaren, E_werkelijke_werktuig_belasting, E_transportafstand,
      E_CO2_kg_per_kWh;
  QString E_emissie_productie, E_emissie_materiaal, E_emissie_transport, E_emissie_energieverlies,
      E_emissie_totaal;
  QString L_emissie_productie2, L_emissie_materiaal2, L_emissie_transport2, L_emissie_energieverlies2,
      L_emissie_totaal2;
  bool CB_afdrukken = false;
  int kleur = 0;  // the form's input colour, 0x00BBGGRR
};
extern LcaVenster lca_venster;

// The working copies of the open form.
extern lijst1 lca_circuit;
extern lijst2 lca_kabel, lca_kabel_route2;
extern lijst5 lca_veiligheid;

// Shows the form modally on the state; 1 for the close button, anything else for the title bar.
class LcaScherm {
 public:
  virtual ~LcaScherm() = default;
  virtual int toon(LcaVenster& venster) = 0;
};
// Until a screen is installed the routine changes nothing, as a close through the title bar. Installing
// marks the entry routine available (nullptr: unavailable).
void installeer_LCA_scherm(LcaScherm* scherm);

// Opens the form on the caller's records; circuit and cable get the working copies back only on the
// close button. The CO2 per kWh the user typed holds only then too.
void edit_LCA(int soort, int, int, lijst1& circuit, lijst2& kabel, lijst2 kabel_route2, lijst5 veiligheid,
              bool materiaal_tonen, bool parameters_tonen, bool resultaat_tonen);

// Recomputes the working cable's life-cycle figures and shows them in units chosen by size.
void toon_LCA_resultaten();

// Typed fields and clicked boxes; input that is not accepted is ignored and the value stays.
enum class LcaVeld {
  kernrecyclebaar,
  isolatierecyclebaar,
  afschermingrecyclebaar,
  mantelrecyclebaar,
  transportafstand,
  bedrijfs_uren,
  bedrijfs_uren_jaren,
  werkelijke_werktuig_belasting,
  co2_kg_per_kwh
};
// Stores an accepted value and recomputes; returns the text the field must show instead (empty: keep what
// was typed). Hours per year above 8760 are held to 8760 with a message.
QString wijzig_lca_veld(LcaVeld veld, const QString& tekst);
// The message that hours per year outside 0 to 8760 are held to the limit.
void meld_uren_per_jaar_begrensd();
void klik_ismetmantel(bool aan);
