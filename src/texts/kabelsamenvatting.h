#pragma once
// The cable of a circuit as the short construction formula of drawings and cable lists
// ("4x95+50", "2x(4x95+50)", "2x3x95+2x95"), and the size choices of a cable.
#include <QString>
#include <QStringList>

#include "model/lijst1.h"
#include "model/lijst2.h"

// The formula of the cable's size, neutral, protective conductor, screen and armour, with the
// decimal separator of the current language. A size number out of range is reported, gives the
// error word and sets `afbreken`; the size routines may report and set it too.
QString geef_kabel_samenvatting(int modulenummer, int deelnummer, const QString& naam, int aanroep_nr,
                                lijst1 circuit, lijst2 kabel, bool& afbreken);

// One item per size of the active size system (item index = size number - 1), each with a leading
// blank: the size names, or for a user's own construction its own cross-sections.
QStringList geef_doorsneden_lijst(lijst2 kabel);
