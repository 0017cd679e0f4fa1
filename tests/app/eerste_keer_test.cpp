#include "app/eerste_keer.h"

#include "app/about.h"
#include "app_hulp.h"
#include "common/printerlogo.h"
#include "common/versie.h"

namespace {

class EersteKeer : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    systeemtaal_vast = 1;
    kies_eerste_taal(1);
  }
  void TearDown() override {
    systeemtaal_vast = -2;
    AppTest::TearDown();
  }
  QString waarde(const char* naam) const { return lees_registry_string(registersleutel, QLatin1String(naam)); }
};

}  // namespace

TEST_F(EersteKeer, IsAskedWithoutAValidLanguageOrWithAnotherVersionOnly) {
  EXPECT_TRUE(moet_eerste_keer_vragen());  // empty settings
  EXPECT_EQ(taal_index, 99);
  schrijf_taal_in_registry(2);
  EXPECT_TRUE(moet_eerste_keer_vragen());  // no version yet
  zet_versie_in_registry();
  EXPECT_FALSE(moet_eerste_keer_vragen());
  EXPECT_EQ(taal_berekening, 2);
  schrijf_registry_string(registersleutel, QStringLiteral("version"), QStringLiteral("700"));
  EXPECT_TRUE(moet_eerste_keer_vragen());
}

TEST_F(EersteKeer, TheRowChecksNeedElevenVoltsAndOneHertzAfterTheNormaliser) {
  for (const char* v : {"11", "400", "400,5", "4OO"}) EXPECT_TRUE(check_invoer_netspanning(QString::fromUtf8(v))) << v;
  for (const char* v : {"10", "", "abc"}) EXPECT_FALSE(check_invoer_netspanning(QString::fromUtf8(v))) << v;
  EXPECT_TRUE(check_invoer_frequentie(QStringLiteral("1")));
  EXPECT_FALSE(check_invoer_frequentie(QStringLiteral("0")));
  EXPECT_EQ(taal_van_keuze(0), 2);
  EXPECT_EQ(taal_van_keuze(2), 0);
}

TEST_F(EersteKeer, OnlyUsableWholeNumbersAreStoredAndTheDialogStaysOpenOtherwise) {
  struct Geval {
    const char* spanning;
    const char* frequentie;
    const char* melding;
  };
  schrijf_registry_string(registersleutel, QStringLiteral("Voltage_LS"), QStringLiteral("230"));
  schrijf_registry_string(registersleutel, QStringLiteral("Hz"), QStringLiteral("60"));
  for (const Geval& g : {Geval{"", "50", "You entered a wrong voltage, it must be a whole number, e.g. 400. "},
                         Geval{"400,5", "50", "You entered a wrong voltage, it must be a whole number, e.g. 400. "},
                         Geval{"5", "50", "You entered a wrong voltage, it must be a whole number, e.g. 400. "},
                         Geval{"400", "", "You entered a wrong frequency, it must be a whole number, e.g. 50."},
                         Geval{"400", "50.5", "You entered a wrong frequency, it must be a whole number, e.g. 50."}}) {
    test_presenter().wis();
    EXPECT_FALSE(bevestig_eerste_keer(QString::fromUtf8(g.spanning), QString::fromUtf8(g.frequentie), 0)) << g.spanning;
    EXPECT_EQ(regels(), QStringList{QString::fromUtf8(g.melding)}) << g.spanning;
    EXPECT_EQ(waarde("Voltage_LS"), QStringLiteral("230"));
    EXPECT_EQ(waarde("Hz"), QStringLiteral("60"));
  }
}

TEST_F(EersteKeer, ConfirmingStoresVoltageFrequencyLanguageCountryAndVersion) {
  kies_eerste_taal(2);
  systeemtaal_vast = 2;
  ASSERT_TRUE(bevestig_eerste_keer(QStringLiteral("230"), QStringLiteral("60"), 6));
  EXPECT_EQ(waarde("Voltage_LS"), QStringLiteral("230"));
  EXPECT_EQ(waarde("Voltage_MS"), QStringLiteral("10000"));
  EXPECT_EQ(waarde("Hz"), QStringLiteral("60"));
  EXPECT_EQ(waarde("ACDC"), QStringLiteral("AC"));
  EXPECT_EQ(waarde("language"), QStringLiteral("2"));
  EXPECT_EQ(waarde("country"), QStringLiteral("22"));
  EXPECT_EQ(waarde("version"), QString::number(programma_versie));
  EXPECT_EQ(land_index, 22);
  EXPECT_EQ(enkel_kabel.brandklassen.land, 22);
  EXPECT_EQ(verdeelnet_kabels[2000].brandklassen.land, 22);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(EersteKeer, ALanguageOtherThanTheSystemsIsQuestionedInBothAndKeptForThisRun) {
  kies_eerste_taal(0);
  systeemtaal_vast = 1;
  test_presenter().antwoord(melding_knop2);
  ASSERT_TRUE(bevestig_eerste_keer(QStringLiteral("400"), QStringLiteral("50"), 0));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const OpgenomenMelding& m = test_presenter().meldingen[0];
  EXPECT_EQ(m.taal, 1);
  EXPECT_TRUE(m.regel(0).startsWith(QStringLiteral("De taal die u heeft gekozen")));
  EXPECT_TRUE(m.regel(1).startsWith(QStringLiteral("The language you have chosen")));
  EXPECT_EQ(taal_index, 0);
  EXPECT_EQ(taal_berekening, 0);
}

TEST(About, MemoryRoundsHalvesToEvenAndAmpersandsShowAsWritten) {
  constexpr qint64 gib = qint64(1) << 30;
  EXPECT_EQ(geheugen_gib(gib * 31 / 2), 16);
  EXPECT_EQ(geheugen_gib(gib * 29 / 2), 14);
  bedrijfsnaam = QStringLiteral("A & B");
  taal_index = 2;
  const AboutTeksten start = maak_about_teksten(true, 16 * gib, 3 * gib);
  EXPECT_EQ(start.bedrijf, QStringLiteral("A && B"));
  EXPECT_EQ(start.sluiten, QStringLiteral("&Weiter"));
  EXPECT_TRUE(start.geheugen.endsWith(QStringLiteral("16 / 3 GBytes")));
  taal_index = 4;
  EXPECT_EQ(maak_about_teksten(false, 0, 0).sluiten, QStringLiteral("&Cerrar"));
  bedrijfsnaam.clear();
  taal_index = 1;
}

TEST(About, TheConditionsFoldOpenBelowTheButtonsAndShutAgain) {
  // Close ends at 253 and the memo at 590 design pixels.
  const AboutMaat open = about_voorwaarden_maat(313, 253, 590, 1.0);
  EXPECT_EQ(open.hoogte, 30 + 590 + 40);
  EXPECT_EQ(open.top, 60);
  EXPECT_TRUE(open.focus_sluiten);
  const AboutMaat dicht = about_voorwaarden_maat(open.hoogte, 253, 590, 1.0);
  EXPECT_EQ(dicht.hoogte, 20 + 253 + 40);
  EXPECT_EQ(dicht.top, 120);
  const AboutMaat groot = about_voorwaarden_maat(2000, 380, 803, 1.5);
  EXPECT_EQ(groot.hoogte, 30 + 380 + 60);
  EXPECT_EQ(groot.top, 180);
}
