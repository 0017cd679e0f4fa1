#pragma once
// The layout of every section of a project file is written down once, as a function template over a
// visitor that lists the section's values in file order:
//
//   template <class V> void indeling_iets(V& v, lijst1& c) { v.tekst(c.tag_nr); v.reeel(c.RX); ... }
//
// The writer (VeldSchrijver) writes each value, the reader (VeldLezer) reads each value into the same
// field, and the collector (VeldVerzamelaar) lists the fields in order; so writer and reader cannot
// drift apart. Steps that only the reader takes sit under `if constexpr (V::lezen)`.
//
// A load reads every file twice: first as a trial (VeldLezer::proef(), into scratch copies handed out
// by Doelen, with no messages) and, only when the whole file reads cleanly, into the records.
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
#include <concepts>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "model/rijtabel.h"
#include "model/tekstceltabel.h"
#include "projectfile/projectregels.h"

// Points at which the writer and the reader advance their progress windows.
enum class Mijlpaal {
  na_kop,
  na_generatoren,
  na_pv,
  na_circuitblokken,
  na_rekenparameters,
  na_stamkabels,
  voor_netwerktabel,
  na_netwerktabel,
  na_kolombreedten,
  na_ventilatie,
  na_userbeveiligingen,
  na_rekenmachine,
};

template <class I>
concept GeheelType = std::integral<I> && !std::same_as<I, bool>;

// A value the writer could not write as it stands, so that the file stays readable: a real that is not
// a number (written as 0) or infinite (written as the largest value), or a count outside what the
// reader accepts (written at the nearest end).
struct Schrijfafwijking {
  int regel;                // line of the file
  std::string_view sectie;  // the heading of the circuit-block section it lies in; empty outside them
  QString waarde;           // the value as the records held it
  QString geschreven;       // the line written instead
};

class VeldSchrijver {
 public:
  static constexpr bool lezen = false;
  static constexpr bool schrijven = true;
  explicit VeldSchrijver(RegelSchrijver& s) : s_(s) {}

  template <GeheelType I>
  void geheel(I& w) {
    s_.geheel(static_cast<qint64>(w));
  }
  // A value outside the range the reader accepts is written at the nearest end, so that every file
  // the program writes reads back; it is noted among the deviations.
  template <GeheelType I>
  void geheel_bereik(I& w, qint64 laagste, qint64 hoogste) {
    const qint64 x = std::clamp(static_cast<qint64>(w), laagste, hoogste);
    if (x != static_cast<qint64>(w))
      noteer(QString::number(static_cast<qint64>(w)) + QStringLiteral(" (") + QString::number(laagste) +
                 QStringLiteral("..") + QString::number(hoogste) + QLatin1Char(')'),
             QString::number(x));
    s_.geheel(x);
  }
  void reeel(double& w) {
    if (!std::isfinite(w)) noteer(QString::number(w), QString::number(projectreal_waarde(w), 'g', 15));
    s_.reeel(w);
  }
  void boolean(bool& w) { s_.boolean(w); }
  void tekst(QString& w, int = 0) { s_.tekst(w); }
  void vuller_geheel() { s_.regel("0"); }
  void vuller_reeel() { s_.regel("0"); }
  void kop(std::string_view regel) {
    sectie_ = regel;
    s_.regel(regel);
  }
  void einde(std::string_view regel, int = 0) {
    sectie_ = {};
    s_.regel(regel);
  }
  // A section's reserve: the fields `velden` writes, then "0" lines up to `regels` lines.
  template <class F>
  void reserve(int regels, F&& velden) {
    const int begin = s_.regels();
    velden();
    for (int i = s_.regels() - begin; i < regels; ++i) s_.regel("0");
  }
  // Fields added to a reserve after the format was fixed: a line "+1", then the fields.
  template <class F>
  void aanvulling(F&& velden) {
    s_.regel("+1");
    velden();
  }
  void mijlpaal(Mijlpaal m) {
    if (bij_mijlpaal) bij_mijlpaal(m);
  }
  bool fout() const { return false; }
  bool proef() const { return false; }
  RegelSchrijver& schrijver() { return s_; }

  // A value written otherwise than held, on the line about to be written.
  void noteer(const QString& waarde, const QString& geschreven) {
    afwijkingen.push_back({s_.regels() + 1, sectie_, waarde, geschreven});
  }

  std::function<void(Mijlpaal)> bij_mijlpaal;
  std::vector<Schrijfafwijking> afwijkingen;

