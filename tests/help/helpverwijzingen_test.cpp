// The help references: what each routine leaves in the help context, per language and per record.
#include "help/helpverwijzingen.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "common/instellingen.h"
#include "help/helpinfo.h"
#include "help/helpverwijzing_tabel.h"
#include "app/helpverwijzingen_records.h"

// The test framework finds this printer through the namespace of QString, so it has to stay in the
// global namespace, outside the anonymous one below. Without it a failed comparison would print a
// QString as a sequence of characters instead of readable text.
inline void PrintTo(const QString& tekst, std::ostream* uit) {
  *uit << '"' << tekst.toStdString() << '"';
}

namespace {
// The routines write into the global helpinfo and read the global taal_index, so the tests share
// state and are kept apart only by the setup and teardown here.
class Helpverwijzingen : public ::testing::Test {
 protected:
  // Starts from an empty context, so that a topic or picture found afterwards comes from the
  // routine under test.
  void SetUp() override { wis_helpinfo(); }
  // Puts the language back to 1 (English) as well as clearing the context. Tests that never set
  // taal_index count on this: they expect English captions and the non-Dutch counts, such as 69
  // topics for the cable type where Dutch has 70.
  void TearDown() override {
    wis_helpinfo();
    taal_index = 1;
  }
};

// Counts the topics from entry 1 up to the first empty link; entry 0 is not used. A link behind a
// gap is therefore not counted. The bound is tested before entry n + 1 is read, so a completely
// full list stops at help_max_zie_ook without reading past it.
int aantal_zie_ook() {
  int n = 0;
  while (n < help_max_zie_ook && !helpinfo.zie_ook[n + 1].link.isEmpty()) ++n;
  // With links in entries 1 to 3 and none in 4, the loop stops at n = 3, which is both the count
  // and the last filled entry.
  return n;
}

// Turns the fixed picture slots, numbered from 1, into a list that can be compared in one go. Only
// empty slots at the end are dropped: "a", "", "" becomes one name, while "a", "", "b" keeps its
// empty middle. The hole check further down depends on that difference.
QStringList plaatjes(const HelpPlaatjes& p) {
  QStringList uit;
  for (int i = 1; i <= help_max_plaatjes; ++i) uit << p[i];
  while (!uit.isEmpty() && uit.last().isEmpty()) uit.removeLast();
  return uit;
}

// Gives the entry that holds this link, or 0 when there is none, which cannot be mistaken for a
// hit because entries start at 1. It looks at all entries, also those behind a gap, and returns
// the lowest one if a link occurs twice.
int zoek_link(const QString& link) {
  for (int n = 1; n <= help_max_zie_ook; ++n)
    if (helpinfo.zie_ook[n].link == link) return n;
  return 0;
}

// Gathers the six tables into one list, so that a test can walk through every reference without
// naming the routines. The pointers refer to the elements of the tables themselves, not to copies,
// so they are valid only as long as the tables stay in place and unchanged.
std::vector<const HelpVerwijzing*> alle_verwijzingen() {
  std::vector<const HelpVerwijzing*> uit;
  for (const auto* tabel :
       {&helpverwijzingen_beveiliging(), &helpverwijzingen_kabel(), &helpverwijzingen_voeding(),
        &helpverwijzingen_belasting(), &helpverwijzingen_legging(), &helpverwijzingen_gereedschap()})
    for (const HelpVerwijzing& v : *tabel) uit.push_back(&v);
  return uit;
}

// Every routine with the number of related topics it lists in Dutch and in the other languages.
TEST_F(Helpverwijzingen, EntryCountsPerRoutineAndLanguage) {
  // One row is a routine called under given circumstances. The count nl holds for language 0, and
  // anders for each of the languages 1 to 5.
  struct Geval {
    const char* routine;
    HelpOmstandigheden o;
    int nl, anders;
  };
  // Empty braces stand for the default circumstances. A routine whose list depends on a flag has a
  // second row: the protection type gives 64 topics in Dutch and 62 elsewhere, and with a motor 65
  // and 64. Rows with 0 are routines that set no topics at all, which must still be known by name.
  const Geval gevallen[] = {
      {"zet_helpinfo_kabelu1_cbb_type_veiligheid", {}, 64, 62},
      {"zet_helpinfo_kabelu1_cbb_type_veiligheid", {.motor = true}, 65, 64},
      {"zet_helpinfo_kabelu1_cbb_fuse_magnetisch", {}, 19, 18},
      {"zet_helpinfo_kabelu1_e_zekeringsterkte", {}, 12, 12},
      {"zet_helpinfo_kabelu1_e_zekeringsterkte", {.motor = true}, 15, 15},
      {"zet_helpinfo_kabelu1_cbb_met_aardlek", {}, 11, 11},
      {"zet_helpinfo_kabelu1_cbb_temp_panel", {}, 9, 9},
      {"zet_helpinfo_kabelu1_cbb_aanraakveilig", {}, 22, 21},
      {"zet_helpinfo_kabelu1_cbb_is_eindgroep", {}, 8, 8},
      {"zet_helpinfo_kabelu1_cbb_type_kabel", {}, 70, 69},
      {"zet_helpinfo_kabelu1_cbb_nul", {}, 20, 20},
      {"zet_helpinfo_kabelu1_e_asymmetrie", {}, 9, 9},
      {"zet_helpinfo_kabelu1_cbb_afscherming", {}, 35, 35},
      {"zet_helpinfo_kabelu1_cbb_stroomstelsel", {}, 29, 26},
      {"zet_helpinfo_kabelu1_cbb_aantalfasen", {}, 21, 21},
      {"zet_helpinfo_kabelu1_cbb_secundaire_trafo_spanning", {}, 30, 29},
      {"zet_helpinfo_kabelu1_cbb_wijze_van_aanlopen", {}, 23, 23},
      {"zet_helpinfo_kabelu1_cbb_belastingtype", {}, 33, 31},
      {"zet_helpinfo_edit_voedingskracht_al_e_kortsluit_spanningsdaling_generator", {}, 28, 28},
      {"zet_helpinfo_edit_voedingskracht_al_e_kortsluitvermogen_voeding_min", {}, 6, 6},
      {"zet_helpinfo_kabelu1_b_extrakabel", {}, 5, 5},
      {"zet_zieook_general_trafo", {}, 34, 34},
      {"zet_helpinfo_kabelu1_cbb_kabel_lengte", {}, 7, 6},
      {"zet_helpinfo_kabelu1_cbb_kabel_naast_elkaar", {}, 8, 8},
      {"zet_helpinfo_kabelu1_cbb_onderlinge_afstand", {}, 4, 4},
      {"zet_helpinfo_kabelu1_cbb_parallel_plus", {}, 6, 6},
      {"zet_helpinfo_kabelu1_cbb_omg_temp", {}, 11, 11},
      {"zet_helpinfo_kabelu1_b_type_kabel", {}, 70, 69},
      {"zet_helpinfo_kabelu1_cbb_een_aderig", {}, 10, 10},
      {"zet_helpinfo_kabelu1_cb_flexibel", {}, 9, 9},
      {"zet_helpinfo_kabelu1_cb_isolatie_extra", {}, 2, 2},
      {"zet_helpinfo_kabelu1_e_doorsnede", {}, 16, 16},
      {"zet_helpinfo_kabelu1_cbb_maxkabeldoorsnedenr", {}, 2, 2},
      {"zet_helpinfo_kabelu1_cbb_minkabeldoorsnedenr", {}, 2, 2},
      {"zet_helpinfo_kabelu1_cbb_max_core_temp", {}, 16, 16},
      {"zet_helpinfo_kabelu1_cb_ex", {}, 6, 6},
      {"zet_helpinfo_kabelu1_cbb_aarde", {}, 29, 29},
      {"zet_helpinfo_kabelu1_cb_ms_afgeschermd_nietcrossbonding", {}, 3, 3},
      {"zet_helpinfo_kabelu1_cb_is_fb", {}, 4, 4},
      {"zet_helpinfo_kabelu1_cbb_brand_en_rookklasse", {}, 6, 6},
      {"zet_helpinfo_kabelu1_cbb_thermisch_instelbaar", {}, 9, 9},
      {"zet_helpinfo_kabelu1_cbb_instantaneous", {}, 14, 13},
      {"zet_helpinfo_kabelu1_cb_limiterend", {}, 14, 14},
      {"zet_helpinfo_edit_veiligheidgegevens_al_cb_inn50prcnt", {}, 9, 9},
      {"zet_helpinfo_edit_veiligheidgegevens_al_e_tr_timeshift", {}, 5, 5},
      {"zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_n50hz_geschikt", {}, 5, 5},
      {"zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt", {}, 8, 8},
      {"zet_helpinfo_kabelu1_cb_parallel_gezamenlijk_beveiligd", {}, 4, 4},
      {"zet_helpinfo_kabelu1_cb_automaten_tegen_elkaar", {}, 1, 1},
      {"zet_helpinfo_kabelu1_spin_veiligheid_plus", {}, 1, 1},
      {"zet_helpinfo_kabelu1_spin_veiligheid_parallel_ingesteld_door_gebruiker", {}, 3, 3},
      {"zet_helpinfo_kabelu1_cb_doegeenkortsluitberekening", {}, 9, 9},
      {"zet_helpinfo_kabelu1_b_ups", {}, 13, 13},
      {"zet_helpinfo_kabelu1_b_stepup", {}, 3, 3},
      {"zet_helpinfo_kabelu1_cbb_kw", {}, 12, 12},
      {"zet_helpinfo_kabelu1_e_nom_stroom", {}, 19, 19},
      {"zet_helpinfo_kabelu1_e_cosinus", {}, 13, 13},
      {"zet_helpinfo_kabelu1_cbb_freq", {}, 16, 16},
      {"zet_helpinfo_kabelu1_cbb_harmonischen", {}, 21, 21},
      {"zet_helpinfo_kabelu1_spin_rendement_plus", {}, 5, 5},
      {"zet_helpinfo_kabelu1_cbb_ie", {}, 4, 4},
      {"zet_helpinfo_kabelu1_cbb_aanloopstroom", {}, 11, 11},
      {"zet_helpinfo_kabelu1_cbb_aanlooptijd", {}, 5, 5},
      {"zet_helpinfo_kabelu1_cbb_maxspanningsverlies", {}, 16, 16},
      {"zet_helpinfo_kabelu1_cb_doegeen_dumax_motor_start", {}, 1, 1},
      {"zet_helpinfo_kabelu1_cbb_kabel_legwijze", {}, 14, 14},
      {"zet_helpinfo_kabelu1_cbb_kabel_configuratie", {}, 13, 13},
      {"zet_helpinfo_kabelu1_b_kabel_legwijze_wizard", {}, 4, 4},
      {"zet_helpinfo_kabelu1_cb_dubbele_legwijze", {}, 3, 3},
      {"zet_helpinfo_kabelu1_cb_vertikaalgelegd", {}, 3, 3},
      {"zet_helpinfo_kabelu1_cb_platvlakgelegd", {}, 6, 6},
      {"zet_helpinfo_kabelu1_cbb_grondkabeldiepte", {}, 9, 9},
      {"zet_helpinfo_kabelu1_cbb_grondweerstand", {}, 18, 18},
      {"zet_helpinfo_kabelu1_cb_grondkabel_is_in_buis", {}, 6, 6},
      {"zet_helpinfo_kabelu1_cb_grond_intermittend", {}, 7, 7},
      {"zet_helpinfo_kabelu1_cb_schip_intermittend", {}, 8, 8},
      {"zet_helpinfo_kabelu1_cb_korterelevensduur", {}, 13, 13},
      {"zet_helpinfo_kabelu1_cb_kontinuebelasting_enmaximaal", {}, 7, 7},
      {"zet_helpinfo_kabelu1_cb_aantalbanen_ernaastonder", {}, 5, 5},
      {"zet_helpinfo_kabelu1_cb_aantalbanen_ernaastonder", {.een_aderig = true}, 7, 7},
      {"zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_ernaast", {}, 5, 5},
      {"zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_ernaast", {.een_aderig = true}, 7, 7},
      {"zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_eronder", {}, 5, 5},
      {"zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_eronder", {.een_aderig = true}, 7, 7},
      {"zet_helpinfo_wizard_enkeladerig_al_image0", {}, 3, 3},
      {"zet_helpinfo_wizard_enkeladerig_al_image0", {.een_aderig = true}, 4, 4},
      {"zet_helpinfo_kabelu1_b_wizard_enkeladerig", {}, 3, 3},
      {"zet_helpinfo_kabelu1_b_wizard_enkeladerig", {.een_aderig = true}, 4, 4},
      {"zet_helpinfo_kabelu1_b_calculate", {}, 5, 4},
      {"zet_helpinfo_kabelu1_b_show_graphic", {}, 3, 3},
      {"zet_helpinfo_kabelu1_b_wizard_toepassing", {}, 20, 20},
      {"zet_helpinfo_kabelu1_b_vlamboog", {}, 8, 8},
      {"zet_helpinfo_kabelu1_b_switch_phases", {}, 21, 21},
      {"zet_helpinfo_kabelu1_b_switch_acdc", {}, 21, 21},
      {"zet_helpinfo_kabelu4_b_instellen_voedingskracht", {}, 15, 14},
      {"zet_helpinfo_kabelu3_e_rx", {}, 4, 4},
      {"zet_helpinfo_edit_spanningsstelsel_al_cb_tt_it_vreemde_delengeaard", {}, 1, 1},
      {"zet_helpinfo_edit_spanningsstelsel_al_rg_spanningsstelsel_tn", {}, 0, 0},
      {"zet_helpinfo_edit_veiligheidgegevens_al_cbb_max_kortsluittijd", {}, 5, 5},
      {"zet_helpinfo_kabelu1_cb_limiterend_melding", {}, 6, 6},
      {"zet_helpinfo_edit_veiligheidgegevens_al_cbb_magnvertraagd", {}, 5, 5},
      {"zet_helpinfo_kabelu1_cb_berekenenopbasisibipvi2", {}, 3, 3},
      {"zet_zieook_general_adjustments_powerbreaker", {}, 7, 7},
      {"zet_helpinfo_edit_calculator_al_gb_omrekeningstool_menu", {}, 2, 2},
      {"zet_helpinfo_edit_userkabelopbouw_cbb_soortelijke_weerstand_fase", {}, 3, 3},
      {"zet_helpinfo_instellingen_berekening_al_cb_weerstandcorrigerenvooriec60228", {}, 3, 3},
      {"zet_helpinfo_kabelu1_cb_mantelparameters", {}, 14, 14},
      {"zet_helpinfo_edit_mantelparameters_al_cbb_manteluitvoering", {}, 1, 1},
      {"zet_helpinfo_edit_mantelparameters_al_cbb_mantelkleur", {}, 4, 4},
      {"zet_helpinfo_kabelu1_cb_millikencompensatie", {}, 4, 4},
      {"zet_helpinfo_kabelu1_cb_naast_elkaar_ivmparallmeetellen", {}, 4, 4},
      {"zet_helpinfo_kabelu1_cb_corrigerenvoorhogebedrijfstemp", {}, 13, 13},
      {"zet_helpinfo_kabelu1_cb_meerderebuizenindegrond", {}, 7, 7},
      {"zet_zieook_kabelu1_cbb_grondkabeldiepte", {}, 11, 11},
      {"zet_helpinfo_kabelu1_cbb_grondweerstand_wizard", {}, 0, 0},
      {"zet_helpinfo_kabelu1_cb_eenaderig_bundelsopafstand", {}, 4, 4},
      {"zet_zieook_edit_stofwind_al_cb_eris_altijdwind", {}, 4, 4},
      {"zet_helpinfo_general_vsd", {}, 16, 16},
      {"zet_helpinfo_kabelu1_rg_voorachterfo", {}, 2, 2},
      {"zet_zieook_general_softstarterversusmotorbeveiligingsautomaatversuskortsluitlengte", {}, 1, 1},
      {"zet_zieook_general_pv", {}, 30, 30},
      {"zet_helpinfo_kabelu1_b_ageing", {}, 9, 9},
      {"zet_zieook_general_lca", {}, 10, 9},
      {"zet_helpinfo_kabelu1_b_editkabelprijsinfo", {}, 1, 1},
      {"zet_helpinfo_kabelu1_b_naar_max_afstand", {}, 3, 3},
      {"zet_zieook_general_fileextenstions", {}, 7, 7},
      {"zet_helpinfo_kabelu1_cbb_awg", {}, 0, 0},
      {"zet_helpinfo_kabelu1_b_motor_is_uit_standaard_reeks", {}, 0, 0},
      {"zet_helpinfo_kabelu1_cbb_rpm", {}, 0, 0},
      {"zet_helpinfo_kabelu1_b_cosinus_standaardmotor", {}, 0, 0},
      {"zet_helpinfo_kabelu1_cbb_kabel_legwijze_r2", {}, 0, 0},
      {"zet_helpinfo_kabelu1_cbb_kabel_configuratie_r2", {}, 0, 0},
      {"zet_helpinfo_kabelu1_b_calculate_optimum", {}, 0, 0},
      {"zet_helpinfo_kabelu1_b_tool_motorrendement", {}, 0, 0},
      {"zet_helpinfo_kabelu1_b_tool", {}, 0, 0},
      {"zet_helpinfo_kabelu1_b_close", {}, 0, 0},
      {"zet_helpinfo_kabelu1_b_cancel", {}, 0, 0},
      {"zet_helpinfo_edit_calculator_al_e_tooltje1_kva", {}, 0, 0},
      {"zet_helpinfo_edit_calculator_al_e_tooltje1_cos", {}, 0, 0},
      {"zet_helpinfo_edit_calculator_al_e_tooltje1_kw", {}, 0, 0},
      {"zet_helpinfo_edit_calculator_al_e_tooltje2_z", {}, 0, 0},
      {"zet_helpinfo_edit_calculator_al_e_tooltje2_i", {}, 0, 0},
      {"zet_helpinfo_edit_calculator_al_e_tooltje2_cos", {}, 0, 0},
      {"zet_helpinfo_edit_calculator_al_e_tooltje2_kw", {}, 0, 0},
      {"zet_helpinfo_kabelmnu_sb_open", {}, 7, 7},
      {"zet_helpinfo_kabelmnu_sb_save", {}, 7, 7},
      {"zet_helpinfo_kabelmnu_sb_saveas", {}, 7, 7},
      {"zet_helpinfo_kabelmnu_sb_clearvariablesonly", {}, 7, 7},
      {"zet_helpinfo_instellingen_berekening_al_e_mydocs_alternatief", {}, 7, 7},
      {"zet_helpinfo_kabelmnu_sb_lastfiles", {}, 7, 7},
      {"zet_helpinfo_kabelu1_p_gids", {}, 0, 0},
      {"zet_helpinfo_kabelu1_img_is_favoriet_veiligheid", {}, 0, 0},
      {"zet_helpinfo_kabelu1_img_is_favoriet_kabel", {}, 0, 0},
  };
  // The array takes its size from its rows, so a row that got lost would otherwise go unnoticed.
  // Whoever adds or removes a row has to change this number too.
  ASSERT_EQ(std::size(gevallen), 153u);
  for (const Geval& g : gevallen)
    for (int taal = 0; taal <= 5; ++taal) {
      // The language must be set before the call, because the routine fills the context with the
      // texts and topics of one language; changing it afterwards does not alter what is already
      // there.
      taal_index = taal;
      // An unknown name returns false and leaves the previous context in place. Going on would
      // then count the topics of the row before, so the test stops here and names the routine.
      ASSERT_TRUE(zet_helpverwijzing(QString::fromLatin1(g.routine), g.o)) << g.routine;
      // For the magnetic fuse row this asks for 19 topics in language 0 and 18 in languages 1 to
      // 5.
      EXPECT_EQ(aantal_zie_ook(), taal == 0 ? g.nl : g.anders) << g.routine << " language " << taal;
    }
}

// The picker maps the n-th listed caption to entry n: a caption missing in the middle would send every later
// choice to the wrong topic. The further languages read the English captions.
TEST_F(Helpverwijzingen, EveryLanguageHasACaptionForEveryEntryAndPicturesWithoutHoles) {
  // The default and each of the two flags by itself, because a flag can add topics that the
  // default list does not have and that need captions as well.
  const HelpOmstandigheden varianten[] = {{}, {.motor = true}, {.een_aderig = true}};
  for (const HelpVerwijzing* v : alle_verwijzingen())
    for (const HelpOmstandigheden& o : varianten)
      for (int taal = 0; taal <= 5; ++taal) {
        taal_index = taal;
        zet_helpverwijzing(QString::fromLatin1(v->routine), o);
        // The number of links is the yardstick: captions are compared with it below, so links and
        // captions have to end at the same entry.
        const int n = aantal_zie_ook();
        // Runs over all entries and not just the first n, so that a caption left behind without a
        // link is found too. With n = 5, entries 1 to 5 must have a caption and entry 6 onwards
        // must not.
        for (int i = 1; i <= help_max_zie_ook; ++i) {
          const ZieOok& z = helpinfo.zie_ook[i];
          EXPECT_EQ(help_gezet(z.visible), i <= n) << v->routine << " entry " << i << " language " << taal;
          // The helper has already cut off the empty slots at the end, so an empty name that is
          // still in the list lies between or before real pictures. Unused entries give an empty
          // list and pass.
          EXPECT_EQ(plaatjes(z.link_image_filenaam).count(QString()), 0) << v->routine << " entry " << i;
        }
        // The same check for the pictures of the item itself, which are stored apart from those of
        // its topics.
        EXPECT_EQ(plaatjes(helpinfo.image_filenaam).count(QString()), 0)
            << v->routine << " language " << taal;
      }
}

// Compares the languages 3, 4 and 5 with an English context filled first. Language 2 is left out
// because German has captions of its own.
TEST_F(Helpverwijzingen, FurtherLanguagesShowTheEnglishCaptionsAndPictures) {
  taal_index = 1;
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cbb_wijze_van_aanlopen"));
  // This has to be a copy: every call overwrites the global helpinfo, so a reference would compare
  // each language with itself.
  const lijstinfoHelp engels = helpinfo;
  // Pins one caption to its literal text. Without it the comparison below would also succeed if
  // all captions were equally empty.
  EXPECT_EQ(helpinfo.zie_ook[2].visible, QStringLiteral("cosine and power factor"));
  for (int taal : {3, 4, 5}) {
    taal_index = taal;
    zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cbb_wijze_van_aanlopen"));
    EXPECT_EQ(plaatjes(helpinfo.image_filenaam), plaatjes(engels.image_filenaam)) << taal;
    // The routine lists 23 topics in every language, so this covers its whole list.
    for (int n = 1; n <= 23; ++n) EXPECT_EQ(helpinfo.zie_ook[n].visible, engels.zie_ook[n].visible) << taal;
  }
}

// Pictures and entries of one language: (routine, language, entry or 0 for the item, expected pictures).
TEST_F(Helpverwijzingen, PicturesFollowTheLanguage) {
  // With entry 0 the expected pictures are those of the item itself, otherwise those of the topic
  // at that position. This works because real entries start at 1.
  struct Geval {
    const char* routine;
    int taal;
    int entry;
    QStringList verwacht;
  };
  // The rows show three patterns. A picture can exist per language: the cable section ends in -nl,
  // -de or -en, and language 4 gets the -en one. It can be added for one language: German has a
  // third fire class picture. Or it can be left out: topic 10 of the soil resistance has three
  // pictures in Dutch and two in languages 1 and 3.
  const Geval gevallen[] = {
      {"zet_helpinfo_kabelu1_cbb_type_kabel", 0, 0, {"CbB_type_kabel.jpg", "Kabeldoorsnede-nl.png"}},
      {"zet_helpinfo_kabelu1_cbb_type_kabel", 2, 0, {"CbB_type_kabel.jpg", "Kabeldoorsnede-de.png"}},
      {"zet_helpinfo_kabelu1_cbb_type_kabel", 4, 0, {"CbB_type_kabel.jpg", "Kabeldoorsnede-en.png"}},
      {"zet_helpinfo_kabelu1_cbb_aarde", 0, 3, {"PEN-Splitsingop1punt.png"}},
      {"zet_helpinfo_kabelu1_cbb_aarde", 1, 3, {}},
      {"zet_helpinfo_kabelu1_cbb_aarde", 0, 6, {"Beschermende_versus_vereffening.png"}},
      {"zet_helpinfo_kabelu1_cbb_aarde", 1, 17, {"CbB_type_kabel.jpg", "Kabeldoorsnede-en.png"}},
      {"zet_helpinfo_kabelu1_cbb_brand_en_rookklasse",
       2,
       0,
       {"Brandklassentabel.png", "CPR_verschillenindeEU.png", "CbB_brand_en_rookklasse_DE.png"}},
      {"zet_helpinfo_kabelu1_cbb_brand_en_rookklasse",
       0,
       0,
       {"Brandklassentabel.png", "CPR_verschillenindeEU.png"}},
      {"zet_helpinfo_kabelu1_cbb_maxspanningsverlies", 2, 0, {"CbB_maxspanningsverlies_DE.png"}},
      {"zet_helpinfo_kabelu1_cbb_maxspanningsverlies", 5, 0, {"CbB_maxspanningsverlies_EN.png"}},
      {"zet_helpinfo_kabelu1_cbb_grondweerstand",
       0,
       0,
       {"CbB_grondkabeldiepte.jpg", "Groundresistance.png", "Grondsoort_nederland.jpg"}},
      {"zet_helpinfo_kabelu1_cbb_grondweerstand",
       0,
       10,
       {"Capillaire_opstijging_nl.png", "Bodem.png", "Bodem_Houten.png"}},
      {"zet_helpinfo_kabelu1_cbb_grondweerstand", 1, 10, {"Capillaire_opstijging_en.png", "Bodem.png"}},
      {"zet_helpinfo_kabelu1_cbb_grondweerstand", 3, 10, {"Capillaire_opstijging_en.png", "Bodem.png"}},
  };
  // The order of the rows does not matter, because each one sets its own language and fills the
  // context anew.
  for (const Geval& g : gevallen) {
    taal_index = g.taal;
    zet_helpverwijzing(QString::fromLatin1(g.routine));
    // An expected empty list, as for topic 3 of the earth conductor in English, means that the
    // topic is there but shows no picture.
    EXPECT_EQ(plaatjes(g.entry ? helpinfo.zie_ook[g.entry].link_image_filenaam : helpinfo.image_filenaam),
              g.verwacht)
        << g.routine << " language " << g.taal << " entry " << g.entry;
  }
}

// Topics close up instead of leaving an empty entry where a Dutch one is skipped. The Dutch list
// has 19 entries and the German one 18, so the ETIM topic goes from entry 18 to entry 17.
TEST_F(Helpverwijzingen, DutchOnlyTopicsMoveTheLaterOnesUp) {
  taal_index = 0;
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cbb_fuse_magnetisch"));
  EXPECT_EQ(helpinfo.zie_ook[16].link, QStringLiteral("general.kortsluitlengte_en_nen1010"));
  EXPECT_EQ(helpinfo.zie_ook[18].link, QStringLiteral("general.ETIM"));
  taal_index = 2;
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cbb_fuse_magnetisch"));
  // Link, picture and caption are all checked at the new position, since they have to move
  // together; if one stayed behind, the topic would open with another topic's text or picture.
  EXPECT_EQ(helpinfo.zie_ook[17].link, QStringLiteral("general.ETIM"));
  EXPECT_EQ(helpinfo.zie_ook[17].link_image_filenaam[1], QStringLiteral("Etim-logo.png"));
  EXPECT_EQ(helpinfo.zie_ook[17].visible, QStringLiteral("ETIM Klassifications Kodes"));
}

// A routine may give a topic its own caption, and this can differ with the circumstances. The
// positions below are those of the Dutch list, which is why the language is set to 0 first.
TEST_F(Helpverwijzingen, OwnCaptionsOfARoutineOverTheTopicsCaptions) {
  taal_index = 0;
  zet_helpinfo_kabelu1_cbb_type_veiligheid(false);
  EXPECT_EQ(helpinfo.zie_ook[11].visible, QStringLiteral("keuze type selectiviteit"));
  EXPECT_EQ(helpinfo.zie_ook[56].visible,
            QStringLiteral("Bouwvorm volgens IEC 61439 en Nema, en testen volgens IEC 61439"));
  // The motor list is not the other one with topics added at the end: the starting time stands at
  // entry 54, so later topics shift, and the caption about the construction form is a shorter one
  // here.
  zet_helpinfo_kabelu1_cbb_type_veiligheid(true);
  EXPECT_EQ(helpinfo.zie_ook[54].link, QStringLiteral("kabelu1.CbB_aanlooptijd"));
  EXPECT_EQ(helpinfo.zie_ook[54].visible, QStringLiteral("keuze aanlooptijd van de motor"));
  EXPECT_EQ(helpinfo.zie_ook[59].visible, QStringLiteral("Bouwvorm volgens IEC 61439 en Nema"));
  // Searches by link and not by position, because the topic must be absent from the whole list; 0
  // means not found.
  EXPECT_EQ(zoek_link(QStringLiteral("general.Scope")), 0) << "only without a motor";
}

// Runs the underlying routine and the one built on it after each other, and requires the same
// topics with only the tag and the pictures replaced.
TEST_F(Helpverwijzingen, RoutinesThatBuildOnAnotherKeepItsTopicsUnderTheirOwnTag) {
  // The field plaatjes holds the expected pictures and shares its name with the helper function;
  // in the loop below, the call is the helper and g.plaatjes is the field.
  struct Geval {
    const char* routine;
    const char* basis;
    const char* tag;
    QStringList plaatjes;
  };
  // An empty picture list is a real expectation. The cable type routine shows two pictures, but
  // the button built on it must show none, so pictures are not taken over together with the
  // topics.
  const Geval gevallen[] = {
      {"zet_helpinfo_kabelu1_b_type_kabel",
       "zet_helpinfo_kabelu1_cbb_type_kabel",
       "kabelu1.B_type_kabel",
       {}},
      {"zet_helpinfo_kabelu1_b_switch_phases",
       "zet_helpinfo_kabelu1_cbb_aantalfasen",
       "kabelu1.B_switch_phases",
       {}},
      {"zet_helpinfo_kabelu1_b_switch_acdc",
       "zet_helpinfo_kabelu1_cbb_aantalfasen",
       "kabelu1.B_switch_ACDC",
       {}},
      {"zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_ernaast",
       "zet_helpinfo_kabelu1_cb_aantalbanen_ernaastonder",
       "edit_aantalbanen_ernaastonder.CbB_aantalbanen_ernaast",
       {"CbB_aantalbanen_eronder1.png"}},
      {"zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_eronder",
       "zet_helpinfo_kabelu1_cb_aantalbanen_ernaastonder",
       "edit_aantalbanen_ernaastonder.CbB_aantalbanen_eronder",
       {"CbB_aantalbanen_eronder1.png", "CbB_aantalbanen_eronder2.png", "CbB_aantalbanen_eronder3.png"}},
      {"zet_helpinfo_kabelmnu_sb_saveas", "zet_zieook_general_fileextenstions", "kabelmnu.SB_saveas", {}},
      {"zet_helpinfo_kabelmnu_sb_lastfiles",
       "zet_zieook_general_fileextenstions",
       "kabelmnu.SB_lastfiles",
       {}},
  };
  for (const Geval& g : gevallen) {
    // Both calls get the same circumstances, otherwise the lists could differ for that reason
    // alone. Single-core is used because it gives the rows and layers routines their longer list,
    // 7 topics instead of 5.
    zet_helpverwijzing(QString::fromLatin1(g.basis), {.een_aderig = true});
    // Kept as a copy, because the next call replaces the global context.
    const lijstinfoHelp basis = helpinfo;
    zet_helpverwijzing(QString::fromLatin1(g.routine), {.een_aderig = true});
    EXPECT_EQ(helpinfo.item_tag, QString::fromLatin1(g.tag));
    EXPECT_EQ(plaatjes(helpinfo.image_filenaam), g.plaatjes) << g.routine;
    // Goes on to the last entry, so a topic that the second routine adds after the shared ones is
    // noticed as well.
    for (int n = 1; n <= help_max_zie_ook; ++n) {
      EXPECT_EQ(helpinfo.zie_ook[n].link, basis.zie_ook[n].link) << g.routine << " " << n;
      EXPECT_EQ(helpinfo.zie_ook[n].visible, basis.zie_ook[n].visible) << g.routine << " " << n;
    }
  }
}

// The tag is derived from two records. A generator decides it whatever the choice is: 0 and 3 give
// the same tag. Without one, choice 0 gives the tag ending in du, while 2 and -1 both give the one
// ending in kA.
TEST_F(Helpverwijzingen, TheSupplyStrengthTagFollowsTheRecords) {
  struct Geval {
    bool generator;
    int keuze;
    const char* tag;
  };
  // The type is written out for each element because a loop over a braced list cannot derive it
  // from bare braces.
  for (const Geval& g : {Geval{true, 0, "Edit_voedingskracht_al.E_kortsluit_spanningsdaling_generator"},
                         Geval{true, 3, "Edit_voedingskracht_al.E_kortsluit_spanningsdaling_generator"},
                         Geval{false, 0, "Edit_voedingskracht_al.E_kortsluit_spanningsdaling_du"},
                         Geval{false, 2, "Edit_voedingskracht_al.E_kortsluit_spanningsdaling_kA"},
                         Geval{false, -1, "Edit_voedingskracht_al.E_kortsluit_spanningsdaling_kA"}}) {
    // Declared inside the loop, so each row starts with new records and nothing set for the
    // previous row carries over.
    lijst1 circuit;
    lijst5 veiligheid;
    circuit.keuze_kortsluitvermogen_voeding = g.keuze;
    // Circuit 62 makes the routine choose the generator tag, circuit 50 does not.
    veiligheid.circuit = g.generator ? 62 : 50;
    zet_helpinfo_edit_voedingskracht_al_e_kortsluit_spanningsdaling_generator(circuit, veiligheid);
    EXPECT_EQ(helpinfo.item_tag, QString::fromLatin1(g.tag)) << g.keuze;
    // Only the tag varies with the records; the 28 topics and the first picture stay the same for
    // all five rows.
    EXPECT_EQ(aantal_zie_ook(), 28);
    EXPECT_EQ(helpinfo.image_filenaam[1], QStringLiteral("CbB_keuze_kortsluitvermogen_voeding.jpg"));
  }
}

// Here the routine works out from the record itself whether there is a motor, where the table test
// passes the flag. The counts must agree with that table: 15 topics with a motor and 12 without.
TEST_F(Helpverwijzingen, ADeviceOfAMotorCircuitAddsTheStartingTopics) {
  lijst5 veiligheid;
  veiligheid.circuit = 1;
  zet_helpinfo_kabelu1_e_zekeringsterkte(veiligheid);
  EXPECT_EQ(aantal_zie_ook(), 15);
  EXPECT_EQ(helpinfo.zie_ook[13].visible,
            QStringLiteral("the starting current influences the size of the protection"));
  // The same record with only the circuit changed. The three extra topics must disappear again, so
  // nothing may remain from the call before.
  veiligheid.circuit = 50;
  zet_helpinfo_kabelu1_e_zekeringsterkte(veiligheid);
  EXPECT_EQ(aantal_zie_ook(), 12);
}

// Some routines serve several controls and choose the tag by a number. A number outside the range
// leaves the tag empty but still fills the topics.
TEST_F(Helpverwijzingen, SelectorsGiveTheTag) {
  lijst2 kabel;
  // Takes both ends of the range 0 to 5 and one value between them; the number becomes the end of
  // the tag, so 3 gives image3.
  for (int plaatje : {0, 3, 5}) {
    zet_helpinfo_wizard_enkeladerig_al_image0(kabel, plaatje);
    EXPECT_EQ(helpinfo.item_tag, QStringLiteral("wizard_enkeladerig_al.image%1").arg(plaatje));
  }
  // Values just below, just above and far above the range. The list still has the 3 topics of a
  // cable that is not single-core.
  for (int plaatje : {-1, 6, 99}) {
    zet_helpinfo_wizard_enkeladerig_al_image0(kabel, plaatje);
    EXPECT_TRUE(helpinfo.item_tag.isEmpty()) << plaatje;
    EXPECT_EQ(aantal_zie_ook(), 3) << plaatje;
  }
  zet_helpinfo_kabelu1_b_wizard_enkeladerig(kabel);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelu1.B_wizard_enkeladerig"));
  // The position in this array is the choice itself. The last text is empty because choice 3 is
  // the first one without a tag.
  const char* const tags[] = {"Edit_calculator_al.GB_omrekeningstool_menu",
                              "Edit_calculator_al.GB_omrekeningstool_u1",
                              "Edit_calculator_al.GB_omrekeningstool_u5", ""};
  for (int keuze = 0; keuze <= 3; ++keuze) {
    zet_helpinfo_edit_calculator_al_gb_omrekeningstool_menu(keuze);
    EXPECT_EQ(helpinfo.item_tag, QString::fromLatin1(tags[keuze]));
    EXPECT_EQ(aantal_zie_ook(), 2);
  }
}

// A single-core cable adds the flat-or-trefoil topic after the bunching one, which keeps its own pictures.
TEST_F(Helpverwijzingen, TheSingleCoreWizardAddsItsTopicAndKeepsTheBunchingPictures) {
  // This record makes the routine use its single-core list of 4 topics instead of 3, the same
  // effect as the een_aderig flag has in the table test.
  lijst2 kabel;
  kabel.een_aderig = true;
  taal_index = 2;
  zet_helpinfo_wizard_enkeladerig_al_image0(kabel, 1);
  EXPECT_EQ(aantal_zie_ook(), 4);
  EXPECT_EQ(helpinfo.zie_ook[2].link, QStringLiteral("kabelu1.CbB_kabel_naast_elkaar"));
  // The extra topic must not disturb the pictures of entry 2, so the complete list is compared and
  // not just the first name.
  EXPECT_EQ(plaatjes(helpinfo.zie_ook[2].link_image_filenaam),
            (QStringList{"CbB_kabel_naast_elkaar1.png", "CbB_kabel_naast_elkaar2.png"}));
  EXPECT_EQ(helpinfo.zie_ook[4].link, QStringLiteral("kabelu1.CB_platvlakgelegd"));
  EXPECT_EQ(helpinfo.zie_ook[4].visible,
            QStringLiteral("Option für einzigaderiges Kabel in flacher Oberfläche oder Dreieck verlegt"));
  // Pictures are numbered from 1, so an empty first slot means that the added topic shows none.
  EXPECT_TRUE(helpinfo.zie_ook[4].link_image_filenaam[1].isEmpty());
}

// The laying-method item shows the overview of the methods in the user's language before its photographs.
TEST_F(Helpverwijzingen, TheLayingMethodShowsItsOverviewFirst) {
  // The part that is the same in every language. The overview differs per language and is put in
  // front of it, so the expected list is one name followed by these three.
  const QStringList foto = {"CbB_kabel_configuratie1.jpg", "CbB_kabel_configuratie2.jpg",
                            "Configuraties_inschema.png"};
  taal_index = 0;
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cbb_kabel_legwijze"));
  EXPECT_EQ(plaatjes(helpinfo.image_filenaam), QStringList{"Legwijzen-nl.png"} + foto);
  // From here on in German and seen from the other side: the laying method is now a topic in the
  // list of another routine, and must bring the same pictures in the same order.
  taal_index = 2;
  struct Geval {
    const char* routine;
    int entry;
  };
  // The position of the topic differs per routine: entry 1 in three of them, 5 for the flat
  // surface and 4 for the rows and layers. A topic inserted earlier in one of those lists means
  // changing the number here.
  for (const Geval& g : {Geval{"zet_helpinfo_kabelu1_cbb_kabel_configuratie", 1},
                         Geval{"zet_helpinfo_kabelu1_b_kabel_legwijze_wizard", 1},
                         Geval{"zet_helpinfo_kabelu1_cb_dubbele_legwijze", 1},
                         Geval{"zet_helpinfo_kabelu1_cb_platvlakgelegd", 5},
                         Geval{"zet_helpinfo_kabelu1_cb_aantalbanen_ernaastonder", 4}}) {
    zet_helpverwijzing(QString::fromLatin1(g.routine));
    // Checked before the pictures, so that a shifted list shows up as a wrong link and not merely
    // as unexpected pictures.
    EXPECT_EQ(helpinfo.zie_ook[g.entry].link, QStringLiteral("kabelu1.CbB_kabel_legwijze")) << g.routine;
    EXPECT_EQ(plaatjes(helpinfo.zie_ook[g.entry].link_image_filenaam), QStringList{"Legwijzen-de.png"} + foto)
        << g.routine;
  }
}

// Pins what helplink does to a link: a space inside becomes an underscore, spaces around it and a
// leading @ go, and a doubled general prefix is reduced to one. The first prefix keeps its
// spelling, so General.general.x becomes General.x. A link that is already right passes unchanged.
TEST_F(Helpverwijzingen, LinksAreMendedToTheirTopic) {
  const std::pair<const char*, const char*> gevallen[] = {
      {"general.invloed_mantel_op_PE_bij kortsluiting", "general.invloed_mantel_op_PE_bij_kortsluiting"},
      {" general.pen ", "general.pen"},
      {"general.general.gridspanningsprobleem", "general.gridspanningsprobleem"},
      {"General.general.x", "General.x"},
      {"@general.treinkabelnormen", "general.treinkabelnormen"},
      {"kabelu1.CbB_type_kabel", "kabelu1.CbB_type_kabel"},
  };
  for (const auto& [link, tag] : gevallen)
    EXPECT_EQ(helplink(QString::fromLatin1(link)), QString::fromLatin1(tag));
  // The cases above call helplink directly; this one reads a link from a filled context, together
  // with the caption that belongs to it.
  zet_helpverwijzing(QStringLiteral("zet_zieook_general_pv"));
  EXPECT_EQ(helpinfo.zie_ook[10].link, QStringLiteral("general.PVtempversusrendement"));
  EXPECT_EQ(helpinfo.zie_ook[10].visible, QStringLiteral("temperature dependence PV panel"));
}

// A long list followed by an empty one is the hardest case for replacing, since every entry that
// is not cleared remains visible.
TEST_F(Helpverwijzingen, EachRoutineReplacesTheWholeContext) {
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cbb_type_kabel"));
  // Makes sure there is something to clear. If the first routine had filled nothing, the checks
  // below would pass without proving anything.
  ASSERT_EQ(aantal_zie_ook(), 69);
  zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cbb_awg"));
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelu1.CbB_AWG"));
  EXPECT_TRUE(plaatjes(helpinfo.image_filenaam).isEmpty());
  // Looks at every entry separately. Counting the topics would stop at the first empty link and
  // miss old captions, pictures or links further on.
  for (int n = 1; n <= help_max_zie_ook; ++n) {
    EXPECT_TRUE(helpinfo.zie_ook[n].link.isEmpty()) << n;
    EXPECT_TRUE(helpinfo.zie_ook[n].visible.isEmpty()) << n;
    EXPECT_TRUE(plaatjes(helpinfo.zie_ook[n].link_image_filenaam).isEmpty()) << n;
  }
  // This routine fills 34 topics but no tag. That the tag is empty also shows that the one from
  // the call before has been cleared.
  zet_helpverwijzing(QStringLiteral("zet_zieook_general_trafo"));
  EXPECT_TRUE(helpinfo.item_tag.isEmpty()) << "its caller sets the tag";
  // The unknown name is tried while the 34 topics are present, so the next line can tell a context
  // left alone from one that was cleared.
  EXPECT_FALSE(zet_helpverwijzing(QStringLiteral("zet_helpinfo_bestaat_niet")));
  EXPECT_EQ(aantal_zie_ook(), 34) << "an unknown routine leaves the context";
}

// What the forms do on mouse entry: the control's routine, then its own tag and pictures.
TEST_F(Helpverwijzingen, AFormsTableRunsTheRoutineOfTheControl) {
  // The 30 topics come from the photovoltaic routine, while the tag and the single picture belong
  // to this button.
  ASSERT_TRUE(zet_helpverwijzing_van_control(QStringLiteral("Tkabelu1_form"), QStringLiteral("B_wizardPV")));
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelu1.B_wizardPV"));
  EXPECT_EQ(plaatjes(helpinfo.image_filenaam), QStringList{"pv.jpg"});
  EXPECT_EQ(aantal_zie_ook(), 30);

  // The name Form stands for the form itself and gets the general tag; a control on the same form
  // gets a tag of its own, with three pictures.
  ASSERT_TRUE(zet_helpverwijzing_van_control(QStringLiteral("TEdit_vsd_al_form"), QStringLiteral("Form")));
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("general.vsd"));
  ASSERT_TRUE(
      zet_helpverwijzing_van_control(QStringLiteral("TEdit_vsd_al_form"), QStringLiteral("E_cosinus")));
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("edit_vsd_al_form.E_cosinus"));
  EXPECT_EQ(plaatjes(helpinfo.image_filenaam).size(), 3);

  // On one form, Image3 gets the numbered tag that the selector routine makes, while the close
  // button has its own tag, spelt with a capital W.
  ASSERT_TRUE(zet_helpverwijzing_van_control(QStringLiteral("TWizard_enkeladerig_al_form"),
                                             QStringLiteral("Image3")));
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("wizard_enkeladerig_al.image3"));
  ASSERT_TRUE(zet_helpverwijzing_van_control(QStringLiteral("TWizard_enkeladerig_al_form"),
                                             QStringLiteral("B_close")));
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("Wizard_enkeladerig_al.B_close"));

  // Fills the context that the two failing calls below must leave as it is; tag and count are read
  // again after them.
  EXPECT_TRUE(zet_helpverwijzing_van_control(QStringLiteral("Tkabelmnu_form"), QStringLiteral("SB_open")));
  EXPECT_FALSE(
      zet_helpverwijzing_van_control(QStringLiteral("Tkabelmnu_form"), QStringLiteral("SB_onbekend")));
  // SB_open does exist on the menu form, so this shows that the form name takes part in the lookup
  // and a known control name alone is not enough.
  EXPECT_FALSE(zet_helpverwijzing_van_control(QStringLiteral("Tonbekend_form"), QStringLiteral("SB_open")));
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelmnu.SB_open")) << "an unknown control leaves the context";
  EXPECT_EQ(aantal_zie_ook(), 7);
}

