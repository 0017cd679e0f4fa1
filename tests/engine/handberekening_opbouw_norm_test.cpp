// A user's own cable construction against the same circuit on the catalogue's cable of that build, run
// whole as the Calculate button runs them, every figure worked by hand:
//  - current capacity (IEC 60364-5-52): three loaded conductors in conduit in an insulated wall (A2),
//    copper, alone at 30 °C: XLPE B.52.5 16 mm² 68 A, 25 mm² 89 A; PVC B.52.4 10 mm² 39 A, 16 mm² 52 A.
//    A construction of the standard's sizes and materials carries no more than the standard's cable;
//  - the device: gG (IEC 60269-1) I2 = 1.6 In, so Iz >= 1.6 In / 1.45 decides the size;
//  - withstand k (IEC 60949, adiabatic from the highest operating to the short-circuit temperature):
//    copper k = 226 sqrt(ln((Tf + 234.5) / (Ti + 234.5))): PVC 70 -> 160 °C 115.0 (Table 43A 115),
//    XLPE 90 -> 250 °C 143.1 (Table 43A 143).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/kortsluitvastheid.h"
#include "model/doorsneden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int A2 = 2;
constexpr int gebundeld = 1;
constexpr int slot = 1;

class HandOpbouw : public VolledigeRunEigenTypen {
 protected:
  // A copper multi-core with earth of the metric sizes, as the editor stores it and derives the rest.
  static void bouw_koperkabel(const QString& isolatie, int T_bedrijf) {
    lijst11& k = kabeltypen;
    for (QString& t : k.omschr[slot]) t = QStringLiteral("Eigen");
    k.isnietuser[slot] = 0;
    k.toepassing[slot] = 0;
    k.kern_materiaal[slot] = k.aarde_materiaal[slot] = k.nul_materiaal[slot] = QStringLiteral("Cu");
    for (QString& t : k.isolatie_materiaal[slot]) t = isolatie;
    for (QString& t : k.mantelmateriaal[slot]) t = QStringLiteral("PVC");
    k.afscherming_materiaal[slot] = k.armering_materiaal[slot] = QStringLiteral("St");
    k.bron_warmtegeleidingscoefficient[slot] = 0;
    k.aarde_aanwezig[slot] = 1;
    k.nul_aanwezig[slot] = 0;
    k.afscherming_aanwezig[slot] = 0;
    k.armering_aanwezig[slot] = 0;
    k.enkeladerig[slot] = 0;
    k.isolatie_extra[slot] = 0;
    k.functiebehoud[slot] = 0;
    k.flexibel[slot] = 2;
    k.kabelmaxbedrijfstemp[slot] = T_bedrijf;
    for (int p = 1; p <= 31; ++p) {
      const double S = doorsnede_systemen[systeem_mm2].waarden[p];
      k.kern_doorsnede[slot][p] = k.aarde_doorsnede[slot][p] = k.nul_doorsnede[slot][p] = S;
      k.afscherming_doorsnede[slot][p] = k.armering_doorsnede[slot][p] = 0;
    }
    k.doorsneden_max[slot] = 31;
    ASSERT_TRUE(zet_kabeltype_eigenschappen(slot, 7333));
  }

  static void leg_A2(lijst2& k) {
    k.legwijze = A2;
    k.een_aderig = false;
    k.configuratie = gebundeld;
    k.naast_elkaar = 1;
    k.temp_amb = 30;
  }
};

//  a. 35 kW at cos 0.85: Ib 59.4 A, gG 63 (I2 100.8 A), Iz >= 69.5 A: XLPE 16 mm² 68 A too little,
//     25 mm² 89 A. The construction took its capacities from a power law of the size, 80 A at 16 mm²
//     and 104 A at 25 mm², and was laid at 16 mm².
//  b. 22 kW at cos 0.85: Ib 37.4 A, gG 40 (I2 64 A), Iz >= 44.1 A: PVC 10 mm² 39 A too little, 16 mm²
//     52 A. The power law gave 10 mm² 46 A and laid it at 10 mm².
TEST_F(HandOpbouw, ConstructionOfTheStandardsBuildCarriesAsTheCatalogueCable) {
  const struct {
    const char* naam;
    QString isolatie;
    int T, catalogus;
    double kW, In, mm2, Iz, k;
  } gevallen[] = {
      {"a XLPE", QStringLiteral("XLPE"), 90, xlpe_koper, 35, 63, 25, 89, 143.08},
      {"b PVC", QStringLiteral("PVC"), 70, pvc_koper, 22, 40, 16, 52, 115.00},
  };
  for (const auto& g : gevallen) {
    for (const bool eigen : {false, true}) {
      SCOPED_TRACE(QStringLiteral("%1, %2").arg(g.naam, eigen ? "own" : "catalogue").toStdString());
      bouw_koperkabel(g.isolatie, g.T);
      const Runuitkomst u =
          bereken_volledig({gG_NH, g.kW, 0.85, 20, 0, 10, 5, [&](lijst1&, lijst2& k, lijst5&) {
                              if (eigen) {
                                k.kabeltype_volgnr = slot;
                                k.kabeltype_serienr = kabeltypen.serienr[slot];
                                k.temp_core_maxbedrijfstemp = g.T;
                              } else {
                                zet_kabeltype(k, g.catalogus);
                              }
                              leg_A2(k);
                            }});
      ASSERT_FALSE(u.afbreken);
      EXPECT_EQ(u.In, g.In);
      EXPECT_NEAR(u.I2, 1.6 * g.In, 0.01 * g.In);
      EXPECT_EQ(u.mm2, g.mm2);
      EXPECT_EQ(u.parallel, 1);
      EXPECT_EQ(u.keuze, kriterium_thermisch);
      EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 0.005 * g.Iz);
      EXPECT_EQ(kabeltypen.kabelmaxbedrijfstemp[enkel_kabel.kabeltype_volgnr], g.T);
      EXPECT_NEAR(geef_k_kortsluitvastheid(1, 0, QString(), enkel_kabel), g.k, 0.3);
    }
  }
}

}  // namespace
