#pragma once
// A control of a designed window: named for the screen-text tables and placed at its design position.
#include <QWidget>

#include "ui/qt_vormgeving.h"

template <class W>
W* maak_op(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte) {
  auto* w = new W(ouder);
  w->setObjectName(QLatin1String(naam));
  plaats(w, links, boven, breedte, hoogte);
  return w;
}
