/*
 * Calculates a sheet of seven chained operations held in rekenmachine_toestand. Editing a field,
 * choosing a function or constant, switching brackets and shifting the sheet change that state and
 * then run herbereken_rekenblad, which works through the rows. Each step goes through
 * bereken_bewerking, which returns the text to show and leaves the number in laatste_uitkomst; the
 * next step takes it from there through lopend, so the order of the calls is part of the
 * calculation. Texts and visibility are left in rekenblad_weergave for the window.
 */
#include "dialogs/tools/rekenmachine.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/melding.h"
#include "common/shell.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "model/meldingvlaggen.h"

// The unrounded result of the latest step, 0 when that step had none. Every call of
// bereken_bewerking overwrites it.
double laatste_uitkomst = 0;
// Slots 1 to 7 belong to the rows; slot 0 takes the intermediate steps inside brackets.
std::array<double, 8> rij_uitkomst{};
// When set, results are shown with an exponent and 14 decimals, whatever number of decimals is
// chosen.
bool rekenmachine_wetenschappelijk = false;
RekenbladWeergave rekenblad_weergave;

namespace {
RekenmachineScherm* scherm = nullptr;

RekenmachineToestand& r() {
  return rekenmachine_toestand;
}

// A slot outside 0 to 7 is allowed: the step is calculated but not stored for a row.
bool geldig_slot(int slot) {
  return slot >= 0 && slot < static_cast<int>(rij_uitkomst.size());
}

bool in_graden() {
  return r().RG_grad_rad == 0;
}

// Called by the steps that work with an angle, so the choice between degrees and radians appears
// once the sheet needs it. reset_rekenmachine hides it again.
void toon_grad_rad() {
  r().RG_grad_rad_zichtbaar = true;
}

// A power with a real result: a negative base only with a whole exponent, 0 only with a positive one.
double rekenmacht(double a, double b, bool& ongeldig) {
  // (-2)^3 passes and gives -8, while (-8)^0.5 is refused. 0^0 passes both tests, and std::pow
  // gives 1 for it.
  if (a < 0 && b != std::floor(b)) return ongeldig = true, 0;
  if (a == 0 && b < 0) return ongeldig = true, 0;
  return std::pow(a, b);
}

// Arc cosine and sine over their whole domain [-1, 1].
double rekenboog(double a, bool cosinus, bool& ongeldig) {
  // Written as a negation so that NaN is refused too; the tests !(a > 0) further on work the same
  // way.
  if (!(std::fabs(a) <= 1.0)) return ongeldig = true, 0;
  return cosinus ? std::acos(a) : std::asin(a);
}

// The value of one step. `ongeldig` marks a step without a real result (1/0, the logarithm of 0, acos 2,
// a root of a negative number): it shows "∞", as a power without one does, and not a value of 0.
double bereken_stap(double a, double b, int code, bool& ongeldig) {
  ongeldig = false;
  int fout = 0;
  switch (code) {
    // Code -1 is calculated as a multiplication.
    case -1:
    case operator_maal:
      return a * b;
    case operator_deel:
      if (b == 0) return ongeldig = true, 0;
      return a / b;
    case operator_plus:
      return a + b;
    case operator_min:
      return a - b;
    case operator_macht:
      return rekenmacht(a, b, ongeldig);
    case operator_wortel:
      if (a < 0) return ongeldig = true, 0;
      return std::sqrt(a);
    case operator_kwadraat:
      return a * a;
    case operator_omgekeerd:
      if (a == 0) return ongeldig = true, 0;
      return 1.0 / a;
    case operator_omgekeerd_wortel:
      // Unlike the plain root, this one must refuse 0 as well, because the root is divided by.
      if (!(a > 0)) return ongeldig = true, 0;
      return 1.0 / std::sqrt(a);
    case operator_omgekeerd_kwadraat:
      if (a == 0) return ongeldig = true, 0;
      return 1.0 / (a * a);
    case operator_log:
      if (!(a > 0)) return ongeldig = true, 0;
      return std::log10(a);
    case operator_ln:
      if (!(a > 0)) return ongeldig = true, 0;
      return std::log(a);
    case operator_exp:
      return std::exp(a);
    case operator_cos:
      toon_grad_rad();
      return reken_cos(a, in_graden());
    case operator_sin:
      toon_grad_rad();
      return reken_sin(a, in_graden());
    case operator_tan: {
      toon_grad_rad();
      const double t = reken_tan(a, in_graden(), fout);
      // reken_tan reports an angle without a tangent through fout, which becomes the same mark as
      // the other failures.
      ongeldig = fout != 0;
      return t;
    }
    case operator_acos:
    case operator_asin: {
      toon_grad_rad();
      const double h = rekenboog(a, code == operator_acos, ongeldig);
      // The arc functions work in radians and are converted afterwards: asin 1 gives pi/2, shown
      // as 90 in degrees.
      return ongeldig ? 0 : reken_hoek_uit_radialen(h, in_graden());
    }
    case operator_atan:
      toon_grad_rad();
      return reken_hoek_uit_radialen(std::atan(a), in_graden());
    case operator_btw:
      // With a factor of 1.21 an amount of 100 becomes 121.
      return a * geef_btw_factor();
    default:
      return 0;
  }
}

// The running result as the left operand of the next step. Fifteen digits drop the binary noise of
// a double: 0.1 + 0.2 goes on as 0.3.
QString lopend() {
  return QString::number(laatste_uitkomst, 'g', 15);
}

// A result with thousands separators; a negative value is grouped as its absolute value.
QString met_duizendtallen(const QString& tekst) {
  // The value comes from laatste_uitkomst and not from the text, so this must be called directly
  // after the step that made the text, before another step runs.
  const double w = laatste_uitkomst;
  if (w < 0 && tekst.startsWith(QLatin1Char('-'))) {
    const QString t = zet_duizendtallen(-w, tekst.mid(1));
    return t.isEmpty() ? tekst : QStringLiteral("-") + t;
  }
  const QString t = zet_duizendtallen(w, tekst);
  return t.isEmpty() ? tekst : t;
}

int operator_code(int rij) {
  return rekenoperator(r(), rij);
}

// A one-operand operator hides its field, which then holds "10" for when the operator changes back.
void vul_rij(int rij) {
  // Operator codes from operator_wortel on use the left operand only. bereken_bewerking and the
  // visibility of the fields rely on the same boundary, so a new operator must get its code on the
  // right side of it.
  if (operator_code(rij) >= operator_wortel) rekenveld(r(), rij) = QStringLiteral("10");
}

// The bracket mode, 0 without brackets. If more than one flag is set, the lowest mode counts.
int haakjesmodus() {
  for (int m = 1; m <= 3; ++m)
    if (rekenhaakjes(r(), m)) return m;
  return 0;
}

// A caption that is empty or begins with "=" leaves room for the row's result; any other caption
// replaces it.
bool caption_toont_resultaat(const QString& caption) {
  return caption.isEmpty() || caption.startsWith(QLatin1Char('='));
}
}  // namespace

