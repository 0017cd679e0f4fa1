#include "engine/kortsluitselectie_meldingen.h"

#include <cmath>

#include "common/getallen.h"
#include "common/melding.h"
#include "common/taakbalk.h"
#include "engine/impedantie.h"
#include "engine/kortsluitvastheid.h"

int meld_trafo_te_klein(const QString& s, double P_kW, double Q_kW) {
  const QString P = QString::number(std::lround(P_kW));
  const QString Q = QString::number(std::lround(Q_kW));
  return toon_melding(
      melding_waarschuwing, s,
      QStringLiteral("Het programma kan mogelijk geen kabel berekenen voor de kortsluitstroom. "),
      QStringLiteral("De benodigde transformatorgrootte is (") + P +
          QStringLiteral(" kW),\rDe transformator is echter maar (") + Q +
          QStringLiteral(" kW).\r('Stop' verbreekt de koppeling met de transformator)."),
      QStringLiteral("The program can possibly not calculate a cable for shortcircuitcurrent."),
      QStringLiteral("The required transformersize is (") + P +
          QStringLiteral(" kW).\rThe transformer is only but (") + Q +
          QStringLiteral(" kW).\r('Stop' disconnects from the transformer)"),
      QStringLiteral("Das Programm kann möglich kein Kabel berechnen für den Kurschlussstrom."),
      QStringLiteral("Die benötigte Transformatorgröße ist (") + P +
          QStringLiteral(" kW).\rDer Transformator ist aber (") + Q +
          QStringLiteral(" kW).\r('Stop' trennt die Verbindung mit dem Transformator)"),
      QStringLiteral("Stop"), QStringLiteral("Negeren"), QStringLiteral("niet meer tonen"), 3);
}

void meld_max_doorsnede_nul(const QString& s) {
  zet_taakbalk_foutstatus();
  toon_melding(melding_fout, s, QStringLiteral("Programma fout 44323, max gekozen doorsnede is nul."),
               QString(), QStringLiteral("Program error 44323, max chosen cross section is zero."), QString(),
               QStringLiteral("Programmfehler 44323, max gewählter Querschnitt ist Null"), QString());
}

namespace {
// The withstand stop where the screen or armour fails, per language (nl, en, de) and layer (screen,
// armour): the heading at the origin, further along, and the detail with %1 I²t [A²s], %2 I [kA],
// %3 the layer's size [mm²], %4 its k² S² [A²s]. The line's size does not decide here, its screen does.
const QString laag_vastheid[3][2][3] = {
    {{QStringLiteral("Geen toegestane doorsnede doorstaat de kortsluiting aan het begin van de kabel: de "
                     "kortsluitvastheid van het scherm beslist."),
      QStringLiteral("Geen toegestane doorsnede doorstaat de kortsluiting verderop in de kabel: de "
                     "kortsluitvastheid van het scherm beslist."),
      QStringLiteral("(I²t = %1 A²s bij %2 kA door het scherm, k²S² van het scherm van %3 mm² = %4 A²s. "
                     "Kies een kabel met een groter scherm of een beveiliging die sneller afschakelt.)")},
     {QStringLiteral("Geen toegestane doorsnede doorstaat de kortsluiting aan het begin van de kabel: de "
                     "kortsluitvastheid van de wapening beslist."),
      QStringLiteral("Geen toegestane doorsnede doorstaat de kortsluiting verderop in de kabel: de "
                     "kortsluitvastheid van de wapening beslist."),
      QStringLiteral(
          "(I²t = %1 A²s bij %2 kA door de wapening, k²S² van de wapening van %3 mm² = %4 A²s. "
          "Kies een kabel met een zwaardere wapening of een beveiliging die sneller afschakelt.)")}},
    {{QStringLiteral(
          "No permitted cross section withstands the short circuit at the origin of the cable: the "
          "screen's withstand decides."),
      QStringLiteral("No permitted cross section withstands the short circuit further along the cable: the "
                     "screen's withstand decides."),
      QStringLiteral("(I²t = %1 A²s at %2 kA through the screen, k²S² of the screen of %3 mm² = %4 A²s. "
                     "Choose a cable with a larger screen or a protection device that disconnects faster.)")},
     {QStringLiteral(
          "No permitted cross section withstands the short circuit at the origin of the cable: the "
          "armour's withstand decides."),
      QStringLiteral("No permitted cross section withstands the short circuit further along the cable: the "
                     "armour's withstand decides."),
      QStringLiteral(
          "(I²t = %1 A²s at %2 kA through the armour, k²S² of the armour of %3 mm² = %4 A²s. "
          "Choose a cable with a heavier armour or a protection device that disconnects faster.)")}},
    {{QStringLiteral("Kein zulässiger Querschnitt hält dem Kurzschluss am Kabelanfang stand: die "
                     "Kurzschlussfestigkeit des Schirms entscheidet."),
      QStringLiteral("Kein zulässiger Querschnitt hält dem Kurzschluss weiter im Kabel stand: die "
                     "Kurzschlussfestigkeit des Schirms entscheidet."),
      QStringLiteral("(I²t = %1 A²s bei %2 kA durch den Schirm, k²S² des Schirms von %3 mm² = %4 A²s. "
                     "Wählen Sie ein Kabel mit größerem Schirm oder eine Schutzeinrichtung, die schneller "
                     "abschaltet.)")},
     {QStringLiteral("Kein zulässiger Querschnitt hält dem Kurzschluss am Kabelanfang stand: die "
                     "Kurzschlussfestigkeit der Bewehrung entscheidet."),
      QStringLiteral("Kein zulässiger Querschnitt hält dem Kurzschluss weiter im Kabel stand: die "
                     "Kurzschlussfestigkeit der Bewehrung entscheidet."),
      QStringLiteral(
          "(I²t = %1 A²s bei %2 kA durch die Bewehrung, k²S² der Bewehrung von %3 mm² = %4 A²s. "
          "Wählen Sie ein Kabel mit stärkerer Bewehrung oder eine Schutzeinrichtung, die schneller "
          "abschaltet.)")}}};
}  // namespace

