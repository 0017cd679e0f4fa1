// The program's start-up, offscreen, from the first window to the main window shown.
#include <QMenu>
#include <memory>

#include "app/kabelmnu_form.h"
#include "app/programma_start.h"
#include "app_hulp.h"
#include "common/versie.h"
#include "model/modules.h"
#include "projectfile/projectbestand.h"
#include "schermafdruk.h"

namespace {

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
