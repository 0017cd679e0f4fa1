#pragma once
// The printer canvas: every printout draws on it line by line. Coordinates are printer dots,
// measured from the top left corner of the printable area of the current page.
#include <QRect>
#include <QSize>
#include <QString>

struct PrintFont {
  QString naam = QStringLiteral("Courier New");
  int grootte = 10;  // points
  bool vet = false;
  bool cursief = false;
  bool onderstreept = false;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // The file this job writes when it goes to a PDF, else empty. Known before the job begins.
  virtual QString pdf_bestand() const { return {}; }

  // Begins the document; false when the printer does not print (for example a PDF that cannot
  // be written).
  virtual bool begin_document(bool staand) = 0;
  virtual void nieuwe_pagina() = 0;
  // Ends the document; false when it could not be finished (a PDF not written whole).
  virtual bool einde_document() = 0;

  virtual void zet_font(const PrintFont& font) = 0;
  virtual PrintFont font() const = 0;
  virtual int tekst_hoogte(const QString& tekst) = 0;
  virtual int tekst_breedte(const QString& tekst) = 0;

  // Text with its top left corner at (x, y).
  virtual void tekst(int x, int y, const QString& tekst) = 0;
  virtual void lijn(int x1, int y1, int x2, int y2) = 0;

  // Size in pixels of a picture file; empty when it cannot be loaded.
  virtual QSize afbeelding_grootte(const QString& bestand) = 0;
  // Draws the picture stretched into the rectangle; false when it cannot be loaded.
  virtual bool afbeelding(const QRect& doel, const QString& bestand) = 0;

  // Printable area and resolution of the page.
  virtual int pagina_breedte() const = 0;
  virtual int pagina_hoogte() const = 0;
  virtual int dpi_x() const = 0;
  virtual int dpi_y() const = 0;
  // Pixels per inch of the screen, for pictures whose size is in screen pixels.
  virtual int scherm_dpi_x() const { return 96; }
  virtual int scherm_dpi_y() const { return 96; }
};

// The canvas of the current printer. Until one is installed, nothing prints: every job fails to
// start.
Canvas& printer_canvas();
void installeer_printer_canvas(Canvas* canvas);
