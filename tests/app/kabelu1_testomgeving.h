#pragma once
// The single-cable module as the shipped defaults file and catalogues give it, loaded once and put
// back before every test, with every notice and tip switched off: a test switches on the ones it
// looks at. Shared by the tests of the form's core routines and of the form itself.
#include <gtest/gtest.h>

#include "app/berekening.h"
#include "app/rekenweergave.h"
#include "common/instellingen.h"
#include "common/register.h"
#include "common/woorden.h"
#include "engine/beveiligingsgrootte.h"
#include "engine/kabelberekening.h"
#include "engine/karakteristiek.h"
#include "engine/ontwerpstroom.h"
#include "engine/uitschakelstroom.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/undo.h"
#include "rekenrun.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "testcircuit.h"

struct Kabelu1Beginstand {
  lijst1 circuit;
  lijst2 kabel, kabel2, kabel_vorig, kabel_vorig2, voor_fo, achter_fo;
  lijst5 veiligheid, serie, veiligheid_vorig;
  lijst1 trafo_hs;
  lijst1 trafo, trafo_reserve;  // a voltage change on the form spreads to the transformer module
};

inline Kabelu1Beginstand& kabelu1_beginstand() {
  static Kabelu1Beginstand b = [] {
    programmamap = test_data_map();
    plaatjesmap = programmamap + QStringLiteral("/Pictures");
    helpmap = programmamap + QStringLiteral("/Help");
    schrijf_registry_string(registersleutel, "Voltage_LS", "400");
    schrijf_registry_string(registersleutel, "Voltage_MS", "10000");
    schrijf_registry_string(registersleutel, "Hz", "50");
    schrijf_registry_string(registersleutel, "ACDC", "AC");
    initialiseer_variabelen(test_data_map() + "/DataAlg/kabel.def", -1);
    return Kabelu1Beginstand{enkel_circuit,          enkel_kabel,      enkel_kabel_route2, kabel_vorig,
                             kabel_vorig_route2,     kabel_voor_FO,    kabel_achter_FO,    enkel_veiligheid,
                             enkel_veiligheid_serie, veiligheid_vorig, trafo_hs_circuit,
                             trafo_circuit,          trafo_reserve_circuit};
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
  trafo_circuit = b.trafo;
  trafo_reserve_circuit = b.trafo_reserve;
  zet_meldingen_uit(false);
  zet_tips_uit(false);
  taal_index = 1;
  land_index = 0;
  eenheden_metrisch = true;
  fo_kabeldeel = 0;
  advancedmode = 2;
  trafo_gekoppeld_enkel = false;
  invoer_actief = true;
  // What the country rules give at start-up (Netherlands, IEC 60269 / IEC 60898).
  conventionele_tijd = 3600;
  factor_I2 = 1.45;
  wis_historie(undo_pagina_enkel);
}

// The circuit the calculation's tests share: a 30 kW static load at 400 V, cos 0.9, on 80 m, with the
// fault currents calculated.
inline void zet_testcircuit() {
  zet_driefase_400V(30, 0.9);
  enkel_veiligheid.circuit = circuit_statisch_kw;
  enkel_kabel.lengte = 80;
  enkel_kabel.overdimensionering = 0;
  enkel_kabel.max_afstand = -1;
}

// The test circuit fed by a generator of `kW` at cos 0.8 whose fault currents are calculated: its X"d
// typed in ohms, or with `Xd` below 0 estimated by the program.
inline void zet_generatorcircuit(double kW, double Xd) {
  zet_testcircuit();
  lijst1& c = enkel_circuit;
  c.kW = kW;
  c.cosphi = 0.8;
  enkel_veiligheid.circuit = circuit_generator;
  c.generatorXd_door_programma_berekend = Xd < 0;
  if (Xd >= 0) c.generatorXd = Xd;
  c.doeGeenKortsluitberekening = false;
}

// The engine's own steps on copies of the records, in the run's order: what the run must show.
struct Engineuitkomst {
  lijst1 circuit;
  lijst2 kabel;
  lijst5 veiligheid;
  double nom_stroom = 0;  // the design current before any correction
};
inline Engineuitkomst bereken_met_engine() {
  Engineuitkomst e{enkel_circuit, enkel_kabel, enkel_veiligheid};
  lijst1& c = e.circuit;
  lijst2& k = e.kabel;
  lijst5& v = e.veiligheid;
  lijst2 k2 = enkel_kabel_route2;
  lijst5 vs = enkel_veiligheid_serie;
  bool afbreken = false;
  reken_als_het_formulier(c, k, k2, v, vs, false, afbreken);
  e.nom_stroom = c.nom_stroom;
  EXPECT_FALSE(afbreken);
  return e;
}

class Kabelu1Test : public ::testing::Test {
 protected:
  void SetUp() override { zet_kabelu1_beginstand(); }

  static ScriptedPresenter& p() { return test_presenter(); }
  static int aantal_meldingen() { return static_cast<int>(test_presenter().meldingen.size()); }
  // Line `regel` of message `n` as the user saw it.
  static QString regel(int n, int regel) { return test_presenter().meldingen.at(n).regel(regel); }
};

// A calculation run of the test circuit: the run's services and the results shown as the program has
// them, no messages yet.
class BerekeningTest : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    rekenweergave = Rekenweergave{};
    herstel_berekening_diensten();
    test_presenter().wis();
    zet_testcircuit();
  }
  void TearDown() override { herstel_berekening_diensten(); }
};
