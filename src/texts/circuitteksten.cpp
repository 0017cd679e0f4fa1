#include "texts/circuitteksten.h"

#include <array>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/teksttabel.h"
#include "common/wiskunde.h"
#include "model/kabeltypen.h"
#include "model/locatie.h"
#include "model/modules.h"

namespace {

constexpr Teksten6 spanning_fase_fase = {u"Spanning (fase-fase)", u"Voltage (phase-phase)",
                                         u"Spannung (Phase-Phase)"};
constexpr Teksten6 spanning_fase_nul = {u"Spanning (fase-nul)", u"Voltage (phase-neutral)",
                                        u"Spannung (Phase-Null)"};

// Columns: Dutch, English, German, French, Spanish, sixth language (Russian).
constexpr CodeTekst aanloop[] = {
    {10, {u"Direkt Online", u"Direkt Online", u"Direkt Online", u"Démarrage direct", u"Direkt Online", u"Прямое Онлайн"}},
    {20, {u"Ster-driehoek", u"Star-delta", u"Stern-Dreieck", u"Étoile-triangle", u"Star-delta", u"Звезда-треугольник"}},
    {30,
     {u"Softstarter", u"Softstarter", u"Softstarter", u"Démarreur progressif", u"Softstarter", u"Устройство плавного пуска"}},
    {35, {u"Sleepring", u"Slipring", u"Schleifring", u"Bague collectrice", u"Slipring", u"Держатель клиньев"}},
    {40,
     {u"Freq.omv.(in verdeler)", u"Freq.conv.(in panel)", u"Freq.Umr.(im Schrank)", u"Var.fréq.(en tableau)",
      u"Frequency converter", u"Преобразователь частоты"}},
    {42,
     {u"Freq.omv.(naast motor", u"Freq.conv.(near motor)", u"Freq.Umr.(neben Motor)", u"Var.fréq.(près moteur)",
      u"Freq.conv.(near motor)", u"Преобразователь частоты"}},
    {43,
     {u"Freq.omv.12p", u"Freq.conv.12p", u"Freq.Umr.12p", u"Var.fréq.12p", u"Frequency conv.12p",
      u"Преобр. частоты.12p"}},
    {51, {u"Voeding", u"Static load", u"Einspeisung", u"Charge statique", u"Static load", u"Static load"}},
    {52,
     {u"Voeding insch.stroom", u"Static with inrush current", u"Einsp. Inschaltstrom", u"Statique avec appel",
      u"Static with inrush current", u"Static with inrush current"}},
    {66,
     {u"Koppeling stamkabel", u"Connection trunk cable", u"Kupplung Stammkabel", u"Couplage câble principal",
      u"Connection trunk cable", u"Connection trunk cable"}},
};
constexpr Teksten6 drie_relais = {u" (3 relais)", u" (3 contactors)", u" (3 Schütze)"};

// Synchronous speeds n = 120 f / p for the usual pole counts (a half rpm rounded down).
constexpr std::array<int, 12> toerentallen_50hz = {3000, 1500, 1000, 750, 600, 500,
                                                   429,  375,  300,  250, 187, 125};
constexpr std::array<int, 7> toerentallen_60hz = {3600, 1800, 1200, 900, 720, 600, 450};

constexpr int systeem_mm2 = 0;
constexpr int systeem_japans = 3;

}  // namespace

double geef_totale_kabellengte(lijst2 route1, lijst2 route2) {
  double lengte = route1.lengte;
  if (route1.dubbele_legwijze) lengte += route2.lengte;
  if (route1.is_awg != systeem_mm2 && route1.is_awg != systeem_japans) lengte = meter_naar_voet(lengte);
  return lengte;
}

QString geef_spanning_tekst(lijst1 circuit) {
  return tekst_in_taal(circuit.fasen_is_3 ? spanning_fase_fase : spanning_fase_nul);
}

QString geef_spanningssysteem_tekst(lijst1 circuit) {
  QString t = circuit.fasen_is_3 ? QStringLiteral("3x") : QStringLiteral("1x");
  if (circuit.Unet < 1000)
    t += QString::number(circuit.Unet) + QStringLiteral(" V");
  else
    t += formatteer_waarde(circuit.Unet / 1000.0) + QStringLiteral(" kV");
  t += circuit.acdc_is_ac ? QStringLiteral("AC") : QStringLiteral("DC");
  return t;
}

QString geef_aders_tekst(lijst1 circuit, int aders, bool fasespanning, bool volt, bool acdc, bool haken) {
  int spanning = circuit.Unet;
  if (fasespanning && circuit.acdc_is_ac && !circuit.fasen_is_3)
    spanning = lijn_naar_fasespanning(circuit.Unet);
  QString t;
  if (circuit.acdc_is_ac) {
    if (circuit.fasen_is_3 && aders == 3)
      t = QStringLiteral("3x");
    else if (aders == 2)
      t = QStringLiteral("2x");
    else
      t = QStringLiteral("1x");
  }
  t += QString::number(spanning);
  if (volt || haken) t += QLatin1Char(' ');
  if (haken) t += QLatin1Char('[');
  if (volt) t += QLatin1Char('V');
  if (acdc) t += circuit.acdc_is_ac ? QStringLiteral("AC") : QStringLiteral("DC");
  if (haken) t += QLatin1Char(']');
  return t;
}

QString geef_aanloop_tekst(lijst5 veiligheid, bool relais) {
  QString t = code_tekst(aanloop, veiligheid.circuit);
  if (relais && veiligheid.circuit == circuit_ster_driehoek) t += tekst_in_taal(drie_relais);
  return t;
}

bool check_kabeltype_volgnr(int modulenummer, int deelnummer, const QString& naam, lijst2& kabel) {
  if (is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr)) return true;
  toon_melding(
      melding_fout, geef_locatie_omschrijving(modulenummer, deelnummer, naam),
      QStringLiteral("Kabeltype volgnummer buiten bereik."), QStringLiteral("Standaard wordt aangenomen."),
      QStringLiteral("Kabeltype number out of range."), QStringLiteral("Default will be taken."),
      QStringLiteral("Kabeltyp Nummer außerhalb des Bereichs."), QStringLiteral("Standard wird angenommen."));
  kabel.kabeltype_volgnr = kabel.kabeltype_volgnr_default;
  // A default outside the catalogue has no temperature to take; the record keeps its own.
  if (is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr))
    kabel.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[kabel.kabeltype_volgnr];
  return false;
}

std::span<const int> geef_synchrone_toerentallen(int freq) {
  if (freq == 60 || freq == 120) return toerentallen_60hz;
  return toerentallen_50hz;
}

QStringList vul_toerentallen(lijst1 circuit) {
  QStringList lijst;
  for (const int n : geef_synchrone_toerentallen(circuit.freq))
    lijst << QLatin1Char(' ') + QString::number(n);
  return lijst;
}
