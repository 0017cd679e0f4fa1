// The shipped time-current and let-through files of every rating against the gates of their standards.
// The upper edge is the slowest device the standard allows: a point left of a gate would credit the
// device with clearing faster than any device must. The lower edge is the fastest one.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QStringList>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "test_omgeving.h"

namespace {

using Curve = std::vector<std::pair<double, double>>;  // (time s, current), time ascending

std::vector<std::vector<double>> lees_getallen(const QString& naam) {
  QFile f(test_data_map() + "/Protectiontypes/" + naam);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
  std::vector<std::vector<double>> r;
  for (const QString& regel : QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts)) {
    std::vector<double> v;
    for (const QString& s : regel.split(' ', Qt::SkipEmptyParts)) v.push_back(s.toDouble());
    r.push_back(v);
  }
  return r;
}

// rating A -> pairs after it: (time, current) for the curves, (current, I²t) for the let-through.
std::map<double, Curve> per_rating(const QString& naam) {
  std::map<double, Curve> r;
  for (const auto& v : lees_getallen(naam)) {
    Curve c;
    for (size_t i = 1; i + 1 < v.size(); i += 2) c.push_back({v[i], v[i + 1]});
    r[v[0]] = c;
  }
  return r;
}

// One point a line, time and multiple of In; breaker files first hold a line of instantaneous multiples.
Curve punten_in_veelvouden(const QString& naam, bool met_instantaan = true) {
  Curve c;
  const auto regels = lees_getallen(naam);
  for (size_t i = met_instantaan ? 1 : 0; i < regels.size(); ++i) c.push_back({regels[i][0], regels[i][1]});
  return c;
}

double instantaan_bij(const QString& naam, double in) {
  const auto eerste = lees_getallen(naam).at(0);
  double m = NAN;
  for (size_t i = 0; i + 1 < eerste.size(); i += 2) {
    m = eerste[i + 1];
    if (eerste[i] + 1e-4 >= in) break;
  }
  return m;
}

// The current on the edge at time t, straight in log-log between the points.
double bij(const Curve& c, double t) {
  if (t <= c.front().first) return c.front().second;
  for (size_t i = 1; i < c.size(); ++i) {
    if (t <= c[i].first * (1 + 1e-9)) {
      const auto [t1, i1] = c[i - 1];
      const auto [t2, i2] = c[i];
      return std::exp(std::log(i1) + std::log(i2 / i1) * std::log(t / t1) / std::log(t2 / t1));
    }
  }
  return c.back().second;
}

void expect_monotoon(const Curve& c, const std::string& wie) {
  for (size_t i = 1; i < c.size(); ++i) {
    EXPECT_GT(c[i].first, c[i - 1].first) << wie;
    EXPECT_LE(c[i].second, c[i - 1].second) << wie;
  }
}

constexpr double eps = 1e-6;
constexpr double rond = 5e-4;  // the files hold four significant digits

}  // namespace

