// The calculator's unit conversions against their exact definitions, and the cable life against the
// physics it models.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "../app/kabelu1_testomgeving.h"
#include "dialogs/tools/rekenmachine.h"
#include "engine/thermisch.h"
#include "model/kabeltypen.h"

namespace {

class HandOmrekening : public ::testing::Test {
 protected:
  void SetUp() override {
    taal_index = 0;
    rekenmachine_toestand = RekenmachineToestand{};
    rekenmachine_toestand.CbB_achterdekomma = 3;
    rekenmachine_wetenschappelijk = false;
    rekenblad_weergave = RekenbladWeergave{};
    reset_rekenmachine();
  }
  void TearDown() override {
    rekenmachine_toestand = RekenmachineToestand{};
    rekenmachine_wetenschappelijk = false;
  }
  static double functie(double x, int code) {
    rij_uitkomst[0] = -12345;
    bereken_wiskundige_funktie(QString::number(x, 'g', 12), code, 0);
    return rij_uitkomst[0];
  }
};

// By definition: 1 ft = 0.3048 m, 1 inch = 2.54 cm, 1 mile = 1609.344 m, 1 psi = 6894.757293168 Pa
// (0.45359237 kg x 9.80665 m/s² per (0.0254 m)²), °F = 1.8 °C + 32, and the AWG diameter
// 0.127 mm x 92^((36 - n) / 39): gauge 0 8.2515 mm, 53.475 mm²; 4/0 (n = -3) 11.684 mm, 107.219 mm²;
// 2.5 mm² is d 1.78412 mm, gauge 36 - 39 ln(14.0482) / ln 92 = 13.2087.
TEST_F(HandOmrekening, ConversionsByTheirDefinitions) {
  struct Geval {
    double x;
    int code;
    double waarde;
  };
  const Geval gevallen[] = {
      {100, 18, 212},
      {-40, 19, -40},
      {37, 18, 98.6},
      {1000, 20, 1000 / 0.3048},
      {1000, 21, 304.8},
      {0.3048, 20, 1},
      {254, 22, 100},
      {1, 23, 2.54},
      {1609.344, 24, 1000},
      {1, 25, 1.609344},
      {1, 39, 1e5 / 6894.757293168},
      {14.503773773, 40, 1},
      {1, 41, 1e5},
      {1e5, 42, 1},
      {0, 31, 53.4751207},
      {-3, 31, 107.2193026},
      {107.2193026, 30, -3},
      {2.5, 30, 13.208723},
  };
  for (const Geval& g : gevallen)
    EXPECT_NEAR(functie(g.x, g.code), g.waarde, 2e-7 * std::max(1.0, std::fabs(g.waarde)))
        << g.x << " code " << g.code;
  // As the sheet shows them with three decimals.
  EXPECT_EQ(bereken_wiskundige_funktie(QStringLiteral("1000"), 21, 0), QStringLiteral("304,800"));
  EXPECT_EQ(bereken_wiskundige_funktie(QStringLiteral("1000"), 20, 0), QStringLiteral("3280,840"));
}

// Beaufort (WMO): calm below 0.3 m/s (below 1 km/h), 1 up to 1.5 m/s (5 km/h), 3 from 3.4 to 5.4 m/s,
// 5 from 8.0 to 10.7, 8 from 17.2 to 20.7, 11 from 28.5 to 32.6. The same wind gives the same class in
// m/s and in km/h (x 3.6).
TEST_F(HandOmrekening, BeaufortClassOfAWindInEitherUnit) {
  const std::pair<double, double> gevallen[] = {{0.1, 0}, {0.2, 0},  {0.25, 0}, {1.0, 1},
                                                {4.0, 3}, {10.0, 5}, {20.0, 8}, {30.0, 11}};
  for (const auto& [ms, klasse] : gevallen) {
    EXPECT_EQ(functie(ms, 48), klasse) << ms << " m/s";
    EXPECT_EQ(functie(ms * 3.6, 47), klasse) << ms * 3.6 << " km/h";
  }
}

// The life follows the insulation's temperature: a cable in air (reference 30 °C) of a 90 °C type,
// fully loaded all year, 20000 h at its maximum. x = (T - 30) / 60, at least 0.1;
// L = 237.63 - 391.95 x + 156.60 x², above 41 years 125.03 L^(-12.767 / L), at most 90:
// 35 °C: x 0.1, L 200.0, 89.2 -> 90; 45 °C: 81.5; 60 °C: 62.5; 75 °C: x 0.75, L 31.76;
// 90 °C: x 1, L 2.28. A hotter conductor never lives longer.
class HandLevensduur : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    referentie_was = levensduur_referentietemp;
    factor_was = levensduur_factor;
    levensduur_referentietemp = 40;
    levensduur_factor = 0;
    enkel_circuit.bedrijfs_uren = 8760;
    enkel_circuit.werkelijke_werktuig_belasting = 100;
    lijst2& k = enkel_kabel;
    k.legwijze = 1;
    k.temp_amb = 30;
    k.korterelevensduur = 0;
    k.ageing = {};
    k.ageing.uren_maxbedrijfstemp_20000h = 20000;
  }
  void TearDown() override {
    levensduur_referentietemp = referentie_was;
    levensduur_factor = factor_was;
  }
  int referentie_was = 40;
  double factor_was = 0;
};

TEST_F(HandLevensduur, AHotterConductorNeverLivesLonger) {
  ASSERT_EQ(kabeltypen.kabelmaxbedrijfstemp[enkel_kabel.kabeltype_volgnr], 90);
  const std::pair<double, int> gevallen[] = {{35, 90}, {45, 82}, {60, 62}, {75, 32}, {90, 2}};
  int vorige = 1000;
  for (const auto& [T, jaren] : gevallen) {
    enkel_kabel.kbl_adertemp = T;
    const int L = bereken_levensduur(1, 0, QString(), enkel_circuit, enkel_kabel);
    EXPECT_EQ(L, jaren) << T << " °C";
    EXPECT_LE(L, vorige) << T << " °C";
    vorige = L;
  }
  // Fewer hours at load, or twice the rated hours at the maximum, never shorten it.
  enkel_kabel.kbl_adertemp = 75;
  enkel_circuit.bedrijfs_uren = 4380;
  EXPECT_GT(bereken_levensduur(1, 0, QString(), enkel_circuit, enkel_kabel), 32);
  enkel_circuit.bedrijfs_uren = 8760;
  enkel_kabel.ageing.uren_maxbedrijfstemp_20000h = 40000;
  EXPECT_EQ(bereken_levensduur(1, 0, QString(), enkel_circuit, enkel_kabel), 64);
  EXPECT_EQ(aantal_meldingen(), 0);
}

}  // namespace
