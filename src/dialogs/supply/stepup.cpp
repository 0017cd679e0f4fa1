#include "dialogs/supply/stepup.h"

#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/waardeopvragen.h"
#include "common/woorden.h"
#include "dialogs/beschikbaar.h"
#include "engine/vervolg_hulp.h"
#include "helpers/transformatoren.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/referentie_hulp.h"
#include "model/setters.h"
#include "model/stepup_ups.h"
#include "model/veiligheid_opzoeken.h"
#include "texts/apparaatteksten.h"

StepupVenster stepup_venster;
lijst1 stepup_circuit;
lijst2 stepup_kabel;
lijst5 stepup_veiligheid;
bool stepup_invoer_actief = false;

namespace {

StepupScherm* stepup_scherm = nullptr;
int stepup_module = 0, stepup_deel = 0;
QString stepup_naam;

constexpr double wortel3 = 1.73205080756888;

bool lees_getal(const QString& tekst, double& waarde) {
  double x = 0;
  if (!lees_reeel(maak_invoer_numeriek(tekst).trimmed(), x) || !std::isfinite(x)) return false;
  waarde = x;
  return true;
}

void meld_fout3(const QString& nl, const QString& en, const QString& de) {
  toon_melding(melding_fout, QString(), nl, QString(), en, QString(), de, QString());
}

QString fuse_plaatje(const lijst5& d) {
  if (is_veiligheid_zekering(d)) return QStringLiteral("fuse_3fase_vert_w.bmp");
  if (d.aardlek || is_aardlek_instelbaar(stepup_module, stepup_deel, stepup_naam, d, false))
    return d.th_bev > 0 ? QStringLiteral("automaat_therm_aardlek_3fase_vert_w.bmp")
                        : QStringLiteral("automaat_aardlek_3fase_vert_w.bmp");
  if (d.th_bev > 0 || is_thermisch_instelbaar(stepup_module, stepup_deel, stepup_naam, d, false))
    return QStringLiteral("automaat_therm_3fase_vert_w.bmp");
  return QStringLiteral("automaat_3fase_vert_w.bmp");
}

}  // namespace

double bereken_overzet(double U_prim, bool prim_is_3, double U_sec, bool sec_is_3) {
  if (U_sec <= 0) return 1;
  double overzet = U_prim / U_sec;
  if (prim_is_3 && !sec_is_3) overzet /= wortel3;
  if (!prim_is_3 && sec_is_3) overzet *= wortel3;
  return overzet;
}

void installeer_stepup_scherm(StepupScherm* scherm) {
  stepup_scherm = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("edit_stepuptrafo"), scherm != nullptr);
}

void toon_stepup_RX_vermogen() {
  StepupVenster& v = stepup_venster;
  const lijst510& s = stepup_veiligheid.stepup;
  v.uk_rijen_zichtbaar = s.keuze_RX_berekenen_uitUK;
  v.E_trafo_Uk = formatteer_waarde(s.uk);
  if (s.kortsluitverlies < 7999) {
    v.E_trafo_ksverlies = formatteer_waarde(s.kortsluitverlies);
    v.L_trafo_ksverlies2 = QStringLiteral("W");
  } else {
    v.E_trafo_ksverlies = formatteer_waarde(s.kortsluitverlies / 1000);
    v.L_trafo_ksverlies2 = QStringLiteral("kW");
  }
  v.RX_rijen_zichtbaar = s.keuze_RX_opgegeven;
  const bool milli = s.R_stepup < 0.09;
  const double f = milli ? 1000 : 1;
  v.E_trafo_R = formatteer_waarde(s.R_stepup * f);
  v.E_trafo_X = formatteer_waarde(s.X_stepup * f);
  v.L_trafo_R2 = v.L_trafo_X2 = milli ? QStringLiteral("mΩ") : QStringLiteral("Ω");
}

void zet_breedte_stepup_form() {
  stepup_venster.stepup_zichtbaar = is_stepup_aanwezig(stepup_veiligheid);
}

