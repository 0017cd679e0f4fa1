#include "ui/schermteksten_qt.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <map>
#include <optional>

#include "common/instellingen.h"
#include "texts/schermteksten.h"
#include "ui/radiogroep.h"

namespace {

QObject* zoek_control(QWidget* form, const QString& naam) {
  if (naam == QStringLiteral("(form)")) return form;
  if (form->objectName() == naam) return form;
  return form->findChild<QObject*>(naam);
}

// A table names one control in several rows: each is looked up once per pass over the rows. Only controls
// found are kept; filling the lists may make or remove controls, so a new pass starts afresh.
class Controlzoeker {
 public:
  explicit Controlzoeker(QWidget* form) : form_(form) {}
  QObject* operator()(const QString& naam) {
    if (const auto i = gevonden_.constFind(naam); i != gevonden_.constEnd()) return *i;
    QObject* o = nullptr;
    if (naam == QStringLiteral("(form)") || form_->objectName() == naam) {
      o = form_;
    } else {
      // One walk over the form's controls instead of a search per name: a form has hundreds of rows.
      // A name that occurs twice is left to findChild, which decides which one is meant.
      if (!geteld_) tel_namen();
      if (const auto i = enig_.constFind(naam); i != enig_.constEnd()) o = *i;
      else if (dubbel_.contains(naam)) o = zoek_control(form_, naam);
    }
    if (o) gevonden_.insert(naam, o);
    return o;
  }

 private:
  void tel_namen() {
    geteld_ = true;
    enig_.reserve(512);
    tel_onder(form_);
  }

  // Depth first, as findChildren goes, without making the list of all controls first.
  void tel_onder(const QObject* ouder) {
    for (QObject* c : ouder->children()) {
      const QString n = c->objectName();
      if (!n.isEmpty() && !dubbel_.contains(n)) {
        if (const auto i = enig_.find(n); i != enig_.end()) {
          enig_.erase(i);
          dubbel_.insert(n);
        } else {
          enig_.insert(n, c);
        }
      }
      tel_onder(c);
    }
  }

  QWidget* form_;
  QHash<QString, QObject*> gevonden_;
  QHash<QString, QObject*> enig_;
  QSet<QString> dubbel_;
  bool geteld_ = false;
};

bool zet_tekst(QObject* o, const QString& t, bool venster) {
  if (venster) {
    static_cast<QWidget*>(o)->setWindowTitle(t);
    return true;
  }
  if (auto* w = qobject_cast<QLabel*>(o)) return w->setText(t), true;
  if (auto* w = qobject_cast<QAbstractButton*>(o)) return w->setText(t), true;
  if (auto* w = qobject_cast<QGroupBox*>(o)) return w->setTitle(t), true;
  if (auto* w = qobject_cast<QMenu*>(o)) return w->setTitle(t), true;
  if (auto* w = qobject_cast<QAction*>(o)) return w->setText(t), true;
  if (auto* w = qobject_cast<QLineEdit*>(o)) return w->setText(t), true;
  if (auto* w = qobject_cast<QComboBox*>(o)) return w->setEditText(t), true;
  return false;
}

bool zet_hint(QObject* o, const QString& t) {
  if (auto* w = qobject_cast<QWidget*>(o)) return w->setToolTip(t), true;
  if (auto* a = qobject_cast<QAction*>(o)) return a->setToolTip(t), true;
  return false;
}

bool is_lijst(QObject* o) {
  return qobject_cast<QComboBox*>(o) || qobject_cast<QListWidget*>(o) || qobject_cast<RadioGroep*>(o);
}

int lijst_index(QObject* o) {
  if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentIndex();
  if (auto* l = qobject_cast<QListWidget*>(o)) return l->currentRow();
  if (auto* r = qobject_cast<RadioGroep*>(o)) return r->itemIndex();
  return -1;
}

int lijst_aantal(QObject* o) {
  if (auto* c = qobject_cast<QComboBox*>(o)) return c->count();
  if (auto* l = qobject_cast<QListWidget*>(o)) return l->count();
  if (auto* r = qobject_cast<RadioGroep*>(o)) return r->aantal();
  return 0;
}

void zet_lijst_index(QObject* o, int i) {
  if (auto* c = qobject_cast<QComboBox*>(o)) c->setCurrentIndex(i);
  if (auto* l = qobject_cast<QListWidget*>(o)) l->setCurrentRow(i);
  if (auto* r = qobject_cast<RadioGroep*>(o)) r->setItemIndex(i);
}

// True when the list already holds exactly these entries, so that filling it again changes nothing (the
// start-up applies the texts a second time). An editable box is always filled: that resets its edit text.
bool lijst_heeft_al(QObject* o, const QStringList& items) {
  if (auto* c = qobject_cast<QComboBox*>(o)) {
    if (c->isEditable() || c->count() != items.size()) return false;
    for (int i = 0; i < c->count(); ++i)
      if (c->itemText(i) != items[i]) return false;
    return true;
  }
  if (auto* l = qobject_cast<QListWidget*>(o)) {
    if (l->count() != items.size()) return false;
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->text() != items[i]) return false;
    return true;
  }
  // A radio group filled again would make all its buttons anew.
  if (auto* r = qobject_cast<RadioGroep*>(o)) return r->items() == items;
  return false;
}

