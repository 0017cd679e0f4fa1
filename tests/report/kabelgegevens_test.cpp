// The cable data section: heading and conductors, materials, properties, route, soil, temperatures,
// losses and costs.
#include "report/kabelgegevens.h"

#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "rapport_omgeving.h"
#include "scripted_presenter.h"

namespace {

// One heading per language. The tests set taal_index to 0 for Dutch labels, 1 for English, 2 for
// German, 3 for French and 5 for Cyrillic, and the entries here keep that same order.
const std::array<QString, 6> kop = {QStringLiteral("KABEL GEGEVENS"), QStringLiteral("CABLE DATA"),
                                    QStringLiteral("KABELDATEN"),     QStringLiteral("DONNÉES PAR CÂBLE"),
                                    QStringLiteral("CABLE DATA"),     QStringLiteral("Кабель")};

// Fixture for the cable section. Each test starts from a motor on a cable with two routes, changes
// the enkel_* records, and calls kabel() to print and collect the lines. Changes made before a
// call show up in its result; lines collected earlier stay as they were.
class KabelGegevens : public RapportTest {
 protected:
  // The base set-up runs first, so that the two-route motor is laid over a fresh state and is not
  // reset by it.
  void SetUp() override {
    RapportTest::SetUp();
    zet_motor_twee_routes();
  }
  // Prints the section and returns its lines as text. neem_regels() also empties the recording, so
  // a second call in the same test returns just its own lines. The default invoer is built anew at
  // each call that leaves it out. Pass doorsnede_regels as false for a cable whose size is not
  // known yet.
  QStringList kabel(bool doorsnede_regels = true, const RapportInvoer& invoer = invoer_twee_routes()) {
    print_kabel_gegevens(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid, kop,
                         invoer, doorsnede_regels, true, 45345);
    return neem_regels();
  }
  // Reduces the cable to its first route. It also overwrites max_afstand with -1, so a test that
  // needs a maximum length must set it after this call.
  void enkele_route() {
    enkel_kabel.dubbele_legwijze = false;
    enkel_kabel.max_afstand = -1;
  }
};

}  // namespace

TEST_F(KabelGegevens, WithoutTheSizeOnlyTheSizeFreeLinesPrint) {
  // Size number 0 stands for no size chosen. It goes together with doorsnede_regels false, which
  // drops the rows that need a size, the losses included.
  enkel_kabel.doorsnedenr = 0;
  const QStringList r = kabel(false);
  EXPECT_EQ(r[1], QStringLiteral("CABLE DATA"));
  for (const char* label : {"Cable type", "Shielded", "Material conductor", "Adjusted minimum"})
    EXPECT_NE(rij(r, QString::fromLatin1(label)), "<none>") << label;
  for (const char* label : {"Cross Section", "Cablelength", "Protective conductor", "Neutral", "Cable length maximum",
                            "Core diameter", "LOSSES"})
    EXPECT_EQ(rij(r, QString::fromLatin1(label)), "<none>") << label;
  // A missing size is no error as long as the size rows are not asked for, whereas the
  // out-of-range number in the next test does raise a message.
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(KabelGegevens, SizeOutOfRangePrintsNothingAfterTheMessage) {
  // An index outside the size table must stop the section before its first line, heading included:
  // one message and an empty list. The last check shows that the printing leaves the bad number in
  // the record and does not correct it.
  enkel_kabel.doorsnedenr = 32;
  EXPECT_TRUE(kabel().isEmpty());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(QStringLiteral("0/2452/1316")));
  EXPECT_EQ(enkel_kabel.doorsnedenr, 32);
}

TEST_F(KabelGegevens, BusbarHasItsOwnHeadingAndNoCableOnlyRows) {
  enkel_kabel.kabeltype_volgnr = kabeltype_serie(220);
  // Two parallel bars are set on purpose: for a cable this would give a "Cables parallel" row, so
  // its absence below comes from the busbar type.
  enkel_kabel.parallel = 2;
  const QStringList r = kabel();
  EXPECT_EQ(r[1], QStringLiteral("BUSBAR DATA"));
  EXPECT_NE(rij(r, "Bus bar type"), "<none>");
  // The trailing spaces tell the plain label from "Cross Section (incl. parallel)", which is the
  // label that parallel cables get.
  EXPECT_NE(rij(r, "Cross Section   "), "<none>");
  EXPECT_EQ(rij(r, "Cables parallel"), "<none>");
  EXPECT_EQ(rij(r, "Single-/multi core"), "<none>");
}

