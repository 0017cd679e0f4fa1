#pragma once
// A whole run under another country's rules: the country chosen as the menu chooses it (without its
// notices), the Netherlands and the metric sizes put back afterwards, and the figures a country could
// change compared between two runs.
#include "common/instellingen.h"
#include "model/doorsneden.h"
#include "model/landregels.h"
#include "model/modules.h"
#include "volledige_run.h"

class LandRun : public VolledigeRun {
 protected:
  void TearDown() override {
    land_index = 0;
    zet_land(false);
    vul_doorsneden_tabel(systeem_mm2);
    VolledigeRun::TearDown();
  }
  // The run's starting records take what the country writes into every circuit and cable.
  void kies_land(int code) {
    land_index = code;
    zet_land(false);
    beginstand_circuit.aanraak_veilig = enkel_circuit.aanraak_veilig;
    beginstand_kabel.is_awg = enkel_kabel.is_awg;
  }
  static void zelfde(const Runuitkomst& a, const Runuitkomst& b) {
    EXPECT_DOUBLE_EQ(a.mm2, b.mm2);
    EXPECT_EQ(a.parallel, b.parallel);
    EXPECT_EQ(a.keuze, b.keuze);
    EXPECT_DOUBLE_EQ(a.In, b.In);
    EXPECT_DOUBLE_EQ(a.I2, b.I2);
    EXPECT_DOUBLE_EQ(a.Ikmax, b.Ikmax);
    EXPECT_DOUBLE_EQ(a.Ikmin, b.Ikmin);
  }
};
