#include "model/kabeldef_lezer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "scripted_presenter.h"

namespace {
QString regel(const QString& waarde, int labelbreedte = kabeldef_labelbreedte) {
  return QString(labelbreedte, QLatin1Char('.')) + waarde;
}

KabeldefLezer lezer(std::vector<QString> regels) {
  KabeldefLezer f;
  f.open_regels(QStringLiteral("kabel.def"), std::move(regels));
  return f;
}

TEST(KabeldefLezer, FlagIsTheCharacterRightAfterTheLabelColumn) {
  const std::pair<const char*, bool> gevallen[] = {{"J", true},  {"j", true},   {"Y", true},  {"y", true},
                                                   {"Ja", true}, {"yes", true}, {"N", false}, {"0", false},
                                                   {"1", false}, {" J", false}, {"", false}};
  for (auto [waarde, verwacht] : gevallen) {
    KabeldefLezer f = lezer({regel(QString::fromLatin1(waarde))});
    bool b = !verwacht;
    f.lees(b);
    EXPECT_EQ(b, verwacht) << waarde;
  }
  KabeldefLezer f = lezer({regel(QStringLiteral("Y")), regel(QStringLiteral("J"))});
  bool b = true;
  f.lees_alleen_j(b);
  EXPECT_FALSE(b) << "the cabinet flag takes only J";
  f.lees_alleen_j(b);
  EXPECT_TRUE(b);
  EXPECT_EQ(f.aantal_fouten(), 0);
}

TEST(KabeldefLezer, NumbersIntegersAndTextsFollowTheFileConventions) {
  KabeldefLezer f =
      lezer({regel(QStringLiteral("0.0183")), regel(QStringLiteral("  -2  rest of the line")),
             regel(QStringLiteral("1E6")), regel(QStringLiteral("42")), regel(QStringLiteral("blank "))});
  double a = 0, b = 0, c = 0;
  int i = 0;
  QString t;
  f.lees(a);
  f.lees(b);
  f.lees(c);
  f.lees(i);
  f.lees(t);
  EXPECT_DOUBLE_EQ(a, 0.0183);
  EXPECT_DOUBLE_EQ(b, -2.0);
  EXPECT_DOUBLE_EQ(c, 1e6);
  EXPECT_EQ(i, 42);
  EXPECT_EQ(t, QStringLiteral("blank ")) << "a text keeps its trailing blanks";
  EXPECT_EQ(f.aantal_fouten(), 0);
}

TEST(KabeldefLezer, BadValueKeepsItsTargetAndDoesNotShiftTheNextLines) {
  // A 79-character label, an integer written as a real, an empty number and text where a number
  // stands: each spoils only its own value.
  KabeldefLezer f = lezer({regel(QStringLiteral("5"), 79).left(79), regel(QStringLiteral("12.5")),
                           regel(QString()), regel(QStringLiteral("abc")), regel(QStringLiteral("7"))});
  int kort = 11, geen_geheel = 12, leeg = 13;
  double tekst = 14;
  int goed = 0;
  f.lees(kort);
  f.lees(geen_geheel);
  f.lees(leeg);
  f.lees(tekst);
  f.lees(goed);
  EXPECT_EQ(kort, 11);
  EXPECT_EQ(geen_geheel, 12);
  EXPECT_EQ(leeg, 13);
  EXPECT_EQ(tekst, 14);
  EXPECT_EQ(goed, 7);
  EXPECT_EQ(f.aantal_fouten(), 4);

  f.meld_fouten();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u) << "all faults of the file in one message";
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_fout);
  EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[1][0].contains(QStringLiteral("4 value(s) not read")));
  EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[1][1].startsWith(QStringLiteral("First: line 1:")));
}

TEST(KabeldefLezer, PastTheEndNumbersReadZeroTextsEmptyAndTheEndIsReportedOnce) {
  KabeldefLezer f = lezer({});
  double d = 5;
  int i = 5;
  QString t = QStringLiteral("x");
  bool b = true;
  f.lees(d);
  f.lees(i);
  f.lees(t);
  f.lees(b);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(i, 0);
  EXPECT_TRUE(t.isEmpty());
  EXPECT_FALSE(b);
  EXPECT_EQ(f.aantal_fouten(), 1);
}

