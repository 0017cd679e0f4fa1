// Current-carrying capacity of low-voltage cables as an electrician lays them, whole circuits through the
// calculation run against hand calculations from IEC 60364-5-52 Annex B:
//  - table values: B.52.2 and B.52.4 (PVC), B.52.3 and B.52.5 (XLPE) for A1 to D2, B.52.10 to B.52.13
//    for E, F and G, copper and aluminium, two and three loaded conductors;
//  - ambient B.52.14 (air, 30 °C) and B.52.15 (ground, 20 °C), soil B.52.16 (2.5 K·m/W), grouping
//    B.52.17 (bunched, trays), B.52.18 (in the ground), B.52.20 (multi-core on trays) and B.52.21
//    (single-core circuits on trays), each applied once: Iz = I_table x the factors;
//  - the device: gG (IEC 60269-1) I2 = 1.6 In, a breaker (IEC 60898-1) I2 = 1.45 In, so that
//    Iz >= max(In, I2 / 1.45) decides the size where the load is short.
// The program's ambient factor is sqrt((Tmax - Ta) / (Tmax - Tref)), which the standard's two-decimal
// factors round (XLPE at 40 °C 0.913 against 0.91): a hand figure with a tabled factor allows 0.5 %.
#include <cmath>
#include <vector>

#include "engine/belastbaarheid.h"
#include "model/doorsneden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int A1 = 1, B2 = 4, D = 6, EF = 7;
constexpr int gebundeld = 1, geperforeerd = 4, ladder = 5;

double Ib_3f(double kW, double cos) {
  return kW * 1000 / (std::sqrt(3.0) * 400 * cos);
}

class HandIz : public VolledigeRun {
 protected:
  // The cable alone in its laying, at the reference ambient of its tables.
  static void leg(lijst2& k, int serienr, int legwijze, bool een_aderig = false) {
    leg_in_groep(k, serienr, legwijze, legwijze == EF ? geperforeerd : gebundeld, 1, legwijze == D ? 20 : 30);
    k.een_aderig = een_aderig;
  }
  // The tip to lay a large group apart, where the group is what the case is about.
  static void neem_groepstip_af() {
    auto& m = test_presenter().meldingen;
    std::erase_if(
        m, [](const auto& x) { return x.regel(0).contains(QStringLiteral("rather large cable size")); });
  }
};

