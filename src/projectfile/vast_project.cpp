// The frame of the fixed-layout formats: header, the order of the sections, the tail and the notes.
#include "projectfile/vast_project.h"

#include <QStringList>

#include "common/instellingen.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/projektinfo.h"
#include "projectfile/projectgegevens.h"

namespace {

constexpr Formaten alle = formaten(564, 642);
constexpr Formaten vanaf_577 = formaten(577, 642);

#define DOEL(object) [](VastLezing& x, int) { return &x.d.kladblok(object); }
#define INFO(veld) [](VastLezing& x, int) { return &x.d.kladblok(projektinfo).veld; }

// The header: the project texts; 571 to 576 add the calculation's language after them, from 577 it
// comes first with the language of the report, and the checker joins the texts.
OudTabel<VastLezing> maak_kop() {
  OudTabel<VastLezing> t;
  t.geheel(vanaf_577, DOEL(taal_berekening))
      .haak(vast_taal_berekening)
      .benoem("taal")
      .geheel(vanaf_577, DOEL(taal_keuze))
      .haak([](VastLezing&, void* p, int) { check_index_0_tot_5(waarde_van<int>(p)); })
      .benoem("taal")
      .tekst(alle, INFO(omschrijving))
      .tekst(alle, INFO(projektnaam))
      .tekst(alle, INFO(projektnummer))
      .tekst(alle, INFO(engineer))
      .tekst(vanaf_577, INFO(checked_by))
      .tekst(alle, INFO(datum))
      .geheel(formaten(571, 576), DOEL(taal_berekening))
      .haak(vast_taal_berekening)
      .benoem("taal");
  return t;
}

#undef DOEL
#undef INFO

void lees_tabel(VastLezing& x, const OudTabel<VastLezing>& t) {
  if (!x.fout()) lees_rijen(x, t);
}

// The marker and the notes: every line after it is a line of notes pad 1, up to a Ctrl-Z that ends
// the file for the writers of that time. These formats have no second pad, and the second pad of the
// project loaded before must not stay. Before 590 the marker line holds anything.
void lees_staart(VastLezing& x) {
  if (x.formaat < 590)
    x.lezer().regel();
  else
    x.v.einde("MEMO");
  if (x.fout() || x.proef()) return;
  QStringList regels;
  QStringView regel;
  while (x.lezer().probeer_regel(regel)) {
    const qsizetype einde = regel.indexOf(QChar(0x1A));
    if (einde >= 0) {
      if (einde > 0) regels.append(regel.left(einde).toString());
      break;
    }
    regels.append(regel.toString());
  }
  zet_notitieregels(1, regels);
  zet_notitieregels(2, {});
  bestand_versietekst.clear();  // these files name no writer
}

}  // namespace

const OudTabel<VastLezing>& vast_kop() {
  return eenmalig<maak_kop>();
}

void vast_taal_berekening(VastLezing& x, void* p, int) {
  check_index_0_tot_5(waarde_van<int>(p));
  x.taal = waarde_van<int>(p);
}

Blokrecords vast_records(Vastdoel doel, int nr) {
  switch (doel) {
    case Vastdoel::enkel:
      return {&enkel_circuit, &enkel_kabel, &enkel_kabel_route2, &enkel_veiligheid};
    case Vastdoel::voorbeveiliging:
      return {&voorbeveiliging_circuit, &voorbeveiliging_kabel, &voorbeveiliging_kabel_route2,
              &voorbeveiliging};
    case Vastdoel::trafo:
      return {&trafo_circuit, &trafo_kabel, &trafo_kabel_route2, &trafo_veiligheid};
    case Vastdoel::generator:
      return {&generator_circuits.at(nr), &generator_kabels.at(nr), &generator_kabels_route2.at(nr),
              &generator_veiligheden.at(nr)};
    case Vastdoel::trafo_hs:
      return {&trafo_hs_circuit, &trafo_hs_kabel, &trafo_hs_kabel_route2, &trafo_hs_veiligheid};
    case Vastdoel::stam40:
      return {&stamkabel_blok40_circuits.at(nr), &stamkabel_blok40_kabels.at(nr),
              &stamkabel_blok40_kabels_route2.at(nr), &stamkabel_blok40_veiligheden.at(nr)};
    case Vastdoel::stam41:
      return {&stamkabel_blok41_circuits.at(nr), &stamkabel_blok41_kabels.at(nr),
              &stamkabel_blok41_kabels_route2.at(nr), &stamkabel_blok41_veiligheden.at(nr)};
    case Vastdoel::voeding:
      return {&verdeelnet_voeding_circuit, &verdeelnet_voeding_kabel, &verdeelnet_voeding_kabel_route2,
              &verdeelnet_voeding_veiligheid};
    case Vastdoel::netwerkrij:
    case Vastdoel::weg:  // has no records of its own: see VastLezing::kies_blok
      break;
  }
  return {&verdeelnet_circuits.at(nr), &verdeelnet_kabels.at(nr), &verdeelnet_kabels_route2.at(nr),
          &verdeelnet_veiligheden.at(nr)};
}

