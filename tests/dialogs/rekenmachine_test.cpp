// The row calculator's sheet, functions and formulas, on its state without a window.
#include "dialogs/tools/rekenmachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/instellingen.h"
#include "model/initialisatie.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"

namespace {

class RekenmachineBlad : public ::testing::Test {
 protected:
  void SetUp() override {
    taal_index = 0;
    rekenmachine_toestand = RekenmachineToestand{};
    rekenmachine_toestand.CbB_achterdekomma = 2;
    rekenmachine_wetenschappelijk = false;
    rekenblad_weergave = RekenbladWeergave{};
    reset_rekenmachine();
  }
  void TearDown() override {
    rekenmachine_toestand = RekenmachineToestand{};
    rekenmachine_wetenschappelijk = false;
  }
  static RekenmachineToestand& r() { return rekenmachine_toestand; }
  static QString resultaat(int rij) { return rekenblad_weergave.resultaat[static_cast<size_t>(rij)]; }
  static QString stap(const char* a, const char* b, int code, int decimalen = 3) {
    return bereken_bewerking(QString::fromUtf8(a), QString::fromUtf8(b), code, decimalen, 1);
  }
  // The value a function leaves in row 0.
  static double functie(double x, int code) {
    rij_uitkomst[0] = -12345;
    bereken_wiskundige_funktie(QString::number(x, 'g', 12), code, 0);
    return rij_uitkomst[0];
  }
};

TEST_F(RekenmachineBlad, DisplayRuleByMagnitudeAndLanguage) {
  struct Geval {
    double w;
    int n;
    const char* nl;
  };
  const Geval gevallen[] = {{2, 3, "2,000"},        {0.0005, 3, "0,0005"},     {0.00000012, 3, "1,200E-07"},
                            {123456, 3, "1,235E+05"}, {99999, 3, "99999,000"}, {0, 3, "0,000E+00"},
                            {-0.5, 3, "-0,500"},    {0.05, 1, "0,05"},         {0.5, 0, "0,5"}};
  for (const Geval& g : gevallen) EXPECT_EQ(formatteer_rekenwaarde(g.w, g.n), QString::fromUtf8(g.nl)) << g.w;
  taal_index = 1;
  EXPECT_EQ(formatteer_rekenwaarde(2, 3), QStringLiteral("2.000"));
  taal_index = 0;
  rekenmachine_wetenschappelijk = true;
  EXPECT_EQ(stap("1234.5", "1", operator_maal), QStringLiteral("1,23450000000000E+03"));
}

TEST_F(RekenmachineBlad, OperandsAreReadAsTheCalculatorCleansThem) {
  struct Geval {
    const char *links, *rechts;
    const char* uit;
  };
  const Geval gevallen[] = {{"pi", "1", "3,142"},    {"Pi", "1", "3,142"},   {"2pi", "1", "∞"},
                            {"1,5", "2", "3,000"},   {"1 000", "1", "1000,000"}, {"1o", "1", "10,000"},
                            {"230V", "1", "230,000"}, {"230 V", "1", "∞"},    {"", "7", "0,000E+00"},
                            {"∞", "7", "0,000E+00"}, {"100%", "2", "200,000"}, {"10%", "1", "∞"},
                            {"?", "1", "∞"},          {"1e-3", "2", "0,002"}};
  for (const Geval& g : gevallen) EXPECT_EQ(stap(g.links, g.rechts, operator_maal), QString::fromUtf8(g.uit)) << g.links;
  EXPECT_EQ(laatste_uitkomst, 0.002);
}

TEST_F(RekenmachineBlad, ValidInputGivesTheMathematicalResult) {
  // Each of these failed before: square root of 0, the arc functions at and inside their bounds, the
  // reciprocal of a negative number and a negative base with a whole exponent.
  struct Geval {
    const char* a;
    const char* b;
    int code;
    double waarde;
  };
  const Geval gevallen[] = {{"0", "", operator_wortel, 0},      {"0", "", operator_acos, 90},
                            {"1", "", operator_acos, 0},        {"-0.5", "", operator_acos, 120},
                            {"1", "", operator_asin, 90},       {"-1", "", operator_asin, -90},
                            {"-2", "", operator_omgekeerd, -0.5}, {"-2", "3", operator_macht, -8},
                            {"-2", "2", operator_macht, 4},     {"-4", "-1", operator_macht, -0.25}};
  for (const Geval& g : gevallen) {
    const QString t = stap(g.a, g.b, g.code);
    EXPECT_NE(t, QStringLiteral("∞")) << g.a << " " << g.code;
    EXPECT_NEAR(rij_uitkomst[1], g.waarde, 1e-9) << g.a << " " << g.code;
  }
  // Still no real result: these rows are marked invalid, not shown as 0.
  EXPECT_EQ(stap("-2", "0.5", operator_macht), QStringLiteral("∞"));
  EXPECT_EQ(stap("-4", "", operator_wortel), QStringLiteral("∞"));
}

TEST_F(RekenmachineBlad, NoRealResultShowsInfinityAndLargeResultsTheirValue) {
  // Without a real result the row shows "∞" and the chain goes on from 0; 1/0 showed 0,000E+00.
  struct Geval {
    const char *a, *b;
    int code;
  };
  const Geval zonder[] = {{"1", "0", operator_deel},     {"0", "", operator_omgekeerd},
                          {"0", "", operator_omgekeerd_wortel}, {"0", "", operator_omgekeerd_kwadraat},
                          {"0", "", operator_log},       {"-1", "", operator_ln},
                          {"2", "", operator_acos},      {"-1.5", "", operator_asin},
                          {"0", "-1", operator_macht},   {"1e200", "1e200", operator_maal}};
  for (const Geval& g : zonder) {
    rij_uitkomst[1] = 99;
    EXPECT_EQ(stap(g.a, g.b, g.code), QStringLiteral("∞")) << g.a << " code " << g.code;
    EXPECT_EQ(rij_uitkomst[1], 0.0) << g.a << " code " << g.code;
  }
  // Real results beyond the guards' bounds are shown, not 0 or "∞": 1e20 / 1e-20, e^100 =
  // 2.6881e43, log 1e-40, 10^40, and 0^0 = 1; a product of 0 and a negative number is 0, not -0.
  struct Waarde {
    const char *a, *b;
    int code;
    const char* uit;
  };
  const Waarde met[] = {{"1e20", "1e-20", operator_deel, "1,000E+40"},
                        {"100", "", operator_exp, "2,688E+43"},
                        {"1e-40", "", operator_log, "-40,000"},
                        {"10", "40", operator_macht, "1,000E+40"},
                        {"0", "0", operator_macht, "1,000"},
                        {"0", "-5", operator_maal, "0,000E+00"}};
  for (const Waarde& g : met)
    EXPECT_EQ(stap(g.a, g.b, g.code), QString::fromUtf8(g.uit)) << g.a << " " << g.code;
}

TEST_F(RekenmachineBlad, AnglesInDegreesAreExactOnQuarterTurns) {
  // sin 180° showed -2,068E-13 and tan 90° a value of -4.8E+12: π was taken to 12 digits.
  struct Geval {
    const char* a;
    int code;
    const char* uit;
  };
  const Geval gevallen[] = {{"180", operator_sin, "0,000E+00"}, {"90", operator_cos, "0,000E+00"},
                            {"-90", operator_sin, "-1,000"},    {"450", operator_sin, "1,000"},
                            {"90", operator_tan, "∞"},          {"-90", operator_tan, "∞"},
                            {"180", operator_tan, "0,000E+00"}, {"45", operator_tan, "1,000"}};
  for (const Geval& g : gevallen)
    EXPECT_EQ(stap(g.a, "", g.code), QString::fromUtf8(g.uit)) << g.a << " " << g.code;
  // Fifteen digits show no trace of a short π.
  rekenmachine_wetenschappelijk = true;
  EXPECT_EQ(stap("30", "", operator_sin), QStringLiteral("5,00000000000000E-01"));
  EXPECT_EQ(stap("0.5", "", operator_acos), QStringLiteral("6,00000000000000E+01"));
  // The function menu takes its angles the same way.
  rekenmachine_wetenschappelijk = false;
  EXPECT_EQ(bereken_wiskundige_funktie(QStringLiteral("180"), 10, 0), QStringLiteral("0,000E+00"));
}

TEST_F(RekenmachineBlad, ChainContinuesFromFifteenDigitsAndNegativeResultsShow) {
  wijzig_rekenveld(0, QStringLiteral("0.1"));
  wijzig_rekenveld(1, QStringLiteral("0.2"));
  r().CbB_operator2 = operator_maal;
  wijzig_rekenveld(2, QStringLiteral("10"));
  EXPECT_EQ(rij_uitkomst[2], 3.0);
  EXPECT_EQ(resultaat(2), QStringLiteral("3,00"));
  EXPECT_TRUE(rekenblad_weergave.resultaat_zichtbaar[2]);
  // A negative running value keeps its text (the thousands step has none for it).
  r().CbB_operator3 = operator_min;
  wijzig_rekenveld(3, QStringLiteral("1234"));
  EXPECT_EQ(resultaat(3), QStringLiteral("-1.231,00"));
  // Thousands in a positive result; one operand operators hide their field and fill it with 10.
  r().CbB_operator4 = operator_kwadraat;
  herbereken_rekenblad();
  EXPECT_EQ(resultaat(4), QStringLiteral("1,515E+06"));
  EXPECT_EQ(r().E_rekenmachine4, QStringLiteral("10"));
  EXPECT_FALSE(rekenblad_weergave.veld_zichtbaar[4]);
  // Division by zero: the row is 0 and the chain goes on from 0.
  r().CbB_operator5 = operator_deel;
  wijzig_rekenveld(5, QStringLiteral("0"));
  EXPECT_EQ(rij_uitkomst[5], 0.0);
}

TEST_F(RekenmachineBlad, TypedOperatorMovesOnAndBracketsGroupTheMiddle) {
  RekenFocus f = wijzig_rekenveld(0, QStringLiteral("12*"));
  EXPECT_EQ(r().E_rekenmachine11, QStringLiteral("12"));
  EXPECT_EQ(r().CbB_operator1, operator_maal);
  EXPECT_EQ(f.soort, RekenFocus::veld);
  EXPECT_EQ(f.index, 1);
  f = wijzig_rekenveld(0, QStringLiteral("12X"));
  EXPECT_EQ(f.soort, RekenFocus::geen);
  EXPECT_EQ(r().E_rekenmachine11, QStringLiteral("12X"));
  // In the narrow sheet the second field has no shortcut; E_rekenmachine7 never has one.
  wijzig_rekenveld(1, QStringLiteral("5+"));
  EXPECT_EQ(r().E_rekenmachine12, QStringLiteral("5+"));
  zet_rekenblad_breedte(true);
  wijzig_rekenveld(1, QStringLiteral("5-"));
  EXPECT_EQ(r().CbB_operator2, operator_min);
  wijzig_rekenveld(7, QStringLiteral("5+"));
  EXPECT_EQ(r().E_rekenmachine7, QStringLiteral("5+"));

  reset_rekenmachine();
  r().CbB_achterdekomma = 3;
  r().E_rekenmachine11 = QStringLiteral("2");
  r().CbB_operator1 = operator_maal;
  r().E_rekenmachine12 = QStringLiteral("3");
  r().CbB_operator2 = operator_plus;
  r().E_rekenmachine2 = QStringLiteral("4");
  kies_haakjes(1);
  EXPECT_EQ(resultaat(2), QStringLiteral("14,000"));
  EXPECT_FALSE(rekenblad_weergave.resultaat_zichtbaar[1]);
  EXPECT_TRUE(rekenblad_weergave.L_haakje12 && rekenblad_weergave.L_haakje2);
  kies_haakjes(1);
  EXPECT_FALSE(r().CB_haakjes1) << "the same bracket item twice switches them off";
  EXPECT_EQ(resultaat(2), QStringLiteral("10,000"));
}

TEST_F(RekenmachineBlad, ClearShowsQuestionMarksAndAddsEverywhere) {
  wijzig_notitie(QStringLiteral("my note"));
  r().E_rekenmachine5 = QStringLiteral("7");
  reset_rekenmachine();
  herbereken_rekenblad();
  EXPECT_EQ(r().E_rekenmachine11, QStringLiteral("?"));
  EXPECT_EQ(r().E_rekenmachine5, QString());
  for (int rij = 1; rij <= 7; ++rij) EXPECT_EQ(rekenoperator(r(), rij), operator_plus);
  EXPECT_EQ(resultaat(1), QStringLiteral("∞"));
  EXPECT_FALSE(rekenblad_weergave.resultaat_zichtbaar[2]);
  EXPECT_EQ(r().E_notitie, QStringLiteral("my note")) << "a typed note survives the clear command";
  // The copy of a result holds the unrounded value.
  r().E_rekenmachine11 = QStringLiteral("1");
  r().CbB_operator1 = operator_deel;
  r().E_rekenmachine12 = QStringLiteral("3");
  herbereken_rekenblad();
  EXPECT_EQ(kopieer_rekenresultaat(1), QStringLiteral("0,333333333333333"));
}

TEST_F(RekenmachineBlad, ShiftMovesEveryValueAndOperator) {
  zet_rekenblad_breedte(true);
  for (int v = 0; v < rekenvelden; ++v) rekenveld(r(), v) = QString::number(v + 1);
  for (int rij = 1; rij <= 7; ++rij) rekenoperator(r(), rij) = rij % 4;
  schuif_rekenblad_links();
  EXPECT_EQ(r().E_rekenmachine11, QStringLiteral("2"));
  EXPECT_EQ(r().E_rekenmachine6, QStringLiteral("8"));
  EXPECT_EQ(r().E_rekenmachine7, QString());
  EXPECT_EQ(r().CbB_operator1, 2);
  EXPECT_EQ(r().CbB_operator7, operator_maal);
  schuif_rekenblad_rechts();
  EXPECT_EQ(r().E_rekenmachine11, QString());
  EXPECT_EQ(r().E_rekenmachine12, QStringLiteral("2"));
  EXPECT_EQ(r().CbB_operator1, operator_maal);
  EXPECT_EQ(r().CbB_operator2, 2);
}

TEST_F(RekenmachineBlad, FormulasComputeTheirQuantities) {
  struct Geval {
    Rekenvoorinstelling v;
    std::vector<std::pair<int, const char*>> invoer;
    int rij;
    double waarde;
    const char* getoond;
  };
  const Geval gevallen[] = {
      // 2 x 16 A x 0.0183 x 50 m / 2.5 mm² / 230 V x 100 %.
      {Rekenvoorinstelling::du_1fase_cu, {{1, "16"}, {3, "50"}, {4, "2.5"}}, 6, 5.0922, "5,09"},
      // 1.732 x 32 A x 0.0183 x 100 m / 10 mm² / 400 V x 100 %.
      {Rekenvoorinstelling::du_3fase_cu, {{1, "32"}, {3, "100"}, {4, "10"}}, 6, 2.53568, "2,54"},
      // 11 kW / 1.732 / 400 V / 0.85 x 1000.
      {Rekenvoorinstelling::stroom_uit_vermogen, {{0, "11"}}, 4, 18.6790, "18,68"},
      // 1.732 x 400 V x 20 A x 0.85 / 1000.
      {Rekenvoorinstelling::vermogen_uit_stroom, {{2, "20"}}, 4, 11.7776, "11,78"},
      // (1 + 0.00393 x 30) x 0.0183.
      {Rekenvoorinstelling::rho_cu, {{2, "30"}}, 3, 0.02045757, "0,02"},
      // Aluminium conductors at 0.0283 with the coefficient of IEC 60287-1-1: (1 + 0.00403 x 30) x 0.0283.
      {Rekenvoorinstelling::rho_al, {{2, "30"}}, 3, 0.0317213, "0,03"},
      // 2 x 16 A x 0.0283 x 50 m / 2.5 mm² / 230 V x 100 %.
      {Rekenvoorinstelling::du_1fase_al, {{1, "16"}, {3, "50"}, {4, "2.5"}}, 6, 7.87478, "7,87"},
      // 1.732 x 32 A x 0.0283 x 100 m / 10 mm² / 400 V x 100 %.
      {Rekenvoorinstelling::du_3fase_al, {{1, "32"}, {3, "100"}, {4, "10"}}, 6, 3.92125, "3,92"},
      // 8.85419E-12 x 100 cm² / 1 mm x 0.1 = 8.854E-11 F; x 230 V x 2π x 50 Hz.
      {Rekenvoorinstelling::capaciteit, {{1, "100"}, {2, "1"}, {4, "230"}, {6, "50"}}, 6, 6.3977e-6, "0,000006"},
  };
  for (const Geval& g : gevallen) {
    zet_rekenvoorinstelling(g.v);
    for (const auto& [veld, tekst] : g.invoer) rekenveld(r(), veld) = QString::fromUtf8(tekst);
    herbereken_rekenblad();
    EXPECT_NEAR(rij_uitkomst[static_cast<size_t>(g.rij)], g.waarde, g.waarde * 1e-4) << static_cast<int>(g.v);
    EXPECT_EQ(resultaat(g.rij), QString::fromUtf8(g.getoond)) << static_cast<int>(g.v);
    EXPECT_TRUE(rekenblad_weergave.resultaat_zichtbaar[static_cast<size_t>(g.rij)]);
  }
  EXPECT_EQ(resultaat(3), QStringLiteral("8,854E-11"));
  EXPECT_EQ(r().L_inforesult3, QStringLiteral("C [F]")) << "the capacitance row is in farad";
  // The item captioned "current from power" computes the current.
  zet_rekenvoorinstelling(Rekenvoorinstelling::stroom_uit_vermogen);
  EXPECT_EQ(r().L_info11, QStringLiteral("kW"));
  EXPECT_EQ(r().L_inforesult4, QStringLiteral("Stroom"));
  EXPECT_EQ(r().E_rekenmachine12, QStringLiteral("1,732"));
  taal_index = 1;
  zet_rekenvoorinstelling(Rekenvoorinstelling::du_3fase_cu);
  EXPECT_EQ(r().E_rekenmachine11, QStringLiteral("1.732"));
  EXPECT_TRUE(r().E_notitie.startsWith(QStringLiteral("Info: Where ? is in a field")));
  // A typed note survives a formula.
  wijzig_notitie(QStringLiteral("keep me"));
  zet_rekenvoorinstelling(Rekenvoorinstelling::rho_cu);
  EXPECT_EQ(r().E_notitie, QStringLiteral("keep me"));
}

TEST_F(RekenmachineBlad, FunctionsAndConversions) {
  r().CbB_achterdekomma = 3;
  struct Geval {
    const char* x;
    int code;
    const char* uit;
  };
  const Geval gevallen[] = {
      {"16", 0, "4,000"},        {"0", 0, "0,000E+00"},   {"-2", 3, "-0,500"},     {"400", 15, "230,000"},
      {"230", 16, "400,000"},    {"230.6", 16, "401,000"}, {"2.5", 30, "13,209"},   {"10", 31, "5,261"},
      {"1", 43, "4184,000"},     {"4184", 44, "1,000"},   {"0", 12, "90,000"},     {"1", 13, "90,000"},
      {"2", 12, ""},             {"-4", 0, ""},           {"3", 45, "16,000"},     {"20", 45, "155,000"},
      {"120", 47, "12,000"},     {"200", 47, "14,000"},   {"0.01", 48, "0,000E+00"}, {"45", 48, "14,000"}};
  for (const Geval& g : gevallen)
    EXPECT_EQ(bereken_wiskundige_funktie(QString::fromUtf8(g.x), g.code, 0), QString::fromUtf8(g.uit))
        << g.x << " code " << g.code;
  EXPECT_TRUE(r().RG_grad_rad_zichtbaar);
  // The Beaufort scale read both ways gives the class back, in km/h and in m/s.
  for (int k = 0; k <= 14; ++k)
    for (const auto& [heen, terug] : {std::pair{45, 47}, std::pair{46, 48}}) {
      const QString snelheid = bereken_wiskundige_funktie(QString::number(k), heen, 0);
      const QString klasse = bereken_wiskundige_funktie(snelheid, terug, 0);
      EXPECT_EQ(QString(klasse).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), k) << k << " via " << heen;
    }
  bereken_wiskundige_funktie(QStringLiteral("200"), 47, 0);
  EXPECT_TRUE(r().E_notitie.startsWith(QStringLiteral(" 14 Beaufort. Orkaan"))) << r().E_notitie.toStdString();
  // A field without a number: the message, "?" back and nothing else.
  test_presenter().wis();
  EXPECT_EQ(bereken_wiskundige_funktie(QStringLiteral("?"), 0, 0), QStringLiteral("?"));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].args.tekst[0][0].startsWith(QStringLiteral("Er is geen correcte waarde")));
  test_presenter().wis();
}

