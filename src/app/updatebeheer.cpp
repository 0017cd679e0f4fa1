#include "app/updatebeheer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QRegularExpression>
#include <QStringList>

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/presenter.h"
#include "common/register.h"
#include "common/registercatalogus.h"
#include "common/shell.h"
#include "common/tekstbestand.h"
#include "common/voortgang.h"
#include "common/woorden.h"
#include "model/referentie_hulp.h"

namespace {

constexpr int regel_versie = 1;
constexpr int regel_grootte = 3;
constexpr int regel_sha256 = 4;
constexpr int regel_nieuw_nl = 6;
constexpr int regels_nodig = 9;

// The checksum entry: 64 hexadecimal digits.
QByteArray lees_sha256(const QString& tekst) {
  static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
  return hex.match(tekst).hasMatch() ? QByteArray::fromHex(tekst.toLatin1()) : QByteArray();
}

QString stand_tekst(Versielijst::Stand stand) {
  switch (stand) {
    case Versielijst::Stand::geen_adres:
      return kies_taal(QStringLiteral("Geen updateadres ingesteld."),
                       QStringLiteral("No update address set."),
                       QStringLiteral("Keine Update-Adresse eingestellt."));
    case Versielijst::Stand::onveilig_adres:
      return kies_taal(QStringLiteral("Het updateadres is niet beveiligd (alleen https)."),
                       QStringLiteral("The update address is not secure (https only)."),
                       QStringLiteral("Die Update-Adresse ist nicht gesichert (nur https)."));
    case Versielijst::Stand::geen_verbinding:
      return kies_taal(QStringLiteral("Geen internetverbinding."), QStringLiteral("No internet connection."),
                       QStringLiteral("Kein Verbindung mit Internet."));
    case Versielijst::Stand::leeg:
      return kies_taal(QStringLiteral("De versielijst van de updateserver is leeg."),
                       QStringLiteral("The version list of the update server is empty."),
                       QStringLiteral("Die Versionsliste des Update-Servers ist leer."));
    case Versielijst::Stand::te_groot:
      return kies_taal(QStringLiteral("De versielijst van de updateserver is te groot (meer dan 64 KiB)."),
                       QStringLiteral("The version list of the update server is too large (over 64 KiB)."),
                       QStringLiteral("Die Versionsliste des Update-Servers ist zu groß (über 64 KiB)."));
    case Versielijst::Stand::onbruikbaar:
      return kies_taal(QStringLiteral("De versielijst van de updateserver is onleesbaar."),
                       QStringLiteral("The version list of the update server is unreadable."),
                       QStringLiteral("Die Versionsliste des Update-Servers ist unlesbar."));
    case Versielijst::Stand::goed:
      break;
  }
  return QString();
}

Versielijst::Stand adres_stand(const QString& adres) {
  if (adres.isEmpty()) return Versielijst::Stand::geen_adres;
  return is_veilig_webadres(adres) ? Versielijst::Stand::goed : Versielijst::Stand::onveilig_adres;
}

void meld_fout(const QString& nl, const QString& en, const QString& de, const QString& regel2 = QString()) {
  toon_melding(melding_fout, QString(), nl, regel2, en, regel2, de, regel2);
}

void meld_niet_gedownload(const QString& bestand) {
  const QString b = QStringLiteral("[") + bestand + QStringLiteral("]");
  meld_fout(QStringLiteral("De update kon niet gedownload worden naar: ") + b,
            QStringLiteral("The update could not be downloaded to: ") + b,
            QStringLiteral("Das Update konnte nicht heruntergeladen werden: ") + b);
}

void meld_onvolledig(qint64 grootte, qint64 verwacht, const QString& bestand) {
  const QString g = QString::number(grootte);
  const QString v = QString::number(verwacht);
  toon_melding(
      melding_info, QString(),
      QStringLiteral("Er zijn ") + g + QStringLiteral(" Bytes gedownload. Dat hadden echter ") + v +
          QStringLiteral(" Bytes moeten zijn. Bij een slechte internetverbindingen kunnen er te weinig bytes "
                         "gedownload zijn."),
      QStringLiteral("\r(Bestand: ") + bestand + QStringLiteral(")"),
      QStringLiteral("There are ") + g + QStringLiteral(" Bytes downloaded. This should have been ") + v +
          QStringLiteral(
              " Bytes. In case of a bad internet connection, there may be too few bytes downloaded."),
      QStringLiteral("\r(File: ") + bestand + QStringLiteral(")"),
      QStringLiteral("Es sind ") + g + QStringLiteral(" Bytes heruntergeladen. Das hatten aber ") + v +
          QStringLiteral(" Bytes sein sollen. Im Falle einer schlechten Internetverbindung können zu wenige "
                         "Bytes heruntergeladen werden sein."),
      QStringLiteral("\r(Datei: ") + bestand + QStringLiteral(")"));
}

void meld_controlesom_fout(const QString& bestand) {
  meld_fout(
      QStringLiteral("De gedownloade setup komt niet overeen met de controlesom uit de versielijst en is "
                     "verwijderd."),
      QStringLiteral("The downloaded setup does not match the checksum of the version list and has been "
                     "deleted."),
      QStringLiteral("Das heruntergeladene Setup stimmt nicht mit der Prüfsumme der Versionsliste überein "
                     "und wurde gelöscht."),
      QStringLiteral("\r[") + bestand + QStringLiteral("]"));
}

void meld_te_groot(qint64 verwacht, const QString& bestand) {
  const QString v = QString::number(verwacht);
  const QString b = QStringLiteral("\r[") + bestand + QStringLiteral("]");
  meld_fout(QStringLiteral("De server stuurde meer dan de ") + v +
                QStringLiteral(" Bytes van de versielijst; de setup is niet opgeslagen."),
            QStringLiteral("The server sent more than the ") + v +
                QStringLiteral(" Bytes of the version list; the setup has not been saved."),
            QStringLiteral("Der Server sandte mehr als die ") + v +
                QStringLiteral(" Bytes der Versionsliste; das Setup wurde nicht gespeichert."),
            b);
}

// The lines of the list: the byte-order mark, if any, says the encoding; CR LF, LF and CR end a line.
QStringList lijstregels(const QByteArray& bytes) {
  QString tekst;
  if (bytes.startsWith("\xEF\xBB\xBF"))
    tekst = QStringDecoder(QStringDecoder::Utf8)(bytes.mid(3));
  else if (bytes.startsWith("\xFF\xFE"))
    tekst = QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
  else if (bytes.startsWith("\xFE\xFF"))
    tekst = QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
  else
    tekst = decodeer_ansi(bytes);
  tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList regels = tekst.split(QLatin1Char('\n'));
  if (tekst.endsWith(QLatin1Char('\n'))) regels.removeLast();
  return regels;
}

}  // namespace

