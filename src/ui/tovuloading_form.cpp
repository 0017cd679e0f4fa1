#include "tovuloading_form.h"

#include <QFrame>
#include <QLabel>

#include "common/schermmaat.h"
#include "common/voortgang.h"
#include "qt_vormgeving.h"

namespace {
constexpr int balk_links = 78;
constexpr int stapbalk_boven = 218;
constexpr int totaalbalk_boven = 234;
}  // namespace

Ttovuloading_form::Ttovuloading_form(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tovuloading_form"));
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setFixedSize(437, 257);
  Panel = new QFrame(this);
  Panel->setGeometry(1, 1, 435, 255);
  Panel->setFrameShape(QFrame::Box);
  zet_achtergrond(Panel, kleur_wit);

  Image1 = new QLabel(QStringLiteral("Ampora"), Panel);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 20, 435, 140);
  Image1->setAlignment(Qt::AlignCenter);
  QFont naam = qt_font(QStringLiteral("Arial"), 36, true);
  Image1->setFont(naam);
  Image1->setStyleSheet(QStringLiteral("color: #3a6ea5;"));

  Label1 = new QLabel(Panel);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont titel(qt_lettertype(QStringLiteral("Tahoma")));
  titel.setPixelSize(15);
  Label1->setFont(titel);
  Label1->setGeometry(balk_links, 180, 435 - balk_links, 24);
  L_stapnr = new QLabel(Panel);
  L_stapnr->setObjectName(QStringLiteral("L_stapnr"));
  L_stapnr->hide();

  auto balk = [this](QFrame*& achtergrond, QFrame*& voorgrond, int boven) {
    achtergrond = new QFrame(Panel);
    zet_achtergrond(achtergrond, kleur_rgb(212, 212, 212));
    achtergrond->setGeometry(balk_links, boven, 280, 10);
    voorgrond = new QFrame(achtergrond);
    zet_achtergrond(voorgrond, kleur_rgb(128, 128, 0));
    voorgrond->setGeometry(0, 0, 0, 8);
  };
  balk(stapbalk_achtergrond, stapbalk, stapbalk_boven);
  balk(totaalbalk_achtergrond, totaalbalk, totaalbalk_boven);
}

void Ttovuloading_form::toon(const SplashVenster& v) {
  move(v.links, v.boven);
  Label1->setText(v.titel);
  stapbalk_achtergrond->setVisible(v.stapbalk_zichtbaar);
  stapbalk_achtergrond->resize(v.achtergrond_breedte, 10);
  stapbalk->resize(v.stapbalk_breedte, 8);
  totaalbalk_achtergrond->setVisible(v.totaal_zichtbaar);
  totaalbalk_achtergrond->resize(v.achtergrond_breedte, 10);
  totaalbalk->resize(v.totaal_breedte, 8);
  if (!isVisible()) show();
  // The operation keeps the thread busy: paint now.
  repaint();
}
