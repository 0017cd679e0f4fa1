#include "report/printerinfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "common/instellingen.h"
#include "common/register.h"
#include "common/taal.h"
#include "common/woorden.h"
#include "model/meldingvlaggen.h"
#include "model/projektinfo.h"
#include "rapport_omgeving.h"
#include "scripted_presenter.h"
#include "test_platform.h"

namespace {

// The user of the dialog: looks at it as it is shown and acts on it.
class ScriptScherm : public PrinterinfoScherm {
 public:
  int toon(PrinterinfoVenster& v) override {
    getoond.push_back(v);
    return actie(v);
  }
  std::function<int(PrinterinfoVenster&)> actie = [](PrinterinfoVenster&) {
    bewaar_printerinfo_velden();
    return 1;
  };
  std::vector<PrinterinfoVenster> getoond;
};

class Printerinfo : public RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    installeer_printerinfo_scherm(&scherm);
    logo = map.filePath(QStringLiteral("logo.png"));
    QFile f(logo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
    f.close();
    zet("logo_filename", logo);
    zet("printer2pdf_incl_ext", QStringLiteral("TRUE"));
    zet("printer2pdf_meteenopenen", QStringLiteral("FALSE"));
    bestand_map = QStringLiteral("/calc");
    bestand_naam = QStringLiteral("Pump3");
    printerinfo_venster = PrinterinfoVenster{};
    getoond_melding_152 = 0;
    getoond_tip_081 = 0;
  }
  void TearDown() override {
    installeer_printerinfo_scherm(nullptr);
    RapportTest::TearDown();
  }
  static void zet(const char* naam, const QString& waarde) {
    schrijf_registry_string(registersleutel, QString::fromLatin1(naam), waarde);
  }
  static PrinterinfoVraag kabelvraag() {
    PrinterinfoVraag v;
    v.titel = {"afdruk instellingen: Kabel ", "print adjustments: Cable", "Drückereinrichtung: Kabel",
               "Imprimer: Câble", "", ""};
    v.toelichting1 = v.toelichting2 = v.kosten = true;
    v.omschrijving_rij = v.projectgegevens = v.pdf_naam = v.pdf_openen = true;
    v.talen = {true, true, true, true, true, true};
    return v;
  }
  bool vraag(const PrinterinfoVraag& v = kabelvraag()) { return opvragen_printerinfo(v, tag, kast); }

  ScriptScherm scherm;
  QTemporaryDir map;
  QString logo;
  QString tag = QStringLiteral("K12"), kast = QStringLiteral("DB-1");
};

}  // namespace

TEST_F(Printerinfo, NewCalculationTakesItsFileNameAsDescription) {
  projektinfo.omschrijving = QStringLiteral("noname");
  EXPECT_TRUE(vraag());
  EXPECT_EQ(scherm.getoond[0].E_omschrijving, QStringLiteral("Pump3"));
  EXPECT_EQ(projektinfo.omschrijving, QStringLiteral("Pump3"));
  PrinterinfoVraag zonder = kabelvraag();
  zonder.omschrijving_rij = false;
  EXPECT_TRUE(vraag(zonder));
  EXPECT_EQ(projektinfo.omschrijving, QString());
}

TEST_F(Printerinfo, PdfFileNameByLanguageAndExtensionSetting) {
  struct Geval {
    int taal;
    const char* incl_ext;
    QString naam;
  };
  const Geval gevallen[] = {{0, "TRUE", "/calc/Pump3_kabel.pdf"},
                            {0, "FALSE", "/calc/Pump3_kabel"},
                            {2, "TRUE", "/calc/Pump3_Kabel.pdf"},
                            {3, "TRUE", "/calc/Pump3_Câble .pdf"}};
  for (const Geval& g : gevallen) {
    zet("printer2pdf_incl_ext", QString::fromLatin1(g.incl_ext));
    taal_keuze = g.taal;
    scherm.actie = [](PrinterinfoVenster&) {
      printerinfo_B_filename2clipboardClick();
      return 1;
    };
    EXPECT_TRUE(vraag());
    EXPECT_EQ(pdf_bestandsnaam, g.naam);
    EXPECT_TRUE(printer2pdf);
    EXPECT_EQ(test_platform().klembord, g.naam);
    EXPECT_EQ(printerinfo_venster.P_filenaamsamenstellen_hint, g.naam);
    EXPECT_TRUE(printerinfo_venster.CB_printer2pdf_incl_ext_zichtbaar);
    EXPECT_TRUE(printerinfo_venster.CB_printer2pdf_meteenopenen_zichtbaar);
  }
  EXPECT_EQ(stel_pdf_bestandsnaam_samen(1, 5, true), QStringLiteral("/calc/Pump3.pdf"));
}