bool lees_rekengetal(const QString& tekst, double& waarde) {
  // The whole text must be a number: "12", "12.", ".5" and "1e3" pass, "5V", "1,5" and an empty
  // text do not.
  static const QRegularExpression getal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  if (!getal.match(tekst).hasMatch()) return false;
  bool ok = false;
  waarde = tekst.toDouble(&ok);
  // "1e999" has the right form but does not fit in a double, so it is refused here. The value
  // counts only when the result is true.
  return ok && std::isfinite(waarde);
}

// --- Accessors --------------------------------------------------------------------------------------

QString& rekenveld(RekenmachineToestand& t, int veld) {
  // Fields 0 and 1 are both operands of row 1; from there on field n is the right operand of row
  // n. The reference points into the state, so assigning to it changes the sheet. An index out of
  // range throws.
  std::array<QString*, rekenvelden> v = {&t.E_rekenmachine11, &t.E_rekenmachine12, &t.E_rekenmachine2,
                                         &t.E_rekenmachine3,  &t.E_rekenmachine4,  &t.E_rekenmachine5,
                                         &t.E_rekenmachine6,  &t.E_rekenmachine7};
  return *v.at(static_cast<size_t>(veld));
}

int& rekenoperator(RekenmachineToestand& t, int rij) {
  // Rows count from 1, unlike fields, so row 0 throws as well.
  std::array<int*, 7> v = {&t.CbB_operator1, &t.CbB_operator2, &t.CbB_operator3, &t.CbB_operator4,
                           &t.CbB_operator5, &t.CbB_operator6, &t.CbB_operator7};
  return *v.at(static_cast<size_t>(rij - 1));
}

int& rekenfunctie(RekenmachineToestand& t, int veld) {
  std::array<int*, rekenvelden> v = {&t.CbB_wiskundigefunktie11, &t.CbB_wiskundigefunktie12,
                                     &t.CbB_wiskundigefunktie2,  &t.CbB_wiskundigefunktie3,
                                     &t.CbB_wiskundigefunktie4,  &t.CbB_wiskundigefunktie5,
                                     &t.CbB_wiskundigefunktie6,  &t.CbB_wiskundigefunktie7};
  return *v.at(static_cast<size_t>(veld));
}

