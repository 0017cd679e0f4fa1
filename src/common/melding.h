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
  int links = 0;  // left and top have no visible effect: the dialog is always centred
  int boven = 0;
  int soort = melding_info;
  QString onderwerp;                                       // last character is the style mark: "B" bold
  std::array<std::array<QString, 2>, aantal_talen> tekst;  // [taal][regel]
  std::array<std::array<QString, 3>, aantal_talen> knop;   // [taal][knop]
  int focus = 1;                                           // 1, 2 or 3; any other value sets no focus
};

// Full form: returns 1, 7 or 2 for buttons 1, 2 and 3.
int toon_melding(const MeldingArgs& args);

// The common call: texts in Dutch, English and German, Dutch button captions only
// (the dialog translates the standard captions).
int toon_melding(int soort, const QString& onderwerp, const QString& nl1, const QString& nl2,
                 const QString& en1, const QString& en2, const QString& de1, const QString& de2,
                 const QString& knop1 = QString(), const QString& knop2 = QString(),
                 const QString& knop3 = QString(), int focus = 1);

// "Destinationfile exists. Overwrite?" about `pad`, focus on No; true for Yes.
bool vraag_overschrijven(const QString& pad);

// A caller's Dutch caption to the standard caption ("ja" -> "&Ja", "niet meer tonen" ->
// "Niet meer &tonen"); an unknown caption stays as passed. With leeg_is_ok an empty or blank
// caption becomes "&OK" (button 1).
QString vertaal_knoptekst(const QString& knop, bool leeg_is_ok);

// Replaces the other languages' captions of every button whose Dutch caption is standard.
void vertaal_standaardknoppen(MeldingArgs& args);

// What the message window shows for a message already resolved by toon_melding, in language
// `taal`, at the current screen factor. Pixels are screen pixels.
struct MeldingOpmaak {
  QString titel;  // window caption, two blanks in front
  QString symbool;
  int symbool_grootte = 40;  // points
  int symbool_kleur = 0;     // 0x00BBGGRR
  QString symbool_hint;
  QString vd_dag1, vd_dag2;  // the two labels of the tip of the day
  QString onderwerp;         // as shown (style mark removed when the subject counts)
  bool onderwerp_vet = false;
  QString regel1, regel2;
  int breedte = 0;         // client width
  int venster_hoogte = 0;  // outer height as the design counts it
  int client_hoogte = 0;
  int regel_breedte = 0, regel_hoogte = 0;
  int regel1_top = 0, regel2_top = 0, symbool_top = 0, vd_dag1_top = 0, vd_dag2_top = 0;
  std::array<bool, 3> knop_zichtbaar{};
  std::array<QString, 3> knop_tekst;
  std::array<int, 3> knop_breedte{}, knop_links{};
  int knop_top = 0, knop_hoogte = 0;
  int focus = 0;  // 1 to 3, 0 = none
};
MeldingOpmaak bereken_meldingopmaak(const MeldingArgs& args, int taal);

// The longest button caption the dialog shows.
constexpr int melding_max_knoptekst = 25;
