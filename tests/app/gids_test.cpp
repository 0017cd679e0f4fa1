// The step-by-step guide: which sub-steps the ticks and the records bring up, how far the bar goes and
// when the guide is complete.
#include "app/gids.h"

#include <gtest/gtest.h>

namespace {

using S = Gidsstap;

Gidsvinkjes vinkjes(std::initializer_list<S> aan) {
  Gidsvinkjes v;
  for (S s : aan) v[s] = true;
  return v;
}

TEST(Gids, SubStepsAppearAsTheTicksAndTheRecordsAllow) {
  Gidsgegevens g;
  Gidsstand s = bepaal_gidsstand({}, g);
  EXPECT_FALSE(s.toont(S::fase3));
  EXPECT_FALSE(s.toont(S::harmonischen));
  EXPECT_TRUE(s.toont(S::type_kabel));
  EXPECT_EQ(s.referentie, S::aantal);

  // Step 1 brings the phase buttons and the harmonics; the size only after a phase button...
  s = bepaal_gidsstand(vinkjes({S::belastingtype}), g);
  EXPECT_TRUE(s.toont(S::fase3));
  EXPECT_TRUE(s.toont(S::harmonischen));
  EXPECT_FALSE(s.toont(S::kw_of_nom_stroom));
  EXPECT_FALSE(s.toont(S::wijze_van_aanlopen));
  EXPECT_TRUE(bepaal_gidsstand(vinkjes({S::belastingtype, S::fase3}), g).toont(S::kw_of_nom_stroom));
  // ...or at once for direct current; a motor brings its starting method.
  g.dc = true;
  g.motor = true;
  s = bepaal_gidsstand(vinkjes({S::belastingtype}), g);
  EXPECT_TRUE(s.toont(S::kw_of_nom_stroom));
  EXPECT_TRUE(s.toont(S::wijze_van_aanlopen));

  // Laying in the ground: the soil step instead of the configuration; a bunch of two brings the spacing.
  g.legwijze = 6;
  g.naast_elkaar = 2;
  s = bepaal_gidsstand(vinkjes({S::kabel_legwijze}), g);
  EXPECT_FALSE(s.toont(S::kabel_configuratie));
  EXPECT_TRUE(s.toont(S::grondweerstand));
  EXPECT_TRUE(s.toont(S::onderlinge_afstand));
  g.legwijze = 3;
  g.supergeleidend = true;
  EXPECT_FALSE(bepaal_gidsstand(vinkjes({S::kabel_legwijze}), g).toont(S::kabel_configuratie));
}

TEST(Gids, TheBarReachesTheLowestTickedStep) {
  Gidsgegevens g;
  EXPECT_EQ(bepaal_gidsstand(vinkjes({S::belastingtype, S::type_kabel}), g).referentie, S::type_kabel);
  EXPECT_EQ(bepaal_gidsstand(vinkjes({S::fase3}), g).referentie, S::fase3);
  // Laid in air with one cable in the bunch, the bunching step settles the grouping: the bar reaches
  // the soil step's level without it.
  EXPECT_EQ(bepaal_gidsstand(vinkjes({S::kabel_legwijze, S::kabel_naast_elkaar}), g).referentie, S::grondweerstand);
  g.naast_elkaar = 3;
  EXPECT_EQ(bepaal_gidsstand(vinkjes({S::kabel_legwijze, S::kabel_naast_elkaar}), g).referentie,
            S::kabel_naast_elkaar);
}

TEST(Gids, CompleteWhenEveryRelevantStepIsTicked) {
  const std::initializer_list<S> basis = {
      S::belastingtype,   S::fase3,        S::kw_of_nom_stroom, S::harmonischen,        S::kortsluitvermogen,
      S::eindgroep,       S::type_kabel,   S::type_veiligheid,  S::ibipvi2,             S::kabel_lengte,
      S::maxspanningsverlies, S::kabel_legwijze, S::kabel_configuratie, S::kabel_naast_elkaar, S::saveas};
  Gidsgegevens g;
  EXPECT_TRUE(bepaal_gidsstand(vinkjes(basis), g).klaar);
  Gidsvinkjes zonder_opslaan = vinkjes(basis);
  zonder_opslaan[S::saveas] = false;
  EXPECT_FALSE(bepaal_gidsstand(zonder_opslaan, g).klaar);

  // A motor needs its starting method, a magnetic release its setting, a bunch its spacing.
  struct Geval {
    const char* naam;
    bool motor, magnetisch;
    int naast_elkaar;
    S extra;
  };
  for (const Geval& c : {Geval{"motor", true, false, 1, S::wijze_van_aanlopen},
                         Geval{"magnetic", false, true, 1, S::fuse_magnetisch},
                         Geval{"bunch", false, false, 2, S::onderlinge_afstand}}) {
    SCOPED_TRACE(c.naam);
    Gidsgegevens h;
    h.motor = c.motor;
    h.magnetisch = c.magnetisch;
    h.naast_elkaar = c.naast_elkaar;
    Gidsvinkjes v = vinkjes(basis);
    EXPECT_FALSE(bepaal_gidsstand(v, h).klaar);
    v[c.extra] = true;
    EXPECT_TRUE(bepaal_gidsstand(v, h).klaar);
  }

  // In the ground: the soil step instead of the configuration.
  Gidsgegevens grond;
  grond.legwijze = 6;
  Gidsvinkjes v = vinkjes(basis);
  v[S::kabel_configuratie] = false;
  EXPECT_FALSE(bepaal_gidsstand(v, grond).klaar);
  v[S::grondweerstand] = true;
  EXPECT_TRUE(bepaal_gidsstand(v, grond).klaar);
}

}  // namespace
