#pragma once
// Sections 5 to 22 of the defaults file, in the order the initialisation reads them.
#include "model/kabeldef_lezer.h"

void lees_rekenparameters(KabeldefLezer& f);                // 5, then the transformer data and links
void lees_parameters_tot_voedingskabels(KabeldefLezer& f);  // 6 trunk cables, 7 arc flash, 8 motor
                                                            // start, 9 extra supply cables
// After section 9: mains defaults, country and units from the registry.
void verzoen_na_voedingskabels();
void lees_project_en_netwerknamen(KabeldefLezer& f);       // 10, 11
void lees_motorconstanten(KabeldefLezer& f);               // 12, with the registry's parallel count
void lees_prijzen(KabeldefLezer& f);                       // 13
void verzoen_prijzen();                                    // the user's prices in the registry win
void lees_verdere_instellingen(KabeldefLezer& f);          // 14
void lees_ventilatie(KabeldefLezer& f);                    // 15 to 18
void lees_verlichting_en_sil(KabeldefLezer& f);            // 19, 20
void lees_verlichtingsparameters_en_pv(KabeldefLezer& f);  // 21, 22
