#include "opstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "bezig.h"
#include "instellingen.h"
#include "melding.h"
#include "platform.h"
#include "printen.h"
#include "register.h"
#include "registercatalogus.h"
#include "taakbalk.h"
#include "tekstbestand.h"
#include "tijdelijke_map.h"
#include "versie.h"

namespace {

QStringList parameters;

// A switch begins with "\" or "/" and is one word ("/R", "/H"); a word with a further separator
// or a point is a path, since paths here begin with "/" too.
bool is_schakelaar(const QString& woord) {
  if (woord.isEmpty()) return false;
  if (woord[0] != QLatin1Char('/') && woord[0] != QLatin1Char('\\')) return false;
  const QString rest = woord.mid(1);
  return !rest.contains(QLatin1Char('/')) && !rest.contains(QLatin1Char('\\')) &&
         !rest.contains(QLatin1Char('.'));
}

QString zonder_laatste_scheiding(QString pad) {
  if (pad.size() > 1 && (pad.endsWith(QLatin1Char('/')) || pad.endsWith(QLatin1Char('\\')))) pad.chop(1);
  return pad;
}

// The name less an extension of 3 to 6 characters.
QString zonder_extensie(const QString& naam) {
  const qsizetype n = naam.size();
  for (int lengte = 4; lengte <= 7; ++lengte)
    if (n >= lengte && naam[n - lengte] == QLatin1Char('.')) return naam.left(n - lengte);
  return naam;
}

QString geef_programmamap() {
  QString map = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  if (map.isEmpty()) map = QDir::currentPath();
  return zonder_laatste_scheiding(map);
}

bool sleutel_goed(const QString& sleutel) {
  if (sleutel.size() < 9 || sleutel[0] == QLatin1Char(' ')) return false;
  return sleutel[0] == QLatin1Char('S') && sleutel[3] == QLatin1Char('t') &&
         (sleutel[8] == QLatin1Char('\\') || sleutel[8] == QLatin1Char('/'));
}

void meld_programmafout(const QString& tekst) {
  toon_melding(melding_fout, QString(), tekst, QString(), tekst, QString(), tekst, QString());
}

}  // namespace

void zet_parameters(const QStringList& woorden) {
  parameters = woorden;
  schakelaar_R = heeft_parameter_r();
}

const QStringList& geef_parameters() {
  return parameters;
}

bool heeft_parameter_r() {
  for (const QString& p : parameters)
    if (p.toUpper() == QLatin1String("/R")) return true;
  return false;
}

bool is_normale_start() {
  return parameters.isEmpty();
}

bool haal_bestand_uit_parameters(int eerste) {
  platform().zet_wachtcursor(false);
  // A bare file name is taken from the documents folder.
  if (!documentenmap.isEmpty()) QDir::setCurrent(documentenmap);
  if (parameters.size() < eerste || eerste < 1) return false;

  QStringList delen;
  for (qsizetype i = eerste - 1; i < parameters.size(); ++i)
    if (!parameters[i].isEmpty() && !is_schakelaar(parameters[i])) delen.append(parameters[i]);
  if (delen.isEmpty()) return false;
  const QString pad = delen.join(QLatin1Char(' '));

  const qsizetype scheiding = qMax(pad.lastIndexOf(QLatin1Char('/')), pad.lastIndexOf(QLatin1Char('\\')));
  QString map = scheiding > 0 ? pad.left(scheiding) : (scheiding == 0 ? pad.left(1) : QString());
  // A relative folder is taken from the current folder now, so that a later change of the current
  // folder cannot move the file.
  map = map.isEmpty() ? QDir::currentPath() : QDir::current().absoluteFilePath(map);
  bestand_map = zonder_laatste_scheiding(QDir::cleanPath(map));
  bestand_naam = zonder_extensie(pad.mid(scheiding + 1));
  return true;
}

void initialize_install(const QString& sleutel) {
  static int bewaking = 0;
  if (bewaking == 2789233) {
    const QString t = QStringLiteral("Programm error 2789233");
    toon_melding(melding_info, QString(), t, QString(), t, QString(), t, QString());
    platform().programma_stoppen(1);
    return;
  }
  bewaking = 2789233;
  installatie_instellen(sleutel);
}

