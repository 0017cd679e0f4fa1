#pragma once
// TEMPORARY stand-ins for what the calculation helpers need and the program does not hold yet: the
// help context and the general information dialog.
//
// Every name is the real one with the prefix "tijdelijk_" and the same arguments, so that the switch
// is a rename once the real ones exist; the stand-ins hold only what the helpers use.
#include <QString>
#include <array>

// --- Help context and the information dialog --------------------------------------------------------------
struct tijdelijk_lijstinfoHelp {
  QString item_tag;
  QString image_filenaam1, image_filenaam2;
  QString zie_ook1_visible, zie_ook1_link, zie_ook1_link_image_filenaam1, zie_ook1_link_image_filenaam2;
  QString zie_ook2_visible, zie_ook2_link;
};
extern tijdelijk_lijstinfoHelp tijdelijk_helpinfo;
void tijdelijk_wis_helpinfo();
void tijdelijk_check_helptoets(int toets);
extern int tijdelijk_help_getoond;  // times the help viewer was asked to open

// The general information dialog: caption, header, six text lines with their dashes, close button.
struct tijdelijk_Tinfotekst_al_form {
  QString caption;
  QString L_koptekst;
  std::array<QString, 7> L_r{};              // [1..6]
  std::array<bool, 7> L_streepje_visible{};  // [1..6]
  QString B_close;
  int aantal_getoond = 0;
  int ShowModal();  // 1, the result of its one button
};
extern tijdelijk_Tinfotekst_al_form tijdelijk_infotekst_al_form;
