#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "common/taal.h"
#include "dialogs/firesafety/cpr_land.h"
#include "model/meldingvlaggen.h"
#include "scripted_presenter.h"

namespace {

// The user of the forms: clicks the given items, then closes.
struct Klik {
  Brandgroep groep;
  int index;
};
class GescriptScherm : public BrandveiligScherm {
 public:
  std::vector<Klik> klikken;
  std::vector<Brandform> geopend;
  BrandveiligVenster laatste;
  void toon(BrandveiligVenster& v) override {
    geopend.push_back(v.form);
    for (const Klik& k : klikken) kies_brandgroep_item(v, k.groep, k.index);
    laatste = v;
  }
};

// The country question's answer: OK or Cancel and the text in its list.
WaardeAntwoord land_antwoord(bool ok, const QString& land = QString()) {
  WaardeAntwoord a;
  a.ok = ok;
  if (ok) a.teksten[2] = land;
  return a;
}

class Brandveilig : public ::testing::Test {
 protected:
  void SetUp() override {
    installeer_brandveilig_scherm(&scherm);
    taal_index = 1;
    getoond_melding_173 = 1;
  }
  void TearDown() override { installeer_brandveilig_scherm(nullptr); }
  GescriptScherm scherm;
};

struct Geval {
  const char* naam;
  Brandform form;
  lijst210 begin;
  std::vector<Klik> klikken;
  const char* klasse;
  int kleur;
};

lijst210 keuze(int bouwklasse, int sonderbauten, int weitere, int vluchtweg = 0) {
  lijst210 k;
  k.Bouwklasse = bouwklasse;
  k.Sonderbauten = sonderbauten;
  k.Weitere_Zuordnung = weitere;
  k.vluchtweg = vluchtweg;
  return k;
}

lijst210 nl(int gebruik, int grens, int vrij, bool halogeenvrij = false) {
  lijst210 k;
  k.Gebruiksfunctie = gebruik;
  k.Grenswaarden = grens;
  k.Vrijgesteld = vrij;
  k.halogeenvrij = halogeenvrij;
  return k;
}

TEST_F(Brandveilig, EachFormGivesTheClassOfItsTableAfterTheUsersClicks) {
  using G = Brandgroep;
  const Geval gevallen[] = {
      {"NL use function 0, inside extra protected", Brandform::nl, nl(0, 0, 2), {}, "B2ca s1 d2 a1", 255},
      {"NL cell function chosen",
       Brandform::nl,
       nl(0, 2, 1),
       {{G::nl_gebruiksfunctie, 5}},
       "Cca s2 d2 a1",
       33023},
      {"NL halogen-free", Brandform::nl, nl(10, 4, 2, true), {}, "Dca s1 d2 a1 halogeenvrij", 65535},
      {"NL no requirement shows a dash", Brandform::nl, nl(17, 1, 2), {}, "-", 15793151},
      {"NL exempt in English stays n.v.t.", Brandform::nl, nl(3, 3, 4), {}, "n.v.t.", 15793151},
      {"BE evacuation route", Brandform::be, keuze(0, 0, 0), {{G::be_bouwklasse, 2}}, "Cca s1,d2,a1", 33023},
      {"DE nothing answered", Brandform::de, keuze(0, 0, 0), {}, "-", 15793151},
      {"DE high-bay storage in an escape route",
       Brandform::de,
       keuze(0, 0, 0, 1),
       {{G::de_sonderbauten, 16}},
       "B2ca s1 d1 a1",
       255},
      {"AT Bettentrakte after OVE",
       Brandform::at,
       keuze(0, 0, 0),
       {{G::at_sonderbauten, 7}},
       "Cca s1b d2 a1",
       33023},
      {"AT Bettentrakte after ZVEI",
       Brandform::at,
       keuze(0, 0, 0),
       {{G::at_bron, 1}, {G::at_sonderbauten, 7}},
       "B2ca s1a d1 a1",
       255},
      {"FR shop, up to 300 persons",
       Brandform::fr,
       keuze(3, 0, 0),
       {{G::fr_sonderbauten, 3}},
       "Dca s2 d2 a2",
       65535},
      {"FR tents in any category",
       Brandform::fr,
       keuze(1, 0, 0),
       {{G::fr_weitere_zuordnung, 2}},
       "Dca s2 d2 a2",
       65535},
  };
  for (const Geval& g : gevallen) {
    BrandveiligVenster v;
    v.form = g.form;
    v.keuze = g.begin;
    bepaal_brandveilig_klasse(v);
    for (const Klik& k : g.klikken) kies_brandgroep_item(v, k.groep, k.index);
    if (g.form == Brandform::nl && g.begin.halogeenvrij) zet_brand_halogeenvrij(v, true);
    EXPECT_EQ(v.klasse, QString::fromUtf8(g.klasse)) << g.naam;
    EXPECT_EQ(v.kleur, g.kleur) << g.naam;
  }
}

TEST_F(Brandveilig, AnExclusiveAnswerClearsTheOtherQuestionsAndHidesThem) {
  BrandveiligVenster v;
  v.form = Brandform::de;
  v.keuze = keuze(2, 0, 1);
  bepaal_brandveilig_klasse(v);
  kies_brandgroep_item(v, Brandgroep::de_sonderbauten, 3);
  EXPECT_EQ(v.keuze.Bouwklasse, 0);
  EXPECT_EQ(v.keuze.Weitere_Zuordnung, 0);
  EXPECT_TRUE(v.toon_sonderbauten);
  EXPECT_FALSE(v.toon_bouwklasse);
  EXPECT_FALSE(v.toon_weitere);

  // Two answers stored together (a record shared between countries): the further assignment wins and the
  // questions keep their visibility.
  v.keuze = keuze(5, 0, 2);
  bepaal_brandveilig_klasse(v);
  EXPECT_EQ(v.klasse, QStringLiteral("B2ca s1 d1 a1"));
  EXPECT_TRUE(v.toon_sonderbauten);
  EXPECT_FALSE(v.toon_bouwklasse);

  // French: a type in a building hides the special types, and the other way round.
  v = BrandveiligVenster{};
  v.form = Brandform::fr;
  v.keuze = keuze(2, 0, 4);
  kies_brandgroep_item(v, Brandgroep::fr_sonderbauten, 1);
  EXPECT_EQ(v.keuze.Weitere_Zuordnung, 0);
  EXPECT_FALSE(v.toon_weitere);
  EXPECT_TRUE(v.toon_bouwklasse);

  // Belgian and British answers clear the fields the other countries share.
  v = BrandveiligVenster{};
  v.form = Brandform::en;
  v.keuze = keuze(0, 7, 3);
  kies_brandgroep_item(v, Brandgroep::en_klasse, 2);
  EXPECT_EQ(v.keuze.Bouwklasse, 2);
  EXPECT_EQ(v.keuze.Sonderbauten, 0);
  EXPECT_EQ(v.keuze.Weitere_Zuordnung, 0);
}

TEST_F(Brandveilig, TheFormWritesBackWhatTheUserChoseWithoutCancel) {
  lijst2 kabel;
  kabel.brandklassen = keuze(0, 0, 0);
  kabel.brandklassen.land = cpr_land_de;
  scherm.klikken = {{Brandgroep::de_weitere_zuordnung, 2}, {Brandgroep::de_vluchtweg, 1}};
  edit_brandklassen_DE(kabel);
  EXPECT_EQ(kabel.brandklassen.Weitere_Zuordnung, 2);
  EXPECT_EQ(kabel.brandklassen.vluchtweg, 1);
  EXPECT_EQ(kabel.brandklassen.land, cpr_land_de);

  // A stored index beyond the German list is brought back before the form opens.
  kabel.brandklassen.Sonderbauten = 40;
  kabel.brandklassen.Weitere_Zuordnung = 0;
  scherm.klikken.clear();
  edit_brandklassen_DE(kabel);
  EXPECT_EQ(kabel.brandklassen.Sonderbauten, brandgroep_aantal(Brandgroep::de_sonderbauten) - 1);
}

TEST_F(Brandveilig, TheCountryQuestionStoresTheCountryAndOpensItsForm) {
  lijst2 kabel;
  kabel.brandklassen.land = 99;
  // The USA record selects the USA item, not the risk graph after it.
  test_presenter().antwoord_waarde(land_antwoord(false));
  EXPECT_FALSE(kies_cpr_land(kabel));
  ASSERT_EQ(test_presenter().waardevragen.size(), 1u);
  const Keuzeveld& lijst = test_presenter().waardevragen[0].CbB_edit2;
  ASSERT_EQ(lijst.items.size(), 12);
  EXPECT_EQ(lijst.itemindex, 10);
  EXPECT_EQ(lijst.items[10], QLatin1Char(' ') + geef_landnaam(99, 1, false));
  EXPECT_EQ(lijst.items[11], QStringLiteral(" Risk graph"));
  EXPECT_EQ(kabel.brandklassen.land, 99);

  const QString belgie = QLatin1Char(' ') + geef_landnaam(cpr_land_be, 1, false);
  test_presenter().antwoord_waarde(land_antwoord(true, belgie));
  EXPECT_TRUE(kies_cpr_land(kabel));
  EXPECT_EQ(kabel.brandklassen.land, cpr_land_be);
  ASSERT_EQ(scherm.geopend.size(), 1u);
  EXPECT_EQ(scherm.geopend.back(), Brandform::be);

  // The risk graph keeps the country.
  test_presenter().antwoord_waarde(land_antwoord(true, QStringLiteral(" Risk graph")));
  EXPECT_TRUE(kies_cpr_land(kabel));
  EXPECT_EQ(kabel.brandklassen.land, cpr_land_be);
  EXPECT_EQ(scherm.geopend.back(), Brandform::nen8012);

  // Spain has no rules: only the country changes.
  test_presenter().antwoord_waarde(land_antwoord(true, QLatin1Char(' ') + geef_landnaam(4, 1, false)));
  EXPECT_TRUE(kies_cpr_land(kabel));
  EXPECT_EQ(kabel.brandklassen.land, 4);
  EXPECT_EQ(scherm.geopend.size(), 2u);

  // Nothing chosen: an error and no change.
  test_presenter().antwoord_waarde(land_antwoord(true, QStringLiteral("no such country")));
  EXPECT_FALSE(kies_cpr_land(kabel));
  EXPECT_EQ(kabel.brandklassen.land, 4);
  ASSERT_FALSE(test_presenter().meldingen.empty());
  EXPECT_EQ(test_presenter().meldingen.back().regel(0), QStringLiteral("Please make a choice."));
}

TEST_F(Brandveilig, ALanguageWithoutTheRiskGraphHasElevenCountries) {
  taal_index = 3;
  lijst2 kabel;
  test_presenter().antwoord_waarde(land_antwoord(false));
  kies_cpr_land(kabel);
  ASSERT_EQ(test_presenter().waardevragen.size(), 1u);
  EXPECT_EQ(test_presenter().waardevragen[0].CbB_edit2.items.size(), 11);
}

TEST_F(Brandveilig, TheDutchPrintNamesEachInputAndTheClassInDutch) {
  BrandveiligVenster v;
  v.form = Brandform::nl;
  v.keuze = nl(10, 5, 2);
  const std::vector<QString> regels = brandveilig_nl_printregels(v);
  ASSERT_EQ(regels.size(), 12u);
  EXPECT_EQ(regels[1], brandgroep_item(Brandgroep::nl_gebruiksfunctie, 10, 0));
  EXPECT_EQ(regels[9], QStringLiteral("Halogeen vrij: nee"));
  EXPECT_EQ(regels[11], QStringLiteral("Gewenste brandbeperkende eigenschap van de kabel:  Dca s3 d2 a3"));

  // A print stopped in the print-information dialog leaves the screen language as it was.
  print_brandveilig_nl(v);
  EXPECT_EQ(taal_index, 1);
}

}  // namespace
