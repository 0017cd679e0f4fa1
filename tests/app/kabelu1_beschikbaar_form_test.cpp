// A button whose dialog this version lacks is disabled, whatever the form enables, and comes back as
// the form asked once the dialog's window is there.
#include <QPushButton>

#include "app/kabelu1_form.h"
#include "dialogs/beschikbaar.h"
#include "kabelu1_form_hulp.h"
#include "kabelu1_testomgeving.h"

namespace {

class Kabelu1Beschikbaar : public Kabelu1Test {
 protected:
  void TearDown() override {
    zet_dialoog_beschikbaar(QStringLiteral("toon_wizard_kabelkeuze"), false);
    Kabelu1Test::TearDown();
  }
};

TEST_F(Kabelu1Beschikbaar, AButtonWithoutItsDialogStaysOffUntilTheDialogIsThere) {
  Tkabelu1_form& f = kabelu1_testform();
  f.toon();
  QPushButton* wizard = f.B_type_kabel_wizard;
  ASSERT_FALSE(dialoog_beschikbaar(QStringLiteral("toon_wizard_kabelkeuze")));
  wizard->setEnabled(true);  // what the form's own displays do
  EXPECT_FALSE(wizard->isEnabled());

  zet_dialoog_beschikbaar(QStringLiteral("toon_wizard_kabelkeuze"), true);
  EXPECT_TRUE(wizard->isEnabled());

  // The form's own wish still counts: switched off by the form, it stays off.
  wizard->setEnabled(false);
  zet_dialoog_beschikbaar(QStringLiteral("toon_wizard_kabelkeuze"), false);
  zet_dialoog_beschikbaar(QStringLiteral("toon_wizard_kabelkeuze"), true);
  EXPECT_FALSE(wizard->isEnabled());
  wizard->setEnabled(true);
  EXPECT_TRUE(wizard->isEnabled());
}

TEST_F(Kabelu1Beschikbaar, TheHintSaysNotAvailableInEachLanguage) {
  const char* verwacht[] = {"Niet beschikbaar in deze versie", "Not available in this version",
                            "In dieser Version nicht verfügbar"};
  for (int taal = 0; taal < 3; ++taal) {
    taal_index = taal;
    EXPECT_EQ(niet_beschikbaar_tekst(), QString::fromUtf8(verwacht[taal]));
  }
}

}  // namespace
