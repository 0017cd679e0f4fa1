// The defaults file as the program reads it: the authored file, and copies of it with one fault or one
// registry setting changed.
#include "model/kabeldef.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "common/instellingen.h"
#include "common/register.h"
#include "common/tekstbestand.h"
#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/veiligheidstypen.h"
#include "schone_toestand.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"

namespace {
const char* const registerwaarden[] = {"prijs_kg_cu",
                                       "prijs_kg_al",
                                       "prijs_kg_p",
                                       "prijsmontageuur",
                                       "prijskorting",
                                       "kwh_tarief",
                                       "kapitalisatie_kabelprijs",
                                       "kapitalisatie_uurprijs",
                                       "kapitalisatie_energie",
                                       "country",
                                       "gradenCF",
                                       "kabel_parallel_max"};

QString reg(const char* naam) {
  return lees_registry_string(registersleutel, QString::fromLatin1(naam));
}
void zet_reg(const char* naam, const QString& w) {
  schrijf_registry_string(registersleutel, QString::fromLatin1(naam), w);
}


class KabeldefBestand : public EigenCatalogi {
 protected:
  void SetUp() override {
    oude_programmamap = programmamap;
    programmamap = test_data_map();
    // The mains defaults that the first-run dialog stores.
    for (auto [naam, waarde] :
         {std::pair{"Voltage_MS", "10000"}, {"Voltage_LS", "400"}, {"Hz", "50"}, {"ACDC", "AC"}})
      schrijf_registry_string(registersleutel, QString::fromLatin1(naam), QString::fromLatin1(waarde));
    for (const char* n : registerwaarden) zet_reg(n, QString());
    TekstBestand f;
    ASSERT_TRUE(f.open_lezen(geautoriseerd()));
    while (!f.eof()) regels.push_back(f.lees_regel());
  }
  void TearDown() override {
    programmamap = oude_programmamap;
    taal_index = 1;
  }

  static QString geautoriseerd() { return test_data_map() + QStringLiteral("/DataAlg/kabel.def"); }

  // Index of the line `n` lines after the first line that starts with `begin` (from line `vanaf`).
  int zoek(const QString& begin, int n = 0, int vanaf = 0) const {
    for (int i = vanaf; i < static_cast<int>(regels.size()); ++i)
      if (regels[i].startsWith(begin)) return i + n;
    ADD_FAILURE() << "no line " << begin.toStdString();
    return 0;
  }
  void zet(int i, const QString& waarde) { regels[i] = regels[i].left(kabeldef_labelbreedte) + waarde; }

  // Writes the lines as the program's own text file and reads it.
  void lees() {
    const QString naam = map.path() + QStringLiteral("/kabel.def");
    TekstBestand f;
    ASSERT_TRUE(f.open_schrijven(naam));
    for (const QString& r : regels) f.schrijf_regel(r);
    f.sluit();
    initialiseer_variabelen(naam, -1);
  }

