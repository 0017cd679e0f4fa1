#pragma once
// The progress window of long operations: the operation's name, a bar of its steps and a bar of
// the larger whole it belongs to. Each showing makes a new window, cascaded below and right of
// the previous one.
#include <QString>

struct SplashVenster {
  int links = 500, boven = 200;
  QString titel;  // the label's text: the title and a blank
  bool stapbalk_zichtbaar = false;
  int stapbalk_breedte = 0;  // the bar inside the background
  bool totaal_zichtbaar = false;
  int totaal_breedte = 0;
  int achtergrond_breedte = 280;
};

extern SplashVenster splash_venster;
extern bool splash_open;
extern int splash_stap;     // steps done so far
extern int splash_stappen;  // steps announced plus one; 0 = no step bar

void init_splash_posities();
void toon_splash(const QString& nl, const QString& en, const QString& de, int stappen, double fractie);
void stap_splash();
void sluit_splash();
// The window stays ms milliseconds on its last step while the program goes on, then closes; a window
// shown meanwhile is a new one.
void sluit_splash_na(int ms);
