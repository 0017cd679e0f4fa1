#include "report/schema.h"

#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "engine/generator_impedantie.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/stepup_ups.h"
#include "model/veiligheid_opzoeken.h"
#include "report/kabelsectie.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"
#include "texts/apparaatteksten.h"
#include "texts/kabelsamenvatting.h"

namespace {

constexpr int kolom = 2;

constexpr Teksten6 kop = {u"SCHEMA", u"SCHEMA", u"SCHEMA", u"SCHÉMA", u"ESQUEMA"};
constexpr Teksten6 volgende_pagina = {u"Zie volgende pagina", u"See next page", u"Siehe nächste Seite",
                                      u"Voir page suivante", u"Ver página siguiente"};
constexpr Teksten6 niet_berekend = {u"selectiviteit niet berekend",   u"discrimination not calculated",
                                    u"Selektivitat nicht berechnet",  u"discrimination ne pas calcul",
                                    u"discrimination not calculated", u"селективность не может быть определена"};

const QString lijn = QStringLiteral("     │");
const QString kabellijn = QStringLiteral("         │");

void regel(const QString& tekst) {
  rapport_uitvoer().regel(kolom, tekst);
}

void print_voorbeveiliging(const lijst5& vb) {
  if (vb.selektiviteit < 1) {
    for (int i = 0; i < 3; ++i) regel(lijn);
    return;
  }
  const QString t = vb.zekering > 0.0001 ? QStringLiteral(">=") + fw(vb.zekering) + QStringLiteral("A  (") +
                                               geef_selectiviteit_tekst(vb.selektiviteit, true, false) +
                                               QLatin1Char(')')
                                         : taaltekst(niet_berekend);
  if (is_veiligheid_zekering(vb)) {
    regel(lijn);
    regel(QStringLiteral("    ┌┴┐"));
    regel(QStringLiteral("   ─┼─┼─ ") + t);
    regel(QStringLiteral("    └┬┘   ───── "));
  } else {
    regel(lijn);
    regel(QStringLiteral("     X   "));
    regel(QStringLiteral("    \\   ") + t);
  }
  for (int i = 0; i < 3; ++i) regel(lijn);
}

void print_voedingsrail(const lijst1& c, const lijst5& v) {
  int U = c.Unet;
  if (is_stepup_aanwezig(v)) U = static_cast<int>(std::nearbyint(c.Unet * v.stepup.overzet));
  const QString spanning = U > 2900 ? fw(U / 1000.0) + QStringLiteral(" kV")
                                    : formatteer_geheel_getal(U, 0, 0) + QStringLiteral(" V");
  regel(QStringLiteral("═════╧═════════════════════════ ") + spanning);
}

QString lengte_tekst(double meter) {
  return fw(lengte_rapport(meter));
}

void print_kabel(const RapportInvoer& invoer) {
  const lijst2& k = enkel_kabel;
  bool fout = false;
  const int nr = k.kabeltype_volgnr;
  const int taal = taal_index >= 0 && taal_index <= 5 ? taal_index : 1;
  const QString type = is_geldig_kabeltype_volgnr(nr) ? kabeltypen.omschr[nr][taal] : QString();
  regel(QStringLiteral("         /──── ") +
        geef_kabel_samenvatting(1, 0, QString(), 67810, enkel_circuit, k, fout) + QLatin1Char(' ') +
        eenheid_doorsnede + QStringLiteral("  (") + type + QLatin1Char(')'));
  QString lengte = lengte_tekst(k.lengte);
  if (k.dubbele_legwijze) lengte += QStringLiteral(" + ") + lengte_tekst(enkel_kabel_route2.lengte);
  regel(QStringLiteral("         │     ") + lengte + QLatin1Char(' ') + geef_lengte_eenheid());
  regel(QStringLiteral("         │     dU=") +
        (invoer.du_schema > 0.0001 ? fw(invoer.du_schema) + QLatin1Char('%') : geef_nvt()));
}

QString starter_tekst(const lijst5& v) {
  if (is_circuit_sterdriehoek(v)) return QStringLiteral("       │S-d│");
  if (is_circuit_softstarter(v)) return QStringLiteral("       │ SS│");
  if (is_circuit_freqomv_primair(v)) return QStringLiteral("       │VSD│");
  return QStringLiteral("       │   │");
}

}  // namespace

void print_schema(const RapportInvoer& invoer) {
  RapportUitvoer& u = rapport_uitvoer();
  u.regel(1, QString());
  u.regel(1, QString());
  u.vet(true);
  if (in_taal(kop)) u.regel(1, taaltekst(kop));
  u.vet(false);
  if (in_taal(volgende_pagina)) u.regel(1, taaltekst(volgende_pagina));
  if (!u.nieuwe_pagina_begonnen()) u.nieuwe_pagina(1);

  const lijst1& c = enkel_circuit;
  const lijst5& v = enkel_veiligheid;
  if (c.keuze_kortsluitvermogen_voeding == 1) {
    regel(QStringLiteral("   ") + fw(geef_voeding_kortsluitvermogen_max(1, c, v)) + QStringLiteral(" kA"));
    regel(QString());
  }
  print_voorbeveiliging(voorbeveiliging);
  print_voedingsrail(c, v);
  if (fo_kabeldeel == 1) {
    print_kabel(invoer);
    regel(kabellijn);
  } else {
    if (is_circuit_motor(v)) {
      regel(QStringLiteral("       ┌─┴─┐"));
      regel(starter_tekst(v));
      regel(QStringLiteral("       └─┬─┘"));
    }
    for (int i = 0; i < 3; ++i) regel(kabellijn);
    print_kabel(invoer);
    for (int i = 0; i < 2; ++i) regel(kabellijn);
  }
  // Without a short-circuit calculation there is no current to show, not one of 0 kA.
  const bool ik_berekend = c.keuze_kortsluitvermogen_voeding >= 1 && !c.doeGeenKortsluitberekening;
  regel(kabellijn + QStringLiteral("  ") +
        (ik_berekend ? QStringLiteral("Ik max = ") + fw(c.kortsluitstroom_max / 1000.0) + QStringLiteral(" kA")
                     : QString()));
  if (fo_kabeldeel != 1) {
    if (is_circuit_motor(v)) {
      regel(QStringLiteral("        (M)"));
    } else {
      regel(QStringLiteral("        ┌┴┐"));
      regel(QStringLiteral("        └─┘"));
    }
    regel(QStringLiteral("       ") + formatteer_waarde(c.kW, true, false, 0, 0) + QStringLiteral("[kW]"));
  }
  for (int i = 0; i < 5; ++i) regel(QString());
}
