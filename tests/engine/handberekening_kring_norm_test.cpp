// Whole circuits as a user enters them, every reported figure worked by hand:
//  - a 10 kV feeder on a normal-inverse relay (IEC 60255-151, +10 % on the setting for the upper edge)
//    that trips a breaker opening in 0.080 s, N2XSY 6/10 kV single cores of IEC 60228 copper (70 mm²
//    0.268 ohm/km) in trefoil in the ground; capacity at most IEC 60502-2 Table B.2; the network feeder
//    of IEC 60909-0 6.2 (c max 1.10, XQ = 0.995 ZQ, RQ = 0.1 XQ) and the cable at 20 °C for the largest
//    current; the drop of IEC 60364-5-52 Annex G with R at the operating temperature; the copper wire
//    screen's withstand k²S² with k = 128.3 (80 -> 200 °C, IEC 60364-5-54 Table A.54.4 form) against the
//    Joule integral of IEC 60909-0, I"k² (m + n) Tk with n = 1 and the DC component's m at κ = 1.02 +
//    0.98 e^(-3 R/X), R/X 0.1;
//  - a TT final circuit at 230 V with an RCD: the earth fault is the RCD's to clear (411.5.3), the
//    breaker clears the line-to-neutral fault in the time of Table 41.1's TT column.
#include <cmath>
#include <complex>

#include "engine/kortsluitlus.h"
#include "engine/kortsluitvastheid.h"
#include "handberekening.h"
#include "middenspanning_hand.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

using cplx = std::complex<double>;
constexpr double pi = 3.14159265358979;
constexpr double wortel3 = 1.7320508075688772;

constexpr int n2xsy_10kV = 2100;
constexpr int relais_normaal_invers = 2500;

// The relay's upper edge: the time [s] at I [A] for setting Is [A] and time multiplier Tr [s].
double t_relais(double I, double Is, double Tr) {
  return Tr / 2.97 * 0.14 / (std::pow(I / (1.1 * Is), 0.02) - 1);
}

// The DC component's share of the heat of a fault lasting Tk [s] at 50 Hz behind R/X 0.1 (IEC 60909-0):
// m = (e^(4 f Tk ln(κ - 1)) - 1) / (2 f Tk ln(κ - 1)).
double m_gelijkstroom(double Tk) {
  const double a = 2 * 50 * Tk * std::log(1.02 + 0.98 * std::exp(-0.3) - 1);
  return std::expm1(2 * a) / a;
}

// Reactance [ohm/km] of a 6/10 kV single core of S mm² in trefoil: the axes one sheath diameter apart
// (3.4 mm of insulation, 0.5 mm semiconducting screens and copper wires, sheath 0.035 D + 1.0 mm).
double X_driehoek_km(double S) {
  const double d = std::sqrt(4 * S / pi);
  const double onder_mantel = d + 2 * (0.5 + 3.4 + 0.5 + 0.5);
  const double De = onder_mantel + 2 * (0.035 * onder_mantel + 1.0);
  return 2 * pi * 50 * 2e-7 * (0.25 + std::log(2 * De / d)) * 1000;
}

// AC resistance [ohm/km] at T of copper of R20 ohm/km (skin effect of IEC 60287-1-1, ks 1).
double R_ac_km(double R20, double T) {
  const double R = R20 * hand::heet(T);
  const double xs4 = std::pow(8 * pi * 50 / (R * 1e-3) * 1e-7, 2);
  return R * (1 + xs4 / (192 + 0.8 * xs4));
}

class HandKring : public MiddenspanningRun {
 protected:
  // 3 MW at cos 0.9 on 10 kV over 1.5 km, on a network feeder of I"kQ kA (the smallest 0.8 of it).
  Runuitkomst voeder(double kA, bool beide_zijden) {
    auto basis = mv(10000, n2xsy_10kV, true, Opstelling::drie_hoek, circuit_statisch_kw);
    return bereken_volledig({hand::volgnr_van(relais_normaal_invers), 3000, 0.9, 1500, 5, kA, 0.8 * kA,
                             [&](lijst1& c, lijst2& k, lijst5& v) {
                               basis(c, k, v);
                               k.MS_afgeschermd_nietcrossbonding = beide_zijden;
                               v.Tr_timeshift = 0.1;
                             }});
  }
};

