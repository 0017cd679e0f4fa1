// The heat balance of a switchgear cabinet: sources, walls, remaining heat, air flow and fan power,
// against hand calculations.
#include "dialogs/tools/kastventilatie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/getallen.h"
#include "common/instellingen.h"

namespace {

class Kastventilatieberekening : public ::testing::Test {
 protected:
  void SetUp() override {
    taal_index = 1;
    kastventilatie = Kastventilatie{};
    k.kasttemp = 35;
    k.schakelruimtetemp = 25;
    k.buitentemp = 30;
    k.gelijktijdig = 100;
    k.materiaal = 1;
    k.kleurdiepte = 100;
  }
  void TearDown() override { kastventilatie = Kastventilatie{}; }
  static QString grof(double x, int spaties) { return formatteer_waarde(x, false, true, 0, spaties); }
  Kastventilatie k;
};

constexpr double asfactor = 1057535.7071849997 / 776538;  // W fan shaft power per m3/h

TEST_F(Kastventilatieberekening, EverySourceCountsAndSimultaneityScalesThemAll) {
  k.aantal_computer = 1;                                            // 100
  k.aantal_ACsupply = 1, k.amp_ACsupply = 2, k.spanning_ACsupply = 230;  // 0.05 * 2 * 230 = 23
  k.aantal_DCsupply = 1, k.amp_DCsupply = 5, k.spanning_DCsupply = 24;   // 0.1 * 5 * 24 = 12
  k.aantal_contactor3w = 2;  // 2*3 + 2*5 + 2*6*0.7 + 2*15*0.5 + lamps 2*5 = 6 + 10 + 8.4 + 15 + 10
  k.signaallamp = true;
  k.aantal_contactor16w = 1;  // 16 + 5 + 80*0.7 + 75*0.5 + lamp 5 = 119.5
  k.aantal_FO1 = 1, k.kWas_FO1 = 5.5;  // 3 % of 5.5 kW = 165
  k.aantal_FO4 = 2, k.kWas_FO4 = 1;    // 60
  k.aantal_hulprelais = 4, k.aantal_stuurstroomautomaten_1f = 2, k.aantal_stuurstroomautomaten_3f = 1;  // 6+8+15
  k.zonneinstraling = true, k.lengte = 0.8, k.hoogte = 2.0;  // 0.8 * 2 * 800 = 1280
  k.apartberekend = 50;
  const double S = 100 + 23 + 12 + (6 + 10 + 8.4 + 15 + 10) + 119.5 + 165 + 60 + (6 + 8 + 15) + 1280 + 50;
  k.gelijktijdig = 50;
  const KastventilatieResultaat r = bereken_kastventilatie(k, 1);
  EXPECT_NEAR(r.P, S / 2, 1e-9);
  EXPECT_EQ(r.E_totaalvermogen, grof(S / 2, 1));

  k.gelijktijdig = 0;  // a cleared simultaneity: nothing to remove, no flow
  const KastventilatieResultaat nul = bereken_kastventilatie(k, 1);
  EXPECT_EQ(nul.P, 0);
  EXPECT_EQ(nul.Q, 0);
  EXPECT_EQ(k.berekend_asvermogen, 0);
}

TEST_F(Kastventilatieberekening, ClosedCabinetSendsAllHeatToTheAirCorrectedForAltitude) {
  k.apartberekend = 1000;  // no free face: A = 0
  k.hoogtebovenzee = 1000;
  k.werkelijkeflow = 100;
  const KastventilatieResultaat r = bereken_kastventilatie(k, 1);
  EXPECT_EQ(r.A, 0);
  EXPECT_EQ(r.Pc, 0);
  EXPECT_EQ(r.Prad, 0);
  EXPECT_DOUBLE_EQ(r.rest, 1000);
  // At 1000 m the air pressure is 0.977442^5.25588 = 0.886994 of sea level (ISO 2533): 349.495 m3/h.
  const double Q = 1000 * 3.1 / 10 / 0.886994;
  EXPECT_NEAR(r.Q, Q, 1e-3);
  EXPECT_EQ(r.E_advicedflow, grof(r.Q, 1));
  EXPECT_EQ(k.werkelijkeflow, 349);
  EXPECT_EQ(k.berekend_asvermogen, static_cast<int>(std::lrint(Q * asfactor)));
  EXPECT_EQ(r.E_berekend_asvermogen, QStringLiteral(" ") + QString::number(k.berekend_asvermogen));
  EXPECT_FALSE(r.geen_debiet);
  EXPECT_TRUE(r.melding.isEmpty());

  // A smaller need later never lowers the installed flow.
  k.apartberekend = 100;
  bereken_kastventilatie(k, 1);
  EXPECT_EQ(k.werkelijkeflow, 349);
}

// The heat reaches the outer face through the inside film (1/8) and the wall (1/lambda) and leaves it
// by the outside film (1/8) and radiation side by side. Outer face temperatures Tw solved by hand for
// 35 °C inside, 25 °C outside, colour 70 %, one front face of 1 x 2 m (A = 0.9 x 2 = 1.8 m2, IEC 60890
// Table III): (35 - Tw) / (1/8 + 1/lambda) = 8 (Tw - 25) + 0.7 C12 ((Tw + 273)^4 - 298^4) / 100^4.
TEST_F(Kastventilatieberekening, WallsTakeConvectionAndRadiationByMaterial) {
  k.apartberekend = 1000;
  k.voorkant = true, k.lengte = 1, k.hoogte = 2;
  struct Geval {
    int materiaal;
    double lambda, Tw, Pc, Prad;
  };
  const Geval gevallen[] = {{1, 79, 29.021427, 57.908552, 20.266442},
                            {2, 27, 28.837100, 55.254245, 13.206766},
                            {3, 237, 29.645213, 66.891064, 7.700029},
                            {4, 8, 27.476739, 35.665035, 18.502447}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.materiaal);
    k.materiaal = g.materiaal;
    k.kleurdiepte = 70;
    const KastventilatieResultaat r = bereken_kastventilatie(k, 1);
    EXPECT_NEAR(r.A, 1.8, 1e-12);
    EXPECT_NEAR(r.U, 1 / (1 / g.lambda + 0.125 + 0.125), 1e-9);
    EXPECT_NEAR(r.Pc, 1.8 * 8 * (g.Tw - 25), 1e-4);
    EXPECT_NEAR(r.Pc, g.Pc, 1e-4);
    EXPECT_NEAR(r.Prad, g.Prad, 1e-4);
    // What leaves the face is what the inside film and the wall let through.
    EXPECT_NEAR(r.Pc + r.Prad, 1.8 * (35 - g.Tw) / (0.125 + 1 / g.lambda), 1e-3);
    EXPECT_NEAR(r.rest, 1000 - r.Pc - r.Prad, 1e-9);
  }
  // Forced air on both sides: both films 1/30.
  k.materiaal = 1, k.interneflow = k.externeflow = true;
  EXPECT_NEAR(bereken_kastventilatie(k, 1).U, 1 / (1 / 79.0 + 2 / 30.0), 1e-9);
  // A material from an edited file outside 1..4 counts as coated steel.
  k.materiaal = 9;
  EXPECT_NEAR(bereken_kastventilatie(k, 1).U, 1 / (1 / 79.0 + 2 / 30.0), 1e-9);
}

