// Saving and opening a full project: every module in use, 200 trunk cables with 20 branches each and
// 1000 named network rows, each with its circuit blocks and its rows of the network tables filled.
// Target: under 60 ms each. Then the project of one circuit that a New gives (the defaults file's):
// under 25 ms each. The full project runs first: the single circuit's initialisation replaces it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "geladen_gegevens.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "projectfile/projectbestand.h"
#include "projectfile/projectgegevens.h"
#include "stille_diensten.h"

namespace {

void maak_vol_project() {
  for (int t = 1; t <= 200; ++t) {
    lijst41& s = stamkabels[t];
    s.sub_kw[0] = 10.0 + t;
    s.aantal_aftakkingen = 20;
    for (int j = 0; j <= 21; ++j) {
      s.main_kw[j] = 1.5 * j + t;
      s.sub_kw[j] = 2.25 * j + t;
      s.sub_omschr[j] = QStringLiteral("Branch %1").arg(j);
    }
    stamkabel_blok40_kabels[t].lengte = 100.0 + t;
    stamkabel_blok41_veiligheden[t].fuse_in_serie = true;
  }
  for (int r = 1; r <= 1000; ++r) {
    verdeelnet_namen[r] = QStringLiteral("Board %1").arg(r);
    verdeelnet_kabels[r].lengte = 25.0 + r;
    verdeelnet_circuits[r].tag_nr = QStringLiteral("C-%1").arg(r);
    for (int c = 0; c < netwerk_kolommen; ++c) netwerk_cel(c, r) = QString::number(r * 100 + c);
    for (int c = 0; c < verdeelnet_tabel_a_breedte; ++c)
      verdeelnet_tabel_a[(r - 1) * verdeelnet_tabel_a_breedte + c] = QStringLiteral("a%1").arg(c);
    for (int c = 0; c < verdeelnet_tabel_b_breedte; ++c)
      verdeelnet_tabel_b[(r - 1) * verdeelnet_tabel_b_breedte + c] = QString::number(c * 0.5);
    for (int c = 0; c < verdeelnet_tabel_c_breedte; ++c)
      verdeelnet_tabel_c[(r - 1) * verdeelnet_tabel_c_breedte + c] = QStringLiteral("c");
  }
  enkel_veiligheid.fuse_in_serie = true;
}

struct Omgeving {
  Omgeving() {
    static StillePresenter presenter;
    static StillePlatform platform;
    installeer_presenter(&presenter);
    installeer_platform(&platform);
    getoond_tip_001 = 1;
    maak_vol_project();
  }
  QTemporaryDir map;
};

Omgeving& omgeving() {
  static Omgeving o;
  return o;
}

// Saves the project held to file `naam` in the benchmark's folder, again and again.
void meet_opslaan(benchmark::State& state, const QString& naam) {
  const QString pad = omgeving().map.filePath(naam);
  for (auto _ : state)
    benchmark::DoNotOptimize(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), true));
}

// Saves the project held to file `naam` once, then opens it again and again.
void meet_laden(benchmark::State& state, const QString& naam) {
  Omgeving& o = omgeving();
  do_opslaan_berekeningsbestand(o.map.filePath(naam), QStringLiteral(".amx"), true);
  for (auto _ : state)
    if (!do_laad_berekeningsbestand(o.map.path(), naam, -1)) state.SkipWithError("not loaded");
}

void BM_opslaan(benchmark::State& state) {
  meet_opslaan(state, QStringLiteral("vol"));
}
BENCHMARK(BM_opslaan)->Unit(benchmark::kMillisecond);

void BM_laden(benchmark::State& state) {
  meet_laden(state, QStringLiteral("vol"));
}
BENCHMARK(BM_laden)->Unit(benchmark::kMillisecond);

// The project a New leaves: the shipped defaults file's values in every module (after the benchmark's
// folder and services, whose making fills the full project).
void zet_project_van_een_circuit() {
  static const bool gezet = (omgeving(), laad_gegevens_als_bij_start(), true);
  (void)gezet;
}

void BM_opslaan_een_circuit(benchmark::State& state) {
  zet_project_van_een_circuit();
  meet_opslaan(state, QStringLiteral("een"));
}
BENCHMARK(BM_opslaan_een_circuit)->Unit(benchmark::kMillisecond);

void BM_laden_een_circuit(benchmark::State& state) {
  zet_project_van_een_circuit();
  meet_laden(state, QStringLiteral("een"));
}
BENCHMARK(BM_laden_een_circuit)->Unit(benchmark::kMillisecond);

}  // namespace
