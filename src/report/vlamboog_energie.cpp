#include "report/vlamboog_energie.h"

#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "engine/kortsluitvastheid.h"
#include "helpers/vlamboog.h"
#include "model/parameters.h"
#include "model/veiligheid_opzoeken.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"
#include "texts/legwijzeteksten.h"

namespace {

constexpr Teksten6 kop = {u"VLAMBOOG ENERGIE", u"ARC ENERGY",          u"LICHTBOGEN ENERGIE ",
                          u"ÉNERGIE D'ARC ",   u"ENERGÍA DEL ARCO ", u"ЭЛЕКТРОДУГОВАЯ ЭНЕРГИЯ:"};
constexpr Teksten6 locatie_1 = {u"LOCATIE VÒÒR DE BEVEILIGING",    u"LOCATION BEFORE THE PROTECTION DEVICE",
                                u"ORT VOR DER SCHUTZEINRICHTUNG",  u"EMPLACEMENT DEVANT LA SÉCURITÉ",
                                u"EMPLAZAMIENTO DELANTE SEGURIDAD", u"МЕСТО ДЛЯ БЕЗОПАСНОСТИ"};
constexpr Teksten6 locatie_2 = {u"LOCATIE BIJ EINDE VAN DE KABEL", u"LOCATION END OF CABLE",
                                u"ORT AM ENDE DES KABELS",         u"EMPLACEMENT FIN DU CÂBLE",
                                u"EMPLAZAMIENTO EL FIN DEL CABLE", u"МЕСТО КОНЕЦ КАБЕЛЯ"};
constexpr Teksten6 ik = {u"Ik", u"Ik", u"Ik", u"Ik", u"Ik", u"Ik"};
constexpr Teksten6 werkafstand = {u"Werk afstand",        u"Working distance",     u"Arbeitsabstand",
                                  u"Distance de travail", u"Distancia de trabajo", u"Рабочее расстояние"};
constexpr Teksten6 bescherming = {u"Vlamboogvaste bescherming nodig",       u"Flame-resistant protection required",
                                  u"Lichtbogenfeste Schutzkleidung nötig",  u"Protection résistante à l'arc requise",
                                  u"Protección resistente al arco requerida", u"Требуется защита от дуги"};

constexpr Teksten6 installatiedeel = {u"Voor installatie deel ", u"For installation part ", u"Für Installationsteil ",
                                      u"Pour la partie d'installation ", u"para la Parte de instalación "};
constexpr Teksten6 gap = {u"  Luchtspleet", u"  Gap", u"  Luftspalt", u"  Écartement", u"  Separación"};
constexpr Teksten6 energie_beide = {u"  Incident energie (IEEE/NFPA)", u"  Incidental energy (IEEE/NFPA)",
                                    u"  Incidental Energie (IEEE/NFPA)", u"  Énergie incidente (IEEE/NFPA)",
                                    u"  Energía incidente (IEEE/NFPA)"};
constexpr Teksten6 energie_ieee = {u"  Incident energie (IEEE)", u"  Incidental energy (IEEE)",
                                   u"  Incidental Energie (IEEE)", u"  Énergie incidente (IEEE)",
                                   u"  Energía incidente (IEEE)"};
constexpr Teksten6 energie = {u"  Incident energie", u"  Incidental energy", u"  Incidental Energie",
                              u"  Énergie incidente", u"  Energía incidente"};
constexpr Teksten6 buiten_bereik = {u"buiten bereik", u"out of range", u"außer Reichweite", u"hors de portée",
                                    u"fuera de rango"};
constexpr Teksten6 risicoklasse = {u"  Risico klasse",     u"  Risk class",       u"  Risikoklasse",
                                   u"  Classe de risque", u"  Clase de riesgo", u"  Класс риска"};
constexpr Teksten6 vlamboogstroom = {u"  Vlamboog stroom (IEEE 1584-2002)", u"  Electric arc current (IEEE 1584)",
                                     u"  Lichtbogenstrom (IEEE 1584-2002)", u"  Courant d'arc électrique",
                                     u"  Corriente de arco electrico"};
constexpr Teksten6 veilige_afstand = {u"  Veilige afstand ", u"  Safe distance ", u"  Gefahrloser Abstand ",
                                      u"  Distance sécurité ", u"  Distancia segura "};
constexpr Teksten6 grens = {u"(IEEE, 5 J/cm²)", u"(IEEE, 5 J/cm²)", u"(5 J/cm²)", u"(5 J/cm²)", u"(IEEE, 5 J/cm²)"};

// Distances in cm, or in inches when the user chose imperial units.
QString afstand(int cm) {
  return eenheden_metrisch ? formatteer_geheel_getal(cm, waarde_breedte)
                           : formatteer_geheel_getal(static_cast<int>(std::lround(cm / 2.54)), waarde_breedte);
}
QString afstand_eenheid() {
  return eenheden_metrisch ? QStringLiteral("[cm]") : QStringLiteral("[in]");
}

void print_installatiedeel(const vlamboog_locatie& E, int p) {
  const auto i = static_cast<size_t>(p);
  RapportUitvoer& u = rapport_uitvoer();
  if (in_taal(installatiedeel))
    u.regel(rapport_kolom, taaltekst(installatiedeel) + geef_omgeving_tekst(p, taal_index) + QLatin1Char(':'));
  print_rij(gap, formatteer_geheel_getal(E.gap[i], waarde_breedte), QStringLiteral("[mm]"));
  const double Eieee = E.energie_IEEE[i];
  if (Eieee <= 0.001) return;
  const double Ibf = E.kortsluitstroom;
  const QString J = QStringLiteral("[J/cm²]");
  if (Ibf > 15999.99 && Ibf < 50000.001)
    print_rij(energie_beide, r19(fw(Eieee) + QLatin1Char('/') + fw(E.energie_NFPA[i])), J);
  else if (Ibf > 699.99 && Ibf < 106000.001)
    print_rij(energie_ieee, r19(fw(Eieee)), J);
  else
    print_rij(energie, r19(taaltekst(buiten_bereik)), J);
  print_rij(risicoklasse, formatteer_geheel_getal(E.risico[i], waarde_breedte), QStringLiteral("-"));
  print_rij(vlamboogstroom, fw(E.vlamboogstroom[i] / 1000.0, false, waarde_breedte), QStringLiteral("[kA]"));
  if (in_taal(veilige_afstand)) {
    const QString label = taaltekst(veilige_afstand) + taaltekst(grens);
    print_rij(label, afstand(E.veiligeafstand[i]), afstand_eenheid());
  }
}

void print_locatie(int locatie, const lijst1& c, const lijst5& v) {
  if (locatie == 2) print_leeg();
  if (in_taal(locatie_1)) rapport_uitvoer().regel(rapport_kolom, taaltekst(locatie == 1 ? locatie_1 : locatie_2));
  bereken_en_toon_vlamboog(locatie, c, v);
  const vlamboog_locatie& E = vlamboog_gegevens[static_cast<size_t>(locatie)];
  print_rij(ik, fw(E.kortsluitstroom / 1000.0, false, waarde_breedte), QStringLiteral("[kA]"));
  print_rij(werkafstand, afstand(E.werkafstand), afstand_eenheid());
  // A text too long beside the label (80 characters in all) goes on under it, in the value column.
  constexpr int breedte = 36;
  const QString pbm = geef_PBM_tekst(v, &E);
  const QStringList regels = pbm.size() <= breedte ? QStringList{r19(pbm)} : afgebroken_tekst(pbm, breedte);
  print_rij(bescherming, regels.front());
  for (qsizetype i = 1; i < regels.size() && in_taal(bescherming); ++i)
    rapport_uitvoer().regel(rapport_kolom, QString(waarde_positie, QLatin1Char(' ')) + regels[i]);
  for (int p = vlamboog_open_lucht; p <= vlamboog_kabel; ++p) print_installatiedeel(E, p);
}

}  // namespace

