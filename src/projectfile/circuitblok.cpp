#include "projectfile/circuitblok.h"

#include "projectfile/catalogi.h"

constexpr int reserve_regels = 40;

template <class V>
void indeling_circuit(V& v, lijst1& c) {
  v.tekst(c.tag_nr);
  v.tekst(c.kast_naam);
  v.reeel(c.RX);
  v.boolean(c.RX_is_standaard);
  v.geheel(c.Unet);
  v.reeel(c.kW);
  v.geheel(c.L123);
  v.boolean(c.motor_is_uit_standaard_reeks);
  v.boolean(c.motor_heeft_standaard_cos);
  v.geheel(c.derating);
  v.reeel(c.nom_stroom);
  v.geheel(c.freq);
  v.boolean(c.fasen_is_3);
  v.boolean(c.acdc_is_ac);
  v.reeel(c.bedrijfs_uren);
  v.reeel(c.bedrijfs_uren_jaren);
  v.reeel(c.werkelijke_werktuig_belasting);
  v.boolean(c.eco_isopCO2);
  v.boolean(c.driefase_kabel_gebruikt_voor_1fasenul_permast);
  v.boolean(c.driefase_kabel_gebruikt_voor_1fasefase_permast);
  v.boolean(c.driefase_kabel_gebruikt_voor_2fasenul_permast);
  v.boolean(c.driefase_kabel_gebruikt_voor_2fasefase_permast);
  v.boolean(c.eenfase_kabel_gebruikt_voor_1fasenul_permast);
  v.geheel(c.IE);
  v.geheel(c.motorrendement_plus);
  v.reeel(c.cosphi);
  v.geheel(c.rpm);
  v.reeel(c.aanlooptijd);
  v.reeel(c.aanloopstroom);
  v.geheel(c.stelsel);
  v.geheel(c.aanraak_veilig);
  v.geheel(c.lichaamsvochtigheid);
  v.boolean(c.TT_IT_vreemde_delengeaard);
  v.boolean(c.medisch);
  v.reeel(c.generatorXd);
  v.boolean(c.generatorXd_door_programma_berekend);
  v.boolean(c.doeGeenKortsluitberekening);
  v.boolean(c.doetnietmeeinselectiviteitnaarboven);
  v.boolean(c.incl_terugwerking_en_nauwkeurigheidspanning);
  v.boolean(c.kortsluitingmaglangerduren);
  v.geheel(c.kortsluitingmaglangerduren_tijd);
  v.geheel(c.keuze_kortsluitvermogen_voeding);
  v.reeel(c.kortsluitvermogen_voeding_max);
  v.reeel(c.kortsluitvermogen_voeding_min);
  v.reeel(c.kortsluitvermogen_voeding_max_onbegrensd);
  v.reeel(c.kortsluitvermogen_voeding_min_onbegrensd);
  v.reeel(c.kortsluit_spanningsdaling_voeding);
  v.reeel(c.aanloop_sp_daling_in_MCC);
  v.geheel(c.zonnepaneelomv.PVkeuze);
  v.reeel(c.zonnepaneelomv.rendementomvormer);
  v.reeel(c.zonnepaneelomv.werkelijkeopbrengst);
  v.reeel(c.zonnepaneelomv.K_factor_ivm_Unet);
  v.geheel(c.zonnepaneelomv.strangen_aantal);
  v.boolean(c.zonnepaneelomv.PV_geg_afdrukken);
  v.geheel(c.asymmetrie);
  v.reserve(reserve_regels, [&] {
    v.boolean(c.driefase_kabel_gebruikt_voor_3fase_permast);
    v.boolean(c.driefase_kabel_gebruikt_voor_1of2fase_permast);
    v.aanvulling([&] {  // the DC supply entered on its own form
      v.reeel(c.DCvoeding.stroom_nom);
      v.reeel(c.DCvoeding.stroom_long);
      v.reeel(c.DCvoeding.stroom_short);
      v.reeel(c.DCvoeding.stroom_veryshort);
      v.reeel(c.DCvoeding.time_short);
      v.reeel(c.DCvoeding.time_veryshort);
    });
  });
}

