// The project blocks (46 lines) and the extra supply cables with the step-up transformers (95 lines up
// to 603, 110 from 610) of the fixed-layout formats. From 633 an extra cable holds its name where it
// held its core temperature.
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(601, 642);
constexpr Formaten vanaf_610 = formaten(610, 642);

#define DOEL(object) [](VastLezing& x, int) { return &x.d.kladblok(object); }
#define BLOK_C(veld) [](VastLezing& x, int) { return &x.d.kladblok(projectblok_c).veld; }
#define BLOK_D(veld) [](VastLezing& x, int) { return &x.d.kladblok(projectblok_d).veld; }
#define LICHT(veld) [](VastLezing& x, int) { return &x.d.kladblok(verlichting_gegevens).veld; }
#define VERVERS(veld) [](VastLezing& x, int) { return &x.d.kladblok(verversdebiet).veld; }

OudTabel<VastLezing> maak_projectblokken() {
  OudTabel<VastLezing> t;
  t.reeel(alle, BLOK_C(veld_1))
      .reeel(alle, BLOK_C(veld_2))
      .geheel(alle, BLOK_C(veld_9))
      .geheel(alle, BLOK_C(veld_11))
      .reeel(alle, BLOK_C(veld_12))
      .reeel(alle, BLOK_C(veld_13))
      .reeel(alle, BLOK_C(veld_14))
      .reeel(alle, BLOK_C(veld_15))
      .geheel(alle, BLOK_C(veld_4))
      .geheel(alle, BLOK_C(veld_5))
      .geheel(alle, BLOK_C(veld_6))
      .geheel(alle, BLOK_C(veld_7))
      .geheel(alle, BLOK_C(veld_10))
      .geheel(alle, BLOK_C(veld_8))
      .geheel(alle, BLOK_D(veld_1))
      .reeel(alle, BLOK_D(veld_2))
      .reeel(alle, BLOK_D(veld_3))
      .weg(alle, OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak([](VastLezing& x, void* p, int) {
        if (const int klasse = vast_rendementsklasse(x.lezer(), waarde_van<QString>(p)))
          x.d.kladblok(projectblok_d).veld_4 = static_cast<std::uint8_t>(klasse);
      })
      .reeel(alle, BLOK_D(veld_5))
      .reeel(alle, BLOK_D(veld_6))
      .reeel(alle, BLOK_D(veld_7))
      .geheel(alle, BLOK_D(veld_8))
      .geheel(alle, BLOK_D(veld_9))
      .reeel(alle, [](VastLezing& x, int) { return &x.d.kladblok(projectblok_e).veld_1; })
      .reeel(alle, [](VastLezing& x, int) { return &x.d.kladblok(projectblok_e).veld_2; })
      .tekst(alle, LICHT(omschrijving))
      .geheel(alle, LICHT(lengte))
      .geheel(alle, LICHT(breedte))
      .geheel(alle, LICHT(hoogtevloerplafond))
      .geheel(alle, LICHT(hoogtewerkvlak))
      .geheel(alle, LICHT(ophangafstand))
      .geheel(alle, LICHT(gewenstelux))
      .reeel(alle, LICHT(lampvermogen))
      .geheel(alle, LICHT(LichtstroomperWatt))
      .reeel(alle, LICHT(verouderingsfaktor))
      .reeel(alle, LICHT(armatuurrendement))
      .boolean(alle, LICHT(goedereflectie))
      .boolean(alle, LICHT(slechtereflectie))
      .geheel(alle, LICHT(lichtspreiding))
      .tekst(alle, LICHT(omschrijving_armatuur))
      .geheel(alle, VERVERS(ventilatievoud))
      .geheel(alle, VERVERS(hoogte))
      .geheel(alle, VERVERS(breedte))
      .geheel(alle, VERVERS(lengte))
      .reeel(alle, DOEL(voeding_R))
      .weg(alle, OudSoort::geheel)
      .haak([](VastLezing& x, void* p, int) {
        if (is_bekend_scherm(waarde_van<int>(p))) x.d.kladblok(huidig_scherm) = waarde_van<int>(p);
      });
  return t;
}

#undef DOEL
#undef BLOK_C
#undef BLOK_D
#undef LICHT
#undef VERVERS

// The five device positions of the extra-cable section; the second one is read and not kept.
constexpr int extra_posities = 5;
constexpr int extra_weg = 2;
lijst5& extra_apparaat(VastLezing& x, int positie) {
  switch (positie) {
    case 1:
      return x.d.kladblok(enkel_veiligheid);
    case 3:
      return x.d.kladblok(trafo_veiligheid);
    case 4:
      return x.d.kladblok(stamkabel_blok40_veiligheden[0]);
    case 5:
      return x.d.kladblok(verdeelnet_voeding_veiligheid);
    default:
      return x.weggooi;
  }
}

// Index: position × 100 + the extra cable (1 to 3), or position × 100 for the step-up lines.
#define EXTRAKABEL(veld) \
  [](VastLezing& x, int i) { return &extra_apparaat(x, i / 100).extrakabel[i % 100].veld; }
#define APPARAAT(veld) [](VastLezing& x, int i) { return &extra_apparaat(x, i / 100).veld; }

OudTabel<VastLezing> maak_extrakabels() {
  OudTabel<VastLezing> t;
  for (int positie = 1; positie <= extra_posities; ++positie)
    for (int e = 1; e <= 3; ++e)
      t.herhaal(positie * 100 + e, positie * 100 + e, [&] {
        if (positie == 3 && e == 1) {
          // The transformer's first extra cable holds its length as a real: it is also its resistance.
          t.reeel(alle, EXTRAKABEL(r)).haak([](VastLezing& x, void* p, int i) {
            int lengte = 0;
            if (rond_geheel(x.lezer(), waarde_van<double>(p), lengte))
              extra_apparaat(x, i / 100).extrakabel[i % 100].lengte = lengte;
          });
        } else {
          t.geheel(alle, EXTRAKABEL(lengte));
        }
        t.geheel(alle, EXTRAKABEL(doorsnedenr))
            .geheel(alle, EXTRAKABEL(parallel))
            .reeel(formaten(601, 632), EXTRAKABEL(adertemp))
            .geheel(alle, EXTRAKABEL(nul))
            .boolean(alle, EXTRAKABEL(cu_ipv_al))
            .tekst(formaten(633, 642), EXTRAKABEL(naam));
      });
  for (int positie = 1; positie <= extra_posities; ++positie)
    t.herhaal(positie * 100, positie * 100, [&] {
      if (positie == extra_weg) {
        t.weg(alle, OudSoort::reeel).herhaal(1, 3, [&] { t.weg(vanaf_610, OudSoort::reeel); });
        return;
      }
      t.reeel(alle, APPARAAT(stepup.kVA))
          .reeel(vanaf_610, APPARAAT(stepup.overzet))
          .alleen_boven(0.0001)  // a divisor: no ratio keeps the default
          .geheel(vanaf_610, APPARAAT(UPS.soort))
          .reeel(vanaf_610, APPARAAT(UPS.Ik));
    });
  return t;
}

#undef EXTRAKABEL
#undef APPARAAT

}  // namespace

const OudTabel<VastLezing>& vast_projectblokken() {
  return eenmalig<maak_projectblokken>();
}

const OudTabel<VastLezing>& vast_extrakabels() {
  return eenmalig<maak_extrakabels>();
}
