#include "app/zoom.h"

#include "app/opstart.h"
#include "app_hulp.h"

namespace {

class Zoom : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    zoomstap = 0;
    grafiek_geschaald = 0;
  }
  void TearDown() override {
    zoomstap = 0;
    AppTest::TearDown();
  }
  QString opgeslagen() const { return lees_registry_string(registersleutel, QStringLiteral("gezoomed_aantalkeren")); }
  void sla_op(const QString& stap) { schrijf_registry_string(registersleutel, QStringLiteral("gezoomed_aantalkeren"), stap); }
};

}  // namespace

TEST_F(Zoom, TheFirstButtonZoomsAndRemembersTheSecondOnlyZoomsTheThirdCancels) {
  test_presenter().antwoord(melding_knop1);
  EXPECT_TRUE(do_zoom(115, true, 2));
  EXPECT_EQ(zoomstap, 1);
  EXPECT_EQ(opgeslagen(), QStringLiteral("1"));
  EXPECT_EQ(venster.zoomlabel, QStringLiteral("115%"));
  const OpgenomenMelding& vraag = test_presenter().meldingen[0];
  EXPECT_EQ(vraag.knop(0), QStringLiteral("enlarge+record"));
  EXPECT_EQ(vraag.knop(1), QStringLiteral("just enlarge"));
  EXPECT_TRUE(vraag.regel(1).endsWith(QStringLiteral("(recorded now: 0 zoom steps; after recording: 1)")))
      << vraag.regel(1).toStdString();

  test_presenter().antwoord(melding_knop2);
  EXPECT_TRUE(do_zoom(85, true, 2));
  test_presenter().antwoord(melding_knop2);
  EXPECT_TRUE(do_zoom(85, true, 2));
  EXPECT_EQ(zoomstap, -1);
  EXPECT_EQ(opgeslagen(), QStringLiteral("1"));
  EXPECT_EQ(venster.zoomlabel, QStringLiteral(" 85%"));

  test_presenter().antwoord(melding_knop3);
  const int toegepast = venster.zoom_toegepast;
  EXPECT_FALSE(do_zoom(115, true, 2));
  EXPECT_EQ(zoomstap, -1);
  EXPECT_EQ(venster.zoom_toegepast, toegepast);
}

TEST_F(Zoom, TheLimitsAreReportedAndChangeNothing) {
  for (int stap : {3, -3}) {
    zoomstap = stap;
    test_presenter().wis();
    EXPECT_FALSE(do_zoom(stap > 0 ? 115 : 85, true, 2));
    EXPECT_EQ(zoomstap, stap);
    EXPECT_EQ(regels(), QStringList{stap > 0 ? QStringLiteral("maximum zoom reached") : QStringLiteral("minimum zoom reached")});
    EXPECT_EQ(venster.zoom_toegepast, 0);
  }
}

TEST_F(Zoom, AStoredStepIsAppliedAtStartAndOneOutsideTheRangeIsReportedAndReset) {
  sla_op(QStringLiteral("2"));
  zet_zoom_bij_start();
  EXPECT_EQ(zoomstap, 2);
  EXPECT_EQ(venster.zoom_toegepast, 1);
  EXPECT_EQ(venster.zoomlabel, QStringLiteral("130%"));
  EXPECT_TRUE(test_presenter().meldingen.empty());

  sla_op(QStringLiteral("5"));
  zet_zoom_bij_start();
  EXPECT_EQ(zoomstap, 0);
  EXPECT_EQ(opgeslagen(), QStringLiteral("0"));
  EXPECT_EQ(regels(), QStringList{QStringLiteral("program error 79078, zoom factor")});
  EXPECT_EQ(venster.zoom_toegepast, 1);
}

TEST(Zoomlabel, ShowsTheStepOnTheWayAndFinallyAndHidesStepZero) {
  struct Geval {
    int stap;
    const char* onderweg;
    const char* klaar;
    bool zichtbaar;
  };
  for (const Geval& g : {Geval{3, "-►150%", "150%", true}, Geval{0, "-►0%", "  0%", false},
                         Geval{-2, "-►70%", " 70%", true}}) {
    bool zichtbaar = false;
    EXPECT_EQ(zoomlabel_tekst(g.stap, true, zichtbaar), QString::fromUtf8(g.onderweg));
    EXPECT_EQ(zoomlabel_tekst(g.stap, false, zichtbaar), QString::fromUtf8(g.klaar));
    EXPECT_EQ(zichtbaar, g.zichtbaar);
  }
  bool zichtbaar = true;
  EXPECT_TRUE(zoomlabel_tekst(4, false, zichtbaar).isEmpty());
}

TEST(Schermvraag, LargeScreensAtAScaleAboveHundredPercentAndSmallScreensAreAsked) {
  EXPECT_FALSE(schermvraag_nodig(1920, 1080, 96));
  EXPECT_TRUE(schermvraag_nodig(1920, 1080, 120));
  EXPECT_TRUE(schermvraag_nodig(1366, 768, 96));
  EXPECT_FALSE(schermvraag_nodig(1600, 1000, 96));
}

TEST_F(Zoom, TheScreenQuestionStoresAStepByTheScaleAndAStoredStepIsNeverAskedAbout) {
  struct Geval {
    double ppi;
    int antwoord;
    const char* opgeslagen;
  };
  for (const Geval& g : {Geval{120, melding_knop1, "-1"}, Geval{144, melding_knop1, "-2"}, Geval{120, melding_knop2, "0"}}) {
    sla_op(QStringLiteral("0"));
    test_presenter().wis();
    test_presenter().antwoord(g.antwoord);
    check_schermgrootte(1920, 1080, g.ppi);
    EXPECT_EQ(test_presenter().meldingen.size(), 1u);
    EXPECT_EQ(opgeslagen(), QString::fromUtf8(g.opgeslagen)) << g.ppi;
  }
  test_presenter().wis();
  sla_op(QStringLiteral("-1"));
  check_schermgrootte(1366, 768, 96);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  EXPECT_EQ(zoomstap, -1);
}
