#pragma once
// The cable's fire class, Milliken conductor, physical properties with the temperature lines, size
// limits, suitability for ships, contact resistance, the deciding criterion, the short-circuit
// withstand and the standards it complies with, in the cable data section.
struct KabelSectie;

void print_kabel_eigenschappen(KabelSectie& s);
