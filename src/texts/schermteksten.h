#pragma once
// Screen texts are data: one table per window in <program folder>/Screentexts/<window class>.txt, one row
// per control and property with the Dutch, English and German text side by side, so that every list
// has the same entries in the same positions in every language by construction.
//
// Row layout (UTF-8, tab-separated, "#" starts a comment line):
//   control <TAB> property <TAB> Dutch <TAB> English <TAB> German
// control   the objectName of the control, "(form)" for the window itself
// property  caption  label, button, check box, group box, menu item or window title; edit text of an edit
//           hint     tooltip
//           item     one entry of a list (combo box, list, radio group); the rows of a control form its
//                    whole list, in order
//           tab      one tab text, in position order
//           dropdown rows the opened list shows: a number, or n, n/1.5, n/2, n/4 of the entry count,
//                    rounded half to even
//           index    the selected position after the list is filled
//           visible  true or false
// Texts: "\n" is a line break, "\t" a tab, "\\" a backslash. "{name}" or "{name:argument}" is replaced by
// the text builder of that name when the texts are applied (units, catalogue words). A cell that holds
// only "@Window.control" takes the same property of that control in the same language: one text, or its
// whole list when the row is an item row.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

constexpr int schermtekst_talen = 3;  // Dutch, English, German

enum class SchermEigenschap { caption, hint, item, tab, dropdown, index, visible };

QString eigenschap_naam(SchermEigenschap e);

struct SchermtekstRij {
  QString control;
  SchermEigenschap eigenschap = SchermEigenschap::caption;
  std::array<QString, schermtekst_talen> tekst;
  int regel = 0;  // line in the table file, for messages
};

struct SchermtekstTabel {
  QString form;
  std::vector<SchermtekstRij> rijen;  // copies already resolved
  QStringList fouten;                 // "file:line: reason" for every row that could not be read
};

// The folder of the table files; by default <programmamap>/Screentexts.
void zet_schermtekst_map(const QString& map);
QString geef_schermtekst_map();

// The table of one window, read on first use and kept; an empty table when the window has no file.
const SchermtekstTabel& geef_schermtekst_tabel(const QString& form);
// Every table of the folder (tests, and a warm-up at start-up).
std::vector<const SchermtekstTabel*> geef_alle_schermtekst_tabellen();
// Forgets the tables read so far (after the folder changed).
void vergeet_schermtekst_tabellen();

// The text of a row in language `taal` (0..2) with its builders applied; other languages get English.
QString schermtekst(const SchermtekstRij& rij, int taal);

// Text builders for "{name:argument}"; an unknown name is left in the text as it stands. A builder answers
// in the language the text is being built in (geef_bouwtaal). Built in: {lengte}, {temp}, {nvt}, {knop:rol}
// and {hint:rol} (the dialog-button texts, rol = bereken, sluiten, annuleren, standaard, afdrukken,
// herstart) and {landnaam:p} (the country at position p of the country lists).
using Tekstbouwer = std::function<QString(const QString& argument)>;
void registreer_tekstbouwer(const QString& naam, Tekstbouwer bouwer);
// The language of the text being built: the `taal` of the schermtekst call in progress, else taal_index.
int geef_bouwtaal();

// The twelve dialog-button globals (knop_bereken ... hint_herstart) in language `taal` (0..2) from the
// table "Dialoogknoppen" (one control per button role, caption and hint rows).
void zet_knopteksten(int taal);

// The row count an opened list shows by a dropdown rule ("n/1.5", "12") for `aantal` entries; -1 for an
// unreadable rule.
int dropdown_rijen(const QString& regel, int aantal);
