#include "dialogs/cable/userkabelopbouw.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/tekstbestand.h"
#include "model/doorsnede_stappen.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltypen.h"
#include "scripted_presenter.h"

namespace {

class ScriptScherm final : public UserkabelopbouwScherm {
 public:
  std::function<bool(UserkabelopbouwVenster&)> actie = [](UserkabelopbouwVenster&) { return false; };
  QString bestand;
  bool toon(UserkabelopbouwVenster& v) override { return actie(v); }
  QString kies_ucf_bestand(bool, const QString&) override { return bestand; }
};

// A plain copper XLPE cable with earth, in slot n.
void vul_slot(int n, double schaal = 1.0) {
  lijst11& k = kabeltypen;
  for (QString& t : k.omschr[n]) t = QStringLiteral("Eigen ") + QString::number(n);
  k.kern_materiaal[n] = QStringLiteral("Cu");
  for (QString& t : k.isolatie_materiaal[n]) t = QStringLiteral("XLPE");
  for (QString& t : k.mantelmateriaal[n]) t = QStringLiteral("PVC");
  k.aarde_aanwezig[n] = 1;
  k.aarde_materiaal[n] = QStringLiteral("Cu");
  k.nul_aanwezig[n] = 0;
  k.nul_materiaal[n] = QStringLiteral("Cu");
  k.afscherming_aanwezig[n] = 1;
  k.afscherming_materiaal[n] = QStringLiteral("Cu");
  k.armering_aanwezig[n] = 0;
  k.armering_materiaal[n] = QStringLiteral("St");
  k.enkeladerig[n] = 0;
  k.isolatie_extra[n] = 0;
  k.functiebehoud[n] = 0;
  k.flexibel[n] = 21;
  k.bron_warmtegeleidingscoefficient[n] = 0;
  k.warmtegeleidingscoefficient[n] = 0.3;
  k.warmtegeleiding_relatievedikte[n] = 1;
  k.kabelmaxbedrijfstemp[n] = 90;
  k.kabelmaxkortsltemp[n] = 250;
  k.soortelijke_weerstand_fase[n] = 0.017241;
  k.soortelijke_weerstand_versus_temp_fase[n] = 0.00393;
  k.soortelijke_weerstand_afscherming[n] = 0.0183;
  k.soortelijke_weerstand_versus_temp_afscherming[n] = 0.00393;
  k.tan_d[n] = 0.004;
  for (int p = 1; p <= 31; ++p) {
    k.kern_doorsnede[n][p] = 1.5 * p;
    k.aarde_doorsnede[n][p] = 1.5 * p;
    k.nul_doorsnede[n][p] = 0;
    k.afscherming_doorsnede[n][p] = 0.75 * p;
    k.buitendiameter[n][p] = (8.3 + p * 1.1) * schaal;
    k.gewicht[n][p] = (0.123 + p * 0.21) * schaal;
    k.prijs[n][p] = 1.05 * p * schaal;
  }
}

class Userkabelopbouw : public ::testing::Test {
 protected:
  void SetUp() override {
    taal_index = 1;
    usertypen_gewijzigd = false;
    installeer_userkabelopbouw_scherm(&scherm);
    for (int n = 1; n <= 8; ++n) vul_slot(n, n);
    v.userkabel_nummer = v.SE_nummerkeuze = 3;
    laad_userkabel_in_form(v);
    test_presenter().meldingen.clear();
  }
  void TearDown() override { installeer_userkabelopbouw_scherm(nullptr); }
  size_t aantal_meldingen() const { return test_presenter().meldingen.size(); }
  QString laatste_melding() const { return test_presenter().meldingen.back().regel(0); }
  ScriptScherm scherm;
  UserkabelopbouwVenster v;
};

TEST_F(Userkabelopbouw, FieldsLeftAsShownStoreTheirExactValues) {
  kabeltypen.buitendiameter[3][1] = 25.4;
  kabeltypen.gewicht[3][1] = 7.46;
  laad_userkabel_in_form(v);
  EXPECT_EQ(v.M_buitendiameter[0], QStringLiteral("30"));  // shown rounded
  EXPECT_EQ(v.M_gewicht[0], QStringLiteral("7"));
  EXPECT_EQ(v.CbB_flexibel, 1);  // class 2/5
  v.M_gewicht[1] = QStringLiteral("0,5");  // typed: taken as typed
  ASSERT_TRUE(bewaar_userkabel_uit_form(v));
  EXPECT_DOUBLE_EQ(kabeltypen.buitendiameter[3][1], 25.4);
  EXPECT_DOUBLE_EQ(kabeltypen.gewicht[3][1], 7.46);
  EXPECT_DOUBLE_EQ(kabeltypen.gewicht[3][2], 0.5);
  EXPECT_EQ(kabeltypen.flexibel[3], 21);  // the class code, not the list position
  EXPECT_DOUBLE_EQ(kabeltypen.soortelijke_weerstand_fase[3], 0.017241);
  EXPECT_EQ(aantal_meldingen(), 0u);
}

TEST_F(Userkabelopbouw, TypedResistivitiesAndTanDeltaAreKept) {
  v.CbB_soortelijke_weerstand_fase = QStringLiteral(" 0,0265");
  v.CbB_soortelijke_weerstand_versus_temp_afscherming = QStringLiteral("0.0043");
  v.E_tan_d = QStringLiteral("0,0O2");  // the letter O reads as 0
  ASSERT_TRUE(bewaar_userkabel_uit_form(v));
  const lijst11& k = kabeltypen;
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_fase[3], 0.0265);
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_aarde[3], 0.0265);
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_nul[3], 0.0265);
  EXPECT_DOUBLE_EQ(k.soortelijke_weerstand_versus_temp_afscherming[3], 0.0043);
  // A named insulation brings its own tan δ from the property routine; the typed one was stored first.
  EXPECT_GT(k.tan_d[3], 0.0);
}

