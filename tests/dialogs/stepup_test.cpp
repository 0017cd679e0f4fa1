#include "dialogs/supply/stepup.h"

#include <cmath>
#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "dialogs/beschikbaar.h"
#include "model/modules.h"
#include "model/stepup_ups.h"

namespace {

class GescriptStepup final : public StepupScherm {
 public:
  // Called for each showing with its number (0 first); returns the modal result.
  std::function<int(StepupVenster&, int)> actie;
  int getoond = 0;
  StepupVenster gezien;
  int toon(StepupVenster& v) override {
    gezien = v;
    return actie ? actie(v, getoond++) : (++getoond, 2);
  }
};

// A 400 V three-phase circuit behind a 400 V transformer module, no step-up transformer yet.
class Stepup : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_stepup_scherm(&scherm);
    enkel_circuit.Unet = 400;
    enkel_circuit.fasen_is_3 = true;
    trafo_circuit.Unet = 400;
    trafo_circuit.fasen_is_3 = true;
    trafo_gekoppeld_enkel = false;
    zet_default_stepup(false, enkel_veiligheid);
    wis_ups_keuze(enkel_veiligheid);
  }
  void TearDown() override { installeer_stepup_scherm(nullptr); }
  static void stepup(bool isolatie) {
    do_stepup(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, true, isolatie, 0.0);
  }
  GescriptStepup scherm;
};

// IEC 60909-0: Z = uk/100 U²/S, R = Pk U²/S², X = sqrt(Z² - R²); 100 kVA, uk 4 %, Pk 1750 W at 400 V:
// Z = 0.064 ohm, R = 0.028 ohm, X = 0.057550 ohm.
TEST_F(Stepup, AnIsolatingTransformerFromUkAndLossesGetsItsImpedanceAndRatioOne) {
  p().antwoord(melding_knop1);  // present
  scherm.actie = [](StepupVenster& v, int) {
    EXPECT_TRUE(v.isolatie);
    EXPECT_FALSE(v.stepup_zichtbaar);  // power 0: no transformer in the diagram
    EXPECT_EQ(v.E_stepup_kva, formatteer_waarde(0));
    v.E_stepup_kva = QStringLiteral("100");
    stepup_E_stepup_kvaChange();
    EXPECT_TRUE(v.stepup_zichtbaar);
    stepup_keuze_RXClick(1);
    v.E_trafo_Uk = QStringLiteral("4");
    stepup_E_trafo_UkChange();
    v.E_trafo_ksverlies = QStringLiteral("1750");
    stepup_E_trafo_ksverliesChange();
    stepup_RG_Click();
    return 1;
  };
  stepup(true);
  const lijst510& s = enkel_veiligheid.stepup;
  EXPECT_DOUBLE_EQ(s.kVA, 100);
  EXPECT_DOUBLE_EQ(s.overzet, 1);
  EXPECT_NEAR(s.R_stepup, 0.028, 1e-9);
  EXPECT_NEAR(s.X_stepup, std::sqrt(0.064 * 0.064 - 0.028 * 0.028), 1e-9);
  EXPECT_EQ(scherm.gezien.L_trafo_R2, QStringLiteral("mΩ"));  // R below 0.09 ohm shows in mOhm
  EXPECT_DOUBLE_EQ(enkel_circuit.Unet, 400);
}

TEST_F(Stepup, OkChecksKeepTheFormOpenUntilTheValuesAreRight) {
  struct Geval {
    const char *uk, *verlies;
    const char* melding;  // start of the English message
  };
  for (const Geval& g : {Geval{"0,5", "1750", "The Uk"}, Geval{"41", "1750", "The Uk"},
                         Geval{"4", "0", "The short circuit loss"}}) {
    p().wis();
    p().antwoord(melding_knop1);
    enkel_veiligheid.stepup.kVA = 100;
    scherm.getoond = 0;
    scherm.actie = [&g](StepupVenster& v, int keer) {
      if (keer == 0) {
        stepup_keuze_RXClick(1);
        v.E_trafo_Uk = QString::fromUtf8(g.uk);
        stepup_E_trafo_UkChange();
        v.E_trafo_ksverlies = QString::fromUtf8(g.verlies);
        stepup_E_trafo_ksverliesChange();
        return 1;
      }
      return 2;  // then cancelled
    };
    const lijst510 voor = enkel_veiligheid.stepup;
    stepup(true);
    EXPECT_EQ(scherm.getoond, 2) << g.uk;
    ASSERT_EQ(aantal_meldingen(), 2) << g.uk;  // the question and the check
    EXPECT_TRUE(regel(1, 0).startsWith(QLatin1String(g.melding))) << regel(1, 0).toStdString();
    EXPECT_EQ(enkel_veiligheid.stepup.uk, voor.uk);
  }
}

