#pragma once
// The language switches: the dialog-button texts, every registered window and the steps other parts add
// take the texts of Dutch, English or German, under one progress window of four steps.
#include <functional>

// The switches (the dispatcher zet_schermteksten_taal calls the one of the current language). `voortgang`
// is the overall fraction the progress window shows, -1 for none.
void laad_schermteksten_NL(double voortgang);
void laad_schermteksten_EN(double voortgang);
void laad_schermteksten_DE(double voortgang);

// The text procedures inside the switches: they advance the open progress window exactly four times.
void zet_schermteksten_NL();
void zet_schermteksten_EN();
void zet_schermteksten_DE();

// Installs the three switches as the dispatcher's procedures.
void installeer_taalwissel();

// Work another part adds to every switch, told the language: before the windows get their texts or after them
// (texts that code builds from the new texts).
void registreer_taalwissel_stap(std::function<void(int taal)> stap, bool voor_de_vensters = false);
