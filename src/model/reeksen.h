#pragma once
// The standard ratings in which protective devices are made: fuses, transformer fuses and circuit
// breakers (normal or extended series), read from small data files.
#include <array>

constexpr int max_range = 300;
using range_reeks = std::array<double, max_range + 1>;  // [0..300]; 1..count valid, entry 0 is 0

extern range_reeks zekeringen_range;
extern int aantal_zekeringen_range;
extern range_reeks trafozekeringen_range;
extern int aantal_trafozekeringen_range;
extern range_reeks automaten_range;  // the normal or the extended series, whichever was read last
extern int aantal_automaten_range;

// Each reads its file from the data folder. A file that cannot be opened ends the program; a token
// that is not a number is reported and ends that read with the values before it kept and the count
// unchanged. True when the whole series was read.
bool laad_zekeringen_range();
bool laad_trafozekeringen_range();
bool laad_automaten_range(bool extended);
