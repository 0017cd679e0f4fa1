#include "app/kabelu1_beveiliging.h"

#include "app/kabelu1_invoer.h"
#include "app/kabelu1_meldhulp.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "dialogs/protection/veiligheidgegevens.h"
#include "dialogs/protection/wizard_veiligheidkeuze.h"
#include "engine/ontwerpstroom.h"
#include "model/bereikcontrole.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

namespace {
constexpr double magnetisch_niet_ingesteld = 1000;
constexpr int temp_panel_standaard = 99;

// The design current first: the device dialog needs it. False when the user stopped in its messages.
bool ontwerpstroom_berekend() {
  double p_as = 0, p_in = 0;
  bool afbreken = false;
  bereken_ontwerpstroom(1, 0, QString(), p_as, p_in, enkel_circuit, enkel_kabel, enkel_veiligheid, afbreken);
  return !afbreken;
}

void meld_temp_panel() {
  const lijst5& v = enkel_veiligheid;
  const int type = v.veiligheidtype_volgnr;
  if (type < 1 || type > max_veiligheidtypen) return;
  const int calibratie = veiligheidstypen.calibratietemp_veiligheid[type];
  if (v.temp_panel < calibratie)
    meld_tenzij_gezien(
        getoond_melding_061, melding_info,
        {"U heeft een lagere temperatuur in de schakelkast ingesteld dan de standaard temperatuur van de "
         "beveiliging. Dit kan leiden tot een dikkere kabeldoorsnede voor het criterium thermische "
         "belasting!",
         "Dit kan ook leiden tot de keuze van een kleinere beveiliging en daardoor een dunnere kabel.",
         "You have set a lower temperature in the switch panel than the standard temperature value of the "
         "protection device. This can lead to a thicker cable cross-section for the thermal load criterion!",
         "This can also lead to the selection of a smaller protection device and therefore thinner cable.",
         "Sie haben eine niedrigere Temperatur im Schaltschrank eingestellt als die Standardtemperatur der "
         "Schutzeinrichtung. Das kann zu einem dickeren Kabelquerschnitt für das Kriterium thermische "
         "Belastung "
         "führen!",
         "Das kann auch zur Wahl einer kleineren Schutzeinrichtung und damit eines dünneren Kabels führen."});
  if (v.temp_panel > calibratie)
    meld_tenzij_gezien(
        getoond_melding_062, melding_waarschuwing,
        {"U heeft een hogere temperatuur in de schakelkast ingesteld dan de standaard temperatuur van de "
         "beveiliging. Dit kan leiden tot een dunnere kabeldoorsnede voor het criterium thermische "
         "belasting!",
         "Bij lagere temperaturen zou de kabel dan te dun zijn wat betreft de beveiliging.\rDit kan ook "
         "leiden "
         "tot de keuze van een grotere beveiliging en daardoor een dikkere kabel!",
         "You have set a higher temperature in the switch panel than the standard temperature value of the "
         "protection device. This can lead to a thinner cable cross-section for the thermal load criterion!",
         "At colder temperatures, the cable would then be too thin in terms of protection.\rThis can also "
         "lead "
         "to the selection of a larger protection and therefore thicker cable!",
         "Sie haben eine höhere Temperatur im Schaltschrank eingestellt als die Standardtemperatur der "
         "Schutzeinrichtung. Das kann zu einem dünneren Kabelquerschnitt für das Kriterium thermische "
         "Belastung "
         "führen!",
         "Bei kälteren Temperaturen wäre das Kabel dann bezüglich der Schutzeinrichtung zu dünn.\rDas kann "
         "auch "
         "zur Wahl einer größeren Schutzeinrichtung und damit eines dickeren Kabels führen!"});
}
}  // namespace

void wijzig_veiligheid_plus(const QString& tekst) {
  check_maximum_waarde(1, 0, QString(), tekst, enkel_veiligheid.fuse_plus);
}

bool wijzig_veiligheid_parallel(const QString& tekst) {
  int n = 0;
  if (!lees_invoer_geheel(tekst, n) || n < 1) {
    enkel_veiligheid.fuse_parallel_ingesteld_door_gebruiker = 1;
    return false;
  }
  enkel_veiligheid.fuse_parallel_ingesteld_door_gebruiker = n;
  return true;
}

bool wijzig_magnetisch(const QString& tekst) {
  if (tekst.trimmed() == QStringLiteral("-")) {
    enkel_veiligheid.magnetische_instelling = magnetisch_niet_ingesteld;
    return true;
  }
  double w = 0;
  if (!lees_invoer_reeel(tekst, w)) return false;
  enkel_veiligheid.magnetische_instelling = w;
  return true;
}

