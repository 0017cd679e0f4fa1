#pragma once
// The smallest current-carrying capacity the cable must have for the device to protect it against
// overload (IEC 60364-4-43, 433.1): at least the design current, the rating In (the setting Ir of an
// adjustable or electronic release) and I2 / factor_I2 (I2 <= 1.45 x Iz), I2 at the device's
// conventional time; only the design current where overload protection is not asked for.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

double bepaal_afschakelstroom(int modulenummer, int deelnummer, const QString& naam, lijst2& kabel,
                              lijst5 veiligheid, lijst1 circuit, int aanroep_nr, bool& afbreken);
