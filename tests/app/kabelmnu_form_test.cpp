// The main window driven through its own widgets, offscreen: menus, speed buttons, shortcut keys, the file
// dialogs, the language switch and the zoom.
#include "app/kabelmnu_form.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "app/meldingen_tips.h"
#include "app/zoom.h"
#include "app_hulp.h"
#include "../ui/venster_hulp.h"
#include "projectfile/projectbestand.h"
#include "ui/csv_instellingen_form.h"
#include "ui/schermteksten_qt.h"
#include "ui/taalwissel_qt.h"
#include "ui/zoom_qt.h"

namespace {

// Answers the next file dialog by typing `pad` into its name field, or cancels it when `pad` is empty.
void kies_in_dialoog(const QString& pad) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, pad] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    if (pad.isEmpty()) {
      d->reject();
      return;
    }
    auto* naam = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(naam, nullptr);
    naam->setText(pad);
    QTest::keyClick(naam, Qt::Key_Return);
  });
  timer->start(10);
}

class Hoofdvenster : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    zoomstap = 0;
    installeer_taalwissel();
    hoofd = std::make_unique<Tkabelmnu_form>();
    hoofd->stoppen = [this] { ++gestopt; };
    installeer_hoofdvenster(hoofd.get());
    hoofd->show();
  }
  void TearDown() override {
    hoofd.reset();
    installeer_schermteksten(nullptr, nullptr, nullptr);
    AppTest::TearDown();
  }
  QString menutekst(const char* naam) const { return hoofd->findChild<QObject*>(QLatin1String(naam))->property("text").toString(); }

  std::unique_ptr<Tkabelmnu_form> hoofd;
  int gestopt = 0;
};

}  // namespace

TEST_F(Hoofdvenster, EveryControlTakesItsTextsInEveryLanguage) {
  EXPECT_TRUE(controleer_schermteksten(hoofd.get()).isEmpty())
      << controleer_schermteksten(hoofd.get()).join('\n').toStdString();
  EXPECT_EQ(hoofd->MNU_File1->title(), QStringLiteral("File"));
  EXPECT_EQ(hoofd->SB_open->toolTip(), QStringLiteral("Load calculation"));
  EXPECT_TRUE(hoofd->L_kabelberekening3->isVisible());
}

TEST_F(Hoofdvenster, TheLanguageMenuSwitchesEveryWindowAndRestoresTheCaption) {
  Ttovucsv_form csv;
  csv.RG_item[1]->setChecked(true);  // the user's decimal choice
  bestand_naam = QStringLiteral("kast");
  hoofd->SMNU_taal_de->trigger();
  EXPECT_EQ(taal_index, 2);
  EXPECT_EQ(taal_berekening, 2);
  EXPECT_EQ(hoofd->MNU_File1->title(), QStringLiteral("Datei"));
  EXPECT_TRUE(hoofd->MNU_exit1->text().endsWith(QStringLiteral("Alt+X")));
  EXPECT_TRUE(hoofd->SMNU_taal_de->isChecked());
  EXPECT_FALSE(hoofd->SMNU_taal_nl->isChecked());
  EXPECT_EQ(hoofd->SMNU_taal_nl->text(), QStringLiteral("Niederländisch"));
  EXPECT_TRUE(hoofd->windowTitle().startsWith(QStringLiteral("AMPORA® V")));
  EXPECT_TRUE(hoofd->windowTitle().endsWith(QStringLiteral("/kast]")));
  EXPECT_EQ(csv.RG_item[0]->text(), QStringLiteral("Komma"));
  EXPECT_EQ(csv.rg_itemindex(), 1);
  const QString duits = hoofd->MNU_Open1->text();

  hoofd->SMNU_taal_nl->trigger();
  EXPECT_EQ(hoofd->MNU_File1->title(), QStringLiteral("Bestand"));
  EXPECT_TRUE(hoofd->MNU_exit1->text().startsWith(QStringLiteral("E&inde")));
  hoofd->SMNU_taal_de->trigger();
  EXPECT_EQ(hoofd->MNU_Open1->text(), duits);
  EXPECT_FALSE(hoofd->windowTitle().isEmpty());
}

