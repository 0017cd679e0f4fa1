// Stand-ins for routines that other parts of the program own and that are not in the tree yet. They are
// weak, so that the owner's routine takes their place as soon as it is linked; delete each stand-in
// when its owner's routine is on main.
#include <QString>

#include "common/instellingen.h"
#include "common/woorden.h"
#include "engine/vervolg_afhankelijk.h"
#include "engine/vervolgvragen_legwijze.h"
#include "model/doorsneden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "vervolgvragen_test_diensten.h"

#define STANDIN __attribute__((weak))

VervolgDiensten& vervolg_diensten() {
  static VervolgDiensten d;
  return d;
}

STANDIN void check_helptoets(int toets) {
  if (toets == 112) ++vervolg_diensten().help_geopend;
}

namespace {
void help(const char* tag) {
  vervolg_diensten().helpcontexten << QString::fromLatin1(tag);
}
}  // namespace

STANDIN void zet_helpinfo_kabelu1_cbb_grondweerstand() {
  help("kabelu1.CbB_grondweerstand");
}
STANDIN void zet_helpinfo_kabelu1_cb_dubbele_legwijze() {
  help("kabelu1.CB_dubbele_legwijze");
}
STANDIN void zet_helpinfo_kabelu1_cb_corrigerenvoorhogebedrijfstemp() {
  help("kabelu1.CB_corrigerenvoorhogebedrijfstemp");
}
STANDIN void zet_helpinfo_kabelu1_cb_limiterend() {
  help("kabelu1.CB_limiterend");
}
STANDIN void zet_helpinfo_kabelu1_cb_flexibel() {
  help("kabelu1.CB_flexibel");
}
STANDIN void zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt() {
  help("Edit_veiligheidgegevens_al.CbB_automaat_is_DC_geschikt");
}
STANDIN void zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_n50hz_geschikt() {
  help("Edit_veiligheidgegevens_al.CbB_automaat_is_n50Hz_geschikt");
}

STANDIN bool toon_wizard_legwijzeconfiguratie(int, const lijst1&, lijst2& kabel, bool alleen_grond, bool tips,
                                              int links) {
  VervolgDiensten& d = vervolg_diensten();
  ++d.legwijzewizard_aanroepen;
  d.legwijzewizard_alleen_grond = alleen_grond;
  d.legwijzewizard_tips = tips;
  d.legwijzewizard_links = links;
  if (d.wizard_bevestigd) kabel.grondweerstand_d = d.grondweerstand_na;
  return d.wizard_bevestigd;
}

STANDIN bool toon_wizard_grondwaterpeil(int, int, int, const lijst1&, lijst2& kabel) {
  VervolgDiensten& d = vervolg_diensten();
  ++d.grondwaterwizard_aanroepen;
  if (d.wizard_bevestigd) kabel.grondweerstand_d = d.grondweerstand_na;
  return d.wizard_bevestigd;
}

void VervolgvragenTest::SetUp() {
  vervolg_diensten() = VervolgDiensten();
  for (int n = 1; n <= aantal_getoond_meldingen; ++n) *getoond_melding_vlag(n) = 0;
  for (int n = 1; n <= aantal_getoond_tips; ++n) *getoond_tip_vlag(n) = 0;
  enkel_circuit = lijst1();
  enkel_kabel = lijst2();
  enkel_kabel_route2 = lijst2();
  enkel_veiligheid = lijst5();
  eenheden_metrisch = true;
  advancedmode = 0;
  schermfactor = 1.0;
  land_index = 0;
  laatste_grondwizard_keuze = 0;
  for (int s = 0; s < aantal_doorsnede_systemen; ++s) zet_doorsnede_maten(s);
  vul_doorsneden_tabel(systeem_mm2);
}

void VervolgvragenTest::TearDown() {
  for (int n = 1; n <= aantal_getoond_meldingen; ++n) *getoond_melding_vlag(n) = 0;
  for (int n = 1; n <= aantal_getoond_tips; ++n) *getoond_tip_vlag(n) = 0;
}

QString regel(int melding, int r) {
  return test_presenter().meldingen.at(melding).regel(r);
}

int aantal_meldingen() {
  return static_cast<int>(test_presenter().meldingen.size());
}
