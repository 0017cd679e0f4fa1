#pragma once
// Gives a window the texts of its screen-text table in one language.
#include <QString>
#include <QStringList>

class QWidget;

// Applies the table named `tabel` (by default the window's objectName) in language `taal` (0 Dutch,
// 1 English, 2 German); any other language leaves the texts as they are. No handler of the window runs
// while its texts change, and a list keeps its selected position unless the table names one.
void pas_schermteksten_toe(QWidget* form, int taal, const QString& tabel = QString());

// Windows whose texts follow the language: each registers itself once, when it is made.
void registreer_schermtekst_form(QWidget* form);
// Registers the window and gives it the texts of the current language at once (the Dutch design texts when
// the language has none of its own).
void meld_schermtekst_form_aan(QWidget* form);
void pas_alle_schermteksten_toe(int taal);
const QList<QWidget*>& geregistreerde_schermtekst_forms();

// The rows of the window's table that name a control the window lacks, or that its kind of control cannot
// take ("control property: reason"); empty when every row lands.
QStringList controleer_schermteksten(QWidget* form, const QString& tabel = QString());
