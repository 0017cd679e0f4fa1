// The blocks of the oldest formats: their order, and the circuit, cable and device sections (14 to 16,
// 24 to 35 and 11 to 17 lines).
#include "model/ingebouwde_tabellen.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "projectfile/oudst_project.h"

namespace {

constexpr Formaten alle = formaten(400, 563);
constexpr Formaten tot_420 = formaten(400, 410);
constexpr Formaten vanaf_420 = formaten(420, 563);

std::vector<Oudstpositie> maak_volgorde(Oudstsectie sectie) {
  using enum Oudstblok;
  switch (sectie) {
    case Oudstsectie::circuit:
      return {{alle, enkel},
              {formaten(410, 563), trafo},
              {formaten(562, 563), generator},
              {formaten(510, 563), trafo_hs},
              {formaten(410, 563), stam40},
              {formaten(551, 563), stam41},
              {formaat(500) | formaten(560, 563), oud_k1},
              {formaten(500, 563), oud_k2}};
    case Oudstsectie::kabel:
      return {{alle, enkel},
              {alle, trafo},
              {formaten(562, 563), generator},
              {formaten(510, 563), trafo_hs},
              {alle, stam40},
              {formaten(551, 563), stam41},
              {formaten(500, 563), oud_k2},
              {formaten(560, 563), oud_k1}};
    case Oudstsectie::veiligheid:
      break;
  }
  return {{alle, enkel},
          {formaten(543, 563), voorbeveiliging},
          {formaten(510, 563), trafo},
          {formaten(562, 563), generator},
          {formaten(510, 563), trafo_hs},
          {alle, stam40},
          {formaten(541, 563), stam41},
          {formaten(500, 563), netwerk},
          {formaten(541, 563), oud_k2}};
}

#define CIRCUIT(veld) [](OudstLezing& x, int) { return &x.circuit->veld; }
#define KABEL(veld) [](OudstLezing& x, int) { return &x.kabel->veld; }
#define APPARAAT(veld) [](OudstLezing& x, int) { return &x.apparaat->veld; }

bool is_enkel(const OudstLezing& x) {
  return x.blok == Oudstblok::enkel;
}
bool niet_enkel(const OudstLezing& x) {
  return x.blok != Oudstblok::enkel;
}

// 41 holds the single cable's load until its device is known.
double* belasting(OudstLezing& x, int) {
  return x.formaat == 410 && x.blok == Oudstblok::enkel ? &x.uitgestelde_belasting : &x.circuit->kW;
}

// Touch safety and the earthing system are not in these files: the line before them fixes both.
void aanraakveilig(OudstLezing& x, void*, int) {
  x.circuit->aanraak_veilig = 2;
  x.circuit->stelsel = 1;
}

// 563 ends every circuit block with a flag that makes its device a PV circuit. Legacy network row k1
// has no device: its flag goes to network row 1. The device section, read later, sets the code again.
void pv_vlag(OudstLezing& x, void* p, int) {
  if (!waarde_van<bool>(p)) return;
  lijst5& d = x.blok == Oudstblok::oud_k1 ? x.d.kladblok(verdeelnet_veiligheden[1]) : *x.apparaat;
  d.circuit = 60;
}

OudTabel<OudstLezing> maak_circuitblok() {
  OudTabel<OudstLezing> t;
  t.alleen_als(niet_enkel, true,
               [&] { t.weg(formaat(410), OudSoort::geheel).weg(formaat(410), OudSoort::geheel); })
      .geheel(alle, CIRCUIT(Unet))
      .reeel(alle, belasting)
      .reeel(vanaf_420, CIRCUIT(nom_stroom))
      .geheel(formaat(563), CIRCUIT(freq))
      .boolean(alle, CIRCUIT(fasen_is_3))
      .weg(tot_420, OudSoort::boolean)
      .weg(tot_420, OudSoort::boolean)
      .boolean(alle, CIRCUIT(acdc_is_ac))
      .boolean(formaten(551, 563), CIRCUIT(driefase_kabel_gebruikt_voor_1fasenul_permast))
      .vlag_geheel(formaten(560, 563), CIRCUIT(IE), 3, 2)
      .weg(tot_420, OudSoort::boolean)
      .weg(tot_420, OudSoort::boolean)
      .geheel(alle, CIRCUIT(motorrendement_plus))
      .reeel(alle, CIRCUIT(cosphi))
      .geheel(alle, CIRCUIT(rpm))
      .reeel(alle, CIRCUIT(aanlooptijd))
      .geheel(alle, CIRCUIT(aanlooptijd_ster_d_default))
      .reeel(alle, CIRCUIT(aanloopstroom))
      .weg(formaten(410, 563), OudSoort::geheel)
      .haak(aanraakveilig)
      .geheel(formaten(420, 562), CIRCUIT(freq))
      .weg(formaat(563), OudSoort::boolean)
      .haak(pv_vlag);
  return t;
}

// 40 gives the transformer and trunk block no circuit block of their own: they take the single cable's.
void kopieer_circuit(OudstLezing& x, void*, int) {
  const lijst1 c = x.d.kladblok(enkel_circuit);
  x.d.kladblok(trafo_circuit) = c;
  x.d.kladblok(stamkabel_blok40_circuits[0]) = c;
}

// Lines 19 and 20 of a 40 cable block: the grouping parameters, from the single cable and the
// transformer cable (the trunk block's are spare lines).
template <int* doel>
void naast_elkaar_param(OudstLezing& x, void* p, int) {
  if (x.formaat == 400 && x.blok != Oudstblok::stam40) x.d.kladblok(*doel) = waarde_van<int>(p);
}

OudTabel<OudstLezing> maak_kabelblok() {
  OudTabel<OudstLezing> t;
  t.alleen_als(is_enkel, true,
               [&] {
                 t.weg(formaat(400), OudSoort::tekst)
                     .weg(formaat(400), OudSoort::tekst)
                     .eigen(formaat(400), kopieer_circuit)
                     .weg(formaat(410), OudSoort::geheel)
                     .weg(formaat(410), OudSoort::geheel);
               })
      .weg(alle, OudSoort::geheel)
      // A position in the cable catalogue of its day; the steps after loading give the default type.
      .geheel(alle, KABEL(kabeltype_volgnr))
      .bereik(0, 2000)
      .reeel(alle, KABEL(lengte))
      .geheel(alle, KABEL(doorsnedenr))
      .weg(formaten(550, 563), OudSoort::boolean)
      .haak([](OudstLezing& x, void* p, int) {
        if (waarde_van<bool>(p)) x.kabel->doorsnedemax_gekozen = 20;
      })
      .geheel(alle, KABEL(parallel))
      .geheel(alle, KABEL(parallel_plus))
      .weg(tot_420, OudSoort::reeel)
      .reeel(alle, CIRCUIT(kortsluit_spanningsdaling_voeding))
      .reeel(alle, CIRCUIT(aanloop_sp_daling_in_MCC))
      .reeel(alle, KABEL(aardverspreidingsweerstand))
      .reeel(alle, KABEL(dumax))
      .weg(tot_420, OudSoort::reeel)
      .weg(tot_420, OudSoort::reeel)
      .reeel(alle, KABEL(dumax_motor_start))
      .geheel(alle, KABEL(temp_amb))
      .weg(alle, OudSoort::geheel)
      .weg(tot_420, OudSoort::geheel)
      .haak(naast_elkaar_param<&naast_elkaar_param_a>)
      .weg(alle, OudSoort::geheel)
      .haak(naast_elkaar_param<&naast_elkaar_param_b>)
      .geheel(alle, KABEL(naast_elkaar))
      .boolean(formaten(440, 563), KABEL(vertikaalgelegd))
      .vlag_geheel(formaten(541, 563), KABEL(grond_intermittend_keuze))
      .geheel(alle, KABEL(legwijze))
      .geheel(alle, KABEL(configuratie))
      .weg(alle, OudSoort::geheel)
      // The neutral: the first line gives 1 or 0, the second 2 when TRUE.
      .vlag_geheel(alle, KABEL(nul))
      .weg(tot_420, OudSoort::boolean)
      .weg(tot_420, OudSoort::boolean)
      .weg(alle, OudSoort::boolean)
      .haak([](OudstLezing& x, void* p, int) {
        if (waarde_van<bool>(p)) x.kabel->nul = 2;
      })
      .vlag_geheel(alle, KABEL(aarde))
      .weg(tot_420, OudSoort::boolean)
      .weg(tot_420, OudSoort::boolean)
      // 40 says only whether the cable is screened: TRUE is the country's usual screen.
      .weg(formaat(400), OudSoort::boolean)
      .haak([](OudstLezing& x, void* p, int) {
        x.kabel->afgeschermd = 0;
        if (waarde_van<bool>(p)) geef_afscherming_default(x.kabel->afgeschermd);
      })
      .geheel(formaten(410, 563), KABEL(afgeschermd))
      .weg(formaat(400), OudSoort::boolean)
      .weg(formaat(400), OudSoort::boolean)
      .weg(formaat(410), OudSoort::geheel)
      .weg(formaat(410), OudSoort::geheel)
      .boolean(alle, KABEL(een_aderig))
      // The size system: exactly TRUE (AWG) or FALSE, else the number the line starts with.
      .weg(formaten(520, 551), OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak([](OudstLezing& x, void* p, int) {
        const QString& r = waarde_van<QString>(p);
        x.kabel->is_awg = r == QLatin1String("TRUE")    ? 1
                          : r == QLatin1String("FALSE") ? 0
                                                        : tekst_als_geheel(r);
      })
      .geheel(formaten(560, 563), KABEL(is_awg))
      .geheel(vanaf_420, KABEL(harmonischen));
  return t;
}

// The upstream device. Up to 542 every device section holds three of its lines; only the single
// cable's are its own (the lines of the other sections would leave it with a trunk or network device).
#define BOVEN(veld)                                                                            \
  [](OudstLezing& x, int) {                                                                    \
    return x.blok == Oudstblok::enkel ? &x.d.kladblok(voorbeveiliging).veld : &x.weggooi.veld; \
  }

OudTabel<OudstLezing> maak_veiligheidblok() {
  OudTabel<OudstLezing> t;
  t.geheel(alle, APPARAAT(circuit))
      .haak([](OudstLezing& x, void* p, int) {  // 40 codes the circuits 1 to 5
        int& code = waarde_van<int>(p);
        if (x.formaat == 400 && code >= 1 && code <= 5) code *= 10;
      })
      .reeel(formaten(541, 563), APPARAAT(zekering))
      .reeel(formaten(541, 542), BOVEN(zekering))
      // A position in the device catalogue of its day; the steps after loading give the default type.
      .geheel(alle, APPARAAT(veiligheidtype_volgnr))
      .bereik(0, 2000)
      .geheel(alle, APPARAAT(fuse_plus))
      .weg(tot_420, OudSoort::geheel)
      .weg(tot_420, OudSoort::geheel)
      .reeel(alle, APPARAAT(magnetische_instelling))
      .vlag_geheel(formaten(543, 562), APPARAAT(th_bev), 0, 1)
      .geheel(formaat(563), APPARAAT(th_bev))
      .boolean(formaten(543, 563), APPARAAT(electrip))
      .reeel(formaten(543, 563), APPARAAT(electrip_t1))
      .reeel(formaten(543, 563), APPARAAT(electrip_I1))
      .reeel(formaten(543, 563), APPARAAT(electrip_t12))
      .reeel(formaten(543, 563), APPARAAT(electrip_t2))
      .reeel(formaten(543, 563), APPARAAT(electrip_I2))
      .reeel(formaten(562, 563), APPARAAT(inverse_k_waarde))
      .geheel(formaten(400, 542), BOVEN(veiligheidtype_volgnr))
      .bereik(0, 2000)
      .reeel(formaten(400, 542), BOVEN(magnetische_instelling))
      .vlag_geheel(formaten(400, 542), APPARAAT(selektiviteit), 3, 1)
      .vlag_geheel(formaten(400, 542), APPARAAT(th_bev), 0, 1)
      .weg(tot_420, OudSoort::boolean)
      .weg(tot_420, OudSoort::boolean)
      .boolean(alle, APPARAAT(aardlek))
      .vlag_geheel(formaten(543, 563), APPARAAT(selektiviteit), 3, 1)
      .vlag_geheel(vanaf_420, APPARAAT(limiterend))
      .geheel(vanaf_420, APPARAAT(temp_panel));
  return t;
}

#undef CIRCUIT
#undef KABEL
#undef APPARAAT
#undef BOVEN

}  // namespace

const std::vector<Oudstpositie>& oudst_volgorde(Oudstsectie sectie) {
  static const std::vector<Oudstpositie> v[] = {maak_volgorde(Oudstsectie::circuit),
                                                maak_volgorde(Oudstsectie::kabel),
                                                maak_volgorde(Oudstsectie::veiligheid)};
  return v[static_cast<int>(sectie)];
}

void OudstLezing::kies(Oudstblok b) {
  blok = b;
  switch (b) {
    case Oudstblok::enkel:
      return kies_blok(Vastdoel::enkel, 0);
    case Oudstblok::voorbeveiliging:
      return kies_blok(Vastdoel::voorbeveiliging, 0);
    case Oudstblok::trafo:
      return kies_blok(Vastdoel::trafo, 0);
    case Oudstblok::generator:
      return kies_blok(Vastdoel::generator, 1);
    case Oudstblok::trafo_hs:
      return kies_blok(Vastdoel::trafo_hs, 0);
    case Oudstblok::stam40:
      return kies_blok(Vastdoel::stam40, 0);
    case Oudstblok::stam41:
      return kies_blok(Vastdoel::stam41, 0);
    case Oudstblok::netwerk:
      return kies_blok(Vastdoel::netwerkrij, 1);
    case Oudstblok::oud_k1:
    case Oudstblok::oud_k2:
      break;
  }
  circuit = &oud_circuit;
  kabel = &oud_kabel;
  apparaat = &oud_veiligheid;
}

const OudTabel<OudstLezing>& oudst_circuitblok() {
  return eenmalig<maak_circuitblok>();
}
const OudTabel<OudstLezing>& oudst_kabelblok() {
  return eenmalig<maak_kabelblok>();
}
const OudTabel<OudstLezing>& oudst_veiligheidblok() {
  return eenmalig<maak_veiligheidblok>();
}
