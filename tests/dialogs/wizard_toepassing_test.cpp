#include "dialogs/cable/wizard_toepassing.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/waardeopvragen.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/obsoleet.h"
#include "model/veiligheidstypen.h"
#include "schone_toestand.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"

namespace {

constexpr int J = melding_knop1, N = melding_knop2, K3 = melding_knop3;

// The user of the wizard's window: picks one item (or none) and closes or cancels.
class GescriptScherm final : public ToepassingScherm {
 public:
  int item = -1;
  int resultaat = 1;
  ToepassingVenster gezien;
  int toon(ToepassingVenster& v) override {
    gezien = v;
    v.RG_bedradingkeuze = item;
    return resultaat;
  }
};

int volgnr(int serienr) {
  for (int i = 1; i <= aantal_kabeltypen; ++i)
    if (kabeltypen.serienr[i] == serienr) return i;
  return 0;
}
int maxtemp(int serienr) {
  return kabeltypen.kabelmaxbedrijfstemp[volgnr(serienr)];
}
int item_van(int code) {
  for (int i = 0; i < aantal_toepassingen; ++i)
    if (toepassing_codes[i] == code) return i;
  return -1;
}

// The shipped catalogues: the wizard's serial numbers must exist in them.
class WizardToepassing : public EigenCatalogi {
 protected:
  static void SetUpTestSuite() {
    EigenCatalogi::SetUpTestSuite();
    const QString oud = programmamap;
    programmamap = test_data_map();
    laad_obsolete_kabeltypen();
    laad_kabeltypen();
    laad_obsolete_veiligheidtypen();
    laad_veiligheidtypen();
    programmamap = oud;
    zet_doorsnede_maten(systeem_mm2);
  }
  void SetUp() override {
    taal_index = 1;
    gekozen_toepassing = 0;
    grondweerstand_default = 1.0;
    // A plain three-phase 400 V TN circuit with a copper XLPE cable, method C, that trips no pre-check.
    circuit = lijst1{};
    circuit.stelsel = 1;
    circuit.Unet = 400;
    circuit.fasen_is_3 = true;
    circuit.acdc_is_ac = true;
    circuit.nom_stroom = 25;
    circuit.cosphi = 0.85;
    kabel = lijst2{};
    kabel.kabeltype_serienr = 100;
    kabel.kabeltype_volgnr = volgnr(100);
    kabel.temp_core_maxbedrijfstemp = maxtemp(100);
    kabel.legwijze = 5;
    kabel.configuratie = 1;
    kabel.naast_elkaar = 1;
    kabel.lengte = 40;
    kabel.temp_amb = 30;
    kabel.flexibel = 2;
    kabel.aarde = 1;
    kabel.nul = 1;
    kabel.doorsnedemin_gekozen = 1;
    kabel.doorsnedemax_gekozen = 20;
    kabel.doorsnedemax_gekozen_default = 24;
    route2 = lijst2{};
    route2.legwijze = 5;
    route2.lengte = 5;
    veiligheid = lijst5{};
    veiligheid.veiligheidtype_serienr = 201;
    veiligheid.circuit = 1;
    veiligheid.is_eindgroep = 2;
    installeer_wizard_toepassing_scherm(&scherm);
    test_presenter().wis();
  }
  void TearDown() override {
    installeer_wizard_toepassing_scherm(nullptr);
    gekozen_toepassing = 0;
  }
  // Picks the application of `code` and answers the messages in order (button 1 after the list).
  void kies(int code, std::initializer_list<int> antwoorden) {
    for (int a : antwoorden) test_presenter().antwoord(a);
    scherm.item = item_van(code);
    toon_wizard_toepassing(1, circuit, kabel, route2, veiligheid);
  }
  std::vector<QString> regels() const {
    std::vector<QString> r;
    for (const auto& m : test_presenter().meldingen) r.push_back(m.regel(0));
    return r;
  }
  bool gemeld(const QString& begin) const {
    for (const auto& m : test_presenter().meldingen)
      if (m.regel(0).startsWith(begin)) return true;
    return false;
  }

