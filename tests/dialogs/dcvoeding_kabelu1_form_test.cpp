// The calculation form's ways to the DC supply: the guide's supply step on a DC circuit proposes the
// regulated supply unit and opens its dialogs, and what the user cancels there leaves the supply as it
// was; switching back to AC offers to set the mains strength, and "yes" opens its form.
#include <QPushButton>
#include <functional>

#include "../app/kabelu1_form_hulp.h"
#include "dialogs/supply/dcinstellingen.h"
#include "dialogs/supply/voedingskracht.h"
#include "model/meldingvlaggen.h"

namespace {

template <class Scherm, class Venster>
class Gescript final : public Scherm {
 public:
  std::function<int(Venster&)> actie;
  int keren = 0;
  int toon(Venster& v) override {
    ++keren;
    return actie ? actie(v) : 2;
  }
};

// A DC circuit whose battery is stated by its currents (4 / 3.6 kA).
class DcVoedingGids : public Kabelu1FormTest {
 protected:
  // The other suites of this program start without a calculation form.
  static void TearDownTestSuite() { delete kabelu1_form; }
  void SetUp() override {
    Kabelu1FormTest::SetUp();
    installeer_dcinstellingen_scherm(&instellingen);
    installeer_dcvoeding_scherm(&voeding);
    installeer_voedingskracht_scherm(&kracht);
    getoond_tip_078 = 1;
  }
  void TearDown() override {
    installeer_dcinstellingen_scherm(nullptr);
    installeer_dcvoeding_scherm(nullptr);
    installeer_voedingskracht_scherm(nullptr);
  }
  static void zet_batterij() {
    lijst1& c = enkel_circuit;
    c.acdc_is_ac = false;
    c.fasen_is_3 = false;
    c.Unet = 110;
    c.keuze_kortsluitvermogen_voeding = 1;
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 4;
    c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 3.6;
    c.doeGeenKortsluitberekening = false;
    c.DCvoeding = {60, 1.1, 1.5, 3, 5, 0.02};
  }
  Gescript<DCinstellingenScherm, DCinstellingenVenster> instellingen;
  Gescript<DCvoedingScherm, DCvoedingVenster> voeding;
  Gescript<VoedingskrachtScherm, VoedingskrachtVenster> kracht;
};

TEST_F(DcVoedingGids, CancelledDialogsLeaveTheStatedBatteryAsItWas) {
  struct Geval {
    const char* wat;
    int instellingen, voeding;  // modal results; 0: not expected to open
    int keuze;
  };
  const Geval gevallen[] = {
      {"settings cancelled", 2, 0, 1},
      {"settings closed, supply unit cancelled", 1, 2, 1},
      {"both closed", 1, 1, 3},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    zet_batterij();
    instellingen.keren = voeding.keren = 0;
    instellingen.actie = [&g](DCinstellingenVenster& v) {
      // The form proposes the regulated supply unit.
      EXPECT_TRUE(v.CB_DCvoeding);
      return g.instellingen;
    };
    voeding.actie = [&g](DCvoedingVenster&) { return g.voeding; };
    form().CB_gids_keuze_kortsluitvermogen_voedingClick();
    EXPECT_EQ(instellingen.keren, 1);
    EXPECT_EQ(voeding.keren, g.voeding ? 1 : 0);
    EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, g.keuze);
    EXPECT_DOUBLE_EQ(enkel_circuit.kortsluitvermogen_voeding_max, 4);
    EXPECT_DOUBLE_EQ(enkel_circuit.kortsluitvermogen_voeding_min, 3.6);
  }
}

// A 48 V circuit on a supply unit of 60 A switched back to AC: "yes" to setting the mains strength opens
// the supply-strength form, where the unit's limits would otherwise stay on the AC circuit unseen; "no"
// opens nothing.
TEST_F(DcVoedingGids, BackOnAcYesOpensTheMainsStrength) {
  for (const int antwoord : {melding_knop1, melding_knop2}) {
    SCOPED_TRACE(antwoord);
    zet_batterij();
    enkel_circuit.keuze_kortsluitvermogen_voeding = 3;
    enkel_circuit.Unet = 48;
    kracht.keren = 0;
    test_presenter().wis();
    test_presenter().antwoord(antwoord);
    QTest::mouseClick(form().B_switch_ACDC, Qt::LeftButton);
    EXPECT_TRUE(enkel_circuit.acdc_is_ac);
    ASSERT_GE(test_presenter().meldingen.size(), 1u);
    EXPECT_EQ(test_presenter().meldingen[0].args.tekst[1][1],
              QStringLiteral("Do you want to set the strength for an AC mains power now?"));
    EXPECT_EQ(kracht.keren, antwoord == melding_knop1 ? 1 : 0);
    EXPECT_EQ(instellingen.keren, 0);
  }
}

}  // namespace
