// The short-circuit side of a sizing run: the device characteristic read from its file, the fault
// currents of a loop and, with the sizing core present, the fault current at the end of a cable and
// one step of the heating run. A full short-circuit selection makes a few hundred such steps; the
// whole calculation of a typical circuit must stay under 5 ms.
#include <benchmark/benchmark.h>

#include <QFileInfo>

#include "common/instellingen.h"
#include "engine/beveiligingszijde.h"
#include "engine/karakteristiek_bestand.h"
#include "engine/kortsluitvastheid.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/veiligheidstypen.h"

namespace {

constexpr int type_zekering = 1990;
constexpr int type_kabel = 1995;

void zet_gegevens() {
  const QString data = qEnvironmentVariable("AMPORA_DATA_DIR");
  programmamap = data.isEmpty() ? QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() : data;
  veiligheid_parallel_max = 10;
  frequentie_min = 45;
  frequentie_max = 65;
  conventionele_tijd = 3600;
  rekenparameters.spanningsfactor_c_max = 1.1;
  rekenparameters.spanningsfactor_c_min_ls = 0.95;
  veiligheidstypen.soort[type_zekering] = soort_zekering;
  veiligheidstypen.filename_l[type_zekering] = QStringLiteral("gG_D_l.dat");
  veiligheidstypen.filename_r[type_zekering] = QStringLiteral("gG_D_r.dat");
  veiligheidstypen.serienr[type_zekering] = 901990;
  veiligheidstypen.calibratietemp_veiligheid[type_zekering] = 30;
  zet_doorsnede_maten(systeem_mm2);
  for (int i = 1; i <= max_doorsneden; ++i) doorsneden[i] = doorsnede_systemen[systeem_mm2].waarden[i];
  kabeltypen.kern_materiaal[type_kabel] = QStringLiteral("CU");
  kabeltypen.soortelijke_weerstand_fase[type_kabel] = 0.0175;
  kabeltypen.soortelijke_weerstand_versus_temp_fase[type_kabel] = 0.00393;
  kabeltypen.kabelmaxkortsltemp[type_kabel] = 160;
}

lijst5 zekering(double In) {
  lijst5 v;
  v.veiligheidtype_volgnr = type_zekering;
  v.veiligheidtype_serienr = 901990;
  v.zekering = In;
  v.fuse_parallel_ivm_met_fuse_out_of_range = 1;
  v.fuse_parallel_ingesteld_door_gebruiker = 1;
  v.magnetische_instelling = 1000;
  v.temp_panel = 99;
  v.tijd_magn_vanaf = 0.01;
  v.tijd_thermisch_vanaf = 25;
  v.stepup.overzet = 1;
  return v;
}

lijst1 circuit() {
  lijst1 c;
  c.Unet = 400;
  c.fasen_is_3 = true;
  c.acdc_is_ac = true;
  c.freq = 50;
  c.nom_stroom = 16;
  c.stelsel = 1;
  c.keuze_kortsluitvermogen_voeding = 1;
  c.kortsluitvermogen_voeding_max_onbegrensd = 10;
  c.kortsluitvermogen_voeding_min_onbegrensd = 10;
  c.RX_is_standaard = true;
  return c;
}

// The fuse's current at time t on the upper edge of its characteristic.
double stroom_bovenrand(const lijst5& v, const lijst1& c, double t, bool& afbreken) {
  return bereken_afschakeltijd_beveiliging(1, 0, QString(), v, t, 0, false, true, c, 1, false, QString(),
                                           QString(), QString(), 77325, 1, false, true, false, afbreken);
}

// The times walk from 10 ms to 1000 s, about 2 % a step, and start again.
double volgende_tijd(double t) {
  return t > 1000 ? 0.01 : t * 1.02189714865411;
}

void BM_afschakelstroom_zekering(benchmark::State& state) {
  zet_gegevens();
  const lijst5 v = zekering(16);
  const lijst1 c = circuit();
  double t = 0.01;
  for (auto _ : state) {
    bool afbreken = false;
    benchmark::DoNotOptimize(stroom_bovenrand(v, c, t, afbreken));
    t = volgende_tijd(t);
  }
}
BENCHMARK(BM_afschakelstroom_zekering);

void BM_kortsluitstromen(benchmark::State& state) {
  zet_gegevens();
  lijst1 c = circuit();
  const lijst2 k;
  const lijst5 v = zekering(16);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        bereken_kortsluitstromen(1, 0, QString(), 0.05, 0.01, false, 16, c, k, v, true, 333124));
}
BENCHMARK(BM_kortsluitstromen);

// A 16 A fuse before 50 m of 2.5 mm² on the circuit above, as the short-circuit selection holds them.
struct Selectie {
  Selectie() {
    zet_gegevens();
    kabel.kabeltype_volgnr = type_kabel;
    kabel.lengte = 50;
    kabel.parallel = 1;
    kabel.doorsnedenr = 9;
    kabel.voldoet_aan_iec60228 = true;
    kabel2 = kabel;
    s.modulenummer = 1;
    s.kabel = &kabel;
    s.kabel2 = &kabel2;
    s.veiligheid = &v;
    s.circuit = &c;
    s.afbreken = &afbreken;
  }
  lijst1 c = circuit();
  lijst2 kabel, kabel2;
  lijst5 v = zekering(16);
  bool afbreken = false;
  KortsluitStaat s;
};

// One step of the heating run: the minimum fault current at the end of a 50 m cable of 2.5 mm² and the
// fuse's upper-edge current at that time.
void BM_verwarmingsstap(benchmark::State& state) {
  Selectie sel;
  double t = 0.01;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bereken_kortsluitstroom_kabeleinde(sel.s, false, 9, 1, 70, 70, t));
    benchmark::DoNotOptimize(stroom_bovenrand(sel.v, sel.c, t, sel.afbreken));
    t = volgende_tijd(t);
  }
}
BENCHMARK(BM_verwarmingsstap);

// The withstand at the cable's origin, once per selection: the prospective current there and the
// fuse's let-through at it (the operating time found on its upper edge, then its data).
void BM_kortsluitvastheid_begin(benchmark::State& state) {
  Selectie sel;
  for (auto _ : state) {
    double I1 = 0;
    const double I = bereken_kortsluitstroom_kabelbegin(sel.s, I1);
    benchmark::DoNotOptimize(bepaal_doorgelaten_i2t(1, 0, QString(), sel.v, sel.c, I, sel.afbreken));
  }
}
BENCHMARK(BM_kortsluitvastheid_begin);

}  // namespace
