#include "app/formhulp_qt.h"

#include <QFrame>

#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "model/modules.h"
#include "ui/qt_vormgeving.h"

void HelpBijBinnenkomst::koppel(QWidget* w, const QString& tag) {
  if (tag.isEmpty())
    koppel(w, [] { wis_helpinfo(); });
  else
    koppel(w, [tag] { zet_helptag(tag); });
}

void HelpBijBinnenkomst::koppel(QWidget* w, std::function<void()> routine) {
  routines_[w] = std::move(routine);
  w->installEventFilter(this);
}

bool HelpBijBinnenkomst::eventFilter(QObject* doel, QEvent* e) {
  if (e->type() == QEvent::Enter) {
    auto it = routines_.find(doel);
    if (it != routines_.end()) it->second();
  }
  return QObject::eventFilter(doel, e);
}

void HelpDialoog::keyPressEvent(QKeyEvent* e) {
  check_helptoets(e->key() == Qt::Key_F1 ? helptoets_f1 : 0);
  QDialog::keyPressEvent(e);
}

void zet_vensterkleur(QWidget* w, int kleur) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, qt_kleur(kleur));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void kleur_invulpaneel(QWidget* paneel, int soort) {
  const int kleur = geef_invulform_kleur(0, soort);
  if (kleur != 999) zet_vensterkleur(paneel, kleur);  // 999: an unknown kind, already reported
}

QFrame* maak_paneel(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte) {
  auto* p = maak_op<QFrame>(ouder, naam, links, boven, breedte, hoogte);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Raised);
  p->setAutoFillBackground(true);
  return p;
}

void koppel_sluitknoppen(QDialog* form, QAbstractButton* ok, QAbstractButton* annuleer, std::function<void()> lees) {
  QObject::connect(ok, &QAbstractButton::clicked, form, [form, lees = std::move(lees)] {
    lees();
    form->done(1);
  });
  QObject::connect(annuleer, &QAbstractButton::clicked, form, [form] { form->done(2); });
}
