/*
 * Works out the arc flash data at two places, 1 at the protective device and 2 at the cable end,
 * and turns them into the texts of a window. Starting the wizard copies the circuit and device,
 * sets both fault currents, calculates both places and then hands the window to the installed
 * screen. The edit handlers store a typed distance or time and recalculate one place from those
 * copies, so the wizard has to run first. They change only vlamboog_venster and don't call the
 * screen themselves.
 */
#include "dialogs/tools/vlamboog_wizard.h"

#include <cmath>

#include "common/getallen.h"
#include "common/melding.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "engine/kortsluitstromen.h"
#include "engine/kortsluitvastheid.h"
#include "engine/vervolg_hulp.h"
#include "helpers/vlamboog.h"
#include "engine/vervolgvragen_brand.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/veiligheid_opzoeken.h"

// The window's texts, indexed by location 1 or 2 just like vlamboog_gegevens.
VlamboogVenster vlamboog_venster;
// The circuit and device of the last wizard start. Later edits in the window calculate with these;
// the cable is not kept, since it serves only for the fault current at the start.
lijst1 vlamboog_circuit;
lijst5 vlamboog_veiligheid;

namespace {
// Not owned here, and null until a screen is installed. Without one the calculation still runs and
// fills vlamboog_venster.
VlamboogScherm* scherm = nullptr;
// Kept beside the circuit because tijd_bij_stroom, handed over as a callback, receives nothing but
// the current.
int vlamboog_modulenummer = 1;

QString waarde(double x, int spaties = 1) {
  return formatteer_waarde(x, false, false, 0, spaties);
}

QString geheel(int x) {
  return formatteer_geheel_getal(x, 0, 1);
}

QString kies(const char16_t* nl, const char16_t* en, const char16_t* de) {
  return kies_taal_of_leeg(QString::fromUtf16(nl), QString::fromUtf16(en), QString::fromUtf16(de));
}

// The circuit's device clears an arc at the cable end; its time at a current on the slow edge, with the
// breaker's opening time where a relay trips it.
double tijd_bij_stroom(double I) {
  bool afbreken = false;
  return bepaal_uitschakeltijd_bij_stroom(vlamboog_modulenummer, 0, QString(), vlamboog_veiligheid,
                                          vlamboog_circuit, I, afbreken) +
         geef_openingstijd_vermogensschakelaar(vlamboog_circuit, vlamboog_veiligheid);
}

// Shows a location's record in the fields.
void toon_locatie(int l, const std::array<bool, 3>& begrensd) {
  VlamboogVenster& w = vlamboog_venster;
  const vlamboog_locatie& R = vlamboog_gegevens[static_cast<size_t>(l)];
  const auto i = static_cast<size_t>(l);
  // Below this limit the location counts as having no fault current, and its calculated fields
  // show the not-applicable text.
  const bool berekend = R.kortsluitstroom > 0.001;
  if (berekend) {
    w.E_kortsluitstroom[i] = waarde(R.kortsluitstroom / 1000);
    // A time the user typed stays as typed.
    if (vlamboog_tijd_gebruiker[i] <= 0) w.E_afschakeltijd[i] = waarde(R.afschakeltijd);
    w.E_PPE[i] = geef_PBM_tekst(vlamboog_veiligheid, &R);
    w.L_buitenbereik[i] = geef_vlamboog_geldigheid_tekst(R.kortsluitstroom);
  } else {
    // E_afschakeltijdChange treats this same text as an empty field, so it is not refused as a
    // wrong number.
    w.E_kortsluitstroom[i] = w.E_afschakeltijd[i] = geef_nvt();
    w.L_buitenbereik[i].clear();
  }
  // Cleared first, so that a remark about an assumed 2 s disappears once the user enters a time or
  // the device does clear the arc.
  w.L_tijd[i].clear();
  if (berekend && vlamboog_tijd_gebruiker[i] <= 0 && begrensd[i]) {
    // Location 1 lies before the device, which cannot clear an arc there; the upstream device has
    // to. Hence a different remark from the one for the cable end.
    if (l == 1)
      w.L_tijd[i] = kies(u"De tijd van de voorliggende beveiliging is niet bekend: 2 s aangenomen. Vul de "
                         u"afschakeltijd van de voorliggende beveiliging in.",
                         u"The clearing time of the upstream device is not known: 2 s taken. Enter the upstream "
                         u"device's clearing time.",
                         u"Die Abschaltzeit der vorgeschalteten Schutzeinrichtung ist nicht bekannt: 2 s "
                         u"angenommen. Geben Sie die Abschaltzeit der vorgeschalteten Schutzeinrichtung ein.");
    else
      w.L_tijd[i] = kies(u"De beveiliging schakelt de vlamboog niet binnen 2 s af: 2 s aangenomen (IEEE 1584 "
                         u"B.1.2).",
                         u"The device does not clear the arc within 2 s: 2 s taken (IEEE 1584 B.1.2).",
                         u"Die Schutzeinrichtung schaltet den Lichtbogen nicht innerhalb 2 s ab: 2 s angenommen "
                         u"(IEEE 1584 B.1.2).");
  }
  // The gap is shown with or without a fault current. The energy field holds two values, IEEE
  // before the slash and NFPA after it.
  for (size_t c = 0; c < 4; ++c) {
    w.E_gap[i][c] = geheel(R.gap[c]);
    if (berekend) {
      w.E_incidental_energy[i][c] = waarde(R.energie_IEEE[c]) + QStringLiteral(" / ") + waarde(R.energie_NFPA[c], 0);
      w.E_risico[i][c] = geheel(R.risico[c]);
      w.E_vlamboogstroom[i][c] = waarde(R.vlamboogstroom[c] / 1000);
      w.E_veiligeafstand[i][c] = geheel(R.veiligeafstand[c]);
    } else {
      w.E_incidental_energy[i][c] = w.E_risico[i][c] = w.E_vlamboogstroom[i][c] = w.E_veiligeafstand[i][c] =
          geef_nvt();
    }
  }
}
}  // namespace

