#include "rapport_omgeving.h"

#include <QDir>
#include <QFile>
#include <cmath>

#include "app/berekening.h"
#include "common/instellingen.h"
#include "common/printerlogo.h"
#include "common/register.h"
#include "common/woorden.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/kabeltypen.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/projektinfo.h"
#include "model/registerdefaults.h"
#include "model/veiligheidstypen.h"
#include "report/paginakader.h"
#include "report/schema.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "testcircuit.h"

namespace {

struct Beginstand {
  lijst1 circuit, vb_circuit;
  lijst2 kabel, kabel2;
  lijst5 veiligheid, serie, voorbeveiliging;
  doorsnede_reeks doorsneden;
  doorsnede_namenreeks namen;
  QString eenheid;
  std::array<vlamboog_locatie, 3> vlamboog;
};
Beginstand beginstand;

QString golden_map() { return test_bron_map() + QStringLiteral("/tests/report/golden"); }

}  // namespace

void RapportTest::SetUpTestSuite() {
  // Once per run: every suite starts from the same loaded state, whatever the suite before it left.
  static bool geladen = false;
  if (geladen) return;
  geladen = true;
  programmamap = test_data_map();
  schrijf_registry_string(registersleutel, "Voltage_LS", "400");
  schrijf_registry_string(registersleutel, "Voltage_MS", "10000");
  schrijf_registry_string(registersleutel, "Hz", "50");
  schrijf_registry_string(registersleutel, "ACDC", "AC");
  initialiseer_variabelen(test_data_map() + "/DataAlg/kabel.def", -1);
  beginstand = {enkel_circuit,    voorbeveiliging_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid,
                enkel_veiligheid_serie, voorbeveiliging,   doorsneden,  doorsnede_namen,    eenheid_doorsnede,
                vlamboog_gegevens};
}

void RapportTest::SetUp() {
  enkel_circuit = beginstand.circuit;
  voorbeveiliging_circuit = beginstand.vb_circuit;
  enkel_kabel = beginstand.kabel;
  enkel_kabel_route2 = beginstand.kabel2;
  enkel_veiligheid = beginstand.veiligheid;
  enkel_veiligheid_serie = beginstand.serie;
  voorbeveiliging = beginstand.voorbeveiliging;
  doorsneden = beginstand.doorsneden;
  doorsnede_namen = beginstand.namen;
  eenheid_doorsnede = beginstand.eenheid;
  vlamboog_gegevens = beginstand.vlamboog;
  taal_index = 1;
  taal_keuze = 1;
  land_index = 0;
  eenheden_metrisch = true;
  trafo_gekoppeld_enkel = false;
  voeding_R = voeding_X = voeding_R_b = voeding_X_b = 0;
  fo_kabeldeel = 0;
  bedrijfsnaam = QStringLiteral("Voltwerk Installaties");
  versietekst = QStringLiteral("7.6.1-100");
  projektinfo = lijst110{};
  projektinfo.omschrijving = QStringLiteral("Pump 3");
  projektinfo.projektnaam = QStringLiteral("Waterworks North");
  projektinfo.projektnummer = QStringLiteral("W-2026-014");
  projektinfo.engineer = QStringLiteral("J. Visser");
  projektinfo.checked_by = QStringLiteral("A. de Boer");
  projektinfo.datum = QStringLiteral("3 mrt 2026");
  schrijf_registry_string(registersleutel, "printerletterfont", "Courier New");
  rapport_klok = [] { return QDateTime(QDate(2026, 9, 11), QTime(5, 42, 39)); };
  installeer_rapport_uitvoer(&opname);
}

void RapportTest::TearDown() {
  installeer_rapport_uitvoer(nullptr);
  rapport_klok = [] { return QDateTime::currentDateTime(); };
}

QStringList RapportTest::neem_regels() {
  const QStringList r = opname.teksten();
  opname.wis();
  return r;
}

QString RapportTest::rij(const QStringList& regels, const QString& label) {
  for (const QString& t : regels)
    if (t.startsWith(label)) return t;
  return QStringLiteral("<none>");
}

QString RapportTest::waarde(const QStringList& regels, const QString& label) {
  const QString t = rij(regels, label);
  const qsizetype i = t.indexOf(QLatin1Char(':'));
  return i < 0 ? t : t.mid(i + 1).trimmed();
}

