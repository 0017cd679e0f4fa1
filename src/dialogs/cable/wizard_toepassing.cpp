#include "dialogs/cable/wizard_toepassing.h"

#include <cmath>
#include <initializer_list>

#include "common/getallen.h"
#include "common/melding.h"
#include "common/waardeopvragen.h"
#include "common/wiskunde.h"
#include "dialogs/beschikbaar.h"
#include "dialogs/cable/supergeleidend.h"
#include "dialogs/cable/wizard_kabelkeuze.h"
#include "dialogs/protection/wizard_veiligheidkeuze.h"
#include "engine/vervolg_hulp.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/veiligheid_opzoeken.h"

namespace {
ToepassingScherm* scherm_ = nullptr;
lijst2 ingang_route1_;  // route 1 as the application found it

// One text in Dutch, English and German (French where the message has it; else English).
struct Tekst {
  QString nl, en, de, fr;
};
QString u(const char* s) {
  return QString::fromUtf8(s);
}
Tekst t3(const char* nl, const char* en, const char* de, const char* fr = nullptr) {
  return {u(nl), u(en), u(de), fr ? u(fr) : QString()};
}

// A message of this wizard. Buttons with no English or German caption show the Dutch one, unless
// it is a standard caption the dialog translates itself.
int meld(int soort, const Tekst& r1, const Tekst& r2, std::initializer_list<Tekst> knoppen, int focus = 1) {
  MeldingArgs a;
  a.soort = soort;
  a.focus = focus;
  const Tekst* r[2] = {&r1, &r2};
  for (int l = 0; l < 2; ++l) {
    a.tekst[0][l] = r[l]->nl;
    a.tekst[1][l] = r[l]->en;
    a.tekst[2][l] = r[l]->de;
    for (int t = 3; t < aantal_talen; ++t) a.tekst[t][l] = (t == 3 && !r1.fr.isEmpty()) ? r[l]->fr : r[l]->en;
  }
  int k = 0;
  for (const Tekst& knop : knoppen) {
    a.knop[0][k] = knop.nl;
    a.knop[1][k] = knop.en.isEmpty() ? knop.nl : knop.en;
    a.knop[2][k] = knop.de.isEmpty() ? knop.nl : knop.de;
    for (int t = 3; t < aantal_talen; ++t) a.knop[t][k] = a.knop[1][k];
    if (++k == 3) break;
  }
  return toon_melding(a);
}
const Tekst geen{};
Tekst knop(const char* nl, const char* en = "", const char* de = "") {
  return {u(nl), u(en), u(de), QString()};
}
const Tekst annuleren = knop("annuleren");

int maxtemp_van_type(int volgnr) {
  return is_geldig_kabeltype_volgnr(volgnr) ? kabeltypen.kabelmaxbedrijfstemp[volgnr] : 0;
}

// What the base settings of route 1 leave alone for one application.
enum Behalve : unsigned {
  niets = 0,
  b_naast_elkaar = 1,
  b_EX = 2,
  b_schip = 4,
  b_platvlak = 8,
  b_aantalbanen = 16,
  b_flexibel = 32,
  b_mantel = 64,
};

void basisinstellingen(lijst2& k, unsigned behalve = niets) {
  k.parallel_plus = 0;
  if (!(behalve & b_naast_elkaar)) k.naast_elkaar = 1;
  k.onderlinge_afstand = 0;
  k.stroomvoerendeaders = 0;
  k.vertikaalgelegd = false;
  if (!(behalve & b_aantalbanen)) k.aantalbanen_eronder = 0;
  if (!(behalve & b_platvlak)) k.platvlakgelegd = false;
  if (!(behalve & b_flexibel)) k.flexibel = 2;
  k.is_fb = 0;
  if (!(behalve & b_EX)) k.EX_ja = false;
  if (!(behalve & b_mantel)) wis_manteleigenschappen(k);
  k.isolatie_extra = false;
  k.supergeleidend.is_supergeleidend = false;
  if (!(behalve & b_schip)) k.schip_intermittend = false;
}

// Loose in free air (laying 7, arrangement 5) on one route, without an earth core.
void los_in_lucht(lijst2& k, bool een_aderig, int nul) {
  k.legwijze = 7;
  k.configuratie = 5;
  k.dubbele_legwijze = false;
  k.een_aderig = een_aderig;
  k.aarde = 0;
  k.nul = nul;
}

void zet_help_crossbonding() {
  zet_helptag(QStringLiteral("kabelu1.CB_MS_afgeschermd_nietcrossbonding"));
}

// One run of pas_toepassing_toe: the records, their state at the start and the result so far.
class Toepassing {
 public:
  Toepassing(int modus, int deel, int code, lijst1& c, lijst2& k, lijst2& k2, lijst5& v)
      : modus_(modus), deel_(deel), code_(code), c_(c), k_(k), k2_(k2), v_(v), c0_(c), k20_(k2), v0_(v) {}

  bool voer_uit();

 private:
  // "annuleren": every record back as it was at the start.
  bool annuleer() {
    c_ = c0_;
    k_ = ingang_route1_;
    k2_ = k20_;
    v_ = v0_;
    return false;
  }
  void type_op_serienr(int serienr, bool melden) {
    k_.kabeltype_serienr = serienr;
    kabeltype_serienr_naar_volgnr(modus_, deel_, QString(), k_, melden);
    k_.temp_core_maxbedrijfstemp = maxtemp_van_type(k_.kabeltype_volgnr);
  }
  // The serial of the button pressed (buttons 1, 2, 3 in order); another answer keeps the serial.
  void type_op_antwoord(int antwoord, std::initializer_list<int> series, bool melden) {
    const int knoppen[] = {melding_knop1, melding_knop2, melding_knop3};
    int serienr = k_.kabeltype_serienr;
    for (std::size_t i = 0; i < series.size() && i < 3; ++i)
      if (antwoord == knoppen[i]) serienr = series.begin()[i];
    type_op_serienr(serienr, melden);
  }
  // The type of the application itself; the serial number goes with it, so that the project file,
  // which keeps the serial, reads back the same cable.
  void type_op_toepassing() {
    const int volgnr = zoek_kabeltype_voor_toepassing(code_);
    if (volgnr == ingang_route1_.kabeltype_volgnr) {
      k_.kabeltype_serienr = ingang_route1_.kabeltype_serienr;
      k_.kabeltype_volgnr = volgnr;
    } else {
      type_op_serienr(kabeltypen.serienr[volgnr], true);
    }
    k_.temp_core_maxbedrijfstemp = maxtemp_van_type(k_.kabeltype_volgnr);
  }
  void toestel_op_serienr(int serienr) {
    v_.veiligheidtype_serienr = serienr;
    veiligheidtype_serienr_naar_volgnr(modus_, deel_, QString(), v_, true);
  }
  void voorcontroles();
  bool normaal();
  bool toepassing();
  bool vrije_geleider();
  bool sluit();

