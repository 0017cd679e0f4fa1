#pragma once
// The motor-efficiency tool: from a motor's shaft power and the current on its nameplate it derives the
// correction of the standard efficiency (whole percentage points) that makes the calculated motor
// current match the nameplate. The dialog's state lives here so that its logic runs and is tested
// without a window; the form shows it and calls the handlers below.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst5.h"

struct MotorrendementVenster {
  QString E_kW, E_stroom, E_cosinus, E_rendement_plus;
  bool E_cosinus_enabled = true;
  bool CB_is_standaardmotor = false;
  int GB_berekeningrendement_kleur = 0;  // 0x00BBGGRR
  QString actief = QStringLiteral("E_stroom");
};
extern MotorrendementVenster motorrendement_venster;

// The working copies of the open dialog.
extern lijst1 motorrendement_circuit;
extern lijst5 motorrendement_veiligheid;

// Shows the dialog modally: the form fills its controls from the state, lets the user work and writes
// the controls back. Returns 1 for OK, 2 for Cancel.
class MotorrendementScherm {
 public:
  virtual ~MotorrendementScherm() = default;
  virtual int toon(MotorrendementVenster& venster) = 0;
};
// Until a screen is installed the dialog closes at once as if cancelled. Installing marks the entry
// routine available (nullptr: unavailable).
void installeer_motorrendement_scherm(MotorrendementScherm* scherm);

// Opens the tool on `circuit` (the device record is only read). The circuit gets the working copy
// back unless the dialog was cancelled.
void edit_motorrendement_plus(int modulenummer, lijst1& circuit, const lijst5& veiligheid);

// Computes the correction from the fields and stores power, current and correction in the working copy.
// A field that is not a number, or a motor data file that cannot be read, shows "-" and stores nothing.
void bereken_motorrendement_plus();

// Handlers of the form, on motorrendement_venster.
void motorrendement_B_calculateClick();
void motorrendement_B_closeClick();  // computes once more before the dialog closes with OK
void motorrendement_B_defaultClick();
void motorrendement_CB_is_standaardmotorClick();
// Help tag of a control under the mouse; empty where the help tables take over.
QString motorrendement_helptag(const QString& control);
