#include "dialogs/cable/kabelopties_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "app/kabelu1_teksten.h"
#include "common/notities.h"
#include "common/schermmaat.h"
#include "dialogs/beschikbaar.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "ui/qt_vormgeving.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int vormkleur = 15724527;  // $EFEFEF

QFrame* paneel(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte) {
  QFrame* p = maak<QFrame>(ouder, naam);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Raised);
  plaats(p, links, boven, breedte, hoogte);
  return p;
}

QPushButton* knop(QWidget* ouder, const char* naam, const char* tekst, int links, int boven, int breedte = 90) {
  auto* b = maak<QPushButton>(ouder, naam, QString::fromUtf8(tekst));
  b->setAutoDefault(false);
  plaats(b, links, boven, breedte, 25);
  return b;
}

QCheckBox* vinkje(QWidget* ouder, const char* naam, const char* tekst, int links, int boven, int breedte,
                  int hoogte = 18) {
  auto* c = maak<QCheckBox>(ouder, naam, QString::fromUtf8(tekst));
  plaats(c, links, boven, breedte, hoogte);
  return c;
}

void kleur(QWidget* w, int k) {
  if (k != 999 && k != 0) zet_vensterkleur(w, k);
}

void begin_form(QDialog* f, const char* naam, const char* titel, int breedte, int hoogte) {
  f->setObjectName(QLatin1String(naam));
  f->setWindowTitle(QString::fromUtf8(titel));
  f->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  f->setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_vensterkleur(f, vormkleur);
  f->setFixedSize(schaal(breedte), schaal(hoogte));
}

void eind_form(QDialog* f) {
  registreer_schermtekst_form(f);
  pas_schermteksten_toe(f, taal_index);
}

// The popup menu of help on the current field and the two notes pads (the sheath dialog opens pad 1 from
// both entries).
QMenu* popupmenu(QWidget* f, bool pad2_is_pad1) {
  auto* m = new QMenu(f);
  m->setObjectName(QStringLiteral("PAB_popupactionbar"));
  auto item = [m](const char* naam, std::function<void()> actie) {
    QAction* a = m->addAction(QString::fromLatin1(naam));
    a->setObjectName(QLatin1String(naam));
    QObject::connect(a, &QAction::triggered, a, std::move(actie));
  };
  item("PAB_Helponcurrentfield", [] { check_helptoets(helptoets_f1); });
  item("PAB_rchtrmuisnotitieblok1", [] { open_notitieblok1(false, getoond_tip_015); });
  if (pad2_is_pad1)
    item("PAB_rchtrmuisnotitieblok2", [] { open_notitieblok1(false, getoond_tip_015); });
  else
    item("PAB_rchtrmuisnotitieblok2", [] { open_notitieblok2(false, getoond_tip_015); });
  f->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(f, &QWidget::customContextMenuRequested, m,
                   [f, m](const QPoint& p) { m->popup(f->mapToGlobal(p)); });
  return m;
}

}  // namespace

// --- Flexibility ------------------------------------------------------------------------------------------

TEdit_flexibel_al_form::TEdit_flexibel_al_form(QWidget* parent) : HelpDialoog(parent) {
  begin_form(this, "TEdit_flexibel_al_form", "Instellen flexibel", 292, 208);
  P_flexibel = paneel(this, "P_flexibel", 8, 8, 276, 152);
  L_flexibel = maak<QLabel>(P_flexibel, "L_flexibel", QStringLiteral("Kies de flexibiliteit"));
  plaats(L_flexibel, 10, 8, 256, 17);
  RG_flexibel = maak<RadioGroep>(P_flexibel, "RG_flexibel");
  plaats(RG_flexibel, 10, 30, 256, 114);
  B_close = knop(this, "B_close", "&Sluiten", 44, 170);
  B_cancel = knop(this, "B_cancel", "&Annuleren", 158, 170);
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_cancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(RG_flexibel, &RadioGroep::gekozen, this, [this](int) { B_close->setFocus(); });
  eind_form(this);
}

