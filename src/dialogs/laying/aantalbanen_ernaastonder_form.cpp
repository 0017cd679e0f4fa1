/*
 * Builds the Qt form of the trays dialog and keeps its widgets equal to an AantalbanenVenster. For
 * the length of the modal loop `v_` points at the caller's state; a user action passes that state
 * to a handler of the dialog logic, and vul_form then copies the outcome to the widgets. The form
 * decides nothing about the values itself, so each handler call has to be followed by vul_form.
 * The form is installed as the dialog's screen through a small adapter and is built when it is
 * first shown.
 */
#include "dialogs/laying/aantalbanen_ernaastonder_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "app/helpverwijzingen_records.h"
#include "model/modules.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int wit = 0x00FFFFFF;
constexpr int baankleur = 0x00A0A0A0;
constexpr int eigen_baankleur = 0x000080FF;  // the cable's own tray stands out
// Design positions: the drawing panels stand right of the input panel.
constexpr int tekening_links = 440, tekening_breedte = 360, tekening_hoogte = 262;
// The panels end at 8 + 262 = 270 and the buttons at 280 + 27 = 307, so the dividing line at 318
// lies just below both.
constexpr int lijn_boven = 318, voorbeeld_hoogte = 110;

// Trays, lines and arrow shafts are all plain coloured frames made here. The parent widget owns
// the frame.
QFrame* vlak(QWidget* ouder, const QString& naam, int links, int boven, int breedte, int hoogte, int kleur) {
  auto* p = new QFrame(ouder);
  p->setObjectName(naam);
  p->setFrameShape(QFrame::NoFrame);
  zet_achtergrond(p, kleur);
  plaats(p, links, boven, breedte, hoogte);
  return p;
}

QLabel* tekst(QWidget* ouder, const char* naam, const QString& t, int links, int boven, int breedte) {
  QLabel* l = maak<QLabel>(ouder, naam, t);
  plaats(l, links, boven, breedte, 17);
  return l;
}

class QtAantalbanenScherm final : public AantalbanenScherm {
 public:
  // Fetches the form only when it is shown. The adapter below is a static object, built before
  // main runs, and a widget may not exist before the QApplication does.
  bool toon(AantalbanenVenster& v) override { return edit_aantalbanen_ernaastonder_al_form().toon(v); }
};
QtAantalbanenScherm qt_scherm;

}  // namespace

