#include "test_platform.h"

bool TestPlatform::http_get(const QString& url, QByteArray& inhoud, QString& fout) {
  if (http) return http(url, inhoud, fout);
  fout = QStringLiteral("no network in tests");
  return false;
}

TestPlatform& test_platform() {
  static TestPlatform p;
  return p;
}

void TestPlatform::slaap_ms(int ms) {
  if (is_gebruikersdraad())
    geslapen_ms += ms;
  else
    PlatformDiensten::slaap_ms(ms);
}
