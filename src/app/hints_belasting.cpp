// Hints of the load group: power, design current, starting method and the motor start.
#include "app/hints.h"
#include "app/hints_intern.h"
#include "common/woorden.h"
#include "helpers/kabeltotaal.h"
#include "helpers/motoren.h"
#include "helpers/motorstart.h"
#include "helpers/omrekeningen.h"
#include "model/predicaten.h"

using namespace hints;

namespace {

// --- Power field -------------------------------------------------------------------------------------
constexpr Teksten6 uitleg_vermogen = {
    u" Drie mogelijkheden: \r - Als het belastingstype kW is voer dan hier het vermogen in in kW. \r - Als "
    u"het "
    u"belastingstype stroom is dan wordt hier de berekende kW weergegeven op basis van de ingevoerde stroom. "
    u"\r - "
    u"Als de belasting een motor is geef dan het asvermogen in. Ampora rekent zelf het rendement en daarmee "
    u"de "
    u"motorstroom  \r\r",
    u" Three possibilities: \r - If the selected load type is kW, enter the power in kW. \r - If the load "
    u"type is "
    u"current, the calculated kW is displayed here based on the current entered. \r - If the load is an "
    u"motor, "
    u"enter the shaft power. Ampora itself calculates the efficiency and thus the motor current \r\r",
    u" Drei Möglichkeiten: \r - Wenn der Lasttyp kW ist, geben Sie die Leistung in kW ein.  \r - Wenn der "
    u"Lasttyp "
    u"Strom ist, wird hier die berechnete kW auf der Grundlage des eingegebenen Stroms angezeigt. \r - Wenn "
    u"es sich "
    u"bei der Last um einen Motor handelt, geben Sie die Wellenleistung ein. Ampora berechnet den "
    u"Wirkungsgrad und "
    u"damit den Motorstrom  \r\r"};
constexpr Teksten6 label_vermogen = {u" Elektrisch vermogen  = ", u" Elektric power  = ",
                                     u" Elektrische Leistung = "};
constexpr Teksten6 label_rendement = {u" Motorrendement  = ", u" Motor efficiency  = ",
                                      u" Motorwirkungsgrad = "};
constexpr Teksten6 niet_conform_ie = {u" % (niet conform IE", u" % (not according to standard IE",
                                      u" % (nicht normgerecht IE"};
constexpr Teksten6 label_motorstroom = {u" Motorstroom = ", u" Motor current = ", u" Motorstrom = "};
constexpr Teksten6 label_schijnbaar = {u" Elektrisch schijnbaar vermogen = ", u" Elektric apparent power = ",
                                       u" Elektrische scheinbare Leistung = "};
constexpr Teksten6 label_overdimensionering = {u" Overdimensionering = ", u" Overdimensioning = ",
                                               u" Überdimensionierung = "};

// --- Design-current field ----------------------------------------------------------------------------
constexpr Teksten6 ik_onbekend = {
    u" Ik max wordt hier alleen getoond indien een kortsluitvermogen van de voeding door u is opgegeven, \r "
    u"of "
    u"dat de kabel met de transformatorberekening is verbonden. ",
    u" Ik max is only shown here if a short-circuit power of the power supply is specified by you, \r or "
    u"that the "
    u"cable is connected to the transformer calculation. ",
    u" Ik max wird hier nur angezeigt, wenn von Ihnen eine Kurzschlussleistung des Netzteils vorgegeben "
    u"wurde, \r "
    u"oder dass das Kabel mit der Trafoberechnung verbunden ist. "};
constexpr Teksten6 label_capacitief = {u" Capacitieve stroom = ", u" Capacitive current = ",
                                       u" Kapazitiver Strom = "};

// The three starting lines of a motor or of a load with an inrush current.
struct Aanloopteksten {
  Teksten6 stroom, start, tijd;
};
constexpr Aanloopteksten motor_nom_stroom = {
    {u" Motorstroom = ", u" Motor current = ", u" Motorstrom = "},
    {u" Start stroom ≈ ", u" Starting current ≈ ", u" Anlaufstrom ≈ "},
    {u" Start tijd = ", u" Starting time = ", u" Anlaufzeit = "}};
constexpr Aanloopteksten inschakel_nom_stroom = {
    {u" Ontwerpstroom = ", u" Nominal current = ", u" Nenn strom = "},
    {u" Inschakel stroom = ", u" Inrush current = ", u" Einschaltstrom = "},
    {u" Inschakel tijd = ", u" Inrush time = ", u" Einschalzeit = "}};
constexpr Teksten6 eenheid_aanloopstroom = {u" A ", u" x A ", u" A "};

// --- Starting-method picture (six languages) -----------------------------------------------------------
constexpr Teksten6 klik_aanloop = {
    u" Met 1x klikken op het plaatje kunt u het type aanloopvoorziening wijzigen, \r en indien het "
    u"aanlooptype op "
    u"softstarter of frequentie omvormer staat dan kunt u ook dubbelklikken. ",
    u" With 1x click on the picture you can change the type of starting device, \r and if the starting type "
    u"is set "
    u"to softstarter or frequency converter then you can also double click. ",
    u" Mit 1x Klick auf das Bild können Sie den Typ der Anlaufeinrichtung ändern, \r und wenn der Starttyp "
    u"auf "
    u"Softstarter oder Frequenzumrichter eingestellt ist, können Sie auch doppelklicken. ",
    u" En cliquant une fois sur l'image, vous pouvez changer le type de dispositif d'incitation, \r et si le "
    u"type "
    u"de démarrage est réglé sur démarreur softstarter ou convertisseur de fréquence, vous pouvez également "
    u"double-cliquer. ",
    u" Con 1x clic en la imagen se puede cambiar el tipo de dispositivo de inducción, \r y si el tipo de "
    u"arranque "
    u"está configurado como softstarter o convertidor de frecuencia, también puede hacer doble clic. ",
    u" Con un solo clic sull'immagine è possibile modificare il tipo di dispositivo di induzione, \r e se il "
    u"tipo "
    u"di avviamento è impostato su softstarter o convertitore di frequenza, si può anche fare doppio clic. "};
constexpr Teksten6 kop_freqomv = {u" De instellingen van de frequentie omvormer zijn: ",
                                  u" Frequency converter settings are: ",
                                  u" Die Einstellungen des Frequenzumrichters sind: ",
                                  u" Les réglages du convertisseur de fréquence sont les suivants: ",
                                  u" Los ajustes del convertidor de frecuencia son: ",
                                  u" Le impostazioni del convertitore di frequenza sono: "};
constexpr Teksten6 fo_begrenzing = {
    u" -  Maximaal stroom beveiliging: ",    u" -  Maximum current protection: ",
    u" -  Maximaler Stromschutz: ",          u" -  Protection contre le courant maximum : ",
    u" -  Protección de corriente máxima: ", u" -  Protezione dalla corrente massima: "};
constexpr Teksten6 fo_aanloopstroom = {
    u" -  Aanloopstroom: ",    u" -  Starting current: ",       u" -  Anlaufstrom: ",
    u" -  Courant d'appel : ", u" -  Corriente de irrupción: ", u" -  Corrente di spunto: "};
constexpr Teksten6 fo_ingangsfilter = {
    u" -  Ingangsfilteraanwezig: ",      u" -  Input filter present: ",
    u" -  Eingangsfilter vorhanden: ",   u" -  Filtre d'entrée présent : ",
    u" -  Filtro de entrada presente: ", u" -  Filtro di ingresso presente: "};
constexpr Teksten6 fo_uitgangsfilter = {
    u" -  Uitgangsfilteraanwezig: ",    u" -  Output filter present: ",
    u" -  Ausgangsfilter vorhanden: ",  u" -  Filtre de sortie présent : ",
    u" -  Filtro de salida presente: ", u" -  Filtro di uscita presente: "};
constexpr Teksten6 fo_12pulsig = {u" -  Is 12 pulsig: ",     u" -  Is 12 pulse: ",   u" -  Ist 12 Impuls: ",
                                  u" -  Impulsion Is 12 : ", u" -  Impulso Is 12: ", u" -  Impulso Is 12: "};
constexpr Teksten6 fo_harmonischen = {u" -  Harmonischen: ", u" -  Harmonics: ", u" -  Oberschwingungen: ",
                                      u" -  Harmoniques : ", u" -  Armónicos: ", u" -  Armoniche: "};
// The soft starter's heading exists in Dutch only; every language shows it.
const QString kop_softstarter = QStringLiteral(" De instellingen van de  softstarter zijn: ");

// --- Starting current and starting method ------------------------------------------------------------
constexpr Aanloopteksten motor_aanloop = {{u" Motorstroom = ", u" Motor current = ", u" Motorstrom = "},
                                          {u" Start stroom = ", u" Starting current = ", u" Anlaufstrom = "},
                                          {u" Start tijd = ", u" Starting time = ", u" Anlaufzeit = "}};
constexpr Aanloopteksten inschakel_aanloop = inschakel_nom_stroom;
constexpr Teksten6 klemdaling_1 = {u" De spanningsdaling op de motorklemmen tijdens ",
                                   u" The voltage drop on the motorconnectors during ",
                                   u" Der Spannungsabfall an den Motorklemmen während "};
constexpr Teksten6 klemdaling_2 = {u"  aanlopen is: ", u"  motorstarting is: ", u"  Motoranlauf beträgt: "};

// Apparent power of the load [kVA]. A motor's kW is its shaft power: its apparent power follows from
// the electrical power; DC has no reactive part.
double schijnbaar_vermogen(const lijst1& c, double elektrisch_kW) {
  return elektrisch_kW / (c.acdc_is_ac ? c.cosphi : 1.0);
}

}  // namespace

