#pragma once
// The settings of an electronic trip unit or definite-time relay: four times, three current multiples
// of the rating, the tolerance band of the currents and three notes for the commissioning engineer.
// The form's state lives here so that the logic runs and is tested without a window.
#include <QString>

#include "model/lijst5.h"

constexpr int electronictrip_notitie_lengte = 70;

// The controls as the form holds them.
struct ElectronictripVenster {
  QString E_t4, E_t3, E_t2, E_t1;
  QString E_i4, E_i2, E_i1;
  QString E_automaat_marge_electrtrip_release;
  QString E_note1, E_note2, E_note3;
  QString L_note1, L_note2, L_note3;  // characters left in each note
  int paneelkleur = 0;                // 0x00BBGGRR of P_schakeling
};
extern ElectronictripVenster electronictrip_venster;

// Shows the form modally on the state; however it closes, the controls are written back to the state.
class ElectronictripScherm {
 public:
  virtual ~ElectronictripScherm() = default;
  virtual void toon(ElectronictripVenster& venster) = 0;
};
// Without a screen the routine leaves the record as it is.
void installeer_electronictrip_scherm(ElectronictripScherm* scherm);

// Shows the settings of `veiligheid` and writes them back when the form closes, however it closes.
// A value whose text was left as shown keeps its unrounded value.
void edit_electronictrip(lijst5& veiligheid);

// Handlers of the form, on electronictrip_venster.
void electronictrip_E_noteChange(int nr);  // 1..3
// The hint of a current edit (nr 4, 2 or 1): its tolerance range from the texts on the form.
QString electronictrip_stroomhint(int nr);
// Help tag of a control under the mouse; empty for a control that only clears the help context.
QString electronictrip_helptag(const QString& control);

// The value of a typed number: "," is read as "." and o/O as 0; a text that is not a number gives
// its leading numeric part, 0 when there is none.
double electronictrip_lees_getal(const QString& tekst);