  QTemporaryDir map;
  std::vector<QString> regels;
  QString oude_programmamap;
};

TEST_F(KabeldefBestand, AuthoredFileReadsWithoutAnyMessageIntoEveryModule) {
  initialiseer_variabelen(geautoriseerd(), -1);
  EXPECT_TRUE(test_presenter().meldingen.empty()) << test_presenter().meldingen[0].regel(0).toStdString();
  EXPECT_TRUE(test_presenter().eenvoudig.empty());
  EXPECT_TRUE(test_platform().stops.empty());

  // IEC 60364-5-52 reference conditions and IEC 60909-0 voltage factors.
  EXPECT_EQ(enkel_kabel.temp_amb, 30);
  EXPECT_EQ(enkel_kabel.temp_amb_ground_kabeldef, 20);
  EXPECT_DOUBLE_EQ(rekenparameters.spanningsfactor_c_max, 1.10);
  EXPECT_DOUBLE_EQ(rekenparameters.spanningsfactor_c_min_ls, 0.95);
  EXPECT_DOUBLE_EQ(rekenparameters.netvermogen_max, 500e6);
  EXPECT_TRUE(rekenparameters.trafobeveiliging_tonen);
  EXPECT_FALSE(rekenparameters.generatoren_niet_meetellen);
  // The transformer of the module's power (630 kVA x 0.9) from the transformer data.
  EXPECT_DOUBLE_EQ(rekenparameters.trafo_grootte_kva, 630.0);
  EXPECT_GT(rekenparameters.trafo_uk_procent, 3.9);
  EXPECT_GT(rekenparameters.trafo_kortsluitverlies, rekenparameters.trafo_nullastverlies);
  // The file's conductor constants replace the start values.
  EXPECT_DOUBLE_EQ(rho_cu, 0.017241);
  EXPECT_DOUBLE_EQ(alpha_al, 0.00403);
  EXPECT_EQ(munteenheid, QStringLiteral("EUR"));
  EXPECT_EQ(kleur_invulform_algemeen, kleur_invulform_algemeen_vast);
  EXPECT_EQ(kleur_tweede_route, kleur_tweede_route_vast);

  // Each default record reached its module.
  EXPECT_EQ(enkel_kabel.kabeltype_serienr, 100);
  EXPECT_EQ(trafo_hs_kabel.kabeltype_serienr, 206);
  EXPECT_EQ(pv_blok81_kabel.kabeltype_serienr, 168);
  EXPECT_DOUBLE_EQ(enkel_kabel_route2.lengte, 1.0);
  EXPECT_DOUBLE_EQ(kabel_vorig_route2.lengte, 50.0);
  EXPECT_EQ(verdeelnet_kabels[2000].legwijze, legwijze_D_grond);
  EXPECT_DOUBLE_EQ(verdeelnet_kabels_route2[2000].lengte, 1.0);
  EXPECT_DOUBLE_EQ(generator_circuits[6].kW, 200.0);
  EXPECT_EQ(verdeelnet_veiligheden_serie[2000].veiligheidtype_serienr, 136);
  EXPECT_EQ(trafo_veiligheid.veiligheidtype_serienr, 2410);
  EXPECT_EQ(reserve_segment_veiligheden_2[2000].veiligheidtype_serienr, 136);
  EXPECT_EQ(enkel_veiligheid.freqomv.fo_ingangsharmonischen, 35);
  EXPECT_EQ(verdeelnet_kabels[9].grond_intermittend_array[7], 100) << "the standard day of a 100 % peak";
  EXPECT_DOUBLE_EQ(enkel_veiligheid.softst.ss_aanloopstroom, 3.5);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.stepup.overzet, 1.0) << "step-up part reset after the record";
  // The extra supply cables went into every device record of the list.
  EXPECT_EQ(generator_veiligheden_serie[6].extrakabel[3].doorsnedenr, 12);
  EXPECT_EQ(stamkabel_blok41_veiligheden_serie[2000].extrakabel[1].parallel, 1);

  // Trunk-cable rows: section 6 then the row reset.
  EXPECT_EQ(stamkabels[2000].fase_nul_spanning, 230);
  EXPECT_EQ(stamkabels[2000].sub_circuit[56], 51);
  EXPECT_DOUBLE_EQ(stamkabels[7].sub_lengte[56], 1.0);
  EXPECT_DOUBLE_EQ(stamkabels[7].sub_lengte[55], 0.0);

  // Tools and user types.
  EXPECT_EQ(vlamboog_gegevens[1].werkafstand, 61);
  EXPECT_EQ(verversdebiet.ventilatievoud, 4);
  EXPECT_EQ(kastventilatie.kleurdiepte, 50);
  EXPECT_EQ(sil_gegevens.component21, QStringLiteral("Safety PLC"));
  EXPECT_EQ(pv_blok80_circuit.Unet, 800);
  EXPECT_EQ(pv_blok81_circuit.freq, 50);
  EXPECT_DOUBLE_EQ(pv_blok80_circuit.nom_stroom, 10.0);
  EXPECT_DOUBLE_EQ(kabeldef_user_veiligheden[8].user_punt_tijd[20], 100000.0);
  EXPECT_EQ(kabeldef_user_kabels[2].kern_materiaal, QStringLiteral("AL"));
  EXPECT_EQ(kabeldef_user_kabels[2].doorsneden_max, 15);
  EXPECT_DOUBLE_EQ(kabeldef_user_kabels[1].buitendiameter[15], 66.0);
}

