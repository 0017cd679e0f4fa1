#pragma once
// A writer of project files of the formats 650 to 760, for tests and benchmarks only (the program never
// writes these formats). It walks the reader's own tables and gives every line a value made from its
// line number: the whole number n, the real n.25, TRUE on odd and FALSE on even lines, the text "Ln".
// A field read from a wrong line therefore shows at once. The frame (header, the order of the blocks,
// the sections, the tail) is written out here by hand from the description of the formats, apart from
// the reader's frame. Sections that these formats hold as the current format does are written by the
// current writer from the records as they stand; for 760 the trunk cables in use get their marker and
// branch count in the records first.
//
// Header only, so that the benchmarks can use it without a library of their own.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "common/instellingen.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/oud_blok.h"
#include "projectfile/oud_project.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/projectindeling.h"
#include "projectfile/projectregels.h"

struct OudSchrijfOpties {
  int formaat = 760;
  QString versietekst = QStringLiteral("7.6.0-12");  // line 2
  int taal = 1;                                      // the language lines
  int land = 0;                                      // the country line (740 to 760; 730's reserve)
  std::vector<int> stamkabels = {0, 7};              // trunk cables in use (from 672)
  std::optional<std::vector<int>> stamkabeltabel;    // those in use in the trunk-cable table, if others
  std::vector<int> netwerkrijen = {1, 5};            // named network rows (from 672): "Row n"
  std::map<int, QByteArray> rijnamen;                // other names of network rows
  int aftakkingen = 2;                               // 760: branches of each trunk cable in use
  // Whether the device record of block b (1 = the first block of the file) says a device in series follows
  // (from 702).
  std::function<bool(int b)> serie = [](int b) { return b % 2 == 1; };
  int kabeltype = 1, veiligheidtype = 1;  // serial numbers on the type lines (0: the line's number)
  // The 520,000 cells of the network tables written empty: up to 660 all but the first of each table, from
  // 670 the records' tables set aside while writing. Reading a file then costs a fraction; the tables'
  // texts are those of the current format, whose tests cover them.
  bool lege_netwerktabellen = false;
  QStringList notities = {QStringLiteral("first note"), QString(), QStringLiteral("MEMO")};
  // The project's sections and the module blocks before the trunk cables hold the records' values where a
  // line has a field, and other lines nothing, no or 0, as a file of that format written from this project
  // would; the blocks of the tables (trunk cables, network rows, PV) as above.
  bool uit_records = false;
};

struct OudBestand {
  QByteArray inhoud;
  std::vector<std::pair<std::string, int>> secties;  // name and first line (line 1 holds the format)
  int regels = 0;

