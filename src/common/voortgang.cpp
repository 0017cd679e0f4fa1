#include "voortgang.h"

#include <algorithm>

#include "instellingen.h"
#include "presenter.h"
#include "schermmaat.h"

SplashVenster splash_venster;
bool splash_open = false;
int splash_stap = 0;
int splash_stappen = 0;

namespace {
int boven_basis = 200, links_basis = 500;
int boven_positie = 200, links_positie = 500;
int balk_breedte = 280;
}  // namespace

void init_splash_posities() {
  boven_basis = 200;
  links_basis = 500;
  boven_positie = boven_basis;
  links_positie = links_basis;
  balk_breedte = 280;
}

void toon_splash(const QString& nl, const QString& en, const QString& de, int stappen, double fractie) {
  const int taal = (taal_index >= 0 && taal_index <= 2) ? taal_index : 1;
  const QString titel = taal == 0 ? nl : (taal == 1 ? en : de);

  // Each window appears 20 pixels lower and further right; the third returns to the top.
  boven_positie += 20;
  if (boven_positie - boven_basis >= 50) {
    boven_positie = boven_basis;
    links_positie = links_basis;
  }
  links_positie += 20;

  SplashVenster& v = splash_venster;
  v = SplashVenster();
  v.links = links_positie;
  v.boven = boven_positie;
  v.titel = titel + QLatin1Char(' ');
  v.achtergrond_breedte = balk_breedte;
  splash_stappen = stappen;
  splash_stap = 0;
  v.stapbalk_zichtbaar = stappen != 0;
  splash_open = false;

  if (stappen != 0) splash_stappen = stappen + 1;
  stap_splash();
  if (fractie >= -0.0001 && stappen != 0) {
    v.totaal_zichtbaar = true;
    v.totaal_breedte = rond_even(fractie * balk_breedte);
  } else {
    v.totaal_zichtbaar = false;
  }
  splash_open = true;
  presenter().voortgang_tonen(v);
}

void stap_splash() {
  SplashVenster& v = splash_venster;
  if (splash_stappen == 0) {
    v.stapbalk_zichtbaar = false;
  } else {
    ++splash_stap;
    v.stapbalk_breedte =
        rond_even(static_cast<double>(std::min(splash_stap, splash_stappen)) * balk_breedte / splash_stappen);
  }
  if (splash_open) presenter().voortgang_bijwerken(v);
}

void sluit_splash() {
  if (!splash_open) return;
  splash_open = false;
  presenter().voortgang_sluiten();
}

void sluit_splash_na(int ms) {
  if (!splash_open) return;
  splash_open = false;
  presenter().voortgang_sluiten_na(ms);
}
