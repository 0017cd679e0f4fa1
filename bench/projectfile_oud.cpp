// Opening large project files of the older formats, decoding and both passes of the reader, the trial
// and the real one: format 760 with 400 trunk cables and 1000 network rows in use, every other block
// with a device in series; format 671, which holds every trunk cable and network row (about 2.8 million
// lines); format 711 with every trunk cable and network row in use. Target: under 1 s per million lines,
// i.e. the counter "regels" above 1M/s.
#include <map>

#include "../tests/projectfile/oud_schrijver.h"
#include "oude_formaten.h"
#include "projectfile/catalogi.h"

namespace {

struct Bestand {
  explicit Bestand(const OudSchrijfOpties& o) : formaat(o.formaat) {
    static StillePresenter presenter;
    installeer_presenter(&presenter);
    for (int n = 1; n <= 8; ++n) {
      kabeltypen.serienr[n] = n;
      veiligheidstypen.serienr[n] = n;
    }
    const OudBestand b = schrijf_oud_bestand(o);
    inhoud = b.inhoud;
    regels = b.regels;
  }
  int formaat;
  QByteArray inhoud;
  int regels = 0;
};

const Bestand& bestand_760() {
  static const Bestand b = [] {
    OudSchrijfOpties o;
    o.formaat = 760;
    o.stamkabels.clear();
    for (int t = 0; t < 400; ++t) o.stamkabels.push_back(t * 5);
    o.netwerkrijen.clear();
    for (int r = 1; r <= 1000; ++r) o.netwerkrijen.push_back(r * 2);
    o.aftakkingen = 20;
    return Bestand(o);
  }();
  return b;
}

// Every trunk cable and network row in use (671 holds them all by its format).
const Bestand& bestand_vol(int formaat) {
  static std::map<int, Bestand> bestanden;
  auto it = bestanden.find(formaat);
  if (it != bestanden.end()) return it->second;
  OudSchrijfOpties o;
  o.formaat = formaat;
  o.stamkabels.clear();
  for (int t = 0; t <= stamkabel_max; ++t) o.stamkabels.push_back(t);
  o.netwerkrijen.clear();
  for (int r = 1; r <= verdeelnet_max; ++r) o.netwerkrijen.push_back(r);
  return bestanden.emplace(formaat, Bestand(o)).first->second;
}

void open(const Bestand& b, benchmark::State& state) {
  meet_openen(state, b.inhoud, b.regels, zoek_projectformaat(b.formaat)->lezer);
}

void BM_open_760(benchmark::State& state) {
  open(bestand_760(), state);
}
BENCHMARK(BM_open_760)->Unit(benchmark::kMillisecond);

void BM_open_671(benchmark::State& state) {
  open(bestand_vol(671), state);
}
BENCHMARK(BM_open_671)->Unit(benchmark::kMillisecond);

void BM_open_711_vol(benchmark::State& state) {
  open(bestand_vol(711), state);
}
BENCHMARK(BM_open_711_vol)->Unit(benchmark::kMillisecond);

}  // namespace
