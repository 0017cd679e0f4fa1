#pragma once
// A presenter that answers dialogs from a script and records every dialog, so that a test can
// assert the exact text a check shows and choose what the "user" answers.
#include <QDate>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "common/keuzelijst.h"
#include "common/notities.h"
#include "common/presenter.h"
#include "common/voortgang.h"
#include "common/waardeopvragen.h"

struct OpgenomenMelding {
  MeldingArgs args;     // as the caller gave it
  MeldingArgs getoond;  // as the dialog resolved it (standard captions normalised and translated)
  int taal = 1;         // the language it was shown in
  int antwoord = 1;     // 1, 7 or 2

  // Text of line 0 or 1 and the caption of button 0 to 2, as shown.
  QString regel(int r) const { return getoond.tekst[taal][r]; }
  QString knop(int k) const { return getoond.knop[taal][k]; }
};

// The user's answer to a value query: OK or Cancel, and what was typed or picked per row (1-4).
struct WaardeAntwoord {
  bool ok = true;
  std::map<int, QString> teksten;
  std::map<int, int> indexen;
};

struct OpgenomenPlaatje {
  QString titel, bestand;
  bool half_scherm = false;
};

class ScriptedPresenter : public Presenter {
 public:
  int melding(const MeldingArgs& args, int taal) override { return melding_tonen(args, args, taal); }
  int melding_tonen(const MeldingArgs& gegeven, const MeldingArgs& klaar, int taal) override;
  void eenvoudige_melding(const QString& tekst) override;
  bool waarde_opvragen(WaardeopvragenVenster& venster) override;
  int lijst_tonen(LijstVenster& venster) override;
  void voortgang_tonen(const SplashVenster& venster) override { voortgang.push_back(venster); }
  void voortgang_bijwerken(const SplashVenster& venster) override {
    if (!voortgang.empty()) voortgang.back() = venster;
    ++voortgang_herschilderd;
  }
  void voortgang_sluiten() override { ++voortgang_gesloten; }
  void plaatje_tonen(const QString& titel, const QString& bestand, bool half) override {
    plaatjes.push_back({titel, bestand, half});
  }
  bool datum_kiezen(QDate& datum) override;
  void notitieblok_tonen(int pad, const NotitieVenster& venster) override {
    notitievensters.push_back({pad, venster});
  }
  void printerlogo_bewerken(bool liggend) override { logoformulieren.push_back(liggend); }
  bool printer_kiezen() override { return printer_kiezen_antwoord; }
  void toon_help(const QString& tag) override { helptags.push_back(tag); }

  // The next messages are answered with these results (1, 7 or 2), in order; afterwards button 1.
  void antwoord(int resultaat) { antwoorden.push_back(resultaat); }
  // The next value queries; afterwards OK with the boxes as the caller filled them.
  void antwoord_waarde(WaardeAntwoord a) { waarde_antwoorden.push_back(std::move(a)); }
  // The next lists: the entry chosen, or -1 for Cancel; afterwards OK on the preselected entry.
  void antwoord_lijst(int index) { lijst_antwoorden.push_back(index); }

  void wis() { *this = ScriptedPresenter(); }

  std::vector<OpgenomenMelding> meldingen;
  std::vector<QString> eenvoudig;
  std::deque<int> antwoorden;
  std::vector<WaardeopvragenVenster> waardevragen;  // each as it was shown
  std::deque<WaardeAntwoord> waarde_antwoorden;
  std::vector<LijstVenster> lijsten;
  std::deque<int> lijst_antwoorden;
  std::vector<SplashVenster> voortgang;
  int voortgang_herschilderd = 0;
  int voortgang_gesloten = 0;
  std::vector<OpgenomenPlaatje> plaatjes;
  std::optional<QDate> datum_antwoord;  // empty: the user cancels
  std::vector<std::pair<int, NotitieVenster>> notitievensters;
  std::vector<bool> logoformulieren;
  bool printer_kiezen_antwoord = true;
  std::vector<QString> helptags;  // the help viewer opened on these tags, in order
};

// The presenter installed for every test; reset before each test.
ScriptedPresenter& test_presenter();
