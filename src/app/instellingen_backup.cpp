#include "app/instellingen_backup.h"

#include <QFileInfo>

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/register.h"
#include "common/registercatalogus.h"
#include "common/tekstbestand.h"
#include "common/woorden.h"

namespace {

constexpr int fout_backup_openen = 81164;
constexpr int getoonde_weigeringen = 10;
constexpr int getoonde_tekens = 60;

QString ingekort(const QString& tekst) {
  QString t = tekst;
  for (QChar& c : t)
    if (c.unicode() < 0x20) c = QLatin1Char(' ');
  return t.size() > getoonde_tekens ? t.left(getoonde_tekens) + QStringLiteral("…") : t;
}

void meld_geweigerd(const QStringList& geweigerd) {
  QStringList lijst = geweigerd.mid(0, getoonde_weigeringen);
  if (geweigerd.size() > getoonde_weigeringen) lijst << QStringLiteral("…");
  const QString regel2 = QStringLiteral("\r") + lijst.join(QLatin1Char('\r'));
  toon_melding(
      melding_waarschuwing, QString(),
      QStringLiteral("Niet alle regels van het backupbestand zijn hersteld: Ampora kent de naam niet of de "
                     "waarde is ongeldig."),
      regel2,
      QStringLiteral("Not every line of the backup file was restored: Ampora does not know the name or the "
                     "value is not valid."),
      regel2,
      QStringLiteral("Nicht alle Zeilen der Sicherungsdatei wurden wiederhergestellt: Ampora kennt den "
                     "Namen nicht oder der Wert ist ungültig."),
      regel2);
}

}  // namespace

QString voorgestelde_backup_naam(bool gecombineerd) {
  return huidige_tijd(2) +
         (gecombineerd ? QStringLiteral("_backup_kabel_settings")
                       : QStringLiteral("_backup_ampora_settings")) +
         QStringLiteral(".dat");
}

QString backup_pad(const QString& gekozen) {
  const QFileInfo info(gekozen);
  QString naam = info.fileName();
  if (!info.suffix().isEmpty()) naam.chop(info.suffix().size() + 1);
  return info.path() + QLatin1Char('/') + naam + QStringLiteral(".dat");
}

void schrijf_registerwaarde_backup(TekstBestand& f, const QString& naam) {
  f.schrijf_regel(naam);
  f.schrijf_regel(lees_registry_string(registersleutel, naam));
}

bool schrijf_instellingen_backup(const QString& pad, bool gecombineerd) {
  TekstBestand f;
  if (!open_tekstbestand_schrijven(f, pad, false)) return false;
  f.schrijf_int(programma_versie);
  for (const QString& naam : geef_backup_namen(gecombineerd)) schrijf_registerwaarde_backup(f, naam);
  f.sluit();
  if (!f.fout()) return true;
  toon_melding(melding_fout, QString(), QStringLiteral("Fout tijdens bestand schrijven: ") + pad, QString(),
               QStringLiteral("Error while file write: ") + pad, QString(),
               QStringLiteral("Fehler während des Schreibens der Datei: ") + pad, QString());
  return false;
}

HerstelUitkomst herstel_instellingen_backup(const QString& pad) {
  HerstelUitkomst uit;
  TekstBestand f;
  if (!open_tekstbestand_lezen(f, pad, false, fout_backup_openen)) return uit;
  uit.geopend = true;
  f.lees_regel();  // the version of the program that wrote it: any version restores
  while (!f.eof()) {
    const QString naam = f.lees_regel();
    const QString waarde = f.lees_regel();
    if (waarde.isEmpty()) continue;
    if (!is_backup_waarde(naam) || !is_geldige_registerwaarde(naam, waarde)) {
      uit.overgeslagen << ingekort(naam) + QStringLiteral(" = ") + ingekort(waarde);
      continue;
    }
    schrijf_registry_string(registersleutel, catalogus_naam(naam), waarde);
    ++uit.hersteld;
  }
  f.sluit();
  if (!uit.overgeslagen.isEmpty()) meld_geweigerd(uit.overgeslagen);
  return uit;
}
