// The built-in tables against the tables of IEC 60364-5-52 (copper, XLPE or EPR, 90 °C).
#include "model/ingebouwde_tabellen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
class IngebouwdeTabellen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    vul_ingebouwde_tabellen_eerste_blok();
    vul_ingebouwde_tabellen_tweede_blok();
    vul_groeperingstabellen_b_en_c();
    vul_groeperingstabel_a();
  }
  static const stroomtabel& tabel(int k) {
    const doorsnede_systeem& mm2 = doorsnede_systemen[systeem_mm2];
    const stroomtabel* t[] = {nullptr, &mm2.stroomtabel_1, &mm2.stroomtabel_2, &mm2.stroomtabel_3,
                              &mm2.stroomtabel_4};
    return *t[k];
  }
};

constexpr int rij_1_5 = 6;  // size sequence number of 1.5 mm2
constexpr int rij_25 = 12;

// Half amperes of the standard (18.5, 16.5, 19.5) are rounded up in the whole-ampere tables.
int hele_ampere(double a) {
  return static_cast<int>(std::floor(a + 0.5));
}

// Rows 1.5 .. 300 mm2, columns A1 A2 B1 B2 C D (direct in the ground).
constexpr double b52_3[16][6] = {
    {19, 18.5, 23, 22, 24, 27},     {26, 25, 31, 30, 33, 35},       {35, 33, 42, 40, 45, 46},
    {45, 42, 54, 51, 58, 58},       {61, 57, 75, 69, 80, 77},       {81, 76, 100, 91, 107, 100},
    {106, 99, 133, 119, 138, 129},  {131, 121, 164, 146, 171, 155}, {158, 145, 198, 175, 209, 183},
    {200, 183, 253, 221, 269, 225}, {241, 220, 306, 265, 328, 270}, {278, 253, 354, 305, 382, 306},
    {318, 290, 393, 334, 441, 343}, {362, 329, 449, 384, 506, 387}, {424, 386, 528, 459, 599, 448},
    {486, 442, 603, 532, 693, 502}};
// Rows 1.5 .. 240 mm2.
constexpr double b52_5[15][6] = {
    {17, 16.5, 20, 19.5, 22, 23},   {23, 22, 28, 26, 30, 30},       {31, 30, 37, 35, 40, 39},
    {40, 38, 48, 44, 52, 49},       {54, 51, 66, 60, 71, 65},       {73, 68, 88, 80, 96, 84},
    {95, 89, 117, 105, 119, 107},   {117, 109, 144, 128, 147, 129}, {141, 130, 175, 154, 179, 153},
    {179, 164, 222, 194, 229, 188}, {216, 197, 269, 233, 278, 226}, {249, 227, 312, 268, 322, 257},
    {285, 259, 342, 300, 371, 287}, {324, 295, 384, 340, 424, 324}, {380, 346, 450, 398, 500, 375}};
// Method E, multi-core: two loaded conductors 1.5 .. 300 mm2, three loaded 1.5 .. 240 mm2.
constexpr int b52_12_e2[16] = {26, 36, 49, 63, 86, 115, 149, 185, 225, 289, 352, 410, 473, 542, 641, 741};
constexpr int b52_12_e3[15] = {23, 32, 42, 54, 75, 100, 127, 158, 192, 246, 298, 346, 399, 456, 538};
// Method F and G, single-core, 25 .. 630 mm2: two loaded touching; three loaded trefoil, flat touching,
// flat spaced horizontal, flat spaced vertical.
constexpr int b52_12_f[13][5] = {
    {161, 135, 141, 182, 161},     {200, 169, 176, 226, 201},   {242, 207, 216, 275, 246},
    {310, 268, 279, 353, 318},     {377, 328, 342, 430, 389},   {437, 383, 400, 500, 454},
    {504, 444, 464, 577, 527},     {575, 510, 533, 661, 605},   {679, 607, 634, 781, 719},
    {783, 703, 736, 902, 833},     {940, 823, 868, 1085, 1008}, {1083, 946, 998, 1253, 1169},
    {1254, 1088, 1151, 1454, 1362}};

