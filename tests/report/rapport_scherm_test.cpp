// Whole circuits through the calculation run with their printout, the printed report against what the
// calculation form and the further-results form show of the same run: every figure both carry, with the
// unit and the language's decimal separator.
#include <QRegularExpression>
#include <cmath>
#include <functional>

#include "app/berekening.h"
#include "app/rekenweergave.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "rapport_omgeving.h"
#include "testcircuit.h"

namespace {

constexpr int gG_NH = 12, mcb_C = 23, relais_normaal_invers = 2500;

class RapportScherm : public RapportRun {
 protected:
  void TearDown() override {
    eenheden_metrisch = true;
    vul_doorsneden_tabel(systeem_mm2);
    RapportRun::TearDown();
  }
  static QString veld(const char* naam) { return rekenweergave.tekst(naam).trimmed(); }
  static QString veld_meer(const char* naam) { return rekenweergave.tekst_meer(naam).trimmed(); }
  // The value of the first line starting with `label` below the first line that is `kop`.
  static QString waarde_onder(const QStringList& regels, const QString& kop, const QString& label) {
    const qsizetype begin = regels.indexOf(kop);
    return begin < 0 ? QStringLiteral("<no %1>").arg(kop) : waarde(regels.mid(begin), label);
  }
  // The number of a figure as printed, in the language's own notation.
  static QString getal_tekst(const QString& veld) {
    return veld.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
  }
  static double lees(const QString& tekst) {
    return QString(tekst).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  }

  static void motor_55kW() { zet_motor_55kW(veiligheidstypen.serienr[gG_NH]); }
};

// A report row and the screen field that shows the same figure.
struct Paar {
  const char *kop_en, *kop_de;      // the section the row stands in
  const char *label_en, *label_de;  // the row
  const char* veld;                 // the further-results form's field ("" when none)
  bool alleen_motor;
};

const Paar paren[] = {
    {"PROTECTION", "ÜBERSCHUTZEINRICHTUNG", "Design current (Ib)", "Entwurfstrom  (Ib)",
     "E_resultaat_stroom_in", false},
    {"PROPERTIES", "EIGENSCHAFTEN", "Current max. allowed (Iz)", "Strom max. zulässig (Iz)",
     "E_resultaat_stroom_iz", false},
    {"LOSSES", "VERLUSTE", "Voltagedrop cable at design current", "Spannungsfall Kabel bei Betriebsstrom",
     "E_resultaat_du_kabel", false},
    {"LOSSES", "VERLUSTE", "Energy loss in the cable", "Energieverlust im Kabel", "E_kwh_loss", false},
    {"LOSSES", "VERLUSTE", "CO2 emission from the cable", "CO2-Ausstoß des Kabels", "E_CO2footprint", false},
    {"SHORTCIRCUIT DATA", "KURZSCHLUSS DATEN", "Short-circuit current maximum", "Kurzschlussstrom maximal",
     "E_resultaat_stroom_ik_max", false},
    {"SHORTCIRCUIT DATA", "KURZSCHLUSS DATEN", "Short-circuit current minimum", "Kurzschlussstrom minimal",
     "E_resultaat_stroom_Ik_min", false},
    {"MOTOR DATA STARTING CALCULATED", "MOTOR ANLAUFDATEN BERECHNET", "Startingcurrent", "Anlaufstrom",
     "E_resultaat_stroom_ia", true},
    {"MOTOR DATA STARTING CALCULATED", "MOTOR ANLAUFDATEN BERECHNET",
     "Voltage drop feedingpoint during starting", "Spannungsabfall Einspeisung beim Anlauf",
     "E_aanloop_spanningsdaling_voedingspunt", true},
    {"MOTOR DATA STARTING CALCULATED", "MOTOR ANLAUFDATEN BERECHNET",
     "Voltage loss over the cable motorstart", "Spannungsfall Kabel beim Motorstart",
     "E_resultaat_du_kabel_aanloop", true},
};

}  // namespace

