#include "knopteksten.h"

QString knop_bereken, knop_sluiten, knop_annuleren, knop_standaard, knop_afdrukken, knop_herstart;
QString hint_bereken, hint_sluiten, hint_annuleren, hint_standaard, hint_afdrukken, hint_herstart;
