// Input check, the last stretch: magnetic settings of the upstream device and the device, the panel
// temperature, the earth-leakage device, the largest parallel count, the extra supply cables, the
// step-up ratio and the UPS choice.
#include "common/getallen.h"
#include "engine/invoercontrole_intern.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/stepup_ups.h"
#include "model/veiligheid_opzoeken.h"

namespace {
void fout(const Controleblok& c, const QString& nl1, const QString& nl2, const QString& en1,
          const QString& en2, const QString& de1, const QString& de2) {
  toon_bericht(
      c, {.soort = melding_fout, .nl1 = nl1, .nl2 = nl2, .en1 = en1, .en2 = en2, .de1 = de1, .de2 = de2});
}

// The magnetic setting I>> of a device with an adjustable release lies within 1 to 1000 x In.
void magnetische_instelling(const Controleblok& c, lijst5& v) {
  if ((v.magnetische_instelling >= 1.0 && v.magnetische_instelling <= 1000.1) ||
      !is_magnetisch_98(c.modulenummer, c.deelnummer, c.onderdeelnaam, v))
    return;
  const QString g = formatteer_waarde(1000.1), o = veiligheidtype_omschrijving(v.veiligheidtype_volgnr),
                m = formatteer_waarde(v.magnetische_instelling);
  fout(c,
       "De overstroominstelling I>> moet liggen tussen 1,0 en " + g +
           " xIn A en wordt nu hersteld naar een algemene waarde.",
       "(type is " + o + ", instelling I>> = " + m + "xIn)",
       "The overcurrent setting I>> must be between 1.0 to " + g +
           " xIn A and will now be corrected to a general value.",
       "(type is " + o + ", setting I>> = " + m + "xIn)",
       "Die Überstromeinstellung I>> muss zwischen 1,0 und " + g +
           " xIn A liegen und wird jetzt auf einen allgemeinen Wert korrigiert.",
       "(Typ ist " + o + ", Einstellung I>> = " + m + "xIn)");
  v.magnetische_instelling = 10.0;
}

void paneeltemperatuur(const Controleblok& c) {
  lijst5& v = c.veiligheid;
  if (v.temp_panel == 99) return;
  // Formatted only for a message: the check runs at every calculation.
  const auto t = [&v] { return QString::number(v.temp_panel); };
  if (v.temp_panel < -51 || v.temp_panel > 201) {
    fout(c,
         "De temperatuur in de schakelkast (" + t() +
             " °C) moet liggen tussen -50 en 200 °C, en wordt nu hersteld naar een algemene waarde.",
         QString(),
         "The temperature in the panel (" + t() +
             " °C) must be between -50 to 200 °C, and will now be corrected to a general value.",
         QString(),
         "Die Temperatur im Schaltschrank (" + t() +
             " °C) muss zwischen -50 und 200 °C liegen und wird jetzt auf einen allgemeinen Wert korrigiert.",
         QString());
    v.temp_panel = 99;
  } else if (v.temp_panel < -20 || v.temp_panel > 90) {
    const int antwoord =
        toon_bericht(c, {.soort = melding_vraag,
                         .nl1 = "De temperatuur in de schakelkast (" + t() +
                                " °C) ligt meestal tussen -20 en 90 °C. Zal Ampora de temperatuur "
                                "nu herstellen naar een algemene waarde?",
                         .en1 = "The temperature in the panel (" + t() +
                                " °C) is mostly between -20 to 90 °C. Shall Ampora correct the "
                                "temperature now to a general value.",
                         .de1 = "Die Temperatur im Schaltschrank (" + t() +
                                " °C) liegt meistens zwischen -20 und 90 °C. Soll Ampora die "
                                "Temperatur jetzt auf einen allgemeinen Wert korrigieren?",
                         .knoppen = {"Ja", "Nee"},
                         .focus = 2});
    if (antwoord == melding_knop1) v.temp_panel = 99;
  }
}

void extra_kabels(const Controleblok& c) {
  const int max = kabel_parallel_max;
  // Formatted only for a message: the check runs at every calculation.
  const auto max_tekst = [max] { return formatteer_geheel_getal(max); };
  for (int n = 1; n <= 3; ++n) {
    lijst514& extra = c.veiligheid.extrakabel[n];
    const auto nr = [n] { return QString::number(n); };
    if (extra.lengte < 0 || extra.lengte > 10000) {
      fout(c,
           "De lengte van de extra kabel " + nr() +
               " moet liggen tussen 0 en 10000 meter, en wordt nu op nul gezet.",
           QString(),
           "The length of the extra cable " + nr() +
               " must be between 0 to 10000 meter, and will now be corrected to zero.",
           QString(),
           "Die Länge des Zusatzkabels " + nr() +
               " muss zwischen 0 und 10000 Meter liegen und wird jetzt auf null gesetzt.",
           QString());
      extra.lengte = 0;
    }
    if (extra.lengte <= 1 || (extra.parallel >= 1 && extra.parallel <= max)) continue;
    // Only the first cable's message names the count it had.
    const QString oud = QString::number(extra.parallel);
    fout(c,
         n == 1 ? "Het aantal parallel voor de extra kabel nr. 1 is " + oud +
                      ", maar moet liggen tussen 1 en " + max_tekst() + " en wordt nu op één gezet."
                : "Het aantal parallel voor de extra kabel nr. " + nr() + " moet liggen tussen 1 en " +
                      max_tekst() + " en wordt nu op één gezet.",
         QString(),
         n == 1 ? "The number of parallel for the extra cable nr. 1 is " + oud +
                      ", but must be between 1 to " + max_tekst() + " and will now be corrected to one."
                : "The number of parallel for the extra cable nr. " + nr() + ", must be between 1 to " +
                      max_tekst() + " and will now be corrected to one.",
         QString(),
         n == 1 ? "Die Anzahl parallel für das Zusatzkabel Nr. 1 ist " + oud + ", muss aber zwischen 1 und " +
                      max_tekst() + " liegen und wird jetzt auf eins gesetzt."
                : "Die Anzahl parallel für das Zusatzkabel Nr. " + nr() + " muss zwischen 1 und " +
                      max_tekst() + " liegen und wird jetzt auf eins gesetzt.",
         QString());
    extra.parallel = 1;
  }
}
}  // namespace

