#include "dialogs/protection/veiligheidgegevens.h"

#include <deque>
#include <functional>

#include "../app/kabelu1_testomgeving.h"
#include "common/keuzelijst.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

namespace {

// The user of the form: each opening runs the next action on the form's state and answers OK, unless
// the action returns false (Cancel). With no action left the form is cancelled.
class GescriptScherm final : public VeiligheidgegevensScherm {
 public:
  std::deque<std::function<bool(VeiligheidgegevensVenster&)>> acties;
  int geopend = 0;
  int toon(VeiligheidgegevensVenster& v) override {
    ++geopend;
    if (acties.empty()) return 2;
    auto actie = acties.front();
    acties.pop_front();
    return actie(v) ? 1 : 2;
  }
};

class Veiligheidgegevens : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    catalogus_bewaard() = veiligheidstypen;
    aantal_bewaard = aantal_veiligheidtypen;
    installeer_veiligheidgegevens_scherm(&scherm);
    for (int slot = 1; slot <= max_favorieten_veiligheid; ++slot)
      schrijf_registry_string(registersleutel, QStringLiteral("favo_veiligheid_%1").arg(slot), QString());
  }
  void TearDown() override {
    installeer_veiligheidgegevens_scherm(nullptr);
    veiligheidstypen = catalogus_bewaard();
    aantal_veiligheidtypen = aantal_bewaard;
  }
  static lijst7& catalogus_bewaard() {
    static lijst7* c = new lijst7;
    return *c;
  }

  static int volgnr(int serienr) {
    const int n = zoek_veiligheidtype_volgnr(serienr);
    EXPECT_GT(n, 0) << serienr;
    return n;
  }
  // A catalogue entry of the test's own, made from `basis` (serial 9901).
  static int eigen_type(int basis_serienr, const std::function<void(lijst7&, int)>& wijzig) {
    const int n = ++aantal_veiligheidtypen;
    const int b = volgnr(basis_serienr);
    lijst7& t = veiligheidstypen;
    t.serienr[n] = 9901;
    t.omschr[n] = t.omschr[b];
    t.omschr_lang[n] = t.omschr_lang[b];
    t.soort[n] = t.soort[b];
    t.thermisch[n] = t.thermisch[b];
    t.magnetisch[n] = t.magnetisch[b];
    t.magnetisch_tolerantie[n] = t.magnetisch_tolerantie[b];
    t.instantaneous[n] = t.instantaneous[b];
    t.aardlek[n] = t.aardlek[b];
    t.limiterend[n] = t.limiterend[b];
    t.magnvertraagd[n] = t.magnvertraagd[b];
    t.Tripclass[n] = t.Tripclass[b];
    t.inversetimetype[n] = t.inversetimetype[b];
    t.inverse_k_waarde[n] = t.inverse_k_waarde[b];
    t.Tr_timeshift[n] = t.Tr_timeshift[b];
    t.InN50prcnt[n] = t.InN50prcnt[b];
    t.calibratietemp_veiligheid[n] = t.calibratietemp_veiligheid[b];
    t.automaten_extendedrange[n] = t.automaten_extendedrange[b];
    t.filename_l[n] = t.filename_l[b];
    t.filename_r[n] = t.filename_r[b];
    wijzig(t, n);
    return n;
  }

  bool open(int nieuw, bool vorige_behouden = false) {
    return edit_veiligheidgegevens(1, 0, QString(), enkel_veiligheid.veiligheidtype_volgnr, nieuw, enkel_circuit,
                                   enkel_kabel, enkel_veiligheid, false, false, false, vorige_behouden);
  }
  void ok(std::function<void(VeiligheidgegevensVenster&)> actie = nullptr) {
    scherm.acties.push_back([actie](VeiligheidgegevensVenster& v) {
      if (actie) actie(v);
      return true;
    });
  }

  GescriptScherm scherm;
  int aantal_bewaard = 0;
};

