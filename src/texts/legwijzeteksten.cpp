#include "texts/legwijzeteksten.h"

#include "common/instellingen.h"
#include "common/teksttabel.h"
#include "common/woorden.h"

namespace {

// The French, Spanish and Russian texts name the reference letter only (A, B, ...), so A1 and A2
// share the A text and B1 and B2 the B text.
constexpr CodeTekst legwijze_lang[] = {
    {1,
     {u"A1) in profiel tegen een wand", u"A1) in profile against a wall", u"A1) im Profil an einer Wand",
      u"A) encastrès mur", u"A) en pared aislada", u"A) в изолированной стены"}},
    {2,
     {u"A2) in geïsoleerde muur", u"A2) in isolated wall", u"A2) in isolierter Mauer", u"A) encastrès mur",
      u"A) en pared aislada", u"A) в изолированной стены"}},
    {3,
     {u"B1) in open koker/beton/pijp", u"B1) in open concrete/pipe", u"B1) in offenen Kanal Beton/Rohr",
      u"B) en conduit/béton/tuyau", u"B) en órbita/canal/hormigón/tubo",
      u"B) в вычисляемых/лоток/бетон/трубка"}},
    {4,
     {u"B2) in gesloten baan/goot/beton/pijp", u"B2) in closed braced/tray/concrete/pipe",
      u"B2) in geschlossen Rinne/Wanne/in Beton/Rohr", u"B) en conduit/béton/tuyau",
      u"B) en órbita/canal/hormigón/tubo", u"B) в вычисляемых/лоток/бетон/трубка"}},
    {5,
     {u"C) open niet geperforeerde baan", u"C) open not perforated tray", u"C) offene nicht gelochte Rinne",
      u"C) gouttière ouverte non perforée", u"C) canalón abierto no perforado",
      u"C) открыть фигурных/открытый лоток"}},
    {6,
     {u"D) in de grond", u"D) in the ground", u"D) im Boden (Erdverlegung)", u"D) dans sol",
      u"D) en el suelo", u"D) в землей"}},
    {7,
     {u"EF) vrije lucht/ladder/geperforeerd", u"EF) free air/on ladder/perforated",
      u"EF) freie Luft/Tragseil/gelochte Rinne", u"EF) air libre /échelle/perforé",
      u"EF) aire libre/escalera/perforado", u"EF) воздухе / на лестнице"}},
    {20,
     {u"EF) 1-ader in lucht", u"EF) 1-core in air", u"EF) Einzel in Luft", u"EF) 1-ame dans air",
      u"EF) 1  vena en el aire", u"EF) 1-ядра в воздухе"}},
};

constexpr CodeTekst legwijze_kort[] = {
    {1, {u"profiel", u"profile", u"Profil", u"encastrès mur", u"pared aislada", nullptr}},
    {2, {u"geïsol.e muur", u"isol. wall", u"isol. Mauer", u"encastrès mur", u"pared aislada", nullptr}},
    {3, {u"open koker", u"open duct", u"offen Kanal", u"conduit/béton", u"en canal", nullptr}},
    {4, {u"dichte koker", u"closed duct", u"geschl. Kanal", u"conduit/béton", u"en canal", nullptr}},
    {5, {u"open goot", u"open tray", u"offene Rinne", u"conduit ouvert", u"canal abierto", nullptr}},
    {6, {u"in de grond", u"in ground", u"im Boden", u"dans sol", u"en el suelo", nullptr}},
    {7, {u"vrije lucht", u"free air", u"freie Luft", u"relâché air", u"aire libre", nullptr}},
    {20,
     {u"enkel in lucht", u"single in air", u"Einzel in Luft", u"1-ame dans air", u"1 vena el aire", nullptr}},
};

constexpr CodeTekst legwijze_midden[] = {
    {1, {u"A1) ingesloten tegen wand", u"A1) enclosed against wall", u"A1) eingeschl. gegen Wand"}},
    {2, {u"A2) ingesloten in wand", u"A2) enclosed in wall", u"A2) eingeschl. in Wand"}},
    {3, {u"B1) in open koker", u"B1) in open shaft", u"B1) im offenen Kanal"}},
    {4, {u"B2) in gesloten koker", u"B2) in closed shaft", u"B2) im geschlos. Kanal"}},
    {5, {u"C) open goot", u"C) open tray", u"C) offene Rinne"}},
    {6, {u"D) in de grond", u"D) in the ground", u"D) im Boden"}},
    {7, {u"EF) in de lucht", u"EF) in the air", u"EF) in der Luft"}},
    {20, {u"EF) in de lucht eenaderig", u"EF) in the air singles", u"EF) in der Luft einzigadrig"}},
};

constexpr CodeTekst groepering[] = {
    {1, {u"1) gebundeld", u"1) bundled", u"1) gebündelt", u"1) empaqueté", u"1) bundled", u"1) bundled"}},
    {2,
     {u"2) tegen muur/vloer/goot", u"2) against wall/floor/tray", u"2) gegen Mauer/Boden/Rinne",
      u"2) contre mur/plancher/conduit", u"2) against wall/floor/tray", u"2) against wall/floor/tray"}},
    {3,
     {u"3) tegen plafond/wand", u"3) against ceiling", u"3) an der Zimmerdecke", u"3) contre plafon",
      u"3) against ceiling", u"3) against ceiling"}},
    {4,
     {u"4) op goot met perforatie", u"4) in tray with perforation", u"4) auf Rinne mit Perforation",
      u"4) dans conduit profile", u"4) in tray with perforation", u"4) in tray with perforation"}},
    {5,
     {u"5) op ladder/clampen", u"5) on ladder/clamps", u"5) auf Leiter/Tragseil/Pritsche",
      u"5) en échelle/corbeaux", u"5) on ladder/clamps", u"5) on ladder/clamps"}},
    {6,
     {u"6) op rol", u"6) on a roll", u"6) auf einer Rolle", u"6) sur un rouleau", u"6) en un rollo",
      u"6) en un rollo"}},
};

constexpr CodeTekst tegen_elkaar[] = {
    {0,
     {u"tegen elkaar", u"touching", u"gegeneinander", u"toucher a côte", u"touching", u"против примыкают"}},
    {1,
     {u"1 x diameter", u"1 x diameter", u"1 x Durchmesser", u"1 x diamètre", u"1 x diameter",
      u"1 x диаметрa"}},
    {2,
     {u"afstand 12,5 cm", u"distance 12.5 cm", u"Abstand 12,5 cm", u"distance 12,5 cm", u"distance 12.5 cm",
      u"Расстояние 12.5 cm"}},
    {3,
     {u"afstand 25 cm", u"distance 25 cm", u"Abstand 25 cm", u"distance 25 cm", u"distance 25 cm",
      u"Расстояние 25 cm"}},
    {4,
     {u"afstand 50 cm", u"distance 50 cm", u"Abstand 50 cm", u"distance 50 cm", u"distance 50 cm",
      u"Расстояние 50 cm"}},
};

// Items without the not-applicable word; codes 2 (air) and 5 (ground) add it below.
constexpr CodeTekst afstand_lucht[] = {
    {0, {u"tegen", u"touching", u"Gegen"}},
    {1, {u"1D", u"1D", u"1D", u"1D", u"1D", u"1D"}},
};
constexpr CodeTekst afstand_grond[] = {
    {0, {u"tegen", u"touching", u"Gegen"}},
    {1, {u"1D", u"1D", u"1D", u"1D", u"1D", u"1D"}},
    {2, {u"12,5 cm", u"12.5 cm", u"12,5 cm"}},
    {3, {u"25 cm", u"25 cm", u"25 cm", u"25 cm", u"25 cm", u"25 cm"}},
    {4, {u"50 cm", u"50 cm", u"50 cm", u"50 cm", u"50 cm", u"50 cm"}},
};

constexpr CodeTekst omgeving[] = {
    {0, {u"open lucht", u"open air", u"Offen Luft"}},
    {1, {u"beveiligingsequipment", u"switchgear", u"Schaltanlage"}},
    {2, {u"schakelkast", u"panel", u"Schaltschrank"}},
    {3, {u"kabel", u"cable", u"Kabel"}},
};

constexpr Teksten6 temp_water = {u"Watertemperatuur",     u"Water temperature",    u"Wassertemperatur",
                                 u"Température de l'eau", u"Temperatura del agua", u"Температура воды"};
constexpr Teksten6 temp_grond = {u"Bodemtemperatuur",   u"Ground temperature",    u"Bodentemperatur",
                                 u"Température du sol", u"Temperatura del suelo", u"Температура грунта"};
constexpr Teksten6 temp_omgeving = {u"Omgevingstemperatuur", u"Ambient temperature",
                                    u"Umgebungstemperatur",  u"Température ambiante",
                                    u"Ambient temperature",  u"Температура окружающей среды"};

}  // namespace

