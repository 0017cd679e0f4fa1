#include "dialogs/protection/veiligheidgegevens_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../app/kabelu1_testomgeving.h"
#include "../ui/venster_hulp.h"
#include "common/schermmaat.h"
#include "help/helpinfo.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"
#include "schermafdruk.h"
#include "ui/schermteksten_qt.h"

namespace {

class VeiligheidgegevensForm : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    schermfactor = 1.0;
    installeer_veiligheidgegevens_form();
  }
  void TearDown() override {
    installeer_veiligheidgegevens_scherm(nullptr);
    Edit_veiligheidgegevens_al_form().hide();
  }
  static TEdit_veiligheidgegevens_al_form& f() { return Edit_veiligheidgegevens_al_form(); }
  static int volgnr(int serienr) { return zoek_veiligheidtype_volgnr(serienr); }
  bool open(int serienr, bool vorige_behouden = false) {
    return edit_veiligheidgegevens(1, 0, QString(), enkel_veiligheid.veiligheidtype_volgnr, volgnr(serienr),
                                   enkel_circuit, enkel_kabel, enkel_veiligheid, false, false, false, vorige_behouden);
  }
  static void typ(QLineEdit* e, const char* tekst) {
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
  static void typ(QComboBox* c, const char* tekst) {
    c->lineEdit()->selectAll();
    QTest::keyClicks(c->lineEdit(), QString::fromUtf8(tekst));
  }
};

TEST_F(VeiligheidgegevensForm, FuseBlocksUntilChosenThenWritesTheRecord) {
  bij_volgend_venster([](QWidget*) {
    EXPECT_TRUE(f().CbB_limiterend->isVisible());
    EXPECT_EQ(f().CbB_limiterend->currentIndex(), 0);
    EXPECT_FALSE(f().CbB_fuse_magnetisch->isVisible());
    EXPECT_EQ(f().L_typebeveiliging2->text(), veiligheidstypen.omschr[volgnr(1362)][1]);
    f().B_close->click();  // the limiting choice is still open
    bij_volgend_venster([](QWidget*) {
      f().CbB_limiterend->setCurrentIndex(1);
      typ(f().E_note3, "fuse base in panel 2");
      f().B_close->click();
    });
  });
  test_presenter().antwoord(melding_knop1);
  test_presenter().antwoord(melding_knop2);  // "no" to making the fuse limiting after all
  ASSERT_TRUE(open(1362));
  ASSERT_EQ(aantal_meldingen(), 2);
  EXPECT_EQ(regel(0, 0), QStringLiteral("   You must still be make a choice."));
  EXPECT_EQ(test_presenter().meldingen[1].args.soort, melding_vraag) << "a fuse is asked about limiting";
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, 1362);
  EXPECT_EQ(enkel_veiligheid.limiterend, 0);
  EXPECT_EQ(enkel_veiligheid.note3, QStringLiteral("fuse base in panel 2"));
}

TEST_F(VeiligheidgegevensForm, AdjustableBreakerTakesTypedReleases) {
  bij_volgend_venster([](QWidget*) {
    EXPECT_TRUE(f().CbB_fuse_magnetisch->isEnabled());
    typ(f().CbB_fuse_magnetisch, "7,5");
    typ(f().E_magnetisch_tolerantie, "15");
    f().CbB_instantaneous->setCurrentIndex(2);
    emit f().CbB_instantaneous->activated(2);
    EXPECT_TRUE(f().E_fuse_instantaneous->isVisible()) << "the instantaneous row opens on yes";
    typ(f().E_fuse_instantaneous, "12");
    f().CB_automaten_tegen_elkaar->setChecked(true);
    f().B_close->click();
  });
  ASSERT_TRUE(open(240));
  EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, 7.5);
  EXPECT_EQ(enkel_veiligheid.automaat_tolerantie_magnetisch, 15);
  EXPECT_EQ(enkel_veiligheid.instantaneous, 1);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.instantaneous_instelling, 12);
  EXPECT_TRUE(enkel_veiligheid.automaten_tegen_elkaar);
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(VeiligheidgegevensForm, PreparedRecordShowsItsSettingsAndEscapeChangesNothing) {
  enkel_veiligheid.veiligheidtype_volgnr = volgnr(240);
  enkel_veiligheid.magnetische_instelling = 6;
  enkel_veiligheid.instantaneous = 1;
  enkel_veiligheid.instantaneous_instelling = 14;
  enkel_veiligheid.note1 = QStringLiteral("set Im to 6");
  const lijst5 voor = enkel_veiligheid;
  bij_volgend_venster([](QWidget*) {
    EXPECT_FALSE(f().B_vorig->isVisible());
    EXPECT_EQ(f().CbB_fuse_magnetisch->currentText(), QStringLiteral("6.0"));
    EXPECT_EQ(f().CbB_instantaneous->currentIndex(), 2);
    EXPECT_EQ(f().E_fuse_instantaneous->text(), QStringLiteral("14.0"));
    EXPECT_EQ(f().E_note1->text(), QStringLiteral("set Im to 6"));
    EXPECT_EQ(f().L_note1->text(), QString::number(70 - 11));
    typ(f().CbB_fuse_magnetisch, "9");
    QTest::keyClick(&f(), Qt::Key_Escape);
  });
  EXPECT_FALSE(open(240, true));
  EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, voor.magnetische_instelling);
  EXPECT_EQ(enkel_veiligheid.note1, voor.note1);
}

