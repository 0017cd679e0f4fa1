// The help window driven through its real widgets, offscreen, on the help files beside the program.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "../ui/venster_hulp.h"
#include "common/instellingen.h"
#include "common/register.h"
#include "help/helpinfo.h"
#include "help/infotekst.h"
#include "schermafdruk.h"
#include "test_omgeving.h"
#include "ui/schermteksten_qt.h"
#include "ui/qt_vormgeving.h"
#include "ui/tovuhelp_form.h"

namespace {
class HelpVenster : public VensterTest {
 protected:
  void SetUp() override {
    VensterTest::SetUp();
    helpmap = test_data_map() + QStringLiteral("/Help");
    plaatjesmap = test_data_map() + QStringLiteral("/Pictures");
    schermfactor = 1.0;
    zoomstap = 0;
    taal_index = 1;
    schrijf_registry_string(registersleutel, QStringLiteral("Helptextfontsize"), QStringLiteral("13"));
    form = &qt_presenter().help_form();
    init_helpform();
    wis_helpinfo();
  }
  void TearDown() override {
    wis_helpinfo();
    VensterTest::TearDown();
  }
  QString tekst() const { return form->Memo1->toPlainText(); }
  Ttovuhelp_form* form = nullptr;
};

void toets(QWidget* w, int sleutel, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent neer(QEvent::KeyPress, sleutel, mod);
  QApplication::sendEvent(w, &neer);
}

void typ(QWidget* w, const QString& tekst) {
  for (QChar c : tekst) {
    QKeyEvent neer(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &neer);
  }
}

// Runs `actie` as soon as `w` is shown (a window opened from inside another modal window).
void bij_zichtbaar(QWidget* w, std::function<void()> actie) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, w, actie] {
    if (!w->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    actie();
  });
  timer->start(10);
}

// Saves what the user sees, into the screenshot suite's folder.
void schermafdruk(QWidget* w, const QString& naam) {
  w->grab().save(schermafdruk_map() + QLatin1Char('/') + naam + QStringLiteral(".png"));
}

TEST_F(HelpVenster, F1OnATaggedControlOpensItsTopicAndEscCloses) {
  QWidget werkvenster;
  auto* veld = new QComboBox(&werkvenster);
  zet_helptag(veld, QStringLiteral("kabelu1.CbB_kabel_legwijze"));
  werkvenster.show();
  QEvent binnen(QEvent::Enter);
  QApplication::sendEvent(veld, &binnen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelu1.CbB_kabel_legwijze"));

  QString getoond;
  bool open = false;
  bij_volgend_venster([&](QWidget* w) {
    open = w == form;
    getoond = tekst();
    toets(form, Qt::Key_Escape);
  });
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&werkvenster, &f1);
  EXPECT_TRUE(open);
  EXPECT_TRUE(getoond.contains(QStringLiteral("installation method to IEC 60364-5-52"))) << getoond.toStdString();
  EXPECT_FALSE(form->isVisible());
}

TEST_F(HelpVenster, SeeAlsoPicksATopicAndBackReturns) {
  helpinfo.item_tag = QStringLiteral("kabelu1.CbB_type_veiligheid");
  helpinfo.image_filenaam[1] = QStringLiteral("Smeltzekering.jpg");
  helpinfo.image_filenaam[2] = QStringLiteral("Automaat.png");
  helpinfo.zie_ook[1] = {QStringLiteral("overview design currents"), QStringLiteral("general.design_current_types"), {}};
  helpinfo.zie_ook[2] = {QStringLiteral("earthing system"), QStringLiteral("General.stroomstelsel"), {}};
  helpinfo.zie_ook[2].link_image_filenaam[1] = QStringLiteral("TT.png");
  QStringList stappen;
  bij_volgend_venster([&](QWidget*) {
    stappen << tekst();
    EXPECT_TRUE(form->Image[1]->isVisible() && form->Image[2]->isVisible());
    EXPECT_GE(form->Image[2]->y(), form->Image[1]->y() + form->Image[1]->height());
    bij_zichtbaar(form->zieook, [&] {
      QListWidget* lijst = form->zieook->ListBox1;
      EXPECT_EQ(lijst->count(), 2);
      lijst->setCurrentRow(0);
      toets(lijst, Qt::Key_Down);  // the arrow key chooses the second line
    });
    form->B_zie_ook->click();
    stappen << tekst();
    EXPECT_TRUE(form->B_terug->isVisible());
    EXPECT_FALSE(form->B_zie_ook->isVisible());
    EXPECT_TRUE(form->Image[1]->isVisible());
    form->B_terug->click();
    stappen << tekst();
    form->B_close->click();
  });
  check_helptoets(helptoets_f1);
  ASSERT_EQ(stappen.size(), 3);
  EXPECT_TRUE(stappen[0].contains(QStringLiteral("The type of protective device")));
  EXPECT_TRUE(stappen[1].contains(QStringLiteral("See also for: \"earthing system\"")));
  EXPECT_TRUE(stappen[1].contains(QStringLiteral("The earthing system (IEC 60364-1")));
  EXPECT_EQ(stappen[2], stappen[0]);
}