void vul_lijst(QObject* o, const QStringList& items) {
  if (auto* c = qobject_cast<QComboBox*>(o)) {
    c->clear();
    c->addItems(items);
  } else if (auto* l = qobject_cast<QListWidget*>(o)) {
    l->clear();
    l->addItems(items);
  } else if (auto* r = qobject_cast<RadioGroep*>(o)) {
    r->wis_items();
    for (const QString& t : items) r->voeg_item_toe(t);
  }
}

bool zet_tab(QObject* o, int i, const QString& t) {
  if (auto* w = qobject_cast<QTabWidget*>(o)) return i < w->count() ? (w->setTabText(i, t), true) : false;
  if (auto* w = qobject_cast<QTabBar*>(o)) return i < w->count() ? (w->setTabText(i, t), true) : false;
  return false;
}

// One walk over the rows; with `toepassen` off it only reports what would not land.
QStringList loop_rijen(QWidget* form, int taal, const QString& naam, bool toepassen) {
  QStringList fouten;
  const SchermtekstTabel& tabel = geef_schermtekst_tabel(naam.isEmpty() ? form->objectName() : naam);
  fouten << tabel.fouten;

  // Lists and tabs are gathered first, so that a list is filled once, whole, and a later dropdown or
  // index row sees its final entry count.
  std::map<QObject*, QStringList> lijsten;
  std::map<QObject*, int> tabs;
  std::vector<QObject*> volgorde;
  Controlzoeker zoek_voor_lijsten(form);
  for (const SchermtekstRij& r : tabel.rijen) {
    if (r.eigenschap != SchermEigenschap::item) continue;
    QObject* o = zoek_voor_lijsten(r.control);
    if (!o) continue;
    if (!lijsten.count(o)) volgorde.push_back(o);
    lijsten[o] << schermtekst(r, taal);
  }
  std::map<QObject*, bool> index_gegeven;
  for (const SchermtekstRij& r : tabel.rijen)
    if (r.eigenschap == SchermEigenschap::index)
      if (QObject* o = zoek_voor_lijsten(r.control)) index_gegeven[o] = true;

  // Only a radio group makes and removes controls when it is filled; otherwise the names found stay good.
  bool controls_veranderd = false;
  for (QObject* o : volgorde) {
    if (!is_lijst(o)) continue;
    if (!toepassen) continue;
    const QSignalBlocker stil(o);
    if (lijst_heeft_al(o, lijsten[o])) continue;
    const int oud = lijst_index(o);
    vul_lijst(o, lijsten[o]);
    controls_veranderd = controls_veranderd || qobject_cast<RadioGroep*>(o);
    if (!index_gegeven.count(o)) zet_lijst_index(o, oud < lijst_aantal(o) ? oud : -1);
  }

  std::optional<Controlzoeker> opnieuw;
  if (controls_veranderd) opnieuw.emplace(form);
  Controlzoeker& zoek = controls_veranderd ? *opnieuw : zoek_voor_lijsten;
  for (const SchermtekstRij& r : tabel.rijen) {
    QObject* o = zoek(r.control);
    const auto plaats = [&r] {
      return r.control + QLatin1Char(' ') + eigenschap_naam(r.eigenschap) + QStringLiteral(" (line ") +
             QString::number(r.regel) + QStringLiteral("): ");
    };
    if (!o) {
      fouten << plaats() + QStringLiteral("no such control");
      continue;
    }
    const QString t = schermtekst(r, taal);
    const QSignalBlocker stil(o);
    bool gelukt = true;
    switch (r.eigenschap) {
      case SchermEigenschap::caption:
        if (toepassen)
          gelukt = zet_tekst(o, t, o == form);
        else
          gelukt = o == form || qobject_cast<QLabel*>(o) || qobject_cast<QAbstractButton*>(o) ||
                   qobject_cast<QGroupBox*>(o) || qobject_cast<QMenu*>(o) || qobject_cast<QAction*>(o) ||
                   qobject_cast<QLineEdit*>(o) || qobject_cast<QComboBox*>(o);
        break;
      case SchermEigenschap::hint:
        gelukt = toepassen ? zet_hint(o, t) : (qobject_cast<QWidget*>(o) || qobject_cast<QAction*>(o));
        break;
      case SchermEigenschap::item:
        gelukt = is_lijst(o);
        break;
      case SchermEigenschap::tab: {
        const int i = tabs[o]++;
        if (toepassen)
          gelukt = zet_tab(o, i, t);
        else
          gelukt = qobject_cast<QTabWidget*>(o) || qobject_cast<QTabBar*>(o);
        break;
      }
      case SchermEigenschap::dropdown: {
        auto* c = qobject_cast<QComboBox*>(o);
        const int rijen = dropdown_rijen(t, c ? c->count() : 0);
        gelukt = c && rijen >= 0;
        if (gelukt && toepassen) c->setMaxVisibleItems(rijen > 0 ? rijen : 1);
        break;
      }
      case SchermEigenschap::index: {
        bool ok = false;
        const int i = t.toInt(&ok);
        gelukt = ok && is_lijst(o);
        if (gelukt && toepassen) zet_lijst_index(o, i);
        break;
      }
      case SchermEigenschap::visible: {
        auto* w = qobject_cast<QWidget*>(o);
        gelukt = w && (t == QStringLiteral("true") || t == QStringLiteral("false"));
        if (gelukt && toepassen) w->setVisible(t == QStringLiteral("true"));
        break;
      }
    }
    if (!gelukt) fouten << plaats() + QStringLiteral("cannot take this text: ") + t;
  }
  return fouten;
}

