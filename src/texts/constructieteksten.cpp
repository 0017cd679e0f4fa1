#include "texts/constructieteksten.h"

#include "common/instellingen.h"
#include "common/teksttabel.h"
#include "common/woorden.h"

namespace {

// The French report text of design 2 differs from the screen's, which has none for 2 and "présent"
// for 3: see geef_manteluitvoering_tekst.
constexpr CodeTekst manteluitvoering[] = {
    {0, {u"standaard", u"standard", u"Standard", u"par défaut", u"por defecto"}},
    {1,
     {u"aanwezig, hoge Rth", u"present, high Rth", u"anwesend, hohe Rth", u"présent, haute Rth",
      u"presente, Rth alta"}},
    {2,
     {u"aanwezig, lage Rth", u"present, low Rth", u"anwesend, niedrige Rth", u"présent, basse Rth",
      u"presente, Rth baja"}},
};

constexpr CodeTekst zon[] = {
    {0,
     {u"geen correctie", u"no correction", u"kein Korrektion", u"pas de correction", u"no hay corrección"}},
    {1,
     {u"grijs niet in de zon", u"grey not in the sun", u"Grau nicht in der Sonne", u"gris pas au soleil",
      u"gris no en el sol"}},
    {2, {u"grijs in de zon", u"grey in the sun", u"Grau in der Sonne", u"gris au soleil", u"gris al sol"}},
    {3,
     {u"zwart niet in de zon", u"black not in the sun", u"Schwartz nicht in Sonne", u"noir pas au soleil",
      u"negro no al sol"}},
    {4,
     {u"zwart in de zon", u"black in the sun", u"Schwartz in der Sonne", u"noir au soleil", u"negro al sol"}},
    {5,
     {u"wit niet in de zon", u"wit not in the sun", u"weiß nicht in der Sonne", u"blanc pas au soleil",
      u"blanco no en el sol"}},
    {6, {u"wit in de zon", u"wit in the sun", u"weiß in der Sonne", u"blanc au soleil", u"blanco en el sol"}},
    {7,
     {u"in metaal in de zon", u"in metal in the sun", u"in Metall in der Sonne", u"en métal au soleil",
      u"en metal al sol"}},
};

constexpr CodeTekst afscherming[] = {
    {0, {u"geen", u"no", u"nicht", u"aucun", u"ninguno"}},
    {1,
     {u"afgeschermd HD 604", u"screened HD 604", u"abgeschirmt HD 604", u"blindé HD 604",
      u"blindado HD 604"}},
    {2,
     {u"afgeschermd HD 603", u"screened HD 603", u"abgeschirmt HD 603", u"blindé HD 603",
      u"blindado HD 603"}},
    {20, {u"dunner scherm", u"thinner", u"dünner", u"écran fin", u"pantalla fina"}},
    {30, {u"dun scherm", u"half of phase", u"dünn", u"écran mince", u"pantalla fina"}},
    {40,
     {u"vaste doorsnede", u"fixed c.section", u"fester Querschnitt", u"section fixe",
      u"sección transversal fija"}},
    {50, {u"per kabeltype", u"per cable type", u"pro Kabeltyp", u"par type de câble", u"por tipo de cable"}},
};

constexpr CodeTekst wapening[] = {
    {0, {u"nee", u"no", u"nein", u"pas", u"no"}},
    {1, {u"van staal", u"of steel", u"von Stahl", u"en acier", u"en acero"}},
    {2, {u"van St en Cu", u"of St and Cu", u"von St und Cu", u"en St et Cu", u"en St y Cu"}},
};

constexpr CodeTekst bevestiging[] = {
    {1,
     {u"tegen kabel bevestigd", u"against cable mounted", u"gegen das Kabel montiert", u"contre câble monté",
      u"contra cable montado"}},
    {2,
     {u"1 meter vanaf kabel gelegd", u"1 meter from cable laid", u"1 Meter von ab kabel gelegt",
      u"1 mètre du câble posé", u"1 metro de cable tendido"}},
};

constexpr CodeTekst olie[] = {
    {1, {u"olie", u"oil", u"Öl", u"huile", u"aceite", u"olio"}},
    {2, {u"giethars", u"cast resin", u"Gießharz", u"résine coulée", u"resina moldeada", u"resina fusa"}},
};

constexpr CodeTekst flexibel_lang[] = {
    {2,
     {u"class 1 of 2, niet flexibel", u"class 1 or 2, not flexible", u"class 1 oder 2, nicht flexibel",
      u"class 1 ou 2, non flexible", u"class 1 o 2, no flexible"}},
    {21,
     {u"class 2/5, super soepel", u"class 2/5, (super lithe)", u"class 2/5, super biegsam",
      u"class 2/5, super lisse", u"class 2/5, súper suave"}},
    {5,
     {u"class 5, flexibel", u"class 5, flexible", u"class 5, flexibel", u"class 5, flexible",
      u"class 5, flexible"}},
    {6,
     {u"class 6, flexibel", u"class 6, flexible", u"class 6, flexibel", u"class 6, flexible",
      u"class 6, flexible"}},
};

constexpr CodeTekst flexibel_kort[] = {
    {2, {u"class 1 of 2", u"class 1 or 2", u"class 1 oder 2", u"class 1 ou 2", u"class 1 o 2"}},
    {21, {u"class 5 ss", u"class 5 ss", u"class 5 ss", u"class 5 ss", u"class 5 ss"}},
    {5, {u"class 5", u"class 5", u"class 5", u"class 5", u"class 5"}},
    {6, {u"class 6", u"class 6", u"class 6", u"class 6", u"class 6"}},
};

constexpr Teksten6 enkeladerig = {u"enkeladerig", u"single core", u"einzigadrig", u"monocoeur",
                                  u"Mononúcleo"};
constexpr Teksten6 meeraderig = {u"meeraderig", u"multi core", u"mehradrig", u"multicoeur", u"multinúcleo"};

constexpr CodeTekst vast_kort[] = {
    {0, {u"nee", u"no", u"nein", u"non", u"no"}},
    {1, {u"ja, vast", u"yes, fixed", u"ja, fest", u"oui, fixé", u"sí, fijo"}},
    {2, {u"ja, los", u"yes, loose", u"ja, lose", u"oui, vacillant", u"sí, suelto"}},
};

constexpr CodeTekst vast_lang[] = {
    {0, {u"nee", u"not", u"nein", u"non", u"no"}},
    {1,
     {u"ja, vast opgesteld", u"yes, fixed mounted", u"ja, fest aufgestellt", u"oui, fixé montage",
      u"sí, fijo montaje"}},
    {2,
     {u"ja, los opgesteld", u"yes,  loose mounted", u"ja, lose aufgestellt ", u"oui, libre montage",
      u"sí, suelto montaje"}},
};

constexpr int frans = 3;

}  // namespace

