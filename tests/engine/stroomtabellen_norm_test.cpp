// Every capacity at the tables' reference conditions (30 °C in air, 20 °C and 2.5 K·m/W in the ground,
// one circuit) against the tables of IEC 60364-5-52 Annex B, value by value, through the routine the
// sizing takes its capacity from: B.52.2 to B.52.5 (methods A1 to D2) and B.52.10 to B.52.13 (E, F, G),
// PVC (70 °C) and XLPE (90 °C), copper and aluminium, two and three loaded conductors.
#include <cmath>
#include <vector>

#include "engine/belastbaarheid.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

constexpr int A1 = 1, A2 = 2, B1 = 3, B2 = 4, C = 5, D = 6, EF = 7;

const double maten[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300};
const double maten_vrij[] = {25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500, 630};

struct Kolom {
  int serienr, belast, legwijze;
  double I[16];
};
// A1 A2 B1 B2 C D2 of two and three loaded conductors, 1.5 .. 300 mm² (0: no value).
const Kolom methoden[] = {
    // B.52.2
    {pvc_koper, 2, A1, {14.5, 19.5, 26, 34, 46, 61, 80, 99, 119, 151, 182, 210, 240, 273, 321, 367}},
    {pvc_koper, 2, A2, {14, 18.5, 25, 32, 43, 57, 75, 92, 110, 139, 167, 192, 219, 248, 291, 334}},
    {pvc_koper, 2, B1, {17.5, 24, 32, 41, 57, 76, 101, 125, 151, 192, 232, 269, 300, 341, 400, 458}},
    {pvc_koper, 2, B2, {16.5, 23, 30, 38, 52, 69, 90, 111, 133, 168, 201, 232, 258, 294, 344, 394}},
    {pvc_koper, 2, C, {19.5, 27, 36, 46, 63, 85, 112, 138, 168, 213, 258, 299, 344, 392, 461, 530}},
    {pvc_koper, 2, D, {22, 28, 38, 48, 64, 83, 110, 132, 156, 192, 230, 261, 293, 331, 382, 427}},
    {pvc_aluminium, 2, A1, {0, 15, 20, 26, 36, 48, 63, 77, 93, 118, 142, 164, 189, 215, 252, 289}},
    {pvc_aluminium, 2, A2, {0, 14.5, 19.5, 25, 33, 44, 58, 71, 86, 108, 130, 150, 172, 195, 229, 263}},
    {pvc_aluminium, 2, B1, {0, 18.5, 25, 32, 44, 60, 79, 97, 118, 150, 181, 210, 234, 266, 312, 358}},
    {pvc_aluminium, 2, B2, {0, 17.5, 24, 30, 41, 54, 71, 86, 104, 131, 157, 181, 201, 230, 269, 308}},
    {pvc_aluminium, 2, C, {0, 21, 28, 36, 49, 66, 83, 103, 125, 160, 195, 226, 261, 298, 352, 406}},
    {pvc_aluminium, 2, D, {0, 0, 0, 0, 0, 63, 82, 98, 117, 145, 173, 200, 224, 255, 298, 336}},
    // B.52.4
    {pvc_koper, 3, A1, {13.5, 18, 24, 31, 42, 56, 73, 89, 108, 136, 164, 188, 216, 245, 286, 328}},
    {pvc_koper, 3, A2, {13, 17.5, 23, 29, 39, 52, 68, 83, 99, 125, 150, 172, 196, 223, 261, 298}},
    {pvc_koper, 3, B1, {15.5, 21, 28, 36, 50, 68, 89, 110, 134, 171, 207, 239, 262, 296, 346, 394}},
    {pvc_koper, 3, B2, {15, 20, 27, 34, 46, 62, 80, 99, 118, 149, 179, 206, 225, 255, 297, 339}},
    {pvc_koper, 3, C, {17.5, 24, 32, 41, 57, 76, 96, 119, 144, 184, 223, 259, 299, 341, 403, 464}},
    {pvc_koper, 3, D, {19, 24, 33, 41, 54, 70, 92, 110, 130, 162, 193, 220, 246, 278, 320, 359}},
    {pvc_aluminium, 3, A1, {0, 14, 18.5, 24, 32, 43, 57, 70, 84, 107, 129, 149, 170, 194, 227, 261}},
    {pvc_aluminium, 3, A2, {0, 13.5, 17.5, 23, 31, 41, 53, 65, 78, 98, 118, 135, 155, 176, 207, 237}},
    {pvc_aluminium, 3, B1, {0, 16.5, 22, 28, 39, 53, 70, 86, 104, 133, 161, 186, 204, 230, 269, 306}},
    {pvc_aluminium, 3, B2, {0, 15.5, 21, 27, 36, 48, 62, 77, 92, 116, 139, 160, 176, 199, 232, 265}},
    {pvc_aluminium, 3, C, {0, 18.5, 25, 32, 44, 59, 73, 90, 110, 140, 170, 197, 227, 259, 305, 351}},
    {pvc_aluminium, 3, D, {0, 0, 0, 0, 0, 53, 69, 83, 99, 122, 148, 169, 189, 214, 250, 282}},
    // B.52.3
    {xlpe_koper, 2, A1, {19, 26, 35, 45, 61, 81, 106, 131, 158, 200, 241, 278, 318, 362, 424, 486}},
    {xlpe_koper, 2, A2, {18.5, 25, 33, 42, 57, 76, 99, 121, 145, 183, 220, 253, 290, 329, 386, 442}},
    {xlpe_koper, 2, B1, {23, 31, 42, 54, 75, 100, 133, 164, 198, 253, 306, 354, 393, 449, 528, 603}},
    {xlpe_koper, 2, B2, {22, 30, 40, 51, 69, 91, 119, 146, 175, 221, 265, 305, 334, 384, 459, 532}},
    {xlpe_koper, 2, C, {24, 33, 45, 58, 80, 107, 138, 171, 209, 269, 328, 382, 441, 506, 599, 693}},
    {xlpe_koper, 2, D, {27, 35, 46, 58, 77, 100, 129, 155, 183, 225, 270, 306, 343, 387, 448, 502}},
    {xlpe_aluminium, 2, A1, {0, 20, 27, 35, 48, 64, 84, 103, 125, 158, 191, 220, 253, 288, 338, 387}},
    {xlpe_aluminium, 2, A2, {0, 19.5, 26, 33, 45, 60, 78, 96, 115, 145, 175, 201, 230, 262, 307, 352}},
    {xlpe_aluminium, 2, B1, {0, 25, 33, 43, 59, 79, 105, 130, 157, 200, 242, 281, 307, 351, 412, 471}},
    {xlpe_aluminium, 2, B2, {0, 23, 31, 40, 54, 72, 94, 115, 138, 175, 210, 242, 261, 300, 358, 415}},
    {xlpe_aluminium, 2, C, {0, 26, 35, 45, 62, 84, 101, 126, 154, 198, 241, 280, 324, 371, 439, 508}},
    {xlpe_aluminium, 2, D, {0, 0, 0, 0, 0, 76, 98, 117, 139, 170, 204, 233, 261, 296, 343, 386}},
    // B.52.5
    {xlpe_koper, 3, A1, {17, 23, 31, 40, 54, 73, 95, 117, 141, 179, 216, 249, 285, 324, 380, 435}},
    {xlpe_koper, 3, A2, {16.5, 22, 30, 38, 51, 68, 89, 109, 130, 164, 197, 227, 259, 295, 346, 396}},
    {xlpe_koper, 3, B1, {20, 28, 37, 48, 66, 88, 117, 144, 175, 222, 269, 312, 342, 384, 450, 514}},
    {xlpe_koper, 3, B2, {19.5, 26, 35, 44, 60, 80, 105, 128, 154, 194, 233, 268, 300, 340, 398, 455}},
    {xlpe_koper, 3, C, {22, 30, 40, 52, 71, 96, 119, 147, 179, 229, 278, 322, 371, 424, 500, 576}},
    {xlpe_koper, 3, D, {23, 30, 39, 49, 65, 84, 107, 129, 153, 188, 226, 257, 287, 324, 375, 419}},
    {xlpe_aluminium, 3, A1, {0, 19, 25, 32, 44, 58, 76, 94, 113, 142, 171, 197, 226, 256, 300, 344}},
    {xlpe_aluminium, 3, A2, {0, 18, 24, 31, 41, 55, 71, 87, 104, 131, 157, 180, 206, 233, 273, 313}},
    {xlpe_aluminium, 3, B1, {0, 22, 29, 38, 52, 71, 93, 116, 140, 179, 217, 251, 267, 300, 351, 402}},
    {xlpe_aluminium, 3, B2, {0, 21, 28, 35, 48, 64, 84, 103, 124, 156, 188, 216, 240, 272, 318, 364}},
    {xlpe_aluminium, 3, C, {0, 24, 32, 41, 57, 76, 90, 112, 136, 174, 211, 245, 283, 323, 382, 440}},
    {xlpe_aluminium, 3, D, {0, 0, 0, 0, 0, 64, 82, 98, 117, 144, 172, 197, 220, 250, 290, 326}},
    // B.52.10 to B.52.13, method E (multi-core in free air)
    {pvc_koper, 2, EF, {22, 30, 40, 51, 70, 94, 119, 148, 180, 232, 282, 328, 379, 434, 514, 593}},
    {pvc_koper, 3, EF, {18.5, 25, 34, 43, 60, 80, 101, 126, 153, 196, 238, 276, 319, 364, 430, 497}},
    {pvc_aluminium, 2, EF, {0, 23, 31, 39, 54, 73, 89, 111, 135, 173, 210, 244, 282, 322, 380, 439}},
    {pvc_aluminium, 3, EF, {0, 19.5, 26, 33, 46, 61, 78, 96, 117, 150, 183, 212, 245, 280, 330, 381}},
    {xlpe_koper, 2, EF, {26, 36, 49, 63, 86, 115, 149, 185, 225, 289, 352, 410, 473, 542, 641, 741}},
    {xlpe_koper, 3, EF, {23, 32, 42, 54, 75, 100, 127, 158, 192, 246, 298, 346, 399, 456, 538, 621}},
    {xlpe_aluminium, 2, EF, {0, 28, 38, 49, 67, 91, 108, 135, 164, 211, 257, 300, 346, 397, 470, 543}},
    {xlpe_aluminium, 3, EF, {0, 24, 32, 42, 58, 77, 97, 120, 146, 187, 227, 263, 304, 347, 409, 471}},
};

