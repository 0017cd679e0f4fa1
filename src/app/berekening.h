#pragma once
// The calculation run of the single-cable module: from the records as the calculation form left
// them to the sized cable, its deciding criterion and every further result, and on request the
// printed report. The engine's steps run in their fixed order with an abort test after each; an
// aborted run shows no results. What the run shows goes into `rekenweergave` (rekenweergave.h); the
// windows show it when the run tells them to, through the services below.
#include <QString>
#include <QStringList>
#include <functional>

// What the time-current graph and the circuit diagram take from the last run.
struct Grafiekgegevens {
  int circuit = 0;
  double nom_stroom = 0;       // [A]
  double zekering = 0;         // device rating [A]
  double voorbeveiliging = 0;  // upstream device rating [A]
  int doorsnedenr = 0;
  int parallel = 0;
  double du = 0;  // voltage drop over the cable [%]
};
extern Grafiekgegevens grafiek_gegevens;

// The design current with the capacitive charging current as the last sizing used it [A]; 0 before
// the first run.
extern double I_cap;

// The moments at which the windows show what the run has written so far.
enum class Rekenstap { gereset, belasting, beveiliging, kabel, criterium, meer_info, einde };

struct BerekeningDiensten {
  std::function<void()> toon_starthier;
  // Fills the power and speed lists of the form from the standard motor powers.
  std::function<void(const QStringList& vermogens)> toon_motorlijst;
  std::function<void(bool resultaten_geldig, int plaats)> toon_info_alle_velden;
  std::function<void(int soort)> zet_print_enabled;
  std::function<void(Rekenstap)> toon;
};
// The windows' services; by default they do nothing.
BerekeningDiensten& berekening_diensten();
void herstel_berekening_diensten();

// One run. `herkomst` names the caller in the sizing's messages; `afdrukken` prints the report after
// a completed calculation (inside a running print job); `voortgang` drives the taskbar progress.
// `modus` and `zoeken` are kept for the callers and have no effect. True when the run completed.
bool do_berekening(bool modus, const QString& herkomst, bool afdrukken, bool zoeken, bool voortgang);

// The standard motor powers of the circuit's frequency (motor60.dat for 60 and 120 Hz, else
// motor50.dat): false after the open-error message when the list cannot be read.
bool lees_motorlijst(int frequentie, QStringList& vermogens);

// The dip at the supply during the start of the single-cable module's motor [%]: the starting current
// less the running current over the supply impedance up to the device (Rv, Xv per conductor [ohm]).
double bereken_aanloopdip(double Rv, double Xv);
