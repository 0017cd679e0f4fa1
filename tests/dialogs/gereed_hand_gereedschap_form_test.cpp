// The engineering tools worked by hand on their windows: the converter's impedance beside a motor's
// current, the cabinet's floor box, and the economic sizing's years, hours and load kept in range.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "../app/kabelu1_testomgeving.h"
#include "../ui/venster_hulp.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "dialogs/tools/eco_berekening.h"
#include "dialogs/tools/eco_berekening_form.h"
#include "dialogs/tools/kastventilatie.h"
#include "dialogs/tools/kastventilatie_form.h"
#include "dialogs/tools/lca.h"
#include "dialogs/tools/lca_form.h"
#include "dialogs/tools/omrekentool.h"
#include "dialogs/tools/omrekentool_form.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/parameters.h"
#include "ui/schermteksten_qt.h"

namespace {

class GereedHandOmrekentool : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    getoond_melding_058 = 1;
    omrekentool_venster = OmrekentoolVenster{};
    installeer_omrekentool_form();
    f = &Edit_omrekentool_kWkVAI_al_form();
  }
  void TearDown() override {
    f->hide();
    installeer_omrekentool_scherm(nullptr);
    huidig_scherm = 0;
  }
  TEdit_omrekentool_kWkVAI_al_form* f = nullptr;
};

// An 11 kW motor at 400 V, cos 0.85, whose design current holds its efficiency (21 A). The window shows
// the current of the shaft power, I = 11000 / (sqrt 3 x 400 x 0.85) = 18.679 A, and beside it
// Z = 400 / sqrt 3 / 18.679 = 12.364 ohm; the design current's 400 / sqrt 3 / 21 = 10.997 ohm belongs to no
// figure the window shows.
TEST_F(GereedHandOmrekentool, ImpedanceBelongsToTheCurrentShownBesideIt) {
  lijst1& c = enkel_circuit;
  c.Unet = 400;
  c.fasen_is_3 = true;
  c.acdc_is_ac = true;
  c.kW = 11;
  c.cosphi = 0.85;
  c.nom_stroom = 21;
  enkel_veiligheid.circuit = 1;  // a motor
  huidig_scherm = 1;
  toon_omrekentool();
  // The fields show three figures: 18.7 A and 12.3 ohm (400 / sqrt 3 / 18.7 = 12.35); 11.0 would be the
  // design current's.
  const double I = lees_omrekenwaarde(f->E_tooltje2_I->text());
  EXPECT_NEAR(I, 18.679, 0.05);
  EXPECT_EQ(f->L_tooltje2_Z->text(), QStringLiteral("Z  Ω"));
  EXPECT_NEAR(lees_omrekenwaarde(f->E_tooltje2_Z->text()), 12.364, 0.07);
}

class GereedHandKast : public ::testing::Test {
 protected:
  void SetUp() override {
    taal_was_ = taal_index;
    installeer_kabelu6_form();
    f = &Kabelu6_al_form();
  }
  void TearDown() override {
    f->hide();
    installeer_kastventilatie_scherm(nullptr);
    taal_index = taal_was_;
    pas_schermteksten_toe(f, taal_index);
  }
  TKabelu6_al_form* f = nullptr;
  int taal_was_ = 1;
};

// IEC 60890 Table III leaves the floor out of the cooling surface, so "bottom free" changes no figure: the
// box cannot be clicked and its hint says why, in every language.
TEST_F(GereedHandKast, FloorBoxSaysItDoesNotCount) {
  EXPECT_FALSE(f->CB_onderkant->isEnabled());
  for (int taal : {0, 1, 2}) {
    SCOPED_TRACE(taal);
    taal_index = taal;
    pas_schermteksten_toe(f, taal);
    EXPECT_TRUE(f->CB_onderkant->toolTip().contains(QStringLiteral("IEC 60890")));
  }
}

class GereedHandEco : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_eco_berekening_form();
    zet_testcircuit();
    enkel_circuit.bedrijfs_uren = 4000;
    enkel_circuit.werkelijke_werktuig_belasting = 80;
    enkel_circuit.bedrijfs_uren_jaren = 10;
    enkel_circuit.eco_isopCO2 = false;
  }
  void TearDown() override {
    installeer_eco_scherm(nullptr);
    eco_diensten() = EcoDiensten{};
    eco_form().hide();
  }
  static TKabelu15_al_form& eco_form() { return Kabelu15_al_form(); }
};