enum class Opstelling { drie_hoek, plat_tegen, horizontaal, verticaal };

// Single cores in free air (B.52.10 to B.52.13), 25 .. 630 mm²: two loaded touching (F), three in
// trefoil, flat touching (F), spaced horizontal and vertical (G).
struct Vrijelucht {
  int serienr;
  Opstelling opstelling;
  int belast;
  double I[13];
};
const Vrijelucht vrije_lucht[] = {
    {pvc_koper, Opstelling::drie_hoek, 2, {131, 162, 196, 251, 304, 352, 406, 463, 546, 629, 754, 868, 1005}},
    {pvc_koper, Opstelling::drie_hoek, 3, {110, 137, 167, 216, 264, 308, 356, 409, 485, 561, 656, 749, 855}},
    {pvc_koper, Opstelling::plat_tegen, 3, {114, 143, 174, 225, 275, 321, 372, 427, 507, 587, 689, 789, 905}},
    {pvc_koper,
     Opstelling::horizontaal,
     3,
     {146, 181, 219, 281, 341, 396, 456, 521, 615, 709, 852, 982, 1138}},
    {pvc_koper, Opstelling::verticaal, 3, {130, 162, 197, 254, 311, 362, 419, 480, 569, 659, 795, 920, 1070}},
    {pvc_aluminium,
     Opstelling::drie_hoek,
     2,
     {98, 122, 149, 192, 235, 273, 316, 363, 430, 497, 600, 694, 808}},
    {pvc_aluminium,
     Opstelling::drie_hoek,
     3,
     {84, 105, 128, 166, 203, 237, 274, 315, 375, 434, 526, 610, 711}},
    {pvc_aluminium,
     Opstelling::plat_tegen,
     3,
     {87, 109, 133, 173, 212, 247, 287, 330, 392, 455, 552, 640, 746}},
    {pvc_aluminium,
     Opstelling::horizontaal,
     3,
     {112, 139, 169, 217, 265, 308, 356, 407, 482, 557, 671, 775, 900}},
    {pvc_aluminium,
     Opstelling::verticaal,
     3,
     {99, 124, 152, 196, 241, 282, 327, 376, 447, 519, 629, 730, 852}},
    {xlpe_koper,
     Opstelling::drie_hoek,
     2,
     {161, 200, 242, 310, 377, 437, 504, 575, 679, 783, 940, 1083, 1254}},
    {xlpe_koper,
     Opstelling::drie_hoek,
     3,
     {135, 169, 207, 268, 328, 383, 444, 510, 607, 703, 823, 946, 1088}},
    {xlpe_koper,
     Opstelling::plat_tegen,
     3,
     {141, 176, 216, 279, 342, 400, 464, 533, 634, 736, 868, 998, 1151}},
    {xlpe_koper,
     Opstelling::horizontaal,
     3,
     {182, 226, 275, 353, 430, 500, 577, 661, 781, 902, 1085, 1253, 1454}},
    {xlpe_koper,
     Opstelling::verticaal,
     3,
     {161, 201, 246, 318, 389, 454, 527, 605, 719, 833, 1008, 1169, 1362}},
    {xlpe_aluminium,
     Opstelling::drie_hoek,
     2,
     {121, 150, 184, 237, 289, 337, 389, 447, 530, 613, 740, 856, 996}},
    {xlpe_aluminium,
     Opstelling::drie_hoek,
     3,
     {103, 129, 159, 206, 253, 296, 343, 395, 471, 547, 663, 770, 899}},
    {xlpe_aluminium,
     Opstelling::plat_tegen,
     3,
     {107, 135, 165, 215, 264, 308, 358, 413, 492, 571, 694, 806, 942}},
    {xlpe_aluminium,
     Opstelling::horizontaal,
     3,
     {138, 172, 210, 271, 332, 387, 448, 515, 611, 708, 856, 991, 1154}},
    {xlpe_aluminium,
     Opstelling::verticaal,
     3,
     {122, 153, 188, 244, 300, 351, 408, 470, 561, 652, 792, 921, 1077}},
};