  int modus_, deel_, code_;
  lijst1& c_;
  lijst2& k_;
  lijst2& k2_;
  lijst5& v_;
  const lijst1 c0_;
  const lijst2 k20_;
  const lijst5 v0_;
  bool resultaat_ = false;
};

void Toepassing::voorcontroles() {
  if (is_stelsel_IT(c_) && code_ != 882) {
    const int a = meld(melding_vraag,
                       t3("Het stroomstelsel staat nog op type IT ingesteld. Is dat juist?",
                          "The voltage system is still set to type IT. Is that correct?",
                          "Das Stromversorgungssystem ist noch auf Typ IT eingestellt. Stimmt das?"),
                       geen,
                       {knop("Ja"), knop("Nee, moet zijn TN", "no, should be TN", "nein, soll TN sein"),
                        knop("Nee, moet zijn TT", "no, should be TT", "nein, soll TT sein")},
                       2);
    if (a == melding_knop2) c_.stelsel = 1;
    if (a == melding_knop3) c_.stelsel = 2;
  }
  if (c_.doeGeenKortsluitberekening && code_ != 77) {
    const int a = meld(
        melding_vraag,
        t3("Er staat nog ingesteld dat geen kortsluitstroom berekening behoeft te worden gedaan, en dus geen "
           "kortsluitlengte berekening. Klopt dat nog?",
           "It is still set that no short-circuit current calculation need to be done, and thus no short circuit "
           "length calculation. Is that still true?",
           "Es ist weiterhin eingestellt, dass keine Kurzschlussstromberechnung durchgeführt werden muss, und "
           "deshalb keine Kurzschlusslängenberechnung. Stimmt das noch?"),
        geen, {knop("Ja"), knop("Nee")}, 2);
    if (a == melding_knop2) c_.doeGeenKortsluitberekening = false;
  }
  const int type_max = maxtemp_van_type(k_.kabeltype_volgnr);
  if (k_.temp_core_maxbedrijfstemp != type_max && code_ != 77) {
    const int a = meld(melding_vraag,
                       t3("De maximum bedrijfstemperatuur van de kabel staat afwijkend ingesteld dan bij het "
                          "ingestelde type kabel hoort. Klopt dat nog steeds?",
                          "The maximum operating temperature of the cable is set differently than the cable type "
                          "can have. Is that still correct?",
                          "Die maximale Betriebstemperatur des Kabels ist anders eingestellt als gehörend bei dem "
                          "eingestellten Kabeltyp. Stimmt das noch?"),
                       geen, {knop("Ja"), knop("Nee")}, 2);
    if (a == melding_knop2) k_.temp_core_maxbedrijfstemp = type_max;
  }
}

bool Toepassing::voer_uit() {
  if (!is_geldig_kabeltype_volgnr(k_.kabeltype_volgnr)) return false;
  voorcontroles();
  if (code_ == 0) return normaal();
  gekozen_toepassing = code_;
  return toepassing();
}

bool Toepassing::normaal() {
  if (gekozen_toepassing == 0) {
    meld(melding_waarschuwing,
         t3("U heeft hiervoor hier geen toepassing gekozen, derhalve worden nu geen aanpassingen gedaan.",
            "You have not chosen here an application bevor this, therefore no adjustments are being made.",
            "Sie haben hier hiervor keinen Anwendung ausgewählt, daher werden jetzt keine Anpassungen "
            "vorgenommen."),
         geen, {knop("OK")});
    return false;
  }
  const int akkoord =
      meld(melding_vraag,
           t3("U heeft gekozen voor een normale kabeltoepassing. Akkoord om alle parameters op een gebruikelijke "
              "waarde in te stellen?",
              "You have opted for a normal cable application. Agree to set all parameters to a usual value?",
              "Sie haben sich für einen normalen Kabelanwendung entschieden. Stimmen Sie zu, um alle Parameter auf "
              "einen normalen Wert einzustellen?"),
           geen, {knop("OK"), knop("Nee")}, 2);
  if (akkoord == melding_knop2) return false;
  if (akkoord != melding_knop1) return sluit();

  const int vorige_toepassing = gekozen_toepassing;
  gekozen_toepassing = 0;
  c_.aanraak_veilig = 2;
  c_.medisch = false;
  c_.doeGeenKortsluitberekening = false;
  c_.aanloopstroom = 0;
  c_.acdc_is_ac = true;

  lijst2& k = k_;
  // Above 2.5 kV the cable needs its extra insulation; it is not cleared again below.
  if (c_.Unet > 4001) {
    k.kabeltype_serienr = 200;
    k.isolatie_extra = true;
  } else if (c_.Unet > 2499) {
    k.kabeltype_serienr = 100;
    k.isolatie_extra = true;
  } else {
    k.kabeltype_serienr = 100;
    k.isolatie_extra = false;
  }
  const bool isolatie_extra = k.isolatie_extra;
  kabeltype_serienr_naar_volgnr(modus_, deel_, QString(), k, true);
  k.temp_core_maxbedrijfstemp = maxtemp_van_type(k.kabeltype_volgnr);
  k.doorsnedemax_gekozen = k.doorsnedemax_gekozen_default;
  if (k.doorsnedemin_gekozen > 3) k.doorsnedemin_gekozen = 3;
  k.parallel_plus = 0;
  k.een_aderig = false;
  k.aarde = 1;
  k.nul = 1;
  k.afgeschermd = 0;
  wis_manteleigenschappen(k);
  k.dumax = 3.0;
  k.legwijze = 3;
  k.configuratie = 1;
  k.dubbele_legwijze = false;
  k.naast_elkaar = 3;
  k.onderlinge_afstand = 0;
  k.stroomvoerendeaders = 0;
  k.vertikaalgelegd = false;
  k.aantalbanen_eronder = 0;
  k.platvlakgelegd = false;
  k.harmonischen = 0;
  k.temp_amb = 30;
  k.flexibel = 2;
  k.is_fb = 0;
  k.EX_ja = false;
  k.isolatie_extra = isolatie_extra;
  k.supergeleidend.is_supergeleidend = false;
  k.schip_intermittend = false;
  k.grondweerstand_d = grondweerstand_default;
  k.grond_intermittend_keuze = 0;
  k.grondkabeldiepte = 0.6;
  k.grondkabel_is_in_buis = false;

  const Tekst aangepast = t3("Algemene gegevens en de kabel parameters zijn nu aangepast.",
                             "General data and cable parameters have now been adjusted.",
                             "Allgemeine Daten und die Kabelparameter sind jetzt angepasst.");
  const int kabelwizard =
      meld(melding_info, aangepast,
           t3("Zal de wizard voor het type kabel nu worden gestart?",
              "Shall the wizard for the cable type now being started?",
              "Soll der Assistent (Wizard) für den Kabeltyp nun gestartet werden?"),
           {knop("ok"), knop("niet nodig", "not necessary", "nicht nötig"), annuleren}, 1);
  if (kabelwizard == melding_knop3) {
    // The records go back to the earlier application's settings, so its code comes back with them.
    gekozen_toepassing = vorige_toepassing;
    return annuleer();
  }
  if (kabelwizard == melding_knop1) {
    reset_kabelkeuze_wizard();
    toon_wizard_kabelkeuze(modus_, deel_, QString(), k_, false);
  }
  const int toestelwizard =
      meld(melding_info, aangepast,
           t3("Zal de wizard voor het type beveiligingstoestel nu worden gestart?",
              "Shall the wizard for the protection device type now being started?",
              "Soll der Assistent (Wizard) für den Schutzeinrichtungstyp nun gestartet werden?"),
           {knop("ok"), knop("niet nodig", "not necessary", "nicht nötig")}, 1);
  if (toestelwizard == melding_knop1) {
    v_.th_bev = 0;
    reset_wizard_veiligheidkeuze();
    toon_wizard_veiligheidkeuze(modus_, deel_, QString(), c_, v_, false);
  }
  return true;
}

// The warning with the lengths of both routes (charging point, tracing).
void meld_lengtes(const lijst2& k1, const lijst2& k2, const char* nl, const char* en, const char* de) {
  const QString l1 = formatteer_waarde(k1.lengte, false, false, 0, 0);
  const QString l2 = formatteer_waarde(k2.lengte, false, false, 0, 0);
  meld(melding_waarschuwing,
       {u("De kabellengte word ingesteld op ") + l1 + u(" m voor in de goot en ") + l2 + u(nl),
        u("The cable length will be set to ") + l1 + u(" m for in the cable tray and ") + l2 + u(en),
        u("Die Kabellänge wird eingestellt auf ") + l1 + u(" m für in der Kabelwanne und ") + l2 + u(de), QString()},
       geen, {});
}

bool Toepassing::toepassing() {
  lijst2& k = k_;
  switch (code_) {
    case 76: {
      const int wand = meld(melding_vraag,
                            t3("Er wordt nu enkeladerig ingesteld.", "Cable is set to single core.",
                               "Kabeltype wird auf einzigadrig eingestellt."),
                            t3("Is de buis tegen de wand gemonteerd of in de wand?",
                               "Is the tube mounted against the wall or in the wall?",
                               "Wird das Rohr gegen dem Wand montiert oder darin?"),
                            {knop("Tegen", "Against", "Gegen"), knop("In de wand", "in the wall", "Im Wand"),
                             annuleren},
                            1);
      if (wand == melding_knop3) return annuleer();
      if (wand == melding_knop1) k.legwijze = 4;
      if (wand == melding_knop2) k.legwijze = 2;
      basisinstellingen(k);
      k.configuratie = 5;
      k.dubbele_legwijze = false;
      k.een_aderig = true;
      k.afgeschermd = 0;
      const int isolatie = meld(melding_vraag,
                                t3("Is de isolatie van de draad type XLPE draad, PVC, of PVC 70 °C geïsoleerd?",
                                   "Is the isolation of the wire of type XLPE, PVC or of type PVC 70 °C isolation?",
                                   "Ist das Draht versehen mit Isolation Typ XLPE (VPE), PVC oder PVC 70°C "
                                   "Isolation?"),
                                geen, {knop("XLPE", "XLPE", "XLPE"), knop("PVC", "PVC", "PVC")}, 1);
      type_op_antwoord(isolatie, {192, 118}, true);
      v_.th_bev = 0;
      break;
    }
    case 77: {
      const int ok = meld(melding_info,
                          t3("Omdat bedrading in een schakelkast betrouwbaar wordt gelegd wordt in overeenstemming "
                             "met IEC-60204 art 7.2.8 de kortsluitlengte berekening uitgezet en wordt 'Therm "
                             "instelb' op ja gezet.",
                             "Since the wiring in an electrical panel will be laid reliable, is it according "
                             "IEC-60204 art 7.2.8 allowed to override the short-circuit length calculation and set "
                             "the 'Therm adj' to yes.",
                             "Da die Verdrahtung in einem Schaltkasten zuverlässig verlegt wird, wird gemäß "
                             "IEC-60204, Art. 7.2.8, die Berechnung der Kurzschlusslänge ausgeschaltet, und 'Therm "
                             "einstellb' wird auf ja gesetzt."),
                          geen, {knop("ok"), annuleren}, 1);
      if (ok == melding_knop2) return annuleer();
      c_.doeGeenKortsluitberekening = true;
      k.temp_amb = 35;
      basisinstellingen(k, b_naast_elkaar);
      k.een_aderig = true;
      k.aarde = 0;
      k.afgeschermd = 0;
      zoek_doorsnede_index(1.0, k);
      const int isolatie = meld(melding_vraag,
                                t3("Is de isolatie van de draad type XLPE 90 °C draad, of PVC 70 °C geïsoleerd?",
                                   "Is the isolation of the wire of type XLPE 90 °C or of type PVC 70 °C isolation?",
                                   "Ist das Draht versehen mit Isolation Typ XLPE (VPE) 90 °C oder PVC 70°C "
                                   "Isolation?"),
                                geen, {knop("XLPE", "XLPE", "XLPE"), knop("PVC", "PVC", "PVC")}, 1);
      type_op_antwoord(isolatie, {192, 190}, true);
      // Conductors inside an assembly run at most 80 % of their rated temperature (IEC 61439-1 table 4).
      k.temp_core_maxbedrijfstemp = static_cast<int>(std::lround(0.8 * maxtemp_van_type(k.kabeltype_volgnr)));
      meld(melding_info,
           t3("De maximum bedrijfstemperatuur wordt nu ingesteld op 80% conform IEC 61439-1:2011 tabel 4.",
              "The maximum operating temperature is now set to 80% conform the IEC 61439-1:2011 table 4.",
              "Die Maximum Betriebstemperatur wird jetzt eingestellt auf 80% nach die IEC 61439-1:2011 tabelle 4."),
           geen, {});
      k.een_aderig = true;
      k.flexibel = 1;
      const int ligging =
          meld(melding_vraag,
               t3("Er wordt nu ingesteld voor enkeladerig draad in een schakelkast, incl een hogere "
                  "omgevingstemperatuur.",
                  "Adjusted will be to single core in a electrical panel, including a higher ambient temperature.",
                  "Eingestellt wird jetzt für Einadrig in einem Schaltschrank, und inkl. ein höhere "
                  "Schranktemperatur."),
               t3("\rLigt de bedrading in een goot of vrij in de lucht?",
                  "\rAre the wires laying in a tray, or are they mounted free in the air?",
                  "\rLiegen die Drahte im Rinne, oder hangen sie frei in der Luft?"),
               {knop("&Vrij", "&Free", "&Frei"), knop("&Goot", "&Tray", "in &Rinne"),
                knop("Goot veel &draden", "Tray many &wires", "in Rinne, gebundelt")},
               2);
      if (ligging == melding_knop1) {
        k.legwijze = 7, k.configuratie = 5, k.naast_elkaar = 1, k.onderlinge_afstand = 1;
      } else if (ligging == melding_knop2) {
        k.legwijze = 4, k.configuratie = 1, k.naast_elkaar = 2, k.onderlinge_afstand = 0;
      } else if (ligging == melding_knop3) {
        k.legwijze = 4, k.configuratie = 1, k.naast_elkaar = 5, k.onderlinge_afstand = 0;
      }
      v_.th_bev = 1;
      v_.circuit = 51;
      v_.is_eindgroep = 0;
      break;
    }
    case 73: {
      const int ok = meld(melding_info,
                          t3("U heeft gekozen voor vlakbandkabel. Het kabeltype wordt hiervoor op enkeladerig "
                             "ingesteld. Hierna wordt u gevraagd naar het materiaalsoort, maar dat kunt u zelf "
                             "naderhand aanpassen.",
                             "you have chosen flat ribbon cable. The cable type is set to single core for this. "
                             "After this you will be asked for the material type, but you can adjust it yourself "
                             "afterwards.",
                             "Sie haben ein Flachbandkabel gewählt. Der Kabeltyp ist hierfür auf Einzigadrig "
                             "eingestellt. Danach werden Sie nach dem Materialtyp gefragt, aber dies können Sie "
                             "aber anschließend selbst anpassen."),
                          geen, {knop(""), annuleren}, 1);
      if (ok == melding_knop2) return annuleer();
      const int materiaal = meld(melding_info,
                                 t3("Is het materiaal van de kern-isolatie:  XLPE-Cu, PVC-Cu of XLPE Alu?",
                                    "Is the material of the core insulation:  XLPE-Cu, PVC-Cu or XLPE Alu?",
                                    "Ist das Material der Kern-isolation:  VPE-Cu, PVC-Cu oder VPE Alu?"),
                                 geen,
                                 {knop("XLPE - Cu", "XLPE - Cu", "VPE - Cu"), knop("PVC - Cu", "PVC - Cu", "PVC - Cu"),
                                  knop("XLPE - Alu", "XLPE - Alu", "VPE - Alu")},
                                 1);
      type_op_antwoord(materiaal, {100, 118, 102}, false);
      basisinstellingen(k, b_EX | b_schip);
      k.platvlakgelegd = true;
      k.een_aderig = true;
      k.dubbele_legwijze = false;
      break;
    }
    case 75: {
      k.legwijze = 4;
      k.configuratie = 6;
      basisinstellingen(k, b_flexibel | b_mantel | b_naast_elkaar);
      k.naast_elkaar = 10;
      const int ok = meld(melding_info,
                          t3("Kabel op een rol wordt nu ingesteld. In het veld [Naast elkaar] stelt u hierna het "
                             "aantal lagen van de rol in.",
                             "Cable on a roll is now set. In the [Bunched] field, set the number of layers in the "
                             "roll",
                             "Kabel auf Rolle ist jetzt eingestellt. Legen Sie im Feld [Häufung] die Anzahl der "
                             "Schichten in der Rolle fest."),
                          t3("(Toepassing is bijvoorbeeld de kabel drum van een hijskraan).",
                             "(Application is, for example, the cable drum of a crane).",
                             "(Anwendung ist z. Beispiel die Seiltrommel eines Krans)."),
                          {knop(""), annuleren}, 1);
      if (ok == melding_knop2) return annuleer();
      break;
    }
    case 60:
      k.legwijze = 5;
      k.configuratie = 1;
      basisinstellingen(k, b_aantalbanen | b_schip | b_naast_elkaar);
      k.naast_elkaar = 6;
      k.temp_amb = 45;
      type_op_serienr(1406, false);
      k.afgeschermd = 0;
      meld(melding_info,
           t3("Kabel op een schip wordt nu ingesteld, ofwel o.a. 6 kabels bij elkaar en omgevingstemperatuur van "
              "45 °C. Eventueel kunt u aanvullend intermitterend bedrijf specifiek voor op schepen instellen.",
              "Cable in a shipis now set, in other words s.a. 6 cables bunched and ambient temperatur of 45 °C. You "
              "may optionally set additional intermittent operation specifically for ships.",
              "Kabel auf einen Schiff wird jetzt eingestellt, das heißt u.m. eine Häufung von 6 Kabel und "
              "Umgebungstemperatur von 45 °C. Sie können optional zusätzlich intermittierenden Betrieb speziell für "
              "Schiffe einstellen."),
           t3("Voor het type kabel wordt nu een XLPE geïsoleerd koperen scheepskabeltype ingesteld.",
              "The type of cable will be set to a ships type XLPE insulated copper.",
              "Für das Kabeltyp wird jetzt XLPE-isoliertes Kupferne Schiffskabel eingestellt."),
           {});
      break;
    case 91: {
      k.legwijze = 6;
      k.configuratie = 1;
      zet_afscherming_default(k);
      basisinstellingen(k, b_schip);
      k.temp_amb = 15;
      type_op_serienr(382, false);
      const int bodem = meld(melding_vraag,
                             t3("Ligt de kabel in de bodem, of boven de bodem, en als boven dan snelstromend water?",
                                "Is the cable in the ground, or above the ground, and if above then fast flowing "
                                "water?",
                                "Befindet sich das Kabel im Boden, oder über dem Boden, und wenn es über dem Boden "
                                "liegt, in schnell fließendem Wasser?"),
                             geen,
                             {knop("In de bodem", "In the bottom", "Im Boden"),
                              knop("boven de bodem", "above the bottom", "über dem Boden"),
                              knop("snel stromend", "fast flowing", "schnell fließend")},
                             2);
      if (bodem == melding_knop1) k.grondweerstand_d = 1.0;
      if (bodem == melding_knop2) k.grondweerstand_d = 0.7;
      if (bodem == melding_knop3) k.grondweerstand_d = 0.6;
      k.grondkabeldiepte = 0;
      meld(melding_info,
           t3("Voor het kabeltype wordt nu ingesteld een type met koperen geleider, isolatie materiaal XLPE en mantel "
              "PE.",
              "For the cable type, a type with copper conductor, insulation material XLPE and jacket PE is now set.",
              "Als Kabeltyp wird nun ein Typ mit Kupferleiter, Isolationsmaterial XLPE und Mantel PE eingestellt."),
           geen, {});
      break;
    }
    case 92: {
      k.dubbele_legwijze = false;
      zet_afscherming_default(k);
      basisinstellingen(k, b_platvlak | b_schip);
      k.isolatie_extra = true;
      k.MS_afgeschermd_nietcrossbonding = false;
      type_op_serienr(200, false);
      const int waar = meld(melding_vraag,
                            t3("Ligt de kabel in de bodem, of in de lucht?", "Is the cable in the ground, or in the air?",
                               "Befindet sich das Kabel im Boden, oder in der Luft"),
                            geen,
                            {knop("In de bodem", "In the ground", "Im Boden"),
                             knop("In de lucht", "In the air", "In der Luft")},
                            k.legwijze == 6 ? 1 : 2);
      if (waar == melding_knop1) {
        k.legwijze = 6, k.configuratie = 1, k.grondweerstand_d = 1.0, k.grondkabeldiepte = 0.7, k.temp_amb = 20;
      } else if (waar == melding_knop2) {
        k.legwijze = 7, k.configuratie = 5, k.temp_amb = 30;
      }
      const int aders = meld(melding_vraag,
                             t3("Is de kabel enkeladerig of meeraderig?",
                                "Consists the cable of single cores, or is it a multi core?",
                                "Ist das Kabel einzigadrig oder mehradrig?"),
                             geen,
                             {knop("&Enkeladerig", "&Single core", "&Einzigadrig"),
                              knop("&Meeraderig", "Multi core", "&Mehradrig")},
                             k.een_aderig ? 1 : 2);
      k.een_aderig = aders == melding_knop1;
      if (k.een_aderig) {
        const int ligging = meld(melding_vraag,
                                 t3("Liggen de kabels in driehoek (trefoil) tegen elkaar of in een plat vlak (flat "
                                    "foil)?",
                                    "Are the cables laying in trefoil or in flat foil?",
                                    "Liegen die Kabel im Dreieck (trefoil) oder in einer ebenen Fläche (flat foil)?"),
                                 geen,
                                 {knop("&Driehoek", "&Trefoil", "&Dreieck"),
                                  knop("&Plat vlak", "&Flat foil", "&Fläche")},
                                 k.platvlakgelegd ? 2 : 1);
        k.platvlakgelegd = ligging != melding_knop1;
      }
      if (k.afgeschermd >= 1) {
        MeldingArgs a;
        a.soort = melding_vraag;
        a.focus = k.MS_afgeschermd_nietcrossbonding ? 2 : 1;
        const Tekst r1 = t3("Wordt voor de afscherming van de kabel cross-bonding toegepast?",
                            "Is the screening of the cable cross-bonding applied?",
                            "Wird für die Abschirmung des Kabels Cross-Bonding verwendet?");
        const Tekst r2 = t3("(Niet-cross-bonding leidt voor de grote doorsneden tot een dikkere kabel).",
                            "(For the large cross sections, not applying cross-bonding leads to a thicker cable).",
                            "(Dass nicht verwenden von Cross-Bonding führt zu einem dickeren Kabel für große "
                            "Querschnitte).");
        for (int t = 0; t < aantal_talen; ++t) {
          const Tekst* r[2] = {&r1, &r2};
          for (int l = 0; l < 2; ++l) a.tekst[t][l] = t == 0 ? r[l]->nl : t == 2 ? r[l]->de : r[l]->en;
          a.knop[t] = {QStringLiteral("&Ja"), QStringLiteral("&Nee"), QStringLiteral("open help")};
        }
        const int antwoord = toon_melding_met_helpknop(a, zet_help_crossbonding);
        if (antwoord == melding_knop1) k.MS_afgeschermd_nietcrossbonding = false;
        if (antwoord == melding_knop2) k.MS_afgeschermd_nietcrossbonding = true;
      }
      break;
    }
    case 78: {
      k.legwijze = 7;
      k.configuratie = 5;
      k.een_aderig = false;
      k.aarde = 0;
      zet_afscherming_default(k);
      basisinstellingen(k);
      const int soort = meld(melding_vraag,
                             t3("Is de railkoker type gegoten (IP68), of lucht geïsoleerd?",
                                "Is the busbar Resin poured (IP68), or air isolated.",
                                "Sind die Stromschienen Gieß isoliert (IP68), oder Luft isoliert."),
                             geen, {knop("Gegoten", "Resin", "Gieß"), knop("Lucht", "Air", "Luft"), annuleren}, 1);
      if (soort == melding_knop3) return annuleer();
      type_op_antwoord(soort, {22220, 220}, false);
      meld(melding_info,
           t3("Let op dat als de railkoker meerdere geleiders per fase bevat, u deze niet kunt optellen per fase voor "
              "de doorsnede in mm² omdat de stroomdichtheid afneemt met toenemende doorsnede.",
              "Note that if the busbar contains several conductors per phase, you can not sum them per phase for the "
              "cross-section in mm² because the current density decreases with increasing cross-section.",
              "Beachten Sie dass wenn die Stromschiene mehrere Leiter pro Phase enthält, diese nicht pro Phase für "
              "den Querschnitt in mm² additiert werden können, da die Stromdichte mit zunehmendem Querschnitt "
              "abnimmt."),
           t3("In het geval van meerdere geleiders per fase kiest u voor 'parallel+1'.",
              "In the case of multiple conductors per phase, choose 'parallel+1'.",
              "Wählen Sie bei mehreren Leitern pro Phase für 'parallel+1'."),
           {});
      if (getoond_tip_058 == 0) {
        const int tip = meld(melding_tip,
                             t3("Merk op dat u voor afwijkende doorsneden ten opzichte van doorsneden die voor "
                                "kabeldoorsneden worden gebruikt, u de eerste acht kabeltypen uit de lijst kunt "
                                "gebruiken hiervoor.",
                                "Note that for deviating cross sections with respect to cross sections used for "
                                "cable cross sections, you can use the first eight cable types from the list for "
                                "this.",
                                "Beachten Sie, dass für abweichende Querschnitte in Bezug auf Querschnitte die für "
                                "Kabelquerschnitte verwendet werden, die erste acht Kabeltypen aus der Liste gewählt "
                                "können hierfür."),
                             geen, {knop(""), knop("niet meer tonen")}, 2);
        if (tip == melding_knop2) getoond_tip_058 = 1;
      }
      v_.th_bev = 1;
      break;
    }
    case 881: {
      const int fasen =
          meld(melding_vraag,
               t3("De beveiliging wordt op type C automaat met aardlek ingesteld. Voor de aardlek moet u klasse B "
                  "bestellen.",
                  "The protection will be set to type C circuit breaker with ground fault detection. You must order "
                  "class B for the earth fault detection.",
                  "Der Schutz wird auf Typ C Leistungsschalter mit Erdfehlerschutz eingestellt. Für den "
                  "Erdfehlerschutz müssen Sie Klasse B bestellen.",
                  "La protection est réglée sur le type C automatique avec défaut à la terre. Vous devez commander "
                  "la classe B pour le défaut de terre."),
               t3("Ingesteld wordt dat de kabel in de goot ligt en door de grond gaat. Voor de voeding wordt 16 A "
                  "ingesteld.",
                  "It will be set that the cable is laying in a cable tray and goes through the ground. For the power "
                  "supply will be 16 A taken.",
                  "Eingestellt wird dass das Kabel in einer Rinne liegt und durch den Boden geht. Für die Einspeisung "
                  "wird 16 A ingestellt.",
                  "Il est défini que le câble est dans la gouttière et traverse le sol. 16 A est réglé pour "
                  "l'alimentation."),
               {knop("één fasig", "single phase", "ein Phasig"), knop("drie fasig", "three phase", "drei Phasig"),
                annuleren},
               1);
      if (fasen == melding_knop3) return annuleer();
      const bool was_3 = c_.fasen_is_3;
      c_.acdc_is_ac = true;
      const auto tussen = [](int x, int laag, int hoog) { return x >= laag && x <= hoog; };
      if (fasen == melding_knop1) {
        if (was_3 && !tussen(c_.Unet, 397, 402))
          meld(melding_waarschuwing,
               t3("De spanning moet u waarschijnlijk nog aanpassen omdat Ampora het aantal fasen gewijzigd heeft.",
                  "You probably still have to adjust the voltage because Ampora has changed the number of phases.",
                  "Wahrscheinlich müssen Sie die Spannung noch anpassen, da Ampora die Anzahl der Phasen geändert "
                  "hat.",
                  "Vous devez probablement encore ajuster la tension car Ampora a changé le nombre de phases."),
               geen, {});
        c_.fasen_is_3 = false;
        if (tussen(c_.Unet, 397, 402))
          c_.Unet = 230;
        else if (was_3)
          c_.Unet = lijn_naar_fasespanning(c_.Unet);
      } else if (fasen == melding_knop2) {
        c_.fasen_is_3 = true;
        if (tussen(c_.Unet, 227, 233))
          c_.Unet = 400;
        else if (!was_3)
          c_.Unet = fase_naar_lijnspanning(c_.Unet);
      }
      c_.nom_stroom = 16.0;
      c_.cosphi = 0.9;
      k.legwijze = 5;
      k.configuratie = 4;
      k.dubbele_legwijze = true;
      k2_.legwijze = 6;
      k2_.configuratie = 1;
      k2_.temp_amb = 20;
      k2_.grondweerstand_d = grondweerstand_default;
      k2_.lengte = 50.0;
      k2_.grond_intermittend_keuze = 1;
      k.een_aderig = false;
      k.aarde = 0;
      zet_afscherming_default(k);
      basisinstellingen(k, b_mantel);
      k.harmonischen = 15;
      k.dumax = 2.0;
      k.temp_amb = 30;
      k.lengte = 10.0;
      k.grond_intermittend_keuze = 1;
      k.grondkabeldiepte = 0.6;
      k.aarde = 0;
      meld_lengtes(k, k2_, " m voor in de grond. Graag de lengte aanpassen naar uw kabel naar de laadpaal.",
                   " m for in the ground. Please adjust the length to your cable to the charging pole.",
                   " m für in Boden. Bitte stellen Sie die Kabellängen ein für zu Ihren Ladepfahl.");
      v_.circuit = 50;
      toestel_op_serienr(209);
      v_.aardlek = true;
      v_.is_eindgroep = 1;
      break;
    }
    case 882: {
      c_.acdc_is_ac = true;
      c_.cosphi = 0.9;
      c_.aanloopstroom = 7.0;
      const int trafo = meld(melding_vraag,
                             t3("Zit de kabel achter en een transformator?", "Is the cable behind a transformer?",
                                "Ist das Kabel hinter einen Transformator"),
                             t3("(zo ja dan wordt het spanningsstelsel op IT ingesteld).",
                                "(if so, the voltage system will be set to IT).",
                                "(In diesem Fall wird das Spannungssystem auf IT umgestellt.)"),
                             {knop("Ja"), knop("Nee"), annuleren}, 1);
      if (trafo == melding_knop3) return annuleer();
      if (trafo == melding_knop1) c_.stelsel = 3;
      k.legwijze = 4;
      k.configuratie = 4;
      k.dubbele_legwijze = false;
      k.aarde = 1;
      k.afgeschermd = 0;
      basisinstellingen(k);
      k.grondkabeldiepte = 0.6;
      k.temp_amb = 30;
      const int grond = meld(melding_vraag,
                             t3("De beveiliging wordt op type C automaat ingesteld, en een inschakelstroom van 7x.",
                                "The protection is set to type C circuit breaker, and an inrush current of 7x.",
                                "Der Schutz wird auf Typ C Leistungsschalter eingestellt, und einen Einschaltpegel "
                                "von 7x."),
                             t3("Loopt de kabel ook via de grond?", "Is de cable also running via the ground?",
                                "Läuft das Kabel auch via den Boden?"),
                             {knop("Ja"), knop("Nee")}, 1);
      if (grond == melding_knop1) {
        k.dubbele_legwijze = true;
        k.lengte = 10.0;
        k.aarde = 0;
        zet_afscherming_default(k);
        k2_.legwijze = 6;
        k2_.configuratie = 1;
        k2_.temp_amb = 20;
        k2_.grondweerstand_d = grondweerstand_default;
        k2_.lengte = 50.0;
        k.grondkabeldiepte = 0.6;
        meld_lengtes(k, k2_, " m voor in de grond. Graag de lengte aanpassen naar uw kabel naar de tracing.",
                     " m for in the ground. Please adjust the length to your cable to the tracing.",
                     " m für in Boden. Bitte stellen Sie die Kabellängen ein für zu Ihren Tracing.");
      } else {
        k.dubbele_legwijze = false;
      }
      v_.is_eindgroep = 0;
      v_.circuit = 50;
      toestel_op_serienr(209);
      break;
    }
    case 87:
      meld(melding_info,
           t3("De spanning wordt nu op gelijkspanning ingesteld, maar u moet de spanning nog instellen.",
              "The voltage is now set to direct current, bu you still need te set the voltage level.",
              "Die Spannung wird jetzt auf DC-Spannung eingestellt, aber Sie müssen die Spannung noch anpassen."),
           t3("Let er ook op of een automaat kiest die geschikt is voor gelijkspanning of dat u vinkt u uit dat dat "
              "niet zo is.",
              "Also make sure that you choose a circuit breaker that is suitable for direct current or uncheck that "
              "it is not specially made for DC.",
              "Stellen Sie außerdem sicher, dass Sie einen Schutzschalter wählen, der für Gleichstrom geeignet ist, "
              "oder unkreuzen Sie dass das nicht so ist."),
           {});
      c_.stelsel = 1;
      c_.acdc_is_ac = false;
      c_.fasen_is_3 = false;
      c_.doeGeenKortsluitberekening = false;
      c_.aanraak_veilig = 2;
      los_in_lucht(k, true, 1);
      k.afgeschermd = 0;
      basisinstellingen(k);
      k.naast_elkaar = 2;
      k.flexibel = 5;
      type_op_serienr(150, true);
      type_op_toepassing();
      v_.circuit = 50;
      v_.is_eindgroep = 0;
      break;
    case 88:
      meld(melding_waarschuwing,
           t3("Let op dat de stroom slechts korte tijd (~10 sec) mag lopen omdat de kabel ernstig wordt overbelast!",
              "Beware that the current may flow only a short time (~10 sec) because the cable is very overpowered!",
              "Beachten Sie, dass der Strom nur kurzer Zeit (~10 Sek) laufen darf, da das Kabel sehr überbelastet "
              "wird!"),
           geen, {});
      c_.aanraak_veilig = 2;
      c_.medisch = false;
      c_.doeGeenKortsluitberekening = false;
      c_.aanloopstroom = 2.0;
      c_.acdc_is_ac = false;
      c_.fasen_is_3 = false;  // a DC circuit has no phases
      los_in_lucht(k, true, 1);
      k.afgeschermd = 0;
      basisinstellingen(k);
      k.flexibel = 1;
      getoond_melding_036 = 1;
      type_op_toepassing();
      v_.circuit = 10;
      v_.is_eindgroep = 0;
      v_.th_bev = 1;
      v_.fuse_plus = 0;
      break;
    case 89:
    case 90:
      if (!vrije_geleider()) return annuleer();
      break;
    case 95: {
      c_.aanraak_veilig = 0;
      los_in_lucht(k, false, 0);
      zet_afscherming_default(k);
      basisinstellingen(k);
      k.supergeleidend.is_supergeleidend = true;
      type_op_toepassing();
      if (v_.circuit > 51) v_.circuit = 51;
      v_.is_eindgroep = 0;
      toestel_op_serienr(250);
      v_.th_bev = 1;
      v_.magnetische_instelling = 3.0;
      if (getoond_melding_014 == 0) {
        getoond_melding_014 = 1;
        meld(melding_info,
             t3("Er worden nu enkele aanpassingen in de kabelgegevens gedaan i.v.m. supergeleidende kabel.",
                "Some special setting in the cable parameters are done now because of superconducting cable.",
                "Sonstige Anpassungen in den Kabeldaten werden jetzt gemacht, im Zusammenhang mit supraleitende "
                "Kabel."),
             t3("Daarnaast wordt u om enkele parameters gevraagd.", "Next you are asked for some parameters.",
                "Daneben werden Sie befragt für sonstige Parameter."),
             {});
      }
      resultaat_ = edit_supergeleidend(k);
      if (resultaat_) v_.th_bev = 1;
      return sluit();
    }
    default:
      return false;
  }
  resultaat_ = true;
  return sluit();
}

// Bare conductor in free air (89) and overhead line (90): the user gives the conductor's maximum
// temperature and the voltage. Both must be whole numbers above zero; Cancel cancels the application.
bool Toepassing::vrije_geleider() {
  if (v_.circuit > 51) v_.circuit = 51;
  v_.is_eindgroep = 0;
  v_.th_bev = 1;
  lijst2& k = k_;
  los_in_lucht(k, true, 0);
  k.afgeschermd = 0;
  basisinstellingen(k);
  k.temp_core_maxbedrijfstemp = (c_.Unet > 1201 || code_ == 90) ? 200 : 75;

  WaardeopvragenArgs a;
  zet_queryteksten(a.caption, u("Vrije kabel in de lucht"), u("Free cable in the air"), u("Freileiter im Luft"));
  zet_queryteksten(a.links[2], u("Maximum bedrijfstemperatuur"), u("Maximum operating temperature"),
                   u("Maximum Betriebstemperatur"));
  zet_queryteksten(a.rechts[2], u("°C"), u("°C"), u("°C"));
  zet_queryteksten(a.hint[2], u("Maximum bedrijfstemperatuur"), u("Maximum operating temperature"),
                   u("Maximum Betriebstemperatur"));
  zet_queryteksten(a.links[3], u("Spanning"), u("Voltage"), u("Spannung"));
  zet_queryteksten(a.rechts[3], u("[V] (phase-phase)"), u("[V] (phase-phase)"), u("[V] (phase-phase)"));
  zet_queryteksten(a.hint[3], u("Spanning"), u("voltage"), u("Spannung"));
  vul_ontbrekende_talen_aan(a);
  a.rij_zichtbaar[2] = a.rij_zichtbaar[3] = true;
  a.annuleren = true;
  a.kleur = geef_invulform_kleur(modus_, 21);
  a.helpsleutel = QStringLiteral("u1.maxbedrijfstempfreeleiter");

  WaardeopvragenVenster& v = tovuwaardeopvragen_form;
  QString temp_tekst = formatteer_geheel_getal(k.temp_core_maxbedrijfstemp, 0, 1);
  QString spanning_tekst = formatteer_geheel_getal(c_.Unet, 0, 1);
  for (;;) {
    v.CbB_edit2.wis();
    v.CbB_edit2.text = temp_tekst;
    v.CbB_edit3.wis();
    v.CbB_edit3.text = spanning_tekst;
    if (!opvragen_waarde(a)) return false;
    temp_tekst = v.CbB_edit2.text;
    spanning_tekst = v.CbB_edit3.text;
    int temp = 0, spanning = 0;
    const bool temp_goed = lees_geheel_uit_invoer(maak_invoer_numeriek(temp_tekst), temp) && temp > 0;
    const bool spanning_goed = lees_geheel_uit_invoer(maak_invoer_numeriek(spanning_tekst), spanning) && spanning > 0;
    if (temp_goed && spanning_goed) {
      k.temp_core_maxbedrijfstemp = temp;
      c_.Unet = spanning;
      break;
    }
    const QString fout = (temp_goed ? spanning_tekst : temp_tekst).trimmed();
    meld(melding_fout,
         {u("Geef een geheel getal groter dan 0 op, in plaats van \"") + fout + u("\"."),
          u("Please enter a whole number above 0, instead of \"") + fout + u("\"."),
          u("Bitte geben Sie eine ganze Zahl größer als 0 ein, statt \"") + fout + u("\"."), QString()},
         geen, {});
  }
  const int temp = k.temp_core_maxbedrijfstemp;
  k.kabeltype_serienr = (c_.Unet > 1201 || code_ == 90) ? 3410 : 3430;
  kabeltype_serienr_naar_volgnr(modus_, deel_, QString(), k, true);
  k.temp_core_maxbedrijfstemp = temp;
  return true;
}

bool Toepassing::sluit() {
  const int antwoord = meld(melding_info,
                            t3("Ampora past nu de betreffende parameters aan, maar laat parameters die niet specifiek "
                               "zijn voor de gekozen toepassing staan. Graag alles nalopen.",
                               "Ampora now adjusts the relevant parameters, but leaves parameters that are not "
                               "specific to the chosen application. Please check these.",
                               "Ampora passt jetzt die relevanten Parameter an, aber lässt jedoch Parameter die nicht "
                               "spezifisch für die ausgewählte Anwendung sind stehen. Bitte kontrollieren Sie dies."),
                            geen, {knop(""), annuleren}, 1);
  if (antwoord == melding_knop2) return annuleer();
  const bool uitgezonderd = code_ == 76 || code_ == 77 || code_ == 87 || code_ == 88;
  if (k_.een_aderig && c_.acdc_is_ac && !c_.fasen_is_3 && !uitgezonderd)
    meld(melding_info,
         t3("U heeft enkeladerige kabel geselecteerd en de voeding heeft u ingesteld staan op één-fasig. Maar "
            "enkeladerig in combinatie met enkel fase voeding niet gebruikelijk.",
            "You selected single-core cable and one-phase mains. But single core is in combination with the single "
            "phase supply not usual",
            "Sie haben einadrigen Kabel ausgewählt und haben ein-Phase für die Leistung eingestellt stehen. Aber "
            "einzigadriges Kabel ist in Kombination mit der einphasigen Stromversorgung nicht üblich."),
         geen, {});
  return resultaat_;
}
}  // namespace

