#pragma once
// Entry points of the dialogs and wizards that the calculation form opens and that the program does not
// have yet (cable, laying, protection, supply, tools, fire-safety and request forms). Each keeps the
// arguments its dialog will take and does the least that lets the form go on: a type chosen in the
// form's own lists is applied to the record as the dialog would, a choice made on the form itself is
// taken over, and every other dialog behaves as if the user closed it without a change. The real
// dialogs replace these one by one.
#include <QString>

#include "helpers/brandklassen.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// --- Supply, sources and loads ---------------------------------------------------------------------
void edit_generator(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid, int links, int boven);
void edit_voedingskracht(int nummer, int deel, const QString& titel, int links, int boven, lijst1& circuit,
                         lijst2& kabel, lijst5& veiligheid, bool vlag);
void toon_wizard_schatten_kortsluitvermogen(int nummer, int deel, const QString& titel, lijst1& circuit,
                                            lijst5& veiligheid, bool vlag);
// The earthing system chosen on the form (0 TN, 1 TT, 2 IT) is stored.
void edit_spanningsstelsel(int nummer, int stelsel_index, lijst1& circuit, lijst2& kabel);
void edit_alleswatmetafs_tijd_temakenheeft(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid);
// On AC: offers to switch the short-circuit calculation on again and reminds to check a DC device.
void meld_terug_naar_AC(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid);
// On DC with a breaker that may be an AC type: asks whether it is made for DC.
void vraag_automaat_dc_type(const lijst1& circuit, lijst5& veiligheid, const QString& extra_nl,
                            const QString& extra_en, const QString& extra_de);
int edit_DCvoeding(int nummer, lijst1& circuit, lijst5& veiligheid, int modus);
void edit_DCinstellingen(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid);
void edit_motorrendement_plus(int modus, lijst1& circuit, lijst5& veiligheid);
// The converter and soft-starter dialogs confirm with the values the records hold.
bool edit_vsd(int modus, lijst1& circuit, lijst2& kabel, lijst5& veiligheid, bool vlag);
bool edit_softstarter(int modus, lijst5& veiligheid);
int toon_wizard_PVkeuze(int nummer, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2, lijst5& veiligheid);

// --- Protective devices -----------------------------------------------------------------------------
void edit_electronictrip(lijst5& veiligheid);
bool toon_wizard_veiligheidkeuze(int modus, int deel, const QString& naam, lijst1& circuit,
                                 lijst5& veiligheid, bool van_formulier);
bool kies_type_veiligheid(int modus, int deel, int reserve, lijst1& circuit, lijst2& kabel,
                          lijst5& veiligheid, int x, int y, bool a, bool b, bool c, bool favorieten);
// Applies device type `nieuw_volgnr` of the catalogue; a heading line or a number outside the
// catalogue is refused (false, record unchanged).
bool edit_veiligheidgegevens(int modus, int deel, const QString& naam, int oud_volgnr, int nieuw_volgnr,
                             lijst1& circuit, lijst2& kabel, lijst5& veiligheid, bool a, bool b, bool c,
                             bool d);

// --- Cable type and construction ----------------------------------------------------------------------
// Applies cable type `nieuw_volgnr`: its number, serial number, maximum core temperature and the
// construction choices the type fixes. A heading line or a number outside the catalogue is refused.
bool edit_kabelgegevens(int modus, int deel, const QString& naam, int oud_volgnr, int nieuw_volgnr,
                        const lijst1& circuit, lijst2& kabel, const lijst5& veiligheid, bool via_tekening);
bool kies_kabeltype_uit_favorieten(int modus, int deel, const QString& naam, const lijst1& circuit,
                                   lijst2& kabel, const lijst5& veiligheid, int links, int boven,
                                   bool materiaaltip, bool alleen_favorieten);
bool toon_wizard_kabelkeuze(int modus, int deel, const QString& naam, lijst2& kabel, bool met_tip);
void toon_wizard_enkeladerig(int modus, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2,
                             lijst5& veiligheid);
// Switches between not flexible (2) and class 5, the choice a click on the flexibility box asks for.
void edit_flexibel(int modus, lijst2& kabel);
void edit_tweederoute(int modus, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2);
void edit_stofwind(int modus, lijst2& kabel);
// Confirms counting the parallel cables once, without the correction per mm².
void edit_naast_elkaar_ivmparallmeetellen(int modus, lijst2& kabel);
void toon_wizard_toepassing(int modus, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2,
                            lijst5& veiligheid);

// --- Laying method and environment ---------------------------------------------------------------------
void edit_aantalbanen_ernaastonder(int modus, lijst2& kabel);
bool toon_wizard_naast_elkaar(int modus, lijst2& kabel);
// Intermittent load in the ground on (choice 1, the fixed factor) or off.
void edit_grondcyclus(lijst2& kabel, bool aanzetten);

// --- Fire-safety classification -------------------------------------------------------------------------
// The class rules and the index check are in helpers/brandklassen.h.
bool kies_cpr_land(lijst2& kabel);