void installatie_instellen(const QString& sleutel) {
  platform().zet_hintweergave(0xFFFF00, 800, 20000);
  start_taakbalk_voortgang(0, 0, 0);
  via_proxy = false;
  printer2pdf = false;
  pdf_bestandsnaam.clear();

  registersleutel = sleutel;
  if (!sleutel_goed(sleutel)) {
    meld_programmafout(
        QStringLiteral("u heeft initialize_install aangeroepen zonder de variabele "
                       "keyname_registry_tbv_generalsettings te laden!"));
    registersleutel = QStringLiteral("software\\test");
    platform().programma_stoppen(1);
    return;
  }

  if (!bestaat_registry_sleutel(registersleutel)) {
    schrijf_eerste_start_waarden(registersleutel, geef_programmamap());
    land_index = 0;
  }

  documentenmap = geef_mijn_documenten_map();
  programmamap = geef_programmamap();
  plaatjesmap = programmamap + QStringLiteral("/Pictures");
  helpmap = programmamap + QStringLiteral("/Help");

  bestand_map = zonder_laatste_scheiding(documentenmap);
  bestand_naam = QStringLiteral("noname");
  bezig_vlag.vrijgeven();
  notities_gewijzigd = false;
  taal_index = 1;
  zoomstap = 0;
  munteenheid = QStringLiteral("€");
  schermfactor = platform().geef_schermfactor();
  grafiek_vlag = 0;
  printerletterfont = QStringLiteral("Courier New");

  lees_versie_info(versietekst, programma_versie, programma_build);
  if (versietekst.isEmpty()) {
    meld_programmafout(QStringLiteral("Programming error: the program carries no version."));
    platform().programma_stoppen(1);
    return;
  }
  kabeldef_teken_3 = true;
  programma_tekst = QStringLiteral("Ampora: sizing and checking of low- and medium-voltage cables.");

  // The private folder for temporary files is made now and removed when the program ends.
  geef_tijdelijke_map();
  logo_melding_uit = 0;
}

bool bestaat_mutex(const QString& naam) {
  return !platform().neem_instantieslot(naam);
}

bool check_tweede_instantie(const QString& titel) {
  if (!bestaat_mutex(titel)) return true;
  const int antwoord =
      toon_melding(melding_vraag, QString(),
                   QStringLiteral("Er is reeds een instantie van ") + titel + QStringLiteral(" draaiende"),
                   QStringLiteral("Wilt u een tweede ") + titel + QStringLiteral(" opstarten?"),
                   QStringLiteral("There is already an instance of ") + titel + QStringLiteral(" running."),
                   QStringLiteral("Do you want to run a second ") + titel + QStringLiteral("?"),
                   QStringLiteral("Es ist bereits eine Instanz von ") + titel + QStringLiteral(" activ."),
                   QStringLiteral("Wollen Sie ein zweites ") + titel + QStringLiteral(" aktivieren?"),
                   QStringLiteral("Ja"), QStringLiteral("Nee"), QString(), 1);
  if (antwoord == melding_knop1) return true;
  platform().programma_stoppen(0);
  return false;
}

void toon_tip_f1_toets() {
  const QString naam = QStringLiteral("getoond_infoF1toets");
  bool ok = false;
  int n = lees_registry_string(registersleutel, naam).trimmed().toInt(&ok);
  if (!ok) n = 0;
  if (n == 99) return;
  ++n;
  const int antwoord = toon_melding(
      melding_tip, QString(),
      QStringLiteral("Wist u dat bij elke invoer veld in elke module op de helptoets F1 kunt drukken."),
      QStringLiteral("De muis op het veld laten rusten en dan op F1 drukken"),
      QStringLiteral(
          "Did you know that with every entry field in every module you can press the help key F1."),
      QStringLiteral("Let the mouse rest on the field and then press F1"),
      QStringLiteral(
          "Wussten Sie, dass Sie mit jedem Eingabefeld in jedem Modul die Hilfetaste F1 drücken können?"),
      QStringLiteral("Lassen Sie die Maus auf dem Feld ruhen und drücken Sie dann F1"), QString(),
      n >= 3 ? QStringLiteral("niet meer tonen") : QString(), QString(), 1);
  if (antwoord == melding_knop2) n = 99;
  schrijf_registry_string(registersleutel, naam, QString::number(n));
}

double geef_zoomfactor() {
  double factor = 1.0;
  for (int i = 0; i < zoomstap; ++i) factor *= 1.15;
  for (int i = 0; i > zoomstap; --i) factor *= 0.85;
  return factor;
}

int geef_zoom_fontgrootte(int grootte) {
  return grootte + 3 * zoomstap;
}