TEST_F(IngebouwdeTabellen, TwoAndThreeLoadedConductorsFollowB52_3AndB52_5) {
  for (int r = 0; r < 16; ++r)
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(tabel(1)[rij_1_5 + r][k + 1], hele_ampere(b52_3[r][k])) << r << " " << k;
  for (int r = 0; r < 15; ++r)
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(tabel(2)[rij_1_5 + r][k + 1], hele_ampere(b52_5[r][k])) << r << " " << k;
}

TEST_F(IngebouwdeTabellen, FreeAirColumnsAndArrangementFactorsFollowB52_12) {
  for (int r = 0; r < 16; ++r) EXPECT_EQ(tabel(1)[rij_1_5 + r][7], b52_12_e2[r]) << r;
  for (int r = 0; r < 15; ++r) EXPECT_EQ(tabel(2)[rij_1_5 + r][7], b52_12_e3[r]) << r;
  for (int r = 0; r < 13; ++r) {
    const auto& s = b52_12_f[r];
    EXPECT_EQ(tabel(3)[rij_25 + r][7], s[0]) << r;
    EXPECT_EQ(tabel(4)[rij_25 + r][7], s[1]) << r;
    EXPECT_NEAR(doorsnedetabel_mm2_21[rij_25 + r] * s[1], s[2], 1e-9) << r;
    EXPECT_NEAR(doorsnedetabel_mm2_22[rij_25 + r] * s[1], s[3], 1e-9) << r;
    EXPECT_NEAR(doorsnedetabel_mm2_23[rij_25 + r] * s[1], s[4], 1e-9) << r;
  }
  // Outside 25 .. 630 mm2 the nearest row of the standard holds.
  EXPECT_DOUBLE_EQ(doorsnedetabel_mm2_21[1], 141.0 / 135.0);
  EXPECT_DOUBLE_EQ(doorsnedetabel_mm2_22[31], 1454.0 / 1088.0);
}

TEST_F(IngebouwdeTabellen, SingleCoreTablesDifferFromMultiCoreOnlyInTheFreeAirColumn) {
  for (int r = 1; r <= max_doorsneden; ++r)
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(tabel(3)[r][k], tabel(1)[r][k]);
      EXPECT_EQ(tabel(4)[r][k], tabel(2)[r][k]);
    }
  EXPECT_EQ(tabel(3)[16][7], 377);
  EXPECT_EQ(tabel(1)[16][7], 352);
}

TEST_F(IngebouwdeTabellen, GroupsInAirFollowB52_17) {
  // Rows 1..9 of arrangements 1 bunched, 2 single layer on wall or floor, 3 under a ceiling,
  // 4 perforated tray, 5 ladder or cleats.
  constexpr double b52_17[5][9] = {{1.00, 0.80, 0.70, 0.65, 0.60, 0.57, 0.54, 0.52, 0.50},
                                   {1.00, 0.85, 0.79, 0.75, 0.73, 0.72, 0.72, 0.71, 0.70},
                                   {0.95, 0.81, 0.72, 0.68, 0.66, 0.64, 0.63, 0.62, 0.61},
                                   {1.00, 0.88, 0.82, 0.77, 0.75, 0.73, 0.73, 0.72, 0.72},
                                   {1.00, 0.87, 0.82, 0.80, 0.80, 0.79, 0.79, 0.78, 0.78}};
  for (int k = 1; k <= 5; ++k)
    for (int n = 1; n <= 9; ++n)
      EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_b[k][n][0], b52_17[k - 1][n - 1]) << k << " " << n;
  // Bunched: 12, 16 and 20 circuits, and a count between two columns of the standard takes the next one.
  for (auto [n, f] : {std::pair{10, 0.45}, {12, 0.45}, {13, 0.41}, {16, 0.41}, {17, 0.38}, {20, 0.38}}) {
    EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_b[1][n][0], f) << n;
    EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_c[1][n][0], f) << n;
  }
  // No further reduction beyond nine circuits in a single layer.
  EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_b[2][20][0], 0.70);
  EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_b[5][20][0], 0.78);
}

