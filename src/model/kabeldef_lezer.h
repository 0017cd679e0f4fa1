#pragma once
// Reading the defaults file "kabel.def": value lines with an 80-character label column, text lines,
// and the end lines of the first four sections.
//
// The file is read line by line: every value takes exactly one line (a row of 31 may run on over
// number-only lines), so a line with a short label, an empty value or a value that does not convert
// spoils only its own value. Such a value keeps what its target held; the faults are counted and shown
// together in one message when the file has been read. A section whose end line is not where it should
// be is reported once and reading picks up again after its end line, so the later sections still read
// right.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <vector>

constexpr int kabeldef_labelbreedte = 80;
constexpr int kabeldef_lijst_max = 31;
constexpr int kabeldef_aanroep_openen = 887;

using KabeldefLijst = std::array<double, kabeldef_lijst_max + 1>;  // [1..31]

class KabeldefLezer {
 public:
  // Opens the file through the common open routine, which reports a failure and ends the program
  // (exit code 3). False when the file could not be opened.
  bool open(const QString& naam);
  // Takes the lines of a file already in memory (tests, benchmark).
  void open_regels(const QString& naam, std::vector<QString> regels);
  void sluit();
  bool is_open() const { return open_; }
  const QString& naam() const { return naam_; }
  int regelnummer() const { return pos_; }  // lines read so far
  bool eof() const { return byte_pos_ >= inhoud_.size(); }

  // A text line (title, separator), not used.
  void sla_regel_over();
  // The value part of a value line as text, blanks included.
  void lees(QString& doel);
  void lees(double& doel);
  void lees(int& doel);
  // A whole number that must lie in laagste..hoogste; outside it the target keeps its value and a fault
  // is counted (a code that indexes a table).
  void lees_bereik(int& doel, int laagste, int hoogste);
  // A flag: the character right after the label column, J/j/Y/y true, anything else false.
  void lees(bool& doel);
  // A flag that only J or j sets.
  void lees_alleen_j(bool& doel);
  // A value line that is read and not used.
  void sla_waarde_over();
  // Up to 31 numbers from one value line into [1..]; returns how many were read (the rest of the
  // list keeps its values).
  int lees_lijst(KabeldefLijst& doel);
  // Exactly 31 numbers into [1..31]; may run on over lines that hold only numbers.
  void lees_rij(KabeldefLijst& doel);

  // Marks where section `sectie` (1..24) begins, for the re-alignment of the end check.
  void begin_sectie(int sectie);
  // End of sections 1..4: a text line and an end line whose value is "blank". A mismatch shows the
  // section's message, which stands for the faulty values of that section too, and reading goes on
  // after the section's end line. True when the end was right.
  bool check_einde_sectie(int sectie);

  // Faults other than the end lines, counted while reading.
  int aantal_fouten() const { return aantal_fouten_; }
  // Shows the counted faults in one message (nothing when there were none).
  void meld_fouten();

 private:
  // The file stays as its bytes (one byte is one character of the code page); a value is decoded
  // only when it is a text.
  // The next line; false past the end of the file.
  bool volgende_regel(QByteArrayView& regel);
  // The value part of the next value line; false (and a fault counted) when the line ends within the
  // label column. Past the end of the file: empty, and the end is noted.
  bool waarde_deel(QByteArrayView& waarde, bool& voorbij_einde);
  void noteer_fout(const QString& soort, int regel, QByteArrayView inhoud);

  QString naam_;
  QByteArray inhoud_;
  qsizetype byte_pos_ = 0;  // start of line pos_
  int pos_ = 0;
  int sectie_begin_ = 0;
  qsizetype sectie_begin_byte_ = 0;
  int fouten_bij_sectie_begin_ = 0;
  bool open_ = false;
  int aantal_fouten_ = 0;
  QString eerste_fout_;
  bool einde_gemeld_ = false;
};

// Conversions of the defaults file: a number with a point as decimal separator, optionally signed and
// with an exponent; an integer in the signed 32-bit range. False when the text is not one.
bool kabeldef_getal(QByteArrayView tekst, double& waarde);
bool kabeldef_geheel(QByteArrayView tekst, int& waarde);
