#include "test_omgeving.h"

#include <QTemporaryDir>

#include "common/instellingen.h"
#include "texts/schermteksten.h"

namespace {
QTemporaryDir& config_map() {
  static QTemporaryDir d;
  return d;
}
}  // namespace

void TestOmgeving::SetUp() {
  qputenv("XDG_CONFIG_HOME", config_map().path().toUtf8());
  installeer_presenter(&test_presenter());
  installeer_platform(&test_platform());
}

void ResetPerTest::OnTestStart(const ::testing::TestInfo&) {
  test_presenter().wis();
  test_platform().wis();
  taal_index = 1;
}

void installeer_testomgeving() {
  // Settings must never reach the developer's own configuration, not even before SetUp runs.
  qputenv("XDG_CONFIG_HOME", config_map().path().toUtf8());
  zet_schermtekst_map(test_data_map() + QStringLiteral("/Screentexts"));
  ::testing::AddGlobalTestEnvironment(new TestOmgeving);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetPerTest);
}

QString test_data_map() {
  const QByteArray d = qgetenv("AMPORA_DATA_DIR");
  return d.isEmpty() ? QStringLiteral("data") : QString::fromLocal8Bit(d);
}
