#pragma once
// Where report lines go. Sections and the page frame print through the installed output: on paper
// it draws with the print routines of the printer canvas (page breaks, running page line, logo);
// a test installs one that keeps the lines as text.
#include <QString>

// Font name, size and line spacing, saved and restored by the page frame.
struct RapportOpmaak {
  QString lettertype;
  int grootte = 10;
  double regelhoogte = 1.1;
};

class RapportUitvoer {
 public:
  virtual ~RapportUitvoer() = default;
  // One line in column `kolom` (10 mm steps from the left edge); an empty text only advances.
  virtual void regel(int kolom, const QString& tekst) = 0;
  // A text on the line just printed, `positie` characters right of column `kolom`.
  virtual void tekst_op_kolom(int kolom, int positie, const QString& tekst) = 0;
  // A line with a second text at character `positie`, bold when `vet`; the two stay on one page.
  virtual void regel_met_deel(int kolom, const QString& tekst, int positie, const QString& deel, bool vet);
  // Starts a new page first when the next `regels` lines would not all end up on this one, so that a
  // heading does not stay behind alone at the bottom of a page.
  virtual void houd_bijeen(int kolom, int regels) { (void)kolom, (void)regels; }
  virtual void vet(bool aan) = 0;
  virtual void onderstreept(bool aan) = 0;
  virtual RapportOpmaak opmaak() const = 0;
  virtual void zet_opmaak(const RapportOpmaak& opmaak) = 0;
  // True right after a page was started and its running page line printed.
  virtual bool nieuwe_pagina_begonnen() const = 0;
  // A new page with its logo block and running page line.
  virtual void nieuwe_pagina(int kolom) = 0;
  // The logo block of the page; `forceer` prints the logo even where it is not repeated.
  virtual void logo(bool forceer) = 0;
  // Notes pad 1 or 2 under its own heading, on a new page.
  virtual void notitieblok(int pad, int kolom) = 0;
};

// The output in use: the printer unless another was installed.
RapportUitvoer& rapport_uitvoer();
// nullptr puts the printer back.
void installeer_rapport_uitvoer(RapportUitvoer* uitvoer);
