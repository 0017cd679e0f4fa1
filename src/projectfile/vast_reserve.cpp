// The reserve before the notes marker in the fixed-layout formats: 500 lines up to 603, 1000 in 610 and
// 620, 3000 from 621. Values a program version added took its first lines until a later format moved
// them into their sections; the rest are spare lines. A value here replaces what a section read.
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/catalogi.h"
#include "projectfile/vast_project.h"

namespace {

using Tabel = OudTabel<VastLezing>;
constexpr Formaten f603 = formaat(603);

#define DOEL(object) [](VastLezing& x, int) { return &x.d.kladblok(object); }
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
  return formaat <= 603 ? 500 : formaat <= 620 ? 1000 : 3000;
}
