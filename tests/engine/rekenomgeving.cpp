#include "rekenomgeving.h"

#include <cmath>

#include "common/instellingen.h"
#include "common/register.h"
#include "engine/kabelberekening.h"
#include "engine/ontwerpstroom.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "test_omgeving.h"
#include "testcircuit.h"

namespace {
struct Beginstand {
  lijst1 circuit;
  lijst2 kabel, kabel2;
  lijst5 veiligheid, veiligheid_serie;
  doorsnede_reeks doorsneden;
  stroomtabel t1, t2, t3, t4;
  int aantal = 0;
  int parallel_max = 0;
  double conventionele_tijd = 0, factor_I2 = 0;
};
Beginstand beginstand;
}  // namespace

void Rekenomgeving::SetUpTestSuite() {
  // The records as a fresh start has them: the defaults file sets only its own fields, so what an earlier
  // suite's calculation left in the others (a parallel count's grouping) would otherwise stay.
  enkel_circuit = lijst1{};
  enkel_kabel = lijst2{};
  enkel_kabel_route2 = lijst2{};
  enkel_veiligheid = lijst5{};
  enkel_veiligheid_serie = lijst5{};
  programmamap = test_data_map();
  schrijf_registry_string(registersleutel, "Voltage_LS", "400");
  schrijf_registry_string(registersleutel, "Voltage_MS", "10000");
  schrijf_registry_string(registersleutel, "Hz", "50");
  schrijf_registry_string(registersleutel, "ACDC", "AC");
  initialiseer_variabelen(test_data_map() + "/DataAlg/kabel.def", -1);
  beginstand = {enkel_circuit,          enkel_kabel,
                enkel_kabel_route2,     enkel_veiligheid,
                enkel_veiligheid_serie, doorsneden,
                stroomtabel_actief_1,   stroomtabel_actief_2,
                stroomtabel_actief_3,   stroomtabel_actief_4,
                aantal_doorsneden,      kabel_parallel_max,
                conventionele_tijd,     factor_I2};
}

void Rekenomgeving::SetUp() {
  enkel_circuit = beginstand.circuit;
  enkel_kabel = beginstand.kabel;
  enkel_kabel_route2 = beginstand.kabel2;
  enkel_veiligheid = beginstand.veiligheid;
  enkel_veiligheid_serie = beginstand.veiligheid_serie;
  doorsneden = beginstand.doorsneden;
  stroomtabel_actief_1 = beginstand.t1;
  stroomtabel_actief_2 = beginstand.t2;
  stroomtabel_actief_3 = beginstand.t3;
  stroomtabel_actief_4 = beginstand.t4;
  aantal_doorsneden = beginstand.aantal;
  kabel_parallel_max = beginstand.parallel_max;
  // The country's conventions as the defaults give them: a test of another country's leaves its own.
  conventionele_tijd = beginstand.conventionele_tijd;
  factor_I2 = beginstand.factor_I2;
  // Only the sizing's own notices: those of the input check and the checks after sizing stay silent.
  zet_meldingen_uit(false);
  zet_tips_uit(false);
  getoond_melding_019 = getoond_melding_066 = getoond_melding_086 = getoond_melding_135 = 0;
  getoond_tip_041 = 0;
  taal_index = 1;
  land_index = 0;
  afbreken = false;
}

void Rekenomgeving::zet_driefase(double kW, double cosphi, double lengte_m) {
  zet_driefase_400V(kW, cosphi, false);
  enkel_veiligheid.circuit = 51;
  enkel_kabel.lengte = lengte_m;
  enkel_kabel.max_afstand = -1;
}

void Rekenomgeving::zet_voeding_zonder_impedantie() {
  zet_driefase(55, 0.85, 50);
  lijst1& c = enkel_circuit;
  c.nom_stroom = 100;
  c.kortsluitstroom_min = 1000;
  c.keuze_kortsluitvermogen_voeding = 0;
  enkel_kabel.harmonischen = 0;
  enkel_kabel.doeGeen_dumax_motor_start = true;
}

void Rekenomgeving::zet_beveiliging(double In, double I2) {
  enkel_veiligheid.zekering = In;
  enkel_veiligheid.I2 = I2;
  enkel_veiligheid.I2_div_145 = I2 / 1.45;
}

void Rekenomgeving::bereken() {
  double P_as = 0, P_in = 0;
  bereken_ontwerpstroom(1, 0, QString(), P_as, P_in, enkel_circuit, enkel_kabel, enkel_veiligheid, afbreken);
  ASSERT_FALSE(afbreken);
  do_kabelberekening(1, 0, QString(), 0, 0, 0, 0, enkel_circuit, enkel_kabel, enkel_kabel_route2,
                     enkel_veiligheid, enkel_veiligheid_serie, false, afbreken);
}

int nr_van(double mm2) {
  for (int i = 1; i <= max_doorsneden; ++i) {
    if (std::fabs(doorsneden[i] - mm2) < 1e-6) return i;
  }
  return 0;
}
