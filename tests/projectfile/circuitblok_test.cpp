#include "projectfile/circuitblok.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/instellingen.h"
#include "common/tekstbestand.h"
#include "model/kabeltypen.h"
#include "model/veiligheidstypen.h"
#include "velden_hulp.h"

namespace {

struct Blok {
  lijst1 c;
  lijst2 k, k2;
  lijst5 v, vs;
  Circuitblok ref() { return Circuitblok{c, k, k2, v, vs}; }
};

std::unique_ptr<Blok> gevuld_blok(bool met_serie) {
  auto b = std::make_unique<Blok>();
  vul_velden(verzamel([&](auto& z) { indeling_circuit(z, b->c); }), 1);
  vul_velden(verzamel([&](auto& z) { indeling_kabel_route1(z, b->k); }), 2);
  vul_velden(verzamel([&](auto& z) { indeling_kabel_route1(z, b->k2); }), 3);
  vul_velden(verzamel([&](auto& z) { indeling_veiligheid(z, b->v); }), 4);
  vul_velden(verzamel([&](auto& z) { indeling_veiligheid_serie(z, b->vs); }), 5);
  for (int n = 1; n <= 8; ++n) kabeltypen.serienr[n] = veiligheidstypen.serienr[n] = n;
  b->k.kabeltype_serienr = 3;
  b->k2.kabeltype_serienr = 5;
  b->v.veiligheidtype_serienr = 2;
  b->vs.veiligheidtype_serienr = 7;
  b->v.fuse_in_serie = met_serie;
  b->v.circuit = 52;
  b->v.softst.ss_aanloopstroom = 2.5;
  b->k2.lengte = b->k.lengte + 10.0;  // route 2 is a route of its own
  b->k.is_awg = 1;                     // a size system the tables have
  b->k2.is_awg = 2;
  return b;
}

QByteArray schrijf(Blok& b) {
  RegelSchrijver s;
  do_save_basis_amx_circuit(s, b.c, b.k, b.k2, b.v, b.vs);
  return s.neem_inhoud();
}

// Reads a block into `doel`; returns the reader's error (soort geen when clean).
LeesFout lees(const QByteArray& inhoud, Blok& doel, bool proef = false) {
  RegelLezer l(decodeer_ansi(inhoud));
  VeldLezer v(l, proef);
  do_load_basis_amx_circuit_761(1, 0, v, doel.c, doel.k, doel.k2, doel.v, doel.vs);
  return l.leesfout();
}

void verwacht_blok_gelijk(Blok& a, Blok& b, bool met_serie) {
  auto velden = [](Blok& x, int sectie) {
    return verzamel([&](auto& z) {
      switch (sectie) {
        case 0:
          indeling_circuit(z, x.c);
          break;
        case 1:
          indeling_kabel_route1(z, x.k);
          break;
        case 2:
          indeling_kabel_route1(z, x.k2);
          break;  // every route-1 field of route 2
        case 3:
          indeling_veiligheid(z, x.v);
          break;
        case 4:
          indeling_veiligheid_serie(z, x.vs);
          break;
      }
    });
  };
  const char* namen[] = {"circuit", "route 1", "route 2", "device", "series"};
  for (int s = 0; s < (met_serie ? 5 : 4); ++s) verwacht_gelijk(velden(a, s), velden(b, s), namen[s]);
}

}  // namespace

TEST(Circuitblok, EveryStoredFieldOfAllFiveRecordsReadsBackEqual) {
  for (bool met_serie : {true, false}) {
    auto bron = gevuld_blok(met_serie);
    const QByteArray tekst = schrijf(*bron);
    EXPECT_EQ(tekst.count("\r\n"),
              met_serie ? circuitblok_regels_met_serie : circuitblok_regels_zonder_serie);

    auto doel = std::make_unique<Blok>();
    doel->v.extrakabel[2].r = 0.75;  // not stored: keeps what the record held
    doel->vs.zekering = 123.0;
    const LeesFout f = lees(tekst, *doel);
    ASSERT_EQ(f.soort, LeesFoutSoort::geen) << f.regel << " " << f.gelezen.toStdString();
    verwacht_blok_gelijk(*bron, *doel, met_serie);
    EXPECT_EQ(doel->v.extrakabel[2].r, 0.75);
    if (!met_serie) {
      EXPECT_EQ(doel->vs.zekering, 123.0);
    }
  }
}

