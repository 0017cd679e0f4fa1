#include "dialogs/tools/trafoventilatie.h"

#include <cmath>

#include "common/getallen.h"
#include "common/melding.h"
#include "common/tekstbestand.h"
#include "dialogs/tools/kastventilatie.h"
#include "helpers/motoren.h"
#include "model/initialisatie.h"
#include "model/trafo_data.h"

namespace {

QString trafo_bestand(int soort) {
  return geef_dataalg_map() +
         (soort == 1 ? QStringLiteral("/Trafo_oilfilled.dat") : QStringLiteral("/Trafo_castresin.dat"));
}

QString grof(double x) {
  return formatteer_waarde(x, false, true, 0, 1);
}

// The first number of a data line: blanks before it, a blank or the line end after it.
bool eerste_getal(const QString& regel, double& waarde) {
  const QString t = regel.trimmed();
  qsizetype eind = 0;
  while (eind < t.size() && !t.at(eind).isSpace()) ++eind;
  return lees_bestandsgetal(QStringView(t).left(eind), waarde);
}

}  // namespace

bool lees_trafo_vermogens(int trafo_type, QStringList& lijst) {
  lijst.clear();
  const QString naam = trafo_bestand(trafo_type);
  TekstBestand f;
  // Reported, but the window stays usable.
  if (!open_tekstbestand_lezen(f, naam, false, 940)) return false;
  for (int i = 0; i < 3 && !f.eof(); ++i) f.lees_regel();
  int nr = 3;
  while (!f.eof()) {
    const QString regel = f.lees_regel();
    ++nr;
    if (regel.trimmed().isEmpty()) continue;
    double kVA = 0;
    if (!eerste_getal(regel, kVA)) {
      f.sluit();
      const QString r = QString::number(nr);
      toon_melding(melding_fout, QString(), QStringLiteral("Regel ") + r + QStringLiteral(" van ") + naam,
                   QStringLiteral("begint niet met een getal."), QStringLiteral("Line ") + r + QStringLiteral(" of ") + naam,
                   QStringLiteral("does not start with a number."),
                   QStringLiteral("Zeile ") + r + QStringLiteral(" von ") + naam,
                   QStringLiteral("beginnt nicht mit einer Zahl."));
      return false;
    }
    lijst << QString::number(kVA, 'f', 0);
  }
  f.sluit();
  return true;
}

double natuurlijke_opening(double warmte_W, double hoogte_cm, double dT) {
  // The draught term takes the height in metres.
  const double h = hoogte_cm / 100;
  return warmte_W * 4.25 / 1000 * std::sqrt(6 / (h * dT * dT * dT));
}

TrafoventilatieResultaat bereken_trafoventilatie(Trafoventilatie& t, double S_kVA, double U_kV, int soort,
                                                 int hoogtebovenzee) {
  TrafoventilatieResultaat r;
  if (t.afstandroosters <= 0) t.afstandroosters = 200;
  // A grille passes at most its own area: a free passage below 0 gave a negative opening and one above
  // 100 % an opening smaller than the heat needs.
  if (t.roosterrendement <= 0) t.roosterrendement = 60;
  if (t.roosterrendement > 100) t.roosterrendement = 100;
  if (t.maxtemp - t.airtemp <= 0) t.maxtemp = t.airtemp + 1;

  // The data reader ends the program on a file it cannot open: check it here first.
  QStringList lijst;
  if (!lees_trafo_vermogens(soort, lijst)) return r;
  double kVA = S_kVA, uk = 0, waarde5 = 0;
  int g6 = 0, g7 = 0, g8 = 0, g9 = 0;
  bool te_groot = false;
  laad_trafo_data(6, 0, QString(), U_kV * 1000, S_kVA, 0, kVA, r.Pk, r.P0, uk, waarde5, soort, g6, g7, g8, g9, false,
                  te_groot);
  r.gelukt = true;
  r.E_kortsluitverlies = grof(r.Pk / 1000);
  r.E_nullastverlies = grof(r.P0 / 1000);
  r.Psun = t.glasopp * 600 + t.muuropp * 100 + t.platdak * 200;
  r.E_zonneinstraling = grof(r.Psun / 1000);
  r.Q = r.Pk + r.P0 + r.Psun + t.extrawarmtebron * 1000;
  r.dT = t.maxtemp - t.airtemp;

  // Thinner air at altitude carries less heat per m³, through an opening as through a fan.
  r.A = natuurlijke_opening(r.Q, t.afstandroosters, r.dT) * 100 / t.roosterrendement * 1.1;
  corrigeer_hoogte_luchtdebiet(r.A, hoogtebovenzee);
  r.E_surface = formatteer_waarde(r.A, false, false, 0, 1);

  // The air's heat capacity at its inlet temperature.
  const double rho_cp = lucht_rho_cp(t.airtemp);
  r.V = 3600 / r.dT / rho_cp * r.Q / 1000;
  corrigeer_hoogte_luchtdebiet(r.V, hoogtebovenzee);
  r.E_trafoflow = grof(r.V);
  r.asvermogen = bereken_ventilatorvermogen(1.293, r.V, t.airtemp, 10, 0.7, false);
  r.E_geforceerde_ventilatorasvermogen = grof(r.asvermogen);
  return r;
}
