#include "dialogs/laying/wizard_naast_elkaar.h"

#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/wiskunde.h"
#include "dialogs/beschikbaar.h"
#include "engine/vervolg_hulp.h"
#include "model/ingebouwde_tabellen.h"
#include "model/meldingvlaggen.h"

bool naast_elkaar_starthier_zichtbaar = false;
int naast_elkaar_gelijkzetknop = 0;

namespace {

NaastElkaarScherm* het_scherm = nullptr;

int rond_half_even(double x) {
  return static_cast<int>(rond_af_even(x));
}

// A notice with "niet meer tonen" as its second button; that answer sets the flag.
void toon_notitie(int& vlag, int soort, int focus, const Tweeregels& nl, const Tweeregels& en,
                  const Tweeregels& de) {
  if (vlag != 0) return;
  const int antwoord = toon_melding(
      maak_vervolgmelding(soort, QString(), nl, en, de,
                          {QString(), QStringLiteral("niet meer tonen"), QString()}, {}, {}, focus));
  if (antwoord == melding_knop2) vlag = 1;
}

}  // namespace

void toon_starthier_naast_elkaar() {
  naast_elkaar_starthier_zichtbaar = true;
}

void installeer_naast_elkaar_scherm(NaastElkaarScherm* scherm) {
  het_scherm = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("toon_wizard_naast_elkaar"), scherm != nullptr);
}

void toon_naast_elkaar_rijen_zichtbaar(NaastElkaarVenster& v, int aantal, bool gebundeld) {
  v.plat = !gebundeld;
  v.laag_cirkels.fill(0);
  v.bundel_cirkels = 0;
  if (gebundeld) {
    v.bundel_cirkels = std::min(aantal, 20);
    return;
  }
  const int L = std::clamp(v.kabel.wizard_naast_elkaar.meerderelagennietgebundeld, 1, 9);
  const double per_laag = static_cast<double>(aantal) / L;
  const double verschuiving[] = {0, -0.5, 0.5, -0.5};
  for (int laag = 0; laag < std::min(L, 4); ++laag)
    v.laag_cirkels[laag] = std::clamp(rond_half_even(per_laag + verschuiving[laag]), 0, 20);
}

void laad_naast_elkaar_in_form(NaastElkaarVenster& v) {
  const lijst2& k = v.kabel;
  const lijst240& w = k.wizard_naast_elkaar;
  v.CB_aantal = std::clamp(w.aantal_ingevoerd, 1, 120);
  toon_naast_elkaar_rijen_zichtbaar(v, v.CB_aantal, k.configuratie == 1 || k.legwijze == 6);
  v.CB_gebundeld = k.configuratie == 1;
  for (int i = 1; i <= 23; ++i) {
    v.TB_belasting[i] = w.belasting[i];
    v.TB_gelijktijdig[i] = w.gelijktijdig[i];
    v.TB_dikte[i] = w.dikte[i];
    v.CB[i] = w.ernaastcorrectberekend[i];
    v.E_lengte[i] = formatteer_geheel_getal(w.lengte[i], 0, 1);
  }
  v.P_dikte_midden_hoogte = rond_half_even(v.CB_aantal * 535.0 / 23);
  for (int i = 1; i <= 23; ++i)
    v.rij_zichtbaar[i] = i <= 21 ? v.CB_aantal >= i : i == 22 ? v.CB_aantal >= 40 : v.CB_aantal >= 100;
  v.CB_eenaderiggeenmantels = w.eenaderiggeenmantels;
  v.CB_mantelsgeleidenwarmtegoed = w.mantelsgeleidenwarmtegoed;
  v.meerderelagen_zichtbaar = k.configuratie != 1;
  v.CbB_meerderelagennietgebundeld = std::clamp(w.meerderelagennietgebundeld, 1, 9);
  v.CB_printen = w.printen;
}

