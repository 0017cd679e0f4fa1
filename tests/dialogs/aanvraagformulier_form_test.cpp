#include "dialogs/request/aanvraagformulier_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../app/kabelu1_testomgeving.h"
#include "../ui/venster_hulp.h"
#include "dialogs/beschikbaar.h"
#include "schermafdruk.h"

namespace {

class AanvraagForm : public VensterTest {
 protected:
  void SetUp() override {
    VensterTest::SetUp();
    zet_kabelu1_beginstand();
    zet_testcircuit();
    const Engineuitkomst e = bereken_met_engine();
    enkel_circuit = e.circuit;
    enkel_kabel = e.kabel;
    enkel_veiligheid = e.veiligheid;
    installeer_aanvraagformulier_form();
    getoond_melding_127 = 1;
    taal_index = 1;
  }
  void TearDown() override {
    installeer_aanvraag_scherm(nullptr);
    zet_dialoog_beschikbaar(QStringLiteral("edit_aanvraagformulier"), false);
    VensterTest::TearDown();
  }
};

TEST_F(AanvraagForm, WhatTheUserChoosesAndTypesIsKeptByOk) {
  enkel_circuit.fasen_is_3 = true;
  bij_volgend_venster([](QWidget* w) {
    auto* water = kind<QComboBox>(w, "CbB_water");
    EXPECT_EQ(water->count(), 9);
    water->setCurrentIndex(5);
    auto* nul = kind<QLineEdit>(w, "E_kleurnul");
    nul->setFocus();
    nul->selectAll();
    QTest::keyClicks(nul, QStringLiteral("blue"));
    QTest::mouseClick(kind<QPushButton>(w, "B_close"), Qt::LeftButton);
  });
  edit_aanvraagformulier(enkel_circuit, enkel_kabel, enkel_veiligheid);
  EXPECT_EQ(enkel_kabel.aanvraagformulier.water, 5);
  EXPECT_EQ(enkel_kabel.aanvraagformulier.kleurnul[1], QStringLiteral("blue"));
}

TEST_F(AanvraagForm, CancelKeepsTheCable) {
  const lijst205 voor = enkel_kabel.aanvraagformulier;
  bij_volgend_venster([](QWidget* w) {
    kind<QComboBox>(w, "CbB_UV")->setCurrentIndex(3);
    QTest::mouseClick(kind<QPushButton>(w, "B_cancel"), Qt::LeftButton);
  });
  edit_aanvraagformulier(enkel_circuit, enkel_kabel, enkel_veiligheid);
  EXPECT_EQ(enkel_kabel.aanvraagformulier.uv, voor.uv);
}

TEST_F(AanvraagForm, TheFormJoinsTheScreenshots) {
  AanvraagVenster v;
  vul_aanvraag_venster(v, enkel_circuit, enkel_kabel, enkel_veiligheid);
  TEdit_aanvraagformulier_al_form& f = aanvraagformulier_form();
  EXPECT_TRUE(maak_schermafdrukken(&f, QStringLiteral("TEdit_aanvraagformulier_al_form"), [&](int) {
    vul_aanvraag_venster(v, enkel_circuit, enkel_kabel, enkel_veiligheid);
    f.laad(v);
  }));
  f.hide();
}

}  // namespace
