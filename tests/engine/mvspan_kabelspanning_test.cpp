// Medium-voltage single cores against the system's voltage and the screen's withstand, through the whole
// calculation run on the shipped data, worked by hand:
//  - a cable's rated voltage U0/U (Um) of IEC 60502-2 must reach the system's: U at least the nominal
//    voltage, Um at least the system's highest voltage (IEC 60183, IEC 60038: 24 kV for 20 kV, 36 kV for
//    30 kV);
//  - the copper wire screen's adiabatic withstand (IEC 60949, IEC 60364-5-54 Table A.54.5 as 434.5.2 asks):
//    k = √(Qc (β + 20) / ρ20 ln((β + 200) / (β + 80))), β 234.5 °C, Qc 3.45 J/(°C cm³), ρ20 17.241 nΩ m,
//    80 °C to 200 °C under an XLPE sheath: k = 128.3.
#include <algorithm>
#include <cmath>

#include "handberekening.h"
#include "middenspanning_hand.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

// Catalogue serial numbers: N2XSY 6/10 kV and 12/20 kV, NA2XS2Y 18/30 kV, the IEC normal-inverse relay.
constexpr int n2xsy_10kV = 2100;
constexpr int n2xsy_20kV = 2101;
constexpr int na2xs2y_30kV = 2105;
constexpr int relais_normaal_invers = 2500;

const double k_scherm =
    std::sqrt(3.45e-3 * (234.5 + 20) / 17.241e-6 * std::log((234.5 + 200) / (234.5 + 80)));

class MvspanKabelspanning : public MiddenspanningRun {
 protected:
  // The messages shown, taken off the list so that the fixture accepts them.
  std::vector<OpgenomenMelding> neem_meldingen() {
    std::vector<OpgenomenMelding> m;
    std::swap(m, test_presenter().meldingen);
    return m;
  }
};

// 5 MW at 0.9 over 2 km in trefoil in the ground behind a relay, 7 / 4.9 kA. A 12/20 kV cable (U 20 kV,
// Um 24 kV) on 30 kV (Um 36 kV), a 6/10 kV one (U 10, Um 12 kV) on 20 kV (Um 24 kV) and an 18/30 kV one
// (U 30 kV) on 36 kV are no result: the run stops with an error naming the rating, where it sized them
// without a word. An 18/30 kV cable on 30 kV is sized as before.
TEST_F(MvspanKabelspanning, ACableRatedBelowTheSystemVoltageIsRefused) {
  struct Geval {
    int Unet, serienr;
    const char* klasse;  // the rating the error names, empty where the cable is rated for the system
  };
  for (const Geval g :
       {Geval{30000, n2xsy_20kV, "U0/U = 12/20 kV (Um 24 kV)"},
        Geval{20000, n2xsy_10kV, "U0/U = 6/10 kV (Um 12 kV)"},
        Geval{36000, na2xs2y_30kV, "U0/U = 18/30 kV (Um 36 kV)"}, Geval{30000, na2xs2y_30kV, ""}}) {
    SCOPED_TRACE(g.Unet);
    SCOPED_TRACE(g.serienr);
    const Runuitkomst u =
        bereken_volledig({hand::volgnr_van(relais_normaal_invers), 5000, 0.9, 2000, 5, 7.0, 4.9,
                          mv(g.Unet, g.serienr, true, Opstelling::drie_hoek, circuit_statisch_kw)});
    const std::vector<OpgenomenMelding> m = neem_meldingen();
    if (*g.klasse == 0) {
      EXPECT_FALSE(u.afbreken) << u.s_keuze.toStdString();
      EXPECT_GT(u.mm2, 0);
      EXPECT_TRUE(m.empty()) << m.front().args.tekst[1][0].toStdString();
      continue;
    }
    EXPECT_TRUE(u.afbreken);
    EXPECT_EQ(u.mm2, 0);
    ASSERT_EQ(m.size(), 1u);
    const QString regel = m.front().args.tekst[1][0];
    EXPECT_TRUE(regel.contains(QLatin1String(g.klasse))) << regel.toStdString();
    EXPECT_TRUE(regel.contains(QStringLiteral("(%1 V)").arg(g.Unet))) << regel.toStdString();
  }
}

// 3 kV, 160 kW at 0.9, 250 m of N2XSY 6/10 kV in trefoil in the ground behind a relay, 10.5 kA. At the
// origin nearly 10.5 kA flow through the faulted core's own screen until the relay and its breaker have
// cleared; at 300 mm² that screen is 25 mm², k² S² = 128.3² x 25² = 10.29 MA²s, which 10.5 kA reach in
// 10.29e6 / 10500² = 0.093 s. The line of 300 mm² (143² x 300² = 1840 MA²s) would hold for 16.7 s: the
// screen decides, and the stop says so, with the advice of a larger screen or a faster device, not a
// larger cross section.
TEST_F(MvspanKabelspanning, TheScreensWithstandStopNamesTheScreen) {
  const Runuitkomst u =
      bereken_volledig({hand::volgnr_van(relais_normaal_invers), 160, 0.9, 250, 5, 10.5, 7.0,
                        mv(3000, n2xsy_10kV, true, Opstelling::drie_hoek, circuit_statisch_kw,
                           [](lijst1&, lijst2& k, lijst5&) { k.doorsnedemax_gekozen = nr_van(300); })});
  const std::vector<OpgenomenMelding> m = neem_meldingen();
  ASSERT_TRUE(u.afbreken);
  ASSERT_EQ(m.size(), 1u);
  for (int taal = 0; taal <= 2; ++taal) {
    SCOPED_TRACE(taal);
    EXPECT_FALSE(m.front().args.tekst[taal][0].isEmpty());
    EXPECT_TRUE(m.front().args.tekst[taal][1].contains(QStringLiteral(" 25 mm²")));
  }
  const QString kop = m.front().args.tekst[1][0], detail = m.front().args.tekst[1][1];
  EXPECT_TRUE(kop.contains(QStringLiteral("the screen's withstand decides"))) << kop.toStdString();
  EXPECT_TRUE(detail.contains(QStringLiteral("through the screen, k²S² of the screen of 25 mm²")))
      << detail.toStdString();
  EXPECT_TRUE(detail.contains(QStringLiteral("larger screen"))) << detail.toStdString();
  EXPECT_FALSE(detail.contains(QStringLiteral("larger cross section"))) << detail.toStdString();
  // The I²t it names lies beyond the screen's k² S² by hand.
  const double k2S2 = k_scherm * k_scherm * 25 * 25;
  EXPECT_NEAR(k2S2, 10.29e6, 0.01e6);
  const QString i2t = detail.section(QLatin1Char(' '), 2, 2);
  EXPECT_GT(i2t.toDouble(), k2S2) << detail.toStdString();
}

}  // namespace