class Stroomtabellen : public VolledigeRun {
 protected:
  lijst2 kabel(int serienr, int legwijze, bool een_aderig, Opstelling o = Opstelling::drie_hoek) {
    lijst2 k = enkel_kabel;
    zet_kabeltype(k, serienr);
    k.legwijze = legwijze;
    k.een_aderig = een_aderig;
    k.naast_elkaar = 1;
    k.temp_amb = legwijze == D ? 20 : 30;
    k.grondweerstand_d = 2.5;
    k.grondkabeldiepte = 0.7;
    k.grondkabel_is_in_buis = false;
    k.platvlakgelegd = o != Opstelling::drie_hoek;
    k.vertikaalgelegd = o == Opstelling::verticaal;
    k.onderlinge_afstand = o == Opstelling::horizontaal || o == Opstelling::verticaal ? 1 : 0;
    return k;
  }
  // The capacity of one cable with the factors at the reference conditions (all 1 there).
  double Iz(lijst2 k, int nr, int belast) {
    lijst1 c = enkel_circuit;
    c.fasen_is_3 = belast == 3;
    c.Unet = belast == 3 ? 400 : 230;
    const double Iz0 = bepaal_tabelstroom(1, 0, QString(), nr, c, k, enkel_veiligheid, 1);
    return Iz0 * bereken_factor_naast_elkaar_en_grond(1, 0, QString(), c, k);
  }
};

