#pragma once
// Help references: each routine clears the help context and sets the help tag of one control
// ("<module>.<control>"), so that F1 or a notice's help button opens the help on that control.
// The pictures and related topics of each control come with the help texts.

#include <QString>

void zet_helpinfo_kabelu1_cbb_grondweerstand();
void zet_helpinfo_kabelu1_cb_dubbele_legwijze();
void zet_helpinfo_kabelu1_cb_corrigerenvoorhogebedrijfstemp();
void zet_helpinfo_kabelu1_cb_limiterend();
void zet_helpinfo_kabelu1_cb_flexibel();
void zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt();
void zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_n50hz_geschikt();
void zet_helpinfo_instellingen_berekening_al_e_mydocs_alternatief();
void zet_helpinfo_edit_userkabelopbouw_cbb_soortelijke_weerstand_fase();
void zet_helpinfo_instellingen_berekening_al_cb_weerstandcorrigerenvooriec60228();

// Clears the help context and sets `tag`: for a topic that has no routine of its own.
void zet_helptag(const QString& tag);
