#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "common/instellingen.h"
#include "common/keuzelijst.h"
#include "common/melding.h"
#include "common/register.h"
#include "common/waardeopvragen.h"
#include "ui/tovuprocd_form.h"
#include "venster_hulp.h"

namespace {
class Dialogen : public VensterTest {};
}  // namespace

TEST_F(Dialogen, MessageWindowShowsTheLayoutAndReturnsTheButtonPressed) {
  schermfactor = 1.0;
  taal_index = 0;
  QString titel, regel1, onderwerp;
  bool nee_zichtbaar = false, derde_zichtbaar = true;
  int knop1_breedte = 0;
  bij_volgend_venster([&](QWidget* w) {
    titel = w->windowTitle();
    regel1 = kind<QLabel>(w, "L_vraag1")->text();
    onderwerp = kind<QLabel>(w, "L_welkekabel")->text();
    nee_zichtbaar = kind<QPushButton>(w, "NoButton")->isVisible();
    derde_zichtbaar = kind<QPushButton>(w, "Cbutton")->isVisible();
    knop1_breedte = kind<QPushButton>(w, "OKButton")->width();
    // Escape has no function: only the buttons end the dialog.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    kind<QPushButton>(w, "NoButton")->click();
  });
  const int r = toon_melding(melding_vraag, QStringLiteral("Kabel 1B"), QStringLiteral("Doorgaan?"),
                             QString(), QStringLiteral("Continue?"), QString(), QStringLiteral("Weiter?"),
                             QString(), QStringLiteral("ja"), QStringLiteral("nee"));
  EXPECT_EQ(r, melding_knop2);
  EXPECT_EQ(titel, QStringLiteral("  Vraag"));
  EXPECT_EQ(regel1, QStringLiteral("Doorgaan?"));
  EXPECT_EQ(onderwerp, QStringLiteral("Kabel 1"));
  EXPECT_TRUE(nee_zichtbaar);
  EXPECT_FALSE(derde_zichtbaar);
  EXPECT_EQ(knop1_breedte, 90);
}

