#include "dialogs/protection/electronictrip_form.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "help/helpinfo.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int vormkleur = 15724527;  // $EFEFEF
constexpr int paneel_breedte = 560, paneel_hoogte = 478;

TEdit_electronictrip_al_Form* het_form = nullptr;

class QtElectronictripScherm final : public ElectronictripScherm {
 public:
  void toon(ElectronictripVenster&) override { Edit_electronictrip_al_Form().toon(); }
};
QtElectronictripScherm qt_scherm;

QLabel* label(QWidget* ouder, const char* naam, int links, int boven, int breedte, const QString& tekst = {}) {
  QLabel* l = maak<QLabel>(ouder, naam, tekst);
  plaats(l, links, boven, breedte, 18);
  return l;
}
QLineEdit* edit(QWidget* ouder, const char* naam, int links, int boven, int breedte) {
  auto* e = maak<QLineEdit>(ouder, naam);
  plaats(e, links, boven, breedte, 21);
  return e;
}

// The stepped characteristic: pick-up J4, slope to (J2, t3), step down to t2, slope to (J1, t1) and the
// instantaneous drop, on time (up) against current (right).
QPixmap teken_karakteristiek(int breedte, int hoogte) {
  QPixmap pm(breedte, hoogte);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double bx = breedte / 100.0, by = hoogte / 100.0;
  auto pt = [&](double x, double y) { return QPointF(x * bx, y * by); };
  QFont f = p.font();
  f.setPixelSize(std::max(9, hoogte / 16));
  p.setFont(f);
  // Axes with arrows.
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(pt(12, 86), pt(12, 4));
  p.drawLine(pt(12, 86), pt(97, 86));
  p.drawLine(pt(12, 4), pt(10, 9));
  p.drawLine(pt(12, 4), pt(14, 9));
  p.drawLine(pt(97, 86), pt(92, 84));
  p.drawLine(pt(97, 86), pt(92, 88));
  p.drawText(pt(14, 8), QStringLiteral("t"));
  p.drawText(pt(94, 96), QStringLiteral("I"));
  // Helper lines to the axes.
  const double J4 = 28, J2 = 55, J1 = 78, t4 = 28, t3 = 44, t2 = 56, t1 = 70;
  p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
  for (double t : {t4, t3, t2, t1}) p.drawLine(pt(12, t), pt(J1, t));
  for (double J : {J4, J2, J1}) p.drawLine(pt(J, 86), pt(J, t4));
  // The characteristic.
  QPainterPath kar(pt(J4, 4));
  kar.lineTo(pt(J4, t4));
  kar.lineTo(pt(J2, t3));
  kar.lineTo(pt(J2, t2));
  kar.lineTo(pt(J1, t1));
  kar.lineTo(pt(J1, 82));
  kar.lineTo(pt(94, 82));
  p.setPen(QPen(QColor(200, 0, 0), std::max(2.0, breedte / 120.0)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(kar);
  // Names of the points.
  p.setPen(Qt::black);
  const char* tijden[] = {"t4", "t3", "t2", "t1"};
  const double ty[] = {t4, t3, t2, t1};
  for (int i = 0; i < 4; ++i) p.drawText(pt(1, ty[i] + 2), QString::fromLatin1(tijden[i]));
  const char* stromen[] = {"J4", "J2", "J1"};
  const double jx[] = {J4, J2, J1};
  for (int i = 0; i < 3; ++i) p.drawText(pt(jx[i] - 3, 97), QString::fromLatin1(stromen[i]));
  return pm;
}

}  // namespace

TEdit_electronictrip_al_Form::TEdit_electronictrip_al_Form(QWidget* parent)
    : HelpDialoog(parent, Qt::Tool), v_(electronictrip_venster) {
  setObjectName(QStringLiteral("TEdit_electronictrip_al_Form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);

  P_schakeling = maak<QFrame>(this, "P_schakeling");
  P_schakeling->setFrameShape(QFrame::Panel);
  P_schakeling->setFrameShadow(QFrame::Raised);
  plaats(P_schakeling, 8, 8, paneel_breedte, paneel_hoogte);
  QWidget* p = P_schakeling;

  Image1 = maak<QLabel>(p, "Image1");
  plaats(Image1, 8, 8, 280, 210);
  Image1->setPixmap(teken_karakteristiek(schaal(280), schaal(210)));
  Image1->setFrameShape(QFrame::Box);

  // The times, top to bottom as in the picture.
  constexpr int t_boven = 24, t_stap = 40;
  L_t4 = label(p, "L_t4", 310, t_boven + 2, 24, QStringLiteral("t4"));
  L_t3 = label(p, "L_t3", 310, t_boven + t_stap + 2, 24, QStringLiteral("t3"));
  L_t2 = label(p, "L_t2", 310, t_boven + 2 * t_stap + 2, 24, QStringLiteral("t2"));
  L_t1 = label(p, "L_t1", 310, t_boven + 3 * t_stap + 2, 24, QStringLiteral("t1"));
  E_t4 = edit(p, "E_t4", 340, t_boven, 100);
  E_t3 = edit(p, "E_t3", 340, t_boven + t_stap, 100);
  E_t2 = edit(p, "E_t2", 340, t_boven + 2 * t_stap, 100);
  E_t1 = edit(p, "E_t1", 340, t_boven + 3 * t_stap, 100);
  L_t41 = label(p, "L_t41", 446, t_boven + 2, 60, QStringLiteral("[sec]"));
  L_t31 = label(p, "L_t31", 446, t_boven + t_stap + 2, 60, QStringLiteral("[sec]"));
  L_t21 = label(p, "L_t21", 446, t_boven + 2 * t_stap + 2, 60, QStringLiteral("[sec]"));
  L_t11 = label(p, "L_t11", 446, t_boven + 3 * t_stap + 2, 60, QStringLiteral("[sec]"));

  // The currents under the picture.
  constexpr int j_boven = 228;
  L_J4 = label(p, "L_J4", 8, j_boven + 2, 20, QStringLiteral("J4"));
  E_i4 = edit(p, "E_i4", 30, j_boven, 56);
  L_x4 = label(p, "L_x4", 88, j_boven + 2, 18, QStringLiteral(" x "));
  L_J2 = label(p, "L_J2", 118, j_boven + 2, 20, QStringLiteral("J2"));
  E_i2 = edit(p, "E_i2", 140, j_boven, 56);
  L_x2 = label(p, "L_x2", 198, j_boven + 2, 18, QStringLiteral(" x "));
  L_J1 = label(p, "L_J1", 228, j_boven + 2, 20, QStringLiteral("J1"));
  E_i1 = edit(p, "E_i1", 250, j_boven, 56);
  L_x1 = label(p, "L_x1", 308, j_boven + 2, 18, QStringLiteral(" x "));

  // The band beside the currents.
  L_automaat_marge_electrtrip_release =
      label(p, "L_automaat_marge_electrtrip_release", 340, j_boven - 18, 200, QStringLiteral("Bandbreedte"));
  L_plusmin = label(p, "L_plusmin", 340, j_boven + 2, 26, QStringLiteral("+/-"));
  E_automaat_marge_electrtrip_release = edit(p, "E_automaat_marge_electrtrip_release", 368, j_boven, 60);
  L_procent = label(p, "L_procent", 432, j_boven + 2, 20, QStringLiteral("%"));

  L_info_no_double_lines = label(p, "L_info_no_double_lines", 8, 262, paneel_breedte - 16);
  L_is_maal_grootte = label(p, "L_is_maal_grootte", 8, 284, paneel_breedte - 16);
  L_info_selektiviteit = label(p, "L_info_selektiviteit", 8, 306, paneel_breedte - 16);
  plaats(L_info_selektiviteit, 8, 306, paneel_breedte - 16, 48);
  for (QLabel* l : {L_info_no_double_lines, L_is_maal_grootte, L_info_selektiviteit}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  plaats(L_info_no_double_lines, 8, 262, paneel_breedte - 16, 20);
  plaats(L_is_maal_grootte, 8, 284, paneel_breedte - 16, 20);

  L_note = label(p, "L_note", 8, 362, paneel_breedte - 16);
  QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  vast.setPointSizeF(font().pointSizeF());
  const int note_breedte = 486;
  E_note1 = edit(p, "E_note1", 8, 382, note_breedte);
  E_note2 = edit(p, "E_note2", 8, 408, note_breedte);
  E_note3 = edit(p, "E_note3", 8, 434, note_breedte);
  L_note1 = label(p, "L_note1", note_breedte + 16, 384, 30);
  L_note2 = label(p, "L_note2", note_breedte + 16, 410, 30);
  L_note3 = label(p, "L_note3", note_breedte + 16, 436, 30);
  for (QLineEdit* e : {E_note1, E_note2, E_note3}) e->setFont(vast);

  B_close = maak<QPushButton>(this, "B_close");
  plaats(B_close, 8 + paneel_breedte - 110, 8 + paneel_hoogte + 10, 110, 27);
  B_close->setAutoDefault(false);
  B_close->setDefault(true);
  setFixedSize(schaal(8 + paneel_breedte + 8), schaal(8 + paneel_hoogte + 10 + 27 + 10));

  connect(B_close, &QPushButton::clicked, this, [this] { close(); });
  const std::pair<QLineEdit*, int> notities[] = {{E_note1, 1}, {E_note2, 2}, {E_note3, 3}};
  for (const auto& [e, nr] : notities)
    connect(e, &QLineEdit::textEdited, this, [this, nr = nr] {
      lees_form();
      electronictrip_E_noteChange(nr);
      vul_form();
    });

  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  zet_vensterkleur(this, vormkleur);
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TEdit_electronictrip_al_Form::vul_form() {
  if (v_.paneelkleur != 999) zet_vensterkleur(P_schakeling, v_.paneelkleur);  // 999: an unknown kind, reported
  const std::pair<QLineEdit*, const QString*> edits[] = {
      {E_t4, &v_.E_t4},       {E_t3, &v_.E_t3},       {E_t2, &v_.E_t2},       {E_t1, &v_.E_t1},
      {E_i4, &v_.E_i4},       {E_i2, &v_.E_i2},       {E_i1, &v_.E_i1},
      {E_automaat_marge_electrtrip_release, &v_.E_automaat_marge_electrtrip_release},
      {E_note1, &v_.E_note1}, {E_note2, &v_.E_note2}, {E_note3, &v_.E_note3}};
  for (const auto& [e, tekst] : edits) {
    const QSignalBlocker blok(e);
    if (e->text() != *tekst) e->setText(*tekst);  // a cut note keeps the caret at its end
  }
  L_note1->setText(v_.L_note1);
  L_note2->setText(v_.L_note2);
  L_note3->setText(v_.L_note3);
}

void TEdit_electronictrip_al_Form::lees_form() {
  v_.E_t4 = E_t4->text();
  v_.E_t3 = E_t3->text();
  v_.E_t2 = E_t2->text();
  v_.E_t1 = E_t1->text();
  v_.E_i4 = E_i4->text();
  v_.E_i2 = E_i2->text();
  v_.E_i1 = E_i1->text();
  v_.E_automaat_marge_electrtrip_release = E_automaat_marge_electrtrip_release->text();
  v_.E_note1 = E_note1->text();
  v_.E_note2 = E_note2->text();
  v_.E_note3 = E_note3->text();
}

void TEdit_electronictrip_al_Form::toon() {
  vul_form();
  E_t4->setFocus();
  exec();
}

void TEdit_electronictrip_al_Form::done(int r) {
  // Close, Esc and the close box all hand the settings back.
  lees_form();
  HelpDialoog::done(r);
}

bool TEdit_electronictrip_al_Form::eventFilter(QObject* doel, QEvent* e) {
  if (e->type() == QEvent::Enter) {
    const int stroom = doel == E_i4 ? 4 : doel == E_i2 ? 2 : doel == E_i1 ? 1 : 0;
    if (stroom != 0) {
      lees_form();
      static_cast<QWidget*>(doel)->setToolTip(electronictrip_stroomhint(stroom));
    }
    const QString tag = electronictrip_helptag(doel->objectName());
    if (!tag.isEmpty()) {
      wis_helpinfo();
      helpinfo.item_tag = tag;
    }
  }
  return HelpDialoog::eventFilter(doel, e);
}

TEdit_electronictrip_al_Form& Edit_electronictrip_al_Form() {
  return enige_form(het_form);
}

void zet_kleur_electronictrip_form() {
  // A form made later gets the same colour from its constructor.
  if (het_form) zet_vensterkleur(het_form, vormkleur);
}

void installeer_electronictrip_form() {
  zet_kleur_electronictrip_form();
  installeer_electronictrip_scherm(&qt_scherm);
}
