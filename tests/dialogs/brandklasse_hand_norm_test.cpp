// The class each country's rules give, held against the order of the reaction-to-fire classes of
// cables (EN 13501-6): Aca, B1ca, B2ca, Cca, Dca, Eca, Fca from strict to weak, with the smoke classes
// s1a, s1b, s1, s2, s3, the droplet classes d0, d1, d2 and the acidity classes a1, a2, a3. A stricter
// situation (an escape route, more people, more risk, the stricter source) may never ask a weaker class.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <utility>

#include "common/instellingen.h"
#include "common/taal.h"
#include "dialogs/firesafety/cpr_land.h"
#include "helpers/brandklassen.h"
#include "model/meldingvlaggen.h"
#include "scripted_presenter.h"

namespace {

// A class as ranks, lower is stricter; a missing class or addition asks nothing (the highest rank).
struct Rang {
  int letter = 9;
  int s = 99, d = 99, a = 99;
};

Rang rang(const QString& tekst) {
  Rang r;
  static const QRegularExpression klasse(QStringLiteral("\\b(Aca|B1ca|B2ca|Cca|Dca|Eca|Fca)\\b"));
  static const QStringList letters = {QStringLiteral("Aca"), QStringLiteral("B1ca"), QStringLiteral("B2ca"),
                                      QStringLiteral("Cca"), QStringLiteral("Dca"),  QStringLiteral("Eca"),
                                      QStringLiteral("Fca")};
  const auto m = klasse.match(tekst);
  if (!m.hasMatch()) return r;
  r.letter = static_cast<int>(letters.indexOf(m.captured(1)));
  // s1a is stricter than s1b, and both than s1 (light transmission 80 % and 60 %).
  static const QRegularExpression rook(QStringLiteral("s([123])([ab]?)"));
  if (const auto s = rook.match(tekst); s.hasMatch())
    r.s = 10 * s.captured(1).toInt() + (s.captured(2) == QStringLiteral("a") ? 0
                                        : s.captured(2).isEmpty()            ? 2
                                                                             : 1);
  static const QRegularExpression druppel(QStringLiteral("d([012])"));
  if (const auto d = druppel.match(tekst); d.hasMatch()) r.d = d.captured(1).toInt();
  static const QRegularExpression zuur(QStringLiteral("a([123])"));
  if (const auto a = zuur.match(tekst, m.capturedEnd()); a.hasMatch()) r.a = a.captured(1).toInt();
  return r;
}

// True when `streng` asks at least what `zwak` asks.
bool niet_zwakker(const QString& streng, const QString& zwak) {
  const Rang s = rang(streng), z = rang(zwak);
  if (s.letter != z.letter) return s.letter < z.letter;
  return s.s <= z.s && s.d <= z.d && s.a <= z.a;
}

class Brandklasse : public ::testing::Test {
 protected:
  void SetUp() override {
    test_presenter().wis();
    taal_index = 1;
  }
};

TEST_F(Brandklasse, TheRankingFollowsTheClassOrderOfTheStandard) {
  EXPECT_TRUE(niet_zwakker(QStringLiteral("B2ca s1 d1 a1"), QStringLiteral("Cca s1 d1 a1")));
  EXPECT_TRUE(niet_zwakker(QStringLiteral("Cca s1 d2 a1"), QStringLiteral("Cca s3,d2,a3")));
  EXPECT_FALSE(niet_zwakker(QStringLiteral("Dca -s2,d2,a3"), QStringLiteral("Cca -s1,d1,a1")));
  EXPECT_FALSE(niet_zwakker(QStringLiteral("Cca s1b d2 a1"), QStringLiteral("Cca s1a d2 a1")));
  EXPECT_TRUE(niet_zwakker(QStringLiteral("Eca "), QStringLiteral("-")));
  EXPECT_FALSE(niet_zwakker(QStringLiteral("n.v.t."), QStringLiteral("Fca ")));
  // "halogeenvrij" must not be read as an acidity class.
  EXPECT_EQ(rang(QStringLiteral("Eca  halogeenvrij")).a, 99);
}

// Building decree table: along each side the extra protected escape route asks at least what the
// protected one asks, and that at least what the rest of the side asks; a halogen-free cable keeps
// the letter and never a weaker smoke or acidity class.
TEST_F(Brandklasse, DutchEscapeRoutesAskAtLeastTheRestOfTheirSide) {
  for (int functie = 0; functie < brandgroep_aantal(Brandgroep::nl_gebruiksfunctie); ++functie)
    for (int vrij : {1, 2})
      for (int zijde : {0, 3, 6}) {
        QString vorige;
        bool eerste = true;
        for (int grens = zijde; grens < zijde + 3; ++grens) {
          lijst210 k;
          k.Gebruiksfunctie = functie;
          k.Vrijgesteld = vrij;
          k.Grenswaarden = grens;
          const QString klasse = bepaal_brandklasse_NL(k, 1);
          if (!eerste) {
            EXPECT_TRUE(niet_zwakker(vorige, klasse)) << "use " << functie << " side " << grens << ": "
                                                      << qPrintable(vorige) << " then " << qPrintable(klasse);
          }
          vorige = klasse;
          eerste = false;

          lijst210 h = k;
          h.halogeenvrij = true;
          const QString halogeenvrij = bepaal_brandklasse_NL(h, 1);
          if (klasse.isEmpty()) continue;
          EXPECT_EQ(rang(halogeenvrij).letter, rang(klasse).letter) << functie << "/" << grens;
          EXPECT_TRUE(niet_zwakker(halogeenvrij, klasse)) << functie << "/" << grens;
        }
      }
}

// German trade recommendation and Austrian tables: a cable laid openly in an escape route of any
// building beyond the small classes 1 and 2 asks B2ca with s1 and a1 (the escape route must stay
// usable: smoke class s1, no corrosive gases). The Austrian ZVEI table never asks less than the
// OEVE table for the same building.
TEST_F(Brandklasse, GermanAndAustrianEscapeRoutesAskB2caS1A1) {
  struct Vraag {
    int lijst210::*veld;
    Brandgroep de, at;
  };
  const Vraag vragen[] = {
      {&lijst210::Bouwklasse, Brandgroep::de_bouwklasse, Brandgroep::at_bouwklasse},
      {&lijst210::Sonderbauten, Brandgroep::de_sonderbauten, Brandgroep::at_sonderbauten},
      {&lijst210::Weitere_Zuordnung, Brandgroep::de_weitere_zuordnung, Brandgroep::at_weitere_zuordnung},
  };
  for (const Vraag& v : vragen) {
    for (int i = 1; i < brandgroep_aantal(v.de); ++i) {
      lijst210 k;
      k.*v.veld = i;
      k.vluchtweg = 1;
      const QString klasse = bepaal_brandklasse_DE(k, 1);
      if (v.veld == &lijst210::Bouwklasse && i <= 2) continue;  // classes 1 and 2 have no escape-route rule
      const Rang r = rang(klasse);
      EXPECT_EQ(r.letter, 2) << "DE " << i << ": " << qPrintable(klasse);
      EXPECT_LE(r.s, 12) << "DE " << i;
      EXPECT_EQ(r.a, 1) << "DE " << i;
      k.vluchtweg = 0;
      EXPECT_TRUE(niet_zwakker(klasse, bepaal_brandklasse_DE(k, 1))) << "DE " << i;
    }
    for (int i = 1; i < brandgroep_aantal(v.at); ++i)
      for (int vluchtweg : {0, 1}) {
        lijst210 ove;
        ove.*v.veld = i;
        ove.vluchtweg = vluchtweg;
        lijst210 zvei = ove;
        zvei.bron = 1;
        const QString klasse_ove = bepaal_brandklasse_AT(ove, 1);
        const QString klasse_zvei = bepaal_brandklasse_AT(zvei, 1);
        EXPECT_TRUE(niet_zwakker(klasse_zvei, klasse_ove)) << "AT " << i << " route " << vluchtweg;
        if (vluchtweg == 0 || (v.veld == &lijst210::Bouwklasse && i == 1)) continue;
        const Rang r = rang(klasse_zvei);
        EXPECT_EQ(r.letter, 2) << "AT " << i << ": " << qPrintable(klasse_zvei);
        EXPECT_LE(r.s, 12) << "AT " << i;
        EXPECT_EQ(r.a, 1) << "AT " << i;
      }
  }
}

// French public buildings: category 1 (over 1500 persons) down to category 5 (below the threshold);
// a larger establishment of the same type never asks a weaker class.
TEST_F(Brandklasse, ALargerFrenchEstablishmentNeverAsksLess) {
  for (auto [veld, groep] : {std::pair{&lijst210::Sonderbauten, Brandgroep::fr_sonderbauten},
                             std::pair{&lijst210::Weitere_Zuordnung, Brandgroep::fr_weitere_zuordnung}})
    for (int type = 1; type < brandgroep_aantal(groep); ++type) {
      QString groter;
      bool eerste = true;
      for (int categorie = 0; categorie < brandgroep_aantal(Brandgroep::fr_bouwklasse); ++categorie) {
        lijst210 k;
        k.*veld = type;
        k.Bouwklasse = categorie;
        const QString klasse = bepaal_brandklasse_FR(k, 1);
        EXPECT_NE(rang(klasse).letter, 9) << "type " << type << " category " << categorie;
        if (!eerste) {
          EXPECT_TRUE(niet_zwakker(groter, klasse)) << "type " << type << " category " << categorie;
        }
        groter = klasse;
        eerste = false;
      }
    }
}

// Belgian and British one-question forms: the bundled cable and the routes for the public ask at
// least the single cable; an "improved fire performance" choice at least its plain sibling.
TEST_F(Brandklasse, TheStricterBelgianAndBritishChoiceNeverAsksLess) {
  auto be = [](int i) {
    lijst210 k;
    k.Bouwklasse = i;
    return bepaal_brandklasse_BE(k, 1);
  };
  auto en = [](int i) {
    lijst210 k;
    k.Bouwklasse = i;
    return bepaal_brandklasse_EN(k, 1);
  };
  EXPECT_TRUE(niet_zwakker(be(1), be(0)));
  for (int i = 2; i < brandgroep_aantal(Brandgroep::be_bouwklasse); ++i)
    EXPECT_TRUE(niet_zwakker(be(i), be(1)));
  for (int i = 0; i < brandgroep_aantal(Brandgroep::en_klasse); i += 2) {
    EXPECT_TRUE(niet_zwakker(en(i + 1), en(i))) << i;
    EXPECT_LT(rang(en(i + 1)).letter, rang(en(i)).letter) << i;
  }
}

// Risk graph: raising any one risk (users, consequential damage, occupancy, fire hazard, cable
// bundle) never lowers the class, and an escape route asks B2ca whatever the rest is.
TEST_F(Brandklasse, MoreRiskNeverLowersTheRiskGraphClass) {
  int lijst210::*velden[] = {&lijst210::gebruikers, &lijst210::bouwkundig, &lijst210::bezetting,
                             &lijst210::brandgevaar, &lijst210::aantalkabels};
  const Brandgroep groepen[] = {Brandgroep::nen_gebruikers, Brandgroep::nen_bouwkundig,
                                Brandgroep::nen_bezetting, Brandgroep::nen_brandgevaar,
                                Brandgroep::nen_aantalkabels};
  for (int g = 0; g < 4; ++g)
    for (int b = 0; b < 2; ++b)
      for (int p = 0; p < 2; ++p)
        for (int f = 0; f < 3; ++f)
          for (int c = 0; c < 4; ++c) {
            lijst210 k;
            k.gebruikers = g;
            k.bouwkundig = b;
            k.bezetting = p;
            k.brandgevaar = f;
            k.aantalkabels = c;
            lijst210 basis = k;
            const QString klasse = bepaal_brandklasse_NEN8012(basis, 1);
            for (int i = 0; i < 5; ++i) {
              if (k.*velden[i] + 1 >= brandgroep_aantal(groepen[i])) continue;
              lijst210 meer = k;
              ++(meer.*velden[i]);
              const QString hoger = bepaal_brandklasse_NEN8012(meer, 1);
              // Little danger in concrete (0), in conduit (1) and one cable (2) are alike; a bundle (3)
              // is the higher risk.
              if (i == 4 && meer.aantalkabels < 3) continue;
              EXPECT_TRUE(niet_zwakker(hoger, klasse))
                  << g << b << p << f << c << " raising input " << i << ": " << qPrintable(klasse) << " then "
                  << qPrintable(hoger);
            }
            lijst210 route = k;
            route.vluchtweg = 1;
            EXPECT_EQ(rang(bepaal_brandklasse_NEN8012(route, 1)).letter, 2);
          }
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

// The user's answers on a form are what the calculation form shows afterwards: the class of the
// cable's country, recomputed from the stored answers, equals the form's own field.
struct Klikker : BrandveiligScherm {
  std::vector<std::pair<Brandgroep, int>> klikken;
  QString veld;
  void toon(BrandveiligVenster& v) override {
    for (auto [g, i] : klikken) kies_brandgroep_item(v, g, i);
    veld = v.klasse;
  }
};

TEST_F(Brandklasse, TheCalculationFormShowsTheClassChosenOnTheForm) {
  Klikker scherm;
  installeer_brandveilig_scherm(&scherm);
  getoond_melding_173 = 1;
  struct Geval {
    int land;
    std::vector<std::pair<Brandgroep, int>> klikken;
    const char* klasse;  // from the country's table
  };
  using G = Brandgroep;
  const Geval gevallen[] = {
      // Office, protected escape route on the inside, not exempt: D, s2 (protected route), a3.
      {cpr_land_nl,
       {{G::nl_gebruiksfunctie, 10}, {G::nl_grenswaarden, 1}, {G::nl_vrijgesteld, 2}},
       "Dca s2 d2 a3"},
      // Hospital (Krankenhaus): B whatever the route.
      {cpr_land_de, {{G::de_bouwklasse, 5}, {G::de_sonderbauten, 10}}, "B2ca s1 d1 a1"},
      // Austrian bed wing after ZVEI: B with s1a.
      {cpr_land_at, {{G::at_bron, 1}, {G::at_sonderbauten, 7}}, "B2ca s1a d1 a1"},
      // Shop in category 4 (300 persons or less): D.
      {cpr_land_fr, {{G::fr_bouwklasse, 3}, {G::fr_sonderbauten, 3}}, "Dca s2 d2 a2"},
      {cpr_land_be, {{G::be_bouwklasse, 2}}, "Cca s1,d2,a1"},
      {cpr_land_en, {{G::en_klasse, 3}}, "Dca s2,d2,a3"},
  };
  for (const Geval& g : gevallen) {
    lijst2 kabel;
    kabel.brandklassen.land = g.land;
    scherm.klikken = g.klikken;
    const QString naam = QLatin1Char(' ') + geef_landnaam(g.land, 1, false);
    WaardeAntwoord a;
    a.teksten[2] = naam;
    test_presenter().antwoord_waarde(a);
    ASSERT_TRUE(kies_cpr_land(kabel)) << g.land;
    EXPECT_EQ(scherm.veld, QString::fromLatin1(g.klasse)) << g.land;
    QString tekst;
    int kleur = -1;
    bepaal_brandklasse_land_kleur(tekst, kleur, kabel.brandklassen);
    EXPECT_EQ(tekst, QString::fromLatin1(g.klasse)) << g.land;
    EXPECT_EQ(bepaal_brandklasse_land(kabel.brandklassen, 1), QString::fromLatin1(g.klasse)) << g.land;
  }
  installeer_brandveilig_scherm(nullptr);
}

}  // namespace
