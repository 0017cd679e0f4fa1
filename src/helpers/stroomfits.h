#pragma once
// Current-carrying capacity of a conductor, in A, for one of the four kinds of cable and circuit:
//   geef_stroomtabel_waarde  multi-core, two loaded cores   (stroomtabel_1f)
//   geef_stroomformule_1     multi-core, three loaded cores (stroomtabel_3f)
//   geef_stroomformule_2     single-core, two loaded cores  (stroomtabel_1f_eenaderig)
//   geef_stroomformule_3     single-core, three loaded cores (stroomtabel_3f_eenaderig)
//
// With `uit_tabel` the result is entry [index][kolom] of that kind's current table in size system
// `systeem` (is_awg of the cable being sized; without it, that of the single-cable module); `S` is not
// used. Without it the result is the power law a × S^m of the laying-method column `kolom` for a
// conductor of S mm², which gives the user's own cable constructions capacities for sizes no table
// holds; `index` is not used. Anything outside the tables (size system, index, column) gives 0.

double geef_stroomtabel_waarde(bool uit_tabel, double S, int index, int kolom, int systeem);
double geef_stroomformule_1(bool uit_tabel, double S, int index, int kolom, int systeem);
double geef_stroomformule_2(bool uit_tabel, double S, int index, int kolom, int systeem);
double geef_stroomformule_3(bool uit_tabel, double S, int index, int kolom, int systeem);
double geef_stroomtabel_waarde(bool uit_tabel, double S, int index, int kolom);
double geef_stroomformule_1(bool uit_tabel, double S, int index, int kolom);
double geef_stroomformule_2(bool uit_tabel, double S, int index, int kolom);
double geef_stroomformule_3(bool uit_tabel, double S, int index, int kolom);
