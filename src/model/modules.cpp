#include "model/modules.h"

#include <cmath>
#include <new>

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/opstartgeheugen.h"
#include "model/stepup_ups.h"

// Every module record lives in one block of memory, allocated once and never released. The large
// tables in it hold a record only for the rows that have been written (rijtabel.h), and the network's
// text cells live outside it (tekstceltabel.h): the block itself is under 2 MB.
namespace {
struct module_opslag {
  lijst1 enkel_circuit;
  lijst2 enkel_kabel;
  lijst2 enkel_kabel_route2;
  lijst5 enkel_veiligheid;
  lijst5 enkel_veiligheid_serie;
  lijst1 voorbeveiliging_circuit;
  lijst2 voorbeveiliging_kabel;
  lijst2 voorbeveiliging_kabel_route2;
  lijst5 voorbeveiliging;
  lijst5 voorbeveiliging_serie;
  lijst1 fo_voor_circuit;
  lijst2 kabel_voor_FO;
  lijst2 kabel_voor_FO_route2;
  lijst5 fo_voor_veiligheid;
  lijst1 fo_achter_circuit;
  lijst2 kabel_achter_FO;
  lijst2 kabel_achter_FO_route2;
  lijst5 fo_achter_veiligheid;
  lijst2 kabel_vorig;
  lijst2 kabel_vorig_route2;
  lijst5 veiligheid_vorig;
  lijst1 trafo_hs_circuit;
  lijst2 trafo_hs_kabel;
  lijst2 trafo_hs_kabel_route2;
  lijst5 trafo_hs_veiligheid;
  lijst5 trafo_hs_veiligheid_serie;
  lijst1 trafo_circuit;
  lijst2 trafo_kabel;
  lijst2 trafo_kabel_route2;
  lijst5 trafo_veiligheid;
  lijst5 trafo_veiligheid_serie;
  tabel_1_6<lijst1> generator_circuits;
  tabel_1_6<lijst2> generator_kabels;
  tabel_1_6<lijst2> generator_kabels_route2;
  tabel_1_6<lijst5> generator_veiligheden;
  tabel_1_6<lijst5> generator_veiligheden_serie;
  lijst1 trafo_werk_circuit;
  lijst2 trafo_werk_kabel;
  lijst2 trafo_werk_kabel_route2;
  lijst5 trafo_werk_veiligheid;
  lijst5 trafo_werk_veiligheid_serie;
  lijst1 trafo_reserve_circuit;
  lijst2 trafo_reserve_kabel;
  lijst2 trafo_reserve_kabel_route2;
  lijst5 trafo_reserve_veiligheid;
  lijst5 trafo_reserve_veiligheid_2;
  tabel_0_2000<lijst1> stamkabel_blok40_circuits;
  tabel_0_2000<lijst2> stamkabel_blok40_kabels;
  tabel_0_2000<lijst2> stamkabel_blok40_kabels_route2;
  tabel_0_2000<lijst5> stamkabel_blok40_veiligheden;
  tabel_0_2000<lijst5> stamkabel_blok40_veiligheden_serie;
  tabel_0_2000<lijst1> stamkabel_blok41_circuits;
  tabel_0_2000<lijst2> stamkabel_blok41_kabels;
  tabel_0_2000<lijst2> stamkabel_blok41_kabels_route2;
  tabel_0_2000<lijst5> stamkabel_blok41_veiligheden;
  tabel_0_2000<lijst5> stamkabel_blok41_veiligheden_serie;
  tabel_0_2000<lijst41> stamkabels;
  lijst1 verdeelnet_voeding_circuit;
  lijst2 verdeelnet_voeding_kabel;
  lijst2 verdeelnet_voeding_kabel_route2;
  lijst5 verdeelnet_voeding_veiligheid;
  lijst5 verdeelnet_voeding_veiligheid_serie;
  tabel_1_2000<lijst1> verdeelnet_circuits;
  tabel_1_2000<lijst2> verdeelnet_kabels;
  tabel_1_2000<lijst2> verdeelnet_kabels_route2;
  tabel_1_2000<lijst5> verdeelnet_veiligheden;
  tabel_1_2000<lijst5> verdeelnet_veiligheden_serie;
  tabel_1_2000<QString> verdeelnet_namen;
  lijst1 verdeelnet_werk_circuit;
  lijst2 verdeelnet_werk_kabel;
  lijst2 verdeelnet_werk_kabel_route2;
  lijst5 verdeelnet_werk_veiligheid;
  lijst5 verdeelnet_werk_veiligheid_serie;
  lijst1 verdeelnet_reserve_circuit;
  lijst2 verdeelnet_reserve_kabel;
  lijst2 verdeelnet_reserve_kabel_2;
  lijst5 verdeelnet_reserve_veiligheid;
  lijst55 netwerk_structuur;
  tabel_1_2000<lijst2> kabellijst_kabels;
  tabel_1_2000<lijst5> kabellijst_veiligheden;
  lijst82 kabellijst_tekening;
  lijst1 pv_blok80_circuit;
  lijst2 pv_blok80_kabel;
  lijst2 pv_blok80_kabel_route2;
  lijst5 pv_blok80_veiligheid;
  lijst5 pv_blok80_veiligheid_serie;
  lijst1 pv_blok81_circuit;
  lijst2 pv_blok81_kabel;
  lijst2 pv_blok81_kabel_route2;
  lijst5 pv_blok81_veiligheid;
  lijst5 pv_blok81_veiligheid_serie;
  lijst1 pv_werk_circuit;
  lijst2 pv_werk_kabel;
  lijst2 pv_werk_kabel_route2;
  lijst5 pv_werk_veiligheid;
  tabel_1_4<lijst1> pv_reserve_circuits;
  tabel_1_4<lijst2> pv_reserve_kabels;
  tabel_1_4<lijst5> pv_reserve_veiligheden;
  lijst1 omrekentool_circuit;
  lijst76 verlichting_gegevens;
  lijst81 sil_gegevens;
  tabel_0_2000<lijst1> reserve_segment_circuits_1;
  tabel_0_2000<lijst1> reserve_segment_circuits_2;
  tabel_0_2000<lijst2> reserve_segment_kabels_1;
  tabel_0_2000<lijst2> reserve_segment_kabels_1_route2;
  tabel_0_2000<lijst2> reserve_segment_kabels_2;
  tabel_0_2000<lijst2> reserve_segment_kabels_2_route2;
  tabel_0_2000<lijst5> reserve_segment_veiligheden_1;
  tabel_0_2000<lijst5> reserve_segment_veiligheden_1_serie;
  tabel_0_2000<lijst5> reserve_segment_veiligheden_2;
  tabel_0_2000<lijst5> reserve_segment_veiligheden_2_serie;
  tabel_0_2000<lijst1> oud_circuits;
  tabel_0_2000<lijst2> oud_kabels;
  tabel_0_2000<lijst2> oud_kabels_route2;
  tabel_0_2000<lijst5> oud_veiligheden;
  tabel_0_2000<lijst5> oud_veiligheden_serie;
  tabel_0_2000<bool> trafo_gekoppeld_stamkabel;
};

module_opslag& opslag() {
  // Every page of the block is written as it is built, at start-up: given its pages in one call first, a
  // fresh page costs about half of what taking its first write as a fault costs.
  static module_opslag* const alles = [] {
    void* blok = ::operator new(sizeof(module_opslag));
    bereid_paginas_voor(blok, sizeof(module_opslag));
    return new (blok) module_opslag();
  }();
  return *alles;
}
}  // namespace

