#include "dialogs/tools/levensduur.h"

#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "dialogs/beschikbaar.h"
#include "engine/belastbaarheid.h"
#include "engine/thermisch.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/referentie_hulp.h"

LevensduurVenster levensduur_venster;
lijst1 levensduur_circuit;
lijst2 levensduur_kabel;

namespace {

LevensduurScherm* het_scherm = nullptr;

int type_maxtemp(const lijst2& k) {
  return is_geldig_kabeltype_volgnr(k.kabeltype_volgnr) ? kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr] : 0;
}

void vul_venster(LevensduurVenster& v) {
  const lijst1& c = levensduur_circuit;
  const lijst2& k = levensduur_kabel;
  const lijst220& a = k.ageing;
  v.E_bedrijfs_uren = formatteer_waarde(c.bedrijfs_uren, false, false, 0, 1);
  v.E_werkelijke_werktuig_belasting = formatteer_waarde(c.werkelijke_werktuig_belasting, false, false, 0, 1);
  v.E_20000h = formatteer_geheel_getal(a.uren_maxbedrijfstemp_20000h, 0, 1);
  v.CB_erisUVstraling = a.erisUVstraling;
  v.CB_eristrilling = a.eristrilling;
  v.CB_verkeerdevochtigheid = a.verkeerdevochtigheid;
  v.CB_eriscoating = a.eriscoating;
  v.CB_afdrukken = a.afdrukken;
  const int T = type_maxtemp(k);
  v.CB_max_core_temp_h = k.temp_core_maxbedrijfstemp > T;
  v.CB_max_core_temp_l = k.temp_core_maxbedrijfstemp < T;
  v.CB_korterelevensduur_k = k.korterelevensduur == 1;
  v.CB_korterelevensduur_l = k.korterelevensduur == 2;
  v.CB_corrigerenvoorhogebedrijfstemp_enabled = k.legwijze == legwijze_D_grond;
  v.CB_corrigerenvoorhogebedrijfstemp = k.legwijze == legwijze_D_grond && !k.corrigerenvoorhogebedrijfstemp;
  v.CB_kontinuebelasting_enmaximaal = k.kontinuebelasting_enmaximaal == 0;
  v.CB_schip_intermittend = k.schip_intermittend;
  v.CB_naast_elkaar_ivmparallmeetellen_enabled = k.parallel >= 2;
  v.CB_naast_elkaar_ivmparallmeetellen = k.parallel >= 2 && k.naast_elkaar_ivmparallmeetellen == 0;
  if (eenheden_metrisch) {
    v.L_NB22 = formatteer_geheel_getal(k.temp_core_maxbedrijfstemp);
    v.L_NB23 = QStringLiteral("°C");
  } else {
    v.L_NB22 = formatteer_waarde(celsius_naar_fahrenheit(k.temp_core_maxbedrijfstemp), true, false, 0, 1);
    v.L_NB23 = QStringLiteral("°F");
  }
}

}  // namespace

void installeer_levensduur_scherm(LevensduurScherm* scherm) {
  het_scherm = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("edit_levensduur"), scherm != nullptr);
}

void toon_levensduur() {
  LevensduurVenster& v = levensduur_venster;
  const QString uren = algemeen_getal(levensduur_circuit.bedrijfs_uren);
  if (taal_index == 0)
    v.L_tijdensbedrijfsuren = "(tijdens de " + uren + " bedrijsuren)";
  else if (taal_index == 1)
    v.L_tijdensbedrijfsuren = "(during the " + uren + " operating hours)";
  else if (taal_index == 2)
    v.L_tijdensbedrijfsuren = "(während die " + uren + " Betriebsstunden)";
  bool onbepaald = false;
  const int jaren = bereken_levensduur(1, 0, QString(), levensduur_circuit, levensduur_kabel, &onbepaald);
  // The routine has told the user why there is no estimate: the field shows none either.
  if (onbepaald)
    v.E_levensduur = QStringLiteral("-");
  else
    v.E_levensduur = formatteer_geheel_getal(jaren);
}

