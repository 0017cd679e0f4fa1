#include "tovumemo_form.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "common/notities.h"
#include "common/schermmaat.h"
#include "qt_vormgeving.h"

Ttovumemo_form::Ttovumemo_form(int pad, QWidget* parent) : QDialog(parent), blok_(notitieblok(pad)) {
  setObjectName(pad == 1 ? QStringLiteral("tovumemo_form") : QStringLiteral("tovumemo2_form"));
  setWindowFlags(Qt::Window);
  resize(schaal(624), schaal(pad == 1 ? 427 : 411));

  P_linkermarge = new QFrame(this);
  P_linkermarge->setObjectName(QStringLiteral("P_linkermarge"));
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(pad == 1 ? QStringLiteral("Memo1") : QStringLiteral("Memo2"));
  Memo->setFont(qt_font(QStringLiteral("Arial"), 9));
  Memo->setFrameShape(QFrame::NoFrame);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  P_onder = new QFrame(this);
  P_onder->setObjectName(QStringLiteral("P_onder"));
  zet_achtergrond(P_onder, kleur_rgb(227, 227, 227));
  auto knop = [this](const char* naam, const QString& tekst) {
    auto* b = new QPushButton(tekst, P_onder);
    b->setObjectName(QString::fromLatin1(naam));
    b->setAutoDefault(false);
    return b;
  };
  B_selectall = knop("B_selectall", QStringLiteral("A"));
  B_selectall->hide();
  B_close = knop("B_close", QStringLiteral("&Close"));
  B_zoek = knop("B_zoek", QStringLiteral("&Find"));
  B_zoeknext = knop("B_zoeknext", QStringLiteral("&Next"));
  B_undo = knop("B_undo", QStringLiteral("Undo"));
  CbB_zoek = new QComboBox(P_onder);
  CbB_zoek->setObjectName(QStringLiteral("CbB_zoek"));
  CbB_zoek->setEditable(true);
  CbB_zoek->setInsertPolicy(QComboBox::NoInsert);
  CbB_zoek->setCompleter(nullptr);

  connect(B_close, &QPushButton::clicked, this, &QDialog::close);
  connect(B_zoek, &QPushButton::clicked, this, &Ttovumemo_form::B_zoekClick);
  connect(B_zoeknext, &QPushButton::clicked, this, &Ttovumemo_form::B_zoeknextClick);
  connect(B_undo, &QPushButton::clicked, Memo, &QPlainTextEdit::undo);
  connect(B_selectall, &QPushButton::clicked, this, [this] {
    Memo->setFocus();
    Memo->selectAll();
  });
  connect(Memo, &QPlainTextEdit::textChanged, this, [this] {
    if (!bezig_) blok_.zet_tekst_uit_venster(Memo->toPlainText());
  });
  blok_.bij_wijziging = [this] { tekst_van_blok(); };
  Memo->installEventFilter(this);
  tekst_van_blok();
  van_kern();
}

Ttovumemo_form::~Ttovumemo_form() {
  blok_.bij_wijziging = nullptr;
}

void Ttovumemo_form::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const int onder = schaal(28), marge = schaal(9);
  P_linkermarge->setGeometry(0, 0, marge, height() - onder);
  Memo->setGeometry(marge, 0, width() - marge, height() - onder);
  P_onder->setGeometry(0, height() - onder, width(), onder);
  const int h = schaal(22), t = schaal(3), b = schaal(75);
  int x = schaal(8);
  for (QWidget* w : std::initializer_list<QWidget*>{B_zoek, CbB_zoek, B_zoeknext, B_undo}) {
    const int breedte = w == CbB_zoek ? schaal(160) : b;
    w->setGeometry(x, t, breedte, h);
    x += breedte + schaal(5);
  }
  B_close->setGeometry(width() - b - schaal(8), t, b, h);
}

