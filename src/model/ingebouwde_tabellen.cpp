#include "model/ingebouwde_tabellen.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

int naast_elkaar_param_a = 0;
int naast_elkaar_param_b = 0;
int doorsnede_max_mm2 = 0;
int doorsnede_max_awg = 0;
int doorsnede_max_swg = 0;
int doorsnede_max_systeem3 = 0;
std::array<double, max_doorsneden + 1> doorsnedetabel_mm2_21{};
std::array<double, max_doorsneden + 1> doorsnedetabel_mm2_22{};
std::array<double, max_doorsneden + 1> doorsnedetabel_mm2_23{};
std::array<std::array<double, 6>, naast_elkaar_max + 1> factor_naast_elkaar_tabel_a{};
GroeperingTabel factor_naast_elkaar_tabel_b{};
GroeperingTabel factor_naast_elkaar_tabel_c{};

namespace {
// Per size 0.25 .. 2500 mm2: table 1 columns A1 A2 B1 B2 C D E, table 2 the same, then column 7 (F) of
// tables 3 and 4; columns 1..6 of tables 3 and 4 are those of tables 1 and 2.
// 1.5 .. 300 mm2: IEC 60364-5-52 B.52.3 (two loaded), B.52.5 (three loaded), B.52.12 (E, F) in whole
// amperes; the standard's three half amperes (1.5 mm2) are rounded up here and bounded by
// geef_normgrens. D is the cable direct in the ground.
constexpr int stroomwaarden[max_doorsneden][16] = {
    {6, 6, 8, 7, 7, 10, 8, 6, 6, 8, 7, 7, 10, 7, 9, 8},                                          // 0.25 mm2
    {8, 7, 10, 9, 9, 12, 9, 7, 8, 9, 8, 8, 12, 8, 10, 9},                                        // 0.34 mm2
    {10, 9, 12, 11, 11, 15, 12, 9, 10, 12, 10, 10, 16, 11, 13, 12},                              // 0.5 mm2
    {12, 12, 16, 14, 14, 18, 16, 11, 12, 15, 13, 13, 18, 14, 17, 15},                            // 0.75 mm2
    {15, 14, 19, 17, 17, 22, 19, 13, 14, 18, 16, 16, 23, 17, 21, 18},                            // 1.0 mm2
    {19, 19, 23, 22, 24, 27, 26, 17, 17, 20, 20, 22, 23, 23, 30, 24},                            // 1.5 mm2
    {26, 25, 31, 30, 33, 35, 36, 23, 22, 28, 26, 30, 30, 32, 40, 33},                            // 2.5 mm2
    {35, 33, 42, 40, 45, 46, 49, 31, 30, 37, 35, 40, 39, 42, 52, 44},                            // 4 mm2
    {45, 42, 54, 51, 58, 58, 63, 40, 38, 48, 44, 52, 49, 54, 66, 57},                            // 6 mm2
    {61, 57, 75, 69, 80, 77, 86, 54, 51, 66, 60, 71, 65, 75, 91, 79},                            // 10 mm2
    {81, 76, 100, 91, 107, 100, 115, 73, 68, 88, 80, 96, 84, 100, 122, 107},                     // 16 mm2
    {106, 99, 133, 119, 138, 129, 149, 95, 89, 117, 105, 119, 107, 127, 161, 135},               // 25 mm2
    {131, 121, 164, 146, 171, 155, 185, 117, 109, 144, 128, 147, 129, 158, 200, 169},            // 35 mm2
    {158, 145, 198, 175, 209, 183, 225, 141, 130, 175, 154, 179, 153, 192, 242, 207},            // 50 mm2
    {200, 183, 253, 221, 269, 225, 289, 179, 164, 222, 194, 229, 188, 246, 310, 268},            // 70 mm2
    {241, 220, 306, 265, 328, 270, 352, 216, 197, 269, 233, 278, 226, 298, 377, 328},            // 95 mm2
    {278, 253, 354, 305, 382, 306, 410, 249, 227, 312, 268, 322, 257, 346, 437, 383},            // 120 mm2
    {318, 290, 393, 334, 441, 343, 473, 285, 259, 342, 300, 371, 287, 399, 504, 444},            // 150 mm2
    {362, 329, 449, 384, 506, 387, 542, 324, 295, 384, 340, 424, 324, 456, 575, 510},            // 185 mm2
    {424, 386, 528, 459, 599, 448, 641, 380, 346, 450, 398, 500, 375, 538, 679, 607},            // 240 mm2
    {486, 442, 603, 532, 693, 502, 741, 435, 395, 514, 455, 573, 419, 618, 783, 703},            // 300 mm2
    {580, 525, 720, 623, 834, 591, 890, 520, 470, 612, 539, 687, 497, 742, 940, 823},            // 400 mm2
    {665, 601, 825, 713, 963, 669, 1028, 597, 537, 700, 615, 791, 563, 855, 1083, 946},          // 500 mm2
    {766, 692, 949, 819, 1119, 760, 1193, 688, 628, 803, 705, 914, 640, 989, 1254, 1088},        // 630 mm2
    {887, 799, 1098, 946, 1306, 867, 1392, 798, 718, 926, 812, 1062, 730, 1151, 1462, 1278},     // 800 mm2
    {1017, 915, 1257, 1083, 1509, 981, 1607, 914, 817, 1059, 927, 1222, 827, 1325, 1685, 1472},  // 1000 mm2
    {1137, 1022, 1405, 1208, 1699, 1085, 1807, 1022, 912, 1181, 1032, 1370, 915, 1488, 1893,
     1653},  // 1200 mm2
    {1250, 1122, 1543, 1326, 1877, 1181, 1996, 1123, 1001, 1295, 1131, 1510, 996, 1640, 2088,
     1823},  // 1400 mm2
    {1356, 1216, 1674, 1437, 2047, 1272, 2175, 1220, 1085, 1402, 1224, 1642, 1073, 1785, 2273,
     1984},  // 1600 mm2
    {1555, 1392, 1917, 1644, 2365, 1439, 2512, 1399, 1242, 1602, 1397, 1889, 1214, 2056, 2621,
     2286},  // 2000 mm2
    {1783, 1594, 2196, 1881, 2733, 1627, 2900, 1604, 1421, 1831, 1595, 2174, 1375, 2368, 3022,
     2633},  // 2500 mm2
};

// The sizes below the standard's smallest (rows 1..5), and the row of 1.5 mm2.
constexpr double kleine_maten[] = {0.25, 0.34, 0.5, 0.75, 1.0};
constexpr int rij_1_5 = 6;

std::array<stroomtabel, 5> maak_stroomtabellen() {
  std::array<stroomtabel, 5> t{};
  for (int r = 1; r <= max_doorsneden; ++r) {
    const int* w = stroomwaarden[r - 1];
    for (int k = 1; k <= stroomtabel_kolommen; ++k) {
      t[1][r][k] = w[k - 1];
      t[2][r][k] = w[k + 6];
    }
    t[3][r] = t[1][r];
    t[4][r] = t[2][r];
    t[3][r][7] = w[14];
    t[4][r][7] = w[15];
  }
  // Below 1.5 mm2 no more than 1.5 mm2 carries times the root of the areas: the loss I² R grows as the
  // area shrinks and the heat leaves no easier, which the standard's smallest sizes follow in every
  // column (from 1.5 to 2.5 mm2 at least the root). Three loaded conductors never carry more than two.
  for (int r = 1; r < rij_1_5; ++r)
    for (int k = 1; k <= stroomtabel_kolommen; ++k)
      for (int soort = 1; soort <= 4; ++soort) {
        const double grens = t[soort][rij_1_5][k] * std::sqrt(kleine_maten[r - 1] / 1.5);
        int& I = t[soort][r][k];
        I = std::min(I, static_cast<int>(grens));
        if (soort == 2 || soort == 4) I = std::min(I, t[soort - 1][r][k]);
      }
  return t;
}

// PVC (70 °C), IEC 60364-5-52: per size the columns A1 A2 B1 B2 C D2 E of two loaded conductors
// (B.52.2, B.52.10) and of three (B.52.4, B.52.10), then F single-core: two touching and three in
// trefoil (B.52.10). 0: the table has no value for that size.
struct PvcRij {
  double S;
  double twee[7];
  double drie[7];
  double F_twee, F_drie;
};
constexpr PvcRij pvc_koper[] = {
    {1.5, {14.5, 14, 17.5, 16.5, 19.5, 22, 22}, {13.5, 13, 15.5, 15, 17.5, 19, 18.5}, 0, 0},
    {2.5, {19.5, 18.5, 24, 23, 27, 28, 30}, {18, 17.5, 21, 20, 24, 24, 25}, 0, 0},
    {4, {26, 25, 32, 30, 36, 38, 40}, {24, 23, 28, 27, 32, 33, 34}, 0, 0},
    {6, {34, 32, 41, 38, 46, 48, 51}, {31, 29, 36, 34, 41, 41, 43}, 0, 0},
    {10, {46, 43, 57, 52, 63, 64, 70}, {42, 39, 50, 46, 57, 54, 60}, 0, 0},
    {16, {61, 57, 76, 69, 85, 83, 94}, {56, 52, 68, 62, 76, 70, 80}, 0, 0},
    {25, {80, 75, 101, 90, 112, 110, 119}, {73, 68, 89, 80, 96, 92, 101}, 131, 110},
    {35, {99, 92, 125, 111, 138, 132, 148}, {89, 83, 110, 99, 119, 110, 126}, 162, 137},
    {50, {119, 110, 151, 133, 168, 156, 180}, {108, 99, 134, 118, 144, 130, 153}, 196, 167},
    {70, {151, 139, 192, 168, 213, 192, 232}, {136, 125, 171, 149, 184, 162, 196}, 251, 216},
    {95, {182, 167, 232, 201, 258, 230, 282}, {164, 150, 207, 179, 223, 193, 238}, 304, 264},
    {120, {210, 192, 269, 232, 299, 261, 328}, {188, 172, 239, 206, 259, 220, 276}, 352, 308},
    {150, {240, 219, 300, 258, 344, 293, 379}, {216, 196, 262, 225, 299, 246, 319}, 406, 356},
    {185, {273, 248, 341, 294, 392, 331, 434}, {245, 223, 296, 255, 341, 278, 364}, 463, 409},
    {240, {321, 291, 400, 344, 461, 382, 514}, {286, 261, 346, 297, 403, 320, 430}, 546, 485},
    {300, {367, 334, 458, 394, 530, 427, 593}, {328, 298, 394, 339, 464, 359, 497}, 629, 561},
    // Single cores, two touching and three in trefoil, go on to 630 mm² (B.52.10).
    {400, {}, {}, 754, 656},
    {500, {}, {}, 868, 749},
    {630, {}, {}, 1005, 855},
};
// Aluminium: B.52.2, B.52.4 and B.52.11; direct in the ground (D2) from 16 mm².
constexpr PvcRij pvc_aluminium[] = {
    {2.5, {15, 14.5, 18.5, 17.5, 21, 0, 23}, {14, 13.5, 16.5, 15.5, 18.5, 0, 19.5}, 0, 0},
    {4, {20, 19.5, 25, 24, 28, 0, 31}, {18.5, 17.5, 22, 21, 25, 0, 26}, 0, 0},
    {6, {26, 25, 32, 30, 36, 0, 39}, {24, 23, 28, 27, 32, 0, 33}, 0, 0},
    {10, {36, 33, 44, 41, 49, 0, 54}, {32, 31, 39, 36, 44, 0, 46}, 0, 0},
    {16, {48, 44, 60, 54, 66, 63, 73}, {43, 41, 53, 48, 59, 53, 61}, 0, 0},
    {25, {63, 58, 79, 71, 83, 82, 89}, {57, 53, 70, 62, 73, 69, 78}, 98, 84},
    {35, {77, 71, 97, 86, 103, 98, 111}, {70, 65, 86, 77, 90, 83, 96}, 122, 105},
    {50, {93, 86, 118, 104, 125, 117, 135}, {84, 78, 104, 92, 110, 99, 117}, 149, 128},
    {70, {118, 108, 150, 131, 160, 145, 173}, {107, 98, 133, 116, 140, 122, 150}, 192, 166},
    {95, {142, 130, 181, 157, 195, 173, 210}, {129, 118, 161, 139, 170, 148, 183}, 235, 203},
    {120, {164, 150, 210, 181, 226, 200, 244}, {149, 135, 186, 160, 197, 169, 212}, 273, 237},
    {150, {189, 172, 234, 201, 261, 224, 282}, {170, 155, 204, 176, 227, 189, 245}, 316, 274},
    {185, {215, 195, 266, 230, 298, 255, 322}, {194, 176, 230, 199, 259, 214, 280}, 363, 315},
    {240, {252, 229, 312, 269, 352, 298, 380}, {227, 207, 269, 232, 305, 250, 330}, 430, 375},
    {300, {289, 263, 358, 308, 406, 336, 439}, {261, 237, 306, 265, 351, 282, 381}, 497, 434},
};
// Single cores, three loaded in free air: trefoil, flat touching, flat spaced horizontal, flat spaced
// vertical. PVC copper B.52.10, PVC aluminium B.52.11, XLPE aluminium B.52.13, 25 .. 630 mm². Aluminium
// has ratios of its own: copper's lay above its columns (PVC 35 mm² flat touching 105 x 143 / 137 =
// 109.6 A against 109 A).
struct Opstellingsrij {
  double S;
  double drie_hoek, plat_tegen, horizontaal, verticaal;
};
constexpr Opstellingsrij pvc_opstellingen[] = {
    {25, 110, 114, 146, 130},  {35, 137, 143, 181, 162},  {50, 167, 174, 219, 197},
    {70, 216, 225, 281, 254},  {95, 264, 275, 341, 311},  {120, 308, 321, 396, 362},
    {150, 356, 372, 456, 419}, {185, 409, 427, 521, 480}, {240, 485, 507, 615, 569},
    {300, 561, 587, 709, 659}, {400, 656, 689, 852, 795}, {500, 749, 789, 982, 920},
    {630, 855, 905, 1138, 1070}};
constexpr Opstellingsrij pvc_al_opstellingen[] = {
    {25, 84, 87, 112, 99},     {35, 105, 109, 139, 124}, {50, 128, 133, 169, 152},
    {70, 166, 173, 217, 196},  {95, 203, 212, 265, 241}, {120, 237, 247, 308, 282},
    {150, 274, 287, 356, 327}, {185, 315, 330, 407, 376}, {240, 375, 392, 482, 447},
    {300, 434, 455, 557, 519}, {400, 526, 552, 671, 629}, {500, 610, 640, 775, 730},
    {630, 711, 746, 900, 852}};
constexpr Opstellingsrij xlpe_al_opstellingen[] = {
    {25, 103, 107, 138, 122},  {35, 129, 135, 172, 153}, {50, 159, 165, 210, 188},
    {70, 206, 215, 271, 244},  {95, 253, 264, 332, 300}, {120, 296, 308, 387, 351},
    {150, 343, 358, 448, 408}, {185, 395, 413, 515, 470}, {240, 471, 492, 611, 561},
    {300, 547, 571, 708, 652}, {400, 663, 694, 856, 792}, {500, 770, 806, 991, 921},
    {630, 899, 942, 1154, 1077}};

// XLPE (90 °C) aluminium, the standard's own values in the layout of the PVC rows: B.52.3 and B.52.5
// (A1 A2 B1 B2 C D2) and B.52.13 (E multi-core, F single-core touching or in trefoil).
constexpr PvcRij xlpe_aluminium_norm[] = {
    {2.5, {20, 19.5, 25, 23, 26, 0, 28}, {19, 18, 22, 21, 24, 0, 24}, 0, 0},
    {4, {27, 26, 33, 31, 35, 0, 38}, {25, 24, 29, 28, 32, 0, 32}, 0, 0},
    {6, {35, 33, 43, 40, 45, 0, 49}, {32, 31, 38, 35, 41, 0, 42}, 0, 0},
    {10, {48, 45, 59, 54, 62, 0, 67}, {44, 41, 52, 48, 57, 0, 58}, 0, 0},
    {16, {64, 60, 79, 72, 84, 76, 91}, {58, 55, 71, 64, 76, 64, 77}, 0, 0},
    {25, {84, 78, 105, 94, 101, 98, 108}, {76, 71, 93, 84, 90, 82, 97}, 121, 103},
    {35, {103, 96, 130, 115, 126, 117, 135}, {94, 87, 116, 103, 112, 98, 120}, 150, 129},
    {50, {125, 115, 157, 138, 154, 139, 164}, {113, 104, 140, 124, 136, 117, 146}, 184, 159},
    {70, {158, 145, 200, 175, 198, 170, 211}, {142, 131, 179, 156, 174, 144, 187}, 237, 206},
    {95, {191, 175, 242, 210, 241, 204, 257}, {171, 157, 217, 188, 211, 172, 227}, 289, 253},
    {120, {220, 201, 281, 242, 280, 233, 300}, {197, 180, 251, 216, 245, 197, 263}, 337, 296},
    {150, {253, 230, 307, 261, 324, 261, 346}, {226, 206, 267, 240, 283, 220, 304}, 389, 343},
    {185, {288, 262, 351, 300, 371, 296, 397}, {256, 233, 300, 272, 323, 250, 347}, 447, 395},
    {240, {338, 307, 412, 358, 439, 343, 470}, {300, 273, 351, 318, 382, 290, 409}, 530, 471},
    {300, {387, 352, 471, 415, 508, 386, 543}, {344, 313, 402, 364, 440, 326, 471}, 613, 547},
};
// The XLPE copper values of B.52.3 and B.52.5 that the whole-ampere tables round up: size, current
// table kind (1 two loaded, 2 three loaded), laying-method column, value.
struct Halve {
  double S;
  int soort, kolom;
  double I;
};
constexpr Halve xlpe_koper_halve[] = {{1.5, 1, 2, 18.5}, {1.5, 2, 2, 16.5}, {1.5, 2, 4, 19.5}};

// Method D1, cables in ducts in the ground, of two and three loaded conductors (IEC 60364-5-52 B.52.2
// to B.52.5): copper from 1.5 mm², aluminium from 2.5 mm², up to 300 mm².
struct BuisRij {
  double S;
  double twee, drie;
};
constexpr BuisRij d1_pvc_koper[] = {
    {1.5, 22, 18},   {2.5, 29, 24},   {4, 37, 30},     {6, 46, 38},     {10, 60, 50},    {16, 78, 64},
    {25, 99, 82},    {35, 119, 98},   {50, 140, 116},  {70, 173, 143},  {95, 204, 169},  {120, 231, 192},
    {150, 261, 217}, {185, 292, 243}, {240, 336, 280}, {300, 379, 316}};
constexpr BuisRij d1_pvc_aluminium[] = {
    {2.5, 22, 18.5}, {4, 29, 24},     {6, 36, 30},     {10, 47, 39},    {16, 61, 50},
    {25, 77, 64},    {35, 93, 77},    {50, 109, 91},   {70, 135, 112},  {95, 159, 132},
    {120, 180, 150}, {150, 204, 169}, {185, 228, 190}, {240, 262, 218}, {300, 296, 247}};
constexpr BuisRij d1_xlpe_koper[] = {
    {1.5, 25, 21},   {2.5, 33, 28},   {4, 43, 36},     {6, 53, 44},     {10, 71, 58},    {16, 91, 75},
    {25, 116, 96},   {35, 139, 115},  {50, 164, 135},  {70, 203, 167},  {95, 239, 197},  {120, 271, 223},
    {150, 306, 251}, {185, 343, 281}, {240, 395, 324}, {300, 446, 365}};
constexpr BuisRij d1_xlpe_aluminium[] = {
    {2.5, 26, 22},   {4, 33, 28},     {6, 42, 35},     {10, 55, 46},    {16, 71, 59},
    {25, 90, 75},    {35, 108, 90},   {50, 128, 106},  {70, 158, 130},  {95, 186, 154},
    {120, 211, 174}, {150, 238, 197}, {185, 267, 220}, {240, 307, 253}, {300, 346, 286}};

// The standard's simplified table (IEC 60364-5-52 C.52.1): twelve columns of capacities that stand for
// several methods each, copper and aluminium; 0 where the column has no value for that size.
struct VereenvoudigdeRij {
  double S;
  double koper[12];
  double aluminium[12];
};
constexpr VereenvoudigdeRij vereenvoudigd[] = {
    {1.5, {13, 13.5, 14.5, 15.5, 17, 18.5, 20, 22, 23, 24, 26, 0}, {}},
    {2.5,
     {17.5, 18, 19.5, 21, 23, 25, 27, 30, 31, 33, 36, 0},
     {13.5, 14, 15, 16.5, 18.5, 19.5, 21, 23, 24, 26, 28, 0}},
    {4,
     {23, 24, 26, 28, 31, 34, 36, 40, 42, 45, 49, 0},
     {17.5, 18.5, 20, 22, 25, 26, 28, 31, 32, 35, 38, 0}},
    {6,
     {29, 31, 34, 36, 40, 43, 46, 51, 54, 58, 63, 0},
     {23, 24, 26, 28, 32, 33, 36, 39, 42, 45, 49, 0}},
    {10,
     {39, 42, 46, 50, 54, 60, 63, 70, 75, 80, 86, 0},
     {31, 32, 36, 39, 44, 46, 49, 54, 58, 62, 67, 0}},
    {16,
     {52, 56, 61, 68, 73, 80, 85, 94, 100, 107, 115, 0},
     {41, 43, 48, 53, 58, 61, 66, 73, 77, 84, 91, 0}},
    {25,
     {68, 73, 80, 89, 95, 101, 110, 119, 127, 135, 149, 161},
     {53, 57, 63, 70, 73, 78, 83, 90, 97, 101, 108, 121}},
    {35,
     {0, 0, 0, 110, 117, 126, 137, 147, 158, 169, 185, 200},
     {0, 0, 0, 86, 90, 96, 103, 112, 120, 126, 135, 150}},
    {50,
     {0, 0, 0, 134, 141, 153, 167, 179, 192, 207, 225, 242},
     {0, 0, 0, 104, 110, 117, 125, 136, 146, 154, 164, 184}},
    {70,
     {0, 0, 0, 171, 179, 196, 213, 229, 246, 268, 289, 310},
     {0, 0, 0, 133, 140, 150, 160, 174, 187, 198, 211, 237}},
    {95,
     {0, 0, 0, 207, 216, 238, 258, 278, 298, 328, 352, 377},
     {0, 0, 0, 161, 170, 183, 195, 211, 227, 241, 257, 289}},
    {120,
     {0, 0, 0, 239, 249, 276, 299, 322, 346, 382, 410, 437},
     {0, 0, 0, 186, 197, 212, 226, 245, 263, 280, 300, 337}},
    {150,
     {0, 0, 0, 0, 285, 318, 344, 371, 395, 441, 473, 504},
     {0, 0, 0, 0, 226, 245, 261, 283, 304, 324, 346, 389}},
    {185,
     {0, 0, 0, 0, 324, 362, 392, 424, 450, 506, 542, 575},
     {0, 0, 0, 0, 256, 280, 298, 323, 347, 371, 397, 447}},
    {240,
     {0, 0, 0, 0, 380, 424, 461, 500, 538, 599, 641, 679},
     {0, 0, 0, 0, 300, 330, 352, 382, 409, 439, 470, 530}},
};
// The simplified table's column of XLPE, per laying-method column A1 A2 B1 B2 C D E of two and of three
// loaded conductors, then F single-core (two touching, three in trefoil). -1: the ground, not in it.
constexpr int xlpe_kolom_twee[7] = {5, 4, 8, 6, 9, -1, 10};
constexpr int xlpe_kolom_drie[7] = {4, 3, 6, 5, 7, -1, 8};
constexpr int xlpe_kolom_F_twee = 11;
constexpr int xlpe_kolom_F_drie = 9;

int vereenvoudigde_kolom(int soort, int kolom) {
  const bool drie = soort == 2 || soort == 4;
  if ((soort == 3 || soort == 4) && kolom == 7) return drie ? xlpe_kolom_F_drie : xlpe_kolom_F_twee;
  return drie ? xlpe_kolom_drie[kolom - 1] : xlpe_kolom_twee[kolom - 1];
}

template <size_t N>
const PvcRij* rij_van(const PvcRij (&tabel)[N], double S) {
  for (const PvcRij& r : tabel)
    if (std::fabs(r.S - S) < 1e-6) return &r;
  return nullptr;
}

double pvc_waarde(const PvcRij& r, int soort, int kolom) {
  if (kolom < 1 || kolom > 7) return 0.0;
  const bool drie = soort == 2 || soort == 4;
  // The single-core tables share columns 1..6 with the multi-core ones (as the XLPE tables do).
  if ((soort == 3 || soort == 4) && kolom == 7) return drie ? r.F_drie : r.F_twee;
  return drie ? r.drie[kolom - 1] : r.twee[kolom - 1];
}

// The metric size number [1..31] of a size of the standard's tables; 0 when the series has none.
int mm2_rij(double S) {
  const doorsnede_systeem& mm2 = doorsnede_systemen[systeem_mm2];
  for (int i = 1; i <= max_doorsneden; ++i)
    if (std::fabs(mm2.waarden[i] - S) < 1e-6) return i;
  return 0;
}

// Value at S of points in ascending size: over ln S between them, the nearest beyond them.
double over_ln_S(const std::vector<std::pair<double, double>>& punten, double S) {
  if (punten.empty()) return 1.0;
  if (S <= punten.front().first) return punten.front().second;
  if (S >= punten.back().first) return punten.back().second;
  size_t j = 1;
  while (S > punten[j].first) ++j;
  const auto& [S1, v1] = punten[j - 1];
  const auto& [S2, v2] = punten[j];
  return v1 + (v2 - v1) * std::log(S / S1) / std::log(S2 / S1);
}

// Single-core XLPE copper, three loaded conductors in free air (IEC 60364-5-52 B.52.12), 25 .. 630 mm2:
// trefoil, flat touching, flat spaced horizontal, flat spaced vertical. Smaller sizes take the 25 mm2
// row, larger ones the 630 mm2 row.
struct Opstelling {
  int rij;
  int drie_hoek, plat_tegen, horizontaal, verticaal;
};
constexpr Opstelling opstellingen[] = {
    {12, 135, 141, 182, 161},    {13, 169, 176, 226, 201},   {14, 207, 216, 275, 246},
    {15, 268, 279, 353, 318},    {16, 328, 342, 430, 389},   {17, 383, 400, 500, 454},
    {18, 444, 464, 577, 527},    {19, 510, 533, 661, 605},   {20, 607, 634, 781, 719},
    {21, 703, 736, 902, 833},    {22, 823, 868, 1085, 1008}, {23, 946, 998, 1253, 1169},
    {24, 1088, 1151, 1454, 1362}};

void zet_opstelling(int rij, const Opstelling& o) {
  doorsnedetabel_mm2_21[rij] = static_cast<double>(o.plat_tegen) / o.drie_hoek;
  doorsnedetabel_mm2_22[rij] = static_cast<double>(o.horizontaal) / o.drie_hoek;
  doorsnedetabel_mm2_23[rij] = static_cast<double>(o.verticaal) / o.drie_hoek;
}

// IEC 60502-2:2005 Annex B, XLPE copper at 90 °C, calculated for 6/10 kV and holding from 3.6/6 to
// 18/30 kV: air 30 °C; ground 20 °C, 1.5 K·m/W, 0.8 m deep. Table B.2 (single-core, screens bonded at
// both ends): direct in the ground trefoil and flat, in air trefoil, flat touching and flat spaced.
// Table B.6 (three-core): armoured in the ground and in air, unarmoured in the ground and in air.
struct MsNormRij {
  double S;
  double grond_driehoek, grond_plat, lucht_driehoek, lucht_plat_tegen, lucht_plat_afstand;
  double gewapend_grond, gewapend_lucht, grond, lucht;
};
constexpr MsNormRij ms_norm[] = {
    {16, 109, 113, 125, 128, 150, 101, 109, 101, 110},  {25, 140, 144, 163, 167, 196, 129, 142, 129, 143},
    {35, 166, 172, 198, 203, 238, 153, 170, 154, 172},  {50, 196, 203, 238, 243, 286, 181, 204, 181, 205},
    {70, 239, 246, 296, 303, 356, 221, 253, 220, 253},  {95, 285, 293, 361, 369, 434, 262, 304, 263, 307},
    {120, 323, 332, 417, 426, 500, 298, 351, 298, 352}, {150, 361, 366, 473, 481, 559, 334, 398, 332, 397},
    {185, 406, 410, 543, 550, 637, 377, 455, 374, 453}, {240, 469, 470, 641, 647, 745, 434, 531, 431, 529},
    {300, 526, 524, 735, 739, 846, 489, 606, 482, 599}, {400, 590, 572, 845, 837, 938, 553, 696, 541, 683}};

// Cables direct in the ground (IEC 60364-5-52 B.52.18), rows 1..20; spacing codes 0 touching, 1 one
// cable diameter, 2 0.125 m, 3 0.25 m, 4 0.5 m. Rows 2..6 are the program's finer values, bounded by
// the standard's (b52_18_2_tot_6). The standard has no rows for 10, 11, 13-15 and 17-19: a count between
// two rows takes the larger group's factor, as for bunched cables in air. Rows 21..23 (21, 40 and 100
// cables or more) are the program's own continuation.
struct GrondRij {
  int van, tot;
  double f[5];
};
constexpr GrondRij grond[] = {{1, 1, {1, 1, 1, 1, 1}},
                              {2, 2, {0.75, 0.79, 0.84, 0.87, 0.9}},
                              {3, 3, {0.64, 0.68, 0.75, 0.8, 0.86}},
                              {4, 4, {0.57, 0.62, 0.69, 0.75, 0.82}},
                              {5, 5, {0.52, 0.57, 0.65, 0.72, 0.8}},
                              {6, 6, {0.48, 0.53, 0.62, 0.69, 0.78}},
                              {7, 7, {0.45, 0.51, 0.59, 0.67, 0.76}},
                              {8, 8, {0.43, 0.48, 0.57, 0.65, 0.75}},
                              {9, 9, {0.41, 0.46, 0.55, 0.63, 0.74}},
                              {10, 12, {0.36, 0.42, 0.51, 0.59, 0.71}},
                              {13, 16, {0.32, 0.38, 0.47, 0.56, 0.68}},
                              {17, 20, {0.29, 0.35, 0.44, 0.53, 0.66}},
                              {21, 21, {0.25, 0.3, 0.38, 0.45, 0.6}},
                              {22, 22, {0.2, 0.25, 0.32, 0.4, 0.53}},
                              {23, 23, {0.15, 0.22, 0.28, 0.37, 0.48}}};
// B.52.18 for 2 to 6 circuits: no factor above these.
constexpr double b52_18_2_tot_6[5][5] = {{0.75, 0.80, 0.85, 0.90, 0.90},
                                         {0.65, 0.70, 0.75, 0.80, 0.85},
                                         {0.60, 0.60, 0.70, 0.75, 0.80},
                                         {0.55, 0.55, 0.65, 0.70, 0.80},
                                         {0.50, 0.55, 0.60, 0.70, 0.80}};

// Groups in air, rows 1..9 of the configurations 1 bunched, 2 single layer on wall or floor, 3 single
// layer under a ceiling, 4 perforated tray, 5 ladder or cleats, 6 cables on a drum. Spacing code 0
// (touching) of configurations 1..5 is IEC 60364-5-52 B.52.17, where row 9 also stands for 10 to 20
// cables of configurations 2..5 (no further reduction); spacing code 1 and configuration 6 are the
// program's own values.
constexpr double lucht_s0[7][10] = {{},
                                    {0, 1, 0.8, 0.7, 0.65, 0.6, 0.57, 0.54, 0.52, 0.5},
                                    {0, 1, 0.85, 0.79, 0.75, 0.73, 0.72, 0.72, 0.71, 0.7},
                                    {0, 0.95, 0.81, 0.72, 0.68, 0.66, 0.64, 0.63, 0.62, 0.61},
                                    {0, 1, 0.88, 0.82, 0.77, 0.75, 0.73, 0.73, 0.72, 0.72},
                                    {0, 1, 0.87, 0.82, 0.8, 0.8, 0.79, 0.79, 0.78, 0.78},
                                    {0, 0.85, 0.65, 0.45, 0.35, 0.3, 0.3, 0.3, 0.3, 0.29}};
constexpr double lucht_s1[7][10] = {{},
                                    {0, 1, 1, 0.93, 0.9, 0.86, 0.85, 0.85, 0.85, 0.85},
                                    {0, 1, 1, 0.93, 0.9, 0.86, 0.85, 0.85, 0.85, 0.85},
                                    {0, 0.95, 1, 0.93, 0.9, 0.86, 0.85, 0.85, 0.85, 0.85},
                                    {0, 1, 1, 0.98, 0.95, 0.91, 0.9, 0.9, 0.9, 0.9},
                                    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                    {0, 0.95, 0.9, 0.83, 0.81, 0.77, 0.76, 0.76, 0.76, 0.76}};

// Bunched cables (configuration 1, touching) beyond 9: IEC 60364-5-52 B.52.17 gives 0.45 for 12, 0.41
// for 16 and 0.38 for 20 circuits; a count between two columns takes the larger group's factor.
double gebundeld_meer_dan_9(int n) {
  if (n <= 12) return 0.45;
  if (n <= 16) return 0.41;
  return 0.38;
}

// Rows 21..23 (21, 40 and 100 cables or more) step down from row 20, in the same floating point
// steps every time.
void zet_rijen_21_tot_23(GroeperingTabel& t, int k, int s, double stap) {
  for (int r = 21; r <= naast_elkaar_max; ++r) t[k][r][s] = t[k][r - 1][s] - stap;
}
}  // namespace

