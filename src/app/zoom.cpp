/*
 * Changes the zoom of the calculation sheets in steps from -3 to 3, where 0 is normal size. The
 * shared zoomstap holds the current step and the registry value "gezoomed_aantalkeren" the
 * recorded one; they differ when the user zooms without recording. A menu zoom goes through
 * zoom_menu to do_zoom, which checks the limits, lets vraag_zoom ask and set the step, and then
 * has the main window scale its forms. At start, zet_zoom_bij_start must load the step before
 * do_zoom applies it without questions.
 */
#include "app/zoom.h"

#include "app/bestandscommandos.h"
#include "app/hoofdvenster.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/register.h"
#include "common/voortgang.h"

// At 1, the next zoom that goes ahead gives the graph warning and moves this to 2, so later zooms
// stay quiet; 0 gives no warning.
int grafiek_geschaald = 0;

namespace {

// Counts the results checked in one zoom, so that an error message can tell which form in the
// sequence it concerns. do_zoom resets it before each round.
int verschaal_nummer = 0;

struct Woorden {
  const char* w1;  // past participle
  const char* w2;  // noun
  const char* w3;  // verb
};
// Indexed by language in the order of the message texts: 0 Dutch, 1 English, 2 German. The words
// are UTF-8 and must be read with fromUtf8 because of the umlauts.
constexpr Woorden vergroten[3] = {
    {"vergroot", "vergroting", "vergroten"}, {"enlarged", "enlargement", "enlarge"}, {"vergrößert", "Vergrößerung", "vergrößen"}};
constexpr Woorden verkleinen[3] = {{"verkleind", "verkleining", "verkleinen"},
                                   {"reduced", "reduction", "reduce"},
                                   {"verkleinert", "Verkleinerung", "verkleiner"}};

// Leading digits with their sign count; anything else is 0.
int lees_stap(const QString& tekst) {
  // "-2" gives -2 and "2x" gives 2. A lone sign, an empty text or a number too large for int makes
  // toInt fail and gives 0. A number such as 12 does pass, so the caller checks the range.
  const QString t = tekst.trimmed();
  qsizetype n = 0;
  if (n < t.size() && (t[n] == QLatin1Char('-') || t[n] == QLatin1Char('+'))) ++n;
  while (n < t.size() && t[n].isDigit()) ++n;
  bool ok = false;
  const int stap = t.left(n).toInt(&ok);
  return ok ? stap : 0;
}

// Asks whether to zoom and whether to record it; `nieuw` is the step that would result. False
// means cancelled, with zoomstap and the registry unchanged. `procent` only picks the wording
// here: 100 or more speaks of enlarging, less of reducing.
bool vraag_zoom(int procent, int nieuw) {
  const bool groter = procent >= 100;
  QString w[3][3];
  for (int t = 0; t < 3; ++t) {
    const Woorden& v = groter ? vergroten[t] : verkleinen[t];
    w[t][0] = QString::fromUtf8(v.w1);
    w[t][1] = QString::fromUtf8(v.w2);
    w[t][2] = QString::fromUtf8(v.w3);
  }
  const QString p = QString::number(procent);
  // Nothing recorded yet counts as no step.
  QString s = lees_registry_string(registersleutel, QStringLiteral("gezoomed_aantalkeren")).trimmed();
  if (s.isEmpty()) s = QStringLiteral("0");
  // The message sets the recorded step beside the new one, not the current one. After two
  // enlargements without recording from 0, the third says 0 is recorded and 3 will be.
  const QString n = QString::number(nieuw);
  const QChar cr = QLatin1Char('\n');
  MeldingArgs m;
  m.soort = melding_vraag;
  m.tekst[0] = {QStringLiteral("Alle berekeningsbladen worden nu met ") + p + QStringLiteral(" % ") + w[0][0] +
                    QLatin1Char('.') + cr + QStringLiteral("(Het hoofdmenu wordt overigens als enige niet ") +
                    w[0][0] + QStringLiteral(")."),
                QStringLiteral("Wilt u deze ") + w[0][1] +
                    QStringLiteral(" vastleggen zodat deze de volgende keer dat u het programma gebruikt ook wordt "
                                   "toegepast? (op dit moment is nog ") +
                    s + QStringLiteral(" stappen gezoomed vastgelegd en wordt dan na vastleggen ingesteld op ") + n +
                    QLatin1Char(')')};
  m.tekst[1] = {QStringLiteral("All calculation sheets will now be ") + w[1][0] + QStringLiteral(" with ") + p +
                    QStringLiteral(" %.") + cr +
                    QStringLiteral(" (The main menu is but the only one that is not ") + w[1][0] + QLatin1Char('.'),
                QStringLiteral("Do you want to record this ") + w[1][1] +
                    QStringLiteral(" so that it will be applied the next time you start the program? (recorded now: ") +
                    s + QStringLiteral(" zoom steps; after recording: ") + n + QStringLiteral(")")};
  m.tekst[2] = {QStringLiteral("Alle Berechnungsblätter werden jetzt mit ") + p + QStringLiteral("% ") + w[2][0] +
                    QLatin1Char('.') + cr +
                    QStringLiteral("(Das Hauptmenü ist übrigens das einzige, das jedoch nicht ") + w[2][0] +
                    QStringLiteral(" wird."),
                QStringLiteral("Möchten Sie diese ") + w[2][1] +
                    QStringLiteral(" speichern, damit es bei der nächsten Verwendung des Programms wieder angewendet "
                                   "wird? (gespeichert ist jetzt noch ") +
                    s + QStringLiteral(" Stufen gezoomt, und wurde dann eingestellt auf ") + n +
                    QStringLiteral(" nach speicherm)")};
  m.knop[0] = {w[0][2] + QStringLiteral("+vastleggen"), QStringLiteral("alleen ") + w[0][2],
               QStringLiteral("annuleren")};
  m.knop[1] = {w[1][2] + QStringLiteral("+record"), QStringLiteral("just ") + w[1][2], QStringLiteral("&Cancel")};
  m.knop[2] = {w[2][2] + QStringLiteral("+speichern"), QStringLiteral("nur ") + w[2][2],
               QStringLiteral("&Abbrechen")};
  m.focus = 1;
  const int antwoord = toon_melding(m);
  if (antwoord == melding_knop3) return false;
  // Set before anything is scaled, because do_zoom shows the label for the new step right after
  // this returns.
  zoomstap = nieuw;
  // Only the first button records. With the second, the registry keeps its old step, and that one
  // is applied at the next start.
  if (antwoord == melding_knop1)
    schrijf_registry_string(registersleutel, QStringLiteral("gezoomed_aantalkeren"), QString::number(nieuw));
  return true;
}

// Only warns; the zoom goes on afterwards.
void waarschuw_grafiek() {
  if (grafiek_geschaald != 1) return;
  grafiek_geschaald = 2;
  toon_melding(melding_waarschuwing, QString(),
               QStringLiteral("De grafiek heeft u al een keer geopend in deze berekeningssessie. Met inzoomen werkt "
                              "de schalering dan niet meer correct. "),
               QStringLiteral("\nBeter het programma opstarten en eerst vergroten/verkleinen en dan pas de grafiek "
                              "openen."),
               QStringLiteral("You have already opened the selectivity-graph once in this calculation session. When "
                              "zooming in, the scaling no longer works correctly."),
               QStringLiteral("\nIt is better to start the program and first enlarge/reduce and only then open the "
                              "graph."),
               QStringLiteral("Sie haben die Grafik bereits einmal in dieser Berechnungssitzung geöffnet. Beim "
                              "Heranzoomen funktioniert die Skalierung nicht mehr korrekt. "),
               QStringLiteral("\nEs ist besser, zuerst das Programm zu starten und es zu vergrößern/verkleinern und "
                              "erst dann die Grafik zu öffnen."));
}

}  // namespace

