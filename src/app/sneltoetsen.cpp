#include "app/sneltoetsen.h"

#include "model/gedeelde_waarden.h"

Sneltoets bepaal_sneltoets(int toets, Qt::KeyboardModifiers shift) {
  shift &= ~Qt::KeypadModifier;
  const bool ctrl = shift == Qt::ControlModifier;
  const bool alt = shift == Qt::AltModifier;
  if (ctrl && toets == Qt::Key_1) return Sneltoets::notitieblok1;
  if (ctrl && toets == Qt::Key_2) return Sneltoets::notitieblok2;
  if (alt && toets == Qt::Key_X) return Sneltoets::afsluiten;
  if (ctrl && (toets == Qt::Key_C || toets == Qt::Key_K))
    return huidig_scherm == 1 ? Sneltoets::geen : Sneltoets::berekeningsform;
  if (ctrl && toets == Qt::Key_H) return Sneltoets::hints;
  if (toets == Qt::Key_F12 && !ctrl && !alt && shift != Qt::ShiftModifier) return Sneltoets::opslaan_als;
  if (ctrl && toets == Qt::Key_G) return Sneltoets::grafiek;
  if (ctrl && toets == Qt::Key_O) return Sneltoets::openen;
  if (ctrl && toets == Qt::Key_P) return Sneltoets::afdrukken;
  if (ctrl && toets == Qt::Key_S) return Sneltoets::opslaan;
  return Sneltoets::geen;
}
