#include "dialogs/protection/upd_bestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/tekstbestand.h"
#include "userveiligheid_testomgeving.h"

namespace {

QStringList regels_van(const QString& pad) {
  QFile f(pad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString t = QString::fromLatin1(f.readAll());
  EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n")));
  t.chop(2);
  return t.split(QStringLiteral("\r\n"));
}

void schrijf(const QString& pad, const QStringList& regels) {
  QFile f(pad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(codeer_ansi(regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// A file of an older format: `kop` lines before the name, the forty points of a simple band, `vlaggen`
// flag lines and `reserve` spare lines.
QStringList oud_bestand(int versie, bool tweede_regel, int vlaggen, int reserve) {
  QStringList r{QString::number(versie)};
  if (tweede_regel) r << QStringLiteral("skipped");
  r << QStringLiteral("Old fuse");
  for (int rand = 0; rand < 2; ++rand)
    for (int p = 1; p <= 10; ++p)
      r << QString::number(100 - 9 * p + rand * 50) << QString::number(0.01 * std::pow(3.0, p - 1));
  for (int i = 0; i < vlaggen; ++i) r << QStringLiteral("TRUE");
  for (int i = 0; i < reserve; ++i) r << QStringLiteral("0");
  return r;
}

class UpdBestand : public UserveiligheidBasis {
 protected:
  void SetUp() override {
    UserveiligheidBasis::SetUp();
    installeer_userveiligheid_scherm(&scherm);
    ASSERT_TRUE(map_.isValid());
    bestand_map = QStringLiteral("/project/folder");
    bestand_naam = QStringLiteral("calculation");
  }
  void TearDown() override {
    installeer_userveiligheid_scherm(nullptr);
    UserveiligheidBasis::TearDown();
  }
  QString pad(const char* naam) const { return map_.filePath(QString::fromUtf8(naam)); }
  // Opens the editor on entry 2 and runs `actie` on its state; closes with OK when `ok`.
  void in_editor(const std::function<void(UserveiligheidVenster&)>& actie, bool ok = true) {
    scherm.actie = [&](UserveiligheidVenster& v) {
      actie(v);
      return ok && userveiligheid_B_closeClick() ? 1 : 2;
    };
    edit_userveiligheid(2, false);
  }
  QTemporaryDir map_;
  GescriptUserScherm scherm;
};

TEST_F(UpdBestand, ExportWritesFormat751AndLeavesTheCalculationsFileNameAlone) {
  scherm.bestand = pad("Fuse 63A.upd");
  in_editor([](UserveiligheidVenster& v) {
    v.E_naam = QStringLiteral("noname");
    v.CB_iszekering = true;  // hides the breaker boxes: their states are written all the same
    v.CB_islimiterend = true;
    v.CB_heeftinstantaneous = false;
    v.CB_programmabepaald_limiterend = false;
    v.CB_arceren = false;
    userveiligheid_B_exportClick();
    EXPECT_EQ(v.E_naam, QStringLiteral("Fuse 63A"));
  });
  const QStringList r = regels_van(pad("Fuse 63A.upd"));
  ASSERT_EQ(r.size(), 1043);
  EXPECT_EQ(r[0], QStringLiteral("751"));
  EXPECT_EQ(r[1], QStringLiteral("Fuse 63A"));
  EXPECT_EQ(r[2], QStringLiteral("20.0")) << "current of point 1 of the left edge, as shown";
  EXPECT_EQ(r[3], QStringLiteral("0.010"));
  EXPECT_EQ(r[22], QStringLiteral("25.0")) << "point 1 of the right edge on line 23";
  EXPECT_EQ(r.mid(42, 5), (QStringList{"FALSE", "TRUE", "FALSE", "TRUE", "FALSE"}));
  EXPECT_EQ(r.last(), QStringLiteral("0"));
  EXPECT_EQ(bestand_map, QStringLiteral("/project/folder"));
  EXPECT_EQ(bestand_naam, QStringLiteral("calculation"));
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(UpdBestand, ExportKeepsATypedNameAndGivesEveryFileTheUpdExtension) {
  scherm.bestand = pad("x.txt");
  in_editor([](UserveiligheidVenster& v) {
    v.E_naam = QStringLiteral("Fuse 63A");
    userveiligheid_B_exportClick();
  });
  EXPECT_FALSE(QFile::exists(pad("x.txt")));
  ASSERT_TRUE(QFile::exists(pad("x.upd")));
  EXPECT_EQ(regels_van(pad("x.upd")).value(1), QStringLiteral("Fuse 63A"));
}

// The file written is x.upd also when x.txt was chosen, so the question is the export's own.
TEST_F(UpdBestand, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  schrijf(pad("x.upd"), {QStringLiteral("keep me")});
  scherm.bestand = pad("x.txt");
  for (int antwoord : {melding_knop2, melding_knop1}) {
    test_presenter().meldingen.clear();
    test_presenter().antwoord(antwoord);
    in_editor(
        [](UserveiligheidVenster& v) {
          v.E_naam = QStringLiteral("noname");
          userveiligheid_B_exportClick();
        },
        false);
    ASSERT_EQ(aantal_meldingen(), 1);
    EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_vraag);
    EXPECT_TRUE(regel(0, 1).contains(pad("x.upd"))) << qPrintable(regel(0, 1));
    EXPECT_EQ(regels_van(pad("x.upd")).value(0),
              antwoord == melding_knop2 ? QStringLiteral("keep me") : QStringLiteral("751"));
  }
}

TEST_F(UpdBestand, ADeviceWrittenInDutchIsReadBackInEnglishAndStoredOnTheEntryOnShow) {
  taal_index = 0;
  scherm.bestand = pad("dev.upd");
  in_editor(
      [](UserveiligheidVenster& v) {
        v.E_naam = QStringLiteral("Exported");
        v.E_currentl[10] = QStringLiteral("1,05");
        v.CB_arceren = true;
        userveiligheid_B_exportClick();
      },
      false);
  EXPECT_EQ(regels_van(pad("dev.upd")).value(20), QStringLiteral("1,05"));
  taal_index = 1;
  in_editor([](UserveiligheidVenster& v) {
    v.CB_arceren = false;
    userveiligheid_B_importClick();
    EXPECT_EQ(v.E_naam, QStringLiteral("Exported"));
    EXPECT_TRUE(v.CB_arceren);
  });
  EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_stroom[2][10], 1.05);
  EXPECT_EQ(veiligheidstypen.omschr[2][1], QStringLiteral("Exported"));
  EXPECT_EQ(veiligheidstypen.arceren[2], 1);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(UpdBestand, OlderFormatsAreReadAfterTheirMessagesAndFlagsTheyLackStayAsTheyWere) {
  const struct {
    int versie;
    bool tweede_regel;
    int vlaggen, reserve;
    int meldingen;  // wrong-version messages and the conversion notice before it is read
  } gevallen[] = {{750, false, 1, 1000, 2}, {741, false, 1, 1000, 2}, {740, false, 1, 999, 2},
                  {730, false, 1, 999, 2},  {721, false, 1, 999, 2},  {711, false, 0, 1000, 2},
                  {710, true, 0, 1000, 2},  {706, true, 0, 1000, 3},  {5, true, 0, 0, 4}};
  for (const auto& g : gevallen) {
    test_presenter().meldingen.clear();
    scherm.bestand = pad("old.upd");
    schrijf(scherm.bestand, oud_bestand(g.versie, g.tweede_regel, g.vlaggen, g.reserve));
    in_editor([&](UserveiligheidVenster& v) {
      v.CB_arceren = false;
      v.CB_iszekering = false;
      v.CB_islimiterend = true;
      userveiligheid_B_importClick();
      EXPECT_EQ(v.E_naam, QStringLiteral("Old fuse")) << g.versie;
      EXPECT_EQ(v.E_currentr[1], QStringLiteral("141")) << g.versie;
      EXPECT_EQ(v.CB_arceren, g.vlaggen == 1) << g.versie;
      EXPECT_FALSE(v.CB_iszekering) << g.versie;
      EXPECT_TRUE(v.CB_islimiterend) << g.versie;
    });
    EXPECT_EQ(aantal_meldingen(), g.meldingen) << g.versie;
    EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_stroom[2][1], 91) << g.versie;
  }
}

TEST_F(UpdBestand, AFileOfNoKnownFormatOrAStoppedConversionReadsNothing) {
  scherm.bestand = pad("odd.upd");
  schrijf(scherm.bestand, oud_bestand(999, false, 5, 996));
  in_editor([](UserveiligheidVenster&) { userveiligheid_B_importClick(); });
  EXPECT_EQ(aantal_meldingen(), 5) << "against 751, the conversion notice, against 710, 706 and 5";
  schrijf(scherm.bestand, oud_bestand(741, false, 1, 1000));
  test_presenter().meldingen.clear();
  p().antwoord(melding_knop1);
  p().antwoord(melding_knop2);  // "&Stop"
  in_editor([](UserveiligheidVenster&) { userveiligheid_B_importClick(); });
  EXPECT_EQ(aantal_meldingen(), 2);
  EXPECT_NE(veiligheidstypen.omschr[2][1], QStringLiteral("Old fuse"));
}

TEST_F(UpdBestand, AForeignFileOfOneEndlessLineIsNamedByItsBeginningOnly) {
  scherm.bestand = pad("foreign.upd");
  schrijf(scherm.bestand, {QStringLiteral("741") + QString(200000, QLatin1Char('x'))});
  in_editor([](UserveiligheidVenster&) { userveiligheid_B_importClick(); });
  ASSERT_EQ(aantal_meldingen(), 5);
  const QString begin = QStringLiteral("741") + QString(37, QLatin1Char('x')) + QStringLiteral("...");
  const int versies[] = {751, 0, 710, 706, 5};
  for (int i : {0, 2, 3, 4})
    EXPECT_EQ(regel(i, 0),
              QStringLiteral("Wrong version (%1 instead of %2) of the file: ").arg(begin).arg(versies[i]))
        << i;
  EXPECT_NE(veiligheidstypen.omschr[2][1].left(3), QStringLiteral("741"));
}

TEST_F(UpdBestand, ADamagedFileIsRefusedAtItsLineAndTheFormKeepsItsValues) {
  QStringList goed = oud_bestand(751, false, 5, 996);
  const struct {
    const char* wat;
    std::function<QStringList()> maak;
    int regel;
  } gevallen[] = {
      {"ends inside the points", [&] { return goed.mid(0, 20); }, 21},
      {"ends before the flags", [&] { return goed.mid(0, 44); }, 45},
      {"a point that is no number",
       [&] {
         QStringList r = goed;
         r[6] = QStringLiteral("abc");
         return r;
       },
       7},
      {"a control character",
       [&] {
         QStringList r = goed;
         r[1] = QStringLiteral("a\x01z");
         return r;
       },
       2},
      {"an endless line",
       [&] {
         QStringList r = goed;
         r[9] = QString(5000, QLatin1Char('9'));
         return r;
       },
       10},
  };
  for (const auto& g : gevallen) {
    test_presenter().meldingen.clear();
    scherm.bestand = pad("damaged.upd");
    schrijf(scherm.bestand, g.maak());
    in_editor([&](UserveiligheidVenster& v) {
      const QString naam = v.E_naam;
      userveiligheid_B_importClick();
      EXPECT_EQ(v.E_naam, naam) << g.wat;
    });
    ASSERT_EQ(aantal_meldingen(), 1) << g.wat;
    EXPECT_EQ(regel(0, 0),
              QStringLiteral("The file is damaged at line %1 and has not been read: ").arg(g.regel))
        << g.wat;
  }
  // Spare lines are not looked at: a file cut short among them still holds the whole device.
  test_presenter().meldingen.clear();
  schrijf(scherm.bestand, goed.mid(0, 100));
  in_editor([](UserveiligheidVenster&) { userveiligheid_B_importClick(); });
  EXPECT_EQ(aantal_meldingen(), 0);
  EXPECT_EQ(veiligheidstypen.omschr[2][1], QStringLiteral("Old fuse"));
}

TEST_F(UpdBestand, AFlagLineIsTrueOnlyWhenItReadsTrueInAnyCase) {
  const struct {
    const char* regel;
    bool aan;
  } gevallen[] = {{"true", true}, {"True", true}, {"TRUE", true}, {"1", false}, {"yes", false}, {"", false}};
  for (const auto& g : gevallen) {
    QStringList r = oud_bestand(751, false, 5, 996);
    r[42] = QString::fromLatin1(g.regel);  // the hatch line
    scherm.bestand = pad("flags.upd");
    schrijf(scherm.bestand, r);
    in_editor(
        [&](UserveiligheidVenster& v) {
          v.CB_arceren = !g.aan;
          userveiligheid_B_importClick();
          EXPECT_EQ(v.CB_arceren, g.aan) << g.regel;
        },
        false);
  }
}

TEST_F(UpdBestand, CancellingTheOpenDialogStillStoresTheFormIntoTheEntryOnShow) {
  scherm.bestand.clear();
  in_editor(
      [](UserveiligheidVenster& v) {
        v.E_naam = QStringLiteral("typed");
        userveiligheid_B_importClick();
        EXPECT_EQ(userveiligheid_werkkopie(2).omschr[1], QStringLiteral("typed"));
      },
      false);
  EXPECT_NE(veiligheidstypen.omschr[2][1], QStringLiteral("typed")) << "Cancel keeps the catalogue";
}

TEST_F(UpdBestand, AFileThatCannotBeWrittenIsReported) {
  scherm.bestand = pad("no/such/folder/x.upd");
  in_editor([](UserveiligheidVenster&) { userveiligheid_B_exportClick(); }, false);
  EXPECT_EQ(aantal_meldingen(), 1);
}

}  // namespace
