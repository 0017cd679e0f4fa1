#include "texts/apparaatteksten.h"

#include <gtest/gtest.h>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/doorsneden.h"
#include "model/veiligheidstypen.h"
#include "scripted_presenter.h"

namespace {
QString s(const char* t) {
  return QString::fromUtf8(t);
}

TEST(SelectiviteitTekst, GradePrefixAndNotCalculated) {
  taal_index = 1;
  EXPECT_EQ(geef_selectiviteit_tekst(0, true, true), s("Selectivity don't calculate"));
  EXPECT_EQ(geef_selectiviteit_tekst(0, false, false), s("not calculated"));
  EXPECT_EQ(geef_selectiviteit_tekst(3, false, true), s("Im time delayed"));
  taal_index = 0;
  EXPECT_EQ(geef_selectiviteit_tekst(5, true, false), s("Selektiviteit Ir en Im tijdvertraagd"));
  taal_index = 4;
  EXPECT_EQ(geef_selectiviteit_tekst(2, false, false), s("térmico y cortocircuito (completo)"));
  taal_index = 5;
  EXPECT_EQ(geef_selectiviteit_tekst(0, true, true), s(" "));
  taal_index = 2;
  EXPECT_EQ(geef_selectiviteit_tekst(6, false, false), s(""));
}

lijst5 apparaat(double zekering, int n_bereik, int n_gebruiker) {
  lijst5 d;
  d.zekering = zekering;
  d.fuse_parallel_ivm_met_fuse_out_of_range = n_bereik;
  d.fuse_parallel_ingesteld_door_gebruiker = n_gebruiker;
  return d;
}

TEST(VeiligheidRegel, ParallelDevicesAndBlanks) {
  taal_index = 1;
  const QString r = formatteer_waarde(63.0);
  EXPECT_EQ(geef_veiligheid_regel(apparaat(63, 2, 1), 2), s("  2x") + r);
  EXPECT_EQ(geef_veiligheid_regel(apparaat(63, 1, 1), 2), formatteer_waarde(63.0, false, false, 0, 2));
  EXPECT_EQ(geef_veiligheid_regel(apparaat(63, 2, 3), 0), s("6x") + r);
  // An unset count (0) is one device, not none.
  EXPECT_EQ(geef_veiligheid_regel(apparaat(63, 0, 2), 0), s("2x") + r);
  EXPECT_EQ(geef_veiligheid_regel_print(apparaat(63, 2, 3), 0), s("3x2x") + r);
  EXPECT_EQ(geef_veiligheid_regel_print(apparaat(63, 1, 0), 0), r);
}

TEST(InverseCurve, NamesPerLanguageAndTheListIndex) {
  taal_index = 0;
  EXPECT_EQ(geef_inverse_curve(2), s("IEC, very inverse"));
  EXPECT_EQ(geef_inverse_curve(22), s("I²t=K"));
  EXPECT_EQ(geef_inverse_curve(19), s(""));
  taal_index = 2;
  EXPECT_EQ(geef_inverse_curve(2), s("IEC, kurz inverse"));
  EXPECT_EQ(geef_inverse_curve(5), s("IEEE, normal invers"));
  taal_index = 3;
  EXPECT_EQ(geef_inverse_curve(1), s(""));
  EXPECT_TRUE(test_presenter().meldingen.empty());

  EXPECT_EQ(inversetimetype_naar_index(18), 18);
  EXPECT_EQ(inversetimetype_naar_index(19), 0);
  EXPECT_EQ(inversetimetype_naar_index(24), 24);
  EXPECT_EQ(inversetimetype_naar_index(25), 0);
  EXPECT_EQ(inversetimetype_naar_index(0), 0);
}

TEST(InverseCurve, WrongNumberIsReportedAndNormalInverseTaken) {
  taal_index = 1;
  EXPECT_EQ(geef_inverse_curve(25), s("IEC, normal inverse"));
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const MeldingArgs& a = test_presenter().meldingen[0].args;
  EXPECT_EQ(a.soort, melding_fout);
  EXPECT_EQ(a.tekst[0][0], s("Verkeerde volgnummer van de inverse time curve (nr is 25)."));
  EXPECT_EQ(a.tekst[1][0], s("Wrong following number of the inverse time curve (nr is 25)."));
  EXPECT_EQ(a.tekst[1][1], s("Normal inverse is taken instead."));
  EXPECT_EQ(a.tekst[2][1], s("Normal inverse wird aangenommen."));
}

TEST(UpsModus, NoneWordPerLanguageOthersEverywhere) {
  taal_index = 2;
  EXPECT_EQ(geef_geen_tekst(0), s("kein"));
  EXPECT_EQ(geef_geen_tekst(3), s("bypass"));
  taal_index = 5;
  EXPECT_EQ(geef_geen_tekst(0), s(""));
  EXPECT_EQ(geef_geen_tekst(1), s("stand-by"));
  EXPECT_EQ(geef_geen_tekst(4), s(""));
}

TEST(PaneelTemperatuur, CelsiusOrRoundedFahrenheit) {
  lijst5 d;
  d.temp_panel = 35;
  QString waarde, eenheid;
  eenheden_metrisch = true;
  geef_temp_panel_tekst(d, waarde, eenheid, 4);
  EXPECT_EQ(waarde, s("  35"));
  EXPECT_EQ(eenheid, s(" °C"));
  eenheden_metrisch = false;
  d.temp_panel = 37;  // 98.6 °F
  geef_temp_panel_tekst(d, waarde, eenheid, 0);
  EXPECT_EQ(waarde, s("99"));
  EXPECT_EQ(eenheid, s(" °F"));
  eenheden_metrisch = true;
}

}  // namespace

