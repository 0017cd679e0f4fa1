#include "report/rapport_uitvoer.h"

#include "common/canvas.h"
#include "common/notities.h"
#include "common/printen.h"
#include "common/schermmaat.h"

namespace {

// Draws on the printer canvas through the print routines.
class PrinterUitvoer final : public RapportUitvoer {
 public:
  void regel(int kolom, const QString& tekst) override { print_regel(kolom, true, tekst); }
  void tekst_op_kolom(int kolom, int positie, const QString& tekst) override {
    print_tekst_op_kolom(kolom, positie, tekst);
  }
  void regel_met_deel(int kolom, const QString& tekst, int positie, const QString& deel, bool vet_aan) override {
    // A line that would break the page goes to the next page whole: its second text cannot be drawn
    // back on a page that is already closed.
    Canvas& c = printer_canvas();
    const int h = c.tekst_hoogte(QStringLiteral("dummy"));
    if (print_ypositie + h * print_regelhoogte > c.pagina_hoogte() - 7 * h) nieuwe_pagina(kolom);
    RapportUitvoer::regel_met_deel(kolom, tekst, positie, deel, vet_aan);
  }
  void houd_bijeen(int kolom, int regels) override {
    if (print_nieuwe_pagina) return;
    // The positions the lines will take, rounded as print_regel rounds them; a page breaks after the
    // line that passes the limit.
    Canvas& c = printer_canvas();
    const int h = c.tekst_hoogte(QStringLiteral("dummy"));
    int y = print_ypositie;
    for (int i = 1; i < regels; ++i) {
      y = rond_even(y + h * print_regelhoogte);
      if (y > c.pagina_hoogte() - 7 * h) {
        nieuwe_pagina(kolom);
        return;
      }
    }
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

void RapportUitvoer::regel_met_deel(int kolom, const QString& tekst, int positie, const QString& deel,
                                    bool vet_aan) {
  regel(kolom, tekst);
  if (vet_aan) vet(true);
  tekst_op_kolom(kolom, positie, deel);
  if (vet_aan) vet(false);
}

RapportUitvoer& rapport_uitvoer() {
  return *huidige_uitvoer;
}

void installeer_rapport_uitvoer(RapportUitvoer* uitvoer) {
  huidige_uitvoer = uitvoer ? uitvoer : &printer_uitvoer;
}