int& rekensymbool(RekenmachineToestand& t, int veld) {
  std::array<int*, rekenvelden> v = {&t.CbB_specialsymbol11, &t.CbB_specialsymbol12, &t.CbB_specialsymbol2,
                                     &t.CbB_specialsymbol3,  &t.CbB_specialsymbol4,  &t.CbB_specialsymbol5,
                                     &t.CbB_specialsymbol6,  &t.CbB_specialsymbol7};
  return *v.at(static_cast<size_t>(veld));
}

QString& rekeninfo(RekenmachineToestand& t, int veld) {
  std::array<QString*, rekenvelden> v = {&t.L_info11, &t.L_info12, &t.L_info2, &t.L_info3,
                                         &t.L_info4,  &t.L_info5,  &t.L_info6, &t.L_info7};
  return *v.at(static_cast<size_t>(veld));
}

QString& rekeninforesult(RekenmachineToestand& t, int rij) {
  std::array<QString*, 7> v = {&t.L_inforesult1, &t.L_inforesult2, &t.L_inforesult3, &t.L_inforesult4,
                               &t.L_inforesult5, &t.L_inforesult6, &t.L_inforesult7};
  return *v.at(static_cast<size_t>(rij - 1));
}

bool& rekenhaakjes(RekenmachineToestand& t, int modus) {
  std::array<bool*, 3> v = {&t.CB_haakjes1, &t.CB_haakjes2, &t.CB_haakjes3};
  return *v.at(static_cast<size_t>(modus - 1));
}

// --- The sheet --------------------------------------------------------------------------------------

QString normaliseer_invoerwaarde(const QString& tekst) {
  // The texts with a unit are recognised only in exactly this form, before spaces are removed. The
  // spaces go before the test for "∞" and empty, so a field with only spaces also counts as 0.
  QString t = tekst;
  if (t == QStringLiteral("100%"))
    t = QStringLiteral("100");
  else if (t == QStringLiteral("230V"))
    t = QStringLiteral("230");
  else if (t == QStringLiteral("400V"))
    t = QStringLiteral("400");
  t.remove(QLatin1Char(' '));
  if (t == QStringLiteral("∞") || t.isEmpty()) t = QStringLiteral("0");
  return maak_invoer_numeriek(t);
}

QString formatteer_rekenwaarde(double waarde, int decimalen) {
  // Small values get more decimals than asked, so that they do not round away: 0.004 with 1
  // decimal chosen is shown with 3, 0.05 with 0 chosen with 2. Above 99999 an exponent is used:
  // 250000 becomes 2.500E+05. The tests check an upper limit only, so they must stay in order from
  // small to large.
  const double a = std::fabs(waarde);
  const int n = std::clamp(decimalen, 0, 6);
  QString t;
  if (a < 1e-6 || a > 99999)
    t = QString::number(waarde, 'E', 3);
  else if (a < 1e-5 && n < 6)
    t = QString::number(waarde, 'f', 6);
  else if (a < 1e-4 && n < 5)
    t = QString::number(waarde, 'f', 5);
  else if (a < 0.001 && n < 4)
    t = QString::number(waarde, 'f', 4);
  else if (a < 0.01 && n < 3)
    t = QString::number(waarde, 'f', 3);
  else if (a < 0.1 && n < 2)
    t = QString::number(waarde, 'f', 2);
  else if (a < 1 && n < 1)
    t = QString::number(waarde, 'f', 1);
  else
    t = QString::number(waarde, 'f', n);
  return zet_decimaalteken(t);
}

QString bereken_bewerking(const QString& links, const QString& rechts, int bewerking, int decimalen, int slot) {
  // An operator with one operand does not read the right text at all, so whatever stands there
  // cannot spoil the step.
  const bool twee = bewerking < operator_wortel;
  const QString l = normaliseer_invoerwaarde(
      links.toUpper() == QStringLiteral("PI") ? QStringLiteral("3.14159265359") : links);
  // Cleared before the operands are checked. A step that fails then hands 0 to the next row and
  // not the result of the row before it; the left text has already been taken, so clearing does no
  // harm to it.
  laatste_uitkomst = 0;
  if (geldig_slot(slot)) rij_uitkomst[static_cast<size_t>(slot)] = 0;
  double a = 0, b = 0;
  if (!lees_rekengetal(l, a) || (twee && !lees_rekengetal(normaliseer_invoerwaarde(rechts), b)))
    return QStringLiteral("∞");
  bool ongeldig = false;
  // A result beyond the largest double has no value to show or to go on from either; -0 shows as 0.
  double w = bereken_stap(a, b, bewerking, ongeldig) + 0.0;
  if (!std::isfinite(w)) w = 0, ongeldig = true;
  laatste_uitkomst = w;
  if (geldig_slot(slot)) rij_uitkomst[static_cast<size_t>(slot)] = w;
  if (ongeldig) return QStringLiteral("∞");
  if (rekenmachine_wetenschappelijk) return zet_decimaalteken(QString::number(w, 'E', 14));
  return formatteer_rekenwaarde(w, decimalen);
}

