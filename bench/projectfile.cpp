// Saving and opening a full project: every module in use, 200 trunk cables with 20 branches each and
// 1000 named network rows, each with its circuit blocks and its rows of the network tables filled.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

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

void BM_opslaan(benchmark::State& state) {
  Omgeving& o = omgeving();
  const QString pad = o.map.filePath(QStringLiteral("vol"));
  for (auto _ : state)
    benchmark::DoNotOptimize(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), true));
}
BENCHMARK(BM_opslaan)->Unit(benchmark::kMillisecond);

void BM_laden(benchmark::State& state) {
  Omgeving& o = omgeving();
  const QString pad = o.map.filePath(QStringLiteral("vol"));
  do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), true);
  for (auto _ : state)
    if (!do_laad_berekeningsbestand(o.map.path(), QStringLiteral("vol"), -1))
      state.SkipWithError("not loaded");
}
BENCHMARK(BM_laden)->Unit(benchmark::kMillisecond);

}  // namespace
