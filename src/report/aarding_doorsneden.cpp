#include "report/aarding_doorsneden.h"

#include <algorithm>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "helpers/geleiderdoorsneden.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/predicaten.h"
#include "report/kabelsectie.h"
#include "report/rapport_regel.h"

namespace {

constexpr Teksten6 kop = {u"AARDING DOORSNEDEN (minimum, uitgaande van deze aansluiting)",
                          u"EARTHING CROSS SECTIONS (minimum, assuming this connection)",
                          u"ERDUNGSQUERSCHNITTE (minimum, basierend auf dieser Verbindung)",
                          u"MISE À LA TERRE SECTIONS (minimum, en supposant cette connexion!)",
                          u"SISTEMA DE TIERRA SECCIONES (mínimo, asumiendo esta conexión)",
                          u"СИСТЕМА ЗАЗЕМЛЕНИЯ"};
constexpr Teksten6 aardleiding = {u"Aardleiding (elektrode ─> HAR)", u"Earthconductor (electrode ─► MEB)",
                                  u"Erdleitung (Erder ─► HES)"};
constexpr Teksten6 motorkabel = {u"Beschermingsleiding motorkabel",   u"Protective conductor, motor cable",
                                 u"Schutzleiter, Motorkabel",         u"Conducteur de protection, câble moteur",
                                 u"Conductor de protección, cable motor", u"Защитный проводник, кабель двигателя"};
constexpr Teksten6 losse_draad = {u"Beschermingsleiding losse draad",     u"Protective conductor, separate wire",
                                  u"Schutzleiter, separater Draht",       u"Conducteur de protection, fil séparé",
                                  u"Conductor de protección, hilo aparte", u"Защитный проводник, отдельный провод"};
constexpr Teksten6 vereffening = {u"vereffening aangesloten op de HAR", u"Bonding conductor",
                                  u"Potentialausgleichsleiter",         u"Connexion au Liaison équipotent",
                                  u"Conexión en Enlace equipotencl",    u"соединение на шине бар земли"};
constexpr Teksten6 aardrail = {u"Aardrail", u"Earth bar", u"Erdungsschiene", u"Barre de terre",
                               u"Barra de tierra", u"Шина заземления"};
constexpr Teksten6 overspanning = {u"Koppeling met overspanningsbeveiliging", u"Coupling with overvoltage protection",
                                   u"Kopplung mit Überspannungsschutz", u"Couplage avec parafoudre",
                                   u"Acoplamiento con protección sobretensión", u"Связь с защитой от перенапряжений"};
constexpr Teksten6 bliksem = {u"Koppeling bliksemafleiding", u"Coupling with lightning conductor",
                              u"Kopplung mit Blitzableiter", u"Couplage avec paratonnerre",
                              u"Acoplamiento con pararrayos", u"Связь с молниеотводом"};

// IEC 60364-5-54 Table 54.2, protective conductor of the line conductor's material.
double minimum_tabel_54_2(double S) {
  if (S <= 16.0001) return S;
  if (S <= 35.0001) return 16;
  return S / 2;
}

// Table 54.2 for a copper protective conductor of aluminium line conductors scales by k1/k2: 76/115 for
// PVC is the largest (XLPE 94/143, 60 °C rubber 93/141).
constexpr double k_aluminium_in_koper = 76.0 / 115.0;

}  // namespace

void print_aarding_doorsneden(int modulenummer, int deelnummer, const QString& naam, bool ongebruikt, lijst1 circuit,
                              lijst2 kabel, lijst5 veiligheid) {
  (void)ongebruikt, (void)veiligheid;
  if (circuit.nom_stroom <= 5.99 || circuit.Unet >= 1500.01) return;
  if (!is_geldig_doorsnedenr(kabel.doorsnedenr)) return;
  const bool koper = is_kern_koper(kabel.kabeltype_volgnr);
  double S = bepaal_nulgeleider_doorsnede(modulenummer, deelnummer, naam, 2, kabel.kabeltype_volgnr,
                                          kabel.doorsnedenr, kabel.nulvastedoorsnedenr, koper);
  // The reduced conductor of a 3½-core cable (3x150/70, 3x400/185) can lie below IEC 60364-5-54
  // Table 54.2, S/2 above 35 mm², which is the minimum without the calculation of 543.1.2. For an
  // aluminium cable the copper size of the Table: the catalogue's reduced sizes lie above it, a user
  // construction's own one need not.
  if (koper)
    S = std::max(S, minimum_tabel_54_2(doorsneden[kabel.doorsnedenr]));
  else if (is_kern_aluminium(kabel))
    S = std::max(S, k_aluminium_in_koper * minimum_tabel_54_2(doorsneden[kabel.doorsnedenr]));
  if (is_stelsel_TT(circuit)) {
    if (koper && S > 25) S = 25;
    if (!koper && S > 35) S = 35;
  }
  QString motor = fw(S);
  if (kabel.parallel > 1) motor = QString::number(kabel.parallel) + QLatin1Char('x') + motor;
  motor = r19(zonder_nul_decimaal(motor));
  // IEC 60364-5-54 543.1.3: a protective conductor outside a cable, 4 mm² without mechanical protection;
  // one for each parallel cable like the conductor it replaces.
  QString los = motor;
  if (S < 4) {
    const QString vier = QStringLiteral("4");
    los = r19(kabel.parallel > 1 ? QString::number(kabel.parallel) + QLatin1Char('x') + vier : vier);
  }
  double S2 = S;
  bepaal_minimale_aardegeleider_doorsnede(circuit.nom_stroom, kabel, S2);
  const QString rail = r19(zonder_nul_decimaal(fw(S2)));
  // Every size here is in mm², whatever the size system.
  const QString eenheid = eenheid_oppervlak_haken() + QStringLiteral(" Cu");

  print_kop(kop);
  print_rij(aardleiding, r19(QStringLiteral("6")), eenheid);
  print_rij(motorkabel, motor, eenheid);
  print_rij(losse_draad, los, eenheid);
  // IEC 60364-5-54 544.1.1: main protective bonding to the main earthing terminal, 6 mm² Cu at least.
  print_rij(vereffening, r19(QStringLiteral("6")), eenheid);
  print_rij(aardrail, rail, eenheid);
  // IEC 60364-5-53 534.4.10: an SPD's conductor to the earthing terminal, 6 mm² Cu for a type 2 at the
  // origin whatever the line size; a type 1 with lightning protection takes the 16 of the next row.
  print_rij(overspanning, r19(QStringLiteral("6")), eenheid);
  print_rij(bliksem, r19(QStringLiteral("≥16")), eenheid);
}