 private:
  RegelSchrijver& s_;
  std::string_view sectie_;
};

// Whether line `r` is text `w` as it stands: the same characters and no "&" (which could start a
// reference to turn back). One short loop, where library calls cost more on a large project's many lines.
inline bool zelfde_zonder_verwijzing(QStringView r, const QString& w) {
  if (r.size() != w.size()) return false;
  const QChar* a = r.data();
  const QChar* b = w.constData();
  for (qsizetype i = 0; i < r.size(); ++i)
    if (a[i] != b[i] || a[i] == u'&') return false;
  return true;
}

// Whether line `b` of the file's bytes is plain ASCII without "&": then it is its own text, as it stands.
inline bool is_ascii_zonder_verwijzing(std::string_view b) {
  for (const char c : b)
    if (static_cast<unsigned char>(c) >= 0x80 || c == '&') return false;
  return true;
}

// Whether ASCII line `b` is text `w`.
inline bool zelfde_ascii_tekst(std::string_view b, const QString& w) {
  if (static_cast<qsizetype>(b.size()) != w.size()) return false;
  const QChar* t = w.constData();
  for (std::size_t i = 0; i < b.size(); ++i)
    if (t[i].unicode() != static_cast<unsigned char>(b[i])) return false;
  return true;
}

class VeldLezer {
 public:
  static constexpr bool lezen = true;
  static constexpr bool schrijven = false;
  // `proef`: a trial read; the layouts then show nothing and call nothing outside the file.
  VeldLezer(RegelLezer& l, bool proef) : l_(l), proef_(proef) {}

  template <GeheelType I>
  void geheel(I& w) {
    geheel_bereik(w, std::numeric_limits<I>::min(), std::numeric_limits<I>::max());
  }
  // Refuses a value outside [laagste, hoogste] (counts and indexes).
  template <GeheelType I>
  void geheel_bereik(I& w, qint64 laagste, qint64 hoogste) {
    const qint64 x = l_.geheel();
    if (l_.fout()) return;
    if (x < laagste || x > hoogste) {
      l_.buiten_bereik(x, laagste, hoogste);
      return;
    }
    w = static_cast<I>(x);
  }
  void reeel(double& w) {
    const double x = l_.reeel();
    if (!l_.fout()) w = x;
  }
  // In a reserve a spare "0" line, left by a file written before the value existed, reads as false.
  void boolean(bool& w) {
    const bool x = l_.boolean_strikt(reserve_diepte_ > 0);
    if (!l_.fout()) w = x;
  }
  // `max` > 0: a text of fixed capacity; a longer line is cut, never inside a character.
  void tekst(QString& w, int max = 0) {
    std::string_view b;
    QStringView r;
    if (l_.bytes_regel(b)) {
      if (l_.fout()) return;
      // Nearly every text line is plain ASCII: compared and made from the bytes themselves.
      if (is_ascii_zonder_verwijzing(b)) {
        const std::size_t n = max > 0 ? std::min(b.size(), static_cast<std::size_t>(max)) : b.size();
        if (n == b.size() && zelfde_ascii_tekst(b, w)) return;
        w = QString::fromLatin1(b.data(), static_cast<qsizetype>(n));
        return;
      }
      r = l_.decodeer(b);
    } else {
      r = l_.regel();
      if (l_.fout()) return;
    }
    // A line equal to the text held, with nothing to decode or cut, leaves it as it is.
    if ((max <= 0 || r.size() <= max) && zelfde_zonder_verwijzing(r, w)) return;
    QString x = ontsleutel_tekst(r);
    if (max > 0 && x.size() > max) x.truncate(x[max - 1].isHighSurrogate() ? max - 1 : max);
    w = std::move(x);
  }
  void vuller_geheel() { l_.geheel(); }
  void vuller_reeel() { l_.reeel(); }
  void kop(std::string_view regel) { l_.verwacht(regel); }
  void einde(std::string_view regel, int foutnummer = 0) { l_.verwacht(regel, foutnummer); }
  // Reads the fields of `velden`, then skips the rest of the reserve unread.
  template <class F>
  void reserve(int regels, F&& velden) {
    const int begin = l_.regelnummer();
    ++reserve_diepte_;
    velden();
    --reserve_diepte_;
    l_.sla_over(regels - (l_.regelnummer() - begin));
  }
  // The added fields are read only after their "+n" line (n from 1); a file written before them holds
  // a spare "0" there, and the fields keep their values. Any other line refuses the file: skipping the
  // fields on a damaged marker would lose them silently.
  template <class F>
  void aanvulling(F&& velden) {
    const QStringView r = l_.regel();
    if (l_.fout() || r == QLatin1String("0")) return;
    bool cijfers = r.size() >= 2 && r[0] == u'+';
    for (qsizetype i = 1; cijfers && i < r.size(); ++i) cijfers = r[i] >= u'0' && r[i] <= u'9';
    qint64 n = 0;
    if (cijfers && lees_geheel_getal(r, n) && n >= 1)
      velden();
    else
      l_.weiger(LeesFoutSoort::verkeerde_regel, r, QStringLiteral("+1"));
  }
  void mijlpaal(Mijlpaal m) {
    if (bij_mijlpaal && !proef_) bij_mijlpaal(m);
  }
  bool fout() const { return l_.fout(); }
  bool proef() const { return proef_; }
  RegelLezer& lezer() { return l_; }