// Circuits laid the usual ways, every factor as the user sets it; the hand figure is the standard's table
// value times its factors:
//  a. 3.5 kW at cos 0.99 on 230 V, Ib 15.4 A, B16 (I2 23.2 A), Iz >= 16 A: PVC copper two loaded in conduit
//     in an insulated wall (A1) with one other circuit (B.52.17 item 1: 0.80) at 35 °C (B.52.14: 0.94):
//     2.5 mm² 19.5 x 0.752 = 14.7 A too little, 4 mm² 26 x 0.80 x 0.94 = 19.6 A;
//  b. 22 kW at cos 0.85, Ib 37.4 A, gG 40 (I2 64 A), Iz >= 44.1 A: PVC copper three loaded in conduit on
//     a wall (B2), alone at 30 °C: 6 mm² 34 A too little, 10 mm² 46 A (B.52.4);
//  c. 50 kW at cos 0.85, Ib 84.9 A, gG 100 (I2 160 A), Iz >= 110.3 A: XLPE aluminium multi-core, one of
//     six touching on a perforated tray (E; B.52.17 item 4: 0.73) at 45 °C (B.52.14: 0.87): 50 mm²
//     146 x 0.635 = 92.7 A too little, 70 mm² 187 x 0.73 x 0.87 = 118.8 A (B.52.13);
//  d. 180 kW at cos 0.9, Ib 288.7 A, gG 300 (I2 480 A), Iz >= 331.0 A: XLPE copper single cores in
//     trefoil on a ladder (F), one circuit at 40 °C (B.52.14: 0.91): 95 mm² 328 x 0.91 = 298.5 A too
//     little, 120 mm² 383 x 0.91 = 348.5 A (B.52.12);
//  e. 80 kW at cos 0.85, Ib 135.9 A, gG 160 (I2 256 A), Iz >= 176.6 A: XLPE copper multi-core direct in
//     the ground (D2) beside one other circuit 0.25 m apart in soil at 25 °C (B.52.15: 0.96), 2.5 K·m/W:
//     B.52.18 gives 0.90, the program its own 0.87 (the safe side): 70 mm² 188 x 0.87 x 0.96 = 157.0 A
//     too little, 95 mm² 226 x 0.87 x 0.96 = 188.8 A (the standard's 195.3 A);
//  f. 50 kW at cos 0.85, gG 100, Iz >= 110.3 A: PVC aluminium multi-core in a duct in the ground (D1),
//     alone: 50 mm² 91 A too little, 70 mm² 112 A (B.52.4).
TEST_F(HandIz, CircuitsAsLaidSizeOnTheTableTimesTheirFactors) {
  struct Geval {
    const char* naam;
    int type;
    double kW, cos, L;
    Aanpassing aanpassen;
    double In, I2, mm2, Iz;
  };
  const Geval gevallen[] = {
      {"a", mcb_B, 3.5, 0.99, 20,
       [](lijst1& c, lijst2& k, lijst5&) {
         c.fasen_is_3 = false;
         c.Unet = 230;
         leg(k, pvc_koper, A1);
         k.naast_elkaar = 2;
         k.temp_amb = 35;
       },
       16, 23.2, 4, 26 * 0.80 * 0.94},
      {"b", gG_NH, 22, 0.85, 30, [](lijst1&, lijst2& k, lijst5&) { leg(k, pvc_koper, B2); }, 40, 64, 10, 46},
      {"c", gG_NH, 50, 0.85, 40,
       [](lijst1&, lijst2& k, lijst5&) {
         leg(k, xlpe_aluminium, EF);
         k.naast_elkaar = 6;
         k.temp_amb = 45;
       },
       100, 160, 70, 187 * 0.73 * 0.87},
      {"d", gG_NH, 180, 0.9, 40,
       [](lijst1&, lijst2& k, lijst5&) {
         leg(k, xlpe_koper, EF, true);
         k.configuratie = ladder;
         k.temp_amb = 40;
       },
       300, 480, 120, 383 * 0.91},
      {"e", gG_NH, 80, 0.85, 60,
       [](lijst1&, lijst2& k, lijst5&) {
         leg(k, xlpe_koper, D);
         k.naast_elkaar = 2;
         k.onderlinge_afstand = 3;
         k.temp_amb = 25;
       },
       160, 256, 95, 226 * 0.87 * 0.96},
      {"f", gG_NH, 50, 0.85, 40,
       [](lijst1&, lijst2& k, lijst5&) {
         leg(k, pvc_aluminium, D);
         k.grondkabel_is_in_buis = true;
       },
       100, 160, 70, 112},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = bereken_volledig({g.type, g.kW, g.cos, g.L, 0, 10, 5, g.aanpassen});
    neem_groepstip_af();
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, g.In);
    EXPECT_NEAR(u.I2, g.I2, 0.01 * g.I2);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    const double Iz = enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_NEAR(Iz, g.Iz, 0.005 * g.Iz);
    EXPECT_LE(u.I2, 1.45 * Iz + 0.01);
  }
}