TEST_F(Kastventilatieberekening, ConvectionIsCappedAtTheLossAndNoRemainderNeedsNoFlow) {
  k.apartberekend = 10;
  k.voorkant = k.achterkant = k.linkerkant = k.rechterkant = k.bovenkant = k.onderkant = true;
  k.lengte = 2, k.hoogte = 2, k.diepte = 0.6;
  k.werkelijkeflow = 50;
  k.berekend_asvermogen = 77;
  const KastventilatieResultaat r = bereken_kastventilatie(k, 1);
  EXPECT_NEAR(r.A, 0.9 * (2 * 4 + 2 * 1.2) + 1.2, 1e-12);  // sides 0.9, top 1, floor not counted
  EXPECT_DOUBLE_EQ(r.Pc, 10);
  EXPECT_EQ(r.rest, 0);
  EXPECT_EQ(r.Q, 0);
  EXPECT_EQ(k.werkelijkeflow, 50);
  EXPECT_EQ(k.berekend_asvermogen, 0);
}

TEST_F(Kastventilatieberekening, ColderCabinetThanRoomAddsHeatFromTheWalls) {
  k.apartberekend = 100;
  k.voorkant = true, k.lengte = 1, k.hoogte = 1;
  k.kasttemp = 30, k.schakelruimtetemp = 35;
  k.luchtdirectvanbuiten = true, k.buitentemp = 20;
  const KastventilatieResultaat r = bereken_kastventilatie(k, 1);
  EXPECT_LT(r.Pc, 0);
  EXPECT_LT(r.Prad, 0);
  EXPECT_NEAR(r.rest, 100 - r.Pc - r.Prad, 1e-9);
  EXPECT_NEAR(r.Q, r.rest * 3.1 / 10, 1e-9);  // inlet from outside at 20 °C
  EXPECT_EQ(r.Tin, 20);
}

