#include "report/softstarter_freqomv.h"

#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/predicaten.h"
#include "report/rapport_regel.h"

namespace {

constexpr Teksten6 aanloop_softstarter = {
    u"Aanloopstroom instelling softstarter",       u"Starting current, setting softstarter",
    u"Anlaufstrom, Einstellung Softstarter",       u"Courant de démarrage, réglage softstarter",
    u"Corriente de arranque, ajuste softstarter", u"Corrente di avviamento, imp. softstarter"};

constexpr Teksten6 kop_omvormer = {u"FREQUENTIE OMVORMER",    u"FREQUENCY CONVERTER",
                                   u"FREQUENZUMRICHTER",      u"INVERSEUR DE FRÉQUENCE",
                                   u"INVERSOR DE FRECUENCIA", u"ИНВЕРТОР ЧАСТОТЫ"};
constexpr Teksten6 locatie = {u"Locatie van de omvormer",       u"Location of the converter",
                              u"Ort des Umrichters",            u"Emplacement de l'inverseur",
                              u"Ubicación del inversor",        u"Location of the converter"};
constexpr Teksten6 kant = {u"Kabel berekend voor of achter de omv.", u"Cable calculated prior or after conv.",
                           u"Kabel berechnet vor oder nach Umr.",    u"Câble calculé avant ou après inv.",
                           u"Cable calculado antes o después inv.",  u"Cable calculated prior or after conv."};
constexpr Teksten6 maximum_stroom = {u"Maximum stroom instelling", u"Maximum current setting",
                                     u"Maximalstrom Einstellung",  u"Réglage du courant maximal",
                                     u"Ajuste de corriente máxima", u"Maximum current setting"};
constexpr Teksten6 overbelasting = {u"Overbelasting instelling", u"Overload setting",
                                    u"Überlast Einstellung",     u"Réglage de surcharge",
                                    u"Ajuste de sobrecarga",     u"Overload setting"};
constexpr Teksten6 arbeidsfactor_beide = {u"Arbeidsfactor voor/na omvormer",   u"Power factor prior/after inverter",
                                          u"Leistungsfaktor vor/nach Umrichter", u"Facteur de puissance avant/après",
                                          u"Factor de potencia antes/después",  u"Power factor prior/after inverter"};
constexpr Teksten6 arbeidsfactor = {u"Arbeidsfactor",        u"Power factor",       u"Leistungsfaktor",
                                    u"Facteur de puissance", u"Factor de potencia", u"Power factor"};

constexpr Teksten6 plaats_voor_kabel = {u"vòòr de kabel", u"prior to cable", u"bevor das Kabel",
                                        u"avant le câble", u"antes del cable", u"перед кабелем"};
constexpr Teksten6 plaats_naast_motor = {u"naast de motor",   u"next to motor",  u"neben den Motor",
                                         u"à côté du moteur", u"junto al motor", u"рядом с двигателем"};
constexpr Teksten6 plaats_schakelkast = {u"in schakelkast", u"in switchboard",     u"in Schaltschrank",
                                         u"dans placard",   u"en el distribuidor", u"в шкафу управления"};
constexpr Teksten6 kant_achter = {u"achter", u"after", u"nach", u"après", u"detrás", u"За"};
constexpr Teksten6 kant_voor = {u"vòòr", u"prior", u"bevor", u"avant", u"antes", u"для"};
constexpr Teksten6 kant_na = {u"na", u"after", u"nach", u"après", u"detrás", u"За"};

}  // namespace

void print_softstarter(int modulenummer, int deelnummer, const QString& naam, lijst5 veiligheid) {
  (void)modulenummer, (void)deelnummer, (void)naam;
  if (!is_circuit_softstarter(veiligheid)) return;
  print_kop(QStringLiteral("SOFTSTARTER"));
  print_rij(aanloop_softstarter, fw(veiligheid.softst.ss_aanloopstroom, false, waarde_breedte),
            QStringLiteral("x Imotor"));
}

void print_frequentie_omvormer(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit,
                               lijst2 kabel, lijst5 veiligheid, int kabeldeel) {
  (void)modulenummer, (void)deelnummer, (void)naam, (void)kabel;
  const lijst5& v = veiligheid;
  if (!is_circuit_freqomv(v)) return;
  print_kop(kop_omvormer);
  const bool naast_motor = is_circuit_freqomv_naast_motor(v);
  const bool voor_kabel = is_circuit_45(v);
  const bool geheel = kabeldeel == 0;
  if (geheel) {
    print_rij(locatie, taaltekst(voor_kabel     ? plaats_voor_kabel
                                 : naast_motor  ? plaats_naast_motor
                                                : plaats_schakelkast));
    print_rij(kant, taaltekst(voor_kabel ? kant_achter : naast_motor ? kant_voor : kant_na));
  }
  if (naast_motor && geheel)
    print_rij(maximum_stroom, geef_nvt());
  else
    print_rij(maximum_stroom,
              fw(v.freqomv.fo_kortsl_begrenzing, false, waarde_breedte) + QStringLiteral("   x Imotor"));
  print_rij(overbelasting, fw(circuit.nom_stroom, false, waarde_breedte), QStringLiteral("[A]"));
  if (geheel && !naast_motor)
    print_rij(arbeidsfactor_beide, fw(v.freqomv.fo_arbeidsfactor) + QLatin1Char('/') + fw(circuit.cosphi),
              QStringLiteral("-/-"));
  if (geheel && naast_motor) print_rij(arbeidsfactor, fw(circuit.cosphi, false, waarde_breedte), QStringLiteral("-"));
}