// A 20 MVA network (I"kQ = 20 / (√3 x 10) = 1.1547 kA). Ib = 3000 / (√3 x 10 x 0.9) = 192.45 A, the
// relay at 200 A. B.2 in trefoil in the ground: 50 mm² 196 A, 70 mm² 239 A: 70 mm². At the origin the
// relay sees 1154.7 A, 5.25 times its upper edge of 220 A: 0.1400 s, the fault lasts 0.2198 s, I²t =
// 2.93e5 A²s x (1 + m 0.155) = 3.39e5 A²s, far below the 16 mm² screen's 128.3² x 16² = 4.21e6 and the conductor's 143² x 70² = 1.0e8.
// Far end: ZQ = 1.10 x 10000 / (√3 x 1154.7) = 5.500 ohm, the cable 1.5 (0.268 + j0.1141) ohm,
// I"k3 = 6350.9 / |0.9492 + j5.6435| = 1109.7 A. The drop at the run's operating temperature:
// √3 x 192.45 x 1.5 (R 0.9 + 0.1141 x 0.436) / 10000, 1.72 % at 76.6 °C. The far end's smallest fault is
// cleared in the relay's time at it and the breaker's 0.080 s, within the 1 s allowed above 1 kV. Screens
// bonded at both ends or cross-bonded: the same figures in trefoil.
TEST_F(HandKring, MediumVoltageFeederOnARelayWorkedByHand) {
  for (const bool beide_zijden : {true, false}) {
    SCOPED_TRACE(beide_zijden ? "bonded at both ends" : "cross-bonded");
    const Runuitkomst u = voeder(1.1547, beide_zijden);
    ASSERT_FALSE(u.afbreken);
    const lijst1& c = enkel_circuit;
    const lijst2& k = enkel_kabel;
    const double Ib = 3000e3 / (wortel3 * 10000 * 0.9);
    EXPECT_NEAR(c.nom_stroom, Ib, 1e-3);
    EXPECT_EQ(u.In, 200);
    EXPECT_EQ(u.mm2, 70);
    EXPECT_EQ(u.parallel, 1);
    EXPECT_EQ(u.keuze, kriterium_thermisch);
    const double Iz = k.iz_kabel_tabelA52_config_en_legfaktoren;
    EXPECT_GE(Iz, u.In);
    EXPECT_LE(Iz, 239 + 1e-9);

    EXPECT_NEAR(u.Ik_automaat, 1154.7, 0.5);
    const double t_oorsprong = t_relais(1154.7, 200, 0.1) + 0.080;
    EXPECT_NEAR(t_oorsprong, 0.2198, 5e-4);
    EXPECT_NEAR(m_gelijkstroom(t_oorsprong), 0.1553, 5e-4);
    EXPECT_LT(1154.7 * 1154.7 * t_oorsprong * (1 + m_gelijkstroom(t_oorsprong)), 128.3 * 128.3 * 16 * 16);

    const double ZQ = 1.10 * 10000 / (wortel3 * 1154.7);
    const double X = X_driehoek_km(70);
    const cplx Z = cplx(0.1 * 0.995 * ZQ, 0.995 * ZQ) + 1.5 * cplx(0.268, X);
    const double Ikmax = 1.10 * 10000 / wortel3 / std::abs(Z);
    EXPECT_NEAR(Ikmax, 1109.7, 0.5);
    EXPECT_NEAR(u.Ikmax, Ikmax, 0.005 * Ikmax);

    const double T = 20 + 70 * std::pow(Ib / Iz, 2);
    const double du = wortel3 * Ib * 1.5 * (R_ac_km(0.268, T) * 0.9 + X * std::sqrt(1 - 0.81)) / 10000 * 100;
    EXPECT_NEAR(k.du_over_kabel, du, 0.01 * du);

    const double t_eind = t_relais(u.Ikmin, 200, 0.1) + 0.080;
    EXPECT_NEAR(c.kortsluitstroom_afschakeltijd, t_eind, 0.02 * t_eind);
    EXPECT_LE(c.kortsluitstroom_afschakeltijd, 1.0);
  }
}

