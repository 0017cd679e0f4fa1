#include "texts/schermteksten.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/knopteksten.h"
#include "common/woorden.h"
#include "test_omgeving.h"

namespace {

class Schermteksten : public ::testing::Test {
 protected:
  void SetUp() override { zet_schermtekst_map(map_.path()); }
  void TearDown() override { zet_schermtekst_map(test_data_map() + QStringLiteral("/Screentexts")); }
  void schrijf(const QString& form, const QByteArray& inhoud) {
    QFile f(map_.path() + QLatin1Char('/') + form + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
  }
  QTemporaryDir map_;
};

TEST_F(Schermteksten, RowsGiveEachLanguageItsOwnTextWithEscapesAndCommentsSkipped) {
  schrijf(QStringLiteral("Tvoorbeeld_form"),
          "# comment\n"
          "\n"
          "L_titel\tcaption\tTitel\tTitle\tTitel\r\n"
          "L_twee\tcaption\tEen\\nTwee\tOne\\nTwo\tEins\\\\Zwei\n");
  const SchermtekstTabel& t = geef_schermtekst_tabel(QStringLiteral("Tvoorbeeld_form"));
  ASSERT_TRUE(t.fouten.isEmpty()) << t.fouten.join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(t.rijen.size(), 2u);
  EXPECT_EQ(schermtekst(t.rijen[0], 0), QStringLiteral("Titel"));
  EXPECT_EQ(schermtekst(t.rijen[0], 1), QStringLiteral("Title"));
  EXPECT_EQ(schermtekst(t.rijen[1], 0), QStringLiteral("Een\nTwee"));
  EXPECT_EQ(schermtekst(t.rijen[1], 2), QStringLiteral("Eins\\Zwei"));
  // Languages without texts of their own read English.
  EXPECT_EQ(schermtekst(t.rijen[0], 4), QStringLiteral("Title"));
}

TEST_F(Schermteksten, DamagedRowsAreNamedByLineAndLeftOut) {
  schrijf(QStringLiteral("Tkapot_form"),
          "L_a\tcaption\tA\tA\n"
          "L_b\tcolour\tB\tB\tB\n"
          "L_c\tcaption\tC\tC\tC\n");
  const SchermtekstTabel& t = geef_schermtekst_tabel(QStringLiteral("Tkapot_form"));
  ASSERT_EQ(t.rijen.size(), 1u);
  EXPECT_EQ(t.rijen[0].control, QStringLiteral("L_c"));
  ASSERT_EQ(t.fouten.size(), 2);
  EXPECT_TRUE(t.fouten[0].startsWith(QStringLiteral("Tkapot_form.txt:1:")));
  EXPECT_TRUE(t.fouten[1].contains(QStringLiteral("unknown property colour")));
}

TEST_F(Schermteksten, CopiesTakeTextsAndWholeListsFromAnotherWindow) {
  schrijf(QStringLiteral("Tbron_form"),
          "CbB_x\titem\teen\tone\teins\n"
          "CbB_x\titem\ttwee\ttwo\tzwei\n"
          "L_x\thint\tuitleg\thelp\tHilfe\n");
  schrijf(QStringLiteral("Tdoel_form"),
          "CbB_y\titem\t@Tbron_form.CbB_x\t@Tbron_form.CbB_x\t@Tbron_form.CbB_x\n"
          "L_y\thint\t@Tbron_form.L_x\teigen\t@Tbron_form.L_x\n"
          "L_z\thint\t@Tbron_form.L_missing\tx\tx\n");
  const SchermtekstTabel& t = geef_schermtekst_tabel(QStringLiteral("Tdoel_form"));
  ASSERT_EQ(t.rijen.size(), 4u);
  EXPECT_EQ(t.rijen[0].control, QStringLiteral("CbB_y"));
  EXPECT_EQ(schermtekst(t.rijen[1], 2), QStringLiteral("zwei"));
  EXPECT_EQ(schermtekst(t.rijen[2], 0), QStringLiteral("uitleg"));
  EXPECT_EQ(schermtekst(t.rijen[2], 1), QStringLiteral("eigen"));
  ASSERT_EQ(t.fouten.size(), 1);
  EXPECT_TRUE(t.fouten[0].contains(QStringLiteral("@Tbron_form.L_missing")));
}

TEST_F(Schermteksten, CopiesWithinOneTableTakeTheRowsAboveThem) {
  schrijf(QStringLiteral("Teigen_form"),
          "CbB_a\titem\teen\tone\teins\n"
          "CbB_a\titem\ttwee\ttwo\tzwei\n"
          "CbB_b\titem\t@Teigen_form.CbB_a\t@Teigen_form.CbB_a\t@Teigen_form.CbB_a\n"
          "L_a\thint\tuitleg\thelp\tHilfe\n"
          "L_b\thint\t@Teigen_form.L_a\t@Teigen_form.L_a\t@Teigen_form.L_a\n"
          "L_c\thint\t@Teigen_form.L_d\tx\tx\n");
  const SchermtekstTabel& t = geef_schermtekst_tabel(QStringLiteral("Teigen_form"));
  ASSERT_EQ(t.rijen.size(), 7u);
  EXPECT_EQ(t.rijen[3].control, QStringLiteral("CbB_b"));
  EXPECT_EQ(schermtekst(t.rijen[3], 1), QStringLiteral("two"));
  EXPECT_EQ(schermtekst(t.rijen[5], 2), QStringLiteral("Hilfe"));
  ASSERT_EQ(t.fouten.size(), 1);
  EXPECT_TRUE(t.fouten[0].contains(QStringLiteral("@Teigen_form.L_d")));
}

TEST_F(Schermteksten, CopyLoopsAreReportedNotFollowed) {
  schrijf(QStringLiteral("Ta_form"), "L\tcaption\t@Tb_form.L\tx\tx\n");
  schrijf(QStringLiteral("Tb_form"), "L\tcaption\t@Ta_form.L\ty\ty\n");
  geef_schermtekst_tabel(QStringLiteral("Ta_form"));
  const SchermtekstTabel& b = geef_schermtekst_tabel(QStringLiteral("Tb_form"));
  ASSERT_EQ(b.fouten.size(), 1);
  EXPECT_TRUE(b.fouten[0].contains(QStringLiteral("copy loop through Ta_form")));
}

TEST_F(Schermteksten, BuildersFillUnitsAtTheMomentOfUse) {
  schrijf(QStringLiteral("Teenheid_form"), "L\tcaption\tLengte [{lengte}] {onbekend:3}\tLength [{lengte}]\tx\n");
  const SchermtekstRij& r = geef_schermtekst_tabel(QStringLiteral("Teenheid_form")).rijen.at(0);
  const bool was = eenheden_metrisch;
  eenheden_metrisch = true;
  EXPECT_EQ(schermtekst(r, 1), QStringLiteral("Length [m]"));
  eenheden_metrisch = false;
  EXPECT_EQ(schermtekst(r, 1), QStringLiteral("Length [ft]"));
  EXPECT_EQ(schermtekst(r, 0), QStringLiteral("Lengte [ft] {onbekend:3}"));
  eenheden_metrisch = was;
}

// A reference is "{name}" or "{name:argument}", name of a-z and _, the argument up to the first "}";
// anything else stays as it stands.
TEST(SchermtekstBouwers, OnlyWellFormedReferencesAreBuilt) {
  registreer_tekstbouwer(QStringLiteral("test_echo"), [](const QString& a) {
    return QStringLiteral("<") + (a.isNull() ? QStringLiteral("-") : a) + QStringLiteral(">");
  });
  const std::pair<const char*, const char*> gevallen[] = {
      {"a{test_echo}b", "a<->b"},
      {"{test_echo:x y}", "<x y>"},
      {"{test_echo:}", "<>"},
      {"{test_echo:{x}", "<{x>"},
      {"{{test_echo:1}}", "{<1>}"},
      {"{onbekend:2}{test_echo:3}", "{onbekend:2}<3>"},
      {"{Test_echo}", "{Test_echo}"},
      {"{}", "{}"},
      {"{test_echo", "{test_echo"},
      {"{test_echo:1", "{test_echo:1"},
      {"{test_echo x}", "{test_echo x}"},
      {"{ {test_echo} }", "{ <-> }"},
  };
  for (const auto& [in, uit] : gevallen) {
    SchermtekstRij r;
    r.tekst[1] = QString::fromUtf8(in);
    EXPECT_EQ(schermtekst(r, 1), QString::fromUtf8(uit)) << in;
  }
}

TEST(SchermtekstDropdown, RulesRoundHalfToEven) {
  struct Geval {
    const char* regel;
    int aantal;
    int rijen;
  };
  for (const Geval& g : {Geval{"n", 7, 7}, Geval{"n/4", 58, 14}, Geval{"n/4", 10, 2}, Geval{"n/2", 5, 2},
                         Geval{"n/1.5", 9, 6}, Geval{"12", 3, 12}, Geval{"n/0", 3, -1}, Geval{"veel", 3, -1}})
    EXPECT_EQ(dropdown_rijen(QLatin1String(g.regel), g.aantal), g.rijen) << g.regel << " " << g.aantal;
}

// Every table the program ships reads without a damaged row.
TEST(SchermtekstBestanden, EveryShippedTableReadsCleanly) {
  zet_schermtekst_map(test_data_map() + QStringLiteral("/Screentexts"));
  for (const SchermtekstTabel* t : geef_alle_schermtekst_tabellen())
    EXPECT_TRUE(t->fouten.isEmpty()) << t->form.toStdString() << ": "
                                     << t->fouten.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

namespace {

// Every list in every shipped table has an entry in every language at every position (a missing translation
// would leave an empty entry there), and the dialog-button texts fill their globals per language.
TEST(SchermtekstBestanden, EveryListEntryExistsInEveryLanguageAndTheDialogButtonsFillTheirGlobals) {
  zet_schermtekst_map(test_data_map() + QStringLiteral("/Screentexts"));
  for (const SchermtekstTabel* t : geef_alle_schermtekst_tabellen())
    for (const SchermtekstRij& r : t->rijen) {
      if (r.eigenschap != SchermEigenschap::item) continue;
      for (int taal = 0; taal < schermtekst_talen; ++taal)
        EXPECT_FALSE(schermtekst(r, taal).trimmed().isEmpty())
            << t->form.toStdString() << ":" << r.regel << " " << r.control.toStdString() << " language " << taal;
    }
  zet_knopteksten(2);
  EXPECT_EQ(knop_sluiten, QStringLiteral("&Schließen"));
  EXPECT_EQ(hint_annuleren,
            QStringLiteral(" Schließt dieses Arbeitsblatt, aber die von Ihnen eingegebenen Werte werden nicht gespeichert "));
  zet_knopteksten(0);
  EXPECT_EQ(knop_bereken, QStringLiteral("&Bereken"));
  zet_knopteksten(4);  // no texts of its own: the globals keep the last language's
  EXPECT_EQ(knop_bereken, QStringLiteral("&Bereken"));
}

}  // namespace
