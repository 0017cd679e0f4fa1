#pragma once
// The seam between the core and the user: every dialog the core opens goes through the installed
// presenter. The program installs the Qt one; tests install a scripted one.
#include "melding.h"

class Presenter {
 public:
  virtual ~Presenter() = default;

  // Shows a message whose texts and captions are already resolved for the language `taal`
  // (captions translated, language corrected). Returns 1, 7 or 2.
  virtual int melding(const MeldingArgs& args, int taal) = 0;

  // The platform's plain message box with one OK button (internal consistency reports).
  virtual void eenvoudige_melding(const QString& tekst) = 0;
};

// The installed presenter; never null once the program or a test has started.
Presenter& presenter();
void installeer_presenter(Presenter* p);
