#pragma once
// The messages of the device characteristic, with the device, the call sites and what the
// calculation concerns.
#include <QString>
#include <array>

#include "model/lijst5.h"

struct KarakteristiekAanroep {
  int modulenummer = 0;
  int deelnummer = 0;
  QString naam;
  double zekering = 0.0;  // rating In [A]
  QString type;           // description of the type in the current language
  int aanroep_nr = 0;
  int aanroep_nr_2 = 0;
  std::array<QString, 3> betreft;  // "  (betreft de ...)" per language, or empty
  bool rechterkant = false;
};

void meld_beide_kanten(const KarakteristiekAanroep& a);
void meld_zekering_nul(const KarakteristiekAanroep& a);
void meld_verkeerd_nummer(const KarakteristiekAanroep& a);
void meld_userpunten_te_kort(const KarakteristiekAanroep& a);
void meld_zekering_niet_in_bestand(const KarakteristiekAanroep& a);
// variant 2 fuses, 3 one point a line, 4 breaker files
void meld_buiten_bereik(const KarakteristiekAanroep& a, int variant);
void meld_ieee_deling_nul();
void meld_ansi_deling_nul();
void meld_programmafout_98098();
void meld_limiterend_te_laag(const KarakteristiekAanroep& a, double instelling, double C);
// An inverse-time curve that needs a k value got none above 0.
void meld_inverse_k_ongeldig(const KarakteristiekAanroep& a, double k);
// The characteristic gave no finite current (a setting out of its range).
void meld_stroom_onbepaald(const KarakteristiekAanroep& a);
// fout 11, 12 or 13 of the interpolation
void meld_punten_fout(const KarakteristiekAanroep& a, int fout, double tijd);