TEST_F(Stepup, TheRatioCountsThePhasesOfBothSides) {
  EXPECT_NEAR(bereken_overzet(400, true, 230, false), 400.0 / 230 / 1.73205080756888, 1e-12);
  EXPECT_NEAR(bereken_overzet(400, true, 230, false), 1.004, 5e-4);
  EXPECT_NEAR(bereken_overzet(230, false, 400, true), 0.996, 5e-4);
  EXPECT_DOUBLE_EQ(bereken_overzet(690, true, 400, true), 690.0 / 400);

  // In step-up mode the typed voltages go into both circuits on OK.
  enkel_veiligheid.stepup.kVA = 50;
  scherm.actie = [](StepupVenster& v, int) {
    v.E_stepup_prim_V = QStringLiteral("400");
    v.E_stepup_sec_V = QStringLiteral("230");
    v.CB_fasen_sec_is_3 = false;
    stepup_CB_fasenClick();
    return 1;
  };
  edit_stepuptrafo(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, false, 0);
  EXPECT_DOUBLE_EQ(enkel_circuit.Unet, 230);
  EXPECT_FALSE(enkel_circuit.fasen_is_3);
  EXPECT_NEAR(enkel_veiligheid.stepup.overzet, 400.0 / 230 / 1.73205080756888, 1e-12);
}

TEST_F(Stepup, CancelChangesNothingNotEvenTheTransformerModulesPhases) {
  enkel_veiligheid.stepup.kVA = 50;
  trafo_gekoppeld_enkel = true;  // coupled: the primary side shows three-phase
  trafo_circuit.fasen_is_3 = false;
  const lijst5 voor = enkel_veiligheid;
  scherm.actie = [](StepupVenster& v, int) {
    EXPECT_TRUE(v.CB_fasen_prim_is_3);
    v.E_stepup_kva = QStringLiteral("80");
    stepup_E_stepup_kvaChange();
    return 2;
  };
  edit_stepuptrafo(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, false, 0);
  trafo_gekoppeld_enkel = false;
  EXPECT_FALSE(trafo_circuit.fasen_is_3);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.stepup.kVA, voor.stepup.kVA);
}

// A 4 kVA transformer from 690 V to 400 V given uk 4 % and a loss of 500 W: R = 500 x 400² / 4 kVA² = 5 ohm
// above Z = 0.04 x 400² / 4 kVA = 1.6 ohm, reported. The form shows again with what was typed (it closed
// and dropped it all, yet kept 690 V as the transformer module's voltage); with 100 W, R = 1 ohm and X =
// sqrt(1.6² - 1²) = 1.249 ohm. Cancel after the report leaves the module's 400 V.
TEST_F(Stepup, DataWithoutAnImpedanceKeepTheFormAndWhatWasTyped) {
  for (const bool verbeterd : {true, false}) {
    p().wis();
    zet_default_stepup(false, enkel_veiligheid);
    enkel_circuit.Unet = 400;
    trafo_circuit.Unet = 400;
    enkel_veiligheid.stepup.kVA = 4;
    scherm.getoond = 0;
    scherm.actie = [verbeterd](StepupVenster& v, int keer) {
      if (keer == 0) {
        stepup_keuze_RXClick(1);
        v.E_stepup_prim_V = QStringLiteral("690");
        v.E_stepup_sec_V = QStringLiteral("400");
        v.E_trafo_Uk = QStringLiteral("4");
        stepup_E_trafo_UkChange();
        v.E_trafo_ksverlies = QStringLiteral("500");
        stepup_E_trafo_ksverliesChange();
        return 1;
      }
      EXPECT_EQ(v.E_stepup_prim_V, QStringLiteral("690"));
      EXPECT_TRUE(v.CB_keuze_RX_berekenen_uitUk);
      if (!verbeterd) return 2;
      v.E_trafo_ksverlies = QStringLiteral("100");
      stepup_E_trafo_ksverliesChange();
      return 1;
    };
    edit_stepuptrafo(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, false, 0);
    EXPECT_EQ(scherm.getoond, 2);
    ASSERT_EQ(aantal_meldingen(), 1);
    EXPECT_TRUE(regel(0, 0).startsWith(QLatin1String("Programm error while calculating stepup")))
        << regel(0, 0).toStdString();
    const lijst510& s = enkel_veiligheid.stepup;
    if (verbeterd) {
      EXPECT_DOUBLE_EQ(trafo_circuit.Unet, 690);
      EXPECT_DOUBLE_EQ(s.overzet, 690.0 / 400);
      EXPECT_DOUBLE_EQ(s.kortsluitverlies, 100);
      EXPECT_NEAR(s.R_stepup, 1.0, 1e-9);
      EXPECT_NEAR(s.X_stepup, 1.249, 5e-4);
    } else {
      EXPECT_DOUBLE_EQ(trafo_circuit.Unet, 400);
      EXPECT_FALSE(s.keuze_RX_berekenen_uitUK);
      EXPECT_DOUBLE_EQ(s.R_stepup, 0);
    }
  }
}

