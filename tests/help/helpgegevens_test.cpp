// The help data beside the program: every tag the help references use has an item in Dutch,
// English and German, and every picture they name is there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "common/tekstbestand.h"
#include "help/helptekst.h"
#include "help/tovuhelp.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"

namespace {
QStringList lees_lijst(const QString& naam) {
  QFile f(qEnvironmentVariable("AMPORA_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/tests/help/") + naam);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
  QStringList regels;
  for (const QByteArray& r : f.readAll().split('\n'))
    if (!r.trimmed().isEmpty()) regels << QString::fromUtf8(r.trimmed());
  return regels;
}

QStringList lees_helpbestand(const QString& pad) {
  QStringList regels;
  int cursor = -1;
  EXPECT_TRUE(laad_bestand_in_lijst(regels, pad, cursor)) << pad.toStdString();
  return regels;
}

TEST(Helpgegevens, EveryReferencedTagHasTextInEveryLanguage) {
  const QStringList tags = lees_lijst(QStringLiteral("verwezen_helptags.txt"));
  ASSERT_GT(tags.size(), 400);
  for (int taal = 0; taal <= 5; ++taal) {
    const QStringList regels = lees_helpbestand(test_data_map() + QStringLiteral("/Help/help_%1.dat").arg(taal));
    QStringList tekst;
    EXPECT_TRUE(zoek_helpitem(regels, QStringLiteral("waitforall"), tekst)) << taal;
    for (const QString& tag : tags) {
      EXPECT_TRUE(zoek_helpitem(regels, tag, tekst)) << "language " << taal << ": " << tag.toStdString();
      EXPECT_FALSE(tekst.join(QString()).trimmed().isEmpty()) << "language " << taal << ": " << tag.toStdString();
    }
  }
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST(Helpgegevens, EachTagHasOneItemAndTheLanguagesHoldTheSameTags) {
  QStringList eerste;
  for (int taal = 0; taal <= 2; ++taal) {
    const QStringList tags = helptags(lees_helpbestand(test_data_map() + QStringLiteral("/Help/help_%1.dat").arg(taal)));
    QSet<QString> gezien;
    for (const QString& t : tags) {
      EXPECT_FALSE(gezien.contains(t.toUpper())) << "twice: " << t.toStdString();
      gezien.insert(t.toUpper());
    }
    if (taal == 0)
      eerste = tags;
    else
      EXPECT_EQ(tags, eerste) << taal;
  }
}

TEST(Helpgegevens, EveryReferencedPictureIsThereAndReadable) {
  for (const QString& naam : lees_lijst(QStringLiteral("verwezen_helpplaatjes.txt")))
    EXPECT_TRUE(lees_plaatjesgrootte(test_data_map() + QStringLiteral("/Help/") + naam).isValid()) << naam.toStdString();
  for (const char* paar : {"CuCu", "CuAl", "AlCu", "AlAl"})
    for (const char* taal : {"nl", "en", "de"})
      EXPECT_TRUE(lees_plaatjesgrootte(test_data_map() + QStringLiteral("/Pictures/Crosssection_mm2_%1_overview_%2.png")
                                                              .arg(QLatin1String(paar), QLatin1String(taal)))
                      .isValid())
          << paar << taal;
}

TEST(Helpgegevens, TheAbbreviationsListIsThere) {
  const QStringList regels = lees_helpbestand(test_data_map() + QStringLiteral("/Help/abbreviations.dat"));
  EXPECT_GT(regels.size(), 20);
  EXPECT_TRUE(regels.filter(QStringLiteral("RCD")).size() >= 1);
}
}  // namespace