TEST_F(HelpVenster, SearchAllItemsAndTheFontSizeWorkOnTheWidgets) {
  helpinfo.item_tag = QStringLiteral("general.normen");
  bij_volgend_venster([&](QWidget*) {
    form->B_alles->click();
    EXPECT_GT(form->Memo1->blockCount(), 1000);
    EXPECT_TRUE(form->B_terug->isVisible());
    form->B_zoek->click();
    ASSERT_TRUE(form->CbB_zoek->isVisible());
    typ(form->CbB_zoek->lineEdit(), QStringLiteral("iec 60909"));
    form->B_zoek->click();
    EXPECT_EQ(form->Memo1->textCursor().selectedText(), QStringLiteral("IEC 60909"));
    const int eerste = form->Memo1->textCursor().selectionStart();
    toets(form, Qt::Key_F3);
    EXPECT_GT(form->Memo1->textCursor().selectionStart(), eerste);

    const int grootte = form->Memo1->font().pointSize();
    form->SPIN_omhoog->click();
    EXPECT_EQ(form->Memo1->font().pointSize(), grootte + 1);
    EXPECT_EQ(form->L_fontsize->text(), QString::number(grootte + 1));
    form->SPIN_omlaag->click();
    form->B_Abbreviations->click();
    EXPECT_TRUE(tekst().contains(QStringLiteral("residual-current device")));
    toets(form, Qt::Key_Escape);
  });
  check_helptoets(helptoets_f1);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(HelpVenster, SearchOnATopicPageSaysWhenNothingIsFoundAndTheBoxLeavesCloseFree) {
  helpinfo.item_tag = QStringLiteral("general.normen");
  installeer_presenter(&test_presenter());  // the message is recorded, not shown
  test_presenter().wis();
  bij_volgend_venster([&](QWidget*) {
    form->B_zoek->click();
    ASSERT_TRUE(form->CbB_zoek->isVisible());
    EXPECT_FALSE(form->CbB_zoek->geometry().intersects(form->B_close->geometry()));
    EXPECT_FALSE(form->B_zoeknext->geometry().intersects(form->B_alles->geometry()));
    typ(form->CbB_zoek->lineEdit(), QStringLiteral("qwertyuiop"));
    form->B_zoek->click();
    form->B_close->click();
  });
  toon_help(helptoets_f1);
  installeer_presenter(&qt_presenter());
  // The window is kept for the next test: it starts without this search.
  tovuhelp_form.CbB_zoek_Visible = false;
  tovuhelp_form.B_zoeknext_Visible = false;
  tovuhelp_form.CbB_zoek_Text.clear();
  form->CbB_zoek->clearEditText();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("Nothing found on this page"));
}

TEST_F(HelpVenster, ARelatedTopicAfterAGapInTheListOpensTheTopicOfItsLine) {
  helpinfo.item_tag = QStringLiteral("kabelu1.CbB_type_veiligheid");
  QString gekozen;
  bij_volgend_venster([&](QWidget*) {
    // The window is open on its topic; its related topics are now one without a caption (not listed) and one
    // with, so that the list's only line is the second topic.
    for (ZieOok& z : helpinfo.zie_ook) z = ZieOok{};
    helpinfo.zie_ook[1] = {QString(), QStringLiteral("general.design_current_types"), {}};
    helpinfo.zie_ook[2] = {QStringLiteral("earthing system"), QStringLiteral("General.stroomstelsel"), {}};
    tovuhelpzieook_form.ListBox1 = {QStringLiteral(" earthing system")};
    bij_zichtbaar(form->zieook, [&] { form->zieook->ListBox1Click(0); });
    form->B_zie_ookClick();
    gekozen = tekst();
    form->B_close->click();
  });
  check_helptoets(helptoets_f1);
  EXPECT_TRUE(gekozen.contains(QStringLiteral("See also for: \"earthing system\""))) << gekozen.toStdString();
  EXPECT_FALSE(gekozen.contains(QStringLiteral("There is no help text")));
}

