#pragma once
// The design current Ib of a circuit from its load data, by the load kind in the device record's
// circuit code, with the motor questions of the calculation form.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Writes nom_stroom, cosphi, kVA (and for a motor of the standard range its standard kW) into the
// circuit. P_as receives the output power and P_in the electrical input power [kW]. Sets afbreken when
// no standard motor size exists; the cable's criterion then reads "Motor".
void bereken_ontwerpstroom(int module, int deel, const QString& naam, double& P_as, double& P_in,
                           lijst1& circuit, lijst2& kabel, const lijst5& veiligheid, bool& afbreken);

// Ask whether the motor is of the standard range / has a standard power factor; the answer is stored.
void vraag_motor_uit_standaard_reeks(lijst1& circuit);
void vraag_motor_standaard_cosphi(lijst1& circuit);

