// Hints of the laying group: cables side by side, trays, vertical laying, wind, sun and dust, and the
// voltage drop that the length field shares.
#include "app/hints.h"
#include "app/hints_intern.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/belastbaarheid.h"
#include "model/predicaten.h"

using namespace hints;

namespace {

// --- Voltage drop ---------------------------------------------------------------------------------------
constexpr Teksten6 du_een_route = {u" Berekende spanningsverlies over de kabel is ",
                                   u" Calculated voltage loss over the cable is ",
                                   u" Berechneter Spannungsverlust über das Kabel ist "};
constexpr Teksten6 du_twee_routes = {u" Berekende spanningsverlies over de kabels is ",
                                     u" Calculated voltage loss over the cable is ",
                                     u" Berechneter Spannungsverlust über das Kabel ist "};
constexpr Teksten6 du_route_1 = {u" (route 1  ", u" (Cable route 1  ", u" (Kabel Route 1  "};
constexpr Teksten6 du_route_2 = {u"  route 2  ", u"  route 2  ", u"  Route 2  "};
constexpr Teksten6 du_is = {u"  is  ", u"  is  ", u"  ist  "};
constexpr Teksten6 du_aanloop = {u" Het spanningsverlies tijdens motor aanloop is ",
                                 u" The voltage loss during motor start-up is ",
                                 u" Der Spannungsabfall beim Starten des Motors beträgt "};

// --- Trays ----------------------------------------------------------------------------------------------
constexpr Teksten6 banen_factor = {u"De derating factor is ", u"The derating factor is ",
                                   u"Der deratingfaktor ist "};
constexpr Teksten6 banen_onder = {u" Banen er onder: ", u" cableways below: ", u" Kabelbahnen oben: "};
constexpr Teksten6 banen_naast = {u" Banen er naast: ", u" cableways next to: ", u" Kabelbahnen daneben: "};
constexpr Teksten6 afstand_onder = {u" Afstand er onder: ", u" Distance beneath: ", u" Abstand darunter: "};
constexpr Teksten6 afstand_naast = {u" Afstand er naast: ", u" Distance next to: ", u" Abstand daneben: "};
constexpr Teksten6 luchtstroom = {u" Er is luchtstroom: ", u" Er is luchtstroom: ", u" Es gibt Luftstrom: "};
// By the sign of the setting: below, equal to or above the standard distance.
constexpr Teksten6 afstand_woord[] = {{u"kleiner dan", u"less than", u"weniger als"},
                                      {u"gelijk aan", u"equal to", u"gleich wie"},
                                      {u"groter dan", u"more than", u"größer als"}};
// By the sign of the setting: no air flow, a closed room, air flow.
constexpr Teksten6 lucht_woord[] = {{u"nee", u"no", u"nein"},
                                    {u"gesloten ruimte", u"closed room", u"geschlossenes Raum"},
                                    {u"ja", u"yes", u"ja"}};

// --- Vertical laying, wind, sun and dust -----------------------------------------------------------------
constexpr Teksten6 vertikaal_factor = {u"Faktor is: ", u"Factor is: ", u"Faktor is: "};
constexpr Teksten6 geen_correctie = {u"Geen correctie", u"No correction", u"Kein Korrektion"};
constexpr Teksten6 invloed_wind = {u"Er is invloed van wind: ", u"There is influence of wind: ",
                                   u"Es gibt einen Einfluss des Windes: "};
constexpr Teksten6 invloed_zon = {u" Er is zon instraling: ", u" There is solar radiation: ",
                                  u" Es gibt Sonneneinstrahlung: "};
constexpr Teksten6 invloed_stof = {u" Er is een laag stof: ", u" There is a layer of dust: ",
                                   u" Es gibt eine Staubschicht: "};
constexpr Teksten6 de_factor = {u" De factor is ", u" The factor is ", u" Der Faktor ist "};

int teken(int x) {
  return x < 0 ? 0 : x == 0 ? 1 : 2;
}

QString lengte_tekst(double m) {
  return fw(eenheden_metrisch ? m : meter_naar_voet(m));
}

// One of wind, sun and dust: present or not, and its share in per cent when present.
QString omgevingsinvloed(const Teksten6& label, int aanwezig, double aandeel) {
  QString s = t(label) + geef_ja_nee(aanwezig == 1) + QStringLiteral("  ");
  if (aanwezig == 1)
    s += regel + t(de_factor) + formatteer_getal(aandeel * 100.0, 2, 0) + QStringLiteral(" % ");
  return s;
}

}  // namespace