// The printed length is the sum of the routes, 80 + 40 = 120 m. The maximum holds for the first
// route, and the second route's length is added to it: 250 + 40 = 290 m. With one route nothing is
// added, and in feet 80 m becomes 262 and 100 m becomes 328.
TEST_F(KabelGegevens, LengthsAddBothRoutesInTheUnitTheUserChose) {
  enkel_kabel.lengte = 80;
  enkel_kabel_route2.lengte = 40;
  enkel_kabel.max_afstand = 250;
  QStringList r = kabel();
  EXPECT_EQ(rij(r, "Cablelength"), QStringLiteral("Cablelength                              :                  120   [m]"));
  // Shows that kabel() has emptied the recording; otherwise the second print below would be
  // searched together with the lines of the first.
  EXPECT_TRUE(opname.regels.empty());
  EXPECT_EQ(waarde(r, "Cable length maximum"), "290   [m]");
  enkele_route();
  enkel_kabel.max_afstand = 100;
  eenheden_metrisch = false;
  r = kabel();
  EXPECT_EQ(waarde(r, "Cablelength"), "262   ft");
  EXPECT_EQ(waarde(r, "Cable length maximum"), "328   ft");
}

// With single cores the total counts every core laid: 3 parallel x 3 phases x 100 m = 900 m.
// Neutral and earth are set to 0 so that they add no cores, and the distance itself stays 100 m.
TEST_F(KabelGegevens, ParallelSingleCoresCountEveryLoadedCore) {
  enkele_route();
  enkel_kabel.lengte = 100;
  enkel_kabel.parallel = 3;
  enkel_kabel.een_aderig = true;
  enkel_kabel.nul = 0;
  enkel_kabel.aarde = 0;
  const QStringList r = kabel();
  EXPECT_EQ(waarde(r, "Cables parallel"), "3");
  EXPECT_NE(rij(r, "Cross Section (incl. parallel)"), "<none>");
  EXPECT_EQ(waarde(r, "Cable distance"), "100   [m]");
  EXPECT_EQ(waarde(r, "Cable length (total)"), "900   [m]");
}

TEST_F(KabelGegevens, ProtectiveAndNeutralConductorTexts) {
  // One row of the table: the cable, the codes for the protective and neutral conductor, and the
  // start of the text expected for each. In these rows code 0 gives no conductor, 1 the phase
  // size, 2 the choice by the rules and 3 the reduced size.
  struct Geval {
    int serie;  // cable type: 1004 copper XLPE, 1102 aluminium XLPE
    double mm2;
    int parallel, aarde, nul;
    int taal;
    const char* pe;
    const char* nul_tekst;
  };
  // For code 2 with 6 cables of 25 mm², the text offers a 16 mm² conductor in each cable, 6x16, or
  // half the cables at phase size, 3x25. The language supplies the word between them: "of", "or"
  // or "oder". Code 3 gives 16 for 25 mm² copper and 25 for 35 mm² aluminium, while 10 mm² is not
  // reduced and stays 10.
  const Geval gevallen[] = {
      {1004, 25, 1, 1, 0, 1, "25", "-"},
      {1004, 25, 2, 1, 1, 1, "2x25", "2x25"},
      // A reduced conductor, or half the cables (rounded up) of the phase size.
      {1004, 25, 4, 2, 2, 0, "4x16 of  2x25", "4x16 of  2x25"},
      {1004, 25, 6, 2, 2, 1, "6x16 or  3x25", "6x16 or  3x25"},
      {1004, 25, 2, 2, 2, 2, "2x16 oder 1x25", "2x16 oder 1x25"},
      {1004, 25, 1, 3, 3, 1, "16", "16"},
      {1102, 35, 1, 3, 3, 1, "25", "25"},
      {1004, 10, 1, 3, 3, 1, "10", "10"},
      // The reduced conductor lies in each cable, as the cable's composition 2x(3x25+16+16) says.
      {1004, 25, 2, 3, 3, 1, "2x16", "2x16"},
  };
  enkele_route();
  for (const Geval& g : gevallen) {
    // Names the row in a failure message, since all rows run through the same checks.
    SCOPED_TRACE(g.pe);
    taal_index = g.taal;
    enkel_kabel.kabeltype_volgnr = kabeltype_serie(g.serie);
    enkel_kabel.doorsnedenr = doorsnede_nr(g.mm2);
    enkel_kabel.parallel = g.parallel;
    enkel_kabel.aarde = g.aarde;
    enkel_kabel.nul = g.nul;
    const QStringList r = kabel();
    // The label stops before the closing bracket, so that it finds both "(PE)" and "(PEN)". The
    // first row has no neutral, the case in which a three-phase cable gets the PEN label.
    const QString pe_label = g.taal == 0 ? "Beschermingsleider (PE" : g.taal == 2 ? "Schutzleiter (PE" : "Protective conductor (PE";
    const QString nul_label = g.taal == 0 ? "Nulleider" : g.taal == 2 ? "Neutralleiter" : "Neutral";
    // Compares just the start, because the unit follows the size in the printed value.
    EXPECT_TRUE(waarde(r, pe_label).startsWith(QString::fromUtf8(g.pe))) << rij(r, pe_label).toStdString();
    EXPECT_TRUE(waarde(r, nul_label).startsWith(QString::fromUtf8(g.nul_tekst))) << rij(r, nul_label).toStdString();
  }
}

