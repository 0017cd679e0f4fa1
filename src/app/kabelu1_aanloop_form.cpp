// The power and motor panel (P_wijze_van_aanloop) of the calculation form.
#include <QAction>
#include <QMenu>

#include "app/kabelu1_aanloop.h"
#include "app/kabelu1_form.h"
#include "app/kabelu1_invoer.h"
#include "app/kabelu1_meldhulp.h"
#include "app/kabelu1_opbouw_form.h"
#include "common/getallen.h"
#include "common/tekstbestand.h"
#include "dialogs/supply/motorrendement.h"
#include "engine/ontwerpstroom.h"
#include "model/initialisatie.h"
#include "model/modules.h"
#include "ui/radiogroep.h"

using namespace kabelu1;

void Tkabelu1_form::bouw_aanloop() {
  QWidget* p = P_wijze_van_aanloop;
  L_vermogen1 = label(p, "L_vermogen1", 8, 11, 140);
  CbB_kw = keuzelijst(p, "CbB_kw", 150, 8, 80, true);
  L_vermogen2 = label(p, "L_vermogen2", 234, 11, 30);
  L_wijze_van_aanlopen = label(p, "L_wijze_van_aanlopen", 8, 37, 140);
  CbB_wijze_van_aanlopen = keuzelijst(p, "CbB_wijze_van_aanlopen", 150, 34, 204, false);
  L_aanloopstroom1 = label(p, "L_aanloopstroom1", 8, 63, 140);
  CbB_aanloopstroom = keuzelijst(p, "CbB_aanloopstroom", 150, 60, 70, true);
  L_aanloopstroom2 = label(p, "L_aanloopstroom2", 224, 63, 34);
  L_aanlooptijd1 = label(p, "L_aanlooptijd1", 8, 89, 140);
  CbB_aanlooptijd = keuzelijst(p, "CbB_aanlooptijd", 150, 86, 70, true);
  L_aanlooptijd2 = label(p, "L_aanlooptijd2", 224, 89, 34);
  L_rpm1 = label(p, "L_rpm1", 8, 115, 140);
  CbB_rpm = keuzelijst(p, "CbB_rpm", 150, 112, 70, true);
  L_rpm2 = label(p, "L_rpm2", 224, 115, 34);
  L_IE = label(p, "L_IE", 8, 141, 140);
  CbB_IE = keuzelijst(p, "CbB_IE", 150, 138, 70, false);
  CbB_IE->addItems(
      {QStringLiteral(" IE1"), QStringLiteral(" IE2"), QStringLiteral(" IE3"), QStringLiteral(" IE4")});
  B_motor_is_uit_standaard_reeks =
      knop(p, "B_motor_is_uit_standaard_reeks", QStringLiteral("St"), 224, 138, 24, 22);
  L_rendement_plus1 = label(p, "L_rendement_plus1", 8, 167, 140);
  SPIN_rendement_plus = draaiveld(p, "SPIN_rendement_plus", 150, 164, 70, -50, 50);
  L_rendement_plus2 = label(p, "L_rendement_plus2", 224, 167, 14);
  B_Tool_motorrendement = knop(p, "B_Tool_motorrendement", QStringLiteral("..."), 240, 164, 24, 22);
  L_asymmetrie1 = label(p, "L_asymmetrie1", 8, 193, 140);
  E_asymmetrie = invoerveld(p, "E_asymmetrie", 150, 190, 70);
  L_asymmetrie2 = label(p, "L_asymmetrie2", 224, 193, 14);
  Img_wijze_van_aanloop3 = plaatje(p, "Img_wijze_van_aanloop3", 268, 64, 86, 86);
  Img_wijze_van_aanloop3->setCursor(Qt::PointingHandCursor);

  P_voorachterFO = paneel(p, "P_voorachterFO", 8, 222, 200, 62, kleur_invoerpaneel);
  RG_voorachterFO = new RadioGroep(P_voorachterFO);
  RG_voorachterFO->setObjectName(QStringLiteral("RG_voorachterFO"));
  plaats(RG_voorachterFO, 0, 0, 200, 62);
  P_voorachterFO->hide();
  P_voorachterFO1 = paneel(p, "P_voorachterFO1", 212, 218, 146, 70, kleur_starthier);
  L_voorachterFO1 = label(P_voorachterFO1, "L_voorachterFO1", 4, 4, 138, 62);
  L_voorachterFO1->setWordWrap(true);
  P_voorachterFO1->hide();

  klik_[QStringLiteral("Img_wijze_van_aanloop3")] = [this] { Img_wijze_van_aanloop3Click(); };
  dubbelklik_[QStringLiteral("Img_wijze_van_aanloop3")] = [this] { Img_wijze_van_aanloop3DblClick(); };
}

