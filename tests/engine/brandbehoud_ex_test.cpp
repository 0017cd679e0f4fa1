// A cable in an explosion-hazard zone is bounded by its temperature class (IEC 60079-0: T1 450 ... T6
// 85 °C). A class that is none of T1 to T6 (a typed text the class query does not know stores 0, or a
// damaged file) bounded nothing: the conductor could reach the cable type's own 90 °C and more.
#include "engine/belastbaarheid.h"
#include "invoercontrole_test_opbouw.h"

using BrandbehoudEx = ControleOpbouw;

namespace {
const QString zonder_klasse = QStringLiteral("without a temperature class");
}

TEST_F(BrandbehoudEx, AnExZoneWithoutAClassTakesTheStrictestClassWithAnError) {
  struct Geval {
    bool ex;
    int klasse, na;
    bool fout;
  };
  for (const Geval g :
       {Geval{true, 0, 6, true}, Geval{true, 7, 6, true}, Geval{true, -1, 6, true}, Geval{true, 1, 1, false},
        Geval{true, 4, 4, false}, Geval{true, 6, 6, false}, Geval{false, 0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << g.ex << " T" << g.klasse);
    wis_meldingen();
    kabel.EX_ja = g.ex;
    kabel.EX_Tnr = g.klasse;
    EXPECT_TRUE(invoer());
    EXPECT_EQ(kabel.EX_Tnr, g.na);
    EXPECT_EQ(aantal(zonder_klasse), g.fout ? 1 : 0) << alle_regels().toStdString();
    if (g.fout) {
      const OpgenomenMelding* m = melding(zonder_klasse);
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->args.soort, melding_fout);
      EXPECT_TRUE(m->args.tekst[1][0].contains("(class " + QString::number(g.klasse) + ")"));
      // The capacity and the temperature check then hold an XLPE conductor to T6's 85 °C.
      kabeltypen.kabelmaxbedrijfstemp[type_lv] = 90;
      kabel.temp_core_maxbedrijfstemp = 90;
      EXPECT_EQ(check_omgevingstemperatuur(1, 0, QString(), kabel), 85);
      kabeltypen.kabelmaxbedrijfstemp[type_lv] = 70;
      kabel.temp_core_maxbedrijfstemp = 70;
    }
  }
}
