#pragma once
// The application wizard: the user picks one of sixteen typical uses of a cable (wires in a tube,
// panel wiring, a cable on a ship, a charging point ...) and the wizard presets the circuit, both
// cable routes and the protective device for it, asking the few questions the use needs.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

constexpr int aantal_toepassingen = 16;
// The application code of each item of RG_bedradingkeuze (the catalogue's application field).
constexpr int toepassing_codes[aantal_toepassingen] = {0, 76, 77, 73, 75, 60, 91, 92, 78, 881, 882, 87, 88, 89, 90, 95};

struct ToepassingVenster {
  int RG_bedradingkeuze = -1;  // chosen item, -1 none
  int kleur = 0;               // Panel1, 0x00BBGGRR
  int modulenummer = 1;
};

// Shows the window modally on the state; 1 for Close, anything else for Cancel.
class ToepassingScherm {
 public:
  virtual ~ToepassingScherm() = default;
  virtual int toon(ToepassingVenster& venster) = 0;
};
// nullptr removes the screen; the wizard then counts as cancelled. Installing marks it available.
void installeer_wizard_toepassing_scherm(ToepassingScherm* scherm);

// Opens the wizard on the caller's records and applies the chosen application.
void toon_wizard_toepassing(int modus, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2, lijst5& veiligheid);

// Applies application `code`; true when it was applied. "annuleren" in any of its questions puts all
// four records back as they were when it started (the application code itself stays chosen).
bool pas_toepassing_toe(int modus, int deel, int code, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2,
                        lijst5& veiligheid);

// The first catalogue type of application `code`; with none, route 1's type when the application
// started.
int zoek_kabeltype_voor_toepassing(int code);