void bewaar_naast_elkaar_uit_form(NaastElkaarVenster& v) {
  lijst2& k = v.kabel;
  lijst240& w = k.wizard_naast_elkaar;
  k.configuratie = v.CB_gebundeld ? 1 : 4;
  w.aantal_ingevoerd = v.CB_aantal;
  w.aantal_keuzen = geef_aantal_rijen_naast_elkaar(v.CB_aantal);
  for (int i = 1; i <= 23; ++i) {
    w.belasting[i] = v.TB_belasting[i];
    w.gelijktijdig[i] = v.TB_gelijktijdig[i];
    w.dikte[i] = v.TB_dikte[i];
    w.ernaastcorrectberekend[i] = v.CB[i];
    int lengte = 0;
    lees_geheel_uit_invoer(maak_invoer_numeriek(v.E_lengte[i]), lengte);
    w.lengte[i] = lengte;
  }
  w.eenaderiggeenmantels = v.CB_eenaderiggeenmantels;
  w.mantelsgeleidenwarmtegoed = v.CB_mantelsgeleidenwarmtegoed;
  w.printen = v.CB_printen;
}

void toon_gelijkzetknop_naast_elkaar(NaastElkaarVenster& v, int soort) {
  naast_elkaar_starthier_zichtbaar = false;
  v.gelijkzetknop = soort >= 1 && soort <= 5 ? soort : 0;
  naast_elkaar_gelijkzetknop = v.gelijkzetknop;
}

void naast_elkaar_B_calculateClick(NaastElkaarVenster& v) {
  naast_elkaar_starthier_zichtbaar = false;
  bewaar_naast_elkaar_uit_form(v);
  bereken_aantal_naast_elkaar(v.kabel, v.uitkomst);
  laad_naast_elkaar_in_form(v);
}

void naast_elkaar_CB_aantalChange(NaastElkaarVenster& v, int aantal) {
  naast_elkaar_starthier_zichtbaar = false;
  v.CB_aantal = std::clamp(aantal, 1, 120);
  bewaar_naast_elkaar_uit_form(v);
  bereken_aantal_naast_elkaar(v.kabel, v.uitkomst);
  laad_naast_elkaar_in_form(v);
}

void naast_elkaar_CB_gebundeldClick(NaastElkaarVenster& v, bool aangevinkt) {
  v.CB_gebundeld = aangevinkt;
  bewaar_naast_elkaar_uit_form(v);
  laad_naast_elkaar_in_form(v);
}

void naast_elkaar_CbB_meerderelagenChange(NaastElkaarVenster& v, int lagen) {
  // A count outside the list's 1 to 9 is ignored: the picture divides by it.
  if (lagen < 1 || lagen > 9) return;
  v.CbB_meerderelagennietgebundeld = lagen;
  v.kabel.wizard_naast_elkaar.meerderelagennietgebundeld = lagen;
  toon_naast_elkaar_rijen_zichtbaar(v, v.CB_aantal, v.kabel.configuratie == 1 || v.kabel.legwijze == 6);
}

void naast_elkaar_gelijkzetten(NaastElkaarVenster& v, int soort) {
  for (int i = 2; i <= 23; ++i) {
    if (soort == 1) v.TB_belasting[i] = v.TB_belasting[1];
    if (soort == 2) v.TB_gelijktijdig[i] = v.TB_gelijktijdig[1];
    if (soort == 3) v.E_lengte[i] = v.E_lengte[1];
    if (soort == 4) v.CB[i] = v.CB[1];
    // Row 1 is the fixed reference of the thickness: row 2 is copied down.
    if (soort == 5 && i >= 3) v.TB_dikte[i] = v.TB_dikte[2];
  }
}

