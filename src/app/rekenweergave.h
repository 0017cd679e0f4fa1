#pragma once
// What a calculation run shows: the texts of the result fields of the calculation form and of the
// further-results form, the cross-section drawing and the level of the deciding criterion. The run
// writes them here step by step; the forms show them, field by field, by control name. A field the run
// leaves alone keeps the text it had.
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

// The text every result field shows from the start of a run until the run fills it.
inline const QString reset_tekst = QStringLiteral("  -");

// The cable's cross-section as the calculation form draws it. Colours are platform colour values
// (0x00BBGGRR); -1 is a conductor that is not drawn.
struct Kabeltekening {
  bool getoond = false;
  bool platvlak = false;       // single cores laid flat side by side (SH_1_platvlak..SH_5_platvlak)
  bool ondersteuning = false;  // the support bar drawn under single cores
  bool vulling = false;        // the filling of a multi-core cable
  bool afscherming = false;    // its screen ring
  std::array<int, 6> kleur{-1, -1, -1, -1, -1, -1};  // conductors 1..5, [0] unused
  QString mm2;                                      // size and unit (L_sh_mm2); empty when hidden
  QString parallel;                                 // "3 x" (L_sh_parallel); empty when hidden
};

// Conductor colours of the drawing.
struct Geleiderkleuren {
  int fase1, fase2, fase3, nul, aarde, dc_plus, dc_min;
};
// The colour set of the country and size system (Japan and the Japanese size series have their own).
Geleiderkleuren geef_geleiderkleuren(int land, int is_awg);

struct Rekenweergave {
  // Texts by control name, and the names written since the windows last showed them.
  std::map<QString, QString> kabelu1, kabelu12;
  std::vector<QString> gewijzigd_kabelu1, gewijzigd_kabelu12;
  Kabeltekening tekening;
  int niveau = 0;  // how far the deciding criterion is used [%]; 999 after an abort
  QString keuze_achtervoegsel;  // "(cap.current)" when the charging current made the cable larger

  void zet(const char* control, const QString& tekst);
  void zet_meer(const char* control, const QString& tekst);
  QString tekst(const char* control) const;
  QString tekst_meer(const char* control) const;
};

// The display of the last run; the windows read it.
extern Rekenweergave rekenweergave;

// --- The calculation form's result group -------------------------------------------------------------

// Every result of the form back to its reset text; the drawing hidden, the bar empty.
void reset_resultaten_kabelu1(const lijst5& veiligheid);
// Power, power factor and design current as the run found them.
void toon_vermogen_en_stroom(double kW_last, const lijst1& circuit);
void toon_zekeringsterkte(const lijst5& veiligheid);
// Phase, neutral, protective conductor, screen and the drawing of the sized cable.
void toon_geleiders(const lijst1& circuit, lijst2& kabel);
// The deciding criterion and its level.
void toon_kriterium(const lijst2& kabel);

// The neutral or protective conductor fields for conductor code `code` (the rules of both are alike).
struct Bijgeleider {
  QString aantal, doorsnede;
  bool gezet = false;  // false: an unknown code leaves the fields as they were
};
// `x_mm2` is the reduced size of a half conductor of a single cable; the texts are those of the phase.
Bijgeleider geef_bijgeleider(int code, int parallel, double fase_mm2, double x_mm2, bool koper,
                             const QString& parallel_tekst, const QString& doorsnede_tekst);
// Neutral conductors of `parallel` cables with a half neutral: one per two cables, a last odd cable
// included (3 gives 2, 6 gives 3).
int aantal_halve_nulgeleiders(int parallel);
