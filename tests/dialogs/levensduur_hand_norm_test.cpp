// The cable life against the physics it models.
#include <gtest/gtest.h>

#include <utility>

#include "../app/kabelu1_testomgeving.h"
#include "engine/thermisch.h"
#include "model/kabeltypen.h"

namespace {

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

// The shipped defaults keep the curve as it is: a cable at its maximum all year lasts the hours its
// insulation is rated for there, 20000 h / 8760 h = 2.28 years (the defaults file's 90 made it 5).
TEST_F(HandLevensduur, TheShippedDefaultsGiveTheRatedHoursAtTheMaximum) {
  levensduur_referentietemp = referentie_was;
  enkel_kabel.kbl_adertemp = 90;
  EXPECT_EQ(bereken_levensduur(1, 0, QString(), enkel_circuit, enkel_kabel), 2);
  EXPECT_EQ(aantal_meldingen(), 0);
}

}  // namespace
