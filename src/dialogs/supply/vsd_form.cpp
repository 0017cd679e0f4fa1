#include "dialogs/supply/vsd_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "dialogs/supply/stepup_form.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int vormkleur = 15724527;  // $EFEFEF
constexpr int lijn_x = 40;           // the sketch's supply line

TEdit_vsd_al_form* vsd_form = nullptr;
TEdit_softstarter_al_form* softstarter_form = nullptr;

class QtVsdScherm final : public VsdScherm {
 public:
  int toon(VsdVenster&) override { return Edit_vsd_al_form().toon(); }
};
QtVsdScherm qt_vsd_scherm;

class QtSoftstarterScherm final : public SoftstarterScherm {
 public:
  int toon(SoftstarterVenster&) override { return Edit_softstarter_al_form().toon(); }
};
QtSoftstarterScherm qt_softstarter_scherm;

// The sketch's panel: the busbar and the line down to the motor.
class Schets : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(schaal(10), schaal(24), schaal(110), schaal(24));
    p.drawLine(schaal(lijn_x), schaal(24), schaal(lijn_x), schaal(380));
  }
};

Stepupsymbool* symbool(QWidget* ouder, const char* naam, Stepupsymbool::Soort soort, int boven, int hoogte) {
  auto* s = new Stepupsymbool(ouder, soort);
  s->setObjectName(QLatin1String(naam));
  plaats(s, lijn_x - 20, boven, 40, hoogte);
  s->setAutoFillBackground(true);
  return s;
}

// The motor picture moves 2 pixels while the mouse is on it, and a click opens the motor tool.
class Verbruikerfilter : public QObject {
 public:
  Verbruikerfilter(QWidget* w, std::function<void()> klik) : QObject(w), w_(w), klik_(std::move(klik)) {
    w->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Enter) w_->move(w_->pos() + QPoint(2, 2));
    if (e->type() == QEvent::Leave) w_->move(w_->pos() - QPoint(2, 2));
    if (e->type() == QEvent::MouseButtonRelease) klik_();
    return false;
  }

 private:
  QWidget* w_;
  std::function<void()> klik_;
};

}  // namespace