int TEdit_flexibel_al_form::toon(FlexibelVenster& v) {
  kleur(P_flexibel, v.paneelkleur);
  {
    const QSignalBlocker stil(RG_flexibel);
    if (v.RG_flexibel >= 0) RG_flexibel->setItemIndex(v.RG_flexibel);
  }
  B_close->setFocus();
  const int r = exec();
  v.RG_flexibel = RG_flexibel->itemIndex();
  return r;
}

// --- Parallel counting ------------------------------------------------------------------------------------

TEdit_naast_elkaar_ivmparallmeetellen_al_form::TEdit_naast_elkaar_ivmparallmeetellen_al_form(QWidget* parent)
    : HelpDialoog(parent) {
  begin_form(this, "TEdit_naast_elkaar_ivmparallmeetellen_al_form",
             "Naast elkaar automatisch ophogen als parallel", 640, 212);
  Panel1 = paneel(this, "Panel1", 8, 8, 624, 150);
  CB_naast_elkaar_ivmparallmeetellen_1 =
      vinkje(Panel1, "CB_naast_elkaar_ivmparallmeetellen_1",
             "Indien kabels parallel berekend, dan 'naast elkaar' slechts één keer ophogen.", 12, 12, 600, 34);
  CB_naast_elkaar_ivmparallmeetellen_totdat =
      vinkje(Panel1, "CB_naast_elkaar_ivmparallmeetellen_totdat",
             "Indien kabels parallel berekend, dan 'naast elkaar' net zo lang ophogen totdat parallel niet meer "
             "wijzigd.",
             12, 52, 600, 34);
  CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren =
      vinkje(Panel1, "CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren",
             "Bij het ophogen van 'naast elkaar', de factor voor naast elkaar met 10% minder ophogen omdat er naar "
             "verhouding per kabel minder stroom door heen gaat. ",
             12, 98, 600, 44);
  Panel2 = paneel(this, "Panel2", 8, 164, 624, 2);
  B_openhelp = knop(this, "B_openhelp", "Open &help", 8, 176);
  B_default = knop(this, "B_default", "Default", 110, 176);
  B_close = knop(this, "B_close", "&Sluiten", 430, 176);
  B_cancel = knop(this, "B_cancel", "&Annuleren", 532, 176, 100);

  connect(CB_naast_elkaar_ivmparallmeetellen_1, &QCheckBox::clicked, this,
          [this] { na_klik(parallmeetellen_1Click); });
  connect(CB_naast_elkaar_ivmparallmeetellen_totdat, &QCheckBox::clicked, this,
          [this] { na_klik(parallmeetellen_totdatClick); });
  connect(CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren, &QCheckBox::clicked, this,
          [this] { lees(); });
  connect(B_default, &QPushButton::clicked, this, [this] { na_klik(parallmeetellen_B_defaultClick); });
  connect(B_openhelp, &QPushButton::clicked, this, [] {
    zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cb_naast_elkaar_ivmparallmeetellen"));
    check_helptoets(helptoets_f1);
  });
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_cancel, &QPushButton::clicked, this, [this] { done(2); });
  eind_form(this);
}

