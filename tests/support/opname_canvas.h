#pragma once
// A printer canvas that records what is printed: every text with its page, position and font,
// the pictures and the page breaks. Metrics are fixed so that positions are predictable: at 600
// dots per inch a 10-point font is 100 dots high and 50 dots wide per character.
#include <QStringList>
#include <map>
#include <vector>

#include "common/canvas.h"

struct OpgenomenTekst {
  int pagina = 1;
  int x = 0, y = 0;
  QString tekst;
  PrintFont font;
};

struct OpgenomenAfbeelding {
  int pagina = 1;
  QRect doel;
  QString bestand;
};

class OpnameCanvas : public Canvas {
 public:
  QString pdf_bestand() const override { return pdf; }
  bool begin_document(bool staand_) override;
  void nieuwe_pagina() override { ++paginas; }
  bool einde_document() override {
    beeindigd = true;
    return einde_lukt;
  }
  void zet_font(const PrintFont& font) override { font_ = font; }
  PrintFont font() const override { return font_; }
  int tekst_hoogte(const QString&) override { return font_.grootte * dpi / 60; }
  int tekst_breedte(const QString& tekst) override {
    return static_cast<int>(tekst.size()) * font_.grootte * dpi / 120;
  }
  void tekst(int x, int y, const QString& tekst) override {
    teksten.push_back({paginas, x, y, tekst, font_});
  }
  void lijn(int, int, int, int) override { ++lijnen; }
  QSize afbeelding_grootte(const QString& bestand) override {
    const auto it = afbeeldingen.find(bestand);
    return it == afbeeldingen.end() ? QSize() : it->second;
  }
  bool afbeelding(const QRect& doel, const QString& bestand) override {
    if (!afbeelding_lukt) return false;
    getekend.push_back({paginas, doel, bestand});
    return true;
  }
  int pagina_breedte() const override { return staand ? breedte : hoogte; }
  int pagina_hoogte() const override { return staand ? hoogte : breedte; }
  int dpi_x() const override { return dpi; }
  int dpi_y() const override { return dpi; }

  // The texts of one page, in printing order.
  QStringList regels(int pagina) const;
  // All texts of the job, in printing order.
  QStringList alle_regels() const;

  bool start_lukt = true;
  bool einde_lukt = true;
  bool afbeelding_lukt = true;  // false: a picture whose header reads but that does not decode
  QString pdf;                  // the PDF this job pretends to write
  int dpi = 600;
  int breedte = 4800, hoogte = 6800;  // printable area in portrait
  std::map<QString, QSize> afbeeldingen;

  bool begonnen = false, beeindigd = false, staand = true;
  int paginas = 0;
  int lijnen = 0;
  std::vector<OpgenomenTekst> teksten;
  std::vector<OpgenomenAfbeelding> getekend;

 private:
  PrintFont font_;
};
