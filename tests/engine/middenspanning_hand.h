#pragma once
// Medium-voltage single cores with copper wire screens as the whole-circuit tests lay them.
#include <functional>

#include "model/kabeltypen.h"
#include "model/modules.h"
#include "volledige_run.h"

enum class Opstelling { drie_hoek, plat_tegen, plat_op_afstand };

class MiddenspanningRun : public VolledigeRun {
 protected:
  // Single cores of the catalogue type `serienr` with their screens bonded at both ends, in the ground
  // (20 °C, 1.5 K·m/W, 0.8 m) or in free air (30 °C).
  static Aanpassing mv(int Unet, int serienr, bool grond, Opstelling o, int circuit,
                       std::function<void(lijst1&, lijst2&, lijst5&)> extra = {}) {
    return [=](lijst1& c, lijst2& k, lijst5& v) {
      c.Unet = Unet;
      c.fasen_is_3 = true;
      c.acdc_is_ac = true;
      c.RX_is_standaard = true;
      v.circuit = circuit;
      zet_kabeltype(k, serienr);
      k.een_aderig = true;
      k.isolatie_extra = true;
      k.afgeschermd = afscherming_per_kabeltype;
      k.MS_afgeschermd_nietcrossbonding = true;
      k.gearmeerd = 0;
      k.aarde = 0;
      k.nul = 0;
      k.legwijze = grond ? legwijze_D_grond : legwijze_EF;
      k.platvlakgelegd = o != Opstelling::drie_hoek;
      k.onderlinge_afstand = o == Opstelling::plat_op_afstand ? 1 : 0;
      k.vertikaalgelegd = false;
      k.naast_elkaar = 1;
      k.temp_amb = grond ? 20 : 30;
      k.grondweerstand_d = 1.5;
      k.grondkabeldiepte = 0.8;
      k.grondkabel_is_in_buis = false;
      k.meerderebuizenindegrond = false;
      // IEC 60364 does not reach above 1 kV, and no other cables lie beside these.
      k.is_IEC60364 = false;
      k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
      if (extra) extra(c, k, v);
    };
  }
};
