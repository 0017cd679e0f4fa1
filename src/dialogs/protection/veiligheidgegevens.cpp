#include "dialogs/protection/veiligheidgegevens.h"

#include <QFileInfo>
#include <cmath>

#include "common/getallen.h"
#include "common/infoplaatje.h"
#include "common/instellingen.h"
#include "common/keuzelijst.h"
#include "common/melding.h"
#include "common/register.h"
#include "common/shell.h"
#include "common/waardeopvragen.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "dialogs/beschikbaar.h"
#include "dialogs/protection/electronictrip.h"
#include "dialogs/protection/userveiligheid.h"
#include "dialogs/protection/wizard_veiligheidkeuze.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "help/tovuhelp.h"
#include "helpers/materialen.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/referentie_hulp.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"
#include "texts/apparaatteksten.h"

VeiligheidgegevensVenster veiligheidgegevens_venster;
int favoriet_positie_veiligheid = 0;

namespace {

VeiligheidgegevensScherm* scherm = nullptr;

// The records of the open form: working copies and the records as they were on entry.
lijst1 werk_circuit, entry_circuit;
lijst2 werk_kabel;
lijst5 werk, entry;

VeiligheidgegevensVenster& v = veiligheidgegevens_venster;
const lijst7& T = veiligheidstypen;

constexpr int kleur_aan = 0x00FDFDFD, kleur_uit = 0x00B0B0B0;
constexpr int notitie_lengte = 70;
constexpr int tripklassen[] = {3, 5, 10, 15, 20, 30, 40, 50};

QString tt(const char* nl, const char* en, const char* de) {
  switch (taal_index) {
    case 0: return QString::fromUtf8(nl);
    case 2: return QString::fromUtf8(de);
    default: return QString::fromUtf8(en);
  }
}

int meld(int soort, const QString& nl1, const QString& nl2, const QString& en1, const QString& en2,
         const QString& de1, const QString& de2, const QString& k1 = QString(), const QString& k2 = QString(),
         const QString& k3 = QString(), int focus = 1) {
  return toon_melding(soort, QString(), nl1, nl2, en1, en2, de1, de2, k1, k2, k3, focus);
}
int meld(int soort, const char* nl1, const char* nl2, const char* en1, const char* en2, const char* de1,
         const char* de2, const char* k1 = "", const char* k2 = "", const char* k3 = "", int focus = 1) {
  return meld(soort, QString::fromUtf8(nl1), QString::fromUtf8(nl2), QString::fromUtf8(en1), QString::fromUtf8(en2),
              QString::fromUtf8(de1), QString::fromUtf8(de2), QString::fromUtf8(k1), QString::fromUtf8(k2),
              QString::fromUtf8(k3), focus);
}

int nr() {
  return werk.veiligheidtype_volgnr;
}
int soort() {
  return T.soort[nr()];
}
bool zekering() {
  return is_veiligheid_zekering(werk);
}
bool automaat() {
  return is_veiligheid_automaat(werk);
}
QString omschr(int volgnr) {
  return T.omschr[volgnr][taal_index >= 0 && taal_index < 7 ? taal_index : 1];
}

void zet(std::initializer_list<const char*> namen, bool zichtbaar) {
  for (const char* n : namen) v[n].zichtbaar = zichtbaar;
}
void aan(std::initializer_list<const char*> namen, bool enabled) {
  for (const char* n : namen) v[n].enabled = enabled;
}
bool getoond(const char* naam) {
  const Bediening& b = v[naam];
  return b.zichtbaar && b.enabled;
}
void zet_label(const char* naam, const QString& tekst) {
  v[naam].tekst = tekst;
  v[naam].tekst_gezet = true;
}
void zet_index(const char* naam, int index) {
  v[naam].index = index;
}
void zet_tekst(const char* naam, const QString& tekst) {
  v[naam].index = -1;
  v[naam].tekst = tekst;
}

bool lees_getal(const QString& tekst, double& w) {
  return lees_reeel(maak_invoer_numeriek(tekst).trimmed(), w);
}
// The integer in an edit; `standaard` when it is no number.
int lees_integer(const QString& tekst, int standaard) {
  double w = 0;
  if (!lees_getal(tekst, w)) return standaard;
  return static_cast<int>(std::lround(w));
}

QString standaard_tekst() {
  switch (taal_index) {
    case 0: return QStringLiteral("Standaard");
    case 2: return QStringLiteral("Standard");
    default: return QStringLiteral("Default");
  }
}

const char* const magnetische_bedieningen[] = {"L_magnInstelbaar1",       "L_magnInstelbaar2",
                                               "L_magnInstelbaar3",       "L_magnInstelbaar4",
                                               "CbB_fuse_magnetisch",     "L_magnetisch_tolerantie1",
                                               "E_magnetisch_tolerantie", "L_magnetisch_tolerantie2"};
const char* const instantaneous_bedieningen[] = {"L_instantaneous1",           "CbB_instantaneous",
                                                 "L_instantaneous3",           "L_instantaneous4",
                                                 "E_fuse_instantaneous",       "L_instantaneous_tolerantie1",
                                                 "E_instantaneous_tolerantie", "L_instantaneous_tolerantie2"};

void toon_instantaneous_waarde(bool zichtbaar) {
  zet({"L_instantaneous3", "L_instantaneous4", "E_fuse_instantaneous", "L_instantaneous_tolerantie1",
       "E_instantaneous_tolerantie", "L_instantaneous_tolerantie2"},
      zichtbaar);
}
void toon_limiterend_waarde(bool zichtbaar) {
  zet({"L_limiterend_ingesteldewaarde1", "E_limiterend_ingesteldewaarde", "L_limiterend_ingesteldewaarde2"},
      zichtbaar);
}

void toon_inversetimetype() {
  const bool k = is_soort_10_niet_99(werk) && v["CbB_inversetimetype"].index >= 0;
  zet({"E_inverse_K_waarde", "L_inverse_K_waarde1"}, k);
}

void toon_tijdvertraging_labels() {
  if (!v["E_Tr_timeshift"].zichtbaar || taal_index > 2) return;
  if (soort() == 17) {
    zet_label("L_Tr_timeshift1", tt("Tijd t>>", "Time t>>", "Zeit t>>"));
    zet_label("L_Tr_timeshift2", tt("0,1-20 sec", "0.1-20 sec", "0,1-20 Sek"));
    v["E_Tr_timeshift"].hint = tt(" Tijdvertraging met aanduiding bijvoorbeeld tsd ",
                                  " Time delay with indication e.g. tsd ", " Zeitverzögerung mit Angabe z.B. tsd ");
  } else if (soort() == 10) {
    zet_label("L_Tr_timeshift1", tt("Tijd multiplier (Tr)", "Time multiplier (Tr)", "Zeitmultiplizierder (Tr)"));
    zet_label("L_Tr_timeshift2", QStringLiteral("x"));
    v["E_Tr_timeshift"].hint = tt(" voorkomende aanduidingen zijn: a, K, TMD, TDM, tr ",
                                  " common designations are: a, K, TMD, TDM, tr ",
                                  " gebräuchliche Bezeichnungen sind: a, K, TMD, TDM, tr ");
  } else {
    zet_label("L_Tr_timeshift1", tt("Time shift Tr voor overbelasting (I>)", "Time shift Tr for overload (I>)",
                                    "Time shift Tr für Überlast (I>)"));
    zet_label("L_Tr_timeshift2", formatteer_waarde(0) + QStringLiteral(" - ") + formatteer_waarde(20) +
                                     (taal_index == 2 ? QStringLiteral(" Sek") : QStringLiteral(" sec")));
    v["E_Tr_timeshift"].hint =
        tt(" Tijdvertraging met aanduiding bijvoorbeeld Tr, tsd ", " Time delay with indication e.g. Tr, tsd ",
           " Zeitverzögerung mit Angabe z.B. Tr, tsd ");
  }
}

void toon_temperatuur_eenheid() {
  zet({"L_defaulttemp_veiligheid1", "L_defaulttemp_veiligheid2", "E_defaulttemp_veiligheid"}, true);
  v["E_defaulttemp_veiligheid"].enabled = false;
  const int c = T.calibratietemp_veiligheid[nr()];
  const QString eenheid = eenheden_metrisch ? QStringLiteral("°C") : QStringLiteral("°F");
  v["E_defaulttemp_veiligheid"].tekst =
      formatteer_geheel_getal(eenheden_metrisch ? c : static_cast<int>(std::lround(celsius_naar_fahrenheit(c))));
  zet_label("L_defaulttemp_veiligheid2", eenheid);
  zet_label("L_temp_panel2", eenheid);
}

void zet_temp_standaard() {
  v["CbB_temp_panel"].index = 0;
  v["CbB_temp_panel"].tekst = standaard_tekst();
}

// The favourites in the registry.
QString favoriet_naam(int slot) {
  return QStringLiteral("favo_veiligheid_") + QString::number(slot);
}
void schrijf_favoriet(int slot, int serienr) {
  schrijf_registry_string(registersleutel, favoriet_naam(slot), serienr > 0 ? QString::number(serienr) : QString());
}
// The name of a favourite's type in the current language; a serial number no longer in the catalogue
// sorts as an empty name.
QString favoriet_typenaam(int serienr) {
  const int volgnr = zoek_veiligheidtype_volgnr(serienr);
  return volgnr > 0 ? omschr(volgnr) : QString();
}

void sorteer_favorieten() {
  for (int i = 1; i < max_favorieten_veiligheid; ++i) {
    int si = favoriet_veiligheid_serienr(i);
    if (si <= 0) continue;
    QString naam_i = maak_hoofdletters(favoriet_typenaam(si));
    for (int j = i + 1; j <= max_favorieten_veiligheid; ++j) {
      const int sj = favoriet_veiligheid_serienr(j);
      if (sj <= 0) continue;
      const QString naam_j = maak_hoofdletters(favoriet_typenaam(sj));
      if (naam_i > naam_j) {
        schrijf_favoriet(i, sj);
        schrijf_favoriet(j, si);
        si = sj;
        naam_i = naam_j;
      }
    }
  }
}

int zoek_favoriet_positie(int serienr) {
  int positie = 0;
  for (int n = 1; n <= max_favorieten_veiligheid; ++n)
    if (serienr > 0 && favoriet_veiligheid_serienr(n) == serienr) positie = n;
  return positie;
}

// --- Notices before the form ---------------------------------------------------------------------------

void open_help(const QString& tag) {
  wis_helpinfo();
  helpinfo.item_tag = tag;
  toon_help(helptoets_f1);
}

void meldingen_v1_tot_v7() {
  const int s = soort();
  if (s == 9 && getoond_tip_049 == 0) {
    for (;;) {
      const int a = meld(
          melding_tip,
          "U heeft een beveiligingstype gekozen met uitschakelkarakteristiek type Trip class 3/5/10/20/30/40/50.",
          "Omdat u hierna eentueel nog moet kiezen uit een klasse, wordt aanbevolen om in de help meer info "
          "hieromtrent na te kijken.",
          "You have selected a protection type with trip characteristic type Trip class 3/5/10/20/30/40/50.",
          "Because you still have to choose from a class, it is recommended to check more information about this "
          "in the help.",
          "Sie haben einen Schutztyp mit Auslösecharakteristik Trip class 3/5/10/20/30/40/50 gewählt.",
          "Weil Sie danach noch eine Klasse wählen müssen, wird empfohlen, in der Hilfe mehr darüber nachzulesen.",
          "", "niet meer tonen", "Open help", 2);
      if (a == melding_knop2) getoond_tip_049 = 1;
      if (a != melding_knop3) break;
      open_help(QStringLiteral("Edit_veiligheidgegevens_al.CbB_tripclass"));
    }
  }
  if (s == 10) {
    const int curve = T.inversetimetype[nr()];
    struct Tip {
      int* vlag;
      bool wanneer;
      const char *nl1, *nl2, *en1, *en2;
    };
    const Tip tips[] = {
        {&getoond_tip_050, true, "U heeft een automaat met uitschakelkarakteristiek type Inverse gekozen",
         "Merk op dat de implementatie van de Tr en de K (in I^2=k) in de automaat, per fabrikaat kan verschillen. "
         "De specs zijn daarin vaak ook niet even duidelijk. Zo kan de Tr een vermenigvuldiging zijn maar ook een "
         "verschuiving in tijd.",
         "You have selected a circuit breaker with tripping characteristic type Inverse.",
         "Note that the implementation of the Tr and the K (in I^2=k) in the circuit breaker can differ from "
         "manufacturer to manufacturer. The specs are often not equally clear in this regard either.  Thus, the Tr "
         "can be a multiplication but also a shift in time."},
        {&getoond_tip_051, curve == 22 || curve == 98,
         "U heeft een automaat met uitschakelkarakteristiek type Inverse of I²•t=K gekozen. De Tr en de K moeten "
         "nogal specifiek op de automaat worden ingesteld.",
         "Indien het niet weet kunt ook kiezen voor een algemene vermogensautomaat met electronische trip, of zelfs "
         "een automaat met thermisch en maximaal instelling.",
         "You have selected a circuit breaker with tripping characteristic I²•t = K or Inverse. The Tr and K have "
         "to be set quite specifically on the circuit breaker.",
         "If you don't know, you can also opt for a general circuit breaker with electronic trip, or even a breaker "
         "with thermical and maximum settings."},
    };
    for (const Tip& t : tips) {
      if (!t.wanneer || *t.vlag != 0) continue;
      for (;;) {
        const int a = meld(melding_tip, t.nl1, t.nl2, t.en1, t.en2, t.en1, t.en2, "OK", "niet meer tonen", "help", 1);
        if (a == melding_knop2) *t.vlag = 1;
        if (a != melding_knop3) break;
        open_help(QStringLiteral("Edit_veiligheidgegevens_al.CbB_inversetimetype"));
      }
    }
    if (curve >= 1 && curve <= 15 && getoond_melding_089 == 0) {
      if (meld(melding_info,
               "U heeft een automaat met inverse time karakteristiek gekozen. In het geval van ANSI stelt u tevens de "
               "time multiplier in, of time shift in geval van IEC.",
               "Soms moet overigens de reciproke op de automaat worden ingesteld.",
               "You have chosen a circuit breaker with inverse time characteristic. In case of an ANSI you set the "
               "time multiplier, or time shift in case of IEC.",
               "Sometimes it's reciproke should be set on the breaker.",
               "You have chosen a circuit breaker with inverse time characteristic. In case of an ANSI you set the "
               "time multiplier, or time shift in case of IEC.",
               "Sometimes it's reciproke should be set on the breaker.", "", "niet meer tonen", "",
               2) == melding_knop2)
        getoond_melding_089 = 1;
    }
  }
  if (s == 20) {
    werk.magnetische_instelling = 1000;
    meld(melding_info,
         "De door u gekozen automaat heeft geen magnetische afschakelaar, maar bewaakt een kortsluiting op een te "
         "snelle stroomtoename (dI/dt).",
         "",
         "The breaker you chose has no magnetic release, but checks a possible short circuit against a too fase "
         "rise of the current (dI/dt).",
         "",
         "Der gewählte Schalter hat keinen magnetischen Auslöser, sondern überwacht einen Kurzschluss an einem zu "
         "schnellen Stromanstieg (dI/dt).",
         "");
  }
  if (s == 1 && getoond_tip_052 == 0) {
    if (meld(melding_tip, "Het door u gekozen type smeltveiligheid is mogelijk niet in alle waarden leverbaar.", "",
             "The by you chosen type fuse is possibly not deliverable in all sizes.", "",
             "Die von Ihnen gewählte Sicherung ist möglicherweise nicht in allen Größen lieferbar.", "", "",
             "Niet meer tonen", "", 2) == melding_knop2)
      getoond_tip_052 = 1;
  }
  if (zekering() && getoond_tip_053 == 0) {
    for (;;) {
      const int a = meld(
          melding_tip,
          "Op te merken dat een smeltveiligheid de kabel slechter beveiligd dan een B, C of D automaat en kan "
          "leiden tot een dikkere kabel. Zie ook tabel 53.H in de NEN 1010.",
          "NB: Een smeltveiligheid smelt door bij 1,6-1,8 x In, terwijl een B, C of D automaat dat doet bij 1,45 x "
          "In. Ook een instelbare vermogensautomaat beveiligd beter.",
          "To note that a fuse protects the cable worse than a B, C or D circuit breaker and may result in a "
          "thicker cable. ",
          "NB: A fuse will blow by 1.6-1.8 x In, while a B, C or D breaker will break by 1.45 x In. An adjustable "
          "circuit breaker also provides better protection.",
          "Zu beachten: eine Sicherung schützt das Kabel schlechter als ein B-, C- oder D-Automat und kann zu "
          "einem dickeren Kabel führen. ",
          "NB: Eine Sicherung schmilzt bei 1,6-1,8 x In, ein B-, C- oder D-Automat schaltet bei 1,45 x In ab. Auch "
          "ein einstellbarer Leistungsschalter schützt besser.",
          "", "Niet meer tonen", "open help", 2);
      if (a == melding_knop2) getoond_tip_053 = 1;
      if (a != melding_knop3) break;
      open_help(QStringLiteral("kabelu1.CbB_thermisch_instelbaar"));
    }
  }
}

// V9: the limiting value of a user device.
void vraag_limiterend_userveiligheid() {
  WaardeopvragenArgs a;
  a.caption = {QStringLiteral("aanvullende waarden"), QStringLiteral("additional values"),
               QStringLiteral("zusätzliche Werte"), QStringLiteral("additional values"),
               QStringLiteral("additional values")};
  a.links[1] = {QStringLiteral("Limiting kortsluitstroom"), QStringLiteral("Limiting short circuit current"),
                QStringLiteral("Limitierender Kurzschlussstromwert"), QStringLiteral("Limiting short circuit current"),
                QStringLiteral("Limiting short circuit current")};
  a.rechts[1] = {QStringLiteral("x nominale waarde beveiliging"), QStringLiteral("x size protection device"),
                 QStringLiteral("x Nennwert des Schutzschalters"), QStringLiteral("x size protection device"),
                 QStringLiteral("x size protection device")};
  a.rij_zichtbaar[1] = true;
  a.helpsleutel = QStringLiteral("CbB_limiterend");
  a.focus = 1;
  Keuzeveld& cb = tovuwaardeopvragen_form.CbB_edit1;
  cb.wis();
  for (const char* t : {" ?", " 10", " 12", " 15", " 17", " 20", " 23", " 25", " 30"}) cb.voeg_toe(QLatin1String(t));
  cb.zet_itemindex(0);
  const bool ok = opvragen_waarde(a);
  double w = -1;
  if (ok && !lees_getal(tovuwaardeopvragen_form.CbB_edit1.text, w)) w = -1;
  if (!ok) return;
  if (w >= 5) {
    werk.limiterend_instelling = w;
    return;
  }
  const QString waarde = w < 0 ? QStringLiteral("?") : formatteer_waarde(w);
  meld(melding_fout,
       QStringLiteral("De limiterende waarde van het beveiligingstoestel van de kortsluitstroom stroom is niet correct "
                      "ingevuld. (De waarde moet groter zijn dan 5x, maar de door u in gevulde waarde is ") +
           waarde + QStringLiteral("x)."),
       QStringLiteral("\rDe limiterende functie van het beveiligingstoestel wordt daarom op berekenen door het "
                      "programmma ingesteld."),
       QStringLiteral("The limiting value of the protection device of the short circuit current is not correctly "
                      "entered. (The value must be greater than 5x, but the value you entered is ") +
           waarde + QStringLiteral("x)."),
       QStringLiteral("\rThe limiting funtion of the protection device will thus be set to that the program "
                      "estimates the value."),
       QStringLiteral("Der limitierende Wert des Schutzgerätes ist nicht korrekt eingegeben. (Der Wert muss größer "
                      "sein als 5x, aber der eingegebene Wert ist ") +
           waarde + QStringLiteral("x)."),
       QStringLiteral("\rDie limitierende Funktion wird deshalb auf Berechnung durch das Programm eingestellt."));
  werk.limiterend = 1;
  werk.limiterend_instelling = 20;
}

// Step 10: a user device takes its band from its own points, which hold multiples of the rating as the
// calculation reads them: the middle of the instantaneous band, and half the band's width as a
// tolerance in per cent of that middle.
void neem_userveiligheid_over() {
  const int n = nr();
  werk.veiligheidtype_serienr = n;
  werk.instantaneous = T.instantaneous[n];
  const double i1 = n <= aantal_user_veiligheidtypen ? T.user_punt_stroom[n][1] : 0;
  const double i11 = n <= aantal_user_veiligheidtypen ? T.user_punt_stroom[n][11] : 0;
  const double midden = (i1 + i11) / 2;
  werk.instantaneous_instelling = midden;
  werk.automaat_tolerantie_instantaneous =
      midden > 0 ? static_cast<int>(std::lround(std::fabs(i11 - i1) / 2 / midden * 100)) : 0;
  werk.limiterend = T.limiterend[n];
  if (werk.limiterend >= 2) vraag_limiterend_userveiligheid();
}

void meldingen_v10_tot_v12() {
  if (T.HSpanning[nr()] >= 10 && werk_circuit.Unet <= 1000)
    meld(melding_fout,
         "Let op, u heeft een hoogspanningszekering gekozen, maar de spanning die u heeft ingesteld is geen "
         "hoogspanning!",
         "", "Note that you have selected a high voltage fuse, but the voltage you have set is not high voltage!", "",
         "Achtung, Sie haben eine Hochspannungssicherung gewählt, aber die eingestellte Spannung ist keine "
         "Hochspannung!",
         "");
  if (!maak_hoofdletters(omschr(nr())).left(8).startsWith(QStringLiteral("SIMOCODE"))) return;
  if (getoond_tip_054 == 0 &&
      meld(melding_tip,
           "U heeft Simocode in de motorstarter geselecteerd. Deze unit wordt op de motorstroom ingesteld maar heeft "
           "geen overstroombeveiliging. Meestal wordt daarom voorgezekerd met een smeltzekering.",
           " In Ampora kunt u daarom een zekering in serie aanvinken (dubbele beveiliging) instellen. Alternatief "
           "kunt u kiezen voor een smeltzekering i.p.v. Simocode en 'therm.instelb.' op 'ja' instellen, maar dan "
           "aandacht voor de aanloopstroom",
           "You have selected Simocode in the motor starter. This unit shall be set to the motor current but has no "
           "overcurrent protection. Therefore, it is usually pre-fused with a fuse.",
           " In Ampora you can therefore select a fuse in series (double protection). Alternatively, you can opt "
           "for a fuse instead of Simocode and set 'Therm.adjust' to 'yes'.",
           "You have selected Simocode in the motor starter. This unit shall be set to the motor current but has no "
           "overcurrent protection. Therefore, it is usually pre-fused with a fuse.",
           " In Ampora you can therefore select a fuse in series (double protection). Alternatively, you can opt "
           "for a fuse instead of Simocode and set 'Therm.adjust' to 'yes'.",
           "", "niet meer tonen", "", 1) == melding_knop2)
    getoond_tip_054 = 1;
}

// V12 comes after the fill: its "C-breaker" answer writes into the magnetic controls.
void melding_v12() {
  if (!maak_hoofdletters(omschr(nr())).left(8).startsWith(QStringLiteral("SIMOCODE"))) return;
  if (soort() == 2 || getoond_melding_147 != 0) return;
  MeldingArgs m;
  m.soort = melding_info;
  m.tekst[0] = {QStringLiteral("U heeft Simocode in de motorstarter geselecteerd, maar ondanks dat het bij de "
                               "omschrijving wordt aangegeven heeft deze unit geen overstroombeveiliging, maar wordt "
                               "er daarom veronderstelt dat u met een automaat heeft voorgezekerd."),
                QStringLiteral(" (indien u bijv. een C-automaat voorschakelt, dan stelt u voor de magnetische "
                               "afschakelwaarde (10+5) / 2 = 7,5 A in, en de nauwkeurigheid op (10-7,5) / 7,5 * 100% "
                               "= 33%).")};
  m.tekst[1] = {QStringLiteral("You have selected Simocode in the motor starter, but despite it being indicated in "
                               "the description, this unit does not have overcurrent protection,  but thus is "
                               "therefor assumed that you have pre-protected with a circuit breaker."),
                QStringLiteral(" (If, for example, you have pre-protected with a C circuit breaker, then for the "
                               "magnetic trip value you set (10+5) / 2 = 7.5 A, and the accuracy at (10-7.5) / 7.5 * "
                               "100% = 33%).")};
  m.tekst[2] = m.tekst[1];
  for (int t = 3; t < aantal_talen; ++t) m.tekst[t] = m.tekst[1];
  m.knop[0] = {QStringLiteral("&OK"), QStringLiteral("niet meer tonen"), QStringLiteral("C-automaat")};
  m.knop[1] = {QStringLiteral("&OK"), QStringLiteral("niet meer tonen"), QStringLiteral("C-breaker")};
  m.knop[2] = {QStringLiteral("&OK"), QStringLiteral("niet meer tonen"), QStringLiteral("C-Leistungsschalter")};
  for (int t = 3; t < aantal_talen; ++t) m.knop[t] = m.knop[1];
  vertaal_standaardknoppen(m);
  const int a = toon_melding(m);
  if (a == melding_knop2) getoond_melding_147 = 1;
  if (a == melding_knop3) {
    zet_tekst("CbB_fuse_magnetisch", zet_decimaalteken(QStringLiteral("7.5")));
    v["E_magnetisch_tolerantie"].tekst = QStringLiteral("33");
  }
}

// --- The fill (steps 13 to 33) --------------------------------------------------------------------------

void vul_plaatjes() {
  const int n = nr();
  const QString map = referentie_protectiontypes_map();
  const QString p1 = T.picture_name1[n], p2 = T.picture_name2[n];
  auto bestand = [&](const QString& naam) {
    if (naam.isEmpty() || naam == QStringLiteral("-") || !is_veilige_karakteristieknaam(naam)) return QString();
    const QString pad = map + QLatin1Char('/') + naam;
    return QFileInfo::exists(pad) ? pad : QString();
  };
  v.Image1 = bestand(p1);
  v.Image2 = bestand(p2);
  v.met_plaatjes = !v.Image1.isEmpty() || !v.Image2.isEmpty();
  static int help_teller_plaatjes = 0;
  zet({"L_terinfo_klikken_op_plaatjes"}, v.met_plaatjes && help_teller_plaatjes == 0);
  if (v.met_plaatjes && help_teller_plaatjes == 0) ++help_teller_plaatjes;
}

void vul_magnetisch() {
  for (const char* b : magnetische_bedieningen) v[b].zichtbaar = false;
  v["CbB_fuse_magnetisch"].enabled = false;
  werk.magnetische_instelling = 0;
  if (zekering()) return;
  const int n = nr();
  const double magn = T.magnetisch[n];
  v["E_magnetisch_tolerantie"].tekst = formatteer_geheel_getal(T.magnetisch_tolerantie[n]);
  const int s = soort();
  if (s == 16 || s == 17) {
    zet({"CbB_fuse_magnetisch", "L_magnInstelbaar1", "L_magnInstelbaar3", "L_magnInstelbaar4"}, true);
    v["CbB_fuse_magnetisch"].enabled = magn == 98;
    zet_tekst("CbB_fuse_magnetisch", geef_default_magnetische_instelling(werk_circuit, werk));
  } else if (magn == 1) {
    zet({"L_magnInstelbaar1", "L_magnInstelbaar2"}, true);
    zet_label("L_magnInstelbaar2", geef_ja_nee(false));
  } else if (magn == 98) {
    for (const char* b : magnetische_bedieningen) v[b].zichtbaar = true;
    aan({"CbB_fuse_magnetisch", "E_magnetisch_tolerantie"}, true);
    zet_label("L_magnInstelbaar2", geef_ja_nee(true));
    zet_tekst("CbB_fuse_magnetisch", geef_default_magnetische_instelling(werk_circuit, werk));
  } else if (magn == 0) {
    zet({"L_magnInstelbaar1", "L_magnInstelbaar2"}, true);
    static const char* geen[] = {"geen beveiliging aanwezig", "no protection present", "kein Schutz vorhanden",
                                 "pas de protection présente", "sin protección presente",
                                 "защита отсутствует"};
    zet_label("L_magnInstelbaar2", QString::fromUtf8(geen[taal_index >= 0 && taal_index < 6 ? taal_index : 1]));
    werk.magnetische_instelling = 1000;
  } else if (magn >= 2 && magn < 98) {
    zet({"L_magnInstelbaar1", "L_magnInstelbaar2", "CbB_fuse_magnetisch", "L_magnInstelbaar4",
         "L_magnetisch_tolerantie1", "E_magnetisch_tolerantie", "L_magnetisch_tolerantie2"},
        true);
    v["CbB_fuse_magnetisch"].enabled = false;
    v["E_magnetisch_tolerantie"].enabled = false;
    static const char* vast[] = {"vaste instelling", "fixed", "fest", "fixé  ", "fijo", ""};
    zet_label("L_magnInstelbaar2", QString::fromUtf8(vast[taal_index >= 0 && taal_index < 6 ? taal_index : 1]));
    werk.magnetische_instelling = magn;
    zet_tekst("CbB_fuse_magnetisch", formatteer_waarde(magn));
  }
}

void vul_instantaneous() {
  const int n = nr();
  if (automaat() && T.magnetisch[n] == 98 && getoond_tip_060 == 0) {
    if (meld(melding_tip,
             "Magnetische instelling: Op te merken dat het programma hier een best passende waarde default instelt. "
             "Deze waarde wordt bepaald op basis van de door u ingestelde stroom of motor asvermogen.",
             "De waarde moet u echter zelf bepalen, rekening houdend met selectiviteit, kortsluitlengte en "
             "inschakelstroom.",
             "Magnetic release: To note that the program here sets a best fit value default. This value is "
             "determined based on the current or motor shaft power you set.",
             "You must indeed determine the value yourself, taking into account selectivity, short-circuit length "
             "and inrush current",
             "Magnetic release: To note that the program here sets a best fit value default. This value is "
             "determined based on the current or motor shaft power you set.",
             "You must indeed determine the value yourself, taking into account selectivity, short-circuit length "
             "and inrush current",
             "", "niet meer tonen", "", 2) == melding_knop2)
      getoond_tip_060 = 1;
  } else if (automaat() && T.magnetisch[n] == 0 && T.instantaneous[n] == 98 && getoond_tip_060 == 0) {
    if (meld(melding_tip,
             "Instantaneous instelling: Op te merken dat het programma hier een best passende waarde default "
             "instelt. Deze waarde wordt bepaald op basis van de door u ingestelde stroom of motor asvermogen.",
             "De waarde moet u zelf bepalen, rekening houdend met selectiviteit, kortsluitlengte en inschakelstroom.",
             "Instantaneous release: To note that the program here sets a best fit value default. This value is "
             "determined based on the current or motor shaft power you set.",
             "You must determine the value yourself, taking into account selectivity, short-circuit length and "
             "inrush current",
             "Instantaneous release: To note that the program here sets a best fit value default. This value is "
             "determined based on the current or motor shaft power you set.",
             "You must determine the value yourself, taking into account selectivity, short-circuit length and "
             "inrush current",
             "", "niet meer tonen", "", 2) == melding_knop2)
      getoond_tip_060 = 1;
  }
  for (const char* b : instantaneous_bedieningen) {
    v[b].zichtbaar = false;
    v[b].enabled = b[0] == 'L';  // labels stay readable
  }
  v["E_fuse_instantaneous"].tekst = geef_default_instantaneous_instelling(werk_circuit, werk);
  if (zekering()) return;
  v["E_instantaneous_tolerantie"].tekst = formatteer_geheel_getal(T.instantaneous_tolerantie[n]);
  const int inst = T.instantaneous[n];
  if (inst == 0) {
    zet({"L_instantaneous1", "CbB_instantaneous"}, true);
    zet_index("CbB_instantaneous", 1);
  } else if (inst == 1 || inst == 99) {
    zet({"L_instantaneous1", "CbB_instantaneous"}, true);
    aan({"CbB_instantaneous", "E_fuse_instantaneous", "E_instantaneous_tolerantie"}, true);
    zet_index("CbB_instantaneous", 0);
  } else if (inst >= 2 && inst <= 97) {
    for (const char* b : instantaneous_bedieningen) v[b].zichtbaar = true;
    zet_index("CbB_instantaneous", 2);
    v["E_fuse_instantaneous"].tekst = formatteer_waarde(inst);
  } else if (inst == 98) {
    for (const char* b : instantaneous_bedieningen) v[b].zichtbaar = true;
    aan({"E_fuse_instantaneous", "E_instantaneous_tolerantie"}, true);
    zet_index("CbB_instantaneous", 2);
  }
}

// A type made for DC: its curves hold the DC tripping values, which do not hold on AC.
void melding_dc_type() {
  if (T.automaat_is_DC_geschikt[nr()] != 1 || getoond_melding_088 != 0) return;
  const QString naam = omschr(nr());
  const QString nl = QStringLiteral("Dit type beveiligingstoestel (") + naam +
                     QStringLiteral(") is uitgelegd voor DC spanning. De afschakelwaarden kloppen dus niet "
                                    "wanneer u deze in AC inzet.");
  const QString en = QStringLiteral("This type of protection device (") + naam +
                     QStringLiteral(") is designed for DC voltage. The tripping values are therefore not "
                                    "correct when you use them in AC.");
  if (meld(melding_info, nl, QString(), en, QString(), en, QString(), QString(),
           QStringLiteral("niet meer tonen"), QString(), 1) == melding_knop2)
    getoond_melding_088 = 1;
}

// A three-way catalogue code onto a choose/no/yes box: 0 no, 1 yes (both fixed), 99 left to the user.
void vul_drieweg(const char* combo, int code) {
  zet_index(combo, code == 0 ? 1 : code == 1 ? 2 : 0);
  v[combo].enabled = code == 99;
}

void vul_form(bool tweede_kleur) {
  const int n = nr();
  const int s = soort();
  v.bedieningen.clear();
  v.paneelkleur = geef_invulform_kleur(1, tweede_kleur ? 52 : 51);
  werk.arceren = T.arceren[n] == 1;
  v["CB_arceren"].vinkje = werk.arceren;
  vul_plaatjes();

  zet_label("L_typebeveiliging2", omschr(n));
  const QString lang = T.omschr_lang[n][taal_index >= 0 && taal_index < 7 ? taal_index : 1];
  zet_label("L_omschr_lang", lang == QStringLiteral("-") ? QString() : lang);
  zet_label("L_laatstewijziging2", T.laatstewijziging[n]);

  // Thermal.
  if (!zekering() && T.thermisch[n] == 0 && s != 10) {
    zet_index("CbB_thermisch_instelbaar", 1);
    werk.th_bev = 0;
    v["CbB_thermisch_instelbaar"].enabled = false;
  } else if (T.thermisch[n] == 1 || s == 10) {
    zet_index("CbB_thermisch_instelbaar", 2);
    werk.th_bev = 1;
    v["CbB_thermisch_instelbaar"].enabled = false;
  } else {
    zet_index("CbB_thermisch_instelbaar", 0);
  }
  zet({"L_thermisch_tolerantie1", "L_thermisch_tolerantie2", "E_thermisch_tolerantie"}, s == 10);
  v["E_thermisch_tolerantie"].tekst = formatteer_geheel_getal(T.thermisch_tolerantie[n]);

  vul_magnetisch();
  vul_instantaneous();

  // Earth leakage.
  vul_drieweg("CbB_met_aardlek", T.aardlek[n]);

  // Deviating maximum short-circuit time.
  zet({"L_max_kortsluittijd1", "B_tonen_info_kortsluiting_mag_langere_tijd_staan", "L_max_kortsluittijd2",
       "L_max_kortsluittijd_ster", "CbB_max_kortsluittijd"},
      false);
  zet_index("CbB_max_kortsluittijd", 0);
  if (T.max_kortsluittijd_zichtbaar[n] == 1 && advancedmode >= 2) {
    zet({"L_max_kortsluittijd1", "B_tonen_info_kortsluiting_mag_langere_tijd_staan", "L_max_kortsluittijd2",
         "L_max_kortsluittijd_ster", "CbB_max_kortsluittijd"},
        true);
    const double t = werk.afwijkende_max_kortsluittijd_doorgebruikeringesteld;
    if (t < 0.001) {
      zet_index("CbB_max_kortsluittijd", 0);
      v["CbB_max_kortsluittijd"].tekst = standaard_tekst();
    } else {
      zet_tekst("CbB_max_kortsluittijd", formatteer_waarde(t));
    }
  }

  // Current limiting.
  zet({"L_limiterend1", "CbB_limiterend"}, false);
  toon_limiterend_waarde(false);
  v["CbB_limiterend"].enabled = false;
  v["E_limiterend_ingesteldewaarde"].tekst = geef_default_limiterend_instelling(werk_circuit, werk);
  const int lim = T.limiterend[n];
  if (lim == 99 || zekering()) {
    zet({"L_limiterend1", "CbB_limiterend"}, true);
    v["CbB_limiterend"].enabled = true;
    zet_index("CbB_limiterend", 0);
    werk.limiterend = 98;
  } else if (lim == 0 || lim == 1) {
    zet({"L_limiterend1", "CbB_limiterend"}, true);
    zet_index("CbB_limiterend", lim + 1);
    werk.limiterend = lim;
  } else if (lim == 98) {
    zet({"L_limiterend1", "CbB_limiterend"}, true);
    zet_index("CbB_limiterend", 3);
    werk.limiterend = 98;
    toon_limiterend_waarde(true);
  }

  // Magnetically delayed.
  if (zekering()) {
    zet({"L_magnvertraagd1", "CbB_magnvertraagd"}, false);
    werk.magnvertraagd = false;
  } else {
    zet({"L_magnvertraagd1", "CbB_magnvertraagd"}, true);
    const int mv = T.magnvertraagd[n];
    if (mv == 0) werk.magnvertraagd = false;
    vul_drieweg("CbB_magnvertraagd", mv);
  }
  (void)kleur_aan, (void)kleur_uit;

  // Trip class and inverse time.
  zet({"L_tripclass1", "L_tripclass2", "CbB_tripclass"}, s == 9);
  if (s == 9) {
    v["CbB_tripclass"].enabled = T.Tripclass[n] == 99;
    zet_index("CbB_tripclass", 0);
    for (int i = 0; i < 8; ++i)
      if (T.Tripclass[n] == tripklassen[i]) zet_index("CbB_tripclass", i + 1);
  }
  zet({"L_inversetype", "CbB_inversetimetype"}, s == 10);
  const int curve = T.inversetimetype[n];
  v["CbB_inversetimetype"].enabled = curve == 99 || curve == 98;
  zet_index("CbB_inversetimetype", (curve == 99 || curve == 98) ? 0 : inversetimetype_naar_index(curve));
  v["E_inverse_K_waarde"].tekst = T.inverse_k_waarde[n] < 0.0001 ? QStringLiteral(" ?") : formatteer_waarde(T.inverse_k_waarde[n]);
  if (s == 10) werk.inversetimetype = v["CbB_inversetimetype"].index;
  toon_inversetimetype();

  // Electronic.
  zet({"L_elektronisch1", "L_elektronisch2"}, !zekering());
  zet_label("L_elektronisch2", geef_ja_nee(s == 5));

  // Time shift.
  werk.Tr_timeshift = s == 10 ? 1 : 0;
  const double ts = T.Tr_timeshift[n];
  const bool ts_zichtbaar = (ts > 0.001 && werk.Tr_timeshift == 0) || (ts > 0.1001 && werk.Tr_timeshift == 1) ||
                            std::fabs(ts - 99) <= 0.1;
  zet({"L_Tr_timeshift1", "L_Tr_timeshift2", "E_Tr_timeshift"}, ts_zichtbaar);
  if (ts_zichtbaar) {
    werk.Tr_timeshift = std::fabs(ts - 99) <= 0.1 ? 1 : ts;
    v["E_Tr_timeshift"].tekst = QStringLiteral(" ?");
  }
  toon_tijdvertraging_labels();

  // 50 % neutral, DC and non-50 Hz suitability.
  const bool inn = automaat() && T.InN50prcnt[n] != 0;
  zet({"L_InN50prcnt", "CbB_InN50prcnt"}, inn);
  v["CbB_InN50prcnt"].enabled = T.InN50prcnt[n] == 99;
  zet_index("CbB_InN50prcnt", T.InN50prcnt[n] == 1 ? 2 : 0);
  const bool dc = automaat() && !werk_circuit.acdc_is_ac;
  zet({"L_automaat_is_DC_geschikt", "CbB_automaat_is_DC_geschikt"}, dc);
  vul_drieweg("CbB_automaat_is_DC_geschikt", T.automaat_is_DC_geschikt[n]);
  melding_dc_type();
  const bool n50 = automaat() && werk_circuit.acdc_is_ac &&
                   (werk_circuit.freq < frequentie_min || werk_circuit.freq > frequentie_max);
  zet({"L_automaat_is_n50Hz_geschikt", "CbB_automaat_is_n50Hz_geschikt"}, n50);
  vul_drieweg("CbB_automaat_is_n50Hz_geschikt", T.automaat_is_n50Hz_geschikt[n]);

  // Panel temperature.
  werk.temp_panel = 99;
  zet_temp_standaard();
  const bool gecompenseerd = T.calibratietemp_veiligheid_isgecompenseerd[n] == 1;
  zet_index("CbB_temp_panel_gecompenseerd", gecompenseerd ? 1 : 0);
  v["CbB_temp_panel_gecompenseerd"].enabled = !gecompenseerd;
  toon_temperatuur_eenheid();

  v["CB_automaten_tegen_elkaar"].vinkje = werk.automaten_tegen_elkaar;
  zet({"L_automaten_extendedrange", "CB_automaten_extendedrange"}, automaat());
  v["CB_automaten_extendedrange"].vinkje = T.automaten_extendedrange[n] == 1;
  v["CB_automaten_extendedrange"].enabled = T.automaten_extendedrange[n] == 99;
  werk.automaten_extendedrange = v["CB_automaten_extendedrange"].vinkje;

  for (int i = 1; i <= 3; ++i) {
    const QByteArray e = "E_note" + QByteArray::number(i);
    v[e.constData()].tekst.clear();
    veiligheidgegevens_E_noteChange(i);
  }

  v.actief = getoond("CbB_fuse_magnetisch")       ? QStringLiteral("CbB_fuse_magnetisch")
             : getoond("E_magnetisch_tolerantie") ? QStringLiteral("E_magnetisch_tolerantie")
             : getoond("CbB_met_aardlek")         ? QStringLiteral("CbB_met_aardlek")
                                                  : QStringLiteral("B_cancel");

  favoriet_positie_veiligheid = zoek_favoriet_positie(T.serienr[n]);
  v.favoriet = favoriet_positie_veiligheid > 0;
}

// --- Taking the values (steps 37 to 57) ------------------------------------------------------------------

int tolerantie_of_standaard(const char* edit, int standaard) {
  double w = 0;
  if (!lees_getal(v[edit].tekst, w) || w <= 1 || w > 50) return standaard;
  return static_cast<int>(std::lround(w));
}

void meld_a4_a5(int s) {
  if (v["E_Tr_timeshift"].zichtbaar) {
    double w = -99;
    if (!lees_getal(v["E_Tr_timeshift"].tekst, w)) w = -99;
    werk.Tr_timeshift = w;
    const double onder = s == 10 ? 0.0999 : -0.0001;
    if (!(w > onder && w < 20.0001)) {
      const double laag = s == 10 ? 0.1 : 0;
      werk.Tr_timeshift = w >= 19.9999 ? 20 : laag;
      const QString eenheid = s == 10 ? QStringLiteral("x") : QStringLiteral("sec");
      const QString nieuw = formatteer_waarde(werk.Tr_timeshift);
      meld(melding_waarschuwing,
           QStringLiteral("De waarde van de tijdverschuiving moet tussen ") + formatteer_waarde(laag) +
               QStringLiteral(" en ") + formatteer_waarde(20) + QLatin1Char(' ') + eenheid +
               QStringLiteral(" liggen, en wordt nu ingesteld op ") + nieuw + QLatin1Char('.'),
           QString(),
           QStringLiteral("The value of the time delay should be between ") + formatteer_waarde(laag) +
               QStringLiteral(" and ") + formatteer_waarde(20) + QLatin1Char(' ') + eenheid +
               QStringLiteral(", and thus will be set to ") + nieuw,
           QString(),
           QStringLiteral("Der Wert von der Zeitverzögerung sollte eingestellt sein zwischen ") +
               formatteer_waarde(laag) + QStringLiteral(" und ") + formatteer_waarde(20) + QLatin1Char(' ') +
               (s == 10 ? QStringLiteral("x") : QStringLiteral("Sek")) +
               QStringLiteral(", und wird jetzt eingestellt auf ") + nieuw + QLatin1Char('.'),
           QString());
    }
  }
  if (v["E_inverse_K_waarde"].zichtbaar && is_soort_10_niet_99(werk)) {
    double k = 0;
    lees_getal(v["E_inverse_K_waarde"].tekst, k);
    werk.inverse_k_waarde = k;
    if (k <= 0.049 || k >= 100.0001) {
      werk.inverse_k_waarde = k >= 99.9999 ? 100 : 0.05;
      const QString laag = formatteer_waarde(0.05), hoog = formatteer_waarde(100);
      const QString nieuw = formatteer_waarde(werk.inverse_k_waarde);
      meld(melding_fout, QStringLiteral("De waarde van K moet tussen ") + laag + QStringLiteral(" en ") + hoog +
                             QStringLiteral(" liggen."),
           QStringLiteral("Een waarden van ") + nieuw + QStringLiteral(" wordt nu aangehouden."),
           QStringLiteral("The value of K should be between ") + laag + QStringLiteral(" and ") + hoog +
               QLatin1Char('.'),
           QStringLiteral("A value of ") + nieuw + QStringLiteral(" is now taken."),
           QStringLiteral("Der Wert von K muss eingestellt sein zwischen ") + laag + QStringLiteral(" und ") + hoog +
               QLatin1Char('.'),
           QStringLiteral("Angenommen wird jetzt ") + nieuw + QLatin1Char('.'));
    }
  }
}

void meld_a6_tot_a9(int module, lijst1& kring) {
  const int n = nr();
  const int s = soort();
  // Every fuse of kind 2 has a partial range (aM), whatever its catalogue name.
  if (s == soort_zekering_2)
    meld(melding_waarschuwing,
         "U heeft een smeltveiligheid gekozen die een deelbereik bevat.\rIn het overbelastingsgebied (>60 sec) is "
         "deze smeltveiligheid niet toepasbaar. ",
         "Wellicht heeft u aanvullend een thermisch instelbaar blok. In dat geval kunt u thermisch instelbaar op "
         "'ja' zetten.",
         "You chose a fuse which has a partial melting range.\rIn the overload current melt area (>60 sec) is this "
         "fuse not useable",
         "Perhaps you have an adjustable thermic release installed also so in that case you may choose to activate "
         "thermic adjust to 'yes'.",
         "You chose a fuse which has a partial melting range.\rIn the overload current melt area (>60 sec) is this "
         "fuse not useable",
         "Perhaps you have an adjustable thermic release installed also so in that case you may choose to activate "
         "thermic adjust to 'yes'.");
  if (s == 85) {
    if (T.serienr[n] == 852) {
      meld(melding_info,
           "De aanrakingsveiligheid is op niet veilig gezet.Tevens wordt aardlek ingesteld op aanwezig. ",
           "De maximaal instelling wordt default ingesteld op 2x, maar kunt u aapassen. De kortsluitlengte is "
           "hierdoor lang, maar de inschakelstroom moet dan minder dan 2x In zijn.\rVerder wordt er vanuit gegaan "
           "dat wordt ingesteld dat Ia = In.",
           "Touchsafe is set on not safe. Earth leakkage is set to present. ",
           "The magnetic release will be set to 2x, but can be set by yourself. The short circuit length is "
           "therefor long, but an inrush current should then be less than 2 x In.\rFurther it is assumed that Ia = "
           "In",
           "Touchsafe is set on not safe. Earth leakkage is set to present. ",
           "The magnetic release will be set to 2x, but can be set by yourself. The short circuit length is "
           "therefor long, but an inrush current should then be less than 2 x In.\rFurther it is assumed that Ia = "
           "In");
      werk.magnetische_instelling = 2;
      if (werk.circuit != 50 && werk.circuit != 51 && werk.circuit != 54) werk.circuit = 54;
      kring.aanloopstroom = 1.5;
      kring.kortsluitingmaglangerduren = false;
    } else if (T.serienr[n] == 854) {
      meld(melding_info,
           "De aanrakingsveiligheid is op niet veilig gezet. Tevens wordt aardlek ingesteld op aanwezig. ",
           "De maximaal instelling wordt ingesteld op 20 x en kortsluiting toegestaan wordt op 5 sec. ingesteld. De "
           "kortsluitlengte blijft hierdoor lang, en een inschakelstroom mag groot zijn.",
           "Touchsafe is set to not safe. Earth leakkage is set to present. ",
           "The magnetic release will be set to 20 x and the allowed for short circuit delay is set to 5 sec. The "
           "short circuit length is long through this, and an inrushcurrent can be large.",
           "Touchsafe is set to not safe. Earth leakkage is set to present. ",
           "The magnetic release will be set to 20 x and the allowed for short circuit delay is set to 5 sec. The "
           "short circuit length is long through this, and an inrushcurrent can be large.");
      werk.magnetische_instelling = 20;
      kring.kortsluitingmaglangerduren = true;
      kring.kortsluitingmaglangerduren_tijd = 5;
    }
    kring.aanraak_veilig = 0;
    werk.aardlek = true;
    werk.th_bev = 1;
    werk.is_eindgroep = 0;
    getoond_tip_037 = 1;
    getoond_tip_038 = 1;
  }
  if ((s == 1 || s == 31) && getoond_melding_176 == 0) {
    MeldingArgs m;
    m.soort = melding_info;
    m.tekst[0][0] = QStringLiteral(
        "Disclaimer: Omdat het door u gekozen type smeltzekering nogal veel punten bevat wordt aangebevolen de "
        "karakteristiek te controleren door de grafiek op te roepen en te verifieren.");
    m.tekst[1][0] = QStringLiteral(
        "Disclaimer: Because the type of fuse you have chosen contains quite a few points, it is recommended that "
        "you check the characteristic by calling up the graph and verifying it.");
    m.tekst[2][0] = QStringLiteral(
        "Haftungsausschluss: Da der gewählte Sicherungstyp recht viele Punkte enthält, wird empfohlen, die "
        "Kennlinie durch Aufrufen der Grafik zu prüfen.");
    m.tekst[3][0] = QStringLiteral(
        "Avertissement : le type de fusible choisi contenant de nombreux points, il est recommandé de vérifier la "
        "caractéristique en affichant le graphique.");
    m.tekst[4][0] = QStringLiteral(
        "Aviso: como el tipo de fusible elegido contiene bastantes puntos, se recomienda comprobar la "
        "característica abriendo el gráfico.");
    m.tekst[5][0] = QStringLiteral(
        "Avvertenza: poiché il tipo di fusibile scelto contiene parecchi punti, si consiglia di verificare la "
        "caratteristica aprendo il grafico.");
    for (auto& k : m.knop) k = {QStringLiteral("&OK"), QStringLiteral("niet meer tonen"), QString()};
    vertaal_standaardknoppen(m);
    m.focus = 2;
    if (toon_melding(m) == melding_knop2) getoond_melding_176 = 1;
  }
  (void)module;
}

void vragen_a10_tot_a12(int module, int deel, const QString& naam, bool tweede_kleur, bool zonder_vragen) {
  const int n = nr();
  const int s = soort();
  if (!tweede_kleur && !zonder_vragen && getoond_melding_020 == 0 &&
      !is_thermisch_instelbaar(module, deel, naam, werk, false) && werk.th_bev >= 1 &&
      !is_circuit_freqomv_primair(werk) && !is_circuit_motor(werk) && s != 10 && module != 8) {
    const int a = meld(melding_vraag,
                       "Dit type beveiliging heeft geen thermische instelling. De thermische instelling staat als "
                       "losse instelling nog wel zo ingesteld. ",
                       "\rAfzetten?",
                       "This type of protection doens't has a thermic adjust. The thermic adjust however is still "
                       "active as a seperate adjustment",
                       "\runcheck?",
                       "This type of protection doens't has a thermic adjust. The thermic adjust however is still "
                       "active as a seperate adjustment",
                       "\rAbschalten?", "Ja", "Nee", "Niet meer tonen");
    if (a == melding_knop1) werk.th_bev = 0;
    if (a == melding_knop3) getoond_melding_020 = 1;
  }
  if (!tweede_kleur && !zonder_vragen && getoond_melding_021 == 0 &&
      !is_aardlek_instelbaar(module, deel, naam, werk, false) && T.aardlek[n] != 99 && werk.aardlek) {
    const int a = meld(melding_vraag,
                       "Dit type beveiliging heeft geen aardlek instelling. Deze staat als losse instelling nog wel "
                       "zo ingesteld. ",
                       "\rAfzetten?",
                       "This type of breaker doens't has earthfault detection. The detection however is still active "
                       "as a seperate adjustment",
                       "\runcheck?",
                       "This type of breaker doens't has earthfault detection. The detection however is still active "
                       "as a seperate adjustment",
                       "\rAbschalten?", "Ja", "Nee", "Niet meer tonen");
    if (a == melding_knop1) werk.aardlek = false;
    else getoond_melding_021 = 1;
  }
  if (T.magnetisch[n] == 0 && werk.instantaneous == 0 && s != 20 && !zekering()) {
    werk.magnetische_instelling = 1000;
    if (getoond_tip_059 == 0 &&
        meld(melding_info,
             "De door u gekozen automaat heeft geen magnetische afschakelaar. De kortsluitlengte berekening kan "
             "derhalve een probleem geven, zeker als aanraakveilig is ingesteld.",
             "Eventueel kunt u de kortsluitbeveiliging uit vinken, of indien u bijv een aM inzet kunt u Im alsnog een "
             "waarde geven van deze aM bij 0,01/5 sec, of 'dubbele veiligheid' aanvinking en een smeltveiligheid "
             "kiezen.",
             "The breaker you chose has no magnetic release. Possible this may cause the short circuit length "
             "calculation will have no result, certainly when also touch safe is chosen.",
             "Perhaps you may uncheck the short circuit calculation, or when a aM is applied you may give Im still a "
             "value of this aM at 0.01/5 sec, or check 'double protection' and select a fuse.",
             "The breaker you chose has no magnetic release. Possible this may cause the short circuit length "
             "calculation will have no result, certainly when also touch safe is chosen.",
             "Perhaps you may uncheck the short circuit calculation, or when a aM is applied you may give Im still a "
             "value of this aM at 0.01/5 sec, or check 'double protection' and select a fuse.",
             "", "niet meer tonen") == melding_knop2)
      getoond_tip_059 = 1;
  }
}

void neem_waarden_over(int module, int deel, const QString& naam, lijst1& kring, bool tweede_kleur,
                       bool zonder_vragen) {
  const int n = nr();
  const int s = soort();
  werk.arceren = v["CB_arceren"].vinkje;
  if (getoond("CbB_thermisch_instelbaar") || v["CbB_thermisch_instelbaar"].zichtbaar) {
    const int i = v["CbB_thermisch_instelbaar"].index;
    if (i == 1) werk.th_bev = 0;
    if (i == 2 && werk.th_bev < 1) werk.th_bev = 1;
  }
  if ((is_magnetisch_98(module, deel, naam, werk) || is_circuit_freqomv_primair(werk)) && T.magnetisch[n] != 0) {
    double w = 0;
    if (!lees_getal(v["CbB_fuse_magnetisch"].tekst, w) || w <= 0.1) w = 10;
    werk.magnetische_instelling = w;
  }
  if (T.magnetisch[n] == 0) werk.magnetische_instelling = 1000;
  werk.automaat_tolerantie_thermisch = lees_integer(v["E_thermisch_tolerantie"].tekst, 0);
  werk.automaat_tolerantie_magnetisch =
      tolerantie_of_standaard("E_magnetisch_tolerantie", werk.automaat_tolerantie_magnetisch_default);

  if (T.serienr[n] == 811)
    meld(melding_waarschuwing,
         "De bandbreedte van de Hager motorbeveiligingsautomaten zijn volgens Hager slecht +/-10%, maar gezien de "
         "slordige documentatie wordt voorlopig 30% aangehouden. (gebruikelijk is 20%, maar 30% komt voor).",
         "",
         "According to Hager, the bandwidth of the Hager motor-protective circuit-breakers is only +/-10%, but given "
         "the sloppy documentation, 30% is being used for the time being. (usual is 20%, but 30% occurs).",
         "",
         "According to Hager, the bandwidth of the Hager motor-protective circuit-breakers is only +/-10%, but given "
         "the sloppy documentation, 30% is being used for the time being. (usual is 20%, but 30% occurs).",
         "");

  if (v["CbB_instantaneous"].index == 2) {
    werk.instantaneous = 1;
    double w = 0;
    if (!lees_getal(v["E_fuse_instantaneous"].tekst, w)) w = 0;
    werk.instantaneous_instelling = w;
    if (werk.magnetische_instelling > w && werk.magnetische_instelling != 1000) {
      const QString i = formatteer_waarde(w), m = formatteer_waarde(werk.magnetische_instelling);
      meld(melding_waarschuwing,
           QStringLiteral("De waarde van de instantaneous afschakelwaarde (") + i +
               QStringLiteral("x) moet hoger zijn dan de magnetische instelling (") + m + QStringLiteral("x)."),
           QString(),
           QStringLiteral("The value of the instantaneous switch-off value (") + i +
               QStringLiteral("x) must be higher then the magnetic setting (") + m + QStringLiteral("x)."),
           QString(),
           QStringLiteral("Der Wert des unverzögerten Auslösers (") + i +
               QStringLiteral("x) muss höher sein als die magnetische Einstellung (") + m + QStringLiteral("x)."),
           QString());
    }
  } else {
    werk.instantaneous = 0;
  }
  werk.automaat_tolerantie_instantaneous =
      tolerantie_of_standaard("E_instantaneous_tolerantie", werk.automaat_tolerantie_instantaneous_default);

  werk.aardlek = v["CbB_met_aardlek"].index == 2;
  if (v["CbB_max_kortsluittijd"].index == 0) {
    werk.afwijkende_max_kortsluittijd_doorgebruikeringesteld = 0;
  } else {
    double t = 0;
    if (lees_getal(v["CbB_max_kortsluittijd"].tekst, t)) werk.afwijkende_max_kortsluittijd_doorgebruikeringesteld = t;
  }

  switch (v["CbB_limiterend"].index) {
    case 1: werk.limiterend = 0; break;
    case 2: werk.limiterend = 1; break;
    case 3: {
      werk.limiterend = 2;
      double w = 0;
      if (lees_getal(v["E_limiterend_ingesteldewaarde"].tekst, w)) werk.limiterend_instelling = w;
      break;
    }
    default: break;
  }

  werk.magnvertraagd = v["CbB_magnvertraagd"].zichtbaar && v["CbB_magnvertraagd"].index == 2;
  if (s == 9) {
    const int i = v["CbB_tripclass"].index;
    if (i >= 1 && i <= 8) werk.Tripclass = tripklassen[i - 1];
  }
  werk.inversetimetype = std::max(0, v["CbB_inversetimetype"].index);

  meld_a4_a5(s);

  werk.InN50prcnt = automaat() && v["CbB_InN50prcnt"].index == 2;
  werk.automaat_is_DC_geschikt =
      automaat() && !werk_circuit.acdc_is_ac && v["CbB_automaat_is_DC_geschikt"].index == 2;
  werk.automaat_is_n50Hz_geschikt =
      automaat() && werk_circuit.acdc_is_ac && v["CbB_automaat_is_n50Hz_geschikt"].index == 2;

  if (v["CbB_temp_panel"].index == 0) {
    werk.temp_panel = 99;
  } else {
    double t = 0;
    if (lees_getal(v["CbB_temp_panel"].tekst, t)) {
      if (!eenheden_metrisch) t = fahrenheit_naar_celsius(t);
      werk.temp_panel = static_cast<int>(std::lround(t));
      if (werk.temp_panel == T.calibratietemp_veiligheid[n]) werk.temp_panel = 99;
    }
  }
  werk.temp_panel_gecompenseerd = std::max(0, v["CbB_temp_panel_gecompenseerd"].index);

  werk.note1 = v["E_note1"].tekst;
  werk.note2 = v["E_note2"].tekst;
  werk.note3 = v["E_note3"].tekst;
  werk.automaten_tegen_elkaar = v["CB_automaten_tegen_elkaar"].vinkje;
  if (getoond("CB_automaten_extendedrange")) werk.automaten_extendedrange = v["CB_automaten_extendedrange"].vinkje;

  meld_a6_tot_a9(module, kring);

  if (tweede_kleur) werk.aardlek = is_aardlek_instelbaar(module, deel, naam, werk, false);
  if (module == 8) werk.th_bev = 1;

  vragen_a10_tot_a12(module, deel, naam, tweede_kleur, zonder_vragen);

  if (s == 5) {
    if (getoond_melding_010 == 0 &&
        meld(melding_info,
             "De door u gekozen automaat is van het type electronische trip. Deze moet moet u nu nog instellen "
             "hierna.",
             "(De karakteristiek stelt u in door enkele punten van deze karakteristiek hier in te stellen. In de "
             "automaat moet u vaak de karakteristiek instellen middels long time en short time tijdsinstelling).",
             "The breaker you chose is of type electronic trip. You need to adjust the electronic trip next.",
             "(You set up the characteristic by means of setting some point on the characteristic. In the breaker "
             "itself you often have to adjust a long en short time delaysettings).",
             "The breaker you chose is of type electronic trip. You need to adjust the electronic trip next.",
             "(You set up the characteristic by means of setting some point on the characteristic. In the breaker "
             "itself you often have to adjust a long en short time delaysettings).",
             "", "niet meer tonen") == melding_knop2)
      getoond_melding_010 = 1;
    edit_electronictrip(werk);
    werk.magnetische_instelling = werk.dt_i1;
  }
  if (werk.th_bev == 0 && (T.thermisch[n] == 1 || is_circuit_freqomv_primair(werk))) werk.th_bev = 1;
  zet_veiligheidtype_serienr(werk);
}

// --- The checks of OK ----------------------------------------------------------------------------------

void fout(const char* nl, const char* en, const char* de) {
  meld(melding_fout, nl, "", en, "", de, "");
}

}  // namespace

