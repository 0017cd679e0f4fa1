#include "canvas.h"

namespace {

// Stands in until a printer is installed: no job ever starts.
class GeenCanvas final : public Canvas {
 public:
  bool begin_document(bool) override { return false; }
  void nieuwe_pagina() override {}
  bool einde_document() override { return true; }
  void zet_font(const PrintFont& font) override { font_ = font; }
  PrintFont font() const override { return font_; }
  int tekst_hoogte(const QString&) override { return 1; }
  int tekst_breedte(const QString& tekst) override { return static_cast<int>(tekst.size()); }
  void tekst(int, int, const QString&) override {}
  void lijn(int, int, int, int) override {}
  QSize afbeelding_grootte(const QString&) override { return {}; }
  bool afbeelding(const QRect&, const QString&) override { return false; }
  int pagina_breedte() const override { return 0; }
  int pagina_hoogte() const override { return 0; }
  int dpi_x() const override { return 96; }
  int dpi_y() const override { return 96; }

 private:
  PrintFont font_;
};

GeenCanvas geen_canvas;
Canvas* huidig_canvas = &geen_canvas;

}  // namespace

Canvas& printer_canvas() {
  return *huidig_canvas;
}
void installeer_printer_canvas(Canvas* canvas) {
  huidig_canvas = canvas ? canvas : &geen_canvas;
}
