#include "tovupickdate_form.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "common/schermmaat.h"
#include "qt_vormgeving.h"
#include "schermteksten_qt.h"

Ttovupickdate_form::Ttovupickdate_form(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Ttovupickdate_form"));
  setFixedSize(schaal(338), schaal(290));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  MonthCalendar1 = new QCalendarWidget(this);
  MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
  plaats(MonthCalendar1, 8, 8, 322, 230);
  MonthCalendar1->setStyleSheet(
      QStringLiteral("QCalendarWidget QAbstractItemView { background-color: #fffbf0; }"
                     "QCalendarWidget QWidget#qt_calendar_navigationbar { background-color: #87ceeb; }"));
  B_datumovernemen = new QPushButton(this);
  B_datumovernemen->setObjectName(QStringLiteral("B_datumovernemen"));
  plaats(B_datumovernemen, 8, 250, 220, 28);
  B_cancel = new QPushButton(this);
  B_cancel->setObjectName(QStringLiteral("B_cancel"));
  plaats(B_cancel, 236, 250, 94, 28);
  connect(B_datumovernemen, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_cancel, &QPushButton::clicked, this, [this] { done(2); });
  // A double click in the calendar closes it like Cancel. The keys that pick a day (Enter and, in newer Qt,
  // Space) take the date over, as the user means them: left to the calendar they close it like Cancel.
  connect(MonthCalendar1, &QCalendarWidget::activated, this, [this] { done(2); });
  if (auto* dagen = MonthCalendar1->findChild<QAbstractItemView*>()) dagen->installEventFilter(this);
  meld_schermtekst_form_aan(this);
}

bool Ttovupickdate_form::eventFilter(QObject* doel, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int toets = static_cast<QKeyEvent*>(e)->key();
    if (toets == Qt::Key_Return || toets == Qt::Key_Enter || toets == Qt::Key_Space ||
        toets == Qt::Key_Select) {
      done(1);
      return true;
    }
  }
  return QDialog::eventFilter(doel, e);
}

bool Ttovupickdate_form::kies(QDate& datum) {
  B_datumovernemen->show();
  B_cancel->show();
  MonthCalendar1->setSelectedDate(datum);
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  if (exec() != 1) return false;
  datum = MonthCalendar1->selectedDate();
  return true;
}