int favoriet_veiligheid_serienr(int slot) {
  bool ok = false;
  const int s = lees_registry_string(registersleutel, favoriet_naam(slot)).trimmed().toInt(&ok);
  return ok && s > 0 ? s : 0;
}

const lijst5& veiligheidgegevens_werkrecord() {
  return werk;
}

void installeer_veiligheidgegevens_scherm(VeiligheidgegevensScherm* s) {
  scherm = s;
  zet_dialoog_beschikbaar(QStringLiteral("edit_veiligheidgegevens"), s != nullptr);
  zet_dialoog_beschikbaar(QStringLiteral("kies_type_veiligheid"), s != nullptr);
}

bool veiligheidgegevens_controleer() {
  static const char* const geteld[] = {"CbB_met_aardlek",          "CbB_limiterend",
                                       "CbB_magnvertraagd",        "CbB_tripclass",
                                       "CbB_inversetimetype",      "CbB_InN50prcnt",
                                       "CbB_automaat_is_DC_geschikt", "CbB_automaat_is_n50Hz_geschikt"};
  int open = 0;
  for (const char* c : geteld)
    if (getoond(c) && v[c].index == 0) ++open;
  if (open >= 2) {
    fout("   U moet nog enkele keuzen maken.", "   You must still be make choices.",
         "   Sie müssen noch einige Wahlen machen.");
    return false;
  }
  if (open == 1) {
    fout("   U moet nog een keuze maken.", "   You must still be make a choice.",
         "   Sie müssen noch eine Wahl machen.");
    return false;
  }
  if (getoond("CbB_fuse_magnetisch")) {
    double w = 0;
    const bool ok = lees_getal(v["CbB_fuse_magnetisch"].tekst, w);
    if (ok) werk.magnetische_instelling = w;
    if (!ok || w <= 0.1) {
      fout("U heeft de ingestelde overstroom (magnetische) waarde niet juist ingesteld.",
           "You have incorrectly set the value for the overcurrent (magnetic) release.",
           "Sie haben den Wert für den Überstromauslöser (magnetisch) nicht richtig eingestellt.");
      return false;
    }
  }
  const bool inst = v["CbB_instantaneous"].zichtbaar && v["E_fuse_instantaneous"].enabled;
  if (inst && v["CbB_instantaneous"].index == 0) {
    fout("U heeft de ingestelde overstroom (instantaneous) waarde nog niet gekozen.",
         "You haven't chosen the presence of the overcurrent (instantaneous) release.",
         "Sie haben das Vorhandensein des unverzögerten Überstromauslösers noch nicht gewählt.");
    return false;
  }
  if (inst && v["CbB_instantaneous"].index == 2) {
    double w = 0;
    const bool ok = lees_getal(v["E_fuse_instantaneous"].tekst, w);
    if (ok) werk.instantaneous_instelling = w;
    if (!ok || w <= 0.1) {
      fout("U heeft de ingestelde overstroom (instantaneous) waarde niet juist ingesteld.",
           "You have incorrectly set the value for the overcurrent (instantaneous) release.",
           "Sie haben den Wert für den unverzögerten Überstromauslöser nicht richtig eingestellt.");
      return false;
    }
  }
  if (is_soort_10_niet_99(werk) && v["E_inverse_K_waarde"].tekst == QStringLiteral(" ?")) {
    fout("U moet de K factor nog instellen.", "You haven't  set the K factor.",
         "Sie haben den K-Faktor noch nicht eingegeben.");
    return false;
  }
  // C7: a fuse is current-limiting; "Ja" sets the limiting choice to yes (computed by the program).
  if (zekering() && werk.limiterend >= 1 && v["CbB_limiterend"].index != 2 && v["CbB_limiterend"].index != 3) {
    for (;;) {
      const int a = meld(melding_vraag,
                         "Een zekering is in principe altijd limiterend voor de kortsluitstroom. Het limiterend zijn "
                         "is echter niet ingesteld. Nu kunt u dat alsnog doen (ja instellen)",
                         "(kies nee indien u het niet weet)",
                         "A fuse is basically always limiting for the short-circuit current. However, the limiting is "
                         "not set. Now you may do so (yes, set)",
                         "(select no if you do not know)",
                         "Eine Sicherung ist grundsätzlich immer limitierend für den Kurzschlussstrom. Das ist jedoch "
                         "nicht eingestellt. Jetzt können Sie das nachholen (ja einstellen)",
                         "(wählen Sie nein, wenn Sie es nicht wissen)", "Ja", "nee", "open help", 2);
      if (a == melding_knop1) zet_index("CbB_limiterend", 2);
      if (a != melding_knop3) break;
      open_help(QStringLiteral("kabelu1.CB_limiterend"));
    }
  }
  if (getoond("CbB_limiterend") || v["CbB_limiterend"].zichtbaar) {
    Bediening& e = v["E_limiterend_ingesteldewaarde"];
    if (v["CbB_limiterend"].index == 3 && is_magnetisch_98(0, 0, QString(), werk)) {
      if (e.tekst.trimmed().isEmpty()) e.tekst = QStringLiteral("0");
      double lim = 0, magn = 0;
      const bool lim_ok = lees_getal(e.tekst, lim);
      lees_getal(v["CbB_fuse_magnetisch"].tekst, magn);
      if (lim_ok && magn > lim) {
        const QString tekst = e.tekst;
        werk.limiterend_instelling = 40 * magn;
        e.tekst = formatteer_waarde(werk.limiterend_instelling);
        meld(melding_fout,
             QStringLiteral("De limiet waarde staat niet of lager insteld dan de magnetische instelling. (staat nu op ") +
                 tekst + QStringLiteral(" x In)."),
             QStringLiteral("De waarde van 40 x Im wordt nu ingesteld."),
             QStringLiteral("The limit value is not set or set lower then the magnetic release. (now set to ") + tekst +
                 QStringLiteral(" x In)."),
             QStringLiteral("The value is now set to 40 x Im."),
             QStringLiteral("Der Grenzwert ist nicht oder niedriger als die magnetische Einstellung eingestellt. "
                            "(jetzt ") +
                 tekst + QStringLiteral(" x In)."),
             QStringLiteral("Der Wert von 40 x Im wird jetzt eingestellt."));
        return false;
      }
    }
  }
  if (v["E_Tr_timeshift"].zichtbaar) {
    double w = 0;
    if (!lees_getal(v["E_Tr_timeshift"].tekst, w)) {
      fout("U heeft de waarde voor de tijdvertraging Tr nog niet ingesteld.",
           "You didn't set the time delay Tr already", "Sie haben die Zeitverzögerung Tr noch nicht eingestellt.");
      v.actief = QStringLiteral("E_Tr_timeshift");
      return false;
    }
  }
  return true;
}

