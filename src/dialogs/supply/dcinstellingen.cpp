#include "dialogs/supply/dcinstellingen.h"

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/woorden.h"
#include "dialogs/beschikbaar.h"
#include "dialogs/supply/voedingskracht.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/referentie_hulp.h"
#include "model/veiligheid_opzoeken.h"

DCinstellingenVenster dcinstellingen_venster;
lijst1 dcinstellingen_circuit;
lijst2 dcinstellingen_kabel;
lijst5 dcinstellingen_veiligheid;
DCvoedingVenster dcvoeding_venster;
lijst1 dcvoeding_circuit;
lijst5 dcvoeding_veiligheid;

namespace {

DCinstellingenScherm* instellingen_scherm = nullptr;
DCvoedingScherm* voeding_scherm = nullptr;
int instellingen_nummer = 1;

// The dI/dt breaker: always suited to DC.
constexpr int serienr_dIdt = 2415;
// Releases that never trip on a supply that gives no short-circuit current.
void zet_releases_buiten_werking(lijst5& v) {
  v.th_bev = 1;
  v.magnetische_instelling = 1000.0;
  v.automaat_is_DC_geschikt = true;
}


}  // namespace

// --- The DC settings ------------------------------------------------------------------------------

void installeer_dcinstellingen_scherm(DCinstellingenScherm* scherm) {
  instellingen_scherm = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("edit_DCinstellingen"), scherm != nullptr);
}

void toon_DC_kA_tekst() {
  DCinstellingenVenster& v = dcinstellingen_venster;
  v.CB_automaat_is_DC_geschikt_Visible = v.CB_kA || v.CB_DCvoeding;
  v.B_DCvoeding_Visible = v.CB_DCvoeding;
  v.B_kA_Visible = v.L_kA_Visible = v.CB_kA;
  const lijst1& c = dcinstellingen_circuit;
  v.L_kA = formatteer_waarde(c.kortsluitvermogen_voeding_min) + QStringLiteral(" - ") +
           formatteer_waarde(c.kortsluitvermogen_voeding_max) + QStringLiteral(" kA");
}

void dcinstellingen_situatieClick(DCsituatie welke) {
  DCinstellingenVenster& v = dcinstellingen_venster;
  bool* vakken[] = {&v.CB_DCvoeding, &v.CB_dIdt, &v.CB_doegeenkortsluitstroom, &v.CB_kA};
  for (int i = 0; i < 4; ++i)
    if (i != static_cast<int>(welke)) *vakken[i] = false;
  if (welke == DCsituatie::kA) v.CB_kA = true;
  toon_DC_kA_tekst();
}

void dcinstellingen_B_DCvoedingClick() {
  edit_DCvoeding(instellingen_nummer, dcinstellingen_circuit, dcinstellingen_veiligheid);
}

void dcinstellingen_B_kAClick(int links, int boven) {
  edit_voedingskracht(1, 0, QString(), links, boven, dcinstellingen_circuit, dcinstellingen_kabel,
                      dcinstellingen_veiligheid, false);
}

