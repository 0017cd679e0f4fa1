#pragma once
// Platform services for tests: records halts, keeps a private clipboard, refuses the network
// unless a test answers for it, opens and prints nothing, and plays the other instance and the
// calculator as a test sets them.
#include <functional>
#include <vector>

#include "common/platform.h"

class TestPlatform : public PlatformDiensten {
 public:
  void programma_stoppen(int exitcode) override { stops.push_back(exitcode); }
  // Waits only on the user-interface thread are counted; a worker thread really sleeps, so that lock tests
  // between threads keep their timing.
  void slaap_ms(int ms) override;
  int geslapen_ms = 0;
  void verwerk_gebeurtenissen() override { ++pompen; }
  void naar_klembord(const QString& tekst) override { klembord = tekst; }
  QString van_klembord() override { return klembord; }
  bool open_url(const QString& url) override {
    geopend.push_back(url);
    return openen_lukt;
  }
  bool druk_document(const QString& pad) override {
    afgedrukt.push_back(pad);
    return openen_lukt;
  }
  bool http_get(const QString& url, QByteArray& inhoud, QString& fout) override;
  void zet_wachtcursor(bool aan) override {
    wachtcursor = aan;
    ++cursorwissels;
  }
  double geef_schermfactor() override { return schermfactor; }
  void zet_hintweergave(quint32 kleur_rgb, int pauze_ms, int zichtbaar_ms) override {
    hint_kleur = kleur_rgb;
    hint_pauze_ms = pauze_ms;
    hint_zichtbaar_ms = zichtbaar_ms;
  }
  bool neem_instantieslot(const QString& naam) override {
    instantienamen.push_back(naam);
    return !andere_instantie;
  }
  bool start_rekenmachine() override {
    ++rekenmachine_starts;
    return rekenmachine_aanwezig;
  }

  void wis() { *this = TestPlatform(); }

  std::vector<int> stops;
  int pompen = 0;
  QString klembord;
  std::vector<QString> geopend;
  std::vector<QString> afgedrukt;
  bool openen_lukt = true;
  // When set, answers HTTP requests; otherwise every request fails.
  std::function<bool(const QString&, QByteArray&, QString&)> http;
  bool wachtcursor = false;
  int cursorwissels = 0;
  double schermfactor = 1.0;
  quint32 hint_kleur = 0;
  int hint_pauze_ms = 0;
  int hint_zichtbaar_ms = 0;
  bool andere_instantie = false;
  std::vector<QString> instantienamen;
  bool rekenmachine_aanwezig = true;
  int rekenmachine_starts = 0;
};

TestPlatform& test_platform();
