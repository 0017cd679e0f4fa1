#pragma once
// Opening project files through the loader in tests, as the program does, and the checks of a file the
// loader refuses.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "common/bezig.h"
#include "common/melding.h"
#include "model/modules.h"
#include "project_hulp.h"
#include "projectfile/projectbestand.h"
#include "scripted_presenter.h"

// A file damaged at one line of a section: `tekst` in its place, or the file cut before it (nullptr).
struct Beschadiging {
  int formaat;
  const char* sectie;
  int n;
  int regel;
  const char* tekst;
  const char* waarom;
};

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
  // Each damaged file, made from the test writer's file `bestand(formaat)`, is refused with one message
  // that names its line, and the open project stays.
  template <class Bestand>
  void toets_beschadigingen(const std::vector<Beschadiging>& gevallen, Bestand&& bestand) {
    const QByteArray voor = maak_projectinhoud(false);
    for (const Beschadiging& g : gevallen) {
      const auto& b = bestand(g.formaat);
      const int regel = b.begin(g.sectie, g.n) + g.regel - 1;
      toets_geweigerd(b.met(regel, g.tekst), regel, g.waarom);
    }
    EXPECT_TRUE(maak_projectinhoud(false) == voor);
  }
  // Opens a file of an older format whole, with the records' default types set to 5 (cables) and 6
  // (devices): it opens without an error, says it was converted from `nummer` (the number the steps
  // after loading receive), and every record takes its default type.
  void laad_met_standaardtypen(const QByteArray& inhoud, int nummer) {
    std::vector<lijst2*> kabels = {&enkel_kabel,
                                   &voorbeveiliging_kabel,
                                   &trafo_kabel,
                                   &trafo_hs_kabel,
                                   &stamkabel_blok40_kabels[0],
                                   &stamkabel_blok41_kabels[0],
                                   &verdeelnet_voeding_kabel,
                                   &verdeelnet_werk_kabel};
    std::vector<lijst5*> apparaten = {&enkel_veiligheid,
                                      &voorbeveiliging,
                                      &trafo_veiligheid,
                                      &trafo_hs_veiligheid,
                                      &stamkabel_blok40_veiligheden[0],
                                      &stamkabel_blok41_veiligheden[0],
                                      &verdeelnet_voeding_veiligheid,
                                      &verdeelnet_werk_veiligheid};
    for (int i = 1; i <= 100; ++i) {
      if (i <= 4) {
        kabels.push_back(&generator_kabels[i]);
        apparaten.push_back(&generator_veiligheden[i]);
      }
      kabels.push_back(&verdeelnet_kabels[i]);
      apparaten.push_back(&verdeelnet_veiligheden[i]);
    }
    for (lijst2* k : kabels) k->kabeltype_serienr_default = 5;
    for (lijst5* v : apparaten) v->veiligheidtype_serienr_default = 6;
    ASSERT_TRUE(laad(inhoud)) << nummer;
    // The writer's texts on the material lines of user constructions name no conductor or insulation
    // material the program knows (messages 0345 and 0342).
    const QStringList fouten =
        meldingen(melding_fout).filter(QRegularExpression(QStringLiteral("^(?!.* 034[25] )")));
    EXPECT_TRUE(fouten.isEmpty()) << nummer << ": " << fouten.join(u'|').toStdString();
    EXPECT_TRUE(meldingen(melding_info)
                    .contains(QStringLiteral("Loaded form version nr. ") + QString::number(nummer) +
                              QStringLiteral(". Please verify all adjustments!")))
        << nummer;
    for (const lijst2* k : kabels) {
      ASSERT_EQ(k->kabeltype_serienr, 5) << nummer;
      ASSERT_EQ(k->kabeltype_volgnr, 5) << nummer;
    }
    for (const lijst5* v : apparaten) {
      ASSERT_EQ(v->veiligheidtype_serienr, 6) << nummer;
      ASSERT_EQ(v->veiligheidtype_volgnr, 6) << nummer;
    }
  }
  QTemporaryDir map;
};