TEST_F(Userkabelopbouw, UsableSizesCountUpToTheFirstGap) {
  struct Geval {
    int regel;  // 1-based memo line changed
    const char* tekst;
    int verwacht;
  };
  const Geval gevallen[] = {{4, "", 3}, {4, "0", 3}, {4, "abc", 3}, {1, "0.0005", 0}, {31, "400", 31}};
  for (const Geval& g : gevallen) {
    vul_slot(3);
    laad_userkabel_in_form(v);
    v.M_mm2[g.regel - 1] = QString::fromUtf8(g.tekst);
    ASSERT_TRUE(bewaar_userkabel_uit_form(v));
    EXPECT_EQ(kabeltypen.doorsneden_max[3], g.verwacht) << g.regel << " '" << g.tekst << "'";
  }
  // A memo of 20 lines: the sizes after it read as empty, the diameters after it stay.
  vul_slot(3);
  laad_userkabel_in_form(v);
  v.M_mm2 = v.M_mm2.mid(0, 20);
  v.M_buitendiameter = v.M_buitendiameter.mid(0, 20);
  const double d25 = kabeltypen.buitendiameter[3][25];
  ASSERT_TRUE(bewaar_userkabel_uit_form(v));
  EXPECT_EQ(kabeltypen.doorsneden_max[3], 20);
  EXPECT_EQ(kabeltypen.kern_doorsnede[3][25], 0.0);
  EXPECT_EQ(kabeltypen.buitendiameter[3][25], d25);
}

