#include "model/trafo_data.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/tekstbestand.h"
#include "common/wiskunde.h"
#include "model/initialisatie.h"
#include "model/locatie.h"
#include "model/modules.h"
#include "model/stepup_ups.h"

namespace {
// One transformer line: five reals, then four whole numbers; anything after them is ignored.
struct TrafoRegel {
  std::array<double, 5> waarde{};
  std::array<int, 4> getal{};
};

bool lees_regel(const QString& tekst, TrafoRegel& r) {
  const QStringList woorden = tekst.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (woorden.isEmpty()) return false;
  r = TrafoRegel();
  for (int i = 0; i < 9 && i < woorden.size(); ++i) {
    bool ok = false;
    const double x = woorden[i].toDouble(&ok);
    const double w = ok && std::isfinite(x) ? x : 0.0;
    if (i < 5) {
      r.waarde[i] = w;
    } else {
      r.getal[i - 5] = static_cast<int>(std::clamp(std::round(w), -2147483647.0, 2147483647.0));
    }
  }
  return true;
}

void meld_te_groot(int module, int deel, const QString& naam, double nodig, double beschikbaar, int stappen,
                   int soort, bool stepup) {
  const QString R = QString::number(rond_af_even(nodig), 'f', 0);
  const QString L = QString::number(rond_af_even(beschikbaar), 'f', 0);
  const QString n = QString::number(stappen);
  const bool met_stappen = stappen >= 2;
  QString achter;
  QString W;
  QString A;
  switch (taal_index) {
    case 0:
      if (met_stappen) achter = QStringLiteral(" (+") + n + QStringLiteral("stappen hoger)");
      A = QStringLiteral("Kies eventueel een olie gevulde transformator.");
      break;
    case 2:
      if (met_stappen) achter = QStringLiteral(" (+") + n + QStringLiteral("Stufen höher)");
      A = QStringLiteral("Gegebenenfalls ist ein ölgefüllter Transformator zu wählen.");
      break;
    default:
      if (met_stappen) achter = QStringLiteral(" (+") + n + QStringLiteral("steps higher)");
      A = QStringLiteral("If necessary, choose an oil-filled transformer.");
  }
  if (met_stappen && stepup) W = taal_index == 2 ? QStringLiteral(" Stepup-") : QStringLiteral(" stepup-");
  if (soort != 2) A.clear();
  const QString regel2 = QStringLiteral("\r") + A;
  toon_melding(
      melding_info, geef_locatie_omschrijving(module, deel, naam),
      QStringLiteral("Benodigde ") + W +
          QStringLiteral("transformatorgrootte te groot om te berekenen: Nodig is ") + R + achter +
          QStringLiteral(" kVA, maar slechts ") + L + QStringLiteral(" kVA is in de database beschikbaar."),
      regel2,
      QStringLiteral("Needed ") + W + QStringLiteral("transformersize too large to calculate: Needed is ") +
          R + achter + QStringLiteral(" kVA, but only ") + L +
          QStringLiteral(" kVA is available in the database."),
      regel2,
      QStringLiteral("Benötigte ") + W +
          QStringLiteral("Transformatorgröße zu Groß um ze berechnen: Gewünscht ist ") + R + achter +
          QStringLiteral(" kVA, aber nur ") + L + QStringLiteral(" kVA ist im Database vorhanden."),
      regel2);
}
}  // namespace

void laad_trafo_data(int module, int deel, const QString& naam, double hoogspanning_V, double vermogen_kVA,
                     int stappen, double& kVA, double& belastingverlies_W, double& nullastverlies_W,
                     double& uk, double& waarde5, int soort, int& getal6, int& getal7, int& getal8,
                     int& getal9, bool stepup, bool& te_groot) {
  te_groot = false;
  // Step-up transformers above 4000 kVA exist only oil-filled.
  const bool olie = soort == 1 || (stepup && kVA > 4000.0001);
  const QString bestand = geef_dataalg_map() + (olie ? QStringLiteral("/Trafo_oilfilled.dat")
                                                     : QStringLiteral("/Trafo_castresin.dat"));
  TekstBestand f;
  if (!open_tekstbestand_lezen(f, bestand, true, 881)) {
    te_groot = true;
    return;
  }
  for (int i = 0; i < 3; ++i) f.lees_regel();
  std::vector<TrafoRegel> regels;
  while (!f.eof()) {
    TrafoRegel r;
    if (lees_regel(f.lees_regel(), r)) regels.push_back(r);
  }
  f.sluit();

  // Above 12.5 kV large transformers need a uk of 6 % at least (IEC 60076-5).
  std::size_t gekozen = regels.size();
  for (std::size_t i = 0; i < regels.size(); ++i) {
    const TrafoRegel& r = regels[i];
    const double drempel = hoogspanning_V > 12501 && r.waarde[0] > 600 && r.waarde[3] < 5.999 ? 5.999 : 0.0;
    if (r.waarde[0] >= vermogen_kVA && r.waarde[3] > drempel) {
      gekozen = i;
      break;
    }
  }
  TrafoRegel uit;
  bool voorbij_einde = false;
  if (gekozen < regels.size()) {
    uit = regels[gekozen];
    for (int s = 1; s <= stappen; ++s) {
      if (gekozen + s >= regels.size()) {
        voorbij_einde = true;
        break;
      }
      uit = regels[gekozen + s];
      if (hoogspanning_V > 12001 && uit.waarde[3] < 5.999) uit.waarde[3] = 6.0;
    }
  } else if (!regels.empty()) {
    uit = regels.back();
  }
  kVA = uit.waarde[0];
  belastingverlies_W = uit.waarde[1];
  nullastverlies_W = uit.waarde[2];
  uk = uit.waarde[3];
  waarde5 = uit.waarde[4];
  getal6 = uit.getal[0];
  getal7 = uit.getal[1];
  getal8 = uit.getal[2];
  getal9 = uit.getal[3];
  if (voorbij_einde || vermogen_kVA > kVA) {
    meld_te_groot(module, deel, naam, vermogen_kVA, kVA, stappen, soort, stepup);
    te_groot = true;
  }
}
