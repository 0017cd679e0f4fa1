// Opening project files of the fixed-layout formats 621 (the longest, 306,637 lines before the notes)
// and 630. Target: under 1 s per million lines, i.e. the counter "regels" above 1M/s.
#include "../tests/projectfile/vast_schrijver.h"
#include "oude_formaten.h"

namespace {

void BM_open_vast(benchmark::State& state) {
  const int formaat = static_cast<int>(state.range(0));
  const OudBestand b = schrijf_vast_bestand({formaat});
  meet_openen(state, b.inhoud, b.regels, vaste_indeling_lezer(formaat));
}
BENCHMARK(BM_open_vast)->Arg(621)->Arg(630)->Unit(benchmark::kMillisecond);

}  // namespace
