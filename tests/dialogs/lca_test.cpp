#include "dialogs/tools/lca.h"

#include <deque>
#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "common/instellingen.h"
#include "dialogs/beschikbaar.h"
#include "helpers/geleiderdoorsneden.h"
#include "helpers/kabelgewicht.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"

namespace {

// The user of the form: each opening runs the next action on the state and answers with the close
// button, unless the action returns false (title bar).
class GescriptScherm final : public LcaScherm {
 public:
  std::deque<std::function<bool(LcaVenster&)>> acties;
  int toon(LcaVenster& v) override {
    if (acties.empty()) return 2;
    auto actie = acties.front();
    acties.pop_front();
    return actie(v) ? 1 : 2;
  }
};

constexpr int type_user = 1;  // a user's own construction weighs by its own figure per metre

// One three-phase cable of 100 m, 95 mm², 2 kg/m (copper, XLPE, PVC sheath), 0.01 Ω per conductor,
// 100 A at 50 % load for 8760 h a year over 30 years, 0.4 kg CO2/kWh, 100 km from the factory.
class Lca : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_LCA_scherm(&scherm);
    co2_was = co2_kg_per_kwh;
    co2_kg_per_kwh = 0.4;
    nr_95 = 0;
    for (int n = 1; n < static_cast<int>(doorsneden.size()); ++n)
      if (doorsneden[n] == 95.0) nr_95 = n;
    ASSERT_GT(nr_95, 0);
    type_was = {kabeltypen.kern_materiaal[type_user], kabeltypen.afscherming_materiaal[type_user]};
    isolatie_was = kabeltypen.isolatie_materiaal[type_user];
    mantel_was = kabeltypen.mantelmateriaal[type_user];
    gewicht_was = kabeltypen.gewicht[type_user][nr_95];
    kabeltypen.kern_materiaal[type_user] = QStringLiteral("CU");
    kabeltypen.afscherming_materiaal[type_user] = QStringLiteral("CU");
    kabeltypen.isolatie_materiaal[type_user].fill(QStringLiteral("XLPE"));
    kabeltypen.mantelmateriaal[type_user].fill(QStringLiteral("PVC"));
    kabeltypen.gewicht[type_user][nr_95] = 2.0;

    lijst1& c = enkel_circuit;
    c.fasen_is_3 = true;
    c.nom_stroom = 100;
    c.werkelijke_werktuig_belasting = 50;
    c.bedrijfs_uren = 8760;
    c.bedrijfs_uren_jaren = 30;
    lijst2& k = enkel_kabel;
    k.kabeltype_volgnr = type_user;
    k.doorsnedenr = nr_95;
    k.parallel = 1;
    k.lengte = 100;
    k.dubbele_legwijze = false;
    k.afgeschermd = 0;
    k.isolatie_extra = false;
    k.kbl_R = 0.01;
    k.LCA_CO2 = {};
    k.LCA_CO2.transportafstand = 100;
  }
  void TearDown() override {
    installeer_LCA_scherm(nullptr);
    co2_kg_per_kwh = co2_was;
    kabeltypen.kern_materiaal[type_user] = type_was[0];
    kabeltypen.afscherming_materiaal[type_user] = type_was[1];
    kabeltypen.isolatie_materiaal[type_user] = isolatie_was;
    kabeltypen.mantelmateriaal[type_user] = mantel_was;
    kabeltypen.gewicht[type_user][nr_95] = gewicht_was;
  }
  static void open(lijst2 route2 = {}) {
    edit_LCA(1, 0, 0, enkel_circuit, enkel_kabel, route2, enkel_veiligheid, true, true, true);
  }
  GescriptScherm scherm;
  double co2_was = 0;
  int nr_95 = 0;
  std::array<QString, 2> type_was;
  per_taal6 isolatie_was, mantel_was;
  double gewicht_was = 0;
};

// Two cables of 95 mm² (0.01 Ω a conductor, 0.005 Ω the pair) with one shared 16 mm² neutral carrying 60
// A: at 50 % load the phases lose (50 A)² x 0.005 Ω x 3 = 37.5 W, the neutral (30 A)² x 0.01 x 95 / 16 Ω
// = 53.44 W; 0.09094 kW x 8760 h x 30 years x 0.4 = 9559.6 kg (the neutral was taken as two conductors,
// 64.2 W and 6749 kg).
TEST_F(Lca, ASharedSixteenSquareNeutralLosesTheWholeNeutralCurrentInOneConductor) {
  lijst2& k = enkel_kabel;
  k.kabeltype_serienr = 100;  // the catalogue's XLPE copper multi-core
  kabeltype_serienr_naar_volgnr(1, 0, QString(), k, false);
  k.parallel = 2;
  k.kbl_R = 0.005;
  k.nul = 3;
  k.Stroom_door_de_nul = 60;
  ASSERT_EQ(bepaal_nulgeleider_doorsnede(1, 0, QString(), k.nul, k.kabeltype_volgnr, k.doorsnedenr,
                                         k.nulvastedoorsnedenr, true),
            16);
  bereken_LCA_CO2(1, 0, QString(), enkel_circuit, k, lijst2{});
  const double P = 50.0 * 50 * 0.005 * 3 + 30.0 * 30 * 0.01 * 95 / 16;
  EXPECT_NEAR(k.LCA_CO2.emissie_energieverlies, P / 1000 * 8760 * 30 * 0.4, 1e-6);
}

