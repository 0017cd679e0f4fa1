#include "report/rapport_uitvoer.h"

#include "common/canvas.h"
#include "common/notities.h"
#include "common/printen.h"

namespace {

// Draws on the printer canvas through the print routines.
class PrinterUitvoer final : public RapportUitvoer {
 public:
  void regel(int kolom, const QString& tekst) override { print_regel(kolom, true, tekst); }
  void tekst_op_kolom(int kolom, int positie, const QString& tekst) override {
    print_tekst_op_kolom(kolom, positie, tekst);
  }
  void vet(bool aan) override { print_vet(aan); }
  void onderstreept(bool aan) override { print_onderstreept(aan); }
  RapportOpmaak opmaak() const override {
    const PrintFont f = printer_canvas().font();
    return {f.naam, f.grootte, print_regelhoogte};
  }
  void zet_opmaak(const RapportOpmaak& opmaak) override {
    PrintFont f = printer_canvas().font();
    f.naam = opmaak.lettertype;
    f.grootte = opmaak.grootte;
    printer_canvas().zet_font(f);
    print_regelhoogte = opmaak.regelhoogte;
  }
  bool nieuwe_pagina_begonnen() const override { return print_nieuwe_pagina; }
  void nieuwe_pagina(int kolom) override {
    start_nieuwe_pagina(kolom, true);
    print_paginanummer(kolom, true);
  }
  void logo(bool forceer) override { print_logo(true, forceer); }
  void notitieblok(int pad, int kolom) override {
    if (pad == 1)
      print_notitieblok1(kolom, 3, true);
    else
      print_notitieblok2(kolom, 3, true);
  }
};

PrinterUitvoer printer_uitvoer;
RapportUitvoer* huidige_uitvoer = &printer_uitvoer;

}  // namespace

RapportUitvoer& rapport_uitvoer() {
  return *huidige_uitvoer;
}

void installeer_rapport_uitvoer(RapportUitvoer* uitvoer) {
  huidige_uitvoer = uitvoer ? uitvoer : &printer_uitvoer;
}