void meld_kortsluitvastheid_begin(const QString& s, const Vastheidsfout& fout) {
  zet_taakbalk_foutstatus();
  const QString e = formatteer_waarde(fout.i2t), i = formatteer_waarde(fout.I / 1000.0),
                k = formatteer_waarde(fout.k2S2), S = formatteer_waarde(fout.S);
  const bool begin = fout.begin;
  if (fout.rol == rol_scherm || fout.rol == rol_wapening) {
    const int laag = fout.rol == rol_scherm ? 0 : 1;
    const auto kop = [&](int taal) { return laag_vastheid[taal][laag][begin ? 0 : 1]; };
    const auto detail = [&](int taal) { return laag_vastheid[taal][laag][2].arg(e, i, S, k); };
    toon_melding(melding_fout, s, kop(0), detail(0), kop(1), detail(1), kop(2), detail(2));
    return;
  }
  toon_melding(
      melding_fout, s,
      begin
          ? QStringLiteral("Geen toegestane doorsnede doorstaat de kortsluiting aan het begin van de kabel.")
          : QStringLiteral("Geen toegestane doorsnede doorstaat de kortsluiting verderop in de kabel."),
      QStringLiteral("(I²t = ") + e + QStringLiteral(" A²s bij ") + i + QStringLiteral(" kA, k²S² van ") + S +
          QStringLiteral(" mm² = ") + k +
          QStringLiteral(" A²s. Kies een beveiliging die sneller afschakelt of meer begrenst, of sta een "
                         "grotere doorsnede toe.)"),
      begin ? QStringLiteral(
                  "No permitted cross section withstands the short circuit at the origin of the cable.")
            : QStringLiteral(
                  "No permitted cross section withstands the short circuit further along the cable."),
      QStringLiteral("(I²t = ") + e + QStringLiteral(" A²s at ") + i + QStringLiteral(" kA, k²S² of ") + S +
          QStringLiteral(" mm² = ") + k +
          QStringLiteral(" A²s. Choose a protection device that disconnects faster or limits more, or "
                         "allow a larger cross section.)"),
      begin ? QStringLiteral("Kein zulässiger Querschnitt hält dem Kurzschluss am Kabelanfang stand.")
            : QStringLiteral("Kein zulässiger Querschnitt hält dem Kurzschluss weiter im Kabel stand."),
      QStringLiteral("(I²t = ") + e + QStringLiteral(" A²s bei ") + i + QStringLiteral(" kA, k²S² von ") + S +
          QStringLiteral(" mm² = ") + k +
          QStringLiteral(" A²s. Wählen Sie eine Schutzeinrichtung, die schneller abschaltet oder stärker "
                         "begrenzt, oder lassen Sie einen größeren Querschnitt zu.)"));
}

void meld_programmafout_48891() {
  toon_melding(melding_fout, QString(), QStringLiteral("Programma fout 48891"),
               QStringLiteral("Graag uw leverancier informeren"), QStringLiteral("Program error 48891"),
               QStringLiteral("Please inform your supplier"), QStringLiteral("Programmfehler 48891"),
               QStringLiteral("Bitte informieren Sie Ihren Lieferanten"));
}