// Six circuits a user prints, each figure the report and the screens both show compared as printed: a
// 55 kW motor direct on line, a 400 kW sub-main on two parallel cables, a 2 MW feeder at 10 kV on a
// normal-inverse relay, a 10 kW battery feeder at 220 V DC, a 3.5 kW TT circuit behind an RCD on a 30 ohm
// electrode, the motor with imperial units and the motor in German (decimal comma on both).
TEST_F(RapportScherm, EveryCircuitPrintsWhatTheScreensShow) {
  struct Geval {
    const char* naam;
    std::function<void()> zet;
    bool duits, motor;
  };
  const Geval gevallen[] = {
      {"motor", [] { motor_55kW(); }, false, true},
      {"sub-main",
       [] {
         zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[gG_NH], 400, 0.9, 120);
         lijst1& c = enkel_circuit;
         c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 30;
         c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 20;
       },
       false, false},
      {"10 kV feeder",
       [] {
         zet_circuit(circuit_statisch_kw, relais_normaal_invers, 2000, 0.9, 1500);
         lijst1& c = enkel_circuit;
         lijst2& k = enkel_kabel;
         c.Unet = 10000;
         c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 7;
         c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 5;
         k.kabeltype_serienr = 2100;
         kabeltype_serienr_naar_volgnr(1, 0, QString(), k, false);
         k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr];
         k.een_aderig = k.isolatie_extra = k.MS_afgeschermd_nietcrossbonding = true;
         k.afgeschermd = afscherming_per_kabeltype;
         k.aarde = k.nul = 0;
         k.legwijze = legwijze_D_grond;
         k.temp_amb = 20;
         k.grondweerstand_d = 1.5;
         k.grondkabeldiepte = 0.8;
         k.is_IEC60364 = false;
       },
       false, false},
      {"DC battery feeder",
       [] {
         zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[gG_NH], 10, 1, 30);
         lijst1& c = enkel_circuit;
         c.acdc_is_ac = c.fasen_is_3 = false;
         c.Unet = 220;
       },
       false, false},
      {"TT with RCD",
       [] {
         zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[mcb_C], 3.5, 0.95, 40);
         lijst1& c = enkel_circuit;
         c.fasen_is_3 = false;
         c.Unet = 230;
         c.stelsel = 2;
         c.aanraak_veilig = 2;
         enkel_kabel.aardverspreidingsweerstand = 30;
         enkel_veiligheid.aardlek = true;
       },
       false, false},
      {"imperial",
       [] {
         motor_55kW();
         eenheden_metrisch = false;
       },
       false, true},
      {"German",
       [] {
         motor_55kW();
         taal_index = taal_keuze = 2;
       },
       true, true},
  };
  const QRegularExpression punt(QStringLiteral("\\d\\.\\d"));
  const Rekenparameters begin = rekenparameters;  // a run proposes its own transformer
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    rekenparameters = begin;
    SetUp();
    g.zet();
    const QStringList r = bereken_en_druk_af();
    for (const Paar& p : paren) {
      if (p.alleen_motor && !g.motor) continue;
      SCOPED_TRACE(p.label_en);
      const QString v = waarde_onder(r, QString::fromUtf8(g.duits ? p.kop_de : p.kop_en),
                                     QString::fromUtf8(g.duits ? p.label_de : p.label_en));
      // The figure before its unit; "2 x 487" of parallel cables on both.
      const QString gedrukt = v.section(QStringLiteral("   "), 0, 0);
      const QString getoond = veld_meer(p.veld);
      const QString x = QStringLiteral(" x ");
      EXPECT_EQ(gedrukt.section(x, 0, -2), getoond.section(x, 0, -2))
          << qPrintable(v) << " / " << qPrintable(getoond);
      EXPECT_EQ(lees(gedrukt.section(x, -1)), lees(getoond.section(x, -1)))
          << qPrintable(v) << " / " << qPrintable(getoond);
      if (g.duits) { EXPECT_FALSE(punt.match(gedrukt + QLatin1Char(' ') + getoond).hasMatch()); }
    }
    // The short-circuit figures in kA on both.
    EXPECT_TRUE(
        waarde_onder(r, g.duits ? QStringLiteral("KURZSCHLUSS DATEN") : QStringLiteral("SHORTCIRCUIT DATA"),
                     g.duits ? QStringLiteral("Kurzschlussstrom maximal")
                             : QStringLiteral("Short-circuit current maximum"))
            .endsWith(QStringLiteral("[kA]")));
    EXPECT_EQ(veld_meer("L_Ik_max3"), QStringLiteral("kA"));
    // The loss in watts, the report rounds it to tens as the screen does.
    const QString verlies = waarde(
        r, g.duits ? QStringLiteral("Leistungsverlust im Kabel") : QStringLiteral("Powerloss in the cable"));
    EXPECT_TRUE(verlies.endsWith(QStringLiteral("[W]")));
    EXPECT_EQ(lees(getal_tekst(verlies)), lees(veld_meer("E_W_loss")));
    // The calculation form: size, count, device and the deciding criterion.
    const QString doorsnede =
        waarde(r, g.duits ? QStringLiteral("Querschnitt   ") : QStringLiteral("Cross Section"));
    EXPECT_TRUE(doorsnede.contains(QStringLiteral("x") + veld("E_doorsnede_light"))) << qPrintable(doorsnede);
    const int n = veld("E_parallel").toInt();
    EXPECT_EQ(doorsnede.startsWith(QString::number(n) + QStringLiteral("x(")), n > 1)
        << qPrintable(doorsnede);
    EXPECT_EQ(lees(getal_tekst(waarde_onder(
                  r, g.duits ? QStringLiteral("ÜBERSCHUTZEINRICHTUNG") : QStringLiteral("PROTECTION"),
                  g.duits ? QStringLiteral("Nennstrom (In)") : QStringLiteral("Nominal current (In)")))),
              lees(veld("E_zekeringsterkte")));
    EXPECT_EQ(waarde(r, g.duits ? QStringLiteral("Der Querschnitt wurde ausgewählt nach")
                                : QStringLiteral("The cross section was selected based on")),
              veld("E_keuze"));
    // The conductor's temperature, in °F in the report with imperial units: the impedance page keeps °C.
    const QString T = waarde(
        r, g.duits ? QStringLiteral("Temperatur Leiter (bei") : QStringLiteral("Temperature conductor"));
    const double T_scherm = lees(veld_meer("E_adertemp"));
    if (eenheden_metrisch) {
      EXPECT_EQ(lees(getal_tekst(T)), T_scherm) << qPrintable(T);
    } else {
      EXPECT_NEAR(lees(getal_tekst(T)), T_scherm * 9 / 5 + 32, 1) << qPrintable(T);
    }
  }
}