  GescriptScherm scherm;
  lijst1 circuit;
  lijst2 kabel, route2;
  lijst5 veiligheid;
};

struct Keten {
  const char* naam;
  int code;
  std::vector<int> antwoorden;
  std::function<void(const lijst1&, const lijst2&, const lijst2&, const lijst5&)> controle;
};

// Each application through its questions: the fields it writes, its type by serial number with the
// sequence number that goes with it, and the application code kept.
TEST_F(WizardToepassing, AnswerChainsWriteTheApplicationsFields) {
  const std::vector<Keten> ketens = {
      {"wire in a tube, in the wall, PVC", 76, {N, N},
       [](const lijst1&, const lijst2& k, const lijst2&, const lijst5& v) {
         EXPECT_EQ(k.legwijze, 2);
         EXPECT_EQ(k.configuratie, 5);
         EXPECT_TRUE(k.een_aderig);
         EXPECT_EQ(k.kabeltype_serienr, 118);
         EXPECT_EQ(k.temp_core_maxbedrijfstemp, 70);
         EXPECT_EQ(v.th_bev, 0);
       }},
      // IEC 61439-1 table 4: conductors inside an assembly at 80 % of their rating, 90 °C gives 72 °C.
      {"panel wiring, XLPE 90 °C, in a tray", 77, {J, J, J, N},
       [](const lijst1& c, const lijst2& k, const lijst2&, const lijst5& v) {
         EXPECT_TRUE(c.doeGeenKortsluitberekening);
         EXPECT_EQ(k.kabeltype_serienr, 192);
         EXPECT_EQ(k.temp_core_maxbedrijfstemp, 72);
         EXPECT_EQ(k.legwijze, 4);
         EXPECT_EQ(k.configuratie, 1);
         EXPECT_EQ(k.naast_elkaar, 2);
         EXPECT_EQ(k.flexibel, 1);
         EXPECT_EQ(k.temp_amb, 35);
         EXPECT_DOUBLE_EQ(doorsnede_systemen[systeem_mm2].waarden[k.doorsnedemin_gekozen], 1.0);
         EXPECT_EQ(v.th_bev, 1);
         EXPECT_EQ(v.circuit, 51);
       }},
      {"panel wiring, PVC 70 °C, free in the air", 77, {J, N, J, J},
       [](const lijst1&, const lijst2& k, const lijst2&, const lijst5&) {
         EXPECT_EQ(k.kabeltype_serienr, 190);
         EXPECT_EQ(k.temp_core_maxbedrijfstemp, 56);
         EXPECT_EQ(k.legwijze, 7);
         EXPECT_EQ(k.configuratie, 5);
         EXPECT_EQ(k.onderlinge_afstand, 1);
       }},
      {"flat ribbon, XLPE aluminium", 73, {J, K3},
       [](const lijst1&, const lijst2& k, const lijst2&, const lijst5&) {
         EXPECT_EQ(k.kabeltype_serienr, 102);
         EXPECT_TRUE(k.platvlakgelegd);
         EXPECT_TRUE(k.een_aderig);
       }},
      {"cable on a reel", 75, {J},
       [](const lijst1&, const lijst2& k, const lijst2&, const lijst5&) {
         EXPECT_EQ(k.legwijze, 4);
         EXPECT_EQ(k.configuratie, 6);
         EXPECT_EQ(k.naast_elkaar, 10);
       }},
      {"ship", 60, {},
       [](const lijst1&, const lijst2& k, const lijst2&, const lijst5&) {
         EXPECT_EQ(k.kabeltype_serienr, 1406);
         EXPECT_EQ(k.legwijze, 5);
         EXPECT_EQ(k.naast_elkaar, 6);
         EXPECT_EQ(k.temp_amb, 45);
       }},
      {"water, fast flowing", 91, {K3},
       [](const lijst1&, const lijst2& k, const lijst2&, const lijst5&) {
         EXPECT_EQ(k.kabeltype_serienr, 382);
         EXPECT_EQ(k.legwijze, 6);
         EXPECT_DOUBLE_EQ(k.grondweerstand_d, 0.6);
         EXPECT_DOUBLE_EQ(k.grondkabeldiepte, 0.0);
         EXPECT_EQ(k.temp_amb, 15);
       }},
      {"HD 620 in the ground, single cores flat", 92, {J, J, N},
       [](const lijst1&, const lijst2& k, const lijst2&, const lijst5&) {
         EXPECT_EQ(k.kabeltype_serienr, 200);
         EXPECT_TRUE(k.isolatie_extra);
         EXPECT_EQ(k.legwijze, 6);
         EXPECT_DOUBLE_EQ(k.grondkabeldiepte, 0.7);
         EXPECT_EQ(k.temp_amb, 20);
         EXPECT_TRUE(k.een_aderig);
         EXPECT_TRUE(k.platvlakgelegd);
       }},
      {"busbar, air", 78, {N},
       [](const lijst1&, const lijst2& k, const lijst2&, const lijst5& v) {
         EXPECT_EQ(k.kabeltype_serienr, 220);
         EXPECT_EQ(k.legwijze, 7);
         EXPECT_EQ(v.th_bev, 1);
       }},
      {"trace heating behind a transformer, also in the ground", 882, {J, J},
       [](const lijst1& c, const lijst2& k, const lijst2& k2, const lijst5& v) {
         EXPECT_EQ(c.stelsel, 3);
         EXPECT_DOUBLE_EQ(c.aanloopstroom, 7.0);
         EXPECT_TRUE(k.dubbele_legwijze);
         EXPECT_DOUBLE_EQ(k.lengte, 10.0);
         EXPECT_EQ(k2.legwijze, 6);
         EXPECT_DOUBLE_EQ(k2.lengte, 50.0);
         EXPECT_EQ(v.veiligheidtype_serienr, 209);
         EXPECT_EQ(v.circuit, 50);
       }},
      {"batteries", 87, {},
       [](const lijst1& c, const lijst2& k, const lijst2&, const lijst5&) {
         EXPECT_FALSE(c.acdc_is_ac);
         EXPECT_FALSE(c.fasen_is_3);
         EXPECT_EQ(k.kabeltype_serienr, 870) << "the catalogue's battery cable";
         EXPECT_EQ(k.flexibel, 5);
         EXPECT_EQ(k.naast_elkaar, 2);
       }},
      {"starter cable", 88, {},
       [](const lijst1& c, const lijst2& k, const lijst2&, const lijst5& v) {
         EXPECT_FALSE(c.acdc_is_ac);
         EXPECT_FALSE(c.fasen_is_3) << "a DC circuit has no phases";
         EXPECT_DOUBLE_EQ(c.aanloopstroom, 2.0);
         EXPECT_EQ(k.kabeltype_serienr, 880);
         EXPECT_EQ(v.circuit, 10);
         EXPECT_EQ(getoond_melding_036, 1);
       }},
  };
  for (const Keten& k : ketens) {
    SCOPED_TRACE(k.naam);
    SetUp();
    getoond_melding_036 = 0;
    for (int a : k.antwoorden) test_presenter().antwoord(a);
    scherm.item = item_van(k.code);
    toon_wizard_toepassing(1, circuit, kabel, route2, veiligheid);
    k.controle(circuit, kabel, route2, veiligheid);
    EXPECT_EQ(gekozen_toepassing, k.code);
    ASSERT_GT(volgnr(kabel.kabeltype_serienr), 0) << "serial missing from the shipped catalogue";
    EXPECT_EQ(kabel.kabeltype_volgnr, volgnr(kabel.kabeltype_serienr));
    EXPECT_TRUE(test_presenter().antwoorden.empty()) << "fewer questions than answers";
    EXPECT_TRUE(gemeld(QStringLiteral("Ampora now adjusts")));
  }
}

// A charging point: 230 V from a 400 V three-phase circuit silently; any other voltage is converted
// line to phase (500 V gives 288 V) with the warning to check it.
TEST_F(WizardToepassing, ChargingPointSinglePhaseConvertsTheVoltage) {
  struct Geval {
    int unet, verwacht;
    bool waarschuwing;
  };
  for (const Geval g : {Geval{400, 230, false}, Geval{500, 288, true}}) {
    SCOPED_TRACE(g.unet);
    SetUp();
    circuit.Unet = g.unet;
    kies(881, {J});
    EXPECT_FALSE(circuit.fasen_is_3);
    EXPECT_EQ(circuit.Unet, g.verwacht);
    EXPECT_EQ(gemeld(QStringLiteral("You probably still have to adjust the voltage")), g.waarschuwing);
    EXPECT_DOUBLE_EQ(circuit.nom_stroom, 16.0);
    EXPECT_TRUE(kabel.dubbele_legwijze);
    EXPECT_EQ(route2.legwijze, 6);
    EXPECT_EQ(veiligheid.veiligheidtype_serienr, 209);
    EXPECT_TRUE(veiligheid.aardlek);
    EXPECT_TRUE(gemeld(QStringLiteral("The cable length will be set to 10.0 m for in the cable tray and 50 m")));
  }
  // Back to three-phase from a 230 V single-phase circuit.
  SetUp();
  circuit.fasen_is_3 = false;
  circuit.Unet = 230;
  kies(881, {N});
  EXPECT_TRUE(circuit.fasen_is_3);
  EXPECT_EQ(circuit.Unet, 400);
}

// "annuleren" anywhere puts the circuit, both routes and the device back as they were at opening; the
// application code stays chosen.
TEST_F(WizardToepassing, CancelRestoresAllFourRecords) {
  struct Geval {
    const char* naam;
    int code;
    std::vector<int> antwoorden;
  };
  const Geval gevallen[] = {
      {"closing notice of the charging point", 881, {J, J, N}},
      {"busbar question after its settings", 78, {K3}},
      {"trace heating after its circuit settings", 882, {K3}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SetUp();
    const lijst1 c0 = circuit;
    const lijst2 k0 = kabel, r0 = route2;
    const lijst5 v0 = veiligheid;
    for (int a : g.antwoorden) test_presenter().antwoord(a);
    scherm.item = item_van(g.code);
    toon_wizard_toepassing(1, circuit, kabel, route2, veiligheid);
    EXPECT_EQ(circuit.Unet, c0.Unet);
    EXPECT_EQ(circuit.fasen_is_3, c0.fasen_is_3);
    EXPECT_DOUBLE_EQ(circuit.nom_stroom, c0.nom_stroom);
    EXPECT_DOUBLE_EQ(circuit.aanloopstroom, c0.aanloopstroom);
    EXPECT_DOUBLE_EQ(circuit.cosphi, c0.cosphi);
    EXPECT_EQ(kabel.legwijze, k0.legwijze);
    EXPECT_EQ(kabel.configuratie, k0.configuratie);
    EXPECT_EQ(kabel.dubbele_legwijze, k0.dubbele_legwijze);
    EXPECT_EQ(kabel.kabeltype_serienr, k0.kabeltype_serienr);
    EXPECT_EQ(kabel.kabeltype_volgnr, k0.kabeltype_volgnr);
    EXPECT_DOUBLE_EQ(kabel.lengte, k0.lengte);
    EXPECT_EQ(route2.legwijze, r0.legwijze);
    EXPECT_DOUBLE_EQ(route2.lengte, r0.lengte);
    EXPECT_EQ(veiligheid.veiligheidtype_serienr, v0.veiligheidtype_serienr);
    EXPECT_EQ(veiligheid.aardlek, v0.aardlek);
    EXPECT_EQ(veiligheid.circuit, v0.circuit);
    EXPECT_EQ(veiligheid.th_bev, v0.th_bev);
    EXPECT_EQ(gekozen_toepassing, g.code);
  }
}

// Bare conductor and overhead line: the query has a Cancel that cancels the application, and a typed
// value that is no whole number above 0 is refused and asked again (it used to set the voltage to 0).
TEST_F(WizardToepassing, FreeAirQueryCancelsAndRefusesNonNumbers) {
  test_presenter().antwoord_waarde({false, {}, {}});
  const lijst2 k0 = kabel;
  kies(89, {});
  ASSERT_EQ(test_presenter().waardevragen.size(), 1u);
  EXPECT_TRUE(test_presenter().waardevragen[0].B_cancel_zichtbaar);
  EXPECT_EQ(test_presenter().waardevragen[0].CbB_edit2.text, QStringLiteral(" 75"));
  EXPECT_EQ(test_presenter().waardevragen[0].CbB_edit3.text, QStringLiteral(" 400"));
  EXPECT_EQ(circuit.Unet, 400);
  EXPECT_EQ(kabel.legwijze, k0.legwijze);
  EXPECT_EQ(kabel.kabeltype_serienr, k0.kabeltype_serienr);
  EXPECT_EQ(kabel.temp_core_maxbedrijfstemp, k0.temp_core_maxbedrijfstemp);
  EXPECT_FALSE(gemeld(QStringLiteral("Ampora now adjusts")));

  SetUp();
  test_presenter().antwoord_waarde({true, {{2, QStringLiteral("80")}, {3, QStringLiteral("1kV")}}, {}});
  test_presenter().antwoord_waarde({true, {{3, QStringLiteral("10000")}}, {}});
  kies(89, {});
  ASSERT_EQ(test_presenter().waardevragen.size(), 2u);
  EXPECT_EQ(test_presenter().waardevragen[1].CbB_edit3.text, QStringLiteral("1kV")) << "the typed text comes back";
  EXPECT_TRUE(gemeld(QStringLiteral("Please enter a whole number above 0, instead of \"1kV\".")));
  EXPECT_EQ(circuit.Unet, 10000);
  EXPECT_EQ(kabel.temp_core_maxbedrijfstemp, 80) << "the entered temperature stays";
  EXPECT_EQ(kabel.kabeltype_serienr, 3410) << "above 1201 V the overhead-line conductor";
  EXPECT_EQ(kabel.kabeltype_volgnr, volgnr(3410));

  // The overhead line starts at 200 °C whatever the voltage.
  SetUp();
  kies(90, {});
  EXPECT_EQ(test_presenter().waardevragen.at(0).CbB_edit2.text, QStringLiteral(" 200"));
  EXPECT_EQ(kabel.kabeltype_serienr, 3410);
  EXPECT_EQ(kabel.temp_core_maxbedrijfstemp, 200);
  EXPECT_EQ(circuit.Unet, 400);
  EXPECT_FALSE(gemeld(QStringLiteral("You selected single-core cable and one-phase mains")));
}

// The type of an application is written as its serial number with the sequence number derived, so
// that a project saved and read back keeps the cable; without a catalogue type of that application,
// route 1 keeps its serial and sequence number together.
TEST_F(WizardToepassing, TypeByApplicationSetsTheSerialNumber) {
  kies(88, {});
  ASSERT_EQ(kabel.kabeltype_serienr, 880);
  lijst2 gelezen = kabel;
  gelezen.kabeltype_volgnr = 0;
  kabeltype_serienr_naar_volgnr(1, 0, QString(), gelezen, false);
  EXPECT_EQ(gelezen.kabeltype_volgnr, kabel.kabeltype_volgnr);

  SetUp();
  const int i = volgnr(880);
  kabeltypen.toepassing[i] = 0;
  kies(88, {});
  kabeltypen.toepassing[i] = 88;
  EXPECT_EQ(kabel.kabeltype_serienr, 100);
  EXPECT_EQ(kabel.kabeltype_volgnr, volgnr(100));
}

TEST_F(WizardToepassing, NormalApplicationOnlyUndoesAnEarlierApplication) {
  const lijst2 k0 = kabel;
  kies(0, {});
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0),
            QStringLiteral("You have not chosen here an application bevor this, therefore no adjustments are being "
                           "made."));
  EXPECT_EQ(kabel.legwijze, k0.legwijze);

