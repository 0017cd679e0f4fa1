#pragma once
// The single-core arrangement wizard: laying method, screen, cross-bonding, single-core and the
// arrangement of the three cores of route 1, side by side; OK writes them into the route-1 cable.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// The wizard's state: working copies of the four records and the controls' values (-1 = no position).
struct EnkeladerigVenster {
  lijst1 circuit;
  lijst2 kabel;  // route 1: the one that is edited
  lijst2 kabel_route2;
  lijst5 veiligheid;
  int modulenummer = 1;
  int CbB_kabel_legwijze = -1, CbB_afscherming = 0, CbB_een_aderig = 0, RG_enkeladerig = -1;
  bool CB_MS_zichtbaar = false, CB_MS_afgeschermd_nietcrossbonding = false;
  QString L_tabel;
};

// Arrangement position (0 to 5) of the record; -1 when its spacing is neither touching nor spaced.
int enkeladerig_positie(const lijst2& kabel);
// Writes arrangement `positie` into the record; a position outside 0 to 5 changes nothing.
void zet_enkeladerig_positie(lijst2& kabel, int positie);

void toon_enkeladerig_keuzen(EnkeladerigVenster& v);
void enkeladerig_CbB_kabel_legwijzeChange(EnkeladerigVenster& v, int positie);
void enkeladerig_CbB_afschermingChange(EnkeladerigVenster& v, int positie);
// A change the user made; a choice that contradicts the cable type is refused with a message.
void enkeladerig_CbB_een_aderigChange(EnkeladerigVenster& v, int positie);
void enkeladerig_ImageClick(EnkeladerigVenster& v, int n);
// OK: the controls into the working route-1 record.
void enkeladerig_neem_over(EnkeladerigVenster& v);

class EnkeladerigScherm {
 public:
  virtual ~EnkeladerigScherm() = default;
  virtual bool toon(EnkeladerigVenster& v) = 0;  // true for OK
};
// nullptr removes the screen; the wizard then counts as cancelled.
void installeer_wizard_enkeladerig_scherm(EnkeladerigScherm* scherm);

void toon_wizard_enkeladerig(int modus, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2,
                             lijst5& veiligheid);
