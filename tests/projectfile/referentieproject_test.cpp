// A saved reference project against an independent list of line numbers and values, taken from the
// format's description and not from the layout templates that write and read the file: a field that
// moved on both sides still reads back, but lands on another line here.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/notities.h"
#include "common/woorden.h"
#include "model/doorsneden.h"
#include "model/kabeltypen.h"
#include "model/veiligheidstypen.h"
#include "project_hulp.h"

namespace {

// Every device record of the fifteen fixed and module blocks, so that only the single cable has a
// device in series (873 lines) and every other block has 778.
void zet_blokken_zonder_serie() {
  for (lijst5* d : {&enkel_veiligheid, &voorbeveiliging, &fo_voor_veiligheid, &fo_achter_veiligheid,
                    &trafo_hs_veiligheid, &trafo_veiligheid, &verdeelnet_voeding_veiligheid, &pv_blok80_veiligheid,
                    &pv_blok81_veiligheid})
    d->fuse_in_serie = false;
  for (int g = 1; g <= aantal_generatoren_max; ++g) generator_veiligheden[g].fuse_in_serie = false;
  for (int t = 0; t <= stamkabel_max; ++t) stamkabels[t].sub_kw[0] = 0;
  for (int r = 1; r <= verdeelnet_max; ++r) verdeelnet_namen[r].clear();
}

void maak_referentieproject() {
  zet_blokken_zonder_serie();
  taal_berekening = 2;
  taal_keuze = 0;
  land_index = 11;
  projektinfo.omschrijving = QStringLiteral("Reference description");
  projektinfo.projektnaam = QStringLiteral("Reference project");
  projektinfo.projektnummer = QStringLiteral("R-001");
  projektinfo.engineer = QStringLiteral("Engineer");
  projektinfo.checked_by = QStringLiteral("Checker");
  projektinfo.datum = QStringLiteral("2026-01-31");
  projektinfo.print_toelichting1 = true;
  usertypen_gewijzigd = false;

  lijst1& c = enkel_circuit;
  c.tag_nr = QStringLiteral("REF-TAG");
  c.kast_naam = QStringLiteral("REF-PANEL");
  c.RX = 0.1234;
  c.Unet = 230;
  c.asymmetrie = 7;
  c.driefase_kabel_gebruikt_voor_3fase_permast = true;
  c.driefase_kabel_gebruikt_voor_1of2fase_permast = false;
  enkel_kabel.kabeltype_serienr = 4711;
  enkel_kabel.DoPnr = QStringLiteral("REF-DOP");
  enkel_kabel.is_OVE8101 = true;
  enkel_kabel_route2 = enkel_kabel;  // no route-1 field differs on route 2
  enkel_kabel_route2.lengte = 12.5;
  enkel_kabel_route2.eris_laagstof_faktor = 0.75;
  enkel_veiligheid.circuit = 51;
  enkel_veiligheid.zekering = 63;
  enkel_veiligheid.fuse_in_serie = true;
  enkel_veiligheid.softst.ss_aanloopstroom = 3.5;
  enkel_veiligheid_serie.circuit = 52;
  enkel_veiligheid_serie.berekenenopbasisIbipvI2 = true;
  voorbeveiliging_circuit.tag_nr = QStringLiteral("REF-UPSTREAM");
  pv_blok81_circuit.tag_nr = QStringLiteral("REF-PV81");

  rekenparameters.veld_1 = 11;
  stamkabel_nr = 17;
  projectblok_c.veld_1 = 2.5;
  kastbedrading = 3;
  netwerk_cel(0, 1) = QStringLiteral("first cell");
  netwerk_cel(27, 2000) = QStringLiteral("last cell");
  netwerk_tabel.kolombreedte[0] = 40;
  netwerk_tabel.kolombreedte[27] = 64;
  projectvlag_a = true;
  rho_cu = 0.017241;
  alpha_al = 0.00403;
  verdeelnet_tabel_a[0] = QStringLiteral("table a first");
  verdeelnet_tabel_c[verdeelnet_tabel_c.size() - 1] = QStringLiteral("table c last");
  voorbeveiliging_circuit.nom_stroom = 125;
  eenheden_metrisch = true;
  veiligheidstypen.omschr[1][0] = QStringLiteral("user device 1");
  veiligheidstypen.arceren[8] = 1;
  kabeltypen.omschr[1][0] = QStringLiteral("user cable 1");
  kabeltypen.warmtegeleiding_relatievedikte[8] = 0.5;
  sil_gegevens.c = 3;
  vlamboog_gegevens[2].werkafstand = 455;
  rekenmachine_toestand.E_rekenmachine11 = QStringLiteral("230");
  aantal_doorsneden = 31;
  projektinfo.print_omschrijvingen = true;
  stamkabels[1].subsallestegelijkin = true;
  weerstand_corrigeren_iec60228 = false;
  prijs_kg_cu = 7.25;
  projectvlag_o = true;
  zet_notitieregels(1, {QStringLiteral("pad one")});
  zet_notitieregels(2, {QStringLiteral("pad two")});
}

struct Regel {
  int nummer;  // 1-based
  QString tekst;
};

}  // namespace

