#include "dialogs/cable/tweederoute_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <cmath>

#include "app/kabelu1_teksten.h"
#include "common/instellingen.h"
#include "common/notities.h"
#include "common/schermmaat.h"
#include "dialogs/cable/wizard_enkeladerig_form.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int wit = 0x00FFFFFF;
constexpr int lijn = 0x00A0A0A0;
// Design positions: labels left, inputs from here.
constexpr int invoer_links = 210;

class QtTweederouteScherm final : public TweederouteScherm {
 public:
  bool toon(TweederouteVenster& v) override { return Edit_tweederoute_al_form().toon(v); }
};
QtTweederouteScherm qt_scherm;

QLabel* tekst(QWidget* ouder, const char* naam, int links, int boven, int breedte) {
  QLabel* l = maak<QLabel>(ouder, naam);
  plaats(l, links, boven, breedte, 17);
  return l;
}

QComboBox* lijst(QWidget* ouder, const char* naam, int links, int boven, int breedte, bool typen) {
  auto* c = maak<QComboBox>(ouder, naam);
  c->setEditable(typen);
  if (typen) c->setInsertPolicy(QComboBox::NoInsert);
  plaats(c, links, boven, breedte, 22);
  return c;
}

QCheckBox* doos(QWidget* ouder, const char* naam, int links, int boven, int breedte) {
  auto* d = maak<QCheckBox>(ouder, naam);
  plaats(d, links, boven, breedte, 18);
  return d;
}

QFrame* vlak(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte) {
  auto* p = maak<QFrame>(ouder, naam);
  plaats(p, links, boven, breedte, hoogte);
  return p;
}

KlikPlaatje* plaatje(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte) {
  auto* l = maak<KlikPlaatje>(ouder, naam);
  l->setScaledContents(true);
  l->setCursor(Qt::PointingHandCursor);
  plaats(l, links, boven, breedte, hoogte);
  return l;
}

void laad(QLabel* l, const QString& bestand) {
  if (l->property("plaatje").toString() == bestand) return;
  l->setProperty("plaatje", bestand);
  l->setPixmap(QPixmap(plaatjesmap + QLatin1Char('/') + bestand));
}

void zet_tekst(QComboBox* c, const QString& t) {
  const QSignalBlocker b(c);
  if (c->isEditable()) {
    c->setEditText(t);
    c->lineEdit()->setModified(false);
  } else {
    c->setCurrentIndex(c->findText(t));
  }
}

void zet_index(QComboBox* c, int i) {
  const QSignalBlocker b(c);
  c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
}

void zet_doos(QCheckBox* d, bool zichtbaar, bool aan) {
  const QSignalBlocker b(d);
  d->setVisible(zichtbaar);
  d->setChecked(aan);
}

}  // namespace

