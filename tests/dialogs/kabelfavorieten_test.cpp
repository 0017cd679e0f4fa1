#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "common/registercatalogus.h"
#include "dialogs/cable/kabelgegevens.h"
#include "model/kabeltypen.h"
#include "model/meldingvlaggen.h"
#include "schone_toestand.h"
#include "scripted_presenter.h"

namespace {

// A small catalogue: the eight user constructions, a heading and three types named out of order.
class Kabelfavorieten : public EigenCatalogi {
 protected:
  void SetUp() override {
    taal_index = 1;
    aantal_kabeltypen = 12;
    for (int v = 1; v <= 12; ++v) {
      kabeltypen.serienr[v] = 1000 + v;
      kabeltypen.toepassing[v] = 1;
      for (QString& t : kabeltypen.omschr[v]) t = QStringLiteral("Eigen %1").arg(v);
      for (QString& t : kabeltypen.omschr_lang[v]) t = QStringLiteral("lang %1").arg(v);
      kabeltypen.kabelmaxbedrijfstemp[v] = 90;
    }
    for (QString& t : kabeltypen.omschr[9]) t = QStringLiteral("--- XLPE ---");
    for (QString& t : kabeltypen.omschr[10]) t = QStringLiteral("YMvK");
    for (QString& t : kabeltypen.omschr[11]) t = QStringLiteral("NYY");
    for (QString& t : kabeltypen.omschr[12]) t = QStringLiteral("xvb");
    for (int k = 1; k <= max_favorieten_kabel; ++k) schrijf_slot(k, QString());
  }
  static void schrijf_slot(int k, const QString& waarde) {
    schrijf_instelling(QStringLiteral("favo_kabel_%1").arg(k).toLatin1().constData(), waarde);
  }
  static QString slot(int k) { return lees_instelling(QStringLiteral("favo_kabel_%1").arg(k).toLatin1().constData()); }
  bool kies(lijst2& k, bool favorieten) {
    return kies_kabeltype_uit_favorieten(1, 0, QString(), lijst1{}, k, lijst5{}, 0, 0, true, favorieten);
  }
};

TEST_F(Kabelfavorieten, CatalogueListPicksTheTypeOfTheLine) {
  getoond_tip_045 = 1;
  lijst2 k;
  k.kabeltype_volgnr = 11;
  test_presenter().antwoord_lijst(10);
  EXPECT_TRUE(kies(k, false));
  EXPECT_EQ(k.kabeltype_volgnr, 10);
  EXPECT_EQ(k.kabeltype_serienr, 1010);
  const LijstVenster& l = test_presenter().lijsten.at(0);
  ASSERT_EQ(l.ListBox1.items.size(), 13) << "a heading and the twelve entries";
  EXPECT_TRUE(l.ListBox1.items[0].contains(QStringLiteral("Definable")));
  EXPECT_EQ(l.ListBox1.items[11], QStringLiteral("  NYY"));
  EXPECT_EQ(l.ListBox1.itemindex, 11) << "the list opens on the present type";
  EXPECT_TRUE(l.B_zoek_zichtbaar);
}

TEST_F(Kabelfavorieten, HeadingsCancelAndEmptyListsPickNothing) {
  getoond_tip_045 = 1;
  lijst2 k;
  k.kabeltype_volgnr = 11;
  for (int regel : {0, -1, 9}) {  // the list's heading, Cancel, a catalogue heading
    test_presenter().antwoord_lijst(regel);
    EXPECT_FALSE(kies(k, false)) << regel;
    EXPECT_EQ(k.kabeltype_volgnr, 11) << regel;
  }
  test_presenter().antwoord_lijst(-1);
  EXPECT_FALSE(kies(k, true));
  EXPECT_TRUE(test_presenter().lijsten.back().ListBox1.items.isEmpty());
  EXPECT_FALSE(test_presenter().lijsten.back().B_zoek_zichtbaar);
}

TEST_F(Kabelfavorieten, MaterialTipOnlyInCatalogueModeWhileItsFlagIsZero) {
  getoond_tip_045 = 0;
  lijst2 k;
  test_presenter().antwoord_lijst(-1);
  kies(k, true);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  test_presenter().antwoord(7);  // "Niet meer tonen"
  test_presenter().antwoord_lijst(-1);
  kies(k, false);
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(getoond_tip_045, 1);
  test_presenter().antwoord_lijst(-1);
  kies(k, false);
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
}

TEST_F(Kabelfavorieten, FavouritesFillTheFirstFreeSlotAndStaySortedByName) {
  schrijf_slot(1, QStringLiteral("1010"));  // YMvK
  schrijf_slot(2, QStringLiteral("1012"));  // xvb
  schrijf_slot(3, QString());
  schrijf_slot(4, QStringLiteral("abc"));  // damaged: free, and never listed
  EXPECT_EQ(wissel_favoriet_kabel(1011, 0), 1) << "NYY sorts first";
  EXPECT_EQ(slot(1), QStringLiteral("1011"));
  EXPECT_EQ(slot(2), QStringLiteral("1012")) << "xvb before YMvK, upper-cased";
  EXPECT_EQ(slot(3), QStringLiteral("1010"));
  EXPECT_EQ(zoek_favoriet_kabel(1012), 2);

  EXPECT_EQ(wissel_favoriet_kabel(1012, 2), 0);
  EXPECT_TRUE(slot(2).isEmpty()) << "removing leaves an empty slot behind";

  lijst2 k;
  test_presenter().antwoord_lijst(1);
  EXPECT_TRUE(kies(k, true));
  EXPECT_EQ(k.kabeltype_volgnr, 10);
  EXPECT_EQ(test_presenter().lijsten.back().ListBox1.items,
            (QStringList{QStringLiteral("  NYY"), QStringLiteral("  YMvK")}));
}

TEST_F(Kabelfavorieten, AFortyFirstFavouriteIsRefused) {
  for (int s = 1; s <= max_favorieten_kabel; ++s) schrijf_slot(s, QStringLiteral("1010"));
  EXPECT_EQ(wissel_favoriet_kabel(1011, 0), 0);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[0][0], QStringLiteral("Alle 40  de favorieten zijn bezet."));
  EXPECT_EQ(zoek_favoriet_kabel(1011), 0);
  EXPECT_EQ(zoek_favoriet_kabel(1010), max_favorieten_kabel) << "the last slot that holds it";
}

}  // namespace
