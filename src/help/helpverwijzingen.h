#pragma once
// Help references: a routine clears the help context and fills the help tag of one control, its
// pictures and its related topics with their captions in the current language, so that F1 or a
// notice's help button opens the help on that control. The routines are rows of tables
// (help/helpverwijzing_tabel.h) that zet_helpverwijzing applies by name; the named functions below
// are the entry points other code calls. Those that take records are in
// app/helpverwijzingen_records.h.
#include <QString>

// What the routines whose list depends on the records need to know of them.
struct HelpOmstandigheden {
  bool motor = false;                       // the circuit is a motor circuit
  bool generator = false;                   // the circuit is a generator circuit
  int keuze_kortsluitvermogen_voeding = 0;  // how the supply strength is given
  bool een_aderig = false;                  // the cable is single-core
  int keuze = 0;                            // the selector of the routines that take one
};

// Applies the routine named `routine`; false, and the context untouched, when there is none.
bool zet_helpverwijzing(const QString& routine, const HelpOmstandigheden& o = {});

// Does what the form `formulier` does when the mouse enters its control `control` ("Form": the form
// itself): runs the control's routine and writes the control's own tag and pictures. False, and the
// context untouched, when the form's table does not name the control.
bool zet_helpverwijzing_van_control(const QString& formulier, const QString& control,
                                    const HelpOmstandigheden& o = {});

// Whether `formulier` has a table of help references.
bool heeft_helpformulier(const QString& formulier);

// The help tag a link opens, with stray blanks, a leading "@" and a doubled "general." mended.
QString helplink(const QString& link);

void zet_helpinfo_kabelu1_cbb_type_veiligheid(bool motor);
void zet_helpinfo_edit_calculator_al_gb_omrekeningstool_menu(int keuze);
void zet_helpinfo_kabelu1_cbb_grondweerstand();
void zet_helpinfo_kabelu1_cb_dubbele_legwijze();
void zet_helpinfo_kabelu1_cb_corrigerenvoorhogebedrijfstemp();
void zet_helpinfo_kabelu1_cb_limiterend();
void zet_helpinfo_kabelu1_cb_flexibel();
void zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt();
void zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_n50hz_geschikt();
void zet_helpinfo_instellingen_berekening_al_e_mydocs_alternatief();
void zet_helpinfo_edit_userkabelopbouw_cbb_soortelijke_weerstand_fase();
void zet_helpinfo_instellingen_berekening_al_cb_weerstandcorrigerenvooriec60228();

// Clears the help context and sets `tag`. When a reference routine sets that tag (first in the tables),
// its pictures and related topics come along, so a notice's help button or a form that writes the tag
// itself shows the same help as the control's own routine.
void zet_helptag(const QString& tag);

// Where the routines that zet_helptag runs learn the records of the single-cable module; the help layer
// lies below the model, so the program installs this at start-up. Without it they take the defaults.
void zet_helpomstandigheden_bron(HelpOmstandigheden (*bron)());
