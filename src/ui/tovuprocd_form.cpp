#include "tovuprocd_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "common/schermmaat.h"
#include "qt_vormgeving.h"

namespace {
// Callers break their texts with a carriage return, which a label does not take as a line break.
QString met_regeleinden(QString tekst) {
  tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return tekst;
}
}  // namespace

Ttovuprocd_form::Ttovuprocd_form(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("tovuprocd_form"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  zet_achtergrond(this, kleur_wit);
  setFont(qt_font(QStringLiteral("Arial"), 10));

  auto label = [this](const char* naam) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(naam));
    return l;
  };
  Image1 = label("Image1");
  Image1->setStyleSheet(QStringLiteral("background-color: #3a6ea5;"));
  L_welkekabel = label("L_welkekabel");
  L_welkekabel->setWordWrap(true);
  L_berichttype_symbool = label("L_berichttype_symbool");
  L_berichttype_symbool->setAlignment(Qt::AlignCenter);
  zet_achtergrond(L_berichttype_symbool, kleur_rgb(192, 192, 192));
  L_vraag1 = label("L_vraag1");
  L_vraag2 = label("L_vraag2");
  for (QLabel* l : {L_vraag1, L_vraag2}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  L_vd_dag1 = label("L_vd_dag1");
  L_vd_dag2 = label("L_vd_dag2");
  for (QLabel* l : {L_vd_dag1, L_vd_dag2}) {
    l->setFont(qt_font(QStringLiteral("Arial"), 10, true));
    l->setStyleSheet(QStringLiteral("color: blue;"));
  }

  const int resultaten[3] = {melding_knop1, melding_knop2, melding_knop3};
  const char* namen[3] = {"OKButton", "NoButton", "Cbutton"};
  QPushButton** knoppen[3] = {&OKButton, &NoButton, &Cbutton};
  for (int k = 0; k < 3; ++k) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(namen[k]));
    b->setFont(qt_font(QStringLiteral("Arial"), 9));
    const int r = resultaten[k];
    connect(b, &QPushButton::clicked, this, [this, r] { done(r); });
    *knoppen[k] = b;
  }
}

void Ttovuprocd_form::opmaak_toepassen(const MeldingOpmaak& m) {
  setWindowTitle(m.titel);
  Image1->setGeometry(0, 0, m.breedte, schaal(8));

  L_welkekabel->setText(met_regeleinden(m.onderwerp));
  QFont onderwerp = qt_font(QStringLiteral("Microsoft Sans Serif"), 10, m.onderwerp_vet);
  L_welkekabel->setFont(onderwerp);
  plaats(L_welkekabel, 148, 20, 407, 17);

  L_berichttype_symbool->setText(m.symbool);
  L_berichttype_symbool->setFont(qt_font(QStringLiteral("Times New Roman"), m.symbool_grootte));
  L_berichttype_symbool->setStyleSheet(QStringLiteral("color: %1;").arg(qt_kleur(m.symbool_kleur).name()));
  L_berichttype_symbool->setToolTip(QString(m.symbool_hint).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  L_berichttype_symbool->setGeometry(0, m.symbool_top, schaal(71), schaal(84));

  L_vraag1->setText(met_regeleinden(m.regel1));
  L_vraag2->setText(met_regeleinden(m.regel2));
  for (QLabel* l : {L_vraag1, L_vraag2}) l->setFont(qt_font(QStringLiteral("arial"), 10));
  // A text longer than its designed box would be cut off: its label grows, and what lies below moves down
  // as far as needed, as long as the window stays within the screen. A text that fits keeps the design.
  const int breedte = m.regel_breedte, tussen = m.regel2_top - m.regel1_top - m.regel_hoogte;
  const bool met_regel2 = !m.regel2.isEmpty();
  const int tekst1 = L_vraag1->heightForWidth(breedte);
  const int tekst2 = met_regel2 ? L_vraag2->heightForWidth(breedte) : 0;
  int hoogte1 = std::max(m.regel_hoogte, tekst1);
  int hoogte2 = std::max(m.regel_hoogte, tekst2);
  int regel2_top = std::max(m.regel2_top, m.regel1_top + hoogte1 + tussen);
  const int onder = met_regel2 ? regel2_top + tekst2 : m.regel1_top + tekst1;
  int omlaag = std::max(0, onder + schaal(16) - m.knop_top);
  int ruimte = omlaag;
  if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    ruimte = s->availableGeometry().height() -
             style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) - m.client_hoogte;
  if (omlaag > ruimte) {
    omlaag = std::max(0, ruimte);
    const int grens = m.knop_top + omlaag - schaal(16);
    hoogte1 = std::min(
        hoogte1, std::max(m.regel_hoogte, grens - m.regel1_top - (met_regel2 ? tussen + m.regel_hoogte : 0)));
    regel2_top = std::max(m.regel2_top, m.regel1_top + hoogte1 + tussen);
    hoogte2 = std::max(m.regel_hoogte, std::min(hoogte2, grens - regel2_top));
  }
  L_vraag1->setGeometry(schaal(88), m.regel1_top, breedte, hoogte1);
  L_vraag2->setGeometry(schaal(88), regel2_top, breedte, hoogte2);

  L_vd_dag1->setText(m.vd_dag1);
  L_vd_dag2->setText(m.vd_dag2);
  L_vd_dag1->setGeometry(schaal(8), m.vd_dag1_top, schaal(91), schaal(16));
  L_vd_dag2->setGeometry(schaal(6), m.vd_dag2_top, schaal(91), schaal(16));

  setFixedSize(m.breedte, std::max(1, m.client_hoogte + omlaag));

  QPushButton* knoppen[3] = {OKButton, NoButton, Cbutton};
  for (int k = 0; k < 3; ++k) {
    QPushButton* b = knoppen[k];
    b->setText(m.knop_tekst[k]);
    b->setGeometry(m.knop_links[k], m.knop_top + omlaag, m.knop_breedte[k], m.knop_hoogte);
    b->setVisible(m.knop_zichtbaar[k]);
    b->setDefault(false);
    // Enter presses the button that has the keyboard focus, as Space does, not the one the caller chose.
    b->setAutoDefault(true);
  }
  if (m.focus >= 1) {
    knoppen[m.focus - 1]->setDefault(true);
    knoppen[m.focus - 1]->setFocus();
  }
}

void Ttovuprocd_form::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Always centred on the screen's work area, whatever position was asked for.
  if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - rect().center());
}

int Ttovuprocd_form::toon(const MeldingArgs& args, int taal) {
  opmaak_toepassen(bereken_meldingopmaak(args, taal));
  const bool bezig = QApplication::overrideCursor() != nullptr;
  if (bezig) QApplication::setOverrideCursor(Qt::ArrowCursor);
  int resultaat = exec();
  if (bezig) QApplication::restoreOverrideCursor();
  if (resultaat != melding_knop2 && resultaat != melding_knop3) resultaat = melding_knop1;
  return resultaat;
}
