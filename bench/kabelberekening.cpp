// One full sizing of a typical circuit (30 kW, 400 V, copper XLPE on a tray, 50 m, gG 63 A) from the
// shipped defaults and catalogues. Targets: under 1 ms, and under 100 ms with the maximum-length search;
// the whole calculation run with the short-circuit selection on (device rating, tripping current and
// the heating run on the real fuse characteristic) under 5 ms.
#include "engine/kabelberekening.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>

#include "common/instellingen.h"
#include "common/register.h"
#include "engine/beveiligingsgrootte.h"
#include "engine/karakteristiek.h"
#include "engine/kortsluitstromen.h"
#include "engine/ontwerpstroom.h"
#include "engine/uitschakelstroom.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "geladen_gegevens.h"
#include "model/registerdefaults.h"
#include "../tests/support/testcircuit.h"

namespace {
struct Beginstand {
  lijst1 circuit;
  lijst2 kabel, kabel2;
  lijst5 veiligheid, veiligheid_serie;

  // The records of the single-cable module back as they were loaded.
  void zet_terug() const {
    enkel_circuit = circuit;
    enkel_kabel = kabel;
    enkel_kabel_route2 = kabel2;
    enkel_veiligheid = veiligheid;
    enkel_veiligheid_serie = veiligheid_serie;
  }
};

// The circuit as loaded, once.
const Beginstand& laad_eenmaal() {
  static const Beginstand stand = [] {
    laad_gegevens_als_bij_start();
    zet_driefase_400V(30, 0.85, false);
    lijst1& c = enkel_circuit;
    enkel_veiligheid.circuit = 51;
    enkel_veiligheid.zekering = 63;
    enkel_veiligheid.I2 = 100.8;
    enkel_veiligheid.I2_div_145 = 100.8 / 1.45;
    enkel_kabel.lengte = 50;
    double P_as = 0, P_in = 0;
    bool afbreken = false;
    bereken_ontwerpstroom(1, 0, QString(), P_as, P_in, c, enkel_kabel, enkel_veiligheid, afbreken);
    return Beginstand{enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid,
                      enkel_veiligheid_serie};
  }();
  return stand;
}

void kabelberekening(benchmark::State& state, int max_afstand) {
  const Beginstand& b = laad_eenmaal();
  for (auto _ : state) {
    state.PauseTiming();
    b.zet_terug();
    enkel_kabel.max_afstand = max_afstand;
    bool afbreken = false;
    state.ResumeTiming();
    do_kabelberekening(1, 0, QString(), 0, 0, 0, 0, enkel_circuit, enkel_kabel, enkel_kabel_route2,
                       enkel_veiligheid, enkel_veiligheid_serie, false, afbreken);
    benchmark::DoNotOptimize(enkel_kabel.du_over_kabel1);
  }
}

void BM_kabelberekening_typisch(benchmark::State& state) {
  kabelberekening(state, -1);
}
BENCHMARK(BM_kabelberekening_typisch)->Unit(benchmark::kMicrosecond);

void BM_kabelberekening_met_maximale_lengte(benchmark::State& state) {
  kabelberekening(state, 1);
}
BENCHMARK(BM_kabelberekening_met_maximale_lengte)->Unit(benchmark::kMillisecond);

// The calculation run of the same circuit in its own order: design current, device rating, tripping
// current I2, sizing with the short-circuit selection on (gG NH fuse of the catalogue), then the fault
// current at the device.
void BM_volledige_berekening(benchmark::State& state) {
  const Beginstand& b = laad_eenmaal();
  conventionele_tijd = 3600;  // the country rules at start-up
  factor_I2 = 1.45;
  for (auto _ : state) {
    state.PauseTiming();
    b.zet_terug();
    enkel_circuit.doeGeenKortsluitberekening = false;
    enkel_kabel.max_afstand = -1;
    enkel_veiligheid.veiligheidtype_volgnr = 12;  // gG NH of the shipped catalogue
    lijst1& c = enkel_circuit;
    lijst2& k = enkel_kabel;
    lijst5& v = enkel_veiligheid;
    bool afbreken = false;
    state.ResumeTiming();
    double P_as = 0, P_in = 0;
    bereken_ontwerpstroom(1, 0, QString(), P_as, P_in, c, k, v, afbreken);
    bepaal_beveiligingsgrootte(1, 0, QString(), false, c.nom_stroom, v, c, k, 1.0, false, afbreken);
    v.I2_div_145 = bepaal_afschakelstroom(1, 0, QString(), k, v, c, 33811, afbreken);
    v.I2 = bereken_afschakeltijd_beveiliging(1, 0, QString(), v, geef_conventionele_tijd(v), v.th_bev, false, false, c,
                                             v.stepup.overzet, v.stepup.bevlgng_is_prim_op_stepup, QString(),
                                             QString(), QString(), 20011, 1, false, true, false, afbreken);
    do_kabelberekening(1, 0, QString(), 0, 0, 0, 0, c, k, enkel_kabel_route2, v, enkel_veiligheid_serie, false,
                       afbreken);
    double Rv = 0, Xv = 0;
    benchmark::DoNotOptimize(
        bereken_kortsluitstroom_automaat(1, 0, 0.0, 0.0, Rv, Xv, c.nom_stroom, c, k, v, true, true, 33311));
    if (afbreken || c.kortsluitstroom_min <= 0) state.SkipWithError("calculation run stopped");
  }
}
BENCHMARK(BM_volledige_berekening)->Unit(benchmark::kMicrosecond);
}  // namespace