TEST_F(Hoofdvenster, AProjectSavedUnderANewNameOpensAgainThroughTheFileDialogs) {
  enkel_circuit.nom_stroom = 88;
  kies_in_dialoog(pad(QStringLiteral("nieuw ontwerp")));
  hoofd->SB_saveas->click();
  ASSERT_TRUE(QFile::exists(pad(QStringLiteral("nieuw ontwerp.amx"))));
  EXPECT_EQ(bestand_naam, QStringLiteral("nieuw ontwerp"));
  EXPECT_TRUE(hoofd->windowTitle().endsWith(QStringLiteral("/nieuw ontwerp]")));
  EXPECT_TRUE(hoofd->MNU_lastfile[1]->isVisible());
  EXPECT_TRUE(hoofd->MNU_lastfile[1]->text().endsWith(QStringLiteral("nieuw ontwerp.amx")));
  EXPECT_TRUE(hoofd->MNU_linebefore_lastfiles->isVisible());

  enkel_circuit.nom_stroom = 1;
  kies_in_dialoog(pad(QStringLiteral("nieuw ontwerp.amx")));
  QTest::keyClick(hoofd.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 88);
  EXPECT_TRUE(hoofd->MNU_Open1->isEnabled());

  enkel_circuit.nom_stroom = 2;
  hoofd->MNU_lastfile[1]->trigger();
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 88);
}

TEST_F(Hoofdvenster, ClosingAsksFirstAndOnlyExitEndsTheProgram) {
  test_presenter().antwoord(melding_knop3);
  hoofd->close();
  EXPECT_TRUE(hoofd->isVisible());
  EXPECT_EQ(gestopt, 0);

  test_presenter().antwoord(melding_knop3);
  QTest::keyClick(hoofd.get(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_EQ(gestopt, 0);

  test_presenter().antwoord(melding_knop1);
  hoofd->close();
  EXPECT_FALSE(hoofd->isVisible());
  EXPECT_EQ(gestopt, 1);
  EXPECT_EQ(test_presenter().meldingen.size(), 3u);
  zet_vrijgave();
}

TEST_F(Hoofdvenster, ZoomSizesOtherWindowsFromTheirDesignAndNeverTheMainWindow) {
  QDialog blad;
  blad.setFixedSize(400, 200);
  auto* knop = new QPushButton(QStringLiteral("x"), &blad);
  knop->setGeometry(10, 20, 100, 30);
  registreer_zoom_form(&blad);
  const QSize hoofdmaat = hoofd->size();

  test_presenter().antwoord(melding_knop2);  // just enlarge
  hoofd->B_zoom115->click();
  EXPECT_EQ(blad.size(), QSize(460, 230));
  EXPECT_EQ(knop->geometry(), QRect(12, 23, 115, 34));  // halves to the even pixel
  EXPECT_TRUE(hoofd->L_zoom2->isVisible());
  EXPECT_EQ(hoofd->L_zoom2->text(), QStringLiteral("115%"));
  for (int i = 0; i < 2; ++i) {
    test_presenter().antwoord(melding_knop2);
    hoofd->MNU_zoom85->trigger();
  }
  EXPECT_EQ(blad.size(), QSize(340, 170));
  test_presenter().antwoord(melding_knop2);
  hoofd->B_zoom115->click();
  EXPECT_EQ(blad.size(), QSize(400, 200));
  EXPECT_EQ(knop->geometry(), QRect(10, 20, 100, 30));
  EXPECT_FALSE(hoofd->L_zoom2->isVisible());
  EXPECT_EQ(hoofd->size(), hoofdmaat);
  zoomstap = 0;
}

TEST_F(Hoofdvenster, MenusAreOffWhileACommandRunsAndTheCountryItemsTickByCode) {
  hoofd->zet_menu_enabled(false, true);
  EXPECT_FALSE(hoofd->MNU_Open1->isEnabled());
  EXPECT_TRUE(hoofd->MNU_New1->isEnabled());
  EXPECT_FALSE(hoofd->SB_saveas->isEnabled());
  EXPECT_TRUE(hoofd->SB_save->isEnabled());
  hoofd->zet_print_enabled(6);
  EXPECT_TRUE(hoofd->SB_print->isEnabled());
  EXPECT_FALSE(hoofd->MNU_Print_cable->isEnabled());

  hoofd->SMNU_land[1]->trigger();  // Belgium
  EXPECT_EQ(land_index, 11);
  EXPECT_TRUE(hoofd->SMNU_land[1]->isChecked());
  hoofd->SMNU_land[5]->trigger();  // France
  EXPECT_EQ(land_index, 3);
  for (QAction* a : hoofd->SMNU_land) EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
}

TEST_F(Hoofdvenster, AProjectOpenedThroughTheFileDialogHeadsBothRecentFilesMenusAtOnce) {
  enkel_circuit.nom_stroom = 66;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("buiten het menu")), QStringLiteral(".amx"), true));
  kies_in_dialoog(pad(QStringLiteral("buiten het menu.amx")));
  hoofd->MNU_Open1->trigger();
  EXPECT_EQ(bestand_naam, QStringLiteral("buiten het menu"));
  EXPECT_TRUE(hoofd->MNU_lastfile[1]->isVisible());
  EXPECT_TRUE(hoofd->MNU_lastfile[1]->text().endsWith(QStringLiteral("buiten het menu.amx")));
  EXPECT_TRUE(hoofd->PMNU_lastfile[1]->text().endsWith(QStringLiteral("buiten het menu.amx")));
}

