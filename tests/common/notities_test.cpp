#include "common/notities.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "common/printen.h"
#include "opname_canvas.h"
#include "scripted_presenter.h"

namespace {

class NotitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wis_notitieblok1();
    wis_notitieblok2();
    notitieblok1.venster = NotitieVenster();
    notities_gewijzigd = false;
    schermfactor = 1.0;
  }
  void zoek(const char* tekst) {
    notitieblok1.venster.CbB_zoek.zichtbaar = true;
    notitieblok1.venster.CbB_zoek.text = QString::fromUtf8(tekst);
    notitie_zoek_klik(1);
  }
};

}  // namespace

TEST_F(NotitiesTest, FindSelectsTheFirstHitAndNextTheFollowingLine) {
  notitieblok1.zet_regels({"xx abc", "geen", "ABC en abc", "nog abc"});
  const NotitieVenster& v = notitieblok1.venster;
  zoek("abc");
  EXPECT_EQ(v.selectie_start, 3);
  EXPECT_EQ(v.selectie_lengte, 3);
  EXPECT_TRUE(v.B_zoeknext_zichtbaar);
  zoek("abc");  // a new Find starts again at the first hit
  EXPECT_EQ(v.selectie_start, 3);
  notitie_volgende_klik(1);
  EXPECT_EQ(v.selectie_start, 6 + 2 + 4 + 2);  // two earlier lines and their line breaks
  EXPECT_EQ(v.selectie_regel, 2);
  notitie_volgende_klik(1);  // the line with two hits counts once
  EXPECT_EQ(v.selectie_regel, 3);
  EXPECT_EQ(v.selectie_kolom, 4);
  EXPECT_TRUE(test_presenter().meldingen.empty());
  notitie_volgende_klik(1);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].regel(0), QStringLiteral("Nothing more to be found"));
  EXPECT_FALSE(v.B_zoeknext_zichtbaar);
  EXPECT_EQ(v.CbB_zoek.kleur, 0x00E1FFFF);
}

TEST_F(NotitiesTest, SharpSInAnEarlierPartOfTheLineDoesNotShiftTheSelection) {
  notitieblok1.zet_regels({"Straße abc"});
  zoek("ABC");
  EXPECT_EQ(notitieblok1.venster.selectie_start, 7);
}

TEST_F(NotitiesTest, FirstFindOnlyShowsTheSearchBoxAndHistoryPutsTheThirdTextFirst) {
  notitieblok1.zet_regels({"a b c"});
  notitie_zoek_klik(1);
  EXPECT_TRUE(notitieblok1.venster.CbB_zoek.zichtbaar);
  EXPECT_TRUE(notitieblok1.venster.CbB_zoek.items.isEmpty());
  for (const char* t : {"a", "b", "c", "a"}) zoek(t);
  EXPECT_EQ(notitieblok1.venster.CbB_zoek.items, (QStringList{"c", "a", "b"}));
}

TEST_F(NotitiesTest, OpeningWithTipAsksOnceAndPlacesThePad) {
  schermfactor = 1.25;
  int tipvlag = 0;
  test_presenter().antwoord(melding_knop2);
  open_notitieblok1(true, tipvlag);
  EXPECT_EQ(tipvlag, 1);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const OpgenomenMelding& tip = test_presenter().meldingen[0];
  EXPECT_EQ(tip.args.soort, melding_tip);
  EXPECT_EQ(tip.regel(0), QStringLiteral("A notebook will now open.\rThis can be useful to remember later on "
                                         "which backgrounds you set the parameters on."));
  EXPECT_EQ(tip.knop(1), QStringLiteral("Not show &again"));
  EXPECT_EQ(tip.args.focus, 2);
  ASSERT_EQ(test_presenter().notitievensters.size(), 1u);
  const NotitieVenster& v = test_presenter().notitievensters[0].second;
  EXPECT_EQ(v.links, 31);
  EXPECT_EQ(v.boven, 500);
  EXPECT_EQ(v.breedte, 801);
  EXPECT_EQ(v.kleur, 0x0080FFFF);
  EXPECT_EQ(v.Caption, QStringLiteral("Clarification 1 to your calculation"));
  EXPECT_FALSE(v.modaal);

  open_notitieblok2(true, tipvlag);
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().notitievensters[1].first, 2);
}

TEST_F(NotitiesTest, PadShownWithSearchHiddenHasNoFindOrUndo) {
  taal_index = 0;
  toon_notitieblok1(10, 10, 600, 0x00FFFFFF, QStringLiteral("Uitleg"), QStringLiteral("Explanation"),
                    QStringLiteral("Erklärung"), true, true);
  const NotitieVenster& v = test_presenter().notitievensters.back().second;
  EXPECT_FALSE(v.zoeken_zichtbaar);
  EXPECT_TRUE(v.modaal);
  EXPECT_EQ(v.Caption, QStringLiteral("Uitleg"));
  EXPECT_EQ(v.B_close_caption, QStringLiteral("&Sluiten"));
}

TEST_F(NotitiesTest, ChangesMarkTheNotesAndTheWindowSeesChangesMadeByCode) {
  int gezien = 0;
  notitieblok2.bij_wijziging = [&] { ++gezien; };
  notitieblok2.voeg_toe(QStringLiteral("regel"));
  EXPECT_TRUE(notities_gewijzigd);
  EXPECT_EQ(gezien, 1);
  notitieblok2.zet_tekst_uit_venster(QStringLiteral("a\nb\n"));
  EXPECT_EQ(notitieblok2.regels(), (QStringList{"a", "b"}));
  EXPECT_EQ(gezien, 1);  // the window's own edit is not echoed back
  notitieblok2.zet_tekst_uit_venster(QString());
  EXPECT_EQ(notitieblok2.aantal(), 0);
  notitieblok2.bij_wijziging = nullptr;
}

TEST_F(NotitiesTest, PrintingAnEmptyPadPrintsOnlyThreeEmptyLinesAndNoNewPage) {
  OpnameCanvas canvas;
  installeer_printer_canvas(&canvas);
  start_printen(true, 10, 1.1, QStringLiteral("Courier New"));
  print_notitieblok2(1, 3, true);
  EXPECT_EQ(canvas.paginas, 1);
  EXPECT_TRUE(canvas.teksten.empty());
  EXPECT_EQ(print_ypositie, 330);

  taal_index = 0;
  notitieblok1.zet_regels({"eerste", "tweede"});
  print_regelhoogte = 1.2;
  print_notitieblok1(1, 3, true);
  EXPECT_EQ(canvas.paginas, 2);
  const QStringList pagina2 = canvas.regels(2);
  ASSERT_EQ(pagina2.size(), 5);
  EXPECT_EQ(pagina2[2], QStringLiteral("NOTITIE"));
  EXPECT_EQ(pagina2[3], QStringLiteral("eerste"));
  const OpgenomenTekst& kop = canvas.teksten[canvas.teksten.size() - 3];
  EXPECT_TRUE(kop.font.vet);
  EXPECT_EQ(kop.font.naam, QStringLiteral("arial"));
  EXPECT_FALSE(canvas.teksten.back().font.vet);
  EXPECT_EQ(canvas.font().naam, QStringLiteral("Courier New"));
  EXPECT_DOUBLE_EQ(print_regelhoogte, 1.2);
  installeer_printer_canvas(nullptr);
}
