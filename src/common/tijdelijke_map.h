#pragma once
// The program's one folder for temporary files: private to the user (mode 0700, a random name),
// made on first use at start-up and removed with everything in it when the process ends.
#include <QString>

// Empty when the folder could not be made.
QString geef_tijdelijke_map();
