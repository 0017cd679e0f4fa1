#pragma once
// Messages of the short-circuit selection.
#include <QString>

struct Vastheidsfout;

// The load exceeds the transformer; returns the answer (1 Stop, 7 Negeren, 2 niet meer tonen).
int meld_trafo_te_klein(const QString& onderwerp, double P_kW, double Q_kW);
void meld_max_doorsnede_nul(const QString& onderwerp);
// No permitted size withstands the prospective current at the cable's origin: I²t [A²s] at I [A]
// against k² S² of the failing conductor of S [mm²] (the line's at the largest size, or a reduced neutral,
// protective core or metal layer); begin: the deciding fault lies at the origin, else further along.
// Where the screen or armour fails, the message names it and advises a larger one.
void meld_kortsluitvastheid_begin(const QString& onderwerp, const Vastheidsfout& fout);
void meld_programmafout_48891();
// Returns the answer (7: niet meer tonen).
int meld_tip_kortsluitduur(const QString& onderwerp, int tijd_s, double lengte_m, double T_eind);
void meld_beveiliging_nul(const QString& onderwerp);
void meld_stamkabel_aftakking(const QString& onderwerp, const QString& naam, double Ik, double Ia);
// Returns the answer (7: niet meer tonen).
int meld_stamkabel_suggestie(const QString& onderwerp);
