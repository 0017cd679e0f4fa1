#include "report/aarding_bescherming.h"

#include "common/instellingen.h"
#include "model/modules.h"
#include "rapport_omgeving.h"

namespace {

class AardingBescherming : public RapportTest {
 protected:
  QStringList print() {
    print_aarding_bescherming(1, 0, QString(), true, {}, enkel_circuit, enkel_kabel, enkel_kabel_route2,
                              enkel_veiligheid);
    return neem_regels();
  }
  // The labels of the printed rows, without the heading.
  QStringList labels() {
    QStringList uit;
    for (const QString& r : print().mid(2)) uit << r.section(QLatin1Char(':'), 0, 0).trimmed();
    return uit;
  }
};

}  // namespace

TEST_F(AardingBescherming, RowsFollowTheEarthingSystem) {
  zet_motor_met_zekering();
  struct Geval {
    int stelsel;
    QStringList labels;
  };
  const QStringList basis = {"Earthing system", "Touch safe (NEN 1010-411.3.2)", "Cable concerns a final circuit"};
  const Geval gevallen[] = {
      {1, basis + QStringList{"Humidity", "Medical room"}},
      {2, basis + QStringList{"Extraneous-conductive-parts equalized", "Earth electrode-resistance", "Humidity",
                              "Medical room"}},
      {3, basis + QStringList{"Extraneous-conductive-parts equalized", "Humidity", "Medical room"}},
      {7, basis + QStringList{"Humidity", "Medical room"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.stelsel);
    enkel_circuit.stelsel = g.stelsel;
    EXPECT_EQ(labels(), g.labels);
  }
  enkel_circuit.stelsel = 7;
  EXPECT_TRUE(print()[2].endsWith(QStringLiteral("IT")));
}

TEST_F(AardingBescherming, TouchRowsNeedAShortCircuitCalculationAndTouchSafety) {
  zet_motor_met_zekering();
  enkel_circuit.kortsluitingmaglangerduren = true;
  EXPECT_EQ(labels().size(), 6);
  enkel_circuit.aanraak_veilig = 0;
  EXPECT_FALSE(labels().contains(QStringLiteral("Cable concerns a final circuit")));
  enkel_circuit.doeGeenKortsluitberekening = true;
  EXPECT_EQ(labels(), (QStringList{"Earthing system", "Humidity", "Medical room"}));
}

TEST_F(AardingBescherming, FinalCircuitValueEndsInTheValueColumn) {
  zet_motor_met_zekering();
  enkel_veiligheid.is_eindgroep = 1;
  const QString r = print()[4];
  EXPECT_EQ(r, QStringLiteral("Cable concerns a final circuit           :   yes, fixed mounted"));
  EXPECT_EQ(r.size(), 41 + 3 + 19);
}

TEST_F(AardingBescherming, AdditionalResistanceFromAboveOneMicroOhm) {
  zet_motor_met_zekering();
  enkel_kabel.extraAardedraadweerstand_R = 1e-6;
  EXPECT_FALSE(labels().contains(QStringLiteral("Additional earth resistance")));
  enkel_kabel.extraAardedraadweerstand_R = 0.05;
  EXPECT_TRUE(labels().contains(QStringLiteral("Additional earth resistance")));
}

TEST_F(AardingBescherming, CableInTheGroundOnEitherRouteLeavesOutHumidityAndMedicalRoom) {
  zet_motor_met_zekering();
  enkel_kabel.legwijze = 6;
  EXPECT_FALSE(labels().contains(QStringLiteral("Humidity")));
  enkel_kabel.legwijze = 5;
  enkel_kabel.dubbele_legwijze = true;
  enkel_kabel_route2.legwijze = 6;
  EXPECT_FALSE(labels().contains(QStringLiteral("Medical room")));
}

TEST_F(AardingBescherming, TouchSafeLabelNamesTheCountrysStandard) {
  zet_motor_met_zekering();
  struct Geval {
    int land, taal;
    const char* label;
  };
  const Geval gevallen[] = {
      {2, 0, "Aanraakveilig (VDE 0100-410: 411.3.2)"},
      {1, 2, "Berührungssicher (IEC 60364 411.3.2)"},
      {11, 1, "Touch safe (Arei ART 2.4/4.2.3.4)"},
      {22, 2, "Berührungssicher(OVE E 8101 4-41 411.3.2)"},
      {99, 0, "Aanraakveilig (IEC 60364 411.3.2)"},
      {0, 3, "Toucher en sûreté"},
  };
  for (const Geval& g : gevallen) {
    land_index = g.land;
    taal_index = g.taal;
    EXPECT_TRUE(print()[3].startsWith(QString::fromUtf8(g.label))) << g.label;
  }
}

TEST_F(AardingBescherming, SixthLanguagePrintsOnlyTouchSafetyAndElectrode) {
  zet_tt();
  taal_index = 5;
  const QStringList r = print();
  ASSERT_EQ(r.size(), 4);
  EXPECT_EQ(r[1], QStringLiteral("СИСТЕМА ЗАЗЕМЛЕНИЯ"));
  EXPECT_TRUE(r[2].startsWith(QStringLiteral("Сейф прикоснуться")));
  EXPECT_TRUE(r[3].endsWith(QStringLiteral("30   [Ω]")));
}