bool is_versietekst(const QString& tekst) {
  static const QRegularExpression vorm(QStringLiteral("^\\d{1,9}\\.\\d{1,9}\\.\\d{1,9}-\\d{1,9}$"));
  return vorm.match(tekst).hasMatch();
}

void parse_versie(const QString& tekst, int& a, int& b, int& c, int& d) {
  // Positions are 1-based as the version text is read: each part runs up to its separator.
  const int n = static_cast<int>(tekst.size());
  auto teken = [&](int i) { return i >= 1 && i <= n ? tekst[i - 1] : QChar(); };
  auto deel = [&](int van, int tot) { return tekst.mid(van - 1, qMax(0, tot - van + 1)); };
  auto getal = [](const QString& t, int& uit, const char* fout) {
    bool ok = false;
    const int x = lees_geheel(t, &ok);
    if (ok)
      uit = x;
    else
      presenter().eenvoudige_melding(QLatin1String(fout));
  };
  int i = 1;
  while (teken(i) != QLatin1Char('.') && i < n) ++i;
  getal(deel(1, i - 1), a, "Program errror 87091");
  int start = i + 1;
  i = start;
  while (teken(i) != QLatin1Char('.') && i < n) ++i;
  getal(deel(start, i - 1), b, "Program errror 870912");
  start = i + 1;
  i = start;
  while (teken(i) != QLatin1Char('-') && i < n) ++i;
  getal(deel(start, i - 1), c, "Program errror 87093");
  start = i + 1;
  getal(deel(start, n), d, "Program errror 87094");
}

