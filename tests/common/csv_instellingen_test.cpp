#include <gtest/gtest.h>

#include "common/csv_instellingen.h"
#include "common/instellingen.h"
#include "common/register.h"

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

void wis_csv_waarden() {
  for (const char* n : {"cvsquoates", "cvsitemindex", "cvsseperator"})
    schrijf_registry_string(registersleutel, QLatin1String(n), QString());
}

TEST(CsvInstellingen, NothingStoredGivesQuotesLanguageDecimalAndTab) {
  wis_csv_waarden();
  taal_index = 1;
  laad_csv_instellingen();
  EXPECT_TRUE(csv_instellingen.met_aanhalingstekens);
  EXPECT_EQ(csv_instellingen.decimaal_item, 1);
  EXPECT_EQ(csv_instellingen.scheidingsteken, s("\t"));
  EXPECT_EQ(csv_scheidingsteken, QChar(9));
  taal_index = 0;
  laad_csv_instellingen();
  EXPECT_EQ(csv_instellingen.decimaal_item, 0);
}

TEST(CsvInstellingen, SeparatorFromTheStoredText) {
  struct {
    const char* opgeslagen;
    int code;
  } gevallen[] = {{"tab", 9}, {"TaB", 9}, {"space", 32}, {"SPACE", 32}, {";", 59}, {"|x", '|'}, {"", 9}};
  for (const auto& g : gevallen) {
    schrijf_registry_string(registersleutel, s("cvsseperator"), s(g.opgeslagen));
    lees_csv_scheidingsteken();
    EXPECT_EQ(csv_scheidingsteken, QChar(g.code)) << g.opgeslagen;
  }
}

TEST(CsvInstellingen, OnlyLowerCaseTrueChecksTheBoxAndABadItemIsIgnored) {
  schrijf_registry_string(registersleutel, s("cvsquoates"), s("TRUE"));
  schrijf_registry_string(registersleutel, s("cvsitemindex"), s("x7"));
  taal_index = 2;
  laad_csv_instellingen();
  EXPECT_FALSE(csv_instellingen.met_aanhalingstekens);
  EXPECT_EQ(csv_instellingen.decimaal_item, 0);
  schrijf_registry_string(registersleutel, s("cvsitemindex"), s("5"));
  laad_csv_instellingen();
  EXPECT_EQ(csv_instellingen.decimaal_item, 0);
}

TEST(CsvInstellingen, StoredSettingsRoundTrip) {
  csv_instellingen = {false, 1, s("space")};
  bewaar_csv_instellingen();
  EXPECT_EQ(lees_registry_string(registersleutel, s("cvsquoates")), s("false"));
  EXPECT_EQ(lees_registry_string(registersleutel, s("cvsitemindex")), s("1"));
  EXPECT_EQ(lees_registry_string(registersleutel, s("cvsseperator")), s("space"));
  EXPECT_EQ(csv_scheidingsteken, QChar(32));
  csv_instellingen = {};
  laad_csv_instellingen();
  EXPECT_FALSE(csv_instellingen.met_aanhalingstekens);
  EXPECT_EQ(csv_instellingen.decimaal_item, 1);
  EXPECT_EQ(csv_instellingen.scheidingsteken, s("space"));

  csv_instellingen = {true, 0, s("\t")};
  bewaar_csv_instellingen();
  laad_csv_instellingen();
  EXPECT_EQ(csv_instellingen.scheidingsteken, s("\t"));
  EXPECT_EQ(csv_scheidingsteken, QChar(9));
}
}  // namespace