  // First line of the n-th section of that name (1-based), 0 when there is none.
  int begin(const std::string& naam, int n = 1) const {
    for (const auto& [s, regel] : secties)
      if (s == naam && --n == 0) return regel;
    return 0;
  }
  // Lines of the n-th section of that name: up to the next section.
  int lengte(const std::string& naam, int n = 1) const {
    for (size_t i = 0; i < secties.size(); ++i)
      if (secties[i].first == naam && --n == 0)
        return (i + 1 < secties.size() ? secties[i + 1].second : regels + 1) - secties[i].second;
    return -1;
  }
  // The file with line `regel` replaced by `tekst`, or cut before it (`tekst` null).
  QByteArray met(int regel, const char* tekst) const { return met({{regel, tekst}}); }
  // The file with each line (number, text) replaced, one after the other, or cut before the first line
  // whose text is null. Built in one piece from the line starts: the files run to millions of lines and
  // the tests change a few of them many times over.
  QByteArray met(std::vector<std::pair<int, const char*>> wijzigingen) const {
    std::stable_sort(wijzigingen.begin(), wijzigingen.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    qsizetype extra = 0;
    for (const auto& [regel, tekst] : wijzigingen) extra += tekst ? qsizetype(std::strlen(tekst)) + 1 : 0;
    QByteArray uit;
    uit.reserve(inhoud.size() + extra);
    qsizetype van = 0;  // the first byte not yet copied
    for (size_t i = 0; i < wijzigingen.size(); ++i) {
      const auto [regel, tekst] = wijzigingen[i];
      if (i + 1 < wijzigingen.size() && wijzigingen[i + 1].first == regel && tekst)
        continue;  // a later change of the same line holds
      const qsizetype begin = positie(regel);
      uit.append(inhoud.constData() + van, begin - van);
      if (!tekst) return uit;
      uit.append(tekst);
      uit.append('\r');
      // What followed the line's text: its line feed on.
      const qsizetype volgende = positie(regel + 1);
      van = volgende > begin && inhoud[volgende - 1] == '\n' ? volgende - 1 : volgende;
    }
    uit.append(inhoud.constData() + van, inhoud.size() - van);
    return uit;
  }

 private:
  // Where line `regel` starts; past the last line, the end of the file.
  qsizetype positie(int regel) const {
    if (index_van_ != inhoud.constData() || index_grootte_ != inhoud.size()) {
      starts_.assign(1, 0);
      for (const char* p = inhoud.constData();
           (p = static_cast<const char*>(std::memchr(p, '\n', inhoud.constData() + inhoud.size() - p)));)
        starts_.push_back(quint32(++p - inhoud.constData()));
      index_van_ = inhoud.constData();
      index_grootte_ = inhoud.size();
    }
    return regel >= 1 && size_t(regel) <= starts_.size() ? qsizetype(starts_[regel - 1]) : inhoud.size();
  }
  // The line starts, made again when the content has changed.
  mutable std::vector<quint32> starts_;
  mutable const char* index_van_ = nullptr;
  mutable qsizetype index_grootte_ = -1;
};

namespace oud_schrijven {

// The value of a line of that kind made from its number.
inline QByteArray waarde(OudSoort soort, int n, qint64 laag = INT_MIN, qint64 hoog = INT_MAX) {
  switch (soort) {
    case OudSoort::geheel:
    case OudSoort::geheel_uit_reeel:
      return QByteArray::number(n < laag || n > hoog ? laag + n % (hoog - laag + 1) : n);
    case OudSoort::reeel:
      return QByteArray::number(n) + ".25";
    case OudSoort::boolean:
      return n % 2 == 1 ? "TRUE" : "FALSE";
    case OudSoort::tekst:
    case OudSoort::eigen:
      return "L" + QByteArray::number(n);
  }
  return {};
}

// The value of the row's field as the line holds it; none for a line without a field.
template <class X>
std::optional<QByteArray> recordwaarde(X& x, const OudRij<X>& r) {
  if (r.doel.geheel) {
    if (const int* w = r.doel.geheel(x, r.index)) {
      if (r.soort == OudSoort::boolean) return QByteArray(*w == r.als_waar ? "TRUE" : "FALSE");
      return QByteArray::number(*w);
    }
  } else if (r.doel.reeel) {
    if (const double* w = r.doel.reeel(x, r.index)) return formatteer_projectreal(*w).toLatin1();
  } else if (r.doel.boolean) {
    if (const bool* w = r.doel.boolean(x, r.index)) return QByteArray(*w ? "TRUE" : "FALSE");
  } else if (r.doel.tekst) {
    if (const QString* w = r.doel.tekst(x, r.index)) return w->toLatin1();
  }
  return std::nullopt;  // a line without a field (or none in this block)
}
// What such a file holds on a line without a field: nothing, no, or the number nearest to 0 the line takes.
template <class X>
QByteArray neutrale_waarde(const OudRij<X>& r) {
  switch (r.schrijf) {
    case OudSoort::boolean:
      return "FALSE";
    case OudSoort::tekst:
    case OudSoort::eigen:
      return {};
    default:
      return QByteArray::number(std::clamp<qint64>(0, r.laag, r.hoog));
  }
}

// The frame every test writer shares: lines ending in CR LF, the first line of each section, and the rows
// of a table the format has. A writer may give a row of its own kind (`eigen_rij`) or a named row
// (`rijwaarde`) another value.
template <class Afgeleid>
class Bestandsschrijver {
 protected:
  explicit Bestandsschrijver(int formaat) : formaat_(formaat) {}

