#include "app/eco_koppeling.h"

#include "app/berekening.h"
#include "app/hoofdvenster.h"
#include "app/meer_resultaten.h"
#include "dialogs/tools/eco_berekening.h"

void koppel_eco_berekening() {
  EcoDiensten& d = eco_diensten();
  d.bereken = [](const QString& herkomst) { return do_berekening(true, herkomst, false, false, false); };
  d.energiekosten_jaren = [] { return energiekosten_jaren; };
  d.sluit_verdere_resultaten = [] {
    if (vensterkoppelingen.sluit_verdere_resultaten) vensterkoppelingen.sluit_verdere_resultaten();
  };
}
