// The general section of the oldest formats up to the extra cables: the calculation parameters with
// the high-voltage lines in front, table 0 of the trunk-cable module (20 elements), project blocks c to
// e, the supply resistance and the current screen; then the extra cables of the single cable's device
// and the groups that files of 41 to 51 may end before.
#include <cmath>

#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/oudst_project.h"

namespace {

constexpr Formaten alle = formaten(400, 563);
constexpr Formaten tot_542 = formaten(400, 541);
constexpr Formaten vanaf_542 = formaten(542, 563);

#define DOEL(object) [](OudstLezing& x, int) { return &x.d.kladblok(object); }
#define PARAMETER(veld) [](OudstLezing& x, int) { return &x.d.kladblok(rekenparameters).veld; }
#define BLOK_C(veld) [](OudstLezing& x, int) { return &x.d.kladblok(projectblok_c).veld; }
#define BLOK_D(veld) [](OudstLezing& x, int) { return &x.d.kladblok(projectblok_d).veld; }
#define BLOK_E(veld) [](OudstLezing& x, int) { return &x.d.kladblok(projectblok_e).veld; }
// The file numbers the elements from 1; the model's arrays start at element 0, the first segment.
#define STAM_J(veld) [](OudstLezing& x, int j) { return &x.d.kladblok(stamkabels[0]).veld[j - 1]; }

constexpr int stam_elementen = 20;

// The incoming supply's short-circuit power: the file holds MVA, the field VA.
void mega(OudstLezing& x, void* p, int) {
  double& w = waarde_van<double>(p);
  if (!std::isfinite(w * 1e6)) {
    x.lezer().weiger(LeesFoutSoort::buiten_bereik, QString::number(w), QStringLiteral("MVA"));
    return;
  }
  w *= 1e6;
}

// A factor that 51 to 551 hold as text: TRUE is 0.5, FALSE 1, a number itself, anything else 0.5.
void factor(OudstLezing& x, void* p, int) {
  const QString r = maak_hoofdletters(waarde_van<QString>(p));
  double w = 0.5;
  if (r == QLatin1String("FALSE"))
    w = 1.0;
  else if (r != QLatin1String("TRUE") && !lees_reeel_getal_strikt(r, w))
    w = 0.5;
  x.d.kladblok(rekenparameters).veld_47 = w;
}

OudTabel<OudstLezing> maak_parameters() {
  OudTabel<OudstLezing> t;
  auto reeksen = [&t](double* (*doel)(OudstLezing&, int)) {
    t.herhaal(1, stam_elementen, [&] { t.reeel(alle, doel); });
  };
  auto getallen = [&t](int* (*doel)(OudstLezing&, int)) {
    t.herhaal(1, stam_elementen, [&] { t.geheel(alle, doel); });
  };
  // The two lines after the device sections; up to 541 the second is the high voltage.
  t.geheel_uit_reeel(formaat(400), PARAMETER(veld_2))
      .geheel_uit_reeel(formaten(410, 563), PARAMETER(veld_1))
      .geheel(tot_542, DOEL(trafo_hs_circuit.Unet))
      .weg(vanaf_542, OudSoort::geheel)
      // Integers and doubles of the calculation parameters by their place (Integer 3, Double 4, ...).
      .geheel(alle, PARAMETER(veld_7))
      .reeel(formaten(510, 563), PARAMETER(netvermogen_max))
      .haak(mega)
      .reeel(alle, PARAMETER(trafo_grootte_kva))
      .geheel(alle, PARAMETER(generator_kva[1]))
      .haak([](OudstLezing& x, void*, int) {  // up to 561 the file knows one generator
        if (x.formaat > 561) return;
        auto& kva = x.d.kladblok(rekenparameters).generator_kva;
        kva[2] = kva[3] = kva[4] = 0;
      })
      .geheel(formaten(562, 563), PARAMETER(generator_kva[2]))
      .geheel(formaten(562, 563), PARAMETER(generator_kva[3]))
      .geheel(formaat(563), PARAMETER(generator_kva[4]))
      .herhaal(1, 4,
               [&] {
                 t.reeel(formaat(563), [](OudstLezing& x, int g) {
                   return &x.d.kladblok(generator_veiligheden[g]).stepup.kVA;
                 });
               })
      .herhaal(1, 4,
               [&] {
                 t.geheel(formaat(563),
                          [](OudstLezing& x, int g) { return &x.d.kladblok(generator_circuits[g]).Unet; });
               })
      .geheel(alle, PARAMETER(aantal_beveiligingstoestellen))
      .geheel(alle, PARAMETER(aantal_generatoren))
      .geheel(alle, PARAMETER(trafo_soort))
      .reeel(tot_542, DOEL(trafo_circuit.kW))
      .geheel_uit_reeel(vanaf_542, PARAMETER(trafo_stappen_hoger))
      .geheel(alle, PARAMETER(veld_37))
      .reeel(alle, PARAMETER(veld_38))
      .reeel(tot_542, DOEL(trafo_circuit.cosphi))
      .weg(vanaf_542, OudSoort::reeel)
      .geheel(alle, DOEL(kortsluitlengte_factor))
      .reeel(alle, PARAMETER(veld_39))
      .reeel(alle, PARAMETER(veld_40))
      .reeel(alle, PARAMETER(veld_41))
      .reeel(alle, PARAMETER(veld_42))
      .weg(formaten(510, 551), OudSoort::tekst)
      .schrijf_als(OudSoort::reeel)
      .haak(factor)
      .reeel(formaten(560, 563), PARAMETER(veld_47));
  // table 0 of the trunk-cable module
  reeksen(STAM_J(main_kw));
  reeksen(STAM_J(main_stroom));
  reeksen(STAM_J(sub_kw));
  reeksen(STAM_J(sub_stroom));
  reeksen(STAM_J(sub_zekering));
  t.reeel(formaten(400, 550), DOEL(stamkabel_blok40_kabels[0].dumax))
      .reeel(formaten(400, 550), DOEL(stamkabel_blok41_kabels[0].dumax));
  reeksen(STAM_J(main_lengte));
  reeksen(STAM_J(sub_lengte));
  t.reeel(alle, DOEL(stamkabels[0].main_zekering)).herhaal(1, 2 * stam_elementen, [&] {
    t.weg(formaten(400, 410), OudSoort::reeel);
  });
  getallen(STAM_J(main_doorsnedenr[1]));
  getallen(STAM_J(sub_doorsnedenr));
  getallen(STAM_J(main_parallel[1]));
  getallen(STAM_J(sub_parallel));
  t.geheel(formaten(440, 563), DOEL(stamkabels[0].mag_kleiner_aantal))
      .boolean(formaten(440, 563), DOEL(stamkabels[0].mag_kleiner_check))
      .boolean(formaten(541, 563), DOEL(stamkabels[0].met_ondersteunende_aarde))
      // project blocks c, d and e
      .reeel(alle, BLOK_C(veld_1))
      .reeel(alle, BLOK_C(veld_2))
      .geheel(alle, BLOK_C(veld_9))
      .geheel(alle, BLOK_C(veld_11))
      .reeel(formaten(440, 563), BLOK_C(veld_12))
      .reeel(formaten(440, 563), BLOK_C(veld_13))
      .reeel(formaten(440, 563), BLOK_C(veld_14))
      .reeel(formaten(440, 563), BLOK_C(veld_15))
      .geheel(alle, BLOK_D(veld_1))
      .reeel(alle, BLOK_D(veld_2))
      .reeel(alle, BLOK_D(veld_3))
      .weg(formaat(563), OudSoort::boolean)
      .haak([](OudstLezing& x, void* p, int) {
        x.d.kladblok(projectblok_d).veld_4 = waarde_van<bool>(p) ? 3 : 2;
      })
      .reeel(alle, BLOK_D(veld_5))
      .reeel(alle, BLOK_D(veld_6))
      .reeel(alle, BLOK_D(veld_7))
      .geheel(alle, BLOK_D(veld_8))
      .geheel(alle, BLOK_D(veld_9))
      .reeel(alle, BLOK_E(veld_1))
      .reeel(alle, BLOK_E(veld_2))
      // 40 ends here, with no screen of its own
      .eigen(formaat(400), [](OudstLezing& x, void*, int) { x.d.kladblok(huidig_scherm) = 0; })
      .weg(formaat(410), OudSoort::geheel)
      .weg(formaat(410), OudSoort::geheel)
      .herhaal(1, 9, [&] { t.weg(formaat(410), OudSoort::tekst); })
      .reeel(formaten(410, 563), DOEL(voeding_R))
      .weg(formaat(410), OudSoort::tekst)
      .weg(formaat(410), OudSoort::tekst)
      .weg(formaten(410, 563), OudSoort::geheel)
      .haak([](OudstLezing& x, void* p, int) {
        if (is_bekend_scherm(waarde_van<int>(p))) x.d.kladblok(huidig_scherm) = waarde_van<int>(p);
      });
  return t;
}

#undef PARAMETER
#undef BLOK_C
#undef BLOK_D
#undef BLOK_E
#undef STAM_J

// 41 to 51 read the next group only when the file goes on: their writers ended the file there.
void einde_toets(OudstLezing& x, void*, int) {
  if (x.lezer().eof()) x.kort = true;
}
bool niet_kort(const OudstLezing& x) {
  return !x.kort;
}

// The extra cables of the single cable's device go to trunk cable 0 and the network supply as well:
// the first one up to 52, all three from 53.
void kopieer_extrakabels(OudstLezing& x, void*, int) {
  const auto kabels = x.d.kladblok(enkel_veiligheid).extrakabel;
  const int tot = x.formaat < 530 ? 1 : 3;
  for (lijst5* d :
       {&x.d.kladblok(stamkabel_blok40_veiligheden[0]), &x.d.kladblok(verdeelnet_voeding_veiligheid)})
    for (int e = 1; e <= tot; ++e) d->extrakabel[e] = kabels[e];
}

#define EXTRA(veld) [](OudstLezing& x, int e) { return &x.d.kladblok(enkel_veiligheid).extrakabel[e].veld; }

OudTabel<OudstLezing> maak_extrakabels() {
  OudTabel<OudstLezing> t;
  t.eigen(formaten(410, 510), einde_toets)
      .alleen_als(niet_kort, true,
                  [&] {
                    auto kabel = [&t](Formaten f) {
                      t.geheel(f, EXTRA(lengte))
                          .geheel(f, EXTRA(doorsnedenr))
                          .geheel(f, EXTRA(parallel))
                          .reeel(formaten(530, 563), EXTRA(adertemp));
                    };
                    t.herhaal(1, 1, [&] { kabel(formaten(410, 563)); });
                    t.herhaal(2, 3, [&] { kabel(formaten(530, 563)); });
                  })
      .eigen(formaten(410, 563), kopieer_extrakabels)
      .eigen(formaten(410, 430), einde_toets)
      .alleen_als(niet_kort, true,
                  [&] {
                    t.geheel(formaten(410, 430), DOEL(stamkabels[0].mag_kleiner_aantal))
                        .boolean(formaten(410, 430), DOEL(stamkabels[0].mag_kleiner_check));
                  })
      .eigen(formaat(410), einde_toets)
      .alleen_als(niet_kort, true, [&] {
        t.geheel(formaat(410), DOEL(enkel_circuit.freq)).geheel(formaat(410), DOEL(enkel_kabel.harmonischen));
      });
  return t;
}

#undef DOEL
#undef EXTRA

}  // namespace

const OudTabel<OudstLezing>& oudst_parameters() {
  return eenmalig<maak_parameters>();
}

const OudTabel<OudstLezing>& oudst_extrakabels() {
  return eenmalig<maak_extrakabels>();
}
