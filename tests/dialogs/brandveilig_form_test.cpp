#include "dialogs/firesafety/brandveilig_form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../ui/venster_hulp.h"
#include "common/instellingen.h"
#include "dialogs/beschikbaar.h"
#include "model/meldingvlaggen.h"
#include "schermafdruk.h"
#include "ui/radiogroep.h"

namespace {

// A click on a radio button's circle, where the user clicks whatever the width of its row.
void klik(QRadioButton* knop) {
  QTest::mouseClick(knop, Qt::LeftButton, Qt::NoModifier, QPoint(8, knop->height() / 2));
}

class BrandveiligForm : public VensterTest {
 protected:
  void SetUp() override {
    VensterTest::SetUp();
    installeer_brandveilig_forms();
    taal_index = 1;
    getoond_melding_173 = 1;
  }
  void TearDown() override {
    installeer_brandveilig_scherm(nullptr);
    zet_dialoog_beschikbaar(QStringLiteral("kies_cpr_land"), false);
    VensterTest::TearDown();
  }
};

TEST_F(BrandveiligForm, ClickingAGermanSpecialBuildingHidesTheOtherQuestionsAndIsKept) {
  lijst2 kabel;
  kabel.brandklassen.land = cpr_land_de;
  kabel.brandklassen.Bouwklasse = 2;
  QString klasse_op_form;
  bool bouwklasse_zichtbaar = true;
  bij_volgend_venster([&](QWidget* w) {
    auto* f = qobject_cast<QDialog*>(w);
    auto* sonderbauten = kind<RadioGroep>(w, "RG_Sonderbauten");
    klik(sonderbauten->knop(16));
    klik(kind<RadioGroep>(w, "RG_vluchtweg")->knop(1));
    klasse_op_form = kind<QLineEdit>(w, "E_brand_en_rookklasse")->text();
    bouwklasse_zichtbaar = kind<RadioGroep>(w, "RG_Bouwklasse")->isVisible();
    QTest::mouseClick(kind<QPushButton>(w, "B_close"), Qt::LeftButton);
    if (f && f->isVisible()) f->reject();
  });
  edit_brandklassen_DE(kabel);
  EXPECT_EQ(klasse_op_form, QStringLiteral("B2ca s1 d1 a1"));
  EXPECT_FALSE(bouwklasse_zichtbaar);
  EXPECT_EQ(kabel.brandklassen.Sonderbauten, 16);
  EXPECT_EQ(kabel.brandklassen.Bouwklasse, 0);
  EXPECT_EQ(kabel.brandklassen.vluchtweg, 1);
}

TEST_F(BrandveiligForm, TheDutchFormShowsTheStoredChoicesAndKeepsHalogenFreeAndPrint) {
  lijst2 kabel;
  kabel.brandklassen.land = cpr_land_nl;
  kabel.brandklassen.Gebruiksfunctie = 10;
  kabel.brandklassen.Grenswaarden = 4;
  kabel.brandklassen.Vrijgesteld = 2;
  int gebruik_getoond = -1;
  bool halogeen_getoond = true;
  QString klasse;
  bij_volgend_venster([&](QWidget* w) {
    gebruik_getoond = kind<RadioGroep>(w, "RG_Gebruiksfunctie")->itemIndex();
    auto* halogeen = kind<QCheckBox>(w, "CB_halogeenvrij");
    halogeen_getoond = halogeen->isChecked();
    QTest::mouseClick(halogeen, Qt::LeftButton);
    QTest::mouseClick(kind<QCheckBox>(w, "CB_printen"), Qt::LeftButton);
    klasse = kind<QLineEdit>(w, "E_brand_en_rookklasse")->text();
    w->close();  // the window's close box keeps every change too
  });
  edit_brandklassen_NL(kabel);
  EXPECT_EQ(gebruik_getoond, 10);
  EXPECT_FALSE(halogeen_getoond);
  EXPECT_EQ(klasse, QStringLiteral("Dca s1 d2 a1 halogeenvrij"));
  EXPECT_TRUE(kabel.brandklassen.halogeenvrij);
  EXPECT_TRUE(kabel.brandklassen.printen);
}

TEST_F(BrandveiligForm, EveryFormJoinsTheScreenshots) {
  struct Voorbeeld {
    Brandform form;
    const char* naam;
    lijst210 keuze;
  };
  lijst210 nl;
  nl.Gebruiksfunctie = 5;
  nl.Grenswaarden = 2;
  nl.Vrijgesteld = 1;
  lijst210 nen;
  nen.gebruikers = 2;
  nen.bouwkundig = 1;
  nen.bezetting = 1;
  lijst210 be;
  be.Bouwklasse = 2;
  lijst210 de;
  de.Sonderbauten = 3;
  lijst210 at;
  at.Bouwklasse = 2;
  at.vluchtweg = 1;
  lijst210 fr;
  fr.Bouwklasse = 3;
  fr.Sonderbauten = 3;
  const Voorbeeld voorbeelden[] = {
      {Brandform::nl, "TEdit_brandveilig_NL_al_form", nl},
      {Brandform::nen8012, "TEdit_brandveilig_NEN8012_al_form", nen},
      {Brandform::be, "TEdit_brandveilig_BE_al_form", be},
      {Brandform::en, "TEdit_brandveilig_EN_al_form", be},
      {Brandform::de, "TEdit_brandveilig_DE_al_form", de},
      {Brandform::at, "TEdit_brandveilig_AT_al_form", at},
      {Brandform::fr, "TEdit_brandveilig_FR_al_form", fr},
  };
  for (const Voorbeeld& vb : voorbeelden) {
    BrandveiligVenster v;
    v.form = vb.form;
    v.keuze = vb.keuze;
    bepaal_brandveilig_klasse(v);
    BrandveiligBasisForm& f = brandveilig_form(vb.form);
    EXPECT_EQ(f.objectName(), QLatin1String(vb.naam));
    EXPECT_TRUE(maak_schermafdrukken(&f, QLatin1String(vb.naam), [&](int) { f.laad(v); }));
    f.hide();
  }
}

}  // namespace
