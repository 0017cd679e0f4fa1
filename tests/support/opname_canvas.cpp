#include "opname_canvas.h"

bool OpnameCanvas::begin_document(bool staand_) {
  staand = staand_;
  if (!start_lukt) return false;
  begonnen = true;
  paginas = 1;
  return true;
}

QStringList OpnameCanvas::regels(int pagina) const {
  QStringList uit;
  for (const OpgenomenTekst& t : teksten)
    if (t.pagina == pagina) uit << t.tekst;
  return uit;
}

QStringList OpnameCanvas::alle_regels() const {
  QStringList uit;
  for (const OpgenomenTekst& t : teksten) uit << t.tekst;
  return uit;
}