// Code 5 takes the size from the separate fixed-size fields instead of deriving it from the phase
// size. It counts per cable: 16 for one cable, 2x16 for two. Without a neutral in a three-phase
// circuit the protective conductor becomes a PEN and the neutral row shows "-"; in a circuit that
// is not three-phase the label is PE again and the neutral row disappears.
TEST_F(KabelGegevens, FixedSizeIsOneConductorAndPenWithoutNeutral) {
  enkele_route();
  enkel_kabel.aarde = 5;
  enkel_kabel.aardevastedoorsnedenr = doorsnede_nr(16);
  enkel_kabel.nul = 5;
  enkel_kabel.nulvastedoorsnedenr = doorsnede_nr(16);
  QStringList r = kabel();
  EXPECT_EQ(waarde(r, "Protective conductor (PE)"), "16   [mm²]");
  EXPECT_EQ(waarde(r, "Neutral"), "16   [mm²]");
  enkel_kabel.parallel = 2;
  r = kabel();
  EXPECT_EQ(waarde(r, "Protective conductor (PE)"), "2x16   [mm²]");
  EXPECT_EQ(waarde(r, "Neutral"), "2x16   [mm²]");
  enkel_kabel.parallel = 1;
  enkel_kabel.nul = 0;
  r = kabel();
  EXPECT_NE(rij(r, "Protective conductor (PEN)"), "<none>");
  EXPECT_EQ(waarde(r, "Neutral"), "-");
  // The neutral is still 0 here, so the change back from PEN to PE comes from the phase setting
  // alone.
  enkel_circuit.fasen_is_3 = false;
  r = kabel();
  EXPECT_NE(rij(r, "Protective conductor (PE)"), "<none>");
  EXPECT_EQ(rij(r, "Neutral"), "<none>");
}

TEST_F(KabelGegevens, DirectCurrentPrintsOnlyTheDcCorrection) {
  // Direct current has no capacitive behaviour to report, so both capacitive rows go, and the
  // correction for DC takes the place of the one for an unshielded cable.
  enkel_circuit.acdc_is_ac = false;
  const QStringList r = kabel();
  EXPECT_NE(rij(r, "correction Iz DC instead of AC"), "<none>");
  EXPECT_EQ(rij(r, "Correction Iz due not shielded"), "<none>");
  EXPECT_EQ(rij(r, "Resistance capacitive"), "<none>");
  EXPECT_EQ(rij(r, "Capacitive leakage current"), "<none>");
}

// IEC 60287-1-1 Table 3: the dielectric loss counts from U0 = 6 kV for PVC and 127 kV for XLPE; below it
// the report calls it negligible. It does not grow with the load.
TEST_F(KabelGegevens, DielectricLossOnlyWhereTheStandardCountsIt) {
  enkele_route();
  // The loss is set by hand and stays 0.5 W throughout. What varies is U0, the line voltage
  // divided by √3, against the limit of the cable type, and this decides between the figure and
  // "negligible".
  enkel_kabel.kbl_diLoss = 0.5;
  const int type = enkel_kabel.kabeltype_volgnr;
  // kabeltypen is shared by all tests, so the whole table is copied here and put back at the end.
  // The checks in between are EXPECTs, which let the test run on to that last line when they fail.
  const lijst11 bewaard = kabeltypen;
  kabeltypen.isolatie_U0_dielektrisch_kV[type] = 6.0;
  EXPECT_EQ(waarde(kabel(), "Dielectric loss"), QStringLiteral("negligible"));  // 400 V: U0 0.23 kV
  enkel_circuit.Unet = 10000;  // U0 5.77 kV
  EXPECT_EQ(waarde(kabel(), "Dielectric loss"), QStringLiteral("negligible"));
  enkel_circuit.Unet = 20000;  // U0 11.5 kV
  EXPECT_EQ(waarde(kabel(), "Dielectric loss"), QStringLiteral("≈0.50   [W]"));
  // The same 11.5 kV is now far below the limit, so the figure disappears again although the loss
  // itself has not changed.
  kabeltypen.isolatie_U0_dielektrisch_kV[type] = 127.0;
  EXPECT_EQ(waarde(kabel(), "Dielectric loss"), QStringLiteral("negligible"));
  kabeltypen = bewaard;
}