TEST_F(Stepup, OkWithAPowerBelowTheLimitClearsEveryStepUpField) {
  lijst510& s = enkel_veiligheid.stepup;
  s.kVA = 50;
  s.uk = 6;
  s.R_stepup = 0.1;
  s.bevlgng_is_prim_op_stepup = false;
  scherm.actie = [](StepupVenster& v, int) {
    v.E_stepup_kva = QStringLiteral("0,0098");
    stepup_E_stepup_kvaChange();
    EXPECT_FALSE(v.stepup_zichtbaar);
    return 1;
  };
  edit_stepuptrafo(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, true, 0);
  EXPECT_DOUBLE_EQ(s.kVA, 0);
  EXPECT_DOUBLE_EQ(s.uk, 0);
  EXPECT_DOUBLE_EQ(s.R_stepup, 0);
  EXPECT_TRUE(s.bevlgng_is_prim_op_stepup);
}

TEST_F(Stepup, LossesAndImpedancesShowInTheirUnit) {
  lijst510& s = stepup_veiligheid.stepup;
  s.keuze_RX_opgegeven = true;
  struct Geval {
    double verlies, R, X;
    double verlies_getoond;
    const char* verlies_eenheid;
    double R_getoond, X_getoond;
    const char* RX_eenheid;
  };
  for (const Geval& g : {Geval{8000, 0.05, 0.2, 8, "kW", 50, 200, "mΩ"},
                         Geval{7998, 0.1, 0.2, 7998, "W", 0.1, 0.2, "Ω"}}) {
    s.kortsluitverlies = g.verlies;
    s.R_stepup = g.R;
    s.X_stepup = g.X;
    toon_stepup_RX_vermogen();
    const StepupVenster& v = stepup_venster;
    EXPECT_EQ(v.E_trafo_ksverlies, formatteer_waarde(g.verlies_getoond));
    EXPECT_EQ(v.L_trafo_ksverlies2, QString::fromUtf8(g.verlies_eenheid));
    EXPECT_EQ(v.E_trafo_R, formatteer_waarde(g.R_getoond));
    EXPECT_EQ(v.E_trafo_X, formatteer_waarde(g.X_getoond));
    EXPECT_EQ(v.L_trafo_X2, QString::fromUtf8(g.RX_eenheid));
    EXPECT_TRUE(v.RX_rijen_zichtbaar);
  }
}

TEST_F(Stepup, NoClearsTheTransformerAndAsksBeforeTakingTheMainsVoltage) {
  enkel_veiligheid.stepup.kVA = 50;
  enkel_veiligheid.stepup.bevlgng_is_prim_op_stepup = false;
  enkel_veiligheid.stepup.type_stepuptrafo = 1;
  enkel_circuit.Unet = 230;
  struct Geval {
    int antwoord;
    double Unet;
  };
  for (const Geval& g : {Geval{melding_knop2, 230}, Geval{melding_knop1, 400}}) {
    p().wis();
    p().antwoord(melding_knop2);  // no transformer
    p().antwoord(g.antwoord);     // take the mains voltage?
    stepup(false);
    EXPECT_EQ(scherm.getoond, 0);
    EXPECT_FALSE(is_stepup_aanwezig(enkel_veiligheid));
    EXPECT_TRUE(enkel_veiligheid.stepup.bevlgng_is_prim_op_stepup);
    EXPECT_EQ(enkel_veiligheid.stepup.type_stepuptrafo, 2);
    EXPECT_DOUBLE_EQ(enkel_veiligheid.stepup.overzet, 1);
    EXPECT_DOUBLE_EQ(enkel_circuit.Unet, g.Unet);
    EXPECT_EQ(aantal_meldingen(), 2);  // no coupling: no reminder about the mains voltage
  }
}

