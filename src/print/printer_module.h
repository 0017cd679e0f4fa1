#pragma once
// The printer is a module of its own (libampora_print.so beside the program), loaded when it is first used:
// the print support library and the print system it brings along then cost the program's start nothing.
#include <QString>

class QPagedPaintDevice;

// The printer the print dialog configures, as the module makes it.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual QPagedPaintDevice& apparaat() = 0;
  // The file the printer writes into, when it has one.
  virtual QString uitvoerbestand() const = 0;
  // Whether the printer writes a PDF file rather than printing.
  virtual bool drukt_pdf() const = 0;
  // The print dialog on this printer; true when the user chose to print.
  virtual bool kies() = 0;
};

// The module's one entry: a new printer at high resolution, the caller's to delete.
using PrinterMaker = Printer* (*)();
inline constexpr const char* print_module_bestand = "libampora_print.so";
inline constexpr const char* printer_maker_naam = "ampora_maak_printer";