  // After the panel wiring: back to the usual values; a 3 kV circuit keeps its extra insulation.
  struct Geval {
    int unet, serienr;
    bool extra;
  };
  for (const Geval g : {Geval{400, 100, false}, Geval{3000, 100, true}, Geval{10000, 200, true}}) {
    SCOPED_TRACE(g.unet);
    SetUp();
    circuit.Unet = g.unet;
    gekozen_toepassing = 77;
    circuit.doeGeenKortsluitberekening = true;  // the panel wiring's setting: no pre-check for it here
    kabel.legwijze = 4;
    kies(0, {J, J, N, N});  // short-circuit check kept off, OK, no cable wizard, no device wizard
    EXPECT_EQ(gekozen_toepassing, 0);
    EXPECT_FALSE(circuit.doeGeenKortsluitberekening) << "the normal application switches it on again";
    EXPECT_EQ(kabel.legwijze, 3);
    EXPECT_EQ(kabel.naast_elkaar, 3);
    EXPECT_EQ(kabel.temp_amb, 30);
    EXPECT_EQ(kabel.doorsnedemax_gekozen, 24);
    EXPECT_EQ(kabel.kabeltype_serienr, g.serienr);
    EXPECT_EQ(kabel.kabeltype_volgnr, volgnr(g.serienr));
    EXPECT_EQ(kabel.isolatie_extra, g.extra);
    EXPECT_FALSE(gemeld(QStringLiteral("Ampora now adjusts")));
  }

