// The start-up initialisation as every New and every Load runs it: reference data, the defaults file
// with its registry reconciliations, the built-in tables and the start values of every module.
// Target: under 150 ms on a 2-core machine.
#include "model/initialisatie.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <filesystem>

#include "common/instellingen.h"
#include "common/register.h"
#include "model/kabeldef.h"
#include "model/kabeldef_lezer.h"
#include "model/modules.h"
#include "eigen_instellingen.h"

namespace {
// The program folder: the build copies the data folders beside the benchmark; AMPORA_DATA_DIR (the
// source tree's data folder) overrides it.
QString data_map() {
  const QByteArray omgeving = qgetenv("AMPORA_DATA_DIR");
  if (!omgeving.isEmpty()) return QString::fromLocal8Bit(omgeving);
  const auto exe = std::filesystem::read_symlink("/proc/self/exe");
  return QString::fromStdString(exe.parent_path().string());
}

// Settings in a private folder, holding the mains defaults that the first-run dialog stores.
void instellingen_map() {
  static EigenInstellingen d;
  static bool gezet = false;
  if (!gezet) {
    gezet = true;
    for (auto [naam, waarde] :
         {std::pair{"Voltage_MS", "10000"}, {"Voltage_LS", "400"}, {"Hz", "50"}, {"ACDC", "AC"}})
      schrijf_registry_string(registersleutel, QString::fromLatin1(naam), QString::fromLatin1(waarde));
  }
}

void BM_initialiseer_variabelen(benchmark::State& state) {
  instellingen_map();
  programmamap = data_map();
  const QString naam = geef_kabeldef_naam();
  initialiseer_variabelen(naam, -1);  // first touch of the tables and the settings outside the measurement
  for (auto _ : state) {
    initialiseer_variabelen(naam, -1);
    benchmark::DoNotOptimize(&verdeelnet_kabels_route2[2000]);
  }
}
BENCHMARK(BM_initialiseer_variabelen)->Unit(benchmark::kMillisecond);

// Reading the defaults file alone (its lines already in memory is not the case: it opens the file).
void BM_lees_kabeldef_algemeen(benchmark::State& state) {
  instellingen_map();
  programmamap = data_map();
  const QString naam = geef_kabeldef_naam();
  for (auto _ : state) {
    KabeldefLezer f;
    f.open(naam);
    lees_kabeldef_kop(f);
    lees_algemene_parameters(f);
    benchmark::DoNotOptimize(f.regelnummer());
  }
}
BENCHMARK(BM_lees_kabeldef_algemeen)->Unit(benchmark::kMillisecond);
}  // namespace
