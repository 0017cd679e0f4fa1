#include "model/bereikcontrole.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "model/doorsneden.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {
class Bereik : public ::testing::Test {
 protected:
  void SetUp() override {
    taal_index = 1;
    for (int s = 0; s < aantal_doorsnede_systemen; ++s) zet_doorsnede_maten(s);
    vul_doorsneden_tabel(systeem_mm2);
    locatie_teksten[1].clear();
    locatie_gezet = 0;
  }
  void TearDown() override {
    taal_index = 0;
    vul_doorsneden_tabel(systeem_mm2);
  }
  const std::vector<OpgenomenMelding>& meldingen() { return test_presenter().meldingen; }
};
}  // namespace

TEST_F(Bereik, RaisingStopsAtTheMaximumAndClampsANonPositiveNumber) {
  bool opgehoogd = false, begrensd = false;
  int n = 30;
  check_ophogen(1, 0, QStringLiteral("u1"), n, 2, 31, QStringLiteral("zekering"), QStringLiteral("fuse"),
                QStringLiteral("Sicherung"), opgehoogd, begrensd);
  EXPECT_EQ(n, 30);
  EXPECT_FALSE(opgehoogd);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(0), QStringLiteral("The fuse could not be increased in size any more"));
  EXPECT_EQ(meldingen()[0].args.soort, melding_fout);

  n = 29;
  check_ophogen(1, 0, QString(), n, 2, 31, QString(), QString(), QString(), opgehoogd, begrensd);
  EXPECT_EQ(n, 31);
  EXPECT_TRUE(opgehoogd);
  EXPECT_FALSE(begrensd);

  n = 0;
  check_ophogen(1, 0, QString(), n, 0, 31, QStringLiteral("kabel"), QStringLiteral("cable"),
                QStringLiteral("Kabel"), opgehoogd, begrensd);
  EXPECT_EQ(meldingen().back().regel(0),
            QStringLiteral("Program error: the cable has a negative index number."));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(begrensd);
}

TEST_F(Bereik, CodeChecksAcceptTheirRangeAndSetOneOtherwise) {
  int code = 50;
  EXPECT_TRUE(check_afscherming_nr(1, 0, QString(), code, 7, true));
  code = 51;
  EXPECT_FALSE(check_afscherming_nr(1, 0, QString(), code, 7, true));
  EXPECT_EQ(code, 1);
  EXPECT_EQ(meldingen().back().regel(0), QStringLiteral("Error 7, shield number not defined, 51"));
  for (int goed : {0, 5}) {
    code = goed;
    EXPECT_TRUE(check_aarde_nr(1, 0, QString(), code, 3, true));
    EXPECT_TRUE(check_nul_nr(1, 0, QString(), code, 3, true));
  }
  taal_index = 2;
  code = 6;
  EXPECT_FALSE(check_aarde_nr(1, 0, QString(), code, 3, true));
  EXPECT_EQ(code, 1);
  EXPECT_EQ(meldingen().back().regel(0), QStringLiteral("Fehler  3, erdenummer nicht definiert, 6"));
  const size_t gezien = meldingen().size();
  code = -1;
  EXPECT_FALSE(check_nul_nr(1, 0, QString(), code, 3, false));
  EXPECT_EQ(code, 1);
  EXPECT_EQ(meldingen().size(), gezien) << "no message without meld";
}

