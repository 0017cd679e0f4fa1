/*
 * Builds the converter window and keeps its widgets in step with the shared state
 * omrekentool_venster. A typed text goes into the state first, wijzig_omrekentool then works out
 * the values that depend on it, and vul_form writes the whole state back to the widgets. The phase
 * box takes the same path through CB_tooltje2_3faseClick. The window is made on first request, and
 * a small screen object lets the converter's own code show it without knowing the widgets.
 */
#include "dialogs/tools/omrekentool_form.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "app/kabelmnu_form.h"
#include "common/infoplaatje.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "dialogs/tools/omrekentool.h"
#include "help/helpinfo.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int creme = 0x00F0FBFF;

template <class T>
T* nieuw(QWidget* ouder, const char* naam, int x, int y, int b, int h) {
  T* w = new T(ouder);
  w->setObjectName(QString::fromLatin1(naam));
  plaats(w, x, y, b, h);
  return w;
}

// The label starts 3 lower than the given y and is 15 high, so a label and a field of height 22
// placed at the same y have nearly the same middle (y + 10.5 against y + 11).
QLabel* tekst(QWidget* ouder, const char* naam, const char* t, int x, int y, int b) {
  QLabel* l = nieuw<QLabel>(ouder, naam, x, y + 3, b, 15);
  l->setText(QString::fromUtf8(t));
  return l;
}

// Null until the window is first asked for, and null again once it is destroyed.
TEdit_omrekentool_kWkVAI_al_form* het_form = nullptr;

class QtOmrekentoolScherm final : public OmrekentoolScherm {
 public:
  void toon() override {
    // The fields are filled before the window is shown, so it does not appear with old values.
    TEdit_omrekentool_kWkVAI_al_form& f = Edit_omrekentool_kWkVAI_al_form();
    f.vul_form();
    f.show();
    f.raise();
    f.activateWindow();
  }
};
// A static object, because the converter keeps a pointer to it after installation.
QtOmrekentoolScherm qt_scherm;

}  // namespace