void Tkabelu1_form::verbind_aanloop() {
  connect(CbB_wijze_van_aanlopen, &QComboBox::activated, this, [this] { CbB_wijze_van_aanlopenChange(); });
  connect(CbB_kw, &QComboBox::activated, this, [this] { CbB_kwChange(); });
  bij_typen(CbB_kw->lineEdit(), this, [this] { CbB_kwChange(); });
  connect(CbB_rpm, &QComboBox::activated, this, [this] { CbB_rpmChange(); });
  bij_typen(CbB_rpm->lineEdit(), this, [this] { CbB_rpmChange(); });
  bij_typen(E_asymmetrie, this, [this] { E_asymmetrieChange(); });
  connect(SPIN_rendement_plus, &QSpinBox::valueChanged, this, [this] { SPIN_rendement_plusChange(); });
  connect(CbB_aanloopstroom, &QComboBox::activated, this, [this] { CbB_aanloopstroomChange(); });
  bij_typen(CbB_aanloopstroom->lineEdit(), this, [this] { CbB_aanloopstroomChange(); });
  connect(CbB_aanlooptijd, &QComboBox::activated, this, [this] { CbB_aanlooptijdChange(); });
  bij_typen(CbB_aanlooptijd->lineEdit(), this, [this] { CbB_aanlooptijdChange(); });
  connect(CbB_IE, &QComboBox::activated, this, [this] { CbB_IEChange(); });
  connect(B_motor_is_uit_standaard_reeks, &QPushButton::clicked, this,
          [this] { B_motor_is_uit_standaard_reeksClick(); });
  connect(B_Tool_motorrendement, &QPushButton::clicked, this, [this] { B_Tool_motorrendementClick(); });
  // The two cables of a converter pair: the side chosen goes on show, the other is kept.
  connect(RG_voorachterFO, &RadioGroep::gekozen, this, [this](int kant) {
    met_bewaking([this, kant] {
      if (kant == 1 && fo_kabeldeel == 1) {
        bewaar_kabel_voor_FO();
        herstel_kabel_achter_FO();
      } else if (kant == 0 && fo_kabeldeel == 2) {
        bewaar_kabel_achter_FO();
        herstel_kabel_voor_FO();
      }
      toon_alle_invoergroepen();
      na_invoer();
    });
  });
}

// --- Starting method ---------------------------------------------------------------------------------

void Tkabelu1_form::do_wijze_van_aanlopen() {
  const AanloopUitkomst uitkomst =
      pas_wijze_van_aanlopen_toe(CbB_wijze_van_aanlopen->currentIndex(), !CbB_harmonischen->isHidden(),
                                 !CbB_thermisch_instelbaar->isHidden());
  if (uitkomst == AanloopUitkomst::geannuleerd) {
    toon_belasting_voeding();
    return;
  }
  if (uitkomst == AanloopUitkomst::beide_kabels) RG_voorachterFO->setItemIndex(0);
  P_voorachterFO->setVisible(fo_kabeldeel != 0);
  P_voorachterFO1->setVisible(fo_kabeldeel != 0);
  if (CbB_wijze_van_aanlopen->currentIndex() == 4) toon_gids_volgende_stap();
  toon_belasting_voeding();
  toon_kabeltype();
  toon_naast_elkaar_parallel();
  toon_veiligheid();
  na_invoer();
}

