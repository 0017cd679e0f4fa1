#include "dialogs/supply/wizard_schatten_kortsluitvermogen.h"

#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "dialogs/beschikbaar.h"
#include "dialogs/supply/dcinstellingen.h"
#include "helpers/omrekeningen.h"
#include "helpers/transformatoren.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/referentie_hulp.h"
#include "model/trafo_data.h"

SchattenVenster schatten_venster;
lijst1 schatten_circuit;
lijst5 schatten_veiligheid;
const int schatten_trafogrootten[13] = {50, 100, 160, 250, 400, 500, 630, 800, 1000, 1250, 1600, 2000, 3000};

namespace {

SchattenScherm* scherm = nullptr;

// Ik in kA at a grid connection by its size; a long distance to the transformer gives the second row.
constexpr double netaansluiting_kA[2][7] = {{3, 5, 6, 10, 24, 36, 60}, {2, 3, 4, 8, 16, 20, 20}};
// Ik in kA at a distributor by its size.
constexpr double verdeler_kA[5] = {40, 20, 15, 10, 6};
// An extra supply cable: short and thick, not long, long.
constexpr double extrakabel_deler[4] = {1, 1.15, 1.9, 3.0};
// A current-limiting device after no, a short thick, or a not long extra cable.
constexpr double limiterend_factor[4] = {0.9, 0.95, 0.98, 1};

QString kies_trafo_tekst() {
  return kies_taal(QStringLiteral("Kies trafo grootte"), QStringLiteral("Choose transfo size"),
                   QStringLiteral("Wähle Transfo Größe"));
}

QString berekend() {
  return kies_taal(QStringLiteral("Berekend: "), QStringLiteral("Calculated: "), QStringLiteral("Berechnet: "));
}

QString heel(double x) {
  return QString::number(std::lround(x));
}

// A supply unit's limits as set: 1.5 x In is not 2 x, nor 0.5 s 1 s.
QString als_ingesteld(double x) {
  QString t = QString::number(std::round(x * 100.0) / 100.0, 'f', 2);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  return zet_decimaalteken(t);
}

void open_DCvoeding() {
  edit_DCvoeding(0, schatten_circuit, schatten_veiligheid);
}

// R/X of a transformer of S kVA at a uk of uk_procent: the listed oil-filled transformer's load loss
// (EN 50588-1 Tier 2, the most a new one may lose) over the reactance left beside it. The table by rating
// took twice to three times as much resistance (0.5 at 630 kVA, where 4 % and 4600 W give 0.186), and
// the largest current at the end of a cable came out up to 7 % low. The table where the file fails.
double trafo_rx(double S_kVA, double U, double uk_procent) {
  double kVA = S_kVA, pk = 0, p0 = 0, uk = 0, w5 = 0;
  int g6 = 0, g7 = 0, g8 = 0, g9 = 0;
  bool te_groot = false;
  laad_trafo_data(0, 0, QString(), U, S_kVA, 0, kVA, pk, p0, uk, w5, 1, g6, g7, g8, g9, false, te_groot);
  const double ur = kVA > 0 ? pk / (kVA * 1000.0) * 100.0 : 0.0;
  if (te_groot || !(ur > 0) || ur >= uk_procent) return geef_rx_default_trafo(std::lround(S_kVA));
  return ur / std::sqrt(uk_procent * uk_procent - ur * ur);
}

// I"k max and min [kA] at the terminals of a transformer of S kVA behind an infinitely strong network
// (IEC 60909-0), and its R/X. The maximum takes the lowest uk the rating may have: IEC 60076-5 Table 1,
// and 6 % where EN 50588-1 gives that below it (up to 3150 kVA); KT takes xT as uk. The minimum
// takes c min and no KT at a uk of 6 % (the cast-resin and larger oil transformers) or the maximum's if
// higher, and keeps the wizard's 0.8 of the maximum as its ceiling.
void trafo_kortsluitstroom(double S_kVA, const lijst1& c, double& Ik_max, double& Ik_min, double& rx) {
  const double U = c.fasen_is_3 ? c.Unet : c.Unet * wortel_drie;  // the transformer's line voltage
  const bool hs = U > 1000.0001;
  double uk_max = geef_uk_minimum_iec60076_5(S_kVA);
  if (S_kVA <= 3150) uk_max = std::min(uk_max, 6.0);
  const double uk_min = std::max(6.0, uk_max);
  const double Zbasis = U * U / (S_kVA * 1000.0);
  Ik_max = geef_trafo_kortsluitstroom_max(S_kVA, U, uk_max, 0) / 1000.0;
  const double instelling = rekenparameters.spanningsfactor_c_min_ls;
  const double c_min = hs ? 1.0 : instelling > 0.5 && instelling < 0.95 ? instelling : 0.95;
  Ik_min = std::min(0.8 * Ik_max, c_min * U / (wortel_drie * uk_min / 100.0 * Zbasis) / 1000.0);
  rx = trafo_rx(S_kVA, U, uk_max);
}

}  // namespace

