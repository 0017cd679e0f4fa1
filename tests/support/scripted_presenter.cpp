#include "scripted_presenter.h"

int ScriptedPresenter::melding_tonen(const MeldingArgs& gegeven, const MeldingArgs& klaar, int taal) {
  OpgenomenMelding m;
  m.args = gegeven;
  m.getoond = klaar;
  m.taal = taal;
  if (!antwoorden.empty()) {
    m.antwoord = antwoorden.front();
    antwoorden.pop_front();
  }
  meldingen.push_back(m);
  return m.antwoord;
}

void ScriptedPresenter::eenvoudige_melding(const QString& tekst) {
  eenvoudig.push_back(tekst);
}

bool ScriptedPresenter::waarde_opvragen(WaardeopvragenVenster& venster) {
  waardevragen.push_back(venster);
  if (waarde_antwoorden.empty()) return true;
  const WaardeAntwoord a = waarde_antwoorden.front();
  waarde_antwoorden.pop_front();
  for (const auto& [rij, index] : a.indexen) venster.CbB_edit(rij).zet_itemindex(index);
  for (const auto& [rij, tekst] : a.teksten) {
    Keuzeveld& box = venster.CbB_edit(rij);
    box.text = tekst;
    box.itemindex = static_cast<int>(box.items.indexOf(tekst));
  }
  return a.ok;
}

int ScriptedPresenter::lijst_tonen(LijstVenster& venster) {
  lijsten.push_back(venster);
  if (lijst_antwoorden.empty()) return 1;
  const int index = lijst_antwoorden.front();
  lijst_antwoorden.pop_front();
  if (index < 0) return 2;
  venster.ListBox1.zet_itemindex(index);
  return 1;
}

bool ScriptedPresenter::datum_kiezen(QDate& datum) {
  if (!datum_antwoord) return false;
  datum = *datum_antwoord;
  return true;
}

ScriptedPresenter& test_presenter() {
  static ScriptedPresenter p;
  return p;
}