TEST(Referentieproject, EverySectionStartsAndEndsOnTheLineTheFormatGivesIt) {
  QTemporaryDir map;
  getoond_tip_001 = 1;
  maak_referentieproject();
  const QString pad = map.filePath(QStringLiteral("referentie"));
  ASSERT_TRUE(do_opslaan_berekeningsbestand(pad, QStringLiteral(".amx"), false));
  const QList<QByteArray> regels = lees_bytes(pad + QStringLiteral(".amx")).split('\n');
  ASSERT_TRUE(regels.last().isEmpty()) << "the file ends with a line end";
  ASSERT_EQ(regels.size() - 1, 601759);

  const QString nul = QStringLiteral(" 0.00000000000000E+0000");
  const Regel verwacht[] = {
      // Header.
      {1, QStringLiteral("761")},
      {2, versietekst},
      {3, geef_bedrijfsnaam()},
      {4, QStringLiteral("2")},
      {5, QStringLiteral("0")},
      {6, QStringLiteral("11")},
      {7, QStringLiteral("Reference description")},
      {8, QStringLiteral("Reference project")},
      {9, QStringLiteral("R-001")},
      {10, QStringLiteral("Engineer")},
      {11, QStringLiteral("Checker")},
      {12, QStringLiteral("2026-01-31")},
      {13, QStringLiteral("TRUE")},
      {14, QStringLiteral("FALSE")},
      // The single cable's block, with a device in series.
      {15, QStringLiteral("------------- energy parameters -------------")},
      {16, QStringLiteral("REF-TAG")},
      {17, QStringLiteral("REF-PANEL")},
      {18, QStringLiteral(" 1.23400000000000E-0001")},
      {20, QStringLiteral("230")},
      {70, QStringLiteral("7")},
      {71, QStringLiteral("TRUE")},
      {72, QStringLiteral("FALSE")},
      {73, QStringLiteral("+1")},  // the fields added to the reserve follow
      {110, QStringLiteral("0")},
      {111, QStringLiteral("------------- cable route 1 -------------")},
      {112, QStringLiteral("4711")},
      {113, QStringLiteral("REF-DOP")},
      {419, QStringLiteral("TRUE")},
      {420, QStringLiteral("+1")},
      {453, QStringLiteral("0")},
      {454, QStringLiteral("------------- cable route 2 -------------")},
      {455, QStringLiteral(" 1.25000000000000E+0001")},
      {602, QStringLiteral(" 7.50000000000000E-0001")},
      {603, QStringLiteral("0")},  // no route-1 field differs on route 2
      {637, QStringLiteral("0")},
      {638, QStringLiteral("------------- circuitry -------------")},
      {639, QStringLiteral("51")},
      {640, QStringLiteral(" 6.30000000000000E+0001")},
      {751, QStringLiteral(" 3.50000000000000E+0000")},
      {752, QStringLiteral("+1")},
      {790, QStringLiteral("0")},
      {791, QStringLiteral("------------- circuitry in series -------------")},
      {792, QStringLiteral("52")},
      {846, QStringLiteral("TRUE")},
      {886, QStringLiteral("0")},
      {887, QStringLiteral("end_of_do_load_basis_amx_circuit_")},
      // The other blocks have no device in series.
      {888, QStringLiteral("------------- energy parameters -------------")},
      {889, QStringLiteral("REF-UPSTREAM")},
      {1665, QStringLiteral("end_of_do_load_basis_amx_circuit_")},
      {1666, QStringLiteral("------------- energy parameters -------------")},
      {9445, QStringLiteral("end_of_do_load_basis_amx_circuit_")},  // the sixth generator
      // Trunk cables 0 to 2000 unused, network rows 1 to 2000 unnamed: one line each.
      {9446, nul},
      {11446, nul},
      {11447, QString()},
      {13446, QString()},
      {13447, QStringLiteral("------------- energy parameters -------------")},
      {15003, QStringLiteral("------------- energy parameters -------------")},
      {15004, QStringLiteral("REF-PV81")},
      {15780, QStringLiteral("end_of_do_load_basis_amx_circuit_")},
      // Calculation parameters.
      {15781, QStringLiteral("11")},
      {15786, QStringLiteral("0.0")},
      // Trunk-cable data: the current trunk cable, then two lines per unused trunk cable.
      {15836, QStringLiteral("17")},
      {15838, nul},
      {19838, nul},
      // Module settings, first part.
      {19839, QStringLiteral(" 2.50000000000000E+0000")},
      {19885, QStringLiteral("3")},
      // Network table, column widths.
      {19886, QStringLiteral("first cell")},
      {75885, QStringLiteral("last cell")},
      {75886, QStringLiteral(" 4.00000000000000E+0001")},
      {75913, QStringLiteral(" 6.40000000000000E+0001")},
      // Module settings, second part.
      {75914, QStringLiteral("TRUE")},
      {75928, QStringLiteral(" 1.72410000000000E-0002")},
      {75931, QStringLiteral(" 4.03000000000000E-0003")},
      // Network row names and tables.
      {75932, QString()},
      {77932, QStringLiteral("table a first")},
      {597931, QStringLiteral("table c last")},
      // Module settings, third part.
      {597934, QStringLiteral(" 1.25000000000000E+0002")},
      {597953, QStringLiteral("1")},
      {597968, QStringLiteral("TRUE")},
      // User devices and cable constructions, SIL to arc flash, calculator.
      {598218, QStringLiteral("user device 1")},
      {598617, QStringLiteral("1")},
      {598618, QStringLiteral("user cable 1")},
      {600617, QStringLiteral(" 5.00000000000000E-0001")},
      {600618, QStringLiteral("3")},
      {600694, QStringLiteral("455")},
      {600695, QStringLiteral("230")},
      {600751, QStringLiteral("31")},
      // Reserve: 60 values, then "0" lines up to 1000.
      {600752, QStringLiteral("TRUE")},
      {600753, QStringLiteral("TRUE")},
      {600782, QStringLiteral("FALSE")},
      {600784, QStringLiteral(" 7.25000000000000E+0000")},
      {600811, QStringLiteral("TRUE")},
      {600812, QStringLiteral("0")},
      {601751, QStringLiteral("0")},
      // End and notes.
      {601752, QStringLiteral("end_of_all_data")},
      {601753, QStringLiteral("MEMO1")},
      {601754, QStringLiteral("pad one")},
      {601755, QStringLiteral("-#-#-#-#-#-#-#-#-#-")},
      {601756, QStringLiteral("MEMO2")},
      {601757, QStringLiteral("pad two")},
      {601758, QStringLiteral("-#-#-#-#-#-#-#-#-#-")},
      {601759, QStringLiteral("end_of_all_memos")},
  };
  for (const Regel& r : verwacht) {
    QByteArray regel = regels.value(r.nummer - 1);
    ASSERT_TRUE(regel.endsWith('\r')) << "line " << r.nummer;
    regel.chop(1);
    EXPECT_EQ(QString::fromLatin1(regel), r.tekst) << "line " << r.nummer;
  }
}
