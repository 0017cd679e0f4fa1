// The sections after the cable data: fire and smoke class, functional preservation and EX zone, motor
// start, short circuit, arc flash, panel wiring, earthing sizes, standards and single-core arrangements.
#include "common/instellingen.h"
#include "common/woorden.h"
#include "helpers/brandklassen.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/veiligheidstypen.h"
#include "rapport_omgeving.h"
#include "report/aarding_doorsneden.h"
#include "report/bedrading_schakelkast.h"
#include "report/brand_rookklasse.h"
#include "report/enkeladerig.h"
#include "report/functiebehoud.h"
#include "report/kortsluitgegevens.h"
#include "report/motoraanloop.h"
#include "report/normen.h"
#include "helpers/vlamboog.h"
#include "report/vlamboog_energie.h"
#include "scripted_presenter.h"

namespace {

const std::array<QString, 6> kop_kortsluiting = {
    QStringLiteral("GEGEVENS KORTSLUITING"), QStringLiteral("SHORTCIRCUIT DATA"), QStringLiteral("KURZSCHLUSS DATEN"),
    QStringLiteral("DATES COURT-CIRCUIT"), QStringLiteral("DATOS"), QStringLiteral("ДАННЫХ")};

class Secties : public RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    bewaarde_types = kabeltypen;
    zet_motor_twee_routes();
  }
  void TearDown() override {
    kabeltypen = bewaarde_types;
    RapportTest::TearDown();
  }
  // A catalogue entry with these materials; the insulation per language slot 0..5.
  static int type_met(const QString& kern, const std::array<QString, 6>& isolatie) {
    const int nr = kabeltype_serie(1004);
    kabeltypen.kern_materiaal[nr] = kern;
    kabeltypen.isolatie_materiaal[nr] = isolatie;
    return nr;
  }
  static std::array<QString, 6> overal(const QString& isolatie) {
    return {isolatie, isolatie, isolatie, isolatie, isolatie, isolatie};
  }
  QStringList brand() {
    print_brand_en_rookklasse(1, 0, QStringLiteral(" "), enkel_kabel, {});
    return neem_regels();
  }
  QStringList functiebehoud() {
    print_functiebehoud(1, 0, QString(), enkel_kabel, enkel_veiligheid);
    return neem_regels();
  }
  QStringList kortsluiting() {
    print_gegevens_kortsluiting(1, 0, QString(), kop_kortsluiting, enkel_circuit, enkel_kabel, enkel_kabel_route2,
                                enkel_veiligheid, enkel_veiligheid_serie);
    return neem_regels();
  }
  QStringList vlamboog(double Ik_beveiliging = 24500) {
    print_vlamboog_energie(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, Ik_beveiliging);
    return neem_regels();
  }
  QStringList bedrading(double du = 0.4) {
    print_bedrading_schakelkast(1, 0, QString(), du, du, QStringLiteral("25"), QStringLiteral("16"),
                                QStringLiteral("56"), QStringLiteral("°C"), enkel_kabel, enkel_veiligheid);
    return neem_regels();
  }
  QStringList aarding() {
    print_aarding_doorsneden(1, 0, QString(), true, enkel_circuit, enkel_kabel, enkel_veiligheid);
    return neem_regels();
  }
  QStringList normen() {
    print_normen(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, true);
    return neem_regels();
  }
  QStringList configuraties(bool alle = false) {
    print_enkeladerig_configuraties(1, 0, QString(), alle, enkel_kabel);
    return neem_regels();
  }
  lijst11 bewaarde_types;
};

}  // namespace

