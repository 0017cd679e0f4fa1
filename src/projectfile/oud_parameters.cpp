// The calculation parameters and the trunk-cable table of the formats 720 to 760.
#include "model/modules.h"
#include "projectfile/catalogi.h"
#include "projectfile/oud_project.h"
#include "projectfile/projectindeling.h"

namespace {

constexpr Formaten alle = formaten(720, 760);

#define PARAMETER(veld) [](OudProjectLezing& x, int) { return &x.d.kladblok(rekenparameters).veld; }
#define GENERATOR(veld) [](OudProjectLezing& x, int g) { return &x.d.kladblok(rekenparameters).veld[g]; }

OudTabel<OudProjectLezing> maak_rekenparameters() {
  OudTabel<OudProjectLezing> t;
  // Generators 5 and 6 came with 741.
  auto per_generator = [&t](bool* (*doel)(OudProjectLezing&, int)) {
    t.herhaal(1, 4, [&] { t.boolean(alle, doel); }).herhaal(5, 6, [&] {
      t.boolean(formaten(741, 760), doel);
    });
  };
  t.geheel(alle, PARAMETER(veld_1))
      .geheel(alle, PARAMETER(veld_2))
      .boolean(alle, PARAMETER(veld_3))
      .geheel(alle, PARAMETER(veld_7))
      .reeel(alle, PARAMETER(netvermogen_max))
      .reeel(formaat(740), [](OudProjectLezing& x, int) { return &x.d.kladblok(trafo_hs_circuit).RX; })
      .reeel(formaten(741, 760), [](OudProjectLezing& x, int) { return &x.d.kladblok(trafo_hs_circuit).RX; })
      .alleen_boven(0.001)  // the circuit block holds it; 0 here leaves it
      .reeel(alle, PARAMETER(trafo_grootte_kva))
      .boolean(alle, PARAMETER(veld_11))
      .reeel(alle, PARAMETER(trafo_uk_procent))
      .reeel(alle, PARAMETER(trafo_kortsluitverlies))
      .reeel(alle, PARAMETER(trafo_nullastverlies))
      .geheel(formaten(740, 760), PARAMETER(veld_18))
      .herhaal(1, 4, [&] { t.geheel(alle, GENERATOR(generator_kva)); })
      .herhaal(5, 6, [&] { t.geheel(formaten(741, 760), GENERATOR(generator_kva)); });
  per_generator(GENERATOR(veld_20));
  t.geheel(alle, PARAMETER(veld_16))
      .boolean(alle, PARAMETER(veld_22))
      .boolean(alle, PARAMETER(generatoren_op_hs));
  per_generator(GENERATOR(veld_24));
  t.geheel(alle, PARAMETER(aantal_beveiligingstoestellen))
      .boolean(alle, PARAMETER(veld_28))
      .boolean(alle, PARAMETER(veld_29))
      .reeel(alle, PARAMETER(veld_30))
      .reeel(alle, PARAMETER(trafo_reactantie_xt))
      .geheel(alle, PARAMETER(aantal_generatoren))
      .reeel(alle, PARAMETER(veld_26))
      .geheel(alle, PARAMETER(trafo_soort))
      .geheel_uit_reeel(alle, PARAMETER(trafo_stappen_hoger))
      .reeel(alle, PARAMETER(veld_13))
      .geheel(alle, PARAMETER(veld_37))
      .reeel(alle, PARAMETER(veld_38))
      .reeel(alle, PARAMETER(veld_39))
      .reeel(alle, PARAMETER(veld_40))
      .reeel(alle, PARAMETER(veld_41))
      .reeel(alle, PARAMETER(veld_42))
      .reeel(alle, PARAMETER(veld_47))
      .reeel(alle, PARAMETER(veld_48))
      .reeel(alle, PARAMETER(veld_49))
      .weg(alle, OudSoort::geheel)  // the current trunk cable; not kept
      .bereik(0, stamkabel_max);
  return t;
}

#undef PARAMETER
#undef GENERATOR

// These formats number the branch arrays from 1; the model from 0 (element 0 is the first segment),
// so that the marker of a trunk cable in use is sub_kw[0] in every format.
#define STAM(veld) [](OudProjectLezing& x, int) { return &x.d.kladblok(stamkabels[x.stamkabel]).veld; }
#define STAM_J(veld) \
  [](OudProjectLezing& x, int j) { return &x.d.kladblok(stamkabels[x.stamkabel]).veld[j - 1]; }

OudTabel<OudProjectLezing> maak_stamkabel() {
  OudTabel<OudProjectLezing> t;
  auto reeksen = [&t](double* (*doel)(OudProjectLezing&, int)) {
    t.herhaal(1, 56, [&] { t.reeel(alle, doel); });
  };
  auto getallen = [&t](int* (*doel)(OudProjectLezing&, int)) {
    t.herhaal(1, 56, [&] { t.geheel(alle, doel); });
  };
  reeksen(STAM_J(main_kw));
  reeksen(STAM_J(main_stroom));
  reeksen(STAM_J(main_lengte));
  reeksen(STAM_J(sub_kw));
  t.reeel(alle, STAM(sub_cos_ingestelde_waarde));
  getallen(STAM_J(sub_circuit));
  reeksen(STAM_J(sub_stroom));
  reeksen(STAM_J(sub_zekering));
  reeksen(STAM_J(sub_lengte));
  t.herhaal(0, 56, [&] {
    t.tekst(alle,
            [](OudProjectLezing& x, int j) { return &x.d.kladblok(stamkabels[x.stamkabel]).sub_omschr[j]; });
  });
  getallen(STAM_J(sub_stamkabelnr_aftakking));
  t.reeel(alle, STAM(main_zekering));
  getallen(STAM_J(main_doorsnedenr[1]));
  getallen(STAM_J(sub_doorsnedenr));
  getallen(STAM_J(main_parallel[1]));
  getallen(STAM_J(sub_parallel));
  t.geheel(alle, STAM(mag_kleiner_aantal))
      .boolean(alle, STAM(mag_kleiner_check))
      .boolean(alle, STAM(met_ondersteunende_aarde))
      .geheel(alle, STAM(fase_nul_spanning))
      .boolean(alle, STAM(grootsteplus1))
      .reeel(alle, STAM(werkelijkebelasting))
      .herhaal(2, 56, [&] { t.weg(alle, OudSoort::reeel); })
      .geheel(alle, STAM(ring))
      .geheel(alle, STAM(nummerfirstpole))
      .boolean(alle, STAM(subs_met_beveiliging))
      .boolean(alle, STAM(subs_met_beveiliging_is_wijzigbaar))
      .boolean(alle, [](OudProjectLezing& x, int) {
        return &x.d.kladblok(stamkabel_blok40_veiligheden[x.stamkabel], 3).berekenenopbasisIbipvI2;
      });
  return t;
}

#undef STAM
#undef STAM_J

}  // namespace

const OudTabel<OudProjectLezing>& oud_rekenparameters() {
  return eenmalig<maak_rekenparameters>();
}

const OudTabel<OudProjectLezing>& oud_stamkabel() {
  return eenmalig<maak_stamkabel>();
}

void lees_oud_parameters(OudProjectLezing& x) {
  if (x.formaat >= als_761_vanaf::parameters) {
    indeling_rekenparameters(x.v, x.d);
    if (!x.fout()) indeling_stamkabels(x.v, x.d);
  } else {
    lees_rijen(x, oud_rekenparameters());
    RegelLezer& l = x.lezer();
    for (int t = 0; t <= stamkabel_max && !x.fout(); ++t) {
      // An entry in use starts with the power of its first branch; one not in use is that line alone.
      const double in_gebruik = l.reeel_strikt();
      if (x.fout()) return;
      x.d.kladblok(stamkabels[t]).sub_kw[0] = in_gebruik;
      x.stamkabel = t;
      if (in_gebruik > 0.0001) lees_rijen(x, oud_stamkabel());
    }
  }
  // The file's current trunk cable is not kept: the module starts at the first one.
  if (!x.proef()) stamkabel_nr = 0;
  x.v.mijlpaal(Mijlpaal::na_stamkabels);
}