bool is_versie_ouder(const QString& tekst1, const QString& tekst2) {
  int v1[4] = {0, 0, 0, 0};
  int v2[4] = {0, 0, 0, 0};
  parse_versie(tekst1, v1[0], v1[1], v1[2], v1[3]);
  parse_versie(tekst2, v2[0], v2[1], v2[2], v2[3]);
  for (int i = 0; i < 4; ++i)
    if (v1[i] != v2[i]) return v1[i] < v2[i];
  return false;
}

Versielijst haal_versielijst() {
  Versielijst lijst;
  const QString adres = lees_instelling("update_versielijst_adres");
  lijst.stand = adres_stand(adres);
  if (lijst.stand != Versielijst::Stand::goed) return lijst;
  QByteArray inhoud;
  bool te_groot = false;
  PlatformDiensten::HttpStroom stroom;
  stroom.stuk = [&](const QByteArray& stuk) {
    te_groot = inhoud.size() + stuk.size() > versielijst_grootste;
    if (!te_groot) inhoud += stuk;
    return !te_groot;
  };
  QString fout;
  if (!platform().http_get_stroom(adres, stroom, fout)) {
    lijst.stand = te_groot ? Versielijst::Stand::te_groot : Versielijst::Stand::geen_verbinding;
    return lijst;
  }
  if (inhoud.trimmed().isEmpty()) {
    lijst.stand = Versielijst::Stand::leeg;
    return lijst;
  }
  const QStringList regels = lijstregels(inhoud);
  lijst.stand = Versielijst::Stand::onbruikbaar;
  if (regels.size() < regels_nodig) return lijst;
  const QString versie = regels[regel_versie].trimmed();
  bool ok = false;
  const qint64 grootte = regels[regel_grootte].trimmed().toLongLong(&ok);
  const QByteArray sha = lees_sha256(regels[regel_sha256].trimmed());
  if (!is_versietekst(versie) || !ok || grootte < 1 || sha.isEmpty()) return lijst;
  lijst.stand = Versielijst::Stand::goed;
  lijst.versie = versie;
  lijst.grootte = grootte;
  lijst.sha256 = sha;
  for (int t = 0; t < 3; ++t) lijst.nieuw[t] = regels[regel_nieuw_nl + t];
  return lijst;
}

UpdateStand bepaal_update_stand() {
  UpdateStand s;
  platform().zet_wachtcursor(true);
  const Versielijst lijst = haal_versielijst();
  const bool goed = lijst.stand == Versielijst::Stand::goed;
  s.online_versie = goed ? lijst.versie : stand_tekst(lijst.stand);
  s.eigen_versie = versietekst;
  if (goed) s.nieuw = kies_taal(lijst.nieuw[0], lijst.nieuw[1], lijst.nieuw[2]);
  s.nieuwer = goed && is_versietekst(versietekst) && is_versie_ouder(versietekst, lijst.versie);

  QString melden = lees_instelling("updatemelden");
  if (melden != QLatin1String("ja") && melden != QLatin1String("nee")) {
    melden = QStringLiteral("ja");
    schrijf_instelling("updatemelden", melden);
  }
  s.update_melden = melden == QLatin1String("ja");
  via_proxy = lees_instelling("proxy").toUpper() == QLatin1String("TRUE");
  s.via_proxy = via_proxy;
  platform().zet_wachtcursor(false);
  return s;
}

