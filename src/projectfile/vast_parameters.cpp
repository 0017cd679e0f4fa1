// The calculation parameters (31 lines up to 566, 42 from 567, 50 from 576, 52 from 592, 53 in 600,
// 55 in 601, 56 from 602, 60 from 631, 61 from 640) and table 0 of the trunk-cable module (224 lines in
// 564, 244 up to 568, 245 to 570, 247 in 571, 248 to 576 for 20 elements, 188 in 577 for 15; 201 lines
// from 580 to 630 for 16 elements; from 631 for 42 elements 555 lines, 557 in 640 and 556 from 641) of
// the fixed-layout formats.
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(564, 642);
constexpr Formaten vanaf_567 = formaten(567, 642);
constexpr Formaten vanaf_576 = formaten(576, 642);
constexpr Formaten vanaf_592 = formaten(592, 642);
constexpr Formaten vanaf_601 = formaten(601, 642);
constexpr Formaten vanaf_631 = formaten(631, 642);
constexpr Formaten vanaf_640 = formaten(640, 642);

#define PARAMETER(veld) [](VastLezing& x, int) { return &x.d.kladblok(rekenparameters).veld; }
#define PARAMETER_I(veld) [](VastLezing& x, int i) { return &x.d.kladblok(rekenparameters).veld[i]; }

OudTabel<VastLezing> maak_parameters() {
  OudTabel<VastLezing> t;
  t.geheel_uit_reeel(alle, PARAMETER(veld_1))
      .weg(formaten(564, 576), OudSoort::geheel)
      .boolean(formaten(577, 642), PARAMETER(veld_3))
      .geheel(alle, PARAMETER(veld_7))
      // Up to 590 the supply's short-circuit power in MVA.
      .reeel(alle, PARAMETER(netvermogen_max))
      .haak([](VastLezing& x, void* p, int) {
        if (x.formaat <= 590) waarde_van<double>(p) *= 1e6;
      })
      .reeel(alle, PARAMETER(trafo_grootte_kva))
      .boolean(vanaf_640, PARAMETER(veld_11))
      .reeel(vanaf_567, PARAMETER(trafo_uk_procent))
      // The load losses before the no-load losses, as every other format stores them.
      .reeel(vanaf_567, PARAMETER(trafo_kortsluitverlies))
      .reeel(vanaf_567, PARAMETER(trafo_nullastverlies))
      .herhaal(1, 4, [&] { t.geheel(alle, PARAMETER_I(generator_kva)); })
      .herhaal(1, 8, [&] { t.weg(vanaf_567, OudSoort::reeel); })
      .herhaal(1, 4,
               [&] {
                 t.reeel(alle, [](VastLezing& x, int g) {
                   return &x.d.kladblok(generator_veiligheden[g]).stepup.kVA;
                 });
               })
      .herhaal(1, 4,
               [&] {
                 t.geheel(alle,
                          [](VastLezing& x, int g) { return &x.d.kladblok(generator_circuits[g]).Unet; });
               })
      .herhaal(1, 4, [&] { t.boolean(vanaf_631, PARAMETER_I(veld_20)); })  // up to 630 in the reserve
      .geheel(vanaf_576, PARAMETER(veld_16))
      .herhaal(1, 4, [&] { t.weg(vanaf_576, OudSoort::geheel); })
      .boolean(formaten(600, 642), PARAMETER(veld_22))
      .boolean(alle, PARAMETER(generatoren_op_hs))
      .boolean(formaten(591, 642),
               [](VastLezing& x, int) { return &x.d.kladblok(rekenparameters).veld_24[1]; })
      .haak(vast_generatorvlaggen)
      .geheel(alle, PARAMETER(aantal_beveiligingstoestellen))
      .boolean(vanaf_592, PARAMETER(veld_28))
      .geheel(alle, PARAMETER(aantal_generatoren))
      .reeel(vanaf_592, PARAMETER(veld_26))
      .geheel(alle, PARAMETER(trafo_soort))
      .geheel_uit_reeel(alle, PARAMETER(trafo_stappen_hoger))
      .reeel(formaten(602, 642), PARAMETER(veld_13))  // 601 holds it in the reserve
      .geheel(alle, PARAMETER(veld_37))
      .reeel(alle, PARAMETER(veld_38))
      .weg(alle, OudSoort::reeel)
      .geheel(formaten(564, 590), [](VastLezing& x, int) { return &x.d.kladblok(kortsluitlengte_factor); })
      .reeel(alle, PARAMETER(veld_39))
      .reeel(alle, PARAMETER(veld_40))
      .reeel(alle, PARAMETER(veld_41))
      .reeel(alle, PARAMETER(veld_42))
      .reeel(alle, PARAMETER(veld_47))
      .herhaal(1, 3, [&] { t.weg(vanaf_576, OudSoort::reeel); })
      .reeel(vanaf_601, PARAMETER(veld_48))
      .reeel(vanaf_601, PARAMETER(veld_49));
  return t;
}

