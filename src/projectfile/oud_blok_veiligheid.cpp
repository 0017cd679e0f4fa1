// The device records of the circuit block of the older formats: the device, and the device in series
// when the device says there is one. Both are read by one table; the rows that only one of them has
// name their formats by record.
#include "projectfile/catalogi.h"
#include "projectfile/oud_blok.h"

namespace {

using Tabel = OudTabel<OudBlokLezing>;
constexpr Formaten alle = formaten(650, 760);
constexpr Formaten vanaf_720 = formaten(720, 760);
constexpr Formaten geen{};

#define APPARAAT(veld) [](OudBlokLezing& x, int) { return &x.apparaat->veld; }
#define EXTRAKABEL(veld) [](OudBlokLezing& x, int i) { return &x.apparaat->extrakabel[i].veld; }

// A reserve line unfilled by its writer holds 0; the record's default then applies.
template <int lijst5::*veld, int lijst5::*standaard>
void nul_is_standaard(OudBlokLezing& x, void* p, int) {
  if (waarde_van<int>(p) == 0) x.apparaat->*veld = x.apparaat->*standaard;
}

// 750 and 751 moved the instantaneous and limiting settings into fields of their own: a setting still
// held as a level moves across.
void instantaneous_naar_instelling(lijst5& d) {
  if (d.instantaneous >= 1 && d.instantaneous_instelling <= 0.001) {
    d.instantaneous_instelling = d.instantaneous;
    d.instantaneous = 1;
  }
}
void limiterend_naar_instelling(lijst5& d) {
  if (d.limiterend >= 2 && d.limiterend_instelling <= 0.001) {
    d.limiterend_instelling = d.limiterend;
    d.limiterend = 2;
  }
}

// 730 reserve: a frequency-converter value of 0.1 or less (an unfilled line) takes the record's default.
template <double lijst516::*veld, double lijst516::*standaard>
void fo_reeel(OudBlokLezing& x, void* p, int) {
  const double w = waarde_van<double>(p);
  lijst516& fo = x.apparaat->freqomv;
  fo.*veld = w > 0.1 ? w : fo.*standaard;
}
template <int lijst516::*veld, int lijst516::*standaard>
void fo_geheel(OudBlokLezing& x, void* p, int) {
  const double w = waarde_van<double>(p);
  lijst516& fo = x.apparaat->freqomv;
  if (!(w > 0.1)) {
    fo.*veld = fo.*standaard;
    return;
  }
  int afgerond = 0;
  if (rond_geheel(x.lezer(), w, afgerond)) fo.*veld = afgerond;
}
// 730 reserve flags: "0" (an unfilled line) gives `bij_nul`.
template <bool lijst516::*veld, bool bij_nul>
void fo_vlag(OudBlokLezing& x, void* p, int) {
  const QString& t = waarde_van<QString>(p);
  x.apparaat->freqomv.*veld = t == QLatin1String("0") ? bij_nul : t.toUpper() == QLatin1String("TRUE");
}

// 706 writes the final-circuit choice as a text: exactly "FALSE" or "TRUE", anything else leaves 99
// and the device reserve holds the value.
void eindgroep_706(OudBlokLezing& x, void* p, int) {
  const QString& t = waarde_van<QString>(p);
  x.apparaat->is_eindgroep = t == QLatin1String("FALSE") ? 0 : t == QLatin1String("TRUE") ? 1 : 99;
}
// Its line in the device reserve: a whole number where the choice is open, otherwise any text.
void eindgroep_reserve_706(OudBlokLezing& x, void* p, int) {
  if (x.apparaat->is_eindgroep != 99) return;
  const QString& t = waarde_van<QString>(p);
  qint64 w = 0;
  if (lees_geheel_getal_strikt(t, w) && w >= INT_MIN && w <= INT_MAX)
    x.apparaat->is_eindgroep = static_cast<int>(w);
  else
    x.lezer().weiger(LeesFoutSoort::geen_geheel_getal, t);
}
// 706: a screen line "dummy" says the screens stand in the device reserve; any other line is TRUE or
// FALSE. The last cable decides.
void scherm_706(OudBlokLezing& x, void* p, int i) {
  const QString& t = waarde_van<QString>(p);
  x.dummy = t == QLatin1String("dummy");
  if (x.dummy) {
    x.apparaat->extrakabel[i].afscherming = 0;
  } else if (t.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ||
             t.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
    x.apparaat->extrakabel[i].afscherming = t.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
  } else {
    x.lezer().weiger(LeesFoutSoort::verkeerde_regel, t, QStringLiteral("TRUE/FALSE"));
  }
}

void begin(Tabel& t, bool serie) {
  t.geheel(alle, APPARAAT(circuit))
      .reeel(alle, APPARAAT(zekering))
      .geheel(alle, APPARAAT(veiligheidtype_serienr))
      .benoem("veiligheidtype")
      .haak([](OudBlokLezing& x, void*, int) {
        if (!x.proef()) meld_vervangend_veiligheidtype(x.module, x.deel, *x.apparaat);
      })
      .boolean(formaten(702, 760), APPARAAT(fuse_in_serie))
      .benoem("in_serie")
      .geheel(alle, APPARAAT(fuse_plus))
      .geheel(formaten(704, 760), APPARAAT(fuse_parallel_ingesteld_door_gebruiker))
      .geheel(formaat(760), APPARAAT(automaat_tolerantie_thermisch))
      .reeel(alle, APPARAAT(magnetische_instelling))
      .reeel(formaten(721, 741), APPARAAT(instantaneous_instelling))
      .geheel_uit_reeel(formaat(750), APPARAAT(instantaneous))
      .geheel(formaten(751, 760), APPARAAT(instantaneous))
      .geheel(formaten(751, 760), APPARAAT(automaat_tolerantie_instantaneous))
      .reeel(formaten(751, 760), APPARAAT(instantaneous_instelling))
      .geheel(formaten(670, 760), APPARAAT(automaat_tolerantie_magnetisch))
      .geheel(alle, APPARAAT(th_bev))
      .reeel(alle, APPARAAT(dt_t4))
      .reeel(alle, APPARAAT(dt_t3))
      .reeel(alle, APPARAAT(dt_t2))
      .reeel(alle, APPARAAT(dt_t1))
      .reeel(alle, APPARAAT(dt_i4))
      .reeel(alle, APPARAAT(dt_i2))
      .reeel(alle, APPARAAT(dt_i1))
      .reeel(formaten(706, 760), APPARAAT(automaat_marge_electrtrip_release))
      .tekst(alle, APPARAAT(note1))
      .tekst(alle, APPARAAT(note2))
      .tekst(formaten(706, 760), APPARAAT(note3))
      .reeel(alle, APPARAAT(inverse_k_waarde))
      .geheel(formaten(702, 760), APPARAAT(inversetimetype))
      .reeel(formaten(701, 760), APPARAAT(Tr_timeshift))
      .geheel(formaten(701, 760), APPARAAT(Tripclass))
      .boolean(alle, APPARAAT(aardlek))
      .geheel(alle, APPARAAT(selektiviteit))
      .geheel(serie ? geen : formaten(721, 760), APPARAAT(filiatie))
      .boolean(alle, APPARAAT(parallel_gezamenlijk_beveiligd))
      .geheel(alle, APPARAAT(limiterend))
      // 710 (the device only), 711 and 720 kept a limiting level of 2 or more in the next line; later
      // formats drop that line.
      .weg(serie ? formaten(711, 741) : formaten(710, 741), OudSoort::geheel)
      .haak([](OudBlokLezing& x, void* p, int) {
        if (x.formaat <= 720 && x.apparaat->limiterend >= 2) x.apparaat->limiterend = waarde_van<int>(p);
      })
      .reeel(formaten(750, 760), APPARAAT(limiterend_instelling))
      .reeel(serie ? formaat(760) : formaten(740, 760), APPARAAT(prcnt80_is_nvt))
      .boolean(formaat(760), APPARAAT(InN50prcnt))
      .boolean(formaten(681, 760), APPARAAT(automaat_is_DC_geschikt))
      .boolean(formaten(721, 760), APPARAAT(automaat_is_n50Hz_geschikt))
      .reeel(formaten(721, 760), APPARAAT(userinstelling_correctie_automaat_DC_voor_therm))
      .reeel(formaten(721, 760), APPARAAT(userinstelling_correctie_automaat_DC_voor_magn))
      .reeel(formaten(721, 760), APPARAAT(userinstelling_correctie_automaat_n50Hz_voor_therm))
      .reeel(formaten(721, 760), APPARAAT(userinstelling_correctie_automaat_n50Hz_voor_magn))
      .boolean(formaten(672, 760), APPARAAT(magnvertraagd))
      .reeel(alle, APPARAAT(tijd_magn_vanaf))
      .reeel(alle, APPARAAT(tijd_thermisch_vanaf))
      .weg(alle, OudSoort::reeel)
      .reeel(vanaf_720, APPARAAT(tijd_grafischweergeven_automaat_vanaf))
      .reeel(vanaf_720, APPARAAT(tijd_grafischweergeven_zekering_vanaf))
      .reeel(vanaf_720, APPARAAT(tijd_selectiviteitstroomdoorlaat_zekering))
      .geheel(alle, APPARAAT(temp_panel))
      .geheel(formaten(710, 760), APPARAAT(temp_panel_gecompenseerd))
      .boolean(alle, APPARAAT(automaten_tegen_elkaar))
      .boolean(formaten(721, 760), APPARAAT(automaten_extendedrange))
      .vlag_geheel(serie ? formaten(650, 706) : formaten(650, 705), APPARAAT(is_eindgroep))
      .weg(serie ? geen : formaat(706), OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak(eindgroep_706)
      .geheel(formaten(710, 760), APPARAAT(is_eindgroep))
      .reeel(formaten(700, 760), APPARAAT(afwijkende_max_kortsluittijd_doorgebruikeringesteld))
      .boolean(formaat(760), APPARAAT(berekenenopbasisIbipvI2));
}

// Step-up transformer, UPS, frequency converter and extra supply cables: the device record holds them
// from 670 on (the extra cables from 671), the record of a device in series, which came with 702, up to
// 730.
void onderdelen(Tabel& t, bool serie) {
  const int tot = serie ? 730 : 760;
  const Formaten basis = formaten(670, tot);
  const Formaten vanaf_671 = formaten(671, tot);
  const Formaten vanaf_700 = formaten(700, tot);
  const Formaten vanaf_710 = formaten(710, tot);
  const Formaten vanaf_740 = serie ? geen : formaten(740, 760);
  const Formaten vanaf_741 = serie ? geen : formaten(741, 760);
  t.reeel(basis, APPARAAT(stepup.kVA))
      .reeel(basis, APPARAAT(stepup.overzet))
      .boolean(vanaf_671, APPARAAT(stepup.bevlgng_is_prim_op_stepup))
      .boolean(vanaf_700, APPARAAT(stepup.voedingskabel_is_prim_op_stepup))
      .boolean(vanaf_700, APPARAAT(stepup.UPS_is_prim_op_stepup))
      .boolean(vanaf_740, APPARAAT(stepup.keuze_RX_berekenen_uitUK))
      .geheel(vanaf_740, APPARAAT(stepup.type_stepuptrafo))
      .reeel(vanaf_741, APPARAAT(stepup.R_stepup))
      .reeel(vanaf_741, APPARAAT(stepup.X_stepup))
      .reeel(vanaf_740, APPARAAT(stepup.uk))
      .reeel(vanaf_740, APPARAAT(stepup.kortsluitverlies))
      .boolean(vanaf_741, APPARAAT(stepup.keuze_RX_opgegeven))
      .geheel(basis, APPARAAT(UPS.soort))
      .geheel(basis, APPARAAT(UPS.Inom))
      .reeel(basis, APPARAAT(UPS.Ik))
      .reeel(vanaf_740, APPARAAT(freqomv.fo_kortsl_begrenzing))
      .reeel(vanaf_740, APPARAAT(freqomv.fo_arbeidsfactor))
      .geheel(vanaf_740, APPARAAT(freqomv.fo_ingangsharmonischen))
      .geheel(vanaf_740, APPARAAT(freqomv.fo_uitgangsharmonischen))
      .boolean(vanaf_740, APPARAAT(freqomv.fo_ingangsfilteraanwezig))
      .boolean(vanaf_740, APPARAAT(freqomv.fo_ingangsactieffilteraanwezig))
      .boolean(vanaf_740, APPARAAT(freqomv.fo_ingang12diodes))
      .boolean(vanaf_740, APPARAAT(freqomv.fo_uitgangsfilteraanwezig))
      .herhaal(1, 3, [&] {
        t.geheel(vanaf_671, EXTRAKABEL(lengte))
            .geheel(vanaf_671, EXTRAKABEL(doorsnedenr))
            .geheel(vanaf_671, EXTRAKABEL(parallel))
            .geheel(vanaf_671, EXTRAKABEL(nul))
            .geheel(vanaf_710, EXTRAKABEL(nulvastedoorsnedenr))
            .vlag_geheel(serie ? formaten(671, 706) : formaten(671, 705), EXTRAKABEL(afscherming))
            .weg(serie ? geen : formaat(706), OudSoort::tekst)
            .schrijf_als(OudSoort::boolean)
            .haak(scherm_706)
            .geheel(vanaf_710, EXTRAKABEL(afscherming))
            .geheel(vanaf_710, EXTRAKABEL(afgeschermdvastedoorsnedenr))
            .geheel(vanaf_710, EXTRAKABEL(flexibel))
            .reeel(vanaf_671, EXTRAKABEL(adertemp))
            .boolean(vanaf_671, EXTRAKABEL(cu_ipv_al))
            .tekst(vanaf_671, EXTRAKABEL(naam));
      });
}

// The reserve values of 660 to 706; 706 fills the device's reserve entirely.
void reserve_650(Tabel& t, bool serie) {
  t.geheel(formaat(660), APPARAAT(automaat_tolerantie_magnetisch))
      .haak([](OudBlokLezing&, void* p, int) {
        if (waarde_van<int>(p) < 5) waarde_van<int>(p) = 5;
      })
      .boolean(formaat(671), APPARAAT(magnvertraagd))
      .boolean(formaat(680), APPARAAT(automaat_is_DC_geschikt))
      .reeel(formaat(681), APPARAAT(afwijkende_max_kortsluittijd_doorgebruikeringesteld))
      .boolean(formaat(681), APPARAAT(stepup.voedingskabel_is_prim_op_stepup))
      .boolean(formaat(681), APPARAAT(stepup.UPS_is_prim_op_stepup))
      .reeel(formaat(700), APPARAAT(Tr_timeshift))
      .haak([](OudBlokLezing&, void* p, int) {
        double& w = waarde_van<double>(p);
        if (w < 1.0 || w == 5.0) w = 0;
      })
      .geheel(formaat(700), APPARAAT(Tripclass))
      .geheel(formaat(701), APPARAAT(inversetimetype))
      .haak([](OudBlokLezing&, void* p, int) {
        if (waarde_van<int>(p) == 0) waarde_van<int>(p) = 1;
      })
      .boolean(formaat(701), APPARAAT(fuse_in_serie))
      .geheel(serie ? geen : formaat(703), APPARAAT(fuse_parallel_ingesteld_door_gebruiker))
      .haak([](OudBlokLezing&, void* p, int) {
        if (waarde_van<int>(p) < 1) waarde_van<int>(p) = 1;
      })
      .reeel(formaat(705), APPARAAT(automaat_marge_electrtrip_release))
      .haak([](OudBlokLezing&, void* p, int) {
        if (waarde_van<double>(p) < 0.1) waarde_van<double>(p) = 2.0;
      })
      .tekst(formaat(705), APPARAAT(note3))
      .geheel(serie ? formaat(706) : geen, APPARAAT(temp_panel_gecompenseerd));
  // 706, the device: screens and fixed screen sizes of the extra cables, the final-circuit choice where
  // its line left it open, the compensated panel temperature and the limiting level. Kept as its writer
  // had it on purpose: what these lines mean depends on what the block said before them.
  const Formaten apparaat_706 = serie ? geen : formaat(706);
  t.herhaal(1, 3, [&] {
    t.weg(apparaat_706, OudSoort::tekst)
        .schrijf_als(OudSoort::geheel)
        .haak([](OudBlokLezing& x, void* p, int i) {
          if (x.dummy) x.apparaat->extrakabel[i].afscherming = tekst_als_geheel(waarde_van<QString>(p));
        })
        .geheel(apparaat_706, EXTRAKABEL(afgeschermdvastedoorsnedenr));
  });
  t.weg(apparaat_706, OudSoort::tekst)
      .schrijf_als(OudSoort::geheel)
      .haak(eindgroep_reserve_706)
      .geheel(apparaat_706, APPARAAT(temp_panel_gecompenseerd))
      .geheel(apparaat_706, APPARAAT(limiterend))
      .haak([](OudBlokLezing&, void* p, int) {
        if (waarde_van<int>(p) <= 0) waarde_van<int>(p) = 20;
      })
      .weg(apparaat_706, OudSoort::geheel)
      .haak([](OudBlokLezing& x, void* p, int) {
        for (int i = 1; i <= 3; ++i)
          x.apparaat->extrakabel[i].afgeschermdvastedoorsnedenr = waarde_van<int>(p);
      });
}

void reserve(Tabel& t, bool serie) {
  reserve_650(t, serie);
  const Formaten eigen_720 = serie ? geen : formaat(720);
  const Formaten serie_720 = serie ? formaat(720) : geen;
  const Formaten alleen_apparaat = serie ? geen : formaat(730);
  // 720: the device record holds the extended range before the setting, the device in series after it.
  t.boolean(eigen_720, APPARAAT(automaten_extendedrange))
      .reeel(formaat(720), APPARAAT(instantaneous_instelling))
      .boolean(serie_720, APPARAAT(automaten_extendedrange))
      .geheel(eigen_720, APPARAAT(filiatie))
      .boolean(formaat(720), APPARAAT(automaat_is_n50Hz_geschikt))
      .reeel(formaat(720), APPARAAT(userinstelling_correctie_automaat_DC_voor_therm))
      .reeel(formaat(720), APPARAAT(userinstelling_correctie_automaat_DC_voor_magn))
      .reeel(formaat(720), APPARAAT(userinstelling_correctie_automaat_n50Hz_voor_therm))
      .reeel(formaat(720), APPARAAT(userinstelling_correctie_automaat_n50Hz_voor_magn));
  // 730, device only
  t.boolean(alleen_apparaat, APPARAAT(stepup.keuze_RX_berekenen_uitUK))
      .geheel(alleen_apparaat, APPARAAT(stepup.type_stepuptrafo))
      .haak([](OudBlokLezing&, void* p, int) {
        if (waarde_van<int>(p) == 0) waarde_van<int>(p) = 2;
      })
      .reeel(alleen_apparaat, APPARAAT(stepup.uk))
      .reeel(alleen_apparaat, APPARAAT(stepup.kortsluitverlies))
      .weg(alleen_apparaat, OudSoort::reeel)
      .haak(fo_reeel<&lijst516::fo_kortsl_begrenzing, &lijst516::fo_kortsl_begrenzing_default>)
      .weg(alleen_apparaat, OudSoort::reeel)
      .haak(fo_reeel<&lijst516::fo_arbeidsfactor, &lijst516::fo_arbeidsfactor_default>)
      .weg(alleen_apparaat, OudSoort::reeel)
      .haak(fo_geheel<&lijst516::fo_ingangsharmonischen, &lijst516::fo_ingangsharmonischen_default>)
      .weg(alleen_apparaat, OudSoort::reeel)
      .haak(fo_geheel<&lijst516::fo_uitgangsharmonischen, &lijst516::fo_uitgangsharmonischen_default>)
      .weg(alleen_apparaat, OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak(fo_vlag<&lijst516::fo_ingangsfilteraanwezig, true>)
      .weg(alleen_apparaat, OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak(fo_vlag<&lijst516::fo_ingangsactieffilteraanwezig, false>)
      .weg(alleen_apparaat, OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak(fo_vlag<&lijst516::fo_ingang12diodes, false>)
      .weg(alleen_apparaat, OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak(fo_vlag<&lijst516::fo_uitgangsfilteraanwezig, false>)
      .reeel(alleen_apparaat, APPARAAT(prcnt80_is_nvt))
      .haak([](OudBlokLezing&, void* p, int) {
        if (waarde_van<double>(p) < 0.0001) waarde_van<double>(p) = 1.0;
      });
  // 740, device only
  const Formaten apparaat_740 = serie ? geen : formaat(740);
  t.boolean(apparaat_740, APPARAAT(stepup.keuze_RX_opgegeven))
      .reeel(apparaat_740, APPARAAT(stepup.R_stepup))
      .reeel(apparaat_740, APPARAAT(stepup.X_stepup));
  // 750 and 751, both records
  t.geheel(formaat(750), APPARAAT(automaat_tolerantie_instantaneous))
      .haak(nul_is_standaard<&lijst5::automaat_tolerantie_instantaneous,
                             &lijst5::automaat_tolerantie_instantaneous_default>)
      .reeel(formaat(750), APPARAAT(instantaneous_instelling))
      .haak([](OudBlokLezing& x, void*, int) {
        instantaneous_naar_instelling(*x.apparaat);
        limiterend_naar_instelling(*x.apparaat);
      })
      .eigen(formaat(751), [](OudBlokLezing& x, void*, int) { limiterend_naar_instelling(*x.apparaat); })
      .boolean(formaat(751), APPARAAT(berekenenopbasisIbipvI2))
      .boolean(formaat(751), APPARAAT(InN50prcnt))
      .geheel(formaat(751), APPARAAT(automaat_tolerantie_thermisch))
      .haak(nul_is_standaard<&lijst5::automaat_tolerantie_thermisch,
                             &lijst5::automaat_tolerantie_thermisch_default>);
}

#undef APPARAAT
#undef EXTRAKABEL

template <bool serie>
OudRecord<OudBlokLezing> maak_veiligheidrecord() {
  OudRecord<OudBlokLezing> r;
  begin(r.hoofd, serie);
  onderdelen(r.hoofd, serie);
  reserve(r.reserve, serie);
  r.reservegrootte = oud_blok_reserve;
  return r;
}

}  // namespace

const OudRecord<OudBlokLezing>& oud_veiligheidrecord() {
  return eenmalig<maak_veiligheidrecord<false>>();
}

const OudRecord<OudBlokLezing>& oud_serierecord() {
  return eenmalig<maak_veiligheidrecord<true>>();
}
