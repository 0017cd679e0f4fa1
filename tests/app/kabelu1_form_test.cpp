#include "app/kabelu1_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/notities.h"
#include "common/schermmaat.h"
#include "help/helpinfo.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"
#include "model/kabeltypen.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"
#include "schermafdruk.h"
#include "ui/schermteksten_qt.h"

namespace {

class Kabelu1Form : public Kabelu1FormTest {
 protected:
  // The calculation without a standard's restrictions, so that every option of the form can show.
  static void zonder_norm() {
    for (bool* vlag :
         {&enkel_kabel.is_AREI, &enkel_kabel.is_BS7671, &enkel_kabel.is_IEC60364, &enkel_kabel.is_NFC15100,
          &enkel_kabel.is_NEN1010, &enkel_kabel.is_OVE8101, &enkel_kabel.is_VDE0100, &enkel_kabel.is_NEC})
      *vlag = false;
  }
};

TEST_F(Kabelu1Form, EveryTextRowLandsAndEveryListHasTheSameEntriesCountInEachLanguage) {
  EXPECT_TRUE(controleer_schermteksten(&form()).isEmpty())
      << controleer_schermteksten(&form()).join(QLatin1Char('\n')).toStdString();
  std::map<QString, int> aantallen;
  for (int taal = 0; taal < 3; ++taal) {
    taal_index = taal;
    form().pas_taal_toe(taal);
    for (QComboBox* c : form().findChildren<QComboBox*>()) {
      if (c->objectName().isEmpty()) continue;
      if (taal == 0) aantallen[c->objectName()] = c->count();
      EXPECT_EQ(c->count(), aantallen[c->objectName()])
          << c->objectName().toStdString() << " in language " << taal;
      for (int i = 0; i < c->count(); ++i)
        EXPECT_FALSE(c->itemText(i).contains(QLatin1Char('{'))) << c->objectName().toStdString();
    }
  }
  EXPECT_EQ(form().CbB_belastingtype->itemText(0), QStringLiteral(" Motor  [Wellenleistung]"));
  EXPECT_EQ(form().CbB_type_kabel->count(), aantal_kabeltypen + 1) << "the catalogue follows the heading";
  taal_index = 1;
  form().pas_taal_toe(1);
}

TEST_F(Kabelu1Form, ScreenshotsInThreeLanguagesWithTheResultsOfACalculation) {
  enkel_veiligheid.circuit = 10;
  form().toon_alle_invoergroepen();
  form().resize(schaal(1243), schaal(882));
  EXPECT_TRUE(maak_schermafdrukken(&form(), QStringLiteral("Tkabelu1_form"), [](int taal) {
    form().pas_taal_toe(taal);
    form().B_calculateClick();
  }));
}

// The converter and the calculator panels open over the form; their captions are checked like the form's.
TEST_F(Kabelu1Form, ScreenshotsWithTheToolPanelsOpen) {
  form().toon_alle_invoergroepen();
  form().resize(schaal(1243), schaal(882));
  form().B_toolClick();
  form().PAB_rekenmachine->trigger();
  ASSERT_TRUE(form().GB_omrekeningstool->isVisibleTo(&form()));
  ASSERT_TRUE(form().GB_rekenmachine->isVisibleTo(&form()));
  EXPECT_TRUE(maak_schermafdrukken(&form(), QStringLiteral("Tkabelu1_form_gereedschap"),
                                   [](int taal) { form().pas_taal_toe(taal); }));
  // The form outlives the test: the next screenshots show it without the panels.
  form().IMG_close_omrekeningstoolClick();
  form().IMG_close_rekenmachineClick();
}

TEST_F(Kabelu1Form, TypedFieldsWriteTheRecordsAndMarkResultsStale) {
  enkel_veiligheid.circuit = 50;
  form().toon_alle_invoergroepen();
  ASSERT_FALSE(form().E_nom_stroom->isReadOnly()) << "a static load by current takes the current";
  typ(form().E_nom_stroom, QStringLiteral("1,5"));
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 1.5);
  typ(form().E_nom_stroom, QStringLiteral("1o"));
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 10);
  typ(form().E_nom_stroom, QString());
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 0);

  form().E_doorsnede_light->setText(QStringLiteral("16"));
  form().zet_resultaatknoppen_enabled(true);
  typ(form().CbB_kabel_lengte, QStringLiteral("75"));
  EXPECT_DOUBLE_EQ(enkel_kabel.lengte, 75);
  EXPECT_EQ(form().E_doorsnede_light->text(), QStringLiteral("16 ?"))
      << "a length change makes the results stale";
  EXPECT_FALSE(form().B_print->isEnabled());

  typ(form().CbB_omg_temp, QStringLiteral("35"));
  EXPECT_EQ(enkel_kabel.temp_amb, 35);
  typ(form().CbB_secundaire_trafo_spanning, QStringLiteral("690"));
  EXPECT_EQ(enkel_circuit.Unet, 690);
  EXPECT_EQ(form().E_doorsnede_light->text(), QStringLiteral("16 ?")) << "marked once, not twice";
}

