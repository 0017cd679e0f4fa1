#include "report/kabelgegevens.h"

#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "engine/belastbaarheid.h"
#include "helpers/geleiderdoorsneden.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/predicaten.h"
#include "model/projektinfo.h"
#include "report/kabelconstructie.h"
#include "report/kabeleigenschappen.h"
#include "report/kabelsectie.h"
#include "report/kabelverliezen.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"
#include "texts/constructieteksten.h"
#include "texts/kabelsamenvatting.h"

namespace {

constexpr Teksten6 kop_railkoker = {u"RAIL KOKER GEGEVENS", u"BUSBAR DATA",  u"STROMSCHIENENDATEN",
                                    u"JEU DE BARRES",       u"BARRA DE BUS", u"ДАННЫЕ ШИНОПРОВОДА"};
constexpr Teksten6 eigenschappen = {u"EIGENSCHAPPEN", u"PROPERTIES",  u"EIGENSCHAFTEN",
                                    u"PROPRIÉTÉS",    u"PROPIEDADES", u"CARATTERISTICHE:"};

constexpr Teksten6 kabeltype = {u"Kabeltype",  u"Cable type", u"Kabeltyp",
                                u"Câble type", u"Cabletype",  u"Tipo di cavo"};
constexpr Teksten6 railtype = {u"Rail koker type",   u"Bus bar type",      u"Stromschienentyp",
                               u"Barre de bus type", u"barra de bus tipo", u"Tipo di sbarra"};
constexpr Teksten6 doorsnede = {u"Doorsnede", u"Cross Section", u"Querschnitt",
                                u"Section",   u"Sección",       u"Sezione del cavo"};
constexpr Teksten6 doorsnede_parallel = {u"Doorsnede (incl. parallel)",  u"Cross Section (incl. parallel)",
                                         u"Querschnitt (inkl. parallel)", u"Section (parallèle incl.)",
                                         u"Sección (incl. paralelo)",
                                         u"Sezione del cavo (compreso il parallelo)"};
constexpr Teksten6 kabels_parallel = {u"kabels parallel",   u"Cables parallel",  u"Kabel parallel",
                                      u"Câbles parallèles", u"Cables paralelos", u"Cavi paralleli"};
constexpr Teksten6 geen_parallel = {u"nee", u"none", u"nein", u"aucun", u"no", u"нет"};
constexpr Teksten6 kabellengte = {u"Kabellengte",        u"Cablelength",        u"Kabellänge",
                                  u"Longueur du câble", u"Longitud del cable", u"Lunghezza del cavo"};
constexpr Teksten6 kabelafstand = {u"Kabel afstand",      u"Cable distance",      u"Kabelabstand",
                                   u"Distance du câble", u"Distancia del cable", u"Distanza del cavo"};
constexpr Teksten6 kabellengte_totaal = {u"Kabellengte (totaal)",        u"Cable length (total)",
                                         u"Kabellänge (gesamt)",         u"Longueur du câble (totale)",
                                         u"Longitud del cable (total)", u"Lunghezza del cavo (totale)"};
constexpr Teksten6 enkel_meer = {u"Enkel-/meeraderig",        u"Single-/multi core",  u"Ein-/mehradrig",
                                 u"Seule-/multi conducteurs", u"Single-/multi core", u"Singolo/multiconduttore"};
constexpr Teksten6 enkel = {u"enkel", u"single", u"ein", u"seule", u"solo", u"singolo"};
constexpr Teksten6 meer = {u"meer", u"multi", u"mehr", u"multi", u"multi", u"multi"};
constexpr Teksten6 afscherming_dun = {
    u"Omdat de afscherming van de enkels zeer dun is,", u"Because the shields of the singles is very thin,",
    u"Da die Schilde der Einzigaders sehr dünn ist,", u"Parce que les boucliers des célibataires sont très fins,",
    u"Debido a que las pantallas de los cables de un solo núcleo son muy delgadas,",
    u"Debido a que las pantallas de los cables de un solo núcleo son muy delgadas,"};
constexpr Teksten6 afscherming_opgeteld = {
    u"zijn deze opgeteld i.v.m. kortsluitlengte", u"are these added due short circuit length",
    u"sind diese summiert wegen Kurzsch.länge",   u"sont-ils additionnés raison longr.court c",
    u"se suman estos debido a longitud cortocir", u"sono aggiunti a causa lunghezza cortocirc"};
constexpr Teksten6 afscherming_netto = {u"Afscherming netto doorsnede",       u"Screen net cross section",
                                        u"Abschirmung Nettoquerschnitt",      u"blindé, section transversale nette",
                                        u"blindado, sección transversal neta"};
constexpr Teksten6 afgeschermd = {u"Afgeschermd", u"Shielded", u"Abgeschirmt", u"Blindé", u"Blindado"};
constexpr Teksten6 gewapend = {u"gewapend (gearmeerd)", u"Armoured", u"Bewehrt", u"Armé", u"Armado"};
constexpr Teksten6 dop = {u"DoP nummer", u"DoP number", u"DoP Nummer", u"Numéro DoP", u"Número DoP", u"Номер DoP"};
constexpr Teksten6 cross_bonding = {u"Cross bonding of 1 zijde niet aangesl",
                                    u"Cross bonding or 1 side not connected",
                                    u"Cross bonding oder 1 Seite nicht angeschl",
                                    u"Cross bonding ou 1 côté non connecté",
                                    u"Cross bonding o 1 lado no conectado",
                                    u"Кросс-бондинг или 1 сторона не подкл."};
constexpr Teksten6 correctie_cross_bonding = {
    u"Correctie Iz vanwege cross bonding",  u"Correction Iz due to cross bonding",
    u"Korrektur Iz wegen Cross bonding",    u"Correction Iz due au cross bonding",
    u"Corrección Iz debido a cross bonding", u"Коррекция Iz из-за кросс-бондинга"};
constexpr Teksten6 correctie_niet_afgeschermd = {
    u"Correctie Iz t.g.v. niet afgeschermd", u"Correction Iz due not shielded",
    u"Korrektur Iz wegen nicht abgeschirmt",  u"Correction Iz due non blindé",
    u"Corrección Iz debido a no blindado",     u"Коррекция Iz без экрана"};
constexpr Teksten6 correctie_dc = {u"Correctie Iz DC i.p.v. AC",       u"correction Iz DC instead of AC",
                                   u"Korrektur Iz DC statt AC",        u"Correction Iz DC au lieu de AC",
                                   u"Corrección Iz DC en lugar de AC", u"Коррекция Iz DC вместо AC"};
constexpr Teksten6 pen = {u"Beschermingsleider (PEN)",       u"Protective conductor (PEN)",
                          u"Schutzleiter (PEN)",             u"Conducteur de protection (PEN)",
                          u"Conductor de protección (PEN)", u"Conduttore protettivo (PEN)"};
constexpr Teksten6 pe = {u"Beschermingsleider (PE)",       u"Protective conductor (PE)",
                         u"Schutzleiter (PE)",             u"Conducteur de protection (PE)",
                         u"Conductor de protección (PE)", u"Conduttore protettivo (PE)"};
constexpr Teksten6 nulleider = {u"Nulleider", u"Neutral", u"Neutralleiter", u"Neutre", u"Neutral", u"Нейтраль"};
constexpr Teksten6 externe_pe = {u"Externe PE, ter info", u"External PE, for info", u"Externer PE, zur Info",
                                 u"PE externe, pour info", u"PE externo, para info",
                                 u"Внешний PE, для информации"};
constexpr Teksten6 lengte_maximaal = {u"Kabellengte maximaal",         u"Cable length maximum",
                                      u"Kabellänge maximal",           u"Longueur de câble maximale",
                                      u"Longitud máxima del cable",    u"Максимальная длина кабеля"};
constexpr Teksten6 afstand_maximaal = {u"Kabelafstand maximaal mogelijk",       u"Cable distance maximum possible",
                                       u"Kabelabstand maximal möglich",         u"Distance de câble maximale possible",
                                       u"Distancia máxima posible del cable",  u"Максимальное расстояние кабеля"};
constexpr Teksten6 of_woord = {u" of ", u" or ", u" oder ", u" ou ", u" o ", u" или "};

QString eenheid_doorsnede_haken() {
  return QStringLiteral("[") + eenheid_doorsnede + QLatin1Char(']');
}

QString keer(int aantal, const QString& tekst) {
  return QString::number(aantal) + QLatin1Char('x') + tekst;
}

// The reduced conductor of IEC 60364-5-52 524.2.3 [mm²]: 16 copper from 16 mm², 25 aluminium from 25 mm²;
// 0 where it is of phase size.
int gereduceerde_maat(const lijst2& k) {
  const double fase = is_geldig_doorsnedenr(k.doorsnedenr) ? doorsneden[k.doorsnedenr] : 0.0;
  const bool koper = is_kern_koper(k.kabeltype_volgnr);
  if (fase >= 16 && koper) return 16;
  if (fase >= 25 && !koper) return 25;
  return 0;
}

// The unit of a conductor row. The rules give their sizes in mm²: in a gauge system (AWG, SWG) only a
// conductor of phase size carries the system's unit, since 16 mm² would read as gauge 16. There the
// reduced conductor is the system's own step, in mm², as the calculation and the summary take it.
QString geleider_eenheid(const lijst2& k, int code) {
  if (code < 1) return QString();
  if (!is_draadmaatsysteem(k.is_awg) || code == 1) return eenheid_doorsnede_haken();
  return eenheid_oppervlak_haken();
}

void print_lengtes(KabelSectie& s) {
  const lijst2& k = s.kabel;
  double L = k.lengte;
  if (k.dubbele_legwijze) L += s.kabel2.lengte;
  L = lengte_rapport(L);
  const Teksten6& label = k.parallel == 1 ? kabellengte : kabelafstand;
  if (in_taal(label))
    rapport_uitvoer().regel_met_deel(rapport_kolom, label_kolom(taaltekst(label)), waarde_positie,
                                     fw(L, false, waarde_breedte) + eenheid_na(lengte_eenheid_rapport()),
                                     s.lengte_vet);
  if (k.parallel != 1) {
    double totaal = k.parallel * L;
    if (k.een_aderig) totaal *= geef_aantal_stroomvoerende_aders(k, s.circuit, true);
    print_rij(kabellengte_totaal, fw(totaal, false, waarde_breedte), lengte_eenheid_rapport());
  }
}

void print_maximale_lengte(const KabelSectie& s) {
  const lijst2& k = s.kabel;
  if (k.max_afstand <= 1) return;
  double M = k.max_afstand;
  if (k.dubbele_legwijze) M += s.kabel2.lengte;
  print_rij(k.parallel == 1 ? lengte_maximaal : afstand_maximaal,
            fw(lengte_rapport(M), false, waarde_breedte), lengte_eenheid_rapport());
}

void print_afscherming(const KabelSectie& s) {
  const lijst2& k = s.kabel;
  if (s.doorsnede_regels && k.afgeschermd >= 1 && in_taal(afscherming_netto)) {
    lijst2 kopie = k;
    QString w = fw(bepaal_afscherming_doorsnede(s.modulenummer, s.deelnummer, s.naam, kopie, k.doorsnedenr, 3111,
                                                s.aanroep_nr));
    if (k.parallel > 1) w = keer(k.parallel, w);
    print_rij(afscherming_netto, w, eenheid_oppervlak_haken());
  }
  print_rij(afgeschermd, geef_ja_nee(is_kabel_afgeschermd(k), waarde_breedte));
  print_rij(gewapend, lijn_rechts_uit(geef_wapening_tekst(k.gearmeerd), waarde_breedte));
  if (!projektinfo.DoPnr.isEmpty() && in_taal(dop))
    rapport_uitvoer().regel(rapport_kolom, label_kolom(taaltekst(dop)) + projektinfo.DoPnr);
}

void print_correcties(const KabelSectie& s) {
  const lijst1& c = s.circuit;
  const lijst2& k = s.kabel;
  if (k.afgeschermd >= 1 && c.Unet > 2999)
    print_rij(cross_bonding, geef_ja_nee(!k.MS_afgeschermd_nietcrossbonding, waarde_breedte));
  if (c.acdc_is_ac && s.doorsnede_regels && k.afgeschermd >= 1) {
    const double F = bereken_factor_grote_doorsnede_hs(doorsneden[k.doorsnedenr], c, k);
    if (F != 1.0) print_rij(correctie_cross_bonding, fw(F, false, waarde_breedte));
  }
  if (c.acdc_is_ac && k.afgeschermd == 0)
    print_rij(correctie_niet_afgeschermd, fw(bepaal_factor_afscherming(c, k), false, waarde_breedte));
  if (!c.acdc_is_ac) print_rij(correctie_dc, fw(bepaal_factor_afscherming(c, k), false, waarde_breedte));
}

void print_geleiders(const KabelSectie& s) {
  const lijst1& c = s.circuit;
  const lijst2& k = s.kabel;
  const QString aarde = lijn_rechts_uit(geleider_tekst(s, k.aarde, false), waarde_breedte);
  print_rij(c.fasen_is_3 && k.nul == 0 ? pen : pe, aarde, geleider_eenheid(k, k.aarde));
  if (c.fasen_is_3)
    print_rij(nulleider, lijn_rechts_uit(geleider_tekst(s, k.nul, true), waarde_breedte),
              geleider_eenheid(k, k.nul));
  if (k.aarde_buitenlangs_kabel >= 1)
    print_rij(externe_pe, lijn_rechts_uit(geef_bevestiging_tekst(k.aarde_buitenlangs_kabel), waarde_breedte));
}

}  // namespace

