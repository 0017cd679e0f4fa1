// The readers of the formats 650 to 711: block and section lengths and where every field comes from.
#include <gtest/gtest.h>

#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "oud_test_hulp.h"
#include "project_hulp.h"

namespace {

constexpr int formaten_650[] = {650, 660, 670, 671, 672, 680, 681, 700,
                                701, 702, 703, 704, 705, 706, 710, 711};

class OudeFormaten650 : public OudeFormatenProef {};

}  // namespace

// The lengths the file descriptions give, per format in the order of formaten_650.
TEST_F(OudeFormaten650, BlockAndSectionLengthsAreThoseOfTheFileDescriptions) {
  const int circuit[] = {39, 38, 38, 42, 46, 46, 49, 51, 51, 51, 51, 51, 51, 51, 63, 63};
  const int route1[] = {54, 61, 61, 59, 62, 62, 62, 63, 63, 63, 65, 65, 65, 65, 103, 107};
  const int route2[] = {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 29, 29};
  const int veiligheid[] = {36, 36, 42, 67, 68, 68, 69, 72, 74, 76, 76, 77, 77, 79, 100, 100};
  const int serie[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 76, 76, 77, 77, 79, 99, 100};
  const int zonder_serie[] = {141, 147, 154, 181, 189, 189, 193, 199, 201, 203, 205, 206, 206, 208, 296, 300};
  const int met_serie[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 279, 281, 283, 283, 287, 395, 400};
  const int parameters[] = {61, 61, 61, 62, 65, 41, 41, 41, 41, 41, 44, 44, 44, 45, 45, 45};
  const int tak_regels[] = {556, 556, 556, 556, 557, 557, 557, 557, 557, 557, 557, 739, 739, 739, 740, 740};
  const int usertype_kabel[] = {208, 208, 208, 208, 208, 208, 208, 208,
                                208, 208, 208, 208, 208, 245, 247, 247};
  const int eindreserve[] = {100, 100, 100, 100, 100, 100,  100,  100,
                             100, 100, 100, 100, 100, 1000, 1000, 1000};
  for (int i = 0; i < 16; ++i) {
    const int f = formaten_650[i];
    SCOPED_TRACE(f);
    const OudBestand& b = bestand(f);
    EXPECT_EQ(b.begin("blokken") - 2, f >= 710 ? 9 : 8);
    EXPECT_EQ(b.lengte("circuit"), circuit[i]);
    EXPECT_EQ(b.lengte("route1"), route1[i]);
    EXPECT_EQ(b.lengte("route2"), route2[i]);
    EXPECT_EQ(b.lengte("veiligheid"), veiligheid[i]);
    EXPECT_EQ(b.lengte("blokeinde"), f >= 670 ? 1 : 0);
    // Block 1 holds a device in series from 702, block 2 none.
    EXPECT_EQ(b.begin("blok", 3) - b.begin("blok", 2), zonder_serie[i]);
    if (f >= 702) {
      EXPECT_EQ(b.lengte("serie"), serie[i]);
      EXPECT_EQ(b.begin("blok", 2) - b.begin("blok", 1), met_serie[i]);
    } else {
      EXPECT_EQ(b.begin("serie"), 0);
    }
    EXPECT_EQ(b.lengte("rekenparameters"), parameters[i]);
    // An entry of 42 branches, from 704 of 56, from 710 with the device flag; from 672 after its marker
    // (trunk cables 0 and 7 in use).
    EXPECT_EQ(b.lengte("stamkabels"), f < 671 ? 556 : f == 671 ? 2001 * 556 : 1999 + 2 * tak_regels[i]);
    EXPECT_EQ(b.lengte("instellingen_1"), f >= 672 ? 47 : 46);
    EXPECT_EQ(b.lengte("extrakabels"), f <= 670 ? 90 : -1);
    EXPECT_EQ(b.lengte("stepup_ups"), f <= 660 ? 25 : -1);
    EXPECT_EQ(b.lengte("netwerkrooster"), 2000 * (f <= 700 ? 25 : f == 701 ? 26 : 27));
    EXPECT_EQ(b.lengte("user_kabels"), 8 * usertype_kabel[i]);
    EXPECT_EQ(b.lengte("user_beveiligingen"), f == 650 ? 360 : 368);
    EXPECT_EQ(b.lengte("eindreserve"), eindreserve[i]);
  }
  // The section map of format 650, from line 2 to the end marker.
  const OudBestand& b = bestand(650);
  const std::pair<const char*, int> kaart[] = {{"kop", 8},
                                               {"rekenparameters", 61},
                                               {"stamkabels", 556},
                                               {"instellingen_1", 46},
                                               {"extrakabels", 90},
                                               {"stepup_ups", 25},
                                               {"netwerkrooster", 50000},
                                               {"kolombreedten", 25},
                                               {"instellingen_2", 12},
                                               {"netwerktabellen", 520100},
                                               {"instellingen_3", 33},
                                               {"ventilatie", 52},
                                               {"user_beveiligingen", 360},
                                               {"user_kabels", 1664},
                                               {"sil", 85},
                                               {"eindreserve", 100}};
  for (const auto& [sectie, regels] : kaart) EXPECT_EQ(b.lengte(sectie), regels) << sectie;
  EXPECT_EQ(b.begin("blokken"), 10);
  EXPECT_EQ(b.begin("rekenparameters") - b.begin("blokken"), 108 * 141);
}

