#pragma once
// The value lines of project files: one value per line in the program's code page with CR LF.
// Integers in plain decimal, reals in the fixed 23-character form (" 2.30000000000000E+0002"),
// Booleans "TRUE"/"FALSE", texts on one line. A text holding a character the code page lacks, a
// control character (a line break would shift every following line) or the sequence "&#" is written
// with numeric references ("&#8364;"), which the reader turns back; every other text is written as it
// stands, so files stay readable by programs that know nothing of the references.
//
// RegelSchrijver builds a file in memory; RegelLezer walks one line by line with the line number,
// refuses a line that is not exactly one value of the kind expected or a file that ends too early,
// and keeps the first refusal.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ---- writing ----------------------------------------------------------------------------------

class RegelSchrijver {
 public:
  explicit RegelSchrijver(qsizetype verwachte_grootte = 1 << 20);
  // Hands the bytes to `afvoer` in pieces of about `stuk` as they are made, instead of keeping them
  // whole (a save writes the file while it makes it); `spoel` hands over the last piece.
  explicit RegelSchrijver(std::function<void(const char*, qsizetype)> afvoer,
                          qsizetype stuk = qsizetype(1) << 20);
  void spoel();

  void regel(std::string_view ascii) {  // a fixed line such as a section header
    const qsizetype n = static_cast<qsizetype>(ascii.size());
    char* uit = ruimte_voor(n + 2);
    std::memcpy(uit, ascii.data(), static_cast<std::size_t>(n));
    sluit_regel(uit + n);
  }
  void geheel(qint64 waarde) {
    char* uit = ruimte_voor(22);
    sluit_regel(std::to_chars(uit, uit + 20, waarde).ptr);
  }
  void reeel(double waarde);
  void boolean(bool waarde) {
    // Eight bytes copied whatever the value (the room beyond the line is free), one store.
    char* uit = ruimte_voor(8);
    std::memcpy(uit, waarde ? "TRUE\r\n\0" : "FALSE\r\n", 8);
    lengte_ = uit + (waarde ? 6 : 7) - p_;
    ++regels_;
  }
  // A text value; `extra` lists further characters to write as references (used by lines that
  // hold several values).
  void tekst(const QString& waarde, std::string_view extra = {});

  int regels() const { return regels_; }
  QByteArray inhoud() const { return QByteArray(p_, lengte_); }
  QByteArray neem_inhoud() {
    QByteArray uit = inhoud();
    lengte_ = 0;
    return uit;
  }

 private:
  // The line end after a value written up to `eind` in the room already made for it. The length follows
  // from `eind`, not from the length read back after the value's byte stores (which the compiler must
  // assume may have changed it): a file is millions of lines, and each would wait on the one before.
  void sluit_regel(char* eind) {
    std::memcpy(eind, "\r\n", 2);
    lengte_ = eind + 2 - p_;
    ++regels_;
  }
  // Where `n` more bytes go. A file of millions of lines is written into room made ahead, so that a
  // value is a few stores and not an append with its checks (a general append was half of a save).
  char* ruimte_voor(qsizetype n) {
    if (ruimte_ - lengte_ < n) groei(n);
    return p_ + lengte_;
  }
  void groei(qsizetype n);
  // Bytes 0..lengte_ are written; the room beyond is left as allocated (made ahead, not filled).
  std::unique_ptr<char[]> buf_;
  std::function<void(const char*, qsizetype)> afvoer_;
  char* p_ = nullptr;
  qsizetype lengte_ = 0;
  qsizetype ruimte_ = 0;
  int regels_ = 0;
};

// " 2.30000000000000E+0002": blank or "-", 15 significant digits, four exponent digits. A value that
// is not finite is written as 0 (NaN) or as the largest value of its sign the form holds.
constexpr double grootste_projectreal = 1.79769313486231e308;
// The value a real is written as: NaN as 0, beyond the largest value as that value of its sign.
double projectreal_waarde(double waarde);
void formatteer_projectreal(double waarde, char uit[23]);
QString formatteer_projectreal(double waarde);

// The text of a text line: references back to their characters; anything else unchanged.
QString ontsleutel_tekst(QStringView regel);
// The line for a text (without the line end), as RegelSchrijver::tekst writes it.
QByteArray versleutel_tekst(const QString& tekst, std::string_view extra = {});

