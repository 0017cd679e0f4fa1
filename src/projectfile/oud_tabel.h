#pragma once
// Reading the older project-file formats by tables. A record or a section is a table of its lines in
// file order, merged over the formats that share it: each row says which formats hold the line, what
// kind of value it is, which field it goes into and, where a format converts the value, a hook that
// does so. A reader walks the rows of its format; the test writer walks the same rows to make files.
//
// Every line is read strictly (RegelLezer::geheel_strikt and its siblings): a line that is not what
// its row says fails the load at that line, so a damaged file is refused instead of read shifted.
// The trial read walks the same rows into scratch records (Doelen), so hooks run in both passes;
// hooks that reach outside the records (messages, catalogue look-ups) run in the real pass only.
#include <QString>
#include <QStringView>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "projectfile/velden.h"

// A set of formats: up to four ranges of format numbers, each holding every format between its ends
// ("721-741" holds 721, 730, 740 and 741).
class Formaten {
 public:
  constexpr Formaten() = default;
  constexpr Formaten(int van, int tot) : aantal_(1) { bereik_[0] = {van, tot}; }
  constexpr bool bevat(int formaat) const {
    for (int i = 0; i < aantal_; ++i)
      if (formaat >= bereik_[i].first && formaat <= bereik_[i].second) return true;
    return false;
  }
  friend constexpr Formaten operator|(Formaten a, const Formaten& b) {
    for (int i = 0; i < b.aantal_; ++i) a.bereik_.at(a.aantal_++) = b.bereik_.at(i);
    return a;
  }

 private:
  std::array<std::pair<int, int>, 4> bereik_{};
  int aantal_ = 0;
};
constexpr Formaten formaten(int van, int tot) {
  return {van, tot};
}
constexpr Formaten formaat(int nummer) {
  return {nummer, nummer};
}

enum class OudSoort : std::uint8_t {
  geheel,            // a whole number
  reeel,             // a number
  boolean,           // TRUE or FALSE
  tekst,             // the whole line, unchanged (cut to its capacity where the row gives one)
  geheel_uit_reeel,  // a number, rounded to the nearest whole number (halves to the even one)
  eigen,             // the hook reads its own lines, or none (an action at that place)
};

// The context every table reader passes to its rows: the reader, the format and the reserve count.
struct OudLezing {
  OudLezing(VeldLezer& lezer_, int formaat_) : v(lezer_), formaat(formaat_) {}
  VeldLezer& v;
  int formaat;
  int niet_geteld = 0;  // lines read in a reserve that do not count against its size
  RegelLezer& lezer() const { return v.lezer(); }
  bool proef() const { return v.proef(); }
  bool fout() const { return v.fout(); }
};

template <class X>
struct OudRij {
  // After the value is stored: `waarde` points at it (at a scratch copy for a line not kept).
  using Haak = void (*)(X& x, void* waarde, int index);

  Formaten formaten;
  OudSoort soort = OudSoort::geheel;
  OudSoort schrijf = OudSoort::geheel;  // what a sound file holds on the line (the test writer's kind)
  int index = 0;                        // handed to the field accessor: the element of an array
  struct {
    int* (*geheel)(X&, int) = nullptr;
    double* (*reeel)(X&, int) = nullptr;
    bool* (*boolean)(X&, int) = nullptr;
    QString* (*tekst)(X&, int) = nullptr;
  } doel;  // nullptr: the line is read in its kind and not kept
  Haak haak = nullptr;
  int als_waar = 1, als_onwaar = 0;      // a TRUE/FALSE line kept in a whole-number field (doel.geheel)
  bool (*aanwezig)(const X&) = nullptr;  // the line is there only when this says so
  qint64 laag = INT_MIN, hoog = INT_MAX;
  bool buiten_bereik_behouden = false;  // outside [laag, hoog]: the field keeps its value (else refused)
  double drempel = -std::numeric_limits<double>::infinity();  // a real is stored only above it
  int max_tekens = 0;                                         // capacity of a short text
  int regels = 1;                                             // lines of the row
  bool telt_in_reserve = true;
  const char* naam = nullptr;  // the row's role, for the test writer
};

template <class X>
class OudTabel {
 public:
  using Rij = OudRij<X>;
  using Haak = typename Rij::Haak;

