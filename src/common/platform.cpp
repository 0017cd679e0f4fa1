#include "platform.h"

#include "presenter.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <cstdlib>

namespace {

// Used until a real implementation is installed: answers the first button and writes to stderr,
// so that a command-line tool or an early failure never dereferences nothing.
class StandaardPresenter final : public Presenter {
 public:
  int melding(const MeldingArgs& args, int taal) override {
    const int t = (taal >= 0 && taal < aantal_talen) ? taal : 1;
    std::fprintf(stderr, "%s %s\n", qPrintable(args.tekst[t][0]), qPrintable(args.tekst[t][1]));
    return melding_knop1;
  }
  void eenvoudige_melding(const QString& tekst) override {
    std::fprintf(stderr, "%s\n", qPrintable(tekst));
  }
};

class StandaardPlatform final : public PlatformDiensten {
 public:
  void programma_stoppen(int exitcode) override { std::exit(exitcode); }
  void verwerk_gebeurtenissen() override {}
  void naar_klembord(const QString& tekst) override { klembord_ = tekst; }
  QString van_klembord() override { return klembord_; }
  bool open_url(const QString&) override { return false; }
  bool druk_document(const QString&) override { return false; }
  bool http_get(const QString&, QByteArray&, QString& fout) override {
    fout = QStringLiteral("no network service");
    return false;
  }
  void zet_wachtcursor(bool) override {}
  double geef_schermfactor() override { return 1.0; }
  void zet_hintweergave(quint32, int, int) override {}
  bool neem_instantieslot(const QString&) override { return true; }
  bool start_rekenmachine() override { return false; }

 private:
  QString klembord_;
};

StandaardPresenter standaard_presenter;
StandaardPlatform standaard_platform;
Presenter* huidige_presenter = &standaard_presenter;
PlatformDiensten* huidig_platform = &standaard_platform;

}  // namespace

Presenter& presenter() { return *huidige_presenter; }
void installeer_presenter(Presenter* p) { huidige_presenter = p ? p : &standaard_presenter; }

PlatformDiensten& platform() { return *huidig_platform; }
void installeer_platform(PlatformDiensten* p) { huidig_platform = p ? p : &standaard_platform; }

bool is_gebruikersdraad() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

void PlatformDiensten::slaap_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool PlatformDiensten::http_get_stroom(const QString& url, const HttpStroom& stroom, QString& fout) {
  QByteArray inhoud;
  if (!http_get(url, inhoud, fout)) return false;
  constexpr qsizetype stukgrootte = 64 * 1024;
  const auto afgebroken = [&] {
    if (!stroom.afbreken || !stroom.afbreken()) return false;
    fout = QStringLiteral("cancelled");
    return true;
  };
  for (qsizetype i = 0; i < inhoud.size(); i += stukgrootte) {
    if (afgebroken()) return false;
    if (stroom.stuk && !stroom.stuk(inhoud.mid(i, stukgrootte))) return false;
    if (stroom.voortgang) stroom.voortgang(std::min(i + stukgrootte, inhoud.size()), inhoud.size());
  }
  return !afgebroken();
}
