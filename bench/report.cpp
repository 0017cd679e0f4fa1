// The calculation report of a calculated motor circuit written as a PDF: the printing run (the
// calculation and every section) and the PDF itself. Target: under 300 ms. The fixed waits of the
// print job (500 ms after the job starts, for printer drivers) are left out: they wait, they do not work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/print_rekenrun.h"
#include "common/instellingen.h"
#include "common/printen.h"
#include "common/register.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/meldingvlaggen.h"
#include "stille_diensten.h"
#include "ui/qt_canvas.h"

namespace {

void zet_motorcircuit() {
  lijst1& c = enkel_circuit;
  c.Unet = 400;
  c.freq = 50;
  c.fasen_is_3 = true;
  c.acdc_is_ac = true;
  c.kW = 30;
  c.cosphi = 0.85;
  c.doeGeenKortsluitberekening = true;
  c.tag_nr = QStringLiteral("P-101");
  enkel_veiligheid.circuit = 10;
  enkel_kabel.lengte = 85;
  enkel_kabel.max_afstand = -1;
}

void BM_RapportAlsPdf(benchmark::State& state) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings go to a private folder, never to the user's own.
  static QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  static int argc = 1;
  static char naam[] = "bench_report";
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
  schrijf_registry_string(registersleutel, "logo_filename", "");
  schrijf_registry_string(registersleutel, "printerletterfont", "Courier New");
  initialiseer_variabelen(programmamap + QStringLiteral("/DataAlg/kabel.def"), -1);
  zet_meldingen_uit(false);
  zet_tips_uit(false);
  getoond_tip_018 = 9;  // the every-eighth-time tip on switched-off short-circuit sizing
  logo_melding_uit = 1;
  conventionele_tijd = 3600;
  factor_I2 = 1.45;
  taal_index = 1;
  zet_motorcircuit();

  QTemporaryDir map;
  QtCanvas canvas;
  canvas.zet_pdf_uitvoer(map.filePath(QStringLiteral("rapport.pdf")));
  installeer_printer_canvas(&canvas);
  for (auto _ : state) {
    if (!start_printen(true, 10, 1.1, QStringLiteral("Courier New"))) state.SkipWithError("no print job");
    benchmark::DoNotOptimize(print_rekenrun(true));
    stop_printen();
  }
  installeer_printer_canvas(nullptr);
  installeer_platform(nullptr);
  installeer_presenter(nullptr);
}
BENCHMARK(BM_RapportAlsPdf)->Unit(benchmark::kMillisecond);

}  // namespace
