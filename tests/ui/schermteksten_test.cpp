#include "ui/schermteksten_qt.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include "common/instellingen.h"
#include "common/knopteksten.h"
#include "common/voortgang.h"
#include "model/modules.h"
#include "test_omgeving.h"
#include "texts/schermteksten.h"
#include "ui/radiogroep.h"
#include "ui/taalwissel_qt.h"

namespace {

// A small window with one control of each kind the tables address.
struct Proefvenster : QWidget {
  Proefvenster() {
    setObjectName(QStringLiteral("Tproef_form"));
    L_titel->setObjectName(QStringLiteral("L_titel"));
    CbB_keuze->setObjectName(QStringLiteral("CbB_keuze"));
    RG_soort->setObjectName(QStringLiteral("RG_soort"));
    TS_tabs->setObjectName(QStringLiteral("TS_tabs"));
    TS_tabs->addTab(new QWidget, QString());
    TS_tabs->addTab(new QWidget, QString());
    MNU_bestand->setObjectName(QStringLiteral("MNU_bestand"));
  }
  QLabel* L_titel = new QLabel(this);
  QComboBox* CbB_keuze = new QComboBox(this);
  RadioGroep* RG_soort = new RadioGroep(this);
  QTabWidget* TS_tabs = new QTabWidget(this);
  QMenu* MNU_bestand = new QMenu(this);
};

class SchermtekstenToepassen : public ::testing::Test {
 protected:
  void SetUp() override {
    zet_schermtekst_map(map_.path());
    QFile f(map_.path() + QStringLiteral("/Tproef_form.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "(form)\tcaption\tProef\tTrial\tVersuch\n"
        "L_titel\tcaption\tTitel\tTitle\tTitel\n"
        "L_titel\thint\tUitleg\tExplanation\tErklärung\n"
        "CbB_keuze\titem\tkoper\tcopper\tKupfer\n"
        "CbB_keuze\titem\taluminium\taluminium\tAluminium\n"
        "CbB_keuze\titem\tzilver\tsilver\tSilber\n"
        "CbB_keuze\tdropdown\tn/2\tn/2\tn/2\n"
        "RG_soort\titem\tvast\tfixed\tfest\n"
        "RG_soort\titem\tlos\tloose\tlose\n"
        "TS_tabs\ttab\teen\tone\teins\n"
        "TS_tabs\ttab\ttwee\ttwo\tzwei\n"
        "MNU_bestand\tcaption\tBestand\tFile\tDatei\n");
  }
  void TearDown() override { zet_schermtekst_map(test_data_map() + QStringLiteral("/Screentexts")); }
  QTemporaryDir map_;
};

TEST_F(SchermtekstenToepassen, EveryKindOfControlTakesItsText) {
  Proefvenster v;
  EXPECT_TRUE(controleer_schermteksten(&v).isEmpty()) << controleer_schermteksten(&v).join('\n').toStdString();
  pas_schermteksten_toe(&v, 2);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Versuch"));
  EXPECT_EQ(v.L_titel->text(), QStringLiteral("Titel"));
  EXPECT_EQ(v.L_titel->toolTip(), QStringLiteral("Erklärung"));
  EXPECT_EQ(v.CbB_keuze->itemText(2), QStringLiteral("Silber"));
  EXPECT_EQ(v.CbB_keuze->maxVisibleItems(), 2);  // 3 / 2 = 1.5, to the even neighbour
  EXPECT_EQ(v.RG_soort->items(), (QStringList{QStringLiteral("fest"), QStringLiteral("lose")}));
  EXPECT_EQ(v.TS_tabs->tabText(1), QStringLiteral("zwei"));
  EXPECT_EQ(v.MNU_bestand->title(), QStringLiteral("Datei"));
}

TEST_F(SchermtekstenToepassen, SwitchingKeepsSelectionsNeverDoublesListsAndRunsNoHandler) {
  Proefvenster v;
  pas_schermteksten_toe(&v, 0);
  v.CbB_keuze->setCurrentIndex(1);
  v.RG_soort->setItemIndex(1);
  QSignalSpy wissel(v.CbB_keuze, &QComboBox::currentIndexChanged);
  QSignalSpy gekozen(v.RG_soort, &RadioGroep::gekozen);
  pas_schermteksten_toe(&v, 2);
  pas_schermteksten_toe(&v, 1);
  EXPECT_EQ(v.CbB_keuze->count(), 3);
  EXPECT_EQ(v.CbB_keuze->currentIndex(), 1);
  EXPECT_EQ(v.CbB_keuze->currentText(), QStringLiteral("aluminium"));
  EXPECT_EQ(v.RG_soort->itemIndex(), 1);
  EXPECT_EQ(v.RG_soort->aantal(), 2);
  EXPECT_EQ(wissel.count(), 0);
  EXPECT_EQ(gekozen.count(), 0);
  // The same language again leaves the group's buttons themselves in place (the start-up applies it twice).
  const QPointer<QRadioButton> knop = v.RG_soort->knop(0);
  pas_schermteksten_toe(&v, 1);
  EXPECT_FALSE(knop.isNull());
  EXPECT_EQ(v.RG_soort->itemIndex(), 1);
}

TEST_F(SchermtekstenToepassen, OtherLanguagesLeaveTheTextsAsTheyAre) {
  Proefvenster v;
  pas_schermteksten_toe(&v, 1);
  pas_schermteksten_toe(&v, 3);
  EXPECT_EQ(v.L_titel->text(), QStringLiteral("Title"));
}

// Controls are found by one walk over the form; a name two controls share still goes where a search by name
// goes (a direct child before a nested one, even one made earlier).
TEST_F(SchermtekstenToepassen, ANameTwoControlsShareGoesToTheOneASearchByNameFinds) {
  QWidget v;
  v.setObjectName(QStringLiteral("Tproef_form"));
  auto* paneel = new QWidget(&v);
  auto* genest = new QLabel(paneel);
  genest->setObjectName(QStringLiteral("L_titel"));
  auto* direct = new QLabel(&v);
  direct->setObjectName(QStringLiteral("L_titel"));
  auto* lijst = new QComboBox(paneel);
  lijst->setObjectName(QStringLiteral("CbB_keuze"));
  pas_schermteksten_toe(&v, 1);
  EXPECT_EQ(direct->text(), QStringLiteral("Title"));
  EXPECT_EQ(direct->toolTip(), QStringLiteral("Explanation"));
  EXPECT_TRUE(genest->text().isEmpty());
  EXPECT_EQ(lijst->itemText(1), QStringLiteral("aluminium"));  // a nested control with a name of its own
}

TEST_F(SchermtekstenToepassen, RowsForMissingControlsAreReported) {
  QWidget leeg;
  leeg.setObjectName(QStringLiteral("Tproef_form"));
  const QStringList f = controleer_schermteksten(&leeg);
  EXPECT_TRUE(f.join('\n').contains(QStringLiteral("L_titel caption")));
}

}  // namespace

namespace {

TEST_F(SchermtekstenToepassen, TheSwitchTreatsEveryRegisteredWindowUnderFourProgressStepsAndRunsTheAddedSteps) {
  QFile knoppen(map_.path() + QStringLiteral("/Dialoogknoppen.txt"));
  ASSERT_TRUE(knoppen.open(QIODevice::WriteOnly));
  knoppen.write("sluiten\tcaption\t&Sluiten\t&Close\t&Schlie\xc3\x9f" "en\n");
  knoppen.close();
  Proefvenster v;
  registreer_schermtekst_form(&v);
  static std::vector<int> gedaan;
  gedaan.clear();
  registreer_taalwissel_stap([](int taal) { gedaan.push_back(taal); });
  installeer_taalwissel();
  taal_index = 2;
  zet_schermteksten_taal(-1);
  EXPECT_EQ(v.L_titel->text(), QStringLiteral("Titel"));
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Versuch"));
  EXPECT_EQ(knop_sluiten, QStringLiteral("&Schließen"));
  EXPECT_EQ(gedaan, std::vector<int>{2});
  ASSERT_EQ(test_presenter().voortgang.size(), 1u);
  EXPECT_EQ(test_presenter().voortgang[0].titel, QStringLiteral("Laden Fenstertexte "));
  EXPECT_EQ(splash_stap, splash_stappen);  // fully advanced
  EXPECT_EQ(test_presenter().voortgang_gesloten, 1);

  taal_index = 4;  // no texts of its own: nothing changes
  zet_schermteksten_taal(-1);
  EXPECT_EQ(v.L_titel->text(), QStringLiteral("Titel"));
  installeer_schermteksten(nullptr, nullptr, nullptr);
}

}  // namespace