// Both routes of the fixture: 0.0448 Ω, 8.1 mΩ and 2.1 MΩ each, 8.9 % at the start each. The cable:
// R 0.0896 Ω, X 16.2 mΩ, Xc 1.05 MΩ; Ic = U0 ω C = 230.94 V / 1.05 MΩ = 0.22 mA.
TEST_F(KabelGegevens, BothRoutesCountInTheLosses) {
  const QStringList r = kabel();
  // 2 x 0.0448 = 0.0896 Ω, shown as 0.090. A resistance of this size is given in ohms; at 0.04 Ω
  // the row switches to milliohms, as the test of the losses further down shows.
  EXPECT_EQ(waarde(r, "Resistance cable core"), "0.090   [Ω]");
  // Each route loses 8.9 % at the start, and the cable as a whole 2 x 8.9 = 17.8 %.
  EXPECT_EQ(waarde(r, "Voltage loss over the cable motorstart"), "17.8   %");
  EXPECT_EQ(waarde(r, "Capacitive leakage current"), "2.2E-4   [A]");
}

TEST_F(KabelGegevens, MaterialsLeaveOutUnusableTextsAndShowResistivityToFiveDecimals) {
  const int type = enkel_kabel.kabeltype_volgnr;
  // The texts below are written into the shared table of cable types, so it is copied first and
  // restored at the end.
  const lijst11 bewaard = kabeltypen;
  // A blank text drops its row altogether, while a "-" is printed as it stands.
  kabeltypen.isolatie_materiaal[type][1] = QStringLiteral(" ");
  kabeltypen.mantelmateriaal[type][1] = QStringLiteral("-");
  kabeltypen.afscherming_materiaal[type] = QStringLiteral("AL");
  // With this setting the screen material comes from the cable's own record, so the row must show
  // CU and not the AL given to the series above.
  enkel_kabel.afgeschermd = 40;
  enkel_kabel.afgeschermdvastedoorsnedemateriaal = QStringLiteral("CU");
  QStringList r = kabel();
  EXPECT_EQ(rij(r, "Material insulation"), "<none>");
  EXPECT_EQ(waarde(r, "Material sheath"), "-");
  EXPECT_EQ(waarde(r, "Material screen"), "CU");
  EXPECT_EQ(waarde(r, "Specific electrical resistance"), "0.01818   [Ωmm²/m]");
  // Without the size the resistivity is the setting itself.
  taal_index = 0;
  r = kabel(false);
  EXPECT_EQ(waarde(r, "Soortelijke weerstand"), QStringLiteral("0,01724   [Ωmm²/m]"));
  // The sixth language has its own label for the resistivity but no material rows, hence the
  // search for an English "Material" that must find nothing.
  taal_index = 5;
  r = kabel();
  EXPECT_NE(rij(r, QStringLiteral("Удельное")), "<none>");
  EXPECT_EQ(rij(r, QStringLiteral("Material")), "<none>");
  kabeltypen = bewaard;
}

// The diameter is that of a solid round wire with the given area, d = √(4A/π): 1.5 mm² gives 1.38,
// printed as 1,4, and 240 mm² gives 17.48, printed as 17,5. Dutch output uses the decimal comma.
TEST_F(KabelGegevens, WireDiameterForTheFerrule) {
  enkele_route();
  taal_index = 0;
  for (auto [mm2, d] : {std::pair{1.5, "1,4"}, std::pair{2.5, "1,8"}, std::pair{240.0, "17,5"}}) {
    enkel_kabel.doorsnedenr = doorsnede_nr(mm2);
    EXPECT_EQ(waarde(kabel(), "Draaddiameter"), QString::fromLatin1(d) + QStringLiteral("   [mm]")) << mm2;
  }
}

TEST_F(KabelGegevens, PropertiesOfParallelCablesAndOtherSizeSystems) {
  enkele_route();
  enkel_kabel.parallel = 2;
  enkel_kabel.iz_kabel_tabelA52_config_en_legfaktoren = 123;
  QStringList r = kabel();
  // The current is printed per cable with the number of cables in front; it is not multiplied out
  // to 246 A.
  EXPECT_EQ(waarde(r, "Current max. allowed (Iz)"), "2 x 123   [A]");
  EXPECT_NE(rij(r, "Temperature conductor (by 55 A)"), "<none>");
  // Both flags are set before one print, so the rows missing below belong to the combination and
  // not to either flag separately.
  enkel_kabel.is_awg = 1;
  enkel_kabel.supergeleidend.is_supergeleidend = true;
  r = kabel();
  EXPECT_EQ(rij(r, "Core diameter"), "<none>");
  EXPECT_EQ(rij(r, "Temperature conductor"), "<none>");
  EXPECT_EQ(waarde(r, "Super conducting"), "yes");
  // A superconductor ends the section after its route block.
  EXPECT_EQ(rij(r, "LOSSES"), "<none>");
  // The raceway row belongs to the route block, so finding it proves that the section got that far
  // before it ended.
  EXPECT_NE(rij(r, "Raceway"), "<none>");
}