void toon_info_vermogen(Hintbron& h, bool geldig) {
  const lijst1& c = h.circuit;
  const lijst5& v = h.veiligheid;
  QString s;
  if (geldig) {
    if (is_circuit_motor(v)) {
      lijst1 kopie = c;
      const double P_el = bereken_kW(kopie, 12525);
      s = t(label_vermogen) + fw(P_el) + QStringLiteral(" kW ");
      int fout = 0;
      const bool omvormer = is_circuit_freqomv_in_verdeler(v) || is_circuit_freqomv_naast_motor(v);
      const bool ster_driehoek = is_circuit_11(v) || is_circuit_sterdriehoek(v);
      const double eta = bereken_rendement_motor(c.kW, c.fasen_is_3, c.acdc_is_ac, c.IE, c.rpm, c.rpm,
                                                 c.freq == 50, omvormer, ster_driehoek, fout) +
                         c.motorrendement_plus * 0.01;
      s += regel + t(label_rendement) + formatteer_getal_auto(eta * 100.0, 0, 0) +
           (c.motorrendement_plus != 0 ? t(niet_conform_ie) : QStringLiteral(" % (IE")) +
           QString::number(c.IE) + QStringLiteral(") ");
      s += regel + t(label_motorstroom) + fw(c.nom_stroom) + QStringLiteral(" A ");
      s += regel + t(label_schijnbaar) + fw(schijnbaar_vermogen(kopie, P_el)) + QStringLiteral(" kVA ");
    } else {
      // A PV array's kW is its panels' power: on AC the cable carries what the inverter gives off.
      const double P = is_circuit_pv(v) && c.acdc_is_ac ? c.kW * c.zonnepaneelomv.rendementomvormer : c.kW;
      s = t(label_schijnbaar) + fw(schijnbaar_vermogen(c, P)) + QStringLiteral(" kVA ");
    }
    s += regel;
    s += regel + t(label_overdimensionering) + fg(h.kabel.overdimensionering) + QStringLiteral(" % ");
  }
  h.zet_hint(QStringLiteral("CbB_kw"), t(uitleg_vermogen) + s);
}

