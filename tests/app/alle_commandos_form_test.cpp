// The started program driven through everything its first screen offers, one thing after another on the
// same circuit: every command of the main window, every button, every entry of every dropdown and odd
// values typed into every field, each followed by a calculation. Windows that wait for an answer are
// closed as they open. Nothing may crash, and no field may show a value that is not a number.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gestart_programma.h"

namespace {

// The children of a window as guarded pointers: a click may remove controls (a radio group refilled).
template <typename T>
QList<QPointer<T>> kinderen(const QObject* ouder) {
  QList<QPointer<T>> r;
  for (T* k : ouder->findChildren<T*>()) r << QPointer<T>(k);
  return r;
}

void wegsturen(QWidget* w) {
  if (auto* d = qobject_cast<QDialog*>(w))
    d->reject();
  else
    w->close();
}

// Every 20 ms an open popup is closed and a window that waits for an answer is handed to `bij_modaal`.
void bewaak_vensters(QTimer& klok, const std::function<void(QWidget*)>& bij_modaal) {
  klok.setInterval(20);
  QObject::connect(&klok, &QTimer::timeout, [bij_modaal] {
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    if (QWidget* m = QApplication::activeModalWidget()) bij_modaal(m);
  });
  klok.start();
}

class AlleCommandos : public GestartProgramma {
 protected:
  void SetUp() override {
    GestartProgramma::SetUp();
    // A window that waits for an answer is handed to bij_venster, which by default sends it away as a user
    // pressing Escape would. A timer does not fire again while its own handler runs, so a window opened
    // from within bij_venster needs a timer of its own (see doorloop_venster).
    bewaak_vensters(sluiter, [this](QWidget* m) { bij_venster(m); });
  }

  void TearDown() override {
    sluiter.stop();
    GestartProgramma::TearDown();
  }