// 110 kW at cos 0.85: Ib = 186.8 A, gG 200 (I2 320 A), Iz >= 220.7 A. XLPE copper multi-core, one of three
// cables one diameter apart on a vertical perforated tray (E) at 30 °C: B.52.20 gives 0.89 there (not
// the horizontal tray's 0.98). 70 mm² 246 x 0.89 = 218.9 A too little, 95 mm² 298 x 0.89 = 265.2 A.
// Before: 0.98 times the vertical factor 0.95 = 0.931, 70 mm² at 229.0 A.
TEST_F(HandIz, MultiCoreCablesSpacedOnAVerticalTray) {
  const Runuitkomst u = bereken_volledig({gG_NH, 110, 0.85, 40, 0, 10, 5, [](lijst1&, lijst2& k, lijst5&) {
                                            leg(k, xlpe_koper, EF);
                                            k.naast_elkaar = 3;
                                            k.onderlinge_afstand = 1;
                                            k.vertikaalgelegd = true;
                                          }});
  neem_groepstip_af();
  ASSERT_FALSE(u.afbreken);
  EXPECT_NEAR(enkel_circuit.nom_stroom, Ib_3f(110, 0.85), 0.05);
  EXPECT_EQ(u.In, 200);
  EXPECT_NEAR(u.I2, 320, 1);
  EXPECT_EQ(u.mm2, 95);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_NEAR(enkel_kabel.f_naastelkaar, 0.89, 1e-9);
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 298 * 0.89, 0.01);
}

// 300 kW at cos 0.9: Ib = 481.1 A, gG 500 (I2 800 A), Iz >= 551.7 A; XLPE copper single cores at 30 °C.
// B.52.21 holds for groups of single-core circuits on trays; spaced 2 De apart (the best it gives) two
// circuits on a perforated tray keep 0.98, three 0.96, two on a vertical tray 0.91, and one circuit on each
// of two vertical trays side by side touching 0.95. Cores spaced one diameter (method G) carry B.52.12's
// spaced values, touching flat its flat value:
//  - two circuits flat horizontal, spaced: 150 mm² 577 x 0.98 = 565.5 A (before 577 A);
//  - three circuits flat horizontal, 2 De apart: 150 mm² 577 x 0.96 = 553.9 A (before 577 A);
//  - two circuits flat vertical on a vertical tray, spaced: 185 mm² 605 x 0.91 = 550.6 A is too little,
//    240 mm² 719 x 0.91 = 654.3 A (before 185 mm² at 605 A);
//  - flat touching on two vertical trays side by side: 185 mm² 533 x 0.95 = 506.4 A too little, 240 mm²
//    634 x 0.95 = 602.3 A (before 0.96, 608.6 A).
TEST_F(HandIz, SingleCoreCircuitsOnTraysAtMostTableB52_21) {
  struct Geval {
    const char* naam;
    int n, afstand, naast;
    bool verticaal;
    double mm2, Iz0, f;
  };
  const Geval gevallen[] = {{"two spaced", 2, 1, 0, false, 150, 577, 0.98},
                            {"three 2 De apart", 3, 2, 0, false, 150, 577, 0.96},
                            {"two spaced on a vertical tray", 2, 1, 0, true, 240, 719, 0.91},
                            {"one touching on each of two vertical trays", 1, 0, 1, true, 240, 634, 0.95}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u =
        bereken_volledig({gG_NH, 300, 0.9, 40, 0, 20, 10, [&g](lijst1&, lijst2& k, lijst5&) {
                            leg(k, xlpe_koper, EF, true);
                            k.naast_elkaar = g.n;
                            k.onderlinge_afstand = g.afstand;
                            k.platvlakgelegd = true;
                            k.vertikaalgelegd = g.verticaal;
                            k.aantalbanen_ernaast = g.naast;
                          }});
    neem_groepstip_af();
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 500);
    EXPECT_NEAR(u.I2, 800, 2);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    EXPECT_NEAR(enkel_kabel.f_naastelkaar, g.f, 1e-9);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz0 * g.f, 0.01);
  }
}

