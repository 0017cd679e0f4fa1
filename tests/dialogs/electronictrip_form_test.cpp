#include "dialogs/protection/electronictrip_form.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../app/kabelu1_testomgeving.h"
#include "../ui/venster_hulp.h"
#include "app/kabelu1_beveiliging.h"
#include "common/schermmaat.h"
#include "dialogs/beschikbaar.h"
#include "help/helpinfo.h"
#include "schermafdruk.h"
#include "ui/schermteksten_qt.h"

namespace {

class ElectronictripForm : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    schermfactor = 1.0;
    installeer_electronictrip_form();
    v = lijst5{};
    v.dt_t4 = 20;
    v.dt_t3 = 0.4;
    v.dt_t2 = 0.3;
    v.dt_t1 = 0.1;
    v.dt_i4 = 1.2;
    v.dt_i2 = 3;
    v.dt_i1 = 8;
    v.automaat_marge_electrtrip_release = 10;
    v.note1 = QStringLiteral("Ir 0.8 In");
  }
  void TearDown() override {
    installeer_electronictrip_scherm(nullptr);
    f().hide();
  }
  static TEdit_electronictrip_al_Form& f() { return Edit_electronictrip_al_Form(); }
  static void typ(QLineEdit* e, const QString& tekst) {
    e->selectAll();
    QTest::keyClicks(e, tekst);
  }
  static void binnen(QWidget* w) {
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(w, &e);
  }
  lijst5 v;
};

TEST_F(ElectronictripForm, TypedPointsReachTheRecordAlsoThroughTheCloseBox) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_electronictrip"))) << "installing enables the button";
  bij_volgend_venster([](QWidget*) {
    EXPECT_EQ(f().E_t4->text(), QStringLiteral("20"));
    EXPECT_EQ(f().E_i1->text(), QStringLiteral(" 8.0"));
    EXPECT_EQ(f().E_note1->text(), QStringLiteral("Ir 0.8 In"));
    EXPECT_EQ(f().L_note1->text(), QStringLiteral("61"));
    typ(f().E_t1, QStringLiteral("0,05"));
    typ(f().E_i1, QStringLiteral("6"));
    typ(f().E_note2, QString(75, QLatin1Char('x')));
    EXPECT_EQ(f().E_note2->text().size(), 70) << "a note stops at 70 characters";
    EXPECT_EQ(f().L_note2->text(), QStringLiteral("0"));
    binnen(f().E_i1);
    EXPECT_EQ(f().E_i1->toolTip(),
              QStringLiteral("range 5.4 - 6.6 x the size of the device (thus not x the design current). "));
    f().close();
  });
  edit_electronictrip(v);
  EXPECT_DOUBLE_EQ(v.dt_t1, 0.05);
  EXPECT_DOUBLE_EQ(v.dt_i1, 6);
  EXPECT_DOUBLE_EQ(v.dt_t4, 20);
  EXPECT_EQ(v.note2, QString(70, QLatin1Char('x')));
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(ElectronictripForm, WrongBandIsReportedOnCloseAndSetToFive) {
  bij_volgend_venster([](QWidget*) {
    typ(f().E_automaat_marge_electrtrip_release, QStringLiteral("40,5"));
    binnen(f().E_automaat_marge_electrtrip_release);
    EXPECT_EQ(helpinfo.item_tag, QStringLiteral("Edit_electronictrip_al.E_automaat_marge_electrtrip_release"));
    binnen(f().E_note3);
    EXPECT_EQ(helpinfo.item_tag, QStringLiteral("Edit_veiligheidgegevens_al.E_note1"));
    QTest::keyClick(&f(), Qt::Key_Escape);
  });
  edit_electronictrip(v);
  EXPECT_DOUBLE_EQ(v.automaat_marge_electrtrip_release, 5);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_fout);
}

TEST_F(ElectronictripForm, CalculationFormTakesJ1AsMagneticSetting) {
  // The device data form and the calculation form both follow the dialog with this step.
  bij_volgend_venster([](QWidget*) {
    typ(f().E_i1, QStringLiteral("12"));
    f().B_close->click();
  });
  edit_electronictrip(enkel_veiligheid);
  neem_electronictrip_over();
  EXPECT_DOUBLE_EQ(enkel_veiligheid.dt_i1, 12);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, 12);
}

TEST_F(ElectronictripForm, TextsInEveryLanguageAndScreenshots) {
  EXPECT_TRUE(controleer_schermteksten(&f()).isEmpty()) << controleer_schermteksten(&f()).join('\n').toStdString();
  pas_schermteksten_toe(&f(), 2);
  EXPECT_EQ(f().L_t41->text(), QStringLiteral("[Sek]"));
  pas_schermteksten_toe(&f(), 1);
  EXPECT_EQ(f().windowTitle(), QStringLiteral("Electronic trip or Definite Time"));
  bij_volgend_venster([](QWidget*) {
    EXPECT_TRUE(maak_schermafdrukken(&f(), QStringLiteral("TEdit_electronictrip_al_Form")));
    f().B_close->click();
  });
  edit_electronictrip(v);
}

}  // namespace
