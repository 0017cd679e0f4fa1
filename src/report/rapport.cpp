#include "report/rapport.h"

#include "model/doorsneden.h"
#include "model/modules.h"
#include "model/projektinfo.h"
#include "model/stepup_ups.h"
#include "report/aarding_bescherming.h"
#include "report/aarding_doorsneden.h"
#include "report/bedrading_schakelkast.h"
#include "report/belasting.h"
#include "report/brand_rookklasse.h"
#include "report/enkeladerig.h"
#include "report/functiebehoud.h"
#include "report/kabelgegevens.h"
#include "report/kortsluitgegevens.h"
#include "report/motoraanloop.h"
#include "report/normen.h"
#include "report/motorgegevens.h"
#include "report/paginakader.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"
#include "report/samenvatting.h"
#include "report/schema.h"
#include "report/softstarter_freqomv.h"
#include "report/veiligheid_selectiviteit.h"
#include "report/vlamboog_energie.h"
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

const std::array<QString, 6> kop_kabel = {
    QStringLiteral("KABEL GEGEVENS"), QStringLiteral("CABLE DATA"), QStringLiteral("KABELDATEN"),
    QStringLiteral("DONNÉES PAR CÂBLE"), QStringLiteral("CABLE DATA"), QStringLiteral("Кабель для передачи данных")};

const std::array<QString, 6> kop_kortsluiting = {
    QStringLiteral("GEGEVENS KORTSLUITING"), QStringLiteral("SHORTCIRCUIT DATA"),
    QStringLiteral("KURZSCHLUSS DATEN"),     QStringLiteral("DATES COURT-CIRCUIT"),
    QStringLiteral("DATOS CORRIENTE DEL CIRCUITO"), QStringLiteral("КОРОТКОГО ЗАМЫКАНИЯ ДАННЫХ")};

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
    {"kabel_gegevens",
     [](const RapportInvoer& invoer) {
       print_kabel_gegevens(m, d, naam, enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid,
                            kop_kabel, invoer, true, true, 45345);
     }},
    {"brand_en_rookklasse",
     [](const RapportInvoer&) { print_brand_en_rookklasse(m, d, QStringLiteral(" "), enkel_kabel, {}); }},
    {"functiebehoud", [](const RapportInvoer&) { print_functiebehoud(m, d, naam, enkel_kabel, enkel_veiligheid); }},
    {"motor_aanloop",
     [](const RapportInvoer&) {
       // The drop over the extra supply cables during the start, where the circuit has them.
       const double du = tel_extrakabels(enkel_veiligheid) >= 1 ? enkel_kabel.du_over_extrakabel_tijdens_motor_start
                                                                 : 0.0;
       print_motor_aanloop_berekend(m, d, naam, enkel_circuit, enkel_kabel, enkel_veiligheid, du);
     }},
    {"kortsluiting",
     [](const RapportInvoer&) {
       print_gegevens_kortsluiting(m, d, naam, kop_kortsluiting, enkel_circuit, enkel_kabel, enkel_kabel_route2,
                                   enkel_veiligheid, enkel_veiligheid_serie);
     }},
    {"vlamboog",
     [](const RapportInvoer& invoer) {
       print_vlamboog_energie(m, d, naam, enkel_circuit, enkel_kabel, enkel_veiligheid, invoer.Ik_beveiliging);
     }},
    {"bedrading_schakelkast",
     [](const RapportInvoer& i) {
       print_bedrading_schakelkast(m, d, naam, i.kast_du_1, i.kast_du_2, i.kast_doorsnede_1, i.kast_doorsnede_2,
                                   i.kast_temperatuur, i.kast_temperatuur_eenheid, enkel_kabel, enkel_veiligheid);
     }},
    {"aarding_doorsneden",
     [](const RapportInvoer&) {
       print_aarding_doorsneden(m, d, naam, true, enkel_circuit, enkel_kabel, enkel_veiligheid);
     }},
    {"normen",
     [](const RapportInvoer&) { print_normen(m, d, naam, enkel_circuit, enkel_kabel, enkel_veiligheid, true); }},
    {"enkeladerig_configuraties",
     [](const RapportInvoer&) { print_enkeladerig_configuraties(m, d, naam, false, enkel_kabel); }},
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
