#include "projectfile/projectregels.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "projectfile/velden.h"

// A file read as a stream gives the same lines as the same file read whole, also where a line or its
// CR LF falls across the edge of a piece.
TEST(RegelLezerStroom, LinesAcrossThePiecesReadAsFromMemory) {
  QByteArray bytes;
  for (int i = 0; bytes.size() < 3 * (1 << 20); ++i) {
    bytes += QByteArray::number(i) + QByteArray(i % 97, 'a');
    bytes += (i % 5 == 0) ? "\n" : "\r\n";
  }
  bytes.insert((1 << 20) - 1, "\r\n");  // a CR at the end of the first piece, its LF in the second
  bytes += "last line without an end";
  QBuffer buffer(&bytes);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  RegelLezer stroom(buffer);
  RegelLezer geheel(QString::fromLatin1(bytes));
  QStringView a, b;
  while (true) {
    const bool x = stroom.probeer_regel(a);
    const bool y = geheel.probeer_regel(b);
    ASSERT_EQ(x, y) << "line " << geheel.regelnummer();
    if (!x) break;
    ASSERT_EQ(a.toString(), b.toString()) << "line " << geheel.regelnummer();
  }
  EXPECT_EQ(stroom.regelnummer(), geheel.regelnummer());
  EXPECT_TRUE(stroom.eof());
  EXPECT_EQ(a.toString(), QStringLiteral("last line without an end"));
}

TEST(RegelLezerStroom, ALineBeyondAnyProjectLineIsRefusedWithoutReadingOn) {
  QByteArray bytes = "761\r\n" + QByteArray(3 * RegelLezer::langste_regel, 'x') + "\r\nnext\r\n";
  QBuffer buffer(&bytes);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  RegelLezer l(buffer);
  EXPECT_EQ(l.geheel(), 761);
  l.tekst();
  ASSERT_TRUE(l.fout());
  EXPECT_EQ(l.leesfout().soort, LeesFoutSoort::onleesbaar);
  EXPECT_EQ(l.leesfout().regel, 2);
  EXPECT_LT(buffer.pos(), bytes.size()) << "the rest of the file was not read";
}

// With its line ends found beforehand the reader splits and skips exactly as it does on its own: CR LF,
// LF and a lone CR each end a line, empty lines count, a last line may have no end, and skipping past the
// end gives the same error on the same line.
TEST(RegelLezerEinden, LinesAndSkipsAreTheSameWithTheLineEndsFoundBeforehand) {
  const char* teksten[] = {"", "a", "a\r\n", "a\n", "a\r", "\r\n\r\n", "\n\r", "\r\r\n\n",
                           "x\r\ny\nz\rw", "1\r\n2\r\n3", "\r", "ab\r\n\r\ncd\n\nef\r\r"};
  for (const char* t : teksten) {
    const QString tekst = QString::fromLatin1(t);
    const QByteArray bytes(t);
    const Regeleinden einden = zoek_regeleinden(QByteArrayView(bytes));
    for (int overslaan = 0; overslaan <= 4; ++overslaan) {
      RegelLezer zelf(tekst);
      RegelLezer vooraf(bytes, einden);
      zelf.sla_over(overslaan);
      vooraf.sla_over(overslaan);
      ASSERT_EQ(zelf.fout(), vooraf.fout()) << t << " skip " << overslaan;
      ASSERT_EQ(zelf.regelnummer(), vooraf.regelnummer()) << t << " skip " << overslaan;
      if (zelf.fout()) {
        EXPECT_EQ(zelf.leesfout().regel, vooraf.leesfout().regel) << t;
        continue;
      }
      QStringView a, b;
      while (true) {
        const bool x = zelf.probeer_regel(a);
        const bool y = vooraf.probeer_regel(b);
        ASSERT_EQ(x, y) << t << " line " << zelf.regelnummer();
        if (!x) break;
        ASSERT_EQ(a.toString(), b.toString()) << t << " line " << zelf.regelnummer();
      }
      EXPECT_EQ(zelf.regelnummer(), vooraf.regelnummer()) << t;
    }
  }
}

