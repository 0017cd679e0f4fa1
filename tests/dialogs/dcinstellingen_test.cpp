#include "dialogs/supply/dcinstellingen.h"

#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "dialogs/beschikbaar.h"
#include "help/helpinfo.h"
#include "model/veiligheid_opzoeken.h"

#define EXPECT_TEKST(a, b) EXPECT_EQ((a).toStdString(), std::string(b))

namespace {

template <class Scherm, class Venster>
class Gescript final : public Scherm {
 public:
  std::function<int(Venster&)> actie;
  Venster gezien;
  int keren = 0;
  int toon(Venster& v) override {
    gezien = v;
    ++keren;
    return actie ? actie(v) : 2;
  }
};
using GescriptInstellingen = Gescript<DCinstellingenScherm, DCinstellingenVenster>;
using GescriptVoeding = Gescript<DCvoedingScherm, DCvoedingVenster>;

// A DC circuit of 10 A on a breaker, fed by a regulated supply of 5 A nominal.
class DCinstellingen : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_dcinstellingen_scherm(&instellingen);
    installeer_dcvoeding_scherm(&voeding);
    lijst1& c = enkel_circuit;
    c.acdc_is_ac = false;
    c.nom_stroom = 10;
    c.keuze_kortsluitvermogen_voeding = 1;
    c.kortsluitvermogen_voeding_min = 7.43;
    c.kortsluitvermogen_voeding_max = 18;
    c.doeGeenKortsluitberekening = false;
    c.DCvoeding = {5, 1.1, 3, 10, 5, 0.015};
    enkel_veiligheid.veiligheidtype_serienr = 240;  // a moulded-case breaker
    veiligheidtype_serienr_naar_volgnr(1, 0, QString(), enkel_veiligheid, false);
    enkel_veiligheid.automaat_is_DC_geschikt = false;
    enkel_veiligheid.tijd_magn_vanaf = 0.01;
  }
  void TearDown() override {
    installeer_dcinstellingen_scherm(nullptr);
    installeer_dcvoeding_scherm(nullptr);
  }
  static void open_instellingen() { edit_DCinstellingen(1, enkel_circuit, enkel_kabel, enkel_veiligheid); }
  static bool open_voeding() { return edit_DCvoeding(1, enkel_circuit, enkel_veiligheid); }
  GescriptInstellingen instellingen;
  GescriptVoeding voeding;
};

TEST_F(DCinstellingen, WithoutScreensNothingChangesAndTheButtonsSaySo) {
  installeer_dcinstellingen_scherm(nullptr);
  installeer_dcvoeding_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("edit_DCvoeding")));
  const lijst1 voor = enkel_circuit;
  open_instellingen();
  EXPECT_FALSE(open_voeding());
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, voor.keuze_kortsluitvermogen_voeding);
  EXPECT_EQ(enkel_circuit.DCvoeding.stroom_nom, voor.DCvoeding.stroom_nom);
  installeer_dcvoeding_scherm(&voeding);
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_DCvoeding")));
}

// 10 A design current above the supply's 5 A: the form opens with 1.2 x 10 = 12 A; the very short time
// is typed in ms and stored in s; the hints give the absolute currents (12 x 3 = 36 A, 12 x 10 = 120 A).
TEST_F(DCinstellingen, TheSupplyFormRaisesTheNominalCurrentAndStoresMilliseconds) {
  voeding.actie = [](DCvoedingVenster&) {
    dcvoeding_veldChange(DCvoedingVeld::time_veryshort, QStringLiteral("15"));
    dcvoeding_veldChange(DCvoedingVeld::stroom_short, QStringLiteral("3,5x"));
    return 1;
  };
  ASSERT_TRUE(open_voeding());
  EXPECT_TEKST(voeding.gezien.E_stroom_nom, ("12.0"));
  EXPECT_TEKST(voeding.gezien.E_time_veryshort, ("15.0"));
  EXPECT_TEKST(voeding.gezien.E_stroom_short_hint, ("Short-term short-circuit current: 36 A"));
  EXPECT_TEKST(voeding.gezien.E_stroom_veryshort_hint, ("Peak short-circuit current: 120 A"));
  EXPECT_TRUE(voeding.gezien.E_time_veryshort_hint.isEmpty());
  const lijst105& dc = enkel_circuit.DCvoeding;
  EXPECT_DOUBLE_EQ(dc.stroom_nom, 12);
  EXPECT_DOUBLE_EQ(dc.stroom_short, 3.5);
  EXPECT_DOUBLE_EQ(dc.time_veryshort, 0.015);
  EXPECT_DOUBLE_EQ(dc.time_short, 5);
}

