/*
 * Draws the soil column with its choices and turns user actions into calls on the wizard's engine.
 * While toon runs, v_ points at the caller's GrondwaterVenster. Most widget signals go through
 * handel, which lets an engine handler change that state and then has vul_form write the whole
 * state back into the widgets; the two check boxes refresh just the part they affect. Depths and
 * pixels are tied by a linear scale from the surface line to the top of the groundwater, so moving
 * the groundwater rescales the column. A single form object serves every showing and is created at
 * the first one.
 */
#include "dialogs/laying/grondwaterpeil_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>

#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "model/gedeelde_waarden.h"
#include "model/modules.h"
#include "ui/qt_vormgeving.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

// Colours are 0x00BBGGRR, so 255 is pure red and 0x00FF0000 is pure blue.
constexpr int wit = 0x00FFFFFF, zwart = 0, rood = 255, creme = 0x00F0FBFF, blauw = 0x00FF0000;
// The soil column (design pixels): the surface line and the groundwater's top carry the depth scale.
constexpr int kolom_links = 534, kolom_breedte = 330;
// The surface at 237 stands for 0 cm and 560 for the groundwater depth in force, which leaves 323
// design pixels for the scale. The rain-wetted zone starts at 248, one pixel under the lower edge
// of the 12 pixel grass strip.
constexpr int maaiveld_boven = 237, grondwater_boven = 560, grondwater_hoogte = 130, pendulair_boven = 248;
constexpr int kabel_hoogte = 40, kabel_breedte = 238;

// In the default rounding mode nearbyint takes halves to the even neighbour: 161.5 gives 162, and
// 162.5 gives 162 too.
int rond(double x) {
  return static_cast<int>(std::nearbyint(x));
}

QFrame* vlak(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte, int kleur) {
  auto* p = maak<QFrame>(ouder, naam);
  zet_achtergrond(p, kleur);
  plaats(p, links, boven, breedte, hoogte);
  return p;
}

// The default height holds one line; a caller that expects wrapped text passes more, as
// L_bepaalde_laag does with 34.
QLabel* tekst(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte = 17) {
  QLabel* l = maak<QLabel>(ouder, naam);
  l->setWordWrap(true);
  plaats(l, links, boven, breedte, hoogte);
  return l;
}

// Passes the engine's request on to the one form. It holds no widget itself, so the static
// instance below can be constructed before the QApplication exists.
class QtGrondwaterVenster final : public GrondwaterVensterScherm {
 public:
  bool toon(GrondwaterVenster& v) override { return Wizard_grondwaterpeil_al_form().toon(v); }
};
QtGrondwaterVenster qt_venster;

}  // namespace

// Grabbing the mouse keeps the moves and the release coming to this panel when the pointer runs
// off it. The start point is kept in global coordinates, because local ones shift along with the
// panel while it moves.
void SleepPaneel::mousePressEvent(QMouseEvent* e) {
  sleep_actief_ = true;
  grabMouse();
  sleep_startpunt_ = e->globalPosition().toPoint();
}

void SleepPaneel::mouseMoveEvent(QMouseEvent* e) {
  if (!sleep_actief_) return;
  const QPoint p = e->globalPosition().toPoint();
  if (e->modifiers() & Qt::ShiftModifier) {
    setCursor(Qt::SizeFDiagCursor);
    const QPoint binnen = e->position().toPoint();
    // Width and height are tested separately, so a pointer at 20 or less in one direction still
    // resizes the other. The size lasts until the form next places the panel, which restores 238
    // by 40.
    if (binnen.x() > 20) resize(binnen.x(), height());
    if (binnen.y() > 20) resize(width(), binnen.y());
  } else {
    setCursor(Qt::SizeAllCursor);
    // Moves by the step since the previous event and then takes the new position as the start of
    // the next step. Without that update the whole distance would be added again at each event.
    move(pos() + (p - sleep_startpunt_));
    sleep_startpunt_ = p;
  }
}

void SleepPaneel::mouseReleaseEvent(QMouseEvent*) {
  if (sleep_actief_) {
    unsetCursor();
    releaseMouse();
    sleep_actief_ = false;
  }
  // Both callbacks run at each release, the click first: it may set a provisional cable colour,
  // after which the release handler recomputes and refills the form. A press without movement
  // therefore also reads the depth from the panel.
  if (bij_klik) bij_klik();
  if (bij_loslaten) bij_loslaten();
}

