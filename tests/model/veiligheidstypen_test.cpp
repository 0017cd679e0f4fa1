#include "model/veiligheidstypen.h"

#include <gtest/gtest.h>

#include "common/instellingen.h"
#include "common/tekstbestand.h"
#include "common/tijdelijke_map.h"
#include "common/woorden.h"
#include "fixtures/fixture_map.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {

const QString lijst = QStringLiteral("List_protectiontypes.dat");

TEST(Veiligheidstypen, ReadsTheFixtureTypesWithLimitsAndTemporaryNames) {
  FixtureMap m(QStringLiteral("catalogus"));
  laad_veiligheidtypen();
  EXPECT_TRUE(test_presenter().meldingen.empty());
  ASSERT_EQ(aantal_veiligheidtypen, 11);
  const lijst7& v = veiligheidstypen;
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(v.serienr[i], i);
  EXPECT_EQ(v.serienr[9], 1362);
  EXPECT_EQ(v.soort[9], soort_zekering);
  EXPECT_EQ(v.omschr[9][1], QStringLiteral("gG fuse"));
  EXPECT_EQ(v.Tripclass[9], 10);
  EXPECT_EQ(v.inversetimetype[9], 99);
  EXPECT_DOUBLE_EQ(v.inverse_k_waarde[9], 1.5);
  EXPECT_EQ(v.calibratietemp_veiligheid[9], 30);

  // The first type with characteristic files gets counter 2, the next 3, in the private folder.
  const QString stam = geef_tijdelijke_map() + QStringLiteral("/k") + huidige_tijd(2);
  EXPECT_FALSE(geef_tijdelijke_map().isEmpty());
  EXPECT_EQ(v.filename_l[9], QStringLiteral("gG_l.dat"));
  EXPECT_EQ(v.filename_l_tempdir[9], stam + QStringLiteral("21.tmp"));
  EXPECT_EQ(v.filename_r_tempdir[9], stam + QStringLiteral("22.tmp"));
  EXPECT_EQ(v.filename_l_tempdir[10], stam + QStringLiteral("31.tmp"));

  // Limits: high voltage 60 -> 50, fixed value 60000 -> 50000, negatives -> 0; magnetic 99 -> 98.
  EXPECT_EQ(v.HSpanning[10], 50);
  EXPECT_EQ(v.vaste_waarde[10], 50000);
  EXPECT_DOUBLE_EQ(v.magnetisch[10], 98);
  EXPECT_EQ(v.HSpanning[11], 0);
  EXPECT_EQ(v.vaste_waarde[11], 0);

  // The last type stops at END in place of its files and ends the list.
  EXPECT_EQ(v.soort[11], soort_inverse_time);
  EXPECT_TRUE(v.filename_l[11].isEmpty());
  EXPECT_TRUE(v.filename_r_tempdir[11].isEmpty());
}

TEST(Veiligheidstypen, CharacteristicFilesResolveInsideTheirFolder) {
  FixtureMap m(QStringLiteral("catalogus"));
  laad_veiligheidtypen();
  EXPECT_EQ(geef_karakteristiekbestand(9, false), m.map() + QStringLiteral("/Protectiontypes/gG_l.dat"));
  EXPECT_EQ(geef_karakteristiekbestand(10, true),
            m.map() + QStringLiteral("/Protectiontypes/sub/MCB_C_r.dat"));
  EXPECT_TRUE(geef_karakteristiekbestand(11, false).isEmpty());
  EXPECT_TRUE(geef_karakteristiekbestand(0, false).isEmpty());
  for (const char* naam :
       {"../x.dat", "a/../../x.dat", "..\\x.dat", "/etc/passwd", "\\\\server\\x", "C:\\x.dat"})
    EXPECT_FALSE(is_veilige_karakteristieknaam(QString::fromLatin1(naam))) << naam;
  for (const char* naam : {"gG_l.dat", "sub/x.dat", "-", "a..b.dat"})
    EXPECT_TRUE(is_veilige_karakteristieknaam(QString::fromLatin1(naam))) << naam;
}

TEST(Veiligheidstypen, FileNameThatLeavesTheFolderIsRejected) {
  for (const char* fixture : {"veiligheid_buiten_map", "veiligheid_absoluut"}) {
    test_presenter().wis();
    test_platform().wis();
    FixtureMap m(QString::fromLatin1(fixture));
    laad_veiligheidtypen();
    ASSERT_EQ(test_presenter().meldingen.size(), 1u) << fixture;
    EXPECT_TRUE(test_presenter().meldingen[0].regel(1).contains(
        QStringLiteral("Invalid name of a characteristic file (")))
        << fixture;
    EXPECT_EQ(test_platform().stops, std::vector<int>{3});
    EXPECT_TRUE(veiligheidstypen.filename_l[9].isEmpty() ||
                is_veilige_karakteristieknaam(veiligheidstypen.filename_l[9]));
  }
}