bool edit_DCinstellingen(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid) {
  if (!instellingen_scherm) return false;
  lijst1& c = dcinstellingen_circuit;
  lijst5& vg = dcinstellingen_veiligheid;
  c = circuit;
  dcinstellingen_kabel = kabel;
  vg = veiligheid;
  instellingen_nummer = nummer;

  if (getoond_tip_078 == 0) {
    const int antwoord = toon_melding(
        melding_info, QString(),
        QStringLiteral("Er opent nu een formulier met instellingen betreffende de sterkte-eigenschappen van de DC "
                       "voeding."),
        QStringLiteral("(Een DC voeding kan namelijk meestel beperkt of geen kortsluitvermogen leveren en derhalve "
                       "mogelijk niet in staat zijn het beveiligingstoestel te doen aanspreken)."),
        QStringLiteral("Next a form will now open with settings concerning the strength characteristics of the DC "
                       "power supply"),
        QStringLiteral("(A DC power supply may provide limited or no short-circuit power and therefore may not be "
                       "able to trigger the protection device)."),
        QStringLiteral("Es öffnet sich nun ein Formular mit den Einstellungen für die Leistungstärke-eigenschaften "
                       "der Gleichstromversorgung"),
        QStringLiteral("(Eine Gleichstromversorgung kann nur eine begrenzte oder gar keine Kurzschlussleistung "
                       "liefern und ist daher möglicherweise nicht in der Lage, die Schutzeinrichtung "
                       "auszulösen)."),
        QString(), QStringLiteral("niet meer tonen"), QString(), 2);
    if (antwoord == melding_knop2) getoond_tip_078 = 1;
  }

  DCinstellingenVenster& v = dcinstellingen_venster;
  v = DCinstellingenVenster{};
  v.CB_DCvoeding = c.keuze_kortsluitvermogen_voeding == 3;
  v.CB_dIdt = is_soort_20(vg);
  v.CB_doegeenkortsluitstroom = c.doeGeenKortsluitberekening;
  v.CB_kA = c.keuze_kortsluitvermogen_voeding == 1;
  v.CB_automaat_is_DC_geschikt = vg.automaat_is_DC_geschikt;
  toon_DC_kA_tekst();
  v.P_DCinstellingen_kleur = geef_invulform_kleur(nummer, 1);
  v.P_schakeling_kleur = geef_invulform_kleur(nummer, 5);

  if (instellingen_scherm->toon(v) != 1) return false;
  if (v.CB_DCvoeding) c.keuze_kortsluitvermogen_voeding = 3;
  if (v.CB_dIdt) {
    vg.veiligheidtype_serienr = serienr_dIdt;
    veiligheidtype_serienr_naar_volgnr(nummer, 0, QString(), vg, true);
    zet_releases_buiten_werking(vg);
  }
  if (v.CB_doegeenkortsluitstroom) {
    c.doeGeenKortsluitberekening = true;
    zet_releases_buiten_werking(vg);
  } else {
    // The box opens with the switch's state: cleared, the supply gives a fault current again and the
    // short-circuit calculation must judge it.
    c.doeGeenKortsluitberekening = false;
  }
  // The dI/dt breaker is made for DC whatever the box says.
  vg.automaat_is_DC_geschikt = v.CB_automaat_is_DC_geschikt || vg.veiligheidtype_serienr == serienr_dIdt;
  circuit = c;
  kabel = dcinstellingen_kabel;
  veiligheid = vg;
  return true;
}

// --- The DC supply --------------------------------------------------------------------------------

void installeer_dcvoeding_scherm(DCvoedingScherm* scherm) {
  voeding_scherm = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("edit_DCvoeding"), scherm != nullptr);
}

void toon_DCvoeding_info() {
  DCvoedingVenster& v = dcvoeding_venster;
  const lijst105& dc = dcvoeding_circuit.DCvoeding;
  const double I = dc.stroom_nom;
  const auto ampere = [I](double veelvoud) { return formatteer_waarde(I * veelvoud) + QStringLiteral(" A"); };
  v.E_stroom_long_hint = kies_taal("Langdurige kortsluitstroom: ", "Long-term short-circuit current: ",
                                  "Langzeitkurzschlussstrom: ") +
                         ampere(dc.stroom_long);
  v.E_stroom_short_hint = kies_taal("kortdurige kortsluitstroom: ", "Short-term short-circuit current: ",
                                   "Kurzzeitkurzschlussstrom: ") +
                          ampere(dc.stroom_short);
  v.E_stroom_veryshort_hint =
      kies_taal("Piek kortsluitstroom: ", "Peak short-circuit current: ", "Kurzschlussspitzenstrom: ") +
      ampere(dc.stroom_veryshort);
  const double vanaf = dcvoeding_veiligheid.tijd_magn_vanaf;
  // A warning that no longer holds goes, so the hint never contradicts the values shown.
  if (vanaf > dc.time_veryshort)
    v.E_time_veryshort_hint = kies_taal("Ter info dat deze piektijd van ", "Please note that this peak time of ",
                                       "Zu beachten, dass diese Spitzenzeit von ") +
                              v.E_time_veryshort +
                              kies_taal(" msec korter is dan de ingestelde reactietijd van het beveiligingstoestel ",
                                       " msec is shorter than the set response time of the security device ",
                                       " mSek kürzer ist als die eingestellte Reaktionszeit des Sicherheitsgeräts ") +
                              formatteer_waarde(vanaf) + kies_taal(" sec.", " sec.", " Sek.");
  else
    v.E_time_veryshort_hint.clear();
}

