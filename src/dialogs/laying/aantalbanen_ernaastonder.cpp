/*
 * Keeps the state of the dialog about trays below and beside a cable's tray and derives from it
 * what the form shows. Opening the dialog copies the cable into an AantalbanenVenster, and the
 * handlers change only that copy. Each change is followed by toon_aantalbanen, which clears values
 * that no longer apply, sets ticks and visibility and then computes the factor.
 */
#include "dialogs/laying/aantalbanen_ernaastonder.h"

#include "common/getallen.h"
#include "dialogs/beschikbaar.h"
#include "engine/belastbaarheid.h"
#include "engine/vervolg_hulp.h"
#include "help/helpverwijzingen.h"
#include "model/meldingvlaggen.h"

namespace {

AantalbanenScherm* het_scherm = nullptr;

void zet_help_meerdere_buizen() {
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cb_meerderebuizenindegrond"));
}

void meld_grondkabel() {
  const MeldingArgs a = maak_vervolgmelding(
      melding_info, QString(),
      {QStringLiteral("Deze instelling is in principe voor kabels boven grond, voor in de grond kunt u ook de "
                      "instelling 'Er zijn meerdere buizen met kabels nabij' gebruiken."),
       QString()},
      {QStringLiteral("This setting is basically for cables above ground, for in ground you can also use the "
                      "setting 'There are more pipes with cables nearby'."),
       QString()},
      {QStringLiteral("Diese Einstellung ist grundsätzlich für oberirdische Kabel gedacht, für unterirdische "
                      "können Sie auch die Einstellung 'Mehrere Rohre mit Kabeln in der Nähe' verwenden."),
       QString()},
      {QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QStringLiteral("open help")}, {}, {}, 2);
  // The second button sets the flag that keeps this notice away from then on; the help button is
  // served by the function passed along.
  if (toon_melding_met_helpknop(a, zet_help_meerdere_buizen) == melding_knop2) getoond_melding_134 = 1;
}

int lees_aantal(const QString& tekst) {
  // Zero trays is the result when the reading leaves `n` untouched.
  int n = 0;
  lees_geheel_uit_invoer(maak_invoer_numeriek(tekst), n);
  return n;
}

}  // namespace

void installeer_aantalbanen_scherm(AantalbanenScherm* scherm) {
  // Installing nullptr therefore also marks the dialog as unavailable.
  zet_dialoog_beschikbaar(QStringLiteral("edit_aantalbanen_ernaastonder"), scherm != nullptr);
  het_scherm = scherm;
}