// The same feeder behind a 20 MVA transformer of 10 % impedance: 20 / (√3 x 10 x 0.10) = 11.547 kA at the
// origin. The relay's upper edge is 52.49 times exceeded: 0.0572 s, with the breaker 0.1372 s, I²t =
// 11547² x 0.1372 x (1 + m 0.2487) = 22.84 MA²s. The faulted core's own screen needs √(22.84e6) / 128.3 =
// 37.2 mm², above
// the 25 mm² of the type's largest screen (128.3² x 25² = 10.29 MA²s): no size passes, and the run says
// so with both figures.
TEST_F(HandKring, ScreenThatCannotTakeTheFaultAtTheOriginStopsTheRun) {
  const Runuitkomst u = voeder(11.547, true);
  EXPECT_TRUE(u.afbreken);
  const double t = t_relais(11547, 200, 0.1) + 0.080;
  const double i2t = 11547.0 * 11547.0 * t * (1 + m_gelijkstroom(t));
  const double k = std::sqrt(3.45e-3 * (234.5 + 20) / 17.241e-6 * std::log((234.5 + 200) / (234.5 + 80)));
  const double k2S2 = k * k * 25 * 25;
  EXPECT_GT(i2t, k2S2);
  const QString i2t_tekst = QString::number(std::lround(i2t)),
                k2S2_tekst = QString::number(std::lround(k2S2));
  EXPECT_TRUE(u.s_keuze.contains(i2t_tekst) && u.s_keuze.contains(k2S2_tekst)) << qPrintable(u.s_keuze);
  auto& m = test_presenter().meldingen;
  ASSERT_EQ(m.size(), 1u);
  EXPECT_TRUE(m[0].regel(0).contains(QLatin1String("withstands the short circuit at the origin")));
  EXPECT_TRUE(m[0].regel(1).contains(i2t_tekst)) << qPrintable(m[0].regel(1));
  m.clear();
}

// The same feeder on a 5 kA network: at the origin the relay's upper edge of 220 A is 22.7 times exceeded,
// 0.0731 s, with the breaker Tk = 0.1531 s. I"k² Tk = 3.83 MA²s lies below the 16 mm² screen's 128.3² x
// 16² = 4.21 MA²s, but the DC component adds m = 0.2228 (IEC 60909-0): 4.68 MA²s. 70 mm², which the
// capacity asks, has a 16 mm² screen and was taken; the first size with a 25 mm² screen (10.29 MA²s) is
// 150 mm².
TEST_F(HandKring, TheDcComponentHeatsTheScreenAtTheOrigin) {
  const Runuitkomst u = voeder(5.0, true);
  ASSERT_FALSE(u.afbreken) << qPrintable(u.s_keuze);
  EXPECT_EQ(u.In, 200);
  const double Tk = t_relais(5000, 200, 0.1) + 0.080;
  EXPECT_NEAR(Tk, 0.1531, 5e-4);
  const double i2t = 5000.0 * 5000.0 * Tk * (1 + m_gelijkstroom(Tk));
  EXPECT_NEAR(i2t, 4.681e6, 0.002e6);
  bool afbr = false;
  KortsluitStaat s = staat();
  const Oorsprongseis eis = bepaal_oorsprongseis(s, afbr);
  ASSERT_FALSE(afbr);
  EXPECT_NEAR(eis.I_A, 5000, 1);
  EXPECT_NEAR(eis.i2t_ander, i2t, 0.002 * i2t);
  EXPECT_GT(i2t, 128.3 * 128.3 * 16 * 16);
  EXPECT_EQ(u.mm2, 150);
  EXPECT_EQ(u.keuze, kriterium_kortsluitlengte);
}

