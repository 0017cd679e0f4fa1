#pragma once
// The help context: which help item F1 shows, the pictures beside it and the related topics
// ("see also") the user can jump to. Every form fills it when the mouse enters a control; F1 in any
// form opens the help viewer on whatever it holds at that moment.
#include <QString>
#include <array>

constexpr int help_max_plaatjes = 6;
constexpr int help_max_zie_ook = 70;

// Picture file names relative to the help folder, slots 1..6 (slot 0 unused).
using HelpPlaatjes = std::array<QString, help_max_plaatjes + 1>;

// One related topic: its caption in the current language, the help tag it leads to and the pictures
// that go with that topic.
struct ZieOok {
  QString visible;
  QString link;
  HelpPlaatjes link_image_filenaam;
};

struct lijstinfoHelp {
  QString item_tag;     // key of the help item, looked up without regard to case
  QString item_omschr;  // caption of the related topic the user followed
  HelpPlaatjes image_filenaam;
  // Related topics 1..70 (entry 0 unused), filled from 1 upward without gaps.
  std::array<ZieOok, help_max_zie_ook + 1> zie_ook;
  bool eerste_vertoning_geweest = false;
};

// The current help context and the back copy the viewer restores.
extern lijstinfoHelp helpinfo;
extern lijstinfoHelp helpinfo_terug;

constexpr int helptoets_f1 = 112;  // virtual key code of F1

// A caption or picture name counts only when it is longer than one character.
inline bool help_gezet(const QString& tekst) {
  return tekst.size() > 1;
}

// Clears every field of the help context and its back copy; the help window hides its search box.
void wis_helpinfo();

// Key hook of every form: F1 opens the help viewer on the current help tag; any other key does
// nothing.
void check_helptoets(int toets);
