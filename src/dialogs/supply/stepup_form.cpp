#include "dialogs/supply/stepup_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "common/woorden.h"
#include "help/helpverwijzingen.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "ui/qt_vormgeving.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int vormkleur = 15724527;  // $EFEFEF
constexpr int invoerkleur = 0x00FDFDFD;
constexpr int lijn_x = 40;  // the diagram's vertical line, in Panel1

Tedit_stepuptrafo_al_form* stepup_form = nullptr;

class QtStepupScherm final : public StepupScherm {
 public:
  int toon(StepupVenster&) override { return edit_stepuptrafo_al_form().toon(); }
};
QtStepupScherm qt_scherm;

// The diagram's panel: its vertical supply line runs from the main busbar to the circuit.
class Schemapaneel : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 2));
    const int x = schaal(lijn_x);
    p.drawLine(schaal(10), schaal(24), schaal(110), schaal(24));  // main busbar
    p.drawLine(x, schaal(24), x, height() - schaal(30));
  }
};

Stepupsymbool* symbool(QWidget* ouder, const char* naam, Stepupsymbool::Soort soort, int boven, int hoogte) {
  auto* s = new Stepupsymbool(ouder, soort);
  s->setObjectName(QLatin1String(naam));
  plaats(s, lijn_x - 20, boven, 40, hoogte);
  s->setAutoFillBackground(true);
  return s;
}

QLabel* label(QWidget* ouder, const char* naam, int links, int boven, int breedte) {
  return maak_op<QLabel>(ouder, naam, links, boven, breedte, 16);
}

}  // namespace

void Stepupsymbool::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  const int w = width(), h = height(), mx = w / 2;
  switch (soort_) {
    case kabels: {
      // The extra supply cables: a run with tick marks.
      p.drawLine(mx, 0, mx, h);
      for (int y = h / 5; y < h; y += h / 5) p.drawLine(mx - w / 6, y + h / 20, mx + w / 6, y - h / 20);
      break;
    }
    case beveiliging: {
      if (plaatje_.startsWith(QLatin1String("fuse"))) {
        p.drawLine(mx, 0, mx, h);
        p.setBrush(Qt::white);
        p.drawRect(QRect(mx - w / 6, h / 5, w / 3, h * 3 / 5));
      } else {
        // A breaker: open contact; a thermal release adds its bend, earth leakage its ring.
        p.drawLine(mx, 0, mx, h / 4);
        p.drawLine(mx, h / 4, mx + w / 4, h * 3 / 5);
        p.drawLine(mx, h * 3 / 4, mx, h);
        p.drawLine(mx - w / 10, h / 4, mx + w / 10, h / 4);
        if (plaatje_.contains(QLatin1String("therm"))) p.drawArc(QRect(mx - w / 3, h * 2 / 5, w / 5, h / 5), 90 * 16, 180 * 16);
        if (plaatje_.contains(QLatin1String("aardlek"))) p.drawEllipse(QPoint(mx, h * 7 / 8), w / 6, h / 14);
      }
      break;
    }
    case vsd: {
      p.drawLine(mx, 0, mx, h / 6);
      p.drawLine(mx, h * 5 / 6, mx, h);
      const QRect r(w / 8, h / 6, w * 3 / 4, h * 2 / 3);
      p.setBrush(Qt::white);
      p.drawRect(r);
      p.drawLine(r.bottomLeft(), r.topRight());
      p.setFont(qt_font(QStringLiteral("Arial"), 7));
      p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("~"));
      p.drawText(r.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("~"));
      break;
    }
    case trafo: {
      const int r = std::min(w, h) / 3;
      p.drawLine(mx, 0, mx, h / 2 - r * 3 / 2);
      p.drawLine(mx, h / 2 + r * 3 / 2, mx, h);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPoint(mx, h / 2 - r / 2), r, r);
      p.drawEllipse(QPoint(mx, h / 2 + r / 2), r, r);
      break;
    }
    case motor: {
      const int r = std::min(w, h) / 2 - 2;
      p.drawLine(mx, 0, mx, h / 2 - r);
      p.setBrush(Qt::white);
      p.drawEllipse(QPoint(mx, h / 2), r, r);
      p.setFont(qt_font(QStringLiteral("Arial"), 9, true));
      p.drawText(rect(), Qt::AlignCenter, QStringLiteral("M"));
      break;
    }
  }
}

