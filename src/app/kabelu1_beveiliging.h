#pragma once
// The protective-device group of the calculation form: what its inputs write into enkel_veiligheid,
// the device-type changes with the previous device kept for the "V" button, and their notices.
#include <QString>

// The extra size steps: 0..16 or 106, 110, 116; anything else is refused with a message and gives 0.
void wijzig_veiligheid_plus(const QString& tekst);
// The devices in parallel; 0, a negative count or no number gives 1 and false (the field is cleared).
bool wijzig_veiligheid_parallel(const QString& tekst);
// The magnetic setting: "-" is "not set" (1000). Text that is no number is not stored (false).
bool wijzig_magnetisch(const QString& tekst);
bool wijzig_instantaneous(const QString& tekst);
// The panel temperature of the device and of the upstream device: item 0 is the standard (99), any
// other text a temperature in °C or °F by the unit setting. False when the text is no number (nothing
// stored). A temperature below or above the device's calibration temperature is explained.
bool wijzig_temp_panel(int index, const QString& tekst);

// The device type of catalogue entry `volgnr`, confirmed in the device dialog; the device as it was
// is kept for the "V" button. False when the design current stopped the change or the dialog was
// cancelled (the device and the previous device are as they were).
bool wijzig_veiligheidtype(int volgnr);
// The type list (optionally opened on the favourites) at screen point (x, y); true when a type was
// chosen.
bool kies_veiligheidtype_uit_lijst(int x, int y, bool favorieten);
// The device-choice wizard followed by the device dialog; true when a device was chosen.
bool kies_veiligheidtype_met_wizard();
// "V": the device and the previous device change places.
void wissel_vorige_veiligheid();
// The notice before the electronic-trip dialog; false when the user cancelled it.
bool meld_electronictrip();
// After the electronic-trip dialog the trip unit's setting becomes the magnetic setting.
void neem_electronictrip_over();
