// The extra parallel cables and size steps the user asks for, against the maximum number of cables in
// parallel, run whole as the Calculate button runs them. 450 kW at cos 0.9: Ib = 721.7 A, gG 800 (I2 =
// 1.6 In = 1280 A), so the cables together need Iz >= 1280 / 1.45 = 882.8 A (IEC 60364-4-43 433.1). XLPE
// copper multicores touching on a perforated tray in 30 °C, 240 mm² fixed (IEC 60364-5-52 B.52.12 method E
// 538 A, B.52.17 item 4: two 0.88, three 0.82): one cable is too little, two carry 2 x 473.4 = 946.9 A.
// What the maximum stops is said; it is not left as if the choice had been taken.
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/lijst2.h"
#include "model/modules.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

class ParallelMaximum : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    bewaard_max = kabel_parallel_max;
  }
  void TearDown() override {
    kabel_parallel_max = bewaard_max;
    VolledigeRun::TearDown();
  }
  int bewaard_max = 0;
};

TEST_F(ParallelMaximum, ExtraCablesAndStepsBeyondTheMaximumAreSaid) {
  struct Geval {
    const char* naam;
    int maximum, extra_kabels, extra_stappen;
    int n;
    double Iz;
    const char* melding;  // empty: none
  };
  const Geval gevallen[] = {
      {"+2 cables, at most 3", 3, 2, 0, 3, 538 * 0.82,
       "The extra parallel cables asked (+2) have not all been added"},
      {"+1 cable, at most 2", 2, 1, 0, 2, 538 * 0.88,
       "The extra parallel cables asked (+1) have not all been added"},
      {"+1 cable, at most 3", 3, 1, 0, 3, 538 * 0.82, ""},
      {"+1 size step, at most 2", 2, 0, 1, 2, 538 * 0.88,
       "The extra size steps asked (+1) have not all been taken"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kabel_parallel_max = g.maximum;
    const Runuitkomst u =
        bereken_volledig({gG_NH, 450, 0.9, 50, 5, 50, 25, [&g](lijst1&, lijst2& k, lijst5& v) {
                            leg_in_groep(k, xlpe_koper, legwijze_EF, 4, 1, 30);
                            k.nul = 1;
                            k.aarde = 1;
                            k.doorsnedemin_gekozen = k.doorsnedemax_gekozen = nr_van(240);
                            k.parallel_plus = g.extra_kabels;
                            k.doorsnedenr_plus = g.extra_stappen;
                            v.limiterend = 0;
                          }});
    if (*g.melding) {
      ASSERT_EQ(test_presenter().meldingen.size(), 1u);
      EXPECT_TRUE(test_presenter().meldingen[0].regel(0).startsWith(QString::fromUtf8(g.melding)))
          << test_presenter().meldingen[0].regel(0).toStdString();
      EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(QStringLiteral("(%1)").arg(g.maximum)));
      test_presenter().meldingen.clear();
    }
    ASSERT_FALSE(u.afbreken);
    EXPECT_NEAR(enkel_circuit.nom_stroom, 450000 / (1.7320508075688772 * 400 * 0.9), 0.05);
    EXPECT_EQ(u.In, 800);
    EXPECT_EQ(u.mm2, 240);
    EXPECT_EQ(u.parallel, g.n);
    EXPECT_NEAR(enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren, g.Iz, 0.5);
    EXPECT_GE(g.n * g.Iz, 1280 / 1.45);
  }
}

}  // namespace
