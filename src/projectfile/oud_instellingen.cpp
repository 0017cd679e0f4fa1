// The project settings, the network grid and tables of the formats 720 to 760.
#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/oud_project.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/projectindeling.h"

namespace {

constexpr Formaten alle = formaten(720, 760);

#define DOEL(object) [](OudProjectLezing& x, int) { return &x.d.kladblok(object); }

OudTabel<OudProjectLezing> maak_instellingen_2() {
  OudTabel<OudProjectLezing> t;
  t.boolean(alle, DOEL(projectvlag_a))
      .geheel(alle, DOEL(doorsnedetabel_mm2_1))
      .geheel(alle, DOEL(doorsnedetabel_mm2_2))
      .geheel(alle, DOEL(doorsnedetabel_mm2_3))
      .geheel(alle, DOEL(doorsnedetabel_mm2_4))
      .geheel(alle, DOEL(doorsnedetabel_mm2_5))
      .geheel(alle, DOEL(doorsnedetabel_mm2_6))
      .geheel(alle, DOEL(doorsnedetabel_mm2_7))
      .geheel(alle, DOEL(doorsnedetabel_mm2_8))
      .boolean(alle, DOEL(projectvlag_l))
      .boolean(alle, DOEL(projectvlag_m))
      .boolean(alle, DOEL(projectvlag_s))
      .boolean(alle, DOEL(selectiviteit_afdrukken))
      .boolean(alle,
               [](OudProjectLezing& x, int) { return &x.d.kladblok(enkel_kabel).brandklassen.printen; });
  return t;
}

OudTabel<OudProjectLezing> maak_instellingen_3() {
  OudTabel<OudProjectLezing> t;
  t.geheel(alle, [](OudProjectLezing& x, int) { return &x.d.kladblok(projectblok_b).veld_1; })
      .boolean(alle, [](OudProjectLezing& x, int) { return &x.d.kladblok(projectblok_b).veld_2; })
      .reeel(formaten(751, 760),
             [](OudProjectLezing& x, int) { return &x.d.kladblok(voorbeveiliging_circuit).nom_stroom; })
      .geheel(formaten(751, 760), DOEL(fo_kabeldeel))
      .haak([](OudProjectLezing&, void* p, int) {  // the cable after the converter is not shown on opening
        if (waarde_van<int>(p) == 2) waarde_van<int>(p) = 1;
      })
      .reeel(formaten(751, 760), DOEL(fo_capacitieve_stroom_a))
      .reeel(formaten(751, 760), DOEL(fo_capacitieve_stroom_b))
      .reeel(formaten(751, 760), DOEL(fo_waarde_c))
      .boolean(alle, DOEL(projectvlag_b))
      .boolean(alle, DOEL(projectvlag_c))
      .boolean(alle, DOEL(projectvlag_d))
      .boolean(alle, DOEL(projectvlag_e))
      .reeel(alle, DOEL(kwh_tarief))
      .reeel(alle, [](OudProjectLezing& x, int) { return &x.d.kladblok(enkel_circuit).bedrijfs_uren; })
      .reeel(alle, [](OudProjectLezing& x,
                      int) { return &x.d.kladblok(enkel_circuit).werkelijke_werktuig_belasting; })
      .reeel(alle, [](OudProjectLezing& x, int) { return &x.d.kladblok(enkel_circuit).bedrijfs_uren_jaren; })
      .reeel(formaten(720, 741), DOEL(prijsmontageuur))
      .weg(formaat(750), OudSoort::reeel)
      .geheel_uit_reeel(formaten(720, 741), DOEL(prijskorting))
      .weg(formaat(750), OudSoort::reeel)
      .weg(formaten(720, 750), OudSoort::boolean)
      .weg(formaten(720, 750), OudSoort::boolean)
      .weg(formaten(720, 750), OudSoort::tekst)
      .weg(formaten(720, 750), OudSoort::boolean)
      .weg(formaten(720, 750), OudSoort::boolean)
      .geheel(alle, DOEL(advancedmode))
      .bereik(0, 2, true)
      .geheel(alle, DOEL(projectwaarde_a))
      .geheel(alle, DOEL(trafo_koppeling_aan))
      .geheel(alle, DOEL(projectwaarde_b))
      .geheel(alle, DOEL(keuze_drie_twee_fasen_kortsluiting))
      .geheel(alle, DOEL(kabel_parallel_max))
      .bereik(0, 10000)  // as the current format: the sizing loops up to it
      .weg(alle, OudSoort::reeel)
      .reeel(alle, DOEL(Imax_bij_magnvertraagd))
      .geheel(alle, DOEL(kortsluitlengte_factor))
      .boolean(alle, DOEL(trafo_gekoppeld_enkel))
      .boolean(alle, [](OudProjectLezing& x, int) { return &x.d.kladblok(trafo_gekoppeld_stamkabel)[0]; })
      .boolean(alle, DOEL(trafo_gekoppeld_verdeelnet))
      .boolean(alle, DOEL(projectvlag_g))
      .boolean(formaten(751, 760), DOEL(projectvlag_q))
      .boolean(alle, DOEL(projectvlag_p))
      .boolean(alle, DOEL(projectvlag_h))
      .boolean(alle, DOEL(projectvlag_i))
      .boolean(alle, DOEL(projectvlag_j))
      .boolean(alle, DOEL(eenheden_metrisch));  // the unit line: the metric flag, as in the current format
  return t;
}

#undef DOEL

bool is_bekend_scherm(int scherm) {
  return scherm == 0 || scherm == 1 || (scherm >= 12 && scherm <= 14) || scherm == 99;
}

// Columns whose texts hold decimal numbers: they take the decimal separator of the language.
bool is_getalkolom(int kolom) {
  return kolom == 4 || kolom == 8 || kolom >= 24;
}

}  // namespace

