#include "kabeltype_eigenschappen.h"

#include <cmath>
#include <vector>

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "referentie_hulp.h"

namespace {

// Markers in the material table for the user's copper and aluminium settings.
constexpr double uit_rho_cu = -1;
constexpr double uit_rho_al = -2;
constexpr double uit_alpha_cu = -1;
constexpr double uit_alpha_al = -2;
// The conductor factor of the other metals follows from the resistivity: sqrt(rho_ref / rho) / 1.0544,
// heat balance of a conductor with the copper reference the factors were normalised with.
constexpr double factor_uit_rho = -1;
constexpr double rho_referentie_factor = 0.0183;
constexpr double factor_normering = 1.0544;

struct Geleidermateriaal {
  std::vector<const char*> namen;
  double rho;     // Ohm mm²/m at 20 °C
  double alpha;   // 1/K
  double factor;  // current-capacity factor of the conductor
};

// Metals after IEC 60287-1-1 Table 1 (lead, steel, stainless steel) and the usual handbook values at
// 20 °C (silver, gold, nickel, tin, zinc, iron); annealed copper (IACS) 1/58.
const std::vector<Geleidermateriaal>& geleidermaterialen() {
  static const std::vector<Geleidermateriaal> tabel = {
      {{"CU", "NN", "CUAL"}, uit_rho_cu, uit_alpha_cu, 1.0},
      {{"AL"}, uit_rho_al, uit_alpha_al, 0.78},
      {{"CU GRAFEEN", "CU GRAPHENE"}, uit_rho_cu, 0.00345, 1.012},
      {{"CU NORM"}, 0.0175, 0.00393, 1.0},
      {{"AL NORM"}, 0.0265, 0.0043, 1.0},
      {{"CU-IACS"}, 0.017241, 0.00393, 1.0},
      {{"AG"}, 0.0159, 0.0038, factor_uit_rho},
      {{"AU"}, 0.0244, 0.0034, factor_uit_rho},
      {{"FE"}, 0.097, 0.0065, factor_uit_rho},
      {{"NI"}, 0.0699, 0.0060, factor_uit_rho},
      {{"SN"}, 0.109, 0.0045, factor_uit_rho},
      {{"ZN"}, 0.059, 0.0037, factor_uit_rho},
      {{"PB"}, 0.214, 0.0040, factor_uit_rho},
      {{"ROESTVRIJ STAAL", "STAINLESS STEEL", "ROSTFREIER STAHL"}, 0.70, 0.0, factor_uit_rho},
      {{"ST", "STAAL", "STEEL", "STAHL", "VERZINKT STAAL", "PLATED STEEL", "VERZINKT STAHL"}, 0.138, 0.0045,
       factor_uit_rho},
      {{"IJZER", "IRON", "EISEN"}, 0.097, 0.0065, factor_uit_rho},
      {{"GIETIJZER", "CAST IRON", "GUSSEISEN"}, 0.15, 0.0047, factor_uit_rho},
      {{"WATER"}, 1e9, 0.00047, std::sqrt(0.5545454545454546) / factor_normering},
      {{"ZEEWATER"}, 0.0, 0.0, std::sqrt(0.0010166666666666666) / factor_normering},
  };
  return tabel;
}

const Geleidermateriaal* zoek_geleider(const QString& hoofdletters) {
  for (const auto& m : geleidermaterialen())
    for (const char* naam : m.namen)
      if (hoofdletters == QLatin1String(naam)) return &m;
  return nullptr;
}

double rho_koper() {
  return rho_cu >= 0.0001 ? rho_cu : rho_cu_iec60228;
}
double rho_aluminium() {
  return rho_al >= 0.0001 ? rho_al : rho_al_iec60228;
}

double rho_van(const Geleidermateriaal& m) {
  if (m.rho == uit_rho_cu) return rho_koper();
  if (m.rho == uit_rho_al) return rho_aluminium();
  return m.rho;
}

// Insulation: kind F gives w, T and Tsc from which the factors follow; kind D gives the factors.
struct Isolatie {
  const char* naam;
  char soort;
  double w;
  int T;
  int Tsc;
  double tan_d;
  double factor = 0;  // kind D: the same in air and in ground
};

const std::vector<Isolatie>& isolatietabel() {
  static const std::vector<Isolatie> tabel = [] {
    std::vector<Isolatie> t;
    auto f = [&t](std::initializer_list<const char*> namen, double w, int T, int Tsc, double tan_d) {
      for (const char* n : namen) t.push_back({n, 'F', w, T, Tsc, tan_d});
    };
    auto d = [&t](std::initializer_list<const char*> namen, double factor, int T, int Tsc) {
      for (const char* n : namen) t.push_back({n, 'D', 0.0, T, Tsc, 0.05, factor});
    };
    // Chlorinated polyethylene ends where IEC 60724 ends its kin, chlorosulphonated polyethylene and
    // polychloroprene: 200 °C. No elastomer is given 300 °C.
    f({"CPE"}, 0.35, 90, 200, 0.005);
    f({"CPR", "CPS", "EPR"}, 0.35, 90, 250, 0.02);
    f({"COPOLYMER", "PVC", "PVC 70"}, 0.15, 70, 160, 0.09);
    f({"PVC 40"}, 0.15, 40, 160, 0.09);
    f({"PVC 60"}, 0.15, 60, 160, 0.09);
    f({"PVC 80"}, 0.15, 80, 160, 0.09);
    f({"PVC 105"}, 0.15, 105, 160, 0.09);
    f({"PVC 90", "XLPVC"}, 0.15, 90, 160, 0.09);
    // Run hotter, EPR and the cross-linked polyolefins keep the 250 °C of the thermosetting insulations
    // (IEC 60364-4-43 Table 43A, IEC 60502-1 Table 2): no standard gives them more.
    f({"EPR 105"}, 0.35, 105, 250, 0.02);
    f({"EPR 110"}, 0.35, 110, 250, 0.02);
    f({"EPR 120"}, 0.35, 120, 250, 0.02);
    f({"EPR 125"}, 0.35, 125, 250, 0.02);
    f({"EPR 140"}, 0.35, 140, 250, 0.02);
    f({"EPR 145"}, 0.35, 145, 250, 0.02);
    f({"EPDM"}, 0.23, 90, 250, 0.02);
    f({"EPDM 120"}, 0.23, 120, 250, 0.02);
    f({"EPM"}, 0.27, 120, 170, 0.02);
    f({"ETFE"}, 0.238, 120, 250, 0.02);
    f({"EVA"}, 0.23, 60, 160, 0.01);
    f({"EVA 90", "EVA 120"}, 0.23, 90, 160, 0.01);
    f({"FRPE", "VPE 70", "VPE 80", "VPE 105", "VPE 120"}, 0.35, 90, 250, 0.0005);
    f({"FEP"}, 0.195, 200, 250, 0.02);
    f({"HEPR", "HEPR 120"}, 0.35, 120, 250, 0.01);
    f({"HEPR 90"}, 0.35, 90, 250, 0.01);
    f({"HEPR 105"}, 0.35, 105, 250, 0.01);
    // IEC 60287-2-1 Table 1 gives polyethylene the thermal resistivity of XLPE (3.5 K·m/W): at 90 °C
    // HDPE carries what XLPE carries, not 0.9 % more.
    f({"HDPE"}, 0.35, 90, 130, 0.005);
    f({"HNBR", "NITRILE", "NBR"}, 0.19, 40, 120, 0.01);
    f({"HPTE"}, 0.22, 105, 250, 0.0005);
    f({"LDPE"}, 0.33, 70, 110, 0.005);
    f({"MICA"}, 0.71, 200, 250, 0.0003);
    f({"NEOPRENE", "NEOPREEN"}, 0.19, 60, 200, 0.01);
    f({"PTFE"}, 0.25, 260, 300, 0.02);
    f({"PEX"}, 0.35, 90, 250, 0.005);
    f({"POLYOLEFIN-P"}, 0.22, 70, 150, 0.05);
    f({"POLYOLEFIN-X", "SHF2"}, 0.35, 90, 250, 0.09);
    f({"POLYOLEFIN 105"}, 0.35, 105, 250, 0.09);
    f({"POLYOLEFIN 110"}, 0.35, 110, 250, 0.09);
    f({"POLYOLEFIN 120"}, 0.35, 120, 250, 0.09);
    f({"POLYOLEFIN 125"}, 0.35, 125, 250, 0.09);
    f({"POLYOLEFIN 140"}, 0.35, 140, 250, 0.09);
    f({"POLYOLEFIN 145"}, 0.35, 145, 250, 0.09);
    f({"POLYOLEFIN 155"}, 0.35, 155, 250, 0.09);
    f({"PE"}, 0.35, 70, 130, 0.005);
    // PEH is high-density polyethylene (melting at about 130-135 °C): the HDPE row's limit, not 250 °C.
    f({"PEH"}, 0.35, 90, 130, 0.005);
    f({"PEL"}, 0.33, 70, 120, 0.005);
    f({"PP"}, 0.22, 105, 150, 0.005);
    f({"PET"}, 0.24, 90, 250, 0.0005);
    f({"PUR"}, 0.29, 70, 90, 0.05);
    // PVDF melts at about 170 °C; the thermoplastic figure of Table 43A (PVC) stays below it.
    f({"PVDF", "PVF2"}, 0.11, 130, 160, 0.02);
    f({"PAPIER LOOD", "PAPER LEAD", "PAPIER BLEI"}, 0.2, 65, 170, 0.005);
    // Polychloroprene (neoprene): 200 °C, as the neoprene row and IEC 60724 give it.
    f({"PCP"}, 0.19, 90, 200, 0.01);
    // Nylon is a polyamide: it melts near 220-260 °C (PA 12 at 178 °C) and cannot run at the 260 °C
    // of PTFE. No standard gives its short-circuit limit: the thermoplastic 160 °C of Table 43A (PVC).
    f({"POLYAMID", "POLYAMIDE", "NYLON"}, 0.25, 100, 160, 0.02);
    f({"PEBAX", "TPE-O", "TPO", "VESTAMID"}, 0.23, 85, 150, 0.0005);
    f({"RUBBER"}, 0.14, 60, 90, 0.02);
    f({"RUBBER 40"}, 0.14, 40, 90, 0.02);
    f({"RUBBER 60"}, 0.14, 60, 150, 0.02);
    f({"RUBBER 80"}, 0.14, 80, 150, 0.02);
    f({"RUBBER 70", "RUBBER 75"}, 0.14, 70, 150, 0.02);
    f({"RUBBER 90"}, 0.2, 90, 250, 0.02);
    f({"RUBBER 110"}, 0.2, 110, 250, 0.02);
    // tan δ of unfilled XLPE, IEC 60287-1-1 Table 3.
    f({"RADOX", "RADOX 125", "XLPE", "XLPE-TR", "VPE"}, 0.35, 90, 250, 0.004);
    f({"RADOX 155", "XLEVA"}, 0.35, 110, 250, 0.04);
    f({"RADOX KJ"}, 0.35, 180, 250, 0.04);
    f({"XLPE 70"}, 0.35, 70, 250, 0.004);
    f({"XLPE 80"}, 0.35, 80, 250, 0.004);
    f({"XLPE 105"}, 0.35, 105, 250, 0.004);
    f({"XLPE 120"}, 0.35, 120, 250, 0.004);
    f({"XLPO", "XLPO 120"}, 0.35, 120, 200, 0.04);
    f({"XLPO 90"}, 0.35, 90, 200, 0.04);
    f({"XLPO 105"}, 0.35, 105, 200, 0.04);
    f({"SHF1"}, 0.167, 70, 160, 0.09);
    f({"SILICON"}, 0.23, 90, 205, 0.01);
    f({"SILICON 110"}, 0.23, 110, 205, 0.01);
    f({"SILICON 120"}, 0.23, 120, 205, 0.01);
    f({"SILICON 150"}, 0.23, 130, 205, 0.01);
    f({"SILICON 180"}, 0.23, 180, 205, 0.01);
    f({"SILICON 200"}, 0.23, 200, 205, 0.01);
    f({"TPE"}, 0.17, 70, 160, 0.0005);
    f({"TPE-V", "TPV"}, 0.35, 120, 130, 0.0005);
    f({"TPE-A", "TPA", "TPE-E"}, 0.22, 80, 160, 0.0005);
    f({"WATER"}, 0.61, 90, 100, 0.05);
    f({"BUSBAR 95", "RAILKOKER 95", "STROMSCHIENEN 95", "CANAL PREFAB 95"}, 0.5, 95, 250, 0.05);
    f({"BUSBAR 105", "RAILKOKER 105", "STROMSCHIENEN 105", "CANAL PREFAB 105"}, 0.5, 105, 250, 0.05);
    f({"BUSBAR 135", "RAILKOKER 135", "STROMSCHIENEN 135", "CANAL PREFAB 135"}, 0.5, 135, 250, 0.05);
    f({"BUSBAR RESIN", "RAILKOKER GEGOTEN", "STROMSCHIENEN GIEß", "CANAL PREFAB RESIN"}, 0.3, 90, 150, 0.05);
    f({"BUSBAR X-RESIN", "RAILKOKER X-GEGOTEN", "STROMSCHIENEN X-GIEß", "CANAL PREFAB X-RESIN"}, 0.8, 90, 150,
      0.05);
    d({"CYROGENE", "STAINLESS STEEL", "PLATED STEEL"}, 1.0, 200, 250);
    d({"NN"}, 1.0, 90, 250);
    d({"AIR"}, 2.22, 200, 250);
    d({"CAIR"}, 3.6, 180, 250);
    return t;
  }();
  return tabel;
}

// Upper-case keys, made once with the same upper-casing as the names they are compared with.
const std::vector<QString>& isolatiesleutels() {
  static const std::vector<QString> sleutels = [] {
    std::vector<QString> s;
    for (const auto& i : isolatietabel()) s.push_back(maak_hoofdletters(QString::fromUtf8(i.naam)));
    return s;
  }();
  return sleutels;
}

const Isolatie* zoek_isolatie(const QString& sleutel) {
  const auto& tabel = isolatietabel();
  const auto& sleutels = isolatiesleutels();
  for (size_t i = 0; i < tabel.size(); ++i)
    if (sleutels[i] == sleutel) return &tabel[i];
  return nullptr;
}

QString kort(int volgnr) {
  const int taal = (taal_index >= 0 && taal_index <= 6) ? taal_index : 1;
  return kabeltypen.omschr[volgnr][taal];
}

double g_functie(double c, double delta_T, double w, double alpha) {
  if (delta_T <= 0 || w <= 0) return 0;
  return std::sqrt(delta_T / (1.0 / w + c) / (alpha * delta_T + 1.0));
}

}  // namespace