// A notice's help button or a form that writes a control's tag itself gets the control's whole context.
TEST_F(Helpverwijzingen, ATagOfAReferenceBringsItsPicturesAndTopics) {
  // The capitals are deliberate: the reference is found regardless of case, as the 69 topics show,
  // but item_tag keeps the spelling that was passed in.
  zet_helptag(QStringLiteral("KABELU1.CbB_type_kabel"));
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("KABELU1.CbB_type_kabel")) << "the tag stays as written";
  EXPECT_EQ(aantal_zie_ook(), 69);
  EXPECT_EQ(helpinfo.image_filenaam[1], QStringLiteral("CbB_type_kabel.jpg"));

  // A tag without a reference is still a valid tag, so topics and pictures are emptied here. That
  // differs from an unknown routine or control, which leaves the context alone.
  zet_helptag(QStringLiteral("kabelu1.form"));
  EXPECT_EQ(aantal_zie_ook(), 0);
  EXPECT_TRUE(helpinfo.image_filenaam[1].isEmpty());

  zet_helptag(QStringLiteral("kabelu1.CB_aantalbanen_ernaastonder"));
  EXPECT_EQ(aantal_zie_ook(), 5) << "without records the defaults";
  // A tag carries no records, so the circumstances come from a source that can be set. With
  // single-core supplied, the same tag goes from 5 topics to 7.
  zet_helpomstandigheden_bron([] { return HelpOmstandigheden{.een_aderig = true}; });
  zet_helptag(QStringLiteral("kabelu1.CB_aantalbanen_ernaastonder"));
  // The source is global and the teardown does not reset it, so leaving it set would give later
  // tests the single-core lists. The context was filled by the call before, so the check below
  // still sees 7 topics.
  zet_helpomstandigheden_bron(nullptr);
  EXPECT_EQ(aantal_zie_ook(), 7);
}

