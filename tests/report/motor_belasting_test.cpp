#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/modules.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "rapport_omgeving.h"
#include "report/belasting.h"
#include "report/motorgegevens.h"
#include "scripted_presenter.h"

namespace {

// Fixture with one helper per part of the report. Neither helper sets up a circuit, so a test has
// to do that before it prints.
class MotorBelasting : public RapportTest {
 protected:
  QStringList motor() {
    print_motorgegevens(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, true, false);
    return neem_regels();
  }
  // Prints the inrush section and the general load section one after the other and returns them as
  // one list. For a circuit without inrush current the first adds nothing, and the list starts
  // with the rows of the second.
  QStringList belasting() {
    print_belasting_inschakelstroom(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, true, false);
    print_belasting(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, true, false);
    return neem_regels();
  }
};

}  // namespace

TEST_F(MotorBelasting, MotorSectionOnlyForMotorCircuits) {
  zet_motor_met_zekering();
  // The motor record is complete, so the circuit code alone decides here that the section stays
  // empty, heading included.
  for (int code : {0, 17, 18, 34, 44, 51, 60}) {
    enkel_veiligheid.circuit = code;
    EXPECT_TRUE(motor().isEmpty()) << code;
  }
}

TEST_F(MotorBelasting, DcMotorHasNoPowerFactorAndStarDeltaNamesItsContactors) {
  zet_motor_met_zekering();
  enkel_veiligheid.circuit = 20;
  taal_index = 0;
  EXPECT_EQ(rij(motor(), "Wijze van aanloop"),
            QStringLiteral("Wijze van aanloop                        :  Ster-driehoek (3 relais)"));
  // On direct current the row for the power factor is left out, not printed with a value of 1.
  enkel_circuit.acdc_is_ac = false;
  EXPECT_EQ(rij(motor(), "Arbeidsfactor"), QStringLiteral("<none>"));
}

TEST_F(MotorBelasting, FrenchGetsFrenchStartingTexts) {
  zet_motor_met_zekering();
  taal_index = 3;
  EXPECT_TRUE(rij(motor(), "Mode de démarrage").endsWith(QStringLiteral("Démarrage direct")));
}

TEST_F(MotorBelasting, RatedCurrentIsBoldInTheValueColumn) {
  zet_motor_met_zekering();
  // Printed directly, because motor() returns the text without the bold flag. The row before it is
  // checked too, to show that bold is limited to the current.
  print_motorgegevens(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, true, false);
  EXPECT_EQ(opname.regels[3].tekst, QStringLiteral("Current (In)                             :                   55   [A]"));
  EXPECT_TRUE(opname.regels[3].vet);
  EXPECT_FALSE(opname.regels[2].vet);
}

TEST_F(MotorBelasting, StartingCurrentFallbackIsReportedWithTheLanguagesCallSite) {
  zet_motor_met_zekering();
  taal_index = 2;
  enkel_circuit.nom_stroom = 10;
  const double bewaard = nom_stroom_min;
  // Raises the lower limit above the 10 A of this circuit, so that the ratio of starting to rated
  // current cannot be worked out the normal way. The section then reports it and prints 1,00.
  nom_stroom_min = 100;
  const QStringList r = motor();
  // Put back before the first ASSERT, which could otherwise leave the test with the changed limit
  // still in force.
  nom_stroom_min = bewaard;
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.tekst[2][1], QStringLiteral("Fehler nr. 4002"));
  EXPECT_TRUE(rij(r, "Anlaufstrom").endsWith(QStringLiteral("1,00   (Ia/In)")));
}

TEST_F(MotorBelasting, NoDesignCurrentGivesNotApplicableInsteadOfADivisionByZero) {
  zet_motor_met_zekering();
  // The starting current is printed as a ratio to the rated current, Ia/In, which has no value at
  // 0 A. The same holds for the inrush ratio of the load below.
  enkel_circuit.nom_stroom = 0;
  EXPECT_TRUE(rij(motor(), "Starting current").contains(QStringLiteral("n/a")));
  enkel_veiligheid.circuit = 52;
  EXPECT_TRUE(rij(belasting(), "Inrushcurrent").contains(QStringLiteral("n/a")));
}

