#include "dialogs/tools/levensduur_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../app/kabelu1_testomgeving.h"
#include "../ui/venster_hulp.h"
#include "common/schermmaat.h"
#include "common/woorden.h"
#include "dialogs/beschikbaar.h"
#include "help/helpinfo.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "schermafdruk.h"
#include "ui/schermteksten_qt.h"

namespace {

// The cable of the core tests: 60 °C of 90 °C in air, all year at full load: 62 years.
class LevensduurForm : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    schermfactor = 1.0;
    installeer_levensduur_form();
    referentie_was = levensduur_referentietemp;
    factor_was = levensduur_factor;
    levensduur_referentietemp = 40;
    levensduur_factor = 0;
    enkel_circuit.bedrijfs_uren = 8760;
    enkel_circuit.werkelijke_werktuig_belasting = 100;
    lijst2& k = enkel_kabel;
    k.legwijze = 1;
    k.kbl_adertemp = 60;
    k.temp_amb = 30;
    k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr];
    k.korterelevensduur = 0;
    k.grond_intermittend_keuze = 0;
    k.schip_intermittend = false;
    k.kontinuebelasting_enmaximaal = 0;
    k.parallel = 3;
    k.naast_elkaar_ivmparallmeetellen = 0;
    k.ageing = {};
    k.ageing.uren_maxbedrijfstemp_20000h = 20000;
  }
  void TearDown() override {
    installeer_levensduur_scherm(nullptr);
    f().hide();
    levensduur_referentietemp = referentie_was;
    levensduur_factor = factor_was;
  }
  static TEdit_levensduur_al_form& f() { return Edit_levensduur_al_form(); }
  static void typ(QLineEdit* e, const char* tekst) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
  static void open() { edit_levensduur(1, enkel_circuit, enkel_kabel); }
  int referentie_was = 40;
  double factor_was = 0;
};

TEST_F(LevensduurForm, InstallingTheFormEnablesTheLifeButton) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("edit_levensduur")));
}

TEST_F(LevensduurForm, TypingAndTickingShowTheLifeAndCloseKeepsThem) {
  QString jaren_begin, jaren_uren, jaren_getrild, uren_tekst;
  bool parallel_vinkje = false, info_klikbaar = true;
  bij_volgend_venster([&](QWidget*) {
    jaren_begin = f().E_levensduur->text();
    parallel_vinkje = f().CB_naast_elkaar_ivmparallmeetellen->isChecked();
    QTest::mouseClick(f().CB_naast_elkaar_ivmparallmeetellen, Qt::LeftButton);
    info_klikbaar = !f().CB_naast_elkaar_ivmparallmeetellen->isChecked();
    // Half the hours: x = 0.25 -> 82 years; typing on past the limit keeps the text typed.
    typ(f().E_bedrijfs_uren, "4380");
    jaren_uren = f().E_levensduur->text();
    typ(f().E_bedrijfs_uren, "0.5");
    uren_tekst = f().E_bedrijfs_uren->text();
    QTest::mouseClick(f().CB_eristrilling, Qt::LeftButton);
    // x = 0.25 x 1.2 = 0.3: L = 134.1, 125.03 L^(-12.767 / L) = 78.4 -> 78 years.
    jaren_getrild = f().E_levensduur->text();
    QTest::mouseClick(f().B_close, Qt::LeftButton);
  });
  open();
  EXPECT_EQ(jaren_begin, QStringLiteral("62"));
  EXPECT_TRUE(parallel_vinkje);
  EXPECT_TRUE(info_klikbaar);
  EXPECT_EQ(jaren_uren, QStringLiteral("82"));
  EXPECT_EQ(uren_tekst, QStringLiteral("0.5"));
  EXPECT_EQ(jaren_getrild, QStringLiteral("78"));
  EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, 4380);
  EXPECT_TRUE(enkel_kabel.ageing.eristrilling);
}

TEST_F(LevensduurForm, TheTitleBarKeepsTheRecords) {
  enkel_kabel.ageing.afdrukken = true;
  bool vinkje = false;
  bij_volgend_venster([&](QWidget*) {
    vinkje = f().CB_afdrukken->isChecked();
    QTest::mouseClick(f().CB_afdrukken, Qt::LeftButton);
    typ(f().E_werkelijke_werktuig_belasting, "50");
    f().reject();
  });
  open();
  EXPECT_TRUE(vinkje);
  EXPECT_TRUE(enkel_kabel.ageing.afdrukken);
  EXPECT_DOUBLE_EQ(enkel_circuit.werkelijke_werktuig_belasting, 100);
}

// A field under the mouse keeps the life button's related topics and names itself; before, it cleared
// the topics the help hook had just set.
TEST_F(LevensduurForm, FieldsUnderTheMouseKeepTheLifeTopics) {
  wis_helpinfo();
  QWidget* velden[] = {f().E_bedrijfs_uren, f().CB_eristrilling};
  for (QWidget* w : velden) {
    QEvent binnen(QEvent::Enter);
    QApplication::sendEvent(w, &binnen);
    const std::string naam = w->objectName().toStdString();
    EXPECT_EQ(helpinfo.item_tag, QStringLiteral("edit_levensduur.") + w->objectName());
    EXPECT_EQ(helpinfo.zie_ook[1].link, QStringLiteral("general.kabellevensduur")) << naam;
    EXPECT_EQ(helpinfo.zie_ook[9].link, QStringLiteral("kabelu1.CB_korterelevensduur"));
  }
}

TEST_F(LevensduurForm, TextsInEveryLanguageAndScreenshots) {
  EXPECT_TRUE(controleer_schermteksten(&f()).isEmpty()) << controleer_schermteksten(&f()).join('\n').toStdString();
  pas_schermteksten_toe(&f(), 1);
  EXPECT_EQ(f().L_levensduur1->text(), QStringLiteral("Estimated lifetime"));
  EXPECT_EQ(f().findChild<QLabel*>(QStringLiteral("CB_schip_intermittend_tekst"))->text(),
            QStringLiteral("The ship's cable is operated intermittently."));
  pas_schermteksten_toe(&f(), 0);
  EXPECT_EQ(f().windowTitle(), QStringLiteral("Berekening verwachte levensduur van de kabel"));
  pas_schermteksten_toe(&f(), taal_index);
  enkel_kabel.legwijze = 6;
  bij_volgend_venster([&](QWidget*) {
    EXPECT_TRUE(maak_schermafdrukken(&f(), QStringLiteral("TEdit_levensduur_al_form"), [](int) {
      toon_levensduur();
      f().vul_form();
    }));
    f().reject();
  });
  open();
}

}  // namespace
