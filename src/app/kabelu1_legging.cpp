#include "app/kabelu1_legging.h"

#include "app/kabelu1_invoer.h"
#include "app/kabelu1_meldhulp.h"
#include "common/getallen.h"
#include "common/taakbalk.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "dialogs/cable/naast_elkaar_ivmparallmeetellen.h"
#include "dialogs/laying/grondcyclus.h"
#include "engine/max_bedrijfstemp.h"
#include "engine/vervolgvragen_brand.h"
#include "engine/vervolgvragen_levensduur.h"
#include "helpers/plausibiliteit.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/predicaten.h"

bool wijzig_dubbele_legwijze(bool aan) {
  lijst2& k = enkel_kabel;
  if (check_dubbele_route_functiebehoud(1, 0, QString(), aan, is_kabel_functiebehoud(k), false)) return false;
  const bool oud = k.dubbele_legwijze;
  const bool r2_in_grond = enkel_kabel_route2.legwijze == legwijze_D_grond;
  k.dubbele_legwijze = aan;
  if (oud && !aan && k.legwijze != legwijze_D_grond && r2_in_grond && k.afgeschermd > 0 &&
      !is_circuit_freqomv(enkel_veiligheid))
    meld(melding_info,
         {"Let op dat uw kabel niet meer in de grond ligt, maar het kabeltype nog wel afgeschermd is.",
          QString(),
          "Note that you cable is not running in the ground any more, but the type of cable "
          "is still screened.",
          QString(),
          "Beachten Sie, dass Ihr Kabel nicht mehr im Boden liegt, der Kabeltyp aber noch "
          "geschirmt ist.",
          QString()});
  return true;
}

namespace {
void meld_lengte_tweede_route() {
  const lijst2& k = enkel_kabel;
  if (getoond_melding_041 != 0 || !k.dubbele_legwijze) return;
  const QString l1 = formatteer_waarde(k.lengte);
  const QString l2 = formatteer_waarde(enkel_kabel_route2.lengte);
  const QString som = formatteer_waarde(k.lengte + enkel_kabel_route2.lengte);
  const QString optelling = l1 + QLatin1Char('+') + l2 + QStringLiteral(" = ") + som + QStringLiteral(" m).");
  const int antwoord = meld(
      melding_waarschuwing,
      {"Let op dat de lengte van de tweede kabelroute bij de berekening bij deze lengte wordt opgeteld.",
       "(Een 2de route is geactiveerd en de lengte daarvan is ingesteld op " + l2 +
           " m. De totale kabellengte is dus " + optelling,
       "Note that the length of the second cable route is added to this length during the calculation.",
       "(A 2d route is activated and the length of it is set to " + l2 +
           " m. The total cable length is thus " + optelling,
       "Beachten Sie, dass die Länge der zweiten Kabelroute bei der Berechnung zu dieser Länge addiert wird.",
       "(Eine 2. Route ist aktiviert und ihre Länge ist auf " + l2 +
           " m eingestellt. Die gesamte Kabellänge ist "
           "also " +
           optelling},
      QString(), QStringLiteral("Niet meer tonen"), QString(), 2);
  if (antwoord == melding_knop2) getoond_melding_041 = 1;
}

double naar_meter(double waarde) {
  return eenheden_metrisch ? waarde : voet_naar_meter(waarde);
}
}  // namespace

bool wijzig_lengte(const QString& tekst) {
  double l = 0;
  const bool gelezen = lees_invoer_reeel(tekst, l);
  enkel_kabel.lengte = naar_meter(l);
  if (gelezen) meld_lengte_tweede_route();
  return gelezen;
}

void wijzig_maxspanningsverlies(const QString& tekst) {
  double du = 0;
  lees_invoer_reeel(tekst, du);
  enkel_kabel.dumax = du;
}

void wijzig_omgevingstemp(const QString& tekst) {
  double t = 0;
  lees_invoer_reeel(tekst, t);
  if (!eenheden_metrisch) t = fahrenheit_naar_celsius(t);
  enkel_kabel.temp_amb = naar_geheel(t);
  check_max_bedrijfstemp_tov_omgeving(1, 0, QString(), enkel_kabel);
}

void wijzig_harmonischen(const QString& tekst) {
  int h = 0;
  lees_invoer_geheel(tekst, h);
  enkel_kabel.harmonischen = h;
}

void wijzig_grondkabeldiepte(const QString& tekst) {
  double d = 0;
  if (!lees_invoer_reeel(tekst, d)) d = 0;
  enkel_kabel.grondkabeldiepte = naar_meter(d);
}

