// After the conversions of an older file every record names one type by its serial and by its sequence
// number, also where a step renumbers the types of the old catalogues.
#include <gtest/gtest.h>

#include "project_hulp.h"
#include "projectfile/conversies.h"
#include "scripted_presenter.h"

TEST(ConversiesTypen, RenumberedTypesKeepTheirSerialAndSequenceNumberTogether) {
  registreer_usertypen();
  for (lijst2* k : {&enkel_kabel, &trafo_kabel, &trafo_hs_kabel, &stamkabel_blok40_kabels[0]})
    k->kabeltype_serienr_default = 5;
  enkel_veiligheid.veiligheidtype_serienr_default = 6;
  // Entry 6 is a title row of the catalogue: the device moves on to entry 7.
  veiligheidstypen.omschr[6][1] = QStringLiteral("=== breakers ===");
  netwerk_structuur.coden_2delaag_gridregel[1] = 3;
  kabellijst_kabels[3].kabeltype_serienr = kabellijst_kabels[3].kabeltype_volgnr = 4;
  test_presenter().wis();
  do_converteer_na_inladen(true, 540, QString());
  for (const lijst2* k : {&enkel_kabel, &trafo_kabel, &trafo_hs_kabel, &stamkabel_blok40_kabels[0]}) {
    EXPECT_EQ(k->kabeltype_volgnr, 5);
    EXPECT_EQ(k->kabeltype_serienr, 5);
  }
  EXPECT_EQ(kabellijst_kabels[3].kabeltype_volgnr, 1);
  EXPECT_EQ(kabellijst_kabels[3].kabeltype_serienr, 1);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, 7);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, 7);
  veiligheidstypen.omschr[6][1].clear();
  netwerk_structuur.coden_2delaag_gridregel[1] = 0;
}
