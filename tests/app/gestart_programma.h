#pragma once
// The whole program started offscreen as a user starts it, past the first run, in English.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <utility>

#include "app/kabelmnu_form.h"
#include "app/kabelu12_form.h"
#include "app/kabelu1_form.h"
#include "app/programma_start.h"
#include "app_hulp.h"
#include "common/versie.h"
#include "model/registerdefaults.h"

class GestartProgramma : public AppTest {
 protected:
  void SetUp() override {
    eerder = kabelu1_form;  // before the start: the started form sets itself when there is none
    AppTest::SetUp();
    schrijf_taal_in_registry(1);
    zet_versie_in_registry();
    schrijf_registry_string(registersleutel, QStringLiteral("getoond_infoF1toets"), QStringLiteral("99"));
    // Further results another test made stand aside too: this program makes its own when asked.
    eerder12 = std::exchange(kabelu12_form, nullptr);
    start();
  }
  void start() {
    zet_parameters({QStringLiteral("/H")});
    test_presenter().antwoord(melding_knop2);  // the small offscreen screen: no zoom
    hoofd.reset(opstarten({.installeren = false}));
    ASSERT_TRUE(hoofd);
    hoofd->stoppen = [] {};
    form = dynamic_cast<Tkabelu1_form*>(hoofd->berekeningsform());
    ASSERT_NE(form, nullptr);
    // The program has one calculation form; a form another test made stands aside while this one runs.
    kabelu1_form = form;
  }
  void TearDown() override {
    hoofd.reset();
    kabelu1_form = eerder;
    kabelu12_form = eerder12;
    AppTest::TearDown();
  }

  // Gives a field the focus in the active main window. The start-up's last progress window stays half a
  // second while the program goes on: while it is up it can take the activation, and the field's focus
  // with it, which on a busy machine ends a typed value mid-word.
  void geef_focus(QLineEdit* veld) {
    ASSERT_TRUE(QTest::qWaitFor([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("tovuloading_form")) return false;
      QApplication::setActiveWindow(hoofd.get());
      veld->setFocus();
      return veld->hasFocus();
    }));
  }

  // Types into a field of the form as the user does; `verlaten` leaves it with Tab.
  void typ(QComboBox* c, const QString& tekst, bool verlaten = true) {
    QLineEdit* veld = c->lineEdit();
    geef_focus(veld);
    if (HasFatalFailure()) return;
    veld->selectAll();
    QTest::keyClicks(veld, tekst);
    if (verlaten) QTest::keyClick(veld, Qt::Key_Tab);
  }

  std::unique_ptr<Tkabelmnu_form> hoofd;
  Tkabelu1_form* form = nullptr;  // the started program's calculation form
  Tkabelu1_form* eerder = nullptr;
  TKabelu12_form* eerder12 = nullptr;
};