bool wijzig_grondweerstand(const QString& tekst) {
  double rho = 0;
  lees_invoer_reeel(tekst, rho);
  enkel_kabel.grondweerstand_d = rho;
  return rho > 0.001;
}

bool wijzig_EX(bool aan) {
  lijst2& k = enkel_kabel;
  if (aan && k.dubbele_legwijze) {
    meld(melding_info,
         {"Kabels EX-berekening niet mogelijk samen met dubbele kabelroutes. Ex is weer uitgezet", QString(),
          "Cables EX calculation not possible together with double cable routes. Ex is "
          "unchecked again",
          QString(),
          "Kabel EX-Berechnung nicht möglich zusammen mit doppelten Kabelrouten. Ex ist "
          "wieder ausgeschaltet",
          QString()});
    k.EX_ja = false;
    return false;
  }
  // Only a real change asks: the temperature class and the screen of an EX cable are the user's own
  // choice once made, and a click that leaves EX as it was must not reset them.
  const bool was = k.EX_ja;
  k.EX_ja = aan;
  if (aan && !was) opvragen_kabel_voor_EX(1, 0, QString(), k);
  return k.EX_ja;
}

bool wijzig_grond_intermittend(bool aan) {
  lijst2& k = enkel_kabel;
  if (aan)
    edit_grondcyclus(k, true);
  else
    k.grond_intermittend_keuze = 0;
  return k.grond_intermittend_keuze >= 1;
}

bool wijzig_schip_intermittend(bool aan) {
  lijst2& k = enkel_kabel;
  k.schip_intermittend = aan;
  if (aan) opvragen_schip_intermittend(1, 0, QString(), enkel_circuit, k);
  return k.schip_intermittend;
}

bool wijzig_korterelevensduur(bool aan) {
  lijst2& k = enkel_kabel;
  if (aan)
    zet_korterelevensduur(1, 0, QString(), k, true);
  else
    k.korterelevensduur = 0;
  return k.korterelevensduur != 0;
}

bool wijzig_parallel_meetellen(bool aan) {
  lijst2& k = enkel_kabel;
  if (aan)
    edit_naast_elkaar_ivmparallmeetellen(1, k);
  else
    wis_parallel_meetellen(k);
  return is_parallel_meetellen_aan(k);
}

bool is_parallel_meetellen_aan(const lijst2& k) {
  return k.naast_elkaar_ivmparallmeetellen == 1 || k.naast_elkaar_ivmparallmeetellen == 2;
}

bool zoek_maximale_lengte(const std::function<bool()>& bereken, const std::function<void(bool)>& knoppen,
                          const std::function<void()>& toon_lengte) {
  lijst2& k = enkel_kabel;
  bool gevonden = false;
  knoppen(false);
  int antwoord = melding_knop1;
  if (getoond_melding_075 == 0) {
    antwoord =
        meld(melding_info,
             {"Met deze optie zoekt Ampora de maximale kabellengte. De lengte wordt verhoogd totdat het max. "
              "spanningsverlies of de kortsluitlengte nog net voldoet.",
              "\r(De lengte van de kabel wordt nu als resultaat gekleurd).",
              "With this option Ampora searches for the maximum cable length. The length will increase until "
              "the max. voltage loss or short circuit length still applies.",
              "\r(The length of the cable is now colored as a result).",
              "Mit dieser Option sucht Ampora die maximale Kabellänge. Die Länge wird erhöht, bis der max. "
              "Spannungsverlust oder die Kurzschlusslänge gerade noch erfüllt ist.",
              "\r(Die Länge des Kabels wird jetzt als Ergebnis eingefärbt)."},
             QStringLiteral("verder"), QStringLiteral("Cancel"), QStringLiteral("niet meer tonen"), 3);
    if (antwoord == melding_knop3) getoond_melding_075 = 1;
  }
  if (antwoord != melding_knop2 && bereken()) {
    knoppen(false);
    if (k.parallel < kabel_parallel_max) {
      k.max_afstand = 1;
      if (bereken()) {
        toon_lengte();
        gevonden = true;
      }
      k.max_afstand = -1;
    } else {
      zet_taakbalk_foutstatus();
      meld(melding_fout, {"Het is niet mogelijk de maximale kabellengte te zoeken omdat het maximum aantal "
                          "parallelle kabels is "
                          "bereikt.",
                          QString(),
                          "Not possible to search for the maximum cable length because the maximum of "
                          "parallel cables is reached.",
                          QString(),
                          "Es ist nicht möglich, die maximale Kabellänge zu suchen, weil die maximale Anzahl "
                          "paralleler Kabel "
                          "erreicht ist.",
                          QString()});
    }
  }
  knoppen(true);
  return gevonden;
}
