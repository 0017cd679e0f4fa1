#include "projectfile/projectregels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <limits>
#include <type_traits>

#include <QIODevice>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/melding.h"
#include "common/tekstbestand.h"

namespace {

// The code-page byte of a character, or -1 when it must be written as a reference.
int codepagina_byte(char32_t c) {
  if (c < 32 || c == 127) return -1;
  return cp1252_byte(c);
}

template <class Uit>
void voeg_verwijzing_toe(Uit& uit, char32_t c) {
  char buf[16];
  auto [eind, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned>(c));
  (void)ec;
  uit.append("&#", 2);
  uit.append(buf, static_cast<std::size_t>(eind - buf));
  uit.append(1, ';');
}

template <class Uit>
void versleutel_in(Uit& uit, const QString& tekst, std::string_view extra) {
  const char16_t* d = reinterpret_cast<const char16_t*>(tekst.constData());
  const qsizetype n = tekst.size();
  for (qsizetype i = 0; i < n; ++i) {
    char32_t c = d[i];
    if (c >= 32 && c < 127 && c != '&' && (extra.empty() || extra.find(static_cast<char>(c)) == extra.npos)) {
      uit.push_back(static_cast<char>(c));
      continue;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(d[i + 1])) {
      voeg_verwijzing_toe(uit, QChar::surrogateToUcs4(static_cast<char16_t>(c), d[i + 1]));
      ++i;
      continue;
    }
    const bool extra_teken = c < 127 && extra.find(static_cast<char>(c)) != extra.npos;
    const bool begint_verwijzing = c == '&' && i + 1 < n && d[i + 1] == u'#';
    const int b = codepagina_byte(c);
    if (b < 0 || extra_teken || begint_verwijzing)
      voeg_verwijzing_toe(uit, c);
    else
      uit.push_back(static_cast<char>(b));
  }
}

// The value of a number line: blanks and control characters in front of it are skipped.
QStringView na_voorloop(QStringView regel) {
  qsizetype i = 0;
  while (i < regel.size() && regel[i].unicode() <= 32) ++i;
  return regel.mid(i);
}

// Whether a byte lies in 0x80..0x9F, where the code page differs from Latin-1.
bool heeft_cp1252_tekens(const QByteArray& bytes) {
  const char* p = bytes.constData();
  const qsizetype n = bytes.size();
  qsizetype i = 0;
#if defined(__SSE2__)
  // Sixteen at a time: a byte's top three bits are 100 exactly in 0x80..0x9F.
  const __m128i masker = _mm_set1_epi8(static_cast<char>(0xE0));
  const __m128i hoog = _mm_set1_epi8(static_cast<char>(0x80));
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, masker), hoog)) != 0) return true;
  }
#endif
  for (; i < n; ++i)
    if ((static_cast<unsigned char>(p[i]) & 0xE0) == 0x80) return true;
  return false;
}

// The first position from i on (below n) that holds a CR or an LF, or n. Eight characters at a time
// where the processor allows: a line end then rarely costs a mispredicted branch.
qsizetype zoek_regeleinde(const char16_t* d, qsizetype i, qsizetype n) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi16(u'\r');
  const __m128i lf = _mm_set1_epi16(u'\n');
  for (; i + 8 <= n; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)));
    if (m != 0) return i + (__builtin_ctz(static_cast<unsigned>(m)) >> 1);
  }
#endif
  while (i < n && d[i] != u'\r' && d[i] != u'\n') ++i;
  return i;
}

// A line of at most 18 digits, with a "-" in front or not: the form the writer gives whole numbers,
// read without the general parser. False for anything else (the general parser then decides).
template <class Teken>
bool lees_kort_geheel(const Teken* d, qsizetype n, qint64& waarde) {
  const bool negatief = n > 0 && d[0] == '-';
  const qsizetype begin = negatief ? 1 : 0;
  if (n == begin || n - begin > 18) return false;
  qint64 w = 0;
  for (qsizetype i = begin; i < n; ++i) {
    const unsigned c = static_cast<unsigned>(static_cast<std::make_unsigned_t<Teken>>(d[i])) - '0';
    if (c > 9) return false;
    w = w * 10 + c;
  }
  waarde = negatief ? -w : w;
  return true;
}