TEST_F(Kabelu1Form, RecordsSetInCodeAreShownAndShowingRunsNoHandler) {
  enkel_kabel.legwijze = 6;
  enkel_kabel.temp_amb = 15;
  enkel_kabel.grondweerstand_d = 1.5;
  enkel_circuit.Unet = 230;
  enkel_circuit.freq = 60;
  enkel_veiligheid.circuit = 20;
  const int undo_voor = undo_aantal;
  const lijst1 circuit_voor = enkel_circuit;
  form().toon_alle_invoergroepen();
  EXPECT_EQ(form().CbB_kabel_legwijze->currentIndex(), 5);
  EXPECT_EQ(form().CbB_omg_temp->currentText().trimmed(), QStringLiteral("15"));
  EXPECT_EQ(form().CbB_grondweerstand->currentText(), QStringLiteral("1.5"));
  EXPECT_FALSE(form().CbB_grondweerstand->isHidden()) << "the ground section shows for a cable in the ground";
  EXPECT_TRUE(form().CbB_mantelkleur->isHidden());
  EXPECT_EQ(form().CbB_secundaire_trafo_spanning->currentText(), QStringLiteral("230"));
  EXPECT_EQ(form().CbB_freq->currentText(), QStringLiteral(" 60"));
  EXPECT_EQ(form().CbB_wijze_van_aanlopen->currentIndex(), 1);
  EXPECT_EQ(undo_aantal, undo_voor);
  EXPECT_EQ(enkel_circuit.Unet, circuit_voor.Unet);
  EXPECT_TRUE(invoer_actief) << "the displays put the guard back as they found it";
}

TEST_F(Kabelu1Form, ProgrammaticChangesWithTheGuardClearChangeNothing) {
  invoer_actief = false;
  const int undo_voor = undo_aantal;
  kies(form().CbB_belastingtype, 0);
  form().CB_EX->click();
  EXPECT_EQ(undo_aantal, undo_voor);
  EXPECT_NE(enkel_veiligheid.circuit, 10);
  EXPECT_FALSE(enkel_kabel.EX_ja);
  invoer_actief = true;
}

TEST_F(Kabelu1Form, UndoComesWithTheFirstChangeAndPutsThePreviousInputBack) {
  EXPECT_EQ(undo_aantal, 1);
  EXPECT_TRUE(form().IMG_undo->isHidden());
  const int temp = enkel_kabel.temp_amb;
  plak(form().CbB_omg_temp, QStringLiteral("45"));
  EXPECT_FALSE(form().IMG_undo->isHidden());
  QTest::mouseClick(form().IMG_undo, Qt::LeftButton);
  EXPECT_EQ(enkel_kabel.temp_amb, temp);
  EXPECT_EQ(form().CbB_omg_temp->currentText().trimmed(), QString::number(temp));
  EXPECT_TRUE(form().IMG_undo->isHidden());
}

