#pragma once
// What the tests of the fixed-layout formats share: reading a file written by the test writer, with
// lines changed, and checking fields against the values the writer put on their lines.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

#include "common/tekstbestand.h"
#include "project_hulp.h"
#include "regelwaarden.h"
#include "scripted_presenter.h"
#include "vast_schrijver.h"

namespace {

// Reads a file with the reader of `formaat`, without the loader around it; the refusal, if any.
LeesFout lees_vast(const QByteArray& inhoud, int formaat) {
  RegelLezer l(decodeer_ansi(inhoud));
  l.regel();
  VeldLezer v(l, false);
  Doelen d(false);
  laad_versie_vast(v, d, formaat);
  return l.leesfout();
}

// Line `regel` of the n-th section of that name replaced by a text, for each change.
struct Wijziging {
  const char* sectie;
  int n;
  int regel;
  const char* tekst;
};
QByteArray met_wijzigingen(const OudBestand& b, const std::vector<Wijziging>& wijzigingen) {
  QList<QByteArray> regels = b.inhoud.split('\n');
  for (const Wijziging& w : wijzigingen)
    regels[b.begin(w.sectie, w.n) + w.regel - 2] = QByteArray(w.tekst) + '\r';
  return regels.join('\n');
}

struct Anker;
struct Omzetting;

class VasteFormaten : public ::testing::Test {
 protected:
  void SetUp() override {
    getoond_tip_001 = 1;
    land_index = 0;
    schermfactor = 1.0;
    taal_index = 1;
    maak_gevuld_project(33);
  }
  static const OudBestand& bestand(int formaat) {
    static std::map<int, OudBestand> bestanden;
    auto [plek, nieuw] = bestanden.try_emplace(formaat);
    if (nieuw) plek->second = schrijf_vast_bestand({formaat});
    return plek->second;
  }
  // Reads the file of `formaat` and compares every anchor of the format with the value of its line;
  // at least `minimum` anchors must hold for it.
  static void toets_ankers(int formaat, const std::vector<Anker>& ankers, int minimum);
  // Reads each case's file with its lines changed and compares the field with what the case expects.
  static void toets_omzettingen(const std::vector<Omzetting>& gevallen);
};

struct Anker {
  Formaten formaten;
  const char* sectie;
  int n;  // the n-th section of that name: blocks count from 1 in file order
  int regel;
  Veld veld;
  const char* naam;
};

struct Omzetting {
  int formaat;
  std::vector<Wijziging> regels;
  Veld veld;
  const char* verwacht;  // nullptr: the value the field held before the read
  double scherm = 1.0;   // the screen factor
};

inline void VasteFormaten::toets_ankers(int f, const std::vector<Anker>& ankers, int minimum) {
  const OudBestand& b = bestand(f);
  const LeesFout fout = lees_vast(b.inhoud, f);
  ASSERT_EQ(fout.soort, LeesFoutSoort::geen)
      << f << ": line " << fout.regel << " " << fout.gelezen.toStdString();
  int getoetst = 0;
  for (const Anker& a : ankers) {
    if (!a.formaten.bevat(f)) continue;
    ++getoetst;
    const int regel = b.begin(a.sectie, a.n) + a.regel - 1;
    EXPECT_EQ(veldwaarde(a.veld), regelwaarde(a.veld, regel))
        << f << " " << a.sectie << " " << a.n << " " << a.naam;
  }
  EXPECT_GE(getoetst, minimum) << f;
  EXPECT_EQ(notitieblok1.regels(),
            (QStringList{QStringLiteral("first note"), QString(), QStringLiteral("MEMO")}));
  EXPECT_TRUE(notitieblok2.regels().isEmpty()) << f;
}

inline void VasteFormaten::toets_omzettingen(const std::vector<Omzetting>& gevallen) {
  for (const Omzetting& g : gevallen) {
    schermfactor = g.scherm;
    const std::string voor = veldwaarde(g.veld);
    const std::string verwacht = g.verwacht ? std::string(g.verwacht) : voor;
    const LeesFout fout = lees_vast(met_wijzigingen(bestand(g.formaat), g.regels), g.formaat);
    std::string wat = std::to_string(g.formaat);
    for (const Wijziging& w : g.regels)
      wat += std::string(" ") + w.sectie + " " + std::to_string(w.n) + " " + std::to_string(w.regel) + " \"" +
             w.tekst + "\"";
    EXPECT_EQ(fout.soort, LeesFoutSoort::geen) << wat << ": line " << fout.regel;
    EXPECT_EQ(veldwaarde(g.veld), verwacht) << wat;
  }
}

// A file damaged at one line of a section: `tekst` in its place, or the file cut before it (nullptr).
struct Beschadiging {
  int formaat;
  const char* sectie;
  int n;
  int regel;
  const char* tekst;
  const char* waarom;
};

class VasteFormatenLaden : public VasteFormaten {
 protected:
  bool laad(const QByteArray& inhoud) {
    schrijf_bytes(map.filePath(QStringLiteral("oud.amx")), inhoud);
    test_presenter().wis();
    return do_laad_berekeningsbestand(map.path(), QStringLiteral("oud"), -1);
  }
  // English lines of the messages of a kind.
  static QStringList meldingen(int soort) {
    QStringList uit;
    for (const auto& m : test_presenter().meldingen)
      if (m.args.soort == soort) uit << m.args.tekst[1][0] + QLatin1Char(' ') + m.args.tekst[1][1];
    return uit;
  }
  // Loads the file of `formaat` whole, with the records' default types set to 5 (cables) and 6
  // (devices): it opens without an error, says it was converted, and every record takes its default type.
  void laad_met_standaardtypen(int formaat) {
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
    const int f = formaat;
    for (lijst2* k : kabels) k->kabeltype_serienr_default = 5;
    for (lijst5* v : apparaten) v->veiligheidtype_serienr_default = 6;
    ASSERT_TRUE(laad(bestand(f).inhoud)) << f;
    // The writer's texts on the material lines of user constructions name no conductor or insulation
    // material the program knows (messages 0345 and 0342).
    const QStringList fouten =
        meldingen(melding_fout).filter(QRegularExpression(QStringLiteral("^(?!.* 034[25] )")));
    EXPECT_TRUE(fouten.isEmpty()) << f << ": " << fouten.join(u'|').toStdString();
    EXPECT_TRUE(meldingen(melding_info)
                    .contains(QStringLiteral("Loaded form version nr. ") + QString::number(f) +
                              QStringLiteral(". Please verify all adjustments!")));
    for (const lijst2* k : kabels) {
      ASSERT_EQ(k->kabeltype_serienr, 5) << f;
      ASSERT_EQ(k->kabeltype_volgnr, 5) << f;
    }
    for (const lijst5* v : apparaten) {
      ASSERT_EQ(v->veiligheidtype_serienr, 6) << f;
      ASSERT_EQ(v->veiligheidtype_volgnr, 6) << f;
    }
  }

