#include "report/samenvatting.h"

#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "rapport_omgeving.h"

namespace {

class Samenvatting : public RapportTest {
 protected:
  QStringList print() {
    print_samenvatting(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid);
    return neem_regels();
  }
  QString rij(const QString& label) { return RapportTest::rij(print(), label); }
};

}  // namespace

TEST_F(Samenvatting, ShortTagAndSwitchboardNamesAreLeftOut) {
  zet_motor_met_zekering();
  enkel_circuit.tag_nr = QStringLiteral("P");
  enkel_circuit.kast_naam.clear();
  const QStringList r = print();
  EXPECT_TRUE(r[2].startsWith(QStringLiteral("Design current                 : 55 A"))) << r[2].toStdString();
}

TEST_F(Samenvatting, RouteLengthAddsTheSecondRouteAndFollowsTheLengthUnit) {
  zet_motor_met_zekering();
  enkel_kabel.dubbele_legwijze = true;
  enkel_kabel_route2.lengte = 40;
  EXPECT_EQ(rij("Length of route"), QStringLiteral("Length of route                : 125 m"));
  eenheden_metrisch = false;
  EXPECT_EQ(rij("Length of route"), QStringLiteral("Length of route                : 410 ft"));
}

TEST_F(Samenvatting, CrossSectionLabelNamesParallelCablesExceptForABusbar) {
  zet_dc();
  EXPECT_TRUE(rij("Cross Section").startsWith(QStringLiteral("Cross Section (incl. parallel) : 2x"))) << rij("Cross Section").toStdString();
  const int nr = enkel_kabel.kabeltype_volgnr;
  const int bewaard = kabeltypen.toepassing[nr];
  kabeltypen.toepassing[nr] = 78;
  const QStringList r = print();
  kabeltypen.toepassing[nr] = bewaard;
  EXPECT_TRUE(r.filter(QStringLiteral("Cross Section                  : ")).size() == 1);
  EXPECT_EQ(r.filter(QStringLiteral("Bus bar type")).size(), 1);
  EXPECT_TRUE(r.filter(QStringLiteral("Cabletype")).isEmpty());
}

TEST_F(Samenvatting, CableDescriptionIsTrimmedAndCutTo20) {
  zet_motor_met_zekering();
  enkel_kabel.kabelomschr = QStringLiteral("  Feeder to the pump house north ");
  EXPECT_EQ(rij("Cable description"), QStringLiteral("Cable description              : Feeder to the pump h"));
}

TEST_F(Samenvatting, FrenchDeviceRatingLabelCarriesItsOwnSeparator) {
  zet_motor_met_zekering();
  taal_index = 3;
  EXPECT_EQ(rij("Dispositif protection"), QStringLiteral("Dispositif protection valeur nom 63 A"));
}

TEST_F(Samenvatting, SixthLanguagePrintsOnlyTheFrame) {
  zet_motor_met_zekering();
  taal_index = 5;
  EXPECT_EQ(print(), (QStringList{QString(), QString(45, '_'), QString(16, ' ') + QString(17, '_'), QString(), QString()}));
  EXPECT_EQ(opname.regels.size(), 0u);
}
