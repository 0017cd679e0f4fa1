#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "ui/qt_platform.h"
#include "ui/qt_presenter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ampora"));
  static QtPresenter qt_presenter;
  static QtPlatform qt_platform;
  installeer_presenter(&qt_presenter);
  installeer_platform(&qt_platform);

  QMainWindow venster;
  venster.setWindowTitle(QStringLiteral("Ampora"));
  venster.setCentralWidget(new QLabel(QStringLiteral("Ampora"), &venster));
  venster.resize(800, 600);
  venster.show();
  return app.exec();
}
