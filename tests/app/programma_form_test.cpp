// The whole program started offscreen and driven as a user drives it: the language menu on a calculated
// circuit, the zoom buttons, typing and undo.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <utility>

#include "../ui/venster_hulp.h"
#include "app/kabelmnu_form.h"
#include "app/kabelu12_form.h"
#include "app/kabelu1_form.h"
#include "app/programma_start.h"
#include "common/versie.h"
#include "dialogs/tools/eco_berekening_form.h"
#include "gestart_programma.h"
#include "model/meldingvlaggen.h"
#include "model/registerdefaults.h"
#include "model/undo.h"

namespace {

class Programma : public GestartProgramma {
 protected:
  // The messages since the last wis() that offered to be switched off.
  static int uitschakelbare_meldingen() {
    int n = 0;
    for (const OpgenomenMelding& m : test_presenter().meldingen)
      for (int k = 0; k < 3; ++k)
        if (QString(m.args.knop[0][k])
                .remove(QLatin1Char('&'))
                .compare(QStringLiteral("niet meer tonen"), Qt::CaseInsensitive) == 0)
          ++n;
    return n;
  }

  // What every field of the calculation form shows, by control name.
  std::map<QString, QString> velden() const {
    std::map<QString, QString> v;
    for (auto* e : form->findChildren<QLineEdit*>())
      if (!e->objectName().isEmpty() && !e->parent()->inherits("QComboBox")) v[e->objectName()] = e->text();
    for (auto* c : form->findChildren<QComboBox*>())
      if (!c->objectName().isEmpty()) v[c->objectName()] = c->currentText();
    for (auto* l : form->findChildren<QLabel*>())
      if (!l->objectName().isEmpty()) v[l->objectName()] = l->text();
    for (auto* b : form->findChildren<QAbstractButton*>())
      if (!b->objectName().isEmpty() && b->isCheckable())
        v[b->objectName() + QStringLiteral(".checked")] =
            b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return v;
  }
};

}  // namespace

TEST_F(Programma, NlEnDeEnOnACalculatedCircuitKeepsEveryInputAndRewordsEveryResult) {
  QTest::mouseClick(form->B_calculate, Qt::LeftButton);
  ASSERT_TRUE(form->B_more_info->isEnabled());
  const std::map<QString, QString> engels = velden();
  const QString keuze_en = form->E_keuze->text();
  ASSERT_FALSE(keuze_en.trimmed().isEmpty());
  test_presenter().wis();

  const std::pair<QAction*, QChar> stappen[] = {{hoofd->SMNU_taal_nl, QLatin1Char(',')},
                                                {hoofd->SMNU_taal_en, QLatin1Char('.')},
                                                {hoofd->SMNU_taal_de, QLatin1Char(',')}};
  for (const auto& [item, decimaal] : stappen) {
    item->trigger();
    const std::map<QString, QString> nu = velden();
    // No input or result that was filled is empty after the switch.
    for (const auto& [naam, tekst] : engels) {
      if (tekst.trimmed().isEmpty()) continue;
      EXPECT_FALSE(nu.at(naam).trimmed().isEmpty())
          << item->objectName().toStdString() << " " << naam.toStdString();
    }
    // The results take the language's number format at once, without Calculate.
    const QString cos = form->findChild<QLineEdit*>(QStringLiteral("E_cosinus"))->text();
    ASSERT_TRUE(cos.contains(QLatin1Char('.')) || cos.contains(QLatin1Char(','))) << cos.toStdString();
    EXPECT_TRUE(cos.contains(decimaal)) << item->objectName().toStdString() << " " << cos.toStdString();
  }
  EXPECT_NE(form->E_keuze->text(), keuze_en);  // the criterion reads German

  hoofd->SMNU_taal_en->trigger();
  const std::map<QString, QString> terug = velden();
  for (const auto& [naam, tekst] : engels)
    EXPECT_EQ(terug.at(naam).toStdString(), tekst.toStdString()) << naam.toStdString();
  // Rewording the results asks and tells nothing; only the language notice of each switch is shown.
  for (const OpgenomenMelding& m : test_presenter().meldingen)
    EXPECT_TRUE(m.args.tekst[1][0].contains(QStringLiteral("language"), Qt::CaseInsensitive))
        << m.regel(0).toStdString();
}