TEST_F(Secties, FireClassOnlyWhenChosenAndTheSharedRecordStaysAsItWas) {
  enkel_kabel.brandklassen.printen = false;
  EXPECT_TRUE(brand().isEmpty());
  enkel_kabel.brandklassen.printen = true;
  enkel_kabel.brandklassen.Gebruiksfunctie = 25;
  const QStringList r = brand();
  // A choice beyond the list prints the last item of the Dutch block, not another country's block.
  // A text too long for the value column goes on under it.
  EXPECT_EQ(waarde(r, "Gebruiksfunctie"), QStringLiteral("12b. Bouwwerk geen gebouw zijnde:"));
  EXPECT_EQ(r[r.indexOf(rij(r, "Gebruiksfunctie")) + 1].trimmed(),
            QStringLiteral("ander bouwwerk geen gebouw zijnde"));
  EXPECT_EQ(rij(r, "Method"), "<none>");
  EXPECT_EQ(enkel_kabel.brandklassen.Gebruiksfunctie, 25);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST_F(Secties, FireClassBlocksByCountry) {
  lijst210& b = enkel_kabel.brandklassen;
  b.Vrijgesteld = 3;
  QStringList r = brand();
  EXPECT_EQ(r, (QStringList{QString(), QStringLiteral("FIRE AND SMOKE CLASS"),
                            QStringLiteral("Vrijgesteld                              :  ja, want in de grond"),
                            QStringLiteral("Calculated fire- and smoke class         :                 Fca ")}));
  b.land = cpr_land_de;
  b.Bouwklasse = 0;
  b.Sonderbauten = 16;
  r = brand();
  EXPECT_EQ(waarde(r, "Klasse"), "n.z.");
  EXPECT_EQ(waarde(r, "Calculated fire- and smoke class"), "Eca");
  // The class the user fixed stands on every country's block.
  b.is_vast_ingesteld = 1;
  b.ingestelde_klasse = QStringLiteral("B2ca s1 d0 a1");
  EXPECT_EQ(waarde(brand(), "Calculated fire- and smoke class"), "B2ca s1 d0 a1");
  b.is_vast_ingesteld = 0;
  b.land = cpr_land_fr;
  b.Bouwklasse = 0;
  EXPECT_EQ(waarde(brand(), QStringLiteral("Catégories d’ERP")), QStringLiteral("Supérieur à 1500 personnes"));
}

TEST_F(Secties, CountryWithoutRulesGetsTheRiskGraphInTheReportLanguage) {
  lijst210& b = enkel_kabel.brandklassen;
  b.land = 4;
  b.gebruikers = 2;
  b.bouwkundig = 1;
  b.bezetting = 1;
  taal_index = 2;
  const QStringList r = brand();
  EXPECT_EQ(waarde(r, "Methode"), "Risikoanalyse");
  EXPECT_EQ(waarde(r, "Art der Nutzer"), QStringLiteral("Nicht zur Selbsthilfe fähig"));
  EXPECT_EQ(waarde(r, "Berechnete Brand- und Rauchklasse"), "Cca -s1,d1,a1");
}

TEST_F(Secties, FunctionalPreservationAndExZone) {
  QStringList r = functiebehoud();
  EXPECT_EQ(waarde(r, "Check voltage loss while starting"), "yes");
  // With its check switched off the starting drop is not checked: the row says so.
  enkel_kabel.doeGeen_dumax_motor_start = true;
  EXPECT_EQ(waarde(functiebehoud(), "Check voltage loss while starting"), "no");
  enkel_kabel.doeGeen_dumax_motor_start = false;
  // E60 at 30 °C ambient: 30 + 345 log10(481) = 955 °C (ISO 834-1 standard fire curve), 1751 °F.
  EXPECT_EQ(waarde(r, "Max. fire ambient temperature"), QStringLiteral("960   °C"));
  eenheden_metrisch = false;
  EXPECT_EQ(waarde(functiebehoud(), "Max. fire ambient temperature"), QStringLiteral("1750   °F"));
  enkel_veiligheid.circuit = 51;
  enkel_kabel.fb_spanningsverlieshandhaventijdensbrand = false;
  r = functiebehoud();
  EXPECT_EQ(rij(r, "Check voltage loss while starting"), "<none>");
  EXPECT_EQ(rij(r, "Percentage cablelength in fire"), "<none>");
  // The fault loop during the fire takes the share in the fire as well.
  enkel_kabel.fb_kortsluitlengtehandhaventijdensbrand = true;
  EXPECT_NE(rij(functiebehoud(), "Percentage cablelength in fire"), "<none>");
  enkel_kabel.is_fb = 99;
  enkel_kabel.EX_Tnr = 0;
  r = functiebehoud();
  EXPECT_EQ(r[1], "EX Zone");
  EXPECT_EQ(waarde(r, "Temperature class"), "T0");
  enkel_kabel.EX_ja = false;
  EXPECT_TRUE(functiebehoud().isEmpty());
}

TEST_F(Secties, MotorStartRowsFollowTheSupplyAndTheLanguage) {
  auto aanloop = [&] {
    print_motor_aanloop_berekend(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, 1.5);
    return neem_regels();
  };
  QStringList r = aanloop();
  EXPECT_EQ(waarde(r, "Startingcurrent"), "398   [A]");
  EXPECT_EQ(waarde(r, "Voltagedrop when starting over extra"), "1.5   %");
  enkel_circuit.keuze_kortsluitvermogen_voeding = 0;
  EXPECT_EQ(rij(aanloop(), "Voltage drop feedingpoint"), "<none>");
  enkel_veiligheid.circuit = 51;
  EXPECT_TRUE(aanloop().isEmpty());
}

TEST_F(Secties, LetThroughEnergyUsesTheKFactorsOfTable43A) {
  struct Geval {
    const char* kern;
    const char* isolatie;
    double mm2;
    double k;
  };
  const Geval gevallen[] = {
      {"CU", "PVC", 300, 115},   {"CU", "PVC", 400, 103},    {"CU", "PVC 90", 300, 100}, {"CU", "PVC 90", 400, 86},
      {"CU", "XLPE", 400, 143},  {"CU", "EPR", 95, 143},     {"CU", "RUBBER 60", 95, 141},
      {"AL", "PVC", 300, 76},    {"AL", "PVC", 400, 68},     {"AL", "PVC 90", 300, 66},  {"AL", "PVC 90", 400, 57},
      {"AL", "XLPE", 240, 94},   {"AL", "SILICON", 240, 93}, {"CU GRAFEEN", "XLPE", 95, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.kern) + " " + g.isolatie + " " + std::to_string(g.mm2));
    enkel_kabel.kabeltype_volgnr = type_met(QString::fromLatin1(g.kern), overal(QString::fromLatin1(g.isolatie)));
    // PVC runs at 70 °C, the temperature its column starts from.
    if (std::string(g.isolatie) == "PVC") kabeltypen.kabelmaxbedrijfstemp[enkel_kabel.kabeltype_volgnr] = 70;
    enkel_kabel.doorsnedenr = doorsnede_nr(g.mm2);
    EXPECT_DOUBLE_EQ(kabel_doorlaatenergie(enkel_kabel), g.k * g.k * g.mm2 * g.mm2);
  }
}

