#include "dialogs/tools/kabelprijsinfo.h"

#include <deque>
#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/register.h"
#include "common/tekstbestand.h"
#include "dialogs/beschikbaar.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeldef_parameters.h"
#include "model/meldingvlaggen.h"
#include "test_platform.h"

namespace {

// The user of the form: each opening runs the next action on the state and confirms, unless the action
// returns false (Cancel).
class GescriptScherm final : public KabelprijsScherm {
 public:
  std::deque<std::function<bool(KabelprijsVenster&)>> acties;
  int openingen = 0;
  int toon(KabelprijsVenster& v) override {
    ++openingen;
    if (acties.empty()) return 2;
    auto actie = acties.front();
    acties.pop_front();
    return actie(v) ? 1 : 2;
  }
};

const char* const prijsnamen[] = {"prijs_kg_cu",
                                  "prijs_kg_al",
                                  "prijs_kg_p",
                                  "prijsmontageuur",
                                  "prijskorting",
                                  "kwh_tarief",
                                  "kapitalisatie_kabelprijs",
                                  "kapitalisatie_uurprijs",
                                  "kapitalisatie_energie"};

class Kabelprijs : public Kabelu1Test {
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
    munt_was = munteenheid;
    links_was = {koperprijs_link_1, koperprijs_link_2};
    prijs_kg_cu = 9;
    prijs_kg_al = 2.6;
    prijs_kg_p = 2;
    prijsmontageuur = 60;
    prijskorting = 5;
    kwh_tarief = 0.25;
    kapitalisatie_kabelprijs = 4;
    kapitalisatie_uurprijs = 3;
    kapitalisatie_energie = 0;
    munteenheid = QStringLiteral("EUR");
    getoond_tip_046 = 1;
    taal_index = 1;
    enkel_circuit.bedrijfs_uren_jaren = 30;
    enkel_kabel.legwijze = 1;
    enkel_kabel.gebeugeld = false;
    test_platform().wis();
  }
  void TearDown() override {
    installeer_kabelprijsinfo_scherm(nullptr);
    std::tie(prijs_kg_cu, prijs_kg_al, prijs_kg_p, prijsmontageuur, kwh_tarief, kapitalisatie_kabelprijs,
             kapitalisatie_uurprijs, kapitalisatie_energie) =
        std::tuple(bewaard[0], bewaard[1], bewaard[2], bewaard[3], bewaard[4], bewaard[5], bewaard[6],
                   bewaard[7]);
    prijskorting = korting_was;
    munteenheid = munt_was;
    koperprijs_link_1 = links_was[0];
    koperprijs_link_2 = links_was[1];
  }
  static QString reg(const char* naam) { return lees_registry_string(registersleutel, QLatin1String(naam)); }
  static QStringList registerwaarden() {
    QStringList w;
    for (const char* naam : prijsnamen) w << reg(naam);
    return w;
  }
  static void open() { toon_kabelprijsinfo(1, enkel_circuit, enkel_kabel); }
  GescriptScherm scherm;
  std::array<double, 8> bewaard{};
  int korting_was = 0;
  QString munt_was;
  std::array<QString, 2> links_was;
};

TEST_F(Kabelprijs, InstallingTheScreenMakesTheRoutineAvailable) {
  EXPECT_TRUE(dialoog_beschikbaar(QStringLiteral("toon_kabelprijsinfo")));
  installeer_kabelprijsinfo_scherm(nullptr);
  EXPECT_FALSE(dialoog_beschikbaar(QStringLiteral("toon_kabelprijsinfo")));
  const QStringList voor = registerwaarden();
  open();
  EXPECT_DOUBLE_EQ(prijs_kg_cu, 9) << "without a screen the routine changes nothing";
  EXPECT_EQ(registerwaarden(), voor);
}

TEST_F(Kabelprijs, OpeningFillsTheFieldsUnitsAndCapitalisationHints) {
  KabelprijsVenster gezien;
  scherm.acties.push_back([&](KabelprijsVenster& v) {
    gezien = v;
    return false;
  });
  open();
  EXPECT_EQ(gezien.E_prijs_kg_cu, QStringLiteral(" 9.0"));
  EXPECT_EQ(gezien.E_prijskorting, QStringLiteral(" 5"));
  EXPECT_EQ(gezien.L_prijs_kg_cu2, QStringLiteral("€/kg"));
  EXPECT_EQ(gezien.L_kwh_tarief2, QStringLiteral("€/kWh"));
  EXPECT_EQ(gezien.L_prijsmontageuur2, QStringLiteral("€/h"));
  // 1.04^30 = 3.2434: a growth of 224 %; a rate of 0 grows nothing whatever the years.
  EXPECT_EQ(gezien.hint_kapitalisatie_kabelprijs, QStringLiteral(" Capitalization over 30 years is 224 %. "));
  EXPECT_EQ(gezien.hint_kapitalisatie_energie, QStringLiteral(" Capitalization over 30 years is 0.0 %. "));
}

