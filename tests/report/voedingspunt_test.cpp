#include "report/voedingspunt.h"

#include "common/instellingen.h"
#include "model/modules.h"
#include "rapport_omgeving.h"
#include "scripted_presenter.h"

namespace {

const std::array<QString, 6> kop = {"VOEDINGSPUNT", "FEEDING POINT", "EINSPEISUNG", "POINT", "FEEDING POINT", "6"};

class Voedingspunt : public RapportTest {
 protected:
  QStringList print(bool trafo = false) {
    print_voedingspunt(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, kop, trafo, true);
    return neem_regels();
  }
  static int telt(const QStringList& r, const QString& begin) {
    int n = 0;
    for (const QString& t : r) n += t.startsWith(begin) ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(Voedingspunt, SupplyChoiceThreePrintsNothing) {
  zet_motor_met_zekering();
  enkel_circuit.keuze_kortsluitvermogen_voeding = 3;
  EXPECT_TRUE(print().isEmpty());
}

TEST_F(Voedingspunt, WithoutShortCircuitCalculationTheNoteAndNotApplicableReplaceTheSupplyData) {
  zet_motor_met_zekering();
  enkel_circuit.doeGeenKortsluitberekening = true;
  taal_index = 0;
  const QStringList r = print();
  EXPECT_EQ(telt(r, "Kortsluitlenge berekend?                 :                  nee"), 1);
  EXPECT_EQ(telt(r, "Terugwerking"), 0);
  EXPECT_EQ(telt(r, "Kortsluitvermogen hoofdvoeding (max-min) :               n.v.t."), 1);
  EXPECT_EQ(telt(r, "R/X"), 0);
  EXPECT_EQ(r.last(), QStringLiteral("NB: kortsluitlengte is niet op basis kA van de voeding berekend!"));
}

TEST_F(Voedingspunt, PermittedDipPrintsTheNoteOnlyAbove16A) {
  zet_pv();
  enkel_veiligheid.circuit = 51;
  for (double Ib : {20.0, 16.0}) {
    enkel_circuit.nom_stroom = Ib;
    const QStringList r = print();
    EXPECT_EQ(telt(r, "Allowed voltagedrop when shortcut"), 1);
    EXPECT_EQ(telt(r, "Note: short circuit"), Ib > 16 ? 1 : 0);
  }
}

TEST_F(Voedingspunt, GeneratorPrintsItsDataAndNoSupplyStrength) {
  zet_tt();
  enkel_veiligheid.circuit = 62;
  enkel_circuit.kVA = 250;
  enkel_circuit.generatorXd = 0.1;
  const QStringList r = print(true);
  EXPECT_EQ(telt(r, "Generator power                          :                  250   [kVA]"), 1);
  EXPECT_EQ(telt(r, "Generator x'd"), 1);
  for (const char* weg : {"Short-circuit power", "Peak", "Transformer", "R/X", "Allowed"})
    EXPECT_EQ(telt(r, weg), 0) << weg;
}

TEST_F(Voedingspunt, PeakThatRoundsToZeroIsLeftOut) {
  zet_tt();
  enkel_veiligheid.kortsluitvastheid_automaat = 0;
  for (int taal : {0, 1}) {
    taal_index = taal;
    EXPECT_EQ(telt(print(true), taal == 0 ? "Piek" : "Peak"), 0);
  }
}

TEST_F(Voedingspunt, ConnectionPointCurrentFollowsExtraSupplyCables) {
  zet_motor_met_zekering();
  EXPECT_EQ(telt(print(), "Short circuit at cable connection point"), 0);
  enkel_veiligheid.extrakabel[1].lengte = 20;
  EXPECT_EQ(telt(print(), "Short circuit at cable connection point  :                   25   [kA]"), 1);
}

TEST_F(Voedingspunt, PVEfficiencyIsPrintedInPercent) {
  zet_pv();
  EXPECT_EQ(telt(print(), "Efficiency PV inverter                   :                   97   %"), 1);
}

TEST_F(Voedingspunt, SpanishPrintsTheEnglishVoltageLabelAndItsOwnYes) {
  zet_motor_met_zekering();
  taal_index = 4;
  const QStringList r = print();
  EXPECT_EQ(r[2], QStringLiteral("Voltage                                  :                3x400   [VAC]"));
  EXPECT_EQ(telt(r, "Retroalimentación motores y +/-10% U     :                   sí"), 1);
}
