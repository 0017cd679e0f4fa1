#include "report/veiligheid_selectiviteit.h"

#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/veiligheidstypen.h"
#include "rapport_omgeving.h"
#include "scripted_presenter.h"

namespace {

const std::array<QString, 6> kop = {"VEILIGHEID", "PROTECTION", "ÜBERSCHUTZEINRICHTUNG",
                                    "DÉCLENCHEUR", "PROTECTION", "БЕЗОПАСНОСТЬ"};

class Veiligheid : public RapportTest {
 protected:
  QStringList print(bool trafo = true, const std::array<QString, 6>& k = kop) {
    print_veiligheid_selectiviteit(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, voorbeveiliging, k,
                                   false, false, trafo, true, true, true, QString(), true);
    return neem_regels();
  }
  static QString waarde(const QString& regel) { return regel.mid(44).trimmed(); }
  // A breaker of kind `soort`, with the circuit of the TT fixture.
  void breaker_van_soort(int soort) {
    zet_tt();
    const int nr = veiligheidtype_van_soort(soort);
    ASSERT_GT(nr, 0) << "no device of kind " << soort << " in the catalogue";
    enkel_veiligheid.veiligheidtype_volgnr = nr;
  }
};

}  // namespace

TEST_F(Veiligheid, KindsWithoutReleasesPrintTypeAndCurrentsOnly) {
  zet_tt();
  const int nr = enkel_veiligheid.veiligheidtype_volgnr;
  const int soort = veiligheidstypen.soort[nr];
  for (int speciaal : {77, 78}) {
    veiligheidstypen.soort[nr] = speciaal;
    const QStringList r = print();
    veiligheidstypen.soort[nr] = soort;
    ASSERT_EQ(r.size(), 5) << speciaal;
    EXPECT_TRUE(r[2].startsWith(QStringLiteral("Type")));
    EXPECT_TRUE(r[4].startsWith(QStringLiteral("Design current (Ib)")));
  }
}

TEST_F(Veiligheid, ShortCircuitTrippingValueTurnsToKiloampereAt1800) {
  zet_tt();
  struct Geval {
    int taal;
    double Ik;
    const char* waarde;
  };
  for (const Geval& g : {Geval{1, 1799.9, "1800   [A]"}, Geval{0, 1800, "1,8   [kA]"}, Geval{1, 1800, "1.8   [kA]"}}) {
    taal_index = g.taal;
    enkel_veiligheid.Ikafschakel = g.Ik;
    const QStringList r = print();
    EXPECT_EQ(waarde(rij(r, g.taal == 0 ? "Afschakelwaarde kortsluiting" : "Tripping value short circuit")),
              QString::fromLatin1(g.waarde))
        << g.Ik;
  }
}

TEST_F(Veiligheid, ContinuousLoadShareOfABreakerByItsFactor) {
  zet_tt();
  for (auto [factor, tekst] : {std::pair{1.0, "80   %"}, std::pair{1.001, "100   %"}, std::pair{1.2501, "110   %"},
                               std::pair{1.37501, "?   %"}}) {
    enkel_veiligheid.prcnt80_is_nvt = factor;
    EXPECT_EQ(waarde(rij(print(), "Continuous average load")), QString::fromLatin1(tekst)) << factor;
  }
}

TEST_F(Veiligheid, ParallelDevicesPrintTheirCountAndTheRatingWithTheUsersCountFirst) {
  zet_motor_met_zekering();
  enkel_veiligheid.zekering = 250;
  enkel_veiligheid.fuse_parallel_ingesteld_door_gebruiker = 3;
  enkel_veiligheid.fuse_parallel_ivm_met_fuse_out_of_range = 2;
  const QStringList r = print();
  EXPECT_EQ(r[3], QStringLiteral("Nominal current (In)                     :              3x2x250   [A]"));
  EXPECT_EQ(rij(r, "Number"), QStringLiteral("Number fuses parallel                        :                    6"));
  enkel_veiligheid.fuse_parallel_ingesteld_door_gebruiker = 1;
  enkel_veiligheid.fuse_parallel_ivm_met_fuse_out_of_range = 1;
  EXPECT_EQ(rij(print(), "Number"), QStringLiteral("<none>"));
}

