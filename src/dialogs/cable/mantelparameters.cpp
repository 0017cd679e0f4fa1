/*
 * Lets the user edit the three sheath choices of a cable through an installed screen, and warns
 * about one of the designs. edit_mantelparameters copies the cable into a file-level working copy,
 * fills the window state from it and hands that to the screen. Only a result of 1 brings the
 * choices back through the working copy into the caller's cable. The screen must be installed
 * first; without it the edit returns at once.
 */
#include "dialogs/cable/mantelparameters.h"

#include "common/melding.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"

namespace {
MantelparametersScherm* scherm = nullptr;
// Shared with the change handler, which gets only the window state; each edit overwrites it, so
// one edit must end before the next starts.
lijst2 werkkopie;

constexpr int aantal_uitvoeringen = 3;
constexpr int aantal_kleuren = 8;

// A valid list position wins, then a valid old code, then 0. With 3 designs, position -1 and code
// 2 give 2, while position -1 and code 7 give 0.
int positie_of_code(int positie, int aantal, int code) {
  if (positie >= 0 && positie < aantal) return positie;
  return code >= 0 && code < aantal ? code : 0;
}
}  // namespace

void installeer_mantelparameters_scherm(MantelparametersScherm* s) {
  scherm = s;
}

void meld_mantel_niet_aanwezig(const lijst2&, int positie) {
  if (positie != 2 || getoond_melding_104 != 0) return;
  // Button 3 opens the help and shows the notice again; button 2 sets the flag that silences later
  // calls; any other answer just closes it.
  for (;;) {
    const int antwoord = toon_melding(
        melding_info, QString(),
        QStringLiteral("Ter aandacht dat de keuze voor geen mantel of mantelmateriaal met lage thermische "
                       "geleidbaarheid, meestal bij materiaalsoorten die hogere temperatuur aan kunnen, niet is "
                       "opgenomen in normen zoals NEN 1010 of IEC 60364."),
        QString(),
        QStringLiteral("Note that the choice of no sheathing or sheathing material with low thermal "
                       "conductivity, usually with materials that can withstand higher temperatures, is not "
                       "included in standards such as BS 7671 or IEC 60364."),
        QString(),
        QStringLiteral("Zu Beachten dass die Wahl für kein Mantel- oder Mantelmaterial mit geringer "
                       "Wärmeleitfähigkeit, in der Regel Materialien die höheren Temperaturen standhalten "
                       "können, nicht enthalten ist in Normen wie VDE 0298-4, IEC 60364."),
        QString(), QString(), QStringLiteral("niet meer tonen"), QStringLiteral("open help"));
    if (antwoord == melding_knop2) {
      getoond_melding_104 = 1;
      return;
    }
    if (antwoord != melding_knop3) return;
    zet_helpverwijzing(QStringLiteral("zet_helpinfo_edit_mantelparameters_al_cbb_manteluitvoering"));
    check_helptoets(helptoets_f1);
  }
}

void mantelparameters_CbB_manteluitvoeringChange(MantelparametersVenster& v) {
  meld_mantel_niet_aanwezig(werkkopie, v.CbB_manteluitvoering);
}

void mantelparameters_B_defaultClick(MantelparametersVenster& v) {
  v.CbB_manteluitvoering = 0;
  v.CbB_mantelkleur = 0;
  v.CB_mantelgeribbeldoppervlak = false;
}

void edit_mantelparameters(lijst2& kabel) {
  if (!scherm) return;
  MantelparametersVenster v;
  v.paneelkleur = geef_invulform_kleur(1, 21);
  werkkopie = kabel;
  lijst270& m = werkkopie.manteleigenschappen;
  // A stored code outside the list becomes -1, nothing chosen, rather than an invalid position.
  v.CbB_manteluitvoering = m.manteluitvoering >= 0 && m.manteluitvoering < aantal_uitvoeringen ? m.manteluitvoering : -1;
  v.CbB_mantelkleur = m.mantelkleur >= 0 && m.mantelkleur < aantal_kleuren ? m.mantelkleur : -1;
  v.CB_mantelgeribbeldoppervlak = m.mantelgeribbeldoppervlak == 1;
  if (scherm->toon(v) != 1) return;
  m.manteluitvoering = positie_of_code(v.CbB_manteluitvoering, aantal_uitvoeringen, m.manteluitvoering);
  m.mantelkleur = positie_of_code(v.CbB_mantelkleur, aantal_kleuren, m.mantelkleur);
  m.mantelgeribbeldoppervlak = v.CB_mantelgeribbeldoppervlak ? 1 : 0;
  kabel = werkkopie;
}