// ---- reading ----------------------------------------------------------------------------------

enum class LeesFoutSoort {
  geen,
  einde_bestand,
  geen_geheel_getal,
  geen_getal,
  verkeerde_regel,
  buiten_bereik,
  onleesbaar,
  geen_boolean,
  geen_formaat  // the first line names no project-file format
};

struct LeesFout {
  LeesFoutSoort soort = LeesFoutSoort::geen;
  int regel = 0;       // number of the refused line (1 = the format line)
  QString gelezen;     // the line as found, cut to 60 characters
  QString verwacht;    // the expected line, or the permitted range
  int foutnummer = 0;  // the number the message quotes, 0 for none
};

class QIODevice;

// Room whose elements are not filled when it is made: the line ends of a large file are written into
// room for the most the file could hold, and only the pages written cost memory.
template <class T>
struct OngevuldeRuimte : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = OngevuldeRuimte<U>;
  };
  OngevuldeRuimte() = default;
  template <class U>
  OngevuldeRuimte(const OngevuldeRuimte<U>&) {}
  template <class U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};
using Regeleinden = std::vector<std::uint32_t, OngevuldeRuimte<std::uint32_t>>;

// The mark zoek_regeleinden sets on a line end that is a CR LF.
inline constexpr std::uint32_t regeleinde_crlf = 0x80000000u;
// Where the line after the one ending at `e` (an entry of zoek_regeleinden) starts in a text of `n`.
inline qsizetype na_regeleinde(std::uint32_t e, qsizetype n) {
  const qsizetype eind = e & ~regeleinde_crlf;
  return eind >= n ? n : eind + ((e & regeleinde_crlf) ? 2 : 1);
}

class RegelLezer {
 public:
  // `inhoud` is the decoded file; line ends CR LF or LF.
  explicit RegelLezer(QString inhoud);
  // Reads `bron` from where it stands, piece by piece, so that a large file is never held whole;
  // the bytes are decoded from the program's code page. A line longer than `langste_regel` is refused.
  explicit RegelLezer(QIODevice& bron);
  // The file's own bytes (the program's code page, a character each) with the ends of their lines as
  // zoek_regeleinden gives them (kept by the caller for the reader's life, so that a file read twice is
  // not searched again): the values are read from the bytes, and a line asked for as text is decoded as
  // it is read, so that a large file is never held decoded whole.
  RegelLezer(QByteArray bytes, const Regeleinden& regeleinden);
  static constexpr qsizetype langste_regel = qsizetype(1) << 20;

  bool eof() const;
  int regelnummer() const { return regelnummer_; }  // lines consumed so far
  bool fout() const { return fout_.soort != LeesFoutSoort::geen; }
  const LeesFout& leesfout() const { return fout_; }

  // The next line, valid until the next read. At the end of the file: an empty view and the error
  // "file ends too early". After an error every read returns at once with an empty or zero value.
  QStringView regel() {
    QStringView r;
    if (!probeer_regel(r)) zet_fout(LeesFoutSoort::einde_bestand, {});
    return r;
  }
  // The next line without an error at the end: false when the file has ended. With the line ends known
  // a line is a few instructions, taken in the caller: a large project has millions of them.
  bool probeer_regel(QStringView& regel) {
    if (einden_ == nullptr || fout() || volgende_ >= aantal_einden_) return probeer_regel_gezocht(regel);
    const std::uint32_t e = einden_[volgende_++];
    const qsizetype begin = pos_, eind = e & ~regeleinde_crlf;
    pos_ = na_regeleinde(e, lengte_);
    ++regelnummer_;
    regel = decodeer(std::string_view(bytes_ + begin, static_cast<std::size_t>(eind - begin)));
    return true;
  }
  // Reading the file's bytes: the next line as they stand (valid for the reader's life) and true; at the
  // end of the file an empty line and the error "file ends too early", as regel(). Reading a text: false,
  // and nothing read.
  bool bytes_regel(std::string_view& regel) {
    if (!bytes_) return false;
    if (fout() || volgende_ >= aantal_einden_) {
      regel = {};
      if (!fout()) zet_fout(LeesFoutSoort::einde_bestand, {});
      return true;
    }
    const std::uint32_t e = einden_[volgende_++];
    const qsizetype begin = pos_, eind = e & ~regeleinde_crlf;
    pos_ = na_regeleinde(e, lengte_);
    ++regelnummer_;
    regel = std::string_view(bytes_ + begin, static_cast<std::size_t>(eind - begin));
    return true;
  }
  // A line of the file's bytes as text, valid until the next line is read.
  QStringView decodeer(std::string_view bytes);

