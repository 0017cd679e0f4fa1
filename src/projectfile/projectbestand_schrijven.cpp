// Writing a project file.
#include <QFileInfo>
#include <cerrno>

#include "common/bezig.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/shell.h"
#include "common/tekstbestand.h"
#include "common/voortgang.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "projectfile/projectbestand.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/projectindeling.h"

namespace {

const char* const notitie_scheiding = "-#-#-#-#-#-#-#-#-#-";

// A notes line that equals the separator is written with its first character as a reference, so that
// it cannot end the pad when read.
void schrijf_notitieregel(RegelSchrijver& s, const QString& regel) {
  if (regel == QLatin1String(notitie_scheiding))
    s.regel("&#45;#-#-#-#-#-#-#-#-#-");
  else
    s.tekst(regel);
}

void schrijf_notities(RegelSchrijver& s) {
  s.regel("MEMO1");
  for (const QString& r : geef_notitieregels(1)) schrijf_notitieregel(s, r);
  s.regel(notitie_scheiding);
  s.regel("MEMO2");
  for (const QString& r : geef_notitieregels(2)) schrijf_notitieregel(s, r);
  s.regel(notitie_scheiding);
}

// About 1.3 MB for the tables and the fixed sections, 13 kB per circuit block.
qsizetype geschatte_grootte() {
  qsizetype blokken = 12;
  for (int t = 0; t <= stamkabel_max; ++t)
    if (stamkabels.lees(t).sub_kw[0] > 0.0001) blokken += 2;
  for (int r = 1; r <= verdeelnet_max; ++r)
    if (!verdeelnet_namen[r].isEmpty()) ++blokken;
  return qsizetype(1400000) + blokken * 14000;
}

void meld_schrijffout(const QString& naam, const QString& fout) {
  toon_melding(melding_fout, QString(), fout, QStringLiteral("Fout tijdens bestand schrijven: ") + naam, fout,
               QStringLiteral("Error while file write: ") + naam, fout,
               QStringLiteral("Kontrolle, während des Schreibens der Datei: ") + naam);
}

// The values the writer had to adjust, in one message: how many, and where the first one lies.
void meld_afwijkingen(const std::vector<Schrijfafwijking>& afwijkingen) {
  if (afwijkingen.empty()) return;
  const Schrijfafwijking& a = afwijkingen.front();
  QString sectie = QString::fromLatin1(a.sectie.data(), static_cast<qsizetype>(a.sectie.size()));
  sectie.remove(QLatin1Char('-'));
  sectie = sectie.trimmed();
  const QString plaats = QString::number(a.regel) + (sectie.isEmpty() ? QString() : QStringLiteral(" (") + sectie + QLatin1Char(')'));
  const QString n = QString::number(afwijkingen.size());
  toon_melding(melding_waarschuwing, QString(),
               n + QStringLiteral(" waarde(n) konden niet worden opgeslagen zoals ze zijn en zijn aangepast, zodat "
                                  "het bestand leesbaar blijft."),
               QStringLiteral("Eerste: regel ") + plaats + QStringLiteral(": ") + a.waarde +
                   QStringLiteral(" opgeslagen als ") + a.geschreven + QLatin1Char('.'),
               n + QStringLiteral(" value(s) could not be saved as they are and were adjusted, so that the file "
                                  "stays readable."),
               QStringLiteral("First: line ") + plaats + QStringLiteral(": ") + a.waarde +
                   QStringLiteral(" saved as ") + a.geschreven + QLatin1Char('.'),
               n + QStringLiteral(" Wert(e) konnten nicht so gespeichert werden, wie sie sind, und wurden angepasst, "
                                  "damit die Datei lesbar bleibt."),
               QStringLiteral("Erster: Zeile ") + plaats + QStringLiteral(": ") + a.waarde +
                   QStringLiteral(" gespeichert als ") + a.geschreven + QLatin1Char('.'));
}

}  // namespace

namespace {
void vul_projectinhoud(RegelSchrijver& s, bool stil, const std::function<void(Mijlpaal)>& bij_mijlpaal,
                       std::vector<Schrijfafwijking>* afwijkingen) {
  s.geheel(projectbestand_formaat);
  VeldSchrijver v(s);
  v.bij_mijlpaal = bij_mijlpaal;
  Doelen d;
  indeling_project_761(v, d);
  if (!stil) schrijf_notities(s);
  s.regel("end_of_all_memos");
  if (afwijkingen) *afwijkingen = std::move(v.afwijkingen);
}

// A project marked read-only stays as it is: the safe write's rename would replace it all the same.
bool is_alleen_lezen(const QString& bestandsnaam, QString& fout) {
  const QFileInfo bestaand(bestandsnaam);
  if (!bestaand.isFile() || (bestaand.permissions() & QFileDevice::WriteOwner)) return false;
  fout = geef_io_fouttekst(EACCES);
  return true;
}
}  // namespace

