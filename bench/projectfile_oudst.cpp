// Opening project files of the oldest formats: 563 (the longest, 16,225 lines before the notes) and 40
// (the shortest): decoding and both passes of the reader, the trial and the real one. Target: under
// 1 s per million lines, i.e. the counter "regels" above 1M/s.
#include <benchmark/benchmark.h>

#include "../tests/projectfile/oudst_schrijver.h"
#include "common/tekstbestand.h"
#include "stille_diensten.h"

namespace {

struct Bestand {
  explicit Bestand(int formaat_) : formaat(formaat_) {
    static StillePresenter presenter;
    installeer_presenter(&presenter);
    const OudBestand b = schrijf_oudst_bestand({formaat});
    inhoud = b.inhoud;
    regels = b.regels;
  }
  int formaat;
  QByteArray inhoud;
  int regels = 0;
};

void lees(const QString& tekst, int formaat, bool proef, benchmark::State& state) {
  RegelLezer l(tekst);
  l.regel();
  VeldLezer v(l, proef);
  Doelen d(proef);
  laad_versie_oudst(v, d, formaat);
  if (v.fout()) state.SkipWithError("the file was refused");
}

void BM_open_oudst(benchmark::State& state) {
  static const Bestand b40(40), b563(563);
  const Bestand& b = state.range(0) == 40 ? b40 : b563;
  for (auto _ : state) {
    const QString tekst = decodeer_ansi(b.inhoud);
    lees(tekst, b.formaat, true, state);
    lees(tekst, b.formaat, false, state);
  }
  state.counters["regels"] =
      benchmark::Counter(double(b.regels), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_open_oudst)->Arg(40)->Arg(563)->Unit(benchmark::kMillisecond);

}  // namespace
