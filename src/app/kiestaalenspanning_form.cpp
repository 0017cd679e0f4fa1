#include "app/kiestaalenspanning_form.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "app/about.h"
#include "app/eerste_keer.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "app/plaatsing_qt.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

TKiestaalenspanning_en_tonengarantie_al_form::TKiestaalenspanning_en_tonengarantie_al_form(QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TKiestaalenspanning_en_tonengarantie_al_form"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_achtergrond(this, 0x00FFFFFF);
  setFixedSize(schaal(470), schaal(410));
  setWindowTitle(QStringLiteral("   Language"));

  L_kies_taal = maak_op<QLabel>(this, "L_kies_taal", 16, 16, 260, 16);
  CbB_kies_taal = maak_op<QComboBox>(this, "CbB_kies_taal", 280, 12, 130, 23);
  CbB_kies_taal->addItems({QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Nederlands")});
  L_Unet1 = maak_op<QLabel>(this, "L_Unet1", 16, 52, 260, 16);
  E_Unet = maak_op<QLineEdit>(this, "E_Unet", 280, 48, 60, 23);
  L_Unet2 = maak_op<QLabel>(this, "L_Unet2", 346, 52, 120, 16);
  L_Hz1 = maak_op<QLabel>(this, "L_Hz1", 16, 88, 260, 16);
  E_Hz = maak_op<QLineEdit>(this, "E_Hz", 280, 84, 60, 23);
  L_Hz2 = maak_op<QLabel>(this, "L_Hz2", 346, 88, 60, 16);
  L_land = maak_op<QLabel>(this, "L_land", 16, 124, 260, 16);
  CbB_land = maak_op<QComboBox>(this, "CbB_land", 280, 120, 130, 23);
  B_close = maak_op<QPushButton>(this, "B_close", 120, 166, 110, 27);
  B_cancel = maak_op<QPushButton>(this, "B_cancel", 240, 166, 110, 27);
  B_close->setAutoDefault(false);
  B_cancel->setAutoDefault(false);
  Memo1 = maak_op<QPlainTextEdit>(this, "Memo1", 16, 204, 438, 190);
  Memo1->setReadOnly(true);
  // The conditions keep their own lines; a long one scrolls sideways rather than breaking in two.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setPlainText(lees_voorwaarden());

  connect(CbB_kies_taal, &QComboBox::activated, this, &TKiestaalenspanning_en_tonengarantie_al_form::CbB_kies_taalChange);
  connect(E_Unet, &QLineEdit::textChanged, this, &TKiestaalenspanning_en_tonengarantie_al_form::E_UnetChange);
  connect(E_Hz, &QLineEdit::textChanged, this, &TKiestaalenspanning_en_tonengarantie_al_form::E_HzChange);
  connect(CbB_land, &QComboBox::activated, this, &TKiestaalenspanning_en_tonengarantie_al_form::CbB_landChange);
  connect(B_close, &QPushButton::clicked, this, &TKiestaalenspanning_en_tonengarantie_al_form::B_closeClick);
  connect(B_cancel, &QPushButton::clicked, this, &TKiestaalenspanning_en_tonengarantie_al_form::B_cancelClick);
  // A click, the focus or the mouse on a row counts as a change of it.
  for (QWidget* w : {static_cast<QWidget*>(E_Unet), static_cast<QWidget*>(E_Hz), static_cast<QWidget*>(CbB_land)})
    w->installEventFilter(this);
  begin();
}

void TKiestaalenspanning_en_tonengarantie_al_form::begin() {
  niet_akkoord_ = false;
  CbB_kies_taal->setCurrentIndex(-1);
  CbB_kies_taal->setPlaceholderText(QStringLiteral("kies/choose/wahlen"));
  CbB_land->clear();
  CbB_land->setPlaceholderText(QStringLiteral("kies/choose/wahlen"));
  // Before a language is chosen the buttons say what they do in all three.
  B_cancel->setText(QStringLiteral("Niet akkoord / Disagree"));
  L_kies_taal->setText(QStringLiteral("Kies uw taal / Choose language / Wähle Ihre Sprache"));
  for (QWidget* w : {static_cast<QWidget*>(L_Unet1), static_cast<QWidget*>(L_Unet2), static_cast<QWidget*>(E_Unet),
                     static_cast<QWidget*>(L_Hz1), static_cast<QWidget*>(E_Hz), static_cast<QWidget*>(L_Hz2),
                     static_cast<QWidget*>(L_land), static_cast<QWidget*>(CbB_land), static_cast<QWidget*>(B_close)})
    w->hide();
  const QSignalBlocker stil1(E_Unet), stil2(E_Hz);
  E_Unet->setText(QStringLiteral("400"));
  E_Hz->setText(QStringLiteral("50"));
}

void TKiestaalenspanning_en_tonengarantie_al_form::CbB_kies_taalChange() {
  const int taal = taal_van_keuze(CbB_kies_taal->currentIndex());
  if (taal < 0) return;
  kies_eerste_taal(taal);
  pas_schermteksten_toe(this, taal);
  L_Unet1->show();
  L_Unet2->show();
  E_Unet->show();
  CbB_kies_taal->setFocus();
}

void TKiestaalenspanning_en_tonengarantie_al_form::E_UnetChange() {
  if (!check_invoer_netspanning(E_Unet->text())) return;
  L_Hz1->show();
  E_Hz->show();
  L_Hz2->show();
}

void TKiestaalenspanning_en_tonengarantie_al_form::E_HzChange() {
  if (!check_invoer_netspanning(E_Unet->text()) || !check_invoer_frequentie(E_Hz->text())) return;
  L_land->show();
  CbB_land->show();
}

void TKiestaalenspanning_en_tonengarantie_al_form::CbB_landChange() {
  B_close->show();
}

void TKiestaalenspanning_en_tonengarantie_al_form::B_closeClick() {
  if (bevestig_eerste_keer(E_Unet->text(), E_Hz->text(), CbB_land->currentIndex())) done(1);
}

void TKiestaalenspanning_en_tonengarantie_al_form::B_cancelClick() {
  niet_akkoord_ = true;
  done(2);
}

void TKiestaalenspanning_en_tonengarantie_al_form::reject() {
  // Escape or the title bar close nothing: the dialog comes back until a language is chosen.
  done(0);
}

bool TKiestaalenspanning_en_tonengarantie_al_form::eventFilter(QObject* doel, QEvent* e) {
  const QEvent::Type t = e->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::FocusIn || t == QEvent::Enter) {
    if (doel == E_Unet) E_UnetChange();
    if (doel == E_Hz) E_HzChange();
    if (doel == CbB_land && CbB_land->isVisible()) CbB_landChange();
  }
  return QDialog::eventFilter(doel, e);
}

TKiestaalenspanning_en_tonengarantie_al_form& kiestaalenspanning_form() {
  static auto* form = new TKiestaalenspanning_en_tonengarantie_al_form;
  return *form;
}

bool check_eerste_keer() {
  if (!moet_eerste_keer_vragen()) return true;
  TKiestaalenspanning_en_tonengarantie_al_form& f = kiestaalenspanning_form();
  f.begin();
  if (QScreen* s = QGuiApplication::primaryScreen()) f.move(s->availableGeometry().center() - f.rect().center());
  do {
    f.exec();
    if (f.niet_akkoord()) return false;
  } while (taal_index < 0 || taal_index > 5 || f.result() != 1);
  return true;
}