bool wijzig_instantaneous(const QString& tekst) {
  double w = 0;
  if (!lees_invoer_reeel(tekst, w)) return false;
  enkel_veiligheid.instantaneous_instelling = w;
  return true;
}

bool wijzig_temp_panel(int index, const QString& tekst) {
  int temp = temp_panel_standaard;
  if (index != 0) {
    double w = 0;
    if (!lees_invoer_reeel(tekst, w)) return false;
    if (!eenheden_metrisch) w = fahrenheit_naar_celsius(w);
    temp = naar_geheel(w);
  }
  enkel_veiligheid.temp_panel = temp;
  voorbeveiliging.temp_panel = temp;
  if (temp != temp_panel_standaard) meld_temp_panel();
  return true;
}

bool wijzig_veiligheidtype(int volgnr) {
  const lijst5 vorig_bewaard = veiligheid_vorig;
  veiligheid_vorig = enkel_veiligheid;
  if (!ontwerpstroom_berekend()) {
    veiligheid_vorig = vorig_bewaard;
    return false;
  }
  if (!edit_veiligheidgegevens(1, 0, QString(), enkel_veiligheid.veiligheidtype_volgnr, volgnr, enkel_circuit,
                               enkel_kabel, enkel_veiligheid, false, false, false, false)) {
    veiligheid_vorig = vorig_bewaard;
    return false;
  }
  if (is_veiligheid_speciaal(enkel_veiligheid) || is_soort_20(enkel_veiligheid))
    enkel_veiligheid.fuse_in_serie = false;
  return true;
}

bool kies_veiligheidtype_uit_lijst(int x, int y, bool favorieten) {
  const lijst5 vorig_bewaard = veiligheid_vorig;
  veiligheid_vorig = enkel_veiligheid;
  if (!favorieten && !ontwerpstroom_berekend()) {
    veiligheid_vorig = vorig_bewaard;
    return false;
  }
  if (kies_type_veiligheid(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, x, y, false, false, false,
                           favorieten))
    return true;
  if (favorieten) enkel_veiligheid = veiligheid_vorig;
  veiligheid_vorig = vorig_bewaard;
  return false;
}

bool kies_veiligheidtype_met_wizard() {
  const lijst5 voor_wizard = enkel_veiligheid;
  if (!ontwerpstroom_berekend()) return false;
  if (!toon_wizard_veiligheidkeuze(1, 0, QString(), enkel_circuit, enkel_veiligheid, true)) {
    enkel_veiligheid = voor_wizard;
    return false;
  }
  meld(melding_info,
       {"De wizard heeft een type beveiliging geselecteerd. In het hierna volgende invulblad kunt u "
        "verdere instellingen voor deze beveiliging instellen.",
        QString(),
        "The wizard has selected a protection device type. You may select further settings for this "
        "protection type in the following form.",
        QString(),
        "Der Wizard hat einen Typ Schutzeinrichtung ausgewählt. Im folgenden Formular können Sie "
        "weitere Einstellungen für diese Schutzeinrichtung vornehmen.",
        QString()},
       QStringLiteral("Ok"));
  const int nr = enkel_veiligheid.veiligheidtype_volgnr;
  if (!edit_veiligheidgegevens(1, 0, QString(), nr, nr, enkel_circuit, enkel_kabel, enkel_veiligheid, false,
                               false, false, false)) {
    enkel_veiligheid = voor_wizard;
    return false;
  }
  return true;
}

void wissel_vorige_veiligheid() {
  std::swap(enkel_veiligheid, veiligheid_vorig);
}

bool meld_electronictrip() {
  if (getoond_melding_011 != 0) return true;
  const int antwoord = meld(
      melding_info,
      {"Hierna wordt het instellingenblad geopend om de karakteristiek van de electronische trip unit in te "
       "stellen.",
       QString(),
       "After this the settings sheet will open to set the characteristic of the electronic trip unit.",
       QString(),
       "Hiernach wird das Einstellungsblatt geöffnet, um die Kennlinie der elektronischen Auslöseeinheit "
       "einzustellen.",
       QString()},
      QStringLiteral("Ok"), QStringLiteral("Annuleren"), QStringLiteral("Niet meer tonen"));
  if (antwoord == melding_knop2) return false;
  if (antwoord == melding_knop3) getoond_melding_011 = 1;
  return true;
}

void neem_electronictrip_over() {
  enkel_veiligheid.magnetische_instelling = enkel_veiligheid.dt_i1;
}
