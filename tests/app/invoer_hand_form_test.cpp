// What the user types on the calculation form reaches the records as meant, in each language and with
// imperial units, and what the records hold comes back in the user's unit and decimal sign. Expected
// values are hand conversions: 1 ft = 0.3048 m, °F = 1.8 °C + 32.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/kabelu1_form.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"

namespace {

class InvoerHand : public Kabelu1FormTest {
 protected:
  void TearDown() override {
    // A field left with the focus would take its typed text in as the next test moves on: an undo step
    // of a value this test typed.
    if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
    eenheden_metrisch = true;
    taal_index = 1;
    form().pas_taal_toe(1);
  }
  static void taal(int t) {
    taal_index = t;
    form().pas_taal_toe(t);
  }
  static QString tekst(const QComboBox* c) { return c->currentText().trimmed(); }
};

TEST_F(InvoerHand, TypedDecimalsReachTheRecordsInEveryLanguage) {
  // Dutch and German take a decimal comma, English a point; the point is read in every language too.
  struct Geval {
    int taal;
    QString teken;
  };
  for (const Geval& g : {Geval{0, ","}, Geval{1, "."}, Geval{2, ","}, Geval{0, "."}}) {
    SCOPED_TRACE(testing::Message() << "language " << g.taal << " sign " << g.teken.toStdString());
    zet_kabelu1_beginstand();
    taal(g.taal);
    enkel_veiligheid.circuit = circuit_statisch_stroom;
    form().toon_alle_invoergroepen();
    typ(form().E_nom_stroom, "12" + g.teken + "5");
    EXPECT_DOUBLE_EQ(enkel_circuit.nom_stroom, 12.5);
    typ(form().E_cosinus, "0" + g.teken + "85");
    EXPECT_DOUBLE_EQ(enkel_circuit.cosphi, 0.85);

    enkel_veiligheid.circuit = circuit_statisch_kw;
    form().toon_alle_invoergroepen();
    typ(form().CbB_kw, "7" + g.teken + "5");
    EXPECT_DOUBLE_EQ(enkel_circuit.kW, 7.5);
    typ(form().CbB_kabel_lengte, "87" + g.teken + "5");
    EXPECT_DOUBLE_EQ(enkel_kabel.lengte, 87.5);
    typ(form().CbB_maxspanningsverlies, "2" + g.teken + "5");
    EXPECT_DOUBLE_EQ(enkel_kabel.dumax, 2.5);
    typ(form().CbB_omg_temp, "35");
    EXPECT_EQ(enkel_kabel.temp_amb, 35);
    typ(form().CbB_secundaire_trafo_spanning, "690");
    EXPECT_EQ(enkel_circuit.Unet, 690);
  }
}

TEST_F(InvoerHand, ImperialValuesAreConvertedOnceOnTheWayInAndOnTheWayOut) {
  taal(0);
  eenheden_metrisch = false;
  enkel_kabel.legwijze = legwijze_D_grond;
  form().toon_alle_invoergroepen();
  ASSERT_TRUE(form().CbB_grondkabeldiepte->isVisibleTo(&form()));

  // In: 328,1 ft x 0.3048 = 100.005 m; 86 °F = (86 - 32) / 1.8 = 30 °C; 104 °F = 40 °C;
  // 2,3 ft x 0.3048 = 0.701 m.
  typ(form().CbB_kabel_lengte, QStringLiteral("328,1"));
  EXPECT_NEAR(enkel_kabel.lengte, 100.005, 0.002);
  plak(form().CbB_omg_temp, QStringLiteral("86"));
  EXPECT_EQ(enkel_kabel.temp_amb, 30);
  typ(form().CbB_temp_panel, QStringLiteral("104"));
  EXPECT_EQ(enkel_veiligheid.temp_panel, 40);
  EXPECT_EQ(voorbeveiliging.temp_panel, 40) << "the upstream device sits in the same panel";
  typ(form().CbB_grondkabeldiepte, QStringLiteral("2,3"));
  EXPECT_NEAR(enkel_kabel.grondkabeldiepte, 0.701, 0.001);

  // Out: 304.8 m = 1000 ft; 25 °C = 77 °F; 35 °C = 95 °F; 0.7 m = 2.30 ft, shown with a comma.
  enkel_kabel.lengte = 304.8;
  enkel_kabel.temp_amb = 25;
  enkel_veiligheid.temp_panel = 35;
  enkel_kabel.grondkabeldiepte = 0.7;
  form().toon_in_nieuwe_taal();
  EXPECT_EQ(tekst(form().CbB_kabel_lengte), QStringLiteral("1000"));
  EXPECT_EQ(form().L_kabel_lengte2->text().trimmed(), QStringLiteral("ft"));
  EXPECT_EQ(tekst(form().CbB_omg_temp), QStringLiteral("77"));
  EXPECT_EQ(tekst(form().CbB_temp_panel), QStringLiteral("95"));
  EXPECT_EQ(tekst(form().CbB_grondkabeldiepte), QStringLiteral("2,3"));
  EXPECT_EQ(form().L_grondkabeldiepte2->text().trimmed(), QStringLiteral("ft"));

  // Back to metric: the same records, shown in m and °C, nothing written on the way.
  eenheden_metrisch = true;
  form().toon_in_nieuwe_taal();
  EXPECT_EQ(tekst(form().CbB_kabel_lengte), QStringLiteral("305"));
  EXPECT_EQ(form().L_kabel_lengte2->text().trimmed(), QStringLiteral("m"));
  EXPECT_EQ(tekst(form().CbB_omg_temp), QStringLiteral("25"));
  EXPECT_EQ(tekst(form().CbB_temp_panel), QStringLiteral("35"));
  EXPECT_EQ(tekst(form().CbB_grondkabeldiepte), QStringLiteral("0,70"));
  EXPECT_DOUBLE_EQ(enkel_kabel.lengte, 304.8);
  EXPECT_EQ(enkel_kabel.temp_amb, 25);
  EXPECT_EQ(enkel_veiligheid.temp_panel, 35);
  EXPECT_DOUBLE_EQ(enkel_kabel.grondkabeldiepte, 0.7);
}

TEST_F(InvoerHand, KeysTypedOneByOneReachTheRecordAsTheWholeNumber) {
  // Between two keys the form shows the record again; its display rounds (87,5 m shows as 88) and
  // keeps °F in whole °C (8 °F = -13 °C shows as 9 °F), so the next key must not land on that text.
  // 87,55 m stays 87.55 m; 86 °F = (86 - 32) / 1.8 = 30 °C; 1234,5 ft x 0.3048 = 376.3 m.
  struct Geval {
    bool metrisch;
    QComboBox* veld;
    QString getypt;
    double verwacht;
    const double* record_r;
    const int* record_i;
  };
  const Geval gevallen[] = {
      {true, form().CbB_kabel_lengte, "87,55", 87.55, &enkel_kabel.lengte, nullptr},
      {false, form().CbB_kabel_lengte, "1234,5", 376.28, &enkel_kabel.lengte, nullptr},
      {false, form().CbB_omg_temp, "86", 30, nullptr, &enkel_kabel.temp_amb},
  };
  taal(0);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.getypt.toStdString());
    eenheden_metrisch = g.metrisch;
    form().toon_in_nieuwe_taal();
    typ(g.veld, g.getypt);
    const double record = g.record_r ? *g.record_r : *g.record_i;
    EXPECT_NEAR(record, g.verwacht, 0.01);
    EXPECT_EQ(tekst(g.veld), g.getypt) << "the field keeps what was typed";
  }
}

