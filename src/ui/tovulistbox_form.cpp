#include "tovulistbox_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "common/keuzelijst.h"
#include "common/schermmaat.h"
#include "qt_vormgeving.h"

namespace {
constexpr int grijs = 0x00E3E3E3;

QFrame* paneel(QWidget* ouder, const char* naam) {
  auto* p = new QFrame(ouder);
  p->setObjectName(QString::fromLatin1(naam));
  zet_achtergrond(p, grijs);
  return p;
}
}  // namespace

Ttovulistbox_form::Ttovulistbox_form(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("tovulistbox_form"));
  setModal(true);
  zet_achtergrond(this, kleur_wit);
  setFont(qt_font(QStringLiteral("Arial"), 9));

  P_top = paneel(this, "P_top");
  Label1 = new QLabel(P_top);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  P_left = paneel(this, "P_left");
  P_right = paneel(this, "P_right");
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setFont(qt_font(QStringLiteral("Lucida Console"), 9));
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setUniformItemSizes(true);
  zet_helptag(ListBox1, QStringLiteral("tovulistbox.ListBox1"));

  P_bottom = paneel(this, "P_bottom");
  B_zoek = new QPushButton(P_bottom);
  B_zoek->setObjectName(QStringLiteral("B_zoek"));
  zet_helptag(B_zoek, QStringLiteral("tovulistbox.B_zoek"));
  CbB_zoek = new QComboBox(P_bottom);
  CbB_zoek->setObjectName(QStringLiteral("CbB_zoek"));
  CbB_zoek->setEditable(true);
  CbB_zoek->setInsertPolicy(QComboBox::NoInsert);
  CbB_zoek->setCompleter(nullptr);
  zet_helptag(CbB_zoek, QStringLiteral("tovulistbox.CbB_zoek"));
  B_zoeknext = new QPushButton(P_bottom);
  B_zoeknext->setObjectName(QStringLiteral("B_zoeknext"));
  zet_helptag(B_zoeknext, QStringLiteral("tovulistbox.B_zoeknext"));

  P_bottombottom = paneel(this, "P_bottombottom");
  B_close = new QPushButton(P_bottombottom);
  B_close->setObjectName(QStringLiteral("B_close"));
  zet_helptag(B_close, QStringLiteral("tovulistbox.B_close"));
  B_cancel = new QPushButton(P_bottombottom);
  B_cancel->setObjectName(QStringLiteral("B_cancel"));
  zet_helptag(B_cancel, QStringLiteral("tovulistbox.B_cancel"));
  plaats(B_close, 122, 4, 82, 24);
  plaats(B_cancel, 212, 5, 88, 24);
  for (QPushButton* b : {B_zoek, B_zoeknext, B_close, B_cancel}) b->setAutoDefault(false);

  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_cancel, &QPushButton::clicked, this, [this] {
    tovulistbox_form.ListBox1.itemindex = -1;
    done(2);
  });
  connect(B_zoek, &QPushButton::clicked, this, [this] { B_zoekClick(); });
  connect(B_zoeknext, &QPushButton::clicked, this, [this] { B_zoeknextClick(); });
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int rij) {
    if (bezig_) return;
    lijst_klik_entry(rij);
    Label1->setText(tovulistbox_form.Label1);
  });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { done(1); });

  for (QWidget* w :
       std::initializer_list<QWidget*>{ListBox1, CbB_zoek, B_zoek, B_zoeknext, B_close, B_cancel})
    w->installEventFilter(this);
  CbB_zoek->lineEdit()->installEventFilter(this);
}

void Ttovulistbox_form::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const int w = width(), h = height();
  const int boven = schaal(75), onder = schaal(33), onderonder = schaal(38), zij = schaal(7);
  P_top->setGeometry(0, 0, w, boven);
  P_bottombottom->setGeometry(0, h - onderonder, w, onderonder);
  P_bottom->setGeometry(0, h - onderonder - onder, w, onder);
  const int midden = h - boven - onder - onderonder;
  P_left->setGeometry(0, boven, zij, midden);
  Panel1->setGeometry(zij, boven, 1, midden);
  P_right->setGeometry(w - zij, boven, zij, midden);
  ListBox1->setGeometry(zij + 1, boven, w - 2 * zij - 1, midden);
}

void Ttovulistbox_form::naar_kern() {
  LijstVenster& v = tovulistbox_form;
  v.ListBox1.itemindex = ListBox1->currentRow();
  v.CbB_zoek.text = CbB_zoek->currentText();
}

