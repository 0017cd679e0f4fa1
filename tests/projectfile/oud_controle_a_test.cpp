// Files of the oldest formats written line by line by hand, as the program of their day laid them out,
// and read back: every value must land in its own field. The test writers follow the readers' tables,
// so a line that both put in the wrong place is only seen here.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "common/instellingen.h"
#include "common/notities.h"
#include "common/tekstbestand.h"
#include "lader_hulp.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/projektinfo.h"
#include "model/veiligheidstypen.h"
#include "oud_test_hulp.h"
#include "project_hulp.h"
#include "projectfile/oudst_project.h"
#include "projectfile/projectgegevens.h"

namespace {

// The lines of a file after line 1.
struct Regels {
  QByteArray inhoud;
  Regels& t(const QString& s) {
    inhoud += s.toLatin1() + "\r\n";
    return *this;
  }
  Regels& i(int w) { return t(QString::number(w)); }
  Regels& r(double w) { return t(QString::number(w, 'g', 15)); }
  Regels& b(bool w) { return t(w ? QStringLiteral("TRUE") : QStringLiteral("FALSE")); }
};

// Reads `inhoud` as the lines after line 1 of a file of `formaat`; a refusal fails the test with its line.
LeesFout lees(const QByteArray& inhoud, int formaat) {
  RegelLezer l(decodeer_ansi(QByteArray::number(formaat) + "\r\n" + inhoud));
  l.regel();
  VeldLezer v(l, false);
  Doelen d(false);
  laad_versie_oudst(v, d, formaat);
  const LeesFout fout = l.leesfout();
  EXPECT_EQ(fout.soort, LeesFoutSoort::geen) << "line " << fout.regel << ": " << fout.gelezen.toStdString()
                                             << " (" << fout.verwacht.toStdString() << ")";
  return fout;
}

class OudControleA : public ::testing::Test {
 protected:
  void SetUp() override {
    getoond_tip_001 = 1;
    land_index = 0;
    taal_index = 1;
    maak_gevuld_project(41);
  }
};

// One circuit block of 563: `n` makes every value of the block its own.
void circuit_563(Regels& f, int n, bool pv = false) {
  f.i(100 * n + 1)         // Unet
      .r(100 * n + 2.5)    // kW
      .r(100 * n + 3.5)    // nominal current
      .i(50 + n)           // frequency
      .b(true)             // three phases
      .b(false)            // AC
      .b(true)             // three-phase cable for one phase and neutral per mast
      .b(n % 2 == 0)       // IE3
      .i(n)                // motor efficiency class
      .r(0.5 + n / 100.0)  // cos phi
      .i(1400 + n)         // rpm
      .r(n + 0.25)         // starting time
      .i(n + 20)           // star-delta default
      .r(n + 6.75)         // starting current
      .i(9)                // touch safety (not kept)
      .b(pv);              // PV
}

void toets_circuit_563(const lijst1& c, int n, bool spanning = true) {
  SCOPED_TRACE(n);
  if (spanning) { EXPECT_EQ(c.Unet, 100 * n + 1); }
  EXPECT_DOUBLE_EQ(c.kW, 100 * n + 2.5);
  EXPECT_DOUBLE_EQ(c.nom_stroom, 100 * n + 3.5);
  EXPECT_EQ(c.freq, 50 + n);
  EXPECT_TRUE(c.fasen_is_3);
  EXPECT_FALSE(c.acdc_is_ac);
  EXPECT_TRUE(c.driefase_kabel_gebruikt_voor_1fasenul_permast);
  EXPECT_EQ(c.IE, n % 2 == 0 ? 3 : 2);
  EXPECT_EQ(c.motorrendement_plus, n);
  EXPECT_DOUBLE_EQ(c.cosphi, 0.5 + n / 100.0);
  EXPECT_EQ(c.rpm, 1400 + n);
  EXPECT_DOUBLE_EQ(c.aanlooptijd, n + 0.25);
  EXPECT_EQ(c.aanlooptijd_ster_d_default, n + 20);
  EXPECT_DOUBLE_EQ(c.aanloopstroom, n + 6.75);
  EXPECT_EQ(c.aanraak_veilig, 2);
  EXPECT_EQ(c.stelsel, 1);
}

// One cable block of 560 to 563 (28 lines).
void kabel_560(Regels& f, int n) {
  f.i(7)                 // spare
      .i(10 + n)         // cable type
      .r(100 * n + 0.5)  // length
      .i(n + 3)          // size
      .b(n % 2 == 1)     // largest size
      .i(n + 1)          // parallel
      .i(n + 2)          // parallel extra
      .r(n + 0.125)      // voltage dip of the supply at a short circuit (circuit)
      .r(n + 0.375)      // starting dip in the MCC (circuit)
      .r(n + 10.5)       // earth electrode resistance
      .r(n + 1.5)        // largest voltage drop
      .r(n + 8.5)        // largest voltage drop at motor start
      .i(25 + n)         // ambient temperature
      .i(3)              // spare
      .i(4)              // spare
      .i(n + 30)         // cables side by side
      .b(true)           // laid vertically
      .b(n % 2 == 0)     // intermittent ground
      .i(n + 40)         // laying method
      .i(n + 50)         // configuration
      .i(5)              // spare
      .b(true)           // neutral
      .b(n % 2 == 0)     // reduced neutral
      .b(n % 2 == 1)     // earth conductor
      .i(n % 3)          // screen
      .b(n % 2 == 0)     // single core
      .i(n % 2 + 1)      // size system
      .i(n + 60);        // harmonics
}

void toets_kabel_560(const lijst2& k, const lijst1& c, int n, int oud_doorsnedemax) {
  SCOPED_TRACE(n);
  EXPECT_EQ(k.kabeltype_volgnr, 10 + n);
  EXPECT_DOUBLE_EQ(k.lengte, 100 * n + 0.5);
  EXPECT_EQ(k.doorsnedenr, n + 3);
  EXPECT_EQ(k.doorsnedemax_gekozen, n % 2 == 1 ? 20 : oud_doorsnedemax);
  EXPECT_EQ(k.parallel, n + 1);
  EXPECT_EQ(k.parallel_plus, n + 2);
  EXPECT_DOUBLE_EQ(c.kortsluit_spanningsdaling_voeding, n + 0.125);
  EXPECT_DOUBLE_EQ(c.aanloop_sp_daling_in_MCC, n + 0.375);
  EXPECT_DOUBLE_EQ(k.aardverspreidingsweerstand, n + 10.5);
  EXPECT_DOUBLE_EQ(k.dumax, n + 1.5);
  EXPECT_DOUBLE_EQ(k.dumax_motor_start, n + 8.5);
  EXPECT_EQ(k.temp_amb, 25 + n);
  EXPECT_EQ(k.naast_elkaar, n + 30);
  EXPECT_TRUE(k.vertikaalgelegd);
  EXPECT_EQ(k.grond_intermittend_keuze, n % 2 == 0 ? 1 : 0);
  EXPECT_EQ(k.legwijze, n + 40);
  EXPECT_EQ(k.configuratie, n + 50);
  EXPECT_EQ(k.nul, n % 2 == 0 ? 2 : 1);
  EXPECT_EQ(k.aarde, n % 2 == 1 ? 1 : 0);
  EXPECT_EQ(k.afgeschermd, n % 3);
  EXPECT_EQ(k.een_aderig, n % 2 == 0);
  EXPECT_EQ(k.is_awg, n % 2 + 1);
  EXPECT_EQ(k.harmonischen, n + 60);
}

// One device of 562 and 563 (17 lines); 562 holds the thermal protection as a flag.
void apparaat_562(Regels& f, int n, bool formaat_563, bool met_k = true) {
  f.i(10 * n)       // circuit code
      .r(n + 16.0)  // rating
      .i(20 + n);   // device type
  f.i(n + 1)        // size extra
      .r(n + 2.5);  // magnetic setting
  if (formaat_563)
    f.i(n % 2);  // thermal protection
  else
    f.b(n % 2 == 0);         // TRUE: thermal protection (0)
  f.b(n % 2 == 1)            // electronic trip
      .r(n + 0.1)            // t1
      .r(n + 1.1)            // I1
      .r(n + 2.1)            // t12
      .r(n + 3.1)            // t2
      .r(n + 4.1);           // I2
  if (met_k) f.r(n + 0.02);  // K of the inverse-time characteristic
  f.b(n % 2 == 0)            // residual current
      .b(n % 2 == 1)         // selectivity
      .b(n % 2 == 0)         // current limiting
      .i(30 + n);            // panel temperature
}

void toets_apparaat_562(const lijst5& d, int n, bool circuitcode = true, bool selectiviteit = true,
                        bool met_k = true) {
  SCOPED_TRACE(n);
  if (circuitcode) { EXPECT_EQ(d.circuit, 10 * n); }
  if (selectiviteit) { EXPECT_EQ(d.selektiviteit, n % 2 == 1 ? 3 : 1); }
  EXPECT_EQ(d.th_bev, n % 2);
  EXPECT_DOUBLE_EQ(d.zekering, n + 16.0);
  EXPECT_EQ(d.veiligheidtype_volgnr, 20 + n);
  EXPECT_EQ(d.fuse_plus, n + 1);
  EXPECT_DOUBLE_EQ(d.magnetische_instelling, n + 2.5);
  EXPECT_EQ(d.electrip, n % 2 == 1);
  EXPECT_DOUBLE_EQ(d.electrip_t1, n + 0.1);
  EXPECT_DOUBLE_EQ(d.electrip_I1, n + 1.1);
  EXPECT_DOUBLE_EQ(d.electrip_t12, n + 2.1);
  EXPECT_DOUBLE_EQ(d.electrip_t2, n + 3.1);
  EXPECT_DOUBLE_EQ(d.electrip_I2, n + 4.1);
  if (met_k) { EXPECT_DOUBLE_EQ(d.inverse_k_waarde, n + 0.02); }
  EXPECT_EQ(d.aardlek, n % 2 == 0);
  EXPECT_EQ(d.limiterend, n % 2 == 0 ? 1 : 0);
  EXPECT_EQ(d.temp_panel, 30 + n);
}

// The lines of `blok`, a block of a later format, changed by `pas_aan` into an older format's, added to f.
template <class F>
void als_ouder(Regels& f, const Regels& blok, F pas_aan) {
  QList<QByteArray> r = blok.inhoud.split('\n');
  r.removeLast();  // after the last line end
  pas_aan(r);
  for (const QByteArray& regel : r) f.inhoud += regel + "\n";
}

// Circuit block n of 50 to 561; 551 adds the three-phase cable flag, 560 the IE3 flag.
void circuit_55(Regels& f, int n, int formaat) {
  f.i(100 * n + 1).r(100 * n + 2.5).r(100 * n + 3.5).b(true).b(false);
  if (formaat >= 551) f.b(true);
  if (formaat >= 560) f.b(n % 2 == 0);  // IE3
  f.i(n).r(0.5 + n / 100.0).i(1400 + n).r(n + 0.25).i(n + 20).r(n + 6.75).i(9).i(50 + n);
}

// The trunk cable's runs, then the smaller count allowed, its check and (from 541) the supporting earth.
// Up to 55 the largest voltage drops of the trunk cables of blocks 40 and 41 stand after the fifth run.
void stamkabel_reeksen(Regels& f, bool dumax_40_41, bool steunaarde) {
  for (int lus = 1; lus <= 5; ++lus)
    for (int j = 1; j <= 20; ++j) f.r(lus * 1000 + j + 0.5);  // kW, current, sub kW, sub current, sub device
  if (dumax_40_41) f.r(4.5).r(5.5);
  for (int lus = 6; lus <= 7; ++lus)
    for (int j = 1; j <= 20; ++j) f.r(lus * 1000 + j + 0.5);  // main and sub lengths
  f.r(125.0);                                                 // main device
  for (int lus = 8; lus <= 11; ++lus)
    for (int j = 1; j <= 20; ++j) f.i(lus * 100 + j);  // main and sub sizes, main and sub parallel
  f.i(4).b(true);                                      // smaller count allowed, checked
  if (steunaarde) f.b(false);                          // supporting earth
}

// Project blocks c, d and e, the supply R and the screen; 563 has a flag in block d.
void projectblokken(Regels& f, bool vlag_d = false) {
  f.r(1.25).r(2.25).i(606).i(808).r(4.25).r(5.25).r(6.25).r(7.25);  // project block c
  f.i(901).r(1.75).r(2.75);
  if (vlag_d) f.b(true);
  f.r(3.75).r(4.75).r(5.75).i(902).i(903);  // project block d
  f.r(11.5).r(12.5);                        // project block e
  f.r(0.0125).i(13);                        // supply R, screen
}

// The trunk cable's runs of 40 and 41, forty spare reals before the sizes, and project blocks c, d and e
// without their later values.
void stamkabel_en_projectblokken_40(Regels& f) {
  for (int lus = 1; lus <= 5; ++lus)
    for (int j = 1; j <= 20; ++j) f.r(lus * 1000 + j + 0.5);
  f.r(4.5).r(5.5);  // largest voltage drop of the trunk cables of blocks 40 and 41
  for (int lus = 6; lus <= 7; ++lus)
    for (int j = 1; j <= 20; ++j) f.r(lus * 1000 + j + 0.5);
  f.r(125.0);
  for (int j = 1; j <= 40; ++j) f.r(9000.5);  // spare
  for (int lus = 8; lus <= 11; ++lus)
    for (int j = 1; j <= 20; ++j) f.i(lus * 100 + j);
  f.r(1.25).r(2.25).i(606).i(808);                                 // project block c
  f.i(901).r(1.75).r(2.75).r(3.75).r(4.75).r(5.75).i(902).i(903);  // project block d
  f.r(11.5).r(12.5);                                               // project block e
}

// Cabinet ventilation of 55 to 563.
void kastventilatie_55(Regels& f) {
  f.r(0.6).r(1.2).r(2.1).i(35).i(30).i(28).b(true);
  for (int w = 1; w <= 15; ++w) f.i(w + 300);  // computers to converters of line 4
  f.r(1.5).r(2.5).r(3.5).r(4.5).b(true).i(316).i(317);
  f.b(true).b(false).b(true).b(false).b(true).b(false);  // faces free
  f.i(3).b(false).b(true).i(70).i(500);
}

// The blocks of 562 and 563 in file order: circuits, cables, devices.
void blokken_562(Regels& f, bool formaat_563) {
  for (int n = 1; n <= 8; ++n) {
    if (formaat_563)
      circuit_563(f, n);
    else {
      // 562: the frequency is the last line of a circuit block, and there is no PV flag.
      Regels c;
      circuit_563(c, n);
      als_ouder(f, c, [](QList<QByteArray>& r) {
        r.removeLast();  // PV
        r.append(r.takeAt(3));
      });
    }
  }
  for (int n = 1; n <= 8; ++n) kabel_560(f, n);
  for (int n = 1; n <= 9; ++n) apparaat_562(f, n, formaat_563);  // 2: the upstream device
}

// The circuit code of the single cable's device and of generator 1's, generator 1's voltage and the
// selectivity of the transformer's device come again later in the file.
// Circuits: 1 single cable, 2 transformer, 3 generator 1, 4 high voltage, 5 and 6 trunk cables of
// blocks 40 and 41, 7 and 8 the legacy network rows. Cables: the legacy rows the other way round.
// Devices: 1 single cable, 2 its upstream device, 3 transformer, 4 generator 1, 5 high voltage, 6 and 7
// the trunk cables, 8 network row 1, 9 the legacy row.
void toets_blokken_562(int doorsnedemax_vooraf[7]) {
  toets_circuit_563(enkel_circuit, 1);
  toets_circuit_563(trafo_circuit, 2);
  toets_circuit_563(generator_circuits[1], 3, false);
  toets_circuit_563(trafo_hs_circuit, 4);
  toets_circuit_563(stamkabel_blok40_circuits[0], 5);
  toets_circuit_563(stamkabel_blok41_circuits[0], 6);
  const lijst2* kabels[] = {&enkel_kabel,
                            &trafo_kabel,
                            &generator_kabels[1],
                            &trafo_hs_kabel,
                            &stamkabel_blok40_kabels[0],
                            &stamkabel_blok41_kabels[0]};
  const lijst1* circuits[] = {&enkel_circuit,
                              &trafo_circuit,
                              &generator_circuits[1],
                              &trafo_hs_circuit,
                              &stamkabel_blok40_circuits[0],
                              &stamkabel_blok41_circuits[0]};
  for (int n = 1; n <= 6; ++n) toets_kabel_560(*kabels[n - 1], *circuits[n - 1], n, doorsnedemax_vooraf[n]);
  toets_apparaat_562(enkel_veiligheid, 1, false);
  toets_apparaat_562(voorbeveiliging, 2);
  toets_apparaat_562(trafo_veiligheid, 3, true, false);
  toets_apparaat_562(generator_veiligheden[1], 4, false);
  toets_apparaat_562(trafo_hs_veiligheid, 5);
  toets_apparaat_562(stamkabel_blok40_veiligheden[0], 6);
  toets_apparaat_562(stamkabel_blok41_veiligheden[0], 7);
  toets_apparaat_562(verdeelnet_veiligheden[1], 8);
}

// Generators 1 to 4: the 10th Integer of the parameters, then their step-up transformers and voltages.
void generatoren_4(Regels& f) {
  f.i(104);
  for (int g = 1; g <= 4; ++g) f.r(200.5 + g);
  for (int g = 1; g <= 4; ++g) f.i(380 + g);
}

// A whole file of 562 or 563 as its program wrote it, every line by hand, each value its own.
void bestand_562(Regels& f, bool f563) {
  f.t("description").t("project").t("number").t("engineer").t("date");
  blokken_562(f, f563);
  // general section
  f.r(6.5)       // 1st Integer of the parameters, rounded
      .i(1)      // spare
      .i(303)    // 3rd Integer
      .r(0.25)   // short-circuit power of the supply, MVA
      .r(630.5)  // transformer, kVA
      .i(101)
      .i(102)
      .i(103);  // generators 1 to 3, kVA
  if (f563) generatoren_4(f);
  f.i(3)        // devices of the transformer module
      .i(2)     // generators
      .i(1)     // transformer kind
      .r(2.5)   // rating steps higher, rounded
      .i(370)   // 18th Integer
      .r(0.93)  // 16th Double
      .r(0.7)   // spare
      .i(12)    // short-circuit length factor
      .r(17.5)
      .r(18.5)
      .r(19.5)
      .r(20.5)  // Doubles 17 to 20
      .r(0.8);  // 22nd Double
  stamkabel_reeksen(f, false, true);
  projectblokken(f, f563);
  for (int e = 1; e <= 3; ++e) f.i(10 * e).i(e + 4).i(e).r(70.0 + e);  // extra cables
  // 562 fills columns 0 to 14 in order
  for (int rij = 1; rij <= 1000; ++rij) {
    for (int regel = 1; regel <= 15; ++regel) {
      if (rij == 1 || rij == 1000)
        f.t(QStringLiteral("r%1l%2").arg(rij).arg(regel));
      else
        f.t(QString());
    }
  }
  for (int c = 0; c <= 14; ++c) f.i(c == 3 ? 5 : 40 + c);  // widths
  f.i(77)
      .b(true)  // project block b
      .b(true)
      .b(false)
      .b(true)  // project flags b, c, d
      .r(0.21)
      .r(4000.5)
      .r(0.85)  // kWh tariff, hours, machine load
      .b(false)
      .b(false);
  if (f563)
    f.t("FALSE").b(false).b(false);  // transformer device selectivity between spares
  else
    f.b(false);
  f.i(1)
      .i(5)       // display mode, project value a
      .b(false);  // spare
  kastventilatie_55(f);
  f.i(630).i(2).i(10).i(250).i(60).i(25).i(40);  // transformer room
  if (!f563) {
    // the byte of project block d, a spare, the transformer device's selectivity, the single cable's
    // and generator 1's PV circuits
    f.t("TRUE").t("x").t("FALSE").t("TRUE").t("TRUE");
    generatoren_4(f);
    for (int r = 1; r <= 7; ++r) f.t("spare");
    f.t("note 1").t("note 2");
    return;
  }
  for (int u = 1; u <= 8; ++u) {
    f.t(QStringLiteral("user %1").arg(u));
    for (int blok = 0; blok < 4; ++blok)
      for (int j = 1; j <= 10; ++j) f.r(u * 1000 + blok * 100 + j + 0.5);
  }
  f.i(6)
      .i(300)
      .i(400)
      .i(500)   // air change
      .b(true)  // 11th Boolean of the parameters
      .t("hall")
      .i(20)
      .i(10)
      .i(4)
      .i(1)
      .i(3)
      .i(500)
      .r(58.5)
      .i(90)
      .r(0.8)
      .r(0.75)
      .b(true)  // lighting
      .r(15.5)
      .r(65.5)
      .r(12.5)  // years of operation, hourly rate, discount
      .t("spare")
      .t("note 1")
      .t("note 2");
}

void toets_bestand_562(bool f563, int doorsnedemax_vooraf[7]) {
  EXPECT_EQ(projektinfo.omschrijving, "description");
  EXPECT_EQ(projektinfo.projektnaam, "project");
  EXPECT_EQ(projektinfo.projektnummer, "number");
  EXPECT_EQ(projektinfo.engineer, "engineer");
  EXPECT_EQ(projektinfo.datum, "date");
  toets_blokken_562(doorsnedemax_vooraf);
  EXPECT_EQ(enkel_veiligheid.circuit, f563 ? 10 : 60);
  EXPECT_EQ(generator_veiligheden[1].circuit, f563 ? 40 : 60);
  EXPECT_EQ(trafo_veiligheid.selektiviteit, 2);  // the text line near the end

  const Rekenparameters& p = rekenparameters;
  EXPECT_EQ(p.veld_1, 6);
  EXPECT_EQ(p.veld_7, 303);
  EXPECT_DOUBLE_EQ(p.netvermogen_max, 250000.0);
  EXPECT_DOUBLE_EQ(p.trafo_grootte_kva, 630.5);
  for (int g = 1; g <= 4; ++g) {
    EXPECT_EQ(p.generator_kva[g], 100 + g);
    EXPECT_DOUBLE_EQ(generator_veiligheden[g].stepup.kVA, 200.5 + g);
    EXPECT_EQ(generator_circuits[g].Unet, 380 + g);
  }
  EXPECT_EQ(p.aantal_beveiligingstoestellen, 3);
  EXPECT_EQ(p.aantal_generatoren, 2);
  EXPECT_EQ(p.trafo_soort, 1);
  EXPECT_EQ(p.trafo_stappen_hoger, 2);
  EXPECT_EQ(p.veld_37, 370);
  EXPECT_DOUBLE_EQ(p.veld_38, 0.93);
  EXPECT_EQ(kortsluitlengte_factor, 12);
  EXPECT_DOUBLE_EQ(p.veld_39, 17.5);
  EXPECT_DOUBLE_EQ(p.veld_40, 18.5);
  EXPECT_DOUBLE_EQ(p.veld_41, 19.5);
  EXPECT_DOUBLE_EQ(p.veld_42, 20.5);
  EXPECT_DOUBLE_EQ(p.veld_47, 0.8);
  if (f563) { EXPECT_TRUE(p.generatoren_op_hs); }

  const lijst41& s = stamkabels[0];
  for (int j : {1, 20}) {
    SCOPED_TRACE(j);
    EXPECT_DOUBLE_EQ(s.main_kw[j - 1], 1000 + j + 0.5);
    EXPECT_DOUBLE_EQ(s.main_stroom[j - 1], 2000 + j + 0.5);
    EXPECT_DOUBLE_EQ(s.sub_kw[j - 1], 3000 + j + 0.5);
    EXPECT_DOUBLE_EQ(s.sub_stroom[j - 1], 4000 + j + 0.5);
    EXPECT_DOUBLE_EQ(s.sub_zekering[j - 1], 5000 + j + 0.5);
    EXPECT_DOUBLE_EQ(s.main_lengte[j - 1], 6000 + j + 0.5);
    EXPECT_DOUBLE_EQ(s.sub_lengte[j - 1], 7000 + j + 0.5);
    EXPECT_EQ(s.main_doorsnedenr[1][j - 1], 800 + j);
    EXPECT_EQ(s.sub_doorsnedenr[j - 1], 900 + j);
    EXPECT_EQ(s.main_parallel[1][j - 1], 1000 + j);
    EXPECT_EQ(s.sub_parallel[j - 1], 1100 + j);
  }
  EXPECT_DOUBLE_EQ(s.main_zekering, 125.0);
  EXPECT_EQ(s.mag_kleiner_aantal, 4);
  EXPECT_TRUE(s.mag_kleiner_check);
  EXPECT_FALSE(s.met_ondersteunende_aarde);

  EXPECT_DOUBLE_EQ(projectblok_c.veld_1, 1.25);
  EXPECT_DOUBLE_EQ(projectblok_c.veld_2, 2.25);
  EXPECT_EQ(projectblok_c.veld_9, 606);
  EXPECT_EQ(projectblok_c.veld_11, 808);
  EXPECT_DOUBLE_EQ(projectblok_c.veld_12, 4.25);
  EXPECT_DOUBLE_EQ(projectblok_c.veld_15, 7.25);
  EXPECT_EQ(projectblok_d.veld_1, 901);
  EXPECT_DOUBLE_EQ(projectblok_d.veld_2, 1.75);
  EXPECT_DOUBLE_EQ(projectblok_d.veld_3, 2.75);
  EXPECT_EQ(projectblok_d.veld_4, 3);
  EXPECT_DOUBLE_EQ(projectblok_d.veld_5, 3.75);
  EXPECT_DOUBLE_EQ(projectblok_d.veld_7, 5.75);
  EXPECT_EQ(projectblok_d.veld_8, 902);
  EXPECT_EQ(projectblok_d.veld_9, 903);
  EXPECT_DOUBLE_EQ(projectblok_e.veld_1, 11.5);
  EXPECT_DOUBLE_EQ(projectblok_e.veld_2, 12.5);
  EXPECT_DOUBLE_EQ(voeding_R, 0.0125);
  EXPECT_EQ(huidig_scherm, 13);
  for (int e = 1; e <= 3; ++e) {
    SCOPED_TRACE(e);
    for (const lijst5* d :
         {&enkel_veiligheid, &stamkabel_blok40_veiligheden[0], &verdeelnet_voeding_veiligheid}) {
      EXPECT_EQ(d->extrakabel[e].lengte, 10 * e);
      EXPECT_EQ(d->extrakabel[e].doorsnedenr, e + 4);
      EXPECT_EQ(d->extrakabel[e].parallel, e);
      EXPECT_DOUBLE_EQ(d->extrakabel[e].adertemp, 70.0 + e);
    }
  }

  // The grid: fifteen lines a row into their columns; 563 sets column 8 from column 4.
  const int kolommen_563[] = {0, 4, 7, 9, 10, 11, 14, 15, 16, 17, 18, 24, -1, 25, 27};
  for (int rij : {1, 1000}) {
    for (int regel = 1; regel <= 15; ++regel) {
      const int kolom = f563 ? kolommen_563[regel - 1] : regel - 1;
      if (kolom >= 0) {
        EXPECT_EQ(netwerk_cel(kolom, rij), QStringLiteral("r%1l%2").arg(rij).arg(regel)) << kolom;
      }
    }
    if (f563) { EXPECT_EQ(netwerk_cel(8, rij), "0.85"); }
  }
  if (f563) { EXPECT_EQ(netwerk_cel(8, 2), ""); }
  for (int c = 0; c <= 14; ++c) EXPECT_EQ(netwerk_tabel.kolombreedte[c], c == 3 ? 20 : 40 + c) << c;

  EXPECT_EQ(projectblok_b.veld_1, 77);
  EXPECT_TRUE(projectblok_b.veld_2);
  EXPECT_TRUE(projectvlag_b);
  EXPECT_FALSE(projectvlag_c);
  EXPECT_TRUE(projectvlag_d);
  EXPECT_DOUBLE_EQ(kwh_tarief, 0.21);
  EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, 4000.5);
  EXPECT_DOUBLE_EQ(enkel_circuit.werkelijke_werktuig_belasting, 0.85);
  EXPECT_EQ(advancedmode, 1);
  EXPECT_EQ(projectwaarde_a, 5);

