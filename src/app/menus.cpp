#include "app/menus.h"

#include "common/instellingen.h"
#include "common/opstart.h"
#include "common/printerlogo.h"
#include "common/register.h"
#include "common/taal.h"
#include "engine/vervolgvragen_voeding.h"
#include "model/landregels.h"
#include "model/modules.h"

namespace {

bool is_noname(const QString& naam) {
  return naam.compare(QStringLiteral("noname"), Qt::CaseInsensitive) == 0;
}

QString bestandsdeel(const QString& map, const QString& naam) {
  if (is_noname(naam)) return QString();
  if (map.isEmpty()) return QLatin1Char('[') + naam + QLatin1Char(']');
  return QLatin1Char('[') + map + QLatin1Char('/') + naam + QLatin1Char(']');
}

}  // namespace

QString maak_hoofdcaption(const QString& map, const QString& naam) {
  return QStringLiteral("AMPORA® V") + versietekst + QString(8, QLatin1Char(' ')) + bedrijfsnaam +
         QString(9, QLatin1Char(' ')) + bestandsdeel(map, naam);
}

QString maak_berekeningscaption(const QString& map, const QString& naam) {
  return QStringLiteral("AMPORA® ") + versietekst + QStringLiteral(" - ") + bedrijfsnaam + QStringLiteral("  ") +
         bestandsdeel(map, naam);
}

void zet_captions(const QString& map, const QString& naam) {
  if (taal_index < 0 || taal_index > 5) return;
  hoofdvenster().toon_captions(maak_hoofdcaption(map, naam), maak_berekeningscaption(map, naam));
}

RecenteMenu maak_lastfiles_menu(const QString& sleutel, int breedte) {
  RecenteMenu menu;
  if (heeft_parameter_r()) return menu;
  for (int n = 1; n <= aantal_recente_bestanden; ++n) {
    const QString nr = QString::number(n);
    const QString map = lees_registry_string(sleutel, QStringLiteral("menu_path_") + nr);
    const QString naam = lees_registry_string(sleutel, QStringLiteral("menu_file_") + nr);
    const QString ext = lees_registry_string(sleutel, QStringLiteral("menu_ext_") + nr);
    // Digits 1 to 9 are the items' accelerators.
    const QString voor = n <= 9 ? QStringLiteral("&") + nr + QLatin1Char(' ') : nr + QLatin1Char(' ');
    menu[n].caption = voor + verkort_pad(map, breedte) + QLatin1Char('/') + naam + QLatin1Char('.') + ext;
    menu[n].zichtbaar = !naam.isEmpty() && !is_noname(naam);
  }
  return menu;
}

void vul_lastfiles_menu(const QString& sleutel, int breedte) {
  hoofdvenster().toon_lastfiles_menu(maak_lastfiles_menu(sleutel, breedte));
}

void zet_taalmenu() {
  // The sixth language has no word for Dutch and ticks nothing.
  const QString nl = taal_index >= 0 && taal_index <= 4 ? geef_taalnaam(0) : QString();
  hoofdvenster().toon_taalmenu(nl, taal_index >= 0 && taal_index <= 4 ? taal_index : -1);
}

int land_vink(int landcode) {
  for (std::size_t i = 0; i < land_items.size(); ++i) {
    if (land_items[i].code != landcode) continue;
    if (landcode == 3 || landcode == 4 || landcode == 30) return -1;
    return static_cast<int>(i);
  }
  return -1;
}

void zet_landmenu(bool met_meldingen) {
  hoofdvenster().toon_landmenu(land_index);
  zet_land(met_meldingen);
}

void kies_taal(int taal) {
  zet_menu_enabled(false, false);
  taal_index = taal;
  taal_berekening = taal;
  zet_schermteksten_taal(-1);
  roep(vensterkoppelingen.toon_in_nieuwe_taal);
  zet_taalmenu();
  zet_menu_enabled(true, true);
  // Every switch restores the captions the texts emptied.
  zet_captions(bestand_map, bestand_naam);
  meld_taal_gewijzigd();
}

void kies_land(int landcode) {
  land_index = landcode;
  zet_landmenu(true);
  // The country may bring other units and sizes: the forms show them at once, or a figure on show would
  // be read in units it was not written in.
  roep(vensterkoppelingen.toon_in_nieuwe_taal);
  meld_land_gewijzigd();
}