TEST_F(MotorBelasting, InrushLoadPrintsBothSectionsAndMotorOnlyTheCommonRows) {
  zet_tt();
  enkel_veiligheid.circuit = 52;
  enkel_circuit.aanloopstroom = 4;
  QStringList r = belasting();
  EXPECT_EQ(r[1], QStringLiteral("LOAD WITH INRUSH CURRENT"));
  // The two labels differ by a space and belong to different sections: "Inrushcurrent" and "Inrush
  // current". Both show the same 4.0, with the unit in brackets in the second.
  EXPECT_EQ(rij(r, "Inrushcurrent"), QStringLiteral("Inrushcurrent                            :                  4.0   Ii/In"));
  EXPECT_EQ(rij(r, "Inrush current "), QStringLiteral("Inrush current                           :                  4.0   (Ii/In)"));
  zet_motor_met_zekering();
  r = belasting();
  EXPECT_TRUE(r[0].startsWith(QStringLiteral("3e Harmonic")));
}

TEST_F(MotorBelasting, PowerFromExactly1990kWIsInMegawatt) {
  zet_tt();
  // The limit is compared with the power before rounding: 1989.9 is printed as 1990 kW, while
  // 1990.0 itself already becomes 2.0 MW.
  for (auto [kW, regel] : {std::pair{1989.9, "1990   [kW]"}, std::pair{1990.0, "2.0   [MW]"}}) {
    enkel_circuit.kW = kW;
    EXPECT_TRUE(rij(belasting(), "Power  ").endsWith(QString::fromLatin1(regel))) << kW;
  }
}

TEST_F(MotorBelasting, NeutralRowsShowTheReducedPhaseCurrentFirst) {
  zet_tt();
  // An asymmetry of 20 % lowers one phase to 80 A beside the full 100 A, and the label names both.
  // Without asymmetry neither neutral row is printed.
  enkel_circuit.asymmetrie = 20;
  enkel_circuit.nom_stroom = 100;
  EXPECT_EQ(rij(belasting(), "Neutral current"),
            QStringLiteral("Neutral current (phase 80, 100 A)        :                  2.9   A"));
  enkel_circuit.asymmetrie = 0;
  EXPECT_EQ(rij(belasting(), "Neutral current"), QStringLiteral("<none>"));
  EXPECT_EQ(rij(belasting(), "Voltage on the neutral"), QStringLiteral("<none>"));
}

TEST_F(MotorBelasting, PvYieldWithoutLossesIsNotApplicable) {
  zet_pv();
  // A yield of 1.0 means no losses at all, which is treated as not filled in. An inverter
  // efficiency of 0 gives the same "n/a", since no panel power can be worked back through it.
  enkel_circuit.zonnepaneelomv.werkelijkeopbrengst = 1.0;
  EXPECT_TRUE(rij(belasting(), "PV yield panels  ").endsWith(QStringLiteral("n/a   kW")));
  enkel_circuit.zonnepaneelomv.werkelijkeopbrengst = 0.85;
  enkel_circuit.zonnepaneelomv.rendementomvormer = 0;
  EXPECT_TRUE(rij(belasting(), "PV yield panels  ").endsWith(QStringLiteral("n/a   kW")));
}

// The panel power is worked back through the inverter: a DC cable that kept the print flag of an
// earlier AC choice prints no PV rows.
TEST_F(MotorBelasting, ADcCablePrintsNoPvRows) {
  zet_pv();
  enkel_circuit.zonnepaneelomv.werkelijkeopbrengst = 0.85;
  // First proves that the row is there on alternating current, so that its absence below comes
  // from the change to DC.
  ASSERT_NE(rij(belasting(), "PV yield panels  "), QStringLiteral("<none>"));
  enkel_circuit.acdc_is_ac = false;
  enkel_circuit.fasen_is_3 = false;
  EXPECT_EQ(rij(belasting(), "PV yield panels  "), QStringLiteral("<none>"));
  EXPECT_EQ(rij(belasting(), "PV yield panels on site"), QStringLiteral("<none>"));
}

TEST_F(MotorBelasting, DimensioningAndLoadProfileRows) {
  zet_tt();
  taal_index = 0;
  enkel_kabel.overdimensionering = 25;
  // With both settings on, running time and the 24/7 percentage get a row each, and the combined
  // row "Belasting, looptijd etc." gives way to them.
  enkel_kabel.korterelevensduur = 1;
  enkel_kabel.kontinuebelasting_enmaximaal = 1;
  const QStringList r = belasting();
  EXPECT_EQ(rij(r, "Over/onder"), QStringLiteral("Over/onder gedimensioneerd               :                   25   %"));
  EXPECT_NE(rij(r, "Belasting; looptijd"), QStringLiteral("<none>"));
  EXPECT_NE(rij(r, "Belastingspercentage 24/7"), QStringLiteral("<none>"));
  EXPECT_EQ(rij(r, "Belasting, looptijd etc."), QStringLiteral("<none>"));
}

