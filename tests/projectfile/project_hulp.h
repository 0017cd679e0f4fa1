#pragma once
// A whole project with varied values in every stored field, and helpers to save and load it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <unordered_set>

#include "common/instellingen.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "projectfile/catalogi.h"
#include "projectfile/projectbestand.h"
#include "projectfile/projectgegevens.h"
#include "projectfile/projectindeling.h"
#include "velden_hulp.h"

// Which trunk cables and network rows are in use (and so have circuit blocks).
inline const std::vector<int>& stamkabels_in_gebruik() {
  static const std::vector<int> t = {0, 3, 2000};
  return t;
}
inline const std::vector<int>& netwerkrijen_in_gebruik() {
  static const std::vector<int> r = {1, 777, 2000};
  return r;
}

// The user's own types 1..8 are in both catalogues; every generated type number is made one of them.
inline void registreer_usertypen() {
  for (int n = 1; n <= 8; ++n) {
    kabeltypen.serienr[n] = n;
    veiligheidstypen.serienr[n] = n;
  }
}
inline int bekend_type(int serienr) {
  return 1 + std::abs(serienr % 8);
}

// Calls f with the five records of every circuit block the project file holds.
template <class F>
void voor_alle_blokken(F&& f) {
  f(enkel_circuit, enkel_kabel, enkel_kabel_route2, enkel_veiligheid, enkel_veiligheid_serie);
  f(voorbeveiliging_circuit, voorbeveiliging_kabel, voorbeveiliging_kabel_route2, voorbeveiliging,
    voorbeveiliging_serie);
  f(fo_voor_circuit, kabel_voor_FO, kabel_voor_FO_route2, fo_voor_veiligheid, fo_voor_veiligheid);
  f(fo_achter_circuit, kabel_achter_FO, kabel_achter_FO_route2, fo_achter_veiligheid, fo_achter_veiligheid);
  f(trafo_hs_circuit, trafo_hs_kabel, trafo_hs_kabel_route2, trafo_hs_veiligheid, trafo_hs_veiligheid_serie);
  f(trafo_circuit, trafo_kabel, trafo_kabel_route2, trafo_veiligheid, trafo_veiligheid_serie);
  for (int g = 1; g <= aantal_generatoren_max; ++g)
    f(generator_circuits[g], generator_kabels[g], generator_kabels_route2[g], generator_veiligheden[g],
      generator_veiligheden_serie[g]);
  for (int t : stamkabels_in_gebruik()) {
    f(stamkabel_blok40_circuits[t], stamkabel_blok40_kabels[t], stamkabel_blok40_kabels_route2[t],
      stamkabel_blok40_veiligheden[t], stamkabel_blok40_veiligheden_serie[t]);
    f(stamkabel_blok41_circuits[t], stamkabel_blok41_kabels[t], stamkabel_blok41_kabels_route2[t],
      stamkabel_blok41_veiligheden[t], stamkabel_blok41_veiligheden_serie[t]);
  }
  for (int r : netwerkrijen_in_gebruik())
    f(verdeelnet_circuits[r], verdeelnet_kabels[r], verdeelnet_kabels_route2[r], verdeelnet_veiligheden[r],
      verdeelnet_veiligheden_serie[r]);
  f(verdeelnet_voeding_circuit, verdeelnet_voeding_kabel, verdeelnet_voeding_kabel_route2,
    verdeelnet_voeding_veiligheid, verdeelnet_voeding_veiligheid_serie);
  f(pv_blok80_circuit, pv_blok80_kabel, pv_blok80_kabel_route2, pv_blok80_veiligheid,
    pv_blok80_veiligheid_serie);
  f(pv_blok81_circuit, pv_blok81_kabel, pv_blok81_kabel_route2, pv_blok81_veiligheid,
    pv_blok81_veiligheid_serie);
}