TEST_F(Dialogen, ValueQueryWindowHandsBackWhatTheUserChose) {
  Keuzeveld& een = tovuwaardeopvragen_form.CbB_edit1;
  een.wis();
  een.voeg_toe(QStringLiteral("50 Hz"));
  een.voeg_toe(QStringLiteral("60 Hz"));
  een.zet_itemindex(0);
  Keuzeveld& twee = tovuwaardeopvragen_form.CbB_edit2;
  twee.wis();
  twee.voeg_toe(QStringLiteral("230"));
  twee.text = QStringLiteral("230");
  WaardeopvragenArgs a;
  a.caption[1] = QStringLiteral("Mains");
  a.rij_zichtbaar = {false, true, true, false, false};
  a.vaste_lijst[1] = true;
  a.links[1][1] = QStringLiteral("Frequency");
  a.links[2][1] = QStringLiteral("Voltage");

  bool rij3_zichtbaar = true;
  QString label;
  bij_volgend_venster([&](QWidget* w) {
    rij3_zichtbaar = kind<QComboBox>(w, "CbB_edit3")->isVisible();
    label = kind<QLabel>(w, "L_links2")->text();
    kind<QComboBox>(w, "CbB_edit1")->setCurrentIndex(1);
    kind<QComboBox>(w, "CbB_edit2")->setEditText(QStringLiteral("400"));
    kind<QPushButton>(w, "B_close")->click();
  });
  ASSERT_TRUE(opvragen_waarde(a));
  EXPECT_FALSE(rij3_zichtbaar);
  EXPECT_EQ(label, QStringLiteral("Voltage"));
  EXPECT_EQ(een.itemindex, 1);
  EXPECT_EQ(een.text, QStringLiteral("60 Hz"));
  EXPECT_EQ(twee.text, QStringLiteral("400"));
  EXPECT_EQ(twee.itemindex, -1);

  a.annuleren = true;
  bij_volgend_venster([&](QWidget* w) { kind<QPushButton>(w, "B_cancel")->click(); });
  EXPECT_FALSE(opvragen_waarde(a));

  // Enter in a box is OK; Escape without a Cancel button does nothing.
  a.annuleren = false;
  bij_volgend_venster([&](QWidget* w) {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    QLineEdit* invoer = kind<QComboBox>(w, "CbB_edit2")->lineEdit();
    invoer->setText(QStringLiteral("690"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(invoer, &enter);
  });
  EXPECT_TRUE(opvragen_waarde(a));
  EXPECT_EQ(twee.text, QStringLiteral("690"));
}

TEST_F(Dialogen, ListWindowTypesAheadAndReturnsTheEntry) {
  Keuzeveld& lijst = tovulistbox_form.ListBox1;
  lijst.wis();
  for (const char* e : {"  Kabel A", "  kast", "  YMvK"}) lijst.voeg_toe(QString::fromLatin1(e));
  LijstOmschrijvingen oms;
  oms[2] = QStringLiteral("Installatiekabel");
  toon_lijst(435, 750, 0, 0, 0x00C0C0C0, oms, QStringLiteral("Kies"), QStringLiteral("Choose"),
             QStringLiteral("Wählen"), 0, true, true, true, false);
  QString omschrijving;
  bij_volgend_venster([&](QWidget* w) {
    auto* lb = kind<QListWidget>(w, "ListBox1");
    QKeyEvent y(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
    QApplication::sendEvent(lb, &y);
    omschrijving = kind<QLabel>(w, "Label1")->text();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(lb, &enter);
  });
  EXPECT_EQ(toon_keuzelijst(), 2);
  EXPECT_EQ(omschrijving, QStringLiteral("Installatiekabel"));

  toon_lijst(435, 750, 0, 0, 0, oms, {}, {}, {}, 1, true, true, true, false);
  bij_volgend_venster([&](QWidget* w) { kind<QPushButton>(w, "B_cancel")->click(); });
  EXPECT_EQ(toon_keuzelijst(), -1);
}

TEST_F(Dialogen, MessageArrivingWhileAnotherWaitsGetsAWindowOfItsOwn) {
  schermfactor = 1.0;
  taal_index = 0;
  int binnen = 0;
  QString binnen_regel, buiten_regel;
  bool nee_zichtbaar = false;
  bij_volgend_venster([&](QWidget* buiten) {
    // A report queued from another thread is delivered while the question waits for its answer.
    bij_volgend_venster(
        [&](QWidget* w) {
          binnen_regel = kind<QLabel>(w, "L_vraag1")->text();
          kind<QPushButton>(w, "OKButton")->click();
        },
        buiten);
    binnen = toon_melding(melding_fout, QString(), QStringLiteral("Backup mislukt"), QString(),
                          QStringLiteral("Backup failed"), QString(), QStringLiteral("Backup fehlgeschlagen"),
                          QString());
    buiten_regel = kind<QLabel>(buiten, "L_vraag1")->text();
    nee_zichtbaar = kind<QPushButton>(buiten, "NoButton")->isVisible();
    kind<QPushButton>(buiten, "NoButton")->click();
  });
  const int r = toon_melding(melding_vraag, QString(), QStringLiteral("Wijzigingen bewaren?"), QString(),
                             QStringLiteral("Save changes?"), QString(), QStringLiteral("Speichern?"),
                             QString(), QStringLiteral("ja"), QStringLiteral("nee"));
  EXPECT_EQ(binnen_regel, QStringLiteral("Backup mislukt"));
  EXPECT_EQ(binnen, melding_knop1);
  EXPECT_EQ(buiten_regel, QStringLiteral("Wijzigingen bewaren?"));
  EXPECT_TRUE(nee_zichtbaar);
  EXPECT_EQ(r, melding_knop2);
}

TEST_F(Dialogen, MessageBreaksAtCarriageReturnsAndShowsLongTextsWhole) {
  schermfactor = 1.0;
  taal_index = 1;
  QString lang;
  for (int i = 0; i < 30; ++i) lang += QStringLiteral("The settings file cannot be read or written. ");
  QString regel1;
  QRect r1, r2, knop;
  int nodig1 = 0, nodig2 = 0, hoogte = 0;
  bij_volgend_venster([&](QWidget* w) {
    auto* l1 = kind<QLabel>(w, "L_vraag1");
    auto* l2 = kind<QLabel>(w, "L_vraag2");
    regel1 = l1->text();
    r1 = l1->geometry();
    r2 = l2->geometry();
    nodig1 = l1->heightForWidth(l1->width());
    nodig2 = l2->heightForWidth(l2->width());
    knop = kind<QPushButton>(w, "OKButton")->geometry();
    hoogte = w->height();
    kind<QPushButton>(w, "OKButton")->click();
  });
  toon_melding(
      melding_fout, QString(), QString(), QString(),
      QStringLiteral("Error 663667\r\nPossibly the settings file\rcannot be read. ") + lang.left(400), lang,
      QString(), QString());
  EXPECT_TRUE(regel1.startsWith(QStringLiteral("Error 663667\nPossibly the settings file\ncannot be read. ")))
      << regel1.toStdString();
  EXPECT_GE(r1.height(), nodig1);
  EXPECT_GE(r2.top(), r1.bottom());
  EXPECT_GE(r2.height(), nodig2);
  EXPECT_GT(knop.top(), r2.bottom());
  EXPECT_GE(hoogte, knop.bottom());

  // A text that fits keeps the designed layout, and Enter presses the button the caller gave the focus.
  MeldingArgs kort;
  kort.tekst[1] = {QStringLiteral("Continue?"), QString()};
  const MeldingOpmaak ontwerp = bereken_meldingopmaak(kort, 1);
  bij_volgend_venster([&](QWidget* w) {
    knop = kind<QPushButton>(w, "NoButton")->geometry();
    hoogte = w->height();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
  });
  EXPECT_EQ(
      toon_melding(melding_vraag, QString(), QString(), QString(), QStringLiteral("Continue?"), QString(),
                   QString(), QString(), QStringLiteral("ja"), QStringLiteral("nee"), QString(), 2),
      melding_knop2);
  EXPECT_EQ(knop.top(), ontwerp.knop_top);
  EXPECT_EQ(hoogte, ontwerp.client_hoogte);

  // A text longer than the screen is high still leaves the buttons on it.
  const QRect vrij = QGuiApplication::primaryScreen()->availableGeometry();
  bij_volgend_venster([&](QWidget* w) {
    knop = kind<QPushButton>(w, "OKButton")->geometry();
    hoogte = w->height();
    kind<QPushButton>(w, "OKButton")->click();
  });
  toon_melding(melding_fout, QString(), QString(), QString(), lang.repeated(20), lang.repeated(20), QString(),
               QString());
  EXPECT_LE(hoogte, vrij.height());
  EXPECT_LT(knop.bottom(), hoogte);
}

namespace {
// The user moves on with Tab and presses Enter on whatever then has the focus.
void tab_en_enter(QWidget* w, int tabs) {
  for (int i = 0; i < tabs; ++i) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : w, &tab);
  }
  QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : w;
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(doel, &enter);
}
}  // namespace

TEST_F(Dialogen, EnterPressesTheButtonThatHasTheFocus) {
  schermfactor = 1.0;
  taal_index = 0;
  struct Geval {
    int focus, tabs, antwoord;
  };
  for (const Geval& g : {Geval{1, 0, melding_knop1}, Geval{1, 1, melding_knop2}, Geval{2, 0, melding_knop2},
                         Geval{2, 1, melding_knop3}}) {
    SCOPED_TRACE(g.focus * 10 + g.tabs);
    QString gefocust;
    bij_volgend_venster([&](QWidget* w) {
      tab_en_enter(w, g.tabs);
      if (QApplication::focusWidget()) gefocust = QApplication::focusWidget()->objectName();
    });
    EXPECT_EQ(toon_melding(melding_vraag, QString(), QStringLiteral("Bestand overschrijven?"), QString(),
                           QStringLiteral("Overwrite the file?"), QString(), QStringLiteral("Überschreiben?"),
                           QString(), QStringLiteral("ja"), QStringLiteral("nee"),
                           QStringLiteral("annuleren"), g.focus),
              g.antwoord)
        << gefocust.toStdString();
  }

  // The value query: Enter in a box is OK, Enter on a focused Cancel is Cancel.
  Keuzeveld& een = tovuwaardeopvragen_form.CbB_edit1;
  een.wis();
  een.text = QStringLiteral("230");
  WaardeopvragenArgs a;
  a.rij_zichtbaar = {false, true, false, false, false};
  a.focus = 1;
  for (int tabs : {0, 2}) {
    bij_volgend_venster([&](QWidget* w) { tab_en_enter(w, tabs); });
    EXPECT_EQ(opvragen_waarde(a), tabs == 0) << tabs;
  }
}

TEST_F(Dialogen, ListWindowKeepsItsButtonsOnAScreenSmallerThanTheWindow) {
  Keuzeveld& lijst = tovulistbox_form.ListBox1;
  lijst.wis();
  for (int i = 0; i < 200; ++i) lijst.voeg_toe(QStringLiteral("  Kabel %1").arg(i));
  const QRect vrij = QGuiApplication::primaryScreen()->availableGeometry();
  // The callers' size and a position near the bottom right corner, on any screen lower than that.
  const int hoogte = std::max(750, vrij.height() + 100);
  toon_lijst(435, hoogte, vrij.right() - 100, vrij.bottom() - 100, 0, LijstOmschrijvingen(),
             QStringLiteral("Kies"), QStringLiteral("Choose"), QStringLiteral("Wählen"), 3, true, true, true,
             true);
  QRect sluiten, annuleren;
  bij_volgend_venster([&](QWidget* w) {
    auto* b = kind<QPushButton>(w, "B_close");
    auto* c = kind<QPushButton>(w, "B_cancel");
    sluiten = QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
    annuleren = QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
    c->click();
  });
  EXPECT_EQ(toon_keuzelijst(), -1);
  EXPECT_TRUE(vrij.contains(sluiten)) << sluiten.y() << " " << vrij.bottom();
  EXPECT_TRUE(vrij.contains(annuleren)) << annuleren.y() << " " << vrij.bottom();
}
