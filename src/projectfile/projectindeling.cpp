#include "projectfile/projectindeling.h"

#include "common/instellingen.h"
#include "common/taal.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "projectfile/circuitblok.h"
#include "projectfile/projectgegevens.h"

template <class V>
void indeling_project_761(V& v, Doelen& d) {
  indeling_kop(v, d);
  v.mijlpaal(Mijlpaal::na_kop);
  indeling_circuitblokken(v, d);
  if (v.fout()) return;
  indeling_rekenparameters(v, d);
  v.mijlpaal(Mijlpaal::na_rekenparameters);
  indeling_stamkabels(v, d);
  v.mijlpaal(Mijlpaal::na_stamkabels);
  if (v.fout()) return;
  indeling_instellingen_1(v, d);
  v.mijlpaal(Mijlpaal::voor_netwerktabel);
  indeling_netwerktabel(v, d);
  if (v.fout()) return;
  indeling_instellingen_2(v, d);
  indeling_netwerk_namen_tabellen(v, d);
  if (v.fout()) return;
  indeling_instellingen_3(v, d);
  indeling_ventilatie(v, d);
  v.mijlpaal(Mijlpaal::na_ventilatie);
  indeling_user_beveiligingen(v, d);
  v.mijlpaal(Mijlpaal::na_userbeveiligingen);
  indeling_user_kabels(v, d);
  indeling_sil_verlichting_vlamboog(v, d);
  indeling_rekenmachine(v, d);
  v.mijlpaal(Mijlpaal::na_rekenmachine);
  indeling_reserve(v, d);
  v.einde("end_of_all_data", 31442);
}

template <class V>
void indeling_kop(V& v, Doelen& d) {
  // Line 2 holds the writing program's version; the reader keeps the file's.
  QString versie = versietekst;
  v.tekst(versie);
  if constexpr (V::lezen) d(bestand_versietekst) = versie;
  QString bedrijf = geef_bedrijfsnaam();  // read and dropped
  v.tekst(bedrijf);
  int& taal = d(taal_berekening);
  v.geheel(taal);
  int& keuze = d(taal_keuze);
  v.geheel(keuze);
  if constexpr (V::lezen) {
    check_index_0_tot_5(taal);
    check_index_0_tot_5(keuze);
  }
  // The country of the file; an unknown code leaves the country as it is.
  int land = land_index;
  v.geheel(land);
  if constexpr (V::lezen)
    if (!geef_landnaam(land, 1, true).isEmpty()) d(land_bestand) = land;
  lijst110& p = d(projektinfo);
  v.tekst(p.omschrijving);
  v.tekst(p.projektnaam);
  v.tekst(p.projektnummer);
  v.tekst(p.engineer);
  v.tekst(p.checked_by);
  v.tekst(p.datum);
  v.boolean(p.print_toelichting1);
  v.boolean(d(usertypen_gewijzigd));
}

namespace {
template <class V>
void blok(V& v, Doelen& d, lijst1& c, lijst2& k, lijst2& k2, lijst5& veiligheid, lijst5& serie, int module,
          int deel) {
  // Where one record is both device and device in series, the trial keeps them one record too.
  lijst5& dv = d.kladblok(veiligheid, 3);
  lijst5& ds = &veiligheid == &serie ? dv : d.kladblok(serie, 4);
  indeling_circuitblok(v, Circuitblok{d.kladblok(c, 0), d.kladblok(k, 1), d.kladblok(k2, 2), dv, ds}, module,
                       deel);
}
}  // namespace

