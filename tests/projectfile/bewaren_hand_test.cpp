// What the user typed comes back from the project file as typed, in the parts the round trip of the
// whole layout does not reach: route 2's own values (the differences line), the notes pads, and
// numbers at the ends of what a double holds.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cfloat>
#include <climits>
#include <cmath>
#include <unordered_set>

#include "common/notities.h"
#include "project_hulp.h"
#include "projectfile/circuitblok.h"
#include "scripted_presenter.h"

namespace {

class BewarenHand : public ::testing::Test {
 protected:
  void SetUp() override {
    getoond_tip_001 = 1;
    land_index = 0;
    pad = map.filePath(QStringLiteral("project"));
    maak_gevuld_project(1);
  }
  bool bewaar() { return do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false); }
  bool laad(const std::function<void()>& standaard = {}) {
    return do_laad_berekeningsbestand(map.path(), QStringLiteral("project"), -1, standaard);
  }
  static std::vector<QString> foutmeldingen() {
    std::vector<QString> uit;
    for (const auto& m : test_presenter().meldingen)
      if (m.args.soort == melding_fout) uit.push_back(m.regel(0) + QLatin1Char(' ') + m.regel(1));
    return uit;
  }

  QTemporaryDir map;
  QString pad;
};

// The fields of a cable record that route 2 keeps only where it differs from route 1: those of route
// 1's layout outside route 2's own section.
std::vector<VeldVerwijzing> route2_verschilvelden(lijst2& k) {
  VeldVerzamelaar r1, r2;
  indeling_kabel_route1(r1, k);
  indeling_kabel_route2(r2, k, k);
  std::unordered_set<const void*> eigen;
  for (const VeldVerwijzing& v : r2.velden) eigen.insert(v.adres);
  std::vector<VeldVerwijzing> uit;
  for (const VeldVerwijzing& v : r1.velden)
    if (!eigen.count(v.adres)) uit.push_back(v);
  return uit;
}

}  // namespace

// Route 2's differences share one line, "n=value|n=value": a text holding "|", "=", "&#", a line
// break or letters outside the code page, an empty text, and numbers at the ends of the range must
// still come back to their own field, and the file must open again.
TEST_F(BewarenHand, RouteTwoValuesThatDifferFromRouteOneComeBackAsTyped) {
  enkel_kabel_route2 = enkel_kabel;
  const std::vector<VeldVerwijzing> velden = route2_verschilvelden(enkel_kabel_route2);
  std::vector<QString*> teksten;
  std::vector<double*> reeel;
  std::vector<int*> geheel;
  for (const VeldVerwijzing& v : velden) {
    if (v.soort == VeldVerwijzing::tekst) teksten.push_back(static_cast<QString*>(v.adres));
    if (v.soort == VeldVerwijzing::reeel) reeel.push_back(static_cast<double*>(v.adres));
    if (v.soort == VeldVerwijzing::geheel) geheel.push_back(static_cast<int*>(v.adres));
  }
  const QString teksten_in[] = {QStringLiteral("a|b"),
                                QStringLiteral("3=4|5=x"),
                                QStringLiteral("&#124; as typed"),
                                QStringLiteral("two\r\nlines"),
                                QStringLiteral("  blanks  "),
                                QStringLiteral("Ω µ ≤ 😀 € ß"),
                                QStringLiteral("\"quoted\"; semi"),
                                QString()};
  const double reeel_in[] = {1e-300, 1e300, -2.5, 4.9406564584124654e-324, 123456.789012345, -1e-300};
  const int geheel_in[] = {INT_MIN, INT_MAX, -1};
  ASSERT_GE(teksten.size(), std::size(teksten_in));
  ASSERT_GE(reeel.size(), std::size(reeel_in));
  ASSERT_GE(geheel.size(), std::size(geheel_in));
  // The empty text only differs where route 1 holds one.
  *teksten[std::size(teksten_in) - 1] = QStringLiteral("route 1");
  enkel_kabel = enkel_kabel_route2;
  for (size_t i = 0; i < std::size(teksten_in); ++i) *teksten[i] = teksten_in[i];
  for (size_t i = 0; i < std::size(reeel_in); ++i) *reeel[i] = reeel_in[i];
  for (size_t i = 0; i < std::size(geheel_in); ++i) *geheel[i] = geheel_in[i];
  const lijst2 route2 = enkel_kabel_route2;

  ASSERT_TRUE(bewaar());
  test_presenter().wis();
  ASSERT_TRUE(laad([] { enkel_kabel_route2 = lijst2{}; }));
  EXPECT_TRUE(foutmeldingen().empty()) << foutmeldingen().front().toStdString();
  lijst2 terug = enkel_kabel_route2, verwacht = route2;
  const std::vector<VeldVerwijzing> a = route2_verschilvelden(terug), b = route2_verschilvelden(verwacht);
  verwacht_gelijk(a, b, "route 2");
}

