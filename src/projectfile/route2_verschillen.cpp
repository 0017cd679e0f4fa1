/*
 * Stores a second cable route as its differences from the first, on one line of "number=value"
 * items joined by "|", or "0" when there are none. The numbers are positions in the field list of
 * the route 1 layout, so writing and reading must run with a language that gives the same list.
 * Fields the route 2 section already holds are left out of the line. Reading changes just the
 * fields named, so route2 must already hold the values meant for the rest.
 */
#include "projectfile/route2_verschillen.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <unordered_set>

#include "common/instellingen.h"
#include "projectfile/circuitblok.h"

namespace {

std::vector<VeldVerwijzing> velden_route1(lijst2& k) {
  VeldVerzamelaar z;
  z.velden.reserve(330);
  indeling_kabel_route1(z, k);
  return std::move(z.velden);
}

// The same record is passed twice, so these addresses can be matched with those from velden_route1
// on that record.
std::unordered_set<const void*> velden_route2(lijst2& k) {
  VeldVerzamelaar z;
  z.velden.reserve(160);
  indeling_kabel_route2(z, k, k);
  std::unordered_set<const void*> uit;
  for (const VeldVerwijzing& v : z.velden) uit.insert(v.adres);
  return uit;
}

// Both route sections lay out the same fields of every cable record; only the language picks which
// colour texts are stored. So the fields are found once per language (and per thread: a background
// save writes too), as places in the record, instead of for every circuit of a save.
struct Route1Veld {
  VeldVerwijzing::Soort soort;
  // Offset in bytes from the start of the record, which makes one list usable for both routes.
  std::ptrdiff_t plaats;
  bool in_route2_sectie;
};

// The record passed in serves only to measure offsets. The reference stays on this thread, and its
// contents are replaced when a call finds another language.
const std::vector<Route1Veld>& route1_indeling(lijst2& k) {
  thread_local int taal = INT_MIN;
  thread_local std::vector<Route1Veld> velden;
  if (taal != taal_index) {
    taal = taal_index;
    velden.clear();
    const std::unordered_set<const void*> in_sectie = velden_route2(k);
    const char* begin = reinterpret_cast<const char*>(&k);
    for (const VeldVerwijzing& v : velden_route1(k)) {
      const std::ptrdiff_t p = static_cast<const char*>(v.adres) - begin;
      Q_ASSERT(p >= 0 && p < static_cast<std::ptrdiff_t>(sizeof(lijst2)));  // the layouts name members only
      velden.push_back({v.soort, p, in_sectie.count(v.adres) > 0});
    }
  }
  return velden;
}

// Both sides must be of the same kind, as only that of a is looked at. NaN differs from itself, so
// such a real is written even when both routes hold it.
bool gelijk(const VeldVerwijzing& a, const VeldVerwijzing& b) {
  switch (a.soort) {
    case VeldVerwijzing::geheel:
      return *static_cast<int*>(a.adres) == *static_cast<int*>(b.adres);
    case VeldVerwijzing::reeel:
      return *static_cast<double*>(a.adres) == *static_cast<double*>(b.adres);
    case VeldVerwijzing::boolean:
      return *static_cast<bool*>(a.adres) == *static_cast<bool*>(b.adres);
    case VeldVerwijzing::tekst:
      return *static_cast<QString*>(a.adres) == *static_cast<QString*>(b.adres);
  }
  return true;
}

void voeg_waarde_toe(QByteArray& uit, const VeldVerwijzing& v,
                     const std::function<void(double, double)>& bij_aanpassing) {
  char buf[40];
  switch (v.soort) {
    case VeldVerwijzing::geheel: {
      auto r = std::to_chars(buf, buf + sizeof buf, *static_cast<int*>(v.adres));
      uit.append(buf, r.ptr - buf);
      break;
    }
    case VeldVerwijzing::reeel: {
      // Shortest text that reads back to the same value; "inf" or "nan" would not read back at all.
      const double w = *static_cast<double*>(v.adres);
      double geschreven = w;
      if (!std::isfinite(w)) {
        // NaN becomes 0 and an infinity the largest value of its sign; the callback gets the old
        // and new value, while the record keeps the old one.
        geschreven = projectreal_waarde(w);
        if (bij_aanpassing) bij_aanpassing(w, geschreven);
      }
      auto r = std::to_chars(buf, buf + sizeof buf, geschreven);
      uit.append(buf, r.ptr - buf);
      break;
    }
    case VeldVerwijzing::boolean:
      uit.append(*static_cast<bool*>(v.adres) ? "TRUE" : "FALSE");
      break;
    case VeldVerwijzing::tekst:
      // A "|" inside a text would split the item, so it becomes a reference. "=" may stay, as the
      // reader cuts at the first one.
      uit.append(versleutel_tekst(*static_cast<QString*>(v.adres), "|"));
      break;
  }
}

bool lees_waarde(QStringView tekst, const VeldVerwijzing& v) {
  switch (v.soort) {
    case VeldVerwijzing::geheel: {
      qint64 w = 0;
      // The range is checked before narrowing: 2147483648 is refused instead of wrapping.
      if (!lees_geheel_getal(tekst, w) || w < INT_MIN || w > INT_MAX) return false;
      *static_cast<int*>(v.adres) = static_cast<int>(w);
      return true;
    }
    case VeldVerwijzing::reeel:
      return lees_reeel_getal(tekst, *static_cast<double*>(v.adres));
    case VeldVerwijzing::boolean:
      // Capitals only, unlike RegelLezer::boolean.
      if (tekst == QLatin1String("TRUE"))
        *static_cast<bool*>(v.adres) = true;
      else if (tekst == QLatin1String("FALSE"))
        *static_cast<bool*>(v.adres) = false;
      else
        return false;
      return true;
    case VeldVerwijzing::tekst:
      *static_cast<QString*>(v.adres) = ontsleutel_tekst(tekst);
      return true;
  }
  return false;
}

}  // namespace

