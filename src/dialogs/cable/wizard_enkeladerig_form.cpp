#include "dialogs/cable/wizard_enkeladerig_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

#include "app/kabelu1_teksten.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "model/modules.h"
#include "ui/qt_vormgeving.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int wit = 0x00FFFFFF;
// The arrangement rows (design pixels): one radio button and one picture per row.
constexpr int rij_hoogte = 60, plaatje_breedte = 150, plaatje_hoogte = 50;

// Three cores: trefoil or a row, touching or spaced, horizontal or vertical.
QPixmap teken_schikking(int positie) {
  const int b = schaal(plaatje_breedte), h = schaal(plaatje_hoogte);
  QPixmap p(b, h);
  p.fill(Qt::white);
  QPainter t(&p);
  t.setRenderHint(QPainter::Antialiasing);
  const double r = schaal(positie >= 4 ? 6 : 7), tussen = positie % 2 == 1 ? r : 0.0;
  const double d = 2 * r + tussen, cx = b / 2.0, cy = h / 2.0;
  QPointF m[3];
  if (positie < 2) {
    const double hoogte = d * std::sqrt(3.0) / 2;
    m[0] = {cx, cy - hoogte * 2 / 3};
    m[1] = {cx - d / 2, cy + hoogte / 3};
    m[2] = {cx + d / 2, cy + hoogte / 3};
  } else if (positie < 4) {
    for (int i = 0; i < 3; ++i) m[i] = {cx + (i - 1) * d, cy};
  } else {
    const double dv = positie == 5 ? 2 * r + schaal(5) : d;  // the column must fit the picture
    for (int i = 0; i < 3; ++i) m[i] = {cx, cy + (i - 1) * dv};
  }
  t.setPen(QPen(Qt::black, 1));
  for (const QPointF& c : m) {
    t.setBrush(QColor(70, 70, 70));
    t.drawEllipse(c, r, r);
    t.setBrush(QColor(205, 120, 50));  // the copper conductor
    t.drawEllipse(c, r * 0.55, r * 0.55);
  }
  return p;
}

class QtEnkeladerigScherm final : public EnkeladerigScherm {
 public:
  bool toon(EnkeladerigVenster& v) override { return Wizard_enkeladerig_al_form().toon(v); }
};
QtEnkeladerigScherm qt_scherm;

}  // namespace

void KlikPlaatje::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  if (bij_klik) bij_klik();
}

