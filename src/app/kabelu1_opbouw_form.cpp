#include <QCompleter>
#include <QEvent>
#include <QPixmap>
#include <QRegularExpression>

#include "app/kabelu1_invoer.h"
#include "app/kabelu1_opbouw_form.h"
#include "common/getallen.h"
#include "common/instellingen.h"

namespace kabelu1 {

const QWidget* getypt_veld = nullptr;

void zet_kleuren(QWidget* w, int achtergrond, int tekst) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, qt_kleur(achtergrond));
  p.setColor(QPalette::Button, qt_kleur(achtergrond));
  p.setColor(QPalette::Text, qt_kleur(tekst));
  p.setColor(QPalette::ButtonText, qt_kleur(tekst));
  w->setPalette(p);
}

QLabel* plaatje(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte) {
  auto* l = maak<QLabel>(ouder, naam, links, boven, breedte, hoogte);
  l->setScaledContents(true);
  return l;
}

void laad_plaatje(QLabel* l, const QString& bestand) {
  const QPixmap p = lees_plaatje(plaatjesmap + QLatin1Char('/') + bestand);
  l->setProperty("plaatje", bestand);
  if (!p.isNull()) l->setPixmap(p);
}

namespace {
// Stands in for an editable list's completion until its first use; having one keeps the list from making
// its own. It has no items, so it completes nothing.
QCompleter* lege_aanvulling() {
  static QCompleter* leeg = new QCompleter(static_cast<QAbstractItemModel*>(nullptr));
  return leeg;
}

// The completion an editable list makes for itself, made at the list's first focus or key.
class Aanvullingmaker : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t == QEvent::FocusIn || t == QEvent::KeyPress || t == QEvent::InputMethod) {
      auto* c = qobject_cast<QComboBox*>(o);
      if (!c) c = qobject_cast<QComboBox*>(o->parent());
      if (c && c->lineEdit()) {
        c->removeEventFilter(this);
        c->lineEdit()->removeEventFilter(this);
        if (c->lineEdit()->completer() == lege_aanvulling()) {
          auto* a = new QCompleter(c->model(), c->lineEdit());
          a->setCaseSensitivity(Qt::CaseInsensitive);
          a->setCompletionMode(QCompleter::InlineCompletion);
          a->setCompletionColumn(c->modelColumn());
          c->setCompleter(a);
        }
      }
    }
    return false;
  }
};

// A narrow editable list shows the start of its text, as a plain list does.
void toon_begin(QComboBox* c) {
  if (c->isEditable() && !c->lineEdit()->hasFocus()) c->lineEdit()->setCursorPosition(0);
}

// The start of a number on its way: a sign ("-" before "-5"), a decimal sign or an exponent still without
// its digits. Rewriting it would land the next key on the display's text ("-5" became "05", 5 °C).
bool is_begonnen_getal(const QString& tekst) {
  static const QRegularExpression begin(QStringLiteral(R"(^[+-]?((\d+\.?\d*|\.\d+)([eE][+-]?\d*)?|\.?)$)"));
  return begin.match(maak_invoer_numeriek(tekst).trimmed()).hasMatch();
}

// A display never rewrites what the user is typing: the field keeps its text while it holds a number
// ("2," on its way to "2,5") and while the user has just emptied it. The display's own text may differ
// from the typed number (87,5 m shows as 88, 8 °F kept in whole °C as 9) and the next key would land on
// it; only a text that is no number, nor the start of one, gives way to what the handler shows instead.
bool toont_al(const QWidget* veld, const QString& huidig, const QString& nieuw) {
  if (veld != getypt_veld) return false;
  double b = 0;
  // An empty display text is the display having nothing to show (a length of 0 or below), not an answer.
  return huidig.trimmed().isEmpty() ||
         (is_begonnen_getal(huidig) && (nieuw.trimmed().isEmpty() || lees_invoer_reeel(nieuw, b)));
}
}  // namespace

void maak_bewerkbaar(QComboBox* c) {
  static Aanvullingmaker maker;
  auto* e = new QLineEdit(c);
  e->setCompleter(lege_aanvulling());
  c->setLineEdit(e);
  // The edit takes keys sent to it directly as well as those the list passes on.
  c->installEventFilter(&maker);
  e->installEventFilter(&maker);
}

void zet_index(QComboBox* c, int index) {
  stil(c, [index](QComboBox* x) { x->setCurrentIndex(index >= 0 && index < x->count() ? index : -1); });
  toon_begin(c);
}

void zet_tekst(QComboBox* c, const QString& tekst) {
  if (c->isEditable() && toont_al(c->lineEdit(), c->currentText(), tekst)) return;
  stil(c, [&tekst](QComboBox* x) {
    if (x->isEditable())
      x->setEditText(tekst);
    else
      x->setCurrentIndex(x->findText(tekst));
  });
  toon_begin(c);
}

void zet_tekst(QLineEdit* e, const QString& tekst) {
  if (toont_al(e, e->text(), tekst)) return;
  stil(e, [&tekst](QLineEdit* x) { x->setText(tekst); });
}

void zet_vinkje(QCheckBox* c, bool aan) {
  stil(c, [aan](QCheckBox* x) { x->setChecked(aan); });
}

QStringList lijst_items(const QComboBox* c) {
  QStringList uit;
  for (int i = 0; i < c->count(); ++i) uit << c->itemText(i);
  return uit;
}

void vul_lijst(QComboBox* c, const QStringList& items) {
  if (lijst_items(c) == items) return;
  stil(c, [&items](QComboBox* x) {
    const int index = x->currentIndex();
    const QString tekst = x->currentText();
    x->clear();
    x->addItems(items);
    x->setCurrentIndex(index < x->count() ? index : -1);
    if (x->isEditable()) x->setEditText(tekst);
  });
}

}  // namespace kabelu1