void VastLezing::kies_blok(Vastdoel d_, int nr) {
  doel = d_;
  if (d_ == Vastdoel::weg) {
    circuit = &weg_circuit;
    kabel = &weg_kabel;
    kabel2 = &weg_kabel2;
    apparaat = &weggooi;
    return;
  }
  const Blokrecords r = vast_records(d_, nr);
  circuit = &d.kladblok(*r.circuit);
  kabel = &d.kladblok(*r.kabel);
  kabel2 = &d.kladblok(*r.kabel_route2);
  apparaat = &d.kladblok(*r.veiligheid);
}

namespace {
Blokrecords records_op(int index) {
  return vast_records(static_cast<Vastdoel>(index / 10000), index % 10000);
}
}  // namespace

lijst1& circuit_op(VastLezing& x, int index) {
  return x.d.kladblok(*records_op(index).circuit);
}
lijst2& kabel_op(VastLezing& x, int index) {
  return x.d.kladblok(*records_op(index).kabel);
}
lijst2& kabel2_op(VastLezing& x, int index) {
  return x.d.kladblok(*records_op(index).kabel_route2);
}
lijst5& veiligheid_op(VastLezing& x, int index) {
  return x.d.kladblok(*records_op(index).veiligheid);
}

void laad_versie_vast(VeldLezer& v, Doelen& d, int formaat) {
  VastLezing x(v, d, formaat);
  lees_tabel(x, vast_kop());
  v.mijlpaal(Mijlpaal::na_kop);
  lees_vast_blokken(x, Bloksectie::circuits);
  lees_vast_blokken(x, Bloksectie::kabels);
  lees_vast_blokken(x, Bloksectie::veiligheden);
  v.mijlpaal(Mijlpaal::na_pv);
  lees_tabel(x, vast_parameters());
  lees_tabel(x, vast_stamkabel());
  v.mijlpaal(Mijlpaal::na_stamkabels);
  lees_tabel(x, vast_projectblokken());
  lees_tabel(x, vast_extrakabels());
  v.mijlpaal(Mijlpaal::voor_netwerktabel);
  if (!x.fout()) lees_vast_raster(x);
  lees_tabel(x, vast_kolombreedten());
  v.mijlpaal(Mijlpaal::na_kolombreedten);
  lees_tabel(x, vast_netwerktabellen());
  lees_tabel(x, vast_instellingen());
  lees_tabel(x, vast_ventilatie());
  v.mijlpaal(Mijlpaal::na_ventilatie);
  lees_tabel(x, vast_usertypen());
  lees_tabel(x, vast_user_kabels());
  lees_tabel(x, vast_sil_verlichting());
  v.mijlpaal(Mijlpaal::na_rekenmachine);
  if (!x.fout()) lees_reserve(x, vast_eindreserve_grootte(formaat), vast_eindreserve());
  if (!x.fout()) lees_staart(x);
}

Formaatlezer vaste_indeling_lezer(int formaat) {
  switch (formaat) {
    case 564:
      return laad_versie_564;
    case 565:
      return laad_versie_565;
    case 566:
      return laad_versie_566;
    case 567:
      return laad_versie_567;
    case 568:
      return laad_versie_568;
    case 569:
      return laad_versie_569;
    case 570:
      return laad_versie_570;
    case 571:
      return laad_versie_571;
    case 572:
      return laad_versie_572;
    case 573:
      return laad_versie_573;
    case 574:
      return laad_versie_574;
    case 575:
      return laad_versie_575;
    case 576:
      return laad_versie_576;
    case 577:
      return laad_versie_577;
    case 580:
      return laad_versie_580;
    case 581:
      return laad_versie_581;
    case 590:
      return laad_versie_590;
    case 591:
      return laad_versie_591;
    case 592:
      return laad_versie_592;
    case 600:
      return laad_versie_600;
    case 601:
      return laad_versie_601;
    case 602:
      return laad_versie_602;
    case 603:
      return laad_versie_603;
    case 610:
      return laad_versie_610;
    case 620:
      return laad_versie_620;
    case 621:
      return laad_versie_621;
    case 630:
      return laad_versie_630;
    case 631:
      return laad_versie_631;
    case 632:
      return laad_versie_632;
    case 633:
      return laad_versie_633;
    case 640:
      return laad_versie_640;
    case 641:
      return laad_versie_641;
    case 642:
      return laad_versie_642;
    default:
      return nullptr;
  }
}