void wis_alle_modulerecords() {
  // Rebuilt in place: the named references above keep pointing at the same records and tables; the
  // tables' row records are released.
  module_opslag* const p = &opslag();
  p->~module_opslag();
  new (p) module_opslag();
  verdeelnet_tabel_a.wis();
  verdeelnet_tabel_b.wis();
  verdeelnet_tabel_c.wis();
}

lijst1& enkel_circuit = opslag().enkel_circuit;
lijst2& enkel_kabel = opslag().enkel_kabel;
lijst2& enkel_kabel_route2 = opslag().enkel_kabel_route2;
lijst5& enkel_veiligheid = opslag().enkel_veiligheid;
lijst5& enkel_veiligheid_serie = opslag().enkel_veiligheid_serie;
lijst1& voorbeveiliging_circuit = opslag().voorbeveiliging_circuit;
lijst2& voorbeveiliging_kabel = opslag().voorbeveiliging_kabel;
lijst2& voorbeveiliging_kabel_route2 = opslag().voorbeveiliging_kabel_route2;
lijst5& voorbeveiliging = opslag().voorbeveiliging;
lijst5& voorbeveiliging_serie = opslag().voorbeveiliging_serie;
lijst1& fo_voor_circuit = opslag().fo_voor_circuit;
lijst2& kabel_voor_FO = opslag().kabel_voor_FO;
lijst2& kabel_voor_FO_route2 = opslag().kabel_voor_FO_route2;
lijst5& fo_voor_veiligheid = opslag().fo_voor_veiligheid;
lijst1& fo_achter_circuit = opslag().fo_achter_circuit;
lijst2& kabel_achter_FO = opslag().kabel_achter_FO;
lijst2& kabel_achter_FO_route2 = opslag().kabel_achter_FO_route2;
lijst5& fo_achter_veiligheid = opslag().fo_achter_veiligheid;
lijst2& kabel_vorig = opslag().kabel_vorig;
lijst2& kabel_vorig_route2 = opslag().kabel_vorig_route2;
lijst5& veiligheid_vorig = opslag().veiligheid_vorig;
lijst1& trafo_hs_circuit = opslag().trafo_hs_circuit;
lijst2& trafo_hs_kabel = opslag().trafo_hs_kabel;
lijst2& trafo_hs_kabel_route2 = opslag().trafo_hs_kabel_route2;
lijst5& trafo_hs_veiligheid = opslag().trafo_hs_veiligheid;
lijst5& trafo_hs_veiligheid_serie = opslag().trafo_hs_veiligheid_serie;
lijst1& trafo_circuit = opslag().trafo_circuit;
lijst2& trafo_kabel = opslag().trafo_kabel;
lijst2& trafo_kabel_route2 = opslag().trafo_kabel_route2;
lijst5& trafo_veiligheid = opslag().trafo_veiligheid;
lijst5& trafo_veiligheid_serie = opslag().trafo_veiligheid_serie;
tabel_1_6<lijst1>& generator_circuits = opslag().generator_circuits;
tabel_1_6<lijst2>& generator_kabels = opslag().generator_kabels;
tabel_1_6<lijst2>& generator_kabels_route2 = opslag().generator_kabels_route2;
tabel_1_6<lijst5>& generator_veiligheden = opslag().generator_veiligheden;
tabel_1_6<lijst5>& generator_veiligheden_serie = opslag().generator_veiligheden_serie;
lijst1& trafo_werk_circuit = opslag().trafo_werk_circuit;
lijst2& trafo_werk_kabel = opslag().trafo_werk_kabel;
lijst2& trafo_werk_kabel_route2 = opslag().trafo_werk_kabel_route2;
lijst5& trafo_werk_veiligheid = opslag().trafo_werk_veiligheid;
lijst5& trafo_werk_veiligheid_serie = opslag().trafo_werk_veiligheid_serie;
lijst1& trafo_reserve_circuit = opslag().trafo_reserve_circuit;
lijst2& trafo_reserve_kabel = opslag().trafo_reserve_kabel;
lijst2& trafo_reserve_kabel_route2 = opslag().trafo_reserve_kabel_route2;
lijst5& trafo_reserve_veiligheid = opslag().trafo_reserve_veiligheid;
lijst5& trafo_reserve_veiligheid_2 = opslag().trafo_reserve_veiligheid_2;
tabel_0_2000<lijst1>& stamkabel_blok40_circuits = opslag().stamkabel_blok40_circuits;
tabel_0_2000<lijst2>& stamkabel_blok40_kabels = opslag().stamkabel_blok40_kabels;
tabel_0_2000<lijst2>& stamkabel_blok40_kabels_route2 = opslag().stamkabel_blok40_kabels_route2;
tabel_0_2000<lijst5>& stamkabel_blok40_veiligheden = opslag().stamkabel_blok40_veiligheden;
tabel_0_2000<lijst5>& stamkabel_blok40_veiligheden_serie = opslag().stamkabel_blok40_veiligheden_serie;
tabel_0_2000<lijst1>& stamkabel_blok41_circuits = opslag().stamkabel_blok41_circuits;
tabel_0_2000<lijst2>& stamkabel_blok41_kabels = opslag().stamkabel_blok41_kabels;
tabel_0_2000<lijst2>& stamkabel_blok41_kabels_route2 = opslag().stamkabel_blok41_kabels_route2;
tabel_0_2000<lijst5>& stamkabel_blok41_veiligheden = opslag().stamkabel_blok41_veiligheden;
tabel_0_2000<lijst5>& stamkabel_blok41_veiligheden_serie = opslag().stamkabel_blok41_veiligheden_serie;
tabel_0_2000<lijst41>& stamkabels = opslag().stamkabels;
lijst1& verdeelnet_voeding_circuit = opslag().verdeelnet_voeding_circuit;
lijst2& verdeelnet_voeding_kabel = opslag().verdeelnet_voeding_kabel;
lijst2& verdeelnet_voeding_kabel_route2 = opslag().verdeelnet_voeding_kabel_route2;
lijst5& verdeelnet_voeding_veiligheid = opslag().verdeelnet_voeding_veiligheid;
lijst5& verdeelnet_voeding_veiligheid_serie = opslag().verdeelnet_voeding_veiligheid_serie;
tabel_1_2000<lijst1>& verdeelnet_circuits = opslag().verdeelnet_circuits;
tabel_1_2000<lijst2>& verdeelnet_kabels = opslag().verdeelnet_kabels;
tabel_1_2000<lijst2>& verdeelnet_kabels_route2 = opslag().verdeelnet_kabels_route2;
tabel_1_2000<lijst5>& verdeelnet_veiligheden = opslag().verdeelnet_veiligheden;
tabel_1_2000<lijst5>& verdeelnet_veiligheden_serie = opslag().verdeelnet_veiligheden_serie;
tabel_1_2000<QString>& verdeelnet_namen = opslag().verdeelnet_namen;
lijst1& verdeelnet_werk_circuit = opslag().verdeelnet_werk_circuit;
lijst2& verdeelnet_werk_kabel = opslag().verdeelnet_werk_kabel;
lijst2& verdeelnet_werk_kabel_route2 = opslag().verdeelnet_werk_kabel_route2;
lijst5& verdeelnet_werk_veiligheid = opslag().verdeelnet_werk_veiligheid;
lijst5& verdeelnet_werk_veiligheid_serie = opslag().verdeelnet_werk_veiligheid_serie;
lijst1& verdeelnet_reserve_circuit = opslag().verdeelnet_reserve_circuit;
lijst2& verdeelnet_reserve_kabel = opslag().verdeelnet_reserve_kabel;
lijst2& verdeelnet_reserve_kabel_2 = opslag().verdeelnet_reserve_kabel_2;
lijst5& verdeelnet_reserve_veiligheid = opslag().verdeelnet_reserve_veiligheid;
// Outside the block: constant-initialised, so the start touches none of their memory, and their cells
// outlive the block's rebuild.
tekstceltabel<verdeelnet_max * verdeelnet_tabel_a_breedte> verdeelnet_tabel_a;
tekstceltabel<verdeelnet_max * verdeelnet_tabel_b_breedte> verdeelnet_tabel_b;
tekstceltabel<verdeelnet_max * verdeelnet_tabel_c_breedte> verdeelnet_tabel_c;
lijst55& netwerk_structuur = opslag().netwerk_structuur;
tabel_1_2000<lijst2>& kabellijst_kabels = opslag().kabellijst_kabels;
tabel_1_2000<lijst5>& kabellijst_veiligheden = opslag().kabellijst_veiligheden;
lijst82& kabellijst_tekening = opslag().kabellijst_tekening;
lijst1& pv_blok80_circuit = opslag().pv_blok80_circuit;
lijst2& pv_blok80_kabel = opslag().pv_blok80_kabel;
lijst2& pv_blok80_kabel_route2 = opslag().pv_blok80_kabel_route2;
lijst5& pv_blok80_veiligheid = opslag().pv_blok80_veiligheid;
lijst5& pv_blok80_veiligheid_serie = opslag().pv_blok80_veiligheid_serie;
lijst1& pv_blok81_circuit = opslag().pv_blok81_circuit;
lijst2& pv_blok81_kabel = opslag().pv_blok81_kabel;
lijst2& pv_blok81_kabel_route2 = opslag().pv_blok81_kabel_route2;
lijst5& pv_blok81_veiligheid = opslag().pv_blok81_veiligheid;
lijst5& pv_blok81_veiligheid_serie = opslag().pv_blok81_veiligheid_serie;
lijst1& pv_werk_circuit = opslag().pv_werk_circuit;
lijst2& pv_werk_kabel = opslag().pv_werk_kabel;
lijst2& pv_werk_kabel_route2 = opslag().pv_werk_kabel_route2;
lijst5& pv_werk_veiligheid = opslag().pv_werk_veiligheid;
tabel_1_4<lijst1>& pv_reserve_circuits = opslag().pv_reserve_circuits;
tabel_1_4<lijst2>& pv_reserve_kabels = opslag().pv_reserve_kabels;
tabel_1_4<lijst5>& pv_reserve_veiligheden = opslag().pv_reserve_veiligheden;
lijst1& omrekentool_circuit = opslag().omrekentool_circuit;
lijst76& verlichting_gegevens = opslag().verlichting_gegevens;
lijst81& sil_gegevens = opslag().sil_gegevens;
tabel_0_2000<lijst1>& reserve_segment_circuits_1 = opslag().reserve_segment_circuits_1;
tabel_0_2000<lijst1>& reserve_segment_circuits_2 = opslag().reserve_segment_circuits_2;
tabel_0_2000<lijst2>& reserve_segment_kabels_1 = opslag().reserve_segment_kabels_1;
tabel_0_2000<lijst2>& reserve_segment_kabels_1_route2 = opslag().reserve_segment_kabels_1_route2;
tabel_0_2000<lijst2>& reserve_segment_kabels_2 = opslag().reserve_segment_kabels_2;
tabel_0_2000<lijst2>& reserve_segment_kabels_2_route2 = opslag().reserve_segment_kabels_2_route2;
tabel_0_2000<lijst5>& reserve_segment_veiligheden_1 = opslag().reserve_segment_veiligheden_1;
tabel_0_2000<lijst5>& reserve_segment_veiligheden_1_serie = opslag().reserve_segment_veiligheden_1_serie;
tabel_0_2000<lijst5>& reserve_segment_veiligheden_2 = opslag().reserve_segment_veiligheden_2;
tabel_0_2000<lijst5>& reserve_segment_veiligheden_2_serie = opslag().reserve_segment_veiligheden_2_serie;
tabel_0_2000<lijst1>& oud_circuits = opslag().oud_circuits;
tabel_0_2000<lijst2>& oud_kabels = opslag().oud_kabels;
tabel_0_2000<lijst2>& oud_kabels_route2 = opslag().oud_kabels_route2;
tabel_0_2000<lijst5>& oud_veiligheden = opslag().oud_veiligheden;
tabel_0_2000<lijst5>& oud_veiligheden_serie = opslag().oud_veiligheden_serie;
tabel_0_2000<bool>& trafo_gekoppeld_stamkabel = opslag().trafo_gekoppeld_stamkabel;