// Keeps the bare pointer, so the screen must outlive its use here or be replaced by null.
void installeer_vlamboog_scherm(VlamboogScherm* s) {
  scherm = s;
}

// The location must be 1 or 2, as it is used unchecked as an index. The times are set first
// because the arc energy depends on its duration, and begrensd carries to the display which of
// them were capped.
void vlamboog_bereken_locatie(int locatie) {
  std::array<bool, 3> begrensd{};
  zet_vlamboog_tijden(vlamboog_circuit, tijd_bij_stroom, begrensd);
  bereken_en_toon_vlamboog(locatie, vlamboog_circuit, vlamboog_veiligheid);
  toon_locatie(locatie, begrensd);
}

void toon_wizard_vlamboog(int modulenummer, const lijst1& circuit, const lijst2& kabel,
                          const lijst5& veiligheid) {
  // Returns before anything is stored, so the data of an earlier start stay intact.
  if (circuit.keuze_kortsluitvermogen_voeding == 0) {
    toon_melding(melding_fout, QString(),
                 QStringLiteral("U heeft ingesteld staan dat het kortsluitvermogen wordt bepaald op basis van "
                                "spanningsdaling. Dat geeft geen juiste waarde om de vlamboog te berekenen."),
                 QStringLiteral("De vlamboogberekening wordt derhalve niet gedaan."),
                 QStringLiteral("You have set the short circuit power to be determined based on voltage drop. That "
                                "does not give a correct value to calculate the arc."),
                 QStringLiteral("The arc calculation is therefore not done."),
                 QStringLiteral("Sie haben eingestellt, dass die Kurzschlussleistung auf Grund des Spannungsabfalls "
                                "ermittelt wird. Das ergibt keinen korrekten Wert für die Berechnung des Bogens."),
                 QStringLiteral("Die Berechnung des Lichtbogens wird daher nicht erfolgt."));
    return;
  }
  // The flag is tested first, so the message isn't even built once the user has chosen its second
  // button, "niet meer tonen". Whatever the answer, the calculation goes on.
  if (getoond_melding_137 == 0 &&
      toon_melding(melding_info, QString(),
                   QStringLiteral("Hierna wordt een berekeningsvenster geopend om o.a. de energie van een mogelijke "
                                  "vlamboog te berekenen. Doel ervan is om bij werkzaamheden de "
                                  "beschermingsmaatregelen te bepalen."),
                   QStringLiteral("\rHet bovenste deel van het venster toont de impact bij het beveiligingstoestel, "
                                  "en het onderste deel bij het einde van de kabel."),
                   QStringLiteral("A calculation window is next opened to calculate, among other things, the energy "
                                  "of a possible electric arc. Its purpose is to determine the protective measures to "
                                  "be taken when working."),
                   QStringLiteral("\rThe upper part of the window shows the impact at the protection device, and the "
                                  "lower part at the end of the cable."),
                   QStringLiteral("Anschließend wird ein Berechnungsfenster geöffnet, in dem u.a. die Energie eines "
                                  "möglichen Lichtbogens berechnet wird. Sie dient dazu, die bei der Arbeit zu "
                                  "treffenden Schutzmaßnahmen festzulegen."),
                   QStringLiteral("\rDer obere Teil des Fensters zeigt den Einschlag an der Schutzeinrichtung, der "
                                  "untere Teil am Ende des Kabels."),
                   QString(), QStringLiteral("niet meer tonen")) == melding_knop2)
    getoond_melding_137 = 1;
  // Must be set before the locations are calculated, because tijd_bij_stroom reads all three.
  vlamboog_modulenummer = modulenummer;
  vlamboog_circuit = circuit;
  vlamboog_veiligheid = veiligheid;
  // Before the device the fault current is the one at the device, as the report takes it; the far end's
  // (kortsluitstroom_max) is smaller and gave too little energy there. Without a current at the device
  // (none kept beside a voltage dip) the far end's, as the report does.
  double R = 0, X = 0, Ik_beveiliging = 0;
  // Called for the current at the device, which comes back through the last argument; R and X are
  // not used afterwards.
  bereken_kortsluitstroom_automaat(modulenummer, 0, 0.0, 0.0, R, X, circuit.nom_stroom, circuit, kabel, veiligheid,
                                   true, true, 33311, &Ik_beveiliging);
  vlamboog_gegevens[1].kortsluitstroom =
      Ik_beveiliging > 0.001 ? Ik_beveiliging : circuit.kortsluitstroom_max;
  vlamboog_gegevens[2].kortsluitstroom = circuit.kortsluitstroom_max_symmetrisch;
  // toon_locatie doesn't write the working distance, so it is put in its field here. That also
  // leaves the text alone while the user is typing in it.
  for (int l = 1; l <= 2; ++l)
    vlamboog_venster.E_werkafstand[static_cast<size_t>(l)] =
        geheel(vlamboog_gegevens[static_cast<size_t>(l)].werkafstand);
  // Both locations are finished before the screen gets the window, so it is never handed half
  // filled.
  for (int l = 1; l <= 2; ++l) vlamboog_bereken_locatie(l);
  if (scherm) scherm->toon(vlamboog_venster);
}

