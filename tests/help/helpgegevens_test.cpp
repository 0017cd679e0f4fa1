// The help data beside the program: every tag the help references and the forms use has an item in
// Dutch, English and German, and every picture they name is there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "common/instellingen.h"
#include "common/tekstbestand.h"
#include "help/helpinfo.h"
#include "help/helptekst.h"
#include "help/helpverwijzing_tabel.h"
#include "help/helpverwijzingen.h"
#include "help/tovuhelp.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"

namespace {
QStringList lees_lijst(const QString& naam) {
  QFile f(test_bron_map() + QStringLiteral("/tests/help/") + naam);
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

// Everything the reference tables write, in the three languages: tags, links and pictures, found by running
// every routine and every control of every form.
struct Verwezen {
  QSet<QString> tags;
  QSet<QString> plaatjes;
};

void neem_op(Verwezen& v) {
  if (!helpinfo.item_tag.isEmpty()) v.tags.insert(helpinfo.item_tag);
  for (const QString& p : helpinfo.image_filenaam)
    if (!p.isEmpty()) v.plaatjes.insert(p);
  for (const ZieOok& z : helpinfo.zie_ook) {
    if (!z.link.isEmpty()) v.tags.insert(z.link);
    for (const QString& p : z.link_image_filenaam)
      if (!p.isEmpty()) v.plaatjes.insert(p);
  }
}

Verwezen verwezen_door_de_tabellen() {
  Verwezen v;
  const HelpOmstandigheden varianten[] = {{},
                                          {.motor = true, .generator = true, .een_aderig = true},
                                          {.keuze_kortsluitvermogen_voeding = 1, .keuze = 1},
                                          {.keuze = 2},
                                          {.keuze = 3},
                                          {.keuze = 4},
                                          {.keuze = 5}};
  for (int taal = 0; taal <= 2; ++taal) {
    taal_index = taal;
    for (const auto* tabel :
         {&helpverwijzingen_beveiliging(), &helpverwijzingen_kabel(), &helpverwijzingen_voeding(),
          &helpverwijzingen_belasting(), &helpverwijzingen_legging(), &helpverwijzingen_gereedschap()})
      for (const HelpVerwijzing& r : *tabel)
        for (const HelpOmstandigheden& o : varianten) {
          zet_helpverwijzing(QString::fromLatin1(r.routine), o);
          neem_op(v);
        }
    for (const auto* tabel : {&helpformulieren_hoofdvensters(), &helpformulieren_dialogen()})
      for (const HelpFormulier& f : *tabel)
        for (const HelpBijControl& c : f.controls) {
          EXPECT_TRUE(zet_helpverwijzing_van_control(QString::fromLatin1(f.formulier),
                                                     QString::fromLatin1(c.control)))
              << f.formulier << "." << c.control;
          neem_op(v);
        }
  }
  taal_index = 1;
  wis_helpinfo();
  return v;
}

TEST(Helpgegevens, EveryTagTheReferencesAndTheFormsUseHasTextInEveryLanguage) {
  QSet<QString> tags = verwezen_door_de_tabellen().tags;
  EXPECT_GT(tags.size(), 450);
  for (const QString& t : lees_lijst(QStringLiteral("helptags_buiten_verwijzingen.txt"))) tags.insert(t);
  for (int taal = 0; taal <= 5; ++taal) {
    const QStringList regels =
        lees_helpbestand(test_data_map() + QStringLiteral("/Help/help_%1.dat").arg(taal));
    QStringList tekst;
    EXPECT_TRUE(zoek_helpitem(regels, QStringLiteral("waitforall"), tekst)) << taal;
    for (const QString& tag : tags) {
      EXPECT_TRUE(zoek_helpitem(regels, tag, tekst)) << "language " << taal << ": " << tag.toStdString();
      EXPECT_FALSE(tekst.join(QString()).trimmed().isEmpty())
          << "language " << taal << ": " << tag.toStdString();
    }
  }
  EXPECT_TRUE(test_presenter().meldingen.empty());
}

TEST(Helpgegevens, EachTagHasOneItemAndTheLanguagesHoldTheSameTags) {
  QStringList eerste;
  for (int taal = 0; taal <= 2; ++taal) {
    const QStringList tags =
        helptags(lees_helpbestand(test_data_map() + QStringLiteral("/Help/help_%1.dat").arg(taal)));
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

TEST(Helpgegevens, EveryPictureTheReferencesNameIsThereAndReadable) {
  const QSet<QString> plaatjes = verwezen_door_de_tabellen().plaatjes;
  EXPECT_GT(plaatjes.size(), 290);
  for (const QString& naam : plaatjes)
    EXPECT_TRUE(lees_plaatjesgrootte(test_data_map() + QStringLiteral("/Help/") + naam).isValid())
        << naam.toStdString();
  for (const char* paar : {"CuCu", "CuAl", "AlCu", "AlAl"})
    for (const char* taal : {"nl", "en", "de"})
      EXPECT_TRUE(lees_plaatjesgrootte(test_data_map() +
                                       QStringLiteral("/Pictures/Crosssection_mm2_%1_overview_%2.png")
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