// Eight decimal digits as a number; false when one of the eight characters is no digit. Two steps of
// pairwise multiply-add where the processor allows, which a real's fourteen digits take twice.
#if defined(__SSE2__)
// Eight characters as eight 16-bit lanes.
__m128i acht_tekens(const char16_t* d) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(d)); }
__m128i acht_tekens(const char* d) {
  return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d)), _mm_setzero_si128());
}
#endif

template <class Teken>
[[gnu::always_inline]] inline bool lees_acht_cijfers(const Teken* d, std::uint32_t& waarde) {
#if defined(__SSE2__)
  const __m128i v = _mm_sub_epi16(acht_tekens(d), _mm_set1_epi16(u'0'));
  const __m128i fout =
      _mm_or_si128(_mm_cmpgt_epi16(v, _mm_set1_epi16(9)), _mm_cmplt_epi16(v, _mm_setzero_si128()));
  if (_mm_movemask_epi8(fout) != 0) return false;
  const __m128i paren = _mm_madd_epi16(v, _mm_setr_epi16(10, 1, 10, 1, 10, 1, 10, 1));  // 4 x 0..99
  const __m128i vieren =
      _mm_madd_epi16(_mm_packs_epi32(paren, paren), _mm_setr_epi16(100, 1, 100, 1, 100, 1, 100, 1));
  waarde = static_cast<std::uint32_t>(_mm_cvtsi128_si32(vieren)) * 10000u +
           static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(vieren, 4)));
  return true;
#else
  std::uint32_t w = 0;
  for (int i = 0; i < 8; ++i) {
    const unsigned c = static_cast<unsigned>(static_cast<std::make_unsigned_t<Teken>>(d[i])) - u'0';
    if (c > 9) return false;
    w = w * 10 + c;
  }
  waarde = w;
  return true;
#endif
}

// The writer's real " 2.30000000000000E+0002" (a blank or "-", 15 digits, a four-digit exponent with
// its sign), read without the general parser where that gives the same value: the 15 digits as a
// whole number are exact in a double, and so is a power of ten up to 1e22, so one multiplication or
// division rounds exactly as the correctly rounded parser does. False otherwise (the general parser
// then decides).
template <class Teken>
bool lees_projectreal(const Teken* d, qsizetype n, double& waarde) {
  if (n != 23 || d[2] != '.' || d[17] != 'E' || (d[0] != ' ' && d[0] != '-') || (d[18] != '+' && d[18] != '-'))
    return false;
  auto cijfer = [&](qsizetype i) {
    return static_cast<unsigned>(static_cast<std::make_unsigned_t<Teken>>(d[i])) - '0';
  };
  if (cijfer(1) > 9) return false;
  std::int64_t mantisse = cijfer(1);
  std::uint32_t acht_a = 0, acht_b = 0;
  if (!lees_acht_cijfers(d + 3, acht_a) || !lees_acht_cijfers(d + 9, acht_b)) return false;
  // Digits 3..10 and 9..16: the second eight's last six complete the fourteen after the point.
  mantisse = (mantisse * 100000000 + acht_a) * 1000000 + acht_b % 1000000;
  int exponent = 0;
  for (qsizetype i = 19; i < 23; ++i) {
    const unsigned c = cijfer(i);
    if (c > 9) return false;
    exponent = exponent * 10 + static_cast<int>(c);
  }
  if (d[18] == '-') exponent = -exponent;
  const int macht = exponent - 14;
  static constexpr double tienmachten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (macht < -22 || macht > 22) return false;
  double w = static_cast<double>(mantisse);
  w = macht >= 0 ? w * tienmachten[macht] : w / tienmachten[-macht];
  waarde = d[0] == '-' ? -w : w;
  return true;
}

// Whether `r` is exactly the ASCII text `a`: a few comparisons where a library call costs more.
template <class Teken, std::size_t N>
bool zelfde_ascii(const Teken* d, qsizetype n, const char (&a)[N]) {
  if (n != static_cast<qsizetype>(N - 1)) return false;
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (d[i] != a[i]) return false;
  return true;
}

// The characters of the code page's bytes (Latin-1 but at 0x80..0x9F).
std::array<char16_t, 256> maak_codepagina_tekens() {
  std::array<char16_t, 256> t{};
  const QString hoog = decodeer_ansi(QByteArray("\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D"
                                                "\x8E\x8F\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B"
                                                "\x9C\x9D\x9E\x9F"));
  for (int b = 0; b < 256; ++b) t[b] = b >= 0x80 && b < 0xA0 ? hoog[b - 0x80].unicode() : char16_t(b);
  return t;
}

