// A whole circuit on a fuse-link rating that lies between the R10 steps, against its own gates of
// IEC 60269-2: the disconnection takes the standard's Imax(0.1 s) and Imax(5 s) of that rating, not a
// mean of its neighbours' (for 35 A 387 A and 165 A, where the standard gives 445 A and 175 A).
#include "handberekening.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "volledige_run.h"

namespace {

using HandZekering = VolledigeRun;
using hand::heet;

// Three-phase 400 V TN circuit to socket-outlets, 20.5 kW at cos 0.9: Ib = 32.9 A, gG D 35 A, XLPE copper
// clipped direct (C) with a protective core of the phase size, 50 m, 10 / 5 kA at the supply. The shipped
// body condition asks 0.2 s. The upper edge, straight in log-log between the gates (0.1 s, 445 A) and
// (5 s, 175 A), clears within 0.2 s from 445 x (175 / 445)^(log 2 / log 50) = 377 A.
// Overload: I2 = 1.6 x 35 = 56 A <= 1.45 Iz asks Iz >= 38.6 A, 4 mm² (40 A). The loop line to protective
// core at 90 °C, Zq = 0.95 x 230 / 5 kA: 0.95 x 230 / (0.044 + 2 x 50 x 4.61e-3 x 1.275) = about 346 A on
// 4 mm², too little; 6 mm² (3.08 mOhm/m) gives about 500 A, above 445 A: it clears within 0.1 s. The mean
// of the neighbours' gates (387 A at 0.1 s) let 4 mm² clear in 0.17 s.
TEST_F(HandZekering, Gg35ClearsWithinItsTimeOnlyFromItsOwnGates) {
  const Runuitkomst u = bereken_volledig({gG_D, 20.5, 0.9, 50, 10, 10, 5, [](lijst1&, lijst2& k, lijst5& v) {
                                            zet_kabeltype(k, 100);  // XLPE copper
                                            k.legwijze = 5;         // C
                                            k.naast_elkaar = 1;
                                            k.temp_amb = 30;
                                            k.nul = 1;
                                            k.aarde = 1;
                                            v.is_eindgroep = eindgroep_los;
                                          }});
  ASSERT_FALSE(u.afbreken);
  EXPECT_EQ(u.In, 35);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.aanraak_veilig_toegestanetijd_berekend, 0.2);
  const double Ia_02 = 445 * std::pow(175.0 / 445, std::log(2.0) / std::log(50.0));
  const double Zq = 0.95 * 230 / 5000;
  EXPECT_LT(0.95 * 230 / (Zq + 2 * 50 * 4.61e-3 * heet(90)), Ia_02);
  EXPECT_GT(0.95 * 230 / (Zq + 2 * 50 * 3.08e-3 * heet(90)), 445);
  EXPECT_EQ(u.mm2, 6);
  EXPECT_GE(u.Ikmin, 445);
  EXPECT_NEAR(enkel_veiligheid.Ikafschakel, 445, 0.5);
  EXPECT_LE(enkel_circuit.kortsluitstroom_afschakeltijd, 0.1 + 1e-9);
}

}  // namespace