  int n() const { return regels_ + 1; }
  void regel(const QByteArray& r) {
    b_.inhoud += r;
    b_.inhoud += "\r\n";
    ++regels_;
  }
  void sectie(const char* naam) { b_.secties.push_back({naam, n()}); }
  OudBestand klaar() {
    b_.regels = regels_;
    return std::move(b_);
  }

  template <class X>
  void rijen(X& x, const OudTabel<X>& t) {
    auto& a = static_cast<Afgeleid&>(*this);
    for (const OudRij<X>& r : t.rijen()) {
      if (!r.formaten.bevat(formaat_) || (r.aanwezig && !r.aanwezig(x))) continue;
      if (r.soort == OudSoort::eigen)
        a.eigen_rij(r);
      else
        regel(a.rijwaarde(x, r));
    }
  }
  template <class X>
  void eigen_rij(const OudRij<X>& r) {
    for (int i = 0; i < r.regels; ++i) regel(waarde(r.schrijf, n()));
  }
  template <class X>
  QByteArray rijwaarde(X& x, const OudRij<X>& r) {
    if (uit_records_) return recordwaarde(x, r).value_or(neutrale_waarde(r));
    return waarde(r.schrijf, n(), r.laag, r.hoog);
  }

  OudBestand b_;
  int regels_ = 0;
  bool uit_records_ = false;  // lines with a field hold its value (the readers' targets are the records)

 private:
  int formaat_;
};

class Schrijver : public Bestandsschrijver<Schrijver> {
  friend class Bestandsschrijver<Schrijver>;

 public:
  Schrijver(const OudSchrijfOpties& o)
      : Bestandsschrijver(o.formaat),
        o_(o),
        leeg_(QString()),
        veldlezer_(leeg_, true),
        project_(veldlezer_, doelen_, o.formaat),
        records_(std::make_unique<Records>()),
        blok_(veldlezer_, o.formaat,
              Circuitblok{records_->c, records_->k, records_->k2, records_->v, records_->s}, 0, 0) {
    const int f = o.formaat;
    blok_.versie_730_62 = f == 730 && is_versie_730_62(o.versietekst);
    if (!o.uit_records) return;
    // The module blocks before the trunk cables, in the order of the reader.
    auto bind = [&](lijst1& c, lijst2& k, lijst2& k2, lijst5& v, lijst5& s) {
      gebonden_.push_back(std::make_unique<OudBlokLezing>(veldlezer_, f, Circuitblok{c, k, k2, v, s}, 1, 0));
      gebonden_.back()->versie_730_62 = blok_.versie_730_62;
    };
    bind(enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid, enkel_veiligheid_serie);
    bind(voorbeveiliging_circuit, voorbeveiliging_kabel, voorbeveiliging_kabel_route2, voorbeveiliging,
         voorbeveiliging_serie);
    if (f >= 751) {
      bind(fo_voor_circuit, kabel_voor_FO, kabel_voor_FO_route2, fo_voor_veiligheid, fo_voor_veiligheid);
      bind(fo_achter_circuit, kabel_achter_FO, kabel_achter_FO_route2, fo_achter_veiligheid,
           fo_achter_veiligheid);
    }
    for (int i = 0; i < 2; ++i) {
      if ((i == 0) == (f >= 711))
        bind(trafo_hs_circuit, trafo_hs_kabel, trafo_hs_kabel_route2, trafo_hs_veiligheid,
             trafo_hs_veiligheid_serie);
      else
        bind(trafo_circuit, trafo_kabel, trafo_kabel_route2, trafo_veiligheid, trafo_veiligheid_serie);
    }
    for (int g = 1; g <= (f >= 741 ? 6 : f >= 705 ? 4 : 1); ++g)
      bind(generator_circuits[g], generator_kabels[g], generator_kabels_route2[g], generator_veiligheden[g],
           generator_veiligheden_serie[g]);
  }

