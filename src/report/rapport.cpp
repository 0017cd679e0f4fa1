#include "report/rapport.h"

#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/projektinfo.h"
#include "report/aarding_bescherming.h"
#include "report/belasting.h"
#include "report/motorgegevens.h"
#include "report/paginakader.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"
#include "report/samenvatting.h"
#include "report/schema.h"
#include "report/softstarter_freqomv.h"
#include "report/veiligheid_selectiviteit.h"
#include "report/voedingspunt.h"

namespace {

// The calculation run prints every section of module 1, part 0, with an empty name.
constexpr int m = 1;
constexpr int d = 0;
const QString naam;

const std::array<QString, 6> kop_voedingspunt = {
    QStringLiteral("VOEDINGSPUNT"),         QStringLiteral("FEEDING POINT"), QStringLiteral("EINSPEISUNG"),
    QStringLiteral("POINT D’ALIMENTATION"), QStringLiteral("FEEDING POINT"), QStringLiteral("ЕДА ПУНКТ")};
const std::array<QString, 6> kop_veiligheid = {
    QStringLiteral("VEILIGHEID"),  QStringLiteral("PROTECTION"), QStringLiteral("ÜBERSCHUTZEINRICHTUNG"),
    QStringLiteral("DÉCLENCHEUR"), QStringLiteral("PROTECTION"), QStringLiteral("БЕЗОПАСНОСТЬ")};

const std::vector<RapportSectie> secties = {
    {"samenvatting",
     [](const RapportInvoer&) {
       print_samenvatting(m, d, naam, enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid);
     }},
    {"voedingspunt",
     [](const RapportInvoer&) {
       print_voedingspunt(m, d, naam, enkel_circuit, enkel_kabel, enkel_veiligheid, kop_voedingspunt,
                          trafo_gekoppeld_enkel, true);
     }},
    {"aarding_bescherming",
     [](const RapportInvoer&) {
       print_aarding_bescherming(m, d, naam, true, {}, enkel_circuit, enkel_kabel, enkel_kabel_route2,
                                 enkel_veiligheid);
     }},
    {"motorgegevens",
     [](const RapportInvoer&) {
       print_motorgegevens(m, d, naam, enkel_circuit, enkel_kabel, enkel_veiligheid, true, false);
     }},
    {"belasting_inschakelstroom",
     [](const RapportInvoer&) {
       print_belasting_inschakelstroom(m, d, naam, enkel_circuit, enkel_kabel, enkel_veiligheid, true, false);
     }},
    {"belasting",
     [](const RapportInvoer&) {
       print_belasting(m, d, naam, enkel_circuit, enkel_kabel, enkel_veiligheid, true, false);
     }},
    {"veiligheid_selectiviteit",
     [](const RapportInvoer&) {
       print_veiligheid_selectiviteit(m, d, naam, enkel_circuit, enkel_kabel, enkel_veiligheid, voorbeveiliging,
                                      kop_veiligheid, false, false, trafo_gekoppeld_enkel, true, true, true,
                                      QString(), true);
     }},
    {"softstarter", [](const RapportInvoer&) { print_softstarter(m, d, naam, enkel_veiligheid); }},
    {"frequentie_omvormer",
     [](const RapportInvoer&) {
       print_frequentie_omvormer(m, d, naam, enkel_circuit, enkel_kabel, enkel_veiligheid, fo_kabeldeel);
     }},
};

}  // namespace

const std::vector<RapportSectie>& rapport_secties() {
  return secties;
}

void print_kabelrapport(const RapportInvoer& invoer) {
  RapportUitvoer& u = rapport_uitvoer();
  u.regel(1, QString());
  print_paginakop(1, true, 1, QString());
  RapportOpmaak opmaak = u.opmaak();
  opmaak.regelhoogte = 1.1;
  u.zet_opmaak(opmaak);
  // Size names of the cable's own size system while it is printed.
  vul_doorsneden_tabel(enkel_kabel.is_awg);
  for (const RapportSectie& s : secties) s.print(invoer);
  print_schema(invoer);
  if (projektinfo.print_toelichting1) u.notitieblok(1, 1);
  if (projektinfo.print_toelichting2) u.notitieblok(2, 1);
  print_paginavoet(1, true, 0);
  vul_doorsneden_tabel(enkel_kabel.is_awg);
}