void dcvoeding_veldChange(DCvoedingVeld veld, const QString& tekst) {
  DCvoedingVenster& v = dcvoeding_venster;
  lijst105& dc = dcvoeding_circuit.DCvoeding;
  const double x = lees_voorste_getal(tekst);
  switch (veld) {
    case DCvoedingVeld::stroom_nom: v.E_stroom_nom = tekst; dc.stroom_nom = x; break;
    case DCvoedingVeld::stroom_long: v.E_stroom_long = tekst; dc.stroom_long = x; break;
    case DCvoedingVeld::stroom_short: v.E_stroom_short = tekst; dc.stroom_short = x; break;
    case DCvoedingVeld::stroom_veryshort: v.E_stroom_veryshort = tekst; dc.stroom_veryshort = x; break;
    case DCvoedingVeld::time_short: v.E_time_short = tekst; dc.time_short = x; break;
    case DCvoedingVeld::time_veryshort: v.E_time_veryshort = tekst; dc.time_veryshort = x / 1000; break;
  }
  toon_DCvoeding_info();
}

bool edit_DCvoeding(int nummer, lijst1& circuit, lijst5& veiligheid, int) {
  if (!voeding_scherm) return false;
  lijst1& c = dcvoeding_circuit;
  c = circuit;
  dcvoeding_veiligheid = veiligheid;
  lijst105& dc = c.DCvoeding;
  DCvoedingVenster& v = dcvoeding_venster;
  v = DCvoedingVenster{};
  v.kleur = geef_invulform_kleur(nummer, 1);
  if (c.nom_stroom > dc.stroom_nom) dc.stroom_nom = 1.2 * c.nom_stroom;
  v.E_stroom_nom = formatteer_waarde(dc.stroom_nom);
  v.E_stroom_long = formatteer_waarde(dc.stroom_long);
  v.E_stroom_short = formatteer_waarde(dc.stroom_short);
  v.E_stroom_veryshort = formatteer_waarde(dc.stroom_veryshort);
  v.E_time_short = formatteer_waarde(dc.time_short);
  v.E_time_veryshort = formatteer_waarde(dc.time_veryshort * 1000);
  toon_DCvoeding_info();

  if (voeding_scherm->toon(v) != 1) return false;
  // An edit still showing its value as formatted keeps the value itself: read back, the shown figure
  // would round it (1.35 x In became 1.4 x, 81.8 A 82 A) at every OK.
  const auto lees = [](const QString& tekst, double& waarde, double schaal) {
    if (tekst != formatteer_waarde(waarde * schaal)) waarde = lees_voorste_getal(tekst) / schaal;
  };
  lees(v.E_stroom_nom, dc.stroom_nom, 1);
  lees(v.E_stroom_long, dc.stroom_long, 1);
  lees(v.E_stroom_short, dc.stroom_short, 1);
  lees(v.E_stroom_veryshort, dc.stroom_veryshort, 1);
  lees(v.E_time_short, dc.time_short, 1);
  lees(v.E_time_veryshort, dc.time_veryshort, 1000);
  circuit = c;
  veiligheid = dcvoeding_veiligheid;
  return true;
}

// --- After an AC/DC or phase switch ---------------------------------------------------------------