TEST_F(Printerinfo, SecondUseComposesTheNameWithoutTheWordAndANewDialogForgetsIt) {
  scherm.actie = [](PrinterinfoVenster&) {
    printerinfo_B_filename2clipboardClick();
    printerinfo_B_filename2clipboardClick();
    return 2;
  };
  EXPECT_FALSE(vraag());
  EXPECT_EQ(pdf_bestandsnaam, QStringLiteral("/calc/Pump3.pdf"));
  scherm.actie = [](PrinterinfoVenster&) { return 1; };
  vraag();
  EXPECT_FALSE(printer2pdf);
  EXPECT_TRUE(pdf_bestandsnaam.isEmpty());
}

TEST_F(Printerinfo, FileNameNeverLeavesTheCalculationsFolder) {
  for (const char* naam : {"../../etc/passwd", "a/b\\c", "..", "x..pdf"}) {
    bestand_naam = QString::fromLatin1(naam);
    const QString pdf = stel_pdf_bestandsnaam_samen(1, 1, true);
    EXPECT_TRUE(pdf.startsWith(QStringLiteral("/calc/"))) << naam;
    EXPECT_FALSE(pdf.mid(6).contains(QLatin1Char('/'))) << naam;
    EXPECT_FALSE(pdf.contains(QStringLiteral(".."))) << naam;
  }
  printerinfo_venster.E_omschrijving = QStringLiteral("../Pump 4");
  printerinfo_B_filename_is_tagnameClick();
  EXPECT_EQ(bestand_naam, QStringLiteral("._Pump 4"));
}

TEST_F(Printerinfo, OfferedLanguagesFillTheComboAndSetTheReportLanguage) {
  taal_index = 0;
  taal_keuze = 2;
  PrinterinfoVraag v = kabelvraag();
  v.talen = {false, false, true, false, false, false};
  v.soort = 210;
  scherm.actie = [](PrinterinfoVenster&) {
    printerinfo_B_filename2clipboardClick();
    return 1;
  };
  EXPECT_TRUE(vraag(v));
  const Keuzeveld& cb = scherm.getoond[0].CbB_printertaal;
  EXPECT_EQ(cb.items, QStringList{"Duits"});
  EXPECT_EQ(cb.itemindex, 0);
  EXPECT_EQ(pdf_bestandsnaam, QStringLiteral("/calc/Pump3_Brandklasse.pdf"));
  EXPECT_EQ(taal_index, 2);
}

TEST_F(Printerinfo, NeitherStoredNorScreenLanguageOfferedLeavesTheScreenLanguage) {
  taal_index = 0;
  taal_keuze = 1;
  PrinterinfoVraag v = kabelvraag();
  v.talen = {false, false, true, true, false, false};
  scherm.actie = [](PrinterinfoVenster&) { return 1; };
  EXPECT_TRUE(vraag(v));
  EXPECT_EQ(scherm.getoond[0].CbB_printertaal.itemindex, -1);
  EXPECT_TRUE(scherm.getoond[0].CbB_printertaal.text.isEmpty());
  EXPECT_EQ(taal_keuze, 0);
  EXPECT_EQ(taal_index, 0);

  scherm.actie = [](PrinterinfoVenster&) {
    printerinfo_B_filename2clipboardClick();
    return 1;
  };
  taal_index = 0;
  vraag(v);
  EXPECT_EQ(taal_index, 1) << "the file-name button without a selection makes English the report language";
}

TEST_F(Printerinfo, SixthLanguageIsRefusedInTheComboButKeptWhenStored) {
  scherm.actie = [](PrinterinfoVenster& v) {
    v.CbB_printertaal.zet_itemindex(5);
    printerinfo_CbB_printertaalChange();
    return 1;
  };
  EXPECT_TRUE(vraag());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_fout);
  EXPECT_EQ(taal_index, 1);
  taal_keuze = 5;
  scherm.actie = [](PrinterinfoVenster&) { return 1; };
  vraag();
  EXPECT_EQ(scherm.getoond.back().CbB_printertaal.itemindex, 5);
  EXPECT_EQ(taal_index, 5);
}

TEST_F(Printerinfo, ShortTagAndSwitchboardNamesAreHiddenAndNotWrittenBack) {
  tag = QStringLiteral("K");
  scherm.actie = [](PrinterinfoVenster& v) {
    v.E_tagnr = QStringLiteral("changed");
    v.E_kastnaam = QStringLiteral("DB-9");
    return 1;
  };
  EXPECT_TRUE(vraag());
  EXPECT_FALSE(scherm.getoond[0].tagnr_zichtbaar);
  EXPECT_TRUE(scherm.getoond[0].P_tagnr_kastnaam_zichtbaar);
  EXPECT_EQ(tag, QStringLiteral("K"));
  EXPECT_EQ(kast, QStringLiteral("DB-9"));
}

TEST_F(Printerinfo, EmptyProjectDateBecomesTodayAndATypedDateStays) {
  projektinfo.datum.clear();
  vraag();
  EXPECT_EQ(projektinfo.datum, huidige_tijd(1));
  projektinfo.datum = QStringLiteral("1 jan 2020");
  vraag();
  EXPECT_EQ(projektinfo.datum, QStringLiteral("1 jan 2020"));
}