void Tkabelu1_form::zet_popup_wijze_van_aanlopen(int modus) {
  for (int i = 0; i < 7; ++i)
    PMNU_CbB_wijze_van_aanlopen[i]->setChecked(i == CbB_wijze_van_aanlopen->currentIndex());
  if (modus == 3)
    PMNU_CbB_wijze_van_aanlopenChange->popup(Img_wijze_van_aanloop3->mapToGlobal(
        QPoint(Img_wijze_van_aanloop3->width() + schaal(25), -schaal(10))));
}

void Tkabelu1_form::CbB_wijze_van_aanlopenChange() {
  met_bewaking([this] {
    do_wijze_van_aanlopen();
    toon_gids_volgende_stap();
  });
}

void Tkabelu1_form::Img_wijze_van_aanloop3Click() {
  zet_popup_wijze_van_aanlopen(3);
  toon_belasting_voeding();
}

void Tkabelu1_form::Img_wijze_van_aanloop3DblClick() {
  const int i = CbB_wijze_van_aanlopen->currentIndex();
  if (i >= 2 && i <= 5) PMNU_CbB_wijze_van_aanlopen[i]->trigger();
}

// --- Motor fields ------------------------------------------------------------------------------------

void Tkabelu1_form::CbB_kwChange() {
  met_bewaking([this] {
    toon_starthier();
    double kw = 0;
    lees_invoer_reeel(CbB_kw->currentText(), kw);
    enkel_circuit.kW = kw;
    toon_gids_volgende_stap();
    na_invoer();
  });
}

void Tkabelu1_form::CbB_rpmChange() {
  met_bewaking([this] {
    wijzig_toerental(CbB_rpm->currentText());
    toon_belasting_voeding();
    na_invoer();
  });
}

void Tkabelu1_form::E_asymmetrieChange() {
  met_bewaking([this] {
    wijzig_asymmetrie(E_asymmetrie->text());
    do_na_wijziging();
  });
}

void Tkabelu1_form::SPIN_rendement_plusChange() {
  met_bewaking([this] {
    if (!wijzig_rendement_plus(SPIN_rendement_plus->text()))
      stil(SPIN_rendement_plus, [](QSpinBox* s) { s->setValue(0); });
    na_invoer();
  });
}

void Tkabelu1_form::CbB_aanloopstroomChange() {
  met_bewaking([this] {
    const int index = CbB_aanloopstroom->findText(CbB_aanloopstroom->currentText()) == 0 ? 0 : -1;
    if (!wijzig_aanloopstroom(index, CbB_aanloopstroom->currentText())) zet_index(CbB_aanloopstroom, 0);
    na_invoer();
  });
}

void Tkabelu1_form::CbB_aanlooptijdChange() {
  met_bewaking([this] {
    const int index = CbB_aanlooptijd->findText(CbB_aanlooptijd->currentText()) == 0 ? 0 : -1;
    if (!wijzig_aanlooptijd(index, CbB_aanlooptijd->currentText())) toon_belasting_voeding();
    na_invoer();
  });
}

void Tkabelu1_form::CbB_IEChange() {
  met_bewaking([this] {
    enkel_circuit.IE = CbB_IE->currentIndex() + 1;
    na_invoer();
  });
}

void Tkabelu1_form::B_motor_is_uit_standaard_reeksClick() {
  vraag_motor_uit_standaard_reeks(enkel_circuit);
}

void Tkabelu1_form::B_Tool_motorrendementClick() {
  if (E_nom_stroom->text().endsWith(QLatin1Char('?'))) {
    meld(melding_waarschuwing, {"Graag eerst de kabel berekenen voordat u deze tool om de "
                                "rendement-correctie uit de gewenste motorstroom "
                                "te berekenen gebruik.",
                                QString(),
                                "Please calculate the cable before using this tool to calculate the "
                                "efficiency-correction from the desired "
                                "motor current.",
                                QString(),
                                "Bitte berechnen Sie zuerst das Kabel, bevor Sie dieses Werkzeug zur "
                                "Berechnung der Wirkungsgradkorrektur "
                                "aus dem gewünschten Motorstrom verwenden.",
                                QString()});
    return;
  }
  edit_motorrendement_plus(1, enkel_circuit, enkel_veiligheid);
  toon_belasting_voeding();
  na_invoer();
}
