#include "app/about.h"

#include <QFile>
#include <cmath>

#include "common/instellingen.h"
#include "common/printerlogo.h"
#include "common/versie.h"
#include "common/woorden.h"

namespace {

int rond(double x) {
  return static_cast<int>(std::nearbyint(x));
}

}  // namespace

int geheugen_gib(qint64 bytes) {
  return rond(static_cast<double>(bytes) / 1073741824.0);
}

void lees_geheugen(qint64& totaal_bytes, qint64& vrij_bytes) {
  totaal_bytes = 0;
  vrij_bytes = 0;
  QFile f(QStringLiteral("/proc/meminfo"));
  if (!f.open(QIODevice::ReadOnly)) return;
  for (const QByteArray& regel : f.readAll().split('\n')) {
    const QList<QByteArray> delen = regel.simplified().split(' ');
    if (delen.size() < 2) continue;
    const qint64 kib = delen[1].toLongLong();
    if (delen[0] == "MemTotal:") totaal_bytes = kib * 1024;
    if (delen[0] == "MemAvailable:") vrij_bytes = kib * 1024;
  }
}

AboutTeksten maak_about_teksten(bool bij_start, qint64 totaal_bytes, qint64 vrij_bytes) {
  static const char* const start[6] = {"&Verder", "&Proceed", "&Weiter", "&Procéder", "&Proceder", "&Procedere"};
  static const char* const menu[6] = {"&Sluiten", "&Close", "&Schließen", "&Fermer", "&Cerrar", "&Chiudere"};
  AboutTeksten t;
  t.versie = QStringLiteral("Release ") + versietekst + QLatin1Char(' ');
  t.bedrijf = verdubbel_ampersand(bedrijfsnaam);
  t.programma = verdubbel_ampersand(programma_tekst);
  t.systeem = QStringLiteral("Operating system: ") + geef_windows_versie();
  t.geheugen = QStringLiteral("Total RAM memory / Available RAM memory on this computer:  ") +
               QString::number(geheugen_gib(totaal_bytes)) + QStringLiteral(" / ") +
               QString::number(geheugen_gib(vrij_bytes)) + QStringLiteral(" GBytes");
  if (taal_index >= 0 && taal_index <= 5)
    t.sluiten = QString::fromUtf8(bij_start ? start[taal_index] : menu[taal_index]);
  return t;
}

QString geef_voorwaarden_bestand() {
  return programmamap + QStringLiteral("/Conditions.txt");
}

QString lees_voorwaarden() {
  QFile f(geef_voorwaarden_bestand());
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

AboutMaat about_voorwaarden_maat(int hoogte, int sluiten_onder, int memo_onder, double s) {
  const int marge = rond(40 * s);
  const int kort = rond(20 * s) + sluiten_onder + marge;
  const int lang = rond(30 * s) + memo_onder + marge;
  AboutMaat m;
  if (hoogte > rond(50 * s) + kort + marge) {
    m.hoogte = kort;
    m.top = rond(120 * s);
  } else {
    m.hoogte = lang;
    m.top = rond(60 * s);
    m.focus_sluiten = true;
  }
  return m;
}