TEST_F(Veiligheidgegevens, FuseBreakerAndElectronicBreakerAreSetAndWritten) {
  // gG fuse: the limiting choice is open; "yes" and thermal "yes" are taken.
  ok([](VeiligheidgegevensVenster& v) {
    EXPECT_EQ(v["CbB_limiterend"].index, 0);
    EXPECT_TRUE(v["CbB_limiterend"].enabled);
    EXPECT_FALSE(v["CbB_fuse_magnetisch"].zichtbaar);
    v["CbB_limiterend"].index = 2;
    v["CbB_thermisch_instelbaar"].index = 2;
    v["E_note1"].tekst = QStringLiteral("check the fuse base");
  });
  ASSERT_TRUE(open(volgnr(1362)));
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, 1362);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, volgnr(1362));
  EXPECT_EQ(enkel_veiligheid.limiterend, 1);
  EXPECT_EQ(enkel_veiligheid.th_bev, 1);
  EXPECT_EQ(enkel_veiligheid.note1, QStringLiteral("check the fuse base"));

  // C breaker: fixed magnetic release (IEC 60898-1, 5-10 In), nothing to choose.
  ok([](VeiligheidgegevensVenster& v) {
    EXPECT_EQ(v["L_magnInstelbaar2"].tekst, geef_ja_nee(false));
    EXPECT_FALSE(v["CbB_fuse_magnetisch"].zichtbaar);
    EXPECT_EQ(v["CbB_limiterend"].index, 2);
    EXPECT_FALSE(v["CbB_limiterend"].enabled);
    EXPECT_EQ(v["E_note1"].tekst, QString()) << "the fill empties the notes";
  });
  ASSERT_TRUE(open(volgnr(201)));
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, 201);
  EXPECT_EQ(enkel_veiligheid.limiterend, 1);
  EXPECT_FALSE(enkel_veiligheid.aardlek);

  // Electronic breaker: the instantaneous release is set here, then the trip unit's own settings follow.
  enkel_veiligheid.dt_i1 = 8;
  ok([](VeiligheidgegevensVenster& v) {
    EXPECT_EQ(v["CbB_instantaneous"].index, 2);
    EXPECT_TRUE(v["E_fuse_instantaneous"].enabled);
    EXPECT_EQ(v["L_elektronisch2"].tekst, geef_ja_nee(true));
    v["E_fuse_instantaneous"].tekst = QStringLiteral("12,5");
  });
  ASSERT_TRUE(open(volgnr(241)));
  EXPECT_EQ(enkel_veiligheid.instantaneous, 1);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.instantaneous_instelling, 12.5);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, 8) << "taken from the trip unit";
  EXPECT_EQ(aantal_meldingen(), 0);
}

TEST_F(Veiligheidgegevens, CancelLeavesTheRecordAsItWasAndHeadingsAreRefused) {
  const lijst5 voor = enkel_veiligheid;
  scherm.acties.push_back([](VeiligheidgegevensVenster& v) {
    v["CbB_limiterend"].index = 1;
    return false;
  });
  EXPECT_FALSE(open(volgnr(1362)));
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, voor.veiligheidtype_volgnr);
  EXPECT_EQ(enkel_veiligheid.limiterend, voor.limiterend);

  EXPECT_FALSE(open(volgnr(9100))) << "a title row";
  EXPECT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, voor.veiligheidtype_volgnr);
  EXPECT_EQ(scherm.geopend, 1);
}