bool geef_tabelwaarde(Tabelbasis b, int soort, int kolom, double S, double& I) {
  if (soort < 1 || soort > 4) return false;
  const PvcRij* r = b == Tabelbasis::pvc_koper       ? rij_van(pvc_koper, S)
                    : b == Tabelbasis::pvc_aluminium ? rij_van(pvc_aluminium, S)
                                                     : nullptr;
  if (!r) return false;
  const double w = pvc_waarde(*r, soort, kolom);
  if (!(w > 0.0)) return false;
  I = w;
  return true;
}

double geef_tabelverhouding(Tabelbasis b, int soort, int kolom, double S) {
  if (b == Tabelbasis::xlpe_koper || soort < 1 || soort > 4 || kolom < 1 || kolom > 7 || !(S > 0.0))
    return 1.0;
  // A table of the standard over the XLPE copper tables, at its sizes in ascending order.
  const auto& xlpe = ingebouwde_stroomtabellen_mm2()[static_cast<size_t>(soort)];
  auto over_xlpe = [&](const auto& tabel) {
    std::vector<std::pair<double, double>> punten;
    for (const PvcRij& r : tabel) {
      const double w = pvc_waarde(r, soort, kolom);
      const int rij = mm2_rij(r.S);
      if (w > 0.0 && rij > 0 && xlpe[rij][kolom] > 0) punten.emplace_back(r.S, w / xlpe[rij][kolom]);
    }
    return punten;
  };
  if (b == Tabelbasis::pvc_koper) return over_ln_S(over_xlpe(pvc_koper), S);
  if (b == Tabelbasis::pvc_aluminium) return over_ln_S(over_xlpe(pvc_aluminium), S);

  // XLPE aluminium: the aluminium-over-copper ratio of the simplified table's column, in the ground
  // that of the PVC tables; never above the standard's own aluminium table over the copper one.
  std::vector<std::pair<double, double>> punten;
  const int c = vereenvoudigde_kolom(soort, kolom);
  if (c >= 0) {
    for (const VereenvoudigdeRij& r : vereenvoudigd)
      if (r.koper[c] > 0.0 && r.aluminium[c] > 0.0) punten.emplace_back(r.S, r.aluminium[c] / r.koper[c]);
  } else {
    // In the ground the conductor's share is the same whatever the insulation: PVC's ratio.
    for (const PvcRij& al : pvc_aluminium) {
      const PvcRij* cu = rij_van(pvc_koper, al.S);
      const double w_al = pvc_waarde(al, soort, kolom);
      const double w_cu = cu ? pvc_waarde(*cu, soort, kolom) : 0.0;
      if (w_al > 0.0 && w_cu > 0.0) punten.emplace_back(al.S, w_al / w_cu);
    }
  }
  const auto norm = over_xlpe(xlpe_aluminium_norm);
  const double r = over_ln_S(punten, S);
  return norm.empty() ? r : std::min(r, over_ln_S(norm, S));
}

