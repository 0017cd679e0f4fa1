// The trunk-cable data and the network tables of the project file.
#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "model/modules.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/projectindeling.h"

// A trunk cable stores elements 0..n of its branch arrays and sub_restartL123 up to n + 1 (at most 55),
// so the file holds at most 54 branches.
constexpr int stamkabel_max_aftakkingen = 54;

template <class V>
void indeling_stamkabels(V& v, Doelen& d) {
  v.geheel_bereik(d(stamkabel_nr), 0, stamkabel_max);
  for (int t = 0; t <= stamkabel_max && !v.fout(); ++t) {
    const lijst41& bestaand = stamkabels.lees(t);
    int n = bestaand.aantal_aftakkingen;
    v.geheel_bereik(n, 0, stamkabel_max_aftakkingen);  // the writer writes a count beyond it at the limit
    n = std::clamp(n, 0, stamkabel_max_aftakkingen);
    lijst41* rij = nullptr;
    if constexpr (V::lezen) {
      // An unused trunk cable that reads as its row holds it leaves the row as it is: an untouched row
      // gets no record of its own.
      double in_gebruik = bestaand.sub_kw[0];
      v.reeel(in_gebruik);
      if (v.fout()) continue;
      if (!(in_gebruik > 0.0001) && n == bestaand.aantal_aftakkingen &&
          zelfde_bits(in_gebruik, bestaand.sub_kw[0]))
        continue;
      rij = &d.kladblok(tabelrij<V>(d, stamkabels, t));
      rij->aantal_aftakkingen = n;
      rij->sub_kw[0] = in_gebruik;
    } else {
      rij = &d.kladblok(tabelrij<V>(d, stamkabels, t));
      if constexpr (!V::schrijven) rij->aantal_aftakkingen = n;
      v.reeel(rij->sub_kw[0]);
    }
    lijst41& s = *rij;
    if (!(s.sub_kw[0] > 0.0001) || v.fout()) continue;
    auto reeksen = [&](stamkabel_reeks& r) {
      for (int j = 0; j <= n; ++j) v.reeel(r[j]);
    };
    auto getallen = [&](stamkabel_getallen& r) {
      for (int j = 0; j <= n; ++j) v.geheel(r[j]);
    };
    v.reeel(s.werkelijkebelasting);
    v.reeel(s.gelijktijdigheid);
    reeksen(s.main_kw);
    reeksen(s.main_stroom);
    reeksen(s.main_lengte);
    reeksen(s.sub_kw);
    for (int j = 1; j <= n + 1; ++j) v.boolean(s.sub_restartL123[j]);
    v.reeel(s.sub_cos_ingestelde_waarde);
    getallen(s.sub_circuit);
    reeksen(s.sub_stroom);
    reeksen(s.sub_zekering);
    getallen(s.sub_fuse_plus);
    reeksen(s.sub_lengte);
    for (int j = 0; j <= n + 1; ++j) v.tekst(s.sub_omschr[j]);
    getallen(s.sub_stamkabelnr_aftakking);
    v.reeel(s.main_zekering);
    getallen(s.main_doorsnedenr[1]);
    getallen(s.sub_doorsnedenr);
    getallen(s.main_parallel[1]);
    getallen(s.sub_parallel);
    v.geheel(s.mag_kleiner_aantal);
    v.boolean(s.mag_kleiner_check);
    v.boolean(s.met_ondersteunende_aarde);
    v.geheel(s.fase_nul_spanning);
    v.boolean(s.grootsteplus1);
    v.geheel(s.ring);
    v.geheel(s.nummerfirstpole);
    v.boolean(s.subs_met_beveiliging);
    v.boolean(s.subs_met_beveiliging_is_wijzigbaar);
  }
}

namespace {
// Columns whose texts hold decimal numbers: they take the decimal separator of the language.
bool is_getalkolom(int kolom) {
  return kolom == 4 || kolom == 8 || kolom >= 24;
}
}  // namespace

template <class V>
void indeling_netwerktabel(V& v, Doelen& d) {
  NetwerkTabel& tabel = d.kladblok(netwerk_tabel);
  if constexpr (V::lezen) {
    // A text line reads whatever it holds: a trial only needs the cells' lines to be there.
    if (d.proef()) v.lezer().sla_over(netwerk_rijen * netwerk_kolommen);
  }
  for (int r = 1; r <= netwerk_rijen && !v.fout() && !(V::lezen && d.proef()); ++r) {
    for (int c = 0; c < netwerk_kolommen; ++c) {
      if constexpr (V::schrijven) {
        // The writer only reads: an untouched row stays without storage.
        v.tekst(const_cast<QString&>(tabel.cel.lees(r)[c]));
      } else if constexpr (V::lezen) {
        // The reader gives storage only to rows that have or get a text.
        QString leeg;
        QString& cel = tabel.cel.heeft_cel(r) ? tabel.cel[r][c] : leeg;
        v.tekst(cel);
        if (is_getalkolom(c) && !cel.isEmpty()) cel = zet_decimaalteken(cel);
        if (&cel == &leeg && !leeg.isEmpty()) tabel.cel[r][c] = std::move(leeg);
      } else {
        v.tekst(tabel.cel[r][c]);
      }
    }
  }
  v.mijlpaal(Mijlpaal::na_netwerktabel);
  // Widths in logical units, so that a screen with another scaling shows the same table.
  const double factor = schermfactor > 0.01 ? schermfactor : 1.0;
  for (int c = 0; c < netwerk_kolommen; ++c) {
    double w = std::clamp(tabel.kolombreedte[c], 0, 100000) / factor;
    v.reeel(w);
    if constexpr (V::lezen) {
      if (w < 0) w = 5;
      const double pixels = std::nearbyint(w * factor);
      if (pixels > 100000) {
        v.lezer().buiten_bereik(static_cast<qint64>(std::min(pixels, 1e15)), 0, 100000);
        return;
      }
      tabel.kolombreedte[c] = static_cast<int>(pixels);
    }
  }
  v.mijlpaal(Mijlpaal::na_kolombreedten);
}

template <class V>
void indeling_netwerk_namen_tabellen(V& v, Doelen& d) {
  for (int r = 1; r <= verdeelnet_max; ++r) v.tekst(d.kladblok(verdeelnet_namen, 11)[r]);
  tekstcellen(v, d, verdeelnet_tabel_a);
  tekstcellen(v, d, verdeelnet_tabel_b);
  tekstcellen(v, d, verdeelnet_tabel_c);
}

AMPORA_INDELING_VOOR_BEIDE(indeling_stamkabels)
AMPORA_INDELING_VOOR_BEIDE(indeling_netwerktabel)
AMPORA_INDELING_VOOR_BEIDE(indeling_netwerk_namen_tabellen)
