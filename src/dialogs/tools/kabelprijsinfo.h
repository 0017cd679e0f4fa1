#pragma once
// The cable price parameters: the nine prices and rates with which a cable is priced and weighed
// against its losses, kept in the settings when confirmed, and whether the cable is clamped in place.
// The state lives here so that the form's logic runs and is tested without a window.
#include <QString>
#include <QStringList>
#include <array>

#include "model/lijst1.h"
#include "model/lijst2.h"

// The controls as the form shows them.
struct KabelprijsVenster {
  QString E_prijs_kg_cu, E_prijs_kg_al, E_prijs_kg_p, E_prijsmontageuur, E_prijskorting, E_kwh_tarief,
      E_kapitalisatie_kabelprijs, E_kapitalisatie_uurprijs, E_kapitalisatie_energie;
  // Unit labels; the hourly one keeps its text in languages without one of their own.
  QString L_prijs_kg_cu2, L_prijs_kg_al2, L_prijs_kg_p2, L_prijsmontageuur2, L_kwh_tarief2;
  // Hints of the three capitalisation fields.
  QString hint_kapitalisatie_kabelprijs, hint_kapitalisatie_uurprijs, hint_kapitalisatie_energie;
  bool CB_gebeugeld = false, CB_gebeugeld_zichtbaar = true;
  int kleur = 0;  // input colour of the panel, 0x00BBGGRR
};
extern KabelprijsVenster kabelprijs_venster;

// The working copies of the open form.
extern lijst1 kabelprijs_circuit;
extern lijst2 kabelprijs_kabel;

// Shows the form modally on the state; 1 for the close button (confirm), anything else cancels.
class KabelprijsScherm {
 public:
  virtual ~KabelprijsScherm() = default;
  virtual int toon(KabelprijsVenster& venster) = 0;
};
// Until a screen is installed the routine changes nothing, as Cancel. Installing marks the entry
// routine available (nullptr: unavailable).
void installeer_kabelprijsinfo_scherm(KabelprijsScherm* scherm);

// Opens the form; on confirmation the nine globals and the settings take the fields, and the caller's
// cable its clamped choice.
void toon_kabelprijsinfo(int soort, lijst1 circuit, lijst2& kabel);

// A price or rate the settings do not keep was not taken: the message names them (Dutch, English, German).
void meld_prijzen_niet_overgenomen(const std::array<QStringList, 3>& namen);

// The unit labels in the current language: the currency ("EUR" shown as "€") per kg, hour and kWh.
void zet_kabelprijs_eenheden(KabelprijsVenster& v);

// The hint of a capitalisation field for its text: the growth over the circuit copy's operating years.
// `huidig` is the hint as it stands (kept in languages without a text of their own).
// For the energy rate the growth the search charges: each year's energy at that year's price.
QString kapitalisatie_hint(const QString& tekst, const QString& huidig, bool energie = false);
enum class Kapitalisatieveld { kabelprijs, uurprijs, energie };
// A capitalisation field changed (typed or filled): its hint follows.
void wijzig_kapitalisatie(Kapitalisatieveld veld, const QString& tekst);

// The price pages of the defaults file; only an http or https address is opened, anything else is
// refused with a message. True when the page was handed to the desktop.
bool B_link_koperprijsgrafiekClick();
bool B_link_aluminiumprijsgrafiekClick();