void toon_stepup_schema() {
  StepupVenster& v = stepup_venster;
  const lijst5& d = stepup_veiligheid;
  const lijst1& c = stepup_circuit;
  const bool S = is_stepup_aanwezig(d), E = tel_extrakabels(d) >= 1, U = is_ups_aanwezig(d),
             V = is_circuit_freqomv(d);
  const bool Pb = d.stepup.bevlgng_is_prim_op_stepup, Pv = d.stepup.voedingskabel_is_prim_op_stepup,
             Pu = d.stepup.UPS_is_prim_op_stepup;
  const int K = c.keuze_kortsluitvermogen_voeding;
  const bool G = c.doeGeenKortsluitberekening;
  for (int i = 0; i < 3; ++i) {
    const bool lengte = d.extrakabel[i + 1].lengte > 0;
    v.extrakabel_prim_zichtbaar[i] = E && Pv && lengte;
    v.extrakabel_sec_zichtbaar[i] = E && !Pv && lengte;
  }
  v.extrakabels_prim = E && Pv;
  v.extrakabels_sec = E && !Pv;
  v.L_Ik1_zichtbaar = K <= 1 && E && Pv;
  v.L_Ik2_zichtbaar = !(K > 1 || (E && Pv) || G);
  v.fuse_prim = Pb;
  v.vsd_prim = Pb && V;
  v.vsd_sec = !Pb && V;
  v.UPS_prim = U && Pu;
  v.UPS_sec = U && !Pu;
  v.stepup_zichtbaar = S;
  v.RG_voedingskabel_zichtbaar = S && E;
  v.RG_UPS_zichtbaar = S && U;
  v.fuse_plaatje = fuse_plaatje(d);

  const double Up = trafo_circuit.Unet, Us = c.Unet;
  if (Up > 0.01 && Us > 0.01) {
    v.L_stroom_prim = formatteer_waarde(c.nom_stroom / (Up / Us)) + QStringLiteral(" A");
  } else if (taal_index <= 2) {
    v.L_stroom_prim = geef_wacht_op_berekening() +
                      (taal_index == 2 ? QStringLiteral(" Iprim/Sek.") : QStringLiteral(" Iprim/sec."));
  }

  if (d.stepup.keuze_RX_berekenen_uitUK) {
    bool fout = false;
    bereken_impedantie_stepup(1, 0, QString(), stepup_circuit, stepup_veiligheid, fout);
    toon_stepup_RX_vermogen();
  } else if (d.stepup.keuze_RX_opgegeven) {
    toon_stepup_RX_vermogen();
  }
}

void stepup_E_stepup_kvaChange() {
  if (!stepup_invoer_actief) return;
  double kva = 0;
  if (!lees_getal(stepup_venster.E_stepup_kva, kva)) return;
  stepup_veiligheid.stepup.kVA = kva;
  toon_stepup_schema();
  zet_breedte_stepup_form();
}

void stepup_E_trafo_UkChange() {
  if (!stepup_invoer_actief) return;
  lees_getal(stepup_venster.E_trafo_Uk, stepup_veiligheid.stepup.uk);
}

void stepup_E_trafo_ksverliesChange() {
  if (!stepup_invoer_actief) return;
  double w = 0;
  if (!lees_getal(stepup_venster.E_trafo_ksverlies, w)) return;
  if (stepup_venster.L_trafo_ksverlies2 == QLatin1String("kW")) w *= 1000;
  stepup_veiligheid.stepup.kortsluitverlies = w;
}

void stepup_E_trafo_RChange() {
  if (!stepup_invoer_actief) return;
  double r = 0;
  if (!lees_getal(stepup_venster.E_trafo_R, r)) return;
  stepup_veiligheid.stepup.R_stepup = stepup_venster.L_trafo_R2 == QStringLiteral("mΩ") ? r / 1000 : r;
}

