#include "report/paginakader.h"

#include "common/instellingen.h"
#include "common/printen.h"
#include "common/printerlogo.h"
#include "model/projektinfo.h"
#include "rapport_omgeving.h"

namespace {
class Paginakader : public RapportTest {};
}  // namespace

TEST_F(Paginakader, CompanyLineDropsABracketedCodeAndIsRightAlignedIn75) {
  struct Geval {
    const char* bedrijf;
    QString regel;
  };
  const Geval gevallen[] = {
      {"Firma (T)", QString(69, ' ') + "Firma "},
      {"", QString(75, ' ')},
      {"AB)", QString(75, ' ')},
      {"Voltwerk", QString(67, ' ') + "Voltwerk"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.bedrijf);
    bedrijfsnaam = QString::fromUtf8(g.bedrijf);
    print_paginakop(1, true, rapport_kabel, QString());
    const QStringList r = neem_regels();
    EXPECT_EQ(r[1], g.regel);
  }
}

TEST_F(Paginakader, TitleCarriesTheDescriptionAndIsCutAt77) {
  struct Geval {
    int taal, soort;
    QString omschrijving, titel;
  };
  const QString lang(90, 'x');
  const Geval gevallen[] = {
      {0, rapport_kabel, "", "KABELBEREKENING"},
      {0, rapport_kabel, " ", "KABELBEREKENING"},
      {0, rapport_kabel, "Pump 3", "KABELBEREKENING, Pump 3"},
      {0, rapport_kabel, lang, ("KABELBEREKENING, " + lang).left(77)},
      {3, rapport_brandklasse, "Hal B", ", Hal B"},
      {2, rapport_ventilatie, "", "SCHRANKVENTILATION"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.titel.toStdString());
    taal_index = g.taal;
    projektinfo.omschrijving = g.omschrijving;
    print_paginakop(1, true, g.soort, QString());
    EXPECT_EQ(neem_regels()[2], g.titel);
  }
}

TEST_F(Paginakader, ProjectBlockCutsItsValuesToTheirColumns) {
  projektinfo.projektnaam = QStringLiteral("Dertig tekens lange projectnaam");
  projektinfo.engineer = QStringLiteral("Johannes van der Heijden");
  taal_index = 0;
  print_paginakop(1, true, rapport_kabel, QString());
  QStringList r = neem_regels();
  EXPECT_EQ(r[5], QStringLiteral("PROJECTNAAM   : Dertig tekens lange proje PRINTDATUM/TIJD: 11 sept 2026/05:42"));
  EXPECT_EQ(r[6], QStringLiteral("PROJECT No.   : W-2026-014                ENGINEER       : Johannes van der"));
  EXPECT_EQ(r[4], QString());
  taal_index = 2;
  print_paginakop(1, true, rapport_kabel, QString());
  r = neem_regels();
  EXPECT_EQ(r[5], QStringLiteral("PROJEKTBEZEICHNUNG: Dertig tekens lange p DATUM AUSDRUCK : 11 Sept 2026/05:42"));
  EXPECT_EQ(r[7], QStringLiteral("DATUM             : 3 mrt 2026            GEPRÜFT VON    : A. de Boer"));
}

TEST_F(Paginakader, PrintTimeKeepsItsMinutes) {
  taal_index = 0;
  EXPECT_EQ(print_datum_tijd(QDateTime(QDate(2026, 9, 11), QTime(5, 42, 39))), QStringLiteral("11 sept 2026/05:42"));
  EXPECT_EQ(print_datum_tijd(QDateTime(QDate(2026, 3, 1), QTime(9, 5, 0))), QStringLiteral("1 mrt 2026/09:05"));
  EXPECT_EQ(print_datum_tijd(QDateTime(QDate(2026, 5, 2), QTime(9, 5, 0))), QStringLiteral("2 mei 2026/09:05"));
}

TEST_F(Paginakader, HeaderStartsThePageCountAndLeavesTheCallersFontAndSpacing) {
  print_paginanr = 7;
  opname.zet_opmaak({QStringLiteral("Arial"), 8, 1.5});
  print_paginakop(1, true, rapport_kabel, QString());
  EXPECT_EQ(print_paginanr, 1);
  EXPECT_EQ(opname.opmaak().lettertype, QStringLiteral("Arial"));
  EXPECT_EQ(opname.opmaak().grootte, 8);
  EXPECT_EQ(opname.opmaak().regelhoogte, 1.5);
  EXPECT_EQ(opname.regels[1].regelhoogte, 1.1);
  EXPECT_TRUE(opname.regels[1].vet && opname.regels[2].vet);
  EXPECT_FALSE(opname.regels[3].vet);
}

TEST_F(Paginakader, FooterIsOneLineOf80InDutchAndEnglishAndTwoLinesElsewhere) {
  for (int taal : {0, 1}) {
    taal_index = taal;
    print_paginavoet(1, true, 2);
    const QStringList r = neem_regels();
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0], QString());
    EXPECT_EQ(r[2], QString(80, '_'));
    EXPECT_EQ(r[3].size(), 80);
    EXPECT_TRUE(r[3].startsWith(QStringLiteral("Ampora cable calculation, V7.6.1-100")));
  }
  taal_index = 2;
  print_paginavoet(1, true, 0);
  QStringList r = neem_regels();
  EXPECT_EQ(r, (QStringList{QString(80, '_'), "Ergebnisse vor Gebrauch prüfen", "Ampora cable calculation, V7.6.1-100"}));
  taal_index = 5;
  opname.zet_opmaak({QStringLiteral("Courier New"), 10, 1.1});
  print_paginavoet(1, true, 0);
  EXPECT_EQ(opname.regels[0].regelhoogte, 1.5);
  EXPECT_EQ(opname.regels[1].regelhoogte, 1.1);
  r = neem_regels();
  EXPECT_EQ(r, (QStringList{QString(80, '_'), QString(), "Ampora cable calculation, V7.6.1-100"}));
}
