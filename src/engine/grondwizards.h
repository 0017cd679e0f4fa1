#pragma once
// The laying-configuration wizard and the ground-water (soil cross-section) wizard, as the follow-up
// queries start them. True when the user confirmed and the answers were written into `kabel`.
// The engine opens no window: the wizards' windows install themselves here; with none installed the
// wizard counts as cancelled and the cable keeps its values.
#include "model/lijst1.h"
#include "model/lijst2.h"

class LegwijzeconfiguratieScherm {
 public:
  virtual ~LegwijzeconfiguratieScherm() = default;
  virtual bool toon(int modulenummer, const lijst1& circuit, lijst2& kabel, bool alleen_grond,
                    bool tips_tonen, int links) = 0;
};
void installeer_legwijzeconfiguratie_scherm(LegwijzeconfiguratieScherm* scherm);

class GrondwaterpeilScherm {
 public:
  virtual ~GrondwaterpeilScherm() = default;
  virtual bool toon(int modulenummer, const lijst1& circuit, lijst2& kabel) = 0;
};
void installeer_grondwaterpeil_scherm(GrondwaterpeilScherm* scherm);

bool toon_wizard_legwijzeconfiguratie(int modulenummer, const lijst1& circuit, lijst2& kabel,
                                      bool alleen_grond, bool tips_tonen, int links);
bool toon_wizard_grondwaterpeil(int modulenummer, int reserve_1, int reserve_2, const lijst1& circuit,
                                lijst2& kabel);