const OudTabel<OudProjectLezing>& oud_instellingen_2() {
  return eenmalig<maak_instellingen_2>();
}

const OudTabel<OudProjectLezing>& oud_instellingen_3() {
  return eenmalig<maak_instellingen_3>();
}

void lees_oud_netwerkrooster(OudProjectLezing& x) {
  NetwerkTabel& tabel = x.d.kladblok(netwerk_tabel);
  RegelLezer& l = x.lezer();
  for (int r = 1; r <= netwerk_rijen; ++r)
    for (int c = 0; c < netwerk_kolommen; ++c) {
      if (c == 26) continue;  // not in these formats
      const QStringView regel = l.regel();
      if (l.fout()) return;
      QString& cel = tabel.cel[r][c];
      cel = regel.toString();
      if (is_getalkolom(c) && !cel.isEmpty()) cel = zet_decimaalteken(cel);
    }
  if (!x.proef())
    for (int r = 1; r <= netwerk_rijen; ++r) tabel.cel[r][26].clear();
  // Widths of the columns 0 to 26, in pixels of a screen of their day: up to 741 scaled by 0.89 on a
  // screen with a larger factor and never below 20; from 750 scaled by the screen factor.
  const double factor_oud = schermfactor > 1.001 ? schermfactor * 0.89 : 1.0;
  for (int c = 0; c <= 26; ++c) {
    double w = l.reeel_strikt();
    if (l.fout()) return;
    double pixels = 0;
    if (x.formaat <= 741)
      pixels = (w < 10 ? 20 : w) * factor_oud;
    else
      pixels = (w < 0 ? 5 : w) * schermfactor;
    tabel.kolombreedte[c] = static_cast<int>(std::nearbyint(std::clamp(pixels, 0.0, 100000.0)));
  }
}

void lees_oud_instellingen(OudProjectLezing& x) {
  // A screen this program does not know is not recalculated: the value before the load stays.
  const int scherm = huidig_scherm;
  indeling_instellingen_1(x.v, x.d);
  if (!x.proef() && !is_bekend_scherm(huidig_scherm)) huidig_scherm = scherm;
  x.v.mijlpaal(Mijlpaal::voor_netwerktabel);
  if (!x.fout()) lees_oud_netwerkrooster(x);
  x.v.mijlpaal(Mijlpaal::na_kolombreedten);
  if (x.fout()) return;
  lees_sectie(x, als_761_vanaf::instellingen_2, indeling_instellingen_2<VeldLezer>, oud_instellingen_2());
  if (!x.proef()) projectvlag_k = false;
  if (!x.fout()) indeling_netwerk_namen_tabellen(x.v, x.d);
  if (x.fout()) return;
  if (x.formaat < als_761_vanaf::instellingen_3) {
    lees_rijen(x, oud_instellingen_3());
    return;
  }
  const int modus = advancedmode;
  indeling_instellingen_3(x.v, x.d);
  if (!x.proef() && (advancedmode < 0 || advancedmode > 2)) advancedmode = modus;
}
