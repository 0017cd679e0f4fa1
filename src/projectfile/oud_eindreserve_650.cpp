// The values that the formats 670 to 711 keep in the spare reserve at the end of the file (100 lines up
// to 705, 1000 from 706); later formats moved most of them into the sections they belong to.
#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "projectfile/catalogi.h"
#include "projectfile/oud_project.h"
#include "projectfile/projectgegevens.h"

namespace {

using Tabel = OudTabel<OudProjectLezing>;

#define DOEL(object) [](OudProjectLezing& x, int) { return &x.d.kladblok(object); }
#define PARAMETER(veld) [](OudProjectLezing& x, int) { return &x.d.kladblok(rekenparameters).veld; }
#define EXTRA(veld)                                                                     \
  [](OudProjectLezing& x, int i) {                                                      \
    return &oud_voeding_apparaat(x, buiten_index(i))->extrakabel[binnen_index(i)].veld; \
  }

template <int nieuw>
void nul_wordt(OudProjectLezing&, void* p, int) {
  if (waarde_van<int>(p) == 0) waarde_van<int>(p) = nieuw;
}

// 670: the conductor temperature and the screen of the extra cables of the four devices whose cables
// stand after the project values, in their groups; the second group is dropped.
void extrakabels_670(Tabel& t) {
  const Formaten f = formaat(670);
  for (int groep = 1; groep <= 5; ++groep)
    for (int k = 1; k <= 3; ++k)
      t.herhaal(groep * 100 + k, groep * 100 + k, [&] {
        if (groep == 2) {
          t.weg(f, OudSoort::reeel);
          return;
        }
        t.reeel(f, EXTRA(adertemp)).haak([](OudProjectLezing&, void* p, int) {
          if (waarde_van<double>(p) < 0.01) waarde_van<double>(p) = 40.0;
        });
      });
  for (int groep = 1; groep <= 5; ++groep)
    for (int k = 1; k <= 3; ++k)
      t.herhaal(groep * 100 + k, groep * 100 + k, [&] {
        if (groep == 2)
          t.weg(f, OudSoort::boolean);
        else
          t.vlag_geheel(f, EXTRA(afscherming));
      });
  t.geheel(f, DOEL(stamkabel_nr)).bereik(0, stamkabel_max);
}

// 706: values of the user's cable constructions and of the first 200 trunk cables; after them the
// cable-protection codes of column 21 of the network grid are rewritten.
void waarden_706(Tabel& t) {
  const Formaten f = formaat(706);
  t.herhaal(1, aantal_user_kabeltypen,
            [&] {
              t.geheel(f, [](OudProjectLezing& x, int i) { return &x.d.kladblok(kabeltypen).toepassing[i]; })
                  .geheel(f, [](OudProjectLezing& x,
                                int i) { return &x.d.kladblok(kabeltypen).doorsneden_max[i]; })
                  .bereik(0, max_doorsneden)
                  .haak(nul_wordt<20>);
            })
      .geheel(f, DOEL(aantal_doorsneden))
      .bereik(0, max_doorsneden)
      .haak(nul_wordt<max_doorsneden>)
      .weg(f, OudSoort::tekst)
      .herhaal(1, 200,
               [&] {
                 t.boolean(f, [](OudProjectLezing& x, int i) {
                   return &x.d.kladblok(stamkabel_blok40_veiligheden[i], 3).berekenenopbasisIbipvI2;
                 });
               })
      .boolean(f, DOEL(limiet_in_kortsluitlengte))
      .eigen(f, [](OudProjectLezing& x, void*, int) {
        // A code above 10000 (up to 12000) counted tens of thousands: 10005 is 50000.
        NetwerkTabel& tabel = x.d.kladblok(netwerk_tabel);
        for (int r = 1; r <= netwerk_rijen; ++r) {
          if (!tabel.cel.heeft_cel(r)) continue;  // an untouched row's cell is empty
          QString& cel = tabel.cel[r][21];
          const int code = tekst_als_geheel(cel);
          if (code > 10000 && code <= 12000) cel = QString::number((code - 10000) * 10000);
        }
      });
}

// 711: arc-flash values, columns 7 to 36 of the two tables of project block f, the writer's version
// text, the user-types flag and the branches of trunk cable 0.
void waarden_711(Tabel& t) {
  const Formaten f = formaat(711);
  t.weg(f, OudSoort::tekst)
      .geheel(f, [](OudProjectLezing& x, int) { return &x.d.kladblok(vlamboog_gegevens)[1].werkafstand; })
      .haak(nul_wordt<30>)
      .boolean(f, [](OudProjectLezing& x, int) { return &x.d.kladblok(vlamboog_gegevens)[1].printen; })
      .geheel(f, [](OudProjectLezing& x, int) { return &x.d.kladblok(vlamboog_gegevens)[2].werkafstand; })
      .haak(nul_wordt<30>);
  for (int rij = 1; rij <= 2; ++rij) {
    const int eerste = (rij - 1) * pv_tabel_lengte + 6;  // column 7 of the row
    t.herhaal(eerste, eerste + pv_tabel_lengte - 7, [&] {
      t.reeel(f, [](OudProjectLezing& x, int k) {
        return &x.d.kladblok(projectblok_f).veld_5[k / pv_tabel_lengte + 1][k % pv_tabel_lengte + 1];
      });
    });
    t.herhaal(eerste, eerste + pv_tabel_lengte - 7, [&] {
      t.reeel(f, [](OudProjectLezing& x, int k) {
         return &x.d.kladblok(projectblok_f).veld_6[k / pv_tabel_lengte + 1][k % pv_tabel_lengte + 1];
       }).haak([](OudProjectLezing&, void* p, int k) {
        const double minimum = k < pv_tabel_lengte ? 2.0 : 0.5;
        if (waarde_van<double>(p) < minimum) waarde_van<double>(p) = minimum;
      });
    });
  }
  t.tekst(f, DOEL(bestand_versietekst))
      .boolean(f, DOEL(usertypen_gewijzigd))
      .herhaal(0, 56,
               [&] {
                 t.tekst(f, [](OudProjectLezing& x, int j) {
                    return &x.d.kladblok(stamkabels[0]).sub_omschr[j];
                  }).haak([](OudProjectLezing&, void* p, int) {  // "0" was no description
                   if (waarde_van<QString>(p) == QLatin1String("0")) waarde_van<QString>(p).clear();
                 });
               })
      .herhaal(1, 56, [&] {
        t.geheel(f, [](OudProjectLezing& x, int j) {
          return &x.d.kladblok(stamkabels[0]).sub_stamkabelnr_aftakking[j - 1];
        });
      });
}

}  // namespace