// Gives the label's text for a step, with the step shifted by 3 as the table index: -3 gives 60
// and 2 gives 130. Outside -3 to 3 the result is empty and `zichtbaar` is left as it was, so the
// caller must initialise it.
QString zoomlabel_tekst(int stap, bool onderweg, bool& zichtbaar) {
  static const int procent[7] = {60, 70, 85, 0, 115, 130, 150};
  if (stap < -3 || stap > 3) return QString();
  const int p = procent[stap + 3];
  // Step 0 is normal size and needs no label, so its table entry is not meant to be seen.
  zichtbaar = stap != 0;
  if (onderweg) return QStringLiteral("-►") + QString::number(p) + QLatin1Char('%');
  // Padded to three characters, so " 85%" and "115%" are equally long.
  return QStringLiteral("%1%").arg(p, 3);
}

void toon_zoomlabel(bool onderweg) {
  bool zichtbaar = false;
  const QString tekst = zoomlabel_tekst(zoomstap, onderweg, zichtbaar);
  if (tekst.isEmpty()) return;
  hoofdvenster().toon_zoomlabel(tekst, zichtbaar, onderweg);
}

// Takes the result of scaling one form; a value above 0 in either direction is a problem, and 0 or
// less is good.
void check_verschalen(int horizontaal, int verticaal) {
  // Counted before the test, so good forms count too: with results (0, 0) and (0, 2) the message
  // ends in "2,  0, 2", the second form.
  ++verschaal_nummer;
  if (horizontaal <= 0 && verticaal <= 0) return;
  const QString rest = QString::number(verschaal_nummer) + QStringLiteral(",  ") + QString::number(horizontaal) +
                       QStringLiteral(", ") + QString::number(verticaal);
  toon_melding(melding_fout, QString(),
               QStringLiteral("Er is een probleem in het verschalen van de formulieren, bij oplopend nummer ") + rest,
               QString(), QStringLiteral("There is a problem in the scaling of the forms, at increment number ") + rest,
               QString(), QStringLiteral("Es gibt ein Problem bei der Skalierung der Formulare, bei Schrittzahl ") + rest,
               QString());
}

