// The end of the general section of the oldest formats (from 50): project block b and the project
// settings, the ventilation tools, the flags at the very end of some formats, the user's own devices,
// the lighting calculation and the prices; then the count of spare text lines before the notes.
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "model/parameters.h"
#include "model/projektinfo.h"
#include "projectfile/catalogi.h"
#include "projectfile/oudst_project.h"

namespace {

constexpr Formaten vanaf_500 = formaten(500, 563);
constexpr Formaten vanaf_550 = formaten(550, 563);

#define DOEL(object) [](OudstLezing& x, int) { return &x.d.kladblok(object); }
#define KAST(veld) [](OudstLezing& x, int) { return &x.d.kladblok(kastventilatie).veld; }
#define TRAFO(veld) [](OudstLezing& x, int) { return &x.d.kladblok(trafoventilatie).veld; }
#define LICHT(veld) [](OudstLezing& x, int) { return &x.d.kladblok(verlichting_gegevens).veld; }
// The index of a row is device × 100 + point.
#define PUNT(veld) \
  [](OudstLezing& x, int i) { return &x.d.kladblok(veiligheidstypen).veld[buiten_index(i)][binnen_index(i)]; }

// A flag that 562 and 563 hold as text: only exactly "TRUE" counts.
bool is_waar(void* p) {
  return waarde_van<QString>(p) == QLatin1String("TRUE");
}

void ventilatie(OudTabel<OudstLezing>& t) {
  t.reeel(vanaf_550, KAST(diepte))
      .reeel(vanaf_550, KAST(lengte))
      .reeel(vanaf_550, KAST(hoogte))
      .geheel(vanaf_550, KAST(kasttemp))
      .geheel(vanaf_550, KAST(schakelruimtetemp))
      .geheel(vanaf_550, KAST(buitentemp))
      .boolean(vanaf_550, KAST(luchtdirectvanbuiten))
      .geheel(vanaf_550, KAST(aantal_computer))
      .geheel(vanaf_550, KAST(aantal_ACsupply))
      .geheel(vanaf_550, KAST(amp_ACsupply))
      .geheel(vanaf_550, KAST(spanning_ACsupply))
      .geheel(vanaf_550, KAST(aantal_DCsupply))
      .geheel(vanaf_550, KAST(amp_DCsupply))
      .geheel(vanaf_550, KAST(spanning_DCsupply))
      .geheel(vanaf_550, KAST(aantal_contactor3w))
      .geheel(vanaf_550, KAST(aantal_contactor6w))
      .geheel(vanaf_550, KAST(aantal_contactor10w))
      .geheel(vanaf_550, KAST(aantal_contactor16w))
      .geheel(vanaf_550, KAST(aantal_FO1))
      .geheel(vanaf_550, KAST(aantal_FO2))
      .geheel(vanaf_550, KAST(aantal_FO3))
      .geheel(vanaf_550, KAST(aantal_FO4))
      .reeel(vanaf_550, KAST(kWas_FO1))
      .reeel(vanaf_550, KAST(kWas_FO2))
      .reeel(vanaf_550, KAST(kWas_FO3))
      .reeel(vanaf_550, KAST(kWas_FO4))
      .boolean(vanaf_550, KAST(signaallamp))
      .geheel(vanaf_550, KAST(aantal_hulprelais))
      .geheel(vanaf_550, KAST(apartberekend))
      .boolean(vanaf_550, KAST(voorkant))
      .boolean(vanaf_550, KAST(achterkant))
      .boolean(vanaf_550, KAST(linkerkant))
      .boolean(vanaf_550, KAST(rechterkant))
      .boolean(vanaf_550, KAST(bovenkant))
      .boolean(vanaf_550, KAST(onderkant))
      .geheel(vanaf_550, KAST(materiaal))
      .boolean(vanaf_550, KAST(interneflow))
      .boolean(vanaf_550, KAST(externeflow))
      .geheel(vanaf_550, KAST(kleurdiepte))
      .geheel(vanaf_550, KAST(werkelijkeflow));
  const Formaten vanaf_561 = formaten(561, 563);
  t.geheel(vanaf_561, TRAFO(transformersize))
      .geheel(vanaf_561, TRAFO(trafo_type))
      .geheel(vanaf_561, TRAFO(voltage))
      .geheel(vanaf_561, TRAFO(afstandroosters))
      .geheel(vanaf_561, TRAFO(roosterrendement))
      .geheel(vanaf_561, TRAFO(airtemp))
      .geheel(vanaf_561, TRAFO(maxtemp));
}

// The end of 562: text flags, the 10th Integer of the parameters and generators 1 to 4.
void einde_562(OudTabel<OudstLezing>& t) {
  const Formaten f = formaat(562);
  t.weg(f, OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak([](OudstLezing& x, void* p, int) { x.d.kladblok(projectblok_d).veld_4 = is_waar(p) ? 3 : 2; })
      .weg(f, OudSoort::tekst)
      .weg(f, OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak([](OudstLezing& x, void* p, int) {
        x.d.kladblok(trafo_veiligheid).selektiviteit = is_waar(p) ? 3 : 2;
      })
      // A motor circuit of the single cable or generator 1: TRUE makes it 60; otherwise the code the
      // device section gave stays.
      .weg(f, OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak([](OudstLezing& x, void* p, int) {
        if (is_waar(p)) x.d.kladblok(enkel_veiligheid).circuit = 60;
      })
      .weg(f, OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak([](OudstLezing& x, void* p, int) {
        if (is_waar(p)) x.d.kladblok(generator_veiligheden[1]).circuit = 60;
      })
      .geheel(f, [](OudstLezing& x, int) { return &x.d.kladblok(rekenparameters).generator_kva[4]; })
      .herhaal(1, 4,
               [&] {
                 t.reeel(f, [](OudstLezing& x, int g) {
                   return &x.d.kladblok(generator_veiligheden[g]).stepup.kVA;
                 });
               })
      .herhaal(1, 4, [&] {
        t.geheel(f, [](OudstLezing& x, int g) { return &x.d.kladblok(generator_circuits[g]).Unet; });
      });
}

// The end of 563: the user's own devices, the air change, the lighting calculation and the prices.
void einde_563(OudTabel<OudstLezing>& t) {
  const Formaten f = formaat(563);
  t.herhaal(1, aantal_user_veiligheidtypen, [&] {
    // The file gives one name (the row's index is the device): it is the name in every language.
    t.weg(f, OudSoort::tekst)
        .haak([](OudstLezing& x, void* p, int i) {
          for (QString& naam : x.d.kladblok(veiligheidstypen).omschr[i]) naam = waarde_van<QString>(p);
        })
        .herhaal(1, 10, [&] { t.reeel(f, PUNT(user_punt_stroom)); })
        .herhaal(1, 10, [&] { t.reeel(f, PUNT(user_punt_tijd)); })
        .herhaal(11, 20, [&] { t.reeel(f, PUNT(user_punt_stroom)); })
        .herhaal(11, 20, [&] { t.reeel(f, PUNT(user_punt_tijd)); });
  });
  t.geheel(f, DOEL(verversdebiet.ventilatievoud))
      .geheel(f, DOEL(verversdebiet.hoogte))
      .geheel(f, DOEL(verversdebiet.breedte))
      .geheel(f, DOEL(verversdebiet.lengte))
      .boolean(f, DOEL(rekenparameters.generatoren_op_hs))
      .tekst(f, LICHT(omschrijving))
      .geheel(f, LICHT(lengte))
      .geheel(f, LICHT(breedte))
      .geheel(f, LICHT(hoogtevloerplafond))
      .geheel(f, LICHT(hoogtewerkvlak))
      .geheel(f, LICHT(ophangafstand))
      .geheel(f, LICHT(gewenstelux))
      .reeel(f, LICHT(lampvermogen))
      .geheel(f, LICHT(LichtstroomperWatt))
      .reeel(f, LICHT(verouderingsfaktor))
      .reeel(f, LICHT(armatuurrendement))
      .boolean(f, LICHT(goedereflectie))
      .reeel(f, DOEL(enkel_circuit.bedrijfs_uren_jaren))
      .reeel(f, DOEL(prijsmontageuur))
      .geheel_uit_reeel(f, DOEL(prijskorting));
}

OudTabel<OudstLezing> maak_instellingen() {
  OudTabel<OudstLezing> t;
  const Formaten vanaf_540 = formaten(540, 563);
  t.geheel(vanaf_500, DOEL(projectblok_b.veld_1))
      .boolean(vanaf_500, DOEL(projectblok_b.veld_2))
      .boolean(vanaf_540, DOEL(projectvlag_b))
      .boolean(vanaf_540, DOEL(projectvlag_c))
      .boolean(vanaf_540, DOEL(projectvlag_d))
      .reeel(vanaf_540, DOEL(kwh_tarief))
      .reeel(vanaf_540, DOEL(enkel_circuit.bedrijfs_uren))
      .reeel(vanaf_540, DOEL(enkel_circuit.werkelijke_werktuig_belasting))
      .weg(formaten(541, 563), OudSoort::boolean)
      .weg(formaten(541, 563), OudSoort::boolean)
      .weg(formaat(563), OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak([](OudstLezing& x, void* p, int) {
        x.d.kladblok(trafo_veiligheid).selektiviteit = is_waar(p) ? 3 : 2;
      })
      .weg(formaten(562, 563), OudSoort::boolean)
      .weg(formaat(563), OudSoort::boolean)
      .geheel(formaten(530, 563), DOEL(advancedmode))
      .bereik(0, 2, true)  // a display mode this program lacks keeps the current one
      .geheel(formaten(530, 563), DOEL(projectwaarde_a))
      .vlag_geheel(formaat(540), DOEL(enkel_kabel.grond_intermittend_keuze))
      .vlag_geheel(formaat(540), DOEL(stamkabel_blok40_kabels[0].grond_intermittend_keuze))
      .weg(formaat(540), OudSoort::boolean)  // of the legacy network row
      .weg(vanaf_550, OudSoort::boolean);
  ventilatie(t);
  t.reeel(formaat(561), DOEL(enkel_veiligheid.inverse_k_waarde))
      .reeel(formaat(561), DOEL(voorbeveiliging.inverse_k_waarde))
      .reeel(formaat(561), DOEL(trafo_veiligheid.inverse_k_waarde));
  einde_562(t);
  einde_563(t);
  const Formaten f = formaat(551);
  t.vlag_geheel(f, DOEL(enkel_circuit.IE), 3, 2)
      .vlag_geheel(f, DOEL(stamkabel_blok40_circuits[0].IE), 3, 2)
      .vlag_geheel(f, DOEL(stamkabel_blok41_circuits[0].IE), 3, 2)
      .weg(f, OudSoort::boolean)  // of the legacy network row
      .vlag_geheel(f, DOEL(enkel_kabel.onderlinge_afstand))
      .tekst(formaat(542), DOEL(projektinfo.datum))
      .reeel(formaat(542), DOEL(rekenparameters.veld_26))
      .alleen_boven(1.0);
  return t;
}

#undef DOEL
#undef KAST
#undef TRAFO
#undef LICHT
#undef PUNT

}  // namespace

const OudTabel<OudstLezing>& oudst_instellingen() {
  return eenmalig<maak_instellingen>();
}

int oudst_reserveregels(int leeftijd) {
  switch (leeftijd) {
    case 400:
      return 0;
    case 410:
    case 420:
    case 430:
    case 540:
    case 561:
    case 563:
      return 1;
    case 551:
      return 2;
    case 542:
      return 5;
    case 541:
    case 543:
    case 550:
    case 562:
      return 7;
    case 560:
      return 11;
    default:  // 44 to 53
      return 4;
  }
}