bool edit_veiligheidgegevens(int modus, int deel, const QString& naam, int oud_volgnr, int nieuw_volgnr,
                             lijst1& circuit, lijst2 kabel, lijst5& veiligheid, bool zonder_formulier,
                             bool tweede_kleur, bool zonder_vragen, bool vorige_behouden) {
  if (nieuw_volgnr < 1 || nieuw_volgnr > aantal_veiligheidtypen) return false;
  if (!scherm && !zonder_formulier) {
    // No window in this build: the type is applied as it stands.
    if (check_is_kopregel(omschr(nieuw_volgnr), false, false, 0) || T.soort[nieuw_volgnr] == soort_titelregel)
      return false;
    veiligheid.veiligheidtype_volgnr = nieuw_volgnr;
    zet_veiligheidtype_serienr(veiligheid);
    return true;
  }
  werk_circuit = circuit;
  werk_kabel = kabel;
  werk = veiligheid;
  werk.veiligheidtype_volgnr = nieuw_volgnr;
  entry_circuit = circuit;
  entry = veiligheid;
  if (!check_veiligheid_karakteristiek(1, 0, QString(), veiligheid, 34534, 7532)) return false;
  if (T.soort[nieuw_volgnr] == soort_titelregel) {
    check_titelregel(soort_titelregel, true);
    return false;
  }
  if (check_is_kopregel(omschr(nieuw_volgnr), false, true, 503)) return false;
  if (is_geldig_veiligheidtype_volgnr(oud_volgnr) && T.soort[oud_volgnr] == soort_alles_instelbaar)
    circuit.kortsluitingmaglangerduren = false;
  if (!check_veiligheid_karakteristiek(modus, deel, naam, werk, 9986, 0)) return false;

  auto klaar = [&] {
    veiligheid = werk;
    return true;
  };
  if (is_veiligheid_speciaal(werk)) {
    zet_veiligheidtype_serienr(werk);
    return klaar();
  }

  meldingen_v1_tot_v7();

  if (soort() == soort_niet_in_gebruik) {
    const int a = meld(melding_vraag, "U heeft gekozen om zelf ingevoerde karakteristieken te gebruiken",
                       "Kies 'Selekteren' om te selecteren of  'Wijzigen' om de karakteristieken nu te wijzigen.",
                       "You chose a one of your self specified characteristic to use",
                       "Choose 'Select' to select or 'Edit' to edit the characteristics now before use.",
                       "Sie haben gewählt, eigene Kennlinien zu verwenden",
                       "Wählen Sie 'Auswählen' zum Auswählen oder 'Ändern', um die Kennlinien jetzt zu ändern.",
                       "&Selecteer", "&Wijzigen");
    if (a == melding_knop2 && !edit_userveiligheid(nr(), false)) return false;
    neem_userveiligheid_over();
    return klaar();
  }

  meldingen_v10_tot_v12();

  if (soort() == soort_zekering_88) {
    meld(melding_waarschuwing,
         "Deze schakelaar bestaat uit een thermische instelling en ruimte voor een smeltzekering.\rU moet dus een "
         "zekering kiezen en de thermische instelling op 'ja'",
         "\r(Een algemeen type zekering wordt nu door Ampora ingesteld).",
         "This switch consist of a thermic adjust and space for a fuse.\rYou have to choose for a fuse and then "
         "adjust thermic to 'yes'.",
         "\r(A general fuse will selected now by Ampora)",
         "This switch consist of a thermic adjust and space for a fuse.\rYou have to choose for a fuse and then "
         "adjust thermic to 'yes'.",
         "\r(A general fuse will selected now by Ampora)");
    const int algemeen = zoek_veiligheidtype_volgnr(werk.veiligheidtype_serienr_default);
    if (algemeen > 0) werk.veiligheidtype_volgnr = algemeen;
    werk.th_bev = 1;
    getoond_tip_037 = 1;
    getoond_tip_038 = 1;
    zet_veiligheidtype_serienr(werk);
    return klaar();
  }

  vul_form(tweede_kleur);
  melding_v12();
  const bool knoppen = !vorige_behouden;
  zet({"B_default_settings", "B_vorig"}, knoppen);
  if (vorige_behouden) veiligheidgegevens_B_vorigClick();

  const int s = soort();
  if (!zonder_formulier && s != 0 && s != soort_alles_instelbaar) {
    for (;;) {
      if (scherm->toon(v) != 1) return false;
      if (veiligheidgegevens_controleer()) break;
    }
  }
  if (s == soort_titelregel) {
    meld(melding_fout, "U heeft geen beveiligingstoestel gekozen maar een titel in de lijst van beveiligingstoestellen.",
         "", "You did not choose a protection device but a title in the list of devices.", "",
         "You did not choose a protection device but a title in the list of devices.", "");
    return false;
  }
  neem_waarden_over(modus, deel, naam, circuit, tweede_kleur, zonder_vragen);
  return klaar();
}