Dielektrikum geef_isolatie_dielektrikum(const QString& hoofdletters) {
  // IEC 60287-1-1 Table 3: permittivity and the U0 from which the dielectric loss counts. An
  // insulation the table does not name takes epsilon 4 and the lowest limit, 6 kV.
  struct Familie {
    const char* begin;
    Dielektrikum d;
  };
  static const Familie families[] = {
      {"XLPVC", {8.0, 6.0, true}},     {"PVC", {8.0, 6.0, true}},       {"COPOLYMER", {8.0, 6.0, true}},
      {"SHF1", {8.0, 6.0, true}},      {"XLPE", {2.5, 127.0, false}},  {"VPE", {2.5, 127.0, false}},
      {"PEX", {2.5, 127.0, false}},    {"RADOX", {2.5, 127.0, false}}, {"XLPO", {3.0, 63.5, false}},
      {"POLYOLEFIN", {3.0, 63.5, false}}, {"SHF2", {3.0, 63.5, false}}, {"XLEVA", {3.0, 63.5, false}},
      {"FRPE", {3.0, 63.5, false}},    {"HDPE", {2.3, 127.0, false}},  {"LDPE", {2.3, 127.0, false}},
      {"PEH", {2.3, 127.0, false}},    {"PEL", {2.3, 127.0, false}},   {"HEPR", {3.0, 63.5, false}},
      {"EPR", {3.0, 63.5, false}},     {"EPDM", {3.0, 63.5, false}},   {"EPM", {3.0, 63.5, false}},
      {"CPR", {3.0, 63.5, false}},     {"CPS", {3.0, 63.5, false}},    {"PAPIER", {4.0, 38.0, false}},
      {"PAPER", {4.0, 38.0, false}},   {"RUBBER", {4.0, 18.0, false}},
  };
  for (const Familie& f : families)
    if (hoofdletters.startsWith(QLatin1String(f.begin))) return f.d;
  if (hoofdletters == QLatin1String("PE")) return {2.3, 127.0, false};
  return {};
}

