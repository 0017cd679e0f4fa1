#include "dialogs/cable/wizard_toepassing_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <vector>

#include "../ui/venster_hulp.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "dialogs/beschikbaar.h"
#include "help/helpinfo.h"
#include "invulkleuren.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/obsoleet.h"
#include "model/veiligheidstypen.h"
#include "schermafdruk.h"
#include "schone_toestand.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "ui/qt_vormgeving.h"
#include "ui/tovuhelp_form.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

using F = TWizard_toepassing_al_form;
constexpr int J = melding_knop1, N = melding_knop2;

class WizardToepassingForm : public EigenCatalogi {
 protected:
  static void SetUpTestSuite() {
    EigenCatalogi::SetUpTestSuite();
    const QString oud = programmamap;
    programmamap = test_data_map();
    laad_obsolete_kabeltypen();
    laad_kabeltypen();
    laad_obsolete_veiligheidtypen();
    laad_veiligheidtypen();
    programmamap = oud;
  }
  void SetUp() override {
    schermfactor = 1.0;
    gekozen_toepassing = 0;
    installeer_wizard_toepassing_form();
    circuit = lijst1{};
    circuit.stelsel = 1;
    circuit.Unet = 400;
    circuit.fasen_is_3 = true;
    circuit.acdc_is_ac = true;
    kabel = lijst2{};
    kabel.kabeltype_serienr = 100;
    for (int i = 1; i <= aantal_kabeltypen; ++i)
      if (kabeltypen.serienr[i] == 100) kabel.kabeltype_volgnr = i;
    kabel.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[kabel.kabeltype_volgnr];
    kabel.legwijze = 5;
    route2 = lijst2{};
    veiligheid = lijst5{};
    veiligheid.veiligheidtype_serienr = 201;
  }
  void TearDown() override {
    installeer_wizard_toepassing_scherm(nullptr);
    Wizard_toepassing_al_form().hide();
    gekozen_toepassing = 0;
    land_index = 0;
  }
  void open() { toon_wizard_toepassing(1, circuit, kabel, route2, veiligheid); }

  Invulkleuren kleuren;
  lijst1 circuit;
  lijst2 kabel, route2;
  lijst5 veiligheid;
};

TEST_F(WizardToepassingForm, InstallingEnablesTheCalculationFormsButton) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("toon_wizard_toepassing")));
  installeer_wizard_toepassing_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("toon_wizard_toepassing")));
}

// The user clicks an application in the radio group and Close; the messages are answered.
TEST_F(WizardToepassingForm, ChoosingAnApplicationAndCloseAppliesIt) {
  struct Geval {
    const char* naam;
    int item;
    std::vector<int> antwoorden;
    int Unet;
  };
  const Geval gevallen[] = {
      {"panel wiring, XLPE, tray", 2, {J, J, J, N}, 400},
      {"charging point, single phase on 500 V", 9, {J, J, J, J}, 500},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SetUp();
    test_presenter().wis();
    circuit.Unet = g.Unet;
    for (int a : g.antwoorden) test_presenter().antwoord(a);
    const int item = g.item;
    bij_volgend_venster([item](QWidget* w) {
      auto* f = static_cast<F*>(w);
      EXPECT_EQ(f->RG_bedradingkeuze->itemIndex(), -1) << "no choice shown on opening";
      EXPECT_EQ(f->RG_bedradingkeuze->aantal(), aantal_toepassingen);
      f->RG_bedradingkeuze->knop(item)->click();
      f->B_close->click();
    });
    open();
    if (g.item == 2) {
      EXPECT_EQ(gekozen_toepassing, 77);
      EXPECT_EQ(kabel.kabeltype_serienr, 192);
      EXPECT_EQ(kabel.temp_core_maxbedrijfstemp, 72);
      EXPECT_EQ(kabel.legwijze, 4);
      EXPECT_EQ(kabel.naast_elkaar, 2);
    } else {
      EXPECT_EQ(gekozen_toepassing, 881);
      EXPECT_FALSE(circuit.fasen_is_3);
      EXPECT_EQ(circuit.Unet, 288);
      EXPECT_EQ(veiligheid.veiligheidtype_serienr, 209);
    }
  }
}

TEST_F(WizardToepassingForm, CancelOrCloseWithoutChoiceChangesNothing) {
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<F*>(w);
    f->RG_bedradingkeuze->knop(5)->click();
    f->B_cancel->click();
  });
  open();
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_EQ(kabel.legwijze, 5);

  // The previous opening's choice is not shown again.
  bij_volgend_venster([](QWidget* w) { static_cast<F*>(w)->B_close->click(); });
  open();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("You didn't make a choice. Nothing will be changed."));
  EXPECT_EQ(kabel.legwijze, 5);
  EXPECT_EQ(gekozen_toepassing, 0);

  // Escape is Cancel.
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<F*>(w);
    f->RG_bedradingkeuze->knop(5)->click();
    QTest::keyClick(f, Qt::Key_Escape);
  });
  open();
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(kabel.legwijze, 5);
}

TEST_F(WizardToepassingForm, PanelColourAndHelpOnEntering) {
  installeer_helphaak();
  wis_helpinfo();
  bij_volgend_venster([](QWidget* w) {
    auto* f = static_cast<F*>(w);
    EXPECT_EQ(f->Panel1->palette().color(QPalette::Window), qt_kleur(geef_invulform_kleur(1, 22)));
    for (const auto& [c, tag] : {std::pair<QWidget*, const char*>{f->Panel1, "kabelu1.B_wizard_toepassing"},
                                 {f->B_cancel, "Kabelu1.B_cancel"},
                                 {f, "kabelu1.B_wizard_toepassing"},
                                 {f->B_close, "Kabelu1.B_close"}}) {
      QEvent binnen(QEvent::Enter);
      QApplication::sendEvent(c, &binnen);
      EXPECT_EQ(helpinfo.item_tag.toLower(), QString::fromLatin1(tag).toLower()) << c->objectName().toStdString();
    }
    f->B_cancel->click();
  });
  open();
  wis_helpinfo();
}

TEST_F(WizardToepassingForm, TextsInEveryLanguageAndScreenshots) {
  auto& f = Wizard_toepassing_al_form();
  EXPECT_TRUE(controleer_schermteksten(&f).isEmpty()) << controleer_schermteksten(&f).join('\n').toStdString();
  struct Geval {
    int taal, land;
    const char* item2;
    const char* item14;
  };
  for (const Geval g : {Geval{1, 0, "Panel wiring", "Overhead line"}, Geval{2, 0, "Schrank-Verdrahtung", "Overhead line"},
                        Geval{0, 0, "Kastbedrading", "Overhead line"}, Geval{0, 11, "Kastbedrading", "Luchtbrugkabel"}}) {
    SCOPED_TRACE(g.taal * 100 + g.land);
    land_index = g.land;
    pas_schermteksten_toe(&f, g.taal);
    ASSERT_EQ(f.RG_bedradingkeuze->aantal(), aantal_toepassingen);
    EXPECT_EQ(f.RG_bedradingkeuze->items().value(2), QString::fromUtf8(g.item2));
    EXPECT_EQ(f.RG_bedradingkeuze->items().value(14), QString::fromUtf8(g.item14));
  }
  land_index = 0;
  pas_schermteksten_toe(&f, taal_index);
  bij_volgend_venster([](QWidget* w) {
    EXPECT_TRUE(maak_schermafdrukken(w, QStringLiteral("TWizard_toepassing_al_form")));
    static_cast<QDialog*>(w)->reject();
  });
  open();
}

}  // namespace
