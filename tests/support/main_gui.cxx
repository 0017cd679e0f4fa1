#include <QApplication>
#include <gtest/gtest.h>

#include "test_omgeving.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  installeer_testomgeving();
  return RUN_ALL_TESTS();
}