QString geef_legwijze_tekst(int legwijze, int vorm, bool spatie) {
  if (vorm == 1) return code_tekst(legwijze_kort, legwijze);
  if (vorm != 2) return code_tekst(legwijze_midden, legwijze);
  QString t = code_tekst(legwijze_lang, legwijze);
  if (spatie && (legwijze == legwijze_C || legwijze == legwijze_D_grond) && t.size() >= 3)
    t.insert(3, QLatin1Char(' '));
  return t;
}

QString geef_groepering_tekst(int configuratie) {
  return code_tekst(groepering, configuratie);
}

QString geef_tegen_elkaar_tekst(lijst2 kabel) {
  return code_tekst(tegen_elkaar, kabel.onderlinge_afstand);
}

QString geef_afstand_tekst(int code, bool lucht) {
  if (lucht) {
    if (code == 2) return QStringLiteral("≥2D (") + geef_nvt() + QLatin1Char(')');
    return code_tekst(afstand_lucht, code);
  }
  if (code == 5) return QStringLiteral(">50 cm (") + geef_nvt() + QLatin1Char(')');
  return code_tekst(afstand_grond, code);
}

QStringList geef_afstand_keuzelijst(lijst2 kabel) {
  const bool grond = kabel.legwijze == legwijze_D_grond;
  const int laatste = grond ? 5 : 2;
  QStringList lijst;
  for (int code = 0; code <= laatste; ++code) lijst << geef_afstand_tekst(code, !grond);
  return lijst;
}

QString geef_omgeving_tekst(int code, int taal) {
  const Teksten6* rij = zoek_code(omgeving, code);
  return rij ? tekst_in_taal(*rij, taal) : QString();
}

QString geef_watertemperatuur_tekst(lijst2 kabel) {
  if (kabel.legwijze != legwijze_D_grond) return tekst_in_taal(temp_omgeving);
  return tekst_in_taal(kabel.legwijze_is_inde_zee ? temp_water : temp_grond);
}