int meld_tip_kortsluitduur(const QString& s, int tijd_s, double lengte_m, double T_eind) {
  const QString t = formatteer_geheel_getal(tijd_s);
  const QString L = formatteer_waarde(lengte_m);
  const QString T = formatteer_waarde(T_eind);
  return toon_melding(melding_tip, s,
                      QStringLiteral("Omdat u heeft ingesteld dat de kortsluiting langer (") + t +
                          QStringLiteral(" sec) mag staan, bij een korte lengte (") + L +
                          QStringLiteral(" m) van de kabel, kan de kortsluit eindtemperatuur nogal hoog "
                                         "worden en dus onverwacht leiden tot een dikke kabel."),
                      QStringLiteral("(Eindtemperatuur is ") + T + QStringLiteral("°C)"),
                      QStringLiteral("Because you have set that the short circuit time (") + t +
                          QStringLiteral(" sec) may be longer, with a short length (") + L +
                          QStringLiteral(" m) of the cable, the short circuit end temperature can become "
                                         "quite high and therefore unexpectedly lead to a thick cable."),
                      QStringLiteral("(End temperature is ") + T + QStringLiteral("°C)"),
                      QStringLiteral("Da Sie den Kurzschluss länger (") + t +
                          QStringLiteral(" Sek) eingestellt haben, bei einer kurzen (") + L +
                          QStringLiteral(" m) Kabellänge, kann die Kurzschluss-Endtemperatur sehr hoch "
                                         "werden und daher unerwartet zu einem dicken Kabel führen."),
                      QStringLiteral("(Die Endtemperatur beträgt ") + T + QStringLiteral("°C)"), QString(),
                      QStringLiteral("niet meer tonen"));
}

void meld_beveiliging_nul(const QString& s) {
  zet_taakbalk_foutstatus();
  toon_melding(
      melding_fout, s,
      QStringLiteral("Fout in de grootte van de beveiliging. De waarde wordt van 0 naar 1 A hersteld."),
      QString(),
      QStringLiteral("Error in the size of the protection device. The value is restored from 0 to 1 A."),
      QString(),
      QStringLiteral(
          "Fehler in der Größe der Schutzeinrichtung. Der Wert wird von 0 bis 1 A wiederhergestellt."),
      QString());
}

void meld_stamkabel_aftakking(const QString& s, const QString& naam, double Ik, double Ia) {
  const QString ik = formatteer_waarde(Ik), ia = formatteer_waarde(Ia);
  toon_melding(melding_fout, s,
               QStringLiteral("De kortsluitlengte kon niet worden bepaald op ") + naam +
                   QStringLiteral(" van de stamkabel.\r(Ik = ") + ik +
                   QStringLiteral(" A, en Iafschakel = ") + ia + QStringLiteral(" A)"),
               QStringLiteral("(NB: Het kortsluitvermogen neemt af bij elke volgende segment van de "
                              "stamkabel.  \r        Eventueel kunt u "
                              "proberen de minimum toegestane doorsnede te vergroten)."),
               QStringLiteral("The short circuit length could not be determined on ") + naam +
                   QStringLiteral(" of the trunk cable.\r(Ik = ") + ik +
                   QStringLiteral(" A, and Ishutt-off = ") + ia + QStringLiteral(" A)"),
               QStringLiteral("(Note: The short-circuit power decreases with each subsequent segment of the "
                              "trunk cable.\r Optionally, you "
                              "can try increasing the minimum allowable cross-sectional)."),
               QStringLiteral("Die Kurzschlusslänge konnte an ") + naam +
                   QStringLiteral(" des Stammkabels nicht ermittelt werden.\r(Ik = ") + ik +
                   QStringLiteral(" A, und Iabschalt = ") + ia + QStringLiteral(" A)"),
               QStringLiteral("(Hinweis: Die Kurzschlussleistung erringert mit jedem folgenden Segment des "
                              "Stammkabels.\r Eventuell können "
                              "Sie versuchen, die zulässige Mindestquerschnitt zu erhöhen)."));
}

int meld_stamkabel_suggestie(const QString& s) {
  return toon_melding(melding_info, s, QStringLiteral("Suggestie:"),
                      QStringLiteral(" - Het spanningsverlies van de stamkabel verlagen zodat de doorsnede "
                                     "toeneemt en meer kortsluitstroom levert "
                                     "naar de aftakking.\r - Uitvinken geen kortsluitlengte van de "
                                     "aftakkingen, of aanraakveilig op uit."),
                      QStringLiteral("Suggestions:"),
                      QStringLiteral(" - Reduce the voltage drop on the trunk so its cross-section increases "
                                     "and delivers more short-circuit "
                                     "current to the branch.\r - Uncheck touch safe, or uncheck the short "
                                     "circuit length to be calculated."),
                      QStringLiteral("Vorschläge"),
                      QStringLiteral("- Der Spannungsabfall auf dem Stammkabel verringern, um dessem "
                                     "Querschnitt zu vergrößern und so mehr "
                                     "Kurzschlussstrom liefert zur Abzweigung.\r- Ankreuzen berechnen "
                                     "Kurzschlusslänge, oder Beruchrungssicher auf nicht."),
                      QString(), QStringLiteral("niet meer tonen"));
}