// A file of lone line ends has a line for every character, twice the room first made for them: every one
// is found, in order.
TEST(RegelLezerEinden, AFileOfLoneLineEndsOnlyHasALineForEveryCharacter) {
  for (const char eind : {'\n', '\r'}) {
    const QByteArray bytes(1000, eind);
    const Regeleinden einden = zoek_regeleinden(QByteArrayView(bytes));
    ASSERT_EQ(einden.size(), 1000u);
    for (std::size_t i = 0; i < einden.size(); ++i) ASSERT_EQ(einden[i], i);
    RegelLezer l(bytes, einden);
    l.sla_over(1000);
    EXPECT_FALSE(l.fout());
    EXPECT_TRUE(l.eof());
  }
}

// The line ends are found sixteen bytes at a time: every mix of CR, LF and a letter up to
// nine long, behind each offset within a block, must split as the reader splits on its own (a CR LF pair
// across two blocks, a lone CR at a block's end, a last line without an end).
TEST(RegelLezerEinden, EveryShortMixOfLineEndsSplitsAsTheReaderDoesAtEveryOffset) {
  const char16_t tekens[] = {u'a', u'\r', u'\n'};
  for (int lengte = 0; lengte <= 9; ++lengte) {
    int aantal = 1;
    for (int k = 0; k < lengte; ++k) aantal *= 3;
    for (int code = 0; code < aantal; ++code) {
      QString staart;
      for (int k = 0, c = code; k < lengte; ++k, c /= 3) staart += QChar(tekens[c % 3]);
      for (int voor = 0; voor < 16; voor += (lengte == 9 ? 1 : 3)) {
        const QString tekst = QString(voor, QLatin1Char('x')) + staart;
        const QByteArray bytes = tekst.toLatin1();
        const Regeleinden einden = zoek_regeleinden(QByteArrayView(bytes));
        RegelLezer zelf(tekst);
        RegelLezer vooraf(bytes, einden);
        QStringView a, b;
        while (true) {
          const bool x = zelf.probeer_regel(a);
          const bool y = vooraf.probeer_regel(b);
          ASSERT_EQ(x, y) << tekst.toStdString();
          if (!x) break;
          ASSERT_EQ(a.toString(), b.toString()) << tekst.toStdString();
        }
        EXPECT_TRUE(vooraf.eof());
      }
    }
  }
}

// Value lines in the writer's own forms are read without the general parser; they must give exactly
// what the standard library's correctly rounded parser gives for the same text.
TEST(RegelLezerWaarden, TheWritersRealsAndWholeNumbersReadAsTheGeneralParserReadsThem) {
  std::vector<double> waarden = {0.0,  1.0,  -1.0,    0.1,     1.0 / 3, 2.3e2,    -987654.321098765,
                                 1e-8, 9.99e-9, 1e22, 1e36,    1.5e37,  4.9e-324, 1.79769313486231e308,
                                 123456789012345.0,   0.000123456789012345, 299792458.0, -2.5e-5};
  std::uint64_t x = 88172645463325252ull;  // a fixed pseudo-random series
  for (int i = 0; i < 2000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    double w;
    std::memcpy(&w, &x, sizeof w);
    if (std::isfinite(w)) waarden.push_back(i % 2 ? w : std::ldexp(static_cast<double>(x >> 11), -40 + i % 60));
  }
  QString tekst;
  for (double w : waarden) tekst += formatteer_projectreal(w) + QStringLiteral("\r\n");
  RegelLezer l(tekst);
  for (double w : waarden) {
    const QByteArray regel = formatteer_projectreal(w).toLatin1();
    double verwacht = 0;
    std::from_chars(regel.constData() + 1, regel.constData() + regel.size(), verwacht);
    if (regel[0] == '-') verwacht = -verwacht;
    const double gelezen = l.reeel();
    ASSERT_FALSE(l.fout()) << regel.constData();
    ASSERT_EQ(std::memcmp(&gelezen, &verwacht, sizeof gelezen), 0) << regel.constData();
  }

  const std::pair<const char*, qint64> gehelen[] = {{"0", 0},        {"-0", 0},   {"007", 7},
                                                    {"-42", -42},    {" 5", 5},   {"+5", 5},
                                                    {"999999999999999999", 999999999999999999},
                                                    {"-9223372036854775808", std::numeric_limits<qint64>::min()}};
  for (auto [regel, waarde] : gehelen) {
    RegelLezer g(QString::fromLatin1(regel));
    EXPECT_EQ(g.geheel(), waarde) << regel;
    EXPECT_FALSE(g.fout()) << regel;
  }
  for (const char* regel : {"-", "", "1 2", "9223372036854775808", "5x"}) {
    RegelLezer g(QString::fromLatin1(regel));
    g.geheel();
    EXPECT_TRUE(g.fout()) << regel;
  }
  // The writer's form with one character in its digits that is none, in each part read in one step.
  for (const char* regel : {" 2.3:000000000000E+0002", " 2.30000000/00000E+0002", " 2.300000000000 0E+0002",
                            " 2.30000000000000E+00x2", " x.30000000000000E+0002"}) {
    RegelLezer g(QString::fromLatin1(regel));
    g.reeel();
    EXPECT_TRUE(g.fout()) << regel;
  }
}