TEST_F(IngebouwdeTabellen, SingleCoreCablesOnTraysAndLaddersFollowB52_21) {
  EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_c[4][1][0], 0.98);
  EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_c[4][2][0], 0.91);
  EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_c[4][3][0], 0.87);
  EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_c[5][2][0], 0.97);
  EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_c[5][23][0], 0.96);
  EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_b[4][3][0], 0.82) << "multi-core cables keep B.52.17";
}

TEST_F(IngebouwdeTabellen, CablesInTheGroundFollowB52_18) {
  // Spacing touching, one cable diameter, 0.125 m, 0.25 m, 0.5 m.
  const struct {
    int n;
    double f[5];
  } b52_18[] = {{7, {0.45, 0.51, 0.59, 0.67, 0.76}},  {8, {0.43, 0.48, 0.57, 0.65, 0.75}},
                {9, {0.41, 0.46, 0.55, 0.63, 0.74}},  {12, {0.36, 0.42, 0.51, 0.59, 0.71}},
                {16, {0.32, 0.38, 0.47, 0.56, 0.68}}, {20, {0.29, 0.35, 0.44, 0.53, 0.66}}};
  for (const auto& r : b52_18)
    for (int s = 0; s < 5; ++s)
      EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_a[r.n][s], r.f[s]) << r.n << " " << s;
  for (int n = 1; n <= naast_elkaar_max; ++n) EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_a[n][5], 1.0);
}

TEST_F(IngebouwdeTabellen, FactorsNeverGrowWithMoreCablesAndSpacedCablesLoseNothing) {
  for (const GroeperingTabel* t : {&factor_naast_elkaar_tabel_b, &factor_naast_elkaar_tabel_c})
    for (int k = 1; k <= 6; ++k)
      for (int n = 1; n <= naast_elkaar_max; ++n) {
        EXPECT_DOUBLE_EQ((*t)[k][n][2], 1.0);
        for (int s = 0; s <= 1; ++s) {
          EXPECT_GT((*t)[k][n][s], 0.0) << k << " " << n << " " << s;
          // Row 2 of a single layer under a ceiling spaced out is above row 1: start at row 3.
          if (n > 2) {
            EXPECT_LE((*t)[k][n][s], (*t)[k][n - 1][s]) << k << " " << n << " " << s;
          }
        }
      }
  // Rows 21..23 step down from row 20 in floating point.
  EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_b[1][21][0], 0.38 - 0.07);
  EXPECT_DOUBLE_EQ(factor_naast_elkaar_tabel_b[1][23][0], 0.38 - 0.07 - 0.07 - 0.07);
  EXPECT_NEAR(factor_naast_elkaar_tabel_b[6][20][0], 0.18, 1e-12);
  EXPECT_NEAR(factor_naast_elkaar_tabel_b[6][23][0], 0.09, 1e-12);
}

