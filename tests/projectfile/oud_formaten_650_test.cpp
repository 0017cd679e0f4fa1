// The readers of the formats 650 to 711: block and section lengths, where every field comes from, the
// presence of trunk cables and network rows, the values these formats convert, and damaged files.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "oud_test_hulp.h"
#include "project_hulp.h"
#include "scripted_presenter.h"

namespace {

constexpr int formaten_650[] = {650, 660, 670, 671, 672, 680, 681, 700,
                                701, 702, 703, 704, 705, 706, 710, 711};

class OudeFormaten650 : public OudeFormatenProef {
 protected:
  // One generated file per format, written once for the whole suite.
  static const OudBestand& bestand(int formaat) {
    static std::map<int, OudBestand> bestanden;
    auto it = bestanden.find(formaat);
    if (it == bestanden.end()) it = bestanden.emplace(formaat, schrijf_oud_bestand(opties(formaat))).first;
    return it->second;
  }
};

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

// The values the formats 650 to 711 convert on reading (the cases the file descriptions list).
TEST_F(OudeFormaten650, ValuesAreConvertedAsTheirFormatSays) {
  lijst1& c = voorbeveiliging_circuit;
  lijst2& k = voorbeveiliging_kabel;
  lijst2& k2 = enkel_kabel_route2;
  lijst5& v = voorbeveiliging;
  lijst5& ev = enkel_veiligheid;
  lijst514& trafo_extra = trafo_veiligheid.extrakabel[1];
  Rekenparameters& p = rekenparameters;
  const Omzetting gevallen[] = {
      // rounded reals, halves to the even neighbour; from 680 a whole number
      {650, {{"rekenparameters", 1, 1, "2.5"}}, &p.veld_1, "2"},
      {650, {{"rekenparameters", 1, 1, "3.5"}}, &p.veld_1, "4"},
      {650, {{"rekenparameters", 1, 1, "-1.5"}}, &p.veld_1, "-2"},
      {672, {{"rekenparameters", 1, 1, "1.0"}}, &p.veld_1, "1"},
      {650, {{"extrakabels", 1, 37, "12.5"}}, &trafo_extra.r, "12.500000"},
      {650, {{"extrakabels", 1, 37, "12.5"}}, &trafo_extra.lengte, "12"},
      {660, {{"extrakabels", 1, 37, "12"}}, &trafo_extra.lengte, "12"},
      {670, {{"extrakabels", 1, 37, "25"}}, &trafo_extra.lengte, "25"},
      {670, {{"extrakabels", 1, 37, "25"}}, &trafo_extra.r, nullptr},
      // the languages are 0 to 5 in every format (650 and 660 stored any number)
      {650, {{"kop", 1, 1, "7"}}, &taal_berekening, "1"},
      {670, {{"kop", 1, 2, "-1"}}, &taal_keuze, "1"},
      {670, {{"kop", 1, 1, "5"}}, &taal_berekening, "5"},
      // circuit section
      {672, {{"circuit", 2, 37, "0"}}, &c.zonnepaneelomv.K_factor_ivm_Unet, "1.000000"},
      {680, {{"circuit", 2, 37, "0.0001"}}, &c.zonnepaneelomv.K_factor_ivm_Unet, "1.000000"},
      {672, {{"circuit", 2, 37, "-0.5"}}, &c.zonnepaneelomv.K_factor_ivm_Unet, "1.000000"},
      {672, {{"circuit", 2, 37, "0.5"}}, &c.zonnepaneelomv.K_factor_ivm_Unet, "0.500000"},
      {681, {{"circuit", 2, 37, "0"}}, &c.zonnepaneelomv.K_factor_ivm_Unet, "0.000000"},
      {672, {{"circuit", 2, 38, "0"}}, &c.zonnepaneelomv.strangen_aantal, "1"},
      {680, {{"circuit", 2, 38, "-1"}}, &c.zonnepaneelomv.strangen_aantal, "-1"},
      {681,
       {{"circuit", 2, 32, "250"}, {"circuit", 2, 40, "0"}},
       &c.kortsluitvermogen_voeding_min,
       "250.000000"},
      {681, {{"circuit", 2, 40, "0.5"}}, &c.kortsluitvermogen_voeding_min, "0.500000"},
      {681, {{"circuit", 2, 41, "0.5"}}, &c.kortsluit_spanningsdaling_voeding, "3.500000"},
      {681, {{"circuit", 2, 41, "1.0"}}, &c.kortsluit_spanningsdaling_voeding, "1.000000"},
      {704, {{"circuit", 2, 23, "-3"}}, &c.lichaamsvochtigheid, "-3"},
      {705, {{"circuit", 2, 23, "-3"}}, &c.lichaamsvochtigheid, "0"},
      {711, {{"circuit", 2, 23, "-3"}}, &c.lichaamsvochtigheid, "0"},
      {706,
       {{"circuit", 2, 32, "250"}, {"circuit", 2, 42, "0"}},
       &c.kortsluitvermogen_voeding_max_onbegrensd,
       "250.000000"},
      {706,
       {{"circuit", 2, 33, "7"}, {"circuit", 2, 43, "0.00009"}},
       &c.kortsluitvermogen_voeding_min_onbegrensd,
       "7.000000"},
      {710, {{"circuit", 2, 34, "0"}}, &c.kortsluitvermogen_voeding_max_onbegrensd, "0.000000"},
      // cables
      {650, {{"route1", 2, 38, "true"}}, &k.is_fb, "60"},
      {660, {{"route1", 2, 38, " 90"}}, &k.is_fb, "90"},
      {711, {{"route1", 2, 71, "60 minutes"}}, &k.is_fb, "60"},
      {710, {{"route1", 2, 20, "FALSE"}, {"route1", 2, 21, "1"}}, &k.grond_intermittend_keuze, "2"},
      {710, {{"route1", 2, 20, "TRUE"}, {"route1", 2, 21, "0"}}, &k.grond_intermittend_keuze, "1"},
      {710, {{"route1", 2, 85, "0"}}, &k.schip_intermittend_tp, "90"},
      {710, {{"route1", 2, 86, "-1"}}, &k.schip_intermittend_ts, "30"},
      {710, {{"route1", 2, 86, "5"}}, &k.schip_intermittend_ts, "5"},
      {711, {{"route1", 2, 52, "0"}}, &k.schip_intermittend_tp, "0"},
      {706, {{"route2", 1, 3, "0"}}, &k2.temp_amb, nullptr},
      {706, {{"route2", 1, 4, "0"}}, &k2.lengte, nullptr},
      {706, {{"route2", 1, 3, "35"}}, &k2.temp_amb, "35"},
      {706, {{"route2", 1, 4, "12.5"}}, &k2.lengte, "12.500000"},
      {706, {{"route2", 1, 4, " 1.5E1 m"}}, &k2.lengte, "15.000000"},
      {706, {{"route2", 1, 3, "abc"}}, &k2.temp_amb, "0"},
      // devices
      {660, {{"veiligheid", 2, 27, "3"}}, &v.automaat_tolerantie_magnetisch, "5"},
      {660, {{"veiligheid", 2, 27, "-2"}}, &v.automaat_tolerantie_magnetisch, "5"},
      {660, {{"veiligheid", 2, 27, "7"}}, &v.automaat_tolerantie_magnetisch, "7"},
      {670, {{"veiligheid", 2, 6, "3"}}, &v.automaat_tolerantie_magnetisch, "3"},
      {700, {{"veiligheid", 2, 63, "0.5"}}, &v.Tr_timeshift, "0.000000"},
      {700, {{"veiligheid", 2, 63, "5.0"}}, &v.Tr_timeshift, "0.000000"},
      {700, {{"veiligheid", 2, 63, "4.9"}}, &v.Tr_timeshift, "4.900000"},
      {701, {{"veiligheid", 2, 18, "0.5"}}, &v.Tr_timeshift, "0.500000"},
      {701, {{"veiligheid", 2, 65, "0"}}, &v.inversetimetype, "1"},
      {702, {{"veiligheid", 2, 19, "0"}}, &v.inversetimetype, "0"},
      {703, {{"veiligheid", 2, 67, "-2"}}, &v.fuse_parallel_ingesteld_door_gebruiker, "1"},
      {705, {{"veiligheid", 2, 68, "0.05"}}, &v.automaat_marge_electrtrip_release, "2.000000"},
      {705, {{"veiligheid", 2, 68, "0.1"}}, &v.automaat_marge_electrtrip_release, "0.100000"},
      // 706: a final-circuit text other than TRUE or FALSE leaves the value to the device reserve
      {706, {{"veiligheid", 2, 36, "true"}, {"veiligheid", 2, 76, "2"}}, &v.is_eindgroep, "2"},
      {706, {{"veiligheid", 2, 36, "TRUE"}, {"veiligheid", 2, 76, "any text"}}, &v.is_eindgroep, "1"},
      // 706: "dummy" on the last extra cable's screen line brings the screens from the device reserve
      {706,
       {{"veiligheid", 1, 66, "dummy"}, {"veiligheid", 1, 70, "4"}, {"veiligheid", 1, 74, "6x"}},
       &ev.extrakabel[3].afscherming,
       "6"},
      {706, {{"veiligheid", 1, 66, "dummy"}, {"veiligheid", 1, 70, "4"}}, &ev.extrakabel[1].afscherming, "4"},
      {706,
       {{"veiligheid", 1, 50, "dummy"},
        {"veiligheid", 1, 58, "dummy"},
        {"veiligheid", 1, 66, "TRUE"},
        {"veiligheid", 1, 70, "4"}},
       &ev.extrakabel[1].afscherming,
       "0"},
      {706, {{"veiligheid", 2, 78, "0"}}, &v.limiterend, "20"},
      {706, {{"veiligheid", 2, 78, "3"}}, &v.limiterend, "3"},
      {710, {{"veiligheid", 2, 28, "1"}, {"veiligheid", 2, 29, "7"}}, &v.limiterend, "1"},
      {710, {{"veiligheid", 2, 28, "2"}, {"veiligheid", 2, 29, "7"}}, &v.limiterend, "7"},
      {711, {{"serie", 1, 28, "2"}, {"serie", 1, 29, "7"}}, &enkel_veiligheid_serie.limiterend, "7"},
      // the final spare group
      {670, {{"eindreserve", 1, 1, "0"}}, &ev.extrakabel[1].adertemp, "40.000000"},
      {670, {{"eindreserve", 1, 2, "0.009"}}, &ev.extrakabel[2].adertemp, "40.000000"},
      {670, {{"eindreserve", 1, 7, "-3"}}, &trafo_extra.adertemp, "40.000000"},
      {670, {{"eindreserve", 1, 1, "0.01"}}, &ev.extrakabel[1].adertemp, "0.010000"},
      {670, {{"eindreserve", 1, 16, "true"}}, &ev.extrakabel[1].afscherming, "1"},
      {670, {{"eindreserve", 1, 16, "0"}}, &ev.extrakabel[1].afscherming, "0"},
      {680, {{"eindreserve", 1, 1, "0"}}, &projectblok_f.veld_12[1], "4"},
      {680, {{"eindreserve", 1, 1, "3"}}, &projectblok_f.veld_12[1], "3"},
      {681, {{"ventilatie", 1, 85, "0"}}, &projectblok_f.veld_12[1], "0"},
      {681, {{"rekenparameters", 1, 41, "17"}}, &stamkabel_nr, "0"},
      {671, {{"rekenparameters", 1, 62, "17"}}, &stamkabel_nr, "17"},
      {705, {{"rekenparameters", 1, 1, "9"}, {"eindreserve", 1, 1, "0"}}, &p.veld_2, "9"},
      {705, {{"rekenparameters", 1, 1, "9"}, {"eindreserve", 1, 1, "2"}}, &p.veld_2, "2"},
      {706, {{"rekenparameters", 1, 2, "0"}}, &p.veld_2, "0"},
      {706, {{"eindreserve", 1, 6, "0"}}, &kabeltypen.doorsneden_max[3], "20"},
      {706, {{"eindreserve", 1, 17, "0"}}, &aantal_doorsneden, "31"},
      {710, {{"user_kabels", 1, 7, "0"}}, &kabeltypen.doorsneden_max[1], "0"},
      {710, {{"rekenmachine", 1, 1, "0"}}, &aantal_doorsneden, "0"},
      {710, {{"eindreserve", 1, 1, "0"}}, &eenheden_metrisch, "true"},
      {710, {{"eindreserve", 1, 1, "true"}}, &eenheden_metrisch, "true"},
      {710, {{"eindreserve", 1, 1, "FALSE"}}, &eenheden_metrisch, "false"},
      {710, {{"eindreserve", 1, 1, "1"}}, &eenheden_metrisch, "false"},
      {710, {{"eindreserve", 1, 1, ""}}, &eenheden_metrisch, "false"},
      {711, {{"eindreserve", 1, 2, "0"}}, &vlamboog_gegevens[1].werkafstand, "30"},
      {711, {{"eindreserve", 1, 4, "-5"}}, &vlamboog_gegevens[2].werkafstand, "-5"},
      {711, {{"eindreserve", 1, 5, "0"}}, &projectblok_f.veld_5[1][7], "0.000000"},
      {711, {{"eindreserve", 1, 35, "1.5"}}, &projectblok_f.veld_6[1][7], "2.000000"},
      {711, {{"eindreserve", 1, 35, "2.5"}}, &projectblok_f.veld_6[1][7], "2.500000"},
      {711, {{"eindreserve", 1, 95, "0.2"}}, &projectblok_f.veld_6[2][7], "0.500000"},
      {711, {{"eindreserve", 1, 127, "0"}}, &stamkabels[0].sub_omschr[0], ""},
      {711, {{"eindreserve", 1, 127, " 0"}}, &stamkabels[0].sub_omschr[0], " 0"},
      {711, {{"eindreserve", 1, 127, "00"}}, &stamkabels[0].sub_omschr[0], "00"},
  };
  for (const Omzetting& g : gevallen) {
    voorbeveiliging_circuit.kortsluit_spanningsdaling_voeding_default = 3.5;
    const auto [voor, wat] = lees_omzetting(bestand(g.formaat), g);
    EXPECT_EQ(gelezen(g.veld), voor) << wat;
  }
}

// 706 rewrote the protection codes of column 21 of the network grid: 10001 to 12000 counted in tens of
// thousands; later formats keep the cell as read.
TEST_F(OudeFormaten650, TheProtectionCodesOfColumn21AreRewrittenIn706Only) {
  const std::pair<const char*, const char*> gevallen[] = {
      {"10001", "10000"},  {"10005", "50000"},   {"12000", "20000000"},
      {"10003x", "30000"}, {" +10002", "20000"}, {"10000", "10000"},
      {"12001", "12001"},  {"9999", "9999"},     {"", ""},
      {"abc", "abc"}};
  for (const auto& [cel, na] : gevallen) {
    for (int f : {706, 710}) {
      // Column 21 of row 2000 is line 22 of the row's 27.
      const QByteArray inhoud = met_wijzigingen(bestand(f), {{"netwerkrooster", 1, 1999 * 27 + 22, cel}});
      ASSERT_EQ(lees_oud(inhoud, f).soort, LeesFoutSoort::geen) << cel;
      EXPECT_EQ(netwerk_cel(21, 2000), QString::fromLatin1(f == 706 ? na : cel)) << f << " " << cel;
    }
  }
}

TEST_F(OudeFormaten650, ColumnWidthsFollowTheScreenFactor) {
  const struct {
    double schermfactor;
    const char* breedte;
    int pixels;
  } gevallen[] = {{1.25, "64", 71}, {1.25, "5", 22}, {1.001, "64", 64}, {1.0, "9.99", 20}, {1.0, "10", 10}};
  for (const auto& g : gevallen) {
    schermfactor = g.schermfactor;
    for (int f : {650, 701, 711}) {
      const int laatste = f == 650 ? 25 : f == 701 ? 26 : 27;
      const QByteArray inhoud = met_wijzigingen(bestand(f), {{"kolombreedten", 1, laatste, g.breedte}});
      ASSERT_EQ(lees_oud(inhoud, f).soort, LeesFoutSoort::geen);
      EXPECT_EQ(netwerk_tabel.kolombreedte[laatste - 1], g.pixels) << f << " " << g.breedte;
    }
  }
}

// From 672 a trunk cable is in the file where its marker says so, in the blocks and in the table each by
// its own marker; a network row's block follows a name of two characters, from 701 of one.
TEST_F(OudeFormaten650, TrunkCablesAndNetworkRowsAreThereWhereTheirMarkersSaySo) {
  OudSchrijfOpties o = opties(672);
  o.stamkabels = {0, 7};
  o.stamkabeltabel = std::vector<int>{0, 9};
  o.rijnamen = {{3, "  "}, {4, ""}};
  OudBestand b = schrijf_oud_bestand(o);
  // Trunk cable 0 at the limit of use in its blocks (still in use: 0.001), trunk cable 1 just not, in
  // both sections.
  const int stam1 = b.begin("blok", 8) - 7;
  QByteArray inhoud =
      met_wijzigingen(b, {{"stamkabelblokken", 1, 1, "0.001"}, {"stamkabels", 1, 558, "0.0001"}});
  b.inhoud = inhoud;
  inhoud = b.met(stam1, "0.0001");
  stamkabel_blok40_circuits[1].Unet = stamkabel_blok40_circuits[9].Unet = verdeelnet_circuits[4].Unet = 4242;
  stamkabels[7].ring = 4343;
  ASSERT_EQ(lees_oud(inhoud, 672).soort, LeesFoutSoort::geen);
  EXPECT_EQ(stamkabels[1].sub_kw[0], 0.0001);
  EXPECT_EQ(stamkabel_blok40_circuits[1].Unet, 4242);
  EXPECT_EQ(stamkabel_blok40_circuits[0].Unet, b.begin("circuit", 6));
  EXPECT_EQ(stamkabel_blok40_circuits[7].Unet, b.begin("circuit", 8));
  EXPECT_EQ(stamkabel_blok40_circuits[9].Unet, 4242);
  // The table's own markers: trunk cable 7 has no entry there, 9 has one; the entry's first branch
  // power stays over its marker.
  EXPECT_EQ(stamkabels[7].ring, 4343);
  EXPECT_EQ(stamkabels[9].ring, b.begin("stamkabels") + 557 + 9 + 553);
  EXPECT_EQ(stamkabels[0].sub_kw[0], b.begin("stamkabels") + 85 + 0.25);
  EXPECT_EQ(verdeelnet_circuits[3].Unet, b.begin("circuit", 11));  // a name of two blanks
  EXPECT_EQ(verdeelnet_circuits[4].Unet, 4242);

  // A one-character name: no row in 700, a row with its block in 701.
  for (int f : {700, 701}) {
    OudSchrijfOpties e = opties(f);
    e.rijnamen = {{3, "X"}};
    const OudBestand een = schrijf_oud_bestand(e);
    verdeelnet_circuits[3].Unet = 4242;
    ASSERT_EQ(lees_oud(een.inhoud, f).soort, LeesFoutSoort::geen) << f;
    EXPECT_EQ(verdeelnet_circuits[3].Unet, f == 700 ? 4242 : een.begin("circuit", 11)) << f;
    EXPECT_EQ(verdeelnet_circuits[5].Unet, een.begin("circuit", f == 700 ? 11 : 12)) << f;
  }
}

// What a format does not hold keeps the value it had: the device in series up to 701, route 2 but for
// its own lines up to 710, the blocks of network rows 101 to 2000, generators 2 to 6 and trunk cables 1
// to 2000 in 650.
TEST_F(OudeFormaten650, RecordsAFormatDoesNotHoldKeepTheirValues) {
  for (int f : {650, 701, 702, 710, 711}) {
    enkel_veiligheid_serie.circuit = voorbeveiliging_serie.circuit = 4242;
    enkel_kabel_route2.doorsnedenr = 4343;
    verdeelnet_circuits[101].Unet = generator_kabels[2].doorsnedenr = stamkabel_blok40_circuits[1].Unet =
        4444;
    const OudBestand& b = bestand(f);
    ASSERT_EQ(lees_oud(b.inhoud, f).soort, LeesFoutSoort::geen) << f;
    // The writer gives block 1 a device in series, block 2 none.
    EXPECT_EQ(enkel_veiligheid_serie.circuit, f >= 702 ? b.begin("serie") : 4242) << f;
    EXPECT_EQ(voorbeveiliging_serie.circuit, 4242) << f;
    EXPECT_EQ(enkel_kabel_route2.doorsnedenr, f >= 711 ? enkel_kabel.doorsnedenr : 4343) << f;
    if (f == 711) {
      EXPECT_EQ(enkel_kabel_route2.kabeltype_serienr, enkel_kabel.kabeltype_serienr);
      EXPECT_EQ(enkel_kabel_route2.dumax, enkel_kabel.dumax);
      EXPECT_EQ(enkel_kabel_route2.legwijze, b.begin("route2") + 1);
    }
    if (f == 650) {
      EXPECT_EQ(verdeelnet_circuits[101].Unet, 4444);
      EXPECT_EQ(generator_kabels[2].doorsnedenr, 4444);
      EXPECT_EQ(stamkabel_blok40_circuits[1].Unet, 4444);
    }
  }
}

// Cells of the grid columns a format lacks are empty after the load, not the previous project's.
TEST_F(OudeFormaten650, GridColumnsAFormatLacksAreEmpty) {
  const struct {
    int formaat;
    std::vector<int> leeg;
  } gevallen[] = {{650, {5, 12, 19, 26}}, {681, {12, 19, 26}}, {701, {12, 26}}, {711, {26}}};
  for (const auto& g : gevallen) {
    for (int c = 0; c < netwerk_kolommen; ++c) netwerk_cel(c, 7) = QStringLiteral("x");
    ASSERT_EQ(lees_oud(bestand(g.formaat).inhoud, g.formaat).soort, LeesFoutSoort::geen);
    for (int c = 0; c < netwerk_kolommen; ++c) {
      const bool leeg = std::find(g.leeg.begin(), g.leeg.end(), c) != g.leeg.end();
      EXPECT_EQ(netwerk_cel(c, 7).isEmpty(), leeg) << g.formaat << " column " << c;
    }
  }
}

namespace {

// One circuit block of format 650, typed from its description line by line (141 lines), then a line
// that belongs to what follows.
const char* const blok_650 =
    // circuit section, lines 1 to 39
    "400\r\n55.5\r\nTRUE\r\nfalse\r\n101.25\r\n50\r\nTRUE\r\nTRUE\r\n"
    "FALSE\r\nTRUE\r\nFALSE\r\nTRUE\r\nFALSE\r\n"
    "3\r\n2\r\n0.87\r\n1480\r\n4.5\r\n7\r\n6.2\r\n2\r\n1\r\n3\r\nFALSE\r\n0.15\r\nFALSE\r\nTRUE\r\n5\r\n4\r\n"
    "spare\r\n\r\nx y\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nend of the reserve\r\n"
    // route-1 cable section, lines 40 to 93
    "5\r\n123.5\r\n12\r\n20\r\n1\r\n2\r\n1\r\n3.5\r\n8\r\n10.5\r\n4\r\n15\r\nTRUE\r\nFALSE\r\n"
    "35\r\n3\r\n4\r\nTRUE\r\n2\r\n0.7\r\nTRUE\r\nFALSE\r\n5\r\n3\r\nTRUE\r\n9\r\n"
    "1\r\n2\r\n0\r\n1\r\nFALSE\r\nwhatever\r\n0.002\r\n0.3\r\nTRUE\r\n0\r\n15\r\ntrue\r\nTRUE\r\n\r\n2\r\n"
    "FALSE\r\n4\r\n25\r\n"
    "TRUE\r\n11\r\n12\r\n13\r\n14\r\n-\r\n6\r\n0\r\n0\r\n0\r\n"
    // route-2 cable section, lines 94 to 105
    "7\r\n2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
    // device section, lines 106 to 141
    "51\r\n63\r\n1\r\n1\r\n10\r\n1\r\n0.4\r\n0.3\r\n0.2\r\n0.1\r\n4000\r\n2000\r\n1000\r\n"
    "Note one\r\n  second "
    "note\r\n0.14\r\nTRUE\r\n2\r\nFALSE\r\n1\r\n0.01\r\n25\r\n1.5\r\n40\r\nTRUE\r\nTRUE\r\n"
    "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
    "NEXT\r\n";

// Reads the typed block, with block lines replaced, into the single cable's records.
LeesFout lees_blok_650(std::map<int, const char*> regels = {}) {
  QList<QByteArray> r = QByteArray(blok_650).split('\n');
  for (const auto& [regel, tekst] : regels) r[regel - 1] = QByteArray(tekst) + '\r';
  RegelLezer l(QString::fromLatin1(r.join('\n')));
  VeldLezer v(l, false);
  do_load_basis_amx_circuit_650(
      1, 0, v,
      Circuitblok{enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid, enkel_veiligheid_serie});
  if (!l.fout() && l.regel() != QLatin1String("NEXT")) l.onleesbaar(QStringLiteral("not at the next line"));
  return l.leesfout();
}

}  // namespace

TEST_F(OudeFormaten650, AHandTypedBlockOf650ReadsIntoItsFields) {
  kabeltypen.kabelmaxbedrijfstemp[5] = 77;
  const lijst2 route2_voor = enkel_kabel_route2;
  const LeesFout fout = lees_blok_650();
  ASSERT_EQ(fout.soort, LeesFoutSoort::geen) << fout.regel << " " << fout.gelezen.toStdString();
  const lijst1& c = enkel_circuit;
  EXPECT_EQ(c.Unet, 400);
  EXPECT_FALSE(c.motor_heeft_standaard_cos);
  EXPECT_TRUE(c.driefase_kabel_gebruikt_voor_2fasefase_permast);
  EXPECT_EQ(c.aanlooptijd_ster_d_default, 7);
  EXPECT_EQ(c.aanloopstroom, 6.2);
  EXPECT_EQ(c.keuze_kortsluitvermogen_voeding, 4);
  EXPECT_EQ(c.kortsluit_spanningsdaling_voeding, 3.5);  // lines 8 and 9 of the cable section
  EXPECT_EQ(c.aanloop_sp_daling_in_MCC, 8.0);
  const lijst2& k = enkel_kabel;
  EXPECT_EQ(k.kabeltype_volgnr, 5);
  EXPECT_EQ(k.lengte, 123.5);
  EXPECT_EQ(k.parallel_plus, 1);
  EXPECT_EQ(k.aardverspreidingsweerstand, 10.5);
  EXPECT_EQ(k.temp_amb, 35);
  EXPECT_EQ(k.grond_intermittend_keuze, 1);
  EXPECT_EQ(k.configuratie, 3);
  EXPECT_EQ(k.gearmeerd, 1);
  EXPECT_EQ(k.extraAardedraadweerstand_R, 0.3);
  EXPECT_EQ(k.is_fb, 60);
  EXPECT_EQ(k.fb_deel, 2);
  EXPECT_EQ(k.overdimensionering, 25);
  EXPECT_TRUE(k.isolatie_extra);
  EXPECT_EQ(k.brandklassen.bezetting, 11);
  EXPECT_EQ(k.brandklassen.gebruikers, 12);
  EXPECT_EQ(k.brandklassen.brandgevaar, 14);
  EXPECT_EQ(k.brandklassen.aantalkabels, 6);
  EXPECT_EQ(k.temp_core_maxbedrijfstemp, 77);  // 0: the catalogue's of type 5
  // Route 2 takes its laying and configuration only.
  EXPECT_EQ(enkel_kabel_route2.legwijze, 7);
  EXPECT_EQ(enkel_kabel_route2.configuratie, 2);
  EXPECT_EQ(enkel_kabel_route2.lengte, route2_voor.lengte);
  EXPECT_EQ(enkel_kabel_route2.doorsnedenr, route2_voor.doorsnedenr);
  EXPECT_EQ(enkel_kabel_route2.temp_amb, route2_voor.temp_amb);
  const lijst5& d = enkel_veiligheid;
  EXPECT_EQ(d.circuit, 51);
  EXPECT_EQ(d.zekering, 63.0);
  EXPECT_EQ(d.th_bev, 1);
  EXPECT_EQ(d.dt_t4, 0.4);
  EXPECT_EQ(d.dt_i1, 1000.0);
  EXPECT_EQ(d.note2, QStringLiteral("  second note"));
  EXPECT_EQ(d.limiterend, 1);
  EXPECT_EQ(d.temp_panel, 40);
  EXPECT_EQ(d.is_eindgroep, 1);
}

// The maximum temperature 0 takes the catalogue's for the block's type; a type position the catalogue
// has not gives the default type's, where the load once ended with a range error.
TEST_F(OudeFormaten650, ATemperatureOf0TakesTheCataloguesEvenForAPositionOutsideIt) {
  kabeltypen.kabelmaxbedrijfstemp[5] = 77;
  kabeltypen.kabelmaxbedrijfstemp[3] = 88;
  enkel_kabel.kabeltype_serienr_default = kabeltypen.serienr[3];
  const struct {
    const char* positie;
    const char* temperatuur;
    int verwacht;
  } gevallen[] = {{"5", "0", 77}, {"5", "90", 90}, {"3000", "0", 88}, {"0", "0", 88}, {"-7", "0", 88}};
  for (const auto& g : gevallen) {
    const LeesFout fout = lees_blok_650({{40, g.positie}, {91, g.temperatuur}});
    ASSERT_EQ(fout.soort, LeesFoutSoort::geen) << g.positie;
    EXPECT_EQ(enkel_kabel.temp_core_maxbedrijfstemp, g.verwacht) << g.positie << " " << g.temperatuur;
  }
}

namespace {

class OudeFormaten650Laden : public OudeFormaten650, public OudLader {};

}  // namespace

TEST_F(OudeFormaten650Laden, DamagedFilesAreRefusedAtTheirLineAndChangeNothing) {
  struct Geval {
    int formaat;
    std::vector<Wijziging> wijzigingen;  // empty: the file is cut before the line of `afgebroken`
    Wijziging afgebroken;
    int foutnummer;  // the number the message quotes, 0 for none
    const char* waarom;
  };
  const Geval gevallen[] = {
      {650, {}, {"route1", 1, 40, ""}, 0, "cut inside a block"},
      {650, {}, {"extrakabels", 1, 50, ""}, 0, "cut inside the extra supply cables"},
      {660, {{"circuit", 1, 1, "$1F"}}, {}, 0, "a hexadecimal number"},
      {700, {{"veiligheid", 1, 63, ""}}, {}, 0, "an empty line where a number belongs"},
      {680, {{"rekenparameters", 1, 1, "1.0"}}, {}, 0, "a real where 680 has a whole number"},
      {650, {{"extrakabels", 1, 37, "3000000000.5"}}, {}, 0, "a rounded length outside an Integer"},
      {672, {{"stamkabelblokken", 1, 1, "x"}}, {}, 0, "a trunk-cable marker that is no number"},
      {670,
       {{"blokeinde", 2, 1, "end_of_do_load_basis_amx_circuit_ "}},
       {},
       101,
       "a block marker with a blank"},
      {711,
       {{"blokeinde", 3, 1, "END_OF_DO_LOAD_BASIS_AMX_CIRCUIT_"}},
       {},
       114,
       "a block marker in capitals"},
      {672, {{"staart", 1, 1, "end_of_all_data "}}, {}, 3, "an end-of-data marker with a blank"},
      {711, {{"staart", 1, 1, "MEMO"}}, {}, 14, "no end-of-data marker"},
      {650, {{"staart", 1, 1, "memo"}}, {}, 0, "a notes marker in small letters"},
      {706, {{"veiligheid", 1, 66, "yes"}}, {}, 0, "a screen line neither TRUE, FALSE nor dummy"},
      {706,
       {{"veiligheid", 2, 36, "true"}, {"veiligheid", 2, 76, "x"}},
       {},
       0,
       "an open final circuit unfilled"},
      {706, {{"eindreserve", 1, 2, "32"}}, {}, 0, "more size positions than a type has"},
      {670, {{"eindreserve", 1, 31, "2001"}}, {}, 0, "a trunk-cable number outside the table"},
      {705, {{"eindreserve", 1, 1, "x"}}, {}, 0, "letters where the spare group holds a number"},
  };
  const QByteArray voor = maak_projectinhoud(false);
  for (const Geval& g : gevallen) {
    const OudBestand& b = bestand(g.formaat);
    const Wijziging& w = g.wijzigingen.empty() ? g.afgebroken : g.wijzigingen.back();
    const int regel = b.begin(w.sectie, w.n) + w.regel - 1;
    toets_geweigerd(g.wijzigingen.empty() ? b.met(regel, nullptr) : met_wijzigingen(b, g.wijzigingen), regel,
                    g.waarom, g.foutnummer);
  }
  EXPECT_TRUE(maak_projectinhoud(false) == voor);
}

TEST_F(OudeFormaten650Laden, FilesOpenWithTheStepsAfterLoading) {
  for (int f : {650, 710, 711}) {
    OudSchrijfOpties o = opties(f);
    OudBestand b = schrijf_oud_bestand(o);
    // 710: the unit line left unfilled ("0") is metric, so the file does not switch to feet.
    if (f == 710) b.inhoud = met_wijzigingen(b, {{"eindreserve", 1, 1, "0"}});
    eenheden_metrisch = false;
    zet_notitieregels(2, {QStringLiteral("of the previous project")});
    bestand_versietekst = QStringLiteral("7.6.1-3");
    ASSERT_TRUE(laad(b.inhoud)) << f;
    for (const QString& m : meldingen(melding_fout))
      EXPECT_FALSE(m.startsWith(QStringLiteral("The calculation file is damaged"))) << m.toStdString();
    EXPECT_TRUE(meldingen(melding_info)
                    .contains(QStringLiteral("Loaded form version nr. ") + QString::number(f) +
                              QStringLiteral(". Please verify all adjustments!")))
        << f;
    EXPECT_EQ(notitieblok1.regels(), o.notities) << f;
    EXPECT_TRUE(notitieblok2.regels().isEmpty()) << f;
    if (f == 710) {
      EXPECT_TRUE(eenheden_metrisch);
    }
    // 711 keeps the writer's version text for the steps after loading; the older formats name none.
    EXPECT_EQ(bestand_versietekst,
              f == 711 ? QStringLiteral("L") + QString::number(b.begin("eindreserve") + 124) : QString())
        << f;
    EXPECT_FALSE(bezig_vlag.bezet());
  }
}
