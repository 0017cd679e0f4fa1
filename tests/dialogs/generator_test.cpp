#include "dialogs/supply/generator.h"

#include <cmath>
#include <deque>
#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "dialogs/beschikbaar.h"

namespace {

class GescriptScherm final : public GeneratorScherm {
 public:
  std::deque<std::function<bool(GeneratorVenster&)>> acties;
  int toon(GeneratorVenster& v) override {
    if (acties.empty()) return 2;
    auto actie = acties.front();
    acties.pop_front();
    return actie(v) ? 1 : 2;
  }
};

// A 500 kVA generator (400 kW, cos 0.8) at 400 V three-phase with a typed X"d of 0.05 ohm.
class Generator : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_generator_scherm(&scherm);
    zet_driefase_400V(400, 0.8);
    enkel_circuit.generatorXd = 0.05;
    enkel_circuit.generatorXd_door_programma_berekend = false;
    enkel_veiligheid.circuit = circuit_generator;
  }
  void TearDown() override { installeer_generator_scherm(nullptr); }
  void open(std::function<bool(GeneratorVenster&)> actie, int deel = 0) {
    scherm.acties.push_back(std::move(actie));
    edit_generator(deel, enkel_circuit, enkel_kabel, enkel_veiligheid, 10, 20);
  }
  GescriptScherm scherm;
};

// X"d = U^2 x xd / S: 400^2 x 10 % / 500 kVA = 0.032 ohm; the percentage field keeps what was typed.
TEST_F(Generator, APercentageGivesTheReactanceInOhms) {
  QString ohm, procent, kva;
  open([&](GeneratorVenster& v) {
    kva = v.E_kva.trimmed();
    v.E_xd_percentage = QStringLiteral("10");
    generator_E_xd_percentageChange();
    ohm = v.E_Xd_ohm.trimmed();
    procent = v.E_xd_percentage;
    return true;
  });
  EXPECT_EQ(kva, QStringLiteral("500"));
  EXPECT_EQ(ohm, QStringLiteral("0.032"));
  EXPECT_EQ(procent, QStringLiteral("10"));
  EXPECT_NEAR(enkel_circuit.generatorXd, 0.032, 1e-12);
}

// And back: 0.032 ohm on 500 kVA at 400 V is 0.032 / (400^2 / 500000) = 10 %.
TEST_F(Generator, OhmsGiveThePercentage) {
  double procent = 0;
  open([&](GeneratorVenster& v) {
    v.E_Xd_ohm = QStringLiteral("0,032");
    generator_E_Xd_ohmChange();
    procent = generatorform_xd_procent;
    return true;
  });
  EXPECT_NEAR(procent, 10, 1e-9);
  EXPECT_NEAR(enkel_circuit.generatorXd, 0.032, 1e-12);
}

TEST_F(Generator, PowerFieldsKeepTheApparentPowerAndRefuseAPoorPowerFactor) {
  double kW_na_cos = 0, cos_na_fout = 0;
  open([&](GeneratorVenster& v) {
    v.E_cosphi = QStringLiteral("0.9");
    generator_E_cosphiChange();
    kW_na_cos = generatorform_circuit.kW;
    v.E_cosphi = QStringLiteral("0.05");
    generator_E_cosphiChange();
    cos_na_fout = generatorform_circuit.cosphi;
    v.E_kva = QStringLiteral("250");
    generator_E_kvaChange();
    v.E_kva = QStringLiteral("2x0");  // not a number: nothing changes
    generator_E_kvaChange();
    return true;
  });
  EXPECT_NEAR(kW_na_cos, 450, 1e-9);  // 500 kVA x 0.9
  EXPECT_DOUBLE_EQ(cos_na_fout, 0.9);
  EXPECT_NEAR(enkel_circuit.kW, 225, 1e-9);  // 250 kVA x 0.9
}

// Estimated from the starting current, X"d needs the nominal current: 100 kW / (400 V x sqrt 3 x 0.8) =
// 180.4 A; the default starting factor is restored and the fields become results.
TEST_F(Generator, TheProgramsEstimateMakesTheFieldsResults) {
  zet_driefase_400V(100, 0.8);
  enkel_circuit.aanloopstroom = 5;
  bool resultaat = false;
  open([&](GeneratorVenster& v) {
    v.CB_generatorXd_door_programma_berekend = true;
    generator_CB_generatorXd_door_programma_berekendClick();
    resultaat = v.CB_generatorXd_door_programma_berekend;
    return true;
  });
  EXPECT_TRUE(resultaat);
  EXPECT_TRUE(enkel_circuit.generatorXd_door_programma_berekend);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 100000 / (400 * std::sqrt(3.0) * 0.8), 1e-9);
  EXPECT_DOUBLE_EQ(enkel_circuit.aanloopstroom, 0);
  EXPECT_GT(enkel_circuit.generatorXd, 0);
  EXPECT_NEAR(enkel_circuit.generator_X, enkel_circuit.generatorXd, 1e-12);
}

TEST_F(Generator, CancelKeepsTheRecordsButTheClosingNoticesStillCome) {
  getoond_melding_034 = 0;
  getoond_tip_074 = 0;
  p().antwoorden.push_back(melding_knop2);  // "niet meer tonen" on the first
  const lijst1 voor = enkel_circuit;
  open([](GeneratorVenster& v) {
    v.CB_generatorXd_door_programma_berekend = true;
    generator_CB_generatorXd_door_programma_berekendClick();
    v.E_kva = QStringLiteral("900");
    generator_E_kvaChange();
    return false;
  });
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, voor.kW);
  EXPECT_FALSE(enkel_circuit.generatorXd_door_programma_berekend);
  ASSERT_EQ(aantal_meldingen(), 2);
  EXPECT_TRUE(regel(0, 0).startsWith(QStringLiteral("You have set that the program estimates")));
  EXPECT_TRUE(regel(1, 0).startsWith(QStringLiteral("Also note that a generator")));
  EXPECT_EQ(getoond_melding_034, 1);
  EXPECT_EQ(getoond_tip_074, 0);
}

TEST_F(Generator, APartNumberNamesTheGeneratorAndNoScreenChangesNothing) {
  QString omschrijving;
  open([&](GeneratorVenster& v) {
    omschrijving = v.L_omschrijving;
    return true;
  }, 2);
  EXPECT_EQ(omschrijving, QStringLiteral("Generator 2 properties"));
  installeer_generator_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("edit_generator")));
  getoond_tip_074 = 0;
  edit_generator(0, enkel_circuit, enkel_kabel, enkel_veiligheid, 0, 0);
  EXPECT_EQ(aantal_meldingen(), 0);
}

}  // namespace