void voeg_eindreserve_650_toe(Tabel& t) {
  extrakabels_670(t);
  // 671
  t.boolean(formaat(671), PARAMETER(veld_29))
      .reeel(formaat(671), PARAMETER(veld_30))
      .reeel(formaat(671), PARAMETER(trafo_reactantie_xt))
      .geheel(formaat(671), DOEL(kastbedrading));
  // 672
  t.geheel(formaat(672), [](OudProjectLezing& x, int) {
     return &x.d.kladblok(kastventilatie).hoogtebovenzee;
   }).boolean(formaat(672), [](OudProjectLezing& x, int) {
    return &x.d.kladblok(kastventilatie).zonneinstraling;
  });
  // 680, 681
  t.geheel(formaat(680), [](OudProjectLezing& x, int) { return &x.d.kladblok(projectblok_f).veld_12[1]; })
      .haak(nul_wordt<4>)
      .boolean(formaat(680),
               [](OudProjectLezing& x, int) { return &x.d.kladblok(enkel_kabel).brandklassen.printen; })
      .boolean(formaat(681), DOEL(projectvlag_p));
  // 705: a count below 1 takes the first parameter's
  t.geheel(formaat(705), PARAMETER(veld_2)).haak([](OudProjectLezing& x, void* p, int) {
    if (waarde_van<int>(p) < 1) waarde_van<int>(p) = x.d.kladblok(rekenparameters).veld_1;
  });
  waarden_706(t);
  // 710: the unit line is the metric flag; "0", a line its writer left unfilled, is metric too.
  t.weg(formaat(710), OudSoort::tekst)
      .schrijf_als(OudSoort::boolean)
      .haak([](OudProjectLezing& x, void* p, int) {
        x.d.kladblok(eenheden_metrisch) = nul_of_waar(waarde_van<QString>(p));
      })
      .geheel(formaat(710), DOEL(trafo_koppeling_aan));
  waarden_711(t);
}

#undef DOEL
#undef PARAMETER
#undef EXTRA