  OudTabel& geheel(Formaten f, int* (*doel)(X&, int)) {
    Rij& r = nieuw(f, OudSoort::geheel);
    r.doel.geheel = doel;
    return *this;
  }
  OudTabel& reeel(Formaten f, double* (*doel)(X&, int)) {
    Rij& r = nieuw(f, OudSoort::reeel);
    r.doel.reeel = doel;
    return *this;
  }
  OudTabel& boolean(Formaten f, bool* (*doel)(X&, int)) {
    Rij& r = nieuw(f, OudSoort::boolean);
    r.doel.boolean = doel;
    return *this;
  }
  // A TRUE/FALSE line whose field is a whole number: `waar` or `onwaar` is stored.
  OudTabel& vlag_geheel(Formaten f, int* (*doel)(X&, int), int waar = 1, int onwaar = 0) {
    Rij& r = nieuw(f, OudSoort::boolean);
    r.doel.geheel = doel;
    r.als_waar = waar;
    r.als_onwaar = onwaar;
    return *this;
  }
  OudTabel& tekst(Formaten f, QString* (*doel)(X&, int), int max_tekens = 0) {
    Rij& r = nieuw(f, OudSoort::tekst);
    r.doel.tekst = doel;
    r.max_tekens = max_tekens;
    return *this;
  }
  OudTabel& geheel_uit_reeel(Formaten f, int* (*doel)(X&, int)) {
    Rij& r = nieuw(f, OudSoort::geheel_uit_reeel);
    r.doel.geheel = doel;
    r.schrijf = OudSoort::reeel;
    return *this;
  }
  // A line read in its kind and not kept; a hook still sees the value.
  OudTabel& weg(Formaten f, OudSoort soort) {
    nieuw(f, soort);
    return *this;
  }
  // `regels` lines that the hook reads itself (none: an action at that place); `naam` tells the test
  // writer what belongs there.
  OudTabel& eigen(Formaten f, Haak h, int regels = 0, const char* naam = nullptr) {
    Rij& r = nieuw(f, OudSoort::eigen);
    r.haak = h;
    r.regels = regels;
    r.naam = naam;
    return *this;
  }

  // Modifiers of the row added last.
  OudTabel& haak(Haak h) {
    rijen_.back().haak = h;
    return *this;
  }
  OudTabel& bereik(qint64 laag, qint64 hoog, bool behouden = false) {
    rijen_.back().laag = laag;
    rijen_.back().hoog = hoog;
    rijen_.back().buiten_bereik_behouden = behouden;
    return *this;
  }
  OudTabel& alleen_boven(double drempel) {
    rijen_.back().drempel = drempel;
    return *this;
  }
  // Names the row for the test writer, which writes some lines by their role.
  OudTabel& benoem(const char* naam) {
    rijen_.back().naam = naam;
    return *this;
  }
  // A line read as text whose sound form is a value of another kind.
  OudTabel& schrijf_als(OudSoort soort) {
    rijen_.back().schrijf = soort;
    return *this;
  }

  // The rows that `rijen` adds are there only when `aanwezig` says so.
  template <class F>
  OudTabel& alleen_als(bool (*aanwezig)(const X&), bool telt_in_reserve, F&& rijen) {
    const std::size_t eerste = rijen_.size();
    rijen();
    for (std::size_t i = eerste; i < rijen_.size(); ++i) {
      rijen_[i].aanwezig = aanwezig;
      rijen_[i].telt_in_reserve = telt_in_reserve;
    }
    return *this;
  }

  // The rows that `rijen` adds repeat for index = van .. tot (0 .. 99). Within an outer repetition the
  // index is outer × 100 + inner: see buiten_index and binnen_index.
  template <class F>
  OudTabel& herhaal(int van, int tot, F&& rijen) {
    const int was = index_;
    for (int i = van; i <= tot; ++i) {
      index_ = was * 100 + i;
      rijen();
    }
    index_ = was;
    return *this;
  }

  const std::vector<Rij>& rijen() const { return rijen_; }

 private:
  Rij& nieuw(Formaten f, OudSoort soort) {
    Rij r;
    r.formaten = f;
    r.soort = r.schrijf = soort;
    r.index = index_;
    rijen_.push_back(r);
    return rijen_.back();
  }
  std::vector<Rij> rijen_;
  int index_ = 0;
};

// The table `maak` builds, built once.
template <auto maak>
const auto& eenmalig() {
  static const auto t = maak();
  return t;
}

// A record: its main lines, then a reserve of spare lines whose first lines may hold values.
template <class X>
struct OudRecord {
  OudTabel<X> hoofd;
  OudTabel<X> reserve;
  int (*reservegrootte)(int formaat) = nullptr;  // nullptr: no reserve
};

// ---- helpers of the hooks -----------------------------------------------------------------------

template <class T>
T& waarde_van(void* p) {
  return *static_cast<T*>(p);
}
constexpr int buiten_index(int index) {
  return index / 100;
}
constexpr int binnen_index(int index) {
  return index % 100;
}

