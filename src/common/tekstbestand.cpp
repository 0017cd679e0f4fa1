#include "tekstbestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "instellingen.h"
#include "melding.h"
#include "platform.h"
#include "tijdelijke_map.h"

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes the code page leaves undefined
// stand for the control character of their own code, as Windows maps them, so that a file read and
// written again keeps them (a UTF-8 "Ł" read as the code page holds 0x81).
constexpr char16_t cp1252_hoog[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char naar_cp1252(char16_t c) {
  const int b = cp1252_byte(c);
  return b < 0 ? '?' : static_cast<char>(b);
}


// The whole of a file: 0, or the error number.
int lees_heel_bestand(const QByteArray& pad, QByteArray& uit) {
  const int fd = ::open(pad.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st {};
  if (::fstat(fd, &st) != 0) st = {};
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    return EISDIR;
  }
  // One read into a buffer of the file's size; a file that grew meanwhile is read on to its end.
  QByteArray bytes(st.st_size > 0 ? static_cast<qsizetype>(st.st_size) : 0, Qt::Uninitialized);
  qsizetype gelezen = 0;
  char meer[4096];
  while (true) {
    const bool in_buffer = gelezen < bytes.size();
    const ssize_t n = in_buffer ? ::read(fd, bytes.data() + gelezen, static_cast<size_t>(bytes.size() - gelezen))
                                : ::read(fd, meer, sizeof meer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int fout = errno;
      ::close(fd);
      return fout;
    }
    if (n == 0) break;
    if (in_buffer)
      gelezen += n;
    else {
      bytes.append(meer, n);
      gelezen = bytes.size();
    }
  }
  ::close(fd);
  bytes.truncate(gelezen);
  uit = std::move(bytes);
  return 0;
}

qsizetype zoek_regeleinde(QByteArrayView tekst, qsizetype van) {
  // memchr per stretch: fast on long lines, and a file without one kind of line end is not scanned
  // to its end for every line.
  constexpr qsizetype stuk = 256;
  const char* d = tekst.data();
  const qsizetype n = tekst.size();
  for (qsizetype b = van; b < n; b += stuk) {
    const qsizetype e = qMin(n, b + stuk);
    const auto* lf = static_cast<const char*>(std::memchr(d + b, '\n', static_cast<size_t>(e - b)));
    const char* grens = lf ? lf : d + e;
    const auto* cr = static_cast<const char*>(std::memchr(d + b, '\r', static_cast<size_t>(grens - (d + b))));
    if (cr) return cr - d;
    if (lf) return lf - d;
  }
  return qMax(van, n);
}

}  // namespace

int cp1252_byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (cp1252_hoog[i] == c) return 0x80 + i;
  return -1;
}

QString decodeer_ansi(QByteArrayView bytes) {
  // Latin-1 first (fast), then the few characters where the code page differs.
  QString uit = QString::fromLatin1(bytes.data(), bytes.size());
  QChar* d = nullptr;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x80 && b < 0xA0) {
      if (!d) d = uit.data();
      d[i] = QChar(cp1252_hoog[b - 0x80]);
    }
  }
  return uit;
}

QByteArrayView regel_vanaf(QByteArrayView tekst, qsizetype van, qsizetype& volgende) {
  const char* d = tekst.data();
  const qsizetype n = tekst.size();
  const qsizetype e = zoek_regeleinde(tekst, van);
  volgende = e;
  if (volgende < n && d[volgende] == '\r') ++volgende;
  if (volgende < n && d[volgende] == '\n') ++volgende;
  return tekst.sliced(van, e - van);
}

QByteArray codeer_ansi(const QString& tekst) {
  QByteArray uit(tekst.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < tekst.size(); ++i) uit[i] = naar_cp1252(tekst[i].unicode());
  return uit;
}

