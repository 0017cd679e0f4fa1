#pragma once
// The one message dialog of the program: every information, warning, error, question and tip.
#include <QString>
#include <array>

// Kinds of message.
enum MeldingSoort {
  melding_info = 1,
  melding_waarschuwing = 2,
  melding_fout = 3,
  melding_vraag = 4,
  melding_tip = 5,
  melding_actie = 6,
  melding_tip_van_de_dag = 51
};

// Results of toon_melding for buttons 1, 2 and 3.
constexpr int melding_knop1 = 1;
constexpr int melding_knop2 = 7;
constexpr int melding_knop3 = 2;

constexpr int aantal_talen = 6;

// The positional arguments of the message dialog, by name. Index [taal] runs 0 Dutch, 1 English,
// 2 German, 3 French, 4 Spanish, 5 the sixth language.
struct MeldingArgs {
  int links = 0;
  int boven = 0;
  int soort = melding_info;
  QString onderwerp;  // last character is the style mark: "B" bold
  std::array<std::array<QString, 2>, aantal_talen> tekst;  // [taal][regel]
  std::array<std::array<QString, 3>, aantal_talen> knop;   // [taal][knop]
  int focus = 1;
};

// Full form: returns 1, 7 or 2 for buttons 1, 2 and 3.
int toon_melding(const MeldingArgs& args);

// The common call: texts in Dutch, English and German, Dutch button captions only
// (the dialog translates the standard captions).
int toon_melding(int soort, const QString& onderwerp, const QString& nl1, const QString& nl2,
                 const QString& en1, const QString& en2, const QString& de1, const QString& de2,
                 const QString& knop1 = QString(), const QString& knop2 = QString(),
                 const QString& knop3 = QString(), int focus = 1);
