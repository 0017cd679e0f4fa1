#include "report/grondgegevens.h"

#include <span>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "model/bodemfactoren.h"
#include "report/kabelsectie.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"

namespace {

constexpr Teksten6 grondweerstand = {u"Thermische grond weerstand (20 °C)", u"Thermal ground resistance (20 °C)",
                                     u"Thermischer Bodenwiderstand (20 °C)", u"Résistance thermique du sol (20 °C)",
                                     u"Resistencia térmica del suelo (20 °C)",
                                     u"Тепловое сопротивление грунта (20 °C)"};
constexpr Teksten6 cyclisch = {nullptr, nullptr, nullptr, nullptr, nullptr, u"Циклического нагружения"};
constexpr Teksten6 cyclisch_factor = {nullptr, nullptr, nullptr, nullptr, nullptr, u"Циклический фактор почвы"};
constexpr Teksten6 kabeldiepte = {u"Kabeldiepte in de grond", u"Cable depth in the soil", u"Kabeltiefe im Boden",
                                  u"Profondeur du câble dans le sol", u"Profundidad del cable en el suelo",
                                  u"Глубина кабеля в грунте"};
constexpr Teksten6 in_buis = {u"Gelegd in een buis", u"Laid in a tube",     u"In einem Rohr verlegt",
                              u"Posé dans un tube",  u"Tendido en un tubo", u"Проложен в трубе"};
constexpr Teksten6 warme_buizen = {u"Er liggen warme buizen nabij in de grond", u"There are hot tubes nearby in the ground",
                                   u"Warme Rohre in der Nähe im Boden", u"Il y a plusieurs tubes avec câbles",
                                   u"Hay varios tubos con cables", u"Есть несколько трубок с кабелями"};
constexpr Teksten6 grondopwarming = {u"Rekening gehouden met grondopwarming", u"Ground warming up taken into account",
                                     u"Bodenerwärmung berücksichtigt", u"Échauffement du sol pris en compte",
                                     u"Calentamiento del suelo considerado", u"Учтён нагрев грунта"};
constexpr Teksten6 gecorrigeerd = {u"Therm. grond weerstand gecorrigeerd", u"Thermal ground resistance corrected",
                                   u"Therm. Bodenwiderstand korrigiert", u"Résistance thermique du sol corrigée",
                                   u"Resistencia térmica suelo corregida", u"Скорр. тепловое сопротивление грунта"};

constexpr Teksten6 grond_kop = {u"Grond gegevens:", u"Ground condition data:", u"Bodenzustandsdaten:",
                                u"Données sur l'état du sol:", u"Datos de la condición de la tierra:",
                                u"Данные о состоянии грунта:"};
constexpr Teksten6 bovenste_laag = {u"Grondsoort bovenste laag", u"Soil type upper layer", u"Bodenart obere Schicht",
                                    u"Type de sol couche supérieure", u"Tipo de suelo capa superior",
                                    u"Тип грунта верхнего слоя"};
constexpr Teksten6 eronder = {u"Grondsoort eronder", u"Soil type under upper", u"Bodenart darunter",
                              u"Type de sol en dessous", u"Tipo de suelo debajo", u"Тип грунта ниже"};
constexpr Teksten6 backfill = {u"Voorzien van backfill", u"Equipped with backfill", u"Mit Verfüllung (Backfill)",
                               u"Équipé de remblai", u"Con relleno (backfill)", u"С засыпкой (backfill)"};
constexpr Teksten6 vochtigheid = {u"Vochtigheid van de grondlaag", u"Moisture of the soil layer",
                                  u"Feuchtigkeit der Bodenschicht", u"Humidité de la couche de sol",
                                  u"Humedad de la capa de suelo", u"Влажность слоя грунта"};
constexpr Teksten6 regen = {u"Regen frequentie", u"Rain frequency", u"Regenhäufigkeit", u"Fréquence des pluies",
                            u"Frecuencia de lluvia", u"Частота дождей"};
constexpr Teksten6 diepte_laag = {u"Diepte bovenste grondlaag is tot", u"Depth of the top soil layer is up to",
                                  u"Tiefe der oberen Bodenschicht bis", u"Profondeur couche supérieure jusqu'à",
                                  u"Profundidad capa superior hasta", u"Глубина верхнего слоя до"};
constexpr Teksten6 diepte_kabels = {u"Diepte kabel", u"Depth cables", u"Tiefe Kabel", u"Profondeur câbles",
                                    u"Profundidad cables", u"Глубина кабелей"};
constexpr Teksten6 diepte_grondwater = {u"Diepte grondwater", u"Depth groundwater", u"Tiefe Grundwasser",
                                        u"Profondeur nappe phréatique", u"Profundidad agua subterránea",
                                        u"Глубина грунтовых вод"};

constexpr Teksten6 grondsoorten[] = {
    {u"humus plantaardig", u"humus vegetable", u"Humus, Gemüse", u"humus végétal", u"humus vegetal",
     u"перегной овощной"},
    {u"zand, iets organisch", u"soil, something organic", u"Sand, etwas organisch", u"terre, quelque chose d'organique",
     u"suelo, algo orgánico", u"почва, что-то органическое"},
    {u"zand, grof", u"soil, coarse", u"Sand, grob", u"sol, grossier", u"suelo, grueso", u"почва, крупная"},
    {u"zand, normaal", u"soil, normal", u"Sand, normal, medium, fein", u"sol, normal", u"suelo, normal",
     u"почва, нормальная"},
    {u"zand, medium", u"soil, medium", u"Sand, medium", u"sol, moyen", u"suelo, medio", u"почва, средняя"},
    {u"zand, fijn", u"soil, fine", u"Sand, fein", u"sol, bien", u"suelo, fino", u"почва, мелкая"},
    {u"klei", u"klei", u"Ton", u"klei", u"klei", u"клей"},
    {u"leem", u"loam", u"Lehm", u"terreau", u"marga", u"суглинок"},
};
constexpr Teksten6 vochttoestanden[] = {
    {u"pendulair", u"pendular", u"pendulaïr", u"pendulaire", u"pendular", u"маятниковый"},
    {u"funiculair", u"funicular", u"funiculaïr", u"funiculaire", u"funicular", u"фуникулер"},
    {u"capilllair", u"capillar", u"Kapillaïr", u"capillaire", u"capilar", u"капиллярный"},
    {u"grondwater", u"groundwater", u"Grundwasser", u"eau souterraine", u"agua subterránea", u"грунтовые воды"},
};
constexpr Teksten6 regenval[] = {
    {u"het regent regelmatig", u"it rains regularly", u"es regnet regelmässig", u"il pleut régulièrement",
     u"llueve regularmente", u"Регулярно идут дожди"},
    {u"het regent soms", u"it rains sometimes", u"es regnet manchmal", u"il pleut parfois", u"a veces llueve",
     u"Иногда идут дожди"},
    {u"er zijn lange perioden van droogte", u"there are long periods of drought", u"s gibt lange Dürreperioden",
     u"il y a de longues périodes de sécheresse", u"hay largos períodos de sequía",
     u"Существуют длительные периоды засухи"},
};

// A code outside its table prints a question mark.
QString code_woord(std::span<const Teksten6> tabel, int code) {
  if (code < 0 || code >= static_cast<int>(tabel.size())) return QStringLiteral("?");
  return taaltekst(tabel[static_cast<size_t>(code)]);
}

QString getal(double waarde) {
  return fw(waarde, false, waarde_breedte);
}

// A depth kept in m or cm, in feet when the user chose feet.
QString diepte(double waarde, bool cm) {
  if (eenheden_metrisch) return getal(waarde);
  return getal(meter_naar_voet(cm ? waarde / 100.0 : waarde));
}
QString diepte_eenheid(bool cm) {
  if (!eenheden_metrisch) return QStringLiteral("[ft]");
  return cm ? QStringLiteral("[cm]") : QStringLiteral("[m]");
}

void print_grondconditie(const KabelSectie& s, const lijst2& k) {
  const lijst230& w = k.grondwaterwizard;
  if (!w.printen) return;
  rapport_uitvoer().houd_bijeen(rapport_kolom, 3);
  if (in_taal(grond_kop)) rapport_uitvoer().regel(rapport_kolom, s.inspring + taaltekst(grond_kop));
  print_route_rij(s, bovenste_laag, r19(code_woord(grondsoorten, w.grondsoort_pendulair)));
  print_route_rij(s, eronder, r19(code_woord(grondsoorten, w.grondsoort_funicu_capillair)));
  const QString vocht = r19(code_woord(vochttoestanden, w.berekende_grondsoort));
  if (taal_index == 3) print_route_rij(s, vochtigheid, vocht);
  print_route_rij(s, backfill, geef_ja_nee(w.eris_backfill, waarde_breedte));
  if (taal_index != 3) print_route_rij(s, vochtigheid, vocht);
  print_route_rij(s, regen, r19(code_woord(regenval, w.regenval)));
  print_route_rij(s, diepte_laag, diepte(w.diepte_funicu_capillair, true), diepte_eenheid(true));
  print_route_rij(s, diepte_kabels, diepte(w.diepte_kabels, true), diepte_eenheid(true));
  print_route_rij(s, diepte_grondwater, diepte(w.diepte_grondwater, true), diepte_eenheid(true));
}

}  // namespace

