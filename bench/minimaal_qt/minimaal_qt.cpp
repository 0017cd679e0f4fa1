// The yardstick of the whole-process start-up benchmark: a Qt Widgets program that shows one window.
// It ends the way the program does under the benchmark, once its window is shown.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Ampora"));
  label.resize(400, 200);
  label.show();
  if (qEnvironmentVariableIsSet("AMPORA_STOP_NA_START"))
    QTimer::singleShot(0, [] {
      QCoreApplication::processEvents();
      std::_Exit(0);
    });
  return app.exec();
}
