#include "app/kabelu1_legging.h"

#include "kabelu1_testomgeving.h"
#include "model/meldingvlaggen.h"

namespace {

class Legging : public Kabelu1Test {};

TEST_F(Legging, ImperialLengthAndTemperatureAreStoredInMetresAndCelsius) {
  eenheden_metrisch = false;
  EXPECT_TRUE(wijzig_lengte(QStringLiteral("100")));
  EXPECT_NEAR(enkel_kabel.lengte, 30.48037, 1e-5);
  wijzig_omgevingstemp(QStringLiteral("77"));
  EXPECT_EQ(enkel_kabel.temp_amb, 25);
  wijzig_grondkabeldiepte(QStringLiteral("3"));
  EXPECT_NEAR(enkel_kabel.grondkabeldiepte, 3 / 3.2808, 1e-9);
}

TEST_F(Legging, TypedValuesAsTheFieldsReadThem) {
  wijzig_omgevingstemp(QStringLiteral("22.5"));
  EXPECT_EQ(enkel_kabel.temp_amb, 22);
  wijzig_omgevingstemp(QStringLiteral("23,5"));
  EXPECT_EQ(enkel_kabel.temp_amb, 24);
  wijzig_maxspanningsverlies(QStringLiteral("12,5"));
  EXPECT_DOUBLE_EQ(enkel_kabel.dumax, 12.5);
  wijzig_harmonischen(QStringLiteral("12.5"));
  EXPECT_EQ(enkel_kabel.harmonischen, 12);
  wijzig_grondkabeldiepte(QStringLiteral("0,8"));
  EXPECT_DOUBLE_EQ(enkel_kabel.grondkabeldiepte, 0.8);
  wijzig_grondkabeldiepte(QStringLiteral("n/a"));
  EXPECT_DOUBLE_EQ(enkel_kabel.grondkabeldiepte, 0);
  EXPECT_FALSE(wijzig_grondweerstand(QStringLiteral("0,001")));
  EXPECT_TRUE(wijzig_grondweerstand(QStringLiteral("1,5")));
}

TEST_F(Legging, LengthWithASecondRouteNamesBothLengthsUntilNotAgain) {
  getoond_melding_041 = 0;
  enkel_kabel.dubbele_legwijze = true;
  enkel_kabel_route2.lengte = 20;
  EXPECT_TRUE(wijzig_lengte(QStringLiteral("30")));
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 1),
            QStringLiteral("(A 2d route is activated and the length of it is set to 20 m. The total "
                           "cable length is thus 30+20 = 50 m)."));
  test_presenter().antwoord(melding_knop2);
  wijzig_lengte(QStringLiteral("31"));
  wijzig_lengte(QStringLiteral("32"));
  EXPECT_EQ(aantal_meldingen(), 2);
}

TEST_F(Legging, IncompleteLengthIsStoredButAsksNothing) {
  getoond_melding_041 = 0;
  enkel_kabel.dubbele_legwijze = true;
  EXPECT_FALSE(wijzig_lengte(QStringLiteral("12x")));
  EXPECT_DOUBLE_EQ(enkel_kabel.lengte, 12);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Legging, ExZoneWithASecondRouteIsRefused) {
  enkel_kabel.dubbele_legwijze = true;
  EXPECT_FALSE(wijzig_EX(true));
  EXPECT_FALSE(enkel_kabel.EX_ja);
  EXPECT_EQ(aantal_meldingen(), 1);
}

TEST_F(Legging, ExZoneClickThatChangesNothingKeepsScreenAndEarth) {
  enkel_kabel.EX_ja = true;
  enkel_kabel.afgeschermd = 0;
  enkel_kabel.aarde = 1;
  EXPECT_TRUE(wijzig_EX(true));
  EXPECT_EQ(enkel_kabel.afgeschermd, 0);
  EXPECT_EQ(enkel_kabel.aarde, 1);
  EXPECT_EQ(aantal_meldingen(), 0);
  EXPECT_TRUE(test_presenter().waardevragen.empty()) << "only a real change asks the temperature class";
}