// Gives every field of the layout a value that depends on its place and on `zaad`; the fields that
// decide which blocks exist keep what they hold, and the few fields the reader converts get values
// that pass unchanged.
inline void vul_project(int zaad) {
  std::unordered_set<const void*> vast;
  for (int t = 0; t <= stamkabel_max; ++t) vast.insert(&stamkabels[t].sub_kw[0]);
  for (int r = 1; r <= verdeelnet_max; ++r) vast.insert(&verdeelnet_namen[r]);
  int n = zaad * 7919;
  VeldBezoeker b;
  b.bij_geheel = [&](qint64& w, qint64 laag, qint64 hoog) {
    qint64 x = (++n % 11 == 0) ? -(n % 5000) : n % 5000;
    if (x == 98 || x == 99) x = 97;  // old circuit codes, renumbered on reading
    if (x < laag || x > hoog) x = laag + (n % (hoog - laag + 1));
    w = x;
  };
  b.bij_reeel = [&](double& w) {
    if (vast.count(&w)) return;
    ++n;
    w = (n % 4 == 0) ? n * 0.125 - 300.0
        : (n % 4 == 1)
            ? (QString::number(n % 9 + 1) + QStringLiteral(".23456789012345e-") + QString::number(n % 13))
                  .toDouble()
        : (n % 4 == 2) ? -987654.321098765
                       : n * 1e6;
  };
  b.bij_boolean = [&](bool& w) { w = (++n / 3) % 2 == 1; };
  b.bij_tekst = [&](QString& w, int max) {
    if (vast.count(&w)) return;
    w = voorbeeldtekst(++n);
    if (max > 0) w.truncate(max);
  };
  Doelen d;
  indeling_project_761(b, d);

  // Values the reader converts or replaces: give them values that pass unchanged.
  taal_berekening = taal_keuze = taal_index;
  projectblok_d.veld_4 = 2;
  fo_kabeldeel = 1;
  for (double* p : {&prijs_kg_cu, &prijs_kg_al, &prijs_kg_p, &prijsmontageuur, &kwh_tarief,
                    &kapitalisatie_kabelprijs, &kapitalisatie_uurprijs, &kapitalisatie_energie})
    *p = 1.25 + zaad;
  prijskorting = 5 + zaad;
  rekenparameters.veld_38 = 0.9 + zaad;
  rekenparameters.veld_39 = 1.1 + zaad;
  rekenparameters.veld_40 = 2.2 + zaad;
  rekenparameters.veld_42 = 3.3 + zaad;
  rekenparameters.veld_44 = 44 + zaad;
  for (int c = 0; c < netwerk_kolommen; ++c) netwerk_tabel.kolombreedte[c] = 40 + c + zaad;
  // The user constructions without an insulation text in the current language: loading then leaves their
  // derived properties (tan d among them) as the file gives them.
  for (int n = 1; n <= 8; ++n) kabeltypen.isolatie_materiaal[n][taal_index].clear();
  // Types the catalogue knows, so that loading keeps them, and a soft-starter current that stays.
  voor_alle_blokken([](lijst1&, lijst2& k, lijst2& k2, lijst5& v, lijst5& vs) {
    for (lijst2* kabel : {&k, &k2}) kabel->kabeltype_serienr = bekend_type(kabel->kabeltype_serienr);
    for (lijst5* d : {&v, &vs}) {
      d->veiligheidtype_serienr = bekend_type(d->veiligheidtype_serienr);
      if (d->softst.ss_aanloopstroom < 0.001) d->softst.ss_aanloopstroom = 2.5 + std::abs(d->circuit % 100);
    }
  });
}

// Puts the trunk cables and network rows in use, then fills the project.
inline void maak_gevuld_project(int zaad) {
  registreer_usertypen();
  for (int t = 0; t <= stamkabel_max; ++t) stamkabels[t].sub_kw[0] = 0;
  for (int r = 1; r <= verdeelnet_max; ++r) verdeelnet_namen[r].clear();
  for (int t : stamkabels_in_gebruik()) stamkabels[t].sub_kw[0] = 12.5 + t;
  for (int r : netwerkrijen_in_gebruik()) verdeelnet_namen[r] = QStringLiteral("Row ") + QString::number(r);
  vul_project(zaad);
  zet_notitieregels(1, {QStringLiteral("Notes of the project"), QStringLiteral("-#-#-#-#-#-#-#-#-#-"),
                        QStringLiteral("tab\there, 16 mm² and Ω")});
  zet_notitieregels(2, {QStringLiteral("second pad")});
}

inline QByteArray lees_bytes(const QString& pad) {
  QFile f(pad);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

inline void schrijf_bytes(const QString& pad, const QByteArray& inhoud) {
  QFile f(pad);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(inhoud);
}

// The first line where two files differ, for a readable failure.
inline std::string eerste_verschil(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> x = a.split('\n'), y = b.split('\n');
  for (int i = 0; i < std::max(x.size(), y.size()); ++i)
    if (x.value(i) != y.value(i))
      return "line " + std::to_string(i + 1) + ": \"" + x.value(i).trimmed().toStdString() + "\" / \"" +
             y.value(i).trimmed().toStdString() + "\"";
  return "none";
}