void schrijf_update_melden(bool melden) {
  schrijf_instelling("updatemelden", melden ? QStringLiteral("ja") : QStringLiteral("nee"));
}

void schrijf_via_proxy(bool proxy) {
  via_proxy = proxy;
  schrijf_instelling("proxy", proxy ? QStringLiteral("true") : QStringLiteral("false"));
}

bool bevestig_setup_download() {
  const QString r = QStringLiteral("\r");
  const int antwoord = toon_melding(
      melding_waarschuwing, QString(),
      QStringLiteral(
          "U heeft gekozen om een nieuwere setup op te halen. Deze kunt u naar keuze ergens opslaan op "
          "uw harde schijf."),
      QStringLiteral("Na downloaden graag het volgende doen:") + r +
          QStringLiteral("▪  De huidige kabelberekening afsluiten.") + r +
          QStringLiteral("▪  De nieuwe opgehaalde setup opstarten vanuit bestandsbeheer."),
      QStringLiteral(
          "You have chosen to retrieve a newer setup. You can save this somewhere on your hard disk."),
      QStringLiteral("After downloading please do the following:") + r +
          QStringLiteral("▪  Close the current cable calculation.") + r +
          QStringLiteral("▪  Launch the new retrieved setup from file manager."),
      QStringLiteral(
          "Sie haben sich entschieden, ein neueres Setup abzurufen. Sie können diese irgendwo auf Ihrer "
          "Festplatte speichern."),
      QStringLiteral("Nach dem Download gehen Sie bitte wie folgt vor:") + r +
          QStringLiteral("▪  Schließen Sie die aktuelle Kabelberechnung.") + r +
          QStringLiteral("▪  Starten Sie das neue heruntegeladen Setup von aus dem Dateimanager."),
      QStringLiteral("Ok"), QStringLiteral("annuleren"), QString(), 1);
  if (antwoord != melding_knop1) return false;

  MeldingArgs let_op;
  let_op.soort = melding_waarschuwing;
  let_op.tekst[0] = {
      QStringLiteral("Let op: "),
      QStringLiteral("▪  u moet dus nog wel zelf de gedownloade setup installeren.") + r +
          QStringLiteral("▪  niet eerst deinstalleren want dat verwijdert uw opstart gedeelte.")};
  let_op.tekst[1] = {QStringLiteral("Please note: "),
                     QStringLiteral("▪  you still have to install the downloaded setup yourself.") + r +
                         QStringLiteral("▪  do not uninstall first because this deletes your startup part.")};
  let_op.tekst[2] = {QStringLiteral("Bitte beachten: "),
                     QStringLiteral("▪  Sie müssen also das heruntergeladene Setup selbst installieren") + r +
                         QStringLiteral("▪  Nicht deinstallieren, da sonst dies das Startteil löscht.")};
  let_op.knop[0][0] = QStringLiteral("Ik snap het");
  let_op.knop[1][0] = QStringLiteral("I know");
  let_op.knop[2][0] = QStringLiteral("Ich verstehe");
  toon_melding(let_op);
  return true;
}

QString voorgestelde_setup_naam(const QString& versie) {
  // Only a version text goes into the name; anything else the server sent is left out.
  return QStringLiteral("ampora_setup_") + (is_versietekst(versie) ? versie : QString()) +
         QStringLiteral(".exe");
}

