#include "dialogs/protection/userveiligheid_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int vormkleur = 15724527;  // $EFEFEF
constexpr int breedte = 844, keuze_hoogte = 34, schakeling_hoogte = 500;
constexpr int rij_boven = 44, rij_stap = 25;

TEdit_userveiligheid_al_form* het_form = nullptr;

class QtUserveiligheidScherm final : public UserveiligheidScherm {
 public:
  int toon(UserveiligheidVenster&) override { return Edit_userveiligheid_al_form().toon(); }
  QString kies_exportbestand(const QString& map) override { return kies(map, true); }
  QString kies_importbestand(const QString& map) override { return kies(map, false); }

 private:
  static QString kies(const QString& map, bool opslaan) {
    QFileDialog d(&Edit_userveiligheid_al_form(),
                  opslaan ? QStringLiteral("Save as") : QStringLiteral("Open"), map,
                  QStringLiteral("user protection device (*.upd)"));
    d.setObjectName(opslaan ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    // An existing file is overwritten without a question, as the export always did.
    d.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    d.setAcceptMode(opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(opslaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setDefaultSuffix(QStringLiteral("upd"));
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first()
                                                                         : QString();
  }
};
QtUserveiligheidScherm qt_scherm;

QLabel* label(QWidget* ouder, const char* naam, int links, int boven, int b, const QString& tekst = {}) {
  QLabel* l = maak<QLabel>(ouder, naam, tekst);
  plaats(l, links, boven, b, 18);
  return l;
}
QLineEdit* edit(QWidget* ouder, const QString& naam, int links, int boven, int b) {
  auto* e = new QLineEdit(ouder);
  e->setObjectName(naam);
  e->setMaxLength(255);  // what a line of the exchange file may hold
  plaats(e, links, boven, b, 21);
  return e;
}
QFrame* paneel(QWidget* ouder, const char* naam, int links, int boven, int b, int h) {
  auto* p = maak<QFrame>(ouder, naam);
  p->setFrameShape(QFrame::Panel);
  p->setFrameShadow(QFrame::Raised);
  plaats(p, links, boven, b, h);
  return p;
}

// The ten points of one edge, point 10 at the top so that the table reads like the graph.
void maak_rand(QWidget* p, const char* tijd, const char* stroom,
               std::array<QLineEdit*, userveiligheid_punten + 1>& tijden,
               std::array<QLineEdit*, userveiligheid_punten + 1>& stromen) {
  for (int k = userveiligheid_punten; k >= 1; --k) {
    const int y = rij_boven + (userveiligheid_punten - k) * rij_stap;
    tijden[k] = edit(p, QString::fromLatin1(tijd) + QString::number(k), 6, y, 84);
    stromen[k] = edit(p, QString::fromLatin1(stroom) + QString::number(k), 98, y, 84);
  }
  // The first and last time are the ends of the band.
  for (int k : {1, userveiligheid_punten}) {
    tijden[k]->setReadOnly(true);
    tijden[k]->setFocusPolicy(Qt::NoFocus);
  }
  tijden[1]->setText(QStringLiteral("0.01"));
  tijden[userveiligheid_punten]->setText(QStringLiteral("100000"));
  stromen[userveiligheid_punten]->setText(QStringLiteral("1.05"));
}

}  // namespace

UserveiligheidGrafiekWidget::UserveiligheidGrafiekWidget(QWidget* ouder, const UserveiligheidGrafiek& grafiek)
    : QWidget(ouder), g_(grafiek) {
  setObjectName(QStringLiteral("Chart1"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void UserveiligheidGrafiekWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(255, 252, 232));  // cream
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics fm(font());
  const QRectF vlak(fm.horizontalAdvance(QStringLiteral("100000")) + 10, 8,
                    width() - fm.horizontalAdvance(QStringLiteral("100000")) - 22,
                    height() - fm.height() - 18);
  if (vlak.width() < 10 || vlak.height() < 10) return;
  const double lx0 = std::log10(g_.stroom_min), lx1 = std::log10(g_.stroom_max);
  const double ly0 = std::log10(g_.tijd_min), ly1 = std::log10(g_.tijd_max);
  auto punt = [&](double I, double t) {
    return QPointF(vlak.left() + (std::log10(I) - lx0) / (lx1 - lx0) * vlak.width(),
                   vlak.bottom() - (std::log10(t) - ly0) / (ly1 - ly0) * vlak.height());
  };
  p.fillRect(vlak, Qt::white);
  auto getal = [](double w) { return zet_decimaalteken(QString::number(w, 'g', 6)); };
  // Decade lines with their values, the steps 2 and 5 between them lighter.
  const QPen raster(QColor(200, 200, 200), 1), fijn(QColor(232, 232, 232), 1);
  for (int d = static_cast<int>(std::floor(lx0)); d <= static_cast<int>(std::ceil(lx1)); ++d)
    for (int m : {1, 2, 5}) {
      const double I = m * std::pow(10.0, d);
      if (I < g_.stroom_min || I > g_.stroom_max) continue;
      const double x = punt(I, g_.tijd_min).x();
      p.setPen(m == 1 ? raster : fijn);
      p.drawLine(QPointF(x, vlak.top()), QPointF(x, vlak.bottom()));
      // Steps 2 and 5 are labelled too: the axis spans only one or two decades.
      {
        p.setPen(Qt::black);
        const QString t = getal(I);
        p.drawText(QPointF(x - fm.horizontalAdvance(t) / 2.0, vlak.bottom() + fm.ascent() + 4), t);
      }
    }
  for (int d = static_cast<int>(std::floor(ly0)); d <= static_cast<int>(std::ceil(ly1)); ++d) {
    const double t = std::pow(10.0, d);
    if (t < g_.tijd_min * 0.999 || t > g_.tijd_max * 1.001) continue;
    const double y = punt(g_.stroom_min, t).y();
    p.setPen(raster);
    p.drawLine(QPointF(vlak.left(), y), QPointF(vlak.right(), y));
    p.setPen(Qt::black);
    const QString s = getal(t);
    p.drawText(QPointF(vlak.left() - fm.horizontalAdvance(s) - 4, y + fm.ascent() / 2.0 - 1), s);
  }
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(vlak);
  // The two edges: left red, right green.
  const QColor kleuren[] = {QColor(251, 0, 0), QColor(0, 132, 0)};
  const std::vector<std::pair<double, double>>* series[] = {&g_.links, &g_.rechts};
  p.save();
  p.setClipRect(vlak);
  for (int s = 0; s < 2; ++s) {
    QPolygonF lijn;
    for (const auto& [I, t] : *series[s]) lijn << punt(I, t);
    p.setPen(QPen(kleuren[s], 2));
    p.drawPolyline(lijn);
  }
  p.restore();
  // The legend.
  const QString titels[] = {g_.titel_links, g_.titel_rechts};
  const int lb = std::max(fm.horizontalAdvance(titels[0]), fm.horizontalAdvance(titels[1])) + 34;
  const QRectF legenda(vlak.right() - lb - 6, vlak.top() + 6, lb, 2 * fm.height() + 8);
  p.fillRect(legenda, Qt::white);
  p.setPen(Qt::gray);
  p.drawRect(legenda);
  for (int s = 0; s < 2; ++s) {
    const double y = legenda.top() + 4 + fm.height() * (s + 0.5);
    p.setPen(QPen(kleuren[s], 2));
    p.drawLine(QPointF(legenda.left() + 4, y), QPointF(legenda.left() + 24, y));
    p.setPen(Qt::black);
    p.drawText(QPointF(legenda.left() + 28, y + fm.ascent() / 2.0 - 1), titels[s]);
  }
}

TEdit_userveiligheid_al_form::TEdit_userveiligheid_al_form(QWidget* parent)
    : HelpDialoog(parent, Qt::Tool), v_(userveiligheid_venster) {
  setObjectName(QStringLiteral("TEdit_userveiligheid_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);

  P_keuze_usernr = paneel(this, "P_keuze_usernr", 8, 8, breedte, keuze_hoogte);
  L_ukunt8karskiezen = label(P_keuze_usernr, "L_ukunt8karskiezen", 8, 8, 560);
  L_nummer = label(P_keuze_usernr, "L_nummer", 600, 8, 70);
  SE_nummerkeuze = maak<QSpinBox>(P_keuze_usernr, "SE_nummerkeuze");
  plaats(SE_nummerkeuze, 676, 5, 60, 22);
  SE_nummerkeuze->setRange(1, aantal_user_veiligheidtypen);

  P_schakeling1 = paneel(this, "P_schakeling1", 8, 8 + keuze_hoogte + 6, breedte, schakeling_hoogte);
  QWidget* p = P_schakeling1;
  L_naamvdveiligheid = label(p, "L_naamvdveiligheid", 8, 11, 200);
  E_naam = edit(p, QStringLiteral("E_naam"), 210, 8, 186);
  E_naam->setText(QStringLiteral("noname"));
  L_voorbeeld = label(p, "L_voorbeeld", 8, 30, 380);
  L_voorbeeld->hide();

  Panel1 = paneel(p, "Panel1", 8, 40, 194, 300);
  L_links = label(Panel1, "L_links", 6, 4, 186);
  L_tijdl = label(Panel1, "L_tijdl", 6, 24, 84);
  L_strooml = label(Panel1, "L_strooml", 98, 24, 84);
  maak_rand(Panel1, "E_tijdl", "E_currentl", E_tijdl, E_currentl);
  Panel3 = paneel(p, "Panel3", 206, 40, 194, 300);
  L_rechts = label(Panel3, "L_rechts", 6, 4, 186);
  L_tijdr = label(Panel3, "L_tijdr", 6, 24, 84);
  L_stroomr = label(Panel3, "L_stroomr", 98, 24, 84);
  maak_rand(Panel3, "E_tijdr", "E_currentr", E_tijdr, E_currentr);

  auto vak = [p](const char* naam, int links, int boven) {
    auto* c = maak<QCheckBox>(p, naam);
    plaats(c, links, boven, 388 - links, 20);
    return c;
  };
  CB_arceren = vak("CB_arceren", 8, 350);
  CB_iszekering = vak("CB_iszekering", 8, 374);
  CB_heeftinstantaneous = vak("CB_heeftinstantaneous", 8, 398);
  CB_islimiterend = vak("CB_islimiterend", 8, 422);
  CB_programmabepaald_limiterend = vak("CB_programmabepaald_limiterend", 28, 446);

  Chart1 = new UserveiligheidGrafiekWidget(p, v_.grafiek);
  plaats(Chart1, 408, 8, 428, 400);
  B_refresh = maak<QPushButton>(p, "B_refresh");
  plaats(B_refresh, 408, 414, 170, 25);
  B_import = maak<QPushButton>(p, "B_import", QStringLiteral("I&mport"));
  plaats(B_import, 652, 414, 88, 25);
  B_export = maak<QPushButton>(p, "B_export", QStringLiteral("E&xport"));
  plaats(B_export, 748, 414, 88, 25);
  L_opmgegegevenswordenbewaardin_kbl = label(p, "L_opmgegegevenswordenbewaardin_kbl", 8, 476, breedte - 16);

  // Never shown: its value has no use.
  P_schakeling2 = paneel(p, "P_schakeling2", 408, 446, 428, 26);
  L_kortsluiting_vanaftijd1 = label(P_schakeling2, "L_kortsluiting_vanaftijd1", 4, 4, 280);
  E_magn_vanaftijd = edit(P_schakeling2, QStringLiteral("E_magn_vanaftijd"), 288, 2, 60);
  L_kortsluiting_vanaftijd2 = label(P_schakeling2, "L_kortsluiting_vanaftijd2", 352, 4, 60);
  P_schakeling2->hide();

  const int knop_boven = 8 + keuze_hoogte + 6 + schakeling_hoogte + 10;
  B_cancel = maak<QPushButton>(this, "B_cancel");
  plaats(B_cancel, 8 + breedte - 230, knop_boven, 110, 27);
  B_close = maak<QPushButton>(this, "B_close");
  plaats(B_close, 8 + breedte - 110, knop_boven, 110, 27);
  for (QPushButton* b : {B_close, B_cancel, B_refresh, B_import, B_export}) b->setAutoDefault(false);
  B_close->setDefault(true);
  setFixedSize(schaal(8 + breedte + 8), schaal(knop_boven + 27 + 10));

  connect(B_close, &QPushButton::clicked, this, [this] {
    lees_form();
    const bool ok = userveiligheid_B_closeClick();
    vul_form();
    if (ok) accept();
  });
  connect(B_cancel, &QPushButton::clicked, this, [this] {
    if (userveiligheid_B_cancelClick()) reject();
  });
  connect(B_refresh, &QPushButton::clicked, this, [this] { actie(userveiligheid_B_refreshClick); });
  connect(B_import, &QPushButton::clicked, this, [this] { actie(userveiligheid_B_importClick); });
  connect(B_export, &QPushButton::clicked, this, [this] { actie(userveiligheid_B_exportClick); });
  connect(CB_iszekering, &QCheckBox::clicked, this, [this] { actie(userveiligheid_CB_iszekeringClick); });
  connect(CB_islimiterend, &QCheckBox::clicked, this,
          [this] { actie(zet_zichtbaarheid_userveiligheid_opties); });
  connect(CB_programmabepaald_limiterend, &QCheckBox::clicked, this,
          [this] { actie(zet_zichtbaarheid_userveiligheid_opties); });
  connect(CB_heeftinstantaneous, &QCheckBox::clicked, this,
          [this] { actie(userveiligheid_CB_heeftinstantaneousClick); });
  connect(SE_nummerkeuze, &QSpinBox::valueChanged, this,
          [this] { actie(userveiligheid_SE_nummerkeuzeChange); });

  zet_vensterkleur(this, vormkleur);
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TEdit_userveiligheid_al_form::vul_form() {
  P_keuze_usernr->setVisible(v_.P_keuze_usernr_zichtbaar);
  if (v_.paneelkleur != 999)  // 999: an unknown kind, reported
    for (QWidget* w : {static_cast<QWidget*>(P_keuze_usernr), static_cast<QWidget*>(P_schakeling1),
                       static_cast<QWidget*>(P_schakeling2)})
      zet_vensterkleur(w, v_.paneelkleur);
  {
    const QSignalBlocker blok(SE_nummerkeuze);
    bool ok = false;
    const int n = v_.SE_nummerkeuze.toInt(&ok);
    SE_nummerkeuze->setValue(ok ? n : userveiligheid_nummer);
  }
  const auto zet = [](QLineEdit* e, const QString& t) {
    const QSignalBlocker blok(e);
    if (e->text() != t) e->setText(t);
  };
  zet(E_naam, v_.E_naam);
  for (int k = 1; k <= userveiligheid_punten; ++k) {
    zet(E_currentl[k], v_.E_currentl[k]);
    zet(E_tijdl[k], v_.E_tijdl[k]);
    zet(E_currentr[k], v_.E_currentr[k]);
    zet(E_tijdr[k], v_.E_tijdr[k]);
  }
  zet(E_magn_vanaftijd, v_.E_magn_vanaftijd);
  const std::pair<QCheckBox*, bool> vakken[] = {
      {CB_arceren, v_.CB_arceren},
      {CB_iszekering, v_.CB_iszekering},
      {CB_heeftinstantaneous, v_.CB_heeftinstantaneous},
      {CB_islimiterend, v_.CB_islimiterend},
      {CB_programmabepaald_limiterend, v_.CB_programmabepaald_limiterend}};
  for (const auto& [c, aan] : vakken) {
    const QSignalBlocker blok(c);
    c->setChecked(aan);
  }
  CB_heeftinstantaneous->setVisible(v_.CB_heeftinstantaneous_zichtbaar);
  CB_islimiterend->setVisible(v_.CB_islimiterend_zichtbaar);
  CB_programmabepaald_limiterend->setVisible(v_.CB_programmabepaald_limiterend_zichtbaar);
  B_cancel->setVisible(v_.B_cancel_zichtbaar);
  Chart1->update();
}

void TEdit_userveiligheid_al_form::lees_form() {
  v_.SE_nummerkeuze = SE_nummerkeuze->text();
  v_.E_naam = E_naam->text();
  for (int k = 1; k <= userveiligheid_punten; ++k) {
    v_.E_currentl[k] = E_currentl[k]->text();
    v_.E_tijdl[k] = E_tijdl[k]->text();
    v_.E_currentr[k] = E_currentr[k]->text();
    v_.E_tijdr[k] = E_tijdr[k]->text();
  }
  v_.CB_arceren = CB_arceren->isChecked();
  v_.CB_iszekering = CB_iszekering->isChecked();
  v_.CB_heeftinstantaneous = CB_heeftinstantaneous->isChecked();
  v_.CB_islimiterend = CB_islimiterend->isChecked();
  v_.CB_programmabepaald_limiterend = CB_programmabepaald_limiterend->isChecked();
}

int TEdit_userveiligheid_al_form::toon() {
  pas_schermteksten_toe(this, taal_index);
  if (!v_.B_close_tekst.isEmpty()) B_close->setText(v_.B_close_tekst);
  vul_form();
  E_naam->setFocus();
  return exec() == QDialog::Accepted ? 1 : 2;
}

TEdit_userveiligheid_al_form& Edit_userveiligheid_al_form() {
  return enige_form(het_form);
}

void zet_kleur_userveiligheid_form() {
  // A form made later gets the same colour from its constructor.
  if (het_form) zet_vensterkleur(het_form, vormkleur);
}

void installeer_userveiligheid_form() {
  zet_kleur_userveiligheid_form();
  installeer_userveiligheid_scherm(&qt_scherm);
}