// Fields 1 to 30 of both device sections.
template <class V>
void indeling_veiligheid_begin(V& v, lijst5& d) {
  v.geheel(d.circuit);
  v.reeel(d.zekering);
  v.geheel(d.veiligheidtype_serienr);
  v.boolean(d.fuse_in_serie);
  v.geheel(d.fuse_plus);
  v.geheel(d.fuse_parallel_ingesteld_door_gebruiker);
  v.geheel(d.automaat_tolerantie_thermisch);
  v.reeel(d.magnetische_instelling);
  v.geheel(d.instantaneous);
  v.geheel(d.automaat_tolerantie_instantaneous);
  v.reeel(d.instantaneous_instelling);
  v.geheel(d.automaat_tolerantie_magnetisch);
  v.geheel(d.th_bev);
  v.reeel(d.dt_t4);
  v.reeel(d.dt_t3);
  v.reeel(d.dt_t2);
  v.reeel(d.dt_t1);
  v.reeel(d.dt_i4);
  v.reeel(d.dt_i2);
  v.reeel(d.dt_i1);
  v.reeel(d.automaat_marge_electrtrip_release);
  v.tekst(d.note1);
  v.tekst(d.note2);
  v.tekst(d.note3);
  v.reeel(d.inverse_k_waarde);
  v.geheel(d.inversetimetype);
  v.reeel(d.Tr_timeshift);
  v.geheel(d.Tripclass);
  v.boolean(d.aardlek);
  v.geheel(d.selektiviteit);
}

// The fields after cascading, up to berekenenopbasisIbipvI2, of both device sections.
template <class V>
void indeling_veiligheid_eind(V& v, lijst5& d) {
  v.boolean(d.parallel_gezamenlijk_beveiligd);
  v.geheel(d.limiterend);
  v.reeel(d.limiterend_instelling);
  v.reeel(d.prcnt80_is_nvt);
  v.boolean(d.InN50prcnt);
  v.boolean(d.automaat_is_DC_geschikt);
  v.boolean(d.automaat_is_n50Hz_geschikt);
  v.reeel(d.userinstelling_correctie_automaat_DC_voor_therm);
  v.reeel(d.userinstelling_correctie_automaat_DC_voor_magn);
  v.reeel(d.userinstelling_correctie_automaat_n50Hz_voor_therm);
  v.reeel(d.userinstelling_correctie_automaat_n50Hz_voor_magn);
  v.boolean(d.magnvertraagd);
  v.reeel(d.tijd_magn_vanaf);
  v.reeel(d.tijd_thermisch_vanaf);
  v.vuller_reeel();
  v.reeel(d.tijd_grafischweergeven_automaat_vanaf);
  v.reeel(d.tijd_grafischweergeven_zekering_vanaf);
  v.reeel(d.tijd_selectiviteitstroomdoorlaat_zekering);
  v.geheel(d.temp_panel);
  v.geheel(d.temp_panel_gecompenseerd);
  v.boolean(d.automaten_tegen_elkaar);
  v.boolean(d.automaten_extendedrange);
  v.geheel(d.is_eindgroep);
  v.reeel(d.afwijkende_max_kortsluittijd_doorgebruikeringesteld);
  v.boolean(d.berekenenopbasisIbipvI2);
}

template <class V>
void indeling_electrip(V& v, lijst5& d) {
  v.boolean(d.electrip);
  v.reeel(d.electrip_t1);
  v.reeel(d.electrip_I1);
  v.reeel(d.electrip_t12);
  v.reeel(d.electrip_t2);
  v.reeel(d.electrip_I2);
}

template <class V>
void indeling_veiligheid(V& v, lijst5& d) {
  indeling_veiligheid_begin(v, d);
  v.geheel(d.filiatie);
  indeling_veiligheid_eind(v, d);
  lijst510& s = d.stepup;
  v.reeel(s.kVA);
  v.reeel(s.overzet);
  v.boolean(s.bevlgng_is_prim_op_stepup);
  v.boolean(s.voedingskabel_is_prim_op_stepup);
  v.boolean(s.UPS_is_prim_op_stepup);
  v.boolean(s.keuze_RX_berekenen_uitUK);
  v.geheel(s.type_stepuptrafo);
  v.reeel(s.R_stepup);
  v.reeel(s.X_stepup);
  v.reeel(s.uk);
  v.reeel(s.kortsluitverlies);
  v.boolean(s.keuze_RX_opgegeven);
  v.geheel(d.UPS.soort);
  v.geheel(d.UPS.Inom);
  v.reeel(d.UPS.Ik);
  lijst516& fo = d.freqomv;
  v.reeel(fo.fo_kortsl_begrenzing);
  v.reeel(fo.fo_arbeidsfactor);
  v.geheel(fo.fo_ingangsharmonischen);
  v.geheel(fo.fo_uitgangsharmonischen);
  v.boolean(fo.fo_ingangsfilteraanwezig);
  v.boolean(fo.fo_ingangsactieffilteraanwezig);
  v.boolean(fo.fo_ingang12diodes);
  v.boolean(fo.fo_uitgangsfilteraanwezig);
  for (int n = 1; n <= 3; ++n) {
    lijst514& e = d.extrakabel[n];
    v.geheel(e.lengte);
    v.geheel(e.doorsnedenr);
    v.geheel(e.parallel);
    v.geheel(e.nul);
    v.geheel(e.nulvastedoorsnedenr);
    v.geheel(e.afscherming);
    v.geheel(e.afgeschermdvastedoorsnedenr);
    v.geheel(e.flexibel);
    v.reeel(e.adertemp);
    v.boolean(e.cu_ipv_al);
    v.tekst(e.naam);
  }
  v.reserve(reserve_regels, [&] {
    v.reeel(d.softst.ss_aanloopstroom);
    v.aanvulling([&] { indeling_electrip(v, d); });
  });
}

