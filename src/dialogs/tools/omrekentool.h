#pragma once
// The kW / kVA / current converter of the calculation form, on the texts of its seven fields: row 1
// converts apparent power and power factor to active power, row 2 active power, power factor, current
// and impedance at the circuit's voltage and phase count. Each change works through the fields it
// affects once; a typed field keeps its text.
#include <QString>

#include "model/lijst1.h"
#include "model/lijst5.h"

struct Omrekenvelden {
  QString kva1, cos1, kw1;      // row 1: E_tooltje1_kva, E_tooltje1_cos, E_tooltje1_kw
  QString Z2, I2, cos2, kw2;    // row 2: E_tooltje2_Z, E_tooltje2_I, E_tooltje2_cos, E_tooltje2_kw
};

enum class Omrekenveld { kva1, cos1, kw1, Z2, I2, cos2, kw2 };

// The circuit the converter works at: U, three-phase, AC.
struct Omrekennet {
  double U = 400;
  bool driefasen = true;
  bool ac = true;
};
Omrekennet geef_omrekennet(const lijst1& circuit);

void bereken_tooltje1_kva(Omrekenvelden& v);
void bereken_tooltje2_I(Omrekenvelden& v, const Omrekennet& net);
void bereken_tooltje2_kw(Omrekenvelden& v, const Omrekennet& net);
void bereken_tooltje2_Z(Omrekenvelden& v, const Omrekennet& net, double U, double I);
void bereken_tooltje2_I_uit_Z(Omrekenvelden& v, const Omrekennet& net);

// What follows a change of `veld` typed by the user.
void wijzig_omrekenveld(Omrekenvelden& v, Omrekenveld veld, const Omrekennet& net);

// Fills the converter from the load fields of the form (their texts as shown).
void vul_omrekentool(Omrekenvelden& v, const Omrekennet& net, const lijst5& veiligheid, const QString& cosinus,
                     const QString& kw, const QString& nom_stroom);

// What the ">" button writes into the form's load fields; an empty text is left alone.
struct Omrekenoverdracht {
  QString kw, nom_stroom, cosinus;
};
// A DC circuit (`ac` false) keeps its power factor.
Omrekenoverdracht geef_omrekenoverdracht(const Omrekenvelden& v, const lijst5& veiligheid, bool ac = true);
// ...and into the records.
void zet_omrekenoverdracht(const Omrekenvelden& v, lijst1& circuit, const lijst5& veiligheid);

// A number of a field as the converter reads it: the leading number of the normalised text.
double lees_omrekenwaarde(const QString& tekst, bool* geheel = nullptr);

// --- The converter window ---------------------------------------------------------------------------
// Its fields as the widgets hold them: the rows above, the voltage, the phase choice and the unit of
// the impedance ("Z  Ω" or "Z  mΩ"; an impedance below 1.2 Ω is shown in mΩ).
struct OmrekentoolVenster {
  Omrekenvelden v;
  QString E_tooltje1_U = QStringLiteral("0");
  bool CB_tooltje2_3fase = true;
  QString L_tooltje1_U = QStringLiteral("3x");
  QString L_tooltje2_Z = QStringLiteral("Z  Ω");
};
extern OmrekentoolVenster omrekentool_venster;

enum class Omrekentoolveld { kw1, cos1, kva1, kw2, cos2, I2, Z2, U };

void bereken_kva_omrekentool(OmrekentoolVenster& w);
void bereken_kw_omrekentool(OmrekentoolVenster& w);
void bereken_stroom_omrekentool(OmrekentoolVenster& w);
void bereken_impedantie_omrekentool(OmrekentoolVenster& w, double U, double I);
void bereken_stroom_uit_impedantie(OmrekentoolVenster& w);
// A field typed by the user.
void wijzig_omrekentool(OmrekentoolVenster& w, Omrekentoolveld veld);
// The phase box clicked by the user: the voltage and current go over to the other system.
void CB_tooltje2_3faseClick(OmrekentoolVenster& w);

// The window, installed by its form: shows it modeless (or brings it to the front) with the state.
class OmrekentoolScherm {
 public:
  virtual ~OmrekentoolScherm() = default;
  virtual void toon() = 0;
};
void installeer_omrekentool_scherm(OmrekentoolScherm* scherm);
// Fills the converter, from the last calculation when the calculation form is the current screen.
void edit_omrekentool_kWkVAI();