  // Value lines are strict: a line that is not exactly one value of its kind refuses the file there.
  qint64 geheel();  // one whole number, blanks before it allowed, nothing after it
  double reeel();   // one decimal number ("0", "12", " 2.3E+0002"), point as separator, nothing after it
  bool boolean();   // "TRUE" or "FALSE" in any case
  QString tekst();  // a text line with its references turned back
  void sla_over(int aantal);
  // Reads one line that must equal `regel`; otherwise an error quoting `foutnummer`.
  void verwacht(std::string_view regel, int foutnummer = 0);

  // The same strict reading under the names the readers of the older formats use; a Boolean line with
  // `nul_is_onwaar` may also be "0" (false), which a writer put into reserve lines it did not fill.
  qint64 geheel_strikt();
  double reeel_strikt();
  bool boolean_strikt(bool nul_is_onwaar = false);

  // Refuses the line just read with a value outside [laagste, hoogste].
  void buiten_bereik(qint64 waarde, qint64 laagste, qint64 hoogste);
  // Refuses the line just read for another reason; `verwacht` says what belongs there.
  void weiger(LeesFoutSoort soort, QStringView gelezen, const QString& verwacht = {}, int foutnummer = 0);
  // Refuses the line just read as unreadable.
  void onleesbaar(QStringView regel);

 private:
  void zet_fout(LeesFoutSoort soort, QStringView gelezen, const QString& verwacht = {}, int nummer = 0);
  // A value line other than the writer's own form, read by the general parser.
  qint64 geheel_algemeen(QStringView regel);
  double reeel_algemeen(QStringView regel);
  // A line searched in the text (a stream, or a text without its line ends), or the end of the file.
  bool probeer_regel_gezocht(QStringView& regel);
  // Appends the next piece of the stream; false when it has ended.
  bool vul_aan();
  QString inhoud_;
  qsizetype pos_ = 0;
  int regelnummer_ = 0;
  LeesFout fout_;
  QIODevice* bron_ = nullptr;  // null once the stream has been read to its end
  // With the line ends known: them, their number, the bytes they index and the line last decoded.
  const std::uint32_t* einden_ = nullptr;
  std::size_t aantal_einden_ = 0;
  QByteArray bytes_inhoud_;
  const char* bytes_ = nullptr;
  QString regelbuf_;
  qsizetype lengte_ = 0;
  std::size_t volgende_ = 0;  // index in einden_ of the next line
};

// The position of each line's end (its CR or LF, or the text's end for a last line without one), as
// RegelLezer splits lines: CR LF, LF and a lone CR each end a line; the top bit marks a CR LF. For a
// text below 2 G characters.
Regeleinden zoek_regeleinden(QByteArrayView bytes);

// The bytes of a project file (the program's code page) as text.
QString decodeer_projecttekst(const QByteArray& bytes);

// Parses a value line as the reader does: blanks or control characters, then one number and nothing
// after it (false when the text is not one).
bool lees_geheel_getal(QStringView tekst, qint64& waarde);
bool lees_reeel_getal(QStringView tekst, double& waarde);
// The same, under the names the readers of the older formats use: blanks in front, then an optional
// sign and the digits ("12", "-3"), or for a real digits with an optional point and exponent ("1.5",
// " 2.3E+0002"), and nothing else: no hexadecimal, no decimal comma, no text after it, no empty line.
bool lees_geheel_getal_strikt(QStringView tekst, qint64& waarde);
bool lees_reeel_getal_strikt(QStringView tekst, double& waarde);

// Shows the message for a refused project file: the path, then the line and the reason (in English
// for the languages without texts of their own).
void toon_leesfout(const LeesFout& fout, const QString& pad);