TEST_F(Veiligheid, ThermalSettingAsCurrentAndMultiples) {
  zet_tt();
  taal_index = 0;
  enkel_circuit.nom_stroom = 100;
  enkel_veiligheid.zekering = 250;
  enkel_veiligheid.th_bev = 9;
  QStringList r = print();
  const int i = r.indexOf(rij(r, "Thermisch ingesteld op"));
  ASSERT_GE(i, 0);
  EXPECT_EQ(waarde(r[i]), QStringLiteral("170   [A]"));
  EXPECT_EQ(r[i + 1], QString(44, ' ') + QStringLiteral("           I> = 170   [A]"));
  EXPECT_EQ(waarde(r[i + 2]), QStringLiteral("Ir = 0,68   x In"));
  EXPECT_EQ(waarde(r[i + 3]), QStringLiteral("I> = 0,68   x In"));
  enkel_veiligheid.th_bev = 0;
  r = print();
  EXPECT_EQ(waarde(rij(r, "Thermisch instelbaar")), QStringLiteral("nee"));
  EXPECT_EQ(rij(r, "Thermisch ingesteld"), QStringLiteral("<none>"));
}

// Two 160 A breakers side by side on 256.6 A are set to 128.3 A each, 0.80 x In: the rows printed the
// design current of the pair, 1.60 x In, a setting no 160 A breaker has.
TEST_F(Veiligheid, DevicesSideBySidePrintEachDevicesSetting) {
  breaker_van_soort(4);
  enkel_circuit.nom_stroom = 256.6;
  enkel_veiligheid.zekering = 160;
  enkel_veiligheid.th_bev = 1;
  enkel_veiligheid.fuse_parallel_ingesteld_door_gebruiker = 2;
  const QStringList r = print();
  const int i = r.indexOf(rij(r, "Thermic adjusted to"));
  ASSERT_GE(i, 0);
  EXPECT_EQ(waarde(r[i]), QStringLiteral("128   [A]"));
  EXPECT_EQ(waarde(r[i + 2]), QStringLiteral("Ir = 0.80   x In"));
}

// Under the USA's and Japan's factor the value of the row is I2 / 1.25, and the rows say so.
TEST_F(Veiligheid, OverloadRowsNameTheCountrysFactor) {
  zet_tt();
  const double bewaard = factor_I2;
  for (const double f : {1.45, 1.25}) {
    factor_I2 = f;
    const QString factor = f > 1.3 ? QStringLiteral("1.45") : QStringLiteral("1.25");
    const QStringList r = print();
    EXPECT_NE(rij(r, "Tripping value overload I2/" + factor), QStringLiteral("<none>")) << f;
    EXPECT_NE(rij(r, "Calculated on Ib in st I2 < " + factor + " x Iz"), QStringLiteral("<none>")) << f;
  }
  factor_I2 = bewaard;
}

TEST_F(Veiligheid, StepUpRatioDividesTheSettingsOnlyOnThePrimarySide) {
  breaker_van_soort(4);
  lijst5& v = enkel_veiligheid;
  enkel_circuit.nom_stroom = 100;
  v.zekering = 250;
  v.th_bev = 9;
  v.stepup.overzet = 2;
  v.magnetische_instelling = 10;
  v.instantaneous = 1;
  v.instantaneous_instelling = 12;
  const int nr = v.veiligheidtype_volgnr;
  const double magnetisch = veiligheidstypen.magnetisch[nr];
  veiligheidstypen.magnetisch[nr] = 98;
  v.stepup.bevlgng_is_prim_op_stepup = true;
  QStringList r = print();
  EXPECT_EQ(waarde(rij(r, "Thermic adjusted to")), QStringLiteral("85   [A]"));
  EXPECT_TRUE(waarde(rij(r, "Magnetic adjusted to")).startsWith(QStringLiteral("5.0   x In")))
      << rij(r, "Magnetic adjusted to").toStdString();
  EXPECT_EQ(waarde(rij(r, "Instantaneous set to")), QStringLiteral("6.0   x In"));
  v.stepup.bevlgng_is_prim_op_stepup = false;
  r = print();
  veiligheidstypen.magnetisch[nr] = magnetisch;
  EXPECT_EQ(waarde(rij(r, "Thermic adjusted to")), QStringLiteral("170   [A]"));
  EXPECT_TRUE(waarde(rij(r, "Magnetic adjusted to")).startsWith(QStringLiteral("10.0   x In")))
      << rij(r, "Magnetic adjusted to").toStdString();
  EXPECT_EQ(waarde(rij(r, "Instantaneous set to")), QStringLiteral("12.0   x In"));
}

