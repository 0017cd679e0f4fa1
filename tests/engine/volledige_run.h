#pragma once
// One calculation run in the order of the calculation form's Calculate on the shipped data: design
// current, device rating, tripping current I2 at the device's conventional time, the full sizing with
// the short-circuit selection on (real characteristics), then the fault current at the device.
#include <functional>
#include <memory>
#include <utility>

#include "engine/kortsluitlus.h"
#include "model/kabeltypen.h"
#include "rekenomgeving.h"

// Catalogue entries of the shipped List_protectiontypes.dat.
constexpr int gG_D = 10;
constexpr int gG_NH = 12;
constexpr int mcb_B = 22;
constexpr int mcb_C = 23;

// Catalogue cable types of the shipped data: general PVC (70 °C) and XLPE (90 °C), copper and aluminium.
constexpr int pvc_koper = 118;
constexpr int pvc_aluminium = 120;
constexpr int xlpe_koper = 100;
constexpr int xlpe_aluminium = 102;

using Aanpassing = std::function<void(lijst1&, lijst2&, lijst5&)>;

struct Runinvoer {
  Runinvoer(int type, double kW, double cosphi, double L, double dumax = 0, double supply_max_kA = 0,
            double supply_min_kA = 0, Aanpassing aanpassen = {})
      : type(type),
        kW(kW),
        cosphi(cosphi),
        L(L),
        dumax(dumax),
        supply_max_kA(supply_max_kA),
        supply_min_kA(supply_min_kA),
        aanpassen(std::move(aanpassen)) {}
  int type;  // sequence number of the device type
  double kW, cosphi, L;
  double dumax;                         // 0: the defaults file's 5 %
  double supply_max_kA, supply_min_kA;  // 0: the defaults file's 10 / 5 kA
  // Changes to the circuit, cable and device before the run (after the defaults and the device type).
  Aanpassing aanpassen;
  bool trafo_gekoppeld = false;  // the supply coupled to the transformer module
};

struct Runuitkomst {
  double mm2 = 0;
  int parallel = 0;
  int keuze = 0;
  QString s_keuze;
  double In = 0, I2 = 0, Ikmax = 0, Ikmin = 0, Ik_automaat = 0;
  bool afbreken = false;
};

// Fails a test on any message it did not take off the list itself.
class VolledigeRun : public Rekenomgeving {
 protected:
  void SetUp() override;
  void TearDown() override;
  Runuitkomst bereken_volledig(const Runinvoer& in);
  // The one message the run gave (taken off the list), its English first line.
  static QString enige_melding();
  // Whether the run gave nothing but tips; the list is emptied.
  static bool alleen_tips();
  // Keeps the counted reminder on residual-current devices away until the test ends (it comes at every
  // eighth run of a small final circuit and is not under test); its count is given back then.
  void zonder_aardlek_tip();
  // The catalogue cable type of serial number `serienr` in the cable record, with its temperatures.
  static void zet_kabeltype(lijst2& kabel, int serienr);
  // The catalogue's XLPE copper multi-core cable clipped direct (method C), alone, at 30 °C, with a full
  // neutral and protective conductor.
  static void xlpe_koper_op_c(lijst2& kabel);
  // A two-wire DC circuit of `U` volt on that cable, with a line-size return and protective core and no
  // current limiting.
  static void dc_op_c(lijst1& c, lijst2& k, lijst5& v, double U);
  // That multi-core cable laid as `legwijze` and `configuratie` say among `n` touching cables, no trays
  // beside or below it, in `temp_amb` °C; in the ground at the tables' reference (2.5 K·m/W, 0.7 m, direct).
  static void leg_in_groep(lijst2& kabel, int serienr, int legwijze, int configuratie, int n,
                           double temp_amb);
  // A fuse or breaker of catalogue sequence `volgnr` and rating `In` in series ahead of the circuit's own
  // device `v`, without a limiting estimate.
  static void zet_in_serie(lijst5& v, int volgnr, double In);
  // The second route of the single cable: `lengte` m direct in the ground, alone, at the tables' reference
  // (20 °C, 2.5 K·m/W, 0.7 m).
  static void leg_route2_in_grond(double lengte);
  // The electronic LSI unit of the catalogue (serial 241) on 630 A: long-time J4 = 1 In to 100 s, sloping
  // to J2 = 4 In at 10 s, short-time delay 0.3 s, instantaneous J1 = 10 In, margin 10 %.
  static lijst5 lsi_630();
  // The fault-loop state over the run's single-cable records.
  KortsluitStaat staat();
  // Whether the cable laid meets the origin's requirement of a 10 kA supply (line and earth alike, k 143)
  // cleared with `i2t`.
  bool voldoet_bij_10kA(double i2t);
  // A sub-main of 30 kW at cos 0.9 on a gG fuse, 80 m, a network feeder of 25 / 12.5 kA with R/X 0.2 as
  // given: XLPE Cu multicore clipped direct (C) in 30 °C, alone, with a neutral and a protective conductor
  // of the phase size; `terugwerking` takes the motors' back-feed and the accuracy margin in.
  static Runinvoer onderverdeler_30kW(bool terugwerking);

  lijst1 beginstand_circuit;
  lijst2 beginstand_kabel;
  lijst5 beginstand_veiligheid;

 private:
  int tip_035_was = -1;
};

// The seeded comparisons: no reminder on residual-current devices, and the messages of the last run drawn
// are theirs to judge, not the test's end.
class ZwerfRun : public VolledigeRun {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A run whose test changes the cable catalogue (its own constructions, a type's resistivity): the
// catalogue is put back afterwards.
class VolledigeRunEigenTypen : public VolledigeRun {
 protected:
  void SetUp() override {
    VolledigeRun::SetUp();
    bewaard = std::make_unique<lijst11>(kabeltypen);
  }
  void TearDown() override {
    kabeltypen = *bewaard;
    VolledigeRun::TearDown();
  }
  std::unique_ptr<lijst11> bewaard;
};