TEST_F(Userkabelopbouw, EnteredConductivityIsCheckedBeforeAnythingIsStored) {
  struct Geval {
    const char* wgc;
    const char* dikte;
    const char* Tb;
    const char* Tk;
    bool standaard;
    const char* melding;  // empty: stored
  };
  const Geval gevallen[] = {
      {"50", "1", "90", "250", false, "The value of the specific heat conductivity is not correct."},
      {"0,04", "1", "90", "250", false, "The value of the specific heat conductivity is not correct."},
      {"0.3", "3.5", "90", "250", false, "The value of the relative cross sectionis not correct."},
      {"0.3", "1", "20", "250", false, "The value of maximum operating temperature is not correct."},
      {"0.3", "1", " 90", "901", false, "The value of maximum temperature at short circuit is not correct."},
      {"0.3", "1", "default", "250", true, "The value of maximum operating temperature is not correct."},
      // A fault limit at or below the operating temperature leaves no withstand (IEC 60949: the conductor
      // heats from one to the other); it was stored, with a program error, and every run with it stopped.
      {"0.3", "1", "90", "80", false, "The maximum temperature at short circuit must be higher than"},
      {"0.3", "1", "90", "90", false, "The maximum temperature at short circuit must be higher than"},
      {"30", "0,05", " 105", " 250", false, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wgc);
    vul_slot(3);
    laad_userkabel_in_form(v);
    test_presenter().meldingen.clear();
    v.E_omschr = QStringLiteral("changed");
    v.RG_bron_warmtegeleidingscoefficient = 1;
    v.E_warmtegeleidingscoefficient = QString::fromUtf8(g.wgc);
    v.E_warmtegeleiding_relatievedikte = QString::fromUtf8(g.dikte);
    v.CbB_kabelmaxbedrijfstemp = QString::fromUtf8(g.Tb);
    v.kabelmaxbedrijfstemp_standaard = g.standaard;
    v.CbB_kabelmaxkortsltemp = QString::fromUtf8(g.Tk);
    const bool ok = bewaar_userkabel_uit_form(v);
    if (*g.melding) {
      EXPECT_FALSE(ok);
      ASSERT_EQ(aantal_meldingen(), 1u);
      EXPECT_TRUE(laatste_melding().startsWith(QString::fromUtf8(g.melding))) << laatste_melding().toStdString();
      EXPECT_EQ(kabeltypen.omschr[3][1], QStringLiteral("Eigen 3"));  // nothing written
      EXPECT_DOUBLE_EQ(kabeltypen.warmtegeleidingscoefficient[3], 0.3);
      EXPECT_EQ(kabeltypen.bron_warmtegeleidingscoefficient[3], 0);
    } else {
      EXPECT_TRUE(ok);
      EXPECT_EQ(aantal_meldingen(), 0u);
      EXPECT_DOUBLE_EQ(kabeltypen.warmtegeleidingscoefficient[3], 30);
      EXPECT_EQ(kabeltypen.kabelmaxbedrijfstemp[3], 105);
      EXPECT_EQ(kabeltypen.kabelmaxkortsltemp[3], 250);
      for (const QString& t : kabeltypen.isolatie_materiaal[3]) EXPECT_EQ(t, QStringLiteral("USER"));
    }
  }
  // The slot now says USER: going back to choice 0 without choosing an insulation is refused.
  laad_userkabel_in_form(v);
  test_presenter().meldingen.clear();
  v.RG_bron_warmtegeleidingscoefficient = 0;
  EXPECT_FALSE(bewaar_userkabel_uit_form(v));
  EXPECT_EQ(laatste_melding(), QStringLiteral("The type of isolation must stil be choosen."));
}

TEST_F(Userkabelopbouw, ChosenInsulationSetsBusbarTemperatureAndTexts) {
  struct Geval {
    const char* isolatie;
    int toepassing;
  };
  for (const Geval& g : {Geval{"railkoker 105", 78}, Geval{"Busbar resin", 78}, Geval{"Stromschienen Gieß", 78},
                         Geval{"RAILKOKER 100", 0}, Geval{"PVC", 0}}) {
    v.CbB_isolatie = QString::fromUtf8(g.isolatie);
    bewaar_userkabel_uit_form(v);
    EXPECT_EQ(kabeltypen.toepassing[3], g.toepassing) << g.isolatie;
  }
  test_presenter().meldingen.clear();
  v.CbB_isolatie = QStringLiteral("PVC");
  v.kabelmaxbedrijfstemp_standaard = true;  // the default entry gives 70 °C with a chosen insulation
  v.E_omschr = QStringLiteral("My cable");
  v.CbB_afscherming_aanwezig = 0;
  v.M_mm2_as[0] = QStringLiteral("2,5");
  ASSERT_TRUE(bewaar_userkabel_uit_form(v));
  EXPECT_EQ(kabeltypen.kabelmaxbedrijfstemp[3], 70);
  EXPECT_EQ(kabeltypen.omschr[3][1], QStringLiteral("My cable"));
  EXPECT_EQ(kabeltypen.omschr[3][0], QStringLiteral("Eigen 3"));  // other languages keep theirs
  EXPECT_DOUBLE_EQ(kabeltypen.armering_doorsnede[3][1], 2.5);    // armour sizes follow the screen's
  for (const QString& t : kabeltypen.mantelmateriaal[3]) EXPECT_EQ(t, QStringLiteral("PVC"));
}

