#pragma once
// The print command of the calculated cable: runs the calculation, asks for the print information
// and the printer, prints the report from a run with printing on, and leaves the records as the
// user had them.
#include <functional>

// What the print command needs of the windows and of the calculation run. The calculation form
// sets them when it is built; until then the defaults run the engine and leave the windows alone.
struct PrintKabelDiensten {
  // The calculation run; with `printen` it prints the report. True when it completed.
  std::function<bool(bool printen)> berekening;
  // The printer dialog of the main window; false when cancelled.
  std::function<bool()> printer_kiezen;
  std::function<void(bool)> zet_menu_enabled;
  std::function<void(bool)> zet_resultaatknoppen_enabled;
  std::function<void()> zet_captions;
  std::function<void()> focus_op_berekenen;
  // Which cable of a converter circuit the user edits: 0 the one before, 1 the one after.
  std::function<int()> voor_achter_FO;
  // Keep the cable on show as the one before or after the converter, and put either back.
  std::function<void()> bewaar_kabel_voor_FO, bewaar_kabel_achter_FO;
  std::function<void()> herstel_kabel_voor_FO, herstel_kabel_achter_FO;
};
PrintKabelDiensten& print_kabel_diensten();
// Puts the defaults back.
void herstel_print_kabel_diensten();

void do_print_kabel();

// A printout stopped by a calculation that failed: the taskbar in its error state and the message.
void meld_afdrukken_gestopt();