TEST_F(Veiligheid, MagneticMultiplesOnlyForLargeDevicesOrHighVoltage) {
  breaker_van_soort(4);
  lijst5& v = enkel_veiligheid;
  const int nr = v.veiligheidtype_volgnr;
  const double magnetisch = veiligheidstypen.magnetisch[nr];
  veiligheidstypen.magnetisch[nr] = 98;
  v.magnetische_instelling = 10;
  v.automaat_tolerantie_magnetisch = 20;
  struct Geval {
    double In;
    int Unet;
    int rijen;
  };
  for (const Geval& g : {Geval{32, 400, 0}, Geval{40, 400, 4}, Geval{32, 3000, 4}}) {
    v.zekering = g.In;
    enkel_circuit.Unet = g.Unet;
    const QStringList r = print();
    const int i = r.indexOf(rij(r, "Magnetic adjusted to"));
    ASSERT_GE(i, 0);
    EXPECT_TRUE(r[i].endsWith(QStringLiteral("x In (+/-20%)")));
    int vervolg = 0;
    while (i + 1 + vervolg < r.size() && r[i + 1 + vervolg].startsWith(QString(44, ' '))) ++vervolg;
    EXPECT_EQ(vervolg, g.rijen) << g.In << " A " << g.Unet << " V";
  }
  for (auto [In, eenheid] : {std::pair{888.7, "[A]"}, std::pair{888.8, "[kA]"}}) {
    v.zekering = In;
    const QStringList r = print();
    EXPECT_EQ(r.filter(QStringLiteral("Im = ")).last().right(4).trimmed(), QString::fromLatin1(eenheid)) << In;
  }
  enkel_circuit.nom_stroom = 0;
  EXPECT_TRUE(print().filter(QStringLiteral("x Ir")).isEmpty()) << "no multiples of a zero design current";
  veiligheidstypen.magnetisch[nr] = magnetisch;
}

TEST_F(Veiligheid, LimitingRowsByKind) {
  zet_tt();
  struct Geval {
    int limiterend;
    QStringList rijen;
  };
  for (const Geval& g : {Geval{0, {"Limiting"}}, Geval{1, {"Limiting", "Limiting value is an estimation"}},
                         Geval{2, {"Limiting", "Limiting kA value is set to"}}}) {
    enkel_veiligheid.limiterend = g.limiterend;
    QStringList gevonden;
    for (const QString& r : print())
      if (r.startsWith(QStringLiteral("Limiting"))) gevonden << r.section(QLatin1Char(':'), 0, 0).trimmed();
    EXPECT_EQ(gevonden, g.rijen) << g.limiterend;
  }
}

TEST_F(Veiligheid, BreakingCapacityNeedsTheTransformerLinkAndAShortCircuitCalculation) {
  zet_tt();
  EXPECT_EQ(waarde(rij(print(true), "Breaking capacity")), QStringLiteral(">=6.0   [kA]"));
  EXPECT_EQ(rij(print(false), "Breaking capacity"), QStringLiteral("<none>"));
  enkel_circuit.doeGeenKortsluitberekening = true;
  EXPECT_EQ(rij(print(true), "Breaking capacity"), QStringLiteral("<none>"));
}

TEST_F(Veiligheid, HeadingOfOneCharacterLeavesTheBlankLineAlone) {
  zet_tt();
  const QStringList r = print(true, {"V", "P", "U", "D", "P", "Б"});
  EXPECT_EQ(r[0], QString());
  EXPECT_TRUE(r[1].startsWith(QStringLiteral("Type")));
}

