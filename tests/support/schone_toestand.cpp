#include "schone_toestand.h"

#include <QString>
#include <memory>
#include <vector>

#include "common/instellingen.h"
#include "common/printen.h"
#include "common/register.h"
#include "dialogs/beschikbaar.h"
#include "dialogs/cable/flexibel.h"
#include "dialogs/cable/kabelgegevens.h"
#include "dialogs/cable/mantelparameters.h"
#include "dialogs/cable/naast_elkaar_ivmparallmeetellen.h"
#include "dialogs/cable/stofwind.h"
#include "dialogs/cable/supergeleidend.h"
#include "dialogs/cable/tweederoute.h"
#include "dialogs/cable/wizard_enkeladerig.h"
#include "dialogs/cable/wizard_kabelkeuze.h"
#include "dialogs/cable/wizard_toepassing.h"
#include "dialogs/firesafety/cpr_land.h"
#include "dialogs/laying/aantalbanen_ernaastonder.h"
#include "dialogs/laying/grondcyclus.h"
#include "dialogs/laying/grondwaterpeil.h"
#include "dialogs/laying/legwijzeconfiguratie.h"
#include "dialogs/laying/wizard_naast_elkaar.h"
#include "dialogs/protection/electronictrip.h"
#include "dialogs/protection/grafiekplot.h"
#include "dialogs/protection/kabelgrafiek.h"
#include "dialogs/protection/userveiligheid.h"
#include "dialogs/protection/veiligheidgegevens.h"
#include "dialogs/protection/wizard_veiligheidkeuze.h"
#include "dialogs/request/aanvraagformulier.h"
#include "dialogs/supply/dcinstellingen.h"
#include "dialogs/supply/extrakabels.h"
#include "dialogs/supply/generator.h"
#include "dialogs/supply/wizard_pvkeuze.h"
#include "dialogs/supply/wizard_schatten_kortsluitvermogen.h"
#include "dialogs/supply/motorrendement.h"
#include "dialogs/supply/spanningsstelsel.h"
#include "dialogs/supply/stepup.h"
#include "dialogs/supply/voedingskracht.h"
#include "dialogs/supply/vsd.h"
#include "dialogs/tools/eco_berekening.h"
#include "dialogs/tools/kastventilatie.h"
#include "dialogs/tools/levensduur.h"
#include "dialogs/tools/kabelprijsinfo.h"
#include "dialogs/tools/lca.h"
#include "dialogs/cable/userkabelopbouw.h"
#include "dialogs/tools/omrekentool.h"
#include "dialogs/tools/rekenmachine.h"
#include "dialogs/tools/vlamboog_wizard.h"
#include "engine/grondwizards.h"
#include "model/initialisatie.h"
#include "model/kabeltypen.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/veiligheidstypen.h"
#include "projectfile/projectgegevens.h"
#include "report/printerinfo.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {

struct Begintoestand {
  // Plain values: where they live and what they held when the program started.
  std::vector<std::pair<int*, int>> gehelen;
  std::vector<std::pair<bool*, bool>> booleans;
  std::vector<std::pair<double*, double>> reelen;
  std::vector<std::pair<QString*, QString>> teksten;
};

Begintoestand& begin() {
  static Begintoestand b;
  return b;
}

template <class T>
void neem(std::vector<std::pair<T*, T>>& lijst, std::initializer_list<T*> waar) {
  for (T* p : waar) lijst.emplace_back(p, *p);
}

}  // namespace

SchoneToestand::SchoneToestand() {
  Begintoestand& b = begin();
  neem(b.gehelen, {&taal_index, &taal_keuze, &taal_berekening, &land_index, &land_bestand, &zoomstap,
                   &advancedmode, &tochgrijs, &getoond_melding_afscherming_uit, &getoond_melding_land_norm,
                   &getoond_melding_land_info, &berekening_gedaan, &tips_vraag_uit, &logo_melding_uit});
  for (int n = 1; n <= aantal_getoond_meldingen; ++n) neem(b.gehelen, {getoond_melding_vlag(n)});
  for (int* vlag : alle_tipvlaggen()) neem(b.gehelen, {vlag});
  neem(b.booleans, {&meldingen_tonen, &tips_tonen, &notities_gewijzigd, &trafo_gekoppeld_enkel});
  neem(b.reelen, {&schermfactor});
  neem(b.teksten, {&registersleutel, &bestand_naam});
}

void SchoneToestand::OnTestStart(const ::testing::TestInfo&) {
  zet_schone_toestand();
}

