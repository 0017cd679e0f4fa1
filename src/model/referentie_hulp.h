#pragma once
// Small pieces shared by the loaders of the reference data files: the folders, the strict number
// conversions of the file layouts and a reader of numbers separated by blanks and line ends.
#include <QString>

class TekstBestand;

// The folders of the data files. Until the program body keeps its own folder settings these follow
// the program folder: "<programmamap>/DataAlg" and "<programmamap>/Protectiontypes".
QString referentie_dataalg_map();
QString referentie_protectiontypes_map();

#include "model/locatie.h"

// The standard integer conversion: leading blanks and a sign, then digits and nothing after them.
// `ok` is false for anything else; the value is then that of the leading digits, or 0.
int lees_geheel(const QString& tekst, bool* ok = nullptr);

// The standard real conversion: leading blanks, a point as decimal separator, nothing after the
// number. False (and 0) for anything else, NaN and infinities included.
bool lees_reeel(QStringView tekst, double& waarde);

// A typed number as the dialogs read it: the text normalised ("," for ".") and its longest leading part
// that is a number; 0 when there is none.
double lees_voorste_getal(const QString& tekst);

// Reads numbers from a text file as a stream: blanks, tabs and line ends separate them; a number
// sought at the end of the file reads as 0 without error.
class GetalLezer {
 public:
  explicit GetalLezer(TekstBestand& f);

  // The next number. False when its characters do not form a number (the value is then 0).
  bool lees(double& waarde);
  // True when the last number read ended its line or the file.
  bool einde_regel() const;
  // Goes to the start of the next line.
  void volgende_regel();
  bool eof() const { return pos_ >= inhoud_.size(); }

 private:
  QString inhoud_;  // every line ended by '\n'
  qsizetype pos_ = 0;
};

// Text of the input/output error "invalid numeric input" of a data file, with the file name.
void meld_ongeldig_getal(const QString& bestand);
