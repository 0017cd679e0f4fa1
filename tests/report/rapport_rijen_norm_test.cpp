// Whole runs with their printout: the let-through figure of the cable data in the units of the
// short-circuit section, and the overload factor the rows name under the US rules.
#include <cmath>

#include "app/berekening.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/landregels.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "rapport_omgeving.h"
#include "scripted_presenter.h"
#include "testcircuit.h"

namespace {

constexpr int gG_NH = 12;

using RapportRijen = RapportRun;

// An energy as printed ("5.5   [MA²s]", "≈740   kA²sec") in A²s: the prefix stands for 10³ or 10⁶ A²s.
double energie_A2s(const QString& veld) {
  QString t = veld;
  t.remove(QChar(0x2248));  // ≈
  const double x = RapportTest::getal(t);
  if (t.contains(QStringLiteral("MA²"))) return x * 1e6;
  if (t.contains(QStringLiteral("kA²"))) return x * 1e3;
  return x;
}

}  // namespace

// 400 kW at cos 0.9 over 60 m on gG 800 A, a 22 / 15 kA supply: three 185 mm² XLPE copper cables. At the
// far end 1.1 U0 / |Zq + 60 m (0.0991 + j0.0712) / 3| = 254.0 V / |3.13 + j12.91| mOhm = 19.1 kA, Zq of
// 22 kA at R/X 0.1 (IEC 60909-0, 6.2) 1.15 + j11.49 mOhm, the reactance of the construction
// ω 2·10⁻⁷ (0.25 + ln(2 a / d)), d 15.35 mm, a = d + 2 x 1.6 mm of XLPE. Over 10 ms an rms current of
// 19.1 kA brings I"k² x 0.01 s = 3.6 MA²s; a gG 800 A that has
// not yet melted (its pre-arcing I²t of IEC 60269 lies in the MA²s) lets through that order, within a factor
// of ten either way; the row printed "5.5 kA²sec" for 5.5 x 10⁶ A²s, read as 5,500 A²s beside the section's
// 700 MA²s. k²S² of one cable: 143² x 185² = 7.0E+8 A²s, printed 700 MA²s.
TEST_F(RapportRijen, LetThroughEnergyIsPrintedInTheUnitsOfTheShortCircuitSection) {
  zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[gG_NH], 400, 0.9, 60);
  lijst1& c = enkel_circuit;
  c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 22;
  c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 15;
  enkel_kabel.doorsnedemax_gekozen = doorsnede_nr(240);
  const QStringList r = bereken_en_druk_af();
  ASSERT_EQ(waarde(r, "Cross Section (incl. parallel)"), QStringLiteral("3x(5x185) mm²"));
  const double Ik = getal(waarde(r, "Short-circuit current maximum")) * 1000;
  EXPECT_NEAR(Ik, 19100, 200);
  const double prospectief = Ik * Ik * 0.01;
  const double doorgelaten = energie_A2s(waarde(r, "Throughput energy I²t at 0.01 sec"));
  EXPECT_GT(doorgelaten, 0.1 * prospectief) << waarde(r, "Throughput energy I²t at 0.01 sec").toStdString();
  EXPECT_LT(doorgelaten, 10 * prospectief);
  EXPECT_NEAR(energie_A2s(waarde(r, "Cable pass energy at 0-1 sec")), 143.0 * 143 * 185 * 185, 0.01e8);
}

// Under the US rules the overload condition is I2 <= 1.25 Iz (the country's factor): every row that names
// the factor names 1.25, the standards section's included (it named 1.45).
TEST_F(RapportRijen, UsRulesNameTheirOverloadFactorInEveryRow) {
  const int land_was = land_index;
  const bool metrisch_was = eenheden_metrisch;
  land_index = 99;
  zet_land(false);
  zet_zekeringconventies_land();
  vul_doorsneden_tabel(enkel_kabel.is_awg);
  zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[gG_NH], 17, 0.9, 50);
  const QStringList r = bereken_en_druk_af();
  land_index = land_was;
  zet_land(false);
  zet_zekeringconventies_land();
  eenheden_metrisch = metrisch_was;
  vul_doorsneden_tabel(enkel_kabel.is_awg);
  ASSERT_NE(rij(r, "Tripping value overload I2/1.25"), QStringLiteral("<none>"));
  EXPECT_NE(rij(r, "Iz versus I2 1.25"), QStringLiteral("<none>"));
  for (const QString& t : r) EXPECT_FALSE(t.contains(QStringLiteral("1.45"))) << t.toStdString();
}
