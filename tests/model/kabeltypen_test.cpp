#include "model/kabeltypen.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "common/tekstbestand.h"
#include "fixtures/fixture_map.h"
#include "model/gedeelde_waarden.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {

const QString lijst = QStringLiteral("List_cabletypes.dat");

class KabeltypenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rho_cu = 0.017241;
    alpha_cu = 0.00393;
    rho_al = 0.028264;
    alpha_al = 0.00403;
  }
};

TEST_F(KabeltypenTest, ReadsEveryFieldOfTheFixtureTypes) {
  FixtureMap m(QStringLiteral("catalogus"));
  laad_kabeltypen();

  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_TRUE(test_platform().stops.empty());
  ASSERT_EQ(aantal_kabeltypen, 11);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(kabeltypen.serienr[i], i);
  const lijst11& k = kabeltypen;
  EXPECT_EQ(k.serienr[9], 100);
  EXPECT_EQ(k.omschr[9][1], QStringLiteral("Cu XLPE"));
  EXPECT_EQ(k.omschr_lang[9][5], QStringLiteral("Cu XLPE (long)"));
  EXPECT_TRUE(k.omschr[9][6].isEmpty());
  EXPECT_EQ(k.land[9], QStringLiteral("NL"));
  EXPECT_EQ(k.afscherming_materiaal[9], QStringLiteral("Cu"));  // "-" with screen code 0
  EXPECT_EQ(k.DoPnr[9], QStringLiteral("DoP-100"));
  EXPECT_EQ(k.aarde_materiaal[9], QStringLiteral("CU"));
  EXPECT_EQ(k.doorsneden_max[9], 31);
  EXPECT_EQ(k.kabelmaxbedrijfstemp[9], 90);
  EXPECT_EQ(k.kabelmaxkortsltemp[9], 250);
  EXPECT_DOUBLE_EQ(k.faktor_thermische_belasting_isolatie_lucht[9], 1.0);
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_fase[9], 0.017241);

  // Screen per size with single and double blanks, lower-case material, flexibility 1, armour 99.
  EXPECT_EQ(k.serienr[10], 200);
  for (int i = 1; i <= 31; ++i) EXPECT_DOUBLE_EQ(k.mm2awg_afscherming_pertype_doorsnede[10][i], i) << i;
  EXPECT_EQ(k.kern_materiaal[10], QStringLiteral("cu"));
  EXPECT_EQ(k.flexibel[10], 2);
  EXPECT_EQ(k.armering_aanwezig[10], 99);
  EXPECT_EQ(k.armering_materiaal[10], QStringLiteral("St"));
  EXPECT_EQ(k.manteleigenschappen[10].mantelkleur, 0);  // 99 in the file
  EXPECT_EQ(k.kabelmaxbedrijfstemp[10], 70);            // deviating temperature of the file
  EXPECT_EQ(k.kabelmaxkortsltemp[10], 250);
  EXPECT_TRUE(k.DoPnr[10].isEmpty());

  // Serial "300 " converts; application 88 forces 250 °C; copper armour stays copper.
  EXPECT_EQ(k.serienr[11], 300);
  EXPECT_EQ(k.kabelmaxbedrijfstemp[11], 250);
  EXPECT_EQ(k.kabelmaxkortsltemp[11], 250);
  EXPECT_EQ(k.armering_aanwezig[11], 2);
  EXPECT_EQ(k.armering_materiaal[11], QStringLiteral("Cu"));
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_armering[11], 0.017241);
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_fase[11], 0.028264);
  EXPECT_LT(k.faktor_thermische_belasting_isolatie_lucht[11], 1.0);
}

