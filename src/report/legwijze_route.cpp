#include "report/legwijze_route.h"

#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/bereikcontrole.h"
#include "report/grondgegevens.h"
#include "report/kabelsectie.h"
#include "report/kabeltemperaturen.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"
#include "texts/legwijzeteksten.h"

namespace {

constexpr int legwijze_grond = 6;

constexpr Teksten6 route_woord = {u"route ", u"route ", u"route ", u"route ", u"ruta "};
constexpr Teksten6 legwijze = {u"Legwijze", u"Raceway", u"Verlegeart", u"Mode de pose", u"Método de instalación",
                               u"Metodo di posa"};
constexpr Teksten6 configuratie = {u"Configuratie",  u"Configuration", u"Konfiguration",
                                   u"Configuration", u"Configuración", u"Configurazione"};
constexpr Teksten6 lengte = {u"Lengte", u"Length", u"Länge", u"Longueur", u"Longitud", u"Lunghezza"};
constexpr Teksten6 naast_elkaar = {u"Aantal kabels naast elkaar opgegeven", u"Number of cables together entered",
                                   u"Anzahl Kabel nebeneinander angegeben", u"Nombre de câbles côte à côte indiqué",
                                   u"Número de cables juntos indicado", u"Numero di cavi specificati accanto altro"};

constexpr Teksten6 wizard_kop = {u"Parameters berekening kabels naast elkaar",
                                 u"Parameters calculation number of cables together",
                                 u"Parameters Berechnung Häufung", u"paramètres calcul câbles à côté des autres",
                                 u"Parámetros cálculo cables lado del otro"};
constexpr Teksten6 werkelijk_aantal = {u"Werkelijk aantal kabels ingevoerd", u"Actual  number of cables spcified",
                                       u"Tatsächliche Anzahl Kabel eingegeben", u"Nombre réel de câbles indiqué",
                                       u"Número real de cables indicado"};
constexpr Teksten6 invloed = {u"Invloed van de kabel zelf en de kabels ernaast: (nr's)",
                              u"Impact of the cable itself and the cables next to it: (nr's)",
                              u"Einfluss des Kabels selbst und der Kabel daneben: (Nr.)",
                              u"Influence du câble lui-même et des câbles voisins: (nos)",
                              u"Influencia del propio cable y de los cables al lado: (nos)"};
constexpr Teksten6 rij_label = {u"belast/gelijkt/lengte/dikte/oke   ", u"load/simul/length/thickness/oke   ",
                                u"Belast./gleichz/Länge/Dicke/oke   ", u"charge/simult./longe/épaiss/oke   ",
                                u"carga/simult/long./espesor/oke    "};
constexpr Teksten6 warmtegeleiding = {u"Mantels hebben goede warmtegeleiding", u"Sheaths good heat conductivity",
                                      u"Mäntel leiten die Wärme gut", u"Gaines bonne conductivité thermique",
                                      u"Cubiertas buena conductividad térmica"};
constexpr Teksten6 geen_mantel = {u"kabels enkeladerig geen mantel", u"Cables single core, no sheath",
                                  u"Kabel einadrig, ohne Mantel", u"Câbles unipolaires, sans gaine",
                                  u"Cables unipolares, sin cubierta"};
constexpr Teksten6 lagen = {u"Aantal lagen van kabels", u"Number of cable layers", u"Anzahl Kabellagen",
                            u"Nombre de couches de câbles", u"Número de capas de cables"};
constexpr Teksten6 gebundeld = {u"Kabels zijn gebundeld ipv in laag", u"Cables are bundled, not layered",
                                u"Kabel gebündelt statt in Lage", u"Câbles en faisceau, pas en couche",
                                u"Cables agrupados, no en capa"};

constexpr Teksten6 parallel_gecorrigeerd = {u"Naast elkaar gecorrigeerd voor parallel",
                                            u"Bunched corrected for parallel",
                                            u"Häufung korrigiert für parallel",
                                            u"Groupement corrigé pour parallèle",
                                            u"Agrupamiento corregido por paralelo",
                                            u"Группировка с учётом параллельных"};
constexpr Teksten6 parallel_90 = {u"Correctie voor parallel telt 90% mee", u"Parallel correction counts just for 90 %",
                                  u"Parallelkorrektur zählt nur zu 90 %", u"Correction parallèle compte pour 90 %",
                                  u"Corrección paralelo cuenta un 90 %", u"Параллельная поправка учтена на 90 %"};
constexpr Teksten6 parallel_correctie = {u"Aantal kabels correctie parallel", u"Bunched correction parallel",
                                         u"Häufungskorrektur parallel", u"Correction groupement parallèle",
                                         u"Corrección agrupamiento paralelo", u"Поправка группировки параллельных"};
constexpr Teksten6 niet_actief = {u"niet actief", u"not active", u"nicht activ", u"pas actif", u"no activo",
                                  u"не активен"};

constexpr Teksten6 afstand = {u"Onderlinge afstand tussen de kabels", u"Distance between the cables",
                              u"Abstand zwischen den Kabeln", u"Distance entre les câbles",
                              u"Distancia entre los cables"};
constexpr Teksten6 wind = {u"Kabel is altijd in de wind", u"Cable is always in the wind",
                           u"Kabel ist immer im Wind",     u"Le câble est toujours au vent",
                           u"El cable está siempre al viento", u"Cavo è sempre nel vento"};
constexpr Teksten6 zon = {u"Kabel ligt in de volle zon", u"Cable is in full sun",  u"Kabel liegt in voller Sonne",
                          u"Le câble est en plein soleil", u"El cable está a pleno sol", u"Cavo è in pieno sole"};
constexpr Teksten6 stof = {u"Er ligt een flinke laag stof",      u"There is a large layer of dust",
                           u"Es liegt eine dicke Staubschicht", u"Il y a une épaisse couche de poussière",
                           u"Hay una gruesa capa de polvo",     u"C'è un grande strato di polvere"};

constexpr Teksten6 driehoek_plat = {u"Aders in driehoek of plat vlak", u"Cores in triangle or flat",
                                    u"Adern im Dreieck oder flach", u"Conducteurs en trèfle ou à plat",
                                    u"Conductores en trébol o planos", u"Проводники треугольные или плоские"};
constexpr Teksten6 plat = {u"plat", u"flat", u"flach", u"plat", u"plano", u"плоско"};
constexpr Teksten6 driehoek = {u"driehoek", u"trefoil", u"Dreieck", u"triangle", u"triángulo", u"треугольник"};
constexpr Teksten6 bundels = {u"Aders bundels per 3, bundels op afstand", u"Wires bundled per 3, bundles at distance",
                              u"Adern je 3 gebündelt, Bündel mit Abstand", u"Conducteurs par 3, faisceaux espacés",
                              u"Wires bundled per 3, bundles at distance", u"Жилы по 3 в пучке, пучки на расстоянии"};
constexpr Teksten6 horizontaal_vertikaal = {u"Horizontaal/vertikaal gelegd", u"Laid horizontally/vertically",
                                            u"Horizontal/vertikal verlegt", u"Posé horizontalement/verticalement",
                                            u"Tendido horizontal/vertical"};
constexpr Teksten6 vertikaal = {u"vertikaal", u"vertical", u"vertikal", u"vertical", u"vertical"};
constexpr Teksten6 horizontaal = {u"horizontaal", u"horizontal", u"horizontal", u"horizontalement",
                                  u"horizontalmente"};

constexpr Teksten6 banen_onder = {u"Aantal kabelbanen onder de kabel", u"Number of cabletrays under the cable",
                                  u"Anzahl Kabelbahnen unter dem Kabel", u"Nombre de chemins sous le câble",
                                  u"Número de bandejas bajo el cable"};
constexpr Teksten6 banen_naast = {u"Aantal kabelbanen naast de kabel", u"Number of cabletrays next to cable",
                                  u"Anzahl Kabelbahnen neben dem Kabel", u"Nombre de chemins à côté du câble",
                                  u"Número de bandejas junto al cable"};
constexpr Teksten6 onder_30 = {u"Afstand banen eronder gelijk aan 30 cm", u"Distance of ways beneath equal to 30 cm",
                               u"Abstand Bahnen darunter gleich 30 cm", u"Distance chemins dessous égale à 30 cm",
                               u"Distancia bandejas debajo igual a 30 cm"};
constexpr Teksten6 onder_meer = {u"Afstand banen eronder groter dan 30 cm", u"Distance of ways beneath more than 30cm",
                                 u"Abstand Bahnen darunter mehr als 30cm", u"Distance chemins dessous plus de 30cm",
                                 u"Distancia bandejas debajo más de 30cm"};
constexpr Teksten6 onder_minder = {u"Afstand banen  eronder kleiner dan 30cm", u"Distance of ways beneath less than 30cm",
                                   u"Abstand Bahnen darunter weniger 30cm", u"Distance chemins dessous moins de 30cm",
                                   u"Distancia bandejas debajo menos de 30cm"};
constexpr Teksten6 naast_22 = {u"Afstand banen ernaast gelijk aan 22 cm", u"Distance of ways next to equal to 22 cm",
                               u"Abstand Bahnen daneben gleich 22 cm", u"Distance chemins à côté égale à 22 cm",
                               u"Distancia bandejas al lado igual a 22 cm"};
constexpr Teksten6 naast_meer = {u"Afstand banen ernaast groter dan 22 cm", u"Distance of ways next to more than 22 cm",
                                 u"Abstand Bahnen daneben mehr als 22 cm", u"Distance chemins à côté plus de 22 cm",
                                 u"Distancia bandejas al lado más de 22 cm"};
constexpr Teksten6 naast_minder = {u"Afstand banen ernaast kleiner dan 22 cm", u"Distance of ways next to less than 22 cm",
                                   u"Abstand Bahnen daneben weniger 22 cm", u"Distance chemins à côté moins de 22 cm",
                                   u"Distancia bandejas al lado menos 22 cm"};
constexpr Teksten6 vrije_lucht = {u"Tussen de kabelbanen is vrije lucht", u"Between the cableways free space",
                                  u"Zwischen den Bahnen freie Luft", u"Entre les chemins espace libre",
                                  u"Entre las bandejas espacio libre"};
constexpr Teksten6 luchtstroming = {u"Tussen de kabelbanen is luchtstroming", u"Between the cableways good airflow",
                                    u"Zwischen den Bahnen gute Luftstrom", u"Entre les chemins bonne circulation d'air",
                                    u"Entre las bandejas buena circulación"};
constexpr Teksten6 geen_luchtstroming = {u"Tussen de kabelbanen luchtstroming", u"Between the cableways airflow",
                                         u"Zwischen den Bahnen Luftstrom", u"Entre les chemins circulation d'air",
                                         u"Entre las bandejas circulación de aire"};

constexpr Teksten6 du_toegestaan = {u"Spanningsverlies toegestaan ingesteld", u"Voltagedrop allowed set to",
                                    u"Zulässiger Spannungsfall eingestellt", u"Chute de tension admissible réglée",
                                    u"Caída de tensión admisible ajustada", u"Caduta tensione consentita impostata a"};

void print_route_kop(int route, const lijst2& k) {
  if (!in_taal(route_woord)) return;
  const QString o = k.dubbele_legwijze_omschr;
  const QString d = (o == QLatin1String("?") || o == QLatin1String("-")) ? QString() : QLatin1Char('(') + o + QLatin1Char(')');
  rapport_uitvoer().houd_bijeen(rapport_kolom, 3);
  rapport_uitvoer().regel(rapport_kolom, taaltekst(route_woord) + QString::number(route) + QStringLiteral(":  ") + d);
}

QString naast_elkaar_tekst(int n) {
  switch (n) {
    case 21: return QStringLiteral("≥21");
    case 22: return QStringLiteral("≥40");
    case 23: return QStringLiteral("≥100");
    default: return QString::number(n);
  }
}

void print_blok_a(KabelSectie& s, const lijst2& k) {
  print_route_rij(s, legwijze, r19(trim_spaties(geef_legwijze_tekst(k.legwijze, 0, false))));
  if (k.legwijze != legwijze_grond)
    print_route_rij(s, configuratie, r19(trim_spaties(geef_groepering_tekst(k.configuratie))));
  s.bijschrift = vul_aan_met_spaties(geef_watertemperatuur_tekst(k), 40);
  rapport_uitvoer().regel(rapport_kolom,
                          route_regel(s, s.bijschrift, r19(QString::number(std::lround(temperatuur_rapport(k.temp_amb)))),
                                      temperatuur_eenheid()));
  if (s.doorsnede_regels)
    print_route_rij(s, lengte, fw(lengte_rapport(k.lengte), false, waarde_breedte),
                    QStringLiteral("[") + geef_lengte_eenheid() + QLatin1Char(']'));
  print_route_rij(s, naast_elkaar, r19(naast_elkaar_tekst(k.naast_elkaar)));
}

QString rijveld(int i) {
  if (i <= 9) return QString::number(i) + QStringLiteral(":  ");
  if (i <= 20) return QString::number(i) + QStringLiteral(": ");
  return i == 21 ? QStringLiteral("≥21:") : i == 22 ? QStringLiteral("≥40:") : QStringLiteral("≥100");
}

void print_blok_b(const KabelSectie& s, const lijst2& k) {
  const lijst240& w = k.wizard_naast_elkaar;
  if (!w.printen || k.naast_elkaar != w.berekend_aantal || !in_taal(wizard_kop)) return;
  RapportUitvoer& u = rapport_uitvoer();
  const QString in2 = s.inspring + QStringLiteral("  ");
  auto rij = [&](const Teksten6& label, const QString& waarde) {
    u.regel(rapport_kolom, in2 + vul_aan_met_spaties(taaltekst(label), 38) + s.scheiding + r19(waarde));
  };
  u.houd_bijeen(rapport_kolom, 3);
  u.regel(rapport_kolom, s.inspring + taaltekst(wizard_kop));
  rij(werkelijk_aantal, formatteer_geheel_getal(w.aantal_ingevoerd, waarde_breedte));
  u.regel(rapport_kolom, in2 + taaltekst(invloed));
  const int rijen = std::min(w.aantal_keuzen, 23);
  for (int i = 1; i <= rijen; ++i) {
    const auto j = static_cast<size_t>(i);
    const QString waarde = QString::number(w.belasting[j]) + QLatin1Char('/') + QString::number(w.gelijktijdig[j]) +
                           QLatin1Char('/') + QString::number(w.lengte[j]) + QLatin1Char('/') +
                           QString::number(w.dikte[j]) + QLatin1Char('/') +
                           (w.ernaastcorrectberekend[j] ? QStringLiteral("OK") : QStringLiteral("NOK"));
    u.regel(rapport_kolom, in2 + rijveld(i) + vul_aan_met_spaties(taaltekst(rij_label), 34) + s.scheiding + r19(waarde));
  }
  rij(warmtegeleiding, w.mantelsgeleidenwarmtegoed ? geef_ja_nee(true) : QStringLiteral("-"));
  rij(geen_mantel, w.eenaderiggeenmantels ? geef_ja_nee(true) : QStringLiteral("-"));
  if (k.configuratie != 1)
    rij(lagen, formatteer_geheel_getal(w.meerderelagennietgebundeld, waarde_breedte));
  else
    rij(gebundeld, geef_ja_nee(true));
}

void print_blok_c(const KabelSectie& s, const lijst2& k) {
  if (k.parallel <= 1) return;
  const QString leeg = QStringLiteral("   ");
  if (k.naast_elkaar_ivmparallberekend > k.naast_elkaar) {
    print_route_rij(s, parallel_gecorrigeerd, r19(QString::number(k.naast_elkaar_ivmparallberekend)) + leeg);
    print_route_rij(s, parallel_90,
                    geef_ja_nee(k.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren, waarde_breedte) + leeg);
  } else {
    print_route_rij(s, parallel_correctie, r19(taaltekst(niet_actief)) + leeg);
  }
}

void print_blok_d(const KabelSectie& s, const lijst2& k) {
  if (k.naast_elkaar >= 2 || k.naast_elkaar_ivmparallberekend >= 2 || k.een_aderig)
    print_route_rij(s, afstand, r19(geef_tegen_elkaar_tekst(k)));
  if (k.legwijze == legwijze_grond) return;
  if (k.eris_altijdwind == 1)
    print_route_rij(s, wind, r19(QStringLiteral("≥") + fw(2.0 * k.eris_altijdwind_faktor)), QStringLiteral("Beaufort"));
  if (k.eris_zon == 1)
    print_route_rij(s, zon, fw(1000.0 * k.eris_zon_faktor, false, waarde_breedte), QStringLiteral("[W/m²]"));
  if (k.eris_laagstof == 1)
    print_route_rij(s, stof, fw(100.0 * k.eris_laagstof_faktor, false, waarde_breedte), QStringLiteral("% extra"));
}

void print_blok_e(const KabelSectie& s, const lijst2& k) {
  if (!k.een_aderig) return;
  print_route_rij(s, driehoek_plat, r19(taaltekst(k.platvlakgelegd ? plat : driehoek)));
  print_route_rij(s, bundels, geef_ja_nee(k.eenaderig_bundelsopafstand >= 1, waarde_breedte));
  if (k.legwijze != legwijze_grond)
    print_route_rij(s, horizontaal_vertikaal, r19(taaltekst(k.vertikaalgelegd ? vertikaal : horizontaal)));
}

void print_blok_f(const KabelSectie& s, const lijst2& k) {
  if (k.aantalbanen_eronder < 1 && k.aantalbanen_ernaast < 1) return;
  auto aantal = [](int n) { return n == 0 ? r19(geef_geen(0)) : formatteer_geheel_getal(n, waarde_breedte); };
  print_route_rij(s, banen_onder, aantal(k.aantalbanen_eronder));
  print_route_rij(s, banen_naast, aantal(k.aantalbanen_ernaast));
  if (k.legwijze == legwijze_grond) return;
  const QString ja = geef_ja_nee(true, waarde_breedte);
  if (k.aantalbanen_eronder >= 1) {
    const int a = k.aantalbanen_eronder_afstandmeerminder;
    print_route_rij(s, a == 0 ? onder_30 : a >= 1 ? onder_meer : onder_minder, ja);
  }
  if (k.aantalbanen_ernaast >= 1) {
    const int a = k.aantalbanen_ernaast_afstandmeerminder;
    print_route_rij(s, a == 0 ? naast_22 : a >= 1 ? naast_meer : naast_minder, ja);
  }
  const int lucht = k.aantalbanen_ernaastonder_welgeenluchtstroom;
  if (lucht == 0)
    print_route_rij(s, vrije_lucht, ja);
  else if (lucht >= 1)
    print_route_rij(s, luchtstroming, ja);
  else
    print_route_rij(s, geen_luchtstroming, geef_ja_nee(false, waarde_breedte));
}

void print_blok_g(const KabelSectie& s, int route, const lijst2& k, bool twee_routes) {
  bool buiten_bereik = !s.doorsnede_regels;
  if (s.doorsnede_regels) {
    int nr = k.doorsnedenr;
    buiten_bereik = !check_doorsnede_volgnr(s.modulenummer, s.deelnummer, QStringLiteral("Printing"), 0, 2487, 1316, nr, true);
  }
  if (!buiten_bereik || (twee_routes && route != 2)) return;
  print_rij(du_toegestaan, formatteer_waarde(k.dumax, false, true, waarde_breedte), QStringLiteral("%"));
}

}  // namespace

void print_legwijze_naast_elkaar(KabelSectie& s, int route, const lijst2& kabel, bool twee_routes) {
  if (twee_routes) print_route_kop(route, kabel);
  s.inspring = twee_routes ? QStringLiteral(" ") : QString();
  s.scheiding = twee_routes ? QStringLiteral(":  ") : QStringLiteral(" :  ");
  print_blok_a(s, kabel);
  print_blok_b(s, kabel);
  print_blok_c(s, kabel);
  print_blok_d(s, kabel);
  print_blok_e(s, kabel);
  print_blok_f(s, kabel);
  // Only a route that lies in the ground has soil to describe.
  if (kabel.legwijze == legwijze_grond) print_grondgegevens(s, kabel);
  print_blok_g(s, route, kabel, twee_routes);
  if (twee_routes) print_kabel_temperaturen(s, kabel);
}
