// The readers of the fixed-layout formats 564 to 600: where the sections stand, where every field comes
// from, the lines whose form differs by format or block, the faults they mend, damaged files and whole
// loads.
#include <gtest/gtest.h>

#include "vast_test_hulp.h"

namespace {

constexpr int vroege_formaten[] = {564, 565, 566, 567, 568, 569, 570, 571, 572, 573,
                                   574, 575, 576, 577, 580, 581, 590, 591, 592, 600};

using VroegeVasteFormaten = VasteFormaten;
using VroegeVasteFormatenLaden = VasteFormatenLaden;

// The first line of every section, from the section tables of the file descriptions: the header, the
// circuit, cable and device sections, the parameters, the trunk cable, the project values, the extra
// supply cables, the grid, the costs and options, the ventilation, the user devices, the first value
// after them that the reserve holds (the closing values up to 574) and the line before the notes.
TEST_F(VroegeVasteFormaten, SectionsStartOnTheLinesOfTheFileDescriptions) {
  const char* const secties[] = {"kop",         "circuit",  "kabel",      "veiligheid", "parameters",
                                 "stamkabel",   "projectblokken", "extrakabels", "netwerkrooster",
                                 "kosten",      "ventilatie", "user_beveiligingen", "eindreserve", "staart"};
  const int begin[][14] = {
      {2, 7, 135, 359, 512, 543, 767, 804, 816, 319831, 319850, 319897, 320225, 320245},
      {2, 7, 135, 359, 512, 543, 787, 829, 841, 17440, 17459, 17506, 17834, 18134},
      {2, 7, 135, 359, 512, 543, 787, 831, 843, 18443, 18462, 18512, 18840, 19140},
      {2, 7, 1095, 3096, 4356, 4398, 4642, 4687, 4699, 20715, 20735, 20785, 21113, 21413},
      {2, 7, 1111, 3043, 4303, 4345, 4589, 4635, 4647, 20663, 20683, 20733, 21061, 21361},
      {2, 7, 1163, 3116, 4376, 4418, 4663, 4709, 4721, 20737, 20757, 20807, 21135, 21435},
      {2, 7, 3577, 9457, 13255, 13297, 13542, 13588, 13600, 29616, 29637, 29687, 30015, 30417},
      {2, 8, 5048, 10928, 14726, 14768, 15015, 15061, 15073, 33091, 33112, 33162, 33490, 33990},
      {2, 8, 5258, 11138, 14936, 14978, 15226, 15272, 15290, 33308, 33329, 33379, 33707, 34207},
      {2, 8, 4008, 8488, 11386, 11428, 11676, 11722, 11740, 29758, 29781, 29831, 30159, 30659},
      {2, 8, 4008, 8488, 11386, 11428, 11676, 11722, 11740, 30759, 30782, 30832, 31160, 31660},
      {2, 8, 4008, 8488, 11386, 11428, 11676, 11722, 11740, 31760, 31783, 31833, 32161, 32649},
      {2, 8, 4008, 8328, 11226, 11276, 11524, 11570, 11660, 32681, 32705, 32755, 33123, 33583},
      {2, 10, 4010, 8330, 11228, 11278, 11466, 11512, 11602, 33624, 33648, 33698, 34075, 34565},
      {2, 10, 4010, 8330, 11228, 11278, 11479, 11525, 11615, 33637, 33661, 33711, 34112, 34588},
      {2, 10, 4010, 8490, 11549, 11599, 11800, 11846, 11936, 33958, 33982, 34032, 34433, 34933},
      {2, 10, 5335, 11299, 15365, 15415, 15616, 15662, 15757, 37779, 37803, 37853, 38254, 38754},
      {2, 10, 5548, 11512, 15578, 15628, 15829, 15875, 15970, 38993, 39018, 39068, 39469, 39969},
      {2, 10, 4057, 10021, 14301, 14353, 14554, 14600, 14695, 38719, 38748, 38798, 39199, 39699},
      {2, 10, 4270, 10447, 14727, 14780, 14981, 15027, 15122, 39146, 39176, 39226, 39627, 40127},
  };
  for (size_t i = 0; i < std::size(vroege_formaten); ++i) {
    const int f = vroege_formaten[i];
    const OudBestand& b = bestand(f);
    for (int s = 0; s < 14; ++s) {
      // From 567 the costs and options open with the flag that ends the widths' table.
      const int regel = std::strcmp(secties[s], "kosten") ? b.begin(secties[s])
                                                           : b.begin("instellingen") - (f >= 567 ? 1 : 0);
      EXPECT_EQ(regel, begin[i][s]) << f << " " << secties[s];
    }
  }
}

}  // namespace
