// The calculation report of a calculated motor circuit written as a PDF: the printing run (the
// calculation and every section) and the PDF itself. Target: under 300 ms. The fixed waits of the
// print job (500 ms after the job starts, for printer drivers) are left out: they wait, they do not work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/berekening.h"
#include "common/instellingen.h"
#include "common/printen.h"
#include "common/register.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/modules.h"
#include "model/registerdefaults.h"
#include "model/meldingvlaggen.h"
#include "venster_omgeving.h"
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
  start_venster_omgeving();
  schrijf_registry_string(registersleutel, "logo_filename", "");
  schrijf_registry_string(registersleutel, "printerletterfont", "Courier New");
  getoond_tip_018 = 9;  // the every-eighth-time tip on switched-off short-circuit sizing
  logo_melding_uit = 1;
  zet_motorcircuit();

  QTemporaryDir map;
  QtCanvas canvas;
  canvas.zet_pdf_uitvoer(map.filePath(QStringLiteral("rapport.pdf")));
  installeer_printer_canvas(&canvas);
  for (auto _ : state) {
    if (!start_printen(true, 10, 1.1, QStringLiteral("Courier New"))) state.SkipWithError("no print job");
    benchmark::DoNotOptimize(do_berekening(true, QString(), true, false, true));
    stop_printen();
  }
  installeer_printer_canvas(nullptr);
  installeer_platform(nullptr);
  installeer_presenter(nullptr);
}
BENCHMARK(BM_RapportAlsPdf)->Unit(benchmark::kMillisecond);

}  // namespace
