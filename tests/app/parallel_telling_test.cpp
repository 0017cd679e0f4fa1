// The calculation form's box "Bunched, parallel automatic" and the dialog it opens: the box is ticked only
// when the parallel cables are counted in the grouping.
#include "app/kabelu1_legging.h"
#include "dialogs/cable/naast_elkaar_ivmparallmeetellen.h"
#include "kabelu1_testomgeving.h"

namespace {

// The dialog answered as a user would: the option boxes as given, the correction box left as it was.
struct Antwoord final : ParallmeetellenScherm {
  bool eens = false, totdat = false;
  int knop = 1;
  int toon(ParallmeetellenVenster& v) override {
    v.CB_naast_elkaar_ivmparallmeetellen_1 = eens;
    v.CB_naast_elkaar_ivmparallmeetellen_totdat = totdat;
    return knop;
  }
};

class ParallelTelling : public Kabelu1Test {
 protected:
  void TearDown() override {
    installeer_naast_elkaar_ivmparallmeetellen_scherm(nullptr);
    Kabelu1Test::TearDown();
  }
  Antwoord antwoord;
};

// Opened on "until parallel no longer changes" with the correction: both option boxes unticked and OK
// keep the (hidden) correction, but nothing is counted any more, so the form's box must show it off;
// either option ticked counts and shows it on.
TEST_F(ParallelTelling, TheBoxIsTickedOnlyWhenTheCablesAreCounted) {
  struct Geval {
    bool eens, totdat;
    int optie;
    bool aan;
  };
  const Geval gevallen[] = {{false, false, 0, false}, {true, false, 1, true}, {false, true, 2, true}};
  installeer_naast_elkaar_ivmparallmeetellen_scherm(&antwoord);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.optie);
    enkel_kabel.naast_elkaar_ivmparallmeetellen = 2;
    enkel_kabel.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    antwoord.eens = g.eens;
    antwoord.totdat = g.totdat;
    EXPECT_EQ(wijzig_parallel_meetellen(true), g.aan);
    EXPECT_EQ(enkel_kabel.naast_elkaar_ivmparallmeetellen, g.optie);
    EXPECT_TRUE(enkel_kabel.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
  }
}

}  // namespace
