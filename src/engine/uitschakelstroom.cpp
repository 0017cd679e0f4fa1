#include "engine/uitschakelstroom.h"

#include <algorithm>

#include "common/melding.h"
#include "common/taakbalk.h"
#include "engine/beveiligingsgrootte.h"
#include "engine/karakteristiek.h"
#include "helpers/motorstart.h"
#include "model/bereikcontrole.h"
#include "model/gedeelde_waarden.h"
#include "model/locatie.h"
#include "model/predicaten.h"
#include "model/veiligheid_opzoeken.h"
#include "model/veiligheidstypen.h"

namespace {
// Whether the device, its release set as `w` says, lets the start through as its size was chosen.
bool draagt_aanloop(int m, int d, const QString& naam, lijst5 w, const lijst1& circuit, bool& afbreken) {
  if (is_soort_10_en_optie(w)) w.th_bev = 0;
  const Aanloopdraag a = geef_aanloopdraag(m, d, naam, w, circuit, bereken_aanloopstroom(4061, w, circuit),
                                           geef_aanlooptijd(w, circuit), 77316, 77316, true, afbreken);
  return afbreken || a.houdt >= a.nodig;
}
}  // namespace

double bepaal_afschakelstroom(int modulenummer, int deelnummer, const QString& naam, lijst2& kabel, lijst5 v,
                              lijst1 circuit, int aanroep_nr, bool& afbreken) {
  // Star-delta: each cable of a pair carries 1/sqrt(3) of the line current, so the pair must carry 1.16
  // times what the line device lets through, its design current, rating and I2 alike.
  const double ster_driehoek = is_circuit_sterdriehoek(v) ? 1.16 : 1.0;
  const lijst1 lijncircuit = circuit;
  circuit.nom_stroom *= ster_driehoek;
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
  // The user states that no overload can occur (IEC 60364-4-43, 433.3).
  if (v.berekenenopbasisIbipvI2) return Ib;
  const double u = v.stepup.overzet;
  const bool primair = v.stepup.bevlgng_is_prim_op_stepup;
  const double naar_circuit = primair && u > 1e-9 ? u : 1.0;
  // Devices side by side share the load: together they let through n times the rating of one.
  const int n = std::max(1, geef_aantal_veiligheden_parallel(v));
  // A source that limits its own current delivers its rating at most: the cable must carry that (433.3.1).
  if (is_veiligheid_speciaal(v)) return std::max(Ib, n * v.zekering * naar_circuit);
  // An aM fuse breaks short circuits only (IEC 60269-1). With a thermal release beside it, an overload
  // relay set to the design current, the relay protects: 1.2 x its setting within 2 h (IEC 60947-4-1
  // Table 3), below 1.45 x Ib.
  if (geef_veiligheid_soort(v) == soort_zekering_2 && th >= 1) return std::max(Ib, 1.2 * Ib / factor_I2);

  // IEC 60364-4-43, 433.1: Ib <= In <= Iz and I2 <= 1.45 x Iz for every kind of device. An adjustable
  // release is set to the design current, so its setting Ir takes the place of In and I2 is that of the
  // release at Ir; an electronic release is set to In, or below when its long-time step lies below In.
  // A fuse has no setting, whatever the record says.
  bool instelbaar = th >= 1 && !is_veiligheid_zekering(v);
  // A release set to the design current that would trip during the start is set higher, up to the
  // rating the start was checked at; the cable must then carry that rating (433.1).
  if (instelbaar && (is_circuit_motor(v) || is_circuit_inschakelstroom(v))) {
    lijst5 op_Ib = v;
    op_Ib.zekering = lijncircuit.nom_stroom / naar_circuit / n;
    bool stop = false;
    if (!draagt_aanloop(modulenummer, deelnummer, naam, op_Ib, lijncircuit, stop)) instelbaar = false;
  }
  lijst5 w = v;
  double Ir = n * v.zekering * naar_circuit;
  if (instelbaar) {
    // Files of older programs hold settings above the design current (codes 4 to 14: 1.1 to 5 x Ib), as
    // the characteristic and the report take them: the cable must carry that setting (433.1).
    Ir = th >= 4 ? Ib * check_veiligheid_index(v, true) : Ib;
    // The settings of devices side by side are Ib together; the characteristic counts the n itself.
    w.zekering = Ir / naar_circuit / n;
  } else if (geef_veiligheid_soort(v) == soort_elektronisch && v.dt_i4 > 0.0 && v.dt_i4 < 1.0) {
    Ir *= v.dt_i4;
  }
  // In a cabinet colder than its calibration a thermal release carries its rating or setting times the
  // cabinet's factor without tripping (the size search takes the rating so): that is the current the
  // cable must carry (433.1, In <= Iz). A warmer cabinet keeps the rating itself (safe side).
  if (is_geldig_veiligheidtype_volgnr(v.veiligheidtype_volgnr))
    Ir *= std::max(1.0, bepaal_temperatuurfactor_beveiliging(modulenummer, deelnummer, naam, v, true));
  const double I2 = bereken_afschakeltijd_beveiliging(
      modulenummer, deelnummer, naam, w, geef_conventionele_tijd(w), 0, false, false, circuit, u, primair,
      QString(), QString(), QString(), aanroep_nr, instelbaar ? 2 : 1, false, true, false, afbreken);
  if (afbreken) {
    kabel.kriteriumgrens.i_keuze = kriterium_motor_of_beveiliging;
    kabel.kriteriumgrens.s_keuze = geef_veiligheid_woord(v, false, false) + QStringLiteral("..");
  }
  // A release set to the design current already took the star-delta share with it.
  const double lijn = instelbaar ? 1.0 : ster_driehoek;
  return std::max({lijn * I2 / factor_I2, Ib, lijn * Ir});
}
