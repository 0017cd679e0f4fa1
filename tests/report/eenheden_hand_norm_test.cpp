// The printout of one calculated circuit with imperial units in Dutch, English and German: every
// language prints the same figures, each converted once from the stored metric value
// (1 ft = 0.3048 m, °F = °C x 9/5 + 32), with the unit beside it.
#include "app/berekening.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "rapport_omgeving.h"
#include "scripted_presenter.h"
#include "testcircuit.h"

namespace {

using EenhedenHand = RapportRun;

// 55 kW at cos 0.86 on 100 m of copper XLPE in the ground at 0.83 m, 27 °C, a gG fuse calibrated at
// 20 °C. By hand: 100 m / 0.3048 = 328.1 ft; 0.83 m = 2.72 ft, printed to one decimal; 27 °C = 80.6 °F;
// 20 °C = 68 °F (the fuse's calibration); no panel temperature set, the panel's air is that calibration
// but at least the 30 °C = 86 °F its wiring is sized for; XLPE's 90 °C = 194 °F. The conductor temperature is
// the run's own: the three languages must agree on it.
TEST_F(EenhedenHand, EveryLanguagePrintsTheSameImperialFigures) {
  const struct {
    const char *nl, *en, *de, *waarde;
  } rijen[] = {
      {"Lengte tracé", "Length of route", "Länge der Strecke", "328 ft"},
      {"Kabellengte", "Cablelength", "Kabellänge", "328   ft"},
      {"Bodemtemperatuur", "Ground temperature", "Bodentemperatur", "81   °F"},
      {"Kabeldiepte in de grond", "Cable depth in the soil", "Kabeltiefe im Boden", "2.7   [ft]"},
      {"Calibratietemperatuur zekering", "Calibration temperature fuse", "Kalibriertemperatur Sicherung",
       "68   °F"},
      {"Binnenkant kast temperatuur", "Inside panel temperature", "Temperatur im Schrank", "86   °F"},
      {"Max. bedrijfstemp. van dit kabeltype", "Max. operating temp. of cable type",
       "Max. Betriebstemp. dieses Kabeltyps", "194   °F"},
      {"Temperatuur geleider", "Temperature conductor", "Temperatur Leiter", nullptr},
  };
  const Rekenparameters bewaard = rekenparameters;
  const int taal_was = taal_berekening;
  QStringList geleider;
  for (const int taal : {0, 1, 2}) {
    SCOPED_TRACE("language " + std::to_string(taal));
    RapportTest::SetUp();
    rekenparameters = bewaard;
    eenheden_metrisch = false;
    taal_index = taal_keuze = taal_berekening = taal;
    zet_circuit(circuit_statisch_kw, veiligheidstypen.serienr[12], 55, 0.86, 100);
    enkel_kabel.legwijze = legwijze_D_grond;
    enkel_kabel.grondkabeldiepte = 0.83;
    enkel_kabel.temp_amb = 27;
    enkel_kabel.aantalbanen_ernaastonder_welgeenluchtstroom = 0;  // air between trays: not in the ground
    const QStringList r = bereken_en_druk_af();
    for (const auto& rij : rijen) {
      const char* label = taal == 0 ? rij.nl : taal == 1 ? rij.en : rij.de;
      QString w = waarde(r, QString::fromUtf8(label));
      if (taal != 1) w.replace(QLatin1Char(','), QLatin1Char('.'));
      if (!rij.waarde) {
        geleider << w;
        continue;
      }
      EXPECT_TRUE(w.startsWith(QString::fromUtf8(rij.waarde))) << label << ": " << w.toStdString();
    }
    EXPECT_TRUE(test_presenter().meldingen.empty());
  }
  taal_berekening = taal_was;
  ASSERT_EQ(geleider.size(), 3);
  EXPECT_TRUE(geleider[0].endsWith(QStringLiteral("°F"))) << geleider[0].toStdString();
  EXPECT_EQ(geleider[0], geleider[1]);
  EXPECT_EQ(geleider[1], geleider[2]);
}

}  // namespace
