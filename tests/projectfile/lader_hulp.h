#pragma once
// Opening project files through the loader in tests, as the program does, and the checks of a file the
// loader refuses.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include "common/bezig.h"
#include "common/melding.h"
#include "project_hulp.h"
#include "projectfile/projectbestand.h"
#include "scripted_presenter.h"

// Opens files through the loader, as the program does.
class BestandLader {
 public:
  bool laad(const QByteArray& inhoud) {
    schrijf_bytes(map.filePath(QStringLiteral("oud.amx")), inhoud);
    test_presenter().wis();
    return do_laad_berekeningsbestand(map.path(), QStringLiteral("oud"), -1);
  }
  // English first lines of the messages of a kind.
  static QStringList meldingen(int soort) {
    QStringList uit;
    for (const auto& m : test_presenter().meldingen)
      if (m.args.soort == soort) uit << m.args.tekst[1][0] + QLatin1Char(' ') + m.args.tekst[1][1];
    return uit;
  }
  // The file is refused with one message that names line `regel` (and the marker's number, if any).
  void toets_geweigerd(const QByteArray& inhoud, int regel, const char* waarom, int foutnummer = 0) {
    EXPECT_FALSE(laad(inhoud)) << waarom;
    const QStringList fouten = meldingen(melding_fout);
    ASSERT_EQ(fouten.size(), 1) << waarom;
    EXPECT_TRUE(fouten[0].startsWith(QStringLiteral("The calculation file is damaged"))) << waarom;
    EXPECT_TRUE(fouten[0].contains(QStringLiteral("Line ") + QString::number(regel) + QLatin1Char(':')) ||
                fouten[0].contains(QStringLiteral("before line ") + QString::number(regel)))
        << waarom << ": " << fouten[0].toStdString();
    if (foutnummer) {
      EXPECT_TRUE(
          fouten[0].contains(QStringLiteral("(error ") + QString::number(foutnummer) + QLatin1Char(')')))
          << waarom << ": " << fouten[0].toStdString();
    }
    EXPECT_FALSE(bezig_vlag.bezet());
  }
  QTemporaryDir map;
};
