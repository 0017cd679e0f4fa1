#include "engine/uitschakelstroom.h"

#include "common/melding.h"
#include "common/taakbalk.h"
#include "engine/karakteristiek.h"
#include "model/gedeelde_waarden.h"
#include "model/locatie.h"
#include "model/predicaten.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

double bepaal_afschakelstroom(int modulenummer, int deelnummer, const QString& naam, lijst2& kabel, lijst5 v,
                              lijst1 circuit, int aanroep_nr, bool& afbreken) {
  if (is_circuit_sterdriehoek(v)) circuit.nom_stroom *= 1.16;
  const double Ib = circuit.nom_stroom;
  if (v.veiligheidtype_volgnr <= 0) {
    zet_taakbalk_foutstatus();
    const QString nr = QString::number(aanroep_nr);
    toon_melding(
        melding_fout, geef_locatie_omschrijving(modulenummer, deelnummer, naam),
        QStringLiteral("Programma fout 3534546/") + nr + QStringLiteral(", Verkeerde nummer veiligheid"),
        QString(),
        QStringLiteral("Programm error 3534546/") + nr + QStringLiteral(", wrong protection number"),
        QString(),
        QStringLiteral("Programmfehler 3534546/") + nr + QStringLiteral(", Falsche Nummer Schutzeinrichtung"),
        QString());
    afbreken = true;
    return 10.0;
  }
  int th = v.th_bev;
  const bool omvormer_primair = is_circuit_freqomv_primair(v);
  if (is_geldig_veiligheidtype_volgnr(v.veiligheidtype_volgnr) &&
      (veiligheidstypen.thermisch[v.veiligheidtype_volgnr] == 1 || omvormer_primair) && th == 0)
    th = 1;
  const double u = v.stepup.overzet;
  const bool primair = v.stepup.bevlgng_is_prim_op_stepup;
  if (th == 0 && !v.berekenenopbasisIbipvI2 && !is_veiligheid_speciaal(v)) {
    const double I2 = bereken_afschakeltijd_beveiliging(
        modulenummer, deelnummer, naam, v, conventionele_tijd, 0, false, false, circuit, u, primair,
        QString(), QString(), QString(), aanroep_nr, 1, false, true, false, afbreken);
    if (afbreken) {
      kabel.kriteriumgrens.i_keuze = kriterium_motor_of_beveiliging;
      kabel.kriteriumgrens.s_keuze = geef_veiligheid_woord(v, false, false) + QStringLiteral("..");
    }
    double I = I2 / factor_I2;
    if (I < Ib) I = Ib;
    const int soort = geef_veiligheid_soort(v);
    if (I < v.zekering && soort != soort_elektronisch && soort != soort_niet_in_gebruik) I = v.zekering;
    return I;
  }
  if (v.berekenenopbasisIbipvI2 || is_veiligheid_speciaal(v)) return Ib;
  if (!omvormer_primair) {
    if (th <= 2) return Ib;
    return bereken_afschakeltijd_beveiliging(modulenummer, deelnummer, naam, v, conventionele_tijd, th, true,
                                             false, circuit, u, primair, QString(), QString(), QString(),
                                             aanroep_nr, 2, true, false, false, afbreken);
  }
  return bereken_afschakeltijd_beveiliging(modulenummer, deelnummer, naam, v, conventionele_tijd, 1, true,
                                           false, circuit, u, primair, QString(), QString(), QString(),
                                           aanroep_nr, 3, true, false, false, afbreken);
}
