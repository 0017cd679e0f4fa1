#include "app/kabelu1_beveiliging.h"

#include "kabelu1_testomgeving.h"
#include "model/veiligheidstypen.h"

namespace {

class Beveiliging : public Kabelu1Test {};

TEST_F(Beveiliging, ExtraSizeStepsAcceptZeroToSixteenAndTheThreeSpecialValues) {
  struct Geval {
    const char* tekst;
    int waarde;
    bool melding;
  };
  for (const Geval& g :
       {Geval{"16", 16, false}, Geval{"106", 106, false}, Geval{"110", 110, false}, Geval{"116", 116, false},
        Geval{"0", 0, false}, Geval{"17", 0, true}, Geval{"-1", 0, true}, Geval{"x", 0, false}}) {
    test_presenter().wis();
    enkel_veiligheid.fuse_plus = 3;
    wijzig_veiligheid_plus(QString::fromLatin1(g.tekst));
    EXPECT_EQ(enkel_veiligheid.fuse_plus, g.waarde) << g.tekst;
    EXPECT_EQ(aantal_meldingen(), g.melding ? 1 : 0) << g.tekst;
  }
}

TEST_F(Beveiliging, ParallelDevicesBelowOneBecomeOne) {
  for (const char* t : {"0", "-2", "x"}) {
    enkel_veiligheid.fuse_parallel_ingesteld_door_gebruiker = 3;
    EXPECT_FALSE(wijzig_veiligheid_parallel(QString::fromLatin1(t))) << t;
    EXPECT_EQ(enkel_veiligheid.fuse_parallel_ingesteld_door_gebruiker, 1) << t;
  }
  EXPECT_TRUE(wijzig_veiligheid_parallel(QStringLiteral("2")));
  EXPECT_EQ(enkel_veiligheid.fuse_parallel_ingesteld_door_gebruiker, 2);
}

TEST_F(Beveiliging, MagneticDashIsNotSetAndTextThatIsNoNumberIsRefused) {
  EXPECT_TRUE(wijzig_magnetisch(QStringLiteral("-")));
  EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, 1000);
  EXPECT_TRUE(wijzig_magnetisch(QStringLiteral("3,5")));
  EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, 3.5);
  EXPECT_FALSE(wijzig_magnetisch(QStringLiteral("abc")));
  EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, 3.5);
}

TEST_F(Beveiliging, PanelTemperatureInFahrenheitIsStoredInCelsiusForBothDevices) {
  eenheden_metrisch = false;
  EXPECT_TRUE(wijzig_temp_panel(5, QStringLiteral("104")));
  EXPECT_EQ(enkel_veiligheid.temp_panel, 40);
  EXPECT_EQ(voorbeveiliging.temp_panel, 40);
  EXPECT_TRUE(wijzig_temp_panel(0, QStringLiteral("Default")));
  EXPECT_EQ(enkel_veiligheid.temp_panel, 99);
  EXPECT_FALSE(wijzig_temp_panel(3, QStringLiteral("warm")));
  EXPECT_EQ(enkel_veiligheid.temp_panel, 99);
}

TEST_F(Beveiliging, PanelTemperatureAboveCalibrationWarnsOnce) {
  getoond_melding_061 = getoond_melding_062 = 0;
  const int calibratie = veiligheidstypen.calibratietemp_veiligheid[enkel_veiligheid.veiligheidtype_volgnr];
  test_presenter().antwoord(melding_knop2);
  wijzig_temp_panel(5, QString::number(calibratie + 10));
  wijzig_temp_panel(5, QString::number(calibratie + 10));
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_waarschuwing);
  EXPECT_EQ(getoond_melding_062, 1);
}

TEST_F(Beveiliging, TypeChangeKeepsThePreviousDeviceAndVSwapsBack) {
  const int oud = enkel_veiligheid.veiligheidtype_volgnr;
  int nieuw = 0;
  for (int i = 9; i <= aantal_veiligheidtypen && !nieuw; ++i)
    if (i != oud && !veiligheidstypen.omschr[i][1].startsWith(QLatin1Char('-'))) nieuw = i;
  ASSERT_GT(nieuw, 0);
  ASSERT_TRUE(wijzig_veiligheidtype(nieuw));
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, nieuw);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, veiligheidstypen.serienr[nieuw]);
  EXPECT_EQ(veiligheid_vorig.veiligheidtype_volgnr, oud);
  wissel_vorige_veiligheid();
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, oud);
  wissel_vorige_veiligheid();
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, nieuw);
}

TEST_F(Beveiliging, RefusedTypeLeavesDeviceAndPreviousAsTheyWere) {
  const lijst5 voor = enkel_veiligheid;
  veiligheid_vorig.veiligheidtype_volgnr = 11;
  EXPECT_FALSE(wijzig_veiligheidtype(0)) << "the heading line of the list";
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, voor.veiligheidtype_volgnr);
  EXPECT_EQ(veiligheid_vorig.veiligheidtype_volgnr, 11);
}

TEST_F(Beveiliging, ElectronicTripNoticeCanCancel) {
  getoond_melding_011 = 0;
  test_presenter().antwoord(melding_knop2);
  EXPECT_FALSE(meld_electronictrip());
  test_presenter().antwoord(melding_knop3);
  EXPECT_TRUE(meld_electronictrip());
  EXPECT_TRUE(meld_electronictrip());
  EXPECT_EQ(aantal_meldingen(), 2);
  enkel_veiligheid.dt_i1 = 6;
  neem_electronictrip_over();
  EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, 6);
}

}  // namespace
