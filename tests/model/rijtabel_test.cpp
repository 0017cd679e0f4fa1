#include "model/rijtabel.h"

#include <gtest/gtest.h>

#include <QString>
#include <utility>

namespace {
struct Rec {
  double x = 0;
  QString naam;
};
using Tabel = rijtabel<Rec, 10>;

Rec rec(double x, const char* naam = "") {
  return Rec{x, QString::fromLatin1(naam)};
}

TEST(Rijtabel, UntouchedRowsReadTheirDefaultAndOnlyAWrittenRowGetsARecord) {
  Tabel t;
  const Tabel& c = t;
  EXPECT_EQ(c[3].x, 0.0);
  EXPECT_EQ(t.lees(10).naam, QString());
  EXPECT_EQ(t.aantal_aangemaakt(), 0);

  t[4].x = 2.5;
  EXPECT_TRUE(t.is_aangemaakt(4));
  EXPECT_EQ(t.aantal_aangemaakt(), 1);
  EXPECT_EQ(c[4].x, 2.5);
  EXPECT_EQ(c[5].x, 0.0);
  // The record stays where it is: a reference taken before reads the later writes.
  Rec& r = t[4];
  t[7].x = 1;
  r.x = 3;
  EXPECT_EQ(t.lees(4).x, 3.0);
  EXPECT_THROW(t.at(11), std::out_of_range);
}

TEST(Rijtabel, FillingGivesTheRangeANewDefaultAndKeepsRecordsWhereTheyAre) {
  Tabel t;
  t[0] = rec(7, "bron");
  Rec* drie = &t[3];
  drie->x = 1;
  t[9].x = 9;
  t.vul(1, 8, t[0]);  // the source may be a row of the table itself
  EXPECT_EQ(t.aantal_aangemaakt(), 3);
  EXPECT_EQ(&t[3], drie);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(t.is_aangemaakt(i), i == 3) << i;
    EXPECT_EQ(t.lees(i).naam, QStringLiteral("bron")) << i;
    EXPECT_EQ(t.lees(i).x, 7.0) << i;
  }
  EXPECT_EQ(t.lees(9).x, 9.0);
  EXPECT_EQ(t.lees(10).x, 0.0);
  // A row written after the fill starts from the fill's value.
  t[5].naam += QStringLiteral("!");
  EXPECT_EQ(t.lees(5).naam, QStringLiteral("bron!"));
  EXPECT_EQ(t.lees(5).x, 7.0);
  EXPECT_EQ(t.lees(6).naam, QStringLiteral("bron"));
  // Assigning a whole table keeps the records too.
  Tabel ander;
  ander[9].x = 99;
  t = ander;
  EXPECT_EQ(&t[3], drie);
  EXPECT_EQ(drie->x, 0.0);
  EXPECT_EQ(t.lees(9).x, 99.0);
  EXPECT_EQ(t.lees(5).naam, QString());
}

TEST(Rijtabel, ChangingARangeActsOnEveryRowOfItAndNoOtherWithoutMakingRecords) {
  Tabel t;
  t.vul(0, 10, rec(1));
  t[2].x = 20;
  // Rows 1..6 where the predicate holds; rows 0 and 7..10 share the same default but stay as they were.
  t.bewerk(1, 6, [](Rec& r) { r.x += 100; }, [](int i) { return i != 4; });
  const double verwacht[] = {1, 101, 120, 101, 1, 101, 101, 1, 1, 1, 1};
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(t.lees(i).x, verwacht[i]) << i;
  EXPECT_EQ(t.aantal_aangemaakt(), 1);

  t.bewerk_alle([](Rec& r) { r.naam = QStringLiteral("n"); });
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(t.lees(i).naam, QStringLiteral("n")) << i;
    EXPECT_EQ(t.lees(i).x, verwacht[i]) << i;
  }
  EXPECT_EQ(t.aantal_aangemaakt(), 1);
}

TEST(Rijtabel, ACopyIsDeepAndAResetReleasesEveryRecord) {
  Tabel t;
  t.vul(1, 10, rec(4));
  t[3].x = 3;
  Tabel kopie = t;
  kopie[3].x = 33;
  kopie.bewerk_alle([](Rec& r) { r.x += 1; });
  EXPECT_EQ(t.lees(3).x, 3.0);
  EXPECT_EQ(t.lees(5).x, 4.0);
  EXPECT_EQ(kopie.lees(3).x, 34.0);
  EXPECT_EQ(kopie.lees(5).x, 5.0);

  t = std::as_const(kopie);
  EXPECT_EQ(t.lees(0).x, 1.0);
  t.wis();
  EXPECT_EQ(t.aantal_aangemaakt(), 0);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(t.lees(i).x, 0.0) << i;
}
}  // namespace
