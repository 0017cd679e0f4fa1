// The program's start-up, offscreen, from the first window to the main window shown.
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/kabelmnu_form.h"
#include "app/kabelu1_form.h"
#include "help/helpinfo.h"
#include "app/programma_start.h"
#include "app_hulp.h"
#include "common/versie.h"
#include "model/modules.h"
#include "projectfile/projectbestand.h"
#include "schermafdruk.h"
#include "ui/zoom_qt.h"

namespace {

// Records, for every message, whether the main window was on the screen when it appeared.
class VensterPresenter : public ScriptedPresenter {
 public:
  int melding_tonen(const MeldingArgs& gegeven, const MeldingArgs& klaar, int taal) override {
    hoofd_zichtbaar.push_back(kabelmnu_form && kabelmnu_form->isVisible());
    return ScriptedPresenter::melding_tonen(gegeven, klaar, taal);
  }
  std::vector<bool> hoofd_zichtbaar;
};

struct PresenterSlot {
  explicit PresenterSlot(Presenter* p) { installeer_presenter(p); }
  ~PresenterSlot() { installeer_presenter(&test_presenter()); }
};

class Opstart : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // A program started before: language and version stored, so no first-run dialog.
    schrijf_taal_in_registry(0);
    zet_versie_in_registry();
    schrijf_registry_string(registersleutel, QStringLiteral("getoond_infoF1toets"), QStringLiteral("99"));
    invoer_actief = false;
  }
  void TearDown() override {
    // A start that zoomed (the screen question) leaves every registered window at its design size again.
    zoomstap = 0;
    pas_zoom_toe_op_alle_forms();
    AppTest::TearDown();
  }
  std::unique_ptr<Tkabelmnu_form> start() {
    std::unique_ptr<Tkabelmnu_form> h(opstarten({.installeren = false}));
    if (h) h->stoppen = [] {};
    return h;
  }
};

}  // namespace

TEST_F(Opstart, AProjectNamedOnTheCommandLineIsOpenedWithoutTheSingleInstanceQuestion) {
  enkel_circuit.nom_stroom = 41;
  taal_berekening = 1;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("mijn kast")), QStringLiteral(".amx"), true));
  zet_parameters({pad(QStringLiteral("mijn")), QStringLiteral("kast.amx")});  // a path with a blank, in two words
  test_platform().andere_instantie = true;
  auto hoofd = start();
  ASSERT_TRUE(hoofd);
  EXPECT_TRUE(hoofd->isVisible());
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 41);
  EXPECT_EQ(bestand_naam, QStringLiteral("mijn kast"));
  EXPECT_TRUE(hoofd->windowTitle().endsWith(QStringLiteral("/mijn kast]")));
  EXPECT_TRUE(test_platform().instantienamen.empty());
  // The project was saved in English: its language is applied over the stored Dutch.
  EXPECT_EQ(taal_index, 1);
  EXPECT_EQ(hoofd->MNU_File1->title(), QStringLiteral("File"));
  EXPECT_TRUE(invoer_actief);  // released last
}

TEST_F(Opstart, AFileThatCannotBeReadLeavesTheStartUpWithoutAFile) {
  zet_parameters({pad(QStringLiteral("weg.amx"))});
  auto hoofd = start();
  ASSERT_TRUE(hoofd);
  EXPECT_EQ(bestand_naam, QStringLiteral("noname"));
  EXPECT_TRUE(hoofd->windowTitle().endsWith(QString(9, QLatin1Char(' '))));
}

TEST_F(Opstart, AnEmptyCommandLineAsksAboutASecondInstanceAndNeeEndsTheProgram) {
  zet_parameters({});
  test_platform().andere_instantie = true;
  test_presenter().antwoord(melding_knop1);  // the screen question: zoom out
  test_presenter().antwoord(melding_knop2);  // "Nee": no second instance
  EXPECT_FALSE(start());
  EXPECT_EQ(test_platform().instantienamen, std::vector<QString>{QStringLiteral("AMPORA®")});
  zet_parameters({QStringLiteral("/H")});
  test_platform().instantienamen.clear();
  EXPECT_TRUE(start());
  EXPECT_TRUE(test_platform().instantienamen.empty());
}