TEST_F(MotorBelasting, SixthLanguageStaticLoadPrintsItsOwnRowsOnly) {
  zet_tt();
  taal_index = 5;
  enkel_circuit.zonnepaneelomv.PV_geg_afdrukken = true;
  enkel_circuit.zonnepaneelomv.rendementomvormer = 0.97;
  enkel_circuit.zonnepaneelomv.werkelijkeopbrengst = 0.85;
  QStringList labels;
  // Keeps what stands before the first colon. Comparing the whole list checks the order as well,
  // and an extra row in another language makes it fail. The first entry is the empty line at the
  // top.
  for (const QString& r : belasting()) labels << r.section(QLatin1Char(':'), 0, 0).trimmed();
  EXPECT_EQ(labels, (QStringList{"", "НАЛОГОВЫЙ", "Несимметричная нагрузка", "Нейтральный ток(фазный 11,7, 14,6 A)",
                                 "Напряжение на нейтрали", "PV панели доходности", "Эффективность PV инвертора",
                                 "PV панели доходности на месте"}));
}

// The life and life-cycle forms' print boxes print their figures as the forms show them: the life of a
// cable in air halfway between 30 °C and its maximum, fully loaded all year, is x = 0.5 and 62 years; the
// CO2 figures in the forms' units, a production of 3999 kg as 4 ton.
TEST_F(MotorBelasting, LifeAndLifeCycleFiguresArePrintedWhenTheirBoxesAreTicked) {
  zet_tt();
  // This setting is shared with other tests; the last line of the test restores it.
  const int referentie_was = levensduur_referentietemp;
  levensduur_referentietemp = 40;
  lijst2& k = enkel_kabel;
  k.legwijze = 1;
  k.temp_amb = 30;
  k.temp_core_maxbedrijfstemp = kabeltypen.kabelmaxbedrijfstemp[k.kabeltype_volgnr];
  // Halfway means, for a maximum of 90 °C, 30 + 60 / 2 = 60 °C, so the rise is half of what is
  // allowed and x = 0.5.
  k.kbl_adertemp = 30 + (k.temp_core_maxbedrijfstemp - 30) / 2.0;
  k.korterelevensduur = 0;
  // Clears the ageing data first; done after the next line it would wipe the 20000 hours.
  k.ageing = {};
  k.ageing.uren_maxbedrijfstemp_20000h = 20000;
  enkel_circuit.bedrijfs_uren = 8760;
  enkel_circuit.werkelijke_werktuig_belasting = 100;
  // Given in kg, and each row has its own unit: 3999 kg becomes 4 ton, 2.5 kg of transport 2500 g,
  // and 4e9 kg 4 Mton. The total adds the 3999 + 2.5 + 2.5 = 4004 kg of the other three.
  k.LCA_CO2.emissie_productie = 3999;
  k.LCA_CO2.emissie_materiaal = 2.5;
  k.LCA_CO2.emissie_transport = 2.5;
  k.LCA_CO2.emissie_energieverlies = 4e9;
  k.LCA_CO2.emissie_totaal = 4e9 + 4004;
  QStringList r = belasting();
  EXPECT_EQ(rij(r, "Estimated lifetime"), QStringLiteral("<none>"));
  EXPECT_EQ(rij(r, "CO2 emission"), QStringLiteral("<none>"));

  // The same figures were left out above; from here on the two print flags bring them into the
  // report.
  k.ageing.afdrukken = true;
  k.LCA_CO2.afdrukken = true;
  r = belasting();
  EXPECT_EQ(waarde(r, "Estimated lifetime"), QStringLiteral("62   years"));
  EXPECT_EQ(waarde(r, "CO2 emission production"), QStringLiteral("≈4   [ton CO2]"));
  EXPECT_EQ(waarde(r, "CO2 emission material"), QStringLiteral("≈2   [kg CO2]"));
  EXPECT_EQ(waarde(r, "CO2 emission transport"), QStringLiteral("≈2500   [g CO2]"));
  EXPECT_EQ(waarde(r, "CO2 emission energy loss"), QStringLiteral("≈4   [Mton CO2]"));
  EXPECT_EQ(waarde(r, "CO2 emission total"), QStringLiteral("≈4   [Mton CO2]"));
  EXPECT_TRUE(test_presenter().meldingen.empty());

  // A maximum that leaves no room for an estimate prints none, as the form shows none.
  k.temp_amb = 20;
  k.temp_core_maxbedrijfstemp = 25;
  taal_index = 0;
  r = belasting();
  EXPECT_EQ(waarde(r, "Schatting van de levensduur"), QStringLiteral("-   jaar"));
  // The list was still empty before this print, so the one message belongs to the maximum of 25
  // °C.
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  levensduur_referentietemp = referentie_was;
}