TEST(KabeldefLezer, ListTakesAtMost31NumbersAndATrailingBlankIsHarmless) {
  QStringList vijfendertig;
  for (int n = 1; n <= 35; ++n) vijfendertig << QString::number(n);
  KabeldefLezer f = lezer({regel(QStringLiteral("1.5 2.5 4 ")), regel(vijfendertig.join(QLatin1Char(' '))),
                           regel(QStringLiteral("9"))});
  KabeldefLijst l{};
  l[4] = 99;
  EXPECT_EQ(f.lees_lijst(l), 3);
  EXPECT_DOUBLE_EQ(l[3], 4.0);
  EXPECT_DOUBLE_EQ(l[4], 99.0) << "entries past the count keep their value";
  EXPECT_EQ(f.lees_lijst(l), 31);
  EXPECT_DOUBLE_EQ(l[31], 31.0);
  int volgende = 0;
  f.lees(volgende);
  EXPECT_EQ(volgende, 9);
  EXPECT_EQ(f.aantal_fouten(), 0);
}

TEST(KabeldefLezer, RowOf31RunsOnOverNumberLinesButNotIntoTheNextLabel) {
  QStringList eerste, tweede;
  for (int n = 1; n <= 20; ++n) eerste << QString::number(n);
  for (int n = 21; n <= 31; ++n) tweede << QString::number(n);
  KabeldefLezer f = lezer({regel(eerste.join(QLatin1Char(' '))), tweede.join(QLatin1Char(' ')),
                           regel(QStringLiteral("1 2 3")),
                           QStringLiteral("3 phases, a label that begins with a number").leftJustified(80) +
                               QStringLiteral("8")});
  KabeldefLijst rij{};
  f.lees_rij(rij);
  EXPECT_DOUBLE_EQ(rij[31], 31.0);
  EXPECT_EQ(f.aantal_fouten(), 0);
  KabeldefLijst kort{};
  f.lees_rij(kort);
  EXPECT_EQ(f.aantal_fouten(), 1) << "a short row is a fault";
  int volgende = 0;
  f.lees(volgende);
  EXPECT_EQ(volgende, 8) << "the labelled line after a short row stays for its own value";
}

TEST(KabeldefLezer, MissingEndLineIsReportedOnceAndReadingPicksUpAfterTheSectionEnd) {
  // Section 1 here has two values; the second is missing in the file.
  KabeldefLezer f =
      lezer({regel(QStringLiteral("1")), QStringLiteral("---- end"), regel(QStringLiteral("blank")),
             QStringLiteral("---- next section"), regel(QStringLiteral("3"))});
  f.begin_sectie(1);
  int a = 0, b = 0;
  f.lees(a);
  f.lees(b);
  EXPECT_FALSE(f.check_einde_sectie(1));
  ASSERT_EQ(test_presenter().eenvoudig.size(), 1u);
  EXPECT_EQ(test_presenter().eenvoudig[0], QStringLiteral("error in def file, end of general parameters. (") +
                                               regel(QString(), 0) + QStringLiteral(")"));
  f.sla_regel_over();
  int volgende = 0;
  f.lees(volgende);
  EXPECT_EQ(volgende, 3) << "the next section reads right";
}

TEST(KabeldefLezer, EndLineWithATrailingBlankFailsTheCheck) {
  KabeldefLezer f = lezer({QStringLiteral("----"), regel(QStringLiteral("blank "))});
  f.begin_sectie(3);
  EXPECT_FALSE(f.check_einde_sectie(3));
  ASSERT_EQ(test_presenter().eenvoudig.size(), 1u);
  EXPECT_EQ(test_presenter().eenvoudig[0], QStringLiteral("error in def file, end of cables (blank )"));
}
// Read from a file: each line end kind, a text in the code page, and a section end found again
// after a missing value.
TEST(KabeldefLezer, FileWithMixedLineEndsReadsLikeItsLines) {
  QTemporaryDir d;
  const QString pad = d.filePath(QStringLiteral("kabel.def"));
  const QByteArray label(kabeldef_labelbreedte, '.');
  {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("title\r\n" + label + "Gr\xF6\xDF" "e \x80 \r" + label + "2.5\n" + "---- end\r\n" + label +
            "blank\r\n" + "---- next\r\n" + label + "7");
  }
  KabeldefLezer f;
  ASSERT_TRUE(f.open(pad));
  f.sla_regel_over();
  f.begin_sectie(1);
  QString t;
  double a = 0;
  int b = 0;
  f.lees(t);
  f.lees(a);
  f.lees(b);  // the end line's text stands where this value should be
  EXPECT_EQ(t, QStringLiteral("Größe € "));
  EXPECT_DOUBLE_EQ(a, 2.5);
  EXPECT_FALSE(f.check_einde_sectie(1));
  EXPECT_EQ(test_presenter().eenvoudig.size(), 1u);
  f.sla_regel_over();
  int volgende = 0;
  f.lees(volgende);
  EXPECT_EQ(volgende, 7);
  EXPECT_TRUE(f.eof());
  EXPECT_EQ(f.regelnummer(), 7);
}
}  // namespace
