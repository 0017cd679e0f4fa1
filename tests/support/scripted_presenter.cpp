#include "scripted_presenter.h"

int ScriptedPresenter::melding(const MeldingArgs& args, int taal) {
  OpgenomenMelding m;
  m.args = args;
  m.taal = taal;
  if (!antwoorden.empty()) {
    m.antwoord = antwoorden.front();
    antwoorden.pop_front();
  }
  meldingen.push_back(m);
  return m.antwoord;
}

void ScriptedPresenter::eenvoudige_melding(const QString& tekst) { eenvoudig.push_back(tekst); }

ScriptedPresenter& test_presenter() {
  static ScriptedPresenter p;
  return p;
}
