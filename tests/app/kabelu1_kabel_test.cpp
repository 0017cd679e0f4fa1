#include "app/kabelu1_kabel.h"

#include "common/waardeopvragen.h"
#include "kabelu1_testomgeving.h"
#include "model/kabeltypen.h"
#include "model/predicaten.h"

namespace {

class Kabel : public Kabelu1Test {
 protected:
  // The first catalogue type whose single-core value is `enkeladerig` (0 multi-core, 1 single core).
  static int zoek_type(int enkeladerig) {
    for (int i = 9; i <= aantal_kabeltypen; ++i)
      if (kabeltypen.enkeladerig[i] == enkeladerig && !kabeltypen.omschr[i][1].startsWith(QLatin1Char('-')))
        return i;
    return 0;
  }
};

TEST_F(Kabel, UserConstructionFixesTheFiveChoicesWithOneNotice) {
  const int v = 1;
  kabeltypen.afscherming_aanwezig[v] = 1;
  kabeltypen.nul_aanwezig[v] = 0;
  kabeltypen.aarde_aanwezig[v] = 1;
  kabeltypen.enkeladerig[v] = 1;
  kabeltypen.functiebehoud[v] = 0;
  enkel_kabel.kabeltype_volgnr = v;
  enkel_kabel.afgeschermd = 0;
  enkel_kabel.nul = 1;
  enkel_kabel.een_aderig = false;
  getoond_melding_097 = 0;
  EXPECT_EQ(pas_userconstructie_toe(), 3);
  EXPECT_EQ(enkel_kabel.afgeschermd, 1);
  EXPECT_EQ(enkel_kabel.nul, 0);
  EXPECT_TRUE(enkel_kabel.een_aderig);
  EXPECT_EQ(pas_userconstructie_toe(), 0);
  EXPECT_EQ(aantal_meldingen(), 1);
  zet_kabelu1_beginstand();
}

TEST_F(Kabel, SingleCorePictureFollowsTheCores) {
  enkel_circuit.fasen_is_3 = false;
  enkel_kabel.aarde = 1;
  enkel_kabel.een_aderig = true;
  EXPECT_EQ(een_aderig_plaatje(), QStringLiteral("IMG_een_aderig_iseen_3.png"));
  enkel_circuit.fasen_is_3 = true;
  enkel_kabel.nul = 1;
  enkel_kabel.een_aderig = false;
  EXPECT_EQ(een_aderig_plaatje(), QStringLiteral("IMG_een_aderig_ismeer_5.png"));
}

TEST_F(Kabel, SingleCoreChoiceAgainstAMultiCoreTypeIsCorrected) {
  const int meer = zoek_type(0);
  ASSERT_GT(meer, 0);
  enkel_kabel.kabeltype_volgnr = meer;
  enkel_kabel.een_aderig = true;
  EXPECT_EQ(check_enkeladerig_kabeltype(), 0);
  EXPECT_FALSE(enkel_kabel.een_aderig);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 0),
            QStringLiteral("Your choice for single core cable does not correspond with the type of cable."));
}

TEST_F(Kabel, PreviousTypeTwiceReturnsWithBothRoutes) {
  const int eerste = enkel_kabel.kabeltype_volgnr;
  const int ander = zoek_type(0) != eerste ? zoek_type(0) : zoek_type(1);
  enkel_kabel.legwijze = 5;
  enkel_kabel_route2.lengte = 17;
  ASSERT_TRUE(wijzig_kabeltype(ander));
  EXPECT_EQ(enkel_kabel.kabeltype_volgnr, ander);
  enkel_kabel.legwijze = 6;
  enkel_kabel_route2.lengte = 99;
  ASSERT_TRUE(wissel_vorig_kabeltype());
  EXPECT_EQ(enkel_kabel.kabeltype_volgnr, eerste);
  EXPECT_EQ(enkel_kabel.legwijze, 5) << "the laying travels with the type";
  EXPECT_DOUBLE_EQ(enkel_kabel_route2.lengte, 17);
  ASSERT_TRUE(wissel_vorig_kabeltype());
  EXPECT_EQ(enkel_kabel.kabeltype_volgnr, ander);
  EXPECT_DOUBLE_EQ(enkel_kabel_route2.lengte, 99);
}