void stepup_E_trafo_XChange() {
  if (!stepup_invoer_actief) return;
  double x = 0;
  if (!lees_getal(stepup_venster.E_trafo_X, x)) return;
  stepup_veiligheid.stepup.X_stepup = stepup_venster.L_trafo_X2 == QStringLiteral("mΩ") ? x / 1000 : x;
}

void stepup_CbB_type_stepuptrafoChange() {
  if (!stepup_invoer_actief) return;
  stepup_veiligheid.stepup.type_stepuptrafo = stepup_venster.CbB_type_stepuptrafo + 1;
  toon_stepup_schema();
}

void stepup_keuze_RXClick(int keuze) {
  if (!stepup_invoer_actief) return;
  StepupVenster& v = stepup_venster;
  lijst510& s = stepup_veiligheid.stepup;
  s.keuze_RX_berekenen_uitUK = keuze == 1;
  s.keuze_RX_opgegeven = keuze == 2;
  v.CB_trafostandaardgegevens = keuze == 0;
  v.CB_keuze_RX_berekenen_uitUk = keuze == 1;
  v.CB_keuze_RX_opgegeven = keuze == 2;
  toon_stepup_RX_vermogen();
  toon_stepup_schema();
}

void stepup_CB_eriseenstepupClick() {
  if (!stepup_invoer_actief || stepup_venster.CB_eriseenstepup) return;
  stepup_veiligheid.stepup.kVA = 0;
  stepup_venster.E_stepup_kva = formatteer_waarde(0);
  toon_stepup_schema();
  zet_breedte_stepup_form();
}

void stepup_CB_fasenClick() {
  if (!stepup_invoer_actief) return;
  if (!stepup_venster.prim_V_alleen_lezen) trafo_circuit.fasen_is_3 = stepup_venster.CB_fasen_prim_is_3;
  stepup_circuit.fasen_is_3 = stepup_venster.CB_fasen_sec_is_3;
  toon_stepup_schema();
}

void stepup_RG_Click() {
  if (!stepup_invoer_actief) return;
  lijst510& s = stepup_veiligheid.stepup;
  s.bevlgng_is_prim_op_stepup = stepup_venster.RG_bevlgng_is_prim_op_stepup == 1;
  s.voedingskabel_is_prim_op_stepup = stepup_venster.RG_voedingskabel_is_prim_op_stepup == 1;
  s.UPS_is_prim_op_stepup = stepup_venster.RG_UPS_is_prim_op_stepup == 1;
  toon_stepup_schema();
}