void toon_aantalbanen(AantalbanenVenster& v) {
  lijst2& k = v.kabel;
  const int B = k.aantalbanen_eronder, N = k.aantalbanen_ernaast;
  const bool grond = k.legwijze == legwijze_D_grond;
  v.vertikaal = k.vertikaalgelegd;
  v.breed = N >= 1;
  v.hoog = N >= 1 && !v.vertikaal;
  // Without other trays there is no air gap to describe, so the stored airflow choice goes back to
  // neutral.
  if (B == 0 && N == 0) {
    v.CB_geenluchtstroom = v.CB_welluchtstroom = false;
    k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
  }
  // The distance questions apply only when there are trays below and the cable is not laid in the
  // ground.
  v.eronder_zichtbaar = B >= 1 && !grond;
  if (!v.eronder_zichtbaar) {
    // Cleared before the ticks and the factor are derived, so a hidden box leaves no value behind
    // in the record.
    k.aantalbanen_eronder_afstandmeerminder = 0;
  }
  // One signed number holds both boxes of a pair: -1 is less than, 1 is more than and 0 is
  // neither. The two can therefore not be ticked together.
  v.CB_eronder_minderdan = v.eronder_zichtbaar && k.aantalbanen_eronder_afstandmeerminder <= -1;
  v.CB_eronder_meerdan = v.eronder_zichtbaar && k.aantalbanen_eronder_afstandmeerminder >= 1;
  v.ernaast_zichtbaar = N >= 1 && !grond;
  if (!v.ernaast_zichtbaar) k.aantalbanen_ernaast_afstandmeerminder = 0;
  v.CB_ernaast_minderdan = v.ernaast_zichtbaar && k.aantalbanen_ernaast_afstandmeerminder <= -1;
  v.CB_ernaast_meerdan = v.ernaast_zichtbaar && k.aantalbanen_ernaast_afstandmeerminder >= 1;
  v.lucht_zichtbaar = (v.eronder_zichtbaar || v.ernaast_zichtbaar) && !grond;
  v.CB_geenluchtstroom = v.lucht_zichtbaar && k.aantalbanen_ernaastonder_welgeenluchtstroom <= -1;
  v.CB_welluchtstroom = v.lucht_zichtbaar && k.aantalbanen_ernaastonder_welgeenluchtstroom >= 1;

  v.eronder_pijlen = v.eronder_zichtbaar;
  v.L_eronder_pijl22cm = !v.vertikaal && N >= 1 && !grond;
  v.L_vert_pijl = v.vertikaal && N >= 1 && !grond;
  // Column 1 and level 0 are the cable's own tray, so column c needs c - 1 trays beside and level
  // r needs r trays below. With N = 1 and B = 2, columns 1 and 2 appear on levels 0 to 2, six
  // trays in all.
  auto toon_baan = [&](int c, int r) { return (c == 1 || N >= c - 1) && (r == 0 || B >= r); };
  for (int c = 1; c <= 3; ++c)
    for (int r = 0; r <= 2; ++r) v.P_horz[c - 1][r] = toon_baan(c, r);
  for (int c = 1; c <= 6; ++c)
    for (int r = 0; r <= 2; ++r) v.P_vert[c - 1][r] = toon_baan(c, r);
  // The drawing has room for the own tray and two beside it, so the third one beside is the first
  // that needs "etc.".
  v.L_etc1 = !v.vertikaal && N >= 3;
  v.L_etc2 = !v.vertikaal && B >= 3;
  v.L_vert_etc2 = v.vertikaal && B >= 3;
  // Comes last, because the calculation has to see the values as reset above.
  v.L_faktor = formatteer_waarde(bereken_factor_aantal_banen(k));
}

void aantalbanen_CbB_eronderChange(AantalbanenVenster& v, const QString& tekst) {
  v.kabel.aantalbanen_eronder = lees_aantal(tekst);
  toon_aantalbanen(v);
}

void aantalbanen_CbB_ernaastChange(AantalbanenVenster& v, const QString& tekst) {
  v.kabel.aantalbanen_ernaast = lees_aantal(tekst);
  toon_aantalbanen(v);
}

void aantalbanen_CBClick(AantalbanenVenster& v, const QString& naam, bool aan) {
  lijst2& k = v.kabel;
  if (naam == QLatin1String("CB_eronder_minderdan")) {
    // Unticking gives 0, the neutral value of the pair, and not the opposite choice.
    k.aantalbanen_eronder_afstandmeerminder = aan ? -1 : 0;
  } else if (naam == QLatin1String("CB_eronder_meerdan")) {
    k.aantalbanen_eronder_afstandmeerminder = aan ? 1 : 0;
  } else if (naam == QLatin1String("CB_ernaast_minderdan")) {
    k.aantalbanen_ernaast_afstandmeerminder = aan ? -1 : 0;
  } else if (naam == QLatin1String("CB_ernaast_meerdan")) {
    k.aantalbanen_ernaast_afstandmeerminder = aan ? 1 : 0;
  } else if (naam == QLatin1String("CB_geenluchtstroom")) {
    k.aantalbanen_ernaastonder_welgeenluchtstroom = aan ? -1 : 0;
  } else if (naam == QLatin1String("CB_welluchtstroom")) {
    k.aantalbanen_ernaastonder_welgeenluchtstroom = aan ? 1 : 0;
  } else {
    // An unknown name changes nothing, so the names here must equal the control names on the form.
    return;
  }
  // The ticks follow the values: ticking one box of a pair unticks the other.
  toon_aantalbanen(v);
}

void edit_aantalbanen_ernaastonder(int modulenummer, lijst2& kabel) {
  AantalbanenVenster v;
  v.kabel = kabel;
  v.modulenummer = modulenummer;
  if (v.kabel.legwijze == legwijze_D_grond && getoond_melding_134 == 0) meld_grondkabel();
  // Changes the working copy only, so the cable keeps its airflow choice if the user cancels.
  if (v.kabel.legwijze == legwijze_D_grond) v.kabel.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
  toon_aantalbanen(v);
  if (het_scherm == nullptr || !het_scherm->toon(v)) return;
  kabel = v.kabel;
}
