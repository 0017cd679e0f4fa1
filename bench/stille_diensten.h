#pragma once
// Presenter and platform for benchmarks: every message answered with its first button, no windows, no
// waiting, so that only the work is timed.
#include "common/melding.h"
#include "common/platform.h"
#include "common/presenter.h"

class StillePresenter : public Presenter {
 public:
  int melding(const MeldingArgs&, int) override { return 1; }
  void eenvoudige_melding(const QString&) override {}
};

class StillePlatform : public PlatformDiensten {
 public:
  void programma_stoppen(int) override {}
  void verwerk_gebeurtenissen() override {}
  void naar_klembord(const QString&) override {}
  QString van_klembord() override { return {}; }
  bool open_url(const QString&) override { return true; }
  bool druk_document(const QString&) override { return true; }
  bool http_get(const QString&, QByteArray&, QString&) override { return false; }
  void zet_wachtcursor(bool) override {}
  double geef_schermfactor() override { return 1.0; }
  void zet_hintweergave(quint32, int, int) override {}
  bool neem_instantieslot(const QString&) override { return true; }
  bool start_rekenmachine() override { return false; }
  void slaap_ms(int) override {}
};