TEST_F(Lca, InstallingTheScreenMakesTheRoutineAvailable) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_LCA")));
  installeer_LCA_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("edit_LCA")));
}

TEST_F(Lca, TheFiguresOfOneCableMatchAHandCalculation) {
  LcaVenster gezien;
  scherm.acties.push_back([&](LcaVenster& v) {
    wijzig_lca_veld(LcaVeld::kernrecyclebaar, QStringLiteral("50"));
    gezien = v;
    v.CB_afdrukken = true;
    return true;
  });
  open();
  // 200 kg of cable: conductors 100 kg, insulation 30 kg, sheath 30 kg.
  // Material: 1.52 x 100 x 0.5 + 3.5 x 30 + 2.48 x 30 = 76 + 105 + 74.4 = 255.4 kg; production a tenth.
  // Transport: 95 mm² x 5.4e-5 x 100 m x 100 km = 51.3 kg.
  // Losses: (100 A x 0.5)² x 0.01 Ω x 3 = 75 W; 0.075 kW x 8760 h x 30 years x 0.4 = 7884 kg.
  const lijst280& l = enkel_kabel.LCA_CO2;
  EXPECT_NEAR(l.emissie_materiaal, 255.4, 1e-9);
  EXPECT_NEAR(l.emissie_productie, 25.54, 1e-9);
  EXPECT_NEAR(l.emissie_transport, 51.3, 1e-9);
  EXPECT_NEAR(l.emissie_energieverlies, 7884, 1e-6);
  EXPECT_NEAR(l.emissie_totaal, 255.4 + 25.54 + 51.3 + 7884, 1e-6);
  EXPECT_EQ(l.kernrecyclebaar, 50);
  EXPECT_TRUE(l.ismetmantel) << "the type has a sheath material";
  EXPECT_TRUE(l.afdrukken);
  // Shown coarsely rounded: 255.4 -> 260 kg, 51.3 -> 50 kg, 7884 kg -> 7.884 ton -> 8 ton, 8216 kg -> 8 ton.
  EXPECT_EQ(gezien.E_emissie_materiaal, QStringLiteral(" 260"));
  EXPECT_EQ(gezien.L_emissie_materiaal2, QStringLiteral("kg CO2"));
  EXPECT_EQ(gezien.E_emissie_transport, QStringLiteral(" 50"));
  EXPECT_EQ(gezien.E_emissie_energieverlies, QStringLiteral(" 8"));
  EXPECT_EQ(gezien.L_emissie_energieverlies2, QStringLiteral("ton CO2"));
  EXPECT_EQ(gezien.E_emissie_totaal, QStringLiteral(" 8"));
  EXPECT_EQ(gezien.L_kabellengte2, QStringLiteral("100 m"));
  EXPECT_EQ(gezien.L_materiaalmantel2, QStringLiteral("PVC"));
  EXPECT_FALSE(gezien.afscherming_zichtbaar) << "a cable without screen hides the screen row";
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Lca, EachResultTakesTheUnitOfItsSize) {
  struct Geval {
    LcaResultaat soort;
    double kg;
    const char* getal;
    const char* eenheid;
  };
  const Geval gevallen[] = {
      {LcaResultaat::transport, 2.5, " 2500", "g CO2"},
      {LcaResultaat::transport, 3.999, " 4", "kg CO2"},
      {LcaResultaat::productie, 2.5, " 2", "kg CO2"},  // to units, a half to the even neighbour
      {LcaResultaat::productie, 3999, " 4", "ton CO2"},
      {LcaResultaat::productie, 5e9, " 5000", "kton CO2"},
      {LcaResultaat::materiaal, 5e9, " 5000", "kton CO2"},
      {LcaResultaat::energieverlies, 4e9, " 4", "Mton CO2"},
      {LcaResultaat::energieverlies, 3.5e9, " 3500", "kton CO2"},
      {LcaResultaat::totaal, 3999000, " 4", "kton CO2"},
  };
  for (const Geval& g : gevallen) {
    QString getal, eenheid;
    lca_in_eenheid(g.soort, g.kg, getal, eenheid);
    EXPECT_EQ(getal, QString::fromUtf8(g.getal)) << g.kg;
    EXPECT_EQ(eenheid, QString::fromUtf8(g.eenheid)) << g.kg;
  }
}