TEST_F(RekenmachineBlad, SymbolsAndTheirNotes) {
  taal_index = 0;
  EXPECT_EQ(opvragen_symboolwaarde(QString(), 0), QStringLiteral("1,73205080756888"));
  EXPECT_EQ(opvragen_symboolwaarde(QString(), 15), QStringLiteral("1E-6"));
  EXPECT_EQ(opvragen_symboolwaarde(QString(), 12), QStringLiteral("1E-15"));
  EXPECT_EQ(r().E_notitie, QStringLiteral(" Info: femto"));
  opvragen_symboolwaarde(QString(), 24);
  EXPECT_EQ(r().E_notitie, QStringLiteral(" Info: Peta"));
  EXPECT_EQ(opvragen_symboolwaarde(QString(), 30), QStringLiteral("0,00403"));
  // The formulas the notes give: the drop grows with the current, the resistivity by (1 + α ΔT).
  opvragen_symboolwaarde(QString(), 27);
  EXPECT_TRUE(r().E_notitie.contains(QStringLiteral("ρ x 2 x lengte x stroom / doorsnede / spanning")));
  EXPECT_TRUE(r().E_notitie.contains(QStringLiteral("ρ x 1,73 * lengte x stroom / doorsnede")));
  opvragen_symboolwaarde(QString(), 30);
  EXPECT_TRUE(r().E_notitie.endsWith(QStringLiteral("formule ρ x (1 + α x (temperatuur - 20))")));
  taal_index = 1;
  opvragen_symboolwaarde(QString(), 28);
  EXPECT_TRUE(r().E_notitie.endsWith(QStringLiteral("formula is ρ x (1 + α x (temperature - 20))")));
  taal_index = 0;
  EXPECT_EQ(opvragen_symboolwaarde(QString(), 3), QStringLiteral("400"));
  EXPECT_TRUE(r().E_notitie.contains(QStringLiteral("Kortsluitsterkte kA = Ulijn / Z")));
  land_index = 2;
  EXPECT_EQ(opvragen_symboolwaarde(QString(), 34), QStringLiteral("1,19"));
  land_index = 88;
  EXPECT_EQ(opvragen_symboolwaarde(QString(), 34), QString());
  EXPECT_EQ(opvragen_symboolwaarde(QString(), 99), QString());
}

