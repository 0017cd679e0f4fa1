#pragma once
// Ventilation of a transformer room: the heat of the transformer's losses, the sun and a further source,
// and from it the free opening of natural ventilation between a low and a high grille, or the flow and
// fan power of forced ventilation.
#include <QString>
#include <QStringList>

#include "model/parameters.h"

// The ratings [kVA] of the transformer data file of `trafo_type` (1 oil-filled, else cast resin), as
// the rating list shows them. A file that cannot be opened or holds a line that does not start with a
// number is reported to the user; the result is then false and the list holds what was read before.
bool lees_trafo_vermogens(int trafo_type, QStringList& lijst);

struct TrafoventilatieResultaat {
  bool gelukt = false;  // false: the data file could not be read (already reported), nothing calculated
  double Pk = 0, P0 = 0;  // load and no-load losses [W]
  double Psun = 0;        // sun gain [W]
  double Q = 0;           // heat into the room [W]
  double dT = 0;          // allowed rise [K]
  double A = 0;           // free opening per grille [m2]
  double V = 0;           // forced air flow [m3/h]
  double asvermogen = 0;  // fan shaft power [W]
  QString E_kortsluitverlies, E_nullastverlies, E_zonneinstraling, E_surface, E_trafoflow,
      E_geforceerde_ventilatorasvermogen;
};

// Calculates for the rating `S_kVA`, voltage `U_kV` and `soort` as the tab shows them. Corrects the
// record first: a grille height of 0 or less becomes 200 cm, a free passage of 0 or less 60 % and one
// above 100 % 100 %, a highest room temperature not above the inlet air becomes 1 K above it.
TrafoventilatieResultaat bereken_trafoventilatie(Trafoventilatie& t, double S_kVA, double U_kV, int soort,
                                                 int hoogtebovenzee);

// The free opening [m2] for `warmte_W` with the grilles `hoogte_cm` apart and a rise of `dT`, before the
// grille's free passage, the margin and the altitude.
double natuurlijke_opening(double warmte_W, double hoogte_cm, double dT);