TEdit_tweederoute_al_form::TEdit_tweederoute_al_form(QWidget* parent) : HelpDialoog(parent) {
  setObjectName(QStringLiteral("TEdit_tweederoute_al_form"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setFixedSize(schaal(640), schaal(640));

  // The header strip: descriptions and lengths of both routes.
  L_koptekst = tekst(this, "L_koptekst", 8, 6, 620);
  L_koptekst->setFont(qt_font(QStringLiteral("Arial"), 10, true));
  L_omschrijvingroute1 = tekst(this, "L_omschrijvingroute1", 8, 32, 150);
  E_omschrijvingroute1 = maak<QLineEdit>(this, "E_omschrijvingroute1");
  plaats(E_omschrijvingroute1, 160, 29, 330, 22);
  L_lengte1 = tekst(this, "L_lengte1", 500, 32, 130);
  L_omschrijvingroute2 = tekst(this, "L_omschrijvingroute2", 8, 58, 150);
  E_omschrijvingroute2 = maak<QLineEdit>(this, "E_omschrijvingroute2");
  plaats(E_omschrijvingroute2, 160, 55, 330, 22);
  L_lengte2 = tekst(this, "L_lengte2", 500, 58, 130);

  // Laying.
  P_kabel_ligging = vlak(this, "P_kabel_ligging", 8, 86, 624, 436);
  QWidget* p = P_kabel_ligging;
  L_legwijze = tekst(p, "L_legwijze", 10, 12, 195);
  CbB_kabel_legwijze = lijst(p, "CbB_kabel_legwijze", invoer_links, 8, 330, false);
  B_kabel_legwijze_wizard = maak<QPushButton>(p, "B_kabel_legwijze_wizard", QStringLiteral("..."));
  plaats(B_kabel_legwijze_wizard, invoer_links + 336, 8, 30, 22);
  L_kabel_configuratie = tekst(p, "L_kabel_configuratie", 10, 40, 195);
  CbB_kabel_configuratie = lijst(p, "CbB_kabel_configuratie", invoer_links, 36, 330, false);
  L_naast_elkaar = tekst(p, "L_naast_elkaar", 10, 68, 195);
  CbB_kabel_naast_elkaar = lijst(p, "CbB_kabel_naast_elkaar", invoer_links, 64, 80, false);
  B_naast_elkaar_wizard = maak<QPushButton>(p, "B_naast_elkaar_wizard", QStringLiteral("..."));
  plaats(B_naast_elkaar_wizard, invoer_links + 86, 64, 30, 22);
  L_onderlinge_afstand = tekst(p, "L_onderlinge_afstand", 10, 96, 195);
  CbB_onderlinge_afstand = lijst(p, "CbB_onderlinge_afstand", invoer_links, 92, 330, false);
  CB_vertikaalgelegd = doos(p, "CB_vertikaalgelegd", 10, 124, 400);
  CB_platvlakgelegd = doos(p, "CB_platvlakgelegd", 10, 148, 400);
  IMG_platvlakgelegd = plaatje(p, "IMG_platvlakgelegd", 430, 124, 80, 44);
  CB_eenaderig_bundelsopafstand = doos(p, "CB_eenaderig_bundelsopafstand", 10, 172, 400);
  IMG_eenaderig_bundelsopafstand = plaatje(p, "IMG_eenaderig_bundelsopafstand", 520, 124, 90, 44);
  CB_aantalbanen_ernaastonder = doos(p, "CB_aantalbanen_ernaastonder", 10, 196, 600);
  CB_EX = doos(p, "CB_EX", 10, 220, 600);
  CB_eris_windzonstof = doos(p, "CB_eris_windzonstof", 10, 244, 600);
  L_mantelkleur = tekst(p, "L_mantelkleur", 10, 272, 195);
  CbB_mantelkleur = lijst(p, "CbB_mantelkleur", invoer_links, 268, 160, false);

  // Soil, shown only for a route in the ground, between two lines.
  P_ground1 = vlak(p, "P_ground1", 10, 296, 604, 2);
  L_grondkabeldiepte1 = tekst(p, "L_grondkabeldiepte1", 10, 310, 195);
  CbB_grondkabeldiepte = lijst(p, "CbB_grondkabeldiepte", invoer_links, 306, 100, true);
  L_grondkabeldiepte2 = tekst(p, "L_grondkabeldiepte2", invoer_links + 106, 310, 40);
  L_grondweerstand1 = tekst(p, "L_grondweerstand1", 10, 338, 195);
  CbB_grondweerstand = lijst(p, "CbB_grondweerstand", invoer_links, 334, 100, true);
  L_grondweerstand2 = tekst(p, "L_grondweerstand2", invoer_links + 106, 338, 50);
  L_grondweerstand2->setText(QStringLiteral("K.m/W"));
  B_grondweerstand_wizard = maak<QPushButton>(p, "B_grondweerstand_wizard", QStringLiteral("..."));
  plaats(B_grondweerstand_wizard, invoer_links + 160, 334, 30, 22);
  CB_grondkabel_is_in_buis = doos(p, "CB_grondkabel_is_in_buis", 10, 362, 600);
  CB_corrigerenvoorhogebedrijfstemp = doos(p, "CB_corrigerenvoorhogebedrijfstemp", 10, 384, 600);
  CB_meerderebuizenindegrond = doos(p, "CB_meerderebuizenindegrond", 10, 406, 600);
  P_ground2 = vlak(p, "P_ground2", 10, 428, 604, 2);
  for (QFrame* l : {P_ground1, P_ground2}) zet_achtergrond(l, lijn);

  // Length and ambient temperature.
  P_kabel_params = vlak(this, "P_kabel_params", 8, 528, 624, 66);
  L_kabel_lengte1 = tekst(P_kabel_params, "L_kabel_lengte1", 10, 12, 195);
  CbB_kabel_lengte = lijst(P_kabel_params, "CbB_kabel_lengte", invoer_links, 8, 100, true);
  L_kabel_lengte2 = tekst(P_kabel_params, "L_kabel_lengte2", invoer_links + 106, 12, 40);
  L_omgevingstemp1 = tekst(P_kabel_params, "L_omgevingstemp1", 10, 40, 195);
  CbB_omg_temp = lijst(P_kabel_params, "CbB_omg_temp", invoer_links, 36, 100, true);
  L_omgevingstemp2 = tekst(P_kabel_params, "L_omgevingstemp2", invoer_links + 106, 40, 40);

  // The strip behind the buttons, from the left edge; drawn first so the buttons lie on it.
  IMG_knoppen_verloop = maak<QLabel>(this, "IMG_knoppen_verloop");
  plaats(IMG_knoppen_verloop, 1, 598, 638, 36);
  {
    QPixmap strip(schaal(638), schaal(36));
    QPainter p(&strip);
    QLinearGradient verloop(0, 0, 0, strip.height());
    verloop.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
    verloop.setColorAt(1, QColor(0xD8, 0xD8, 0xD8));
    p.fillRect(strip.rect(), verloop);
    IMG_knoppen_verloop->setPixmap(strip);
  }
  IMG_undo = plaatje(this, "IMG_undo", 12, 604, 24, 24);
  IMG_undo->setPixmap(style()->standardIcon(QStyle::SP_ArrowBack).pixmap(schaal(24)));
  IMG_notitie = plaatje(this, "IMG_notitie", 44, 604, 24, 24);
  IMG_notitie->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(schaal(24)));
  B_close = maak<QPushButton>(this, "B_close", QStringLiteral("&Close"));
  plaats(B_close, 412, 602, 106, 27);
  B_cancel = maak<QPushButton>(this, "B_cancel", QStringLiteral("Cancel"));
  plaats(B_cancel, 526, 602, 106, 27);
  for (QPushButton* b : {B_close, B_cancel, B_kabel_legwijze_wizard, B_naast_elkaar_wizard, B_grondweerstand_wizard})
    b->setAutoDefault(false);

  // Lists: the user's choice runs the handler; what the refreshes write does not.
  const std::pair<QComboBox*, void (*)(TweederouteVenster&, int)> keuzes[] = {
      {CbB_kabel_legwijze, tweederoute_legwijzeChange},
      {CbB_kabel_configuratie, tweederoute_configuratieChange},
      {CbB_kabel_naast_elkaar, tweederoute_naast_elkaarChange},
      {CbB_onderlinge_afstand, tweederoute_onderlinge_afstandChange},
      {CbB_mantelkleur, tweederoute_mantelkleurChange},
  };
  for (const auto& [c, handler] : keuzes)
    connect(c, &QComboBox::activated, this, [this, h = handler](int i) {
      handel([h, i](TweederouteVenster& v) { h(v, i); });
    });
  typveld(CbB_grondkabeldiepte, tweederoute_grondkabeldiepteChange);
  typveld(CbB_grondweerstand, tweederoute_grondweerstandChange);
  typveld(CbB_kabel_lengte, tweederoute_kabel_lengteChange);
  typveld(CbB_omg_temp, tweederoute_omg_tempChange);

  for (QCheckBox* d : {CB_vertikaalgelegd, CB_platvlakgelegd, CB_eenaderig_bundelsopafstand,
                       CB_aantalbanen_ernaastonder, CB_EX, CB_eris_windzonstof, CB_grondkabel_is_in_buis,
                       CB_corrigerenvoorhogebedrijfstemp, CB_meerderebuizenindegrond})
    connect(d, &QCheckBox::clicked, this, [this, d](bool aan) {
      // The dialogs these boxes open answer for themselves; focus leaves the box as after a click.
      if (d == CB_aantalbanen_ernaastonder || d == CB_eris_windzonstof) B_cancel->setFocus();
      handel([d, aan](TweederouteVenster& v) { tweederoute_CBClick(v, d->objectName(), aan); });
    });
  IMG_platvlakgelegd->bij_klik = [this] { handel(tweederoute_IMG_platvlakgelegdClick); };
  IMG_eenaderig_bundelsopafstand->bij_klik = [this] { handel(tweederoute_IMG_eenaderig_bundelsopafstandClick); };
  IMG_undo->bij_klik = [this] { handel(tweederoute_undoClick); };
  IMG_notitie->bij_klik = [] { open_notitieblok1(false, getoond_tip_015); };
  connect(E_omschrijvingroute2, &QLineEdit::textEdited, this, [this](const QString& t) {
    handel([t](TweederouteVenster& v) { tweederoute_omschrijvingroute2Change(v, t); });
  });
  connect(E_omschrijvingroute1, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (v_ != nullptr) v_->E_omschrijvingroute1 = t;
  });
  connect(B_kabel_legwijze_wizard, &QPushButton::clicked, this, [this] {
    const int links = x() - static_cast<int>(std::lround(schermfactor * 500));
    handel([links](TweederouteVenster& v) { tweederoute_legwijze_wizardClick(v, links); });
  });
  connect(B_naast_elkaar_wizard, &QPushButton::clicked, this,
          [this] { handel(tweederoute_naast_elkaar_wizardClick); });
  connect(B_grondweerstand_wizard, &QPushButton::clicked, this,
          [this] { handel(tweederoute_grondweerstand_wizardClick); });
  connect(B_close, &QPushButton::clicked, this, [this] {
    // Close by its key letter leaves the field with the focus as it was: take what was typed there.
    for (const auto& neem_over : open_invoer_) neem_over();
    accept();
  });
  connect(B_cancel, &QPushButton::clicked, this, &QDialog::reject);

  registreer_kabelu1_tekstbouwers();  // the laying lists' texts
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TEdit_tweederoute_al_form::typveld(QComboBox* c, void (*handler)(TweederouteVenster&, const QString&)) {
  // A typed value counts when the user leaves the field; a list item at once.
  auto neem_over = [this, c, handler] {
    if (!c->lineEdit()->isModified()) return;
    c->lineEdit()->setModified(false);
    const QString t = c->currentText();
    handel([handler, t](TweederouteVenster& v) { handler(v, t); });
  };
  connect(c->lineEdit(), &QLineEdit::editingFinished, this, neem_over);
  open_invoer_.push_back(neem_over);
  connect(c, &QComboBox::activated, this, [this, c, handler](int i) {
    const QString t = c->itemText(i);
    handel([handler, t](TweederouteVenster& v) { handler(v, t); });
  });
}

void TEdit_tweederoute_al_form::handel(const std::function<void(TweederouteVenster&)>& f) {
  if (v_ == nullptr) return;
  f(*v_);
  vul_form();
}

void TEdit_tweederoute_al_form::vul_form() {
  const TweederouteVenster& v = *v_;
  const lijst2& r2 = v.kabel_route2;

  if (!v.L_koptekst.isEmpty()) L_koptekst->setText(v.L_koptekst);
  L_lengte1->setText(v.L_lengte1);
  L_lengte2->setText(v.L_lengte2);
  if (E_omschrijvingroute1->text() != v.E_omschrijvingroute1) E_omschrijvingroute1->setText(v.E_omschrijvingroute1);
  if (E_omschrijvingroute2->text() != v.E_omschrijvingroute2) E_omschrijvingroute2->setText(v.E_omschrijvingroute2);

  L_legwijze->setVisible(v.legwijze_zichtbaar);
  CbB_kabel_legwijze->setVisible(v.legwijze_zichtbaar);
  zet_index(CbB_kabel_legwijze, r2.legwijze - 1);
  L_kabel_configuratie->setVisible(v.configuratie_zichtbaar);
  CbB_kabel_configuratie->setVisible(v.configuratie_zichtbaar);
  zet_index(CbB_kabel_configuratie, r2.configuratie - 1);
  {
    const QSignalBlocker b(CbB_onderlinge_afstand);
    QStringList nu;
    for (int i = 0; i < CbB_onderlinge_afstand->count(); ++i) nu << CbB_onderlinge_afstand->itemText(i);
    if (nu != v.afstand_lijst) {
      CbB_onderlinge_afstand->clear();
      CbB_onderlinge_afstand->addItems(v.afstand_lijst);
      CbB_onderlinge_afstand->setMaxVisibleItems(std::max<int>(1, v.afstand_lijst.size()));
    }
  }
  zet_index(CbB_onderlinge_afstand, r2.onderlinge_afstand);
  L_naast_elkaar->setVisible(v.naast_elkaar_zichtbaar);
  CbB_kabel_naast_elkaar->setVisible(v.naast_elkaar_zichtbaar);
  zet_index(CbB_kabel_naast_elkaar, r2.naast_elkaar - 1);

  zet_doos(CB_vertikaalgelegd, v.vertikaal_zichtbaar, r2.vertikaalgelegd);
  zet_doos(CB_platvlakgelegd, v.platvlak_zichtbaar, r2.platvlakgelegd);
  IMG_platvlakgelegd->setVisible(v.platvlak_zichtbaar);
  laad(IMG_platvlakgelegd, v.IMG_platvlakgelegd);
  zet_doos(CB_eenaderig_bundelsopafstand, v.bundels_zichtbaar, r2.eenaderig_bundelsopafstand >= 1);
  IMG_eenaderig_bundelsopafstand->setVisible(v.bundels_zichtbaar);
  laad(IMG_eenaderig_bundelsopafstand, v.IMG_eenaderig_bundelsopafstand);
  zet_doos(CB_aantalbanen_ernaastonder, true, r2.aantalbanen_eronder >= 1 || r2.aantalbanen_ernaast >= 1);
  zet_doos(CB_EX, v.EX_zichtbaar, r2.EX_ja);
  zet_doos(CB_eris_windzonstof, v.windzonstof_zichtbaar,
           r2.eris_altijdwind == 1 || r2.eris_zon == 1 || r2.eris_laagstof == 1);
  L_mantelkleur->setVisible(v.mantelkleur_zichtbaar);
  CbB_mantelkleur->setVisible(v.mantelkleur_zichtbaar);
  zet_index(CbB_mantelkleur, r2.manteleigenschappen.mantelkleur);

  for (QWidget* w : std::initializer_list<QWidget*>{P_ground1, P_ground2, L_grondweerstand1, L_grondweerstand2,
                                                    CbB_grondweerstand, B_grondweerstand_wizard,
                                                    L_grondkabeldiepte1, CbB_grondkabeldiepte})
    w->setVisible(v.grond);
  L_grondkabeldiepte2->setVisible(v.diepte_eenheid_zichtbaar);
  L_grondkabeldiepte2->setText(v.L_grondkabeldiepte2);
  if (!CbB_grondweerstand->hasFocus()) zet_tekst(CbB_grondweerstand, v.CbB_grondweerstand);
  if (!CbB_grondkabeldiepte->hasFocus()) zet_tekst(CbB_grondkabeldiepte, v.CbB_grondkabeldiepte);
  if (!v.hint_grondkabeldiepte.isEmpty()) CbB_grondkabeldiepte->setToolTip(v.hint_grondkabeldiepte);
  if (!v.hint_grondkabel_is_in_buis.isEmpty()) CB_grondkabel_is_in_buis->setToolTip(v.hint_grondkabel_is_in_buis);
  zet_doos(CB_grondkabel_is_in_buis, v.grond, r2.grondkabel_is_in_buis);
  zet_doos(CB_corrigerenvoorhogebedrijfstemp, v.grond, r2.corrigerenvoorhogebedrijfstemp);
  zet_doos(CB_meerderebuizenindegrond, v.grond, r2.meerderebuizenindegrond);

  L_kabel_lengte2->setText(v.L_kabel_lengte2);
  if (!CbB_kabel_lengte->hasFocus()) zet_tekst(CbB_kabel_lengte, v.CbB_kabel_lengte);
  zet_achtergrond(CbB_kabel_lengte, kleur_tweede_route);
  for (QWidget* w : std::initializer_list<QWidget*>{L_omgevingstemp1, L_omgevingstemp2, CbB_omg_temp})
    w->setVisible(v.temp_zichtbaar);
  L_omgevingstemp1->setText(v.L_omgevingstemp1);
  L_omgevingstemp2->setText(v.L_omgevingstemp2);
  if (!CbB_omg_temp->hasFocus() || v.CbB_omg_temp == QLatin1String("0")) zet_tekst(CbB_omg_temp, v.CbB_omg_temp);

  IMG_undo->setVisible(v.IMG_undo_zichtbaar);
  IMG_undo->setEnabled(v.IMG_undo_aan);
}

void TEdit_tweederoute_al_form::ververs() {
  if (v_ == nullptr) return;
  toon_tweederoute_alles(*v_);
  for (QComboBox* c : {CbB_grondkabeldiepte, CbB_grondweerstand, CbB_kabel_lengte, CbB_omg_temp})
    c->lineEdit()->clear();  // the list may have replaced the shown value
  vul_form();
}

bool TEdit_tweederoute_al_form::toon(TweederouteVenster& venster) {
  v_ = &venster;
  zet_achtergrond(P_kabel_ligging, geef_invulform_kleur(venster.modus, 22));
  zet_achtergrond(P_kabel_params, geef_invulform_kleur(venster.modus, 23));
  vul_form();
  B_cancel->setFocus();
  const bool ok = exec() == QDialog::Accepted;
  v_ = nullptr;
  return ok;
}

TEdit_tweederoute_al_form& Edit_tweederoute_al_form() {
  static auto* form = new TEdit_tweederoute_al_form;
  return *form;
}

void installeer_tweederoute_form() { installeer_tweederoute_scherm(&qt_scherm); }
