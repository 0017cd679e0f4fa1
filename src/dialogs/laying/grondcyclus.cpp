/*
 * Runs the cyclic-load dialog on a working copy of the cable, apart from any widget.
 * edit_grondcyclus copies the record into a GrondcyclusVenster, derives what is visible, hands
 * that state to the installed screen and writes the answers back when the screen returns. In
 * between, the handlers change the state: they switch panels, load a day profile or move hour
 * values down. The hour values exist twice, as text in E_uur and as numbers in the record, so a
 * handler that calculates with typed values must call lees_uurwaarden first and toon_uurwaarden
 * afterwards.
 */
#include "dialogs/laying/grondcyclus.h"

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "dialogs/beschikbaar.h"
#include "engine/vervolg_hulp.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "model/bodemfactoren.h"
#include "model/meldingvlaggen.h"

namespace {

// Null until a screen is installed; edit_grondcyclus tests it and then simply skips the showing.
GrondcyclusScherm* het_scherm = nullptr;

using Uren = std::array<int, 24>;
// Load per hour in per cent, hour 0-1 first.
const Uren zeewind = {80, 80, 80, 90, 90, 90, 90, 90, 90, 90, 90, 80, 80, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60};
// In these tables index 0 belongs to hour field 1. A table with fewer than 24 values would still
// compile, and the missing hours at the end would silently become 0 per cent.
const Uren landwind = {90, 90, 90, 90, 100, 100, 100, 100, 100, 100, 100, 80,
                       80, 50, 50, 50, 50,  50,  50,  50,  50,  50,  50,  50};
// Reading example: index 8 holds 90, so hour field 9 (hour 8-9) gets 90 per cent.
const Uren pv = {0, 0, 0, 0, 0, 10, 25, 60, 90, 100, 100, 100, 100, 100, 100, 100, 90, 40, 20, 15, 5, 0, 0, 0};
const Uren laadpaal = {100, 100, 100, 100, 100, 90, 90, 0,   0,   0,   0,   0,
                       0,   0,   0,   0,   0,   100, 100, 100, 100, 100, 100, 100};
const Uren drinkwater = {5, 5, 5, 5, 5, 20, 40, 100, 100, 100, 70, 70, 100, 100, 70, 70, 90, 100, 80, 20, 30, 5, 5, 5};
const Uren ov = {5, 5, 5, 5, 100, 100, 100, 100, 50, 5, 5, 5, 5, 5, 5, 50, 90, 100, 100, 100, 100, 100, 100, 100};
const Uren vakantie_nee = {5, 5, 5, 5, 5, 10, 10, 80, 80, 5, 5, 5, 5, 5, 5, 70, 100, 100, 100, 10, 10, 10, 20, 10};
const Uren vakantie_ja = {30, 30, 30, 30, 50, 50, 50, 80, 80, 50, 30, 30, 30, 30, 30, 80, 100, 100, 100, 80, 50, 50, 20, 10};

// Handed as a function to the message of toon_tip_zeewind, which has "open help" as its third
// button.
void zet_help_wind() {
  wis_helpinfo();
  zet_helptag(QStringLiteral("edit_stofwind_al.CB_eris_altijdwind"));
  helpinfo.image_filenaam[2] = QStringLiteral("Kabelindewindafkoeling.png");
}

// The sea-wind tip; false never: after OK or "niet meer tonen" the preset is written.
void toon_tip_zeewind() {
  // getoond_tip_044 silences the tip. It becomes 1 through the second button alone, so after the
  // other answers the tip returns at the next click on the sea-wind preset.
  if (getoond_tip_044 != 0) return;
  const MeldingArgs a = maak_vervolgmelding(
      melding_tip, QString(),
      {QStringLiteral("Wist u dat er in Ampora een instelling bij mantelparameters is om aan te geven dat de "
                      "kabels in de wind ligt."),
       QStringLiteral("Een kabel in de (zee)wind wordt dan beter gekoeld en kan meer stroom voeren.")},
      {QStringLiteral("Did you know that in Ampora there is a setting under sheath parameters to indicate that "
                      "the cables are in the wind."),
       QStringLiteral("A cable in the (sea) wind is then better cooled and can carry more current.")},
      {QStringLiteral("Wussten Sie, dass es in Ampora unter den Mantelparametern eine Einstellung gibt, die "
                      "anzeigt, ob das Kabel im Wind liegt?"),
       QStringLiteral("Ein Kabel, das im (See-)Wind liegt, wird besser gekühlt und kann mehr Strom führen.")},
      {QStringLiteral("OK"), QStringLiteral("niet meer tonen"), QStringLiteral("open help")}, {}, {}, 2);
  if (toon_melding_met_helpknop(a, zet_help_wind) == melding_knop2) getoond_tip_044 = 1;
}

// Button 1 ("Nee") gives false; every other return value counts as yes and selects the profile
// with the higher loads.
bool vakantiehuis_met_airco() {
  const int antwoord = toon_melding(
      melding_vraag, QString(),
      QStringLiteral("Is het vakantiehuis voorzien van een airco die na verwachting veel inbedrijf is?"), QString(),
      QStringLiteral("Is the holiday home equipped with an air conditioner that is expected to be in operation "
                     "much?"),
      QString(),
      QStringLiteral("Ist das Ferienhaus mit einer Klimaanlage ausgestattet, die nach allen Erwartungen häufig "
                     "in Betrieb ist?"),
      QString(), QStringLiteral("Nee"), QStringLiteral("Ja"), QString(), 1);
  return antwoord != melding_knop1;
}

}  // namespace