TEST_F(RekenmachineBlad, TransformerShortCircuitCurrentRoundsUp) {
  const QString map = dataalg_map;
  dataalg_map = test_data_map() + QStringLiteral("/DataAlg");
  const int Unet = enkel_circuit.Unet;
  enkel_circuit.Unet = 400;
  // 630 kVA, uk 4 %, load loss 4600 W (IEC 60909-0): ZT = 0.04 x 400² / 630000 = 10.159 mΩ, uR 0.730 %,
  // xT 3.933 %, KT = 0.95 x 1.05 / (1 + 0.6 x 0.03933) = 0.97450, I"k max = 1.05 x 400 / (√3 KT ZT) =
  // 24494 A, rounded up to 25000 (without c max and KT it was 22733 A, 23000).
  EXPECT_EQ(bereken_wiskundige_funktie(QStringLiteral("630"), 38, 0), QStringLiteral("25000,00"));
  EXPECT_DOUBLE_EQ(rij_uitkomst[0], 25000);
  enkel_circuit.Unet = Unet;
  dataalg_map = map;
}

// By definition: 1 ft = 0.3048 m, 1 inch = 2.54 cm, 1 mile = 1609.344 m, 1 psi = 6894.757293168 Pa
// (0.45359237 kg x 9.80665 m/s² per (0.0254 m)²), °F = 1.8 °C + 32, and the AWG diameter
// 0.127 mm x 92^((36 - n) / 39): gauge 0 8.2515 mm, 53.475 mm²; 4/0 (n = -3) 11.684 mm, 107.219 mm²;
// 2.5 mm² is d 1.78412 mm, gauge 36 - 39 ln(14.0482) / ln 92 = 13.2087.
TEST_F(RekenmachineBlad, ConversionsByTheirDefinitions) {
  r().CbB_achterdekomma = 3;
  struct Geval {
    double x;
    int code;
    double waarde;
  };
  const Geval gevallen[] = {
      {100, 18, 212},
      {-40, 19, -40},
      {37, 18, 98.6},
      {1000, 20, 1000 / 0.3048},
      {1000, 21, 304.8},
      {0.3048, 20, 1},
      {254, 22, 100},
      {1, 23, 2.54},
      {1609.344, 24, 1000},
      {1, 25, 1.609344},
      {1, 39, 1e5 / 6894.757293168},
      {14.503773773, 40, 1},
      {1, 41, 1e5},
      {1e5, 42, 1},
      {0, 31, 53.4751207},
      {-3, 31, 107.2193026},
      {107.2193026, 30, -3},
      {2.5, 30, 13.208723},
  };
  for (const Geval& g : gevallen)
    EXPECT_NEAR(functie(g.x, g.code), g.waarde, 2e-7 * std::max(1.0, std::fabs(g.waarde)))
        << g.x << " code " << g.code;
  // As the sheet shows them with three decimals.
  EXPECT_EQ(bereken_wiskundige_funktie(QStringLiteral("1000"), 21, 0), QStringLiteral("304,800"));
  EXPECT_EQ(bereken_wiskundige_funktie(QStringLiteral("1000"), 20, 0), QStringLiteral("3280,840"));
}

// Beaufort (WMO): calm below 0.3 m/s (below 1 km/h), 1 up to 1.5 m/s (5 km/h), 3 from 3.4 to 5.4 m/s,
// 5 from 8.0 to 10.7, 8 from 17.2 to 20.7, 11 from 28.5 to 32.6. The same wind gives the same class in
// m/s and in km/h (x 3.6).
TEST_F(RekenmachineBlad, BeaufortClassOfAWindInEitherUnit) {
  const std::pair<double, double> gevallen[] = {{0.1, 0}, {0.2, 0},  {0.25, 0}, {1.0, 1},
                                                {4.0, 3}, {10.0, 5}, {20.0, 8}, {30.0, 11}};
  for (const auto& [ms, klasse] : gevallen) {
    EXPECT_EQ(functie(ms, 48), klasse) << ms << " m/s";
    EXPECT_EQ(functie(ms * 3.6, 47), klasse) << ms * 3.6 << " km/h";
  }
}

}  // namespace
