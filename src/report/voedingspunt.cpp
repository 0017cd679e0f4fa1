#include "report/voedingspunt.h"

#include <algorithm>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/generator_impedantie.h"
#include "engine/voedingsimpedantie.h"
#include "helpers/omrekeningen.h"
#include "model/gedeelde_waarden.h"
#include "model/parameters.h"
#include "model/predicaten.h"
#include "model/stepup_ups.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"
#include "texts/circuitteksten.h"

namespace {

constexpr int keuze_dip = 0;       // the permitted voltage dip at a short circuit
constexpr int keuze_bekend = 1;    // a known short-circuit current
constexpr int keuze_trafo = 2;     // coupled to the transformer calculation
constexpr int keuze_geen = 3;      // nothing to print

// The sixth language prints a blank label where it has no words, so that the values stay aligned.
constexpr Teksten6 spanning = {u"Spanning", u"Voltage", u"Spannung", u"Tension", u"Voltage", u""};
constexpr Teksten6 frequentie = {u"Frequentie", u"Frequency", u"Frequenz", u"Fréquence", u"Frequency", u""};
constexpr Teksten6 aantal_fasen = {u"Aantal fasen", u"Number of phases", u"Phasen-Anzahl", u"Nombre de phases",
                                   u"Number of phases", u""};
constexpr Teksten6 kortsluitlengte_berekend = {
    u"Kortsluitlenge berekend?", u"Short-circuit length calculated?", u"Kurzschlusslänge berechnet?",
    u"Longueur de court-circuit calculée?", u"Longitud de cortocircuito calculada?", u""};
constexpr Teksten6 nee_woord = {u"nee", u"no", u"nein", u"non", u"no", u"Нет"};
constexpr Teksten6 terugwerking = {
    u"Terugwerking en +/-10% V verrekend", u"Motorsbackfeed and +/-10% U inclusive",
    u"Rückspeisung Motoren und +/-10% inkl", u"Retour des moteurs et +/- 10% U incl.",
    u"Retroalimentación motores y +/-10% U", u""};
constexpr Teksten6 generator_vermogen = {u"Generator vermogen", u"Generator power", u"Generatorleistung",
                                         u"Générateur Puissance", u"Generator power", u""};
constexpr Teksten6 generator_xd = {u"Generator x'd",  u"Generator x'd",  u"Generator x'd",
                                   u"Générateur x'd", u"Generator x'd",
                                   u"                                          "};
constexpr Teksten6 rendement_pv = {u"Rendement PV inverter", u"Efficiency PV inverter",
                                   u"Wirkungsgrad PV Wechselrichter", u"Efficacité onduleur PV",
                                   u"Eficiencia del inversor fotovoltaico",
                                   u"КПД фотоэлектрического инвертора"};
constexpr Teksten6 kortsluitvermogen_kabel = {
    u"Kortsluitvermogen kabel voedingspunt", u"Short-circuit power cable feed point",
    u"Kurzschlussstarke Kabel Einspeisepunkt", u"Court-circuit point alimentation du câble",
    u"cortocircuito punto alimentación cable", u"Punto alimentazione cavo alimentazione"};
constexpr Teksten6 piek_kortsluitvermogen = {
    u"Piek kortsluitvermogen voedingspunt", u"Peak short circuit power feed point",
    u"Spitz Kurzschlussstarke Einspeisepunkt", u"Pico court-circuit", u"Pico cortocircuito",
    u"Picco cortocircuito"};
constexpr Teksten6 kortsluitvermogen_hoofdvoeding = {
    u"Kortsluitvermogen hoofdvoeding (max-min)", u"Short circuit power mains (max-min)",
    u"Kurzschlussstarke Haupteinsp. (max-min)", u"Court-circuit puissance princip.(max-min)",
    u"cortocircuito fuerza principal (max-min)", u"Cortocircuito aliment. princip. (max-min)"};
constexpr Teksten6 transformator = {u"Transformator grootte", u"Transformer size", u"Transformatorgröße",
                                    u"Transformateur taille", u"Transformador tamaño"};
constexpr Teksten6 aansluitpunt = {
    u"Kortsluitvermogen bij kabel aansluitpunt", u"Short circuit at cable connection point",
    u"Kurzschlussstarke bei Kabelanschlusspunkt", u"Court-circuit puissance, câbles connexion",
    u"cortocircuito fuerza, conexión del cable"};
constexpr Teksten6 rx_trafo = {u"R/X (transformator voeding)", u"R/X (transformer mains)",
                               u"R/X (Transformator-Einspeisung)", u"R/X (alimentation par transformateur)",
                               u"R/X (alimentación por transformador)"};
constexpr Teksten6 rx_voorstel = {
    u"R/X hoofdvoeding (programmavoorstel)", u"R/X main supply (program proposal)",
    u"R/X Haupteinspeisung (programmvorschlag)", u"R/X principale (proposition de programme)",
    u"R/X principal(propuesta de programa)"};
constexpr Teksten6 rx_gebruiker = {
    u"R/X hoofdvoeding (gebruiker opgave)", u"R/X main supply (user-specified)",
    u"R/X Haupteinspeisung (Benutzer angegeben)", u"R/X principale (utilisateur spécifié)",
    u"R/X principal(usuario especificado)"};
constexpr Teksten6 berekende_daling = {
    u"Berekende spanningsdaling by kortsluiting", u"Calculated voltage drop at short circuit",
    u"Berechneter Spannungsabfall bei Kurzschl.", u"Chute tension calculée n c court-circuit",
    u"Caída tensión calculada e c cortocircuito"};
constexpr Teksten6 daling_motorstart = {
    u"Spanningsdaling motor tijdens start", u"Voltage drop motor during starting",
    u"Spannungsabfall Motor beim Motorstart", u"Chute d'tension moteur pend.démarrage",
    u"Caída d tensión d motor d arranque", u"Падение напряжения при запуске"};
constexpr Teksten6 daling_inschakelen = {
    u"Spanningsdaling bij inschakelen", u"Voltage drop when switching on", u"Spannungsabfall beim Einschalten",
    u"Chute de tension à mise sous tension", u"Caída de tensión en el arranque",
    u"Падение напряжения при включении"};
constexpr Teksten6 toegestane_daling = {
    u"Toegestane spanningsdaling bij kortsl.", u"Allowed voltagedrop when shortcut",
    u"Zulässiger Sp.einbruch bei Kurzschl.", u"Chute de tension autorisée pendant cc",
    u"Permitido caída de voltaje cortocirc.", u"Падение напряжения на короткое замыкание"};
constexpr Teksten6 opmerking = {
    u"NB: kortsluitlengte is niet op basis kA van de voeding berekend!",
    u"Note: short circuit length is not based on the kA of the power supply!",
    u"Kurzschlusslänge ist nicht auf Basis kA der Stromversorgung berechnet!",
    u"Court-circuit n'est pas calculée sur la base kA de l'alimentation!",
    u"Cortocircuito no se calcula en base kA de alimentación!"};

// An R/X of 0 is a proposal too, as the short-circuit calculation takes it; the record keeps 0 for it.
bool rx_is_voorstel(const lijst1& c) {
  return c.RX_is_standaard || is_vrijwel_nul(c.RX);
}

// The supply's R/X of the largest currents, as the short-circuit calculation takes it.
double rx_voeding(const lijst1& c, const lijst5& v) {
  const double rx = geef_rx_voeding(c, v);
  return is_netvoeding_op_voorstel(c, v) ? std::min(rx, 0.1) : rx;
}

void print_systeem(const lijst1& c, const lijst5& v) {
  print_rij(spanning, geef_aders_tekst(c, 3, false, false, false, false),
            c.acdc_is_ac ? QStringLiteral("[VAC]") : QStringLiteral("[VDC]"));
  if (c.acdc_is_ac) {
    print_rij(frequentie, QString::number(c.freq), QStringLiteral("[Hz]"));
    print_rij(aantal_fasen, c.fasen_is_3 ? QStringLiteral("3") : QStringLiteral("1"));
  }
  if (c.doeGeenKortsluitberekening)
    print_rij(kortsluitlengte_berekend, taaltekst(nee_woord));
  else
    print_rij(terugwerking, geef_ja_nee(c.incl_terugwerking_en_nauwkeurigheidspanning, waarde_breedte));
  if (is_circuit_generator(v)) {
    print_rij(generator_vermogen, fw(c.kVA, true, waarde_breedte), QStringLiteral("[kVA]"));
    print_rij(generator_xd, fw(bereken_xd_procent(c.Unet, c.kVA, c.generatorXd), true), QStringLiteral("%"));
  }
  // The efficiency is kept as a fraction.
  if (is_circuit_pv(v))
    print_rij(rendement_pv, fw(100.0 * c.zonnepaneelomv.rendementomvormer, true, waarde_breedte),
              QStringLiteral("%"));
}

void print_kortsluitdeel(int modulenummer, int deelnummer, const QString& naam, const lijst1& c,
                         const lijst5& v, bool trafo_gekoppeld) {
  const int keuze = c.keuze_kortsluitvermogen_voeding;
  const bool generator = is_circuit_generator(v);
  // As the calculation takes the supply: a link with no transformer behind it, and a supply given by its
  // currents whose link a file left on, run on the stated currents.
  const bool trafo = trafo_gekoppeld && keuze == keuze_trafo && is_trafo_impedantie_bekend();
  const bool opgegeven = keuze == keuze_bekend || (keuze == keuze_trafo && !trafo);
  bool voeding = true;
  QString aansluitpunt_tekst;
  if (trafo) {
    if (!generator) {
      print_rij(kortsluitvermogen_kabel,
                formatteer_waarde(v.kortsluitvastheid_automaat / 1000.0, false, true, waarde_breedte, 0),
                QStringLiteral("[kA]"));
      const double piek = bereken_stootfaktor(modulenummer, deelnummer, naam, v.kortsluitvastheid_automaat_R,
                                              v.kortsluitvastheid_automaat_X, c, 9123) *
                          1.4142135623731 * v.kortsluitvastheid_automaat / 1000.0;
      const QString p = fw(piek);
      if (p != QStringLiteral("0.0") && p != QStringLiteral("0,0"))
        print_rij(piek_kortsluitvermogen, p, QStringLiteral("[kAp]"));
    }
  } else if (opgegeven && !c.doeGeenKortsluitberekening) {
    if (tel_extrakabels(v) >= 1 || is_ups_aanwezig(v) || is_stepup_aanwezig(v))
      aansluitpunt_tekst = fw(v.kortsluitvastheid_automaat / 1000.0, false, waarde_breedte);
    // The levels as the currents take them: a generator's maximum with its KG, its minimum the current it
    // keeps up.
    print_rij(kortsluitvermogen_hoofdvoeding,
              fw(geef_voeding_kortsluitvermogen_max(modulenummer, c, v)) + QStringLiteral(" - ") +
                  fw(geef_voeding_kortsluitvermogen_min(modulenummer, c, v)),
              QStringLiteral("[kA]"));
  } else {
    voeding = false;
  }

  if (c.doeGeenKortsluitberekening) {
    voeding = true;
    print_rij(kortsluitvermogen_hoofdvoeding, geef_nvt());
  }

  if (voeding && !generator) {
    if (trafo)
      print_rij(transformator, fw(rekenparameters.trafo_grootte_kva, false, waarde_breedte),
                QStringLiteral("[kVA]"));
    if (!aansluitpunt_tekst.isEmpty()) print_rij(aansluitpunt, aansluitpunt_tekst, QStringLiteral("[kA]"));
    if (!c.doeGeenKortsluitberekening) {
      if (trafo)
        print_rij(rx_trafo, voeding_X > 0 ? fw(voeding_R / voeding_X, false, waarde_breedte) : geef_nvt());
      else
        print_rij(rx_is_voorstel(c) ? rx_voorstel : rx_gebruiker, fw(rx_voeding(c, v), false, waarde_breedte));
    }
    if (!c.doeGeenKortsluitberekening && c.kortsluit_spanningsdaling_voeding > 0.001 && opgegeven)
      print_rij(berekende_daling, fw(c.kortsluit_spanningsdaling_voeding, false, waarde_breedte),
                QStringLiteral("%"));
    if (opgegeven || trafo) {
      if (is_circuit_motor(v))
        print_rij(daling_motorstart, fw(c.aanloop_sp_daling_in_MCC, false, waarde_breedte), QStringLiteral("%"));
      else if (is_circuit_inschakelstroom(v))
        print_rij(daling_inschakelen, fw(c.aanloop_sp_daling_in_MCC, false, waarde_breedte),
                  QStringLiteral("%"));
    }
  } else if (!generator && !c.doeGeenKortsluitberekening) {
    print_rij(toegestane_daling, fw(c.kortsluit_spanningsdaling_voeding, false, waarde_breedte),
              QStringLiteral("%"));
  }

  if (c.doeGeenKortsluitberekening || (keuze == keuze_dip && c.nom_stroom > 16.0001 && !generator))
    if (in_taal(opmerking)) rapport_uitvoer().regel(rapport_kolom, taaltekst(opmerking));
}

}  // namespace

void print_voedingspunt(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                        lijst5 veiligheid, const std::array<QString, 6>& kop, bool trafo_gekoppeld,
                        bool kortsluitdeel) {
  (void)kabel;
  if (circuit.keuze_kortsluitvermogen_voeding == keuze_geen) return;
  print_kop(taaltekst(kop));
  print_systeem(circuit, veiligheid);
  if (kortsluitdeel) print_kortsluitdeel(modulenummer, deelnummer, naam, circuit, veiligheid, trafo_gekoppeld);
}