TEST_F(KabeltypenTest, AnEndLineInAnyCaseEndsTheList) {
  FixtureMap m;
  for (const char* end : {"END", "end"}) {
    m.schrijf(lijst, {QString::fromLatin1(end)});
    laad_kabeltypen();
    EXPECT_EQ(aantal_kabeltypen, 8) << end;
  }
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(KabeltypenTest, MissingFileIsReportedAndLeavesTheTable) {
  {
    FixtureMap m(QStringLiteral("catalogus"));
    laad_kabeltypen();
  }
  FixtureMap leeg;
  laad_kabeltypen();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).startsWith(QStringLiteral("File does not exist: ")));
  EXPECT_EQ(aantal_kabeltypen, 11);
  EXPECT_EQ(kabeltypen.serienr[9], 100);
  EXPECT_TRUE(test_platform().stops.empty());
}

TEST_F(KabeltypenTest, TypeWithoutEndLineLoadsAndAHeaderAsLastLineIsAFalseEnd) {
  {
    FixtureMap m(QStringLiteral("kabel_zonder_end"));
    laad_kabeltypen();
    EXPECT_EQ(aantal_kabeltypen, 9);
    EXPECT_TRUE(test_presenter().meldingen.empty());
  }
  FixtureMap m(QStringLiteral("kabel_kop_aan_einde"));
  laad_kabeltypen();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(1).contains(
      QStringLiteral("false text:   false end of file detected.")));
  EXPECT_EQ(test_platform().stops, std::vector<int>{3});
}

TEST_F(KabeltypenTest, DuplicateSerialIsReportedAndBothTypesStay) {
  FixtureMap m(QStringLiteral("catalogus"));
  m.vervang_regel(lijst, 62 + 16, QStringLiteral("100"));
  laad_kabeltypen();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& melding = test_presenter().meldingen[0];
  EXPECT_EQ(melding.args.soort, melding_fout);
  EXPECT_EQ(melding.args.tekst[0][0], QStringLiteral("Fout in ") + m.pad(lijst));
  EXPECT_EQ(melding.args.tekst[0][1],
            QStringLiteral(
                "kabeltypen definitie deel van de 2de kabeltype: Cu XLPE scr.\rDubbel serie nummer 100.  "
                "(nummer gekopieerd in klembord)"));
  EXPECT_EQ(melding.args.tekst[1][1],
            QStringLiteral(
                "cable types definition part on the 2th cable type: Cu XLPE scr.\rDouble serial number 100. "
                "(number copied in clipboard)"));
  EXPECT_EQ(test_platform().klembord, QStringLiteral("100"));
  EXPECT_EQ(aantal_kabeltypen, 11);
  EXPECT_EQ(kabeltypen.serienr[9], 100);
  EXPECT_EQ(kabeltypen.serienr[10], 100);
  EXPECT_TRUE(test_platform().stops.empty());
}

TEST_F(KabeltypenTest, LoadErrorShowsPlaceFileAndVersionAndEndsTheProgram) {
  FixtureMap m(QStringLiteral("catalogus"));
  m.vervang_regel(lijst, 62 + 18, QStringLiteral("10 "));  // trailing blank: not a valid application code
  laad_kabeltypen();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& a = test_presenter().meldingen[0].args;
  const QString datum = geef_bestandsdatum(m.pad(lijst));
  EXPECT_EQ(a.tekst[1][0],
            QStringLiteral("Error in ") + m.pad(lijst) + QStringLiteral("\rAt serial number: 200."));
  EXPECT_EQ(a.tekst[1][1],
            QStringLiteral("Cable types definition part on the 2'th cable type, after type: Cu XLPE    "
                           "(copied in clipboard)\rfalse text:   Unknown application type..\r(") +
                versietekst + QStringLiteral(", datebase date: ") + datum + QStringLiteral(")"));
  EXPECT_EQ(a.tekst[0][1].section(QLatin1Char('\r'), 1, 1),
            QStringLiteral("foute tekst:   Onbekende toepassing.."));
  EXPECT_EQ(test_platform().klembord, QStringLiteral("Cu XLPE scr"));
  EXPECT_EQ(test_platform().stops, std::vector<int>{3});
  EXPECT_EQ(aantal_kabeltypen, 10);  // loading stopped at the broken type
}