QString knip(QStringView regel) {
  return regel.size() > 60 ? regel.left(60).toString() + QStringLiteral("...") : regel.toString();
}

}  // namespace

// ---- writing ----------------------------------------------------------------------------------

RegelSchrijver::RegelSchrijver(qsizetype verwachte_grootte) {
  groei(std::max<qsizetype>(verwachte_grootte, 64));
}

RegelSchrijver::RegelSchrijver(std::function<void(const char*, qsizetype)> afvoer, qsizetype stuk)
    : afvoer_(std::move(afvoer)) {
  groei(std::max<qsizetype>(stuk, 64));
}

void RegelSchrijver::spoel() {
  if (!afvoer_ || lengte_ == 0) return;
  afvoer_(p_, lengte_);
  lengte_ = 0;
}

void RegelSchrijver::groei(qsizetype n) {
  // A piece is full: it goes out and its room is used again.
  if (afvoer_ && lengte_ > 0) {
    spoel();
    if (ruimte_ >= n) return;
  }
  const qsizetype nieuw = std::max(ruimte_ * 2, lengte_ + std::max<qsizetype>(n, 64));
  std::unique_ptr<char[]> groter(new char[static_cast<std::size_t>(nieuw)]);
  if (lengte_ > 0) std::memcpy(groter.get(), p_, static_cast<std::size_t>(lengte_));
  buf_ = std::move(groter);
  p_ = buf_.get();
  ruimte_ = nieuw;
}

void RegelSchrijver::reeel(double waarde) {
  char* uit = ruimte_voor(25);
  formatteer_projectreal(waarde, uit);
  sluit_regel(uit + 23);
}

void RegelSchrijver::tekst(const QString& waarde, std::string_view extra) {
  // Most texts are plain printable ASCII: copied as they stand; any other goes the general way.
  const char16_t* d = reinterpret_cast<const char16_t*>(waarde.constData());
  const qsizetype n = waarde.size();
  char* uit = ruimte_voor(n + 2);
  qsizetype i = 0;
  for (; i < n; ++i) {
    const char16_t c = d[i];
    if (c < 32 || c >= 127 || c == u'&' || (!extra.empty() && extra.find(static_cast<char>(c)) != extra.npos))
      break;
    uit[i] = static_cast<char>(c);
  }
  if (i == n) {
    sluit_regel(uit + n);
    return;
  }
  std::string t;
  versleutel_in(t, waarde, extra);
  regel(t);
}

double projectreal_waarde(double waarde) {
  if (std::isnan(waarde)) return 0.0;
  // Fifteen digits would round the largest values up past what a double holds, and the reader would
  // refuse the line: those (and the infinities) are written as the largest value the digits hold.
  if (std::fabs(waarde) > grootste_projectreal) return std::copysign(grootste_projectreal, waarde);
  return waarde;
}

void formatteer_projectreal(double waarde, char uit[23]) {
  formatteer_eindig_real(projectreal_waarde(waarde), uit);
}

QString formatteer_projectreal(double waarde) {
  char buf[23];
  formatteer_projectreal(waarde, buf);
  return QString::fromLatin1(buf, 23);
}

QByteArray versleutel_tekst(const QString& tekst, std::string_view extra) {
  QByteArray uit;
  uit.reserve(tekst.size());
  versleutel_in(uit, tekst, extra);
  return uit;
}

QString ontsleutel_tekst(QStringView regel) {
  if (regel.isEmpty()) return QString();
  // Most lines hold no "&" at all: one quick search decides.
  const qsizetype amp = regel.indexOf(u'&');
  if (amp < 0 || !regel.sliced(amp).contains(QLatin1String("&#"))) return regel.toString();
  QString uit;
  uit.reserve(regel.size());
  qsizetype i = 0;
  while (i < regel.size()) {
    if (regel[i] == u'&' && i + 2 < regel.size() && regel[i + 1] == u'#') {
      qsizetype j = i + 2;
      char32_t c = 0;
      while (j < regel.size() && j - i - 2 < 7 && regel[j].isDigit() && regel[j].unicode() < 128) {
        c = c * 10 + (regel[j].unicode() - '0');
        ++j;
      }
      const bool geldig =
          j > i + 2 && j < regel.size() && regel[j] == u';' && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
      if (geldig) {
        if (QChar::requiresSurrogates(c)) {
          uit.append(QChar(QChar::highSurrogate(c)));
          uit.append(QChar(QChar::lowSurrogate(c)));
        } else {
          uit.append(QChar(static_cast<char16_t>(c)));
        }
        i = j + 1;
        continue;
      }
    }
    uit.append(regel[i]);
    ++i;
  }
  return uit;
}

