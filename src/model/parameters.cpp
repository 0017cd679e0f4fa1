#include "model/parameters.h"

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

void zet_projectblok_a_start() {
  projectblok_a = ProjectblokA{};
}

void zet_projectblokken_cde_start() {
  ProjectblokC c{};
  c.veld_2 = 1.0;
  c.veld_8 = 10000;
  c.veld_9 = 75;
  c.veld_10 = 20;
  c.veld_11 = 1;
  projectblok_c = c;

  ProjectblokD d{};
  d.veld_1 = 10;
  d.veld_2 = 1.0;
  d.veld_3 = 1.0;
  d.veld_4 = 3;
  d.veld_5 = 3.0;
  d.veld_6 = 98.0;
  d.veld_7 = 100.0;
  d.veld_8 = 1500;
  d.veld_9 = 1450;
  projectblok_d = d;

  projectblok_e = ProjectblokE{100.0, 100.0};
}