TEST_F(Secties, LetThroughEnergyDoesNotDependOnTheReportLanguage) {
  enkel_kabel.kabeltype_volgnr =
      type_met(QStringLiteral("CU"), {QStringLiteral("XLPE"), QStringLiteral("XLPE"), QStringLiteral("VPE"),
                                      QStringLiteral("PRC"), QStringLiteral("XLPE"), QStringLiteral("XLPE")});
  enkel_kabel.doorsnedenr = doorsnede_nr(400);
  QStringList per_taal;
  for (int taal : {1, 2, 3}) {
    taal_index = taal;
    const QString t = rij(kortsluiting(), taal == 1 ? "Cable pass energy" : taal == 2 ? "Kabel-Durchlass" : "Énergie");
    per_taal << t.mid(t.indexOf(QLatin1Char(':')) + 1).trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
  }
  EXPECT_EQ(per_taal, (QStringList{QStringLiteral("3272   [MA²s]"), QStringLiteral("3272   [MA²s]"),
                                   QStringLiteral("3272   [MA²s]")}));
}

TEST_F(Secties, LetThroughEnergyInMegaOrKiloAmpereSquaredSeconds) {
  enkel_kabel.kabeltype_volgnr = type_met(QStringLiteral("CU"), overal(QStringLiteral("PVC")));
  kabeltypen.kabelmaxbedrijfstemp[enkel_kabel.kabeltype_volgnr] = 70;
  taal_index = 0;
  for (auto [mm2, tekst] : {std::pair{400.0, "1697   [MA²s]"}, std::pair{1.5, "0,030   [MA²s]"},
                            std::pair{0.75, "7,4   [kA²s]"}}) {
    enkel_kabel.doorsnedenr = doorsnede_nr(mm2);
    EXPECT_EQ(waarde(kortsluiting(), "Kabeldoorlaatenergie"), QString::fromUtf8(tekst)) << mm2;
  }
}

