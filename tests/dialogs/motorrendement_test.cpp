#include "dialogs/supply/motorrendement.h"

#include <cmath>
#include <deque>
#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "dialogs/beschikbaar.h"
#include "engine/ontwerpstroom.h"
#include "helpers/motoren.h"
#include "test_platform.h"

namespace {

// The user of the form: each opening runs the next action on the form's state and answers OK, unless the
// action returns false (Cancel). With no action left the form is cancelled.
class GescriptScherm final : public MotorrendementScherm {
 public:
  std::deque<std::function<bool(MotorrendementVenster&)>> acties;
  int toon(MotorrendementVenster& v) override {
    if (acties.empty()) return 2;
    auto actie = acties.front();
    acties.pop_front();
    return actie(v) ? 1 : 2;
  }
};

// A 7.5 kW, 4-pole, 50 Hz motor started direct on line at 400 V, power factor 0.85 typed, nameplate 15 A.
class Motorrendement : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_motorrendement_scherm(&scherm);
    zet_driefase_400V(7.5, 0.85);
    lijst1& c = enkel_circuit;
    c.freq = 50;
    c.IE = 2;
    c.rpm = 1500;
    c.nom_stroom = 15;
    c.motor_heeft_standaard_cos = false;
    c.motor_is_uit_standaard_reeks = false;
    c.motorrendement_plus = 7;
    enkel_veiligheid.circuit = circuit_motor_direct;
  }
  void TearDown() override {
    installeer_motorrendement_scherm(nullptr);
    dataalg_map.clear();
  }
  void open(std::function<bool(MotorrendementVenster&)> actie) {
    scherm.acties.push_back(std::move(actie));
    edit_motorrendement_plus(1, enkel_circuit, enkel_veiligheid);
  }
  GescriptScherm scherm;
};

// The nameplate implies 7500 / (400 x sqrt 3 x 15 x 0.85) = 0.849; the standard efficiencies of a
// 4-pole 7.5 kW motor at 50 Hz (IEC 60034-30-1) are 88.7 % (IE2) and 90.4 % (IE3), and motor50.dat's
// factor is 1: the corrections are round(84.9 - 88.7) = -4 and round(84.9 - 90.4) = -5.
TEST_F(Motorrendement, TheNameplateCurrentGivesTheCorrectionAgainstTheStandardMotor) {
  const struct {
    int IE;
    int correctie;
  } gevallen[] = {{2, -4}, {3, -5}};
  for (const auto& g : gevallen) {
    enkel_circuit.IE = g.IE;
    enkel_circuit.nom_stroom = 12;
    enkel_circuit.motorrendement_plus = 7;
    QString getoond;
    open([&](MotorrendementVenster& v) {
      EXPECT_TRUE(v.E_cosinus_enabled);
      EXPECT_EQ(v.actief, QLatin1String("E_stroom"));
      v.E_stroom = QStringLiteral(" 15");
      motorrendement_B_calculateClick();
      getoond = v.E_rendement_plus;
      motorrendement_B_closeClick();
      return true;
    });
    EXPECT_EQ(getoond, QStringLiteral(" %1").arg(g.correctie)) << g.IE;
    EXPECT_EQ(enkel_circuit.motorrendement_plus, g.correctie) << g.IE;
    EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 15);
    EXPECT_DOUBLE_EQ(enkel_circuit.kW, 7.5);
    EXPECT_EQ(aantal_meldingen(), 0);
  }
}

TEST_F(Motorrendement, AStandardMotorTakesTheNextStandardPowerAndItsOwnPowerFactor) {
  enkel_circuit.motor_heeft_standaard_cos = true;
  enkel_circuit.cosphi = 0.5;
  bool cos_bewerkbaar = true;
  QString kW_getoond;
  open([&](MotorrendementVenster& v) {
    cos_bewerkbaar = v.E_cosinus_enabled;
    v.E_kW = QStringLiteral("7,2");  // a comma is a decimal separator in every language
    v.CB_is_standaardmotor = true;
    motorrendement_CB_is_standaardmotorClick();
    motorrendement_B_calculateClick();
    kW_getoond = v.E_kW.trimmed();
    return true;
  });
  EXPECT_FALSE(cos_bewerkbaar);
  EXPECT_EQ(kW_getoond, QStringLiteral("7.50"));
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, 7.5);
  EXPECT_TRUE(enkel_circuit.motor_is_uit_standaard_reeks);
  EXPECT_DOUBLE_EQ(enkel_circuit.cosphi, bepaal_motor_cosinus(7.5, 2, 1500));
}

