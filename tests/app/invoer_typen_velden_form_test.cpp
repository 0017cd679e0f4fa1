// Numbers typed key by key on the calculation form, as the user types them: a minus sign first, then the
// digits. The form shows the records again between two keys; the half-typed number must survive that.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/kabelu1_form.h"
#include "app/kabelu1_opbouw_form.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"

namespace {

Tkabelu1_form& form() {
  return kabelu1_testform();
}

class InvoerTypenVelden : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    zet_testcircuit();
    form().pas_taal_toe(1);
    form().toon();
    test_presenter().wis();
  }
  void TearDown() override {
    eenheden_metrisch = true;
    taal_index = 1;
    form().pas_taal_toe(1);
  }
  static void taal(int t) {
    taal_index = t;
    form().pas_taal_toe(t);
    form().toon_alle_invoergroepen();
  }
  static QLineEdit* veld(QComboBox* c) { return c->lineEdit(); }
  static bool gemeld(const QString& begin) {
    for (const OpgenomenMelding& m : test_presenter().meldingen)
      if (m.regel(0).startsWith(begin)) return true;
    return false;
  }
};

TEST_F(InvoerTypenVelden, ANegativeAmbientTemperatureIsKeptAsTyped) {
  // -5 °C lies inside the cable tables' range (-20 to 85 °C): the run keeps it. In °F, -4 °F is
  // (-4 - 32) / 1.8 = -20 °C. Before, the minus shown as 0 took the next key: "-5" became "05", +5 °C.
  struct Geval {
    int taal;
    bool metrisch;
    QString getypt;
    int celsius;
  };
  for (const Geval& g : {Geval{0, true, "-5", -5}, Geval{1, true, "-5", -5}, Geval{2, false, "-4", -20}}) {
    SCOPED_TRACE(g.getypt.toStdString());
    zet_kabelu1_beginstand();
    zet_testcircuit();
    eenheden_metrisch = g.metrisch;
    taal(g.taal);
    typ_in_form(veld(form().CbB_omg_temp), g.getypt);
    EXPECT_EQ(enkel_kabel.temp_amb, g.celsius);
    EXPECT_EQ(form().CbB_omg_temp->currentText().trimmed(), g.getypt);
    QTest::keyClick(veld(form().CbB_omg_temp), Qt::Key_Tab);
    QTest::mouseClick(form().B_calculate, Qt::LeftButton);
    EXPECT_EQ(enkel_kabel.temp_amb, g.celsius);
    EXPECT_EQ(form().CbB_omg_temp->currentText().trimmed(), g.getypt);
  }
}

