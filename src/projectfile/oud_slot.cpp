// The last general data of the formats 650 to 760: SIL, lighting parameters, project block a, arc flash,
// the row calculator, the number of sizes and the spare reserve with the values later formats put there.
#include <cmath>

#include "common/taal.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "projectfile/catalogi.h"
#include "projectfile/oud_project.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/projectindeling.h"

namespace {

constexpr Formaten alle = formaten(650, 760);
constexpr Formaten vanaf_720 = formaten(720, 760);

#define DOEL(object) [](OudProjectLezing& x, int) { return &x.d.kladblok(object); }
#define SIL(veld) [](OudProjectLezing& x, int) { return &x.d.kladblok(sil_gegevens).veld; }
#define LICHT(veld) [](OudProjectLezing& x, int) { return &x.d.kladblok(verlichting_parameters).veld; }
#define VLAMBOOG(locatie, veld) \
  [](OudProjectLezing& x, int) { return &x.d.kladblok(vlamboog_gegevens)[locatie].veld; }

OudTabel<OudProjectLezing> maak_sil() {
  OudTabel<OudProjectLezing> t;
  t.geheel(alle, SIL(c))
      .geheel(alle, SIL(f))
      .geheel(alle, SIL(p))
      .geheel(alle, SIL(w))
      .tekst(alle, SIL(component1))
      .tekst(alle, SIL(component11))
      .tekst(alle, SIL(component2))
      .tekst(alle, SIL(component21))
      .tekst(alle, SIL(component3))
      .tekst(alle, SIL(component31))
      .tekst(alle, SIL(component4))
      .tekst(alle, SIL(component41))
      .tekst(alle, SIL(component5))
      .tekst(alle, SIL(component51))
      .tekst(alle, SIL(component6))
      .tekst(alle, SIL(component61))
      .tekst(alle, SIL(component7))
      .tekst(alle, SIL(component71))
      .tekst(alle, SIL(component8))
      .tekst(alle, SIL(component81))
      .reeel(alle, SIL(fk1))
      .reeel(alle, SIL(fk11))
      .reeel(alle, SIL(fk2))
      .reeel(alle, SIL(fk21))
      .reeel(alle, SIL(fk3))
      .reeel(alle, SIL(fk31))
      .reeel(alle, SIL(fk4))
      .reeel(alle, SIL(fk41))
      .reeel(alle, SIL(fk5))
      .reeel(alle, SIL(fk51))
      .reeel(alle, SIL(fk6))
      .reeel(alle, SIL(fk61))
      .reeel(alle, SIL(fk7))
      .reeel(alle, SIL(fk71))
      .reeel(alle, SIL(fk8))
      .reeel(alle, SIL(fk81))
      .boolean(alle, SIL(simpel))
      .geheel(alle, SIL(redundant))
      .reeel(alle, LICHT(veld_1))
      .reeel(alle, LICHT(veld_2))
      .boolean(alle, LICHT(veld_3))
      .reeel(alle, LICHT(veld_4))
      .reeel(alle, LICHT(veld_5))
      .reeel(alle, LICHT(veld_6))
      .reeel(alle, LICHT(veld_7))
      .reeel(alle, LICHT(veld_8))
      .reeel(alle, LICHT(veld_9))
      .reeel(alle, LICHT(veld_10))
      .reeel(alle, LICHT(veld_11))
      .reeel(formaten(741, 760), LICHT(veld_12))
      .herhaal(1, 12,
               [&] {
                 t.reeel(alle, [](OudProjectLezing& x, int i) {
                    return &x.d.kladblok(projectblok_a).veld_1[i];
                  }).geheel(alle, [](OudProjectLezing& x, int i) {
                   return &x.d.kladblok(projectblok_a).veld_2[i];
                 });
               })
      .geheel(vanaf_720, VLAMBOOG(1, werkafstand))
      .boolean(vanaf_720, VLAMBOOG(1, printen))
      .geheel(vanaf_720, VLAMBOOG(2, werkafstand))
      .herhaal(1, 12, [&] { t.weg(formaat(650), OudSoort::tekst); });
  return t;
}

#undef SIL

OudTabel<OudProjectLezing> maak_aantal_doorsneden() {
  OudTabel<OudProjectLezing> t;
  t.geheel(formaten(710, 760), DOEL(aantal_doorsneden))
      .bereik(0, max_doorsneden);  // 0 before the first size table is filled
  return t;
}

// 721 and 730 keep the resistivities in the spare reserve: a value of 1e-5 or less is a line the
// writer left unfilled and changes nothing.
void weerstanden_uit_reserve(OudProjectLezing& x, void*, int) {
  double* const instellingen[] = {&rho_cu, &alpha_cu, &rho_al, &alpha_al};
  bool afwijkend = false;
  for (int k = 0; k < 4; ++k) {
    const double w = x.weerstanden[k];
    if (!(w > 1e-5)) continue;
    double& instelling = x.d.kladblok(*instellingen[k], k);
    if (std::fabs(w - instelling) > 1e-7) afwijkend = true;
    instelling = w;
  }
  if (!afwijkend || x.proef()) return;
  meld_afwijkende_weerstand();
  zet_soortelijke_weerstanden(rho_cu, rho_al);
}

// 750 keeps the row calculator in its spare reserve: the 56 lines of the current layout, without the
// number of sizes that closes it there. Read field by field with the strict line rules.
void rekenmachine_uit_reserve(OudProjectLezing& x, void*, int) {
  RegelLezer& l = x.lezer();
  int over = 56;
  auto volgende = [&] { return over-- > 0 && !l.fout(); };
  VeldBezoeker b;
  b.bij_geheel = [&](qint64& w, qint64 laag, qint64 hoog) {
    if (!volgende()) return;
    const qint64 g = l.geheel_strikt();
    if (l.fout()) return;
    if (g < laag || g > hoog)
      l.buiten_bereik(g, laag, hoog);
    else
      w = g;
  };
  b.bij_reeel = [&](double& w) {
    if (!volgende()) return;
    const double g = l.reeel_strikt();
    if (!l.fout()) w = g;
  };
  b.bij_boolean = [&](bool& w) {
    if (!volgende()) return;
    const bool g = l.boolean_strikt(true);
    if (!l.fout()) w = g;
  };
  b.bij_tekst = [&](QString& w, int max) {
    if (!volgende()) return;
    const QStringView r = l.regel();
    if (!l.fout()) w = max > 0 ? knip_tekst(r, max) : r.toString();
  };
  indeling_rekenmachine(b, x.d);
}

template <int Rekenparameters::*veld, int standaard>
void nul_wordt(OudProjectLezing& x, void* p, int) {
  if (waarde_van<int>(p) == 0) x.d.kladblok(rekenparameters).*veld = standaard;
}

#define PARAMETER(veld) [](OudProjectLezing& x, int) { return &x.d.kladblok(rekenparameters).veld; }
#define BLOK_F(veld) [](OudProjectLezing& x, int) { return &x.d.kladblok(projectblok_f).veld; }
#define KABELTYPE(veld) [](OudProjectLezing& x, int i) { return &x.d.kladblok(kabeltypen).veld[i]; }
#define BEVEILIGING(veld) [](OudProjectLezing& x, int i) { return &x.d.kladblok(veiligheidstypen).veld[i]; }

OudTabel<OudProjectLezing> maak_eindreserve() {
  OudTabel<OudProjectLezing> t;
  voeg_eindreserve_650_toe(t);
  // 720
  t.herhaal(1, aantal_user_veiligheidtypen, [&] { t.geheel(formaat(720), BEVEILIGING(arceren)); })
      .geheel(formaat(720),
              [](OudProjectLezing& x, int) { return &x.d.kladblok(kastventilatie).gelijktijdig; })
      .haak([](OudProjectLezing&, void* p, int) {
        if (waarde_van<int>(p) < 1) waarde_van<int>(p) = 100;
      });
  // 721 and 730
  t.herhaal(1, aantal_user_kabeltypen, [&] {
     t.geheel(formaten(721, 730), KABELTYPE(bron_warmtegeleidingscoefficient))
         .reeel(formaten(721, 730), KABELTYPE(warmtegeleidingscoefficient))
         .reeel(formaten(721, 730), KABELTYPE(warmtegeleiding_relatievedikte));
   }).herhaal(0, 3, [&] {
    t.weg(formaten(721, 730), OudSoort::reeel).haak([](OudProjectLezing& x, void* p, int k) {
      x.weerstanden[k] = waarde_van<double>(p);
    });
  });
  t.eigen(formaten(721, 730), weerstanden_uit_reserve);
  // 730
  t.herhaal(1, pv_tabel_lengte,
            [&] {
              t.geheel(formaat(730),
                       [](OudProjectLezing& x, int k) { return &x.d.kladblok(projectblok_f).veld_12[k]; });
            })
      .reeel(formaat(730), BLOK_F(veld_17))
      .weg(formaat(730), OudSoort::geheel)
      .benoem("land")
      .haak([](OudProjectLezing& x, void* p, int) {  // 0: no country; an unknown one changes nothing
        const int land = waarde_van<int>(p);
        if (land != 0 && !geef_landnaam(land, 1, true).isEmpty()) x.d.kladblok(land_bestand) = land;
      })
      .geheel(formaat(730), PARAMETER(veld_18))
      .reeel(formaat(730), [](OudProjectLezing& x, int) { return &x.d.kladblok(trafo_hs_circuit).RX; });
  // 740: field 10 of block f before field 9
  t.boolean(formaat(740), BLOK_F(veld_8))
      .reeel(formaat(740),
             [](OudProjectLezing& x, int) { return &x.d.kladblok(verlichting_parameters).veld_12; })
      .boolean(formaat(740), BLOK_F(veld_10))
      .boolean(formaat(740), BLOK_F(veld_9));
  // 750
  t.boolean(formaat(750),
            [](OudProjectLezing& x, int) { return &x.d.kladblok(projektinfo).print_toelichting1; })
      .boolean(formaat(750), DOEL(projectvlag_q))
      .eigen(formaat(750), rekenmachine_uit_reserve, 56, "rekenmachine");
  // 751: an unfilled line (0) takes the value these fields had when they were added
  t.geheel(formaat(751), PARAMETER(veld_32))
      .haak(nul_wordt<&Rekenparameters::veld_32, 100>)
      .geheel(formaat(751), PARAMETER(veld_45))
      .haak(nul_wordt<&Rekenparameters::veld_45, 85>)
      .geheel(formaat(751), PARAMETER(veld_43))
      .haak(nul_wordt<&Rekenparameters::veld_43, 92>)
      .boolean(formaat(751), DOEL(projectvlag_o))
      .reeel(formaat(751), DOEL(projectwaarde_d))
      .herhaal(1, aantal_user_veiligheidtypen,
               [&] {
                 t.geheel(formaat(751), BEVEILIGING(user_soort))
                     .geheel(formaat(751), BEVEILIGING(limiterend))
                     .geheel(formaat(751), BEVEILIGING(instantaneous));
               })
      .weg(formaat(751), OudSoort::reeel)
      .haak([](OudProjectLezing& x, void* p, int) {  // one simultaneity for every trunk cable
        if (x.proef()) return;
        const double w = waarde_van<double>(p);
        stamkabels.bewerk_alle([w](lijst41& s) { s.gelijktijdigheid = w; });
      });
  // 760: two flags written TRUE or FALSE, where an unfilled line (0) means true
  t.boolean(formaat(760),
            [](OudProjectLezing& x, int) { return &x.d.kladblok(projektinfo).print_omschrijvingen; })
      .herhaal(1, 20,
               [&] {
                 t.boolean(formaat(760), [](OudProjectLezing& x, int i) {
                   return &x.d.kladblok(stamkabels[i]).subsallestegelijkin;
                 });
               })
      .weg(formaat(760), OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .benoem("impedantiekorrektie")
      .haak([](OudProjectLezing& x, void* p, int) {
        const QString& r = waarde_van<QString>(p);
        x.d.kladblok(rekenparameters).impedantiekorrektie =
            r == QLatin1String("0") || r == QLatin1String("TRUE");
      })
      .herhaal(1, aantal_user_kabeltypen, [&] { t.reeel(formaat(760), KABELTYPE(tan_d)); })
      .weg(formaat(760), OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .benoem("weerstand_iec60228")
      .haak([](OudProjectLezing& x, void* p, int) {
        x.d.kladblok(weerstand_corrigeren_iec60228) = nul_of_waar(waarde_van<QString>(p));
      })
      .geheel(formaat(760), DOEL(projectwaarde_c));
  return t;
}

#undef PARAMETER
#undef BLOK_F
#undef KABELTYPE
#undef BEVEILIGING
#undef DOEL
#undef LICHT

}  // namespace

const OudTabel<OudProjectLezing>& oud_sil() {
  return eenmalig<maak_sil>();
}
const OudTabel<OudProjectLezing>& oud_aantal_doorsneden() {
  return eenmalig<maak_aantal_doorsneden>();
}
const OudTabel<OudProjectLezing>& oud_eindreserve() {
  return eenmalig<maak_eindreserve>();
}

int oud_eindreserve_grootte(int formaat) {
  if (formaat == 720) return 5000;
  return formaat == 760 || (formaat >= 706 && formaat <= 711) ? 1000 : 100;
}

void lees_oud_slot(OudProjectLezing& x) {
  const int f = x.formaat;
  lees_sectie(x, als_761_vanaf::sil, indeling_sil_verlichting_vlamboog<VeldLezer>, oud_sil());
  if (!x.fout())
    lees_sectie(x, als_761_vanaf::rekenmachine, indeling_rekenmachine<VeldLezer>, oud_aantal_doorsneden());
  x.v.mijlpaal(Mijlpaal::na_rekenmachine);
  if (!x.fout()) lees_reserve(x, oud_eindreserve_grootte(f), oud_eindreserve());
}
