#pragma once
// The smallest current-carrying capacity the cable must have for the device to protect it against
// overload: I2 / factor_I2 (IEC 60364-4-43, 433.1: I2 <= 1.45 x Iz), or the design current or the
// lower-edge current for devices whose thermal setting asks for it.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

double bepaal_afschakelstroom(int modulenummer, int deelnummer, const QString& naam, lijst2& kabel,
                              lijst5 veiligheid, lijst1 circuit, int aanroep_nr, bool& afbreken);
