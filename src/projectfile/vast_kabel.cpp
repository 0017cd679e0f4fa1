// The cable block of the fixed-layout formats: 28 lines up to 566, 29 in 567, 28 from 568 (the supply
// and spare blocks 29 in 569), 27 in 576 to 580, 28 in 581 to 592, 29 in 600, 34 from 601, 37 in 610,
// 38 from 620, 40 from 631, 45 in 641 and 46 in 642. Two of its lines belong to the block's circuit
// record. Route 2 is not in these files before 641, and then only its laying method and configuration.
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(564, 642);
constexpr Formaten vanaf_601 = formaten(601, 642);
constexpr Formaten vanaf_610 = formaten(610, 642);
constexpr Formaten vanaf_641 = formaten(641, 642);

#define KABEL(veld) [](VastLezing& x, int) { return &x.kabel->veld; }
#define KABEL2(veld) [](VastLezing& x, int) { return &x.kabel2->veld; }
#define CIRCUIT(veld) [](VastLezing& x, int) { return &x.circuit->veld; }

void route2_rijen(OudTabel<VastLezing>& t) {
  t.geheel(vanaf_641, KABEL2(legwijze))
      .benoem("route2")
      .geheel(vanaf_641, KABEL2(configuratie))
      .benoem("route2");
}

// The single cable's spacing line stayed TRUE/FALSE when the others became numbers: 1 for TRUE, 0 for
// anything else, a number written there by a later writer included.
void afstand_als_vlag(VastLezing& x, void* p, int) {
  const bool vlag = vast_vlag_of_getal(x.lezer(), waarde_van<QString>(p));
  if (!x.fout()) x.kabel->onderlinge_afstand = vlag ? 1 : 0;
}

// 566 gives the device of the module circuit code 50 (a static load entered as a current) when this
// line held 2.
void bewaar_regel1(VastLezing& x, void* p, int) {
  if (x.positie && x.positie->koppeling) x.kabelregel1.at(x.positie->koppeling) = waarde_van<int>(p);
}

bool is_nul_vlag(const VastLezing& x) {
  return nul_vlaggen(x) > 0;
}

