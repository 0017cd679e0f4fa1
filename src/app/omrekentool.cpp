#include "app/omrekentool.h"

#include "app/kabelu1_invoer.h"
#include "common/getallen.h"
#include "common/wiskunde.h"
#include "model/predicaten.h"

namespace {
// A result with one leading blank, without exponent; only some results are rounded.
QString toon(double x, bool afronden) {
  return formatteer_waarde(x, false, afronden, 0, 1);
}

bool cos_geldig(double cos) {
  return cos > 0.001 && cos < 1.00001;
}

QString met_spatie(const QString& tekst) {
  return tekst.startsWith(QLatin1Char(' ')) ? tekst : QStringLiteral(" ") + tekst;
}

double I_uit_kw(double kw, double cos, const Omrekennet& net) {
  return net.driefasen ? kw * 1000 / wortel_drie / net.U / cos : kw * 1000 / net.U / cos;
}

double kw_uit_I(double I, double cos, const Omrekennet& net) {
  return net.driefasen ? net.U * wortel_drie * I * cos / 1000 : net.U * I * cos / 1000;
}

// Row 1's kW from kVA and cos; `mislukt` is what the field shows when they do not give one.
void kw1_uit_kva(Omrekenvelden& v, const QString& mislukt) {
  const double kva = lees_omrekenwaarde(v.kva1);
  const double cos = lees_omrekenwaarde(v.cos1);
  v.kw1 = kva > 0.001 && cos_geldig(cos) ? toon(kva * cos, false) : mislukt;
}
}  // namespace

double lees_omrekenwaarde(const QString& tekst, bool* geheel) {
  double waarde = 0;
  const bool gelukt = lees_invoer_reeel(tekst.trimmed(), waarde);
  if (geheel) *geheel = gelukt;
  return waarde;
}

Omrekennet geef_omrekennet(const lijst1& c) {
  return {static_cast<double>(c.Unet), c.fasen_is_3, c.acdc_is_ac};
}

void bereken_tooltje1_kva(Omrekenvelden& v) {
  const double kw = lees_omrekenwaarde(v.kw1);
  const double cos = lees_omrekenwaarde(v.cos1);
  // Unrounded: a rounded apparent power would no longer match the active power and power factor beside it.
  v.kva1 = kw > 0.001 && cos_geldig(cos) ? toon(kw / cos, false) : QStringLiteral("0");
}

void bereken_tooltje2_I(Omrekenvelden& v, const Omrekennet& net) {
  const double kw = lees_omrekenwaarde(v.kw2);
  const double cos = lees_omrekenwaarde(v.cos2);
  if (!(kw > 0.001 && cos_geldig(cos)) || net.U <= 0) {
    v.I2 = QStringLiteral(" 0");
    return;
  }
  v.I2 = toon(I_uit_kw(kw, cos, net), false);
  // The impedance follows the current as shown.
  bereken_tooltje2_Z(v, net, net.U, lees_omrekenwaarde(v.I2));
}

void bereken_tooltje2_kw(Omrekenvelden& v, const Omrekennet& net) {
  const double I = lees_omrekenwaarde(v.I2);
  const double cos = lees_omrekenwaarde(v.cos2);
  if (!(I > 0.001 && cos_geldig(cos))) {
    v.kw2 = QStringLiteral("0");
    return;
  }
  v.kw2 = toon(kw_uit_I(I, cos, net), false);
  bereken_tooltje2_Z(v, net, net.U, I);
}

void bereken_tooltje2_Z(Omrekenvelden& v, const Omrekennet& net, double U, double I) {
  if (I <= 0.001) {
    v.Z2 = QStringLiteral(" ../0");
    return;
  }
  const double Z = net.driefasen && net.ac ? U / I / wortel_drie : U / I;
  v.Z2 = toon(Z, false);
}

void bereken_tooltje2_I_uit_Z(Omrekenvelden& v, const Omrekennet& net) {
  bool geheel = false;
  const double Z = lees_omrekenwaarde(v.Z2, &geheel);
  if (!(Z > 0.000001 && geheel)) {
    v.I2 = QStringLiteral("0");
    return;
  }
  // Only the current from an impedance takes DC as single-phase, whatever the phase setting.
  const double I = net.driefasen && net.ac ? net.U / wortel_drie / Z : net.U / Z;
  v.I2 = toon(I, false);
}