// ---- reading ----------------------------------------------------------------------------------

bool lees_geheel_getal(QStringView tekst, qint64& waarde) {
  return lees_bestandsgeheel(na_voorloop(tekst), waarde);
}

bool lees_reeel_getal(QStringView tekst, double& waarde) {
  return lees_bestandsgetal(na_voorloop(tekst), waarde);
}

// The older formats' readers ask for the strict forms by name; every value line is read strictly now.
bool lees_geheel_getal_strikt(QStringView tekst, qint64& waarde) { return lees_geheel_getal(tekst, waarde); }
bool lees_reeel_getal_strikt(QStringView tekst, double& waarde) { return lees_reeel_getal(tekst, waarde); }

RegelLezer::RegelLezer(QString inhoud) : inhoud_(std::move(inhoud)) {}

RegelLezer::RegelLezer(QIODevice& bron) : bron_(&bron) { vul_aan(); }

RegelLezer::RegelLezer(QByteArray bytes, const Regeleinden& regeleinden)
    : einden_(regeleinden.data()),
      aantal_einden_(regeleinden.size()),
      bytes_inhoud_(std::move(bytes)),
      bytes_(bytes_inhoud_.constData()),
      lengte_(bytes_inhoud_.size()) {}

QStringView RegelLezer::decodeer(std::string_view bytes) {
  const qsizetype n = static_cast<qsizetype>(bytes.size());
  regelbuf_.resize(n);
  static const std::array<char16_t, 256> codepagina_tekens = maak_codepagina_tekens();
  char16_t* uit = reinterpret_cast<char16_t*>(regelbuf_.data());
  for (qsizetype i = 0; i < n; ++i) uit[i] = codepagina_tekens[static_cast<unsigned char>(bytes[i])];
  return QStringView(regelbuf_);
}

namespace {

#if defined(__SSE2__)
// The CR bits and the LF bits of the sixteen bytes from d (one bit per byte).
struct Blokbits {
  unsigned crs, lfs;
};
Blokbits blokbits(const char* d) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  return {static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')))),
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))))};
}
#endif

Regeleinden zoek_einden(const char* d, qsizetype n) {
  // Written by index into room made beforehand and not filled, so that only what is written costs memory
  // and a line end is a store, not a push with its checks. The room holds a line of every two
  // characters, as many as a file of CR LF lines can have; it stays below the size the allocator always
  // maps afresh, so that the next open finds it again.
  Regeleinden einden(static_cast<std::size_t>(n / 2 + 32));
  std::size_t k = 0;
  // Every CR or LF ends a line, except an LF right after a CR: that pair is one end, marked so that the
  // reader finds the next line without looking at the text.
  bool na_cr = false;  // the character before position i is a CR
  qsizetype i = 0;
#if defined(__SSE2__)
  // Sixteen characters at a time, as one bit each for CR and for LF: the pairs and the ends follow from
  // the bits, so a line costs a few instructions and no search of its own.
  for (; i + 16 <= n; i += 16) {
    const auto [crs, lfs] = blokbits(d + i);
    unsigned eind = crs | (lfs & ~((crs << 1) | (na_cr ? 1u : 0u)));
    na_cr = (crs & 0x8000u) != 0;
    if (eind == 0) continue;
    if (einden.size() - k < 16) einden.resize(einden.size() * 2);
    const unsigned volgt_lf = (lfs >> 1) | (na_cr && i + 16 < n && d[i + 16] == '\n' ? 0x8000u : 0u);
    const unsigned paren = crs & volgt_lf;
    std::uint32_t* uit = einden.data();
    do {
      const unsigned p = static_cast<unsigned>(__builtin_ctz(eind));
      uit[k++] = static_cast<std::uint32_t>(i + p) | ((paren >> p) & 1u ? regeleinde_crlf : 0u);
      eind &= eind - 1;
    } while (eind != 0);
  }
#endif
  einden.resize(k);
  if (na_cr && i < n && d[i] == '\n') ++i;  // the LF of a pair whose CR the last block held
  for (; i < n; ++i) {
    if (d[i] == '\r') {
      const bool paar = i + 1 < n && d[i + 1] == '\n';
      einden.push_back(static_cast<std::uint32_t>(i) | (paar ? regeleinde_crlf : 0u));
      if (paar) ++i;
    } else if (d[i] == '\n') {
      einden.push_back(static_cast<std::uint32_t>(i));
    }
  }
  // A last line without an end.
  if (n > 0 && d[n - 1] != '\r' && d[n - 1] != '\n') einden.push_back(static_cast<std::uint32_t>(n));
  return einden;
}

}  // namespace