  const Kastventilatie& k = kastventilatie;
  EXPECT_DOUBLE_EQ(k.diepte, 0.6);
  EXPECT_DOUBLE_EQ(k.lengte, 1.2);
  EXPECT_DOUBLE_EQ(k.hoogte, 2.1);
  EXPECT_EQ(k.kasttemp, 35);
  EXPECT_EQ(k.schakelruimtetemp, 30);
  EXPECT_EQ(k.buitentemp, 28);
  EXPECT_TRUE(k.luchtdirectvanbuiten);
  const int gehelen[] = {k.aantal_computer,     k.aantal_ACsupply,     k.amp_ACsupply,
                         k.spanning_ACsupply,   k.aantal_DCsupply,     k.amp_DCsupply,
                         k.spanning_DCsupply,   k.aantal_contactor3w,  k.aantal_contactor6w,
                         k.aantal_contactor10w, k.aantal_contactor16w, k.aantal_FO1,
                         k.aantal_FO2,          k.aantal_FO3,          k.aantal_FO4};
  for (int w = 1; w <= 15; ++w) EXPECT_EQ(gehelen[w - 1], w + 300) << w;
  EXPECT_DOUBLE_EQ(k.kWas_FO1, 1.5);
  EXPECT_DOUBLE_EQ(k.kWas_FO4, 4.5);
  EXPECT_TRUE(k.signaallamp);
  EXPECT_EQ(k.aantal_hulprelais, 316);
  EXPECT_EQ(k.apartberekend, 317);
  EXPECT_TRUE(k.voorkant);
  EXPECT_FALSE(k.achterkant);
  EXPECT_TRUE(k.linkerkant);
  EXPECT_FALSE(k.rechterkant);
  EXPECT_TRUE(k.bovenkant);
  EXPECT_FALSE(k.onderkant);
  EXPECT_EQ(k.materiaal, 3);
  EXPECT_FALSE(k.interneflow);
  EXPECT_TRUE(k.externeflow);
  EXPECT_EQ(k.kleurdiepte, 70);
  EXPECT_EQ(k.werkelijkeflow, 500);