TEST_F(Kabel, CancelledTypeChangeKeepsTheEarlierPrevious) {
  kabel_vorig.kabeltype_volgnr = 15;
  const int nu = enkel_kabel.kabeltype_volgnr;
  EXPECT_FALSE(wijzig_kabeltype(0)) << "the heading line is no type";
  EXPECT_EQ(enkel_kabel.kabeltype_volgnr, nu);
  EXPECT_EQ(kabel_vorig.kabeltype_volgnr, 15);
  getoond_melding_074 = 0;
  test_presenter().antwoord(melding_knop2);
  EXPECT_FALSE(wissel_vorig_kabeltype()) << "\"annuleren\" keeps everything";
  EXPECT_EQ(enkel_kabel.kabeltype_volgnr, nu);
}

TEST_F(Kabel, MillikenFactorTakesADecimalCommaAndRefusesValuesOutsideTheRange) {
  enkel_kabel.millikencompensatie_Ks = 0.62;
  for (const char* t : {"1.2", "0.0005", "ks"}) {
    WaardeAntwoord a;
    a.teksten[1] = QString::fromLatin1(t);
    test_presenter().antwoord_waarde(a);
    wijzig_milliken(true);
    EXPECT_DOUBLE_EQ(enkel_kabel.millikencompensatie_Ks, 0.62) << t;
  }
  EXPECT_EQ(aantal_meldingen(), 3);
  EXPECT_TRUE(regel(0, 0).endsWith(QStringLiteral("instead of 1.2.")));
  WaardeAntwoord a;
  a.teksten[1] = QStringLiteral("0,35");
  test_presenter().antwoord_waarde(a);
  wijzig_milliken(true);
  EXPECT_DOUBLE_EQ(enkel_kabel.millikencompensatie_Ks, 0.35);
  EXPECT_FALSE(test_presenter().waardevragen.back().CbB_edit1.items.isEmpty());
}

TEST_F(Kabel, FireFunctionPreservationCanBeSwitchedOff) {
  enkel_kabel.dubbele_legwijze = false;
  enkel_kabel.is_fb = 90;
  EXPECT_FALSE(wijzig_functiebehoud(false));
  EXPECT_EQ(enkel_kabel.is_fb, 0);
  enkel_kabel.dubbele_legwijze = true;
  EXPECT_FALSE(wijzig_functiebehoud(true)) << "refused with a double route";
  EXPECT_EQ(aantal_meldingen(), 1);
}

TEST_F(Kabel, TypedClassStartingWithLowerCaseBOnPvcGivesTheBrittlenessTip) {
  int pvc = 0;
  for (int i = 9; i <= aantal_kabeltypen && !pvc; ++i)
    if (kabeltypen.mantelmateriaal[i][1].toUpper().startsWith(QStringLiteral("PVC"))) pvc = i;
  ASSERT_GT(pvc, 0);
  enkel_kabel.kabeltype_volgnr = pvc;
  getoond_tip_014 = 0;
  getoond_melding_143 = 1;  // the print question of a typed class
  test_presenter().antwoord(melding_knop2);
  wijzig_brandklasse(1, QStringLiteral("b2ca s1"));
  EXPECT_EQ(enkel_kabel.brandklassen.is_vast_ingesteld, 1);
  EXPECT_EQ(enkel_kabel.brandklassen.ingestelde_klasse, QStringLiteral("b2ca s1"));
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_TRUE(regel(0, 0).startsWith(QStringLiteral("Please note that the plastic")));
  EXPECT_EQ(getoond_tip_014, 1);
}

TEST_F(Kabel, EarthReducedTo16Or25GivesItsNotice) {
  getoond_melding_065 = 0;
  wijzig_aarde(3);
  EXPECT_EQ(enkel_kabel.aarde, 3);
  EXPECT_EQ(aantal_meldingen(), 1);
}

}  // namespace
