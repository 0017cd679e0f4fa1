#include "texts/circuitteksten.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/wiskunde.h"
#include "model/kabeltypen.h"
#include "model/locatie.h"
#include "model/modules.h"
#include "scripted_presenter.h"

namespace {
QString s(const char* t) {
  return QString::fromUtf8(t);
}

lijst1 circuit(int unet, bool drie_fasen, bool ac) {
  lijst1 c;
  c.Unet = unet;
  c.fasen_is_3 = drie_fasen;
  c.acdc_is_ac = ac;
  return c;
}

TEST(TotaleKabellengte, SecondRouteOnlyWhenLaidDoubleAndFeetForAwgAndSwg) {
  lijst2 r1, r2;
  r1.lengte = 100;
  r2.lengte = 40;
  EXPECT_DOUBLE_EQ(geef_totale_kabellengte(r1, r2), 100.0);
  r1.dubbele_legwijze = true;
  EXPECT_DOUBLE_EQ(geef_totale_kabellengte(r1, r2), 140.0);
  r1.dubbele_legwijze = false;
  r1.is_awg = 1;
  EXPECT_DOUBLE_EQ(geef_totale_kabellengte(r1, r2), meter_naar_voet(100.0));
  r1.is_awg = 2;
  EXPECT_DOUBLE_EQ(geef_totale_kabellengte(r1, r2), meter_naar_voet(100.0));
  r1.is_awg = 3;
  EXPECT_DOUBLE_EQ(geef_totale_kabellengte(r1, r2), 100.0);
}

TEST(SpanningTekst, PhaseToPhaseOrPhaseToNeutral) {
  taal_index = 0;
  EXPECT_EQ(geef_spanning_tekst(circuit(400, true, true)), s("Spanning (fase-fase)"));
  taal_index = 2;
  EXPECT_EQ(geef_spanning_tekst(circuit(230, false, true)), s("Spannung (Phase-Null)"));
  taal_index = 3;
  EXPECT_EQ(geef_spanning_tekst(circuit(230, false, true)), s(""));
}

TEST(SpanningssysteemTekst, PhasesVoltageAndKind) {
  taal_index = 1;
  EXPECT_EQ(geef_spanningssysteem_tekst(circuit(400, true, true)), s("3x400 VAC"));
  EXPECT_EQ(geef_spanningssysteem_tekst(circuit(230, false, false)), s("1x230 VDC"));
  EXPECT_EQ(geef_spanningssysteem_tekst(circuit(10000, true, true)),
            s("3x") + formatteer_waarde(10.0) + s(" kVAC"));
}

TEST(AdersTekst, PrefixVoltageAndUnitParts) {
  EXPECT_EQ(geef_aders_tekst(circuit(400, true, true), 3, false, false, false, false), s("3x400"));
  EXPECT_EQ(geef_aders_tekst(circuit(400, true, true), 3, false, true, true, true), s("3x400 [VAC]"));
  EXPECT_EQ(geef_aders_tekst(circuit(400, true, true), 2, false, true, false, false), s("2x400 V"));
  EXPECT_EQ(geef_aders_tekst(circuit(400, false, true), 3, true, true, false, false), s("1x230 V"));
  EXPECT_EQ(geef_aders_tekst(circuit(400, true, true), 3, true, false, false, false), s("3x400"));
  EXPECT_EQ(geef_aders_tekst(circuit(110, false, false), 2, true, false, true, false), s("110DC"));
}

TEST(AanloopTekst, StarDeltaSuffixAndTheTextOfEachLanguage) {
  lijst5 d;
  d.circuit = circuit_ster_driehoek;
  taal_index = 2;
  EXPECT_EQ(geef_aanloop_tekst(d, true), s("Stern-Dreieck (3 Schütze)"));
  EXPECT_EQ(geef_aanloop_tekst(d, false), s("Stern-Dreieck"));
  taal_index = 5;
  EXPECT_EQ(geef_aanloop_tekst(d, true), s("Звезда-треугольник"));
  taal_index = 4;
  EXPECT_EQ(geef_aanloop_tekst(d, true), s("Star-delta"));
  taal_index = 3;
  EXPECT_EQ(geef_aanloop_tekst(d, true), s("Étoile-triangle"));
  taal_index = 0;
  d.circuit = circuit_freqomv_naast_motor;
  EXPECT_EQ(geef_aanloop_tekst(d, true), s("Freq.omv.(naast motor"));
  d.circuit = circuit_statisch_stroom;
  EXPECT_EQ(geef_aanloop_tekst(d, false), s(""));
}

TEST(Modulenaam, KnownModulesOrTheNumberWithAnErrorWord) {
  QString t;
  taal_index = 0;
  geef_modulenaam(7, t);
  EXPECT_EQ(t, s(" -fout7-"));
  geef_modulenaam(1, t);
  EXPECT_EQ(t, s("Enkelvoudige kabelberekeningsmodule"));
  taal_index = 2;
  geef_modulenaam(8, t);
  EXPECT_EQ(t, s("PV Array berechnungsblatt"));
  taal_index = 4;
  geef_modulenaam(7, t);
  EXPECT_EQ(t, s("7"));
  geef_modulenaam(3, t);
  EXPECT_EQ(t, s("3"));
}

TEST(Toerentallen, ListOffersEveryPoleCountOfTheFrequency) {
  lijst1 c;
  c.freq = 50;
  EXPECT_EQ(vul_toerentallen(c),
            (QStringList{s(" 3000"), s(" 1500"), s(" 1000"), s(" 750"), s(" 600"), s(" 500"), s(" 429"),
                         s(" 375"), s(" 300"), s(" 250"), s(" 187"), s(" 125")}));
  c.freq = 60;
  EXPECT_EQ(vul_toerentallen(c),
            (QStringList{s(" 3600"), s(" 1800"), s(" 1200"), s(" 900"), s(" 720"), s(" 600"), s(" 450")}));
  c.freq = 120;
  EXPECT_EQ(vul_toerentallen(c).size(), 7);
}

// Every speed offered is a synchronous speed n = 120 f / p of an even pole count p (to within the
// half rpm the list rounds away).
TEST(Toerentallen, EverySpeedIsSynchronous) {
  for (const int freq : {50, 60}) {
    for (const int n : geef_synchrone_toerentallen(freq)) {
      const double polen = 120.0 * freq / n;
      const int even = static_cast<int>(std::lround(polen / 2.0)) * 2;
      EXPECT_NEAR(120.0 * freq / even, n, 0.51) << freq << " Hz " << n;
    }
  }
}

}  // namespace