Tedit_stepuptrafo_al_form::Tedit_stepuptrafo_al_form(QWidget* parent)
    : HelpDialoog(parent, Qt::Tool), v_(stepup_venster) {
  setObjectName(QStringLiteral("Tedit_stepuptrafo_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);
  zet_achtergrond(this, vormkleur);

  // The diagram, top (main busbar) to bottom (the circuit).
  auto* schema = new Schemapaneel(this);
  schema->setObjectName(QStringLiteral("Panel1"));
  schema->setFrameShape(QFrame::Panel);
  schema->setFrameShadow(QFrame::Sunken);
  schema->setAutoFillBackground(true);
  plaats(schema, 8, 8, 250, 520);
  Panel1 = schema;
  zet_achtergrond(Panel1, 0x00FFFFFF);
  L_Ik1 = label(Panel1, "L_Ik1", 10, 4, 236);
  IMG_extrakabels_prim = symbool(Panel1, "IMG_extrakabels_prim", Stepupsymbool::kabels, 34, 60);
  L_extrakabel1_prim = label(Panel1, "L_extrakabel1_prim", 66, 36, 180);
  L_extrakabel2_prim = label(Panel1, "L_extrakabel2_prim", 66, 54, 180);
  L_extrakabel3_prim = label(Panel1, "L_extrakabel3_prim", 66, 72, 180);
  P_UPS_prim = maak_op<QLabel>(Panel1, "P_UPS_prim", lijn_x - 22, 100, 44, 26);
  IMG_fuse_prim = symbool(Panel1, "IMG_fuse_prim", Stepupsymbool::beveiliging, 132, 50);
  L_zekering_prim = label(Panel1, "L_zekering_prim", 66, 148, 180);
  IMG_vsd_prim = symbool(Panel1, "IMG_vsd_prim", Stepupsymbool::vsd, 186, 40);
  L_stroom_prim = label(Panel1, "L_stroom_prim", 66, 196, 180);
  IMG_stepup = symbool(Panel1, "IMG_stepup", Stepupsymbool::trafo, 232, 70);
  IMG_extrakabels_sec = symbool(Panel1, "IMG_extrakabels_sec", Stepupsymbool::kabels, 308, 60);
  L_extrakabel1_sec = label(Panel1, "L_extrakabel1_sec", 66, 310, 180);
  L_extrakabel2_sec = label(Panel1, "L_extrakabel2_sec", 66, 328, 180);
  L_extrakabel3_sec = label(Panel1, "L_extrakabel3_sec", 66, 346, 180);
  P_UPS_sec = maak_op<QLabel>(Panel1, "P_UPS_sec", lijn_x - 22, 376, 44, 26);
  IMG_fuse_sec = symbool(Panel1, "IMG_fuse_sec", Stepupsymbool::beveiliging, 408, 50);
  L_zekering_sec = label(Panel1, "L_zekering_sec", 66, 424, 180);
  IMG_vsd_sec = symbool(Panel1, "IMG_vsd_sec", Stepupsymbool::vsd, 462, 30);
  L_stroom_sec = label(Panel1, "L_stroom_sec", 66, 470, 180);
  L_Ik2 = label(Panel1, "L_Ik2", 10, 498, 236);
  for (QLabel* u : {P_UPS_prim, P_UPS_sec}) {
    u->setFrameShape(QFrame::Box);
    u->setAlignment(Qt::AlignCenter);
    u->setAutoFillBackground(true);
  }

  constexpr int rechts = 266, breedte = 760;
  P_kVA = maak_paneel(this, "P_kVA", rechts, 8, breedte, 150);
  L_stepup1 = maak_op<QLabel>(P_kVA, "L_stepup1", 8, 6, breedte - 16, 34);
  L_stepup1->setWordWrap(true);
  CB_eriseenstepup = maak_op<QCheckBox>(P_kVA, "CB_eriseenstepup", 8, 44, 300, 20);
  E_stepup_kva = maak_op<QLineEdit>(P_kVA, "E_stepup_kva", 8, 70, 80, 21);
  L_stepup_kva2 = label(P_kVA, "L_stepup_kva2", 94, 73, 40);
  L_stepup_kva2->setText(QStringLiteral("kVA"));
  L_stepup_prim_V1 = label(P_kVA, "L_stepup_prim_V1", 8, 100, 110);
  E_stepup_prim_V = maak_op<QLineEdit>(P_kVA, "E_stepup_prim_V", 124, 97, 70, 21);
  L_stepup_prim_V2 = label(P_kVA, "L_stepup_prim_V2", 200, 100, 20);
  CB_fasen_prim_is_3 = maak_op<QCheckBox>(P_kVA, "CB_fasen_prim_is_3", 226, 98, 120, 20);
  L_stepup_sec_V1 = label(P_kVA, "L_stepup_sec_V1", 8, 126, 110);
  E_stepup_sec_V = maak_op<QLineEdit>(P_kVA, "E_stepup_sec_V", 124, 123, 70, 21);
  L_stepup_sec_V2 = label(P_kVA, "L_stepup_sec_V2", 200, 126, 20);
  CB_fasen_sec_is_3 = maak_op<QCheckBox>(P_kVA, "CB_fasen_sec_is_3", 226, 124, 120, 20);
  for (QLabel* l : {L_stepup_prim_V2, L_stepup_sec_V2}) l->setText(QStringLiteral("V"));

  P_basis_geg = maak_paneel(this, "P_basis_geg", rechts, 164, breedte, 150);
  RG_bevlgng_is_prim_op_stepup = maak_op<RadioGroep>(P_basis_geg, "RG_bevlgng_is_prim_op_stepup", 8, 4, breedte - 16, 44);
  RG_voedingskabel_is_prim_op_stepup =
      maak_op<RadioGroep>(P_basis_geg, "RG_voedingskabel_is_prim_op_stepup", 8, 52, breedte - 16, 44);
  RG_UPS_is_prim_op_stepup = maak_op<RadioGroep>(P_basis_geg, "RG_UPS_is_prim_op_stepup", 8, 100, breedte - 16, 44);
  for (RadioGroep* rg : {RG_bevlgng_is_prim_op_stepup, RG_voedingskabel_is_prim_op_stepup, RG_UPS_is_prim_op_stepup}) {
    rg->zet_items({QStringLiteral("Secundair"), QStringLiteral("Primair")});
    rg->zet_kolommen(2);
  }

  P_trafo = maak_paneel(this, "P_trafo", rechts, 320, breedte, 208);
  L_trafogegevens1 = label(P_trafo, "L_trafogegevens1", 8, 6, 300);
  CB_trafostandaardgegevens = maak_op<QCheckBox>(P_trafo, "CB_trafostandaardgegevens", 8, 26, breedte - 16, 20);
  CB_keuze_RX_berekenen_uitUk = maak_op<QCheckBox>(P_trafo, "CB_keuze_RX_berekenen_uitUk", 8, 50, breedte - 16, 20);
  L_trafo_type = label(P_trafo, "L_trafo_type", 28, 78, 130);
  CbB_type_stepuptrafo = maak_op<QComboBox>(P_trafo, "CbB_type_stepuptrafo", 164, 75, 140, 22);
  L_trafo_Uk1 = label(P_trafo, "L_trafo_Uk1", 320, 78, 40);
  L_trafo_Uk1->setText(QStringLiteral("Uk"));
  E_trafo_Uk = maak_op<QLineEdit>(P_trafo, "E_trafo_Uk", 364, 75, 60, 21);
  L_trafo_Uk2 = label(P_trafo, "L_trafo_Uk2", 430, 78, 20);
  L_trafo_Uk2->setText(QStringLiteral("%"));
  L_trafo_ksverlies1 = label(P_trafo, "L_trafo_ksverlies1", 28, 106, 130);
  E_trafo_ksverlies = maak_op<QLineEdit>(P_trafo, "E_trafo_ksverlies", 164, 103, 80, 21);
  L_trafo_ksverlies2 = label(P_trafo, "L_trafo_ksverlies2", 250, 106, 30);
  CB_keuze_RX_opgegeven = maak_op<QCheckBox>(P_trafo, "CB_keuze_RX_opgegeven", 8, 134, breedte - 16, 20);
  L_trafo_R1 = label(P_trafo, "L_trafo_R1", 28, 162, 20);
  L_trafo_R1->setText(QStringLiteral("R"));
  E_trafo_R = maak_op<QLineEdit>(P_trafo, "E_trafo_R", 52, 159, 80, 21);
  L_trafo_R2 = label(P_trafo, "L_trafo_R2", 138, 162, 30);
  L_trafo_X1 = label(P_trafo, "L_trafo_X1", 190, 162, 20);
  L_trafo_X1->setText(QStringLiteral("X"));
  E_trafo_X = maak_op<QLineEdit>(P_trafo, "E_trafo_X", 214, 159, 80, 21);
  L_trafo_X2 = label(P_trafo, "L_trafo_X2", 300, 162, 30);

  B_Cancel = maak_op<QPushButton>(this, "B_Cancel", rechts + breedte - 2 * 96 - 6, 536, 96, 27);
  B_close = maak_op<QPushButton>(this, "B_close", rechts + breedte - 96, 536, 96, 27);
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  B_close->setDefault(true);
  setFixedSize(schaal(rechts + breedte + 8), schaal(572));

  const std::pair<QLineEdit*, void (*)()> invoer[] = {{E_stepup_kva, stepup_E_stepup_kvaChange},
                                                      {E_trafo_Uk, stepup_E_trafo_UkChange},
                                                      {E_trafo_ksverlies, stepup_E_trafo_ksverliesChange},
                                                      {E_trafo_R, stepup_E_trafo_RChange},
                                                      {E_trafo_X, stepup_E_trafo_XChange}};
  for (auto [e, handler] : invoer)
    connect(e, &QLineEdit::textEdited, this, [this, handler = handler] { handel(handler); });
  // The voltages are read on OK.
  for (QLineEdit* e : {E_stepup_prim_V, E_stepup_sec_V})
    connect(e, &QLineEdit::textEdited, this, [this] { lees_form(); });
  connect(CbB_type_stepuptrafo, &QComboBox::activated, this, [this](int) { handel(stepup_CbB_type_stepuptrafoChange); });
  connect(CB_trafostandaardgegevens, &QCheckBox::clicked, this, [this] { handel([] { stepup_keuze_RXClick(0); }); });
  connect(CB_keuze_RX_berekenen_uitUk, &QCheckBox::clicked, this, [this](bool aan) {
    handel([aan] { stepup_keuze_RXClick(aan ? 1 : 0); });
  });
  connect(CB_keuze_RX_opgegeven, &QCheckBox::clicked, this, [this](bool aan) {
    handel([aan] { stepup_keuze_RXClick(aan ? 2 : 0); });
  });
  connect(CB_eriseenstepup, &QCheckBox::clicked, this, [this] { handel(stepup_CB_eriseenstepupClick); });
  for (QCheckBox* cb : {CB_fasen_prim_is_3, CB_fasen_sec_is_3})
    connect(cb, &QCheckBox::clicked, this, [this] { handel(stepup_CB_fasenClick); });
  for (RadioGroep* rg : {RG_bevlgng_is_prim_op_stepup, RG_voedingskabel_is_prim_op_stepup, RG_UPS_is_prim_op_stepup})
    connect(rg, &RadioGroep::gekozen, this, [this](int) { handel(stepup_RG_Click); });
  connect(B_close, &QPushButton::clicked, this, [this] {
    lees_form();
    done(1);
  });
  connect(B_Cancel, &QPushButton::clicked, this, [this] { done(2); });

  // No item of its own: the dialog and its controls open the help of the button that opens it, the UPS
  // choice that of the UPS button, each with its related topics.
  auto* help = new HelpBijBinnenkomst(this);
  const auto stepup = [] { zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_b_stepup")); };
  help->koppel(this, stepup);
  for (QWidget* w : findChildren<QWidget*>())
    if (!w->objectName().isEmpty()) help->koppel(w, stepup);
  const auto ups = [] { zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_b_ups")); };
  help->koppel(RG_UPS_is_prim_op_stepup, ups);
  for (QWidget* w : RG_UPS_is_prim_op_stepup->findChildren<QWidget*>()) help->koppel(w, ups);

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

template <class F>
void Tedit_stepuptrafo_al_form::handel(F handler) {
  if (bezig_) return;
  bezig_ = true;
  lees_form();
  handler();
  vul_form();
  bezig_ = false;
}

void Tedit_stepuptrafo_al_form::vul_form() {
  const QSignalBlocker b(CbB_type_stepuptrafo);
  for (QFrame* p : {P_kVA, P_trafo, P_basis_geg}) zet_achtergrond(p, v_.kleur);
  const std::pair<QLabel*, const QString*> teksten[] = {
      {L_Ik1, &v_.L_Ik1},           {L_Ik2, &v_.L_Ik2},
      {L_stroom_prim, &v_.L_stroom_prim}, {L_stroom_sec, &v_.L_stroom_sec},
      {L_zekering_prim, &v_.L_zekering}, {L_zekering_sec, &v_.L_zekering},
      {L_extrakabel1_prim, &v_.L_extrakabel[0]}, {L_extrakabel2_prim, &v_.L_extrakabel[1]},
      {L_extrakabel3_prim, &v_.L_extrakabel[2]}, {L_extrakabel1_sec, &v_.L_extrakabel[0]},
      {L_extrakabel2_sec, &v_.L_extrakabel[1]},  {L_extrakabel3_sec, &v_.L_extrakabel[2]},
      {L_trafo_ksverlies2, &v_.L_trafo_ksverlies2}, {L_trafo_R2, &v_.L_trafo_R2},
      {L_trafo_X2, &v_.L_trafo_X2}};
  for (auto [l, t] : teksten) l->setText(*t);
  const std::pair<QLineEdit*, const QString*> velden[] = {
      {E_stepup_kva, &v_.E_stepup_kva}, {E_stepup_prim_V, &v_.E_stepup_prim_V}, {E_stepup_sec_V, &v_.E_stepup_sec_V},
      {E_trafo_Uk, &v_.E_trafo_Uk},     {E_trafo_ksverlies, &v_.E_trafo_ksverlies}, {E_trafo_R, &v_.E_trafo_R},
      {E_trafo_X, &v_.E_trafo_X}};
  // The edit being typed in keeps its text.
  for (auto [e, t] : velden)
    if (e->text() != *t && !e->hasFocus()) e->setText(*t);

  const std::array<QLabel*, 3> prim = {L_extrakabel1_prim, L_extrakabel2_prim, L_extrakabel3_prim};
  const std::array<QLabel*, 3> sec = {L_extrakabel1_sec, L_extrakabel2_sec, L_extrakabel3_sec};
  for (int i = 0; i < 3; ++i) {
    prim[i]->setVisible(v_.extrakabel_prim_zichtbaar[i]);
    sec[i]->setVisible(v_.extrakabel_sec_zichtbaar[i]);
  }
  IMG_extrakabels_prim->setVisible(v_.extrakabels_prim);
  IMG_extrakabels_sec->setVisible(v_.extrakabels_sec);
  L_Ik1->setVisible(v_.L_Ik1_zichtbaar);
  L_Ik2->setVisible(v_.L_Ik2_zichtbaar);
  IMG_fuse_prim->setVisible(v_.fuse_prim);
  L_zekering_prim->setVisible(v_.fuse_prim);
  IMG_fuse_sec->setVisible(!v_.fuse_prim);
  L_zekering_sec->setVisible(!v_.fuse_prim);
  IMG_fuse_prim->zet_plaatje(v_.fuse_plaatje);
  IMG_fuse_sec->zet_plaatje(v_.fuse_plaatje);
  IMG_vsd_prim->setVisible(v_.vsd_prim);
  IMG_vsd_sec->setVisible(v_.vsd_sec);
  P_UPS_prim->setVisible(v_.UPS_prim);
  P_UPS_sec->setVisible(v_.UPS_sec);
  IMG_stepup->setVisible(v_.stepup_zichtbaar);
  RG_bevlgng_is_prim_op_stepup->setVisible(v_.stepup_zichtbaar);
  RG_voedingskabel_is_prim_op_stepup->setVisible(v_.RG_voedingskabel_zichtbaar);
  RG_UPS_is_prim_op_stepup->setVisible(v_.RG_UPS_zichtbaar);
  RG_bevlgng_is_prim_op_stepup->setItemIndex(v_.RG_bevlgng_is_prim_op_stepup);
  RG_voedingskabel_is_prim_op_stepup->setItemIndex(v_.RG_voedingskabel_is_prim_op_stepup);
  RG_UPS_is_prim_op_stepup->setItemIndex(v_.RG_UPS_is_prim_op_stepup);

  CB_eriseenstepup->setChecked(v_.CB_eriseenstepup);
  CB_eriseenstepup->setVisible(v_.stepup_zichtbaar);
  P_trafo->setVisible(v_.stepup_zichtbaar);
  CB_fasen_prim_is_3->setChecked(v_.CB_fasen_prim_is_3);
  CB_fasen_prim_is_3->setEnabled(!v_.prim_V_alleen_lezen);
  CB_fasen_sec_is_3->setChecked(v_.CB_fasen_sec_is_3);
  E_stepup_prim_V->setReadOnly(v_.prim_V_alleen_lezen);
  QPalette pal = E_stepup_prim_V->palette();
  pal.setColor(QPalette::Base, qt_kleur(v_.prim_V_alleen_lezen ? resultaatveld_kleur : invoerkleur));
  pal.setColor(QPalette::Text, qt_kleur(v_.prim_V_alleen_lezen ? resultaatveld_fontkleur : 0));
  E_stepup_prim_V->setPalette(pal);
  // An isolating transformer has ratio 1: no voltages and no sides.
  for (QWidget* w : {static_cast<QWidget*>(L_stepup_prim_V1), static_cast<QWidget*>(E_stepup_prim_V),
                     static_cast<QWidget*>(L_stepup_prim_V2), static_cast<QWidget*>(CB_fasen_prim_is_3),
                     static_cast<QWidget*>(L_stepup_sec_V1), static_cast<QWidget*>(E_stepup_sec_V),
                     static_cast<QWidget*>(L_stepup_sec_V2), static_cast<QWidget*>(CB_fasen_sec_is_3),
                     static_cast<QWidget*>(P_basis_geg)})
    w->setVisible(!v_.isolatie);

  CB_trafostandaardgegevens->setChecked(v_.CB_trafostandaardgegevens);
  CB_keuze_RX_berekenen_uitUk->setChecked(v_.CB_keuze_RX_berekenen_uitUk);
  CB_keuze_RX_opgegeven->setChecked(v_.CB_keuze_RX_opgegeven);
  CbB_type_stepuptrafo->setCurrentIndex(v_.CbB_type_stepuptrafo);
  for (QWidget* w : {static_cast<QWidget*>(L_trafo_type), static_cast<QWidget*>(CbB_type_stepuptrafo),
                     static_cast<QWidget*>(L_trafo_Uk1), static_cast<QWidget*>(E_trafo_Uk),
                     static_cast<QWidget*>(L_trafo_Uk2), static_cast<QWidget*>(L_trafo_ksverlies1),
                     static_cast<QWidget*>(E_trafo_ksverlies), static_cast<QWidget*>(L_trafo_ksverlies2)})
    w->setVisible(v_.uk_rijen_zichtbaar);
  for (QWidget* w : {static_cast<QWidget*>(L_trafo_R1), static_cast<QWidget*>(E_trafo_R),
                     static_cast<QWidget*>(L_trafo_R2), static_cast<QWidget*>(L_trafo_X1),
                     static_cast<QWidget*>(E_trafo_X), static_cast<QWidget*>(L_trafo_X2)})
    w->setVisible(v_.RX_rijen_zichtbaar);
}

void Tedit_stepuptrafo_al_form::lees_form() {
  v_.E_stepup_kva = E_stepup_kva->text();
  v_.E_stepup_prim_V = E_stepup_prim_V->text();
  v_.E_stepup_sec_V = E_stepup_sec_V->text();
  v_.CB_eriseenstepup = CB_eriseenstepup->isChecked();
  v_.CB_fasen_prim_is_3 = CB_fasen_prim_is_3->isChecked();
  v_.CB_fasen_sec_is_3 = CB_fasen_sec_is_3->isChecked();
  v_.RG_bevlgng_is_prim_op_stepup = RG_bevlgng_is_prim_op_stepup->itemIndex();
  v_.RG_voedingskabel_is_prim_op_stepup = RG_voedingskabel_is_prim_op_stepup->itemIndex();
  v_.RG_UPS_is_prim_op_stepup = RG_UPS_is_prim_op_stepup->itemIndex();
  v_.CbB_type_stepuptrafo = CbB_type_stepuptrafo->currentIndex();
  v_.E_trafo_Uk = E_trafo_Uk->text();
  v_.E_trafo_ksverlies = E_trafo_ksverlies->text();
  v_.E_trafo_R = E_trafo_R->text();
  v_.E_trafo_X = E_trafo_X->text();
}

int Tedit_stepuptrafo_al_form::toon() {
  setWindowTitle(v_.isolatie ? kies_taal(QStringLiteral("scheidingstransformator"), QStringLiteral("isolation transformer"),
                                         QStringLiteral("Trenntranformator"))
                             : kies_taal(QStringLiteral("stepup/down transformator"),
                                         QStringLiteral("stepup/down transformer"),
                                         QStringLiteral("stepup/down-Transformator")));
  vul_form();
  E_stepup_kva->setFocus();
  return exec() == 1 ? 1 : 2;
}

Tedit_stepuptrafo_al_form& edit_stepuptrafo_al_form() {
  return enige_form(stepup_form);
}

void installeer_stepup_form() {
  installeer_stepup_scherm(&qt_scherm);
}
