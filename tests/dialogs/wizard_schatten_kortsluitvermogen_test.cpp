#include "dialogs/supply/wizard_schatten_kortsluitvermogen.h"

#include <cmath>
#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "dialogs/beschikbaar.h"
#include "dialogs/supply/dcinstellingen.h"

namespace {

class GescriptSchatten final : public SchattenScherm {
 public:
  std::function<int(SchattenVenster&)> actie;
  SchattenVenster gezien;
  int keren = 0;
  int toon(SchattenVenster& v) override {
    ++keren;
    const int r = actie ? actie(v) : 2;
    gezien = v;
    return r;
  }
};

class GescriptDCvoeding final : public DCvoedingScherm {
 public:
  int keren = 0;
  int toon(DCvoedingVenster&) override {
    ++keren;
    dcvoeding_veldChange(DCvoedingVeld::stroom_nom, QStringLiteral("40"));
    return 1;
  }
};

struct Antwoorden {
  int plaats = -1;
  const char* trafo = nullptr;  // chosen from the list
  int aangesloten = -1, verdeler = -1, net = -1, afstand = -1, extrakabel = -1, limiterend = -1;
};

class WizardSchatten : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_wizard_schatten_scherm(&scherm);
    schatten_venster = SchattenVenster{};
    enkel_circuit.keuze_kortsluitvermogen_voeding = 0;
    enkel_circuit.kortsluitvermogen_voeding_max = 25;
  }
  void TearDown() override {
    installeer_wizard_schatten_scherm(nullptr);
    installeer_dcvoeding_scherm(nullptr);
  }
  // Answers as a user would, one question after the other, and sets the estimate.
  void schat(const Antwoorden& a) {
    scherm.actie = [a](SchattenVenster& v) {
      const auto antwoord = [](int& veld, int waarde) {
        if (waarde < 0) return;
        veld = waarde;
        schatten_keuzeClick();
      };
      if (a.plaats >= 0) {
        v.RG_directopverdeler = a.plaats;
        schatten_RG_directopverdelerClick();
      }
      if (a.trafo) {
        v.CbB_trafogroottedirectopverdeler = QString::fromLatin1(a.trafo);
        v.CbB_trafogroottedirectopverdeler_index = 6;
        schatten_keuzeClick();
      }
      antwoord(v.RG_aangeslotenopverdeler, a.aangesloten);
      antwoord(v.RG_grootteverdeler, a.verdeler);
      antwoord(v.RG_groottenetaansluiting, a.net);
      antwoord(v.RG_netaansluitingafstand, a.afstand);
      antwoord(v.RG_extrakabel, a.extrakabel);
      antwoord(v.RG_limiterend, a.limiterend);
      return v.B_instellen_Visible ? 1 : 2;
    };
    toon_wizard_schatten_kortsluitvermogen(1, 0, QString(), enkel_circuit, enkel_veiligheid);
  }
  GescriptSchatten scherm;
};

// R/X of a transformer of the EN 50588-1 Tier 2 load loss Pk [W] at uk [%]: uR / sqrt(uk² - uR²).
double rx_trafo(double Pk_W, double kVA, double uk) {
  const double ur = Pk_W / (kVA * 1000) * 100;
  return ur / std::sqrt(uk * uk - ur * ur);
}