namespace {

TEST(CalibratieTemperatuur, OfTheDeviceTypeInCelsiusOrFahrenheit) {
  veiligheidstypen.calibratietemp_veiligheid[40] = 30;
  lijst5 d;
  d.veiligheidtype_volgnr = 40;
  QString waarde, eenheid;
  geef_calibratietemp_tekst(d, waarde, eenheid, 3);
  EXPECT_EQ(waarde, s(" 30"));
  EXPECT_EQ(eenheid, s("°C"));
  eenheden_metrisch = false;
  geef_calibratietemp_tekst(d, waarde, eenheid, 0);
  eenheden_metrisch = true;
  EXPECT_EQ(waarde, s("86"));
  EXPECT_EQ(eenheid, s("°F"));
  d.veiligheidtype_volgnr = 0;
  geef_calibratietemp_tekst(d, waarde, eenheid, 0);
  EXPECT_EQ(waarde, s(""));
  EXPECT_EQ(eenheid, s(""));
}

}  // namespace

namespace {

TEST(ExtrakabelTekst, LengthParallelCountAndSize) {
  const double bewaard = doorsneden[12];
  const QString eenheid = eenheid_doorsnede;
  doorsneden[12] = 25.0;
  eenheid_doorsnede = s("mm²");
  lijst5 d;
  d.extrakabel[2].lengte = 25;
  d.extrakabel[2].parallel = 2;
  d.extrakabel[2].doorsnedenr = 12;
  taal_index = 0;
  EXPECT_EQ(geef_extrakabel_tekst(d, 2), s("25 m, 2 /") + formatteer_waarde(25.0) + s(" mm²"));
  d.extrakabel[2].parallel = 1;
  EXPECT_EQ(geef_extrakabel_tekst(d, 2), s("25 m, ") + formatteer_waarde(25.0) + s(" mm²"));
  d.extrakabel[2].doorsnedenr = 0;
  EXPECT_EQ(geef_extrakabel_tekst(d, 2), s("25 m, "));
  EXPECT_EQ(geef_extrakabel_tekst(d, 1), s(""));
  EXPECT_EQ(geef_extrakabel_tekst(d, 4), s(""));
  doorsneden[12] = bewaard;
  eenheid_doorsnede = eenheid;
}

}  // namespace
