// New calculation, opening a project file and the re-run of the screen on show.
#include <QDir>
#include <QFileInfo>

#include "app/bestandscommandos.h"
#include "app/hoofdvenster.h"
#include "app/menus.h"
#include "app/opstart.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/notities.h"
#include "common/platform.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/undo.h"
#include "projectfile/projectbestand.h"
#include "projectfile/projectgegevens.h"

namespace {

bool een_module_bezet() {
  return soort_module_1 || soort_module_3 || soort_module_4 || soort_module_5 || soort_module_6 ||
         soort_module_7 || soort_module_8;
}

// A question in the three languages with Dutch captions the dialog words itself; focus on the second button.
MeldingArgs vraag(const QString& nl, const QString& en, const QString& de, const QString& knop2) {
  MeldingArgs m;
  m.soort = melding_vraag;
  m.tekst[0][0] = nl;
  m.tekst[1][0] = en;
  m.tekst[2][0] = de;
  m.knop[0] = {QStringLiteral("Ja"), knop2, QString()};
  m.focus = 2;
  return m;
}

void sluit_berekeningsvensters() {
  zet_print_enabled(0);
  zet_menu_enabled(false, false);
  hoofdvenster().sluit_berekeningsvensters();
}

}  // namespace

bool is_noname(const QString& naam) {
  return naam.compare(QStringLiteral("noname"), Qt::CaseInsensitive) == 0;
}

bool do_nieuwe_berekening(bool vragen, bool vensters_sluiten, double fractie, bool zonder_wachten) {
  if (vragen && een_module_bezet()) {
    MeldingArgs m = vraag(QStringLiteral("Overschrijf alle instellingen en ingevoerde gegevens?"),
                          QStringLiteral("Overwrite all values?"),
                          QStringLiteral("Überschreib alle Einstellungen und eingegeben Daten?"),
                          QStringLiteral("Annuleren"));
    m.links = 100;
    m.boven = 100;
    if (toon_melding(m) == melding_knop2) {
      platform().zet_wachtcursor(false);
      return false;
    }
  }
  platform().zet_wachtcursor(true);
  if (vragen) fractie = 0.5;
  if (vensters_sluiten) sluit_berekeningsvensters();
  bestand_naam = QStringLiteral("noname");
  const int scherm = huidig_scherm;  // the reset to the defaults would forget the screen on show
  if (zonder_wachten)
    initialiseer_variabelen_zonder_wachten(geef_kabeldef_naam(), fractie);
  else
    initialiseer_variabelen(geef_kabeldef_naam(), fractie);
  wis_projectgegevens();
  // The new calculation's history starts here: undo must not bring the previous project's values back.
  wis_alle_historie();
  wis_historie(undo_pagina_enkel);
  // Clear keeps the calculation form on show: what is entered next is single-cable work that New asks
  // about before overwriting it (the reset cleared the module's flag).
  if (!vensters_sluiten) soort_module_1 = true;
  huidig_scherm = scherm;
  zet_schermteksten_taal(vragen ? 1.0 : fractie);
  zet_menu_enabled(false, true);
  wis_notitieblok1();
  wis_notitieblok2();
  notities_gewijzigd = false;
  zet_captions(QString(), bestand_naam);
  zet_taalmenu();
  zet_landmenu(false);
  kastventilatie_afdrukken = false;
  roep(vensterkoppelingen.reset_rekenmachine);
  roep(vensterkoppelingen.reset_gids);
  roep(vensterkoppelingen.toon_gids_volgende_stap);
  if (!vensters_sluiten) huidig_scherm = 0;
  platform().zet_wachtcursor(false);
  return true;
}

void do_nieuw() {
  zet_menu_enabled(false, false);
  if (do_nieuwe_berekening(true, true, -1)) toon_berekeningsform_in_hoofdvenster();
  // A cancelled question still calculates what is on show.
  roep(vensterkoppelingen.bereken);
  zet_menu_enabled(true, true);
}

void do_wis_gegevens() {
  zet_menu_enabled(false, false);
  // The calculation form stays, its further results go: they were those of the values cleared.
  if (do_nieuwe_berekening(true, false, -1)) roep(vensterkoppelingen.sluit_verdere_resultaten);
  roep(vensterkoppelingen.toon_alle_invoergroepen);
  zet_menu_enabled(true, true);
}

void toon_berekeningsform_in_hoofdvenster() {
  platform().zet_wachtcursor(true);
  zet_print_enabled(0);
  if (!soort_module_1) {
    soort_module_1 = true;
    roep(vensterkoppelingen.toon_alle_invoergroepen);
    zet_opslaan_enabled(true);
  }
  hoofdvenster().toon_berekeningsform();
  platform().zet_wachtcursor(false);
}