TEST_F(Programma, ZoomScalesTheCalculationFormFromItsDesignAndItsIndicatorFollows) {
  Tkabelu1_form& f = *form;
  const QRect knop = f.B_calculate->geometry();
  const QRect veld = f.CbB_kabel_lengte->geometry();
  const QSize form = f.size();
  // Bold captions grow with the text around them.
  auto letter = [](QWidget* w) { return QFontInfo(w->font()).pixelSize(); };
  const int vet = letter(f.L_power), gewoon = letter(f.L_stroomIb1);
  auto verwacht = [](const QRect& r, double x) {
    return QRect(qRound(r.x() * x), qRound(r.y() * x), qRound(r.width() * x), qRound(r.height() * x));
  };

  test_presenter().antwoord(melding_knop2);  // just enlarge
  QTest::mouseClick(f.B_zoom115, Qt::LeftButton);
  EXPECT_EQ(f.B_calculate->geometry(), verwacht(knop, 1.15));
  EXPECT_EQ(f.CbB_kabel_lengte->geometry(), verwacht(veld, 1.15));
  EXPECT_EQ(f.size(), QSize(qRound(form.width() * 1.15), qRound(form.height() * 1.15)));
  EXPECT_EQ(f.L_zoom->text(), QStringLiteral("115%"));
  EXPECT_GT(letter(f.L_stroomIb1), gewoon);
  EXPECT_EQ(letter(f.L_power) - vet, letter(f.L_stroomIb1) - gewoon);
  EXPECT_TRUE(f.L_power->font().bold());

  // A second step scales from the design, never from the enlarged form.
  test_presenter().antwoord(melding_knop2);
  QTest::mouseClick(f.B_zoom115, Qt::LeftButton);
  EXPECT_EQ(f.B_calculate->geometry(), verwacht(knop, 1.15 * 1.15));
  EXPECT_EQ(f.L_zoom->text(), QStringLiteral("130%"));

  for (int i = 0; i < 2; ++i) {
    test_presenter().antwoord(melding_knop2);  // just reduce
    QTest::mouseClick(f.B_zoom85, Qt::LeftButton);
  }
  EXPECT_EQ(f.B_calculate->geometry(), knop);
  EXPECT_EQ(f.CbB_kabel_lengte->geometry(), veld);
  EXPECT_EQ(f.size(), form);
  EXPECT_EQ(f.L_zoom->text(), QStringLiteral("100%"));
  zoomstap = 0;
}

TEST_F(Programma, TypingIsOneUndoStepOnceTheFieldIsLeftAndUndoMarksTheResultsStale) {
  Tkabelu1_form& f = *form;
  QTest::mouseClick(f.B_calculate, Qt::LeftButton);
  ASSERT_TRUE(f.B_more_info->isEnabled());
  QLineEdit* veld = f.CbB_omg_temp->lineEdit();
  const double voor = enkel_kabel.temp_amb;
  const QString tekst_voor = f.CbB_omg_temp->currentText();
  ASSERT_NE(voor, 35);
  const int stappen = undo_aantal;

  geef_focus(veld);
  ASSERT_FALSE(HasFatalFailure());
  veld->selectAll();
  QTest::keyClicks(veld, QStringLiteral("35"));
  EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, 35);
  EXPECT_EQ(undo_aantal, stappen);  // no snapshot of "3"
  QTest::keyClick(veld, Qt::Key_Tab);
  EXPECT_EQ(undo_aantal, stappen + 1);
  EXPECT_FALSE(f.B_more_info->isEnabled());

  ASSERT_TRUE(f.IMG_undo->isVisible());
  f.PAB_undo->trigger();  // the form's popup item, as the picture does
  EXPECT_DOUBLE_EQ(enkel_kabel.temp_amb, voor);
  EXPECT_EQ(f.CbB_omg_temp->currentText().toStdString(), tekst_voor.toStdString());
  EXPECT_FALSE(f.B_more_info->isEnabled());  // the results on show belong to no state the undo returns to
}

