#pragma once
// The one calculation form of a test run, made on first use, as the program makes it once.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/kabelu12_form.h"
#include "app/kabelu1_form.h"
#include "dialogs/laying/legwijzeconfiguratie.h"
#include "dialogs/laying/legwijzeconfiguratie_form.h"
#include "kabelu1_testomgeving.h"

inline Tkabelu1_form& kabelu1_testform() {
  if (!kabelu1_form) {
    kabelu1_beginstand();
    new Tkabelu1_form;  // the form registers itself as kabelu1_form
  }
  return *kabelu1_form;
}

// The further-results window over the calculation form, made on first use; a suite that makes it deletes
// it in its TearDownTestSuite, so that other suites start without one.
inline TKabelu12_form& meer_resultaten_testform() {
  kabelu1_testform();
  if (!kabelu12_form) new TKabelu12_form;
  return *kabelu12_form;
}

// Typing replaces what the field held, key by key as the user types.
inline void typ_in_form(QLineEdit* e, const QString& tekst) {
  QApplication::setActiveWindow(&kabelu1_testform());
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, tekst);
}
// A whole value at once, as a paste does: one change.
inline void plak_in_form(QComboBox* c, const QString& tekst) {
  c->lineEdit()->setText(tekst);
  emit c->lineEdit()->textEdited(tekst);
}

// The calculation form shown in English over the test circuit's start, no messages yet, with the user's
// ways of entering a value.
class Kabelu1FormTest : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    form().pas_taal_toe(1);
    form().toon();
    test_presenter().wis();
  }
  static Tkabelu1_form& form() { return kabelu1_testform(); }
  // A choice of the user in a list: what a click in the opened list does.
  static void kies(QComboBox* c, int index) {
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  static void typ(QLineEdit* e, const QString& tekst) { typ_in_form(e, tekst); }
  static void typ(QComboBox* c, const QString& tekst) { typ_in_form(c->lineEdit(), tekst); }
  static void plak(QComboBox* c, const QString& tekst) { plak_in_form(c, tekst); }
};

// The calculation form shown over the test circuit with the real laying wizard behind its button and its
// remembered answers cleared; `zet_kabel` sets the cable before the form shows it.
class Kabelu1LegwizardTest : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_legwijzeconfiguratie_form();
    legwijze_wizard_antwoorden = {};
    zet_testcircuit();
    zet_kabel(enkel_kabel);
    kabelu1_testform().toon();
    test_presenter().wis();
  }
  void TearDown() override {
    installeer_legwijzevenster(nullptr);
    Wizard_legwijzeconfiguratie_al_form().hide();
    Kabelu1Test::TearDown();
  }
  virtual void zet_kabel(lijst2& /*kabel*/) {}
};
