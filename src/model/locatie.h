#pragma once
// The caption that tells the user where a message comes from: the module, the part of it and the
// caller's name for the object, with "Afkomstig van: " in front and the dialog's style mark at the
// end ("B" when a module is coupled to the transformer calculation, else "b"). It is the subject
// line of every located message; call-site numbers never go into it.
#include <QString>

// Empty for module 0, and for the single-cable circuit itself (module 1, part 0) while that module
// is not coupled to the transformer module.
QString geef_locatie_omschrijving(int modulenummer, int deelnummer, const QString& naam);

// The module's name ("Enkelvoudige kabelberekeningsmodule" ...); an unknown module gives the number
// between an error word and "-" (" -fout7-"), or the bare number in the languages without texts.
void geef_modulenaam(int modulenummer, QString& tekst);
