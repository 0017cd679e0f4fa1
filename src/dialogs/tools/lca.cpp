#include "dialogs/tools/lca.h"

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/platform.h"
#include "dialogs/beschikbaar.h"
#include "helpers/kabelgewicht.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/referentie_hulp.h"
#include "texts/kabelsamenvatting.h"

LcaVenster lca_venster;
lijst1 lca_circuit;
lijst2 lca_kabel, lca_kabel_route2;
lijst5 lca_veiligheid;

namespace {

LcaScherm* het_scherm = nullptr;

QString reeel_veld(double x) {
  return formatteer_waarde(x, false, false, 0, 1);
}
QString geheel_veld(int x) {
  return formatteer_geheel_getal(x, 0, 1);
}

bool heeft_materiaal(const QString& m) {
  return !m.isEmpty() && m != QLatin1String("-") && m != QLatin1String(" ");
}

void vul_materiaal(LcaVenster& v) {
  const lijst2& k = lca_kabel;
  lijst280& lca = lca_kabel.LCA_CO2;
  bool afbreken = false;
  v.L_doorsnede2 = geef_kabel_samenvatting(1, 0, QString(), 0, lca_circuit, k, afbreken) + QLatin1Char(' ') +
                   eenheid_doorsnede;
  const double lengte = k.lengte + (k.dubbele_legwijze ? lca_kabel_route2.lengte : 0.0);
  v.L_kabellengte2 = formatteer_waarde(lengte, false, false, 0, 0) + QStringLiteral(" m");
  const int t = is_geldig_kabeltype_volgnr(k.kabeltype_volgnr) ? k.kabeltype_volgnr : 0;
  const int taal6 = taal_index >= 0 && taal_index <= 5 ? taal_index : 1;
  const int taal7 = taal_index >= 0 && taal_index <= 6 ? taal_index : 1;
  v.L_omschrijving2 = kabeltypen.omschr[t][taal7];
  v.L_materiaalgeleider2 = kabeltypen.kern_materiaal[t];
  v.L_materiaalisolatie2 = kabeltypen.isolatie_materiaal[t][taal6];
  v.L_materiaalafscherming2 = kabeltypen.afscherming_materiaal[t];
  v.L_materiaalmantel2 = kabeltypen.mantelmateriaal[t][taal6];
  v.E_kernrecyclebaar = geheel_veld(lca.kernrecyclebaar);
  v.E_isolatierecyclebaar = geheel_veld(lca.isolatierecyclebaar);
  v.E_afschermingrecyclebaar = geheel_veld(lca.afschermingrecyclebaar);
  v.E_mantelrecyclebaar = geheel_veld(lca.mantelrecyclebaar);
  v.afscherming_zichtbaar = k.afgeschermd > 0;
  // The sheath row goes by the stored choice; a type with a sheath material then ticks the box.
  v.mantel_zichtbaar = lca.ismetmantel;
  if (heeft_materiaal(v.L_materiaalmantel2)) lca.ismetmantel = true;
  v.CB_ismetmantel = lca.ismetmantel;
}

bool lees_aandeel(const QString& tekst, int& x) {
  bool ok = false;
  x = lees_geheel(maak_invoer_numeriek(tekst).trimmed(), &ok);
  return ok;
}

}  // namespace

void installeer_LCA_scherm(LcaScherm* scherm) {
  het_scherm = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("edit_LCA"), scherm != nullptr);
}

void toon_LCA_resultaten() {
  platform().zet_wachtcursor(true);
  bereken_LCA_CO2(1, 0, QString(), lca_circuit, lca_kabel, lca_kabel_route2);
  const lijst280& r = lca_kabel.LCA_CO2;
  LcaVenster& v = lca_venster;
  lca_in_eenheid(LcaResultaat::productie, r.emissie_productie, v.E_emissie_productie, v.L_emissie_productie2);
  lca_in_eenheid(LcaResultaat::materiaal, r.emissie_materiaal, v.E_emissie_materiaal, v.L_emissie_materiaal2);
  lca_in_eenheid(LcaResultaat::transport, r.emissie_transport, v.E_emissie_transport, v.L_emissie_transport2);
  lca_in_eenheid(LcaResultaat::energieverlies, r.emissie_energieverlies, v.E_emissie_energieverlies,
                 v.L_emissie_energieverlies2);
  lca_in_eenheid(LcaResultaat::totaal, r.emissie_totaal, v.E_emissie_totaal, v.L_emissie_totaal2);
  platform().zet_wachtcursor(false);
}

void meld_uren_per_jaar_begrensd() {
  static const char* const regels[3][2] = {
      {"Een jaar heeft 0 tot 8760 bedrijfsuren.", "De grens wordt aangehouden."},
      {"A year has 0 to 8760 operating hours.", "The limit is taken."},
      {"Ein Jahr hat 0 bis 8760 Betriebsstunden.", "Die Grenze wird angenommen."},
  };
  const auto q = [](const char* x) { return QString::fromUtf8(x); };
  toon_melding(melding_waarschuwing, QString(), q(regels[0][0]), q(regels[0][1]), q(regels[1][0]),
               q(regels[1][1]), q(regels[2][0]), q(regels[2][1]));
}

