#include "engine/resultaatcontrole.h"

#include <algorithm>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/taakbalk.h"
#include "common/taal.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/checks_afhankelijk.h"
#include "engine/invoercontrole_intern.h"
#include "engine/resultaatcontrole_intern.h"
#include "helpers/geleiderdoorsneden.h"
#include "helpers/materialen.h"
#include "model/doorsneden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "model/predicaten.h"

namespace {
bool is_maat(int nr) {
  return nr >= 1 && nr <= hoogste_doorsnedenr();
}

QString materiaal_of(const QString& materiaal, const QString& anders) {
  const QString m = materiaal.trimmed();
  return (m.isEmpty() || m == QLatin1String("-")) ? anders : m;
}

// Cross-section of a conductor of material `materiaal` equivalent to `a_mm2` of the phase conductor:
// a_mm2 x k1 / k2 (IEC 60364-5-54 Table 54.2), k1 of the phase conductor's material.
double gelijkwaardig(const Controleblok& c, double a_mm2, const QString& materiaal) {
  const lijst2& kabel = c.kabel;
  const QString kern = materiaal_of(kabeltypen.kern_materiaal[kabel.kabeltype_volgnr], QStringLiteral("CU"));
  const QString ander = materiaal_of(materiaal, kern);
  if (maak_hoofdletters(ander) == maak_hoofdletters(kern)) return a_mm2;
  const double k1 = bereken_k_factor(c.modulenummer, c.deelnummer, c.onderdeelnaam, kabel, kern, false);
  const double k2 = bereken_k_factor(c.modulenummer, c.deelnummer, c.onderdeelnaam, kabel, ander, false);
  return (k1 >= 0.1 && k2 >= 0.1) ? a_mm2 * k1 / k2 : a_mm2;
}

// One fixed size (screen or protective conductor) against the phase size S: below the equivalent of
// S up to 16 mm², of 16 mm² up to 35 mm², and of S/2 above (the latter two only in a TN system), each
// in the conductor's own metal (k1/k2 of Table 54.2). The rows go by the line's own size: only the
// figure asked is scaled (25 mm² aluminium on 50 mm² copper is short of 37.8 mm²).
bool te_klein_als_beschermingsgeleider(const Controleblok& c, int vast_nr, const QString& materiaal) {
  const lijst2& kabel = c.kabel;
  if (!is_maat(vast_nr) || vast_nr >= kabel.doorsnedenr) return false;
  const double s = doorsneden[kabel.doorsnedenr], vast = doorsneden[vast_nr];
  const bool tot_16 = s <= 16.0001;
  if (!tot_16 && !is_stelsel_TN(c.circuit)) return false;
  const double tabel = tot_16 ? s : s <= 35.0001 ? 16.0 : s / 2;
  return vast < gelijkwaardig(c, tabel, materiaal) - 0.001;
}

// The least area of a protective conductor run outside the cable (543.1.3) in its own metal: aluminium 16 mm²,
// copper 2.5 mm² fixed against the cable and 4 mm² laid apart from it.
double minimum_los_beschermingsgeleider(const Controleblok& c) {
  const lijst2& kabel = c.kabel;
  const QString kern = materiaal_of(kabeltypen.kern_materiaal[kabel.kabeltype_volgnr], QStringLiteral("CU"));
  const QString pe = maak_hoofdletters(materiaal_of(kabeltypen.aarde_materiaal[kabel.kabeltype_volgnr], kern));
  if (pe == QLatin1String("AL")) return 16.0;
  return kabel.aarde_buitenlangs_kabel == 1 ? 2.5 : 4.0;
}

// The size of a protective conductor outside the cable when it lies below that least area, else 0.
double beschermingsgeleider_buiten_kabel(const Controleblok& c) {
  const lijst2& kabel = c.kabel;
  if (kabel.aarde_buitenlangs_kabel < 1 || kabel.aarde < 1) return 0;
  const int n = kabel.kabeltype_volgnr;
  double S = bepaal_aardegeleider_doorsnede(c.modulenummer, c.deelnummer, c.onderdeelnaam, kabel.aarde, n,
                                            kabel.doorsnedenr, kabel.aardevastedoorsnedenr, is_kern_koper(n));
  // Divided in three: the table holds the three conductors together.
  if (kabel.aarde == 4) S /= 3.0;
  return S > 0 && S < minimum_los_beschermingsgeleider(c) - 0.001 ? S : 0;
}

// The parallel cables whose lines one neutral serves: a 16/25 mm² neutral is shared by all of them.
int gedeelde_nul_telling(const lijst2& kabel) {
  return kabel.nul == 3 ? std::max(1, kabel.parallel) : 1;
}

// IEC 60364-5-52 524.2.3: a neutral smaller than the line only on lines above 16 mm² copper or 25 mm²
// aluminium, and then itself no smaller than 16 mm² copper or 25 mm² aluminium, whatever gave it its
// size (half, divided in three, fixed or an own construction); 524.2.1: never on a single-phase
// two-wire circuit, whose neutral carries the line's whole current. The neutral's size when it is too
// small, else 0.
double gereduceerd_op_kleine_fase(const Controleblok& c) {
  const lijst2& kabel = c.kabel;
  if (kabel.nul < 2 || kabel.nul > 5 || (kabel.nul == 5 && !is_maat(kabel.nulvastedoorsnedenr))) return 0;
  const int n = kabel.kabeltype_volgnr;
  const double S_n =
      bepaal_nulgeleider_doorsnede(c.modulenummer, c.deelnummer, c.onderdeelnaam, kabel.nul, n,
                                   kabel.doorsnedenr, kabel.nulvastedoorsnedenr, is_kern_koper(n));
  // A 16/25 mm² neutral is one conductor for all parallel cables: it stands against their lines together
  // (two 16 mm² aluminium cables share one 16 mm² neutral beside 32 mm² of line).
  const double s = doorsneden[kabel.doorsnedenr] * gedeelde_nul_telling(kabel);
  if (!(S_n > 0 && S_n < s - 0.001)) return 0;
  if (!c.circuit.fasen_is_3) return S_n;
  const double fase_grens = is_kern_aluminium(kabel) ? 25.001 : 16.001;
  // The neutral's own metal: "half" of 35 mm² aluminium is 16 mm² aluminium, under the 25 it needs.
  const QString kern = materiaal_of(kabeltypen.kern_materiaal[n], QStringLiteral("CU"));
  const bool nul_al =
      maak_hoofdletters(materiaal_of(kabeltypen.nul_materiaal[n], kern)) == QLatin1String("AL");
  const double nul_grens = nul_al ? 24.999 : 15.999;
  return s <= fase_grens || S_n < nul_grens ? S_n : 0;
}

QString maatregel(const lijst2& kabel, double vast_mm2, int telling = 1) {
  const QString e = QStringLiteral(" ") + eenheid_oppervlak();
  const QString aantal = telling > 1 ? QString::number(telling) + QStringLiteral(" x ") : QString();
  return formatteer_waarde(vast_mm2) + e + " versus " + aantal +
         formatteer_waarde(doorsneden[kabel.doorsnedenr]) + e + ".";
}

void vaste_doorsneden(const Controleblok& c) {
  const lijst2& kabel = c.kabel;
  if (!kabeltype_geldig(kabel) || !is_maat(kabel.doorsnedenr)) return;
  // Table 54.2 and 524.2 are low-voltage rules (up to 1 kV AC, 1.5 kV DC); a medium-voltage screen is
  // judged by its withstand of the earth fault alone.
  if (c.circuit.Unet > (c.circuit.acdc_is_ac ? 1000.5 : 1500.5)) return;
  const int n = kabel.kabeltype_volgnr;
  // Protective conductors and screens in that role are sized by 543.1.1 (Table 54.2); 524.2.1 is the
  // neutral's clause.
  const QString norm = is_land_nl()   ? QStringLiteral("NEN 1010:2020, 543.1.1")
                       : is_land_be() ? QStringLiteral("AREI art 70")
                                      : QStringLiteral("IEC");
  const auto bericht = [&](const QString& nl, const QString& en, const QString& de, double vast_mm2,
                           int telling = 1) {
    const QString l = maatregel(kabel, vast_mm2, telling);
    return Controlebericht{.soort = melding_waarschuwing,
                           .nl1 = nl,
                           .nl2 = l,
                           .en1 = en,
                           .en2 = l,
                           .de1 = de,
                           .de2 = l,
                           .knoppen = {"OK", "niet meer tonen"}};
  };
  const QString scherm = geef_eigen_schermmateriaal(kabel);
  if (getoond_melding_077 == 0 && kabel.afgeschermd == 40 &&
      te_klein_als_beschermingsgeleider(c, kabel.afgeschermdvastedoorsnedenr,
                                        scherm.isEmpty() ? kabeltypen.afscherming_materiaal[n] : scherm))
    toon_bericht(c,
                 bericht("U heeft een te kleine doorsnede opgegeven voor de afscherming dan volgens " + norm +
                             " nodig is.",
                         "You set a too small cross section for the cable screen in the cable.",
                         "Sie haben für die Abschirmung einen kleineren Querschnitt angegeben, als nach " +
                             norm + " nötig ist.",
                         doorsneden[kabel.afgeschermdvastedoorsnedenr]),
                 &getoond_melding_077);
  if (getoond_melding_076 == 0 && kabel.aarde == 5 &&
      te_klein_als_beschermingsgeleider(c, kabel.aardevastedoorsnedenr, kabeltypen.aarde_materiaal[n]))
    toon_bericht(
        c,
        bericht("U heeft een te kleine doorsnede opgegeven voor de beschermingsgeleider dan volgens " + norm +
                    " nodig is.",
                "You set a too small cross section for the protective earth conductor in the cable.",
                "Sie haben für den Schutzleiter einen kleineren Querschnitt angegeben, als nach " + norm +
                    " nötig ist.",
                doorsneden[kabel.aardevastedoorsnedenr]),
        &getoond_melding_076);
  // IEC 60364-5-54 543.1.3: a protective conductor outside the cable is at least 2.5 mm² copper with
  // mechanical protection and 4 mm² without, 16 mm² aluminium either way. One fixed against the cable
  // may lie in its protection; one laid a metre from it is taken to have none.
  const double S_los = beschermingsgeleider_buiten_kabel(c);
  if (getoond_melding_076 == 0 && S_los > 0) {
    const QString minimum =
        zet_decimaalteken(QString::number(minimum_los_beschermingsgeleider(c))) + " " + eenheid_oppervlak();
    const QString norm_los = is_land_nl()   ? QStringLiteral("NEN 1010:2020, 543.1.3")
                             : is_land_be() ? QStringLiteral("AREI art 70")
                                            : QStringLiteral("IEC 60364-5-54, 543.1.3");
    toon_bericht(c,
                 bericht("De beschermingsgeleider buiten de kabel is kleiner dan volgens " + norm_los +
                             " nodig is: minimaal " + minimum + ".",
                         "The protective conductor outside the cable is smaller than " + norm_los +
                             " asks: at least " + minimum + ".",
                         "Der Schutzleiter außerhalb des Kabels ist kleiner, als nach " + norm_los +
                             " nötig ist: mindestens " + minimum + ".",
                         S_los),
                 &getoond_melding_076);
  }
  const int nul_nr = kabel.nulvastedoorsnedenr;
  const bool vast_te_klein =
      kabel.nul == 5 && is_maat(nul_nr) && nul_nr < kabel.doorsnedenr &&
      (doorsneden[kabel.doorsnedenr] <= gelijkwaardig(c, 16, kabeltypen.nul_materiaal[n]) ||
       kabel.harmonischen > 14.999);
  const double klein = gereduceerd_op_kleine_fase(c);
  if (getoond_melding_078 == 0 && (vast_te_klein || klein > 0))
    toon_bericht(
        c,
        bericht(QStringLiteral(
                    "Let op: volgens de normen heeft u een te kleine doorsnede opgegeven voor de nulgeleider "
                    "in de kabel.") +
                    (land_index == 0 ? QStringLiteral(" (zie NEN 1010:2015 524.2.1)") : QString()),
                "Remind that accoring the norms you set a too small cross section for the neutral conductor "
                "in the "
                "cable.",
                "Denken Sie daran: Nach den Normen haben Sie für den Neutralleiter im Kabel einen zu kleinen "
                "Querschnitt angegeben.",
                vast_te_klein ? doorsneden[nul_nr] : klein, vast_te_klein ? 1 : gedeelde_nul_telling(kabel)),
        &getoond_melding_078);
}

void grond(const Controleblok& c) {
  const lijst2& kabel = c.kabel;
  const bool in_grond = kabel.legwijze == 6 || (kabel.dubbele_legwijze && c.kabel_route2.legwijze == 6);
  // The route in the ground dries the soil: its own temperatures and depth, not those of a route in air.
  const lijst2& g = kabel.legwijze == 6 ? kabel : c.kabel_route2;
  if (getoond_melding_015 == 0 && in_grond && kabel.doorsnedenr >= 10 &&
      !kabel.corrigerenvoorhogebedrijfstemp && kabel.grond_intermittend_keuze == 0 &&
      g.kbl_buitenkanttemp >= buitenkanttemp_grens && g.grondkabeldiepte > 0.001) {
    const QString t = eenheden_metrisch ? formatteer_waarde(g.kbl_adertemp) + " °C"
                                        : formatteer_waarde(celsius_naar_fahrenheit(g.kbl_adertemp)) + " °F";
    toon_bericht(
        c,
        {.soort = g.kbl_adertemp > 76.0 ? melding_waarschuwing : melding_info,
         .nl1 = "De bedrijfstemperatuur van de kabel is vrij hoog, namelijk " + t +
                ". Let op uitdroging van de grond en de invloed op nabijgelegen delen.",
         .nl2 = "\rZo nodig kunt u [corrigeren voor hoge bedrijfstemperatuur] aanvinken of de maximaal "
                "toegestane "
                "geleidertemperatuur aanpassen.",
         .en1 = "The service temperature of the cable is quit high, namely " + t +
                ".Notice the dehydration of the soil, and the influence on near by laying parts.",
         .en2 =
             "\rIf necessary you may check [correct for high operating temp] or adjust the maximum allowed "
             "conductor temperature.",
         .de1 = "Die Betriebstemperatur des Kabels ist recht hoch, nämlich " + t +
                ". Achten Sie auf die Austrocknung des Bodens und den Einfluss auf nahe gelegene Teile.",
         .de2 = "\rGegebenenfalls können Sie [für hohe Betriebstemperatur korrigieren] ankreuzen oder die "
                "maximal "
                "zulässige Leitertemperatur anpassen.",
         .knoppen = {"OK", "Niet meer tonen"}},
        &getoond_melding_015);
  }
  toon_advies(
      c, getoond_melding_140, kabel.grond_intermittend_keuze >= 1 && kabel.kontinuebelasting_enmaximaal >= 1,
      {.soort = melding_waarschuwing,
       .nl1 =
           "U heeft ingesteld dat de belasting van de kabel in de grond intermitterend (cyclisch) is, maar "
           "tegelijk dat de belasting continu en maximaal is. Dat is tegenstrijdig.",
       .en1 = "You have set that the load in the cable in the ground is intermittent (cyclic), but at the "
              "same time "
              "that the load is continuous and maximum. That's a contradiction.",
       .de1 = "Sie haben eingestellt, dass die Belastung des Kabels im Boden intermittierend (zyklisch) ist, "
              "gleichzeitig aber, dass die Belastung dauernd und maximal ist. Das ist ein Widerspruch.",
       .knoppen = {"OK", "niet meer tonen"},
       .focus = 2});
}
}  // namespace

void check_resultaat(int modulenummer, int deelnummer, const QString& onderdeelnaam, lijst1& circuit,
                     lijst2& kabel, lijst2& kabel_route2, lijst5& veiligheid, lijst5& veiligheid_serie,
                     bool& berekening_gestopt) {
  Controleblok c{modulenummer, deelnummer,       onderdeelnaam, circuit, kabel,    kabel_route2,
                 veiligheid,   veiligheid_serie, false,         true,    QString()};
  vaste_doorsneden(c);
  grond(c);
  if (!controleer_schip(c)) {
    berekening_gestopt = true;
    return;
  }
  if (!controleer_spanningsverlies_norm(c)) {
    berekening_gestopt = true;
    return;
  }
  advies_beveiliging(c);
}
