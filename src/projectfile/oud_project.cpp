// The file readers of the formats 720 to 760: their frame, header, module blocks and tail.
#include "projectfile/oud_project.h"

#include <QStringList>

#include "common/instellingen.h"
#include "common/taal.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "projectfile/oud_blok.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/projectindeling.h"

namespace {

constexpr Formaten alle = formaten(650, 760);
constexpr Formaten vanaf_720 = formaten(720, 760);

#define DOEL(object) [](OudProjectLezing& x, int) { return &x.d.kladblok(object); }
#define INFO(veld) [](OudProjectLezing& x, int) { return &x.d.kladblok(projektinfo).veld; }

void taal_0_tot_5(OudProjectLezing&, void* p, int) {
  check_index_0_tot_5(waarde_van<int>(p));
}

OudTabel<OudProjectLezing> maak_kop() {
  OudTabel<OudProjectLezing> t;
  t.weg(formaten(710, 711), OudSoort::tekst)
      .tekst(vanaf_720, DOEL(bestand_versietekst))
      .haak([](OudProjectLezing& x, void* p, int) { x.versietekst = waarde_van<QString>(p); })
      .benoem("versietekst")
      .weg(vanaf_720, OudSoort::tekst)  // the writer's company name
      // 650 and 660 stored any number here; the program's languages are 0 to 5 in every format
      .geheel(alle, DOEL(taal_berekening))
      .haak(taal_0_tot_5)
      .benoem("taal")
      .geheel(alle, DOEL(taal_keuze))
      .haak(taal_0_tot_5)
      .benoem("taal")
      .weg(formaten(740, 760), OudSoort::geheel)
      .benoem("land")
      .haak([](OudProjectLezing& x, void* p, int) {  // a country this program does not know changes nothing
        const int land = waarde_van<int>(p);
        if (!geef_landnaam(land, 1, true).isEmpty()) x.d.kladblok(land_bestand) = land;
      })
      .tekst(alle, INFO(omschrijving))
      .tekst(alle, INFO(projektnaam))
      .tekst(alle, INFO(projektnummer))
      .tekst(alle, INFO(engineer))
      .tekst(alle, INFO(checked_by))
      .tekst(alle, INFO(datum))
      .boolean(vanaf_720, DOEL(usertypen_gewijzigd));
  return t;
}

#undef DOEL
#undef INFO

// One block; in a trial its records are scratch records (one set, reused block after block).
void blok(OudProjectLezing& x, lijst1& c, lijst2& k, lijst2& k2, lijst5& veiligheid, lijst5& serie,
          int module, int deel) {
  Doelen& d = x.d;
  lijst5& dv = d.kladblok(veiligheid, 3);
  lijst5& ds = &veiligheid == &serie ? dv : d.kladblok(serie, 4);
  do_load_basis_amx_circuit_oud(x.formaat, x.versietekst, module, deel, x.v,
                                Circuitblok{d.kladblok(c, 0), d.kladblok(k, 1), d.kladblok(k2, 2), dv, ds});
}

}  // namespace

const OudTabel<OudProjectLezing>& oud_kop() {
  return eenmalig<maak_kop>();
}

int oud_eindfout_data(int formaat) {
  // 670 to 711 count their end-of-data markers from 1 on.
  static constexpr int eerdere[] = {670, 671, 672, 680, 681, 700, 701, 702, 703, 704, 705, 706, 710, 711};
  for (int i = 0; i < 14; ++i)
    if (eerdere[i] == formaat) return 1 + i;
  switch (formaat) {
    case 720:
      return 15;
    case 721:
      return 16;
    case 730:
      return 17;
    case 751:
      return 31438;
    case 760:
      return 31440;
    default:
      return 18;
  }
}

int oud_eindfout_memo(int formaat) {
  return formaat == 751 ? 31439 : formaat == 760 ? 31441 : 0;
}

void lees_oud_kop(OudProjectLezing& x) {
  lees_sectie(x, als_761_vanaf::kop, indeling_kop<VeldLezer>, oud_kop());
}