void wijzig_levensduurveld(Levensduurveld veld, const QString& tekst) {
  double x = 0;
  if (!lees_reeel(maak_invoer_numeriek(tekst).trimmed(), x)) return;
  switch (veld) {
    case Levensduurveld::bedrijfs_uren:
      if (x < 1) return;
      levensduur_circuit.bedrijfs_uren = std::min(x, 8760.0);
      break;
    case Levensduurveld::werkelijke_werktuig_belasting:
      if (x < 1) return;
      levensduur_circuit.werkelijke_werktuig_belasting = std::min(x, 100.0);
      break;
    case Levensduurveld::uren_20000h:
      if (x <= 0 || x != std::floor(x) || x > 2147483647.0) return;
      levensduur_kabel.ageing.uren_maxbedrijfstemp_20000h = static_cast<int>(x);
      break;
  }
  toon_levensduur();
}

void klik_levensduurvak(Levensduurvak vak, bool aan) {
  lijst220& a = levensduur_kabel.ageing;
  LevensduurVenster& v = levensduur_venster;
  switch (vak) {
    case Levensduurvak::erisUVstraling: a.erisUVstraling = v.CB_erisUVstraling = aan; break;
    case Levensduurvak::eristrilling: a.eristrilling = v.CB_eristrilling = aan; break;
    case Levensduurvak::verkeerdevochtigheid: a.verkeerdevochtigheid = v.CB_verkeerdevochtigheid = aan; break;
    case Levensduurvak::eriscoating: a.eriscoating = v.CB_eriscoating = aan; break;
    case Levensduurvak::afdrukken: a.afdrukken = v.CB_afdrukken = aan; return;
  }
  toon_levensduur();
}

void edit_levensduur(int formsoort, lijst1& circuit, lijst2& kabel) {
  if (kabel.temp_core_maxbedrijfstemp != type_maxtemp(kabel) || kabel.korterelevensduur >= 1 ||
      kabel.grond_intermittend_keuze >= 1 || kabel.schip_intermittend)
    toon_melding(melding_waarschuwing, QString(),
                 "Voor het berekenen van de levensduur van de kabel moeten de instellingen voor kortere levensduur, "
                 "aangepaste maximale kabeladertemperatuur of intermitterend bedrijf, uit staan.",
                 "",
                 "To calculate the cable's service life, the settings for shorter life span, adjusted maximum cable "
                 "core temperature or intermittend operation, must be set off.",
                 "",
                 "Für die Berechnung der Kabellebensdauer müssen die Einstellungen für die kürzere Lebensdauer, die "
                 "eingestellte maximale Kabeltemperatur oder intermittierender Betrieb, ausgeschaltet sein.",
                 "");
  levensduur_circuit = circuit;
  levensduur_kabel = kabel;
  LevensduurVenster& v = levensduur_venster;
  v = LevensduurVenster{};
  vul_venster(v);
  v.kleur = geef_invulform_kleur(formsoort, 21);
  toon_levensduur();
  if (!het_scherm || het_scherm->toon(v) != 1) return;
  circuit = levensduur_circuit;
  kabel = levensduur_kabel;
}

void B_ageingClick() { edit_levensduur(1, enkel_circuit, enkel_kabel); }

QString levensduur_helptag(const QString& control) {
  static const char* const met_help[] = {"CB_eristrilling", "CB_erisUVstraling", "CB_verkeerdevochtigheid",
                                         "CB_eriscoating", "E_20000h", "E_bedrijfs_uren", "E_levensduur",
                                         "E_werkelijke_werktuig_belasting"};
  for (const char* n : met_help)
    if (control == QLatin1String(n)) return QStringLiteral("edit_levensduur.") + control;
  return {};
}