QString wijzig_lca_veld(LcaVeld veld, const QString& tekst) {
  lijst280& lca = lca_kabel.LCA_CO2;
  int n = 0;
  double x = 0;
  QString getoond;
  switch (veld) {
    case LcaVeld::kernrecyclebaar:
    case LcaVeld::isolatierecyclebaar:
    case LcaVeld::afschermingrecyclebaar:
    case LcaVeld::mantelrecyclebaar: {
      if (!lees_aandeel(tekst, n) || n < 0 || n > 100) return {};
      int& doel = veld == LcaVeld::kernrecyclebaar          ? lca.kernrecyclebaar
                  : veld == LcaVeld::isolatierecyclebaar    ? lca.isolatierecyclebaar
                  : veld == LcaVeld::afschermingrecyclebaar ? lca.afschermingrecyclebaar
                                                            : lca.mantelrecyclebaar;
      doel = n;
      break;
    }
    case LcaVeld::transportafstand:
      if (!lees_aandeel(tekst, n) || n <= 0) return {};
      lca.transportafstand = n;
      break;
    case LcaVeld::bedrijfs_uren:
    case LcaVeld::bedrijfs_uren_jaren:
    case LcaVeld::werkelijke_werktuig_belasting: {
      if (!lees_reeel(maak_invoer_numeriek(tekst).trimmed(), x) || x < 1) return {};
      // More hours than a year holds would count losses that never flow.
      if (veld == LcaVeld::bedrijfs_uren && x > 8760) {
        x = 8760;
        meld_uren_per_jaar_begrensd();
        getoond = lca_venster.E_bedrijfs_uren = reeel_veld(x);
      }
      double& doel = veld == LcaVeld::bedrijfs_uren         ? lca_circuit.bedrijfs_uren
                     : veld == LcaVeld::bedrijfs_uren_jaren ? lca_circuit.bedrijfs_uren_jaren
                                                            : lca_circuit.werkelijke_werktuig_belasting;
      doel = x;
      break;
    }
    case LcaVeld::co2_kg_per_kwh:
      if (!lees_reeel(maak_invoer_numeriek(tekst).trimmed(), x)) return {};
      co2_kg_per_kwh = x;
      break;
  }
  toon_LCA_resultaten();
  return getoond;
}

void klik_ismetmantel(bool aan) {
  lca_kabel.LCA_CO2.ismetmantel = lca_venster.CB_ismetmantel = aan;
  toon_LCA_resultaten();
}

void edit_LCA(int soort, int, int, lijst1& circuit, lijst2& kabel, lijst2 kabel_route2, lijst5 veiligheid,
              bool materiaal_tonen, bool parameters_tonen, bool resultaat_tonen) {
  if (!het_scherm) return;
  platform().zet_wachtcursor(true);
  lca_circuit = circuit;
  lca_kabel = kabel;
  lca_kabel_route2 = kabel_route2;
  lca_veiligheid = veiligheid;
  const double co2_bij_opening = co2_kg_per_kwh;

  LcaVenster& v = lca_venster;
  v = LcaVenster{};
  v.P_materiaal = materiaal_tonen;
  v.P_parameters = parameters_tonen;
  v.P_result = resultaat_tonen;
  if (materiaal_tonen)
    vul_materiaal(v);
  else
    v.CB_ismetmantel = true;
  lca_kabel.LCA_CO2.ishergebruik = false;
  const lijst1& c = lca_circuit;
  v.E_bedrijfs_uren = reeel_veld(c.bedrijfs_uren);
  v.E_bedrijfs_uren_jaren = reeel_veld(c.bedrijfs_uren_jaren);
  v.E_werkelijke_werktuig_belasting = reeel_veld(c.werkelijke_werktuig_belasting);
  v.E_CO2_kg_per_kWh = reeel_veld(co2_kg_per_kwh);
  v.E_transportafstand = geheel_veld(lca_kabel.LCA_CO2.transportafstand);
  if (resultaat_tonen) toon_LCA_resultaten();
  v.CB_afdrukken = lca_kabel.LCA_CO2.afdrukken;
  v.kleur = geef_invulform_kleur(soort, 1);
  platform().zet_wachtcursor(false);

  if (het_scherm->toon(v) != 1) {
    // Closed without confirming: the CO2 per kWh typed meanwhile goes too.
    co2_kg_per_kwh = co2_bij_opening;
    return;
  }
  lca_kabel.LCA_CO2.afdrukken = v.CB_afdrukken;
  circuit = lca_circuit;
  kabel = lca_kabel;
}
