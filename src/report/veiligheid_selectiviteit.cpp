#include "report/veiligheid_selectiviteit.h"

#include <algorithm>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/bereikcontrole.h"
#include "model/gedeelde_waarden.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"
#include "report/rapport_regel.h"
#include "report/rapport_uitvoer.h"
#include "report/veiligheid_instellingen.h"
#include "texts/apparaatteksten.h"

namespace {

// Where a sixth-language label is not known the English one stands in its slot.
constexpr Teksten6 type = {u"Type", u"Type", u"Typ", u"Type", u"Tipo", u"Тип"};
constexpr Teksten6 nominaal = {u"Nominale stroom (In)", u"Nominal current (In)", u"Nennstrom (In)",
                               u"Calibre",              u"Corriente nominal (In)", u"Corrente nominale (In)"};
constexpr Teksten6 ontwerpstroom = {u"Ontwerpstroom (Ib)",      u"Design current (Ib)",
                                    u"Entwurfstrom  (Ib)",      u"Courant d'emploi (Ib)",
                                    u"Corriente de diseño (Ib)", u"Design current (Ib)"};
constexpr Teksten6 continu_80 = {u"Continue gemiddelde belast. 80%,IEC 61439",
                                 u"Continuous average load, 80% IEC 61439",
                                 u"Dauerlast Mittelwert 80%, IEC 61439", u"Charge moyenne continue 80% CEI 61439",
                                 u"Carga media continua 80% IEC 61439"};
constexpr Teksten6 i2 = {u"Afschakelwaarde overbelasting I2",     u"Tripping value overload I2",
                         u"Auslösewert Überlast I2",              u"Valeur de déclenchement surcharge I2",
                         u"Valor de disparo sobrecarga I2",       u"Tripping value overload I2"};
constexpr Teksten6 i2_145 = {u"Afschakelwaarde overbelasting I2/1,45", u"Tripping value overload I2/1.45",
                             u"Auslösewert Überlast I2/1,45",          u"Valeur déclenchement surcharge I2/1,45",
                             u"Valor de disparo sobrecarga I2/1,45",   u"Tripping value overload I2/1.45"};
constexpr Teksten6 kortsluiting = {u"Afschakelwaarde kortsluiting",         u"Tripping value short circuit",
                                   u"Auslösewert Kurzschluss",              u"Valeur de déclenchement court-circuit",
                                   u"Valor de disparo cortocircuito",       u""};
constexpr Teksten6 thermisch_instelbaar = {u"Thermisch instelbaar", u"Thermic adjustable",
                                           u"Thermisch einstellbar", u"Thermique surcharges réglable",
                                           u"Térmico ajustable", u"Thermic adjustable"};
constexpr Teksten6 nee_vast = {u"nee", u"no", u"nein", u"no", u"no", u"нет"};
constexpr Teksten6 thermisch_ingesteld = {u"Thermisch ingesteld op", u"Thermic adjusted to",
                                          u"Thermisch eingestellt auf", u"Thermique réglé sur",
                                          u"Thermic adjusted to",  u"Thermic adjusted to"};
constexpr Teksten6 op_ib = {u"Berekend op Ib i.p.v. I2 < 1,45 x Iz", u"Calculated on Ib in st I2 < 1.45 x Iz",
                            u"Berechnet auf Ib statt I2 < 1,45 x Iz", u"Calculé sur Ib au lieu I2 < 1,45 x Iz",
                            u"Calculado con Ib en vez I2 < 1,45 x Iz"};
constexpr auto op_ib_5_ja = u"Рассчитано на Ib вместо I2 <1,45 x Iz";
constexpr auto op_ib_5_nee = u"Calcolato su Ib invece su I2 <1,45 x Iz";
constexpr Teksten6 magnetisch = {u"Magnetisch ingesteld op", u"Magnetic adjusted to",
                                 u"Magnetisch eingestellt auf", u"Magnéto réglable au",
                                 u"Magnetic adjusted to", u"Magnetic adjusted to"};
constexpr Teksten6 geen_beveiliging = {u"geen beveiliging aanwezig", u"no protection present",
                                       u"kein Schutz vorhanden",     u"pas de protection présente",
                                       u"sin protección presente",   u"nessuna sicurezza presente"};
constexpr Teksten6 instantaneous = {u"Instantaneous ingesteld op", u"Instantaneous set to",
                                    u"Instantaneous eingestellt auf", u"Instantaneous mis sur",
                                    u"Instantaneous establecer en", u"Instantaneous impostato su"};
constexpr Teksten6 limiterend = {u"Limiterend", u"Limiting", u"Stromlimitierend",
                                 u"limitant",   u"Limiting", u"Limitazione"};
constexpr Teksten6 schatting = {u"Limiterende waarde is schatting", u"Limiting value is an estimation",
                                u"Limitierender Wert ist geschätzt", u"Valeur limitante est estimée",
                                u"Valor limitante es estimado",     u"Il valore limite è una stima"};
constexpr Teksten6 limiet_ingesteld = {u"Limiterende kA waarde is ingesteld op", u"Limiting kA value is set to",
                                       u"Limitierender kA Wert eingestellt auf", u"Valeur kA limitante réglée à",
                                       u"Valor kA limitante ajustado a", u"Il valore limite di kA è impostato su"};
constexpr Teksten6 kortsluitvastheid = {u"Kortsluitvastheid (Ics)", u"Breaking capacity (Ics)",
                                        u"Bemessungsschaltvermögen (Ics)", u"Pouvoir de coupure (Ics)",
                                        u"Breaking capacity (Ics)", u""};

QString continu_tekst(const lijst5& v) {
  if (is_veiligheid_zekering(v)) return geef_nvt();
  QString p = QStringLiteral("?");
  if (v.prcnt80_is_nvt < 1.001)
    p = QStringLiteral("80");
  else if (v.prcnt80_is_nvt < 1.2501)
    p = QStringLiteral("100");
  else if (v.prcnt80_is_nvt < 1.37501)
    p = QStringLiteral("110");
  return lijn_rechts_uit(p, waarde_breedte) + QStringLiteral("   %");
}

void print_aantal_parallel(const lijst5& v) {
  const int n = geef_aantal_veiligheden_parallel(v);
  if (n < 2) return;
  const QString label = geef_aantal(true) + QLatin1Char(' ') + geef_veiligheid_woord(v, true, false) +
                        QLatin1Char(' ') + geef_parallel();
  // Padded to 45: this value stands four characters right of the others.
  rapport_uitvoer().regel(rapport_kolom, vul_aan_met_spaties(label, 45) + QStringLiteral(":  ") +
                                             formatteer_geheel_getal(n, waarde_breedte));
}

void print_thermisch(const lijst1& c, const lijst5& v) {
  if (v.th_bev <= 0) {
    print_rij(thermisch_instelbaar, taaltekst(nee_vast));
  } else {
    double I = check_veiligheid_index(v, true) * c.nom_stroom;
    if (I > 0.001) {
      // Devices side by side are set together to the design current: each one to its share, as In is
      // one device's (two 160 A breakers on 256.6 A: 128.3 A, 0.8 x In each).
      I /= stepup_deler(v) * std::max(1, geef_aantal_veiligheden_parallel(v));
      print_rij(thermisch_ingesteld, fw(I, false, waarde_breedte), QStringLiteral("[A]"));
      print_vervolgrij(QStringLiteral("I> = ") + fw(I), QStringLiteral("[A]"));
      const QString ir = v.zekering > 0 ? fw(I / v.zekering) : geef_nvt();
      print_vervolgrij(QStringLiteral("Ir = ") + ir, QStringLiteral("x In"));
      print_vervolgrij(QStringLiteral("I> = ") + ir, QStringLiteral("x In"));
    }
  }
  if (v.berekenenopbasisIbipvI2) {
    const QString label = taal_index == 5 ? QString::fromUtf16(op_ib_5_ja) : taaltekst(op_ib);
    print_rij_vet(met_factor_I2(label), geef_ja_nee(true, waarde_breedte));
  } else {
    print_rij(met_factor_I2(taal_index == 5 ? QString::fromUtf16(op_ib_5_nee) : taaltekst(op_ib)),
              geef_ja_nee(false, waarde_breedte));
  }
}

void print_magnetisch(const lijst1& c, const lijst5& v) {
  const int nr = v.veiligheidtype_volgnr;
  const double magnetisch_type = is_geldig_veiligheidtype_volgnr(nr) ? veiligheidstypen.magnetisch[nr] : 0.0;
  if (magnetisch_type == 0) {
    print_rij(magnetisch, taaltekst(geen_beveiliging));
    return;
  }
  const double M = v.magnetische_instelling / stepup_deler(v);
  print_rij(magnetisch, fw(M, true, waarde_breedte) + QStringLiteral("   x In (+/-") +
                            QString::number(v.automaat_tolerantie_magnetisch) + QStringLiteral("%)"));
  if (v.zekering <= 32.001 && c.Unet <= 1000.01) return;
  // The multiples of the design current need one.
  const bool met_ib = c.nom_stroom > 0;
  if (met_ib)
    print_vervolgrij(QStringLiteral("Isd = ") + formatteer_getal_auto(M * v.zekering / c.nom_stroom),
                     QStringLiteral("x Ir"));
  print_vervolgrij(QStringLiteral("Im = ") + formatteer_getal_auto(M), QStringLiteral("x In"));
  const double X = M * v.zekering;
  if (X < 8888)
    print_vervolgrij(QStringLiteral("Im = ") + fw(X), QStringLiteral("[A]"));
  else
    print_vervolgrij(QStringLiteral("Im = ") + fw(X / 1000.0), QStringLiteral("[kA]"));
  if (met_ib) print_vervolgrij(QStringLiteral("I>> = ") + fw(M * v.zekering / c.nom_stroom), QStringLiteral("x Ir"));
}

void print_limiterend(const lijst5& v) {
  print_rij(limiterend, geef_ja_nee(v.limiterend == 1 || v.limiterend == 2, waarde_breedte));
  if (v.limiterend == 1) print_rij(schatting, geef_ja_nee(true, waarde_breedte) + QStringLiteral("   !"));
  if (v.limiterend >= 2)
    print_rij(limiet_ingesteld, fw(v.limiterend_instelling, false, waarde_breedte), QStringLiteral("x In"));
}

}  // namespace