  // "annuleren" at the cable-type wizard's question: the earlier application stays as it was.
  SetUp();
  gekozen_toepassing = 77;
  kabel.legwijze = 4;
  kies(0, {J, K3});
  EXPECT_EQ(kabel.legwijze, 4);
  EXPECT_EQ(kabel.kabeltype_serienr, 100);
  EXPECT_EQ(gekozen_toepassing, 77);
}

TEST_F(WizardToepassing, PreChecksAskAboutITShortCircuitAndTemperature) {
  circuit.stelsel = 3;
  circuit.doeGeenKortsluitberekening = true;
  kabel.temp_core_maxbedrijfstemp = 70;  // the type has 90 °C
  kies(60, {K3, N, N});
  EXPECT_EQ(circuit.stelsel, 2);
  EXPECT_FALSE(circuit.doeGeenKortsluitberekening);
  const auto r = regels();
  ASSERT_GE(r.size(), 3u);
  EXPECT_EQ(r[0], QStringLiteral("The voltage system is still set to type IT. Is that correct?"));
  EXPECT_EQ(test_presenter().meldingen[0].knop(2), QStringLiteral("no, should be TT"));
  EXPECT_TRUE(r[2].startsWith(QStringLiteral("The maximum operating temperature of the cable is set differently")));

  // Trace heating may sit behind a transformer in IT; panel wiring switches the short-circuit check off
  // itself: neither asks.
  SetUp();
  circuit.stelsel = 3;
  kies(882, {N, N});
  EXPECT_FALSE(gemeld(QStringLiteral("The voltage system is still set to type IT")));
  EXPECT_EQ(circuit.stelsel, 3);

  // A type sequence number outside the catalogue: nothing asked, nothing changed.
  SetUp();
  kabel.kabeltype_volgnr = 0;
  kies(60, {});
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_EQ(kabel.legwijze, 5);
  EXPECT_EQ(gekozen_toepassing, 0);
}

