// The fire class on the calculation form, chosen where the user chooses it: a class picked from the list
// holds until the top item opens the country's table; from then on the form shows the table's class, and
// for a country without a table of its own none (the cable request quotes none either).
#include <QComboBox>
#include <QLabel>

#include "app/kabelu1_form.h"
#include "common/taal.h"
#include "dialogs/firesafety/cpr_land.h"
#include "helpers/brandklassen.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"
#include "model/meldingvlaggen.h"

namespace {

class BrandHandKlasse : public Kabelu1FormTest {
 protected:
  void SetUp() override {
    Kabelu1FormTest::SetUp();
    getoond_melding_143 = 1;
    getoond_tip_014 = 1;
  }
  // The top item of the list, then the country in the country question.
  static void kies_tabel(int land) {
    WaardeAntwoord a;
    a.teksten[2] = QLatin1Char(' ') + geef_landnaam(land, 1, false);
    test_presenter().antwoord_waarde(a);
    kies(form().CbB_brand_en_rookklasse, 0);
  }
};

TEST_F(BrandHandKlasse, AClassPickedEarlierIsNotShownOnceTheTableOfACountryWithoutRulesHolds) {
  QComboBox* lijst = form().CbB_brand_en_rookklasse;
  const int cca = lijst->findText(QStringLiteral("Cca S1"));
  ASSERT_GT(cca, 0);
  kies(lijst, cca);
  ASSERT_EQ(enkel_kabel.brandklassen.is_vast_ingesteld, 1);
  ASSERT_EQ(enkel_kabel.brandklassen.ingestelde_klasse, QStringLiteral("Cca S1"));

  // Switzerland (25) has no table: the picked class no longer holds, and nothing asks a class.
  kies_tabel(25);
  EXPECT_EQ(enkel_kabel.brandklassen.land, 25);
  EXPECT_EQ(enkel_kabel.brandklassen.is_vast_ingesteld, 0);
  EXPECT_EQ(bepaal_brandklasse_land(enkel_kabel.brandklassen, 1), QString());
  EXPECT_EQ(form().L_brand_en_rookklasse3->text(), QString()) << "a class no longer in force is shown";
  EXPECT_FALSE(lijst->toolTip().contains(QStringLiteral("Cca"))) << lijst->toolTip().toStdString();

  // Belgium, bundled cables (F2): the table's "Cca s3,d2,a3", cut to four characters.
  enkel_kabel.brandklassen.Bouwklasse = 1;
  kies_tabel(11);
  EXPECT_EQ(form().L_brand_en_rookklasse3->text(), QStringLiteral("Cca "));
}

}  // namespace
