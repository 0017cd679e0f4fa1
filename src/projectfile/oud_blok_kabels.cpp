// The cable records of route 1 and route 2 in the circuit block of the older formats. Route 2 holds a
// few lines of its own; the block reader copies route 1 into it first.
#include <algorithm>

#include "common/instellingen.h"
#include "projectfile/catalogi.h"
#include "projectfile/oud_blok.h"

namespace {

using Tabel = OudTabel<OudBlokLezing>;
constexpr Formaten alle = formaten(650, 760);
constexpr Formaten vanaf_720 = formaten(720, 760);

// The record being read (route 1 or route 2), and route 1 itself for the lines of route 2 that 720
// keeps for route 1.
#define KABEL(veld) [](OudBlokLezing& x, int) { return &x.kabel()->veld; }
#define KABEL_I(veld) [](OudBlokLezing& x, int i) { return &x.kabel()->veld[i]; }
#define ROUTE1(veld) [](OudBlokLezing& x, int) { return &x.b.kabel.veld; }
#define CIRCUIT(veld) [](OudBlokLezing& x, int) { return &x.b.circuit.veld; }

// 650 gives the cable type as a position in the catalogue of its day. A maximum temperature of 0 takes
// that type's from the catalogue; a position the catalogue has not takes the default type's.
void onthoud_positie_650(OudBlokLezing& x, void* p, int) {
  const int positie = waarde_van<int>(p);
  x.positie_650 = positie;
  if (positie >= 1 && positie <= max_kabeltypen) x.kabel()->kabeltype_volgnr = positie;
}
void temperatuur_650(OudBlokLezing& x, void* p, int) {
  int& temperatuur = waarde_van<int>(p);
  if (temperatuur != 0) return;
  int type = x.positie_650;
  if (type < 1 || type > max_kabeltypen) type = zoek_kabeltype_volgnr(x.kabel()->kabeltype_serienr_default);
  if (type >= 1 && type <= max_kabeltypen) temperatuur = kabeltypen.kabelmaxbedrijfstemp[type];
}
// 706 keeps two route-2 values as texts of numbers; "0" is none.
void route2_temperatuur_706(OudBlokLezing& x, void* p, int) {
  const QString& t = waarde_van<QString>(p);
  if (t != QLatin1String("0")) x.kabel()->temp_amb = tekst_als_geheel(t);
}
void route2_lengte_706(OudBlokLezing& x, void* p, int) {
  const QString& t = waarde_van<QString>(p);
  if (t != QLatin1String("0")) x.kabel()->lengte = tekst_als_reeel(t);
}
template <int minimum>
void niet_positief_wordt(OudBlokLezing&, void* p, int) {
  if (waarde_van<int>(p) <= 0) waarde_van<int>(p) = minimum;
}

// Format 720 keeps the soil's thermal resistivity also as a class code; a value missing from the
// reserve (below 0.001) is taken from the code.
void grond_uit_code(OudBlokLezing& x, void* p, int) {
  static constexpr double per_code[] = {0.5, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 10.0, 20.0};
  double& w = waarde_van<double>(p);
  if (w < 0.001 && x.grondcode >= 1 && x.grondcode <= 12) w = per_code[x.grondcode - 1];
}
void onthoud_grondcode(OudBlokLezing& x, void* p, int) {
  x.grondcode = waarde_van<int>(p);
}
// One distance value served the trays below and beside until 760 split them.
void ook_ernaast(OudBlokLezing& x, void* p, int) {
  x.kabel()->aantalbanen_ernaast_afstandmeerminder = waarde_van<int>(p);
}
// 760 reserve: the two distances are values only where the main lines left them 0.
void afstand_indien_open(OudBlokLezing& x, void* p, int index) {
  if (!x.afstanden_lezen) return;
  const QString& regel = waarde_van<QString>(p);
  qint64 w = 0;
  if (!lees_geheel_getal_strikt(regel, w) || w < INT_MIN || w > INT_MAX) {
    x.lezer().weiger(LeesFoutSoort::geen_geheel_getal, regel);
    return;
  }
  (index == 1 ? x.kabel()->aantalbanen_eronder_afstandmeerminder
              : x.kabel()->aantalbanen_ernaast_afstandmeerminder) = static_cast<int>(w);
}
void nul_wordt_vraagteken(OudBlokLezing&, void* p, int) {
  QString& t = waarde_van<QString>(p);
  if (t == QLatin1String("0")) t = QStringLiteral("?");
}

void kies_afstanden(Tabel& t) {
  t.eigen(formaat(760), [](OudBlokLezing& x, void*, int) {
    x.afstanden_lezen = x.kabel()->aantalbanen_eronder_afstandmeerminder == 0;
  });
  t.herhaal(1, 2, [&] {
    t.weg(formaat(760), OudSoort::tekst).schrijf_als(OudSoort::geheel).haak(afstand_indien_open);
  });
}

// Groups of lines that stand in the main lines of some formats and in a reserve of others.
void banen(Tabel& t, Formaten f) {
  t.geheel(f, KABEL(aantalbanen_ernaast))
      .geheel(f, KABEL(aantalbanen_eronder_afstandmeerminder))
      .haak(ook_ernaast)
      .geheel(f, KABEL(aantalbanen_ernaastonder_welgeenluchtstroom));
}
void buurkabel(Tabel& t, Formaten f) {
  t.geheel(f, KABEL_I(wizard_naast_elkaar.belasting))
      .geheel(f, KABEL_I(wizard_naast_elkaar.gelijktijdig))
      .geheel(f, KABEL_I(wizard_naast_elkaar.lengte))
      .geheel(f, KABEL_I(wizard_naast_elkaar.dikte))
      .boolean(f, KABEL_I(wizard_naast_elkaar.ernaastcorrectberekend));
}
void brandklassen_land(Tabel& t, Formaten f) {
  t.geheel(f, KABEL(brandklassen.land))
      .geheel(f, KABEL(brandklassen.bron))
      .geheel(f, KABEL(brandklassen.Bouwklasse))
      .geheel(f, KABEL(brandklassen.Sonderbauten))
      .geheel(f, KABEL(brandklassen.Weitere_Zuordnung));
}
void brandklassen_nl(Tabel& t, Formaten f) {
  t.geheel(f, KABEL(brandklassen.Gebruiksfunctie))
      .geheel(f, KABEL(brandklassen.Grenswaarden))
      .geheel(f, KABEL(brandklassen.Vrijgesteld));
}
void ageing(Tabel& t, Formaten f) {
  t.boolean(f, KABEL(ageing.erisUVstraling))
      .boolean(f, KABEL(ageing.eristrilling))
      .boolean(f, KABEL(ageing.eriscoating))
      .boolean(f, KABEL(ageing.afdrukken));
}
void lca(Tabel& t, Formaten f) {
  t.geheel(f, KABEL(LCA_CO2.transportafstand))
      .boolean(f, KABEL(LCA_CO2.ismetmantel))
      .boolean(f, KABEL(LCA_CO2.afdrukken));
}
void grondwater(Tabel& t, Formaten f) {
  t.reeel(f, KABEL(grondwaterwizard.diepte_funicu_capillair))
      .reeel(f, KABEL(grondwaterwizard.diepte_grondwater))
      .reeel(f, KABEL(grondwaterwizard.diepte_kabels))
      .geheel(f, KABEL(grondwaterwizard.regenval))
      .geheel(f, KABEL(grondwaterwizard.grondsoort_pendulair))
      .geheel(f, KABEL(grondwaterwizard.grondsoort_funicu_capillair))
      .geheel(f, KABEL(grondwaterwizard.grondsoort_grondwater))
      .geheel(f, KABEL(grondwaterwizard.grondsoort_backfill))
      .boolean(f, KABEL(grondwaterwizard.eris_backfill))
      .boolean(f, KABEL(grondwaterwizard.printen));
}
void aanvraag_eisen(Tabel& t, Formaten f) {
  t.geheel(f, KABEL(aanvraagformulier.uv))
      .geheel(f, KABEL(aanvraagformulier.water))
      .geheel(f, KABEL(aanvraagformulier.indegrond))
      .geheel(f, KABEL(aanvraagformulier.chemisch))
      .tekst(f, KABEL(aanvraagformulier.chemischestoffen))
      .geheel(f, KABEL(aanvraagformulier.mechbelasting))
      .geheel(f, KABEL(aanvraagformulier.trilling))
      .geheel(f, KABEL(aanvraagformulier.dieren))
      .geheel(f, KABEL(aanvraagformulier.buigstraal))
      .tekst(f, KABEL(aanvraagformulier.materiaalarmering))
      .tekst(f, KABEL(aanvraagformulier.materiaalmantel));
}
// The colour texts go into the slot of the screen language the file is read in.
#define KLEUR(veld) \
  [](OudBlokLezing& x, int) { return &x.kabel()->aanvraagformulier.veld[std::clamp(taal_index, 0, 6)]; }
void aanvraag_levering(Tabel& t, Formaten f) {
  t.tekst(f, KLEUR(kleur3fasen))
      .tekst(f, KLEUR(kleur1fase))
      .tekst(f, KLEUR(kleurnul))
      .tekst(f, KLEUR(kleuraarde))
      .tekst(f, KLEUR(kleurschakel))
      .tekst(f, KLEUR(kleurmantel))
      .tekst(f, KABEL(aanvraagformulier.leverdatum))
      .tekst(f, KABEL(aanvraagformulier.leveradres))
      .tekst(f, KABEL(aanvraagformulier.nadereinfo1))
      .tekst(f, KABEL(aanvraagformulier.nadereinfo2));
}
#undef KLEUR
void normen(Tabel& t, Formaten f) {
  t.boolean(f, KABEL(is_IEC60364))
      .boolean(f, KABEL(is_NEN1010))
      .boolean(f, KABEL(is_AREI))
      .boolean(f, KABEL(is_BS7671))
      .boolean(f, KABEL(is_VDE0100))
      .boolean(f, KABEL(is_Enorm_is_verlichting))
      .boolean(f, KABEL(is_Enorm_incl_flexibel))
      .boolean(f, KABEL(is_NFC15100));
}

void route1_hoofd(Tabel& t) {
  t.weg(formaat(650), OudSoort::geheel).benoem("kabeltype").haak(onthoud_positie_650);
  t.geheel(formaten(660, 760), KABEL(kabeltype_serienr))
      .benoem("kabeltype")
      .haak([](OudBlokLezing& x, void*, int) {
        if (!x.proef()) meld_vervangend_kabeltype(x.module, x.deel, *x.kabel());
      });
  t.tekst(formaten(721, 760), KABEL(DoPnr))
      .reeel(alle, KABEL(lengte))
      .geheel(alle, KABEL(doorsnedenr))
      .geheel(alle, KABEL(doorsnedemax_gekozen))
      .geheel(alle, KABEL(doorsnedemin_gekozen))
      .geheel(alle, KABEL(parallel))
      .geheel(alle, KABEL(parallel_plus))
      .reeel(formaten(650, 670), CIRCUIT(kortsluit_spanningsdaling_voeding))
      .reeel(formaten(650, 670), CIRCUIT(aanloop_sp_daling_in_MCC))
      .reeel(alle, KABEL(aardverspreidingsweerstand))
      .reeel(alle, KABEL(dumax))
      .reeel(alle, KABEL(dumax_motor_start))
      .boolean(alle, KABEL(doeGeen_dumax_motor_start))
      .boolean(alle, KABEL(spanningsverlies_bij_stroom_iz))
      .geheel(alle, KABEL(temp_amb))
      .geheel(formaten(670, 760), KABEL(temp_core_maxbedrijfstemp))
      .geheel(formaten(721, 760), KABEL(korterelevensduur))
      .geheel(formaten(750, 760), KABEL(kontinuebelasting_enmaximaal))
      .geheel(alle, KABEL(naast_elkaar))
      .geheel(vanaf_720, KABEL(naast_elkaar_ivmparallmeetellen))
      .boolean(formaten(721, 760), KABEL(naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren))
      .geheel(alle, KABEL(stroomvoerendeaders))
      .boolean(alle, KABEL(vertikaalgelegd))
      .boolean(vanaf_720, KABEL(platvlakgelegd))
      .geheel(formaten(751, 760), KABEL(eenaderig_bundelsopafstand))
      .weg(formaat(720), OudSoort::boolean)
      .haak([](OudBlokLezing& x, void* p, int) {
        x.kabel()->aantalbanen_eronder = waarde_van<bool>(p) ? 1 : 0;
      })
      .geheel(formaten(721, 760), KABEL(aantalbanen_eronder));
  banen(t, formaten(741, 760));
  t.geheel(alle, KABEL(onderlinge_afstand))
      .reeel(formaten(721, 760), KABEL(grondweerstand_d))
      .reeel(alle, KABEL(grondkabeldiepte))
      .vlag_geheel(formaten(650, 711), KABEL(grond_intermittend_keuze))
      .weg(formaten(710, 711), OudSoort::geheel)
      .haak([](OudBlokLezing& x, void* p, int) {  // 1: the intermittent load of the array below
        if (waarde_van<int>(p) == 1) x.kabel()->grond_intermittend_keuze = 2;
      })
      .geheel(vanaf_720, KABEL(grond_intermittend_keuze))
      .herhaal(1, 24, [&] { t.geheel(formaten(710, 760), KABEL_I(grond_intermittend_array)); })
      .boolean(alle, KABEL(grondkabel_is_in_buis))
      .boolean(vanaf_720, KABEL(corrigerenvoorhogebedrijfstemp))
      .boolean(formaten(721, 760), KABEL(meerderebuizenindegrond))
      .geheel(alle, KABEL(legwijze))
      .geheel(alle, KABEL(configuratie))
      .boolean(formaten(751, 760), KABEL(legwijze_is_inde_zee))
      .boolean(alle, KABEL(dubbele_legwijze))
      .weg(formaten(650, 720), OudSoort::geheel)
      .haak(onthoud_grondcode)
      .boolean(formaten(740, 760), KABEL(isboegschroef))
      .reeel(formaten(740, 760), KABEL(isboegschroef_tijd))
      .boolean(formaten(711, 760), KABEL(schip_intermittend))
      .geheel(formaten(711, 760), KABEL(schip_intermittend_tp))
      .geheel(formaten(711, 760), KABEL(schip_intermittend_ts))
      .geheel(alle, KABEL(nul))
      .geheel(formaten(710, 760), KABEL(nulvastedoorsnedenr))
      .geheel(alle, KABEL(aarde))
      .geheel(formaten(710, 760), KABEL(aardevastedoorsnedenr))
      .geheel(formaten(710, 760), KABEL(aarde_buitenlangs_kabel))
      .geheel(alle, KABEL(afgeschermd))
      .geheel(formaten(703, 760), KABEL(afgeschermdvastedoorsnedenr))
      .tekst(formaten(703, 760), KABEL(afgeschermdvastedoorsnedemateriaal))
      .geheel(formaten(700, 760), KABEL(flexibel))
      .geheel(alle, KABEL(gearmeerd))
      .boolean(alle, KABEL(MS_afgeschermd_nietcrossbonding))
      .weg(formaat(650), OudSoort::tekst)
      .boolean(formaten(660, 711), KABEL(platvlakgelegd))
      .reeel(alle, KABEL(kontaktweerstand))
      .reeel(alle, KABEL(extraAardedraadweerstand_R))
      .reeel(formaten(740, 760), KABEL(extraAardedraadweerstand_X))
      .boolean(alle, KABEL(een_aderig))
      .geheel(alle, KABEL(is_awg))
      .geheel(alle, KABEL(harmonischen))
      // The fire-endurance line was a text: TRUE meant 60 minutes, FALSE none, else its number.
      .weg(formaten(650, 750), OudSoort::tekst)
      .schrijf_als(OudSoort::geheel)
      .haak([](OudBlokLezing& x, void* p, int) {
        int minuten = vlag_of_getal(waarde_van<QString>(p), 60);
        if (x.formaat == 750 && minuten == 99) minuten = 0;
        x.kabel()->is_fb = minuten;
      })
      .geheel(formaten(751, 760), KABEL(is_fb))
      .boolean(alle, KABEL(fb_spanningsverlieshandhaventijdensbrand))
      .weg(formaten(650, 750), OudSoort::tekst)
      .geheel(alle, KABEL(fb_deel))
      .boolean(formaten(660, 760), KABEL(isolatie_extra))
      .weg(formaten(751, 760), OudSoort::geheel)
      .geheel(formaten(751, 760), KABEL(vertind))
      .geheel(formaten(740, 760), KABEL(manteleigenschappen.manteluitvoering))
      .geheel(formaten(741, 760), KABEL(manteleigenschappen.mantelkleur))
      .geheel(formaten(741, 760), KABEL(manteleigenschappen.mantelgeribbeldoppervlak))
      .boolean(alle, KABEL(EX_ja))
      .geheel(alle, KABEL(EX_Tnr))
      .geheel(formaten(650, 671), KABEL(overdimensionering))
      .geheel(formaten(751, 760), KABEL(eris_altijdwind))
      .boolean(formaten(741, 760), KABEL(correctieRth_bij_lagetemp))
      .geheel(formaten(660, 760), KABEL(brandklassen.gebruikers))
      .geheel(formaten(660, 760), KABEL(brandklassen.bouwkundig))
      .geheel(formaten(660, 760), KABEL(brandklassen.bezetting))
      .geheel(formaten(660, 760), KABEL(brandklassen.brandgevaar))
      .geheel(formaten(660, 760), KABEL(brandklassen.aantalkabels))
      .geheel(formaat(660), KABEL(temp_core_maxbedrijfstemp))
      .geheel(formaten(711, 760), KABEL(brandklassen.vluchtweg))
      .boolean(vanaf_720, KABEL(brandklassen.printen));
  brandklassen_land(t, formaten(721, 760));
  t.herhaal(1, 4, [&] {
     t.weg(formaten(720, 730), OudSoort::reeel);
   }).weg(formaten(720, 730), OudSoort::tekst);
  brandklassen_nl(t, formaten(740, 760));
  t.geheel(formaten(740, 760), KABEL(brandklassen.is_vast_ingesteld))
      .tekst(formaten(740, 760), KABEL(brandklassen.ingestelde_klasse));
  ageing(t, formaten(740, 760));
  lca(t, formaten(740, 760));
  t.boolean(formaten(672, 760), KABEL(supergeleidend.is_supergeleidend))
      .reeel(formaten(672, 760), KABEL(supergeleidend.faktor_load))
      .reeel(formaten(672, 760), KABEL(supergeleidend.faktor_impedantie));
  grondwater(t, formaten(721, 760));
  t.geheel(formaten(741, 760), KABEL(wizard_naast_elkaar.aantal_keuzen))
      .geheel(formaten(730, 760), KABEL(wizard_naast_elkaar.aantal_ingevoerd))
      .herhaal(1, 22, [&] { buurkabel(t, formaten(730, 760)); })
      .herhaal(23, 23, [&] { buurkabel(t, formaten(740, 760)); })
      .boolean(formaten(740, 760), KABEL(wizard_naast_elkaar.mantelsgeleidenwarmtegoed))
      .boolean(formaten(740, 760), KABEL(wizard_naast_elkaar.eenaderiggeenmantels))
      .geheel(formaten(741, 760), KABEL(wizard_naast_elkaar.meerderelagennietgebundeld))
      .geheel(formaat(760), KABEL(wizard_naast_elkaar.berekend_aantal))
      .boolean(formaten(730, 760), KABEL(wizard_naast_elkaar.printen));
  aanvraag_eisen(t, formaten(741, 760));
  t.boolean(formaten(750, 760), KABEL(aanvraagformulier.is_tbv_motor))
      .boolean(formaten(750, 760), KABEL(aanvraagformulier.is_tbv_instrument))
      .geheel(formaten(751, 760), KABEL(aanvraagformulier.brandduur));
  aanvraag_levering(t, formaten(741, 760));
  normen(t, formaten(751, 760));
  t.geheel(formaten(672, 760), KABEL(overdimensionering)).boolean(formaten(751, 760), KABEL(gebeugeld));
}

void route1_reserve(Tabel& t) {
  t.eigen(formaten(721, 730), [](OudBlokLezing& x, void*, int) {
    x.kabel()->naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
  });
  // 650: the fire classes in an order of their own, a spare line amid them, and the temperature
  t.boolean(formaat(650), KABEL(isolatie_extra))
      .geheel(formaat(650), KABEL(brandklassen.bezetting))
      .geheel(formaat(650), KABEL(brandklassen.gebruikers))
      .geheel(formaat(650), KABEL(brandklassen.bouwkundig))
      .geheel(formaat(650), KABEL(brandklassen.brandgevaar))
      .weg(formaat(650), OudSoort::tekst)
      .geheel(formaat(650), KABEL(brandklassen.aantalkabels))
      .geheel(formaat(650), KABEL(temp_core_maxbedrijfstemp))
      .haak(temperatuur_650);
  // 671 to 706
  t.boolean(formaat(671), KABEL(supergeleidend.is_supergeleidend))
      .reeel(formaat(671), KABEL(supergeleidend.faktor_load))
      .reeel(formaat(671), KABEL(supergeleidend.faktor_impedantie))
      .geheel(formaat(681), KABEL(flexibel))
      .geheel(formaat(702), KABEL(afgeschermdvastedoorsnedenr))
      .tekst(formaat(702), KABEL(afgeschermdvastedoorsnedemateriaal))
      .geheel(formaat(706), KABEL(aardevastedoorsnedenr))
      .geheel(formaat(706), KABEL(nulvastedoorsnedenr));
  // 710
  t.boolean(formaat(710), KABEL(schip_intermittend))
      .geheel(formaat(710), KABEL(schip_intermittend_tp))
      .haak(niet_positief_wordt<90>)
      .geheel(formaat(710), KABEL(schip_intermittend_ts))
      .haak(niet_positief_wordt<30>)
      .geheel(formaat(710), KABEL(brandklassen.vluchtweg));
  // 711: four values, then five lines only a value of its kind may fill
  t.boolean(formaat(711), KABEL(brandklassen.printen))
      .vlag_geheel(formaat(711), KABEL(aantalbanen_eronder))
      .geheel(formaat(711), KABEL(naast_elkaar_ivmparallmeetellen))
      .boolean(formaat(711), KABEL(corrigerenvoorhogebedrijfstemp))
      .herhaal(1, 4, [&] { t.weg(formaat(711), OudSoort::reeel); })
      .weg(formaat(711), OudSoort::tekst);
  // 720
  t.boolean(formaat(720), KABEL(meerderebuizenindegrond)).geheel(formaat(720), KABEL(korterelevensduur));
  brandklassen_land(t, formaat(720));
  t.reeel(formaat(720), KABEL(grondweerstand_d)).haak(grond_uit_code).weg(formaat(720), OudSoort::geheel);
  grondwater(t, formaat(720));
  // 730
  t.geheel(formaat(730), KABEL(manteleigenschappen.manteluitvoering))
      .boolean(formaat(730), KABEL(wizard_naast_elkaar.mantelsgeleidenwarmtegoed))
      .boolean(formaat(730), KABEL(wizard_naast_elkaar.eenaderiggeenmantels))
      .reeel(formaat(730), KABEL(extraAardedraadweerstand_X));
  brandklassen_nl(t, formaat(730));
  lca(t, formaat(730));
  ageing(t, formaat(730));
  t.geheel(formaat(730), KABEL(brandklassen.is_vast_ingesteld))
      .tekst(formaat(730), KABEL(brandklassen.ingestelde_klasse));
  // Builds 7.3.0-62 and -63 wrote the 23rd neighbour here, in five lines the reserve size does not count.
  t.alleen_als([](const OudBlokLezing& x) { return x.versie_730_62; }, false,
               [&] { t.herhaal(23, 23, [&] { buurkabel(t, formaat(730)); }); });
  // 740
  t.geheel(formaat(740), KABEL(manteleigenschappen.mantelkleur))
      .boolean(formaat(740), KABEL(correctieRth_bij_lagetemp))
      .geheel(formaat(740), KABEL(wizard_naast_elkaar.meerderelagennietgebundeld))
      .haak([](OudBlokLezing&, void* p, int) {
        if (waarde_van<int>(p) == 0) waarde_van<int>(p) = 1;
      })
      .geheel(formaat(740), KABEL(wizard_naast_elkaar.aantal_ingevoerd))
      .haak([](OudBlokLezing& x, void* p, int) {
        if (waarde_van<int>(p) == 0) waarde_van<int>(p) = x.kabel()->wizard_naast_elkaar.aantal_keuzen;
      });
  aanvraag_eisen(t, formaat(740));
  aanvraag_levering(t, formaat(740));
  t.geheel(formaat(740), KABEL(manteleigenschappen.mantelgeribbeldoppervlak));
  banen(t, formaat(740));
  // 741
  t.boolean(formaat(741), KABEL(aanvraagformulier.is_tbv_motor))
      .boolean(formaat(741), KABEL(aanvraagformulier.is_tbv_instrument))
      .geheel(formaat(741), KABEL(kontinuebelasting_enmaximaal));
  // 750
  t.boolean(formaat(750), KABEL(legwijze_is_inde_zee))
      .weg(formaat(750), OudSoort::tekst)
      .schrijf_als(OudSoort::geheel)
      .haak([](OudBlokLezing& x, void* p, int) {  // "0", an unfilled line, meant the standard hour
        const QString& t = waarde_van<QString>(p);
        x.kabel()->aanvraagformulier.brandduur = t == QLatin1String("0") ? 60 : tekst_als_geheel(t.toUpper());
      })
      .boolean(formaat(750), KABEL(gebeugeld))
      .geheel(formaat(750), KABEL(eenaderig_bundelsopafstand))
      .geheel(formaat(750), KABEL(eris_altijdwind));
  normen(t, formaat(750));
  t.weg(formaat(750), OudSoort::geheel).geheel(formaat(750), KABEL(vertind));
  // 751
  t.geheel(formaat(751), KABEL(wizard_naast_elkaar.berekend_aantal));
  // 760
  t.boolean(formaat(760), KABEL(millikencompensatie))
      .reeel(formaat(760), KABEL(millikencompensatie_Ks))
      .boolean(formaat(760), KABEL(ageing.verkeerdevochtigheid));
  kies_afstanden(t);
  t.tekst(formaat(760), KABEL(dubbele_legwijze_omschr))
      .haak(nul_wordt_vraagteken)
      .boolean(formaat(760), KABEL(is_NEC))
      .geheel(formaat(760), KABEL(LCA_CO2.kernrecyclebaar))
      .geheel(formaat(760), KABEL(LCA_CO2.isolatierecyclebaar))
      .geheel(formaat(760), KABEL(LCA_CO2.afschermingrecyclebaar))
      .geheel(formaat(760), KABEL(LCA_CO2.mantelrecyclebaar))
      .boolean(formaat(760), KABEL(LCA_CO2.ishergebruik));
}

void route2_hoofd(Tabel& t) {
  const Formaten vanaf_710 = formaten(710, 760);
  t.reeel(vanaf_710, KABEL(lengte))
      .geheel(alle, KABEL(legwijze))
      .geheel(alle, KABEL(configuratie))
      .boolean(formaten(751, 760), KABEL(legwijze_is_inde_zee))
      .geheel(vanaf_710, KABEL(naast_elkaar))
      .geheel(vanaf_710, KABEL(onderlinge_afstand))
      .reeel(formaten(721, 760), KABEL(grondweerstand_d))
      .geheel(vanaf_710, KABEL(temp_amb))
      .boolean(vanaf_710, KABEL(grondkabel_is_in_buis))
      .weg(formaten(710, 720), OudSoort::geheel)
      .haak(onthoud_grondcode)
      .reeel(vanaf_710, KABEL(grondkabeldiepte))
      .boolean(formaten(721, 760), KABEL(meerderebuizenindegrond))
      .boolean(formaten(751, 760), KABEL(gebeugeld))
      .geheel(formaten(751, 760), KABEL(eenaderig_bundelsopafstand))
      .geheel(formaten(751, 760), KABEL(eris_altijdwind))
      .boolean(formaat(760), KABEL(platvlakgelegd))
      .geheel(formaat(760), KABEL(aantalbanen_eronder));
  banen(t, formaat(760));
  t.geheel(formaat(760), KABEL(wizard_naast_elkaar.aantal_keuzen))
      .geheel(formaat(760), KABEL(wizard_naast_elkaar.aantal_ingevoerd))
      .herhaal(1, 23, [&] { buurkabel(t, formaat(760)); })
      .boolean(formaat(760), KABEL(wizard_naast_elkaar.mantelsgeleidenwarmtegoed))
      .boolean(formaat(760), KABEL(wizard_naast_elkaar.eenaderiggeenmantels))
      .geheel(formaat(760), KABEL(wizard_naast_elkaar.meerderelagennietgebundeld))
      .geheel(formaat(760), KABEL(wizard_naast_elkaar.berekend_aantal))
      .boolean(formaat(760), KABEL(wizard_naast_elkaar.printen));
}

void route2_reserve(Tabel& t) {
  t.weg(formaat(706), OudSoort::tekst)
      .schrijf_als(OudSoort::geheel)
      .haak(route2_temperatuur_706)
      .weg(formaat(706), OudSoort::tekst)
      .schrijf_als(OudSoort::reeel)
      .haak(route2_lengte_706);
  // 751 stores no grouping wizard of route 2: route 2 starts from an empty one, not route 1's.
  t.eigen(formaat(751), [](OudBlokLezing& x, void*, int) {
    lijst240& w = x.kabel()->wizard_naast_elkaar;
    const int berekend = w.berekend_aantal;
    w = lijst240{};
    w.aantal_keuzen = w.aantal_ingevoerd = 1;
    w.berekend_aantal = berekend;
  });
  // 720
  t.boolean(formaat(720), KABEL(meerderebuizenindegrond))
      .reeel(formaat(720), KABEL(grondweerstand_d))
      .haak(grond_uit_code)
      .boolean(formaat(720), ROUTE1(naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren))
      .haak([](OudBlokLezing& x, void*, int) {
        x.b.kabel_route2.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
      })
      .tekst(formaat(720), ROUTE1(DoPnr))
      .haak([](OudBlokLezing& x, void*, int) {
        if (x.b.kabel_route2.DoPnr == QLatin1String("0")) x.b.kabel_route2.DoPnr.clear();
      });
  // 750
  t.boolean(formaat(750), KABEL(legwijze_is_inde_zee))
      .boolean(formaat(750), KABEL(gebeugeld))
      .geheel(formaat(750), KABEL(eenaderig_bundelsopafstand))
      .geheel(formaat(750), KABEL(eris_altijdwind));
  // 751
  t.boolean(formaat(751), KABEL(platvlakgelegd)).geheel(formaat(751), KABEL(aantalbanen_eronder));
  banen(t, formaat(751));
  // 760
  kies_afstanden(t);
  t.tekst(formaat(760), KABEL(dubbele_legwijze_omschr)).haak(nul_wordt_vraagteken);
}

#undef KABEL
#undef KABEL_I
#undef ROUTE1
#undef CIRCUIT

template <void (*hoofd)(Tabel&), void (*reserve)(Tabel&)>
OudRecord<OudBlokLezing> maak_kabelrecord() {
  OudRecord<OudBlokLezing> r;
  hoofd(r.hoofd);
  reserve(r.reserve);
  r.reservegrootte = oud_blok_reserve;
  return r;
}

}  // namespace

const OudRecord<OudBlokLezing>& oud_kabelrecord_route1() {
  return eenmalig<maak_kabelrecord<route1_hoofd, route1_reserve>>();
}

const OudRecord<OudBlokLezing>& oud_kabelrecord_route2() {
  return eenmalig<maak_kabelrecord<route2_hoofd, route2_reserve>>();
}