QString geleider_tekst(const KabelSectie& s, int code, bool nul) {
  const lijst2& k = s.kabel;
  const int P = k.parallel;
  const bool koper = is_kern_koper(k.kabeltype_volgnr);
  const int vast = nul ? k.nulvastedoorsnedenr : k.aardevastedoorsnedenr;
  const QString N = is_geldig_doorsnedenr(k.doorsnedenr) ? zet_decimaalteken(doorsnede_namen[k.doorsnedenr]) : QString();
  auto grootte = [&]() {
    return nul ? bepaal_nulgeleider_doorsnede(s.modulenummer, s.deelnummer, s.naam, code, k.kabeltype_volgnr,
                                              k.doorsnedenr, vast, koper)
               : bepaal_aardegeleider_doorsnede(s.modulenummer, s.deelnummer, s.naam, code, k.kabeltype_volgnr,
                                                k.doorsnedenr, vast, koper);
  };
  switch (code) {
    case 1:
      return P > 1 ? keer(P, N) : N;
    case 2: {
      const QString S = zonder_nul_decimaal(fw(grootte()));
      if (P == 1) return S;
      // The alternative of whole phase-size conductors: half the cables, rounded up. In a gauge system
      // it names its unit, the row's unit being mm².
      const QString fasemaat = is_draadmaatsysteem(k.is_awg) ? N + QLatin1Char(' ') + eenheid_doorsnede : N;
      const QString alternatief =
          P == 2 ? QStringLiteral("1x") + fasemaat : QLatin1Char(' ') + keer((P + 1) / 2, fasemaat);
      return zet_decimaalteken(keer(P, S) + taaltekst(of_woord) + alternatief);
    }
    case 3: {
      // The reduced conductor (IEC 60364-5-52 524.2.3) lies in every parallel cable, as the cable's
      // composition and the fault loop count it.
      if (is_draadmaatsysteem(k.is_awg)) {
        const QString S = fw(grootte());
        return zet_decimaalteken(P == 1 ? S : keer(P, S.trimmed()));
      }
      const int gereduceerd = gereduceerde_maat(k);
      const QString maat = gereduceerd > 0 ? QLatin1Char(' ') + QString::number(gereduceerd) : N;
      return zet_decimaalteken(P == 1 ? maat : QString::number(P) + QLatin1Char('x') + maat.trimmed());
    }
    case 4: {
      const QString t = QStringLiteral("3x") + fw(grootte() / 3.0);
      return zet_decimaalteken(P > 1 ? keer(P, t) : t);
    }
    case 5: {
      // One conductor of the fixed size in each cable, the neutral as the protective conductor: the
      // calculation and the cable's composition take it so ("3x16" read as three neutrals).
      const QString S = zonder_nul_decimaal(fw(grootte()));
      return zet_decimaalteken(P > 1 ? keer(P, S) : S);
    }
    default:
      // Codes outside the list are reported by the size routines; nothing stands for them here.
      if (code != 0) grootte();
      return QStringLiteral("-");
  }
}

