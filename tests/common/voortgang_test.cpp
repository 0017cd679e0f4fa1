#include "common/voortgang.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/infoplaatje.h"
#include "common/instellingen.h"
#include "scripted_presenter.h"

TEST(Voortgang, WindowsCascadeAndEveryThirdReturnsToTheTop) {
  init_splash_posities();
  const std::pair<int, int> verwacht[] = {{520, 220}, {540, 240}, {520, 200},
                                          {540, 220}, {560, 240}, {520, 200}};
  for (const auto& [links, boven] : verwacht) {
    toon_splash(QStringLiteral("Laden"), QStringLiteral("Loading"), QStringLiteral("Laden"), 0, 0);
    EXPECT_EQ(test_presenter().voortgang.back().links, links);
    EXPECT_EQ(test_presenter().voortgang.back().boven, boven);
    sluit_splash();
  }
  EXPECT_EQ(test_presenter().voortgang_gesloten, 6);
}

TEST(Voortgang, StepBarFillsInAnnouncedStepsAndStaysFull) {
  init_splash_posities();
  taal_index = 3;  // no title of its own: English
  toon_splash(QStringLiteral("Laden"), QStringLiteral("Loading"), QStringLiteral("Laden"), 9, 0.5);
  const SplashVenster& v = test_presenter().voortgang.back();
  EXPECT_EQ(v.titel, QStringLiteral("Loading "));
  EXPECT_EQ(v.stapbalk_breedte, 28);
  EXPECT_TRUE(v.totaal_zichtbaar);
  EXPECT_EQ(v.totaal_breedte, 140);
  for (int i = 0; i < 9; ++i) stap_splash();
  EXPECT_EQ(v.stapbalk_breedte, 280);
  stap_splash();
  EXPECT_EQ(v.stapbalk_breedte, 280);
  sluit_splash();

  toon_splash({}, {}, {}, 4, -1);
  EXPECT_FALSE(test_presenter().voortgang.back().totaal_zichtbaar);
  sluit_splash();
  toon_splash({}, {}, {}, 0, 0.5);
  EXPECT_FALSE(test_presenter().voortgang.back().totaal_zichtbaar);
  EXPECT_FALSE(test_presenter().voortgang.back().stapbalk_zichtbaar);
  sluit_splash();
}

TEST(Plaatje, MissingFileShowsNothingAndOtherLanguagesKeepTheCaption) {
  QTemporaryDir map;
  const QString bestand = map.filePath(QStringLiteral("foto.png"));
  toon_plaatje(QStringLiteral("Foto"), QStringLiteral("Picture"), QStringLiteral("Bild"), bestand, false);
  EXPECT_TRUE(test_presenter().plaatjes.empty());
  QFile f(bestand);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  toon_plaatje(QStringLiteral("Foto"), QStringLiteral("Picture"), QStringLiteral("Bild"), bestand, true);
  taal_index = 4;
  toon_plaatje(QStringLiteral("Foto 2"), QStringLiteral("Picture 2"), QStringLiteral("Bild 2"), bestand,
               false);
  ASSERT_EQ(test_presenter().plaatjes.size(), 2u);
  EXPECT_EQ(test_presenter().plaatjes[0].titel, QStringLiteral("Picture"));
  EXPECT_TRUE(test_presenter().plaatjes[0].half_scherm);
  EXPECT_EQ(test_presenter().plaatjes[1].titel, QStringLiteral("Picture"));
}

TEST(Plaatje, WindowFitsThePictureOrTheScreen) {
  const QSize scherm(1920, 1080);
  const QRect venster(0, 0, 300, 300);
  const QSize beeld(300, 218);  // window minus 48 and the panel of 34
  // Fits: centred, as large as the picture.
  EXPECT_EQ(bereken_plaatjevenster({800, 600}, scherm, venster, beeld, 34, false), QRect(570, 209, 800, 682));
  // Too tall: the height is cut to the screen.
  const QRect hoog = bereken_plaatjevenster({500, 2000}, scherm, venster, beeld, 34, false);
  EXPECT_EQ(hoog.top(), 5);
  EXPECT_EQ(hoog.height(), 1080 - 10);
  // Half screen: only the width changes.
  EXPECT_EQ(bereken_plaatjevenster({800, 600}, scherm, venster, beeld, 34, true), QRect(0, 0, 656, 300));
}

TEST(Datum, ChosenDateIsWrittenInTheLanguage) {
  const QDate d(2024, 3, 7);
  EXPECT_EQ(datum_als_tekst(d, 0), QStringLiteral("7 maart 2024"));
  EXPECT_EQ(datum_als_tekst(d, 1), QStringLiteral("march 7, 2024"));
  EXPECT_EQ(datum_als_tekst(d, 2), QStringLiteral("7 märz 2024"));
  EXPECT_EQ(datum_als_tekst(d, 3), QString());
  EXPECT_EQ(datum_als_tekst(QDate(2024, 10, 31), 1), QStringLiteral("october 31, 2024"));

  EXPECT_EQ(kies_datum(), QString());  // cancelled
  test_presenter().datum_antwoord = d;
  taal_index = 2;
  EXPECT_EQ(kies_datum(), QStringLiteral("7 märz 2024"));
}
