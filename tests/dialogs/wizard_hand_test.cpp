// What the choice wizards pick, carried into the calculation and checked by hand:
//  - the cable-type wizard's conductor (material and class) against the maximum resistance at 20 °C of
//    IEC 60228: Table 2 (class 2) copper 95 mm² 0.193 ohm/km, aluminium 0.320; Table 3 (class 5) and
//    Table 4 (class 6) plain copper 95 mm² 0.206;
//  - the device-choice wizard's breaker for a final circuit without inrush (IEC 60898-1, B): a 9 kW
//    load at 400 V and cos 0.9 draws 9000 / (sqrt(3) 400 0.9) = 14.43 A, the next rating is 16 A, and the
//    conventional tripping current of Table 7 is 1.45 In = 23.2 A (IEC 60364-4-43, 433.1: I2 <= 1.45 Iz).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "../app/kabelu1_testomgeving.h"
#include "dialogs/cable/wizard_kabelkeuze.h"
#include "dialogs/protection/wizard_veiligheidkeuze.h"
#include "engine/impedantie.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/predicaten.h"
#include "model/veiligheid_opzoeken.h"

namespace {

class KabelScherm final : public KabelkeuzeScherm {
 public:
  std::function<int(KabelkeuzeVenster&)> actie;
  int toon(KabelkeuzeVenster& v) override { return actie ? actie(v) : 2; }
};

class ApparaatScherm final : public VeiligheidkeuzeScherm {
 public:
  std::function<int(VeiligheidkeuzeVenster&)> actie;
  int toon(VeiligheidkeuzeVenster& v) override { return actie ? actie(v) : 2; }
  void laad_plaatje(const QString&) override {}
};

int nr_van(double mm2) {
  for (int i = 1; i <= max_doorsneden; ++i)
    if (std::fabs(doorsneden[i] - mm2) < 1e-6) return i;
  return 0;
}

class WizardHand : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    kabelkeuze_venster() = KabelkeuzeVenster{};
    reset_wizard_veiligheidkeuze();
    installeer_wizard_kabelkeuze_scherm(&kabelscherm);
    installeer_wizard_veiligheidkeuze_scherm(&apparaatscherm);
    test_presenter().wis();
  }
  void TearDown() override {
    installeer_wizard_kabelkeuze_scherm(nullptr);
    installeer_wizard_veiligheidkeuze_scherm(nullptr);
    kabelkeuze_venster() = KabelkeuzeVenster{};
    reset_wizard_veiligheidkeuze();
  }
  // DC resistance [ohm/km] at 20 °C of one phase conductor of S mm² as the run takes it.
  static double R20(const lijst2& kabel, double S) {
    lijst2 k = kabel;
    k.doorsnedenr = nr_van(S);
    k.parallel = 1;
    lijst1 c = enkel_circuit;
    c.acdc_is_ac = false;  // no skin effect: the table's DC value
    double R = 0, X = 0, Xc = 0, Pd = 0;
    bool afbreken = false;
    bereken_kabelimpedantie(1, 0, QString(), rol_fase, k.doorsnedenr, 1, 1000, 20, R, X, Xc, Pd, k, c, 1,
                            afbreken);
    EXPECT_FALSE(afbreken);
    return R;
  }

  KabelScherm kabelscherm;
  ApparaatScherm apparaatscherm;
};