TEST_F(Kabelprijs, TheCapitalisationHintFollowsTheTextInEachLanguage) {
  kabelprijs_circuit.bedrijfs_uren_jaren = 10;
  struct Geval {
    int taal;
    const char* tekst;
    const char* hint;
  };
  // 1.1^10 = 2.5937: 159 %; a decimal comma reads as a point.
  const Geval gevallen[] = {
      {0, "10", " Kapitalisatie over 10 jaren is 159 %. "},
      {1, "10,0", " Capitalization over 10 years is 159 %. "},
      {2, "10", " Kapitalisierung über 10 Jahre is 159 %. "},
      {0, "tien", " Wacht op een juist ingevoerde percentage in %"},
      {1, "", " Wait for correctly entered percentage in % "},
      {2, "5 %", " Warten auf korrekt eingegebenen Prozentsatz in % "},
      {3, "10", "as before"},
  };
  for (const Geval& g : gevallen) {
    taal_index = g.taal;
    EXPECT_EQ(kapitalisatie_hint(QString::fromUtf8(g.tekst), QStringLiteral("as before")),
              QString::fromUtf8(g.hint))
        << g.taal << " " << g.tekst;
  }
  // The energy's rate: each year's energy at that year's price, Q = (1.03^20 - 1) / 0.03 = 26.870 over 20
  // years at today's price, 34 % more (the price of the last year alone is 1.03^20: 81 %).
  taal_index = 1;
  kabelprijs_circuit.bedrijfs_uren_jaren = 20;
  EXPECT_EQ(kapitalisatie_hint(QStringLiteral("3"), QString(), true),
            QStringLiteral(" Capitalization over 20 years is 34 %. "));
  EXPECT_EQ(kapitalisatie_hint(QStringLiteral("3"), QString()),
            QStringLiteral(" Capitalization over 20 years is 81 %. "));
  // Half a year rounds to the even neighbour: 2.5 years count as 2, 1.1^2 = 1.21.
  taal_index = 1;
  kabelprijs_circuit.bedrijfs_uren_jaren = 2.5;
  EXPECT_TRUE(kapitalisatie_hint(QStringLiteral("10"), QString()).endsWith(QStringLiteral(" is 21 %. ")));
}

TEST_F(Kabelprijs, ConfirmingStoresTheLeadingNumbersInTheGlobalsAndTheSettings) {
  scherm.acties.push_back([](KabelprijsVenster& v) {
    v.E_prijs_kg_cu = QStringLiteral("7,5");
    v.E_prijs_kg_al = QStringLiteral("3.25 per kg");
    v.E_prijs_kg_p = QStringLiteral("geen");
    v.E_prijsmontageuur = QStringLiteral(" 0");
    v.E_prijskorting = QStringLiteral("12");
    v.E_kwh_tarief = QStringLiteral("0.3o");  // a typed letter o counts as 0
    v.E_kapitalisatie_kabelprijs = QStringLiteral("2");
    v.CB_gebeugeld = true;
    return true;
  });
  open();
  EXPECT_DOUBLE_EQ(prijs_kg_cu, 7.5);
  EXPECT_DOUBLE_EQ(prijs_kg_al, 3.25);
  EXPECT_DOUBLE_EQ(prijs_kg_p, 0);
  EXPECT_DOUBLE_EQ(prijsmontageuur, 0);
  EXPECT_EQ(prijskorting, 12);
  EXPECT_DOUBLE_EQ(kwh_tarief, 0.3);
  EXPECT_DOUBLE_EQ(kapitalisatie_kabelprijs, 2);
  EXPECT_DOUBLE_EQ(kapitalisatie_uurprijs, 3) << "a field left as shown keeps its value";
  EXPECT_TRUE(enkel_kabel.gebeugeld);
  // Reals as the width-23 real text, the discount as a whole number.
  EXPECT_EQ(reg("prijs_kg_cu"), QStringLiteral(" 7.50000000000000E+0000"));
  EXPECT_EQ(reg("prijs_kg_p"), QStringLiteral(" 0.00000000000000E+0000"));
  EXPECT_EQ(reg("kwh_tarief"), QStringLiteral(" 3.00000000000000E-0001"));
  EXPECT_EQ(reg("prijskorting"), QStringLiteral("12"));
  EXPECT_EQ(reg("kapitalisatie_energie"), formatteer_real(0));
}

TEST_F(Kabelprijs, CancelChangesNoValueNoSettingAndNoCable) {
  scherm.acties.push_back([](KabelprijsVenster& v) {
    v.E_prijs_kg_cu = QStringLiteral("1");
    v.E_prijskorting = QStringLiteral("50");
    v.CB_gebeugeld = true;
    return false;
  });
  const QStringList voor = registerwaarden();
  open();
  EXPECT_DOUBLE_EQ(prijs_kg_cu, 9);
  EXPECT_EQ(prijskorting, 5);
  EXPECT_FALSE(enkel_kabel.gebeugeld);
  EXPECT_EQ(registerwaarden(), voor);
}