TEST_F(Motorrendement, CancelAndAMissingScreenLeaveTheCircuitAsItWas) {
  const lijst1 voor = enkel_circuit;
  open([](MotorrendementVenster& v) {
    v.E_stroom = QStringLiteral("15");
    v.E_kW = QStringLiteral("11");
    motorrendement_B_calculateClick();
    return false;
  });
  EXPECT_EQ(enkel_circuit.motorrendement_plus, 7);
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, voor.kW);
  installeer_motorrendement_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("edit_motorrendement_plus")));
  edit_motorrendement_plus(1, enkel_circuit, enkel_veiligheid);
  EXPECT_EQ(enkel_circuit.motorrendement_plus, 7);
}

// The standard motor's current brings the correction to 0 (motor50.dat's factor is 1), whatever was typed.
TEST_F(Motorrendement, DefaultPutsInTheStandardMotorsCurrent) {
  QString stroom;
  open([&](MotorrendementVenster& v) {
    v.E_stroom = QStringLiteral("25");
    motorrendement_B_defaultClick();
    stroom = v.E_stroom;
    motorrendement_B_closeClick();
    return true;
  });
  // 7.5 kW / 0.887 at 400 V three-phase and the standard power factor of the motor.
  const double cosphi = bepaal_motor_cosinus(7.5, 2, 1500);
  const double verwacht = 7500 / 0.887 / (400 * std::sqrt(3.0) * cosphi);
  EXPECT_NEAR(enkel_circuit.nom_stroom, verwacht, 1e-9);
  EXPECT_NEAR(stroom.toDouble(), verwacht, 0.05);
  EXPECT_EQ(enkel_circuit.motorrendement_plus, 0);
}

// A field that is no number shows "-" and stores nothing; OK keeps what an earlier computation stored.
TEST_F(Motorrendement, TextThatIsNoNumberStoresNothing) {
  QString getoond;
  open([&](MotorrendementVenster& v) {
    v.E_stroom = QStringLiteral("15");
    motorrendement_B_calculateClick();
    v.E_stroom = QStringLiteral("15 A");
    v.E_kW = QStringLiteral("11");
    motorrendement_B_closeClick();
    getoond = v.E_rendement_plus;
    return true;
  });
  EXPECT_EQ(getoond, QStringLiteral("-"));
  EXPECT_EQ(enkel_circuit.motorrendement_plus, -4);
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, 7.5);
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 15);
}

TEST_F(Motorrendement, ZeroCurrentIsRefusedWithItsReason) {
  open([](MotorrendementVenster& v) {
    v.E_stroom = QStringLiteral("0");
    motorrendement_B_closeClick();
    return true;
  });
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 0), QStringLiteral("Calculating of the correction of the motor efficiency is skipped because of "
                                        "devide by zero"));
  EXPECT_EQ(regel(0, 1), QStringLiteral("(The motor current is zero)."));
  EXPECT_EQ(enkel_circuit.motorrendement_plus, 0);
}

TEST_F(Motorrendement, APowerFactorOutOfRangeIsRepairedWithAMessage) {
  QString cos;
  open([&](MotorrendementVenster& v) {
    v.E_stroom = QStringLiteral("15");
    v.E_cosinus = QStringLiteral("1.2");
    motorrendement_B_calculateClick();
    cos = v.E_cosinus.trimmed();
    return true;
  });
  EXPECT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(cos, QStringLiteral("0.85"));
  EXPECT_DOUBLE_EQ(enkel_circuit.cosphi, 0.85);
  EXPECT_EQ(enkel_circuit.motorrendement_plus, -4);
}

