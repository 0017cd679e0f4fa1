#pragma once
// The single-cable module loaded from the shipped defaults file and catalogues once per suite and
// put back before every test, the report recorded as text, and a few fixed circuits as a completed
// run leaves them (results set by hand, so the report's lines do not move with the engine).
#include <gtest/gtest.h>

#include <ostream>

#include "model/parameters.h"
#include "rapport_opname.h"
#include "report/rapport.h"

class RapportTest : public ::testing::Test {
 public:

  // Lines of the recording as text, and the recording emptied.
  QStringList neem_regels();
  // The first line that starts with `label`, or "<none>".
  static QString rij(const QStringList& regels, const QString& label);
  // What follows the first colon of that line, trimmed.
  static QString waarde(const QStringList& regels, const QString& label);
  // The number of a printed value, its unit left off.
  static double getal(const QString& veld);

  // Circuits: a 30 kW motor on a gG fuse with a known supply, a PV array on a C breaker with the
  // permitted dip, a DC load without short-circuit calculation, a static load in a TT system on
  // the transformer calculation.
  static void zet_motor_met_zekering();
  static void zet_pv();
  static void zet_dc();
  static void zet_tt();
  // Three-phase AC at 400 V, 50 Hz: the supply of every circuit above but the DC load.
  // The motor of zet_motor_met_zekering on a cable of two routes, the second in the ground, with the
  // results a completed run leaves and every printed option on: fire class, functional preservation,
  // EX zone, arc flash, cyclic ground load, grouping wizard and groundwater wizard.
  static void zet_motor_twee_routes();
  // What the run hands the report for that circuit.
  static RapportInvoer invoer_twee_routes();

  // First catalogue entry (beyond the user's own) of a device kind; 0 when none.
  static int veiligheidtype_van_soort(int soort);

 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The whole report printed part by part, each part under "== name".
  QString rapport_per_deel(const RapportInvoer& invoer = {});
  // Compares with tests/report/golden/<naam>.txt; AMPORA_GOLDEN_SCHRIJVEN=1 writes the file instead.
  void vergelijk_golden(const QString& naam, const QString& tekst);

  RapportOpname opname;
};

// Whole calculation runs with their printout: the conventional time and I2 factor of IEC 60364-4-43
// (1 h, 1.45), messages and tips off, and a test fails on a message it did not expect. The run's own
// changes to the calculation parameters (the transformer it proposes for the load) are put back.
class RapportRun : public RapportTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A three-phase 400 V load of kW at cos φ on the defaults' copper XLPE cable of L m, on the catalogue's
  // device of serial number `serienr`, a supply of 10 / 5 kA.
  static void zet_circuit(int circuit, int serienr, double kW, double cosphi, double L);
  // A 55 kW IE3 four-pole motor direct on line at cos φ 0.86, 100 m, its starting current the standard's,
  // on the catalogue's device of serial number `serienr`.
  static void zet_motor_55kW(int serienr);
  // The calculation run with its printout, as the print command makes it; the printed lines.
  QStringList bereken_en_druk_af();

 private:
  double bewaard_I2 = 0, bewaarde_tijd = 0;
  Rekenparameters bewaarde_parameters;
};

// Readable failures.
inline void PrintTo(const QString& tekst, std::ostream* uit) {
  *uit << '"' << tekst.toStdString() << '"';
}

// The size number of a cross-section in mm² of the active size table.
int doorsnede_nr(double mm2);
// The size number of a size by its name in the active size table ("(4/0)" in AWG); 0 when none.
int doorsnede_nr_met_naam(const QString& naam);
// The sequence number of the catalogue's cable type with that serial number; 0 when none.
int kabeltype_serie(int serienr);
