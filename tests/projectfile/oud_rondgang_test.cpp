// A project written by an older version, end to end: opened, converted, calculated, saved in the current
// format and opened again. The circuit of each file is the one a user types today, written in the older
// format with that format's meanings; after loading it must be that circuit again and calculate alike.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/instellingen.h"
#include "common/register.h"
#include "engine/beveiligingsgrootte.h"
#include "engine/kabelberekening.h"
#include "engine/karakteristiek.h"
#include "engine/kortsluitstromen.h"
#include "engine/ontwerpstroom.h"
#include "engine/uitschakelstroom.h"
#include "model/doorsneden.h"
#include "model/initialisatie.h"
#include "model/kabeltypen.h"
#include "model/landregels.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/veiligheidstypen.h"
#include "oud_schrijver.h"
#include "oudst_schrijver.h"
#include "project_hulp.h"
#include "projectfile/projectbestand.h"
#include "projectfile/projectgegevens.h"
#include "rekenrun.h"
#include "schone_toestand.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "test_platform.h"
#include "testcircuit.h"
#include "vast_schrijver.h"

namespace {

struct Uitkomst {
  double mm2 = 0;
  int parallel = 0;
  int criterium = 0;
  double In = 0, Ikmax = 0, Ikmin = 0;
  bool afgebroken = false;
};

// The calculation run of the calculation form on the single cable: design current, device size, its
// tripping current, the sizing, the fault currents.
Uitkomst bereken() {
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  Uitkomst u;
  reken_als_het_formulier(false, u.afgebroken);
  u.mm2 = k.doorsnedenr > 0 ? doorsneden[k.doorsnedenr] : 0;
  u.parallel = k.parallel;
  u.criterium = k.kriteriumgrens.i_keuze;
  u.In = v.zekering;
  u.Ikmax = c.kortsluitstroom_max;
  u.Ikmin = c.kortsluitstroom_min;
  return u;
}

class OudRondgang : public EigenCatalogi {
 protected:
  void SetUp() override {
    getoond_tip_001 = 1;
    land_index = 0;
    taal_index = 1;
    oude_programmamap = programmamap;
    programmamap = test_data_map();
    for (auto [naam, waarde] :
         {std::pair{"Voltage_MS", "10000"}, {"Voltage_LS", "400"}, {"Hz", "50"}, {"ACDC", "AC"}})
      schrijf_registry_string(registersleutel, QString::fromLatin1(naam), QString::fromLatin1(waarde));
    nieuw();
    ASSERT_TRUE(test_platform().stops.empty()) << "the defaults file was not read";
    zet_zekeringconventies_land();  // as the program starts in the Netherlands
  }
  void TearDown() override { programmamap = oude_programmamap; }
  static void nieuw() {
    initialiseer_variabelen(geef_kabeldef_naam(), -1);
    wis_projectgegevens();
  }
  bool open(const QString& naam) {
    test_presenter().wis();
    return do_laad_berekeningsbestand(map.path(), naam, -1, nieuw);
  }
  // The project as a file of format `f`, written from the records.
  static QByteArray oud_bestand(int f) {
    if (f >= 650) {
      OudSchrijfOpties o;
      o.formaat = f;
      o.lege_netwerktabellen = true;
      o.uit_records = true;
      o.serie = [](int) { return false; };  // as the typed circuit: no device in series
      return schrijf_oud_bestand(o).inhoud;
    }
    if (f >= 564) {
      VastSchrijfOpties o;
      o.formaat = f;
      o.uit_records = true;
      return schrijf_vast_bestand(o).inhoud;
    }
    OudstSchrijfOpties o;
    o.formaat = f;
    o.uit_records = true;
    return schrijf_oudst_bestand(o).inhoud;
  }
  QTemporaryDir map;
  QString oude_programmamap;
};

// The formats whose circuit block holds the supply's short-circuit currents.
bool heeft_voedingsstroom(int f) {
  return f >= 681;
}
// The formats that hold a second route.
bool heeft_route2(int f) {
  return f >= 641;
}
// The age of a format, as the conversions receive it (40 to 55 are tens).
int leeftijd(int f) {
  return f < 100 ? (f == 55 ? 550 : f * 10) : f;
}

// A sub-main of 55 kW at cos 0.9, 400 V, on the default device, 60 m of the default cable on a
// perforated tray (E) among three touching cables in 35 °C, fed by a supply of 16 / 8 kA where the format
// holds it (else the defaults'). Route 2, which the circuit does not use, stays as the defaults have it.
// As a motor: a star-delta motor of 30 kW at cos 0.85, 40 m clipped direct (C), alone in 30 °C.
void typ_circuit(int f, bool motor) {
  zet_driefase_400V(55, 0.9);
  lijst1& c = enkel_circuit;
  lijst2& k = enkel_kabel;
  lijst5& v = enkel_veiligheid;
  v.circuit = 51;
  c.keuze_kortsluitvermogen_voeding = 1;
  if (heeft_voedingsstroom(f)) {
    c.kortsluitvermogen_voeding_max = c.kortsluitvermogen_voeding_max_onbegrensd = 16;
    c.kortsluitvermogen_voeding_min = c.kortsluitvermogen_voeding_min_onbegrensd = 8;
  }
  k.lengte = 60;
  k.legwijze = legwijze_EF;
  k.naast_elkaar = 3;
  k.temp_amb = 35;
  if (motor) {
    c.kW = 30;
    c.cosphi = 0.85;
    v.circuit = circuit_ster_driehoek;
    k.lengte = 40;
    k.legwijze = legwijze_C;
    k.naast_elkaar = 1;
    k.temp_amb = 30;
  }
}

// The typed circuit in the meanings of format `f`, as its program stored it.
void naar_oude_betekenis(int f) {
  // Before 750: A2, B2, C, D and E/F were 1 to 5.
  if (f < 750)
    for (lijst2* k : {&enkel_kabel, &enkel_kabel_route2}) {
      static constexpr int oud[] = {0, 0, 1, 0, 2, 3, 4, 5};
      if (k->legwijze >= 2 && k->legwijze <= 7 && oud[k->legwijze]) k->legwijze = oud[k->legwijze];
    }
  // Before 563 the thermal-release flag was the other way round.
  if (leeftijd(f) < 563) enkel_veiligheid.th_bev = enkel_veiligheid.th_bev == 0 ? 1 : 0;
}

// What a user reads in the calculation form, and the records' supply currents.
std::vector<std::string> kernwaarden() {
  const lijst1& c = enkel_circuit;
  const lijst2& k = enkel_kabel;
  const lijst5& v = enkel_veiligheid;
  std::vector<std::string> w;
  for (double d : {double(c.Unet), c.kW, c.cosphi, double(c.keuze_kortsluitvermogen_voeding),
                   c.kortsluitvermogen_voeding_max, c.kortsluitvermogen_voeding_min,
                   c.kortsluitvermogen_voeding_max_onbegrensd, c.kortsluitvermogen_voeding_min_onbegrensd,
                   k.lengte, double(k.legwijze), double(enkel_kabel_route2.legwijze), double(k.naast_elkaar),
                   double(k.temp_amb), double(k.kabeltype_serienr), double(k.nul), double(k.aarde),
                   double(v.circuit), double(v.veiligheidtype_serienr), double(v.th_bev)})
    w.push_back(QString::number(d, 'g', 15).toStdString());
  return w;
}
const char* const kernnamen[] = {"Unet",
                                 "kW",
                                 "cosphi",
                                 "supply choice",
                                 "Sk max",
                                 "Sk min",
                                 "Sk max unlimited",
                                 "Sk min unlimited",
                                 "length",
                                 "laying method",
                                 "laying method route 2",
                                 "cables together",
                                 "ambient",
                                 "cable type",
                                 "neutral",
                                 "protective conductor",
                                 "circuit",
                                 "device type",
                                 "thermal release"};

TEST_F(OudRondgang, AnOlderFileGivesTheTypedCircuitsTheirResultsAndKeepsThemOnSaveAndReopen) {
  for (int f : {40, 541, 55, 563, 564, 580, 601, 630, 642, 650, 670, 681, 700, 711, 740, 750, 760})
    for (bool motor : {false, true}) {
      SCOPED_TRACE(motor ? "motor" : "sub-main");
      nieuw();
      typ_circuit(f, motor);
      const std::vector<std::string> getypt = kernwaarden();
      test_presenter().wis();
      const Uitkomst ref = bereken();
      ASSERT_FALSE(ref.afgebroken);
      nieuw();
      typ_circuit(f, motor);
      naar_oude_betekenis(f);
      schrijf_bytes(map.filePath(QStringLiteral("oud.amx")), oud_bestand(f));

      ASSERT_TRUE(open(QStringLiteral("oud"))) << f;
      const std::vector<std::string> geladen = kernwaarden();
      for (size_t i = 0; i < getypt.size(); ++i)
        if (heeft_route2(f) || std::string(kernnamen[i]) != "laying method route 2") {
          EXPECT_EQ(geladen[i], getypt[i]) << f << " " << kernnamen[i];
        }
      // Saved in the current format, the project opens as it was: every conversion ran once.
      const QByteArray na_laden = maak_projectinhoud(false);
      schrijf_bytes(map.filePath(QStringLiteral("nieuw.amx")), na_laden);
      ASSERT_TRUE(open(QStringLiteral("nieuw"))) << f;
      const QByteArray heropend = maak_projectinhoud(false);
      EXPECT_TRUE(heropend == na_laden) << f << ": " << eerste_verschil(na_laden, heropend);

      test_presenter().wis();
      const Uitkomst u = bereken();
      for (const auto& m : test_presenter().meldingen)
        EXPECT_NE(m.args.soort, melding_fout) << f << ": " << m.args.tekst[1][0].toStdString();
      EXPECT_EQ(u.afgebroken, ref.afgebroken) << f;
      EXPECT_EQ(u.mm2, ref.mm2) << f;
      EXPECT_EQ(u.parallel, ref.parallel) << f;
      EXPECT_EQ(u.In, ref.In) << f;
      EXPECT_EQ(u.criterium, ref.criterium) << f;
      EXPECT_NEAR(u.Ikmax, ref.Ikmax, 1e-6) << f;
      EXPECT_NEAR(u.Ikmin, ref.Ikmin, 1e-6) << f;
    }
}

}  // namespace