// The colour texts of the request form are stored for the language of the save: route 2's differing
// fields must be counted in that language's layout, save after save.
TEST(Circuitblok, RouteTwoDifferencesFollowTheLanguageOfEachSave) {
  struct TaalTerug {
    int was = taal_index;
    ~TaalTerug() { taal_index = was; }
  } terug;
  for (int taal : {0, 2, 1, 0}) {
    SCOPED_TRACE(taal);
    taal_index = taal;
    auto bron = gevuld_blok(true);
    auto doel = std::make_unique<Blok>();
    const LeesFout f = lees(schrijf(*bron), *doel);
    ASSERT_EQ(f.soort, LeesFoutSoort::geen) << f.regel << " " << f.gelezen.toStdString();
    verwacht_blok_gelijk(*bron, *doel, true);
  }
}

TEST(Circuitblok, FieldsWithoutALineOfTheirOwnSurviveInTheReserve) {
  auto bron = gevuld_blok(true);
  bron->k.kabelomschr = QStringLiteral("YMvK 4x16");
  bron->k.brandklassen.halogeenvrij = true;
  bron->vs.filiatie = 1;
  bron->v.electrip = true;
  bron->v.electrip_I2 = 2500.0;
  bron->c.DCvoeding.stroom_nom = 63.0;
  bron->k2.kabeltype_serienr = 8;  // a route-2 field outside its section
  bron->k2.kabelomschr = QStringLiteral("route 2; other = cable");
  auto doel = std::make_unique<Blok>();
  ASSERT_EQ(lees(schrijf(*bron), *doel).soort, LeesFoutSoort::geen);
  EXPECT_EQ(doel->k.kabelomschr, QStringLiteral("YMvK 4x16"));
  EXPECT_TRUE(doel->k.brandklassen.halogeenvrij);
  EXPECT_EQ(doel->vs.filiatie, 1);
  EXPECT_TRUE(doel->v.electrip);
  EXPECT_EQ(doel->v.electrip_I2, 2500.0);
  EXPECT_EQ(doel->c.DCvoeding.stroom_nom, 63.0);
  EXPECT_EQ(doel->k2.kabeltype_serienr, 8);
  EXPECT_EQ(doel->k2.kabelomschr, QStringLiteral("route 2; other = cable"));
}

TEST(Circuitblok, RouteTwoEqualToRouteOneWritesAZeroLineAndTheFrameIsFixed) {
  auto bron = std::make_unique<Blok>();
  const QStringList regels = QString::fromLatin1(schrijf(*bron)).split(QStringLiteral("\r\n"));
  EXPECT_EQ(regels[0], QStringLiteral("------------- energy parameters -------------"));
  EXPECT_EQ(regels[96], QStringLiteral("------------- cable route 1 -------------"));
  EXPECT_EQ(regels[439], QStringLiteral("------------- cable route 2 -------------"));
  EXPECT_EQ(regels[439 + 149], QStringLiteral("0"));  // the differences line
  EXPECT_EQ(regels[623], QStringLiteral("------------- circuitry -------------"));
  EXPECT_EQ(regels[776], QStringLiteral("------------- circuitry in series -------------"));
  EXPECT_EQ(regels[777], QStringLiteral("end_of_do_load_basis_amx_circuit_"));
}

