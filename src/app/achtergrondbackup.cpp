#include "app/achtergrondbackup.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "common/bezig.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/register.h"
#include "common/woorden.h"
#include "help/helpinfo.h"
#include "model/meldingvlaggen.h"
#include "projectfile/projectbestand.h"

namespace {

void meld_backup_mislukt(const QString& bestand) {
  toon_melding(melding_fout, QString(), QStringLiteral("De backup kon niet worden geschreven:"), bestand,
               QStringLiteral("The backup could not be written:"), bestand,
               QStringLiteral("Das Backup konnte nicht geschrieben werden:"), bestand);
}

// Explains the backup until the user closes the explanation or asks not to see it again; "open help" shows
// the help on the setting and then the explanation once more.
void toon_uitleg(const QString& bestand) {
  MeldingArgs m;
  m.soort = melding_info;
  m.tekst[0] = {QStringLiteral("Alvorens de berekening te starten wordt eerst een backup gemaakt met extensie .BK. "
                               "De backup wordt in de achtergrond uitgevoerd terwijl de berekening loopt."),
                QStringLiteral("De bestandnaam is: ") + bestand};
  m.tekst[1] = {QStringLiteral("A backup is made before starting the calculation. The extension of it is .BK. The "
                               "backup is performed in the background while the calculation is running."),
                QStringLiteral("The file name is: ") + bestand};
  m.tekst[2] = {QStringLiteral("Bevor die Berechnung beginnt wird eine Backup erstellt. Die Extension davon ist .BK. "
                               "Die Backup wird im Hintergrund durchgeführt, während die Berechnung läuft."),
                QStringLiteral("Der Dateiname ist: ") + bestand};
  m.knop[0] = {QString(), QStringLiteral("niet meer tonen"), QStringLiteral("open help")};
  m.focus = 2;
  static const char* const zie_ook[3] = {"De bestands extensies in gebruik in Ampora",
                                         "File extensions as used in Ampora",
                                         "Kabel-Datei Extentions im Einsatz in Ampora"};
  for (;;) {
    const int antwoord = toon_melding(m);
    if (antwoord == melding_knop1) return;
    if (antwoord == melding_knop2) {
      getoond_tip_071 = 1;
      return;
    }
    wis_helpinfo();
    helpinfo.item_tag = QStringLiteral("Instellingen_algemeen.CB_backupmakenbyberekenen");
    helpinfo.zie_ook[1].link = QStringLiteral("general.Fileextenstions");
    helpinfo.zie_ook[1].visible =
        taal_index >= 0 && taal_index <= 2 ? QString::fromUtf8(zie_ook[taal_index]) : QString();
    check_helptoets(helptoets_f1);
  }
}

}  // namespace

bool schrijf_bk_backup(const QString& pad, const QByteArray& inhoud) {
  const bool gelukt = schrijf_projectbestand(pad, inhoud, false);
  // The report is queued before the lock goes, so whoever waits for the lock finds it waiting.
  if (!gelukt)
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(app, [pad] { meld_backup_mislukt(pad); }, Qt::QueuedConnection);
  zet_vrijgave();
  return gelukt;
}

void do_backup_inbackgroud_while_calculate() {
  if (maak_hoofdletters(bestand_naam) == QStringLiteral("NONAME")) return;
  if (maak_hoofdletters(lees_registry_string(registersleutel, QStringLiteral("backupmakenbyberekenen"))) !=
      QStringLiteral("TRUE"))
    return;
  const QString pad = bestand_map + QLatin1Char('/') + bestand_naam + QStringLiteral(".bk");
  if (getoond_tip_071 == 0) toon_uitleg(pad);
  // The lock is taken here and handed to the task, so no load, save or exit starts between the snapshot
  // and the end of the write.
  wacht_op_vrijgave();
  const QByteArray inhoud = maak_projectinhoud(true);
  QThreadPool::globalInstance()->start([pad, inhoud] { schrijf_bk_backup(pad, inhoud); });
}