void print_grondgegevens(KabelSectie& s, const lijst2& k) {
  print_route_rij(s, grondweerstand, getal(k.grondweerstand_d), QStringLiteral("[K•m/W]"));
  if (in_taal(cyclisch)) {
    print_route_rij(s, cyclisch, geef_ja_nee(k.grond_intermittend_keuze >= 1, waarde_breedte) + QLatin1Char(' '));
    if (k.grond_intermittend_keuze == 2) {
      double factor = 1;
      bereken_factor_grondcyclus(k, factor, false);
      print_route_rij(s, cyclisch_factor, getal(factor));
    }
  }
  print_route_rij(s, kabeldiepte, diepte(k.grondkabeldiepte, false), diepte_eenheid(false));
  print_route_rij(s, in_buis, geef_ja_nee(k.grondkabel_is_in_buis, waarde_breedte));
  print_route_rij(s, warme_buizen, geef_ja_nee(k.meerderebuizenindegrond, waarde_breedte));
  print_route_rij(s, grondopwarming, geef_ja_nee(k.corrigerenvoorhogebedrijfstemp, waarde_breedte));
  if (k.grondweerstand_d_verhoogd > k.grondweerstand_d + 0.001 && s.doorsnede_regels)
    print_route_rij(s, gecorrigeerd, getal(k.grondweerstand_d_verhoogd), QStringLiteral("[K•m/W]"));
  print_grondconditie(s, k);
}