int doorsnede_nr(double mm2) {
  for (int i = 1; i <= max_doorsneden; ++i)
    if (std::fabs(doorsneden[i] - mm2) < 1e-6) return i;
  return 0;
}

int doorsnede_nr_met_naam(const QString& naam) {
  for (int i = 1; i <= max_doorsneden; ++i)
    if (doorsnede_namen[i] == naam) return i;
  return 0;
}

int kabeltype_serie(int serienr) {
  for (int nr = 1; nr <= max_kabeltypen; ++nr)
    if (kabeltypen.serienr[nr] == serienr) return nr;
  return 0;
}

int RapportTest::veiligheidtype_van_soort(int soort) {
  for (int nr = 9; nr <= max_veiligheidtypen; ++nr)
    if (veiligheidstypen.soort[nr] == soort && !veiligheidstypen.omschr[nr][1].trimmed().isEmpty()) return nr;
  return 0;
}

void RapportTest::zet_motor_met_zekering() {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  zet_voeding_400V();
  c.kW = 30;
  c.nom_stroom = 55.3;
  c.cosphi = 0.86;
  c.rpm = 1480;
  c.aanloopstroom = 7.2;
  c.aanlooptijd = 5;
  c.tag_nr = QStringLiteral("P-101");
  c.kast_naam = QStringLiteral("MCC-1");
  c.stelsel = 1;
  c.aanraak_veilig = 1;
  c.lichaamsvochtigheid = 1;
  c.medisch = false;
  c.doeGeenKortsluitberekening = false;
  c.incl_terugwerking_en_nauwkeurigheidspanning = true;
  c.keuze_kortsluitvermogen_voeding = 1;
  c.kortsluitvermogen_voeding_max = 25;
  c.kortsluitvermogen_voeding_min = 10;
  c.RX = 0.3;
  c.RX_is_standaard = true;
  c.kortsluit_spanningsdaling_voeding = 0.8;
  c.aanloop_sp_daling_in_MCC = 3.2;
  c.asymmetrie = 0;
  c.kortsluitstroom_max = 8500;
  v.circuit = 10;
  v.veiligheidtype_volgnr = 12;
  v.zekering = 63;
  v.I2 = 100.8;
  v.I2_div_145 = 69.5;
  v.Ikafschakel = 315;
  v.th_bev = 0;
  v.fuse_parallel_ivm_met_fuse_out_of_range = 1;
  v.fuse_parallel_ingesteld_door_gebruiker = 1;
  v.limiterend = 1;
  v.kortsluitvastheid_automaat = 25000;
  v.is_eindgroep = 0;
  v.note1 = QStringLiteral("Check rotation before coupling");
  k.doorsnedenr = doorsnede_nr(16);
  k.parallel = 1;
  k.lengte = 85;
  k.dubbele_legwijze = false;
  k.du_over_kabel = 2.14;
  k.kabelomschr = QStringLiteral("Pump feeder");
  k.harmonischen = 0;
  k.overdimensionering = 0;
  voorbeveiliging.selektiviteit = 1;
  voorbeveiliging.zekering = 160;
}

void RapportTest::zet_pv() {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  zet_voeding_400V();
  c.kW = 20;
  c.nom_stroom = 30.1;
  c.cosphi = 1.0;
  c.stelsel = 1;
  c.aanraak_veilig = 2;
  c.doeGeenKortsluitberekening = false;
  c.keuze_kortsluitvermogen_voeding = 0;
  c.kortsluit_spanningsdaling_voeding = 5;
  c.zonnepaneelomv.rendementomvormer = 0.97;
  c.zonnepaneelomv.werkelijkeopbrengst = 0.85;
  c.zonnepaneelomv.PV_geg_afdrukken = true;
  c.asymmetrie = 0;
  c.tag_nr.clear();
  c.kast_naam.clear();
  v.circuit = 60;
  v.veiligheidtype_volgnr = 23;
  v.zekering = 40;
  v.I2 = 58;
  v.I2_div_145 = 40;
  v.Ikafschakel = 400;
  v.is_eindgroep = 1;
  v.fuse_parallel_ivm_met_fuse_out_of_range = 1;
  v.fuse_parallel_ingesteld_door_gebruiker = 1;
  k.doorsnedenr = doorsnede_nr(10);
  k.parallel = 1;
  k.lengte = 42;
  k.du_over_kabel = 0.9;
  k.kabelomschr.clear();
}