bool is_bekend_geleidermateriaal(const QString& materiaal) {
  return zoek_geleider(maak_hoofdletters(materiaal).trimmed()) != nullptr;
}

QString geef_eigen_schermmateriaal(const lijst2& kabel) {
  const QString m = kabel.afgeschermdvastedoorsnedemateriaal.trimmed();
  return kabel.afgeschermd == afscherming_vaste_doorsnede && is_bekend_geleidermateriaal(m) ? m : QString();
}

bool geef_soortelijke_weerstand_materiaal(int, const QString& materiaal, double& rho, double& alpha) {
  rho = 0;
  if (const Geleidermateriaal* m = zoek_geleider(maak_hoofdletters(materiaal))) {
    rho = rho_van(*m);
    alpha = m->alpha == uit_alpha_cu ? alpha_cu : m->alpha == uit_alpha_al ? alpha_al : m->alpha;
  }
  if (rho >= 0.0001) return true;
  toon_melding(melding_fout, QString(),
               QStringLiteral("Programma fout 0345 tijdens bepalen kabeleigenschap kernmateriaal"),
               QStringLiteral("Bij soort: ") + materiaal + QStringLiteral("."),
               QStringLiteral("Programm error 0345 during adjusting cable property core material."),
               QStringLiteral("At type: ") + materiaal + QStringLiteral("."),
               QStringLiteral("Programmfehler 0345 weil einstellen Kabeleigenschaft Kerne Material."),
               QStringLiteral("Bei Art: ") + materiaal + QStringLiteral("."));
  return false;
}

