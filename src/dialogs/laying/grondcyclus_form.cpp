/*
 * Shows a GrondcyclusVenster in a Qt dialog and passes each operation on to the handlers that work
 * on that state. While toon runs, v_ points to the caller's state; a click goes through handel,
 * which reads the widgets into it, runs the handler and fills the widgets again. Clicks in an hour
 * field take a shorter road through eventFilter. One form object is built at first use and reused,
 * so toon has to refresh what the previous showing left behind.
 */
#include "dialogs/laying/grondcyclus_form.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/instellingen.h"
#include "common/notities.h"
#include "common/schermmaat.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "ui/qt_vormgeving.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int wit = 0x00FFFFFF;
// Unscaled measures, shared by the constructor and zet_grondcyclus_formaat. The window size is
// derived from them, so moving the hour panel or the Close button changes the window along with
// it.
constexpr int uren_links = 616, uren_boven = 8, uren_breedte = 175, uren_hoogte = 613;
constexpr int knop_links = 800, knop_breedte = 170;
constexpr int close_boven = 392, close_hoogte = 27;

QFrame* paneel(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte) {
  auto* p = maak<QFrame>(ouder, naam);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Raised);
  plaats(p, links, boven, breedte, hoogte);
  return p;
}

// The box has a fixed size and wraps its text, so a longer translation has to fit the height given
// here.
QLabel* woordlabel(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte) {
  QLabel* l = maak<QLabel>(ouder, naam);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  plaats(l, links, boven, breedte, hoogte);
  return l;
}

// Connects the widget-free dialog code to the form. The object itself holds no widget, so it can
// exist as a static before QApplication does; the form is made at the first call of toon.
class QtGrondcyclusScherm final : public GrondcyclusScherm {
 public:
  void toon(GrondcyclusVenster& v) override { Edit_grondcyclus_al_form().toon(v); }
};
QtGrondcyclusScherm qt_scherm;

}  // namespace