TEST_F(Userkabelopbouw, DefaultSizesFollowTheMaterials) {
  struct Geval {
    const char* kern;
    const char* scherm;
    const stappentabel* tabel;
  };
  const Geval gevallen[] = {{"Al", "Verzinkt staal", &crosssection_mm2_screen_AlCu},
                            {"Cu", "Al", &crosssection_mm2_screen_AlAl},
                            {"cu", "Stainless steel", &crosssection_mm2_screen_CuCu_HD604},
                            {"Cu", "Ni", nullptr}};
  for (const Geval& g : gevallen) {
    v.CbB_kern_materiaal = QString::fromUtf8(g.kern);
    v.CbB_afscherming_materiaal = QString::fromUtf8(g.scherm);
    userkabelopbouw_B_default_afschermngClick(v);
    if (g.tabel == nullptr) {
      EXPECT_TRUE(v.M_mm2_as.isEmpty());
      continue;
    }
    ASSERT_EQ(v.M_mm2_as.size(), 31);
    EXPECT_EQ(v.M_mm2_as[30], formatteer_waarde((*g.tabel)[31])) << g.kern << "/" << g.scherm;
  }
  v.CbB_aarde_materiaal = QStringLiteral("Fe");
  userkabelopbouw_default_aarde(v, StandaardAardeNul::klein);
  EXPECT_EQ(v.M_mm2_aarde[0], formatteer_waarde(doorsnedetabel_mm2_12[1]));
  EXPECT_EQ(v.M_mm2_aarde[30], formatteer_waarde(doorsnedetabel_mm2_12[31]));
  v.CbB_nul_materiaal = QStringLiteral("Cu");
  userkabelopbouw_default_nul(v, StandaardAardeNul::klein);
  EXPECT_EQ(v.M_mm2_nul[30], formatteer_waarde(crosssection_mm2_nul_thinnest_1[31]));
}

TEST_F(Userkabelopbouw, SlotSwitchStoresTheShownSlotUnlessItIsRefused) {
  v.userkabel_nummer = v.SE_nummerkeuze = 1;
  laad_userkabel_in_form(v);
  v.E_omschr = QStringLiteral("edited one");
  v.SE_nummerkeuze = 2;
  userkabelopbouw_SE_nummerkeuzeChange(v);
  EXPECT_EQ(kabeltypen.omschr[1][1], QStringLiteral("edited one"));
  EXPECT_EQ(v.userkabel_nummer, 2);
  EXPECT_EQ(v.E_omschr, QStringLiteral("Eigen 2"));
  EXPECT_TRUE(usertypen_gewijzigd);

  // A refused store keeps the user on the slot with his edits.
  v.RG_bron_warmtegeleidingscoefficient = 1;
  v.E_warmtegeleidingscoefficient = QStringLiteral("99");
  v.SE_nummerkeuze = 5;
  userkabelopbouw_SE_nummerkeuzeChange(v);
  EXPECT_EQ(v.userkabel_nummer, 2);
  EXPECT_EQ(v.SE_nummerkeuze, 2);
  EXPECT_EQ(v.E_warmtegeleidingscoefficient, QStringLiteral("99"));
  EXPECT_EQ(aantal_meldingen(), 1u);
}

