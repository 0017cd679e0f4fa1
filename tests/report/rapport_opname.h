#pragma once
// A report output that keeps the lines as text: the text at a column is merged into the line it
// belongs to, so a line reads as the paper shows it. Bold marks the line.
#include <QString>
#include <QStringList>
#include <vector>

#include "report/rapport_uitvoer.h"

struct OpgenomenRegel {
  int kolom = 1;
  QString tekst;
  bool vet = false;
  double regelhoogte = 1.1;  // the line spacing it was advanced with
  int grootte = 10;          // the font size it was printed in
  bool onderstreept = false;
};

class RapportOpname : public RapportUitvoer {
 public:
  void regel(int kolom, const QString& tekst) override;
  void tekst_op_kolom(int kolom, int positie, const QString& tekst) override;
  void vet(bool aan) override { vet_ = aan; }
  void onderstreept(bool aan) override { onderstreept_ = aan; }
  RapportOpmaak opmaak() const override { return opmaak_; }
  void zet_opmaak(const RapportOpmaak& opmaak) override { opmaak_ = opmaak; }
  bool nieuwe_pagina_begonnen() const override { return pagina_begonnen_; }
  void nieuwe_pagina(int kolom) override;
  void logo(bool forceer) override;
  void notitieblok(int pad, int kolom) override;

  // The texts alone, in printing order.
  QStringList teksten() const;
  // One line per printed line: column, "*" when bold, "|" and the text. Golden files hold this.
  QString als_tekst() const;
  void wis() { regels.clear(); }

  std::vector<OpgenomenRegel> regels;
  bool vet_ = false, onderstreept_ = false;
  RapportOpmaak opmaak_;

 private:
  bool pagina_begonnen_ = false;
};

// Installs a recording for the lifetime of the object.
class RapportOpnameScope {
 public:
  RapportOpnameScope() { installeer_rapport_uitvoer(&opname); }
  ~RapportOpnameScope() { installeer_rapport_uitvoer(nullptr); }
  RapportOpname opname;
};
