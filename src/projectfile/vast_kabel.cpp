// The cable block of the fixed-layout formats: 34 lines up to 603, 37 in 610, 38 from 620. Two of its
// lines belong to the block's circuit record. Route 2 is not in these files.
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(601, 630);
constexpr Formaten vanaf_610 = formaten(610, 630);

#define KABEL(veld) [](VastLezing& x, int) { return &x.kabel->veld; }
#define CIRCUIT(veld) [](VastLezing& x, int) { return &x.circuit->veld; }

OudTabel<VastLezing> maak_kabelblok() {
  OudTabel<VastLezing> t;
  // A position in the cable catalogue of its day; the steps after loading give the default type.
  t.geheel(alle, KABEL(kabeltype_volgnr))
      .bereik(0, 2000)
      .reeel(alle, KABEL(lengte))
      .geheel(alle, KABEL(doorsnedenr))
      .geheel(alle, KABEL(doorsnedemax_gekozen))
      .geheel(alle, KABEL(doorsnedemin_gekozen))
      .geheel(alle, KABEL(parallel))
      .geheel(alle, KABEL(parallel_plus))
      .reeel(alle, CIRCUIT(kortsluit_spanningsdaling_voeding))
      .reeel(alle, CIRCUIT(aanloop_sp_daling_in_MCC))
      .reeel(alle, KABEL(aardverspreidingsweerstand))
      .reeel(alle, KABEL(dumax))
      .reeel(alle, KABEL(dumax_motor_start))
      .boolean(alle, KABEL(spanningsverlies_bij_stroom_iz))
      .geheel(alle, KABEL(temp_amb))
      .geheel(alle, KABEL(naast_elkaar))
      .geheel(alle, KABEL(stroomvoerendeaders))
      .boolean(alle, KABEL(vertikaalgelegd))
      .vlag_geheel(formaten(620, 630), KABEL(onderlinge_afstand))
      .reeel(alle, KABEL(grondkabeldiepte))
      .vlag_geheel(alle, KABEL(grond_intermittend_keuze))
      .boolean(alle, KABEL(grondkabel_is_in_buis))
      .geheel(alle, KABEL(legwijze))
      .geheel(alle, KABEL(configuratie))
      .weg(alle, OudSoort::geheel)
      .geheel(alle, KABEL(nul))
      .geheel(alle, KABEL(aarde))
      .geheel(alle, KABEL(afgeschermd))
      .boolean(alle, KABEL(MS_afgeschermd_nietcrossbonding))
      .reeel(vanaf_610, KABEL(kontaktweerstand))
      .reeel(vanaf_610, KABEL(extraAardedraadweerstand_R))
      .boolean(alle, KABEL(een_aderig))
      .geheel(alle, KABEL(is_awg))
      .geheel(alle, KABEL(harmonischen))
      // Circuit integrity in a fire: TRUE meant 60 minutes, FALSE none, else the minutes.
      .weg(alle, OudSoort::tekst)
      .schrijf_als(OudSoort::geheel)
      .haak([](VastLezing& x, void* p, int) { x.kabel->is_fb = vlag_of_getal(waarde_van<QString>(p), 60); })
      .boolean(alle, KABEL(fb_spanningsverlieshandhaventijdensbrand))
      .weg(alle, OudSoort::tekst)
      .geheel(alle, KABEL(fb_deel))
      .geheel(vanaf_610, KABEL(overdimensionering));
  return t;
}

#undef KABEL
#undef CIRCUIT

}  // namespace

const OudTabel<VastLezing>& vast_kabelblok() {
  return eenmalig<maak_kabelblok>();
}
