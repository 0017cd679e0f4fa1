#pragma once
// The date picker: a month calendar and a button that takes the date over.
#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;

class Ttovupickdate_form : public QDialog {
  Q_OBJECT
 public:
  explicit Ttovupickdate_form(QWidget* parent = nullptr);
  // Shows the calendar at `datum`; true with the chosen date when it was taken over.
  bool kies(QDate& datum);

  QCalendarWidget* MonthCalendar1;
  QPushButton* B_datumovernemen;
  QPushButton* B_cancel;

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;
};