// --- Handlers ----------------------------------------------------------------------------------------------

void veiligheidgegevens_CbB_limiterendChange() {
  toon_limiterend_waarde(false);
  if (v["CbB_limiterend"].index != 3) return;
  toon_limiterend_waarde(true);
  v["E_limiterend_ingesteldewaarde"].tekst =
      werk.limiterend_instelling < 9 ? QLatin1Char(' ') + geef_default_limiterend_instelling(werk_circuit, werk)
                                     : formatteer_waarde(werk.limiterend_instelling);
}

void veiligheidgegevens_CbB_instantaneousChange() {
  if (v["CbB_instantaneous"].index == 2) {
    toon_instantaneous_waarde(true);
    if (werk.instantaneous == 0)
      v["E_fuse_instantaneous"].tekst = geef_default_instantaneous_instelling(werk_circuit, werk);
    werk.instantaneous = 1;
  } else {
    toon_instantaneous_waarde(false);
    werk.instantaneous = 0;
  }
}

void veiligheidgegevens_CbB_inversetimetypeChange() {
  werk.inversetimetype = v["CbB_inversetimetype"].index;
  toon_inversetimetype();
}

void veiligheidgegevens_CbB_max_kortsluittijdChange() {
  for (;;) {
    const int a = meld(melding_info,
                       "Merk op dat dit geen instelling is op het beveiligingstoestel. Lees verder in de help.", "",
                       "Note that this is not a setting on the protection device. Read more in the help.", "",
                       "Beachten Sie, dass dies keine Einstellung am Schutzgerät ist. Lesen Sie weiter in der Hilfe.",
                       "", "", "Open help");
    if (a != melding_knop2) break;
    open_help(QStringLiteral("Edit_veiligheidgegevens_al.CbB_max_kortsluittijd"));
  }
}

