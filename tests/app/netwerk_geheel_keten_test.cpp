// A sub-distribution board fed by a feeder, entered as the user enters it: the feeder is the circuit's
// upstream supply cable, and the board's circuit is calculated by the Calculate run. The board takes as
// its supply the fault level at the feeder's end, a longer feeder reaches the board's figures when it is
// calculated again, and the project saved and opened again calculates to the same figures. Worked by hand:
//  - supply 20 / 10 kA at R/X 0.5, Zq = c U0 / I"k (IEC 60909-0, 6.2); the largest currents at c max 1.1
//    with every conductor at 20 °C, the smallest at c min 0.95 over line and protective conductor, the
//    feeder at its entered 70 °C, the board's cable at its highest operating 90 °C (XLPE), the source once;
//  - conductors of IEC 60228 class 2, alpha 0.00393; X of a multicore from its construction (round
//    conductors, IEC 60502-1 XLPE walls); the devices and terminals add about a milliohm (within 2 %);
//  - drops of IEC 60364-5-52 Annex G: sqrt(3) Ib L (R cos + X sin) / U at the conductor's temperature.
#include <QTemporaryDir>
#include <cmath>
#include <complex>

#include "kabelu1_testomgeving.h"
#include "model/doorsneden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/landregels.h"
#include "model/veiligheidstypen.h"
#include "projectfile/projectbestand.h"
#include "testcircuit.h"

namespace {

using cplx = std::complex<double>;
constexpr double U0 = 400.0 / 1.7320508075688772;
constexpr double pi = 3.14159265358979;
constexpr int gG_NH = 12;  // the catalogue's gG fuse, NH

double heet(double T) {
  return 1 + 0.00393 * (T - 20);
}

cplx bron(double c, double kA) {
  const double Z = c * U0 / (kA * 1000.0), X = Z / std::sqrt(1.25);
  return {0.5 * X, X};
}

// Reactance [ohm/m] of a multicore cable: round conductors of the area, axis distance d + 2 x the wall.
double X_bouw(double S, double wand) {
  const double d = std::sqrt(4 * S / pi), s = d + 2 * wand;
  return 2 * pi * 50 * 2e-7 * (0.25 + std::log(2 * s / d));
}

int nr_van(double mm2) {
  for (int i = 1; i <= max_doorsneden; ++i)
    if (std::fabs(doorsneden[i] - mm2) < 1e-9) return i;
  ADD_FAILURE() << "no size " << mm2;
  return 0;
}

struct Figuren {
  double mm2, Ik_bord, Ikmax, Ikmin, du_voeder, du_kabel;
  bool operator==(const Figuren&) const = default;
};

class NetwerkGeheelKeten : public BerekeningTest {
 protected:
  void SetUp() override {
    BerekeningTest::SetUp();
    lijst1& c = enkel_circuit;
    lijst2& k = enkel_kabel;
    lijst5& v = enkel_veiligheid;
    c.keuze_kortsluitvermogen_voeding = 1;
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 20;
    c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 10;
    c.RX_is_standaard = false;
    c.RX = 0.5;
    c.doeGeenKortsluitberekening = false;
    c.incl_terugwerking_en_nauwkeurigheidspanning = false;
    k.kabeltype_serienr = 100;  // XLPE copper multicore
    kabeltype_serienr_naar_volgnr(1, 0, QString(), k, false);
    k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr];
    k.legwijze = 5;  // C
    k.naast_elkaar = 1;
    k.temp_amb = 30;
    k.nul = 1;
    k.aarde = 1;
    v.veiligheidtype_volgnr = gG_NH;
    v.veiligheidtype_serienr = veiligheidstypen.serienr[gG_NH];
    zet_voedingskabel_koper(v.extrakabel[1], 60, nr_van(95), 70);
  }

  static Figuren bereken() {
    test_presenter().wis();
    EXPECT_TRUE(do_berekening(false, QString(), false, false, false));
    EXPECT_EQ(berekeningsfout, 0);
    for (const auto& m : test_presenter().meldingen) ADD_FAILURE() << m.regel(0).toStdString();
    const lijst2& k = enkel_kabel;
    return {k.parallel * doorsneden[k.doorsnedenr],
            enkel_veiligheid.kortsluitvastheid_automaat,
            enkel_circuit.kortsluitstroom_max,
            enkel_circuit.kortsluitstroom_min,
            k.du_over_extrakabel,
            k.du_over_kabel};
  }

  // The board's figures by hand behind L m of the 95 mm² feeder; the board's cable is 80 m of the size
  // the run chose (one cable, checked by the caller).
  static void vergelijk_met_hand(const Figuren& f, double L) {
    const double cosphi = 0.9, sinphi = std::sqrt(1 - cosphi * cosphi);
    const double Ib = 30000 / (std::sqrt(3.0) * 400 * cosphi);  // 48.11 A
    const double X95 = X_bouw(95, 1.1);
    // At 20 °C the feeder is L x (0.193 + j X95).
    const cplx Zv20(L * 0.193e-3, L * X95);
    const double Ik_bord = 1.1 * U0 / std::abs(bron(1.1, 20) + Zv20);
    EXPECT_NEAR(f.Ik_bord, Ik_bord, 0.015 * Ik_bord) << L << " m";

    const double R20 = f.mm2 == 10 ? 1.83 : f.mm2 == 16 ? 1.15 : f.mm2 == 25 ? 0.727 : 0.524;
    const double wand = f.mm2 <= 16 ? 0.7 : 0.9;
    const double Xc = X_bouw(f.mm2, wand);
    const double Ikmax = 1.1 * U0 / std::abs(bron(1.1, 20) + Zv20 + cplx(80 * R20 * 1e-3, 80 * Xc));
    EXPECT_NEAR(f.Ikmax, Ikmax, 0.015 * Ikmax) << L << " m";
    const cplx lus =
        2.0 * cplx(L * 0.193e-3 * heet(70), L * X95) + 2.0 * cplx(80 * R20 * 1e-3 * heet(90), 80 * Xc);
    const double Ikmin = 0.95 * U0 / std::abs(bron(0.95, 10) + lus);
    EXPECT_NEAR(f.Ikmin, Ikmin, 0.02 * Ikmin) << L << " m";

    const double du_v = std::sqrt(3.0) * Ib * L * (0.193e-3 * heet(70) * cosphi + X95 * sinphi) / 400 * 100;
    EXPECT_NEAR(f.du_voeder, du_v, 0.02 * du_v) << L << " m";
  }
};

