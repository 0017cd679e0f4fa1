#include "texts/legwijzeteksten.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"

namespace {
QString s(const char* t) {
  return QString::fromUtf8(t);
}

struct LegGeval {
  int code, vorm;
  bool spatie;
  int taal;
  const char* verwacht;
};

class LegwijzeTekst : public ::testing::TestWithParam<LegGeval> {};

TEST_P(LegwijzeTekst, GivesTheTextOfTheCodeFormAndLanguage) {
  const LegGeval& g = GetParam();
  taal_index = g.taal;
  EXPECT_EQ(geef_legwijze_tekst(g.code, g.vorm, g.spatie), s(g.verwacht));
}

INSTANTIATE_TEST_SUITE_P(
    Voorbeelden, LegwijzeTekst,
    ::testing::Values(LegGeval{1, 2, false, 0, "A1) in profiel tegen een wand"},
                      LegGeval{5, 2, true, 1, "C)  open not perforated tray"},
                      LegGeval{5, 2, false, 1, "C) open not perforated tray"},
                      LegGeval{6, 2, true, 0, "D)  in de grond"},
                      LegGeval{6, 2, false, 2, "D) im Boden (Erdverlegung)"},
                      LegGeval{4, 2, true, 2, "B2) in geschlossen Rinne/Wanne/in Beton/Rohr"},
                      LegGeval{20, 2, false, 1, "EF) 1-core in air"},
                      LegGeval{2, 1, false, 0, "geïsol.e muur"}, LegGeval{20, 1, false, 2, "Einzel in Luft"},
                      LegGeval{7, 1, false, 3, "relâché air"}, LegGeval{7, 1, false, 5, ""},
                      LegGeval{4, 0, false, 2, "B2) im geschlos. Kanal"},
                      LegGeval{20, 3, false, 0, "EF) in de lucht eenaderig"}, LegGeval{1, 0, false, 3, ""},
                      LegGeval{8, 2, false, 0, ""}, LegGeval{0, 1, false, 1, ""}));

// Every language names the same reference method for a code: the French, Spanish and Russian lists
// once lagged the codes (code 5 gave the free-air text).
TEST(LegwijzeTekst, EveryLanguageNamesTheMethodOfTheCode) {
  const std::pair<int, const char*> letters[] = {{1, "A"}, {2, "A"}, {3, "B"},  {4, "B"},
                                                 {5, "C"}, {6, "D"}, {7, "EF"}, {20, "EF"}};
  for (int taal = 0; taal <= 5; ++taal) {
    taal_index = taal;
    for (const auto& [code, letter] : letters) {
      const QString t = geef_legwijze_tekst(code, 2, false);
      EXPECT_TRUE(t.startsWith(s(letter))) << taal << " " << code << " " << t.toStdString();
    }
  }
  taal_index = 3;
  EXPECT_EQ(geef_legwijze_tekst(5, 2, false), s("C) gouttière ouverte non perforée"));
  EXPECT_EQ(geef_legwijze_tekst(6, 2, false), s("D) dans sol"));
  EXPECT_EQ(geef_legwijze_tekst(6, 1, false), s("dans sol"));
  taal_index = 4;
  EXPECT_EQ(geef_legwijze_tekst(7, 2, false), s("EF) aire libre/escalera/perforado"));
  EXPECT_EQ(geef_legwijze_tekst(5, 1, false), s("canal abierto"));
  taal_index = 5;
  EXPECT_EQ(geef_legwijze_tekst(6, 2, false), s("D) в землей"));
}

TEST(GroeperingTekst, SpanishAndSixthBorrowEnglishExceptTheRoll) {
  taal_index = 4;
  EXPECT_EQ(geef_groepering_tekst(6), s("6) en un rollo"));
  EXPECT_EQ(geef_groepering_tekst(2), s("2) against wall/floor/tray"));
  taal_index = 5;
  EXPECT_EQ(geef_groepering_tekst(6), s("6) en un rollo"));
  taal_index = 2;
  EXPECT_EQ(geef_groepering_tekst(5), s("5) auf Leiter/Tragseil/Pritsche"));
  taal_index = 0;
  EXPECT_EQ(geef_groepering_tekst(3), s("3) tegen plafond/wand"));
  EXPECT_EQ(geef_groepering_tekst(7), s(""));
}

TEST(AfstandTekst, SpacingOfTheRecord) {
  lijst2 k;
  k.onderlinge_afstand = 1;
  taal_index = 2;
  EXPECT_EQ(geef_tegen_elkaar_tekst(k), s("1 x Durchmesser"));
  k.onderlinge_afstand = 2;
  taal_index = 1;
  EXPECT_EQ(geef_tegen_elkaar_tekst(k), s("distance 12.5 cm"));
  taal_index = 0;
  EXPECT_EQ(geef_tegen_elkaar_tekst(k), s("afstand 12,5 cm"));
  k.onderlinge_afstand = 5;
  EXPECT_EQ(geef_tegen_elkaar_tekst(k), s(""));
}

TEST(AfstandTekst, ChoiceListInTheGroundHasSixItemsInAirThree) {
  lijst2 k;
  k.legwijze = legwijze_D_grond;
  taal_index = 0;
  const QStringList grond = geef_afstand_keuzelijst(k);
  EXPECT_EQ(grond,
            (QStringList{s("tegen"), s("1D"), s("12,5 cm"), s("25 cm"), s("50 cm"), s(">50 cm (n.v.t.)")}));

  k.legwijze = legwijze_EF;
  taal_index = 1;
  EXPECT_EQ(geef_afstand_keuzelijst(k), (QStringList{s("touching"), s("1D"), s("≥2D (n/a)")}));

  taal_index = 3;
  EXPECT_EQ(geef_afstand_tekst(0, true), s(""));
  EXPECT_EQ(geef_afstand_tekst(2, false), s(""));
  EXPECT_EQ(geef_afstand_tekst(3, false), s("25 cm"));
  EXPECT_EQ(geef_afstand_tekst(3, true), s(""));
}

TEST(OmgevingTekst, FollowsTheLanguagePassedNotTheCurrentOne) {
  taal_index = 0;
  EXPECT_EQ(geef_omgeving_tekst(3, 1), s("cable"));
  EXPECT_EQ(geef_omgeving_tekst(0, 2), s("Offen Luft"));
  EXPECT_EQ(geef_omgeving_tekst(1, 0), s("beveiligingsequipment"));
  EXPECT_EQ(geef_omgeving_tekst(1, 3), s(""));
  EXPECT_EQ(geef_omgeving_tekst(4, 0), s(""));
}

TEST(WatertemperatuurTekst, WaterGroundOrAmbient) {
  lijst2 k;
  k.legwijze = legwijze_D_grond;
  k.legwijze_is_inde_zee = true;
  taal_index = 0;
  EXPECT_EQ(geef_watertemperatuur_tekst(k), s("Watertemperatuur"));
  k.legwijze_is_inde_zee = false;
  EXPECT_EQ(geef_watertemperatuur_tekst(k), s("Bodemtemperatuur"));
  k.legwijze = legwijze_C;
  k.legwijze_is_inde_zee = true;  // the sea counts only in the ground
  taal_index = 2;
  EXPECT_EQ(geef_watertemperatuur_tekst(k), s("Umgebungstemperatur"));
  taal_index = 4;
  EXPECT_EQ(geef_watertemperatuur_tekst(k), s("Ambient temperature"));
}

}  // namespace
