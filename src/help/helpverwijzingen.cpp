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
