#pragma once
// What the follow-up queries share: messages built per language, the "open help" button that shows the
// help and then the same message again, typed numbers read the way the input fields read them, and
// the query texts of the languages the queries do not name.
#include <QString>
#include <array>

#include "common/melding.h"
#include "common/waardeopvragen.h"

using Tweeregels = std::array<QString, 2>;
using Drieknoppen = std::array<QString, 3>;

// A message with its lines in Dutch, English and German and its buttons per language. A standard Dutch
// caption ("OK", "niet meer tonen", "open help", ...) is translated by the dialog itself, so the English
// and German captions need only be given where the Dutch one is not standard.
MeldingArgs maak_vervolgmelding(int soort, const QString& onderwerp, const Tweeregels& nl,
                                const Tweeregels& en, const Tweeregels& de, const Drieknoppen& knoppen_nl,
                                const Drieknoppen& knoppen_en = {}, const Drieknoppen& knoppen_de = {},
                                int focus = 1);

// Shows the message until the answer is another than button 3 ("open help"); each time that button is
// chosen, `zet_help` sets the help context and the help opens as F1 opens it. Returns the last answer.
int toon_melding_met_helpknop(const MeldingArgs& args, void (*zet_help)());

// A typed number, already through maak_invoer_numeriek: blanks around it are ignored and the number is
// read from the start. `waarde` gets what was read up to the first character that does not fit (0 when
// nothing fits); the result is true when the whole text was the number.
bool lees_reeel_uit_invoer(const QString& tekst, double& waarde);
// The same for a whole number (no decimal part).
bool lees_geheel_uit_invoer(const QString& tekst, int& waarde);

// Query texts of a language left empty (French, Spanish) take the English ones.
void vul_ontbrekende_talen_aan(WaardeopvragenArgs& args);

// Sets caption, labels and hint of a query row from the Dutch, English and German texts.
void zet_queryteksten(std::array<QString, waardeopvragen_talen>& veld, const QString& nl, const QString& en,
                      const QString& de);

// Whether a yes/no box of a query shows "yes" in any of the languages ("ja", "yes", "oui", "sí", ...).
bool is_ja_antwoord(const QString& tekst);