using HandKringTT = VolledigeRun;

// Single-phase 230 V TT, 3 kW at cos 0.99: Ib = 13.18 A, B16, 25 m, earth electrode 100 ohm, supply
// 10 / 5 kA at R/X 0.5. Without an RCD the earth fault closes over the electrode: even at the supply
// 0.95 x 230 / |100 + Zq| = 2.2 A flows, where the B16 needs 80 A (5 In, IEC 60898-1): the run stops.
// With an RCD of 30 mA, RA x IΔn = 3 V <= 50 V and 2.2 A is 73 times IΔn, so the RCD clears the earth
// fault within 0.04 s; the breaker only has to clear the line-to-neutral fault within Table 41.1's TT
// 0.2 s: 0.95 x 230 / |Zq + 2 x 25 x 7.41e-3 x 1.2751 + 0.01| = 434 A at 90 °C, above its 80 A.
TEST_F(HandKringTT, RcdTakesTheEarthFaultTheElectrodeKeepsFromTheBreaker) {
  for (const bool rcd : {false, true}) {
    SCOPED_TRACE(rcd ? "RCD" : "no RCD");
    const Runuitkomst u =
        bereken_volledig({mcb_B, 3, 0.99, 25, 5, 10, 5, [rcd](lijst1& c, lijst2& k, lijst5& v) {
                            c.fasen_is_3 = false;
                            c.Unet = 230;
                            c.stelsel = 2;
                            c.TT_IT_vreemde_delengeaard = false;
                            c.lichaamsvochtigheid = 0;
                            c.RX_is_standaard = false;
                            c.RX = 0.5;
                            v.aardlek = rcd;
                            v.is_eindgroep = eindgroep_los;
                            k.aardverspreidingsweerstand = 100;
                            zet_kabeltype(k, 100);
                            k.legwijze = 5;
                            k.een_aderig = false;
                            k.nul = 1;
                            k.aarde = 1;
                          }});
    EXPECT_NEAR(enkel_circuit.nom_stroom, 3000 / (230 * 0.99), 0.005);
    EXPECT_EQ(u.In, 16);
    const cplx Zq = hand::bron(0.95, 230, 5, 0.5);
    if (!rcd) {
      EXPECT_TRUE(u.afbreken);
      auto& m = test_presenter().meldingen;
      ASSERT_EQ(m.size(), 1u);
      const double I = 0.95 * 230 / std::abs(Zq + 100.0);
      EXPECT_NEAR(I, 2.18, 0.01);
      EXPECT_TRUE(m[0].regel(0).contains(QLatin1String("smallest short-circuit current is 2.2 A")))
          << qPrintable(m[0].regel(0));
      m.clear();
      continue;
    }
    ASSERT_FALSE(u.afbreken);
    EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0.2);
    // The loop itself, without the breaker's own current-limiting estimate.
    enkel_veiligheid.limiterend = 0;
    KortsluitStaat s = staat();
    const double Ik = bereken_kortsluitstroom_kabeleinde(s, false, enkel_kabel.doorsnedenr, 1, 90, 90, 0.1);
    const double R = 2 * 25 * (u.mm2 == 2.5 ? 7.41e-3 : 12.1e-3) * hand::heet(90);
    const double hand_Ik = 0.95 * 230 / std::abs(Zq + cplx(R + 0.01, 2 * 25 * 0.08e-3));
    EXPECT_NEAR(Ik, hand_Ik, 0.02 * hand_Ik);
    EXPECT_GE(enkel_circuit.kortsluitstroom_foutstroom, 80);
    EXPECT_FALSE(afbreken);
  }
}

}  // namespace