// PVC copper and aluminium and XLPE copper take the table's value (in the ground within the soil
// curve's 0.9994 at 2.5 K·m/W). Below it: XLPE copper three loaded
// 300 mm² A2 395 (396), C 573 (576) and E 618 (621), the values of the program's own table; XLPE
// aluminium, which takes the simplified table's aluminium-over-copper ratio where that is lower than
// the standard's own, by up to 7 % (three loaded, B1, 35 mm²: 108.3 A against 116 A). Single cores
// share columns A1 to D2 with multi-core cables.
TEST_F(Stroomtabellen, EveryMethodAtMostTheStandardsTable) {
  for (const Kolom& k : methoden)
    for (bool een_aderig : {false, true}) {
      if (een_aderig && k.legwijze == EF) continue;
      for (int i = 0; i < 16; ++i) {
        if (!(k.I[i] > 0)) continue;
        SCOPED_TRACE(testing::Message() << k.serienr << ", " << k.belast << " loaded, method " << k.legwijze
                                        << (een_aderig ? ", single-core, " : ", ") << maten[i] << " mm²");
        const double I = Iz(kabel(k.serienr, k.legwijze, een_aderig), nr_van(maten[i]), k.belast);
        EXPECT_LE(I, k.I[i] + 1e-9);
        const bool lager = k.serienr == xlpe_koper && k.belast == 3 && maten[i] == 300 &&
                           (k.legwijze == A2 || k.legwijze == C || k.legwijze == EF);
        if (k.serienr == xlpe_aluminium)
          EXPECT_GE(I, 0.93 * k.I[i]);
        else if (lager)
          EXPECT_GE(I, k.I[i] - 3);
        else if (k.legwijze == D)
          EXPECT_NEAR(I, k.I[i], 1e-3 * k.I[i]);  // the soil curve gives 0.9994 at 2.5 K·m/W
        else
          EXPECT_NEAR(I, k.I[i], 1e-9);
      }
    }
}