TEST_F(Veiligheidgegevens, EveryCheckBlocksOkWithItsText) {
  struct Geval {
    const char* naam;
    int basis;
    std::function<void(lijst7&, int)> type;
    std::function<void(VeiligheidgegevensVenster&)> invoer;
    const char* tekst;
  };
  const Geval gevallen[] = {
      {"C1", 1362, [](lijst7& t, int n) { t.aardlek[n] = 99; }, nullptr, "   You must still be make choices."},
      {"C2", 1362, [](lijst7&, int) {}, nullptr, "   You must still be make a choice."},
      {"C3", 240, [](lijst7&, int) {},
       [](VeiligheidgegevensVenster& v) {
         v["CbB_fuse_magnetisch"] .index = -1;
         v["CbB_fuse_magnetisch"].tekst = QStringLiteral("0,1");
         v["CbB_instantaneous"].index = 1;
       },
       "You have incorrectly set the value for the overcurrent (magnetic) release."},
      {"C4", 240, [](lijst7&, int) {}, nullptr,
       "You haven't chosen the presence of the overcurrent (instantaneous) release."},
      {"C5", 241, [](lijst7&, int) {}, [](VeiligheidgegevensVenster& v) { v["E_fuse_instantaneous"].tekst = QStringLiteral("x"); },
       "You have incorrectly set the value for the overcurrent (instantaneous) release."},
      {"C6", 2507,
       [](lijst7& t, int n) {
         t.Tr_timeshift[n] = 0;
         t.inverse_k_waarde[n] = 0;
       },
       [](VeiligheidgegevensVenster& v) { v["CbB_instantaneous"].index = 1; }, "You haven't  set the K factor."},
      {"C9", 2600, [](lijst7&, int) {}, nullptr, "You didn't set the time delay Tr already"},
  };
  for (const Geval& g : gevallen) {
    zet_kabelu1_beginstand();
    test_presenter().wis();
    const lijst5 voor = enkel_veiligheid;
    const int n = eigen_type(g.basis, g.type);
    ok(g.invoer);  // OK fails the check; the form comes back and is cancelled
    EXPECT_FALSE(open(n)) << g.naam;
    ASSERT_GE(aantal_meldingen(), 1) << g.naam;
    EXPECT_EQ(regel(aantal_meldingen() - 1, 0), QString::fromUtf8(g.tekst)) << g.naam;
    EXPECT_EQ(test_presenter().meldingen.back().args.soort, melding_fout) << g.naam;
    EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, voor.veiligheidtype_volgnr) << g.naam;
    scherm.acties.clear();
  }
}

// The catalogue's aM motor fuse (kind 2, partial range) warns that it gives no overload protection.
TEST_F(Veiligheidgegevens, PartialRangeFuseWarnsThatItDoesNotProtectAgainstOverload) {
  ok([](VeiligheidgegevensVenster& v) {
    v["CbB_limiterend"].index = 2;
    v["CbB_thermisch_instelbaar"].index = 1;
  });
  ASSERT_TRUE(open(volgnr(1370)));
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_waarschuwing);
  EXPECT_TRUE(regel(0, 0).startsWith(QStringLiteral("You chose a fuse which has a partial melting range.")));
}

TEST_F(Veiligheidgegevens, LimitBelowTheMagneticSettingBecomesFortyTimesIt) {
  const int n = eigen_type(240, [](lijst7& t, int n) { t.limiterend[n] = 98; });
  ok([](VeiligheidgegevensVenster& v) {
    EXPECT_EQ(v["CbB_limiterend"].index, 3);
    v["CbB_fuse_magnetisch"].index = -1;
    v["CbB_fuse_magnetisch"].tekst = QStringLiteral("10");
    v["E_limiterend_ingesteldewaarde"].tekst = QStringLiteral("5");
    v["CbB_instantaneous"].index = 1;
  });
  ok([](VeiligheidgegevensVenster& v) { EXPECT_EQ(v["E_limiterend_ingesteldewaarde"].tekst, QStringLiteral("400")); });
  ASSERT_TRUE(open(n));
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 1), QStringLiteral("The value is now set to 40 x Im."));
  EXPECT_EQ(enkel_veiligheid.limiterend, 2);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.limiterend_instelling, 400);
  EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, 10);
}

