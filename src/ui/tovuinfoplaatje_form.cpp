#include "tovuinfoplaatje_form.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "common/infoplaatje.h"
#include "common/schermmaat.h"
#include "qt_vormgeving.h"
#include "schermteksten_qt.h"

namespace {
// What the designed window spends on its title bar and borders; the viewer's geometry rules count it.
constexpr int rand_px = 48;
constexpr int paneel_px = 34;
}  // namespace

Ttovuinfoplaatje_form::Ttovuinfoplaatje_form(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Ttovuinfoplaatje_form"));
  setWindowFlags(Qt::Window);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setScaledContents(true);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  zet_achtergrond(Panel1, kleur_rgb(227, 227, 227));
  B_close = new QPushButton(Panel1);
  B_close->setObjectName(QStringLiteral("B_close"));
  B_close->resize(75, 25);
  connect(B_close, &QPushButton::clicked, this, &QWidget::close);
  resize(400, 300);
  meld_schermtekst_form_aan(this);
}

void Ttovuinfoplaatje_form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Image1->setGeometry(0, 0, width(), height() - paneel_px);
  Panel1->setGeometry(0, height() - paneel_px, width(), paneel_px);
  B_close->move(rond_even(width() / 2.0 - B_close->width() / 2.0) - 2, (paneel_px - B_close->height()) / 2);
}

bool Ttovuinfoplaatje_form::toon(const QString& titel, const QString& bestand, bool half_scherm) {
  QImageReader lezer(bestand);
  const QImage beeld = lezer.read();
  if (beeld.isNull()) return false;
  setWindowTitle(titel);
  Image1->setPixmap(QPixmap::fromImage(beeld));
  QScreen* s = QGuiApplication::primaryScreen();
  const QSize scherm = s ? s->geometry().size() : QSize(1920, 1080);
  const QRect venster(pos(), QSize(width(), height() + rand_px));
  const QRect r = bereken_plaatjevenster(beeld.size(), scherm, venster, QSize(width(), height() - paneel_px),
                                         paneel_px, half_scherm);
  setGeometry(r.left(), r.top(), std::max(1, r.width()), std::max(paneel_px + 1, r.height() - rand_px));
  show();
  raise();
  return true;
}
