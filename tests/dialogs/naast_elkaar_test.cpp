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
  // 0.64 x (1.1 - (0.125 + 0.1 + 0.2) / 3) = 0.613333; 0.7 x 0.9 x 1.3 x 1.1 = 0.9009; 0.5 x 0.75 = 0.375.
  EXPECT_EQ(u.L_berekend[2], formatteer_waarde(0.9009));
  EXPECT_EQ(u.L_berekend[3], formatteer_waarde(0.375));
  EXPECT_EQ(w.berekend_aantal, 2) << "T = 1.889233";
  EXPECT_EQ(u.E_resultaat, QStringLiteral(" 2"));

  lijst2 een = rijen(1);
  een.wizard_naast_elkaar.belasting[1] = een.wizard_naast_elkaar.gelijktijdig[1] = 80;
  bereken_aantal_naast_elkaar(een, u);
  EXPECT_EQ(een.wizard_naast_elkaar.berekend_aantal, 1) << "0.64 counts as one cable";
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
  w.aantal_keuzen = 1;
  w.lengte[1] = 40;
  bereken_aantal_naast_elkaar(k, u);
  EXPECT_EQ(u.L_berekend[1], formatteer_waarde(1.0)) << "40 m: no length factor";
  w.lengte[1] = 1000;
  k.dumax = 5;
  k.legwijze = legwijze_A1;
  bereken_aantal_naast_elkaar(k, u);
  EXPECT_EQ(u.L_berekend[1], formatteer_waarde(0.3)) << "the length factor never below 0.3";
  w.belasting[1] = 0;
  bereken_aantal_naast_elkaar(k, u);
  EXPECT_EQ(w.berekend_aantal, 0);
  EXPECT_EQ(u.E_resultaat, QStringLiteral(" 0"));
}

TEST(NaastElkaar, RowsOfACount) {
  const std::pair<int, int> gevallen[] = {{20, 20}, {21, 21}, {39, 21}, {40, 22}, {99, 22}, {100, 23}, {120, 23}};
  for (const auto& [aantal, rijen_] : gevallen) EXPECT_EQ(geef_aantal_rijen_naast_elkaar(aantal), rijen_) << aantal;
}

}  // namespace