TEST_F(InvoerTypenVelden, ANegativeLengthIsRefusedByTheCheckNotTurnedPositive) {
  // A length below 0.1 m is refused with the length message and set to the general value. Before, the
  // field showed the list's first entry under the typed "-5" and Tab took that, 5 m, without a word.
  for (int t : {0, 1}) {
    SCOPED_TRACE(t);
    zet_kabelu1_beginstand();
    zet_testcircuit();
    taal(t);
    test_presenter().wis();
    typ_in_form(veld(form().CbB_kabel_lengte), QStringLiteral("-5"));
    EXPECT_EQ(form().CbB_kabel_lengte->currentText().trimmed(), QStringLiteral("-5"));
    QTest::keyClick(veld(form().CbB_kabel_lengte), Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(enkel_kabel.lengte, -5);
    QTest::mouseClick(form().B_calculate, Qt::LeftButton);
    EXPECT_TRUE(gemeld(t == 0 ? QStringLiteral("De lengte moet liggen tussen")
                              : QStringLiteral("The length must be between")));
    EXPECT_NE(enkel_kabel.lengte, 5);
  }
}

TEST_F(InvoerTypenVelden, ANegativeFrequencyIsReportedNotReadAsAnother) {
  // The minus alone is no whole number, so the field was put back to " 50" and the 5 typed next made
  // 505 Hz. Now -5 Hz reaches the run, which refuses it with its message and keeps 50 Hz.
  taal(1);
  typ_in_form(veld(form().CbB_freq), QStringLiteral("-5"));
  EXPECT_EQ(enkel_circuit.freq, -5);
  EXPECT_EQ(form().CbB_freq->currentText().trimmed(), QStringLiteral("-5"));
  QApplication::setActiveWindow(&form());
  QTest::keyClick(veld(form().CbB_freq), Qt::Key_Return);
  EXPECT_TRUE(gemeld(QStringLiteral("Frequency error, 50 Hz will be taken. (was -5 Hz)")));
  EXPECT_EQ(enkel_circuit.freq, 50);
  EXPECT_EQ(form().CbB_freq->currentText().trimmed(), QStringLiteral("50"));
}

TEST_F(InvoerTypenVelden, LeavingAFieldTakesTheEntryItsCompletionShows) {
  // The user picks 100 °C from the list, then types "1": the list completes it to "100" and Tab takes
  // that entry, as the field shows. The record kept 1 °C under "100" when the list's selection was
  // already on "100"; the check then refused 100 °C (-20 to 85 °C) only in the other case.
  for (int t : {0, 1}) {
    SCOPED_TRACE(t);
    zet_kabelu1_beginstand();
    zet_testcircuit();
    taal(t);
    QComboBox* c = form().CbB_omg_temp;
    const int honderd = c->findText(QStringLiteral("100"));
    ASSERT_GE(honderd, 0);
    c->setCurrentIndex(honderd);
    emit c->activated(honderd);
    ASSERT_EQ(enkel_kabel.temp_amb, 100);
    typ_in_form(veld(c), QStringLiteral("1"));
    ASSERT_EQ(veld(c)->text(), QStringLiteral("100")) << "the completion shows the entry";
    QTest::keyClick(veld(c), Qt::Key_Tab);
    EXPECT_EQ(c->currentText().trimmed(), QStringLiteral("100"));
    EXPECT_EQ(enkel_kabel.temp_amb, 100) << "the record follows the value shown";
    test_presenter().wis();
    QTest::mouseClick(form().B_calculate, Qt::LeftButton);
    EXPECT_TRUE(gemeld(t == 0 ? QStringLiteral("De omgevingstemperatuur van de kabel moet liggen")
                              : QStringLiteral("The ambient temperature of the cable must be")));
  }
}

TEST(EditableList, CompletesOverItsOwnItemsFromItsFirstFocus) {
  // The completion is made when the list first takes the focus; it completes the first key, over the
  // list's own items and without regard to case.
  QWidget ouder;
  QComboBox* getal = kabelu1::keuzelijst(&ouder, "getal", 0, 0, 80, true);
  QComboBox* woord = kabelu1::keuzelijst(&ouder, "woord", 0, 30, 80, true);
  getal->addItems({QStringLiteral("25"), QStringLiteral("100")});
  woord->addItems({QStringLiteral("Aarde"), QStringLiteral("Kabel")});
  ouder.show();
  QApplication::setActiveWindow(&ouder);
  for (auto [c, getypt, getoond] : {std::tuple{getal, "1", "100"}, std::tuple{woord, "ka", "kabel"}}) {
    c->lineEdit()->clear();
    c->lineEdit()->setFocus();
    QTest::keyClicks(c->lineEdit(), QString::fromLatin1(getypt));
    EXPECT_EQ(c->lineEdit()->text(), QString::fromLatin1(getoond));
  }
}

TEST_F(InvoerTypenVelden, NoCableIsSizedForALoadOfNothing) {
  // A power or current of 0 or below leaves no design current: the run stops with its error and shows no
  // size. It went on with a stand-in 1 A and showed 1.5 mm² behind a 6 A device as the circuit's result.
  struct Geval {
    int circuit;
    QString getypt;
  };
  for (const Geval& g : {Geval{circuit_statisch_kw, "0"}, Geval{circuit_statisch_kw, "-5"},
                         Geval{circuit_statisch_stroom, "-5"}}) {
    SCOPED_TRACE(g.getypt.toStdString());
    zet_kabelu1_beginstand();
    zet_testcircuit();
    enkel_veiligheid.circuit = g.circuit;
    taal(1);
    test_presenter().wis();
    QLineEdit* e = g.circuit == circuit_statisch_kw ? veld(form().CbB_kw) : form().E_nom_stroom;
    typ_in_form(e, g.getypt);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_TRUE(gemeld(QStringLiteral("program error, off going current too small.")));
    EXPECT_FALSE(form().E_doorsnede_light->text().contains(QRegularExpression(QStringLiteral("\\d"))))
        << form().E_doorsnede_light->text().toStdString();
    EXPECT_TRUE(form().E_keuze->text().trimmed().isEmpty()) << form().E_keuze->text().toStdString();
    EXPECT_EQ(enkel_veiligheid.zekering, 0);
  }
}

}  // namespace