template <class V>
void indeling_circuitblokken(V& v, Doelen& d) {
  blok(v, d, enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid, enkel_veiligheid_serie, 1, 0);
  blok(v, d, voorbeveiliging_circuit, voorbeveiliging_kabel, voorbeveiliging_kabel_route2, voorbeveiliging,
       voorbeveiliging_serie, 1, 0);
  blok(v, d, fo_voor_circuit, kabel_voor_FO, kabel_voor_FO_route2, fo_voor_veiligheid, fo_voor_veiligheid, 1,
       0);
  blok(v, d, fo_achter_circuit, kabel_achter_FO, kabel_achter_FO_route2, fo_achter_veiligheid,
       fo_achter_veiligheid, 1, 0);
  blok(v, d, trafo_hs_circuit, trafo_hs_kabel, trafo_hs_kabel_route2, trafo_hs_veiligheid,
       trafo_hs_veiligheid_serie, 3, 31);
  blok(v, d, trafo_circuit, trafo_kabel, trafo_kabel_route2, trafo_veiligheid, trafo_veiligheid_serie, 3, 32);
  for (int g = 1; g <= aantal_generatoren_max; ++g)
    blok(v, d, generator_circuits[g], generator_kabels[g], generator_kabels_route2[g],
         generator_veiligheden[g], generator_veiligheden_serie[g], 3, 33);
  v.mijlpaal(Mijlpaal::na_generatoren);
  for (int t = 0; t <= stamkabel_max && !v.fout(); ++t) {
    // A trunk cable whose first power is above 1e-4 is in use and has its two blocks.
    double in_gebruik = 0;
    if constexpr (V::lezen) {
      // A value equal to the row's leaves an untouched row without a record of its own.
      in_gebruik = stamkabels.lees(t).sub_kw[0];
      v.reeel(in_gebruik);
      if (!zelfde_bits(in_gebruik, stamkabels.lees(t).sub_kw[0]))
        d.kladblok(tabelrij<V>(d, stamkabels, t)).sub_kw[0] = in_gebruik;
    } else {
      double& w = d.kladblok(tabelrij<V>(d, stamkabels, t)).sub_kw[0];
      v.reeel(w);
      in_gebruik = w;
    }
    if (in_gebruik > 0.0001) {
      blok(v, d, tabelrij<V>(d, stamkabel_blok40_circuits, t), tabelrij<V>(d, stamkabel_blok40_kabels, t),
           tabelrij<V>(d, stamkabel_blok40_kabels_route2, t), tabelrij<V>(d, stamkabel_blok40_veiligheden, t),
           tabelrij<V>(d, stamkabel_blok40_veiligheden_serie, t), 4, 41);
      blok(v, d, tabelrij<V>(d, stamkabel_blok41_circuits, t), tabelrij<V>(d, stamkabel_blok41_kabels, t),
           tabelrij<V>(d, stamkabel_blok41_kabels_route2, t), tabelrij<V>(d, stamkabel_blok41_veiligheden, t),
           tabelrij<V>(d, stamkabel_blok41_veiligheden_serie, t), 4, 42);
    }
  }
  for (int r = 1; r <= verdeelnet_max && !v.fout(); ++r) {
    // A network row with a name has its block.
    QString& naam = d.kladblok(verdeelnet_namen[r], 10);
    v.tekst(naam);
    if (!naam.isEmpty())
      blok(v, d, tabelrij<V>(d, verdeelnet_circuits, r), tabelrij<V>(d, verdeelnet_kabels, r),
           tabelrij<V>(d, verdeelnet_kabels_route2, r), tabelrij<V>(d, verdeelnet_veiligheden, r),
           tabelrij<V>(d, verdeelnet_veiligheden_serie, r), 5, 51);
  }
  blok(v, d, verdeelnet_voeding_circuit, verdeelnet_voeding_kabel, verdeelnet_voeding_kabel_route2,
       verdeelnet_voeding_veiligheid, verdeelnet_voeding_veiligheid_serie, 5, 50);
  blok(v, d, pv_blok80_circuit, pv_blok80_kabel, pv_blok80_kabel_route2, pv_blok80_veiligheid,
       pv_blok80_veiligheid_serie, 8, 81);
  blok(v, d, pv_blok81_circuit, pv_blok81_kabel, pv_blok81_kabel_route2, pv_blok81_veiligheid,
       pv_blok81_veiligheid_serie, 8, 82);
  v.mijlpaal(Mijlpaal::na_pv);
}

AMPORA_INDELING_VOOR_BEIDE(indeling_project_761)
AMPORA_INDELING_VOOR_BEIDE(indeling_kop)
AMPORA_INDELING_VOOR_BEIDE(indeling_circuitblokken)
