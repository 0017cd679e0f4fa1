#pragma once
// The cable-life form: operating hours, true load and outside stresses of the calculated cable turned
// into an expected life in years, recomputed at every accepted change. The state lives here so that the
// form's logic runs and is tested without a window.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"

// The controls as the form shows them.
struct LevensduurVenster {
  QString E_bedrijfs_uren, E_werkelijke_werktuig_belasting, E_20000h, E_levensduur;
  QString L_tijdensbedrijfsuren, L_NB22 = QStringLiteral("90"), L_NB23 = QStringLiteral("°C");
  bool CB_erisUVstraling = false, CB_eristrilling = false, CB_verkeerdevochtigheid = false,
       CB_eriscoating = false, CB_afdrukken = false;
  // The information boxes: ticked, and whether the box applies at all.
  bool CB_max_core_temp_h = false, CB_max_core_temp_l = false, CB_korterelevensduur_k = false,
       CB_korterelevensduur_l = false, CB_corrigerenvoorhogebedrijfstemp = false,
       CB_kontinuebelasting_enmaximaal = false, CB_schip_intermittend = false,
       CB_naast_elkaar_ivmparallmeetellen = false;
  bool CB_corrigerenvoorhogebedrijfstemp_enabled = false, CB_naast_elkaar_ivmparallmeetellen_enabled = false;
  int kleur = 0;  // the form's input colour, 0x00BBGGRR
};
extern LevensduurVenster levensduur_venster;

// The working copies of the open form.
extern lijst1 levensduur_circuit;
extern lijst2 levensduur_kabel;

// Shows the form modally on the state; 1 when closed with its button, anything else for the title bar.
class LevensduurScherm {
 public:
  virtual ~LevensduurScherm() = default;
  virtual int toon(LevensduurVenster& venster) = 0;
};
// Until a screen is installed the form closes at once as through the title bar. Installing marks the
// entry routine available (nullptr: unavailable).
void installeer_levensduur_scherm(LevensduurScherm* scherm);

// Opens the form on the caller's records; they get the working copies back only on the close button.
void edit_levensduur(int formsoort, lijst1& circuit, lijst2& kabel);
// The calculation form's life button.
void B_ageingClick();

// Recomputes the life of the working copies into the state.
void toon_levensduur();

// Typed fields and clicked boxes; input that is not accepted is ignored and the value stays.
enum class Levensduurveld { bedrijfs_uren, werkelijke_werktuig_belasting, uren_20000h };
void wijzig_levensduurveld(Levensduurveld veld, const QString& tekst);
enum class Levensduurvak { erisUVstraling, eristrilling, verkeerdevochtigheid, eriscoating, afdrukken };
void klik_levensduurvak(Levensduurvak vak, bool aan);

// Help tag of a control under the mouse; empty for controls without one.
QString levensduur_helptag(const QString& control);