bool laad_berekening(const QString& map_in, const QString& naam_in, double fractie) {
  // Copies: callers pass bestand_map and bestand_naam themselves, which the reset to the defaults changes.
  const QString map = map_in, naam = naam_in;
  platform().zet_wachtcursor(true);
  // The reset to the defaults runs only after the file has been checked, so a failed open changes nothing;
  // the screen on show stays unless the file names the one it was saved on.
  const int scherm = huidig_scherm;
  const bool gelezen = do_laad_berekeningsbestand(map, naam, fractie, [fractie, scherm] {
    initialiseer_variabelen(geef_kabeldef_naam(), fractie);
    huidig_scherm = scherm;
  });
  if (gelezen) {
    platform().zet_wachtcursor(true);
    bestand_map = map;
    bestand_naam = naam;
    if (notitieblok1.aantal() > 1) {
      notitieblok1.venster.links = 0;
      open_notitieblok1(false, getoond_tip_015);
      open_notitieblok2(false, getoond_tip_015);
    }
    if (notitieblok2.aantal() > 1) {
      notitieblok2.venster.links = 0;
      open_notitieblok2(false, getoond_tip_015);
    }
    notities_gewijzigd = false;
    // The loader emptied the history; the file's values are where undo stops, so that the first change
    // after opening can be taken back too.
    wis_historie(undo_pagina_enkel);
    // The project read is on the calculation form: New asks before overwriting it (the reset before the
    // read cleared the module's flag).
    soort_module_1 = true;
    // The file now heads the recent-files list: both menus show it at once.
    vul_lastfiles_menu(registersleutel, 20);
    roep(vensterkoppelingen.toon_alle_invoergroepen);
    zet_taalmenu();
  }
  zet_captions(bestand_map, bestand_naam);
  return gelezen;
}

void herbereken_huidig_scherm() {
  platform().zet_wachtcursor(true);
  const int t = huidig_scherm;
  int tab = 0;
  // 12 to 14 are the tabs of the further results; 99 is the calculator, not a tab.
  if (t >= 12 && t != 99) {
    huidig_scherm = 12;
    tab = t - 12;
    if (tab > 2) huidig_scherm = 1;
  }
  switch (huidig_scherm) {
    case 1:
      roep(vensterkoppelingen.bereken);
      break;
    case 12:
      toon_berekeningsform_in_hoofdvenster();
      roep(vensterkoppelingen.toon_verdere_resultaten, tab);
      break;
    case 99:
      roep(vensterkoppelingen.toon_rekenmachine);
      break;
    default:
      // Nothing is calculated again: further results on show would be those of the inputs replaced.
      roep(vensterkoppelingen.sluit_verdere_resultaten);
      break;
  }
  platform().zet_wachtcursor(false);
}

bool vraag_ververs_instellingen() {
  if (!hoofdvenster().berekeningsform_zichtbaar()) return true;
  return toon_melding(vraag(QStringLiteral("Ververs alle instellingen?"), QStringLiteral("Refresh all values?"),
                            QStringLiteral("Erneuen alle Einstellungen? "), QStringLiteral("Nee"))) == melding_knop1;
}

void splits_bestandspad(const QString& pad, QString& map, QString& naam) {
  const QString schoon = QDir::cleanPath(pad);
  const qsizetype scheiding = schoon.lastIndexOf(QLatin1Char('/'));
  map = scheiding > 0 ? schoon.left(scheiding) : (scheiding == 0 ? QStringLiteral("/") : QString());
  naam = schoon.mid(scheiding + 1);
  // The dialog supplies the extension; a name without one is kept whole.
  if (naam.size() > 4 && naam[naam.size() - 4] == QLatin1Char('.')) naam.chop(4);
}

void do_openen() {
  zet_menu_enabled(false, false);
  platform().zet_wachtcursor(true);
  BestandsKeuze k;
  k.titel = QStringLiteral("Open");
  k.filter = QStringLiteral("Ampora files (*.amx)");
  k.extensie = QStringLiteral("amx");
  k.map = bestand_map;
  k.naam = bestand_naam + QStringLiteral(".amx");
  const QString pad = hoofdvenster().kies_bestand(k);
  if (!pad.isEmpty()) {
    QString map, naam;
    splits_bestandspad(pad, map, naam);
    // The loader reads <name>.amx: a typed "kast.bak" must not open kast.amx in its place. Kept whole, such
    // a name is refused by the loader and the work stays as it was.
    if (!pad.endsWith(QStringLiteral(".amx"), Qt::CaseInsensitive)) naam = QFileInfo(pad).fileName();
    if (vraag_ververs_instellingen()) laad_berekening(map, naam, -1);
  }
  herbereken_huidig_scherm();
  zet_menu_enabled(true, true);
  platform().zet_wachtcursor(false);
}