// Every arrangement of single cores in free air. Aluminium has its own ratios to trefoil: copper's lay
// above its columns (PVC 35 mm² flat touching 105 x 143 / 137 = 109.6 A against B.52.11's 109 A, 25 mm²
// spaced vertical 99.3 A against 99 A). Two loaded cores spaced take the spaced columns too. XLPE
// aluminium lies below, trefoil by the simplified table's ratio (630 mm² 797.4 A against 899 A), and so
// does PVC aluminium beyond 300 mm², at 300 mm²'s ratio to copper (630 mm² trefoil 671.7 A against 711 A).
TEST_F(Stroomtabellen, SingleCoresInFreeAirAtMostTheStandardsColumns) {
  for (const Vrijelucht& v : vrije_lucht)
    for (int belast : {2, 3}) {
      const bool op_afstand =
          v.opstelling == Opstelling::horizontaal || v.opstelling == Opstelling::verticaal;
      if (belast != v.belast && !op_afstand) continue;
      for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(testing::Message() << v.serienr << ", arrangement " << static_cast<int>(v.opstelling)
                                        << ", " << belast << " loaded, " << maten_vrij[i] << " mm²");
        const double I = Iz(kabel(v.serienr, EF, true, v.opstelling), nr_van(maten_vrij[i]), belast);
        EXPECT_LE(I, v.I[i] + 1e-9);
        if (v.serienr == xlpe_aluminium)
          EXPECT_GE(I, 0.88 * v.I[i]);
        else if (v.serienr == pvc_aluminium && maten_vrij[i] > 300)
          EXPECT_GE(I, 0.94 * v.I[i]);
        else
          EXPECT_NEAR(I, v.I[i], 1e-9);
      }
    }
  // Flat touching, two loaded: they lie flat by themselves, the two-loaded column.
  EXPECT_NEAR(Iz(kabel(pvc_aluminium, EF, true, Opstelling::plat_tegen), nr_van(95), 2), 235, 1e-9);
}

