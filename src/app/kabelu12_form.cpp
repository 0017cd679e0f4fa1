/*
 * Shows the results of the cable calculation on three tabbed pages and takes in the few economic
 * figures the user can type. Tables of object names build the pages, and those names are the keys
 * for everything after: toon_resultaten puts each result into the widget of that name, and the
 * economic inputs and help tags are looked up the same way. The button, the menu, Enter and
 * showing the window all lead to B_calculateClick, which calls the bereken callback into the
 * calculation form. Typed input goes out at each edit through zet_economische_invoer and comes
 * back through FormActivate.
 */
#include "app/kabelu12_form.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>

#include "app/kabelmnu_form.h"
#include "app/kabelu1_form.h"
#include "app/kabelu1_opbouw_form.h"
#include "app/meer_resultaten.h"
#include "app/rekenweergave.h"
#include "common/instellingen.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "model/gedeelde_waarden.h"
#include "texts/schermteksten.h"
#include "ui/schermteksten_qt.h"

using namespace kabelu1;

// Set by the constructor and cleared by the destructor, so it is null whenever no form exists.
TKabelu12_form* kabelu12_form = nullptr;

namespace {
// One line of a page: caption, field and unit. A unit label without a name of its own is named after
// its field; its text (when given) is the same in every language.
struct Regel {
  const char* label;
  // Null makes the line a bold heading without field or unit.
  const char* veld;
  const char* eenheid_label;
  // Null with a named unit label leaves the text empty, to be set later by name; null for both
  // means no unit label at all, as for the cosine.
  const char* eenheid;
  // Top of the field; caption and unit are placed 3 lower to line up with the text in it.
  int boven;
};

// With links at 8 the caption starts at 8, the field at 8 + 252 + 4 = 264 and the unit at 8 + 252
// + 76 + 8 = 344.
constexpr int label_breedte = 252;
constexpr int veld_breedte = 76;
constexpr int kolom_rechts = 396;

// Turns each table line into widgets on the page. For example {"Label011",
// "E_aanloop_spanningsdaling_voedingspunt", nullptr, "%", 30} gives a caption at height 33, a
// field at 30 and a label "E_aanloop_spanningsdaling_voedingspunt_eenheid" that reads "%".
void bouw_regels(QWidget* pagina, int links, std::initializer_list<Regel> regels) {
  for (const Regel& r : regels) {
    if (r.label) {
      // A heading has no field beside it and may therefore run on over the field's place.
      QLabel* l = label(pagina, r.label, links, r.boven + 3, r.veld ? label_breedte : 360);
      if (!r.veld) l->setStyleSheet(QStringLiteral("font-weight: bold"));
    }
    if (!r.veld) continue;
    resultaatveld(pagina, r.veld, links + label_breedte + 4, r.boven, veld_breedte);
    // Kept in a variable because label gets a bare pointer into it.
    const QByteArray naam = r.eenheid_label ? QByteArray(r.eenheid_label) : QByteArray(r.veld) + "_eenheid";
    if (!r.eenheid_label && !r.eenheid) continue;
    QLabel* e = label(pagina, naam.constData(), links + label_breedte + veld_breedte + 8, r.boven + 3, 110);
    if (r.eenheid) e->setText(QString::fromUtf8(r.eenheid));
  }
}
}  // namespace