// The routines other code calls by name fill the whole context of their control.
TEST_F(Helpverwijzingen, NamedEntryPointsFillTheirControlsContext) {
  // The plain function pointer accepts only routines without parameters, so the ones that need
  // records or a number cannot be put in this table.
  struct Geval {
    void (*zet)();
    const char* tag;
    int zie_ook;
  };
  // The counts equal those in the large table for the same routines, and there they are the same
  // for all languages. A change to one of these lists has to be made in both places.
  const Geval gevallen[] = {
      {zet_helpinfo_kabelu1_cbb_grondweerstand, "kabelu1.CbB_grondweerstand", 18},
      {zet_helpinfo_kabelu1_cb_dubbele_legwijze, "kabelu1.CB_dubbele_legwijze", 3},
      {zet_helpinfo_kabelu1_cb_corrigerenvoorhogebedrijfstemp, "kabelu1.CB_corrigerenvoorhogebedrijfstemp",
       13},
      {zet_helpinfo_kabelu1_cb_limiterend, "kabelu1.CB_limiterend", 14},
      {zet_helpinfo_kabelu1_cb_flexibel, "kabelu1.CB_flexibel", 9},
      {zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt,
       "Edit_veiligheidgegevens_al.CbB_automaat_is_DC_geschikt", 8},
      {zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_n50hz_geschikt,
       "Edit_veiligheidgegevens_al.CbB_automaat_is_n50Hz_geschikt", 5},
      {zet_helpinfo_instellingen_berekening_al_e_mydocs_alternatief,
       "Instellingen_berekening_al.E_mydocs_alternatief", 7},
      {zet_helpinfo_edit_userkabelopbouw_cbb_soortelijke_weerstand_fase,
       "Edit_userkabelopbouw.CbB_soortelijke_weerstand_fase", 3},
      {zet_helpinfo_instellingen_berekening_al_cb_weerstandcorrigerenvooriec60228,
       "Instellingen_berekening_al.CB_weerstandcorrigerenvooriec60228", 3},
  };
  for (const Geval& g : gevallen) {
    // Such a routine returns nothing, so its effect can only be read from the context. A routine
    // that did nothing would leave the tag of the previous row and fail on the next line.
    g.zet();
    EXPECT_EQ(helpinfo.item_tag, QString::fromLatin1(g.tag));
    EXPECT_EQ(aantal_zie_ook(), g.zie_ook) << g.tag;
  }
}
}  // namespace