namespace {

TEST(KabeltypeVolgnr, InRangeChangesNothing) {
  lijst2 k;
  k.kabeltype_volgnr = 2000;
  k.temp_core_maxbedrijfstemp = 70;
  EXPECT_TRUE(check_kabeltype_volgnr(1, 0, QString(), k));
  EXPECT_EQ(k.kabeltype_volgnr, 2000);
  EXPECT_EQ(k.temp_core_maxbedrijfstemp, 70);
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST(KabeltypeVolgnr, OutOfRangeIsReportedAndTakesTheDefaultWithItsTemperature) {
  kabeltypen.kabelmaxbedrijfstemp[12] = 90;
  trafo_gekoppeld_enkel = true;
  lijst2 k;
  k.kabeltype_volgnr = 2001;
  k.kabeltype_volgnr_default = 12;
  k.temp_core_maxbedrijfstemp = 70;
  taal_index = 0;
  EXPECT_FALSE(check_kabeltype_volgnr(1, 11, s("u1"), k));
  trafo_gekoppeld_enkel = false;
  EXPECT_EQ(k.kabeltype_volgnr, 12);
  EXPECT_EQ(k.temp_core_maxbedrijfstemp, 90);
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const MeldingArgs& a = test_presenter().meldingen[0].args;
  EXPECT_EQ(a.soort, melding_fout);
  EXPECT_EQ(a.onderwerp, s("Afkomstig van: Enkele kabelmodulevoorbeveiliging, u1B"));
  EXPECT_EQ(a.tekst[0][0], s("Kabeltype volgnummer buiten bereik."));
  EXPECT_EQ(a.tekst[1][0], s("Kabeltype number out of range."));
  EXPECT_EQ(a.tekst[2][1], s("Standard wird angenommen."));

  // A default outside the catalogue is not used to index it.
  k.kabeltype_volgnr = 0;
  k.kabeltype_volgnr_default = 0;
  EXPECT_FALSE(check_kabeltype_volgnr(1, 0, QString(), k));
  EXPECT_EQ(k.temp_core_maxbedrijfstemp, 90);
}

}  // namespace
