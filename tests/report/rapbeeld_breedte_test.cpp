// The report's lines on the page: none runs past the right end of the page frame's rules.
#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "model/modules.h"
#include "rapport_omgeving.h"
#include "report/brand_rookklasse.h"
#include "report/paginakader.h"
#include "report/rapport_regel.h"
#include "report/schema.h"

namespace {

// Courier at 10 points advances 6 points a character; columns step 10 mm. The footer's rule, 80
// characters from column 1, is the widest line the report draws on purpose.
constexpr double teken_mm = 6.0 * 25.4 / 72.0;
double einde_mm(const OpgenomenRegel& r) {
  return (r.kolom + 1) * 10.0 + r.tekst.size() * teken_mm * r.grootte / 10.0;
}
const double rechterrand_mm = 2 * 10.0 + 80 * teken_mm;

class RapbeeldBreedte : public RapportTest {
 protected:
  // The recorded lines that end past the frame, each with its column.
  QStringList te_breed() const {
    QStringList uit;
    for (const OpgenomenRegel& r : opname.regels)
      if (einde_mm(r) > rechterrand_mm + 0.01)
        uit << QString::number(r.kolom) + QStringLiteral("|") + r.tekst;
    return uit;
  }
};

}  // namespace

// The whole report of a motor on two routes with every option printed, in Dutch, English and German.
TEST_F(RapbeeldBreedte, EveryLineOfTheReportStaysWithinTheFrame) {
  for (int taal : {0, 1, 2}) {
    SCOPED_TRACE(taal);
    taal_index = taal;
    zet_motor_twee_routes();
    // The Dutch table's longest use function and side.
    enkel_kabel.brandklassen.Gebruiksfunctie = 16;
    enkel_kabel.brandklassen.Grenswaarden = 0;
    // Names as long as a user may type them.
    enkel_circuit.kast_naam = QStringLiteral("HV-1 Laagspanningshoofdverdeelinrichting Noordvleugel kelder");
    enkel_circuit.tag_nr = QStringLiteral("SD-Hoofdverdeler-Noordvleugel-Technische-Ruimte-Kelder-B2");
    const RapportInvoer invoer = invoer_twee_routes();
    QStringList breed;
    opname.wis();
    print_paginakop(1, true, 1, QString());
    breed << te_breed();
    for (const RapportSectie& s : rapport_secties()) {
      opname.wis();
      s.print(invoer);
      for (const QString& r : te_breed()) breed << QString::fromLatin1(s.naam) + QStringLiteral(": ") + r;
    }
    opname.wis();
    print_schema(invoer);
    print_paginavoet(1, true, 0);
    breed << te_breed();
    EXPECT_TRUE(breed.isEmpty()) << breed.join(QLatin1Char('\n')).toStdString();
  }
}

// A choice of the Dutch fire-class table too long for the value column goes on under it, whole.
TEST_F(RapbeeldBreedte, LongFireClassChoiceIsPrintedWholeUnderItsLabel) {
  taal_index = 1;
  zet_motor_twee_routes();
  enkel_kabel.brandklassen.Gebruiksfunctie = 16;
  enkel_kabel.brandklassen.Grenswaarden = 0;
  opname.wis();
  print_brand_en_rookklasse(1, 0, QString(), enkel_kabel, {});
  const QStringList r = neem_regels();
  const QString inspringing(waarde_positie, QLatin1Char(' '));
  // The value of a row and the lines under it that hold only the value column.
  auto waarde_van = [&](const QString& label) {
    const qsizetype i = r.indexOf(rij(r, label));
    if (i < 0) return QString();
    QString w = r[i].mid(waarde_positie).trimmed();
    for (qsizetype j = i + 1; j < r.size() && r[j].startsWith(inspringing); ++j)
      w += QLatin1Char(' ') + r[j].trimmed();
    return w;
  };
  EXPECT_EQ(waarde_van(QStringLiteral("Gebruiksfunctie")),
            QStringLiteral("12a. Bouwwerk geen gebouw zijnde: tunnel of tunnelvormig bouwwerk voor verkeer"));
  EXPECT_EQ(waarde_van(QStringLiteral("Grenswaarden")),
            QStringLiteral("Zijde grenzend aan de binnenlucht: extra beschermde vluchtroute"));
  EXPECT_EQ(waarde(r, QStringLiteral("Vrijgesteld")), QStringLiteral("nee"));
}
