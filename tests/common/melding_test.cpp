#include "common/melding.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "common/register.h"
#include "scripted_presenter.h"

namespace {

MeldingArgs bericht(const QString& knop1 = {}, const QString& knop2 = {}, const QString& knop3 = {}) {
  MeldingArgs a;
  a.soort = melding_vraag;
  a.tekst[0] = {QStringLiteral("Regel een"), QString()};
  a.tekst[1] = {QStringLiteral("Line one"), QString()};
  a.tekst[2] = {QStringLiteral("Zeile eins"), QString()};
  a.knop[0] = {knop1, knop2, knop3};
  return a;
}

// The language as the user chose it: the dialog reads languages beyond German from the registry.
void zet_taal(int taal) {
  taal_index = taal;
  schrijf_taal_in_registry(taal);
}

const OpgenomenMelding& laatste() {
  return test_presenter().meldingen.back();
}

class MeldingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    schermfactor = 1.0;
    schrijf_taal_in_registry(1);
  }
};

}  // namespace

TEST_F(MeldingTest, ScriptedAnswerReachesCallerAndTextIsRecorded) {
  test_presenter().antwoord(melding_knop2);
  const int r = toon_melding(melding_vraag, QString(), QStringLiteral("Doorgaan?"), QString(),
                             QStringLiteral("Continue?"), QString(), QStringLiteral("Weiter?"), QString(),
                             QStringLiteral("Ja"), QStringLiteral("Nee"));
  EXPECT_EQ(r, melding_knop2);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("Continue?"));
}

TEST_F(MeldingTest, CaptionsAreNormalisedAndTranslatedPerPosition) {
  struct Geval {
    const char* gegeven;
    int positie;  // 0-based
    const char* nl;
    const char* en;
    const char* fr;
  } gevallen[] = {
      {"niet meer tonen", 1, "Niet meer &tonen", "Not show &again", "Ne plus a&fficher"},
      {"Niet meer tonen", 1, "Niet meer &tonen", "Not show &again", "Ne plus a&fficher"},
      {"&Niet meer tonen", 2, "Niet meer &tonen", "Not show &again", "Ne plus a&fficher"},
      {"ja", 0, "&Ja", "&Yes", "&Oui"},
      {"oke", 0, "&OK", "&OK", "&D'accord"},
      {"OK", 1, "&OK", "&OK", "&Accord"},
      {"annuleer", 2, "&Annuleren", "&Cancel", "&Annuler"},
      {"Stop", 1, "&Stop", "&Stop", "Arrêter"},
      {"Stop", 2, "&Stop", "&Stop", "&Arrêter"},
      {"open help", 2, "Open &help", "Open &help", "&ouvrir l'&aide"},
      {"instellen", 1, "&Instellen", "&Set", "&Ajuster"},
      {"open info", 2, "Open &info", "Open &info", "&ouvrir info"},
  };
  for (const Geval& g : gevallen) {
    MeldingArgs a = bericht(QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"));
    a.knop[0][g.positie] = QString::fromUtf8(g.gegeven);
    a.knop[0][g.positie] = vertaal_knoptekst(a.knop[0][g.positie], g.positie == 0);
    vertaal_standaardknoppen(a);
    EXPECT_EQ(a.knop[0][g.positie], QString::fromUtf8(g.nl)) << g.gegeven;
    EXPECT_EQ(a.knop[1][g.positie], QString::fromUtf8(g.en)) << g.gegeven;
    EXPECT_EQ(a.knop[3][g.positie], QString::fromUtf8(g.fr)) << g.gegeven << " at " << g.positie;
  }
}

TEST_F(MeldingTest, InstellenAsFirstButtonIsNotTranslated) {
  MeldingArgs a = bericht(QStringLiteral("Instellen"));
  a.knop[1][0] = QStringLiteral("Mine");
  toon_melding(a);
  EXPECT_EQ(laatste().getoond.knop[0][0], QStringLiteral("&Instellen"));
  EXPECT_EQ(laatste().knop(0), QStringLiteral("Mine"));
}

TEST_F(MeldingTest, NoCaptionsGiveOneOkButtonInEveryLanguage) {
  for (int taal : {0, 1, 2}) {
    taal_index = taal;
    EXPECT_EQ(toon_melding(bericht()), melding_knop1);
    EXPECT_EQ(laatste().knop(0), QStringLiteral("&OK"));
    const MeldingOpmaak m = bereken_meldingopmaak(laatste().getoond, taal);
    EXPECT_TRUE(m.knop_zichtbaar[0]);
    EXPECT_FALSE(m.knop_zichtbaar[1]);
    EXPECT_FALSE(m.knop_zichtbaar[2]);
  }
}

TEST_F(MeldingTest, BlankFirstCaptionIsOkButBlankSecondCaptionShowsAnEmptyButton) {
  toon_melding(bericht(QStringLiteral("  "), QStringLiteral(" ")));
  EXPECT_EQ(laatste().knop(0), QStringLiteral("&OK"));
  const MeldingOpmaak m = bereken_meldingopmaak(laatste().getoond, 1);
  EXPECT_TRUE(m.knop_zichtbaar[1]);
  EXPECT_EQ(m.knop_tekst[1], QString());
}

TEST_F(MeldingTest, UnknownLanguageIsReadFromRegistryAndRestoredAfterwards) {
  taal_index = 7;
  toon_melding(bericht());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(laatste().taal, 1);
  EXPECT_EQ(laatste().regel(0), QStringLiteral("Line one"));
  EXPECT_EQ(taal_index, 7);
}

TEST_F(MeldingTest, MissingLanguageFirstShowsTheEnglishNotice) {
  for (const char* opgeslagen : {"", "x", "12"}) {
    test_presenter().wis();
    schrijf_registry_string(registersleutel, QStringLiteral("language"), QString::fromLatin1(opgeslagen));
    taal_index = -1;
    toon_melding(bericht());
    ASSERT_EQ(test_presenter().meldingen.size(), 2u) << opgeslagen;
    EXPECT_EQ(test_presenter().meldingen[0].regel(0),
              QStringLiteral("Language not initialized, English assumed"));
    EXPECT_EQ(test_presenter().meldingen[0].knop(0), QStringLiteral("&OK"));
    EXPECT_EQ(test_presenter().meldingen[1].regel(0), QStringLiteral("Line one"));
    EXPECT_EQ(taal_index, -1);
  }
}

TEST_F(MeldingTest, FocusOnButtonWithoutCaptionIsReportedAsProgramError) {
  // A custom Dutch caption without an English one: shown empty in English.
  MeldingArgs a = bericht(QStringLiteral("Ja"), QStringLiteral("Kabel XLPE"));
  a.focus = 2;
  toon_melding(a);
  ASSERT_EQ(test_presenter().eenvoudig.size(), 1u);
  EXPECT_EQ(test_presenter().eenvoudig[0],
            QStringLiteral("program error 23231, notification property call error, by \"Line one\""));
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);

  test_presenter().wis();
  taal_index = 0;
  a = bericht(QStringLiteral("Ja"));
  a.focus = 3;
  toon_melding(a);
  ASSERT_EQ(test_presenter().eenvoudig.size(), 2u);
  EXPECT_EQ(test_presenter().eenvoudig[1],
            QStringLiteral("melding, programma fout 23232, eigenschap aanroepfout, bij \"Regel een\""));
  EXPECT_EQ(bereken_meldingopmaak(laatste().getoond, 0).focus, 0);

  test_presenter().wis();
  zet_taal(3);  // French: the check says nothing
  toon_melding(a);
  EXPECT_TRUE(test_presenter().eenvoudig.empty());
}

