// TEMPORARY until the short-circuit side of the engine is in the tree: a supply without impedance of its
// own and no short-circuit sizing. The file compiles to nothing once that side's headers exist.
#if !(__has_include("engine/kortsluitselectie.h") && __has_include("engine/voedingsimpedantie.h"))
#include "engine/engine_deel2.h"

kortsluit_curvetabel kortsluit_curvepunten{};

void bereken_voedingsimpedantie(int, int, const QString&, double R0, double X0, bool, bool, double& R,
                                double& X, const lijst1&, const lijst2&, const lijst5&, double& du_extra,
                                double& du_extra_aanloop, double& du_extra_kortsluiting, double& du_stepup,
                                double& du_stepup_aanloop, double& du_stepup_kortsluiting, double& du_ups,
                                double& du_ups_aanloop, double& du_ups_kortsluiting, bool&, double&, bool,
                                bool, bool, bool& afbreken) {
  R += R0;
  X += X0;
  du_extra = du_extra_aanloop = du_extra_kortsluiting = 0;
  du_stepup = du_stepup_aanloop = du_stepup_kortsluiting = 0;
  du_ups = du_ups_aanloop = du_ups_kortsluiting = 0;
  afbreken = false;
}

void bepaal_doorsnede_kortsluiting(int, int, const QString&, double, double, double, double, lijst2&, lijst2&,
                                   lijst5&, lijst1&, bool, bool, bool&) {}
#endif