Regeleinden zoek_regeleinden(QByteArrayView bytes) { return zoek_einden(bytes.data(), bytes.size()); }

bool RegelLezer::eof() const {
  return pos_ >= (einden_ ? lengte_ : inhoud_.size()) && (!bron_ || bron_->atEnd());
}

bool RegelLezer::vul_aan() {
  if (!bron_) return false;
  constexpr qint64 stuk = qint64(1) << 20;
  const QByteArray bytes = bron_->read(stuk);
  if (bytes.isEmpty()) {
    bron_ = nullptr;
    return false;
  }
  // Only the unread part is kept, so the text in memory stays near one piece.
  if (pos_ > 0) {
    inhoud_.remove(0, pos_);
    pos_ = 0;
  }
  inhoud_.append(decodeer_projecttekst(bytes));
  return true;
}

QString decodeer_projecttekst(const QByteArray& bytes) {
  // The code page differs from Latin-1 only at 0x80..0x9F; a text without those bytes (nearly every
  // project) takes Qt's fast Latin-1 conversion.
  return heeft_cp1252_tekens(bytes) ? decodeer_ansi(bytes) : QString::fromLatin1(bytes);
}

void RegelLezer::zet_fout(LeesFoutSoort soort, QStringView gelezen, const QString& verwacht, int nummer) {
  if (fout()) return;
  fout_.soort = soort;
  fout_.regel = soort == LeesFoutSoort::einde_bestand ? regelnummer_ + 1 : regelnummer_;
  fout_.gelezen = knip(gelezen);
  fout_.verwacht = verwacht;
  fout_.foutnummer = nummer;
}

bool RegelLezer::probeer_regel_gezocht(QStringView& regel) {
  if (fout() || einden_) return false;
  qsizetype i = pos_;
  for (;;) {
    const char16_t* d = reinterpret_cast<const char16_t*>(inhoud_.constData());
    const qsizetype n = inhoud_.size();
    i = zoek_regeleinde(d, i, n);
    // The line is whole once its end lies in the text read so far (a CR at the edge may have its LF in
    // the next piece), or when the stream has ended.
    if (!bron_ || i < n - 1 || (i == n - 1 && d[i] == u'\n')) {
      if (pos_ >= n) return false;
      regel = QStringView(d + pos_, i - pos_);
      if (i < n && d[i] == u'\r') ++i;
      if (i < n && d[i] == u'\n') ++i;
      pos_ = i;
      ++regelnummer_;
      return true;
    }
    if (i - pos_ > langste_regel) {
      ++regelnummer_;
      zet_fout(LeesFoutSoort::onleesbaar, QStringView(d + pos_, 60));
      return false;
    }
    const qsizetype al_gelezen = i - pos_;
    vul_aan();
    i = pos_ + al_gelezen;
  }
}

qint64 RegelLezer::geheel() {
  qint64 w = 0;
  std::string_view b;
  if (bytes_regel(b)) {
    if (fout()) return 0;
    if (lees_kort_geheel(b.data(), static_cast<qsizetype>(b.size()), w)) return w;
    return geheel_algemeen(decodeer(b));
  }
  const QStringView r = regel();
  if (fout()) return 0;
  if (lees_kort_geheel(r.utf16(), r.size(), w)) return w;
  return geheel_algemeen(r);
}

qint64 RegelLezer::geheel_algemeen(QStringView r) {
  qint64 w = 0;
  if (!lees_geheel_getal(r, w)) {
    zet_fout(LeesFoutSoort::geen_geheel_getal, r);
    return 0;
  }
  return w;
}

double RegelLezer::reeel() {
  double w = 0.0;
  std::string_view b;
  if (bytes_regel(b)) {
    if (fout()) return 0.0;
    if (lees_projectreal(b.data(), static_cast<qsizetype>(b.size()), w)) return w;
    return reeel_algemeen(decodeer(b));
  }
  const QStringView r = regel();
  if (fout()) return 0.0;
  if (lees_projectreal(r.utf16(), r.size(), w)) return w;
  return reeel_algemeen(r);
}

