#pragma once
// Project data that only the project file and its neighbours use, held in the core so that the file
// can be written and read without any window: the country and writer version
// of the loaded file, the cells of the network table, the state of the row calculator and the lines of
// the notes pads. The forms that show them copy from and to these records.
#include <QString>
#include <QStringList>
#include <array>

#include "model/projektinfo.h"
#include "model/tekstceltabel.h"

// The country stored in the loaded file; set to land_index at the start of every load.
extern int land_bestand;
// Version text of the program that wrote the loaded file ("7.6.1-59"); empty for old formats.
extern QString bestand_versietekst;

// The network table: rows 1..2000 (row 0 is the header row, never stored) and columns 0..27, every
// cell a text; column widths in screen pixels.
constexpr int netwerk_rijen = 2000;
constexpr int netwerk_kolommen = 28;
struct NetwerkTabel {
  // [rij][kolom]; a block of rows takes memory once one of its cells is written.
  bloktabel<std::array<QString, netwerk_kolommen>, netwerk_rijen + 1, 16> cel;
  std::array<int, netwerk_kolommen> kolombreedte{};
};
extern NetwerkTabel& netwerk_tabel;
inline QString& netwerk_cel(int kolom, int rij) {
  return netwerk_tabel.cel[rij][kolom];
}

// The row calculator's controls as the project file keeps them: operand and note texts, selected
// items, check states, info captions and the degree/radian choice. The form's position is kept too
// but not restored.
struct RekenmachineToestand {
  QString E_rekenmachine11, E_rekenmachine12, E_rekenmachine2, E_rekenmachine3, E_rekenmachine4,
      E_rekenmachine5, E_rekenmachine6, E_rekenmachine7, E_notitie;
  int CbB_operator1 = 0, CbB_operator2 = 0, CbB_operator3 = 0, CbB_operator4 = 0, CbB_operator5 = 0,
      CbB_operator6 = 0, CbB_operator7 = 0, CbB_achterdekomma = 0;
  int CbB_wiskundigefunktie11 = 0, CbB_wiskundigefunktie12 = 0, CbB_wiskundigefunktie2 = 0,
      CbB_wiskundigefunktie3 = 0, CbB_wiskundigefunktie4 = 0, CbB_wiskundigefunktie5 = 0,
      CbB_wiskundigefunktie6 = 0, CbB_wiskundigefunktie7 = 0;
  int CbB_specialsymbol11 = 0, CbB_specialsymbol12 = 0, CbB_specialsymbol2 = 0, CbB_specialsymbol3 = 0,
      CbB_specialsymbol4 = 0, CbB_specialsymbol5 = 0, CbB_specialsymbol6 = 0, CbB_specialsymbol7 = 0;
  bool CB_gebruiker_heeft_info_ingetypt = false, CB_haakjes1 = false, CB_haakjes2 = false,
       CB_haakjes3 = false;
  QString L_info11, L_info12, L_info2, L_info3, L_info4, L_info5, L_info6, L_info7;
  QString L_inforesult1, L_inforesult2, L_inforesult3, L_inforesult4, L_inforesult5, L_inforesult6,
      L_inforesult7;
  int RG_grad_rad = 0;
  bool RG_grad_rad_zichtbaar = false;
  int top = 0, left = 0;  // form position
};

extern RekenmachineToestand rekenmachine_toestand;

// The project data outside the module records as at program start: the network table empty with
// column widths 0, the row calculator cleared (two decimals; its form position stays). Part of New
// and of the reset before a project is read, which do not reach these otherwise.
void wis_projectgegevens();

// The lines of notes pad 1 or 2.
QStringList geef_notitieregels(int pad);
void zet_notitieregels(int pad, const QStringList& regels);

// The company name written on line 3 of the project file.
QString geef_bedrijfsnaam();