// OK on the form as opened changes no limit: the edits show rounded figures (81.8 A as "82", 1.35 x as
// "1.4"), which read back had raised the unit's currents at every OK; a typed field is still taken.
TEST_F(DCinstellingen, OkWithoutTypingKeepsTheLimitsAsTheyWere) {
  const lijst105 voor = {81.816, 1.35, 2.35, 3.05, 0.125, 0.01234};
  enkel_circuit.DCvoeding = voor;
  voeding.actie = [](DCvoedingVenster&) { return 1; };
  ASSERT_TRUE(open_voeding());
  EXPECT_TEKST(voeding.gezien.E_stroom_nom, ("82"));
  EXPECT_TEKST(voeding.gezien.E_stroom_long, ("1.4"));
  const lijst105& dc = enkel_circuit.DCvoeding;
  EXPECT_DOUBLE_EQ(dc.stroom_nom, voor.stroom_nom);
  EXPECT_DOUBLE_EQ(dc.stroom_long, voor.stroom_long);
  EXPECT_DOUBLE_EQ(dc.stroom_short, voor.stroom_short);
  EXPECT_DOUBLE_EQ(dc.stroom_veryshort, voor.stroom_veryshort);
  EXPECT_DOUBLE_EQ(dc.time_short, voor.time_short);
  EXPECT_DOUBLE_EQ(dc.time_veryshort, voor.time_veryshort);

  voeding.actie = [](DCvoedingVenster& v) {
    v.E_stroom_long = QStringLiteral("1,4");  // typed without the change handler
    return 1;
  };
  ASSERT_TRUE(open_voeding());
  EXPECT_DOUBLE_EQ(dc.stroom_long, 1.4);
  EXPECT_DOUBLE_EQ(dc.stroom_short, voor.stroom_short);
}

TEST_F(DCinstellingen, CancelKeepsTheSupplyAndAPeakShorterThanTheReleaseIsPointedOut) {
  enkel_veiligheid.tijd_magn_vanaf = 0.02;
  DCvoedingVenster na_typen;
  voeding.actie = [&](DCvoedingVenster& v) {
    dcvoeding_veldChange(DCvoedingVeld::stroom_nom, QStringLiteral("40"));
    na_typen = v;
    dcvoeding_veldChange(DCvoedingVeld::time_veryshort, QStringLiteral("25"));
    EXPECT_TRUE(v.E_time_veryshort_hint.isEmpty());  // 25 ms is longer than 20 ms: the warning goes
    return 2;
  };
  EXPECT_FALSE(open_voeding());
  EXPECT_EQ(na_typen.E_time_veryshort_hint,
            QStringLiteral("Please note that this peak time of 15.0 msec is shorter than the set response time of "
                           "the security device 0.020 sec."));
  EXPECT_TEKST(na_typen.E_stroom_long_hint, ("Long-term short-circuit current: 44 A"));
  EXPECT_DOUBLE_EQ(enkel_circuit.DCvoeding.stroom_nom, 5);
  EXPECT_DOUBLE_EQ(enkel_circuit.DCvoeding.time_veryshort, 0.015);
}