TEdit_omrekentool_kWkVAI_al_form::TEdit_omrekentool_kWkVAI_al_form(QWidget* parent) : HelpDialoog(parent, Qt::Tool) {
  setObjectName(QStringLiteral("TEdit_omrekentool_kWkVAI_al_form"));
  setWindowTitle(QStringLiteral("kW <> U, I"));
  setFont(qt_font(QStringLiteral("Arial"), 10));
  setModal(false);
  setFixedSize(schaal(402), schaal(171));

  // Row 1: kW = cosine x kVA.
  E_tooltje1_kw = nieuw<QLineEdit>(this, "E_tooltje1_kw", 12, 30, 64, 22);
  L_tooltje1_kw = tekst(this, "L_tooltje1_kw", "kW", 80, 30, 26);
  Label5 = tekst(this, "Label5", " = ", 104, 30, 20);
  E_tooltje1_cos = nieuw<QLineEdit>(this, "E_tooltje1_cos", 126, 30, 48, 22);
  L_tooltje1_cos = tekst(this, "L_tooltje1_cos", "cosine", 126, 12, 60);
  Label1 = tekst(this, "Label1", " x ", 178, 30, 20);
  E_tooltje1_kva = nieuw<QLineEdit>(this, "E_tooltje1_kva", 200, 30, 64, 22);
  L_tooltje_kva = tekst(this, "L_tooltje_kva", "kVA", 268, 30, 34);

  // Row 2: kW = cosine x current x (1x or 3x) voltage, the impedance below.
  E_tooltje2_kw = nieuw<QLineEdit>(this, "E_tooltje2_kw", 12, 84, 64, 22);
  L_tooltje2_kw = tekst(this, "L_tooltje2_kw", "kW", 80, 84, 26);
  Label4 = tekst(this, "Label4", " = ", 104, 84, 20);
  E_tooltje2_cos = nieuw<QLineEdit>(this, "E_tooltje2_cos", 126, 84, 48, 22);
  L_tooltje2_cos = tekst(this, "L_tooltje2_cos", "cosine", 126, 66, 60);
  Label10 = tekst(this, "Label10", " x ", 178, 84, 20);
  E_tooltje2_I = nieuw<QLineEdit>(this, "E_tooltje2_I", 200, 84, 64, 22);
  L_tooltje2_I = tekst(this, "L_tooltje2_I", "Amp", 200, 66, 40);
  Label3 = tekst(this, "Label3", " x ", 266, 84, 20);
  L_tooltje1_U = tekst(this, "L_tooltje1_U", "3x", 288, 84, 20);
  E_tooltje1_U = nieuw<QLineEdit>(this, "E_tooltje1_U", 310, 84, 52, 22);
  Label2 = tekst(this, "Label2", "U", 310, 66, 20);
  Label6 = tekst(this, "Label6", "V", 366, 84, 20);
  L_tooltje2_Z = tekst(this, "L_tooltje2_Z", "Z  Ω", 200, 124, 50);
  E_tooltje2_Z = nieuw<QLineEdit>(this, "E_tooltje2_Z", 252, 124, 64, 22);
  CB_tooltje2_3fase = nieuw<QCheckBox>(this, "CB_tooltje2_3fase", 12, 126, 90, 20);
  CB_tooltje2_3fase->setText(QStringLiteral("3 fase"));
  Image1 = nieuw<QLabel>(this, "Image1", 362, 6, 32, 32);
  Image1->setCursor(Qt::PointingHandCursor);
  {
    // A small glass: what the picture behind it explains.
    QPixmap p(schaal(32), schaal(32));
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The picture is drawn in units of 32 by 32 and scaled to the real pixmap: if schaal(32) gives
    // 48, s is 1.5 and the 14 wide glass becomes 21 pixels wide.
    const double s = schaal(32) / 32.0;
    g.scale(s, s);
    g.setPen(QPen(QColor(90, 90, 90), 1.5));
    g.setBrush(QColor(240, 180, 40));
    g.drawRect(QRectF(9, 12, 14, 17));
    g.setBrush(QColor(255, 255, 245));
    g.drawRect(QRectF(9, 4, 14, 8));
    g.end();
    Image1->setPixmap(p);
  }
  for (QLineEdit* e : {E_tooltje1_kw, E_tooltje1_cos, E_tooltje1_kva, E_tooltje2_kw, E_tooltje2_cos, E_tooltje2_I,
                       E_tooltje1_U, E_tooltje2_Z}) {
    zet_achtergrond(e, creme);
    e->setAlignment(Qt::AlignRight);
    e->installEventFilter(this);
  }
  // The filters are installed only now that Image1 exists, because eventFilter compares its target
  // with that pointer.
  Image1->installEventFilter(this);

  struct Koppeling {
    QLineEdit* veld;
    Omrekentoolveld soort;
  };
  for (const Koppeling& k : {Koppeling{E_tooltje1_kw, Omrekentoolveld::kw1}, {E_tooltje1_cos, Omrekentoolveld::cos1},
                             {E_tooltje1_kva, Omrekentoolveld::kva1}, {E_tooltje2_kw, Omrekentoolveld::kw2},
                             {E_tooltje2_cos, Omrekentoolveld::cos2}, {E_tooltje2_I, Omrekentoolveld::I2},
                             {E_tooltje2_Z, Omrekentoolveld::Z2}, {E_tooltje1_U, Omrekentoolveld::U}}) {
    // Copies for the lambda: the list that k refers to is gone after the loop, while the
    // connection stays.
    const Omrekentoolveld soort = k.soort;
    QLineEdit* veld = k.veld;
    // textEdited reports typing by the user and not setText, so the refill below does not start a
    // new calculation.
    connect(veld, &QLineEdit::textEdited, this, [this, veld, soort](const QString& t) {
      OmrekentoolVenster& w = omrekentool_venster;
      switch (soort) {
        case Omrekentoolveld::kw1: w.v.kw1 = t; break;
        case Omrekentoolveld::cos1: w.v.cos1 = t; break;
        case Omrekentoolveld::kva1: w.v.kva1 = t; break;
        case Omrekentoolveld::kw2: w.v.kw2 = t; break;
        case Omrekentoolveld::cos2: w.v.cos2 = t; break;
        case Omrekentoolveld::I2: w.v.I2 = t; break;
        case Omrekentoolveld::Z2: w.v.Z2 = t; break;
        case Omrekentoolveld::U: w.E_tooltje1_U = t; break;
      }
      // Only the kind of field is passed on, so its new text must already be in the state.
      wijzig_omrekentool(w, soort);
      // The mark holds during this one refill; cleared afterwards, it lets a later change
      // elsewhere overwrite this field again.
      getypt_ = veld;
      vul_form();
      getypt_ = nullptr;
    });
  }
  // clicked, not toggled: setChecked in vul_form must not convert the voltage and current a second
  // time.
  connect(CB_tooltje2_3fase, &QCheckBox::clicked, this, [this](bool aan) {
    omrekentool_venster.CB_tooltje2_3fase = aan;
    CB_tooltje2_3faseClick(omrekentool_venster);
    vul_form();
  });

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
  // Filled last, so that the phase and impedance labels end up with the text of the state and not
  // with a general screen text.
  vul_form();
}

