#pragma once
// Helpers for tests of the windows: the Qt presenter installed for one test, and actions on the
// next modal window that opens (the test's "user").
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "scripted_presenter.h"
#include "ui/qt_presenter.h"

// One presenter for the whole run, so that each window is made once, as in the program.
inline QtPresenter& qt_presenter() {
  static QtPresenter* p = new QtPresenter;
  return *p;
}

class VensterTest : public ::testing::Test {
 protected:
  void SetUp() override { installeer_presenter(&qt_presenter()); }
  void TearDown() override { installeer_presenter(&test_presenter()); }
};

// Runs `actie` on the next modal window other than `behalve` as soon as it is shown.
inline void bij_volgend_venster(std::function<void(QWidget*)> actie, QWidget* behalve = nullptr) {
  auto* timer = new QTimer(qApp);  // freed with the application if the run ends first
  QObject::connect(timer, &QTimer::timeout, [timer, actie, behalve] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == behalve || !w->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    actie(w);
  });
  timer->start(10);
}

template <class T>
T* kind(QWidget* w, const char* naam) {
  T* k = w->findChild<T*>(QString::fromLatin1(naam));
  EXPECT_NE(k, nullptr) << naam;
  return k;
}
