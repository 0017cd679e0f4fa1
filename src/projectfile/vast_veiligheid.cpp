// The device block of the fixed-layout formats: 20 lines up to 632, 21 in 633 and 640, 22 in 641 and
// 26 in 642.
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(601, 642);
constexpr Formaten f642 = formaat(642);

#define APPARAAT(veld) [](VastLezing& x, int) { return &x.apparaat->veld; }

// 642 holds the current-limiting choice as a number (0 no, 1 by the calculation, 2 the user's own
// let-through). Its network rows may still hold the TRUE/FALSE of before; a number there is kept too,
// where the program of that time lost a 2.
void limiterend_642(VastLezing& x, void* p, int) {
  const QStringView regel = waarde_van<QString>(p);
  qint64 getal = 0;
  if (lees_geheel_getal_strikt(regel, getal) && getal >= INT_MIN && getal <= INT_MAX)
    x.apparaat->limiterend = static_cast<int>(getal);
  else if (is_limiterend_vlag(x) && regel.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
    x.apparaat->limiterend = 1;
  else if (is_limiterend_vlag(x) && regel.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
    x.apparaat->limiterend = 0;
  else
    x.lezer().weiger(LeesFoutSoort::geen_geheel_getal, regel);
}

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
      .tekst(f642, APPARAAT(note1))
      .tekst(f642, APPARAAT(note2))
      .reeel(alle, APPARAAT(inverse_k_waarde))
      .boolean(alle, APPARAAT(aardlek))
      .geheel(alle, APPARAAT(selektiviteit))
      .boolean(f642, APPARAAT(parallel_gezamenlijk_beveiligd))
      .vlag_geheel(formaten(601, 641), APPARAAT(limiterend))
      .weg(f642, OudSoort::tekst)
      .schrijf_als(OudSoort::geheel)
      .haak(limiterend_642)
      .benoem("limiterend")
      .reeel(alle, APPARAAT(tijd_magn_vanaf))
      .reeel(alle, APPARAAT(tijd_thermisch_vanaf))
      .weg(f642, OudSoort::reeel)
      .geheel(alle, APPARAAT(temp_panel))
      .boolean(formaten(633, 642), APPARAAT(automaten_tegen_elkaar))
      .vlag_geheel(formaten(641, 642), APPARAAT(is_eindgroep));
  return t;
}

#undef APPARAAT

}  // namespace

const OudTabel<VastLezing>& vast_veiligheidblok() {
  return eenmalig<maak_veiligheidblok>();
}