TEST(Veiligheidstypen, EndAsFirstLineAndMissingFile) {
  {
    FixtureMap m;
    m.schrijf(lijst, {QStringLiteral("end")});
    laad_veiligheidtypen();
    EXPECT_EQ(aantal_veiligheidtypen, 8);
  }
  FixtureMap leeg;
  laad_veiligheidtypen();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(0).startsWith(QStringLiteral("File does not exist: ")));
  EXPECT_EQ(aantal_veiligheidtypen, 8);
  EXPECT_TRUE(test_platform().stops.empty());
}

TEST(Veiligheidstypen, LoadErrorShowsTheTypeAndEndsTheProgram) {
  FixtureMap m(QStringLiteral("catalogus"));
  m.vervang_regel(lijst, 17, QStringLiteral("3"));
  laad_veiligheidtypen();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const auto& a = test_presenter().meldingen[0].args;
  EXPECT_EQ(a.tekst[1][0],
            QStringLiteral("Error in ") + m.pad(lijst) + QStringLiteral("\rAt protection type: gG fuse."));
  EXPECT_EQ(a.tekst[1][1],
            QStringLiteral("Protection types definition part on the 1'th type: gG fuse    (copied in "
                           "clipboard)\rWrong protection type (3).\r(") +
                versietekst + QStringLiteral(", datebase date: ") + geef_bestandsdatum(m.pad(lijst)) +
                QStringLiteral(")"));
  EXPECT_TRUE(a.tekst[0][1].contains(QStringLiteral("\rVerkeerde veiligheidtype (3).\r")));
  EXPECT_EQ(test_platform().klembord, QStringLiteral("gG fuse"));
  EXPECT_EQ(test_platform().stops, std::vector<int>{3});
}

struct FoutGeval {
  int regel;  // line of the second type (lines 54.. of the file)
  const char* tekst;
  const char* verwacht;  // Dutch error text
};

class VeiligheidFout : public ::testing::TestWithParam<FoutGeval> {};

TEST_P(VeiligheidFout, MalformedRecordIsReportedWithItsText) {
  const FoutGeval& g = GetParam();
  FixtureMap m(QStringLiteral("catalogus"));
  if (QString::fromLatin1(g.verwacht).startsWith(QStringLiteral("Een electronische")))
    m.vervang_regel(lijst, 53 + 17, QStringLiteral("5"));
  m.vervang_regel(lijst, 53 + g.regel, QString::fromLatin1(g.tekst));
  taal_index = 0;
  laad_veiligheidtypen();
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  const QString r = test_presenter().meldingen[0].args.tekst[0][1];
  EXPECT_TRUE(r.contains(QStringLiteral("\r") + QString::fromUtf8(g.verwacht) + QStringLiteral(".\r")))
      << r.toStdString();
  EXPECT_TRUE(r.startsWith(QStringLiteral("Veiligheidstypen definitie deel van het 2'ste type: MCB C")));
  EXPECT_EQ(test_platform().stops, std::vector<int>{3});
}

INSTANTIATE_TEST_SUITE_P(
    Regels, VeiligheidFout,
    ::testing::Values(
        FoutGeval{15, ";", "regel met ;u==== verwacht"},
        FoutGeval{16, "1362", "Dubbel serie nummer (nr. 1362)"},
        FoutGeval{17, "4 ", "Verkeerde veiligheidtype (4 )"},
        FoutGeval{18, "x", "hoogspanning, getal verwacht maar is geen getal"},
        FoutGeval{23, "", "trip class, getal verwacht maar is geen getal"},
        FoutGeval{26, "0,5", "tijdshift, getal verwacht maar is geen getal"},
        FoutGeval{31, "nan", "tijdshift, getal verwacht maar is geen getal"},
        FoutGeval{34, "1", "Een electronische trip hoort geen thermische afstelling te hebben."},
        FoutGeval{35, "99", "Een electronische trip hoort geen magnetische afstelling te hebben."},
        FoutGeval{38, "e====", "regel met ;e==== verwacht"},
        FoutGeval{47, "ja", "temperatuurgecompenseerd, getal verwacht maar is geen getal"},
        FoutGeval{49, "", "regel met ;file==== verwacht"}));

}  // namespace
