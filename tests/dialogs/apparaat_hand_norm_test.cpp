// User-defined devices entered from the standards' gates, as multiples of In, read back through the
// calculation and the time-current graph, and carried through the exchange file:
//  - a breaker of IEC 60898-1 Table 7, characteristic B: 1.13 In does not trip within one hour, 1.45 In
//    does (I2); 2.55 In trips within 60 s; 3 In does not trip within 0.1 s, 5 In does;
//  - a gG fuse of IEC 60269-1 Table 3, 16 A: 1.25 In does not melt within one hour, 1.6 In does; at
//    least 33 A for 10 s and 85 A for 0.1 s before melting, at most 65 A within 5 s and 150 A within 0.1 s.
// Between its points an edge is the straight line on log-log axes: log I is linear in log t.
#include <QTemporaryDir>
#include <cmath>

#include "dialogs/protection/grafiekplot.h"
#include "dialogs/protection/kabelgrafiek.h"
#include "engine/karakteristiek.h"
#include "engine/kortsluitselectie.h"
#include "userveiligheid_testomgeving.h"

namespace {

struct Band {
  const char* t[10];
  const char* links[10];
  const char* rechts[10];
};

const Band breaker_B = {{"0.01", "0.1", "1", "5", "10", "60", "300", "1800", "3600", "10000"},
                        {"3", "3", "2.6", "2.0", "1.8", "1.5", "1.3", "1.2", "1.13", "1.1"},
                        {"5", "5", "4.8", "4.0", "3.5", "2.55", "2.0", "1.6", "1.45", "1.4"}};
// 85 / 16 = 5.3125, 150 / 16 = 9.375, 33 / 16 = 2.0625, 65 / 16 = 4.0625.
const Band fuse_gG16 = {{"0.01", "0.1", "1", "5", "10", "60", "300", "1800", "3600", "10000"},
                        {"8", "5.3125", "3.2", "2.4", "2.0625", "1.7", "1.45", "1.3", "1.25", "1.2"},
                        {"15", "9.375", "6", "4.0625", "3.6", "2.6", "2.0", "1.7", "1.6", "1.5"}};

class HandUserapparaat : public UserveiligheidBasis {
 protected:
  void SetUp() override {
    UserveiligheidBasis::SetUp();
    installeer_userveiligheid_scherm(&scherm);
    ASSERT_TRUE(map.isValid());
  }
  void TearDown() override {
    installeer_userveiligheid_scherm(nullptr);
    wis_grafiek_elementen();
    kortsluit_curvepunten = {};
    UserveiligheidBasis::TearDown();
  }
  // Opens the editor on entry u, runs `actie` on its state and closes with OK.
  void in_editor(int u, const std::function<void(UserveiligheidVenster&)>& actie) {
    scherm.actie = [&](UserveiligheidVenster& v) {
      actie(v);
      return userveiligheid_B_closeClick() ? 1 : 2;
    };
    ASSERT_TRUE(edit_userveiligheid(u, false));
  }
  static void typ(UserveiligheidVenster& v, const Band& b) {
    for (int p = 1; p <= 10; ++p) {
      v.E_tijdl[p] = v.E_tijdr[p] = QLatin1String(b.t[p - 1]);
      v.E_currentl[p] = QLatin1String(b.links[p - 1]);
      v.E_currentr[p] = QLatin1String(b.rechts[p - 1]);
    }
  }
  // The current [A] at which an edge of user device u of In reaches t, as the calculation reads it.
  static double lees(int u, double In, double t, bool rechts) {
    lijst5 v = enkel_veiligheid;
    v.veiligheidtype_volgnr = u;
    v.veiligheidtype_serienr = veiligheidstypen.serienr[u];
    v.zekering = In;
    bool afbreken = false;
    const double I = bereken_afschakeltijd_beveiliging(1, 0, QString(), v, t, 0, false, false, enkel_circuit,
                                                       1.0, false, QString(), QString(), QString(), 1, 2,
                                                       !rechts, rechts, false, afbreken);
    EXPECT_FALSE(afbreken) << t;
    return I;
  }
  GescriptUserScherm scherm;
  QTemporaryDir map;
};

// A B16 typed into entry 2, exported, imported into entry 3: entry 3 holds every point, the name and the
// properties of entry 2, and the calculation reads its gates at 16 A: I2 = 1.45 x 16 = 23.2 A and
// 1.13 x 16 = 18.08 A at one hour, 2.55 x 16 = 40.8 A at 60 s, 3 x 16 = 48 A and 5 x 16 = 80 A at 0.1 s.
// Between the points, at 0.4 s (the longest disconnection of a 230 V final circuit, 411.3.2.2):
// 16 x 5 x (4.8 / 5)^(log 4 / log 10) = 78.06 A.
TEST_F(HandUserapparaat, ABreakerCarriedThroughTheFileKeepsItsGatesOfIec60898) {
  scherm.bestand = map.filePath(QStringLiteral("B16.upd"));
  in_editor(2, [](UserveiligheidVenster& v) {
    typ(v, breaker_B);
    v.E_naam = QStringLiteral("B16 by hand");
    v.CB_iszekering = false;
    v.CB_heeftinstantaneous = true;
    v.CB_islimiterend = true;
    v.CB_programmabepaald_limiterend = false;
    v.CB_arceren = true;
    userveiligheid_B_exportClick();
  });
  ASSERT_EQ(aantal_meldingen(), 0);
  in_editor(3, [](UserveiligheidVenster&) { userveiligheid_B_importClick(); });
  EXPECT_EQ(aantal_meldingen(), 0);

  const lijst7& c = veiligheidstypen;
  for (int p = 1; p <= 20; ++p) {
    EXPECT_DOUBLE_EQ(c.user_punt_stroom[3][p], c.user_punt_stroom[2][p]) << p;
    EXPECT_DOUBLE_EQ(c.user_punt_tijd[3][p], c.user_punt_tijd[2][p]) << p;
  }
  EXPECT_DOUBLE_EQ(c.user_punt_stroom[3][19], 1.45);
  EXPECT_EQ(c.omschr[3][1], QStringLiteral("B16 by hand"));
  EXPECT_EQ(c.user_soort[3], 1);
  EXPECT_EQ(c.arceren[3], c.arceren[2]);
  EXPECT_EQ(c.limiterend[3], c.limiterend[2]);
  EXPECT_EQ(c.instantaneous[3], c.instantaneous[2]);
  EXPECT_EQ(c.instantaneous[3], 4) << "the mean of the two point-1 multiples, 3 and 5";

  const struct {
    double t;
    bool rechts;
    double I;
  } gevallen[] = {{3600, true, 23.2}, {3600, false, 18.08}, {60, true, 40.8},
                  {0.1, false, 48},   {0.1, true, 80},      {0.4, true, 78.06}};
  for (const auto& g : gevallen)
    EXPECT_NEAR(lees(3, 16, g.t, g.rechts), g.I, 0.01) << g.t << (g.rechts ? " right" : " left");
}

// A gG 16 typed point by point reads the gates of IEC 60269-1 at 16 A, and the graph draws them: at 5 s
// (y 50.48 %) the right edge at 65 A (x 52.19 %), at 10 s (y 55 %) the left edge at 33 A (x 47.78 %).
// Between points, at 2 s: 16 x 6 x (4.0625 / 6)^(log 2 / log 5) = 81.16 A (x 53.64 % at y 44.52 %).
TEST_F(HandUserapparaat, AFuseReadsAndDrawsTheGatesOfIec60269) {
  in_editor(4, [](UserveiligheidVenster& v) {
    typ(v, fuse_gG16);
    v.CB_iszekering = true;
    v.CB_arceren = false;
  });
  EXPECT_EQ(veiligheidstypen.user_soort[4], 0);
  const struct {
    double t;
    bool rechts;
    double I;
  } gevallen[] = {{3600, false, 20}, {3600, true, 25.6}, {10, false, 33}, {5, true, 65},
                  {0.1, false, 85},  {0.1, true, 150},   {2, true, 81.16}};
  for (const auto& g : gevallen)
    EXPECT_NEAR(lees(4, 16, g.t, g.rechts), g.I, 0.01) << g.t << (g.rechts ? " right" : " left");

  enkel_veiligheid.veiligheidtype_volgnr = 4;
  enkel_veiligheid.veiligheidtype_serienr = veiligheidstypen.serienr[4];
  enkel_veiligheid.zekering = 16;
  enkel_veiligheid.I2 = 25.6;
  enkel_veiligheid.arceren = false;
  enkel_circuit.doeGeenKortsluitberekening = true;
  teken_kabelgrafiek();
  EXPECT_EQ(aantal_meldingen(), 0);
  // The edge where it crosses height y, from the band's lines (blue), nearest to the hand figure's x.
  auto dichtste = [](double y, double x_hand) {
    double beste = 1e9;
    for (const GrafiekElement& e : grafiek_elementen()) {
      if (e.soort != GrafiekElement::soort_lijn || e.kleur != grafiek_blauw || e.y1 == e.y2) continue;
      if (y < std::min(e.y1, e.y2) || y > std::max(e.y1, e.y2)) continue;
      const double x = e.x1 + (e.x2 - e.x1) * (y - e.y1) / (e.y2 - e.y1);
      if (std::abs(x - x_hand) < std::abs(beste - x_hand)) beste = x;
    }
    return beste;
  };
  // The graph draws an edge as chords 6 % apart in time: within 1 % in current (0.065 % of the width).
  EXPECT_NEAR(dichtste(15 * std::log10(5.0) + 40, 52.194), 52.194, 0.065);
  EXPECT_NEAR(dichtste(55, 47.778), 47.778, 0.065);
  EXPECT_NEAR(dichtste(15 * std::log10(2.0) + 40, 53.640), 53.640, 0.065);
}

}  // namespace
