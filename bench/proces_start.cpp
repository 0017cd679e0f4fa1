// The program started as a user starts it: a new process, from exec until its main window is shown,
// with settings of a program that has been started before (language, mains defaults, version, zoom and
// F1 tip answered) in a private folder. The offscreen screen is a 1920 x 1080 one at 96 dpi, so that no
// screen question comes. AMPORA_STOP_NA_START makes the program end once its main window is shown.
//
// Measured in the same run: a minimal Qt Widgets program that shows one window of 400 x 200, started the
// same way. Targets: median under 300 ms, under 2x the minimal program (counter "verhouding"), peak resident
// memory under 100 MB (counter "rss_MB"). The CPU time of both ("cpu_ms", "minimaal_cpu_ms") is given beside.
// Given beside as well: the minimal program with its window over the screen's free area, as the main
// window is ("minimaal_schermvenster_ms", "verhouding_schermvenster"): a window that size costs the same
// minimal program a good part of its start on a machine where fresh memory is dear.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "common/instellingen.h"
#include "common/opstart.h"
#include "common/register.h"
#include "common/versie.h"
#include "stille_diensten.h"

extern char** environ;

namespace {

struct Uitkomst {
  double ms = -1;      // wall time from spawn to the end of the process
  double rss_mb = 0;   // peak resident memory of the process
  double cpu_ms = 0;   // user + system time of the process: less disturbed by other loads than wall time
};

QString programmamap() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath(); }

// The settings folder, the runtime folder (the single-instance lock) and the screen, made once.
struct Omgeving {
  QTemporaryDir map;
  std::vector<QByteArray> omgeving;

  Omgeving() {
    const QString config = map.filePath(QStringLiteral("config"));
    const QString runtime = map.filePath(QStringLiteral("run"));
    QDir().mkpath(config);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString scherm = map.filePath(QStringLiteral("scherm.json"));
    QFile f(scherm);
    if (f.open(QIODevice::WriteOnly))
      f.write(R"({"screens":[{"name":"s1","x":0,"y":0,"width":1920,"height":1080,)"
              R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    f.close();

    // Settings of a program that has been started before, written as the program writes them.
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    static StillePresenter presenter;
    static StillePlatform platform;
    installeer_presenter(&presenter);
    installeer_platform(&platform);
    installatie_instellen(QStringLiteral("Software\\Ampora"));
    for (auto [naam, waarde] :
         {std::pair{"Voltage_MS", "10000"}, {"Voltage_LS", "400"}, {"Hz", "50"}, {"ACDC", "AC"}, {"language", "1"},
          {"getoond_infoF1toets", "99"}, {"gezoomed_aantalkeren", "0"}, {"updatemelden", "nee"}})
      schrijf_registry_string(registersleutel, QString::fromLatin1(naam), QString::fromLatin1(waarde));
    zet_versie_in_registry();
    registry_synchroniseer();

    for (char** e = environ; *e; ++e) {
      const QByteArray regel(*e);
      if (regel.startsWith("QT_QPA_PLATFORM=") || regel.startsWith("XDG_CONFIG_HOME=") ||
          regel.startsWith("XDG_RUNTIME_DIR=") || regel.startsWith("AMPORA_STOP_NA_START="))
        continue;
      omgeving.push_back(regel);
    }
    omgeving.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + scherm.toUtf8());
    omgeving.push_back("XDG_CONFIG_HOME=" + config.toUtf8());
    omgeving.push_back("XDG_RUNTIME_DIR=" + runtime.toUtf8());
    omgeving.push_back("AMPORA_STOP_NA_START=1");
  }
  // The settings are written before their folder goes, not at the end of the process, which would make it again.
  ~Omgeving() { registry_synchroniseer(); }
};

Omgeving& omgeving() {
  static Omgeving o;
  return o;
}

// Starts the program, waits until it has ended (at most 30 s) and gives its time and peak memory;
// ms < 0 when it could not be started, did not end in time or ended with an error.
Uitkomst start_en_wacht(const QString& programma, const char* argument = nullptr) {
  Omgeving& o = omgeving();
  std::vector<char*> env;
  for (QByteArray& r : o.omgeving) env.push_back(r.data());
  env.push_back(nullptr);
  QByteArray pad = programma.toLocal8Bit();
  QByteArray arg(argument ? argument : "");
  char* argv[] = {pad.data(), argument ? arg.data() : nullptr, nullptr};

  Uitkomst u;
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, pad.constData(), nullptr, nullptr, argv, env.data()) != 0) return u;
  int status = 0;
  rusage gebruik{};
  for (;;) {
    const pid_t r = wait4(pid, &status, WNOHANG, &gebruik);
    if (r == pid) break;
    if (r < 0) return u;
    if (std::chrono::steady_clock::now() - begin > std::chrono::seconds(30)) {
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &gebruik);
      return u;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  const auto einde = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return u;
  u.ms = std::chrono::duration<double, std::milli>(einde - begin).count();
  u.rss_mb = gebruik.ru_maxrss / 1024.0;
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  u.cpu_ms = ms(gebruik.ru_utime) + ms(gebruik.ru_stime);
  return u;
}

double mediaan(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Each iteration starts the two minimal programs and then the program; the time reported is the program's.
void BM_programma_starten_als_proces(benchmark::State& state) {
  const QString ampora = programmamap() + QStringLiteral("/ampora");
  const QString minimaal = programmamap() + QStringLiteral("/minimaal_qt");
  // Once each first, so that both find their libraries in the page cache.
  constexpr const char* schermvenster = "--schermvenster";
  if (start_en_wacht(minimaal).ms < 0 || start_en_wacht(minimaal, schermvenster).ms < 0 ||
      start_en_wacht(ampora).ms < 0) {
    state.SkipWithError("a program did not start and end by itself");
    return;
  }
  std::vector<double> tijden, referentie, referentie_groot, rss, cpu, cpu_referentie;
  double rss_minimaal = 0;
  for (auto _ : state) {
    const Uitkomst m = start_en_wacht(minimaal);
    const Uitkomst g = start_en_wacht(minimaal, schermvenster);
    const Uitkomst a = start_en_wacht(ampora);
    if (m.ms < 0 || g.ms < 0 || a.ms < 0) {
      state.SkipWithError("a program did not start and end by itself");
      return;
    }
    state.SetIterationTime(a.ms / 1000.0);
    tijden.push_back(a.ms);
    referentie.push_back(m.ms);
    referentie_groot.push_back(g.ms);
    rss.push_back(a.rss_mb);
    cpu.push_back(a.cpu_ms);
    cpu_referentie.push_back(m.cpu_ms);
    rss_minimaal = std::max(rss_minimaal, m.rss_mb);
  }
  const double t = mediaan(tijden), r = mediaan(referentie);
  state.counters["mediaan_ms"] = t;
  state.counters["minimaal_ms"] = r;
  state.counters["verhouding"] = r > 0 ? t / r : 0;
  const double g = mediaan(referentie_groot);
  state.counters["minimaal_schermvenster_ms"] = g;
  state.counters["verhouding_schermvenster"] = g > 0 ? t / g : 0;
  state.counters["rss_MB"] = *std::max_element(rss.begin(), rss.end());
  state.counters["minimaal_rss_MB"] = rss_minimaal;
  state.counters["cpu_ms"] = mediaan(cpu);
  state.counters["minimaal_cpu_ms"] = mediaan(cpu_referentie);
}
BENCHMARK(BM_programma_starten_als_proces)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