// No air at or above the cabinet temperature can carry heat out: a message, and neither a negative nor
// an infinite flow or fan power.
TEST_F(Kastventilatieberekening, InletNotColderThanCabinetGivesAMessageNotAFlow) {
  k.apartberekend = 500;
  k.werkelijkeflow = 120;
  k.berekend_asvermogen = 160;
  struct Geval {
    int kasttemp;
    bool van_buiten;
  };
  for (const Geval& g : {Geval{25, false}, {28, true}, {30, true}, {20, false}}) {
    SCOPED_TRACE(g.kasttemp);
    k.kasttemp = g.kasttemp;
    k.luchtdirectvanbuiten = g.van_buiten;
    const KastventilatieResultaat r = bereken_kastventilatie(k, 1);
    EXPECT_TRUE(r.geen_debiet);
    EXPECT_EQ(r.melding, kastventilatie_melding_geen_debiet(1));
    EXPECT_TRUE(std::isfinite(r.Q));
    EXPECT_EQ(r.Q, 0);
    EXPECT_EQ(k.werkelijkeflow, 120);
    EXPECT_EQ(k.berekend_asvermogen, 160);
    EXPECT_EQ(r.E_advicedflow, QStringLiteral(" -"));
  }
  for (int taal : {0, 1, 2}) EXPECT_FALSE(kastventilatie_melding_geen_debiet(taal).isEmpty());
}

// A typed figure far out of scale gives a flow beyond what the integer fields of the record (and the
// project file) hold: they stay at their largest value instead of wrapping round, and the installed flow
// is not lowered. 2147483647 W over 1 K is 6.66e9 m3/h; 1e300 kW of converters is an infinite loss.
TEST_F(Kastventilatieberekening, FlowsBeyondTheFieldRangeHoldTheLargestValue) {
  k.kasttemp = 26;  // 1 K above the room
  k.werkelijkeflow = 500;
  for (int geval = 0; geval < 2; ++geval) {
    SCOPED_TRACE(geval);
    if (geval == 0) {
      k.apartberekend = std::numeric_limits<int>::max();
    } else {
      k.apartberekend = 0;
      k.aantal_FO1 = 1, k.kWas_FO1 = 1e300;
    }
    const KastventilatieResultaat r = bereken_kastventilatie(k, 1);
    EXPECT_GT(r.Q, 6.6e9);
    EXPECT_EQ(k.werkelijkeflow, std::numeric_limits<int>::max());
    EXPECT_EQ(k.berekend_asvermogen, std::numeric_limits<int>::max());
    EXPECT_FALSE(r.E_advicedflow.contains(QLatin1Char('-')));
  }
}