  void bereken() {
    QCoreApplication::processEvents();
    if (form->B_calculate->isEnabled()) QTest::mouseClick(form->B_calculate, Qt::LeftButton);
  }
  // Fields and labels of the form whose text holds nan or inf, with what was done last.
  QStringList geen_getallen(const QString& na) const {
    static const QRegularExpression raar(QStringLiteral("\\b-?(nan|inf)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    const auto kijk = [&](const auto* w) {
      if (raar.match(w->text()).hasMatch())
        r << na + QStringLiteral(": ") + w->objectName() + QStringLiteral(" = ") + w->text();
    };
    for (const QLineEdit* e : form->findChildren<QLineEdit*>()) kijk(e);
    for (const QLabel* l : form->findChildren<QLabel*>()) kijk(l);
    return r;
  }
  bool bruikbaar(const QWidget* w) const { return w->isVisibleTo(form) && w->isEnabled(); }
  // Exit ends the run, and the update check and the website reach outside the machine.
  static bool overslaan(const QString& naam) {
    for (const char* n : {"exit", "update", "website"})
      if (naam.contains(QLatin1String(n), Qt::CaseInsensitive)) return true;
    return false;
  }

  std::function<void(QWidget*)> bij_venster = wegsturen;
  QTimer sluiter;
};

TEST_F(AlleCommandos, EveryMenuCommandAndEveryButtonRuns) {
  bereken();
  QStringList raar;
  for (const QPointer<QAction>& a : kinderen<QAction>(hoofd.get())) {
    if (!a || a->isSeparator() || a->menu() || !a->isEnabled() || overslaan(a->objectName())) continue;
    const QString naam = a->objectName();
    a->trigger();
    bereken();
    raar << geen_getallen(naam);
  }
  for (int ronde = 0; ronde < 2; ++ronde)
    for (const QPointer<QAbstractButton>& b : kinderen<QAbstractButton>(form)) {
      if (!b || !bruikbaar(b) || overslaan(b->objectName())) continue;
      const QString naam = b->objectName();
      b->click();
      bereken();
      raar << geen_getallen(naam);
    }
  EXPECT_TRUE(raar.isEmpty()) << raar.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AlleCommandos, EveryEntryOfEveryDropdownCalculates) {
  QStringList raar;
  for (const QPointer<QComboBox>& c : kinderen<QComboBox>(form)) {
    if (!c || c->objectName().isEmpty()) continue;
    const QString naam = c->objectName();
    for (int i = 0; c && i < c->count() && bruikbaar(c); ++i) {
      c->setCurrentIndex(i);
      emit c->activated(i);
      bereken();
      raar << geen_getallen(naam + QLatin1Char(' ') + QString::number(i));
    }
  }
  EXPECT_TRUE(raar.isEmpty()) << raar.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AlleCommandos, OddValuesTypedIntoEveryFieldAreCaught) {
  const QStringList waarden = {QStringLiteral("0"),
                               QStringLiteral("-1"),
                               QStringLiteral("1e9"),
                               QString(),
                               QStringLiteral("abc"),
                               QStringLiteral("0,001"),
                               QStringLiteral("99999999999999999999"),
                               QStringLiteral("1e-300")};
  QStringList raar;
  for (const QPointer<QLineEdit>& e : kinderen<QLineEdit>(form)) {
    if (!e) continue;
    // The line edit of an editable dropdown goes by the dropdown's name.
    const QString naam =
        e->objectName().isEmpty() && e->parentWidget() ? e->parentWidget()->objectName() : e->objectName();
    if (naam.isEmpty()) continue;
    const QString oud = e->text();
    const auto typ = [e](const QString& w) {
      if (!e) return;
      e->setFocus();
      e->selectAll();
      QTest::keyClick(e, Qt::Key_Delete);
      QTest::keyClicks(e, w);
      QTest::keyClick(e, Qt::Key_Tab);
    };
    for (const QString& w : waarden) {
      if (!e || !bruikbaar(e) || e->isReadOnly()) break;
      typ(w);
      bereken();
      raar << geen_getallen(naam + QStringLiteral(" '") + w + QLatin1Char('\''));
    }
    if (e && bruikbaar(e) && !e->isReadOnly()) typ(oud);
  }
  EXPECT_TRUE(raar.isEmpty()) << raar.join(QLatin1Char('\n')).toStdString();
}

// A window the first screen opens, driven: every button but those that close it, then every entry of every
// dropdown; anything it opens in turn is sent away. Then the window itself is sent away.
void doorloop_venster(QWidget* venster) {
  const QPointer<QWidget> v(venster);
  QTimer binnen;
  bewaak_vensters(binnen, [v](QWidget* m) {
    if (m != v.data()) wegsturen(m);
  });
  const auto sluit_het = [](const QAbstractButton* b) {
    const QString n = b->objectName().toLower() + QLatin1Char(' ') + b->text().toLower();
    for (const char* s : {"ok", "cancel", "close", "sluit", "annul", "afbreken", "schlie", "abbrech", "exit"})
      if (n.contains(QLatin1String(s))) return true;
    return false;
  };
  for (const QPointer<QAbstractButton>& b : kinderen<QAbstractButton>(venster)) {
    if (!v) return;
    if (!b || !b->isVisibleTo(venster) || !b->isEnabled() || sluit_het(b)) continue;
    b->click();
    QCoreApplication::processEvents();
  }
  for (const QPointer<QComboBox>& c : kinderen<QComboBox>(venster))
    for (int i = 0; v && c && i < c->count() && c->isVisibleTo(venster) && c->isEnabled(); ++i) {
      c->setCurrentIndex(i);
      emit c->activated(i);
      QCoreApplication::processEvents();
    }
  if (v) wegsturen(v);
}

TEST_F(AlleCommandos, EveryWindowTheFirstScreenOpensRunsItsButtonsAndEntries) {
  QSet<QString> doorlopen;
  bij_venster = [&doorlopen](QWidget* w) {
    const QString naam = w->objectName();
    if (doorlopen.contains(naam)) return wegsturen(w);
    doorlopen.insert(naam);
    doorloop_venster(w);
  };
  bereken();
  for (const QPointer<QAction>& a : kinderen<QAction>(hoofd.get())) {
    if (!a || a->isSeparator() || a->menu() || !a->isEnabled() || overslaan(a->objectName())) continue;
    a->trigger();
    QCoreApplication::processEvents();
  }
  for (const QPointer<QAbstractButton>& b : kinderen<QAbstractButton>(form)) {
    if (!b || !bruikbaar(b) || overslaan(b->objectName())) continue;
    b->click();
    bereken();
  }
  // The settings, the device and cable dialogs, the wizards and the tools among them.
  EXPECT_GE(doorlopen.size(), 20)
      << QStringList(doorlopen.begin(), doorlopen.end()).join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(geen_getallen(QStringLiteral("the windows")).isEmpty());
}

}  // namespace
