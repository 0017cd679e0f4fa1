#include "helpers/kabelprijs.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "common/instellingen.h"
#include "common/tekstbestand.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "helpers/kabelgewicht.h"
#include "model/initialisatie.h"
#include "model/bereikcontrole.h"
#include "model/doorsneden.h"
#include "model/gedeelde_waarden.h"
#include "model/kabeltype_eigenschappen.h"
#include "model/kabeltypen.h"
#include "model/predicaten.h"

namespace {
double totale_lengte(const lijst2& kabel, const lijst2& kabel_route2) {
  return kabel.lengte + (kabel.dubbele_legwijze ? kabel_route2.lengte : 0.0);
}

// One row of the mounting-time file: class, cores, size [mm2] and the times X, Y, Z [h].
struct MontageRij {
  QChar klasse;
  int aders = 0;
  double doorsnede = 0;
  double X = 0;  // per further metre
  double Y = 0;  // first metre
  double Z = 0;  // per cable end
};

bool lees_montagerij(const QString& regel, MontageRij& rij) {
  if (regel.isEmpty()) return false;
  const QStringList w = regel.mid(1).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (w.size() < 5) return false;
  bool ok[5] = {};
  rij.klasse = regel.at(0);
  rij.aders = w[0].toInt(&ok[0]);
  rij.doorsnede = w[1].toDouble(&ok[1]);
  rij.X = w[2].toDouble(&ok[2]);
  rij.Y = w[3].toDouble(&ok[3]);
  rij.Z = w[4].toDouble(&ok[4]);
  return std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; });
}
}  // namespace

void bereken_kabelprijs(int module, int deel, const QString& naam, const lijst1& circuit, lijst2& kabel,
                        lijst2& kabel_route2, const lijst5&, int aanroep_nr, bool& mislukt) {
  mislukt = !check_doorsnede_volgnr(module, deel, naam, aanroep_nr, 21451, 0, kabel.doorsnedenr, true);
  if (mislukt) {
    kabel.netto_prijs = 0;
    return;
  }
  const int v = kabel.kabeltype_volgnr;
  if (!is_geldig_kabeltype_volgnr(v)) {
    kabel.netto_prijs = 0;
    return;
  }
  const QString metaal = maak_hoofdletters(kabeltypen.kern_materiaal[v]);
  const bool koper = metaal == QLatin1String("CU");
  if (!koper && metaal != QLatin1String("AL")) {
    kabel.netto_prijs = 0;
    return;
  }
  const double W_kg =
      bereken_kabelgewicht(module, deel, naam, circuit, kabel, false) * totale_lengte(kabel, kabel_route2);
  const double A = std::clamp(doorsneden[kabel.doorsnedenr], 0.3, 3000.0);
  // Plastic weight: a share of the metal weight that falls with the size.
  int fout = 0;
  double Wp_kg = macht(0.993686423216442, A, fout) * 0.85852830618974 * W_kg;
  if (!koper) Wp_kg *= 8960.0 / 2755.0;
  double prijs = W_kg * (koper ? prijs_kg_cu : prijs_kg_al) + Wp_kg * prijs_kg_p;
  prijs *= 2.7;
  if (is_kabel_afgeschermd(kabel)) prijs *= 1.05;
  switch (kabel.is_fb) {
    case 30:
      prijs *= 1.2;
      break;
    case 60:
      prijs *= 1.3;
      break;
    case 90:
      prijs *= 1.5;
      break;
    default:
      break;
  }
  if (kabel.vertind == 1) prijs *= 1.02;
  if (is_flexibel_klasse_5_of_6(kabel.flexibel) || is_flexibel_klasse_1_of_2(kabel)) prijs *= 1.1;
  const int taal = taal_index >= 0 && taal_index <= 5 ? taal_index : 1;
  if (maak_hoofdletters(kabeltypen.isolatie_materiaal[v][taal]) == QLatin1String("PVC")) prijs *= 0.75;
  if (kabel.een_aderig) prijs *= 0.9;
  if (kabel.isolatie_extra || circuit.Unet >= 2499) prijs *= 1.5;
  if (circuit.Unet >= 239999) prijs *= 1.5;
  const QString brandklasse = kabel.brandklassen.ingestelde_klasse;
  if (brandklasse.size() > 2) {
    if (brandklasse.at(0) == QLatin1Char('B')) {
      prijs *= 1.05;
    } else if (brandklasse.at(0) == QLatin1Char('C')) {
      prijs *= 1.025;
    }
  }
  // A positive correction is a discount, a negative one a surcharge.
  prijs *= 1.0 - prijskorting / 100.0;
  kabel.netto_prijs = prijs;
}

void laad_montagetijden(int module, int deel, const QString& naam, const lijst1& circuit, lijst2& kabel,
                        lijst2& kabel_route2, const lijst5& veiligheid, int aanroep_nr, bool& mislukt) {
  kabel.montage_tijd = 0;
  mislukt = !check_doorsnede_volgnr(module, deel, naam, aanroep_nr, 21452, 0, kabel.doorsnedenr, true);
  if (mislukt) return;
  const int alle_aders = geef_aantal_stroomvoerende_aders(kabel, circuit, true);
  const int aders = kabel.een_aderig ? 1 : alle_aders;
  const QChar klasse = kabel.afgeschermd < 1 ? QLatin1Char('-') : QLatin1Char('a');
  const double S = doorsneden[kabel.doorsnedenr];

  TekstBestand f;
  if (!open_tekstbestand_lezen(f, geef_dataalg_map() + QStringLiteral("/Cable_mountingtime.dat"),
                               false, 882)) {
    mislukt = true;
    return;
  }
  for (int i = 0; i < 6; ++i) f.lees_regel();
  bool rijen_gelezen = false;
  bool gevonden = false;
  MontageRij rij;
  while (!f.eof() && !gevonden) {
    if (!lees_montagerij(f.lees_regel(), rij)) continue;
    rijen_gelezen = true;
    gevonden = rij.klasse == klasse && rij.aders == aders && std::fabs(rij.doorsnede - S) <= 0.1;
  }
  f.sluit();
  if (!rijen_gelezen) {
    mislukt = true;
    return;
  }
  if (!gevonden) return;

  const double L = totale_lengte(kabel, kabel_route2);
  double T_h = 0;
  if (L >= 3) {
    T_h = kabel.gebeugeld ? L * rij.Y + 2 * rij.Z : rij.Y + (L - 1) * rij.X + 2 * rij.Z;
  } else {
    T_h = L * rij.Y + 2 * rij.Z;
  }
  // A star-delta start needs two cables.
  if (is_circuit_sterdriehoek(veiligheid) || is_circuit_11(veiligheid)) T_h *= 2;
  if (kabel.een_aderig) T_h *= alle_aders;
  kabel.montage_tijd = kabel.parallel * T_h;
}
