#include <QCoreApplication>
#include <gtest/gtest.h>

#include "test_omgeving.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  installeer_testomgeving();
  return RUN_ALL_TESTS();
}
