#include "app/drietweefasenkortsl_form.h"

#include <QKeyEvent>
#include <QPushButton>

#include "app/formhulp_qt.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "help/helpverwijzingen.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "ui/qt_vormgeving.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {
constexpr int kleur_form = 15724527;  // $EFEFEF
const QString help_tag = QStringLiteral("kabelu6.RG_KiesDrieTweefasenkortsl");
// Made on first use. The panel colour the start-up asked for is kept for a form made later: it depends on
// the mode at the time of asking.
TEdit_DrieTweefasenkortsl_al_form* het_form = nullptr;
int paneelkleur = 999;
}  // namespace

TEdit_DrieTweefasenkortsl_al_form::TEdit_DrieTweefasenkortsl_al_form(QWidget* parent) : HelpDialoog(parent) {
  setObjectName(QStringLiteral("TEdit_DrieTweefasenkortsl_al_form"));
  setWindowTitle(QStringLiteral("choose shortcircuit number of phases"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_vensterkleur(this, kleur_form);
  setFixedSize(schaal(470), schaal(230));

  Panel1 = maak<QWidget>(this, "Panel1");
  plaats(Panel1, 10, 10, 450, 170);
  L_KiesDrieTweefasenkortsl = maak<QLabel>(Panel1, "L_KiesDrieTweefasenkortsl",
                                           QStringLiteral("Choose number of phases when shortcircuit"));
  L_KiesDrieTweefasenkortsl->setWordWrap(true);
  plaats(L_KiesDrieTweefasenkortsl, 12, 8, 426, 34);
  RG_KiesDrieTweefasenkortsl = maak<RadioGroep>(Panel1, "RG_KiesDrieTweefasenkortsl");
  RG_KiesDrieTweefasenkortsl->zet_items({QStringLiteral("Program calculates maximum shortcircuitcurrent"),
                                         QStringLiteral("Always only between phase-neutral/earth"),
                                         QStringLiteral("Always only between two phases"),
                                         QStringLiteral("Always three phase shortcircuit")});
  plaats(RG_KiesDrieTweefasenkortsl, 12, 46, 426, 114);
  B_close = maak<QPushButton>(this, "B_close", QStringLiteral("&Close"));
  B_close->setAutoDefault(false);
  plaats(B_close, 185, 192, 100, 27);

  auto* help = new HelpBijBinnenkomst(this);
  help->koppel(RG_KiesDrieTweefasenkortsl, help_tag);
  connect(RG_KiesDrieTweefasenkortsl, &RadioGroep::gekozen, this, [] { zet_helptag(help_tag); });
  connect(B_close, &QPushButton::clicked, this, &TEdit_DrieTweefasenkortsl_al_form::B_closeClick);

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TEdit_DrieTweefasenkortsl_al_form::B_closeClick() {
  const int keuze = RG_KiesDrieTweefasenkortsl->itemIndex();
  if (keuze >= 0) keuze_drie_twee_fasen_kortsluiting = keuze;
  done(1);
}

void TEdit_DrieTweefasenkortsl_al_form::FormActivate() {
  RG_KiesDrieTweefasenkortsl->setItemIndex(keuze_drie_twee_fasen_kortsluiting);
}

void TEdit_DrieTweefasenkortsl_al_form::showEvent(QShowEvent* e) {
  FormActivate();
  QDialog::showEvent(e);
}

TEdit_DrieTweefasenkortsl_al_form& Edit_DrieTweefasenkortsl_al_form() {
  if (!het_form) {
    het_form = new TEdit_DrieTweefasenkortsl_al_form;
    QObject::connect(het_form, &QObject::destroyed, [] { het_form = nullptr; });
    if (paneelkleur != 999) zet_vensterkleur(het_form->Panel1, paneelkleur);
  }
  return *het_form;
}

void zet_kleur_drietweefasenkortsl_form() {
  // A form made later gets the same colour from its constructor.
  if (het_form) zet_vensterkleur(het_form, kleur_form);
}

void zet_panelkleur_drietweefasenkortsl() {
  paneelkleur = geef_invulform_kleur(0, 1);
  if (het_form && paneelkleur != 999) zet_vensterkleur(het_form->Panel1, paneelkleur);
}