void TEdit_omrekentool_kWkVAI_al_form::vul_form() {
  const OmrekentoolVenster& w = omrekentool_venster;
  // A field being typed in keeps its text and cursor.
  const auto zet = [this](QLineEdit* e, const QString& t) {
    // Equal text is skipped as well, since setText would move the cursor to the end and drop the
    // selection.
    if (e->text() == t || e == getypt_) return;
    const QSignalBlocker stil(e);
    e->setText(t);
  };
  zet(E_tooltje1_kw, w.v.kw1);
  zet(E_tooltje1_cos, w.v.cos1);
  zet(E_tooltje1_kva, w.v.kva1);
  zet(E_tooltje2_kw, w.v.kw2);
  zet(E_tooltje2_cos, w.v.cos2);
  zet(E_tooltje2_I, w.v.I2);
  zet(E_tooltje2_Z, w.v.Z2);
  zet(E_tooltje1_U, w.E_tooltje1_U);
  const QSignalBlocker stil(CB_tooltje2_3fase);
  CB_tooltje2_3fase->setChecked(w.CB_tooltje2_3fase);
  L_tooltje1_U->setText(w.L_tooltje1_U);
  L_tooltje2_Z->setText(w.L_tooltje2_Z);
}

// Hovering over a field selects its help topic by object name, so renaming a widget loses its
// help. The specific names are tested before the general prefix, which catches what is left: the
// kVA, current and voltage fields. The picture matches no name and leaves the current topic as it
// is.
bool TEdit_omrekentool_kWkVAI_al_form::eventFilter(QObject* doel, QEvent* e) {
  if (e->type() == QEvent::Enter) {
    const QString n = doel->objectName();
    QString tag;
    if (n == QLatin1String("E_tooltje1_kw") || n == QLatin1String("E_tooltje2_kw"))
      tag = QStringLiteral("Edit_calculator_al.E_tooltje1_kw");
    else if (n == QLatin1String("E_tooltje1_cos") || n == QLatin1String("E_tooltje2_cos"))
      tag = QStringLiteral("Edit_calculator_al.E_tooltje1_cos");
    else if (n == QLatin1String("E_tooltje2_Z"))
      tag = QStringLiteral("Edit_calculator_al.E_tooltje2_Z");
    else if (n.startsWith(QLatin1String("E_tooltje")))
      tag = QStringLiteral("Edit_calculator_al.E_tooltje1_kva");
    if (!tag.isEmpty()) {
      wis_helpinfo();
      helpinfo.item_tag = tag;
    }
  }
  if (doel == Image1 && e->type() == QEvent::MouseButtonPress) {
    toon_plaatje(QStringLiteral("Het verschil tussen kW en kVA"), QStringLiteral("the difference between kW and kVA"),
                 QStringLiteral("Das Unterschied zwischen kW und kVA"),
                 plaatjesmap + QStringLiteral("/Bierglas.png"), false);
    // The click is used up here and does not reach the label.
    return true;
  }
  return HelpDialoog::eventFilter(doel, e);
}

void TEdit_omrekentool_kWkVAI_al_form::showEvent(QShowEvent* e) {
  HelpDialoog::showEvent(e);
  E_tooltje1_kw->setFocus();
}

TEdit_omrekentool_kWkVAI_al_form& Edit_omrekentool_kWkVAI_al_form() {
  if (!het_form) {
    het_form = new TEdit_omrekentool_kWkVAI_al_form;
    // Without this reset the next call would return a reference to a destroyed window.
    QObject::connect(het_form, &QObject::destroyed, [] { het_form = nullptr; });
  }
  return *het_form;
}

void installeer_omrekentool_form() {
  installeer_omrekentool_scherm(&qt_scherm);
}

void toon_omrekentool() {
  TEdit_omrekentool_kWkVAI_al_form& f = Edit_omrekentool_kWkVAI_al_form();
  // A converter that is already open keeps its values and its place; only a hidden one is filled
  // again.
  if (f.isVisible()) {
    f.raise();
    f.activateWindow();
    return;
  }
  installeer_omrekentool_scherm(&qt_scherm);
  edit_omrekentool_kWkVAI();
  if (kabelmnu_form) {
    // The offset is taken from the main window's corner: with an unscaled layout and a corner at
    // (100, 50) the converter goes to (300, 170).
    const QPoint p = kabelmnu_form->geometry().topLeft();
    f.move(p.x() + schaal(200), p.y() + schaal(120));
  }
}
