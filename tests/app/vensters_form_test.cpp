// The first-run dialog and the About box driven through their widgets, every window's table against its
// controls, and the screenshot suite of the windows this part of the program builds.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/about_form.h"
#include "app/eerste_keer.h"
#include "app/kabelmnu_form.h"
#include "app/kiestaalenspanning_form.h"
#include "app_hulp.h"
#include "schermafdruk.h"
#include "ui/csv_instellingen_form.h"
#include "ui/schermteksten_qt.h"
#include "ui/tovuinfoplaatje_form.h"
#include "ui/tovupickdate_form.h"
#include "ui/tovuprinterlogo_form.h"

namespace {

class EersteKeerVenster : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    systeemtaal_vast = 2;
    form = std::make_unique<TKiestaalenspanning_en_tonengarantie_al_form>();
    form->show();
  }
  void TearDown() override {
    form.reset();
    systeemtaal_vast = -2;
    AppTest::TearDown();
  }
  void kies_taal(int positie) {
    form->CbB_kies_taal->setCurrentIndex(positie);
    emit form->CbB_kies_taal->activated(positie);
  }
  std::unique_ptr<TKiestaalenspanning_en_tonengarantie_al_form> form;
};

}  // namespace

TEST_F(EersteKeerVenster, RowsAppearOneAfterTheOtherInTheChosenLanguage) {
  EXPECT_FALSE(form->E_Unet->isVisible());
  EXPECT_EQ(form->E_Unet->text(), QStringLiteral("400"));
  kies_taal(0);  // Deutsch
  EXPECT_EQ(taal_index, 2);
  EXPECT_EQ(form->L_kies_taal->text(), QStringLiteral("Wähle Ihre Sprache  (nur erste mal)"));
  EXPECT_EQ(form->B_cancel->text(), QStringLiteral("&Nicht zugestimmt"));
  EXPECT_EQ(form->CbB_land->count(), 11);
  EXPECT_EQ(form->CbB_land->currentText(), QStringLiteral(" Deutschland"));
  EXPECT_TRUE(form->E_Unet->isVisible());
  EXPECT_FALSE(form->E_Hz->isVisible());

  form->E_Unet->clear();
  QTest::keyClicks(form->E_Unet, QStringLiteral("10"));
  EXPECT_FALSE(form->E_Hz->isVisible());
  QTest::keyClicks(form->E_Unet, QStringLiteral("0"));
  EXPECT_TRUE(form->E_Hz->isVisible());
  QTest::mouseClick(form->E_Hz, Qt::LeftButton);
  EXPECT_TRUE(form->CbB_land->isVisible());
  EXPECT_FALSE(form->B_close->isVisible());
  QTest::mouseClick(form->CbB_land, Qt::LeftButton);
  form->CbB_land->hidePopup();
  EXPECT_TRUE(form->B_close->isVisible());

  kies_taal(1);  // another language keeps the rows and words them anew
  EXPECT_EQ(form->L_land->text(), QStringLiteral("Country"));
  EXPECT_EQ(form->CbB_land->currentText(), QStringLiteral(" England"));
  EXPECT_TRUE(form->B_close->isVisible());

  form->B_close->click();
  EXPECT_EQ(form->result(), 1);
  EXPECT_EQ(lees_registry_string(registersleutel, QStringLiteral("Voltage_LS")), QStringLiteral("100"));
  EXPECT_EQ(land_index, 1);
}

TEST_F(EersteKeerVenster, AnUnusableVoltageKeepsTheDialogOpen) {
  kies_taal(2);
  form->E_Unet->setText(QStringLiteral("400,5"));
  form->E_Hz->setText(QStringLiteral("50"));
  form->B_close->click();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(regels().size(), 1);
  EXPECT_TRUE(regels()[0].startsWith(QStringLiteral("U heeft de spanning niet juist ingevoerd")));
}

TEST_F(EersteKeerVenster, DisagreeEndsTheDialogForGood) {
  form->B_cancel->click();
  EXPECT_TRUE(form->niet_akkoord());
  EXPECT_FALSE(form->isVisible());
}

