#include "report/kabelverliezen.h"

#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "helpers/kabelgewicht.h"
#include "helpers/kabeltotaal.h"
#include "helpers/omrekeningen.h"
#include "model/bereikcontrole.h"
#include "model/bodemfactoren.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/predicaten.h"
#include "model/stepup_ups.h"
#include "report/kabelsectie.h"
#include "report/legwijze_route.h"
#include "report/rapport_materiaal.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"

namespace {

constexpr Teksten6 kop_route = {u"ROUTE", u"ROUTE", u"VERLEGUNG", u"ROUTE", u"RUTA", u"МАРШРУТ"};
constexpr Teksten6 rth_correctie = {u"Rth correctie hogere temperatuur",   u"Rth correction higher temperature",
                                    u"Rth Korrektur höherer  Temperatur",  u"Rth correction à température élevée",
                                    u"Rth corrección a mayor temperatura", u"Rth Коррекция при высокой температур"};

constexpr Teksten6 kop_verliezen = {u"VERLIEZEN", u"LOSSES", u"VERLUSTE", u"PERDRE", u"PERDER", u"ПОТЕРЯТЬ"};
constexpr Teksten6 du_ontwerpstroom = {u"Spanningsverlies kabel bij ontwerpstroom",
                                       u"Voltagedrop cable at design current",
                                       u"Spannungsfall Kabel bei Betriebsstrom",
                                       u"Chute tension câble au courant d'emploi",
                                       u"Caída tensión cable a corriente diseño",
                                       u"Падение напряжения при токе нагрузки"};
constexpr Teksten6 du_toegestaan = {u"Spanningsverlies kabel toegestaan",  u"Voltagedrop cable allowed",
                                    u"Spannungsfall Kabel zulässig",       u"Chute de tension câble admissible",
                                    u"Caída de tensión cable admisible", u"Допустимое падение напряжения"};
constexpr Teksten6 du_aanloop = {u"Spanningsverlies kabel tijdens aanloop", u"Voltage loss over the cable motorstart",
                                 u"Spannungsfall Kabel beim Motorstart",   u"Chute tension câble démarrage moteur",
                                 u"Caída tensión cable arranque motor"};
constexpr Teksten6 du_extrakabel = {u"Spanningsverlies over de extra kabel", u"Voltage loss over the extra cable",
                                    u"Spannungsfall über das Zusatzkabel",   u"Chute de tension câble supplém.",
                                    u"Caída de tensión cable adicional"};
constexpr Teksten6 du_extrakabel_aanloop = {
    u"Spanningsverlies extra kabel aanloop", u"Voltage loss over extra cable motorstart",
    u"Spannungsfall Zusatzkabel Motorstart", u"Chute tension câble suppl. démarrage",
    u"Caída tensión cable adic. arranque"};
constexpr Teksten6 du_stepup = {u"Spanningsverlies stepup", u"Voltage loss over the stepup",
                                u"Spannungsfall Step-up-Trafo", u"Chute de tension step-up",
                                u"Caída de tensión step-up"};
constexpr Teksten6 du_stepup_aanloop = {u"Spanningsverlies stepup tijdens aanloop",
                                        u"Voltage loss over the stepup motorstart",
                                        u"Spannungsfall Step-up beim Motorstart",
                                        u"Chute tension step-up démarrage", u"Caída tensión step-up arranque"};
constexpr Teksten6 du_ups = {u"Spanningsverlies over de UPS", u"Voltage loss over the UPS",
                             u"Spannungsfall über die USV",   u"Chute de tension sur l'ASI",
                             u"Caída de tensión en el SAI"};
constexpr Teksten6 du_ups_aanloop = {u"Spanningsverlies over UPS tijdens aanloop",
                                     u"Voltage loss over the UPS motorstart", u"Spannungsfall USV beim Motorstart",
                                     u"Chute tension ASI démarrage moteur", u"Caída tensión SAI arranque motor"};
constexpr Teksten6 weerstand = {u"Weerstand kabelader",     u"Resistance cable core",
                                u"Widerstand Kabelader",    u"Résistance âme du câble",
                                u"Resistencia conductor cable"};
constexpr Teksten6 inductie = {u"Weerstand inductie",   u"Resistance inductive", u"Widerstand induktiv",
                               u"Resistance inductive", u"Resistencia inductiva"};
constexpr Teksten6 capacitief = {u"Weerstand capacitief",  u"Resistance capacitive",  u"Widerstand kapazitiv",
                                 u"Resistance capacitive", u"Resistencia capacitiva", u"Ёмкостное сопротивление"};
constexpr Teksten6 lekstroom = {u"Capacitieve lekstroom",      u"Capacitive leakage current",
                                u"Kapazitiver Ableitstrom",    u"Courant de fuite capacitif",
                                u"Corriente de fuga capacitiva", u"Ёмкостный ток утечки"};
constexpr Teksten6 skineffect = {u"Netto doorsnede i.v.m. skineffect", u"Net cross section due skin effect",
                                 u"Nettoquerschnitt wegen Skineffekt", u"Section nette due à l'effet de peau",
                                 u"Sección neta por efecto pelicular"};
constexpr Teksten6 verliezen_bij = {u"De volgende verliezen berekend bij:", u"The following losses calculated at:",
                                    u"Die folgenden Verluste berechnet bei:", u"Les pertes suivantes calculées à:",
                                    u"Las siguientes pérdidas calculadas en:"};
constexpr Teksten6 bedrijfsuren = {u"  Bedrijfsuren per jaar",   u"  Operating hours per year",
                                   u"  Betriebsstunden pro Jahr", u"  Heures de service par an",
                                   u"  Horas de servicio por año"};
constexpr Teksten6 uren = {u"uren", u"hours", u"Stunden", u"heures", u"horas"};
constexpr Teksten6 gemiddelde_belasting = {u"  Gemiddelde belasting", u"  Average load", u"  Mittlere Belastung",
                                           u"  Charge moyenne", u"  Carga media"};
constexpr Teksten6 geleidertemperatuur = {u"  Temperatuur van de geleider", u"  Voltage loss is calculated at",
                                          u"  Spannungsfall ist berechnet bei",
                                          u"  La perte de tension est calculée à",
                                          u"  La pérdida de voltaje se calcula a"};
constexpr Teksten6 vermogensverlies = {u"Vermogensverlies in de kabel", u"Powerloss in the cable",
                                       u"Leistungsverlust im Kabel", u"Perte de puissance dans le câble",
                                       u"Pérdida de potencia en el cable"};
constexpr Teksten6 energieverlies = {u"Energieverlies in de kabel", u"Energy loss in the cable",
                                     u"Energieverlust im Kabel", u"Perte d'énergie dans le câble",
                                     u"Pérdida d'energía en cable"};
constexpr Teksten6 energieverbruik = {u"Energieverbruik belasting", u"Energy consumption load",
                                      u"Energieverbrauch Last", u"Consommation d'énergie charge",
                                      u"Consumo de energía carga"};
constexpr Teksten6 co2_kabel = {u"CO2 uitstoot uit de kabel", u"CO2 emission from the cable",
                                u"CO2-Ausstoß des Kabels", u"Émission CO2 du câble", u"Emisión CO2 del cable"};
constexpr Teksten6 co2_belasting = {u"CO2 uitstoot t.g.v. de belasting", u"CO2 emission due to the load",
                                    u"CO2-Ausstoß durch die Last", u"Émission CO2 due à la charge",
                                    u"Emisión CO2 debida a la carga"};
constexpr Teksten6 dielektrisch = {u"Diëlektrisch verlies in de isolatie", u"Dielectric loss in the insulation",
                                   u"Dielektrischer Verlust der Isolation", u"Perte diélectrique de l'isolation",
                                   u"Pérdida dieléctrica en el aislamiento"};

constexpr Teksten6 verwaarloosbaar = {u"verwaarloosbaar", u"negligible",   u"vernachlässigbar",
                                      u"négligeable",     u"despreciable", u"пренебрежимо мала"};

// Whether the phase voltage lies below the U0 from which the insulation's dielectric loss counts.
bool is_dielektrisch_verlies_verwaarloosbaar(const lijst1& c, const lijst2& k) {
  const int type = k.kabeltype_volgnr;
  double grens_kV = is_geldig_kabeltype_volgnr(type) ? kabeltypen.isolatie_U0_dielektrisch_kV[type] : 0.0;
  if (!(grens_kV > 0.0)) grens_kV = Dielektrikum{}.U0_grens_kV;
  const double U0_kV = (c.fasen_is_3 ? c.Unet / std::sqrt(3.0) : c.Unet) / 1000.0;
  return U0_kV < grens_kV;
}

constexpr Teksten6 kop_parameters = {u"PARAMETERS", u"PARAMETERS", u"PARAMETERS", u"PARAMÈTRES", u"PARÁMETROS"};
constexpr Teksten6 cyclisch = {u"Cyclische belasting grondkabel", u"Cyclic load ground cable",
                               u"Zyklische Last Erdkabel", u"Charge cyclique câble enterré",
                               u"Carga cíclica cable enterrado"};
constexpr Teksten6 cyclisch_factor = {u"Cyclische grond reductiefactor", u"Cyclic soil reduction factor",
                                      u"Zyklischer Boden-Reduktionsfaktor", u"Facteur réduction cyclique du sol",
                                      u"Factor reducción cíclico del suelo"};
constexpr Teksten6 over_de_dag = {u" % over de dag: ",     u" % over the day: ",   u" % über den Tag: ",
                                  u" % sur la journée: ", u" % durante el día: ", u" % в течение дня: "};
constexpr Teksten6 kortere_levensduur = {u"Kortere levensduur toegestaan (~30j)", u"Shorter life time allowed (~30y)",
                                         u"Kürzere Lebensdauer erlaubt (~30J)", u"Durée de vie plus courte autorisée",
                                         u"Se permite una vida útil más corta", u"Более короткий срок службы (~30л)"};
constexpr Teksten6 langere_levensduur = {u"Langere levensduur in berekening ~50j", u"Longer life required (~50y)",
                                         u"Längere Lebensdauer erforderlich ~50J",
                                         u"durée de vie plus longue nécessaire", u"Se requiere una mayor vida útil (~50a",
                                         u"Требуется более длительный срок службы"};
constexpr Teksten6 korte_bedrijfstijd = {u"Berekend voor korte bedrijfstijd",     u"Calculated for short operating time",
                                         u"Berechnet für kurze Betriebszeit",     u"Calculé pour courte durée de service",
                                         u"Calculado para tiempo de servicio corto", u"Рассчитано на кратковременную работу"};
constexpr Teksten6 schepen = {u"Intermitterend t.b.v. op schepen", u"Intermittent for on ships",
                              u"Intermittierend für Schiffe",      u"Intermittent pour navires",
                              u"Intermitente para barcos",        u"Повторно-кратковременно для судов"};

constexpr Teksten6 kop_prijs = {u"PRIJS INDICATIE", u"PRICE INDICATION", u"PREISINDIKATION",
                                u"PRIX INDICATION", u"PRECIO INDICACIÓN", u" "};
constexpr Teksten6 investering = {u"Kabel investeringskosten (indicatie)", u"Cable investment (indication)",
                                  u"Kabelinvestition (Indikation)", u"Investissement câble (indication)",
                                  u"Inversión cable (indicación)", u""};
constexpr Teksten6 koperprijs = {u"bij koperprijs van",    u"at copper price of",   u"bei Kupferpreis von",
                                 u"au prix du cuivre de", u"a precio del cobre de", u""};
constexpr Teksten6 aluminiumprijs = {u"bij een aluminiumprijs van", u"at an aluminum price of",
                                     u"bei Aluminiumpreis von",     u"au prix de l'aluminium de",
                                     u"a precio del aluminio de",  u""};
constexpr Teksten6 kunststofprijs = {u"bij een prijs voor kunststof van", u"at a price for plastic of",
                                     u"bei Kunststoffpreis von",          u"au prix du plastique de",
                                     u"a precio del plástico de",        u""};
constexpr Teksten6 korting = {u"bij kortingspercentage van", u"at a discount percentage of", u"bei Rabatt von",
                              u"avec un rabais de",          u"con un descuento de",         u"При скидке"};
constexpr Teksten6 montage_uren = {u"Montage uren (indicatie)",     u"Mounting hours (indication)",
                                   u"Montagestunden (Indikation)", u"Heures de montage (indication)",
                                   u"Horas de montaje (indicación)"};
constexpr Teksten6 uur_kort = {u"u", u"h", u"St", u"h", u"h"};
constexpr Teksten6 uurtarief = {u"Uurtarief montage", u"Hourly rate assembly", u"Stundensatz Montage",
                                u"Taux horaire montage", u"Tarifa horaria montaje"};
constexpr Teksten6 energieprijs = {u"Energieprijs", u"Energy price", u"Energiepreis", u"Prix de l'énergie",
                                   u"Precio de la energía"};
constexpr Teksten6 kap_kabel = {u"Jaarlijkse kapitalisatie kabelprijs", u"Annual capitalization cable price",
                                u"Jährliche Kapitalisierung Kabelpreis", u"Capitalisation annuelle prix câble",
                                u"Capitalización anual precio cable"};
constexpr Teksten6 kap_uur = {u"Jaarlijkse kapitalisatie uurtarief", u"Annual capitalization hourly rate",
                              u"Jährliche Kapitalisierung Stundensatz", u"Capitalisation annuelle taux horaire",
                              u"Capitalización anual tarifa horaria"};
constexpr Teksten6 kap_energie = {u"Jaarlijkse kapitalisatie energieprijs", u"Annual capitalization energy price",
                                  u"Jährliche Kapitalisierung Energiepreis", u"Capitalisation annuelle prix énergie",
                                  u"Capitalización anual precio energía"};

const QString procent = QStringLiteral("%");

void print_route(KabelSectie& s) {
  const lijst2& k = s.kabel;
  print_platte_kop(kop_route);
  if (k.correctieRth_bij_lagetemp) print_route_rij(s, rth_correctie, r19(geef_ja_nee(true)));
  print_legwijze_naast_elkaar(s, 1, k, k.dubbele_legwijze);
  if (k.dubbele_legwijze && !k.supergeleidend.is_supergeleidend) print_legwijze_naast_elkaar(s, 2, s.kabel2, true);
}

// Resistance in Ω above 0.04 Ω, else in mΩ.
void print_weerstand(const Teksten6& label, double ohm, bool exponent) {
  if (ohm > 0.04)
    print_rij(label, formatteer_waarde(ohm, exponent, true, waarde_breedte), QStringLiteral("[Ω]"));
  else
    print_rij(label, formatteer_waarde(1000.0 * ohm, exponent, true, waarde_breedte), QStringLiteral("[mΩ]"));
}

// Electrical input [kW] of the load: for a motor the input its design current carries, else its power.
double elektrisch_vermogen_kW(const lijst1& circuit, const lijst5& veiligheid) {
  if (!is_circuit_motor(veiligheid)) return circuit.kW;
  lijst1 c = circuit;
  return bereken_kW(c, 3458);
}

void print_verliezen(const KabelSectie& s) {
  const lijst1& c = s.circuit;
  const lijst2& k = s.kabel;
  const lijst5& v = s.veiligheid;
  const RapportInvoer& in = s.invoer;
  print_platte_kop(kop_verliezen);
  if (in_taal(du_ontwerpstroom))
    print_rij_vet(taaltekst(du_ontwerpstroom), fw(k.du_over_kabel, true, waarde_breedte) + QStringLiteral("   %"));
  print_rij(du_toegestaan, fw(k.dumax, false, waarde_breedte), procent);
  const bool motor = is_circuit_motor(v);
  if (motor)
    print_rij(du_aanloop, fw(geef_kabel_totaal(c, k, s.kabel2).du_aanloop, true, waarde_breedte), procent);
  if (tel_extrakabels(v) >= 1) {
    print_rij(du_extrakabel, fw(k.du_over_extrakabel, true, waarde_breedte), procent);
    if (motor)
      print_rij(du_extrakabel_aanloop, fw(k.du_over_extrakabel_tijdens_motor_start, true, waarde_breedte), procent);
  }
  if (is_stepup_aanwezig(v)) {
    print_rij(du_stepup, fw(k.du_over_stepup, true, waarde_breedte), procent);
    if (motor) print_rij(du_stepup_aanloop, fw(k.du_over_stepup_tijdens_motor_start, true, waarde_breedte), procent);
  }
  if (is_ups_aanwezig(v)) {
    print_rij(du_ups, fw(k.du_over_ups, true, waarde_breedte), procent);
    if (motor) print_rij(du_ups_aanloop, fw(k.du_over_ups_tijdens_motor_start, true, waarde_breedte), procent);
  }
  // The whole cable: a second route adds its impedance and its capacitance.
  const KabelTotaal totaal = geef_kabel_totaal(c, k, s.kabel2);
  print_weerstand(weerstand, totaal.R, false);
  print_weerstand(inductie, totaal.X, true);
  if (c.acdc_is_ac) {
    print_rij(capacitief, formatteer_waarde(totaal.Xc / 1e6, true, true, waarde_breedte), QStringLiteral("[MΩ]"));
    if (in.I_cap > 0.00001)
      print_rij(lekstroom, formatteer_waarde(bereken_laadstroom(c, totaal.C), true, true, waarde_breedte),
                QStringLiteral("[A]"));
  }
  // The area whose DC resistance equals the core's AC resistance (skin and proximity effect).
  const double S = doorsneden[k.doorsnedenr];
  print_rij(
      skineffect,
      fw(c.acdc_is_ac ? bereken_effectieve_doorsnede(S, k.kbl_adertemp, c, k) : S, false, waarde_breedte),
      eenheid_oppervlak_haken());
  if (in_taal(verliezen_bij)) rapport_uitvoer().regel(rapport_kolom, taaltekst(verliezen_bij));
  print_rij(bedrijfsuren, formatteer_geheel_getal(static_cast<int>(rond_af_even(c.bedrijfs_uren)), waarde_breedte),
            taaltekst(uren));
  print_rij(gemiddelde_belasting,
            formatteer_geheel_getal(static_cast<int>(rond_af_even(c.werkelijke_werktuig_belasting)), waarde_breedte),
            procent);
  QString T = formatteer_waarde(temperatuur_rapport(k.kbl_adertemp), true);
  if (k.dubbele_legwijze) T += QLatin1Char('/') + fw(temperatuur_rapport(s.kabel2.kbl_adertemp));
  print_rij(geleidertemperatuur, r19(T), temperatuur_eenheid());
  if (in.P_verlies > 0.001)
    print_rij(vermogensverlies, formatteer_waarde(in.P_verlies, true, true, waarde_breedte), QStringLiteral("[W]"));
  if (in.kwh_verlies.size() >= 2) print_rij(energieverlies, r19(in.kwh_verlies), QStringLiteral("[kWh]"));
  // The load draws its electrical input: a motor's shaft power over its efficiency. Both lines per year,
  // as the cable's own.
  const double kWh_jaar =
      elektrisch_vermogen_kW(c, v) * c.werkelijke_werktuig_belasting / 100.0 * c.bedrijfs_uren;
  print_rij(energieverbruik, fw(kWh_jaar / 1000.0, false, waarde_breedte), QStringLiteral("[MWh]"));
  if (!in.co2.isEmpty()) print_rij(co2_kabel, r19(in.co2), QStringLiteral("[tonCO2]"));
  print_rij(co2_belasting,
            formatteer_waarde(kWh_jaar * co2_kg_per_kwh / 1000.0, false, false, waarde_breedte),
            QStringLiteral("[tonCO2]"));
  // The dielectric loss depends on the voltage, not on the load.
  // Below the U0 its insulation names (IEC 60287-1-1 Table 3) the loss is negligible.
  if (is_kabeltype_toepassing_overig(k) && totaal.P_d > 1e-20) {
    if (is_dielektrisch_verlies_verwaarloosbaar(c, k))
      print_rij(dielektrisch, r19(taaltekst(verwaarloosbaar)));
    else
      print_rij(dielektrisch, r19(QStringLiteral("≈") + formatteer_waarde(totaal.P_d, true)), QStringLiteral("[W]"));
  }
}

void print_dagprofiel(const lijst2& k) {
  if (!in_taal(over_de_dag)) return;
  QStringList uren_procent;
  for (int uur = 1; uur <= 24; ++uur)
    uren_procent << formatteer_geheel_getal(k.grond_intermittend_array[static_cast<size_t>(uur)]);
  RapportUitvoer& u = rapport_uitvoer();
  const RapportOpmaak bewaard = u.opmaak();
  RapportOpmaak kleiner = bewaard;
  kleiner.grootte -= 1;
  u.zet_opmaak(kleiner);
  // The 24 hours in two lines of 12: on one line the last hours ran off the page.
  const QString label = taaltekst(over_de_dag);
  u.regel(rapport_kolom, label + uren_procent.mid(0, 12).join(QLatin1Char(',')) + QLatin1Char(','));
  u.regel(rapport_kolom,
          QString(label.size(), QLatin1Char(' ')) + uren_procent.mid(12).join(QLatin1Char(',')));
  u.zet_opmaak(bewaard);
}

void print_parameters(const KabelSectie& s) {
  const lijst2& k = s.kabel;
  if (!is_kortere_levensduur_of_continu(k)) return;
  print_platte_kop(kop_parameters);
  if (is_grondkabel(k, s.kabel2)) {
    print_rij(cyclisch, geef_ja_nee(k.grond_intermittend_keuze >= 1, waarde_breedte));
    if (k.grond_intermittend_keuze == 1) {
      print_rij(cyclisch_factor, fw(factor_grond_intermitterend, false, waarde_breedte));
    } else if (k.grond_intermittend_keuze == 2) {
      double factor = 1;
      bereken_factor_grondcyclus(k, factor, false);
      print_rij(cyclisch_factor, fw(factor, false, waarde_breedte));
      print_dagprofiel(k);
    }
  }
  if (k.korterelevensduur == 1) print_rij(kortere_levensduur, geef_ja_nee(true, waarde_breedte));
  if (k.korterelevensduur == 2) print_rij(langere_levensduur, geef_ja_nee(true, waarde_breedte));
  if (k.isboegschroef)
    print_rij(korte_bedrijfstijd, r19(QString::number(std::lround(k.isboegschroef_tijd))), QStringLiteral("min"));
  if (k.schip_intermittend)
    print_rij(schepen,
              r19(QString::number(k.schip_intermittend_tp) + QLatin1Char('/') + QString::number(k.schip_intermittend_ts)),
              taal_index == 2 ? QStringLiteral("[Min/Min]") : QStringLiteral("[min/min]"));
}

void print_prijzen(const KabelSectie& s) {
  if (!s.invoer.kosten_info) return;
  const lijst2& k = s.kabel;
  print_platte_kop(kop_prijs);
  const QString munt =
      maak_hoofdletters(munteenheid) == QLatin1String("EUR") ? QStringLiteral("€") : munteenheid;
  print_rij(investering, r19(QStringLiteral("≈") + QString::number(std::llround(rond_af_op_ronde_waarde(k.netto_prijs)))),
            munt);
  const QString kern = kern_code(k.kabeltype_volgnr);
  const QString per_kg = munt + QStringLiteral("/kg");
  if (kern == QLatin1String("CU")) print_rij(koperprijs, fw(prijs_kg_cu, false, waarde_breedte), per_kg);
  if (kern == QLatin1String("AL")) print_rij(aluminiumprijs, fw(prijs_kg_al, false, waarde_breedte), per_kg);
  print_rij(kunststofprijs, fw(prijs_kg_p, false, waarde_breedte), per_kg);
  print_rij(korting, formatteer_geheel_getal(prijskorting, waarde_breedte), procent);
  print_rij(montage_uren, r19(QStringLiteral("≈") + fw(k.montage_tijd)), taaltekst(uur_kort));
  print_rij(uurtarief, fw(prijsmontageuur, false, waarde_breedte), munt + QLatin1Char('/') + taaltekst(uur_kort));
  print_rij(energieprijs, fw(kwh_tarief, false, waarde_breedte), munt + QStringLiteral("/kWh"));
  print_rij(kap_kabel, fw(kapitalisatie_kabelprijs, false, waarde_breedte), procent);
  print_rij(kap_uur, fw(kapitalisatie_uurprijs, false, waarde_breedte), procent);
  print_rij(kap_energie, fw(kapitalisatie_energie, false, waarde_breedte), procent);
}

}  // namespace

void print_kabel_route_en_verliezen(KabelSectie& s) {
  print_route(s);
  const lijst2& k = s.kabel;
  if (k.supergeleidend.is_supergeleidend || !s.doorsnede_regels) return;
  int nr = k.doorsnedenr;
  if (!check_doorsnede_volgnr(s.modulenummer, s.deelnummer, QStringLiteral("Printing"), 0, 2487, 1316, nr, false)) return;
  print_verliezen(s);
  print_parameters(s);
  print_prijzen(s);
}