// Creates the widgets at their design positions, connects them and applies the texts in the
// current language. The column's parts get their real places from zet_grondprofiel_posities.
// Creation order matters, since among siblings Qt draws the later widget over the earlier.
TWizard_grondwaterpeil_al_form::TWizard_grondwaterpeil_al_form(QWidget* parent) : HelpDialoog(parent) {
  setObjectName(QStringLiteral("TWizard_grondwaterpeil_al_form"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_vensterkleur(this, wit);
  setFixedSize(schaal(1291), schaal(724));

  CB_meerderebuizenindegrond = maak<QCheckBox>(this, "CB_meerderebuizenindegrond");
  plaats(CB_meerderebuizenindegrond, 16, 16, 500, 20);
  CB_backfill = maak<QCheckBox>(this, "CB_backfill");
  plaats(CB_backfill, 16, 44, 240, 20);
  RG_backfill = maak<RadioGroep>(this, "RG_backfill");
  plaats(RG_backfill, 16, 68, 240, 200);
  RG_regenval = maak<RadioGroep>(this, "RG_regenval");
  plaats(RG_regenval, 560, 8, 715, 110);
  RG_pendulair = maak<RadioGroep>(this, "RG_pendulair");
  plaats(RG_pendulair, 270, 44, 250, 200);
  RG_funicu_capillair = maak<RadioGroep>(this, "RG_funicu_capillair");
  plaats(RG_funicu_capillair, 270, 290, 250, 200);
  RG_grondwater = maak<RadioGroep>(this, "RG_grondwater");
  plaats(RG_grondwater, 16, 500, 250, 200);

  // The column, back to front: each zone is drawn over the one it lies in.
  P_pendulair = vlak(this, "P_pendulair", kolom_links, pendulair_boven, kolom_breedte, 404, kleur_pendulair);
  // P_pendulair above is not moved afterwards; it runs on behind the other zones and fills
  // whatever they leave uncovered. This panel and the next two are placed again whenever the
  // depths change.
  P_funicu_capillair = vlak(this, "P_funicu_capillair", kolom_links, 267, kolom_breedte, 296, kleur_funicu_capillair);
  P_funiculair = vlak(this, "P_funiculair", kolom_links, 365, kolom_breedte, 100, kleur_funiculair);
  P_capillair = vlak(this, "P_capillair", kolom_links, 463, kolom_breedte, 100, kleur_capillair);
  P_Grondwater = vlak(this, "P_Grondwater", kolom_links, grondwater_boven, kolom_breedte, grondwater_hoogte,
                      kleur_grondwater);
  P_gras = vlak(this, "P_gras", kolom_links, maaiveld_boven, kolom_breedte, 12, 6575457);
  P_maaiveld = vlak(this, "P_maaiveld", 874, maaiveld_boven, 35, 2, zwart);
  P_grondwater_lijn = vlak(this, "P_grondwater_lijn", 880, grondwater_boven, 73, 2, zwart);
  P_funicu_capillair_lijn = vlak(this, "P_funicu_capillair_lijn", 874, 266, 75, 2, zwart);
  P_kabels_lijn = vlak(this, "P_kabels_lijn", 874, 385, 175, 2, zwart);
  L_pendulair = tekst(P_pendulair, "L_pendulair", 8, 4, 310);
  L_funicu_capillair = tekst(P_funicu_capillair, "L_funicu_capillair", 8, 4, 310);
  L_funiculair = tekst(P_funiculair, "L_funiculair", 8, 4, 310);
  L_capilllair = tekst(P_capillair, "L_capilllair", 8, 4, 310);
  L_Grondwater = tekst(P_Grondwater, "L_Grondwater", 8, 4, 310);
  L_Grondwater->setStyleSheet(QStringLiteral("color: white"));

  // Created after the column, so that the cable stays on top of the zones and can be grabbed at
  // any depth.
  P_kabels = new SleepPaneel(this);
  P_kabels->setObjectName(QStringLiteral("P_kabels"));
  zet_achtergrond(P_kabels, rood);
  plaats(P_kabels, 588, 293, kabel_breedte, kabel_hoogte);
  P_kabels->setCursor(Qt::OpenHandCursor);
  // The cable drawn as a dark core in its sheath, with the ducts when there are several.
  IMG_kabel = maak<QLabel>(P_kabels, "IMG_kabel");
  zet_achtergrond(IMG_kabel, 0x00303030);
  plaats(IMG_kabel, 109, 10, 20, 20);
  IMG_meerderebuizenindegrond1 = maak<QLabel>(P_kabels, "IMG_meerderebuizenindegrond1");
  zet_achtergrond(IMG_meerderebuizenindegrond1, 0x00808080);
  plaats(IMG_meerderebuizenindegrond1, 60, 8, 24, 24);
  IMG_meerderebuizenindegrond2 = maak<QLabel>(P_kabels, "IMG_meerderebuizenindegrond2");
  zet_achtergrond(IMG_meerderebuizenindegrond2, 0x00808080);
  plaats(IMG_meerderebuizenindegrond2, 154, 8, 24, 24);

  auto veld = [this](const char* naam, int links, int boven) {
    auto* e = maak<QLineEdit>(this, naam);
    zet_achtergrond(e, creme);
    plaats(e, links, boven, 60, 21);
    return e;
  };
  E_diepte_funicu_capillair = veld("E_diepte_funicu_capillair", 951, 226);
  E_diepte_grondwater = veld("E_diepte_grondwater", 951, 518);
  E_diepte_kabels = veld("E_diepte_kabels", 1033, 343);
  // The cable's depth is entered by dragging the panel; this field merely shows the result.
  E_diepte_kabels->setReadOnly(true);
  L_diepte_funicu_capillair = maak<QLabel>(this, "L_diepte_funicu_capillair", QStringLiteral("cm"));
  plaats(L_diepte_funicu_capillair, 1015, 230, 30, 17);
  L_diepte_grondwater = maak<QLabel>(this, "L_diepte_grondwater", QStringLiteral("cm"));
  plaats(L_diepte_grondwater, 1015, 522, 30, 17);
  L_diepte_kabels = maak<QLabel>(this, "L_diepte_kabels", QStringLiteral("cm"));
  plaats(L_diepte_kabels, 1097, 347, 30, 17);
  L_berekende_weerstand = tekst(this, "L_berekende_weerstand", 925, 587, 350);
  L_berekende_weerstand->setFont(qt_font(QStringLiteral("Arial"), 9, true));
  L_bepaalde_laag = tekst(this, "L_bepaalde_laag", 925, 605, 350, 34);

  // A blue panel with a white one inset by 3 pixels (3 + 234 + 3 = 240) gives the blue border.
  // Hiding the outer one hides the texts too.
  P_starthier11 = vlak(this, "P_starthier11", 16, 290, 240, 130, blauw);
  P_starthier1 = vlak(P_starthier11, "P_starthier1", 3, 3, 234, 124, wit);
  L_starthier41 = tekst(P_starthier1, "L_starthier41", 8, 6, 220, 60);
  L_starthier42 = tekst(P_starthier1, "L_starthier42", 8, 68, 220, 50);
  for (QLabel* l : {L_starthier41, L_starthier42}) l->setFont(qt_font(QStringLiteral("Arial"), 9, true));

  B_close = maak<QPushButton>(this, "B_close", QStringLiteral("&Close"));
  plaats(B_close, 925, 670, 110, 27);
  B_Cancel = maak<QPushButton>(this, "B_Cancel", QStringLiteral("Cancel"));
  plaats(B_Cancel, 1045, 670, 110, 27);
  // In a QDialog, Enter would press an auto-default button. Switching that off lets the user press
  // Enter in a depth field without closing the wizard.
  for (QPushButton* b : {B_close, B_Cancel}) b->setAutoDefault(false);

  for (RadioGroep* g : {RG_regenval, RG_pendulair, RG_funicu_capillair, RG_grondwater, RG_backfill})
    connect(g, &RadioGroep::gekozen, this, [this, g](int index) {
      // The engine tells the groups apart by object name, so renaming a widget breaks its choice.
      handel([g, index](GrondwaterVenster& v) { grondwater_RGClick(v, g->objectName(), index); });
    });
  // The clicked signal comes from user action and not from setChecked, so vul_form can set the box
  // without calling this handler again.
  connect(CB_backfill, &QCheckBox::clicked, this, [this](bool aan) {
    if (v_ == nullptr) return;
    grondwater_CB_backfillClick(*v_, aan);
    RG_backfill->setVisible(v_->RG_backfill_zichtbaar);
  });
  connect(CB_meerderebuizenindegrond, &QCheckBox::clicked, this, [this](bool aan) {
    if (v_ == nullptr) return;
    grondwater_CB_meerderebuizenindegrondClick(*v_, aan);
    zet_grondprofiel_posities();
  });
  connect(E_diepte_funicu_capillair, &QLineEdit::textEdited, this, [this](const QString& t) {
    // Marks this field before the refresh, so that vul_form does not replace half-typed text and
    // move the text cursor. textEdited is not emitted by setText, so the refresh does not come
    // back here either.
    bewerkt_ = E_diepte_funicu_capillair;
    handel([&t](GrondwaterVenster& v) { grondwater_E_diepte_funicu_capillairChange(v, t); });
    bewerkt_ = nullptr;
  });
  connect(E_diepte_grondwater, &QLineEdit::textEdited, this, [this](const QString& t) {
    bewerkt_ = E_diepte_grondwater;
    handel([&t](GrondwaterVenster& v) { grondwater_E_diepte_grondwaterChange(v, t); });
    bewerkt_ = nullptr;
  });
  P_kabels->bij_klik = [this] {
    // From the second click on this does nothing, because the flag is global and stays false for
    // the rest of the run.
    if (!grondwater_starthier_zichtbaar || v_ == nullptr) return;
    grondwater_starthier_zichtbaar = false;
    v_->kabelkleur = kleur_funicu_capillair;
    zet_achtergrond(P_kabels, v_->kabelkleur);
    P_starthier11->hide();
  };
  P_kabels->bij_loslaten = [this] {
    // The depth has to be read before handel runs, since its refresh moves the panel back to the
    // column and to its standard size. It is rounded to whole centimetres: 60.06 becomes 60.
    const double d = diepte_van_kabelpaneel();
    handel([d](GrondwaterVenster& v) { grondwater_kabel_gesleept(v, std::round(d)); });
  };
  connect(B_close, &QPushButton::clicked, this, &QDialog::accept);
  connect(B_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

// The common route for an action: change the state, then show all of it. Outside toon there is no
// state and the call does nothing.
template <class F>
void TWizard_grondwaterpeil_al_form::handel(F handler) {
  if (v_ == nullptr) return;
  handler(*v_);
  vul_form();
}

// Needs v_ to be set and a groundwater depth other than zero. With groundwater at 100 cm, a depth
// of 60 cm gives 0.6 * 323 = 193.8, rounded to 194, and so y = 431.
int TWizard_grondwaterpeil_al_form::diepte_naar_y(double cm) const {
  const double gw = v_->kabel.grondwaterwizard.diepte_grondwater;
  return maaiveld_boven + rond(cm / gw * (grondwater_boven - maaiveld_boven));
}

// The inverse of diepte_naar_y, but in real screen pixels, hence the scaled borders. Unscaled,
// with groundwater at 100 cm, a centre at y = 431 gives 100 * 194 / 323, or about 60 cm. Without a
// state it falls back on 100.
double TWizard_grondwaterpeil_al_form::diepte_van_kabelpaneel() const {
  const double midden = P_kabels->y() + P_kabels->height() / 2.0;
  const double boven = schaal(maaiveld_boven), water = schaal(grondwater_boven);
  const double gw = v_ ? v_->kabel.grondwaterwizard.diepte_grondwater : 100;
  return gw * (midden - boven) / (water - boven);
}

// Places the movable parts of the drawing from the depths in the state. It does not write to the
// state, so the limits applied here affect the picture and not the computed result.
void TWizard_grondwaterpeil_al_form::zet_grondprofiel_posities() {
  const GrondwaterVenster& v = *v_;
  const lijst230& w = v.kabel.grondwaterwizard;
  const int bodem = grondwater_boven + grondwater_hoogte;
  int kabel_y = diepte_naar_y(w.diepte_kabels);
  // A cable outside the column is drawn 5 pixels inside its edge. The lower edge is at 690, so
  // with groundwater at 100 cm this starts at a depth of roughly 140 cm.
  if (kabel_y < maaiveld_boven) kabel_y = maaiveld_boven + 5;
  if (kabel_y > bodem) kabel_y = bodem - 5;
  plaats(P_kabels_lijn, 874, kabel_y, 175, 2);
  // The panel is centred on the line, because diepte_van_kabelpaneel reads the depth from its
  // centre.
  plaats(P_kabels, kolom_links + 50, kabel_y - kabel_hoogte / 2, kabel_breedte, kabel_hoogte);
  plaats(E_diepte_kabels, 1033, kabel_y - 21 - 6, 60, 21);
  plaats(L_diepte_kabels, 1097, kabel_y - 23, 30, 17);

  // Capped at the groundwater's top, so that the height of the zone panel below cannot become
  // negative.
  const int grens_y = std::min(diepte_naar_y(w.diepte_funicu_capillair), grondwater_boven);
  plaats(P_funicu_capillair_lijn, 874, grens_y, 75, 2);
  plaats(E_diepte_funicu_capillair, 951, grens_y - 21 - 6, 60, 21);
  plaats(L_diepte_funicu_capillair, 1015, grens_y - 23, 30, 17);
  plaats(P_funicu_capillair, kolom_links, grens_y, kolom_breedte, grondwater_boven - grens_y);

  const int cap_y = diepte_naar_y(v.capillair_boven_cm);
  // The extra pixel slips behind P_Grondwater, which was created later and lies on top, so the
  // zones join without a gap.
  plaats(P_capillair, kolom_links, cap_y, kolom_breedte, grondwater_boven - cap_y + 1);
  P_funiculair->setVisible(v.funiculair_zichtbaar);
  // The funicular zone may not cover the grass, so its top stops at 248. If the capillary zone
  // starts higher than that, the height becomes 0.
  const int fun_y = std::max(diepte_naar_y(v.funiculair_boven_cm), pendulair_boven);
  plaats(P_funiculair, kolom_links, fun_y, kolom_breedte, std::max(0, cap_y - fun_y));
  IMG_meerderebuizenindegrond1->setVisible(v.kabel.meerderebuizenindegrond);
  IMG_meerderebuizenindegrond2->setVisible(v.kabel.meerderebuizenindegrond);
}

// Writes the state into the widgets and finishes with the drawing. Needs v_ to be set.
void TWizard_grondwaterpeil_al_form::vul_form() {
  const GrondwaterVenster& v = *v_;
  const lijst230& w = v.kabel.grondwaterwizard;
  RG_regenval->setItemIndex(w.regenval);
  RG_pendulair->setItemIndex(w.grondsoort_pendulair);
  RG_funicu_capillair->setItemIndex(w.grondsoort_funicu_capillair);
  RG_grondwater->setItemIndex(w.grondsoort_grondwater);
  RG_backfill->setItemIndex(w.grondsoort_backfill);
  const std::pair<QLineEdit*, QString> velden[] = {{E_diepte_funicu_capillair, v.E_diepte_funicu_capillair},
                                                   {E_diepte_grondwater, v.E_diepte_grondwater},
                                                   {E_diepte_kabels, v.E_diepte_kabels}};
  // The field being typed in keeps the user's text.
  for (const auto& [e, t] : velden)
    if (e != bewerkt_) e->setText(t);
  RG_pendulair->setVisible(v.pendulair_zichtbaar);
  RG_regenval->setVisible(v.pendulair_zichtbaar);
  RG_funicu_capillair->setVisible(v.funicu_zichtbaar);
  RG_grondwater->setVisible(v.grondwater_zichtbaar);
  CB_backfill->setChecked(w.eris_backfill);
  CB_backfill->setVisible(v.CB_backfill_zichtbaar);
  RG_backfill->setVisible(v.RG_backfill_zichtbaar);
  CB_meerderebuizenindegrond->setChecked(v.kabel.meerderebuizenindegrond);
  L_berekende_weerstand->setText(v.L_berekende_weerstand);
  L_bepaalde_laag->setText(v.L_bepaalde_laag);
  zet_achtergrond(P_kabels, v.kabelkleur);
  P_starthier11->setVisible(grondwater_starthier_zichtbaar);
  zet_grondprofiel_posities();
}

// Shows the form modally on the caller's state. Handlers change that state while the window is
// open, also when the user ends with Cancel, so dropping the changes is up to the caller.
bool TWizard_grondwaterpeil_al_form::toon(GrondwaterVenster& venster) {
  v_ = &venster;
  zet_achtergrond(E_diepte_kabels, kleur_invoer_accent);
  E_diepte_kabels->setStyleSheet(QStringLiteral("color: %1").arg(qt_kleur(kleur_invoer_accent_font).name()));
  // Set again at each showing, because the same form serves different modules.
  const int kleur = geef_invulform_kleur(venster.modulenummer, 22);
  for (RadioGroep* g : {RG_pendulair, RG_funicu_capillair, RG_regenval, RG_grondwater, RG_backfill})
    zet_vensterkleur(g, kleur);
  vul_form();
  const bool ok = exec() == QDialog::Accepted;
  if (ok) {
    // The raw texts go back only on OK, so that check_getypte_diepten can judge what was typed,
    // including text that was refused while typing.
    venster.E_diepte_funicu_capillair = E_diepte_funicu_capillair->text();
    venster.E_diepte_grondwater = E_diepte_grondwater->text();
  }
  // The state belongs to the caller and may be gone after this call; clearing the pointer turns
  // handel into a no-op.
  v_ = nullptr;
  return ok;
}

// The form is made at first use, because a widget needs a running QApplication, and it is not
// deleted at exit.
TWizard_grondwaterpeil_al_form& Wizard_grondwaterpeil_al_form() {
  static auto* form = new TWizard_grondwaterpeil_al_form;
  return *form;
}

void installeer_grondwaterpeil_form() {
  installeer_grondwatervenster(&qt_venster);
}