TEST_F(Kastventilatieberekening, RemainingHeatIsShownInItsRoundingStep) {
  struct Geval {
    double rest;
    QString tekst, eenheid;
  };
  const Geval gevallen[] = {
      {1200, QStringLiteral(" 1200"), QStringLiteral("[W]")},
      {1201.5, grof(1.2015, 1), QStringLiteral("[kW]")},
      {1001, QStringLiteral(" 1000"), QStringLiteral("[W]")},
      {1149, QStringLiteral(" 1100"), QStringLiteral("[W]")},
      {151, QStringLiteral(" 150"), QStringLiteral("[W]")},
      {155, QStringLiteral(" 160"), QStringLiteral("[W]")},  // 15.5 goes to the even 16
      {150, grof(150, 1), QStringLiteral("[W]")},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.rest);
    k.aantal_FO1 = 1;
    k.kWas_FO1 = g.rest / 30;  // 3 % of the converter power
    const KastventilatieResultaat r = bereken_kastventilatie(k, 1);
    ASSERT_NEAR(r.rest, g.rest, 1e-9);
    EXPECT_EQ(r.E_remainingheatloss, g.tekst);
    EXPECT_EQ(r.L_remainingheatloss2, g.eenheid);
  }
}

TEST_F(Kastventilatieberekening, AltitudeCorrectionUsesTheSharedAltitude) {
  kastventilatie.hoogtebovenzee = 1000;
  double q = 100;
  corrigeer_hoogte_luchtdebiet(q);
  EXPECT_NEAR(q, 100 / std::pow(1 - 2.25577e-5 * 1000, 5.25588), 1e-9);  // ISO 2533: 112.7
  kastventilatie.hoogtebovenzee = 0;
  q = 100;
  corrigeer_hoogte_luchtdebiet(q);
  EXPECT_DOUBLE_EQ(q, 100);
}

}  // namespace

