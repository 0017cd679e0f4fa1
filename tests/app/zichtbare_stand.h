#pragma once
// What a user can see and what the program reached outside its windows, taken before and after a command
// to tell whether the command did anything a user notices.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <vector>

#include "common/instellingen.h"
#include "help/infotekst.h"
#include "scripted_presenter.h"
#include "test_platform.h"

// One comparable text per visible item, and the counts of what was shown or done outside the windows.
struct Stand {
  QHash<const QObject*, QString> zichtbaar;
  std::vector<std::size_t> buiten;

  bool operator==(const Stand&) const = default;
};

inline QString tekst_van(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text() + QString::number(l->pixmap().cacheKey());
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText() + QString::number(c->count());
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text() + (b->isChecked() ? u'x' : u'-');
  return QString();
}

inline Stand lees_stand() {
  Stand s;
  for (QWidget* w : QApplication::allWidgets()) {
    if (!w->isVisible()) continue;
    s.zichtbaar[w] = w->objectName() + u'|' + (w->isEnabled() ? u'a' : u'u') + u'|' + tekst_van(w) + u'|' +
                     QString::number(w->x()) + u',' + QString::number(w->y()) + u'|' +
                     QString::number(w->width()) + u'x' + QString::number(w->height());
    if (w->objectName() == QLatin1String("Chart1")) {  // a graph the dialog draws itself
      const QImage beeld = w->grab().toImage();
      s.zichtbaar[w] += QString::number(qHashBits(beeld.constBits(), beeld.sizeInBytes()));
    }
  }
  for (QWidget* venster : QApplication::topLevelWidgets())
    for (const QAction* a : venster->findChildren<QAction*>())
      s.zichtbaar[a] = a->objectName() + u'|' + (a->isEnabled() ? u'a' : u'u') +
                       (a->isChecked() ? u'x' : u'-') + a->text();
  const ScriptedPresenter& p = test_presenter();
  const TestPlatform& t = test_platform();
  s.buiten = {p.meldingen.size(),
              p.eenvoudig.size(),
              p.lijsten.size(),
              p.waardevragen.size(),
              p.voortgang.size(),
              p.plaatjes.size(),
              p.helptags.size(),
              p.notitievensters.size(),
              p.logoformulieren.size(),
              t.geopend.size(),
              t.afgedrukt.size(),
              t.stops.size(),
              static_cast<std::size_t>(t.rekenmachine_starts),
              static_cast<std::size_t>(t.klembord.size()),
              static_cast<std::size_t>(infotekst_al_form.aantal_getoond),
              static_cast<std::size_t>(land_index),
              static_cast<std::size_t>(taal_index)};
  return s;
}

// A caption or tooltip without its accelerator marks.
inline QString zonder_ampersand(QString t) {
  return t.remove(QLatin1Char('&')).trimmed();
}

// The first owner of an action that is not a menu: the window or control whose menu holds it.
inline const QObject* eigenaar_buiten_menus(const QObject* o) {
  for (o = o->parent(); qobject_cast<const QMenu*>(o); o = o->parent()) {
  }
  return o;
}

// A disabled action says why: a status text, or a tooltip other than its own caption.
// The commands of the main window's menus and the calculation form's popups, not those of the dialogs
// they own; every menu first sets its items, as it does when it opens.
inline QList<QPointer<QAction>> venster_acties(QWidget* hoofd, const QObject* form) {
  for (QMenu* m : hoofd->findChildren<QMenu*>()) emit m->aboutToShow();
  QList<QPointer<QAction>> acties;
  for (QAction* a : hoofd->findChildren<QAction*>()) {
    const QObject* o = eigenaar_buiten_menus(a);
    if (o == hoofd || o == form) acties << a;
  }
  return acties;
}

inline bool zegt_waarom(const QAction* a) {
  return !a->statusTip().isEmpty() || zonder_ampersand(a->toolTip()) != zonder_ampersand(a->text());
}
