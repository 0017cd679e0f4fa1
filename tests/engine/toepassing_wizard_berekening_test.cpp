// A circuit preset by the application wizard is sized by the calculation: the normal application puts a
// copper XLPE cable in conduit on a wall (method B1) bunched with two other circuits at 30 °C.
// IEC 60364-5-52 table B.52.5, method B1, three loaded conductors: 2.5 mm² 28 A, 4 mm² 37 A; table
// B.52.17 item 1, three circuits bunched: 0.70. For Ib = In = 25 A: 2.5 mm² gives 19.6 A, too little;
// 4 mm² gives 25.9 A (and I2 = 36.25 A <= 1.45 x 25.9 A).
#include <gtest/gtest.h>

#include "common/melding.h"
#include "dialogs/cable/wizard_toepassing.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "rekenomgeving.h"
#include "scripted_presenter.h"

namespace {

class Kiezer final : public ToepassingScherm {
 public:
  int toon(ToepassingVenster& v) override {
    v.RG_bedradingkeuze = 0;  // "Cable (normal)"
    return 1;
  }
};

class ToepassingWizardBerekening : public Rekenomgeving {
 protected:
  void SetUp() override {
    Rekenomgeving::SetUp();
    installeer_wizard_toepassing_scherm(&scherm);
  }
  void TearDown() override {
    installeer_wizard_toepassing_scherm(nullptr);
    gekozen_toepassing = 0;
  }
  Kiezer scherm;
};

TEST_F(ToepassingWizardBerekening, TheNormalApplicationIsSizedOnMethodB1Bunched) {
  // 14.7 kW at cos phi 0.85 on 400 V: Ib 25 A; a 25 A breaker (I2 = 1.45 In).
  zet_driefase(14.7, 0.85, 20);
  zet_beveiliging(25, 36.25);
  enkel_circuit.doeGeenKortsluitberekening = false;
  enkel_kabel.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[enkel_kabel.kabeltype_volgnr];
  gekozen_toepassing = 77;  // after the panel wiring
  test_presenter().antwoord(melding_knop1);  // set the usual values
  test_presenter().antwoord(melding_knop2);  // no cable-type wizard
  test_presenter().antwoord(melding_knop2);  // no device wizard
  toon_wizard_toepassing(1, enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid);
  ASSERT_EQ(gekozen_toepassing, 0);
  ASSERT_EQ(enkel_kabel.legwijze, legwijze_B1);
  ASSERT_EQ(enkel_kabel.naast_elkaar, 3);
  ASSERT_EQ(enkel_kabel.kabeltype_serienr, 100);
  EXPECT_EQ(enkel_kabel.temp_core_maxbedrijfstemp, 90);
  test_presenter().wis();

  bereken();
  ASSERT_FALSE(afbreken);
  EXPECT_NEAR(enkel_kabel.f_naastelkaar, 0.70, 1e-9);
  EXPECT_DOUBLE_EQ(doorsneden[enkel_kabel.doorsnedenr], 4.0);
  for (const auto& m : test_presenter().meldingen) ADD_FAILURE() << m.regel(0).toStdString();
}

}  // namespace
