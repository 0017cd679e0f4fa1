#include "dialogs/cable/stofwind.h"

#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "model/modules.h"

namespace {
StofwindScherm* scherm = nullptr;

// A slider left where it opened keeps the unrounded strength, held within 0..1.
double sterkte_van(int positie, double oud) {
  if (positie == stofwind_positie(oud)) return !(oud > 0) ? 0 : oud > 1 ? 1 : oud;
  return positie / 100.0;
}
}  // namespace

void installeer_stofwind_scherm(StofwindScherm* s) {
  scherm = s;
}

int stofwind_positie(double sterkte) {
  if (!(sterkte > 0)) return 0;
  if (sterkte >= 1) return 100;
  return static_cast<int>(std::nearbyint(sterkte * 100));
}

QString stofwind_factortekst(int positie, bool zon) {
  const QString waarde = formatteer_waarde(positie / 100.0, false, false, 0, 0);
  switch (taal_index) {
    case 0:
      return QStringLiteral("ingestelde factor is ") + waarde +
             (zon ? QStringLiteral(" op schaal van 0 - 1000 W/m²") : QString());
    case 1:
      return QStringLiteral("factor set is ") + waarde +
             (zon ? QStringLiteral(" at scale of 0 - 1000 W/m²") : QString());
    case 2:
      return QStringLiteral("eingestellter Faktor ist ") + waarde +
             (zon ? QStringLiteral(" in der Größenordnung von 0 - 1000 W/m²") : QString());
    default:
      return QString();
  }
}

void stofwind_B_defaultClick(StofwindVenster& v) {
  v.TB_eris_altijdwind = 100;
  v.TB_eris_laagstof = 90;
}

void edit_stofwind(int modulenummer, lijst2& kabel) {
  if (!scherm) return;
  StofwindVenster v;
  v.paneelkleur = geef_invulform_kleur(modulenummer, 22);
  v.CB_eris_altijdwind = kabel.eris_altijdwind == 1;
  v.CB_eris_zon = kabel.eris_zon == 1;
  v.CB_eris_laagstof = kabel.eris_laagstof == 1;
  v.TB_eris_altijdwind = stofwind_positie(kabel.eris_altijdwind_faktor);
  v.TB_eris_zon = stofwind_positie(kabel.eris_zon_faktor);
  v.TB_eris_laagstof = stofwind_positie(kabel.eris_laagstof_faktor);
  if (scherm->toon(v) != 1) return;
  kabel.eris_altijdwind = v.CB_eris_altijdwind ? 1 : 0;
  kabel.eris_zon = v.CB_eris_zon ? 1 : 0;
  kabel.eris_laagstof = v.CB_eris_laagstof ? 1 : 0;
  kabel.eris_altijdwind_faktor = sterkte_van(v.TB_eris_altijdwind, kabel.eris_altijdwind_faktor);
  kabel.eris_zon_faktor = sterkte_van(v.TB_eris_zon, kabel.eris_zon_faktor);
  kabel.eris_laagstof_faktor = sterkte_van(v.TB_eris_laagstof, kabel.eris_laagstof_faktor);
}