// The order of the steps matters: pages and widgets first, then the lookups by name, then the
// event filters on all that exists, and the results last.
TKabelu12_form::TKabelu12_form(QWidget* ouder) : QWidget(ouder, Qt::Dialog) {
  setObjectName(QStringLiteral("TKabelu12_form"));
  // The first form made becomes the shared one. A further instance leaves the pointer alone, and
  // the destructor clears it only for the form it points to.
  if (!kabelu12_form) kabelu12_form = this;
  zet_formopmaak(this, 940, 474);
  // munteenheid is read each time the text is built, not captured now, so a later change of it is
  // followed.
  registreer_tekstbouwer(QStringLiteral("munteenheid"), [](const QString&) { return munteenheid; });

  Notebook = maak<QStackedWidget>(this, "Notebook", 8, 8, 800, 366);
  Page1 = new QWidget;
  Page2 = new QWidget;
  Page3 = new QWidget;
  Page1->setObjectName(QStringLiteral("Page1"));
  Page2->setObjectName(QStringLiteral("Page2"));
  Page3->setObjectName(QStringLiteral("Page3"));
  // The pages enter the notebook before they are filled, because the bouw_ methods search from the
  // form with findChild and would not find widgets on a page outside it. The order here also fixes
  // the tab numbers 0 to 2.
  for (QWidget* p : {Page1, Page2, Page3}) Notebook->addWidget(p);
  bouw_diverse(Page1);
  bouw_energie(Page2);
  bouw_impedanties(Page3);

  // The neutral under asymmetric load, below the pages.
  bouw_regels(this, 8,
              {{"L_asymmetrischebelasting", nullptr, nullptr, nullptr, 380},
               {"L_Stroom_door_de_nul", "E_Stroom_door_de_nul", nullptr, "A", 402}});
  // A separate call because the left edge differs; the same height of 402 puts it on one line with
  // the current in the neutral.
  bouw_regels(this, kolom_rechts + 8, {{"L_Spanning_op_de_nul", "E_Spanning_op_de_nul", nullptr, "V", 402}});

  TabSet = maak<QTabBar>(this, "TabSet", 8, 440, 800, 26);
  TabSet->setShape(QTabBar::RoundedSouth);
  // One tab for each page, without a text as yet.
  for (int i = 0; i < Notebook->count(); ++i) TabSet->addTab(QString());
  // Connected after the tabs are added: the first tab added becomes current and emits
  // currentChanged, which would otherwise run TabSetClick and change huidig_scherm while the form
  // is still being built.
  connect(TabSet, &QTabBar::currentChanged, this, [this](int i) { TabSetClick(i); });

  P_knoppen = paneel(this, "P_knoppen", 820, 0, 120, 474, kleur_form);
  B_calculate = knop(P_knoppen, "B_calculate", QString(), 12, 12, 96, 28);
  B_close = knop(P_knoppen, "B_close", QString(), 12, 48, 96, 28);
  B_close->setDefault(true);
  connect(B_calculate, &QPushButton::clicked, this, [this] { B_calculateClick(); });
  connect(B_close, &QPushButton::clicked, this, [this] { B_closeClick(); });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // Makes a menu entry and names it. The action is copied into the connected lambda, since the
  // parameter itself is gone when item returns.
  auto item = [this](const char* naam, std::function<void()> actie) {
    QAction* a = PopupMenu1->addAction(QString());
    a->setObjectName(QString::fromLatin1(naam));
    connect(a, &QAction::triggered, this, [actie] { actie(); });
    return a;
  };
  Calculate1 = item("Calculate1", [this] { Calculate1Click(); });
  // The callback is assigned further down, so it is tested when the entry is chosen and not when
  // it is made.
  PMNU_Showhints1 = item("PMNU_Showhints1", [this] {
    if (hints_aanuit) hints_aanuit();
  });
  PMNU_Close1 = item("PMNU_Close1", [this] { B_closeClick(); });

  // The table builder does not hand back its widgets, so those needed later are looked up by name.
  // A name changed in a table but not here gives a null pointer.
  E_prijs_per_kwh = findChild<QLineEdit*>(QStringLiteral("E_prijs_per_kwh"));
  Label042 = findChild<QLabel*>(QStringLiteral("Label042"));
  L_Ik_min3 = findChild<QLabel*>(QStringLiteral("L_Ik_min3"));
  L_Ik_max3 = findChild<QLabel*>(QStringLiteral("L_Ik_max3"));
  Label51 = findChild<QLabel*>(QStringLiteral("Label51"));
  L_rc = findChild<QLabel*>(QStringLiteral("L_rc"));
  Label337 = findChild<QLabel*>(QStringLiteral("Label337"));

  // The calculation form calculates, with its backup and checks; its main window's keys and hints.
  bereken = [] {
    // Tested at each call, because the calculation form can be absent; calculating then does
    // nothing.
    if (kabelu1_form) kabelu1_form->B_calculateClick();
  };
  // This window is no child of the main window, whose key filter therefore never sees its keys. Copying with
  // Ctrl+C stays with the field, as there.
  sneltoetsen = [](int toets, Qt::KeyboardModifiers m) {
    if (toets == Qt::Key_C && qobject_cast<QLineEdit*>(QApplication::focusWidget())) return;
    if (kabelmnu_form) kabelmnu_form->do_sneltoetsen(toets, m);
  };
  hints_aanuit = [] {
    if (kabelu1_form && kabelu1_form->hoofdvenster.hints_aanuit) kabelu1_form->hoofdvenster.hints_aanuit();
  };

  // Key presses arrive at the widget with the focus, so the filter has to sit on all children as
  // well as on the form. A widget added after this point would need it installed separately.
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
  // Takes all results, because the form can be made after a calculation whose changes it has not
  // seen. It also runs FormActivate and so needs the input pointers to be set.
  toon_resultaten(true);
}

