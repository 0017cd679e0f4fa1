#pragma once
// Settings go to a private folder, never to the user's own. The settings are written and let go before the
// folder is removed: the settings object outlives every benchmark's statics, and its write at the end of the
// process would make the folder again.
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include "common/register.h"

class EigenInstellingen {
 public:
  EigenInstellingen() { qputenv("XDG_CONFIG_HOME", map_.path().toUtf8()); }
  ~EigenInstellingen() { registry_synchroniseer(); }
  EigenInstellingen(const EigenInstellingen&) = delete;
  EigenInstellingen& operator=(const EigenInstellingen&) = delete;
  QString pad() const { return map_.path(); }

 private:
  QTemporaryDir map_;
};