void zet_kern_belastingsfactor(int volgnr, double& factor) {
  if (!is_geldig_kabeltype_volgnr(volgnr)) return;
  const Geleidermateriaal* m = zoek_geleider(maak_hoofdletters(kabeltypen.kern_materiaal[volgnr]));
  if (!m) return;
  if (m->factor != factor_uit_rho)
    factor = m->factor;
  else
    factor = std::sqrt(rho_referentie_factor / m->rho) / factor_normering;
}

void geef_isolatie_eigenschappen(const QString& isolatie, const QString& kern, double w, int T, int Tsc,
                                 double& factor_lucht, double& factor_grond, int& T_uit, int& Tsc_uit,
                                 double& w_uit) {
  if (isolatie == QLatin1String("XLPE") && w != 0.35)
    toon_melding(
        melding_fout, QString(),
        QStringLiteral("Programma fout bij bepalen eigenschappen van het isolatiemateriaal van de kabel."),
        QString(),
        QStringLiteral("Program error in determining properties of the insulation material of the cable."),
        QString(),
        QStringLiteral(
            "Programmfehler bei der Bestimmung der Eigenschaften des Isolationsmaterials des Kabels."),
        QString());
  double rho = 0;
  double alpha = 0;
  geef_soortelijke_weerstand_materiaal(0, kern, rho, alpha);
  // Reference: XLPE (w 0.35, 90 °C) at 30 °C in air and 20 °C in the ground.
  constexpr double c_lucht = 41.40066737875814;
  constexpr double c_grond = 67.1154452774217;
  factor_lucht = g_functie(c_lucht, T - 30, w, alpha) / g_functie(c_lucht, 90 - 30, 0.35, alpha);
  factor_grond = g_functie(c_grond, T - 20, w, alpha) / g_functie(c_grond, 90 - 20, 0.35, alpha);
  T_uit = T;
  Tsc_uit = Tsc;
  w_uit = w;
}