TEST_F(Veiligheid, UnknownDeviceTypeIsReportedAndPrintedWithTheDefault) {
  zet_tt();
  enkel_veiligheid.veiligheidtype_volgnr = 2500;
  const QStringList r = print();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).contains(QStringLiteral("33365")));
  EXPECT_TRUE(r[2].startsWith(QStringLiteral("Type")));
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, 2500) << "the record itself is left alone";
}

TEST_F(Veiligheid, MotorProtectionPrintsTripClassAndSwitchOffTime) {
  breaker_van_soort(9);
  enkel_veiligheid.Tripclass = 10;
  enkel_veiligheid.Tr_timeshift = 2;
  QStringList r = print();
  EXPECT_EQ(waarde(rij(r, "Trip Class")), QStringLiteral("10"));
  EXPECT_EQ(waarde(rij(r, "Timeshift Tr")), QStringLiteral("2.0   [sec]"));
  EXPECT_EQ(waarde(rij(r, "Switch-off time at 6xIn")), QStringLiteral("12.0   [sec]"));
  enkel_veiligheid.Tr_timeshift = 0;
  r = print();
  EXPECT_EQ(rij(r, "Timeshift Tr"), QStringLiteral("<none>"));
  EXPECT_EQ(rij(r, "Switch-off time"), QStringLiteral("<none>"));
}

TEST_F(Veiligheid, InverseTimeDevicePrintsCurveAndMultiplierButNoTimeShift) {
  breaker_van_soort(10);
  lijst5& v = enkel_veiligheid;
  v.Tr_timeshift = 0.3;
  v.inverse_k_waarde = 80;
  const int nr = v.veiligheidtype_volgnr;
  const int curve = veiligheidstypen.inversetimetype[nr];
  veiligheidstypen.inversetimetype[nr] = 99;
  struct Geval {
    int curve, taal;
    const char* naam;
    bool k;
  };
  for (const Geval& g : {Geval{2, 1, "IEC, very inverse", false}, Geval{22, 1, "I²t=K", true},
                         Geval{19, 1, "", false}, Geval{2, 3, "", false}}) {
    v.inversetimetype = g.curve;
    taal_index = g.taal;
    const QStringList r = print();
    const QString invers = rij(r, g.taal == 1 ? "Invers type" : "Type inverse");
    EXPECT_EQ(waarde(invers), QString::fromUtf8(g.naam)) << g.curve;
    EXPECT_NE(rij(r, g.taal == 1 ? "Time multiplier" : "Multiplicateur"), QStringLiteral("<none>"));
    EXPECT_EQ(rij(r, "Timeshift"), QStringLiteral("<none>"));
    EXPECT_EQ(rij(r, "Constant").startsWith(QStringLiteral("Constant K")) ||
                  rij(r, "Constante K").startsWith(QStringLiteral("Constante K")),
              g.k)
        << g.curve;
  }
  veiligheidstypen.inversetimetype[nr] = curve;
}

TEST_F(Veiligheid, ConditionRowsOfTheCircuit) {
  zet_tt();
  lijst5& v = enkel_veiligheid;
  enkel_kabel.parallel = 1;
  enkel_kabel.nul = 2;
  v.InN50prcnt = false;
  taal_index = 0;
  QStringList r = print();
  EXPECT_EQ(rij(r, "Parallelkabels"), QStringLiteral("<none>"));
  EXPECT_EQ(waarde(rij(r, "Automaat bewaakt nul")), QStringLiteral("nee"));
  EXPECT_EQ(rij(r, "Automaat is uitgelegd voor DC"), QStringLiteral("<none>"));
  EXPECT_EQ(rij(r, "Automaat is geschikt voor hogere freq"), QStringLiteral("<none>"));

  enkel_circuit.acdc_is_ac = false;
  enkel_circuit.freq = 400;
  r = print();
  EXPECT_NE(rij(r, "Automaat is uitgelegd voor DC"), QStringLiteral("<none>"));
  EXPECT_EQ(rij(r, "Automaat is geschikt voor hogere freq"), QStringLiteral("<none>"));
  enkel_circuit.acdc_is_ac = true;
  taal_index = 3;
  EXPECT_EQ(rij(print(), "Disjoncteur spécifique"),
            QStringLiteral("Disjoncteur spécifique pour freq élevé  ") + lijn_rechts_uit(QStringLiteral("non"), 19));

  for (auto [tijd, rij_er] : {std::pair{0.0001, false}, std::pair{0.0002, true}}) {
    v.afwijkende_max_kortsluittijd_doorgebruikeringesteld = tijd;
    taal_index = 1;
    EXPECT_EQ(rij(print(), "Max. short ciruit time") != QStringLiteral("<none>"), rij_er) << tijd;
  }
}

