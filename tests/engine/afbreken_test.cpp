// Whole circuits through the calculation run whose data cannot give a result: the run stops with the
// one message that says why, instead of going on with a stand-in value; and a normal run shows no
// program error.
#include "common/taakbalk.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int i2t_release = 56;  // electronic long-time release I²t = k (inverse-time curve 22)

using Afbreken = VolledigeRun;

// I²t = k: M = (k Tr / t)^(1/2). With k = 36 the circuit is sized; k = 0 or below has no trip current
// (a root of 0 or of a negative number): refused, whatever gave the value.
TEST_F(Afbreken, InverseCurveWithoutAPositiveK) {
  auto mit_k = [](double k) {
    return [k](lijst1&, lijst2&, lijst5& v) {
      v.inversetimetype = 22;
      v.inverse_k_waarde = k;
      v.Tr_timeshift = 10;
      v.th_bev = 1;
    };
  };
  const Runuitkomst goed = bereken_volledig({i2t_release, 30, 0.85, 50, 0, 0, 0, mit_k(36)});
  EXPECT_FALSE(goed.afbreken);
  // The fault heats the conductors adiabatically on the way to the slow trip: 16 mm².
  EXPECT_EQ(goed.mm2, 16);
  for (const double k : {0.0, -1.0}) {
    SCOPED_TRACE(k);
    const Runuitkomst u = bereken_volledig({i2t_release, 30, 0.85, 50, 0, 0, 0, mit_k(k)});
    EXPECT_TRUE(u.afbreken);
    EXPECT_TRUE(enige_melding().startsWith(QStringLiteral("The k value of the inverse characteristic")));
  }
}

// More devices in parallel than the program's maximum: the run stops at the device.
TEST_F(Afbreken, TooManyParallelDevices) {
  const Runuitkomst u = bereken_volledig({gG_NH, 30, 0.85, 50, 0, 0, 0, [](lijst1&, lijst2&, lijst5& v) {
                                            v.fuse_parallel_ingesteld_door_gebruiker =
                                                veiligheid_parallel_max + 1;
                                          }});
  EXPECT_TRUE(u.afbreken);
  EXPECT_TRUE(enige_melding().startsWith(QStringLiteral("The maximum number of safety devices in parallel")));
}

// The sizing refuses the same on its own (the input check), for callers that come straight to it.
TEST_F(Afbreken, TooManyParallelDevicesRefusedByTheSizing) {
  zet_driefase(30, 0.85, 50);
  enkel_circuit.doeGeenKortsluitberekening = true;
  zet_beveiliging(63, 100.8);
  enkel_veiligheid.veiligheidtype_volgnr = gG_NH;
  enkel_veiligheid.fuse_parallel_ingesteld_door_gebruiker = veiligheid_parallel_max + 1;
  bereken();
  EXPECT_TRUE(afbreken);
  EXPECT_TRUE(enige_melding().startsWith(QStringLiteral("The number of protection devices in parallel")));
}

// A size system the program does not know: no calculation on the size tables of an earlier run.
TEST_F(Afbreken, UnknownSizeSystem) {
  const Runuitkomst u =
      bereken_volledig({gG_NH, 30, 0.85, 50, 0, 0, 0, [](lijst1&, lijst2& k, lijst5&) { k.is_awg = 7; }});
  EXPECT_TRUE(u.afbreken);
  EXPECT_EQ(enige_melding(),
            QStringLiteral("The cable type (nr 10) or the size system of the cross sections (nr 7) "
                           "is unknown; the cable cannot be calculated."));
}

// 200 kW, gG 355 A on a supply of 0.5 kA minimum: no cable lets the fuse-link clear within 5 s (it
// needs 2.5 kA). With the maximum length asked for, the first selection of the search meets that: the
// run stops there, with that one notice; before, the search reported "too many steps", cleared the
// stop and the sizing met the same failure once more.
TEST_F(Afbreken, StopInTheMaximumLengthSearchStopsTheRun) {
  const Runuitkomst u = bereken_volledig(
      {gG_NH, 200, 0.9, 50, 0, 1, 0.5, [](lijst1&, lijst2& k, lijst5&) { k.max_afstand = 1; }});
  EXPECT_TRUE(u.afbreken);
  EXPECT_TRUE(enige_melding().startsWith(QStringLiteral("The supply is too weak for this device")));
  EXPECT_EQ(enkel_kabel.max_afstand, 0);
  EXPECT_EQ(enkel_kabel.lengte, 50);

  // A search that finds its length leaves the run going: 10 mm² holds up to 122 m (5 % at 122.6 m).
  const Runuitkomst goed = bereken_volledig(
      {gG_NH, 30, 0.85, 50, 0, 0, 0, [](lijst1&, lijst2& k, lijst5&) { k.max_afstand = 1; }});
  EXPECT_FALSE(goed.afbreken);
  EXPECT_EQ(goed.mm2, 10);
  EXPECT_EQ(enkel_kabel.max_afstand, 122);
}

// An extra parallel cable asked for, with the taskbar's progress factor not set: no program error.
TEST_F(Afbreken, ExtraParallelCableWithoutAProgramError) {
  taakbalk_voortgang_factor = 0;
  const Runuitkomst u = bereken_volledig(
      {gG_NH, 30, 0.85, 50, 0, 0, 0, [](lijst1&, lijst2& k, lijst5&) { k.parallel_plus = 1; }});
  EXPECT_FALSE(u.afbreken);
  EXPECT_EQ(u.parallel, 2);
  EXPECT_EQ(u.mm2, 6);
}

}  // namespace