double RegelLezer::reeel_algemeen(QStringView r) {
  double w = 0.0;
  if (!lees_reeel_getal(r, w)) {
    zet_fout(LeesFoutSoort::geen_getal, r);
    return 0.0;
  }
  return w;
}

bool RegelLezer::boolean() { return boolean_strikt(false); }

QString RegelLezer::tekst() {
  const QStringView r = regel();
  if (fout()) return QString();
  return ontsleutel_tekst(r);
}

void RegelLezer::sla_over(int aantal) {
  if (einden_ && !fout() && aantal > 0) {
    // The line ends are known: the lines are passed without being looked at.
    const std::size_t over = aantal_einden_ - volgende_;
    const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(aantal), over);
    if (k > 0) {
      volgende_ += k;
      pos_ = na_regeleinde(einden_[volgende_ - 1], lengte_);
      regelnummer_ += static_cast<int>(k);
    }
    if (k < static_cast<std::size_t>(aantal)) zet_fout(LeesFoutSoort::einde_bestand, {});
    return;
  }
  for (int i = 0; i < aantal && !fout(); ++i) regel();
}

void RegelLezer::verwacht(std::string_view verwachte, int foutnummer) {
  const QStringView r = regel();
  if (fout()) return;
  const QLatin1StringView v(verwachte.data(), static_cast<qsizetype>(verwachte.size()));
  if (r != v) zet_fout(LeesFoutSoort::verkeerde_regel, r, QString(v), foutnummer);
}

qint64 RegelLezer::geheel_strikt() { return geheel(); }

double RegelLezer::reeel_strikt() { return reeel(); }

bool RegelLezer::boolean_strikt(bool nul_is_onwaar) {
  // The writer's own forms first, compared in place; then any case.
  std::string_view b;
  QStringView r;
  if (bytes_regel(b)) {
    if (fout()) return false;
    if (zelfde_ascii(b.data(), static_cast<qsizetype>(b.size()), "TRUE")) return true;
    if (zelfde_ascii(b.data(), static_cast<qsizetype>(b.size()), "FALSE")) return false;
    r = decodeer(b);
  } else {
    r = regel();
    if (fout()) return false;
    if (zelfde_ascii(r.utf16(), r.size(), "TRUE")) return true;
    if (zelfde_ascii(r.utf16(), r.size(), "FALSE")) return false;
  }
  if (r.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) return true;
  if (r.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0 && !(nul_is_onwaar && r == QLatin1String("0")))
    zet_fout(LeesFoutSoort::geen_boolean, r);
  return false;
}

void RegelLezer::weiger(LeesFoutSoort soort, QStringView gelezen, const QString& verwacht, int foutnummer) {
  zet_fout(soort, gelezen, verwacht, foutnummer);
}

void RegelLezer::buiten_bereik(qint64 waarde, qint64 laagste, qint64 hoogste) {
  zet_fout(LeesFoutSoort::buiten_bereik, QString::number(waarde),
           QString::number(laagste) + QStringLiteral("..") + QString::number(hoogste));
}

void RegelLezer::onleesbaar(QStringView regel) {
  zet_fout(LeesFoutSoort::onleesbaar, regel);
}

