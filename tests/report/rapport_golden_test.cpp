// The whole report of four calculated circuits, part by part, against golden line lists: a motor on
// a fuse (in every report language), a PV array, a DC load, a TT system and a motor on two routes, the
// second in the ground, with every printed option on.
#include "common/instellingen.h"
#include "model/modules.h"
#include "rapport_omgeving.h"
#include "scripted_presenter.h"

namespace {

class RapportGolden : public RapportTest {};

struct Circuit {
  const char* naam;
  void (*zet)();
  bool volledig;  // with every value the run hands the report
};
const Circuit circuits[] = {
    {"motor_zekering", &RapportTest::zet_motor_met_zekering, false},
    {"pv", &RapportTest::zet_pv, false},
    {"dc", &RapportTest::zet_dc, false},
    {"tt", &RapportTest::zet_tt, false},
    {"motor_twee_routes", &RapportTest::zet_motor_twee_routes, true},
};
const char* const talen[6] = {"nl", "en", "de", "fr", "es", "6"};

}  // namespace

TEST_F(RapportGolden, EachCircuitPrintsItsPartsAsTheGoldenListsInEnglish) {
  for (const Circuit& c : circuits) {
    SCOPED_TRACE(c.naam);
    SetUp();
    c.zet();
    RapportInvoer invoer = c.volledig ? invoer_twee_routes() : RapportInvoer{};
    invoer.du_schema = enkel_kabel.du_over_kabel;
    vergelijk_golden(QString::fromLatin1(c.naam) + QStringLiteral("_en"), rapport_per_deel(invoer));
  }
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(RapportGolden, MotorCircuitPrintsItsPartsInEveryReportLanguage) {
  zet_motor_met_zekering();
  // The drop the run hands the diagram, as in English.
  RapportInvoer invoer;
  invoer.du_schema = enkel_kabel.du_over_kabel;
  for (int taal = 0; taal < 6; ++taal) {
    if (taal == 1) continue;
    SCOPED_TRACE(taal);
    taal_index = taal;
    vergelijk_golden(QStringLiteral("motor_zekering_") + QString::fromLatin1(talen[taal]),
                     rapport_per_deel(invoer));
  }
}