// The C library's printf and strtod follow the locale the program runs in (a Dutch or German locale
// writes "1,5"); files and settings must read back anywhere, so numbers go through to_chars/from_chars.
void formatteer_eindig_real(double waarde, char uit[23]) {
  // Most reals of a project are 0 or whole: their digits are exact, so they are written without the
  // general conversion (about 300 instructions a value) and come out as it gives them.
  const double grootte = std::fabs(waarde);
  if (grootte < 1e15 && static_cast<double>(static_cast<std::int64_t>(grootte)) == grootte) {
    std::memcpy(uit, " 0.00000000000000E+0000", 23);
    if (grootte == 0.0) return;  // no "-0"
    char cijfers[16] = {};
    const int aantal = static_cast<int>(
        std::to_chars(cijfers, cijfers + sizeof cijfers, static_cast<std::uint64_t>(grootte)).ptr - cijfers);
    if (waarde < 0) uit[0] = '-';
    uit[1] = cijfers[0];
    std::memcpy(uit + 3, cijfers + 1, static_cast<std::size_t>(aantal - 1));
    const int exponent = aantal - 1;
    uit[21] = static_cast<char>('0' + exponent / 10);
    uit[22] = static_cast<char>('0' + exponent % 10);
    return;
  }
  char buf[40];
  const auto [eind, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(waarde), std::chars_format::scientific, 14);
  (void)ec;
  // buf: d.dddddddddddddde+XX (two or three exponent digits)
  uit[0] = waarde < 0 ? '-' : ' ';
  for (int i = 0; i < 16; ++i) uit[1 + i] = buf[i];
  uit[17] = 'E';
  uit[18] = buf[17];
  const char* cijfers = buf + 18;
  const int aantal = static_cast<int>(eind - cijfers);
  for (int i = 0; i < 4; ++i) {
    const int bron = i - (4 - aantal);
    uit[19 + i] = bron >= 0 ? cijfers[bron] : '0';
  }
}

QString formatteer_real(double waarde) {
  if (std::isnan(waarde)) return QStringLiteral(" Nan");
  if (std::isinf(waarde)) return waarde > 0 ? QStringLiteral(" +Inf") : QStringLiteral(" -Inf");
  char buf[23];
  formatteer_eindig_real(waarde, buf);
  return QString::fromLatin1(buf, 23);
}

namespace {
// The ASCII characters of a number text, without a leading "+"; false when there are none or more
// than `max`, or when a character is not ASCII.
bool getal_tekens(QStringView tekst, char* buf, qsizetype max, qsizetype& n) {
  if (tekst.startsWith(u'+')) {
    tekst = tekst.mid(1);
    if (tekst.startsWith(u'-')) return false;
  }
  if (tekst.isEmpty() || tekst.size() > max) return false;
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    const char16_t c = tekst[i].unicode();
    if (c > 127) return false;
    buf[i] = static_cast<char>(c);
  }
  n = tekst.size();
  return true;
}
}  // namespace

bool lees_bestandsgetal(QStringView tekst, double& waarde) {
  char buf[64];
  qsizetype n = 0;
  if (!getal_tekens(tekst, buf, sizeof buf, n)) return false;
  // Decimal notation only: no hexadecimal, no "inf" or "nan".
  for (qsizetype i = 0; i < n; ++i) {
    const char c = buf[i];
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  }
  double w = 0.0;
  const auto [p, ec] = std::from_chars(buf, buf + n, w, std::chars_format::general);
  if (ec != std::errc() || p != buf + n || !std::isfinite(w)) return false;
  waarde = w;
  return true;
}

bool lees_bestandsgeheel(QStringView tekst, qint64& waarde) {
  char buf[32];
  qsizetype n = 0;
  if (!getal_tekens(tekst, buf, sizeof buf, n)) return false;
  qint64 w = 0;
  const auto [p, ec] = std::from_chars(buf, buf + n, w);
  if (ec != std::errc() || p != buf + n) return false;
  waarde = w;
  return true;
}

// ---- TekstBestand -------------------------------------------------------------------------------

TekstBestand::TekstBestand() = default;
TekstBestand::~TekstBestand() { sluit(); }

bool TekstBestand::open_lezen(const QString& naam, int* fout_nr) {
  sluit();
  naam_ = naam;
  const QByteArray pad = QFile::encodeName(naam);
  QByteArray bytes;
  if (const int fout = lees_heel_bestand(pad, bytes)) {
    if (fout_nr) *fout_nr = fout;
    return false;
  }
  inhoud_ = std::move(bytes);
  pos_ = 0;
  regelnummer_ = 0;
  lezen_ = true;
  open_ = true;
  if (fout_nr) *fout_nr = 0;
  return true;
}