void toon_leesfout(const LeesFout& f, const QString& pad) {
  const QString n = QString::number(f.regel);
  const QString g = QStringLiteral("\"") + f.gelezen + QStringLiteral("\"");
  const QString v = QStringLiteral("\"") + f.verwacht + QStringLiteral("\"");
  const QString nr = f.foutnummer ? QString::number(f.foutnummer) : QString();
  QString nl, en, de;
  switch (f.soort) {
    case LeesFoutSoort::einde_bestand:
      nl =
          QStringLiteral("Het bestand houdt op voor regel ") + n + QStringLiteral("; er ontbreken gegevens.");
      en = QStringLiteral("The file ends before line ") + n + QStringLiteral("; data are missing.");
      de = QStringLiteral("Die Datei endet vor Zeile ") + n + QStringLiteral("; es fehlen Daten.");
      break;
    case LeesFoutSoort::geen_geheel_getal:
      nl = QStringLiteral("Regel ") + n + QStringLiteral(": geen geheel getal: ") + g;
      en = QStringLiteral("Line ") + n + QStringLiteral(": not a whole number: ") + g;
      de = QStringLiteral("Zeile ") + n + QStringLiteral(": keine ganze Zahl: ") + g;
      break;
    case LeesFoutSoort::geen_getal:
      nl = QStringLiteral("Regel ") + n + QStringLiteral(": geen getal: ") + g;
      en = QStringLiteral("Line ") + n + QStringLiteral(": not a number: ") + g;
      de = QStringLiteral("Zeile ") + n + QStringLiteral(": keine Zahl: ") + g;
      break;
    case LeesFoutSoort::geen_boolean:
      nl = QStringLiteral("Regel ") + n + QStringLiteral(": geen TRUE of FALSE: ") + g;
      en = QStringLiteral("Line ") + n + QStringLiteral(": neither TRUE nor FALSE: ") + g;
      de = QStringLiteral("Zeile ") + n + QStringLiteral(": weder TRUE noch FALSE: ") + g;
      break;
    case LeesFoutSoort::verkeerde_regel:
      nl = QStringLiteral("Regel ") + n + QStringLiteral(": ") + g + QStringLiteral(" gevonden waar ") + v +
           QStringLiteral(" hoort");
      en = QStringLiteral("Line ") + n + QStringLiteral(": found ") + g + QStringLiteral(" where ") + v +
           QStringLiteral(" belongs");
      de = QStringLiteral("Zeile ") + n + QStringLiteral(": ") + g + QStringLiteral(" gefunden, wo ") + v +
           QStringLiteral(" hingehört");
      if (!nr.isEmpty()) {
        nl += QStringLiteral(" (fout ") + nr + QLatin1Char(')');
        en += QStringLiteral(" (error ") + nr + QLatin1Char(')');
        de += QStringLiteral(" (Fehler ") + nr + QLatin1Char(')');
      }
      nl += QLatin1Char('.');
      en += QLatin1Char('.');
      de += QLatin1Char('.');
      break;
    case LeesFoutSoort::buiten_bereik:
      nl = QStringLiteral("Regel ") + n + QStringLiteral(": de waarde ") + f.gelezen +
           QStringLiteral(" ligt buiten ") + f.verwacht + QLatin1Char('.');
      en = QStringLiteral("Line ") + n + QStringLiteral(": the value ") + f.gelezen +
           QStringLiteral(" lies outside ") + f.verwacht + QLatin1Char('.');
      de = QStringLiteral("Zeile ") + n + QStringLiteral(": der Wert ") + f.gelezen +
           QStringLiteral(" liegt außerhalb ") + f.verwacht + QLatin1Char('.');
      break;
    case LeesFoutSoort::geen_formaat:
      if (f.gelezen.trimmed().isEmpty()) {
        nl = QStringLiteral("Regel 1: het bestand is leeg of begint zonder formaatnummer.");
        en = QStringLiteral("Line 1: the file is empty or starts without a format number.");
        de = QStringLiteral("Zeile 1: die Datei ist leer oder beginnt ohne Formatnummer.");
      } else {
        nl = QStringLiteral("Regel 1: geen formaat van een berekeningsbestand: ") + g;
        en = QStringLiteral("Line 1: not a format of a calculation file: ") + g;
        de = QStringLiteral("Zeile 1: kein Format einer Berechnungsdatei: ") + g;
      }
      break;
    case LeesFoutSoort::onleesbaar:
    case LeesFoutSoort::geen:
      nl = QStringLiteral("Regel ") + n + QStringLiteral(": onleesbaar: ") + g;
      en = QStringLiteral("Line ") + n + QStringLiteral(": unreadable: ") + g;
      de = QStringLiteral("Zeile ") + n + QStringLiteral(": unlesbar: ") + g;
      break;
  }
  MeldingArgs a;
  a.soort = melding_fout;
  a.tekst[0] = {QStringLiteral("Het berekeningsbestand is beschadigd en is niet ingeladen: ") + pad, nl};
  a.tekst[1] = {QStringLiteral("The calculation file is damaged and has not been loaded: ") + pad, en};
  a.tekst[2] = {QStringLiteral("Die Berechnungsdatei ist beschädigt und wurde nicht geladen: ") + pad, de};
  // The other languages read the English text rather than an empty dialog.
  for (int taal = 3; taal < aantal_talen; ++taal) a.tekst[taal] = a.tekst[1];
  toon_melding(a);
}