void print_kabel_kop_en_geleiders(KabelSectie& s, const std::array<QString, 6>& kop) {
  const lijst2& k = s.kabel;
  const bool rail = is_kabeltype_toepassing_N(k);
  if (rail && in_taal(kop_railkoker))
    print_kop(kop_railkoker);
  else
    print_kop(taaltekst(kop));
  rapport_uitvoer().regel(rapport_kolom, taaltekst(eigenschappen));

  const int type = k.kabeltype_volgnr;
  print_rij(rail ? railtype : kabeltype,
            lijn_rechts_uit(is_geldig_kabeltype_volgnr(type) ? kabeltypen.omschr[type][taal_index] : QString(),
                            waarde_breedte));
  if (s.doorsnede_regels) {
    const Teksten6& label = k.parallel != 1 && !rail ? doorsnede_parallel : doorsnede;
    const QString samenvatting =
        geef_kabel_samenvatting(s.modulenummer, s.deelnummer, s.naam, 67710, s.circuit, k, s.doorsnede_fout);
    if (in_taal(label))
      print_rij_vet(taaltekst(label),
                    lijn_rechts_uit(samenvatting, 21) + QStringLiteral("   ") + eenheid_doorsnede_haken(),
                    waarde_positie - 2);
    if (!rail)
      print_rij(kabels_parallel, k.parallel == 1 ? lijn_rechts_uit(taaltekst(geen_parallel), waarde_breedte)
                                                 : formatteer_geheel_getal(k.parallel, waarde_breedte));
    print_lengtes(s);
  }
  if (!rail) {
    print_rij(enkel_meer, lijn_rechts_uit(taaltekst(k.een_aderig ? enkel : meer), waarde_breedte));
    if (k.een_aderig && k.een_aderig_afgschermd_isx3gedaan >= 1) {
      if (in_taal(afscherming_dun)) rapport_uitvoer().regel(rapport_kolom, taaltekst(afscherming_dun));
      print_rij(afscherming_opgeteld, geef_ja_nee(true, waarde_breedte));
    }
  }
  print_afscherming(s);
  print_correcties(s);
  if (s.doorsnede_regels) {
    print_geleiders(s);
    print_maximale_lengte(s);
  }
}

void print_kabel_gegevens(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit, lijst2 kabel,
                          lijst2 kabel_route2, lijst5 veiligheid, const std::array<QString, 6>& kop,
                          const RapportInvoer& invoer, bool doorsnede_regels, bool lengte_vet, int aanroep_nr) {
  if (doorsnede_regels) {
    int nr = kabel.doorsnedenr;
    if (!check_doorsnede_volgnr(modulenummer, deelnummer, QStringLiteral("Printing"), 0, 2452, 1316, nr, true))
      return;
  }
  KabelSectie s;
  s.modulenummer = modulenummer;
  s.deelnummer = deelnummer;
  s.naam = naam;
  s.circuit = circuit;
  s.kabel = kabel;
  s.kabel2 = kabel_route2;
  s.veiligheid = veiligheid;
  s.invoer = invoer;
  s.doorsnede_regels = doorsnede_regels;
  s.lengte_vet = lengte_vet;
  s.aanroep_nr = aanroep_nr;
  print_kabel_kop_en_geleiders(s, kop);
  print_kabel_materialen(s);
  print_kabel_eigenschappen(s);
  print_kabel_route_en_verliezen(s);
}