Tedit_aantalbanen_ernaastonder_al_form::Tedit_aantalbanen_ernaastonder_al_form(QWidget* parent)
    : HelpDialoog(parent) {
  setObjectName(QStringLiteral("Tedit_aantalbanen_ernaastonder_al_form"));
  // Leaves a title and a close button only. Closing the window that way rejects the dialog, just
  // like Cancel.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_vensterkleur(this, wit);

  P_ernaastonder = vlak(this, QStringLiteral("P_ernaastonder"), 8, 8, 424, tekening_hoogte, 0x00F4F4F4);
  L_aantalbanen_eronder = tekst(P_ernaastonder, "L_aantalbanen_eronder", QStringLiteral("Aantal banen eronder"),
                                10, 14, 220);
  CbB_aantalbanen_eronder = maak<QComboBox>(P_ernaastonder, "CbB_aantalbanen_eronder");
  plaats(CbB_aantalbanen_eronder, 240, 10, 60, 23);
  L_aantalbanen_ernaast = tekst(P_ernaastonder, "L_aantalbanen_ernaast", QStringLiteral("Aantal banen ernaast"),
                                10, 44, 220);
  CbB_aantalbanen_ernaast = maak<QComboBox>(P_ernaastonder, "CbB_aantalbanen_ernaast");
  plaats(CbB_aantalbanen_ernaast, 240, 40, 60, 23);
  // The items run from 0 to 6 in order, so an item's index equals the count it stands for;
  // vul_form relies on that.
  for (QComboBox* c : {CbB_aantalbanen_eronder, CbB_aantalbanen_ernaast})
    for (int i = 0; i <= 6; ++i) c->addItem(QString::number(i));
  struct Doos {
    // A reference to the member pointer, so the loop below can create the box and fill the member
    // in one go.
    QCheckBox*& doos;
    const char* naam;
    int boven;
  };
  const Doos dozen[] = {
      {CB_eronder_minderdan, "CB_eronder_minderdan", 78},  {CB_eronder_meerdan, "CB_eronder_meerdan", 100},
      {CB_ernaast_minderdan, "CB_ernaast_minderdan", 130}, {CB_ernaast_meerdan, "CB_ernaast_meerdan", 152},
      {CB_geenluchtstroom, "CB_geenluchtstroom", 182},     {CB_welluchtstroom, "CB_welluchtstroom", 204},
  };
  for (const Doos& d : dozen) {
    // The name must be one that aantalbanen_CBClick knows, because doos_geklikt passes the object
    // name on to it.
    d.doos = maak<QCheckBox>(P_ernaastonder, d.naam, QString::fromLatin1(d.naam));
    plaats(d.doos, 10, d.boven, 408, 18);
    // `clicked` comes from the user and not from setChecked, so vul_form cannot set off a handler.
    // The pointer is copied into the lambda because `d` is gone once the constructor ends.
    connect(d.doos, &QCheckBox::clicked, this, [this, w = d.doos] { doos_geklikt(w); });
  }
  L_faktor = tekst(P_ernaastonder, "L_faktor", QString(), 10, 234, 200);
  L_faktor->setFont(qt_font(QStringLiteral("Arial"), 10, true));

  // Horizontal layers: columns of trays beside, levels below.
  P_horz_banen = vlak(this, QStringLiteral("P_horz_banen"), tekening_links, 8, tekening_breedte, tekening_hoogte, wit);
  // Columns are 110 apart and levels 80. The last tray, c = 3 and r = 2, starts at 230, 200 and
  // ends at 320, just left of the "etc." at 330.
  for (int c = 1; c <= 3; ++c)
    for (int r = 0; r <= 2; ++r)
      P_horz[c - 1][r] = vlak(P_horz_banen, QStringLiteral("P_%1%2").arg(c).arg(r), 10 + (c - 1) * 110,
                              40 + r * 80, 90, 10, c == 1 && r == 0 ? eigen_baankleur : baankleur);
  L_etc1 = tekst(P_horz_banen, "L_etc1", QStringLiteral("etc."), 330, 36, 30);
  L_etc2 = tekst(P_horz_banen, "L_etc2", QStringLiteral("etc."), 40, 230, 40);
  // Spans the gap between two levels: level 0 ends at 50 and level 1 starts at 120, and the shaft
  // runs from 52 to 120.
  P_eronder_pijl1 = vlak(P_horz_banen, QStringLiteral("P_eronder_pijl1"), 56, 52, 2, 68, 0);
  P_eronder_pijl2 = vlak(P_horz_banen, QStringLiteral("P_eronder_pijl2"), 56, 132, 2, 68, 0);
  L_eronder_pijl1 = tekst(P_horz_banen, "L_eronder_pijl1", QStringLiteral("30  cm "), 62, 78, 50);
  L_eronder_pijl2 = tekst(P_horz_banen, "L_eronder_pijl2", QStringLiteral("30  cm "), 62, 158, 50);
  L_eronder_pijl3 = tekst(P_horz_banen, "L_eronder_pijl3", QStringLiteral("^"), 53, 48, 10);
  L_eronder_pijl22cm = tekst(P_horz_banen, "L_eronder_pijl22cm", QStringLiteral("<-- 20  cm -->"), 82, 18, 110);

  // Vertical layers: the trays stand on edge, six columns.
  P_vert_banen = vlak(this, QStringLiteral("P_vert_banen"), tekening_links, 8, tekening_breedte, tekening_hoogte, wit);
  // Here columns are 55 apart and levels 78, with trays 8 wide and 60 high. Level 0 ends at 90 and
  // level 1 starts at 108, which leaves a gap of 18 for the short arrow shafts.
  for (int c = 1; c <= 6; ++c)
    for (int r = 0; r <= 2; ++r)
      P_vert[c - 1][r] = vlak(P_vert_banen, QStringLiteral("P_vert_%1%2").arg(c).arg(r), 20 + (c - 1) * 55,
                              30 + r * 78, 8, 60, c == 1 && r == 0 ? eigen_baankleur : baankleur);
  L_vert_etc2 = tekst(P_vert_banen, "L_vert_etc2", QStringLiteral("etc."), 40, 240, 40);
  L_vert_pijl = tekst(P_vert_banen, "L_vert_pijl", QStringLiteral("<-->"), 26, 10, 50);
  P_vert_eronder_pijl1 = vlak(P_vert_banen, QStringLiteral("P_vert_eronder_pijl1"), 6, 92, 2, 14, 0);
  P_vert_eronder_pijl2 = vlak(P_vert_banen, QStringLiteral("P_vert_eronder_pijl2"), 6, 170, 2, 14, 0);
  L_vert_eronder_pijl1 = tekst(P_vert_banen, "L_vert_eronder_pijl1", QStringLiteral("30  cm "), 200, 92, 50);
  L_vert_eronder_pijl2 = tekst(P_vert_banen, "L_vert_eronder_pijl2", QStringLiteral("30  cm "), 200, 170, 50);
  L_vert_eronder_pijl3 = tekst(P_vert_banen, "L_vert_eronder_pijl3", QStringLiteral("^"), 3, 88, 10);

  B_close = maak<QPushButton>(this, "B_close", QStringLiteral("&Close"));
  B_cancel = maak<QPushButton>(this, "B_cancel", QStringLiteral("Cancel"));
  // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter in
  // another field could press one of them and close the form.
  for (QPushButton* b : {B_close, B_cancel}) b->setAutoDefault(false);
  plaats(B_close, 8, 280, 100, 27);
  plaats(B_cancel, 116, 280, 100, 27);

  P_andervoorbeeld_lijn = vlak(this, QStringLiteral("P_andervoorbeeld_lijn"), 8, lijn_boven, 792, 2, baankleur);
  P_andervoorbeeld = vlak(this, QStringLiteral("P_andervoorbeeld"), 8, lijn_boven + 10, 792, voorbeeld_hoogte, wit);
  L_voorbeeld = tekst(P_andervoorbeeld, "L_voorbeeld", QStringLiteral("Ander voorbeeld voor banen ernaast"), 10, 4, 400);
  // The second example: trays beside each other on one level, 20 cm apart.
  for (int c = 0; c < 4; ++c)
    vlak(P_andervoorbeeld, QStringLiteral("P_voorbeeld_%1").arg(c), 10 + c * 110, 60, 90, 10,
         c == 0 ? eigen_baankleur : baankleur);
  tekst(P_andervoorbeeld, "L_voorbeeld_pijl", QStringLiteral("<-- 20  cm -->"), 82, 38, 110);

  // Has the form as parent and is deleted with it.
  auto* help = new HelpBijBinnenkomst(this);
  help->koppel(CbB_aantalbanen_eronder,
               [] { zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_eronder(enkel_kabel); });
  help->koppel(CbB_aantalbanen_ernaast,
               [] { zet_helpinfo_edit_aantalbanen_ernaastonder_cbb_aantalbanen_ernaast(enkel_kabel); });
  for (QCheckBox* d : {CB_eronder_minderdan, CB_eronder_meerdan, CB_welluchtstroom, CB_geenluchtstroom})
    help->koppel(d, QStringLiteral("edit_aantalbanen_ernaastonder.") + d->objectName());
  help->koppel(P_ernaastonder, QString());

  // `activated` fires only for a choice by the user. The handler can use `v_` without a check as
  // long as the form is operated only inside toon, where it is set.
  connect(CbB_aantalbanen_eronder, &QComboBox::activated, this, [this] {
    aantalbanen_CbB_eronderChange(*v_, CbB_aantalbanen_eronder->currentText());
    vul_form();
  });
  connect(CbB_aantalbanen_ernaast, &QComboBox::activated, this, [this] {
    aantalbanen_CbB_ernaastChange(*v_, CbB_aantalbanen_ernaast->currentText());
    vul_form();
  });
  // The two outcomes that toon turns into true and false.
  connect(B_close, &QPushButton::clicked, this, &QDialog::accept);
  connect(B_cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Comes after all widgets have been made, so that the registration and the texts for the current
  // language cover the complete form.
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void Tedit_aantalbanen_ernaastonder_al_form::doos_geklikt(QCheckBox* doos) {
  // Outside toon there is no state to change.
  if (v_ == nullptr) return;
  // Takes the focus off the clicked box, so the space bar then presses Close and does not toggle
  // the box again.
  B_close->setFocus();
  aantalbanen_CBClick(*v_, doos->objectName(), doos->isChecked());
  // Needed for the other box of the pair as well: the handler may have changed its tick, and only
  // this call shows that.
  vul_form();
}

void Tedit_aantalbanen_ernaastonder_al_form::vul_form() {
  const AantalbanenVenster& v = *v_;
  {
    // Keeps the boxes from sending signals while the program itself fills them.
    const QSignalBlocker b1(CbB_aantalbanen_eronder), b2(CbB_aantalbanen_ernaast);
    CbB_aantalbanen_eronder->setCurrentIndex(v.kabel.aantalbanen_eronder);
    CbB_aantalbanen_ernaast->setCurrentIndex(v.kabel.aantalbanen_ernaast);
  }
  // Each box with first its visibility and then its tick. The two boxes of a pair share one
  // visibility flag.
  const std::pair<QCheckBox*, std::pair<bool, bool>> dozen[] = {
      {CB_eronder_minderdan, {v.eronder_zichtbaar, v.CB_eronder_minderdan}},
      {CB_eronder_meerdan, {v.eronder_zichtbaar, v.CB_eronder_meerdan}},
      {CB_ernaast_minderdan, {v.ernaast_zichtbaar, v.CB_ernaast_minderdan}},
      {CB_ernaast_meerdan, {v.ernaast_zichtbaar, v.CB_ernaast_meerdan}},
      {CB_geenluchtstroom, {v.lucht_zichtbaar, v.CB_geenluchtstroom}},
      {CB_welluchtstroom, {v.lucht_zichtbaar, v.CB_welluchtstroom}},
  };
  for (const auto& [doos, staat] : dozen) {
    const QSignalBlocker b(doos);
    doos->setVisible(staat.first);
    doos->setChecked(staat.second);
  }
  L_faktor->setText(v.L_faktor);

  // Both drawings occupy the same place, so exactly one of them may be visible.
  P_horz_banen->setVisible(!v.vertikaal);
  P_vert_banen->setVisible(v.vertikaal);
  // Widgets and state use the same [column - 1][level] order, so the flags can be copied one to
  // one.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) P_horz[c][r]->setVisible(v.P_horz[c][r]);
  for (int c = 0; c < 6; ++c)
    for (int r = 0; r < 3; ++r) P_vert[c][r]->setVisible(v.P_vert[c][r]);
  // Covers the arrows of both drawings with one flag; those in the hidden drawing stay out of
  // sight with their panel.
  for (QWidget* w : std::initializer_list<QWidget*>{L_eronder_pijl1, L_eronder_pijl2, L_eronder_pijl3, P_eronder_pijl1,
                                                    P_eronder_pijl2, L_vert_eronder_pijl1, L_vert_eronder_pijl2,
                                                    L_vert_eronder_pijl3, P_vert_eronder_pijl1, P_vert_eronder_pijl2})
    w->setVisible(v.eronder_pijlen);
  L_eronder_pijl22cm->setVisible(v.L_eronder_pijl22cm);
  L_vert_pijl->setVisible(v.L_vert_pijl);
  L_etc1->setVisible(v.L_etc1);
  L_etc2->setVisible(v.L_etc2);
  L_vert_etc2->setVisible(v.L_vert_etc2);

  // With trays beside, the width is 440 + 360 + 20 = 820, otherwise 440 + 250 = 690. Without them
  // only the first column is drawn, and that fits the smaller width.
  const int breedte = v.breed ? tekening_links + tekening_breedte + 20 : tekening_links + 250;
  // The tall form is 318 + 110 + 80 = 508 high, the low one 318 + 35 = 353. The example trays
  // start at 328 + 60 = 388 and so fall outside the low form.
  const int hoogte = v.hoog ? lijn_boven + voorbeeld_hoogte + 80 : lijn_boven + 35;
  // Set again at each fill, so the window follows the counts while the user cannot resize it.
  setFixedSize(schaal(breedte), schaal(hoogte));
}

bool Tedit_aantalbanen_ernaastonder_al_form::toon(AantalbanenVenster& venster) {
  // Must be set before vul_form, which reads through it at once.
  v_ = &venster;
  // Done at each opening, because the same form serves different modules, each with its own
  // colour.
  zet_vensterkleur(P_ernaastonder, geef_invulform_kleur(venster.modulenummer, 22));
  vul_form();
  const bool ok = exec() == QDialog::Accepted;
  // The state belongs to the caller and may be gone after the return, so the form must not keep
  // pointing at it.
  v_ = nullptr;
  return ok;
}

Tedit_aantalbanen_ernaastonder_al_form& edit_aantalbanen_ernaastonder_al_form() {
  // Built at the first call and never deleted, so no widget is destroyed after the QApplication
  // has gone. Later openings reuse it, and toon therefore refreshes the contents each time.
  static auto* form = new Tedit_aantalbanen_ernaastonder_al_form;
  return *form;
}

void installeer_aantalbanen_ernaastonder_form() {
  // The adapter is a static object, so the stored pointer stays valid while the program runs.
  // Until this has been called, opening the dialog counts as cancelled.
  installeer_aantalbanen_scherm(&qt_scherm);
}