void edit_stepuptrafo(int modulenummer, int deelnummer, const QString& locatie_tekst, lijst1& circuit, lijst2 kabel,
                      lijst5& veiligheid, bool isolatie, double standaard_kVA) {
  if (!stepup_scherm) return;
  stepup_module = modulenummer;
  stepup_deel = deelnummer;
  stepup_naam = locatie_tekst;
  stepup_invoer_actief = false;
  stepup_veiligheid = veiligheid;
  stepup_kabel = kabel;
  stepup_circuit = circuit;
  // The primary side is the transformer module's: a change there must not survive Cancel.
  const bool trafo_fasen_is_3 = trafo_circuit.fasen_is_3;
  const double trafo_Unet = trafo_circuit.Unet;
  StepupVenster& v = stepup_venster;
  v = StepupVenster{};
  v.isolatie = isolatie;
  lijst5& d = stepup_veiligheid;
  lijst1& c = stepup_circuit;

  constexpr int aanroep[3][2] = {{2464, 1310}, {2465, 1311}, {2466, 1312}};
  for (int n = 1; n <= 3; ++n) {
    lijst514& e = d.extrakabel[n];
    if (e.lengte <= 0) continue;
    if (!check_doorsnede_volgnr(modulenummer, deelnummer, locatie_tekst, aanroep[n - 1][0], aanroep[n - 1][1], 0,
                                e.doorsnedenr, true))
      continue;
    QString t = QString::number(e.lengte) + QStringLiteral(" m, ");
    if (e.parallel > 1) t += QString::number(e.parallel) + QStringLiteral(" /");
    v.L_extrakabel[n - 1] = t + doorsnede_namen[e.doorsnedenr] + QLatin1Char(' ') + eenheid_doorsnede;
  }
  if (d.zekering > 0.1) v.L_zekering = formatteer_waarde(d.zekering) + QStringLiteral(" A");
  v.L_stroom_sec = formatteer_waarde(c.nom_stroom) + QStringLiteral(" A");

  const QString dUk = kies_taal(QStringLiteral("spanningsdaling bij kortsluiting dUk = "),
                                QStringLiteral("Voltagedrop while short circuit dUk = "),
                                QStringLiteral("Spannungssenkung bei Kurzschluss dUk = "));
  switch (c.keuze_kortsluitvermogen_voeding) {
    case 0:
      if (taal_index <= 2) {
        const QString w = formatteer_waarde(c.kortsluit_spanningsdaling_voeding) + QStringLiteral(" %");
        v.L_Ik1 = dUk + w;
        v.L_Ik2 = (taal_index == 1 ? QStringLiteral("Voltagedrop while short circuitdUk = ") : dUk) + w;
      }
      break;
    case 1:
      v.L_Ik1 = v.L_Ik2 = QStringLiteral("Ik = ") + formatteer_waarde(c.kortsluitvermogen_voeding_max) +
                          QStringLiteral(" kA");
      break;
    case 2:
      v.L_Ik1 = QStringLiteral("Ik = ") + formatteer_waarde(trafo_circuit.kortsluitstroom_max) + QStringLiteral(" kA");
      v.L_Ik2.clear();
      break;
    default: break;
  }

  if (d.stepup.kVA < 0.00001) d.stepup.kVA = standaard_kVA;
  v.E_stepup_kva = formatteer_waarde(d.stepup.kVA);
  v.CB_eriseenstepup = is_stepup_aanwezig(d);
  zet_breedte_stepup_form();
  v.E_stepup_sec_V = formatteer_geheel_getal(static_cast<int>(std::lround(c.Unet)));
  // Shown as the transformer module's voltage; while coupled it cannot be changed here.
  v.prim_V_alleen_lezen = is_trafo_gekoppeld(modulenummer) || modulenummer == module_trafo;
  v.CB_fasen_prim_is_3 = v.prim_V_alleen_lezen ? true : trafo_circuit.fasen_is_3;
  v.E_stepup_prim_V = formatteer_waarde(trafo_circuit.Unet);
  v.CB_fasen_sec_is_3 = c.fasen_is_3;
  v.RG_bevlgng_is_prim_op_stepup = d.stepup.bevlgng_is_prim_op_stepup ? 1 : 0;
  v.RG_voedingskabel_is_prim_op_stepup = d.stepup.voedingskabel_is_prim_op_stepup ? 1 : 0;
  v.RG_UPS_is_prim_op_stepup = d.stepup.UPS_is_prim_op_stepup ? 1 : 0;
  v.CB_trafostandaardgegevens = !d.stepup.keuze_RX_berekenen_uitUK && !d.stepup.keuze_RX_opgegeven;
  v.CB_keuze_RX_berekenen_uitUk = d.stepup.keuze_RX_berekenen_uitUK;
  v.CB_keuze_RX_opgegeven = d.stepup.keuze_RX_opgegeven;
  v.CbB_type_stepuptrafo = d.stepup.type_stepuptrafo - 1;
  toon_stepup_RX_vermogen();
  toon_stepup_schema();
  v.kleur = geef_invulform_kleur(modulenummer, 1);
  stepup_invoer_actief = true;

  for (;;) {
    if (stepup_scherm->toon(v) != 1) {
      stepup_invoer_actief = false;
      trafo_circuit.fasen_is_3 = trafo_fasen_is_3;
      trafo_circuit.Unet = trafo_Unet;
      return;
    }
    if (!is_stepup_aanwezig(d)) {
      zet_default_stepup(false, d);
      break;
    }
    lijst510& s = d.stepup;
    if (s.keuze_RX_berekenen_uitUK && (s.uk < 1 || s.uk > 40)) {
      const QString w = formatteer_waarde(s.uk);
      meld_fout3(QStringLiteral("De Uk voor de stepup transformator is niet juist kozen, het moet liggen tussen vanaf "
                                "1 t/m 40, maar opgegeven is ") + w + QStringLiteral(" %."),
                 QStringLiteral("The Uk for the step-up transformer has not been chosen correctly, it must be from 1 "
                                "to 40, but specified is ") + w + QStringLiteral(" %."),
                 QStringLiteral("Das Uk für den Aufwärtstransformator wurde nicht richtig gewählt, es muss sein von 1 "
                                "bis 40, aber angegeben ist ") + w + QStringLiteral(" %."));
      continue;
    }
    if (s.keuze_RX_berekenen_uitUK && (s.kortsluitverlies < 1 || s.kortsluitverlies > 1000000)) {
      const QString w = formatteer_waarde(s.kortsluitverlies);
      meld_fout3(QStringLiteral("Het kortsluitverlies voor de stepup transformator is niet juist kozen, het moet "
                                "liggen tussen vanaf 1 W t/m 1 MW, maar opgegeven is ") + w + QStringLiteral(" W."),
                 QStringLiteral("The short circuit loss for the step-up transformer has not been chosen correctly, it "
                                "must be from 1 W to 1 MW, but specified is ") + w + QStringLiteral(" W."),
                 QStringLiteral("Der Kurzschlussverlust für den Aufwärtstransformator wurde nicht richtig gewählt, es "
                                "muss sein von 1 W bis 1 MW, aber angegeben ist ") + w + QStringLiteral(" W."));
      continue;
    }
    if (s.keuze_RX_opgegeven && s.R_stepup < 0.000001 && s.X_stepup < 0.000001) {
      meld_fout3(QStringLiteral("De opgegeven waarden voor weerstand R of X zijn te laag."),
                 QStringLiteral("The specified values for resistance R or X are too low."),
                 QStringLiteral("Die angegebenen Werte für den Widerstand R oder X sind zu niedrig."));
      continue;
    }
    double U_prim = trafo_circuit.Unet, U_sec = c.Unet;
    if (!isolatie) {
      if (!(is_trafo_gekoppeld(modulenummer) && modulenummer != module_trafo)) {
        if (!lees_getal(v.E_stepup_prim_V, U_prim) || U_prim < 0.99999 || U_prim > 2e9) {
          meld_fout3(QStringLiteral("U moet wel een primaire spanning invullen."),
                     QStringLiteral("You should enter a proper value for the primairy voltage."),
                     QStringLiteral("Sie sollen jedoch eine primäre Spannung eingeben."));
          continue;
        }
        U_prim = std::round(U_prim);
      }
      if (!lees_getal(v.E_stepup_sec_V, U_sec) || U_sec < 0.9999 || U_sec > 2e9) {
        meld_fout3(QStringLiteral("U moet wel een secundaire spanning invullen."),
                   QStringLiteral("You should enter a proper value for the secundairy voltage."),
                   QStringLiteral("Sie sollen jedoch eine Sekundäre Spannung eingeben."));
        continue;
      }
      U_sec = std::round(U_sec);
      trafo_circuit.Unet = U_prim;
      c.Unet = U_sec;
      trafo_circuit.fasen_is_3 = v.CB_fasen_prim_is_3 || v.prim_V_alleen_lezen;
      c.fasen_is_3 = v.CB_fasen_sec_is_3;
      s.overzet = bereken_overzet(trafo_circuit.Unet, trafo_circuit.fasen_is_3, c.Unet, c.fasen_is_3);
    } else {
      s.overzet = 1;
    }
    if (!s.keuze_RX_opgegeven) {
      bool fout = false;
      bereken_impedantie_stepup(1, 0, QString(), c, d, fout);
      // Data that give no impedance are reported; the form shows again with what was typed.
      if (fout) continue;
    }
    s.bevlgng_is_prim_op_stepup = v.RG_bevlgng_is_prim_op_stepup == 1;
    s.voedingskabel_is_prim_op_stepup = v.RG_voedingskabel_is_prim_op_stepup == 1;
    s.UPS_is_prim_op_stepup = v.RG_UPS_is_prim_op_stepup == 1;
    break;
  }
  stepup_invoer_actief = false;
  circuit = stepup_circuit;
  veiligheid = stepup_veiligheid;
}

