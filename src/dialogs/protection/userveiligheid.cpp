#include "dialogs/protection/userveiligheid.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/bezig.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/shell.h"
#include "common/woorden.h"
#include "dialogs/beschikbaar.h"
#include "dialogs/protection/upd_bestand.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"

UserveiligheidVenster userveiligheid_venster;
int userveiligheid_nummer = 1;

namespace {

UserveiligheidScherm* scherm = nullptr;
UserveiligheidVenster& v = userveiligheid_venster;
std::array<UserveiligheidEntry, aantal_user_veiligheidtypen + 1> werk;  // [1..8]

int begrensd_nummer(int u) {
  return std::clamp(u, 1, aantal_user_veiligheidtypen);
}

UserveiligheidEntry uit_catalogus(int u) {
  const lijst7& c = veiligheidstypen;
  UserveiligheidEntry e;
  e.omschr = c.omschr[u];
  e.user_punt_stroom = c.user_punt_stroom[u];
  e.user_punt_tijd = c.user_punt_tijd[u];
  e.user_soort = c.user_soort[u];
  e.limiterend = c.limiterend[u];
  e.instantaneous = c.instantaneous[u];
  e.arceren = c.arceren[u];
  return e;
}

void naar_catalogus(int u, const UserveiligheidEntry& e) {
  lijst7& c = veiligheidstypen;
  c.omschr[u] = e.omschr;
  c.user_punt_stroom[u] = e.user_punt_stroom;
  c.user_punt_tijd[u] = e.user_punt_tijd;
  c.user_soort[u] = e.user_soort;
  c.limiterend[u] = e.limiterend;
  c.instantaneous[u] = e.instantaneous;
  c.arceren[u] = e.arceren;
}

// The points of one edge: left [1..10], right [11..20].
struct Rand {
  const std::array<QString, userveiligheid_punten + 1>& stroom;
  const std::array<QString, userveiligheid_punten + 1>& tijd;
  int basis;
};
std::array<Rand, 2> randen() {
  return {{{v.E_currentl, v.E_tijdl, 0}, {v.E_currentr, v.E_tijdr, 10}}};
}

// What the point is wrong with, for the message; empty when the edge is usable on log axes.
struct PuntFout {
  bool rechts = false;
  int punt = 0;   // 1..10, 0 = none
  int reden = 0;  // 0 not above zero, 1 time does not rise, 2 current rises, 3 left of the left edge
};

// The current of the edge from point b+1 at time t, on the log-log line between its points; 0 outside
// the edge's times.
double stroom_op_tijd(const per_userpunt& stroom, const per_userpunt& tijd, int b, double t) {
  for (int p = 2; p <= userveiligheid_punten; ++p) {
    const double t1 = tijd[b + p - 1], t2 = tijd[b + p];
    if (t < t1 || t > t2) continue;
    const double f = std::log(t / t1) / std::log(t2 / t1);
    return stroom[b + p - 1] * std::pow(stroom[b + p] / stroom[b + p - 1], f);
  }
  return 0;
}

PuntFout controleer_punten(const per_userpunt& stroom, const per_userpunt& tijd,
                           const UserveiligheidEntry& oud) {
  for (int r = 0; r < 2; ++r) {
    const int b = r * 10;
    for (int p = 1; p <= userveiligheid_punten; ++p) {
      const double I = stroom[b + p], t = tijd[b + p];
      if (!(I > 0) || !(t > 0) || !std::isfinite(I) || !std::isfinite(t)) return {r == 1, p, 0};
      // Equal times are refused too: the engine cannot interpolate between them.
      if (p > 1 && !(t > tijd[b + p - 1])) return {r == 1, p, 1};
      if (p > 1 && I > stroom[b + p - 1]) return {r == 1, p, 2};
    }
  }
  // The right edge is the largest current that may be needed to trip: the calculation reads it for the
  // disconnection, so it must nowhere lie left of the left edge. Both are straight between their points
  // on log axes, so comparing at every point where the other edge is defined covers the whole band.
  // Points the user changed are compared first, so that the message names one of them.
  for (const bool alleen_gewijzigd : {true, false})
    for (int r = 0; r < 2; ++r) {
      const int b = r * 10, ander = 10 - b;
      for (int p = 1; p <= userveiligheid_punten; ++p) {
        const bool gewijzigd =
            stroom[b + p] != oud.user_punt_stroom[b + p] || tijd[b + p] != oud.user_punt_tijd[b + p];
        if (alleen_gewijzigd && !gewijzigd) continue;
        const double I_ander = stroom_op_tijd(stroom, tijd, ander, tijd[b + p]);
        if (!(I_ander > 0)) continue;
        const double links = r == 0 ? stroom[b + p] : I_ander, rechts = r == 0 ? I_ander : stroom[b + p];
        if (links > rechts * (1 + 1e-9)) return {r == 1, p, 3};
      }
    }
  return {};
}

void meld_punt_fout(const PuntFout& f) {
  const QString p = QString::number(f.punt);
  static const QString reden_nl[] = {
      QStringLiteral("stroom en tijd moeten groter dan 0 zijn"),
      QStringLiteral("de tijd moet groter zijn dan die van het punt ervoor"),
      QStringLiteral("de stroom mag niet groter zijn dan die van het punt ervoor"),
      QStringLiteral("de rechterkant mag nergens links van de linkerkant liggen")};
  static const QString reden_en[] = {QStringLiteral("current and time must be above 0"),
                                     QStringLiteral("the time must be longer than that of the point before"),
                                     QStringLiteral("the current must not exceed that of the point before"),
                                     QStringLiteral("the right side must nowhere lie left of the left side")};
  static const QString reden_de[] = {
      QStringLiteral("Strom und Zeit müssen größer als 0 sein"),
      QStringLiteral("die Zeit muss länger sein als die des vorigen Punktes"),
      QStringLiteral("der Strom darf nicht größer sein als der des vorigen Punktes"),
      QStringLiteral("die rechte Seite darf nirgends links der linken Seite liegen")};
  toon_melding(melding_fout, QString(),
               QStringLiteral("Punt ") + p +
                   (f.rechts ? QStringLiteral(" van de rechterkant") : QStringLiteral(" van de linkerkant")) +
                   QStringLiteral(" is niet bruikbaar: ") + reden_nl[f.reden] + QStringLiteral("."),
               QStringLiteral("De karakteristiek is niet opgeslagen."),
               QStringLiteral("Point ") + p +
                   (f.rechts ? QStringLiteral(" of the right side") : QStringLiteral(" of the left side")) +
                   QStringLiteral(" cannot be used: ") + reden_en[f.reden] + QStringLiteral("."),
               QStringLiteral("The characteristic has not been stored."),
               QStringLiteral("Punkt ") + p +
                   (f.rechts ? QStringLiteral(" der rechten Seite") : QStringLiteral(" der linken Seite")) +
                   QStringLiteral(" ist nicht brauchbar: ") + reden_de[f.reden] + QStringLiteral("."),
               QStringLiteral("Die Charakteristik wurde nicht gespeichert."));
}

// The mean of the two point-1 currents, halves to the even integer.
int instantaneous_waarde(double links, double rechts) {
  const double m = std::nearbyint((links + rechts) / 2);
  if (!(m > std::numeric_limits<int>::min() && m < std::numeric_limits<int>::max())) return 0;
  return static_cast<int>(m);
}

// Sets a check box as code does: its click handler runs when the state changes.
void zet_vinkje(bool& vak, bool waarde, void (*handler)()) {
  if (vak == waarde) return;
  vak = waarde;
  handler();
}

UpdInhoud inhoud_uit_venster() {
  UpdInhoud i;
  i.naam = v.E_naam;
  i.stroom_l = v.E_currentl;
  i.tijd_l = v.E_tijdl;
  i.stroom_r = v.E_currentr;
  i.tijd_r = v.E_tijdr;
  i.arceren = v.CB_arceren;
  i.iszekering = v.CB_iszekering;
  i.heeftinstantaneous = v.CB_heeftinstantaneous;
  i.islimiterend = v.CB_islimiterend;
  i.programmabepaald_limiterend = v.CB_programmabepaald_limiterend;
  return i;
}

void inhoud_naar_venster(const UpdInhoud& i) {
  v.E_naam = i.naam;
  v.E_currentl = i.stroom_l;
  v.E_tijdl = i.tijd_l;
  v.E_currentr = i.stroom_r;
  v.E_tijdr = i.tijd_r;
  if (i.arceren) v.CB_arceren = *i.arceren;
  if (i.iszekering) zet_vinkje(v.CB_iszekering, *i.iszekering, zet_zichtbaarheid_userveiligheid_opties);
  if (i.heeftinstantaneous)
    zet_vinkje(v.CB_heeftinstantaneous, *i.heeftinstantaneous, userveiligheid_CB_heeftinstantaneousClick);
  if (i.islimiterend) zet_vinkje(v.CB_islimiterend, *i.islimiterend, zet_zichtbaarheid_userveiligheid_opties);
  if (i.programmabepaald_limiterend)
    zet_vinkje(v.CB_programmabepaald_limiterend, *i.programmabepaald_limiterend,
               zet_zichtbaarheid_userveiligheid_opties);
}

// The file name the user chose, without the extension the file dialog supplied.
QString zonder_extensie(const QString& naam) {
  return naam.size() > 4 && naam[naam.size() - 4] == QLatin1Char('.') ? naam.left(naam.size() - 4) : naam;
}

}  // namespace