// Windows-1252 differs from Latin-1 at 0x80..0x9F, wherever such a byte lies in the file.
TEST(RegelLezerWaarden, TheCodePagesOwnCharactersAreDecodedAnywhereInTheText) {
  EXPECT_EQ(decodeer_projecttekst("plain \xA0\xE9 text, no such byte"), QStringLiteral("plain \u00A0\u00E9 text, no such byte"));
  for (int plaats : {0, 7, 8, 13, 19}) {
    QByteArray bytes(20, 'a');
    bytes[plaats] = '\x80';
    bytes[19 - plaats] = '\x9F';
    QString verwacht(20, QLatin1Char('a'));
    verwacht[plaats] = QChar(0x20AC);
    verwacht[19 - plaats] = QChar(0x0178);
    EXPECT_EQ(decodeer_projecttekst(bytes), verwacht) << plaats;
  }
  // One byte alone, at every place of two blocks of sixteen and a tail, and the bytes just outside the range.
  const std::pair<char, char16_t> bytes_en_tekens[] = {
      {'\x80', 0x20AC}, {'\x9F', 0x0178}, {'\x7F', 0x007F}, {'\xA0', 0x00A0}, {'\xE0', 0x00E0}};
  for (const auto& [byte, teken] : bytes_en_tekens)
    for (int plaats = 0; plaats < 37; ++plaats) {
      QByteArray bytes(37, 'a');
      bytes[plaats] = byte;
      QString verwacht(37, QLatin1Char('a'));
      verwacht[plaats] = QChar(teken);
      EXPECT_EQ(decodeer_projecttekst(bytes), verwacht) << plaats << " " << int(teken);
    }
}

// The five bytes the code page leaves undefined (a UTF-8 "Ł" is C5 81) are written back as they were read.
TEST(RegelLezerWaarden, BytesTheCodePageLeavesUndefinedAreWrittenBackUnchanged) {
  const QByteArray bytes("\x81\x8D\x8F\x90\x9D Ma\xC5\x81gorzata");
  const QString tekst = decodeer_projecttekst(bytes);
  EXPECT_EQ(ontsleutel_tekst(QString::fromLatin1(versleutel_tekst(tekst))), tekst);
  EXPECT_EQ(versleutel_tekst(tekst), bytes);
}

// The largest doubles and the infinities are written so that the line reads back (15 digits would
// round them up past the largest double, which the reader refuses).
TEST(RegelLezerWaarden, TheLargestValuesAndTheInfinitiesReadBack) {
  const double grootste = std::numeric_limits<double>::max();
  const double oneindig = std::numeric_limits<double>::infinity();
  for (double w : {grootste, -grootste, oneindig, -oneindig, std::nextafter(grootste, 0.0)}) {
    RegelLezer l(formatteer_projectreal(w));
    const double gelezen = l.reeel();
    EXPECT_FALSE(l.fout()) << w;
    EXPECT_EQ(gelezen, std::copysign(1.79769313486231e308, w)) << w;
  }
}