void do_stepup(int modulenummer, int deelnummer, const QString& locatie_tekst, lijst1& circuit, lijst2 kabel,
               lijst5& veiligheid, bool altijd_vragen, bool isolatie, double standaard_kVA) {
  int antwoord = melding_knop1;
  if (altijd_vragen || !is_stepup_aanwezig(veiligheid)) {
    const bool aanwezig = is_stepup_aanwezig(veiligheid);
    antwoord = isolatie ? toon_melding(melding_vraag, QString(), QStringLiteral("Scheidingstransformator aanwezig?"),
                                       QString(), QStringLiteral("Isolation transformer installed"), QString(),
                                       QStringLiteral("Trenntransformator vorhanden?"), QString(), QStringLiteral("&Ja"),
                                       QStringLiteral("&Nee"), QStringLiteral("annuleren"), aanwezig ? 1 : 2)
                        : toon_melding(melding_vraag, QString(), QStringLiteral("Stepup transformator aanwezig?"),
                                       QString(), QStringLiteral("Stepup transformer installed"), QString(),
                                       QStringLiteral("Aufwärtstransformator vorhanden?"), QString(),
                                       QStringLiteral("&Ja"), QStringLiteral("&Nee"), QStringLiteral("annuleren"),
                                       aanwezig ? 1 : 2);
  }
  if (antwoord == melding_knop1) {
    edit_stepuptrafo(modulenummer, deelnummer, locatie_tekst, circuit, kabel, veiligheid, isolatie, standaard_kVA);
    if (!is_stepup_aanwezig(veiligheid)) zet_default_stepup(false, veiligheid);
    return;
  }
  if (antwoord != melding_knop2) return;
  zet_default_stepup(false, veiligheid);
  // Without the transformer the circuit runs at the mains voltage; a different voltage is only taken
  // over when the user agrees.
  if (std::abs(circuit.Unet - trafo_circuit.Unet) < 1e-9) return;
  const QString oud = formatteer_waarde(circuit.Unet), nieuw = formatteer_waarde(trafo_circuit.Unet);
  const int overnemen = toon_melding(
      melding_vraag, QString(),
      QStringLiteral("Zonder transformator krijgt de kring de netspanning: de spanning van %1 V naar %2 V zetten?")
          .arg(oud, nieuw),
      QString(),
      QStringLiteral("Without the transformer the circuit gets the mains voltage: change its voltage from %1 V to %2 V?")
          .arg(oud, nieuw),
      QString(),
      QStringLiteral("Ohne Transformator bekommt der Stromkreis die Netzspannung: die Spannung von %1 V auf %2 V "
                     "setzen?")
          .arg(oud, nieuw),
      QString(), QStringLiteral("&Ja"), QStringLiteral("&Nee"));
  if (overnemen != melding_knop1) return;
  circuit.Unet = trafo_circuit.Unet;
  if (is_een_module_trafo_gekoppeld() || (modulenummer == module_netwerk && !trafo_gekoppeld_verdeelnet))
    toon_melding(melding_info, QString(), QStringLiteral("Beste dat u nog even de spanning controleert van de hoofdvoeding."),
                 QString(), QStringLiteral("Suggest to check the voltage of the mains."), QString(),
                 QStringLiteral("Am Besten kontrollieren Sie die Spannung von Haupteinspeisung."), QString());
}