void installeer_userveiligheid_scherm(UserveiligheidScherm* s) {
  scherm = s;
  zet_dialoog_beschikbaar(QStringLiteral("edit_userveiligheid"), s != nullptr);
}

UserveiligheidEntry& userveiligheid_werkkopie(int u) {
  return werk[begrensd_nummer(u)];
}

double userveiligheid_lees_getal(const QString& tekst) {
  const QString t = maak_invoer_numeriek(tekst);
  qsizetype i = 0;
  const qsizetype n = t.size();
  auto cijfer = [&](qsizetype k) { return k < n && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9'); };
  while (i < n && t[i] == QLatin1Char(' ')) ++i;
  const qsizetype begin = i;
  if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
  bool cijfers = false;
  while (cijfer(i)) ++i, cijfers = true;
  if (i < n && t[i] == QLatin1Char('.')) {
    ++i;
    while (cijfer(i)) ++i, cijfers = true;
  }
  if (!cijfers) return 0;
  qsizetype einde = i;
  if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    qsizetype k = i + 1;
    if (k < n && (t[k] == QLatin1Char('+') || t[k] == QLatin1Char('-'))) ++k;
    if (cijfer(k)) {
      while (cijfer(k)) ++k;
      einde = k;
    }
  }
  bool ok = false;
  const double w = t.mid(begin, einde - begin).toDouble(&ok);
  return ok && std::isfinite(w) ? w : 0;
}