bool geef_normgrens(Tabelbasis b, int soort, int kolom, double S, double& I) {
  if (soort < 1 || soort > 4 || kolom < 1 || kolom > 7) return false;
  if (b == Tabelbasis::xlpe_koper) {
    const int tabel = soort == 2 || soort == 4 ? 2 : 1;
    // Columns 1..6 only: the single-core free-air column has no half amperes.
    for (const Halve& h : xlpe_koper_halve)
      if (std::fabs(h.S - S) < 1e-6 && h.soort == tabel && h.kolom == kolom && kolom <= 6) {
        I = h.I;
        return true;
      }
    return false;
  }
  if (b != Tabelbasis::xlpe_aluminium) return false;
  const PvcRij* r = rij_van(xlpe_aluminium_norm, S);
  if (!r) return false;
  const double w = pvc_waarde(*r, soort, kolom);
  if (!(w > 0.0)) return false;
  I = w;
  return true;
}

double geef_middenspanning_verhouding(MsLegging legging, bool gewapend, double S) {
  const auto& xlpe = ingebouwde_stroomtabellen_mm2();
  constexpr int kolom_D = 6, kolom_EF = 7;
  std::vector<std::pair<double, double>> punten;
  for (const MsNormRij& n : ms_norm) {
    const int rij = mm2_rij(n.S);
    if (rij == 0) continue;
    double norm = 0, eigen = 0;
    switch (legging) {
      case MsLegging::grond_driehoek:
        norm = n.grond_driehoek;
        eigen = xlpe[4][rij][kolom_D];
        break;
      case MsLegging::grond_plat:
        norm = n.grond_plat;
        eigen = xlpe[4][rij][kolom_D];
        break;
      case MsLegging::lucht_driehoek:
        norm = n.lucht_driehoek;
        eigen = xlpe[4][rij][kolom_EF];
        break;
      case MsLegging::lucht_plat_tegen:
        norm = n.lucht_plat_tegen;
        eigen = xlpe[4][rij][kolom_EF] * doorsnedetabel_mm2_21[rij];
        break;
      case MsLegging::lucht_plat_afstand:
        norm = n.lucht_plat_afstand;
        eigen = xlpe[4][rij][kolom_EF] * doorsnedetabel_mm2_22[rij];
        break;
      case MsLegging::drieader_grond:
        norm = gewapend ? n.gewapend_grond : n.grond;
        eigen = xlpe[2][rij][kolom_D];
        break;
      case MsLegging::drieader_lucht:
        norm = gewapend ? n.gewapend_lucht : n.lucht;
        eigen = xlpe[2][rij][kolom_EF];
        break;
    }
    if (eigen > 0) punten.emplace_back(n.S, norm / eigen);
  }
  return over_ln_S(punten, S);
}

