// The cable data section names the screen material the calculation took.
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "rapport_omgeving.h"
#include "report/kabelgegevens.h"
#include "scripted_presenter.h"

namespace {

class VastRapport : public RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    zet_motor_twee_routes();
    enkel_kabel.dubbele_legwijze = false;
    enkel_kabel.max_afstand = -1;
  }
  QStringList kabel() {
    const std::array<QString, 6> kop{};
    print_kabel_gegevens(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid,
                         kop, invoer_twee_routes(), true, true, 45345);
    return neem_regels();
  }
};

// A fixed screen of "Staal" is steel in the fault loop and in the report; "--kiezen--" (nothing chosen) or
// an empty text leaves the type's material, which the report then names.
TEST_F(VastRapport, FixedScreenPrintsTheMaterialTheLoopTook) {
  const QString type_materiaal = kabeltypen.afscherming_materiaal[enkel_kabel.kabeltype_volgnr];
  ASSERT_FALSE(type_materiaal.isEmpty());
  const struct {
    const char* gekozen;
    QString getoond;
  } gevallen[] = {{"Staal", QStringLiteral("Staal")}, {"--kiezen--", type_materiaal}, {"", type_materiaal}};
  enkel_kabel.afgeschermd = afscherming_vaste_doorsnede;
  enkel_kabel.afgeschermdvastedoorsnedenr = 12;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.gekozen);
    enkel_kabel.afgeschermdvastedoorsnedemateriaal = QString::fromUtf8(g.gekozen);
    const QStringList r = kabel();
    EXPECT_EQ(waarde(r, "Material screen"), g.getoond) << rij(r, "Material screen").toStdString();
  }
}

}  // namespace