QString userveiligheid_stroomtekst(double stroom, int p) {
  return zet_decimaalteken(QString::number(stroom, 'f', p <= 3 ? 1 : 2));
}

QString userveiligheid_tijdtekst(double tijd) {
  return formatteer_waarde(tijd, true, false, 0, 0);
}

void zet_zichtbaarheid_userveiligheid_opties() {
  v.CB_heeftinstantaneous_zichtbaar = !v.CB_iszekering;
  v.CB_islimiterend_zichtbaar = !v.CB_iszekering;
  v.CB_programmabepaald_limiterend_zichtbaar = v.CB_islimiterend_zichtbaar;
}

void laad_userveiligheid_in_form(int u) {
  const UserveiligheidEntry& e = userveiligheid_werkkopie(u);
  v.E_naam = e.omschr[std::clamp(taal_index, 0, 6)];
  v.CB_arceren = e.arceren == 1;
  zet_vinkje(v.CB_iszekering, e.user_soort == 0, zet_zichtbaarheid_userveiligheid_opties);
  zet_vinkje(v.CB_islimiterend, e.limiterend == 1 || e.limiterend == 2,
             zet_zichtbaarheid_userveiligheid_opties);
  zet_vinkje(v.CB_programmabepaald_limiterend, e.limiterend == 1, zet_zichtbaarheid_userveiligheid_opties);
  zet_vinkje(v.CB_heeftinstantaneous, e.instantaneous > 1, userveiligheid_CB_heeftinstantaneousClick);
  zet_zichtbaarheid_userveiligheid_opties();
  for (int p = 1; p <= userveiligheid_punten; ++p) {
    v.E_tijdl[p] = userveiligheid_tijdtekst(e.user_punt_tijd[p]);
    v.E_tijdr[p] = userveiligheid_tijdtekst(e.user_punt_tijd[10 + p]);
    v.E_currentl[p] = userveiligheid_stroomtekst(e.user_punt_stroom[p], p);
    v.E_currentr[p] = userveiligheid_stroomtekst(e.user_punt_stroom[10 + p], p);
  }
}