namespace {
// Kind F gives the factors from w, T and Tsc; kind D holds them.
void geef_isolatie_waarden(const Isolatie& r, const QString& sleutel, const QString& kern,
                           double& factor_lucht, double& factor_grond, int& T, int& Tsc, double& w) {
  if (r.soort == 'F') {
    geef_isolatie_eigenschappen(sleutel, kern, r.w, r.T, r.Tsc, factor_lucht, factor_grond, T, Tsc, w);
  } else {
    factor_lucht = factor_grond = r.factor;
    T = r.T;
    Tsc = r.Tsc;
  }
}
}  // namespace

bool geef_isolatie_factoren(const QString& isolatie, const QString& kern, double& factor_lucht,
                            double& factor_grond) {
  const QString sleutel = maak_hoofdletters(isolatie);
  const Isolatie* r = zoek_isolatie(sleutel);
  if (!r) return false;
  int T = 0, Tsc = 0;
  double w = 0;
  geef_isolatie_waarden(*r, sleutel, kern, factor_lucht, factor_grond, T, Tsc, w);
  return true;
}

int geef_isolatie_bedrijfstemperatuur(const QString& isolatie) {
  const Isolatie* r = zoek_isolatie(maak_hoofdletters(isolatie));
  return r ? r->T : 0;
}