void lees_oud_circuitblokken(OudProjectLezing& x) {
  Doelen& d = x.d;
  RegelLezer& l = x.lezer();
  const int f = x.formaat;
  // From 711 the blocks carry part numbers of their own and the high-voltage cable comes first.
  const bool eigen_delen = f >= 711;
  auto deel = [eigen_delen](int nummer) { return eigen_delen ? nummer : 0; };
  blok(x, enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid, enkel_veiligheid_serie, 1, 0);
  blok(x, voorbeveiliging_circuit, voorbeveiliging_kabel, voorbeveiliging_kabel_route2, voorbeveiliging,
       voorbeveiliging_serie, 1, 0);
  if (f >= 751) {
    blok(x, fo_voor_circuit, kabel_voor_FO, kabel_voor_FO_route2, fo_voor_veiligheid, fo_voor_veiligheid, 1,
         0);
    blok(x, fo_achter_circuit, kabel_achter_FO, kabel_achter_FO_route2, fo_achter_veiligheid,
         fo_achter_veiligheid, 1, 0);
  }
  for (int i = 0; i < 2; ++i) {
    if ((i == 0) == eigen_delen)
      blok(x, trafo_hs_circuit, trafo_hs_kabel, trafo_hs_kabel_route2, trafo_hs_veiligheid,
           trafo_hs_veiligheid_serie, 3, deel(31));
    else
      blok(x, trafo_circuit, trafo_kabel, trafo_kabel_route2, trafo_veiligheid, trafo_veiligheid_serie, 3,
           deel(32));
  }
  const int generatoren = f >= 741 ? 6 : f >= 705 ? 4 : 1;
  for (int g = 1; g <= generatoren; ++g)
    blok(x, generator_circuits[g], generator_kabels[g], generator_kabels_route2[g], generator_veiligheden[g],
         generator_veiligheden_serie[g], 3, deel(33));
  // Up to 670 the file holds trunk cable 0 only, in 671 every trunk cable; from 672 a trunk cable whose
  // first branch power is above 1e-4 is in use and has its two blocks.
  for (int t = 0; t <= (f < 671 ? 0 : stamkabel_max) && !x.fout(); ++t) {
    if (f >= 672) {
      const double in_gebruik = l.reeel_strikt();
      if (x.fout()) return;
      d.kladblok(stamkabels[t]).sub_kw[0] = in_gebruik;
      if (!(in_gebruik > 0.0001)) continue;
    }
    blok(x, stamkabel_blok40_circuits[t], stamkabel_blok40_kabels[t], stamkabel_blok40_kabels_route2[t],
         stamkabel_blok40_veiligheden[t], stamkabel_blok40_veiligheden_serie[t], 4, deel(41));
    blok(x, stamkabel_blok41_circuits[t], stamkabel_blok41_kabels[t], stamkabel_blok41_kabels_route2[t],
         stamkabel_blok41_veiligheden[t], stamkabel_blok41_veiligheden_serie[t], 4, deel(42));
  }
  // Up to 671 every row has its block (650 and 660 hold rows 1 to 100); from 672 the row's name comes
  // first and a row with a name has its block: from 701 any name (blanks count), before at least two
  // characters. The writers of 672 to 700 wrote no block for a one-character name; that stays so.
  const int rijen = f < 670 ? 100 : verdeelnet_max;
  const int kortste_naam = f >= 701 ? 1 : 2;
  for (int r = 1; r <= rijen && !x.fout(); ++r) {
    if (f >= 672) {
      const QStringView naam = l.regel();
      if (x.fout()) return;
      QString& rijnaam = d.kladblok(verdeelnet_namen[r], 10);
      rijnaam = naam.toString();
      if (rijnaam.size() < kortste_naam) continue;
    }
    blok(x, verdeelnet_circuits[r], verdeelnet_kabels[r], verdeelnet_kabels_route2[r],
         verdeelnet_veiligheden[r], verdeelnet_veiligheden_serie[r], 5, 51);
  }
  blok(x, verdeelnet_voeding_circuit, verdeelnet_voeding_kabel, verdeelnet_voeding_kabel_route2,
       verdeelnet_voeding_veiligheid, verdeelnet_voeding_veiligheid_serie, 5, 50);
  if (f < 680) return;
  blok(x, pv_blok80_circuit, pv_blok80_kabel, pv_blok80_kabel_route2, pv_blok80_veiligheid,
       pv_blok80_veiligheid_serie, 8, deel(81));
  blok(x, pv_blok81_circuit, pv_blok81_kabel, pv_blok81_kabel_route2, pv_blok81_veiligheid,
       pv_blok81_veiligheid_serie, 8, deel(82));
}

void lees_oud_staart(OudProjectLezing& x) {
  if (x.formaat >= 670) x.v.einde("end_of_all_data", oud_eindfout_data(x.formaat));
  x.v.einde("MEMO", oud_eindfout_memo(x.formaat));
  if (x.fout()) return;
  // Every line after the marker is a line of notes pad 1; these formats have no second pad, and the
  // second pad of the project loaded before must not stay.
  QStringList regels;
  QStringView regel;
  while (x.lezer().probeer_regel(regel))
    if (!x.proef()) regels.append(regel.toString());
  if (x.proef()) return;
  zet_notitieregels(1, regels);
  zet_notitieregels(2, {});
  if (x.formaat < 711) bestand_versietekst.clear();  // these files name no writer
}

void laad_versie_oud(VeldLezer& v, Doelen& d, int formaat) {
  OudProjectLezing x(v, d, formaat);
  lees_oud_kop(x);
  v.mijlpaal(Mijlpaal::na_kop);
  if (!v.fout()) lees_oud_circuitblokken(x);
  v.mijlpaal(Mijlpaal::na_pv);
  if (!v.fout()) lees_oud_parameters(x);
  if (!v.fout()) lees_oud_instellingen(x);
  if (!v.fout()) lees_oud_ventilatie_usertypen(x);
  if (!v.fout()) lees_oud_slot(x);
  if (!v.fout()) lees_oud_staart(x);
}