double geef_buisverhouding(Tabelbasis b, int soort, double S) {
  if (soort < 1 || soort > 4 || !(S > 0.0)) return 1.0;
  const bool drie = soort == 2 || soort == 4;
  constexpr int kolom_D = 6;
  const auto& xlpe = ingebouwde_stroomtabellen_mm2()[drie ? 2 : 1];
  auto D2 = [&](double maat) -> double {
    if (b == Tabelbasis::pvc_koper || b == Tabelbasis::pvc_aluminium || b == Tabelbasis::xlpe_aluminium) {
      const PvcRij* r = b == Tabelbasis::pvc_koper       ? rij_van(pvc_koper, maat)
                        : b == Tabelbasis::pvc_aluminium ? rij_van(pvc_aluminium, maat)
                                                         : rij_van(xlpe_aluminium_norm, maat);
      return r ? pvc_waarde(*r, drie ? 2 : 1, kolom_D) : 0.0;
    }
    const int i = mm2_rij(maat);
    return i > 0 ? xlpe[i][kolom_D] : 0.0;
  };
  auto voeg_toe = [&](const auto& tabel) {
    std::vector<std::pair<double, double>> punten;
    for (const BuisRij& r : tabel) {
      const double d2 = D2(r.S);
      if (d2 > 0.0) punten.emplace_back(r.S, (drie ? r.drie : r.twee) / d2);
    }
    return over_ln_S(punten, S);
  };
  switch (b) {
    case Tabelbasis::pvc_koper:
      return voeg_toe(d1_pvc_koper);
    case Tabelbasis::pvc_aluminium:
      return voeg_toe(d1_pvc_aluminium);
    case Tabelbasis::xlpe_aluminium:
      return voeg_toe(d1_xlpe_aluminium);
    default:
      return voeg_toe(d1_xlpe_koper);
  }
}