void toon_info_nom_stroom(Hintbron& h, bool geldig) {
  const QString veld = QStringLiteral("E_nom_stroom");
  if (!geldig) return h.zet_hint(veld, geef_wacht_op_berekening());
  const lijst1& c = h.circuit;
  const lijst5& v = h.veiligheid;
  QString s;
  if (c.keuze_kortsluitvermogen_voeding >= 1) {
    s = ik_max_min(c);
  } else {
    s = t(ik_onbekend);
  }
  const bool motor = is_circuit_motor(v);
  if (motor || is_circuit_inschakelstroom(v)) {
    const Aanloopteksten& l = motor ? motor_nom_stroom : inschakel_nom_stroom;
    const int aanroep_nr = (motor ? 4020 : 4023) + taal_index;
    s += QStringLiteral("\r\r") + t(l.stroom) + fwe(c.nom_stroom) + QStringLiteral(" A ") + regel +
         t(l.start) + fw(bereken_aanloopstroom(aanroep_nr, v, c)) + t(eenheid_aanloopstroom) + regel +
         t(l.tijd) + fw(geef_aanlooptijd(v, c)) + QStringLiteral(" sec. ");
  }
  // The charging current is known once a run has found it.
  if (c.freq > 60 && h.I_cap > 0)
    s += QStringLiteral("\r\r") + t(label_capacitief) +
         fwe(bereken_laadstroom(c, geef_kabel_totaal(c, h.kabel, h.kabel2).C)) + QStringLiteral(" A ");
  h.zet_hint(veld, s);
}

