// Cables in free air outdoors, in the sun, in wind and under dust, whole circuits through the calculation
// run against hand calculations. The tables of IEC 60364-5-52 hold for still air out of the sun. The sun
// heats the sheath by sigma De H T4 (IEC 60287-1-1 2.2.1.3), so that I / I0 = sqrt(1 - sigma De H T4 / dT):
// for a 25 mm² XLPE four-core (De about 27 mm, h = 0.21 / De^0.6 + 3.94 = 5.77 of IEC 60287-2-1, T4 about
// 0.85 K·m/W at its 39 W/m) under 1000 W/m² with sigma 0.6, 13.7 K of the 60 K: 0.88; larger cables and
// darker sheaths lose more, and 0.85 is the usual figure for a black cable in full sun.
#include "model/lijst2.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

constexpr int EF = 7;
constexpr int geperforeerd = 4;
constexpr int zwart_in_zon = 4;

class HandZon : public VolledigeRun {
 protected:
  // The cable alone on a perforated tray at 30 °C, its sheath as the defaults give it.
  static void leg(lijst2& k) {
    leg_in_groep(k, xlpe_koper, EF, geperforeerd, 1, 30);
    k.manteleigenschappen = {};
  }
};

// 55 kW at cos 0.85: Ib = 55000 / (sqrt 3 x 400 x 0.85) = 93.4 A, gG 100 (I2 160 A), Iz >= 110.3 A. XLPE
// copper multi-core alone on a perforated tray (E) at 30 °C, B.52.13: 16 mm² 100 A, 25 mm² 127 A, 35 mm²
// 158 A. The wind, sun and dust dialog's sun share is a share of 1000 W/m²; the defaults give no full
// effect of their own:
//  a. out of the sun: 25 mm² at 127 A;
//  b. full sun: 0.85, 25 mm² 108.0 A too little, 35 mm² 158 x 0.85 = 134.3 A;
//  c. 500 W/m²: the share of the divisor, 1 / (1 + 0.5 x 0.176) = 0.919, 25 mm² at 116.7 A (IEC 60287's
//     sqrt(1 - 0.5 x (1 - 0.85²)) = 0.928 would give 117.9 A);
//  d. a black sheath in the sun (0.85) with the sun switched on as well: the sun counts once, 35 mm² at
//     134.3 A (twice, 0.72, would still give 35 mm² but at 114.2 A).
// Before: the sun switch changed nothing (25 mm² at 127 A in full sun).
TEST_F(HandZon, TheSunTakesAboutFifteenPercentAtFullStrength) {
  struct Geval {
    const char* naam;
    Aanpassing aanpassen;
    double mm2, Iz, f_zon, f_mantel;
  };
  const Geval gevallen[] = {
      {"a", [](lijst1&, lijst2& k, lijst5&) { leg(k); }, 25, 127, 1, 1},
      {"b",
       [](lijst1&, lijst2& k, lijst5&) {
         leg(k);
         k.eris_zon = 1;
         k.eris_zon_faktor = 1;
       },
       35, 158 * 0.85, 0.85, 1},
      {"c",
       [](lijst1&, lijst2& k, lijst5&) {
         leg(k);
         k.eris_zon = 1;
         k.eris_zon_faktor = 0.5;
       },
       25, 127 / (1 + 0.5 * (1 / 0.85 - 1)), 1 / (1 + 0.5 * (1 / 0.85 - 1)), 1},
      {"d",
       [](lijst1&, lijst2& k, lijst5&) {
         leg(k);
         k.manteleigenschappen.mantelkleur = zwart_in_zon;
         k.eris_zon = 1;
         k.eris_zon_faktor = 1;
       },
       35, 158 * 0.85, 1, 0.85},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = bereken_volledig({gG_NH, 55, 0.85, 40, 0, 10, 5, g.aanpassen});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 100);
    EXPECT_EQ(u.mm2, g.mm2);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 0.005 * g.Iz);
    EXPECT_NEAR(enkel_kabel.f_eris_windzonstof, g.f_zon, 0.001);
    EXPECT_NEAR(enkel_kabel.f_mantelinvloed, g.f_mantel, 0.001);
  }
}

// The same circuit with a full effect of 0.8 in the defaults for wind or for dust (the divisor
// 0.8 x (0.8 - 1) + 1 = 0.84): the tables hold for still air, and no standard credits a wind blowing
// always; a dust layer only hinders the heat's way out. The capacity stays at the table, 25 mm² at
// 127 A; wind beside full sun takes back no more than the sun cost (0.85 / 0.84 is held at 1).
// Before: 127 / 0.84 = 151 A, and 16 mm² at 119 A for a load its 100 A cannot carry still.
TEST_F(HandZon, WindAndDustNeverRaiseTheCapacityAboveTheStillAirTable) {
  struct Geval {
    const char* naam;
    Aanpassing aanpassen;
  };
  const Geval gevallen[] = {
      {"wind",
       [](lijst1&, lijst2& k, lijst5&) {
         leg(k);
         k.eris_altijdwind = 1;
         k.eris_altijdwind_faktor = k.eris_altijdwind_faktor_max = 0.8;
       }},
      {"dust",
       [](lijst1&, lijst2& k, lijst5&) {
         leg(k);
         k.eris_laagstof = 1;
         k.eris_laagstof_faktor = k.eris_laagstof_faktor_max = 0.8;
       }},
      {"wind in full sun",
       [](lijst1&, lijst2& k, lijst5&) {
         leg(k);
         k.eris_altijdwind = 1;
         k.eris_altijdwind_faktor = k.eris_altijdwind_faktor_max = 0.8;
         k.eris_zon = 1;
         k.eris_zon_faktor = 1;
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Runuitkomst u = bereken_volledig({gG_NH, 55, 0.85, 40, 0, 10, 5, g.aanpassen});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.mm2, 25);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 127, 0.005 * 127);
    EXPECT_DOUBLE_EQ(enkel_kabel.f_eris_windzonstof, 1);
  }
}

}  // namespace
