#pragma once
// The file readers of the formats 720, 721, 730, 740, 741, 750, 751 and 760: header, the circuit blocks
// of every module (oud_blok.h), the general sections and the notes pad. The sections that a format holds
// line for line as the current format does are read by the current format's layouts; the others are
// tables (oud_tabel.h) merged over the formats.
#include <QString>
#include <array>

#include "projectfile/oud_tabel.h"

// The context of the general sections. Their fields are reached through `d`, so that the trial read
// fills scratch copies.
struct OudProjectLezing : OudLezing {
  OudProjectLezing(VeldLezer& lezer_, Doelen& doelen, int formaat_)
      : OudLezing(lezer_, formaat_), d(doelen) {}
  Doelen& d;
  QString versietekst;                  // line 2 of the file
  int stamkabel = 0;                    // the trunk cable whose entry is read
  std::array<double, 4> weerstanden{};  // 721, 730: the resistivities of the spare reserve
};

// Reads a file of `formaat` after line 1, notes pad included.
void laad_versie_oud(VeldLezer& v, Doelen& d, int formaat);
// The reader of each format, as the loader calls it.
template <int formaat>
void laad_versie_formaat(VeldLezer& v, Doelen& d) {
  laad_versie_oud(v, d, formaat);
}
inline constexpr auto laad_versie_720 = &laad_versie_formaat<720>;
inline constexpr auto laad_versie_721 = &laad_versie_formaat<721>;
inline constexpr auto laad_versie_730 = &laad_versie_formaat<730>;
inline constexpr auto laad_versie_740 = &laad_versie_formaat<740>;
inline constexpr auto laad_versie_741 = &laad_versie_formaat<741>;
inline constexpr auto laad_versie_750 = &laad_versie_formaat<750>;
inline constexpr auto laad_versie_751 = &laad_versie_formaat<751>;
inline constexpr auto laad_versie_760 = &laad_versie_formaat<760>;

// The first format that holds a section line for line as the current format does, which is then read by
// the current layout.
namespace als_761_vanaf {
inline constexpr int kop = 751;
inline constexpr int parameters = 760;      // the parameters and the trunk-cable table
inline constexpr int instellingen_2 = 740;  // flags, size tables and resistivities
inline constexpr int instellingen_3 = 760;  // project block b to the unit system
inline constexpr int ventilatie = 741;
inline constexpr int user_beveiligingen = 760;
inline constexpr int user_kabels = 740;
inline constexpr int sil = 741;           // SIL, lighting, project block a, arc flash
inline constexpr int rekenmachine = 751;  // the calculator and the size count
}  // namespace als_761_vanaf

// The sections read by tables, in file order (also walked by the test writer).
const OudTabel<OudProjectLezing>& oud_kop();                 // 720-750
const OudTabel<OudProjectLezing>& oud_rekenparameters();     // 720-751, the trunk-cable number included
const OudTabel<OudProjectLezing>& oud_stamkabel();           // 720-751: an entry in use, after its marker
const OudTabel<OudProjectLezing>& oud_instellingen_2();      // 720-730
const OudTabel<OudProjectLezing>& oud_instellingen_3();      // 720-751
const OudTabel<OudProjectLezing>& oud_ventilatie();          // 720-740
const OudTabel<OudProjectLezing>& oud_user_beveiligingen();  // 720-751
const OudTabel<OudProjectLezing>& oud_user_kabels();         // 720-730
const OudTabel<OudProjectLezing>& oud_sil();                 // 720-740
const OudTabel<OudProjectLezing>& oud_aantal_doorsneden();   // 720-750
const OudTabel<OudProjectLezing>& oud_eindreserve();         // all: the values of the spare reserve
int oud_eindreserve_grootte(int formaat);

// The numbers the messages of a wrong end-of-data and notes marker quote (0: none).
int oud_eindfout_data(int formaat);
int oud_eindfout_memo(int formaat);

// A section from format `als_761_vanaf` on is read by the current layout, before it by its table.
inline void lees_sectie(OudProjectLezing& x, int als_761_vanaf, void (*indeling)(VeldLezer&, Doelen&),
                        const OudTabel<OudProjectLezing>& tabel) {
  if (x.formaat >= als_761_vanaf)
    indeling(x.v, x.d);
  else
    lees_rijen(x, tabel);
}

// The sections of the file, in order.
void lees_oud_kop(OudProjectLezing& x);
void lees_oud_circuitblokken(OudProjectLezing& x);
void lees_oud_parameters(OudProjectLezing& x);
void lees_oud_instellingen(OudProjectLezing& x);
void lees_oud_ventilatie_usertypen(OudProjectLezing& x);
void lees_oud_slot(OudProjectLezing& x);
void lees_oud_staart(OudProjectLezing& x);

// The network grid of these formats: 27 cells a row (columns 0 to 25 and 27), then 27 column widths.
void lees_oud_netwerkrooster(OudProjectLezing& x);