double geef_tabelstroom_tussen(int soort, int kolom, double S) {
  if (soort < 1 || soort > 4 || kolom < 1 || kolom > 7 || !(S > 0.0)) return 0.0;
  const auto& t = ingebouwde_stroomtabellen_mm2()[static_cast<size_t>(soort)];
  const doorsnede_systeem& mm2 = doorsnede_systemen[systeem_mm2];
  std::vector<std::pair<double, double>> punten;
  for (int i = 1; i <= max_doorsneden; ++i)
    if (mm2.waarden[i] > 0.0 && t[i][kolom] > 0) punten.emplace_back(mm2.waarden[i], t[i][kolom]);
  if (punten.empty() || S < punten.front().first - 1e-9 || S > punten.back().first + 1e-9) return 0.0;
  return over_ln_S(punten, S);
}

double geef_opstellingsfactor(Tabelbasis b, int opstelling, double S) {
  if (opstelling < 1 || opstelling > 3 || !(S > 0.0)) return 1.0;
  std::vector<std::pair<double, double>> punten;
  auto verhouding = [&](double S_rij, double drie_hoek, double plat_tegen, double horizontaal,
                        double verticaal) {
    const double w = opstelling == 1 ? plat_tegen : opstelling == 2 ? horizontaal : verticaal;
    punten.emplace_back(S_rij, w / drie_hoek);
  };
  auto verhoudingen = [&](const auto& tabel) {
    for (const Opstellingsrij& r : tabel)
      verhouding(r.S, r.drie_hoek, r.plat_tegen, r.horizontaal, r.verticaal);
  };
  if (b == Tabelbasis::pvc_koper) {
    verhoudingen(pvc_opstellingen);
  } else if (b == Tabelbasis::pvc_aluminium) {
    verhoudingen(pvc_al_opstellingen);
  } else if (b == Tabelbasis::xlpe_aluminium) {
    verhoudingen(xlpe_al_opstellingen);
  } else {
    const doorsnede_systeem& mm2 = doorsnede_systemen[systeem_mm2];
    for (const Opstelling& o : opstellingen)
      verhouding(mm2.waarden[o.rij], o.drie_hoek, o.plat_tegen, o.horizontaal, o.verticaal);
  }
  // Between the tabled sizes over ln S, as the capacities themselves.
  return over_ln_S(punten, S);
}