void Ttovumemo_form::tekst_van_blok() {
  if (Memo->toPlainText() == blok_.tekst()) return;
  bezig_ = true;
  Memo->setPlainText(blok_.tekst());
  bezig_ = false;
}

void Ttovumemo_form::van_kern() {
  const NotitieVenster& v = blok_.venster;
  setWindowTitle(v.Caption);
  B_zoek->setText(v.B_zoek_caption);
  B_zoeknext->setText(v.B_zoeknext_caption);
  B_close->setText(v.B_close_caption);
  B_zoek->setVisible(v.zoeken_zichtbaar);
  B_undo->setVisible(v.zoeken_zichtbaar);
  B_zoeknext->setVisible(v.B_zoeknext_zichtbaar);
  CbB_zoek->setVisible(v.CbB_zoek.zichtbaar);
  QStringList huidig;
  for (int i = 0; i < CbB_zoek->count(); ++i) huidig << CbB_zoek->itemText(i);
  if (huidig != v.CbB_zoek.items) {
    const QString tekst = CbB_zoek->currentText();
    CbB_zoek->clear();
    CbB_zoek->addItems(v.CbB_zoek.items);
    CbB_zoek->setEditText(tekst);
  }
  QPalette p = CbB_zoek->palette();
  p.setColor(QPalette::Base, qt_kleur(v.CbB_zoek.kleur));
  CbB_zoek->setPalette(p);
  zet_achtergrond(Memo, v.kleur);
  zet_achtergrond(P_linkermarge, v.kleur);
  if (v.memo_focus)
    Memo->setFocus();
  else if (CbB_zoek->isVisible())
    CbB_zoek->setFocus();
}

void Ttovumemo_form::toon() {
  const NotitieVenster& v = blok_.venster;
  tekst_van_blok();
  van_kern();
  setGeometry(v.links, v.boven, v.breedte, height());
  if (v.modaal) {
    exec();
  } else {
    show();
    raise();
    activateWindow();
  }
}

void Ttovumemo_form::B_zoekClick() {
  blok_.venster.CbB_zoek.text = CbB_zoek->currentText();
  notitie_zoek_klik(blok_.nummer());
  van_kern();
  selecteer_gevonden();
}

void Ttovumemo_form::selecteer_gevonden() {
  // A hit gives the memo the focus; the selection is the text found.
  const NotitieVenster& v = blok_.venster;
  if (!v.memo_focus || v.selectie_regel < 0) return;
  QTextCursor c(Memo->document()->findBlockByNumber(v.selectie_regel));
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, v.selectie_kolom);
  c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, v.selectie_lengte);
  Memo->setTextCursor(c);
}

void Ttovumemo_form::B_zoeknextClick() {
  blok_.venster.CbB_zoek.text = CbB_zoek->currentText();
  blok_.venster.memo_focus = false;
  notitie_volgende_klik(blok_.nummer());
  van_kern();
  selecteer_gevonden();
}

bool Ttovumemo_form::toets(QKeyEvent* e) {
  const bool ctrl = e->modifiers() == Qt::ControlModifier;
  if (ctrl && e->key() == Qt::Key_A) {
    B_selectall->click();
    return true;
  }
  if (ctrl && (e->key() == Qt::Key_F4 || e->key() == Qt::Key_1)) {
    close();
    return true;
  }
  if (ctrl && e->key() == Qt::Key_F) {
    B_zoekClick();
    return true;
  }
  if (!ctrl && e->key() == Qt::Key_F3) {
    B_zoeknextClick();
    return true;
  }
  return false;
}

bool Ttovumemo_form::eventFilter(QObject* doel, QEvent* e) {
  if (doel == Memo && e->type() == QEvent::KeyPress && toets(static_cast<QKeyEvent*>(e))) return true;
  return QDialog::eventFilter(doel, e);
}

void Ttovumemo_form::keyPressEvent(QKeyEvent* e) {
  if (!toets(e)) QDialog::keyPressEvent(e);
}