void zet_schone_toestand() {
  test_presenter().wis();
  test_platform().wis();
  registry_wis_alles();
  const Begintoestand& b = begin();
  for (const auto& [p, w] : b.gehelen) *p = w;
  for (const auto& [p, w] : b.booleans) *p = w;
  for (const auto& [p, w] : b.reelen) *p = w;
  for (const auto& [p, w] : b.teksten) *p = w;
  // Dialog windows a start-up test installed would answer for the next test's dialogs.
  installeer_aantalbanen_scherm(nullptr);
  installeer_grondcyclus_scherm(nullptr);
  installeer_grondwatervenster(nullptr);
  installeer_legwijzevenster(nullptr);
  legwijze_wizard_antwoorden = LegwijzeAntwoorden{};
  legwijze_wizard_toegepast = false;
  installeer_naast_elkaar_scherm(nullptr);
  naast_elkaar_starthier_zichtbaar = false;
  naast_elkaar_gelijkzetknop = 0;
  installeer_aanvraag_scherm(nullptr);
  installeer_brandveilig_scherm(nullptr);
  installeer_omrekentool_scherm(nullptr);
  installeer_vlamboog_scherm(nullptr);
  installeer_rekenmachine_scherm(nullptr);
  installeer_veiligheidgegevens_scherm(nullptr);
  installeer_electronictrip_scherm(nullptr);
  installeer_userveiligheid_scherm(nullptr);
  installeer_supergeleidend_scherm(nullptr);
  installeer_naast_elkaar_ivmparallmeetellen_scherm(nullptr);
  installeer_stofwind_scherm(nullptr);
  installeer_flexibel_scherm(nullptr);
  installeer_mantelparameters_scherm(nullptr);
  installeer_generator_scherm(nullptr);
  installeer_motorrendement_scherm(nullptr);
  installeer_legwijzeconfiguratie_scherm(nullptr);
  installeer_grondwaterpeil_scherm(nullptr);
  installeer_printerinfo_scherm(nullptr);
  installeer_spanningsstelsel_scherm(nullptr);
  installeer_afschakeltijd_scherm(nullptr);
  installeer_voedingskracht_scherm(nullptr);
  installeer_stepup_scherm(nullptr);
  installeer_vsd_scherm(nullptr);
  installeer_eco_scherm(nullptr);
  eco_diensten() = EcoDiensten{};
  eco_venster = EcoVenster{};
  installeer_softstarter_scherm(nullptr);
  installeer_wizard_enkeladerig_scherm(nullptr);
  installeer_wizard_kabelkeuze_scherm(nullptr);
  installeer_wizard_toepassing_scherm(nullptr);
  installeer_tweederoute_scherm(nullptr);
  installeer_userkabelopbouw_scherm(nullptr);
  installeer_kabelgegevens_scherm(nullptr);
  installeer_levensduur_scherm(nullptr);
  installeer_kabelprijsinfo_scherm(nullptr);
  installeer_LCA_scherm(nullptr);
  installeer_kastventilatie_scherm(nullptr);
  installeer_kabelgrafiek_scherm(nullptr);
  installeer_grafiekvlak(nullptr);
  reset_plot_uitvoer();
  wis_grafiek_elementen();
  installeer_dcinstellingen_scherm(nullptr);
  installeer_dcvoeding_scherm(nullptr);
  installeer_extrakabels_scherm(nullptr);
  installeer_wizard_veiligheidkeuze_scherm(nullptr);
  reset_wizard_veiligheidkeuze();
  installeer_wizard_schatten_scherm(nullptr);
  installeer_wizard_pvkeuze_scherm(nullptr);
  schatten_venster = SchattenVenster{};
  wis_beschikbare_dialogen();
  grondwater_starthier_zichtbaar = true;
}

namespace {
struct BewaardeCatalogi {
  lijst11 kabels = kabeltypen;
  int aantal_kabels = aantal_kabeltypen;
  lijst7 veiligheden = veiligheidstypen;
  int aantal_veiligheden = aantal_veiligheidtypen;
};
std::unique_ptr<BewaardeCatalogi> bewaarde_catalogi;
}  // namespace

void EigenCatalogi::SetUpTestSuite() {
  bewaarde_catalogi = std::make_unique<BewaardeCatalogi>();
}

void EigenCatalogi::TearDownTestSuite() {
  if (!bewaarde_catalogi) return;
  kabeltypen = bewaarde_catalogi->kabels;
  aantal_kabeltypen = bewaarde_catalogi->aantal_kabels;
  veiligheidstypen = bewaarde_catalogi->veiligheden;
  aantal_veiligheidtypen = bewaarde_catalogi->aantal_veiligheden;
  bewaarde_catalogi.reset();
}