  const Trafoventilatie& tv = trafoventilatie;
  EXPECT_EQ(tv.transformersize, 630);
  EXPECT_EQ(tv.trafo_type, 2);
  EXPECT_EQ(tv.voltage, 10);
  EXPECT_EQ(tv.afstandroosters, 250);
  EXPECT_EQ(tv.roosterrendement, 60);
  EXPECT_EQ(tv.airtemp, 25);
  EXPECT_EQ(tv.maxtemp, 40);

  EXPECT_EQ(notitieblok1.regels(), (QStringList{"note 1", "note 2"}));
  if (!f563) return;
  for (int u : {1, 8}) {
    SCOPED_TRACE(u);
    EXPECT_EQ(veiligheidstypen.omschr[u][1], QStringLiteral("user %1").arg(u));
    for (int j : {1, 10}) {
      EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_stroom[u][j], u * 1000 + j + 0.5);
      EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_tijd[u][j], u * 1000 + 100 + j + 0.5);
      EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_stroom[u][10 + j], u * 1000 + 200 + j + 0.5);
      EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_tijd[u][10 + j], u * 1000 + 300 + j + 0.5);
    }
  }
  EXPECT_EQ(verversdebiet.ventilatievoud, 6);
  EXPECT_EQ(verversdebiet.hoogte, 300);
  EXPECT_EQ(verversdebiet.breedte, 400);
  EXPECT_EQ(verversdebiet.lengte, 500);
  const lijst76& l = verlichting_gegevens;
  EXPECT_EQ(l.omschrijving, "hall");
  EXPECT_EQ(l.lengte, 20);
  EXPECT_EQ(l.breedte, 10);
  EXPECT_EQ(l.hoogtevloerplafond, 4);
  EXPECT_EQ(l.hoogtewerkvlak, 1);
  EXPECT_EQ(l.ophangafstand, 3);
  EXPECT_EQ(l.gewenstelux, 500);
  EXPECT_DOUBLE_EQ(l.lampvermogen, 58.5);
  EXPECT_EQ(l.LichtstroomperWatt, 90);
  EXPECT_DOUBLE_EQ(l.verouderingsfaktor, 0.8);
  EXPECT_DOUBLE_EQ(l.armatuurrendement, 0.75);
  EXPECT_TRUE(l.goedereflectie);
  EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren_jaren, 15.5);
  EXPECT_DOUBLE_EQ(prijsmontageuur, 65.5);
  EXPECT_EQ(prijskorting, 12);
}

