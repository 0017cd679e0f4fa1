#include "report/rapport_regel.h"

#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/gedeelde_waarden.h"
#include "report/rapport_uitvoer.h"

bool in_taal(const Teksten6& t) {
  return taal_index >= 0 && taal_index < 6 && t[taal_index] != nullptr;
}

QString taaltekst(const Teksten6& t) {
  return tekst_in_taal(t, taal_index);
}

QString taaltekst(const std::array<QString, 6>& t) {
  return (taal_index >= 0 && taal_index < 6) ? t[taal_index] : QString();
}

void print_leeg(int kolom) {
  rapport_uitvoer().regel(kolom, QString());
}

void print_kop(const QString& kop, int kolom) {
  RapportUitvoer& u = rapport_uitvoer();
  // The blank line, the heading and the first two lines under it.
  u.houd_bijeen(kolom, 4);
  u.regel(kolom, QString());
  u.vet(true);
  u.regel(kolom, kop);
  u.vet(false);
}

void print_kop(const Teksten6& kop, int kolom) {
  if (in_taal(kop)) {
    print_kop(taaltekst(kop), kolom);
    return;
  }
  print_leeg(kolom);
}

void print_platte_kop(const Teksten6& kop) {
  if (!in_taal(kop)) {
    print_leeg();
    return;
  }
  RapportUitvoer& u = rapport_uitvoer();
  u.houd_bijeen(rapport_kolom, 4);
  u.regel(rapport_kolom, QString());
  u.regel(rapport_kolom, taaltekst(kop));
}

QStringList afgebroken_tekst(const QString& tekst, int breedte) {
  QStringList regels;
  QString regel;
  for (QString woord : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!regel.isEmpty() && regel.size() + 1 + woord.size() <= breedte) {
      regel += QLatin1Char(' ') + woord;
      continue;
    }
    if (!regel.isEmpty()) regels << regel;
    while (woord.size() > breedte) {
      regels << woord.left(breedte);
      woord.remove(0, breedte);
    }
    regel = woord;
  }
  if (!regel.isEmpty() || regels.isEmpty()) regels << regel;
  return regels;
}

// A whole size without its ".0" or ",0", whichever decimal sign the report language takes.
QString zonder_nul_decimaal(const QString& t) {
  const bool nul = t.endsWith(QStringLiteral(",0")) || t.endsWith(QStringLiteral(".0"));
  return t.size() > 2 && nul ? t.chopped(2) : t;
}

QString label_kolom(const QString& label) {
  return vul_aan_met_spaties(label, label_breedte) + QStringLiteral(":  ");
}

QString eenheid_na(const QString& eenheid) {
  return eenheid.isEmpty() ? QString() : QStringLiteral("   ") + eenheid;
}

QString rij_tekst(const QString& label, const QString& waarde, const QString& eenheid) {
  return label_kolom(label) + lijn_rechts_uit(waarde, waarde_breedte) + eenheid_na(eenheid);
}

void print_rij(const QString& label, const QString& waarde, const QString& eenheid) {
  rapport_uitvoer().regel(rapport_kolom, rij_tekst(label, waarde, eenheid));
}

void print_rij(const Teksten6& label, const QString& waarde, const QString& eenheid) {
  if (in_taal(label)) print_rij(taaltekst(label), waarde, eenheid);
}

void print_rij_voorvoegsel(const QString& voorvoegsel, const QString& waarde, const QString& eenheid) {
  rapport_uitvoer().regel(rapport_kolom,
                          voorvoegsel + lijn_rechts_uit(waarde, waarde_breedte) + eenheid_na(eenheid));
}

void print_vervolgrij(const QString& waarde, const QString& eenheid) {
  print_rij_voorvoegsel(QString(waarde_positie, QLatin1Char(' ')), waarde, eenheid);
}

void print_rij_vet(const QString& label, const QString& tekst, int positie) {
  rapport_uitvoer().regel_met_deel(rapport_kolom, label_kolom(label), positie, tekst, true);
}

QString r19(const QString& tekst) {
  return lijn_rechts_uit(tekst, waarde_breedte);
}

QString fw(double waarde, bool exponent, int breedte) {
  return formatteer_waarde(waarde, exponent, false, breedte, 0);
}

QString eenheid_sec() {
  return taal_index == 2 ? QStringLiteral("[Sek]") : QStringLiteral("[sec]");
}

QString met_factor_I2(QString tekst) {
  if (std::fabs(factor_I2 - 1.25) >= 0.1) return tekst;
  return tekst.replace(QStringLiteral("1,45"), QStringLiteral("1,25"))
      .replace(QStringLiteral("1.45"), QStringLiteral("1.25"));
}
