#include "dialogs/tools/levensduur.h"

#include <deque>
#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "common/woorden.h"
#include "dialogs/beschikbaar.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "test_platform.h"

namespace {

// The user of the form: each opening runs the next action on the state and answers with the close
// button, unless the action returns false (title bar).
class GescriptScherm final : public LevensduurScherm {
 public:
  std::deque<std::function<bool(LevensduurVenster&)>> acties;
  int toon(LevensduurVenster& v) override {
    if (acties.empty()) return 2;
    auto actie = acties.front();
    acties.pop_front();
    return actie(v) ? 1 : 2;
  }
};

// A cable in air at 60 °C of its type's 90 °C, fully loaded all year, with the reference 20000 h:
// x = (60 - 30) / 60 = 0.5, L = 237.63 - 391.95 x + 156.60 x² = 80.8, 125.03 L^(-12.767 / L) = 62.5 years.
class Levensduur : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_levensduur_scherm(&scherm);
    metrisch_was = eenheden_metrisch;
    referentie_was = levensduur_referentietemp;
    factor_was = levensduur_factor;
    eenheden_metrisch = true;
    levensduur_referentietemp = 40;
    levensduur_factor = 0;
    lijst1& c = enkel_circuit;
    c.bedrijfs_uren = 8760;
    c.werkelijke_werktuig_belasting = 100;
    lijst2& k = enkel_kabel;
    k.legwijze = 1;
    k.kbl_adertemp = 60;
    k.temp_amb = 30;
    k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr];
    k.korterelevensduur = 0;
    k.grond_intermittend_keuze = 0;
    k.schip_intermittend = false;
    k.kontinuebelasting_enmaximaal = 1;
    k.parallel = 1;
    k.ageing = {};
    k.ageing.uren_maxbedrijfstemp_20000h = 20000;
  }
  void TearDown() override {
    installeer_levensduur_scherm(nullptr);
    eenheden_metrisch = metrisch_was;
    levensduur_referentietemp = referentie_was;
    levensduur_factor = factor_was;
  }
  bool metrisch_was = true;
  int referentie_was = 40;
  double factor_was = 0;
  static void open() { edit_levensduur(1, enkel_circuit, enkel_kabel); }
  GescriptScherm scherm;
};

TEST_F(Levensduur, InstallingTheScreenEnablesTheLifeButton) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_levensduur")));
  installeer_levensduur_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("edit_levensduur")));
}

TEST_F(Levensduur, OpeningShowsTheRecordsAndTheLife) {
  enkel_kabel.ageing.afdrukken = true;
  LevensduurVenster gezien;
  scherm.acties.push_back([&](LevensduurVenster& v) {
    gezien = v;
    return false;
  });
  open();
  EXPECT_EQ(gezien.E_levensduur, QStringLiteral("62"));
  EXPECT_EQ(gezien.E_20000h, QStringLiteral(" 20000"));
  EXPECT_TRUE(gezien.E_bedrijfs_uren.startsWith(QLatin1Char(' ')));
  EXPECT_EQ(gezien.L_NB22, QStringLiteral("90"));
  EXPECT_EQ(gezien.L_NB23, QStringLiteral("°C"));
  EXPECT_TRUE(gezien.CB_afdrukken);
  EXPECT_FALSE(gezien.CB_kontinuebelasting_enmaximaal);
  EXPECT_EQ(aantal_meldingen(), 0);
}