// Every line of a file of 562 and 563 lands in its own field.
TEST_F(OudControleA, EveryLineOf562And563LandsInItsField) {
  for (const bool f563 : {false, true}) {
    SCOPED_TRACE(f563 ? 563 : 562);
    maak_gevuld_project(41);
    int doorsnedemax_vooraf[7] = {};
    const lijst2* kabels[] = {nullptr,
                              &enkel_kabel,
                              &trafo_kabel,
                              &generator_kabels[1],
                              &trafo_hs_kabel,
                              &stamkabel_blok40_kabels[0],
                              &stamkabel_blok41_kabels[0]};
    for (int n = 1; n <= 6; ++n) doorsnedemax_vooraf[n] = kabels[n]->doorsnedemax_gekozen;
    Regels f;
    bestand_562(f, f563);
    ASSERT_EQ(lees(f.inhoud, f563 ? 563 : 562).soort, LeesFoutSoort::geen);
    toets_bestand_562(f563, doorsnedemax_vooraf);
  }
}

// A cable block of 40 after its opening lines (template rows 4 to 35); spare lines hold values that would
// show if a neighbour took them.
void kabel_40(Regels& f, int n, bool f41 = false) {
  f.i(10 + n)            // cable type
      .r(100 * n + 0.5)  // length
      .i(n + 3)          // size
      .i(n + 1)          // parallel
      .i(n + 2)          // parallel extra
      .r(9999.5)         // spare
      .r(n + 0.125)      // voltage dip of the supply at a short circuit (circuit)
      .r(n + 0.375)      // starting dip in the MCC (circuit)
      .r(n + 10.5)       // earth electrode resistance
      .r(n + 1.5)        // largest voltage drop
      .r(9998.5)         // spare
      .r(9997.5)         // spare
      .r(n + 8.5)        // largest voltage drop at motor start
      .i(25 + n)         // ambient temperature
      .i(9996)           // spare
      .i(70 + n)         // grouping parameter a
      .i(80 + n)         // grouping parameter b
      .i(n + 30)         // cables side by side
      .i(n + 40)         // laying method
      .i(n + 50)         // configuration
      .i(9995)           // spare
      .b(n != 2)         // neutral
      .b(true)
      .b(true)        // spare
      .b(n == 3)      // reduced neutral
      .b(n % 2 == 1)  // earth conductor
      .b(n % 2 == 0)
      .b(true);  // spare
  if (f41)
    f.i(n % 3).i(9989).i(9988);  // screen, spare
  else
    f.b(n != 3).b(true).b(true);  // screened, spare
  f.b(n % 2 == 0);                // single core
}

void toets_kabel_40(const lijst2& k, const lijst1& c, int n, bool f41 = false) {
  SCOPED_TRACE(n);
  EXPECT_EQ(k.kabeltype_volgnr, 10 + n);
  EXPECT_DOUBLE_EQ(k.lengte, 100 * n + 0.5);
  EXPECT_EQ(k.doorsnedenr, n + 3);
  EXPECT_EQ(k.parallel, n + 1);
  EXPECT_EQ(k.parallel_plus, n + 2);
  EXPECT_DOUBLE_EQ(c.kortsluit_spanningsdaling_voeding, n + 0.125);
  EXPECT_DOUBLE_EQ(c.aanloop_sp_daling_in_MCC, n + 0.375);
  EXPECT_DOUBLE_EQ(k.aardverspreidingsweerstand, n + 10.5);
  if (n != 3) { EXPECT_DOUBLE_EQ(k.dumax, n + 1.5); }
  EXPECT_DOUBLE_EQ(k.dumax_motor_start, n + 8.5);
  EXPECT_EQ(k.temp_amb, 25 + n);
  EXPECT_EQ(k.naast_elkaar, n + 30);
  EXPECT_EQ(k.legwijze, n + 40);
  EXPECT_EQ(k.configuratie, n + 50);
  EXPECT_EQ(k.nul, n == 3 ? 2 : n != 2 ? 1 : 0);
  EXPECT_EQ(k.aarde, n % 2 == 1 ? 1 : 0);
  EXPECT_EQ(k.afgeschermd, f41 ? n % 3 : n != 3 ? 1 : 0);
  EXPECT_EQ(k.een_aderig, n % 2 == 0);
}

// A device block of 40: `code` is the circuit code as the file holds it.
void apparaat_40(Regels& f, int n, int code) {
  f.i(code)       // circuit code
      .i(20 + n)  // device type
      .i(n + 1)   // size extra
      .i(9994)
      .i(9993)     // spare
      .r(n + 2.5)  // magnetic setting
      .i(33)       // upstream device: type
      .r(4.75)     // upstream device: magnetic setting
      .b(n == 1)   // selectivity
      .b(n == 2)   // TRUE: thermal protection
      .b(true)
      .b(true)     // spare
      .b(n == 1);  // residual current
}