Tabelbasis geef_tabelbasis(int volgnr) {
  if (!is_geldig_kabeltype_volgnr(volgnr)) return Tabelbasis::xlpe_koper;
  // IEC 60364-5-52 tables by conductor temperature: 70 °C (PVC) and 90 °C (XLPE, EPR).
  constexpr int grens_pvc = 70;
  const int T = kabeltypen.kabelmaxbedrijfstemp[volgnr];
  const bool aluminium = is_gelijk_in_hoofdletters(kabeltypen.kern_materiaal[volgnr], QLatin1String("AL"));
  if (T <= 0 || T > grens_pvc) return aluminium ? Tabelbasis::xlpe_aluminium : Tabelbasis::xlpe_koper;
  return aluminium ? Tabelbasis::pvc_aluminium : Tabelbasis::pvc_koper;
}

bool zet_kabeltype_eigenschappen(int n, int aanroep_nr) {
  bool resultaat = true;
  if (!is_geldig_kabeltype_volgnr(n)) {
    const QString site = QString::number(aanroep_nr);
    const QString nr = QString::number(n);
    toon_melding(melding_fout, QString(),
                 QStringLiteral("Kabeltype volgnummer fout tijdens instellen eigenschappen. (") + site +
                     QStringLiteral("), volgnr: ") + nr + QStringLiteral(", XLPE wordt aangenomen."),
                 QString(),
                 QStringLiteral("Kabeltype number error, during setup of cable properties (") + site +
                     QStringLiteral("), serialnumber: ") + nr + QStringLiteral(", XLPE will be taken."),
                 QString(),
                 QStringLiteral("Kabeltyp Folgenummer Fehler, weil einstellen Kabeleigenschaften. (") + site +
                     QStringLiteral("), Folgenummer: ") + nr + QStringLiteral(", XLPE wird angenommen."),
                 QString());
    resultaat = false;
    enkel_kabel.kabeltype_serienr = enkel_kabel.kabeltype_serienr_default;
    kabeltype_serienr_naar_volgnr(module_enkele_kabel, 0, QString(), enkel_kabel, true);
    n = enkel_kabel.kabeltype_volgnr;
    if (!is_geldig_kabeltype_volgnr(n)) return false;
    enkel_kabel.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[n];
  }
  lijst11& k = kabeltypen;
  k.faktor_thermische_belasting_kern[n] = 1;
  zet_kern_belastingsfactor(n, k.faktor_thermische_belasting_kern[n]);

  auto rol = [](const QString& materiaal, double& rho, double& alpha) {
    return geef_soortelijke_weerstand_materiaal(0, materiaal, rho, alpha);
  };
  if (!rol(k.kern_materiaal[n], k.soortelijke_weerstand_fase[n], k.soortelijke_weerstand_versus_temp_fase[n]))
    resultaat = false;
  if (!rol(k.aarde_materiaal[n], k.soortelijke_weerstand_aarde[n],
           k.soortelijke_weerstand_versus_temp_aarde[n]))
    resultaat = false;
  if (!rol(k.nul_materiaal[n], k.soortelijke_weerstand_nul[n], k.soortelijke_weerstand_versus_temp_nul[n]))
    resultaat = false;
  if (!rol(k.afscherming_materiaal[n], k.soortelijke_weerstand_afscherming[n],
           k.soortelijke_weerstand_versus_temp_afscherming[n]))
    resultaat = false;
  if (!rol(k.armering_materiaal[n], k.soortelijke_weerstand_armering[n],
           k.soortelijke_weerstand_versus_temp_armering[n]))
    resultaat = false;

  const int taal = (taal_index >= 0 && taal_index <= 5) ? taal_index : 1;
  const QString isolatie = k.isolatie_materiaal[n][taal];
  const QString sleutel = maak_hoofdletters(isolatie);
  double factor_lucht = 0;
  double factor_grond = 0;
  double tan_d = 0;
  double w = 0;
  int T = 0;
  int Tsc = 0;
  if (sleutel == QLatin1String("USER")) {
    factor_lucht = k.faktor_thermische_belasting_isolatie_lucht[n];
    factor_grond = k.faktor_thermische_belasting_isolatie_grond[n];
    T = k.kabelmaxbedrijfstemp[n];
    Tsc = k.kabelmaxkortsltemp[n];
    tan_d = k.tan_d[n];
    w = 0.15;
  } else if (const Isolatie* r = zoek_isolatie(sleutel)) {
    geef_isolatie_waarden(*r, sleutel, k.kern_materiaal[n], factor_lucht, factor_grond, T, Tsc, w);
    tan_d = r->tan_d;
    // A conductor held below its insulation's temperature (a user construction's own, a catalogue
    // type's deviating one) carries what that temperature allows: the ambient factor counts from the
    // type's own limit, so the insulation's full rating put an XLPE construction held to 80 °C on the
    // 90 °C table.
    const int afwijkend = k.kabelmaxbedrijfstemp_afwijkend[n];
    const int T_eigen = n > aantal_user_kabeltypen ? (afwijkend != 99 && afwijkend > 0 ? afwijkend : 0)
                                                   : k.kabelmaxbedrijfstemp[n];
    if (r->soort == 'F' && T_eigen > 30 && T_eigen < T) {
      int T_genegeerd = 0, Tsc_genegeerd = 0;
      double w_genegeerd = 0;
      geef_isolatie_eigenschappen(sleutel, k.kern_materiaal[n], r->w, T_eigen, Tsc, factor_lucht, factor_grond,
                                  T_genegeerd, Tsc_genegeerd, w_genegeerd);
    }
  }
  k.faktor_thermische_belasting_isolatie_lucht[n] = factor_lucht;
  k.faktor_thermische_belasting_isolatie_grond[n] = factor_grond;
  k.isolatie_wgc[n] = w;
  k.tan_d[n] = tan_d;
  const Dielektrikum d = geef_isolatie_dielektrikum(sleutel);
  k.isolatie_epsilon_r[n] = d.epsilon_r;
  k.isolatie_U0_dielektrisch_kV[n] = d.U0_grens_kV;
  k.isolatie_pvc_dikte[n] = d.pvc_dikte ? 1 : 0;

  if (factor_lucht < 0.0001) {
    platform().naar_klembord(kort(n));
    const QString naam = kort(n);
    const QString serie = QString::number(k.serienr[n]);
    toon_melding(
        melding_fout, QString(),
        QStringLiteral(
            "Programma fout 0342 tijdens bepalen kabeleigenschap isolatie. Isolatie type is onbekend."),
        QStringLiteral("Bij kabeltype: '") + naam + QStringLiteral("', met isolatie: '") + isolatie +
            QStringLiteral("', serie nr: ") + serie + QStringLiteral("."),
        QStringLiteral(
            "Programm error 0342 during adjusting cable property isolation. Isolation type is unknown."),
        QStringLiteral("At cable type: '") + naam + QStringLiteral("', with isolation: '") + isolatie +
            QStringLiteral("', serial nr: ") + serie + QStringLiteral("."),
        QStringLiteral(
            "Programmfehler 0342 weil einstellen Kabeleigenschaft Isolation. Isolationstyp ist unbekannt."),
        QStringLiteral("Bei Kabeltyp: '") + naam + QStringLiteral("', mit Isolation: '") + isolatie +
            QStringLiteral("', Serie Nr: ") + serie + QStringLiteral("."));
    resultaat = false;
  }

  const bool catalogus = n > aantal_user_kabeltypen;
  if (catalogus) k.kabelmaxbedrijfstemp[n] = T;
  k.kabelmaxkortsltemp[n] = Tsc;
  // 99 (and nothing usable) in the file means: the insulation's own temperature.
  const int afwijkend = k.kabelmaxbedrijfstemp_afwijkend[n];
  if (catalogus && afwijkend != 99 && afwijkend > 0) k.kabelmaxbedrijfstemp[n] = afwijkend;

  if ((T <= 0 || Tsc < T) && factor_lucht > 0.001) {
    const QString naam = kort(n);
    platform().naar_klembord(naam);
    const QString temps =
        QString::number(T) + QStringLiteral(" °C, ") + QString::number(Tsc) + QStringLiteral(" °C)");
    toon_melding(
        melding_fout, QString(),
        QStringLiteral(
            "Programma fout 0347 tijdens bepalen kabeleigenschap max temperatuur van de isolatie. (") +
            temps,
        QStringLiteral("Bij type: ") + naam + QStringLiteral("."),
        QStringLiteral(
            "Programm error 0347 during adjusting cable property max temperatur of the isolation. (") +
            temps,
        QStringLiteral("At type: ") + naam + QStringLiteral("."),
        QStringLiteral(
            "Programmfehler 0347 weil einstellen Kabeleigenschaft Maximum Temperatur von Isolation. (") +
            temps,
        QStringLiteral("Bei Typ: ") + naam + QStringLiteral("."));
    resultaat = false;
  }
  if (k.toepassing[n] == 88) {
    k.kabelmaxbedrijfstemp[n] = 250;
    k.kabelmaxkortsltemp[n] = 250;
  }
  return resultaat;
}