TEST_F(Secties, ShortCircuitSupplyLinesAndTheirCases) {
  enkel_circuit.doeGeenKortsluitberekening = true;
  EXPECT_EQ(kortsluiting(), (QStringList{QString(), QStringLiteral("SHORTCIRCUIT DATA"),
                                         QStringLiteral("Shortcircuit length calculated           :                   no")}));
  enkel_circuit.doeGeenKortsluitberekening = false;
  enkel_circuit.keuze_kortsluitvermogen_voeding = 0;
  enkel_circuit.kortsluit_spanningsdaling_voeding = 0;
  QStringList r = kortsluiting();
  EXPECT_EQ(r[2], "Attention, following at unknown short-circuit strength of the power supply");
  EXPECT_EQ(r[3], QStringLiteral("User entered voltagedrop when shortcirc. : (feeding point)  0.0   %"));
  enkel_circuit.keuze_kortsluitvermogen_voeding = 2;
  enkel_circuit.kortsluit_spanningsdaling_voeding = 1;
  r = kortsluiting();
  EXPECT_EQ(r[2].left(27), QStringLiteral("Next data at cable distance"));
  // The motors' back-feed that the maximum includes.
  enkel_circuit.incl_terugwerking_en_nauwkeurigheidspanning = true;
  const double bewaard = terugwerking_factor;
  terugwerking_factor = 5;
  EXPECT_EQ(waarde(kortsluiting(), "Backward current of engines"), "5.0   x");
  terugwerking_factor = bewaard;
}

TEST_F(Secties, ShortCircuitSeriesDeviceAndMountingWarning) {
  enkel_veiligheid.fuse_in_serie = true;
  enkel_veiligheid_serie.aanraak_veilig_toegestanetijd_berekend = 0.4;
  enkel_veiligheid_serie.aanraak_veilig_afschakeltemp_berekend = 120;
  enkel_kabel.een_aderig = true;
  enkel_kabel.doorsnedenr = doorsnede_nr(50);
  QStringList r = kortsluiting();
  EXPECT_NE(r.indexOf(QStringLiteral("Second protective device in series:")), -1);
  EXPECT_EQ(waarde(r, "- Allowed short circuit time"), "0.40   [sec]");
  EXPECT_EQ(rij(r, "Due to the short circuit current"), "<none>");
  enkel_kabel.doorsnedenr = doorsnede_nr(70);
  EXPECT_NE(rij(kortsluiting(), "Due to the short circuit current"), "<none>");
  // The series device's touch voltage shows where the main device has one.
  enkel_veiligheid_serie.aanraak_veilig_spanning_berekend = 50;
  enkel_veiligheid.aanraak_veilig_spanning_berekend = 0;
  EXPECT_EQ(rij(kortsluiting(), "- Touch voltage"), "<none>");
  enkel_veiligheid.aanraak_veilig_spanning_berekend = 30;
  EXPECT_EQ(waarde(kortsluiting(), "- Touch voltage"), "50   [V]");
  taal_index = 5;
  EXPECT_EQ(rij(kortsluiting(), "Second"), "<none>");
}