void TEdit_naast_elkaar_ivmparallmeetellen_al_form::vul() {
  if (!v_) return;
  const QSignalBlocker a(CB_naast_elkaar_ivmparallmeetellen_1), b(CB_naast_elkaar_ivmparallmeetellen_totdat),
      c(CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
  CB_naast_elkaar_ivmparallmeetellen_1->setChecked(v_->CB_naast_elkaar_ivmparallmeetellen_1);
  CB_naast_elkaar_ivmparallmeetellen_totdat->setChecked(v_->CB_naast_elkaar_ivmparallmeetellen_totdat);
  CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren->setChecked(
      v_->CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
  CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren->setVisible(v_->correctie_zichtbaar);
}

void TEdit_naast_elkaar_ivmparallmeetellen_al_form::lees() {
  if (!v_) return;
  v_->CB_naast_elkaar_ivmparallmeetellen_1 = CB_naast_elkaar_ivmparallmeetellen_1->isChecked();
  v_->CB_naast_elkaar_ivmparallmeetellen_totdat = CB_naast_elkaar_ivmparallmeetellen_totdat->isChecked();
  v_->CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren =
      CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren->isChecked();
}

void TEdit_naast_elkaar_ivmparallmeetellen_al_form::na_klik(void (*handler)(ParallmeetellenVenster&)) {
  if (!v_) return;
  lees();
  handler(*v_);
  vul();
}

int TEdit_naast_elkaar_ivmparallmeetellen_al_form::toon(ParallmeetellenVenster& v) {
  v_ = &v;
  kleur(Panel1, v.paneelkleur);
  vul();
  const int r = exec();
  lees();
  v_ = nullptr;
  return r;
}

// --- Superconducting --------------------------------------------------------------------------------------

TEdit_supergeleidend_al_form::TEdit_supergeleidend_al_form(QWidget* parent) : HelpDialoog(parent) {
  begin_form(this, "TEdit_supergeleidend_al_form", "Super geleiding instellingen", 420, 168);
  P_supergeleidend = paneel(this, "P_supergeleidend", 8, 8, 404, 114);
  L_experimenteel = maak<QLabel>(P_supergeleidend, "L_experimenteel", QStringLiteral("Experimenteel!"));
  L_experimenteel->setFont(qt_font(QStringLiteral("Arial"), 10, true));
  plaats(L_experimenteel, 12, 8, 380, 18);
  L_faktor_load = maak<QLabel>(P_supergeleidend, "L_faktor_load",
                               QStringLiteral("Factor verhoogde belasting door de kabel"));
  plaats(L_faktor_load, 12, 44, 290, 17);
  E_faktor_load = maak<QLineEdit>(P_supergeleidend, "E_faktor_load");
  plaats(E_faktor_load, 310, 40, 80, 23);
  L_faktor_impedantie =
      maak<QLabel>(P_supergeleidend, "L_faktor_impedantie", QStringLiteral("Factor verlaging impedantie"));
  plaats(L_faktor_impedantie, 12, 78, 290, 17);
  E_faktor_impedantie = maak<QLineEdit>(P_supergeleidend, "E_faktor_impedantie");
  plaats(E_faktor_impedantie, 310, 74, 80, 23);
  B_close = knop(this, "B_close", "&Sluiten", 110, 132);
  B_cancel = knop(this, "B_cancel", "&Annuleren", 220, 132);
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_cancel, &QPushButton::clicked, this, [this] { done(2); });
  eind_form(this);
}

int TEdit_supergeleidend_al_form::toon(SupergeleidendVenster& v) {
  E_faktor_load->setText(v.E_faktor_load);
  E_faktor_impedantie->setText(v.E_faktor_impedantie);
  kleur(P_supergeleidend, v.paneelkleur);
  const int r = exec();
  v.E_faktor_load = E_faktor_load->text();
  v.E_faktor_impedantie = E_faktor_impedantie->text();
  return r;
}

void zet_kleur_supergeleidend_form() {
  zet_vensterkleur(&Edit_supergeleidend_al_form(), vormkleur);
}

void zet_kleur_supergeleidend_panel() {
  zet_kleur_supergeleidend_form();
  kleur(Edit_supergeleidend_al_form().P_supergeleidend, geef_invulform_kleur(0, 1));
}

// --- Sheath -----------------------------------------------------------------------------------------------

TEdit_mantelparameters_al_form::TEdit_mantelparameters_al_form(QWidget* parent) : HelpDialoog(parent) {
  registreer_kabelu1_tekstbouwers();  // the colour list's texts
  begin_form(this, "TEdit_mantelparameters_al_form", "Bijzondere parameters mantel", 404, 186);
  P_mantelparameters = paneel(this, "P_mantelparameters", 8, 8, 388, 130);
  L_manteluitvoering = maak<QLabel>(P_mantelparameters, "L_manteluitvoering", QStringLiteral("Uitvoering mantel"));
  plaats(L_manteluitvoering, 12, 14, 160, 17);
  CbB_manteluitvoering = maak<QComboBox>(P_mantelparameters, "CbB_manteluitvoering");
  plaats(CbB_manteluitvoering, 180, 10, 196, 23);
  L_mantelkleur = maak<QLabel>(P_mantelparameters, "L_mantelkleur", QStringLiteral("Mantelkleur"));
  plaats(L_mantelkleur, 12, 50, 160, 17);
  CbB_mantelkleur = maak<QComboBox>(P_mantelparameters, "CbB_mantelkleur");
  plaats(CbB_mantelkleur, 180, 46, 196, 23);
  CB_mantelgeribbeldoppervlak =
      vinkje(P_mantelparameters, "CB_mantelgeribbeldoppervlak", "Voorzien van ribbels", 12, 88, 360);
  B_default = knop(this, "B_default", "Standaard", 8, 150);
  B_close = knop(this, "B_close", "&Sluiten", 200, 150);
  B_cancel = knop(this, "B_cancel", "&Annuleren", 300, 150, 96);
  PAB_popupactionbar = popupmenu(this, true);

  connect(CbB_manteluitvoering, &QComboBox::activated, this, [this] {
    lees();
    if (v_) mantelparameters_CbB_manteluitvoeringChange(*v_);
  });
  connect(B_default, &QPushButton::clicked, this, [this] {
    lees();
    if (v_) mantelparameters_B_defaultClick(*v_);
    vul();
  });
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_cancel, &QPushButton::clicked, this, [this] { done(2); });
  auto* help = new HelpBijBinnenkomst(this);
  help->koppel(CB_mantelgeribbeldoppervlak, QStringLiteral("Edit_mantelparameters_al.CB_mantelgeribbeldoppervlak"));
  eind_form(this);
}

