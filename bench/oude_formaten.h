#pragma once
// Opening a project file of an older format as the loader does: decoding and both passes of the reader,
// the trial and the real one, once per iteration; the counter "regels" gives the lines per second.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "common/tekstbestand.h"
#include "projectfile/formaten.h"
#include "stille_diensten.h"

inline void meet_openen(benchmark::State& state, const QByteArray& inhoud, int regels, Formaatlezer lezer) {
  static StillePresenter presenter;
  installeer_presenter(&presenter);
  for (auto _ : state) {
    const QString tekst = decodeer_ansi(inhoud);
    for (bool proef : {true, false}) {
      RegelLezer l(tekst);
      l.regel();
      VeldLezer v(l, proef);
      Doelen d(proef);
      lezer(v, d);
      if (v.fout()) state.SkipWithError("the file was refused");
    }
  }
  state.counters["regels"] =
      benchmark::Counter(double(regels), benchmark::Counter::kIsIterationInvariantRate);
}