TEST_F(Veiligheid, ElectronicTripSetpointsWithTheFourthCurrentInTwoDecimals) {
  breaker_van_soort(5);
  lijst5& v = enkel_veiligheid;
  v.dt_t1 = 20;
  v.dt_i1 = 1.1;
  v.dt_t2 = 0.4;
  v.dt_t3 = 0.1;
  v.dt_i2 = 6;
  v.dt_t4 = 0.02;
  v.dt_i4 = 10;
  struct Geval {
    int taal;
    const char *drie, *vier;
  };
  for (const Geval& g : {Geval{0, "0,10 sec, 6,0 x In", "0,020 sec, 10,00 x In"},
                         Geval{1, "0.10 sec, 6.0 x In", "0.020 sec, 10.00 x In"}}) {
    taal_index = g.taal;
    const QStringList r = print().filter(QStringLiteral("Elec.trip,"));
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(waarde(r[2]), QString::fromLatin1(g.drie));
    EXPECT_EQ(waarde(r[3]), QString::fromLatin1(g.vier));
  }
}

TEST_F(Veiligheid, PanelTemperatureRowsByCompensation) {
  zet_tt();
  lijst5& v = enkel_veiligheid;
  v.temp_panel = 99;
  v.temp_panel_gecompenseerd = 2;
  QStringList r = print();
  EXPECT_EQ(rij(r, "Inside panel temperature"), QStringLiteral("<none>"));
  EXPECT_EQ(waarde(rij(r, "Circuit breaker is temp compensated ")), QStringLiteral("no"));
  EXPECT_NE(rij(r, "Calibration temperature circuit breaker"), QStringLiteral("<none>"));
  EXPECT_NE(rij(r, "Circuit breakers mount.against each"), QStringLiteral("<none>"));
  v.temp_panel = 45;
  eenheden_metrisch = false;
  EXPECT_TRUE(rij(print(), "Inside panel temperature").endsWith(QStringLiteral("113    °F")));
  v.temp_panel = 99;
  v.temp_panel_gecompenseerd = 1;
  EXPECT_EQ(waarde(rij(print(), "Inside panel temperature")), QStringLiteral("default"));
}

TEST_F(Veiligheid, FuseGetsItsCalibrationTemperatureOnly) {
  zet_motor_met_zekering();
  const QStringList r = print();
  EXPECT_NE(rij(r, "Calibration temperature fuse"), QStringLiteral("<none>"));
  EXPECT_EQ(rij(r, "Circuit breaker is temp"), QStringLiteral("<none>"));
}

TEST_F(Veiligheid, NotesMoveUpAndLongNotesStandOnTheirOwnLines) {
  zet_tt();
  lijst5& v = enkel_veiligheid;
  const QString label = QStringLiteral("Note for the start-up commissioner       :  ");
  v.note1 = QStringLiteral("x");
  v.note2.clear();
  v.note3 = QStringLiteral("Set Ir to 0.9");
  QStringList r = print();
  EXPECT_EQ(r.last(), label + QStringLiteral("Set Ir to 0.9"));

  const QString veertig(40, 'a');
  v.note1 = v.note2 = v.note3 = veertig;
  r = print();
  EXPECT_EQ(r.mid(r.size() - 3), (QStringList{label + veertig, QString(40, ' ') + veertig, QString(40, ' ') + veertig}));
  v.note3 = veertig + QLatin1Char('b');
  r = print();
  EXPECT_EQ(r.mid(r.size() - 4),
            (QStringList{label, "     " + veertig, "     " + veertig, "     " + veertig + QLatin1Char('b')}));
}
