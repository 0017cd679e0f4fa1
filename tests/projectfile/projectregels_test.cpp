#include "projectfile/projectregels.h"

#include <gtest/gtest.h>

#include <QBuffer>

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