bool TekstBestand::open_schrijven(const QString& naam, int* fout_nr) {
  sluit();
  naam_ = naam;
  const QByteArray pad = QFile::encodeName(naam);
  const int fd = ::open(pad.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (fout_nr) *fout_nr = errno;
    return false;
  }
  bestand_ = std::make_unique<QFile>();
  if (!bestand_->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    bestand_.reset();
    if (fout_nr) *fout_nr = EIO;
    return false;
  }
  lezen_ = false;
  open_ = true;
  schrijf_fout_ = false;
  if (fout_nr) *fout_nr = 0;
  return true;
}

void TekstBestand::sluit() {
  if (bestand_) {
    if (!bestand_->flush()) schrijf_fout_ = true;
    bestand_->close();
    bestand_.reset();
  }
  inhoud_.clear();
  pos_ = 0;
  open_ = false;
}

bool TekstBestand::is_open() const { return open_; }

bool TekstBestand::eof() const { return !open_ || !lezen_ || pos_ >= inhoud_.size(); }

QString TekstBestand::lees_regel() {
  if (eof()) return QString();
  QString regel = decodeer_ansi(regel_vanaf(inhoud_, pos_, pos_));
  ++regelnummer_;
  return regel;
}

QByteArray TekstBestand::neem_inhoud() {
  QByteArray uit = lezen_ ? std::move(inhoud_) : QByteArray();
  inhoud_ = QByteArray();
  sluit();
  return uit;
}

void TekstBestand::sla_over(int tekens) {
  if (!open_ || !lezen_ || tekens <= 0) return;
  pos_ = qMin(inhoud_.size(), pos_ + tekens);
}

void TekstBestand::schrijf_regel(const QString& regel) {
  if (!bestand_) {
    schrijf_fout_ = true;
    return;
  }
  QByteArray b = codeer_ansi(regel);
  b.append("\r\n", 2);
  if (bestand_->write(b) != b.size()) schrijf_fout_ = true;
}