void zet_soortelijke_weerstanden(double rho_koper_nieuw, double rho_aluminium_nieuw) {
  auto waarde = [&](const QString& materiaal, double& rho) {
    const Geleidermateriaal* m = zoek_geleider(maak_hoofdletters(materiaal));
    if (!m) return;  // unknown material: keeps what it has
    if (m->rho == uit_rho_cu)
      rho = rho_koper_nieuw;
    else if (m->rho == uit_rho_al)
      rho = rho_aluminium_nieuw;
    else if (m->rho > 0)
      rho = m->rho;
  };
  lijst11& k = kabeltypen;
  const int aantal = std::min(aantal_kabeltypen, max_kabeltypen);
  for (int i = 1; i <= aantal; ++i) {
    waarde(k.kern_materiaal[i], k.soortelijke_weerstand_fase[i]);
    waarde(k.nul_materiaal[i], k.soortelijke_weerstand_nul[i]);
    waarde(k.aarde_materiaal[i], k.soortelijke_weerstand_aarde[i]);
    waarde(k.afscherming_materiaal[i], k.soortelijke_weerstand_afscherming[i]);
    waarde(k.armering_materiaal[i], k.soortelijke_weerstand_armering[i]);
  }
}

int zoek_kabeltype_volgnr(int serienr) {
  const int aantal = std::min(aantal_kabeltypen, max_kabeltypen);
  for (int i = 1; i <= aantal; ++i)
    if (kabeltypen.serienr[i] == serienr) return i;
  return 0;
}

