#include "app/kabelu1_kabel.h"

#include "app/kabelu1_invoer.h"
#include "app/kabelu1_meldhulp.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/waardeopvragen.h"
#include "common/woorden.h"
#include "dialogs/cable/kabelgegevens.h"
#include "dialogs/firesafety/cpr_land.h"
#include "engine/vervolg_afhankelijk.h"
#include "engine/vervolg_hulp.h"
#include "engine/vervolgvragen_afscherming.h"
#include "engine/vervolgvragen_brand.h"
#include "helpers/plausibiliteit.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"

namespace {
bool is_catalogustype(int volgnr) {
  return volgnr >= 1 && volgnr <= max_kabeltypen;
}

// The records before a type change, so that a cancelled change puts "previous" back as it was.
struct VorigeKabels {
  lijst2 kabel, route2;
  VorigeKabels() : kabel(kabel_vorig), route2(kabel_vorig_route2) {
    kabel_vorig = enkel_kabel;
    kabel_vorig_route2 = enkel_kabel_route2;
  }
  void zet_terug() const {
    kabel_vorig = kabel;
    kabel_vorig_route2 = route2;
  }
};
}  // namespace

int pas_userconstructie_toe() {
  lijst2& k = enkel_kabel;
  const int v = k.kabeltype_volgnr;
  if (v < 1 || v > aantal_user_kabeltypen) return 0;
  int verschil = 0;
  auto neem = [&verschil](auto& veld, auto waarde) {
    if (veld != waarde) ++verschil;
    veld = waarde;
  };
  neem(k.afgeschermd, kabeltypen.afscherming_aanwezig[v]);
  neem(k.nul, kabeltypen.nul_aanwezig[v]);
  neem(k.aarde, kabeltypen.aarde_aanwezig[v]);
  neem(k.een_aderig, kabeltypen.enkeladerig[v] == 1);
  neem(k.is_fb, kabeltypen.functiebehoud[v]);
  if (verschil > 0)
    meld_tenzij_gezien(
        getoond_melding_097, melding_info,
        {"U heeft het zelf gedefinieerde kabeltype met een ander aantal aders/afscherming ingesteld "
         "dan u hier in dit venster heeft ingesteld.",
         "Het aantal aders/afscherming is nu gecorrigeerd.",
         "You have set the self-defined cable type with a different number of conductors/screen "
         "than you set here in this window.",
         "The number of conductors/screen is now corrected.",
         "Sie haben den selbst definierten Kabeltyp mit einer anderen Anzahl Adern/Schirm "
         "eingestellt als Sie hier in diesem Fenster eingestellt haben.",
         "Die Anzahl Adern/Schirm ist jetzt korrigiert."});
  return verschil;
}

QString een_aderig_plaatje() {
  const int n = geef_aantal_stroomvoerende_aders(enkel_kabel, enkel_circuit, true);
  if (n < 2 || n > 5) return QString();
  return (enkel_kabel.een_aderig ? QStringLiteral("IMG_een_aderig_iseen_")
                                 : QStringLiteral("IMG_een_aderig_ismeer_")) +
         QString::number(n) + QStringLiteral(".png");
}

