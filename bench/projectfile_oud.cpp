// Opening a large project file of format 760 (400 trunk cables and 1000 network rows in use, every
// other block with a device in series): decoding and both passes of the reader, the trial and the real
// one. Target: under 1 s per million lines, i.e. the counter "regels" above 1M/s.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "../tests/projectfile/oud_schrijver.h"
#include "common/presenter.h"
#include "common/tekstbestand.h"
#include "projectfile/catalogi.h"

namespace {

class StillePresenter : public Presenter {
 public:
  int melding(const MeldingArgs&, int) override { return 1; }
  void eenvoudige_melding(const QString&) override {}
};

struct Bestand {
  Bestand() {
    static StillePresenter presenter;
    installeer_presenter(&presenter);
    for (int n = 1; n <= 8; ++n) {
      kabeltypen.serienr[n] = n;
      veiligheidstypen.serienr[n] = n;
    }
    OudSchrijfOpties o;
    o.formaat = 760;
    o.stamkabels.clear();
    for (int t = 0; t < 400; ++t) o.stamkabels.push_back(t * 5);
    o.netwerkrijen.clear();
    for (int r = 1; r <= 1000; ++r) o.netwerkrijen.push_back(r * 2);
    o.aftakkingen = 20;
    const OudBestand b = schrijf_oud_bestand(o);
    inhoud = b.inhoud;
    regels = b.regels;
  }
  QByteArray inhoud;
  int regels = 0;
};

const Bestand& bestand() {
  static const Bestand b;
  return b;
}

void lees(const QString& tekst, bool proef, benchmark::State& state) {
  RegelLezer l(tekst);
  l.regel();
  VeldLezer v(l, proef);
  Doelen d(proef);
  laad_versie_760(v, d);
  if (v.fout()) state.SkipWithError("the file was refused");
}

void BM_open_760(benchmark::State& state) {
  const Bestand& b = bestand();
  for (auto _ : state) {
    const QString tekst = decodeer_ansi(b.inhoud);
    lees(tekst, true, state);
    lees(tekst, false, state);
  }
  state.counters["regels"] =
      benchmark::Counter(double(b.regels), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_open_760)->Unit(benchmark::kMillisecond);

}  // namespace