// 40 as its program wrote it: the single cable, the transformer cable, trunk cable 0 and the general
// section, every line by hand.
TEST_F(OudControleA, EveryLineOf40LandsInItsField) {
  land_index = 0;
  Regels f;
  f.t("description");
  f.i(400)      // Unet
      .r(55.5)  // kW
      .b(true)  // three phases
      .b(false)
      .b(false)
      .b(true)  // AC
      .b(false)
      .b(false)
      .i(2)     // motor efficiency class
      .r(0.85)  // cos phi
      .i(1450)  // rpm
      .r(3.25)  // starting time
      .i(21)    // star-delta default
      .r(6.5);  // starting current
  f.t("text 1").t("text 2").i(9990);
  kabel_40(f, 1);
  f.i(9991);
  kabel_40(f, 2);
  f.i(9992);
  kabel_40(f, 3);
  apparaat_40(f, 1, 3);
  apparaat_40(f, 2, 7);
  f.r(3.5)        // 2nd Integer of the parameters, rounded
      .i(10000);  // high voltage
  f.i(303)        // 3rd Integer
      .r(630.5)   // transformer, kVA
      .i(101)     // generator, kVA
      .i(3)       // devices of the transformer module
      .i(2)       // generators
      .i(1)       // transformer kind
      .r(123.5)   // transformer circuit kW
      .i(370)     // 18th Integer
      .r(0.93)    // 16th Double
      .r(0.77)    // transformer circuit cos phi
      .i(12)      // short-circuit length factor
      .r(17.5)
      .r(18.5)
      .r(19.5)
      .r(20.5);  // Doubles 17 to 20
  stamkabel_en_projectblokken_40(f);
  f.t("MEMO").t("not read");
  huidig_scherm = 13;

  ASSERT_EQ(lees(f.inhoud, 40).soort, LeesFoutSoort::geen);

  EXPECT_EQ(projektinfo.omschrijving, "description");
  const lijst1& c = enkel_circuit;
  EXPECT_EQ(c.Unet, 400);
  EXPECT_DOUBLE_EQ(c.kW, 55.5);
  EXPECT_TRUE(c.fasen_is_3);
  EXPECT_TRUE(c.acdc_is_ac);
  EXPECT_EQ(c.motorrendement_plus, 2);
  EXPECT_DOUBLE_EQ(c.cosphi, 0.85);
  EXPECT_EQ(c.rpm, 1450);
  EXPECT_DOUBLE_EQ(c.aanlooptijd, 3.25);
  EXPECT_EQ(c.aanlooptijd_ster_d_default, 21);
  EXPECT_DOUBLE_EQ(c.aanloopstroom, 6.5);
  // The transformer and the trunk cable take the single cable's circuit, as it stood before its cable.
  for (const lijst1* kopie : {&trafo_circuit, &stamkabel_blok40_circuits[0]}) {
    EXPECT_EQ(kopie->Unet, 400);
    EXPECT_EQ(kopie->rpm, 1450);
    EXPECT_DOUBLE_EQ(kopie->aanloopstroom, 6.5);
  }
  EXPECT_EQ(trafo_circuit.freq, enkel_circuit.freq);
  toets_kabel_40(enkel_kabel, enkel_circuit, 1);
  toets_kabel_40(trafo_kabel, trafo_circuit, 2);
  toets_kabel_40(stamkabel_blok40_kabels[0], stamkabel_blok40_circuits[0], 3);
  EXPECT_DOUBLE_EQ(stamkabel_blok40_kabels[0].dumax, 4.5);
  EXPECT_DOUBLE_EQ(stamkabel_blok41_kabels[0].dumax, 5.5);
  EXPECT_EQ(naast_elkaar_param_a, 72);  // the transformer cable's, read after the single cable's
  EXPECT_EQ(naast_elkaar_param_b, 82);
  EXPECT_DOUBLE_EQ(trafo_circuit.kW, 123.5);
  EXPECT_DOUBLE_EQ(trafo_circuit.cosphi, 0.77);

  const lijst5* apparaten[] = {&enkel_veiligheid, &stamkabel_blok40_veiligheden[0]};
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    const lijst5& d = *apparaten[n - 1];
    EXPECT_EQ(d.circuit, n == 1 ? 30 : 7);
    EXPECT_EQ(d.veiligheidtype_volgnr, 20 + n);
    EXPECT_EQ(d.fuse_plus, n + 1);
    EXPECT_DOUBLE_EQ(d.magnetische_instelling, n + 2.5);
    EXPECT_EQ(d.selektiviteit, n == 1 ? 3 : 1);
    EXPECT_EQ(d.th_bev, n == 2 ? 0 : 1);
    EXPECT_EQ(d.aardlek, n == 1);
  }
  EXPECT_EQ(voorbeveiliging.veiligheidtype_volgnr, 33);
  EXPECT_DOUBLE_EQ(voorbeveiliging.magnetische_instelling, 4.75);
  EXPECT_EQ(trafo_hs_circuit.Unet, 10000);

  const Rekenparameters& p = rekenparameters;
  EXPECT_EQ(p.veld_2, 4);
  EXPECT_EQ(p.veld_7, 303);
  EXPECT_DOUBLE_EQ(p.trafo_grootte_kva, 630.5);
  EXPECT_EQ(p.generator_kva[1], 101);
  for (int g = 2; g <= 4; ++g) EXPECT_EQ(p.generator_kva[g], 0) << g;
  EXPECT_EQ(p.aantal_beveiligingstoestellen, 3);
  EXPECT_EQ(p.aantal_generatoren, 2);
  EXPECT_EQ(p.trafo_soort, 1);
  EXPECT_EQ(p.veld_37, 370);
  EXPECT_DOUBLE_EQ(p.veld_38, 0.93);
  EXPECT_EQ(kortsluitlengte_factor, 12);
  EXPECT_DOUBLE_EQ(p.veld_39, 17.5);
  EXPECT_DOUBLE_EQ(p.veld_42, 20.5);
  const lijst41& s = stamkabels[0];
  for (int j : {1, 20}) {
    SCOPED_TRACE(j);
    EXPECT_DOUBLE_EQ(s.main_kw[j - 1], 1000 + j + 0.5);
    EXPECT_DOUBLE_EQ(s.sub_zekering[j - 1], 5000 + j + 0.5);
    EXPECT_DOUBLE_EQ(s.main_lengte[j - 1], 6000 + j + 0.5);
    EXPECT_DOUBLE_EQ(s.sub_lengte[j - 1], 7000 + j + 0.5);
    EXPECT_EQ(s.main_doorsnedenr[1][j - 1], 800 + j);
    EXPECT_EQ(s.sub_parallel[j - 1], 1100 + j);
  }
  EXPECT_DOUBLE_EQ(s.main_zekering, 125.0);
  EXPECT_DOUBLE_EQ(projectblok_c.veld_1, 1.25);
  EXPECT_DOUBLE_EQ(projectblok_c.veld_2, 2.25);
  EXPECT_EQ(projectblok_c.veld_9, 606);
  EXPECT_EQ(projectblok_c.veld_11, 808);
  EXPECT_EQ(projectblok_d.veld_1, 901);
  EXPECT_DOUBLE_EQ(projectblok_d.veld_2, 1.75);
  EXPECT_DOUBLE_EQ(projectblok_d.veld_3, 2.75);
  EXPECT_DOUBLE_EQ(projectblok_d.veld_5, 3.75);
  EXPECT_DOUBLE_EQ(projectblok_d.veld_7, 5.75);
  EXPECT_EQ(projectblok_d.veld_8, 902);
  EXPECT_EQ(projectblok_d.veld_9, 903);
  EXPECT_DOUBLE_EQ(projectblok_e.veld_1, 11.5);
  EXPECT_DOUBLE_EQ(projectblok_e.veld_2, 12.5);
  EXPECT_EQ(huidig_scherm, 0);
}

// A file of 55 or 551 as its program wrote it, every line by hand.
void bestand_55(Regels& f, int formaat) {
  const bool f551 = formaat >= 551, f560 = formaat >= 560;
  f.t("description").t("project").t("number").t("engineer").t("date");
  const int circuits = f560 ? 7 : f551 ? 6 : 5;
  for (int n = 1; n <= circuits; ++n) circuit_55(f, n, formaat);
  for (int n = 1; n <= circuits; ++n) {
    Regels k;
    kabel_560(k, n);
    als_ouder(f, k, [&](QList<QByteArray>& r) {
      if (!f560) r[26] = n == 1 ? "TRUE\r" : n == 2 ? "FALSE\r" : "3x\r";  // the size system as text
    });
  }
  for (int n = 1; n <= 8; ++n) apparaat_562(f, n, false, false);
  f.r(6.5).i(1).i(303).r(0.25).r(630.5).i(101).i(3).i(2).i(1).r(2.5).i(370).r(0.93).r(0.7).i(12);
  f.r(17.5).r(18.5).r(19.5).r(20.5).t("0.8");
  stamkabel_reeksen(f, !f551, true);
  projectblokken(f);
  for (int e = 1; e <= 3; ++e) f.i(10 * e).i(e + 4).i(e).r(70.0 + e);
  const int per_rij = formaat == 561 ? 15 : 14;
  for (int rij = 1; rij <= 1000; ++rij)
    for (int regel = 1; regel <= per_rij; ++regel)
      f.t(rij == 1 || rij == 1000 ? QStringLiteral("r%1l%2").arg(rij).arg(regel) : QString());
  for (int c = 0; c < per_rij; ++c) f.i(40 + c);
  f.i(77).b(true).b(true).b(false).b(true).r(0.21).r(4000.5).r(0.85).b(false).b(false).i(1).i(5).b(false);
  kastventilatie_55(f);
  if (formaat == 551) f.b(false).b(true).b(false).b(true).t("true");  // IE3 of four circuits, spacing
  if (formaat == 561) f.i(630).i(2).i(10).i(250).i(60).i(25).i(40).r(0.11).r(0.22).r(0.33);
  const int reserve = formaat == 55 ? 7 : formaat == 551 ? 2 : formaat == 560 ? 11 : 1;
  for (int r = 1; r <= reserve; ++r) f.t("spare");
  f.t("note 1");
}