TKabelu12_form::~TKabelu12_form() {
  if (kabelu12_form == this) kabelu12_form = nullptr;
}

// The result of new is not stored here, since the constructor sets kabelu12_form itself. The main
// window is the parent and deletes the form, after which the pointer is null and a next call makes
// a new one.
TKabelu12_form& maak_kabelu12_form() {
  if (!kabelu12_form) new TKabelu12_form(kabelmnu_form);
  return *kabelu12_form;
}

// Lines within a group are 24 apart. The lower groups of both columns start at 196, so their rows
// stand level from 218 to 290.
void TKabelu12_form::bouw_diverse(QWidget* p) {
  bouw_regels(p, 8,
              {{"Label010", nullptr, nullptr, nullptr, 8},
               {"Label011", "E_aanloop_spanningsdaling_voedingspunt", nullptr, "%", 30},
               {"L_kortsluiting_spanningsdaling_voedingspunt1", "E_kortsluiting_spanningsdaling_voedingspunt",
                nullptr, "%", 54},
               {"Label060", nullptr, nullptr, nullptr, 90},
               {"Label071", "E_resultaat_du_kabel", nullptr, "%", 112},
               {"Label072", "E_resultaat_du_kabel_aanloop", nullptr, "%", 136},
               {"Label073", "E_resultaat_du_kabel_kortsluiting", nullptr, "%", 160},
               {"L_legfactoren", nullptr, nullptr, nullptr, 196},
               {"L_legfactor_grondweerstand", "E_legfactor_grondweerstand", nullptr, nullptr, 218},
               {"L_legfactor_gronddiepte", "E_legfactor_gronddiepte", nullptr, nullptr, 242},
               {"L_legfactor_omgevingstemp", "E_legfactor_omgevingstemp", nullptr, nullptr, 266},
               {"L_legfactor_kabelsnaastelkaar", "E_legfactor_kabelsnaastelkaar", nullptr, nullptr, 290}});
  bouw_regels(p, kolom_rechts,
              {{"Label030", nullptr, nullptr, nullptr, 8},
               {"Label041", "E_resultaat_stroom_in", nullptr, "A", 30},
               {"Label042", "E_resultaat_stroom_ia", nullptr, "A", 54},
               {"Label043a", "E_resultaat_stroom_izb", nullptr, "A", 78},
               {"Label043b", "E_resultaat_stroom_iz", nullptr, "A", 102},
               {"L_Ik_min2", "E_resultaat_stroom_Ik_min", "L_Ik_min3", nullptr, 126},
               {"L_Ik_max2", "E_resultaat_stroom_ik_max", "L_Ik_max3", nullptr, 150},
               {"Label050", nullptr, nullptr, nullptr, 196},
               {"Label051", "E_kW", nullptr, "kW", 218},
               {"Label052", "E_kVA", nullptr, "kVA", 242},
               {"Label053", "E_Stroom", nullptr, "A", 266},
               {"Label054", "E_cosinus", nullptr, nullptr, 290}});
}

