#include "dialogs/cable/supergeleidend.h"

#include "common/getallen.h"
#include "model/modules.h"
#include "model/referentie_hulp.h"

namespace {
SupergeleidendScherm* scherm = nullptr;

// An empty, garbled or non-positive field keeps the factor: the load factor multiplies the capacity and
// the impedance factor divides the impedance, so 0 would leave no capacity or divide by zero.
void lees_factor(const QString& tekst, double& factor) {
  double x = 0;
  if (lees_reeel(maak_invoer_numeriek(tekst).trimmed(), x) && x > 0) factor = x;
}
}  // namespace

void installeer_supergeleidend_scherm(SupergeleidendScherm* s) {
  scherm = s;
}

bool edit_supergeleidend(lijst2& kabel) {
  if (!scherm) return false;
  SupergeleidendVenster v;
  v.E_faktor_load = formatteer_waarde(kabel.supergeleidend.faktor_load, false, false, 0, 1);
  v.E_faktor_impedantie = formatteer_waarde(kabel.supergeleidend.faktor_impedantie, false, false, 0, 1);
  v.paneelkleur = kleur_invulform_kabel;
  if (scherm->toon(v) != 1) return false;
  // A field left as shown keeps the unrounded value.
  if (v.E_faktor_load != formatteer_waarde(kabel.supergeleidend.faktor_load, false, false, 0, 1))
    lees_factor(v.E_faktor_load, kabel.supergeleidend.faktor_load);
  if (v.E_faktor_impedantie != formatteer_waarde(kabel.supergeleidend.faktor_impedantie, false, false, 0, 1))
    lees_factor(v.E_faktor_impedantie, kabel.supergeleidend.faktor_impedantie);
  return true;
}
