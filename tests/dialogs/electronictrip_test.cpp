#include "dialogs/protection/electronictrip.h"

#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "dialogs/beschikbaar.h"

namespace {

// The user of the form: runs one action on the form's state, then closes it.
class GescriptScherm final : public ElectronictripScherm {
 public:
  std::function<void(ElectronictripVenster&)> actie;
  int geopend = 0;
  void toon(ElectronictripVenster& v) override {
    ++geopend;
    if (actie) actie(v);
  }
};

class Electronictrip : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_electronictrip_scherm(&scherm);
    v = lijst5{};
    v.dt_t4 = 0.126;  // shown rounded ("0.13"): closing untouched must keep it
    v.dt_t3 = 0.4;
    v.dt_t2 = 0.3;
    v.dt_t1 = 0.1;
    v.dt_i4 = 1.2;
    v.dt_i2 = 3;
    v.dt_i1 = 4;
    v.automaat_marge_electrtrip_release = 10;
    v.note1 = QStringLiteral("Ir 0.8");
  }
  void TearDown() override { installeer_electronictrip_scherm(nullptr); }
  GescriptScherm scherm;
  lijst5 v;
};

TEST_F(Electronictrip, TypedSettingsAreWrittenBackAndUntouchedOnesKeepTheirValue) {
  scherm.actie = [](ElectronictripVenster& f) {
    EXPECT_EQ(f.E_t4, QStringLiteral("0.13"));
    EXPECT_EQ(f.E_i1, QStringLiteral(" 4.0"));
    EXPECT_EQ(f.L_note1, QStringLiteral("64"));
    EXPECT_EQ(f.L_note2, QStringLiteral("70")) << "an empty note has all 70 characters left";
    f.E_t1 = QStringLiteral("0,05");
    f.E_i2 = QStringLiteral("2,5");
    f.E_i1 = QStringLiteral("1O");
    f.E_note2 = QStringLiteral("set Isd 10");
  };
  edit_electronictrip(v);
  EXPECT_EQ(scherm.geopend, 1);
  EXPECT_DOUBLE_EQ(v.dt_t4, 0.126);
  EXPECT_DOUBLE_EQ(v.dt_t3, 0.4);
  EXPECT_DOUBLE_EQ(v.dt_t1, 0.05);
  EXPECT_DOUBLE_EQ(v.dt_i2, 2.5);
  EXPECT_DOUBLE_EQ(v.dt_i1, 10);
  EXPECT_DOUBLE_EQ(v.automaat_marge_electrtrip_release, 10);
  EXPECT_EQ(v.note1, QStringLiteral("Ir 0.8"));
  EXPECT_EQ(v.note2, QStringLiteral("set Isd 10"));
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Electronictrip, BandOutsideItsLimitsIsReportedAndSetToFive) {
  const struct {
    const char* getypt;
    double verwacht;
    bool melding;
  } gevallen[] = {{"0.1", 0.1, false}, {"40", 40, false}, {"2,5", 2.5, false}, {"1O", 10, false},
                  {"0.09", 5, true},   {"40.5", 5, true}, {"abc", 5, true},   {"", 5, true}};
  for (const auto& g : gevallen) {
    test_presenter().meldingen.clear();
    scherm.actie = [&g](ElectronictripVenster& f) {
      f.E_automaat_marge_electrtrip_release = QString::fromLatin1(g.getypt);
    };
    edit_electronictrip(v);
    EXPECT_DOUBLE_EQ(v.automaat_marge_electrtrip_release, g.verwacht) << g.getypt;
    ASSERT_EQ(aantal_meldingen(), g.melding ? 1 : 0) << g.getypt;
    if (g.melding) {
      EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_fout);
    }
  }
  test_presenter().meldingen.clear();
  scherm.actie = [](ElectronictripVenster& f) { f.E_automaat_marge_electrtrip_release = QStringLiteral("0,09"); };
  edit_electronictrip(v);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 0).trimmed(), QStringLiteral("You set a wrong value to the bandwidth, namely: 0.090%. The bandwidth will "
                                        "now be reset to 5%."));
}

TEST_F(Electronictrip, NumbersReadTheirLeadingPart) {
  const std::pair<const char*, double> gevallen[] = {
      {" 4.0", 4}, {"3x", 3}, {"1e-2s", 0.01}, {"-2", -2}, {"x3", 0}, {"", 0}, {"1,5,2", 1.5}, {"nan", 0}};
  for (const auto& [tekst, verwacht] : gevallen)
    EXPECT_DOUBLE_EQ(electronictrip_lees_getal(QString::fromLatin1(tekst)), verwacht) << tekst;
}

TEST_F(Electronictrip, CurrentHintGivesTheRangeInTheLanguage) {
  ElectronictripVenster& f = electronictrip_venster;
  f.E_automaat_marge_electrtrip_release = QStringLiteral(" 10.0");
  f.E_i1 = QStringLiteral(" 4.0");
  f.E_i4 = QStringLiteral("4x");
  taal_index = 1;
  EXPECT_EQ(electronictrip_stroomhint(1),
            QStringLiteral("range 3.6 - 4.4 x the size of the device (thus not x the design current). "));
  EXPECT_EQ(electronictrip_stroomhint(4), QStringLiteral("Range could not be calculated. "));
  taal_index = 0;
  EXPECT_EQ(electronictrip_stroomhint(1),
            QStringLiteral("bereik 3,6 - 4,4 x de grootte van de bveiliging (dus niet x de ontwerpstroom). "));
  taal_index = 1;
  f.E_automaat_marge_electrtrip_release.clear();
  for (int nr : {4, 2, 1}) EXPECT_EQ(electronictrip_stroomhint(nr), QStringLiteral("Range could not be calculated. "));
}

TEST_F(Electronictrip, LongNotesAreCutToSeventy) {
  v.note3 = QString(75, QLatin1Char('n'));
  scherm.actie = [](ElectronictripVenster& f) {
    EXPECT_EQ(f.E_note3.size(), 70);
    EXPECT_EQ(f.L_note3, QStringLiteral("0"));
    f.E_note1 = QString(71, QLatin1Char('a'));
  };
  edit_electronictrip(v);
  EXPECT_EQ(v.note3, QString(70, QLatin1Char('n')));
  EXPECT_EQ(v.note1, QString(70, QLatin1Char('a')));
}

TEST_F(Electronictrip, WithoutScreenTheRecordStaysAndTheButtonIsOff) {
  installeer_electronictrip_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("edit_electronictrip")));
  v.automaat_marge_electrtrip_release = 0;
  const lijst5 voor = v;
  edit_electronictrip(v);
  EXPECT_EQ(v.automaat_marge_electrtrip_release, voor.automaat_marge_electrtrip_release);
  EXPECT_EQ(aantal_meldingen(), 0);
  installeer_electronictrip_scherm(&scherm);
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_electronictrip")));
}

}  // namespace
