#pragma once
// The request form's tests start from the calculated test circuit as a 400 V three-phase feeder of two
// multi-core cables over 100 m, in Dutch.
#include <gtest/gtest.h>

#include "../app/kabelu1_testomgeving.h"
#include "dialogs/request/aanvraagformulier.h"

class AanvraagBasis : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    // The request button opens on a calculated cable.
    zet_testcircuit();
    const Engineuitkomst e = bereken_met_engine();
    enkel_circuit = e.circuit;
    enkel_kabel = e.kabel;
    enkel_veiligheid = e.veiligheid;
    p().wis();
    taal_index = 0;
    enkel_circuit.fasen_is_3 = true;
    enkel_circuit.acdc_is_ac = true;
    enkel_circuit.Unet = 400;
    enkel_kabel.lengte = 100;
    enkel_kabel.parallel = 2;
    enkel_kabel.een_aderig = false;
  }

  // A request with every field the completeness questions look at filled in.
  static AanvraagVenster volledig() {
    AanvraagVenster v;
    vul_aanvraag_venster(v, enkel_circuit, enkel_kabel, enkel_veiligheid);
    v.E_materiaalmantel = QStringLiteral("PVC");
    for (QString* k : {&v.E_kleurfasen, &v.E_kleurnul, &v.E_kleuraarde, &v.E_kleurschakel, &v.E_kleurmantel})
      *k = QStringLiteral("bruin");
    v.E_uwemail = QStringLiteral("ik@voorbeeld.nl");
    v.E_leverancier = QStringLiteral("verkoop@leverancier.nl");
    return v;
  }
};