// Hand-worked: a transformer on the main distributor of the 400 V circuit by IEC 60909-0 at the lowest uk
// of its rating (IEC 60076-5, EN 50588-1), minimum at c min 0.95 and uk 6 %, at most 0.8 of the maximum
// (worked in schatten_kortsluitvermogen_norm_test.cpp), its R/X from its Tier 2 load loss at that uk
// (630 kVA 4600 W at 4 %: 0.1857; 400 kVA 3250 W at 4 %: 0.2075; 2000 kVA 15000 W at 6 %: 0.1260);
// behind an extra cable the low-voltage network's R/X by level; the tables of distributor and grid
// connection, minimum 0.8 of the maximum; an extra cable divides, a limiting device after it multiplies.
TEST_F(WizardSchatten, TheAnswersGiveTheEstimate) {
  struct Geval {
    Antwoorden a;
    double Ik, Ik_min, RX;
  };
  const Geval gevallen[] = {
      {{0, "630", -1, -1, -1, -1, 0, 0}, 24.504, 14.398, rx_trafo(4600, 630, 4)},
      {{0, "630", -1, -1, -1, -1, 2, 0}, 24.504 / 1.9, 14.398 / 1.9, 0.5},
      {{0, "630", -1, -1, -1, -1, 2, 1}, 24.504 / 1.9 * 0.98, 14.398 / 1.9 * 0.98, 0.5},
      {{0, "630", -1, -1, -1, -1, 3, 0}, 24.504 / 3, 14.398 / 3, 1},
      {{0, "400", -1, -1, -1, -1, 0, 0}, 15.558, 9.1414, rx_trafo(3250, 400, 4)},
      {{0, "2000", -1, -1, -1, -1, 0, 0}, 52.468, 41.974, rx_trafo(15000, 2000, 6)},
      {{1, nullptr, 0, 2, -1, -1, 1, 1}, 15 / 1.15 * 0.95, 0.8 * 15 / 1.15 * 0.95, 0.5},
      {{1, nullptr, 1, -1, 6, 0, 0, 0}, 60, 48, 0.2},
      {{1, nullptr, 1, -1, 6, 1, 0, 0}, 20, 16, 0.5},
      {{1, nullptr, 1, -1, 0, 0, 3, 1}, 1, 0.8, 6},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.Ik);
    zet_kabelu1_beginstand();
    schatten_venster = SchattenVenster{};
    schat(g.a);
    const lijst1& c = enkel_circuit;
    ASSERT_EQ(c.Unet, 400);
    ASSERT_TRUE(c.fasen_is_3);
    EXPECT_EQ(c.keuze_kortsluitvermogen_voeding, 1);
    EXPECT_NEAR(c.kortsluitvermogen_voeding_max, g.Ik, 1e-4 * g.Ik);
    EXPECT_NEAR(c.kortsluitvermogen_voeding_max_onbegrensd, g.Ik, 1e-4 * g.Ik);
    EXPECT_NEAR(c.kortsluitvermogen_voeding_min, g.Ik_min, 1e-4 * g.Ik_min);
    EXPECT_NEAR(c.kortsluitvermogen_voeding_min_onbegrensd, g.Ik_min, 1e-4 * g.Ik_min);
    EXPECT_NEAR(c.RX, g.RX, 1e-9);
    EXPECT_FALSE(c.RX_is_standaard);
  }
  EXPECT_EQ(aantal_meldingen(), 0);
}

// 630 kVA, uk 4 %, on the main distributor of 400 V: 24.504 kA (IEC 60909-0 with KT), minimum 14.398 kA;
// a not long extra cable and a limiting device: 24.504 / 1.9 x 0.98 = 12.64 kA, minimum 7.43 kA.
TEST_F(WizardSchatten, TheWorkedExampleAndTheResultLine) {
  schat({0, "630", -1, -1, -1, -1, 2, 1});
  EXPECT_NEAR(enkel_circuit.kortsluitvermogen_voeding_max, 12.64, 0.005);
  EXPECT_NEAR(enkel_circuit.kortsluitvermogen_voeding_min, 7.43, 0.005);
  EXPECT_EQ(scherm.gezien.L_result, QStringLiteral("Calculated: 7 - 13 kA, "));
  EXPECT_EQ(scherm.gezien.resultaat_plaats, SchattingResultaatPlaats::limiterend);
}

TEST_F(WizardSchatten, CancelAndAnUnfinishedPathChangeNothing) {
  const lijst1 voor = enkel_circuit;
  schat({0, "630", -1, -1, -1, -1, 2, -1});  // the last question is not answered: no "set"
  EXPECT_FALSE(scherm.gezien.B_instellen_Visible);
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, voor.keuze_kortsluitvermogen_voeding);
  EXPECT_DOUBLE_EQ(enkel_circuit.kortsluitvermogen_voeding_max, voor.kortsluitvermogen_voeding_max);
}

TEST_F(WizardSchatten, TheQuestionsFollowTheAnswersAndResetClearsThem) {
  scherm.actie = [](SchattenVenster& v) {
    v.RG_directopverdeler = 1;
    schatten_RG_directopverdelerClick();
    EXPECT_TRUE(v.aangeslotenopverdeler_Visible && v.B_Reset_Visible);
    EXPECT_FALSE(v.trafo_Visible || v.grootteverdeler_Visible || v.groottenetaansluiting_Visible);
    v.RG_aangeslotenopverdeler = 1;
    schatten_keuzeClick();
    EXPECT_TRUE(v.groottenetaansluiting_Visible);
    EXPECT_FALSE(v.netaansluitingafstand_Visible || v.extrakabel_Visible);
    v.RG_groottenetaansluiting = 3;
    schatten_keuzeClick();
    EXPECT_TRUE(v.netaansluitingafstand_Visible);
    EXPECT_FALSE(v.extrakabel_Visible);
    v.RG_netaansluitingafstand = 0;
    schatten_keuzeClick();
    EXPECT_TRUE(v.extrakabel_Visible);
    EXPECT_FALSE(v.limiterend_Visible);
    schatten_B_ResetClick();
    EXPECT_EQ(v.RG_directopverdeler, -1);
    EXPECT_EQ(v.RG_groottenetaansluiting, -1);
    EXPECT_FALSE(v.aangeslotenopverdeler_Visible || v.B_Reset_Visible || v.L_result_Visible);
    EXPECT_EQ(v.CbB_trafogroottedirectopverdeler, QStringLiteral("Choose transfo size"));
    return 2;
  };
  toon_wizard_schatten_kortsluitvermogen(1, 0, QString(), enkel_circuit, enkel_veiligheid);
  EXPECT_EQ(scherm.keren, 1);
}