void toon_kabel_naast_elkaar(Hintbron& h, bool geldig) {
  const lijst2& k = h.kabel;
  QString tekst = formatteer_geheel_getal(k.naast_elkaar, 0, 2);
  // 21 to 23 are named entries of the field's list, where the list has them.
  if (k.naast_elkaar >= 21 && k.naast_elkaar <= 23 && k.naast_elkaar <= h.naast_elkaar_lijst.size())
    tekst = h.naast_elkaar_lijst.at(k.naast_elkaar - 1);
  const bool toegevoegd =
      geldig && k.naast_elkaar_ivmparallmeetellen >= 1 && k.naast_elkaar < k.naast_elkaar_ivmparallberekend;
  if (toegevoegd)
    tekst += QStringLiteral(" (+") + QString::number(k.naast_elkaar_ivmparallberekend - k.naast_elkaar) +
             QLatin1Char(')');
  h.zet_tekst(QStringLiteral("CbB_kabel_naast_elkaar"), tekst);
  h.uit.naast_elkaar_als_resultaat = toegevoegd;
}

void toon_info_spanningsverlies(Hintbron& h, bool geldig) {
  const lijst2& k = h.kabel;
  QString s;
  if (!geldig || k.du_over_kabel <= 1e-6) {
    s = geef_wacht_op_berekening();
  } else {
    const QString eenheid = eenheden_metrisch ? QStringLiteral(" m") : QStringLiteral(" ft");
    if (k.dubbele_legwijze) {
      s = regel + t(du_twee_routes) + fw(k.du_over_kabel) + QStringLiteral(" %.  ") + regel + t(du_route_1) +
          lengte_tekst(k.lengte) + eenheid + t(du_is) + fw(k.du_over_kabel1) + QStringLiteral("%,") + regel +
          t(du_route_2) + lengte_tekst(h.kabel2.lengte) + eenheid + t(du_is) + fw(k.du_over_kabel2) +
          QStringLiteral("%).  ");
    } else {
      s = t(du_een_route) + fw(k.du_over_kabel) + QStringLiteral(" %. ");
    }
    if (is_circuit_motor(h.veiligheid))
      s += regel + regel + t(du_aanloop) + fw(du_kabel_tijdens_aanloop(h)) + QStringLiteral(" %. ");
  }
  h.zet_hint(QStringLiteral("CbB_maxspanningsverlies"), s);
  h.zet_hint(QStringLiteral("CbB_kabel_lengte"), s);
}

void toon_info_aantalbanen(Hintbron& h) {
  if (!drie_talen()) return;
  const lijst2& k = h.kabel;
  QString s = t(banen_factor) + fw(bereken_factor_aantal_banen(k)) + QStringLiteral(" ") + regel + regel +
              t(banen_onder) + fg(k.aantalbanen_eronder) + regel + t(banen_naast) + fg(k.aantalbanen_ernaast);
  if (k.aantalbanen_eronder >= 1)
    s += regel + t(afstand_onder) + t(afstand_woord[teken(k.aantalbanen_eronder_afstandmeerminder)]) +
         QStringLiteral(" 30 cm");
  if (k.aantalbanen_ernaast >= 1)
    s += regel + t(afstand_naast) + t(afstand_woord[teken(k.aantalbanen_ernaast_afstandmeerminder)]) +
         QStringLiteral(" 22 cm");
  s += regel + t(luchtstroom) + t(lucht_woord[teken(k.aantalbanen_ernaastonder_welgeenluchtstroom)]) +
       QStringLiteral(" ");
  h.zet_hint(QStringLiteral("CB_aantalbanen_ernaastonder"), s);
}

void toon_info_vertikaalgelegd(Hintbron& h) {
  if (!drie_talen()) return;
  const lijst2& k = h.kabel;
  h.zet_hint(QStringLiteral("CB_vertikaalgelegd"),
             k.vertikaalgelegd ? t(vertikaal_factor) + fw(k.vertikaalgelegd_waarde) : t(geen_correctie));
}

// Wind, sun and dust are stored as shares; all three are shown in per cent.
void toon_info_windzonstof(Hintbron& h) {
  if (!drie_talen()) return;
  const lijst2& k = h.kabel;
  h.zet_hint(QStringLiteral("CB_eris_windzonstof"),
             omgevingsinvloed(invloed_wind, k.eris_altijdwind, k.eris_altijdwind_faktor) + regel + regel +
                 omgevingsinvloed(invloed_zon, k.eris_zon, k.eris_zon_faktor) + regel + regel +
                 omgevingsinvloed(invloed_stof, k.eris_laagstof, k.eris_laagstof_faktor));
}
