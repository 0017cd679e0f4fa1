#pragma once
// The printer canvas through QPainter: on the chosen printer, or straight into a PDF file when the
// printout is meant as a PDF (no printer driver needed for that).
#include <QFont>
#include <QPainter>
#include <memory>

#include "common/canvas.h"
#include "print/printer_module.h"

class QPdfWriter;
class QBuffer;
class QSaveFile;

class QtCanvas : public Canvas {
 public:
  QtCanvas();
  ~QtCanvas() override;

  // The printer the print dialog configures; made on first use, as it loads the print system. Null when
  // the print module cannot be loaded; `printer_fout` then says why.
  Printer* printer() const;
  QString printer_fout() const;
  // Writes the next printouts into this PDF file whatever the printer is (empty: back to normal).
  void zet_pdf_uitvoer(const QString& bestand) { pdf_uitvoer_ = bestand; }

  QString pdf_bestand() const override;
  bool begin_document(bool staand) override;
  void nieuwe_pagina() override;
  bool einde_document() override;
  void zet_font(const PrintFont& font) override;
  PrintFont font() const override { return font_; }
  int tekst_hoogte(const QString& tekst) override;
  int tekst_breedte(const QString& tekst) override;
  void tekst(int x, int y, const QString& tekst) override;
  void lijn(int x1, int y1, int x2, int y2) override;
  QSize afbeelding_grootte(const QString& bestand) override;
  bool afbeelding(const QRect& doel, const QString& bestand) override;
  int pagina_breedte() const override;
  int pagina_hoogte() const override;
  int dpi_x() const override;
  int dpi_y() const override;
  int scherm_dpi_x() const override;
  int scherm_dpi_y() const override;

 private:
  QPaintDevice* apparaat() const;
  QFont qfont() const;

  mutable std::unique_ptr<Printer> printer_;
  // The PDF is made in memory and then written into a temporary file that replaces the old one only
  // once it is written whole: the writer does not notice a write that fails (a full disk).
  std::unique_ptr<QSaveFile> pdf_bestand_;
  std::unique_ptr<QBuffer> pdf_inhoud_;
  std::unique_ptr<QPdfWriter> pdf_;
  QPainter painter_;
  PrintFont font_;
  QString pdf_uitvoer_;
};
