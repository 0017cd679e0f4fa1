#include "dialogs/supply/generator_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../app/kabelu1_testomgeving.h"
#include "../ui/venster_hulp.h"
#include "common/schermmaat.h"
#include "dialogs/beschikbaar.h"
#include "schermafdruk.h"
#include "ui/schermteksten_qt.h"

namespace {

class GeneratorForm : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    schermfactor = 1.0;
    installeer_generator_form();
    zet_driefase_400V(400, 0.8);
    enkel_circuit.generatorXd = 0.05;
    enkel_circuit.generatorXd_door_programma_berekend = false;
    enkel_veiligheid.circuit = circuit_generator;
  }
  void TearDown() override {
    installeer_generator_scherm(nullptr);
    f().hide();
  }
  static TEdit_generator_al_form& f() { return Edit_generator_al_form(); }
  static void typ(QLineEdit* e, const char* tekst) {
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
  static void open() { edit_generator(0, enkel_circuit, enkel_kabel, enkel_veiligheid, 30, 40); }
};

// 400^2 x 10 % / 500 kVA = 0.032 ohm.
TEST_F(GeneratorForm, TypedPercentageShowsOhmsAndOkStoresThem) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_generator")));
  QString kva, ohm, procent;
  bool ohm_bewerkbaar = false;
  bij_volgend_venster([&](QWidget*) {
    kva = f().E_kva->text().trimmed();
    ohm_bewerkbaar = !f().E_Xd_ohm->isReadOnly();
    typ(f().E_xd_percentage, "10");
    ohm = f().E_Xd_ohm->text().trimmed();
    procent = f().E_xd_percentage->text();
    QTest::mouseClick(f().B_close, Qt::LeftButton);
  });
  open();
  EXPECT_EQ(kva, QStringLiteral("500"));
  EXPECT_TRUE(ohm_bewerkbaar);
  EXPECT_EQ(ohm, QStringLiteral("0.032"));
  EXPECT_EQ(procent, QStringLiteral("10"));
  EXPECT_NEAR(enkel_circuit.generatorXd, 0.032, 1e-12);
}

TEST_F(GeneratorForm, TheEstimateBoxMakesTheImpedanceAResultAndCancelKeepsNothing) {
  bool alleen_lezen = false;
  bij_volgend_venster([&](QWidget*) {
    QTest::mouseClick(f().CB_generatorXd_door_programma_berekend, Qt::LeftButton);
    alleen_lezen = f().E_Xd_ohm->isReadOnly() && f().E_xd_percentage->isReadOnly();
    typ(f().E_kva, "250");
    QTest::mouseClick(f().B_cancel, Qt::LeftButton);
  });
  open();
  EXPECT_TRUE(alleen_lezen);
  EXPECT_FALSE(enkel_circuit.generatorXd_door_programma_berekend);
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, 400);
}

TEST_F(GeneratorForm, TextsInEveryLanguageAndScreenshots) {
  EXPECT_TRUE(controleer_schermteksten(&f()).isEmpty()) << controleer_schermteksten(&f()).join('\n').toStdString();
  pas_schermteksten_toe(&f(), 0);
  EXPECT_EQ(f().L_xd_percentage->text(), QStringLiteral("of in percentage t.o.v. het vermogen:   x\"d"));
  EXPECT_EQ(f().L_Xd_ohm->text(), QStringLiteral("X\"d"));
  pas_schermteksten_toe(&f(), taal_index);
  generatorform_circuit = enkel_circuit;
  generatorform_invoerveld = 0;
  toon_generator_vermogen();
  toon_generator_impedantie();
  generator_venster.P_power_kleur = geef_invulform_kleur(0, 1);
  f().vul_form();
  EXPECT_TRUE(maak_schermafdrukken(&f(), QStringLiteral("TEdit_generator_al_form")));
}

}  // namespace
