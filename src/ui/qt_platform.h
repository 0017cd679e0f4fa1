#pragma once
#include <QString>
#include <map>
#include <memory>

#include "common/platform.h"

class QObject;

// Operating-system services through Qt.
class QtPlatform : public PlatformDiensten {
 public:
  QtPlatform();
  ~QtPlatform() override;

  void programma_stoppen(int exitcode) override;
  void verwerk_gebeurtenissen() override;
  void naar_klembord(const QString& tekst) override;
  QString van_klembord() override;
  bool open_url(const QString& url) override;
  bool druk_document(const QString& pad) override;
  bool http_get(const QString& url, QByteArray& inhoud, QString& fout) override;
  bool http_get_stroom(const QString& url, const HttpStroom& stroom, QString& fout) override;
  void zet_wachtcursor(bool aan) override;
  double geef_schermfactor() override;
  void zet_hintweergave(quint32 kleur_rgb, int pauze_ms, int zichtbaar_ms) override;
  bool neem_instantieslot(const QString& naam) override;
  bool start_rekenmachine() override;

  // The folder of the instance locks: the user's runtime folder. Tests may point it elsewhere.
  void zet_instantiemap(const QString& map) { instantiemap_ = map; }
  // Time after which a request without an answer fails.
  void zet_http_tijdslimiet_ms(int ms) { http_tijdslimiet_ms_ = ms; }

 private:
  bool wachtcursor_ = false;
  QString instantiemap_;
  int http_tijdslimiet_ms_ = 30000;
  std::map<QString, int> sloten_;  // name → the open file that holds its lock
  QObject* hintfilter_ = nullptr;
};
