#pragma once
// What the tests of the older formats share: reading a generated file with one format's reader, fields
// and the values the test writer puts on their lines, and generated files with lines replaced.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "common/tekstbestand.h"
#include "lader_hulp.h"
#include "oud_schrijver.h"
#include "project_hulp.h"

// Reads a file with the reader of `formaat`, without the loader around it; the refusal, if any.
inline LeesFout lees_oud(const QByteArray& inhoud, int formaat, bool proef = false) {
  RegelLezer l(decodeer_ansi(inhoud));
  l.regel();
  VeldLezer v(l, proef);
  Doelen d(proef);
  laad_versie_oud(v, d, formaat);
  return l.leesfout();
}

// A field of any kind.
using Veld = std::variant<int*, double*, bool*, QString*>;

// Six decimals and a point, whatever the locale.
inline std::string als_tekst(double w) {
  return QString::number(w, 'f', 6).toStdString();
}

// The value the writer puts on line `regel`.
inline std::string verwacht(const Veld& veld, int regel) {
  if (std::holds_alternative<int*>(veld)) return std::to_string(regel);
  if (std::holds_alternative<double*>(veld)) return als_tekst(regel + 0.25);
  if (std::holds_alternative<bool*>(veld)) return regel % 2 == 1 ? "true" : "false";
  return "L" + std::to_string(regel);
}
inline std::string gelezen(const Veld& veld) {
  if (auto p = std::get_if<int*>(&veld)) return std::to_string(**p);
  if (auto p = std::get_if<double*>(&veld)) return als_tekst(**p);
  if (auto p = std::get_if<bool*>(&veld)) return **p ? "true" : "false";
  return std::get<QString*>(veld)->toStdString();
}

// One line of a generated file replaced: line `regel` of the n-th section of that name.
struct Wijziging {
  const char* sectie;
  int n;
  int regel;
  const char* tekst;
};
// A conversion case: the file of `formaat` with lines replaced, and what the field then holds.
struct Omzetting {
  int formaat;
  std::vector<Wijziging> regels;
  Veld veld;
  const char* verwacht;  // nullptr: the value the field held before the load
};

// Every format these tests read.
constexpr int oude_formaten[] = {650, 660, 670, 671, 672, 680, 681, 700, 701, 702, 703, 704,
                                 705, 706, 710, 711, 720, 721, 730, 740, 741, 750, 751, 760};

// The start of every test of the older formats: a project with varied values in every field.
class OudeFormatenProef : public ::testing::Test {
 protected:
  void SetUp() override {
    getoond_tip_001 = 1;
    land_index = 0;
    schermfactor = 1.0;
    maak_gevuld_project(21);
    // The files are written once, all at the first test, from the project as it stands here: the writer
    // takes some sections from the records and the file of 760 marks its trunk cables in them, so the
    // project is made again after writing.
    if (bestanden().empty()) {
      for (int f : oude_formaten) bestanden().emplace(f, schrijf_oud_bestand(opties(f)));
      maak_gevuld_project(21);
    }
  }
  static OudSchrijfOpties opties(int formaat) {
    OudSchrijfOpties o;
    o.formaat = formaat;
    o.lege_netwerktabellen = true;  // each test reads these files many times
    return o;
  }
  // The generated file of a format, with the options above, shared by all tests: change copies only.
  static const OudBestand& bestand(int formaat) { return bestanden().at(formaat); }

 private:
  static std::map<int, OudBestand>& bestanden() {
    static std::map<int, OudBestand> b;
    return b;
  }
};

inline QByteArray met_wijzigingen(const OudBestand& b, const std::vector<Wijziging>& w) {
  std::vector<std::pair<int, const char*>> regels;
  for (const Wijziging& x : w) regels.push_back({b.begin(x.sectie, x.n) + x.regel - 1, x.tekst});
  return b.met(std::move(regels));
}

// Reads the file of a conversion case (expecting no refusal); what the field should then hold, as
// `gelezen` gives it, and the case in words.
inline std::pair<std::string, std::string> lees_omzetting(const OudBestand& b, const Omzetting& g) {
  const std::string voor = g.verwacht ? std::string(g.verwacht) : gelezen(g.veld);
  const LeesFout fout = lees_oud(met_wijzigingen(b, g.regels), g.formaat);
  const std::string wat = std::to_string(g.formaat) + " " + g.regels[0].sectie + " " +
                          std::to_string(g.regels[0].regel) + " " + g.regels[0].tekst;
  EXPECT_EQ(fout.soort, LeesFoutSoort::geen) << wat << ": line " << fout.regel;
  return {voor, wat};
}

// How the value of an anchor's line reaches its field.
enum class Vorm {
  gewoon,      // as the writer puts it on the line
  als_getal,   // a Boolean line kept as 1 or 0
  stamkabel,   // a trunk-cable number: the writer brings the line number into 0 to 2000
  doorsneden,  // a count of sizes: into 0 to 31
};
// A field, and where its value stands: line `regel` of the n-th section of that name.
struct Anker {
  Formaten formaten;
  const char* sectie;
  int n;
  int regel;
  Veld veld;
  const char* naam;
  Vorm vorm = Vorm::gewoon;
};

// Checks the anchors of format `f` against a file read from `b`; the number of anchors checked.
inline int toets_ankers(const OudBestand& b, int f, const std::vector<Anker>& ankers) {
  int getoetst = 0;
  for (const Anker& a : ankers) {
    if (!a.formaten.bevat(f)) continue;
    ++getoetst;
    const int regel = b.begin(a.sectie, a.n) + a.regel - 1;
    std::string waarde = verwacht(a.veld, regel);
    if (a.vorm == Vorm::als_getal) waarde = regel % 2 == 1 ? "1" : "0";
    if (a.vorm == Vorm::stamkabel) waarde = std::to_string(regel % 2001);
    if (a.vorm == Vorm::doorsneden) waarde = std::to_string(regel % 32);
    EXPECT_EQ(gelezen(a.veld), waarde) << f << " " << a.sectie << " " << a.naam;
  }
  return getoetst;
}