void kabeltype_serienr_naar_volgnr(int module, int deel, const QString& tekst, lijst2& kabel, bool melden) {
  const int gevonden = zoek_kabeltype_volgnr(kabel.kabeltype_serienr);
  if (gevonden > 0) {
    kabel.kabeltype_volgnr = gevonden;
    return;
  }
  if (melden) {
    const QString nr = QString::number(kabel.kabeltype_serienr);
    toon_melding(melding_fout, geef_locatie_omschrijving(module, deel, tekst),
                 QStringLiteral("Programma fout bij omzetten kabeltype serienummer (nr. ") + nr +
                     QStringLiteral(") naar volgnummer. Een default nummer wordt aangenomen."),
                 QStringLiteral("(welicht heeft u een oude berekening ingeladen)"),
                 QStringLiteral("Program error while converting cable type serial number (nr. ") + nr +
                     QStringLiteral(") to following number. A default value will be taken."),
                 QStringLiteral("(Probably you loaded an old calculation file)."),
                 QStringLiteral("Programmfehler während convertieren Kabeltype Serienummer (nr. ") + nr +
                     QStringLiteral(") zur Folgenummer. Einen Default Wert wird angenommen"),
                 QStringLiteral("(Möglich haben Sie eine alte Berechnungsdatei heruntegeladen)"));
  }
  // The record takes its default type whole, so that serial and sequence number name one type.
  kabel.kabeltype_serienr = kabel.kabeltype_serienr_default;
  const int standaard = zoek_kabeltype_volgnr(kabel.kabeltype_serienr);
  kabel.kabeltype_volgnr = standaard > 0 ? standaard : std::min(aantal_kabeltypen, max_kabeltypen);
}

void zet_kabeltype_serienr(lijst2& kabel) {
  if (is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr))
    kabel.kabeltype_serienr = kabeltypen.serienr[kabel.kabeltype_volgnr];
}

bool is_geldige_toepassing(int code) {
  for (int c : {0, 10, 60, 66, 73, 75, 76, 77, 78, 87, 88, 89, 90, 91, 92, 95, 881, 882})
    if (code == c) return true;
  return false;
}

bool is_kabeltype_toepassing_78(const lijst2& kabel) {
  return is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr) &&
         kabeltypen.toepassing[kabel.kabeltype_volgnr] == 78;
}

bool is_kabeltype_toepassing_overig(const lijst2& kabel) {
  if (!is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr)) return false;
  const int t = kabeltypen.toepassing[kabel.kabeltype_volgnr];
  return t != 78 && t != 89 && t != 90 && t != 95 && t != 11;
}

int geef_aantal_aders(const lijst2& kabel, const lijst1& circuit, bool met_nul_en_aarde) {
  if (!circuit.fasen_is_3) return kabel.aarde >= 1 ? 3 : 2;
  int aders = 3;
  if (met_nul_en_aarde) {
    if (kabel.nul >= 1) ++aders;
    if (kabel.aarde >= 1) ++aders;
  }
  return aders;
}