void toon_haakjes() {
  RekenbladWeergave& w = rekenblad_weergave;
  // True in each of the three bracket modes. herbereken_rekenblad reads it as "there are
  // brackets", so this function must run before that test.
  w.L_haakje12 = r().CB_haakjes1 || r().CB_haakjes2 || r().CB_haakjes3;
  w.L_haakje2 = r().CB_haakjes1;
  w.L_haakje3 = r().CB_haakjes2;
  w.L_haakje4 = r().CB_haakjes3;
}

void herbereken_rekenblad() {
  RekenmachineToestand& t = r();
  RekenbladWeergave& w = rekenblad_weergave;
  const int n = t.CbB_achterdekomma;
  // Calculates one row's operator on the given operands; the slot decides where the unrounded
  // number is kept.
  const auto stap = [&](const QString& links, const QString& rechts, int rij, int slot) {
    return bereken_bewerking(links, rechts, operator_code(rij), n, slot);
  };
  // A row shown in its own result field and continued from.
  const auto rij_getoond = [&](const QString& links, int rij, bool vullen) {
    // The left text is a copy, made by lopend before the step clears laatste_uitkomst. Both the
    // step and the grouping of thousands happen here, in that order.
    w.resultaat[static_cast<size_t>(rij)] = met_duizendtallen(stap(links, rekenveld(t, rij), rij, rij));
    if (vullen) vul_rij(rij);
  };
  toon_haakjes();
  switch (haakjesmodus()) {
    case 0:
      // Without brackets the rows run strictly from top to bottom, with no precedence: 2 + 3 x 4
      // gives 5 and then 20, not 14.
      rij_getoond(t.E_rekenmachine11, 1, true);
      for (int rij = 2; rij <= 4; ++rij) rij_getoond(lopend(), rij, true);
      break;
    case 1:
      // The bracket is calculated first and row 1 is applied to it afterwards: for 2 x (3 + 4) row
      // 2 gives 7, then row 1 gives 14, shown at row 2. The first text is only passing through and
      // is overwritten at once.
      w.resultaat[2] = stap(t.E_rekenmachine12, t.E_rekenmachine2, 2, 0);
      w.resultaat[2] = met_duizendtallen(stap(t.E_rekenmachine11, lopend(), 1, 2));
      rij_getoond(lopend(), 3, true);
      rij_getoond(lopend(), 4, true);
      break;
    case 2:
      // The bracket spans rows 2 and 3: 100 - ((2 + 3) x 4) runs as 5, 20 and 80, and the 80 is
      // shown at row 3.
      w.resultaat[2] = stap(t.E_rekenmachine12, t.E_rekenmachine2, 2, 0);
      w.resultaat[2] = stap(lopend(), t.E_rekenmachine3, 3, 0);
      w.resultaat[3] = met_duizendtallen(stap(t.E_rekenmachine11, lopend(), 1, 3));
      rij_getoond(lopend(), 4, true);
      break;
    default:
      // The same with three rows inside the bracket; row 1 comes last and the outcome is shown at
      // row 4.
      w.resultaat[2] = stap(t.E_rekenmachine12, t.E_rekenmachine2, 2, 0);
      w.resultaat[2] = stap(lopend(), t.E_rekenmachine3, 3, 0);
      w.resultaat[2] = stap(lopend(), t.E_rekenmachine4, 4, 0);
      w.resultaat[4] = met_duizendtallen(stap(t.E_rekenmachine11, lopend(), 1, 4));
      break;
  }
  // Rows 5 to 7 lie outside every bracket and go on from the outcome above them.
  for (int rij = 5; rij <= 7; ++rij) rij_getoond(lopend(), rij, true);

  const bool haakjes = w.L_haakje12;
  w.veld_zichtbaar[0] = true;
  // A field is hidden when its own row needs no right operand. With brackets fields 1 to 3 stay
  // visible regardless; field 1 is then the left operand of row 2.
  for (int veld = 1; veld < rekenvelden; ++veld)
    w.veld_zichtbaar[static_cast<size_t>(veld)] =
        operator_code(veld) < operator_wortel || (veld <= 3 && haakjes);
  const auto getoond = [&](int rij) {
    // An empty field hides its row's result. A row with a one-operand operator still passes where
    // vul_rij has put "10" in its hidden field.
    return !rekenveld(t, rij).isEmpty() && caption_toont_resultaat(rekeninfo(t, rij));
  };
  // Rows taken up in a bracket have no result of their own to show: row 1 in mode 1, rows 1 and 2
  // in mode 2, rows 1 to 3 in mode 3.
  w.resultaat_zichtbaar[1] = getoond(1) && !haakjes;
  w.resultaat_zichtbaar[2] = getoond(2) && !t.CB_haakjes2 && !t.CB_haakjes3;
  w.resultaat_zichtbaar[3] = getoond(3) && !t.CB_haakjes3;
  for (int rij = 4; rij <= 7; ++rij) w.resultaat_zichtbaar[static_cast<size_t>(rij)] = getoond(rij);
}

