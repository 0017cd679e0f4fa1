// The shipped data folder read through the program's own loaders, in the order of start-up.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "common/instellingen.h"
#include "model/doorsnede_stappen.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/obsoleet.h"
#include "model/reeksen.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "test_platform.h"

namespace {

TEST(Referentiedata, ShippedFilesLoadWithoutAnyMessage) {
  const QString oud = programmamap;
  programmamap = test_data_map();
  rho_cu = 0.017241;
  alpha_cu = 0.00393;
  rho_al = 0.028264;
  alpha_al = 0.00403;
  EXPECT_TRUE(laad_zekeringen_range());
  EXPECT_TRUE(laad_trafozekeringen_range());
  EXPECT_TRUE(laad_automaten_range(false));
  laad_obsolete_veiligheidtypen();
  laad_veiligheidtypen();
  laad_obsolete_kabeltypen();
  laad_kabeltypen();
  std::array<stappentabel, aantal_doorsnede_systemen> maten{};
  for (auto& m : maten)
    for (int i = 1; i <= 31; ++i) m[i] = i;
  EXPECT_TRUE(laad_alle_doorsnede_stappen(maten));

  for (const auto& m : test_presenter().meldingen)
    ADD_FAILURE() << m.regel(0).toStdString() << " / " << m.regel(1).toStdString();
  EXPECT_TRUE(test_platform().stops.empty());
  EXPECT_GT(aantal_kabeltypen, 8);
  EXPECT_GT(aantal_veiligheidtypen, 8);
  EXPECT_GT(aantal_zekeringen_range, 0);
  EXPECT_GT(aantal_automaten_range, 0);
  for (int i = 9; i <= aantal_kabeltypen; ++i) EXPECT_GT(kabeltypen.soortelijke_weerstand_fase[i], 0.0) << i;
  // Every characteristic file the catalogue names is there.
  for (int i = 9; i <= aantal_veiligheidtypen; ++i)
    for (bool rechts : {false, true}) {
      const QString naam = rechts ? veiligheidstypen.filename_r[i] : veiligheidstypen.filename_l[i];
      if (naam.isEmpty() || naam == QLatin1String("-")) continue;
      EXPECT_TRUE(QFileInfo::exists(geef_karakteristiekbestand(i, rechts))) << naam.toStdString();
    }
  programmamap = oud;
}

}  // namespace
