#pragma once
// Platform services for tests: records halts, keeps a private clipboard, refuses the network
// unless a test answers for it, and opens nothing.
#include <functional>
#include <vector>

#include "common/platform.h"

class TestPlatform : public PlatformDiensten {
 public:
  void programma_stoppen(int exitcode) override { stops.push_back(exitcode); }
  void verwerk_gebeurtenissen() override { ++pompen; }
  void naar_klembord(const QString& tekst) override { klembord = tekst; }
  QString van_klembord() override { return klembord; }
  bool open_url(const QString& url) override {
    geopend.push_back(url);
    return true;
  }
  bool http_get(const QString& url, QByteArray& inhoud, QString& fout) override;

  void wis() { *this = TestPlatform(); }

  std::vector<int> stops;
  int pompen = 0;
  QString klembord;
  std::vector<QString> geopend;
  // When set, answers HTTP requests; otherwise every request fails.
  std::function<bool(const QString&, QByteArray&, QString&)> http;
};

TestPlatform& test_platform();