void RapportTest::zet_dc() {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  c.Unet = 220;
  c.acdc_is_ac = false;
  c.fasen_is_3 = false;
  c.kW = 4;
  c.nom_stroom = 18.2;
  c.stelsel = 1;
  c.aanraak_veilig = 0;
  c.doeGeenKortsluitberekening = true;
  c.keuze_kortsluitvermogen_voeding = 1;
  c.asymmetrie = 0;
  c.tag_nr = QStringLiteral("UPS-DB");
  c.kast_naam.clear();
  v.circuit = 51;
  v.veiligheidtype_volgnr = 23;
  v.zekering = 20;
  v.I2 = 29;
  v.I2_div_145 = 20;
  v.Ikafschakel = 200;
  v.automaat_is_DC_geschikt = true;
  v.fuse_parallel_ivm_met_fuse_out_of_range = 1;
  v.fuse_parallel_ingesteld_door_gebruiker = 1;
  k.doorsnedenr = doorsnede_nr(6);
  k.parallel = 2;
  k.lengte = 30;
  k.du_over_kabel = 1.4;
}

void RapportTest::zet_tt() {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  zet_voeding_400V();
  c.kW = 10;
  c.nom_stroom = 14.6;
  c.cosphi = 0.99;
  c.stelsel = 2;
  c.aanraak_veilig = 2;
  c.TT_IT_vreemde_delengeaard = true;
  c.lichaamsvochtigheid = 2;
  c.doeGeenKortsluitberekening = false;
  c.keuze_kortsluitvermogen_voeding = 2;
  c.asymmetrie = 20;
  c.kortsluitstroom_max = 6200;
  c.tag_nr = QStringLiteral("L-12");
  c.kast_naam = QStringLiteral("DB-2");
  trafo_gekoppeld_enkel = true;
  voeding_R = 0.004;
  voeding_X = 0.015;
  voeding_R_b = 0.003;
  voeding_X_b = 0.012;
  v.circuit = 51;
  v.veiligheidtype_volgnr = 23;
  v.zekering = 16;
  v.I2 = 23.2;
  v.I2_div_145 = 16;
  v.Ikafschakel = 160;
  v.is_eindgroep = 2;
  v.kortsluitvastheid_automaat = 6000;
  v.kortsluitvastheid_automaat_R = 0.01;
  v.kortsluitvastheid_automaat_X = 0.03;
  v.fuse_parallel_ivm_met_fuse_out_of_range = 1;
  v.fuse_parallel_ingesteld_door_gebruiker = 1;
  k.doorsnedenr = doorsnede_nr(2.5);
  k.parallel = 1;
  k.lengte = 60;
  k.du_over_kabel = 2.9;
  k.aardverspreidingsweerstand = 30;
  k.Stroom_door_de_nul = 2.9;
  k.Spanning_op_de_nul = 1.3;
}