TEST(Circuitblok, OldCircuitCodesAndAMissingSoftStarterCurrentAreConvertedOnReading) {
  struct Geval {
    int circuit;
    double ss;
    int verwacht_circuit;
    double verwacht_ss;
  };
  for (const Geval& g : {Geval{98, 0.0, 56, 3.3}, Geval{99, 0.0009, 57, 3.3}, Geval{12, 0.001, 12, 0.001}}) {
    auto bron = std::make_unique<Blok>();
    bron->v.circuit = g.circuit;
    bron->v.softst.ss_aanloopstroom = g.ss;
    auto doel = std::make_unique<Blok>();
    doel->v.softst.ss_aanloopstroom_3_3fasedefault = 3.3;
    ASSERT_EQ(lees(schrijf(*bron), *doel).soort, LeesFoutSoort::geen);
    EXPECT_EQ(doel->v.circuit, g.verwacht_circuit);
    EXPECT_EQ(doel->v.softst.ss_aanloopstroom, g.verwacht_ss);
  }
}

TEST(Circuitblok, DamagedBlocksAreRefusedWithTheirLineNumber) {
  auto bron = gevuld_blok(false);
  const QByteArray goed = schrijf(*bron);
  QList<QByteArray> regels = goed.split('\n');
  auto met = [&](int regel, const QByteArray& tekst) {
    QList<QByteArray> r = regels;
    r[regel - 1] = tekst + '\r';
    return r.join('\n');
  };
  struct Geval {
    QByteArray inhoud;
    LeesFoutSoort soort;
    int regel;
  };
  const Geval gevallen[] = {
      {goed.left(goed.indexOf("------------- circuitry -------------")), LeesFoutSoort::einde_bestand, 624},
      {met(7, "12,5"), LeesFoutSoort::geen_getal, 7},     // kW written with a comma
      {met(8, ""), LeesFoutSoort::geen_geheel_getal, 8},  // an empty line never shifts the rest
      {met(8, "1.5"), LeesFoutSoort::geen_geheel_getal, 8},
      {met(97, "------------- cable route 2 -------------"), LeesFoutSoort::verkeerde_regel, 97},
      {met(778, "end_of_something_else"), LeesFoutSoort::verkeerde_regel, 778},
  };
  for (const Geval& g : gevallen) {
    auto doel = std::make_unique<Blok>();
    const LeesFout f = lees(g.inhoud, *doel, true);
    EXPECT_EQ(f.soort, g.soort) << g.regel;
    EXPECT_EQ(f.regel, g.regel);
  }
  auto doel = std::make_unique<Blok>();
  EXPECT_EQ(lees(met(778, "end_of_something_else"), *doel).foutnummer, 120);
}

TEST(ProjectRegels, AValueLineHoldsExactlyOneValueOrTheFileIsRefusedThere) {
  enum Soort { boolean, geheel, reeel };
  struct Geval {
    Soort soort;
    const char* regel;
    bool goed;
  };
  const Geval gevallen[] = {
      {boolean, "TRUE", true},   {boolean, "true", true},     {boolean, "FALSE", true},
      {boolean, "False", true},  {boolean, "1", false},       {boolean, "T", false},
      {boolean, "", false},      {boolean, "TRUE ", false},   {boolean, " TRUE", false},
      {boolean, "0", false},     {geheel, "2000", true},      {geheel, "-1", true},
      {geheel, " 12", true},     {geheel, "+5", true},        {geheel, "4 00", false},
      {geheel, "12 ", false},    {geheel, "12\t", false},     {geheel, "1.0", false},
      {geheel, "", false},       {geheel, "+-1", false},      {geheel, "99999999999999999999", false},
      {reeel, "0", true},        {reeel, "0.0", true},        {reeel, "12", true},
      {reeel, " 2.30000000000000E+0002", true},               {reeel, "-5.00000000000000E-0001", true},
      {reeel, "1e3", true},      {reeel, "", false},          {reeel, "abc", false},
      {reeel, "1,5", false},     {reeel, "nan", false},       {reeel, "inf", false},
      {reeel, "1.5.2", false},   {reeel, "4 00", false},      {reeel, "1.5 ", false},
      {reeel, "0x1p3", false},   {reeel, "1e999", false},
  };
  for (const Geval& g : gevallen) {
    RegelLezer l(QString::fromLatin1(g.regel) + QStringLiteral("\r\nnext\r\n"));
    if (g.soort == boolean) l.boolean();
    if (g.soort == geheel) l.geheel();
    if (g.soort == reeel) l.reeel();
    EXPECT_EQ(l.fout(), !g.goed) << g.regel;
    if (!g.goed) {
      EXPECT_EQ(l.leesfout().regel, 1) << g.regel;
    }
  }
  RegelLezer l(QStringLiteral("TRUE\r\ntrue\r\nFALSE\r\n0\r\n"));
  EXPECT_TRUE(l.boolean());
  EXPECT_TRUE(l.boolean());
  EXPECT_FALSE(l.boolean());
  EXPECT_FALSE(l.boolean_strikt(true)) << "a spare line of a reserve";
  EXPECT_FALSE(l.fout());
}