void schrijf_route2_verschillen(RegelSchrijver& f, lijst2& route2, lijst2& route1,
                                const std::function<void(double, double)>& bij_aanpassing) {
  QByteArray regel;
  const std::vector<Route1Veld>& indeling = route1_indeling(route2);
  char* twee = reinterpret_cast<char*>(&route2);
  char* een = reinterpret_cast<char*>(&route1);
  for (size_t i = 0; i < indeling.size(); ++i) {
    const Route1Veld& v = indeling[i];
    if (v.in_route2_sectie) continue;
    const VeldVerwijzing eigen{v.soort, twee + v.plaats};
    if (gelijk(eigen, {v.soort, een + v.plaats})) continue;
    if (!regel.isEmpty()) regel.append('|');
    // The number counts skipped fields too: if only fields 3 and 7 differ, the line is like
    // "3=12|7=TRUE".
    regel.append(QByteArray::number(static_cast<qulonglong>(i)));
    regel.append('=');
    voeg_waarde_toe(regel, eigen, bij_aanpassing);
  }
  if (regel.isEmpty()) regel = "0";
  f.regel(std::string_view(regel.constData(), static_cast<size_t>(regel.size())));
}

void lees_route2_verschillen(RegelLezer& f, lijst2& route2) {
  const QStringView regel = f.regel();
  if (f.fout() || regel == QLatin1String("0") || regel.isEmpty()) return;
  const std::vector<VeldVerwijzing> velden = velden_route1(route2);
  for (QStringView item : regel.tokenize(u'|')) {
    const qsizetype is = item.indexOf(u'=');
    qint64 nr = -1;
    // The order matters: the number is checked against the list before it is used as an index.
    // Items before a refused one have already been stored in route2.
    if (is < 0 || !lees_geheel_getal(item.left(is), nr) || nr < 0 ||
        nr >= static_cast<qint64>(velden.size()) || !lees_waarde(item.mid(is + 1), velden[nr])) {
      f.onleesbaar(regel);
      return;
    }
  }
}
