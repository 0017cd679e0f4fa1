#include "engine/max_bedrijfstemp.h"

#include "common/melding.h"
#include "model/kabeltypen.h"
#include "model/locatie.h"

void check_max_bedrijfstemp_tov_omgeving(int modulenummer, int deelnummer, const QString& onderdeelnaam,
                                         lijst2& kabel) {
  const int type = kabel.kabeltype_volgnr;
  const int type_max = type >= 1 && type <= max_kabeltypen ? kabeltypen.kabelmaxbedrijfstemp[type] : 0;
  // The type's own maximum is never questioned.
  if (kabel.temp_core_maxbedrijfstemp == type_max) return;
  if (kabel.temp_core_maxbedrijfstemp >= kabel.temp_amb + 10) return;

  MeldingArgs a;
  a.soort = melding_waarschuwing;
  a.onderwerp = geef_locatie_omschrijving(modulenummer, deelnummer, onderdeelnaam);
  a.tekst[0] = {
      QStringLiteral("U heeft een maximum bedrijfstemperatuur van de kabel heeft ingesteld die lager "
                     "is dan de omgevingstemperatuur + 10 °C."),
      QStringLiteral("De maximum kabel bedrijfstemperatuur wordt nu aangepast.")};
  a.tekst[1] = {QStringLiteral("You set a maximum operating temperature of the cable which is less than the "
                               "ambient temperatur + 10 °C."),
                QStringLiteral("The maximum operating temperature will be corrected now.")};
  a.tekst[2] = {
      QStringLiteral("Sie haben eine maximum Betriebstemperatur vom Kabel eingestellt der niedriger "
                     "ist als die Umgebungstemperatur + 10 °C."),
      QStringLiteral("Die maximum Betriebstemperatur wird jetzt angepasst.")};
  a.knop[0] = {QStringLiteral("Klopt"), QStringLiteral("corrigeren"), QString()};
  a.knop[1] = {QStringLiteral("That's right"), QStringLiteral("correct"), QString()};
  a.knop[2] = {QStringLiteral("Stimmt"), QStringLiteral("korrigieren"), QString()};
  a.knop[3] = {QStringLiteral("est correct"), QStringLiteral("correct"), QString()};
  a.knop[4] = {QStringLiteral("es correcto"), QStringLiteral("correcto"), QString()};
  a.knop[5] = {QStringLiteral("правильно"), QStringLiteral("правильный"), QString()};
  a.focus = 1;
  if (toon_melding(a) != melding_knop2) return;

  kabel.temp_core_maxbedrijfstemp = kabel.temp_amb + 10;
  // A correction that would reach the type's own maximum stops there: a cable limited to its ambient
  // temperature could carry no current at all.
  if (!(static_cast<double>(kabel.temp_core_maxbedrijfstemp) < type_max + 0.001))
    kabel.temp_core_maxbedrijfstemp = type_max;
}
