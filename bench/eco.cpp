// The economic sizing's search over a typical circuit (30 kW static load, 400 V, the default cable, 40 m): 100 steps of
// the whole calculation from 0.1 % to 10 %, each priced, plus the final run at the optimum, without the
// maximum-length search. Target: under 500 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>

#include "app/eco_koppeling.h"
#include "common/instellingen.h"
#include "common/register.h"
#include "dialogs/tools/eco_berekening.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "geladen_gegevens.h"
#include "model/registerdefaults.h"
#include "common/presenter.h"
#include "stille_diensten.h"
#include "../tests/support/testcircuit.h"

namespace {

void BM_EcoZoektocht(benchmark::State& state) {
  static StillePresenter presenter;
  static StillePlatform platform;
  installeer_presenter(&presenter);
  installeer_platform(&platform);
  laad_gegevens_als_bij_start();
  conventionele_tijd = 3600;  // the country rules at start-up
  factor_I2 = 1.45;
  zet_driefase_400V(30, 0.85);
  enkel_veiligheid.circuit = circuit_statisch_kw;
  enkel_kabel.lengte = 40;
  enkel_kabel.max_afstand = -1;
  enkel_circuit.bedrijfs_uren = 4000;
  enkel_circuit.bedrijfs_uren_jaren = 10;
  enkel_circuit.werkelijke_werktuig_belasting = 80;
  eco_dumax = 10;
  koppel_eco_berekening();
  const lijst2 kabel = enkel_kabel;
  for (auto _ : state) {
    enkel_kabel = kabel;
    B_bereken_kbl_afgaandClick();
    if (eco_venster.series[2].size() != 100) state.SkipWithError("the search did not make 100 points");
  }
  installeer_platform(nullptr);
  installeer_presenter(nullptr);
}
BENCHMARK(BM_EcoZoektocht)->Unit(benchmark::kMillisecond);

}  // namespace
