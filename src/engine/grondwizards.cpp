#include "engine/grondwizards.h"

namespace {
LegwijzeconfiguratieScherm* legwijze_scherm = nullptr;
GrondwaterpeilScherm* grondwater_scherm = nullptr;
}  // namespace

void installeer_legwijzeconfiguratie_scherm(LegwijzeconfiguratieScherm* scherm) {
  legwijze_scherm = scherm;
}

void installeer_grondwaterpeil_scherm(GrondwaterpeilScherm* scherm) {
  grondwater_scherm = scherm;
}

bool toon_wizard_legwijzeconfiguratie(int modulenummer, const lijst1& circuit, lijst2& kabel,
                                      bool alleen_grond, bool tips_tonen, int links) {
  if (!legwijze_scherm) return false;
  return legwijze_scherm->toon(modulenummer, circuit, kabel, alleen_grond, tips_tonen, links);
}

bool toon_wizard_grondwaterpeil(int modulenummer, int, int, const lijst1& circuit, lijst2& kabel) {
  if (!grondwater_scherm) return false;
  return grondwater_scherm->toon(modulenummer, circuit, kabel);
}
