#pragma once
// The screenshot suite: a window rendered offscreen in Dutch, English and German to
// <AMPORA_SCREENS_DIR>/<name>_<nl|en|de>.png, so that each can be looked at as a user sees it.
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <functional>

#include "common/instellingen.h"
#include "ui/schermteksten_qt.h"

// Without AMPORA_SCREENS_DIR (a test program started by hand) the pictures go to the build folder's
// screens/ beside bin/, never into the source tree.
inline QString schermafdruk_map() {
  const QString map = qEnvironmentVariable("AMPORA_SCREENS_DIR",
                                           QCoreApplication::applicationDirPath() + QStringLiteral("/../screens"));
  QDir().mkpath(map);
  return map;
}

// `na_taal` runs after the texts of each language are applied (a window's own refresh of shown values).
// Returns false when a picture could not be written. The language index is restored afterwards.
inline bool maak_schermafdrukken(QWidget* form, const QString& naam,
                                 const std::function<void(int)>& na_taal = nullptr) {
  static const char* const achtervoegsel[] = {"nl", "en", "de"};
  const int was = taal_index;
  bool gelukt = true;
  for (int taal = 0; taal < 3; ++taal) {
    taal_index = taal;
    pas_schermteksten_toe(form, taal);
    if (na_taal) na_taal(taal);
    form->show();
    QApplication::processEvents();
    const QString pad = schermafdruk_map() + QLatin1Char('/') + naam + QLatin1Char('_') +
                        QLatin1String(achtervoegsel[taal]) + QStringLiteral(".png");
    gelukt = form->grab().save(pad) && gelukt;
  }
  taal_index = was;
  pas_schermteksten_toe(form, taal_index);
  return gelukt;
}
