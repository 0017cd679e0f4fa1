#pragma once
// A writer of project files of the oldest formats 40 to 563, for tests and benchmarks only (the program
// never writes them). It walks the reader's own line tables and gives every line the value
// oud_schrijver.h makes from its line number (n, n.25, TRUE on odd lines, "Ln"), so a field read from
// a wrong line shows at once. The frame (the blocks of each section, the grid rows, the spare lines and
// the notes) is written out here by hand from the description of the formats, apart from the reader's
// frame.
//
// Header only, so that the benchmarks can use it without a library of their own.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "oud_schrijver.h"
#include "projectfile/oudst_project.h"

struct OudstSchrijfOpties {
  int formaat = 40;  // the number on line 1
  // Notes after the data; 41 writes the marker "MEMO" before them.
  QStringList notities = {QStringLiteral("first note"), QString(), QStringLiteral("MEMO")};
  bool uit_records = false;  // lines with a field hold the records' values (see OudSchrijfOpties)
};

namespace oudst_schrijven {

// The blocks of each section in file order, by age number.
inline std::vector<Oudstblok> circuitblokken(int a) {
  using enum Oudstblok;
  if (a == 400) return {enkel};
  if (a < 500) return {enkel, trafo, stam40};
  if (a == 500) return {enkel, trafo, stam40, oud_k1, oud_k2};
  if (a < 551) return {enkel, trafo, trafo_hs, stam40, oud_k2};
  if (a == 551) return {enkel, trafo, trafo_hs, stam40, stam41, oud_k2};
  if (a < 562) return {enkel, trafo, trafo_hs, stam40, stam41, oud_k1, oud_k2};
  return {enkel, trafo, generator, trafo_hs, stam40, stam41, oud_k1, oud_k2};
}
inline std::vector<Oudstblok> kabelblokken(int a) {
  using enum Oudstblok;
  if (a < 500) return {enkel, trafo, stam40};
  if (a == 500) return {enkel, trafo, stam40, oud_k2};
  if (a < 551) return {enkel, trafo, trafo_hs, stam40, oud_k2};
  if (a == 551) return {enkel, trafo, trafo_hs, stam40, stam41, oud_k2};
  if (a < 562) return {enkel, trafo, trafo_hs, stam40, stam41, oud_k2, oud_k1};
  return {enkel, trafo, generator, trafo_hs, stam40, stam41, oud_k2, oud_k1};
}
inline std::vector<Oudstblok> veiligheidblokken(int a) {
  using enum Oudstblok;
  if (a < 500) return {enkel, stam40};
  if (a == 500) return {enkel, stam40, netwerk};
  if (a < 541) return {enkel, trafo, trafo_hs, stam40, netwerk};
  if (a < 543) return {enkel, trafo, trafo_hs, stam40, stam41, netwerk, oud_k2};
  if (a < 562) return {enkel, voorbeveiliging, trafo, trafo_hs, stam40, stam41, netwerk, oud_k2};
  return {enkel, voorbeveiliging, trafo, generator, trafo_hs, stam40, stam41, netwerk, oud_k2};
}

class Schrijver : public oud_schrijven::Bestandsschrijver<Schrijver> {
  friend class Bestandsschrijver<Schrijver>;

 public:
  explicit Schrijver(const OudstSchrijfOpties& o)
      : Bestandsschrijver(oudst_leeftijd(o.formaat)),
        o_(o),
        leeg_(QString()),
        veldlezer_(leeg_, true),
        doelen_(!o.uit_records),
        x_(veldlezer_, doelen_, oudst_leeftijd(o.formaat)) {
    uit_records_ = o.uit_records;
  }

  OudBestand schrijf() {
    const int a = x_.formaat;
    regel(QByteArray::number(o_.formaat));
    sectie("kop");
    rijen(oudst_kop());
    blokken("circuit", circuitblokken(a), oudst_circuitblok());
    blokken("kabel", kabelblokken(a), oudst_kabelblok());
    blokken("veiligheid", veiligheidblokken(a), oudst_veiligheidblok());
    sectie("parameters");
    rijen(oudst_parameters());
    sectie("extrakabels");
    rijen(oudst_extrakabels());
    if (a >= 500) {
      sectie("netwerkrooster");
      for (int r = 1; r <= 1000; ++r) rijen(oudst_rasterrij());
      sectie("kolombreedten");
      rijen(oudst_kolombreedten());
      sectie("instellingen");
      rijen(oudst_instellingen());
    }
    if (a >= 410) {
      sectie("reserve");
      for (int i = 0; i < oudst_reserveregels(a); ++i) regel(oud_schrijven::waarde(OudSoort::tekst, n()));
      if (a == 410) regel("MEMO");
      sectie("staart");
      for (const QString& t : o_.notities) regel(t.toLatin1());
    }
    return klaar();
  }

 private:
  void rijen(const OudTabel<OudstLezing>& t) { Bestandsschrijver::rijen(x_, t); }

  void blokken(const char* naam, const std::vector<Oudstblok>& volgorde, const OudTabel<OudstLezing>& t) {
    for (Oudstblok b : volgorde) {
      sectie(naam);
      x_.blok = b;
      if (o_.uit_records) x_.kies(b);
      rijen(t);
    }
  }

  const OudstSchrijfOpties& o_;
  RegelLezer leeg_;
  VeldLezer veldlezer_;
  Doelen doelen_;
  OudstLezing x_;
};

}  // namespace oudst_schrijven

inline OudBestand schrijf_oudst_bestand(const OudstSchrijfOpties& o) {
  return oudst_schrijven::Schrijver(o).schrijf();
}