void print_vlamboog_energie(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                            lijst5 veiligheid, double Ik_beveiliging) {
  (void)modulenummer, (void)deelnummer, (void)naam, (void)kabel;
  if (!vlamboog_gegevens[1].printen || circuit.doeGeenKortsluitberekening) return;
  const auto bewaard = vlamboog_gegevens;
  const int bewaarde_keuze = vlamboog_werkafstand_keuze;
  // The run's currents and disconnection time, whatever the arc-flash form held when it was last open.
  vlamboog_gegevens[1].kortsluitstroom = Ik_beveiliging > 0.001 ? Ik_beveiliging : circuit.kortsluitstroom_max;
  vlamboog_gegevens[2].kortsluitstroom = circuit.kortsluitstroom_max_symmetrisch > 0.001
                                             ? circuit.kortsluitstroom_max_symmetrisch
                                             : circuit.kortsluitstroom_max;
  // The arc at the cable end is cleared by the circuit's device at the arcing current; upstream of it
  // by the upstream device, whose time the user gives on the arc-flash form.
  std::array<bool, 3> begrensd{};
  zet_vlamboog_tijden(
      circuit,
      [&](double I) {
        bool afbreken = false;
        return bepaal_uitschakeltijd_bij_stroom(modulenummer, deelnummer, naam, veiligheid, circuit, I,
                                                afbreken) +
               geef_openingstijd_vermogensschakelaar(circuit, veiligheid);
      },
      begrensd);
  print_kop(kop);
  print_locatie(1, circuit, veiligheid);
  print_locatie(2, circuit, veiligheid);
  vlamboog_gegevens = bewaard;
  vlamboog_werkafstand_keuze = bewaarde_keuze;
}