// The AWG, SWG and Japanese sizes never carry more than the metric size above them, nor, at a size of
// the metric series (Japanese 50 to 630 mm²), more than its own value. The arrangement of single cores
// was read by the size number: the Japanese 300 mm² (number 22) took the ratio of 400 mm², spaced
// horizontal 926.8 A against B.52.12's 902 A; AWG 600 kcmil (304 mm²) 867.8 A spaced vertical, where
// 300 and 400 mm² give 833 and 1008 A (841.1 A between them over ln S).
TEST_F(Stroomtabellen, OtherSizeSystemsNeverAboveTheMetricTable) {
  struct Terug {
    ~Terug() { vul_doorsneden_tabel(systeem_mm2); }
  } terug;
  struct Grens {
    double S, I;
  };
  // The first tabled size at or above S, with its value.
  auto boven = [](const std::vector<Grens>& tabel, double S, Grens& g) {
    for (const Grens& t : tabel)
      if (t.S >= S * (1 - 1e-9)) {
        g = t;
        return true;
      }
    return false;
  };
  for (int systeem : {systeem_awg, systeem_swg, systeem_japan}) {
    vul_doorsneden_tabel(systeem);
    for (int nr = 1; nr <= aantal_doorsneden_van(systeem); ++nr) {
      const double S = doorsneden[nr];
      for (const Kolom& k : methoden) {
        std::vector<Grens> tabel;
        for (int i = 0; i < 16; ++i)
          if (k.I[i] > 0) tabel.push_back({maten[i], k.I[i]});
        Grens g{};
        if (S < tabel.front().S * (1 - 1e-9) || !boven(tabel, S, g)) continue;
        lijst2 w = kabel(k.serienr, k.legwijze, false);
        w.is_awg = systeem;
        EXPECT_LE(Iz(w, nr, k.belast), g.I + 1e-9) << systeem << " " << S << " mm², " << k.serienr << ", "
                                                   << k.belast << " loaded, method " << k.legwijze;
      }
      for (const Vrijelucht& v : vrije_lucht) {
        std::vector<Grens> tabel;
        for (int i = 0; i < 13; ++i) tabel.push_back({maten_vrij[i], v.I[i]});
        Grens g{};
        if (S < 25 * (1 - 1e-9) || !boven(tabel, S, g)) continue;
        lijst2 w = kabel(v.serienr, EF, true, v.opstelling);
        w.is_awg = systeem;
        EXPECT_LE(Iz(w, nr, v.belast), g.I + 1e-9) << systeem << " " << S << " mm², " << v.serienr
                                                   << ", arrangement " << static_cast<int>(v.opstelling);
      }
    }
  }
  vul_doorsneden_tabel(systeem_mm2);
  // The two cases above, with the value between the metric sizes for AWG.
  vul_doorsneden_tabel(systeem_japan);
  lijst2 j = kabel(xlpe_koper, EF, true, Opstelling::horizontaal);
  j.is_awg = systeem_japan;
  ASSERT_DOUBLE_EQ(doorsneden[22], 300);
  EXPECT_NEAR(Iz(j, 22, 3), 902, 1e-9);
  vul_doorsneden_tabel(systeem_awg);
  lijst2 a = kabel(xlpe_koper, EF, true, Opstelling::verticaal);
  a.is_awg = systeem_awg;
  const double S = doorsneden[22];
  ASSERT_NEAR(S, 304.02, 0.01);
  EXPECT_LE(Iz(a, 22, 3), 833 + (1008 - 833) * std::log(S / 300) / std::log(400.0 / 300) + 1e-9);
}

}  // namespace