// Every line of a file of 55 to 561 lands in its own field.
TEST_F(OudControleA, EveryLineOf55To561LandsInItsField) {
  for (const int formaat : {55, 551, 560, 561}) {
    SCOPED_TRACE(formaat);
    const bool f551 = formaat >= 551, f560 = formaat >= 560;
    maak_gevuld_project(41);
    const int ie_trafo = trafo_circuit.IE;
    const int afstand = enkel_kabel.onderlinge_afstand;
    Regels f;
    bestand_55(f, formaat);
    ASSERT_EQ(lees(f.inhoud, formaat).soort, LeesFoutSoort::geen);

    EXPECT_EQ(projektinfo.datum, "date");
    const lijst1* circuits[] = {&enkel_circuit, &trafo_circuit, &trafo_hs_circuit,
                                &stamkabel_blok40_circuits[0], &stamkabel_blok41_circuits[0]};
    const lijst2* kabels[] = {&enkel_kabel, &trafo_kabel, &trafo_hs_kabel, &stamkabel_blok40_kabels[0],
                              &stamkabel_blok41_kabels[0]};
    for (int n = 1; n <= (f551 ? 5 : 4); ++n) {
      SCOPED_TRACE(n);
      const lijst1& c = *circuits[n - 1];
      const lijst2& k = *kabels[n - 1];
      EXPECT_EQ(c.Unet, 100 * n + 1);
      EXPECT_DOUBLE_EQ(c.kW, 100 * n + 2.5);
      EXPECT_DOUBLE_EQ(c.nom_stroom, 100 * n + 3.5);
      EXPECT_TRUE(c.fasen_is_3);
      EXPECT_FALSE(c.acdc_is_ac);
      if (f551) { EXPECT_TRUE(c.driefase_kabel_gebruikt_voor_1fasenul_permast); }
      if (f560) { EXPECT_EQ(c.IE, n % 2 == 0 ? 3 : 2); }
      EXPECT_EQ(c.motorrendement_plus, n);
      EXPECT_DOUBLE_EQ(c.cosphi, 0.5 + n / 100.0);
      EXPECT_EQ(c.rpm, 1400 + n);
      EXPECT_DOUBLE_EQ(c.aanlooptijd, n + 0.25);
      EXPECT_EQ(c.aanlooptijd_ster_d_default, n + 20);
      EXPECT_DOUBLE_EQ(c.aanloopstroom, n + 6.75);
      EXPECT_EQ(c.freq, 50 + n);
      EXPECT_EQ(k.kabeltype_volgnr, 10 + n);
      EXPECT_DOUBLE_EQ(k.lengte, 100 * n + 0.5);
      EXPECT_EQ(k.doorsnedenr, n + 3);
      EXPECT_EQ(k.parallel, n + 1);
      EXPECT_EQ(k.parallel_plus, n + 2);
      EXPECT_DOUBLE_EQ(c.kortsluit_spanningsdaling_voeding, n + 0.125);
      EXPECT_DOUBLE_EQ(c.aanloop_sp_daling_in_MCC, n + 0.375);
      EXPECT_DOUBLE_EQ(k.aardverspreidingsweerstand, n + 10.5);
      if (f551 || n != 4) { EXPECT_DOUBLE_EQ(k.dumax, n + 1.5); }
      EXPECT_DOUBLE_EQ(k.dumax_motor_start, n + 8.5);
      EXPECT_EQ(k.naast_elkaar, n + 30);
      EXPECT_EQ(k.grond_intermittend_keuze, n % 2 == 0 ? 1 : 0);
      EXPECT_EQ(k.legwijze, n + 40);
      EXPECT_EQ(k.configuratie, n + 50);
      EXPECT_EQ(k.nul, n % 2 == 0 ? 2 : 1);
      EXPECT_EQ(k.afgeschermd, n % 3);
      EXPECT_EQ(k.is_awg, f560 ? n % 2 + 1 : n == 1 ? 1 : n == 2 ? 0 : 3);
      EXPECT_EQ(k.harmonischen, n + 60);
    }
    if (!f551) {
      EXPECT_DOUBLE_EQ(stamkabel_blok40_kabels[0].dumax, 4.5);
      EXPECT_DOUBLE_EQ(stamkabel_blok41_kabels[0].dumax, 5.5);
    }
    const lijst5* apparaten[] = {&enkel_veiligheid,
                                 &voorbeveiliging,
                                 &trafo_veiligheid,
                                 &trafo_hs_veiligheid,
                                 &stamkabel_blok40_veiligheden[0],
                                 &stamkabel_blok41_veiligheden[0],
                                 &verdeelnet_veiligheden[1]};
    for (int n = 1; n <= 7; ++n) toets_apparaat_562(*apparaten[n - 1], n, true, true, false);
    const Rekenparameters& p = rekenparameters;
    EXPECT_EQ(p.veld_1, 6);
    EXPECT_EQ(p.veld_7, 303);
    EXPECT_DOUBLE_EQ(p.netvermogen_max, 250000.0);
    EXPECT_EQ(p.generator_kva[1], 101);
    EXPECT_EQ(p.aantal_beveiligingstoestellen, 3);
    EXPECT_EQ(p.trafo_stappen_hoger, 2);
    EXPECT_DOUBLE_EQ(p.veld_42, 20.5);
    EXPECT_DOUBLE_EQ(p.veld_47, 0.8);
    EXPECT_DOUBLE_EQ(stamkabels[0].main_lengte[19], 6020.5);
    EXPECT_EQ(stamkabels[0].sub_parallel[19], 1120);
    EXPECT_EQ(projectblok_d.veld_9, 903);
    EXPECT_EQ(huidig_scherm, 13);
    EXPECT_EQ(enkel_veiligheid.extrakabel[3].parallel, 3);
    const int kolommen_55[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const int kolommen_551[] = {0, 4, 7, 10, 11, 14, 15, 16, 17, 18, 24, -1, 25, 27};
    const int kolommen_561[] = {0, 4, 7, 8, 10, 11, 14, 15, 16, 17, 18, 24, -1, 25, 27};
    const int per_rij = formaat == 561 ? 15 : 14;
    for (int rij : {1, 1000})
      for (int regel = 1; regel <= per_rij; ++regel) {
        const int kolom = formaat == 561 ? kolommen_561[regel - 1]
                          : f551         ? kolommen_551[regel - 1]
                                         : kolommen_55[regel - 1];
        if (kolom >= 0) {
          EXPECT_EQ(netwerk_cel(kolom, rij), QStringLiteral("r%1l%2").arg(rij).arg(regel)) << kolom;
        }
      }
    for (int c = 0; c < per_rij; ++c) EXPECT_EQ(netwerk_tabel.kolombreedte[c], 40 + c) << c;
    EXPECT_EQ(projectblok_b.veld_1, 77);
    EXPECT_DOUBLE_EQ(enkel_circuit.werkelijke_werktuig_belasting, 0.85);
    EXPECT_EQ(advancedmode, 1);
    EXPECT_EQ(projectwaarde_a, 5);
    EXPECT_DOUBLE_EQ(kastventilatie.diepte, 0.6);
    EXPECT_EQ(kastventilatie.aantal_FO4, 315);
    EXPECT_DOUBLE_EQ(kastventilatie.kWas_FO1, 1.5);
    EXPECT_EQ(kastventilatie.apartberekend, 317);
    EXPECT_EQ(kastventilatie.werkelijkeflow, 500);
    if (f560) { EXPECT_EQ(enkel_kabel.onderlinge_afstand, afstand); }
    if (formaat == 561) {
      EXPECT_EQ(trafoventilatie.transformersize, 630);
      EXPECT_EQ(trafoventilatie.maxtemp, 40);
      EXPECT_DOUBLE_EQ(enkel_veiligheid.inverse_k_waarde, 0.11);
      EXPECT_DOUBLE_EQ(voorbeveiliging.inverse_k_waarde, 0.22);
      EXPECT_DOUBLE_EQ(trafo_veiligheid.inverse_k_waarde, 0.33);
    }
    if (formaat == 551) {
      EXPECT_EQ(enkel_circuit.IE, 2);
      EXPECT_EQ(stamkabel_blok40_circuits[0].IE, 3);
      EXPECT_EQ(stamkabel_blok41_circuits[0].IE, 2);
      EXPECT_EQ(trafo_circuit.IE, ie_trafo);
      EXPECT_EQ(enkel_kabel.onderlinge_afstand, 1);
    }
    EXPECT_EQ(notitieblok1.regels(), QStringList{"note 1"});
  }
}

// A file of 541, 542 or 543 as its program wrote it, every line by hand.
void bestand_541(Regels& f, int formaat) {
  f.t("description").t("project").t("number").t("engineer");
  if (formaat == 543) f.t("date");
  for (int n = 1; n <= 5; ++n) circuit_55(f, n, formaat);
  for (int n = 1; n <= 5; ++n) {
    Regels k;
    kabel_560(k, n);
    als_ouder(f, k, [](QList<QByteArray>& r) {
      r[26] = "2\r";  // the size system as text
      r.removeAt(4);  // no largest-size flag yet
    });
  }
  if (formaat == 543) {
    for (int n = 1; n <= 8; ++n) apparaat_562(f, n, false, false);
  } else {
    for (int n = 1; n <= 7; ++n) {
      f.i(10 * n)
          .r(n + 16.0)
          .r(41.0)  // circuit code, rating, upstream rating
          .i(20 + n)
          .i(n + 1)
          .r(n + 2.5)  // type, size extra, magnetic setting
          .i(61)
          .r(6.5)  // upstream type and magnetic setting
          .b(n % 2 == 1)
          .b(n % 2 == 0)  // selectivity, TRUE: thermal protection (0)
          .b(n % 2 == 0)
          .b(n % 2 == 0)  // residual current, current limiting
          .i(30 + n);     // panel temperature
    }
  }
  f.r(6.5).i(10000).i(303).r(0.25).r(630.5).i(101).i(3).i(2).i(1).r(2.5).i(370).r(0.93).r(0.7).i(12);
  f.r(17.5).r(18.5).r(19.5).r(20.5).t("FALSE");
  stamkabel_reeksen(f, true, true);
  projectblokken(f);
  for (int e = 1; e <= 3; ++e) f.i(10 * e).i(e + 4).i(e).r(70.0 + e);
  const int per_rij = formaat == 541 ? 10 : 14;
  for (int rij = 1; rij <= 1000; ++rij)
    for (int regel = 1; regel <= per_rij; ++regel)
      f.t(rij == 1 || rij == 1000 ? QStringLiteral("%1.%2").arg(rij).arg(regel) : QString());
  for (int c = 0; c < per_rij; ++c) f.i(40 + c);
  f.i(77).b(true).b(true).b(false).b(true).r(0.21).r(4000.5).r(0.85).b(false).b(false).i(1).i(5);
  if (formaat == 542) f.t("date").r(1.5);
  for (int r = 1; r <= (formaat == 542 ? 5 : 7); ++r) f.t("spare");
  f.t("note 1");
}

// Every line of a file of 541 to 543 lands in its own field.
TEST_F(OudControleA, EveryLineOf541To543LandsInItsField) {
  for (const int formaat : {541, 542, 543}) {
    SCOPED_TRACE(formaat);
    maak_gevuld_project(41);
    taal_index = taal_berekening = 0;
    const double veld_26_vooraf = rekenparameters.veld_26;
    const auto breedten_vooraf = netwerk_tabel.kolombreedte;
    Regels f;
    bestand_541(f, formaat);
    ASSERT_EQ(lees(f.inhoud, formaat).soort, LeesFoutSoort::geen);

    EXPECT_EQ(projektinfo.engineer, "engineer");
    if (formaat != 541) { EXPECT_EQ(projektinfo.datum, "date"); }
    const lijst1* circuits[] = {&enkel_circuit, &trafo_circuit, &trafo_hs_circuit,
                                &stamkabel_blok40_circuits[0]};
    const lijst2* kabels[] = {&enkel_kabel, &trafo_kabel, &trafo_hs_kabel, &stamkabel_blok40_kabels[0]};
    for (int n = 1; n <= 4; ++n) {
      SCOPED_TRACE(n);
      const lijst1& c = *circuits[n - 1];
      const lijst2& k = *kabels[n - 1];
      if (n != 3 || formaat != 541) { EXPECT_EQ(c.Unet, 100 * n + 1); }
      if (n != 2 || formaat != 541) {
        EXPECT_DOUBLE_EQ(c.kW, 100 * n + 2.5);
        EXPECT_DOUBLE_EQ(c.cosphi, 0.5 + n / 100.0);
      }
      EXPECT_DOUBLE_EQ(c.nom_stroom, 100 * n + 3.5);
      EXPECT_EQ(c.motorrendement_plus, n);
      EXPECT_DOUBLE_EQ(c.aanloopstroom, n + 6.75);
      EXPECT_EQ(c.freq, 50 + n);
      EXPECT_EQ(k.kabeltype_volgnr, 10 + n);
      EXPECT_EQ(k.doorsnedenr, n + 3);
      EXPECT_EQ(k.parallel, n + 1);
      EXPECT_DOUBLE_EQ(c.kortsluit_spanningsdaling_voeding, n + 0.125);
      EXPECT_DOUBLE_EQ(c.aanloop_sp_daling_in_MCC, n + 0.375);
      if (n != 4) { EXPECT_DOUBLE_EQ(k.dumax, n + 1.5); }
      EXPECT_DOUBLE_EQ(k.dumax_motor_start, n + 8.5);
      EXPECT_EQ(k.grond_intermittend_keuze, n % 2 == 0 ? 1 : 0);
      EXPECT_EQ(k.legwijze, n + 40);
      EXPECT_EQ(k.nul, n % 2 == 0 ? 2 : 1);
      EXPECT_EQ(k.is_awg, 2);
      EXPECT_EQ(k.harmonischen, n + 60);
    }
    if (formaat == 541) {
      EXPECT_EQ(trafo_hs_circuit.Unet, 10000);
      EXPECT_DOUBLE_EQ(trafo_circuit.kW, 2.5);
      EXPECT_DOUBLE_EQ(trafo_circuit.cosphi, 0.7);
    } else {
      EXPECT_EQ(rekenparameters.trafo_stappen_hoger, 2);
    }
    EXPECT_DOUBLE_EQ(stamkabel_blok40_kabels[0].dumax, 4.5);
    EXPECT_DOUBLE_EQ(stamkabel_blok41_kabels[0].dumax, 5.5);
    const lijst5* apparaten[] = {&enkel_veiligheid,
                                 &trafo_veiligheid,
                                 &trafo_hs_veiligheid,
                                 &stamkabel_blok40_veiligheden[0],
                                 &stamkabel_blok41_veiligheden[0],
                                 &verdeelnet_veiligheden[1]};
    if (formaat == 543) {
      const lijst5* alle[] = {&enkel_veiligheid,
                              &voorbeveiliging,
                              &trafo_veiligheid,
                              &trafo_hs_veiligheid,
                              &stamkabel_blok40_veiligheden[0],
                              &stamkabel_blok41_veiligheden[0],
                              &verdeelnet_veiligheden[1]};
      for (int n = 1; n <= 7; ++n) toets_apparaat_562(*alle[n - 1], n, true, true, false);
    } else {
      for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const lijst5& d = *apparaten[n - 1];
        EXPECT_EQ(d.circuit, 10 * n);
        EXPECT_DOUBLE_EQ(d.zekering, n + 16.0);
        EXPECT_EQ(d.veiligheidtype_volgnr, 20 + n);
        EXPECT_EQ(d.fuse_plus, n + 1);
        EXPECT_DOUBLE_EQ(d.magnetische_instelling, n + 2.5);
        EXPECT_EQ(d.selektiviteit, n % 2 == 1 ? 3 : 1);
        EXPECT_EQ(d.th_bev, n % 2);
        EXPECT_EQ(d.aardlek, n % 2 == 0);
        EXPECT_EQ(d.limiterend, n % 2 == 0 ? 1 : 0);
        EXPECT_EQ(d.temp_panel, 30 + n);
      }
      EXPECT_DOUBLE_EQ(voorbeveiliging.zekering, 41.0);
      EXPECT_EQ(voorbeveiliging.veiligheidtype_volgnr, 61);
      EXPECT_DOUBLE_EQ(voorbeveiliging.magnetische_instelling, 6.5);
    }
    const Rekenparameters& p = rekenparameters;
    EXPECT_EQ(p.veld_1, 6);
    EXPECT_EQ(p.veld_7, 303);
    EXPECT_DOUBLE_EQ(p.netvermogen_max, 250000.0);
    EXPECT_DOUBLE_EQ(p.veld_47, 1.0);
    EXPECT_DOUBLE_EQ(p.veld_26, formaat == 542 ? 1.5 : veld_26_vooraf);
    EXPECT_TRUE(stamkabels[0].mag_kleiner_check);
    EXPECT_FALSE(stamkabels[0].met_ondersteunende_aarde);
    EXPECT_EQ(projectblok_d.veld_9, 903);
    EXPECT_DOUBLE_EQ(voeding_R, 0.0125);
    EXPECT_DOUBLE_EQ(enkel_veiligheid.extrakabel[3].adertemp, 73.0);
    const int kolommen_541[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const int kolommen_542[] = {0, 4, 6, 10, 11, 14, 15, 16, 17, 18, 24, -1, 25, 27};
    const int kolommen_543[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const int* kolommen = formaat == 541 ? kolommen_541 : formaat == 542 ? kolommen_542 : kolommen_543;
    for (int rij : {1, 1000})
      for (int regel = 1; regel <= (formaat == 541 ? 10 : 14); ++regel) {
        const int kolom = kolommen[regel - 1];
        if (kolom < 0) continue;
        QString tekst = QStringLiteral("%1.%2").arg(rij).arg(regel);
        if (formaat == 542 && (kolom == 4 || kolom >= 24)) tekst.replace(u'.', u',');  // Dutch separator
        EXPECT_EQ(netwerk_cel(kolom, rij), tekst) << kolom;
      }
    for (int c = 0; c < (formaat == 541 ? 10 : 14); ++c)
      EXPECT_EQ(netwerk_tabel.kolombreedte[c], formaat == 542 ? breedten_vooraf[c] : 40 + c) << c;
    EXPECT_EQ(projectblok_b.veld_1, 77);
    EXPECT_TRUE(projectvlag_d);
    EXPECT_DOUBLE_EQ(kwh_tarief, 0.21);
    EXPECT_EQ(advancedmode, 1);
    EXPECT_EQ(projectwaarde_a, 5);
    EXPECT_EQ(notitieblok1.regels(), QStringList{"note 1"});
  }
}

// 41 as its program wrote it: circuit blocks of its own for the transformer and trunk cable, the single
// cable's load held until its device is known, and the lines up to the notes.
TEST_F(OudControleA, EveryLineOf41LandsInItsField) {
  const double nom_stroom_vooraf = enkel_circuit.nom_stroom;
  const int param_a = naast_elkaar_param_a, param_b = naast_elkaar_param_b;
  Regels f;
  f.t("description");
  auto circuit = [&f](int n) {
    f.i(100 * n + 1)
        .r(100 * n + 2.5)
        .b(true)
        .b(false)
        .b(false)
        .b(n % 2 == 1)
        .b(false)
        .b(false)
        .i(n)
        .r(0.5 + n / 100.0)
        .i(1400 + n)
        .r(n + 0.25)
        .i(n + 20)
        .r(n + 6.75)
        .i(9);
  };
  circuit(1);
  f.i(9987).i(9986);
  circuit(2);
  f.i(9985).i(9984);
  circuit(3);
  f.i(9990).i(9991).i(9992);
  kabel_40(f, 1, true);
  f.i(9993);
  kabel_40(f, 2, true);
  f.i(9994);
  kabel_40(f, 3, true);
  apparaat_40(f, 1, 3);  // a motor: the load is its power
  apparaat_40(f, 2, 7);
  f.r(3.5).i(10000);
  f.i(303).r(630.5).i(101).i(3).i(2).i(1).r(123.5).i(370).r(0.93).r(0.77).i(12);
  f.r(17.5).r(18.5).r(19.5).r(20.5);
  stamkabel_en_projectblokken_40(f);
  f.i(9982).i(9983);
  for (int r = 1; r <= 9; ++r) f.t("spare");
  f.r(0.0125).t("spare").t("spare").i(13);  // supply R, screen
  f.i(15).i(6).i(2);                        // extra cable 1
  f.i(4).b(true);                           // trunk cables: smaller count allowed
  f.i(60).i(3);                             // frequency, harmonics of the single cable
  f.t("X").t("TRUE").t("memo").t("note 1");

  ASSERT_EQ(lees(f.inhoud, 41).soort, LeesFoutSoort::geen);

  const lijst1* circuits[] = {&enkel_circuit, &trafo_circuit, &stamkabel_blok40_circuits[0]};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const lijst1& c = *circuits[n - 1];
    EXPECT_EQ(c.Unet, 100 * n + 1);
    if (n == 3) { EXPECT_DOUBLE_EQ(c.kW, 100 * n + 2.5); }
    EXPECT_TRUE(c.fasen_is_3);
    EXPECT_EQ(c.acdc_is_ac, n % 2 == 1);
    EXPECT_EQ(c.motorrendement_plus, n);
    if (n != 2) { EXPECT_DOUBLE_EQ(c.cosphi, 0.5 + n / 100.0); }
    EXPECT_EQ(c.rpm, 1400 + n);
    EXPECT_DOUBLE_EQ(c.aanlooptijd, n + 0.25);
    EXPECT_EQ(c.aanlooptijd_ster_d_default, n + 20);
    EXPECT_DOUBLE_EQ(c.aanloopstroom, n + 6.75);
    EXPECT_EQ(c.aanraak_veilig, 2);
    EXPECT_EQ(c.stelsel, 1);
  }
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, 102.5);
  EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, nom_stroom_vooraf);
  EXPECT_DOUBLE_EQ(trafo_circuit.kW, 123.5);
  EXPECT_DOUBLE_EQ(trafo_circuit.cosphi, 0.77);
  toets_kabel_40(enkel_kabel, enkel_circuit, 1, true);
  toets_kabel_40(trafo_kabel, trafo_circuit, 2, true);
  toets_kabel_40(stamkabel_blok40_kabels[0], stamkabel_blok40_circuits[0], 3, true);
  EXPECT_EQ(naast_elkaar_param_a, param_a);
  EXPECT_EQ(naast_elkaar_param_b, param_b);
  EXPECT_EQ(enkel_veiligheid.circuit, 3);
  EXPECT_EQ(stamkabel_blok40_veiligheden[0].circuit, 7);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, 21);
  EXPECT_EQ(stamkabel_blok40_veiligheden[0].th_bev, 0);
  EXPECT_EQ(voorbeveiliging.veiligheidtype_volgnr, 33);
  EXPECT_EQ(rekenparameters.veld_1, 4);
  EXPECT_EQ(trafo_hs_circuit.Unet, 10000);
  EXPECT_EQ(rekenparameters.veld_7, 303);
  EXPECT_EQ(stamkabels[0].sub_parallel[19], 1120);
  EXPECT_EQ(projectblok_d.veld_9, 903);
  EXPECT_DOUBLE_EQ(projectblok_e.veld_2, 12.5);
  EXPECT_DOUBLE_EQ(voeding_R, 0.0125);
  EXPECT_EQ(huidig_scherm, 13);
  for (const lijst5* d :
       {&enkel_veiligheid, &stamkabel_blok40_veiligheden[0], &verdeelnet_voeding_veiligheid}) {
    EXPECT_EQ(d->extrakabel[1].lengte, 15);
    EXPECT_EQ(d->extrakabel[1].doorsnedenr, 6);
    EXPECT_EQ(d->extrakabel[1].parallel, 2);
  }
  EXPECT_EQ(stamkabels[0].mag_kleiner_aantal, 4);
  EXPECT_TRUE(stamkabels[0].mag_kleiner_check);
  EXPECT_EQ(enkel_circuit.freq, 60);
  EXPECT_EQ(enkel_kabel.harmonischen, 3);
  EXPECT_EQ(enkel_veiligheid.limiterend, 1);
  EXPECT_EQ(notitieblok1.regels(), QStringList{"note 1"});
}