// What each situation writes when the settings close; the dI/dt breaker stays DC-suited even with the
// calibration box cleared.
TEST_F(DCinstellingen, EachSituationWritesItsFields) {
  const int volgnr_dIdt = zoek_veiligheidtype_volgnr(2415);
  ASSERT_GT(volgnr_dIdt, 0);
  struct Geval {
    DCsituatie situatie;
    bool dc_vak;
    int keuze;
    bool geen_kortsluitberekening;
    int serienr;  // 0: unchanged
    int th_bev;
    double magnetisch;
    bool dc_geschikt;
  };
  const int th = enkel_veiligheid.th_bev;
  const double mag = enkel_veiligheid.magnetische_instelling;
  const Geval gevallen[] = {
      {DCsituatie::DCvoeding, true, 3, false, 0, th, mag, true},
      {DCsituatie::DCvoeding, false, 3, false, 0, th, mag, false},
      {DCsituatie::dIdt, false, 1, false, 2415, 1, 1000.0, true},
      {DCsituatie::geen_kortsluitstroom, true, 1, true, 0, 1, 1000.0, true},
      {DCsituatie::geen_kortsluitstroom, false, 1, true, 0, 1, 1000.0, false},
      {DCsituatie::kA, true, 1, false, 0, th, mag, true},
  };
  const lijst1 circuit = enkel_circuit;
  const lijst5 veiligheid = enkel_veiligheid;
  const int serienr = veiligheid.veiligheidtype_serienr;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(static_cast<int>(g.situatie));
    enkel_circuit = circuit;
    enkel_veiligheid = veiligheid;
    instellingen.actie = [&g](DCinstellingenVenster& v) {
      dcinstellingen_situatieClick(g.situatie);
      // The user ticks the box as the situation calls for, after the click cleared the others.
      bool* vak = g.situatie == DCsituatie::DCvoeding ? &v.CB_DCvoeding
                  : g.situatie == DCsituatie::dIdt    ? &v.CB_dIdt
                  : g.situatie == DCsituatie::kA      ? &v.CB_kA
                                                      : &v.CB_doegeenkortsluitstroom;
      *vak = true;
      v.CB_automaat_is_DC_geschikt = g.dc_vak;
      return 1;
    };
    open_instellingen();
    EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, g.keuze);
    EXPECT_EQ(enkel_circuit.doeGeenKortsluitberekening, g.geen_kortsluitberekening);
    EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, g.serienr ? g.serienr : serienr);
    if (g.serienr) {
      EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, volgnr_dIdt);
    }
    EXPECT_EQ(enkel_veiligheid.th_bev, g.th_bev);
    EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, g.magnetisch);
    EXPECT_EQ(enkel_veiligheid.automaat_is_DC_geschikt, g.dc_geschikt);
  }
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(DCinstellingen, TheSituationsActAsOneChoiceAndCancelKeepsEverything) {
  enkel_circuit.keuze_kortsluitvermogen_voeding = 3;
  enkel_circuit.doeGeenKortsluitberekening = true;
  DCinstellingenVenster geopend, na_kA, na_tweede_kA, na_dIdt;
  instellingen.actie = [&](DCinstellingenVenster& v) {
    geopend = v;
    v.CB_kA = true;
    dcinstellingen_situatieClick(DCsituatie::kA);
    na_kA = v;
    v.CB_kA = false;  // a second click on "enough kA" does not clear it
    dcinstellingen_situatieClick(DCsituatie::kA);
    na_tweede_kA = v;
    v.CB_dIdt = true;
    dcinstellingen_situatieClick(DCsituatie::dIdt);
    na_dIdt = v;
    return 2;
  };
  const lijst1 circuit = enkel_circuit;
  open_instellingen();
  EXPECT_TRUE(geopend.CB_DCvoeding && geopend.CB_doegeenkortsluitstroom);
  EXPECT_FALSE(geopend.CB_kA || geopend.CB_dIdt);
  EXPECT_TRUE(geopend.B_DCvoeding_Visible && geopend.CB_automaat_is_DC_geschikt_Visible);
  EXPECT_FALSE(geopend.B_kA_Visible || geopend.L_kA_Visible);
  for (const DCinstellingenVenster* v : {&na_kA, &na_tweede_kA}) {
    EXPECT_TRUE(v->CB_kA && v->B_kA_Visible && v->L_kA_Visible && v->CB_automaat_is_DC_geschikt_Visible);
    EXPECT_FALSE(v->CB_DCvoeding || v->CB_doegeenkortsluitstroom || v->B_DCvoeding_Visible);
  }
  EXPECT_TEKST(na_kA.L_kA, ("7.4 - 18.0 kA"));
  EXPECT_TRUE(na_dIdt.CB_dIdt);
  EXPECT_FALSE(na_dIdt.CB_kA || na_dIdt.CB_automaat_is_DC_geschikt_Visible || na_dIdt.B_kA_Visible);
  EXPECT_EQ(enkel_circuit.keuze_kortsluitvermogen_voeding, circuit.keuze_kortsluitvermogen_voeding);
  EXPECT_TRUE(enkel_circuit.doeGeenKortsluitberekening);
}

// "No short-circuit current" opens ticked where the calculation is off; cleared for another situation it
// switches the calculation on again, left ticked it keeps it off.
TEST_F(DCinstellingen, ClearingNoShortCircuitCurrentSwitchesTheCalculationOn) {
  const struct {
    DCsituatie situatie;
    bool uit;
  } gevallen[] = {
      {DCsituatie::DCvoeding, false}, {DCsituatie::kA, false}, {DCsituatie::geen_kortsluitstroom, true}};
  const lijst1 circuit = enkel_circuit;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(static_cast<int>(g.situatie));
    enkel_circuit = circuit;
    enkel_circuit.doeGeenKortsluitberekening = true;
    bool geopend = false;
    instellingen.actie = [&](DCinstellingenVenster& v) {
      geopend = v.CB_doegeenkortsluitstroom;
      if (g.situatie == DCsituatie::DCvoeding) v.CB_DCvoeding = true;
      if (g.situatie == DCsituatie::kA) v.CB_kA = true;
      dcinstellingen_situatieClick(g.situatie);
      return 1;
    };
    open_instellingen();
    EXPECT_TRUE(geopend);
    EXPECT_EQ(enkel_circuit.doeGeenKortsluitberekening, g.uit);
  }
}