// The first heading leaves the heights 32 to 152 free; the input fields below fill them, since
// bouw_regels can make result fields only.
void TKabelu12_form::bouw_energie(QWidget* p) {
  bouw_regels(p, 8,
              {{"L_toechting_note0", nullptr, nullptr, nullptr, 8},
               {"L_gewicht", nullptr, nullptr, nullptr, 196},
               {"L_kabelgewicht", "E_kabelgewicht", "L_kabelgewicht2", nullptr, 218},
               {"L_kabelgewicht_incl_isolatie", "E_kabelgewicht_incl_isolatie", "L_kabelgewicht_incl_isolatie2",
                nullptr, 242},
               {"L_trekkracht1", "E_trekkracht", "L_trekkracht2", nullptr, 266}});
  // The economic inputs are the only fields the user types into on this form.
  struct Invoer {
    const char* label;
    const char* veld;
    const char* eenheid_label;
    const char* eenheid;
    int boven;
  };
  // The field names are also the keys with which zet_economische_invoer and
  // geef_economische_invoer tell the inputs apart, so they must agree with those functions.
  const Invoer invoer[] = {{"L_prijs_per_kwh1", "E_prijs_per_kwh", "L_prijs_per_kwh2", nullptr, 32},
                           {"L_running_hours1", "E_running_hours", "L_running_hours2", nullptr, 56},
                           {"L_aantaljaren1", "E_aantaljaren", "L_aantaljaren2", nullptr, 80},
                           {"Label104", "E_true_consumption", "E_true_consumption_eenheid", "%", 104},
                           {"L_prijsmontageuur1", "E_prijsmontageuur", "L_prijsmontageuur2", nullptr, 128},
                           {"Label106", "E_kabelprijscorrectie", "E_kabelprijscorrectie_eenheid", "%", 152}};
  for (const Invoer& i : invoer) {
    label(p, i.label, 8, i.boven + 3, label_breedte);
    QLineEdit* e = invoerveld(p, i.veld, 8 + label_breedte + 4, i.boven, veld_breedte);
    label(p, i.eenheid_label, 8 + label_breedte + veld_breedte + 8, i.boven + 3, 110)
        ->setText(i.eenheid ? QString::fromUtf8(i.eenheid) : QString());
    // textEdited comes from typing alone, not from setText. The replacement below and the refill
    // in FormActivate therefore do not come back here. The field pointer is captured by value
    // because the loop variable ends with each turn.
    connect(e, &QLineEdit::textEdited, this, [e](const QString& tekst) {
      // Each edit is handed over at once, so a calculation started at any moment works with what
      // is in the field. An empty answer leaves the typed text as it is; any other text takes its
      // place.
      const QString vervangen = zet_economische_invoer(e->objectName(), tekst);
      if (!vervangen.isEmpty()) e->setText(vervangen);
    });
  }
  E_running_hours = findChild<QLineEdit*>(QStringLiteral("E_running_hours"));
  E_true_consumption = findChild<QLineEdit*>(QStringLiteral("E_true_consumption"));
  E_prijsmontageuur = findChild<QLineEdit*>(QStringLiteral("E_prijsmontageuur"));
  E_kabelprijscorrectie = findChild<QLineEdit*>(QStringLiteral("E_kabelprijscorrectie"));
  E_aantaljaren = findChild<QLineEdit*>(QStringLiteral("E_aantaljaren"));
  // Results in the right-hand column share the heights of the inputs at the left, from 32 to 152.
  bouw_regels(p, kolom_rechts,
              {{"Label110", nullptr, nullptr, nullptr, 8},
               {"Label111", "E_In", nullptr, "A", 32},
               {"Label112", "E_du", nullptr, "%", 56},
               {"Label113", "E_W_loss", nullptr, "W", 80},
               {"L_kwh_loss1", "E_kwh_loss", nullptr, "kWh", 104},
               {"L_f_loss1", "E_f_loss", "L_f_loss2", nullptr, 128},
               {"L_f_loss_years1", "E_f_loss_years", "L_f_loss_years2", nullptr, 152},
               {"L_CO2footprint", "E_CO2footprint", nullptr, "ton CO2", 176},
               {"L_resultaat_netto_prijs1", "E_resultaat_netto_prijs", "L_resultaat_netto_prijs2", nullptr, 218},
               {"L_resultaat_montage_tijd1", "E_resultaat_montage_tijd", "L_resultaat_montage_tijd2", nullptr, 242},
               {"L_resultaat_prijs_plus_montage1", "E_resultaat_prijs_plus_montage",
                "L_resultaat_prijs_plus_montage2", nullptr, 266}});
}