// PVC, IEC 60364-5-52: B.52.4 (copper, three loaded, columns A1 A2 B1 B2 C D2), B.52.2 (two loaded),
// B.52.10 / B.52.11 (E multi-core, F single-core).
TEST_F(IngebouwdeTabellen, PvcTablesOfTheStandard) {
  const struct {
    Tabelbasis b;
    int soort, kolom;
    double S, I;
  } waarden[] = {
      {Tabelbasis::pvc_koper, 2, 3, 2.5, 21},     {Tabelbasis::pvc_koper, 2, 1, 1.5, 13.5},
      {Tabelbasis::pvc_koper, 1, 2, 1.5, 14},     {Tabelbasis::pvc_koper, 2, 6, 300, 359},
      {Tabelbasis::pvc_koper, 1, 7, 240, 514},    {Tabelbasis::pvc_koper, 4, 7, 25, 110},
      {Tabelbasis::pvc_koper, 3, 7, 300, 629},    {Tabelbasis::pvc_koper, 4, 5, 10, 57},
      {Tabelbasis::pvc_aluminium, 2, 5, 16, 59},  {Tabelbasis::pvc_aluminium, 1, 6, 300, 336},
      {Tabelbasis::pvc_aluminium, 4, 7, 95, 203}, {Tabelbasis::pvc_aluminium, 2, 5, 10, 44},
      {Tabelbasis::pvc_aluminium, 1, 7, 2.5, 23},
  };
  for (const auto& w : waarden) {
    double I = 0;
    ASSERT_TRUE(geef_tabelwaarde(w.b, w.soort, w.kolom, w.S, I)) << w.S << " " << w.soort << " " << w.kolom;
    EXPECT_DOUBLE_EQ(I, w.I) << w.S << " " << w.soort << " " << w.kolom;
  }
  double I = 0;
  // Sizes and columns the standard does not give, and the XLPE base (the current tables themselves).
  EXPECT_FALSE(geef_tabelwaarde(Tabelbasis::pvc_koper, 4, 7, 16, I));
  EXPECT_FALSE(geef_tabelwaarde(Tabelbasis::pvc_aluminium, 2, 5, 1.5, I));
  EXPECT_FALSE(geef_tabelwaarde(Tabelbasis::pvc_aluminium, 2, 6, 10, I));
  EXPECT_FALSE(geef_tabelwaarde(Tabelbasis::pvc_koper, 2, 5, 3.3, I));
  EXPECT_FALSE(geef_tabelwaarde(Tabelbasis::xlpe_koper, 2, 5, 2.5, I));
}

TEST_F(IngebouwdeTabellen, PvcOverXlpeBetweenAndBeyondTheTabledSizes) {
  // B1, three loaded: 2.5 mm² 21 / 28, 4 mm² 28 / 37; an AWG 12 conductor (3.325 mm²) lies between.
  const double r25 = 21.0 / 28.0, r4 = 28.0 / 37.0;
  const double f = std::log(3.325 / 2.5) / std::log(4.0 / 2.5);
  EXPECT_NEAR(geef_tabelverhouding(Tabelbasis::pvc_koper, 2, 3, 3.325), r25 + (r4 - r25) * f, 1e-12);
  // Beyond the table the ratio of its last size: 300 mm² C 464 / 573, below 1.5 mm² A1 13.5 / 17.
  EXPECT_NEAR(geef_tabelverhouding(Tabelbasis::pvc_koper, 2, 5, 500), 464.0 / 573.0, 1e-12);
  EXPECT_NEAR(geef_tabelverhouding(Tabelbasis::pvc_koper, 2, 1, 0.75), 13.5 / 17.0, 1e-12);
  // Single-core in free air from 25 mm², aluminium from 2.5 mm²: 135 and 30 A of XLPE copper.
  EXPECT_NEAR(geef_tabelverhouding(Tabelbasis::pvc_koper, 4, 7, 10), 110.0 / 135.0, 1e-12);
  EXPECT_NEAR(geef_tabelverhouding(Tabelbasis::pvc_aluminium, 2, 5, 1.5), 18.5 / 30.0, 1e-12);
  EXPECT_DOUBLE_EQ(geef_tabelverhouding(Tabelbasis::xlpe_koper, 2, 5, 10), 1.0);
}