TEST_F(MeldingTest, LongCaptionIsCutTo25Characters) {
  MeldingArgs a = bericht(QStringLiteral("Dit is een heel lange knoptekst"));
  a.knop[1][0] = QStringLiteral("This is a very long caption text");
  toon_melding(a);
  EXPECT_EQ(laatste().knop(0), QStringLiteral("This is a very long capti"));
}

TEST_F(MeldingTest, WindowHeightFollowsSubjectAndSecondLine) {
  struct Geval {
    const char* onderwerp;
    int lengte2;
    int hoogte;
    int knop_top;
    int regel1_top;
  } gevallen[] = {
      {"", 0, 170, 95, 20},           {"", 39, 190, 115, 20},         {"", 40, 210, 135, 20},
      {"Kabel 1B", 39, 220, 145, 50}, {"Kabel 1B", 40, 240, 165, 50}, {"AB", 40, 210, 135, 20},
  };
  for (const Geval& g : gevallen) {
    MeldingArgs a = bericht();
    a.onderwerp = QString::fromLatin1(g.onderwerp);
    a.tekst[1][1] = QString(g.lengte2, QLatin1Char('x'));
    const MeldingOpmaak m = bereken_meldingopmaak(a, 1);
    EXPECT_EQ(m.venster_hoogte, g.hoogte) << g.onderwerp << g.lengte2;
    EXPECT_EQ(m.knop_top, g.knop_top);
    EXPECT_EQ(m.regel1_top, g.regel1_top);
    EXPECT_EQ(m.regel2_top, g.regel1_top + 50);
  }
}