void Ttovulistbox_form::van_kern() {
  const LijstVenster& v = tovulistbox_form;
  bezig_ = true;
  ListBox1->setCurrentRow(v.ListBox1.itemindex);
  bezig_ = false;
  Label1->setText(v.Label1);
  const QString tekst = CbB_zoek->currentText();
  QStringList huidig;
  for (int i = 0; i < CbB_zoek->count(); ++i) huidig << CbB_zoek->itemText(i);
  if (huidig != v.CbB_zoek.items) {
    CbB_zoek->clear();
    CbB_zoek->addItems(v.CbB_zoek.items);
    CbB_zoek->setEditText(tekst);
  }
  QPalette p = CbB_zoek->palette();
  p.setColor(QPalette::Base, qt_kleur(v.CbB_zoek.kleur));
  CbB_zoek->setPalette(p);
  CbB_zoek->setVisible(v.CbB_zoek.zichtbaar);
  B_zoeknext->setVisible(v.B_zoeknext_zichtbaar);

  // The search row: the box at the left margin, Find and Next to its right.
  const int links = v.B_zoek_links;
  const int knop_b = schaal(70), knop_h = schaal(20), box_b = schaal(129);
  if (v.CbB_zoek.zichtbaar) {
    CbB_zoek->setGeometry(links, schaal(6), box_b, schaal(21));
    B_zoek->setGeometry(links + box_b + 5, schaal(5), knop_b, knop_h);
    B_zoeknext->setGeometry(links + box_b + 5 + knop_b + 5, schaal(5), knop_b, knop_h);
  } else {
    B_zoek->setGeometry(links, schaal(5), knop_b, knop_h);
  }
  switch (v.focus) {
    case LijstFocus::lijst:
      ListBox1->setFocus();
      break;
    case LijstFocus::zoekvak:
      CbB_zoek->setFocus();
      break;
    case LijstFocus::sluiten:
      B_close->setFocus();
      break;
    case LijstFocus::geen:
      break;
  }
}

void Ttovulistbox_form::B_zoekClick() {
  naar_kern();
  lijst_zoek_klik();
  van_kern();
}

void Ttovulistbox_form::B_zoeknextClick() {
  naar_kern();
  lijst_volgende_klik();
  van_kern();
}

bool Ttovulistbox_form::eventFilter(QObject* doel, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(doel, e);
  auto* k = static_cast<QKeyEvent*>(e);
  const bool ctrl = k->modifiers() == Qt::ControlModifier;
  const bool zoekvak = doel == CbB_zoek || doel == CbB_zoek->lineEdit();
  if (k->key() == Qt::Key_F4 && ctrl) {
    done(1);
    return true;
  }
  if (k->key() == Qt::Key_F3) {
    B_zoeknextClick();
    return true;
  }
  if (k->key() == Qt::Key_F && ctrl) {
    if (!CbB_zoek->isVisible()) B_zoekClick();
    CbB_zoek->setFocus();
    return true;
  }
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    if (zoekvak)
      B_zoekClick();
    else
      done(1);
    return true;
  }
  const QString tekst = k->text();
  if (tekst.size() == 1 && tekst[0].isPrint() &&
      !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const bool zoekbediening = zoekvak || doel == B_zoek || doel == B_zoeknext;
    naar_kern();
    const int voor = tovulistbox_form.ListBox1.itemindex;
    lijst_typ_teken(tekst[0], zoekbediening);
    if (!zoekbediening) {
      if (tovulistbox_form.ListBox1.itemindex != voor) van_kern();
      return doel == ListBox1;  // the list's own search would jump elsewhere
    }
  }
  return QDialog::eventFilter(doel, e);
}

void Ttovulistbox_form::closeEvent(QCloseEvent* e) {
  // Closing by the title bar keeps the highlighted entry as the choice.
  e->ignore();
  naar_kern();
  done(1);
}

int Ttovulistbox_form::toon(LijstVenster& v) {
  bezig_ = true;
  ListBox1->clear();
  ListBox1->addItems(v.ListBox1.items);
  bezig_ = false;
  setWindowTitle(v.Caption);
  resize(v.breedte, v.hoogte);
  if (v.op_positie) {
    move(v.links, v.boven);
  } else if (QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect scherm = s->geometry();
    move(lijst_centreer(scherm.width(), v.breedte), lijst_centreer(scherm.height(), v.hoogte));
  }
  // The callers ask for 750 pixels: on a smaller screen the Select and Cancel buttons would lie below its
  // edge, and the close box keeps the highlighted entry. The window is kept within the screen.
  QScreen* scherm = QGuiApplication::screenAt(pos());
  if (!scherm) scherm = QGuiApplication::primaryScreen();
  if (scherm) {
    const QRect vrij = scherm->availableGeometry();
    const int titel = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    resize(std::min(width(), vrij.width()), std::min(height(), vrij.height() - titel));
    move(std::max(vrij.left(), std::min(x(), vrij.right() + 1 - width())),
         std::max(vrij.top(), std::min(y(), vrij.bottom() + 1 - titel - height())));
  }
  Label1->setGeometry(schaal(13), schaal(8), v.label_breedte, schaal(62));
  for (QFrame* p : {P_left, P_top, P_right, P_bottom, P_bottombottom}) zet_achtergrond(p, v.paneelkleur);
  B_close->setText(v.B_close_caption);
  B_cancel->setText(v.B_cancel_caption);
  B_zoek->setText(v.B_zoek_caption);
  B_zoeknext->setText(v.B_zoeknext_caption);
  ListBox1->setToolTip(QString(v.ListBox1.hint).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  B_cancel->setVisible(v.B_cancel_zichtbaar);
  B_zoek->setVisible(v.B_zoek_zichtbaar);
  CbB_zoek->setEditText(v.CbB_zoek.text);
  van_kern();

  const bool bezig = QApplication::overrideCursor() != nullptr;
  if (bezig) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int resultaat = exec();
  if (bezig) QApplication::restoreOverrideCursor();
  if (resultaat == 2) return 2;
  v.ListBox1.itemindex = ListBox1->currentRow();
  return 1;
}