QByteArray maak_projectinhoud(bool stil, const std::function<void(Mijlpaal)>& bij_mijlpaal,
                              std::vector<Schrijfafwijking>* afwijkingen) {
  RegelSchrijver s(geschatte_grootte());
  vul_projectinhoud(s, stil, bij_mijlpaal, afwijkingen);
  return s.neem_inhoud();
}

bool schrijf_projectbestand(const QString& bestandsnaam, const QByteArray& inhoud, bool melden) {
  QString fout;
  if (!is_alleen_lezen(bestandsnaam, fout) && schrijf_bestand_veilig(bestandsnaam, inhoud, fout)) return true;
  if (melden) meld_schrijffout(bestandsnaam, fout);
  return false;
}

bool do_opslaan_berekeningsbestand(const QString& pad, const QString& extensie, bool stil) {
  WachtcursorSlot cursor;  // before the lock, whose wait shows the busy cursor too
  BezigSlot slot;
  const bool op_gebruikersdraad = is_gebruikersdraad();
  // What a save killed before its rename left beside the project goes now.
  for (const char* e : {".amx", ".bak", ".bk"}) ruim_tijdelijke_kopieen_op(pad + QLatin1String(e));
  if (!stil) {
    const QString vorige = pad + QStringLiteral(".amx");
    if (is_bestand_leesbaar(vorige))
      kopieer_bestand(vorige, pad + QStringLiteral(".bak"), true, false, false, true);
    if (getoond_tip_001 == 0 &&
        toon_melding(
            melding_tip, QString(),
            QStringLiteral("Indien u een bestaande berekeningsbestand overschrijft, wordt er een "
                           "backup-bestaand gemaakt met de toevoeging .BAK"),
            QString(),
            QStringLiteral("If you overwrite an existing calculation file, a backup file will be created "
                           "with the extension .BAK"),
            QString(),
            QStringLiteral("Wenn Sie eine bestehende Berechnungsdatei überschreiben, wird eine Backup-datei "
                           "mit dem Extension .BAK erstellt"),
            QString(), QString(), QStringLiteral("niet meer tonen")) == melding_knop2)
      getoond_tip_001 = 1;
    toon_splash(QStringLiteral("Bewaren"), QStringLiteral("Saving"), QStringLiteral("Speichern"), 9, -1);
  }
  static constexpr Mijlpaal stappen[] = {Mijlpaal::na_kop,
                                         Mijlpaal::na_generatoren,
                                         Mijlpaal::na_pv,
                                         Mijlpaal::na_rekenparameters,
                                         Mijlpaal::na_stamkabels,
                                         Mijlpaal::na_kolombreedten,
                                         Mijlpaal::na_userbeveiligingen,
                                         Mijlpaal::na_rekenmachine};
  std::function<void(Mijlpaal)> bij_mijlpaal;
  if (!stil)
    bij_mijlpaal = [](Mijlpaal m) {
      if (std::find(std::begin(stappen), std::end(stappen), m) != std::end(stappen)) stap_splash();
    };
  std::vector<Schrijfafwijking> afwijkingen;
  // The file is written while it is made, on a thread of its own, so that the system and the disk work
  // alongside; it replaces the old one only once whole.
  const QString bestandsnaam = pad + extensie;
  QString fout;
  bool gelukt = !is_alleen_lezen(bestandsnaam, fout);
  if (gelukt) {
    VeiligeSchrijver bestand(bestandsnaam, true, true);
    RegelSchrijver s([&bestand](const char* p, qsizetype n) { bestand.schrijf(p, n); });
    vul_projectinhoud(s, stil, bij_mijlpaal, &afwijkingen);
    s.spoel();
    gelukt = bestand.voltooi(fout);
  }
  // A silent save off the user-interface thread shows nothing; it only reports its result.
  if (!gelukt && (!stil || op_gebruikersdraad)) meld_schrijffout(bestandsnaam, fout);
  if (!stil) {
    stap_splash();
    wacht_ms(1000);
    sluit_splash();
    // Only a save that wrote the notes pads makes them saved.
    if (gelukt) notities_gewijzigd = false;
    meld_afwijkingen(afwijkingen);
  }
  return gelukt;
}
