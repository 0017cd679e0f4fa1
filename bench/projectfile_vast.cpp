// Opening project files of the fixed-layout formats 621 (306,637 lines before the notes), 630 and 642
// (the longest, 326,815 lines, with 2000 grid rows): decoding and both passes of the reader, the trial
// and the real one. Target: under 1 s per million lines, i.e. the counter "regels" above 1M/s.
#include <benchmark/benchmark.h>

#include <map>

#include "../tests/projectfile/vast_schrijver.h"
#include "common/tekstbestand.h"
#include "stille_diensten.h"

namespace {

struct Bestand {
  explicit Bestand(int formaat_) : formaat(formaat_) {
    static StillePresenter presenter;
    installeer_presenter(&presenter);
    const OudBestand b = schrijf_vast_bestand({formaat});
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
  laad_versie_vast(v, d, formaat);
  if (v.fout()) state.SkipWithError("the file was refused");
}

void BM_open_vast(benchmark::State& state) {
  static std::map<int, Bestand> bestanden;
  const int formaat = static_cast<int>(state.range(0));
  const Bestand& b = bestanden.try_emplace(formaat, formaat).first->second;
  for (auto _ : state) {
    const QString tekst = decodeer_ansi(b.inhoud);
    lees(tekst, b.formaat, true, state);
    lees(tekst, b.formaat, false, state);
  }
  state.counters["regels"] =
      benchmark::Counter(double(b.regels), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_open_vast)->Arg(621)->Arg(630)->Arg(642)->Unit(benchmark::kMillisecond);

}  // namespace