int check_enkeladerig_kabeltype() {
  lijst2& k = enkel_kabel;
  const int v = k.kabeltype_volgnr;
  const int e = is_catalogustype(v) ? kabeltypen.enkeladerig[v] : 99;
  if ((e == 1 && !k.een_aderig) || (e == 0 && k.een_aderig)) {
    meld(melding_fout,
         {"Uw keuze voor enkeladerige kabel komt niet overeen met het type kabel.", QString(),
          "Your choice for single core cable does not correspond with the type of cable.", QString(),
          "Ihre Wahl für einadriges Kabel stimmt nicht mit dem Kabeltyp überein.", QString()});
    k.een_aderig = e == 1;
  }
  if (getoond_melding_157 == 0 && legwijze_wizard_toegepast) {
    legwijze_wizard_toegepast = false;
    const int antwoord = meld(
        melding_fout,
        {"U heeft de wizard voor de legwijze gebruikt. Let op dat de legwijzen B1 en B2 afhangen van enkel- "
         "of "
         "meeraderige kabels.",
         "Het kan verstandig zijn de wizard nogmaals te doorlopen",
         "You have used the cable laying mounting type wizard. Please note that laying types B1 and B2 are "
         "dependent on single versus multi-core cables.",
         "It may be wise to run through the wizard again",
         "Sie haben den Wizard für die Verlegeart verwendet. Beachten Sie, dass die Verlegearten B1 und B2 "
         "von "
         "ein- oder mehradrigen Kabeln abhängen.",
         "Es kann sinnvoll sein, den Wizard noch einmal zu durchlaufen"},
        QStringLiteral("OK"), QStringLiteral("Niet meer tonen"));
    if (antwoord == melding_knop2) getoond_melding_157 = 1;
  }
  if (k.een_aderig && getoond_tip_011 == 0 && is_catalogustype(v) &&
      k.temp_core_maxbedrijfstemp == kabeltypen.kabelmaxbedrijfstemp[v] && kastbedrading == 0) {
    const int antwoord =
        meld(melding_tip,
             {"De doorsnede van bedrading in schakelkasten moet zo berekend worden dat de "
              "bedrijfstemperatuur lager is "
              "dan 80% van de maximaal toegestane bedrijfstemperatuur voor dat soort bedrading. (IEC "
              "61439-1:2011 art "
              "10.10.4.2)",
              "Dit kunt u aanpassen door de maximale bedrijfstemperatuur van de kabel aan te passen.",
              "The cross section of wiring in panels should be calculated such that the operating "
              "temperature is less "
              "then 80% of the maximum allowed operating temperature for that type of wiring. (IEC "
              "61439-1:2011 art "
              "10.10.4.2)",
              "This can be adjusted by adjusting the maximum operating temperature of the cable.",
              "Der Querschnitt der Verdrahtung in Schaltschränken muss so berechnet werden, dass die "
              "Betriebstemperatur "
              "unter 80% der maximal zulässigen Betriebstemperatur für diese Art der Verdrahtung liegt. (IEC "
              "61439-1:2011 Art. 10.10.4.2)",
              "Das können Sie anpassen, indem Sie die maximale Betriebstemperatur des Kabels anpassen."},
             QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QString(), 2);
    if (antwoord == melding_knop2) getoond_tip_011 = 99;
  }
  return k.een_aderig ? 1 : 0;
}

bool wijzig_kabeltype(int volgnr) {
  const VorigeKabels bewaard;
  if (edit_kabelgegevens(1, 0, QString(), enkel_kabel.kabeltype_volgnr, volgnr, enkel_circuit, enkel_kabel,
                         enkel_veiligheid, false))
    return true;
  bewaard.zet_terug();
  return false;
}

bool kies_kabeltype(bool materiaaltip, bool alleen_favorieten, int links, int boven) {
  const VorigeKabels bewaard;
  if (kies_kabeltype_uit_favorieten(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, links,
                                    boven, materiaaltip, alleen_favorieten))
    return true;
  bewaard.zet_terug();
  return false;
}

bool kies_kabelgegevens_via_tekening() {
  const VorigeKabels bewaard;
  const int v = enkel_kabel.kabeltype_volgnr;
  if (edit_kabelgegevens(1, 0, QString(), v, v, enkel_circuit, enkel_kabel, enkel_veiligheid, true))
    return true;
  bewaard.zet_terug();
  return false;
}

bool wissel_vorig_kabeltype() {
  if (getoond_melding_074 == 0) {
    const int antwoord = meld(
        melding_info,
        {"Let op dat naast de kabelconstructie ook de legwijze enz. wordt teruggezet.", QString(),
         "Please note that in addition to the cable construction, the laying method etc. is also returned.",
         QString(),
         "Beachten Sie, dass neben der Kabelkonstruktion auch die Verlegeart usw. zurückgesetzt wird.",
         QString()},
        QStringLiteral("OK"), QStringLiteral("annuleren"), QStringLiteral("Niet meer tonen"), 3);
    if (antwoord == melding_knop2) return false;
    if (antwoord == melding_knop3) getoond_melding_074 = 1;
  }
  std::swap(enkel_kabel, kabel_vorig);
  std::swap(enkel_kabel_route2, kabel_vorig_route2);
  return true;
}

