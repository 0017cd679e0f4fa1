#pragma once
// Small checks and defaults over the records that the data-model routines need. They belong with the
// calculation helpers and the record rules; the callers there use these, built once here.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"

// Repairs a voltage below 1 V: reports it, takes the registry value "Voltage_LS" (400 V, written back,
// when that is missing or unusable) and reports the voltage set. Only the variable passed changes.
void check_spanning_niet_nul(int foutnr, int plaatsnr, int& spanning, const QString& tekst_nl,
                             const QString& tekst_en, const QString& tekst_de);
// The same for the voltage of a circuit record: with the 400 V fallback the record also becomes a
// three-phase AC circuit, since 400 V is a line voltage.
void check_spanning_niet_nul(int foutnr, int plaatsnr, lijst1& circuit, const QString& tekst_nl,
                             const QString& tekst_en, const QString& tekst_de);

// Default screen code: 1 in the Netherlands (land_index 0), 2 elsewhere.
void geef_afscherming_default(int& afscherming);
// The default screen on the cable; the screen then serves as protective conductor (aarde 0).
void zet_afscherming_default(lijst2& kabel);
