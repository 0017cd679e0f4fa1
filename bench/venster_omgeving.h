#pragma once
// The program as a benchmark of windows needs it: an offscreen application with its settings in a
// private folder, the silent services, the shipped defaults loaded and the notices off.
#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/instellingen.h"
#include "common/register.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/registerdefaults.h"
#include "stille_diensten.h"

inline void start_venster_omgeving() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings go to a private folder, never to the user's own.
  static QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  static int argc = 1;
  static char naam[] = "bench";
  static char* argv[] = {naam, nullptr};
  static QApplication app(argc, argv);
  static StillePlatform stil;
  static StillePresenter stille_presenter;
  installeer_platform(&stil);
  installeer_presenter(&stille_presenter);
  const QString data = qEnvironmentVariable("AMPORA_DATA_DIR");
  programmamap = data.isEmpty() ? QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() : data;
  schrijf_registry_string(registersleutel, "Voltage_LS", "400");
  schrijf_registry_string(registersleutel, "Hz", "50");
  schrijf_registry_string(registersleutel, "ACDC", "AC");
  initialiseer_variabelen(programmamap + QStringLiteral("/DataAlg/kabel.def"), -1);
  zet_meldingen_uit(false);
  zet_tips_uit(false);
  // What the country rules give at start-up (Netherlands, IEC 60269 / IEC 60898).
  conventionele_tijd = 3600;
  factor_I2 = 1.45;
  taal_index = 1;
}