// The supply opened from the settings works on the settings' copies: Cancel of the settings drops it.
TEST_F(DCinstellingen, TheSupplyOpenedFromTheSettingsReachesTheCallerOnlyOnClose) {
  voeding.actie = [](DCvoedingVenster&) {
    dcvoeding_veldChange(DCvoedingVeld::stroom_nom, QStringLiteral("50"));
    return 1;
  };
  for (int afsluiting : {2, 1}) {
    instellingen.actie = [afsluiting](DCinstellingenVenster&) {
      dcinstellingen_B_DCvoedingClick();
      return afsluiting;
    };
    open_instellingen();
    EXPECT_DOUBLE_EQ(enkel_circuit.DCvoeding.stroom_nom, afsluiting == 1 ? 50 : 5) << afsluiting;
  }
}

TEST_F(DCinstellingen, TheOpeningNoticeComesUntilNotShownAgain) {
  getoond_tip_078 = 0;
  p().antwoord(melding_knop2);
  open_instellingen();
  open_instellingen();
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_TRUE(regel(0, 0).startsWith(QStringLiteral("Next a form will now open")));
  EXPECT_EQ(getoond_tip_078, 1);
  EXPECT_EQ(instellingen.keren, 2);
}

// Back to AC: the short-circuit calculation may come back on, and a dI/dt device is pointed out.
TEST_F(DCinstellingen, BackToACAsksForTheShortCircuitCalculationAndRemindsOfTheDevice) {
  getoond_tip_066 = getoond_tip_067 = 0;
  enkel_veiligheid.veiligheidtype_serienr = 2415;
  veiligheidtype_serienr_naar_volgnr(1, 0, QString(), enkel_veiligheid, false);
  ASSERT_TRUE(is_soort_20(enkel_veiligheid));
  struct Geval {
    int antwoord;
    bool berekening_uit;
    int vlag_066;
  };
  for (const Geval& g : {Geval{melding_knop1, false, 0}, Geval{melding_knop2, true, 0}, Geval{melding_knop3, true, 1}}) {
    test_presenter().wis();
    getoond_tip_066 = 0;
    getoond_tip_067 = 0;
    enkel_circuit.acdc_is_ac = true;
    enkel_circuit.doeGeenKortsluitberekening = true;
    p().antwoord(g.antwoord);
    p().antwoord(melding_knop1);
    meld_terug_naar_AC(1, enkel_circuit, enkel_kabel, enkel_veiligheid);
    ASSERT_EQ(aantal_meldingen(), 2);
    EXPECT_EQ(regel(0, 1), QStringLiteral("Will the short circuit calculation be turned on again?"));
    EXPECT_EQ(regel(1, 1), QStringLiteral("To remind that you still may need to select the appropriate protection "
                                          "for AC again."));
    EXPECT_EQ(enkel_circuit.doeGeenKortsluitberekening, g.berekening_uit);
    EXPECT_EQ(getoond_tip_066, g.vlag_066);
  }
  // To DC: the settings open.
  enkel_circuit.acdc_is_ac = false;
  meld_terug_naar_AC(1, enkel_circuit, enkel_kabel, enkel_veiligheid);
  EXPECT_EQ(instellingen.keren, 1);
}

TEST_F(DCinstellingen, ABreakerOnDCIsAskedWhetherItIsADCType) {
  ASSERT_TRUE(is_veiligheid_automaat(enkel_veiligheid));
  struct Geval {
    std::vector<int> antwoorden;
    bool dc_geschikt;
    int vragen;
  };
  const Geval gevallen[] = {{{melding_knop1}, true, 1},
                            {{melding_knop2}, false, 1},
                            {{melding_knop3, melding_knop1}, true, 2},
                            {{0}, false, 1}};
  for (const Geval& g : gevallen) {
    test_presenter().wis();
    enkel_veiligheid.automaat_is_DC_geschikt = true;
    for (int a : g.antwoorden) p().antwoord(a);
    taal_index = 0;
    vraag_automaat_dc_type(enkel_circuit, enkel_veiligheid);
    ASSERT_EQ(aantal_meldingen(), g.vragen);
    EXPECT_EQ(test_presenter().meldingen[0].getoond.focus, 1);  // it was DC-suited
    EXPECT_EQ(test_presenter().meldingen[0].knop(2), QStringLiteral("Open &help"));
    EXPECT_EQ(enkel_veiligheid.automaat_is_DC_geschikt, g.dc_geschikt);
  }
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_DC_geschikt"));
  // Not asked on AC, nor for the dI/dt breaker.
  test_presenter().wis();
  enkel_circuit.acdc_is_ac = true;
  vraag_automaat_dc_type(enkel_circuit, enkel_veiligheid);
  enkel_circuit.acdc_is_ac = false;
  enkel_veiligheid.veiligheidtype_serienr = 2415;
  vraag_automaat_dc_type(enkel_circuit, enkel_veiligheid);
  EXPECT_EQ(aantal_meldingen(), 0);
}

}  // namespace