// IEC 60269-1 Table 2 (Inf, If and the conventional time by rating) and the gates Imin(10 s), Imax(5 s),
// Imin(0.1 s), Imax(0.1 s) of IEC 60269-1 Table 3 / IEC 60269-2. The edges pass through the gates of the
// standard's rows. Of the ratings between them (8, 12, 35, 224 A) only the upper gates are held (NAN: the
// lower ones not): the upper edge may lie slower than such a gate (interpolated, the safe side), never
// quicker; their lower edge lies below the lower gates, the safe side too. The tables differ on the 10 A
// Imax(5 s) (46 or 46.5 A): not held here.
TEST(CurvenNorm, GgFuseLinksOfEveryRatingKeepTheirGates) {
  struct Poort {
    double imin10, imax5, imin01, imax01;
  };
  const std::map<double, Poort> poorten{{2, {3.7, 9.2, 6.0, 23}},
                                        {4, {7.8, 18.5, 14, 47}},
                                        {6, {11, 28, 26, 72}},
                                        {8, {NAN, 35.2, NAN, 92}},
                                        {10, {22, NAN, 47, 110}},
                                        {12, {NAN, 55.2, NAN, 140.4}},
                                        {16, {33, 65, 85, 150}},
                                        {20, {42, 85, 110, 200}},
                                        {25, {52, 110, 150, 260}},
                                        {32, {75, 150, 200, 350}},
                                        {35, {NAN, 175, NAN, 445}},
                                        {40, {95, 190, 260, 450}},
                                        {50, {125, 250, 350, 610}},
                                        {63, {160, 320, 450, 820}},
                                        {80, {215, 425, 610, 1100}},
                                        {100, {290, 580, 820, 1450}},
                                        {125, {355, 715, 1100, 1910}},
                                        {160, {460, 950, 1450, 2590}},
                                        {200, {610, 1250, 1910, 3420}},
                                        {224, {NAN, 1450, NAN, 3980}},
                                        {250, {750, 1650, 2590, 4500}},
                                        {315, {1050, 2200, 3420, 6000}},
                                        {400, {1420, 2840, 4500, 8060}},
                                        {500, {1780, 3800, 6000, 10600}},
                                        {630, {2200, 5100, 8060, 14140}},
                                        {800, {3060, 7000, 10600, 19000}},
                                        {1000, {4000, 9500, 14140, 24000}},
                                        {1250, {5000, 13000, 19000, 35000}}};
  // IEC 60269-1 Table 7: smallest pre-arcing I²t at 0.01 s [A²s]; the operating I²t is never below it.
  const std::map<double, double> i2t_min{
      {16, 300},    {20, 500},     {25, 1000},    {32, 1800},    {40, 3000},     {50, 5000},     {63, 9000},
      {80, 16e3},   {100, 27e3},   {125, 46e3},   {160, 86e3},   {200, 140e3},   {250, 250e3},   {315, 400e3},
      {400, 760e3}, {500, 1300e3}, {630, 2250e3}, {800, 3800e3}, {1000, 7840e3}, {1250, 13700e3}};
  for (const char* naam : {"gG_D", "gG_DO", "gG_NH", "gG_cylindrical"}) {
    const auto onder = per_rating(QString(naam) + "_l.dat");
    const auto boven = per_rating(QString(naam) + "_r.dat");
    const auto doorlaat = per_rating(QString(naam) + "_i2t.dat");
    ASSERT_FALSE(onder.empty()) << naam;
    for (const auto& [in, l] : onder) {
      const std::string wie = std::string(naam) + " " + std::to_string(in) + " A";
      ASSERT_TRUE(boven.count(in)) << wie;
      const Curve& r = boven.at(in);
      expect_monotoon(l, wie + " lower");
      expect_monotoon(r, wie + " upper");
      const double inf = (in < 16 ? 1.5 : 1.25) * in;
      const double if_ = (in <= 4 ? 2.1 : in < 16 ? 1.9 : 1.6) * in;
      const double tc = in <= 63 ? 3600 : in <= 160 ? 7200 : in <= 400 ? 10800 : 14400;
      EXPECT_NEAR(bij(l, tc), inf, rond * inf) << wie;
      EXPECT_NEAR(bij(r, tc), if_, rond * if_) << wie;
      if (poorten.count(in)) {
        const Poort& p = poorten.at(in);
        if (std::isnan(p.imin10)) {
          EXPECT_GE(bij(r, 5), p.imax5 - eps) << wie;
          EXPECT_GE(bij(r, 0.1), p.imax01 - eps) << wie;
        } else {
          if (!std::isnan(p.imax5)) {
            EXPECT_NEAR(bij(r, 5), p.imax5, rond * p.imax5) << wie;
          }
          EXPECT_NEAR(bij(r, 0.1), p.imax01, rond * p.imax01) << wie;
          EXPECT_NEAR(bij(l, 10), p.imin10, rond * p.imin10) << wie;
          EXPECT_NEAR(bij(l, 0.1), p.imin01, rond * p.imin01) << wie;
        }
      } else {
        EXPECT_TRUE(in == 300 || in == 355 || in == 425) << wie << ": no gates held";
      }
      ASSERT_TRUE(doorlaat.count(in)) << wie;
      for (const auto& [stroom, i2t] : doorlaat.at(in)) {
        if (i2t_min.count(in)) {
          EXPECT_GE(i2t, i2t_min.at(in)) << wie << " at " << stroom << " A";
        }
        // Up to the 0.1 s gate the upper edge's own energy; the data never credit less.
        EXPECT_GE(i2t * (1 + 1e-3), bij(r, 0.1) * bij(r, 0.1) * 0.1) << wie;
      }
    }
  }
}