QList<QWidget*>& forms() {
  static QList<QWidget*> f;
  return f;
}

}  // namespace

void pas_schermteksten_toe(QWidget* form, int taal, const QString& tabel) {
  if (!form || taal < 0 || taal >= schermtekst_talen) return;
  loop_rijen(form, taal, tabel, true);
}

void registreer_schermtekst_form(QWidget* form) {
  if (!form || forms().contains(form)) return;
  forms().append(form);
  QObject::connect(form, &QObject::destroyed, [form] { forms().removeAll(form); });
}

void meld_schermtekst_form_aan(QWidget* form) {
  registreer_schermtekst_form(form);
  // A language without texts of its own shows the designed (Dutch) texts until a switch.
  pas_schermteksten_toe(form, taal_index >= 0 && taal_index < schermtekst_talen ? taal_index : 0);
}

void pas_alle_schermteksten_toe(int taal) {
  for (QWidget* f : forms()) pas_schermteksten_toe(f, taal);
}

const QList<QWidget*>& geregistreerde_schermtekst_forms() {
  return forms();
}

QStringList controleer_schermteksten(QWidget* form, const QString& tabel) {
  QStringList uit;
  for (int taal = 0; taal < schermtekst_talen; ++taal) {
    const QStringList f = loop_rijen(form, taal, tabel, false);
    for (const QString& r : f)
      if (!uit.contains(r)) uit << r;
  }
  return uit;
}