  OudBestand schrijf() {
    const int f = o_.formaat;
    regel(QByteArray::number(f));
    sectie("kop");
    if (f >= 751) {
      tekst(o_.versietekst);
      regel("company");
      regel(QByteArray::number(o_.taal));
      regel(QByteArray::number(o_.taal));
      regel(QByteArray::number(o_.land));
      for (int i = 0; i < 6; ++i) regel(waarde(OudSoort::tekst, n()));
      regel("FALSE");
      regel("FALSE");
    } else {
      rijen(project_, oud_kop());
    }
    blokken();
    sectie("rekenparameters");
    if (f >= 760) {
      for (int t = 0; t <= stamkabel_max; ++t) {
        stamkabels[t].sub_kw[0] = in_gebruik(t) ? 12.5 : 0;
        stamkabels[t].aantal_aftakkingen = o_.aftakkingen;
      }
      huidig(indeling_rekenparameters<VeldSchrijver>);
      sectie("stamkabels");
      huidig(indeling_stamkabels<VeldSchrijver>);
    } else {
      rijen(project_, oud_rekenparameters());
      sectie("stamkabels");
      // 650 to 670: trunk cable 0 only; 671: every one; from 672 after its marker when in use
      const std::vector<int>& tabel = o_.stamkabeltabel ? *o_.stamkabeltabel : o_.stamkabels;
      for (int t = 0; t <= (f < 671 ? 0 : stamkabel_max); ++t) {
        const bool gebruikt = std::find(tabel.begin(), tabel.end(), t) != tabel.end();
        if (f >= 672) regel(gebruikt ? "12.5" : "0");
        if (f < 672 || gebruikt) rijen(project_, oud_stamkabel());
      }
    }
    sectie("instellingen_1");
    huidig(f >= 672 ? indeling_instellingen_1<VeldSchrijver> : indeling_projectwaarden<VeldSchrijver>);
    if (f <= 670) {
      sectie("extrakabels");
      rijen(project_, oud_extrakabels());
    }
    if (f <= 660) {
      sectie("stepup_ups");
      rijen(project_, oud_stepup_ups());
    }
    // Cells of a grid row: 25 up to 700, then 26 and from 702 27.
    const int cellen = f <= 700 ? 25 : f == 701 ? 26 : 27;
    sectie("netwerkrooster");
    for (int i = 0; i < netwerk_rijen * cellen; ++i) regel(waarde(OudSoort::tekst, n()));
    sectie("kolombreedten");
    for (int c = 0; c < cellen; ++c) regel(waarde(OudSoort::reeel, n()));
    sectie("instellingen_2");
    huidig_of(f >= 740, indeling_instellingen_2<VeldSchrijver>, oud_instellingen_2());
    sectie("netwerktabellen");
    if (f >= 670) {
      netwerk_namen_tabellen();
    } else {  // the names of rows 1 to 100, then the three tables
      for (int i = 0; i < 100; ++i) regel(waarde(OudSoort::tekst, n()));
      for (int breedte : {60, 120, 80})
        for (int i = 0; i < netwerk_rijen * breedte; ++i)
          regel(i > 0 && o_.lege_netwerktabellen ? QByteArray() : waarde(OudSoort::tekst, n()));
    }
    sectie("instellingen_3");
    huidig_of(f >= 760, indeling_instellingen_3<VeldSchrijver>, oud_instellingen_3());
    sectie("ventilatie");
    huidig_of(f >= 741, indeling_ventilatie<VeldSchrijver>, oud_ventilatie());
    sectie("user_beveiligingen");
    huidig_of(f >= 760, indeling_user_beveiligingen<VeldSchrijver>, oud_user_beveiligingen());
    sectie("user_kabels");
    huidig_of(f >= 740, indeling_user_kabels<VeldSchrijver>, oud_user_kabels());
    sectie("sil");
    huidig_of(f >= 741, indeling_sil_verlichting_vlamboog<VeldSchrijver>, oud_sil());
    sectie("rekenmachine");
    huidig_of(f >= 751, indeling_rekenmachine<VeldSchrijver>, oud_aantal_doorsneden());
    sectie("eindreserve");
    reserve(project_, oud_eindreserve_grootte(f), oud_eindreserve());
    sectie("staart");
    if (f >= 670) regel("end_of_all_data");
    regel("MEMO");
    for (const QString& t : o_.notities) tekst(t);
    return klaar();
  }

 private:
  struct Records {
    lijst1 c;
    lijst2 k, k2;
    lijst5 v, s;
  };