TEST(ProjectRegels, RealsHaveTheFixedFormAndReadBackToTheSameValue) {
  EXPECT_EQ(formatteer_projectreal(230.0), QStringLiteral(" 2.30000000000000E+0002"));
  EXPECT_EQ(formatteer_projectreal(0.0), QStringLiteral(" 0.00000000000000E+0000"));
  EXPECT_EQ(formatteer_projectreal(-0.0), QStringLiteral(" 0.00000000000000E+0000"));
  EXPECT_EQ(formatteer_projectreal(-0.5), QStringLiteral("-5.00000000000000E-0001"));
  EXPECT_EQ(formatteer_projectreal(1.5e-300), QStringLiteral(" 1.50000000000000E-0300"));
  for (double w : {0.1, 1.0 / 3.0 * 3.0, 123456.789012345, -9.87654321098765e-12, 1e300}) {
    double terug = 0;
    ASSERT_TRUE(lees_reeel_getal(formatteer_projectreal(w), terug));
    EXPECT_DOUBLE_EQ(terug, w);
  }
}

TEST(ProjectRegels, TextsOutsideTheCodePageAndControlCharactersReadBackUnchanged) {
  for (int n = 0; n < 24; ++n) {
    const QString t = voorbeeldtekst(n);
    const QByteArray regel = versleutel_tekst(t);
    EXPECT_FALSE(regel.contains('\n') || regel.contains('\r') || regel.contains('\t'));
    // The bytes are what the file holds; decode them as the reader does.
    EXPECT_EQ(ontsleutel_tekst(decodeer_ansi(regel)), t) << n;
  }
  EXPECT_EQ(versleutel_tekst(QStringLiteral("R&D 5 A")), QByteArray("R&D 5 A"));  // plain texts unchanged
  EXPECT_EQ(versleutel_tekst(QStringLiteral("Ω")), QByteArray("&#937;"));
}

TEST(Circuitblok, AFileWithoutTheAddedFieldsLeavesThemAsTheyWere) {
  auto bron = gevuld_blok(true);
  bron->k.kabelomschr = QStringLiteral("from the file");
  QByteArray tekst = schrijf(*bron);
  tekst.replace("\r\n+1\r\n", "\r\n0\r\n");  // as written before the fields were added
  auto doel = std::make_unique<Blok>();
  doel->k.kabelomschr = QStringLiteral("default");
  doel->c.DCvoeding.stroom_nom = 40.0;
  doel->vs.filiatie = 1;
  ASSERT_EQ(lees(tekst, *doel).soort, LeesFoutSoort::geen);
  EXPECT_EQ(doel->k.kabelomschr, QStringLiteral("default"));
  EXPECT_EQ(doel->c.DCvoeding.stroom_nom, 40.0);
  EXPECT_EQ(doel->vs.filiatie, 1);
  EXPECT_EQ(doel->k.lengte, bron->k.lengte);
}
