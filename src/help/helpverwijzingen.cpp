#include "help/helpverwijzingen.h"

#include "help/helpinfo.h"

void zet_helptag(const QString& tag) {
  wis_helpinfo();
  helpinfo.item_tag = tag;
}

void zet_helpinfo_kabelu1_cbb_grondweerstand() {
  zet_helptag(QStringLiteral("kabelu1.CbB_grondweerstand"));
}

void zet_helpinfo_kabelu1_cb_dubbele_legwijze() {
  zet_helptag(QStringLiteral("kabelu1.CB_dubbele_legwijze"));
}

void zet_helpinfo_kabelu1_cb_corrigerenvoorhogebedrijfstemp() {
  zet_helptag(QStringLiteral("kabelu1.CB_corrigerenvoorhogebedrijfstemp"));
}

void zet_helpinfo_kabelu1_cb_limiterend() {
  zet_helptag(QStringLiteral("kabelu1.CB_limiterend"));
}

void zet_helpinfo_kabelu1_cb_flexibel() {
  zet_helptag(QStringLiteral("kabelu1.CB_flexibel"));
}

void zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt() {
  zet_helptag(QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_DC_geschikt"));
}

void zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_n50hz_geschikt() {
  zet_helptag(QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_n50Hz_geschikt"));
}

void zet_helpinfo_instellingen_berekening_al_e_mydocs_alternatief() {
  zet_helptag(QStringLiteral("Instellingen_berekening_al.E_mydocs_alternatief"));
}

void zet_helpinfo_edit_userkabelopbouw_cbb_soortelijke_weerstand_fase() {
  zet_helptag(QStringLiteral("Edit_userkabelopbouw.CbB_soortelijke_weerstand_fase"));
}

void zet_helpinfo_instellingen_berekening_al_cb_weerstandcorrigerenvooriec60228() {
  zet_helptag(QStringLiteral("Instellingen_berekening_al.CB_weerstandcorrigerenvooriec60228"));
}