SetupDownload download_setup(const QString& bestand, const DownloadVolgen& volgen) {
  const Versielijst lijst = haal_versielijst();
  if (lijst.stand != Versielijst::Stand::goed) {
    meld_fout(QStringLiteral("Geen internetverbinding. Sessie wordt afgebroken."),
              QStringLiteral("No Internet connection. Session is aborted."),
              QStringLiteral("Keine Internetverbindung. Session wird abgebrochen."),
              lijst.stand == Versielijst::Stand::geen_verbinding
                  ? QString()
                  : QStringLiteral("\r") + stand_tekst(lijst.stand));
    return SetupDownload::geen_verbinding;
  }
  const QString adres = lees_instelling("update_setup_adres");
  if (adres_stand(adres) != Versielijst::Stand::goed) {
    meld_fout(stand_tekst(adres_stand(adres)), stand_tekst(adres_stand(adres)),
              stand_tekst(adres_stand(adres)));
    return SetupDownload::geen_verbinding;
  }

  // Written beside the target and put in its place only when whole and matching.
  QSaveFile uit(bestand);
  if (!uit.open(QIODevice::WriteOnly)) {
    meld_niet_gedownload(bestand);
    return SetupDownload::niet_gedownload;
  }
  QCryptographicHash sha(QCryptographicHash::Sha256);
  qint64 ontvangen = 0;
  bool te_groot = false, schrijffout = false, afgebroken = false;
  PlatformDiensten::HttpStroom stroom;
  stroom.afbreken = [&] {
    afgebroken = afgebroken || (volgen.afbreken && volgen.afbreken());
    return afgebroken;
  };
  stroom.stuk = [&](const QByteArray& stuk) {
    if (stroom.afbreken()) return false;
    te_groot = ontvangen + stuk.size() > lijst.grootte;
    if (te_groot) return false;
    schrijffout = uit.write(stuk) != stuk.size();
    if (schrijffout) return false;
    sha.addData(stuk);
    ontvangen += stuk.size();
    return true;
  };
  stroom.voortgang = [&](qint64, qint64) {
    if (volgen.voortgang) volgen.voortgang(ontvangen, lijst.grootte);
  };
  QString fout;
  const bool opgehaald = platform().http_get_stroom(adres, stroom, fout);
  if (!opgehaald || stroom.afbreken() || ontvangen < lijst.grootte || sha.result() != lijst.sha256)
    uit.cancelWriting();
  if (afgebroken) return SetupDownload::afgebroken;
  if (te_groot) {
    meld_te_groot(lijst.grootte, bestand);
    return SetupDownload::te_groot;
  }
  if (!opgehaald || schrijffout) {
    meld_niet_gedownload(bestand);
    return SetupDownload::niet_gedownload;
  }
  if (ontvangen < lijst.grootte) {
    meld_onvolledig(ontvangen, lijst.grootte, bestand);
    return SetupDownload::onvolledig;
  }
  if (sha.result() != lijst.sha256) {
    meld_controlesom_fout(bestand);
    return SetupDownload::controlesom_fout;
  }
  if (!uit.commit()) {
    meld_niet_gedownload(bestand);
    return SetupDownload::niet_gedownload;
  }
  return SetupDownload::gelukt;
}

bool vraag_afsluiten_na_download(const QString& bestand) {
  MeldingArgs vraag;
  vraag.soort = melding_vraag;
  const QString b = QStringLiteral("\r[") + bestand + QStringLiteral("]");
  vraag.tekst[0] = {QStringLiteral("Uw setup is gedownload.") + b, QStringLiteral("\rAmpora nu sluiten?")};
  vraag.tekst[1] = {QStringLiteral("Your setup has been downloaded.") + b,
                    QStringLiteral("\rNow close Ampora?")};
  vraag.tekst[2] = {QStringLiteral("Ihr Setup wurde heruntergeladen.") + b,
                    QStringLiteral("\rAmpora jetzt schließen?")};
  vraag.knop[0] = {QStringLiteral("&Nee"), QStringLiteral("Afsluiten"), QString()};
  vraag.knop[1] = {QStringLiteral("&No"), QStringLiteral("Terminate"), QString()};
  vraag.knop[2] = {QStringLiteral("&Nein"), QStringLiteral("Abschließen"), QString()};
  vraag.focus = 1;
  return toon_melding(vraag) == melding_knop2;
}
