#pragma once
// The program's own text files: Windows-1252 with CR LF, one value per line.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

class QFile;

// A text file opened for reading or for writing. Reading never raises: a line past the end is
// empty and sets eof(). Writing keeps the first failure in fout().
class TekstBestand {
 public:
  TekstBestand();
  ~TekstBestand();
  TekstBestand(const TekstBestand&) = delete;
  TekstBestand& operator=(const TekstBestand&) = delete;

  bool open_lezen(const QString& naam, int* fout_nr = nullptr);
  bool open_schrijven(const QString& naam, int* fout_nr = nullptr);
  void sluit();
  bool is_open() const;
  const QString& naam() const { return naam_; }

  // Reading.
  QString lees_regel();
  bool eof() const;
  void sla_over(int tekens);  // skips single characters; line ends count as characters
  int regelnummer() const { return regelnummer_; }
  // Hands the bytes of a file opened for reading over, undecoded, and closes it.
  QByteArray neem_inhoud();

  // Writing; each line ends in CR LF.
  void schrijf_regel(const QString& regel);
  void schrijf_int(qint64 waarde);
  void schrijf_real(double waarde);  // " 1.23456789012345E+0001"
  void schrijf_bool(bool waarde);    // "TRUE" / "FALSE"
  bool fout() const { return schrijf_fout_; }

 private:
  QString naam_;
  QByteArray inhoud_;  // the whole file as read; a line is decoded when it is read
  qsizetype pos_ = 0;
  int regelnummer_ = 0;
  bool lezen_ = false;
  bool open_ = false;
  bool schrijf_fout_ = false;
  std::unique_ptr<QFile> bestand_;
};

// A real in the platform's default notation: 23 characters, sign or blank, d.ddddddddddddddE+dddd,
// always with a point, whatever the locale. Not finite: " Nan", " +Inf", " -Inf".
QString formatteer_real(double waarde);
// The 23 characters of a finite value.
void formatteer_eindig_real(double waarde, char uit[23]);

// Numbers in files and settings, read the same in every locale: the whole text is one decimal number
// (an optional sign, digits with at most one point, an optional exponent; for a whole number digits
// only). False for anything else, for a value out of range and for a real that is not finite.
bool lees_bestandsgetal(QStringView tekst, double& waarde);
bool lees_bestandsgeheel(QStringView tekst, qint64& waarde);

QString geef_temp_map();
QString geef_mijn_documenten_map();
QString geef_io_fouttekst(int fout_nr);
bool open_tekstbestand_lezen(TekstBestand& f, const QString& naam, bool stoppen, int aanroep_nr);
bool open_tekstbestand_schrijven(TekstBestand& f, const QString& naam, bool stoppen);
bool check_bestandsversie(TekstBestand& f, const QString& naam, int versie, bool melden);
bool lees_boolean_regel(TekstBestand& f);
void sla_tekens_over(TekstBestand& f, int aantal);

// Line list with a caller-kept cursor (-1 before the first line).
bool laad_bestand_in_lijst(QStringList& lijst, const QString& naam, int& cursor);
void lees_volgende_regel(const QStringList& lijst, QString& regel, int& cursor);
bool vrij_lijst(QStringList& lijst);

bool is_bestand_leesbaar(const QString& naam);
bool is_alleen_lezen(const QString& naam);
bool zet_alleen_lezen(const QString& naam, bool alleen_lezen);
bool verwijder_bestand(const QString& naam, bool melden, bool eerst_schrijfbaar);
bool kopieer_bestand(const QString& bron, const QString& doel, bool vervangen, bool vragen, bool stoppen,
                     bool melden);
// Writes `inhoud` to `naam` through a temporary file beside it ("<name>.ampora-XXXXXX.tmp"), on disk
// before it is renamed over `naam`: until then the old file stays as it was, and on failure it is
// untouched and the temporary file gone. `fout`: the operating system's text of the failure. Removes
// the temporary files an interrupted earlier write of `naam` left behind. Any thread. `rechten_houden`:
// the new file keeps the permissions of the one it replaces (else the user's defaults).
bool schrijf_bestand_veilig(const QString& naam, const QByteArray& inhoud, QString& fout,
                            bool rechten_houden = true);
// The same, written piece by piece as it is made: the temporary file is opened at once, `schrijf`
// appends (false once a write failed; the rest is then not written), `voltooi` replaces the file only
// when everything reached the disk (false with `fout` otherwise). Without `voltooi` the temporary file
// goes and the file is left as it was. `op_achtergrond`: the pieces after the first are copied and
// written on a thread of its own, beside the making of the next (a failure then shows at a later
// `schrijf` or at `voltooi`).
class VeiligeSchrijver {
 public:
  explicit VeiligeSchrijver(const QString& naam, bool rechten_houden = true, bool op_achtergrond = false);
  ~VeiligeSchrijver();
  VeiligeSchrijver(const VeiligeSchrijver&) = delete;
  VeiligeSchrijver& operator=(const VeiligeSchrijver&) = delete;
  bool schrijf(const char* data, qsizetype n);
  bool voltooi(QString& fout);

 private:
  class Achtergrond;
  bool schrijf_nu(const char* data, qsizetype n);
  QString naam_;
  QByteArray doel_, tijdelijk_;
  int fd_ = -1;
  std::atomic<int> fout_nr_{0};
  qint64 geschreven_ = 0;
  bool op_achtergrond_ = false;
  int stukken_ = 0;
  std::unique_ptr<Achtergrond> achtergrond_;
};
// The bytes of a file; `fout_nr` the operating system's error number when it cannot be read.
bool lees_bestand_bytes(const QString& naam, QByteArray& inhoud, int& fout_nr);
void ruim_tijdelijke_kopieen_op(const QString& naam);

qint32 geef_bestandsgrootte(const QString& naam);
QString geef_bestandsdatum(const QString& naam);
bool check_extensie(QString& naam, const QString& extensie, bool strippen, bool toevoegen);

// Decoding and encoding of the program's code page.
QString decodeer_ansi(QByteArrayView bytes);
// The Windows code-page byte of a character (the five bytes the code page leaves undefined stand for the
// control characters of their own code); -1 where the code page has none.
int cp1252_byte(char32_t c);
// The line of `tekst` that starts at byte `van`, without its end (CR LF, CR or LF); `volgende` is set to
// where the next line starts. A line end at the end of the text starts no further line.
QByteArrayView regel_vanaf(QByteArrayView tekst, qsizetype van, qsizetype& volgende);
QByteArray codeer_ansi(const QString& tekst);
