#include "report/belasting.h"

#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "engine/thermisch.h"
#include "helpers/kabelgewicht.h"
#include "helpers/motorstart.h"
#include "model/landregels.h"
#include "model/predicaten.h"
#include "report/rapport_regel.h"

namespace {

constexpr Teksten6 kop_inschakel = {u"BELASTING MET INSCHAKELSTROOM", u"LOAD WITH INRUSH CURRENT",
                                    u"BELASTUNG MIT EINSCHALTSTROM",  u"CHARGEMENT AVEC INRUSH CURRENT",
                                    u"LOAD WITH INRUSH CURRENT",      u"LOAD WITH INRUSH CURRENT"};
constexpr Teksten6 inschakeltijd = {u"Inschakeltijd", u"Inrush time", u"Einschaltzeit",
                                    u"Inrush time",   u"Inrush time", u"Inrush time"};
constexpr Teksten6 inschakelstroom = {u"Inschakelstroom",          u"Inrushcurrent",
                                      u"Einschaltstrom",           u"Courant de commutation",
                                      u"Corriente de conmutación", u"ток переключения"};

constexpr Teksten6 kop = {u"BELASTING", u"LOAD", u"BELASTUNG", u"CHARGEMENT", u"CARGA", u"НАЛОГОВЫЙ"};
constexpr Teksten6 vermogen = {u"Vermogen", u"Power", u"Leistung", u"Puissance", u"Potencia"};
constexpr Teksten6 stroom = {u"Stroom", u"Current", u"Strom", u"Courant", u"Corriente"};
constexpr Teksten6 arbeidsfactor = {u"Arbeidsfactor", u"Power factor", u"Leistungsfaktor",
                                    u"Facteur de puissance", u"Factor de potencia"};
constexpr Teksten6 inschakelstroom_belasting = {u"Inschakelstroom", u"Inrush current", u"Einschaltstrom",
                                                u"Courant d'enclenchement", u"Corriente de conexión"};
constexpr Teksten6 derde_harmonische = {u"3de Harmonische", u"3e Harmonic", u"Anteil 3. Harmonische",
                                        u"3e Harmonique", u"3e Harmonic"};
constexpr Teksten6 aandeel_harmonischen = {u"Aandeel harmonischen", u"Proportion of harmonics",
                                           u"Anteil der Oberschwingungen", u"Proportion d'harmoniques",
                                           u"Proporción de armónicos"};
constexpr Teksten6 asymmetrisch = {u"Asymmetrische belasting",  u"Asymmetrical load",
                                   u"Asymmetrische Belastung",  u"Charge asymétrique",
                                   u"Carga asimétrica",         u"Несимметричная нагрузка"};
constexpr Teksten6 bedrijfsuren = {u"Aantal bedrijfsuren", u"Number of operating", u"Anzahl der Betriebsstunden",
                                   u"Nombre d'heures de service", u"Número de horas de servicio"};
constexpr Teksten6 uren_eenheid = {u"uren/j", u"h/year", u"St/J", u"h/an", u"h/año"};
constexpr Teksten6 werkelijke_belasting = {u"Werkelijke belasting", u"Actual load of the machine",
                                           u"Tatsächliche Belastung", u"Charge réelle de la machine",
                                           u"Carga real de la máquina"};
constexpr Teksten6 levensduur = {u"Schatting van de levensduur", u"Estimated lifetime",
                                 u"Geschätzte Lebensdauer", u"Durée de vie estimée", u"Vida útil estimada"};
constexpr Teksten6 jaren_eenheid = {u"jaar", u"years", u"Jahre", u"ans", u"años"};
constexpr Teksten6 co2_productie = {u"CO2 uitstoot productie", u"CO2 emission production",
                                    u"CO2-Emission Produktion", u"Émission CO2 production",
                                    u"Emisión CO2 producción"};
constexpr Teksten6 co2_materiaal = {u"CO2 uitstoot materiaal", u"CO2 emission material",
                                    u"CO2-Emission Material", u"Émission CO2 matériau",
                                    u"Emisión CO2 material"};
constexpr Teksten6 co2_transport = {u"CO2 uitstoot transport", u"CO2 emission transport",
                                    u"CO2-Emission Transport", u"Émission CO2 transport",
                                    u"Emisión CO2 transporte"};
constexpr Teksten6 co2_energieverlies = {u"CO2 uitstoot energieverlies", u"CO2 emission energy loss",
                                         u"CO2-Emission Energieverlust", u"Émission CO2 perte d'énergie",
                                         u"Emisión CO2 pérdida de energía"};
constexpr Teksten6 co2_totaal = {u"CO2 uitstoot totaal (LCA)", u"CO2 emission total (LCA)",
                                 u"CO2-Emission gesamt (LCA)", u"Émission CO2 totale (ACV)",
                                 u"Emisión CO2 total (ACV)"};
constexpr Teksten6 nul_voorvoegsel = {u"Stroom door de nul (fase ",  u"Neutral current (phase ",
                                      u"Neutralleiter Strom (phase ", u"Neutre Couran(phasé ",
                                      u"Neutro Corriente(fásica ",    u"Нейтральный ток(фазный "};
constexpr Teksten6 spanning_nul = {u"Spanning op de nul",          u"Voltage on the neutral",
                                   u"Spannung am Neutralleiter",   u"Tension sur le neutre",
                                   u"Tensión en el neutro",        u"Напряжение на нейтрали"};
constexpr Teksten6 pv_opbrengst = {u"PV opbrengst panelen",    u"PV yield panels",       u"PV Ertrag der Planeele",
                                   u"Rendement panneaux PV",   u"Rendimiento paneles FV", u"PV панели доходности"};
constexpr Teksten6 pv_rendement = {u"PV omvormer rendement",      u"PV inverter efficiency",
                                   u"PV Wechselrichter Wirkungsgrad", u"Efficacité onduleur PV",
                                   u"Eficiencia inversor FV",     u"Эффективность PV инвертора"};
constexpr Teksten6 pv_locatie = {u"PV opbrengst panelen op locatie", u"PV yield panels on site",
                                 u"PV Ertrag der Planeele vor Ort",  u"Rendement panneaux PV sur site",
                                 u"Rendimiento paneles FV in situ",  u"PV панели доходности на месте"};
constexpr Teksten6 dimensionering = {u"Over/onder gedimensioneerd", u"Over/under dimensioned",
                                     u"Über/unter dimensioniert", u"Sur/sous dimensionné",
                                     u"Sobre/sub dimensionado"};
constexpr Teksten6 looptijd = {u"Belasting; looptijd van toepassing", u"Load; duration applies",
                               u"Belastung; Laufzeit zutreffend", u"Charge; durée applicable",
                               u"Carga; duración aplicable"};
constexpr Teksten6 continu = {u"Belastingspercentage 24/7, afwijkend", u"Load 24/7; other than standard",
                              u"Belastung 24/7; abweichend", u"Charge 24/7; hors standard",
                              u"Carga 24/7; no estándar"};
constexpr Teksten6 aangepast = {u"Belasting, looptijd etc. aangepast", u"Load, duration etc adjusted",
                                u"Belastung, Laufzeit usw. angepasst", u"Charge, durée etc. ajustée",
                                u"Carga, duración etc. ajustada"};
constexpr Teksten6 nooit_hoger = {u"Belasting is nooit hoger dan ontwerp", u"Load will never exceed design load",
                                  u"Belastung nie höher als Auslegung", u"Charge jamais supérieure au calcul",
                                  u"Carga nunca supera la de diseño"};
constexpr Teksten6 zie_verder = {u"ja, zie verder", u"yes, see hereafter", u"ja, siehe unten",
                                 u"oui, voir ci-dessous", u"sí, véase más abajo"};
constexpr Teksten6 geen_aanpassing = {u"geen aanpassing", u"no adjustment", u"keine Anpassung",
                                      u"aucun réglage", u"sin ajuste"};
constexpr Teksten6 art_433 = {u"ja, art 433.3.1", u"yes, art 433.3.1", u"ja, art 433.3.1",
                              u"oui, art 433.3.1", u"sí, art 433.3.1"};

// Banker's rounding to a whole number, as the counts are shown.
int rond_geheel(double waarde) {
  return static_cast<int>(std::nearbyint(waarde));
}

// The inrush current as a multiple of the design current; not applicable without a design current.
QString inschakel_factor(int aanroep_nr, const lijst5& v, const lijst1& c) {
  const double I = bereken_aanloopstroom(aanroep_nr, v, c);
  return c.nom_stroom > 0 ? fw(I / c.nom_stroom, true, waarde_breedte) : geef_nvt();
}

void print_belastinggegevens(const lijst1& c, const lijst5& v, bool elektrisch) {
  print_kop(kop);
  if (!elektrisch) return;
  if (c.kW < 1990)
    print_rij(vermogen, fw(c.kW, true, waarde_breedte), QStringLiteral("[kW]"));
  else
    print_rij(vermogen, fw(c.kW / 1000.0, true, waarde_breedte), QStringLiteral("[MW]"));
  if (in_taal(stroom))
    print_rij_vet(taaltekst(stroom), fw(c.nom_stroom, true, waarde_breedte) + QStringLiteral("   [A]"));
  if (c.acdc_is_ac) print_rij(arbeidsfactor, fw(c.cosphi, true, waarde_breedte), QStringLiteral("-"));
  if (is_circuit_inschakelstroom(v))
    print_rij(inschakelstroom_belasting, inschakel_factor(4007 + taal_index, v, c), QStringLiteral("(Ii/In)"));
}

void print_nul(const lijst1& c, const lijst2& k) {
  if (c.asymmetrie <= 0) return;
  const QString label = taaltekst(nul_voorvoegsel) + fw((1.0 - c.asymmetrie / 100.0) * c.nom_stroom) +
                        QStringLiteral(", ") + fw(c.nom_stroom) + QStringLiteral(" A)");
  // A label of up to 37 characters ends in the usual column; a longer one pushes the value right.
  print_rij_voorvoegsel(vul_aan_met_spaties(label, 37) + QStringLiteral("    :  "),
                        fw(k.Stroom_door_de_nul, false, waarde_breedte), QStringLiteral("A"));
  print_rij(spanning_nul, fw(k.Spanning_op_de_nul, false, waarde_breedte), QStringLiteral("V"));
}

void print_pv(const lijst1& c) {
  const lijst78& pv = c.zonnepaneelomv;
  // The panel power is worked back through the inverter: a DC cable (a file may hold the flag from an
  // earlier AC choice) has none.
  if (!pv.PV_geg_afdrukken || !c.acdc_is_ac) return;
  // Without an efficiency or a yield the panel power cannot be had.
  const bool te_berekenen = pv.werkelijkeopbrengst < 0.9999 && pv.rendementomvormer > 0 && pv.werkelijkeopbrengst > 0;
  print_rij(pv_opbrengst,
            te_berekenen ? fw(c.kW / pv.rendementomvormer / pv.werkelijkeopbrengst, false, waarde_breedte)
                         : geef_nvt(),
            QStringLiteral("kW"));
  print_rij(pv_rendement, fw(pv.rendementomvormer * 100.0, false, waarde_breedte), QStringLiteral("%"));
  print_rij(pv_locatie, fw(pv.werkelijkeopbrengst * 100.0, false, waarde_breedte), QStringLiteral("%"));
}

void print_profiel(const lijst1& c, const lijst2& k, const lijst5& v) {
  if (k.overdimensionering == 0)
    print_rij(dimensionering, geef_ja_nee(false, waarde_breedte));
  else
    print_rij(dimensionering, formatteer_geheel_getal(k.overdimensionering, waarde_breedte) + QStringLiteral("   %"));
  if (is_kortere_levensduur(k)) print_rij(looptijd, taaltekst(zie_verder));
  if (is_kontinue_maximaal(k)) print_rij(continu, taaltekst(zie_verder));
  if (!is_kortere_levensduur_of_continu(k)) print_rij(aangepast, taaltekst(geen_aanpassing));
  if (v.berekenenopbasisIbipvI2) print_rij(nooit_hoger, taaltekst(art_433));
  (void)c;
}

}  // namespace