TWizard_enkeladerig_al_form::TWizard_enkeladerig_al_form(QWidget* parent) : HelpDialoog(parent) {
  setObjectName(QStringLiteral("TWizard_enkeladerig_al_form"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setFixedSize(schaal(720), schaal(560));

  auto label = [this](const char* naam, int links, int boven, int breedte) {
    QLabel* l = maak<QLabel>(this, naam);
    plaats(l, links, boven, breedte, 17);
    return l;
  };
  auto lijst = [this](const char* naam, int links, int boven, int breedte) {
    auto* c = maak<QComboBox>(this, naam);
    plaats(c, links, boven, breedte, 22);
    return c;
  };
  L_legwijze = label("L_legwijze", 16, 18, 170);
  CbB_kabel_legwijze = lijst("CbB_kabel_legwijze", 190, 14, 300);
  L_tabel = label("L_tabel", 500, 18, 210);
  L_afscherming = label("L_afscherming", 16, 48, 170);
  CbB_afscherming = lijst("CbB_afscherming", 190, 44, 300);
  CB_MS_afgeschermd_nietcrossbonding = maak<QCheckBox>(this, "CB_MS_afgeschermd_nietcrossbonding");
  plaats(CB_MS_afgeschermd_nietcrossbonding, 190, 72, 520, 20);
  L_een_aderig = label("L_een_aderig", 16, 104, 170);
  CbB_een_aderig = lijst("CbB_een_aderig", 190, 100, 100);
  L_toelichting = label("L_toelichting", 16, 130, 690);
  L_toelichting->hide();

  Panel5 = maak<QFrame>(this, "Panel5");
  plaats(Panel5, 16, 136, 240, 6 * rij_hoogte + 16);
  RG_enkeladerig = maak<RadioGroep>(Panel5, "RG_enkeladerig");
  plaats(RG_enkeladerig, 8, 8, 40, 6 * rij_hoogte);
  Panel_wit = maak<QFrame>(Panel5, "Panel_wit");
  zet_achtergrond(Panel_wit, wit);
  plaats(Panel_wit, 50, 8, 182, 6 * rij_hoogte);
  for (int i = 0; i < 6; ++i) {
    const QByteArray naam = "Image" + QByteArray::number(i);
    Image[i] = maak<KlikPlaatje>(Panel5, naam.constData());
    plaats(Image[i], 66, 8 + i * rij_hoogte + (rij_hoogte - plaatje_hoogte) / 2, plaatje_breedte, plaatje_hoogte);
    Image[i]->setPixmap(teken_schikking(i));
    Image[i]->bij_klik = [this, i] {
      handel([i](EnkeladerigVenster& v) { enkeladerig_ImageClick(v, i); });
    };
  }
  for (int i = 0; i < 5; ++i) {
    const QByteArray naam = "Panel" + QByteArray::number(i);
    Panel[i] = maak<QFrame>(Panel5, naam.constData());
    plaats(Panel[i], 8, 8 + (i + 1) * rij_hoogte - 1, 224, 2);
  }

  B_close = maak<QPushButton>(this, "B_close", QStringLiteral("&Close"));
  plaats(B_close, 470, 516, 110, 27);
  B_cancel = maak<QPushButton>(this, "B_cancel", QStringLiteral("Cancel"));
  plaats(B_cancel, 590, 516, 110, 27);
  for (QPushButton* b : {B_close, B_cancel}) b->setAutoDefault(false);

  connect(CbB_kabel_legwijze, &QComboBox::activated, this, [this](int i) {
    handel([i](EnkeladerigVenster& v) { enkeladerig_CbB_kabel_legwijzeChange(v, i); });
  });
  connect(CbB_afscherming, &QComboBox::activated, this, [this](int i) {
    handel([i](EnkeladerigVenster& v) { enkeladerig_CbB_afschermingChange(v, i); });
  });
  connect(CbB_een_aderig, &QComboBox::activated, this, [this](int i) {
    handel([i](EnkeladerigVenster& v) { enkeladerig_CbB_een_aderigChange(v, i); });
  });
  connect(RG_enkeladerig, &RadioGroep::gekozen, this, [this](int i) {
    handel([i](EnkeladerigVenster& v) { enkeladerig_ImageClick(v, i); });
  });
  connect(CB_MS_afgeschermd_nietcrossbonding, &QCheckBox::clicked, this, [this](bool aan) {
    if (v_ != nullptr) v_->CB_MS_afgeschermd_nietcrossbonding = aan;
  });
  connect(B_close, &QPushButton::clicked, this, &QDialog::accept);
  connect(B_cancel, &QPushButton::clicked, this, &QDialog::reject);

  registreer_kabelu1_tekstbouwers();  // the laying and screen lists' texts
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
  // Blank items: the pictures beside them say what each one is.
  RG_enkeladerig->zet_items(QStringList(6, QString()));
}

template <class F>
void TWizard_enkeladerig_al_form::handel(F handler) {
  if (v_ == nullptr) return;
  handler(*v_);
  vul_form();
}

void TWizard_enkeladerig_al_form::vul_form() {
  const EnkeladerigVenster& v = *v_;
  for (QComboBox* c : {CbB_kabel_legwijze, CbB_afscherming, CbB_een_aderig}) {
    const QSignalBlocker stil(c);
    const int i = c == CbB_kabel_legwijze ? v.CbB_kabel_legwijze
                  : c == CbB_afscherming  ? v.CbB_afscherming
                                          : v.CbB_een_aderig;
    c->setCurrentIndex(i < c->count() ? i : -1);
  }
  if (taal_index >= 0 && taal_index <= 2) L_tabel->setText(v.L_tabel);
  CB_MS_afgeschermd_nietcrossbonding->setVisible(v.CB_MS_zichtbaar);
  CB_MS_afgeschermd_nietcrossbonding->setChecked(v.CB_MS_afgeschermd_nietcrossbonding);
  RG_enkeladerig->setItemIndex(v.RG_enkeladerig);
}

// Each picture stands beside its radio button, wherever the group's layout put the buttons.
void TWizard_enkeladerig_al_form::lijn_plaatjes_uit() {
  if (RG_enkeladerig->layout() != nullptr) RG_enkeladerig->layout()->activate();
  int midden[6];
  for (int i = 0; i < 6; ++i) {
    QRadioButton* k = RG_enkeladerig->knop(i);
    midden[i] = k->mapTo(Panel5, k->rect().center()).y();
    Image[i]->move(Image[i]->x(), midden[i] - Image[i]->height() / 2);
  }
  for (int i = 0; i < 5; ++i) Panel[i]->move(Panel[i]->x(), (midden[i] + midden[i + 1]) / 2 - 1);
}

void TWizard_enkeladerig_al_form::showEvent(QShowEvent* e) {
  HelpDialoog::showEvent(e);
  lijn_plaatjes_uit();
}

bool TWizard_enkeladerig_al_form::toon(EnkeladerigVenster& venster) {
  v_ = &venster;
  const int kleur = geef_invulform_kleur(venster.modulenummer, 22);
  zet_achtergrond(Panel5, kleur);
  for (QFrame* p : Panel) zet_achtergrond(p, kleur);
  zet_vensterkleur(RG_enkeladerig, kleur);
  vul_form();
  lijn_plaatjes_uit();
  const bool ok = exec() == QDialog::Accepted;
  v_ = nullptr;
  return ok;
}

TWizard_enkeladerig_al_form& Wizard_enkeladerig_al_form() {
  static auto* form = new TWizard_enkeladerig_al_form;
  return *form;
}

void installeer_wizard_enkeladerig_form() {
  installeer_wizard_enkeladerig_scherm(&qt_scherm);
}