// Single-core circuits whose bundles lie apart, in a group that B.52.17 item 1 rates (bunched or
// enclosed): item 1 has no spaced column, so the distance gains nothing. XLPE copper, 30 °C:
//  - in conduit on a wall (B1), one of four circuits (0.65), 90 kW at cos 0.9: Ib 144.3 A, gG 160 (I2 256 A),
//    Iz >= 176.6 A: 95 mm² 269 x 0.65 = 174.9 A too little, 120 mm² 312 x 0.65 = 202.8 A (B.52.5). Before:
//    0.65 x 1.03 = 0.6695, 95 mm² at 180.1 A;
//  - bunched in free air in trefoil, one of two circuits (0.80), 110 kW at cos 0.9: Ib 176.4 A, gG 200
//    (I2 320 A), Iz >= 220.7 A: 70 mm² 268 x 0.80 = 214.4 A too little, 95 mm² 328 x 0.80 = 262.4 A
//    (B.52.12). Before: 0.824, 70 mm² at 220.8 A.
TEST_F(HandIz, SingleCoreBundlesApartInABunchedGroupGainNothing) {
  struct Geval {
    const char* naam;
    double kW;
    int legwijze, n;
    double In, mm2, Iz0, f;
  };
  const Geval gevallen[] = {{"in conduit", 90, 3, 4, 160, 120, 312, 0.65},
                            {"bunched in free air", 110, EF, 2, 200, 95, 328, 0.80}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u =
        bereken_volledig({gG_NH, g.kW, 0.9, 30, 0, 20, 10, [&g](lijst1&, lijst2& k, lijst5&) {
                            leg(k, xlpe_koper, g.legwijze, true);
                            k.configuratie = gebundeld;
                            k.naast_elkaar = g.n;
                            k.eenaderig_bundelsopafstand = 1;
                          }});
    neem_groepstip_af();
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, g.In);
    EXPECT_NEAR(u.I2, 1.6 * g.In, 2);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    EXPECT_NEAR(enkel_kabel.f_naastelkaar, g.f, 1e-9);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz0 * g.f, 0.01);
  }
}

// Below 1.5 mm² the standard lists nothing; from 1.5 to 2.5 mm² every column rises at least as the root of
// the area, so 1.0 mm² carries at most 1.5 mm²'s value times sqrt(1 / 1.5) = 0.816. 11 kW at cos 0.9:
// Ib = 17.6 A, gG 20 (I2 32 A), Iz >= 22.1 A, XLPE copper multi-core direct in the ground (D2), the
// smallest size the user allows 1.0 mm²: 1.0 mm² at most 23 x 0.816 = 18.8 A is too little, 1.5 mm² 23 A
// (B.52.5). Before: 1.0 mm² at 23 A, what 1.5 mm² carries (and 0.5 mm² three loaded above two loaded).
TEST_F(HandIz, SizesBelowTheTablesCarryLessThanTheSmallestTabled) {
  const Runuitkomst u = bereken_volledig({gG_NH, 11, 0.9, 20, 0, 10, 5, [](lijst1&, lijst2& k, lijst5&) {
                                            leg(k, xlpe_koper, D);
                                            k.doorsnedemin_gekozen = nr_van(1.0);
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 20);
  EXPECT_NEAR(u.I2, 32, 0.5);
  EXPECT_EQ(u.mm2, 1.5);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 23, 0.05);

  for (const bool drie : {false, true}) {
    lijst1 c = enkel_circuit;
    c.fasen_is_3 = drie;
    lijst2 k = enkel_kabel;
    EXPECT_LE(bepaal_tabelstroom(1, 0, QString(), nr_van(1.0), c, k, enkel_veiligheid, 1),
              (drie ? 23 : 27) * std::sqrt(1 / 1.5));
  }
  lijst1 c = enkel_circuit;
  lijst2 k = enkel_kabel;
  c.fasen_is_3 = true;
  const double drie = bepaal_tabelstroom(1, 0, QString(), nr_van(0.5), c, k, enkel_veiligheid, 1);
  c.fasen_is_3 = false;
  EXPECT_LE(drie, bepaal_tabelstroom(1, 0, QString(), nr_van(0.5), c, k, enkel_veiligheid, 1));
}

}  // namespace
