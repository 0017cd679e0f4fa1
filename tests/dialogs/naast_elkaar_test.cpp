#include <gtest/gtest.h>

#include "common/getallen.h"
#include "dialogs/laying/wizard_naast_elkaar.h"

namespace {

lijst2 rijen(int n) {
  lijst2 k;
  k.dumax = 4;
  k.legwijze = legwijze_C;
  k.configuratie = 2;
  lijst240& w = k.wizard_naast_elkaar;
  w.aantal_keuzen = n;
  for (int i = 1; i <= 23; ++i) {
    w.belasting[i] = w.gelijktijdig[i] = 100;
    w.lengte[i] = 30;
    w.ernaastcorrectberekend[i] = true;
  }
  return k;
}

TEST(NaastElkaar, WorkedExample) {
  lijst2 k = rijen(3);
  lijst240& w = k.wizard_naast_elkaar;
  w.belasting[1] = 80, w.gelijktijdig[1] = 80, w.lengte[1] = 50;
  w.belasting[2] = 100, w.gelijktijdig[2] = 70, w.lengte[2] = 120, w.ernaastcorrectberekend[2] = false,
  w.dikte[2] = 20;
  w.belasting[3] = 50, w.gelijktijdig[3] = 100, w.lengte[3] = 30, w.dikte[3] = -50;
  NaastElkaarUitkomst u;
  bereken_aantal_naast_elkaar(k, u);
  // 0.64 x (1.1 - (0.125 + 0.1 + 0.2) / 3) = 0.613333; 0.7 x 0.9 x 1.3 x 1.1 = 0.9009; 0.5 x 0.75 = 0.375:
  // each cable carries more than 30 %, so each counts as a whole one.
  EXPECT_EQ(u.L_berekend[1], formatteer_waarde(1.0));
  EXPECT_EQ(u.L_berekend[2], formatteer_waarde(1.0));
  EXPECT_EQ(u.L_berekend[3], formatteer_waarde(1.0));
  EXPECT_EQ(w.berekend_aantal, 3) << "three loaded cables: the table's three, not 1.89";
  EXPECT_EQ(u.E_resultaat, QStringLiteral(" 3"));

  lijst2 een = rijen(1);
  een.wizard_naast_elkaar.belasting[1] = een.wizard_naast_elkaar.gelijktijdig[1] = 80;
  bereken_aantal_naast_elkaar(een, u);
  EXPECT_EQ(een.wizard_naast_elkaar.berekend_aantal, 1) << "0.64 counts as one cable";
}

// IEC 60364-5-52, notes to B.52.17: a cable expected to carry no more than 30 % of its grouped capacity
// may be ignored; there is no rule for counting a loaded cable as part of one.
TEST(NaastElkaar, OnlyCablesAtThirtyPercentOrLessAreLeftOut) {
  const struct {
    const char* naam;
    int belasting, gelijktijdig;
    bool correct;
    int dikte;
    double rij2;
    int aantal;
  } gevallen[] = {
      {"30 % of full load", 30, 100, true, 0, 0, 1},
      {"60 % of the time at 50 %", 60, 50, true, 0, 0, 1},
      {"31 % counts whole", 31, 100, true, 0, 1, 2},
      {"80 % and thinner counts whole", 80, 100, true, -50, 1, 2},
      // 1.3 x 1.5 = 1.95: what raises the count stays.
      {"not sized for grouping, thicker", 100, 100, false, 100, 1.3 * 1.5, 3},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    lijst2 k = rijen(2);
    lijst240& w = k.wizard_naast_elkaar;
    w.belasting[2] = g.belasting, w.gelijktijdig[2] = g.gelijktijdig;
    w.ernaastcorrectberekend[2] = g.correct, w.dikte[2] = g.dikte;
    NaastElkaarUitkomst u;
    bereken_aantal_naast_elkaar(k, u);
    EXPECT_EQ(u.L_berekend[2], formatteer_waarde(g.rij2));
    EXPECT_EQ(w.berekend_aantal, g.aantal);
  }
  // The own cable is the one the factor is for: it counts, however lightly it is loaded.
  lijst2 k = rijen(2);
  k.wizard_naast_elkaar.belasting[1] = 0;
  NaastElkaarUitkomst u;
  bereken_aantal_naast_elkaar(k, u);
  EXPECT_EQ(k.wizard_naast_elkaar.berekend_aantal, 2);
  // Ten loaded cables with heat-conducting sheaths: 10 x 0.85 = 8.5 would round to 9, below the ten laid.
  lijst2 tien = rijen(10);
  tien.wizard_naast_elkaar.mantelsgeleidenwarmtegoed = true;
  bereken_aantal_naast_elkaar(tien, u);
  EXPECT_EQ(tien.wizard_naast_elkaar.berekend_aantal, 10);
}

TEST(NaastElkaar, FullRowsCountThemselvesWithTheClassesAtTheEnd) {
  struct Geval {
    int n;
    const char* tekst;
  };
  for (const Geval g : {Geval{1, " 1"}, Geval{20, " 20"}, Geval{21, " ≥21"}, Geval{22, " ≥40"}, Geval{23, " ≥100"}}) {
    lijst2 k = rijen(g.n);
    NaastElkaarUitkomst u;
    bereken_aantal_naast_elkaar(k, u);
    EXPECT_EQ(k.wizard_naast_elkaar.berekend_aantal, g.n);
    EXPECT_EQ(u.E_resultaat, QString::fromUtf8(g.tekst));
  }
  lijst2 k = rijen(25);
  NaastElkaarUitkomst u;
  bereken_aantal_naast_elkaar(k, u);
  EXPECT_EQ(k.wizard_naast_elkaar.aantal_keuzen, 23);
  k.wizard_naast_elkaar.eenaderiggeenmantels = true;  // 23 x 1.2: shown as ≥100, stored as 23
  bereken_aantal_naast_elkaar(k, u);
  EXPECT_EQ(k.wizard_naast_elkaar.berekend_aantal, 23);
  EXPECT_EQ(u.E_resultaat, QStringLiteral(" ≥100"));
}

TEST(NaastElkaar, OptionsLayersThicknessAndLength) {
  lijst2 k = rijen(3);
  lijst240& w = k.wizard_naast_elkaar;
  NaastElkaarUitkomst u;
  w.meerderelagennietgebundeld = 3;
  bereken_aantal_naast_elkaar(k, u);
  EXPECT_EQ(w.berekend_aantal, 5) << "3 / 0.73 = 4.11";
  k.configuratie = 1;
  bereken_aantal_naast_elkaar(k, u);
  EXPECT_EQ(w.berekend_aantal, 3) << "bunched: layers ignored";
  w.eenaderiggeenmantels = w.mantelsgeleidenwarmtegoed = true;
  bereken_aantal_naast_elkaar(k, u);
  EXPECT_EQ(w.berekend_aantal, 4) << "3 x 1.02 = 3.06 rounds up";
  w.eenaderiggeenmantels = w.mantelsgeleidenwarmtegoed = false;
  w.dikte[2] = 3, w.dikte[3] = -4;
  bereken_aantal_naast_elkaar(k, u);
  EXPECT_EQ(w.dikte[2], 0);
  EXPECT_EQ(w.dikte[3], 0);
  // Row 1 not sized for grouping and twice as thick: 1.3 x 1.5 = 1.95 before its length.
  w.aantal_keuzen = 1;
  w.ernaastcorrectberekend[1] = false;
  w.dikte[1] = 100;
  k.dumax = 5;
  k.legwijze = legwijze_A1;
  const struct {
    int lengte;
    double x;
  } lengten[] = {{40, 1.3 * 1.5},
                 {41, (1.1 - (0.1025 + 0.1 + 0.1) / 3) * 1.3 * 1.5},
                 {1000, 1.0}};  // 1.95 x 0.3 = 0.585: a loaded cable still counts whole
  for (const auto& l : lengten) {
    w.lengte[1] = l.lengte;
    bereken_aantal_naast_elkaar(k, u);
    EXPECT_EQ(u.L_berekend[1], formatteer_waarde(l.x)) << l.lengte << " m";
  }
  w.lengte[1] = 50;
  k.dumax = 4;
  k.legwijze = legwijze_C;
  bereken_aantal_naast_elkaar(k, u);
  EXPECT_EQ(u.L_berekend[1], formatteer_waarde((1.1 - (0.125 + 0.1 + 0.2) / 3) * 1.3 * 1.5)) << "1.86875";
}

TEST(NaastElkaar, RowsOfACount) {
  const std::pair<int, int> gevallen[] = {{20, 20}, {21, 21}, {39, 21}, {40, 22}, {99, 22}, {100, 23}, {120, 23}};
  for (const auto& [aantal, rijen_] : gevallen) EXPECT_EQ(geef_aantal_rijen_naast_elkaar(aantal), rijen_) << aantal;
}

}  // namespace
