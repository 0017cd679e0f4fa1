#pragma once
// Small pieces the settings and update forms share: making a named control, and the help context of
// the controls (entering a control with the mouse sets its help topic; every key of the form passes
// the F1 hook, so that F1 shows the help of the control under the mouse).
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <type_traits>

#include "ui/qt_vormgeving.h"

class QFrame;
class QKeyEvent;
class QWidget;

// A control of the form with its name as objectName and, for labels and buttons, its layout text.
template <class W>
W* maak(QWidget* ouder, const char* naam, const QString& tekst = QString()) {
  W* w = new W(ouder);
  w->setObjectName(QLatin1String(naam));
  if constexpr (std::is_base_of_v<QLabel, W> || std::is_base_of_v<QAbstractButton, W>) w->setText(tekst);
  return w;
}

// A named control at its place, in design pixels (scaled to the screen).
template <class W>
W* maak_op(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte,
           const QString& tekst = QString()) {
  W* w = maak<W>(ouder, naam, tekst);
  plaats(w, links, boven, breedte, hoogte);
  return w;
}
// The one instance of a form: made on first use, freed when the program quits.
template <class F>
F& enige_form(F*& form) {
  if (!form) {
    form = new F;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [&form] {
      delete form;
      form = nullptr;
    });
  }
  return *form;
}

// A raised panel at its place that shows its own background colour.
QFrame* maak_paneel(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte);

class HelpBijBinnenkomst : public QObject {
 public:
  explicit HelpBijBinnenkomst(QObject* ouder) : QObject(ouder) {}

  // Entering `w` clears the help context and sets `tag`; an empty tag only clears.
  void koppel(QWidget* w, const QString& tag);
  // Entering `w` runs a help-reference routine.
  void koppel(QWidget* w, std::function<void()> routine);

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;

 private:
  std::map<QObject*, std::function<void()>> routines_;
};

// The background of a form or panel (0x00BBGGRR); the edits and lists on it stay white.
void zet_vensterkleur(QWidget* w, int kleur);

// Gives an input panel the colour of its kind on module 0's forms (geef_invulform_kleur); its edits and
// lists keep their own background.
void kleur_invulpaneel(QWidget* paneel, int soort);

// Keeps `control` disabled, with a hint that says so, while the dialog opened through `routine` is not
// in this version; the control's own enabled state holds once it is.
void bewaak_dialoogknop(QWidget* control, const QString& routine);

// The confirm button reads the controls back (`lees`) and closes with 1; the cancel button closes with 2.
void koppel_sluitknoppen(QDialog* form, QAbstractButton* ok, QAbstractButton* annuleer, std::function<void()> lees);

// A form whose keys pass the help hook first (F1 opens the help), as with the designs' key preview.
class HelpDialoog : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};
