#include "model/predicaten.h"

#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/register.h"

namespace {
// Repairs the voltage; true when the registry gave no usable voltage and 400 V was taken.
bool herstel_spanning(int foutnr, int plaatsnr, int& spanning, const QString& nl, const QString& en,
                      const QString& de) {
  const QString nr = QString::number(foutnr) + QLatin1Char('-') + QString::number(plaatsnr);
  const QString was = QString::number(spanning);
  toon_melding(
      melding_fout, QString(),
      QStringLiteral("Programma fout nr ") + nr + QStringLiteral(", (delen door nul),  ") + nl,
      QStringLiteral("De spanning (was ") + was + QStringLiteral(" V) wordt nu op default ingesteld.."),
      QStringLiteral("Program error nr ") + nr + QStringLiteral(", (devide by zero), ") + en,
      QStringLiteral("The voltage (was ") + was + QStringLiteral(" V) will now be set to default.."),
      QStringLiteral("Programmfehlernr ") + nr + QStringLiteral(", (teilen durch Null),  ") + de,
      QStringLiteral("Der Wert (war ") + was +
          QStringLiteral(" V) wird auf die Standardspannung umgestellt.."));

  const QString tekst = lees_registry_string(registersleutel, QStringLiteral("Voltage_LS"));
  bool ok = false;
  const double waarde = maak_invoer_numeriek(tekst).trimmed().toDouble(&ok);
  const bool bruikbaar =
      !tekst.isEmpty() && ok && std::isfinite(waarde) && std::nearbyint(waarde) >= 1 && waarde < 2147483647.0;
  QString gezet;
  if (bruikbaar) {
    spanning = static_cast<int>(std::nearbyint(waarde));
    gezet = tekst;
  } else {
    toon_melding(
        melding_fout, QString(),
        QStringLiteral("Programma fout nr ") + nr + QStringLiteral(", geen toegang tot de Registry,  ") + nl,
        QStringLiteral(
            "Het probleem met toegang tot de Registry in Windows moet eerst worden opgelost! Er wordt "
            "nu wel een nieuwe poging gedaan."),
        QStringLiteral("Program error nr ") + nr + QStringLiteral(", no access to the Registry, ") + en,
        QStringLiteral(
            "The problem with accessing the Registry in Windows must be solved first! A new attempt is "
            "now being made, however."),
        QStringLiteral("Programmfehlernr ") + nr + QStringLiteral(", kein Zugriff auf die Registry,  ") + de,
        QStringLiteral(
            "Das Problem mit dem Zugriff auf die Registry in Windows muss zuerst gelöst werden! Nun "
            "wird jedoch ein neuer Versuch unternommen."));
    spanning = 400;
    gezet = QStringLiteral("400");
    schrijf_registry_string(registersleutel, QStringLiteral("Voltage_LS"), gezet);
  }
  toon_melding(melding_info, QString(),
               QStringLiteral("De spanning werd nu ingesteld op ") + gezet + QStringLiteral(" V."), QString(),
               QStringLiteral("The voltage was now set to ") + gezet + QStringLiteral(" V."), QString(),
               QStringLiteral("Die Spannung wurde jetzt auf ") + gezet + QStringLiteral(" V umgestellt."),
               QString());
  return !bruikbaar;
}
}  // namespace

void check_spanning_niet_nul(int foutnr, int plaatsnr, int& spanning, const QString& tekst_nl,
                             const QString& tekst_en, const QString& tekst_de) {
  if (spanning >= 1) return;
  herstel_spanning(foutnr, plaatsnr, spanning, tekst_nl, tekst_en, tekst_de);
}

void check_spanning_niet_nul(int foutnr, int plaatsnr, lijst1& circuit, const QString& tekst_nl,
                             const QString& tekst_en, const QString& tekst_de) {
  if (circuit.Unet >= 1) return;
  if (herstel_spanning(foutnr, plaatsnr, circuit.Unet, tekst_nl, tekst_en, tekst_de)) {
    circuit.fasen_is_3 = true;
    circuit.acdc_is_ac = true;
  }
}

void geef_afscherming_default(int& afscherming) {
  afscherming = land_index == 0 ? afscherming_HD604 : afscherming_HD603;
}

void zet_afscherming_default(lijst2& kabel) {
  geef_afscherming_default(kabel.afgeschermd);
  kabel.aarde = 0;
}
