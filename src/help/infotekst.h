#pragma once
// The general information notice: caption, header, six text lines with their dashes and a close
// button. Callers fill it and show it modally.
#include <QString>
#include <array>

#include "common/schermmaat.h"

struct Tinfotekst_al_form {
  QString caption = QStringLiteral("Warning");
  QString L_koptekst;
  std::array<QString, 7> L_r{};              // [1..6]
  std::array<bool, 7> L_streepje_visible{};  // [1..6]
  QString B_close = QStringLiteral("OK");
  int Color = kleur_wit;  // the design's white until start-up gives it the dialog colour
  int aantal_getoond = 0;
  int ShowModal();  // 1, the result of its one button
};
extern Tinfotekst_al_form infotekst_al_form;

// Gives the notice the standard dialog colour; once at start-up.
void zet_kleur_infotekst();
