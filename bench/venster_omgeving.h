#pragma once
// The program as a benchmark of windows needs it: an offscreen application with its settings in a
// private folder, the silent services, the shipped defaults loaded and the notices off.
#include <QApplication>
#include <QFileInfo>

#include "common/instellingen.h"
#include "common/register.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/registerdefaults.h"
#include "eigen_instellingen.h"
#include "stille_diensten.h"

inline void start_venster_omgeving() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static EigenInstellingen instellingen;
  static int argc = 1;
  static char naam[] = "bench";
  static char* argv[] = {naam, nullptr};
  // Never destroyed, as the windows the benchmarks keep: at the end of the process Qt's own statics are
  // gone before a static application object's destructor would run.
  static QApplication& app = *new QApplication(argc, argv);
  (void)app;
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
