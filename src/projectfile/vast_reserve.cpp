// The reserve before the notes marker in the fixed-layout formats: 20 lines in 564, 300 to 569, 402 in
// 570, 488 in 575, 460 in 576, 490 in 577, 476 in 580, else 500 up to 603, 1000 in 610 and 620, 3000
// from 621. Values a program version added took its first lines (up to 574 the "closing values") until
// a later format moved them into their sections; the rest are spare lines. A value here replaces what a
// section read.
#include <climits>
#include <cmath>

#include "common/instellingen.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/catalogi.h"
#include "projectfile/vast_project.h"

namespace {

using Tabel = OudTabel<VastLezing>;
constexpr Formaten f603 = formaat(603);

#define DOEL(object) [](VastLezing& x, int) { return &x.d.kladblok(object); }
#define BLOK_C(veld) [](VastLezing& x, int) { return &x.d.kladblok(projectblok_c).veld; }
#define PARAMETER(veld) [](VastLezing& x, int) { return &x.d.kladblok(rekenparameters).veld; }
#define ENKEL_EXTRAKABEL(veld) \
  [](VastLezing& x, int e) { return &x.d.kladblok(enkel_veiligheid).extrakabel[e].veld; }
#define ENKEL_CIRCUIT(veld) [](VastLezing& x, int) { return &x.d.kladblok(enkel_circuit).veld; }
#define ENKEL_KABEL(veld) [](VastLezing& x, int) { return &x.d.kladblok(enkel_kabel).veld; }
#define KABEL(veld) [](VastLezing& x, int i) { return &kabel_op(x, i).veld; }
#define CIRCUIT(veld) [](VastLezing& x, int i) { return &circuit_op(x, i).veld; }
#define STAM(veld) [](VastLezing& x, int) { return &x.d.kladblok(stamkabels[0]).veld; }
#define KABEL2(veld) [](VastLezing& x, int i) { return &kabel2_op(x, i).veld; }
#define APPARAAT(veld) [](VastLezing& x, int i) { return &veiligheid_op(x, i).veld; }
// Construction × 100 + language.
#define MATERIAAL(veld) \
  [](VastLezing& x, int i) { return &x.d.kladblok(kabeltypen).veld[buiten_index(i)][binnen_index(i)]; }
// Within a position: the element (extra cable 1 to 3).
#define EXTRAKABEL(veld) \
  [](VastLezing& x, int i) { return &veiligheid_op(x, buiten_index(i)).extrakabel[binnen_index(i)].veld; }

// 603 lists the contact resistances and the generator reactances in this order. Its writer wrote row 50
// twice in each pass over the network rows and never row 51; row 51 takes its own line here.
std::vector<Blokpositie> volgorde_603() {
  using enum Vastdoel;
  return {{f603, enkel},       {f603, trafo},  {f603, trafo_hs},         {f603, generator, 1, 4},
          {f603, stam40},      {f603, stam41}, {f603, voeding, 0, 0, 2}, {f603, netwerkrij, 1, 51, 4},
          {f603, voeding}};
}

// Below `grens` a value takes `vervanging` (a depth or a factor of 0 means none was entered).
void ondergrens(double& w, double grens, double vervanging) {
  if (w < grens) w = vervanging;
}

// Rows whose index names the position `doel`, `nr`.
template <class F>
void op(Tabel& t, Vastdoel doel, int nr, F&& rijen) {
  const int index = positie_index(doel, nr);
  t.herhaal(index, index, rijen);
}
// One row for every position of `volgorde`.
template <class F>
void per_positie(Tabel& t, const std::vector<Blokpositie>& volgorde, F&& rij) {
  for (const Blokpositie& p : volgorde)
    for (int keer = 0; keer < p.keer; ++keer)
      for (int nr = p.van; nr <= p.tot; ++nr) op(t, p.doel, nr, [&] { rij(p.formaten); });
}

// 564 to 574: the closing values.
void reserve_564_574(Tabel& t) {
  using enum Vastdoel;
  const Formaten f564 = formaat(564), f565 = formaat(565), f568 = formaat(568), f570 = formaat(570);
  t.geheel(f564, BLOK_C(veld_4))
      .geheel(f564, BLOK_C(veld_5))
      .geheel(f564, BLOK_C(veld_6))
      .geheel(f564, BLOK_C(veld_7))
      .tekst(f564,
             [](VastLezing& x, int) { return &x.d.kladblok(verlichting_gegevens).omschrijving_armatuur; });
  t.reeel(f565, [](VastLezing& x, int) { return &x.d.kladblok(trafoventilatie).glasopp; })
      .reeel(f565, [](VastLezing& x, int) { return &x.d.kladblok(trafoventilatie).muuropp; })
      .reeel(f565, [](VastLezing& x, int) { return &x.d.kladblok(trafoventilatie).platdak; })
      .geheel(f565, BLOK_C(veld_10))
      .geheel(f565, BLOK_C(veld_8));
  t.geheel(formaat(567),
           [](VastLezing& x, int) { return &x.d.kladblok(verlichting_gegevens).lichtspreiding; });
  // 568: the duct flag of the cables in the order of the blocks, with the trunk cable's generators, the
  // spare blocks and the two passes over rows 1 to 21.
  const auto in_buis = [&](Formaten f) { t.boolean(f, KABEL(grondkabel_is_in_buis)); };
  per_positie(t,
              {{f568, enkel},
               {f568, trafo},
               {f568, generator, 1, 4},
               {f568, trafo_hs},
               {f568, stam40},
               {f568, stam41}},
              in_buis);
  t.herhaal(1, 7, [&] { t.weg(f568, OudSoort::boolean); });
  per_positie(t, {{f568, voeding}}, in_buis);
  t.herhaal(1, 19, [&] { t.weg(f568, OudSoort::boolean); });
  per_positie(t, {{f568, netwerkrij, 1, 21, 2}}, in_buis);
  for (Vastdoel d : {stam40, stam41})
    op(t, d, 0, [&] { t.boolean(f568, CIRCUIT(driefase_kabel_gebruikt_voor_2fasenul_permast)); });
  t.geheel(f568, STAM(fase_nul_spanning));
  t.geheel(formaat(569), DOEL(keuze_drie_twee_fasen_kortsluiting))
      .reeel(formaat(569), ENKEL_KABEL(kontaktweerstand));
  // 570: spare lines are reals here.
  t.reeel(f570, [](VastLezing& x, int) { return &x.d.kladblok(verlichting_parameters).veld_8; })
      .alleen_boven(0)  // a divisor of the lighting current
      .herhaal(1, 8 + 153, [&] { t.weg(f570, OudSoort::reeel); })
      .geheel(f570, DOEL(taal_berekening))
      .haak(vast_taal_berekening)
      .benoem("taal")
      .boolean(f570, STAM(keuze_belasting_is_lantaarnpaal))
      .boolean(f570, STAM(keuze_belasting_is_bronpomp))
      .herhaal(1, 102, [&] { t.weg(f570, OudSoort::reeel); });
  // 571: the copper choice and neutral conductor of the single cable's extra cables, copied at once to
  // the trunk cable's and the network supply's.
  const Formaten f571 = formaat(571);
  t.boolean(f571, STAM(grootsteplus1)).boolean(f571, ENKEL_CIRCUIT(motor_is_uit_standaard_reeks));
  t.herhaal(1, 3, [&] {
    t.boolean(f571, ENKEL_EXTRAKABEL(cu_ipv_al)).haak([](VastLezing& x, void* p, int e) {
      for (lijst5* v : {&stamkabel_blok40_veiligheden[0], &verdeelnet_voeding_veiligheid})
        x.d.kladblok(*v).extrakabel[e].cu_ipv_al = waarde_van<bool>(p);
    });
    t.geheel(f571, ENKEL_EXTRAKABEL(nul)).haak([](VastLezing& x, void* p, int e) {
      for (lijst5* v : {&stamkabel_blok40_veiligheden[0], &verdeelnet_voeding_veiligheid})
        x.d.kladblok(*v).extrakabel[e].nul = waarde_van<int>(p);
    });
  });
  // 572 takes a delayed-trip multiple of 1 or more only.
  t.weg(formaat(572), OudSoort::reeel)
      .reeel(formaat(572), DOEL(Imax_bij_magnvertraagd))
      .alleen_boven(std::nextafter(1.0, 0.0));
}

// 575 to 600: what followed the user devices, the SIL values and the lighting parameters.
void reserve_575_600(Tabel& t) {
  using enum Vastdoel;
  const Formaten f575 = formaat(575);
  t.geheel(f575, DOEL(projectwaarde_b))
      .geheel(f575, PARAMETER(veld_16))
      .herhaal(1, 4, [&] { t.weg(f575, OudSoort::geheel); })
      .herhaal(1, 3, [&] { t.weg(f575, OudSoort::reeel); });
  vast_extrakabelgroepen_575(t);
  vast_extrakabelgroepen_575(t);
  // The selectivity of the devices, stored plus one. Its writer wrote row 50 twice in the last pair and
  // never row 51; row 51 takes its own lines here.
  t.geheel(f575, ENKEL_KABEL(stroomvoerendeaders));
  const auto plus_een = [&](Formaten f) {
    t.geheel(f, APPARAAT(selektiviteit)).bereik(INT_MIN, INT_MAX - 1).haak([](VastLezing&, void* p, int) {
      ++waarde_van<int>(p);
    });
  };
  per_positie(t,
              {{f575, enkel},
               {f575, voorbeveiliging},
               {f575, trafo},
               {f575, generator, 1, 4},
               {f575, trafo_hs},
               {f575, stam40},
               {f575, stam41}},
              plus_een);
  for (int r = 1; r <= 51; ++r) op(t, netwerkrij, r, [&] { plus_een(f575), plus_een(f575); });
  per_positie(t, {{f575, voeding}}, plus_een);
  // 577: the end of trunk cable 0's table.
  t.geheel(formaat(577), STAM(ring)).reeel(formaat(577), STAM(main_lengte[15]));
  // 580: a few devices' definite-time points.
  const Formaten f580 = formaat(580);
  t.boolean(f580, ENKEL_KABEL(spanningsverlies_bij_stroom_iz));
  const auto dt = [&](Formaten f) {
    t.reeel(f, APPARAAT(dt_t4))
        .reeel(f, APPARAAT(dt_t3))
        .reeel(f, APPARAAT(dt_t2))
        .reeel(f, APPARAAT(dt_t1))
        .reeel(f, APPARAAT(dt_i4))
        .reeel(f, APPARAAT(dt_i2))
        .reeel(f, APPARAAT(dt_i1));
  };
  per_positie(t,
              {{f580, enkel},
               {f580, voorbeveiliging},
               {f580, trafo},
               {f580, stam40},
               {f580, stam41},
               {f580, voeding}},
              dt);
  t.herhaal(1, 7, [&] { t.weg(f580, OudSoort::reeel); });
  per_positie(t, {{f580, voeding}}, dt);
  vast_stepup(t, formaat(581), {});
  // 590: spare reals, then one flag for the first four generators.
  t.herhaal(1, 216, [&] { t.weg(formaat(590), OudSoort::reeel); })
      .boolean(formaat(590), [](VastLezing& x, int) { return &x.d.kladblok(rekenparameters).veld_24[1]; })
      .haak(vast_generatorvlaggen);
  // 591: the transformer links, then the thermal start times. Its writer wrote row 50 twice in each
  // pass and never row 51; row 51 takes its own line here.
  const Formaten f591 = formaat(591);
  t.boolean(f591, PARAMETER(veld_28))
      .boolean(f591, DOEL(trafo_gekoppeld_enkel))
      .boolean(f591, [](VastLezing& x, int) { return &x.d.kladblok(trafo_gekoppeld_stamkabel)[0]; })
      .boolean(f591, DOEL(trafo_gekoppeld_verdeelnet))
      .weg(f591, OudSoort::tekst);
  per_positie(t,
              {{f591, enkel},
               {f591, voorbeveiliging},
               {f591, trafo},
               {f591, trafo_hs},
               {f591, generator, 1, 4},
               {f591, stam40},
               {f591, stam41},
               {f591, voeding, 0, 0, 2},
               {f591, netwerkrij, 1, 51, 4},
               {f591, voeding}},
              [&](Formaten f) { t.reeel(f, APPARAAT(tijd_thermisch_vanaf)); });
  // 600: values with a lower limit, and the single cable's circuit integrity in a fire.
  const Formaten f600 = formaat(600);
  t.reeel(f600, PARAMETER(veld_48))
      .haak([](VastLezing&, void* p, int) { ondergrens(waarde_van<double>(p), 0.001, 0.05); })
      .reeel(f600, PARAMETER(veld_49))
      .haak([](VastLezing&, void* p, int) { ondergrens(waarde_van<double>(p), 0.001, 0.5); })
      .reeel(f600, ENKEL_KABEL(grondkabeldiepte))
      .haak([](VastLezing&, void* p, int) { ondergrens(waarde_van<double>(p), 0.0001, 0.6); })
      .weg(f600, OudSoort::tekst)
      .schrijf_als(OudSoort::geheel)
      .haak([](VastLezing& x, void* p, int) {
        x.d.kladblok(enkel_kabel).is_fb = vlag_of_getal(waarde_van<QString>(p), 60);
      })
      .boolean(f600, ENKEL_KABEL(fb_spanningsverlieshandhaventijdensbrand))
      .weg(f600, OudSoort::tekst)
      .geheel(f600, ENKEL_KABEL(fb_deel));
}

void reserve_603(Tabel& t) {
  using enum Vastdoel;
  per_positie(t, volgorde_603(), [&](Formaten f) { t.reeel(f, KABEL(kontaktweerstand)); });
  t.reeel(f603, ENKEL_KABEL(extraAardedraadweerstand_R))
      .geheel(f603, ENKEL_KABEL(overdimensionering))
      .haak([](VastLezing& x, void* p, int) {  // the network rows and the supply cable take it too
        const int w = waarde_van<int>(p);
        for (int r = 1; r <= 51; ++r) x.d.kladblok(verdeelnet_kabels[r]).overdimensionering = w;
        x.d.kladblok(verdeelnet_voeding_kabel).overdimensionering = w;
      });
  // The UPS and the step-up ratio of four devices; after the single cable's lines come lines of a
  // device that is not kept.
  const auto ups = [&] { t.geheel(f603, APPARAAT(UPS.soort)).reeel(f603, APPARAAT(UPS.Ik)); };
  op(t, enkel, 0, ups);
  t.weg(f603, OudSoort::reeel).weg(f603, OudSoort::reeel);
  for (Vastdoel d : {trafo, stam40, voeding}) op(t, d, 0, ups);
  const auto verhouding = [&] {
    t.reeel(f603, APPARAAT(stepup.overzet)).haak([](VastLezing&, void* p, int) {
      if (waarde_van<double>(p) <= 0.0001) waarde_van<double>(p) = 1;  // no ratio
    });
  };
  op(t, enkel, 0, verhouding);
  t.weg(f603, OudSoort::reeel);
  for (Vastdoel d : {trafo, stam40, voeding}) op(t, d, 0, verhouding);
  per_positie(t, volgorde_603(), [&](Formaten f) { t.reeel(f, CIRCUIT(generatorXd)); });
}

// The seven single blocks in the order the reserves of 640 to 642 list them, and the network rows.
std::vector<Blokpositie> zeven_blokken(Formaten f) {
  using enum Vastdoel;
  return {{f, enkel},  {f, trafo},  {f, generator, 1, 1}, {f, trafo_hs},
          {f, stam40}, {f, stam41}, {f, voeding}};
}
std::vector<Blokpositie> rijen_1_100(Formaten f) {
  return {{f, Vastdoel::netwerkrij, 1, 100}};
}
template <class F>
void zeven_en_rijen(Tabel& t, Formaten f, F&& rij) {
  per_positie(t, zeven_blokken(f), rij);
  per_positie(t, rijen_1_100(f), rij);
}

void reserve_632(Tabel& t) {
  using enum Vastdoel;
  const Formaten f = formaat(632);
  const std::vector<Blokpositie> apparaten = {{f, enkel}, {f, voorbeveiliging}, {f, trafo},
                                              {f, generator, 1, 1}, {f, stam40}, {f, stam41},
                                              {f, voeding}, {f, enkel}, {f, enkel}};
  per_positie(t, apparaten, [&](Formaten g) { t.boolean(g, APPARAAT(automaten_tegen_elkaar)); });
  per_positie(t, {{f, netwerkrij, 1, 50}},
              [&](Formaten g) { t.boolean(g, APPARAAT(automaten_tegen_elkaar)); });
  const auto namen = [&] { t.herhaal(1, 3, [&] { t.tekst(f, EXTRAKABEL(naam)); }); };
  op(t, enkel, 0, namen);
  t.herhaal(1, 3, [&] { t.weg(f, OudSoort::tekst); });
  for (Vastdoel d : {trafo, stam40, voeding}) op(t, d, 0, namen);
}

void reserve_640(Tabel& t) {
  using enum Vastdoel;
  const Formaten f = formaat(640);
  zeven_en_rijen(t, f, [&](Formaten g) { t.boolean(g, KABEL(platvlakgelegd)); });
  op(t, stam40, 0, [&] {
    t.boolean(f, CIRCUIT(driefase_kabel_gebruikt_voor_1fasenul_permast))
        .boolean(f, CIRCUIT(driefase_kabel_gebruikt_voor_1fasefase_permast))
        .boolean(f, CIRCUIT(driefase_kabel_gebruikt_voor_2fasenul_permast))
        .boolean(f, CIRCUIT(driefase_kabel_gebruikt_voor_2fasefase_permast));
  });
  per_positie(t, {{f, enkel}, {f, voeding}, {f, netwerkrij, 1, 100}},
              [&](Formaten g) { t.boolean(g, KABEL(doeGeen_dumax_motor_start)); });
  t.boolean(f, DOEL(projectvlag_s)).boolean(f, STAM(subs_met_beveiliging));
  zeven_en_rijen(t, f, [&](Formaten g) { t.geheel(g, APPARAAT(limiterend)); });
  op(t, enkel, 0, [&] { t.geheel(f, KABEL2(legwijze)).geheel(f, KABEL2(configuratie)); });
  per_positie(t, {{f, enkel}, {f, voeding}, {f, netwerkrij, 1, 100}},
              [&](Formaten g) { t.vlag_geheel(g, APPARAAT(is_eindgroep)); });
  zeven_en_rijen(t, f, [&](Formaten g) { t.boolean(g, KABEL(dubbele_legwijze)); });
  op(t, voeding, 0, [&] { t.geheel(f, KABEL2(legwijze)).geheel(f, KABEL2(configuratie)); });
  per_positie(t, rijen_1_100(f), [&](Formaten g) { t.geheel(g, KABEL2(legwijze)); });
  per_positie(t, rijen_1_100(f), [&](Formaten g) { t.geheel(g, KABEL2(configuratie)); });
  op(t, stam40, 0, [&] { t.boolean(f, CIRCUIT(eenfase_kabel_gebruikt_voor_1fasenul_permast)); });
}

void reserve_641(Tabel& t) {
  const Formaten f = formaat(641);
  zeven_en_rijen(t, f, [&](Formaten g) { t.geheel(g, CIRCUIT(aanraak_veilig)); });
  // The sheath and insulation materials of the user constructions in every language (the index is
  // construction × 100 + language), where the section gave one for all.
  const auto per_taal = [&](QString* (*doel)(VastLezing&, int)) {
    t.herhaal(1, aantal_user_kabeltypen,
              [&] { t.herhaal(0, 5, [&] { t.tekst(f, doel, kabeltype_materiaal_lengte); }); });
  };
  per_taal(MATERIAAL(mantelmateriaal));
  per_taal(MATERIAAL(isolatie_materiaal));
  zeven_en_rijen(t, f, [&](Formaten g) { t.tekst(g, APPARAAT(note1)); });
  zeven_en_rijen(t, f, [&](Formaten g) { t.tekst(g, APPARAAT(note2)); });
  t.geheel(f, ENKEL_KABEL(brandklassen.bezetting))
      .geheel(f, ENKEL_KABEL(brandklassen.gebruikers))
      .geheel(f, ENKEL_KABEL(brandklassen.bouwkundig))
      .geheel(f, ENKEL_KABEL(brandklassen.brandgevaar))
      .geheel(f, ENKEL_KABEL(brandklassen.aantalkabels))
      .herhaal(1, 6, [&] { t.weg(f, OudSoort::tekst); });
  zeven_en_rijen(t, f, [&](Formaten g) { t.boolean(g, APPARAAT(parallel_gezamenlijk_beveiligd)); });
}

void reserve_642(Tabel& t) {
  using enum Vastdoel;
  const Formaten f = formaat(642);
  zeven_en_rijen(t, f, [&](Formaten g) { t.geheel(g, CIRCUIT(keuze_kortsluitvermogen_voeding)); });
  op(t, enkel, 0, [&] { t.geheel(f, APPARAAT(UPS.Inom)); });
  t.weg(f, OudSoort::reeel);
  for (Vastdoel d : {trafo, stam40, voeding}) op(t, d, 0, [&] { t.geheel(f, APPARAAT(UPS.Inom)); });
  // A display mode this program lacks keeps the current one.
  t.geheel(f, DOEL(advancedmode)).bereik(0, 2, true);
}

OudTabel<VastLezing> maak_eindreserve() {
  Tabel t;
  reserve_564_574(t);
  reserve_575_600(t);
  // 601
  t.reeel(formaat(601), [](VastLezing& x, int) { return &x.d.kladblok(rekenparameters).veld_13; });
  // 602
  t.geheel(formaat(602), ENKEL_CIRCUIT(lichaamsvochtigheid)).boolean(formaat(602), ENKEL_CIRCUIT(medisch));
  reserve_603(t);
  // 610
  vast_doorsnedetabellen(t, formaat(610));
  t.boolean(formaat(610), DOEL(projectvlag_k)).boolean(formaat(610), DOEL(projectvlag_e));
  // 620
  t.boolean(formaat(620), ENKEL_CIRCUIT(kortsluitingmaglangerduren))
      .geheel(formaat(620), ENKEL_CIRCUIT(kortsluitingmaglangerduren_tijd));
  // 630
  t.boolean(formaat(630), DOEL(projectvlag_h))
      .boolean(formaat(630), DOEL(projectvlag_j))
      .herhaal(1, 4, [&] {
        t.boolean(formaat(630), [](VastLezing& x, int g) { return &x.d.kladblok(rekenparameters).veld_20[g]; });
      })
      .geheel(formaat(630), [](VastLezing& x, int) { return &x.d.kladblok(kastventilatie).aantal_stuurstroomautomaten_1f; })
      .geheel(formaat(630), [](VastLezing& x, int) { return &x.d.kladblok(kastventilatie).aantal_stuurstroomautomaten_3f; })
      .boolean(formaat(630), ENKEL_KABEL(EX_ja))
      .geheel(formaat(630), ENKEL_KABEL(EX_Tnr))
      .boolean(formaat(630), DOEL(projectvlag_g));
  // 631
  t.boolean(formaat(631), DOEL(projectvlag_l))
      .boolean(formaat(631), DOEL(projectvlag_m))
      .eigen(formaat(631), [](VastLezing& x, void*, int) { x.d.kladblok(projectvlag_k) = false; });
  reserve_632(t);
  // 633
  t.geheel(formaat(633), STAM(nummerfirstpole)).reeel(formaat(633), STAM(sub_cos_ingestelde_waarde));
  reserve_640(t);
  reserve_641(t);
  reserve_642(t);
  return t;
}

#undef DOEL
#undef BLOK_C
#undef PARAMETER
#undef ENKEL_EXTRAKABEL
#undef ENKEL_CIRCUIT
#undef ENKEL_KABEL
#undef KABEL
#undef CIRCUIT
#undef STAM
#undef KABEL2
#undef APPARAAT
#undef EXTRAKABEL
#undef MATERIAAL

}  // namespace

const OudTabel<VastLezing>& vast_eindreserve() {
  return eenmalig<maak_eindreserve>();
}

int vast_eindreserve_grootte(int formaat) {
  switch (formaat) {
    case 564:
      return 20;
    case 565:
    case 566:
    case 567:
    case 568:
    case 569:
      return 300;
    case 570:
      return 402;
    case 575:
      return 488;
    case 576:
      return 460;
    case 577:
      return 490;
    case 580:
      return 476;
    default:
      return formaat <= 603 ? 500 : formaat <= 620 ? 1000 : 3000;
  }
}
