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
  bool print_toelichting1 = false;    // print the explanation page
  bool print_omschrijvingen = false;  // print the descriptions
  QString DoPnr;                      // not stored in the project file
};
extern lijst110 projektinfo;