void TekstBestand::schrijf_int(qint64 waarde) { schrijf_regel(QString::number(waarde)); }
void TekstBestand::schrijf_real(double waarde) { schrijf_regel(formatteer_real(waarde)); }
void TekstBestand::schrijf_bool(bool waarde) {
  schrijf_regel(waarde ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

// ---- routines -----------------------------------------------------------------------------------

// Temporary files go into the private per-user folder, never into a shared one.
QString geef_temp_map() { return geef_tijdelijke_map(); }

namespace {
// strerror_r comes in a GNU form (returns the text) and a POSIX form (returns 0 and fills the buffer).
[[maybe_unused]] const char* foutbeschrijving(const char* tekst, const char*) { return tekst; }
[[maybe_unused]] const char* foutbeschrijving(int resultaat, const char* buf) {
  return resultaat == 0 ? buf : "";
}
}  // namespace

QString geef_io_fouttekst(int fout_nr) {
  if (fout_nr == 0) return QStringLiteral("No errors");
  // The operating system's own description of the error number (thread-safe: the background backup
  // reports through here too).
  char buf[256] = {};
  return QStringLiteral("Error ") + QString::number(fout_nr) + QStringLiteral(": ") +
         QString::fromLocal8Bit(foutbeschrijving(strerror_r(fout_nr, buf, sizeof buf), buf));
}

bool open_tekstbestand_lezen(TekstBestand& f, const QString& naam, bool stoppen, int aanroep_nr) {
  int fout_nr = 0;
  if (f.open_lezen(naam, &fout_nr)) return true;
  platform().naar_klembord(naam);
  const QString fout = geef_io_fouttekst(fout_nr);
  const QString nr = QString::number(aanroep_nr);
  toon_melding(melding_fout, QString(), fout + QStringLiteral(", fout ") + nr + QStringLiteral(" tijdens bestand openen: "),
               naam + QStringLiteral(".  (bestandsnaam is gekopieerd naar klembord)"),
               fout + QStringLiteral(", error ") + nr + QStringLiteral(" while file open: "),
               naam + QStringLiteral(".  (file name has been copied to clipboard)"),
               fout + QStringLiteral(", Fehler ") + nr + QStringLiteral(" während des Öffnens der Datei: "),
               naam + QStringLiteral(".  (Dateiname wurde in die Zwischenablage kopiert)"));
  if (stoppen) platform().programma_stoppen(3);
  return false;
}

bool open_tekstbestand_schrijven(TekstBestand& f, const QString& naam, bool stoppen) {
  int fout_nr = 0;
  if (f.open_schrijven(naam, &fout_nr)) return true;
  const QString fout = geef_io_fouttekst(fout_nr);
  toon_melding(melding_fout, QString(), fout, QStringLiteral("Fout tijdens bestand schrijven: ") + naam, fout,
               QStringLiteral("Error while file write: ") + naam, fout,
               QStringLiteral("Kontrolle, während des Schreibens der Datei: ") + naam);
  if (stoppen) platform().programma_stoppen(3);
  return false;
}

bool check_bestandsversie(TekstBestand& f, const QString& naam, int versie, bool melden) {
  const QString regel = f.lees_regel();
  bool ok = false;
  const int gelezen = regel.toInt(&ok);
  if (ok && gelezen == versie && !regel.contains(QLatin1Char(' '))) return true;
  if (melden) {
    const QString v = QString::number(versie);
    // The first line of a foreign file can be the whole file: the message shows its beginning only.
    constexpr qsizetype getoond = 40;
    const QString kop = regel.size() > getoond ? regel.left(getoond) + QStringLiteral("...") : regel;
    toon_melding(melding_info, QString(),
                 QStringLiteral("Verkeerde versie (") + kop + QStringLiteral(" in plaats van ") + v +
                     QStringLiteral(") van het bestand: "),
                 naam,
                 QStringLiteral("Wrong version (") + kop + QStringLiteral(" instead of ") + v +
                     QStringLiteral(") of the file: "),
                 naam,
                 QStringLiteral("Falscher version (") + kop + QStringLiteral(" statt ") + v +
                     QStringLiteral(") von die Datei: "),
                 naam);
  }
  f.sluit();
  return false;
}

bool lees_boolean_regel(TekstBestand& f) { return f.lees_regel().toUpper() == QStringLiteral("TRUE"); }

void sla_tekens_over(TekstBestand& f, int aantal) { f.sla_over(aantal); }

bool laad_bestand_in_lijst(QStringList& lijst, const QString& naam, int& cursor) {
  lijst.clear();
  if (!QFileInfo::exists(naam)) {
    toon_melding(melding_fout, QString(), QStringLiteral("Bestand bestaat niet: ") + naam, QString(),
                 QStringLiteral("File does not exist: ") + naam, QString(),
                 QStringLiteral("Datei nicht answesend: ") + naam, QString());
    return false;
  }
  QByteArray bytes;
  {
    TekstBestand f;
    if (f.open_lezen(naam)) bytes = f.neem_inhoud();
  }
  if (bytes.isEmpty()) {
    toon_melding(melding_fout, QString(), QStringLiteral("file kon niet worden geopend:"), naam,
                 QStringLiteral("file could not be openend:"), naam,
                 QStringLiteral("Datei konnte nicht geöffnet werden:"), naam);
    return false;
  }
  // The byte-order mark says the encoding, and for UTF-16 the order of the bytes.
  const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
  const bool utf16le = bytes.startsWith("\xFF\xFE");
  const bool utf16be = bytes.startsWith("\xFE\xFF");
  if (!utf8 && !utf16le && !utf16be) {
    // The program's own files: each line decoded straight from the bytes. CR LF, CR and LF each end
    // a line; a line end at the end of the file adds no empty line.
    lijst.reserve(std::count(bytes.cbegin(), bytes.cend(), '\n') + 1);
    for (qsizetype p = 0; p < bytes.size();) lijst.append(decodeer_ansi(regel_vanaf(bytes, p, p)));
    cursor = -1;
    return true;
  }
  QString tekst;
  if (utf8)
    tekst = QStringDecoder(QStringDecoder::Utf8)(bytes.mid(3));
  else if (utf16le)
    tekst = QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
  else
    tekst = QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
  tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  lijst = tekst.split(QLatin1Char('\n'));
  if (tekst.endsWith(QLatin1Char('\n'))) lijst.removeLast();
  cursor = -1;
  return true;
}

void lees_volgende_regel(const QStringList& lijst, QString& regel, int& cursor) {
  ++cursor;
  regel = (cursor >= 0 && cursor < lijst.size()) ? lijst[cursor] : QString();
}

bool vrij_lijst(QStringList& lijst) {
  lijst.clear();
  return true;
}
