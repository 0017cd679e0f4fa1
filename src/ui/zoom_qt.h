#pragma once
// The windows the zoom sizes. Each registers itself when it is made, with the way it is zoomed; the zoom
// sizes every one from its design size (what it had when registered) by the factor of the current step, so
// that no window is ever scaled twice and steps up and down come back exactly.
#include <utility>
#include <vector>

class QWidget;

enum class ZoomWijze {
  schalen,  // the window, its controls and their fonts
  venster   // only the window's width and height; the controls keep their size
};

// Registers `form` and sizes it at once for the current zoom step.
void registreer_zoom_form(QWidget* form, ZoomWijze wijze = ZoomWijze::schalen);
// Sizes every registered window for the current step; the scroll ranges each scaled window got.
std::vector<std::pair<int, int>> pas_zoom_toe_op_alle_forms();
// Sizes one window for the factor (1 is its design size).
void zoom_form(QWidget* form, double factor);

// A design length in screen pixels at the current screen factor and zoom step, for windows that place
// their controls in code each time they show.
int zoom_schaal(double ontwerp_px);
