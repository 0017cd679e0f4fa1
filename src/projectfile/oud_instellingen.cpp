// The project settings, the network grid and tables of the formats 650 to 760.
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

constexpr Formaten alle = formaten(650, 760);
constexpr Formaten vanaf_720 = formaten(720, 760);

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
      .boolean(formaten(710, 711), DOEL(limiet_in_kortsluitlengte))
      .boolean(vanaf_720, DOEL(selectiviteit_afdrukken))
      .boolean(formaten(681, 760),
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
      .reeel(formaten(650, 741), DOEL(prijsmontageuur))
      .weg(formaat(750), OudSoort::reeel)
      .geheel_uit_reeel(formaten(650, 741), DOEL(prijskorting))
      .weg(formaat(750), OudSoort::reeel)
      .weg(formaten(650, 750), OudSoort::boolean)
      .weg(formaten(650, 750), OudSoort::boolean)
      .weg(formaten(650, 750), OudSoort::tekst)
      .weg(formaten(650, 750), OudSoort::boolean)
      .weg(formaten(650, 750), OudSoort::boolean)
      .geheel(alle, DOEL(advancedmode))
      .bereik(0, 2, true)
      .geheel(alle, DOEL(projectwaarde_a))
      .geheel(formaten(711, 760), DOEL(trafo_koppeling_aan))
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
      .weg(formaten(650, 706), OudSoort::tekst)
      .boolean(alle, DOEL(projectvlag_g))
      .boolean(formaten(751, 760), DOEL(projectvlag_q))
      .boolean(formaten(700, 760), DOEL(projectvlag_p))
      .boolean(alle, DOEL(projectvlag_h))
      .boolean(alle, DOEL(projectvlag_i))
      .boolean(alle, DOEL(projectvlag_j))
      // the unit line: the metric flag, as in the current format
      .boolean(formaten(711, 760), DOEL(eenheden_metrisch));
  return t;
}

#undef DOEL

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

const std::vector<int>& oud_netwerkkolommen(int formaat) {
  // Column 26 is in none of these formats; up to 680 a dropped line stands between columns 24 and 25.
  static const std::vector<int> tot_680 = {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 13, 14,
                                           15, 16, 17, 18, 20, 21, 22, 23, 24, -1, 25, 27};
  static const std::vector<int> tot_700 = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13,
                                           14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 27};
  static const std::vector<int> met_19 = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13,
                                          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27};
  static const std::vector<int> vanaf_702 = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                             14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27};
  return formaat <= 680 ? tot_680 : formaat <= 700 ? tot_700 : formaat == 701 ? met_19 : vanaf_702;
}

int oud_netwerkbreedten(int formaat) {
  return formaat <= 700 ? 25 : formaat == 701 ? 26 : 27;
}

void lees_oud_netwerkrooster(OudProjectLezing& x) {
  NetwerkTabel& tabel = x.d.kladblok(netwerk_tabel);
  RegelLezer& l = x.lezer();
  const std::vector<int>& kolommen = oud_netwerkkolommen(x.formaat);
  for (int r = 1; r <= netwerk_rijen; ++r)
    for (int c : kolommen) {
      const QStringView regel = l.regel();
      if (l.fout()) return;
      if (c < 0) continue;
      if (regel.isEmpty() && !tabel.cel.heeft_cel(r)) continue;
      QString& cel = tabel.cel[r][c];
      cel = regel.toString();
      if (is_getalkolom(c) && !cel.isEmpty()) cel = zet_decimaalteken(cel);
    }
  // The cells of columns the format lacks belong to this project too: they are empty.
  if (!x.proef()) {
    std::array<bool, netwerk_kolommen> in_bestand{};
    for (int c : kolommen)
      if (c >= 0) in_bestand[c] = true;
    for (int r = 1; r <= netwerk_rijen; ++r)
      for (int c = 0; c < netwerk_kolommen; ++c)
        if (!in_bestand[c] && tabel.cel.heeft_cel(r)) tabel.cel[r][c].clear();
  }
  // Widths of the first columns, in pixels of a screen of their day: up to 741 scaled by 0.89 on a
  // screen with a larger factor and never below 20; from 750 scaled by the screen factor.
  const double factor_oud = schermfactor > 1.001 ? schermfactor * 0.89 : 1.0;
  for (int c = 0; c < oud_netwerkbreedten(x.formaat); ++c) {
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

namespace {

// Up to 660 the file names network rows 1 to 100.
void lees_oud_netwerk_namen_tabellen(OudProjectLezing& x) {
  if (x.formaat >= 670) {
    indeling_netwerk_namen_tabellen(x.v, x.d);
    return;
  }
  for (int r = 1; r <= 100; ++r) x.v.tekst(x.d.kladblok(verdeelnet_namen, 11)[r]);
  tekstcellen(x.v, x.d, verdeelnet_tabel_a);
  tekstcellen(x.v, x.d, verdeelnet_tabel_b);
  tekstcellen(x.v, x.d, verdeelnet_tabel_c);
}

}  // namespace

void lees_oud_instellingen(OudProjectLezing& x) {
  // A screen this program does not know is not recalculated: the value before the load stays.
  const int scherm = huidig_scherm;
  if (x.formaat >= kastbedrading_vanaf)
    indeling_instellingen_1(x.v, x.d);
  else
    indeling_projectwaarden(x.v, x.d);
  if (!x.proef() && !is_bekend_scherm(huidig_scherm)) huidig_scherm = scherm;
  if (!x.fout()) lees_oud_extra_voeding(x);
  x.v.mijlpaal(Mijlpaal::voor_netwerktabel);
  if (!x.fout()) lees_oud_netwerkrooster(x);
  x.v.mijlpaal(Mijlpaal::na_kolombreedten);
  if (x.fout()) return;
  lees_sectie(x, als_761_vanaf::instellingen_2, indeling_instellingen_2<VeldLezer>, oud_instellingen_2());
  if (!x.proef()) projectvlag_k = false;
  if (!x.fout()) lees_oud_netwerk_namen_tabellen(x);
  if (x.fout()) return;
  if (x.formaat < als_761_vanaf::instellingen_3) {
    lees_rijen(x, oud_instellingen_3());
    return;
  }
  const int modus = advancedmode;
  indeling_instellingen_3(x.v, x.d);
  if (!x.proef() && (advancedmode < 0 || advancedmode > 2)) advancedmode = modus;
}