bool do_stepup_ups(int modulenummer, lijst1&, lijst5& veiligheid, bool vragen) {
  if (!vragen) return true;
  const int antwoord = toon_melding(melding_vraag, QString(), QStringLiteral("UPS aanwezig?"), QString(),
                                    QStringLiteral("UPS installed?"), QString(), QStringLiteral("UPS vorhanden?"),
                                    QString(), QStringLiteral("&Ja"), QStringLiteral("&Nee"),
                                    QStringLiteral("Annuleren"), is_ups_aanwezig(veiligheid) ? 1 : 2);
  if (antwoord == melding_knop2) {
    wis_ups_keuze(veiligheid);
    return true;
  }
  if (antwoord != melding_knop1) return false;

  WaardeopvragenVenster& f = tovuwaardeopvragen_form;
  const bool stepup = is_stepup_aanwezig(veiligheid);
  f.CbB_edit1.wis();
  if (stepup) {
    f.CbB_edit1.voeg_toe(kies_taal(QStringLiteral(" Primair"), QStringLiteral(" Primary"), QStringLiteral(" Primär")));
    f.CbB_edit1.voeg_toe(
        kies_taal(QStringLiteral(" Secundair"), QStringLiteral(" Secundary"), QStringLiteral(" Sekundär")));
    f.CbB_edit1.zet_itemindex(veiligheid.stepup.UPS_is_prim_op_stepup ? 0 : 1);
  }
  f.CbB_edit2.wis();
  for (int soort = 1; soort <= 3; ++soort) f.CbB_edit2.voeg_toe(QLatin1Char(' ') + geef_geen_tekst(soort));
  f.CbB_edit2.zet_itemindex(veiligheid.UPS.soort >= 1 && veiligheid.UPS.soort <= 3 ? veiligheid.UPS.soort - 1 : 0);
  f.CbB_edit3.wis();
  f.CbB_edit3.text = formatteer_waarde(veiligheid.UPS.Inom);
  f.CbB_edit4.wis();
  const QString ik_getoond = formatteer_waarde(veiligheid.UPS.Ik / 1000);
  f.CbB_edit4.text = ik_getoond;

  WaardeopvragenArgs a;
  zet_queryteksten(a.caption, QStringLiteral("UPS gegevens"), QStringLiteral("UPS data"),
                   QStringLiteral("UPS Einstellungen"));
  zet_queryteksten(a.links[1], QStringLiteral("UPS primair/secundair van de stepup trafo?"),
                   QStringLiteral("UPS primary/secundary of the stepup transfo?"),
                   QStringLiteral("UPS Primär/Sekundär vom Stepuptrafo?"));
  zet_queryteksten(a.hint[1],
                   QStringLiteral("UPS aan de primaire of de secundaire zijde van de stepup transformator aangesloten."),
                   QStringLiteral("UPS connected on primary or secundary side of the stepup transformator."),
                   QStringLiteral("UPS am Primäre oder Sekundäre Seite vom Stepuptransformator angeschlossen."));
  zet_queryteksten(a.links[2], QStringLiteral("UPS standby of Eco mode"), QStringLiteral("UPS standby or Eco mode"),
                   QStringLiteral("UPS stand-by oder Eco Modus"));
  zet_queryteksten(a.hint[2], QStringLiteral("Door de UPS of semi bypass"),
                   QStringLiteral("Through the UPS or semi bypass"), QStringLiteral("Durch der UPS oder semy bypass"));
  zet_queryteksten(a.links[3], QStringLiteral("Nominale stroom van de UPS"),
                   QStringLiteral("Nominal current of the UPS"), QStringLiteral("Nennstrom vom UPS"));
  zet_queryteksten(a.rechts[3], QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"));
  zet_queryteksten(a.hint[3], QStringLiteral("Beïnvloed de inwendige impedantie berekening"),
                   QStringLiteral("Influences the internal impedance calculation"),
                   QStringLiteral("Beeinflusst die Schleifenimpedanz"));
  zet_queryteksten(a.links[4], QStringLiteral("Max kortsluitstroom van de UPS"),
                   QStringLiteral("Max shortcircuit of the UPS"), QStringLiteral("Max. Kurzschlussstrom vom UPS"));
  zet_queryteksten(a.rechts[4], QStringLiteral("kA"), QStringLiteral("kA"), QStringLiteral("kA"));
  zet_queryteksten(
      a.hint[4],
      QStringLiteral("Bevïnvloed de kortsluitlengte.\rIndien de kortsluitstroom onvoldoende is om de "
                     "beveiligingsautomaat aan te spreken en het dus geen \rkortsluitlengte geeft, kunt u eventueel "
                     "besluiten de berekening van de kortsluitlengte uitvinken."),
      QStringLiteral("Influences the short circuit length.\rWhen the short ciruit current is too less for the circuit "
                     "breaker to be activated and it thus does not give \ra short circuit length, you may decide to "
                     "uncheck the short circuit calculation."),
      QStringLiteral("Beeinflusst die Kurzschlusslänge.\rWenn der Kurzschlussstrom zu wenig ist um den Schutschalter "
                     "an zu sprechen und es deshalb kein Kurzschlussläng gibt,\rkönnen Sie erwägen um die Berechnung "
                     "der Kurzschlusslänge aus zu kreuzen."));
  vul_ontbrekende_talen_aan(a);
  a.rij_zichtbaar = {false, stepup, true, true, true};
  a.vaste_lijst[1] = a.vaste_lijst[2] = true;
  a.kleur = geef_invulform_kleur(modulenummer, 1);
  a.helpsleutel = QStringLiteral("edit_stepuptrafo.do_stepup_ups");
  // Cancel keeps the record as it was.
  if (!opvragen_waarde(a)) return true;

  lijst512& u = veiligheid.UPS;
  if (stepup) veiligheid.stepup.UPS_is_prim_op_stepup = f.CbB_edit1.itemindex == 0;
  for (int soort = 0; soort <= 3; ++soort)
    if (f.CbB_edit2.text == QLatin1Char(' ') + geef_geen_tekst(soort)) u.soort = soort;
  double inom = 0;
  lees_getal(f.CbB_edit3.text, inom);
  u.Inom = inom > 0 && inom < 2e9 ? static_cast<int>(inom) : 0;
  if (u.Inom < 1) {
    meld_fout3(QStringLiteral("Ontwerpstroom is te klein."), QStringLiteral("Nominal current too small."),
               QStringLiteral("Nennstrom zu wenig."));
    wis_ups_keuze(veiligheid);
  }
  // A current left as shown keeps the unrounded value behind it (0.26 kA shown for 259.8 A).
  if (f.CbB_edit4.text != ik_getoond) {
    double ik = 0;
    lees_getal(f.CbB_edit4.text, ik);
    u.Ik = ik * 1000;
  }
  if (u.Ik < 0.05) {
    const QString w = formatteer_waarde(u.Ik / 1000);
    meld_fout3(QStringLiteral("De kortsluitstroom die u ingevoerd heeft (") + w +
                   QStringLiteral(" kA) voor de UPS is te klein. Er staat dus nu geen UPS actief."),
               QStringLiteral("The shortcircuit current which you entered (") + w +
                   QStringLiteral(" kA) for the the UPS is too small. Thus no UPS is set."),
               QStringLiteral("Der Kurzschlussstrom der Sie eingegeben haben (") + w +
                   QStringLiteral(" kA) für den UPS ist zu wenig. Deshalb ist kein UPS aktiviert"));
    wis_ups_keuze(veiligheid);
  }
  return true;
}
