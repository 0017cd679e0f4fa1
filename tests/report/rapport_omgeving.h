#pragma once
// The single-cable module loaded from the shipped defaults file and catalogues once per suite and
// put back before every test, the report recorded as text, and a few fixed circuits as a completed
// run leaves them (results set by hand, so the report's lines do not move with the engine).
#include <gtest/gtest.h>

#include <ostream>

#include "rapport_opname.h"
#include "report/rapport.h"

class RapportTest : public ::testing::Test {
 public:

  // Lines of the recording as text, and the recording emptied.
  QStringList neem_regels();

  // Circuits: a 30 kW motor on a gG fuse with a known supply, a PV array on a C breaker with the
  // permitted dip, a DC load without short-circuit calculation, a static load in a TT system on
  // the transformer calculation.
  static void zet_motor_met_zekering();
  static void zet_pv();
  static void zet_dc();
  static void zet_tt();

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

// Readable failures.
inline void PrintTo(const QString& tekst, std::ostream* uit) {
  *uit << '"' << tekst.toStdString() << '"';
}

// The size number of a cross-section in mm² of the active size table.
int doorsnede_nr(double mm2);
