// The reference method the laying wizard hands to the run, against IEC 60364-5-52 Table A.52.3.
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/laying/legwijzeconfiguratie.h"
#include "engine/grondwizards.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"

namespace {

constexpr int B1 = 3, B2 = 4;

class GescriptVenster final : public LegwijzeVensterScherm {
 public:
  std::function<void(LegwijzeVenster&)> actie;
  bool toon(LegwijzeVenster& v, int) override {
    actie(v);
    return true;
  }
};

class HandLegwijze : public ::testing::Test {
 protected:
  void SetUp() override {
    installeer_legwijzevenster(&scherm);
    getoond_tip_063 = getoond_tip_065 = 1;
    advancedmode = 1;
    legwijze_wizard_antwoorden = {};
    circuit.Unet = 400;
    kabel.legwijze = 5;
    kabel.configuratie = 2;
    kabel.temp_amb = 30;
  }
  void TearDown() override { installeer_legwijzevenster(nullptr); }

  // The wizard with carrier `drager` clicked, alone, touching, confirmed.
  void leg_op(int drager) {
    scherm.actie = [drager](LegwijzeVenster& v) {
      RG_dragerClick(v, drager);
      legwijze_RGClick(v, QStringLiteral("RG_gebundeld"), 0);
      legwijze_RGClick(v, QStringLiteral("RG_naastelkaar"), 0);
      legwijze_RGClick(v, QStringLiteral("RG_onderlingeafstand"), 0);
    };
    ASSERT_TRUE(toon_wizard_legwijzeconfiguratie(1, circuit, kabel, false, true, 100));
  }

  GescriptVenster scherm;
  lijst1 circuit;
  lijst2 kabel;
};

// A conduit fixed on a wall (Table A.52.3 items 4 and 5) is method B1 for single cores and B2 for a
// multi-core cable; cable trunking with a lid (items 31 and 32) likewise. The wizard gave C for the
// conduit and B1 for a multi-core cable in a perforated tray with a lid: XLPE copper three loaded,
// 16 mm², would carry 96 A (C, B.52.5) or 88 A (B1) where the standard's B2 gives 80 A.
TEST_F(HandLegwijze, ConduitAndTrunkingOnAWallAreMethodB) {
  struct Geval {
    int drager;
    bool een_aderig;
    int legwijze, configuratie;
  };
  const Geval gevallen[] = {{4, false, B2, 2}, {4, true, B1, 2}, {17, false, B2, 4}, {17, true, B1, 4}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "carrier " << g.drager << (g.een_aderig ? " single" : " multi"));
    legwijze_wizard_antwoorden = {};
    test_presenter().wis();
    kabel.een_aderig = g.een_aderig;
    leg_op(g.drager);
    EXPECT_EQ(kabel.een_aderig, g.een_aderig);
    EXPECT_EQ(kabel.legwijze, g.legwijze);
    EXPECT_EQ(kabel.configuratie, g.configuratie);
    EXPECT_TRUE(test_presenter().meldingen.empty());
  }
}

}  // namespace
