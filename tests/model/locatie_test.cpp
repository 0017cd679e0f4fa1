#include "model/locatie.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "model/modules.h"

namespace {
QString s(const char* t) {
  return QString::fromUtf8(t);
}

struct LocatieGeval {
  int module, deel;
  const char* naam;
  int taal;
  bool enkel_gekoppeld;  // the single-cable module takes its supply from the transformer module
  bool net_gekoppeld;    // another module is coupled (only the style mark changes)
  int stamkabel;
  const char* verwacht;
};

class Locatie : public ::testing::TestWithParam<LocatieGeval> {
 protected:
  void TearDown() override {
    trafo_gekoppeld_enkel = false;
    trafo_gekoppeld_verdeelnet = false;
    stamkabel_nr = 0;
  }
};

TEST_P(Locatie, CaptionOfModulePartAndName) {
  const LocatieGeval& g = GetParam();
  taal_index = g.taal;
  trafo_gekoppeld_enkel = g.enkel_gekoppeld;
  trafo_gekoppeld_verdeelnet = g.net_gekoppeld;
  trafo_gekoppeld_stamkabel[0] = false;
  stamkabel_nr = g.stamkabel;
  EXPECT_EQ(geef_locatie_omschrijving(g.module, g.deel, s(g.naam)), s(g.verwacht));
}

INSTANTIATE_TEST_SUITE_P(
    Voorbeelden, Locatie,
    ::testing::Values(
        LocatieGeval{0, 11, "N", 0, true, true, 0, ""}, LocatieGeval{1, 0, "N", 0, false, true, 0, ""},
        LocatieGeval{1, 0, "N", 0, true, false, 0, "Afkomstig van: Enkele kabelmodule, NB"},
        LocatieGeval{1, 11, "", 0, false, false, 0, "Afkomstig van: (voorbeveiligingb"},
        LocatieGeval{1, 17, "", 1, true, false, 0, "Descended from: Panelwiring while printingB"},
        LocatieGeval{1, 17, "", 3, false, false, 0, "(b"},
        LocatieGeval{1, 20, "", 3, false, false, 0, "(résistance au feub"},
        LocatieGeval{1, 18, "N", 0, false, false, 0, "Afkomstig van: (zoeken max lengte, Nb"},
        LocatieGeval{1, 1402, "x", 2, true, false, 0, "Quelle: Einziger KabelmodulExtrakabel 2, xB"},
        LocatieGeval{2, 213, "N", 1, false, false, 0,
                     "Descended from: DC trunk module, DC trunk cable, segment nr. 3, , Nb"},
        LocatieGeval{2, 21, "", 1, false, false, 7,
                     "Descended from: DC trunk module, DC trunk cable nr. 7, b"},
        LocatieGeval{2, 22, "", 2, false, false, 0, "Quelle: DC Stammkabelmodul, DC Abzweigungb"},
        LocatieGeval{2, 25, "", 0, false, false, 0, "Afkomstig van: DC stamkabel module, DC aftakking 3, b"},
        LocatieGeval{4, 41, "", 0, false, false, 0, "Afkomstig van: Stamkabelmodule, stamkabel, b"},
        LocatieGeval{4, 41, "", 2, false, false, 12, "Quelle: Stamkabelmodul, Stammkabelnr. 12, b"},
        LocatieGeval{4, 45, "", 2, false, false, 0, "Quelle: Stamkabelmodul, Abzweigung 3, b"},
        LocatieGeval{4, 410, "", 1, false, false, 0, "Descended from: trunk cable module, branch 368, b"},
        LocatieGeval{4, 411, "", 1, false, false, 0,
                     "Descended from: trunk cable module, trunk cable, segment nr. 1, b"},
        LocatieGeval{3, 11, "T", 0, false, false, 0, "Afkomstig van: Transformatormodule, Tb"},
        LocatieGeval{3, 336, "", 1, false, false, 0,
                     "Descended from: Transformer module, generator cable 6b"},
        LocatieGeval{5, 5012, "N", 1, false, true, 0,
                     "Descended from: Network module, extra mains cable1 2, NB"},
        LocatieGeval{51, 512, "", 0, false, false, 0, "Afkomstig van: Kabellijstb"},
        LocatieGeval{72, 0, "", 2, false, false, 0, "Quelle: Beleuchtungb"},
        LocatieGeval{8, 82, "", 1, false, false, 0, "Descended from: PV array module, panelb"},
        LocatieGeval{17, 0, "Z", 1, false, false, 0, "Descended from: Arc flash, Zb"},
        LocatieGeval{9, 0, "", 0, false, false, 0, "b"},
        LocatieGeval{9, 0, "N", 0, false, false, 0, "Afkomstig van: , Nb"}));

}  // namespace
