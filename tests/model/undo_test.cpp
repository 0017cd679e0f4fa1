#include <gtest/gtest.h>

#include "model/modules.h"
#include "model/undo.h"

namespace {
// Marks the working records of page 1 with one recognisable value.
void invoer(int waarde) {
  enkel_circuit.Unet = waarde;
  enkel_circuit.tag_nr = QStringLiteral("groep %1").arg(waarde);
  enkel_kabel.lengte = waarde;
  enkel_kabel_route2.dubbele_legwijze_omschr = QString::number(waarde);
  enkel_veiligheid.zekering = waarde;
  voorbeveiliging_serie.note1 = QString::number(waarde);
  bewaar_in_historie(undo_pagina_enkel);
}

void verwacht_toestand(int waarde) {
  EXPECT_EQ(enkel_circuit.Unet, waarde);
  EXPECT_EQ(enkel_circuit.tag_nr, QStringLiteral("groep %1").arg(waarde)) << "texts come back with the record";
  EXPECT_DOUBLE_EQ(enkel_kabel.lengte, waarde);
  EXPECT_EQ(enkel_kabel_route2.dubbele_legwijze_omschr, QString::number(waarde));
  EXPECT_DOUBLE_EQ(enkel_veiligheid.zekering, waarde);
  EXPECT_EQ(voorbeveiliging_serie.note1, QString::number(waarde));
}

class Undo : public ::testing::Test {
 protected:
  void SetUp() override {
    wis_alle_historie();
    invoer_zonder_bewaren(0);
    wis_historie(undo_pagina_enkel);
  }
  static void invoer_zonder_bewaren(int waarde) {
    enkel_circuit.Unet = waarde;
    enkel_circuit.tag_nr = QStringLiteral("groep %1").arg(waarde);
    enkel_kabel.lengte = waarde;
    enkel_kabel_route2.dubbele_legwijze_omschr = QString::number(waarde);
    enkel_veiligheid.zekering = waarde;
    voorbeveiliging_serie.note1 = QString::number(waarde);
  }
};

TEST_F(Undo, AfterEmptyingOneUndoDoesNothing) {
  EXPECT_EQ(undo_aantal, 1);
  enkel_circuit.Unet = 99;
  herstel_uit_historie(undo_pagina_enkel);
  EXPECT_EQ(enkel_circuit.Unet, 99);
  EXPECT_EQ(undo_aantal, 1);
}

TEST_F(Undo, TwoInputsGiveTwoUndoStepsAndAThirdDoesNothing) {
  invoer(1);
  invoer(2);
  EXPECT_EQ(undo_aantal, 3);
  herstel_uit_historie(undo_pagina_enkel);
  verwacht_toestand(1);
  herstel_uit_historie(undo_pagina_enkel);
  verwacht_toestand(0);
  EXPECT_EQ(undo_aantal, 1);
  enkel_circuit.Unet = 77;
  herstel_uit_historie(undo_pagina_enkel);
  EXPECT_EQ(enkel_circuit.Unet, 77);
}

TEST_F(Undo, ThirtyOneInputsKeepTheCounterAt29AndAllow28Steps) {
  for (int i = 1; i <= 31; ++i) invoer(i);
  EXPECT_EQ(undo_aantal, undo_aantal_max);
  for (int stap = 1; stap <= 28; ++stap) {
    herstel_uit_historie(undo_pagina_enkel);
    verwacht_toestand(31 - stap);
  }
  EXPECT_EQ(undo_aantal, 1);
  herstel_uit_historie(undo_pagina_enkel);
  verwacht_toestand(3);
}

TEST_F(Undo, UndoAfterAnInputInTheMiddleContinuesFromThere) {
  invoer(1);
  invoer(2);
  herstel_uit_historie(undo_pagina_enkel);
  invoer(5);
  herstel_uit_historie(undo_pagina_enkel);
  verwacht_toestand(1);
}

TEST_F(Undo, PagesWithoutHistoryChangeNothing) {
  invoer(1);
  for (int pagina : {0, 2, 32, 33, 35, 41, 100}) {
    bewaar_in_historie(pagina);
    herstel_uit_historie(pagina);
  }
  EXPECT_EQ(undo_aantal, 2);
  verwacht_toestand(1);
  wis_historie(32);
  EXPECT_EQ(undo_aantal, 2);
}

TEST_F(Undo, OtherPagesKeepTheirOwnWorkingRecordsAndCounters) {
  trafo_werk_circuit.Unet = 10000;
  wis_historie(undo_pagina_trafo);
  trafo_werk_circuit.Unet = 20000;
  trafo_werk_veiligheid_serie.zekering = 63;
  bewaar_in_historie(undo_pagina_trafo);
  pv_werk_kabel_route2.lengte = 3;
  wis_historie(undo_pagina_pv);
  EXPECT_EQ(undo_aantal_31, 2);
  EXPECT_EQ(undo_aantal_81, 1);
  EXPECT_EQ(undo_aantal, 1);
  herstel_uit_historie(undo_pagina_trafo);
  EXPECT_EQ(trafo_werk_circuit.Unet, 10000);
  EXPECT_EQ(historie_31_veiligheid_serie[1].zekering, trafo_werk_veiligheid_serie.zekering);

  wis_alle_historie();
  EXPECT_EQ(undo_aantal + undo_aantal_31 + undo_aantal_51 + undo_aantal_81, 0);
}
}  // namespace
