// The project settings (29 lines in 601 and 602, 28 in 603 and 610, 29 from 620, 32 from 631) and the
// ventilation tools (50 lines, 52 from 631) of the fixed-layout formats.
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(601, 642);
constexpr Formaten vanaf_631 = formaten(631, 642);

#define DOEL(object) [](VastLezing& x, int) { return &x.d.kladblok(object); }

OudTabel<VastLezing> maak_instellingen() {
  OudTabel<VastLezing> t;
  t.geheel(alle, [](VastLezing& x, int) { return &x.d.kladblok(projectblok_b).veld_1; })
      .boolean(alle, [](VastLezing& x, int) { return &x.d.kladblok(projectblok_b).veld_2; })
      .boolean(alle, DOEL(projectvlag_b))
      .boolean(alle, DOEL(projectvlag_c))
      .boolean(alle, DOEL(projectvlag_d))
      .boolean(formaten(620, 642), DOEL(projectvlag_e))
      .reeel(alle, DOEL(kwh_tarief))
      .reeel(alle, [](VastLezing& x, int) { return &x.d.kladblok(enkel_circuit).bedrijfs_uren; })
      .reeel(alle, [](VastLezing& x, int) { return &x.d.kladblok(enkel_circuit).werkelijke_werktuig_belasting; })
      .reeel(alle, [](VastLezing& x, int) { return &x.d.kladblok(enkel_circuit).bedrijfs_uren_jaren; })
      .reeel(alle, DOEL(prijsmontageuur))
      .geheel_uit_reeel(alle, DOEL(prijskorting))
      .weg(alle, OudSoort::boolean)
      .weg(alle, OudSoort::boolean)
      .weg(alle, OudSoort::tekst)
      .weg(alle, OudSoort::boolean)
      .weg(alle, OudSoort::boolean)
      .geheel(alle, DOEL(advancedmode))
      .bereik(0, 2, true)  // a display mode this program lacks keeps the current one
      .geheel(alle, DOEL(projectwaarde_a))
      .geheel(alle, DOEL(projectwaarde_b))
      .geheel(alle, DOEL(keuze_drie_twee_fasen_kortsluiting))
      .reeel(formaten(601, 602), [](VastLezing& x, int) { return &x.d.kladblok(enkel_kabel).kontaktweerstand; })
      .geheel(alle, DOEL(kabel_parallel_max))
      .bereik(0, 10000)  // as the current format: the sizing loops up to it
      .weg(alle, OudSoort::reeel)
      .reeel(alle, DOEL(Imax_bij_magnvertraagd))
      .geheel(alle, DOEL(kortsluitlengte_factor))
      .boolean(alle, DOEL(trafo_gekoppeld_enkel))
      .boolean(alle, [](VastLezing& x, int) { return &x.d.kladblok(trafo_gekoppeld_stamkabel)[0]; })
      .boolean(alle, DOEL(trafo_gekoppeld_verdeelnet))
      .weg(alle, OudSoort::tekst)
      .boolean(vanaf_631, DOEL(projectvlag_g))
      .boolean(vanaf_631, DOEL(projectvlag_h))
      .boolean(vanaf_631, DOEL(projectvlag_j));
  return t;
}

#define KAST(veld) [](VastLezing& x, int) { return &x.d.kladblok(kastventilatie).veld; }
#define TRAFO(veld) [](VastLezing& x, int) { return &x.d.kladblok(trafoventilatie).veld; }

OudTabel<VastLezing> maak_ventilatie() {
  OudTabel<VastLezing> t;
  t.reeel(alle, KAST(diepte))
      .reeel(alle, KAST(lengte))
      .reeel(alle, KAST(hoogte))
      .geheel(alle, KAST(kasttemp))
      .geheel(alle, KAST(schakelruimtetemp))
      .geheel(alle, KAST(buitentemp))
      .boolean(alle, KAST(luchtdirectvanbuiten))
      .geheel(alle, KAST(aantal_computer))
      .geheel(alle, KAST(aantal_ACsupply))
      .geheel(alle, KAST(amp_ACsupply))
      .geheel(alle, KAST(spanning_ACsupply))
      .geheel(alle, KAST(aantal_DCsupply))
      .geheel(alle, KAST(amp_DCsupply))
      .geheel(alle, KAST(spanning_DCsupply))
      .geheel(alle, KAST(aantal_contactor3w))
      .geheel(alle, KAST(aantal_contactor6w))
      .geheel(alle, KAST(aantal_contactor10w))
      .geheel(alle, KAST(aantal_contactor16w))
      .geheel(alle, KAST(aantal_FO1))
      .geheel(alle, KAST(aantal_FO2))
      .geheel(alle, KAST(aantal_FO3))
      .geheel(alle, KAST(aantal_FO4))
      .reeel(alle, KAST(kWas_FO1))
      .reeel(alle, KAST(kWas_FO2))
      .reeel(alle, KAST(kWas_FO3))
      .reeel(alle, KAST(kWas_FO4))
      .boolean(alle, KAST(signaallamp))
      .geheel(alle, KAST(aantal_hulprelais))
      .geheel(vanaf_631, KAST(aantal_stuurstroomautomaten_1f))
      .geheel(vanaf_631, KAST(aantal_stuurstroomautomaten_3f))
      .geheel(alle, KAST(apartberekend))
      .boolean(alle, KAST(voorkant))
      .boolean(alle, KAST(achterkant))
      .boolean(alle, KAST(linkerkant))
      .boolean(alle, KAST(rechterkant))
      .boolean(alle, KAST(bovenkant))
      .boolean(alle, KAST(onderkant))
      .geheel(alle, KAST(materiaal))
      .boolean(alle, KAST(interneflow))
      .boolean(alle, KAST(externeflow))
      .geheel(alle, KAST(kleurdiepte))
      .geheel(alle, KAST(werkelijkeflow))
      .geheel(alle, TRAFO(transformersize))
      .geheel(alle, TRAFO(trafo_type))
      .geheel(alle, TRAFO(voltage))
      .geheel(alle, TRAFO(afstandroosters))
      .geheel(alle, TRAFO(roosterrendement))
      .geheel(alle, TRAFO(airtemp))
      .geheel(alle, TRAFO(maxtemp))
      .reeel(alle, TRAFO(glasopp))
      .reeel(alle, TRAFO(muuropp))
      .reeel(alle, TRAFO(platdak));
  return t;
}

#undef DOEL
#undef KAST
#undef TRAFO

}  // namespace

const OudTabel<VastLezing>& vast_instellingen() {
  return eenmalig<maak_instellingen>();
}

const OudTabel<VastLezing>& vast_ventilatie() {
  return eenmalig<maak_ventilatie>();
}
