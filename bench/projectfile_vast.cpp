// Opening project files of the fixed-layout formats 564 (320,245 lines, 304,000 of them spare lines of
// the grid), 600, 621 (306,637 lines before the notes), 630 and 642 (the longest, 326,815 lines, with
// 2000 grid rows). Target: under 1 s per million lines, i.e. the counter "regels" above 1M/s.
#include <map>

#include "../tests/projectfile/vast_schrijver.h"
#include "oude_formaten.h"

namespace {

void BM_open_vast(benchmark::State& state) {
  static std::map<int, OudBestand> bestanden;  // written once: the files are long
  const int formaat = static_cast<int>(state.range(0));
  auto [plek, nieuw] = bestanden.try_emplace(formaat);
  if (nieuw) plek->second = schrijf_vast_bestand({formaat});
  meet_openen(state, plek->second.inhoud, plek->second.regels, vaste_indeling_lezer(formaat));
}
BENCHMARK(BM_open_vast)->Arg(564)->Arg(600)->Arg(621)->Arg(630)->Arg(642)->Unit(benchmark::kMillisecond);

}  // namespace
