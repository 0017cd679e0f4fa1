#pragma once
// The shipped defaults and catalogues loaded as at start-up, with settings in a private folder: the data
// folder is AMPORA_DATA_DIR or the one beside the program (the build copies it there). Messages and tips
// are on, as a user has them.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "common/instellingen.h"
#include "common/register.h"
#include "eigen_instellingen.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/registerdefaults.h"

inline void laad_gegevens_als_bij_start() {
  static EigenInstellingen instellingen;
  const QByteArray data = qgetenv("AMPORA_DATA_DIR");
  programmamap = data.isEmpty() ? QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath()
                                : QString::fromUtf8(data);
  schrijf_registry_string(registersleutel, "Voltage_LS", "400");
  schrijf_registry_string(registersleutel, "Voltage_MS", "10000");
  schrijf_registry_string(registersleutel, "Hz", "50");
  schrijf_registry_string(registersleutel, "ACDC", "AC");
  initialiseer_variabelen(programmamap + "/DataAlg/kabel.def", -1);
  zet_meldingen_uit(false);
  zet_tips_uit(false);
  getoond_tip_018 = 9;  // the every-eighth-time tip on switched-off short-circuit sizing
}