void wijzig_aarde(int index) {
  enkel_kabel.aarde = index;
  opvragen_vaste_doorsnede_aarde(enkel_kabel);
  if (enkel_kabel.aarde == 3)
    meld_tenzij_gezien(
        getoond_melding_065, melding_info,
        {"Let op dat de aardgeleider bij grotere fasedoorsneden groter dan 16/25 mm² moet zijn, in "
         "tegenstelling tot de doorsnede van de nul die dunner mag zijn.",
         QString(),
         "Please note that the earth conductor, at larger phase cross sections, must be more than "
         "16/25 mm², in contrast to the cross-section of the neutral which may be thinner.",
         QString(),
         "Beachten Sie, dass der Schutzleiter bei größeren Phasenquerschnitten mehr als 16/25 mm² "
         "haben muss, im Gegensatz zum Querschnitt des Neutralleiters, der dünner sein darf.",
         QString()},
        2);
}

bool wijzig_functiebehoud(bool aan) {
  if (check_dubbele_route_functiebehoud(1, 0, QString(), enkel_kabel.dubbele_legwijze, aan, false))
    return is_kabel_functiebehoud(enkel_kabel);
  opvragen_kabel_voor_functiebehoud(1, enkel_kabel, aan);
  return is_kabel_functiebehoud(enkel_kabel);
}

void wijzig_milliken(bool aan) {
  lijst2& k = enkel_kabel;
  k.millikencompensatie = aan;
  if (!aan) return;
  WaardeopvragenVenster& v = tovuwaardeopvragen_form;
  v.CbB_edit1.wis();
  for (const char* t : {"1.0", "0.8", "0.62", "0.435", "0.35", "0.25"})
    v.CbB_edit1.voeg_toe(QString::fromLatin1(t));
  v.CbB_edit1.text = formatteer_waarde(k.millikencompensatie_Ks);
  WaardeopvragenArgs a;
  zet_queryteksten(a.caption, QStringLiteral("opvragen Milliken compensatie"),
                   QStringLiteral("Request Milliken compensation"),
                   QStringLiteral("Abfragen Milliken Kompensation"));
  zet_queryteksten(a.links[1], QStringLiteral("Ks"), QStringLiteral("Ks"), QStringLiteral("K2"));
  zet_queryteksten(a.rechts[1], QStringLiteral("0,1-1,0"), QStringLiteral("0.1-1.0"),
                   QStringLiteral("0,1-1,0"));
  zet_queryteksten(a.hint[1], QStringLiteral("Milliken compensatie, factor K2"),
                   QStringLiteral("Milliken compensation, factor Ks"),
                   QStringLiteral("Milliken kompensation Faktor Ks"));
  vul_ontbrekende_talen_aan(a);
  a.rij_zichtbaar[1] = true;
  a.annuleren = false;
  a.kleur = geef_invulform_kleur(1, 21);
  a.helpsleutel = QStringLiteral("milliken");
  opvragen_waarde(a);
  double ks = 0;
  if (!lees_invoer_reeel(v.CbB_edit1.text, ks) || ks < 0.001 || ks > 1.001) {
    const QString w = v.CbB_edit1.text.trimmed();
    meld(melding_fout,
         {"Geef een correcte Ks-waarde tussen 0 en 1 op, in plaats van " + w + ".", QString(),
          "Please enter a correct Ks value between 0 and 1, instead of " + w + ".", QString(),
          "Bitte geben Sie einen korrekten Ks-Wert zwischen 0 und 1 ein, statt " + w + ".", QString()});
    return;
  }
  k.millikencompensatie_Ks = ks;
}

