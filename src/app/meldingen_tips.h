#pragma once
// The Help menu's switches and pages: notices and warnings, tips, hints, help on an item, the help search,
// the manual and the web site.
#include <QString>

// The a) / b) questions of the Help menu, with the question whether to remember the choice.
void meldingen_aan_uit_vragen();
void tips_aan_uit_vragen();
// The toggles of the calculation form's popup menu; they store nothing.
void wissel_tips_aanuit();
void wissel_meldingen_aanuit();
// Hints on or off on every window.
void zet_hints_alle_forms(bool aan);
void wissel_hints();

void toon_help_op_item();
void zoek_in_help();
// The manual of the current language from the Help folder; languages without one open the folder.
QString geef_handleiding_pad();
void open_handleiding();
// The web address of the setting "website" (empty by default); only an http or https address counts.
QString geef_website(int taal);
// Why the website item is off when no address is set, in the current language.
QString geef_website_hint();
void open_website();
