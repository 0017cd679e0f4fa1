#include "app/formhulp_qt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"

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

void geef_toets_aan_help(const QKeyEvent* e) {
  check_helptoets(e->key() == Qt::Key_F1 ? helptoets_f1 : 0);
}
