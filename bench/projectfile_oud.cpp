// Opening a large project file of format 760 (400 trunk cables and 1000 network rows in use, every
// other block with a device in series). Target: under 1 s per million lines, i.e. the counter "regels"
// above 1M/s.
#include "../tests/projectfile/oud_schrijver.h"
#include "oude_formaten.h"
#include "projectfile/catalogi.h"

namespace {

OudBestand schrijf_bestand() {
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
  return schrijf_oud_bestand(o);
}

void BM_open_760(benchmark::State& state) {
  static const OudBestand b = schrijf_bestand();
  meet_openen(state, b.inhoud, b.regels, laad_versie_760);
}
BENCHMARK(BM_open_760)->Unit(benchmark::kMillisecond);

}  // namespace
