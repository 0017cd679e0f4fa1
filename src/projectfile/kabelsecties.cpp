// The cable sections of a circuit block: the whole cable record of route 1 and the fields of route 2
// that may differ from route 1.
#include <algorithm>

#include "common/instellingen.h"
#include "model/doorsnede_stappen.h"
#include "projectfile/circuitblok.h"
#include "projectfile/route2_verschillen.h"

constexpr int kabel_reserve_regels = 40;

// The 23 rows of the grouping wizard, five values per row.
template <class V>
void indeling_naast_elkaar(V& v, lijst240& w) {
  v.geheel(w.aantal_keuzen);
  v.geheel(w.aantal_ingevoerd);
  for (int i = 1; i <= 23; ++i) {
    v.geheel(w.belasting[i]);
    v.geheel(w.gelijktijdig[i]);
    v.geheel(w.lengte[i]);
    v.geheel(w.dikte[i]);
    v.boolean(w.ernaastcorrectberekend[i]);
  }
  v.boolean(w.mantelsgeleidenwarmtegoed);
  v.boolean(w.eenaderiggeenmantels);
  v.geheel(w.meerderelagennietgebundeld);
  v.geheel(w.berekend_aantal);
  v.boolean(w.printen);
}

template <class V>
void indeling_kabel_route1(V& v, lijst2& k) {
  v.geheel(k.kabeltype_serienr);
  v.tekst(k.DoPnr);
  v.reeel(k.lengte);
  v.geheel(k.doorsnedenr);
  v.geheel(k.doorsnedemax_gekozen);
  v.geheel(k.doorsnedemin_gekozen);
  v.geheel(k.parallel);
  v.geheel(k.parallel_plus);
  v.reeel(k.aardverspreidingsweerstand);
  v.reeel(k.dumax);
  v.reeel(k.dumax_motor_start);
  v.boolean(k.doeGeen_dumax_motor_start);
  v.boolean(k.spanningsverlies_bij_stroom_iz);
  v.geheel(k.temp_amb);
  v.geheel(k.temp_core_maxbedrijfstemp);
  v.geheel(k.korterelevensduur);
  v.geheel(k.kontinuebelasting_enmaximaal);
  v.geheel(k.naast_elkaar);
  v.geheel(k.naast_elkaar_ivmparallmeetellen);
  v.boolean(k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
  v.geheel(k.stroomvoerendeaders);
  v.boolean(k.vertikaalgelegd);
  v.boolean(k.platvlakgelegd);
  v.geheel(k.eenaderig_bundelsopafstand);
  v.geheel(k.aantalbanen_eronder);
  v.geheel(k.aantalbanen_ernaast);
  v.geheel(k.aantalbanen_eronder_afstandmeerminder);
  v.geheel(k.aantalbanen_ernaast_afstandmeerminder);
  v.geheel(k.aantalbanen_ernaastonder_welgeenluchtstroom);
  v.geheel(k.onderlinge_afstand);
  v.reeel(k.grondweerstand_d);
  v.reeel(k.grondkabeldiepte);
  v.geheel(k.grond_intermittend_keuze);
  for (int i = 1; i <= 24; ++i) v.geheel(k.grond_intermittend_array[i]);
  v.boolean(k.grondkabel_is_in_buis);
  v.boolean(k.corrigerenvoorhogebedrijfstemp);
  v.boolean(k.meerderebuizenindegrond);
  v.geheel(k.legwijze);
  v.geheel(k.configuratie);
  v.tekst(k.dubbele_legwijze_omschr);
  v.boolean(k.legwijze_is_inde_zee);
  v.boolean(k.dubbele_legwijze);
  v.boolean(k.isboegschroef);
  v.reeel(k.isboegschroef_tijd);
  v.boolean(k.schip_intermittend);
  v.geheel(k.schip_intermittend_tp);
  v.geheel(k.schip_intermittend_ts);
  v.geheel(k.nul);
  v.geheel(k.nulvastedoorsnedenr);
  v.geheel(k.aarde);
  v.geheel(k.aardevastedoorsnedenr);
  v.geheel(k.aarde_buitenlangs_kabel);
  v.geheel(k.afgeschermd);
  v.geheel(k.afgeschermdvastedoorsnedenr);
  v.tekst(k.afgeschermdvastedoorsnedemateriaal);
  v.geheel(k.flexibel);
  v.geheel(k.gearmeerd);
  v.boolean(k.MS_afgeschermd_nietcrossbonding);
  v.reeel(k.kontaktweerstand);
  v.reeel(k.extraAardedraadweerstand_R);
  v.reeel(k.extraAardedraadweerstand_X);
  v.boolean(k.een_aderig);
  v.geheel_bereik(k.is_awg, 0, aantal_doorsnede_systemen - 1);
  v.geheel(k.harmonischen);
  v.geheel(k.is_fb);
  v.boolean(k.fb_spanningsverlieshandhaventijdensbrand);
  v.geheel(k.fb_deel);
  v.boolean(k.isolatie_extra);
  v.vuller_geheel();
  v.geheel(k.vertind);
  v.boolean(k.millikencompensatie);
  v.reeel(k.millikencompensatie_Ks);
  v.geheel(k.manteleigenschappen.manteluitvoering);
  v.geheel(k.manteleigenschappen.mantelkleur);
  v.geheel(k.manteleigenschappen.mantelgeribbeldoppervlak);
  v.boolean(k.EX_ja);
  v.geheel(k.EX_Tnr);
  v.geheel(k.eris_altijdwind);
  v.boolean(k.correctieRth_bij_lagetemp);
  lijst210& b = k.brandklassen;
  v.geheel(b.gebruikers);
  v.geheel(b.bouwkundig);
  v.geheel(b.bezetting);
  v.geheel(b.brandgevaar);
  v.geheel(b.aantalkabels);
  v.geheel(b.vluchtweg);
  v.boolean(b.printen);
  v.geheel(b.land);
  v.geheel(b.bron);
  v.geheel(b.Bouwklasse);
  v.geheel(b.Sonderbauten);
  v.geheel(b.Weitere_Zuordnung);
  v.geheel(b.Gebruiksfunctie);
  v.geheel(b.Grenswaarden);
  v.geheel(b.Vrijgesteld);
  v.geheel(b.is_vast_ingesteld);
  v.tekst(b.ingestelde_klasse);
  v.boolean(k.ageing.erisUVstraling);
  v.boolean(k.ageing.eristrilling);
  v.boolean(k.ageing.verkeerdevochtigheid);
  v.boolean(k.ageing.eriscoating);
  v.boolean(k.ageing.afdrukken);
  lijst280& lca = k.LCA_CO2;
  v.geheel(lca.transportafstand);
  v.boolean(lca.ismetmantel);
  v.boolean(lca.afdrukken);
  v.geheel(lca.kernrecyclebaar);
  v.geheel(lca.isolatierecyclebaar);
  v.geheel(lca.afschermingrecyclebaar);
  v.geheel(lca.mantelrecyclebaar);
  v.boolean(lca.ishergebruik);
  v.boolean(k.supergeleidend.is_supergeleidend);
  v.reeel(k.supergeleidend.faktor_load);
  v.reeel(k.supergeleidend.faktor_impedantie);
  lijst230& g = k.grondwaterwizard;
  v.reeel(g.diepte_funicu_capillair);
  v.reeel(g.diepte_grondwater);
  v.reeel(g.diepte_kabels);
  v.geheel(g.regenval);
  v.geheel(g.grondsoort_pendulair);
  v.geheel(g.grondsoort_funicu_capillair);
  v.geheel(g.grondsoort_grondwater);
  v.geheel(g.grondsoort_backfill);
  v.boolean(g.eris_backfill);
  v.boolean(g.printen);
  indeling_naast_elkaar(v, k.wizard_naast_elkaar);
  lijst205& a = k.aanvraagformulier;
  v.geheel(a.uv);
  v.geheel(a.water);
  v.geheel(a.indegrond);
  v.geheel(a.chemisch);
  v.tekst(a.chemischestoffen);
  v.geheel(a.mechbelasting);
  v.geheel(a.trilling);
  v.geheel(a.dieren);
  v.geheel(a.buigstraal);
  v.tekst(a.materiaalarmering);
  v.tekst(a.materiaalmantel);
  v.boolean(a.is_tbv_motor);
  v.boolean(a.is_tbv_instrument);
  v.geheel(a.brandduur);
  // The colour texts are stored for the current language only.
  const int taal = std::clamp(taal_index, 0, 6);
  v.tekst(a.kleur3fasen[taal]);
  v.tekst(a.kleur1fase[taal]);
  v.tekst(a.kleurnul[taal]);
  v.tekst(a.kleuraarde[taal]);
  v.tekst(a.kleurschakel[taal]);
  v.tekst(a.kleurmantel[taal]);
  v.tekst(a.leverdatum);
  v.tekst(a.leveradres);
  v.tekst(a.nadereinfo1);
  v.tekst(a.nadereinfo2);
  v.boolean(k.is_IEC60364);
  v.boolean(k.is_NEN1010);
  v.boolean(k.is_AREI);
  v.boolean(k.is_BS7671);
  v.boolean(k.is_VDE0100);
  v.boolean(k.is_NEC);
  v.boolean(k.is_Enorm_is_verlichting);
  v.boolean(k.is_Enorm_incl_flexibel);
  v.boolean(k.is_NFC15100);
  v.geheel(k.overdimensionering);
  v.boolean(k.gebeugeld);
  v.reserve(kabel_reserve_regels, [&] {
    v.reeel(k.eris_altijdwind_faktor);
    v.geheel(k.eris_zon);
    v.reeel(k.eris_zon_faktor);
    v.geheel(k.eris_laagstof);
    v.reeel(k.eris_laagstof_faktor);
    v.boolean(k.is_OVE8101);
    v.aanvulling([&] {  // settings of the cable that users make and that had no line of their own
      v.tekst(k.kabelomschr);
      v.boolean(k.brandklassen.halogeenvrij);
      v.boolean(k.fb_kortsluitlengtehandhaventijdensbrand);
      v.boolean(k.fb_thermisch_meetellen);
      v.geheel(k.ageing.uren_maxbedrijfstemp_20000h);
      v.geheel(k.doorsnedenr_plus);
    });
  });
}

template <class V>
void indeling_kabel_route2(V& v, lijst2& k, lijst2& route1) {
  v.reeel(k.lengte);
  v.geheel(k.legwijze);
  v.geheel(k.configuratie);
  v.tekst(k.dubbele_legwijze_omschr);
  v.boolean(k.legwijze_is_inde_zee);
  v.geheel(k.naast_elkaar);
  v.geheel(k.onderlinge_afstand);
  v.reeel(k.grondweerstand_d);
  v.geheel(k.temp_amb);
  v.boolean(k.grondkabel_is_in_buis);
  v.reeel(k.grondkabeldiepte);
  v.boolean(k.meerderebuizenindegrond);
  v.boolean(k.gebeugeld);
  v.geheel(k.eenaderig_bundelsopafstand);
  v.geheel(k.eris_altijdwind);
  v.boolean(k.platvlakgelegd);
  v.geheel(k.aantalbanen_eronder);
  v.geheel(k.aantalbanen_ernaast);
  v.geheel(k.aantalbanen_eronder_afstandmeerminder);
  v.geheel(k.aantalbanen_ernaast_afstandmeerminder);
  v.geheel(k.aantalbanen_ernaastonder_welgeenluchtstroom);
  indeling_naast_elkaar(v, k.wizard_naast_elkaar);
  v.reserve(kabel_reserve_regels, [&] {
    v.reeel(k.eris_altijdwind_faktor);
    v.geheel(k.eris_zon);
    v.reeel(k.eris_zon_faktor);
    v.geheel(k.eris_laagstof);
    v.reeel(k.eris_laagstof_faktor);
    // Added: route-2 fields outside this section that differ from route 1.
    if constexpr (V::schrijven)
      schrijf_route2_verschillen(v.schrijver(), k, route1, [&v](double w, double geschreven) {
        v.noteer(QString::number(w), QString::number(geschreven, 'g', 15));
      });
    else if constexpr (V::lezen)
      lees_route2_verschillen(v.lezer(), k);
  });
}

#define AMPORA_KABELSECTIES(V)                         \
  template void indeling_kabel_route1<V>(V&, lijst2&); \
  template void indeling_kabel_route2<V>(V&, lijst2&, lijst2&);
AMPORA_KABELSECTIES(VeldSchrijver)
AMPORA_KABELSECTIES(VeldLezer)
AMPORA_KABELSECTIES(VeldVerzamelaar)
AMPORA_KABELSECTIES(VeldBezoeker)
#undef AMPORA_KABELSECTIES
