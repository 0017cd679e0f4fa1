#pragma once
// The main window as the program's commands see it. The file, language, zoom and exit commands run here in
// the core and tell the window what to show through this interface; the Qt main window installs itself.
// Without it (tests of the core, the start-up before the window exists) every call does nothing.
#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

// Item N (1..19) of the recent-files menus; index 0 unused.
struct RecentItem {
  QString caption;
  bool zichtbaar = false;
};
using RecenteMenu = std::array<RecentItem, 20>;

// What a file dialog of the main window asks.
struct BestandsKeuze {
  bool opslaan = false;
  QString titel;
  QString filter;    // "Ampora files (*.amx)"
  QString extensie;  // default extension without the point
  QString map;       // folder it opens in
  QString naam;      // file name it proposes
};

class HoofdvensterDiensten {
 public:
  virtual ~HoofdvensterDiensten() = default;

  virtual void zet_menu_enabled(bool menus, bool knoppen) { (void)menus, (void)knoppen; }
  virtual void zet_opslaan_enabled(bool aan) { (void)aan; }
  virtual void zet_print_enabled(int soort) { (void)soort; }
  // Captions of the main window and of the calculation form.
  virtual void toon_captions(const QString& hoofd, const QString& berekening) { (void)hoofd, (void)berekening; }
  virtual void toon_lastfiles_menu(const RecenteMenu& items) { (void)items; }
  // Caption of the Dutch language item (empty: unchanged) and the ticked item (0..4, -1 none).
  virtual void toon_taalmenu(const QString& nl_caption, int vink) { (void)nl_caption, (void)vink; }
  // The ticked country item by its code; a code without an item of the seven ticks none.
  virtual void toon_landmenu(int landcode) { (void)landcode; }
  virtual void toon_vinkjes_meldingen(bool meldingen, bool tips) { (void)meldingen, (void)tips; }
  virtual void toon_hints(bool aan) { (void)aan; }
  // Places the calculation form inside the main window and shows it; whether it is on show.
  virtual void toon_berekeningsform() {}
  virtual bool berekeningsform_zichtbaar() { return false; }
  // Closes the calculation form, the result windows, the graph and both notes pads.
  virtual void sluit_berekeningsvensters() {}
  virtual void toon_zoomlabel(const QString& tekst, bool zichtbaar, bool onderweg) {
    (void)tekst, (void)zichtbaar, (void)onderweg;
  }
  // Sizes every zoomed window for the current zoom step; answers the scroll ranges (horizontal, vertical)
  // each scaled window got, in the order they were treated.
  virtual std::vector<std::pair<int, int>> pas_zoom_toe() { return {}; }
  // The full path the user chose, or empty when the dialog was cancelled.
  virtual QString kies_bestand(const BestandsKeuze& keuze) {
    (void)keuze;
    return QString();
  }
  // Asks the application to end once the current event is done.
  virtual void beeindig_programma() {}
};

HoofdvensterDiensten& hoofdvenster();
void installeer_hoofdvenster(HoofdvensterDiensten* venster);

// The switches of the menus and buttons that every file, print and language command turns off at its start
// and on at its end, the saving commands and the print commands by the kind of result on show.
void zet_menu_enabled(bool menus, bool knoppen);
void zet_opslaan_enabled(bool aan);
void zet_print_enabled(int soort);

// Once at start-up: the start-here balloons of the calculation form, then those of the grouping wizard.
void do_start_kabelmnu();

// Routines of windows built elsewhere in the program that the main window's commands call. An empty one leaves
// its step out (and the window disables the menu item that would only call it).
struct Vensterkoppelingen {
  // The calculation form.
  std::function<void()> bereken;  // its Calculate button
  std::function<void()> toon_alle_invoergroepen;
  // After the user switched the language: every input and every result on show again in the new language.
  std::function<void()> toon_in_nieuwe_taal;
  // F1 with no field clicked: the help of the control the mouse rests on; false when there is none.
  std::function<bool()> help_onder_muis;
  std::function<void()> reset_gids;
  std::function<void()> toon_gids_volgende_stap;
  std::function<void(bool)> zet_resultaatknoppen_enabled;
  std::function<void(bool)> zet_berekenknop_enabled;
  std::function<void(bool)> zet_printknoppen_zichtbaar;
  std::function<void()> laad_motorlijst;
  std::function<void()> toon_starthier;
  std::function<void()> toon_starthier_naast_elkaar;  // the grouping wizard's start-here balloons
  std::function<void(bool, int)> toon_info_alle_velden;
  std::function<void()> zet_ronde_hoeken_starthier;
  std::function<void()> toon_grafiek;
  std::function<void()> print_grafiek;
  // Further results form: show it on tab 0..2, close it; the graph window.
  std::function<void(int)> toon_verdere_resultaten;
  std::function<void()> sluit_verdere_resultaten;
  std::function<void()> sluit_grafiek;
  // The engineering tools.
  std::function<void()> reset_rekenmachine;
  std::function<void()> toon_rekenmachine;
  std::function<void()> toon_omrekentool;
  std::function<void()> toon_ventilatie;
};

extern Vensterkoppelingen vensterkoppelingen;

// Runs a routine of another window when it is there.
template <class F, class... A>
void roep(const F& f, A&&... a) {
  if (f) f(std::forward<A>(a)...);
}