double stepup_deler(const lijst5& veiligheid) {
  const lijst510& s = veiligheid.stepup;
  return s.bevlgng_is_prim_op_stepup && s.overzet > 1e-9 ? s.overzet : 1.0;
}

void print_veiligheid_selectiviteit(int modulenummer, int deelnummer, const QString& naam, lijst1 circuit,
                                    lijst2 kabel, lijst5 veiligheid, lijst5 voorbeveiliging,
                                    const std::array<QString, 6>& kop, bool ongebruikt_1, bool ongebruikt_2,
                                    bool trafo_gekoppeld, bool regels_instellingen, bool regels_type,
                                    bool regels_temperatuur, const QString& ongebruikt_tekst,
                                    bool nominaal_vet) {
  (void)voorbeveiliging, (void)ongebruikt_1, (void)ongebruikt_2, (void)ongebruikt_tekst;
  lijst5& v = veiligheid;
  const lijst1& c = circuit;
  check_veiligheid_karakteristiek(modulenummer, deelnummer, naam, v, 33365, 0);

  RapportUitvoer& u = rapport_uitvoer();
  u.houd_bijeen(rapport_kolom, 4);
  u.regel(rapport_kolom, QString());
  const QString k = taaltekst(kop);
  if (k.size() > 1) {
    u.vet(true);
    u.regel(rapport_kolom, k);
    u.vet(false);
  }

  if (regels_type)
    print_rij(type, lijn_rechts_uit(trim_spaties(veiligheidstypen.omschr[v.veiligheidtype_volgnr][taal_index]),
                                    waarde_breedte));
  if (regels_instellingen) {
    const QString In = lijn_rechts_uit(geef_veiligheid_regel_print(v, 0), 21) + QStringLiteral("   [A]");
    if (nominaal_vet)
      print_rij_vet(taaltekst(nominaal), In, waarde_positie - 2);
    else
      print_rij_voorvoegsel(label_kolom(taaltekst(nominaal)).chopped(2), In);
    print_rij(ontwerpstroom, fw(c.nom_stroom, false, waarde_breedte), QStringLiteral("[A]"));
  }
  if (is_soort_77(v) || is_soort_78(v)) return;

  if (regels_instellingen) {
    print_rij(continu_80, continu_tekst(v));
    print_rij(i2, fw(v.I2, false, waarde_breedte), QStringLiteral("[A]"));
    if (in_taal(i2_145))
      print_rij(met_factor_I2(taaltekst(i2_145)), fw(v.I2_div_145, true, waarde_breedte),
                QStringLiteral("[A]"));
    // A run without the short-circuit calculation finds no tripping current: no figure of 0 A.
    if (v.Ikafschakel < 0.001)
      print_rij(kortsluiting, geef_nvt());
    else if (v.Ikafschakel < 1800)
      print_rij(kortsluiting, fw(v.Ikafschakel, false, waarde_breedte), QStringLiteral("[A]"));
    else
      print_rij(kortsluiting, fw(v.Ikafschakel / 1000.0, false, waarde_breedte), QStringLiteral("[kA]"));
    print_aantal_parallel(v);
    print_thermisch(c, v);
  }
  if (regels_type && is_magnetisch_98(modulenummer, deelnummer, naam, v)) print_magnetisch(c, v);
  if (!is_veiligheid_zekering(v) && v.instantaneous >= 1)
    print_rij(instantaneous, fw(v.instantaneous_instelling / stepup_deler(v), false, waarde_breedte),
              QStringLiteral("x In"));
  print_limiterend(v);
  if (!c.doeGeenKortsluitberekening && trafo_gekoppeld && v.kortsluitvastheid_automaat > 0.001)
    print_rij(kortsluitvastheid,
              QStringLiteral(">=") + formatteer_waarde(v.kortsluitvastheid_automaat / 1000.0, true, false, 3, 0),
              QStringLiteral("[kA]"));

  print_veiligheid_instellingen(modulenummer, deelnummer, naam, c, kabel, v, regels_instellingen,
                                regels_temperatuur);
}