TEST_F(Userkabelopbouw, EntryRoutineStoresOnlyOnOk) {
  kabeltypen.doorsneden_max[4] = 99;  // inconsistent on purpose: a store would recount it
  bool geopend = false;
  scherm.actie = [&](UserkabelopbouwVenster& w) {
    geopend = true;
    EXPECT_EQ(w.userkabel_nummer, 4);
    EXPECT_TRUE(w.met_keuze);
    w.E_omschr = QStringLiteral("cancelled");
    return false;
  };
  lijst2 kabel;
  EXPECT_FALSE(edit_userkabelopbouw(1, kabel, 4, true));
  EXPECT_TRUE(geopend);
  EXPECT_EQ(kabeltypen.doorsneden_max[4], 99);
  EXPECT_EQ(kabeltypen.omschr[4][1], QStringLiteral("Eigen 4"));

  // The window stores on OK itself; the routine reports it.
  scherm.actie = [](UserkabelopbouwVenster& w) { return userkabelopbouw_B_closeClick(w); };
  EXPECT_TRUE(edit_userkabelopbouw(1, kabel, 4, false));
  EXPECT_EQ(kabeltypen.doorsneden_max[4], 31);

  installeer_userkabelopbouw_scherm(nullptr);
  test_presenter().meldingen.clear();
  EXPECT_FALSE(edit_userkabelopbouw(1, kabel, 4, false));
  EXPECT_EQ(aantal_meldingen(), 1u);  // "not available", not a silent button
}

// ---- the exchange file ----

QStringList regels_van(const QByteArray& b) {
  QStringList r = QString::fromLatin1(b).split(QStringLiteral("\r\n"));
  EXPECT_TRUE(r.last().isEmpty());
  r.removeLast();
  return r;
}

TEST_F(Userkabelopbouw, ExportedFileHasTheLayoutOfItsFormat) {
  v.M_mm2[0] = QStringLiteral("0,75");
  v.E_warmtegeleidingscoefficient = QStringLiteral(" 0,25");
  v.M_buitendiameter = v.M_buitendiameter.mid(0, 20);
  v.M_mm2_nul[5].clear();
  const QStringList r = regels_van(schrijf_ucf(v));
  ASSERT_EQ(r.size(), 1033);
  EXPECT_EQ(r[0], QStringLiteral("741"));
  EXPECT_EQ(r[16], r[14]);
  for (int i : {4, 9, 12, 15, 17, 31, 32, 33}) {
    EXPECT_TRUE(r[i - 1].endsWith(QLatin1Char(' '))) << i;
    EXPECT_EQ(r[i - 1].split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 31) << i;
  }
  EXPECT_TRUE(r[3].startsWith(QStringLiteral("0.75 ")));
  EXPECT_EQ(r[22], QStringLiteral(" 0,25"));
  EXPECT_EQ(r[1033 - 1], QStringLiteral("0"));

  // Read back, the conductivity field shows exactly what it showed.
  UserkabelopbouwVenster w;
  UcfLezing l;
  ASSERT_TRUE(lees_ucf(schrijf_ucf(v), w, l));
  EXPECT_EQ(w.E_warmtegeleidingscoefficient, QStringLiteral(" 0,25"));
  EXPECT_EQ(w.M_mm2[0], QStringLiteral("0.75"));
}

TEST_F(Userkabelopbouw, EightConstructionsSurviveExportAndImport) {
  taal_index = 0;
  kabeltypen.bron_warmtegeleidingscoefficient[6] = 1;
  for (QString& t : kabeltypen.isolatie_materiaal[6]) t = QStringLiteral("USER");
  kabeltypen.flexibel[7] = 6;
  kabeltypen.nul_aanwezig[8] = 1;
  const lijst11 voor = kabeltypen;
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    UserkabelopbouwVenster uit;
    uit.userkabel_nummer = n;
    laad_userkabel_in_form(uit);
    const QByteArray bestand = schrijf_ucf(uit);
    vul_slot(n, 100);  // something else in the slot
    UserkabelopbouwVenster in;
    in.userkabel_nummer = n;
    laad_userkabel_in_form(in);
    UcfLezing l;
    ASSERT_TRUE(lees_ucf(bestand, in, l));
    ASSERT_TRUE(bewaar_userkabel_uit_form(in));
    const lijst11& k = kabeltypen;
    EXPECT_EQ(k.omschr[n][0], voor.omschr[n][0]);
    EXPECT_EQ(k.isolatie_materiaal[n], voor.isolatie_materiaal[n]);
    EXPECT_EQ(k.flexibel[n], voor.flexibel[n]);
    EXPECT_EQ(k.nul_aanwezig[n], voor.nul_aanwezig[n]);
    EXPECT_EQ(k.kabelmaxbedrijfstemp[n], voor.kabelmaxbedrijfstemp[n]);
    for (int p = 1; p <= 31; ++p) {
      EXPECT_DOUBLE_EQ(k.kern_doorsnede[n][p], voor.kern_doorsnede[n][p]) << p;
      EXPECT_DOUBLE_EQ(k.afscherming_doorsnede[n][p], voor.afscherming_doorsnede[n][p]) << p;
      // The display of the diameter and weight rounds; the file carries the exact values.
      EXPECT_DOUBLE_EQ(k.buitendiameter[n][p], voor.buitendiameter[n][p]) << p;
      EXPECT_DOUBLE_EQ(k.gewicht[n][p], voor.gewicht[n][p]) << p;
    }
  }
}