TEST_F(KabeldefBestand, VersionMismatchShowsTheMessageEndsTheProgramAndReadsNothingFurther) {
  zet(1, regels[1].mid(kabeldef_labelbreedte) + QStringLiteral(" "));
  zet(zoek(QStringLiteral("Hints on all forms")), QStringLiteral("J"));
  hints_aan = false;
  taal_index = 7;
  lees();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& m = test_presenter().meldingen[0];
  EXPECT_EQ(m.args.soort, melding_fout);
  EXPECT_TRUE(m.args.tekst[1][0].startsWith(QStringLiteral("Wrong version of the defintionfile \"")));
  EXPECT_TRUE(m.args.tekst[1][0].endsWith(QStringLiteral(" in Kabel.def instead of ") + versietekst +
                                          QStringLiteral(" in Ampora(x).exe), ")));
  EXPECT_EQ(m.args.tekst[0][1],
            QStringLiteral("  of u heb op een ander account aangemeld in (administrator/UAC)!"));
  EXPECT_EQ(taal_index, 1);
  EXPECT_EQ(test_platform().stops, std::vector<int>{3});
  EXPECT_FALSE(hints_aan);
}

TEST_F(KabeldefBestand, MissingLineInTheCablesIsReportedOnceAndTheLaterSectionsStillReadRight) {
  regels.erase(regels.begin() + zoek(QStringLiteral("---- Section 3, Cable 5"), 30));
  lees();
  ASSERT_EQ(test_presenter().eenvoudig.size(), 1u);
  EXPECT_TRUE(test_presenter().eenvoudig[0].startsWith(QStringLiteral("error in def file, end of cables (")));
  // The shifted section leaves default cables without a type number, which the type look-up reports
  // (whatever project came before: New keeps nothing of it); nothing else is reported.
  EXPECT_FALSE(test_presenter().meldingen.empty());
  for (const auto& m : test_presenter().meldingen)
    EXPECT_TRUE(m.regel(0).contains(QStringLiteral("converting cable type serial number (nr. 0)")))
        << m.regel(0).toStdString();
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, 136);
  EXPECT_EQ(pv_blok80_veiligheid.veiligheidtype_serienr, 1380);
  EXPECT_DOUBLE_EQ(rho_cu, 0.017241);
  EXPECT_EQ(kabeldef_user_kabels[8].kern_materiaal, QStringLiteral("CU"));
}

TEST_F(KabeldefBestand, ValueThatDoesNotConvertIsReportedAndTheInitialisationGoesOn) {
  zet(zoek(QStringLiteral("rho_cu:")), QStringLiteral("0,017241"));
  lees();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(1).contains(QStringLiteral("0,017241")));
  EXPECT_DOUBLE_EQ(rho_cu, 0.0183) << "keeps the value of the step before the file";
  EXPECT_DOUBLE_EQ(alpha_cu, 0.00393);
  EXPECT_EQ(gids_actief, 1) << "the steps after the file ran";
}

TEST_F(KabeldefBestand, ASizeSystemTheTablesDoNotHaveIsReportedAndNotTaken) {
  zet(zoek(QStringLiteral("is_awg:")), QStringLiteral("7"));
  lees();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(1).contains(QStringLiteral("outside 0..3")));
  EXPECT_GE(enkel_kabel.is_awg, 0);
  EXPECT_LE(enkel_kabel.is_awg, 3);
}

TEST_F(KabeldefBestand, RegistryPricesWinFromZeroAndOtherwiseTakeTheFileValue) {
  const int regel = zoek(QStringLiteral("prijs_kg_cu:"));
  zet_reg("prijs_kg_al", QStringLiteral("3.5"));
  zet_reg("prijs_kg_p", QStringLiteral("-0.5"));
  zet_reg("kwh_tarief", formatteer_real(0));
  zet_reg("prijskorting", QStringLiteral("0"));
  zet(regel, QStringLiteral("8.5"));
  lees();
  EXPECT_DOUBLE_EQ(prijs_kg_cu, 8.5);
  EXPECT_EQ(reg("prijs_kg_cu"), formatteer_real(8.5)) << "absent: the file's price is stored";
  EXPECT_DOUBLE_EQ(prijs_kg_al, 3.5);
  EXPECT_DOUBLE_EQ(prijs_kg_p, 2.0);
  EXPECT_EQ(reg("prijs_kg_p"), formatteer_real(2.0));
  EXPECT_EQ(prijskorting, 0);
  EXPECT_DOUBLE_EQ(kwh_tarief, 0) << "a confirmed 0 is the user's price";

  // At the next New the stored price comes back, and the other defaults are reset.
  zet(regel, QStringLiteral("9.9"));
  prijs_kg_al = 1;
  lees();
  EXPECT_DOUBLE_EQ(prijs_kg_cu, 8.5);
}

