/*
 * Shows a modal dialog over the shared state printerinfo_venster, to which v_ is bound, so the
 * form keeps no data of its own beyond what its controls hold. vul_form copies the state into the
 * controls and lees_form copies the controls back. Most buttons go through handel, which wraps a
 * core handler between those two, so the handlers work on the state and never on a widget.
 * plaats_panelen closes every fill by stacking the panels again to suit what is visible. toon
 * drives one showing: activate, fill, run, read back, store, and report 1 for Next or 2 for
 * anything else.
 */
#include "app/kabelprinterinfo_al_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/instellingen.h"
#include "common/platform.h"
#include "common/schermmaat.h"
#include "help/helpinfo.h"
#include "ui/qt_vormgeving.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

// The two greys have three equal bytes, so byte order does not matter for them; for creme it does:
// blue F0, green FB, red FF.
constexpr int vormkleur = 0x00F4F4F4;
constexpr int paneelkleur = 0x00DBDBDB;
constexpr int creme = 0x00F0FBFF;  // 0x00BBGGRR
// Distance between the tops of two rows in a panel. Row 5 of the project panel has its edit at 8 +
// 5 * 27 = 143, and with a height of 21 it ends at 164, inside the panel's 174.
constexpr int rij_hoogte = 27;
constexpr int label_links = 10, label_breedte = 170, edit_links = 185, edit_breedte = 250;

// The parent owns the new widget and deletes it. The object name is more than a label: eventFilter
// and the constructor's filter loop look up the help tag by it, so renaming a control cuts it off
// from its help.
template <class T>
T* maak(QWidget* ouder, const char* naam) {
  T* w = new T(ouder);
  w->setObjectName(QString::fromLatin1(naam));
  return w;
}

// Without rand the panel has no frame and takes the form's own colour, so it only groups its
// controls and cannot be seen itself.
QFrame* paneel(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte, bool rand = true) {
  QFrame* p = maak<QFrame>(ouder, naam);
  p->setFrameShape(rand ? QFrame::Panel : QFrame::NoFrame);
  p->setFrameShadow(QFrame::Raised);
  zet_achtergrond(p, rand ? paneelkleur : vormkleur);
  plaats(p, links, boven, breedte, hoogte);
  return p;
}

// The caption starts 2 lower than the edit of the same row because it is 18 high against 21; in
// row 2 the label is at 64 and the edit at 62.
QLabel* label(QWidget* ouder, const char* naam, const char* tekst, int rij) {
  QLabel* l = maak<QLabel>(ouder, naam);
  l->setText(QString::fromUtf8(tekst));
  plaats(l, label_links, 10 + rij * rij_hoogte, label_breedte, 18);
  return l;
}

QLineEdit* edit(QWidget* ouder, const char* naam, int rij) {
  QLineEdit* e = maak<QLineEdit>(ouder, naam);
  zet_achtergrond(e, creme);
  plaats(e, edit_links, 8 + rij * rij_hoogte, edit_breedte, 21);
  return e;
}

QPushButton* knop(QWidget* ouder, const char* naam, const char* tekst, int links, int boven, int breedte,
                  int hoogte = 21) {
  QPushButton* b = maak<QPushButton>(ouder, naam);
  b->setText(QString::fromUtf8(tekst));
  // Buttons in a QDialog are auto-default from the start, and one with the focus would then take
  // the Enter key. Switching that off leaves Enter to B_next, the one explicit default.
  b->setAutoDefault(false);
  plaats(b, links, boven, breedte, hoogte);
  return b;
}

// The single instance, owned here and not by a parent; null until first use and again after the
// application has quit.
TKabelprinterinfo_al_form* het_form = nullptr;

// Adapter between the core's screen interface and the form. The argument is ignored because the
// form is already bound to printerinfo_venster.
class QtPrinterinfoScherm final : public PrinterinfoScherm {
 public:
  int toon(PrinterinfoVenster&) override { return kabelprinterinfo_al_form().toon(); }
};
// Has static lifetime because installeer_kabelprinterinfo_form hands out its address. It holds no
// state and creates no widget by itself.
QtPrinterinfoScherm qt_scherm;

}  // namespace

