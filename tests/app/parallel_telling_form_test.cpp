// The calculation form's box "Bunched, parallel automatic" as it shows a stored cable: ticked only when the
// parallel cables are counted in the grouping (once, or until the count no longer changes). A correction
// flag left over from the dialog counts nothing.
#include <QCheckBox>

#include "kabelu1_form_hulp.h"
#include "model/landregels.h"

namespace {

class ParallelTellingForm : public Kabelu1FormTest {};

TEST_F(ParallelTellingForm, TheBoxShowsWhetherTheCablesAreCounted) {
  struct Geval {
    int optie;
    bool correctie, aangevinkt;
  };
  const Geval gevallen[] = {{0, false, false}, {0, true, false}, {1, false, true}, {2, true, true}};
  // Without a standard chosen the user decides (a standard counts them until the count holds).
  zet_norm_voor_land(enkel_kabel, -1);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.optie << " " << g.correctie);
    enkel_kabel.naast_elkaar_ivmparallmeetellen = g.optie;
    enkel_kabel.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = g.correctie;
    form().toon_naast_elkaar_parallel();
    ASSERT_FALSE(form().CB_naast_elkaar_ivmparallmeetellen->isHidden());
    EXPECT_EQ(form().CB_naast_elkaar_ivmparallmeetellen->isChecked(), g.aangevinkt);
    EXPECT_EQ(enkel_kabel.naast_elkaar_ivmparallmeetellen, g.optie);
  }
}

}  // namespace
