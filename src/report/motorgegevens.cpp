#include "report/motorgegevens.h"

#include "common/instellingen.h"
#include "common/woorden.h"
#include "helpers/motorstart.h"
#include "model/predicaten.h"
#include "report/rapport_regel.h"
#include "texts/circuitteksten.h"

namespace {

// The sixth language has no heading: its blank heading line follows the blank line.
constexpr Teksten6 kop = {u"MOTORGEGEVENS",  u"MOTORDATA",       u"MOTORDATEN",
                          u"DONNÉES MOTEUR", u"DATOS DEL MOTOR", u""};

constexpr Teksten6 asvermogen = {u"As vermogen",         u"Shaft power",
                                 u"Wellenleistung",      u"puissance de l'arbre du moteur",
                                 u"Potencia en el eje",  u"potenza dell'albero"};
constexpr Teksten6 stroom = {u"Stroom (In)",         u"Current (In)",         u"Nennstrom (In)",
                             u"Courant nominal (In)", u"Corriente nominal (In)", u"Corrente  (In)"};
constexpr Teksten6 arbeidsfactor = {u"Arbeidsfactor",        u"Power factor",     u"Leistungsfaktor",
                                    u"Facteur de puissance", u"Factor de potencia", u"Фактор силы"};
constexpr Teksten6 aanloopwijze = {u"Wijze van aanloop",  u"Way of starting",    u"Anlaufart",
                                   u"Mode de démarrage",  u"Modo de arranque",   u"Tipo di avvio"};
constexpr Teksten6 startstroom = {u"Startstroom",           u"Starting current",       u"Anlaufstrom",
                                  u"Courant de démarrage",  u"Corriente de arranque", u"Corrente di avviamento"};
constexpr Teksten6 aanlooptijd = {u"Aanlooptijd",          u"Time of starting",    u"Anlaufzeit",
                                  u"Temps de démarrage",   u"Tiempo de arranque", u"Tempo di avviamento"};
constexpr Teksten6 draaisnelheid = {u"Draaisnelheid",   u"Speed",            u"Nenndrehzahl",
                                    u"Vitesse nominale", u"Velocidad nominal", u"Velocità nominale"};
constexpr Teksten6 toeren_eenheid = {u"[tpm]", u"[rpm]", u"[U/min]", u"[t/m]", u"[rpm]", u"[g/m]"};

void print_asvermogen(const lijst1& c) {
  const QString waarde = fw(c.kW, true, waarde_breedte);
  // The French label is padded one character short of the field.
  if (taal_index == 3)
    print_rij_voorvoegsel(vul_aan_met_spaties(taaltekst(asvermogen), label_breedte - 1) + QStringLiteral(":  "),
                          waarde, QStringLiteral("[kW]"));
  else
    print_rij(asvermogen, waarde, QStringLiteral("[kW]"));
}

}  // namespace

void print_motorgegevens(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                         lijst5 veiligheid, bool elektrisch, bool ongebruikt) {
  (void)modulenummer, (void)deelnummer, (void)naam, (void)kabel, (void)ongebruikt;
  if (!is_circuit_motor(veiligheid)) return;
  print_kop(kop);
  if (!in_taal(stroom)) return;

  if (elektrisch) {
    print_asvermogen(circuit);
    print_rij_vet(taaltekst(stroom), fw(circuit.nom_stroom, true, waarde_breedte) + QStringLiteral("   [A]"));
    if (circuit.acdc_is_ac)
      print_rij(arbeidsfactor, fw(circuit.cosphi, true, waarde_breedte), QStringLiteral("-"));
    print_rij(aanloopwijze, geef_aanloop_tekst(veiligheid, true));
    // The starting current is reported with the call-site number of the report language.
    const double Ia = bereken_aanloopstroom(4000 + taal_index, veiligheid, circuit);
    print_rij(startstroom,
              circuit.nom_stroom > 0 ? fw(Ia / circuit.nom_stroom, true, waarde_breedte) : geef_nvt(),
              QStringLiteral("(Ia/In)"));
  }
  print_rij(aanlooptijd, fw(geef_aanlooptijd(veiligheid, circuit), false, waarde_breedte), eenheid_sec());
  print_rij(draaisnelheid, QString::number(circuit.rpm), taaltekst(toeren_eenheid));
}
