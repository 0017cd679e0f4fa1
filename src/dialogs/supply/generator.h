#pragma once
// The generator dialog: the generator that feeds the calculated cable, with its apparent power, power
// factor and sub-transient reactance, typed in ohms or per cent or estimated by the program from the
// generator's starting current. The dialog's state lives here so that its logic runs and is tested
// without a window; the form shows it and calls the handlers below.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

struct GeneratorVenster {
  QString L_omschrijving;           // empty: the text of the current language stays
  QString E_kva, E_cosphi, E_Xd_ohm, E_xd_percentage;
  bool CB_generatorXd_door_programma_berekend = false;  // also: both impedance fields are read-only results
  int P_power_kleur = 0;            // 0x00BBGGRR
  int links = 0, boven = 0;         // screen position
};
extern GeneratorVenster generator_venster;

extern lijst1 generatorform_circuit;
extern lijst2 generatorform_kabel;
extern lijst5 generatorform_veiligheid;
extern double generatorform_xd_procent;
// The impedance field being typed in (0 none, 1 ohms, 2 per cent): a refill leaves its text alone.
extern int generatorform_invoerveld;

// Shows the dialog modally; 1 for OK, 2 for Cancel.
class GeneratorScherm {
 public:
  virtual ~GeneratorScherm() = default;
  virtual int toon(GeneratorVenster& venster) = 0;
};
// Until a screen is installed the dialog changes nothing and shows nothing. Installing marks the entry
// routine available (nullptr: unavailable).
void installeer_generator_scherm(GeneratorScherm* scherm);

// Opens the dialog at (links, boven); the records get the working copies back after OK. The closing
// notices come after OK and Cancel alike.
void edit_generator(int deelnummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid, int links, int boven);

// Fill the fields from generatorform_circuit.
void toon_generator_vermogen();
void toon_generator_impedantie();

// Handlers of the form, on generator_venster. A text that is not a number changes nothing.
void generator_E_kvaChange();
void generator_E_cosphiChange();
void generator_E_Xd_ohmChange();
void generator_E_xd_percentageChange();
void generator_CB_generatorXd_door_programma_berekendClick();
