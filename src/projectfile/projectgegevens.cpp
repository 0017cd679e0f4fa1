#include "projectfile/projectgegevens.h"

#include <memory>

#include "projectfile/koppelingen.h"

#if __has_include("common/notities.h")
#include "common/notities.h"
#define AMPORA_MET_NOTITIES 1
#endif
#if __has_include("common/printerlogo.h")
#include "common/printerlogo.h"
#define AMPORA_MET_BEDRIJFSNAAM 1
#endif

lijst110 projektinfo;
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

#ifdef AMPORA_MET_NOTITIES
QStringList geef_notitieregels(int pad) { return notitieblok(pad).regels(); }
void zet_notitieregels(int pad, const QStringList& regels) { notitieblok(pad).zet_regels(regels); }
#else
// TEMPORARY until the notes pads are in the tree: installed routines, or a store of their own.
namespace {
std::array<QStringList, 3> notitie_opslag;
}
QStringList geef_notitieregels(int pad) {
  if (projectbestand_koppelingen.geef_notities) return projectbestand_koppelingen.geef_notities(pad);
  return pad == 1 || pad == 2 ? notitie_opslag[pad] : QStringList();
}
void zet_notitieregels(int pad, const QStringList& regels) {
  if (projectbestand_koppelingen.zet_notities) {
    projectbestand_koppelingen.zet_notities(pad, regels);
    return;
  }
  if (pad == 1 || pad == 2) notitie_opslag[pad] = regels;
}
#endif

#ifdef AMPORA_MET_BEDRIJFSNAAM
QString geef_bedrijfsnaam() { return bedrijfsnaam; }
#else
QString geef_bedrijfsnaam() { return QString(); }  // TEMPORARY until the company-name setting exists
#endif
