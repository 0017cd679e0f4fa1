// The frame of the oldest formats: header, the order of the sections, the network grid, the spare
// lines and the notes.
#include "projectfile/oudst_project.h"

#include <QStringList>

#include "common/instellingen.h"
#include "common/woorden.h"
#include "model/modules.h"
#include "model/predicaten.h"
#include "model/projektinfo.h"
#include "projectfile/projectgegevens.h"

namespace {

#define INFO(veld) [](OudstLezing& x, int) { return &x.d.kladblok(projektinfo).veld; }

OudTabel<OudstLezing> maak_kop() {
  OudTabel<OudstLezing> t;
  t.tekst(formaten(400, 563), INFO(omschrijving))
      .tekst(formaten(430, 563), INFO(projektnaam))
      .tekst(formaten(430, 563), INFO(projektnummer))
      .tekst(formaten(430, 563), INFO(engineer))
      .tekst(formaten(543, 563), INFO(datum));
  return t;
}

#undef INFO

void lees_tabel(OudstLezing& x, const OudTabel<OudstLezing>& t) {
  if (!x.fout()) lees_rijen(x, t);
}

void lees_blokken(OudstLezing& x, Oudstsectie sectie, const OudTabel<OudstLezing>& blok) {
  for (const Oudstpositie& p : oudst_volgorde(sectie)) {
    if (x.fout()) return;
    if (!p.formaten.bevat(x.formaat)) continue;
    x.kies(p.blok);
    lees_rijen(x, blok);
  }
}

void lees_raster(OudstLezing& x) {
  for (int r = 1; r <= oudst_rasterrijen && !x.fout(); ++r) {
    x.rasterrij = r;
    lees_rijen(x, oudst_rasterrij());
  }
  lees_tabel(x, oudst_kolombreedten());
}

// The lines up to the end of the file (or a Ctrl-Z, which ended a file in its day).
QStringList rest_van_bestand(RegelLezer& l) {
  QStringList regels;
  QStringView regel;
  while (l.probeer_regel(regel)) {
    const qsizetype einde = regel.indexOf(QChar(26));
    if (einde < 0) {
      regels.append(regel.toString());
      continue;
    }
    if (einde > 0) regels.append(regel.left(einde).toString());
    break;
  }
  return regels;
}

bool is_memo(const QString& regel) {
  return maak_hoofdletters(regel) == QLatin1String("MEMO");
}

// 41: the line "MEMO" starts the notes; the lines between the data and the marker say whether the
// single cable's device limits the current (the last of them counts). Without a marker every line
// after the data is a note and the device keeps its value.
QStringList notities_41(OudstLezing& x, const QString& eerste, const QStringList& rest) {
  if (is_memo(eerste)) return rest;
  qsizetype marker = 0;
  while (marker < rest.size() && !is_memo(rest[marker])) ++marker;
  if (marker == rest.size()) return rest;
  for (qsizetype i = 0; i < marker; ++i)
    x.d.kladblok(enkel_veiligheid).limiterend = rest[i] == QLatin1String("TRUE") ? 1 : 0;
  return rest.mid(marker + 1);
}

// The spare lines after the data and the notes: every further line is a line of notes pad 1. These
// formats have no second pad, and 40 has no notes: nothing of the project loaded before stays.
void lees_staart(OudstLezing& x) {
  RegelLezer& l = x.lezer();
  QStringList notities;
  if (!x.kort && x.formaat >= 410) {
    QString eerste;
    for (int i = 0; i < oudst_reserveregels(x.formaat) && !l.fout(); ++i) eerste = l.regel().toString();
    if (l.fout()) return;
    if (!x.proef()) {
      notities = rest_van_bestand(l);
      if (x.formaat == 410) notities = notities_41(x, eerste, notities);
    }
  }
  if (x.formaat == 410) {
    // The device section has given the circuit code: a motor's load is a power, any other a current.
    lijst1& c = x.d.kladblok(enkel_circuit);
    (is_circuit_motor(x.d.kladblok(enkel_veiligheid)) ? c.kW : c.nom_stroom) = x.uitgestelde_belasting;
  }
  if (x.proef()) return;
  zet_notitieregels(1, notities);
  zet_notitieregels(2, {});
  bestand_versietekst.clear();  // these files name no writer
}

// The cells of the network grid that a file lacks hold nothing of the project loaded before.
void wis_netwerktabel() {
  netwerk_tabel.cel.wis();
}

}  // namespace

const OudTabel<OudstLezing>& oudst_kop() {
  return eenmalig<maak_kop>();
}

void laad_versie_oudst(VeldLezer& v, Doelen& d, int formaat) {
  OudstLezing x(v, d, oudst_leeftijd(formaat));
  x.taal = taal_berekening;  // the load ends in the language in use
  if (!x.proef()) wis_netwerktabel();
  lees_tabel(x, oudst_kop());
  v.mijlpaal(Mijlpaal::na_kop);
  lees_blokken(x, Oudstsectie::circuit, oudst_circuitblok());
  lees_blokken(x, Oudstsectie::kabel, oudst_kabelblok());
  lees_blokken(x, Oudstsectie::veiligheid, oudst_veiligheidblok());
  v.mijlpaal(Mijlpaal::na_pv);
  lees_tabel(x, oudst_parameters());
  v.mijlpaal(Mijlpaal::na_stamkabels);
  lees_tabel(x, oudst_extrakabels());
  v.mijlpaal(Mijlpaal::voor_netwerktabel);
  if (!x.kort && x.formaat >= 500 && !x.fout()) lees_raster(x);
  v.mijlpaal(Mijlpaal::na_kolombreedten);
  if (!x.kort) lees_tabel(x, oudst_instellingen());
  v.mijlpaal(Mijlpaal::na_ventilatie);
  v.mijlpaal(Mijlpaal::na_rekenmachine);
  if (!x.fout()) lees_staart(x);
}

Formaatlezer oudste_indeling_lezer(int formaat) {
  switch (formaat) {
    case 40:
      return laad_versie_40;
    case 41:
      return laad_versie_41;
    case 42:
      return laad_versie_42;
    case 43:
      return laad_versie_43;
    case 44:
      return laad_versie_44;
    case 50:
      return laad_versie_50;
    case 51:
      return laad_versie_51;
    case 52:
      return laad_versie_52;
    case 53:
      return laad_versie_53;
    case 54:
      return laad_versie_54;
    case 541:
      return laad_versie_541;
    case 542:
      return laad_versie_542;
    case 543:
      return laad_versie_543;
    case 55:
      return laad_versie_55;
    case 551:
      return laad_versie_551;
    case 560:
      return laad_versie_560;
    case 561:
      return laad_versie_561;
    case 562:
      return laad_versie_562;
    case 563:
      return laad_versie_563;
    default:
      return nullptr;
  }
}
