// An escape route is the stricter place: a cable laid openly in it never asks less than the same cable in
// the building outside it. The small German building classes 1 and 2 and the Austrian class 1 have no
// escape-route rule of their own, so their routes keep the building's Eca (the least class a cable in a
// building may have); they asked nothing at all.
#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "helpers/brandklassen.h"
#include "scripted_presenter.h"

namespace {

class BrandHandVluchtweg : public ::testing::Test {
 protected:
  void SetUp() override {
    test_presenter().wis();
    taal_index = 1;
  }
};

TEST_F(BrandHandVluchtweg, TheEscapeRouteOfASmallBuildingKeepsTheBuildingsClass) {
  struct Geval {
    bool oostenrijk;
    int bouwklasse, bron;
    const char* gebouw;
    const char* vluchtweg;
  };
  const Geval gevallen[] = {
      {false, 1, 0, "Eca", "Eca"}, {false, 2, 0, "Eca", "Eca"}, {false, 3, 0, "Eca", "B2ca s1 d1 a1"},
      {true, 1, 0, "Eca", "Eca"},  {true, 1, 1, "Eca", "Eca"},  {true, 2, 0, "Eca", "B2ca s1a d1 a1"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << (g.oostenrijk ? "AT " : "DE ") << g.bouwklasse << " source "
                                    << g.bron);
    for (int vw : {0, 1}) {
      lijst210 k;
      k.Bouwklasse = g.bouwklasse;
      k.bron = g.bron;
      k.vluchtweg = vw;
      int kleur = -1;
      const QString klasse =
          g.oostenrijk ? bepaal_brandklasse_AT(k, 1, &kleur) : bepaal_brandklasse_DE(k, 1, &kleur);
      EXPECT_EQ(klasse, QString::fromLatin1(vw ? g.vluchtweg : g.gebouw)) << "escape route " << vw;
      EXPECT_EQ(kleur, klasse == QLatin1String("Eca") ? brandkleur_e : brandkleur_b) << "escape route " << vw;
    }
  }
}

}  // namespace
