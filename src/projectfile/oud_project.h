#pragma once
// The file readers of the circuit-block family, the formats 650 to 760: header, the circuit blocks of
// every module (oud_blok.h), the general sections and the notes pad. The sections that a format holds
// line for line as the current format does are read by the current format's layouts; the others are
// tables (oud_tabel.h) merged over the formats.
#include <QString>
#include <array>
#include <vector>

#include "model/lijst5.h"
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
inline constexpr auto laad_versie_650 = &laad_versie_formaat<650>;
inline constexpr auto laad_versie_660 = &laad_versie_formaat<660>;
inline constexpr auto laad_versie_670 = &laad_versie_formaat<670>;
inline constexpr auto laad_versie_671 = &laad_versie_formaat<671>;
inline constexpr auto laad_versie_672 = &laad_versie_formaat<672>;
inline constexpr auto laad_versie_680 = &laad_versie_formaat<680>;
inline constexpr auto laad_versie_681 = &laad_versie_formaat<681>;
inline constexpr auto laad_versie_700 = &laad_versie_formaat<700>;
inline constexpr auto laad_versie_701 = &laad_versie_formaat<701>;
inline constexpr auto laad_versie_702 = &laad_versie_formaat<702>;
inline constexpr auto laad_versie_703 = &laad_versie_formaat<703>;
inline constexpr auto laad_versie_704 = &laad_versie_formaat<704>;
inline constexpr auto laad_versie_705 = &laad_versie_formaat<705>;
inline constexpr auto laad_versie_706 = &laad_versie_formaat<706>;
inline constexpr auto laad_versie_710 = &laad_versie_formaat<710>;
inline constexpr auto laad_versie_711 = &laad_versie_formaat<711>;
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
const OudTabel<OudProjectLezing>& oud_kop();                 // 650-750
const OudTabel<OudProjectLezing>& oud_rekenparameters();     // 650-751, the trunk-cable number included
const OudTabel<OudProjectLezing>& oud_stamkabel();           // 650-751: an entry (from 672 in use, after
                                                             // its marker)
const OudTabel<OudProjectLezing>& oud_extrakabels();         // 650-670: the extra supply cables
const OudTabel<OudProjectLezing>& oud_stepup_ups();          // 650-660: step-up transformers and UPS
const OudTabel<OudProjectLezing>& oud_instellingen_2();      // 650-730
const OudTabel<OudProjectLezing>& oud_instellingen_3();      // 650-751
const OudTabel<OudProjectLezing>& oud_ventilatie();          // 650-740
const OudTabel<OudProjectLezing>& oud_user_beveiligingen();  // 650-751
const OudTabel<OudProjectLezing>& oud_user_kabels();         // 650-730
const OudTabel<OudProjectLezing>& oud_sil();                 // 650-740
const OudTabel<OudProjectLezing>& oud_aantal_doorsneden();   // 710-750
const OudTabel<OudProjectLezing>& oud_eindreserve();         // all: the values of the spare reserve
int oud_eindreserve_grootte(int formaat);

// Where the first project values stand as the current format's (its last line, the panel wiring, came
// with 672).
inline constexpr int kastbedrading_vanaf = 672;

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

// The extra supply cables and the step-up transformers and UPS that 650 to 670 keep after the project
// values, in five groups: the single cable, a group of no device, the transformer, trunk cable 0 and the
// network supply. The device of a group (nullptr for the second).
void lees_oud_extra_voeding(OudProjectLezing& x);
lijst5* oud_voeding_apparaat(OudProjectLezing& x, int groep);
// The values 650 to 711 keep in the spare reserve at the end.
void voeg_eindreserve_650_toe(OudTabel<OudProjectLezing>& t);

// The network grid of these formats: the cells of a row (oud_netwerkkolommen), then a width for each of
// the first columns (oud_netwerkbreedten).
void lees_oud_netwerkrooster(OudProjectLezing& x);
// The grid columns a row holds, in file order; -1 for a line that is read and dropped.
const std::vector<int>& oud_netwerkkolommen(int formaat);
int oud_netwerkbreedten(int formaat);