void print_belasting_inschakelstroom(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit,
                                     lijst2 kabel, lijst5 veiligheid, bool elektrisch, bool ongebruikt) {
  (void)modulenummer, (void)deelnummer, (void)naam, (void)kabel, (void)elektrisch, (void)ongebruikt;
  if (!is_circuit_inschakelstroom(veiligheid) || is_circuit_motor(veiligheid)) return;
  print_kop(kop_inschakel);
  print_rij(inschakeltijd, fw(geef_aanlooptijd(veiligheid, circuit), false, waarde_breedte), eenheid_sec());
  print_rij(inschakelstroom, inschakel_factor(4006, veiligheid, circuit), QStringLiteral("Ii/In"));
}

void print_belasting(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                     lijst5 veiligheid, bool elektrisch, bool ongebruikt) {
  (void)ongebruikt;
  if (!is_circuit_motor(veiligheid)) print_belastinggegevens(circuit, veiligheid, elektrisch);

  const bool nul_of_norm = kabel.nul >= 1 || is_norm_beperkt(kabel);
  print_rij(nul_of_norm ? derde_harmonische : aandeel_harmonischen, QString::number(kabel.harmonischen),
            QStringLiteral("%"));
  print_rij(asymmetrisch, formatteer_geheel_getal(circuit.asymmetrie, waarde_breedte), QStringLiteral("%"));
  if (kabel.ageing.afdrukken || kabel.LCA_CO2.afdrukken) {
    print_rij(bedrijfsuren, formatteer_geheel_getal(rond_geheel(circuit.bedrijfs_uren), waarde_breedte),
              taaltekst(uren_eenheid));
    print_rij(werkelijke_belasting,
              formatteer_geheel_getal(rond_geheel(circuit.werkelijke_werktuig_belasting), waarde_breedte),
              QStringLiteral("%"));
  }
  // The figures of the life and life-cycle forms, as those forms show them.
  if (kabel.ageing.afdrukken) {
    bool onbepaald = false;
    const int jaren = bereken_levensduur(modulenummer, deelnummer, naam, circuit, kabel, &onbepaald);
    print_rij(levensduur, r19(onbepaald ? QStringLiteral("-") : formatteer_geheel_getal(jaren)),
              taaltekst(jaren_eenheid));
  }
  if (kabel.LCA_CO2.afdrukken) {
    const lijst280& r = kabel.LCA_CO2;
    struct Co2Rij {
      const Teksten6& label;
      LcaResultaat soort;
      double kg;
    };
    const Co2Rij rijen[] = {{co2_productie, LcaResultaat::productie, r.emissie_productie},
                            {co2_materiaal, LcaResultaat::materiaal, r.emissie_materiaal},
                            {co2_transport, LcaResultaat::transport, r.emissie_transport},
                            {co2_energieverlies, LcaResultaat::energieverlies, r.emissie_energieverlies},
                            {co2_totaal, LcaResultaat::totaal, r.emissie_totaal}};
    for (const Co2Rij& rij : rijen) {
      QString getal, eenheid;
      lca_in_eenheid(rij.soort, rij.kg, getal, eenheid);
      print_rij(rij.label, r19(QStringLiteral("≈") + getal.trimmed()),
                QLatin1Char('[') + eenheid + QLatin1Char(']'));
    }
  }
  print_nul(circuit, kabel);
  print_pv(circuit);
  print_profiel(circuit, kabel, veiligheid);
}
