#include "dialogs/cable/userkabelopbouw.h"

#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/tekstbestand.h"
#include "common/woorden.h"
#include "dialogs/beschikbaar.h"
#include "model/doorsnede_stappen.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/predicaten.h"

namespace {

UserkabelopbouwScherm* scherm_ = nullptr;

constexpr int n_maten = max_kabeldoorsneden;  // 31 lines per size list
constexpr int flexibel_codes[4] = {2, 21, 5, 6};

int taal() { return taal_index >= 0 && taal_index <= 5 ? taal_index : 1; }

QString met_spatie(double x) { return formatteer_waarde(x, false, false, 0, 1); }

// Exact display for values read from a file: no digit is dropped.
QString toon_exact(double x) {
  QString t = QString::number(x, 'g', 15);
  return taal_index == 1 ? t : t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A typed number: normalised, then converted; false for a text that is no number (the empty text
// gives 0 and true).
bool typ_getal(const QString& tekst, double& waarde) {
  const QString t = maak_invoer_numeriek(tekst).trimmed();
  waarde = 0;
  if (t.isEmpty()) return true;
  return lees_bestandsgetal(t, waarde);
}

void toon(UserkabelopbouwVenster& v, const QString& sleutel, QString& veld, double x, const QString& tekst) {
  veld = tekst;
  v.getoond[sleutel] = tekst;
  v.exact[sleutel] = x;
}

// The value of a field: the exact value behind it while its text is the one loaded.
bool waarde_van(const UserkabelopbouwVenster& v, const QString& sleutel, const QString& tekst, double& x) {
  const auto g = v.getoond.constFind(sleutel);
  if (g != v.getoond.constEnd() && *g == tekst) {
    x = v.exact.value(sleutel);
    return true;
  }
  return typ_getal(tekst, x);
}

QString regel(const QStringList& memo, int p) { return p <= memo.size() ? memo[p - 1] : QString(); }

void vul_memo(UserkabelopbouwVenster& v, const char* naam, QStringList& memo, const per_kabeldoorsnede& w,
              bool afronden) {
  memo.clear();
  for (int p = 1; p <= n_maten; ++p) {
    const QString t = formatteer_waarde(w[p], false, afronden);
    memo << t;
    const QString sleutel = QLatin1String(naam) + QLatin1Char('#') + QString::number(p);
    v.getoond[sleutel] = t;
    v.exact[sleutel] = w[p];
  }
}

double memo_waarde(const UserkabelopbouwVenster& v, const char* naam, const QStringList& memo, int p, bool& ok) {
  double x = 0;
  ok = waarde_van(v, QLatin1String(naam) + QLatin1Char('#') + QString::number(p), regel(memo, p), x);
  if (!ok) x = 0;
  return x;
}

void vul_standaard(QStringList& memo, const stappentabel& tabel) {
  memo.clear();
  for (int p = 1; p <= n_maten; ++p) memo << formatteer_waarde(tabel[p]);
}

int positie(int waarde, int hoogste) { return waarde >= 0 && waarde <= hoogste ? waarde : -1; }

void fout(const char* nl, const char* en, const char* de, const QString& regel2 = QString()) {
  toon_melding(melding_fout, QString(), QString::fromUtf8(nl), regel2, QString::fromUtf8(en), regel2,
               QString::fromUtf8(de), regel2);
}

bool in_bereik(double x, double laag, double hoog) { return x >= laag && x <= hoog; }

}  // namespace

int flexibel_code_naar_positie(int code) {
  for (int i = 0; i < 4; ++i)
    if (flexibel_codes[i] == code) return i;
  return -1;
}

int flexibel_positie_naar_code(int p) { return p >= 0 && p <= 3 ? flexibel_codes[p] : 0; }

bool is_railkoker_isolatie(const QString& naam) {
  static const char* const namen[] = {"RAILKOKER 95",     "RAILKOKER 105",     "RAILKOKER 135",
                                      "RAILKOKER GEGOTEN", "BUSBAR 95",         "BUSBAR 105",
                                      "BUSBAR 135",       "BUSBAR RESIN",      "STROMSCHIENEN 95",
                                      "STROMSCHIENEN 105", "STROMSCHIENEN 135", "STROMSCHIENEN GIEß"};
  const QString h = maak_hoofdletters(naam);
  for (const char* n : namen)
    if (h == maak_hoofdletters(QString::fromUtf8(n))) return true;
  return false;
}

void laad_userkabel_in_form(UserkabelopbouwVenster& v) {
  const int n = v.userkabel_nummer;
  if (n < 1 || n > aantal_user_kabeltypen) return;
  const lijst11& k = kabeltypen;
  const int L = taal_index >= 0 && taal_index <= 6 ? taal_index : 1;
  v.getoond.clear();
  v.exact.clear();
  v.E_omschr = k.omschr[n][L];
  v.RG_bron_warmtegeleidingscoefficient = k.bron_warmtegeleidingscoefficient[n] == 1 ? 1 : 0;
  toon(v, QStringLiteral("wgc"), v.E_warmtegeleidingscoefficient, k.warmtegeleidingscoefficient[n],
       met_spatie(k.warmtegeleidingscoefficient[n]));
  toon(v, QStringLiteral("dikte"), v.E_warmtegeleiding_relatievedikte, k.warmtegeleiding_relatievedikte[n],
       met_spatie(k.warmtegeleiding_relatievedikte[n]));
  v.CbB_kern_materiaal = k.kern_materiaal[n];
  vul_memo(v, "kern", v.M_mm2, k.kern_doorsnede[n], false);
  v.CbB_isolatie = k.isolatie_materiaal[n][taal()];
  v.CbB_isolatie_extra_laag = positie(k.isolatie_extra[n], 1);
  v.CbB_aarde_aanwezig = positie(k.aarde_aanwezig[n], 1);
  v.CbB_aarde_materiaal = k.aarde_materiaal[n];
  vul_memo(v, "aarde", v.M_mm2_aarde, k.aarde_doorsnede[n], false);
  v.CbB_nul_aanwezig = positie(k.nul_aanwezig[n], 1);
  v.CbB_nul_materiaal = k.nul_materiaal[n];
  vul_memo(v, "nul", v.M_mm2_nul, k.nul_doorsnede[n], false);
  v.CbB_enkeladerig = positie(k.enkeladerig[n], 1);
  v.CbB_flexibel = flexibel_code_naar_positie(k.flexibel[n]);
  v.CbB_afscherming_aanwezig = positie(k.afscherming_aanwezig[n], 1);
  v.CbB_afscherming_materiaal = k.afscherming_materiaal[n];
  vul_memo(v, "as", v.M_mm2_as, k.afscherming_doorsnede[n], false);
  v.CbB_armering_aanwezig = positie(k.armering_aanwezig[n], 1);
  v.CbB_mantel = k.mantelmateriaal[n][taal()];
  v.CbB_functiebehoud = positie(k.functiebehoud[n], 1);
  v.CbB_kabelmaxbedrijfstemp = formatteer_geheel_getal(k.kabelmaxbedrijfstemp[n], 0, 1);
  v.kabelmaxbedrijfstemp_standaard = false;
  v.CbB_kabelmaxkortsltemp = formatteer_geheel_getal(k.kabelmaxkortsltemp[n], 0, 1);
  toon(v, QStringLiteral("rho_fase"), v.CbB_soortelijke_weerstand_fase, k.soortelijke_weerstand_fase[n],
       met_spatie(k.soortelijke_weerstand_fase[n]));
  toon(v, QStringLiteral("alpha_fase"), v.CbB_soortelijke_weerstand_versus_temp_fase,
       k.soortelijke_weerstand_versus_temp_fase[n], met_spatie(k.soortelijke_weerstand_versus_temp_fase[n]));
  toon(v, QStringLiteral("rho_as"), v.CbB_soortelijke_weerstand_afscherming, k.soortelijke_weerstand_afscherming[n],
       met_spatie(k.soortelijke_weerstand_afscherming[n]));
  toon(v, QStringLiteral("alpha_as"), v.CbB_soortelijke_weerstand_versus_temp_afscherming,
       k.soortelijke_weerstand_versus_temp_afscherming[n],
       met_spatie(k.soortelijke_weerstand_versus_temp_afscherming[n]));
  toon(v, QStringLiteral("tan_d"), v.E_tan_d, k.tan_d[n], met_spatie(k.tan_d[n]));
  vul_memo(v, "diameter", v.M_buitendiameter, k.buitendiameter[n], true);
  vul_memo(v, "gewicht", v.M_gewicht, k.gewicht[n], true);
  vul_memo(v, "prijs", v.M_prijs, k.prijs[n], false);
  toon_kolommen_userkabelopbouw(v);
}

void toon_kolommen_userkabelopbouw(UserkabelopbouwVenster& v) {
  v.aarde_kolom = v.CbB_aarde_aanwezig == 1;
  v.nul_kolom = v.CbB_nul_aanwezig == 1;
  v.afscherming_kolom = v.CbB_afscherming_aanwezig == 1;
}

bool bewaar_userkabel_uit_form(UserkabelopbouwVenster& v) {
  const int n = v.userkabel_nummer;
  if (n < 1 || n > aantal_user_kabeltypen) return false;
  const bool ingevoerd = v.RG_bron_warmtegeleidingscoefficient == 1;

  // Every check first: a refused store leaves the slot as it was.
  double wgc = 0, dikte = 0, Tb = 0, Tk = 0;
  if (ingevoerd) {
    waarde_van(v, QStringLiteral("wgc"), v.E_warmtegeleidingscoefficient, wgc);
    if (!in_bereik(wgc, 0.05, 30)) {
      fout("De waarde van de warmte geleidingscoëfficient is niet juist. Deze moet liggen tussen 0,05 en 30 W/(m•k).",
           "The value of the specific heat conductivity is not correct. It should be between 0.05 and 30 W/(m•k).",
           "Der Wert vom Spezifische Wärmefähigkeit sollte sein zwischen 0,05 und 30 W/(m•k).",
           v.E_warmtegeleidingscoefficient + QStringLiteral(" W/(m•k)"));
      return false;
    }
    waarde_van(v, QStringLiteral("dikte"), v.E_warmtegeleiding_relatievedikte, dikte);
    if (!in_bereik(dikte, 0.05, 3)) {
      fout("De waarde van relatieve doorsnede is niet juist. Deze moet liggen tussen 0,05 en 3.",
           "The value of the relative cross sectionis not correct. It should be between 0.05 and 3.",
           "Der Wert vom relatieven Querschnitt sollte sein zwischen 0,05 und 3.", v.E_warmtegeleiding_relatievedikte);
      return false;
    }
    if (!typ_getal(v.CbB_kabelmaxbedrijfstemp, Tb)) Tb = 0;
    Tb = std::round(Tb);
    if (v.kabelmaxbedrijfstemp_standaard || !in_bereik(Tb, 30, 900)) {
      fout("De waarde van de maximale bedrijfstemperatuur is niet juist. Deze moet liggen tussen 30 en 900 °C.",
           "The value of maximum operating temperature is not correct. It should be between 30 and 900 °C.",
           "Der Wert von der maximalen Betriebstemperatur sollte sein zwischen 30 und 900 °C.",
           v.CbB_kabelmaxbedrijfstemp + QStringLiteral(" °C"));
      return false;
    }
    if (!typ_getal(v.CbB_kabelmaxkortsltemp, Tk)) Tk = 0;
    Tk = std::round(Tk);
    if (!in_bereik(Tk, 30, 900)) {
      fout("De waarde van de maximale temperatuur bij kortsluiting is niet juist. Deze moet liggen tussen 30 en 900 °C.",
           "The value of maximum temperature at short circuit is not correct. It should be between 30 and 900 °C.",
           "Der Wert von der maximalen Temperatur bei Kurzschluss sollte sein zwischen 30 und 900 °C.",
           v.CbB_kabelmaxkortsltemp + QStringLiteral(" °C"));
      return false;
    }
    // A fault heats the conductor from its operating temperature: a limit at or below it leaves no
    // withstand at all (the properties reported a program error and every run with it stopped).
    if (Tk <= Tb) {
      fout("De maximale temperatuur bij kortsluiting moet hoger zijn dan de maximale bedrijfstemperatuur.",
           "The maximum temperature at short circuit must be higher than the maximum operating temperature.",
           "Die maximale Temperatur bei Kurzschluss muss höher sein als die maximale Betriebstemperatur.",
           v.CbB_kabelmaxkortsltemp + QStringLiteral(" °C / ") + v.CbB_kabelmaxbedrijfstemp +
               QStringLiteral(" °C"));
      return false;
    }
  } else if (v.CbB_isolatie == QLatin1String("USER")) {
    fout("Het type isolatiemateriaal moet u nog kiezen", "The type of isolation must stil be choosen.",
         "Das Typ Isolation sollten Sie noch wählen.");
    return false;
  }

  lijst11& k = kabeltypen;
  const QString kern_was = maak_hoofdletters(k.kern_materiaal[n]).trimmed();
  const QString scherm_was = maak_hoofdletters(k.afscherming_materiaal[n]).trimmed();
  const int L = taal_index >= 0 && taal_index <= 6 ? taal_index : 1;
  k.omschr[n][L] = v.E_omschr.left(kabeltype_omschr_lengte);
  k.isnietuser[n] = 0;
  k.toepassing[n] = 0;
  k.kern_materiaal[n] = v.CbB_kern_materiaal.left(kabeltype_kernmateriaal_lengte);

  int aantal = 0;
  bool tellen = true;
  for (int p = 1; p <= n_maten; ++p) {
    bool ok = false;
    const double S = memo_waarde(v, "kern", v.M_mm2, p, ok);
    k.kern_doorsnede[n][p] = S;
    if (tellen && ok && S > 0.001)
      ++aantal;
    else
      tellen = false;
  }
  k.doorsneden_max[n] = aantal;

  k.bron_warmtegeleidingscoefficient[n] = ingevoerd ? 1 : 0;
  const QString isolatie = ingevoerd ? QStringLiteral("USER") : v.CbB_isolatie.left(kabeltype_materiaal_lengte);
  for (QString& t : k.isolatie_materiaal[n]) t = isolatie;
  if (ingevoerd) {
    k.warmtegeleidingscoefficient[n] = wgc;
    k.warmtegeleiding_relatievedikte[n] = dikte;
    double lucht = 0, grond = 0, w = 0;
    int T = static_cast<int>(Tb), Tsc = static_cast<int>(Tk);
    geef_isolatie_eigenschappen(QStringLiteral("USER"), k.kern_materiaal[n], wgc / dikte, T, Tsc, lucht, grond, T,
                                Tsc, w);
    // An entered conductivity has one load factor: the ground's serves laying in air too.
    k.faktor_thermische_belasting_isolatie_grond[n] = grond;
    k.faktor_thermische_belasting_isolatie_lucht[n] = grond;
    k.kabelmaxbedrijfstemp[n] = T;
    k.kabelmaxkortsltemp[n] = Tsc;
    k.isolatie_wgc[n] = w;
  } else if (is_railkoker_isolatie(v.CbB_isolatie)) {
    k.toepassing[n] = 78;
  }

  auto lijst_positie = [](int p, int oud) { return p >= 0 ? p : oud; };
  k.isolatie_extra[n] = lijst_positie(v.CbB_isolatie_extra_laag, k.isolatie_extra[n]);
  k.aarde_aanwezig[n] = lijst_positie(v.CbB_aarde_aanwezig, k.aarde_aanwezig[n]);
  k.aarde_materiaal[n] = v.CbB_aarde_materiaal.left(kabeltype_kernmateriaal_lengte);
  k.nul_aanwezig[n] = lijst_positie(v.CbB_nul_aanwezig, k.nul_aanwezig[n]);
  k.nul_materiaal[n] = v.CbB_nul_materiaal.left(kabeltype_kernmateriaal_lengte);
  for (int p = 1; p <= n_maten; ++p) {
    bool ok = false;
    k.aarde_doorsnede[n][p] = memo_waarde(v, "aarde", v.M_mm2_aarde, p, ok);
    k.nul_doorsnede[n][p] = memo_waarde(v, "nul", v.M_mm2_nul, p, ok);
    k.afscherming_doorsnede[n][p] = memo_waarde(v, "as", v.M_mm2_as, p, ok);
    k.armering_doorsnede[n][p] = k.afscherming_doorsnede[n][p];
  }
  k.enkeladerig[n] = lijst_positie(v.CbB_enkeladerig, k.enkeladerig[n]);
  if (v.CbB_flexibel >= 0) k.flexibel[n] = flexibel_positie_naar_code(v.CbB_flexibel);
  k.afscherming_aanwezig[n] = lijst_positie(v.CbB_afscherming_aanwezig, k.afscherming_aanwezig[n]);
  k.afscherming_materiaal[n] = v.CbB_afscherming_materiaal.left(kabeltype_materiaal_lengte);
  k.armering_aanwezig[n] = lijst_positie(v.CbB_armering_aanwezig, k.armering_aanwezig[n]);
  for (QString& t : k.mantelmateriaal[n]) t = v.CbB_mantel.left(kabeltype_materiaal_lengte);
  k.functiebehoud[n] = lijst_positie(v.CbB_functiebehoud, k.functiebehoud[n]);

  if (!ingevoerd) {
    double T = 0;
    if (v.kabelmaxbedrijfstemp_standaard)
      k.kabelmaxbedrijfstemp[n] = 70;
    else if (typ_getal(v.CbB_kabelmaxbedrijfstemp, T))
      k.kabelmaxbedrijfstemp[n] = static_cast<int>(std::round(T));
  }

  // Typed resistivities; a text that is no number keeps the stored value.
  double rho_fase = 0, alpha_fase = 0, rho_as = 0, alpha_as = 0, tan_d = 0;
  const bool rf = waarde_van(v, QStringLiteral("rho_fase"), v.CbB_soortelijke_weerstand_fase, rho_fase);
  const bool af = waarde_van(v, QStringLiteral("alpha_fase"), v.CbB_soortelijke_weerstand_versus_temp_fase,
                             alpha_fase);
  const bool ra = waarde_van(v, QStringLiteral("rho_as"), v.CbB_soortelijke_weerstand_afscherming, rho_as);
  const bool aa = waarde_van(v, QStringLiteral("alpha_as"), v.CbB_soortelijke_weerstand_versus_temp_afscherming,
                             alpha_as);
  if (waarde_van(v, QStringLiteral("tan_d"), v.E_tan_d, tan_d)) k.tan_d[n] = tan_d;

  for (int p = 1; p <= n_maten; ++p) {
    bool ok = false;
    if (p <= v.M_buitendiameter.size()) k.buitendiameter[n][p] = memo_waarde(v, "diameter", v.M_buitendiameter, p, ok);
    if (p <= v.M_gewicht.size()) k.gewicht[n][p] = memo_waarde(v, "gewicht", v.M_gewicht, p, ok);
    if (p <= v.M_prijs.size()) k.prijs[n][p] = memo_waarde(v, "prijs", v.M_prijs, p, ok);
  }

  zet_kabeltype_eigenschappen(n, 7333);
  // The material names gave their resistivities; what the user typed (or left as shown) holds. A value
  // left as shown belongs to the metal shown with it: under another metal that metal's own holds (an
  // aluminium core kept copper's 0.017241, its resistance 39 % low).
  auto geldt = [&v](const char* sleutel, const QString& tekst, bool zelfde_metaal) {
    const auto g = v.getoond.constFind(QLatin1String(sleutel));
    return zelfde_metaal || g == v.getoond.constEnd() || *g != tekst;
  };
  const bool kern_zelfde = maak_hoofdletters(k.kern_materiaal[n]).trimmed() == kern_was;
  const bool scherm_zelfde = maak_hoofdletters(k.afscherming_materiaal[n]).trimmed() == scherm_was;
  // The earth and the neutral conductor share the core's values unless they are the other of copper and
  // aluminium: an aluminium protective conductor beside copper cores got copper's value, 39 % low in the
  // fault loop.
  const bool aarde_als_kern = !is_ander_metaal_dan_kern(k.aarde_materiaal[n], n);
  const bool nul_als_kern = !is_ander_metaal_dan_kern(k.nul_materiaal[n], n);
  if (rf && rho_fase > 0 && geldt("rho_fase", v.CbB_soortelijke_weerstand_fase, kern_zelfde)) {
    k.soortelijke_weerstand_fase[n] = rho_fase;
    if (aarde_als_kern) k.soortelijke_weerstand_aarde[n] = rho_fase;
    if (nul_als_kern) k.soortelijke_weerstand_nul[n] = rho_fase;
  }
  if (af && alpha_fase > 0 &&
      geldt("alpha_fase", v.CbB_soortelijke_weerstand_versus_temp_fase, kern_zelfde)) {
    k.soortelijke_weerstand_versus_temp_fase[n] = alpha_fase;
    if (aarde_als_kern) k.soortelijke_weerstand_versus_temp_aarde[n] = alpha_fase;
    if (nul_als_kern) k.soortelijke_weerstand_versus_temp_nul[n] = alpha_fase;
  }
  if (ra && rho_as > 0 && geldt("rho_as", v.CbB_soortelijke_weerstand_afscherming, scherm_zelfde))
    k.soortelijke_weerstand_afscherming[n] = rho_as;
  if (aa && alpha_as > 0 &&
      geldt("alpha_as", v.CbB_soortelijke_weerstand_versus_temp_afscherming, scherm_zelfde))
    k.soortelijke_weerstand_versus_temp_afscherming[n] = alpha_as;
  return true;
}

void userkabelopbouw_SE_nummerkeuzeChange(UserkabelopbouwVenster& v) {
  const int nieuw = std::clamp(v.SE_nummerkeuze, 1, aantal_user_kabeltypen);
  if (nieuw == v.userkabel_nummer) return;
  platform().zet_wachtcursor(true);
  if (!bewaar_userkabel_uit_form(v)) {
    v.SE_nummerkeuze = v.userkabel_nummer;
    platform().zet_wachtcursor(false);
    return;
  }
  usertypen_gewijzigd = true;
  v.userkabel_nummer = nieuw;
  v.SE_nummerkeuze = nieuw;
  laad_userkabel_in_form(v);
  platform().zet_wachtcursor(false);
}

bool userkabelopbouw_B_closeClick(UserkabelopbouwVenster& v) {
  const bool ok = bewaar_userkabel_uit_form(v);
  usertypen_gewijzigd = true;
  return ok;
}

bool userkabelopbouw_B_cancelClick() {
  return toon_melding(melding_vraag, QString(),
                      QStringLiteral("Bij doorgaan gaan gewijzigde gegevens verloren, akkoord?"), QString(),
                      QStringLiteral("When proceeding, changes values will lost. OK?"), QString(),
                      QStringLiteral("Beim weitergehen gehen geänderte Datein verloren. Richtig?"), QString(),
                      QStringLiteral("ja"), QStringLiteral("nee"), QString(), 2) == melding_knop1;
}

void userkabelopbouw_B_default_mm2Click(UserkabelopbouwVenster& v) { vul_standaard(v.M_mm2, doorsnedetabel_mm2_12); }

namespace {
void default_aarde_nul(QStringList& memo, const QString& materiaal, StandaardAardeNul keuze,
                       const stappentabel& helft, const stappentabel& cu, const stappentabel& al) {
  const QString m = maak_hoofdletters(materiaal);
  if (keuze == StandaardAardeNul::helft)
    vul_standaard(memo, helft);
  else if (keuze == StandaardAardeNul::klein && m == QLatin1String("CU"))
    vul_standaard(memo, cu);
  else if (keuze == StandaardAardeNul::klein && m == QLatin1String("AL"))
    vul_standaard(memo, al);
  else
    vul_standaard(memo, doorsnedetabel_mm2_12);
}
}  // namespace

void userkabelopbouw_default_aarde(UserkabelopbouwVenster& v, StandaardAardeNul keuze) {
  default_aarde_nul(v.M_mm2_aarde, v.CbB_aarde_materiaal, keuze, crosssection_mm2_EarthNeutral_half,
                    crosssection_mm2_EarthNeutral_Cu_thinnest, crosssection_mm2_EarthNeutral_Al_thinnest);
}

void userkabelopbouw_default_nul(UserkabelopbouwVenster& v, StandaardAardeNul keuze) {
  default_aarde_nul(v.M_mm2_nul, v.CbB_nul_materiaal, keuze, crosssection_mm2_nul_half_1,
                    crosssection_mm2_nul_thinnest_1, crosssection_mm2_nul_thinnest_2);
}

void userkabelopbouw_B_default_afschermngClick(UserkabelopbouwVenster& v) {
  static const char* const staal[] = {"ROESTVRIJ STAAL", "STAINLESS STEEL", "ROSTFREIER STAHL", "VERZINKT STAAL",
                                      "PLATED STEEL",    "VERZINKT STAHL",  "IJZER",            "IRON",
                                      "EISEN",           "GIETIJZER",       "CAST IRON",        "GUSSEISEN",
                                      "WATER"};
  const QString S = maak_hoofdletters(v.CbB_afscherming_materiaal);
  const QString K = maak_hoofdletters(v.CbB_kern_materiaal);
  bool is_staal = false;
  for (const char* s : staal) is_staal = is_staal || S == QLatin1String(s);
  const stappentabel* tabel = nullptr;
  if (K == QLatin1String("CU") && (S == QLatin1String("CU") || is_staal))
    tabel = &crosssection_mm2_screen_CuCu_HD604;
  else if (K == QLatin1String("CU") && S == QLatin1String("AL"))
    tabel = &crosssection_mm2_screen_AlAl;
  else if (K == QLatin1String("AL") && (S == QLatin1String("CU") || is_staal))
    tabel = &crosssection_mm2_screen_AlCu;
  else if (K == QLatin1String("AL") && S == QLatin1String("AL"))
    tabel = &crosssection_mm2_screen_AlAl;
  v.M_mm2_as.clear();
  if (tabel != nullptr) vul_standaard(v.M_mm2_as, *tabel);
}

// ---- The exchange file -------------------------------------------------------------------------

namespace {

constexpr int ucf_formaten[] = {741, 740, 730, 721, 720, 711, 710, 706, 705};

// A size line: 31 items, each a number followed by a blank. A line left as loaded carries its exact
// value, a typed one its normalised text; a missing line or one that is no number is written as the
// value a store would give it, so that every item stays in its place when the file is read back.
QString maatregel(const UserkabelopbouwVenster& v, const char* naam, const QStringList& memo) {
  QString r;
  for (int p = 1; p <= n_maten; ++p) {
    const QString sleutel = QLatin1String(naam) + QLatin1Char('#') + QString::number(p);
    const QString t = maak_invoer_numeriek(regel(memo, p)).trimmed();
    const auto g = v.getoond.constFind(sleutel);
    double x = 0;
    QString item;
    if (g != v.getoond.constEnd() && *g == regel(memo, p))
      item = QString::number(v.exact.value(sleutel), 'g', 15);
    else if (!t.isEmpty() && lees_bestandsgetal(t, x))
      item = t;
    else
      item = QStringLiteral("0");
    r += item + QLatin1Char(' ');
  }
  return r;
}

// A number field as shown; one left as loaded shows its exact value in the same style.
QString veldtekst(const UserkabelopbouwVenster& v, const QString& sleutel, const QString& tekst) {
  const auto g = v.getoond.constFind(sleutel);
  if (g == v.getoond.constEnd() || *g != tekst) return tekst;
  return QStringLiteral(" ") + toon_exact(v.exact.value(sleutel));
}

// The reader: a line cursor, with numbers read as a stream across line ends.
class UcfLezer {
 public:
  explicit UcfLezer(const QByteArray& inhoud) {
    QString t = decodeer_ansi(inhoud);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    regels_ = t.split(QLatin1Char('\n'));
    // The last piece is empty after a final line end; without one it is a line cut off: not read.
    regels_.removeLast();
  }
  int fout_regel = 0;
  bool tekst(QString& uit) {
    if (fout_regel != 0) return false;
    if (r_ >= regels_.size()) return fout();
    uit = regels_[r_++];
    return true;
  }
  bool positie(int& uit, int hoogste) {
    QString t;
    if (!tekst(t)) return false;
    qint64 x = 0;
    if (!lees_bestandsgeheel(t.trimmed(), x) || x < -1 || x > hoogste) return fout(r_);
    uit = static_cast<int>(x);
    return true;
  }
  // `aantal` numbers from the current line on; the rest of the line of the last one is skipped.
  bool maten(QStringList* memo, int aantal) {
    if (fout_regel != 0) return false;
    QStringList uit;
    int kolom = 0;
    for (int i = 0; i < aantal; ++i) {
      while (true) {
        if (r_ >= regels_.size()) return fout();
        const QString& l = regels_[r_];
        while (kolom < l.size() && (l[kolom] == QLatin1Char(' ') || l[kolom] == QLatin1Char('\t'))) ++kolom;
        if (kolom < l.size()) break;
        ++r_;
        kolom = 0;
      }
      const QString& l = regels_[r_];
      int eind = kolom;
      while (eind < l.size() && l[eind] != QLatin1Char(' ') && l[eind] != QLatin1Char('\t')) ++eind;
      double x = 0;
      if (!lees_bestandsgetal(QStringView(l).mid(kolom, eind - kolom), x)) return fout(r_ + 1);
      uit << toon_exact(x);
      kolom = eind;
    }
    ++r_;
    if (memo != nullptr) *memo = uit;
    return true;
  }
  bool sla_over(int n) {
    if (fout_regel != 0) return false;
    if (r_ + n > regels_.size()) return fout();
    r_ += n;
    return true;
  }

 private:
  bool fout(int regel = -1) {
    fout_regel = regel >= 0 ? regel : r_ + 1;
    return false;
  }
  QStringList regels_;
  int r_ = 1;  // the format line is behind us
};

// Lines 2 to 21 of 741 (and of the formats since 706).
bool lees_kop(UcfLezer& l, UserkabelopbouwVenster& v) {
  return l.tekst(v.E_omschr) && l.tekst(v.CbB_kern_materiaal) && l.maten(&v.M_mm2, n_maten) &&
         l.tekst(v.CbB_isolatie) && l.positie(v.CbB_isolatie_extra_laag, 1) && l.positie(v.CbB_aarde_aanwezig, 1) &&
         l.tekst(v.CbB_aarde_materiaal) && l.maten(&v.M_mm2_aarde, n_maten) && l.positie(v.CbB_nul_aanwezig, 1) &&
         l.tekst(v.CbB_nul_materiaal) && l.maten(&v.M_mm2_nul, n_maten) &&
         l.positie(v.CbB_afscherming_aanwezig, 1) && l.tekst(v.CbB_afscherming_materiaal) &&
         l.maten(&v.M_mm2_as, n_maten) && l.positie(v.CbB_armering_aanwezig, 1) && l.maten(nullptr, n_maten) &&
         l.tekst(v.CbB_mantel) && l.positie(v.CbB_functiebehoud, 1) && l.positie(v.CbB_enkeladerig, 1) &&
         l.positie(v.CbB_flexibel, 3);
}

bool lees_warmte(UcfLezer& l, UserkabelopbouwVenster& v) {
  return l.positie(v.RG_bron_warmtegeleidingscoefficient, 1) && l.tekst(v.E_warmtegeleidingscoefficient) &&
         l.tekst(v.E_warmtegeleiding_relatievedikte) && l.tekst(v.CbB_kabelmaxbedrijfstemp) &&
         l.tekst(v.CbB_kabelmaxkortsltemp) && l.tekst(v.CbB_soortelijke_weerstand_fase) &&
         l.tekst(v.CbB_soortelijke_weerstand_versus_temp_fase) && l.tekst(v.CbB_soortelijke_weerstand_afscherming) &&
         l.tekst(v.CbB_soortelijke_weerstand_versus_temp_afscherming);
}

bool lees_prijzen(UcfLezer& l, UserkabelopbouwVenster& v, int aantal) {
  return l.maten(&v.M_buitendiameter, aantal) && l.maten(&v.M_gewicht, aantal) && l.maten(&v.M_prijs, aantal);
}

bool lees_ucf_v741(UcfLezer& l, UserkabelopbouwVenster& v) {
  return lees_kop(l, v) && lees_warmte(l, v) && lees_prijzen(l, v, n_maten) && l.tekst(v.E_tan_d);
}
bool lees_ucf_v740(UcfLezer& l, UserkabelopbouwVenster& v) {
  return lees_kop(l, v) && lees_warmte(l, v) && lees_prijzen(l, v, n_maten);
}
bool lees_ucf_v730(UcfLezer& l, UserkabelopbouwVenster& v) {
  return lees_kop(l, v) && lees_prijzen(l, v, n_maten) && lees_warmte(l, v);
}
bool lees_ucf_v720(UcfLezer& l, UserkabelopbouwVenster& v) { return lees_kop(l, v) && lees_prijzen(l, v, n_maten); }
bool lees_ucf_v710(UcfLezer& l, UserkabelopbouwVenster& v) { return l.sla_over(1) && lees_ucf_v720(l, v); }
bool lees_ucf_v705(UcfLezer& l, UserkabelopbouwVenster& v) {
  constexpr int n = 30;
  return l.sla_over(1) && l.tekst(v.E_omschr) && l.tekst(v.CbB_kern_materiaal) && l.tekst(v.CbB_isolatie) &&
         l.positie(v.CbB_isolatie_extra_laag, 1) && l.positie(v.CbB_aarde_aanwezig, 1) &&
         l.tekst(v.CbB_aarde_materiaal) && l.maten(&v.M_mm2_aarde, n) && l.positie(v.CbB_nul_aanwezig, 1) &&
         l.tekst(v.CbB_nul_materiaal) && l.maten(&v.M_mm2_nul, n) && l.positie(v.CbB_afscherming_aanwezig, 1) &&
         l.tekst(v.CbB_afscherming_materiaal) && l.maten(&v.M_mm2_as, n) && l.positie(v.CbB_armering_aanwezig, 1) &&
         l.maten(nullptr, n) && l.tekst(v.CbB_mantel) && l.positie(v.CbB_functiebehoud, 1) &&
         l.positie(v.CbB_enkeladerig, 1) && l.positie(v.CbB_flexibel, 3) && l.sla_over(100) &&
         lees_prijzen(l, v, n);
}

}  // namespace

QByteArray schrijf_ucf(const UserkabelopbouwVenster& v) {
  QStringList r;
  auto pos = [](int p) { return QString::number(p); };
  r << QStringLiteral("741") << v.E_omschr << v.CbB_kern_materiaal << maatregel(v, "kern", v.M_mm2) << v.CbB_isolatie
    << pos(v.CbB_isolatie_extra_laag) << pos(v.CbB_aarde_aanwezig) << v.CbB_aarde_materiaal
    << maatregel(v, "aarde", v.M_mm2_aarde) << pos(v.CbB_nul_aanwezig) << v.CbB_nul_materiaal
    << maatregel(v, "nul", v.M_mm2_nul) << pos(v.CbB_afscherming_aanwezig) << v.CbB_afscherming_materiaal
    << maatregel(v, "as", v.M_mm2_as) << pos(v.CbB_armering_aanwezig) << maatregel(v, "as", v.M_mm2_as)
    << v.CbB_mantel << pos(v.CbB_functiebehoud) << pos(v.CbB_enkeladerig) << pos(v.CbB_flexibel)
    << pos(v.RG_bron_warmtegeleidingscoefficient)
    << veldtekst(v, QStringLiteral("wgc"), v.E_warmtegeleidingscoefficient)
    << veldtekst(v, QStringLiteral("dikte"), v.E_warmtegeleiding_relatievedikte) << v.CbB_kabelmaxbedrijfstemp
    << v.CbB_kabelmaxkortsltemp << veldtekst(v, QStringLiteral("rho_fase"), v.CbB_soortelijke_weerstand_fase)
    << veldtekst(v, QStringLiteral("alpha_fase"), v.CbB_soortelijke_weerstand_versus_temp_fase)
    << veldtekst(v, QStringLiteral("rho_as"), v.CbB_soortelijke_weerstand_afscherming)
    << veldtekst(v, QStringLiteral("alpha_as"), v.CbB_soortelijke_weerstand_versus_temp_afscherming)
    << maatregel(v, "diameter", v.M_buitendiameter) << maatregel(v, "gewicht", v.M_gewicht)
    << maatregel(v, "prijs", v.M_prijs) << veldtekst(v, QStringLiteral("tan_d"), v.E_tan_d);
  // A text line holds one line: a line break typed into a field would shift every line after it.
  for (int i = 1; i < r.size(); ++i) r[i].replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  for (int i = 0; i < 999; ++i) r << QStringLiteral("0");
  return codeer_ansi(r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

int geef_ucf_formaat(const QByteArray& inhoud) {
  const qsizetype eind = inhoud.indexOf('\n');
  const QByteArray eerste = (eind < 0 ? inhoud : inhoud.left(eind)).trimmed();
  bool ok = false;
  const int f = eerste.toInt(&ok);
  if (!ok) return 0;
  for (int g : ucf_formaten)
    if (g == f) return f;
  return 0;
}

bool lees_ucf(const QByteArray& inhoud, UserkabelopbouwVenster& v, UcfLezing& lezing) {
  lezing = UcfLezing{};
  lezing.formaat = geef_ucf_formaat(inhoud);
  if (lezing.formaat == 0) {
    lezing.fout_regel = 1;
    return false;
  }
  UcfLezer l(inhoud);
  UserkabelopbouwVenster kopie = v;
  bool ok = false;
  switch (lezing.formaat) {
    case 741: ok = lees_ucf_v741(l, kopie); break;
    case 740: ok = lees_ucf_v740(l, kopie); break;
    case 730:
    case 721: ok = lees_ucf_v730(l, kopie); break;
    case 720:
    case 711: ok = lees_ucf_v720(l, kopie); break;
    case 710:
    case 706: ok = lees_ucf_v710(l, kopie); break;
    default: ok = lees_ucf_v705(l, kopie); break;
  }
  if (!ok) {
    lezing.fout_regel = l.fout_regel;
    return false;
  }
  // Imported values are what the file says: nothing of the slot's exact values stands behind them.
  kopie.getoond.clear();
  kopie.exact.clear();
  v = kopie;
  return true;
}

void userkabelopbouw_B_exportClick(UserkabelopbouwVenster& v) {
  if (scherm_ == nullptr) return;
  const QString gekozen = scherm_->kies_ucf_bestand(true, bestand_map);
  if (gekozen.isEmpty()) return;
  QString naam = gekozen;
  if (!naam.endsWith(QStringLiteral(".ucf"), Qt::CaseInsensitive)) naam += QStringLiteral(".ucf");
  if (maak_hoofdletters(v.E_omschr) == QLatin1String("NONAME")) {
    const qsizetype slash = naam.lastIndexOf(QLatin1Char('/'));
    v.E_omschr = naam.mid(slash + 1).chopped(4);
  }
  platform().zet_wachtcursor(true);
  QString reden;
  if (!schrijf_bestand_veilig(naam, schrijf_ucf(v), reden, false)) {
    platform().naar_klembord(naam);
    toon_melding(melding_fout, QString(), QStringLiteral("Het bestand kan niet worden geschreven: ") + naam, reden,
                 QStringLiteral("The file cannot be written: ") + naam, reden,
                 QStringLiteral("Die Datei kann nicht geschrieben werden: ") + naam, reden);
  }
  platform().zet_wachtcursor(false);
}

void userkabelopbouw_B_importClick(UserkabelopbouwVenster& v) {
  if (scherm_ == nullptr) return;
  v.knoppen_aan = false;
  const QString naam = scherm_->kies_ucf_bestand(false, bestand_map);
  if (!naam.isEmpty()) {
    QByteArray inhoud;
    int fout_nr = 0;
    if (!lees_bestand_bytes(naam, inhoud, fout_nr)) {
      platform().naar_klembord(naam);
      const QString reden = geef_io_fouttekst(fout_nr) + QStringLiteral(" (975)");
      toon_melding(melding_fout, QString(), QStringLiteral("Het bestand kan niet worden geopend: ") + naam, reden,
                   QStringLiteral("The file cannot be opened: ") + naam, reden,
                   QStringLiteral("Die Datei kann nicht geöffnet werden: ") + naam, reden);
    } else {
      const int formaat = geef_ucf_formaat(inhoud);
      bool doorgaan = formaat != 0;
      if (formaat != 0 && formaat != 741)
        doorgaan = toon_melding(melding_info, QString(),
                                QStringLiteral("Programma probeert te converteren van een vorige versie"), QString(),
                                QStringLiteral("Program tries to convert from previous versions"), QString(),
                                QStringLiteral("Programm versucht von einer vorherigen Version zu konvertieren"),
                                QString(), QString(), QStringLiteral("&Stop"), QString(), 1) != melding_knop2;
      UcfLezing lezing;
      if (formaat == 0 || (doorgaan && !lees_ucf(inhoud, v, lezing))) {
        const QString r = QString::number(formaat == 0 ? 1 : lezing.fout_regel);
        toon_melding(melding_fout, QString(),
                     QStringLiteral("Dit is geen leesbaar kabelconstructiebestand (regel ") + r +
                         QStringLiteral("); er is niets ingelezen."),
                     naam,
                     QStringLiteral("This is no readable cable construction file (line ") + r +
                         QStringLiteral("); nothing was read."),
                     naam,
                     QStringLiteral("Dies ist keine lesbare Kabelkonstruktionsdatei (Zeile ") + r +
                         QStringLiteral("); es wurde nichts eingelesen."),
                     naam);
      }
    }
  }
  toon_kolommen_userkabelopbouw(v);
  platform().verwerk_gebeurtenissen();
  v.knoppen_aan = true;
}

void installeer_userkabelopbouw_scherm(UserkabelopbouwScherm* scherm) {
  scherm_ = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("edit_userkabelopbouw"), scherm != nullptr);
}

bool edit_userkabelopbouw(int modulenummer, lijst2 kabel, int nummer, bool met_keuze) {
  // Without its window the user is told so, rather than a button that does nothing.
  if (scherm_ == nullptr) {
    toon_melding(
        melding_info, QString(),
        QStringLiteral("De editor van de eigen kabelconstructies is in deze versie nog niet beschikbaar."),
        QString(), QStringLiteral("The editor of own cable constructions is not available in this version yet."),
        QString(),
        QStringLiteral("Der Editor der eigenen Kabelkonstruktionen ist in dieser Version noch nicht verfügbar."),
        QString());
    return false;
  }
  UserkabelopbouwVenster v;
  v.modulenummer = modulenummer;
  v.userkabel_kabel = kabel;
  v.met_keuze = met_keuze;
  v.userkabel_nummer = std::clamp(nummer, 1, aantal_user_kabeltypen);
  v.SE_nummerkeuze = v.userkabel_nummer;
  // Opening stores nothing: the slot is only loaded.
  laad_userkabel_in_form(v);
  if (!scherm_->toon(v)) return false;
  zet_schermteksten_taal(-1);
  return true;
}