TEST_F(Bereik, AFixedSizeOutOfRangeBecomesSize11AndIsRecordedAsTheLastLocation) {
  lijst2 k;
  k.aarde = 5;
  k.aardevastedoorsnedenr = 32;
  EXPECT_FALSE(check_vaste_doorsnede(1, 0, QStringLiteral("u1.aarde"), vaste_doorsnede_aarde, k));
  EXPECT_EQ(k.aardevastedoorsnedenr, 11);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(1), QStringLiteral("Set cross section is now set to 16 mm²."));
  EXPECT_EQ(test_platform().klembord, QStringLiteral("u1.aarde"));
  EXPECT_EQ(locatie_teksten[1], QStringLiteral("u1.aarde"));
  EXPECT_EQ(locatie_gezet, 1);

  k.nul = 4;  // not fixed: its number is not looked at
  k.nulvastedoorsnedenr = 99;
  EXPECT_TRUE(check_vaste_doorsnede(1, 0, QString(), vaste_doorsnede_nul, k));
  EXPECT_EQ(k.nulvastedoorsnedenr, 99);
  EXPECT_TRUE(check_vaste_doorsnede(1, 0, QString(), 4, k)) << "a wrong kind is a program error, not a fix";
  EXPECT_EQ(meldingen().back().regel(0), QStringLiteral("Program error, call test range wrong number"));

  vul_doorsneden_tabel(systeem_swg);
  k.afgeschermd = afscherming_vaste_doorsnede;
  k.afgeschermdvastedoorsnedenr = 25;
  EXPECT_FALSE(check_vaste_doorsnede(1, 0, QString(), vaste_doorsnede_scherm, k)) << "SWG has 19 sizes";
  EXPECT_EQ(k.afgeschermdvastedoorsnedenr, 11);
}

TEST_F(Bereik, StepSettingAcceptsZeroToSixteenAndTheSpecialSteps) {
  for (const char* goed : {"16", "0", "106", "110", "116", " 7 "}) {
    int w = -5;
    check_maximum_waarde(1, 0, QString(), QString::fromLatin1(goed), w);
    EXPECT_EQ(w, QString::fromLatin1(goed).trimmed().toInt()) << goed;
  }
  EXPECT_TRUE(meldingen().empty());
  for (const char* fout : {"17", "-1", "200"}) {
    int w = 5;
    check_maximum_waarde(1, 0, QString(), QString::fromLatin1(fout), w);
    EXPECT_EQ(w, 0) << fout;
  }
  EXPECT_EQ(meldingen().size(), 3u);
  EXPECT_EQ(meldingen()[0].regel(0),
            QStringLiteral("Maximum allowed setting is: +16, the minimum setting is 0."));
  int w = 5;
  check_maximum_waarde(1, 0, QString(), QStringLiteral("abc"), w);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(meldingen().size(), 3u) << "text that is not a number: no message";
}

TEST_F(Bereik, SizeNumberCheckReportsAndRepairsOnlyWhenAsked) {
  int n = 0;
  EXPECT_FALSE(check_doorsnede_volgnr(1, 0, QStringLiteral("x"), 12, 3, 4, n, false));
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(meldingen().empty());
  n = 32;
  EXPECT_FALSE(check_doorsnede_volgnr(1, 0, QStringLiteral("route"), 12, 3, 4, n, true));
  EXPECT_EQ(n, 1);
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(0), QStringLiteral("Error nr 12/3/4, cross section number out of range"));
  EXPECT_EQ(meldingen()[0].regel(1), QStringLiteral("Cross section nr was: 32 and is now set to 0.25 mm²."));
  EXPECT_EQ(locatie_teksten[1], QStringLiteral("route"));
  n = 31;
  EXPECT_TRUE(check_doorsnede_volgnr(1, 0, QString(), 1, 2, 3, n, true));
  vul_doorsneden_tabel(systeem_swg);
  EXPECT_FALSE(check_doorsnede_volgnr(1, 0, QString(), 1, 2, 3, n, false))
      << "entry 31 does not exist in SWG";
  n = 19;
  EXPECT_TRUE(check_doorsnede_volgnr(1, 0, QString(), 1, 2, 3, n, false));
}

struct AardeGeval {
  double stroom_a;
  int parallel;
  int volgnr;  // mm² sequence number
  double begin_mm2;
  double verwacht_mm2;
};

class MinimaleAarde : public Bereik, public ::testing::WithParamInterface<AardeGeval> {};