int stamkabel_nr = 0;

bool invoer_actief = false;
int berekeningsfout = 0;
int kabel_parallel_max = 10;
int veiligheid_parallel_max = 10;
int advancedmode = 0;
int tochgrijs = 0;
int berekening_gedaan = 0;
int gids_actief = 0;
int fo_kabeldeel = 0;
double stepup_grens = stepup_grens_start;

bool soort_module_1 = false, soort_module_3 = false, soort_module_4 = false, soort_module_5 = false,
     soort_module_6 = false, soort_module_7 = false, soort_module_8 = false, soort_module_84 = false;

bool trafo_gekoppeld_enkel = false;
bool trafo_gekoppeld_verdeelnet = false;
int trafo_koppeling_aan = 0;

int kleur_invulform_algemeen = 0;
int kleur_invulform_voeding = 0;
int kleur_invulform_kabel = 0;
int kleur_invulform_legwijze = 0;
int kleur_invulform_omgeving = 0;
int kleur_invulform_veiligheid = 0;
int kleur_invulform_veiligheid2 = 0;
int kleur_invulform_8 = 0;
int kleur_invulform_eenvoudig = 0;

int geef_invulform_kleur(int modulenummer, int soort) {
  if (tochgrijs != 0 || (advancedmode < 1 && modulenummer == module_enkele_kabel))
    return kleur_invulform_eenvoudig;
  switch (soort) {
    case 0:
      return kleur_invulform_algemeen;
    case 1:
      return kleur_invulform_voeding;
    case 5:
    case 51:
      return kleur_invulform_veiligheid;
    case 8:
      return kleur_invulform_8;
    case 21:
      return kleur_invulform_kabel;
    case 22:
      return kleur_invulform_legwijze;
    case 23:
      return kleur_invulform_omgeving;
    case 52:
      return kleur_invulform_veiligheid2;
    default:
      break;
  }
  const QString nr = QString::number(soort) + QStringLiteral(".");
  toon_melding(melding_info, QString(), QStringLiteral("Programma fout bij bepalen kleur invulform, nr") + nr,
               QString(), QStringLiteral("program error when estimating form color, nr") + nr, QString(),
               QStringLiteral("Programmfehler wenn bestimmen Formularfarbe, nr") + nr, QString());
  toon_melding(melding_waarschuwing, QString(), QStringLiteral("Programma fout 86786"), QString(),
               QStringLiteral("Program error 86786"), QString(), QStringLiteral("Programmfehler 86786"),
               QString());
  return 999;
}

