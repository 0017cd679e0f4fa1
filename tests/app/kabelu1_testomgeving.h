#pragma once
// The single-cable module as the shipped defaults file and catalogues give it, loaded once and put
// back before every test, with every notice and tip switched off: a test switches on the ones it
// looks at. Shared by the tests of the form's core routines and of the form itself.
#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "common/register.h"
#include "common/woorden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/undo.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"

struct Kabelu1Beginstand {
  lijst1 circuit;
  lijst2 kabel, kabel2, kabel_vorig, kabel_vorig2, voor_fo, achter_fo;
  lijst5 veiligheid, serie, veiligheid_vorig;
  lijst1 trafo_hs;
};

inline Kabelu1Beginstand& kabelu1_beginstand() {
  static Kabelu1Beginstand b = [] {
    programmamap = test_data_map();
    schrijf_registry_string(registersleutel, "Voltage_LS", "400");
    schrijf_registry_string(registersleutel, "Voltage_MS", "10000");
    schrijf_registry_string(registersleutel, "Hz", "50");
    schrijf_registry_string(registersleutel, "ACDC", "AC");
    initialiseer_variabelen(test_data_map() + "/DataAlg/kabel.def", -1);
    return Kabelu1Beginstand{enkel_circuit,          enkel_kabel,      enkel_kabel_route2, kabel_vorig,
                             kabel_vorig_route2,     kabel_voor_FO,    kabel_achter_FO,    enkel_veiligheid,
                             enkel_veiligheid_serie, veiligheid_vorig, trafo_hs_circuit};
  }();
  return b;
}

inline void zet_kabelu1_beginstand() {
  const Kabelu1Beginstand& b = kabelu1_beginstand();
  enkel_circuit = b.circuit;
  enkel_kabel = b.kabel;
  enkel_kabel_route2 = b.kabel2;
  kabel_vorig = b.kabel_vorig;
  kabel_vorig_route2 = b.kabel_vorig2;
  kabel_voor_FO = b.voor_fo;
  kabel_achter_FO = b.achter_fo;
  enkel_veiligheid = b.veiligheid;
  enkel_veiligheid_serie = b.serie;
  veiligheid_vorig = b.veiligheid_vorig;
  trafo_hs_circuit = b.trafo_hs;
  zet_meldingen_uit(false);
  zet_tips_uit(false);
  taal_index = 1;
  land_index = 0;
  eenheden_metrisch = true;
  fo_kabeldeel = 0;
  advancedmode = 2;
  trafo_gekoppeld_enkel = false;
  invoer_actief = true;
  wis_historie(undo_pagina_enkel);
}

class Kabelu1Test : public ::testing::Test {
 protected:
  void SetUp() override { zet_kabelu1_beginstand(); }

  static ScriptedPresenter& p() { return test_presenter(); }
  static int aantal_meldingen() { return static_cast<int>(test_presenter().meldingen.size()); }
  // Line `regel` of message `n` as the user saw it.
  static QString regel(int n, int regel) { return test_presenter().meldingen.at(n).regel(regel); }
};
