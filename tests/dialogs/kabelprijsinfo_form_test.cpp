#include "dialogs/tools/kabelprijsinfo_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../app/kabelu1_testomgeving.h"
#include "../ui/venster_hulp.h"
#include "common/instellingen.h"
#include "common/register.h"
#include "common/schermmaat.h"
#include "dialogs/beschikbaar.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "schermafdruk.h"
#include "ui/schermteksten_qt.h"

namespace {

class KabelprijsForm : public Kabelu1Test {
 protected:
  void SetUp() override {
    Kabelu1Test::SetUp();
    schermfactor = 1.0;
    installeer_kabelprijsinfo_form();
    bewaard = {prijs_kg_cu, kwh_tarief, kapitalisatie_kabelprijs};
    korting_was = prijskorting;
    munt_was = munteenheid;
    prijs_kg_cu = 9;
    kwh_tarief = 0.25;
    kapitalisatie_kabelprijs = 4;
    prijskorting = 5;
    munteenheid = QStringLiteral("€");
    getoond_tip_046 = 1;
    enkel_circuit.bedrijfs_uren_jaren = 30;
    enkel_kabel.legwijze = 1;
    enkel_kabel.gebeugeld = false;
  }
  void TearDown() override {
    installeer_kabelprijsinfo_scherm(nullptr);
    f().hide();
    std::tie(prijs_kg_cu, kwh_tarief, kapitalisatie_kabelprijs) =
        std::tuple(bewaard[0], bewaard[1], bewaard[2]);
    prijskorting = korting_was;
    munteenheid = munt_was;
  }
  static TEdit_kabelprijsinfo_al_form& f() { return Edit_kabelprijsinfo_al_form(); }
  static void typ(QLineEdit* e, const char* tekst) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(tekst));
  }
  static void open() { toon_kabelprijsinfo(1, enkel_circuit, enkel_kabel); }
  static QString reg(const char* naam) { return lees_registry_string(registersleutel, QLatin1String(naam)); }
  std::array<double, 3> bewaard{};
  int korting_was = 0;
  QString munt_was;
};

TEST_F(KabelprijsForm, TypingFollowsTheHintAndCloseStoresTheValues) {
  taal_index = 0;
  QString eenheid_uur, hint_begin, hint_getypt;
  bij_volgend_venster([&](QWidget*) {
    eenheid_uur = f().L_prijsmontageuur2->text();
    hint_begin = f().E_kapitalisatie_kabelprijs->toolTip();
    typ(f().E_kapitalisatie_kabelprijs, "0");
    hint_getypt = f().E_kapitalisatie_kabelprijs->toolTip();
    typ(f().E_prijs_kg_cu, "5,5");
    typ(f().E_kwh_tarief, "0");
    QTest::mouseClick(f().CB_gebeugeld, Qt::LeftButton, {}, QPoint(6, 10));
    QTest::mouseClick(f().B_close, Qt::LeftButton);
  });
  open();
  EXPECT_EQ(eenheid_uur, QStringLiteral("€/u"));
  EXPECT_EQ(hint_begin, QStringLiteral(" Kapitalisatie over 30 jaren is 224 %. "));
  EXPECT_EQ(hint_getypt, QStringLiteral(" Kapitalisatie over 30 jaren is 0,0 %. "));
  EXPECT_DOUBLE_EQ(prijs_kg_cu, 5.5);
  EXPECT_DOUBLE_EQ(kwh_tarief, 0);
  EXPECT_DOUBLE_EQ(kapitalisatie_kabelprijs, 0);
  EXPECT_TRUE(enkel_kabel.gebeugeld);
  EXPECT_EQ(reg("prijs_kg_cu"), QStringLiteral(" 5.50000000000000E+0000"));
}

TEST_F(KabelprijsForm, CancelAndEscapeChangeNothing) {
  const QString voor = reg("prijs_kg_cu");
  for (const bool escape : {false, true}) {
    bij_volgend_venster([&](QWidget*) {
      typ(f().E_prijs_kg_cu, "1");
      typ(f().E_prijskorting, "40");
      QTest::mouseClick(f().CB_gebeugeld, Qt::LeftButton, {}, QPoint(6, 10));
      if (escape)
        QTest::keyClick(f().E_prijskorting, Qt::Key_Escape);
      else
        QTest::mouseClick(f().B_cancel, Qt::LeftButton);
    });
    open();
    EXPECT_DOUBLE_EQ(prijs_kg_cu, 9) << escape;
    EXPECT_EQ(prijskorting, 5) << escape;
    EXPECT_FALSE(enkel_kabel.gebeugeld) << escape;
    EXPECT_EQ(reg("prijs_kg_cu"), voor) << escape;
  }
}

TEST_F(KabelprijsForm, TextsInEveryLanguageAndScreenshots) {
  EXPECT_TRUE(controleer_schermteksten(&f()).isEmpty())
      << controleer_schermteksten(&f()).join('\n').toStdString();
  pas_schermteksten_toe(&f(), 1);
  EXPECT_EQ(f().L_prijsmontageuur1->text(), QStringLiteral("Hourly rate assembler"));
  EXPECT_TRUE(f().E_prijskorting->toolTip().isEmpty());
  pas_schermteksten_toe(&f(), 0);
  EXPECT_EQ(f().windowTitle(), QStringLiteral("Instellingen voor de koperprijs etc."));
  EXPECT_TRUE(f().E_prijskorting->toolTip().contains(QStringLiteral("70%")));
  pas_schermteksten_toe(&f(), taal_index);
  const int taal_was = taal_index;
  bij_volgend_venster([&](QWidget*) {
    EXPECT_TRUE(maak_schermafdrukken(&f(), QStringLiteral("TEdit_kabelprijsinfo_al_form"), [](int taal) {
      taal_index = taal;
      zet_kabelprijs_eenheden(kabelprijs_venster);
      wijzig_kapitalisatie(Kapitalisatieveld::kabelprijs, kabelprijs_venster.E_kapitalisatie_kabelprijs);
      f().vul_form();
    }));
    f().reject();
  });
  open();
  taal_index = taal_was;
}

}  // namespace
