// A generator feeding the single cable while the module's link to the transformer module is left on. The
// generator is the source of every fault on its own cable (IEC 60909-0, 6.6.1); the transformer on the
// other side of the board does not drive current through the generator's device.
// 100 kVA (80 kW at cos 0.8) at 400 V, x"d 14 %: X"d = 0.14 x 400² / 100 kVA = 0.224 ohm, R/X 0.11967 by
// the program's rule for its size (94.1 kVA of kW / 0.85), |ZG| = 0.225598 ohm, U0 / |ZG| = 1023.68 A.
//   Largest at its terminals: three-phase U0 (1 + 0.14 x 0.6) / |ZG| = 1109.7 A (KG, c max cancels),
//   phase to earth with Z(0)G = 0 3/2 of it, 1664.5 A.
//   Smallest: the sustained 3 IrG = 3 x 144.34 = 433.0 A, two-phase √3/2 of it, 375.0 A; a gG 160
//   needs 950 A within 5 s (IEC 60269-2 gate), so no cable can make it disconnect.
#include <cmath>

#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

class GeneratorTrafokoppeling : public VolledigeRun {
 protected:
  void TearDown() override {
    trafo_gekoppeld_enkel = false;
    voeding_R = voeding_X = voeding_R_b = voeding_X_b = 0;
    VolledigeRun::TearDown();
  }
  // A 400 V generator of `kW` at cos 0.8 with its X"d typed as the supply of a gG NH on 50 m, the supply
  // level its own U0 / |ZG| (R/X by the program's rule for its size), the link to the transformer as given.
  static Runinvoer generator(double kW, double Xd, double R_per_X, bool gekoppeld) {
    const double niveau_kA = 400 / std::sqrt(3.0) / (Xd * std::hypot(1, R_per_X)) / 1000;
    Runinvoer in(gG_NH, kW, 0.8, 50, 0, niveau_kA, niveau_kA, [Xd](lijst1& c, lijst2&, lijst5& v) {
      v.circuit = circuit_generator;
      c.keuze_kortsluitvermogen_voeding = 1;
      c.generatorXd_door_programma_berekend = false;
      c.generatorXd = Xd;
    });
    in.trafo_gekoppeld = gekoppeld;
    return in;
  }
};

TEST_F(GeneratorTrafokoppeling, TheGeneratorStaysTheSourceOfItsOwnCable) {
  // A 630 kVA transformer's source impedances (about 15.8 kA at its terminals).
  voeding_R_b = 0.0027145;
  voeding_X_b = 0.0158498;
  voeding_R = 0.0026840;
  voeding_X = 0.0156479;
  for (const bool gekoppeld : {false, true}) {
    SCOPED_TRACE(gekoppeld);
    trafo_gekoppeld_enkel = gekoppeld;
    const Runuitkomst u = bereken_volledig(generator(80, 0.224, 0.1196725, gekoppeld));
    EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, 1);
    EXPECT_EQ(u.In, 160);
    EXPECT_NEAR(u.Ik_automaat, 1664.5, 0.005 * 1664.5);
    EXPECT_TRUE(u.afbreken);
    const auto& m = test_presenter().meldingen;
    ASSERT_EQ(m.size(), 1u);
    const QString tekst = m[0].args.tekst[1][0];
    EXPECT_TRUE(tekst.contains(QStringLiteral("smallest short-circuit current is 375 A")))
        << tekst.toStdString();
    test_presenter().meldingen.clear();
  }
}

// 800 kVA (640 kW at cos 0.8) at 400 V behind a link to a 630 kW transformer: the generator is no load on
// the transformer, so no "transformer too small" notice (whose Stop breaks the link). IrG = 1154.7 A, its
// sustained 3 IrG two-phase √3/2 x 3464.1 = 3000 A, which no gG 1250 clears within 5 s.
TEST_F(GeneratorTrafokoppeling, ALargerGeneratorIsNoLoadTheTransformerIsTooSmallFor) {
  ASSERT_LT(trafo_circuit.kW, 640);
  const int bewaard = getoond_melding_170;
  getoond_melding_170 = 0;
  voeding_R_b = voeding_R = 0.0027;
  voeding_X_b = voeding_X = 0.0158;
  trafo_gekoppeld_enkel = true;
  const Runuitkomst u = bereken_volledig(generator(640, 0.024, 0.0832, true));
  getoond_melding_170 = bewaard;
  EXPECT_TRUE(trafo_gekoppeld_enkel);
  EXPECT_EQ(u.In, 1250);
  EXPECT_TRUE(u.afbreken);
  const auto& m = test_presenter().meldingen;
  ASSERT_EQ(m.size(), 1u);
  const QString tekst = m[0].args.tekst[1][0];
  EXPECT_TRUE(tekst.contains(QStringLiteral("smallest short-circuit current is 3000 A")))
      << tekst.toStdString();
  test_presenter().meldingen.clear();
}

}  // namespace
