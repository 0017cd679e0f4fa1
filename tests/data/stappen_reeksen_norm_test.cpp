// The shipped cross-section steps and rating series against the standards they are taken from.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/doorsneden.h"
#include "test_omgeving.h"

namespace {

// Entries 1..n of a step file (entry 0 unused).
std::vector<double> stappen(const QString& naam) {
  QFile f(test_data_map() + "/DataAlg/Crosssection_" + naam + ".dat");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
  std::vector<double> r{0.0};
  const QStringList regels = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
  for (qsizetype i = 1; i < regels.size(); ++i)
    r.push_back(regels[i].split(' ', Qt::SkipEmptyParts).value(1).toDouble());
  return r;
}

std::vector<double> reeks(const char* naam) {
  QFile f(test_data_map() + "/DataAlg/" + naam);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam;
  std::vector<double> r;
  for (const QString& s : QString::fromLatin1(f.readAll()).split(' ', Qt::SkipEmptyParts))
    r.push_back(s.toDouble());
  return r;
}

// The files hold six decimals.
bool gelijk(double a, double b) {
  return std::abs(a - b) <= 1e-6 * std::max(1.0, b);
}

bool bevat(const std::vector<double>& v, double x) {
  return std::any_of(v.begin(), v.end(), [x](double a) { return gelijk(a, x); });
}

// IEC 60364-5-54 Table 54.2 (same material as the line conductor).
double tabel_54_2(double S) {
  return S <= 16 ? S : S <= 35 ? 16 : S / 2;
}

}  // namespace

// Every size system, each phase size at its own area (AWG: ASTM B258; SWG: the gauge diameters): the
// reduced neutral never below 16 mm² Cu / 25 mm² Al (IEC 60364-5-52 524.2.3) nor above the phase, every
// value one of the system's own steps; in the gauge systems, where a step is the size nearest half, the
// half-size conductor never below Table 54.2 (the metric steps are the cables' constructions).
TEST(StappenNorm, ReducedConductorsOfEverySizeSystemMeetTheirMinimum) {
  const struct {
    int systeem;
    const char* naam;
  } systemen[] = {{systeem_mm2, "mm2"}, {systeem_awg, "AWG"}, {systeem_swg, "SWG"}};
  for (const auto& s : systemen) {
    zet_doorsnede_maten(s.systeem);
    const doorsnede_reeks& fase = doorsnede_systemen[s.systeem].waarden;
    const int n = aantal_doorsneden_van(s.systeem);
    const std::vector<double> maten(fase.begin() + 1, fase.begin() + 1 + n);
    const auto half = stappen(QString(s.naam) + "_EarthNeutral_half");
    const auto cu = stappen(QString(s.naam) + "_EarthNeutral_Cu_thinnest");
    const auto al = stappen(QString(s.naam) + "_EarthNeutral_Al_thinnest");
    ASSERT_EQ(half.size(), static_cast<size_t>(n + 1)) << s.naam;
    for (int i = 1; i <= n; ++i) {
      const std::string wie = std::string(s.naam) + " phase " + std::to_string(fase[i]);
      if (s.systeem != systeem_mm2) { EXPECT_GE(half[i], tabel_54_2(fase[i]) * (1 - 1e-6)) << wie; }
      EXPECT_GE(cu[i], std::min(fase[i], 16.0) * (1 - 1e-6)) << wie;
      EXPECT_GE(al[i], std::min(fase[i], 25.0) * (1 - 1e-6)) << wie;
      for (double v : {half[i], cu[i], al[i]}) {
        EXPECT_LE(v, fase[i] * (1 + 1e-6)) << wie;
        EXPECT_TRUE(bevat(maten, v)) << wie << ": " << v << " is no step of the system";
      }
    }
  }
}

// The preferred ratings of the device standards all stand in the series the sizing walks.
TEST(ReeksenNorm, PreferredRatingsOfTheStandardsAreInTheSeries) {
  // IEC 60269-1 5.3.1.
  const double gG[] = {2,  4,   6,   8,   10,  12,  16,  20,  25,  32,  40,  50,   63,
                       80, 100, 125, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250};
  // IEC 60898-1 5.3.2.
  const double mcb[] = {6, 8, 10, 13, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125};
  const auto zekeringen = reeks("Fuses_range.dat");
  const auto automaten = reeks("Circuitbreakers_range.dat");
  const auto uitgebreid = reeks("Circuitbreakers_range_extended.dat");
  for (double a : gG) EXPECT_TRUE(bevat(zekeringen, a)) << a << " A";
  for (double a : mcb) EXPECT_TRUE(bevat(automaten, a)) << a << " A";
  for (double a : automaten) EXPECT_TRUE(bevat(uitgebreid, a)) << a << " A missing from the extended series";

  // IEC 60282-1: the ratings of high-voltage fuse-links come from the R10 series.
  const double r10[] = {1, 1.25, 1.6, 2, 2.5, 3.15, 4, 5, 6.3, 8};
  for (double a : reeks("Fuses_trafo_range.dat")) {
    const double m = a / std::pow(10.0, std::floor(std::log10(a) + 1e-9));
    EXPECT_TRUE(std::any_of(std::begin(r10), std::end(r10), [m](double r) { return std::abs(r - m) < 1e-6; }))
        << a << " A is no R10 rating";
  }
}
