#include "rapport_opname.h"

void RapportOpname::regel(int kolom, const QString& tekst) {
  regels.push_back({kolom, tekst, vet_ && !tekst.isEmpty(), opmaak_.regelhoogte, opmaak_.grootte,
                    onderstreept_ && !tekst.isEmpty()});
  pagina_begonnen_ = false;
}

void RapportOpname::tekst_op_kolom(int kolom, int positie, const QString& tekst) {
  if (regels.empty() || regels.back().kolom != kolom) regels.push_back({kolom, QString(), false, opmaak_.regelhoogte});
  QString& t = regels.back().tekst;
  if (t.size() < positie + tekst.size()) t = t.leftJustified(positie + tekst.size(), QLatin1Char(' '));
  t.replace(positie, tekst.size(), tekst);
  regels.back().vet = regels.back().vet || vet_;
}

void RapportOpname::nieuwe_pagina(int kolom) {
  regels.push_back({kolom, QStringLiteral("<nieuwe pagina>"), false, opmaak_.regelhoogte});
  pagina_begonnen_ = true;
}

void RapportOpname::logo(bool forceer) {
  regels.push_back({0, forceer ? QStringLiteral("<logo>") : QStringLiteral("<logo herhaald>"), false, opmaak_.regelhoogte});
}

void RapportOpname::notitieblok(int pad, int kolom) {
  regels.push_back({kolom, QStringLiteral("<notitieblok %1>").arg(pad), false, opmaak_.regelhoogte});
}

QStringList RapportOpname::teksten() const {
  QStringList uit;
  for (const OpgenomenRegel& r : regels) uit << r.tekst;
  return uit;
}

QString RapportOpname::als_tekst() const {
  QString uit;
  for (const OpgenomenRegel& r : regels)
    uit += QString::number(r.kolom) + (r.vet ? QLatin1Char('*') : QLatin1Char(' ')) + QLatin1Char('|') + r.tekst +
           QLatin1Char('\n');
  return uit;
}
