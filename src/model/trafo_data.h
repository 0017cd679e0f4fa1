#pragma once
// The standard distribution transformers of Trafo_oilfilled.dat and Trafo_castresin.dat.
#include <QString>

// Finds the smallest transformer of the file that covers `vermogen` kVA, then `stappen` lines further,
// and returns that line: rated power (also read on entry: a step-up above 4000 kVA always takes the
// oil-filled file), load loss [W], no-load loss [W], uk [%], the fifth value and the four whole numbers.
// Above 12501 V transformers above 600 kVA with uk below 5.999 % are passed over. When nothing large
// enough exists, or the steps run past the end of the file, the user is told and `te_groot` is set.
// `soort` 1 is oil-filled, anything else cast resin. A file that cannot be opened ends the program.
void laad_trafo_data(int module, int deel, const QString& naam, double hoogspanning_V, double vermogen_kVA,
                     int stappen, double& kVA, double& belastingverlies_W, double& nullastverlies_W,
                     double& uk, double& waarde5, int soort, int& getal6, int& getal7, int& getal8,
                     int& getal9, bool stepup, bool& te_groot);