TEST_F(Hoofdvenster, AnEmptyOrForeignFileIsRefusedWithOneErrorNamingTheLine) {
  struct Geval {
    QByteArray inhoud;
    QString reden;
  };
  const Geval gevallen[] = {
      {QByteArray(), QStringLiteral("Line 1: the file is empty or starts without a format number.")},
      {QByteArray("\x89PNG\r\n\x1a\n"), QStringLiteral("Line 1: not a format of a calculation file: \"\u2030PNG\"")},
  };
  for (const Geval& g : gevallen) {
    QFile f(pad(QStringLiteral("kapot.amx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(g.inhoud);
    f.close();
    enkel_circuit.nom_stroom = 12;
    test_presenter().wis();
    kies_in_dialoog(pad(QStringLiteral("kapot.amx")));
    hoofd->SB_open->click();
    ASSERT_EQ(test_presenter().meldingen.size(), 1u);
    const OpgenomenMelding& m = test_presenter().meldingen[0];
    EXPECT_EQ(m.args.soort, melding_fout);
    EXPECT_TRUE(m.regel(0).startsWith(QStringLiteral("The calculation file is damaged and has not been loaded")));
    EXPECT_EQ(m.regel(1), g.reden);
    EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 12);
  }
}

TEST_F(Hoofdvenster, ClosingTheGeneralSettingsWithoutAChangeTellsNothingAboutTheCountry) {
  getoond_melding_land_info = 0;
  getoond_melding_land_norm = 0;
  const int land = land_index;
  // The calculation's language and country are the stored ones: nothing differs and nothing changes.
  schrijf_taal_in_registry(taal_index);
  schrijf_registry_string(registersleutel, QStringLiteral("country"), QString::number(land));
  test_presenter().wis();
  bij_volgend_venster([](QWidget* w) { kind<QPushButton>(w, "B_close")->click(); });
  hoofd->MNU_instellingen_algemeen->trigger();
  EXPECT_EQ(land_index, land);
  EXPECT_TRUE(test_presenter().meldingen.empty())
      << test_presenter().meldingen.front().regel(0).toStdString();
}

TEST_F(Hoofdvenster, TheWebsiteItemIsOffWithAHintUntilAWebAddressIsSet) {
  struct Geval {
    const char* adres;
    bool aan;
  };
  for (const Geval& g : {Geval{"", false}, Geval{"file:///etc/passwd", false}, Geval{"https://example.org/ampora", true}}) {
    schrijf_registry_string(registersleutel, QStringLiteral("website"), QString::fromLatin1(g.adres));
    emit hoofd->MNU_Help1->aboutToShow();
    EXPECT_EQ(hoofd->MNU_website1->isEnabled(), g.aan) << g.adres;
    EXPECT_EQ(hoofd->MNU_website1->toolTip().contains(QStringLiteral("No website address set")), !g.aan) << g.adres;
  }
  hoofd->MNU_website1->trigger();
  ASSERT_FALSE(test_platform().geopend.empty());
  EXPECT_EQ(test_platform().geopend.back(), QStringLiteral("https://example.org/ampora"));
}

TEST_F(Hoofdvenster, TheManualOfEveryLanguageIsAPdfBesideTheProgram) {
  programmamap = QCoreApplication::applicationDirPath();
  for (int taal = 0; taal < 3; ++taal) {
    taal_index = taal;
    QFile pdf(geef_handleiding_pad());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pdf.fileName().toStdString();
    EXPECT_TRUE(pdf.read(5) == "%PDF-") << pdf.fileName().toStdString();
    EXPECT_GT(pdf.size(), 100 * 1024);  // text and pictures, not an empty page
  }
  taal_index = 1;
}
