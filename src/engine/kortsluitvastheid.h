#pragma once
// Short-circuit withstand of the cable at its origin (IEC 60364-4-43, 434.5.2): a fault just after the
// device drives the largest prospective current through the cable, for the device's operating time at
// that current, and the conductors must take it: k² S² >= I² t. Below 0.1 s the device's let-through
// I²t counts (IEC 60898-1 energy-limiting class 3 for miniature breakers on AC at rated frequency, the
// operating I²t of IEC 60269 fuse-links, from the device data), for it limits what a half cycle would bring.
// Where a release that acts at once lies below the origin's current, a fault further along, just below
// it, waits for the delay and may let more through: those points count as well.
// Parallel cables under one device are no help here: a fault near one cable's origin sends nearly
// the whole current through that one cable.
#include <QString>
#include <utility>
#include <vector>

#include "engine/impedantie.h"
#include "engine/kortsluitlus.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// Below this operating time the let-through I²t of the device data replaces I² t [s].
constexpr double tijd_doorlaatgegevens_s = 0.1;
// Longest time the adiabatic rule of 434.5.2 is used for [s].
constexpr double tijd_adiabatisch_max_s = 5.0;

// The device's let-through I²t [A²s] at prospective current I [A] from its data file
// (<characteristic stem>_i2t.dat beside the characteristic files: one line per rating, the first whose
// rating reaches In, with pairs of prospective current and I²t, log-log between them, the first value
// below the first current and the last slope beyond the last). False when the device has none.
bool geef_doorlaat_i2t(const lijst5& veiligheid, double I, double& i2t);

// The time [s] in which the device clears current I [A] on the upper edge of its band, at most
// tijd_adiabatisch_max_s: no shorter than half a cycle for a breaker, or its delay when its magnetic
// release is delayed; a fuse as its curve says.
double bepaal_uitschakeltijd_bij_stroom(int modulenummer, int deelnummer, const QString& naam,
                                        const lijst5& veiligheid, const lijst1& circuit, double I,
                                        bool& afbreken);

// The I²t [A²s] that the device lets through at prospective current I: I² t at its operating time t;
// below 0.1 s no more than its let-through data give, or without data I² times half a cycle at least.
// Above low voltage a relay's time is followed by its breaker's opening time, and the DC component's
// heat counts as IEC 60909-0's Joule integral takes it. I_beveiliging, when above 0, is the current the
// device's time is read at where it carries less than the cable (on the primary of a Dyn step-up a fault
// to earth or the neutral reaches its lines at 1/√3): the cable still carries I for that time.
double bepaal_doorgelaten_i2t(int modulenummer, int deelnummer, const QString& naam, const lijst5& veiligheid,
                              const lijst1& circuit, double I, bool& afbreken, double I_beveiliging = 0.0);

// The I²t [A²s] a neutral carries at current I [A] behind a breaker whose neutral pole is set at half
// its rating: that pole acts as the phase poles would at 2 I, but the current through the conductor is
// I; the breaker clears no later than its phase poles would at I.
double bepaal_doorgelaten_i2t_nulpool_50(int modulenummer, int deelnummer, const QString& naam,
                                         const lijst5& veiligheid, const lijst1& circuit, double I,
                                         bool& afbreken);

// k [A·√s/mm²] of IEC 60364-4-43 Table 43A for the cable's conductor and insulation: from the highest
// permissible operating temperature to the limit temperature of the short circuit.
double geef_k_kortsluitvastheid(int modulenummer, int deelnummer, const QString& naam, const lijst2& kabel);

// A cable's protective core or neutral: of its own kind, or one its user construction holds.
bool heeft_aardekern(const lijst2& kabel);
bool heeft_nulkern(const lijst2& kabel);

