#pragma once
// Hand figures the whole-circuit tests share: the supply's impedance, a conductor's resistance when hot
// and a device type found by its catalogue serial number.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/veiligheidstypen.h"

namespace hand {

// The supply's impedance c U / I"k [ohm] for a current of kA, split by its R/X.
inline std::complex<double> bron(double c, double U, double kA, double rx) {
  const double Z = c * U / (kA * 1000.0);
  const double X = Z / std::sqrt(1 + rx * rx);
  return {rx * X, X};
}

// R(T) / R(20 °C) with a linear coefficient, copper's unless given.
inline double heet(double T, double alfa = 0.00393) {
  return 1 + alfa * (T - 20);
}

// A four-pole IE3 motor of the standard series with its own power factor and efficiency, started as
// `code` says; `aanloopstroom` 0 takes the series' locked-rotor current.
inline void standaardmotor(lijst1& c, lijst5& v, int code, double aanloopstroom = 0) {
  v.circuit = code;
  c.IE = 3;
  c.rpm = 1500;
  c.motor_is_uit_standaard_reeks = false;
  c.motor_heeft_standaard_cos = true;
  c.motorrendement_plus = 0;
  c.aanloopstroom = aanloopstroom;
}

// The catalogue's sequence number of a device type's serial number.
inline int volgnr_van(int serienr) {
  for (int n = 1; n <= max_veiligheidtypen; ++n)
    if (veiligheidstypen.serienr[n] == serienr) return n;
  ADD_FAILURE() << "no catalogue entry " << serienr;
  return 0;
}

// IEC 60228 class 2 conductors at 20 °C [ohm/km]: copper, aluminium (0 where the table has no aluminium).
struct R20rij {
  double mm2, cu, al;
};
inline constexpr R20rij r20_tabel[] = {
    {1.5, 12.1, 0},        {2.5, 7.41, 0},        {4, 4.61, 0},         {6, 3.08, 0},
    {10, 1.83, 3.08},      {16, 1.15, 1.91},      {25, 0.727, 1.20},    {35, 0.524, 0.868},
    {50, 0.387, 0.641},    {70, 0.268, 0.443},    {95, 0.193, 0.320},   {120, 0.153, 0.253},
    {150, 0.124, 0.206},   {185, 0.0991, 0.164},  {240, 0.0754, 0.125}, {300, 0.0601, 0.100},
    {400, 0.0470, 0.0778}, {500, 0.0366, 0.0605}, {630, 0.0283, 0.0469}};

// Of a size the table holds, 0 otherwise.
inline double r20_ohm_km(double mm2, bool koper) {
  for (const R20rij& r : r20_tabel)
    if (std::abs(r.mm2 - mm2) < 1e-6) return koper ? r.cu : r.al;
  return 0;
}

}  // namespace hand