TEST_F(EersteKeerVenster, TheConditionsThatDisagreeRefersToAreShownInTheDialog) {
  EXPECT_TRUE(form->Memo1->isVisible());
  EXPECT_TRUE(form->Memo1->isReadOnly());
  EXPECT_TRUE(form->Memo1->toPlainText().contains(QStringLiteral("conditions of use")));
  EXPECT_GT(form->Memo1->geometry().top(), form->B_cancel->geometry().bottom());
  EXPECT_LE(form->Memo1->geometry().bottom(), form->height());
}

TEST_F(EersteKeerVenster, ACOrPosixSystemAsksNothingAboutTheLanguageAGermanOneDoes) {
  for (const int systeem : {geen_systeemtaal, 2}) {
    systeemtaal_vast = systeem;
    test_presenter().wis();
    form->begin();
    kies_taal(1);  // English
    form->E_Unet->setText(QStringLiteral("400"));
    form->E_Hz->setText(QStringLiteral("50"));
    form->CbB_land->setCurrentIndex(1);
    emit form->CbB_land->activated(1);
    test_presenter().antwoord(melding_knop2);  // keep the chosen language
    form->B_close->click();
    EXPECT_EQ(test_presenter().meldingen.size(), systeem == 2 ? 1u : 0u) << systeem;
  }
}

TEST_F(AppTest, TheAboutBoxShowsReleaseAndCompanyAndFoldsItsConditionsOpenAndShut) {
  Tabout_AL_form about;
  about.vul(true);
  about.show();
  EXPECT_EQ(about.L_Version->text(), QStringLiteral("Release ") + versietekst + QLatin1Char(' '));
  EXPECT_EQ(about.B_close->text(), QStringLiteral("&Proceed"));
  const int kort = about.height();
  EXPECT_EQ(kort, 20 + 253 + 40);
  about.B_copyright->click();
  EXPECT_GT(about.height(), about.Memo1->geometry().bottom());
  EXPECT_TRUE(about.Memo1->toPlainText().contains(QStringLiteral("conditions of use")));
  about.B_copyright->click();
  EXPECT_EQ(about.height(), kort);
  about.vul(false);
  EXPECT_EQ(about.B_close->text(), QStringLiteral("&Close"));
}

namespace {

// Every window this part builds or gives its texts, made once for the table check and the screenshots.
struct Venster {
  const char* naam;
  std::function<QWidget*()> maak;
};

std::vector<Venster> vensters() {
  return {{"Tkabelmnu_form", [] { return new Tkabelmnu_form; }},
          {"Tabout_AL_form", [] {
             auto* a = new Tabout_AL_form;
             a->vul(false);
             return a;
           }},
          {"TKiestaalenspanning_en_tonengarantie_al_form", [] {
             auto* f = new TKiestaalenspanning_en_tonengarantie_al_form;
             f->CbB_kies_taal->setCurrentIndex(1);
             emit f->CbB_kies_taal->activated(1);
             f->E_UnetChange();
             f->E_HzChange();
             f->CbB_landChange();
             return f;
           }},
          {"Ttovuprinterlogo_form", [] { return new Ttovuprinterlogo_form; }},
          {"Ttovupickdate_form", [] { return new Ttovupickdate_form; }},
          {"Ttovuinfoplaatje_form", [] { return new Ttovuinfoplaatje_form; }},
          {"Ttovucsv_form", [] { return new Ttovucsv_form; }}};
}

}  // namespace

TEST_F(AppTest, EveryWindowsTableLandsOnItsControlsInEveryLanguage) {
  for (const Venster& v : vensters()) {
    std::unique_ptr<QWidget> w(v.maak());
    EXPECT_TRUE(controleer_schermteksten(w.get()).isEmpty())
        << v.naam << ":\n" << controleer_schermteksten(w.get()).join('\n').toStdString();
  }
}

TEST_F(AppTest, EveryWindowIsPhotographedInDutchEnglishAndGerman) {
  for (const Venster& v : vensters()) {
    std::unique_ptr<QWidget> w(v.maak());
    EXPECT_TRUE(maak_schermafdrukken(w.get(), QString::fromLatin1(v.naam), [&w](int) {
      if (auto* a = dynamic_cast<Tabout_AL_form*>(w.get())) a->vul(false);
    })) << v.naam;
    w->hide();
  }
}