void controleer_bereiken(Controleblok& c) {
  lijst5& v = c.veiligheid;
  if (c.modulenummer == module_enkele_kabel) magnetische_instelling(c, voorbeveiliging);
  if (!(c.modulenummer == module_netwerk && v.magnetische_instelling < 1e-6)) magnetische_instelling(c, v);
  paneeltemperatuur(c);
  if (is_aardlek_instelbaar(c.modulenummer, c.deelnummer, c.onderdeelnaam, v, true) ||
      is_circuit_freqomv_primair(v))
    v.aardlek = true;
  if (kabel_parallel_max <= 0 || kabel_parallel_max > 100) {
    kabel_parallel_max = 10;
    fout(c,
         "De variabele die het maximale aantal parallelle kabels bewaakt is verstoord, mogelijk doordat een "
         "oude berekening geladen is.",
         "Wordt nu hersteld naar 10.",
         "The variable to monitor the maximum number of cables in parallel is disrupted, possibly because an "
         "old calculation has been loaded.",
         "Will now be restored to 10.",
         "Die Variable zur Überwachung der maximalen Anzahl paralleler Kabel ist gestört, möglicherweise "
         "weil eine alte Berechnung geladen wurde.",
         "Wird jetzt auf 10 zurückgesetzt.");
  }
  const bool zonder_extra =
      c.modulenummer == module_netwerk || (c.modulenummer == module_stamkabel && c.deelnummer == 42) ||
      (c.modulenummer == module_trafo && (c.deelnummer == 31 || c.deelnummer == 33)) || !c.volledig;
  if (!zonder_extra) extra_kabels(c);
}

void controleer_stepup_en_ups(Controleblok& c) {
  lijst5& v = c.veiligheid;
  if (v.stepup.overzet < 0.00999) {
    const QString r = formatteer_waarde(v.stepup.overzet);
    toon_bericht(
        c, {.soort = melding_fout,
            .nl1 = "De overzetverhouding van de step-up transformator staat op " + r +
                   ", en dat is niet mogelijk.\r(Minimum is 0,01, en wordt nu op 1,0 gezet).",
            .en1 = "The ratio of the stepup transform is set to" + r +
                   ", and that's not possible.\r(Minimum is 0.01, and will now be set to 1.0).",
            .de1 = "Das Übersetzungsverhältnis des Step-up-Transformators ist auf " + r +
                   " gesetzt, und das ist nicht möglich.\r(Minimum ist 0,01, wird jetzt auf 1,0 gesetzt)."});
    v.stepup.overzet = 1.0;
  }
  if (v.UPS.Ik < 0.001) wis_ups_keuze(v);
}