QString geef_manteluitvoering_tekst(int code, bool rapport) {
  if (taal_index == frans && !rapport) {
    if (code == 2) return QString();
    if (code == 3) return QStringLiteral("présent");
  }
  return code_tekst(manteluitvoering, code);
}

QString geef_zon_tekst(int code, bool spatie) {
  const QString t = code_tekst(zon, code);
  return spatie ? QLatin1Char(' ') + t : t;
}

QString geef_afscherming_tekst(int code) {
  return code_tekst(afscherming, code);
}

QString geef_wapening_tekst(int code) {
  return code_tekst(wapening, code);
}

QString geef_bevestiging_tekst(int code) {
  if (code == 0) return taal_index >= 0 && taal_index <= 4 ? geef_geen(0) : QString();
  return code_tekst(bevestiging, code);
}

QString geef_olie_tekst(int code) {
  return code_tekst(olie, code);
}

QString geef_flexibel_tekst(int code, bool lang) {
  return lang ? code_tekst(flexibel_lang, code) : code_tekst(flexibel_kort, code);
}

QString geef_enkeladerig_tekst(bool een_aderig) {
  return tekst_in_taal(een_aderig ? enkeladerig : meeraderig);
}

QString geef_vast_tekst(int code, bool lang) {
  return lang ? code_tekst(vast_lang, code) : code_tekst(vast_kort, code);
}
