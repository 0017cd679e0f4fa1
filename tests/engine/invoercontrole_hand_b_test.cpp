// Input check and checks after sizing, by hand: the low-voltage tip kept per module, the help of the DC
// and limiting-breaker notices, and the case boundaries, kinds and focus of the plainer notices.
#include "help/helpinfo.h"
#include "invoercontrole_test_opbouw.h"
#include "model/registerdefaults.h"

using InvoerHandB = ControleOpbouw;

namespace {
const QString laagspanningstip = QStringLiteral("relative low voltage");
}

// 230 V over 300 m (230 / 300 below 1.05) at 20 A: each module has its own "niet meer tonen".
TEST_F(InvoerHandB, LowVoltageTipIsSwitchedOffPerModule) {
  circuit.fasen_is_3 = false;
  circuit.Unet = 230;
  kabel.stroomvoerendeaders = 2;
  kabel.lengte = 300;
  kabel.dumax = 5;
  circuit.nom_stroom = 20;
  antwoord(melding_knop2);
  invoer(1, 0);
  ASSERT_EQ(aantal(laagspanningstip), 1) << alle_regels().toStdString();
  EXPECT_EQ(melding(laagspanningstip)->antwoord, melding_knop2);
  invoer(1, 0);
  EXPECT_EQ(aantal(laagspanningstip), 1) << "switched off in module 1";
  invoer(3, 32);
  invoer(4, 41);
  EXPECT_EQ(aantal(laagspanningstip), 3) << "modules 3 and 4 keep their own tip";

  zet_tips_uit(false);
  invoer(3, 32);
  EXPECT_EQ(aantal(laagspanningstip), 3) << "tips off: in every module";
  zet_tips_uit(true);
  invoer(1, 0);
  EXPECT_EQ(aantal(laagspanningstip), 4) << "tips on again: in module 1 too";
}
