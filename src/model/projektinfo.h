#pragma once
#include <QString>

// Project description of the report header (projektinfo).
struct lijst110 {
  QString omschrijving;
  QString projektnaam;
  QString projektnummer;
  QString engineer;
  QString checked_by;
  QString datum;
  bool print_toelichting1 = false;    // print notes pad 1 after the report
  bool print_toelichting2 = false;    // print notes pad 2 after the report (not stored in the project file)
  bool print_omschrijvingen = false;  // print the descriptions
  bool logo_op_2depag = false;        // logo on the second page (not stored in the project file)
  QString DoPnr;                      // not stored in the project file
};
extern lijst110 projektinfo;