// Each change is taken as the table of accepted values says, and the life follows at once. With
// x = 0.25 (half the hours or half the load): L = 149.4, 125.03 L^(-12.767 / L) = 81.5 -> 82 years. Twice
// the reference hours doubles the 62 years, up to the curve's top of 90.
TEST_F(Levensduur, AcceptedInputsAreLimitedAndRecomputeTheLife) {
  struct Geval {
    Levensduurveld veld;
    const char* tekst;
    const char* jaren;
  };
  const Geval gevallen[] = {
      {Levensduurveld::bedrijfs_uren, "4380", "82"},       {Levensduurveld::bedrijfs_uren, "9000", "62"},
      {Levensduurveld::bedrijfs_uren, "0.5", "62"},        {Levensduurveld::bedrijfs_uren, "abc", "62"},
      {Levensduurveld::werkelijke_werktuig_belasting, "50", "82"},
      {Levensduurveld::werkelijke_werktuig_belasting, "150", "62"},
      {Levensduurveld::werkelijke_werktuig_belasting, "0", "62"},
      {Levensduurveld::uren_20000h, "40000", "90"},        {Levensduurveld::uren_20000h, "0", "62"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    levensduur_circuit = enkel_circuit;
    levensduur_kabel = enkel_kabel;
    levensduur_venster.E_levensduur = QStringLiteral("62");
    wijzig_levensduurveld(g.veld, QString::fromLatin1(g.tekst));
    EXPECT_EQ(levensduur_venster.E_levensduur, QString::fromLatin1(g.jaren));
  }
  levensduur_circuit = enkel_circuit;
  wijzig_levensduurveld(Levensduurveld::bedrijfs_uren, QStringLiteral("9000"));
  EXPECT_DOUBLE_EQ(levensduur_circuit.bedrijfs_uren, 8760);
  wijzig_levensduurveld(Levensduurveld::bedrijfs_uren, QStringLiteral("0,5"));
  EXPECT_DOUBLE_EQ(levensduur_circuit.bedrijfs_uren, 8760);
  wijzig_levensduurveld(Levensduurveld::werkelijke_werktuig_belasting, QStringLiteral("150"));
  EXPECT_DOUBLE_EQ(levensduur_circuit.werkelijke_werktuig_belasting, 100);
  levensduur_kabel = enkel_kabel;
  wijzig_levensduurveld(Levensduurveld::uren_20000h, QStringLiteral("1"));
  EXPECT_EQ(levensduur_kabel.ageing.uren_maxbedrijfstemp_20000h, 1);
  EXPECT_EQ(aantal_meldingen(), 0);
}

// Sun without coating: x = 0.5 x 1.3 = 0.65, L = 49.0 -> 45.4 years; a coating takes the sun away and
// skips the last step: L = 80.8 -> 81 years.
TEST_F(Levensduur, StressBoxesChangeTheLifeAndPrintingDoesNot) {
  levensduur_circuit = enkel_circuit;
  levensduur_kabel = enkel_kabel;
  klik_levensduurvak(Levensduurvak::erisUVstraling, true);
  EXPECT_EQ(levensduur_venster.E_levensduur, QStringLiteral("45"));
  klik_levensduurvak(Levensduurvak::eriscoating, true);
  EXPECT_EQ(levensduur_venster.E_levensduur, QStringLiteral("81"));
  levensduur_venster.E_levensduur.clear();
  klik_levensduurvak(Levensduurvak::afdrukken, true);
  EXPECT_TRUE(levensduur_kabel.ageing.afdrukken);
  EXPECT_TRUE(levensduur_venster.E_levensduur.isEmpty());
}

TEST_F(Levensduur, CloseKeepsTheChangesAndTheTitleBarNone) {
  enkel_kabel.ageing.afdrukken = true;
  scherm.acties.push_back([](LevensduurVenster&) {
    klik_levensduurvak(Levensduurvak::afdrukken, false);
    wijzig_levensduurveld(Levensduurveld::bedrijfs_uren, QStringLiteral("4000"));
    return false;
  });
  open();
  EXPECT_TRUE(enkel_kabel.ageing.afdrukken);
  EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, 8760);
  scherm.acties.push_back([](LevensduurVenster&) {
    klik_levensduurvak(Levensduurvak::afdrukken, false);
    klik_levensduurvak(Levensduurvak::eristrilling, true);
    wijzig_levensduurveld(Levensduurveld::bedrijfs_uren, QStringLiteral("4000"));
    return true;
  });
  open();
  EXPECT_FALSE(enkel_kabel.ageing.afdrukken);
  EXPECT_TRUE(enkel_kabel.ageing.eristrilling);
  EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, 4000);
  // Without a screen the form closes as through the title bar.
  installeer_levensduur_scherm(nullptr);
  enkel_circuit.bedrijfs_uren = 100;
  open();
  EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, 100);
}

TEST_F(Levensduur, InformationBoxesFollowTheCalculationSettings) {
  lijst2& k = enkel_kabel;
  const int T = kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr];
  k.parallel = 3;
  k.naast_elkaar_ivmparallmeetellen = 0;
  k.legwijze = 6;
  k.corrigerenvoorhogebedrijfstemp = true;
  k.kontinuebelasting_enmaximaal = 0;
  k.temp_core_maxbedrijfstemp = T - 10;
  k.korterelevensduur = 2;
  LevensduurVenster v;
  scherm.acties.push_back([&](LevensduurVenster& w) {
    v = w;
    return false;
  });
  open();
  EXPECT_TRUE(v.CB_naast_elkaar_ivmparallmeetellen && v.CB_naast_elkaar_ivmparallmeetellen_enabled);
  EXPECT_FALSE(v.CB_corrigerenvoorhogebedrijfstemp);
  EXPECT_TRUE(v.CB_corrigerenvoorhogebedrijfstemp_enabled);
  EXPECT_TRUE(v.CB_kontinuebelasting_enmaximaal);
  EXPECT_TRUE(v.CB_max_core_temp_l);
  EXPECT_FALSE(v.CB_max_core_temp_h);
  EXPECT_TRUE(v.CB_korterelevensduur_l);
  EXPECT_FALSE(v.CB_korterelevensduur_k);
  // A lowered core temperature and a longer life: the user is warned, the form still opens.
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_TRUE(regel(0, 0).startsWith(QStringLiteral("To calculate the cable's service life")));

  k.parallel = 1;
  k.legwijze = 1;
  k.temp_core_maxbedrijfstemp = T;
  k.korterelevensduur = 0;
  scherm.acties.push_back([&](LevensduurVenster& w) {
    v = w;
    return false;
  });
  open();
  EXPECT_FALSE(v.CB_naast_elkaar_ivmparallmeetellen || v.CB_naast_elkaar_ivmparallmeetellen_enabled);
  EXPECT_FALSE(v.CB_corrigerenvoorhogebedrijfstemp || v.CB_corrigerenvoorhogebedrijfstemp_enabled);
  EXPECT_FALSE(v.CB_max_core_temp_l || v.CB_max_core_temp_h);
  EXPECT_EQ(aantal_meldingen(), 1);
}