TEST_F(Kabelu1Form, LoadTypeChosenInTheListSetsTheCircuitAndTheCable) {
  enkel_kabel.legwijze = 5;
  enkel_kabel.nul = 1;
  enkel_kabel.aarde = 1;
  enkel_kabel.afgeschermd = 0;
  form().toon_alle_invoergroepen();
  kies(form().CbB_belastingtype, 0);
  EXPECT_EQ(enkel_veiligheid.circuit, 10);
  EXPECT_EQ(enkel_kabel.nul, 0);
  EXPECT_FALSE(form().CbB_wijze_van_aanlopen->isHidden());
  EXPECT_EQ(form().CbB_nul->currentIndex(), 0) << "the cable group shows the new arrangement";
  EXPECT_EQ(undo_aantal, 2);
}

TEST_F(Kabelu1Form, EnterAnywhereStartsTheCalculation) {
  berekening_gedaan = 0;
  QApplication::setActiveWindow(&form());
  form().E_cosinus->setFocus();
  QTest::keyClick(form().E_cosinus, Qt::Key_Return);
  EXPECT_EQ(berekening_gedaan, 1) << "the calculation ran";
  EXPECT_TRUE(invoer_actief);
  EXPECT_TRUE(form().B_calculate->isEnabled());

  int sneltoetsen = 0;
  form().hoofdvenster.sneltoetsen = [&sneltoetsen](int toets, Qt::KeyboardModifiers) {
    if (toets == Qt::Key_S) ++sneltoetsen;
  };
  QTest::keyClick(form().E_cosinus, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(sneltoetsen, 1) << "a shortcut reaches the main window once, not once per parent";
  form().hoofdvenster.sneltoetsen = nullptr;
}

TEST_F(Kabelu1Form, EnteringAGroupUncoversItsButtonsUntilTheMouseIsBackOnTheForm) {
  QEvent binnen(QEvent::Enter), buiten(QEvent::Leave);
  QApplication::sendEvent(form().P_basis_geg, &binnen);
  EXPECT_TRUE(form().P_basis_geg_visible1->isHidden());
  EXPECT_FALSE(form().P_schakeling_visible1->isHidden()) << "another group stays covered";
  QApplication::sendEvent(form().P_basis_geg, &buiten);
  EXPECT_FALSE(form().P_basis_geg_visible1->isHidden());
  QApplication::sendEvent(form().CbB_freq, &binnen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelu1.CbB_freq"));
  QApplication::sendEvent(form().L_aanrakingsveilig_tijd, &binnen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelu1.CbB_aanraakveilig"));
}

TEST_F(Kabelu1Form, HelpOnEntryFollowsTheReferenceTablesOverTheFormsOwnTags) {
  QEvent binnen(QEvent::Enter);
  enkel_kabel.een_aderig = false;
  QApplication::sendEvent(form().CB_aantalbanen_ernaastonder, &binnen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("edit_aantalbanen_ernaastonder.CbB_aantalbanen_eronder"));
  EXPECT_FALSE(helpinfo.zie_ook[1].link.isEmpty()) << "the related topics of the table come along";
}

TEST_F(Kabelu1Form, StartHereClickHidesAllBalloonsAndMenuOpensNotesPad2) {
  berekening_gedaan = 0;
  form().toon_starthier();
  ASSERT_FALSE(form().P_starthier_u1_21->isHidden());
  QTest::mouseClick(form().L_starthier_u1_2, Qt::LeftButton);
  for (QWidget* b : {form().P_starthier_u1_11, form().P_starthier_u1_21, form().P_starthier_u1_31})
    EXPECT_TRUE(b->isHidden());
  EXPECT_EQ(berekening_gedaan, 1);

  form().PAB_rchtrmuisnotitieblok2->trigger();
  ASSERT_EQ(test_presenter().notitievensters.size(), 1u);
  EXPECT_EQ(test_presenter().notitievensters[0].first, 2);
}

TEST_F(Kabelu1Form, DisplayKeepsWhatARecordHolds) {
  // A spacing of 2D in air is a valid choice: showing it must not turn it into 1D, or two calculations
  // without a change would differ.
  enkel_kabel.legwijze = 5;
  enkel_kabel.parallel = 2;
  enkel_kabel.onderlinge_afstand = 2;
  form().toon_alle_invoergroepen();
  form().toon_alle_invoergroepen();
  EXPECT_EQ(enkel_kabel.onderlinge_afstand, 2);
  EXPECT_EQ(form().CbB_onderlinge_afstand->currentIndex(), 2);

  for (int code : {61, 65}) {
    enkel_veiligheid.circuit = code;
    form().toon_alle_invoergroepen();
    EXPECT_EQ(enkel_veiligheid.circuit, code);
  }

  // A type of fine wires keeps its class, under a standard as well (a wizard sets only the type).
  enkel_kabel.is_IEC60364 = true;
  int h1z2z2k = 1;  // catalogue serial 168: solar cable, tinned copper, class 5
  while (h1z2z2k < max_kabeltypen && kabeltypen.serienr[h1z2z2k] != 168) ++h1z2z2k;
  ASSERT_EQ(kabeltypen.flexibel[h1z2z2k], 5);
  for (int flexibel : {2, 0}) {
    enkel_kabel.kabeltype_volgnr = h1z2z2k;
    enkel_kabel.flexibel = flexibel;
    form().toon_kabeltype();
    EXPECT_EQ(enkel_kabel.flexibel, 5);
  }
  enkel_kabel.kabeltype_volgnr = 10;
  enkel_kabel.flexibel = 5;
  form().toon_kabeltype();
  EXPECT_EQ(enkel_kabel.flexibel, 2) << "a type that leaves it free is class 2 under a standard";

  zonder_norm();
  enkel_kabel.is_fb = 90;
  form().toon_kabeltype();
  EXPECT_TRUE(form().CB_is_fb->isChecked()) << "the box shows the record";
  form().CB_is_fb->click();
  EXPECT_EQ(enkel_kabel.is_fb, 0);
  EXPECT_FALSE(form().CB_is_fb->isChecked());
}

TEST_F(Kabelu1Form, FromTheGroundIntoAirTheGroundOptionsGoAndTheSpacingFallsBack) {
  zonder_norm();
  enkel_kabel.legwijze = 6;
  enkel_kabel.parallel = 2;
  enkel_kabel.onderlinge_afstand = 3;
  enkel_kabel.grondkabel_is_in_buis = true;
  enkel_kabel.meerderebuizenindegrond = true;
  form().toon_alle_invoergroepen();
  kies(form().CbB_kabel_legwijze, 4);
  EXPECT_EQ(enkel_kabel.legwijze, 5);
  EXPECT_EQ(enkel_kabel.onderlinge_afstand, 2) << "the widest spacing that exists in air";
  EXPECT_FALSE(enkel_kabel.grondkabel_is_in_buis);
  EXPECT_FALSE(enkel_kabel.meerderebuizenindegrond);
  EXPECT_FALSE(form().CbB_mantelkleur->isHidden());
  EXPECT_FALSE(form().CB_eris_windzonstof->isHidden());
}

// The pictures beside the items are the data folder's own: none may stay empty.
TEST_F(Kabelu1Form, PicturesBesideTheItemsFollowTheChoice) {
  const auto toont = [](QLabel* l, const char* bestand) {
    EXPECT_EQ(l->property("plaatje").toString(), QLatin1String(bestand));
    // The file's own picture, not one a missing file left standing.
    const QImage bron(plaatjesmap + QLatin1Char('/') + QLatin1String(bestand));
    ASSERT_FALSE(bron.isNull()) << bestand;
    EXPECT_EQ(l->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              bron.convertToFormat(QImage::Format_RGB32))
        << bestand;
  };
  zonder_norm();
  toont(form().IMG_is_favoriet_veiligheid, "Favorite_on.png");

  enkel_veiligheid.circuit = circuit_ster_driehoek;
  enkel_kabel.een_aderig = true;
  enkel_kabel.legwijze = legwijze_EF;
  enkel_kabel.parallel = 2;
  enkel_kabel.onderlinge_afstand = 0;
  form().toon_alle_invoergroepen();
  toont(form().Img_wijze_van_aanloop3, "Ster-driehoek_w.bmp");
  toont(form().IMG_platvlakgelegd, "IMG_platvlakgelegd_driehoek.png");
  toont(form().IMG_eenaderig_bundelsopafstand, "IMG_eenaderig_bundelstegenelkaar.png");

  QTest::mouseClick(form().IMG_platvlakgelegd, Qt::LeftButton);
  QTest::mouseClick(form().IMG_eenaderig_bundelsopafstand, Qt::LeftButton);
  EXPECT_TRUE(enkel_kabel.platvlakgelegd);
  EXPECT_EQ(enkel_kabel.eenaderig_bundelsopafstand, 1);
  toont(form().IMG_platvlakgelegd, "IMG_platvlakgelegd_platvlak.png");
  toont(form().IMG_eenaderig_bundelsopafstand, "IMG_eenaderig_bundelsopafstand.png");

  // The single-core picture counts the cores with neutral and earth.
  enkel_circuit.fasen_is_3 = false;
  enkel_kabel.aarde = 1;
  form().toon_alle_invoergroepen();
  toont(form().IMG_een_aderig, "IMG_een_aderig_iseen_3.png");
  enkel_circuit.fasen_is_3 = true;
  enkel_kabel.nul = 1;
  enkel_kabel.een_aderig = false;
  form().toon_alle_invoergroepen();
  toont(form().IMG_een_aderig, "IMG_een_aderig_ismeer_5.png");
}

TEST_F(Kabelu1Form, CancelledLimitingQueryLeavesBoxAndRecordAlike) {
  for (int i = 9; i <= aantal_veiligheidtypen; ++i) {
    enkel_veiligheid.veiligheidtype_volgnr = i;
    if (!veiligheidstypen.omschr[i][1].startsWith(QLatin1Char('-')) &&
        !is_veiligheid_zekering(enkel_veiligheid))
      break;
  }
  enkel_veiligheid.limiterend = 0;
  form().toon_veiligheid();
  ASSERT_FALSE(form().CB_limiterend->isChecked()) << "a breaker that does not limit";
  test_presenter().antwoord(melding_knop2);  // "set yourself": the value query follows
  WaardeAntwoord geannuleerd;
  geannuleerd.ok = false;
  test_presenter().antwoord_waarde(geannuleerd);
  form().CB_limiterend->click();
  EXPECT_EQ(form().CB_limiterend->isChecked(), enkel_veiligheid.limiterend > 0);
}

TEST_F(Kabelu1Form, ImperialUnitsShowFahrenheitListsAndFeet) {
  eenheden_metrisch = false;
  form().toon_alle_invoergroepen();
  EXPECT_EQ(form().L_temp_panel2->text(), QStringLiteral("°F"));
  EXPECT_EQ(form().CbB_temp_panel->count(), 17);
  EXPECT_EQ(form().CbB_temp_panel->itemText(0), QStringLiteral("Default"));
  EXPECT_EQ(form().CbB_temp_panel->maxVisibleItems(), 11);
  EXPECT_EQ(form().CbB_kabel_lengte->maxVisibleItems(), 14);
  EXPECT_EQ(form().L_kabel_lengte2->text(), QStringLiteral("ft"));
  eenheden_metrisch = true;
  form().toon_alle_invoergroepen();
  EXPECT_EQ(form().CbB_temp_panel->count(), 20);
}

}  // namespace

namespace {
TEST_F(Kabelu1Form, LanguageSwitchOfAllWindowsCompletesTheCatalogueListsAndKeepsTheChoice) {
  enkel_veiligheid.circuit = 10;
  form().toon_alle_invoergroepen();
  taal_index = 2;
  pas_alle_schermteksten_toe(2);
  QApplication::processEvents();
  EXPECT_EQ(form().CbB_type_kabel->count(), aantal_kabeltypen + 1);
  EXPECT_EQ(form().CbB_type_kabel->currentIndex(), enkel_kabel.kabeltype_volgnr);
  EXPECT_EQ(form().CbB_belastingtype->currentIndex(), 0);
  EXPECT_EQ(form().L_vermogen1->text(), QStringLiteral("Wellenleistung"));
  taal_index = 1;
  form().pas_taal_toe(1);
}
}  // namespace