#undef PARAMETER
#undef PARAMETER_I

// The file numbers the elements from 1; the model's arrays start at element 0, the first segment.
#define STAM(veld) [](VastLezing& x, int) { return &x.d.kladblok(stamkabels[0]).veld; }
#define STAM_J(veld) [](VastLezing& x, int j) { return &x.d.kladblok(stamkabels[0]).veld[j - 1]; }

// The formats that hold element j of a run of the table, for a run that the file holds from format
// `van`: elements 1 to 20 up to 576, 1 to 15 in 577, 1 to 16 from 580 to 630, 1 to 42 from 631.
constexpr Formaten met_element(int j, int van) {
  if (j <= 15) return formaten(van, 642);
  if (j == 16) return formaten(van, 576) | formaten(580, 642);
  if (j <= 20) return formaten(van, 576) | vanaf_631;
  return vanaf_631;
}

OudTabel<VastLezing> maak_stamkabel() {
  OudTabel<VastLezing> t;
  auto reeksen = [&t](double* (*doel)(VastLezing&, int)) {
    for (int j = 1; j <= 42; ++j) t.herhaal(j, j, [&] { t.reeel(met_element(j, 564), doel); });
  };
  auto getallen = [&t](int van, int* (*doel)(VastLezing&, int)) {
    for (int j = 1; j <= 42; ++j) t.herhaal(j, j, [&] { t.geheel(met_element(j, van), doel); });
  };
  reeksen(STAM_J(main_kw));
  reeksen(STAM_J(main_stroom));
  reeksen(STAM_J(sub_kw));
  t.reeel(vanaf_640, STAM(sub_cos_ingestelde_waarde));
  getallen(565, STAM_J(sub_circuit));
  reeksen(STAM_J(sub_stroom));
  reeksen(STAM_J(sub_zekering));
  reeksen(STAM_J(main_lengte));
  reeksen(STAM_J(sub_lengte));
  t.reeel(alle, STAM(main_zekering));
  getallen(564, STAM_J(main_doorsnedenr[1]));
  getallen(564, STAM_J(sub_doorsnedenr));
  getallen(564, STAM_J(main_parallel[1]));
  getallen(564, STAM_J(sub_parallel));
  t.geheel(alle, STAM(mag_kleiner_aantal))
      .boolean(alle, STAM(mag_kleiner_check))
      .boolean(alle, STAM(met_ondersteunende_aarde))
      .geheel(formaten(569, 642), STAM(fase_nul_spanning))
      .boolean(formaten(571, 640), STAM(keuze_belasting_is_lantaarnpaal))
      .boolean(formaten(571, 640), STAM(keuze_belasting_is_bronpomp))
      .boolean(formaten(572, 642), STAM(grootsteplus1))
      .reeel(vanaf_631, STAM(werkelijkebelasting))
      .herhaal(2, 42, [&] { t.weg(vanaf_631, OudSoort::reeel); })
      .geheel(formaten(580, 642), STAM(ring))
      .geheel(vanaf_640, STAM(nummerfirstpole))
      .boolean(formaten(641, 642), STAM(subs_met_beveiliging));
  return t;
}

#undef STAM
#undef STAM_J

}  // namespace

void vast_generatorvlaggen(VastLezing& x, void* p, int) {
  auto& vlaggen = x.d.kladblok(rekenparameters).veld_24;
  for (int g = 2; g <= 4; ++g) vlaggen[g] = waarde_van<bool>(p);
}

const OudTabel<VastLezing>& vast_parameters() {
  return eenmalig<maak_parameters>();
}

const OudTabel<VastLezing>& vast_stamkabel() {
  return eenmalig<maak_stamkabel>();
}
