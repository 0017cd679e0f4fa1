// The extra supply cables (650 to 670) and the step-up transformers and UPS (650 and 660) that the
// oldest formats of the circuit-block family keep after the project values, for four devices; later
// formats keep them in the circuit blocks.
#include "model/modules.h"
#include "projectfile/oud_project.h"

namespace {

// The second group of each section belongs to no device: its lines are read and dropped.
constexpr int groep_zonder_apparaat = 2;

#define EXTRA(veld)                                                                     \
  [](OudProjectLezing& x, int i) {                                                      \
    return &oud_voeding_apparaat(x, buiten_index(i))->extrakabel[binnen_index(i)].veld; \
  }
#define APPARAAT(veld) [](OudProjectLezing& x, int groep) { return &oud_voeding_apparaat(x, groep)->veld; }

OudTabel<OudProjectLezing> maak_extrakabels() {
  OudTabel<OudProjectLezing> t;
  const Formaten f = formaten(650, 670);
  for (int groep = 1; groep <= 5; ++groep)
    for (int k = 1; k <= 3; ++k)
      t.herhaal(groep * 100 + k, groep * 100 + k, [&] {
        if (groep == groep_zonder_apparaat) {
          for (int i = 0; i < 4; ++i) t.weg(f, OudSoort::geheel);
          t.weg(f, OudSoort::boolean).weg(f, OudSoort::tekst);
          return;
        }
        if (groep == 3 && k == 1) {
          // Up to 660 the transformer's first extra cable has a real here, kept as it stands and as
          // the length.
          t.reeel(formaten(650, 660), EXTRA(r))
              .haak([](OudProjectLezing& x, void* p, int i) {
                int lengte = 0;
                if (rond_geheel(x.lezer(), waarde_van<double>(p), lengte))
                  oud_voeding_apparaat(x, buiten_index(i))->extrakabel[binnen_index(i)].lengte = lengte;
              })
              .geheel(formaat(670), EXTRA(lengte));
        } else {
          t.geheel(f, EXTRA(lengte));
        }
        t.geheel(f, EXTRA(doorsnedenr))
            .geheel(f, EXTRA(parallel))
            .geheel(f, EXTRA(nul))
            .boolean(f, EXTRA(cu_ipv_al))
            .tekst(f, EXTRA(naam));
      });
  return t;
}

OudTabel<OudProjectLezing> maak_stepup_ups() {
  OudTabel<OudProjectLezing> t;
  const Formaten f = formaten(650, 660);
  for (int groep = 1; groep <= 5; ++groep)
    t.herhaal(groep, groep, [&] {
      if (groep == groep_zonder_apparaat) {
        for (int i = 0; i < 5; ++i) t.weg(f, OudSoort::reeel);
        return;
      }
      t.reeel(f, APPARAAT(stepup.kVA))
          .reeel(f, APPARAAT(stepup.overzet))
          .geheel(f, APPARAAT(UPS.soort))
          .geheel(f, APPARAAT(UPS.Inom))
          .reeel(f, APPARAAT(UPS.Ik));
    });
  return t;
}

#undef EXTRA
#undef APPARAAT

}  // namespace

lijst5* oud_voeding_apparaat(OudProjectLezing& x, int groep) {
  switch (groep) {
    case 1:
      return &x.d.kladblok(enkel_veiligheid, 20);
    case 3:
      return &x.d.kladblok(trafo_veiligheid, 21);
    case 4:
      return &x.d.kladblok(stamkabel_blok40_veiligheden[0], 22);
    case 5:
      return &x.d.kladblok(verdeelnet_voeding_veiligheid, 23);
    default:
      return nullptr;
  }
}

const OudTabel<OudProjectLezing>& oud_extrakabels() {
  return eenmalig<maak_extrakabels>();
}

const OudTabel<OudProjectLezing>& oud_stepup_ups() {
  return eenmalig<maak_stepup_ups>();
}

void lees_oud_extra_voeding(OudProjectLezing& x) {
  if (x.formaat <= 670) lees_rijen(x, oud_extrakabels());
  if (x.formaat <= 660 && !x.fout()) lees_rijen(x, oud_stepup_ups());
}
