#pragma once
// Zoom of the forms in steps of 15 %: every zoomed window is sized from its design size by the factor of
// the step (1.15^n up, 0.85^n down), never from its present size, so steps up and down return exactly.
#include <QString>

// 1 once the graph window has been opened in this run; 2 after the zoom warned about it.
extern int grafiek_geschaald;

// `procent` 115 or 85 for a step of the user (interactive: limits and the question whether to keep it);
// at start-up the step is already set and the windows are sized for it. False when refused or cancelled.
bool do_zoom(int procent, bool interactief, int scroll_modus);
// Applies the step stored in "gezoomed_aantalkeren"; a value outside -3..3 is reported and reset to 0.
void zet_zoom_bij_start();
// The label beside the zoom buttons: on the way ("-►130%") while the windows are sized, then final.
void toon_zoomlabel(bool onderweg);
QString zoomlabel_tekst(int stap, bool onderweg, bool& zichtbaar);
// Counts the sized windows and reports one that got scroll ranges.
void check_verschalen(int horizontaal, int verticaal);

// The zoom commands of the main window: the menu items re-run the screen on show, the buttons do not.
void zoom_menu(int procent);