// XLPE aluminium: the aluminium-over-copper ratio of the simplified table's column the method belongs
// to (C.52.1), in the ground that of the PVC tables (B.52.2, B.52.4).
TEST_F(IngebouwdeTabellen, XlpeAluminiumOverXlpeCopper) {
  const struct {
    int soort, kolom;
    double S, verhouding;
  } gevallen[] = {
      {2, 5, 25, 90.0 / 119.0},    // C, three loaded: column 8
      {1, 7, 240, 470.0 / 641.0},  // E, two loaded: column 11
      {2, 1, 16, 58.0 / 73.0},     // A1, three loaded: column 5
      {4, 7, 50, 154.0 / 207.0},   // F, three in trefoil: column 10
      {3, 7, 16, 121.0 / 161.0},   // F, two touching, below its first size 25 mm²
      {2, 2, 185, 186.0 / 239.0},  // A2, three loaded: column 4 ends at 120 mm²
      {2, 6, 70, 122.0 / 162.0},   // D in the ground, three loaded: PVC aluminium over copper
      {1, 6, 1.5, 63.0 / 83.0},    // D, two loaded, below aluminium's first size 16 mm²
      {2, 5, 630, 382.0 / 500.0},  // beyond the table: its last size
  };
  for (const auto& g : gevallen)
    EXPECT_NEAR(geef_tabelverhouding(Tabelbasis::xlpe_aluminium, g.soort, g.kolom, g.S), g.verhouding, 1e-12)
        << g.S << " " << g.soort << " " << g.kolom;
  // Between sizes over ln S: C three loaded, 2.5 mm² 23 / 30 and 4 mm² 31 / 40.
  const double f = std::log(3.325 / 2.5) / std::log(4.0 / 2.5);
  EXPECT_NEAR(geef_tabelverhouding(Tabelbasis::xlpe_aluminium, 2, 5, 3.325),
              23.0 / 30 + (31.0 / 40 - 23.0 / 30) * f, 1e-12);
  // No value of its own; its own arrangement factors (B.52.13 row 95 mm²: trefoil 253, flat touching 264).
  double I = 0;
  EXPECT_FALSE(geef_tabelwaarde(Tabelbasis::xlpe_aluminium, 2, 5, 25, I));
  EXPECT_DOUBLE_EQ(geef_opstellingsfactor(Tabelbasis::xlpe_aluminium, 1, 95), 264.0 / 253.0);
}

TEST_F(IngebouwdeTabellen, SingleCoreArrangementsAgainstTrefoil) {
  // B.52.10 row 95 mm²: trefoil 264, flat touching 275, spaced horizontal 341, spaced vertical 311.
  EXPECT_DOUBLE_EQ(geef_opstellingsfactor(Tabelbasis::pvc_koper, 1, 95), 275.0 / 264.0);
  EXPECT_DOUBLE_EQ(geef_opstellingsfactor(Tabelbasis::pvc_koper, 2, 95), 341.0 / 264.0);
  EXPECT_DOUBLE_EQ(geef_opstellingsfactor(Tabelbasis::pvc_koper, 3, 95), 311.0 / 264.0);
  // Below 25 mm² the 25 mm² row (114 / 110).
  EXPECT_DOUBLE_EQ(geef_opstellingsfactor(Tabelbasis::pvc_koper, 1, 10), 114.0 / 110.0);
  // Aluminium by its own table, B.52.11 row 35 mm²: trefoil 105, flat touching 109 (copper's 143 / 137
  // gave 109.6 A).
  EXPECT_DOUBLE_EQ(geef_opstellingsfactor(Tabelbasis::pvc_aluminium, 1, 35), 109.0 / 105.0);
  // Between the sizes over ln S, XLPE copper (B.52.12) spaced vertical at 304 mm² between 300 mm²
  // (833 / 703) and 400 mm² (1008 / 823); beyond 630 mm² the 630 mm² row (1454 / 1088).
  const double r300 = 833.0 / 703, r400 = 1008.0 / 823;
  EXPECT_NEAR(geef_opstellingsfactor(Tabelbasis::xlpe_koper, 3, 304),
              r300 + (r400 - r300) * std::log(304.0 / 300) / std::log(400.0 / 300), 1e-12);
  EXPECT_DOUBLE_EQ(geef_opstellingsfactor(Tabelbasis::xlpe_koper, 2, 2500), 1454.0 / 1088.0);
}

TEST_F(IngebouwdeTabellen, ReferenceTemperaturesAndMillikenSizes) {
  EXPECT_EQ(naast_elkaar_param_a, 30);
  EXPECT_EQ(naast_elkaar_param_b, 20);
  EXPECT_EQ(doorsnede_max_mm2, 21);
  EXPECT_EQ(doorsnede_max_awg, 21);
  EXPECT_EQ(doorsnede_max_swg, 19);
  EXPECT_EQ(doorsnede_max_systeem3, 22);
}
}  // namespace
