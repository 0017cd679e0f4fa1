#include "dialogs/supply/wizard_pvkeuze_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "model/kabeltypen.h"
#include "ui/qt_vormgeving.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int vormkleur = 15724527;  // $EFEFEF

TWizard_PVkeuze_al_form* het_form = nullptr;

class QtPVkeuzeScherm final : public PVkeuzeScherm {
 public:
  int toon(PVkeuzeVenster&) override { return Wizard_PVkeuze_al_form().toon(); }
};
QtPVkeuzeScherm qt_scherm;

template <class W>
W* op(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte) {
  W* w = maak<W>(ouder, naam);
  plaats(w, links, boven, breedte, hoogte);
  return w;
}

QComboBox* lijst(QWidget* ouder, const char* naam, int links, int boven, int breedte) {
  auto* c = op<QComboBox>(ouder, naam, links, boven, breedte, 22);
  c->setEditable(true);
  return c;
}

QWidget* paneel(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte) {
  auto* p = op<QWidget>(ouder, naam, links, boven, breedte, hoogte);
  p->setAutoFillBackground(true);
  return p;
}

void zet_tekst(QLineEdit* e, const QString& t) {
  if (e->text() != t) e->setText(t);
}

void zet_lijsttekst(QComboBox* c, int index, const QString& t) {
  const QSignalBlocker blok(c);
  c->setCurrentIndex(index);
  c->setEditText(t);
}

}  // namespace