TEST_F(Legging, OptionBoxesFollowWhatTheQueryLeft) {
  EXPECT_TRUE(wijzig_grond_intermittend(true));
  EXPECT_EQ(enkel_kabel.grond_intermittend_keuze, 1);
  EXPECT_FALSE(wijzig_grond_intermittend(false));
  EXPECT_EQ(enkel_kabel.grond_intermittend_keuze, 0);

  WaardeAntwoord geannuleerd;
  geannuleerd.ok = false;
  test_presenter().antwoord_waarde(geannuleerd);
  EXPECT_FALSE(wijzig_schip_intermittend(true)) << "a cancelled ship query leaves the box unticked";
  EXPECT_FALSE(enkel_kabel.schip_intermittend);

  EXPECT_TRUE(wijzig_parallel_meetellen(true));
  EXPECT_FALSE(wijzig_parallel_meetellen(false));
  EXPECT_EQ(enkel_kabel.naast_elkaar_ivmparallmeetellen, 0);
}

TEST_F(Legging, DoubleRouteSwitchedOffFromTheGroundOnAScreenedCableExplains) {
  enkel_kabel.dubbele_legwijze = true;
  enkel_kabel.legwijze = 5;
  enkel_kabel_route2.legwijze = 6;
  enkel_kabel.afgeschermd = 1;
  enkel_kabel.is_fb = 0;
  enkel_veiligheid.circuit = 51;
  EXPECT_TRUE(wijzig_dubbele_legwijze(false));
  EXPECT_EQ(aantal_meldingen(), 1);

  enkel_kabel.dubbele_legwijze = true;
  enkel_veiligheid.circuit = 40;
  EXPECT_TRUE(wijzig_dubbele_legwijze(false));
  EXPECT_EQ(aantal_meldingen(), 1) << "not for a frequency-converter circuit";

  enkel_kabel.is_fb = 90;
  EXPECT_FALSE(wijzig_dubbele_legwijze(true)) << "refused for a fire-preservation cable";
  EXPECT_FALSE(enkel_kabel.dubbele_legwijze);
}

TEST_F(Legging, MaximumLengthSearchRunsTwiceAndRestsAtMinusOne) {
  std::vector<int> max_afstand_bij_run;
  std::vector<bool> knoppen;
  bool getoond = false;
  enkel_kabel.parallel = 1;
  kabel_parallel_max = 4;
  getoond_melding_075 = 0;
  enkel_kabel.max_afstand = -1;
  EXPECT_TRUE(zoek_maximale_lengte(
      [&] {
        max_afstand_bij_run.push_back(enkel_kabel.max_afstand);
        return true;
      },
      [&](bool aan) { knoppen.push_back(aan); }, [&] { getoond = true; }));
  EXPECT_EQ(max_afstand_bij_run, (std::vector<int>{-1, 1}))
      << "the second run is asked for the maximum length";
  EXPECT_EQ(enkel_kabel.max_afstand, -1);
  EXPECT_TRUE(getoond);
  EXPECT_EQ(knoppen.back(), true);
}

TEST_F(Legging, MaximumLengthSearchStopsAtTheParallelMaximumAndOnCancel) {
  int runs = 0;
  std::vector<bool> knoppen;
  enkel_kabel.parallel = 4;
  kabel_parallel_max = 4;
  zoek_maximale_lengte([&] { return ++runs, true; }, [&](bool aan) { knoppen.push_back(aan); }, [] {});
  EXPECT_EQ(runs, 1) << "no second run at the parallel maximum";
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_TRUE(regel(0, 0).startsWith(QStringLiteral("Not possible to search for the maximum cable length")));

  runs = 0;
  getoond_melding_075 = 0;
  test_presenter().antwoord(melding_knop2);
  knoppen.clear();
  zoek_maximale_lengte([&] { return ++runs, true; }, [&](bool aan) { knoppen.push_back(aan); }, [] {});
  EXPECT_EQ(runs, 0) << "Cancel runs no calculation";
  ASSERT_FALSE(knoppen.empty());
  EXPECT_TRUE(knoppen.back()) << "the result buttons come back in every case";
}

}  // namespace
