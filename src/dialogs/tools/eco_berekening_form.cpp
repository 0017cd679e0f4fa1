#include "dialogs/tools/eco_berekening_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "app/eco_koppeling.h"
#include "app/kabelu1_form.h"
#include "app/kabelu1_opbouw_form.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "dialogs/protection/kabelgrafiek_form.h"
#include "help/helpinfo.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int form_breedte = 760, form_hoogte = 590, chart_hoogte = 400;
constexpr int wit = 0xFFFFFF, zwart = 0x000000, raster = 0xD8D8D8, wand = 0x808080;

TKabelu15_al_form* het_form = nullptr;

class QtEcoScherm final : public EcoScherm {
 public:
  int toon(EcoVenster&) override { return Kabelu15_al_form().toon(); }
  void toon_stap(const EcoVenster&) override {
    if (het_form && het_form->isVisible()) het_form->toon_stap();
  }
};
QtEcoScherm qt_scherm;

QLabel* label(QWidget* ouder, const char* naam, int links, int boven, int breedte) {
  auto* l = maak<QLabel>(ouder, naam);
  plaats(l, links, boven, breedte, 18);
  return l;
}
QLineEdit* veld(QWidget* ouder, const char* naam, int links, int boven) {
  auto* e = maak<QLineEdit>(ouder, naam);
  plaats(e, links, boven, 70, 21);
  e->setAlignment(Qt::AlignRight);
  return e;
}
QPushButton* knop(QWidget* ouder, const char* naam, int links, int boven, int breedte) {
  auto* b = maak<QPushButton>(ouder, naam);
  plaats(b, links, boven, breedte, 27);
  b->setAutoDefault(false);
  return b;
}
void zet_tekst(QLineEdit* e, const QString& t) {
  if (e->text() == t) return;
  const QSignalBlocker blok(e);
  e->setText(t);
}

// A step of 1, 2 or 5 times a power of ten that divides the range into about five parts.
double ronde_stap(double bereik) {
  if (!(bereik > 0)) return 1;
  const double ruw = bereik / 5;
  const double macht = std::pow(10.0, std::floor(std::log10(ruw)));
  for (double f : {1.0, 2.0, 5.0})
    if (ruw <= f * macht) return f * macht;
  return 10 * macht;
}

QString as_getal(double x, double stap) {
  const int decimalen = stap >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(stap) - 1e-9));
  return zet_decimaalteken(QString::number(x, 'f', decimalen));
}

}  // namespace

