// The yardstick of the whole-process start-up benchmark: a Qt Widgets program that shows one window,
// 400 x 200, or with --schermvenster over the screen's free area as the program's main window is.
// It ends the way the program does under the benchmark, once its window is shown.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Ampora"));
  if (QCoreApplication::arguments().contains(QStringLiteral("--schermvenster")) && QGuiApplication::primaryScreen())
    label.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  else
    label.resize(400, 200);
  label.show();
  if (qEnvironmentVariableIsSet("AMPORA_STOP_NA_START"))
    QTimer::singleShot(0, [] {
      QCoreApplication::processEvents();
      std::_Exit(0);
    });
  return app.exec();
}
