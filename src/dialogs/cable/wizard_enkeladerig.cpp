#include "dialogs/cable/wizard_enkeladerig.h"

#include "common/instellingen.h"
#include "common/melding.h"
#include "dialogs/beschikbaar.h"
#include "engine/vervolgvragen_legwijze.h"
#include "helpers/geleiderdoorsneden.h"
#include "model/kabeltypen.h"

namespace {
EnkeladerigScherm* scherm_ = nullptr;
}

int enkeladerig_positie(const lijst2& k) {
  if (k.onderlinge_afstand != 0 && k.onderlinge_afstand != 1) return -1;
  const int basis = !k.platvlakgelegd ? 0 : (k.vertikaalgelegd ? 4 : 2);
  return basis + k.onderlinge_afstand;
}

void zet_enkeladerig_positie(lijst2& k, int positie) {
  if (positie < 0 || positie > 5) return;
  k.platvlakgelegd = positie >= 2;
  if (positie >= 2) k.vertikaalgelegd = positie >= 4;
  k.onderlinge_afstand = positie % 2;
}

void toon_enkeladerig_keuzen(EnkeladerigVenster& v) {
  const lijst2& k = v.kabel;
  v.CbB_kabel_legwijze = k.legwijze >= 1 && k.legwijze <= 7 ? k.legwijze - 1 : -1;
  if (taal_index >= 0 && taal_index <= 2) {
    static const char* const b12[] = {"--> NEN 1010 tabel 52.B.12", "--> IEC 60364 table 52.B.12",
                                      "--> IEC 60364 Tabelle 52.B.12"};
    static const char* const b20[] = {"--> NEN 1010 tabel 52.B.20", "--> IEC 60364 table 52.B.20",
                                      "--> IEC 60364 Tabelle 52.B.20"};
    if (k.legwijze == 6)
      v.L_tabel.clear();
    else
      v.L_tabel = QString::fromUtf8(k.legwijze == 7 && k.een_aderig ? b12[taal_index] : b20[taal_index]);
  }
  v.CbB_afscherming = afschermingcode_naar_index(k.afgeschermd);
  v.CB_MS_zichtbaar = k.afgeschermd >= 1 && v.circuit.Unet > 2999;
  v.CB_MS_afgeschermd_nietcrossbonding = k.MS_afgeschermd_nietcrossbonding;
  v.CbB_een_aderig = k.een_aderig ? 1 : 0;
  v.RG_enkeladerig = enkeladerig_positie(k);
}

void enkeladerig_CbB_kabel_legwijzeChange(EnkeladerigVenster& v, int positie) {
  zet_legwijze(v.kabel, v.kabel_route2, v.veiligheid, false, positie);
  toon_enkeladerig_keuzen(v);
}

void enkeladerig_CbB_afschermingChange(EnkeladerigVenster& v, int positie) {
  v.kabel.afgeschermd = index_naar_afschermingcode(positie);
  toon_enkeladerig_keuzen(v);
}

void enkeladerig_CbB_een_aderigChange(EnkeladerigVenster& v, int positie) {
  lijst2& k = v.kabel;
  k.een_aderig = positie != 0;
  const int e = is_geldig_kabeltype_volgnr(k.kabeltype_volgnr) ? kabeltypen.enkeladerig[k.kabeltype_volgnr] : 99;
  if ((e == 1 && !k.een_aderig) || (e == 0 && k.een_aderig)) {
    toon_melding(melding_fout, QString(),
                 QStringLiteral("Uw aanpassing voor enkel aderige kabel klopt niet met de door u geselecteerde type "
                                "kabel."),
                 QString(), QStringLiteral("Your choice for single core cable does not correspond with the type of cable."),
                 QString(),
                 QStringLiteral("Ihre Wahl für einadrigen Kabel passt nicht bei dem durch Ihnen selektierten Kabel."),
                 QString(), QStringLiteral("OK"));
    k.een_aderig = e == 1;
  }
  toon_enkeladerig_keuzen(v);
}

void enkeladerig_ImageClick(EnkeladerigVenster& v, int n) {
  if (n >= 0 && n <= 5) v.RG_enkeladerig = n;
}

void enkeladerig_neem_over(EnkeladerigVenster& v) {
  lijst2& k = v.kabel;
  // A laying method outside the list shows no position: then it stays as it was.
  if (v.CbB_kabel_legwijze >= 0) k.legwijze = v.CbB_kabel_legwijze + 1;
  k.afgeschermd = index_naar_afschermingcode(v.CbB_afscherming);
  k.MS_afgeschermd_nietcrossbonding = v.CB_MS_afgeschermd_nietcrossbonding;
  zet_enkeladerig_positie(k, v.RG_enkeladerig);
}

void installeer_wizard_enkeladerig_scherm(EnkeladerigScherm* scherm) {
  scherm_ = scherm;
  zet_dialoog_beschikbaar("toon_wizard_enkeladerig", scherm != nullptr);
}

void toon_wizard_enkeladerig(int modus, lijst1& circuit, lijst2& kabel, lijst2& kabel_route2, lijst5& veiligheid) {
  if (scherm_ == nullptr) return;
  EnkeladerigVenster v;
  v.circuit = circuit;
  v.kabel = kabel;
  v.kabel_route2 = kabel_route2;
  v.veiligheid = veiligheid;
  v.modulenummer = modus;
  toon_enkeladerig_keuzen(v);
  if (!scherm_->toon(v)) return;
  enkeladerig_neem_over(v);
  kabel = v.kabel;
}