// Does one zoom and returns false when a limit or the user stopped it. With `interactief` false
// the limits and the question are skipped, `procent` has no effect, and zoomstap must already hold
// the wanted step.
bool do_zoom(int procent, bool interactief, int scroll_modus) {
  (void)scroll_modus;  // the windows have no automatic scrolling of their own
  bool resultaat = true;
  // The limit is tested before the question, so zoomstap cannot step outside the seven entries of
  // the percentage tables. Only the direction asked for is blocked: at -3, enlarging is still
  // possible.
  if (interactief && procent < 100 && zoomstap <= -3) {
    toon_melding(melding_fout, QString(), QStringLiteral("Minimale zoom bereikt"), QString(),
                 QStringLiteral("minimum zoom reached"), QString(), QStringLiteral("Minimale Zoom erreicht"), QString());
    resultaat = false;
  } else if (interactief && procent >= 100 && zoomstap >= 3) {
    toon_melding(melding_fout, QString(), QStringLiteral("Maximale zoom bereikt"), QString(),
                 QStringLiteral("maximum zoom reached"), QString(), QStringLiteral("Maximale Zoom erreicht"), QString());
    resultaat = false;
  } else if (interactief && !vraag_zoom(procent, procent < 100 ? zoomstap - 1 : zoomstap + 1)) {
    resultaat = false;
  }
  if (resultaat) {
    platform().zet_wachtcursor(true);
    toon_zoomlabel(true);
    toon_splash(QStringLiteral("Zoom op bladen instellen"), QStringLiteral("set zoom on forms"),
                QStringLiteral("Einsatz Zoom auf Blätter"), 3, -1);
    waarschuw_grafiek();
    verschaal_nummer = 0;
    // Every form is scaled before the first result is checked, so an error message does not
    // interrupt the scaling.
    for (const auto& [h, v] : hoofdvenster().pas_zoom_toe()) check_verschalen(h, v);
    for (int i = 0; i < 3; ++i) stap_splash();
    sluit_splash();
  }
  // Also reached after a refusal: the label goes back to its resting form for the step in force,
  // and the wait cursor that zoom_menu switched on is cleared.
  toon_zoomlabel(false);
  platform().zet_wachtcursor(false);
  return resultaat;
}

void zet_zoom_bij_start() {
  zoomstap = lees_stap(lees_registry_string(registersleutel, QStringLiteral("gezoomed_aantalkeren")));
  // An unusable step would index outside the table below. It is replaced by 0 in the registry as
  // well, or the same message would return at each start.
  if (zoomstap < -3 || zoomstap > 3) {
    zoomstap = 0;
    schrijf_registry_string(registersleutel, QStringLiteral("gezoomed_aantalkeren"), QStringLiteral("0"));
    toon_melding(melding_info, QString(), QStringLiteral("programma fout 79078, zoomfactor"), QString(),
                 QStringLiteral("program error 79078, zoom factor"), QString(),
                 QStringLiteral("Programmfehler 79078, Zoomfaktor"), QString());
  }
  static const int procent[7] = {60, 70, 85, 100, 115, 130, 150};
  // A recorded -2 gives index 1, so 70. Step 0 is the size the forms already have, so nothing is
  // scaled and no splash appears.
  if (zoomstap != 0) do_zoom(procent[zoomstap + 3], false, 2);
}

void zoom_menu(int procent) {
  platform().zet_wachtcursor(true);
  do_zoom(procent, true, 2);
  // Runs whatever do_zoom returned, so the current screen is recalculated after a cancel too.
  herbereken_huidig_scherm();
  platform().zet_wachtcursor(false);
}
