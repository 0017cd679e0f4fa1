#include "dialogs/tools/lca_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../app/kabelu1_testomgeving.h"
#include "../ui/venster_hulp.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "dialogs/beschikbaar.h"
#include "helpers/kabelgewicht.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "schermafdruk.h"
#include "ui/schermteksten_qt.h"

namespace {

// The calculation form's own cable, screened, with a loss to count.
class LcaForm : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    schermfactor = 1.0;
    installeer_LCA_form();
    co2_was = co2_kg_per_kwh;
    co2_kg_per_kwh = 0.4;
    lijst1& c = enkel_circuit;
    c.nom_stroom = 100;
    c.werkelijke_werktuig_belasting = 100;
    c.bedrijfs_uren = 8760;
    c.bedrijfs_uren_jaren = 30;
    lijst2& k = enkel_kabel;
    for (int n = 1; n < static_cast<int>(doorsneden.size()); ++n)
      if (doorsneden[n] == 95.0) k.doorsnedenr = n;
    k.parallel = 1;
    k.lengte = 100;
    k.kbl_R = 0.01;
    k.afgeschermd = 1;
    k.LCA_CO2 = {};
    k.LCA_CO2.ismetmantel = true;
    k.LCA_CO2.transportafstand = 100;
  }
  void TearDown() override {
    installeer_LCA_scherm(nullptr);
    f().hide();
    co2_kg_per_kwh = co2_was;
  }
  static TEdit_LCA_al_form& f() { return Edit_LCA_al_form(); }
  static void typ(QLineEdit* e, const char* tekst) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
  static void open() {
    edit_LCA(1, 0, 0, enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid, true, true, true);
  }
  double co2_was = 0;
};

TEST_F(LcaForm, EveryShareCountsAsItIsTypedAndCloseKeepsIt) {
  QString materiaal_begin, materiaal_scherm, verlies_begin, verlies_co2;
  bool scherm_zichtbaar = false;
  bij_volgend_venster([&](QWidget*) {
    scherm_zichtbaar = f().E_afschermingrecyclebaar->isVisible();
    materiaal_begin = lca_venster.E_emissie_materiaal + lca_venster.L_emissie_materiaal2;
    typ(f().E_afschermingrecyclebaar, "100");
    materiaal_scherm = lca_venster.E_emissie_materiaal + lca_venster.L_emissie_materiaal2;
    verlies_begin = f().E_emissie_energieverlies->text();
    typ(f().E_CO2_kg_per_kWh, "0");
    verlies_co2 = f().E_emissie_energieverlies->text();
    typ(f().E_kernrecyclebaar, "101");
    QTest::mouseClick(f().CB_afdrukken, Qt::LeftButton, {}, QPoint(6, 10));
    QTest::mouseClick(f().B_close, Qt::LeftButton);
  });
  const double scherm_voor = [] {
    lijst2 k = enkel_kabel;
    bereken_LCA_CO2(1, 0, QString(), enkel_circuit, k, enkel_kabel_route2);
    return k.LCA_CO2.aanslag_materiaal_afscherming;
  }();
  open();
  EXPECT_TRUE(scherm_zichtbaar);
  EXPECT_GT(scherm_voor, 0);
  EXPECT_EQ(enkel_kabel.LCA_CO2.afschermingrecyclebaar, 100);
  EXPECT_DOUBLE_EQ(enkel_kabel.LCA_CO2.aanslag_materiaal_afscherming, 0) << "a fully recycled screen";
  EXPECT_EQ(enkel_kabel.LCA_CO2.kernrecyclebaar, 10) << "each keystroke counts: 10 %, then 101 % is refused";
  EXPECT_NE(verlies_begin, verlies_co2);
  EXPECT_EQ(verlies_co2, QStringLiteral(" 0.0")) << "no CO2 per kWh, no CO2 from losses";
  EXPECT_DOUBLE_EQ(co2_kg_per_kwh, 0);
  EXPECT_TRUE(enkel_kabel.LCA_CO2.afdrukken);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(LcaForm, TheTitleBarUndoesTheCO2PerKWhAndKeepsTheRecords) {
  bij_volgend_venster([&](QWidget*) {
    typ(f().E_CO2_kg_per_kWh, "0.8");
    typ(f().E_bedrijfs_uren, "1000");
    f().reject();
  });
  open();
  EXPECT_DOUBLE_EQ(co2_kg_per_kwh, 0.4);
  EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, 8760);
}

TEST_F(LcaForm, TextsInEveryLanguageAndScreenshots) {
  EXPECT_TRUE(controleer_schermteksten(&f()).isEmpty())
      << controleer_schermteksten(&f()).join('\n').toStdString();
  pas_schermteksten_toe(&f(), 2);
  EXPECT_EQ(f().L_emissie_totaal1->text(), QStringLiteral("Total (globale Erwärmung)"));
  pas_schermteksten_toe(&f(), 0);
  EXPECT_EQ(f().windowTitle(), QStringLiteral("Berekening CO2 uitstroot t.b.v. Life Cycle Analysis"));
  pas_schermteksten_toe(&f(), taal_index);
  bij_volgend_venster([&](QWidget*) {
    EXPECT_TRUE(maak_schermafdrukken(&f(), QStringLiteral("TEdit_LCA_al_form"), [](int) {
      toon_LCA_resultaten();
      f().vul_form();
    }));
    f().reject();
  });
  open();
}

}  // namespace
