// The reserve before the notes marker in the fixed-layout formats: 500 lines up to 603, 1000 in 610 and
// 620, 3000 from 621. Values a program version added took its first lines until a later format moved
// them into their sections; the rest are spare lines.
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/vast_project.h"

namespace {

using Tabel = OudTabel<VastLezing>;
constexpr Formaten f603 = formaat(603);

#define DOEL(object) [](VastLezing& x, int) { return &x.d.kladblok(object); }
#define ENKEL_CIRCUIT(veld) [](VastLezing& x, int) { return &x.d.kladblok(enkel_circuit).veld; }
#define ENKEL_KABEL(veld) [](VastLezing& x, int) { return &x.d.kladblok(enkel_kabel).veld; }
#define KABEL(veld) [](VastLezing& x, int i) { return &kabel_op(x, i).veld; }
#define CIRCUIT(veld) [](VastLezing& x, int i) { return &circuit_op(x, i).veld; }
#define APPARAAT(veld) [](VastLezing& x, int i) { return &veiligheid_op(x, i).veld; }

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
  return t;
}

#undef DOEL
#undef ENKEL_CIRCUIT
#undef ENKEL_KABEL
#undef KABEL
#undef CIRCUIT
#undef APPARAAT

}  // namespace

const OudTabel<VastLezing>& vast_eindreserve() {
  return eenmalig<maak_eindreserve>();
}

int vast_eindreserve_grootte(int formaat) {
  return formaat <= 603 ? 500 : formaat <= 620 ? 1000 : 3000;
}
