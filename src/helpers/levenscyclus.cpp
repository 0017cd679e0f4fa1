// Life-cycle (CO2) figures of a cable: weights of its parts, material, production, transport and
// energy-loss emissions.
#include <algorithm>
#include <initializer_list>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "helpers/geleiderdoorsneden.h"
#include "helpers/kabelgewicht.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/predicaten.h"

namespace {
struct Factor {
  std::initializer_list<const char*> namen;
  double kg_co2_per_kg;
};

// First row whose names hold the material (compared in capitals); else the fallback.
double co2_factor(const QString& materiaal, std::initializer_list<Factor> tabel, double anders) {
  for (const Factor& rij : tabel) {
    for (const char* naam : rij.namen) {
      if (is_gelijk_in_hoofdletters(materiaal, QLatin1String(naam))) return rij.kg_co2_per_kg;
    }
  }
  return anders;
}

double factor_kern(const QString& m) {
  return co2_factor(m, {{{"CU"}, 1.52}, {{"AL"}, 3.62}, {{"ZN"}, 1.71}, {{"FE"}, 1.12}}, 1.52);
}

double factor_scherm(const QString& m) {
  return co2_factor(
      m,
      {{{"CU", "CU GRAFEEN"}, 1.52}, {{"AL"}, 3.62}, {{"ZN"}, 1.71}, {{"FE", "IRON", "STEEL", "RVS"}, 1.12}},
      1.52);
}

double factor_isolatie(const QString& m) {
  return co2_factor(
      m,
      {{{"XLPE", "VPE"}, 3.5},
       {{"PVC", "PVC 40", "PVC 70", "PVC 75", "PVC 80", "PVC 90", "PVC 105"}, 2.48},
       {{"Polyolefin-X", "Polyolefin 105", "Polyolefin-120", "Polyolefin-125", "Polyolefin-140",
         "Polyolefin-145", "Polyolefin-155", "TPV", "SHF2"},
        3.5},
       {{"Polyolefin-P"}, 2.48},
       {{"EPDM"}, 4.17},
       {{"EPR"}, 4.3},
       {{"PP"}, 2.71},
       {{"PE"}, 1.98},
       {{"CPE"}, 2.0},
       {{"PUR"}, 3.74},
       {{"SILICON", "SILICON 110", "SILICON 120", "SILICON 150", "SILICON 180", "SILICON 200"}, 4.0}},
      3.5);
}

double factor_mantel(const QString& materiaal) {
  const QString m = materiaal.isEmpty() || materiaal == QLatin1String("-") || materiaal == QLatin1String(" ")
                        ? QStringLiteral("PVC")
                        : materiaal;
  return co2_factor(
      m,
      {{{"XLPE", "VPE"}, 3.5},
       {{"PVC", "PVC 40", "PVC 70", "PVC 75", "PVC 80", "PVC 90", "PVC 105", "Polyolefin-P"}, 2.48},
       {{"Polyolefin-X", "Polyolefin-105", "Polyolefin-110", "Polyolefin-120", "Polyolefin-125",
         "Polyolefin-140", "Polyolefin-145", "Polyolefin-155", "TPV", "TPE-V", "SHF2"},
        3.5},
       {{"SHF1"}, 2.48},
       {{"EPR"}, 4.3},
       {{"PP"}, 2.71},
       {{"PE"}, 2.0},
       {{"CPE"}, 2.0},
       {{"PUR"}, 3.74}},
      3.5);
}

double onbruikbaar_deel(int recyclebaar_procent) {
  return 1.0 - recyclebaar_procent / 100.0;
}
}  // namespace

void lca_in_eenheid(LcaResultaat soort, double kg, QString& getal, QString& eenheid) {
  const bool met_gram = soort == LcaResultaat::transport;
  const bool met_mton = soort == LcaResultaat::energieverlies || soort == LcaResultaat::totaal;
  double x = kg;
  if (kg < 3.999) {
    eenheid = met_gram ? QStringLiteral("g CO2") : QStringLiteral("kg CO2");
    if (met_gram) x = kg * 1000.0;
  } else if (kg < 3999.0) {
    eenheid = QStringLiteral("kg CO2");
  } else if (kg < 3999000.0) {
    eenheid = QStringLiteral("ton CO2");
    x = kg / 1000.0;
  } else if (kg < 3999000000.0 || !met_mton) {
    eenheid = QStringLiteral("kton CO2");
    x = kg / 1000000.0;
  } else {
    eenheid = QStringLiteral("Mton CO2");
    x = kg / 1000000000.0;
  }
  getal = formatteer_waarde(x, false, true, 0, 1);
}

double geef_energieverlies_co2(const lijst1& circuit, double verlies_kW) {
  return verlies_kW * circuit.bedrijfs_uren * circuit.bedrijfs_uren_jaren *
         circuit.werkelijke_werktuig_belasting / 100.0 * co2_kg_per_kwh;
}

