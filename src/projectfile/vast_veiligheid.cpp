// The device block of the fixed-layout formats: 17 lines up to 566, 18 from 567, 19 in 581 to 591, 20
// in 592 to 632, 21 in 633 and 640, 22 in 641 and 26 in 642.
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(564, 642);
constexpr Formaten tot_581 = formaten(564, 580);
constexpr Formaten vanaf_581 = formaten(581, 642);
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

// 566: a device whose cable block held 2 on its first line carries a static load entered as a current.
void circuit_566(VastLezing& x, void*, int) {
  if (x.formaat == 566 && x.positie && x.positie->koppeling && x.kabelregel1.at(x.positie->koppeling) == 2)
    x.apparaat->circuit = 50;
}

OudTabel<VastLezing> maak_veiligheidblok() {
  OudTabel<VastLezing> t;
  t.geheel(alle, APPARAAT(circuit))
      .haak(circuit_566)
      .reeel(alle, APPARAAT(zekering))
      // A position in the device catalogue of its day; the steps after loading give the default type.
      .geheel(alle, APPARAAT(veiligheidtype_volgnr))
      .bereik(0, 2000)
      .geheel(alle, APPARAAT(fuse_plus))
      .reeel(alle, APPARAAT(magnetische_instelling))
      .geheel(alle, APPARAAT(th_bev))
      .boolean(tot_581, APPARAAT(electrip))
      .reeel(tot_581, APPARAAT(electrip_t1))
      .reeel(tot_581, APPARAAT(electrip_I1))
      .reeel(tot_581, APPARAAT(electrip_t12))
      .reeel(tot_581, APPARAAT(electrip_t2))
      .reeel(tot_581, APPARAAT(electrip_I2))
      .reeel(vanaf_581, APPARAAT(dt_t4))
      .reeel(vanaf_581, APPARAAT(dt_t3))
      .reeel(vanaf_581, APPARAAT(dt_t2))
      .reeel(vanaf_581, APPARAAT(dt_t1))
      .reeel(vanaf_581, APPARAAT(dt_i4))
      .reeel(vanaf_581, APPARAAT(dt_i2))
      .reeel(vanaf_581, APPARAAT(dt_i1))
      .tekst(f642, APPARAAT(note1))
      .tekst(f642, APPARAAT(note2))
      .reeel(alle, APPARAAT(inverse_k_waarde))
      .boolean(alle, APPARAAT(aardlek))
      .vlag_geheel(formaten(564, 575), APPARAAT(selektiviteit), 3, 1)
      .geheel(formaten(576, 642), APPARAAT(selektiviteit))
      .boolean(f642, APPARAAT(parallel_gezamenlijk_beveiligd))
      .vlag_geheel(formaten(564, 641), APPARAAT(limiterend))
      .weg(f642, OudSoort::tekst)
      .schrijf_als(OudSoort::geheel)
      .haak(limiterend_642)
      .benoem("limiterend")
      .reeel(formaten(567, 642), APPARAAT(tijd_magn_vanaf))
      .reeel(formaten(592, 642), APPARAAT(tijd_thermisch_vanaf))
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