TWizard_PVkeuze_al_form::TWizard_PVkeuze_al_form(QWidget* parent) : HelpDialoog(parent, Qt::Tool), v_(pv_venster) {
  setObjectName(QStringLiteral("TWizard_PVkeuze_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);
  zet_achtergrond(this, vormkleur);

  L_info = op<QLabel>(this, "L_info", 8, 6, 624, 34);
  L_info->setWordWrap(true);
  L_info->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  P_PVkeuze = paneel(this, "P_PVkeuze", 8, 44, 624, 92);
  RG_PVkeuze = op<RadioGroep>(P_PVkeuze, "RG_PVkeuze", 6, 4, 612, 84);

  P_basis_geg = paneel(this, "P_basis_geg", 8, 142, 624, 236);
  QWidget* b = P_basis_geg;
  L_piekvermogen1 = op<QLabel>(b, "L_piekvermogen1", 8, 10, 244, 18);
  E_piekvermogen = op<QLineEdit>(b, "E_piekvermogen", 256, 8, 80, 22);
  L_piekvermogen2 = op<QLabel>(b, "L_piekvermogen2", 342, 10, 76, 18);
  RB_invoerstroom = op<QRadioButton>(b, "RB_invoerstroom", 426, 4, 190, 18);
  RB_invoervermogen = op<QRadioButton>(b, "RB_invoervermogen", 426, 22, 190, 18);
  L_Unet1 = op<QLabel>(b, "L_Unet1", 8, 42, 244, 18);
  E_Unet = op<QLineEdit>(b, "E_Unet", 256, 40, 80, 22);
  L_Unet2 = op<QLabel>(b, "L_Unet2", 342, 42, 180, 18);
  L_K_factor_ivm_Unet = op<QLabel>(b, "L_K_factor_ivm_Unet", 8, 68, 244, 18);
  E_K_factor_ivm_Unet = op<QLineEdit>(b, "E_K_factor_ivm_Unet", 256, 66, 80, 22);
  L_cosphi = op<QLabel>(b, "L_cosphi", 8, 94, 244, 18);
  E_cosphi = op<QLineEdit>(b, "E_cosphi", 256, 92, 80, 22);
  L_rendementomvormer1 = op<QLabel>(b, "L_rendementomvormer1", 8, 120, 244, 18);
  E_rendementomvormer = op<QLineEdit>(b, "E_rendementomvormer", 256, 118, 80, 22);
  L_rendementomvormer2 = op<QLabel>(b, "L_rendementomvormer2", 342, 120, 30, 18);
  L_werkelijkeopbrengst1 = op<QLabel>(b, "L_werkelijkeopbrengst1", 8, 146, 244, 18);
  E_werkelijkeopbrengst = op<QLineEdit>(b, "E_werkelijkeopbrengst", 256, 144, 80, 22);
  L_werkelijkeopbrengst2 = op<QLabel>(b, "L_werkelijkeopbrengst2", 342, 146, 30, 18);
  CB_fasen_is_3 = op<QCheckBox>(b, "CB_fasen_is_3", 8, 172, 300, 18);
  CB_berekenenopbasisIbipvI2 = op<QCheckBox>(b, "CB_berekenenopbasisIbipvI2", 8, 196, 608, 34);

  P_schakeling = paneel(this, "P_schakeling", 8, 384, 624, 30);
  CB_automaat_is_DC_geschikt = op<QCheckBox>(P_schakeling, "CB_automaat_is_DC_geschikt", 8, 6, 400, 18);

  P_kabel_konstruktie = paneel(this, "P_kabel_konstruktie", 8, 420, 624, 64);
  QWidget* k = P_kabel_konstruktie;
  L_max_core_temp1 = op<QLabel>(k, "L_max_core_temp1", 8, 8, 244, 18);
  CbB_max_core_temp = lijst(k, "CbB_max_core_temp", 256, 6, 100);
  L_max_core_temp2 = op<QLabel>(k, "L_max_core_temp2", 362, 8, 40, 18);
  L_kabeltype = op<QLabel>(k, "L_kabeltype", 8, 36, 100, 18);
  CbB_type_kabel = op<QComboBox>(k, "CbB_type_kabel", 112, 34, 440, 22);
  B_type_kabel = op<QPushButton>(k, "B_type_kabel", 558, 34, 30, 22);

  P_kabel_params = paneel(this, "P_kabel_params", 8, 490, 624, 64);
  QWidget* q = P_kabel_params;
  L_harmonische1 = op<QLabel>(q, "L_harmonische1", 8, 8, 244, 18);
  CbB_harmonischen = lijst(q, "CbB_harmonischen", 256, 6, 80);
  L_harmonische2 = op<QLabel>(q, "L_harmonische2", 342, 8, 30, 18);
  L_omgevingstemp1 = op<QLabel>(q, "L_omgevingstemp1", 8, 36, 244, 18);
  CbB_omg_temp = lijst(q, "CbB_omg_temp", 256, 34, 80);
  L_omgevingstemp2 = op<QLabel>(q, "L_omgevingstemp2", 342, 36, 40, 18);

  B_close = op<QPushButton>(this, "B_close", 452, 562, 86, 27);
  B_cancel = op<QPushButton>(this, "B_cancel", 546, 562, 86, 27);
  for (QPushButton* p : {B_close, B_cancel, B_type_kabel}) p->setAutoDefault(false);
  setFixedSize(schaal(640), schaal(598));

  const auto handel = [this](void (*h)()) {
    return [this, h] {
      lees_form();
      h();
      vul_form();
    };
  };
  connect(RG_PVkeuze, &RadioGroep::gekozen, this, [this](int index) {
    lees_form();
    zet_PVkeuze(index);
    vul_form();
  });
  connect(RB_invoerstroom, &QRadioButton::clicked, this, handel(pv_RB_invoerstroomClick));
  connect(RB_invoervermogen, &QRadioButton::clicked, this, handel(pv_RB_invoervermogenClick));
  connect(CB_fasen_is_3, &QCheckBox::clicked, this, handel(pv_CB_fasen_is_3Click));
  const auto harmonischen = [this] {
    lees_form();
    pv_CbB_harmonischenChange();
  };
  connect(CbB_harmonischen, &QComboBox::textActivated, this, harmonischen);
  connect(CbB_harmonischen->lineEdit(), &QLineEdit::textEdited, this, harmonischen);
  connect(CbB_max_core_temp, &QComboBox::activated, this, handel(pv_CbB_max_core_tempClick));
  connect(CbB_omg_temp, &QComboBox::activated, this, handel(pv_CbB_omg_tempChange));
  connect(CbB_omg_temp->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (!CbB_omg_temp->lineEdit()->isModified()) return;
    CbB_omg_temp->lineEdit()->setModified(false);
    lees_form();
    pv_CbB_omg_tempChange();
    vul_form();
  });
  connect(CbB_type_kabel, &QComboBox::activated, this, handel(pv_CbB_type_kabelChange));
  connect(B_type_kabel, &QPushButton::clicked, this, [this] {
    lees_form();
    const QPoint p = CbB_type_kabel->mapToGlobal(QPoint(0, 0));
    pv_B_type_kabelClick(p.x() + schaal(40), p.y() - 400);
    vul_form();
  });
  koppel_sluitknoppen(this, B_close, B_cancel, [this] { lees_form(); });

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
  for (QWidget* p : {P_basis_geg, P_schakeling, P_kabel_konstruktie, P_kabel_params}) p->setVisible(false);
}

void TWizard_PVkeuze_al_form::vul_kabeltypen() {
  const int taal = taal_index >= 0 && taal_index <= 6 ? taal_index : 1;
  QStringList namen{QString()};
  for (int i = 1; i <= aantal_kabeltypen && i <= max_kabeltypen; ++i) namen << kabeltypen.omschr[i][taal];
  QStringList nu;
  for (int i = 0; i < CbB_type_kabel->count(); ++i) nu << CbB_type_kabel->itemText(i);
  if (nu == namen) return;
  const QSignalBlocker blok(CbB_type_kabel);
  CbB_type_kabel->clear();
  CbB_type_kabel->addItems(namen);
}

void TWizard_PVkeuze_al_form::lees_form() {
  v_.RG_PVkeuze = RG_PVkeuze->itemIndex();
  v_.E_piekvermogen = E_piekvermogen->text();
  v_.E_Unet = E_Unet->text();
  v_.E_K_factor_ivm_Unet = E_K_factor_ivm_Unet->text();
  v_.E_cosphi = E_cosphi->text();
  v_.E_rendementomvormer = E_rendementomvormer->text();
  v_.E_werkelijkeopbrengst = E_werkelijkeopbrengst->text();
  v_.CB_fasen_is_3 = CB_fasen_is_3->isChecked();
  v_.CB_berekenenopbasisIbipvI2 = CB_berekenenopbasisIbipvI2->isChecked();
  v_.CB_automaat_is_DC_geschikt = CB_automaat_is_DC_geschikt->isChecked();
  v_.CbB_max_core_temp_index = CbB_max_core_temp->currentText() == CbB_max_core_temp->itemText(0) ? 0 : -1;
  v_.CbB_max_core_temp = CbB_max_core_temp->currentText();
  v_.CbB_type_kabel_index = CbB_type_kabel->currentIndex();
  v_.CbB_harmonischen = CbB_harmonischen->currentText();
  v_.CbB_omg_temp = CbB_omg_temp->currentText();
}

void TWizard_PVkeuze_al_form::vul_form() {
  vul_kabeltypen();
  zet_achtergrond(P_PVkeuze, v_.kleur_keuze);
  zet_achtergrond(P_basis_geg, v_.kleur_basis);
  zet_achtergrond(P_schakeling, v_.kleur_schakeling);
  zet_achtergrond(P_kabel_konstruktie, v_.kleur_konstruktie);
  zet_achtergrond(P_kabel_params, v_.kleur_params);
  RG_PVkeuze->setItemIndex(v_.RG_PVkeuze);
  for (QWidget* p : {P_basis_geg, P_schakeling, P_kabel_konstruktie, P_kabel_params})
    p->setVisible(v_.panelen_zichtbaar);
  const auto toon = [](bool aan, std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->setVisible(aan);
  };
  toon(v_.piek_Visible, {L_piekvermogen1, E_piekvermogen, L_piekvermogen2, RB_invoerstroom, RB_invoervermogen});
  toon(v_.Unet_Visible, {L_Unet1, E_Unet, L_Unet2});
  toon(v_.K_Visible, {L_K_factor_ivm_Unet, E_K_factor_ivm_Unet});
  toon(v_.cosphi_Visible, {L_cosphi, E_cosphi});
  toon(v_.rendement_Visible, {L_rendementomvormer1, E_rendementomvormer, L_rendementomvormer2});
  toon(v_.opbrengst_Visible, {L_werkelijkeopbrengst1, E_werkelijkeopbrengst, L_werkelijkeopbrengst2});
  toon(v_.fasen_Visible, {CB_fasen_is_3});
  // The shown rows close up, so that a kind of cable shows no gaps.
  struct Rij {
    bool zichtbaar;
    std::initializer_list<QWidget*> widgets;
    int hoogte;
  };
  const Rij rijen[] = {{v_.Unet_Visible, {L_Unet1, E_Unet, L_Unet2}, 26},
                       {v_.K_Visible, {L_K_factor_ivm_Unet, E_K_factor_ivm_Unet}, 26},
                       {v_.cosphi_Visible, {L_cosphi, E_cosphi}, 26},
                       {v_.rendement_Visible, {L_rendementomvormer1, E_rendementomvormer, L_rendementomvormer2}, 26},
                       {v_.opbrengst_Visible, {L_werkelijkeopbrengst1, E_werkelijkeopbrengst, L_werkelijkeopbrengst2}, 26},
                       {v_.fasen_Visible, {CB_fasen_is_3}, 24},
                       {true, {CB_berekenenopbasisIbipvI2}, 0}};
  int y = 40;
  for (const Rij& r : rijen) {
    if (!r.zichtbaar) continue;
    for (QWidget* w : r.widgets) w->move(w->x(), schaal(y + (qobject_cast<QLineEdit*>(w) ? 0 : 2)));
    y += r.hoogte;
  }
  toon(v_.dc_automaat_Visible, {CB_automaat_is_DC_geschikt});
  toon(v_.max_core_temp_Visible, {L_max_core_temp1, CbB_max_core_temp, L_max_core_temp2});
  toon(v_.type_kabel_Visible, {L_kabeltype, CbB_type_kabel, B_type_kabel});
  zet_tekst(E_piekvermogen, v_.E_piekvermogen);
  L_piekvermogen2->setText(v_.L_piekvermogen2);
  RB_invoerstroom->setChecked(v_.RB_invoerstroom);
  RB_invoervermogen->setChecked(!v_.RB_invoerstroom);
  zet_tekst(E_Unet, v_.E_Unet);
  L_Unet2->setText(v_.L_Unet2);
  zet_tekst(E_K_factor_ivm_Unet, v_.E_K_factor_ivm_Unet);
  zet_tekst(E_cosphi, v_.E_cosphi);
  zet_tekst(E_rendementomvormer, v_.E_rendementomvormer);
  zet_tekst(E_werkelijkeopbrengst, v_.E_werkelijkeopbrengst);
  CB_fasen_is_3->setChecked(v_.CB_fasen_is_3);
  CB_berekenenopbasisIbipvI2->setChecked(v_.CB_berekenenopbasisIbipvI2);
  CB_automaat_is_DC_geschikt->setChecked(v_.CB_automaat_is_DC_geschikt);
  zet_lijsttekst(CbB_max_core_temp, v_.CbB_max_core_temp_index == 0 ? 0 : -1,
                 v_.CbB_max_core_temp_index == 0 ? CbB_max_core_temp->itemText(0) : v_.CbB_max_core_temp);
  L_max_core_temp2->setText(v_.L_max_core_temp2);
  {
    const QSignalBlocker blok(CbB_type_kabel);
    CbB_type_kabel->setCurrentIndex(v_.CbB_type_kabel_index < CbB_type_kabel->count() ? v_.CbB_type_kabel_index : 0);
  }
  zet_lijsttekst(CbB_harmonischen, CbB_harmonischen->findText(v_.CbB_harmonischen), v_.CbB_harmonischen);
  zet_lijsttekst(CbB_omg_temp, CbB_omg_temp->findText(v_.CbB_omg_temp.rightJustified(3)), v_.CbB_omg_temp);
  L_omgevingstemp2->setText(v_.L_omgevingstemp2);
}

int TWizard_PVkeuze_al_form::toon() {
  // The marked kind, the fields and the panels stay as the last run left them until a kind is clicked.
  const int gemarkeerd = RG_PVkeuze->itemIndex();
  vul_kabeltypen();
  zet_achtergrond(P_PVkeuze, v_.kleur_keuze);
  {
    const QSignalBlocker blok(RG_PVkeuze);
    RG_PVkeuze->setItemIndex(gemarkeerd);
  }
  const int r = exec() == 1 ? 1 : 2;
  return r;
}

TWizard_PVkeuze_al_form& Wizard_PVkeuze_al_form() {
  return enige_form(het_form);
}

void installeer_wizard_pvkeuze_form() {
  installeer_wizard_pvkeuze_scherm(&qt_scherm);
}