template <class V>
void indeling_veiligheid_serie(V& v, lijst5& d) {
  indeling_veiligheid_begin(v, d);
  indeling_veiligheid_eind(v, d);
  v.reserve(reserve_regels, [&] {
    v.aanvulling([&] {  // cascading and the electronic trip unit of the device in series
      v.geheel(d.filiatie);
      indeling_electrip(v, d);
    });
  });
}

namespace {
// Old circuit codes of the device, renumbered when read.
void na_lezen_veiligheid(lijst5& d) {
  if (d.circuit == 98) d.circuit = 56;
  if (d.circuit == 99) d.circuit = 57;
  if (d.softst.ss_aanloopstroom < 0.001) d.softst.ss_aanloopstroom = d.softst.ss_aanloopstroom_3_3fasedefault;
}

bool mag_melden(VeldLezer& v) {
  return !v.proef() && !v.fout();
}
}  // namespace

template <class V>
void indeling_circuitblok(V& v, const Circuitblok& b, int module, int deel) {
  v.kop("------------- energy parameters -------------");
  indeling_circuit(v, b.circuit);
  v.kop("------------- cable route 1 -------------");
  indeling_kabel_route1(v, b.kabel);
  if constexpr (V::lezen)
    if (mag_melden(v)) meld_vervangend_kabeltype(module, deel, b.kabel);
  v.kop("------------- cable route 2 -------------");
  // Route 2 takes every field of route 1 that its own section does not hold.
  if constexpr (V::lezen) b.kabel_route2 = b.kabel;
  indeling_kabel_route2(v, b.kabel_route2, b.kabel);
  v.kop("------------- circuitry -------------");
  indeling_veiligheid(v, b.veiligheid);
  if constexpr (V::lezen) {
    if (mag_melden(v)) meld_vervangend_veiligheidtype(module, deel, b.veiligheid);
    na_lezen_veiligheid(b.veiligheid);
  }
  v.kop("------------- circuitry in series -------------");
  if (b.veiligheid.fuse_in_serie && !v.fout()) {
    indeling_veiligheid_serie(v, b.veiligheid_serie);
    if constexpr (V::lezen)
      if (mag_melden(v)) meld_vervangend_veiligheidtype(module, deel, b.veiligheid_serie);
  }
  v.einde("end_of_do_load_basis_amx_circuit_", 120);
}

#define AMPORA_CIRCUITBLOK_INDELINGEN(V)                                   \
  template void indeling_circuitblok<V>(V&, const Circuitblok&, int, int); \
  template void indeling_circuit<V>(V&, lijst1&);                          \
  template void indeling_veiligheid<V>(V&, lijst5&);                       \
  template void indeling_veiligheid_serie<V>(V&, lijst5&);
AMPORA_CIRCUITBLOK_INDELINGEN(VeldSchrijver)
AMPORA_CIRCUITBLOK_INDELINGEN(VeldLezer)
AMPORA_CIRCUITBLOK_INDELINGEN(VeldVerzamelaar)
AMPORA_CIRCUITBLOK_INDELINGEN(VeldBezoeker)
#undef AMPORA_CIRCUITBLOK_INDELINGEN

// The writer only reads the records; the layouts take them by reference for the reader's sake.
void do_save_basis_amx_circuit(RegelSchrijver& f, const lijst1& circuit, const lijst2& kabel,
                               const lijst2& kabel_route2, const lijst5& veiligheid,
                               const lijst5& veiligheid_serie) {
  VeldSchrijver v(f);
  indeling_circuitblok(
      v,
      Circuitblok{const_cast<lijst1&>(circuit), const_cast<lijst2&>(kabel), const_cast<lijst2&>(kabel_route2),
                  const_cast<lijst5&>(veiligheid), const_cast<lijst5&>(veiligheid_serie)},
      0, 0);
}

void do_load_basis_amx_circuit_761(int module, int deel, VeldLezer& f, lijst1& circuit, lijst2& kabel,
                                   lijst2& kabel_route2, lijst5& veiligheid, lijst5& veiligheid_serie) {
  indeling_circuitblok(f, Circuitblok{circuit, kabel, kabel_route2, veiligheid, veiligheid_serie}, module,
                       deel);
}