TEST_F(Opstart, TheCalculationFormOpensInTheMainWindowsWorkAreaInEveryLanguage) {
  zet_parameters({QStringLiteral("/H")});
  test_presenter().antwoord(melding_knop2);  // the small offscreen screen: no zoom
  auto hoofd = start();
  ASSERT_TRUE(hoofd);
  QWidget* berekening = hoofd->berekeningsform();
  ASSERT_NE(berekening, nullptr);
  EXPECT_TRUE(berekening->isVisible());
  EXPECT_EQ(berekening->window(), hoofd.get());
  EXPECT_EQ(berekening->objectName(), QStringLiteral("Tkabelu1_form"));
  hoofd->resize(1600, 1000);
  EXPECT_TRUE(maak_schermafdrukken(hoofd.get(), QStringLiteral("Ampora"), [](int taal) {
    taal_index = taal;
    zet_schermteksten_taal(-1);
    QApplication::processEvents();  // the calculation form completes its own lists
  }));
}

TEST_F(Opstart, TheF1TipAndAProjectsNoticesAppearOverTheShownMainWindow) {
  schrijf_registry_string(registersleutel, QStringLiteral("getoond_infoF1toets"), QStringLiteral("0"));
  VensterPresenter p;
  p.antwoord(melding_knop2);  // the small offscreen screen: no zoom
  PresenterSlot slot(&p);
  zet_parameters({QStringLiteral("/H")});
  auto hoofd = start();
  ASSERT_TRUE(hoofd);
  ASSERT_FALSE(p.meldingen.empty());
  EXPECT_TRUE(p.meldingen.back().regel(0).startsWith(QStringLiteral("Wist u dat")));
  EXPECT_TRUE(p.hoofd_zichtbaar.back());
  hoofd.reset();

  // A project saved in another language: its notices (language, conversion) come over the main window.
  enkel_circuit.nom_stroom = 41;
  taal_berekening = 1;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("kast")), QStringLiteral(".amx"), true));
  p.wis();
  p.hoofd_zichtbaar.clear();
  p.antwoord(melding_knop2);  // no zoom
  zet_parameters({pad(QStringLiteral("kast.amx"))});
  hoofd = start();
  ASSERT_TRUE(hoofd);
  int na_scherm = 0;
  for (size_t i = 0; i < p.meldingen.size(); ++i) {
    // Only the screen check may ask before the main window is there.
    if (p.meldingen[i].args.tekst[1][0].startsWith(QStringLiteral("Your screen resolution"))) continue;
    ++na_scherm;
    EXPECT_TRUE(p.hoofd_zichtbaar[i]) << p.meldingen[i].regel(0).toStdString();
  }
  EXPECT_GE(na_scherm, 1);
}

TEST_F(Opstart, OpenAndExitAreOnAfterAStartWithoutAProjectAndPrintWaitsForAResult) {
  zet_parameters({QStringLiteral("/H")});
  test_presenter().antwoord(melding_knop2);  // the small offscreen screen: no zoom
  auto hoofd = start();
  ASSERT_TRUE(hoofd);
  for (QAction* a : {hoofd->MNU_Open1, hoofd->MNU_exit1, hoofd->MNU_New1, hoofd->MNU_Save1})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_TRUE(hoofd->SB_open->isEnabled());
  EXPECT_TRUE(hoofd->MNU_language->isEnabled());
  EXPECT_FALSE(hoofd->MNU_Print_cable->isEnabled());
  EXPECT_FALSE(hoofd->SB_print->isEnabled());
}

TEST_F(Opstart, F1WithTheMouseOnAControlAndNoFieldClickedShowsThatControlsHelp) {
  zet_parameters({QStringLiteral("/H")});
  test_presenter().antwoord(melding_knop2);  // the small offscreen screen: no zoom
  auto hoofd = start();
  ASSERT_TRUE(hoofd);
  QApplication::setActiveWindow(hoofd.get());
  auto* form = dynamic_cast<Tkabelu1_form*>(hoofd->berekeningsform());
  ASSERT_NE(form, nullptr);
  QWidget* veld = form->CbB_kabel_lengte;
  // The mouse comes to rest on the field: it enters the field (offscreen no pointer does that for us).
  QEnterEvent binnen(QPointF(2, 2), veld->mapTo(hoofd.get(), QPointF(2, 2)), veld->mapToGlobal(QPointF(2, 2)));
  QApplication::sendEvent(veld, &binnen);
  const QString tag = helpinfo.item_tag;
  EXPECT_FALSE(tag.isEmpty());
  EXPECT_NE(tag, QStringLiteral("kabelu1.form"));
  test_presenter().helptags.clear();
  QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : hoofd.get();
  QTest::keyClick(doel, Qt::Key_F1);
  ASSERT_FALSE(test_presenter().helptags.empty());
  EXPECT_EQ(test_presenter().helptags.back(), tag);
}