bool bewaar_userveiligheid_uit_form(int u) {
  UserveiligheidEntry& oud = userveiligheid_werkkopie(u);
  UserveiligheidEntry nieuw = oud;
  // A value whose text is still the one shown keeps its unrounded value.
  for (const Rand& r : randen())
    for (int p = 1; p <= userveiligheid_punten; ++p) {
      double& I = nieuw.user_punt_stroom[r.basis + p];
      double& t = nieuw.user_punt_tijd[r.basis + p];
      if (r.stroom[p] != userveiligheid_stroomtekst(I, p)) I = userveiligheid_lees_getal(r.stroom[p]);
      if (r.tijd[p] != userveiligheid_tijdtekst(t)) t = userveiligheid_lees_getal(r.tijd[p]);
    }
  // Points the user changed must form a band the graph and the engine can use; an entry that was
  // unusable already and is left alone is not held against the user.
  if (nieuw.user_punt_stroom != oud.user_punt_stroom || nieuw.user_punt_tijd != oud.user_punt_tijd) {
    const PuntFout f = controleer_punten(nieuw.user_punt_stroom, nieuw.user_punt_tijd, oud);
    if (f.punt != 0) {
      meld_punt_fout(f);
      return false;
    }
  }
  // A typed name becomes the name in Dutch, English and German; a name left as shown keeps the
  // names of the other languages.
  if (v.E_naam != oud.omschr[std::clamp(taal_index, 0, 6)])
    for (int k = 0; k <= 2; ++k) nieuw.omschr[k] = v.E_naam;
  nieuw.arceren = v.CB_arceren ? 1 : 0;
  nieuw.user_soort = v.CB_iszekering ? 0 : 1;
  nieuw.limiterend = !v.CB_islimiterend ? 0 : v.CB_programmabepaald_limiterend ? 1 : 2;
  nieuw.instantaneous = v.CB_heeftinstantaneous
                            ? instantaneous_waarde(nieuw.user_punt_stroom[1], nieuw.user_punt_stroom[11])
                            : 0;
  oud = nieuw;
  return true;
}

