// Mouse entry on a control of a form with a reference table sets that control's whole help context,
// wherever the form sits; controls without a row keep their own help tag.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>

#include "../ui/venster_hulp.h"
#include "common/instellingen.h"
#include "help/helpinfo.h"
#include "model/modules.h"
#include "ui/qt_vormgeving.h"
#include "ui/tovuhelp_form.h"

namespace {
template <class T>
T* maak(QWidget* ouder, const char* naam) {
  T* w = new T(ouder);
  w->setObjectName(QLatin1String(naam));
  return w;
}

void binnen(QWidget* w) {
  QEvent e(QEvent::Enter);
  QApplication::sendEvent(w, &e);
}

int aantal_zie_ook() {
  int n = 0;
  while (n < help_max_zie_ook && !helpinfo.zie_ook[n + 1].link.isEmpty()) ++n;
  return n;
}

class Helphaak : public VensterTest {
 protected:
  void SetUp() override {
    VensterTest::SetUp();
    installeer_helphaak();
    wis_helpinfo();
    een_aderig = enkel_kabel.een_aderig;
  }
  void TearDown() override {
    enkel_kabel.een_aderig = een_aderig;
    wis_helpinfo();
    VensterTest::TearDown();
  }
  bool een_aderig = false;
};

// The calculation form sits inside the main window; its controls go by the calculation form's table.
TEST_F(Helphaak, TheNearestFormWithATableDecides) {
  QMainWindow hoofd;
  hoofd.setObjectName(QStringLiteral("Tkabelmnu_form"));
  auto* rekenblad = maak<QWidget>(&hoofd, "Tkabelu1_form");
  hoofd.setCentralWidget(rekenblad);
  auto* paneel = maak<QFrame>(rekenblad, "P_kabel_konstruktie");
  auto* type_kabel = maak<QComboBox>(paneel, "CbB_type_kabel");
  auto* banen = maak<QCheckBox>(paneel, "CB_aantalbanen_ernaastonder");
  auto* los = maak<QLineEdit>(paneel, "E_zonder_rij");
  zet_helptag(los, QStringLiteral("kabelu1.E_zonder_rij"));
  hoofd.show();

  taal_index = 2;
  binnen(type_kabel);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelu1.CbB_type_kabel"));
  EXPECT_EQ(helpinfo.image_filenaam[2], QStringLiteral("Kabeldoorsnede-de.png"));
  EXPECT_EQ(aantal_zie_ook(), 69);
  EXPECT_EQ(helpinfo.zie_ook[1].visible, QStringLiteral("Schirm des Kabels"));

  // The tray check box of the calculation form opens the tray dialog's item, with the single-core topics
  // when the cable on the form is single-core.
  enkel_kabel.een_aderig = true;
  binnen(banen);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("edit_aantalbanen_ernaastonder.CbB_aantalbanen_eronder"));
  EXPECT_EQ(aantal_zie_ook(), 7);
  enkel_kabel.een_aderig = false;
  binnen(banen);
  EXPECT_EQ(aantal_zie_ook(), 5);

  binnen(los);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelu1.E_zonder_rij"));
  EXPECT_EQ(aantal_zie_ook(), 0);
  binnen(paneel);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("kabelu1.E_zonder_rij"))
      << "a control without a row changes nothing";
}

TEST_F(Helphaak, TheFormItselfAndItsControlsByName) {
  QDialog vsd;
  vsd.setObjectName(QStringLiteral("TEdit_vsd_al_form"));
  auto* cosinus = maak<QLineEdit>(&vsd, "E_cosinus");
  vsd.show();
  binnen(&vsd);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("general.vsd"));
  EXPECT_EQ(aantal_zie_ook(), 16);
  binnen(cosinus);
  EXPECT_EQ(helpinfo.item_tag, QStringLiteral("edit_vsd_al_form.E_cosinus"));
  EXPECT_EQ(helpinfo.image_filenaam[1], QStringLiteral("VSD_common_DC-bus.png"));
  EXPECT_EQ(aantal_zie_ook(), 16);
}
}  // namespace
