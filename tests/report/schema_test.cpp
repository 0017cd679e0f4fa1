#include "report/schema.h"

#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/modules.h"
#include "rapport_omgeving.h"

namespace {

class Schema : public RapportTest {
 protected:
  QStringList print(double du = 2.0) {
    RapportInvoer invoer;
    invoer.du_schema = du;
    print_schema(invoer);
    return neem_regels();
  }
};

}  // namespace

TEST_F(Schema, SupplyBarInVoltsUpTo2900AndInKilovoltsAbove) {
  zet_tt();
  enkel_circuit.Unet = 2900;
  EXPECT_EQ(rij(print(), "═"), QStringLiteral("═════╧═════════════════════════ 2900 V"));
  enkel_circuit.Unet = 2901;
  EXPECT_EQ(rij(print(), "═"), QStringLiteral("═════╧═════════════════════════ 2.9 kV"));
}

TEST_F(Schema, UpstreamDeviceWithoutSelectivityIsThreeLines) {
  zet_tt();
  voorbeveiliging.selektiviteit = 0;
  const QStringList r = print();
  const int rail = r.indexOf(rij(r, "═"));
  EXPECT_EQ(r.mid(rail - 3, 3), (QStringList{"     │", "     │", "     │"}));
  EXPECT_EQ(r.mid(0, 5), (QStringList{"", "", "SCHEMA", "See next page", "<nieuwe pagina>"}));
}

TEST_F(Schema, StaticLoadHasTheLoadBoxAndLengthsFollowTheUnit) {
  zet_tt();
  enkel_kabel.dubbele_legwijze = true;
  enkel_kabel_route2.lengte = 40;
  eenheden_metrisch = false;
  const QStringList r = print();
  EXPECT_EQ(r.filter(QStringLiteral("┌─┴─┐")).size(), 0);
  EXPECT_EQ(r.filter(QStringLiteral("(M)")).size(), 0);
  EXPECT_EQ(r.filter(QStringLiteral("        ┌┴┐")).size(), 1);
  EXPECT_EQ(rij(r, "         │     1"), QStringLiteral("         │     197 + 131 ft"));
  EXPECT_EQ(rij(r, "         │     dU"), QStringLiteral("         │     dU=2.0%"));
  EXPECT_EQ(rij(r, "         │  Ik"), QStringLiteral("         │  Ik max = 6.2 kA"));
}
