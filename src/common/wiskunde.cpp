#include "wiskunde.h"

#include <cmath>

#include "melding.h"

namespace {
// ln 1e38 and ln 1e37: the products and quotients stay inside the single-precision range the
// calculation was once written for.
const double ln_1e38 = std::log(1e38);
const double ln_1e37 = std::log(1e37);

double mislukt(int& fout, int code = 1) {
  fout = code;
  return 0.0;
}
}  // namespace

double rond_af_even(double x) {
  if (!std::isfinite(x)) return x;
  const double onder = std::floor(x);
  const double rest = x - onder;
  if (rest > 0.5) return onder + 1.0;
  if (rest < 0.5) return onder;
  return std::fmod(onder, 2.0) == 0.0 ? onder : onder + 1.0;
}

double macht_tien(double x, int& fout) {
  fout = 0;
  if (!std::isfinite(x) || std::fabs(x) > 37.0) return mislukt(fout);
  return std::exp(x * ln_tien);
}

double macht(double x, double y, int& fout) {
  fout = 0;
  if (!std::isfinite(x) || !std::isfinite(y)) return mislukt(fout, -1);
  if (std::fabs(x) < 1e-15) x = 0.0;
  if (std::fabs(y) < 1e-15) y = 0.0;
  if (x == 0.0) return 0.0;
  if (y == 0.0) return 1.0;
  if (x < 0.0) return mislukt(fout, -1);
  const double ln_x = std::log(x);
  if (y * ln_x > 83.0) return mislukt(fout, -1);
  if (y < 0.0) {
    if (-y * ln_x > 83.0) return mislukt(fout, -1);
    return 1.0 / std::exp(-y * ln_x);
  }
  return std::exp(y * ln_x);
}

double log10_veilig(double x, int& fout) {
  fout = 0;
  if (!(x > 1e-37) || !std::isfinite(x)) return mislukt(fout);
  return std::log(x) / ln_tien;
}

double ln_veilig(double x, int& fout) {
  fout = 0;
  if (!(x > 0.0) || !std::isfinite(x)) return mislukt(fout);
  return std::log(x);
}

double exp_veilig(double x, int& fout) {
  fout = 0;
  if (!(x <= 88.0) || !std::isfinite(x)) return mislukt(fout);
  return std::exp(x);
}

double wortel_veilig(double x, int& fout) {
  fout = 0;
  if (!(x > 0.0) || !std::isfinite(x)) return mislukt(fout);
  return std::sqrt(x);
}

double macht_geheel(double x, int n) {
  double r = 1.0;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

double tan_veilig(double x, int& fout) {
  fout = 0;
  if (!std::isfinite(x)) return mislukt(fout);
  const double c = std::cos(x);
  if (!(std::fabs(c) > 1e-15)) return mislukt(fout);
  return std::sin(x) / c;
}

double arccos_veilig(double x, int& fout) {
  fout = 0;
  if (!std::isfinite(x)) return mislukt(fout);
  const double rest = 1.0 - x * x;
  if (!(rest > 1e-30) || !(x > 1e-37)) return mislukt(fout);
  const double q = deel_veilig(std::sqrt(rest), x, fout);
  if (fout != 0) return mislukt(fout);
  return std::atan(q);
}

double arcsin_veilig(double x, int& fout) {
  fout = 0;
  if (!std::isfinite(x)) return mislukt(fout);
  const double kwadraat = vermenigvuldig_veilig(x, x, fout);
  if (fout != 0) return mislukt(fout);
  if (kwadraat > 1.0) return mislukt(fout);
  // At ±1 the quotient below has no value; the angle itself is ±π/2.
  if (1.0 - kwadraat <= 0.0) return x > 0.0 ? pi_waarde / 2.0 : -pi_waarde / 2.0;
  return std::atan(x / std::sqrt(1.0 - kwadraat));
}

double vermenigvuldig_veilig(double a, double b, int& fout) {
  fout = 0;
  if (!std::isfinite(a) || !std::isfinite(b)) return mislukt(fout);
  if (a == 0.0 || b == 0.0) return 0.0;
  if (!(std::log(std::fabs(a)) + std::log(std::fabs(b)) < ln_1e38)) return mislukt(fout);
  return a * b;
}

double deel_veilig(double a, double b, int& fout) {
  fout = 0;
  if (!std::isfinite(a) || !std::isfinite(b)) return mislukt(fout);
  if (std::fabs(a) < 1e-37) return 0.0;
  if (b == 0.0) return mislukt(fout);
  if (!(std::log(std::fabs(a)) - std::log(std::fabs(b)) < ln_1e37)) return mislukt(fout);
  return a / b;
}

double graden_naar_radialen(double x, bool omrekenen) { return omrekenen ? x * pi_waarde / 180.0 : x; }
double radialen_naar_graden(double x, bool omrekenen) { return omrekenen ? x * 180.0 / pi_waarde : x; }
double celsius_naar_fahrenheit(double x) { return x * 1.8 + 32.0; }
double fahrenheit_naar_celsius(double x) { return (x - 32.0) / 1.8; }
double meter_naar_voet(double x) { return x * voet_per_meter; }
double voet_naar_meter(double x) { return x / voet_per_meter; }

namespace {
// Nominal phase/line pairs (IEC 60038, with the older 127/220, 220/380 and 240/415). The offsets of
// the formulas below make 230/400 meet but miss these: 120 V gave 209 V and 480 V went to 277 V and
// back to 481 V.
struct Spanningspaar {
  int fase, lijn;
};
constexpr Spanningspaar nominale_spanningen[] = {{120, 208}, {127, 220}, {220, 380}, {230, 400},
                                                 {240, 415}, {277, 480}, {347, 600}, {400, 690}};
const Spanningspaar* nominaal_paar_van_lijn(int spanning) {
  for (const Spanningspaar& p : nominale_spanningen)
    if (p.lijn == spanning) return &p;
  return nullptr;
}
}  // namespace

int fase_naar_lijnspanning(int spanning) {
  for (const Spanningspaar& p : nominale_spanningen)
    if (p.fase == spanning) return p.lijn;
  return static_cast<int>(rond_af_even(spanning * wortel_drie + 1.15));
}

bool is_nominale_lijnspanning(int spanning) { return nominaal_paar_van_lijn(spanning) != nullptr; }

int lijn_naar_fasespanning(int spanning) {
  if (const Spanningspaar* p = nominaal_paar_van_lijn(spanning)) return p->fase;
  return static_cast<int>(rond_af_even(spanning / wortel_drie - 0.5));
}

double sinus_uit_cosinus(double cosinus) {
  double c = cosinus;
  // Anything within rounding of 1 is a purely resistive load, not an error.
  if (!std::isfinite(c) || std::fabs(c) > 1.0 + 1e-9) {
    toon_melding(melding_fout, QString(),
                 QStringLiteral("De cosinus is >1 tijdens omrekenen van de cosinus naar de sinus."),
                 QStringLiteral("De cosinus wordt op 0,85 ingesteld!"),
                 QStringLiteral("The cosine is >1 while calculating the cosine to the sine."),
                 QStringLiteral("The cosine will be set to 0.85!"),
                 QStringLiteral("Der Kosinus ist >1 während umrechnen vom Kosinus zum Sinus."),
                 QStringLiteral("Der Kosinus wirdt auf 0.85 umgesetzt!"));
    c = 0.85;
  }
  if (c * c > 0.9999) return 0.0;
  return std::sqrt(1.0 - c * c);
}
