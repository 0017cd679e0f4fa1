#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "common/instellingen.h"
#include "common/opstart.h"
#include "common/register.h"
#include "common/versie.h"
#include "helpers/motoren.h"
#include "model/initialisatie.h"
#include "model/landregels.h"
#include "model/registerdefaults.h"
#include "report/kabelprinterinfo_al_form.h"
#include "ui/qt_platform.h"
#include "ui/qt_presenter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ampora"));
  static QtPresenter qt_presenter;
  static QtPlatform qt_platform;
  installeer_presenter(&qt_presenter);
  installeer_platform(&qt_platform);
  installeer_kabelprinterinfo_form();

  zet_parameters(QCoreApplication::arguments().mid(1));
  initialize_install(QStringLiteral("Software\\Ampora"));
  vul_motortabellen();
  check_versie_ouderdom(registersleutel);
  const QString titel = QStringLiteral("AMPORA®");
  if (is_normale_start() && !check_tweede_instantie(titel)) return 0;

  // First start: the mains defaults are asked before the first calculation is set up, not reported missing.
  if (lees_registry_string(registersleutel, QStringLiteral("Voltage_LS")).isEmpty())
    do_opvragen_default_spanning_en_zet_in_registry(QString(), QString(), QString());

  dataalg_map = programmamap + QStringLiteral("/DataAlg");
  initialiseer_variabelen(geef_kabeldef_naam(), 0.5);
  // The stored country's rules (fuse conventions, touch safety, size system) apply from the start.
  zet_land(false);

  // Stands in for the main window until it is built.
  QMainWindow venster;
  venster.setWindowTitle(titel + QStringLiteral(" ") + versietekst);
  venster.setCentralWidget(new QLabel(QStringLiteral("Ampora"), &venster));
  venster.resize(800, 600);
  venster.show();
  return app.exec();
}
