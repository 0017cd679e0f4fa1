#include "app/print_rekenrun.h"

#include "engine/beveiligingsgrootte.h"
#include "engine/kabelberekening.h"
#include "engine/karakteristiek.h"
#include "engine/kortsluitstromen.h"
#include "engine/ontwerpstroom.h"
#include "engine/uitschakelstroom.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "report/printerinfo.h"
#include "report/rapport.h"

bool print_rekenrun(bool printen) {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  bool afbreken = false;
  double P_as = 0, P_in = 0;
  bereken_ontwerpstroom(1, 0, QString(), P_as, P_in, c, k, v, afbreken);
  if (!afbreken) bepaal_beveiligingsgrootte(1, 0, QString(), false, c.nom_stroom, v, c, k, 1.0, false, afbreken);
  if (!afbreken) v.I2_div_145 = bepaal_afschakelstroom(1, 0, QString(), k, v, c, 33811, afbreken);
  if (!afbreken)
    v.I2 = bereken_afschakeltijd_beveiliging(1, 0, QString(), v, conventionele_tijd, v.th_bev, false, false, c,
                                             v.stepup.overzet, v.stepup.bevlgng_is_prim_op_stepup, QString(),
                                             QString(), QString(), 20011, 1, false, true, false, afbreken);
  if (!afbreken)
    do_kabelberekening(1, 0, QString(), 0, 0, 0, 0, c, k, enkel_kabel_route2, v, enkel_veiligheid_serie,
                       trafo_gekoppeld_enkel, afbreken);
  if (afbreken) return false;
  double R = 0, X = 0;
  bereken_kortsluitstroom_automaat(1, 0, 0.0, 0.0, R, X, c.nom_stroom, c, k, v, true, true, 33311);
  if (printen) {
    RapportInvoer invoer;
    invoer.kosten_info = printerinfo_kosten_info();
    invoer.du_schema = k.du_over_kabel;
    print_kabelrapport(invoer);
  }
  return true;
}
