#include "app/menus.h"

#include "app/sneltoetsen.h"
#include "app_hulp.h"
#include "common/printerlogo.h"

namespace {

class Menus : public AppTest {
 protected:
  void zet_recent(int n, const QString& map, const QString& naam) {
    const QString nr = QString::number(n);
    schrijf_registry_string(registersleutel, QStringLiteral("menu_path_") + nr, map);
    schrijf_registry_string(registersleutel, QStringLiteral("menu_file_") + nr, naam);
    schrijf_registry_string(registersleutel, QStringLiteral("menu_ext_") + nr, QStringLiteral("amx"));
  }
};

}  // namespace

TEST_F(Menus, CaptionsShowVersionCompanyAndTheOpenFileButNoFileForNoname) {
  bedrijfsnaam = QStringLiteral("Elektro & Co");
  struct Geval {
    const char* map;
    const char* naam;
    const char* bestand;
  };
  for (const Geval& g : {Geval{"/data/p", "kast 1", "[/data/p/kast 1]"}, Geval{"", "kast 1", "[kast 1]"},
                         Geval{"/data/p", "NoName", ""}}) {
    zet_captions(QString::fromUtf8(g.map), QString::fromUtf8(g.naam));
    EXPECT_EQ(venster.hoofdcaption, QStringLiteral("AMPORA® V") + versietekst + QString(8, ' ') +
                                        QStringLiteral("Elektro & Co") + QString(9, ' ') + QString::fromUtf8(g.bestand));
    EXPECT_EQ(venster.berekeningscaption, QStringLiteral("AMPORA® ") + versietekst +
                                              QStringLiteral(" - Elektro & Co  ") + QString::fromUtf8(g.bestand));
  }
  taal_index = 6;
  zet_captions(QString(), QStringLiteral("ander"));
  EXPECT_EQ(venster.captions_gezet, 3);
  bedrijfsnaam.clear();
}

TEST_F(Menus, RecentItemsKeepTheirNumberShortenLongFoldersAndHideEmptySlots) {
  const QString lang = QStringLiteral("/home/gebruiker/projecten/2024");  // 30 characters
  zet_recent(1, QStringLiteral("/home/gebruiker/kast1"), QStringLiteral("een"));  // 21 characters: whole
  zet_recent(2, QStringLiteral("/x"), QStringLiteral("NoNaMe"));
  zet_recent(3, lang, QStringLiteral("drie"));
  zet_recent(12, QStringLiteral("/x"), QStringLiteral("twaalf"));
  vul_lastfiles_menu(registersleutel, 20);
  const RecenteMenu& m = venster.recent;
  EXPECT_TRUE(m[1].zichtbaar);
  EXPECT_EQ(m[1].caption, QStringLiteral("&1 /home/gebruiker/kast1/een.amx"));
  EXPECT_FALSE(m[2].zichtbaar);
  EXPECT_EQ(m[3].caption, QStringLiteral("&3 .......") + lang.right(13) + QStringLiteral("/drie.amx"));
  EXPECT_EQ(m[12].caption, QStringLiteral("12 /x/twaalf.amx"));
  EXPECT_FALSE(m[19].zichtbaar);

  zet_parameters({QStringLiteral("/R")});
  vul_lastfiles_menu(registersleutel, 20);
  for (int n = 1; n <= 19; ++n) EXPECT_FALSE(venster.recent[n].zichtbaar) << n;
}

TEST_F(Menus, TheDutchLanguageItemReadsFlemishInBelgiumAndTheSixthLanguageTicksNothing) {
  land_index = 11;
  taal_index = 0;
  zet_taalmenu();
  EXPECT_EQ(venster.nl_caption, QStringLiteral("Vlaams"));
  EXPECT_EQ(venster.taalvink, 0);
  taal_index = 1;
  zet_taalmenu();
  EXPECT_EQ(venster.nl_caption, QStringLiteral("Flemish"));
  taal_index = 5;
  zet_taalmenu();
  EXPECT_EQ(venster.nl_caption, QStringLiteral("Flemish"));
  EXPECT_EQ(venster.taalvink, -1);
}

