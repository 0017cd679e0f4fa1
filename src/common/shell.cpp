#include "shell.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <thread>

#include "instellingen.h"
#include "melding.h"
#include "platform.h"
#include "presenter.h"
#include "tekstbestand.h"
#include "tijdelijke_map.h"

namespace {

void meld_startfout(const QString& doel, const QString& nl2, const QString& en2, const QString& de2) {
  toon_melding(melding_fout, QString(), QStringLiteral("Fout bij starten van: ") + doel + QStringLiteral("."),
               nl2, QStringLiteral("Error on launch of: ") + doel + QStringLiteral("."), en2,
               QStringLiteral("Fehler bei starten der: ") + doel + QStringLiteral("."), de2);
}

}  // namespace

bool open_document(const QString& doel, bool afdrukken, bool alleen_lezen_wissen) {
  platform().zet_wachtcursor(true);
  const QString hoofd = doel.toUpper();
  const bool mail = hoofd.startsWith(QLatin1String("MAILTO"));
  const bool web =
      !mail && (hoofd.startsWith(QLatin1String("HTTP")) || hoofd.startsWith(QLatin1String("WWW.")));

  bool gelukt = false;
  bool gemeld = false;
  if (mail) {
    gelukt = platform().open_url(doel);
  } else if (web) {
    // A bare "www." address gets its scheme, as a browser would add it.
    gelukt = platform().open_url(hoofd.startsWith(QLatin1String("WWW.")) ? QStringLiteral("https://") + doel
                                                                         : doel);
  } else {
    if (alleen_lezen_wissen) zet_alleen_lezen(doel, false);
    const QString pad = QFileInfo(doel).absoluteFilePath();
    const qsizetype scheiding = qMax(doel.lastIndexOf(QLatin1Char('/')), doel.lastIndexOf(QLatin1Char('\\')));
    if (scheiding >= 0) {
      const QString map = scheiding == 0 ? doel.left(1) : doel.left(scheiding);
      if (!QDir::setCurrent(map))
        presenter().eenvoudige_melding(QStringLiteral("Cannot find directory: ") + map);
    }
    if (QFileInfo::exists(pad)) {
      gelukt = afdrukken ? platform().druk_document(pad) : platform().open_url(pad);
    } else {
      const QString fout = geef_io_fouttekst(ENOENT);
      meld_startfout(doel, fout, fout, fout);
      gemeld = true;
    }
  }
  if (!gelukt && !gemeld) {
    if (afdrukken && !mail && !web)
      meld_startfout(doel, QStringLiteral("Er is geen programma gevonden dat dit bestand kan afdrukken."),
                     QStringLiteral("No program was found that can print this file."),
                     QStringLiteral("Es wurde kein Programm gefunden, das diese Datei drucken kann."));
    else
      meld_startfout(doel, QStringLiteral("Er is geen programma gevonden dat dit kan openen."),
                     QStringLiteral("No program was found that can open this."),
                     QStringLiteral("Es wurde kein Programm gefunden, das dies öffnen kann."));
  }
  if (!mail && !programmamap.isEmpty()) QDir::setCurrent(programmamap);
  wacht_ms(500);
  platform().zet_wachtcursor(false);
  return gelukt;
}

void start_windows_rekenmachine() {
  if (platform().start_rekenmachine()) return;
  toon_melding(
      melding_fout, QString(), QStringLiteral("Fout bij starten van de rekenmachine"),
      QStringLiteral(
          "Installeer een rekenmachine, bijvoorbeeld gnome-calculator, kcalc, galculator of xcalc."),
      QStringLiteral("Error running the calculator"),
      QStringLiteral(
          "Please install a calculator, for example gnome-calculator, kcalc, galculator or xcalc."),
      QStringLiteral("Fehler beim Aktivieren des Rechners"),
      QStringLiteral("Bitte installieren Sie einen Rechner, zum Beispiel gnome-calculator, kcalc, galculator "
                     "oder xcalc."));
}

bool download_naar_bestand(const QString& url, const QString& bestand) {
  QByteArray inhoud;
  QString fout;
  if (!platform().http_get(url, inhoud, fout)) return false;
  QSaveFile f(bestand);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(inhoud) != inhoud.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit() && QFileInfo::exists(bestand);
}

bool download_tekstbestand(const QString& url, bool ontcijferen, bool melden, QStringList& regels) {
  Q_UNUSED(ontcijferen);
  regels.clear();
  const QString map = geef_tijdelijke_map();
  const QString bestand = map + QStringLiteral("/x.txt");
  if (map.isEmpty() || !download_naar_bestand(url, bestand)) {
    if (melden) {
      const QString r2 = QStringLiteral("URL: ") + url;
      toon_melding(
          melding_fout, QString(),
          QStringLiteral("Fout: Internet blijkbaar niet toegankelijk, of niet voldoende toegang tot uw "
                         "bestandopslag."),
          r2,
          QStringLiteral("Error: Internet apparently not accessible, or not sufficient access to you file "
                         "storage."),
          r2,
          QStringLiteral("Fehler: Internet offenbar nicht zugänglich, oder kein ausreichender Zugriff auf "
                         "Ihren Dateispeicher."),
          r2);
    }
    return false;
  }
  QStringList lijst;
  int cursor = -1;
  if (!laad_bestand_in_lijst(lijst, bestand, cursor)) return false;
  QString regel;
  while (cursor < lijst.size() - 1) {
    lees_volgende_regel(lijst, regel, cursor);
    regels.append(regel);
  }
  vrij_lijst(lijst);
  return true;
}

void kopieer_naar_klembord(const QString& tekst) {
  platform().naar_klembord(tekst);
}

void wacht_ms(int ms) {
  if (ms <= 0) return;
  // Halves go to the even neighbour: 5 ms waits nothing, 15 and 25 ms both wait 20 ms.
  int stappen = ms / 10;
  const int rest = ms % 10;
  if (rest > 5 || (rest == 5 && stappen % 2 == 1)) ++stappen;
  const bool gebruikersdraad = is_gebruikersdraad();
  for (int i = 0; i < stappen; ++i) {
    platform().slaap_ms(10);
    if (gebruikersdraad) platform().verwerk_gebeurtenissen();
  }
}


bool is_webpagina(const QString& adres) {
  const QUrl url(adres, QUrl::StrictMode);
  const QString schema = url.scheme().toLower();
  return url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https")) &&
         !url.host().isEmpty();
}