TEST_F(Lca, OnlyAcceptedInputChangesAValue) {
  struct Geval {
    LcaVeld veld;
    const char* tekst;
    bool aangenomen;
  };
  const Geval gevallen[] = {
      {LcaVeld::isolatierecyclebaar, "101", false},
      {LcaVeld::isolatierecyclebaar, "-1", false},
      {LcaVeld::isolatierecyclebaar, "5.5", false},
      {LcaVeld::isolatierecyclebaar, "0", true},
      {LcaVeld::afschermingrecyclebaar, "100", true},
      {LcaVeld::transportafstand, "0", false},
      {LcaVeld::transportafstand, "1", true},
      {LcaVeld::bedrijfs_uren, "0,5", false},
      {LcaVeld::bedrijfs_uren, "1", true},
      {LcaVeld::werkelijke_werktuig_belasting, "x", false},
      {LcaVeld::co2_kg_per_kwh, "0,25", true},
      {LcaVeld::co2_kg_per_kwh, "", false},
  };
  scherm.acties.push_back([&](LcaVenster&) {
    for (const Geval& g : gevallen) {
      const lijst280 l = lca_kabel.LCA_CO2;
      const lijst1 c = lca_circuit;
      const double co2 = co2_kg_per_kwh;
      wijzig_lca_veld(g.veld, QString::fromUtf8(g.tekst));
      const bool veranderd = l.isolatierecyclebaar != lca_kabel.LCA_CO2.isolatierecyclebaar ||
                             l.afschermingrecyclebaar != lca_kabel.LCA_CO2.afschermingrecyclebaar ||
                             l.transportafstand != lca_kabel.LCA_CO2.transportafstand ||
                             c.bedrijfs_uren != lca_circuit.bedrijfs_uren ||
                             c.werkelijke_werktuig_belasting != lca_circuit.werkelijke_werktuig_belasting ||
                             co2 != co2_kg_per_kwh;
      EXPECT_EQ(veranderd, g.aangenomen) << g.tekst;
    }
    EXPECT_EQ(lca_kabel.LCA_CO2.isolatierecyclebaar, 0);
    EXPECT_DOUBLE_EQ(co2_kg_per_kwh, 0.25);
    return true;
  });
  enkel_kabel.LCA_CO2.isolatierecyclebaar = 30;
  open();
  EXPECT_EQ(enkel_kabel.LCA_CO2.transportafstand, 1);
  EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, 1);
  EXPECT_DOUBLE_EQ(co2_kg_per_kwh, 0.25) << "confirmed";
}

TEST_F(Lca, TheTitleBarKeepsTheRecordsAndTheCO2PerKWh) {
  scherm.acties.push_back([](LcaVenster& v) {
    wijzig_lca_veld(LcaVeld::co2_kg_per_kwh, QStringLiteral("0.9"));
    wijzig_lca_veld(LcaVeld::bedrijfs_uren, QStringLiteral("100"));
    klik_ismetmantel(false);
    v.CB_afdrukken = true;
    return false;
  });
  open();
  EXPECT_DOUBLE_EQ(co2_kg_per_kwh, 0.4);
  EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, 8760);
  EXPECT_FALSE(enkel_kabel.LCA_CO2.afdrukken);
  EXPECT_DOUBLE_EQ(enkel_kabel.LCA_CO2.emissie_totaal, 0) << "nothing computed comes back";
}

TEST_F(Lca, SheathScreenAndSecondRouteOnOpening) {
  struct Geval {
    const char* mantel;
    bool opgeslagen;
    bool rij, vinkje;
  };
  // The row goes by the stored choice; a real material name ticks the box, "-" keeps the stored choice.
  const Geval gevallen[] = {{"PVC", false, false, true},
                            {"-", false, false, false},
                            {"-", true, true, true},
                            {" ", false, false, false}};
  for (const Geval& g : gevallen) {
    kabeltypen.mantelmateriaal[type_user].fill(QString::fromUtf8(g.mantel));
    enkel_kabel.LCA_CO2.ismetmantel = g.opgeslagen;
    LcaVenster gezien;
    scherm.acties.push_back([&](LcaVenster& v) {
      gezien = v;
      return false;
    });
    open();
    EXPECT_EQ(gezien.mantel_zichtbaar, g.rij) << g.mantel << g.opgeslagen;
    EXPECT_EQ(gezien.CB_ismetmantel, g.vinkje) << g.mantel << g.opgeslagen;
  }
  enkel_kabel.afgeschermd = 1;
  enkel_kabel.dubbele_legwijze = true;
  lijst2 route2 = enkel_kabel;
  route2.lengte = 25.5;
  LcaVenster gezien;
  scherm.acties.push_back([&](LcaVenster& v) {
    gezien = v;
    return false;
  });
  taal_index = 1;
  open(route2);
  EXPECT_TRUE(gezien.afscherming_zichtbaar);
  EXPECT_EQ(gezien.L_kabellengte2, QStringLiteral("126 m"));
}

}  // namespace
