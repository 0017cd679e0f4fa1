#include "projectfile/projectgegevens.h"

#include <memory>

#include "common/notities.h"
#include "common/printerlogo.h"

int land_bestand = 0;
QString bestand_versietekst;
RekenmachineToestand rekenmachine_toestand;

namespace {
// Constant-initialised: the start touches none of it until a cell is written.
constinit NetwerkTabel opslag;
}  // namespace

NetwerkTabel& netwerk_tabel = opslag;

void wis_projectgegevens() {
  netwerk_tabel.cel.wis();
  netwerk_tabel.kolombreedte.fill(0);
  RekenmachineToestand start;
  start.CbB_achterdekomma = 2;
  start.top = rekenmachine_toestand.top;
  start.left = rekenmachine_toestand.left;
  rekenmachine_toestand = start;
}

QStringList geef_notitieregels(int pad) {
  return notitieblok(pad).regels();
}
void zet_notitieregels(int pad, const QStringList& regels) {
  notitieblok(pad).zet_regels(regels);
}

QString geef_bedrijfsnaam() {
  return bedrijfsnaam;
}