bool toon_wizard_naast_elkaar(int modulenummer, lijst2& kabel) {
  if (het_scherm == nullptr) return false;
  toon_notitie(
      getoond_melding_098, melding_info, 2,
      {QStringLiteral("Er wordt nu een venster geopend om de belasting en gelijktijdigheid van de ernaast "
                      "liggende kabel in te stellen en zo het aaantal mee te tellen kabels ernaast te "
                      "bepalen."),
       QStringLiteral("Nadat u hier heeft ingesteld wordt het aantal kabels in het kabelberekeningsblad "
                      "aangepast.")},
      {QStringLiteral("A window will now open to set the load and simultaneity of the adjacent cable and "
                      "thus to determine the number of cables to be counted next to it."),
       QStringLiteral("After you have set here, the number of cables in the cable calculation sheet will "
                      "be adjusted.")},
      {QStringLiteral("Es öffnet sich nun ein Fenster, in dem Sie die Belastung und Gleichzeitigkeit des "
                      "benachbarten Kabels einstellen und um so die Anzahl der daneben zu zählenden Kabel "
                      "bestimmen zu können."),
       QStringLiteral("Nachdem Sie hier eingestellt haben, wird die Anzahl der Kabel im "
                      "Kabelberechnungsblatt angepasst.")});
  toon_notitie(
      getoond_melding_099, melding_info, 2,
      {QStringLiteral("De NEN 1010 vermeldt overigens alleen dat bij een belasting van 30% of minder de "
                      "ernaast liggende kabel niet behoeft te worden meegeteld en doet niks met "
                      "tussenliggende waarden."),
       land_index == 11 ? QStringLiteral("De AREI zegt er niks over.") : QString()},
      {QStringLiteral("The norm any way only indicates that with a load of 30% or less, the next by laying "
                      "cable does not need to be included, and does nothing with intermediate values."),
       QString()},
      {QStringLiteral("Der DIN weisst übrigens nur aus das bei einer Last von 30% oder weniger, das "
                      "daneben liegende Kabel nicht enthalten sein darf, und tut nichts mit "
                      "Zwischenwerten."),
       QString()});
  NaastElkaarVenster v;
  v.modulenummer = modulenummer;
  v.gelijkzetknop = naast_elkaar_gelijkzetknop;
  v.kabel = kabel;
  const int configuratie_bij_openen = kabel.configuratie;
  lijst240& w = v.kabel.wizard_naast_elkaar;
  if (w.aantal_keuzen <= 1) {
    w.aantal_ingevoerd = v.kabel.naast_elkaar;
    w.aantal_keuzen = geef_aantal_rijen_naast_elkaar(v.kabel.naast_elkaar);
  }
  w.lengte[1] = rond_half_even(v.kabel.lengte);
  laad_naast_elkaar_in_form(v);
  bereken_aantal_naast_elkaar(v.kabel, v.uitkomst);
  if (!het_scherm->toon(v)) return false;
  bewaar_naast_elkaar_uit_form(v);
  bereken_aantal_naast_elkaar(v.kabel, v.uitkomst);
  lijst2& k = v.kabel;
  k.naast_elkaar = w.berekend_aantal;
  w.aantal_ingevoerd = v.CB_aantal;
  w.aantal_keuzen = geef_aantal_rijen_naast_elkaar(v.CB_aantal);
  if (configuratie_bij_openen != 1 && k.configuratie == 1)
    toon_notitie(
        getoond_melding_148, melding_info, 1,
        {QStringLiteral("De 'configuratie' wordt nu gewijzigd van enkele laag naar gebundeld."), QString()},
        {QStringLiteral("The 'configuration' is now changed from single layer to bundled."), QString()},
        {QStringLiteral("Die 'Konfiguration' wird nun von einlagig auf gebündelt geändert."), QString()});
  if (configuratie_bij_openen == 1 && k.configuratie != 1)
    toon_notitie(
        getoond_melding_149, melding_actie, 1,
        {QStringLiteral("De 'configuratie' wordt nu gewijzigd van gebundeld enkele laag."),
         QStringLiteral("U moet nog zelf even kiezen welke enkele laag configuratie het betreft.")},
        {QStringLiteral("The 'configuration' is now changed from bundled to single layer."),
         QStringLiteral("You still need to choose which single layer configuration it concerns.")},
        {QStringLiteral("Die 'Konfiguration' wird nun von gebündelt auf einlagig  geändert."),
         QStringLiteral("Sie müssen noch auswählen, um welche einlagig-Konfiguration es sich handelt.")});
  if (k.configuratie != 1) k.configuratie = configuratie_bij_openen == 1 ? 4 : configuratie_bij_openen;
  kabel = k;
  return true;
}

int geef_aantal_rijen_naast_elkaar(int aantal) {
  if (aantal >= 100) return 23;
  if (aantal >= 40) return 22;
  if (aantal >= 21) return 21;
  return aantal;
}

