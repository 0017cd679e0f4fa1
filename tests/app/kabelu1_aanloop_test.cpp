#include "app/kabelu1_aanloop.h"
#include "app/kastbedrading.h"

#include "kabelu1_testomgeving.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

namespace {

class Aanloop : public Kabelu1Test {
 protected:
  // The first catalogue device of the kind asked for (a fuse or a breaker without thermal setting).
  static int zoek_type(bool zekering) {
    for (int i = 9; i <= aantal_veiligheidtypen; ++i) {
      lijst5 v;
      v.veiligheidtype_volgnr = i;
      if (veiligheidstypen.omschr[i][1].startsWith(QLatin1Char('-'))) continue;
      if (zekering ? is_veiligheid_zekering(v)
                   : (!is_veiligheid_zekering(v) && veiligheidstypen.thermisch[i] == 0 &&
                      veiligheidstypen.soort[i] != 85))
        return i;
    }
    return 0;
  }
};

TEST_F(Aanloop, StarDeltaNamesTheWindingForTheVoltage) {
  EXPECT_EQ(ster_driehoek_wikkeling(230), QStringLiteral("230/396"));
  EXPECT_EQ(ster_driehoek_wikkeling(400), QStringLiteral("400/690"));
  getoond_melding_079 = 0;
  enkel_circuit.Unet = 400;
  pas_wijze_van_aanlopen_toe(1, true, true);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_TRUE(regel(0, 1).endsWith(QStringLiteral("wired as 400/690 VAC."))) << regel(0, 1).toStdString();
}

TEST_F(Aanloop, MethodsWithoutAConverterClearTheHarmonicsAlsoWithTheirNoticeOff) {
  for (int index : {0, 1, 2, 6}) {
    enkel_kabel.harmonischen = 15;
    EXPECT_EQ(pas_wijze_van_aanlopen_toe(index, true, true), AanloopUitkomst::toegepast);
    EXPECT_EQ(enkel_kabel.harmonischen, 0) << index;
  }
  EXPECT_EQ(enkel_veiligheid.circuit, 13);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Aanloop, ConverterBesideTheMotorWithAFuseSwitchesTheThermalSettingOff) {
  const int zekering = zoek_type(true);
  ASSERT_GT(zekering, 0);
  enkel_veiligheid.veiligheidtype_volgnr = zekering;
  pas_wijze_van_aanlopen_toe(4, true, true);
  EXPECT_EQ(enkel_veiligheid.circuit, 42);
  EXPECT_EQ(enkel_veiligheid.th_bev, 0);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_TRUE(regel(0, 0).contains(QStringLiteral("The thermal protection setting will turned off.")));
}

TEST_F(Aanloop, LeavingTheConverterInThePanelWarnsAboutTheThermalSetting) {
  const int automaat = zoek_type(false);
  ASSERT_GT(automaat, 0);
  enkel_veiligheid.veiligheidtype_volgnr = automaat;
  enkel_veiligheid.th_bev = 1;
  enkel_veiligheid.circuit = 40;
  pas_wijze_van_aanlopen_toe(0, true, true);
  EXPECT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 0), QStringLiteral("Beware that the thermic adjustable release is still set to 'yes'."));

  zet_kabelu1_beginstand();
  test_presenter().wis();
  enkel_veiligheid.veiligheidtype_volgnr = automaat;
  enkel_veiligheid.th_bev = 1;
  enkel_veiligheid.circuit = 42;
  pas_wijze_van_aanlopen_toe(0, true, true);
  EXPECT_EQ(aantal_meldingen(), 0) << "leaving the converter beside the motor says nothing";
}

TEST_F(Aanloop, BothConverterCablesKeepTheUsersCable) {
  enkel_kabel.lengte = 123;
  enkel_kabel.kabeltype_volgnr = 12;
  kabel_voor_FO = lijst2{};
  kabel_achter_FO = lijst2{};
  test_presenter().antwoord(melding_knop1);
  EXPECT_EQ(pas_wijze_van_aanlopen_toe(5, true, true), AanloopUitkomst::beide_kabels);
  EXPECT_EQ(fo_kabeldeel, 1);
  EXPECT_DOUBLE_EQ(enkel_kabel.lengte, 123)
      << "the cable on show stays, it is not replaced by an empty record";
  EXPECT_EQ(enkel_kabel.kabeltype_volgnr, 12);
  EXPECT_EQ(enkel_veiligheid.circuit, 42);

  enkel_kabel.lengte = 40;
  bewaar_kabel_voor_FO();
  herstel_kabel_achter_FO();
  EXPECT_EQ(fo_kabeldeel, 2);
  EXPECT_EQ(enkel_veiligheid.circuit, 40);
  EXPECT_DOUBLE_EQ(enkel_kabel.lengte, 123) << "the cable after the converter started as a copy";
  herstel_kabel_voor_FO();
  EXPECT_DOUBLE_EQ(enkel_kabel.lengte, 40);
}

TEST_F(Aanloop, NoToBothCablesKeepsTheCircuitCode) {
  enkel_veiligheid.circuit = 10;
  test_presenter().antwoord(melding_knop2);
  EXPECT_EQ(pas_wijze_van_aanlopen_toe(5, true, true), AanloopUitkomst::toegepast);
  EXPECT_EQ(fo_kabeldeel, 0);
  EXPECT_EQ(enkel_veiligheid.circuit, 10);
}

TEST_F(Aanloop, MotorFieldsFromTheirText) {
  enkel_circuit.freq = 50;
  wijzig_toerental(QStringLiteral("1450"));
  EXPECT_EQ(enkel_circuit.rpm, 1500);
  enkel_circuit.freq = 60;
  wijzig_toerental(QStringLiteral("1500"));
  EXPECT_EQ(enkel_circuit.rpm, 1800);
  wijzig_toerental(QStringLiteral("1200"));
  EXPECT_EQ(enkel_circuit.rpm, 1200);

  for (const char* t : {"101", "-1", "x"}) {
    enkel_circuit.asymmetrie = 7;
    EXPECT_FALSE(wijzig_asymmetrie(QString::fromLatin1(t)));
    EXPECT_EQ(enkel_circuit.asymmetrie, 7) << t;
  }
  for (int a : {0, 100}) {
    EXPECT_TRUE(wijzig_asymmetrie(QString::number(a)));
    EXPECT_EQ(enkel_circuit.asymmetrie, a);
  }
  EXPECT_FALSE(wijzig_aanloopstroom(3, QStringLiteral("zes")));
  EXPECT_DOUBLE_EQ(enkel_circuit.aanloopstroom, 0);
  EXPECT_TRUE(wijzig_aanlooptijd(2, QStringLiteral("2,5")));
  EXPECT_DOUBLE_EQ(enkel_circuit.aanlooptijd, 2.5);
}

}  // namespace

TEST_F(Aanloop, ThePanelWiringOfAFuseCircuitReportsNoThermalSettingTheUserDidNotMake) {
  const int zekering = zoek_type(true);
  ASSERT_GT(zekering, 0);
  enkel_veiligheid.veiligheidtype_volgnr = zekering;
  enkel_veiligheid.th_bev = 0;
  getoond_melding_103 = 0;
  bereken_kastbedrading();
  for (int m = 0; m < aantal_meldingen(); ++m)
    EXPECT_FALSE(regel(m, 0).contains(QStringLiteral("thermal is set to 'yes'"))) << regel(m, 0).toStdString();
  EXPECT_EQ(enkel_veiligheid.th_bev, 0);
}