void veiligheidgegevens_E_noteChange(int nummer) {
  const QByteArray e = "E_note" + QByteArray::number(nummer);
  const QByteArray l = "L_note" + QByteArray::number(nummer);
  QString& tekst = v[e.constData()].tekst;
  if (tekst.size() > notitie_lengte) tekst = tekst.left(notitie_lengte);
  zet_label(l.constData(), QString::number(notitie_lengte - tekst.size()));
}

void veiligheidgegevens_B_default_settingsClick() {
  const int n = nr();
  werk.arceren = T.arceren[n] == 1;
  v["CB_arceren"].vinkje = werk.arceren;
  if (T.thermisch[n] == 99 && v["CbB_thermisch_instelbaar"].enabled && !zekering()) {
    zet_index("CbB_thermisch_instelbaar", 2);
    werk.th_bev = 1;
    v["E_thermisch_tolerantie"].tekst = formatteer_geheel_getal(T.thermisch_tolerantie[n]);
  }
  if (v["CbB_fuse_magnetisch"].enabled) {
    lijst5 entry_type = entry;
    entry_type.veiligheidtype_volgnr = n;
    zet_tekst("CbB_fuse_magnetisch", T.magnetisch[n] != 0
                                         ? geef_default_magnetische_instelling(entry_circuit, entry_type)
                                         : QStringLiteral("1000"));
    v["E_magnetisch_tolerantie"].tekst = formatteer_geheel_getal(T.magnetisch_tolerantie[n]);
  }
  const int inst = T.instantaneous[n];
  if (T.magnetisch[n] == 0 && inst == 98)
    v["E_fuse_instantaneous"].tekst = geef_default_instantaneous_instelling(werk_circuit, werk);
  if (inst == 1 || inst == 99) {
    v["CbB_instantaneous"].enabled = true;
    zet_index("CbB_instantaneous", 1);
    zet({"L_instantaneous3", "L_instantaneous4", "E_fuse_instantaneous"}, false);
  } else if (inst == 98) {
    zet_index("CbB_instantaneous", 2);
    zet({"L_instantaneous3", "L_instantaneous4", "E_fuse_instantaneous"}, true);
  }
  if (v["CbB_met_aardlek"].enabled) zet_index("CbB_met_aardlek", 1);
  if (v["CbB_max_kortsluittijd"].zichtbaar) {
    zet_index("CbB_max_kortsluittijd", 0);
    v["CbB_max_kortsluittijd"].tekst = standaard_tekst();
  }
  if (v["CbB_limiterend"].enabled) {
    const int lim = T.limiterend[n];
    if (lim == 99 || lim == 0) {
      werk.limiterend = 0;
      zet_index("CbB_limiterend", 1);
      toon_limiterend_waarde(false);
    } else if (lim == 1) {
      werk.limiterend = 1;
      zet_index("CbB_limiterend", 2);
      toon_limiterend_waarde(false);
    }
  }
  // The catalogue's default limiting value, not its limiting code.
  if (getoond("E_limiterend_ingesteldewaarde"))
    v["E_limiterend_ingesteldewaarde"].tekst = geef_default_limiterend_instelling(werk_circuit, werk);
  if (v["CbB_magnvertraagd"].enabled) zet_index("CbB_magnvertraagd", 1);
  if (getoond("CbB_tripclass")) zet_index("CbB_tripclass", 3);  // a type's own class stays
  if (v["CbB_inversetimetype"].zichtbaar) {
    const int curve = T.inversetimetype[n];
    zet_index("CbB_inversetimetype", curve == 99 ? 1 : curve == 98 ? 22 : inversetimetype_naar_index(curve));
    v["E_inverse_K_waarde"].tekst = T.inverse_k_waarde[n] > 0.0001 ? formatteer_waarde(T.inverse_k_waarde[n])
                                                                    : QStringLiteral(" 1");
    werk.inversetimetype = v["CbB_inversetimetype"].index;
    toon_inversetimetype();
  }
  werk.Tr_timeshift = 0;
  if (v["E_Tr_timeshift"].zichtbaar && !zekering()) {
    const int s = soort();
    werk.Tr_timeshift = (s == 10 || s == 16 || s == 17) ? 1 : 0;
    v["E_Tr_timeshift"].tekst = formatteer_waarde(werk.Tr_timeshift);
  }
  if (v["CbB_InN50prcnt"].zichtbaar) zet_index("CbB_InN50prcnt", 1);
  // Only where the type leaves it to the user: the type's own "no" stays, or a breaker made for 50 Hz AC
  // would be taken as made for DC or another frequency and lose the correction of its magnetic release.
  if (getoond("CbB_automaat_is_DC_geschikt")) zet_index("CbB_automaat_is_DC_geschikt", 2);
  if (getoond("CbB_automaat_is_n50Hz_geschikt")) zet_index("CbB_automaat_is_n50Hz_geschikt", 2);
  werk.temp_panel = 99;
  zet_temp_standaard();
  if (v["CbB_temp_panel_gecompenseerd"].enabled) zet_index("CbB_temp_panel_gecompenseerd", 0);
  toon_temperatuur_eenheid();
  if (getoond("CB_automaten_extendedrange") && T.automaten_extendedrange[n] == 99)
    v["CB_automaten_extendedrange"].vinkje = false;
}