void toon_info_wijze_van_aanloop(Hintbron& h) {
  const lijst5& v = h.veiligheid;
  QString s = t(klik_aanloop);
  if (is_circuit_freqomv(v)) {
    const lijst516& fo = v.freqomv;
    s += QStringLiteral("\r\r") + t(kop_freqomv) + regel + t(fo_begrenzing) + fw(fo.fo_kortsl_begrenzing) +
         regel + t(fo_aanloopstroom) + fw(fo.fo_aanloopstroom) + regel + t(fo_ingangsfilter) +
         geef_ja_nee(fo.fo_ingangsfilteraanwezig) + regel + t(fo_uitgangsfilter) +
         geef_ja_nee(fo.fo_uitgangsfilteraanwezig) + regel + t(fo_12pulsig) +
         geef_ja_nee(fo.fo_ingang12diodes) + regel + t(fo_harmonischen) + fg(h.kabel.harmonischen) +
         QStringLiteral(" %");
  }
  if (is_circuit_softstarter(v))
    s += QStringLiteral("\r\r") + kop_softstarter + regel + t(fo_aanloopstroom) +
         fw(v.softst.ss_aanloopstroom);
  h.zet_hint(QStringLiteral("Img_wijze_van_aanloop3"), s);
}

void toon_info_aanloopstroom(Hintbron& h, bool geldig) {
  const QString veld = QStringLiteral("CbB_aanloopstroom");
  const lijst1& c = h.circuit;
  const lijst5& v = h.veiligheid;
  const bool motor = is_circuit_motor(v);
  if (!geldig) {
    h.zet_hint(veld, geef_nog_niet_berekend());
  } else if (drie_talen() && (motor || is_circuit_inschakelstroom(v))) {
    const Aanloopteksten& l = motor ? motor_aanloop : inschakel_aanloop;
    const double Ia = bereken_aanloopstroom((motor ? 4027 : 4030) + taal_index, v, c);
    const double veelvoud = Ia / c.nom_stroom;
    h.zet_hint(veld, t(l.stroom) + fwe(c.nom_stroom) + QStringLiteral(" A ") + regel + t(l.start) + fw(Ia) +
                         QStringLiteral(" A,   (") + fwe(veelvoud) + QStringLiteral("xIn) ") + regel +
                         t(l.tijd) + fw(geef_aanlooptijd(v, c)) + QStringLiteral(" sec. "));
  }
  h.zet_hint(QStringLiteral("CbB_aanlooptijd"), h.hint_van(veld));
}

// The drop at the motor terminals: the dip of the supply point during the start plus the drop over
// the cable with the starting current.
void toon_info_spanningsdaling_aanloop(Hintbron& h, bool geldig) {
  const QString veld = QStringLiteral("CbB_wijze_van_aanlopen");
  if (!geldig) return h.zet_hint(veld, geef_nog_niet_berekend());
  if (!drie_talen()) return;
  const double klemdaling = h.circuit.aanloop_sp_daling_in_MCC + du_kabel_tijdens_aanloop(h);
  h.zet_hint(veld, h.hint_van(QStringLiteral("CbB_aanloopstroom")) + QStringLiteral("\r\r") +
                       t(klemdaling_1) + regel + t(klemdaling_2) + fw(klemdaling) + QStringLiteral(" % ") +
                       regel);
}
