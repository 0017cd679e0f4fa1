#include "tovuwaardeopvragen_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "common/schermmaat.h"
#include "qt_vormgeving.h"
#include "zoom_qt.h"

namespace {
constexpr int combo_tops[5] = {0, 22, 49, 76, 104};
constexpr int links_tops[5] = {0, 26, 53, 80, 108};
constexpr int rechts_tops[5] = {0, 25, 52, 79, 108};
constexpr int cream = kleur_rgb(255, 251, 240);
}  // namespace

Ttovuwaardeopvragen_form::Ttovuwaardeopvragen_form(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("tovuwaardeopvragen_form"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(schaal(1037), schaal(199));

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  plaats(Panel1, 2, 0, 1035, 197);
  Panel1->setFont(qt_font(QStringLiteral("Arial"), 9));
  Panel2 = new QFrame(Panel1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  plaats(Panel2, 0, 0, 183, 20);

  for (int rij = 1; rij <= 4; ++rij) {
    auto* l = new QLabel(Panel1);
    l->setObjectName(QStringLiteral("L_links%1").arg(rij));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    plaats(l, 14 - 2, links_tops[rij], 334, 14);
    L_links[rij] = l;

    auto* c = new QComboBox(Panel1);
    c->setObjectName(QStringLiteral("CbB_edit%1").arg(rij));
    c->setFont(qt_font(QStringLiteral("Courier New"), 9));
    plaats(c, 354 - 2, combo_tops[rij], 356, 23);
    c->setInsertPolicy(QComboBox::NoInsert);
    CbB_edit[rij] = c;

    auto* r = new QLabel(Panel1);
    r->setObjectName(QStringLiteral("L_rechts%1").arg(rij));
    plaats(r, 716 - 2, rechts_tops[rij], 309, 14);
    L_rechts[rij] = r;
  }

  B_close = new QPushButton(Panel1);
  B_close->setObjectName(QStringLiteral("B_close"));
  plaats(B_close, 412 - 2, 158, 112, 25);
  B_close->setDefault(true);
  zet_helptag(B_close, QStringLiteral("tovuwaardeopvragen.B_close"));
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });
  B_cancel = new QPushButton(Panel1);
  B_cancel->setObjectName(QStringLiteral("B_cancel"));
  plaats(B_cancel, 530 - 2, 158, 111, 25);
  B_cancel->setAutoDefault(true);  // Enter on a focused Cancel cancels; elsewhere it is OK
  zet_helptag(B_cancel, QStringLiteral("tovuwaardeopvragen.B_cancel"));
  connect(B_cancel, &QPushButton::clicked, this, [this] { done(2); });
  registreer_zoom_form(this);
}

void Ttovuwaardeopvragen_form::reject() {
  if (B_cancel->isVisible()) done(2);
}

bool Ttovuwaardeopvragen_form::toon(WaardeopvragenVenster& v) {
  setWindowTitle(v.Caption);
  zet_achtergrond(this, v.kleur);
  zet_achtergrond(Panel1, v.kleur);
  zet_achtergrond(Panel2, v.kleur);
  QComboBox* focus = nullptr;
  for (int rij = 1; rij <= 4; ++rij) {
    const Keuzeveld& k = v.CbB_edit(rij);
    QComboBox* c = CbB_edit[rij];
    L_links[rij]->setText(v.L_links[rij].tekst);
    L_links[rij]->setVisible(v.L_links[rij].zichtbaar);
    L_rechts[rij]->setText(v.L_rechts[rij].tekst);
    L_rechts[rij]->setVisible(v.L_rechts[rij].zichtbaar);
    c->setVisible(k.zichtbaar);
    c->clear();
    c->addItems(k.items);
    c->setEditable(!k.vaste_lijst);
    if (c->isEditable()) c->setCompleter(nullptr);
    c->setCurrentIndex(k.itemindex);
    if (c->isEditable() && (k.itemindex < 0 || k.text != k.items.value(k.itemindex))) c->setEditText(k.text);
    c->setToolTip(k.hint);
    c->setMaxVisibleItems(std::max(1, k.dropdown_regels));
    QPalette p = c->palette();
    p.setColor(QPalette::Base, qt_kleur(cream));
    c->setPalette(p);
    zet_helptag(c, waardeopvragen_helptag(rij));
    if (rij == v.focus_rij) focus = c;
  }
  B_close->setText(v.B_close_caption);
  B_close->setToolTip(v.B_close_hint);
  B_cancel->setText(v.B_cancel_caption);
  B_cancel->setToolTip(v.B_cancel_hint);
  B_cancel->setVisible(v.B_cancel_zichtbaar);
  if (focus) focus->setFocus();

  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  const bool bezig = QApplication::overrideCursor() != nullptr;
  if (bezig) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const bool ok = exec() == 1;
  if (bezig) QApplication::restoreOverrideCursor();
  if (!ok) return false;
  for (int rij = 1; rij <= 4; ++rij) {
    Keuzeveld& k = v.CbB_edit(rij);
    k.text = CbB_edit[rij]->currentText();
    k.itemindex = CbB_edit[rij]->isEditable() ? static_cast<int>(k.items.indexOf(k.text))
                                              : CbB_edit[rij]->currentIndex();
  }
  return true;
}