TEST_F(Secties, ArcFlashUsesTheRunsCurrentsAndLeavesTheStoredDataAlone) {
  vlamboog_gegevens[1].kortsluitstroom = 99000;
  vlamboog_gegevens[1].afschakeltijd = 5;
  vlamboog_gegevens[2].kortsluitstroom = 99000;
  const auto bewaard = vlamboog_gegevens;
  // The arcing times as the user gave them on the arc-flash form.
  vlamboog_tijd_gebruiker = {0, 0.05, 0.05};
  const QStringList r = vlamboog();
  vlamboog_tijd_gebruiker = {};
  EXPECT_EQ(r.count(QStringLiteral("Ik                                       :                   25   [kA]")), 1);
  EXPECT_EQ(r.count(QStringLiteral("Ik                                       :                  8.6   [kA]")), 1);
  // 8.4 J/cm² at the panel is 2.0 cal/cm²: class 1, where the J/cm² value would have given class 3.
  const qsizetype paneel = r.indexOf(QStringLiteral("For installation part panel:"));
  ASSERT_NE(paneel, -1);
  EXPECT_EQ(r[paneel + 2], QStringLiteral("  Incidental energy (IEEE/NFPA)          :              8.4/9.4   [J/cm²]"));
  EXPECT_EQ(r[paneel + 3], QStringLiteral("  Risk class                             :                    1   -"));
  EXPECT_EQ(r[paneel + 5], QStringLiteral("  Safe distance (IEEE, 5 J/cm²)          :                   63   [cm]"));
  EXPECT_DOUBLE_EQ(vlamboog_gegevens[1].kortsluitstroom, bewaard[1].kortsluitstroom);
  EXPECT_DOUBLE_EQ(vlamboog_gegevens[1].afschakeltijd, 5);
  EXPECT_DOUBLE_EQ(vlamboog_gegevens[1].energie_IEEE[2], bewaard[1].energie_IEEE[2]);
}

// A 10 kV feeder on an overcurrent relay (IEC normal inverse, 100 A, Tr 0.1 s at 10 x, +10 % on the
// current of its upper edge): the arc at the cable end lasts the relay's time and the opening time of the
// breaker it trips, 0.080 s (IEEE 1584-2002 Table 1). Ibf 8.6 kA, Ia (2) = 8.37 kA, 85 %: M = 7.11 kA /
// 110 A = 64.7, relay 0.1 / 2.97 x 0.14 / (64.7^0.02 - 1) = 0.0542 s, arc 0.134 s. Switchgear (G 153,
// x 0.973) at 46 cm: En = 13.16 J/cm², E = 13.16 x 0.671 x (610 / 460)^0.973 = 11.6 J/cm² (2.78 cal/cm²,
// class 1), DB = 109 cm; the relay's time alone gave 4.7 J/cm², class 0 and 43 cm.
TEST_F(Secties, ArcFlashAtTheEndOfARelaysCableTakesTheBreakersOpeningTime) {
  enkel_circuit.Unet = 10000;
  enkel_circuit.kortsluitstroom_max_symmetrisch = 8600;
  for (int n = 1; n <= max_veiligheidtypen; ++n)
    if (veiligheidstypen.serienr[n] == 2500) enkel_veiligheid.veiligheidtype_volgnr = n;
  enkel_veiligheid.veiligheidtype_serienr = 2500;
  enkel_veiligheid.zekering = 100;
  enkel_veiligheid.Tr_timeshift = 0.1;
  vlamboog_tijd_gebruiker = {};
  const QStringList r = vlamboog();
  test_presenter().meldingen.clear();  // the box-method warning above 600 V
  const qsizetype einde = r.indexOf(QStringLiteral("LOCATION END OF CABLE"));
  ASSERT_NE(einde, -1);
  const qsizetype schakel = r.indexOf(QStringLiteral("For installation part switchgear:"), einde);
  ASSERT_NE(schakel, -1);
  EXPECT_EQ(r[schakel + 2], QStringLiteral("  Incidental energy (IEEE)               :                 11.6   [J/cm²]"));
  EXPECT_EQ(r[schakel + 3], QStringLiteral("  Risk class                             :                    1   -"));
  EXPECT_EQ(r[schakel + 5], QStringLiteral("  Safe distance (IEEE, 5 J/cm²)          :                  109   [cm]"));
}