void TKabelu12_form::bouw_impedanties(QWidget* p) {
  bouw_regels(p, 8,
              {{"Label333", "E_R", "Label51", nullptr, 8},
               {"Label335", "E_L", nullptr, "µH", 32},
               {"Label322", "E_C", nullptr, "nF", 56},
               {"L_RC1", "E_RC", "L_rc", nullptr, 80},
               {"L_adertemp1", "E_adertemp", nullptr, "°C", 104}});
  // bouw_regels makes unit labels 110 wide and these two get double that. The names must stay
  // equal to those in the table above, since the found pointers are used without a test. resize is
  // Qt's own and takes real pixels, hence schaal.
  findChild<QLabel*>(QStringLiteral("Label51"))->resize(schaal(220), schaal(16));
  findChild<QLabel*>(QStringLiteral("L_rc"))->resize(schaal(220), schaal(16));
  // The reactances and charging currents at the mains frequency, 1 kHz and 1 MHz, a column each.
  struct Kolom {
    const char* kop;
    const char *ZC_label, *ZC, *ZL_label, *ZL, *I_label, *I, *I_eenheid;
  };
  // The unit of the current differs by column because a charging current grows in proportion to
  // the frequency: 2 A at 1 kHz becomes 2 kA at 1 MHz.
  const Kolom kolommen[] = {
      {"L_freq50", "Label324", "E_ZC50", "Label325", "E_ZL50", "Label326", "E_I50", "mA"},
      {"L_freq1000", "Label327", "E_ZC1000", "Label328", "E_ZL1000", "Label329", "E_I1000", "A"},
      {"L_freq1000000", "Label330", "E_ZC1000000", "Label331", "E_ZL1000000", "Label332", "E_I1000000", "kA"}};
  // The columns start at 8, 258 and 508; the last unit label ends at 508 + 180 + 36 = 724, within
  // the notebook's 800.
  int links = 8;
  for (const Kolom& k : kolommen) {
    QLabel* kop = label(p, k.kop, links + 96, 146, 80);
    kop->setStyleSheet(QStringLiteral("font-weight: bold"));
    const std::pair<const char*, const char*> velden[] = {{k.ZC_label, k.ZC}, {k.ZL_label, k.ZL}, {k.I_label, k.I}};
    const char* eenheden[] = {"kΩ", "mΩ", k.I_eenheid};
    // The three rows stand at 168, 192 and 216, clear of the two wide text lines from 262 down.
    int boven = 168;
    for (int i = 0; i < 3; ++i) {
      label(p, velden[i].first, links, boven + 3, 92);
      resultaatveld(p, velden[i].second, links + 96, boven, 80);
      label(p, (QByteArray(velden[i].second) + "_eenheid").constData(), links + 180, boven + 3, 36)
          ->setText(QString::fromUtf8(eenheden[i]));
      boven += 24;
    }
    links += 250;
  }
  // These two frequencies are fixed and read the same in every language. L_freq50 stands for the
  // mains frequency and gets no fixed text here.
  findChild<QLabel*>(QStringLiteral("L_freq1000"))->setText(QStringLiteral("1 kHz"));
  findChild<QLabel*>(QStringLiteral("L_freq1000000"))->setText(QStringLiteral("1 MHz"));
  label(p, "Label336", 8, 262, 740);
  label(p, "Label337", 8, 290, 740);
}

// With alles every stored result is shown, otherwise just those named in gewijzigd_kabelu12. A
// name without a widget on this form is passed over, because findChild and both casts then give
// null.
void TKabelu12_form::toon_resultaten(bool alles) {
  Rekenweergave& w = rekenweergave;
  auto zet = [this](const QString& naam, const QString& tekst) {
    QObject* o = findChild<QObject*>(naam);
    if (auto* e = qobject_cast<QLineEdit*>(o)) e->setText(tekst);
    if (auto* l = qobject_cast<QLabel*>(o)) l->setText(tekst);
  };
  if (alles) {
    for (const auto& [naam, tekst] : w.kabelu12) zet(naam, tekst);
  } else {
    for (const QString& naam : w.gewijzigd_kabelu12) zet(naam, w.kabelu12[naam]);
  }
  // Cleared after either route, since both have shown the listed changes; otherwise the next
  // partial update would repeat them.
  w.gewijzigd_kabelu12.clear();
  // A project opened or an undo with the window on show changes the inputs the figures were worked from.
  FormActivate();
}