OudTabel<VastLezing> maak_kabelblok() {
  OudTabel<VastLezing> t;
  t.weg(formaten(564, 568), OudSoort::geheel)
      .haak(bewaar_regel1)
      // A position in the cable catalogue of its day; the steps after loading give the default type.
      .geheel(alle, KABEL(kabeltype_volgnr))
      .bereik(0, 2000)
      .alleen_als([](const VastLezing& x) { return !is_reserveblok(x); }, true,
                  [&] { t.reeel(alle, KABEL(lengte)); })
      .alleen_als(is_reserveblok, true, [&] { t.weg(alle, OudSoort::geheel); })
      .geheel(alle, KABEL(doorsnedenr))
      // Up to 580 a flag for the largest size step (else the choice stays); then the step itself.
      .weg(formaten(564, 580), OudSoort::boolean)
      .haak([](VastLezing& x, void* p, int) {
        if (waarde_van<bool>(p)) x.kabel->doorsnedemax_gekozen = 20;
      })
      .geheel(formaten(581, 642), KABEL(doorsnedemax_gekozen))
      .geheel(formaten(600, 642), KABEL(doorsnedemin_gekozen))
      .geheel(alle, KABEL(parallel))
      .geheel(alle, KABEL(parallel_plus))
      .reeel(alle, CIRCUIT(kortsluit_spanningsdaling_voeding))
      .reeel(alle, CIRCUIT(aanloop_sp_daling_in_MCC))
      .reeel(alle, KABEL(aardverspreidingsweerstand))
      .reeel(alle, KABEL(dumax))
      .reeel(alle, KABEL(dumax_motor_start))
      .boolean(vanaf_641, KABEL(doeGeen_dumax_motor_start))
      .boolean(formaten(581, 642), KABEL(spanningsverlies_bij_stroom_iz))
      .geheel(alle, KABEL(temp_amb))
      .herhaal(1, 2, [&] { t.weg(formaten(564, 575), OudSoort::geheel); })
      .geheel(alle, KABEL(naast_elkaar))
      .geheel(formaten(576, 642), KABEL(stroomvoerendeaders))
      .boolean(alle, KABEL(vertikaalgelegd))
      .vlag_geheel(formaten(620, 631), KABEL(onderlinge_afstand))
      .alleen_als(is_afstand_vlag, true,
                  [&] {
                    t.weg(formaten(632, 642), OudSoort::tekst)
                        .schrijf_als(OudSoort::boolean)
                        .haak(afstand_als_vlag)
                        .benoem("afstand");
                  })
      .alleen_als([](const VastLezing& x) { return !is_afstand_vlag(x); }, true,
                  [&] { t.geheel(formaten(632, 642), KABEL(onderlinge_afstand)).benoem("afstand"); })
      .reeel(vanaf_601, KABEL(grondkabeldiepte))
      .vlag_geheel(alle, KABEL(grond_intermittend_keuze))
      .boolean(formaten(569, 642), KABEL(grondkabel_is_in_buis))
      .geheel(alle, KABEL(legwijze))
      .geheel(alle, KABEL(configuratie))
      .boolean(vanaf_641, KABEL(dubbele_legwijze))
      .weg(alle, OudSoort::geheel)
      // The neutral conductor: a flag (1 or 0), then a flag that makes it 2; or the number.
      .alleen_als(is_nul_vlag, true, [&] { t.vlag_geheel(formaten(564, 569), KABEL(nul)); })
      .alleen_als([](const VastLezing& x) { return nul_vlaggen(x) == 2; }, true,
                  [&] {
                    t.weg(formaten(564, 569), OudSoort::boolean).haak([](VastLezing& x, void* p, int) {
                      if (waarde_van<bool>(p)) x.kabel->nul = 2;
                    });
                  })
      .alleen_als([](const VastLezing& x) { return !is_nul_vlag(x); }, true,
                  [&] { t.geheel(formaten(568, 642), KABEL(nul)); })
      .vlag_geheel(formaten(564, 571), KABEL(aarde))
      .geheel(formaten(572, 642), KABEL(aarde))
      .geheel(alle, KABEL(afgeschermd))
      .geheel(formaat(642), KABEL(gearmeerd))
      .boolean(formaten(567, 642), KABEL(MS_afgeschermd_nietcrossbonding))
      .boolean(vanaf_641, KABEL(platvlakgelegd))
      .reeel(vanaf_610, KABEL(kontaktweerstand))
      .reeel(vanaf_610, KABEL(extraAardedraadweerstand_R))
      .boolean(alle, KABEL(een_aderig))
      .geheel(alle, KABEL(is_awg))
      .geheel(alle, KABEL(harmonischen))
      // Circuit integrity in a fire: TRUE meant 60 minutes, FALSE none, else the minutes.
      .weg(vanaf_601, OudSoort::tekst)
      .schrijf_als(OudSoort::geheel)
      .haak([](VastLezing& x, void* p, int) { x.kabel->is_fb = vlag_of_getal(waarde_van<QString>(p), 60); })
      .boolean(vanaf_601, KABEL(fb_spanningsverlieshandhaventijdensbrand))
      .weg(vanaf_601, OudSoort::tekst)
      .geheel(vanaf_601, KABEL(fb_deel))
      .boolean(formaten(631, 642), KABEL(EX_ja))
      .geheel(formaten(631, 642), KABEL(EX_Tnr))
      .geheel(vanaf_610, KABEL(overdimensionering))
      .alleen_als(is_route2_in_blok, true, [&] { route2_rijen(t); });
  return t;
}

OudTabel<VastLezing> maak_route2blok() {
  OudTabel<VastLezing> t;
  route2_rijen(t);
  return t;
}

#undef KABEL
#undef KABEL2
#undef CIRCUIT

}  // namespace

const OudTabel<VastLezing>& vast_kabelblok() {
  return eenmalig<maak_kabelblok>();
}

const OudTabel<VastLezing>& vast_route2blok() {
  return eenmalig<maak_route2blok>();
}
