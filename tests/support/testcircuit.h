#pragma once
// The supply every circuit of the tests and benchmarks starts from: three-phase AC, 400 V, 50 Hz,
// with a load of `kW` at power factor `cosphi`, on the single-cable records. Header only, so that the
// benchmarks can use it without the test library.
#include "model/modules.h"

inline void zet_voeding_400V() {
  lijst1& c = enkel_circuit;
  c.Unet = 400;
  c.freq = 50;
  c.fasen_is_3 = true;
  c.acdc_is_ac = true;
}

inline void zet_driefase_400V(double kW, double cosphi, bool kortsluitberekening = true) {
  zet_voeding_400V();
  lijst1& c = enkel_circuit;
  c.kW = kW;
  c.cosphi = cosphi;
  c.doeGeenKortsluitberekening = !kortsluitberekening;
}

// A copper supply cable ahead of the device: `L` m of the size with number `nr`, `parallel` cables, with
// a neutral (1) or without (0), unscreened, of the standard conductor class, its resistance at `T` °C.
inline void zet_voedingskabel_koper(lijst514& e, int L, int nr, double T, int parallel = 1, int nul = 1) {
  e.lengte = L;
  e.doorsnedenr = nr;
  e.parallel = parallel;
  e.nul = nul;
  e.afscherming = 0;
  e.flexibel = 0;
  e.adertemp = T;
  e.cu_ipv_al = true;
}