// Builds the widgets once, without any state: v_ is still null, so a signal during construction
// ends in handel without effect. Texts are applied at the end, when the widgets they belong to
// exist.
TEdit_grondcyclus_al_form::TEdit_grondcyclus_al_form(QWidget* parent) : HelpDialoog(parent) {
  setObjectName(QStringLiteral("TEdit_grondcyclus_al_form"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_vensterkleur(this, wit);

  L_toelichting1 = woordlabel(this, "L_toelichting1", 16, 10, 570, 48);
  L_toelichting2 = woordlabel(this, "L_toelichting2", 16, 62, 570, 78);
  L_toelichting3 = woordlabel(this, "L_toelichting3", 16, 144, 570, 48);

  P_RG_grond_intermittend = paneel(this, "P_RG_grond_intermittend", 16, 200, 330, 76);
  RG_grond_intermittend = maak<RadioGroep>(P_RG_grond_intermittend, "RG_grond_intermittend");
  plaats(RG_grond_intermittend, 6, 4, 318, 68);
  P_grondcylus_keuze = paneel(this, "P_grondcylus_keuze", 16, 292, 330, 76);
  RG_grondcylus_keuze = maak<RadioGroep>(P_grondcylus_keuze, "RG_grondcylus_keuze");
  plaats(RG_grondcylus_keuze, 6, 4, 318, 68);
  L_grondcylus_keuze = maak<QLabel>(this, "L_grondcylus_keuze", QStringLiteral("→"));
  L_grondcylus_keuze->setFont(qt_font(QStringLiteral("Arial"), 16, true));
  plaats(L_grondcylus_keuze, 354, 314, 30, 30);
  L_uren = maak<QLabel>(this, "L_uren", QStringLiteral("→"));
  L_uren->setFont(qt_font(QStringLiteral("Arial"), 16, true));
  plaats(L_uren, 580, 314, 30, 30);

  P_uren = paneel(this, "P_uren", uren_links, uren_boven, uren_breedte, uren_hoogte);
  L_uur = maak<QLabel>(P_uren, "L_uur", QStringLiteral("Uur"));
  plaats(L_uur, 8, 6, 80, 17);
  L_percentage = maak<QLabel>(P_uren, "L_percentage", QStringLiteral("Percentage"));
  plaats(L_percentage, 92, 6, 80, 17);
  // Rows are 24 apart. The last field starts at 27 + 23 * 24 = 579 and ends at 600, just inside
  // the panel height of 613.
  for (int i = 0; i < 24; ++i) {
    const QByteArray l = "L_uur" + QByteArray::number(i + 1), e = "E_uur" + QByteArray::number(i + 1);
    L_uurk[i] = maak<QLabel>(P_uren, l.constData());
    plaats(L_uurk[i], 8, 30 + i * 24, 82, 17);
    E_uur[i] = maak<QLineEdit>(P_uren, e.constData());
    plaats(E_uur[i], 92, 27 + i * 24, 50, 21);
    // Lets eventFilter see mouse presses in this field, which is how the start hour of a shift is
    // chosen.
    E_uur[i]->installEventFilter(this);
    plaats(maak<QLabel>(P_uren, ("L_procent" + QByteArray::number(i + 1)).constData(), QStringLiteral("%")), 146,
           30 + i * 24, 20, 17);
  }

  B_shift_perctage_down = maak<QPushButton>(this, "B_shift_perctage_down", QStringLiteral("\\/"));
  plaats(B_shift_perctage_down, knop_links, 30, 40, 25);
  // knop is a reference to the member pointer, so the loop below fills the form's own
  // B_instellen_... members through this table.
  struct Preset {
    QPushButton*& knop;
    const char* naam;
    GrondcyclusPreset p;
  };
  const Preset presets[] = {
      {B_instellen_voor_windmolend_opland, "B_instellen_voor_windmolend_opland", GrondcyclusPreset::landwind},
      {B_instellen_voor_windmolend_opzee, "B_instellen_voor_windmolend_opzee", GrondcyclusPreset::zeewind},
      {B_instellen_voor_PV, "B_instellen_voor_PV", GrondcyclusPreset::pv},
      {B_instellen_voor_laadpaal, "B_instellen_voor_laadpaal", GrondcyclusPreset::laadpaal},
      {B_instellen_voor_DW, "B_instellen_voor_DW", GrondcyclusPreset::drinkwater},
      {B_instellen_voor_OV, "B_instellen_voor_OV", GrondcyclusPreset::ov},
      {B_instellen_voor_vakantiehuis, "B_instellen_voor_vakantiehuis", GrondcyclusPreset::vakantiehuis_zonder_airco},
  };
  // Seven buttons, 34 apart: the first at 70, the last at 70 + 6 * 34 = 274. A further row in the
  // table moves nothing else.
  int boven = 70;
  for (const Preset& p : presets) {
    p.knop = maak<QPushButton>(this, p.naam);
    plaats(p.knop, knop_links, boven, knop_breedte, 27);
    boven += 34;
    // The preset is captured by value, because the table is gone once the constructor returns.
    connect(p.knop, &QPushButton::clicked, this,
            [this, preset = p.p] { handel([preset](GrondcyclusVenster& v) { grondcyclus_presetClick(v, preset); }); });
  }
  B_close = maak<QPushButton>(this, "B_close", QStringLiteral("&Close"));
  plaats(B_close, 16, close_boven, 100, close_hoogte);
  // In a QDialog push buttons are auto-default, so Enter in an hour field would press one of them.
  // This reaches only the buttons that exist by now and must stay below the last one created.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

  PAB_popupactionbar = new QMenu(this);
  PAB_popupactionbar->setObjectName(QStringLiteral("PAB_popupactionbar"));
  PAB_Helponcurrentfield = PAB_popupactionbar->addAction(QString());
  PAB_Helponcurrentfield->setObjectName(QStringLiteral("PAB_Helponcurrentfield"));
  PAB_rchtrmuisnotitieblok1 = PAB_popupactionbar->addAction(QString());
  PAB_rchtrmuisnotitieblok1->setObjectName(QStringLiteral("PAB_rchtrmuisnotitieblok1"));
  PAB_rchtrmuisnotitieblok2 = PAB_popupactionbar->addAction(QString());
  PAB_rchtrmuisnotitieblok2->setObjectName(QStringLiteral("PAB_rchtrmuisnotitieblok2"));
  connect(PAB_Helponcurrentfield, &QAction::triggered, this, [] { check_helptoets(helptoets_f1); });
  connect(PAB_rchtrmuisnotitieblok1, &QAction::triggered, this, [] { open_notitieblok1(false, getoond_tip_015); });
  connect(PAB_rchtrmuisnotitieblok2, &QAction::triggered, this, [] { open_notitieblok2(false, getoond_tip_015); });
  // The signal gives a position within the form, whereas popup expects screen coordinates; hence
  // mapToGlobal.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PAB_popupactionbar->popup(mapToGlobal(p)); });

  auto* help = new HelpBijBinnenkomst(this);
  help->koppel(P_grondcylus_keuze, QStringLiteral("Edit_grondcyclus.RG_grondcylus_keuze"));
  help->koppel(P_uren, QStringLiteral("Edit_grondcyclus.P_uren"));
  help->koppel(P_RG_grond_intermittend, [] { zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_cb_grond_intermittend")); });
  help->koppel(B_instellen_voor_laadpaal, QStringLiteral("Edit_grondcyclus.B_instellen_voor_laadpaal"));
  help->koppel(B_instellen_voor_PV, QStringLiteral("Edit_grondcyclus.B_instellen_voor_PV"));
  // The two wind buttons share one help key.
  help->koppel(B_instellen_voor_windmolend_opland, QStringLiteral("Edit_grondcyclus.B_instellen_voor_wind"));
  help->koppel(B_instellen_voor_windmolend_opzee, QStringLiteral("Edit_grondcyclus.B_instellen_voor_wind"));
  help->koppel(B_instellen_voor_DW, QStringLiteral("Edit_grondcyclus.B_instellen_voor_DW"));
  help->koppel(B_instellen_voor_OV, QStringLiteral("Edit_grondcyclus.B_instellen_voor_OV"));
  help->koppel(B_instellen_voor_vakantiehuis, QStringLiteral("Edit_grondcyclus.B_instellen_voor_vakantiehuis"));

  connect(RG_grond_intermittend, &RadioGroep::gekozen, this,
          [this] { handel(grondcyclus_RG_grond_intermittendClick); });
  connect(RG_grondcylus_keuze, &RadioGroep::gekozen, this, [this] { handel(grondcyclus_RG_grondcylus_keuzeClick); });
  connect(B_shift_perctage_down, &QPushButton::clicked, this,
          [this] { handel(grondcyclus_B_shift_perctage_downClick); });
  // Accepting, rejecting or closing the window makes no difference to the answers, because toon
  // ignores the result of exec.
  connect(B_close, &QPushButton::clicked, this, &QDialog::accept);

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

// The common road for radio groups, presets and the shift. Reading comes first, because the
// handler works on the state and the refill would otherwise overwrite typed text with older
// values: an 85 typed in hour 3 reaches the state before a shift moves it. Without a state,
// outside toon, nothing happens.
template <class F>
void TEdit_grondcyclus_al_form::handel(F handler) {
  if (v_ == nullptr) return;
  lees_form();
  handler(*v_);
  vul_form();
}

// Notes the clicked hour and then lets the event go on, so the field still gets its cursor. Only a
// mouse press counts; moving to a field with Tab leaves the start hour as it was.
bool TEdit_grondcyclus_al_form::eventFilter(QObject* doel, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress && v_ != nullptr)
    for (int i = 0; i < 24; ++i)
      if (doel == E_uur[i]) {
        bepaal_geklikt_uur(*v_, i + 1);
        // Updates just this button. A full vul_form here would replace text that was typed but not
        // yet read into the state.
        B_shift_perctage_down->setVisible(v_->B_shift_zichtbaar);
      }
  return HelpDialoog::eventFilter(doel, e);
}

// Needs a non-null v_. The hour texts are taken over unparsed; lees_uurwaarden turns them into
// numbers later.
void TEdit_grondcyclus_al_form::lees_form() {
  for (int i = 0; i < 24; ++i) v_->E_uur[i] = E_uur[i]->text();
  v_->RG_grond_intermittend = RG_grond_intermittend->itemIndex();
  v_->RG_grondcylus_keuze = RG_grondcylus_keuze->itemIndex();
}

// Sets values, visibility and finally the window size, which depends on uren_zichtbaar. It writes
// each hour field anew, so typed text has to be in the state beforehand.
void TEdit_grondcyclus_al_form::vul_form() {
  const GrondcyclusVenster& v = *v_;
  RG_grond_intermittend->setItemIndex(v.RG_grond_intermittend);
  RG_grondcylus_keuze->setItemIndex(v.RG_grondcylus_keuze);
  P_grondcylus_keuze->setVisible(v.cyclus_zichtbaar);
  L_grondcylus_keuze->setVisible(v.cyclus_zichtbaar);
  P_uren->setVisible(v.uren_zichtbaar);
  L_uren->setVisible(v.uren_zichtbaar);
  for (int i = 0; i < 24; ++i) E_uur[i]->setText(v.E_uur[i]);
  B_shift_perctage_down->setVisible(v.B_shift_zichtbaar);
  zet_grondcyclus_formaat();
}

// Before scaling, the wide form is 616 + 175 + 170 + 40 = 1001 by 668 and the narrow one 598 by
// 479. The preset buttons are never hidden; at x = 800 they fall outside the narrow width.
void TEdit_grondcyclus_al_form::zet_grondcyclus_formaat() {
  // The narrow dialog leaves the hour panel, the presets and the shift button outside.
  if (v_->uren_zichtbaar)
    setFixedSize(schaal(uren_links + uren_breedte + knop_breedte + 40), schaal(uren_hoogte + 55));
  else
    setFixedSize(schaal(uren_links - 18), schaal(close_boven + close_hoogte + 60));
}

// Blocks until the dialog closes. The state must stay alive that long, since v_ points straight at
// it.
void TEdit_grondcyclus_al_form::toon(GrondcyclusVenster& venster) {
  v_ = &venster;
  const int kleur = geef_invulform_kleur(1, 23);
  for (QWidget* w : std::initializer_list<QWidget*>{P_RG_grond_intermittend, P_grondcylus_keuze, P_uren})
    zet_vensterkleur(w, kleur);
  // Comes before vul_form, so the shift button starts hidden and no hour chosen earlier is carried
  // along.
  wis_geklikt_uur(venster);
  vul_form();
  B_close->setFocus();
  exec();
  // Picks up what was typed after the last handler ran, whichever way the dialog was closed. It
  // has to happen before v_ is cleared.
  lees_form();
  v_ = nullptr;
}

// Built at the first call, which therefore needs a running QApplication. The object is never
// deleted, so no widget is destroyed after the application object is gone.
TEdit_grondcyclus_al_form& Edit_grondcyclus_al_form() {
  static auto* form = new TEdit_grondcyclus_al_form;
  return *form;
}

// Only registers the static adapter; no window is made yet.
void installeer_grondcyclus_form() {
  installeer_grondcyclus_scherm(&qt_scherm);
}
