#pragma once
// Captions and hints of the dialogs' standard buttons in the current language. Empty at start;
// the screen-text procedure of a language fills them.
#include <QString>

extern QString knop_bereken, knop_sluiten, knop_annuleren, knop_standaard, knop_afdrukken, knop_herstart;
extern QString hint_bereken, hint_sluiten, hint_annuleren, hint_standaard, hint_afdrukken, hint_herstart;