TEST_F(Kabelprijs, ConfirmedValuesSurviveARestartOfTheSettingsAZeroIncluded) {
  scherm.acties.push_back([](KabelprijsVenster& v) {
    v.E_prijs_kg_cu = QStringLiteral("7.5");
    v.E_prijsmontageuur = QStringLiteral("0");
    v.E_kwh_tarief = QStringLiteral("0");
    v.E_kapitalisatie_uurprijs = QStringLiteral("0");
    v.E_prijskorting = QStringLiteral("0");
    return true;
  });
  open();
  registry_synchroniseer();
  // The next start: the defaults file's values, then the settings win.
  prijs_kg_cu = 9;
  prijsmontageuur = 60;
  kwh_tarief = 0.25;
  kapitalisatie_uurprijs = 3;
  prijskorting = 5;
  verzoen_prijzen();
  EXPECT_DOUBLE_EQ(prijs_kg_cu, 7.5);
  EXPECT_DOUBLE_EQ(prijsmontageuur, 0);
  EXPECT_DOUBLE_EQ(kwh_tarief, 0);
  EXPECT_DOUBLE_EQ(kapitalisatie_uurprijs, 0);
  EXPECT_EQ(prijskorting, 0);
  EXPECT_DOUBLE_EQ(prijs_kg_al, 2.6);
}

TEST_F(Kabelprijs, ACableInTheGroundIsNotClampedAndShowsNoChoice) {
  enkel_kabel.legwijze = 6;
  enkel_kabel.gebeugeld = true;
  bool zichtbaar = true, aangevinkt = true;
  scherm.acties.push_back([&](KabelprijsVenster& v) {
    zichtbaar = v.CB_gebeugeld_zichtbaar;
    aangevinkt = v.CB_gebeugeld;
    return true;
  });
  open();
  EXPECT_FALSE(zichtbaar);
  EXPECT_FALSE(aangevinkt);
  EXPECT_FALSE(enkel_kabel.gebeugeld);
}

TEST_F(Kabelprijs, ThePriceTipShowsUntilTheUserSaysNotAgainWithTheNoteInTheNetherlandsOnly) {
  getoond_tip_046 = 0;
  land_index = 0;
  p().antwoord(melding_knop2);
  open();
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(p().meldingen[0].args.soort, melding_tip);
  EXPECT_TRUE(regel(0, 1).endsWith(QStringLiteral("This is especially at hand in the Netherlands!")));
  EXPECT_EQ(getoond_tip_046, 1);
  open();
  EXPECT_EQ(aantal_meldingen(), 1);

  getoond_tip_046 = 0;
  land_index = 2;
  open();
  ASSERT_EQ(aantal_meldingen(), 2);
  EXPECT_TRUE(regel(1, 1).endsWith(QStringLiteral("\r")));
  EXPECT_EQ(getoond_tip_046, 0) << "closed with OK: it shows again";
}

TEST_F(Kabelprijs, OnlyWebPagesOpenFromTheDefaultsFile) {
  koperprijs_link_1 = QStringLiteral("https://example.org/copper");
  koperprijs_link_2 = QStringLiteral("http://example.org/aluminium");
  EXPECT_TRUE(B_link_koperprijsgrafiekClick());
  EXPECT_TRUE(B_link_aluminiumprijsgrafiekClick());
  EXPECT_EQ(aantal_meldingen(), 0);
  const char* const geweigerd[] = {
      "file:///etc/passwd", "/usr/bin/xterm",    "javascript:alert(1)", "mailto:a@b.c", "",
      "https://",           "smb://server/share"};
  for (const char* adres : geweigerd) {
    koperprijs_link_1 = QString::fromUtf8(adres);
    EXPECT_FALSE(B_link_koperprijsgrafiekClick()) << adres;
  }
  EXPECT_EQ(aantal_meldingen(), static_cast<int>(std::size(geweigerd)));
  EXPECT_EQ(p().meldingen.back().args.soort, melding_waarschuwing);
  EXPECT_EQ(test_platform().geopend.size(), 2u);
}

// A discount of 150 % turns a cable of 100 into one of 100 x (1 - 1.5) = -50, which the economic search
// would take as a gain; a copper price or energy rate below 0 is no price. Each keeps its previous value,
// one message names them; a surcharge (a negative discount down to -100 %) and the other figures count.
TEST_F(Kabelprijs, FiguresTheSettingsCannotKeepAreRefusedWithAMessage) {
  kapitalisatie_energie = 2;
  scherm.acties.push_back([](KabelprijsVenster& v) {
    v.E_prijs_kg_cu = QStringLiteral("-2");
    v.E_prijs_kg_al = QStringLiteral("3");
    v.E_prijskorting = QStringLiteral("150");
    v.E_kapitalisatie_energie = QStringLiteral("-1");
    v.E_kwh_tarief = QStringLiteral("0,3");
    return true;
  });
  open();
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
  scherm.acties.push_back([](KabelprijsVenster& v) {
    v.E_prijskorting = QStringLiteral("-20");
    return true;
  });
  open();
  EXPECT_EQ(prijskorting, -20);
  EXPECT_EQ(aantal_meldingen(), 0);
}

}  // namespace
