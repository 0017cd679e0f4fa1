// The circuit block of the older formats: the block itself and its first record, the circuit record.
#include "projectfile/oud_blok.h"

namespace {

constexpr Formaten alle = formaten(650, 760);

#define CIRCUIT(veld) [](OudBlokLezing& x, int) { return &x.b.circuit.veld; }

// Corrections of single values right after their line.
void negatief_wordt_nul(OudBlokLezing&, void* p, int) {
  if (waarde_van<int>(p) < 0) waarde_van<int>(p) = 0;
}
template <double lijst1::*vervanging>
void onder_1e4_wordt(OudBlokLezing& x, void* p, int) {
  if (waarde_van<double>(p) < 0.0001) waarde_van<double>(p) = x.b.circuit.*vervanging;
}

// Formats before 710 hold no unlimited supply currents (706 holds them in its reserve, read later): the
// calculation takes the supply from those, so they follow the currents the file gives, as a circuit of the
// defaults file does. Left at the defaults they contradicted the file's supply.
template <double lijst1::*onbegrensd>
void ook_onbegrensd(OudBlokLezing& x, void* p, int) {
  if (x.formaat < 710) x.b.circuit.*onbegrensd = waarde_van<double>(p);
}

OudRecord<OudBlokLezing> maak_circuitrecord() {
  OudRecord<OudBlokLezing> r;
  r.reservegrootte = oud_blok_reserve;
  r.hoofd.tekst(formaten(721, 760), CIRCUIT(tag_nr))
      .tekst(formaten(721, 760), CIRCUIT(kast_naam))
      .reeel(formaten(750, 760), CIRCUIT(RX))
      .boolean(formaten(750, 760), CIRCUIT(RX_is_standaard))
      .geheel(alle, CIRCUIT(Unet))
      .reeel(alle, CIRCUIT(kW))
      .geheel(formaten(681, 760), CIRCUIT(L123))
      .boolean(alle, CIRCUIT(motor_is_uit_standaard_reeks))
      .boolean(alle, CIRCUIT(motor_heeft_standaard_cos))
      .geheel(formaten(751, 760), CIRCUIT(derating))
      .reeel(alle, CIRCUIT(nom_stroom))
      .geheel(alle, CIRCUIT(freq))
      .boolean(alle, CIRCUIT(fasen_is_3))
      .boolean(alle, CIRCUIT(acdc_is_ac))
      .reeel(formaten(740, 760), CIRCUIT(bedrijfs_uren))
      .reeel(formaten(740, 760), CIRCUIT(bedrijfs_uren_jaren))
      .reeel(formaten(740, 760), CIRCUIT(werkelijke_werktuig_belasting))
      .boolean(formaten(751, 760), CIRCUIT(eco_isopCO2))
      .boolean(alle, CIRCUIT(driefase_kabel_gebruikt_voor_1fasenul_permast))
      .boolean(alle, CIRCUIT(driefase_kabel_gebruikt_voor_1fasefase_permast))
      .boolean(alle, CIRCUIT(driefase_kabel_gebruikt_voor_2fasenul_permast))
      .boolean(alle, CIRCUIT(driefase_kabel_gebruikt_voor_2fasefase_permast))
      .boolean(alle, CIRCUIT(eenfase_kabel_gebruikt_voor_1fasenul_permast))
      .geheel(alle, CIRCUIT(IE))
      .geheel(alle, CIRCUIT(motorrendement_plus))
      .reeel(alle, CIRCUIT(cosphi))
      .geheel(alle, CIRCUIT(rpm))
      .reeel(alle, CIRCUIT(aanlooptijd))
      .geheel(formaat(650), CIRCUIT(aanlooptijd_ster_d_default))
      .reeel(alle, CIRCUIT(aanloopstroom))
      .geheel(alle, CIRCUIT(stelsel))
      .geheel(alle, CIRCUIT(aanraak_veilig))
      .geheel(formaten(705, 751), CIRCUIT(lichaamsvochtigheid))
      .haak(negatief_wordt_nul)  // these writers had no negative code
      .geheel(formaten(650, 704) | formaat(760), CIRCUIT(lichaamsvochtigheid))
      .boolean(alle, CIRCUIT(medisch))
      .reeel(alle, CIRCUIT(generatorXd))
      .boolean(formaten(672, 760), CIRCUIT(generatorXd_door_programma_berekend))
      .boolean(alle, CIRCUIT(doeGeenKortsluitberekening))
      .boolean(formaten(671, 760), CIRCUIT(doetnietmeeinselectiviteitnaarboven))
      .boolean(formaten(721, 760), CIRCUIT(incl_terugwerking_en_nauwkeurigheidspanning))
      .boolean(alle, CIRCUIT(kortsluitingmaglangerduren))
      .geheel(alle, CIRCUIT(kortsluitingmaglangerduren_tijd))
      .geheel(alle, CIRCUIT(keuze_kortsluitvermogen_voeding))
      .reeel(formaten(681, 760), CIRCUIT(kortsluitvermogen_voeding_max))
      .haak(ook_onbegrensd<&lijst1::kortsluitvermogen_voeding_max_onbegrensd>)
      .reeel(formaten(700, 760), CIRCUIT(kortsluitvermogen_voeding_min))
      .haak(ook_onbegrensd<&lijst1::kortsluitvermogen_voeding_min_onbegrensd>)
      .reeel(formaten(710, 760), CIRCUIT(kortsluitvermogen_voeding_max_onbegrensd))
      .reeel(formaten(710, 760), CIRCUIT(kortsluitvermogen_voeding_min_onbegrensd))
      .reeel(formaten(671, 680) | formaten(700, 760), CIRCUIT(kortsluit_spanningsdaling_voeding))
      .reeel(formaten(671, 760), CIRCUIT(aanloop_sp_daling_in_MCC))
      .geheel(formaten(671, 760), CIRCUIT(zonnepaneelomv.PVkeuze))
      .reeel(formaten(672, 760), CIRCUIT(zonnepaneelomv.rendementomvormer))
      .reeel(formaten(672, 760), CIRCUIT(zonnepaneelomv.werkelijkeopbrengst))
      .reeel(formaten(681, 760), CIRCUIT(zonnepaneelomv.K_factor_ivm_Unet))
      .geheel(formaten(681, 760), CIRCUIT(zonnepaneelomv.strangen_aantal))
      .boolean(formaten(720, 760), CIRCUIT(zonnepaneelomv.PV_geg_afdrukken))
      .geheel(formaten(672, 760), CIRCUIT(asymmetrie));
  // Values that later formats moved into the record stood in the first reserve lines.
  r.reserve.boolean(formaat(670), CIRCUIT(doetnietmeeinselectiviteitnaarboven))
      .geheel(formaat(670), CIRCUIT(zonnepaneelomv.PVkeuze))
      .boolean(formaat(671), CIRCUIT(generatorXd_door_programma_berekend))
      .reeel(formaat(671), CIRCUIT(zonnepaneelomv.rendementomvormer))
      .reeel(formaat(671), CIRCUIT(zonnepaneelomv.werkelijkeopbrengst))
      .geheel(formaat(671), CIRCUIT(asymmetrie))
      .reeel(formaten(672, 680), CIRCUIT(zonnepaneelomv.K_factor_ivm_Unet))
      .haak([](OudBlokLezing&, void* p, int) {
        if (waarde_van<double>(p) <= 0.0001) waarde_van<double>(p) = 1.0;
      })
      .geheel(formaten(672, 680), CIRCUIT(zonnepaneelomv.strangen_aantal))
      .haak([](OudBlokLezing&, void* p, int) {
        if (waarde_van<int>(p) == 0) waarde_van<int>(p) = 1;
      })
      .reeel(formaat(681), CIRCUIT(kortsluitvermogen_voeding_min))
      .haak([](OudBlokLezing& x, void* p, int) {
        if (waarde_van<double>(p) < 0.001) waarde_van<double>(p) = x.b.circuit.kortsluitvermogen_voeding_max;
        ook_onbegrensd<&lijst1::kortsluitvermogen_voeding_min_onbegrensd>(x, p, 0);
      })
      .reeel(formaat(681), CIRCUIT(kortsluit_spanningsdaling_voeding))
      .haak([](OudBlokLezing& x, void* p, int) {
        if (waarde_van<double>(p) < 1.0)
          waarde_van<double>(p) = x.b.circuit.kortsluit_spanningsdaling_voeding_default;
      })
      .reeel(formaat(706), CIRCUIT(kortsluitvermogen_voeding_max_onbegrensd))
      .haak(onder_1e4_wordt<&lijst1::kortsluitvermogen_voeding_max>)
      .reeel(formaat(706), CIRCUIT(kortsluitvermogen_voeding_min_onbegrensd))
      .haak(onder_1e4_wordt<&lijst1::kortsluitvermogen_voeding_min>)
      .boolean(formaat(711), CIRCUIT(zonnepaneelomv.PV_geg_afdrukken))
      .boolean(formaat(720), CIRCUIT(incl_terugwerking_en_nauwkeurigheidspanning))
      .tekst(formaat(720), CIRCUIT(tag_nr))
      .tekst(formaat(720), CIRCUIT(kast_naam))
      .reeel(formaat(730), CIRCUIT(bedrijfs_uren))
      .alleen_boven(0.1)  // an unfilled reserve line holds 0
      .reeel(formaat(730), CIRCUIT(bedrijfs_uren_jaren))
      .alleen_boven(0.1)
      .reeel(formaat(730), CIRCUIT(werkelijke_werktuig_belasting))
      .alleen_boven(0.1)
      .reeel(formaat(741), CIRCUIT(RX))
      .boolean(formaat(741), CIRCUIT(RX_is_standaard))
      .weg(formaat(750), OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak([](OudBlokLezing& x, void* p, int) {  // exactly "TRUE", as this writer's reader compared it
        x.b.circuit.eco_isopCO2 = waarde_van<QString>(p) == QLatin1String("TRUE");
      })
      .geheel(formaat(750), CIRCUIT(derating));
  return r;
}

#undef CIRCUIT

}  // namespace

int oud_blok_reserve(int formaat) {
  return formaat <= 706 ? 10 : formaat <= 720 ? 20 : 40;
}

bool is_versie_730_62(const QString& versietekst) {
  return versietekst == QLatin1String("7.3.0-62") || versietekst == QLatin1String("7.3.0-63");
}

int oud_blok_eindfout(int formaat) {
  // 670 to 711 count their block markers from 101 on.
  static constexpr int eerdere[] = {670, 671, 672, 680, 681, 700, 701, 702, 703, 704, 705, 706, 710, 711};
  for (int i = 0; i < 14; ++i)
    if (eerdere[i] == formaat) return 101 + i;
  switch (formaat) {
    case 720:
      return 115;
    case 721:
      return 116;
    case 730:
      return 118;
    case 740:
      return 119;
    default:
      return 120;
  }
}

const OudRecord<OudBlokLezing>& oud_circuitrecord() {
  return eenmalig<maak_circuitrecord>();
}

void do_load_basis_amx_circuit_oud(int formaat, const QString& versietekst, int module, int deel,
                                   VeldLezer& v, const Circuitblok& b) {
  OudBlokLezing x(v, formaat, b, module, deel);
  x.versie_730_62 = formaat == 730 && is_versie_730_62(versietekst);
  lees_record(x, oud_circuitrecord());
  x.route = &b.kabel;
  lees_record(x, oud_kabelrecord_route1());
  if (v.fout()) return;
  // From 711 route 2 holds only the fields it may have of its own and takes every other field from
  // route 1; before, route 2 keeps what it held but for its own lines.
  if (formaat >= 711) b.kabel_route2 = b.kabel;
  x.route = &b.kabel_route2;
  lees_record(x, oud_kabelrecord_route2());
  lees_record(x, oud_veiligheidrecord());
  if (formaat >= 702 && b.veiligheid.fuse_in_serie && !v.fout()) {
    x.apparaat = &b.veiligheid_serie;
    lees_record(x, oud_serierecord());
  }
  if (formaat >= 670) v.einde("end_of_do_load_basis_amx_circuit_", oud_blok_eindfout(formaat));
}
