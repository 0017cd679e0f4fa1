#pragma once
// Words and numbers that describe a circuit, in the current language (taal_index): its voltage,
// cores, starting method, motor speeds, module name and route length.
#include <QString>
#include <QStringList>
#include <span>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Route 1's length, plus route 2's when route 1 is laid double; in ft when route 1's size system is
// AWG or SWG (is_awg neither 0 nor 3), else in m.
double geef_totale_kabellengte(lijst2 route1, lijst2 route2);

// "Spanning (fase-fase)" for a three-phase circuit, else "Spanning (fase-nul)".
QString geef_spanning_tekst(lijst1 circuit);

// "3x400 VAC", "1x230 VDC", "3x10 kVAC": phases, voltage (kV from 1000 V) and AC or DC.
QString geef_spanningssysteem_tekst(lijst1 circuit);

// Voltage with an AC prefix by the number of cores ("3x" three-phase with 3 cores, "2x" with 2, else
// "1x"), optionally the phase voltage of a single-phase AC circuit, and then the unit parts the flags
// ask for: " ", "[", "V", "AC"/"DC", "]".
QString geef_aders_tekst(lijst1 circuit, int aders, bool fasespanning, bool volt, bool acdc, bool haken);

// Starting method of the circuit code (lijst5.circuit); `relais` adds the contactor count to
// star-delta in Dutch, English and German.
QString geef_aanloop_tekst(lijst5 veiligheid, bool relais);

// Guards the cable-type sequence number of the record: outside 1..2000 it is reported (located by
// module, part and name) and the record takes its default type and that type's maximum operating
// temperature. False when it had to repair.
bool check_kabeltype_volgnr(int modulenummer, int deelnummer, const QString& naam, lijst2& kabel);

// The synchronous motor speeds in rpm of the supply frequency: the 60 Hz series for 60 and 120 Hz,
// else the 50 Hz series. The speed list of the form and the speed check both use it.
std::span<const int> geef_synchrone_toerentallen(int freq);

// The speed list of the circuit's frequency, each item with one leading blank (" 1500").
QStringList vul_toerentallen(lijst1 circuit);
