#include "app/afsluiten.h"

#include <algorithm>

#include "app/bestandscommandos.h"
#include "app/hoofdvenster.h"
#include "common/bezig.h"
#include "common/melding.h"
#include "common/tekstbestand.h"
#include "model/gedeelde_waarden.h"

bool do_vraag_afsluiten() {
  MeldingArgs m;
  m.soort = melding_vraag;
  m.tekst[0][0] = QStringLiteral("Wilt u AMPORA verlaten of eerst de huidige gegevens opslaan?");
  m.tekst[1][0] = QStringLiteral("Do you want to exit AMPORA, or save the data first?");
  m.tekst[2][0] = QStringLiteral("Wollen Sie AMPORA beenden oder zuerst die aktuellen Daten speichern?");
  m.knop[0] = {QStringLiteral("&Beëindigen"), QStringLiteral("&Opslaan"), QStringLiteral("&Cancel")};
  m.knop[1] = {QStringLiteral("&Exit"), QStringLiteral("&Save"), QStringLiteral("&Cancel")};
  m.knop[2] = {QStringLiteral("&Beenden"), QStringLiteral("&Speichern"), QStringLiteral("&Cancel")};
  m.focus = 3;
  bool eindigt = false;
  switch (toon_melding(m)) {
    case melding_knop1:
      // A save or background copy still writing finishes first; the lock stays taken to the end.
      wacht_op_vrijgave();
      do_programma_beeindigen();
      eindigt = true;
      break;
    case melding_knop2:
      if (do_opslaan_als()) {
        do_programma_beeindigen();
        eindigt = true;
      }
      break;
    default:
      break;
  }
  huidig_scherm = 0;
  return eindigt;
}

void do_programma_beeindigen() {
  verwijder_tijdelijke_bestanden();
  hoofdvenster().beeindig_programma();
}

void verwijder_tijdelijke_bestanden() {
  const int aantal = std::clamp(tijdelijke_bestanden_aantal, 0, tijdelijke_bestanden_max);
  for (int i = 1; i <= aantal; ++i) verwijder_bestand(tijdelijke_bestanden[i], false, false);
}