void toon_rekenmachine_info(const QString& nl, const QString& en, const QString& de) {
  // A note of the user's own is kept if it is longer than one character. Otherwise the text in the
  // current language replaces it, and the cleared flag lets the next text replace that one in
  // turn.
  if (r().E_notitie.size() > 1 && r().CB_gebruiker_heeft_info_ingetypt) return;
  if (taal_index == 0)
    r().E_notitie = nl;
  else if (taal_index == 1)
    r().E_notitie = en;
  else if (taal_index == 2)
    r().E_notitie = de;
  r().CB_gebruiker_heeft_info_ingetypt = false;
}

void wis_rekenmachine_info() {
  if (!r().CB_gebruiker_heeft_info_ingetypt) r().E_notitie.clear();
}

namespace {
constexpr double pi_exact = 3.14159265358979323846;

// An angle in radians; in degrees reduced to [0, 360) first, `kwart` the quarter turn it is exactly on
// (-1 when between two).
double hoek_in_radialen(double x, bool graden, int& kwart) {
  // Radians never get a quarter turn. In degrees 450 becomes 90 and quarter 1, and -90 becomes 270
  // and quarter 3.
  kwart = -1;
  if (!graden) return x;
  double g = std::fmod(x, 360.0);
  if (g < 0) g += 360.0;
  // The remainder by 4 is needed for a tiny negative angle: adding 360 can round to exactly 360,
  // which would be quarter 4 and lie outside the tables of reken_cos and reken_sin.
  if (std::fmod(g, 90.0) == 0) kwart = static_cast<int>(g / 90.0) % 4;
  return g * (pi_exact / 180.0);
}
}  // namespace

double reken_cos(double x, bool graden) {
  int kwart = 0;
  const double h = hoek_in_radialen(x, graden, kwart);
  // Indexed by quarter turn. The cosine of 90 degrees is exactly 0 this way, where std::cos leaves
  // a rest of about 6e-17.
  static const double exact[] = {1, 0, -1, 0};
  return kwart >= 0 ? exact[kwart] : std::cos(h);
}

double reken_sin(double x, bool graden) {
  int kwart = 0;
  const double h = hoek_in_radialen(x, graden, kwart);
  static const double exact[] = {0, 1, 0, -1};
  return kwart >= 0 ? exact[kwart] : std::sin(h);
}

double reken_tan(double x, bool graden, int& fout) {
  fout = 0;
  int kwart = 0;
  const double h = hoek_in_radialen(x, graden, kwart);
  // At 90 and 270 degrees there is no tangent, at 0 and 180 it is exactly 0; other angles go to
  // tan_veilig, which reports through the same fout.
  if (kwart == 1 || kwart == 3) return fout = -1, 0;
  if (kwart >= 0) return 0;
  return tan_veilig(h, fout);
}

double reken_hoek_uit_radialen(double h, bool graden) {
  return graden ? h * (180.0 / pi_exact) : h;
}

bool is_rekenblad_verbreed() {
  return rekenblad_weergave.breed;
}

double geef_btw_factor() {
  switch (land_index) {
    case 0:
    case 4:
    case 11:
      return 1.21;
    case 1:
    case 3:
    case 22:
    case 30:
    case 99:
      return 1.2;
    case 2:
      return 1.19;
    case 25:
      return 1.077;
    default:
      return 0;
  }
}

// --- Commands ---------------------------------------------------------------------------------------