// The pointer is stored and not owned, so the screen must outlive its installation. Passing null
// also marks the dialog as unavailable.
void installeer_grondcyclus_scherm(GrondcyclusScherm* scherm) {
  het_scherm = scherm;
  zet_dialoog_beschikbaar(QStringLiteral("edit_grondcyclus"), scherm != nullptr);
}

// The returned reference points to a constant of this file and stays valid after the call. The
// last enumerator breaks out of the switch to the closing return, so a value outside the
// enumeration also gets that table.
const std::array<int, 24>& grondcyclus_preset(GrondcyclusPreset p) {
  switch (p) {
    case GrondcyclusPreset::zeewind: return zeewind;
    case GrondcyclusPreset::landwind: return landwind;
    case GrondcyclusPreset::pv: return pv;
    case GrondcyclusPreset::laadpaal: return laadpaal;
    case GrondcyclusPreset::drinkwater: return drinkwater;
    case GrondcyclusPreset::ov: return ov;
    case GrondcyclusPreset::vakantiehuis_zonder_airco: return vakantie_nee;
    case GrondcyclusPreset::vakantiehuis_met_airco: break;
  }
  return vakantie_ja;
}

void toon_uurwaarden(GrondcyclusVenster& v) {
  // The fields count from 0 and the record's array from 1: E_uur[0] shows element 1 and E_uur[23]
  // element 24. Element 0 is not touched by this dialog.
  for (int i = 0; i < 24; ++i) v.E_uur[i] = formatteer_geheel_getal(v.kabel.grond_intermittend_array[i + 1], 0, 1);
}

void lees_uurwaarden(GrondcyclusVenster& v) {
  for (int i = 0; i < 24; ++i) {
    // A fresh n for each field keeps the number of one hour from carrying over into the next. The
    // value is stored as read, without a check that it lies between 0 and 100.
    int n = 0;
    lees_geheel_uit_invoer(maak_invoer_numeriek(v.E_uur[i]), n);
    v.kabel.grond_intermittend_array[i + 1] = n;
  }
}

// The hour panel needs both answers, cyclic and specific. This reads cyclus_zichtbaar, so that
// flag must be set before the call.
void grondcyclus_RG_grondcylus_keuzeClick(GrondcyclusVenster& v) {
  v.uren_zichtbaar = v.cyclus_zichtbaar && v.RG_grondcylus_keuze == 1;
}