struct FoutGeval {
  int regel;  // line of the first type
  const char* tekst;
  const char* verwacht;  // English error text
  bool bij_serienr;
};

class KabeltypeFout : public KabeltypenTest, public ::testing::WithParamInterface<FoutGeval> {};

TEST_P(KabeltypeFout, MalformedRecordIsReportedWithItsText) {
  const FoutGeval& g = GetParam();
  FixtureMap m(QStringLiteral("catalogus"));
  if (QString::fromLatin1(g.verwacht).startsWith(QStringLiteral("No screen type")))
    m.vervang_regel(lijst, 20, QStringLiteral("1"));
  if (QString::fromLatin1(g.verwacht).startsWith(QStringLiteral("cross section screen")))
    m.vervang_regel(lijst, 20, QStringLiteral("50"));
  m.vervang_regel(lijst, g.regel, QString::fromLatin1(g.tekst));
  laad_kabeltypen();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& melding = test_presenter().meldingen[0];
  EXPECT_TRUE(melding.regel(1).contains(QStringLiteral("false text:   ") + QString::fromLatin1(g.verwacht)))
      << melding.regel(1).toStdString();
  const QString plek =
      g.bij_serienr ? QStringLiteral("At serial number: 100.") : QStringLiteral("At cable type: Cu XLPE.");
  EXPECT_TRUE(melding.regel(0).endsWith(plek)) << melding.regel(0).toStdString();
  EXPECT_EQ(test_platform().stops, std::vector<int>{3});
}

INSTANTIATE_TEST_SUITE_P(
    Regels, KabeltypeFout,
    ::testing::Values(FoutGeval{15, "g", "Describing text line with ;g expected.", false},
                      FoutGeval{19, "", "Describing text line with ;a expected.", true},
                      FoutGeval{20, "7", "Wrong notice cable screen.", true},
                      FoutGeval{20, "x", "Wrong notice cable screen.", true},
                      FoutGeval{22, "1", "cross section screen per phase cross section", false},
                      FoutGeval{22, "1 2 3", "cross section screen per phase cross section", false},
                      FoutGeval{23, "3", "Wrong notice cable armour.", true},
                      FoutGeval{24, "3", "Wrong notice cable armour.", true},
                      FoutGeval{27, "", "Describing text line with ;c expected.", true},
                      FoutGeval{28, "5", "Wrong notice earth core.", true},
                      FoutGeval{29, "3", "Wrong notice neutral.", true},
                      FoutGeval{30, "x", "single core= x", true},
                      FoutGeval{36, "", "Describing text line with ;s===  expected.", true},
                      FoutGeval{40, "", "Describing text line with ;m===  expected.", true},
                      FoutGeval{53, "", "Describing text line with ;d expected", true},
                      FoutGeval{54, "koper", "unknown core material: \"KOPER\"", true},
                      FoutGeval{55, "messing", "unknown core material: \"MESSING\"", true},
                      FoutGeval{55, "-", "No screen type mentioned, but well aware that is present.", true},
                      FoutGeval{60, "", "Describing text line with ;f expected.", true}));

TEST_F(KabeltypenTest, HeaderThatIsNoMarkerIsReportedAtTheTypeBefore) {
  FixtureMap m(QStringLiteral("catalogus"));
  m.vervang_regel(lijst, 63, QStringLiteral("no marker"));
  laad_kabeltypen();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).endsWith(QStringLiteral("At cable type: Cu XLPE.")));
  EXPECT_TRUE(test_presenter().meldingen[0].regel(1).contains(QStringLiteral("comment= no marker")));
  EXPECT_EQ(aantal_kabeltypen, 9);
}

TEST_F(KabeltypenTest, SingleCharacterMarkersPassAfterTheApplicationBlock) {
  FixtureMap m(QStringLiteral("catalogus"));
  for (int regel : {27, 31, 36, 40, 53, 60}) m.vervang_regel(lijst, regel, QStringLiteral("x"));
  laad_kabeltypen();
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_EQ(aantal_kabeltypen, 11);
}

}  // namespace