// Builds the controls and connects them, but fills in no data; that waits for vul_form. The
// positions of the lower panels are starting values that plaats_panelen replaces.
TKabelprinterinfo_al_form::TKabelprinterinfo_al_form(QWidget* parent)
    : QDialog(parent, Qt::Tool), v_(printerinfo_venster) {
  setObjectName(QStringLiteral("TKabelprinterinfo_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_achtergrond(this, vormkleur);
  setFixedSize(schaal(671), schaal(703));

  IMG_logo = maak<QLabel>(this, "IMG_logo");
  IMG_logo->setAlignment(Qt::AlignCenter);
  plaats(IMG_logo, 537, 6, 116, 43);
  // A QLabel has no clicked signal, so eventFilter turns a mouse release on the logo into a press
  // of the logo button.
  IMG_logo->installEventFilter(this);

  P_projektgegevens = paneel(this, "P_projektgegevens", 18, 57, 639, 174);
  L_omschrijving = label(P_projektgegevens, "L_omschrijving", "omschrijving", 0);
  E_omschrijving = edit(P_projektgegevens, "E_omschrijving", 0);
  B_tagname_is_filename =
      knop(P_projektgegevens, "B_tagname_is_filename", "Filename --> Description", 445, 8, 180);
  B_filename_is_tagname =
      knop(P_projektgegevens, "B_filename_is_tagname", "Description --> Filename", 445, 8 + rij_hoogte, 180);
  B_clipboard_is_tagname =
      knop(P_projektgegevens, "B_clipboard_is_tagname", "Description --> Clipboard", 445, 8 + 2 * rij_hoogte, 180);
  Label2 = label(P_projektgegevens, "Label2", "Datum", 1);
  E_projektdatum = edit(P_projektgegevens, "E_projektdatum", 1);
  // Occupies the same spot as B_filename_is_tagname. They do not collide because vul_form hides
  // that button on every fill.
  B_today = knop(P_projektgegevens, "B_today", "vandaag", 445, 8 + rij_hoogte, 80);
  L_projectnaam = label(P_projektgegevens, "L_projectnaam", "Projekt omschrijving", 2);
  E_projektname = edit(P_projektgegevens, "E_projektname", 2);
  L_projectnr = label(P_projektgegevens, "L_projectnr", "Projekt nummer", 3);
  E_projektnumber = edit(P_projektgegevens, "E_projektnumber", 3);
  L_engineer = label(P_projektgegevens, "L_engineer", "Engineer", 4);
  E_engineer = edit(P_projektgegevens, "E_engineer", 4);
  L_checked = label(P_projektgegevens, "L_checked", "Checked", 5);
  E_checked_by = edit(P_projektgegevens, "E_checked_by", 5);

  P_tagnr_kastnaam = paneel(this, "P_tagnr_kastnaam", 18, 242, 639, 73);
  L_tagnr = label(P_tagnr_kastnaam, "L_tagnr", "Tagnaam", 0);
  E_tagnr = edit(P_tagnr_kastnaam, "E_tagnr", 0);
  L_kastnaam = label(P_tagnr_kastnaam, "L_kastnaam", "Kast", 1);
  E_kastnaam = edit(P_tagnr_kastnaam, "E_kastnaam", 1);

  P_diverseinstellingen = paneel(this, "P_diverseinstellingen", 18, 327, 639, 202);
  L_printertaal = label(P_diverseinstellingen, "L_printertaal", "Printing language", 0);
  CbB_printertaal = maak<QComboBox>(P_diverseinstellingen, "CbB_printertaal");
  plaats(CbB_printertaal, edit_links, 8, 180, 21);
  L_knoplogoaanpassen = label(P_diverseinstellingen, "L_knoplogoaanpassen", "Logo aanpassen", 1);
  B_knoplogoaanpassen = knop(P_diverseinstellingen, "B_knoplogoaanpassen", "Logo", edit_links, 8 + rij_hoogte, 75);
  // The first two members are references to the form's own pointers, so that assigning them in the
  // loop below sets L_includetoelichting1, RG_includetoelichting1 and the others directly.
  struct Groep {
    QLabel*& label;
    RadioGroep*& groep;
    const char *label_naam, *groep_naam, *tekst;
  };
  Groep groepen[] = {
      {L_includetoelichting1, RG_includetoelichting1, "L_includetoelichting1", "RG_includetoelichting1",
       "Include explanation 1"},
      {L_includetoelichting2, RG_includetoelichting2, "L_includetoelichting2", "RG_includetoelichting2",
       "Include explanation"},
      {L_includecalc_info, RG_includecalc_info, "L_includecalc_info", "RG_includecalc_info",
       "Inclusief kosten info"},
      {L_include_omschr, RG_include_omschr, "L_include_omschr", "RG_include_omschr", "Include descriptions"},
  };
  // Rows 0 and 1 hold the language and the logo button. The groups are 27 high, equal to the row
  // pitch, so they touch without overlapping: tops at 56, 83, 110 and 137.
  int rij = 2;
  for (Groep& g : groepen) {
    g.label = label(P_diverseinstellingen, g.label_naam, g.tekst, rij);
    g.groep = maak<RadioGroep>(P_diverseinstellingen, g.groep_naam);
    g.groep->setFlat(true);
    g.groep->zet_kolommen(2);
    // The order matters: the state stores the position of the choice, so "yes" is 0 and "no" is 1.
    g.groep->zet_items({QStringLiteral("yes"), QStringLiteral("no")});
    plaats(g.groep, edit_links, 2 + rij * rij_hoogte, 200, 27);
    ++rij;
  }
  RG_include_omschr->hide();

  P_filenaamsamenstellen = paneel(this, "P_filenaamsamenstellen", 18, 564, 639, 127, false);
  L_filename2clipboard = maak<QLabel>(P_filenaamsamenstellen, "L_filename2clipboard");
  L_filename2clipboard->setText(QStringLiteral("get filename for pdf printer"));
  plaats(L_filename2clipboard, label_links, 8, 300, 18);
  B_filename2clipboard = knop(P_filenaamsamenstellen, "B_filename2clipboard", "Filename+path --> Clipboard",
                              label_links, 30, 240, 25);
  CB_printer2pdf_incl_ext = maak<QCheckBox>(P_filenaamsamenstellen, "CB_printer2pdf_incl_ext");
  CB_printer2pdf_incl_ext->setText(QStringLiteral("filename incl. extensie .pdf"));
  plaats(CB_printer2pdf_incl_ext, 270, 32, 360, 20);
  CB_printer2pdf_meteenopenen = maak<QCheckBox>(P_filenaamsamenstellen, "CB_printer2pdf_meteenopenen");
  CB_printer2pdf_meteenopenen->setText(QStringLiteral("pdf na aanmaken openen"));
  plaats(CB_printer2pdf_meteenopenen, 270, 58, 360, 20);

  // 664 is the starting height 703 less 39, the same distance from the bottom edge that
  // plaats_panelen keeps.
  B_back = knop(this, "B_back", "< &Back", 18, 664, 120, 27);
  B_back->setToolTip(QStringLiteral("Don't print"));
  B_next = knop(this, "B_next", "&Next >", 537, 664, 120, 27);
  B_next->setToolTip(QStringLiteral("next step in printing"));
  B_next->setDefault(true);

  connect(B_next, &QPushButton::clicked, this, &TKabelprinterinfo_al_form::B_nextClick);
  connect(B_back, &QPushButton::clicked, this, &TKabelprinterinfo_al_form::B_backClick);
  connect(B_today, &QPushButton::clicked, this, &TKabelprinterinfo_al_form::B_todayClick);
  connect(B_tagname_is_filename, &QPushButton::clicked, this, &TKabelprinterinfo_al_form::B_tagname_is_filenameClick);
  connect(B_filename_is_tagname, &QPushButton::clicked, this, &TKabelprinterinfo_al_form::B_filename_is_tagnameClick);
  connect(B_clipboard_is_tagname, &QPushButton::clicked, this,
          &TKabelprinterinfo_al_form::B_clipboard_is_tagnameClick);
  connect(B_knoplogoaanpassen, &QPushButton::clicked, this, &TKabelprinterinfo_al_form::B_knoplogoaanpassenClick);
  connect(CbB_printertaal, &QComboBox::currentIndexChanged, this, &TKabelprinterinfo_al_form::CbB_printertaalChange);
  connect(B_filename2clipboard, &QPushButton::clicked, this, &TKabelprinterinfo_al_form::B_filename2clipboardClick);
  // clicked comes from the user and not from setChecked, so vul_form can set the boxes without
  // starting these handlers.
  connect(CB_printer2pdf_incl_ext, &QCheckBox::clicked, this, &TKabelprinterinfo_al_form::CB_printer2pdf_incl_extClick);
  connect(CB_printer2pdf_meteenopenen, &QCheckBox::clicked, this,
          &TKabelprinterinfo_al_form::CB_printer2pdf_meteenopenenClick);

  // Must come after all controls are made, since findChildren sees just those that exist. The
  // project panel is included even without a tag of its own, so that entering it still runs
  // wis_helpinfo. Installing the filter a second time on the logo does not make it run twice.
  for (QWidget* w : findChildren<QWidget*>())
    if (!printerinfo_helptag(w->objectName()).isEmpty() || w == P_projektgegevens) w->installEventFilter(this);
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

// Works from top to bottom, because each panel's place depends on the bottom of the one above it.
// isVisibleTo is used instead of isVisible because toon fills the form before it is on screen,
// when isVisible would be false for everything. The project panel keeps its room even when it is
// hidden.
void TKabelprinterinfo_al_form::plaats_panelen() {
  // Panels follow each other by what is shown; offsets are scaled, the final margin is not.
  const int onder_laatste = (L_include_omschr->isVisibleTo(this) ? L_include_omschr : L_includecalc_info)->geometry().bottom();
  // At scale 1 the label in row 4 ends at pixel 118 + 18 - 1 = 135, giving a panel height of 150;
  // with row 5 shown it becomes 162 + 15 = 177.
  P_diverseinstellingen->resize(P_diverseinstellingen->width(), onder_laatste + schaal(15));
  // QRect::bottom() is the last pixel inside the rectangle, hence the + 1. At scale 1 this is 57 +
  // 174 = 231, which puts the tag panel at 236 and the settings panel at 314, or at 246 when the
  // tag panel is hidden.
  const int onder_project = P_projektgegevens->geometry().bottom() + 1;
  if (P_tagnr_kastnaam->isVisibleTo(this)) {
    P_tagnr_kastnaam->move(P_tagnr_kastnaam->x(), onder_project + schaal(5));
    P_diverseinstellingen->move(P_diverseinstellingen->x(), P_tagnr_kastnaam->geometry().bottom() + 1 + schaal(5));
  } else {
    P_diverseinstellingen->move(P_diverseinstellingen->x(), onder_project + schaal(15));
  }
  P_filenaamsamenstellen->move(P_filenaamsamenstellen->x(),
                               P_diverseinstellingen->geometry().bottom() + 1 + schaal(20));
  // Continuing at scale 1 with the tag panel and row 5 shown: the settings end at 491, the
  // file-name panel runs from 511 to 638, the form is 686 high and the buttons stand at 647.
  const int hoogte = P_filenaamsamenstellen->geometry().bottom() + 1 + 48;
  setFixedSize(width(), hoogte);
  B_back->move(B_back->x(), hoogte - schaal(39));
  B_next->move(B_next->x(), hoogte - schaal(39));
}

// Copies the state to the controls and can be repeated at will. Text typed since the last
// lees_form is lost here, so callers with the dialog open must read the controls first.
void TKabelprinterinfo_al_form::vul_form() {
  // Refilling the list and setting the index would emit currentIndexChanged, which runs
  // CbB_printertaalChange, whose handel calls vul_form again.
  const QSignalBlocker blok(CbB_printertaal);
  setWindowTitle(v_.Caption);
  E_omschrijving->setText(v_.E_omschrijving);
  E_projektdatum->setText(v_.E_projektdatum);
  E_projektname->setText(v_.E_projektname);
  E_projektnumber->setText(v_.E_projektnumber);
  E_engineer->setText(v_.E_engineer);
  E_checked_by->setText(v_.E_checked_by);
  if (v_.tagnr_zichtbaar) E_tagnr->setText(v_.E_tagnr);
  if (v_.kastnaam_zichtbaar) E_kastnaam->setText(v_.E_kastnaam);
  // The casts give the list one element type; without them the three pointer types differ and the
  // loop does not compile.
  for (QWidget* w : {static_cast<QWidget*>(L_omschrijving), static_cast<QWidget*>(E_omschrijving),
                     static_cast<QWidget*>(B_tagname_is_filename)})
    w->setVisible(v_.omschrijving_zichtbaar);
  B_filename_is_tagname->hide();
  B_clipboard_is_tagname->hide();
  P_projektgegevens->setVisible(v_.P_projektgegevens_zichtbaar);
  P_tagnr_kastnaam->setVisible(v_.P_tagnr_kastnaam_zichtbaar);
  L_tagnr->setVisible(v_.tagnr_zichtbaar);
  E_tagnr->setVisible(v_.tagnr_zichtbaar);
  L_kastnaam->setVisible(v_.kastnaam_zichtbaar);
  E_kastnaam->setVisible(v_.kastnaam_zichtbaar);

  const Keuzeveld& cb = v_.CbB_printertaal;
  L_printertaal->setVisible(cb.zichtbaar);
  CbB_printertaal->setVisible(cb.zichtbaar);
  // The list is rebuilt only when its texts differ. The language handler itself ends in vul_form,
  // and an unchanged list is then left alone while its box is still in use.
  QStringList getoond;
  for (int i = 0; i < CbB_printertaal->count(); ++i) getoond << CbB_printertaal->itemText(i);
  if (getoond != cb.items) {
    CbB_printertaal->clear();
    CbB_printertaal->addItems(cb.items);
  }
  // Comes after the items, because clearing and refilling the box changes its current index. An
  // index of -1 leaves nothing selected.
  CbB_printertaal->setCurrentIndex(cb.itemindex);

  const std::pair<QWidget*, bool> rijen[] = {
      {L_includetoelichting1, v_.toelichting1_zichtbaar}, {RG_includetoelichting1, v_.toelichting1_zichtbaar},
      {L_includetoelichting2, v_.toelichting2_zichtbaar}, {RG_includetoelichting2, v_.toelichting2_zichtbaar},
      {L_includecalc_info, v_.calc_info_zichtbaar},       {RG_includecalc_info, v_.calc_info_zichtbaar},
      {L_include_omschr, v_.include_omschr_zichtbaar},    {L_filename2clipboard, v_.filename_zichtbaar},
      {B_filename2clipboard, v_.filename_zichtbaar},
      {CB_printer2pdf_incl_ext, v_.CB_printer2pdf_incl_ext_zichtbaar},
      {CB_printer2pdf_meteenopenen, v_.CB_printer2pdf_meteenopenen_zichtbaar},
  };
  // Has to precede plaats_panelen, which reads the visibility of L_include_omschr to find the last
  // row.
  for (const auto& [w, zichtbaar] : rijen) w->setVisible(zichtbaar);
  RG_includetoelichting1->setItemIndex(v_.RG_includetoelichting1);
  RG_includetoelichting2->setItemIndex(v_.RG_includetoelichting2);
  RG_includecalc_info->setItemIndex(v_.RG_includecalc_info);
  RG_include_omschr->setItemIndex(v_.RG_include_omschr);
  B_filename2clipboard->setEnabled(v_.B_filename2clipboard_enabled);
  P_filenaamsamenstellen->setToolTip(v_.P_filenaamsamenstellen_hint);
  CB_printer2pdf_incl_ext->setChecked(v_.CB_printer2pdf_incl_ext);
  CB_printer2pdf_meteenopenen->setChecked(v_.CB_printer2pdf_meteenopenen);

  // An empty path and a file that cannot be read both give a null image, which hides the logo. The
  // file is read again on each fill, so a newly chosen logo appears as soon as its handler
  // returns.
  const QImage beeld = v_.IMG_logo.isEmpty() ? QImage() : QImageReader(v_.IMG_logo).read();
  IMG_logo->setVisible(!beeld.isNull());
  // Fits the picture inside the label without distortion: at scale 1 a 400 x 100 logo becomes 116
  // x 29 in the 116 x 43 label.
  if (!beeld.isNull())
    IMG_logo->setPixmap(QPixmap::fromImage(beeld).scaled(IMG_logo->size(), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
  plaats_panelen();
}

// Reads back what the user can edit. Visibility, captions and enabled flags travel in the other
// direction only.
void TKabelprinterinfo_al_form::lees_form() {
  v_.E_omschrijving = E_omschrijving->text();
  v_.E_projektdatum = E_projektdatum->text();
  v_.E_projektname = E_projektname->text();
  v_.E_projektnumber = E_projektnumber->text();
  v_.E_engineer = E_engineer->text();
  v_.E_checked_by = E_checked_by->text();
  v_.E_tagnr = E_tagnr->text();
  v_.E_kastnaam = E_kastnaam->text();
  v_.CbB_printertaal.zet_itemindex(CbB_printertaal->currentIndex());
  // With nothing selected there is no item to name, so the text is taken from the box itself.
  if (CbB_printertaal->currentIndex() < 0) v_.CbB_printertaal.text = CbB_printertaal->currentText();
  v_.RG_includetoelichting1 = RG_includetoelichting1->itemIndex();
  v_.RG_includetoelichting2 = RG_includetoelichting2->itemIndex();
  v_.RG_includecalc_info = RG_includecalc_info->itemIndex();
  v_.RG_include_omschr = RG_include_omschr->itemIndex();
  v_.CB_printer2pdf_incl_ext = CB_printer2pdf_incl_ext->isChecked();
  v_.CB_printer2pdf_meteenopenen = CB_printer2pdf_meteenopenen->isChecked();
}

// Reading first matters: vul_form rewrites the fields afterwards, and text not yet in the state
// would disappear. The definition can stay in this source file because its callers are all here.
template <class F>
void TKabelprinterinfo_al_form::handel(F handler) {
  lees_form();
  handler();
  vul_form();
}

// exec blocks until done() or a rejection, so the lines after it see the controls as the user left
// them.
int TKabelprinterinfo_al_form::toon() {
  // Every showing starts as an activation would: a window manager that does not activate the dialog must
  // not leave the file-name button disabled from the last showing.
  printerinfo_FormActivate();
  vul_form();
  B_next->setFocus();
  const int resultaat = exec();
  lees_form();
  // Closed with Escape or the close box: what was typed stays, as with Stop.
  bewaar_printerinfo_velden();
  // Only B_nextClick ends the dialog with 1. Back gives 2, and Escape or the close box gives 0,
  // which is turned into 2 here.
  return resultaat == 1 ? 1 : 2;
}

void TKabelprinterinfo_al_form::B_nextClick() {
  lees_form();
  bewaar_printerinfo_velden();
  done(1);
}

// Stores the fields just as Next does, so going back does not cost the user what was typed.
void TKabelprinterinfo_al_form::B_backClick() {
  lees_form();
  bewaar_printerinfo_velden();
  done(2);
}

// After a one-off action the focus returns to Next, so that the keyboard goes straight on to the
// next step.
void TKabelprinterinfo_al_form::B_todayClick() {
  handel(printerinfo_B_todayClick);
  B_next->setFocus();
}

void TKabelprinterinfo_al_form::B_tagname_is_filenameClick() {
  handel(printerinfo_B_tagname_is_filenameClick);
  B_next->setFocus();
}

void TKabelprinterinfo_al_form::B_filename_is_tagnameClick() {
  handel(printerinfo_B_filename_is_tagnameClick);
  B_next->setFocus();
}

void TKabelprinterinfo_al_form::B_clipboard_is_tagnameClick() {
  handel(printerinfo_B_clipboard_is_tagnameClick);
  B_next->setFocus();
}

// Reached from the button and from a click on the logo. The fill at the end of handel loads the
// picture from v_.IMG_logo again.
void TKabelprinterinfo_al_form::B_knoplogoaanpassenClick() {
  handel(printerinfo_B_knoplogoaanpassenClick);
  B_next->setFocus();
}

// Leaves the focus in the box, so that the arrow keys can walk on through the languages; each step
// runs the handler once.
void TKabelprinterinfo_al_form::CbB_printertaalChange() {
  handel(printerinfo_CbB_printertaalChange);
}

void TKabelprinterinfo_al_form::B_filename2clipboardClick() {
  handel(printerinfo_B_filename2clipboardClick);
  B_next->setFocus();
}

// The handler finds the new position of the tick in the state, because handel has read the
// controls before calling it.
void TKabelprinterinfo_al_form::CB_printer2pdf_incl_extClick() {
  handel(printerinfo_CB_printer2pdf_incl_extClick);
}

void TKabelprinterinfo_al_form::CB_printer2pdf_meteenopenenClick() {
  handel(printerinfo_CB_printer2pdf_meteenopenenClick);
}

// Updates just this button. A full vul_form would overwrite text that was typed but not yet read,
// each time the user came back from another window.
void TKabelprinterinfo_al_form::FormActivate() {
  printerinfo_FormActivate();
  B_filename2clipboard->setEnabled(v_.B_filename2clipboard_enabled);
}

// The key goes on to QDialog in every case, which makes Escape reject the dialog and Enter press
// the default button.
void TKabelprinterinfo_al_form::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) check_helptoets(helptoets_f1);
  QDialog::keyPressEvent(e);
}

// Qt sends ActivationChange both when a window gains and when it loses activation; isActiveWindow
// keeps the gain.
void TKabelprinterinfo_al_form::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  QDialog::changeEvent(e);
}

// Watches without consuming, so the control still handles its own events. On entering a control
// the old help information is cleared first, and a control without a tag then leaves none set.
bool TKabelprinterinfo_al_form::eventFilter(QObject* doel, QEvent* e) {
  if (doel == IMG_logo && e->type() == QEvent::MouseButtonRelease) B_knoplogoaanpassenClick();
  if (e->type() == QEvent::Enter) {
    wis_helpinfo();
    const QString tag = printerinfo_helptag(doel->objectName());
    if (!tag.isEmpty()) helpinfo.item_tag = tag;
  }
  return QDialog::eventFilter(doel, e);
}

// Needs a running QApplication, both to make widgets and to connect to qApp. Deleting on
// aboutToQuit removes the form while the application object still exists, which a static
// destructor would not ensure. A reference kept by a caller is invalid from then on.
TKabelprinterinfo_al_form& kabelprinterinfo_al_form() {
  if (!het_form) {
    het_form = new TKabelprinterinfo_al_form;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
      delete het_form;
      het_form = nullptr;
    });
  }
  return *het_form;
}

// Only registers the adapter; the form itself is built at the first showing.
void installeer_kabelprinterinfo_form() {
  installeer_printerinfo_scherm(&qt_scherm);
}