TEST_F(Menus, ChoosingACountryAppliesItTellsTheUserAndTicksNoneOfTheUntickedThree) {
  getoond_melding_144 = 0;  // the notice that the country is kept with the calculation
  for (const auto& item : land_items) {
    test_presenter().wis();
    kies_land(item.code);
    EXPECT_EQ(land_index, item.code);
    ASSERT_FALSE(test_presenter().meldingen.empty()) << item.naam;
    EXPECT_TRUE(test_presenter().meldingen.back().regel(0).startsWith(QStringLiteral("This changed choice for another country")))
        << item.naam;
    const bool zonder_vink = item.code == 3 || item.code == 4 || item.code == 30;
    EXPECT_EQ(land_vink(item.code) < 0, zonder_vink) << item.naam;
  }
  EXPECT_EQ(land_vink(25), -1);  // Switzerland has no item
}

TEST_F(Menus, ALanguageItemSwitchesProgramAndCalculationAndRestoresTheCaptions) {
  int gewisseld = -1;
  static int* teller = nullptr;
  teller = &gewisseld;
  installeer_schermteksten([](double) { *teller = 0; }, [](double) { *teller = 1; }, [](double) { *teller = 2; });
  bestand_naam = QStringLiteral("p");
  kies_taal(2);
  EXPECT_EQ(gewisseld, 2);
  EXPECT_EQ(taal_index, 2);
  EXPECT_EQ(taal_berekening, 2);
  EXPECT_EQ(venster.taalvink, 2);
  EXPECT_TRUE(venster.hoofdcaption.endsWith(QStringLiteral("/p]")));
  EXPECT_EQ(venster.menu_aan.front(), std::make_pair(false, false));
  EXPECT_EQ(venster.menu_aan.back(), std::make_pair(true, true));
  installeer_schermteksten(nullptr, nullptr, nullptr);
}

TEST(Sneltoetsen, EachKeyWithItsWholeShiftStateStartsOneCommand) {
  struct Geval {
    int toets;
    Qt::KeyboardModifiers shift;
    Sneltoets wat;
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier, geen = Qt::NoModifier;
  huidig_scherm = 0;
  for (const Geval& g : {Geval{Qt::Key_1, ctrl, Sneltoets::notitieblok1}, Geval{Qt::Key_2, ctrl, Sneltoets::notitieblok2},
                         Geval{Qt::Key_X, alt, Sneltoets::afsluiten}, Geval{Qt::Key_X, ctrl, Sneltoets::geen},
                         Geval{Qt::Key_K, ctrl, Sneltoets::berekeningsform}, Geval{Qt::Key_H, ctrl, Sneltoets::hints},
                         Geval{Qt::Key_F12, geen, Sneltoets::opslaan_als},
                         Geval{Qt::Key_F12, ctrl | Qt::ShiftModifier, Sneltoets::opslaan_als},
                         Geval{Qt::Key_F12, Qt::ShiftModifier, Sneltoets::geen}, Geval{Qt::Key_F12, ctrl, Sneltoets::geen},
                         Geval{Qt::Key_G, ctrl, Sneltoets::grafiek}, Geval{Qt::Key_O, ctrl, Sneltoets::openen},
                         Geval{Qt::Key_P, ctrl, Sneltoets::afdrukken}, Geval{Qt::Key_S, ctrl, Sneltoets::opslaan},
                         Geval{Qt::Key_S, ctrl | Qt::ShiftModifier, Sneltoets::geen},
                         Geval{Qt::Key_S, geen, Sneltoets::geen}})
    EXPECT_EQ(bepaal_sneltoets(g.toets, g.shift), g.wat) << g.toets << " " << g.shift.toInt();
  huidig_scherm = 1;
  EXPECT_EQ(bepaal_sneltoets(Qt::Key_C, ctrl), Sneltoets::geen);
  huidig_scherm = 0;
}