TEST_F(Stepup, TheUpsQueryStoresOnOkOnlyAndSwitchesATooWeakUpsOff) {
  struct Geval {
    bool ok;
    const char *inom, *ik;
    int soort, meldingen;
    double Ik;
  };
  for (const Geval& g : {Geval{true, "100", "10", 2, 1, 10000}, Geval{false, "100", "10", 0, 1, 0},
                         Geval{true, "0", "10", 0, 2, 10000}, Geval{true, "100", "0", 0, 2, 0}}) {
    p().wis();
    wis_ups_keuze(enkel_veiligheid);
    enkel_veiligheid.UPS.Ik = 0;
    p().antwoord(melding_knop1);
    WaardeAntwoord a;
    a.ok = g.ok;
    a.indexen[2] = 1;  // eco
    a.teksten[3] = QString::fromUtf8(g.inom);
    a.teksten[4] = QString::fromUtf8(g.ik);
    p().antwoord_waarde(a);
    EXPECT_TRUE(do_stepup_ups(1, enkel_circuit, enkel_veiligheid, true));
    EXPECT_EQ(enkel_veiligheid.UPS.soort, g.soort) << g.inom << g.ik << g.ok;
    EXPECT_DOUBLE_EQ(enkel_veiligheid.UPS.Ik, g.Ik) << g.inom << g.ik << g.ok;
    EXPECT_EQ(aantal_meldingen(), g.meldingen);
  }
  // "No" switches the UPS off without the query; "Annuleren" keeps it and says so.
  enkel_veiligheid.UPS.soort = 1;
  p().antwoord(melding_knop3);
  EXPECT_FALSE(do_stepup_ups(1, enkel_circuit, enkel_veiligheid, true));
  EXPECT_EQ(enkel_veiligheid.UPS.soort, 1);
  p().antwoord(melding_knop2);
  EXPECT_TRUE(do_stepup_ups(1, enkel_circuit, enkel_veiligheid, true));
  EXPECT_EQ(enkel_veiligheid.UPS.soort, 0);
}

// A 60 kVA UPS at 400 V (86.6 A) holding a fault at 3 x 86.6 = 259.8 A, one of 1.26 kA: the query shows
// 0.26 and 1.3 kA, and OK with the field left as shown keeps the current (it became 260 A and 1300 A, the
// latter 3 % above the UPS's limit, which then judged the disconnection on a current it cannot give). A
// current typed in is stored.
TEST_F(Stepup, TheUpsQueryKeepsACurrentLeftAsShown) {
  struct Geval {
    double Ik;
    const char* getoond;
    const char* getypt;  // nullptr: left as shown
    double verwacht;
  };
  for (const Geval& g : {Geval{259.8, "0.26", nullptr, 259.8}, Geval{1260, "1.3", nullptr, 1260},
                         Geval{259.8, "0.26", "0.2", 200}}) {
    p().wis();
    enkel_veiligheid.UPS.soort = 1;
    enkel_veiligheid.UPS.Inom = 86;
    enkel_veiligheid.UPS.Ik = g.Ik;
    p().antwoord(melding_knop1);
    WaardeAntwoord a;
    if (g.getypt) a.teksten[4] = QString::fromUtf8(g.getypt);
    p().antwoord_waarde(a);
    EXPECT_TRUE(do_stepup_ups(1, enkel_circuit, enkel_veiligheid, true));
    ASSERT_EQ(p().waardevragen.size(), 1u);
    EXPECT_EQ(p().waardevragen[0].CbB_edit4.text, QString::fromUtf8(g.getoond));
    EXPECT_DOUBLE_EQ(enkel_veiligheid.UPS.Ik, g.verwacht) << g.Ik;
    EXPECT_EQ(enkel_veiligheid.UPS.soort, 1);
    EXPECT_EQ(enkel_veiligheid.UPS.Inom, 86);
    EXPECT_EQ(aantal_meldingen(), 1);  // the question only
  }
}

}  // namespace
