#include <benchmark/benchmark.h>

#include "common/getallen.h"
#include "common/instellingen.h"

// The display formatter runs for every shown and printed value.
static void BM_formatteer_waarde(benchmark::State& state) {
  taal_index = 0;
  const double waarden[] = {12345.6, 45.678, 12.34, 1.5, 0.0123, 0.00012, 0.0, 2999.95};
  for (auto _ : state)
    for (double w : waarden) benchmark::DoNotOptimize(formatteer_waarde(w, false, false, 8, 1));
}
BENCHMARK(BM_formatteer_waarde);

static void BM_zet_duizendtallen(benchmark::State& state) {
  taal_index = 0;
  const QString tekst = formatteer_waarde(1234567.0);
  for (auto _ : state) benchmark::DoNotOptimize(zet_duizendtallen(1234567.0, tekst, 0));
}
BENCHMARK(BM_zet_duizendtallen);
