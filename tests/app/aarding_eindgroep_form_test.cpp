// The final-circuit setting beside touch safety "yes" or "no": the calculation form hides its list then
// and counts a circuit as a final circuit at least with fixed equipment, but the disconnection-time form
// sets it, and the final-circuit times of IEC 60364-4-41 Table 41.1 read it (socket-outlets up to 63 A,
// fixed equipment up to 32 A).
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "../ui/venster_hulp.h"
#include "dialogs/supply/spanningsstelsel_form.h"
#include "kabelu1_form_hulp.h"
#include "model/predicaten.h"

namespace {

class AardingEindgroepForm : public Kabelu1FormTest {
 protected:
  void SetUp() override {
    Kabelu1FormTest::SetUp();
    installeer_spanningsstelsel_forms();
  }
  void TearDown() override {
    installeer_spanningsstelsel_scherm(nullptr);
    installeer_afschakeltijd_scherm(nullptr);
    Edit_alleswatmetafs_tijd_temakenheeft_al_form().hide();
    Kabelu1FormTest::TearDown();
  }
  // The disconnection-time form opened from the calculation form's link, set and closed with OK.
  static void zet_in_afschakeltijd_form(int aanraakveilig, int eindgroep) {
    bij_volgend_venster([=](QWidget*) {
      auto& g = Edit_alleswatmetafs_tijd_temakenheeft_al_form();
      g.CbB_aanraakveilig1->setCurrentIndex(aanraakveilig);
      g.CbB_is_eindgroep1->setCurrentIndex(eindgroep);
      QTest::mouseClick(g.B_close, Qt::LeftButton);
    });
    form().L_aanrakingsveilig_tijdClick();
  }
};

// A socket-outlet circuit of 40 A set touch safe "yes": loose equipment chosen in the disconnection-time
// form stays, in the record and when the form opens again. It was put back to "fixed equipment" at once, a
// class that ends at 32 A, so the circuit lost the 0.4 s of Table 41.1 (0.45 s by the touch-voltage curve).
TEST_F(AardingEindgroepForm, LooseEquipmentOfTheDisconnectionTimeFormStaysBesideTouchSafetyYesOrNo) {
  struct Geval {
    int aanraakveilig, gekozen, blijft;
  };
  const Geval gevallen[] = {{1, eindgroep_los, eindgroep_los},
                            {0, eindgroep_los, eindgroep_los},
                            {1, eindgroep_vast, eindgroep_vast},
                            {1, eindgroep_niet, eindgroep_vast}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "touch safety " << g.aanraakveilig << ", final circuit " << g.gekozen);
    enkel_veiligheid.is_eindgroep = eindgroep_niet;
    zet_in_afschakeltijd_form(g.aanraakveilig, g.gekozen);
    EXPECT_EQ(enkel_circuit.aanraak_veilig, g.aanraakveilig);
    EXPECT_EQ(enkel_veiligheid.is_eindgroep, g.blijft);
    EXPECT_FALSE(form().CbB_is_eindgroep->isVisible());

    int getoond = -1;
    bij_volgend_venster([&](QWidget*) {
      auto& f = Edit_alleswatmetafs_tijd_temakenheeft_al_form();
      getoond = f.CbB_is_eindgroep1->currentIndex();
      QTest::mouseClick(f.B_cancel, Qt::LeftButton);
    });
    form().L_aanrakingsveilig_tijdClick();
    EXPECT_EQ(getoond, g.blijft);
    EXPECT_EQ(enkel_veiligheid.is_eindgroep, g.blijft);
  }

  // With touch safety "standard" the calculation form shows the list with that choice.
  zet_in_afschakeltijd_form(2, eindgroep_los);
  EXPECT_TRUE(form().CbB_is_eindgroep->isVisible());
  EXPECT_EQ(form().CbB_is_eindgroep->currentIndex(), eindgroep_los);
}

}  // namespace