QByteArray oud_bestand(int formaat) {
  QStringList r{QString::number(formaat)};
  auto maten = [](int n, double x) {
    QString t;
    for (int i = 1; i <= n; ++i) t += QString::number(x * i) + QLatin1Char(' ');
    return t;
  };
  if (formaat <= 710) r << QStringLiteral("whatever");
  if (formaat == 705) {
    r << "Old" << "Al" << "PVC" << "0" << "1" << "Al" << maten(30, 1) << "0" << "Al" << maten(30, 1) << "0" << "Cu"
      << maten(30, 1) << "0" << maten(30, 1) << "PVC" << "0" << "0" << "2";
    for (int i = 0; i < 100; ++i) r << "0";
    r << maten(30, 2) << maten(30, 0.5) << maten(30, 3);
  } else {
    r << "Old" << "Al" << maten(31, 1) << "PVC" << "0" << "1" << "Al" << maten(31, 1) << "0" << "Al" << maten(31, 1)
      << "0" << "Cu" << maten(31, 1) << "0" << maten(31, 1) << "PVC" << "0" << "0" << "2";
    r << maten(31, 2) << maten(31, 0.5) << maten(31, 3);
    for (int i = 0; i < 1000; ++i) r << "0";
  }
  return r.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

TEST_F(Userkabelopbouw, OlderFormatsFillWhatTheyCarry) {
  v.RG_bron_warmtegeleidingscoefficient = 1;
  v.E_warmtegeleidingscoefficient = QStringLiteral(" 0,5");
  v.CbB_kabelmaxbedrijfstemp = QStringLiteral(" 105");
  v.E_tan_d = QStringLiteral(" 0,01");
  for (int formaat : {720, 711, 710, 706, 705}) {
    SCOPED_TRACE(formaat);
    UserkabelopbouwVenster w = v;
    UcfLezing l;
    ASSERT_TRUE(lees_ucf(oud_bestand(formaat), w, l));
    EXPECT_EQ(l.formaat, formaat);
    EXPECT_EQ(w.E_omschr, QStringLiteral("Old"));
    EXPECT_EQ(w.CbB_flexibel, 2);
    EXPECT_EQ(w.RG_bron_warmtegeleidingscoefficient, 1);  // not carried: kept
    EXPECT_EQ(w.E_warmtegeleidingscoefficient, QStringLiteral(" 0,5"));
    EXPECT_EQ(w.CbB_kabelmaxbedrijfstemp, QStringLiteral(" 105"));
    EXPECT_EQ(w.E_tan_d, QStringLiteral(" 0,01"));
    EXPECT_EQ(w.M_buitendiameter.first(), QStringLiteral("2"));
    EXPECT_EQ(w.M_gewicht.first(), QStringLiteral("0.5"));
    if (formaat == 705) {
      EXPECT_EQ(w.M_mm2, v.M_mm2);  // no conductor sizes in 705
      EXPECT_EQ(w.M_mm2_aarde.size(), 30);
      EXPECT_EQ(w.M_prijs.size(), 30);
    } else {
      EXPECT_EQ(w.M_mm2.size(), 31);
      EXPECT_EQ(w.M_mm2[30], QStringLiteral("31"));
    }
  }
}

TEST_F(Userkabelopbouw, DamagedOrForeignFilesAreRefusedAtTheirLineAndChangeNothing) {
  const QStringList goed = regels_van(schrijf_ucf(v));
  auto met = [&](int regel, const QString& tekst) {
    QStringList r = goed;
    r[regel - 1] = tekst;
    return r.join(QStringLiteral("\r\n")).toLatin1();
  };
  struct Geval {
    const char* naam;
    QByteArray inhoud;
    int regel;
  };
  const Geval gevallen[] = {
      {"empty", QByteArray(), 1},
      {"foreign", QByteArray("<html>\r\n"), 1},
      {"unknown format", met(1, QStringLiteral("742")), 1},
      {"text for a size", met(4, QStringLiteral("1.5 2.5 x ")), 4},
      {"position out of range", met(7, QStringLiteral("5")), 7},
      {"position no number", met(21, QStringLiteral("yes")), 21},
      {"cut short", goed.mid(0, 20).join(QStringLiteral("\r\n")).toLatin1() + "\r\n", 21},
      {"cut in a line", goed.mid(0, 20).join(QStringLiteral("\r\n")).toLatin1(), 20},
      {"size line too short at the end", goed.mid(0, 3).join(QStringLiteral("\r\n")).toLatin1() + "\r\n1 2 3\r\n", 5},
  };
  // Cut anywhere in its data part, a file is refused whole; past the data it still reads.
  const QByteArray volledig = schrijf_ucf(v);
  const qsizetype data_eind = volledig.indexOf(goed[33].toLatin1() + "\r\n0\r\n") + goed[33].size() + 2;
  for (qsizetype n = 0; n < volledig.size(); n += n < data_eind + 40 ? 3 : 997) {
    UserkabelopbouwVenster w;
    UcfLezing l;
    EXPECT_EQ(lees_ucf(volledig.left(n), w, l), n >= data_eind) << n;
  }
  for (const Geval& g : gevallen) {
    UserkabelopbouwVenster w;
    w.E_omschr = QStringLiteral("untouched");
    UcfLezing l;
    EXPECT_FALSE(lees_ucf(g.inhoud, w, l)) << g.naam;
    EXPECT_EQ(l.fout_regel, g.regel) << g.naam;
    EXPECT_EQ(w.E_omschr, QStringLiteral("untouched")) << g.naam;
  }
}

TEST_F(Userkabelopbouw, ImportAndExportButtonsGoThroughTheChosenFile) {
  QTemporaryDir map;
  const QString was_map = bestand_map, was_naam = bestand_naam;
  v.E_omschr = QStringLiteral("NoName");
  scherm.bestand = map.filePath(QStringLiteral("mine.ucf"));
  userkabelopbouw_B_exportClick(v);
  EXPECT_EQ(v.E_omschr, QStringLiteral("mine"));
  EXPECT_EQ(bestand_map, was_map);  // the project's file stays the project's
  EXPECT_EQ(bestand_naam, was_naam);
  QFile f(scherm.bestand);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), schrijf_ucf(v));

  // An older format asks first; Stop leaves the form as it was and the buttons usable.
  QFile oud(map.filePath(QStringLiteral("old.ucf")));
  ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
  oud.write(oud_bestand(720));
  oud.close();
  scherm.bestand = oud.fileName();
  test_presenter().antwoord(melding_knop2);
  userkabelopbouw_B_importClick(v);
  EXPECT_EQ(v.E_omschr, QStringLiteral("mine"));
  EXPECT_TRUE(v.knoppen_aan);
  ASSERT_EQ(aantal_meldingen(), 1u);
  EXPECT_EQ(laatste_melding(), QStringLiteral("Program tries to convert from previous versions"));
  userkabelopbouw_B_importClick(v);  // answered with the first button
  EXPECT_EQ(v.E_omschr, QStringLiteral("Old"));

  // A file that is not one is refused with a message.
  scherm.bestand = map.filePath(QStringLiteral("mine.ucf"));
  QFile kapot(scherm.bestand);
  ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
  kapot.write("741\r\nonly\r\n");
  kapot.close();
  userkabelopbouw_B_importClick(v);
  EXPECT_EQ(v.E_omschr, QStringLiteral("Old"));
  EXPECT_TRUE(laatste_melding().startsWith(QStringLiteral("This is no readable cable construction file (line 3)")))
      << laatste_melding().toStdString();
  EXPECT_TRUE(v.knoppen_aan);
}

}  // namespace