TEST_F(KabeldefBestand, CountryUnitsAndParallelCountComeFromTheRegistry) {
  const std::pair<const char*, bool> graden[] = {
      {"", true}, {"true", true}, {"TrUe", true}, {"FALSE", false}, {"nee", false}};
  for (auto [tekst, metrisch] : graden) {
    zet_reg("gradenCF", QString::fromLatin1(tekst));
    lees();
    EXPECT_EQ(eenheden_metrisch, metrisch) << tekst;
  }
  EXPECT_EQ(kabel_parallel_max, 10);
  EXPECT_EQ(reg("kabel_parallel_max"), QStringLiteral("10"));
  zet_reg("kabel_parallel_max", QStringLiteral("6"));
  zet_reg("country", QStringLiteral("2"));
  lees();
  EXPECT_EQ(kabel_parallel_max, 6);
  EXPECT_EQ(land_index, 2);
  // A stored count the settings form would refuse is no setting: the file's count holds and is stored.
  zet_reg("kabel_parallel_max", QStringLiteral("50"));
  lees();
  EXPECT_EQ(kabel_parallel_max, 10);
  EXPECT_EQ(reg("kabel_parallel_max"), QStringLiteral("10"));
  EXPECT_EQ(verdeelnet_kabels[17].brandklassen.land, 2);
  EXPECT_EQ(verdeelnet_kabels[17].afgeschermd, afscherming_HD603)
      << "ground cables abroad get the HD 603 screen";
}

TEST_F(KabeldefBestand, CyclicLoadChoiceFollowsBothFlags) {
  const int eerste = zoek(QStringLiteral("grond_intermittend: cyclic load in the ground"));
  const struct {
    const char* a;
    const char* b;
    int keuze;
  } gevallen[] = {{"N", "J", 0}, {"J", "J", 2}, {"Y", "Y", 2}, {"J", "N", 1}};
  for (const auto& g : gevallen) {
    zet(eerste, QString::fromLatin1(g.a));
    zet(eerste + 1, QString::fromLatin1(g.b));
    lees();
    EXPECT_EQ(enkel_kabel.grond_intermittend_keuze, g.keuze) << g.a << g.b;
  }
}

TEST_F(KabeldefBestand, DutchFireDefaultsSilLanguageBlockAndSingleCoreCode) {
  zet(zoek(QStringLiteral("een_aderig:")), QStringLiteral("1"));
  zet(zoek(QStringLiteral("een_aderig:"), 0, zoek(QStringLiteral("---- Section 3, Cable 2"))),
      QStringLiteral("2"));
  taal_index = 0;
  lees();
  EXPECT_EQ(enkel_kabel.brandklassen.Bouwklasse, 9);
  EXPECT_EQ(verdeelnet_kabels[3].brandklassen.Weitere_Zuordnung, 2);
  EXPECT_EQ(sil_gegevens.component1, QStringLiteral("Sensor"));
  EXPECT_EQ(sil_gegevens.component11, QStringLiteral("Druktransmitter"));
  EXPECT_TRUE(enkel_kabel.een_aderig);
  EXPECT_FALSE(trafo_kabel.een_aderig) << "only 1 means single-core";

  taal_index = 9;
  lees();
  EXPECT_EQ(taal_index, 1) << "an index outside 0..5 becomes English and stays so";
  EXPECT_EQ(sil_gegevens.component11, QStringLiteral("Pressure transmitter"));
  EXPECT_EQ(enkel_kabel.brandklassen.Bouwklasse, 0);
}

TEST_F(KabeldefBestand, UserCurvesStartAtOneHundredthAndEndAtOneHundredThousandSeconds) {
  const int titel = zoek(QStringLiteral("---- User device 3"));
  zet(zoek(QStringLiteral("Point 1 of the first (lower) curve: time"), 0, titel), QStringLiteral("0.5"));
  zet(zoek(QStringLiteral("Point 10 of the first (lower) curve: time"), 0, titel), QStringLiteral("5000"));
  lees();
  EXPECT_DOUBLE_EQ(kabeldef_user_veiligheden[3].user_punt_tijd[1], 0.01);
  EXPECT_DOUBLE_EQ(kabeldef_user_veiligheden[3].user_punt_tijd[10], 100000.0);
}

TEST_F(KabeldefBestand, PvDivisorBelowOneTenthCountsAsOne) {
  zet(zoek(QStringLiteral("Divisor of the string voltage")), QStringLiteral("0"));
  zet(zoek(QStringLiteral("Panels in series per string")), QStringLiteral("15"));
  lees();
  EXPECT_DOUBLE_EQ(projectblok_f.veld_11, 1.0);
  EXPECT_EQ(pv_blok81_circuit.Unet, 15 * 40);
}
}  // namespace
