// The calculation report of a calculated motor circuit printed through the print command into a PDF,
// read back with pdftotext: every section's heading and lines in each of the six report languages.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "app/print_kabel.h"
#include "app/berekening.h"
#include "common/instellingen.h"
#include "common/register.h"
#include "model/gedeelde_waarden.h"
#include "model/initialisatie.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "model/projektinfo.h"
#include "model/registerdefaults.h"
#include "report/printerinfo.h"
#include "scripted_presenter.h"
#include "test_omgeving.h"
#include "ui/qt_canvas.h"

namespace {

class TaalKeuze : public PrinterinfoScherm {
 public:
  int toon(PrinterinfoVenster& v) override {
    if (taal < 5) v.CbB_printertaal.zet_itemindex(taal);
    return 1;
  }
  int taal = 1;
};

QString pdftotext(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  return p.waitForFinished(20000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

struct Verwacht {
  int taal;
  QStringList regels;
};

}  // namespace

TEST(RapportPdf, CalculatedMotorCircuitPrintsEverySectionInEveryReportLanguage) {
  programmamap = test_data_map();
  schrijf_registry_string(registersleutel, "Voltage_LS", "400");
  schrijf_registry_string(registersleutel, "Hz", "50");
  schrijf_registry_string(registersleutel, "ACDC", "AC");
  initialiseer_variabelen(test_data_map() + "/DataAlg/kabel.def", -1);
  zet_meldingen_uit(false);
  zet_tips_uit(false);
  conventionele_tijd = 3600;
  factor_I2 = 1.45;
  QTemporaryDir map;
  const QString logo = map.filePath(QStringLiteral("logo.png"));
  QImage beeld(60, 30, QImage::Format_RGB32);
  beeld.fill(Qt::darkBlue);
  ASSERT_TRUE(beeld.save(logo));
  schrijf_registry_string(registersleutel, "logo_filename", logo);
  schrijf_registry_string(registersleutel, "printerletterfont", "Courier New");
  getoond_melding_152 = 1;

  lijst1& c = enkel_circuit;
  c.Unet = 400;
  c.freq = 50;
  c.fasen_is_3 = true;
  c.acdc_is_ac = true;
  c.kW = 15;
  c.cosphi = 0.85;
  c.doeGeenKortsluitberekening = true;
  c.tag_nr = QStringLiteral("P-7");
  enkel_veiligheid.circuit = 10;
  enkel_kabel.lengte = 40;
  enkel_kabel.max_afstand = -1;
  ASSERT_TRUE(do_berekening(true, QString(), false, false, true));

  TaalKeuze scherm;
  installeer_printerinfo_scherm(&scherm);
  QtCanvas canvas;
  installeer_printer_canvas(&canvas);
  const Verwacht verwacht[] = {
      {0, {"KABELBEREKENING, P-7", "SAMENVATTING", "Ontwerpstroom", "VOEDINGSPUNT", "3x400", "[VAC]",
           "AARDING - BESCHERMING", "MOTORGEGEVENS", "Startstroom", "VEILIGHEID", "Nominale stroom (In)", "SCHEMA",
           "Zie volgende pagina", "pag. 2"}},
      {1, {"CABLECALCULATION, P-7", "SUMMARY", "FEEDING POINT", "EARTHING - PROTECTION", "MOTORDATA", "Way of starting",
           "PROTECTION", "Design current (Ib)", "SCHEMA", "page 2", "Check the results before use"}},
      {2, {"KABELBERECHNUNG", "ZUSAMMENFASSUNG", "EINSPEISUNG", "ERDUNG - SCHUTZ", "MOTORDATEN", "Nenndrehzahl",
           "ÜBERSCHUTZEINRICHTUNG", "[Sek]", "Seite 2", "Ergebnisse vor Gebrauch prüfen"}},
      {3, {"CÂBLECALCUL", "RÉSUMÉ", "POINT D’ALIMENTATION", "MISE À LA TERRE - PROTECTION", "DONNÉES MOTEUR",
           "Démarrage direct", "DÉCLENCHEUR", "SCHÉMA", "Voir page suivante"}},
      {4, {"CABLECALCULATION", "RESUMEN", "FEEDING POINT", "PUESTA A TIERRA - PROTECCIÓN", "DATOS DEL MOTOR",
           "ESQUEMA", "Página 2"}},
      {5, {"КАБЕЛЬ РАСЧЕТ", "ЕДА ПУНКТ", "СИСТЕМА ЗАЗЕМЛЕНИЯ", "Velocità nominale", "БЕЗОПАСНОСТЬ", "Страница 2"}},
  };
  for (const Verwacht& v : verwacht) {
    SCOPED_TRACE(v.taal);
    const QString pdf = map.filePath(QStringLiteral("rapport_%1.pdf").arg(v.taal));
    canvas.zet_pdf_uitvoer(pdf);
    scherm.taal = v.taal;
    taal_keuze = v.taal;
    taal_index = 1;
    do_print_kabel();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tekst = pdftotext(pdf);
    for (const QString& r : v.regels) EXPECT_TRUE(tekst.contains(r)) << r.toStdString();
    EXPECT_EQ(taal_index, 1);
    // Kept beside the screenshots, to be looked at as a user would.
    if (qEnvironmentVariableIsSet("AMPORA_SCREENS_DIR")) {
      const QString kopie = qEnvironmentVariable("AMPORA_SCREENS_DIR") + QStringLiteral("/rapport_%1.pdf").arg(v.taal);
      QFile::remove(kopie);
      QFile::copy(pdf, kopie);
    }
  }
  installeer_printer_canvas(nullptr);
  installeer_printerinfo_scherm(nullptr);
  zet_meldingen_uit(true);
  zet_tips_uit(true);
}
