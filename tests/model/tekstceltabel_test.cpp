#include "model/tekstceltabel.h"

#include <gtest/gtest.h>

#include <utility>

namespace {
using Tabel = tekstceltabel<1200>;  // three blocks, the last one partly used

TEST(Tekstceltabel, OnlyAWrittenBlockTakesStorageAndUntouchedCellsReadEmpty) {
  Tabel t;
  const Tabel& c = t;
  EXPECT_TRUE(c[0].isEmpty());
  EXPECT_TRUE(t.lees(1199).isEmpty());
  EXPECT_FALSE(t.heeft_cel(0));

  // An empty text into a cell without storage changes nothing.
  t.zet(700, QString());
  EXPECT_FALSE(t.heeft_cel(700));
  t.zet(1199, QStringLiteral("last"));
  EXPECT_TRUE(t.heeft_cel(1199));
  EXPECT_TRUE(t.heeft_cel(1024)) << "the whole block of the cell";
  EXPECT_FALSE(t.heeft_cel(1023));
  EXPECT_EQ(c[1199], QStringLiteral("last"));
  // An empty text into a cell with storage empties it.
  t.zet(1199, QString());
  EXPECT_TRUE(c[1199].isEmpty());
}

TEST(Tekstceltabel, ClearingEmptiesTheCellsAndKeepsReferencesValid) {
  Tabel t;
  QString& cel = t[511];
  cel = QStringLiteral("a");
  t[512] = QStringLiteral("b");
  t.wis();
  EXPECT_TRUE(t.lees(511).isEmpty());
  EXPECT_TRUE(t.lees(512).isEmpty());
  cel = QStringLiteral("again");
  EXPECT_EQ(t.lees(511), QStringLiteral("again"));
}

TEST(Tekstceltabel, SwappingExchangesTheContents) {
  Tabel a, b;
  a[3] = QStringLiteral("from a");
  b[900] = QStringLiteral("from b");
  std::swap(a, b);
  EXPECT_EQ(a.lees(900), QStringLiteral("from b"));
  EXPECT_TRUE(a.lees(3).isEmpty());
  EXPECT_EQ(b.lees(3), QStringLiteral("from a"));
  EXPECT_FALSE(b.heeft_cel(900));
}
}  // namespace
