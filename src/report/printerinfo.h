#pragma once
// The print-information dialog that precedes every printout: project data, tag and switchboard,
// report language, notes pads and costs, the logo check and a file name for a PDF. The dialog's
// state lives here so that its logic runs and is tested without a window; the form shows it and
// calls the handlers below.
#include <QString>
#include <array>

#include "common/keuzeveld.h"

struct PrinterinfoVenster {
  QString Caption;
  QString E_omschrijving, E_projektdatum, E_projektname, E_projektnumber, E_engineer, E_checked_by;
  QString E_tagnr, E_kastnaam;
  bool omschrijving_zichtbaar = true;  // L_omschrijving, E_omschrijving, B_tagname_is_filename
  bool P_projektgegevens_zichtbaar = true;
  bool P_tagnr_kastnaam_zichtbaar = false;
  bool tagnr_zichtbaar = false;    // L_tagnr, E_tagnr
  bool kastnaam_zichtbaar = false;  // L_kastnaam, E_kastnaam
  Keuzeveld CbB_printertaal;        // with L_printertaal
  std::array<bool, 6> talen{};      // the report languages offered, Dutch to the sixth language
  bool toelichting1_zichtbaar = true, toelichting2_zichtbaar = true, calc_info_zichtbaar = true;
  bool include_omschr_zichtbaar = false;
  // Yes/no radio groups: 0 yes, 1 no.
  int RG_includetoelichting1 = 1, RG_includetoelichting2 = 1, RG_includecalc_info = 1, RG_include_omschr = 1;
  bool filename_zichtbaar = true;  // L_filename2clipboard, B_filename2clipboard
  bool B_filename2clipboard_enabled = true;
  int B_filename2clipboard_Tag = 0;  // the report kind of the file name, 0 once composed
  QString P_filenaamsamenstellen_hint;
  bool CB_printer2pdf_incl_ext = false, CB_printer2pdf_incl_ext_zichtbaar = false;
  bool CB_printer2pdf_meteenopenen = false, CB_printer2pdf_meteenopenen_zichtbaar = false;
  QString IMG_logo;  // the logo file shown; empty hides the picture
};
extern PrinterinfoVenster printerinfo_venster;

// Shows the dialog modally: the form fills its controls from the state, lets the user work and
// writes the controls back. Returns 1 for Next, 2 for anything else.
class PrinterinfoScherm {
 public:
  virtual ~PrinterinfoScherm() = default;
  virtual int toon(PrinterinfoVenster& venster) = 0;
};
// Until a screen is installed the dialog closes at once as if stopped.
void installeer_printerinfo_scherm(PrinterinfoScherm* scherm);

// What a printout asks of the dialog.
struct PrinterinfoVraag {
  int modulenummer = 1;           // any other module brings the printer-alignment notice
  std::array<QString, 6> titel;   // caption per screen language
  bool toelichting1 = false, toelichting2 = false, kosten = false, omschrijvingen = false;
  bool omschrijving_rij = false;  // the description row; without it the description is emptied
  bool projectgegevens = false;
  bool pdf_naam = false, pdf_openen = false;
  int soort = 1;                  // report kind of the PDF file name
  std::array<bool, 6> talen{};    // report languages offered
};

// Prepares and shows the dialog. True when the user went on with Next; then taal_index holds the
// report language, projektinfo the project data, and the names the edited tag and switchboard.
bool opvragen_printerinfo(const PrinterinfoVraag& vraag, QString& tagnaam, QString& kastnaam);

// The cost-information choice of the last dialog (printed with the cable data).
bool printerinfo_kosten_info();

// Handlers of the form, on printerinfo_venster.
void bewaar_printerinfo_velden();
void printerinfo_B_todayClick();
void printerinfo_B_tagname_is_filenameClick();
void printerinfo_B_filename_is_tagnameClick();
void printerinfo_B_clipboard_is_tagnameClick();
void printerinfo_B_knoplogoaanpassenClick();
void printerinfo_CbB_printertaalChange();
void printerinfo_B_filename2clipboardClick();
void printerinfo_CB_printer2pdf_incl_extClick();
void printerinfo_CB_printer2pdf_meteenopenenClick();
void printerinfo_FormActivate();
// Help tag of a control under the mouse; empty for a control that only clears the help context.
QString printerinfo_helptag(const QString& control);

// The report language of combo entry `index` among the offered languages; -1 when none.
int printerinfo_taal_van_entry(const std::array<bool, 6>& talen, int index);
// The PDF file name of the open calculation for report kind `soort` in language `taal`: folder,
// name (no separators, no ".."), "_" and the kind's word, ".pdf" when `met_extensie`.
QString stel_pdf_bestandsnaam_samen(int soort, int taal, bool met_extensie);