void wis_infoteksten() {
  // Besides removing the texts, this brings hidden results back, since an empty caption lets a row
  // show its result.
  for (int veld = 0; veld < rekenvelden; ++veld) rekeninfo(r(), veld).clear();
  for (int rij = 1; rij <= 7; ++rij) rekeninforesult(r(), rij).clear();
}

// Empties the sheet without recalculating; the callers here do that themselves afterwards. A note
// typed by the user survives.
void reset_rekenmachine() {
  RekenmachineToestand& t = r();
  t.RG_grad_rad_zichtbaar = false;
  t.CB_haakjes1 = t.CB_haakjes2 = t.CB_haakjes3 = false;
  toon_haakjes();
  t.E_rekenmachine11 = t.E_rekenmachine12 = QStringLiteral("?");
  for (int veld = 2; veld < rekenvelden; ++veld) rekenveld(t, veld).clear();
  wis_infoteksten();
  // With an empty field counted as 0, a plus row passes the running result on unchanged, so unused
  // rows do no harm.
  for (int rij = 1; rij <= 7; ++rij) rekenoperator(t, rij) = operator_plus;
  for (int veld = 0; veld < rekenvelden; ++veld) rekenfunctie(t, veld) = rekensymbool(t, veld) = -1;
  for (int rij = 1; rij <= 7; ++rij) {
    rekenblad_weergave.resultaat[static_cast<size_t>(rij)].clear();
    rekenblad_weergave.resultaat_zichtbaar[static_cast<size_t>(rij)] = true;
  }
  if (!t.CB_gebruiker_heeft_info_ingetypt) t.E_notitie.clear();
}

void zet_rekenblad_breedte(bool breed) {
  rekenblad_weergave.breed = breed;
}

void zet_rekenblad_hoogte(bool hoog) {
  rekenblad_weergave.hoog = hoog;
}

void toon_volledig_rekenblad() {
  if (!is_rekenblad_verbreed()) zet_rekenblad_breedte(true);
  if (!rekenblad_weergave.hoog) zet_rekenblad_hoogte(true);
}

void zet_rekenblad_klaar(bool haakjes1, bool haakjes23) {
  // The reset comes first because it clears the brackets that are set below.
  reset_rekenmachine();
  toon_volledig_rekenblad();
  r().CB_haakjes1 = haakjes1;
  r().CB_haakjes2 = r().CB_haakjes3 = haakjes23;
  herbereken_rekenblad();
}

// Stores the text and recalculates. An operator typed at the end works as a shortcut: "12+" in
// field 0 leaves "12", sets row 1 to plus and returns a focus on field 1.
RekenFocus wijzig_rekenveld(int veld, const QString& tekst) {
  RekenmachineToestand& t = r();
  rekenveld(t, veld) = tekst;
  RekenFocus focus;
  const bool invulbaar = !tekst.isEmpty() && tekst != QStringLiteral(" ");
  // Field 7 has no next row to take the operator, and field 1 offers the shortcut only on a
  // widened sheet.
  const bool snelkoppeling = veld < 7 && (veld != 1 || is_rekenblad_verbreed());
  if (invulbaar && snelkoppeling) {
    static const QString tekens = QStringLiteral("*x/+-_");
    // Parallel to the characters above: the position in one is the index in the other, so both
    // must change together.
    static const int operatoren[] = {operator_maal, operator_maal, operator_deel,
                                     operator_plus, operator_min,  operator_min};
    const qsizetype i = tekens.indexOf(tekst.back());
    if (i >= 0) {
      rekenveld(t, veld) = tekst.chopped(1);
      rekenoperator(t, veld + 1) = operatoren[i];
      focus = {RekenFocus::veld, veld + 1};
    }
  }
  if (veld == 0 && invulbaar)
    rekenblad_weergave.resultaat[1] =
        bereken_bewerking(t.E_rekenmachine11, t.E_rekenmachine12, t.CbB_operator1, 3, 1);
  herbereken_rekenblad();
  // A typed text no longer comes from a function or constant, so both choices go back to -1.
  rekenfunctie(t, veld) = rekensymbool(t, veld) = -1;
  return focus;
}

RekenFocus kies_rekenfunctie(int veld, int functiecode) {
  RekenmachineToestand& t = r();
  // The outcome of the function replaces the text in the field, so choosing again works on that
  // outcome.
  rekenveld(t, veld) = bereken_wiskundige_funktie(rekenveld(t, veld), functiecode, 0);
  rekenfunctie(t, veld) = functiecode;
  herbereken_rekenblad();
  rekensymbool(t, veld) = -1;
  // "?" means the field still needs a number, so the focus goes back to it and not on to the next
  // operator.
  if (rekenveld(t, veld) == QStringLiteral("?")) return {RekenFocus::veld, veld};
  if (veld <= 5) return {RekenFocus::operator_menu, veld + 1};
  return {};
}

