// The fault level of a sub-distribution board at the end of its feeder (an upstream supply cable) belongs to
// the board: every circuit calculated from it sees the same. The feeder's laying is not entered; for the
// largest current it is a multicore, the least reactance of its size, whatever the circuit below is laid
// in. Worked by hand (IEC 60909-0): supply 20 kA at R/X 0.5, Zq = 1.1 U0 / I"k = 5.68 + j11.36 mOhm; the
// feeder 180 m of 95 mm² Cu at 20 °C (IEC 60228 0.193 ohm/km), X of round conductors with the IEC 60502-1
// XLPE wall (1.1 mm) 0.0707 ohm/km: 34.74 + j12.73 mOhm; the largest current at the board
// 1.1 x 230.9 / |40.42 + j24.09| mOhm = 5.40 kA (the fuse and terminals add about a milliohm). Taking the
// feeder as single cores spaced flat because the circuit below was gave X 36.8 mOhm and 4.6 kA, 14 % low.
#include <cmath>
#include <complex>

#include "engine/kortsluitstromen.h"
#include "handberekening.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "testcircuit.h"
#include "volledige_run.h"

namespace {

constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double pi = 3.14159265358979;

using NetwerkGeheelBord = VolledigeRun;

TEST_F(NetwerkGeheelBord, TheBoardsLargestCurrentDoesNotHangOnTheCircuitsLaying) {
  const double d = std::sqrt(4 * 95 / pi), X95 = 2 * pi * 50 * 2e-7 * (0.25 + std::log(2 * (d + 2.2) / d));
  const double Ik =
      1.1 * U0 / std::abs(hand::bron(1.1, U0, 20, 0.5) + std::complex(180 * 0.193e-3, 180 * X95));
  struct Legging {
    const char* naam;
    bool een_aderig, plat_op_afstand;
  };
  for (const Legging& l :
       {Legging{"multicore", false, false}, Legging{"single cores in trefoil", true, false},
        Legging{"single cores flat, spaced", true, true}}) {
    SCOPED_TRACE(l.naam);
    enkel_circuit = beginstand_circuit;
    enkel_kabel = beginstand_kabel;
    enkel_veiligheid = beginstand_veiligheid;
    zet_driefase(30, 0.9, 80);
    lijst1& c = enkel_circuit;
    lijst2& k = enkel_kabel;
    lijst5& v = enkel_veiligheid;
    c.keuze_kortsluitvermogen_voeding = 1;
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 20;
    c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 10;
    c.RX_is_standaard = false;
    c.RX = 0.5;
    c.incl_terugwerking_en_nauwkeurigheidspanning = false;
    zet_kabeltype(k, 100);  // XLPE copper
    k.een_aderig = l.een_aderig;
    k.legwijze = l.een_aderig ? legwijze_EF : 5;
    k.platvlakgelegd = l.plat_op_afstand;
    k.onderlinge_afstand = l.plat_op_afstand ? 1 : 0;
    v.veiligheidtype_volgnr = gG_NH;
    v.zekering = 50;
    zet_voedingskabel_koper(v.extrakabel[1], 180, nr_van(95), 70);
    double R = 0, X = 0;
    const double Ik_bord =
        bereken_kortsluitstroom_automaat(1, 0, 0.0, 0.0, R, X, 48.11, c, k, v, true, true, 33311);
    EXPECT_NEAR(Ik_bord, Ik, 0.015 * Ik);
  }
}

}  // namespace