namespace {

// Hand-copied from the line tables: first and last fields of the sections, fields that moved between
// formats, and lines with a rule of their own. Circuit records are those of block 2 (the upstream
// protection), whose fields no later section writes; cables and devices of block 1 where that holds.
std::vector<Anker> ankers() {
  lijst1& c = voorbeveiliging_circuit;
  lijst2& k = voorbeveiliging_kabel;
  lijst2& k2 = enkel_kabel_route2;
  lijst5& v = voorbeveiliging;
  lijst5& s = enkel_veiligheid_serie;
  lijst41& stam0 = stamkabels[0];
  Rekenparameters& p = rekenparameters;
  const Formaten tot_706 = formaten(650, 706), alle = formaten(650, 711);
  return {
      // header
      {tot_706, "kop", 1, 3, &projektinfo.omschrijving, "omschrijving"},
      {formaten(710, 711), "kop", 1, 4, &projektinfo.omschrijving, "omschrijving"},
      {tot_706, "kop", 1, 8, &projektinfo.datum, "datum"},
      {formaten(710, 711), "kop", 1, 9, &projektinfo.datum, "datum"},
      // circuit section
      {alle, "circuit", 2, 1, &c.Unet, "Unet"},
      {formaten(681, 711), "circuit", 2, 3, &c.L123, "L123"},
      {formaat(650), "circuit", 2, 19, &c.aanlooptijd_ster_d_default, "aanlooptijd_ster_d_default"},
      {formaat(650), "circuit", 2, 23, &c.lichaamsvochtigheid, "lichaamsvochtigheid"},
      {formaat(650), "circuit", 2, 29, &c.keuze_kortsluitvermogen_voeding, "keuze_kortsluitvermogen"},
      {formaten(660, 670), "circuit", 2, 28, &c.keuze_kortsluitvermogen_voeding, "keuze_kortsluitvermogen"},
      {formaten(650, 670), "route1", 2, 8, &c.kortsluit_spanningsdaling_voeding, "spanningsdaling (route 1)"},
      {formaten(650, 670), "route1", 2, 9, &c.aanloop_sp_daling_in_MCC, "aanloop_sp_daling (route 1)"},
      {formaat(670), "circuit", 2, 29, &c.doetnietmeeinselectiviteitnaarboven, "doetnietmee (reserve)"},
      {formaat(670), "circuit", 2, 30, &c.zonnepaneelomv.PVkeuze, "PVkeuze (reserve)"},
      {formaat(671), "circuit", 2, 26, &c.doetnietmeeinselectiviteitnaarboven, "doetnietmee"},
      {formaat(671), "circuit", 2, 30, &c.kortsluit_spanningsdaling_voeding, "spanningsdaling"},
      {formaat(671), "circuit", 2, 33, &c.generatorXd_door_programma_berekend, "generatorXd_dpb (reserve)"},
      {formaat(671), "circuit", 2, 36, &c.asymmetrie, "asymmetrie (reserve)"},
      {formaten(672, 680), "circuit", 2, 25, &c.generatorXd_door_programma_berekend, "generatorXd_dpb"},
      {formaten(672, 680), "circuit", 2, 36, &c.asymmetrie, "asymmetrie"},
      {formaten(672, 680), "circuit", 2, 37, &c.zonnepaneelomv.K_factor_ivm_Unet, "K_factor (reserve)"},
      {formaten(672, 680), "circuit", 2, 38, &c.zonnepaneelomv.strangen_aantal, "strangen (reserve)"},
      {formaat(681), "circuit", 2, 32, &c.kortsluitvermogen_voeding_max, "voeding_max"},
      {formaat(681), "circuit", 2, 37, &c.zonnepaneelomv.K_factor_ivm_Unet, "K_factor"},
      {formaat(681), "circuit", 2, 39, &c.asymmetrie, "asymmetrie"},
      {formaat(681), "circuit", 2, 40, &c.kortsluitvermogen_voeding_min, "voeding_min (reserve)"},
      {formaat(681), "circuit", 2, 41, &c.kortsluit_spanningsdaling_voeding, "spanningsdaling (reserve)"},
      {formaten(700, 706), "circuit", 2, 33, &c.kortsluitvermogen_voeding_min, "voeding_min"},
      {formaten(700, 706), "circuit", 2, 34, &c.kortsluit_spanningsdaling_voeding, "spanningsdaling"},
      {formaten(700, 706), "circuit", 2, 41, &c.asymmetrie, "asymmetrie"},
      {formaat(706), "circuit", 2, 42, &c.kortsluitvermogen_voeding_max_onbegrensd,
       "max_onbegrensd (reserve)"},
      {formaten(710, 711), "circuit", 2, 35, &c.kortsluitvermogen_voeding_min_onbegrensd, "min_onbegrensd"},
      {formaten(710, 711), "circuit", 2, 43, &c.asymmetrie, "asymmetrie"},
      {formaat(711), "circuit", 2, 44, &c.zonnepaneelomv.PV_geg_afdrukken, "PV_geg_afdrukken (reserve)"},
      // the blocks of the modules
      {formaten(650, 710), "circuit", 3, 1, &trafo_circuit.Unet, "transformer cable"},
      {formaat(711), "circuit", 3, 1, &trafo_hs_circuit.Unet, "high-voltage cable (711: third)"},
      {formaat(711), "circuit", 4, 1, &trafo_circuit.Unet, "transformer cable (711: fourth)"},
      {formaten(680, 704), "circuit", 5, 1, &generator_circuits[1].Unet, "generator 1"},
      {formaten(705, 711), "circuit", 8, 1, &generator_circuits[4].Unet, "generator 4"},
      {formaten(650, 670), "circuit", 7, 1, &stamkabel_blok41_circuits[0].Unet, "trunk cable 0, second"},
      {formaat(671), "circuit", 4007, 1, &stamkabel_blok41_circuits[2000].Unet, "trunk cable 2000, second"},
      {formaten(672, 704), "circuit", 9, 1, &stamkabel_blok41_circuits[7].Unet, "trunk cable 7, second"},
      {formaten(705, 711), "circuit", 12, 1, &stamkabel_blok41_circuits[7].Unet, "trunk cable 7, second"},
      {formaten(650, 660), "circuit", 107, 1, &verdeelnet_circuits[100].Unet, "network row 100"},
      {formaten(650, 660), "circuit", 108, 1, &verdeelnet_voeding_circuit.Unet, "network supply"},
      {formaat(670), "circuit", 2007, 1, &verdeelnet_circuits[2000].Unet, "network row 2000"},
      {formaat(671), "circuit", 6007, 1, &verdeelnet_circuits[2000].Unet, "network row 2000"},
      {formaten(672, 704), "circuit", 11, 1, &verdeelnet_circuits[5].Unet, "network row 5"},
      {formaten(680, 704), "circuit", 14, 1, &pv_blok81_circuit.Unet, "PV 2"},
      {formaten(705, 711), "circuit", 17, 1, &pv_blok81_circuit.Unet, "PV 2"},
      // cable, route 1 (block 2)
      {alle, "route1", 2, 2, &k.lengte, "lengte"},
      {formaat(650), "route1", 2, 21, &k.grond_intermittend_keuze, "grond_intermittend_keuze",
       Vorm::als_getal},
      {formaat(650), "route1", 2, 38, &k.is_fb, "is_fb (a text)"},
      {formaat(650), "route1", 2, 44, &k.overdimensionering, "overdimensionering"},
      {formaat(650), "route1", 2, 45, &k.isolatie_extra, "isolatie_extra (reserve)"},
      {formaat(650), "route1", 2, 46, &k.brandklassen.bezetting, "bezetting (reserve)"},
      {formaat(650), "route1", 2, 51, &k.brandklassen.aantalkabels, "aantalkabels (reserve)"},
      {formaat(650), "route1", 2, 52, &k.temp_core_maxbedrijfstemp, "temp_core (reserve)"},
      {formaat(660), "route1", 2, 32, &k.platvlakgelegd, "platvlakgelegd"},
      {formaat(660), "route1", 2, 42, &k.isolatie_extra, "isolatie_extra"},
      {formaat(660), "route1", 2, 51, &k.temp_core_maxbedrijfstemp, "temp_core"},
      {formaat(670), "route1", 2, 16, &k.temp_core_maxbedrijfstemp, "temp_core"},
      {formaat(670), "route1", 2, 51, &k.brandklassen.aantalkabels, "aantalkabels"},
      {formaat(671), "route1", 2, 44, &k.overdimensionering, "overdimensionering"},
      {formaat(671), "route1", 2, 52, &k.supergeleidend.faktor_impedantie, "faktor_impedantie (reserve)"},
      {formaten(672, 681), "route1", 2, 52, &k.overdimensionering, "overdimensionering"},
      {formaat(681), "route1", 2, 53, &k.flexibel, "flexibel (reserve)"},
      {formaten(700, 702), "route1", 2, 29, &k.flexibel, "flexibel"},
      {formaten(700, 702), "route1", 2, 53, &k.overdimensionering, "overdimensionering"},
      {formaat(702), "route1", 2, 55, &k.afgeschermdvastedoorsnedemateriaal,
       "afgeschermd materiaal (reserve)"},
      {formaten(703, 706), "route1", 2, 30, &k.afgeschermdvastedoorsnedemateriaal, "afgeschermd materiaal"},
      {formaten(703, 706), "route1", 2, 55, &k.overdimensionering, "overdimensionering"},
      {formaat(706), "route1", 2, 57, &k.nulvastedoorsnedenr, "nulvastedoorsnedenr (reserve)"},
      {formaten(710, 711), "route1", 2, 45, &k.grond_intermittend_array[24], "grond_intermittend_array[24]"},
      {formaten(710, 711), "route1", 2, 46, &k.grondkabel_is_in_buis, "grondkabel_is_in_buis"},
      {formaat(710), "route1", 2, 55, &k.aarde_buitenlangs_kabel, "aarde_buitenlangs_kabel"},
      {formaat(710), "route1", 2, 83, &k.overdimensionering, "overdimensionering"},
      {formaat(710), "route1", 2, 87, &k.brandklassen.vluchtweg, "vluchtweg (reserve)"},
      {formaat(711), "route1", 2, 53, &k.schip_intermittend_ts, "schip_intermittend_ts"},
      {formaat(711), "route1", 2, 83, &k.brandklassen.vluchtweg, "vluchtweg"},
      {formaat(711), "route1", 2, 87, &k.overdimensionering, "overdimensionering"},
      {formaat(711), "route1", 2, 89, &k.aantalbanen_eronder, "aantalbanen_eronder (reserve)",
       Vorm::als_getal},
      {formaat(711), "route1", 2, 91, &k.corrigerenvoorhogebedrijfstemp, "corrigeren (reserve)"},
      // cable, route 2 (block 1)
      {tot_706, "route2", 1, 1, &k2.legwijze, "legwijze"},
      {tot_706, "route2", 1, 2, &k2.configuratie, "configuratie"},
      {formaat(706), "route2", 1, 3, &k2.temp_amb, "temp_amb (a text)"},
      {formaat(706), "route2", 1, 4, &k2.lengte, "lengte (a text)"},
      {formaten(710, 711), "route2", 1, 1, &k2.lengte, "lengte"},
      {formaten(710, 711), "route2", 1, 6, &k2.temp_amb, "temp_amb"},
      {formaten(710, 711), "route2", 1, 9, &k2.grondkabeldiepte, "grondkabeldiepte"},
      // device (block 2) and device in series (block 1)
      {alle, "veiligheid", 2, 2, &v.zekering, "zekering"},
      {formaat(650), "veiligheid", 2, 26, &v.is_eindgroep, "is_eindgroep", Vorm::als_getal},
      {formaat(660), "veiligheid", 2, 27, &v.automaat_tolerantie_magnetisch, "tolerantie (reserve)"},
      {formaat(670), "veiligheid", 2, 6, &v.automaat_tolerantie_magnetisch, "tolerantie"},
      {formaat(670), "veiligheid", 2, 32, &v.UPS.Ik, "UPS.Ik"},
      {formaat(671), "veiligheid", 2, 57, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(671), "veiligheid", 2, 58, &v.magnvertraagd, "magnvertraagd (reserve)"},
      {formaten(672, 680), "veiligheid", 2, 22, &v.magnvertraagd, "magnvertraagd"},
      {formaten(672, 680), "veiligheid", 2, 58, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(680), "veiligheid", 2, 59, &v.automaat_is_DC_geschikt, "DC_geschikt (reserve)"},
      {formaat(681), "veiligheid", 2, 22, &v.automaat_is_DC_geschikt, "DC_geschikt"},
      {formaat(681), "veiligheid", 2, 59, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(681), "veiligheid", 2, 62, &v.stepup.UPS_is_prim_op_stepup, "UPS_is_prim (reserve)"},
      {formaat(700), "veiligheid", 2, 30, &v.afwijkende_max_kortsluittijd_doorgebruikeringesteld,
       "afwijkende"},
      {formaat(700), "veiligheid", 2, 62, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(700), "veiligheid", 2, 64, &v.Tripclass, "Tripclass (reserve)"},
      {formaat(701), "veiligheid", 2, 18, &v.Tr_timeshift, "Tr_timeshift"},
      {formaat(701), "veiligheid", 2, 64, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(701), "veiligheid", 2, 65, &v.inversetimetype, "inversetimetype (reserve)"},
      {formaten(702, 703), "veiligheid", 2, 19, &v.inversetimetype, "inversetimetype"},
      {formaten(702, 703), "veiligheid", 2, 66, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(703), "veiligheid", 2, 67, &v.fuse_parallel_ingesteld_door_gebruiker,
       "fuse_parallel (reserve)"},
      {formaten(704, 705), "veiligheid", 2, 6, &v.fuse_parallel_ingesteld_door_gebruiker, "fuse_parallel"},
      {formaten(704, 705), "veiligheid", 2, 67, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(705), "veiligheid", 2, 69, &v.note3, "note3 (reserve)"},
      {formaat(706), "veiligheid", 2, 17, &v.automaat_marge_electrtrip_release, "marge"},
      {formaat(706), "veiligheid", 2, 20, &v.note3, "note3"},
      {formaat(706), "veiligheid", 2, 36, &v.is_eindgroep, "is_eindgroep (a text)", Vorm::als_getal},
      {formaat(706), "veiligheid", 2, 69, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(706), "veiligheid", 2, 77, &v.temp_panel_gecompenseerd, "temp_panel_g (reserve)"},
      {formaat(706), "veiligheid", 2, 78, &v.limiterend, "limiterend (reserve)"},
      {formaat(706), "veiligheid", 2, 79, &v.extrakabel[2].afgeschermdvastedoorsnedenr, "afgeschermd (all)"},
      {formaten(710, 711), "veiligheid", 2, 29, &v.limiterend, "limiterend (the next line)"},
      {formaten(710, 711), "veiligheid", 2, 36, &v.temp_panel_gecompenseerd, "temp_panel_g"},
      {formaten(710, 711), "veiligheid", 2, 80, &v.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaten(702, 711), "serie", 1, 1, &s.circuit, "circuit"},
      {formaten(702, 703), "serie", 1, 66, &s.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(706), "serie", 1, 36, &s.is_eindgroep, "is_eindgroep", Vorm::als_getal},
      {formaat(706), "serie", 1, 70, &s.temp_panel_gecompenseerd, "temp_panel_g (reserve)"},
      {formaat(710), "serie", 1, 28, &s.limiterend, "limiterend"},
      {formaat(710), "serie", 1, 79, &s.extrakabel[3].naam, "extrakabel[3].naam"},
      {formaat(711), "serie", 1, 29, &s.limiterend, "limiterend (the next line)"},
      // parameters
      {alle, "rekenparameters", 1, 1, &p.veld_1, "veld_1 (a real up to 672)"},
      {formaten(650, 671), "rekenparameters", 1, 61, &p.veld_49, "veld_49"},
      {formaten(650, 672), "rekenparameters", 1, 23, &generator_veiligheden[2].stepup.kVA, "generator 2 kVA"},
      {formaten(650, 672), "rekenparameters", 1, 29, &generator_circuits[4].Unet, "generator 4 Unet"},
      {formaten(650, 671), "rekenparameters", 1, 46, &p.trafo_soort, "trafo_soort"},
      {formaten(650, 671), "rekenparameters", 1, 41, &p.veld_24[3], "veld_24[3] (a copy of [1])"},
      {formaat(672), "rekenparameters", 1, 44, &p.veld_29, "veld_29"},
      {formaat(672), "rekenparameters", 1, 64, &p.veld_49, "veld_49"},
      {formaat(671), "rekenparameters", 1, 62, &stamkabel_nr, "stamkabel_nr", Vorm::stamkabel},
      {formaat(672), "rekenparameters", 1, 65, &stamkabel_nr, "stamkabel_nr", Vorm::stamkabel},
      {formaten(680, 702), "rekenparameters", 1, 40, &p.veld_49, "veld_49"},
      {formaat(680), "rekenparameters", 1, 41, &stamkabel_nr, "stamkabel_nr", Vorm::stamkabel},
      {formaten(703, 705), "rekenparameters", 1, 24, &p.veld_24[4], "veld_24[4]"},
      {formaten(703, 705), "rekenparameters", 1, 43, &p.veld_49, "veld_49"},
      {formaten(706, 711), "rekenparameters", 1, 2, &p.veld_2, "veld_2"},
      {formaten(706, 711), "rekenparameters", 1, 44, &p.veld_49, "veld_49"},
      // trunk-cable table (from 672 after the marker)
      {formaten(650, 671), "stamkabels", 1, 1, &stam0.main_kw[0], "main_kw[1]"},
      {formaten(650, 671), "stamkabels", 1, 254, &stam0.main_lengte[0], "main_lengte[1]"},
      {formaten(650, 671), "stamkabels", 1, 554, &stam0.ring, "ring"},
      {formaat(671), "stamkabels", 1, 2000 * 556 + 556, &stamkabels[2000].subs_met_beveiliging, "trunk 2000"},
      {formaten(672, 703), "stamkabels", 1, 86, &stam0.sub_kw[0], "sub_kw[1] (the marker again)"},
      {formaten(672, 703), "stamkabels", 1, 557, &stam0.subs_met_beveiliging, "subs_met_beveiliging"},
      {formaten(704, 711), "stamkabels", 1, 113, &stam0.main_stroom[55], "main_stroom[56]"},
      {formaten(704, 711), "stamkabels", 1, 339, &stam0.main_lengte[0], "main_lengte[1]"},
      {formaten(704, 711), "stamkabels", 1, 737, &stam0.ring, "ring"},
      {formaten(710, 711), "stamkabels", 1, 740, &stamkabel_blok40_veiligheden[0].berekenenopbasisIbipvI2,
       "berekenenopbasisIbipvI2"},
      // extra supply cables and step-up transformers (650 to 670)
      {formaten(650, 670), "extrakabels", 1, 1, &enkel_veiligheid.extrakabel[1].lengte, "lengte"},
      {formaten(650, 670), "extrakabels", 1, 18, &enkel_veiligheid.extrakabel[3].naam, "naam"},
      {formaten(650, 660), "extrakabels", 1, 37, &trafo_veiligheid.extrakabel[1].r, "transformer's r"},
      {formaat(670), "extrakabels", 1, 37, &trafo_veiligheid.extrakabel[1].lengte, "transformer's lengte"},
      {formaten(650, 670), "extrakabels", 1, 56, &stamkabel_blok40_veiligheden[0].extrakabel[1].doorsnedenr,
       "trunk 0 doorsnedenr"},
      {formaten(650, 670), "extrakabels", 1, 90, &verdeelnet_voeding_veiligheid.extrakabel[3].naam, "naam"},
      {formaten(650, 660), "stepup_ups", 1, 1, &enkel_veiligheid.stepup.kVA, "kVA"},
      {formaten(650, 660), "stepup_ups", 1, 14, &trafo_veiligheid.UPS.Inom, "UPS.Inom"},
      {formaten(650, 660), "stepup_ups", 1, 25, &verdeelnet_voeding_veiligheid.UPS.Ik, "UPS.Ik"},
      // grid
      {alle, "netwerkrooster", 1, 1, &netwerk_cel(0, 1), "cell 0, 1"},
      {formaten(650, 680), "netwerkrooster", 1, 6, &netwerk_cel(6, 1), "cell 6, 1"},
      {formaten(650, 680), "netwerkrooster", 1, 24, &netwerk_cel(25, 1), "cell 25, 1"},
      {formaten(681, 711), "netwerkrooster", 1, 6, &netwerk_cel(5, 1), "cell 5, 1"},
      {formaten(681, 700), "netwerkrooster", 1, 25, &netwerk_cel(27, 1), "cell 27, 1"},
      {formaat(701), "netwerkrooster", 1, 19, &netwerk_cel(19, 1), "cell 19, 1"},
      {formaten(702, 711), "netwerkrooster", 1, 13, &netwerk_cel(12, 1), "cell 12, 1"},
      {formaten(702, 711), "netwerkrooster", 1, 20, &netwerk_cel(19, 1), "cell 19, 1"},
      {formaten(650, 700), "netwerkrooster", 1, 50000, &netwerk_cel(27, 2000), "cell 27, 2000"},
      {formaten(702, 711), "netwerkrooster", 1, 54000, &netwerk_cel(27, 2000), "cell 27, 2000"},
      // (widths above 100000 are refused: the two formats with every network row have no anchor here)
      {formaten(650, 660) | formaten(672, 700), "kolombreedten", 1, 25, &netwerk_tabel.kolombreedte[24],
       "width 24"},
      {formaten(702, 711), "kolombreedten", 1, 27, &netwerk_tabel.kolombreedte[26], "width 26"},
      // settings
      {alle, "instellingen_2", 1, 1, &projectvlag_a, "projectvlag_a"},
      {alle, "instellingen_2", 1, 12, &projectvlag_s, "projectvlag_s"},
      {formaten(681, 706), "instellingen_2", 1, 13, &enkel_kabel.brandklassen.printen, "printen"},
      {formaten(710, 711), "instellingen_2", 1, 13, &limiet_in_kortsluitlengte, "limiet_in_kortsluitlengte"},
      {formaten(710, 711), "instellingen_2", 1, 14, &enkel_kabel.brandklassen.printen, "printen"},
      {formaten(650, 660), "netwerktabellen", 1, 100, &verdeelnet_namen[100], "verdeelnet_namen[100]"},
      {formaten(650, 660), "netwerktabellen", 1, 101, &verdeelnet_tabel_a[0], "verdeelnet_tabel_a[0]"},
      {alle, "instellingen_3", 1, 8, &enkel_circuit.bedrijfs_uren, "enkel_circuit.bedrijfs_uren"},
      {alle, "instellingen_3", 1, 12, &prijskorting, "prijskorting (a real)"},
      {formaten(650, 710), "instellingen_3", 1, 28, &trafo_gekoppeld_verdeelnet,
       "trafo_gekoppeld_verdeelnet"},
      {formaat(711), "instellingen_3", 1, 29, &trafo_gekoppeld_verdeelnet, "trafo_gekoppeld_verdeelnet"},
      {formaten(650, 681), "instellingen_3", 1, 33, &projectvlag_j, "projectvlag_j"},
      {formaten(700, 706), "instellingen_3", 1, 31, &projectvlag_p, "projectvlag_p"},
      {formaten(700, 706), "instellingen_3", 1, 34, &projectvlag_j, "projectvlag_j"},
      {formaat(710), "instellingen_3", 1, 33, &projectvlag_j, "projectvlag_j"},
      {formaat(711), "instellingen_3", 1, 20, &trafo_koppeling_aan, "trafo_koppeling_aan"},
      {formaat(711), "instellingen_3", 1, 35, &eenheden_metrisch, "the unit line"},
      // ventilation, project block f, user types, SIL
      {alle, "ventilatie", 1, 1, &kastventilatie.diepte, "diepte"},
      {formaten(650, 672), "ventilatie", 1, 52, &trafoventilatie.platdak, "platdak"},
      {formaten(680, 711), "ventilatie", 1, 28, &kastventilatie.zonneinstraling, "zonneinstraling"},
      {formaten(680, 711), "ventilatie", 1, 40, &kastventilatie.hoogtebovenzee, "hoogtebovenzee"},
      {formaten(680, 711), "ventilatie", 1, 54, &trafoventilatie.platdak, "platdak"},
      {formaten(680, 711), "ventilatie", 1, 55, &projectblok_f.veld_1, "veld_1"},
      {formaten(680, 711), "ventilatie", 1, 70, &projectblok_f.veld_5[2][6], "tabel_1[2][6]"},
      {formaten(680, 711), "ventilatie", 1, 71, &projectblok_f.veld_6[1][1], "tabel_2[1][1]"},
      {formaten(681, 711), "ventilatie", 1, 85, &projectblok_f.veld_12[1], "veld_12[1]"},
      {formaat(680), "ventilatie", 1, 88, &projectblok_f.veld_16, "veld_16"},
      {formaten(681, 711), "ventilatie", 1, 89, &projectblok_f.veld_16, "veld_16"},
      {formaat(650), "user_beveiligingen", 1, 6, &veiligheidstypen.user_punt_stroom[1][1], "punt 1"},
      {formaat(650), "user_beveiligingen", 1, 360, &veiligheidstypen.user_punt_tijd[8][20], "tijd 20"},
      {formaten(660, 711), "user_beveiligingen", 1, 6, &veiligheidstypen.omschr[1][5], "omschr[1][5]"},
      {formaten(660, 711), "user_beveiligingen", 1, 368, &veiligheidstypen.user_punt_tijd[8][20], "tijd 20"},
      {formaten(650, 705), "user_kabels", 1, 7, &kabeltypen.kern_materiaal[1], "kern_materiaal[1]"},
      {formaten(650, 705), "user_kabels", 1, 46, &kabeltypen.aarde_doorsnede[1][30], "aarde_doorsnede[30]"},
      {formaten(650, 705), "user_kabels", 1, 1664, &kabeltypen.prijs[8][30], "prijs[8][30]"},
      {formaat(706), "user_kabels", 1, 38, &kabeltypen.kern_doorsnede[1][31], "kern_doorsnede[1][31]"},
      {formaat(706), "user_kabels", 1, 1960, &kabeltypen.prijs[8][31], "prijs[8][31]"},
      {formaten(710, 711), "user_kabels", 1, 7, &kabeltypen.doorsneden_max[1], "doorsneden_max[1]",
       Vorm::doorsneden},
      {formaten(710, 711), "user_kabels", 1, 8, &kabeltypen.toepassing[1], "toepassing[1]"},
      {formaten(710, 711), "user_kabels", 1, 1976, &kabeltypen.prijs[8][31], "prijs[8][31]"},
      {alle, "sil", 1, 38, &sil_gegevens.redundant, "redundant"},
      {alle, "sil", 1, 49, &verlichting_parameters.veld_11, "verlichting veld_11"},
      {alle, "sil", 1, 73, &projectblok_a.veld_2[12], "projectblok_a veld_2[12]"},
      {formaten(710, 711), "rekenmachine", 1, 1, &aantal_doorsneden, "aantal_doorsneden", Vorm::doorsneden},
      // the final spare group
      {formaat(670), "eindreserve", 1, 3, &enkel_veiligheid.extrakabel[3].adertemp, "adertemp"},
      {formaat(670), "eindreserve", 1, 13, &verdeelnet_voeding_veiligheid.extrakabel[1].adertemp, "adertemp"},
      {formaat(670), "eindreserve", 1, 22, &trafo_veiligheid.extrakabel[1].afscherming, "afscherming",
       Vorm::als_getal},
      {formaat(670), "eindreserve", 1, 31, &stamkabel_nr, "stamkabel_nr", Vorm::stamkabel},
      {formaat(671), "eindreserve", 1, 1, &p.veld_29, "veld_29"},
      {formaat(671), "eindreserve", 1, 4, &kastbedrading, "kastbedrading"},
      {formaat(672), "eindreserve", 1, 1, &kastventilatie.hoogtebovenzee, "hoogtebovenzee"},
      {formaat(680), "eindreserve", 1, 1, &projectblok_f.veld_12[1], "veld_12[1]"},
      {formaat(680), "eindreserve", 1, 2, &enkel_kabel.brandklassen.printen, "printen"},
      {formaat(681), "eindreserve", 1, 1, &projectvlag_p, "projectvlag_p"},
      {formaat(705), "eindreserve", 1, 1, &p.veld_2, "veld_2"},
      {formaat(706), "eindreserve", 1, 15, &kabeltypen.toepassing[8], "toepassing[8]"},
      {formaat(706), "eindreserve", 1, 16, &kabeltypen.doorsneden_max[8], "doorsneden_max[8]",
       Vorm::doorsneden},
      {formaat(706), "eindreserve", 1, 17, &aantal_doorsneden, "aantal_doorsneden", Vorm::doorsneden},
      {formaat(706), "eindreserve", 1, 218, &stamkabel_blok40_veiligheden[200].berekenenopbasisIbipvI2,
       "berekenenopbasisIbipvI2[200]"},
      {formaat(706), "eindreserve", 1, 219, &limiet_in_kortsluitlengte, "limiet_in_kortsluitlengte"},
      {formaat(710), "eindreserve", 1, 1, &eenheden_metrisch, "the unit line"},
      {formaat(710), "eindreserve", 1, 2, &trafo_koppeling_aan, "trafo_koppeling_aan"},
      {formaat(711), "eindreserve", 1, 4, &vlamboog_gegevens[2].werkafstand, "werkafstand 2"},
      {formaat(711), "eindreserve", 1, 5, &projectblok_f.veld_5[1][7], "tabel_1[1][7]"},
      {formaat(711), "eindreserve", 1, 64, &projectblok_f.veld_6[1][36], "tabel_2[1][36]"},
      {formaat(711), "eindreserve", 1, 124, &projectblok_f.veld_6[2][36], "tabel_2[2][36]"},
      {formaat(711), "eindreserve", 1, 125, &bestand_versietekst, "bestand_versietekst"},
      {formaat(711), "eindreserve", 1, 126, &usertypen_gewijzigd, "usertypen_gewijzigd"},
      {formaat(711), "eindreserve", 1, 183, &stam0.sub_omschr[56], "sub_omschr[56]"},
      {formaat(711), "eindreserve", 1, 239, &stam0.sub_stamkabelnr_aftakking[55], "aftakking[56]"},
  };
}

}  // namespace

TEST_F(OudeFormaten650, EveryFieldComesFromItsOwnLine) {
  for (int f : formaten_650) {
    const OudBestand& b = bestand(f);
    const LeesFout fout = lees_oud(b.inhoud, f);
    ASSERT_EQ(fout.soort, LeesFoutSoort::geen)
        << f << ": line " << fout.regel << " " << fout.gelezen.toStdString();
    EXPECT_GE(toets_ankers(b, f, ankers()), 40) << f;
    EXPECT_EQ(notitieblok1.regels(),
              (QStringList{QStringLiteral("first note"), QString(), QStringLiteral("MEMO")}));
  }
}