void teken_userveiligheid_grafiek() {
  bewaar_userveiligheid_uit_form(userveiligheid_nummer);
  UserveiligheidGrafiek& g = v.grafiek;
  g.links.clear();
  g.rechts.clear();
  g.tijd_min = 0.01;
  g.tijd_max = 100000;
  double grootste = 0;
  for (const Rand& r : randen()) {
    auto& serie = r.basis == 0 ? g.links : g.rechts;
    for (int p = userveiligheid_punten; p >= 1; --p) {
      const double I = userveiligheid_lees_getal(r.stroom[p]), t = userveiligheid_lees_getal(r.tijd[p]);
      if (r.basis != 0) grootste = std::max(grootste, I);
      // A point at or below zero has no place on a logarithmic axis.
      if (I > 0 && t > 0) serie.emplace_back(I, t);
    }
    std::stable_sort(serie.begin(), serie.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  g.stroom_min = 0.9;
  g.stroom_max = std::max(10.0, grootste * 1.3);
  switch (taal_index) {
    case 0:
      g.titel_links = QStringLiteral("links");
      g.titel_rechts = QStringLiteral("rechts");
      break;
    case 2:
      g.titel_links = QStringLiteral("Links");
      g.titel_rechts = QStringLiteral("Rechts");
      break;
    default:
      g.titel_links = QStringLiteral("left");
      g.titel_rechts = QStringLiteral("right");
  }
}

void userveiligheid_B_refreshClick() {
  teken_userveiligheid_grafiek();
}

void userveiligheid_SE_nummerkeuzeChange() {
  if (!bewaar_userveiligheid_uit_form(userveiligheid_nummer)) {
    // The entry on show keeps the form until its points are usable.
    v.SE_nummerkeuze = QString::number(userveiligheid_nummer);
    return;
  }
  bool ok = false;
  const int n = v.SE_nummerkeuze.trimmed().toInt(&ok);
  userveiligheid_nummer = ok ? begrensd_nummer(n) : 1;
  v.SE_nummerkeuze = QString::number(userveiligheid_nummer);
  laad_userveiligheid_in_form(userveiligheid_nummer);
  userveiligheid_B_refreshClick();
}

void userveiligheid_CB_iszekeringClick() {
  zet_zichtbaarheid_userveiligheid_opties();
}

void userveiligheid_CB_heeftinstantaneousClick() {
  if (getoond_tip_070 != 0) return;
  const int a = toon_melding(
      melding_info, QString(),
      QStringLiteral(
          "Ter info dat de waarden bij 0,01 sec worden ingesteld voor de instantaneous-instelling van "
          "de automaat."),
      QString(),
      QStringLiteral(
          "For your information that the values at 0.01 sec are set for the instantaneous setting of "
          "the circuit breaker."),
      QString(),
      QStringLiteral(
          "Zu Ihrer Information: Die Werte bei 0,01 Sekunden sind für den Instantaneous-Einstellung des "
          "Schutzschalters eingestellt."),
      QString(), QString(), QStringLiteral("niet meer tonen"));
  if (a == melding_knop2) getoond_tip_070 = 1;
}

bool userveiligheid_B_closeClick() {
  return bewaar_userveiligheid_uit_form(userveiligheid_nummer);
}

bool userveiligheid_B_cancelClick() {
  return toon_melding(melding_vraag, QString(),
                      QStringLiteral("Bij doorgaan gaan gewijzigde gegevens verloren, akkoord?"), QString(),
                      QStringLiteral("When proceeding, changes values will lost. OK?"), QString(),
                      QStringLiteral("Beim weitergehen gehen geänderte Datein verloren. Richtig?"), QString(),
                      QStringLiteral("ja"), QStringLiteral("nee"), QString(), 2) == melding_knop1;
}

void userveiligheid_B_exportClick() {
  if (!scherm) return;
  const QString gekozen = scherm->kies_exportbestand(bestand_map);
  if (!gekozen.isEmpty()) {
    const QFileInfo info(gekozen);
    const QString naam = zonder_extensie(info.fileName());
    // The open calculation keeps its own folder and name: the device file is a file of its own.
    const QString pad = info.absolutePath() + QLatin1Char('/') + naam + QStringLiteral(".upd");
    // Asked here, not by the file dialog: the extension written may not be the one chosen.
    if (!QFileInfo::exists(pad) || vraag_overschrijven(pad)) {
      const WachtcursorSlot cursor;
      if (maak_hoofdletters(v.E_naam) == QStringLiteral("NONAME")) v.E_naam = naam;
      schrijf_upd(pad, inhoud_uit_venster());
    }
  }
  const WachtcursorSlot cursor;
  wacht_ms(1000);
}

void userveiligheid_B_importClick() {
  if (!scherm) return;
  const QString gekozen = scherm->kies_importbestand(bestand_map);
  if (!gekozen.isEmpty()) {
    UpdInhoud inhoud = inhoud_uit_venster();
    inhoud.arceren.reset();
    inhoud.iszekering.reset();
    inhoud.heeftinstantaneous.reset();
    inhoud.islimiterend.reset();
    inhoud.programmabepaald_limiterend.reset();
    if (lees_upd(gekozen, inhoud)) inhoud_naar_venster(inhoud);
  }
  userveiligheid_B_refreshClick();
}

bool edit_userveiligheid(int nummer, bool uit_instellingen) {
  if (!scherm) {
    // A program without the editor's window says so rather than doing nothing.
    toon_melding(
        melding_info, QString(),
        QStringLiteral("De editor van de eigen karakteristieken is in deze versie niet beschikbaar."),
        QString(), QStringLiteral("The editor of own characteristics is not available in this version."),
        QString(),
        QStringLiteral("Der Editor der eigenen Charakteristiken ist in dieser Version nicht verfügbar."),
        QString());
    return false;
  }
  for (int u = 1; u <= aantal_user_veiligheidtypen; ++u) werk[u] = uit_catalogus(u);
  userveiligheid_nummer = begrensd_nummer(nummer);
  v.P_keuze_usernr_zichtbaar = uit_instellingen;
  laad_userveiligheid_in_form(userveiligheid_nummer);
  v.SE_nummerkeuze = QString::number(userveiligheid_nummer);
  teken_userveiligheid_grafiek();
  v.E_magn_vanaftijd = QString::number(enkel_veiligheid.tijd_magn_vanaf, 'f', 2).rightJustified(6);
  v.B_cancel_zichtbaar = !uit_instellingen;
  if (!uit_instellingen)
    v.B_close_tekst = QStringLiteral("&OK");
  else if (taal_index == 0)
    v.B_close_tekst = QStringLiteral("&Sluiten");
  else if (taal_index == 1)
    v.B_close_tekst = QStringLiteral("&Close");
  else if (taal_index == 2)
    v.B_close_tekst = QStringLiteral("&Schließen");
  else
    v.B_close_tekst.clear();
  v.paneelkleur = geef_invulform_kleur(0, 5);

  const bool opgeslagen = scherm->toon(v) == 1;
  if (opgeslagen) {
    for (int u = 1; u <= aantal_user_veiligheidtypen; ++u) naar_catalogus(u, werk[u]);
    usertypen_gewijzigd = true;
    zet_schermteksten_taal(-1);
  }
  return opgeslagen;
}