void installeer_wizard_schatten_scherm(SchattenScherm* s) {
  scherm = s;
  zet_dialoog_beschikbaar(QStringLiteral("toon_wizard_schatten_kortsluitvermogen"), s != nullptr);
}

void bereken_kortsluitvermogen_schatting() {
  lijst1& c = schatten_circuit;
  const SchattenVenster& v = schatten_venster;
  if (c.keuze_kortsluitvermogen_voeding == 3) return;
  c.keuze_kortsluitvermogen_voeding = 1;
  double Ik = c.kortsluitvermogen_voeding_max;
  double Ik_min = -1;  // none: 0.8 of the maximum
  double rx_trafo = 0;  // a transformer's own R/X where the supply is its terminals
  if (v.RG_directopverdeler == 0) {
    const double P = lees_voorste_getal(v.CbB_trafogroottedirectopverdeler);
    if (P > 0 && c.acdc_is_ac && c.Unet >= 1) {
      double rx = 0;
      trafo_kortsluitstroom(P, c, Ik, Ik_min, rx);
      if (v.RG_extrakabel < 1 || v.RG_extrakabel > 3) rx_trafo = rx;
    } else {  // no AC transformer of the circuit's own: the rule of thumb
      Ik = P <= 600 ? P / 28 : P <= 1500 ? P / 35 : P / 40;
    }
  } else if (v.RG_directopverdeler == 1 && v.RG_aangeslotenopverdeler == 0 && v.RG_grootteverdeler >= 0 &&
             v.RG_grootteverdeler <= 4) {
    Ik = verdeler_kA[v.RG_grootteverdeler];
  } else if (v.RG_directopverdeler == 1 && v.RG_aangeslotenopverdeler == 1 && v.RG_groottenetaansluiting >= 0 &&
             v.RG_groottenetaansluiting <= 6) {
    Ik = netaansluiting_kA[v.RG_netaansluitingafstand == 0 ? 0 : 1][v.RG_groottenetaansluiting];
  }
  if (Ik_min < 0) Ik_min = 0.8 * Ik;
  if (v.RG_extrakabel >= 1 && v.RG_extrakabel <= 3) {
    Ik /= extrakabel_deler[v.RG_extrakabel];
    Ik_min /= extrakabel_deler[v.RG_extrakabel];
  }
  if (v.RG_limiterend == 1 && v.RG_extrakabel >= 0 && v.RG_extrakabel <= 3) {
    Ik *= limiterend_factor[v.RG_extrakabel];
    Ik_min *= limiterend_factor[v.RG_extrakabel];
  }
  // The level's R/X is a low-voltage network's: at 2 kA 6.0, where the 50 kVA transformer that gives it
  // has under 1, and its far end's largest current came out a tenth low.
  c.RX_is_standaard = false;
  c.RX = rx_trafo > 0 ? rx_trafo : geef_rx_default_kortsluitvermogen(static_cast<int>(std::lround(Ik)));
  c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = Ik;
  c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = Ik_min;
}

void toon_DCvoeding_resultaat() {
  const lijst105& dc = schatten_circuit.DCvoeding;
  const auto x = [](double veelvoud) { return als_ingesteld(veelvoud) + QStringLiteral("x, "); };
  schatten_venster.L_result = berekend() + als_ingesteld(dc.stroom_nom) + QStringLiteral(" A, ") +
                              x(dc.stroom_long) + x(dc.stroom_short) + x(dc.stroom_veryshort) +
                              als_ingesteld(dc.time_short) + QStringLiteral("sec, ") +
                              als_ingesteld(dc.time_veryshort * 1000) + QStringLiteral("msec)");
}