TEST_F(KabelGegevens, FireClassIsTheFixedOneOrTheCountrysWithItsHalogenNote) {
  enkele_route();
  QStringList r = kabel();
  // indexOf on the list compares whole lines, so "CPR:" has to stand on a line of its own. It
  // heads the country's class, whose rows are indented by two spaces.
  EXPECT_NE(r.indexOf(QStringLiteral("CPR:")), -1);
  EXPECT_EQ(waarde(r, "  Fire and smoke class"), "Dca s2 d2 a3");
  EXPECT_EQ(waarde(r, "  Cable is halogen-free"), "no");
  // A class fixed in the cable's record replaces the country's. It is printed as one row without
  // indent and without the CPR heading.
  enkel_kabel.brandklassen.is_vast_ingesteld = 1;
  enkel_kabel.brandklassen.ingestelde_klasse = QStringLiteral("B2ca s1a d1 a1");
  r = kabel();
  EXPECT_EQ(r.indexOf(QStringLiteral("CPR:")), -1);
  EXPECT_EQ(waarde(r, "Fire and smoke class"), "B2ca s1a d1 a1");
  taal_index = 5;
  EXPECT_EQ(rij(kabel(), QStringLiteral("CPR")), "<none>");
}

TEST_F(KabelGegevens, MillikenNoteOnlyAboveSixtyHertz) {
  // Exactly 60 Hz still belongs to the normal range and gives no note. At 62 Hz the note appears
  // as a label with nothing behind the colon.
  enkel_circuit.freq = 60;
  EXPECT_EQ(rij(kabel(), "Milliken"), "<none>");
  enkel_circuit.freq = 62;
  EXPECT_EQ(rij(kabel(), "Milliken"), QStringLiteral("Milliken not applicable                  :  "));
}

TEST_F(KabelGegevens, ThermalStrengthLabelNamesTheDutchArticleOnlyForTheNetherlands) {
  taal_index = 0;
  land_index = 0;
  EXPECT_NE(rij(kabel(), "Kortsluitvastheid thermisch (art 434.5.2)"), "<none>");
  // For another country the label has no article number; the two trailing spaces make sure that
  // nothing follows the word "thermisch".
  land_index = 2;
  EXPECT_NE(rij(kabel(), "Kortsluitvastheid thermisch  "), "<none>");
}

TEST_F(KabelGegevens, RouteBlocksOfOneAndTwoRoutes) {
  QStringList r = kabel();
  const qsizetype route1 = r.indexOf(QStringLiteral("route 1:  (along the facade)"));
  // If the heading were missing, route1 + 1 would be 0 and the next check would read the first
  // line of the section, so the test stops here instead.
  ASSERT_NE(route1, -1);
  EXPECT_EQ(r[route1 + 1], QStringLiteral(" Raceway                                 :         C) open tray"));
  // A description of "?" counts as none: the heading of route 2 then ends after the colon and its
  // two spaces, without brackets.
  enkel_kabel_route2.dubbele_legwijze_omschr = QStringLiteral("?");
  EXPECT_NE(kabel().indexOf(QStringLiteral("route 2:  ")), -1);
  enkele_route();
  r = kabel();
  // A single route gets no heading, and its rows lose the one-space indent. The label is padded by
  // one more space, so that the colon stays in the same column.
  EXPECT_EQ(rij(r, "route"), "<none>");
  EXPECT_EQ(rij(r, "Raceway"), QStringLiteral("Raceway                                  :         C) open tray"));
}

TEST_F(KabelGegevens, SoilLinesOnlyForTheRouteThatLiesInTheGround) {
  const QStringList r = kabel();
  const qsizetype route2 = r.indexOf(QStringLiteral("route 2:  (along the facade)"));
  ASSERT_NE(route2, -1);
  // A line that is not found gives -1, which is below route2, so the comparison below fails both
  // for a missing line and for one printed under route 1.
  const qsizetype grond = r.indexOf(QStringLiteral(" Thermal ground resistance (20 °C)       :                 1.00   [K•m/W]"));
  EXPECT_GT(grond, route2);
  // filter() looks for the text anywhere in a line, so a second ground resistance with another
  // value would be counted as well.
  EXPECT_EQ(r.filter(QStringLiteral(" Thermal ground resistance (20 °C)")).size(), 1);
  EXPECT_EQ(r.count(QStringLiteral(" Ground condition data:")), 1);
  // In the ground: no arrangement, wind, sun or dust; the caption is the ground temperature.
  EXPECT_EQ(r.count(QStringLiteral(" Configuration                           :  2) against wall/floor/tray")), 1);
  EXPECT_NE(r.indexOf(QStringLiteral(" Ground temperature                      :                   15   °C")), -1);
}