TKabelu15_al_form::TKabelu15_al_form(QWidget* parent) : HelpDialoog(parent, Qt::Dialog), v_(eco_venster) {
  setObjectName(QStringLiteral("TKabelu15_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);
  zet_achtergrond(this, wit);

  Chart1 = new Grafiekbeeld(this);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  plaats(Chart1, 0, 0, form_breedte, chart_hoogte);
  Chart1_as_onder = label(this, "Chart1_as_onder", 0, chart_hoogte - 20, form_breedte);
  Chart1_as_onder->setAlignment(Qt::AlignCenter);
  zet_achtergrond(Chart1_as_onder, wit);

  Panel2 = maak<QWidget>(this, "Panel2");
  plaats(Panel2, 0, chart_hoogte, form_breedte, form_hoogte - chart_hoogte);
  QWidget* p = Panel2;
  L_running_hours = label(p, "L_running_hours", 12, 16, 220);
  E_running_hours = veld(p, "E_running_hours", 236, 14);
  L_running_hours2 = label(p, "L_running_hours2", 312, 16, 40);
  L_running_hours2->setText(QStringLiteral("[h]"));
  L_true_consumption1 = label(p, "L_true_consumption1", 12, 46, 220);
  E_true_consumption = veld(p, "E_true_consumption", 236, 44);
  L_true_consumption2 = label(p, "L_true_consumption2", 312, 46, 40);
  L_true_consumption2->setText(QStringLiteral("[%]"));
  E_aantaljaren = veld(p, "E_aantaljaren", 236, 74);
  L_jaren = label(p, "L_jaren", 312, 76, 80);

  L_maxspanningsverlies1 = label(p, "L_maxspanningsverlies1", 396, 16, 200);
  CbB_maxspanningsverlies = maak<QComboBox>(p, "CbB_maxspanningsverlies");
  plaats(CbB_maxspanningsverlies, 600, 14, 70, 22);
  CbB_maxspanningsverlies->setEditable(true);
  CbB_maxspanningsverlies->setInsertPolicy(QComboBox::NoInsert);
  CbB_maxspanningsverlies->addItems({"1", "1.5", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  L_maxspanningsverlies2 = label(p, "L_maxspanningsverlies2", 676, 16, 40);
  L_maxspanningsverlies2->setText(QStringLiteral("[%]"));
  L_du_optimum = label(p, "L_du_optimum", 396, 46, 200);
  E_du_goedkoopst = veld(p, "E_du_goedkoopst", 600, 44);
  E_du_goedkoopst->setReadOnly(true);
  L_du_optimum2 = label(p, "L_du_optimum2", 676, 46, 40);
  L_du_optimum2->setText(QStringLiteral("%"));
  CB_eco_isopCO2 = maak<QCheckBox>(p, "CB_eco_isopCO2");
  plaats(CB_eco_isopCO2, 396, 76, 350, 20);

  B_editkabelprijsinfo = knop(p, "B_editkabelprijsinfo", 12, 140, 180);
  B_LCA = knop(p, "B_LCA", 12, 140, 180);
  B_bereken_kbl_afgaand = knop(p, "B_bereken_kbl_afgaand", 440, 140, 100);
  B_bereken_kbl_trafo = knop(p, "B_bereken_kbl_trafo", 330, 140, 100);
  B_bereken_kbl_trafo->hide();
  B_close = knop(p, "B_close", 648, 140, 100);
  setFixedSize(schaal(form_breedte), schaal(form_hoogte));
  // The life-cycle and price forms may not be in this version yet: their buttons then say so.
  bewaak_dialoogknop(B_editkabelprijsinfo, QStringLiteral("toon_kabelprijsinfo"));
  bewaak_dialoogknop(B_LCA, QStringLiteral("edit_LCA"));

  connect(E_aantaljaren, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString terug = E_aantaljarenChange(t);
    if (!terug.isEmpty()) zet_tekst(E_aantaljaren, terug);
  });
  connect(E_running_hours, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString terug = E_running_hoursChange(t);
    if (!terug.isEmpty()) zet_tekst(E_running_hours, terug);
  });
  connect(E_true_consumption, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString terug = E_true_consumptionChange(t);
    if (!terug.isEmpty()) zet_tekst(E_true_consumption, terug);
  });
  connect(CbB_maxspanningsverlies, &QComboBox::activated, this,
          [this] { CbB_maxspanningsverliesChange(CbB_maxspanningsverlies->currentText()); });
  connect(CbB_maxspanningsverlies->lineEdit(), &QLineEdit::textEdited, this,
          [](const QString& t) { CbB_maxspanningsverliesChange(t); });
  connect(CB_eco_isopCO2, &QCheckBox::clicked, this, [this](bool aan) {
    CB_eco_isopCO2Click(aan);
    B_bereken_kbl_afgaand->setFocus();
    vul_form();
  });
  connect(B_bereken_kbl_afgaand, &QPushButton::clicked, this, [this] {
    B_bereken_kbl_afgaandClick();
    vul_form();
  });
  connect(B_editkabelprijsinfo, &QPushButton::clicked, this, [this] {
    B_editkabelprijsinfoClick();
    vul_form();
  });
  connect(B_LCA, &QPushButton::clicked, this, [this] {
    B_LCAClick();
    vul_form();
  });
  connect(B_close, &QPushButton::clicked, this, [this] {
    B_closeClick_eco();
    done(1);
  });

  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TKabelu15_al_form::vul_form() {
  QWidget* bezig = focusWidget();
  for (auto [e, t] : {std::pair{E_aantaljaren, &v_.E_aantaljaren}, std::pair{E_running_hours, &v_.E_running_hours},
                      std::pair{E_true_consumption, &v_.E_true_consumption}})
    if (e != bezig || !isVisible()) zet_tekst(e, t->trimmed());
  if (CbB_maxspanningsverlies != bezig && CbB_maxspanningsverlies->lineEdit() != bezig) {
    const QSignalBlocker blok(CbB_maxspanningsverlies);
    CbB_maxspanningsverlies->setEditText(v_.CbB_maxspanningsverlies.trimmed());
  }
  {
    const QSignalBlocker blok(CB_eco_isopCO2);
    CB_eco_isopCO2->setChecked(v_.CB_eco_isopCO2);
  }
  B_LCA->setVisible(v_.B_LCA_zichtbaar);
  B_editkabelprijsinfo->setVisible(v_.B_editkabelprijsinfo_zichtbaar);
  toon_stap();
}

void TKabelu15_al_form::toon_stap() {
  zet_tekst(E_du_goedkoopst, v_.E_du_goedkoopst);
  kabelu1::zet_kleuren(E_du_goedkoopst, v_.E_du_goedkoopst_kleur, v_.E_du_goedkoopst_fontkleur);
  teken_grafiek();
  if (isVisible()) {
    E_du_goedkoopst->repaint();
    Chart1->repaint();
  }
}

void TKabelu15_al_form::teken_grafiek() {
  Grafiekbeeld& g = *Chart1;
  g.wis(wit);
  const int W = g.breedte(), H = g.hoogte();
  const int links = schaal(70), rechts = W - schaal(110), boven = schaal(24), onder = H - schaal(44);
  if (rechts <= links || onder <= boven) return;

  // Scales: the voltage drops searched, and from 0 to the highest value.
  double x0 = 0, x1 = 1, y1 = 1;
  bool punten = false;
  for (const auto& s : v_.series)
    for (const EcoPunt& p : s) {
      if (!punten) x0 = x1 = p.du;
      x0 = std::min(x0, p.du);
      x1 = std::max(x1, p.du);
      y1 = punten ? std::max(y1, p.waarde) : std::max(p.waarde, 0.0);
      punten = true;
    }
  if (!punten) y1 = 1;
  if (x1 - x0 < 0.05) {
    x0 -= 0.1;
    x1 += 0.1;
  }
  if (!(y1 > 0)) y1 = 1;
  const double xstap = ronde_stap(x1 - x0), ystap = ronde_stap(y1);
  x0 = std::floor(x0 / xstap + 1e-9) * xstap;
  x1 = std::ceil(x1 / xstap - 1e-9) * xstap;
  y1 = std::ceil(y1 / ystap - 1e-9) * ystap;
  const auto px = [&](double x) { return links + static_cast<int>(std::lround((x - x0) / (x1 - x0) * (rechts - links))); };
  const auto py = [&](double y) { return onder - static_cast<int>(std::lround(y / y1 * (onder - boven))); };

  // Grid, walls and axis numbers.
  for (double x = x0; x <= x1 + xstap / 2; x += xstap) {
    g.lijn(px(x), boven, px(x), onder, raster);
    const QString t = as_getal(x, xstap);
    g.tekst(px(x) - fontMetrics().horizontalAdvance(t) / 2, onder + schaal(4), t, zwart, false);
  }
  for (double y = 0; y <= y1 + ystap / 2; y += ystap) {
    g.lijn(links, py(y), rechts, py(y), raster);
    const QString t = as_getal(y, ystap);
    g.tekst(links - schaal(6) - fontMetrics().horizontalAdvance(t), py(y) - fontMetrics().height() / 2, t, zwart,
            false);
  }
  g.lijn(links, boven, links, onder, wand);
  g.lijn(links, onder, rechts, onder, wand);
  g.lijn(rechts, boven, rechts, onder, wand);
  g.lijn(links, boven, rechts, boven, wand);
  g.tekst(schaal(6), schaal(4), v_.as_links, zwart, false);

  // The three curves with their points as small squares, and the legend.
  const int kleuren[3] = {eco_kleur_investering, eco_kleur_energie, eco_kleur_som};
  const int r = schaal(2);
  for (int i = 0; i < 3; ++i) {
    const std::vector<EcoPunt>& s = v_.series[i];
    for (size_t n = 0; n < s.size(); ++n) {
      const int x = px(s[n].du), y = py(std::max(0.0, s[n].waarde));
      if (n > 0) g.lijn(px(s[n - 1].du), py(std::max(0.0, s[n - 1].waarde)), x, y, kleuren[i]);
      g.lijn(x - r, y - r, x + r, y - r, kleuren[i]);
      g.lijn(x + r, y - r, x + r, y + r, kleuren[i]);
      g.lijn(x + r, y + r, x - r, y + r, kleuren[i]);
      g.lijn(x - r, y + r, x - r, y - r, kleuren[i]);
    }
    const int ly = boven + schaal(8) + i * schaal(20);
    g.lijn(rechts + schaal(10), ly + schaal(7), rechts + schaal(30), ly + schaal(7), kleuren[i]);
    g.lijn(rechts + schaal(18), ly + schaal(5), rechts + schaal(22), ly + schaal(5), kleuren[i]);
    g.lijn(rechts + schaal(18), ly + schaal(9), rechts + schaal(22), ly + schaal(9), kleuren[i]);
    g.tekst(rechts + schaal(36), ly, v_.legenda[i], zwart, false);
  }
}

int TKabelu15_al_form::toon() {
  vul_form();
  B_bereken_kbl_afgaand->show();
  B_bereken_kbl_trafo->hide();
  B_bereken_kbl_afgaand->setFocus();
  return exec() == 1 ? 1 : 2;
}

bool TKabelu15_al_form::eventFilter(QObject* doel, QEvent* e) {
  if (e->type() == QEvent::Enter) {
    const QString tag = eco_helptag(doel->objectName());
    if (!tag.isEmpty()) {
      wis_helpinfo();
      helpinfo.item_tag = tag;
    }
  }
  return HelpDialoog::eventFilter(doel, e);
}

TKabelu15_al_form& Kabelu15_al_form() {
  return enige_form(het_form);
}

void installeer_eco_berekening_form() {
  koppel_eco_berekening();
  EcoDiensten& d = eco_diensten();
  d.toon_maxspanningsverlies = [](const QString& tekst) {
    if (!kabelu1_form) return;
    QComboBox* c = kabelu1_form->CbB_maxspanningsverlies;
    const QSignalBlocker blok(c);
    c->setEditText(tekst);
    c->repaint();
  };
  d.kleur_maxspanningsverlies = [](int kleur, int fontkleur) {
    if (!kabelu1_form) return;
    QComboBox* c = kabelu1_form->CbB_maxspanningsverlies;
    kabelu1::zet_kleuren(c, kleur, fontkleur);
  };
  installeer_eco_scherm(&qt_scherm);
}
