// Opening project files of the oldest formats: 563 (the longest, 16,225 lines before the notes) and 40
// (the shortest). Target: under 1 s per million lines, i.e. the counter "regels" above 1M/s.
#include "../tests/projectfile/oudst_schrijver.h"
#include "oude_formaten.h"

namespace {

void BM_open_oudst(benchmark::State& state) {
  const int formaat = static_cast<int>(state.range(0));
  const OudBestand b = schrijf_oudst_bestand({formaat});
  meet_openen(state, b.inhoud, b.regels, oudste_indeling_lezer(formaat));
}
BENCHMARK(BM_open_oudst)->Arg(40)->Arg(563)->Unit(benchmark::kMillisecond);

}  // namespace