void toon_schatten_keuzen() {
  SchattenVenster& v = schatten_venster;
  if (v.RG_directopverdeler != 2) v.IMG_DCvoeding_Visible = false;
  v.trafo_Visible = v.RG_directopverdeler == 0;
  v.trafo_lijnen_Visible = v.trafo_Visible && v.CbB_trafogroottedirectopverdeler_index >= 0;
  v.aangeslotenopverdeler_Visible = v.RG_directopverdeler == 1;
  v.grootteverdeler_Visible = v.aangeslotenopverdeler_Visible && v.RG_aangeslotenopverdeler == 0;
  v.grootteverdeler_lijn2_Visible = v.grootteverdeler_Visible && v.trafo_lijnen_Visible;
  v.groottenetaansluiting_Visible = v.aangeslotenopverdeler_Visible && v.RG_aangeslotenopverdeler == 1;
  v.netaansluitingafstand_Visible = v.groottenetaansluiting_Visible && v.RG_groottenetaansluiting >= 0;
  v.extrakabel_Visible = v.trafo_lijnen_Visible || (v.grootteverdeler_Visible && v.RG_grootteverdeler >= 0) ||
                         (v.netaansluitingafstand_Visible && v.RG_netaansluitingafstand >= 0);
  v.limiterend_Visible = v.extrakabel_Visible && v.RG_extrakabel >= 0;
  v.B_Reset_Visible = v.RG_directopverdeler >= 0;
  bereken_kortsluitvermogen_schatting();
  if (v.RG_directopverdeler != 2) {
    v.resultaat_plaats = SchattingResultaatPlaats::limiterend;
    v.L_result_Visible = v.B_instellen_Visible = v.limiterend_Visible && v.RG_limiterend >= 0;
    const lijst1& c = schatten_circuit;
    v.L_result = berekend() + heel(c.kortsluitvermogen_voeding_min) + QStringLiteral(" - ") +
                 heel(c.kortsluitvermogen_voeding_max) + QStringLiteral(" kA, ");
  }
}

void schatten_keuzeClick() {
  toon_schatten_keuzen();
}

void schatten_RG_directopverdelerClick() {
  SchattenVenster& v = schatten_venster;
  toon_schatten_keuzen();
  if (v.RG_directopverdeler != 2) return;
  const int antwoord = toon_melding(
      melding_info, QString(), QStringLiteral("Voor een voedingsapparaat horen aparte instellingen. Deze kunt u nu instellen."),
      QStringLiteral("Daarna kunt u deze deze wizard sluiten"),
      QStringLiteral("Separate settings belong for a power supply device. You can set these now."),
      QStringLiteral("Then you can then close this wizard"),
      QStringLiteral("Für ein Stromversorgungsgerät gehören separate Einstellungen. Diese können Sie jetzt einstellen."),
      QStringLiteral("Sie können diesen Assistenten dann schließen"), QString(), QStringLiteral("annuleren"));
  if (antwoord != melding_knop1) {
    v.RG_directopverdeler = -1;
    toon_schatten_keuzen();
    return;
  }
  v.IMG_DCvoeding_Visible = true;
  toon_schatten_keuzen();
  schatten_circuit.keuze_kortsluitvermogen_voeding = 3;
  open_DCvoeding();
  v.resultaat_plaats = SchattingResultaatPlaats::DCvoeding;
  v.L_result_Visible = v.B_instellen_Visible = true;
  toon_DCvoeding_resultaat();
}

void schatten_DCvoedingClick() {
  open_DCvoeding();
  toon_DCvoeding_resultaat();
}

