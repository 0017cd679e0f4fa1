#include "helpers/tijdelijk_model.h"

#include "common/instellingen.h"
#include "model/referentie_hulp.h"

QString tijdelijk_geef_locatie_omschrijving(int, int, const QString&) {
  return QString();
}

void tijdelijk_geef_modulenaam(int module, QString& tekst) {
  const QString nr = QString::number(module);
  switch (taal_index) {
    case 0:
      tekst = QStringLiteral(" -fout") + nr + QLatin1Char('-');
      break;
    case 1:
      tekst = QStringLiteral(" -error") + nr + QLatin1Char('-');
      break;
    case 2:
      tekst = QStringLiteral(" -Fehler") + nr + QLatin1Char('-');
      break;
    default:
      tekst = nr;
  }
}

QString tijdelijk_dataalg_map;

QString tijdelijk_geef_dataalg_map() {
  return tijdelijk_dataalg_map.isEmpty() ? referentie_dataalg_map() : tijdelijk_dataalg_map;
}

tijdelijk_lijstinfoHelp tijdelijk_helpinfo;
int tijdelijk_help_getoond = 0;

void tijdelijk_wis_helpinfo() {
  tijdelijk_helpinfo = tijdelijk_lijstinfoHelp();
}

void tijdelijk_check_helptoets(int toets) {
  if (toets == 112) ++tijdelijk_help_getoond;
}

tijdelijk_Tinfotekst_al_form tijdelijk_infotekst_al_form;

int tijdelijk_Tinfotekst_al_form::ShowModal() {
  ++aantal_getoond;
  return 1;
}
