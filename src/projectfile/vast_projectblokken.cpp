// The project blocks (37 lines in 564, 42 in 565, 44 in 566, 45 in 567, 46 from 568) and the extra
// supply cables (12 lines up to 571, 18 to 575, then 90 with the groups of four more devices) with the
// step-up transformers (5 lines from 590, 20 from 610) of the fixed-layout formats. Up to 575 the
// single cable's extra cables are copied to the trunk cable and the network supply. From 633 an extra
// cable holds its name where it held its core temperature.
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(564, 642);
constexpr Formaten vanaf_576 = formaten(576, 642);
constexpr Formaten vanaf_610 = formaten(610, 642);
constexpr Formaten vanaf_633 = formaten(633, 642);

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
      .geheel(formaten(565, 642), BLOK_C(veld_4))
      .geheel(formaten(565, 642), BLOK_C(veld_5))
      .geheel(formaten(565, 642), BLOK_C(veld_6))
      .geheel(formaten(565, 642), BLOK_C(veld_7))
      .geheel(formaten(566, 642), BLOK_C(veld_10))
      .geheel(formaten(566, 642), BLOK_C(veld_8))
      .geheel(alle, BLOK_D(veld_1))
      .reeel(alle, BLOK_D(veld_2))
      .reeel(alle, BLOK_D(veld_3))
      // Up to 592 a flag for class 3 (else 2); from 600 the class itself.
      .weg(formaten(564, 592), OudSoort::boolean)
      .haak([](VastLezing& x, void* p, int) {
        x.d.kladblok(projectblok_d).veld_4 = waarde_van<bool>(p) ? 3 : 2;
      })
      .weg(formaten(600, 642), OudSoort::tekst)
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
      .boolean(formaten(567, 642), LICHT(slechtereflectie))
      .geheel(formaten(568, 642), LICHT(lichtspreiding))
      .tekst(formaten(565, 642), LICHT(omschrijving_armatuur))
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

// The formats in which each line of an extra cable stands.
struct Kabelvorm {
  Formaten reeel;     // the first line a real: the resistance, and rounded the length
  Formaten geheel;    // the first line the length
  Formaten waarden;   // the cross-section and the parallel count
  Formaten adertemp;  // the core temperature
  Formaten nul_cu;    // the neutral conductor and the copper choice
  Formaten naam;
};

void extrakabel(OudTabel<VastLezing>& t, int positie, int e, const Kabelvorm& v) {
  t.herhaal(positie * 100 + e, positie * 100 + e, [&] {
    t.reeel(v.reeel, EXTRAKABEL(r))
        .haak([](VastLezing& x, void* p, int i) {
          int lengte = 0;
          if (rond_geheel(x.lezer(), waarde_van<double>(p), lengte))
            extra_apparaat(x, i / 100).extrakabel[i % 100].lengte = lengte;
        })
        .geheel(v.geheel, EXTRAKABEL(lengte))
        .geheel(v.waarden, EXTRAKABEL(doorsnedenr))
        .geheel(v.waarden, EXTRAKABEL(parallel))
        .reeel(v.adertemp, EXTRAKABEL(adertemp))
        .geheel(v.nul_cu, EXTRAKABEL(nul))
        .boolean(v.nul_cu, EXTRAKABEL(cu_ipv_al))
        .tekst(v.naam, EXTRAKABEL(naam));
  });
}

// Up to 575 the single cable's extra cables are those of the trunk cable and the network supply too.
void kopieer_extrakabels(VastLezing& x, void*, int) {
  const auto& bron = x.d.kladblok(enkel_veiligheid).extrakabel;
  x.d.kladblok(stamkabel_blok40_veiligheden[0]).extrakabel = bron;
  x.d.kladblok(verdeelnet_voeding_veiligheid).extrakabel = bron;
}

OudTabel<VastLezing> maak_extrakabels() {
  OudTabel<VastLezing> t;
  // 576 holds every first line as a real; from 577 only the transformer's first cable does, whose length
  // is also its resistance.
  const Kabelvorm enkel{
      formaat(576), formaten(564, 575) | formaten(577, 642), alle, formaten(564, 632), formaten(572, 642),
      vanaf_633};
  const Kabelvorm groep{formaat(576),       formaten(577, 642), vanaf_576,
                        formaten(576, 632), vanaf_576,          vanaf_633};
  Kabelvorm trafo_1 = groep;
  trafo_1.reeel = vanaf_576;
  trafo_1.geheel = {};
  for (int e = 1; e <= 3; ++e) extrakabel(t, 1, e, enkel);
  t.eigen(formaten(564, 575), kopieer_extrakabels);
  for (int positie = 2; positie <= extra_posities; ++positie)
    for (int e = 1; e <= 3; ++e) extrakabel(t, positie, e, positie == 3 && e == 1 ? trafo_1 : groep);
  vast_stepup(t, formaten(590, 642), vanaf_610);
  return t;
}

}  // namespace

void vast_stepup(OudTabel<VastLezing>& t, Formaten f, Formaten vanaf_610_) {
  for (int positie = 1; positie <= extra_posities; ++positie)
    t.herhaal(positie * 100, positie * 100, [&] {
      if (positie == extra_weg) {
        t.weg(f, OudSoort::reeel).herhaal(1, 3, [&] { t.weg(vanaf_610_, OudSoort::reeel); });
        return;
      }
      t.reeel(f, APPARAAT(stepup.kVA))
          .reeel(vanaf_610_, APPARAAT(stepup.overzet))
          .alleen_boven(0.0001)  // a divisor: no ratio keeps the default
          .geheel(vanaf_610_, APPARAAT(UPS.soort))
          .reeel(vanaf_610_, APPARAAT(UPS.Ik));
    });
}

void vast_extrakabelgroepen_575(OudTabel<VastLezing>& t) {
  const Formaten f = formaat(575);
  const Kabelvorm vorm{f, {}, f, f, f, {}};
  for (int positie = 2; positie <= extra_posities; ++positie)
    for (int e = 1; e <= 3; ++e) extrakabel(t, positie, e, vorm);
}

#undef EXTRAKABEL
#undef APPARAAT

const OudTabel<VastLezing>& vast_projectblokken() {
  return eenmalig<maak_projectblokken>();
}

const OudTabel<VastLezing>& vast_extrakabels() {
  return eenmalig<maak_extrakabels>();
}