TEST_F(VeiligheidgegevensForm, BreakerChosenFromTheListIsSetInTheForm) {
  test_presenter().lijst_antwoorden.push_back(volgnr(201));
  bij_volgend_venster([](QWidget*) {
    EXPECT_EQ(f().L_typebeveiliging2->text(), veiligheidstypen.omschr[volgnr(201)][1]);
    EXPECT_FALSE(f().CbB_fuse_magnetisch->isVisible()) << "a C curve has its fixed magnetic band";
    EXPECT_FALSE(f().CbB_limiterend->isEnabled());
    f().CbB_temp_panel->setCurrentIndex(f().CbB_temp_panel->findText(QStringLiteral(" 50")));
    f().B_close->click();
  });
  ASSERT_TRUE(kies_type_veiligheid(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, 10, 20, false,
                                   false, false, false));
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, 201);
  EXPECT_EQ(enkel_veiligheid.temp_panel, 50);
}

TEST_F(VeiligheidgegevensForm, StarTogglesTheFavourite) {
  for (int slot = 1; slot <= max_favorieten_veiligheid; ++slot)
    schrijf_registry_string(registersleutel, QStringLiteral("favo_veiligheid_%1").arg(slot), QString());
  bij_volgend_venster([](QWidget*) {
    EXPECT_EQ(f().IMG_is_favoriet_veiligheid->property("plaatje").toString(), QStringLiteral("Favorite_off.png"));
    QTest::mouseClick(f().IMG_is_favoriet_veiligheid, Qt::LeftButton);
    EXPECT_EQ(f().IMG_is_favoriet_veiligheid->property("plaatje").toString(), QStringLiteral("Favorite_on.png"));
    QEvent binnen(QEvent::Enter);
    QApplication::sendEvent(f().IMG_is_favoriet_veiligheid, &binnen);
    EXPECT_EQ(helpinfo.item_tag, QStringLiteral("Edit_veiligheidgegevens_al.IMG_is_favoriet_veiligheid"));
    f().B_cancel->click();
  });
  EXPECT_FALSE(open(201));
  EXPECT_EQ(favoriet_veiligheid_serienr(1), 201) << "the star writes at once, also when the form is cancelled";
}

TEST_F(VeiligheidgegevensForm, TextsInEveryLanguageAndScreenshots) {
  EXPECT_TRUE(controleer_schermteksten(&f()).isEmpty()) << controleer_schermteksten(&f()).join('\n').toStdString();
  for (int taal : {0, 2, 1}) {
    pas_schermteksten_toe(&f(), taal);
    EXPECT_EQ(f().CbB_inversetimetype->count(), 25);
    EXPECT_EQ(f().CbB_max_kortsluittijd->count(), 30);
  }
  EXPECT_EQ(f().IMG_is_favoriet_veiligheid->toolTip(), QStringLiteral("Favorites (max 40)"));
  // A relay with its inverse curve, and an adjustable breaker with every magnetic row.
  for (const auto& [serienr, naam] : {std::pair{2507, "TEdit_veiligheidgegevens_al_form"},
                                      std::pair{240, "TEdit_veiligheidgegevens_al_form_breaker"}}) {
    bij_volgend_venster([naam = naam](QWidget*) {
      EXPECT_TRUE(maak_schermafdrukken(&f(), QString::fromLatin1(naam), [](int) { f().vul_form(); }));
      f().B_cancel->click();
    });
    EXPECT_FALSE(open(serienr));
  }
}

}  // namespace