  std::function<void(Mijlpaal)> bij_mijlpaal;

 private:
  RegelLezer& l_;
  bool proef_;
  int reserve_diepte_ = 0;
};

// One field of a layout, as the collector finds it.
struct VeldVerwijzing {
  enum Soort { geheel, reeel, boolean, tekst } soort;
  void* adres;
};

// Lists the fields of a layout in file order (fillers and fixed lines left out). Integers other than
// int are not expected in the layouts it walks.
class VeldVerzamelaar {
 public:
  static constexpr bool lezen = false;
  static constexpr bool schrijven = false;

  void geheel(int& w) { velden.push_back({VeldVerwijzing::geheel, &w}); }
  void geheel_bereik(int& w, qint64, qint64) { geheel(w); }
  void reeel(double& w) { velden.push_back({VeldVerwijzing::reeel, &w}); }
  void boolean(bool& w) { velden.push_back({VeldVerwijzing::boolean, &w}); }
  void tekst(QString& w, int = 0) { velden.push_back({VeldVerwijzing::tekst, &w}); }
  void vuller_geheel() {}
  void vuller_reeel() {}
  void kop(std::string_view) {}
  void einde(std::string_view, int = 0) {}
  template <class F>
  void reserve(int, F&& f) {
    f();
  }
  template <class F>
  void aanvulling(F&& f) {
    f();
  }
  void mijlpaal(Mijlpaal) {}
  bool fout() const { return false; }
  bool proef() const { return false; }

  std::vector<VeldVerwijzing> velden;
};

// Visits every field of a layout with a callback per kind, changing nothing else (used to fill or
// inspect records field by field). Values the layouts only pass through (such as the writing
// program's version) are visited as well, in scratch variables.
class VeldBezoeker {
 public:
  static constexpr bool lezen = false;
  static constexpr bool schrijven = false;

  template <GeheelType I>
  void geheel(I& w) {
    geheel_bereik(w, std::numeric_limits<I>::min(), std::numeric_limits<I>::max());
  }
  template <GeheelType I>
  void geheel_bereik(I& w, qint64 laagste, qint64 hoogste) {
    qint64 x = w;
    if (bij_geheel)
      bij_geheel(x, std::max<qint64>(laagste, std::numeric_limits<I>::min()),
                 std::min<qint64>(hoogste, std::numeric_limits<I>::max()));
    w = static_cast<I>(x);
  }
  void reeel(double& w) {
    if (bij_reeel) bij_reeel(w);
  }
  void boolean(bool& w) {
    if (bij_boolean) bij_boolean(w);
  }
  void tekst(QString& w, int max = 0) {
    if (bij_tekst) bij_tekst(w, max);
  }
  void vuller_geheel() {}
  void vuller_reeel() {}
  void kop(std::string_view) {}
  void einde(std::string_view, int = 0) {}
  template <class F>
  void reserve(int, F&& f) {
    f();
  }
  template <class F>
  void aanvulling(F&& f) {
    f();
  }
  void mijlpaal(Mijlpaal) {}
  bool fout() const { return false; }
  bool proef() const { return false; }

  // The integer callback receives the permitted range and must keep the value inside it.
  std::function<void(qint64& w, qint64 laagste, qint64 hoogste)> bij_geheel;
  std::function<void(double&)> bij_reeel;
  std::function<void(bool&)> bij_boolean;
  std::function<void(QString&, int max)> bij_tekst;
};

// Line forms some sections use besides the plain values.