// Nothing typed is lost by this refill, because each edit has already been passed on when it was
// made.
void TKabelu12_form::FormActivate() {
  for (QLineEdit* e : {E_prijs_per_kwh, E_running_hours, E_aantaljaren, E_prijsmontageuur, E_kabelprijscorrectie,
                       E_true_consumption})
    e->setText(geef_economische_invoer(e->objectName()));
}

// Serves the tab bar's signal and direct calls alike. On a direct call, setting the tab bar emits
// currentChanged and enters this method once more; the indexes are then equal and it ends there.
void TKabelu12_form::TabSetClick(int tab) {
  if (tab >= 0 && tab < Notebook->count()) Notebook->setCurrentIndex(tab);
  if (TabSet->currentIndex() != tab) TabSet->setCurrentIndex(tab);
  // The pages count as screens 12, 13 and 14, so the impedance page, tab 2, gives 14.
  huidig_scherm = 12 + tab;
}

void TKabelu12_form::Calculate1Click() {
  B_calculateClick();
}

// bezig_ stops a second calculation from starting inside the first, for instance when the
// calculation causes this form to be shown and showEvent asks for another.
void TKabelu12_form::B_calculateClick() {
  if (bezig_ || !bereken) return;
  bezig_ = true;
  bereken();
  bezig_ = false;
}

// Hides the form and keeps it, so maak_kabelu12_form returns the same one and showing it again
// calculates anew through showEvent.
void TKabelu12_form::B_closeClick() {
  hide();
}

// The inputs are refreshed before the calculation, so that the figures and the input on show
// belong together.
void TKabelu12_form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormActivate();
  // Showing the form calculates, so that it never shows the results of other input.
  Calculate1Click();
}

// popup returns at once, unlike exec, so the window goes on handling events while the menu is
// open.
void TKabelu12_form::contextMenuEvent(QContextMenuEvent* event) {
  PopupMenu1->popup(event->globalPos());
}

// Sets the help tag for the widget under the mouse. As a rule this is "kabelu12." with the object
// name, so E_R gives "kabelu12.E_R"; the table holds the names that use another tag, such as
// B_close.
void TKabelu12_form::muis_binnen(QWidget* w) {
  static const std::map<QString, QString> tags = {
      {"E_kabelprijscorrectie", "kabelu12._kabelprijscorrectie"},
      {"E_prijsmontageuur", "kabelu12.E_uurmontageprijs"},
      {"E_Spanning_op_de_nul", "kabelu12.E_legfactor_kabelsnaastelkaar"},
      {"E_Stroom_door_de_nul", "kabelu12.E_legfactor_kabelsnaastelkaar"},
      {"B_calculate", "kabelu1.B_calculate"},
      {"B_close", "kabelu1.B_Close"}};
  const QString naam = w->objectName();
  // Widgets without a name and the form itself leave the last tag standing.
  if (naam.isEmpty() || w == this) return;
  const auto t = tags.find(naam);
  zet_helptag(t != tags.end() ? t->second : QStringLiteral("kabelu12.") + naam);
}

// Returning false lets an event go on to its widget, and true ends it here. Mouse entry is only
// noted; of the keys, F1 and Enter are consumed.
bool TKabelu12_form::eventFilter(QObject* object, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return false;
  if (event->type() == QEvent::Enter) muis_binnen(w);
  // The popup menu is a child as well but is a window of its own, so its keys are left to it.
  if (event->type() != QEvent::KeyPress || w->window() != this) return false;
  // A key counts once: at the focused field, or at the form when none of its fields has the focus.
  QWidget* focus = QApplication::focusWidget();
  // A key that a field does not use is offered to its parents in turn, and they carry this filter
  // too. A key pressed in E_R counts at E_R, where w is the focus, and is ignored when it then
  // reaches Page3 and the form.
  if (focus && isAncestorOf(focus) ? w != focus : w != this) return false;
  auto* toets = static_cast<QKeyEvent*>(event);
  if (toets->key() == Qt::Key_F1) {
    check_helptoets(helptoets_f1);
    return true;
  }
  // Qt gives the main Enter key and the one on the numeric pad different codes.
  if (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) {
    B_calculateClick();
    return true;  // Enter calculates and never reaches the focused control
  }
  // The field still gets the key afterwards, so passing ordinary letters to the shortcut callback
  // does not hinder typing.
  if (sneltoetsen) sneltoetsen(toets->key(), toets->modifiers());
  return false;
}
