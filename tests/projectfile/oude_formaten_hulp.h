#pragma once
// What the tests of the older formats share whatever writes their files: a file with lines changed, and
// the loads through the loader (a damaged file is refused and changes nothing; a whole load ends with the
// default types).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "common/tekstbestand.h"
#include "oud_schrijver.h"
#include "project_hulp.h"
#include "projectfile/formaten.h"
#include "scripted_presenter.h"

// Reads a file with `lezer`, without the loader around it; the refusal, if any.
inline LeesFout lees_met(const QByteArray& inhoud, Formaatlezer lezer) {
  RegelLezer l(decodeer_ansi(inhoud));
  l.regel();
  VeldLezer v(l, false);
  Doelen d(false);
  lezer(v, d);
  return l.leesfout();
}

// Line `regel` of the n-th section of that name replaced by a text, for each change.
struct Wijziging {
  const char* sectie;
  int n;
  int regel;
  const char* tekst;
};
inline QByteArray met_wijzigingen(const OudBestand& b, const std::vector<Wijziging>& wijzigingen) {
  QList<QByteArray> regels = b.inhoud.split('\n');
  for (const Wijziging& w : wijzigingen)
    regels[b.begin(w.sectie, w.n) + w.regel - 2] = QByteArray(w.tekst) + '\r';
  return regels.join('\n');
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

// `Basis` is a test fixture whose static `bestand(formaat)` is the test writer's file of that format.
template <class Basis>
class OudeBestandenLaden : public Basis {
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
  // (devices): it opens without an error, says it was converted (as `nummer`, the number the steps after
  // loading receive; 0: the format's own), and every record takes its default type.
  void laad_met_standaardtypen(int formaat, int nummer = 0) {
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
    ASSERT_TRUE(laad(Basis::bestand(f).inhoud)) << f;
    // The writer's texts on the material lines of user constructions name no conductor or insulation
    // material the program knows (messages 0345 and 0342).
    const QStringList fouten =
        meldingen(melding_fout).filter(QRegularExpression(QStringLiteral("^(?!.* 034[25] )")));
    EXPECT_TRUE(fouten.isEmpty()) << f << ": " << fouten.join(u'|').toStdString();
    EXPECT_TRUE(meldingen(melding_info)
                    .contains(QStringLiteral("Loaded form version nr. ") +
                              QString::number(nummer ? nummer : f) +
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
      const OudBestand& b = Basis::bestand(g.formaat);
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
