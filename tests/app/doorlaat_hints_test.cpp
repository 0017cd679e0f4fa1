// The device hint's current limiting: the largest fault current is the prospective one, and the "limited"
// line gives what the device lets through of it by its own limiting.
#include "app/hints.h"
#include "hints_test_hulp.h"
#include "kabelu1_testomgeving.h"
#include "model/gedeelde_waarden.h"
#include "model/veiligheid_opzoeken.h"

namespace {

class DoorlaatHints : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    zet_berekend();
    test_presenter().wis();
  }
  void TearDown() override { taal_index = 1; }

  static QString apparaat_hint() {
    taal_index = 1;
    Hintbron h = hintbron_enkel();
    h.getoonde_hint = [](const QString&) { return QString(); };
    bouw_veldhints(h, true);
    return h.uit.hint[QStringLiteral("CbB_type_veiligheid")];
  }
};

// A 32 A device at 6 kA prospective:
//  - not limiting: it lets the 6 kA through;
//  - the user's limit of 10 x In: 320 A;
//  - the program's estimate for a fuse: cut-off (32 x 0.083 + 3.2) kA = 5856 A, above it a fifth of the
//    rest, 5856 + 0.2 x 144 = 5884.8 A; for a breaker 15 In = 480 A and 480 + 0.2 x 5520 = 1584 A.
TEST_F(DoorlaatHints, TheLimitedLineFollowsTheDevicesOwnLimiting) {
  const int zekering = enkel_veiligheid.veiligheidtype_volgnr;
  ASSERT_TRUE(is_veiligheid_zekering(enkel_veiligheid));
  const struct {
    int limiterend;
    double instelling;
    bool automaat;
    const char* regel;
  } gevallen[] = {
      {0, 0, false, " Ik limited = 6.0 kA  \r"},
      {2, 10, false, " Ik limited = 0.32 kA  \r"},
      {1, 0, false, " Ik limited = 5.9 kA  \r"},
      {1, 0, true, " Ik limited = 1.6 kA  \r"},
  };
  for (const auto& g : gevallen) {
    enkel_veiligheid.veiligheidtype_volgnr = g.automaat ? 23 : zekering;  // the catalogue's C breaker
    enkel_veiligheid.limiterend = g.limiterend;
    enkel_veiligheid.limiterend_instelling = g.instelling;
    const QString h = apparaat_hint();
    EXPECT_TRUE(h.contains(QLatin1String(g.regel))) << g.regel << "\n" << h.toStdString();
    EXPECT_TRUE(h.contains(QStringLiteral(" Ik max = 6.0 kA  \r"))) << "the prospective maximum stays";
  }
  EXPECT_EQ(test_presenter().meldingen.size(), 0u);
}

}  // namespace