// Material, insulation, voltage class and conductor class as answered; the rest of the chain plain
// (no circuit integrity, no flat cable, unscreened, multi-core with PE and N). The catalogue's own class
// of a type made of fine wires is what the calculation form then shows, so the answers follow it.
TEST_F(WizardHand, TheChosenConductorRunsWithItsIec60228Resistance) {
  struct Geval {
    const char* naam;
    int cual, isolatie, klasse;
    double R;  // ohm/km at 20 °C, 95 mm²
  } gevallen[] = {
      {"copper XLPE, class 2", 0, 0, 0, 0.193},
      {"aluminium XLPE, class 2", 1, 0, 0, 0.320},
      {"copper rubber (a flexible cord), class 5", 0, 2, 2, 0.206},
      {"copper XLPE, class 6", 0, 0, 3, 0.206},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    zet_kabelu1_beginstand();
    kabelkeuze_venster() = KabelkeuzeVenster{};
    advancedmode = 0;  // the sheath and service-life questions stay away
    kabelscherm.actie = [&g](KabelkeuzeVenster& v) {
      using Vraag = std::pair<int KabelkeuzeVenster::*, int>;
      const Vraag vragen[] = {
          {&KabelkeuzeVenster::RG_CuAl, g.cual},     {&KabelkeuzeVenster::RG_isolatie, g.isolatie},
          {&KabelkeuzeVenster::RG_10kV, 0},          {&KabelkeuzeVenster::RG_flexibel, g.klasse},
          {&KabelkeuzeVenster::RG_funktiebehoud, 0}, {&KabelkeuzeVenster::RG_vlakbandkabel, 0},
          {&KabelkeuzeVenster::RG_afgeschermd, 0},   {&KabelkeuzeVenster::RG_multicore, 0},
          {&KabelkeuzeVenster::RG_nulaarde, 1}};
      for (const Vraag& q : vragen) {
        v.*q.first = q.second;
        toon_kabelkeuze_panelen();
      }
      return v.zichtbaar.B_close ? 1 : 2;
    };
    ASSERT_TRUE(toon_wizard_kabelkeuze(1, 0, QString(), enkel_kabel, false));
    const int type = enkel_kabel.kabeltype_volgnr;
    ASSERT_TRUE(is_geldig_kabeltype_volgnr(type));
    EXPECT_EQ(is_kern_koper(type), g.cual == 0);
    const double R = R20(enkel_kabel, 95);
    EXPECT_GE(R, g.R * 0.999) << "below the standard's maximum";
    EXPECT_LE(R, g.R * 1.02);
  }
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

// A breaker for a load without inrush (no motor, below 35 kW): a B breaker; the run rates it 16 A for
// 14.43 A and its I2 is 23.2 A, which the cable must meet with 1.45 Iz.
TEST_F(WizardHand, AFinalCircuitsBreakerRatesAboveTheLoadAndTripsAtItsConventionalCurrent) {
  zet_driefase_400V(9, 0.9);
  enkel_veiligheid.circuit = circuit_statisch_kw;
  enkel_kabel.lengte = 20;
  bool afbreken = false;
  double P_as = 0, P_in = 0;
  bereken_ontwerpstroom(1, 0, QString(), P_as, P_in, enkel_circuit, enkel_kabel, enkel_veiligheid, afbreken);
  ASSERT_FALSE(afbreken);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 14.43, 0.01);

  apparaatscherm.actie = [](VeiligheidkeuzeVenster& v) {
    v.RG_fusebreaker = 1;  // a breaker
    toon_veiligheidkeuze_panelen();
    v.RG_inschakelstroom = 0;  // no inrush
    toon_veiligheidkeuze_panelen();
    v.RG_aardlek = 0;  // without earth-leakage detection
    toon_veiligheidkeuze_panelen();
    return 1;
  };
  ASSERT_TRUE(toon_wizard_veiligheidkeuze(1, 0, QString(), enkel_circuit, enkel_veiligheid, false));
  ASSERT_TRUE(is_veiligheid_automaat(enkel_veiligheid));

  lijst5& v = enkel_veiligheid;
  lijst1& c = enkel_circuit;
  bepaal_beveiligingsgrootte(1, 0, QString(), false, c.nom_stroom, v, c, enkel_kabel, 1.0, false, afbreken);
  ASSERT_FALSE(afbreken);
  EXPECT_DOUBLE_EQ(v.zekering, 16.0);
  const double I2 = bereken_afschakeltijd_beveiliging(
      1, 0, QString(), v, geef_conventionele_tijd(v), v.th_bev, false, false, c, v.stepup.overzet,
      v.stepup.bevlgng_is_prim_op_stepup, QString(), QString(), QString(), 20011, 1, false, true, false,
      afbreken);
  ASSERT_FALSE(afbreken);
  EXPECT_NEAR(I2, 23.2, 0.23);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

}  // namespace