// The choice in the record does not change while the dialog is open. Going to continuous and back
// to cyclic therefore restores the cycle with which the dialog opened (1 gives radio item 0, 2
// gives item 1). With 0 in the record the radio choice stays as it is.
void grondcyclus_RG_grond_intermittendClick(GrondcyclusVenster& v) {
  if (v.RG_grond_intermittend != 1) {
    v.cyclus_zichtbaar = false;
    v.uren_zichtbaar = false;
    return;
  }
  v.cyclus_zichtbaar = true;
  if (v.kabel.grond_intermittend_keuze == 1) {
    v.RG_grondcylus_keuze = 0;
  } else if (v.kabel.grond_intermittend_keuze == 2) {
    v.RG_grondcylus_keuze = 1;
  }
  grondcyclus_RG_grondcylus_keuzeClick(v);
}

void grondcyclus_presetClick(GrondcyclusVenster& v, GrondcyclusPreset knop) {
  if (knop == GrondcyclusPreset::zeewind) toon_tip_zeewind();
  // Both holiday-home values lead to the same question, and its answer replaces the value passed
  // in. One button can thus serve two profiles.
  if (knop == GrondcyclusPreset::vakantiehuis_zonder_airco || knop == GrondcyclusPreset::vakantiehuis_met_airco)
    knop = vakantiehuis_met_airco() ? GrondcyclusPreset::vakantiehuis_met_airco
                                    : GrondcyclusPreset::vakantiehuis_zonder_airco;
  const Uren& uren = grondcyclus_preset(knop);
  // Overwrites the 24 hours in the working copy without reading the typed fields first, since none
  // of them survives a preset.
  for (int i = 0; i < 24; ++i) v.kabel.grond_intermittend_array[i + 1] = uren[i];
  toon_uurwaarden(v);
}

void wis_geklikt_uur(GrondcyclusVenster& v) {
  v.geklikt_uur = -1;
  v.B_shift_zichtbaar = false;
}

void bepaal_geklikt_uur(GrondcyclusVenster& v, int uur) {
  wis_geklikt_uur(v);
  v.geklikt_uur = uur;
  v.B_shift_zichtbaar = true;
}

// Decides whether the shift may go ahead. Flag 060 silences the explanation and also the message
// that no hour was clicked. With the flag set and geklikt_uur at -1 the answer is still true, so
// the caller has to test the hour itself.
bool vraag_uurverschuiving(const GrondcyclusVenster& v) {
  const bool met_woord = taal_index <= 2;
  const QString W_nl = met_woord ? QStringLiteral("omlaag") : QString();
  const QString W_en = met_woord ? QStringLiteral("down") : QString();
  const QString W_de = met_woord ? QStringLiteral("unten") : QString();
  const QString P = met_woord ? QStringLiteral(".") : QString();
  if (getoond_melding_060 == 0) {
    if (v.geklikt_uur >= 0) {
      const QString uur = QString::number(v.geklikt_uur);
      const int antwoord = toon_melding(
          melding_info, QString(),
          QStringLiteral("U heeft een knop gedrukt om de uurwaarden ") + W_nl +
              QStringLiteral(" te schuiven. De verschuiving gebeurd vanaf het laatste door u aangeklikt uur-veld."),
          QStringLiteral("Ofwel de verschuiving zal plaats vinden vanaf uur ") + uur + P,
          QStringLiteral("You have pressed a button to shift the hour value's ") + W_en +
              QStringLiteral(". The shift is done from the last hour field you clicked."),
          QStringLiteral("Either the shift will now take place from hour ") + uur + P,
          QStringLiteral("Sie haben eine Taste gedrückt, um die Stundenwerte nach ") + W_de +
              QStringLiteral(" zu verschieben. Die Verschiebung erfolgt aus dem zuletzt angeklickten Stundenfeld."),
          QStringLiteral("Oder erfolgt die Verschiebung jetzt ab Stunde ") + uur + P, QStringLiteral("OK"),
          QStringLiteral("annuleren"), QStringLiteral("niet meer tonen"), 2);
      // Button 2 cancels this shift; button 3 lets it go ahead and silences the question from then
      // on.
      if (antwoord == melding_knop2) return false;
      if (antwoord == melding_knop3) getoond_melding_060 = 1;
    } else {
      toon_melding(
          melding_fout, QString(),
          QStringLiteral("U heeft een knop gedrukt om de uurwaarden ") + W_nl +
              QStringLiteral(" te schuiven. De verschuiving gebeurd vanaf het laatste door u aangeklikt "
                             "uurwaarden veld."),
          QStringLiteral("U heeft echter niet op een uurwaardenveld geklikt. Er vindt geen verschuiving plaats."),
          QStringLiteral("You have pressed a button to shift the hour value's ") + W_en +
              QStringLiteral(". The shift is done from the last hour value field you clicked."),
          QStringLiteral("However, you did not click on a hour value's field. No shift will take place."),
          QStringLiteral("Sie haben eine Taste gedrückt, um die Stundenwerte nach ") + W_de +
              QStringLiteral(" zu verschieben. Die Verschiebung erfolgt aus dem zuletzt angeklickten Stundenfeld."),
          QStringLiteral("Sie haben jedoch kein Stundenfeld angeklickt. Es gibt keine Verschiebung."));
      return false;
    }
  }
  // Hour 24 has no field below it to receive its value. The test stands outside the part that flag
  // 060 silences, so this refusal keeps appearing.
  if (v.geklikt_uur == 24) {
    toon_melding(melding_fout, QString(),
                 QStringLiteral("Er kan niet omlaag worden geschoven omdat het laatst aangeklikt uurwaardeveld de "
                                "onderste is."),
                 QString(),
                 QStringLiteral("It is not possible to shift down because the last clicked hour value field is "
                                "the bottom one."),
                 QString(),
                 QStringLiteral("Es ist nicht möglich, nach unten zu schieben, da das zuletzt angeklickte "
                                "Stundenfeld das unterste ist."),
                 QString());
    return false;
  }
  return true;
}

