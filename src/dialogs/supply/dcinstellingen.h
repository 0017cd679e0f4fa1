#pragma once
// DC settings and the DC supply: a DC circuit behind a rectifier or converter may get too little
// short-circuit current to trip its device. Two small dialogs whose state lives here, so that their
// logic runs and is tested without a window, and the two follow-up questions after an AC/DC switch.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// --- The DC settings ------------------------------------------------------------------------------

struct DCinstellingenVenster {
  // The four situations act as one choice; the fifth box is the device's DC calibration.
  bool CB_DCvoeding = false, CB_dIdt = false, CB_doegeenkortsluitstroom = false, CB_kA = false;
  bool CB_automaat_is_DC_geschikt = false;
  // Set by toon_DC_kA_tekst.
  bool CB_automaat_is_DC_geschikt_Visible = false, B_DCvoeding_Visible = false, B_kA_Visible = false,
       L_kA_Visible = false;
  QString L_kA;
  int P_DCinstellingen_kleur = 0, P_schakeling_kleur = 0;  // 0x00BBGGRR
};
extern DCinstellingenVenster dcinstellingen_venster;
// The working copies the dialog and the two dialogs it opens change; they reach the caller on Close.
extern lijst1 dcinstellingen_circuit;
extern lijst2 dcinstellingen_kabel;
extern lijst5 dcinstellingen_veiligheid;

// Shows the DC settings modally; 1 for Close, 2 otherwise.
class DCinstellingenScherm {
 public:
  virtual ~DCinstellingenScherm() = default;
  virtual int toon(DCinstellingenVenster& venster) = 0;
};
// Until a screen is installed the dialog closes at once as if cancelled. Installing marks the entry
// routine available (nullptr: unavailable).
void installeer_dcinstellingen_scherm(DCinstellingenScherm* scherm);

// True when the user closed with OK and the records took the settings.
bool edit_DCinstellingen(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid);

enum class DCsituatie { DCvoeding, dIdt, geen_kortsluitstroom, kA };
// A user's click on one of the four boxes, after the box toggled: the other three are cleared and
// "enough kA" stays ticked.
void dcinstellingen_situatieClick(DCsituatie welke);
void toon_DC_kA_tekst();
// The "..." buttons: the DC supply, and the supply strength centred at (links, boven).
void dcinstellingen_B_DCvoedingClick();
void dcinstellingen_B_kAClick(int links, int boven);

// --- The DC supply --------------------------------------------------------------------------------

struct DCvoedingVenster {
  QString E_stroom_nom, E_stroom_long, E_stroom_short, E_stroom_veryshort, E_time_short, E_time_veryshort;
  // Hints that follow the values; an empty hint leaves the form's own text.
  QString E_stroom_long_hint, E_stroom_short_hint, E_stroom_veryshort_hint, E_time_veryshort_hint;
  int kleur = 0;  // the panels, 0x00BBGGRR
};
extern DCvoedingVenster dcvoeding_venster;
extern lijst1 dcvoeding_circuit;
extern lijst5 dcvoeding_veiligheid;

class DCvoedingScherm {
 public:
  virtual ~DCvoedingScherm() = default;
  virtual int toon(DCvoedingVenster& venster) = 0;
};
void installeer_dcvoeding_scherm(DCvoedingScherm* scherm);

// True when the user closed with Close and the values were copied back. `modus` is not used.
bool edit_DCvoeding(int nummer, lijst1& circuit, lijst5& veiligheid, int modus = 0);

enum class DCvoedingVeld { stroom_nom, stroom_long, stroom_short, stroom_veryshort, time_short, time_veryshort };
// A field the user typed in: its value goes into the working copy and the hints follow.
void dcvoeding_veldChange(DCvoedingVeld veld, const QString& tekst);
void toon_DCvoeding_info();

// --- After an AC/DC or phase switch ---------------------------------------------------------------

// On DC: the DC settings. On AC: offers to switch the short-circuit calculation on again and reminds
// to check a dI/dt device.
void meld_terug_naar_AC(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid);
// On DC with a breaker that may be an AC type: asks whether it is made for DC. The three texts are
// not used.
void vraag_automaat_dc_type(const lijst1& circuit, lijst5& veiligheid, const QString& extra_nl = {},
                            const QString& extra_en = {}, const QString& extra_de = {});
