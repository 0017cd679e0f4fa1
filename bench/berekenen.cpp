// Calculate pressed on the calculation form to the results shown on it and on the further-results form,
// offscreen, for a typical circuit: a 30 kW static load at 400 V on 80 m with its fault currents.
// Target: under 20 ms (the engine alone takes about 0.1 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/kabelu12_form.h"
#include "app/kabelu1_form.h"
#include "model/modules.h"
#include "../tests/support/testcircuit.h"
#include "venster_omgeving.h"

namespace {

void zet_circuit() {
  zet_driefase_400V(30, 0.9);
  enkel_veiligheid.circuit = circuit_statisch_kw;
  enkel_kabel.lengte = 80;
  enkel_kabel.max_afstand = -1;
}

void BM_BerekenenOpHetFormulier(benchmark::State& state) {
  start_venster_omgeving();
  zet_circuit();

  // Kept for the whole run and never destroyed, as the application object.
  static Tkabelu1_form& form = *new Tkabelu1_form;
  static TKabelu12_form& meer = *new TKabelu12_form;
  form.toon();
  meer.show();
  QApplication::processEvents();
  for (auto _ : state) {
    form.B_calculate->click();
    benchmark::DoNotOptimize(form.E_doorsnede_light->text());
  }
  if (form.E_doorsnede_light->text() != QStringLiteral(" 10") || !form.B_more_info->isEnabled())
    state.SkipWithError("the calculation did not show its result");
}
BENCHMARK(BM_BerekenenOpHetFormulier)->Unit(benchmark::kMillisecond);

}  // namespace