const std::array<stroomtabel, 5>& ingebouwde_stroomtabellen_mm2() {
  static const std::array<stroomtabel, 5> tabellen = maak_stroomtabellen();
  return tabellen;
}

void vul_ingebouwde_tabellen_eerste_blok() {
  naast_elkaar_param_a = 30;
  naast_elkaar_param_b = 20;
  doorsnede_max_mm2 = 21;  // 300 mm2
  doorsnede_max_awg = 21;  // 500 kcmil
  doorsnede_max_swg = 19;  // 7/0
  zet_doorsnede_maten(systeem_mm2);
  const auto& t = ingebouwde_stroomtabellen_mm2();
  doorsnede_systeem& mm2 = doorsnede_systemen[systeem_mm2];
  mm2.stroomtabel_1 = t[1];
  mm2.stroomtabel_2 = t[2];
  mm2.stroomtabel_3 = t[3];
  mm2.stroomtabel_4 = t[4];
  for (int r = 1; r <= 12; ++r) zet_opstelling(r, opstellingen[0]);
  for (const Opstelling& o : opstellingen) zet_opstelling(o.rij, o);
  for (int r = 25; r <= max_doorsneden; ++r) zet_opstelling(r, opstellingen[std::size(opstellingen) - 1]);
  for (int systeem : {systeem_awg, systeem_swg}) {
    zet_doorsnede_maten(systeem);
    leid_stroomtabellen_af(systeem);
  }
}