TEST_F(Printerinfo, EachProjectFieldShowsItsOwnProjectDataAndKeepsItsEdit) {
  scherm.actie = [](PrinterinfoVenster& v) {
    for (QString* veld : {&v.E_omschrijving, &v.E_projektname, &v.E_projektnumber, &v.E_engineer,
                          &v.E_checked_by, &v.E_projektdatum})
      veld->append(QLatin1Char('+'));
    bewaar_printerinfo_velden();
    return 1;
  };
  EXPECT_TRUE(vraag());
  const PrinterinfoVenster& v = scherm.getoond.at(0);
  EXPECT_EQ(
      (QStringList{v.E_omschrijving, v.E_projektname, v.E_projektnumber, v.E_engineer, v.E_checked_by,
                   v.E_projektdatum}),
      (QStringList{"Pump 3", "Waterworks North", "W-2026-014", "J. Visser", "A. de Boer", "3 mrt 2026"}));
  const lijst110& p = projektinfo;
  EXPECT_EQ((QStringList{p.omschrijving, p.projektnaam, p.projektnummer, p.engineer, p.checked_by, p.datum}),
            (QStringList{"Pump 3+", "Waterworks North+", "W-2026-014+", "J. Visser+", "A. de Boer+",
                         "3 mrt 2026+"}));
}

TEST_F(Printerinfo, StopOrBackKeepsTheEditsButPrintsNothing) {
  scherm.actie = [](PrinterinfoVenster& v) {
    v.E_engineer = QStringLiteral("M. Jansen");
    v.RG_includetoelichting2 = 0;
    bewaar_printerinfo_velden();
    return 2;
  };
  EXPECT_FALSE(vraag());
  EXPECT_EQ(projektinfo.engineer, QStringLiteral("M. Jansen"));
  EXPECT_TRUE(projektinfo.print_toelichting2);
}

TEST_F(Printerinfo, LogoQuestionsCanStopThePrintout) {
  zet("logo_filename", QString());
  test_presenter().antwoord(melding_knop3);
  EXPECT_FALSE(vraag());
  EXPECT_TRUE(scherm.getoond.empty());

  zet("logo_filename", map.filePath(QStringLiteral("weg.png")));
  test_presenter().wis();
  test_presenter().antwoord(melding_knop2);
  EXPECT_FALSE(vraag());
  ASSERT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_TRUE(test_presenter().meldingen[0].regel(1).contains(QStringLiteral("weg.png")));

  zet("logo_filename", QString());
  test_presenter().wis();
  EXPECT_TRUE(vraag()) << "going on without a logo";
  EXPECT_EQ(test_presenter().meldingen.size(), 2u);
  EXPECT_TRUE(scherm.getoond.back().IMG_logo.isEmpty());
}

TEST_F(Printerinfo, AlignmentNoticeForOtherModulesUntilSwitchedOff) {
  PrinterinfoVraag v = kabelvraag();
  v.modulenummer = 6;
  test_presenter().antwoord(melding_knop2);
  vraag(v);
  vraag(v);
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(getoond_melding_152, 1);
  vraag();
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
}

TEST_F(Printerinfo, PdfCheckBoxesWriteTheirSettingsAndTheOpenTipComesOnce) {
  printerinfo_venster.CB_printer2pdf_incl_ext = false;
  printerinfo_CB_printer2pdf_incl_extClick();
  EXPECT_EQ(lees_registry_string(registersleutel, "printer2pdf_incl_ext"), QStringLiteral("FALSE"));
  printerinfo_venster.CB_printer2pdf_meteenopenen = true;
  test_presenter().antwoord(melding_knop2);
  printerinfo_CB_printer2pdf_meteenopenenClick();
  printerinfo_CB_printer2pdf_meteenopenenClick();
  EXPECT_EQ(test_presenter().meldingen.size(), 1u);
  EXPECT_EQ(test_presenter().meldingen[0].args.soort, melding_tip);
  EXPECT_EQ(lees_registry_string(registersleutel, "printer2pdf_meteenopenen"), QStringLiteral("TRUE"));
}

TEST_F(Printerinfo, DialogShowsTheStoredChoicesAndHelpTags) {
  projektinfo.print_toelichting1 = true;
  zet("printer2pdf_meteenopenen", QStringLiteral("TRUE"));
  taal_index = 2;
  vraag();
  const PrinterinfoVenster& v = scherm.getoond[0];
  EXPECT_EQ(v.Caption, QStringLiteral("Drückereinrichtung: Kabel"));
  EXPECT_EQ(v.RG_includetoelichting1, 0);
  EXPECT_EQ(v.RG_includetoelichting2, 1);
  EXPECT_TRUE(v.CB_printer2pdf_meteenopenen);
  EXPECT_FALSE(v.CB_printer2pdf_meteenopenen_zichtbaar);
  EXPECT_EQ(v.B_filename2clipboard_Tag, 1);
  EXPECT_EQ(v.IMG_logo, logo);
  EXPECT_EQ(printerinfo_helptag("E_kastnaam"), QStringLiteral("kabelprinterinfo_al.E_omschrijving"));
  EXPECT_EQ(printerinfo_helptag("P_projektgegevens"), QString());
}
