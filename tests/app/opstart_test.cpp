#include "app/opstart.h"

#include "app_hulp.h"
#include "common/voortgang.h"

namespace {

class Opstartvoortgang : public AppTest {
 protected:
  struct Verloop {
    std::vector<SplashVenster> vensters;
    int herschilderd = 0, gesloten = 0, geslapen_ms = 0, stap = 0;
    bool open = true;
  };
  template <class F>
  Verloop neem_op(F&& lees) {
    test_presenter().wis();
    test_platform().geslapen_ms = 0;
    splash_stap = 0;
    lees();
    return {test_presenter().voortgang, test_presenter().voortgang_herschilderd,
            test_presenter().voortgang_gesloten, test_platform().geslapen_ms, splash_stap, splash_open};
  }
};

// The start-up reads the defaults with the same progress window, step for step, but does not wait on its last
// step: the window stays there while the start-up goes on.
TEST_F(Opstartvoortgang, TheDefaultsWindowStepsAsTheInitialisationsOwnButHoldsNothingUp) {
  const Verloop eigen = neem_op([] { initialiseer_variabelen(geef_kabeldef_naam(), 2.0 / 3); });
  const Verloop opstart = neem_op([] { initialiseer_variabelen_zonder_wachten(geef_kabeldef_naam(), 2.0 / 3); });
  ASSERT_EQ(eigen.geslapen_ms, 500) << "the reference waits on its last step";

  EXPECT_EQ(opstart.geslapen_ms, 0);
  EXPECT_EQ(opstart.stap, 11) << "the step of the opening and ten more";
  EXPECT_EQ(opstart.stap, eigen.stap);
  EXPECT_EQ(opstart.herschilderd, eigen.herschilderd);
  ASSERT_EQ(opstart.vensters.size(), 1u);
  ASSERT_EQ(eigen.vensters.size(), 1u);
  EXPECT_EQ(opstart.vensters[0].titel, eigen.vensters[0].titel);
  EXPECT_EQ(opstart.vensters[0].totaal_breedte, eigen.vensters[0].totaal_breedte);
  EXPECT_EQ(opstart.vensters[0].stapbalk_breedte, opstart.vensters[0].achtergrond_breedte);
  EXPECT_EQ(opstart.gesloten, 1);
  EXPECT_FALSE(opstart.open);

  // Without a fraction there is no window at all.
  const Verloop stil = neem_op([] { initialiseer_variabelen_zonder_wachten(geef_kabeldef_naam(), -1); });
  EXPECT_TRUE(stil.vensters.empty());
  EXPECT_EQ(stil.geslapen_ms, 0);
}

}  // namespace
