// One libFuzzer target per reader: the input stands in for the reader's file in a private copy of the
// program folder, and the program reads it as it reads the real one. Built with -DAMPORA_FUZZ=ON and
// clang; AMPORA_FUZZ_LEZER names the reader (lezers.cpp).
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/instellingen.h"
#include "common/platform.h"
#include "common/presenter.h"
#include "lezers.h"
#include "model/initialisatie.h"

namespace {

// Answers every dialog with its first button and shows nothing.
class StillePresenter final : public Presenter {
 public:
  int melding(const MeldingArgs&, int) override { return melding_knop1; }
  void eenvoudige_melding(const QString&) override {}
};

// Never ends the process (a reader that halts on a bad file returns instead) and never waits.
class FuzzPlatform final : public PlatformDiensten {
 public:
  void programma_stoppen(int) override {}
  void verwerk_gebeurtenissen() override {}
  void slaap_ms(int) override {}
  void naar_klembord(const QString&) override {}
  QString van_klembord() override { return {}; }
  bool open_url(const QString&) override { return false; }
  bool druk_document(const QString&) override { return false; }
  bool http_get(const QString&, QByteArray&, QString& fout) override {
    fout = QStringLiteral("no network");
    return false;
  }
  void zet_wachtcursor(bool) override {}
  double geef_schermfactor() override { return 1.0; }
  void zet_hintweergave(quint32, int, int) override {}
  bool neem_instantieslot(const QString&) override { return true; }
  bool start_rekenmachine() override { return false; }
};

const FuzzLezer* lezer = nullptr;
QString invoer_pad;

QString data_map() {
  const QByteArray d = qgetenv("AMPORA_DATA_DIR");
  return d.isEmpty() ? QStringLiteral(AMPORA_FUZZ_DATAMAP) : QString::fromLocal8Bit(d);
}

void kopieer_map(const QString& van, const QString& naar) {
  QDirIterator it(van, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString bron = it.next();
    const QString doel = naar + bron.mid(van.size());
    QDir().mkpath(QFileInfo(doel).path());
    QFile::copy(bron, doel);
  }
}

// The corpus folder: the first argument that is not a flag.
QString corpus_map(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (argv[i][0] != '-') return QString::fromLocal8Bit(argv[i]);
  return {};
}

// Seeds an empty corpus with the reader's data files and extra seeds.
void zaai(const QString& corpus) {
  if (corpus.isEmpty() || !QDir(corpus).isEmpty()) return;
  QDir().mkpath(corpus);
  for (const char* z : lezer->zaden) QFile::copy(data_map() + QLatin1Char('/') + QLatin1String(z),
                                                 corpus + QLatin1Char('/') + QFileInfo(QLatin1String(z)).fileName());
  for (const auto& [naam, inhoud] : extra_zaden(*lezer)) {
    QFile f(corpus + QLatin1Char('/') + naam);
    if (f.open(QIODevice::WriteOnly)) f.write(inhoud);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static int app_argc = 1;
  static char* app_argv[] = {(*argv)[0], nullptr};
  static QCoreApplication app(app_argc, app_argv);
  static QTemporaryDir programma;
  static StillePresenter presenter;
  static FuzzPlatform platform;
  lezer = zoek_fuzz_lezer(AMPORA_FUZZ_LEZER);
  if (!lezer || !programma.isValid() || !QDir(data_map() + QStringLiteral("/DataAlg")).exists()) {
    std::fprintf(stderr, "fuzz target %s: reader or data folder not found\n", AMPORA_FUZZ_LEZER);
    std::exit(1);
  }
  qputenv("XDG_CONFIG_HOME", programma.path().toUtf8());
  installeer_presenter(&presenter);
  installeer_platform(&platform);
  kopieer_map(data_map(), programma.path());
  programmamap = programma.path();
  // The model as the program starts it, so that the reader's follow-up steps run as they do there.
  initialiseer_variabelen(geef_kabeldef_naam(), -1);
  invoer_pad = programma.path() + QLatin1Char('/') + QLatin1String(lezer->bestand);
  zaai(corpus_map(*argc, *argv));
  // A whole file of a reader that reads more than 1 MB: its limit joins the flags, unless given.
  bool gegeven = false;
  for (int i = 1; i < *argc; ++i) gegeven |= std::strncmp((*argv)[i], "-max_len=", 9) == 0;
  if (lezer->grootste_invoer > 0 && !gegeven) {
    static std::vector<char*> args(*argv, *argv + *argc);
    static std::string vlag = "-max_len=" + std::to_string(lezer->grootste_invoer);
    args.push_back(vlag.data());
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QFile f(invoer_pad);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  f.close();
  lezer->lees(invoer_pad);
  return 0;
}
