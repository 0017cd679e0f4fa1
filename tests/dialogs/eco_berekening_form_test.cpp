#include "dialogs/tools/eco_berekening_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../app/kabelu1_testomgeving.h"
#include "../ui/venster_hulp.h"
#include "common/getallen.h"
#include "common/schermmaat.h"
#include "dialogs/beschikbaar.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "schermafdruk.h"
#include "ui/schermteksten_qt.h"

namespace {

// The calculation's test circuit (30 kW, 80 m): the search starts at 0.3 % and runs the whole
// calculation at every step.
class EcoForm : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    schermfactor = 1.0;
    installeer_eco_berekening_form();
    bewaard = {eco_dumax, eco_dumax_default};
    eco_dumax = 1;
    eco_dumax_default = 5;
    zet_testcircuit();
    enkel_circuit.bedrijfs_uren = 4321.7;
    enkel_circuit.werkelijke_werktuig_belasting = 75.6;
    enkel_circuit.bedrijfs_uren_jaren = 10;
    enkel_circuit.eco_isopCO2 = false;
    enkel_kabel.dumax = 4;
  }
  void TearDown() override {
    installeer_eco_scherm(nullptr);
    eco_diensten() = EcoDiensten{};
    f().hide();
    std::tie(eco_dumax, eco_dumax_default) = bewaard;
  }
  static TKabelu15_al_form& f() { return Kabelu15_al_form(); }
  static void typ(QLineEdit* e, const char* tekst) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
  std::pair<double, double> bewaard;
};

TEST_F(EcoForm, InstallingTheFormEnablesTheEcoButton) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("toon_eco_berekening")));
}

// Close by button and by the title bar: both show the optimum only and give the cable its own maximum
// drop back; neither changes the hours or the load the fields show rounded.
TEST_F(EcoForm, ASearchShowsTheOptimumAndEveryCloseRestoresTheCable) {
  for (const bool met_knop : {true, false}) {
    SCOPED_TRACE(met_knop);
    p().wis();
    const lijst1 circuit_was = enkel_circuit;
    QString optimum, uren;
    double dumax_open = 0;
    size_t punten = 0;
    bij_volgend_venster([&](QWidget*) {
      uren = f().E_running_hours->text();
      QTest::mouseClick(f().B_bereken_kbl_afgaand, Qt::LeftButton);
      optimum = f().E_du_goedkoopst->text();
      dumax_open = enkel_kabel.dumax;
      punten = eco_venster.series[2].size();
      if (met_knop)
        QTest::mouseClick(f().B_close, Qt::LeftButton);
      else
        f().reject();
    });
    toon_eco_berekening(true);
    EXPECT_EQ(uren, formatteer_waarde(4321.7, false, false, 0, 1).trimmed());
    EXPECT_EQ(punten, 8u);  // 0.3 .. 1.0 %
    ASSERT_FALSE(optimum.isEmpty());
    EXPECT_EQ(optimum, formatteer_waarde(dumax_open, true, false, 0, 1));
    EXPECT_DOUBLE_EQ(enkel_kabel.dumax, 4);
    EXPECT_EQ(enkel_circuit.bedrijfs_uren, circuit_was.bedrijfs_uren);
    EXPECT_EQ(enkel_circuit.werkelijke_werktuig_belasting, circuit_was.werkelijke_werktuig_belasting);
    // The close button reports the optimum; the title bar says nothing.
    ASSERT_EQ(aantal_meldingen(), met_knop ? 1 : 0);
    if (met_knop) {
      EXPECT_TRUE(regel(0, 0).contains(optimum + QStringLiteral(" %.")));
    }
  }
}

TEST_F(EcoForm, TypedInputsStoreAndTheCO2BoxSwapsTheButtons) {
  getoond_tip_042 = 0;
  bool lca_zichtbaar = false, prijs_zichtbaar = true;
  QString uren_na_fout;
  bij_volgend_venster([&](QWidget*) {
    typ(f().E_aantaljaren, "7");
    typ(f().E_true_consumption, "60,5");
    typ(f().E_running_hours, "x");
    uren_na_fout = f().E_running_hours->text();
    typ(f().CbB_maxspanningsverlies->lineEdit(), "12");
    QTest::mouseClick(f().CB_eco_isopCO2, Qt::LeftButton);
    lca_zichtbaar = f().B_LCA->isVisible();
    prijs_zichtbaar = f().B_editkabelprijsinfo->isVisible();
    f().reject();
  });
  toon_eco_berekening(true);
  EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren_jaren, 7);
  EXPECT_DOUBLE_EQ(enkel_circuit.werkelijke_werktuig_belasting, 60.5);
  EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, 0);
  EXPECT_EQ(uren_na_fout, QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(eco_dumax, 5);
  EXPECT_TRUE(enkel_circuit.eco_isopCO2);
  EXPECT_TRUE(lca_zichtbaar);
  EXPECT_FALSE(prijs_zichtbaar);
  ASSERT_EQ(aantal_meldingen(), 1);  // the CO2 tip
  EXPECT_EQ(p().meldingen[0].args.soort, melding_tip);
}

TEST_F(EcoForm, TextsInEveryLanguageAndScreenshots) {
  EXPECT_TRUE(controleer_schermteksten(&f()).isEmpty()) << controleer_schermteksten(&f()).join('\n').toStdString();
  pas_schermteksten_toe(&f(), 2);
  EXPECT_EQ(f().Chart1_as_onder->text(), QStringLiteral("Spannungsabfall (dU) ───►"));
  pas_schermteksten_toe(&f(), 0);
  EXPECT_EQ(f().windowTitle(), QStringLiteral("Grafiek optimum energieverlies versus Kabelkosten over de jaren"));
  pas_schermteksten_toe(&f(), taal_index);
  bij_volgend_venster([&](QWidget*) {
    QTest::mouseClick(f().B_bereken_kbl_afgaand, Qt::LeftButton);
    EXPECT_TRUE(maak_schermafdrukken(&f(), QStringLiteral("TKabelu15_al_form"), [](int taal) {
      taal_index = taal;
      zet_eco_grafiektitels();
      f().vul_form();
    }));
    f().reject();
  });
  toon_eco_berekening(true);
}

}  // namespace
