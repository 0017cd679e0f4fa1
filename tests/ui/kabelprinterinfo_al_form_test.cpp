#include "app/kabelprinterinfo_al_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/instellingen.h"
#include "common/register.h"
#include "help/helpinfo.h"
#include "model/meldingvlaggen.h"
#include "model/projektinfo.h"
#include "schermafdruk.h"
#include "scripted_presenter.h"
#include "test_platform.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"
#include "venster_hulp.h"

namespace {

class KabelprinterinfoForm : public ::testing::Test {
 protected:
  void SetUp() override {
    schermfactor = 1.0;
    installeer_kabelprinterinfo_form();
    logo = map.filePath(QStringLiteral("logo.png"));
    QImage beeld(232, 86, QImage::Format_RGB32);
    beeld.fill(QColor(0x1f, 0x5f, 0x9f));
    ASSERT_TRUE(beeld.save(logo));
    schrijf_registry_string(registersleutel, "logo_filename", logo);
    schrijf_registry_string(registersleutel, "printer2pdf_incl_ext", "TRUE");
    bestand_map = map.path();
    bestand_naam = QStringLiteral("Pump3");
    projektinfo = lijst110{};
    projektinfo.omschrijving = QStringLiteral("Pump 3");
    projektinfo.projektnaam = QStringLiteral("Waterworks North");
    projektinfo.datum = QStringLiteral("3 mrt 2026");
    printerinfo_venster = PrinterinfoVenster{};
    getoond_melding_152 = 1;
    taal_keuze = 1;
    land_index = 0;
  }
  void TearDown() override { installeer_printerinfo_scherm(nullptr); }

  static PrinterinfoVraag kabelvraag() {
    PrinterinfoVraag v;
    v.titel = {"afdruk instellingen: Kabel ", "print adjustments: Cable", "Drückereinrichtung: Kabel",
               "Imprimer: Câble", "", ""};
    v.toelichting1 = v.toelichting2 = v.kosten = true;
    v.omschrijving_rij = v.projectgegevens = v.pdf_naam = v.pdf_openen = true;
    v.talen = {true, true, true, true, true, true};
    return v;
  }

  QTemporaryDir map;
  QString logo;
  QString tag = QStringLiteral("K12"), kast;
};

}  // namespace

TEST_F(KabelprinterinfoForm, UserTypesPicksALanguageComposesThePdfNameAndGoesOn) {
  TKabelprinterinfo_al_form& f = kabelprinterinfo_al_form();
  bij_volgend_venster([&f](QWidget* w) {
    EXPECT_EQ(w, &f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("print adjustments: Cable"));
    EXPECT_TRUE(f.E_tagnr->isVisible());
    EXPECT_FALSE(f.E_kastnaam->isVisible());
    EXPECT_FALSE(f.CB_printer2pdf_incl_ext->isVisible());
    EXPECT_FALSE(f.B_filename_is_tagname->isVisible());
    EXPECT_EQ(f.CbB_printertaal->count(), 6);
    EXPECT_EQ(f.CbB_printertaal->currentText(), QStringLiteral("English"));
    f.E_engineer->clear();
    QTest::keyClicks(f.E_engineer, QStringLiteral("M. Jansen"));
    f.E_tagnr->setText(QStringLiteral("K12a"));
    f.CbB_printertaal->setCurrentIndex(0);
    // On the round button itself: a click beside a short text misses.
    QRadioButton* ja = f.RG_includetoelichting1->knop(0);
    QTest::mouseClick(ja, Qt::LeftButton, {}, QPoint(6, ja->height() / 2));
    EXPECT_EQ(f.RG_includetoelichting1->itemIndex(), 0);
    QTest::mouseClick(f.B_filename2clipboard, Qt::LeftButton);
    EXPECT_TRUE(f.CB_printer2pdf_incl_ext->isVisible());
    EXPECT_FALSE(f.B_filename2clipboard->isEnabled());
    QTest::mouseClick(f.B_next, Qt::LeftButton);
  });
  ASSERT_TRUE(opvragen_printerinfo(kabelvraag(), tag, kast));
  EXPECT_EQ(projektinfo.engineer, QStringLiteral("M. Jansen"));
  EXPECT_TRUE(projektinfo.print_toelichting1);
  EXPECT_EQ(tag, QStringLiteral("K12a"));
  EXPECT_EQ(taal_index, 0);
  EXPECT_EQ(pdf_bestandsnaam, QDir(map.path()).filePath(QStringLiteral("Pump3_kabel.pdf")));
  EXPECT_EQ(test_platform().klembord, pdf_bestandsnaam);
  taal_index = 1;
}

