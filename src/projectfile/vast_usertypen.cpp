// The user's own devices (328 lines), SIL (38), the lighting parameters (11) and the arrays of project
// block a (24) of the fixed-layout formats.
#include "model/modules.h"
#include "model/parameters.h"
#include "projectfile/catalogi.h"
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(601, 630);

// The index of a row is device × 100 + point.
#define PUNT(veld)                                                                 \
  [](VastLezing& x, int i) {                                                       \
    return &x.d.kladblok(veiligheidstypen).veld[buiten_index(i)][binnen_index(i)]; \
  }

OudTabel<VastLezing> maak_usertypen() {
  OudTabel<VastLezing> t;
  t.herhaal(1, aantal_user_veiligheidtypen, [&] {
    // The file gives one name (the row's index is the device): it is the name in every language.
    t.weg(alle, OudSoort::tekst)
        .haak([](VastLezing& x, void* p, int i) {
          for (QString& naam : x.d.kladblok(veiligheidstypen).omschr[i])
            naam = waarde_van<QString>(p);
        })
        .herhaal(1, 10, [&] { t.reeel(alle, PUNT(user_punt_stroom)); })
        .herhaal(1, 10, [&] { t.reeel(alle, PUNT(user_punt_tijd)); })
        .herhaal(11, 20, [&] { t.reeel(alle, PUNT(user_punt_stroom)); })
        .herhaal(11, 20, [&] { t.reeel(alle, PUNT(user_punt_tijd)); });
  });
  return t;
}

#undef PUNT

#define SIL(veld) [](VastLezing& x, int) { return &x.d.kladblok(sil_gegevens).veld; }
#define LICHT(veld) [](VastLezing& x, int) { return &x.d.kladblok(verlichting_parameters).veld; }

OudTabel<VastLezing> maak_sil_verlichting() {
  OudTabel<VastLezing> t;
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
      // The photovoltaic design current divides by fields 4, 8 and 9: a 0 there keeps the default.
      .reeel(alle, LICHT(veld_1))
      .reeel(alle, LICHT(veld_2))
      .boolean(alle, LICHT(veld_3))
      .reeel(alle, LICHT(veld_4))
      .alleen_boven(0)
      .reeel(alle, LICHT(veld_5))
      .reeel(alle, LICHT(veld_6))
      .reeel(alle, LICHT(veld_7))
      .reeel(alle, LICHT(veld_8))
      .alleen_boven(0)
      .reeel(alle, LICHT(veld_9))
      .alleen_boven(0)
      .reeel(alle, LICHT(veld_10))
      .reeel(alle, LICHT(veld_11))
      .herhaal(1, 12, [&] {
        t.reeel(alle, [](VastLezing& x, int i) { return &x.d.kladblok(projectblok_a).veld_1[i]; })
            .geheel(alle, [](VastLezing& x, int i) { return &x.d.kladblok(projectblok_a).veld_2[i]; });
      });
  return t;
}

#undef SIL
#undef LICHT

}  // namespace

const OudTabel<VastLezing>& vast_usertypen() {
  return eenmalig<maak_usertypen>();
}

const OudTabel<VastLezing>& vast_sil_verlichting() {
  return eenmalig<maak_sil_verlichting>();
}
