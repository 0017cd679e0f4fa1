#pragma once
// Arc-flash estimate at two places of a circuit (location 1 at the protective device, location 2 at
// the end of the cable), for four equipment configurations: electrode gap, arcing current and
// incident energy after IEEE 1584-2002, incident energy after NFPA 70E Annex D, hazard/risk category
// and arc-flash boundary. Above 15 kV the IEEE energy and boundary are Lee's (IEEE 1584-2002 (7), (9)).
// The results live in vlamboog_gegevens.
#include <QString>
#include <array>
#include <functional>

#include "model/lijst1.h"
#include "model/lijst5.h"

struct vlamboog_locatie;

constexpr int vlamboog_open_lucht = 0;
constexpr int vlamboog_schakelequipment = 1;
constexpr int vlamboog_schakelkast = 2;
constexpr int vlamboog_kabel = 3;

// 1 cal = 4.184 J: cal/cm² = J/cm² x 0.239.
constexpr double cal_per_joule = 0.239;

// The location the calculation works on (1 or 2).
extern int vlamboog_werkafstand_keuze;

int opvragen_vlamboog_gap(const lijst1& circuit, int configuratie);           // [mm]
double opvragen_afstandsexponent(const lijst1& circuit, int configuratie);    // x
double bereken_vlamboogstroom(double Ibf_A, int gap_mm, const lijst1& circuit, int configuratie);  // [A]
// At 610 mm and 0.2 s [J/cm²], with the gap of the selected location.
double bereken_energie_genormaliseerd(const lijst1& circuit, double Ibf_A, int configuratie);
double bereken_energie_IEEE(const lijst1& circuit, int werkafstand_cm, double tijd_s, double Ibf_A,
                            int configuratie);  // [J/cm²]
double bereken_energie_NFPA(const lijst1& circuit, int werkafstand_cm, double tijd_s, double Ibf_A,
                            int configuratie);  // [cal/cm²]
double bereken_energie_joule(const lijst1& circuit, int werkafstand_cm, double tijd_s, double Ibf_A,
                             int configuratie);  // [J/cm²]
// Arc-flash boundary [cm]: where the incident energy falls to 5.0 J/cm² (IEEE 1584-2002).
double bereken_veilige_afstand(const lijst1& circuit, double tijd_s, double Ibf_A, int configuratie);
// Hazard/risk category 0..5 of an incident energy in cal/cm² (5: above the 40 cal/cm² of category 4).
int geef_risico_categorie(double energie_cal);
// Protective clothing for the device, in the current language; with a location's results, never less than
// its incident energy asks: arc-rated clothing by the calculated value from category 1 on.
QString geef_PBM_tekst(const lijst5& veiligheid, const vlamboog_locatie* locatie = nullptr);
// Which validity ranges (IEEE, NFPA) the bolted-fault current leaves; Dutch, English, German, else empty.
QString geef_vlamboog_geldigheid_tekst(double Ibf_A);

// Recomputes every per-configuration field of the location's record from its working distance,
// arc duration and bolted-fault current; a current of 0.001 A or less leaves the results 0.
void bereken_en_toon_vlamboog(int locatie, const lijst1& circuit, const lijst5& veiligheid);

// Longest arcing time taken without a time of the user's own [s]: a worker is expected to move away
// from an arc within 2 s (IEEE 1584-2002 B.1.2).
constexpr double vlamboog_tijd_max = 2.0;

// The arcing time at a location [s]: the clearing time of the device that clears the arc there, at
// each configuration's arcing current and at 85 % of it (IEEE 1584-2002 step 5), the longest of
// these, at least half a cycle; `tijd_bij_stroom` gives that device's clearing time at a current.
// Above 2 s the time is 2 s and `begrensd` is set.
double bepaal_vlamboog_tijd(const lijst1& circuit, double Ibf_A,
                            const std::function<double(double)>& tijd_bij_stroom, bool& begrensd);

// Arcing times the user gave per location [1..2] [s]; 0: none. Upstream of the circuit's own device
// (location 1) the arc is cleared by the upstream device, which the calculation does not know: without
// a time of the user's there, 2 s is taken.
extern std::array<double, 3> vlamboog_tijd_gebruiker;

// Sets afschakeltijd of both locations: the user's time, else location 2 from the circuit's device
// at the cable end's arcing currents and location 1 at 2 s. `begrensd` [1..2] tells where the limit
// of 2 s was taken.
void zet_vlamboog_tijden(const lijst1& circuit, const std::function<double(double)>& tijd_bij_stroom,
                         std::array<bool, 3>& begrensd);