void veiligheidgegevens_B_vorigClick() {
  const int n = nr();
  werk.arceren = entry.arceren;
  v["CB_arceren"].vinkje = entry.arceren;
  if (T.thermisch[n] == 99 && v["CbB_thermisch_instelbaar"].enabled) {
    zet_index("CbB_thermisch_instelbaar", entry.th_bev < 1 ? 1 : 2);
    werk.th_bev = entry.th_bev < 1 ? 0 : 1;
  }
  if (getoond("E_thermisch_tolerantie"))
    v["E_thermisch_tolerantie"].tekst = formatteer_geheel_getal(entry.automaat_tolerantie_thermisch);
  if (getoond("CbB_fuse_magnetisch") && T.magnetisch[n] == 98) {
    if (is_veiligheid_zekering(entry) && entry.magnetische_instelling == 1000) entry.magnetische_instelling = 20;
    zet_tekst("CbB_fuse_magnetisch", formatteer_waarde(entry.magnetische_instelling));
  }
  if (getoond("E_magnetisch_tolerantie"))
    v["E_magnetisch_tolerantie"].tekst = formatteer_geheel_getal(entry.automaat_tolerantie_magnetisch);
  const int inst = T.instantaneous[n];
  if (inst == 1 || inst == 98 || inst == 99) {
    if (entry.instantaneous >= 1) {
      v["E_fuse_instantaneous"].tekst = formatteer_waarde(entry.instantaneous_instelling);
      zet_index("CbB_instantaneous", 2);
      toon_instantaneous_waarde(true);
    } else {
      zet_index("CbB_instantaneous", 1);
      toon_instantaneous_waarde(false);
    }
  }
  if (entry.automaat_tolerantie_instantaneous < 0.001)
    entry.automaat_tolerantie_instantaneous = entry.automaat_tolerantie_instantaneous_default;
  v["E_instantaneous_tolerantie"].tekst = formatteer_geheel_getal(entry.automaat_tolerantie_instantaneous);
  if (getoond("CbB_met_aardlek")) zet_index("CbB_met_aardlek", entry.aardlek ? 2 : 1);
  if (getoond("CbB_max_kortsluittijd")) {
    if (entry.afwijkende_max_kortsluittijd_doorgebruikeringesteld <= 0.0001) {
      zet_index("CbB_max_kortsluittijd", 0);
      v["CbB_max_kortsluittijd"].tekst = standaard_tekst();
    } else {
      zet_tekst("CbB_max_kortsluittijd", formatteer_waarde(entry.afwijkende_max_kortsluittijd_doorgebruikeringesteld));
    }
  }
  if (v["CbB_limiterend"].enabled) {
    toon_limiterend_waarde(false);
    const int lim = T.limiterend[n];
    const int oud = is_geldig_veiligheidtype_volgnr(entry.veiligheidtype_volgnr) ? T.limiterend[entry.veiligheidtype_volgnr] : 0;
    if (lim == 0 || lim == 1) {
      werk.limiterend = lim;
    } else if (lim == 2) {
      zet_index("CbB_limiterend", oud == 2 ? 2 : 1);
    } else if (lim == 98 || lim == 99) {
      if (entry.limiterend == 0) {
        zet_index("CbB_limiterend", 1);
      } else if (entry.limiterend == 1) {
        zet_index("CbB_limiterend", 2);
      } else if (entry.limiterend >= 2 && entry.limiterend != 98) {
        zet_index("CbB_limiterend", 3);
        toon_limiterend_waarde(true);
        v["E_limiterend_ingesteldewaarde"].tekst = formatteer_waarde(entry.limiterend_instelling);
      }
    }
  }
  if (getoond("CbB_magnvertraagd")) zet_index("CbB_magnvertraagd", entry.magnvertraagd ? 2 : 1);
  if (getoond("CbB_tripclass")) {
    if (entry.Tripclass == 99) zet_index("CbB_tripclass", 0);
    for (int i = 0; i < 8; ++i)
      if (entry.Tripclass == tripklassen[i]) zet_index("CbB_tripclass", i + 1);
  }
  if (getoond("E_inverse_K_waarde")) v["E_inverse_K_waarde"].tekst = formatteer_waarde(entry.inverse_k_waarde);
  if (getoond("CbB_inversetimetype")) {
    zet_index("CbB_inversetimetype", entry.inversetimetype);
    werk.inversetimetype = entry.inversetimetype;
  }
  if (getoond("E_Tr_timeshift")) v["E_Tr_timeshift"].tekst = formatteer_waarde(entry.Tr_timeshift);
  if (getoond("CbB_InN50prcnt")) zet_index("CbB_InN50prcnt", entry.InN50prcnt ? 2 : 1);
  if (getoond("CbB_automaat_is_DC_geschikt"))
    zet_index("CbB_automaat_is_DC_geschikt", entry.automaat_is_DC_geschikt ? 2 : 1);
  if (getoond("CbB_automaat_is_n50Hz_geschikt"))
    zet_index("CbB_automaat_is_n50Hz_geschikt", entry.automaat_is_n50Hz_geschikt ? 2 : 1);
  if (entry.temp_panel == 99) {
    zet_temp_standaard();
  } else {
    const double t = eenheden_metrisch ? entry.temp_panel : celsius_naar_fahrenheit(entry.temp_panel);
    zet_tekst("CbB_temp_panel", formatteer_geheel_getal(static_cast<int>(std::lround(t))));
  }
  toon_temperatuur_eenheid();
  if (getoond("CB_automaten_extendedrange") && T.automaten_extendedrange[n] == 99)
    v["CB_automaten_extendedrange"].vinkje = entry.automaten_extendedrange;
  if (v["CbB_temp_panel_gecompenseerd"].enabled)
    zet_index("CbB_temp_panel_gecompenseerd", entry.temp_panel_gecompenseerd != 0 ? 1 : 0);
  v["E_note1"].tekst = entry.note1;
  v["E_note2"].tekst = entry.note2;
  v["E_note3"].tekst = entry.note3;
  for (int i = 1; i <= 3; ++i) veiligheidgegevens_E_noteChange(i);
}