void installeer_wizard_toepassing_scherm(ToepassingScherm* scherm) {
  scherm_ = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("toon_wizard_toepassing"), scherm != nullptr);
}

int zoek_kabeltype_voor_toepassing(int code) {
  for (int i = 1; i <= max_kabeltypen; ++i)
    if (kabeltypen.toepassing[i] == code) return i;
  return ingang_route1_.kabeltype_volgnr;
}

bool pas_toepassing_toe(int modus, int deel, int code, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2,
                        lijst5& veiligheid) {
  ingang_route1_ = kabel;
  Toepassing t(modus, deel, code, circuit, kabel, kabel_route2, veiligheid);
  return t.voer_uit();
}

void toon_wizard_toepassing(int modus, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2, lijst5& veiligheid) {
  if (scherm_ == nullptr) return;
  ToepassingVenster v;
  v.modulenummer = modus;
  v.kleur = geef_invulform_kleur(modus, 22);
  v.RG_bedradingkeuze = -1;
  if (scherm_->toon(v) == 2) return;
  if (v.RG_bedradingkeuze < 0 || v.RG_bedradingkeuze >= aantal_toepassingen) {
    meld(melding_info,
         t3("U heeft geen keuze gemaakt. Er wordt niets ingesteld.", "You didn't make a choice. Nothing will be changed.",
            "Sie haben nichts gewählt. Nichts wird geändert."),
         geen, {});
    return;
  }
  // The type is one cable: serial and sequence number go back together.
  const int serienr = kabel.kabeltype_serienr, volgnr = kabel.kabeltype_volgnr;
  if (!pas_toepassing_toe(1, 0, toepassing_codes[v.RG_bedradingkeuze], circuit, kabel, kabel_route2, veiligheid)) {
    kabel.kabeltype_serienr = serienr;
    kabel.kabeltype_volgnr = volgnr;
  }
}