TEST_F(Veiligheidgegevens, TimeShiftAndKOutsideTheirRangesAreCorrected) {
  struct Geval {
    int basis;
    const char* tijd;
    const char* k;
    double tijd_na, k_na;
  };
  const Geval gevallen[] = {
      {2600, "25", nullptr, 20, -1},     // t>> of a selective breaker: 0 to 20 s
      {2600, "-1", nullptr, 0, -1},
      {2507, "0,05", "36", 0.1, 36},     // kind 10: a multiplier from 0.1
      {2507, "1", "0", 1, 0.05},
      {2507, "1", "150", 1, 100},
  };
  for (const Geval& g : gevallen) {
    zet_kabelu1_beginstand();
    test_presenter().wis();
    const int n = eigen_type(g.basis, [](lijst7& t, int n) { t.Tr_timeshift[n] = 99; });
    ok([g](VeiligheidgegevensVenster& v) {
      v["E_Tr_timeshift"].tekst = QString::fromLatin1(g.tijd);
      if (g.k) v["E_inverse_K_waarde"].tekst = QString::fromLatin1(g.k);
      if (v["CbB_instantaneous"].index == 0) v["CbB_instantaneous"].index = 1;
      if (v["CbB_fuse_magnetisch"].zichtbaar) v["CbB_fuse_magnetisch"].tekst = QStringLiteral("5");
    });
    ASSERT_TRUE(open(n)) << g.tijd;
    EXPECT_DOUBLE_EQ(enkel_veiligheid.Tr_timeshift, g.tijd_na) << g.tijd;
    if (g.k_na >= 0) {
      EXPECT_DOUBLE_EQ(enkel_veiligheid.inverse_k_waarde, g.k_na) << g.k;
    }
    const bool gecorrigeerd = g.tijd_na != 1 && QString::fromLatin1(g.tijd) != QStringLiteral("1");
    const bool k_gecorrigeerd = g.k_na >= 0 && g.k_na != 36;
    EXPECT_EQ(aantal_meldingen(), (gecorrigeerd ? 1 : 0) + (k_gecorrigeerd ? 1 : 0)) << g.tijd;
  }
}

TEST_F(Veiligheidgegevens, BreakerWithoutMagneticReleaseAndPanelAtCalibration) {
  const int n = eigen_type(201, [](lijst7& t, int n) {
    t.magnetisch[n] = 0;
    t.calibratietemp_veiligheid[n] = 30;
  });
  ok([](VeiligheidgegevensVenster& v) {
    EXPECT_EQ(v["L_magnInstelbaar2"].tekst, QStringLiteral("no protection present"));
    v["CbB_temp_panel"].index = -1;
    v["CbB_temp_panel"].tekst = QStringLiteral(" 30");
  });
  ASSERT_TRUE(open(n));
  EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, 1000);
  EXPECT_EQ(enkel_veiligheid.temp_panel, 99) << "the calibration temperature is the standard setting";

  ok([](VeiligheidgegevensVenster& v) {
    v["CbB_temp_panel"].index = -1;
    v["CbB_temp_panel"].tekst = QStringLiteral(" 45");
  });
  ASSERT_TRUE(open(n));
  EXPECT_EQ(enkel_veiligheid.temp_panel, 45);
}

TEST_F(Veiligheidgegevens, SimocodeNoticeOffersTheCBreakerSettings) {
  getoond_melding_147 = 0;
  taal_index = 0;
  const int n = eigen_type(240, [](lijst7& t, int n) { t.omschr[n][0] = QStringLiteral("Simocode pro V"); });
  test_presenter().antwoord(melding_knop3);
  ok([](VeiligheidgegevensVenster& v) {
    EXPECT_EQ(v["CbB_fuse_magnetisch"].tekst, QStringLiteral("7,5"));
    EXPECT_EQ(v["E_magnetisch_tolerantie"].tekst, QStringLiteral("33"));
    v["CbB_instantaneous"].index = 1;
  });
  ASSERT_TRUE(open(n));
  EXPECT_DOUBLE_EQ(enkel_veiligheid.magnetische_instelling, 7.5);
  EXPECT_EQ(enkel_veiligheid.automaat_tolerantie_magnetisch, 33);
}

