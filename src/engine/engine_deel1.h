#pragma once
// The protective side of the sizing engine: device characteristic, tripping current and device size,
// supply impedance, short-circuit currents at both ends of the cable, the permitted disconnection time
// and the selection of the size by short-circuit heating and disconnection.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// The sizing core's cable impedance, voltage-drop formula, operating temperature and route helpers.
// TEMPORARY fallback: declarations of the same routines while that part is not in the program yet.
#if __has_include("engine/impedantie.h") && __has_include("engine/thermisch.h") && \
                                                          __has_include("engine/routehulp.h")
#include "engine/impedantie.h"
#include "engine/routehulp.h"
#include "engine/thermisch.h"
#else
// Conductor roles of the impedance calculation.
constexpr int rol_fase = 0;
constexpr int rol_aarde = 1;
constexpr int rol_nul = 2;
constexpr int rol_scherm = 3;
constexpr int rol_scherm_kleinste = 4;
constexpr int rol_wapening = 5;

void bereken_kabelimpedantie(int modulenummer, int deelnummer, const QString& naam, int rol, int index,
                             int parallel, double lengte, double T, double& R, double& X, double& Xc,
                             double& P_d, const lijst2& kabel, const lijst1& circuit, int foutnr,
                             bool& afbreken);
double bereken_spanningsverlies(int modulenummer, int deelnummer, const QString& naam, const lijst1& circuit,
                                double I, double cosphi, double R, double X, double Xc, int extra,
                                int foutnr);
int bereken_bedrijfstemperatuur(int modulenummer, int deelnummer, const QString& naam, double& T_buiten,
                                int index, int parallel, double stroom, const lijst2& kabel,
                                const lijst5& veiligheid, const lijst1& circuit, bool vast_buiten,
                                bool gegeven_stroom, int foutnr1, int foutnr2, bool& afbreken);
int bepaal_startdoorsnede_parallel(int n, const lijst2& kabel, const lijst5& veiligheid);
void meld_doorsnede_niet_opgehoogd(const lijst2& kabel, int oude_doorsnedenr, int oude_parallel,
                                   const QString& naam_nl, const QString& naam_en, const QString& naam_de);
void do_synchroniseer_routes(int modulenummer, int deelnummer, const QString& naam, const lijst1& circuit,
                             lijst2& kabel, lijst2& kabel2, const lijst5& veiligheid, bool& afbreken);
#endif

#include "engine/beveiligingsgrootte.h"
#include "engine/karakteristiek.h"
#include "engine/kortsluitadvies.h"
#include "engine/kortsluitlus.h"
#include "engine/kortsluitselectie.h"
#include "engine/kortsluitstromen.h"
#include "engine/uitschakelstroom.h"
#include "engine/voedingsimpedantie.h"
