#include "engine/vervolgvragen_voeding.h"

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/taal.h"
#include "model/meldingvlaggen.h"

namespace {
constexpr int keuze_kortsluitvermogen = 1;
constexpr int hoogste_keuze = 3;

int binnen_keuzen(int waarde) {
  return waarde >= 0 && waarde <= hoogste_keuze ? waarde : keuze_kortsluitvermogen;
}
}  // namespace

void meld_land_gewijzigd() {
  if (getoond_melding_144 != 0) return;
  const QString land = geef_landnaam(land_index, taal_index, false);
  const int antwoord = toon_melding(
      melding_info, QString(),
      QStringLiteral("Deze gewijzigde keuze voor aan ander land (naar: ") + land +
          QStringLiteral(") wordt bewaard bij het oplaan van de berekening."),
      QStringLiteral("(om de landkeuze vast in het programma zelf in te stellen, kies instellingen in het "
                     "hoofdmenu)."),
      QStringLiteral("This changed choice for another country (to: ") + land +
          QStringLiteral(") is saved when saving the calculation."),
      QStringLiteral(
          "(to keep the country selection fixed in the program itself, choose settings in the main "
          "menu)."),
      QStringLiteral("Diese geänderte Länderauswahl (auf: ") + land +
          QStringLiteral(") wird beim Speichern der Berechnung gespeichert."),
      QStringLiteral("(um die Länderauswahl im Programm selbst festzulegen, wählen Sie Einstellungen im "
                     "Hauptmenü)."),
      QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString(), 1);
  if (antwoord == melding_knop2) getoond_melding_144 = 1;
}

void meld_taal_gewijzigd() {
  if (getoond_melding_145 != 0) return;
  const int antwoord = toon_melding(
      melding_info, QString(),
      QStringLiteral("Deze gewijzigde taalkeuze wordt bewaard bij het opslaan van de berekening."),
      QStringLiteral("(om deze taalkeuze vast in het programma zelf in te stellen, kies instellingen in het "
                     "hoofdmenu)."),
      QStringLiteral("This changed choice for another language is saved when saving the calculation."),
      QStringLiteral(
          "(to keep this language selection fixed in the program itself, choose settings in the main "
          "menu)."),
      QStringLiteral("Diese geänderte Sprachauswahl wird beim Speichern der Berechnung gespeichert."),
      QStringLiteral("(um diese Sprachauswahl im Programm selbst festzulegen, wählen Sie Einstellungen im "
                     "Hauptmenü)."),
      QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString(), 2);
  if (antwoord == melding_knop2) getoond_melding_145 = 1;
}

void meld_generator_kortsluitstroom() {
  if (getoond_tip_075 != 0) return;
  const int antwoord = toon_melding(
      melding_info, QString(),
      QStringLiteral(
          "Een generator levert weinig kortsluitstroom. Meestal kan dan de kortsluitlengte van de kabel "
          "niet berekend worden, maar u heeft de volgende mogelijkheden:"),
      QStringLiteral(
          "- de magnetische instelling laag zetten\r- de kortsluitlengteberekening uitzetten\r- in "
          "instellingen in het hoofdmenu alleen 3-fasen kortsluiting mogelijk instellen."),
      QStringLiteral(
          "A generator provides little short-circuit current. Usually then the short-circuit length of "
          "the cannot be calculated, but you have the following options:"),
      QStringLiteral("- set the magnetic setting low\r- turn off the short circuit length calculation\r- in "
                     "settings in the main menu set only 3 phase short circuit possible."),
      QStringLiteral(
          "Ein Generator liefert wenig Kurzschlussstrom. Meistens kann dann die Kurzschlusslänge des "
          "Kabels nicht berechnet werden, aber Sie haben folgende Möglichkeiten:"),
      QStringLiteral(
          "- die magnetische Einstellung niedrig setzen\r- die Kurzschlusslängenberechnung ausschalten\r- "
          "in den Einstellungen im Hauptmenü nur 3-phasigen Kurzschluss möglich einstellen."),
      QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString(), 2);
  if (antwoord == melding_knop2) getoond_tip_075 = 1;
}

int index_naar_keuze_kortsluitvermogen(int lijstindex) {
  return binnen_keuzen(lijstindex);
}

int keuze_kortsluitvermogen_naar_index(int keuze) {
  return binnen_keuzen(keuze);
}