TEST_F(Secties, ArcFlashRangesAndLanguages) {
  enkel_circuit.kortsluitstroom_max_symmetrisch = 500;
  enkel_circuit.kortsluitstroom_afschakeltijd = 0.2;
  QStringList r = vlamboog(80000);
  EXPECT_NE(rij(r, "  Incidental energy (IEEE) "), "<none>");
  EXPECT_EQ(rij(r, "  Incidental energy (IEEE/NFPA)"), "<none>");
  EXPECT_EQ(waarde(r, "  Incidental energy   "), QStringLiteral("out of range   [J/cm²]"));
  EXPECT_NE(rij(r, QStringLiteral("  Safe distance (IEEE, 5 J/cm²)")), "<none>");
  taal_index = 5;
  r = vlamboog();
  EXPECT_EQ(r.filter(QStringLiteral("  Класс риска")).size(), 8);
  EXPECT_EQ(rij(r, "  Gap"), "<none>");
  vlamboog_gegevens[1].printen = false;
  EXPECT_TRUE(vlamboog().isEmpty());
}

TEST_F(Secties, PanelWiringIsSkippedForSingleCoreCopperPvcInEveryLanguage) {
  enkel_kabel.kabeltype_volgnr = type_met(QStringLiteral("CU"), {QStringLiteral("PVC"), QStringLiteral("PVC"),
                                                                 QStringLiteral("PVC"), QStringLiteral("PVC-U"),
                                                                 QStringLiteral("PVC"), QStringLiteral("ПВХ")});
  enkel_kabel.een_aderig = true;
  for (int taal = 0; taal < 6; ++taal) {
    taal_index = taal;
    EXPECT_TRUE(bedrading().isEmpty()) << taal;
  }
  taal_index = 1;
  enkel_kabel.een_aderig = false;
  enkel_veiligheid.temp_panel = 99;
  int& calibratie = veiligheidstypen.calibratietemp_veiligheid[enkel_veiligheid.veiligheidtype_volgnr];
  const int bewaard = calibratie;
  calibratie = 30;
  EXPECT_EQ(waarde(bedrading(), "Inside panel temperature"), QStringLiteral("30   °C"));
  eenheden_metrisch = false;
  EXPECT_EQ(waarde(bedrading(), "Inside panel temperature"), QStringLiteral("86   °F"));
  EXPECT_TRUE(bedrading(0).isEmpty());
  calibratie = bewaard;
}

TEST_F(Secties, EarthingSizesThresholdsAndTheCapsOfATtSystem) {
  enkel_circuit.nom_stroom = 5.99;
  EXPECT_TRUE(aarding().isEmpty());
  enkel_circuit.nom_stroom = 6;
  enkel_circuit.Unet = 1501;
  EXPECT_TRUE(aarding().isEmpty());
  enkel_circuit.Unet = 1500;
  taal_index = 0;
  enkel_circuit.stelsel = 2;
  enkel_kabel.doorsnedenr = doorsnede_nr(70);
  EXPECT_EQ(waarde(aarding(), "Beschermingsleiding motorkabel"), QStringLiteral("25   [mm²] Cu"));
  enkel_kabel.kabeltype_volgnr = kabeltype_serie(1102);
  enkel_kabel.doorsnedenr = doorsnede_nr(95);
  EXPECT_EQ(waarde(aarding(), "Beschermingsleiding losse draad"), QStringLiteral("35   [mm²] Cu"));
}

