// The language and the units shown never change a result: the same circuit run in Dutch, English, German
// and the three languages without texts of their own, in metric and in imperial units, gets the same
// size, count, device and currents, and the criterion that decided it by name (English where a language
// has no text of its own).
#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

class EenhedenWisselTaal : public VolledigeRun {
 protected:
  void TearDown() override {
    taal_index = taal_berekening = 1;
    eenheden_metrisch = true;
    VolledigeRun::TearDown();
  }
  static void xlpe_c(lijst1&, lijst2& k, lijst5&) { xlpe_koper_op_c(k); }
};

TEST_F(EenhedenWisselTaal, ResultAndItsCriterionDoNotDependOnLanguageOrUnits) {
  struct Geval {
    const char* naam;
    Runinvoer in;
    int kriterium;
  };
  const Geval gevallen[] = {
      {"30 kW sub-main, the load decides", onderverdeler_30kW(false), kriterium_thermisch},
      {"10 kW over 300 m at 3 %, the drop decides", Runinvoer{gG_D, 10, 0.9, 300, 3, 10, 5, xlpe_c},
       kriterium_spanningsverlies},
      {"2 kW on a C breaker behind a 0.5 kA supply, the withstand decides",
       Runinvoer{mcb_C, 2, 0.9, 150, 10, 10, 0.5, xlpe_c}, kriterium_kortsluitlengte},
      {"8 kW on a C breaker over 250 m, the trip current decides",
       Runinvoer{mcb_C, 8, 0.9, 250, 10, 10, 5, xlpe_c}, kriterium_kortsluitlengte},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    taal_index = taal_berekening = 1;
    eenheden_metrisch = true;
    const Runuitkomst en = bereken_volledig(g.in);
    ASSERT_FALSE(en.afbreken);
    ASSERT_EQ(en.keuze, g.kriterium);
    ASSERT_FALSE(en.s_keuze.isEmpty());
    for (int taal = 0; taal <= 5; ++taal) {
      for (const bool metrisch : {true, false}) {
        SCOPED_TRACE("language " + std::to_string(taal) + (metrisch ? ", metric" : ", imperial"));
        taal_index = taal_berekening = taal;
        eenheden_metrisch = metrisch;
        const Runuitkomst u = bereken_volledig(g.in);
        test_presenter().meldingen.clear();  // the language notice of the languages without texts
        EXPECT_FALSE(u.afbreken);
        EXPECT_DOUBLE_EQ(u.mm2, en.mm2);
        EXPECT_EQ(u.parallel, en.parallel);
        EXPECT_EQ(u.keuze, en.keuze);
        EXPECT_DOUBLE_EQ(u.In, en.In);
        EXPECT_DOUBLE_EQ(u.I2, en.I2);
        EXPECT_DOUBLE_EQ(u.Ikmax, en.Ikmax);
        EXPECT_DOUBLE_EQ(u.Ikmin, en.Ikmin);
        if (taal == 0 || taal == 2) {
          EXPECT_NE(u.s_keuze, en.s_keuze) << u.s_keuze.toStdString();
        } else {
          EXPECT_EQ(u.s_keuze.toStdString(), en.s_keuze.toStdString());
        }
      }
    }
  }
}

}  // namespace