namespace {
TEST(Verversdebiet, AirChangesTimesRoomVolume) {
  struct Geval {
    Verversdebiet v;
    double Q;
  };
  for (const Geval& g : {Geval{{6, 300, 400, 500}, 360}, {{0, 300, 400, 500}, 0}, {{2, 250, 100, 100}, 5}})
    EXPECT_NEAR(bereken_verversdebiet(g.v), g.Q, 1e-9);
}

// The cabinet heat balance against hand calculations: the effective surface of IEC 60890 Table III, the
// heat the walls can pass and the air flow V = P / (rho cp dT) for the rest.
using KastventilatieNorm = Kastventilatieberekening;

// A free-standing coated steel cabinet of 1200 x 2000 x 600 mm on the floor, black, 1500 W, 35 °C inside
// and 25 °C in the room.
// Surface (IEC 60890 Table III): sides 0.9 x (2 x 2.4 + 2 x 1.2) = 6.48 m2, top 1.2 x 0.6 = 0.72 m2 (kept
// at 1, the table's 1.4 would credit more), floor not counted: A = 7.2 m2.
// Outer face temperature by hand, (35 - Tw) / (1/8 + 1/79) = 8 (Tw - 25) + C12 ((Tw + 273)^4 - 298^4) / 100^4
// with C12 = 1 / (2 / 4.48 - 1 / 5.67) = 3.7031: Tw = 28.7719 °C, so 30.1754 W/m2 by convection and
// 15.0676 W/m2 by radiation: Pc = 217.26 W, Prad = 108.49 W, rest 1174.25 W,
// Q = 1174.25 x 3.1 / 10 = 364.02 m3/h.
// Before, the walls radiated at the inside air temperature besides the full convection and took 628 W,
// which left 270 m3/h.
TEST_F(KastventilatieNorm, FreeStandingCabinetByHand) {
  k.lengte = 1.2, k.hoogte = 2.0, k.diepte = 0.6;
  k.voorkant = k.achterkant = k.linkerkant = k.rechterkant = k.bovenkant = true;
  k.apartberekend = 1500;
  for (bool vloer : {false, true}) {
    SCOPED_TRACE(vloer);
    k.onderkant = vloer;  // the floor face is never counted
    const KastventilatieResultaat r = bereken_kastventilatie(k, 1);
    EXPECT_NEAR(r.A, 7.2, 1e-12);
    EXPECT_NEAR(r.Pc, 217.2628, 1e-3);
    EXPECT_NEAR(r.Prad, 108.4871, 1e-3);
    EXPECT_NEAR(r.rest, 1174.2501, 1e-3);
    EXPECT_NEAR(r.Q, 364.0175, 1e-3);
    // The usual sheet steel coefficient of 5.5 W/m2K on the full surface of IEC 60890 (top 1.4,
    // Ae = 6.48 + 1.008 = 7.488 m2) leaves at least 3.1 x (1500 - 411.84) / 10 = 337.33 m3/h.
    EXPECT_GE(r.Q, 337.33);
  }
}

// Whatever the material, colour or air movement, the walls pass no more heat than the inside film and the
// wall let through with the outer face at room temperature: 1 / (film + 1/lambda) per m2 and K. Also
// with the cabinet colder than the room, when the walls bring heat in.
TEST_F(KastventilatieNorm, WallsPassNoMoreThanTheInsideFilmAndTheWall) {
  k.apartberekend = 2000;
  k.voorkant = k.bovenkant = true;
  k.lengte = 1, k.hoogte = 2, k.diepte = 0.5;
  const double lambda[] = {79, 27, 237, 8};
  for (int materiaal = 1; materiaal <= 4; ++materiaal)
    for (int kleur : {40, 100})
      for (bool intern : {false, true})
        for (bool extern_ : {false, true})
          for (int kast : {35, 20}) {
            SCOPED_TRACE(testing::Message()
                         << materiaal << " " << kleur << " " << intern << extern_ << " " << kast);
            k.materiaal = materiaal, k.kleurdiepte = kleur, k.interneflow = intern, k.externeflow = extern_;
            k.kasttemp = kast;
            const KastventilatieResultaat r = bereken_kastventilatie(k, 1);
            const double dT = kast - 25.0;
            const double grens = 1 / ((intern ? 1 / 30.0 : 0.125) + 1 / lambda[materiaal - 1]);
            EXPECT_NEAR(r.A, 0.9 * 2 + 0.5, 1e-12);
            EXPECT_GT((r.Pc + r.Prad) / (r.A * dT), 0);
            EXPECT_LT((r.Pc + r.Prad) / (r.A * dT), grens);
          }
}

// Thinner air carries less heat per m3: the flow grows as the air pressure falls, p / p0 =
// (1 - 2.25577e-5 h)^5.25588 (ISO 2533 standard atmosphere). A closed cabinet of 1000 W at 10 K needs
// 310 m3/h at sea level. The linear 8.44 % per 1000 m gave 336, 362 and 388 m3/h.
TEST_F(KastventilatieNorm, AirFlowGrowsWithTheThinnerAirAtAltitude) {
  k.apartberekend = 1000;
  struct Geval {
    int hoogte;
    double Q;
  };
  for (const Geval& g :
       {Geval{0, 310}, {1000, 310 * 1.127405}, {2000, 310 * 1.274605}, {3000, 310 * 1.445259}}) {
    SCOPED_TRACE(g.hoogte);
    k.hoogtebovenzee = g.hoogte;
    k.werkelijkeflow = 0;
    EXPECT_NEAR(bereken_kastventilatie(k, 1).Q, g.Q, 1e-3);
  }
}

}  // namespace
