#pragma once
// A presenter that answers dialogs from a script and records every message, so that a test can
// assert the exact text a check shows and choose which button the "user" presses.
#include <deque>
#include <vector>

#include "common/presenter.h"

struct OpgenomenMelding {
  MeldingArgs args;  // as resolved by the dialog (captions translated)
  int taal = 1;      // the language it was shown in
  int antwoord = 1;  // 1, 7 or 2

  // Text of line 0 or 1 in the shown language.
  QString regel(int r) const { return args.tekst[taal][r]; }
  QString knop(int k) const { return args.knop[taal][k]; }
};

class ScriptedPresenter : public Presenter {
 public:
  int melding(const MeldingArgs& args, int taal) override;
  void eenvoudige_melding(const QString& tekst) override;

  // The next messages are answered with these results (1, 7 or 2), in order; afterwards button 1.
  void antwoord(int resultaat) { antwoorden.push_back(resultaat); }
  void wis() {
    meldingen.clear();
    eenvoudig.clear();
    antwoorden.clear();
  }

  std::vector<OpgenomenMelding> meldingen;
  std::vector<QString> eenvoudig;
  std::deque<int> antwoorden;
};

// The presenter installed for every test; reset before each test.
ScriptedPresenter& test_presenter();