namespace {
SchermtekstProcedure schermteksten[3] = {nullptr, nullptr, nullptr};
}

void installeer_schermteksten(SchermtekstProcedure nl, SchermtekstProcedure en, SchermtekstProcedure de) {
  schermteksten[0] = nl;
  schermteksten[1] = en;
  schermteksten[2] = de;
}

void zet_schermteksten_taal(double factor) {
  if (taal_index < 0 || taal_index > 2) return;
  if (schermteksten[taal_index] != nullptr) schermteksten[taal_index](factor);
}

void check_index_0_tot_5(int& index) {
  if (index < 0 || index > 5) index = 1;
}

QString voeg_teksten_samen(const QString& eerste, const QString& tweede, const QString& derde) {
  if (eerste.isEmpty()) return QString();
  QString s = eerste;
  if (!tweede.isEmpty()) s += QLatin1Char(',') + tweede;
  if (!derde.isEmpty()) s += QLatin1Char(',') + derde;
  for (QChar& c : s) {
    const char16_t u = c.unicode();
    const bool toegestaan = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                            (u >= u'0' && u <= u'9') || u == u'&' || u == u' ' || u == u',' || u == u'-' ||
                            u == u'<' || u == u'>' || u == u'_';
    if (!toegestaan) c = QLatin1Char(' ');
  }
  return s;
}

void zet_default_stepups() {
  if (std::fabs(generator_veiligheden[1].stepup.overzet) < 0.001)
    zet_default_stepup(false, generator_veiligheden[1]);
  for (int g = 2; g <= aantal_generatoren_max; ++g) {
    if (std::fabs(generator_veiligheden[g].stepup.overzet) < 0.001)
      zet_default_stepup(false, generator_veiligheden[g]);
    const lijst510 eigen = generator_veiligheden[g].stepup;
    generator_veiligheden[g] = generator_veiligheden[1];
    generator_veiligheden[g].stepup = eigen;
  }
  for (int g = 1; g <= aantal_generatoren_max; ++g) generator_veiligheden_serie[g] = generator_veiligheden[1];
}

void kopieer_default_kabels() {
  for (int g = 2; g <= aantal_generatoren_max; ++g) {
    generator_kabels[g] = generator_kabels[1];
    generator_kabels_route2[g] = generator_kabels[1];
  }
}
