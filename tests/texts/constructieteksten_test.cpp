#include "texts/constructieteksten.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"

namespace {
QString s(const char* t) {
  return QString::fromUtf8(t);
}

TEST(MantelTekst, FrenchDesignTwoOnlyInTheReport) {
  taal_index = 3;
  EXPECT_EQ(geef_manteluitvoering_tekst(2, true), s("présent, basse Rth"));
  EXPECT_EQ(geef_manteluitvoering_tekst(2, false), s(""));
  EXPECT_EQ(geef_manteluitvoering_tekst(3, false), s("présent"));
  EXPECT_EQ(geef_manteluitvoering_tekst(3, true), s(""));
  EXPECT_EQ(geef_manteluitvoering_tekst(0, false), s("par défaut"));
  taal_index = 2;
  EXPECT_EQ(geef_manteluitvoering_tekst(2, false), s("anwesend, niedrige Rth"));
  EXPECT_EQ(geef_manteluitvoering_tekst(3, false), s(""));
  taal_index = 5;
  EXPECT_EQ(geef_manteluitvoering_tekst(0, true), s(""));
}

TEST(ZonTekst, LeadingBlankAlsoBeforeAnEmptyText) {
  taal_index = 5;
  EXPECT_EQ(geef_zon_tekst(1, true), s(" "));
  taal_index = 1;
  EXPECT_EQ(geef_zon_tekst(5, true), s(" wit not in the sun"));
  taal_index = 0;
  EXPECT_EQ(geef_zon_tekst(7, false), s("in metaal in de zon"));
  EXPECT_EQ(geef_zon_tekst(8, false), s(""));
}

struct OptieGeval {
  const char* naam;
  QString (*f)(int);
  int code;
  int taal;
  const char* verwacht;
};

QString flexibel_lang(int c) {
  return geef_flexibel_tekst(c, true);
}
QString flexibel_kort(int c) {
  return geef_flexibel_tekst(c, false);
}
QString vast_lang(int c) {
  return geef_vast_tekst(c, true);
}
QString vast_kort(int c) {
  return geef_vast_tekst(c, false);
}

TEST(OptieTekst, CodesInEveryLanguageAndUnknownCodesEmpty) {
  const OptieGeval gevallen[] = {
      {"afscherming", geef_afscherming_tekst, 30, 1, "half of phase"},
      {"afscherming", geef_afscherming_tekst, 40, 2, "fester Querschnitt"},
      {"afscherming", geef_afscherming_tekst, 2, 0, "afgeschermd HD 603"},
      {"afscherming", geef_afscherming_tekst, 3, 0, ""},
      {"afscherming", geef_afscherming_tekst, 50, 5, ""},
      {"wapening", geef_wapening_tekst, 2, 2, "von St und Cu"},
      {"wapening", geef_wapening_tekst, 0, 3, "pas"},
      {"wapening", geef_wapening_tekst, 3, 0, ""},
      {"bevestiging", geef_bevestiging_tekst, 0, 0, "geen"},
      {"bevestiging", geef_bevestiging_tekst, 0, 2, "kein"},
      {"bevestiging", geef_bevestiging_tekst, 0, 5, ""},
      {"bevestiging", geef_bevestiging_tekst, 2, 1, "1 meter from cable laid"},
      {"bevestiging", geef_bevestiging_tekst, 1, 5, ""},
      {"olie", geef_olie_tekst, 2, 5, "resina fusa"},
      {"olie", geef_olie_tekst, 1, 2, "Öl"},
      {"olie", geef_olie_tekst, 3, 0, ""},
      {"flexibel lang", flexibel_lang, 21, 1, "class 2/5, (super lithe)"},
      {"flexibel lang", flexibel_lang, 2, 0, "class 1 of 2, niet flexibel"},
      {"flexibel kort", flexibel_kort, 21, 4, "class 5 ss"},
      {"flexibel kort", flexibel_kort, 2, 2, "class 1 oder 2"},
      {"flexibel kort", flexibel_kort, 5, 5, ""},
      {"flexibel kort", flexibel_kort, 1, 0, ""},
      {"vast lang", vast_lang, 2, 1, "yes,  loose mounted"},
      {"vast lang", vast_lang, 0, 1, "not"},
      {"vast kort", vast_kort, 0, 1, "no"},
      {"vast kort", vast_kort, 1, 0, "ja, vast"},
      {"vast kort", vast_kort, 2, 5, ""},
  };
  for (const OptieGeval& g : gevallen) {
    taal_index = g.taal;
    EXPECT_EQ(g.f(g.code), s(g.verwacht)) << g.naam << " " << g.code << " taal " << g.taal;
  }
}

TEST(EnkeladerigTekst, SingleOrMultiCore) {
  taal_index = 0;
  EXPECT_EQ(geef_enkeladerig_tekst(true), s("enkeladerig"));
  taal_index = 2;
  EXPECT_EQ(geef_enkeladerig_tekst(false), s("mehradrig"));
  taal_index = 4;
  EXPECT_EQ(geef_enkeladerig_tekst(true), s("Mononúcleo"));
  taal_index = 5;
  EXPECT_EQ(geef_enkeladerig_tekst(true), s(""));
}

}  // namespace
