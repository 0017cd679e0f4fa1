#pragma once
// The motor panel of the calculation form: what a starting method writes into the single-cable
// records with its dialogs and notices, the two cables of a frequency-converter pair, and the motor
// fields read from their text.
#include <QString>

enum class AanloopUitkomst {
  toegepast,    // the method is applied
  geannuleerd,  // a converter dialog was cancelled: the old circuit code is back, nothing else changed
  beide_kabels  // both converter cables are calculated: the records hold the cable before the converter
};

// Applies starting-method item `index` (0..6). The notices on harmonics and on the thermal release
// show only while their fields are on show.
AanloopUitkomst pas_wijze_van_aanlopen_toe(int index, bool harmonischen_zichtbaar, bool thermisch_zichtbaar);

// A motor circuit code that no starting method stands for is set to direct on line; this says so.
void meld_onbekende_aanloop();

// "400/690": the motor winding a star-delta start assumes at this voltage.
QString ster_driehoek_wikkeling(int unet);

// The device's thermal setting kept with each cable of the converter pair.
extern int th_bev_kabel_voor_FO;
extern int th_bev_kabel_achter_FO;

// Keep and restore the cables before and after the frequency converter. Restoring puts the side's
// circuit code and thermal setting back; the cable before the converter also takes the converter's
// power factor and clears the converter values of the print run.
void bewaar_kabel_voor_FO();
void bewaar_kabel_achter_FO();
void herstel_kabel_voor_FO();
void herstel_kabel_achter_FO();

// The motor fields. Each returns whether the typed text was taken as it stands.
bool wijzig_toerental(const QString& tekst);       // no number gives 0, then the synchronous-speed check
bool wijzig_asymmetrie(const QString& tekst);      // 0..100, anything else is ignored
bool wijzig_rendement_plus(const QString& tekst);  // no number gives 0 (the field then shows "0")
// Item 0 is "standard" (0); a failed conversion gives 0 and false (the list then selects item 0).
bool wijzig_aanloopstroom(int index, const QString& tekst);
bool wijzig_aanlooptijd(int index, const QString& tekst);