// 30 kW at cos 0.9 (Ib 48.11 A) on a gG fuse, 80 m of XLPE Cu clipped direct, behind 60 m and then 180 m
// of 95 mm² Cu. At 60 m the board sees 1.1 x 230.9 / |5.68 + 11.58 + j(11.36 + 4.24)| mOhm = 10.9 kA; at
// 180 m 1.1 x 230.9 / |40.42 + j24.09| = 5.4 kA, and the feeder's drop triples (0.30 % to 0.89 %). The
// same figures come back on a second run and after the project is saved and opened again.
TEST_F(NetwerkGeheelKeten, ALongerFeederReachesTheBoardAndTheFileKeepsIt) {
  const Figuren kort = bereken();
  ASSERT_EQ(enkel_kabel.parallel, 1);
  ASSERT_GE(kort.mm2, 10);
  ASSERT_LE(kort.mm2, 35);
  vergelijk_met_hand(kort, 60);

  enkel_veiligheid.extrakabel[1].lengte = 180;
  const Figuren lang = bereken();
  ASSERT_EQ(enkel_kabel.parallel, 1);
  ASSERT_GE(lang.mm2, 10);
  ASSERT_LE(lang.mm2, 35);
  vergelijk_met_hand(lang, 180);
  EXPECT_LT(lang.Ik_bord, 0.6 * kort.Ik_bord);

  // Calculated again as it stands: nothing of the last run is taken in twice.
  EXPECT_EQ(bereken(), lang);

  QTemporaryDir map;
  ASSERT_TRUE(map.isValid());
  ASSERT_TRUE(
      do_opslaan_berekeningsbestand(map.filePath(QStringLiteral("bord")), QStringLiteral(".amx"), true));
  zet_kabelu1_beginstand();
  ASSERT_TRUE(do_laad_berekeningsbestand(map.path(), QStringLiteral("bord"), -1));
  EXPECT_EQ(enkel_veiligheid.extrakabel[1].lengte, 180);
  const Figuren geopend = bereken();
  EXPECT_EQ(geopend.mm2, lang.mm2);
  EXPECT_NEAR(geopend.Ik_bord, lang.Ik_bord, 1e-6 * lang.Ik_bord);
  EXPECT_NEAR(geopend.Ikmax, lang.Ikmax, 1e-6 * lang.Ikmax);
  EXPECT_NEAR(geopend.Ikmin, lang.Ikmin, 1e-6 * lang.Ikmin);
  EXPECT_NEAR(geopend.du_voeder, lang.du_voeder, 1e-6 * lang.du_voeder);
  EXPECT_NEAR(geopend.du_kabel, lang.du_kabel, 1e-6 * lang.du_kabel);
}

// The board's maximum length, held to the standard's 5 % from the origin. 10 mm² at Ib 48.11 A runs at
// 30 + 60 (48.11 / 71)² = 57.6 °C (B.52.5 C: 71 A): R 1.83 x 1.1476 = 2.100 mOhm/m, X 0.0801 mOhm/m,
// sqrt(3) 48.11 (2.100 x 0.9 + 0.0801 x 0.436) / 400 = 0.0401 % a metre. Alone: 5 / 0.0401 = 124 m. Behind
// the feeder's 0.30 % (60 m) and 0.89 % (180 m): 117 and 102 m; the own 5 % gave 124 m for both, where the
// calculation then stops on 5.3 % and 5.9 % from the origin. Not held to a standard, 124 m stands.
TEST_F(NetwerkGeheelKeten, TheMaximumLengthLeavesRoomForTheFeedersDrop) {
  const double per_m = std::sqrt(3.0) * 48.11 * (1.83e-3 * heet(57.55) * 0.9 + X_bouw(10, 0.7) * 0.4359) / 4;
  struct Geval {
    int voeder;
    bool norm;
  };
  for (const Geval g : {Geval{0, true}, Geval{60, true}, Geval{180, true}, Geval{180, false}}) {
    SCOPED_TRACE(testing::Message() << g.voeder << " m, standard " << g.norm);
    SetUp();
    enkel_veiligheid.extrakabel[1].lengte = g.voeder;
    if (!g.norm) zet_norm_voor_land(enkel_kabel, -1);
    enkel_kabel.max_afstand = 1;
    const Figuren f = bereken();
    ASSERT_EQ(f.mm2, 10);
    const double du_v = g.norm ? f.du_voeder : 0;
    const double M = (5 - du_v) / per_m;
    EXPECT_LE(enkel_kabel.max_afstand, M + 0.5);
    EXPECT_GE(enkel_kabel.max_afstand, M - 1.5);

    // At the maximum length the calculation passes on the same cable.
    enkel_kabel.lengte = enkel_kabel.max_afstand;
    enkel_kabel.max_afstand = -1;
    EXPECT_EQ(bereken().mm2, 10);
  }
}

}  // namespace