// 50 kW at cos 0.9 (Ib 80.2 A, gG 100 A) on four-core copper XLPE, 60 m on a tray at 30 °C and then 40 m
// in the ground at 25 °C, 2.5 K·m/W, 0.7 m: 35 mm². In the ground IEC 60364-5-52 Table B.52.5 (D2, three
// loaded) gives 129 A at 20 °C, times √((90 - 25) / (90 - 20)) = 0.964 for the warmer soil (B.52.15: 0.96)
// and 1.00 for 2.5 K·m/W (B.52.16): 124 A, below the tray's. The sizing and the report hold the cable to
// that route ("(in ground)", Iz 124 A); the further-results form showed the tray's 147 A and its factors
// (IEC 60364-5-52 Table B.52.5, method C: 147 A).
TEST_F(RapportScherm, TwoRoutesShowTheWeakerRoutesIzAndEachRoutesTemperature) {
  zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[gG_NH], 50, 0.9, 60);
  lijst2& k = enkel_kabel;
  k.dubbele_legwijze = true;
  lijst2& k2 = enkel_kabel_route2;
  k2 = k;
  k2.dubbele_legwijze = false;
  k2.legwijze = legwijze_D_grond;
  k2.lengte = 40;
  k2.temp_amb = 25;
  k2.grondweerstand_d = 2.5;
  k2.grondkabeldiepte = 0.7;
  const QStringList r = bereken_en_druk_af();
  ASSERT_EQ(waarde(r, "Cross Section"), QStringLiteral("5x35 mm²"));
  ASSERT_TRUE(veld("E_keuze").endsWith(QStringLiteral("(in ground)")));
  const double Iz = 129 * std::sqrt(65.0 / 70.0);
  EXPECT_NEAR(getal(waarde(r, "Current max. allowed (Iz)")), Iz, 0.5);
  EXPECT_NEAR(lees(veld_meer("E_resultaat_stroom_iz")), Iz, 0.5);
  EXPECT_NEAR(lees(veld_meer("E_resultaat_stroom_izb")), Iz, 0.5);
  EXPECT_EQ(veld_meer("E_legfactor_omgevingstemp"), QStringLiteral("0.96"));
  EXPECT_EQ(veld_meer("E_legfactor_grondweerstand"), QStringLiteral("1.00"));
  // Each route at its own conductor temperature, θa + (90 - θa)(Ib / Iz)²: 30 + 60 (80.2 / 147)² = 47.9 °C
  // on the tray, 25 + 65 (80.2 / 124.3)² = 52.0 °C in the ground; the screen showed the tray's alone.
  const double Ib = 50e3 / (std::sqrt(3.0) * 400 * 0.9);
  const double T1 = 30 + 60 * std::pow(Ib / 147, 2), T2 = 25 + 65 * std::pow(Ib / Iz, 2);
  const QString T = QStringLiteral("%1/%2").arg(std::lround(T1)).arg(std::lround(T2));
  EXPECT_EQ(T, QStringLiteral("48/52"));
  EXPECT_EQ(waarde(r, "  Voltage loss is calculated at"), T + QStringLiteral("   °C"));
  EXPECT_EQ(veld_meer("E_adertemp"), T);
}