// A file read from its bytes gives every value, text and refusal the decoded text gives: the writer's
// own forms (read from the bytes themselves), the other forms the general parser takes, texts in plain
// ASCII, with references, with the code page's own characters or cut to a capacity, and the line and
// the words of a refusal.
TEST(RegelLezerBytes, EveryValueTextAndRefusalReadsAsFromTheDecodedText) {
  enum Soort { geheel, reeel, boolean, boolean_nul, tekst, tekst_max3, verwacht };
  const std::pair<Soort, const char*> regels[] = {
      {geheel, "42"},     {geheel, "-7"},        {geheel, " 5"},   {geheel, "+5"},     {reeel, " 2.30000000000000E+0002"},
      {reeel, "-1.50000000000000E-0003"},        {reeel, "1e3"},   {reeel, " 2.5"},    {reeel, "0"},
      {boolean, "TRUE"},  {boolean, "FALSE"},    {boolean, "true"}, {boolean_nul, "0"}, {tekst, "Board 1"},
      {tekst, ""},        {tekst, "&#8364; 5"},  {tekst, "a&b"},   {tekst, "\x80 caf\xE9"}, {tekst, "\x01\x7F"},
      {tekst_max3, "abcdef"}, {tekst_max3, "\xE9\xE9\xE9\xE9"}, {tekst, "Board 1"}, {verwacht, "[END]"},
      {geheel, "12x"},  // refused: the rest is never read
      {geheel, "1"}};
  QByteArray bytes;
  for (const auto& [soort, regel] : regels) bytes += QByteArray(regel) + "\r\n";
  const Regeleinden einden_bytes = zoek_regeleinden(QByteArrayView(bytes));
  RegelLezer a(decodeer_projecttekst(bytes));
  RegelLezer b(bytes, einden_bytes);
  VeldLezer va(a, false), vb(b, false);
  QString ta = QStringLiteral("Board 1"), tb = ta;
  for (const auto& [soort, regel] : regels) {
    switch (soort) {
      case geheel: {
        qint64 x = -1, y = -1;
        va.geheel(x);
        vb.geheel(y);
        EXPECT_EQ(x, y) << regel;
        break;
      }
      case reeel: {
        double x = -1, y = -1;
        va.reeel(x);
        vb.reeel(y);
        EXPECT_EQ(x, y) << regel;
        break;
      }
      case boolean:
        EXPECT_EQ(a.boolean_strikt(), b.boolean_strikt()) << regel;
        break;
      case boolean_nul:
        EXPECT_EQ(a.boolean_strikt(true), b.boolean_strikt(true)) << regel;
        break;
      case tekst:
      case tekst_max3:
        va.tekst(ta, soort == tekst_max3 ? 3 : 0);
        vb.tekst(tb, soort == tekst_max3 ? 3 : 0);
        EXPECT_EQ(ta, tb) << regel;
        if (soort == tekst_max3) { EXPECT_EQ(tb.size(), 3) << regel; }
        break;
      case verwacht:
        a.verwacht("[END]");
        b.verwacht("[END]");
        break;
    }
    ASSERT_EQ(a.fout(), b.fout()) << regel;
    ASSERT_EQ(a.regelnummer(), b.regelnummer()) << regel;
  }
  ASSERT_TRUE(b.fout());
  EXPECT_EQ(b.leesfout().soort, LeesFoutSoort::geen_geheel_getal);
  EXPECT_EQ(b.leesfout().regel, a.leesfout().regel);
  EXPECT_EQ(b.leesfout().gelezen, QStringLiteral("12x"));

  // Past the end both refuse on the same line.
  RegelLezer c(QString::fromLatin1("1\r\n"));
  const QByteArray kort("1\r\n");
  const Regeleinden einden_kort = zoek_regeleinden(QByteArrayView(kort));
  RegelLezer d(kort, einden_kort);
  for (RegelLezer* l : {&c, &d}) {
    EXPECT_EQ(l->geheel(), 1);
    l->reeel();
    ASSERT_TRUE(l->fout());
    EXPECT_EQ(l->leesfout().soort, LeesFoutSoort::einde_bestand);
    EXPECT_EQ(l->leesfout().regel, 2);
  }
}

