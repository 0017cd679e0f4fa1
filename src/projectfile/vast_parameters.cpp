// The calculation parameters (55 lines in 601, 56 from 602, 60 from 631, 61 from 640) and table 0 of
// the trunk-cable module (201 lines up to 630 for 16 elements; from 631 for 42 elements 555 lines, 557
// in 640 and 556 from 641) of the fixed-layout formats.
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(601, 642);
constexpr Formaten vanaf_631 = formaten(631, 642);
constexpr Formaten vanaf_640 = formaten(640, 642);

#define PARAMETER(veld) [](VastLezing& x, int) { return &x.d.kladblok(rekenparameters).veld; }
#define PARAMETER_I(veld) [](VastLezing& x, int i) { return &x.d.kladblok(rekenparameters).veld[i]; }

OudTabel<VastLezing> maak_parameters() {
  OudTabel<VastLezing> t;
  t.geheel_uit_reeel(alle, PARAMETER(veld_1))
      .boolean(alle, PARAMETER(veld_3))
      .geheel(alle, PARAMETER(veld_7))
      .reeel(alle, PARAMETER(netvermogen_max))
      .reeel(alle, PARAMETER(trafo_grootte_kva))
      .boolean(vanaf_640, PARAMETER(veld_11))
      .reeel(alle, PARAMETER(trafo_uk_procent))
      // The load losses before the no-load losses, as every other format stores them.
      .reeel(alle, PARAMETER(trafo_kortsluitverlies))
      .reeel(alle, PARAMETER(trafo_nullastverlies))
      .herhaal(1, 4, [&] { t.geheel(alle, PARAMETER_I(generator_kva)); })
      .herhaal(1, 8, [&] { t.weg(alle, OudSoort::reeel); })
      .herhaal(1, 4, [&] {
        t.reeel(alle, [](VastLezing& x, int g) { return &x.d.kladblok(generator_veiligheden[g]).stepup.kVA; });
      })
      .herhaal(1, 4, [&] {
        t.geheel(alle, [](VastLezing& x, int g) { return &x.d.kladblok(generator_circuits[g]).Unet; });
      })
      .herhaal(1, 4, [&] { t.boolean(vanaf_631, PARAMETER_I(veld_20)); })  // up to 630 in the reserve
      .geheel(alle, PARAMETER(veld_16))
      .herhaal(1, 4, [&] { t.weg(alle, OudSoort::geheel); })
      .boolean(alle, PARAMETER(veld_22))
      .boolean(alle, PARAMETER(generatoren_op_hs))
      .boolean(alle, [](VastLezing& x, int) { return &x.d.kladblok(rekenparameters).veld_24[1]; })
      .haak([](VastLezing& x, void* p, int) {  // one flag for the first four generators
        auto& vlaggen = x.d.kladblok(rekenparameters).veld_24;
        for (int g = 2; g <= 4; ++g) vlaggen[g] = waarde_van<bool>(p);
      })
      .geheel(alle, PARAMETER(aantal_beveiligingstoestellen))
      .boolean(alle, PARAMETER(veld_28))
      .geheel(alle, PARAMETER(aantal_generatoren))
      .reeel(alle, PARAMETER(veld_26))
      .geheel(alle, PARAMETER(trafo_soort))
      .geheel_uit_reeel(alle, PARAMETER(trafo_stappen_hoger))
      .reeel(formaten(602, 642), PARAMETER(veld_13))  // 601 holds it in the reserve
      .geheel(alle, PARAMETER(veld_37))
      .reeel(alle, PARAMETER(veld_38))
      .weg(alle, OudSoort::reeel)
      .reeel(alle, PARAMETER(veld_39))
      .reeel(alle, PARAMETER(veld_40))
      .reeel(alle, PARAMETER(veld_41))
      .reeel(alle, PARAMETER(veld_42))
      .reeel(alle, PARAMETER(veld_47))
      .herhaal(1, 3, [&] { t.weg(alle, OudSoort::reeel); })
      .reeel(alle, PARAMETER(veld_48))
      .reeel(alle, PARAMETER(veld_49));
  return t;
}

#undef PARAMETER
#undef PARAMETER_I

// The file numbers the elements from 1; the model's arrays start at element 0, the first segment.
#define STAM(veld) [](VastLezing& x, int) { return &x.d.kladblok(stamkabels[0]).veld; }
#define STAM_J(veld) [](VastLezing& x, int j) { return &x.d.kladblok(stamkabels[0]).veld[j - 1]; }

// Elements 1 to 16 up to 630, 1 to 42 from 631.
OudTabel<VastLezing> maak_stamkabel() {
  OudTabel<VastLezing> t;
  auto reeksen = [&t](double* (*doel)(VastLezing&, int)) {
    t.herhaal(1, 16, [&] { t.reeel(alle, doel); }).herhaal(17, 42, [&] { t.reeel(vanaf_631, doel); });
  };
  auto getallen = [&t](int* (*doel)(VastLezing&, int)) {
    t.herhaal(1, 16, [&] { t.geheel(alle, doel); }).herhaal(17, 42, [&] { t.geheel(vanaf_631, doel); });
  };
  reeksen(STAM_J(main_kw));
  reeksen(STAM_J(main_stroom));
  reeksen(STAM_J(sub_kw));
  t.reeel(vanaf_640, STAM(sub_cos_ingestelde_waarde));
  getallen(STAM_J(sub_circuit));
  reeksen(STAM_J(sub_stroom));
  reeksen(STAM_J(sub_zekering));
  reeksen(STAM_J(main_lengte));
  reeksen(STAM_J(sub_lengte));
  t.reeel(alle, STAM(main_zekering));
  getallen(STAM_J(main_doorsnedenr[1]));
  getallen(STAM_J(sub_doorsnedenr));
  getallen(STAM_J(main_parallel[1]));
  getallen(STAM_J(sub_parallel));
  t.geheel(alle, STAM(mag_kleiner_aantal))
      .boolean(alle, STAM(mag_kleiner_check))
      .boolean(alle, STAM(met_ondersteunende_aarde))
      .geheel(alle, STAM(fase_nul_spanning))
      .boolean(formaten(601, 640), STAM(keuze_belasting_is_lantaarnpaal))
      .boolean(formaten(601, 640), STAM(keuze_belasting_is_bronpomp))
      .boolean(alle, STAM(grootsteplus1))
      .reeel(vanaf_631, STAM(werkelijkebelasting))
      .herhaal(2, 42, [&] { t.weg(vanaf_631, OudSoort::reeel); })
      .geheel(alle, STAM(ring))
      .geheel(vanaf_640, STAM(nummerfirstpole))
      .boolean(formaten(641, 642), STAM(subs_met_beveiliging));
  return t;
}

#undef STAM
#undef STAM_J

}  // namespace

const OudTabel<VastLezing>& vast_parameters() {
  return eenmalig<maak_parameters>();
}

const OudTabel<VastLezing>& vast_stamkabel() {
  return eenmalig<maak_stamkabel>();
}