// aM (IEC 60269-2, multiples of In): 4 In not before 60 s, 6.3 In within 60 s, 8 In not before 0.5 s,
// 12.5 In within 0.5 s, 19 In within 0.1 s. gPV (IEC 60269-6): 1.13 In not within 1 h, 1.45 In within it.
TEST(CurvenNorm, MotorAndPhotovoltaicFuseLinksKeepTheirGates) {
  const Curve l = punten_in_veelvouden("aM_l.dat", false);
  const Curve r = punten_in_veelvouden("aM_r.dat", false);
  expect_monotoon(l, "aM lower");
  expect_monotoon(r, "aM upper");
  EXPECT_GE(bij(l, 60), 4.0 - eps);
  EXPECT_LE(bij(r, 60), 6.3 + eps);
  EXPECT_GE(bij(l, 0.5), 8.0 - eps);
  EXPECT_LE(bij(r, 0.5), 12.5 + eps);
  EXPECT_LE(bij(r, 0.1), 19.0 + eps);

  const auto onder = per_rating("gPV_l.dat");
  const auto boven = per_rating("gPV_r.dat");
  ASSERT_FALSE(onder.empty());
  for (const auto& [in, c] : onder) {
    expect_monotoon(c, "gPV lower " + std::to_string(in));
    expect_monotoon(boven.at(in), "gPV upper " + std::to_string(in));
    EXPECT_GE(bij(c, 3600), 1.13 * in - eps) << in;
    EXPECT_LE(bij(boven.at(in), 3600), 1.45 * in + eps) << in;
  }
}

