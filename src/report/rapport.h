#pragma once
// The calculation report of one cable: the page header, the sections in their fixed order, the
// circuit diagram, the notes pads and the page footer. The calculation run prints it after a
// completed calculation, inside a running print job; the report reads the single-cable module's
// records and what the run hands it below.
#include <QString>
#include <vector>

// What the report takes from the calculation run and the print-information dialog besides the records.
struct RapportInvoer {
  // Results of the run for the cable-data section.
  double I_cap = 0;      // design current of the first sizing pass [A]
  double P_vol = 0;      // power loss at full load [W]
  double P_verlies = 0;  // power loss at the actual load [W]
  QString kwh_verlies;   // yearly energy loss as the results form shows it
  QString co2;           // CO2 emission as the results form shows it
  QString keuze;         // the criterion choice text of the calculation form
  bool kosten_info = false;  // the print-information dialog's cost choice
  // The largest three-phase fault current at the place of the protective device [A], for the arc-flash
  // section.
  double Ik_beveiliging = 0;
  // The panel-wiring calculation made for the printout.
  double kast_du_1 = 0, kast_du_2 = 0;
  QString kast_doorsnede_1, kast_doorsnede_2;
  QString kast_temperatuur, kast_temperatuur_eenheid;
  // Voltage drop at the load shown in the circuit diagram [%].
  double du_schema = 0;
};

// One section of the report in its place of the fixed order.
struct RapportSectie {
  const char* naam;
  void (*print)(const RapportInvoer& invoer);
};
// The sections in printing order.
const std::vector<RapportSectie>& rapport_secties();

// The whole report of the cable in the single-cable module's records.
void print_kabelrapport(const RapportInvoer& invoer);