void grondcyclus_B_shift_perctage_downClick(GrondcyclusVenster& v) {
  if (!vraag_uurverschuiving(v)) return;
  // Takes over what was typed before anything moves; otherwise the refresh at the end would put
  // the old numbers back over it.
  lees_uurwaarden(v);
  auto& a = v.kabel.grond_intermittend_array;
  const int k = v.geklikt_uur;
  // Runs from the bottom up, because going down would copy the first value into all later hours.
  // With k = 22, hour 24 gets the value of 23 and 23 that of 22; hour 22 keeps its own and the old
  // value of 24 is lost. The test on k catches the -1 that can pass when the question is silenced.
  if (k >= 1)
    for (int i = 23; i >= k; --i) a[i + 1] = a[i];
  toon_uurwaarden(v);
}

// The dialog opens on cyclic even when `aanzetten` is false; the stored choice is then dropped and
// the standard cycle is preselected. Without a screen that state is written back directly, so the
// record ends up with choice 1.
void edit_grondcyclus(lijst2& kabel, bool aanzetten) {
  GrondcyclusVenster v;
  v.kabel = kabel;
  if (!aanzetten) v.kabel.grond_intermittend_keuze = 0;
  v.RG_grond_intermittend = 1;
  v.RG_grondcylus_keuze = 0;
  // The record counts 0 continuous, 1 standard, 2 specific, while the radio group starts at 0 for
  // standard. A stored 2 becomes item 1.
  if (v.kabel.grond_intermittend_keuze >= 1) v.RG_grondcylus_keuze = v.kabel.grond_intermittend_keuze - 1;
  grondcyclus_RG_grond_intermittendClick(v);
  toon_uurwaarden(v);
  wis_geklikt_uur(v);
  if (het_scherm != nullptr) het_scherm->toon(v);
  // Folds the two radio groups back into one number: continuous gives 0, cyclic with the standard
  // cycle 1, cyclic with specific hours 2. The second group has no influence when the first says
  // continuous.
  int keuze = v.RG_grond_intermittend == 1 ? 1 : 0;
  if (keuze == 1 && v.RG_grondcylus_keuze == 1) keuze = 2;
  v.kabel.grond_intermittend_keuze = keuze;
  // Must come before the copy back, since the last typed values exist only as text until now.
  lees_uurwaarden(v);
  kabel = v.kabel;
  if (keuze == 2) {
    // Runs on the caller's record after the copy, so the engine sees the new hours. The local
    // factor is not used afterwards.
    double factor = 1;
    bereken_factor_grondcyclus(kabel, factor, true);
  }
}
