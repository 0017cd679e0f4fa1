// The fixture of the follow-up queries' tests.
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

void VervolgvragenTest::SetUp() {
  wis_helpinfo();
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
