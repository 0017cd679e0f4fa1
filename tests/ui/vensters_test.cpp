#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/infoplaatje.h"
#include "common/instellingen.h"
#include "common/notities.h"
#include "common/printerlogo.h"
#include "common/register.h"
#include "common/voortgang.h"
#include "ui/tovuinfoplaatje_form.h"
#include "ui/tovuloading_form.h"
#include "ui/tovumemo_form.h"
#include "ui/tovuprinterlogo_form.h"
#include "ui/tovuprocd_form.h"
#include "venster_hulp.h"

namespace {
class Vensters : public VensterTest {};
}  // namespace

TEST_F(Vensters, NotesPadEditsTheCoreTextAndShowsChangesMadeByCode) {
  schermfactor = 1.0;
  wis_notitieblok1();
  int tipvlag = 1;
  open_notitieblok1(true, tipvlag);
  Ttovumemo_form& f = qt_presenter().tovumemo_form();
  ASSERT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Clarification 1 to your calculation"));
  EXPECT_EQ(f.geometry().topLeft(), QPoint(25, 400));

  notities_gewijzigd = false;
  f.Memo->setPlainText(QStringLiteral("eerste regel\ntweede abc"));
  EXPECT_EQ(notitieblok1.regels(), (QStringList{"eerste regel", "tweede abc"}));
  EXPECT_TRUE(notities_gewijzigd);

  f.B_zoekClick();  // shows the search box
  f.CbB_zoek->setEditText(QStringLiteral("ABC"));
  f.B_zoekClick();
  EXPECT_EQ(f.Memo->textCursor().selectedText(), QStringLiteral("abc"));
  EXPECT_TRUE(f.B_zoeknext->isVisibleTo(&f));

  notitieblok1.voeg_toe(QStringLiteral("uit bestand"));
  EXPECT_EQ(f.Memo->toPlainText(), QStringLiteral("eerste regel\ntweede abc\nuit bestand"));
  wis_notitieblok1();
  EXPECT_TRUE(f.Memo->toPlainText().isEmpty());
  f.close();
}

TEST_F(Vensters, ProgressWindowShowsItsBarsAndGoesWhenClosed) {
  init_splash_posities();
  taal_index = 0;
  toon_splash(QStringLiteral("Bestand laden"), QStringLiteral("Loading file"), QStringLiteral("Datei laden"),
              4, 0.5);
  Ttovuloading_form* f = qt_presenter().splash_form();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->Label1->text(), QStringLiteral("Bestand laden "));
  EXPECT_EQ(f->stapbalk->width(), 56);
  EXPECT_EQ(f->totaalbalk->width(), 140);
  EXPECT_EQ(f->pos(), QPoint(520, 220));
  stap_splash();
  EXPECT_EQ(f->stapbalk->width(), 112);
  sluit_splash();
  EXPECT_EQ(qt_presenter().splash_form(), nullptr);
  EXPECT_FALSE(f->isVisible()) << "kept hidden for the next window";

  // The next window shows its own title and bars, none of the previous one's.
  toon_splash(QStringLiteral("Verder"), QStringLiteral("Continue"), QStringLiteral("Weiter"), 0, -1);
  Ttovuloading_form* g = qt_presenter().splash_form();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(g->Label1->text(), QStringLiteral("Verder "));
  EXPECT_FALSE(g->stapbalk_achtergrond->isVisibleTo(g));
  EXPECT_FALSE(g->totaalbalk_achtergrond->isVisibleTo(g));
  EXPECT_EQ(g->pos(), QPoint(540, 240));
  sluit_splash();
}

// A window closed later stays on its last step while the program goes on, beside a new one, and then goes.
TEST_F(Vensters, AProgressWindowClosedLaterStaysOnItsLastStepThenGoes) {
  init_splash_posities();
  taal_index = 1;
  toon_splash(QStringLiteral("Initialiseren"), QStringLiteral("Initializing"), QStringLiteral("Initialisieren"), 1,
              0.5);
  stap_splash();
  Ttovuloading_form* blijft = qt_presenter().splash_form();
  ASSERT_NE(blijft, nullptr);
  const int laatste_stap = blijft->stapbalk->width();
  sluit_splash_na(200);
  EXPECT_FALSE(splash_open);
  EXPECT_EQ(qt_presenter().splash_form(), nullptr);
  ASSERT_EQ(qt_presenter().blijvend_splash_form(), blijft);
  EXPECT_TRUE(blijft->isVisible());

  toon_splash(QStringLiteral("Verder"), QStringLiteral("Continue"), QStringLiteral("Weiter"), 2, 0.8);
  Ttovuloading_form* nieuw = qt_presenter().splash_form();
  ASSERT_NE(nieuw, nullptr);
  EXPECT_NE(nieuw, blijft);
  EXPECT_TRUE(blijft->isVisible());
  EXPECT_EQ(blijft->stapbalk->width(), laatste_stap);
  EXPECT_EQ(blijft->Label1->text(), QStringLiteral("Initializing "));

  QElapsedTimer klok;
  klok.start();
  while (qt_presenter().blijvend_splash_form() && klok.elapsed() < 5000) QTest::qWait(10);
  EXPECT_EQ(qt_presenter().blijvend_splash_form(), nullptr);
  EXPECT_EQ(qt_presenter().splash_form(), nieuw) << "the new window is not closed with it";
  sluit_splash();
}