namespace {
void zet_help_isolatie_extra() {
  zet_helptag(QStringLiteral("kabelu1.CB_isolatie_extra"));
}

void zet_help_materiaal_cpr() {
  zet_helptag(QStringLiteral("general.materiaaleffectCPR"));
}

void tip_brosse_mantel() {
  const lijst2& k = enkel_kabel;
  const int v = k.kabeltype_volgnr;
  if (getoond_tip_014 != 0 || !is_catalogustype(v)) return;
  const int taal = taal_index >= 0 && taal_index < 6 ? taal_index : 1;
  const QString mantel = kabeltypen.mantelmateriaal[v][taal];
  const QString m = mantel.size() >= 3 ? maak_hoofdletters(mantel.left(3)) : QString();
  const QString klasse = k.brandklassen.ingestelde_klasse.trimmed();
  if (klasse.isEmpty()) return;
  const QString eerste = maak_hoofdletters(klasse.left(1));
  if ((eerste != QStringLiteral("B") && eerste != QStringLiteral("C")) ||
      (m != QStringLiteral("PVC") && m != QStringLiteral("POL") && m != QStringLiteral("COP")))
    return;
  const MeldingArgs a = maak_vervolgmelding(
      melding_tip, QString(),
      {QStringLiteral(
           "Let op dat de kunststof van een kabel met een B- of C-klasse brosser materiaal is en bij "
           "trillingen of insnoering kan scheuren."),
       QString()},
      {QStringLiteral(
           "Please note that the plastic of a cable with a B or C class is a more brittle material and "
           "can tear under vibration or constriction."),
       QString()},
      {QStringLiteral(
           "Beachten Sie, dass der Kunststoff eines Kabels mit einer B- oder C-Klasse ein spröderes "
           "Material ist und bei Vibration oder Einschnürung reißen kann."),
       QString()},
      {QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QStringLiteral("open help")}, {}, {}, 2);
  if (toon_melding_met_helpknop(a, zet_help_materiaal_cpr) == melding_knop2) getoond_tip_014 = 1;
}
}  // namespace

void wijzig_isolatie_extra(bool aan) {
  enkel_kabel.isolatie_extra = aan;
  if (!aan || getoond_melding_107 != 0) return;
  const MeldingArgs a = maak_vervolgmelding(
      melding_waarschuwing, QString(),
      {QStringLiteral(
           "De keuze voor extra isolatie in de kabel is meestal van toepassing bij hoogspanningskabels."),
       QString()},
      {QStringLiteral(
           "The choice of selecting additional insulation in the cable is usually applicable in high "
           "voltage cables."),
       QString()},
      {QStringLiteral(
           "Die Wahl einer zusätzlichen Isolierung im Kabel gilt meistens für Hochspannungskabel."),
       QString()},
      {QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QStringLiteral("open help")});
  if (toon_melding_met_helpknop(a, zet_help_isolatie_extra) == melding_knop2) getoond_melding_107 = 1;
}

void wijzig_brandklasse(int index, const QString& tekst) {
  lijst210& b = enkel_kabel.brandklassen;
  if (index != 0) {
    b.is_vast_ingesteld = 1;
    b.ingestelde_klasse = tekst;
    if (getoond_melding_143 == 0) {
      const int antwoord = meld(melding_vraag,
                                {"De brandklasse meenemen in het afdrukken van het resultaat?",
                                 "(wordt hoe dan ook altijd meegenomen in "
                                 "het aanvraagformulier)",
                                 "Include the fire class in the printing of the result?",
                                 "(is anyway always included in the application "
                                 "form)",
                                 "Die Brandklasse beim Ausdruck des Ergebnisses mitdrucken?",
                                 "(wird ohnehin immer im Anfrageformular "
                                 "aufgenommen)"},
                                QStringLiteral("Ja"), QStringLiteral("Nee"),
                                QStringLiteral("niet meer tonen"), b.printen ? 1 : 2);
      if (antwoord == melding_knop1) b.printen = true;
      if (antwoord == melding_knop2) b.printen = false;
      if (antwoord == melding_knop3) getoond_melding_143 = 1;
    }
  } else {
    if (!kies_cpr_land(enkel_kabel)) return;
    if (b.land == 4 || b.land == 99) {
      meld(melding_fout,
           {"ES en US worden hier nog niet ondersteund.", QString(), "ES and US is not supported here yet.",
            QString(), "ES und US werden hier noch nicht unterstützt.", QString()});
      return;
    }
    b.is_vast_ingesteld = 0;
  }
  tip_brosse_mantel();
}

QString brandklasse_hint() {
  const QString k = enkel_kabel.brandklassen.ingestelde_klasse;
  return kies_taal(" U heeft de CPR-klasse (" + k +
                       ") zelf opgegeven. \n\n NB: Om de brandklasse uit de tabel te "
                       "kiezen, selecteer het bovenste item in dit keuzeveld. ",
                   " You submitted the CPR class (" + k +
                       ") yourself. \n\n NB: To choose the fire class from the "
                       "table, select the top item in this selection field. ",
                   " Sie haben die CPR-Klasse (" + k +
                       ") selbst eingegeben. \n\n NB: Um die Brandklasse aus der "
                       "Tabelle zu wählen, wählen Sie den obersten Eintrag in diesem Auswahlfeld. ");
}