// IEC 60364-5-54 Table 54.2: S <= 16: S; 16 < S <= 35: 16; S > 35: S/2; never below 4 mm², 50 mm²
// from 200 A, and never lowered.
TEST_P(MinimaleAarde, FollowsTable54_2) {
  const AardeGeval g = GetParam();
  lijst2 k;
  k.parallel = g.parallel;
  k.doorsnedenr = g.volgnr;
  double p = g.begin_mm2;
  bepaal_minimale_aardegeleider_doorsnede(g.stroom_a, k, p);
  EXPECT_DOUBLE_EQ(p, g.verwacht_mm2);
}

INSTANTIATE_TEST_SUITE_P(Tabel54_2, MinimaleAarde,
                         ::testing::Values(AardeGeval{20, 1, 6, 0, 4},       // 1.5 mm²: the 4 mm² floor
                                           AardeGeval{50, 1, 10, 2.5, 10},   // 10 mm²
                                           AardeGeval{50, 1, 11, 2.5, 16},   // 16 mm²
                                           AardeGeval{80, 1, 12, 2.5, 16},   // 25 mm²
                                           AardeGeval{100, 2, 11, 2.5, 16},  // 2 x 16 = 32 mm²
                                           AardeGeval{100, 1, 13, 2.5, 16},  // 35 mm²
                                           AardeGeval{150, 1, 14, 2.5, 25},  // 50 mm²
                                           AardeGeval{180, 2, 16, 2.5, 95},  // 2 x 95 mm²
                                           AardeGeval{250, 1, 12, 2.5, 50},  // 200 A and more: 50 mm²
                                           AardeGeval{50, 1, 14, 35, 35}));  // never lowered

TEST(Mantel, PropertiesAreSetByAnyOfThreeFieldsAndClearedTogether) {
  lijst2 k;
  EXPECT_FALSE(is_manteleigenschappen_ingesteld(k.manteleigenschappen));
  k.manteleigenschappen.mantelgeribbeldoppervlak = 1;
  k.manteleigenschappen.mantelgeribbeldoppervlak_faktor = 0.9;
  EXPECT_TRUE(is_manteleigenschappen_ingesteld(k.manteleigenschappen));
  k.manteleigenschappen.mantelkleur = 3;
  wis_manteleigenschappen(k);
  EXPECT_FALSE(is_manteleigenschappen_ingesteld(k.manteleigenschappen));
  EXPECT_EQ(k.manteleigenschappen.mantelgeribbeldoppervlak_faktor, 0.0);
}

TEST_F(Bereik, ThermalSettingMultiplesByIndex) {
  lijst5 v;
  const std::pair<int, double> rekenen[] = {{1, 1.05}, {3, 1.05}, {4, 1.1}, {9, 1.7},
                                            {10, 2.0}, {14, 5.0}, {15, 1.0}};
  for (const auto& [index, veelvoud] : rekenen) {
    v.th_bev = index;
    EXPECT_DOUBLE_EQ(check_veiligheid_index(v, false), veelvoud) << index;
    EXPECT_DOUBLE_EQ(check_veiligheid_index(v, true), index <= 3 ? 1.0 : veelvoud) << index;
  }
  EXPECT_TRUE(meldingen().empty());

  veiligheidstypen.omschr[1999][1] = QStringLiteral("B-curve 10 kA");
  v.th_bev = 0;
  v.veiligheidtype_volgnr = 1999;
  EXPECT_DOUBLE_EQ(check_veiligheid_index(v, false), 1.05) << "index 0 counts as 1";
  EXPECT_EQ(v.th_bev, 0) << "the caller's record is not changed";
  ASSERT_EQ(meldingen().size(), 1u);
  EXPECT_EQ(meldingen()[0].regel(0), QStringLiteral("Thermic adjust of circuit breaker not correct"));
  EXPECT_EQ(meldingen()[0].regel(1), QStringLiteral("(Was set on index= 0, type = B-curve 10 kA)."));
  veiligheidstypen.omschr[1999][1].clear();
}
