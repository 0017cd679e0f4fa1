#include "projectfile/projectgegevens.h"

#include <memory>

#include "common/notities.h"
#include "common/printerlogo.h"

int land_bestand = 0;
QString bestand_versietekst;
RekenmachineToestand rekenmachine_toestand;

namespace {
NetwerkTabel& maak_netwerk_tabel() {
  static const auto opslag = std::make_unique<NetwerkTabel>();
  return *opslag;
}
}  // namespace

NetwerkTabel& netwerk_tabel = maak_netwerk_tabel();

QStringList geef_notitieregels(int pad) {
  return notitieblok(pad).regels();
}
void zet_notitieregels(int pad, const QStringList& regels) {
  notitieblok(pad).zet_regels(regels);
}

QString geef_bedrijfsnaam() {
  return bedrijfsnaam;
}