TEST_F(MeldingTest, SubjectStyleMarkIsRemovedAndDecidesBold) {
  MeldingArgs a = bericht();
  a.onderwerp = QStringLiteral("Kabel 1B");
  MeldingOpmaak m = bereken_meldingopmaak(a, 1);
  EXPECT_EQ(m.onderwerp, QStringLiteral("Kabel 1"));
  EXPECT_TRUE(m.onderwerp_vet);
  a.onderwerp = QStringLiteral("Kabel 1b");
  m = bereken_meldingopmaak(a, 1);
  EXPECT_EQ(m.onderwerp, QStringLiteral("Kabel 1"));
  EXPECT_FALSE(m.onderwerp_vet);
  a.onderwerp = QStringLiteral("AB");
  m = bereken_meldingopmaak(a, 1);
  EXPECT_EQ(m.onderwerp, QStringLiteral("AB"));
}

TEST_F(MeldingTest, ButtonWidthsAndPositionsFollowCaptionLengths) {
  taal_index = 0;
  toon_melding(bericht(QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("niet meer tonen")));
  MeldingOpmaak m = bereken_meldingopmaak(laatste().getoond, 0);
  EXPECT_EQ(m.knop_breedte, (std::array<int, 3>{130, 130, 130}));
  EXPECT_EQ(m.knop_links[0], 123);  // a fifth of 615
  EXPECT_EQ(m.knop_links[1], 263);
  EXPECT_EQ(m.knop_links[2], 403);

  toon_melding(bericht());
  m = bereken_meldingopmaak(laatste().getoond, 0);
  EXPECT_EQ(m.knop_breedte[0], 90);
  EXPECT_EQ(m.knop_links[0], 154);  // a quarter of 615

  zet_taal(3);  // French keeps 150
  toon_melding(bericht());
  m = bereken_meldingopmaak(laatste().getoond, 3);
  EXPECT_EQ(m.knop_breedte[0], 150);
  EXPECT_EQ(m.knop_links[0], 88);  // a seventh of 615

  schermfactor = 1.5;
  m = bereken_meldingopmaak(laatste().getoond, 0);
  EXPECT_EQ(m.knop_breedte[0], 135);
  EXPECT_EQ(m.breedte, 922);  // 922.5 rounds to the even neighbour
}

TEST_F(MeldingTest, KindSetsSymbolAndCaption) {
  MeldingArgs a = bericht();
  a.soort = melding_fout;
  MeldingOpmaak m = bereken_meldingopmaak(a, 2);
  EXPECT_EQ(m.symbool, QStringLiteral("χ"));
  EXPECT_EQ(m.symbool_grootte, 55);
  EXPECT_EQ(m.titel, QStringLiteral("  Fehler"));
  a.soort = melding_tip_van_de_dag;
  m = bereken_meldingopmaak(a, 0);
  EXPECT_EQ(m.titel, QStringLiteral("  Tip van de dag"));
  EXPECT_EQ(m.vd_dag1, QStringLiteral("Tip"));
  EXPECT_EQ(m.vd_dag2, QStringLiteral("van de dag"));
}

TEST_F(MeldingTest, LanguageWithoutTextsShowsItsCaptionsAndEmptyLines) {
  zet_taal(4);
  toon_melding(bericht(QStringLiteral("Ja"), QStringLiteral("Nee")));
  EXPECT_EQ(laatste().regel(0), QString());
  EXPECT_EQ(laatste().knop(0), QStringLiteral("&Sí"));
  EXPECT_EQ(bereken_meldingopmaak(laatste().getoond, 4).titel, QStringLiteral("  Pregunta"));
}

namespace {

// A run that must not tell the user anything answers unseen: by the first button, or by the default one
// unless that is "don't show again", which only an answer the user saw may give.
TEST_F(MeldingTest, SilentAnswersNeverPromiseNotToShowAgain) {
  struct Geval {
    const char* naam;
    StilleMeldingen::Antwoord antwoord;
    QString k1, k2, k3;
    int focus, verwacht;
  };
  const Geval gevallen[] = {
      {"first button", StilleMeldingen::eerste_knop, "Stop", "Negeren", "niet meer tonen", 3, melding_knop1},
      {"default button", StilleMeldingen::standaardknop, "ja", "nee", "", 2, melding_knop2},
      {"default on don't show again: the one before", StilleMeldingen::standaardknop, "Stop", "Negeren",
       "niet meer tonen", 3, melding_knop2},
      {"OK or don't show again", StilleMeldingen::standaardknop, "", "niet meer tonen", "", 2, melding_knop1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    MeldingArgs a = bericht(g.k1, g.k2, g.k3);
    a.focus = g.focus;
    {
      const StilleMeldingen stil(g.antwoord);
      EXPECT_EQ(toon_melding(a), g.verwacht);
    }
    EXPECT_TRUE(test_presenter().meldingen.empty());
    EXPECT_EQ(&presenter(), &test_presenter());
  }
}

}  // namespace