// Without the motor data file the standard efficiency has no factor: the correction would come out
// as some +85 points. It is refused, the old correction stays and the program goes on.
TEST_F(Motorrendement, AnUnreadableMotorFileKeepsTheOldCorrection) {
  dataalg_map = QStringLiteral("/nonexistent/DataAlg");
  QString getoond;
  open([&](MotorrendementVenster& v) {
    v.E_stroom = QStringLiteral("15");
    v.CB_is_standaardmotor = true;
    motorrendement_CB_is_standaardmotorClick();
    motorrendement_B_closeClick();
    getoond = v.E_rendement_plus;
    return true;
  });
  EXPECT_EQ(getoond, QStringLiteral("-"));
  EXPECT_EQ(enkel_circuit.motorrendement_plus, 7);
  EXPECT_EQ(aantal_meldingen(), 1);
  EXPECT_TRUE(test_platform().stops.empty());
}

// Behind a drive the design current is no motor current: in the panel it holds the output harmonics, beside
// the motor the drive's input side (its harmonics, power factor 0.95 and efficiency 0.97). The tool shows the
// motor's current at the present correction, so that OK alone keeps it. IE2 4-pole 7.5 kW: 88.7 %, times
// 0.985 for a motor on a drive, plus the 7 points: 0.943695.
TEST_F(Motorrendement, BehindADriveTheToolShowsTheMotorCurrentAndOkKeepsTheCorrection) {
  const struct {
    int code;
    bool standaard_cos;
    double stroom;  // 7500 / (0.943695 x 400 sqrt 3 x cos phi of the motor)
  } gevallen[] = {
      {circuit_freqomv_in_verdeler, false, 13.49553},  // the typed 0.85
      {circuit_freqomv_naast_motor, true, 14.16198},   // the standard 0.81 of a 4-pole 7.5 kW motor
  };
  for (const auto& g : gevallen) {
    enkel_veiligheid.circuit = g.code;
    lijst516& f = enkel_veiligheid.freqomv;
    f.fo_ingangsharmonischen = 35;
    f.fo_uitgangsharmonischen = 30;
    f.fo_arbeidsfactor = 0.95;
    f.fo_rendement = 0.97;
    enkel_circuit.cosphi = 0.85;
    enkel_circuit.motor_heeft_standaard_cos = g.standaard_cos;
    enkel_circuit.motorrendement_plus = 7;
    double P_as = 0, P_in = 0;
    bool afbreken = false;
    bereken_ontwerpstroom(1, 0, QString(), P_as, P_in, enkel_circuit, enkel_kabel, enkel_veiligheid,
                          afbreken);
    ASSERT_FALSE(afbreken);
    const double ontwerpstroom = enkel_circuit.nom_stroom;
    EXPECT_GT(std::abs(ontwerpstroom - g.stroom), 0.5) << g.code;
    open([](MotorrendementVenster&) {
      motorrendement_B_closeClick();
      return true;
    });
    EXPECT_EQ(enkel_circuit.motorrendement_plus, 7) << g.code;
    EXPECT_NEAR(enkel_circuit.nom_stroom, g.stroom, 1e-4) << g.code;
    bereken_ontwerpstroom(1, 0, QString(), P_as, P_in, enkel_circuit, enkel_kabel, enkel_veiligheid,
                          afbreken);
    EXPECT_NEAR(enkel_circuit.nom_stroom, ontwerpstroom, 1e-9) << g.code;
  }
  EXPECT_EQ(aantal_meldingen(), 0);
}

// A DC motor draws P / (eta U): 11 kW at 220 V on a nameplate of 60 A is 83.3 % against the standard 87 %,
// -4 points, and the run then gives 11000 / (0.83 x 220) = 60.24 A. Reading a power factor into it (the
// standard 0.81 of the record) made it +16 and the current 50 A.
TEST_F(Motorrendement, ADcMotorsCorrectionHoldsNoPowerFactor) {
  lijst1& c = enkel_circuit;
  c.acdc_is_ac = false;
  c.fasen_is_3 = false;
  c.Unet = 220;
  c.kW = 11;
  c.motor_heeft_standaard_cos = true;
  c.motorrendement_plus = 0;
  open([](MotorrendementVenster& v) {
    v.E_stroom = QStringLiteral("60");
    motorrendement_B_closeClick();
    return true;
  });
  EXPECT_EQ(c.motorrendement_plus, -4);
  double P_as = 0, P_in = 0;
  bool afbreken = false;
  bereken_ontwerpstroom(1, 0, QString(), P_as, P_in, c, enkel_kabel, enkel_veiligheid, afbreken);
  EXPECT_NEAR(c.nom_stroom, 11000 / (0.83 * 220), 1e-9);
}

}  // namespace