TEST_F(Vensters, PictureViewerShowsThePictureWithTheCaption) {
  QTemporaryDir map;
  const QString bestand = map.filePath(QStringLiteral("info.png"));
  QImage beeld(200, 100, QImage::Format_RGB32);
  beeld.fill(Qt::green);
  ASSERT_TRUE(beeld.save(bestand));
  taal_index = 2;
  toon_plaatje(QStringLiteral("Info"), QStringLiteral("Information"), QStringLiteral("Hinweis"), bestand,
               false);
  Ttovuinfoplaatje_form& f = qt_presenter().tovuinfoplaatje_form();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Hinweis"));
  EXPECT_EQ(f.Image1->size(), QSize(200, 100));
  EXPECT_NEAR(f.B_close->geometry().center().x(), f.width() / 2, 3);
  f.close();
}

TEST_F(Vensters, DatePickerReturnsTheDateTakenOver) {
  taal_index = 0;
  bij_volgend_venster([](QWidget* w) {
    kind<QCalendarWidget>(w, "MonthCalendar1")->setSelectedDate(QDate(2024, 3, 7));
    kind<QPushButton>(w, "B_datumovernemen")->click();
  });
  EXPECT_EQ(kies_datum(), QStringLiteral("7 maart 2024"));
  bij_volgend_venster([](QWidget* w) { kind<QPushButton>(w, "B_cancel")->click(); });
  EXPECT_EQ(kies_datum(), QString());
}

TEST_F(Vensters, DatePickerTakesTheDateOverOnEnterAcrossMonthEnds) {
  // The arrow key steps over the month end as the calendar counts it; Enter takes that day over.
  const struct {
    QDate van;
    int taal;
    const char* verwacht;
  } gevallen[] = {{QDate(2024, 2, 28), 0, "29 februari 2024"},
                  {QDate(2023, 2, 28), 0, "1 maart 2023"},
                  {QDate(2024, 2, 28), 1, "february 29, 2024"},
                  {QDate(2024, 12, 31), 2, "1 januar 2025"}};
  for (const auto& g : gevallen) {
    taal_index = g.taal;
    bij_volgend_venster([&](QWidget* w) {
      auto* kalender = kind<QCalendarWidget>(w, "MonthCalendar1");
      kalender->setSelectedDate(g.van);
      auto* dagen = kalender->findChild<QAbstractItemView*>();
      if (dagen == nullptr) {
        ADD_FAILURE() << "no day grid";
        kind<QPushButton>(w, "B_cancel")->click();
        return;
      }
      QTest::keyClick(dagen, Qt::Key_Right);
      QTest::keyClick(dagen, Qt::Key_Return);
    });
    EXPECT_EQ(kies_datum(), QString::fromUtf8(g.verwacht)) << g.verwacht;
  }
}

TEST_F(Vensters, LogoFormWithoutLandscapeRowMovesUpAndStoresOnOk) {
  schermfactor = 1.0;
  taal_index = 1;
  reset_logo_instellingen();
  Ttovuprinterlogo_form& f = qt_presenter().tovuprinterlogo_form();
  QWidget* procd = &qt_presenter().tovuprocd_form();
  int top_zonder = 0;
  bij_volgend_venster([&](QWidget* melding) {
    kind<QPushButton>(melding, "OKButton")->click();  // the note on the logo size
    bij_volgend_venster(
        [&](QWidget* w) {
          top_zonder = f.CB_repeatlogo->y();
          EXPECT_FALSE(f.E_rij[4]->isVisibleTo(&f));
          EXPECT_EQ(f.E_rij[0]->text(), QStringLiteral("0.7"));
          f.E_rij[0]->setText(QStringLiteral("0.5"));
          f.CB_repeatlogo->setChecked(true);
          bij_volgend_venster(
              [](QWidget* waarschuwing) { kind<QPushButton>(waarschuwing, "OKButton")->click(); }, w);
          f.B_close->click();
        },
        procd);
  });
  edit_printerlogo(false);
  EXPECT_EQ(top_zonder, 180);
  EXPECT_EQ(lees_registry_string(registersleutel, QStringLiteral("logo_hor_pos")), QStringLiteral("0.5"));
  EXPECT_EQ(lees_registry_string(registersleutel, QStringLiteral("logo_repeatlogo")), QStringLiteral("TRUE"));

  int top_met = 0;
  bij_volgend_venster([&](QWidget* melding) {
    kind<QPushButton>(melding, "OKButton")->click();
    bij_volgend_venster(
        [&](QWidget*) {
          top_met = f.CB_repeatlogo->y();
          f.B_cancel->click();
        },
        procd);
  });
  edit_printerlogo(true);
  EXPECT_EQ(top_met - top_zonder, 28);
}