// A file of 50 to 54 as its program wrote it, every line by hand.
void bestand_50(Regels& f, int formaat) {
  f.t("description").t("project").t("number").t("engineer");
  for (int n = 1; n <= 5; ++n) circuit_55(f, n, formaat);
  for (int n = 1; n <= (formaat == 50 ? 4 : 5); ++n) {
    Regels k;
    kabel_560(k, n);
    als_ouder(f, k, [&](QList<QByteArray>& r) {
      if (formaat < 52)
        r.removeAt(26);
      else
        r[26] = "TRUE\r";  // the size system as text
      r.removeAt(17);      // no intermittent-ground flag yet
      r.removeAt(4);       // nor a largest-size flag
    });
  }
  for (int n = 1; n <= (formaat == 50 ? 3 : 5); ++n)
    f.i(10 * n)
        .i(20 + n)
        .i(n + 1)
        .r(n + 2.5)
        .i(61)
        .r(6.5)
        .b(n % 2 == 1)
        .b(n % 2 == 0)
        .b(n % 2 == 0)
        .b(n % 2 == 0)
        .i(30 + n);
  f.r(6.5).i(10000).i(303);
  if (formaat >= 51) f.r(0.25);
  f.r(630.5).i(101).i(3).i(2).i(1).r(123.5).i(370).r(0.93).r(0.77).i(12).r(17.5).r(18.5).r(19.5).r(20.5);
  if (formaat >= 51) f.t("true");
  stamkabel_reeksen(f, true, false);
  projectblokken(f);
  for (int e = 1; e <= (formaat >= 53 ? 3 : 1); ++e) {
    f.i(10 * e).i(e + 4).i(e);
    if (formaat >= 53) f.r(70.0 + e);
  }
  const int kolommen = formaat == 54 ? 10 : 9;
  for (int rij = 1; rij <= 1000; ++rij)
    for (int c = 0; c < kolommen; ++c)
      f.t(rij == 1 || rij == 1000 ? QStringLiteral("r%1c%2").arg(rij).arg(c) : QString());
  for (int c = 0; c < kolommen; ++c) f.i(40 + c);
  f.i(77).b(true);
  if (formaat == 54) f.b(true).b(false).b(true).r(0.21).r(4000.5).r(0.85);
  if (formaat >= 53) f.i(1).i(5);
  if (formaat == 54) f.b(true).b(false).b(true);  // intermittent ground of three cables
  for (int r = 1; r <= (formaat == 54 ? 1 : 4); ++r) f.t("spare");
  f.t("note 1");
}

