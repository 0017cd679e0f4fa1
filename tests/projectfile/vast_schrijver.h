#pragma once
// A writer of project files of the fixed-layout formats 564 to 642, for tests and benchmarks only (the
// program never writes them). It walks the reader's own line tables and gives every line the value
// oud_schrijver.h makes from its line number (n, n.25, TRUE on odd lines, "Ln"), so a field read from
// a wrong line shows at once. The frame (the order of the sections and of the module blocks, the grid
// rows, the reserve and the marker) is written out here by hand from the description of the formats,
// apart from the reader's frame; a block's position tells the tables which form its lines take.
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
  int taal = 1;  // the language lines of the header
  QStringList notities = {QStringLiteral("first note"), QString(), QStringLiteral("MEMO")};
  bool uit_records = false;  // lines with a field hold the records' values (see OudSchrijfOpties)
};

namespace vast_schrijven {

// The lines of the reserve before the marker, by format.
inline int reservegrootte(int f) {
  if (f == 564) return 20;
  if (f <= 569) return 300;
  if (f == 570) return 402;
  if (f == 575) return 488;
  if (f == 576) return 460;
  if (f == 577) return 490;
  if (f == 580) return 476;
  return f <= 603 ? 500 : f <= 620 ? 1000 : 3000;
}

class Schrijver : public oud_schrijven::Bestandsschrijver<Schrijver> {
  friend class Bestandsschrijver<Schrijver>;

 public:
  explicit Schrijver(const VastSchrijfOpties& o)
      : Bestandsschrijver(o.formaat),
        o_(o),
        leeg_(QString()),
        veldlezer_(leeg_, true),
        doelen_(!o.uit_records),
        x_(veldlezer_, doelen_, o.formaat) {
    uit_records_ = o.uit_records;
  }

  OudBestand schrijf() {
    const int f = o_.formaat;
    regel(QByteArray::number(f));
    sectie("kop");
    rijen(vast_kop());
    blokken("circuit", vast_circuitblok(), Bloksectie::circuits);
    blokken("kabel", vast_kabelblok(), Bloksectie::kabels);
    if (f >= 641) {  // route 2 of the network rows
      sectie("route2");
      for (int r = 1; r <= 100; ++r) rijen(vast_route2blok());
    }
    blokken("veiligheid", vast_veiligheidblok(), Bloksectie::veiligheden);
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
    while (regels_ - begin < reservegrootte(f)) regel("0");
    sectie("staart");
    // Before 590 the line after the reserve holds anything; from 590 the marker.
    regel(f < 590 ? oud_schrijven::waarde(OudSoort::tekst, n()) : QByteArray("MEMO"));
    for (const QString& t : o_.notities) regel(t.toLatin1());
    return klaar();
  }

 private:
  void rijen(const OudTabel<VastLezing>& t) { Bestandsschrijver::rijen(x_, t); }
  QByteArray rijwaarde(VastLezing& x, const OudRij<VastLezing>& r) {
    if (r.naam && !std::strcmp(r.naam, "taal")) return QByteArray::number(o_.taal);
    return Bestandsschrijver::rijwaarde(x, r);
  }

  // The module blocks of a section, in the order of the file descriptions. Each position says where
  // its block holds a line in another form than the others.
  std::vector<Blokpositie> volgorde() const {
    using enum Vastdoel;
    const int f = o_.formaat;
    const Formaten F = formaat(f);
    const Formaten geen{};
    constexpr std::uint8_t C = in_sectie(Bloksectie::circuits), K = in_sectie(Bloksectie::kabels),
                           V = in_sectie(Bloksectie::veiligheden);
    const Formaten nul_vlag = f == 568 || f == 569 ? F : geen;  // the supply and spare cables
    std::vector<Blokpositie> v = {
        {.formaten = F, .doel = enkel, .afstand_vlag = f >= 632 ? F : geen},
        {.formaten = F, .doel = voorbeveiliging, .secties = V},
        {.formaten = F, .doel = trafo},
        {.formaten = F, .doel = generator, .van = 1, .tot = 1},
        {.formaten = F, .doel = trafo_hs},
        {.formaten = F, .doel = stam40},
        {.formaten = F, .doel = stam41},
    };
    const auto voeg_toe = [&](std::initializer_list<Blokpositie> p) { v.insert(v.end(), p); };
    const Blokpositie voeding_blok{.formaten = F, .doel = voeding, .nul_vlag = nul_vlag};
    if (f <= 566) {
      // The two layers of the old network structure, and the device of row 1.
      voeg_toe({{.formaten = F, .doel = weg, .secties = C},
                {.formaten = F, .doel = weg, .secties = C | K},
                {.formaten = F, .doel = weg, .secties = K},
                {.formaten = F, .doel = netwerkrij, .van = 1, .tot = 1, .secties = V},
                {.formaten = F, .doel = weg, .secties = V}});
    } else if (f <= 572) {
      const int rijen = f <= 569 ? 21 : 51, passen = f <= 569 ? 2 : 3;
      voeg_toe({{.formaten = F, .doel = netwerkrij, .van = 1, .tot = rijen, .keer = passen}});
      // One spare block before the supply block (not in the circuit section of 567 and 569).
      const std::uint8_t secties = f == 567 || f == 569 ? K | V : C | K | V;
      voeg_toe({{.formaten = F, .doel = weg, .secties = secties, .reserve = true, .nul_vlag = nul_vlag},
                voeding_blok,
                {.formaten = F,
                 .doel = weg,
                 .van = 1,
                 .tot = f <= 569 ? 19 : 49,
                 .reserve = true,
                 .nul_vlag = nul_vlag}});
    } else if (f <= 581) {
      voeg_toe({{.formaten = F, .doel = netwerkrij, .van = 1, .tot = 51, .keer = 3}, voeding_blok});
    } else if (f <= 621) {
      voeg_toe({{.formaten = F, .doel = voeding, .keer = 2},
                {.formaten = F, .doel = netwerkrij, .van = 1, .tot = 51, .keer = 4},
                voeding_blok});
    } else {
      voeg_toe({voeding_blok,
                {.formaten = F,
                 .doel = netwerkrij,
                 .van = 1,
                 .tot = 100,
                 .limiterend_vlag = f >= 642 ? F : geen,
                 .route2_na_rijen = f >= 641 ? F : geen}});
    }
    return v;
  }

  void blokken(const char* naam, const OudTabel<VastLezing>& t, Bloksectie s) {
    const std::vector<Blokpositie> v = volgorde();
    for (const Blokpositie& p : v) {
      if (!(p.secties & in_sectie(s))) continue;
      x_.positie = &p;
      for (int keer = 0; keer < p.keer; ++keer)
        for (int nr = p.van; nr <= p.tot; ++nr) {
          if (o_.uit_records) x_.kies_blok(p.doel, nr);
          sectie(naam);
          rijen(t);
        }
    }
    x_.positie = nullptr;
  }

  const VastSchrijfOpties& o_;
  RegelLezer leeg_;
  VeldLezer veldlezer_;
  Doelen doelen_;
  VastLezing x_;
};

}  // namespace vast_schrijven

inline OudBestand schrijf_vast_bestand(const VastSchrijfOpties& o) {
  return vast_schrijven::Schrijver(o).schrijf();
}
