#pragma once
#include "common/platform.h"

// Operating-system services through Qt.
class QtPlatform : public PlatformDiensten {
 public:
  void programma_stoppen(int exitcode) override;
  void verwerk_gebeurtenissen() override;
  void naar_klembord(const QString& tekst) override;
  QString van_klembord() override;
  bool open_url(const QString& url) override;
  bool http_get(const QString& url, QByteArray& inhoud, QString& fout) override;
};