// A power supply device: choice 3 and the DC supply; a later kA path keeps choice 3 and its DC values.
TEST_F(WizardSchatten, APowerSupplyDeviceLeadsToTheDCSupply) {
  GescriptDCvoeding dc;
  installeer_dcvoeding_scherm(&dc);
  enkel_circuit.nom_stroom = 10;
  enkel_circuit.DCvoeding = {20, 1, 2, 3, 4, 0.005};
  p().antwoord(melding_knop1);
  schat({2});
  EXPECT_EQ(dc.keren, 1);
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, 3);
  EXPECT_DOUBLE_EQ(enkel_circuit.DCvoeding.stroom_nom, 40);
  EXPECT_EQ(scherm.gezien.resultaat_plaats, SchattingResultaatPlaats::DCvoeding);
  EXPECT_EQ(scherm.gezien.L_result, QStringLiteral("Calculated: 40 A, 1x, 2x, 3x, 4sec, 5msec)"));
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 0), QStringLiteral("Separate settings belong for a power supply device. You can set these now."));

  // Choice 3 stays through a kA path.
  schat({1, nullptr, 0, 0, -1, -1, 0, 0});
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, 3);
  EXPECT_DOUBLE_EQ(enkel_circuit.DCvoeding.stroom_nom, 40);

  // Cancelling the notice takes the answer back.
  test_presenter().wis();
  schatten_venster = SchattenVenster{};
  enkel_circuit.keuze_kortsluitvermogen_voeding = 1;
  p().antwoord(melding_knop3);
  schat({2});
  EXPECT_EQ(scherm.gezien.RG_directopverdeler, -1);
  EXPECT_EQ(dc.keren, 1);  // not opened again
}

// The result line gives the unit's limits as set: a unit of 1.1 x long-term, 1.5 x for 0.5 s and 3 x for
// 20 ms read "1x, 2x, 3x, 1sec" (whole numbers), a third more short-time current than it has.
TEST_F(WizardSchatten, ThePowerSupplyResultShowsTheLimitsAsSet) {
  GescriptDCvoeding dc;
  installeer_dcvoeding_scherm(&dc);
  enkel_circuit.nom_stroom = 10;
  enkel_circuit.DCvoeding = {20, 1.1, 1.5, 3, 0.5, 0.02};
  p().antwoord(melding_knop1);
  schat({2});
  EXPECT_EQ(scherm.gezien.L_result, QStringLiteral("Calculated: 40 A, 1.1x, 1.5x, 3x, 0.5sec, 20msec)"));
}

TEST_F(WizardSchatten, ReopeningAfterAPowerSupplyOnAkACircuitStartsWithoutIt) {
  schatten_venster.RG_directopverdeler = 2;
  enkel_circuit.keuze_kortsluitvermogen_voeding = 1;
  schat({});
  EXPECT_EQ(scherm.gezien.RG_directopverdeler, -1);
}

// The introduction may end the wizard; no transformer module is offered (there is none).
TEST_F(WizardSchatten, TheIntroductionAndTheClosingNotice) {
  getoond_melding_055 = 0;
  getoond_tip_079 = 0;
  p().antwoord(melding_knop2);  // Annuleren
  schat({0, "630", -1, -1, -1, -1, 0, 0});
  EXPECT_EQ(scherm.keren, 0);
  ASSERT_EQ(aantal_meldingen(), 1);
  test_presenter().wis();
  p().antwoord(melding_knop3);  // not again
  p().antwoord(melding_knop2);  // closing notice: not again
  schat({0, "630", -1, -1, -1, -1, 0, 0});
  ASSERT_EQ(aantal_meldingen(), 2);
  EXPECT_EQ(regel(1, 0), QStringLiteral("The wizard will be closed and the choices made will be processed and set."));
  EXPECT_EQ(getoond_melding_055, 1);
  EXPECT_EQ(getoond_tip_079, 1);
  EXPECT_NEAR(enkel_circuit.kortsluitvermogen_voeding_max, 24.504, 0.001);
}

TEST_F(WizardSchatten, WithoutAScreenNothingChanges) {
  installeer_wizard_schatten_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("toon_wizard_schatten_kortsluitvermogen")));
  const lijst1 voor = enkel_circuit;
  toon_wizard_schatten_kortsluitvermogen(1, 0, QString(), enkel_circuit, enkel_veiligheid);
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, voor.keuze_kortsluitvermogen_voeding);
  EXPECT_EQ(aantal_meldingen(), 0);
}

}  // namespace