  // Each damaged file is refused with one message that names its line, and the open project stays.
  void toets_geweigerd(const std::vector<Beschadiging>& gevallen) {
    const QByteArray voor = maak_projectinhoud(false);
    for (const Beschadiging& g : gevallen) {
      const OudBestand& b = bestand(g.formaat);
      const int regel = b.begin(g.sectie, g.n) + g.regel - 1;
      const QByteArray inhoud =
          g.tekst ? met_wijzigingen(b, {{g.sectie, g.n, g.regel, g.tekst}}) : b.met(regel, nullptr);
      EXPECT_FALSE(laad(inhoud)) << g.formaat << " " << g.waarom;
      const QStringList fouten = meldingen(melding_fout);
      ASSERT_EQ(fouten.size(), 1) << g.formaat << " " << g.waarom;
      EXPECT_TRUE(fouten[0].startsWith(QStringLiteral("The calculation file is damaged"))) << g.waarom;
      EXPECT_TRUE(fouten[0].contains(QStringLiteral("Line ") + QString::number(regel) + QLatin1Char(':')) ||
                  fouten[0].contains(QStringLiteral("before line ") + QString::number(regel)))
          << g.formaat << " " << g.waarom << ": " << fouten[0].toStdString();
    }
    EXPECT_TRUE(maak_projectinhoud(false) == voor);
    EXPECT_FALSE(bezig_vlag.bezet());
  }
  QTemporaryDir map;
};

}  // namespace