// A whole number that the file holds as a real (rounded to the nearest, halves to even).
template <class V>
void geheel_als_reeel(V& v, int& w) {
  if constexpr (V::lezen) {
    const double r = v.lezer().reeel();
    if (v.fout()) return;
    const double x = std::nearbyint(r);
    if (x < INT_MIN || x > INT_MAX) {
      v.lezer().buiten_bereik(static_cast<qint64>(std::clamp(x, -1e18, 1e18)), INT_MIN, INT_MAX);
      return;
    }
    w = static_cast<int>(x);
  } else {
    v.geheel(w);
  }
}

// A line the writer fills with a fixed text and the reader reads as a real.
template <class V>
double vaste_regel_reeel(V& v, std::string_view tekst) {
  if constexpr (V::lezen)
    return v.lezer().reeel();
  else if constexpr (V::schrijven)
    v.schrijver().regel(tekst);
  return 0.0;
}

// A Boolean of a reserve: "0" (an unused reserve line) also reads as true; `hoofdletters_vrij`: "true"
// in any case counts, otherwise only "TRUE" (another case of it reads false). A line that is neither
// "0" nor TRUE or FALSE in some case refuses the file.
template <class V>
void boolean_nul_is_waar(V& v, bool& w, bool hoofdletters_vrij) {
  if constexpr (V::lezen) {
    const QStringView r = v.lezer().regel();
    if (v.fout()) return;
    const bool waar = r.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
    if (!waar && r != QLatin1String("0") && r.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0) {
      v.lezer().weiger(LeesFoutSoort::geen_boolean, r);
      return;
    }
    w = r == QLatin1String("0") || (waar && (hoofdletters_vrij || r == QLatin1String("TRUE")));
  } else {
    v.boolean(w);
  }
}

// Where the values of a section go. For the writer and the real read: the records themselves. For a
// trial read: scratch copies, so that a file that turns out damaged has changed nothing.
class Doelen {
 public:
  explicit Doelen(bool proef = false) : proef_(proef) {}
  bool proef() const { return proef_; }

  // The object itself, or in a trial a fresh copy of it (thrown away with this Doelen).
  template <class T>
  T& operator()(T& object) {
    if (!proef_) return object;
    auto kopie = std::make_shared<T>(object);
    T& r = *kopie;
    kopieen_.push_back(std::move(kopie));
    return r;
  }
  // The object itself, or in a trial one scratch object per type and slot, reused by every call
  // (for the records of the large tables, whose trial values matter only while a block is read).
  template <class T>
  T& kladblok(T& object, int slot = 0) {
    if (!proef_) return object;
    auto& p = kladblokken_[{std::type_index(typeid(T)), slot}];
    if (!p) p = std::make_shared<T>();
    return *static_cast<T*>(p.get());
  }

 private:
  bool proef_;
  std::vector<std::shared_ptr<void>> kopieen_;
  std::map<std::pair<std::type_index, int>, std::shared_ptr<void>> kladblokken_;
};

// Row i of a row table as a layout sees it. The writer only reads, and a trial passes the row on to
// Doelen::kladblok, which hands out its scratch record instead: both get the row as it reads, so that
// an untouched row gets no record of its own. Every other visitor gets the row itself.
template <class V, class T, int N>
T& tabelrij(Doelen& d, rijtabel<T, N>& tabel, int i) {
  if (V::schrijven || d.proef()) return const_cast<T&>(tabel.lees(i));
  return tabel[i];
}

// The cells of a text table as a layout sees them. A trial only needs the lines to be there (a text
// line reads whatever it holds), so it passes over them without a scratch table; the writer only reads;
// the reader gives storage only to cells that have or get a text. Every other visitor gets the cells.
template <class V, std::size_t N>
void tekstcellen(V& v, Doelen& d, tekstceltabel<N>& cellen) {
  if constexpr (V::lezen) {
    if (d.proef()) {
      v.lezer().sla_over(static_cast<int>(N));
      return;
    }
    QString t;  // a cell without storage reads into this; an empty line leaves it empty
    for (std::size_t i = 0; i < N; ++i) {
      if (cellen.heeft_cel(i)) {
        v.tekst(cellen[i]);
        continue;
      }
      v.tekst(t);
      if (!t.isEmpty()) cellen[i] = std::exchange(t, QString());
    }
  } else if constexpr (V::schrijven) {
    for (std::size_t i = 0; i < N; ++i) v.tekst(const_cast<QString&>(cellen.lees(i)));
  } else {
    for (std::size_t i = 0; i < N; ++i) v.tekst(cellen[i]);
  }
}

// A value read equals the one held, to the bit (so that -0 and 0 stay apart).
inline bool zelfde_bits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