TEST_F(WizardToepassing, HighVoltageCrossBondingQuestionRepeatsAfterHelp) {
  kabel.afgeschermd = 0;
  land_index = 2;  // a country whose default screen is a real screen
  kies(92, {N, J, J, K3, K3, J});  // in the air, single cores, trefoil, help, help, cross-bonding yes
  EXPECT_GE(kabel.afgeschermd, 1);
  EXPECT_EQ(test_presenter().helptags.size(), 2u);
  EXPECT_FALSE(kabel.MS_afgeschermd_nietcrossbonding);
  EXPECT_FALSE(kabel.platvlakgelegd);
  EXPECT_EQ(kabel.legwijze, 7);
  EXPECT_EQ(kabel.configuratie, 5);
}

TEST_F(WizardToepassing, NoChoiceCancelOrNoWindowChangesNothing) {
  const lijst2 k0 = kabel;
  scherm.item = -1;
  toon_wizard_toepassing(1, circuit, kabel, route2, veiligheid);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("You didn't make a choice. Nothing will be changed."));
  EXPECT_EQ(scherm.gezien.RG_bedradingkeuze, -1) << "no item selected on opening";

  scherm.item = item_van(60);
  scherm.resultaat = 2;
  toon_wizard_toepassing(1, circuit, kabel, route2, veiligheid);
  installeer_wizard_toepassing_scherm(nullptr);
  toon_wizard_toepassing(1, circuit, kabel, route2, veiligheid);
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(kabel.legwijze, k0.legwijze);
  EXPECT_EQ(gekozen_toepassing, 0);
}

// Superconducting: without its dialog's answer the application does not count; its type goes back.
TEST_F(WizardToepassing, SuperconductingWithoutItsDialogKeepsTheType) {
  getoond_melding_014 = 0;
  kies(95, {});
  EXPECT_EQ(getoond_melding_014, 1);
  EXPECT_TRUE(kabel.supergeleidend.is_supergeleidend);
  EXPECT_EQ(veiligheid.veiligheidtype_serienr, 250);
  EXPECT_EQ(kabel.kabeltype_serienr, 100);
  EXPECT_EQ(kabel.kabeltype_volgnr, volgnr(100));
}

}  // namespace
