#include "versie.h"

#include <QSysInfo>

#include "instellingen.h"
#include "melding.h"
#include "opstart.h"
#include "register.h"

namespace {
QString datumtekst(const QDate& d) {
  return d.toString(QStringLiteral("yyyyMMdd"));
}

int als_getal(const QString& tekst) {
  bool ok = false;
  const int n = tekst.trimmed().toInt(&ok);
  return ok ? n : 0;
}
}  // namespace

void maak_versie_info(int hoofd, int sub, int uitgave, int build, QString& tekst, int& versie,
                      int& build_nr) {
  tekst = QStringLiteral("%1.%2.%3-%4").arg(hoofd).arg(sub).arg(uitgave).arg(build);
  versie = (QString::number(hoofd) + QString::number(sub) + QString::number(uitgave)).toInt();
  build_nr = build;
}

void lees_versie_info(QString& tekst, int& versie, int& build_nr) {
  maak_versie_info(versie_hoofd, versie_sub, versie_uitgave, versie_build, tekst, versie, build_nr);
}

void zet_versie_in_registry() {
  zet_versie_in_registry(QDate::currentDate());
}

void zet_versie_in_registry(const QDate& vandaag) {
  schrijf_registry_string(registersleutel, QStringLiteral("version"), QString::number(programma_versie));
  schrijf_registry_string(registersleutel, QStringLiteral("version_sub"), QString::number(programma_build));
  schrijf_registry_string(registersleutel, QStringLiteral("version_datum"), datumtekst(vandaag));
}

void check_versie_ouderdom(const QString& sleutel) {
  check_versie_ouderdom(sleutel, QDate::currentDate());
}

void check_versie_ouderdom(const QString& sleutel, const QDate& vandaag) {
  const QString teller = QStringLiteral("version_check2jaaroud");
  if (!bestaat_registry_waarde(sleutel, teller)) {
    schrijf_registry_string(sleutel, teller, QStringLiteral("1"));
    if (!bestaat_registry_waarde(sleutel, QStringLiteral("version")))
      schrijf_registry_string(sleutel, QStringLiteral("version"), QString::number(programma_versie));
    if (!bestaat_registry_waarde(sleutel, QStringLiteral("version_sub")))
      schrijf_registry_string(sleutel, QStringLiteral("version_sub"), QString::number(programma_build));
    if (!bestaat_registry_waarde(sleutel, QStringLiteral("version_datum")))
      schrijf_registry_string(sleutel, QStringLiteral("version_datum"), datumtekst(vandaag));
    return;
  }

  const int versie = als_getal(lees_registry_string(sleutel, QStringLiteral("version")));
  const int build = als_getal(lees_registry_string(sleutel, QStringLiteral("version_sub")));
  if (versie != programma_versie || build != programma_build) {
    zet_versie_in_registry(vandaag);
    schrijf_registry_string(sleutel, teller, QStringLiteral("1"));
    return;
  }

  const QString datum = lees_registry_string(sleutel, QStringLiteral("version_datum"));
  const int jaar = als_getal(datum.mid(0, 4));
  const int maand = als_getal(datum.mid(4, 2));
  const int maanden_oud = (12 * vandaag.year() + vandaag.month()) - (12 * jaar + maand);
  if (maanden_oud <= 24) return;

  const int n = als_getal(lees_registry_string(sleutel, teller));
  if (n < 30) {
    schrijf_registry_string(sleutel, teller, QString::number(n + 1));
    return;
  }
  schrijf_registry_string(sleutel, teller, QStringLiteral("1"));
  toon_melding(
      melding_waarschuwing, QString(),
      QStringLiteral("Ter aandacht dat uw versie van Ampora inmiddels twee jaar of meer oud is. Het is "
                     "wellicht verstandig een update te overwegen."),
      QString(),
      QStringLiteral("Please note that your version of Ampora is now two years or more old. You may want to "
                     "consider an update."),
      QString(),
      QStringLiteral("Bitte beachten Sie, dass Ihre Version von Ampora jetzt zwei Jahre oder mehr alt ist. "
                     "Vielleicht möchten Sie ein Update in Betracht ziehen."),
      QString());
}

QString geef_windows_versie() {
  if (heeft_parameter_r()) {
    // The major number of the distribution's version, else of the kernel.
    QString v = QSysInfo::productVersion().section(QLatin1Char('.'), 0, 0);
    bool ok = false;
    v.toInt(&ok);
    if (!ok) v = QSysInfo::kernelVersion().section(QLatin1Char('.'), 0, 0);
    return v;
  }
  const QString naam = QSysInfo::prettyProductName();
  if (naam.isEmpty()) return QStringLiteral("(unknown)");
  QString tekst = naam + QStringLiteral(", build ") + QSysInfo::kernelVersion() +
                  (sizeof(void*) == 8 ? QStringLiteral(", 64 Bit") : QStringLiteral(", 32 Bit"));
  const QString cpu = QSysInfo::currentCpuArchitecture();
  if (cpu == QLatin1String("x86_64"))
    tekst += QStringLiteral(", running on X86 64 bit.");
  else if (cpu == QLatin1String("i386"))
    tekst += QStringLiteral(", running on X86 32 bit.");
  else if (cpu == QLatin1String("arm64"))
    tekst += QStringLiteral(", running on ARM 64 bit.");
  else if (cpu == QLatin1String("arm"))
    tekst += QStringLiteral(", running on ARM 32 bit.");
  else
    tekst += QStringLiteral(", running on ") + cpu + QStringLiteral(".");
  return tekst;
}
