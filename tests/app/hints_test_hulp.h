#pragma once
// What the tests of the field hints share: the records after a run, and their bytes.
#include <QByteArray>

#include "model/modules.h"

// A static load by current with the results of a run, fed by a known short-circuit range.
inline void zet_berekend() {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  v.circuit = 50;
  c.nom_stroom = 28;
  c.kortsluitstroom_max = 6000;
  c.kortsluitstroom_min = 2500;
  c.keuze_kortsluitvermogen_voeding = 1;
  c.kortsluitvermogen_voeding_max = 25;
  c.kortsluitvermogen_voeding_min = 10;
  k.doorsnedenr = 7;
  k.parallel = 1;
  k.kbl_adertemp = 62;
  k.kbl_buitenkanttemp = 48;
  k.kbl_adertemp_bij_overbelasting = 81;
  k.du_over_kabel = k.du_over_kabel1 = 2.4;
  k.iz_kabel_tabelA52_config_en_legfaktoren = 41;
  k.kbl_R = 0.05;
  k.kbl_XL = 0.004;
  v.zekering = 32;
  v.I2 = 46.4;
  v.I2_div_145 = 32;
  v.aanraak_veilig_toegestanetijd_berekend = 0.4;
  v.aanraak_veilig_afschakeltijd_berekend = 0.012;
  v.aanraak_veilig_spanning_berekend = 0;
}

// Every byte of the records the hints read: a builder that writes any field changes them.
inline QByteArray record_bytes() {
  QByteArray b;
  auto voeg_toe = [&b](const auto& r) { b.append(reinterpret_cast<const char*>(&r), sizeof r); };
  voeg_toe(enkel_circuit);
  voeg_toe(enkel_kabel);
  voeg_toe(enkel_kabel_route2);
  voeg_toe(enkel_veiligheid);
  voeg_toe(enkel_veiligheid_serie);
  return b;
}
