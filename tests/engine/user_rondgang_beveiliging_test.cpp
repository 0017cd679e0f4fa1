// A user's own protective device, given by its points in its editor, then used in a calculation: I2 and
// the disconnection times read from the points by hand, log-log between two points.
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "dialogs/protection/userveiligheid.h"
#include "engine/kortsluitvastheid.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"
#include "volledige_run.h"

namespace {

constexpr int nummer = 4;

// Right edge (multiples of In) at the times of points 2 to 9; points 1 and 10 keep their fixed times.
// The left edge lies at 0.7 times the right.
const double tijden[] = {0, 0.1, 1, 5, 10, 100, 1000, 3000, 10000, 0};
const double rechts[] = {20, 12, 7, 4.5, 4, 3, 2.5, 2.3, 2.0, 1.8};

class Typist final : public UserveiligheidScherm {
 public:
  bool zekering = true;
  QString bestand;  // set: the device on show is exported to it, or (importeren) read from it
  bool importeren = false;
  int toon(UserveiligheidVenster& v) override {
    if (importeren) {
      userveiligheid_B_importClick();
      return userveiligheid_B_closeClick() ? 1 : 2;
    }
    v.E_naam = QStringLiteral("Eigen");
    for (int p = 1; p <= 10; ++p) {
      v.E_currentr[p] = QString::number(rechts[p - 1]);
      v.E_currentl[p] = QString::number(rechts[p - 1] * 0.7);
      if (p == 1 || p == 10) continue;
      v.E_tijdr[p] = v.E_tijdl[p] = QString::number(tijden[p - 1]);
    }
    v.CB_iszekering = zekering;
    v.CB_heeftinstantaneous = false;
    v.CB_islimiterend = false;
    if (!bestand.isEmpty()) userveiligheid_B_exportClick();
    return userveiligheid_B_closeClick() ? 1 : 2;
  }
  QString kies_exportbestand(const QString&) override { return bestand; }
  QString kies_importbestand(const QString&) override { return bestand; }
};

class UserRondgangBeveiliging : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    bewaard = std::make_unique<lijst7>(veiligheidstypen);
    installeer_userveiligheid_scherm(&typist);
  }
  void TearDown() override {
    installeer_userveiligheid_scherm(nullptr);
    veiligheidstypen = *bewaard;
    usertypen_gewijzigd = false;
    VolledigeRun::TearDown();
  }
  // The device typed into entry `nummer`; with `via_upd` also exported to a .upd file and that file
  // imported into entry `via_upd`.
  void maak_toestel(bool zekering, int via_upd = 0) {
    typist.zekering = zekering;
    typist.importeren = false;
    typist.bestand = via_upd ? map.filePath(QStringLiteral("eigen%1.upd").arg(++bestanden)) : QString();
    ASSERT_TRUE(edit_userveiligheid(nummer, false));
    if (via_upd) {
      typist.importeren = true;
      ASSERT_TRUE(edit_userveiligheid(via_upd, false));
    }
    test_presenter().meldingen.clear();
  }
  QTemporaryDir map;
  int bestanden = 0;
  std::unique_ptr<lijst7> bewaard;
  Typist typist;
};

// 30 kW at cos 0.9: Ib = 48.11 A, In 50 A. I2 at 3600 s on the right edge between (3000 s, 2.3) and
// (10000 s, 2.0): log M = log 2.3 + log(2.0 / 2.3) x log(3600 / 3000) / log(10000 / 3000), M = 2.2518,
// I2 = 112.59 A, Iz >= I2 / 1.45 = 77.65 A. XLPE copper clipped direct (C), B.52.5: 10 mm² 70 A is too
// little, 16 mm² 94 A (a gG 50 A's 80 A would have passed the 10 mm²). The same from the device's .upd file.
TEST_F(UserRondgangBeveiliging, I2FromTheUsersPointsSizesTheCable) {
  const double M = std::exp(std::log(2.3) + std::log(2.0 / 2.3) * std::log(1.2) / std::log(10.0 / 3.0));
  const struct {
    bool zekering;
    int via_upd;  // 0: the entry typed, else the entry its .upd file was imported into
  } gevallen[] = {{true, 0}, {false, 0}, {true, 7}, {false, 7}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << (g.zekering ? "fuse" : "breaker") << " via " << g.via_upd);
    maak_toestel(g.zekering, g.via_upd);
    const int gebruikt = g.via_upd ? g.via_upd : nummer;
    EXPECT_EQ(veiligheidstypen.user_soort[gebruikt], g.zekering ? 0 : 1);
    const Runuitkomst u = bereken_volledig(
        {gebruikt, 30, 0.9, 20, 0, 0, 0, [](lijst1&, lijst2& k, lijst5&) { xlpe_koper_op_c(k); }});
    ASSERT_FALSE(u.afbreken);
    EXPECT_EQ(u.In, 50);
    EXPECT_NEAR(u.I2, 50 * M, 0.01);
    EXPECT_EQ(u.mm2, 16);
  }
}

// The time the device takes to clear a current, on the right edge: 9 In lies between (0.1 s, 12) and
// (1 s, 7): log t = log 0.1 + log(9 / 12) / log(7 / 12) = -0.46627, t = 0.3418 s; 5 In between (1 s, 7)
// and (5 s, 4.5): log t = log 5 x log(5 / 7) / log(4.5 / 7) = 0.53229, t = 3.407 s.
TEST_F(UserRondgangBeveiliging, ClearingTimeLogLogBetweenTheUsersPoints) {
  maak_toestel(true);
  lijst5 v = enkel_veiligheid;
  v.veiligheidtype_volgnr = nummer;
  v.veiligheidtype_serienr = veiligheidstypen.serienr[nummer];
  v.zekering = 50;
  v.th_bev = 0;
  const struct {
    double M, t;
  } gevallen[] = {{9, std::pow(10.0, -1 + std::log(0.75) / std::log(7.0 / 12))},
                  {5, std::pow(10.0, std::log10(5.0) * std::log(5.0 / 7) / std::log(4.5 / 7))}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.M);
    bool afbreken = false;
    const double t = bepaal_uitschakeltijd_bij_stroom(1, 0, QString(), v, enkel_circuit, g.M * 50, afbreken);
    ASSERT_FALSE(afbreken);
    EXPECT_NEAR(t, g.t, 0.002 * g.t);
  }
}

}  // namespace
