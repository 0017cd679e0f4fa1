#pragma once
// What the tests of the fixed-layout formats share: reading a file written by the test writer, with
// lines changed, and checking fields against the values the writer put on their lines.
#include <gtest/gtest.h>

#include <map>

#include "common/tekstbestand.h"
#include "lader_hulp.h"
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
  std::vector<std::pair<int, const char*>> regels;
  for (const Wijziging& w : wijzigingen) regels.emplace_back(b.begin(w.sectie, w.n) + w.regel - 1, w.tekst);
  return b.met(std::move(regels));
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

class VasteFormatenLaden : public VasteFormaten, public BestandLader {
 protected:
  void laad_met_standaardtypen(int formaat) {
    BestandLader::laad_met_standaardtypen(bestand(formaat).inhoud, formaat);
  }

  void toets_geweigerd(const std::vector<Beschadiging>& gevallen) {
    toets_beschadigingen(gevallen, [](int f) -> const OudBestand& { return bestand(f); });
  }
};

}  // namespace
