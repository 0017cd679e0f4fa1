// Files of the formats 631 to 642 written by hand from their layouts, not by the test writer: every line
// holds a value of its own kind (reals with a fraction, flags as TRUE/FALSE, texts as words), so a line
// that writer and reader both take for another kind, or a count both get wrong, shows here.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "handbestand.h"
#include "vast_test_hulp.h"

namespace {

// A file built line by line. Integers are the line number modulo 1000, reals the line number plus
// 0.25, flags TRUE on odd lines, texts "t" and the line number; a name marks the next line.
class Handbestand {
 public:
  explicit Handbestand(int formaat) : f(formaat) { regels.push_back(QByteArray::number(formaat)); }
  const int f;
  // Lines count from 1 as in a text editor, so with n lines stored the next one is n + 1. The
  // writers below call this before zet appends, which makes the value match the line it lands on.
  int regel() const { return static_cast<int>(regels.size()) + 1; }  // the next line's number
  Handbestand& I() { return zet(QByteArray::number(regel() % 1000)); }
  Handbestand& I(int n) {
    while (n-- > 0) I();
    return *this;
  }
  // The fraction .25 is exact in binary, so the value read back can equal reeel_op without
  // rounding noise. It also truncates and rounds to the same whole number, which the checks on
  // whole-number fields rely on.
  Handbestand& R(int n = 1) {
    while (n-- > 0) zet(QByteArray::number(regel()) + ".25");
    return *this;
  }
  // Neighbouring flags differ, so a read that is off by one line turns the expected value around.
  Handbestand& B(int n = 1) {
    while (n-- > 0) zet(regel() % 2 ? "TRUE" : "FALSE");
    return *this;
  }
  Handbestand& T(int n = 1) {
    while (n-- > 0) zet("t" + QByteArray::number(regel()));
    return *this;
  }
  // Every value passes through here, one call for one line. Called directly, it places a fixed
  // value that does not follow the line number, and the check for such a field compares with that
  // literal.
  Handbestand& zet(const QByteArray& tekst) {
    regels.push_back(tekst);
    return *this;
  }
  // Stores the number of the line still to be written, so the call must come before the value it
  // names. A name used twice keeps its last line.
  Handbestand& merk(const std::string& naam) {
    merken[naam] = regel();
    return *this;
  }
  // at() throws on a name that was not marked for this format, so a check on a line that only some
  // formats have must sit behind the same format condition as its merk.
  int op(const std::string& naam) const { return merken.at(naam); }
  // The last line gets its CRLF too; join alone puts the separator only between lines.
  QByteArray inhoud() const { return regels.join("\r\n") + "\r\n"; }
  QList<QByteArray> regels;
  std::map<std::string, int> merken;
};

// This and the three functions below repeat the rules of I, R, B and T for a given line. They have
// to change together with those methods, or every expectation is off.
int geheel_op(int regel) {
  return regel % 1000;
}
double reeel_op(int regel) {
  return regel + 0.25;
}
bool vlag_op(int regel) {
  return regel % 2 == 1;
}
QString tekst_op(int regel) {
  return QStringLiteral("t%1").arg(regel);
}

// The circuit block: 25 lines, 28 from 641.
void circuitblok(Handbestand& h, const std::string& naam) {
  const int f = h.f;
  h.I().R().B(2).R().I().B(3);
  if (f >= 641) h.B();
  h.B();
  if (f >= 641) h.B(2);
  h.merk(naam + ".IE").zet("2");
  h.I().R().I().R().I().R().I();
  h.merk(naam + ".aanraak");
  // The same line changes kind without changing the count: a flag up to 641, an integer in 642. In
  // 641 the integer form stands among the tail values.
  if (f <= 641)
    h.B();
  else
    h.I();
  h.I().B().R().B().B().merk(naam + ".laatste").I();
}

// The cable block: 40 lines, 45 in 641, 46 in 642; the network rows keep their route-2 lines for a
// pass of their own from 641.
void kabelblok(Handbestand& h, const std::string& naam, bool enkel, bool rij) {
  const int f = h.f;
  h.I().R().I(5).R(5);
  if (f >= 641) h.B();
  h.B().I(3).B().merk(naam + ".afstand");
  // In 631 every cable holds a flag here; later formats hold an integer for all but the single
  // cable. The length is equal either way, so only the value checks on k1 and k2 can tell the two
  // apart.
  if (enkel || f == 631)
    h.B();
  else
    h.I();
  h.R().B(2).I(2);
  if (f >= 641) h.B();
  h.I(4);
  if (f == 642) h.merk(naam + ".gearmeerd").I();
  h.B();
  if (f >= 641) h.B();
  // The fixed 90 stands out from the integers around it, which follow their line number, and is_fb
  // is later compared with exactly 90.
  h.R(2).B().I(2).merk(naam + ".is_fb").zet("90").B().T().I().B().I().merk(naam + ".laatste").I();
  if (f >= 641 && !rij) h.I().merk(naam + ".route2").I();
}

// The device block: 20 lines, 21 in 633 and 640, 22 in 641, 26 in 642.
void veiligheidblok(Handbestand& h, const std::string& naam, bool rij) {
  const int f = h.f;
  h.I().R().I(2).R().I().R(7);
  if (f == 642) h.merk(naam + ".note2").T(2);
  h.R().B().I();
  if (f == 642) h.B();
  h.merk(naam + ".limiterend");
  // In 642 the eight separate devices hold an integer here, fixed at 2 because no flag could give
  // that value, while the network rows keep the flag.
  if (f <= 641 || rij)
    h.B();
  else
    h.zet("2");
  h.R(2);
  if (f == 642) h.R();
  h.merk(naam + ".temp_panel").I();
  if (f >= 633) h.B();
  if (f >= 641) h.merk(naam + ".is_eindgroep").B();
}

// Writes the whole file for format f in section order, noting where each section begins, and at
// the end compares the lengths with a table. The marks travel with the returned object, so the
// test finds a line by name and need not repeat the layout.
Handbestand schrijf_met_de_hand(int f) {
  Handbestand h(f);
  std::map<std::string, int> begin;
  // Must be called before the first line of its section; the length of a section is the difference
  // between two successive begins.
  auto sectie = [&](const char* naam) { begin[naam] = h.regel(); };
  // Header
  sectie("S0");
  h.zet("1").zet("1").T(5).merk("datum").T();
  // Circuits: seven blocks, then rows 1 to 100.
  sectie("S1");
  for (int b = 1; b <= 7; ++b) circuitblok(h, "c" + std::to_string(b));
  for (int r = 1; r <= 100; ++r) circuitblok(h, "cr" + std::to_string(r));
  // Cables
  sectie("S2");
  for (int b = 1; b <= 7; ++b) kabelblok(h, "k" + std::to_string(b), b == 1, false);
  for (int r = 1; r <= 100; ++r) kabelblok(h, "kr" + std::to_string(r), false, true);
  // The route-2 lines of the rows follow after all 100 rows, two for each row: the mark is on
  // legwijze, with configuratie on the line after it.
  if (f >= 641)
    for (int r = 1; r <= 100; ++r) h.merk("kr" + std::to_string(r) + ".route2").I(2);
  // Devices: eight blocks, then rows 1 to 100.
  sectie("S3");
  for (int b = 1; b <= 8; ++b) veiligheidblok(h, "v" + std::to_string(b), false);
  for (int r = 1; r <= 100; ++r) veiligheidblok(h, "vr" + std::to_string(r), true);
  // Calculation parameters and trunk cable 0
  sectie("S4");
  h.merk("veld_1").R().B().I().R(2);
  if (f >= 640) h.B();
  h.R(3).I(4).R(8).merk("stepup.kVA").R(4).merk("generator.Unet").I(4).B(4).I(5).B(2).merk("veld_24").B();
  h.I().B().I().R().I().merk("stappen").R().R().I().R().R().R(5).R(3).R().merk("veld_49").R();
  h.merk("main_kw").R(42 * 3);
  if (f >= 640) h.merk("sub_cos").R();
  h.merk("sub_circuit").I(42).R(42 * 4).merk("main_zekering").R().I(42 * 4).I().B(2).I();
  // Each condition here shifts everything after it. Against the 615 lines of 631, format 640 adds
  // three lines to make 618; 641 drops the two bronpomp flags and adds subs, which gives 617.
  if (f <= 640) h.merk("bronpomp").B(2);
  h.merk("grootsteplus1").B().merk("werkelijkebelasting").R().R(41).merk("ring").I();
  if (f >= 640) h.merk("nummerfirstpole").I();
  if (f >= 641) h.merk("subs").B();
  // Supplementary block values
  sectie("S5");
  h.R(2).I(2).R(4).I(6).I().R(2).merk("klasse").zet("2").R(3).I(2).R(2);
  h.T().I(6).R().I().R(2).B(2).I().merk("armatuur").T().I(4).R().I();
  // Fifteen groups of six lines, named x, the block and the cable within it: x42 is cable 2 of
  // block 4. The offsets used in the checks count from the group's first line.
  for (int b = 1; b <= 5; ++b)
    for (int k = 1; k <= 3; ++k) {
      h.merk("x" + std::to_string(b) + std::to_string(k));
      // Only the first line of x31 is a real. The checks expect that one line in two fields: with
      // its fraction in r and as a whole number in lengte.
      if (b == 3 && k == 1)
        h.R();
      else
        h.I();
      h.I(2);
      // Both variants take three lines, so the section stays at 156 in every format. Up to 632 the
      // fourth line of a group is the real adertemp; from 633 the sixth is the text naam.
      if (f <= 632)
        h.R().I().B();
      else
        h.I().B().T();
    }
  for (int b = 1; b <= 5; ++b) {
    h.merk("s" + std::to_string(b)).R(2);
    if (b == 2)
      h.R();
    else
      h.I();
    h.R();
  }
  // Network grid
  sectie("S6");
  const int rijen = f >= 641 ? 2000 : 1000;
  // Only the last row needs a mark of its own; the others overwrite the shared name "rij", which
  // keeps the map small.
  for (int r = 1; r <= rijen; ++r) h.merk(r == rijen ? "laatste_rij" : "rij").T(25);
  h.merk("breedten").R(25).merk("projectvlag_a").B();
  // Size tables, flags, network tables, settings, ventilation
  sectie("S7");
  h.I(8).merk("vlaggen").B(f == 631 ? 1 : f <= 640 ? 2 : 3);
  // The three tables stand one after the other under a single mark: tabel_a at offset 0, tabel_b
  // from 60000 and tabel_c from 180000, up to offset 259999.
  h.merk("namen").T(100).merk("tabel_a").T(60000).T(120000).T(80000);
  h.merk("projectblok_b").I().B(5).R(5).merk("prijskorting").R().B(2).T().B(2).I(4).merk("parallel_max").I();
  h.R().merk("Imax").R().I().B(3).T().B(3);
  h.merk("kast").R(3).I(3).B().I(15).R(4).B().I(4).B(6).I().B(2).I().merk("werkelijkeflow").I();
  h.merk("trafo").I(7).R(2).merk("platdak").R();
  // User devices and constructions, SIL, parameters, project block a, fire class
  sectie("S8");
  // One text up to 633 and five from 640 precede the 40 reals, so the first real is at offset 1 or
  // 5 and the last at 40 or 44.
  for (int n = 1; n <= 8; ++n) h.merk("u" + std::to_string(n)).T(f <= 633 ? 1 : 5).R(40);
  if (f >= 640)
    for (int n = 1; n <= 8; ++n) {
      const std::string u = "k" + std::to_string(n) + ".";
      // Isolation and sheath take one text or, in 642, five. With the nine thermal lines gone in
      // 642, a construction goes from 206 lines to 205.
      h.merk(u + "omschr").T(5).merk(u + "kern").T().merk(u + "isolatie").T(f == 642 ? 5 : 1);
      h.I(2).T().R(30).I().T().R(30).I(2).T().R(30).merk(u + "mantel").T(f == 642 ? 5 : 1);
      h.merk(u + "functiebehoud").I().R(60).merk(u + "prijs").R(30);
      if (f <= 641) h.merk(u + "thermisch").R(7).merk(u + "temp").R(2);
    }
  h.merk("sil").I(4).T(16).R(16).B().merk("redundant").I();
  h.merk("verlichting").R(2).B().R(8);
  h.merk("projectblok_a");
  for (int i = 1; i <= 12; ++i) h.R().I();
  if (f == 642) h.merk("brand").I(4).T().I().T(6);
  // Tail values, the rest of the reserve, the marker and the notes
  sectie("S9");
  const int staart = h.regel();
  // Holds values for which the sections of this format have no line, or one of another kind. For
  // example, 633 keeps nummerfirstpole and sub_cos here, while 640 has both in S4.
  switch (f) {
    case 631:
      h.merk("staart.l").B(2);
      break;
    case 632:
      h.merk("staart.automaten").B(9).B(50).merk("staart.enkel_naam").T(3).T(3).T(8).merk("staart.naam").T();
      break;
    case 633:
      h.merk("staart.firstpole").I().R();
      break;
    case 640:
      // The runs of 107 end with network row 100, so offset 106 is that row's value; the eindgroep
      // run of 102 has it at offset 101.
      h.merk("staart.platvlak").B(107).B(4).B(2).B(100).B(2).merk("staart.limiterend").I(107);
      h.merk("staart.route2").I(2).merk("staart.eindgroep").B(102).B(107).I(2).I(100);
      h.I(99).merk("staart.config100").I().merk("staart.eenfase").B();
      break;
    case 641:
      // The 48 texts are six for each of eight constructions: index 5 of construction 1 is at
      // offset 5, and index 5 of construction 8 at 7 x 6 + 5 = 47.
      h.merk("staart.aanraak").I(107).merk("staart.mantel").T(48).merk("staart.isolatie").T(48);
      h.merk("staart.note1").T(107).T(107).merk("staart.brand").I(5).T(6).B(106).merk("staart.parallel").B();
      break;
    case 642:
      h.merk("staart.kortsluit").I(107).merk("staart.ups").I().R().I(3).merk("staart.advanced").zet("2");
      break;
  }
  const int gebruikt = h.regel() - staart;
  // The tail takes 3000 lines in every format, whatever part is in use: 631 uses 2 and gets 2998
  // zeros. The MEMO marker and the notes must follow directly after it.
  for (int i = gebruikt; i < 3000; ++i) h.zet("0");
  // The notes include an empty line and the word TRUE, which must come back as plain text and not
  // be skipped or taken for a flag.
  h.zet("MEMO").zet("first note").zet("").zet("TRUE");
  // The layout as written must have the section lengths of the file description.
  const std::map<int, std::vector<int>> lengten = {
      {631, {8, 2675, 4280, 2160, 615, 156, 25026, 260193, 401, 2}},
      {632, {8, 2675, 4280, 2160, 615, 156, 25026, 260194, 401, 74}},
      {633, {8, 2675, 4280, 2268, 615, 156, 25026, 260194, 401, 2}},
      {640, {8, 2675, 4280, 2268, 618, 156, 25026, 260194, 2081, 736}},
      {641, {8, 2996, 4815, 2376, 617, 156, 50026, 260195, 2081, 535}},
      {642, {8, 2996, 4922, 2808, 617, 156, 50026, 260195, 2085, 113}},
  };
  const char* namen[] = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"};
  // Nine differences cover S0 to S8. S9 has no following begin, so its used part is compared
  // separately, without the padding. EXPECT is needed because the fatal ASSERT macros cannot be
  // used in a function that returns a value.
  for (int s = 0; s < 9; ++s)
    EXPECT_EQ(begin[namen[s + 1]] - begin[namen[s]], lengten.at(f)[s]) << f << " " << namen[s];
  EXPECT_EQ(gebruikt, lengten.at(f)[9]) << f;
  return h;
}

class OudeControleE : public VasteFormaten {};

TEST_F(OudeControleE, HandWrittenFilesPutEveryValueInTheFieldOfItsLine) {
  for (int f : {631, 632, 633, 640, 641, 642}) {
    SCOPED_TRACE(f);
    // Runs again for each format, before the read, since the fields checked below outlive a single
    // pass of the loop.
    maak_gevuld_project(33);
    taal_index = 1;
    const Handbestand h = schrijf_met_de_hand(f);
    // A refused file ends the whole test here, including the formats still to come, because the
    // checks below make sense only after a complete read.
    ASSERT_TRUE(handbestand::zonder_weigering(lees_vast(h.inhoud(), f)));
    auto geheel = [&](const std::string& m, int plus = 0) { return geheel_op(h.op(m) + plus); };
    auto reeel = [&](const std::string& m, int plus = 0) { return reeel_op(h.op(m) + plus); };
    auto vlag = [&](const std::string& m, int plus = 0) { return vlag_op(h.op(m) + plus); };
    auto tekst = [&](const std::string& m, int plus = 0) { return tekst_op(h.op(m) + plus); };

    EXPECT_EQ(projektinfo.datum, tekst("datum"));
    // Circuits
    EXPECT_EQ(enkel_circuit.IE, 2);
    EXPECT_EQ(verdeelnet_circuits[100].kortsluitingmaglangerduren_tijd, geheel("cr100.laatste"));
    // The old flag becomes a number that is never 0: TRUE gives 2 and FALSE gives 1.
    if (f <= 640) { EXPECT_EQ(trafo_hs_circuit.aanraak_veilig, vlag("c4.aanraak") ? 2 : 1); }
    // Cables
    EXPECT_EQ(enkel_kabel.onderlinge_afstand, vlag("k1.afstand") ? 1 : 0);
    // A flag from 631 arrives as 1 or 0 in the same field that takes the integer as it stands from
    // 632 on.
    EXPECT_EQ(trafo_kabel.onderlinge_afstand, f == 631 ? (vlag("k2.afstand") ? 1 : 0) : geheel("k2.afstand"));
    EXPECT_EQ(generator_kabels[1].is_fb, 90);
    EXPECT_EQ(verdeelnet_kabels[100].overdimensionering, geheel("kr100.laatste"));
    if (f == 642) { EXPECT_EQ(trafo_kabel.gearmeerd, geheel("k2.gearmeerd")); }
    if (f >= 641) {
      EXPECT_EQ(verdeelnet_voeding_kabel_route2.configuratie, geheel("k7.route2"));
      EXPECT_EQ(verdeelnet_kabels_route2[100].legwijze, geheel("kr100.route2"));
      EXPECT_EQ(verdeelnet_kabels_route2[100].configuratie, geheel("kr100.route2", 1));
    }
    // Devices
    EXPECT_EQ(verdeelnet_veiligheden[100].temp_panel, geheel("vr100.temp_panel"));
    if (f != 640) {  // 640 holds it again among its tail values
      EXPECT_EQ(verdeelnet_veiligheden[100].limiterend, vlag("vr100.limiterend") ? 1 : 0);
    }
    if (f == 642) {
      EXPECT_EQ(voorbeveiliging.limiterend, 2);
      EXPECT_EQ(stamkabel_blok40_veiligheden[0].note2, tekst("v6.note2", 1));
    }
    if (f >= 641) { EXPECT_EQ(verdeelnet_veiligheden[100].is_eindgroep, vlag("vr100.is_eindgroep") ? 1 : 0); }
    // Parameters and trunk cable 0
    EXPECT_EQ(rekenparameters.veld_1, h.op("veld_1"));
    EXPECT_DOUBLE_EQ(generator_veiligheden[4].stepup.kVA, reeel("stepup.kVA", 3));
    EXPECT_EQ(generator_circuits[1].Unet, geheel("generator.Unet"));
    EXPECT_EQ(rekenparameters.veld_24[4], vlag("veld_24"));
    EXPECT_EQ(rekenparameters.trafo_stappen_hoger, h.op("stappen"));
    EXPECT_DOUBLE_EQ(rekenparameters.veld_49, reeel("veld_49"));
    EXPECT_DOUBLE_EQ(stamkabels[0].main_kw[0], reeel("main_kw"));
    EXPECT_EQ(stamkabels[0].sub_circuit[41], geheel("sub_circuit", 41));
    EXPECT_DOUBLE_EQ(stamkabels[0].main_zekering, reeel("main_zekering"));
    EXPECT_EQ(stamkabels[0].grootsteplus1, vlag("grootsteplus1"));
    EXPECT_DOUBLE_EQ(stamkabels[0].werkelijkebelasting, reeel("werkelijkebelasting"));
    EXPECT_EQ(stamkabels[0].ring, geheel("ring"));
    if (f <= 640) { EXPECT_EQ(stamkabels[0].keuze_belasting_is_bronpomp, vlag("bronpomp", 1)); }
    if (f >= 640) {
      EXPECT_DOUBLE_EQ(stamkabels[0].sub_cos_ingestelde_waarde, reeel("sub_cos"));
      EXPECT_EQ(stamkabels[0].nummerfirstpole, geheel("nummerfirstpole"));
    }
    if (f >= 641) { EXPECT_EQ(stamkabels[0].subs_met_beveiliging, vlag("subs")); }
    // Supplementary block values
    EXPECT_EQ(projectblok_d.veld_4, 2);
    EXPECT_EQ(verlichting_gegevens.omschrijving_armatuur, tekst("armatuur"));
    EXPECT_DOUBLE_EQ(trafo_veiligheid.extrakabel[1].r, reeel("x31"));
    EXPECT_EQ(trafo_veiligheid.extrakabel[1].lengte, h.op("x31"));
    EXPECT_EQ(verdeelnet_voeding_veiligheid.extrakabel[3].parallel, geheel("x53", 2));
    if (f <= 632) {
      EXPECT_DOUBLE_EQ(stamkabel_blok40_veiligheden[0].extrakabel[2].adertemp, reeel("x42", 3));
    } else {
      EXPECT_EQ(stamkabel_blok40_veiligheden[0].extrakabel[2].naam, tekst("x42", 5));
    }
    EXPECT_EQ(enkel_veiligheid.UPS.soort, geheel("s1", 2));
    EXPECT_DOUBLE_EQ(verdeelnet_voeding_veiligheid.UPS.Ik, reeel("s5", 3));
    // Network grid and tables
    EXPECT_EQ(netwerk_cel(27, f >= 641 ? 2000 : 1000), tekst("laatste_rij", 24));
    EXPECT_EQ(netwerk_cel(25, f >= 641 ? 2000 : 1000), tekst("laatste_rij", 23));
    EXPECT_EQ(netwerk_tabel.kolombreedte.at(24), h.op("breedten") + 24);
    EXPECT_EQ(projectvlag_a, vlag("projectvlag_a"));
    // 631 has a single flag under "vlaggen" and keeps l and m in its tail; from 632 on, m is the
    // second flag under that mark.
    if (f == 631) {
      EXPECT_FALSE(projectvlag_k);
      EXPECT_EQ(projectvlag_l, vlag("staart.l"));
      EXPECT_EQ(projectvlag_m, vlag("staart.l", 1));
    } else {
      EXPECT_FALSE(projectvlag_k);
      EXPECT_EQ(projectvlag_m, vlag("vlaggen", 1));
    }
    if (f >= 641) { EXPECT_EQ(projectvlag_s, vlag("vlaggen", 2)); }
    // The names count from 1, so entry 100 is at offset 99, while the two tables below count from
    // 0.
    EXPECT_EQ(verdeelnet_namen[100], tekst("namen", 99));
    EXPECT_EQ(verdeelnet_tabel_b[0], tekst("tabel_a", 60000));
    EXPECT_EQ(verdeelnet_tabel_c[79999], tekst("tabel_a", 60000 + 120000 + 79999));
    EXPECT_EQ(prijskorting, h.op("prijskorting"));
    EXPECT_EQ(kabel_parallel_max, geheel("parallel_max"));
    EXPECT_DOUBLE_EQ(Imax_bij_magnvertraagd, reeel("Imax"));
    EXPECT_EQ(trafo_gekoppeld_verdeelnet, vlag("Imax", 4));
    // The offset -1 takes the line just before the mark, here the last of the three flags that
    // close the group before "kast".
    EXPECT_EQ(projectvlag_j, vlag("kast", -1));
    EXPECT_DOUBLE_EQ(kastventilatie.kWas_FO4, reeel("kast", 25));
    EXPECT_EQ(kastventilatie.kleurdiepte, geheel("werkelijkeflow", -1));
    EXPECT_EQ(kastventilatie.werkelijkeflow, geheel("werkelijkeflow"));
    EXPECT_EQ(trafoventilatie.maxtemp, geheel("trafo", 6));
    EXPECT_DOUBLE_EQ(trafoventilatie.platdak, reeel("platdak"));
    // User devices and constructions
    EXPECT_EQ(veiligheidstypen.omschr[8][f <= 633 ? 1 : 4], tekst("u8", f <= 633 ? 0 : 4));
    EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_stroom[8][1], reeel("u8", f <= 633 ? 1 : 5));
    EXPECT_DOUBLE_EQ(veiligheidstypen.user_punt_tijd[8][20], reeel("u8", f <= 633 ? 40 : 44));
    if (f >= 640) {
      EXPECT_EQ(kabeltypen.kern_materiaal[8], tekst("k8.kern"));
      EXPECT_EQ(kabeltypen.functiebehoud[8], geheel("k8.functiebehoud"));
      EXPECT_DOUBLE_EQ(kabeltypen.prijs[8][30], reeel("k8.prijs", 29));
      if (f <= 641) {
        EXPECT_DOUBLE_EQ(kabeltypen.soortelijke_weerstand_afscherming[8], reeel("k8.thermisch", 4));
        EXPECT_EQ(kabeltypen.kabelmaxkortsltemp[8], h.op("k8.temp") + 1);
      }
      // Only 640 is checked on this line, where its one sheath text belongs at index 5. For 641
      // the check uses the 48 texts in the tail.
      if (f == 640) { EXPECT_EQ(kabeltypen.mantelmateriaal[8][5], tekst("k8.mantel")); }
    }
    // SIL, parameters, project block a, fire class
    EXPECT_EQ(sil_gegevens.component81, tekst("sil", 19));
    EXPECT_DOUBLE_EQ(sil_gegevens.fk1, reeel("sil", 20));
    EXPECT_EQ(sil_gegevens.redundant, geheel("redundant"));
    EXPECT_DOUBLE_EQ(verlichting_parameters.veld_11, reeel("verlichting", 10));
    // Twelve pairs of a real and an integer: pair n starts at offset 2 x (n - 1), so pair 12 has
    // its real at 22 and its integer at 23.
    EXPECT_DOUBLE_EQ(projectblok_a.veld_1[12], reeel("projectblok_a", 22));
    EXPECT_EQ(projectblok_a.veld_2[12], geheel("projectblok_a", 23));
    if (f == 642) {
      // In 642 a text stands between these two integers, so aantalkabels is at offset 5; in the
      // tail of 641 the five integers are adjacent and it is at 4.
      EXPECT_EQ(enkel_kabel.brandklassen.brandgevaar, geheel("brand", 3));
      EXPECT_EQ(enkel_kabel.brandklassen.aantalkabels, geheel("brand", 5));
    }
    // Tail values
    switch (f) {
      case 632:
        // Nine separate devices come first, the single one last at offset 8. The rows follow, so
        // row 50 is at 9 + 49 = 58.
        EXPECT_EQ(enkel_veiligheid.automaten_tegen_elkaar, vlag("staart.automaten", 8));
        EXPECT_EQ(voorbeveiliging.automaten_tegen_elkaar, vlag("staart.automaten", 1));
        EXPECT_EQ(verdeelnet_veiligheden[50].automaten_tegen_elkaar, vlag("staart.automaten", 58));
        EXPECT_EQ(enkel_veiligheid.extrakabel[3].naam, tekst("staart.enkel_naam", 2));
        // The single device's three names and three more come first, which puts the transformer's
        // first name at offset 6.
        EXPECT_EQ(trafo_veiligheid.extrakabel[1].naam, tekst("staart.enkel_naam", 6));
        EXPECT_EQ(verdeelnet_voeding_veiligheid.extrakabel[3].naam, tekst("staart.naam"));
        break;
      case 633:
        EXPECT_EQ(stamkabels[0].nummerfirstpole, geheel("staart.firstpole"));
        EXPECT_DOUBLE_EQ(stamkabels[0].sub_cos_ingestelde_waarde, reeel("staart.firstpole", 1));
        break;
      case 640:
        EXPECT_EQ(verdeelnet_kabels[100].platvlakgelegd, vlag("staart.platvlak", 106));
        EXPECT_EQ(verdeelnet_veiligheden[100].limiterend, geheel("staart.limiterend", 106));
        EXPECT_EQ(enkel_kabel_route2.configuratie, geheel("staart.route2", 1));
        EXPECT_EQ(verdeelnet_veiligheden[100].is_eindgroep, vlag("staart.eindgroep", 101) ? 1 : 0);
        EXPECT_EQ(verdeelnet_kabels_route2[100].configuratie, geheel("staart.config100"));
        EXPECT_EQ(stamkabel_blok40_circuits[0].eenfase_kabel_gebruikt_voor_1fasenul_permast,
                  vlag("staart.eenfase"));
        break;
      case 641:
        EXPECT_EQ(verdeelnet_circuits[100].aanraak_veilig, geheel("staart.aanraak", 106));
        EXPECT_EQ(kabeltypen.mantelmateriaal[1][5], tekst("staart.mantel", 5));
        EXPECT_EQ(kabeltypen.isolatie_materiaal[8][5], tekst("staart.isolatie", 47));
        // Two runs of 107 texts stand under this mark; note2 is the second, so row 100 is at 107 +
        // 106 = 213.
        EXPECT_EQ(verdeelnet_veiligheden[100].note2, tekst("staart.note1", 213));
        EXPECT_EQ(enkel_kabel.brandklassen.aantalkabels, geheel("staart.brand", 4));
        EXPECT_EQ(verdeelnet_veiligheden[100].parallel_gezamenlijk_beveiligd, vlag("staart.parallel"));
        break;
      case 642:
        EXPECT_EQ(verdeelnet_circuits[100].keuze_kortsluitvermogen_voeding, geheel("staart.kortsluit", 106));
        // The mark covers an integer, a real and then three integers; Inom of these two devices is
        // the first and the last of those three.
        EXPECT_EQ(trafo_veiligheid.UPS.Inom, geheel("staart.ups", 2));
        EXPECT_EQ(verdeelnet_voeding_veiligheid.UPS.Inom, geheel("staart.ups", 4));
        EXPECT_EQ(advancedmode, 2);
        break;
    }
    EXPECT_EQ(notitieblok1.regels(),
              (QStringList{QStringLiteral("first note"), QString(), QStringLiteral("TRUE")}));
  }
}

}  // namespace
