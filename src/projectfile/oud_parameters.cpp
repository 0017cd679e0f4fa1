// The calculation parameters and the trunk-cable table of the formats 650 to 760.
#include "model/modules.h"
#include "projectfile/catalogi.h"
#include "projectfile/oud_project.h"
#include "projectfile/projectindeling.h"

namespace {

constexpr Formaten alle = formaten(650, 760);
// Up to 672 the parameters hold unused lines and four generators' values of the circuit blocks.
constexpr Formaten tot_672 = formaten(650, 672);

#define PARAMETER(veld) [](OudProjectLezing& x, int) { return &x.d.kladblok(rekenparameters).veld; }
#define GENERATOR(veld) [](OudProjectLezing& x, int g) { return &x.d.kladblok(rekenparameters).veld[g]; }
#define DOEL_STAMKABEL_NR [](OudProjectLezing& x, int) { return &x.d.kladblok(stamkabel_nr); }

OudTabel<OudProjectLezing> maak_rekenparameters() {
  OudTabel<OudProjectLezing> t;
  // Generators 5 and 6 came with 741.
  auto per_generator = [&t](bool* (*doel)(OudProjectLezing&, int)) {
    t.herhaal(1, 4, [&] { t.boolean(alle, doel); }).herhaal(5, 6, [&] {
      t.boolean(formaten(741, 760), doel);
    });
  };
  t.geheel_uit_reeel(tot_672, PARAMETER(veld_1))
      .geheel(formaten(680, 760), PARAMETER(veld_1))
      .geheel(formaten(706, 760), PARAMETER(veld_2))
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
      .herhaal(5, 6, [&] { t.geheel(formaten(741, 760), GENERATOR(generator_kva)); })
      .herhaal(1, 8, [&] { t.weg(tot_672, OudSoort::reeel); })
      .herhaal(1, 4,
               [&] {
                 t.reeel(tot_672, [](OudProjectLezing& x, int g) {
                   return &x.d.kladblok(generator_veiligheden[g]).stepup.kVA;
                 });
               })
      .herhaal(1, 4, [&] {
        t.geheel(tot_672,
                 [](OudProjectLezing& x, int g) { return &x.d.kladblok(generator_circuits[g]).Unet; });
      });
  per_generator(GENERATOR(veld_20));
  t.geheel(alle, PARAMETER(veld_16))
      .herhaal(1, 4, [&] { t.weg(tot_672, OudSoort::geheel); })
      .boolean(alle, PARAMETER(veld_22))
      .boolean(alle, PARAMETER(generatoren_op_hs));
  // Up to 702 one flag served all generators.
  t.boolean(alle, PARAMETER(veld_24[1])).eigen(formaten(650, 702), [](OudProjectLezing& x, void*, int) {
    Rekenparameters& r = x.d.kladblok(rekenparameters);
    r.veld_24[2] = r.veld_24[3] = r.veld_24[4] = r.veld_24[1];
  });
  t.herhaal(2, 4, [&] { t.boolean(formaten(703, 760), GENERATOR(veld_24)); }).herhaal(5, 6, [&] {
    t.boolean(formaten(741, 760), GENERATOR(veld_24));
  });
  t.geheel(alle, PARAMETER(aantal_beveiligingstoestellen))
      .boolean(alle, PARAMETER(veld_28))
      .boolean(formaten(672, 760), PARAMETER(veld_29))
      .reeel(formaten(672, 760), PARAMETER(veld_30))
      .reeel(formaten(672, 760), PARAMETER(trafo_reactantie_xt))
      .geheel(alle, PARAMETER(aantal_generatoren))
      .reeel(alle, PARAMETER(veld_26))
      .geheel(alle, PARAMETER(trafo_soort))
      .geheel_uit_reeel(alle, PARAMETER(trafo_stappen_hoger))
      .reeel(alle, PARAMETER(veld_13))
      .geheel(alle, PARAMETER(veld_37))
      .reeel(alle, PARAMETER(veld_38))
      .weg(tot_672, OudSoort::reeel)
      .reeel(alle, PARAMETER(veld_39))
      .reeel(alle, PARAMETER(veld_40))
      .reeel(alle, PARAMETER(veld_41))
      .reeel(alle, PARAMETER(veld_42))
      .reeel(alle, PARAMETER(veld_47))
      .herhaal(1, 3, [&] { t.weg(tot_672, OudSoort::reeel); })
      .reeel(alle, PARAMETER(veld_48))
      .reeel(alle, PARAMETER(veld_49))
      // The current trunk cable: kept from 671 to 680, no longer from 681 (the module starts at the first).
      .geheel(formaten(671, 680), DOEL_STAMKABEL_NR)
      .bereik(0, stamkabel_max)
      .weg(formaten(681, 760), OudSoort::geheel)
      .bereik(0, stamkabel_max);
  return t;
}

#undef PARAMETER
#undef GENERATOR
#undef DOEL_STAMKABEL_NR

// These formats number the branch arrays from 1; the model from 0 (element 0 is the first segment),
// so that the marker of a trunk cable in use is sub_kw[0] in every format.
#define STAM(veld) [](OudProjectLezing& x, int) { return &x.d.kladblok(stamkabels[x.stamkabel]).veld; }
#define STAM_J(veld) \
  [](OudProjectLezing& x, int j) { return &x.d.kladblok(stamkabels[x.stamkabel]).veld[j - 1]; }

// Branches 1 to 42 up to 703, 1 to 56 from 704.
constexpr Formaten vanaf_704 = formaten(704, 760);

OudTabel<OudProjectLezing> maak_stamkabel() {
  OudTabel<OudProjectLezing> t;
  // `f`: the formats of the run, `f56`: those of them with 56 branches.
  auto reeksen = [&t](double* (*doel)(OudProjectLezing&, int), Formaten f = alle, Formaten f56 = vanaf_704) {
    t.herhaal(1, 42, [&] { t.reeel(f, doel); }).herhaal(43, 56, [&] { t.reeel(f56, doel); });
  };
  auto getallen = [&t](int* (*doel)(OudProjectLezing&, int), Formaten f = alle, Formaten f56 = vanaf_704) {
    t.herhaal(1, 42, [&] { t.geheel(f, doel); }).herhaal(43, 56, [&] { t.geheel(f56, doel); });
  };
  constexpr Formaten vanaf_720 = formaten(720, 760);
  reeksen(STAM_J(main_kw));
  reeksen(STAM_J(main_stroom));
  reeksen(STAM_J(main_lengte), vanaf_720, vanaf_720);
  reeksen(STAM_J(sub_kw));
  t.reeel(alle, STAM(sub_cos_ingestelde_waarde));
  getallen(STAM_J(sub_circuit));
  reeksen(STAM_J(sub_stroom));
  reeksen(STAM_J(sub_zekering));
  reeksen(STAM_J(main_lengte), formaten(650, 711), formaten(704, 711));
  reeksen(STAM_J(sub_lengte));
  t.herhaal(0, 56, [&] {
    t.tekst(vanaf_720,
            [](OudProjectLezing& x, int j) { return &x.d.kladblok(stamkabels[x.stamkabel]).sub_omschr[j]; });
  });
  getallen(STAM_J(sub_stamkabelnr_aftakking), vanaf_720, vanaf_720);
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
      .herhaal(2, 42, [&] { t.weg(alle, OudSoort::reeel); })
      .herhaal(43, 56, [&] { t.weg(vanaf_704, OudSoort::reeel); })
      .geheel(alle, STAM(ring))
      .geheel(alle, STAM(nummerfirstpole))
      .boolean(alle, STAM(subs_met_beveiliging))
      .boolean(vanaf_720, STAM(subs_met_beveiliging_is_wijzigbaar))
      .boolean(formaten(710, 760), [](OudProjectLezing& x, int) {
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
    // Up to 670 the table holds trunk cable 0 only, in 671 every trunk cable in full; from 672 an entry
    // in use starts with the power of its first branch and one not in use is that line alone.
    const int f = x.formaat;
    for (int t = 0; t <= (f < 671 ? 0 : stamkabel_max) && !x.fout(); ++t) {
      x.stamkabel = t;
      if (f >= 672) {
        const double in_gebruik = l.reeel_strikt();
        if (x.fout()) return;
        x.d.kladblok(stamkabels[t]).sub_kw[0] = in_gebruik;
        if (!(in_gebruik > 0.0001)) continue;
      }
      lees_rijen(x, oud_stamkabel());
    }
  }
  // From 681 the file's current trunk cable is not kept: the module starts at the first one.
  if (!x.proef() && x.formaat >= 681) stamkabel_nr = 0;
  x.v.mijlpaal(Mijlpaal::na_stamkabels);
}