TEST_F(Veiligheidgegevens, DefaultAndPreviousSettings) {
  taal_index = 0;
  // From an adjustable breaker at 7.5 x In to another adjustable one: "Vorig" brings 7,5 back.
  enkel_veiligheid.veiligheidtype_volgnr = volgnr(240);
  enkel_veiligheid.magnetische_instelling = 7.5;
  enkel_veiligheid.note2 = QStringLiteral("panel B");
  const int ander = eigen_type(240, [](lijst7& t, int n) { t.limiterend[n] = 98; });
  ok([](VeiligheidgegevensVenster& v) {
    EXPECT_EQ(v["E_note2"].tekst, QString());
    veiligheidgegevens_B_vorigClick();
    EXPECT_EQ(v["CbB_fuse_magnetisch"].tekst, QStringLiteral("7,5"));
    EXPECT_EQ(v["E_note2"].tekst, QStringLiteral("panel B"));
    veiligheidgegevens_B_default_settingsClick();
    EXPECT_EQ(v["CbB_limiterend"].index, 3) << "a limiting code 98 leaves the choice";
    EXPECT_NE(v["E_limiterend_ingesteldewaarde"].tekst.trimmed(), QStringLiteral("98"))
        << "the default limiting value, not the catalogue's code";
    EXPECT_EQ(v["CbB_instantaneous"].index, 1);
    v["E_limiterend_ingesteldewaarde"].tekst = QStringLiteral("100");
  });
  ASSERT_TRUE(open(ander));
  EXPECT_EQ(enkel_veiligheid.note2, QStringLiteral("panel B"));

  // From a fuse (no magnetic release, 1000) the previous setting shows 20.
  zet_kabelu1_beginstand();
  taal_index = 0;
  enkel_veiligheid.veiligheidtype_volgnr = volgnr(1362);
  enkel_veiligheid.magnetische_instelling = 1000;
  scherm.acties.push_back([](VeiligheidgegevensVenster& v) {
    EXPECT_FALSE(v["B_vorig"].zichtbaar) << "kept previous settings hide both buttons";
    EXPECT_EQ(v["CbB_fuse_magnetisch"].tekst, QStringLiteral("20"));
    return false;
  });
  EXPECT_FALSE(open(volgnr(240), true));
  EXPECT_EQ(scherm.geopend, 2);
}

// A DC breaker of IEC 60898-2 trips its magnetic release at other currents on AC: choosing one says so,
// until the user no longer wants to see it.
TEST_F(Veiligheidgegevens, TypeMadeForDcWarnsThatItsTrippingValuesDoNotHoldOnAc) {
  getoond_melding_088 = 0;
  ok();
  ASSERT_TRUE(open(volgnr(201)));
  EXPECT_EQ(aantal_meldingen(), 0) << "an AC breaker";

  ok();
  test_presenter().antwoord(melding_knop2);  // "niet meer tonen"
  ASSERT_TRUE(open(volgnr(2420)));
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_info);
  const QString naam = veiligheidstypen.omschr[volgnr(2420)][1];
  EXPECT_EQ(regel(0, 0), QStringLiteral("This type of protection device (") + naam +
                             QStringLiteral(") is designed for DC voltage. The tripping values are therefore "
                                            "not correct when you use them in AC."));
  EXPECT_EQ(getoond_melding_088, 1);

  ok();
  ASSERT_TRUE(open(volgnr(2421)));
  EXPECT_EQ(aantal_meldingen(), 1) << "not shown again";
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, 2421);
}

