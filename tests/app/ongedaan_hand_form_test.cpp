// Undo and the overwrite question as a user meets them across New, Open, Clear and the second-route
// dialog: each project has its own history, which starts with the project as it was made or read, so that
// undo neither brings another project's values back nor refuses to take back the first change.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app_form_test_hulp.h"
#include "dialogs/cable/tweederoute_form.h"
#include "gestart_programma.h"
#include "model/undo.h"
#include "projectfile/projectbestand.h"

namespace {

class OngedaanHand : public GestartProgramma {
 protected:
  // Types a value into the ambient temperature and leaves the field, as the user does.
  void typ_temperatuur(const QString& tekst) { typ(form->CbB_omg_temp, tekst); }
  QString getoonde_temperatuur() const { return form->CbB_omg_temp->currentText().trimmed(); }
  // Undo by the picture in the result row when it offers it, else by the form's popup item.
  void ongedaan() {
    if (form->IMG_undo->isVisible() && form->IMG_undo->isEnabled())
      QTest::mouseClick(form->IMG_undo, Qt::LeftButton);
    else
      form->PAB_undo->trigger();
  }
};

}  // namespace

TEST_F(OngedaanHand, AfterNewUndoNeverBringsThePreviousProjectBack) {
  const double begin = enkel_kabel.temp_amb;
  ASSERT_NE(begin, 45);
  typ_temperatuur(QStringLiteral("45"));
  typ_temperatuur(QStringLiteral("47"));
  ASSERT_DOUBLE_EQ(enkel_kabel.temp_amb, 47);

  test_presenter().antwoord(melding_knop1);  // "Overwrite all values?": yes
  hoofd->MNU_New1->trigger();
  ASSERT_DOUBLE_EQ(enkel_kabel.temp_amb, begin);
  for (int i = 0; i < 3; ++i) {
    ongedaan();
    EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, begin) << "undo " << i + 1;
    EXPECT_EQ(getoonde_temperatuur(), QString::number(begin));
  }

  // The new project's own changes are taken back, down to how New made it.
  typ_temperatuur(QStringLiteral("50"));
  typ_temperatuur(QStringLiteral("52"));
  ongedaan();
  EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, 50);
  ongedaan();
  EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, begin);
  EXPECT_EQ(getoonde_temperatuur(), QString::number(begin));
  ongedaan();
  EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, begin);
}

TEST_F(OngedaanHand, AfterOpenUndoReturnsToTheFileAndNoFurther) {
  // A project on disk at 40 °C; the program then works on another circuit at 45 and 47 °C.
  enkel_kabel.temp_amb = 40;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("kast")), QStringLiteral(".amx"), true));
  typ_temperatuur(QStringLiteral("45"));
  typ_temperatuur(QStringLiteral("47"));

  bij_volgende_bestandsdialoog(pad(QStringLiteral("kast.amx")));
  test_presenter().antwoord(melding_knop1);  // "Refresh all values?": yes
  hoofd->MNU_Open1->trigger();
  ASSERT_DOUBLE_EQ(enkel_kabel.temp_amb, 40);
  ASSERT_EQ(getoonde_temperatuur(), QStringLiteral("40"));
  ongedaan();
  EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, 40) << "nothing of the previous circuit comes back";

  // The first change after opening is taken back to the file's value, and no further.
  typ_temperatuur(QStringLiteral("42"));
  ASSERT_DOUBLE_EQ(enkel_kabel.temp_amb, 42);
  ongedaan();
  EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, 40);
  EXPECT_EQ(getoonde_temperatuur(), QStringLiteral("40"));
  ongedaan();
  EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, 40);
}

// The user tries undo in the second-route dialog, thinks better of it and cancels: the calculation form's
// history is as it was, so its undo steps back through the user's own changes, one by one.
TEST_F(OngedaanHand, UndoInTheSecondRouteDialogThenCancelKeepsTheFormsHistory) {
  const double begin = enkel_kabel.temp_amb;
  typ_temperatuur(QStringLiteral("45"));
  ASSERT_FALSE(enkel_kabel.dubbele_legwijze);

  bool geopend = false;
  bij_volgend_venster([&geopend](QWidget* w) {
    auto* d = dynamic_cast<TEdit_tweederoute_al_form*>(w);
    ASSERT_NE(d, nullptr);
    geopend = true;
    ASSERT_TRUE(d->IMG_undo->isEnabled());
    QTest::mouseClick(d->IMG_undo, Qt::LeftButton);
    d->B_cancel->click();
  });
  form->CB_dubbele_legwijze->click();  // opens the dialog for the second route
  ASSERT_TRUE(geopend);
  ASSERT_TRUE(enkel_kabel.dubbele_legwijze);
  ASSERT_DOUBLE_EQ(enkel_kabel.temp_amb, 45);

  ongedaan();
  EXPECT_FALSE(enkel_kabel.dubbele_legwijze) << "first the second route goes";
  EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, 45);
  ongedaan();
  EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, begin);
  EXPECT_EQ(getoonde_temperatuur(), QString::number(begin));
  ongedaan();
  EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, begin) << "nothing older than the start comes back";
  EXPECT_FALSE(enkel_kabel.dubbele_legwijze);
}

// Work typed into a project that was opened, or started over with Clear, is not thrown away by New
// without the overwrite question.
TEST_F(OngedaanHand, NewAsksBeforeOverwritingWorkOnAnOpenedOrClearedProject) {
  enkel_kabel.temp_amb = 40;
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad(QStringLiteral("kast")), QStringLiteral(".amx"), true));
  const std::function<void()> opnieuw_beginnen[] = {
      [this] {
        bij_volgende_bestandsdialoog(pad(QStringLiteral("kast.amx")));
        test_presenter().antwoord(melding_knop1);  // "Refresh all values?": yes
        hoofd->MNU_Open1->trigger();
      },
      [this] {
        test_presenter().antwoord(melding_knop1);  // "Overwrite all values?": yes
        hoofd->SB_clearvariablesonly->click();
      }};
  for (const auto& begin : opnieuw_beginnen) {
    begin();
    typ_temperatuur(QStringLiteral("42"));
    test_presenter().wis();
    test_presenter().antwoord(melding_knop2);  // "Overwrite all values?": cancel
    hoofd->MNU_New1->trigger();
    // The question once; the calculation the cancel still runs may add its own notices.
    ASSERT_FALSE(test_presenter().meldingen.empty());
    EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("Overwrite all values?"));
    int vragen = 0;
    for (const auto& m : test_presenter().meldingen)
      vragen += m.regel(0) == QStringLiteral("Overwrite all values?");
    EXPECT_EQ(vragen, 1);
    EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, 42);
    EXPECT_EQ(getoonde_temperatuur(), QStringLiteral("42"));
  }
}