TEST_F(InvoerHand, AValueShownWithAThousandsSeparatorIsNotReadBackAsADecimal) {
  // 10 000 V shows as "10.000" in Dutch and "10,000" in English; Enter in the field calculates on the
  // voltage the record holds, it does not read the separator as a decimal sign (10 V).
  for (int t : {0, 1}) {
    SCOPED_TRACE(t);
    zet_kabelu1_beginstand();
    taal(t);
    enkel_circuit.Unet = 10000;
    form().toon_alle_invoergroepen();
    EXPECT_EQ(tekst(form().CbB_secundaire_trafo_spanning),
              t == 0 ? QStringLiteral("10.000") : QStringLiteral("10,000"));
    QApplication::setActiveWindow(&form());
    form().CbB_secundaire_trafo_spanning->setFocus();
    QTest::keyClick(form().CbB_secundaire_trafo_spanning, Qt::Key_Return);
    EXPECT_EQ(enkel_circuit.Unet, 10000);
  }
}

TEST_F(InvoerHand, ACircuitTypedInGermanWithFeetIsCalculatedOnTheMetricLength) {
  // 30 kW, cos 0,9, 400 V three-phase, 262,4 ft: Ib = 30000 / (√3 x 400 x 0.9) = 48.11 A, shown as
  // "48,11"; the length is 262.4 x 0.3048 = 79.98 m and shows again in whole feet.
  taal(2);
  eenheden_metrisch = false;
  enkel_veiligheid.circuit = circuit_statisch_kw;
  form().toon_alle_invoergroepen();
  typ(form().CbB_kw, QStringLiteral("30"));
  typ(form().E_cosinus, QStringLiteral("0,9"));
  typ(form().CbB_secundaire_trafo_spanning, QStringLiteral("400"));
  typ(form().CbB_kabel_lengte, QStringLiteral("262,4"));
  ASSERT_TRUE(enkel_circuit.fasen_is_3);
  QTest::mouseClick(form().B_calculate, Qt::LeftButton);
  EXPECT_NEAR(enkel_kabel.lengte, 79.98, 0.005);
  EXPECT_DOUBLE_EQ(enkel_circuit.kW, 30);
  EXPECT_DOUBLE_EQ(enkel_circuit.cosphi, 0.9);
  EXPECT_NEAR(enkel_circuit.nom_stroom, 48.11, 0.01);
  EXPECT_EQ(form().E_nom_stroom->text().trimmed(), QStringLiteral("48,11"));
  EXPECT_EQ(tekst(form().CbB_kabel_lengte), QStringLiteral("262"));
  EXPECT_EQ(form().L_kabel_lengte2->text().trimmed(), QStringLiteral("ft"));
}

}  // namespace