  void tekst(const QString& t) { regel(t.toLatin1()); }
  bool in_gebruik(int t) const {
    return std::find(o_.stamkabels.begin(), o_.stamkabels.end(), t) != o_.stamkabels.end();
  }

  // The names of the network rows and the network tables; tables to be written empty are set aside meanwhile.
  void netwerk_namen_tabellen() {
    if (!o_.lege_netwerktabellen) return huidig(indeling_netwerk_namen_tabellen<VeldSchrijver>);
    using A = std::remove_reference_t<decltype(verdeelnet_tabel_a)>;
    using B = std::remove_reference_t<decltype(verdeelnet_tabel_b)>;
    using C = std::remove_reference_t<decltype(verdeelnet_tabel_c)>;
    const auto a = std::make_unique<A>();
    const auto b = std::make_unique<B>();
    const auto c = std::make_unique<C>();
    std::swap(*a, verdeelnet_tabel_a);
    std::swap(*b, verdeelnet_tabel_b);
    std::swap(*c, verdeelnet_tabel_c);
    huidig(indeling_netwerk_namen_tabellen<VeldSchrijver>);
    std::swap(*a, verdeelnet_tabel_a);
    std::swap(*b, verdeelnet_tabel_b);
    std::swap(*c, verdeelnet_tabel_c);
  }

  // A section as the current format writes it, from the records.
  void huidig(void (*indeling)(VeldSchrijver&, Doelen&)) {
    RegelSchrijver s;
    VeldSchrijver v(s);
    Doelen d;
    indeling(v, d);
    b_.inhoud += s.inhoud();
    regels_ += s.regels();
  }

  // A section the format holds as the current format does, or one of the reader's tables.
  void huidig_of(bool als_huidig, void (*indeling)(VeldSchrijver&, Doelen&),
                 const OudTabel<OudProjectLezing>& t) {
    if (als_huidig)
      huidig(indeling);
    else
      rijen(project_, t);
  }

  template <class X>
  QByteArray rijwaarde(X& x, const OudRij<X>& r) {
    const char* naam = r.naam ? r.naam : "";
    if (!std::strcmp(naam, "versietekst")) return o_.versietekst.toLatin1();
    if (!std::strcmp(naam, "taal")) return QByteArray::number(o_.taal);
    if (!std::strcmp(naam, "land")) return QByteArray::number(o_.land);
    if constexpr (std::is_same_v<X, OudBlokLezing>)
      if (!std::strcmp(naam, "in_serie")) return serie_in_dit_blok(x) ? "TRUE" : "FALSE";
    const bool uit_records =
        o_.uit_records && (!std::is_same_v<X, OudBlokLezing> || static_cast<void*>(&x) != &blok_);
    if (uit_records)
      if (auto w = recordwaarde(x, r)) return *w;
    if (uit_records && !std::strcmp(naam, "impedantiekorrektie"))
      return rekenparameters.impedantiekorrektie ? "TRUE" : "FALSE";
    if (uit_records && !std::strcmp(naam, "weerstand_iec60228"))
      return weerstand_corrigeren_iec60228 ? "TRUE" : "FALSE";
    if (!std::strcmp(naam, "kabeltype") && o_.kabeltype) return QByteArray::number(o_.kabeltype);
    if (!std::strcmp(naam, "veiligheidtype") && o_.veiligheidtype)
      return QByteArray::number(o_.veiligheidtype);
    if (uit_records) return neutrale_waarde(r);
    return waarde(r.schrijf, n(), r.laag, r.hoog);
  }
  bool serie_in_dit_blok(const OudBlokLezing& x) const {
    return x.apparaat == &x.b.veiligheid && o_.serie(blok_nummer_);
  }
  // The block being written.
  OudBlokLezing* blok() {
    return blok_nummer_ >= 1 && size_t(blok_nummer_) <= gebonden_.size() ? gebonden_[blok_nummer_ - 1].get()
                                                                         : &blok_;
  }