void schatten_B_ResetClick() {
  SchattenVenster& v = schatten_venster;
  v.RG_directopverdeler = v.RG_aangeslotenopverdeler = v.RG_grootteverdeler = v.RG_groottenetaansluiting =
      v.RG_netaansluitingafstand = v.RG_extrakabel = v.RG_limiterend = -1;
  v.CbB_trafogroottedirectopverdeler = kies_trafo_tekst();
  v.CbB_trafogroottedirectopverdeler_index = -1;
  v.IMG_DCvoeding_Visible = v.B_instellen_Visible = v.L_result_Visible = false;
  toon_schatten_keuzen();
  v.B_Reset_Visible = false;
}

void toon_wizard_schatten_kortsluitvermogen(int, int, const QString&, lijst1& circuit, lijst5& veiligheid, bool) {
  if (!scherm) return;
  schatten_circuit = circuit;
  schatten_veiligheid = veiligheid;
  SchattenVenster& v = schatten_venster;
  if (v.CbB_trafogroottedirectopverdeler.isEmpty()) v.CbB_trafogroottedirectopverdeler = kies_trafo_tekst();

  if (getoond_melding_055 == 0) {
    const int antwoord = toon_melding(
        melding_info, QString(),
        QStringLiteral("U heeft een wizard opgestart om de sterkte van de voeding in te schatten. Hierin kunt u enkele "
                       "keuzen maken waarvan het programma de juiste waarden voor de kortsluitsterkte schat."),
        QStringLiteral("Uiteraard is het niet optimaal maar geeft deze wizard de beste inschatting mogelijk.  Maar, het "
                       "beste vraagt u de werkelijke waarde op bij de eigenaar."),
        QStringLiteral("You have started a wizard to estimate the strength of the power supply.  In this wizard you can "
                       "make some choices with which the program estimates the best values for the short-circuit "
                       "strength of the incoming power supply."),
        QStringLiteral("Of course it is not optimal, but this wizard gives the best estimate possible. But, it is best "
                       "to ask the real value from the owner of the distributor."),
        QStringLiteral("Sie haben einen Assistenten gestartet, um die Stärke der Stromversorgung zu schätzen. Darin "
                       "können Sie einige Entscheidungen treffen, mit denen das Programm die besten Werte für die "
                       "Kurzschlussstärke der ankommenden Stromversorgung schätzt."),
        QStringLiteral("Natürlich ist das nicht optimal, aber dieser Assistent gibt die bestmögliche Schätzung. Am "
                       "besten fragen Sie jedoch den tatsächlichen Wert beim Eigentümer des Verteilers an."),
        QStringLiteral("Ok"), QStringLiteral("annuleren"), QStringLiteral("niet meer tonen"), 1);
    if (antwoord == melding_knop2) return;
    if (antwoord == melding_knop3) getoond_melding_055 = 1;
  }
  v.kleur_keuze = geef_invulform_kleur(1, 1);
  v.kleur_net = geef_invulform_kleur(1, 22);
  v.kleur_limiterend = geef_invulform_kleur(1, 5);
  if (schatten_circuit.keuze_kortsluitvermogen_voeding == 1 && v.RG_directopverdeler == 2) v.RG_directopverdeler = -1;
  toon_schatten_keuzen();
  if (scherm->toon(v) != 1) return;
  bereken_kortsluitvermogen_schatting();
  if (getoond_tip_079 == 0) {
    const int antwoord = toon_melding(
        melding_info, QString(), QStringLiteral("De wizard wordt afgesloten en de gemaakte keuzen worden verwerkt en ingesteld."),
        QStringLiteral("Let op dat het een beste inschatting is, maar uw eigenlijk de juiste waarde moet opvragen."),
        QStringLiteral("The wizard will be closed and the choices made will be processed and set."),
        QStringLiteral("Please note that it is a best estimate, but you should actually request the correct value."),
        QStringLiteral("Der Assistent wird geschlossen und die getroffenen Entscheidungen werden verarbeitet und "
                       "eingestellt."),
        QStringLiteral("Bitte beachten Sie, dass es sich um eine bestmögliche Schätzung handelt; den richtigen Wert "
                       "sollten Sie eigentlich anfragen."),
        QStringLiteral("bedankt"), QStringLiteral("niet meer tonen"), QString(), 2);
    if (antwoord == melding_knop2) getoond_tip_079 = 1;
  }
  circuit = schatten_circuit;
  veiligheid = schatten_veiligheid;
}