void TEdit_mantelparameters_al_form::vul() {
  if (!v_) return;
  const QSignalBlocker a(CbB_manteluitvoering), b(CbB_mantelkleur), c(CB_mantelgeribbeldoppervlak);
  CbB_manteluitvoering->setCurrentIndex(v_->CbB_manteluitvoering);
  CbB_mantelkleur->setCurrentIndex(v_->CbB_mantelkleur);
  CB_mantelgeribbeldoppervlak->setChecked(v_->CB_mantelgeribbeldoppervlak);
}

void TEdit_mantelparameters_al_form::lees() {
  if (!v_) return;
  v_->CbB_manteluitvoering = CbB_manteluitvoering->currentIndex();
  v_->CbB_mantelkleur = CbB_mantelkleur->currentIndex();
  v_->CB_mantelgeribbeldoppervlak = CB_mantelgeribbeldoppervlak->isChecked();
}

int TEdit_mantelparameters_al_form::toon(MantelparametersVenster& v) {
  v_ = &v;
  kleur(P_mantelparameters, v.paneelkleur);
  vul();
  B_default->setFocus();
  const int r = exec();
  lees();
  v_ = nullptr;
  return r;
}

// --- Wind, sun and dust -----------------------------------------------------------------------------------

TEdit_stofwind_al_form::TEdit_stofwind_al_form(QWidget* parent) : HelpDialoog(parent) {
  begin_form(this, "TEdit_stofwind_al_form", " Invloeden van stof of wind op de thermische belasting", 780, 262);
  P_Edit_stofwind = paneel(this, "P_Edit_stofwind", 8, 8, 764, 204);
  L_stofwind_effect = maak<QLabel>(P_Edit_stofwind, "L_stofwind_effect",
                                   QStringLiteral("Inschatting van effect op de stroombelastbaarheid"));
  plaats(L_stofwind_effect, 460, 8, 300, 17);
  struct Rij {
    QCheckBox*& vinkje;
    QSlider*& balk;
    QLabel*& schaal;
    QLabel*& procent;
    const char *cb, *tb, *l1, *l2, *tekst, *schaaltekst;
  };
  Rij rijen[] = {
      {CB_eris_altijdwind, TB_eris_altijdwind, L_eris_altijdwind1, L_eris_altijdwind2, "CB_eris_altijdwind",
       "TB_eris_altijdwind", "L_eris_altijdwind1", "L_eris_altijdwind2", "Er is altijd wind rondom de kabels",
       "0 - 2 Beaufort"},
      {CB_eris_zon, TB_eris_zon, L_eris_zon1, L_eris_zon2, "CB_eris_zon", "TB_eris_zon", "L_eris_zon1",
       "L_eris_zon2", "Er is zon", "0 - 1000 W/m²"},
      {CB_eris_laagstof, TB_eris_laagstof, L_eris_laagstof1, L_eris_laagstof2, "CB_eris_laagstof",
       "TB_eris_laagstof", "L_eris_laagstof1", "L_eris_laagstof2",
       "Er ligt een significante laag stof op de kabels of kabelgoot", "0 - 100 %"},
  };
  int boven = 34;
  for (Rij& r : rijen) {
    r.vinkje = vinkje(P_Edit_stofwind, r.cb, r.tekst, 12, boven + 4, 440, 34);
    r.balk = maak<QSlider>(P_Edit_stofwind, r.tb);
    r.balk->setOrientation(Qt::Horizontal);
    r.balk->setRange(0, 100);
    r.balk->setSingleStep(1);
    r.balk->setPageStep(10);
    plaats(r.balk, 460, boven + 8, 200, 24);
    r.schaal = maak<QLabel>(P_Edit_stofwind, r.l1, QString::fromUtf8(r.schaaltekst));
    plaats(r.schaal, 460, boven + 34, 200, 15);
    r.procent = maak<QLabel>(P_Edit_stofwind, r.l2);
    plaats(r.procent, 670, boven + 10, 80, 17);
    boven += 56;
  }
  B_default = knop(this, "B_default", "&Standaard", 8, 224);
  B_close = knop(this, "B_close", "&Sluiten", 570, 224);
  B_cancel = knop(this, "B_cancel", "&Annuleren", 672, 224, 100);
  PAB_popupactionbar = popupmenu(this, false);

  for (QCheckBox* c : {CB_eris_altijdwind, CB_eris_zon, CB_eris_laagstof})
    connect(c, &QCheckBox::clicked, this, [this] {
      lees();
      toon_stofwind_factoren();
    });
  for (QSlider* s : {TB_eris_altijdwind, TB_eris_zon, TB_eris_laagstof})
    connect(s, &QSlider::valueChanged, this, [this] {
      lees();
      toon_stofwind_factoren();
    });
  connect(B_default, &QPushButton::clicked, this, [this] {
    lees();
    if (v_) stofwind_B_defaultClick(*v_);
    vul();
  });
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_cancel, &QPushButton::clicked, this, [this] { done(2); });
  eind_form(this);
}