// The typed text is kept even when it is refused; the record then holds the last valid distance.
void E_werkafstandChange(int locatie, const QString& tekst) {
  vlamboog_venster.E_werkafstand[static_cast<size_t>(locatie)] = tekst;
  double d = 0;
  // Accepts more than 1 up to 1e6, which keeps the conversion to int in range; the negated
  // comparison also refuses a NaN. Rounding is to the nearest whole: 45.4 becomes 45 and 45.5
  // becomes 46.
  if (!lees_reeel_uit_invoer(maak_invoer_numeriek(tekst.trimmed()), d) || !(d > 1) || d > 1e6) return;
  // The project keeps whole centimetres; the distance shown is the one computed with.
  vlamboog_gegevens[static_cast<size_t>(locatie)].werkafstand = static_cast<int>(std::floor(d + 0.5));
  vlamboog_bereken_locatie(locatie);
}

void E_afschakeltijdChange(int locatie, const QString& tekst) {
  vlamboog_venster.E_afschakeltijd[static_cast<size_t>(locatie)] = tekst;
  const QString t = tekst.trimmed();
  double s = 0;
  // An empty or not-applicable field means 0, the sign for using the device's own time. A typed 0,
  // a negative number or more than 3600 s is refused and leaves the earlier time in force.
  if (t.isEmpty() || t == geef_nvt())
    s = 0;
  else if (!lees_reeel_uit_invoer(maak_invoer_numeriek(t), s) || !(s > 0) || s > 3600)
    return;
  // With 0 stored, toon_locatie writes the calculated time into the field again; with a positive
  // value it leaves the typed text.
  vlamboog_tijd_gebruiker[static_cast<size_t>(locatie)] = s;
  vlamboog_bereken_locatie(locatie);
}

void B_VlamboogClick() {
  // The same test as in the wizard, repeated here so that the question about printing is not asked
  // when nothing was calculated.
  if (enkel_circuit.keuze_kortsluitvermogen_voeding == 0) {
    toon_wizard_vlamboog(1, enkel_circuit, enkel_kabel, enkel_veiligheid);  // only says why it cannot
    return;
  }
  toon_wizard_vlamboog(1, enkel_circuit, enkel_kabel, enkel_veiligheid);
  vraag_vlamboog_printen(vlamboog_gegevens[1].printen);
}