TEST_F(KabelGegevens, GroundRouteShowsOnlyTheTrayCounts) {
  enkele_route();
  // Puts the one route in the ground. The wind flag and the two trays alongside are set so that
  // the rows missing below are left out because of the ground and not for want of data.
  enkel_kabel.legwijze = 6;
  enkel_kabel.eris_altijdwind = 1;
  enkel_kabel.aantalbanen_ernaast = 2;
  taal_index = 0;
  const QStringList r = kabel();
  EXPECT_EQ(rij(r, "Configuratie"), "<none>");
  EXPECT_EQ(rij(r, "Kabel is altijd in de wind"), "<none>");
  EXPECT_EQ(waarde(r, "Aantal kabelbanen onder de kabel"), "geen");
  EXPECT_EQ(waarde(r, "Aantal kabelbanen naast de kabel"), "2");
  EXPECT_EQ(rij(r, "Afstand banen ernaast"), "<none>");
  EXPECT_EQ(rij(r, "Tussen de kabelbanen"), "<none>");
}

TEST_F(KabelGegevens, TraysInTheAirDescribeDistanceAndAirflow) {
  enkele_route();
  enkel_kabel.aantalbanen_ernaast = 2;
  // The flags use -1 for a set choice. The first then reads "yes" for a distance of less than 22
  // cm, the second "no" for the airflow, because it records that there is none.
  enkel_kabel.aantalbanen_ernaast_afstandmeerminder = -1;
  enkel_kabel.aantalbanen_ernaastonder_welgeenluchtstroom = -1;
  const QStringList r = kabel();
  EXPECT_EQ(waarde(r, "Number of cabletrays under the cable"), "none");
  EXPECT_EQ(waarde(r, "Distance of ways next to less than 22 cm"), "yes");
  // With no trays under the cable there is no distance to describe, so that row is left out.
  EXPECT_EQ(rij(r, "Distance of ways beneath"), "<none>");
  EXPECT_EQ(waarde(r, "Between the cableways airflow"), "no");
}

TEST_F(KabelGegevens, GroupingWizardPrintsAtMostTwentyThreeRows) {
  enkele_route();
  // A reference, so the values set through w land in the cable that is printed.
  lijst240& w = enkel_kabel.wizard_naast_elkaar;
  w.aantal_keuzen = 30;
  // This is the number of a choice and not a count of cables: choice 22 is printed as "≥40". The
  // wizard offers 30 choices, but the table stops after 23 rows.
  enkel_kabel.naast_elkaar = 22;
  w.berekend_aantal = 22;
  const QStringList r = kabel();
  EXPECT_EQ(waarde(r, "Number of cables together entered"), QStringLiteral("≥40"));
  EXPECT_EQ(r.filter(QStringLiteral("load/simul/length/thickness/oke")).size(), 23);
  EXPECT_NE(rij(r, "  10: load/simul"), "<none>");
  EXPECT_NE(rij(r, QStringLiteral("  ≥100load/simul")), "<none>");
}

TEST_F(KabelGegevens, TemperatureLinesCarryTheDesignCurrentAndTheUnit) {
  enkele_route();
  taal_index = 0;
  enkel_circuit.nom_stroom = 125;
  enkel_kabel.korterelevensduur = 0;
  QStringList r = kabel();
  EXPECT_EQ(rij(r, "Temperatuur geleider (bij"),
            QStringLiteral("Temperatuur geleider (bij Ib=125 A)      :                   61   °C"));
  // With 125 A the colon stands at index 41. Two more digits use up the padding and push it one
  // place further, to 42.
  enkel_circuit.nom_stroom = 12500;
  EXPECT_EQ(rij(kabel(), "Temperatuur geleider (bij").indexOf(QLatin1Char(':')), 42);
  taal_index = 1;
  eenheden_metrisch = false;
  // 90 °C x 1.8 + 32 = 194 °F. An overload temperature of 0 means that there is none to show, so
  // that row is dropped instead of printing 32 °F.
  enkel_kabel.kbl_adertemp = 90;
  enkel_kabel.kbl_adertemp_bij_overbelasting = 0;
  enkel_kabel.korterelevensduur = 1;
  r = kabel();
  EXPECT_EQ(waarde(r, "Temperature conductor"), QStringLiteral("≈194   °F"));
  EXPECT_EQ(rij(r, "Conductor temperature at overload"), "<none>");
  EXPECT_TRUE(waarde(r, "Temperature outside cable").startsWith(QStringLiteral("≈")));
}

TEST_F(KabelGegevens, SoilConditionOrderInFrenchAndTheSixthLanguagesCyclicLines) {
  taal_index = 3;
  QStringList r = kabel();
  // The inner rij() fetches the full line and indexOf() its place, so this compares the order of
  // two rows whose values do not matter here.
  EXPECT_LT(r.indexOf(rij(r, " Humidité")), r.indexOf(rij(r, QStringLiteral(" Équipé de remblai"))));
  taal_index = 5;
  r = kabel();
  EXPECT_EQ(waarde(r, QStringLiteral(" Циклического нагружения")), QStringLiteral("sì"));
  EXPECT_EQ(waarde(r, QStringLiteral(" Циклический фактор почвы")), QStringLiteral("0,97"));
  taal_index = 1;
  // A factor this close to 1 would print a corrected resistance equal to the plain one, so the row
  // is left out.
  enkel_kabel_route2.grondweerstand_d_verhoogd = 1.001;
  EXPECT_EQ(rij(kabel(), " Thermal ground resistance corrected"), "<none>");
}