// Breakers in multiples of their rating or setting, at ratings beside 16 A: IEC 60898-1 Table 7 (1.13 In
// not within 1 h / 2 h, 1.45 In within, 2.55 In between 1 s and 60 s), IEC 60898-2 for the DC
// instantaneous ranges, IEC 60947-2 Table 6 for moulded-case breakers (1.05 / 1.30 Ir in 1 h up to
// 63 A, 2 h above) and IEC 60947-4-1 Table 3 trip class 10 (1.05 Ie not in 2 h, 1.2 Ie within 2 h,
// 1.5 Ie within 4 min, 7.2 Ie between 4 s and 10 s).
TEST(CurvenNorm, BreakersAndRelaysKeepTheirConventionalCurrentsAndBands) {
  struct Geval {
    const char* naam;
    double niet, wel;           // conventional non-tripping and tripping multiple
    double inst_min, inst_max;  // instantaneous band, NAN: none
    std::vector<double> tc;     // conventional times of the ratings the file serves
  };
  const std::vector<double> uur_twee{3600, 7200}, twee{7200};
  for (const Geval& g :
       {Geval{"MCB_B", 1.13, 1.45, 3, 5, uur_twee}, Geval{"MCB_C", 1.13, 1.45, 5, 10, uur_twee},
        Geval{"MCB_D", 1.13, 1.45, 10, 20, uur_twee}, Geval{"MCB_DC_B", 1.13, 1.45, 4, 7, uur_twee},
        Geval{"MCB_DC_C", 1.13, 1.45, 7, 15, uur_twee},
        Geval{"MCCB_TM_fixed", 1.05, 1.30, NAN, NAN, uur_twee},
        Geval{"MCCB_TM_adjustable", 1.05, 1.30, NAN, NAN, uur_twee},
        Geval{"MPCB_class10", 1.05, 1.2, NAN, NAN, twee},
        Geval{"Overload_relay_class10", 1.05, 1.2, NAN, NAN, twee}}) {
    const QString n(g.naam);
    const Curve l = punten_in_veelvouden(n + "_l.dat");
    const Curve r = punten_in_veelvouden(n + "_r.dat");
    expect_monotoon(l, std::string(g.naam) + " lower");
    expect_monotoon(r, std::string(g.naam) + " upper");
    // Breakers: 1 h up to 63 A and 2 h above, one file for every rating; relays: 2 h.
    for (double tc : g.tc) {
      EXPECT_NEAR(bij(l, tc), g.niet, rond * g.niet) << g.naam << " " << tc;
      EXPECT_NEAR(bij(r, tc), g.wel, rond * g.wel) << g.naam << " " << tc;
    }
    if (!std::isnan(g.inst_min)) {
      EXPECT_NEAR(bij(l, 1), 2.55, rond * 2.55) << g.naam;
      EXPECT_NEAR(bij(r, 60), 2.55, rond * 2.55) << g.naam;
      for (double in : {0.5, 6.0, 40.0, 63.0, 125.0}) {
        EXPECT_GE(instantaan_bij(n + "_l.dat", in), g.inst_min - eps) << g.naam << " " << in;
        EXPECT_LE(instantaan_bij(n + "_r.dat", in), g.inst_max + eps) << g.naam << " " << in;
      }
    }
  }
  for (const char* naam : {"MPCB_class10", "Overload_relay_class10"}) {
    const Curve l = punten_in_veelvouden(QString(naam) + "_l.dat");
    const Curve r = punten_in_veelvouden(QString(naam) + "_r.dat");
    EXPECT_NEAR(bij(r, 240), 1.5, rond * 1.5) << naam;
    EXPECT_NEAR(bij(r, 10), 7.2, rond * 7.2) << naam;
    EXPECT_NEAR(bij(l, 4), 7.2, rond * 7.2) << naam;
  }
  // Moulded-case, fixed release: 300 A up to 25 A, 500 A up to 50 A, 10 In above, within ±20 %.
  for (const auto& [in, im] : std::vector<std::pair<double, double>>{
           {16, 300}, {25, 300}, {32, 500}, {50, 500}, {100, 1000}, {630, 6300}}) {
    EXPECT_NEAR(instantaan_bij("MCCB_TM_fixed_l.dat", in) * in, 0.8 * im, 1e-6 * im) << in;
    EXPECT_NEAR(instantaan_bij("MCCB_TM_fixed_r.dat", in) * in, 1.2 * im, 1e-6 * im) << in;
  }
}

// EN 60898-1 Annex ZA, energy-limiting class 3: the largest I²t at 3, 4.5, 6 and 10 kA, B and C, up to
// 16 A and above 16 A up to 32 A. A breaker above 32 A finds no line (no class limit holds).
TEST(CurvenNorm, MiniatureBreakerLetThroughKeepsEnergyClassThree) {
  struct Geval {
    const char* naam;
    double in;
    double grens[4];
  };
  const double stromen[4] = {3000, 4500, 6000, 10000};
  for (const Geval& g :
       {Geval{"MCB_B", 6, {15000, 25000, 35000, 70000}}, Geval{"MCB_B", 16, {15000, 25000, 35000, 70000}},
        Geval{"MCB_B", 20, {18000, 32000, 45000, 90000}}, Geval{"MCB_B", 32, {18000, 32000, 45000, 90000}},
        Geval{"MCB_C", 10, {18000, 30000, 42000, 84000}},
        Geval{"MCB_C", 25, {22000, 39000, 55000, 110000}}}) {
    const auto regels = per_rating(QString(g.naam) + "_i2t.dat");
    const Curve* c = nullptr;
    for (const auto& [tot, punten] : regels)
      if (tot + 1e-4 >= g.in) {
        c = &punten;
        break;
      }
    ASSERT_NE(c, nullptr) << g.naam << " " << g.in;
    for (int k = 0; k < 4; ++k) {
      bool gevonden = false;
      for (const auto& [stroom, i2t] : *c)
        if (std::abs(stroom - stromen[k]) < 1) {
          EXPECT_LE(i2t, g.grens[k]) << g.naam << " " << g.in << " A at " << stromen[k];
          gevonden = true;
        }
      EXPECT_TRUE(gevonden) << g.naam << " " << g.in << " A at " << stromen[k];
    }
    EXPECT_LE(regels.rbegin()->first, 32) << g.naam;
  }
}
