#include "dialogs/supply/dcinstellingen_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "help/helpverwijzingen.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int vormkleur = 15724527;  // $EFEFEF

TEdit_DCinstellingen_al_form* instellingen_form = nullptr;
TEdit_DCvoeding_al_form* voeding_form = nullptr;

class QtDCinstellingenScherm final : public DCinstellingenScherm {
 public:
  int toon(DCinstellingenVenster&) override { return Edit_DCinstellingen_al_form().toon(); }
};
class QtDCvoedingScherm final : public DCvoedingScherm {
 public:
  int toon(DCvoedingVenster&) override { return Edit_DCvoeding_al_form().toon(); }
};
QtDCinstellingenScherm qt_instellingen_scherm;
QtDCvoedingScherm qt_voeding_scherm;

}  // namespace

// --- The DC settings ------------------------------------------------------------------------------

TEdit_DCinstellingen_al_form::TEdit_DCinstellingen_al_form(QWidget* parent)
    : HelpDialoog(parent, Qt::Tool), v_(dcinstellingen_venster) {
  setObjectName(QStringLiteral("TEdit_DCinstellingen_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);
  zet_achtergrond(this, vormkleur);

  L_info = maak_op<QLabel>(this, "L_info", 12, 10, 976, 20);
  P_DCinstellingen = maak_paneel(this, "P_DCinstellingen", 8, 36, 984, 136);
  QWidget* p = P_DCinstellingen;
  CB_DCvoeding = maak_op<QCheckBox>(p, "CB_DCvoeding", 10, 10, 920, 22);
  B_DCvoeding = maak_op<QPushButton>(p, "B_DCvoeding", 940, 8, 32, 25, QStringLiteral("..."));
  CB_dIdt = maak_op<QCheckBox>(p, "CB_dIdt", 10, 40, 964, 22);
  CB_doegeenkortsluitstroom = maak_op<QCheckBox>(p, "CB_doegeenkortsluitstroom", 10, 70, 964, 22);
  CB_kA = maak_op<QCheckBox>(p, "CB_kA", 10, 100, 620, 22);
  L_kA = maak_op<QLabel>(p, "L_kA", 640, 103, 290, 18);
  L_kA->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  B_kA = maak_op<QPushButton>(p, "B_kA", 940, 98, 32, 25, QStringLiteral("..."));
  P_schakeling = maak_paneel(this, "P_schakeling", 8, 180, 984, 40);
  CB_automaat_is_DC_geschikt = maak_op<QCheckBox>(P_schakeling, "CB_automaat_is_DC_geschikt", 10, 9, 960, 22);
  B_cancel = maak_op<QPushButton>(this, "B_cancel", 812, 230, 86, 27);
  B_close = maak_op<QPushButton>(this, "B_close", 906, 230, 86, 27);
  for (QPushButton* b : {B_DCvoeding, B_kA, B_cancel, B_close}) b->setAutoDefault(false);
  bewaak_dialoogknop(B_kA, QStringLiteral("edit_voedingskracht"));
  B_close->setDefault(true);
  setFixedSize(schaal(1000), schaal(266));

  const std::pair<QCheckBox*, DCsituatie> situaties[] = {{CB_DCvoeding, DCsituatie::DCvoeding},
                                                         {CB_dIdt, DCsituatie::dIdt},
                                                         {CB_doegeenkortsluitstroom, DCsituatie::geen_kortsluitstroom},
                                                         {CB_kA, DCsituatie::kA}};
  for (auto [vak, welke] : situaties)
    connect(vak, &QCheckBox::clicked, this, [this, welke = welke] { situatie(welke); });
  connect(B_DCvoeding, &QPushButton::clicked, this, [this] {
    lees_form();
    dcinstellingen_B_DCvoedingClick();
    vul_form();
  });
  connect(B_kA, &QPushButton::clicked, this, [this] {
    lees_form();
    const QRect scherm = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    dcinstellingen_B_kAClick(scherm.width() / 2 - width() / 2, scherm.height() / 2 - height() / 2);
    vul_form();
  });
  koppel_sluitknoppen(this, B_close, B_cancel, [this] { lees_form(); });

  auto* help = new HelpBijBinnenkomst(this);
  for (QWidget* w : {static_cast<QWidget*>(CB_DCvoeding), static_cast<QWidget*>(CB_dIdt),
                     static_cast<QWidget*>(CB_doegeenkortsluitstroom), static_cast<QWidget*>(CB_kA)})
    help->koppel(w, QStringLiteral("general.DC-system"));
  help->koppel(CB_automaat_is_DC_geschikt, zet_helpinfo_edit_veiligheidgegevens_al_cbb_automaat_is_dc_geschikt);

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TEdit_DCinstellingen_al_form::situatie(DCsituatie welke) {
  lees_form();
  dcinstellingen_situatieClick(welke);
  vul_form();
}

void TEdit_DCinstellingen_al_form::vul_form() {
  const std::pair<QCheckBox*, bool> vakken[] = {{CB_DCvoeding, v_.CB_DCvoeding},
                                                {CB_dIdt, v_.CB_dIdt},
                                                {CB_doegeenkortsluitstroom, v_.CB_doegeenkortsluitstroom},
                                                {CB_kA, v_.CB_kA},
                                                {CB_automaat_is_DC_geschikt, v_.CB_automaat_is_DC_geschikt}};
  for (auto [vak, aan] : vakken) {
    const QSignalBlocker blok(vak);
    vak->setChecked(aan);
  }
  CB_automaat_is_DC_geschikt->setVisible(v_.CB_automaat_is_DC_geschikt_Visible);
  B_DCvoeding->setVisible(v_.B_DCvoeding_Visible);
  B_kA->setVisible(v_.B_kA_Visible);
  L_kA->setVisible(v_.L_kA_Visible);
  L_kA->setText(v_.L_kA);
  zet_achtergrond(P_DCinstellingen, v_.P_DCinstellingen_kleur);
  zet_achtergrond(P_schakeling, v_.P_schakeling_kleur);
}

void TEdit_DCinstellingen_al_form::lees_form() {
  v_.CB_DCvoeding = CB_DCvoeding->isChecked();
  v_.CB_dIdt = CB_dIdt->isChecked();
  v_.CB_doegeenkortsluitstroom = CB_doegeenkortsluitstroom->isChecked();
  v_.CB_kA = CB_kA->isChecked();
  v_.CB_automaat_is_DC_geschikt = CB_automaat_is_DC_geschikt->isChecked();
}

int TEdit_DCinstellingen_al_form::toon() {
  vul_form();
  return exec() == 1 ? 1 : 2;
}

// --- The DC supply --------------------------------------------------------------------------------

TEdit_DCvoeding_al_form::TEdit_DCvoeding_al_form(QWidget* parent)
    : HelpDialoog(parent, Qt::Tool), v_(dcvoeding_venster) {
  setObjectName(QStringLiteral("TEdit_DCvoeding_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);
  zet_achtergrond(this, vormkleur);

  IMG_DCvoeding = maak_op<QLabel>(this, "IMG_DCvoeding", 12, 10, 120, 60);
  IMG_DCvoeding->setPixmap(teken_gelijkrichter(schaal(120), schaal(60)));
  L_info1 = maak_op<QLabel>(this, "L_info1", 144, 10, 436, 60);
  L_info1->setWordWrap(true);
  L_info1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  P_edit_DCvoeding1 = maak_paneel(this, "P_edit_DCvoeding1", 8, 78, 572, 150);
  QWidget* p = P_edit_DCvoeding1;
  constexpr int rij_links = 10, rij_breedte = 300, stroom_links = 316, tijd_links = 450, veld_b = 66;
  L_stroom = maak_op<QLabel>(p, "L_stroom", stroom_links, 8, 130, 18);
  L_tijd = maak_op<QLabel>(p, "L_tijd", tijd_links, 8, 116, 18);
  struct Rij {
    QLabel** label;
    const char* label_naam;
    QLineEdit** stroom;
    const char* stroom_naam;
    QLabel** stroom_eenheid;
    const char* stroom_eenheid_naam;
    const char* eenheid;
    QLineEdit** tijd;
    const char* tijd_naam;
    QLabel** tijd_eenheid;
    const char* tijd_eenheid_naam;
    const char* tijdeenheid;
  };
  const Rij rijen[] = {
      {&L_stroom_nom, "L_stroom_nom", &E_stroom_nom, "E_stroom_nom", &L_stroom_nom_eenheid, "L_stroom_nom_eenheid",
       "A", nullptr, nullptr, nullptr, nullptr, nullptr},
      {&L_stroom_long, "L_stroom_long", &E_stroom_long, "E_stroom_long", &L_stroom_long_eenheid,
       "L_stroom_long_eenheid", "x In", nullptr, nullptr, nullptr, nullptr, nullptr},
      {&L_stroom_short, "L_stroom_short", &E_stroom_short, "E_stroom_short", &L_stroom_short_eenheid,
       "L_stroom_short_eenheid", "x In", &E_time_short, "E_time_short", &L_time_short_eenheid,
       "L_time_short_eenheid", "sec"},
      {&L_stroom_veryshort, "L_stroom_veryshort", &E_stroom_veryshort, "E_stroom_veryshort",
       &L_stroom_veryshort_eenheid, "L_stroom_veryshort_eenheid", "x In", &E_time_veryshort, "E_time_veryshort",
       &L_time_veryshort_eenheid, "L_time_veryshort_eenheid", "msec"},
  };
  int boven = 34;
  for (const Rij& r : rijen) {
    *r.label = maak_op<QLabel>(p, r.label_naam, rij_links, boven + 2, rij_breedte, 18);
    *r.stroom = maak_op<QLineEdit>(p, r.stroom_naam, stroom_links, boven, veld_b, 21);
    *r.stroom_eenheid = maak_op<QLabel>(p, r.stroom_eenheid_naam, stroom_links + veld_b + 4, boven + 2, 50, 18,
                                   QString::fromLatin1(r.eenheid));
    if (r.tijd) {
      *r.tijd = maak_op<QLineEdit>(p, r.tijd_naam, tijd_links, boven, veld_b, 21);
      *r.tijd_eenheid = maak_op<QLabel>(p, r.tijd_eenheid_naam, tijd_links + veld_b + 4, boven + 2, 44, 18,
                                   QString::fromLatin1(r.tijdeenheid));
    }
    boven += 28;
  }
  B_cancel = maak_op<QPushButton>(this, "B_cancel", 400, 238, 86, 27);
  B_close = maak_op<QPushButton>(this, "B_close", 494, 238, 86, 27);
  for (QPushButton* b : {B_cancel, B_close}) b->setAutoDefault(false);
  B_close->setDefault(true);
  setFixedSize(schaal(588), schaal(274));

  const std::pair<QLineEdit*, DCvoedingVeld> velden[] = {
      {E_stroom_nom, DCvoedingVeld::stroom_nom},       {E_stroom_long, DCvoedingVeld::stroom_long},
      {E_stroom_short, DCvoedingVeld::stroom_short},   {E_stroom_veryshort, DCvoedingVeld::stroom_veryshort},
      {E_time_short, DCvoedingVeld::time_short},       {E_time_veryshort, DCvoedingVeld::time_veryshort}};
  for (auto [e, veld] : velden)
    connect(e, &QLineEdit::textEdited, this, [this, veld = veld](const QString& tekst) {
      dcvoeding_veldChange(veld, tekst);
      vul_form();
    });
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });
  connect(B_cancel, &QPushButton::clicked, this, [this] { done(2); });

  auto* help = new HelpBijBinnenkomst(this);
  help->koppel(IMG_DCvoeding, QStringLiteral("general.DCDCconverter"));
  for (auto [e, veld] : velden) help->koppel(e, QStringLiteral("general.DC-system"));

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TEdit_DCvoeding_al_form::zet_hint(QLineEdit* e, const QString& hint) {
  // A tooltip other than the one set here is the form's own text (a language switch puts it back).
  if (e->toolTip() != gezette_hint_[e]) eigen_hint_[e] = e->toolTip();
  gezette_hint_[e] = hint.isEmpty() ? eigen_hint_[e] : hint;
  e->setToolTip(gezette_hint_[e]);
}

void TEdit_DCvoeding_al_form::vul_form() {
  const std::pair<QLineEdit*, const QString*> velden[] = {
      {E_stroom_nom, &v_.E_stroom_nom},   {E_stroom_long, &v_.E_stroom_long},
      {E_stroom_short, &v_.E_stroom_short}, {E_stroom_veryshort, &v_.E_stroom_veryshort},
      {E_time_short, &v_.E_time_short},   {E_time_veryshort, &v_.E_time_veryshort}};
  for (auto [e, tekst] : velden)
    if (e->text() != *tekst) {
      const QSignalBlocker blok(e);
      e->setText(*tekst);
    }
  zet_hint(E_stroom_long, v_.E_stroom_long_hint);
  zet_hint(E_stroom_short, v_.E_stroom_short_hint);
  zet_hint(E_stroom_veryshort, v_.E_stroom_veryshort_hint);
  zet_hint(E_time_veryshort, v_.E_time_veryshort_hint);
  zet_achtergrond(P_edit_DCvoeding1, v_.kleur);
}

int TEdit_DCvoeding_al_form::toon() {
  vul_form();
  return exec() == 1 ? 1 : 2;
}

TEdit_DCinstellingen_al_form& Edit_DCinstellingen_al_form() {
  return enige_form(instellingen_form);
}

TEdit_DCvoeding_al_form& Edit_DCvoeding_al_form() {
  return enige_form(voeding_form);
}

// A regulated supply: mains in, DC out, as the usual rectifier symbol.
QPixmap teken_gelijkrichter(int b, int h) {
  QPixmap pm(b, h);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  const QRectF vak(b * 0.3, h * 0.1, b * 0.4, h * 0.8);
  p.drawRect(vak);
  p.drawLine(vak.bottomLeft(), vak.topRight());
  p.drawLine(QPointF(0, h / 2.0), vak.topLeft() + QPointF(0, vak.height() / 2));
  p.drawLine(vak.topRight() + QPointF(0, vak.height() / 2), QPointF(b, h / 2.0));
  QFont f = p.font();
  f.setPixelSize(qMax(8, h / 4));
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(vak.left(), vak.top(), vak.width() / 2, vak.height() / 2), Qt::AlignCenter,
             QStringLiteral("~"));
  p.drawText(QRectF(vak.center().x(), vak.center().y(), vak.width() / 2, vak.height() / 2), Qt::AlignCenter,
             QStringLiteral("="));
  return pm;
}

void installeer_dcinstellingen_forms() {
  installeer_dcinstellingen_scherm(&qt_instellingen_scherm);
  installeer_dcvoeding_scherm(&qt_voeding_scherm);
}