TEST_F(KabelGegevens, LossesInOhmOrMilliohmAndTheEnergyOfTheLoad) {
  enkele_route();
  // A reference into the shared table: the assignment below changes the limit for this cable type,
  // and the last line of the test puts it back through the same reference.
  double& grens_kV = kabeltypen.isolatie_U0_dielektrisch_kV[enkel_kabel.kabeltype_volgnr];
  const double grens_bewaard = grens_kV;
  grens_kV = 0.1;  // so that the loss of this 400 V cable counts
  enkel_kabel.kbl_R = 0.04;
  enkel_kabel.kbl_diLoss = 0.5;
  enkel_circuit.kW = 10;
  // 8760 is every hour of a year. At 80 % load 32.95 kW x 0.8 x 8760 h = 230.9 MWh, printed as
  // 231.
  enkel_circuit.bedrijfs_uren = 8760;
  QStringList r = kabel();
  EXPECT_EQ(waarde(r, "Resistance cable core"), "40   [mΩ]");
  // A motor: its electrical input √3 x 400 V x 55.3 A x 0.86 = 32.95 kW, not the 10 kW on its shaft.
  EXPECT_EQ(waarde(r, "Energy consumption load"), "231   [MWh]");
  // The dielectric loss does not grow with the load.
  EXPECT_EQ(waarde(r, "Dielectric loss"), QStringLiteral("≈0.50   [W]"));
  enkel_kabel.kbl_R = 0.05;
  EXPECT_EQ(waarde(kabel(), "Resistance cable core"), "0.050   [Ω]");
  grens_kV = grens_bewaard;
}

// The load's energy and CO2 per year from its electrical input; before: shaft power, and the CO2 over
// all years of use in kton (0.08 kton for 10 kW, 20 years, 80 %, 1000 h, 0.5 kg/kWh).
TEST_F(KabelGegevens, EnergyAndCo2OfTheLoadPerYearFromItsElectricalInput) {
  enkel_circuit.kW = 10;
  enkel_circuit.bedrijfs_uren = 1000;
  // Keeps the old factor and restores it when the test ends. A destructor does this even when the
  // ASSERT further down leaves the test early. The member is initialised before the constructor
  // body runs, so it holds the value from before the 0.5.
  struct Co2Factor {
    double bewaard = co2_kg_per_kwh;
    Co2Factor() { co2_kg_per_kwh = 0.5; }
    ~Co2Factor() { co2_kg_per_kwh = bewaard; }
  } factor;
  // Motor: 32.95 kW x 80 % x 1000 h = 26.36 MWh; x 0.5 kg/kWh = 13.18 t.
  QStringList r = kabel();
  EXPECT_EQ(waarde(r, "Energy consumption load"), "26   [MWh]");
  EXPECT_EQ(waarde(r, "CO2 emission due to the load"), "13.2   [tonCO2]");
  // Any other load: its power, 10 kW x 80 % x 1000 h = 8 MWh, 4 t.
  enkel_veiligheid.circuit = 0;
  // The figures below hold for a load that is not a motor. If this code counted as one, they would
  // fail for a reason that is hard to see.
  ASSERT_FALSE(is_circuit_motor(enkel_veiligheid));
  r = kabel();
  EXPECT_EQ(waarde(r, "Energy consumption load"), "8.0   [MWh]");
  EXPECT_EQ(waarde(r, "CO2 emission due to the load"), "4.0   [tonCO2]");
}

// The catalogue's insulation conductivity (XLPE 0.35 W/(m·K)) shows as a resistivity in K·m/W: 2.9;
// before 0.35 with the unit K·m/W. The sheath at 80 % load: the rise above 30 °C (14.7 K at full
// load) times 0.64, 39.4 °C; before the full-load 44.7 °C.
TEST_F(KabelGegevens, InsulationResistivityAndSheathTemperatureAtEightyPercent) {
  // With one route the figures belong to a single cable in air. The insulation value is the
  // reciprocal, 1 / 0.35 = 2.86. The factor 0.64 is 0.8 squared, because the heat in the conductor
  // goes with the square of the current: 30 + 14.7 x 0.64 = 39.4 °C.
  enkele_route();
  enkel_kabel.korterelevensduur = 0;
  QStringList r = kabel();
  EXPECT_EQ(waarde(r, "Thermal resistivity insulation"), QStringLiteral("2.9   [K•m/W]"));
  EXPECT_EQ(waarde(r, "Temperature outside cable at 80% load"), QStringLiteral("≈39   °C"));
}

