// The calculation run on a supply coupled to the transformer module that no transformer calculation
// fills, as a project file brings it in: the file keeps the link, the choice and the supply's stated
// short-circuit currents, and of the transformer's impedances only the first resistance. The run takes
// the stated currents, as for a supply given by them, and leaves what the project holds as it was.
#include <QFile>
#include <QTemporaryDir>

#include "app/berekening.h"
#include "app/rekenweergave.h"
#include "kabelu1_testomgeving.h"
#include "model/gedeelde_waarden.h"
#include "model/setters.h"
#include "projectfile/projectbestand.h"

namespace {

QByteArray lees(const QString& pad) {
  QFile f(pad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class GekoppeldeVoedingRun : public BerekeningTest {
 protected:
  void SetUp() override {
    BerekeningTest::SetUp();
    voeding_R = voeding_X = voeding_R_b = voeding_X_b = 0;
    // No motors' contribution on top of the supply's current at the device.
    bewaarde_terugwerking_ = terugwerking_factor;
    terugwerking_factor = 0;
    lijst1& c = enkel_circuit;
    c.keuze_kortsluitvermogen_voeding = 1;
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 10;
    c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 5;
  }
  void TearDown() override {
    trafo_gekoppeld_enkel = false;
    voeding_R = voeding_X = voeding_R_b = voeding_X_b = 0;
    terugwerking_factor = bewaarde_terugwerking_;
    BerekeningTest::TearDown();
  }

 private:
  double bewaarde_terugwerking_ = 0;
};

// 30 kW at cos 0.9 on 80 m from a supply stated at 10 / 5 kA. Saved coupled with a transformer's
// impedances (0.002 + j0.008 ohm) and read back: the link and the choice return, the impedances do not
// all. The run then gives the cable and the fault currents of the supply given by its currents, and the
// device sees the stated 10 kA (1.1 U0 / |Zq| with Zq = 1.1 U0 / 10 kA), not a current of a source
// without impedance.
TEST_F(GekoppeldeVoedingRun, ALinkReadFromAFileRunsOnTheStatedCurrents) {
  ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
  const lijst1 gegeven_c = enkel_circuit;
  const lijst2 gegeven_k = enkel_kabel;
  EXPECT_EQ(enkel_veiligheid.kortsluitvastheid_automaat, 0);

  zet_testcircuit();
  koppel_trafo(module_enkele_kabel, 0);
  voeding_R = voeding_R_b = 0.002;
  voeding_X = voeding_X_b = 0.008;
  QTemporaryDir map;
  const QString pad = map.filePath(QStringLiteral("gekoppeld"));
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), true));
  const QByteArray bewaard = lees(pad + QStringLiteral(".amx"));

  zet_kabelu1_beginstand();
  voeding_R = voeding_X = voeding_R_b = voeding_X_b = 0;
  test_presenter().wis();
  ASSERT_TRUE(do_laad_berekeningsbestand(map.path(), QStringLiteral("gekoppeld"), -1));
  EXPECT_TRUE(trafo_gekoppeld_enkel);
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, 2);
  EXPECT_EQ(voeding_R, 0.002);
  EXPECT_EQ(voeding_X + voeding_R_b + voeding_X_b, 0);
  // Read and saved again, the file is the same.
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), true));
  EXPECT_EQ(lees(pad + QStringLiteral(".amx")), bewaard);

  test_presenter().wis();
  ASSERT_TRUE(do_berekening(false, QString(), false, false, false));
  EXPECT_EQ(berekeningsfout, 0);
  EXPECT_EQ(enkel_kabel.doorsnedenr, gegeven_k.doorsnedenr);
  EXPECT_EQ(enkel_kabel.parallel, gegeven_k.parallel);
  EXPECT_DOUBLE_EQ(enkel_circuit.kortsluitstroom_min, gegeven_c.kortsluitstroom_min);
  EXPECT_DOUBLE_EQ(enkel_circuit.kortsluitstroom_max, gegeven_c.kortsluitstroom_max);
  EXPECT_NEAR(enkel_veiligheid.kortsluitvastheid_automaat, 10000, 0.5);
  EXPECT_TRUE(trafo_gekoppeld_enkel);
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, 2);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

// A coupled supply without a transformer and with stated currents of zero: the run says the supply has
// no strength and stops, rather than calculating on a source without impedance.
TEST_F(GekoppeldeVoedingRun, ZeroStatedCurrentsStopTheRun) {
  koppel_trafo(module_enkele_kabel, 0);
  lijst1& c = enkel_circuit;
  c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 0;
  c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 0;
  EXPECT_FALSE(do_berekening(false, QString(), false, false, false));
  EXPECT_EQ(berekeningsfout, 1);
  ASSERT_FALSE(test_presenter().meldingen.empty());
  for (const auto& m : test_presenter().meldingen)
    EXPECT_TRUE(m.regel(0).startsWith(QStringLiteral("The short circuit strength is zero: (max/min = ")))
        << m.regel(0).toStdString();
  EXPECT_EQ(c.keuze_kortsluitvermogen_voeding, 2);
}

// A 110 kW motor started direct on line from a supply stated at 1.2 kA: the dip at the supply point
// comes from the stated supply when coupled without a transformer too, with its warning; with no source
// impedance there would be no dip.
TEST_F(GekoppeldeVoedingRun, TheMotorStartDipTakesTheStatedSupply) {
  const auto motor = [](bool koppel) {
    zet_testcircuit();
    lijst1& c = enkel_circuit;
    c.kW = 110;
    enkel_veiligheid.circuit = circuit_motor_direct;
    c.keuze_kortsluitvermogen_voeding = 1;
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 1.2;
    c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 1.2;
    c.doeGeenKortsluitberekening = true;
    if (koppel) koppel_trafo(module_enkele_kabel, 0);
    getoond_melding_019 = 0;
    test_presenter().wis();
    do_berekening(false, QString(), false, false, false);
    bool gewaarschuwd = false;
    for (const auto& m : test_presenter().meldingen)
      gewaarschuwd |= m.regel(1).startsWith(QStringLiteral("The mains voltage decreases "));
    return std::pair(enkel_circuit.aanloop_sp_daling_in_MCC, gewaarschuwd);
  };
  const auto [dip_gegeven, waarschuwing_gegeven] = motor(false);
  EXPECT_GT(dip_gegeven, 0.1);
  EXPECT_TRUE(waarschuwing_gegeven);
  const auto [dip, waarschuwing] = motor(true);
  EXPECT_DOUBLE_EQ(dip, dip_gegeven);
  EXPECT_TRUE(waarschuwing);
}

}  // namespace
