#pragma once
// The earthing system and the disconnection conditions: two small dialogs whose state lives here so
// that their logic runs and is tested without a window; the forms show it and call the handlers below.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

struct SpanningsstelselVenster {
  int RG_spanningsstelsel = 0;     // 0 TN, 1 TT, 2 IT
  int RG_spanningsstelsel_TN = 0;  // 0 TN-C, 1 TN-S: only the picture
  int RG_aanraakveilig = 0;
  int RG_lichaamsvochtigheid = 0;
  int RG_medischeruimte = 0;
  bool CB_TT_IT_vreemde_delengeaard = false;
  QString E_aardverspreidingsweerstand, E_extraAardedraadweerstand_R, E_kontaktweerstand;
  bool kontaktweerstand_zichtbaar = false;
  // Set by toon_stelsel_plaatje.
  bool TN_zichtbaar = false, CB_zichtbaar = false, lichaam_zichtbaar = false, aardverspreiding_zichtbaar = false;
  QString schema;  // full path of the schema picture
  int kleur = 0;   // 0x00BBGGRR
};
extern SpanningsstelselVenster spanningsstelsel_venster;
extern lijst1 spanningsstelsel_circuit;  // the working copy

// Shows the earthing-system dialog modally; it has no Cancel: whatever closes it applies.
class SpanningsstelselScherm {
 public:
  virtual ~SpanningsstelselScherm() = default;
  virtual void toon(SpanningsstelselVenster& venster) = 0;
};
// Until a screen is installed the routine only stores the chosen system. Installing marks the entry
// routine available (nullptr: unavailable).
void installeer_spanningsstelsel_scherm(SpanningsstelselScherm* scherm);

// Opens the dialog on the system just chosen (0 TN, 1 TT, 2 IT) and applies what the user set, with
// the checks that may correct the cable's neutral and earth or the touch safety. A resistance that is
// not a number is refused with a message; the cable keeps its value.
void edit_spanningsstelsel(int nummer, int stelsel_index, lijst1& circuit, lijst2& kabel);

// Visibility of the dependent controls and the schema picture.
void toon_stelsel_plaatje();
void spanningsstelsel_RG_spanningsstelselClick();
// `zichtbaar`: the form is on screen (not while it is filled).
void spanningsstelsel_RG_spanningsstelsel_TNClick(bool zichtbaar);
void spanningsstelsel_RG_aanraakveiligClick();

// A typed resistance ("12,5" -> 12.5); false for anything that is not a number.
bool lees_weerstand(const QString& tekst, double& waarde);

struct AfschakeltijdVenster {
  int RG_spanningsstelsel = 0;
  bool CB_TT_IT_vreemde_delengeaard = false;
  bool CB_zichtbaar = false;
  int CbB_aanraakveilig1 = 0;
  int CbB_is_eindgroep1 = 0;
  int kleur = 0;
};
extern AfschakeltijdVenster afschakeltijd_venster;

// Shows the disconnection-time dialog modally; 1 for OK, 2 otherwise.
class AfschakeltijdScherm {
 public:
  virtual ~AfschakeltijdScherm() = default;
  virtual int toon(AfschakeltijdVenster& venster) = 0;
};
// Until a screen is installed the dialog closes at once as if cancelled.
void installeer_afschakeltijd_scherm(AfschakeltijdScherm* scherm);

// Everything that decides the disconnection time in one place; applies on OK only.
void edit_alleswatmetafs_tijd_temakenheeft(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid);
void toon_keuze_vreemde_delen();
void afschakeltijd_RG_spanningsstelselClick();
