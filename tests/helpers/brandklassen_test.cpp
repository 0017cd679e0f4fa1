#include "helpers/brandklassen.h"

#include <gtest/gtest.h>

#include "scripted_presenter.h"

namespace {

struct Geval {
  const char* naam;
  int land;
  lijst210 keuze;
  const char* klasse;
  int kleur;
};

lijst210 nl(int functie, int grens, int vrij, bool halogeenvrij = false) {
  lijst210 b;
  b.land = cpr_land_nl;
  b.Gebruiksfunctie = functie;
  b.Grenswaarden = grens;
  b.Vrijgesteld = vrij;
  b.halogeenvrij = halogeenvrij;
  return b;
}
lijst210 gedeeld(int land, int klasse, int sonder = 0, int weitere = 0, int vluchtweg = 0, int bron = 0) {
  lijst210 b;
  b.land = land;
  b.Bouwklasse = klasse;
  b.Sonderbauten = sonder;
  b.Weitere_Zuordnung = weitere;
  b.vluchtweg = vluchtweg;
  b.bron = bron;
  return b;
}
lijst210 nen(int gebruikers, int bouwkundig, int bezetting, int brandgevaar, int kabels, int vluchtweg = 0) {
  lijst210 b;
  b.land = 4;
  b.gebruikers = gebruikers;
  b.bouwkundig = bouwkundig;
  b.bezetting = bezetting;
  b.brandgevaar = brandgevaar;
  b.aantalkabels = kabels;
  b.vluchtweg = vluchtweg;
  return b;
}

QString bepaal(lijst210& b, int* kleur) {
  if (b.land == 4) return bepaal_brandklasse_NEN8012(b, 1, kleur);
  switch (b.land) {
    case cpr_land_nl: return bepaal_brandklasse_NL(b, 1, kleur);
    case cpr_land_en: return bepaal_brandklasse_EN(b, 1, kleur);
    case cpr_land_be: return bepaal_brandklasse_BE(b, 1, kleur);
    case cpr_land_de: return bepaal_brandklasse_DE(b, 1, kleur);
    case cpr_land_at: return bepaal_brandklasse_AT(b, 1, kleur);
    default: return bepaal_brandklasse_FR(b, 1, kleur);
  }
}

const Geval gevallen[] = {
    {"NL housing, inner side escape route", 0, nl(0, 0, 2), "B2ca s1 d2 a1", brandkleur_b},
    {"NL cell function", 0, nl(5, 2, 1), "Cca s2 d2 a1", brandkleur_c},
    {"NL office outside", 0, nl(10, 5, 2), "Dca s3 d2 a3", brandkleur_d},
    {"NL no requirement", 0, nl(17, 1, 2), "", brandkleur_geen},
    {"NL below 5 %", 0, nl(3, 3, 0), "Eca ", brandkleur_e_nl},
    {"NL high roof", 0, nl(0, 0, 8), "B2ca s3 d2 a1", brandkleur_b},
    {"NL high roof halogen-free", 0, nl(0, 0, 8, true), "B2ca s1 d2 a1 halogeenvrij", brandkleur_b},
    {"NL in wall", 0, nl(0, 0, 4), "n.v.t.", brandkleur_geen},
    {"NL exemption out of range", 0, nl(0, 0, 10), "Eca ", brandkleur_e_nl},
    {"BE bundled", cpr_land_be, gedeeld(cpr_land_be, 1), "Cca s3,d2,a3", brandkleur_c},
    {"BE out of range", cpr_land_be, gedeeld(cpr_land_be, 5), "Eca", brandkleur_e},
    {"EN bundle improved", cpr_land_en, gedeeld(cpr_land_en, 3), "Dca s2,d2,a3", brandkleur_d},
    {"EN data improved", cpr_land_en, gedeeld(cpr_land_en, 5), "Cca s1 d2 a2", brandkleur_c},
    {"DE nothing answered", cpr_land_de, gedeeld(cpr_land_de, 0), "", brandkleur_geen},
    // No escape-route rule for the small classes: the route asks what the building asks.
    {"DE small building escape route", cpr_land_de, gedeeld(cpr_land_de, 1, 0, 0, 1), "Eca", brandkleur_e},
    {"DE high-bay storage", cpr_land_de, gedeeld(cpr_land_de, 0, 16), "Eca", brandkleur_e},
    {"DE further assignment wins", cpr_land_de, gedeeld(cpr_land_de, 5, 0, 2), "B2ca s1 d1 a1", brandkleur_b},
    {"AT bed wings OVE", cpr_land_at, gedeeld(cpr_land_at, 0, 7), "Cca s1b d2 a1", brandkleur_c},
    {"AT bed wings ZVEI", cpr_land_at, gedeeld(cpr_land_at, 0, 7, 0, 0, 1), "B2ca s1a d1 a1", brandkleur_b},
    {"AT traffic escape route", cpr_land_at, gedeeld(cpr_land_at, 0, 9, 0, 1), "B2ca s1a - a1", brandkleur_b},
    {"AT industry OVE", cpr_land_at, gedeeld(cpr_land_at, 0, 0, 1), "-", brandkleur_geen},
    {"AT industry source 2 counts as ZVEI", cpr_land_at, gedeeld(cpr_land_at, 0, 0, 1, 0, 2), "Cca s1b d2 a1",
     brandkleur_c},
    {"FR shop small", cpr_land_fr, gedeeld(cpr_land_fr, 3, 3), "Dca s2 d2 a2", brandkleur_d},
    {"FR shop medium", cpr_land_fr, gedeeld(cpr_land_fr, 2, 3), "Cca s1 d1 a1", brandkleur_c},
    {"FR special type wins", cpr_land_fr, gedeeld(cpr_land_fr, 4, 3, 4), "Cca s1 d1 a1", brandkleur_c},
    {"FR category alone", cpr_land_fr, gedeeld(cpr_land_fr, 1), "", brandkleur_geen},
    {"NEN lowest", 4, nen(0, 0, 0, 0, 0), "Eca", brandkleur_e},
    {"NEN multi-core scores 4", 4, nen(0, 0, 0, 0, 3), "Eca", brandkleur_e},
    {"NEN 7", 4, nen(1, 1, 0, 0, 0), "Dca -s2,d2,a3", brandkleur_d},
    {"NEN 12", 4, nen(2, 1, 1, 0, 0), "Cca -s1,d1,a1", brandkleur_c},
    {"NEN 22", 4, nen(3, 1, 1, 2, 3), "B2ca -s1,d1,a1", brandkleur_b},
    {"NEN escape route", 4, nen(0, 0, 0, 0, 0, 1), "B2ca -s1,d1,a1", brandkleur_b},
};

}  // namespace

