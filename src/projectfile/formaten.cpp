#include "projectfile/formaten.h"

#include "projectfile/oud_project.h"
#include "projectfile/oudst_project.h"
#include "projectfile/projectbestand.h"
#include "projectfile/vast_project.h"

// The readers of the older formats take their places here as they are built.
const std::vector<Projectformaat>& projectformaten() {
  static const std::vector<Projectformaat> formaten = [] {
    std::vector<Projectformaat> f = {{761, 761, true, laad_versie_761},  {760, 760, true, laad_versie_760},
                                     {751, 751, true, laad_versie_751},  {750, 750, true, laad_versie_750},
                                     {741, 741, true, laad_versie_741},  {740, 740, true, laad_versie_740},
                                     {730, 730, true, laad_versie_730},  {721, 721, true, laad_versie_721},
                                     {720, 720, true, laad_versie_720},  {711, 711, true, laad_versie_711},
                                     {710, 710, false, laad_versie_710}, {706, 706, false, laad_versie_706},
                                     {705, 705, false, laad_versie_705}, {704, 704, false, laad_versie_704},
                                     {703, 703, false, laad_versie_703}, {702, 702, false, laad_versie_702},
                                     {701, 701, false, laad_versie_701}, {700, 700, false, laad_versie_700},
                                     {681, 681, false, laad_versie_681}, {680, 680, false, laad_versie_680},
                                     {672, 672, false, laad_versie_672}, {671, 671, false, laad_versie_671},
                                     {670, 670, false, laad_versie_670}, {660, 660, false, laad_versie_660},
                                     {650, 650, false, laad_versie_650}};
    for (int n :
         {642, 641, 640, 633, 632, 631, 630, 621, 620, 610, 603, 602, 601, 600, 592, 591, 590, 581, 580,
          577, 576, 575, 574, 573, 572, 571, 570, 569, 568, 567, 566, 565, 564, 563, 562, 561, 560, 551})
      f.push_back({n, n, false, n >= 564 ? vaste_indeling_lezer(n) : oudste_indeling_lezer(n)});
    f.push_back({55, 550, false, oudste_indeling_lezer(55)});
    for (int n : {543, 542, 541}) f.push_back({n, n, false, oudste_indeling_lezer(n)});
    for (int n : {54, 53, 52, 51, 50, 44, 43, 42, 41, 40})
      f.push_back({n, n * 10, false, oudste_indeling_lezer(n)});
    return f;
  }();
  return formaten;
}

const Projectformaat* zoek_projectformaat(int nummer) {
  for (const Projectformaat& f : projectformaten())
    if (f.nummer == nummer) return &f;
  return nullptr;
}
