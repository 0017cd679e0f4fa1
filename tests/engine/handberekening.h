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

}  // namespace hand
