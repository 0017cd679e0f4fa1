#pragma once
// TEMPORARY: routines of other parts of the program that the project file calls and that are not yet
// available to it. Their owners install them at start-up (or the calls become direct ones once the
// routines are in place). While a routine is not installed its step is left out.
#include <QString>
#include <QStringList>
#include <functional>

#include "model/lijst2.h"
#include "model/lijst5.h"

struct ProjectbestandKoppelingen {
  // Catalogue look-ups of the block reader: check the serial number, set the sequence number, and
  // report and replace a type that is no longer in the catalogue.
  std::function<void(int module, int deel, lijst2& kabel)> meld_vervangend_kabeltype;
  std::function<void(int module, int deel, lijst5& veiligheid)> meld_vervangend_veiligheidtype;
  // Forget which obsolete types were reported, so that each is reported again once per load.
  std::function<void()> wis_gemelde_kabeltypen;
  std::function<void()> wis_gemelde_veiligheidtypen;

  // The lines of notes pad 1 and 2 (index 1 and 2).
  std::function<QStringList(int pad)> geef_notities;
  std::function<void(int pad, const QStringList& regels)> zet_notities;

  // The progress window.
  std::function<void(const QString& nl, const QString& en, const QString& de, int stappen, double fractie)>
      toon_splash;
  std::function<void()> stap_splash;
  std::function<void()> sluit_splash;

  // Main window: rebuild the recent-files menu.
  std::function<void(const QString& sleutel, int breedte)> vul_lastfiles_menu;
  // Ask whether switched-off tips are to be shown again.
  std::function<void()> vraag_tips_weer_tonen;
};

extern ProjectbestandKoppelingen projectbestand_koppelingen;