// "Default settings" keeps what the type itself fixes and sets only what it leaves to the user. A C breaker
// of IEC 60898-1 is made for AC of 50/60 Hz: on DC its instantaneous release needs up to 15 In (IEC 60898-2)
// instead of 10 In. An overload relay of class 30 takes up to 30 s at 7.2 Ie (IEC 60947-4-1 Table 2), three
// times the 10 s of class 10.
TEST_F(Veiligheidgegevens, DefaultSettingsKeepWhatTheTypeFixes) {
  struct Geval {
    const char* naam;
    int basis;
    bool ac;
    int freq;
    std::function<void(lijst7&, int)> type;
    const char* combo;
    int index;
    std::function<double(const lijst5&)> uitkomst;
    double verwacht;
  };
  const auto dc = [](const lijst5& v) { return v.automaat_is_DC_geschikt ? 1.0 : 0.0; };
  const auto n50 = [](const lijst5& v) { return v.automaat_is_n50Hz_geschikt ? 1.0 : 0.0; };
  const auto klasse = [](const lijst5& v) { return double(v.Tripclass); };
  const Geval gevallen[] = {
      {"DC, made for AC", 201, false, 50, [](lijst7& t, int n) { t.automaat_is_DC_geschikt[n] = 0; },
       "CbB_automaat_is_DC_geschikt", 1, dc, 0},
      {"400 Hz, made for 50 Hz", 201, true, 400,
       [](lijst7& t, int n) { t.automaat_is_n50Hz_geschikt[n] = 0; },
       "CbB_automaat_is_n50Hz_geschikt", 1, n50, 0},
      {"DC, left to the user", 201, false, 50, [](lijst7& t, int n) { t.automaat_is_DC_geschikt[n] = 99; },
       "CbB_automaat_is_DC_geschikt", 2, dc, 1},
      {"class 30", 2702, true, 50, [](lijst7&, int) {}, "CbB_tripclass", 6, klasse, 30},
      {"class left to the user", 2702, true, 50, [](lijst7& t, int n) { t.Tripclass[n] = 99; },
       "CbB_tripclass", 3, klasse, 10},
  };
  for (const Geval& g : gevallen) {
    zet_kabelu1_beginstand();
    enkel_circuit.acdc_is_ac = g.ac;
    enkel_circuit.freq = g.freq;
    const int n = eigen_type(g.basis, g.type);
    ok([g](VeiligheidgegevensVenster& v) {
      EXPECT_TRUE(v[g.combo].zichtbaar) << g.naam;
      veiligheidgegevens_B_default_settingsClick();
      EXPECT_EQ(v[g.combo].index, g.index) << g.naam;
    });
    ASSERT_TRUE(open(n)) << g.naam;
    EXPECT_EQ(g.uitkomst(enkel_veiligheid), g.verwacht) << g.naam;
    EXPECT_EQ(aantal_meldingen(), 0) << g.naam;
  }
}

TEST_F(Veiligheidgegevens, SpecialKindsNeedNoForm) {
  ASSERT_TRUE(open(volgnr(7700)));
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, 7700);
  EXPECT_EQ(scherm.geopend, 0);
}

TEST_F(Veiligheidgegevens, UserDeviceTakesItsBandFromItsPointsAsMultiplesOfTheRating) {
  // User device 3, a B breaker of IEC 60898-1: its points hold multiples of In, the instantaneous band
  // from 3 In (left edge) to 5 In (right edge). On a 16 A device the setting is 4 In with 25 %, so the
  // band ends at 16 x 4 x 1.25 = 80 A, not at 5 A as when the points were taken for amperes.
  veiligheidstypen.soort[3] = 0;
  veiligheidstypen.instantaneous[3] = 1;
  veiligheidstypen.limiterend[3] = 0;
  veiligheidstypen.omschr[3].fill(QStringLiteral("Own device 3"));
  veiligheidstypen.user_punt_stroom[3][1] = 3;
  veiligheidstypen.user_punt_stroom[3][11] = 5;
  enkel_veiligheid.zekering = 16;
  test_presenter().antwoord(melding_knop1);  // Select
  ASSERT_TRUE(open(3));
  EXPECT_DOUBLE_EQ(enkel_veiligheid.instantaneous_instelling, 4);
  EXPECT_EQ(enkel_veiligheid.automaat_tolerantie_instantaneous, 25) << "1 In of 4 In";
  EXPECT_EQ(scherm.geopend, 0);
}

// --- Favourites and the type choice ---------------------------------------------------------------------

class Favorieten : public Veiligheidgegevens {
 protected:
  static QString naam_in(int slot) {
    const int s = favoriet_veiligheid_serienr(slot);
    return s ? veiligheidstypen.omschr[zoek_veiligheidtype_volgnr(s)][1] : QString();
  }
  // Opens the data form on a type and presses the star there.
  void ster(int serienr) {
    scherm.acties.push_back([](VeiligheidgegevensVenster&) {
      veiligheidgegevens_IMG_is_favoriet_veiligheidClick();
      return false;
    });
    open(volgnr(serienr));
  }
  static void zet_slot(int slot, int serienr) {
    schrijf_registry_string(registersleutel, QStringLiteral("favo_veiligheid_%1").arg(slot), QString::number(serienr));
  }
};