// The first `max` characters of a line, cut on a character boundary.
QString knip_tekst(QStringView regel, int max);
// The whole number a text starts with, as the old writers' conversion took it: blanks and a sign in
// front, the digits up to the first other character; 0 when no digit follows; never fails.
int tekst_als_geheel(QStringView tekst);
// The decimal number a text starts with, taken the same way (a point, then an exponent, may follow
// the digits); 0 when no digit follows; never fails.
double tekst_als_reeel(QStringView tekst);
// A flag that a writer kept as text in a reserve line it may have left unfilled: "0" there means true,
// as does TRUE in any case; anything else is false.
bool nul_of_waar(QStringView regel);
// A line that held TRUE, FALSE or a number (the minutes of circuit integrity in a fire): TRUE in any
// case gives `waar`, FALSE 0, anything else the whole number it starts with.
int vlag_of_getal(QStringView tekst, int waar);
// The screens a recalculation can re-run; an older file's other screen numbers keep the value from
// before the load.
bool is_bekend_scherm(int scherm);
// Rounds to the nearest whole number (halves to the even one); refuses the line just read when the
// result does not fit an Integer.
bool rond_geheel(RegelLezer& l, double waarde, int& uit);

// ---- reading ------------------------------------------------------------------------------------

template <class X>
void lees_rij(X& x, const OudRij<X>& r, bool in_reserve) {
  RegelLezer& l = x.lezer();
  switch (r.soort) {
    case OudSoort::geheel:
    case OudSoort::geheel_uit_reeel: {
      qint64 w = 0;
      if (r.soort == OudSoort::geheel) {
        w = l.geheel_strikt();
      } else {
        const double g = l.reeel_strikt();
        int afgerond = 0;
        if (l.fout() || !rond_geheel(l, g, afgerond)) return;
        w = afgerond;
      }
      if (l.fout()) return;
      if (w < r.laag || w > r.hoog) {
        if (!r.buiten_bereik_behouden) l.buiten_bereik(w, r.laag, r.hoog);
        return;
      }
      int kopie = static_cast<int>(w);
      int* doel = r.doel.geheel ? r.doel.geheel(x, r.index) : &kopie;
      *doel = kopie;
      if (r.haak) r.haak(x, doel, r.index);
      return;
    }
    case OudSoort::reeel: {
      double kopie = l.reeel_strikt();
      if (l.fout() || !(kopie > r.drempel)) return;
      double* doel = r.doel.reeel ? r.doel.reeel(x, r.index) : &kopie;
      *doel = kopie;
      if (r.haak) r.haak(x, doel, r.index);
      return;
    }
    case OudSoort::boolean: {
      bool kopie = l.boolean_strikt(in_reserve);
      if (l.fout()) return;
      if (r.doel.geheel) {
        int* getal = r.doel.geheel(x, r.index);
        *getal = kopie ? r.als_waar : r.als_onwaar;
        if (r.haak) r.haak(x, getal, r.index);
        return;
      }
      bool* doel = r.doel.boolean ? r.doel.boolean(x, r.index) : &kopie;
      *doel = kopie;
      if (r.haak) r.haak(x, doel, r.index);
      return;
    }
    case OudSoort::tekst: {
      const QStringView regel = l.regel();
      if (l.fout()) return;
      QString kopie = r.max_tekens > 0 ? knip_tekst(regel, r.max_tekens) : regel.toString();
      QString* doel = r.doel.tekst ? r.doel.tekst(x, r.index) : &kopie;
      if (doel != &kopie) *doel = std::move(kopie);
      if (r.haak) r.haak(x, doel, r.index);
      return;
    }
    case OudSoort::eigen:
      r.haak(x, nullptr, r.index);
      return;
  }
}

template <class X>
void lees_rijen(X& x, const OudTabel<X>& t, bool in_reserve = false) {
  for (const OudRij<X>& r : t.rijen()) {
    if (x.fout()) return;
    if (!r.formaten.bevat(x.formaat) || (r.aanwezig && !r.aanwezig(x))) continue;
    if (!r.telt_in_reserve) x.niet_geteld += r.regels;
    lees_rij(x, r, in_reserve);
  }
}

// A reserve of `grootte` lines: the values of the format's rows, then the rest skipped unread.
template <class X>
void lees_reserve(X& x, int grootte, const OudTabel<X>& rijen) {
  RegelLezer& l = x.lezer();
  const int begin = l.regelnummer();
  x.niet_geteld = 0;
  lees_rijen(x, rijen, true);
  if (x.fout()) return;
  l.sla_over(grootte - (l.regelnummer() - begin - x.niet_geteld));
}

template <class X>
void lees_record(X& x, const OudRecord<X>& r) {
  lees_rijen(x, r.hoofd);
  if (r.reservegrootte && !x.fout()) lees_reserve(x, r.reservegrootte(x.formaat), r.reserve);
}
