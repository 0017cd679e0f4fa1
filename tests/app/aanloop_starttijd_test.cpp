// The starting time a motor gets when the user picks it as the load: the standard time of its starting
// method from the defaults file (5 s direct on line, 10 s star-delta), not the placeholder a load without
// a start holds while its starting-time field is hidden (3 s).
#include "app/kabelu1_aanloop.h"
#include "app/kabelu1_belasting.h"
#include "helpers/motorstart.h"
#include "kabelu1_testomgeving.h"

namespace {

using AanloopStarttijd = Kabelu1Test;

constexpr int item_motor = 0, item_statisch_kw = 2, index_ster_driehoek = 1;

TEST_F(AanloopStarttijd, MotorChosenAfterALoadWithoutAStartTakesTheStandardTime) {
  test_presenter().wis();
  lijst1& c = enkel_circuit;
  enkel_kabel.legwijze = 5;
  enkel_kabel.nul = 0;
  enkel_kabel.aarde = 1;
  enkel_kabel.harmonischen = 0;
  wijzig_belastingtype(item_statisch_kw, 0, 0);
  c.aanlooptijd = 3.0;  // as the form leaves it for a load whose starting time it hides
  wijzig_belastingtype(item_motor, 0, 0);
  EXPECT_DOUBLE_EQ(c.aanlooptijd, 0) << "standard";
  EXPECT_DOUBLE_EQ(geef_aanlooptijd(enkel_veiligheid, c), 5);
  pas_wijze_van_aanlopen_toe(index_ster_driehoek, true, true);
  EXPECT_DOUBLE_EQ(geef_aanlooptijd(enkel_veiligheid, c), 10);

  // A time the user typed for the motor stays when the load kind is chosen again.
  c.aanlooptijd = 15;
  wijzig_belastingtype(item_motor, 0, 0);
  EXPECT_DOUBLE_EQ(geef_aanlooptijd(enkel_veiligheid, c), 15);
  EXPECT_EQ(aantal_meldingen(), 0);
}

}  // namespace