TEST_F(Levensduur, ImperialUnitsShowTheNoteInFahrenheit) {
  eenheden_metrisch = false;
  enkel_kabel.temp_core_maxbedrijfstemp = 90;
  LevensduurVenster v;
  scherm.acties.push_back([&](LevensduurVenster& w) {
    v = w;
    return false;
  });
  open();
  eenheden_metrisch = true;
  EXPECT_EQ(v.L_NB22.trimmed(), QStringLiteral("194"));
  EXPECT_EQ(v.L_NB23, QStringLiteral("°F"));
}

// A cable in the ground (reference 20 °C) whose core may reach only 20 °C: no estimate exists. The life
// routine says so, and the field shows no life instead of its error value 2.
TEST_F(Levensduur, NoEstimateShowsNoLife) {
  enkel_kabel.legwijze = 6;
  enkel_kabel.temp_amb = 19;
  enkel_kabel.temp_core_maxbedrijfstemp = 20;
  LevensduurVenster v;
  scherm.acties.push_back([&](LevensduurVenster& w) {
    v = w;
    return false;
  });
  open();
  EXPECT_EQ(v.E_levensduur, QStringLiteral("-"));
  ASSERT_EQ(aantal_meldingen(), 2);
  EXPECT_TRUE(regel(1, 0).startsWith(QStringLiteral("error, lifespan could not be calculated")));
  // A real life of 2 years is still shown: x = 1 at 90 °C in air.
  levensduur_circuit = enkel_circuit;
  levensduur_kabel = enkel_kabel;
  levensduur_kabel.legwijze = 1;
  levensduur_kabel.temp_amb = 30;
  levensduur_kabel.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[levensduur_kabel.kabeltype_volgnr];
  levensduur_kabel.kbl_adertemp = 90;
  toon_levensduur();
  EXPECT_EQ(levensduur_venster.E_levensduur, QStringLiteral("2"));
}

// Telling a 2-year life from no estimate asks nothing twice: an ambient above the type's 90 °C is
// reported once per recomputation, and a core at 100 °C still has its 2 years. In air a touch limit of
// 25 °C lies below the reference 30 °C: no estimate either.
TEST_F(Levensduur, EachRecomputationReportsOnceAndAMaximumUnderTheReferenceGivesNoLife) {
  levensduur_circuit = enkel_circuit;
  levensduur_kabel = enkel_kabel;
  levensduur_kabel.temp_amb = kabeltypen.kabelmaxbedrijfstemp[levensduur_kabel.kabeltype_volgnr] + 5;
  levensduur_kabel.kbl_adertemp = 100;
  const int voor = aantal_meldingen();
  toon_levensduur();
  EXPECT_EQ(levensduur_venster.E_levensduur, QStringLiteral("2"));
  EXPECT_EQ(aantal_meldingen() - voor, 1);
  levensduur_kabel.temp_amb = 20;
  levensduur_kabel.temp_core_maxbedrijfstemp = 25;
  levensduur_kabel.kbl_adertemp = 40;
  toon_levensduur();
  EXPECT_EQ(levensduur_venster.E_levensduur, QStringLiteral("-"));
  EXPECT_EQ(aantal_meldingen() - voor, 2);
}

TEST_F(Levensduur, TheLabelNamesTheHoursInTheUsersLanguage) {
  levensduur_circuit = enkel_circuit;
  levensduur_kabel = enkel_kabel;
  levensduur_circuit.bedrijfs_uren = 4380;
  const int was = taal_index;
  taal_index = 1;
  toon_levensduur();
  EXPECT_EQ(levensduur_venster.L_tijdensbedrijfsuren, QStringLiteral("(during the 4380 operating hours)"));
  taal_index = 2;
  toon_levensduur();
  EXPECT_EQ(levensduur_venster.L_tijdensbedrijfsuren, QStringLiteral("(während die 4380 Betriebsstunden)"));
  taal_index = was;
}

}  // namespace