void TEdit_stofwind_al_form::toon_stofwind_factoren() {
  struct Invloed {
    QCheckBox* c;
    QSlider* s;
    QLabel* l1;
    QLabel* l2;
    bool zon;
  };
  const Invloed invloeden[] = {{CB_eris_altijdwind, TB_eris_altijdwind, L_eris_altijdwind1, L_eris_altijdwind2, false},
                               {CB_eris_zon, TB_eris_zon, L_eris_zon1, L_eris_zon2, true},
                               {CB_eris_laagstof, TB_eris_laagstof, L_eris_laagstof1, L_eris_laagstof2, false}};
  bool een_aan = false;
  for (const Invloed& i : invloeden) {
    const bool aan = i.c->isChecked();
    een_aan = een_aan || aan;
    i.s->setVisible(aan);
    i.l1->setVisible(aan);
    i.l2->setVisible(aan);
    const QString hint = stofwind_factortekst(i.s->value(), i.zon);
    if (!hint.isEmpty()) i.s->setToolTip(hint);
    i.l2->setText(QString::number(i.s->value()) + QStringLiteral(" %"));
  }
  L_stofwind_effect->setVisible(een_aan);
  B_default->setVisible(een_aan);
}

void TEdit_stofwind_al_form::vul() {
  if (!v_) return;
  const QSignalBlocker a(TB_eris_altijdwind), b(TB_eris_zon), c(TB_eris_laagstof);
  CB_eris_altijdwind->setChecked(v_->CB_eris_altijdwind);
  CB_eris_zon->setChecked(v_->CB_eris_zon);
  CB_eris_laagstof->setChecked(v_->CB_eris_laagstof);
  TB_eris_altijdwind->setValue(v_->TB_eris_altijdwind);
  TB_eris_zon->setValue(v_->TB_eris_zon);
  TB_eris_laagstof->setValue(v_->TB_eris_laagstof);
  toon_stofwind_factoren();
}