TEST_F(Favorieten, StarAddsAndRemovesAndKeepsTheSlotsSortedByName) {
  zet_slot(1, 250);  // "Breaker magnetic only"
  zet_slot(3, 2600);  // "Power breaker selective t>>"
  ster(201);         // "MCB C (IEC 60898-1)" goes to free slot 2, then sorts
  EXPECT_EQ(naam_in(1), veiligheidstypen.omschr[volgnr(250)][1]);
  EXPECT_EQ(naam_in(2), veiligheidstypen.omschr[volgnr(201)][1]);
  EXPECT_EQ(naam_in(3), veiligheidstypen.omschr[volgnr(2600)][1]);
  ster(136);  // "gG NH ..." sorts before "MCB C": the later ones move up a slot
  EXPECT_EQ(favoriet_veiligheid_serienr(2), 136);
  EXPECT_EQ(favoriet_veiligheid_serienr(3), 201);
  EXPECT_EQ(favoriet_veiligheid_serienr(4), 2600);
  ster(136);  // pressed again: removed, its slot stays free
  EXPECT_EQ(favoriet_veiligheid_serienr(2), 0);
  EXPECT_EQ(favoriet_veiligheid_serienr(3), 201);
}

TEST_F(Favorieten, TheFortyFirstIsRefused) {
  for (int slot = 1; slot <= max_favorieten_veiligheid; ++slot) zet_slot(slot, 1362);
  ster(201);
  ASSERT_EQ(aantal_meldingen(), 1);
  EXPECT_EQ(regel(0, 0), QStringLiteral("All 40 favourites are occupied."));
  for (int slot = 1; slot <= max_favorieten_veiligheid; ++slot) EXPECT_EQ(favoriet_veiligheid_serienr(slot), 1362);
}

TEST_F(Favorieten, NamesEqualBarCaseKeepTheirOrder) {
  const int a = eigen_type(201, [](lijst7& t, int n) { t.omschr[n][1] = QStringLiteral("mcb c (iec 60898-1)"); });
  (void)a;
  zet_slot(1, 9901);
  zet_slot(2, 201);
  ster(2600);
  EXPECT_EQ(favoriet_veiligheid_serienr(1), 9901);
  EXPECT_EQ(favoriet_veiligheid_serienr(2), 201);
  EXPECT_EQ(favoriet_veiligheid_serienr(3), 2600);
}

TEST_F(Favorieten, WholeListStartsWithTheHeadingAndTheUserDevices) {
  getoond_tip_047 = getoond_tip_048 = 0;
  test_presenter().antwoord(melding_knop2);  // not again
  test_presenter().antwoord(melding_knop1);
  test_presenter().lijst_antwoorden.push_back(0);  // the heading line
  EXPECT_FALSE(kies_type_veiligheid(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, 10, 20, false,
                                    false, false, false));
  ASSERT_EQ(aantal_meldingen(), 2) << "both tips, then no message for the heading";
  EXPECT_EQ(getoond_tip_047, 1);
  EXPECT_EQ(getoond_tip_048, 0);
  const LijstVenster& lijst = test_presenter().lijsten.at(0);
  ASSERT_EQ(lijst.ListBox1.items.size(), aantal_veiligheidtypen + 1);
  EXPECT_EQ(lijst.ListBox1.items[0], QStringLiteral("----------Definable----------------"));
  EXPECT_EQ(lijst.ListBox1.items[volgnr(1362)], QStringLiteral("  ") + veiligheidstypen.omschr[volgnr(1362)][1]);
  EXPECT_TRUE(lijst.B_zoek_zichtbaar);

  // A gG fuse chosen from the list, set in the data form.
  test_presenter().lijst_antwoorden.push_back(volgnr(136));
  test_presenter().antwoord(melding_knop1);  // the circuit-breaker tip
  ok([](VeiligheidgegevensVenster& v) { v["CbB_limiterend"].index = 2; });
  ASSERT_TRUE(kies_type_veiligheid(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, 10, 20, false,
                                   false, false, false));
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, 136);
}