  template <class X>
  void eigen_rij(const OudRij<X>& r) {
    if (r.naam && !std::strcmp(r.naam, "rekenmachine")) {
      // The calculator of the current layout without the size count that closes it there.
      RegelSchrijver s;
      VeldSchrijver v(s);
      Doelen d;
      indeling_rekenmachine(v, d);
      const QList<QByteArray> r56 = s.inhoud().split('\n').mid(0, r.regels);
      for (const QByteArray& l : r56) regel(l.chopped(1));
    } else {
      Bestandsschrijver::eigen_rij(r);
    }
  }
  template <class X>
  void reserve(X& x, int grootte, const OudTabel<X>& t) {
    const int begin = regels_;
    int niet_geteld = 0;
    for (const OudRij<X>& r : t.rijen())
      if (r.formaten.bevat(o_.formaat) && r.aanwezig && r.aanwezig(x) && !r.telt_in_reserve)
        niet_geteld += r.regels;
    rijen(x, t);
    while (regels_ - begin - niet_geteld < grootte) regel("0");
  }
  void record(const char* naam, const OudRecord<OudBlokLezing>& r) {
    sectie(naam);
    rijen(*blok(), r.hoofd);
    reserve(*blok(), oud_blok_reserve(o_.formaat), r.reserve);
  }
  void schrijf_blok() {
    ++blok_nummer_;
    OudBlokLezing& x = *blok();
    sectie("blok");
    record("circuit", oud_circuitrecord());
    x.route = &x.b.kabel;
    record("route1", oud_kabelrecord_route1());
    x.route = &x.b.kabel_route2;
    record("route2", oud_kabelrecord_route2());
    x.apparaat = &x.b.veiligheid;
    record("veiligheid", oud_veiligheidrecord());
    if (o_.formaat >= 702 && o_.serie(blok_nummer_)) {
      x.apparaat = &x.b.veiligheid_serie;
      record("serie", oud_serierecord());
    }
    sectie("blokeinde");
    if (o_.formaat >= 670) regel("end_of_do_load_basis_amx_circuit_");
  }
  void blokken() {
    const int f = o_.formaat;
    sectie("blokken");
    schrijf_blok();
    schrijf_blok();
    if (f >= 751) {
      schrijf_blok();
      schrijf_blok();
    }
    schrijf_blok();
    schrijf_blok();
    for (int g = 1; g <= (f >= 741 ? 6 : f >= 705 ? 4 : 1); ++g) schrijf_blok();
    sectie("stamkabelblokken");
    // 650 to 670: trunk cable 0 only; 671: every one; from 672 after its marker when in use
    for (int t = 0; t <= (f < 671 ? 0 : stamkabel_max); ++t) {
      if (f >= 672) regel(in_gebruik(t) ? "12.5" : "0");
      if (f < 672 || in_gebruik(t)) {
        schrijf_blok();
        schrijf_blok();
      }
    }
    sectie("netwerkblokken");
    // 650 and 660: rows 1 to 100; 670 and 671: every row; from 672 after the row's name when it is a
    // name: from 701 one character or more, before two or more
    for (int r = 1; r <= (f < 670 ? 100 : verdeelnet_max); ++r) {
      QByteArray naam;
      if (o_.rijnamen.count(r))
        naam = o_.rijnamen.at(r);
      else if (std::find(o_.netwerkrijen.begin(), o_.netwerkrijen.end(), r) != o_.netwerkrijen.end())
        naam = "Row " + QByteArray::number(r);
      if (f >= 672) regel(naam);
      if (f < 672 || naam.size() >= (f >= 701 ? 1 : 2)) schrijf_blok();
    }
    schrijf_blok();
    if (f >= 680) {
      schrijf_blok();
      schrijf_blok();
    }
  }

  const OudSchrijfOpties& o_;
  RegelLezer leeg_;
  VeldLezer veldlezer_;
  Doelen doelen_;
  OudProjectLezing project_;
  std::unique_ptr<Records> records_;
  OudBlokLezing blok_;
  std::vector<std::unique_ptr<OudBlokLezing>> gebonden_;  // blocks written from their records
  int blok_nummer_ = 0;
};

}  // namespace oud_schrijven

inline OudBestand schrijf_oud_bestand(const OudSchrijfOpties& o) {
  return oud_schrijven::Schrijver(o).schrijf();
}