TEST_F(Programma, NoticesSwitchedOffAndRememberedStayOffAfterARestart) {
  test_presenter().wis();
  test_presenter().antwoord(melding_knop1);  // a) not show anymore
  test_presenter().antwoord(melding_knop1);  // Ja: remember it
  hoofd->PMNU_meldingenonoff->trigger();
  EXPECT_FALSE(meldingen_tonen);
  EXPECT_EQ(lees_registry_string(registersleutel, QStringLiteral("getoond_meldingen")), QStringLiteral("1"));

  // A new run of the program starts with every flag as a fresh program has it.
  hoofd.reset();
  zet_meldingen_uit(true);
  start();
  EXPECT_FALSE(meldingen_tonen);
  EXPECT_FALSE(hoofd->PMNU_meldingenonoff->isChecked());
  test_presenter().wis();
  QTest::mouseClick(form->B_calculate, Qt::LeftButton);
  ASSERT_TRUE(form->B_more_info->isEnabled());
  QTest::mouseClick(form->B_more_info, Qt::LeftButton);
  EXPECT_EQ(uitschakelbare_meldingen(), 0);
}

// The further results are not made at start-up: the first "more" makes them over the main window, in the
// language chosen since.
TEST_F(Programma, TheFurtherResultsAreMadeWhenFirstAskedFor) {
  EXPECT_EQ(kabelu12_form, nullptr);
  hoofd->SMNU_taal_de->trigger();
  QTest::mouseClick(form->B_calculate, Qt::LeftButton);
  ASSERT_TRUE(form->B_more_info->isEnabled());
  QTest::mouseClick(form->B_more_info, Qt::LeftButton);
  ASSERT_NE(kabelu12_form, nullptr);
  EXPECT_TRUE(kabelu12_form->isVisible());
  EXPECT_EQ(kabelu12_form->parentWidget(), hoofd.get());
  EXPECT_EQ(kabelu12_form->B_close->text(), QStringLiteral("&Schließen"));
  EXPECT_FALSE(
      kabelu12_form->findChild<QLineEdit*>(QStringLiteral("E_Stroom_door_de_nul"))->text().isEmpty());
  // Closing the main window takes them along.
  hoofd.reset();
  EXPECT_EQ(kabelu12_form, nullptr);
}

TEST_F(Programma, TheButtonsOfTheBuiltDialogsAreOnAfterACalculation) {
  QTest::mouseClick(form->B_calculate, Qt::LeftButton);
  ASSERT_TRUE(form->B_more_info->isEnabled());
  for (QWidget* b :
       {static_cast<QWidget*>(form->B_Vlamboog), static_cast<QWidget*>(form->B_aanvraagformulier),
        static_cast<QWidget*>(form->B_type_kabel), static_cast<QWidget*>(form->B_type_veiligheid)})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(Programma, TheEcoButtonSearchesOnTheCalculatedCircuitAndTheCableKeepsItsDrop) {
  QTest::mouseClick(form->B_calculate, Qt::LeftButton);
  ASSERT_TRUE(form->B_calculate_eco->isEnabled());
  const double dumax = enkel_kabel.dumax;
  QString geopend, optimum;
  bij_volgend_venster([&](QWidget* w) {
    geopend = w->objectName();
    QTest::mouseClick(Kabelu15_al_form().B_bereken_kbl_afgaand, Qt::LeftButton);
    optimum = Kabelu15_al_form().E_du_goedkoopst->text();
    Kabelu15_al_form().reject();
  });
  QTest::mouseClick(form->B_calculate_eco, Qt::LeftButton);
  EXPECT_EQ(geopend, QStringLiteral("TKabelu15_al_form"));
  ASSERT_TRUE(eco_venster.optimum_gevonden);
  // The calculation form shows the optimum run a moment; the cable keeps its own maximum drop.
  EXPECT_EQ(form->CbB_maxspanningsverlies->currentText().trimmed(), optimum.trimmed());
  EXPECT_DOUBLE_EQ(enkel_kabel.dumax, dumax);
}