TEST_F(Secties, EarthingSizesOfParallelAndSmallConductors) {
  enkel_kabel.parallel = 2;
  taal_index = 0;
  EXPECT_EQ(waarde(aarding(), "Beschermingsleiding motorkabel"), QStringLiteral("2x16   [mm²] Cu"));
  taal_index = 1;
  EXPECT_EQ(waarde(aarding(), "Protective conductor, motor cable"), QStringLiteral("2x16   [mm²] Cu"));
  enkel_kabel.parallel = 1;
  enkel_kabel.doorsnedenr = doorsnede_nr(1.5);
  enkel_circuit.nom_stroom = 200;
  taal_index = 0;
  const QStringList r = aarding();
  EXPECT_EQ(waarde(r, "Beschermingsleiding motorkabel"), QStringLiteral("1,5   [mm²] Cu"));
  EXPECT_EQ(waarde(r, "Beschermingsleiding losse draad"), QStringLiteral("4   [mm²] Cu"));
  EXPECT_EQ(waarde(r, "Aardrail"), QStringLiteral("50   [mm²] Cu"));
  // IEC 60364-5-53 534.4.10: a type 2 SPD's earthing conductor is 6 mm² Cu whatever the line size.
  EXPECT_EQ(waarde(r, "Koppeling met overspanningsbeveiliging"), QStringLiteral("6   [mm²] Cu"));
}

TEST_F(Secties, StandardsOnlyInDutchEnglishAndGermanAndNameIec60287) {
  for (int taal : {3, 4, 5}) {
    taal_index = taal;
    EXPECT_TRUE(normen().isEmpty()) << taal;
  }
  taal_index = 1;
  const QStringList r = normen();
  EXPECT_EQ(waarde(r, "Core insulation heat loss"), "IEC 60287");
  EXPECT_EQ(waarde(r, "Voltage loss per cross section"), "IEC 60287");
  EXPECT_EQ(r.filter(QStringLiteral("Touch safe at short circuit")).size(), 2);
  EXPECT_EQ(rij(r, "High voltage cable"), "<none>");
  enkel_circuit.Unet = 2500;
  enkel_kabel.legwijze = 6;
  EXPECT_EQ(waarde(normen(), "High voltage cable"), "HD 620 S2 part 10C table 7");
}

TEST_F(Secties, AmpacityTableByTheCatalogueCodesAndTheCountry) {
  enkel_kabel.kabeltype_volgnr = type_met(QStringLiteral("AL"), {QStringLiteral("XLPE"), QStringLiteral("XLPE"),
                                                                 QStringLiteral("VPE"), QStringLiteral("PRC"),
                                                                 QStringLiteral("XLPE"), QStringLiteral("XLPE")});
  for (int taal : {0, 1, 2}) {
    taal_index = taal;
    EXPECT_EQ(waarde(normen(), taal == 1 ? "Ampacity" : taal == 0 ? "Stroombelastbaarheid" : "Strombelastbarkeit"),
              "52.B.5")
        << taal;
  }
  taal_index = 1;
  land_index = 1;
  enkel_kabel.een_aderig = true;
  enkel_kabel.afgeschermd = 1;
  enkel_kabel.naast_elkaar = 0;
  EXPECT_EQ(waarde(normen(), "Ampacity"), "4J 3A");
  enkel_kabel.kabeltype_volgnr = type_met(QStringLiteral("CU GRAFEEN"), overal(QStringLiteral("XLPE")));
  enkel_kabel.een_aderig = false;
  enkel_kabel.afgeschermd = 0;
  EXPECT_EQ(rij(normen(), "Ampacity"), QStringLiteral("Ampacity                                 :   2A"));
}