// A value no finite double holds (a result of a division by zero left in route 2, say) would make the
// file unreadable as "inf" or "nan": it is written as the rest of the file writes such values, and the
// save says so.
TEST_F(BewarenHand, ARouteTwoValueThatIsNotFiniteIsWrittenSoTheFileOpensAgain) {
  enkel_kabel_route2 = enkel_kabel;
  std::vector<double*> reeel;
  for (const VeldVerwijzing& v : route2_verschilvelden(enkel_kabel_route2))
    if (v.soort == VeldVerwijzing::reeel) reeel.push_back(static_cast<double*>(v.adres));
  ASSERT_GE(reeel.size(), 4u);
  *reeel[0] = HUGE_VAL;
  *reeel[1] = -HUGE_VAL;
  *reeel[2] = std::nan("");
  *reeel[3] = 7.25;  // an ordinary difference beside them stays
  test_presenter().wis();
  ASSERT_TRUE(bewaar());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(
      test_presenter().meldingen[0].regel(0).startsWith(QStringLiteral("3 value(s) could not be saved")))
      << test_presenter().meldingen[0].regel(0).toStdString();

  test_presenter().wis();
  ASSERT_TRUE(laad([] { enkel_kabel_route2 = lijst2{}; }));
  EXPECT_TRUE(foutmeldingen().empty()) << foutmeldingen().front().toStdString();
  std::vector<double*> terug;
  for (const VeldVerwijzing& v : route2_verschilvelden(enkel_kabel_route2))
    if (v.soort == VeldVerwijzing::reeel) terug.push_back(static_cast<double*>(v.adres));
  EXPECT_EQ(*terug[0], grootste_projectreal);
  EXPECT_EQ(*terug[1], -grootste_projectreal);
  EXPECT_EQ(*terug[2], 0.0);
  EXPECT_EQ(*terug[3], 7.25);
}

// Notes pad lines that look like the file's own markers, empty lines (also at the end), line ends and
// blanks inside a line, all come back line for line in their own pad.
TEST_F(BewarenHand, NotesLinesThatLookLikeTheFilesMarkersStayInTheirPad) {
  const QStringList pad1 = {QString(),
                            QStringLiteral("MEMO2"),
                            QStringLiteral("end_of_all_memos"),
                            QStringLiteral("&#45;#-#-#-#-#-#-#-#-#-"),
                            QStringLiteral("-#-#-#-#-#-#-#-#-#-"),
                            QStringLiteral("cr\rinside"),
                            QStringLiteral("  lead and trail  "),
                            QStringLiteral("Ω µ ≤ 😀 ; = \""),
                            QString(),
                            QString()};
  const QStringList pad2 = {QStringLiteral("MEMO1"), QStringLiteral("-#-#-#-#-#-#-#-#-#-"), QString()};
  zet_notitieregels(1, pad1);
  zet_notitieregels(2, pad2);
  ASSERT_TRUE(bewaar());
  test_presenter().wis();
  ASSERT_TRUE(laad([] {
    zet_notitieregels(1, {QStringLiteral("scrambled")});
    zet_notitieregels(2, {});
  }));
  EXPECT_TRUE(foutmeldingen().empty());
  EXPECT_EQ(notitieblok1.regels(), pad1);
  EXPECT_EQ(notitieblok2.regels(), pad2);

  // An empty pad stays empty, not one empty line.
  zet_notitieregels(1, {});
  zet_notitieregels(2, {QString()});
  ASSERT_TRUE(bewaar());
  ASSERT_TRUE(laad());
  EXPECT_TRUE(notitieblok1.regels().isEmpty());
  EXPECT_EQ(notitieblok2.regels(), QStringList{QString()});
}

// Numbers at the ends of what the fixed fifteen-digit form holds, in fields of the single cable, a
// trunk cable, the calculation parameters and the calculator: each comes back as the form writes it.
TEST_F(BewarenHand, NumbersAtTheEndsOfTheRangeComeBack) {
  struct Geval {
    double in, terug;
  };
  const Geval gevallen[] = {
      {0.0, 0.0},
      {1e-300, 1e-300},
      {-1e300, -1e300},
      {1e300, 1e300},
      {DBL_MIN, 2.22507385850720e-308},  // fifteen digits
      {4.9406564584124654e-324, 4.9406564584124654e-324},
      {123456789.012345678, 123456789.012346},
      {-0.1, -0.1},
  };
  for (const Geval& g : gevallen) {
    enkel_kabel.lengte = g.in;
    stamkabels[3].sub_kw[1] = g.in;
    rekenparameters.netvermogen_max = g.in;
    test_presenter().wis();
    ASSERT_TRUE(bewaar()) << g.in;
    ASSERT_TRUE(laad([] {
      enkel_kabel.lengte = 77;
      stamkabels[3].sub_kw[1] = 77;
      rekenparameters.netvermogen_max = 77;
    })) << g.in;
    EXPECT_TRUE(foutmeldingen().empty()) << g.in;
    for (double w : {enkel_kabel.lengte, stamkabels.lees(3).sub_kw[1], rekenparameters.netvermogen_max}) {
      EXPECT_EQ(w, g.terug) << g.in;
    }
  }
}