void bereken_LCA_CO2(int module, int deel, const QString& naam, const lijst1& circuit, lijst2& kabel,
                     const lijst2& kabel_route2) {
  if (!check_doorsnede_volgnr(module, deel, naam, 11, 12, 0, kabel.doorsnedenr, true)) return;
  lijst280& lca = kabel.LCA_CO2;
  lca.emissie_totaal = 0;
  // An unknown type takes the fallback factors of nameless materials.
  const int v = is_geldig_kabeltype_volgnr(kabel.kabeltype_volgnr) ? kabel.kabeltype_volgnr : 0;
  const int taal = taal_index >= 0 && taal_index <= 5 ? taal_index : 1;
  const double p = kabel.parallel;
  const double lengte_2 = kabel.dubbele_legwijze ? kabel_route2.lengte : 0.0;

  // The weights per metre already count every parallel cable. A cable of the catalogue weighs in its
  // parts; a user construction's weight alone is shared out.
  const double lengte = kabel.lengte + lengte_2;
  const bool afgeschermd = kabel.afgeschermd > 0;
  KabelgewichtDelen d;
  if (bereken_kabelgewicht_delen(module, deel, naam, circuit, kabel, d)) {
    lca.gewicht_kern = d.kern * lengte;
    lca.gewicht_afscherming = d.scherm * lengte;
    lca.gewicht_isolatie = d.isolatie * lengte;
    lca.gewicht_mantel = d.mantel * lengte;
  } else {
    const double Wt = d.kern * lengte;
    lca.gewicht_kern = (afgeschermd ? 0.7 : 0.5) * Wt;
    lca.gewicht_afscherming = (afgeschermd ? 0.5 : 0.2) * lca.gewicht_kern;
    lca.gewicht_isolatie = 0.15 * Wt;
    lca.gewicht_mantel = 0.15 * Wt;
  }

  lca.aanslag_materiaal_kern =
      factor_kern(kabeltypen.kern_materiaal[v]) * lca.gewicht_kern * onbruikbaar_deel(lca.kernrecyclebaar);
  lca.aanslag_materiaal_isolatie = factor_isolatie(kabeltypen.isolatie_materiaal[v][taal]) *
                                   lca.gewicht_isolatie * onbruikbaar_deel(lca.isolatierecyclebaar);
  if (kabel.isolatie_extra) lca.aanslag_materiaal_isolatie *= 1.3;
  lca.aanslag_materiaal_afscherming = afgeschermd ? factor_scherm(kabeltypen.afscherming_materiaal[v]) *
                                                        lca.gewicht_afscherming *
                                                        onbruikbaar_deel(lca.afschermingrecyclebaar)
                                                  : 0.0;
  lca.aanslag_materiaal_mantel = lca.ismetmantel
                                     ? factor_mantel(kabeltypen.mantelmateriaal[v][taal]) *
                                           lca.gewicht_mantel * onbruikbaar_deel(lca.mantelrecyclebaar)
                                     : 0.0;
  lca.emissie_materiaal = lca.aanslag_materiaal_kern + lca.aanslag_materiaal_isolatie +
                          lca.aanslag_materiaal_afscherming + lca.aanslag_materiaal_mantel;
  lca.emissie_productie = 0.1 * lca.emissie_materiaal;

  // kg CO2 per mm2 of conductor, metre of cable and unit of transport distance.
  const double S = doorsneden[kabel.doorsnedenr];
  lca.emissie_transport = S * 5.4e-05 * (kabel.lengte + lengte_2) * p * lca.transportafstand;

  const double belasting = circuit.werkelijke_werktuig_belasting / 100.0;
  const double stroom = circuit.nom_stroom * belasting;
  const double R = kabel.kbl_R + (kabel.dubbele_legwijze ? kabel_route2.kbl_R : 0.0);
  // Every conductor that carries current loses I² R: the phases, the neutral of a three-phase circuit
  // with the unbalance and three times the third harmonic (IEC 60364-5-52 Annex E), and the return
  // conductor of a single-phase circuit, each at its own size.
  double verlies_W = stroom * stroom * R * (circuit.fasen_is_3 ? 3 : 1);
  const bool nul_driefase = circuit.fasen_is_3 && circuit.acdc_is_ac && kabel.nul >= 1;
  if (!circuit.fasen_is_3 || nul_driefase) {
    const double S_nul =
        kabel.nul > 1 ? bepaal_nulgeleider_doorsnede(module, deel, naam, kabel.nul, v, kabel.doorsnedenr,
                                                     kabel.nulvastedoorsnedenr, is_kern_koper(v))
                      : S;
    const double I_nul = circuit.fasen_is_3 ? kabel.Stroom_door_de_nul * belasting : stroom;
    // R holds the parallel cables together; a 16/25 mm² neutral is one conductor that they all share.
    const double gedeeld = kabel.nul == 3 ? std::max(1.0, p) : 1.0;
    verlies_W += I_nul * I_nul * (S_nul > 0 ? R * S / S_nul : R) * gedeeld;
  }
  const double verlies_kW = verlies_W / 1000.0;
  lca.emissie_energieverlies = belasting > 0 ? geef_energieverlies_co2(circuit, verlies_kW) / belasting : 0.0;

  lca.emissie_totaal =
      lca.emissie_materiaal + lca.emissie_productie + lca.emissie_transport + lca.emissie_energieverlies;
}