void meld_terug_naar_AC(int nummer, lijst1& circuit, lijst2& kabel, lijst5& veiligheid) {
  if (!circuit.acdc_is_ac) {
    edit_DCinstellingen(nummer, circuit, kabel, veiligheid);
    return;
  }
  const QString nl1 = QStringLiteral("U heeft weer wisselspanning gekozen in plaats van gelijkspanning.");
  const QString en1 = QStringLiteral("You have selected AC voltage again in stead of DC.");
  const QString de1 = QStringLiteral("Sie haben wieder Wechselspannung gewählt statt Gleichspannung.");
  if (getoond_tip_066 == 0 && circuit.doeGeenKortsluitberekening) {
    const int antwoord = toon_melding(
        melding_vraag, QString(), nl1, QStringLiteral("Zal de kortsluitberekening weer worden aangezet?."), en1,
        QStringLiteral("Will the short circuit calculation be turned on again?"), de1,
        QStringLiteral("Soll die Kurzschlussberechnung wieder eingeschaltet werden?"), QStringLiteral("ja"),
        QStringLiteral("nee"), QStringLiteral("niet meer tonen"), 1);
    if (antwoord == melding_knop1) circuit.doeGeenKortsluitberekening = false;
    if (antwoord == melding_knop3) getoond_tip_066 = 1;
  }
  if (getoond_tip_067 == 0 && is_soort_20(veiligheid)) {
    const int antwoord = toon_melding(
        melding_info, QString(), nl1,
        QStringLiteral("Ter aandacht dat u het type beveiligingstoestel wellicht nog moet aanpassen."), en1,
        QStringLiteral("To remind that you still may need to select the appropriate protection for AC again."), de1,
        QStringLiteral("Zur Erinnerung, dass Sie möglicherweise noch einmal den passenden Schutz für Wechselstrom "
                       "auswählen müssen."),
        QString(), QStringLiteral("niet meer tonen"), QString(), 2);
    if (antwoord == melding_knop2) getoond_tip_067 = 1;
  }
}

void vraag_automaat_dc_type(const lijst1& circuit, lijst5& veiligheid, const QString&, const QString&,
                            const QString&) {
  if (circuit.acdc_is_ac) return;
  const int serienr = veiligheid.veiligheidtype_serienr;
  if (serienr == serienr_dIdt || serienr == 6010 || serienr == 6015 || !is_veiligheid_automaat(veiligheid)) return;
  for (;;) {
    const int standaard = veiligheid.automaat_is_DC_geschikt ? 1 : 2;
    veiligheid.automaat_is_DC_geschikt = false;
    MeldingArgs a;
    a.soort = melding_vraag;
    a.focus = standaard;
    const char* regel1[] = {"U heeft gelijkspanning ingesteld.", "You have set for direct current.",
                            "Sie haben Gleichspannung eingestellt."};
    const char* regel2[] = {"Is de automaat een specifiek DC type of wordt een AC type gebruikt voor gelijkstroom?",
                            "Is the circuit breaker specifically made for DC, or is an AC type used for direct "
                            "current?",
                            "Aber ist die Schutzeinrichtung Typ DC oder wird ein AC Type eingesetzt für Gleichstrom?"};
    for (int t = 0; t < aantal_talen; ++t) {
      const int bron = t <= 2 ? t : 1;
      a.tekst[t] = {QString::fromUtf8(regel1[bron]), QString::fromUtf8(regel2[bron])};
      a.knop[t] = {QStringLiteral("DC type"), QStringLiteral("AC type"), QString()};
    }
    // Only the Dutch question offers the help.
    a.knop[0][2] = QStringLiteral("Open help");
    const int antwoord = toon_melding(a);
    if (antwoord == melding_knop1) veiligheid.automaat_is_DC_geschikt = true;
    if (antwoord != melding_knop3) return;
    zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt();
    check_helptoets(helptoets_f1);
  }
}