void RapportTest::zet_motor_twee_routes() {
  zet_motor_met_zekering();
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst2& k2 = enkel_kabel_route2;
  c.kortsluitstroom_max = 8500;
  c.kortsluitstroom_min = 2100;
  c.kortsluitstroom_foutstroom = 1900;
  c.kortsluitstroom_max_symmetrisch = 8600;
  c.kortsluitstroom_max_asymmetrisch_2 = 7450;
  c.kortsluitstroom_max_asymmetrisch_1 = 4300;
  c.kortsluitstroom_max_onbegrensd = 9100;
  c.kortsluitstroom_afschakeltijd = 0.05;
  c.bedrijfs_uren = 4000;
  c.bedrijfs_uren_jaren = 20;
  c.werkelijke_werktuig_belasting = 80;
  k.kabeltype_volgnr = kabeltype_serie(1004);
  k.doorsnedenr = doorsnede_nr(25);
  k.nul = 2;
  k.aarde = 1;
  k.lengte = 60;
  k.dubbele_legwijze = true;
  k.dubbele_legwijze_omschr = QStringLiteral("along the facade");
  k.legwijze = legwijze_C;
  k.configuratie = 2;
  k.temp_amb = 30;
  k.naast_elkaar = 3;
  k.max_afstand = 180;
  k.dumax = 5;
  k.du_over_kabel = 1.62;
  k.du_over_kabel_tijdens_motor_start = 8.9;
  k.kbl_R = 0.0448;
  k.kbl_XL = 0.0081;
  k.kbl_XC = 2.1e6;
  k.kbl_adertemp = 61.3;
  k.kbl_adertemp_bij_overbelasting = 84.2;
  k.kbl_buitenkanttemp = 44.7;
  k.iz_kabel_tabelA52_legfactoren = 101;
  k.iz_kabel_tabelA52_config_en_legfaktoren = 96.5;
  k.kriteriumgrens.i_keuze = 3;
  k.kriteriumgrens.s_keuze = QStringLiteral("voltage drop");
  k.kriteriumgrens.spanningsverlies_niveau = 92;
  k.K2S2 = QStringLiteral("12.8");
  k.k_kabelfaktor = QStringLiteral("143");
  k.i2t001 = QStringLiteral("740");
  k.kA1sec = QStringLiteral("9.1");
  k.netto_prijs = 1234;
  k.montage_tijd = 6;
  k.brandklassen.printen = true;
  k.brandklassen.land = 0;
  k.brandklassen.Gebruiksfunctie = 10;
  k.brandklassen.Grenswaarden = 2;
  k.brandklassen.Vrijgesteld = 2;
  k.is_fb = 60;
  k.fb_spanningsverlieshandhaventijdensbrand = true;
  k.fb_deel = 40;
  k.EX_ja = true;
  k.EX_Tnr = 3;
  k.korterelevensduur = 1;
  k.wizard_naast_elkaar.printen = true;
  k.wizard_naast_elkaar.berekend_aantal = 3;
  k.wizard_naast_elkaar.aantal_ingevoerd = 2;
  k.wizard_naast_elkaar.aantal_keuzen = 2;
  k.wizard_naast_elkaar.belasting = {0, 80, 60};
  k.wizard_naast_elkaar.gelijktijdig = {0, 100, 50};
  k.wizard_naast_elkaar.lengte = {0, 25, 40};
  k.wizard_naast_elkaar.dikte = {0, 1, 2};
  k.wizard_naast_elkaar.ernaastcorrectberekend = {false, true, false};
  k2 = k;
  k2.dubbele_legwijze = false;
  k2.legwijze = legwijze_D_grond;
  k2.lengte = 40;
  k2.temp_amb = 15;
  k2.kbl_adertemp = 52.8;
  k2.kbl_adertemp_bij_overbelasting = 0;
  k2.kbl_buitenkanttemp = 31.9;
  k2.grondweerstand_d = 1.0;
  k2.grondweerstand_d_verhoogd = 1.2;
  k2.grondkabeldiepte = 0.7;
  k2.grond_intermittend_keuze = 2;
  for (int uur = 1; uur <= 24; ++uur) k2.grond_intermittend_array[static_cast<size_t>(uur)] = uur <= 8 ? 50 : 100;
  k2.grondwaterwizard.printen = true;
  k2.grondwaterwizard.grondsoort_pendulair = 3;
  k2.grondwaterwizard.grondsoort_funicu_capillair = 6;
  k2.grondwaterwizard.berekende_grondsoort = 1;
  k2.grondwaterwizard.regenval = 1;
  k2.grondwaterwizard.diepte_funicu_capillair = 60;
  k2.grondwaterwizard.diepte_kabels = 70;
  k2.grondwaterwizard.diepte_grondwater = 180;
  k.grond_intermittend_keuze = 2;
  k.grond_intermittend_array = k2.grond_intermittend_array;
  lijst5& v = enkel_veiligheid;
  v.tijd_magn_vanaf = 0.1;
  v.aanraak_veilig_afschakeltemp_berekend = 148;
  v.temp_panel = 35;
  vlamboog_gegevens[1].printen = true;
  vlamboog_gegevens[1].werkafstand = 46;
  vlamboog_gegevens[2].werkafstand = 46;
}

RapportInvoer RapportTest::invoer_twee_routes() {
  RapportInvoer i;
  i.I_cap = 55.1;
  i.P_vol = 410;
  i.P_verlies = 262;
  i.kwh_verlies = QStringLiteral("1048");
  i.co2 = QStringLiteral("0.42");
  i.kosten_info = true;
  i.Ik_beveiliging = 24500;
  i.kast_du_1 = 0.4;
  i.kast_du_2 = 0.3;
  i.kast_doorsnede_1 = QStringLiteral("25");
  i.kast_doorsnede_2 = QStringLiteral("16");
  i.kast_temperatuur = QStringLiteral("56");
  i.kast_temperatuur_eenheid = QStringLiteral("°C");
  i.du_schema = 1.62;
  return i;
}

