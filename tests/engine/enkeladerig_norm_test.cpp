// Single-core cables in free air by arrangement against IEC 60364-5-52 Tables B.52.10 (PVC copper),
// B.52.11 (PVC aluminium), B.52.12 (XLPE copper) and B.52.13 (XLPE aluminium), methods F and G, at
// 30 °C and without grouping: the capacity before derating never lies above the column of the
// arrangement.
#include "engine/belastbaarheid.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "volledige_run.h"

namespace {

enum class Opstelling { drie_hoek, plat_tegen, horizontaal, verticaal };

class EnkeladerigNorm : public VolledigeRun {
 protected:
  // One single-core circuit in free air, no other cables beside it.
  lijst2 kabel(int serienr, Opstelling o) {
    lijst2 k = enkel_kabel;
    zet_kabeltype(k, serienr);
    k.legwijze = legwijze_EF;
    k.een_aderig = true;
    k.naast_elkaar = 1;
    k.temp_amb = 30;
    k.platvlakgelegd = o != Opstelling::drie_hoek;
    k.vertikaalgelegd = o == Opstelling::verticaal;
    k.onderlinge_afstand = o == Opstelling::horizontaal || o == Opstelling::verticaal ? 1 : 0;
    return k;
  }
  // Loaded conductors: 2 single-phase AC, 0 DC (two loaded), 3 three-phase.
  double Iz0(const lijst2& k, double mm2, int belast) {
    lijst1 c = enkel_circuit;
    c.fasen_is_3 = belast == 3;
    c.acdc_is_ac = belast != 0;
    lijst2 w = k;
    return bepaal_tabelstroom(1, 0, QString(), nr_van(mm2), c, w, enkel_veiligheid, 1);
  }
};

struct Geval {
  int serienr;
  Opstelling opstelling;
  int belast;
  double mm2, I;
};

testing::Message spoor(const Geval& g) {
  return testing::Message() << g.serienr << " " << g.mm2 << " mm², arrangement " << static_cast<int>(g.opstelling)
                            << ", loaded " << g.belast;
}

// Two loaded single cores spaced one diameter (method G): the standard's spaced columns, horizontal and
// vertical, hold for two cables as for three. Before: the two-touching value times the three-core
// spaced-over-trefoil ratio, 25 mm² PVC 131 x 146 / 110 = 173.9 A horizontal and 131 x 130 / 110 =
// 154.8 A vertical, XLPE 240 mm² 679 x 781 / 607 = 873.6 A.
TEST_F(EnkeladerigNorm, TwoLoadedSingleCoresSpacedTakeTheSpacedColumns) {
  const Geval gevallen[] = {
      // B.52.10: 25 mm² 146 / 130, 35 mm² 181 / 162, 240 mm² 615 / 569.
      {pvc_koper, Opstelling::horizontaal, 2, 25, 146},
      {pvc_koper, Opstelling::verticaal, 2, 25, 130},
      {pvc_koper, Opstelling::horizontaal, 0, 35, 181},
      {pvc_koper, Opstelling::verticaal, 2, 35, 162},
      {pvc_koper, Opstelling::horizontaal, 2, 240, 615},
      {pvc_koper, Opstelling::verticaal, 0, 240, 569},
      // B.52.12: 25 mm² 182 / 161, 240 mm² 781 / 719.
      {xlpe_koper, Opstelling::horizontaal, 2, 25, 182},
      {xlpe_koper, Opstelling::verticaal, 0, 25, 161},
      {xlpe_koper, Opstelling::horizontaal, 0, 240, 781},
      {xlpe_koper, Opstelling::verticaal, 2, 240, 719},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(spoor(g));
    EXPECT_NEAR(Iz0(kabel(g.serienr, g.opstelling), g.mm2, g.belast), g.I, 1e-9);
  }
  // Spaced but not in a row: between the two columns, 25 mm² PVC (146 + 130) / 2.
  lijst2 k = kabel(pvc_koper, Opstelling::horizontaal);
  k.platvlakgelegd = false;
  EXPECT_NEAR(Iz0(k, 25, 2), 138, 1e-9);
}

// Aluminium takes its own arrangement ratios, never its two-touching value times them. B.52.11 (PVC):
// 25 mm² 112 / 99, 240 mm² 482 / 447; B.52.13 (XLPE): 25 mm² 138 / 122, 240 mm² 611 / 561. Before: PVC
// 25 mm² 98 x 146 / 110 = 130.1 A horizontal, and with copper's ratios 25 mm² vertical 84 x 130 / 110 =
// 99.3 A.
TEST_F(EnkeladerigNorm, TwoLoadedAluminiumSingleCoresSpacedAtMostTheSpacedColumns) {
  const Geval gevallen[] = {
      {pvc_aluminium, Opstelling::horizontaal, 2, 25, 112},
      {pvc_aluminium, Opstelling::verticaal, 2, 25, 99},
      {pvc_aluminium, Opstelling::horizontaal, 0, 240, 482},
      {pvc_aluminium, Opstelling::verticaal, 2, 240, 447},
      {xlpe_aluminium, Opstelling::horizontaal, 2, 25, 138},
      {xlpe_aluminium, Opstelling::verticaal, 0, 25, 122},
      {xlpe_aluminium, Opstelling::horizontaal, 2, 240, 611},
      {xlpe_aluminium, Opstelling::verticaal, 2, 240, 561},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(spoor(g));
    const double I = Iz0(kabel(g.serienr, g.opstelling), g.mm2, g.belast);
    EXPECT_LE(I, g.I + 1e-9);
    EXPECT_GE(I, g.I * 0.9);  // below the table is the safe side (XLPE 240 mm² from 445 A in trefoil)
  }
}

// Every other arrangement at the table's own column. Two loaded touching (AC or DC) lie flat by
// themselves; three loaded in trefoil, flat touching, spaced horizontal and vertical. PVC copper two
// touching beyond 300 mm² is B.52.10's own (400 754, 500 868, 630 1005 A); before: XLPE's 940, 1083 and
// 1254 A times the 300 mm² ratio 629 / 783, 755.1, 870.0 and 1007.4 A.
TEST_F(EnkeladerigNorm, EveryArrangementTakesItsColumn) {
  const Geval gevallen[] = {
      // B.52.10, PVC copper.
      {pvc_koper, Opstelling::drie_hoek, 2, 25, 131},
      {pvc_koper, Opstelling::plat_tegen, 0, 35, 162},
      {pvc_koper, Opstelling::drie_hoek, 2, 400, 754},
      {pvc_koper, Opstelling::plat_tegen, 2, 500, 868},
      {pvc_koper, Opstelling::drie_hoek, 0, 630, 1005},
      {pvc_koper, Opstelling::drie_hoek, 3, 25, 110},
      {pvc_koper, Opstelling::plat_tegen, 3, 25, 114},
      {pvc_koper, Opstelling::horizontaal, 3, 35, 181},
      {pvc_koper, Opstelling::verticaal, 3, 35, 162},
      {pvc_koper, Opstelling::drie_hoek, 3, 240, 485},
      {pvc_koper, Opstelling::plat_tegen, 3, 240, 507},
      {pvc_koper, Opstelling::horizontaal, 3, 240, 615},
      {pvc_koper, Opstelling::verticaal, 3, 300, 659},
      // B.52.12, XLPE copper.
      {xlpe_koper, Opstelling::drie_hoek, 2, 25, 161},
      {xlpe_koper, Opstelling::plat_tegen, 0, 35, 200},
      {xlpe_koper, Opstelling::drie_hoek, 2, 630, 1254},
      {xlpe_koper, Opstelling::drie_hoek, 3, 25, 135},
      {xlpe_koper, Opstelling::plat_tegen, 3, 35, 176},
      {xlpe_koper, Opstelling::horizontaal, 3, 25, 182},
      {xlpe_koper, Opstelling::verticaal, 3, 25, 161},
      {xlpe_koper, Opstelling::drie_hoek, 3, 240, 607},
      {xlpe_koper, Opstelling::plat_tegen, 3, 400, 868},
      {xlpe_koper, Opstelling::horizontaal, 3, 630, 1454},
      {xlpe_koper, Opstelling::verticaal, 3, 500, 1169},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(spoor(g));
    EXPECT_NEAR(Iz0(kabel(g.serienr, g.opstelling), g.mm2, g.belast), g.I, 1e-9);
  }
}

// Four single cores of a three-phase circuit: the neutral is not counted while it carries no more than
// the unbalance (IEC 60364-5-52 523.6.3), trefoil 25 mm² XLPE 135 A (B.52.12); with 20 % third harmonics
// it is, Table E.52.1 0.86: 116.1 A.
TEST_F(EnkeladerigNorm, FourSingleCoresWithALoadedNeutral) {
  lijst2 k = kabel(xlpe_koper, Opstelling::drie_hoek);
  k.nul = 1;
  k.harmonischen = 0;
  EXPECT_NEAR(Iz0(k, 25, 3), 135, 1e-9);
  k.harmonischen = 20;
  EXPECT_NEAR(Iz0(k, 25, 3), 135 * 0.86, 1e-9);
}

// A whole single-phase run on spaced single cores standing in a vertical row on a ladder: 25 kW at cos
// 0.99 and 230 V, Ib = 109.8 A, gG 125 A, I2 = 1.6 x 125 = 200 A, Iz >= 137.9 A. B.52.10 spaced
// vertical: 25 mm² 130 A is too little, 35 mm² 162 A. Before: 25 mm² at 131 x 130 / 110 = 154.8 A.
TEST_F(EnkeladerigNorm, SinglePhaseRunOnSpacedSingleCoresSizesOnTheSpacedColumn) {
  const Runuitkomst u =
      bereken_volledig({gG_NH, 25, 0.99, 20, 0, 0, 0, [this](lijst1& c, lijst2& k, lijst5&) {
                          c.fasen_is_3 = false;
                          c.Unet = 230;
                          k = kabel(pvc_koper, Opstelling::verticaal);
                          k.configuratie = 5;
                        }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 125);
  EXPECT_EQ(u.mm2, 35);
  EXPECT_EQ(u.keuze, kriterium_thermisch);
  EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, 162, 1e-9);
}

}  // namespace
