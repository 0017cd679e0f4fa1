#pragma once
// The calculation form's run over a circuit's records, in its order: design current, device size (on the
// start for a motor or a load with an inrush current), tripping current I2 at the device's conventional
// time, the full sizing with the short-circuit selection; each step only while none aborted. Header only.
#include <QString>

#include "engine/beveiligingsgrootte.h"
#include "engine/kabelberekening.h"
#include "engine/karakteristiek.h"
#include "engine/ontwerpstroom.h"
#include "engine/uitschakelstroom.h"
#include "model/modules.h"
#include "model/predicaten.h"

inline void reken_als_het_formulier(lijst1& c, lijst2& k, lijst2& k2, lijst5& v, lijst5& vs,
                                    bool trafo_gekoppeld, bool& afbr) {
  double P_as = 0, P_in = 0;
  bereken_ontwerpstroom(1, 0, QString(), P_as, P_in, c, k, v, afbr);
  const bool aanloop = is_circuit_motor(v) || is_circuit_inschakelstroom(v);
  if (!afbr) bepaal_beveiligingsgrootte(1, 0, QString(), aanloop, c.nom_stroom, v, c, k, 1.0, false, afbr);
  if (!afbr) v.I2_div_145 = bepaal_afschakelstroom(1, 0, QString(), k, v, c, 33811, afbr);
  if (!afbr)
    v.I2 = bereken_afschakeltijd_beveiliging(1, 0, QString(), v, geef_conventionele_tijd(v), v.th_bev, false,
                                             false, c, v.stepup.overzet, v.stepup.bevlgng_is_prim_op_stepup,
                                             QString(), QString(), QString(), 20011, 1, false, true, false,
                                             afbr);
  if (!afbr) do_kabelberekening(1, 0, QString(), 0, 0, 0, 0, c, k, k2, v, vs, trafo_gekoppeld, afbr);
}

// The same over the single cable's records.
inline void reken_als_het_formulier(bool trafo_gekoppeld, bool& afbr) {
  reken_als_het_formulier(enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid,
                          enkel_veiligheid_serie, trafo_gekoppeld, afbr);
}