QString RapportTest::rapport_per_deel(const RapportInvoer& invoer) {
  QString uit;
  auto deel = [&](const QString& naam, const auto& print) {
    opname.wis();
    print();
    uit += QStringLiteral("== ") + naam + QLatin1Char('\n') + opname.als_tekst();
  };
  deel(QStringLiteral("paginakop"), [] { print_paginakop(1, true, 1, QString()); });
  for (const RapportSectie& s : rapport_secties())
    deel(QString::fromLatin1(s.naam), [&] { s.print(invoer); });
  deel(QStringLiteral("schema"), [&] { print_schema(invoer); });
  deel(QStringLiteral("paginavoet"), [] { print_paginavoet(1, true, 0); });
  opname.wis();
  return uit;
}

void RapportTest::vergelijk_golden(const QString& naam, const QString& tekst) {
  const QString pad = golden_map() + QLatin1Char('/') + naam + QStringLiteral(".txt");
  if (qgetenv("AMPORA_GOLDEN_SCHRIJVEN") == "1") {
    QDir().mkpath(golden_map());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(pad);
    f.write(tekst.toUtf8());
    return;
  }
  QFile f(pad);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing golden file " << qPrintable(pad);
  const QString verwacht = QString::fromUtf8(f.readAll());
  const QStringList a = verwacht.split(QLatin1Char('\n')), b = tekst.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
    ASSERT_EQ(a[i].toStdString(), b[i].toStdString()) << naam.toStdString() << " line " << i + 1;
  EXPECT_EQ(a.size(), b.size()) << naam.toStdString();
}

double RapportTest::getal(const QString& veld) {
  return veld.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toDouble();
}

void RapportRun::SetUp() {
  RapportTest::SetUp();
  bewaarde_parameters = rekenparameters;
  bewaard_I2 = factor_I2;
  bewaarde_tijd = conventionele_tijd;
  conventionele_tijd = 3600;
  factor_I2 = 1.45;
  zet_meldingen_uit(false);
  zet_tips_uit(false);
  test_presenter().meldingen.clear();
}

void RapportRun::TearDown() {
  rekenparameters = bewaarde_parameters;
  factor_I2 = bewaard_I2;
  conventionele_tijd = bewaarde_tijd;
  QString regels;
  for (const auto& m : test_presenter().meldingen) regels += QStringLiteral("\n  ") + m.args.tekst[1][0];
  EXPECT_TRUE(test_presenter().meldingen.empty()) << "unexpected messages:" << regels.toStdString();
  test_presenter().meldingen.clear();
  zet_meldingen_uit(true);
  zet_tips_uit(true);
  RapportTest::TearDown();
}

void RapportRun::zet_circuit(int circuit, int serienr, double kW, double cosphi, double L) {
  zet_driefase_400V(kW, cosphi, true);
  lijst1& c = enkel_circuit;
  c.keuze_kortsluitvermogen_voeding = 1;
  c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 10;
  c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 5;
  enkel_veiligheid.circuit = circuit;
  enkel_veiligheid.veiligheidtype_volgnr = 0;
  for (int n = 1; n <= max_veiligheidtypen; ++n)
    if (veiligheidstypen.serienr[n] == serienr) {
      enkel_veiligheid.veiligheidtype_volgnr = n;
      break;
    }
  enkel_veiligheid.veiligheidtype_serienr = serienr;
  enkel_kabel.lengte = L;
  enkel_kabel.max_afstand = -1;
}

void RapportRun::zet_motor_55kW(int serienr) {
  zet_circuit(circuit_motor_direct, serienr, 55, 0.86, 100);
  lijst1& c = enkel_circuit;
  c.IE = 3;
  c.rpm = 1500;
  c.motor_is_uit_standaard_reeks = false;
  c.motor_heeft_standaard_cos = true;
  c.motorrendement_plus = 0;
  c.aanloopstroom = 0;
}

QStringList RapportRun::bereken_en_druk_af() {
  EXPECT_TRUE(do_berekening(true, QString(), true, false, false));
  return neem_regels();
}