// The search prices N years of hours x load of losses. A negative hour count or load priced them as a
// gain and 0 years as nothing, so that the thinnest cable came out cheapest; 9000 h is more than a year
// holds (8760). Each is refused or held to its limit with a message, and the field shows what counts.
TEST_F(GereedHandEco, YearsHoursAndLoadOutOfRangeAreNotTakenSilently) {
  struct Geval {
    const char* veld;
    const char* tekst;
    const char* getoond;  // empty: the field keeps the typed text
    double jaren, uren, belasting;
    int meldingen;
  };
  const Geval gevallen[] = {
      {"E_aantaljaren", "0", "10", 10, 4000, 80, 1},
      {"E_aantaljaren", "-3", "10", 10, 4000, 80, 1},
      {"E_aantaljaren", "25", "", 25, 4000, 80, 0},
      {"E_running_hours", "-500", "0", 10, 0, 80, 1},
      {"E_running_hours", "9000", "8760", 10, 8760, 80, 1},
      {"E_running_hours", "8760", "", 10, 8760, 80, 0},
      {"E_true_consumption", "-20", "0", 10, 4000, 0, 1},
      {"E_true_consumption", "120", "", 10, 4000, 120, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.veld) + " " + g.tekst);
    enkel_circuit.bedrijfs_uren = 4000;
    enkel_circuit.werkelijke_werktuig_belasting = 80;
    enkel_circuit.bedrijfs_uren_jaren = 10;
    p().wis();
    QString getoond;
    bij_volgend_venster([&](QWidget* w) {
      auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(g.veld));
      ASSERT_TRUE(e);
      // Typed as one paste, so that no shorter text in range counts before it.
      e->setFocus();
      e->setText(QString::fromUtf8(g.tekst));
      emit e->textEdited(e->text());
      getoond = e->text();
      eco_form().reject();
    });
    toon_eco_berekening(true);
    EXPECT_EQ(getoond, *g.getoond ? QString::fromUtf8(g.getoond) : QString::fromUtf8(g.tekst));
    EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren_jaren, g.jaren);
    EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, g.uren);
    EXPECT_DOUBLE_EQ(enkel_circuit.werkelijke_werktuig_belasting, g.belasting);
    ASSERT_EQ(aantal_meldingen(), g.meldingen);
    if (g.meldingen > 0) { EXPECT_EQ(p().meldingen[0].args.soort, melding_waarschuwing); }
  }
}

// In CO2 mode the curves are the CO2 of material and transport and of the losses, in kg: the left axis
// says so, and money again when the box is cleared.
TEST_F(GereedHandEco, ChartAxisCarriesTheUnitOfItsCurves) {
  getoond_tip_042 = 1;
  QString as_co2, as_geld;
  bij_volgend_venster([&](QWidget*) {
    QTest::mouseClick(eco_form().CB_eco_isopCO2, Qt::LeftButton);
    as_co2 = eco_venster.as_links;
    QTest::mouseClick(eco_form().CB_eco_isopCO2, Qt::LeftButton);
    as_geld = eco_venster.as_links;
    eco_form().reject();
  });
  toon_eco_berekening(true);
  EXPECT_TRUE(as_co2.endsWith(QStringLiteral("kg CO2"))) << as_co2.toStdString();
  EXPECT_FALSE(as_co2.contains(munteenheid));
  EXPECT_TRUE(as_geld.endsWith(munteenheid)) << as_geld.toStdString();
}

class GereedHandLca : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_LCA_form();
    co2_was = co2_kg_per_kwh;
    co2_kg_per_kwh = 0.4;
    lijst1& c = enkel_circuit;
    c.fasen_is_3 = true;
    c.acdc_is_ac = true;
    c.nom_stroom = 100;
    c.werkelijke_werktuig_belasting = 100;
    c.bedrijfs_uren = 4000;
    c.bedrijfs_uren_jaren = 30;
    lijst2& k = enkel_kabel;
    for (int n = 1; n < static_cast<int>(doorsneden.size()); ++n)
      if (doorsneden[n] == 95.0) k.doorsnedenr = n;
    k.parallel = 1;
    k.lengte = 100;
    k.kbl_R = 0.01;
    k.nul = 0;
    k.LCA_CO2 = {};
    k.LCA_CO2.transportafstand = 100;
  }
  void TearDown() override {
    installeer_LCA_scherm(nullptr);
    Edit_LCA_al_form().hide();
    co2_kg_per_kwh = co2_was;
  }
  double co2_was = 0;
};

// Three phases of 100 A through 0.01 ohm lose 3 x 100^2 x 0.01 = 300 W; a year holds at most 8760 h, so
// 30 years at 0.4 kg/kWh give at most 0.3 x 8760 x 30 x 0.4 = 31 536 kg CO2. 9000 h typed counted
// 32 400 kg; they are held to 8760 with a message and the field shows the hours that count.
TEST_F(GereedHandLca, HoursPerYearAreHeldToTheYear) {
  QString getoond;
  double co2 = 0;
  bij_volgend_venster([&](QWidget*) {
    QLineEdit* e = Edit_LCA_al_form().E_bedrijfs_uren;
    e->setFocus();
    e->setText(QStringLiteral("9000"));
    emit e->textEdited(e->text());
    getoond = e->text().trimmed();
    co2 = lca_kabel.LCA_CO2.emissie_energieverlies;
    Edit_LCA_al_form().reject();
  });
  edit_LCA(1, 0, 0, enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid, true, true, true);
  EXPECT_EQ(getoond, QStringLiteral("8760"));
  EXPECT_NEAR(co2, 31536, 0.5);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(p().meldingen[0].args.soort, melding_waarschuwing);
}

}  // namespace