TEST_F(KabelprinterinfoForm, SixthLanguageEntryIsRefusedAndEnglishSelected) {
  TKabelprinterinfo_al_form& f = kabelprinterinfo_al_form();
  bij_volgend_venster([&f](QWidget*) {
    f.CbB_printertaal->setCurrentIndex(5);
    EXPECT_EQ(f.CbB_printertaal->currentIndex(), 1);
    QTest::mouseClick(f.B_back, Qt::LeftButton);
  });
  EXPECT_FALSE(opvragen_printerinfo(kabelvraag(), tag, kast));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_fout);
}

TEST_F(KabelprinterinfoForm, ScreenTextsPerLanguageNeverDoubleTheRadioEntries) {
  TKabelprinterinfo_al_form& f = kabelprinterinfo_al_form();
  pas_schermteksten_toe(&f, 2);
  pas_schermteksten_toe(&f, 2);
  EXPECT_EQ(f.B_back->text(), QStringLiteral("&Zurück"));
  EXPECT_EQ(f.RG_includecalc_info->items(), (QStringList{"ja", "nein"}));
  EXPECT_EQ(f.RG_includecalc_info->itemIndex(), 1);
  EXPECT_EQ(f.Label2->text(), QStringLiteral("Datum"));
  EXPECT_TRUE(controleer_schermteksten(&f).isEmpty()) << controleer_schermteksten(&f).join("; ").toStdString();
  EXPECT_TRUE(f.B_filename2clipboard->toolTip().contains(QStringLiteral("Strg+A gefolgt von Strg+V")));
  pas_schermteksten_toe(&f, 1);
  EXPECT_EQ(f.B_back->text(), QStringLiteral("&Stop"));
  EXPECT_EQ(f.RG_includetoelichting1->items(), (QStringList{"yes", "no"}));
  pas_schermteksten_toe(&f, 0);
  EXPECT_EQ(f.B_next->text(), QStringLiteral("&Volgende >"));
  EXPECT_EQ(f.L_kastnaam->text(), QStringLiteral("Schakelkast"));
}

TEST_F(KabelprinterinfoForm, PanelsCloseUpWhenTheTagRowIsHidden) {
  TKabelprinterinfo_al_form& f = kabelprinterinfo_al_form();
  tag.clear();
  bij_volgend_venster([&f](QWidget*) {
    EXPECT_FALSE(f.P_tagnr_kastnaam->isVisible());
    EXPECT_EQ(f.P_diverseinstellingen->y(), f.P_projektgegevens->geometry().bottom() + 1 + 15);
    EXPECT_EQ(f.P_filenaamsamenstellen->y(), f.P_diverseinstellingen->geometry().bottom() + 1 + 20);
    EXPECT_EQ(f.height(), f.P_filenaamsamenstellen->geometry().bottom() + 1 + 48);
    f.reject();
  });
  EXPECT_FALSE(opvragen_printerinfo(kabelvraag(), tag, kast));
}

TEST_F(KabelprinterinfoForm, MouseOverSetsTheHelpTagAndF1OpensIt) {
  TKabelprinterinfo_al_form& f = kabelprinterinfo_al_form();
  QEvent binnen(QEvent::Enter);
  QApplication::sendEvent(f.E_kastnaam, &binnen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelprinterinfo_al.E_omschrijving"));
  QApplication::sendEvent(f.P_projektgegevens, &binnen);
  EXPECT_TRUE(helpinfo.item_tag.isEmpty());
  QApplication::sendEvent(f.B_today, &binnen);
  QTest::keyClick(&f, Qt::Key_F1);
  ASSERT_EQ(test_presenter().helptags.size(), 1u);
  EXPECT_EQ(test_presenter().helptags[0], QStringLiteral("kabelprinterinfo_al.B_today"));
}

// The form as the dialog opens it in each screen language (its language names follow the screen
// language, so each picture is taken from a dialog opened in that language).
TEST_F(KabelprinterinfoForm, ScreenshotsInDutchEnglishAndGerman) {
  TKabelprinterinfo_al_form& f = kabelprinterinfo_al_form();
  kast = QStringLiteral("MCC-1");
  const char* const talen[3] = {"nl", "en", "de"};
  for (int taal = 0; taal < 3; ++taal) {
    taal_index = taal;
    pas_schermteksten_toe(&f, taal);
    bij_volgend_venster([&f, taal, talen](QWidget*) {
      const QString pad = schermafdruk_map() + QStringLiteral("/TKabelprinterinfo_al_form_") + talen[taal] + ".png";
      EXPECT_TRUE(f.grab().save(pad)) << pad.toStdString();
      f.reject();
    });
    opvragen_printerinfo(kabelvraag(), tag, kast);
  }
  taal_index = 1;
  pas_schermteksten_toe(&f, 1);
}
