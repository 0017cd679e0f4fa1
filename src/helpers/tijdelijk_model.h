#pragma once
// TEMPORARY stand-ins for the parts of the data model, the help context and the message caption that
// the calculation helpers read and that the program does not hold yet: the active size tables and
// record predicates, the location caption and module name, the data folder, the help context and the
// information dialog.
//
// Every name is the real one with the prefix "tijdelijk_" and the same arguments, so that the switch
// is a rename once the real ones exist; the stand-ins hold only the fields the helpers read.
#include <QString>
#include <array>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

constexpr int tijdelijk_max_doorsneden = 31;

using tijdelijk_doorsnedereeks = std::array<double, tijdelijk_max_doorsneden + 1>;  // [1..31]

// --- Size tables of the active size system, [1..31] mm2 per phase size --------------------------------
extern tijdelijk_doorsnedereeks tijdelijk_doorsneden;
extern tijdelijk_doorsnedereeks tijdelijk_actief_aarde_1, tijdelijk_actief_aarde_2, tijdelijk_actief_aarde_3,
    tijdelijk_actief_aarde_4;
extern tijdelijk_doorsnedereeks tijdelijk_actief_nul_1, tijdelijk_actief_nul_2, tijdelijk_actief_nul_3,
    tijdelijk_actief_nul_4;
extern tijdelijk_doorsnedereeks tijdelijk_actief_scherm_1, tijdelijk_actief_scherm_2,
    tijdelijk_actief_scherm_3, tijdelijk_actief_scherm_4, tijdelijk_actief_scherm_5,
    tijdelijk_actief_scherm_6, tijdelijk_actief_scherm_7, tijdelijk_actief_scherm_8,
    tijdelijk_actief_scherm_9, tijdelijk_actief_scherm_10, tijdelijk_actief_scherm_11,
    tijdelijk_actief_scherm_12, tijdelijk_actief_scherm_13, tijdelijk_actief_scherm_14,
    tijdelijk_actief_scherm_15, tijdelijk_actief_scherm_16, tijdelijk_actief_scherm_17,
    tijdelijk_actief_scherm_18, tijdelijk_actief_scherm_19, tijdelijk_actief_scherm_20,
    tijdelijk_actief_scherm_21, tijdelijk_actief_scherm_22, tijdelijk_actief_scherm_23;
extern tijdelijk_doorsnedereeks tijdelijk_actief_wapening_1, tijdelijk_actief_wapening_2;

// --- Predicates and checks over the records ---------------------------------------------------------------
bool tijdelijk_is_kern_koper(int kabeltype_volgnr);  // "CU" or "CU GRAFEEN"
bool tijdelijk_is_kern_aluminium(const lijst2& kabel);
bool tijdelijk_is_norm_beperkt(const lijst2& kabel);
bool tijdelijk_is_flexibel_klasse_5_of_6(int flexibel);
bool tijdelijk_is_flexibel_klasse_1_of_2(const lijst2& kabel);
bool tijdelijk_is_kabel_afgeschermd(const lijst2& kabel);
bool tijdelijk_is_kabel_gearmeerd(const lijst2& kabel);
bool tijdelijk_is_circuit_motor(const lijst5& veiligheid);
bool tijdelijk_is_circuit_generator(const lijst5& veiligheid);
bool tijdelijk_is_circuit_11(const lijst5& veiligheid);
bool tijdelijk_is_circuit_12(const lijst5& veiligheid);
bool tijdelijk_is_circuit_13(const lijst5& veiligheid);
bool tijdelijk_is_circuit_sterdriehoek(const lijst5& veiligheid);
bool tijdelijk_is_circuit_softstarter(const lijst5& veiligheid);
bool tijdelijk_is_circuit_freqomv_in_verdeler(const lijst5& veiligheid);
bool tijdelijk_is_circuit_freqomv_naast_motor(const lijst5& veiligheid);
bool tijdelijk_is_circuit_45(const lijst5& veiligheid);
bool tijdelijk_is_circuit_inschakelstroom(const lijst5& veiligheid);
bool tijdelijk_is_soort_31(const lijst5& veiligheid);
int tijdelijk_geef_aantal_stroomvoerende_aders(const lijst2& kabel, const lijst1& circuit,
                                               bool met_nul_en_aarde);

// Size number 1..31; otherwise an error (when `melden`) and the number becomes 1.
bool tijdelijk_check_doorsnede_volgnr(int module, int deel, const QString& naam, int aanroep_nr, int nr2,
                                      int nr3, int& doorsnedenr, bool melden);
// Screen code 0..50; otherwise an error (when `melden`) and the code becomes 1.
bool tijdelijk_check_afscherming_nr(int module, int deel, const QString& naam, int& code, int foutnr,
                                    bool melden);

// --- Texts ---------------------------------------------------------------------------------------------
QString tijdelijk_geef_locatie_omschrijving(int module, int deel, const QString& naam);
void tijdelijk_geef_modulenaam(int module, QString& tekst);

// --- Data folder ---------------------------------------------------------------------------------------
// Empty: the folder of the reference data loaders.
extern QString tijdelijk_dataalg_map;
QString tijdelijk_geef_dataalg_map();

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