void vul_ingebouwde_tabellen_tweede_blok() {
  doorsnede_max_systeem3 = 22;  // 300 mm2
  zet_doorsnede_maten(systeem_japan);
  leid_stroomtabellen_af(systeem_japan);
}

void vul_groeperingstabellen_b_en_c() {
  GroeperingTabel& b = factor_naast_elkaar_tabel_b;
  for (int k = 1; k <= 6; ++k) {
    for (int r = 1; r <= 20; ++r) {
      const int bron = std::min(r, 9);
      b[k][r][0] = lucht_s0[k][bron];
      b[k][r][1] = lucht_s1[k][bron];
    }
    for (int r = 1; r <= naast_elkaar_max; ++r) b[k][r][2] = 1.0;
  }
  for (int r = 10; r <= 20; ++r) b[1][r][0] = gebundeld_meer_dan_9(r);
  // Cables on a drum, touching: one step of 0.01 per cable beyond 8.
  for (int r = 9; r <= 20; ++r) b[6][r][0] = b[6][r - 1][0] - 0.01;
  for (int k = 1; k <= 6; ++k) {
    zet_rijen_21_tot_23(b, k, 0, k == 1 ? 0.07 : 0.03);
    zet_rijen_21_tot_23(b, k, 1, 0.03);
  }

  GroeperingTabel& c = factor_naast_elkaar_tabel_c;
  c = b;
  // Single-core cables on perforated trays and ladders, touching (IEC 60364-5-52 B.52.21, one tray).
  for (int r = 1; r <= naast_elkaar_max; ++r) {
    c[4][r][0] = r == 1 ? 0.98 : (r == 2 ? 0.91 : 0.87);
    c[5][r][0] = r == 1 ? 1.0 : (r == 2 ? 0.97 : 0.96);
  }
}

void vul_groeperingstabel_a() {
  for (const GrondRij& g : grond)
    for (int r = g.van; r <= g.tot; ++r) {
      for (int s = 0; s < 5; ++s) {
        factor_naast_elkaar_tabel_a[r][s] = g.f[s];
        if (r >= 2 && r <= 6) factor_naast_elkaar_tabel_a[r][s] = std::min(g.f[s], b52_18_2_tot_6[r - 2][s]);
      }
      factor_naast_elkaar_tabel_a[r][5] = 1.0;
    }
}