TEST_F(Favorieten, FavouritesListShowsNoTipAndNoFindButton) {
  getoond_tip_047 = getoond_tip_048 = 0;
  zet_slot(2, 201);
  zet_slot(5, 136);
  test_presenter().lijst_antwoorden.push_back(1);
  ok([](VeiligheidgegevensVenster& v) { v["CbB_limiterend"].index = 2; });
  ASSERT_TRUE(kies_type_veiligheid(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, 10, 20, false,
                                   false, false, true));
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, 136);
  EXPECT_EQ(aantal_meldingen(), 0);
  const LijstVenster& lijst = test_presenter().lijsten.at(0);
  EXPECT_EQ(lijst.ListBox1.items.size(), 2);
  EXPECT_FALSE(lijst.B_zoek_zichtbaar);
}

TEST_F(Favorieten, WithoutFavouritesTheEmptyListOpensAndNothingIsChosen) {
  const lijst5 voor = enkel_veiligheid;
  EXPECT_FALSE(kies_type_veiligheid(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, 10, 20, false,
                                    false, false, true));
  ASSERT_EQ(test_presenter().lijsten.size(), 1u) << "the star does not silently do nothing";
  EXPECT_EQ(test_presenter().lijsten.at(0).ListBox1.items.size(), 0);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, voor.veiligheidtype_volgnr);
  EXPECT_EQ(scherm.geopend, 0);
}

TEST_F(Favorieten, CancelAfterTheWizardPutsTheDeviceBack) {
  getoond_tip_047 = 0;
  const lijst5 voor = enkel_veiligheid;
  test_presenter().antwoord(melding_knop3);  // Start wizard: the wizard of this version chooses nothing
  test_presenter().lijst_antwoorden.push_back(volgnr(201));
  scherm.acties.push_back([](VeiligheidgegevensVenster&) { return false; });
  EXPECT_FALSE(kies_type_veiligheid(1, 0, QString(), enkel_circuit, enkel_kabel, enkel_veiligheid, 10, 20, false,
                                    false, false, false));
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_volgnr, voor.veiligheidtype_volgnr);
  EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, voor.veiligheidtype_serienr);
}

}  // namespace

namespace {

// Every kind of the shipped catalogue can be chosen and set, and the calculation runs with it.
TEST_F(Veiligheidgegevens, EveryCatalogueTypeIsSetAndCalculated) {
  for (int n = 9; n <= aantal_veiligheidtypen; ++n) {
    if (veiligheidstypen.soort[n] == soort_titelregel) continue;
    zet_kabelu1_beginstand();
    zet_testcircuit();
    enkel_circuit.kW = 5;  // 8 A: within the rating series of every kind, the PV string fuse too
    test_presenter().wis();
    ok([](VeiligheidgegevensVenster& v) {
      for (auto& [naam, b] : v.bedieningen) {
        if (!b.zichtbaar || !b.enabled) continue;
        if (naam.startsWith(QStringLiteral("CbB_")) && b.index == 0 && naam != QStringLiteral("CbB_max_kortsluittijd") &&
            naam != QStringLiteral("CbB_temp_panel") && naam != QStringLiteral("CbB_temp_panel_gecompenseerd"))
          b.index = naam == QStringLiteral("CbB_inversetimetype") ? 1 : 2;
        if (b.tekst == QStringLiteral(" ?")) b.tekst = QStringLiteral("1");
      }
    });
    const std::string wie = veiligheidstypen.omschr[n][1].toStdString();
    ASSERT_TRUE(open(n)) << wie;
    EXPECT_EQ(enkel_veiligheid.veiligheidtype_serienr, veiligheidstypen.serienr[n]) << wie;
    SCOPED_TRACE(wie);
    bereken_met_engine();
    scherm.acties.clear();
  }
}

}  // namespace
