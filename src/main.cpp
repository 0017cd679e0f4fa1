#include <QApplication>

#include "app/programma_start.h"
#include "common/opstart.h"
#include "common/opstartgeheugen.h"
#include "ui/qt_platform.h"
#include "ui/qt_presenter.h"
#include "ui/qt_vormgeving.h"

int main(int argc, char** argv) {
  // The heap the start-up will use, written ahead on a helper thread.
  if (std::thread t = bereid_heap_voor(6 << 20); t.joinable()) t.detach();
  bereid_lettertypen_voor();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ampora"));
  bereid_stijlplaatjes_voor();
  static QtPresenter qt_presenter;
  static QtPlatform qt_platform;
  installeer_presenter(&qt_presenter);
  installeer_platform(&qt_platform);
  zet_parameters(QCoreApplication::arguments().mid(1));
  return programma_start(app);
}