void wijzig_omrekenveld(Omrekenvelden& v, Omrekenveld veld, const Omrekennet& net) {
  switch (veld) {
    case Omrekenveld::kva1:
      kw1_uit_kva(v, QStringLiteral("0"));
      v.kw2 = v.kw1;
      bereken_tooltje2_I(v, net);
      break;
    case Omrekenveld::cos1:
      kw1_uit_kva(v, QStringLiteral(" 0"));
      v.kw2 = v.kw1;
      v.cos2 = met_spatie(v.cos1);
      bereken_tooltje2_I(v, net);
      break;
    case Omrekenveld::kw1:
      bereken_tooltje1_kva(v);
      v.kw2 = met_spatie(v.kw1);
      bereken_tooltje2_I(v, net);
      break;
    case Omrekenveld::kw2:
      bereken_tooltje2_I(v, net);
      v.kw1 = met_spatie(v.kw2);
      bereken_tooltje1_kva(v);
      break;
    case Omrekenveld::cos2: {
      const double I = lees_omrekenwaarde(v.I2);
      const double cos = lees_omrekenwaarde(v.cos2);
      v.kw2 = I > 0.001 && cos_geldig(cos) ? toon(kw_uit_I(I, cos, net), false) : QStringLiteral("0");
      v.kw1 = v.kw2;
      v.cos1 = met_spatie(v.cos2);
      bereken_tooltje1_kva(v);
      break;
    }
    case Omrekenveld::I2:
      bereken_tooltje2_kw(v, net);
      v.kw1 = v.kw2;
      bereken_tooltje1_kva(v);
      break;
    case Omrekenveld::Z2:
      bereken_tooltje2_I_uit_Z(v, net);
      v.kw1 = v.kw2;
      bereken_tooltje1_kva(v);
      break;
  }
}

void vul_omrekentool(Omrekenvelden& v, const Omrekennet& net, const lijst5& veiligheid, const QString& cosinus,
                     const QString& kw, const QString& nom_stroom) {
  QString cos = cosinus;
  for (int i = 0; i < 2 && cos.size() >= 2 && cos.startsWith(QLatin1Char(' ')); ++i) cos.remove(0, 1);
  // A power factor shown with three decimals loses its last zero.
  if (cos.size() == 5 && cos.endsWith(QLatin1Char('0'))) cos.chop(1);
  v.cos1 = v.cos2 = cos;
  if (is_circuit_statisch_stroom(veiligheid) && !is_circuit_motor(veiligheid)) {
    v.I2 = nom_stroom;
    bereken_tooltje2_kw(v, net);
    v.kw1 = v.kw2;
    bereken_tooltje1_kva(v);
  } else {
    v.kw1 = v.kw2 = kw;
    bereken_tooltje1_kva(v);
    bereken_tooltje2_I(v, net);
  }
  // The impedance belongs to the current the converter shows beside it.
  bereken_tooltje2_Z(v, net, net.U, lees_omrekenwaarde(v.I2));
}

Omrekenoverdracht geef_omrekenoverdracht(const Omrekenvelden& v, const lijst5& veiligheid) {
  Omrekenoverdracht o;
  o.kw = QStringLiteral(" ") + v.kw1;
  if (is_circuit_motor(veiligheid)) {
    o.nom_stroom = v.I2;
  } else if (is_circuit_statisch_stroom(veiligheid)) {
    o.nom_stroom = QStringLiteral(" ") + v.I2;
    o.cosinus = QStringLiteral(" ") + v.cos1;
  } else {
    o.cosinus = QStringLiteral(" ") + v.cos1;
    o.nom_stroom = v.I2;
  }
  return o;
}

void zet_omrekenoverdracht(const Omrekenvelden& v, lijst1& c, const lijst5& veiligheid) {
  c.kW = lees_omrekenwaarde(v.kw1);
  if (is_circuit_motor(veiligheid)) return;
  if (is_circuit_statisch_stroom(veiligheid)) c.nom_stroom = lees_omrekenwaarde(v.I2);
  c.cosphi = lees_omrekenwaarde(v.cos1);
}