void TEdit_stofwind_al_form::lees() {
  if (!v_) return;
  v_->CB_eris_altijdwind = CB_eris_altijdwind->isChecked();
  v_->CB_eris_zon = CB_eris_zon->isChecked();
  v_->CB_eris_laagstof = CB_eris_laagstof->isChecked();
  v_->TB_eris_altijdwind = TB_eris_altijdwind->value();
  v_->TB_eris_zon = TB_eris_zon->value();
  v_->TB_eris_laagstof = TB_eris_laagstof->value();
}

int TEdit_stofwind_al_form::toon(StofwindVenster& v) {
  v_ = &v;
  kleur(P_Edit_stofwind, v.paneelkleur);
  vul();
  B_cancel->setFocus();
  const int r = exec();
  lees();
  v_ = nullptr;
  return r;
}

// --- Instances and installation ---------------------------------------------------------------------------

TEdit_flexibel_al_form& Edit_flexibel_al_form() {
  static auto* f = new TEdit_flexibel_al_form;
  return *f;
}
TEdit_naast_elkaar_ivmparallmeetellen_al_form& Edit_naast_elkaar_ivmparallmeetellen_al_form() {
  static auto* f = new TEdit_naast_elkaar_ivmparallmeetellen_al_form;
  return *f;
}
TEdit_supergeleidend_al_form& Edit_supergeleidend_al_form() {
  static auto* f = new TEdit_supergeleidend_al_form;
  return *f;
}
TEdit_mantelparameters_al_form& Edit_mantelparameters_al_form() {
  static auto* f = new TEdit_mantelparameters_al_form;
  return *f;
}
TEdit_stofwind_al_form& Edit_stofwind_al_form() {
  static auto* f = new TEdit_stofwind_al_form;
  return *f;
}

namespace {
struct QtFlexibelScherm final : FlexibelScherm {
  int toon(FlexibelVenster& v) override { return Edit_flexibel_al_form().toon(v); }
} flexibel_scherm;
struct QtParallmeetellenScherm final : ParallmeetellenScherm {
  int toon(ParallmeetellenVenster& v) override { return Edit_naast_elkaar_ivmparallmeetellen_al_form().toon(v); }
} parallmeetellen_scherm;
struct QtSupergeleidendScherm final : SupergeleidendScherm {
  int toon(SupergeleidendVenster& v) override { return Edit_supergeleidend_al_form().toon(v); }
} supergeleidend_scherm;
struct QtMantelparametersScherm final : MantelparametersScherm {
  int toon(MantelparametersVenster& v) override { return Edit_mantelparameters_al_form().toon(v); }
} mantelparameters_scherm;
struct QtStofwindScherm final : StofwindScherm {
  int toon(StofwindVenster& v) override { return Edit_stofwind_al_form().toon(v); }
} stofwind_scherm;
}  // namespace

void installeer_kabelopties_forms(bool aan) {
  installeer_flexibel_scherm(aan ? &flexibel_scherm : nullptr);
  installeer_naast_elkaar_ivmparallmeetellen_scherm(aan ? &parallmeetellen_scherm : nullptr);
  installeer_supergeleidend_scherm(aan ? &supergeleidend_scherm : nullptr);
  installeer_mantelparameters_scherm(aan ? &mantelparameters_scherm : nullptr);
  installeer_stofwind_scherm(aan ? &stofwind_scherm : nullptr);
  // The cable-type pick list needs no window of its own: it comes with the option forms.
  for (const char* routine : {"edit_flexibel", "edit_naast_elkaar_ivmparallmeetellen", "edit_supergeleidend",
                              "edit_mantelparameters", "edit_stofwind", "kies_kabeltype_uit_favorieten"})
    zet_dialoog_beschikbaar(QLatin1String(routine), aan);
}