// A user construction's neutral or protective core (rol_nul, rol_aarde) of size number i that is of the
// other of copper and aluminium than its line conductors: true, with the k of its own metal (Tables 43A
// and A.54.4: aluminium beside copper XLPE 94, not 143) and its own resistivity; otherwise false and
// both left as they are.
bool geef_kern_eigen_metaal(const KortsluitStaat& s, int rol, int i, double& k_kern, double& rho_kern);

// The metal layer of size number i that carries an earth fault where there is no protective core: the
// screen (armour of type 2 counts as one, as in the fault loop), else the armour; its role in the loop,
// the cross-section that carries the fault (one screen of single-core cables), its resistivity and k of
// IEC 60364-5-54 Table A.54.5. False without one.
struct Metaallaag {
  int rol = 0;
  double S = 0.0, k = 0.0, rho = 0.0;
};
bool geef_metaallaag(const KortsluitStaat& s, int i, Metaallaag& laag);

// What the origin asks of the conductors of each parallel cable.
struct Oorsprongseis {
  bool getoetst = false;      // false: the supply gives no prospective current to judge by
  double I_A = 0.0;           // largest prospective current at the origin
  double I_fase_nul_A = 0.0;  // the phase-to-neutral (or earth) part of it, for reduced conductors
  double k = 0.0;
  double k_boven_300 = 0.0;                // conductors above 300 mm² (PVC may reach less there, Table 43A)
  double i2t_fase = 0.0, i2t_ander = 0.0;  // A²s
  // Further along the cable the current falls. Just below a release that acts at once the device waits
  // longer, and it can let more through there than at the origin: those currents [A] with their I²t
  // [A²s]. A fault brings them when the far end of the cable tried lies below them.
  std::vector<std::pair<double, double>> verderop;
};

// The largest I²t of the requirement for a cable on which a fault brings at least I_eind [A] in the
// maximum case (at the far end, or less on one of several parallel cables): the origin's and those
// further along at or above I_eind, for the current up to I_A (the phase conductors) or up to
// I_fase_nul_A (reduced conductors). I receives the current it lies at.
double geef_maatgevende_i2t(const Oorsprongseis& eis, double I_eind, bool fase, double* I = nullptr);

// The requirement for the circuit, the device and the supply of the selection; uses the state of the
// short-circuit selection (its cable, device, circuit and upstream impedance).
Oorsprongseis bepaal_oorsprongseis(KortsluitStaat& s, bool& afbreken);

// k of the requirement for a conductor of S mm².
double geef_k_bij(const Oorsprongseis& eis, double S);

// What failed the withstand: I²t [A²s] at I [A] against k² S² [A²s] of a conductor of S mm².
struct Vastheidsfout {
  double i2t = 0.0, I = 0.0, k2S2 = 0.0, S = 0.0;
  bool begin = true;   // at the origin, else further along
  int rol = rol_fase;  // the failing conductor: a core, or the screen or armour (a larger line does not help)
};

// The first conductor of size number i that fails the requirement, in this order: the line, the neutral,
// the protective core, else the screen or armour that serves as one (k of IEC 60364-5-54 Table A.54.5;
// not in a TT system, where the earth fault closes over the electrodes). I_eind as for
// geef_maatgevende_i2t (the origin alone when left out), for a conductor of higher resistance than the
// line lowered to what a fault over it at the far end still brings. I_eind_min is the smallest current
// at the far end [A] (the minimum case): with the supply at its weakest and the conductors hot a fault
// nearer the origin brings every current down to it, so the points further along count down to it as
// well. False when all hold.
bool geef_oorsprongsfout(const Oorsprongseis& eis, const KortsluitStaat& s, int doorsnedenr, double I_eind,
                         Vastheidsfout& fout, double I_eind_min = 1e300);

// True when size number i of the cable meets the requirement with every conductor above.
bool voldoet_aan_oorsprongseis(const Oorsprongseis& eis, const KortsluitStaat& s, int doorsnedenr,
                               double I_eind = 1e300, double I_eind_min = 1e300);