// Every line of a file of 50 to 54 lands in its own field.
TEST_F(OudControleA, EveryLineOf50To54LandsInItsField) {
  for (const int formaat : {50, 51, 52, 53, 54}) {
    SCOPED_TRACE(formaat);
    maak_gevuld_project(41);
    const lijst1 hs_vooraf = trafo_hs_circuit;
    const int intermittend_trafo = trafo_kabel.grond_intermittend_keuze;
    Regels f;
    bestand_50(f, formaat);
    ASSERT_EQ(lees(f.inhoud, formaat).soort, LeesFoutSoort::geen);

    EXPECT_EQ(projektinfo.engineer, "engineer");
    std::vector<std::pair<const lijst1*, const lijst2*>> blokken = {{&enkel_circuit, &enkel_kabel},
                                                                    {&trafo_circuit, &trafo_kabel}};
    if (formaat >= 51) blokken.emplace_back(&trafo_hs_circuit, &trafo_hs_kabel);
    blokken.emplace_back(&stamkabel_blok40_circuits[0], &stamkabel_blok40_kabels[0]);
    for (int n = 1; n <= static_cast<int>(blokken.size()); ++n) {
      SCOPED_TRACE(n);
      const lijst1& c = *blokken[n - 1].first;
      const lijst2& k = *blokken[n - 1].second;
      if (formaat == 50 || n != 3) { EXPECT_EQ(c.Unet, 100 * n + 1); }
      if (n != 2) { EXPECT_DOUBLE_EQ(c.kW, 100 * n + 2.5); }
      EXPECT_DOUBLE_EQ(c.nom_stroom, 100 * n + 3.5);
      EXPECT_EQ(c.motorrendement_plus, n);
      EXPECT_DOUBLE_EQ(c.aanloopstroom, n + 6.75);
      EXPECT_EQ(c.freq, 50 + n);
      EXPECT_EQ(k.kabeltype_volgnr, 10 + n);
      EXPECT_EQ(k.doorsnedenr, n + 3);
      EXPECT_EQ(k.parallel, n + 1);
      EXPECT_DOUBLE_EQ(c.kortsluit_spanningsdaling_voeding, n + 0.125);
      EXPECT_DOUBLE_EQ(c.aanloop_sp_daling_in_MCC, n + 0.375);
      EXPECT_DOUBLE_EQ(k.dumax_motor_start, n + 8.5);
      EXPECT_EQ(k.naast_elkaar, n + 30);
      EXPECT_TRUE(k.vertikaalgelegd);
      EXPECT_EQ(k.legwijze, n + 40);
      EXPECT_EQ(k.nul, n % 2 == 0 ? 2 : 1);
      EXPECT_EQ(k.aarde, n % 2 == 1 ? 1 : 0);
      EXPECT_EQ(k.afgeschermd, n % 3);
      if (formaat >= 52) { EXPECT_EQ(k.is_awg, 1); }
      EXPECT_EQ(k.harmonischen, n + 60);
    }
    if (formaat == 50) { EXPECT_EQ(trafo_hs_circuit.nom_stroom, hs_vooraf.nom_stroom); }
    EXPECT_EQ(trafo_hs_circuit.Unet, 10000);
    EXPECT_DOUBLE_EQ(trafo_circuit.kW, 123.5);
    EXPECT_DOUBLE_EQ(trafo_circuit.cosphi, 0.77);
    std::vector<const lijst5*> apparaten = {&enkel_veiligheid};
    if (formaat >= 51) apparaten.insert(apparaten.end(), {&trafo_veiligheid, &trafo_hs_veiligheid});
    apparaten.insert(apparaten.end(), {&stamkabel_blok40_veiligheden[0], &verdeelnet_veiligheden[1]});
    for (int n = 1; n <= static_cast<int>(apparaten.size()); ++n) {
      SCOPED_TRACE(n);
      const lijst5& d = *apparaten[n - 1];
      EXPECT_EQ(d.circuit, 10 * n);
      EXPECT_EQ(d.veiligheidtype_volgnr, 20 + n);
      EXPECT_EQ(d.fuse_plus, n + 1);
      EXPECT_DOUBLE_EQ(d.magnetische_instelling, n + 2.5);
      EXPECT_EQ(d.selektiviteit, n % 2 == 1 ? 3 : 1);
      EXPECT_EQ(d.th_bev, n % 2);
      EXPECT_EQ(d.aardlek, n % 2 == 0);
      EXPECT_EQ(d.limiterend, n % 2 == 0 ? 1 : 0);
      EXPECT_EQ(d.temp_panel, 30 + n);
    }
    EXPECT_EQ(voorbeveiliging.veiligheidtype_volgnr, 61);
    EXPECT_DOUBLE_EQ(voorbeveiliging.magnetische_instelling, 6.5);
    const Rekenparameters& p = rekenparameters;
    EXPECT_EQ(p.veld_1, 6);
    EXPECT_EQ(p.veld_7, 303);
    if (formaat >= 51) {
      EXPECT_DOUBLE_EQ(p.netvermogen_max, 250000.0);
      EXPECT_DOUBLE_EQ(p.veld_47, 0.5);
    }
    EXPECT_DOUBLE_EQ(p.trafo_grootte_kva, 630.5);
    EXPECT_DOUBLE_EQ(p.veld_42, 20.5);
    EXPECT_DOUBLE_EQ(stamkabel_blok40_kabels[0].dumax, 4.5);
    EXPECT_EQ(stamkabels[0].sub_parallel[19], 1120);
    EXPECT_EQ(stamkabels[0].mag_kleiner_aantal, 4);
    EXPECT_DOUBLE_EQ(projectblok_c.veld_15, 7.25);
    EXPECT_EQ(projectblok_d.veld_9, 903);
    EXPECT_EQ(huidig_scherm, 13);
    EXPECT_EQ(verdeelnet_voeding_veiligheid.extrakabel[1].parallel, 1);
    if (formaat >= 53) { EXPECT_DOUBLE_EQ(stamkabel_blok40_veiligheden[0].extrakabel[3].adertemp, 73.0); }
    const int kolommen = formaat == 54 ? 10 : 9;
    for (int rij : {1, 1000})
      for (int c = 0; c < kolommen; ++c)
        EXPECT_EQ(netwerk_cel(c, rij), QStringLiteral("r%1c%2").arg(rij).arg(c));
    for (int c = 0; c < kolommen; ++c) EXPECT_EQ(netwerk_tabel.kolombreedte[c], 40 + c) << c;
    EXPECT_EQ(projectblok_b.veld_1, 77);
    EXPECT_TRUE(projectblok_b.veld_2);
    if (formaat >= 53) {
      EXPECT_EQ(advancedmode, 1);
      EXPECT_EQ(projectwaarde_a, 5);
    }
    if (formaat == 54) {
      EXPECT_FALSE(projectvlag_c);
      EXPECT_DOUBLE_EQ(kwh_tarief, 0.21);
      EXPECT_DOUBLE_EQ(enkel_circuit.bedrijfs_uren, 4000.5);
      EXPECT_EQ(enkel_kabel.grond_intermittend_keuze, 1);
      EXPECT_EQ(stamkabel_blok40_kabels[0].grond_intermittend_keuze, 0);
      EXPECT_EQ(trafo_kabel.grond_intermittend_keuze, intermittend_trafo);
    }
    EXPECT_EQ(notitieblok1.regels(), QStringList{"note 1"});
  }
}

}  // namespace