TEST(Brandklassen, EachCountrysTableGivesItsClassAndColour) {
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    lijst210 b = g.keuze;
    int kleur = -1;
    EXPECT_EQ(bepaal(b, &kleur), QString::fromUtf8(g.klasse));
    EXPECT_EQ(kleur, g.kleur);
  }
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST(Brandklassen, NenCorrectionsAreReportedExceptANegativeUserGroup) {
  lijst210 b = nen(-1, 0, 0, 0, 0);
  bepaal_brandklasse_NEN8012(b, 1);
  EXPECT_EQ(b.gebruikers, 0);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  b = nen(4, 0, 0, 3, 0);
  bepaal_brandklasse_NEN8012(b, 1);
  EXPECT_EQ(b.gebruikers, 3);
  EXPECT_EQ(b.brandgevaar, 2);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).startsWith("Someting went wrong"));
}

TEST(Brandklassen, FixedClassWinsAndCountriesWithoutRulesGiveNone) {
  lijst210 b = nl(0, 0, 2);
  b.is_vast_ingesteld = 1;
  b.ingestelde_klasse = QStringLiteral("Cca s1 d1 a1");
  EXPECT_EQ(bepaal_brandklasse_land(b, 1), "Cca s1 d1 a1");
  b.is_vast_ingesteld = 0;
  b.land = 4;
  EXPECT_EQ(bepaal_brandklasse_land(b, 1), QString());
}

TEST(Brandklassen, ClassWithColourIgnoresTheFixedClassAndLeavesOtherCountriesAlone) {
  lijst210 b = nl(10, 5, 2);
  b.is_vast_ingesteld = 1;
  QString tekst = QStringLiteral("vooraf");
  int kleur = 7;
  bepaal_brandklasse_land_kleur(tekst, kleur, b);
  EXPECT_EQ(tekst, "Dca s3 d2 a3");
  EXPECT_EQ(kleur, brandkleur_d);
  b.land = 25;
  tekst = QStringLiteral("vooraf");
  bepaal_brandklasse_land_kleur(tekst, kleur, b);
  EXPECT_EQ(tekst, "vooraf");
  EXPECT_EQ(kleur, brandkleur_d);
}

TEST(Brandklassen, IndexCheckKeepsWhatTheOwnCountryAllows) {
  lijst2 k;
  k.brandklassen = gedeeld(cpr_land_de, 5, 17);
  k.brandklassen.Gebruiksfunctie = 18;
  k.brandklassen.Grenswaarden = -1;
  check_brandklassen_alle_landen_index(k);
  EXPECT_EQ(k.brandklassen.Bouwklasse, 5);
  EXPECT_EQ(k.brandklassen.Sonderbauten, 17);
  EXPECT_EQ(k.brandklassen.Gebruiksfunctie, 17);
  EXPECT_EQ(k.brandklassen.Grenswaarden, -1);
  k.brandklassen.land = cpr_land_at;
  check_brandklassen_alle_landen_index(k);
  EXPECT_EQ(k.brandklassen.Bouwklasse, 3);
  EXPECT_EQ(k.brandklassen.Sonderbauten, 9);
}
