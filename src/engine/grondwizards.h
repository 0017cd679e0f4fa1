#pragma once
// The laying-configuration wizard and the ground-water (soil cross-section) wizard, as the follow-up
// queries start them. True when the user confirmed and the answers were written into `kabel`.
#include "model/lijst1.h"
#include "model/lijst2.h"

bool toon_wizard_legwijzeconfiguratie(int modulenummer, const lijst1& circuit, lijst2& kabel,
                                      bool alleen_grond, bool tips_tonen, int links);
bool toon_wizard_grondwaterpeil(int modulenummer, int reserve_1, int reserve_2, const lijst1& circuit,
                                lijst2& kabel);
