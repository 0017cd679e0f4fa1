// Resetting every module record to its defaults, as a New and every Load do: the default records are
// in place and are copied over all modules and tables. Target: well under 100 ms on one core.
#include <benchmark/benchmark.h>

#include "model/module_defaults.h"
#include "model/modules.h"
#include "model/undo.h"

namespace {
// Default records with texts and values, as the defaults file leaves them.
void zet_defaults_klaar() {
  for (lijst2* k : {&enkel_kabel, &trafo_kabel, &generator_kabels[1], &trafo_hs_kabel, &stamkabel_blok40_kabels[0],
                    &stamkabel_blok41_kabels[0], &verdeelnet_voeding_kabel, &verdeelnet_kabels[1], &pv_blok80_kabel}) {
    k->kabelomschr = QStringLiteral("XLPE/SWA/PVC 0,6/1 kV");
    k->DoPnr = QStringLiteral("DoP 0815");
    k->aanvraagformulier.kleur3fasen[0] = QStringLiteral("bruin, zwart, grijs");
    k->lengte = 50;
    k->kabeltype_serienr = 101;
  }
  for (lijst5* v : {&enkel_veiligheid, &voorbeveiliging, &trafo_veiligheid, &generator_veiligheden[1],
                    &trafo_hs_veiligheid, &stamkabel_blok40_veiligheden[0], &stamkabel_blok41_veiligheden[0],
                    &verdeelnet_voeding_veiligheid, &verdeelnet_veiligheden[1], &pv_blok80_veiligheid}) {
    v->zekering = 63;
    v->note1 = QStringLiteral("gG");
  }
}

void BM_reset_alle_records_naar_defaults(benchmark::State& state) {
  zet_defaults_klaar();
  verspreid_alle_defaults();  // first touch of the tables outside the measurement
  for (auto _ : state) {
    verspreid_alle_defaults();
    benchmark::DoNotOptimize(&verdeelnet_kabels_route2[2000]);
  }
}
BENCHMARK(BM_reset_alle_records_naar_defaults)->Unit(benchmark::kMillisecond);

void BM_undo_snapshot_pagina_1(benchmark::State& state) {
  zet_defaults_klaar();
  wis_historie(undo_pagina_enkel);
  for (auto _ : state) {
    enkel_circuit.Unet += 1;
    bewaar_in_historie(undo_pagina_enkel);
  }
}
BENCHMARK(BM_undo_snapshot_pagina_1)->Unit(benchmark::kMicrosecond);
}  // namespace
