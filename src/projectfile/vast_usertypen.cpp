// The user's own devices (328 lines, 360 from 640; 576 adds the checker and the report language) and,
// from 640, cable constructions (1648 lines, 1640 in 642), SIL (38, from 576), the lighting parameters
// (11, from 577), the arrays of project block a (24, from 580) and, in 642, the fire-class choice of
// the single cable (12) of the fixed-layout formats. The user types replace catalogue entries 1 to 8.
#include "common/instellingen.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/projektinfo.h"
#include "projectfile/catalogi.h"
#include "projectfile/vast_project.h"

namespace {

constexpr Formaten alle = formaten(564, 642);
constexpr Formaten tot_640 = formaten(564, 633);
constexpr Formaten vanaf_640 = formaten(640, 642);
constexpr Formaten sil = formaten(576, 642);
constexpr Formaten licht = formaten(577, 642);

// The index of a row is device × 100 + point.
#define PUNT(veld)                                                                 \
  [](VastLezing& x, int i) {                                                       \
    return &x.d.kladblok(veiligheidstypen).veld[buiten_index(i)][binnen_index(i)]; \
  }

OudTabel<VastLezing> maak_usertypen() {
  OudTabel<VastLezing> t;
  t.herhaal(1, aantal_user_veiligheidtypen, [&] {
    // Up to 633 the file gives one name (the row's index is the device): it is the name in every
    // language. From 640 the names in languages 0 to 4.
    t.weg(tot_640, OudSoort::tekst)
        .haak([](VastLezing& x, void* p, int i) {
          for (QString& naam : x.d.kladblok(veiligheidstypen).omschr[i])
            naam = waarde_van<QString>(p);
        })
        .herhaal(0, 4, [&] { t.tekst(vanaf_640, PUNT(omschr)); })
        .herhaal(1, 10, [&] { t.reeel(alle, PUNT(user_punt_stroom)); })
        .herhaal(1, 10, [&] { t.reeel(alle, PUNT(user_punt_tijd)); })
        .herhaal(11, 20, [&] { t.reeel(alle, PUNT(user_punt_stroom)); })
        .herhaal(11, 20, [&] { t.reeel(alle, PUNT(user_punt_tijd)); });
  });
  // 576 names the checker and the report language here; 577 moves them to the header.
  t.tekst(formaat(576), [](VastLezing& x, int) { return &x.d.kladblok(projektinfo).checked_by; })
      .geheel(formaat(576), [](VastLezing& x, int) { return &x.d.kladblok(taal_keuze); })
      .haak([](VastLezing&, void* p, int) { check_index_0_tot_5(waarde_van<int>(p)); })
      .benoem("taal");
  return t;
}

#undef PUNT

#define KABELTYPE(veld) [](VastLezing& x, int n) { return &x.d.kladblok(kabeltypen).veld[n]; }
#define KABELTYPE_PER(veld) \
  [](VastLezing& x, int i) { return &x.d.kladblok(kabeltypen).veld[buiten_index(i)][binnen_index(i)]; }
#define KABELTYPE_TAAL_0(veld) [](VastLezing& x, int n) { return &x.d.kladblok(kabeltypen).veld[n][0]; }

// 640 and 641 give one insulation and one sheath material, which holds in every language.
template <auto materiaal>
void in_alle_talen(VastLezing& x, void* p, int n) {
  auto& talen = (x.d.kladblok(kabeltypen).*materiaal)[n];
  for (QString& t : talen) t = waarde_van<QString>(p);
}

// The five-language lines of a construction stand for languages 0 to 4, in 642 as in the names of the
// devices; a reading into 1 to 5 would put the Dutch text under English and keep the Dutch insulation
// of the construction loaded before, from which its capacities are derived.
OudTabel<VastLezing> maak_user_kabels() {
  OudTabel<VastLezing> t;
  auto per_taal = [&t](Formaten f, QString* (*doel)(VastLezing&, int), int lengte) {
    t.herhaal(0, 4, [&] { t.tekst(f, doel, lengte); });
  };
  // Size steps 1 to 30; the 31st keeps its value.
  auto doorsneden = [&t](double* (*doel)(VastLezing&, int)) {
    t.herhaal(1, 30, [&] { t.reeel(vanaf_640, doel); });
  };
  t.herhaal(1, aantal_user_kabeltypen, [&] {
    per_taal(vanaf_640, KABELTYPE_PER(omschr), kabeltype_omschr_lengte);
    t.tekst(vanaf_640, KABELTYPE(kern_materiaal), kabeltype_kernmateriaal_lengte)
        .tekst(formaten(640, 641), KABELTYPE_TAAL_0(isolatie_materiaal), kabeltype_materiaal_lengte)
        .haak(in_alle_talen<&lijst11::isolatie_materiaal>);
    per_taal(formaat(642), KABELTYPE_PER(isolatie_materiaal), kabeltype_materiaal_lengte);
    t.geheel(vanaf_640, KABELTYPE(isolatie_extra))
        .geheel(vanaf_640, KABELTYPE(aarde_aanwezig))
        .tekst(vanaf_640, KABELTYPE(aarde_materiaal), kabeltype_kernmateriaal_lengte);
    doorsneden(KABELTYPE_PER(aarde_doorsnede));
    t.geheel(vanaf_640, KABELTYPE(nul_aanwezig))
        .tekst(vanaf_640, KABELTYPE(nul_materiaal), kabeltype_kernmateriaal_lengte);
    doorsneden(KABELTYPE_PER(nul_doorsnede));
    t.geheel(vanaf_640, KABELTYPE(enkeladerig))
        .geheel(vanaf_640, KABELTYPE(afscherming_aanwezig))
        .tekst(vanaf_640, KABELTYPE(afscherming_materiaal), kabeltype_materiaal_lengte);
    doorsneden(KABELTYPE_PER(afscherming_doorsnede));
    t.tekst(formaten(640, 641), KABELTYPE_TAAL_0(mantelmateriaal), kabeltype_materiaal_lengte)
        .haak(in_alle_talen<&lijst11::mantelmateriaal>);
    per_taal(formaat(642), KABELTYPE_PER(mantelmateriaal), kabeltype_materiaal_lengte);
    t.geheel(vanaf_640, KABELTYPE(functiebehoud));
    doorsneden(KABELTYPE_PER(buitendiameter));
    doorsneden(KABELTYPE_PER(gewicht));
    doorsneden(KABELTYPE_PER(prijs));
    const Formaten f = formaten(640, 641);
    t.reeel(f, KABELTYPE(faktor_thermische_belasting_isolatie_lucht))
        .reeel(f, KABELTYPE(faktor_thermische_belasting_isolatie_grond))
        .reeel(f, KABELTYPE(faktor_thermische_belasting_kern))
        .reeel(f, KABELTYPE(soortelijke_weerstand_fase))
        .reeel(f, KABELTYPE(soortelijke_weerstand_afscherming))
        .reeel(f, KABELTYPE(soortelijke_weerstand_versus_temp_fase))
        .reeel(f, KABELTYPE(soortelijke_weerstand_versus_temp_afscherming))
        .geheel_uit_reeel(f, KABELTYPE(kabelmaxbedrijfstemp))
        .geheel_uit_reeel(f, KABELTYPE(kabelmaxkortsltemp));
  });
  return t;
}

#undef KABELTYPE
#undef KABELTYPE_PER
#undef KABELTYPE_TAAL_0

#define SIL(veld) [](VastLezing& x, int) { return &x.d.kladblok(sil_gegevens).veld; }
#define LICHT(veld) [](VastLezing& x, int) { return &x.d.kladblok(verlichting_parameters).veld; }

OudTabel<VastLezing> maak_sil_verlichting() {
  OudTabel<VastLezing> t;
  t.geheel(sil, SIL(c))
      .geheel(sil, SIL(f))
      .geheel(sil, SIL(p))
      .geheel(sil, SIL(w))
      .tekst(sil, SIL(component1))
      .tekst(sil, SIL(component11))
      .tekst(sil, SIL(component2))
      .tekst(sil, SIL(component21))
      .tekst(sil, SIL(component3))
      .tekst(sil, SIL(component31))
      .tekst(sil, SIL(component4))
      .tekst(sil, SIL(component41))
      .tekst(sil, SIL(component5))
      .tekst(sil, SIL(component51))
      .tekst(sil, SIL(component6))
      .tekst(sil, SIL(component61))
      .tekst(sil, SIL(component7))
      .tekst(sil, SIL(component71))
      .tekst(sil, SIL(component8))
      .tekst(sil, SIL(component81))
      .reeel(sil, SIL(fk1))
      .reeel(sil, SIL(fk11))
      .reeel(sil, SIL(fk2))
      .reeel(sil, SIL(fk21))
      .reeel(sil, SIL(fk3))
      .reeel(sil, SIL(fk31))
      .reeel(sil, SIL(fk4))
      .reeel(sil, SIL(fk41))
      .reeel(sil, SIL(fk5))
      .reeel(sil, SIL(fk51))
      .reeel(sil, SIL(fk6))
      .reeel(sil, SIL(fk61))
      .reeel(sil, SIL(fk7))
      .reeel(sil, SIL(fk71))
      .reeel(sil, SIL(fk8))
      .reeel(sil, SIL(fk81))
      .boolean(sil, SIL(simpel))
      .geheel(sil, SIL(redundant))
      // The photovoltaic design current divides by fields 4, 8 and 9: a 0 there keeps the default.
      .reeel(licht, LICHT(veld_1))
      .reeel(licht, LICHT(veld_2))
      .boolean(licht, LICHT(veld_3))
      .reeel(licht, LICHT(veld_4))
      .alleen_boven(0)
      .reeel(licht, LICHT(veld_5))
      .reeel(licht, LICHT(veld_6))
      .reeel(licht, LICHT(veld_7))
      .reeel(licht, LICHT(veld_8))
      .alleen_boven(0)
      .reeel(licht, LICHT(veld_9))
      .alleen_boven(0)
      .reeel(licht, LICHT(veld_10))
      .reeel(licht, LICHT(veld_11))
      .herhaal(1, 12, [&] {
        t.reeel(formaten(580, 642), [](VastLezing& x, int i) {
           return &x.d.kladblok(projectblok_a).veld_1[i];
         }).geheel(formaten(580, 642), [](VastLezing& x, int i) {
          return &x.d.kladblok(projectblok_a).veld_2[i];
        });
      });
  // 642: the single cable's fire-class choice, with lines of the chooser that are not kept.
  const Formaten f642 = formaat(642);
  t.geheel(f642, [](VastLezing& x, int) { return &x.d.kladblok(enkel_kabel).brandklassen.bezetting; })
      .geheel(f642, [](VastLezing& x, int) { return &x.d.kladblok(enkel_kabel).brandklassen.gebruikers; })
      .geheel(f642, [](VastLezing& x, int) { return &x.d.kladblok(enkel_kabel).brandklassen.bouwkundig; })
      .geheel(f642, [](VastLezing& x, int) { return &x.d.kladblok(enkel_kabel).brandklassen.brandgevaar; })
      .weg(f642, OudSoort::tekst)
      .geheel(f642, [](VastLezing& x, int) { return &x.d.kladblok(enkel_kabel).brandklassen.aantalkabels; })
      .herhaal(1, 6, [&] { t.weg(f642, OudSoort::tekst); });
  return t;
}

#undef SIL
#undef LICHT

}  // namespace

const OudTabel<VastLezing>& vast_usertypen() {
  return eenmalig<maak_usertypen>();
}

const OudTabel<VastLezing>& vast_user_kabels() {
  return eenmalig<maak_user_kabels>();
}

const OudTabel<VastLezing>& vast_sil_verlichting() {
  return eenmalig<maak_sil_verlichting>();
}