namespace {
// Layers of cables that are not bunched: the total is divided by the factor of their number.
double laagfactor(int lagen) {
  if (lagen == 2) return 0.80;
  if (lagen == 3) return 0.73;
  if (lagen <= 5) return 0.70;
  if (lagen <= 8) return 0.68;
  if (lagen == 9) return 0.66;
  return 1;
}

// A cable of another size than the own one that counts in the group (thicknesses within ±4 are equal).
bool heeft_andere_dikte(const lijst240& w, int n) {
  for (int i = 2; i <= n; ++i)
    if (w.belasting[i] * w.gelijktijdig[i] > 30 * 100 && (w.dikte[i] < -4 || w.dikte[i] > 4)) return true;
  return false;
}

// B.52.17 holds for similar cables only. For a group of n cables of different sizes in conduit, trunking
// or ducting IEC 60364-5-52 gives F = 1 / sqrt(n): the smallest count whose bunched factor is no higher.
int aantal_voor_andere_dikten(int n) {
  if (n < 2) return n;
  const double F = 1 / std::sqrt(static_cast<double>(n));
  for (int m = n; m < naast_elkaar_max; ++m)
    if (factor_naast_elkaar_tabel_b[1][m][0] <= F + 1e-9) return m;
  return naast_elkaar_max;
}
}  // namespace

void bereken_aantal_naast_elkaar(lijst2& kabel, NaastElkaarUitkomst& uitkomst) {
  lijst240& w = kabel.wizard_naast_elkaar;
  if (w.aantal_keuzen > 23) w.aantal_keuzen = 23;
  const int n = w.aantal_keuzen;
  double T = 0;
  // IEC 60364-5-52 (notes to B.52.17): a cable carrying 30 % or less of its grouped capacity may be
  // left out; any other counts as a whole cable, or the factor comes out above the table's. The own
  // cable always counts: the factor is for it.
  int hele_kabels = 0;
  for (int i = 1; i <= n; ++i) {
    const bool telt = i == 1 || w.belasting[i] * w.gelijktijdig[i] > 30 * 100;
    double x = (w.belasting[i] / 100.0) * w.gelijktijdig[i] / 100.0;
    if (w.lengte[i] > 40) {
      const double d = kabel.dumax <= 4 ? (5 - kabel.dumax) / 10 : 0.1;
      const double k = kabel.legwijze >= 5 ? 0.2 : 0.1;
      x *= std::max(0.3, 1.1 - (0.0025 * w.lengte[i] + d + k) / 3);
    }
    if (!w.ernaastcorrectberekend[i]) x *= 1.3;
    if (w.dikte[i] >= -4 && w.dikte[i] <= 4) w.dikte[i] = 0;
    x *= 1 + w.dikte[i] / 200.0;
    x = telt ? std::max(x, 1.0) : 0.0;
    if (telt) ++hele_kabels;
    uitkomst.L_berekend[i] = formatteer_waarde(x);
    T += x;
  }
  if (w.eenaderiggeenmantels) T *= 1.2;
  if (w.mantelsgeleidenwarmtegoed) T *= 0.85;
  if (w.meerderelagennietgebundeld >= 2 && kabel.configuratie != 1)
    T /= laagfactor(w.meerderelagennietgebundeld);
  T = std::max(T, static_cast<double>(hele_kabels));
  w.berekend_aantal = static_cast<int>(rond_af_even(T + 0.49));
  if (kabel.legwijze >= legwijze_A1 && kabel.legwijze <= legwijze_B2 && heeft_andere_dikte(w, n))
    w.berekend_aantal = std::max(w.berekend_aantal, aantal_voor_andere_dikten(hele_kabels));
  if (w.berekend_aantal >= 23) {
    uitkomst.E_resultaat = QStringLiteral(" ≥100");
    w.berekend_aantal = 23;
  } else if (w.berekend_aantal == 22) {
    uitkomst.E_resultaat = QStringLiteral(" ≥40");
  } else if (w.berekend_aantal == 21) {
    uitkomst.E_resultaat = QStringLiteral(" ≥21");
  } else {
    uitkomst.E_resultaat = formatteer_geheel_getal(w.berekend_aantal, 0, 1);
  }
}
