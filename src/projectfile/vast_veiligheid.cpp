// The device block of the fixed-layout formats: 20 lines in every format.
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(601, 630);

#define APPARAAT(veld) [](VastLezing& x, int) { return &x.apparaat->veld; }

OudTabel<VastLezing> maak_veiligheidblok() {
  OudTabel<VastLezing> t;
  t.geheel(alle, APPARAAT(circuit))
      .reeel(alle, APPARAAT(zekering))
      // A position in the device catalogue of its day; the steps after loading give the default type.
      .geheel(alle, APPARAAT(veiligheidtype_volgnr))
      .bereik(0, 2000)
      .geheel(alle, APPARAAT(fuse_plus))
      .reeel(alle, APPARAAT(magnetische_instelling))
      .geheel(alle, APPARAAT(th_bev))
      .reeel(alle, APPARAAT(dt_t4))
      .reeel(alle, APPARAAT(dt_t3))
      .reeel(alle, APPARAAT(dt_t2))
      .reeel(alle, APPARAAT(dt_t1))
      .reeel(alle, APPARAAT(dt_i4))
      .reeel(alle, APPARAAT(dt_i2))
      .reeel(alle, APPARAAT(dt_i1))
      .reeel(alle, APPARAAT(inverse_k_waarde))
      .boolean(alle, APPARAAT(aardlek))
      .geheel(alle, APPARAAT(selektiviteit))
      .vlag_geheel(alle, APPARAAT(limiterend))
      .reeel(alle, APPARAAT(tijd_magn_vanaf))
      .reeel(alle, APPARAAT(tijd_thermisch_vanaf))
      .geheel(alle, APPARAAT(temp_panel));
  return t;
}

#undef APPARAAT

}  // namespace

const OudTabel<VastLezing>& vast_veiligheidblok() {
  return eenmalig<maak_veiligheidblok>();
}
