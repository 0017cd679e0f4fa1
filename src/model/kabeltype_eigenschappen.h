#pragma once
// Derived properties of the cable types (resistivities, current-capacity factors, temperatures of
// the insulation), the conversions between serial and sequence numbers, and small questions about
// the type of a cable record.
#include <QString>

#include "model/ingebouwde_tabellen.h"
#include "model/lijst1.h"
#include "model/lijst2.h"

// Resistivities of copper and aluminium at 20 °C after IEC 60228, Ohm mm²/m. The settings rho_cu
// and rho_al take these whenever they hold no usable value.
constexpr double rho_cu_iec60228 = 0.017241;
constexpr double rho_al_iec60228 = 0.028264;

// Derives resistivities, capacity factors, temperatures, insulation conductivity and tan δ of one
// entry. False when one of its messages was shown.
bool zet_kabeltype_eigenschappen(int volgnr, int aanroep_nr);

// Dielectric properties of an insulation (upper-case name): relative permittivity, the phase
// voltage U0 [kV] from which its dielectric loss must be counted (below it the loss is negligible),
// and whether its walls are those of PVC (else those of XLPE).
struct Dielektrikum {
  double epsilon_r = 4.0;
  double U0_grens_kV = 6.0;
  bool pvc_dikte = false;
};
Dielektrikum geef_isolatie_dielektrikum(const QString& hoofdletters);

// Resistivity (Ohm mm²/m at 20 °C) and temperature coefficient (1/K) of a conductor material.
// False, with message 0345, for a name it does not know; alpha then keeps its value.
bool geef_soortelijke_weerstand_materiaal(int ongebruikt, const QString& materiaal, double& rho,
                                          double& alpha);

// Whether the conductor material is one the resistivity table knows (upper or lower case).
bool is_bekend_geleidermateriaal(const QString& materiaal);
// A screen of fixed size with a material the resistivity table knows has that material of its own
// ("--kiezen--" or an unknown name is none); its material then, trimmed, else the empty text.
QString geef_eigen_schermmateriaal(const lijst2& kabel);

// Resets the resistivities of every loaded type after the copper or aluminium setting changed: each
// conductor role takes the value of its own material.
void zet_soortelijke_weerstanden(double rho_koper, double rho_aluminium);

// Current-capacity factors of an insulation relative to XLPE with a copper conductor.
void geef_isolatie_eigenschappen(const QString& isolatie, const QString& kern, double w, int T, int Tsc,
                                 double& factor_lucht, double& factor_grond, int& T_uit, int& Tsc_uit,
                                 double& w_uit);

// The current-capacity factors (in air, in the ground) of the named insulation of the program's table
// with conductor material `kern`, relative to XLPE with that conductor. False for a name it lacks.
bool geef_isolatie_factoren(const QString& isolatie, const QString& kern, double& factor_lucht,
                            double& factor_grond);

// The maximum operating temperature [°C] of the named insulation of the program's table, 0 for a name
// it lacks (and for "USER").
int geef_isolatie_bedrijfstemperatuur(const QString& isolatie);

// Which table of the standard the capacities of an entry rest on: PVC for an insulation of at most
// 70 °C (copper or aluminium), otherwise the XLPE copper tables.
Tabelbasis geef_tabelbasis(int volgnr);

// Current-capacity factor of the conductor material of an entry; other materials leave it as it is.
void zet_kern_belastingsfactor(int volgnr, double& factor);

// Sequence number of the entry with this serial number, 0 when no loaded entry has it.
int zoek_kabeltype_volgnr(int serienr);

// Sets kabeltype_volgnr from kabeltype_serienr. Without a match the record falls back to its
// default type (serial and sequence number), with an error message when asked for.
void kabeltype_serienr_naar_volgnr(int module, int deel, const QString& tekst, lijst2& kabel, bool melden);
void zet_kabeltype_serienr(lijst2& kabel);

bool is_geldige_toepassing(int code);
// Application code 78 ("N"): busbar trunking.
bool is_kabeltype_toepassing_78(const lijst2& kabel);
inline bool is_kabeltype_toepassing_N(const lijst2& kabel) {
  return is_kabeltype_toepassing_78(kabel);
}
// None of 78, 89, 90, 95 and 11.
bool is_kabeltype_toepassing_overig(const lijst2& kabel);

// Number of cores: single-phase 2 (+1 with earth); three-phase 3, with the flag +1 for a neutral
// and +1 for an earth conductor.
int geef_aantal_aders(const lijst2& kabel, const lijst1& circuit, bool met_nul_en_aarde);
inline int geef_aantal_stroomvoerende_aders(const lijst2& kabel, const lijst1& circuit,
                                            bool met_nul_en_aarde) {
  return geef_aantal_aders(kabel, circuit, met_nul_en_aarde);
}
