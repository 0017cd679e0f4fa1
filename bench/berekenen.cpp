// Calculate pressed on the calculation form to the results shown on it and on the further-results form,
// offscreen, for a typical circuit: a 30 kW static load at 400 V on 80 m with its fault currents.
// Target: under 20 ms (the engine alone takes about 0.1 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/kabelu12_form.h"
#include "app/kabelu1_form.h"
#include "common/instellingen.h"
#include "common/register.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/registerdefaults.h"
#include "model/modules.h"
#include "stille_diensten.h"

namespace {

void zet_circuit() {
  lijst1& c = enkel_circuit;
  c.Unet = 400;
  c.freq = 50;
  c.fasen_is_3 = true;
  c.acdc_is_ac = true;
  c.kW = 30;
  c.cosphi = 0.9;
  c.doeGeenKortsluitberekening = false;
  enkel_veiligheid.circuit = circuit_statisch_kw;
  enkel_kabel.lengte = 80;
  enkel_kabel.max_afstand = -1;
}

void BM_BerekenenOpHetFormulier(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings go to a private folder, never to the user's own.
  static QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  static int argc = 1;
  static char naam[] = "bench_berekenen";
  static char* argv[] = {naam, nullptr};
  static QApplication app(argc, argv);
  static StillePlatform stil;
  static StillePresenter stille_presenter;
  installeer_platform(&stil);
  installeer_presenter(&stille_presenter);
  const QString data = qEnvironmentVariable("AMPORA_DATA_DIR");
  programmamap = data.isEmpty() ? QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() : data;
  schrijf_registry_string(registersleutel, "Voltage_LS", "400");
  schrijf_registry_string(registersleutel, "Hz", "50");
  schrijf_registry_string(registersleutel, "ACDC", "AC");
  initialiseer_variabelen(programmamap + QStringLiteral("/DataAlg/kabel.def"), -1);
  conventionele_tijd = 3600;
  factor_I2 = 1.45;
  zet_meldingen_uit(false);
  zet_tips_uit(false);
  taal_index = 1;
  zet_circuit();

  static Tkabelu1_form form;
  static TKabelu12_form meer;
  form.toon();
  meer.show();
  QApplication::processEvents();
  for (auto _ : state) {
    form.B_calculate->click();
    benchmark::DoNotOptimize(form.E_doorsnede_light->text());
  }
  if (form.E_doorsnede_light->text() != QStringLiteral(" 10") || !form.B_more_info->isEnabled())
    state.SkipWithError("the calculation did not show its result");
}
BENCHMARK(BM_BerekenenOpHetFormulier)->Unit(benchmark::kMillisecond);

}  // namespace
