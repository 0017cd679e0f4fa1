#pragma once
// What the About box shows and how its conditions fold open and shut.
#include <QString>
#include <QtGlobal>

struct AboutTeksten {
  QString versie;    // L_Version
  QString bedrijf;   // L_company
  QString programma; // L_Copyright
  QString systeem;   // L_windows_versie
  QString geheugen;  // L_RAM
  QString sluiten;   // caption of B_close
};

// The texts for a showing at start-up (`bij_start`) or from the menu, with the computer's memory in bytes.
AboutTeksten maak_about_teksten(bool bij_start, qint64 totaal_bytes, qint64 vrij_bytes);
// Whole gibibytes, halves to the even neighbour.
int geheugen_gib(qint64 bytes);
// Physical memory of this computer and the part available now (0 when unknown).
void lees_geheugen(qint64& totaal_bytes, qint64& vrij_bytes);

// The conditions of use shown under the buttons (the same document as the first-run dialog's).
QString geef_voorwaarden_bestand();
QString lees_voorwaarden();

// The conditions button: the new height and top of the box, and whether Close takes the focus.
struct AboutMaat {
  int hoogte = 0;
  int top = 0;
  bool focus_sluiten = false;
};
AboutMaat about_voorwaarden_maat(int hoogte, int sluiten_onder, int memo_onder, double schermfactor);