void veiligheidgegevens_IMG_is_favoriet_veiligheidClick() {
  const int serienr = T.serienr[nr()];
  if (favoriet_positie_veiligheid >= 1) {
    schrijf_favoriet(favoriet_positie_veiligheid, 0);
    favoriet_positie_veiligheid = 0;
  } else {
    int vrij = 0;
    for (int k = 1; k <= max_favorieten_veiligheid && !vrij; ++k)
      if (favoriet_veiligheid_serienr(k) == 0) vrij = k;
    if (!vrij) {
      const QString n = QString::number(max_favorieten_veiligheid);
      meld(melding_fout, QStringLiteral("Alle ") + n + QStringLiteral("  de favorieten zijn bezet."), QString(),
           QStringLiteral("All ") + n + QStringLiteral(" favourites are occupied."), QString(),
           QStringLiteral("Alle ") + n + QStringLiteral(" Favoriten sind vergeben."), QString());
      return;
    }
    favoriet_positie_veiligheid = vrij;
    schrijf_favoriet(vrij, serienr);
  }
  sorteer_favorieten();
  favoriet_positie_veiligheid = favoriet_positie_veiligheid > 0 ? zoek_favoriet_positie(serienr) : 0;
  v.favoriet = favoriet_positie_veiligheid > 0;
}

void veiligheidgegevens_IMG_copytoclipboardClick() {
  const QString naam = omschr(nr());
  kopieer_naar_klembord(naam);
  if (getoond_melding_139 != 0) return;
  if (meld(melding_info,
           QStringLiteral("De naam van dit beveiligingstoestel is gekopieerd naar het klembord."), naam,
           QStringLiteral("The name of this protection device has been copied to the clipboard."), naam,
           QStringLiteral("Der Name dieses schutzsgerätes wurde in die Zwischenablage kopiert."), naam, QString(),
           QStringLiteral("niet meer tonen")) == melding_knop2)
    getoond_melding_139 = 1;
}

