#include "test_omgeving.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "common/instellingen.h"
#include "common/register.h"
#include "schone_toestand.h"
#include "texts/schermteksten.h"

namespace {
QTemporaryDir& config_map() {
  static QTemporaryDir d;
  return d;
}

QString uit_omgeving(const char* naam, const QString& anders) {
  const QByteArray w = qgetenv(naam);
  return w.isEmpty() ? anders : QString::fromLocal8Bit(w);
}
}  // namespace

void TestOmgeving::SetUp() {
  qputenv("XDG_CONFIG_HOME", config_map().path().toUtf8());
  installeer_presenter(&test_presenter());
  installeer_platform(&test_platform());
}

void TestOmgeving::TearDown() { registry_synchroniseer(); }

void installeer_testomgeving() {
  // Settings must never reach the developer's own configuration, not even before SetUp runs.
  qputenv("XDG_CONFIG_HOME", config_map().path().toUtf8());
  // Without its data a test would compute on empty tables and fail far from the cause.
  if (!QDir(test_data_map() + QStringLiteral("/DataAlg")).exists()) {
    std::fprintf(stderr, "data folder not found: %s (set AMPORA_DATA_DIR to the data folder)\n",
                 qPrintable(test_data_map()));
    std::exit(1);
  }
  zet_schermtekst_map(test_data_map() + QStringLiteral("/Screentexts"));
  ::testing::AddGlobalTestEnvironment(new TestOmgeving);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SchoneToestand);
}

QString test_bron_map() { return uit_omgeving("AMPORA_SOURCE_DIR", QStringLiteral(AMPORA_TEST_BRONMAP)); }

QString test_data_map() { return uit_omgeving("AMPORA_DATA_DIR", test_bron_map() + QStringLiteral("/data")); }