TEST_F(KabelGegevens, DailyProfileIsOnePointSmaller) {
  // Printed directly and not through kabel(), which returns text alone; the recording also keeps
  // the font size of each line.
  print_kabel_gegevens(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid, kop,
                       invoer_twee_routes(), true, true, 45345);
  const auto it = std::find_if(opname.regels.begin(), opname.regels.end(),
                               [](const OpgenomenRegel& r) { return r.tekst.startsWith(QStringLiteral(" % over")); });
  ASSERT_NE(it, opname.regels.end());
  // Twelve hours a line, so that the last hours stay on the page.
  EXPECT_EQ(it->grootte, 9);
  // The first line ends in a comma because the hours go on; the second has one fewer since nothing
  // follows its last hour. The line after the two is back at size 10.
  EXPECT_EQ(it->tekst.count(QLatin1Char(',')), 12);
  EXPECT_EQ(std::next(it)->grootte, 9);
  EXPECT_EQ(std::next(it)->tekst.count(QLatin1Char(',')), 11);
  EXPECT_EQ(std::next(it, 2)->grootte, 10);
}

TEST_F(KabelGegevens, PricesFollowTheCurrencyAndTheCostChoice) {
  const QString bewaard = munteenheid;
  // "eur" is shown as the € sign, while another code such as CHF is printed as it is. The unit of
  // time follows the language: "/h" in English, "/u" in Dutch.
  munteenheid = QStringLiteral("eur");
  QStringList r = kabel();
  EXPECT_EQ(waarde(r, "Hourly rate assembly"), QStringLiteral("60   €/h"));
  EXPECT_EQ(waarde(r, "at copper price of"), QStringLiteral("9.0   €/kg"));
  munteenheid = QStringLiteral("CHF");
  taal_index = 0;
  EXPECT_EQ(waarde(kabel(), "Uurtarief montage"), QStringLiteral("60   CHF/u"));
  RapportInvoer zonder = invoer_twee_routes();
  // Without the cost choice the whole price part disappears, its heading as well as its rows.
  zonder.kosten_info = false;
  r = kabel(true, zonder);
  EXPECT_EQ(rij(r, "PRIJS INDICATIE"), "<none>");
  EXPECT_EQ(rij(r, "Uurtarief"), "<none>");
  munteenheid = bewaard;
}

// In a gauge system the conductor rules still give mm²: a reduced conductor under a 4/0 AWG cable
// printed "16 [AWG]", which reads as gauge 16 (1.3 mm²), and not the series' own step the calculation
// takes. Only a conductor of phase size carries
// the gauge; the alternative of phase-size conductors beside a figure in mm² names its own unit. The
// area that carries the current under skin effect is mm² as well.
TEST_F(KabelGegevens, ConductorsInMillimetresKeepTheirUnitInTheAwgSystem) {
  enkele_route();
  // The table of sizes is shared, so it is filled with mm² again when the test ends, also when the
  // ASSERT on the size number stops it halfway.
  struct Metrisch {
    ~Metrisch() { vul_doorsneden_tabel(systeem_mm2); }
  } terug;
  // Fill the table before looking up the size: the number found is an index into the table that is
  // active at that moment.
  vul_doorsneden_tabel(systeem_awg);
  const int nr = doorsnede_nr_met_naam(QStringLiteral("(4/0)"));
  ASSERT_GT(nr, 0);
  enkel_kabel.doorsnedenr = nr;
  enkel_kabel.aarde = 3;  // reduced
  enkel_kabel.nul = 1;    // phase size
  QStringList r = kabel();
  // The reduced conductor of the AWG series: its smallest size of at least 16 mm², 4 AWG = 21.15 mm².
  EXPECT_EQ(waarde(r, "Protective conductor (PE)"), "21   [mm²]");
  EXPECT_EQ(waarde(r, "Neutral"), "(4/0)   [AWG]");
  const QString skin = waarde(r, "Net cross section due skin effect");
  EXPECT_TRUE(skin.endsWith(QStringLiteral("   [mm²]"))) << skin.toStdString();
  // Half of two cables is one conductor of phase size, hence "1x(4/0) AWG" beside the figure for
  // one conductor per cable. The closing unit belongs to that first figure.
  enkel_kabel.parallel = 2;
  enkel_kabel.aarde = 2;  // by the rules, one per cable or whole phase-size conductors
  r = kabel();
  const QString pe = waarde(r, "Protective conductor (PE)");
  EXPECT_TRUE(pe.startsWith(QStringLiteral("2x")) && pe.endsWith(QStringLiteral(" or 1x(4/0) AWG   [mm²]")))
      << pe.toStdString();
  EXPECT_TRUE(test_presenter().meldingen.empty());
}
