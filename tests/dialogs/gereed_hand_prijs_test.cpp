// The cable price parameters confirmed by the user: figures the settings cannot keep are refused with a
// message instead of holding for one session.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "common/instellingen.h"
#include "dialogs/tools/kabelprijsinfo.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"

namespace {

class Eenmaal final : public KabelprijsScherm {
 public:
  std::function<void(KabelprijsVenster&)> actie;
  int toon(KabelprijsVenster& v) override {
    if (actie) actie(v);
    return 1;
  }
};

class GereedHandPrijs : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    installeer_kabelprijsinfo_scherm(&scherm);
    bewaard = {prijs_kg_cu,
               prijs_kg_al,
               prijs_kg_p,
               prijsmontageuur,
               kwh_tarief,
               kapitalisatie_kabelprijs,
               kapitalisatie_uurprijs,
               kapitalisatie_energie};
    korting_was = prijskorting;
    prijs_kg_cu = 9, prijs_kg_al = 2.6, prijs_kg_p = 2, prijsmontageuur = 60, kwh_tarief = 0.25;
    kapitalisatie_kabelprijs = 4, kapitalisatie_uurprijs = 3, kapitalisatie_energie = 2;
    prijskorting = 5;
    getoond_tip_046 = 1;
    taal_index = 1;
  }
  void TearDown() override {
    installeer_kabelprijsinfo_scherm(nullptr);
    std::tie(prijs_kg_cu, prijs_kg_al, prijs_kg_p, prijsmontageuur, kwh_tarief, kapitalisatie_kabelprijs,
             kapitalisatie_uurprijs, kapitalisatie_energie) =
        std::tuple(bewaard[0], bewaard[1], bewaard[2], bewaard[3], bewaard[4], bewaard[5], bewaard[6],
                   bewaard[7]);
    prijskorting = korting_was;
  }
  Eenmaal scherm;
  std::array<double, 8> bewaard{};
  int korting_was = 0;
};

// A discount of 150 % turns a cable of 100 into one of 100 x (1 - 1.5) = -50, which the economic search
// would take as a gain; a copper price or energy rate below 0 is no price. Each keeps its previous value,
// one message names them; a surcharge (a negative discount down to -100 %) and the other figures count.
TEST_F(GereedHandPrijs, FiguresTheSettingsCannotKeepAreRefusedWithAMessage) {
  scherm.actie = [](KabelprijsVenster& v) {
    v.E_prijs_kg_cu = QStringLiteral("-2");
    v.E_prijs_kg_al = QStringLiteral("3");
    v.E_prijskorting = QStringLiteral("150");
    v.E_kapitalisatie_energie = QStringLiteral("-1");
    v.E_kwh_tarief = QStringLiteral("0,3");
  };
  toon_kabelprijsinfo(1, enkel_circuit, enkel_kabel);
  EXPECT_DOUBLE_EQ(prijs_kg_cu, 9);
  EXPECT_EQ(prijskorting, 5);
  EXPECT_DOUBLE_EQ(kapitalisatie_energie, 2);
  EXPECT_DOUBLE_EQ(prijs_kg_al, 3);
  EXPECT_DOUBLE_EQ(kwh_tarief, 0.3);
  ASSERT_EQ(aantal_meldingen(), 1);
  const QString tekst = p().meldingen[0].args.tekst[1][0];
  EXPECT_TRUE(tekst.contains(QStringLiteral("copper price")) && tekst.contains(QStringLiteral("discount")) &&
              tekst.contains(QStringLiteral("capitalisation of the energy")))
      << tekst.toStdString();
  EXPECT_FALSE(tekst.contains(QStringLiteral("aluminium")));

  p().wis();
  scherm.actie = [](KabelprijsVenster& v) { v.E_prijskorting = QStringLiteral("-20"); };
  toon_kabelprijsinfo(1, enkel_circuit, enkel_kabel);
  EXPECT_EQ(prijskorting, -20);
  EXPECT_EQ(aantal_meldingen(), 0);
}

}  // namespace