// The 55 kW motor (Ib 101.1 A, gG 250 A, I2 = 1.6 In = 400 A by IEC 60269-1) in the AWG series with
// imperial units: 4/0 AWG (107.2 mm²). The report printed no Iz and no conductor temperatures for a gauge
// series where the screen shows them; now the same Iz as the further-results form, and θ = 30 + 60 (I /
// Iz)² at Ib and at I2 in °F (x 9/5 + 32).
TEST_F(RapportScherm, GaugeSeriesPrintsTheIzAndTemperaturesTheScreenShows) {
  motor_55kW();
  eenheden_metrisch = false;
  vul_doorsneden_tabel(systeem_awg);
  enkel_kabel.is_awg = systeem_awg;
  const QStringList r = bereken_en_druk_af();
  vul_doorsneden_tabel(systeem_mm2);
  ASSERT_EQ(waarde(r, "Cross Section  "), QStringLiteral("5x(4/0) AWG"));
  const double Iz = lees(veld_meer("E_resultaat_stroom_iz"));
  ASSERT_GT(Iz, 0);
  EXPECT_EQ(getal(waarde(r, "Current max. allowed (Iz)")), Iz);
  const double Ib = lees(veld("E_nom_stroom"));
  const auto fahrenheit = [](double celsius) { return celsius * 9 / 5 + 32; };
  EXPECT_NEAR(getal(waarde(r, "Temperature conductor (by 101 A)")),
              fahrenheit(30 + 60 * std::pow(Ib / Iz, 2)), 1);
  EXPECT_NEAR(getal(waarde(r, "Conductor temperature at overload")),
              fahrenheit(30 + 60 * std::pow(400 / Iz, 2)), 2);
  EXPECT_EQ(waarde(r, "Max. operating temp. of cable type"), QStringLiteral("194   °F (20000 h)"));
  // The dimensions stay with the metric series.
  EXPECT_EQ(rij(r, "Core diameter"), QStringLiteral("<none>"));
}

// Without the short-circuit calculation the run finds no fault currents: the screen quotes its fields as
// not calculated, and the report printed a gG 63 A fuse's tripping value as 0.0 A.
TEST_F(RapportScherm, WithoutShortCircuitCalculationNoTrippingValueOfZero) {
  zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[gG_NH], 30, 0.9, 50);
  enkel_circuit.doeGeenKortsluitberekening = true;
  const QStringList r = bereken_en_druk_af();
  EXPECT_TRUE(veld_meer("E_resultaat_stroom_ik_max").startsWith(QLatin1Char('\'')));
  EXPECT_EQ(waarde(r, "Short circuit power mains (max-min)"), QStringLiteral("n/a"));
  EXPECT_EQ(waarde(r, "Tripping value short circuit"), QStringLiteral("n/a"));
}
