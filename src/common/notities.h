#pragma once
// The two notes pads of a calculation: free text that is saved with the project file, printed
// under its own heading and searched from its window. The text lives here, line by line; the
// windows only show and edit it.
#include <QString>
#include <QStringList>
#include <functional>

#include "keuzeveld.h"

// What a pad's window shows besides the text.
struct NotitieVenster {
  int links = 0, boven = 0, breedte = 624;  // screen pixels
  int kleur = 0x0080FFFF;                   // memo and margin: light yellow
  QString Caption;
  bool modaal = false;
  bool zoeken_zichtbaar = true;  // Find and Undo
  QString B_zoek_caption = QStringLiteral("&Find");
  QString B_zoeknext_caption = QStringLiteral("&Next");
  QString B_close_caption = QStringLiteral("&Close");
  bool B_zoeknext_zichtbaar = false;
  Keuzeveld CbB_zoek;  // hidden until the first Find; its items are the search history
  bool memo_focus = true;
  // The text found by the last search: offset as the pad's text counts it (a line break is two
  // characters), and the line and column for the window.
  int selectie_start = -1, selectie_lengte = 0;
  int selectie_regel = -1, selectie_kolom = -1;

  NotitieVenster() { CbB_zoek.zichtbaar = false; }
};

class Notitieblok {
 public:
  explicit Notitieblok(int nummer) : nummer_(nummer) {}
  int nummer() const { return nummer_; }

  const QStringList& regels() const { return regels_; }
  int aantal() const { return static_cast<int>(regels_.size()); }
  void voeg_toe(const QString& regel);
  void wis();
  void zet_regels(const QStringList& regels);

  // The text as one string with "\n" between the lines, as an edit box holds it; an empty text is
  // no line at all, and a final line break ends the last line.
  QString tekst() const { return regels_.join(QLatin1Char('\n')); }
  void zet_tekst_uit_venster(const QString& tekst);

  // Set by the window so that it shows a change made by code (a load, a new calculation).
  std::function<void()> bij_wijziging;

  NotitieVenster venster;
  int zoek_volgnummer = 1;

 private:
  void gewijzigd(bool uit_venster);
  int nummer_;
  QStringList regels_;
};

extern Notitieblok notitieblok1, notitieblok2;
Notitieblok& notitieblok(int pad);

void open_notitieblok1(bool met_tip, int& tipvlag);
void open_notitieblok2(bool met_tip, int& tipvlag);
void toon_notitieblok1(int links, int boven, int breedte, int kleur, const QString& nl, const QString& en,
                       const QString& de, bool zoeken_verbergen, bool modaal);
void toon_notitieblok2(int links, int boven, int breedte, int kleur, const QString& nl, const QString& en,
                       const QString& de, bool zoeken_verbergen, bool modaal);
void wis_notitieblok1();
void wis_notitieblok2();
// Prints the pad inside a running print job; the second number has no effect.
void print_notitieblok1(int kolom, int ongebruikt, bool nieuwe_pagina);
void print_notitieblok2(int kolom, int ongebruikt, bool nieuwe_pagina);
bool zoek_in_notitieblok1();
bool zoek_in_notitieblok2();

// Handlers of the pad windows.
void notitie_zoek_klik(int pad);
void notitie_volgende_klik(int pad);