RekenFocus kies_rekensymbool(int veld, int symboolcode) {
  RekenmachineToestand& t = r();
  rekenveld(t, veld) = opvragen_symboolwaarde(rekenveld(t, veld), symboolcode);
  rekensymbool(t, veld) = symboolcode;
  herbereken_rekenblad();
  // Function and constant exclude each other: choosing one clears the other.
  rekenfunctie(t, veld) = -1;
  if (veld <= 4) return {RekenFocus::operator_menu, veld + 1};
  return {};
}

void dubbelklik_rekenveld(int veld) {
  RekenmachineToestand& t = r();
  rekenveld(t, veld).clear();
  rekenfunctie(t, veld) = rekensymbool(t, veld) = -1;
  if (veld >= 6) wis_rekenmachine_info();
  herbereken_rekenblad();
}

QString kopieer_rekenresultaat(int rij) {
  // Copies the stored number with 15 digits, not the rounded text on the sheet.
  const QString t = zet_decimaalteken(QString::number(rij_uitkomst.at(static_cast<size_t>(rij)), 'g', 15));
  kopieer_naar_klembord(t);
  return t;
}

void kies_haakjes(int modus) {
  RekenmachineToestand& t = r();
  wis_infoteksten();
  if (!is_rekenblad_verbreed()) zet_rekenblad_breedte(true);
  // Read before the loop below overwrites the flags. Choosing the active mode again switches the
  // brackets off; another mode replaces it, so at most one flag is set afterwards.
  const bool aan = !rekenhaakjes(t, modus);
  for (int m = 1; m <= 3; ++m) rekenhaakjes(t, m) = aan && m == modus;
  toon_haakjes();
  herbereken_rekenblad();
  t.E_notitie.clear();
}

void schuif_rekenblad_links() {
  RekenmachineToestand& t = r();
  // Runs upwards, so each field is read before it is overwritten. The contents of field 0 drop out
  // and field 7 becomes empty.
  for (int veld = 0; veld < rekenvelden - 1; ++veld) rekenveld(t, veld) = rekenveld(t, veld + 1);
  rekenveld(t, 7).clear();
  t.E_notitie.clear();
  // The operators move along with their right operands, which keeps each pair together.
  for (int rij = 1; rij < 7; ++rij) rekenoperator(t, rij) = rekenoperator(t, rij + 1);
  rekenoperator(t, 7) = operator_maal;
  herbereken_rekenblad();
}

void schuif_rekenblad_rechts() {
  RekenmachineToestand& t = r();
  // Runs downwards for the same reason; upwards, the text of field 0 would spread over all fields.
  // The contents of field 7 drop out.
  for (int veld = rekenvelden - 1; veld > 0; --veld) rekenveld(t, veld) = rekenveld(t, veld - 1);
  rekenveld(t, 0).clear();
  t.E_notitie.clear();
  for (int rij = 7; rij > 1; --rij) rekenoperator(t, rij) = rekenoperator(t, rij - 1);
  rekenoperator(t, 1) = operator_maal;
  herbereken_rekenblad();
}

void vraag_achterdekomma() {
  MeldingArgs a;
  a.soort = melding_vraag;
  a.tekst[0] = {QStringLiteral("Stel voor de presentatie van de berekende waarden het aantal decimalen achter de "
                               "komma in:"),
                QStringLiteral("(Bij kleine getallen worden onafhankelijk van deze instelling wel meer cijfers "
                               "achter de komma weergegeven)")};
  a.tekst[1] = {QStringLiteral("Set the number of decimal places for the presentation of the calculated values:"),
                QStringLiteral("(For small numbers, regardless of this setting, more digits are anyhow displayed "
                               "after the decimal point)")};
  a.tekst[2] = {QStringLiteral("Stellen Sie für die Darstellung der berechneten Werte die Anzahl der "
                               "Dezimalstellen ein:"),
                QStringLiteral("(Unabhängig von dieser Einstellung werden bei kleinen Zahlen jedoch mehr "
                               "Nachkommastellen angezeigt)")};
  for (auto& knoppen : a.knop) knoppen = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
  // Buttons count from 1 and decimals from 0, so a setting of 2 puts the focus on button 3.
  a.focus = r().CbB_achterdekomma + 1;
  const int keuze = toon_melding(a);
  // Any other answer leaves the setting as it was.
  if (keuze == melding_knop1)
    r().CbB_achterdekomma = 0;
  else if (keuze == melding_knop2)
    r().CbB_achterdekomma = 1;
  else if (keuze == melding_knop3)
    r().CbB_achterdekomma = 2;
  herbereken_rekenblad();
}

