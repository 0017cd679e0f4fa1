// TEMPORARY stand-ins of catalogi.h; compiled away once the parameter blocks are in the tree.
#include "projectfile/catalogi.h"

#ifdef AMPORA_PARAMETERS_TIJDELIJK
Rekenparameters rekenparameters;
Kastventilatie kastventilatie;
Trafoventilatie trafoventilatie;
Verversdebiet verversdebiet;
VerlichtingParameters verlichting_parameters;
std::array<vlamboog_locatie, 3> vlamboog_gegevens;
ProjectblokA projectblok_a;
ProjectblokB projectblok_b;
ProjectblokC projectblok_c;
ProjectblokD projectblok_d;
ProjectblokE projectblok_e;
ProjectblokF projectblok_f;
#endif
