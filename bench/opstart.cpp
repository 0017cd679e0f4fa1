// The program's start-up offscreen, from the first window made to the main window shown (the defaults file
// and the reference data read, the screen texts applied, no first-run dialog), and one language switch of
// every window built. Targets: start-up under 300 ms, a language switch under 100 ms, resident memory after
// start-up under 250 MB (reported as the counter rss_MB).
//
// The progress window of the defaults stays 500 ms on its last step on purpose; the benchmark's platform
// counts that pause instead of sleeping it, so the time measured is the program's own work. The whole
// process, as a user waits for it, is measured by bench_proces_start.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <memory>

#include "app/kabelmnu_form.h"
#include "app/programma_start.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/presenter.h"
#include "common/opstart.h"
#include "common/register.h"
#include "common/versie.h"
#include "ui/csv_instellingen_form.h"
#include "ui/qt_platform.h"
#include "ui/qt_presenter.h"
#include "ui/taalwissel_qt.h"
#include "ui/tovuinfoplaatje_form.h"
#include "ui/tovupickdate_form.h"
#include "ui/tovuprinterlogo_form.h"
#include "eigen_instellingen.h"

namespace {

class BenchPlatform : public QtPlatform {
 public:
  void slaap_ms(int ms) override { geslapen_ms += ms; }
  int geslapen_ms = 0;
};

// The offscreen screen is small, so the start-up asks whether to zoom out; the answer is "not now", as any
// other message gets its second button, without a window.
class BenchPresenter : public QtPresenter {
 public:
  int melding(const MeldingArgs&, int) override {
    ++meldingen;
    return melding_knop2;
  }
  int meldingen = 0;
};

// A program that has been started before: language, version, mains defaults and the F1 tip are stored.
void bereid_instellingen_voor() {
  static EigenInstellingen instellingen;
  installatie_instellen(QStringLiteral("Software\\Ampora"));
  for (auto [naam, waarde] : {std::pair{"Voltage_MS", "10000"}, {"Voltage_LS", "400"}, {"Hz", "50"}, {"ACDC", "AC"},
                              {"language", "1"}, {"getoond_infoF1toets", "99"}, {"gezoomed_aantalkeren", "0"}})
    schrijf_registry_string(registersleutel, QString::fromLatin1(naam), QString::fromLatin1(waarde));
  zet_versie_in_registry();
  // A word on the command line: no single-instance question, no About box at start.
  zet_parameters({QStringLiteral("/B")});
}

double rss_mb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& regel : f.readAll().split('\n'))
    if (regel.startsWith("VmRSS:")) return regel.simplified().split(' ').value(1).toDouble() / 1024.0;
  return 0;
}

void BM_opstarten_tot_hoofdvenster(benchmark::State& state) {
  double rss = 0;
  for (auto _ : state) {
    std::unique_ptr<Tkabelmnu_form> hoofd(opstarten({.installeren = false}));
    if (!hoofd) {
      state.SkipWithError("the start-up ended early");
      return;
    }
    QApplication::processEvents();
    rss = rss_mb();
    state.PauseTiming();
    hoofd.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["rss_MB"] = rss;
  state.counters["meldingen"] = static_cast<double>(static_cast<BenchPresenter&>(presenter()).meldingen);
}
BENCHMARK(BM_opstarten_tot_hoofdvenster)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_taalwissel_alle_vensters(benchmark::State& state) {
  std::unique_ptr<Tkabelmnu_form> hoofd(opstarten({.installeren = false}));
  if (!hoofd) {
    state.SkipWithError("the start-up ended early");
    return;
  }
  // Every window this part builds or gives texts, made as the program makes them.
  Ttovuprinterlogo_form logo;
  Ttovupickdate_form datum;
  Ttovuinfoplaatje_form plaatje;
  Ttovucsv_form csv;
  int taal = 2;
  for (auto _ : state) {
    taal_index = taal;
    if (taal == 2)
      laad_schermteksten_DE(-1);
    else
      laad_schermteksten_EN(-1);
    QApplication::processEvents();  // the calculation form completes its own lists right after a switch
    taal = 3 - taal;
  }
  taal_index = 1;
}
BENCHMARK(BM_taalwissel_alle_vensters)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  static BenchPresenter presenter;
  static BenchPlatform platform;
  installeer_presenter(&presenter);
  installeer_platform(&platform);
  bereid_instellingen_voor();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
