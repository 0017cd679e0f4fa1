#pragma once
// Routines of other parts of the program that the follow-up queries call and that are not in the tree
// yet: the location caption of a message, the screen-list code, the help context setters with the F1
// hook, and the two soil wizards. Declarations only, with their owners' names and arguments; each
// declaration goes as soon as its owner's header is in the tree.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"

// Subject line of a located message (option texts).
#include "helpers/geleiderdoorsneden.h"
#include "texts/locatie.h"

// Screen code of row 1..6 of a screen list: 1, 2, 20, 30, 40, 50; any other row 0 (conductor sizes).

// Help: the key hook (112 = F1 opens the help on the current context) and the context setters of the
// controls whose help the notices offer.
void check_helptoets(int toets);
void zet_helpinfo_kabelu1_cbb_grondweerstand();
void zet_helpinfo_kabelu1_cb_dubbele_legwijze();
void zet_helpinfo_kabelu1_cb_corrigerenvoorhogebedrijfstemp();
void zet_helpinfo_kabelu1_cb_limiterend();
void zet_helpinfo_kabelu1_cb_flexibel();
void zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt();
void zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_n50hz_geschikt();

// The laying-configuration wizard and the ground-water (soil cross-section) wizard; true when the user
// confirmed and the answers were written into `kabel`.
bool toon_wizard_legwijzeconfiguratie(int modulenummer, const lijst1& circuit, lijst2& kabel,
                                      bool alleen_grond, bool tips_tonen, int links);
bool toon_wizard_grondwaterpeil(int modulenummer, int reserve_1, int reserve_2, const lijst1& circuit,
                                lijst2& kabel);