void wijzig_notitie(const QString& tekst) {
  r().E_notitie = tekst;
  // Marks the note as the user's own, which keeps wis_rekenmachine_info from clearing it.
  r().CB_gebruiker_heeft_info_ingetypt = true;
}

void kies_speciaal_teken(const QString& item) {
  // The dividing line and blank entries of the list are not characters to copy.
  if (item == QStringLiteral("─────") || item.trimmed().isEmpty()) return;
  const QString teken = verwijder_teken(item, QLatin1Char(' '));
  kopieer_naar_klembord(teken);
  // The character is added only to a note that the user has started, of at least three characters;
  // in other cases it is on the clipboard only.
  if (r().CB_gebruiker_heeft_info_ingetypt && r().E_notitie.size() > 2) r().E_notitie += teken;
}

// --- Opening ----------------------------------------------------------------------------------------

void installeer_rekenmachine_scherm(RekenmachineScherm* s) {
  // Only the pointer is kept, so the screen must stay alive as long as it is installed. Without
  // one, edit_rekenmachine prepares the sheet but shows nothing.
  scherm = s;
}

void meld_calculator_in_rekenblad() {
  // The flag is tested first, so the message is not even built once the user has chosen the second
  // button.
  if (getoond_melding_058 == 0 &&
      toon_melding(melding_info, QString(),
                   QStringLiteral("U kunt een calculator ook binnen het kabelberekeningsblad starten middels de "
                                  "rechtermuisknop."),
                   QStringLiteral("Als u zojuist een kabelberekening heeft gedaan en de calculator was nog niet "
                                  "zichtbaar, dan worden de gegevens van de kabelberekening overgenomen."),
                   QStringLiteral("You can also start a calculator within the cable calculation sheet using the "
                                  "right mouse button."),
                   QStringLiteral("If you have just done a cable calculation and the calculator was not yet "
                                  "visible, the data from the cable calculation will be taken over."),
                   QStringLiteral("Sie können auch innerhalb des Kabelberechnungsblattes mit der rechten Maustaste "
                                  "einen Taschenrechner starten."),
                   QStringLiteral("Wenn Sie gerade eine Kabelberechnung durchgeführt haben und der Rechner noch "
                                  "nicht sichtbar war, werden die Daten aus der Kabelberechnung übernommen."),
                   QString(), QStringLiteral("niet meer tonen"), QString(), 2) == melding_knop2)
    getoond_melding_058 = 1;
}

void edit_rekenmachine(bool groot, bool wissen) {
  // Without this the previous sheet is opened again with its contents.
  if (wissen) reset_rekenmachine();
  zet_rekenblad_breedte(groot);
  zet_rekenblad_hoogte(groot);
  if (getoond_melding_059 == 0 &&
      toon_melding(melding_info, QString(),
                   QStringLiteral("Er wordt nu een rekenmachine gestart. Middels de ■ ► ▼ kunt u het rekenblad "
                                  "vergroten."),
                   QStringLiteral("Het idee van de rekenmachine is dat tot 7 bewerkingen in serie kunnen worden "
                                  "uitgevoerd en ook zichtbaar blijven. Waarbij gebruik gemaakt kan worden van "
                                  "diverse wiskundige functies en ook uit constante waarden gekozen kan worden."),
                   QStringLiteral("A calculator will now start. With the ■ ► ▼ you can enlarge the spreadsheet. "),
                   QStringLiteral("The idea of the calculator is that up to 7 operations can be performed in series "
                                  "and also remain visible. Whereby use can be made of various mathematical "
                                  "functions and also constant values can be chosen."),
                   QStringLiteral("Nun startet ein Rechner. Mit dem ■ ► ▼ können Sie das Berechnungsblatt "
                                  "vergrößern. "),
                   QStringLiteral("Die Idee des Rechners ist, dass bis zu 7 Operationen hintereinander durch- "
                                  "geführt werden können und sichtbar bleiben. Wobei auf verschiedene "
                                  "mathematische Funktionen und konstante Werte zurückgegriffen werden kann."),
                   QString(), QStringLiteral("niet meer tonen"), QString(), 2) == melding_knop2)
    getoond_melding_059 = 1;
  meld_calculator_in_rekenblad();
  toon_haakjes();
  // A reset has emptied the result texts, so they are calculated again before the window is shown.
  herbereken_rekenblad();
  if (scherm) scherm->toon();
}