TEdit_vsd_al_form::TEdit_vsd_al_form(QWidget* parent) : HelpDialoog(parent, Qt::Tool), v_(vsd_venster) {
  setObjectName(QStringLiteral("TEdit_vsd_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);
  zet_achtergrond(this, vormkleur);

  P_schets = new Schets(this);
  P_schets->setObjectName(QStringLiteral("P_schets"));
  P_schets->setFrameShape(QFrame::Panel);
  P_schets->setFrameShadow(QFrame::Sunken);
  P_schets->setAutoFillBackground(true);
  plaats(P_schets, 8, 8, 250, 430);
  zet_achtergrond(P_schets, 0x00FFFFFF);
  P_Unet = maak_op<QLabel>(P_schets, "P_Unet", 120, 14, 120, 18);
  L_Unet = maak_op<QLabel>(P_Unet, "L_Unet", 0, 0, 120, 18);
  IMG_vsd1 = symbool(P_schets, "IMG_vsd1", Stepupsymbool::vsd, 36, 40);
  IMG_stepup = symbool(P_schets, "IMG_stepup", Stepupsymbool::trafo, 80, 64);
  L_Stepup = maak_op<QLabel>(P_schets, "L_Stepup", 66, 102, 60, 16);
  L_Stepup->setText(QStringLiteral("stepup"));
  L_stepup_prim_V = maak_op<QLabel>(P_schets, "L_stepup_prim_V", 130, 84, 110, 16);
  L_stepup_sec_V = maak_op<QLabel>(P_schets, "L_stepup_sec_V", 130, 124, 110, 16);
  IMG_vsd2 = symbool(P_schets, "IMG_vsd2", Stepupsymbool::vsd, 148, 40);
  L_Hz_voedingskabel = maak_op<QLabel>(P_schets, "L_Hz_voedingskabel", 60, 200, 180, 48);
  L_Hz_motorkabel = maak_op<QLabel>(P_schets, "L_Hz_motorkabel", 60, 250, 180, 48);
  for (QLabel* l : {L_Hz_voedingskabel, L_Hz_motorkabel}) l->setWordWrap(true);
  IMG_vsd3 = symbool(P_schets, "IMG_vsd3", Stepupsymbool::vsd, 320, 40);
  IMG_verbruiker = symbool(P_schets, "IMG_verbruiker", Stepupsymbool::motor, 366, 40);
  L_kW = maak_op<QLabel>(P_schets, "L_kW", 70, 378, 160, 16);

  constexpr int rechts = 266, breedte = 600, lb = 330, veld = 336, eenheid = 422;
  P_vsd = maak_paneel(this, "P_vsd", rechts, 8, breedte, 212);
  L_overbelasting1 = maak_op<QLabel>(P_vsd, "L_overbelasting1", 8, 8, lb, 18);
  L_overbelasting2 = maak_op<QLabel>(P_vsd, "L_overbelasting2", veld, 8, breedte - veld - 8, 18);
  L_fo_kortsl_begrenzing1 = maak_op<QLabel>(P_vsd, "L_fo_kortsl_begrenzing1", 8, 36, lb, 18);
  E_fo_kortsl_begrenzing = maak_op<QLineEdit>(P_vsd, "E_fo_kortsl_begrenzing", veld, 34, 80, 21);
  L_fo_kortsl_begrenzing2 = maak_op<QLabel>(P_vsd, "L_fo_kortsl_begrenzing2", eenheid, 36, 110, 18);
  L_aanloopstroom1 = maak_op<QLabel>(P_vsd, "L_aanloopstroom1", 8, 64, lb, 18);
  E_aanloopstroom = maak_op<QLineEdit>(P_vsd, "E_aanloopstroom", veld, 62, 80, 21);
  L_aanloopstroom2 = maak_op<QLabel>(P_vsd, "L_aanloopstroom2", eenheid, 64, 110, 18);
  L_cosinus_prim = maak_op<QLabel>(P_vsd, "L_cosinus_prim", 8, 92, lb, 18);
  E_cosinus = maak_op<QLineEdit>(P_vsd, "E_cosinus", veld, 90, 80, 21);
  L_cosinus_sec1 = maak_op<QLabel>(P_vsd, "L_cosinus_sec1", 8, 120, lb, 18);
  L_cosinus_sec2 = maak_op<QLabel>(P_vsd, "L_cosinus_sec2", veld, 120, breedte - veld - 8, 18);
  L_harmonische_prim1 = maak_op<QLabel>(P_vsd, "L_harmonische_prim1", 8, 150, lb, 18);
  CbB_harmonische_prim = maak_op<QComboBox>(P_vsd, "CbB_harmonische_prim", veld, 148, 80, 22);
  L_harmonische_prim2 = maak_op<QLabel>(P_vsd, "L_harmonische_prim2", eenheid, 150, 20, 18);
  L_harmonische_sec1 = maak_op<QLabel>(P_vsd, "L_harmonische_sec1", 8, 180, lb, 18);
  CbB_harmonische_sec = maak_op<QComboBox>(P_vsd, "CbB_harmonische_sec", veld, 178, 80, 22);
  L_harmonische_sec2 = maak_op<QLabel>(P_vsd, "L_harmonische_sec2", eenheid, 180, 20, 18);
  for (QLabel* l : {L_harmonische_prim2, L_harmonische_sec2}) l->setText(QStringLiteral("%"));
  for (QComboBox* c : {CbB_harmonische_prim, CbB_harmonische_sec}) c->setEditable(true);

  P_default = maak_paneel(this, "P_default", rechts, 226, breedte, 100);
  L_als = maak_op<QLabel>(P_default, "L_als", 8, 6, 200, 18);
  CB_fo_ingangsfilteraanwezig = maak_op<QCheckBox>(P_default, "CB_fo_ingangsfilteraanwezig", 8, 28, 260, 20);
  CB_fo_ingangsactieffilteraanwezig = maak_op<QCheckBox>(P_default, "CB_fo_ingangsactieffilteraanwezig", 8, 50, 260, 20);
  CB_fo_ingang12diodes = maak_op<QCheckBox>(P_default, "CB_fo_ingang12diodes", 8, 72, 260, 20);
  CB_fo_uitgangsfilteraanwezig = maak_op<QCheckBox>(P_default, "CB_fo_uitgangsfilteraanwezig", 276, 28, 256, 20);
  B_default = maak_op<QPushButton>(P_default, "B_default", 336, 64, 196, 27);

  // The screen of the calculated cable: the supply cable's or the motor cable's, never both.
  P_voedingskabel = maak_paneel(this, "P_voedingskabel", rechts, 332, breedte, 50);
  L_voedingskabelafscherming = maak_op<QLabel>(P_voedingskabel, "L_voedingskabelafscherming", 8, 6, 220, 18);
  CbB_voedingskabelafscherming = maak_op<QComboBox>(P_voedingskabel, "CbB_voedingskabelafscherming", 232, 4, 220, 22);
  B_afscherming_info = maak_op<QPushButton>(P_voedingskabel, "B_afscherming_info", 458, 4, 22, 22);
  L_voedingskabelafscherming_vast = maak_op<QLabel>(P_voedingskabel, "L_voedingskabelafscherming_vast", 232, 28, 220, 16);
  P_motorkabel = maak_paneel(this, "P_motorkabel", rechts, 332, breedte, 50);
  L_motorkabelafscherming = maak_op<QLabel>(P_motorkabel, "L_motorkabelafscherming", 8, 6, 220, 18);
  CbB_motorkabelafscherming = maak_op<QComboBox>(P_motorkabel, "CbB_motorkabelafscherming", 232, 4, 220, 22);
  Button1 = maak_op<QPushButton>(P_motorkabel, "Button1", 458, 4, 22, 22);
  L_motorkabelafscherming_vast = maak_op<QLabel>(P_motorkabel, "L_motorkabelafscherming_vast", 232, 28, 220, 16);
  for (QPushButton* b : {B_afscherming_info, Button1}) b->setText(QStringLiteral("i"));

  B_cancel = maak_op<QPushButton>(this, "B_cancel", rechts + breedte - 2 * 96 - 6, 392, 96, 27);
  B_close = maak_op<QPushButton>(this, "B_close", rechts + breedte - 96, 392, 96, 27);
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  B_close->setDefault(true);
  setFixedSize(schaal(rechts + breedte + 8), schaal(446));

  connect(B_default, &QPushButton::clicked, this, [this] { handel(vsd_B_defaultClick); });
  const std::pair<QCheckBox*, int> filters[] = {{CB_fo_ingangsfilteraanwezig, 0},
                                                {CB_fo_ingangsactieffilteraanwezig, 1},
                                                {CB_fo_ingang12diodes, 2},
                                                {CB_fo_uitgangsfilteraanwezig, 3}};
  for (auto [cb, welke] : filters)
    connect(cb, &QCheckBox::clicked, this, [this, welke = welke] { handel([welke] { vsd_filterClick(welke); }); });
  connect(CbB_voedingskabelafscherming, &QComboBox::activated, this,
          [this](int) { handel([] { vsd_CbB_afschermingChange(true); }); });
  connect(CbB_motorkabelafscherming, &QComboBox::activated, this,
          [this](int) { handel([] { vsd_CbB_afschermingChange(false); }); });
  for (QPushButton* b : {B_afscherming_info, Button1})
    connect(b, &QPushButton::clicked, this, [] { vsd_B_afscherming_infoClick(); });
  new Verbruikerfilter(IMG_verbruiker, [this] { handel(vsd_IMG_verbruikerClick); });
  koppel_sluitknoppen(this, B_close, B_cancel, [this] { lees_form(); });

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

template <class F>
void TEdit_vsd_al_form::handel(F handler) {
  if (bezig_) return;
  bezig_ = true;
  lees_form();
  handler();
  vul_form();
  bezig_ = false;
}

void TEdit_vsd_al_form::vul_form() {
  const QSignalBlocker b1(CbB_harmonische_prim), b2(CbB_harmonische_sec), b3(CbB_voedingskabelafscherming),
      b4(CbB_motorkabelafscherming);
  zet_achtergrond(P_vsd, v_.kleur_vsd);
  zet_achtergrond(P_default, v_.kleur_vsd);
  zet_achtergrond(P_voedingskabel, v_.kleur_kabel);
  zet_achtergrond(P_motorkabel, v_.kleur_kabel);
  E_fo_kortsl_begrenzing->setText(v_.E_fo_kortsl_begrenzing);
  E_cosinus->setText(v_.E_cosinus);
  E_aanloopstroom->setText(v_.E_aanloopstroom);
  CbB_harmonische_prim->setEditText(v_.CbB_harmonische_prim);
  CbB_harmonische_sec->setEditText(v_.CbB_harmonische_sec);
  CB_fo_ingangsfilteraanwezig->setChecked(v_.CB_fo_ingangsfilteraanwezig);
  CB_fo_ingangsactieffilteraanwezig->setChecked(v_.CB_fo_ingangsactieffilteraanwezig);
  CB_fo_ingang12diodes->setChecked(v_.CB_fo_ingang12diodes);
  CB_fo_uitgangsfilteraanwezig->setChecked(v_.CB_fo_uitgangsfilteraanwezig);
  CbB_voedingskabelafscherming->setCurrentIndex(v_.CbB_voedingskabelafscherming);
  CbB_motorkabelafscherming->setCurrentIndex(v_.CbB_motorkabelafscherming);
  L_voedingskabelafscherming_vast->setText(v_.L_voedingskabelafscherming_vast);
  L_voedingskabelafscherming_vast->setVisible(!v_.L_voedingskabelafscherming_vast.isEmpty());
  L_motorkabelafscherming_vast->setText(v_.L_motorkabelafscherming_vast);
  L_motorkabelafscherming_vast->setVisible(!v_.L_motorkabelafscherming_vast.isEmpty());

  for (QWidget* w : std::initializer_list<QWidget*>{L_overbelasting2, E_fo_kortsl_begrenzing, L_fo_kortsl_begrenzing2,
                                                   L_harmonische_sec1, L_harmonische_sec2, CbB_harmonische_sec})
    w->setEnabled(v_.in_verdeler);
  for (QWidget* w : std::initializer_list<QWidget*>{L_harmonische_prim1, L_harmonische_prim2, CbB_harmonische_prim})
    w->setEnabled(v_.naast_motor);

  P_schets->setVisible(v_.toon);
  P_voedingskabel->setVisible(v_.toon && v_.voedingskabel_zichtbaar);
  P_motorkabel->setVisible(v_.toon && v_.motorkabel_zichtbaar);
  L_Hz_voedingskabel->setVisible(v_.voedingskabel_zichtbaar);
  L_Hz_motorkabel->setVisible(v_.motorkabel_zichtbaar);
  for (QWidget* w : std::initializer_list<QWidget*>{IMG_stepup, L_stepup_prim_V, L_stepup_sec_V, L_Stepup})
    w->setVisible(v_.stepup_zichtbaar);
  P_Unet->setVisible(v_.Unet_zichtbaar);
  IMG_vsd1->setVisible(v_.vsd1);
  IMG_vsd2->setVisible(v_.vsd2);
  IMG_vsd3->setVisible(v_.vsd3);
  L_Unet->setText(v_.L_Unet);
  L_stepup_prim_V->setText(v_.L_stepup_prim_V);
  L_stepup_sec_V->setText(v_.L_stepup_sec_V);
  L_kW->setText(v_.L_kW);
}

void TEdit_vsd_al_form::lees_form() {
  v_.E_fo_kortsl_begrenzing = E_fo_kortsl_begrenzing->text();
  v_.E_cosinus = E_cosinus->text();
  v_.E_aanloopstroom = E_aanloopstroom->text();
  v_.CbB_harmonische_prim = CbB_harmonische_prim->currentText();
  v_.CbB_harmonische_sec = CbB_harmonische_sec->currentText();
  v_.CB_fo_ingangsfilteraanwezig = CB_fo_ingangsfilteraanwezig->isChecked();
  v_.CB_fo_ingangsactieffilteraanwezig = CB_fo_ingangsactieffilteraanwezig->isChecked();
  v_.CB_fo_ingang12diodes = CB_fo_ingang12diodes->isChecked();
  v_.CB_fo_uitgangsfilteraanwezig = CB_fo_uitgangsfilteraanwezig->isChecked();
  v_.CbB_voedingskabelafscherming = CbB_voedingskabelafscherming->currentIndex();
  v_.CbB_motorkabelafscherming = CbB_motorkabelafscherming->currentIndex();
}

int TEdit_vsd_al_form::toon() {
  vul_form();
  if (E_fo_kortsl_begrenzing->isEnabled())
    E_fo_kortsl_begrenzing->setFocus();
  else
    B_close->setFocus();
  return exec() == 1 ? 1 : 2;
}

TEdit_softstarter_al_form::TEdit_softstarter_al_form(QWidget* parent)
    : HelpDialoog(parent, Qt::Tool), v_(softstarter_venster) {
  setObjectName(QStringLiteral("TEdit_softstarter_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);
  zet_achtergrond(this, vormkleur);

  P_softstarter = maak_paneel(this, "P_softstarter", 8, 8, 400, 40);
  L_aanloopstroom1 = maak_op<QLabel>(P_softstarter, "L_aanloopstroom1", 8, 11, 150, 18);
  E_aanloopstroom = maak_op<QLineEdit>(P_softstarter, "E_aanloopstroom", 164, 9, 70, 21);
  L_aanloopstroom2 = maak_op<QLabel>(P_softstarter, "L_aanloopstroom2", 240, 11, 150, 18);
  P_default = maak_paneel(this, "P_default", 8, 54, 400, 150);
  L_als = maak_op<QLabel>(P_default, "L_als", 8, 6, 200, 18);
  CB_1_1fasegeschakeld = maak_op<QCheckBox>(P_default, "CB_1_1fasegeschakeld", 8, 28, 384, 20);
  CB_1fasegeschakeld = maak_op<QCheckBox>(P_default, "CB_1fasegeschakeld", 8, 50, 384, 20);
  CB_2fasegeschakeld = maak_op<QCheckBox>(P_default, "CB_2fasegeschakeld", 8, 72, 384, 20);
  CB_3fasegeschakeld = maak_op<QCheckBox>(P_default, "CB_3fasegeschakeld", 8, 94, 384, 20);
  B_default = maak_op<QPushButton>(P_default, "B_default", 204, 116, 188, 27);
  B_cancel = maak_op<QPushButton>(this, "B_cancel", 8 + 400 - 2 * 96 - 6, 212, 96, 27);
  B_close = maak_op<QPushButton>(this, "B_close", 8 + 400 - 96, 212, 96, 27);
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  B_close->setDefault(true);
  setFixedSize(schaal(416), schaal(248));

  connect(B_default, &QPushButton::clicked, this, [this] {
    lees_form();
    softstarter_B_defaultClick();
    vul_form();
  });
  const std::pair<QCheckBox*, int> vakjes[] = {
      {CB_1_1fasegeschakeld, 0}, {CB_1fasegeschakeld, 1}, {CB_2fasegeschakeld, 2}, {CB_3fasegeschakeld, 3}};
  for (auto [cb, welke] : vakjes)
    connect(cb, &QCheckBox::clicked, this, [this, welke = welke] {
      lees_form();
      softstarter_CBClick(welke);
      vul_form();
    });
  koppel_sluitknoppen(this, B_close, B_cancel, [this] { lees_form(); });

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TEdit_softstarter_al_form::vul_form() {
  zet_achtergrond(P_softstarter, v_.kleur);
  zet_achtergrond(P_default, v_.kleur);
  E_aanloopstroom->setText(v_.E_aanloopstroom);
  CB_1_1fasegeschakeld->setChecked(v_.CB_1_1fasegeschakeld);
  CB_1fasegeschakeld->setChecked(v_.CB_1fasegeschakeld);
  CB_2fasegeschakeld->setChecked(v_.CB_2fasegeschakeld);
  CB_3fasegeschakeld->setChecked(v_.CB_3fasegeschakeld);
}

void TEdit_softstarter_al_form::lees_form() {
  v_.E_aanloopstroom = E_aanloopstroom->text();
  v_.CB_1_1fasegeschakeld = CB_1_1fasegeschakeld->isChecked();
  v_.CB_1fasegeschakeld = CB_1fasegeschakeld->isChecked();
  v_.CB_2fasegeschakeld = CB_2fasegeschakeld->isChecked();
  v_.CB_3fasegeschakeld = CB_3fasegeschakeld->isChecked();
}

int TEdit_softstarter_al_form::toon() {
  vul_form();
  E_aanloopstroom->setFocus();
  if (exec() != 1) {
    // The boxes keep their state from one use to the next, also after Cancel.
    lees_form();
    return 2;
  }
  return 1;
}

TEdit_vsd_al_form& Edit_vsd_al_form() {
  return enige_form(vsd_form);
}

TEdit_softstarter_al_form& Edit_softstarter_al_form() {
  return enige_form(softstarter_form);
}

void installeer_vsd_forms() {
  installeer_vsd_scherm(&qt_vsd_scherm);
  installeer_softstarter_scherm(&qt_softstarter_scherm);
}
