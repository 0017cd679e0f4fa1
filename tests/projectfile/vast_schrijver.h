#pragma once
// A writer of project files of the fixed-layout formats 601 to 642, for tests and benchmarks only (the
// program never writes them). It walks the reader's own line tables and gives every line the value
// oud_schrijver.h makes from its line number (n, n.25, TRUE on odd lines, "Ln"), so a field read from
// a wrong line shows at once. The frame (the order of the sections and of the module blocks, the grid
// rows, the reserve and the marker) is written out here by hand from the description of the formats,
// apart from the reader's frame.
//
// Header only, so that the benchmarks can use it without a library of their own.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>

#include "oud_schrijver.h"
#include "projectfile/vast_project.h"

struct VastSchrijfOpties {
  int formaat = 601;
  int taal = 1;  // the two language lines of the header
  QStringList notities = {QStringLiteral("first note"), QString(), QStringLiteral("MEMO")};
};

namespace vast_schrijven {

class Schrijver {
 public:
  explicit Schrijver(const VastSchrijfOpties& o) : o_(o) {}

  OudBestand schrijf() {
    const int f = o_.formaat;
    regel(QByteArray::number(f));
    sectie("kop");
    rijen(vast_kop());
    blokken("circuit", vast_circuitblok(), false);
    blokken("kabel", vast_kabelblok(), false);
    if (f >= 641) {  // route 2 of the network rows
      sectie("route2");
      for (int r = 1; r <= 100; ++r) rijen(vast_route2blok());
    }
    blokken("veiligheid", vast_veiligheidblok(), true);
    sectie("parameters");
    rijen(vast_parameters());
    sectie("stamkabel");
    rijen(vast_stamkabel());
    sectie("projectblokken");
    rijen(vast_projectblokken());
    sectie("extrakabels");
    rijen(vast_extrakabels());
    sectie("netwerkrooster");
    for (int r = 1; r <= (f >= 641 ? 2000 : 1000); ++r) rijen(vast_rasterrij());
    sectie("kolombreedten");
    rijen(vast_kolombreedten());
    if (f >= 620) {
      sectie("netwerktabellen");
      rijen(vast_netwerktabellen());
    }
    sectie("instellingen");
    rijen(vast_instellingen());
    sectie("ventilatie");
    rijen(vast_ventilatie());
    sectie("user_beveiligingen");
    rijen(vast_usertypen());
    if (f >= 640) {
      sectie("user_kabels");
      rijen(vast_user_kabels());
    }
    sectie("sil");
    rijen(vast_sil_verlichting());
    sectie("eindreserve");
    const int begin = regels_;
    rijen(vast_eindreserve());
    const int grootte = f <= 603 ? 500 : f <= 620 ? 1000 : 3000;
    while (regels_ - begin < grootte) regel("0");
    sectie("staart");
    regel("MEMO");
    for (const QString& t : o_.notities) regel(t.toLatin1());
    b_.regels = regels_;
    return std::move(b_);
  }

 private:
  int n() const { return regels_ + 1; }
  void regel(const QByteArray& r) {
    b_.inhoud += r;
    b_.inhoud += "\r\n";
    ++regels_;
  }
  void sectie(const char* naam) { b_.secties.push_back({naam, n()}); }

  // Where a module block holds a line in another form than the others.
  enum class Blok { enkel, ander, netwerkrij };

  void rijen(const OudTabel<VastLezing>& t, Blok blok = Blok::ander) {
    for (const OudRij<VastLezing>& r : t.rijen()) {
      if (!r.formaten.bevat(o_.formaat)) continue;
      // From 632 the spacing is a number but in the single cable's block, which keeps TRUE/FALSE.
      const bool vlag = r.schrijf == OudSoort::boolean;
      if (r.naam && !std::strcmp(r.naam, "afstand") && vlag != (blok == Blok::enkel)) continue;
      // 641 and 642 hold route 2 of the network rows after row 100.
      if (r.naam && !std::strcmp(r.naam, "route2") && blok == Blok::netwerkrij) continue;
      if (r.soort == OudSoort::eigen) {
        for (int i = 0; i < r.regels; ++i) regel(oud_schrijven::waarde(r.schrijf, n()));
        continue;
      }
      if (r.naam && !std::strcmp(r.naam, "taal"))
        regel(QByteArray::number(o_.taal));
      else
        regel(oud_schrijven::waarde(r.schrijf, n(), r.laag, r.hoog));
    }
  }

  // The module blocks of a section. Up to 621 the network module holds the supply block twice, four
  // passes over rows 1 to 51 and the supply block once more; from 630 the supply block and rows 1 to 100.
  void blokken(const char* naam, const OudTabel<VastLezing>& t, bool veiligheden) {
    auto blok = [&](Blok b = Blok::ander) {
      sectie(naam);
      rijen(t, b);
    };
    blok(Blok::enkel);  // single cable
    if (veiligheden) blok();  // its upstream protection
    for (int i = 0; i < 5; ++i) blok();  // transformer, generator 1, high voltage, trunk blocks 40 and 41
    if (o_.formaat >= 630) {
      blok();
      for (int i = 0; i < 100; ++i) blok(Blok::netwerkrij);
      return;
    }
    blok();
    blok();
    for (int i = 0; i < 4 * 51; ++i) blok();
    blok();
  }

  const VastSchrijfOpties& o_;
  OudBestand b_;
  int regels_ = 0;
};

}  // namespace vast_schrijven

inline OudBestand schrijf_vast_bestand(const VastSchrijfOpties& o) {
  return vast_schrijven::Schrijver(o).schrijf();
}
