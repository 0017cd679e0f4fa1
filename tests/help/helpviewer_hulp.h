#pragma once
// A help folder of the test's own and a window that records what it was asked to show, so that
// tests can run the viewer's look-up and buttons without a screen.
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <functional>

#include "common/instellingen.h"
#include "common/register.h"
#include "help/helpinfo.h"
#include "help/tovuhelp.h"

struct TestHelpWeergave : HelpWeergave {
  int modaal = 0, bijgewerkt = 0, infoteksten = 0;
  int keuze = -1;  // the picker's answer
  QSize scherm{1920, 1080};
  std::function<void()> tijdens_modaal;  // what the "user" does while the window is open
  HelpVenster bij_openen;                // the state as the window opened
  void toon_modaal() override {
    ++modaal;
    bij_openen = tovuhelp_form;
    if (tijdens_modaal) tijdens_modaal();
  }
  void bijwerken() override { ++bijgewerkt; }
  int kies_zie_ook() override { return keuze; }
  QSize schermgrootte() override { return scherm; }
  int zie_ook_knop_boven() override { return 900; }
  int toon_infotekst() override {
    ++infoteksten;
    return 1;
  }
};

class HelpMap {
 public:
  HelpMap() {
    helpmap = map_.path();
    plaatjesmap = map_.path();
  }
  void schrijf(const QString& naam, const QByteArray& inhoud) {
    QFile f(map_.filePath(naam));
    if (f.open(QIODevice::WriteOnly)) f.write(inhoud);
  }
  // A help text file in the language's name; lines joined with CR LF, UTF-8 with a byte-order mark.
  void helptekst(int taal, const QStringList& regels) {
    schrijf(QStringLiteral("help_%1.dat").arg(taal), "\xEF\xBB\xBF" + regels.join(QStringLiteral("\r\n")).toUtf8());
  }
  // The head of a PNG file: all the viewer reads of a picture is its size.
  void plaatje(const QString& naam, int b, int h) {
    QByteArray kop("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    char maat[8];
    qToBigEndian<quint32>(static_cast<quint32>(b), maat);
    qToBigEndian<quint32>(static_cast<quint32>(h), maat + 4);
    kop.append(maat, 8);
    kop.append("\x08\x02\0\0\0\0\0\0\0", 9);
    schrijf(naam, kop);
  }
  QString pad(const QString& naam) const { return map_.filePath(naam); }

 private:
  QTemporaryDir map_;
};

// Every test starts from a closed, empty window and the default settings.
class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tovuhelp_form = HelpVenster();
    tovuhelpzieook_form = HelpZieOokVenster();
    schermfactor = 1.0;
    zoomstap = 0;
    installeer_helpweergave(&scherm);
    schrijf_registry_string(registersleutel, QStringLiteral("Helptextfontname"), QStringLiteral("Times New Roman"));
    schrijf_registry_string(registersleutel, QStringLiteral("Helptextfontsize"), QStringLiteral("13"));
    init_helpform();
    wis_helpinfo();
  }
  void TearDown() override {
    installeer_helpweergave(nullptr);
    wis_helpinfo();
    tovuhelp_form = HelpVenster();
  }
  TestHelpWeergave scherm;
  HelpMap map;
};