TEST_F(HelpVenster, ScreenTextsPerLanguageAndScreenshots) {
  struct Geval {
    int taal;
    const char* code;
    const char* zoek;
    const char* sluiten_hint;
    const char* kop;
  } gevallen[] = {{0, "nl", "Zoek", " Helpvenster sluiten ", "HELP"},
                  {1, "en", "Search", " Close help window ", "HELP"},
                  {2, "de", "Suchen", " Hilfefenster schließen ", "HILFE"}};
  for (const Geval& g : gevallen) {
    taal_index = g.taal;
    form->zet_schermteksten(g.taal);
    EXPECT_EQ(form->B_zoek->text(), QString::fromUtf8(g.zoek));
    EXPECT_EQ(form->B_close->toolTip(), QString::fromUtf8(g.sluiten_hint));
    EXPECT_EQ(form->B_close->text(), QString::fromUtf8(g.taal == 0 ? "&Sluiten" : g.taal == 1 ? "&Close" : "&Schließen"));
    EXPECT_EQ(form->windowTitle(), QString(151, QLatin1Char(' ')) + QString::fromUtf8(g.kop));

    init_helpform();
    wis_helpinfo();
    helpinfo.item_tag = QStringLiteral("kabelu1.CbB_kabel_legwijze");
    helpinfo.image_filenaam[1] = QStringLiteral("Legwijzen-") + QLatin1String(g.code) + QStringLiteral(".png");
    helpinfo.image_filenaam[2] = QStringLiteral("TN-CS.png");
    helpinfo.zie_ook[1] = {QStringLiteral("x"), QStringLiteral("general.ampacity"), {}};
    helpinfo.zie_ook[1].visible = QStringLiteral("ampacity");
    bij_volgend_venster([&](QWidget*) {
      EXPECT_EQ(form->CbB_font->itemText(0), QString::fromUtf8(g.taal == 0   ? "- Wijzigen font -"
                                                               : g.taal == 1 ? "- Change font -"
                                                                             : "- Ändern Font -"));
      schermafdruk(form, form->objectName() + QLatin1Char('_') + QLatin1String(g.code));
      schermafdruk(form->zieook, form->zieook->objectName() + QLatin1Char('_') + QLatin1String(g.code));
      form->B_close->click();
    });
    check_helptoets(helptoets_f1);
  }
  EXPECT_EQ(form->zieook->windowTitle(), QStringLiteral(" Wählen' Siehe auch' Item.."));
  EXPECT_TRUE(controleer_schermteksten(form).isEmpty()) << controleer_schermteksten(form).join(' ').toStdString();
  EXPECT_TRUE(controleer_schermteksten(form->zieook).isEmpty());
  taal_index = 1;
}
}  // namespace

namespace {
TEST_F(HelpVenster, TheInformationNoticeShowsItsLinesInTheDialogColour) {
  zet_kleur_infotekst();
  infotekst_al_form.caption = QStringLiteral("Warning");
  infotekst_al_form.L_koptekst = QStringLiteral("Kop");
  infotekst_al_form.L_r[1] = QStringLiteral("eerste regel");
  infotekst_al_form.L_streepje_visible[1] = true;
  infotekst_al_form.L_streepje_visible[2] = false;
  QString regel, titel;
  bool streep2 = true;
  QColor kleur;
  bij_volgend_venster([&](QWidget* w) {
    titel = w->windowTitle();
    regel = w->findChild<QLabel*>(QStringLiteral("L_r1"))->text();
    streep2 = w->findChild<QLabel*>(QStringLiteral("L_streepje2"))->isVisibleTo(w);
    kleur = w->palette().color(QPalette::Window);
    w->findChild<QPushButton*>(QStringLiteral("B_close"))->click();
  });
  EXPECT_EQ(infotekst_al_form.ShowModal(), 1);
  EXPECT_EQ(titel, QStringLiteral("Warning"));
  EXPECT_EQ(regel, QStringLiteral("eerste regel"));
  EXPECT_FALSE(streep2);
  EXPECT_EQ(kleur, QColor(0xEF, 0xEF, 0xEF));
}
}  // namespace
