// Saving: Save under the current name, Save as, and opening a recent file.
#include <QDir>
#include <QFileInfo>

#include "app/bestandscommandos.h"
#include "app/hoofdvenster.h"
#include "app/menus.h"
#include "common/bezig.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/register.h"
#include "common/tekstbestand.h"
#include "model/meldingvlaggen.h"
#include "model/projektinfo.h"
#include "projectfile/projectbestand.h"

namespace {

bool schrijf_project(const QString& map, const QString& naam) {
  return do_opslaan_berekeningsbestand(map + QLatin1Char('/') + naam, QStringLiteral(".amx"), false);
}

}  // namespace

QString veilige_bestandsnaam(const QString& omschrijving) {
  QString naam = omschrijving;
  naam.replace(QLatin1Char('/'), QLatin1Char(' '));
  naam.replace(QLatin1Char('\\'), QLatin1Char(' '));
  while (naam.contains(QStringLiteral(".."))) naam.replace(QStringLiteral(".."), QStringLiteral("."));
  naam = naam.trimmed();
  while (naam.startsWith(QLatin1Char('.'))) naam = naam.mid(1).trimmed();
  return naam.isEmpty() ? QStringLiteral("noname") : naam;
}

void do_opslaan() {
  zet_menu_enabled(false, false);
  platform().zet_wachtcursor(true);
  if (is_noname(bestand_naam)) {
    do_opslaan_als_commando();
  } else if (getoond_melding_100 != 0) {
    schrijf_project(bestand_map, bestand_naam);
  } else {
    const int antwoord = toon_melding(
        melding_info, QString(),
        QStringLiteral("Aandacht ervoor dat met deze knop om de berekening op te slaan, de bestaande file wordt "
                       "overgeschreven zonder bevestiging te vragen."),
        QString(),
        QStringLiteral("Pay attention that with this button to save the current calculation, the existing file is "
                       "overwritten without asking for confirmation."),
        QString(),
        QStringLiteral("Achten Sie darauf, dass mit dieser Schaltfläche um diese Berechnung zu Speichern, die "
                       "vorhandene Datei überschrieben wird, ohne um Bestätigung zu bitten."),
        QString(), QString(), QStringLiteral("annuleren"), QStringLiteral("niet meer tonen"), 2);
    if (antwoord == melding_knop3) getoond_melding_100 = 1;
    if (antwoord != melding_knop2) schrijf_project(bestand_map, bestand_naam);
  }
  platform().zet_wachtcursor(false);
  zet_menu_enabled(true, true);
}

bool do_opslaan_als() {
  if (bezig_vlag.bezet()) {
    toon_melding(melding_fout, QString(), QStringLiteral("Er is nog een bestand opslaan bezig"), QString(),
                 QStringLiteral("There is still a file saving in progress. Please try again."), QString(),
                 QStringLiteral("Es wird gerade eine Datei gespeichert. Bitte versuchen Sie es erneut."), QString());
    return false;
  }
  platform().zet_wachtcursor(true);
  BestandsKeuze k;
  k.opslaan = true;
  k.titel = QStringLiteral("Save as");
  k.filter = QStringLiteral("Ampora files (*.amx)");
  k.extensie = QStringLiteral("amx");
  k.map = bestand_map;
  // An unnamed calculation proposes its description; the user sees it in the dialog before it names a file.
  QString voorstel = bestand_naam;
  if (is_noname(bestand_naam) && !is_noname(projektinfo.omschrijving))
    voorstel = veilige_bestandsnaam(projektinfo.omschrijving);
  k.naam = voorstel + QStringLiteral(".amx");
  const QString pad = hoofdvenster().kies_bestand(k);
  if (pad.isEmpty()) {
    platform().zet_wachtcursor(false);
    return false;
  }
  QString map, naam;
  splits_bestandspad(pad, map, naam);
  // A typed name with a dot of its own ("Kast B.1.2") keeps it whole and gets the project's extension; cut
  // at its last dot it went to another project's file ("Kast B.amx").
  if (!pad.endsWith(QStringLiteral(".amx"), Qt::CaseInsensitive)) naam = QFileInfo(pad).fileName();
  const QString doel = map + QLatin1Char('/') + naam + QStringLiteral(".amx");
  // The question comes before anything changes: "Nee" leaves the open calculation's name as it was. It comes
  // for whatever the name holds: the new file is renamed over it, so a colleague's file this user cannot
  // read would otherwise go without a word.
  if (QFileInfo::exists(doel) && !vraag_overschrijven(doel)) {
    platform().zet_wachtcursor(false);
    return false;
  }
  platform().zet_wachtcursor(true);
  const bool gelukt = schrijf_project(map, naam);
  if (gelukt) {
    bestand_map = map;
    bestand_naam = naam;
    zet_captions(bestand_map, bestand_naam);
    if (!is_noname(bestand_naam)) {
      projektinfo.omschrijving = bestand_naam;
      zet_in_recente_bestanden(registersleutel, bestand_map, bestand_naam, QStringLiteral("amx"));
      vul_lastfiles_menu(registersleutel, 20);
    }
  }
  platform().zet_wachtcursor(false);
  return gelukt;
}

void do_opslaan_als_commando() {
  zet_menu_enabled(false, false);
  do_opslaan_als();
  zet_menu_enabled(true, true);
}

void do_open_lastfile(const QString& pad_waarde, const QString& bestand_waarde, const QString& ext_waarde,
                      bool vragen) {
  platform().zet_wachtcursor(true);
  const QString map = lees_registry_string(registersleutel, pad_waarde);
  const QString naam = lees_registry_string(registersleutel, bestand_waarde);
  const QString ext = lees_registry_string(registersleutel, ext_waarde);
  if (naam.isEmpty() || is_noname(naam)) {
    zet_menu_enabled(true, true);
    platform().zet_wachtcursor(false);
    return;
  }
  const bool is_project = ext.compare(QStringLiteral("amx"), Qt::CaseInsensitive) == 0;
  QString pad = map + QLatin1Char('/') + naam + QLatin1Char('.') + ext;
  // The loader opens <name>.amx; an entry written as "AMX" names the same project.
  if (is_project && !is_bestand_leesbaar(pad)) pad = map + QLatin1Char('/') + naam + QStringLiteral(".amx");
  if (!is_bestand_leesbaar(pad)) {
    platform().zet_wachtcursor(false);
    MeldingArgs m;
    m.links = 200;
    m.boven = 300;
    m.soort = melding_fout;
    m.tekst[0] = {QStringLiteral("Het opgevraagde bestand is niet langer in uw systeem aanwezig."),
                  QStringLiteral("Betreft: ") + pad};
    m.tekst[1] = {QStringLiteral("The requested file is no longer present in your system."),
                  QStringLiteral("File: ") + pad};
    m.tekst[2] = {QStringLiteral("Die angeforderte Datei ist nicht mehr in Ihrem System vorhanden."),
                  QStringLiteral("Datei: ") + pad};
    toon_melding(m);
    return;
  }
  QDir::setCurrent(map);
  if ((!vragen || vraag_ververs_instellingen()) && is_project) {
    zet_menu_enabled(false, false);
    laad_berekening(map, naam, -1);
    herbereken_huidig_scherm();
  }
  zet_menu_enabled(true, true);
  platform().zet_wachtcursor(false);
}