TEST_F(Secties, StandardsOfBelgiumAndTheHarmonicsOfACableWithoutNeutral) {
  land_index = 11;
  enkel_kabel.nul = 0;
  QStringList r = normen();
  EXPECT_NE(r.indexOf(QString(41, QLatin1Char(' ')) + QStringLiteral(":  AREI:2020")), -1);
  EXPECT_EQ(waarde(r, "Touch safe at short circuit"), "Arei 2.4/4.2.3.4");
  EXPECT_EQ(rij(r, "Derating Iz due harmonics"), "<none>");
  enkel_kabel.is_IEC60364 = enkel_kabel.is_NEN1010 = enkel_kabel.is_AREI = enkel_kabel.is_BS7671 = false;
  enkel_kabel.is_NFC15100 = enkel_kabel.is_OVE8101 = enkel_kabel.is_VDE0100 = enkel_kabel.is_NEC = false;
  EXPECT_EQ(waarde(normen(), "Derating Iz due harmonics"), "skin effect");
}

// Germany's overload row names the overload part (VDE 0100-430, 433.1), not the part on thermal effects (-420).
TEST_F(Secties, GermanOverloadRowNamesTheOverloadPart) {
  taal_index = 1;
  land_index = 2;
  const QStringList r = normen();
  EXPECT_EQ(waarde(r, "Iz versus I2 1.45xIn, Ib"), "VDE 0100-430");
  EXPECT_EQ(waarde(r, "Ik versus Im"), "VDE 0100-430");
}

// A US gauge is held to the NEC's ampacity table besides the IEC one; metric sizes and other countries not.
TEST_F(Secties, AUsGaugeNamesTheNecTableBesideTheIecOne) {
  taal_index = 1;
  enkel_kabel.een_aderig = false;
  enkel_kabel.legwijze = 5;
  land_index = 88;
  enkel_kabel.is_awg = systeem_awg;
  const QString iec = waarde(normen(), "Ampacity");
  EXPECT_FALSE(iec.contains(QLatin1String("NEC")));
  land_index = 99;
  EXPECT_EQ(waarde(normen(), "Ampacity"), QStringLiteral("NEC 310.16, ") + iec);
  enkel_kabel.is_awg = systeem_mm2;
  EXPECT_EQ(waarde(normen(), "Ampacity"), iec);
}

TEST_F(Secties, SingleCoreArrangementsAreDrawnRight) {
  enkel_kabel.een_aderig = false;
  enkel_kabel.parallel = 2;
  EXPECT_TRUE(configuraties().isEmpty());
  enkel_kabel.een_aderig = true;
  QStringList r = configuraties();
  EXPECT_EQ(r[1], "SINGLE CORE CABLES, POSSIBLE CONFIGURATIONS");
  EXPECT_EQ(rij(r, "Two parallel"), "<none>");
  // Possibility 4: the second system ends in its own neutral.
  EXPECT_EQ(r.last(), QStringLiteral("                      L3-L2-L1-N2"));
  enkel_kabel.parallel = 3;
  r = configuraties();
  const qsizetype twee = r.indexOf(QStringLiteral("Possibility 2    :    L1-L2-L3-N1"));
  ASSERT_NE(twee, -1);
  EXPECT_EQ(r.mid(twee + 1, 4), (QStringList{QStringLiteral("                        >=30 cm"),
                                             QStringLiteral("                      L3-L2-L1-N2"),
                                             QStringLiteral("                        >=30 cm"),
                                             QStringLiteral("                      L1-L2-L3-N3")}));
  enkel_kabel.parallel = 5;
  print_enkeladerig_configuraties(1, 0, QString(), false, enkel_kabel);
  int onderstreept = 0;
  for (const OpgenomenRegel& g : opname.regels) onderstreept += g.onderstreept;
  EXPECT_EQ(onderstreept, 3);
  EXPECT_EQ(neem_regels().filter(QStringLiteral("Possibility 1")).size(), 3);
  enkel_kabel.supergeleidend.is_supergeleidend = true;
  EXPECT_TRUE(configuraties(true).isEmpty());
}
