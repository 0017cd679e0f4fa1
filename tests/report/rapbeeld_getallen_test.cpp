// Figures on the report's pages: a whole conductor size prints without a decimal in every language.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "common/instellingen.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "rapport_omgeving.h"
#include "report/aarding_doorsneden.h"
#include "report/kabelgegevens.h"

namespace {
class RapbeeldGetallen : public RapportTest {};
}  // namespace

TEST_F(RapbeeldGetallen, EarthingSizesPrintWholeSizesWithoutDecimalInEachLanguage) {
  struct Geval {
    int taal;
    const char* motorkabel;
    const char* rail;
  };
  const Geval gevallen[] = {
      {0, "Beschermingsleiding motorkabel", "Aardrail"},
      {1, "Protective conductor, motor cable", "Earth bar"},
      {2, "Schutzleiter, Motorkabel", "Erdungsschiene"},
  };
  // 2 x 25 mm² copper: each cable's protective conductor is 16 mm² (IEC 60364-5-54 Table 54.2, S/2 at
  // most 16 mm² up to 35 mm²).
  enkel_kabel.parallel = 2;
  enkel_kabel.doorsnedenr = doorsnede_nr(25);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.taal);
    taal_index = g.taal;
    print_aarding_doorsneden(1, 0, QString(), true, enkel_circuit, enkel_kabel, enkel_veiligheid);
    const QStringList r = neem_regels();
    const QString motor = waarde(r, QString::fromUtf8(g.motorkabel));
    EXPECT_TRUE(motor.startsWith(QStringLiteral("2x16 "))) << motor.toStdString();
    const QString rail = waarde(r, QString::fromUtf8(g.rail));
    EXPECT_FALSE(rail.section(QLatin1Char(' '), 0, 0).contains(QRegularExpression(QStringLiteral("[.,]0$"))))
        << rail.toStdString();
  }
}

// A protective conductor and neutral of a fixed 16 mm² in the cable data, on one route.
TEST_F(RapbeeldGetallen, FixedConductorSizesInTheCableDataPrintWholeInEachLanguage) {
  struct Geval {
    int taal;
    const char* pe;
    const char* nul;
  };
  const Geval gevallen[] = {
      {0, "Beschermingsleider (PE)", "Nulleider"},
      {1, "Protective conductor (PE)", "Neutral"},
      {2, "Schutzleiter (PE)", "Neutralleiter"},
  };
  zet_motor_twee_routes();
  enkel_kabel.dubbele_legwijze = false;
  enkel_kabel.max_afstand = -1;
  enkel_kabel.aarde = 5;
  enkel_kabel.aardevastedoorsnedenr = doorsnede_nr(16);
  enkel_kabel.nul = 5;
  enkel_kabel.nulvastedoorsnedenr = doorsnede_nr(16);
  const std::array<QString, 6> kop{};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.taal);
    taal_index = g.taal;
    print_kabel_gegevens(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid,
                         kop, invoer_twee_routes(), true, true, 45345);
    const QStringList r = neem_regels();
    EXPECT_TRUE(waarde(r, QString::fromUtf8(g.pe)).startsWith(QStringLiteral("16 ")))
        << rij(r, g.pe).toStdString();
    EXPECT_TRUE(waarde(r, QString::fromUtf8(g.nul)).startsWith(QStringLiteral("16 ")))
        << rij(r, g.nul).toStdString();
  }
}