void veiligheidgegevens_ImageClick(int nummer) {
  const QString bestand = nummer == 1 ? v.Image1 : v.Image2;
  if (bestand.isEmpty()) return;
  if (nummer == 1)
    toon_plaatje(QStringLiteral("bovenste plaatje"), QStringLiteral("upper picture"), QStringLiteral("oberste Illustration"),
                 bestand, false);
  else
    toon_plaatje(QStringLiteral("onderste plaatje"), QStringLiteral("lower picture"), QStringLiteral("Underste Illustration"),
                 bestand, false);
}

void veiligheidgegevens_B_infoClick() {
  toon_info_kortsluitduur();
}

QString veiligheidgegevens_helptag(const QString& control) {
  static const std::map<QString, QString> tags = {
      {QStringLiteral("B_close"), QStringLiteral("Kabelu1.B_close")},
      {QStringLiteral("B_cancel"), QStringLiteral("Kabelu1.B_cancel")},
      {QStringLiteral("B_default_settings"), QStringLiteral("Kabelu1.B_default")},
      {QStringLiteral("B_vorig"), QStringLiteral("Kabelu1.B_vorig")},
      {QStringLiteral("CbB_thermisch_instelbaar"), QStringLiteral("Edit_veiligheidgegevens_al.CbB_thermisch_instelbaar")},
      {QStringLiteral("E_thermisch_tolerantie"), QStringLiteral("Edit_veiligheidgegevens_al.E_thermisch_tolerantie")},
      {QStringLiteral("CbB_fuse_magnetisch"), QStringLiteral("kabelu1.CbB_fuse_magnetisch")},
      {QStringLiteral("E_magnetisch_tolerantie"), QStringLiteral("Edit_veiligheidgegevens_al.E_magnetisch_tolerantie")},
      {QStringLiteral("CbB_instantaneous"), QStringLiteral("kabelu1.CbB_instantaneous")},
      {QStringLiteral("E_fuse_instantaneous"), QStringLiteral("tovuwaardeopvragen.CbB_limiterend.2")},
      {QStringLiteral("E_limiterend_ingesteldewaarde"), QStringLiteral("tovuwaardeopvragen.CbB_limiterend.2")},
      {QStringLiteral("E_instantaneous_tolerantie"), QStringLiteral("Edit_veiligheidgegevens_al.E_instantaneous_tolerantie")},
      {QStringLiteral("CbB_met_aardlek"), QStringLiteral("kabelu1.CbB_met_aardlek")},
      {QStringLiteral("CbB_limiterend"), QStringLiteral("kabelu1.CB_limiterend")},
      {QStringLiteral("CbB_magnvertraagd"), QStringLiteral("Edit_veiligheidgegevens_al.CbB_magnvertraagd")},
      {QStringLiteral("CbB_tripclass"), QStringLiteral("Edit_veiligheidgegevens_al.CbB_tripclass")},
      {QStringLiteral("CbB_inversetimetype"), QStringLiteral("Edit_veiligheidgegevens_al.CbB_inversetimetype")},
      {QStringLiteral("E_inverse_K_waarde"), QStringLiteral("edit_veiligheidgegevens_al.E_inverse_K_waarde")},
      {QStringLiteral("E_Tr_timeshift"), QStringLiteral("Edit_veiligheidgegevens_al.E_Tr_timeshift")},
      {QStringLiteral("E_defaulttemp_veiligheid"), QStringLiteral("Edit_veiligheidgegevens_al.E_Tr_timeshift")},
      {QStringLiteral("CbB_InN50prcnt"), QStringLiteral("Edit_veiligheidgegevens_al.CB_InN50prcnt")},
      {QStringLiteral("CbB_automaat_is_DC_geschikt"), QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_DC_geschikt")},
      {QStringLiteral("CbB_automaat_is_n50Hz_geschikt"),
       QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_n50Hz_geschikt")},
      {QStringLiteral("L_automaat_is_n50Hz_geschikt"),
       QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaat_is_n50Hz_geschikt")},
      {QStringLiteral("CbB_temp_panel"), QStringLiteral("kabelu1.CbB_temp_panel")},
      {QStringLiteral("CbB_temp_panel_gecompenseerd"), QStringLiteral("Edit_veiligheidgegevens_al.CbB_temp_panel_gecompenseerd")},
      {QStringLiteral("CbB_max_kortsluittijd"), QStringLiteral("Edit_veiligheidgegevens_al.CbB_max_kortsluittijd")},
      {QStringLiteral("CB_automaten_tegen_elkaar"), QStringLiteral("kabelu1.CB_automaten_tegen_elkaar")},
      {QStringLiteral("CB_arceren"), QStringLiteral("kabelu1.CB_automaten_tegen_elkaar")},
      {QStringLiteral("CB_automaten_extendedrange"), QStringLiteral("Edit_veiligheidgegevens_al.CbB_automaten_extendedrange")},
      {QStringLiteral("E_note1"), QStringLiteral("Edit_veiligheidgegevens_al.E_note1")},
      {QStringLiteral("E_note2"), QStringLiteral("Edit_veiligheidgegevens_al.E_note1")},
      {QStringLiteral("E_note3"), QStringLiteral("Edit_veiligheidgegevens_al.E_note1")},
      {QStringLiteral("IMG_is_favoriet_veiligheid"), QStringLiteral("Edit_veiligheidgegevens_al.IMG_is_favoriet_veiligheid")},
  };
  const auto it = tags.find(control);
  return it == tags.end() ? QString() : it->second;
}

// --- The type choice ---------------------------------------------------------------------------------------

namespace {

// One tip before the whole list; true when the wizard chose a type.
bool toon_keuzetip(int* vlag, const char* nl1, const char* nl2, const char* en1, const char* en2, const char* de1,
                   const char* de2, int modulenummer, int deelnummer, const QString& naam, lijst1& circuit,
                   lijst5& veiligheid) {
  if (*vlag != 0) return false;
  MeldingArgs m;
  m.soort = melding_tip;
  m.tekst[0] = {QString::fromUtf8(nl1), QString::fromUtf8(nl2)};
  m.tekst[1] = {QString::fromUtf8(en1), QString::fromUtf8(en2)};
  m.tekst[2] = {QString::fromUtf8(de1), QString::fromUtf8(de2)};
  for (int t = 3; t < aantal_talen; ++t) m.tekst[t] = m.tekst[1];
  m.knop[0] = {QStringLiteral("&OK"), QStringLiteral("Niet meer &tonen"), QStringLiteral("Start &wizard")};
  m.knop[1] = {QStringLiteral("&OK"), QStringLiteral("Not show &again"), QStringLiteral("Start &wizard")};
  m.knop[2] = {QStringLiteral("&OK"), QStringLiteral("Nicht mehr &zeigen"), QStringLiteral("&Wizard Starten")};
  for (int t = 3; t < aantal_talen; ++t) m.knop[t] = m.knop[1];
  m.focus = 2;
  const int a = toon_melding(m);
  if (a == melding_knop2) *vlag = 1;
  if (a == melding_knop3)
    return toon_wizard_veiligheidkeuze(modulenummer, deelnummer, naam, circuit, veiligheid, true);
  return false;
}

}  // namespace

bool kies_type_veiligheid(int modulenummer, int deelnummer, const QString& naam, lijst1& circuit,
                          const lijst2& kabel, lijst5& veiligheid, int x, int y, bool optie1, bool tweede_kleur,
                          bool optie3, bool favorieten) {
  const lijst5 voor = veiligheid;
  int gekozen = 0;
  bool door_wizard = false;
  if (!favorieten) {
    door_wizard =
        toon_keuzetip(&getoond_tip_047, "Indien u niet goed weet wat het type smeltzekering moet zijn:",
                      "voor schroefzekeringen t/m 63 A kiest u type gG D van Siba en type gG NH voor mespatronen. Voor "
                      "elektronica beveiliging kiest u voor de gS zekering.",
                      "If you are unsure about the type of fuse you need:",
                      "For screw fuses up to 63 A choose type gG D from Siba and gG NH for knife fuses. For "
                      "electronics protection, choose the gS type.",
                      "Wenn Sie sich nicht sicher sind welche Schmelzsicherung Sie benötigen:",
                      "Wählen Sie für Schraubsicherungen bis 63 A für Typ gG D von Siba und gG NH für Messer. Für "
                      "ElektronikSchutz wähle für gS-Sicherung.",
                      modulenummer, deelnummer, naam, circuit, veiligheid);
    if (!door_wizard)
      door_wizard = toon_keuzetip(
          &getoond_tip_048, "Indien u niet goed weet wat het type automaat moet zijn:",
          "Voor de automaten kiest u B of 'C automaat', en voor de grotere vermogens voor 'vermogensautomaat'. Voor "
          "motor starters kiest u de 'Motorbeveiligingsautomaat', en voor de grotere motoren een "
          "'vermogensautomaat'.",
          "If you are unsure about the type of circuit breaker you need:",
          "Choose B or 'C circuit breaker', and for 'power breaker' for larger powers. For motor starters choose the "
          "'Motor protective circuit-breaker', and for the larger motors for 'power breaker'.",
          "Wenn Sie sich nicht sicher sind welche Leistungsschalter Sie benötigen:",
          "Choose B or 'C circuit breaker', and for 'power breaker' for larger powers. For motor starters choose the "
          "'Motor protective circuit-breaker', and for the larger motors for 'power breaker'.",
          modulenummer, deelnummer, naam, circuit, veiligheid);
    if (door_wizard) gekozen = veiligheid.veiligheidtype_volgnr;
  }
  if (!door_wizard) {
    static LijstOmschrijvingen omschrijvingen;
    for (int i = -1; i <= 2001; ++i) omschrijvingen[i].clear();
    tovulistbox_form.ListBox1.wis();
    std::vector<int> favoriet_volgnr;
    int voorkeuze = -1;
    if (!favorieten) {
      tovulistbox_form.ListBox1.voeg_toe(taal_index == 0   ? QStringLiteral("----------Definieerbaar------------")
                                         : taal_index == 2 ? QStringLiteral("----------Definierbar--------------")
                                                           : QStringLiteral("----------Definable----------------"));
      for (int n = 1; n <= aantal_veiligheidtypen; ++n) {
        tovulistbox_form.ListBox1.voeg_toe(QStringLiteral("  ") + omschr(n));
        omschrijvingen[n] = T.omschr_lang[n][taal_index >= 0 && taal_index < 7 ? taal_index : 1];
      }
      voorkeuze = veiligheid.veiligheidtype_volgnr;
    } else {
      for (int slot = 1; slot <= max_favorieten_veiligheid; ++slot) {
        const int serienr = favoriet_veiligheid_serienr(slot);
        if (serienr == 0) continue;
        const int volgnr = zoek_veiligheidtype_volgnr(serienr);
        if (volgnr <= 0) continue;  // no longer in the catalogue: not offered
        omschrijvingen[static_cast<int>(favoriet_volgnr.size())] =
            T.omschr_lang[volgnr][taal_index >= 0 && taal_index < 7 ? taal_index : 1];
        tovulistbox_form.ListBox1.voeg_toe(QStringLiteral("  ") + omschr(volgnr));
        if (volgnr == veiligheid.veiligheidtype_volgnr) voorkeuze = static_cast<int>(favoriet_volgnr.size());
        favoriet_volgnr.push_back(volgnr);
      }
      // Without favourites the list still opens, empty: the star shows that there are none.
    }
    toon_lijst(435, 750, x, y, geef_invulform_kleur(modulenummer, tweede_kleur ? 52 : 51), omschrijvingen,
               QStringLiteral("Kies een type beveiliging uit deze lijst met favorieten"),
               QStringLiteral("Choose a type of protection from this list of favorites"),
               QStringLiteral("Wählen Sie eine Typ Schutzeinrichtung aus dieser Liste von Favoriten"), voorkeuze, true,
               true, !favorieten, true);
    const int p = toon_keuzelijst();
    if (p < 0) return false;
    if (!favorieten) {
      if (p == 0) return false;
      gekozen = p;
    } else {
      if (p >= static_cast<int>(favoriet_volgnr.size())) return false;
      gekozen = favoriet_volgnr[static_cast<size_t>(p)];
    }
  }
  if (gekozen < 1 || gekozen > aantal_veiligheidtypen) return false;
  if (T.soort[gekozen] == soort_titelregel) {
    check_titelregel(soort_titelregel, true);
    veiligheid = voor;
    return false;
  }
  if (check_is_kopregel(omschr(gekozen), true, true, 502)) {
    veiligheid = voor;
    return false;
  }
  const int oud = door_wizard ? voor.veiligheidtype_volgnr : veiligheid.veiligheidtype_volgnr;
  const bool ok = edit_veiligheidgegevens(modulenummer, 0, QString(), oud, gekozen, circuit, kabel, veiligheid,
                                          optie1, tweede_kleur, optie3, false);
  // Cancel after the wizard puts the device back as it was before the choice.
  if (!ok) veiligheid = voor;
  return ok;
}
