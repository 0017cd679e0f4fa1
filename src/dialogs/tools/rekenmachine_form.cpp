/*
 * Builds the calculator window and keeps it in step with the shared rekenmachine_toestand and
 * rekenblad_weergave. A user action goes to the calculator logic or straight into the state, the
 * sheet is recalculated where needed, and vul_form then copies state and results back into the
 * controls. The controls thus hold no truth of their own, and a change that skips the state is
 * lost at the next vul_form. Clicks on labels, result boxes and the size arrows arrive through
 * eventFilter. One window is built on first use and reached by the logic through the
 * RekenmachineScherm interface.
 */
#include "dialogs/tools/rekenmachine_form.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <memory>
#include <vector>

#include "app/kabelmnu_form.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "dialogs/tools/rekenmachine.h"
#include "help/helpinfo.h"
#include "model/gedeelde_waarden.h"
#include "ui/qt_vormgeving.h"
#include "ui/radiogroep.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int vormkleur = 0x00C0DCC0;  // money green
constexpr int notitiekleur = 0x00E1FFFF;
// Design sizes: a field, an operator menu, the "=" sign and a result; a row is the four side by side.
constexpr int veld_b = 60, op_b = 40, teken_b = 10, resultaat_b = 70, rij_b = op_b + 2 + veld_b + 2 + teken_b + resultaat_b + 4;
constexpr int links0 = 10, info_y = 6, veld_y = 22, veld_h = 21, functie_y = 110, symbool_y = 133, notitie_y = 160;

// The left edge of a field (0..7), an operator, sign and result (rows 1..7).
int veld_x(int veld) {
  // Field 0 stands alone at the left edge; fields 1 to 7 follow one row width apart. With rij_b =
  // 188 this gives 10 for field 0, 114 for field 1, 302 for field 2 and 1242 for field 7.
  return veld == 0 ? links0 : links0 + veld_b + 2 + op_b + 2 + (veld - 1) * rij_b;
}
// The operator precedes the operand of its row. For row 1 that is 114 - 42 = 72, two units after
// field 0 ends at 70.
int operator_x(int rij) {
  return veld_x(rij) - op_b - 2;
}
int teken_x(int rij) {
  return veld_x(rij) + veld_b + 2;
}
// Row 1 has its result at 186 to 256 and the operator of row 2 starts at 260, so the closing 4 in
// rij_b is the gap between rows.
int resultaat_x(int rij) {
  return teken_x(rij) + teken_b;
}

// Name endings by field index. Fields 0 and 1 both belong to row 1 and are called 11 and 12; from
// 2 on the ending equals the index.
const char* const veldnamen[] = {"11", "12", "2", "3", "4", "5", "6", "7"};

QString naam(const char* voor, const char* achter) {
  return QString::fromLatin1(voor) + QString::fromLatin1(achter);
}

// The Qt parent owns the new widget and deletes it. The object name is more than a label:
// eventFilter derives help tags from it and recognises the info labels by it.
template <class T>
T* nieuw(QWidget* ouder, const QString& objectnaam) {
  T* w = new T(ouder);
  w->setObjectName(objectnaam);
  return w;
}

// Null until Edit_rekenmachine_al_form builds the window, and null again once the window is
// destroyed. Code that must not build it tests this pointer first.
TEdit_rekenmachine_al_form* het_form = nullptr;

class QtRekenmachineScherm final : public RekenmachineScherm {
 public:
  // Filling comes before show because showEvent does not run for a window that is already visible;
  // such a window would otherwise be raised with old contents.
  void toon() override {
    TEdit_rekenmachine_al_form& f = Edit_rekenmachine_al_form();
    f.vul_form();
    f.show();
    f.raise();
    f.activateWindow();
  }
  // Does nothing while no window exists, so a refresh from the logic never builds one.
  void ververs() override {
    if (het_form) het_form->vul_form();
  }
};
// Has static lifetime, so the pointer handed over in installeer_rekenmachine_form stays valid
// while the program runs.
QtRekenmachineScherm qt_scherm;

}  // namespace

// Creates the controls, connects the handlers and ends with vul_form, which touches nearly all of
// them and so cannot run earlier. Positions are in design units; the controls that move with the
// window size get their place in vul_form instead.
TEdit_rekenmachine_al_form::TEdit_rekenmachine_al_form(QWidget* parent) : HelpDialoog(parent, Qt::Tool) {
  setObjectName(QStringLiteral("TEdit_rekenmachine_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_achtergrond(this, vormkleur);
  setModal(false);

  for (int v = 0; v < rekenvelden; ++v) {
    const auto i = static_cast<size_t>(v);
    const char* n = veldnamen[v];
    L_info[i] = nieuw<QLabel>(this, naam("L_info", n));
    plaats(L_info[i], veld_x(v), info_y, veld_b + 50, 15);
    E_rekenmachine[i] = nieuw<QLineEdit>(this, naam("E_rekenmachine", n));
    plaats(E_rekenmachine[i], veld_x(v), veld_y, veld_b, veld_h);
    L_wiskundigefunktie[i] = nieuw<QLabel>(this, naam("L_wiskundigefunktie", n));
    L_wiskundigefunktie[i]->setText(QStringLiteral("ƒ"));
    plaats(L_wiskundigefunktie[i], veld_x(v) - 9, functie_y + 3, 8, 15);
    CbB_wiskundigefunktie[i] = nieuw<QComboBox>(this, naam("CbB_wiskundigefunktie", n));
    plaats(CbB_wiskundigefunktie[i], veld_x(v), functie_y, veld_b, veld_h);
    L_specialsymbol[i] = nieuw<QLabel>(this, naam("L_specialsymbol", n));
    L_specialsymbol[i]->setText(QStringLiteral("#"));
    plaats(L_specialsymbol[i], veld_x(v) - 9, symbool_y + 3, 8, 15);
    CbB_specialsymbol[i] = nieuw<QComboBox>(this, naam("CbB_specialsymbol", n));
    plaats(CbB_specialsymbol[i], veld_x(v), symbool_y, veld_b, veld_h);
    // The opened list is wider than the 60-unit menu so that longer items can be read. Click focus
    // keeps these menus out of the Tab order, which runs through fields and operators.
    for (QComboBox* c : {CbB_wiskundigefunktie[i], CbB_specialsymbol[i]}) {
      c->view()->setMinimumWidth(schaal(170));
      c->setFocusPolicy(Qt::ClickFocus);
    }
  }
  // Only E_rekenmachine11 has menu labels in the design.
  L_wiskundigefunktie[1]->setObjectName(QString());
  L_specialsymbol[1]->setObjectName(QString());
  // Hidden once and for good: vul_form skips index 1 when it sets the visibility of these two
  // labels.
  L_wiskundigefunktie[1]->hide();
  L_specialsymbol[1]->hide();

  for (int rij = 1; rij <= 7; ++rij) {
    const auto i = static_cast<size_t>(rij);
    const QString n = QString::number(rij);
    CbB_operator[i] = nieuw<QComboBox>(this, QStringLiteral("CbB_operator") + n);
    plaats(CbB_operator[i], operator_x(rij), veld_y, op_b, veld_h);
    CbB_operator[i]->view()->setMinimumWidth(schaal(60));
    L_isteken[i] = nieuw<QLabel>(this, QStringLiteral("L_isteken") + n);
    L_isteken[i]->setText(QStringLiteral("="));
    L_isteken[i]->setAlignment(Qt::AlignCenter);
    plaats(L_isteken[i], teken_x(rij), veld_y + 3, teken_b, 15);
    E_rekenmachine_result[i] = nieuw<QLineEdit>(this, QStringLiteral("E_rekenmachine_result") + n);
    // A result is never typed. It also takes no focus, so a click on it, which eventFilter turns
    // into a copy, leaves the cursor in the operand being edited.
    E_rekenmachine_result[i]->setReadOnly(true);
    E_rekenmachine_result[i]->setFocusPolicy(Qt::NoFocus);
    E_rekenmachine_result[i]->setAlignment(Qt::AlignRight);
    zet_achtergrond(E_rekenmachine_result[i], 0x00F0FBFF);
    plaats(E_rekenmachine_result[i], resultaat_x(rij), veld_y, resultaat_b, veld_h);
    L_inforesult[i] = nieuw<QLabel>(this, QStringLiteral("L_inforesult") + n);
    plaats(L_inforesult[i], resultaat_x(rij), info_y, resultaat_b + 20, 15);
  }
  // Tab order: the fields and operators of the chain.
  QWidget* vorige = E_rekenmachine[0];
  // Gives the order field 0, operator 1, field 1, operator 2, field 2 and so on, the order in
  // which a calculation is read.
  for (int rij = 1; rij <= 7; ++rij) {
    setTabOrder(vorige, CbB_operator[static_cast<size_t>(rij)]);
    setTabOrder(CbB_operator[static_cast<size_t>(rij)], E_rekenmachine[static_cast<size_t>(rij)]);
    vorige = E_rekenmachine[static_cast<size_t>(rij)];
  }

  // Makes a bold bracket that starts hidden. The opening one goes just left of field 1, the
  // closing ones directly after fields 2, 3 and 4; vul_form shows them according to the sheet.
  const auto haakje = [this](const char* n, const char* tekst, int x) {
    QLabel* l = nieuw<QLabel>(this, QString::fromLatin1(n));
    l->setText(QString::fromUtf8(tekst));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    plaats(l, x, veld_y + 2, 8, 17);
    l->hide();
    return l;
  };
  L_haakje12 = haakje("L_haakje12", "(", veld_x(1) - 8);
  L_haakje2 = haakje("L_haakje2", ")", veld_x(2) + veld_b);
  L_haakje3 = haakje("L_haakje3", ")", veld_x(3) + veld_b);
  L_haakje4 = haakje("L_haakje4", ")", veld_x(4) + veld_b);

  B_clear = nieuw<QPushButton>(this, QStringLiteral("B_clear"));
  B_clear->setText(QStringLiteral("CLR"));
  // In a dialog an auto-default button can be triggered by Enter in a line edit, which would clear
  // the sheet while the user is typing.
  B_clear->setAutoDefault(false);
  B_clear->setFocusPolicy(Qt::NoFocus);
  plaats(B_clear, links0, 52, 40, 21);
  RG_grad_rad = nieuw<RadioGroep>(this, QStringLiteral("RG_grad_rad"));
  RG_grad_rad->setFlat(true);
  RG_grad_rad->zet_kolommen(2);
  RG_grad_rad->zet_items({QStringLiteral("Grad"), QStringLiteral("Rad")});
  plaats(RG_grad_rad, 56, 46, 110, 28);
  RG_grad_rad->hide();
  L_achterdekomma = nieuw<QLabel>(this, QStringLiteral("L_achterdekomma"));
  L_achterdekomma->hide();
  CbB_achterdekomma = nieuw<QComboBox>(this, QStringLiteral("CbB_achterdekomma"));
  // The items run from 0 to 6 in order, so the item index stored in the state is itself the number
  // of decimals.
  for (int d = 0; d <= 6; ++d) CbB_achterdekomma->addItem(QString::number(d));
  CbB_achterdekomma->hide();
  // These boxes stay hidden and have no handlers. They only mirror the state in vul_form; the
  // brackets themselves are chosen through the popup menu.
  for (QCheckBox** c : {&CB_haakjes1, &CB_haakjes2, &CB_haakjes3, &CB_gebruiker_heeft_info_ingetypt}) {
    *c = new QCheckBox(this);
    (*c)->hide();
  }
  CB_haakjes1->setObjectName(QStringLiteral("CB_haakjes1"));
  CB_haakjes2->setObjectName(QStringLiteral("CB_haakjes2"));
  CB_haakjes3->setObjectName(QStringLiteral("CB_haakjes3"));
  CB_gebruiker_heeft_info_ingetypt->setObjectName(QStringLiteral("CB_gebruiker_heeft_info_ingetypt"));

  Panel1 = nieuw<QFrame>(this, QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::HLine);
  plaats(Panel1, links0, functie_y - 5, resultaat_x(7) + resultaat_b - links0, 1);

  P_notitie = nieuw<QFrame>(this, QStringLiteral("P_notitie"));
  P_notitie->setFrameShape(QFrame::Panel);
  P_notitie->setFrameShadow(QFrame::Sunken);
  zet_achtergrond(P_notitie, notitiekleur);
  // Runs from the left margin to the end of row 7: 1314 + 70 - 10 = 1374. The note field then ends
  // at 1224, the save image stands at 1230 and the character list at 1256, leaving 8 units at the
  // right.
  const int notitie_b = resultaat_x(7) + resultaat_b - links0;
  plaats(P_notitie, links0, notitie_y, notitie_b, 31);
  L_notitie = nieuw<QLabel>(P_notitie, QStringLiteral("L_notitie"));
  plaats(L_notitie, 4, 8, 44, 15);
  E_notitie = nieuw<QLineEdit>(P_notitie, QStringLiteral("E_notitie"));
  plaats(E_notitie, 50, 5, notitie_b - 50 - 150, 21);
  IMG_save = nieuw<QLabel>(P_notitie, QStringLiteral("IMG_save"));
  IMG_save->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(schaal(18)));
  plaats(IMG_save, notitie_b - 144, 6, 20, 20);
  CbB_specialkar_to_klembord = nieuw<QComboBox>(P_notitie, QStringLiteral("CbB_specialkar_to_klembord"));
  plaats(CbB_specialkar_to_klembord, notitie_b - 118, 5, 110, 21);
  CbB_specialkar_to_klembord->setFocusPolicy(Qt::ClickFocus);

  L_verbreden = nieuw<QLabel>(this, QStringLiteral("L_verbreden"));
  L_verhogen = nieuw<QLabel>(this, QStringLiteral("L_verhogen"));
  P_Vergrotenverkleinen = nieuw<QFrame>(this, QStringLiteral("P_Vergrotenverkleinen"));
  zet_achtergrond(P_Vergrotenverkleinen, 0x00000000);
  for (QLabel* l : {L_verbreden, L_verhogen}) l->setCursor(Qt::PointingHandCursor);

  PopupMenu1 = nieuw<QMenu>(this, QStringLiteral("PopupMenu1"));
  // The object name doubles as the first menu text, so an action shows its name until another text
  // is set. With scheiding a separator line precedes it.
  const auto actie = [this](const char* n, bool scheiding = false) {
    if (scheiding) PopupMenu1->addSeparator();
    QAction* a = PopupMenu1->addAction(QString::fromLatin1(n));
    a->setObjectName(QString::fromLatin1(n));
    return a;
  };
  PMNU_Deleteall1 = actie("PMNU_Deleteall1");
  PMNU_Vergrotenverkleinen1 = actie("PMNU_Vergrotenverkleinen1");
  PMNU_Achterdekomma1 = actie("PMNU_Achterdekomma1");
  PMNU_wetenschappelijk = actie("PMNU_wetenschappelijk");
  PMNU_wetenschappelijk->setCheckable(true);
  PMNU_Schuifallesnaarlinks = actie("PMNU_Schuifallesnaarlinks", true);
  PMNU_Schuifallesnaarrechts = actie("PMNU_Schuifallesnaarrechts");
  PMNU_haakjesaanbrengen = actie("PMNU_haakjesaanbrengen", true);
  // Disabled and without a handler, this entry acts as a caption above the three bracket choices;
  // PMNU_instellenvoor does the same for the formulas.
  PMNU_haakjesaanbrengen->setEnabled(false);
  PMNU_haakjes1 = actie("PMNU_haakjes1");
  PMNU_haakjes2 = actie("PMNU_haakjes2");
  PMNU_haakjes3 = actie("PMNU_haakjes3");
  for (QAction* a : {PMNU_haakjes1, PMNU_haakjes2, PMNU_haakjes3}) a->setCheckable(true);
  PMNU_instellenvoor = actie("PMNU_instellenvoor", true);
  PMNU_instellenvoor->setEnabled(false);
  PMNU_kW_naar_I = actie("PMNU_kW_naar_I");
  PMNU_I_naar_kW = actie("PMNU_I_naar_kW");
  PMNU_InstellenvoordU1_Cu = actie("PMNU_InstellenvoordU1_Cu");
  PMNU_InstellenvoordU3_Cu = actie("PMNU_InstellenvoordU3_Cu");
  PMNU_InstellenvoordU1_Al = actie("PMNU_InstellenvoordU1_Al");
  PMNU_InstellenvoordU3_Al = actie("PMNU_InstellenvoordU3_Al");
  PMNU_rho_tempafhankel_Cu = actie("PMNU_rho_tempafhankel_Cu");
  PMNU_rho_tempafhankel_Al = actie("PMNU_rho_tempafhankel_Al");
  PMNU_berekenencapaciteit = actie("PMNU_berekenencapaciteit");

  // --- Handlers: each runs the calculator's logic and shows the state again.
  for (int v = 0; v < rekenvelden; ++v) {
    const auto i = static_cast<size_t>(v);
    // textEdited reports typing only, not setText, so vul_form can write a changed text back
    // without starting this handler again.
    connect(E_rekenmachine[i], &QLineEdit::textEdited, this, [this, v](const QString& tekst) {
      const RekenFocus f = wijzig_rekenveld(v, tekst);
      vul_form();
      // The focus moves after vul_form, because the target may be a control that vul_form has only
      // just made visible.
      zet_focus(f.soort, f.index);
    });
    connect(CbB_wiskundigefunktie[i], &QComboBox::activated, this, [this, v](int code) {
      const RekenFocus f = kies_rekenfunctie(v, code);
      vul_form();
      zet_focus(f.soort, f.index);
    });
    connect(CbB_specialsymbol[i], &QComboBox::activated, this, [this, v](int code) {
      const RekenFocus f = kies_rekensymbool(v, code);
      vul_form();
      zet_focus(f.soort, f.index);
    });
    E_rekenmachine[i]->installEventFilter(this);
    // Takes away the line edit's own right-click menu; eventFilter opens the calculator's menu
    // instead.
    E_rekenmachine[i]->setContextMenuPolicy(Qt::NoContextMenu);
    L_info[i]->installEventFilter(this);
  }
  for (int rij = 1; rij <= 7; ++rij) {
    const auto i = static_cast<size_t>(rij);
    connect(CbB_operator[i], &QComboBox::activated, this, [this, rij](int code) {
      // The order matters: the operator goes into the state, the results are recalculated from it,
      // and only then are they shown. Without the first step vul_form would put the old operator
      // back.
      rekenoperator(rekenmachine_toestand, rij) = code;
      herbereken_rekenblad();
      vul_form();
    });
    CbB_operator[i]->setContextMenuPolicy(Qt::NoContextMenu);
    CbB_operator[i]->installEventFilter(this);
    E_rekenmachine_result[i]->installEventFilter(this);
    E_rekenmachine_result[i]->setContextMenuPolicy(Qt::NoContextMenu);
    L_inforesult[i]->installEventFilter(this);
  }
  connect(RG_grad_rad, &RadioGroep::gekozen, this, [this](int i) {
    rekenmachine_toestand.RG_grad_rad = i;
    herbereken_rekenblad();
    vul_form();
  });
  connect(CbB_achterdekomma, &QComboBox::activated, this, [this](int i) {
    rekenmachine_toestand.CbB_achterdekomma = i;
    herbereken_rekenblad();
    vul_form();
  });
  connect(E_notitie, &QLineEdit::textEdited, this, [this](const QString& t) {
    wijzig_notitie(t);
    vul_form();
  });
  connect(CbB_specialkar_to_klembord, &QComboBox::activated, this, [this](int i) {
    kies_speciaal_teken(CbB_specialkar_to_klembord->itemText(i));
    vul_form();
  });
  // Shared by the CLR button and the delete-all menu entry, so both clear in the same way. The
  // reset changes the inputs; the recalculation brings results and visibility in line with them.
  const auto wis = [this] {
    reset_rekenmachine();
    herbereken_rekenblad();
    vul_form();
  };
  connect(B_clear, &QPushButton::clicked, this, wis);
  connect(PMNU_Deleteall1, &QAction::triggered, this, wis);
  connect(PMNU_Vergrotenverkleinen1, &QAction::triggered, this, [this] { FormDblClick(); });
  connect(PMNU_Achterdekomma1, &QAction::triggered, this, [this] {
    vraag_achterdekomma();
    vul_form();
  });
  connect(PMNU_wetenschappelijk, &QAction::triggered, this,
          [](bool aan) { rekenmachine_wetenschappelijk = aan; });
  connect(PMNU_Schuifallesnaarlinks, &QAction::triggered, this, [this] {
    schuif_rekenblad_links();
    vul_form();
  });
  connect(PMNU_Schuifallesnaarrechts, &QAction::triggered, this, [this] {
    schuif_rekenblad_rechts();
    vul_form();
  });
  const std::array<QAction*, 3> haakjes = {PMNU_haakjes1, PMNU_haakjes2, PMNU_haakjes3};
  // Bracket modes count from 1 and the array from 0, so mode 1 belongs to element 0. The mode is
  // captured by value, since the loop variable is gone when the menu is used.
  for (int m = 1; m <= 3; ++m)
    connect(haakjes[static_cast<size_t>(m - 1)], &QAction::triggered, this, [this, m] {
      kies_haakjes(m);
      vul_form();
      E_rekenmachine[0]->setFocus();
    });
  const std::array<std::pair<QAction*, Rekenvoorinstelling>, 9> voorinstellingen = {{
      {PMNU_kW_naar_I, Rekenvoorinstelling::stroom_uit_vermogen},
      {PMNU_I_naar_kW, Rekenvoorinstelling::vermogen_uit_stroom},
      {PMNU_InstellenvoordU1_Cu, Rekenvoorinstelling::du_1fase_cu},
      {PMNU_InstellenvoordU3_Cu, Rekenvoorinstelling::du_3fase_cu},
      {PMNU_InstellenvoordU1_Al, Rekenvoorinstelling::du_1fase_al},
      {PMNU_InstellenvoordU3_Al, Rekenvoorinstelling::du_3fase_al},
      {PMNU_rho_tempafhankel_Cu, Rekenvoorinstelling::rho_cu},
      {PMNU_rho_tempafhankel_Al, Rekenvoorinstelling::rho_al},
      {PMNU_berekenencapaciteit, Rekenvoorinstelling::capaciteit},
  }};
  // The capture v = v makes a copy, because C++17 does not let a lambda capture a structured
  // binding directly.
  for (const auto& [a, v] : voorinstellingen)
    connect(a, &QAction::triggered, this, [this, v = v] { voorinstelling(static_cast<int>(v)); });
  // Labels and frames have no clicked signal, so their mouse presses are picked up in eventFilter.
  for (QWidget* w : {static_cast<QWidget*>(L_verbreden), static_cast<QWidget*>(L_verhogen),
                     static_cast<QWidget*>(P_Vergrotenverkleinen), static_cast<QWidget*>(IMG_save)})
    w->installEventFilter(this);
  setContextMenuPolicy(Qt::CustomContextMenu);
  // Qt gives this position relative to the form, while popup expects screen coordinates.
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { popup(mapToGlobal(p)); });

  // The sheet works with two decimals from the start.
  rekenmachine_toestand.CbB_achterdekomma = 2;
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
  vul_form();
}

// Shows the state and the last results without calculating anything. A caller that changed an
// input must have the sheet recalculated first, or old results appear beside the new input.
void TEdit_rekenmachine_al_form::vul_form() {
  RekenmachineToestand& t = rekenmachine_toestand;
  const RekenbladWeergave& w = rekenblad_weergave;
  // The search is recursive and so includes the controls inside P_notitie. The blockers live until
  // the function returns, which keeps these writes from being reported as changes. Menu actions
  // are not widgets and fall outside it; their handlers use triggered, which setChecked does not
  // emit.
  const QList<QWidget*> alle = findChildren<QWidget*>();
  std::vector<std::unique_ptr<QSignalBlocker>> stil;
  for (QWidget* c : alle) stil.push_back(std::make_unique<QSignalBlocker>(c));
  // Writing an equal text would still move the cursor to the end and drop the undo history, which
  // would disturb the user at each keystroke.
  const auto zet = [](QLineEdit* e, const QString& tekst) {
    if (e->text() != tekst) e->setText(tekst);
  };
  for (int v = 0; v < rekenvelden; ++v) {
    const auto i = static_cast<size_t>(v);
    zet(E_rekenmachine[i], rekenveld(t, v));
    L_info[i]->setText(rekeninfo(t, v));
    CbB_wiskundigefunktie[i]->setCurrentIndex(rekenfunctie(t, v));
    CbB_specialsymbol[i]->setCurrentIndex(rekensymbool(t, v));
    // Fields 0 and 1 form row 1 and can show in a narrow window; the others also need the wide
    // one. Field 3, for instance, disappears on narrowing although veld_zichtbaar[3] stays true.
    const bool zichtbaar = w.veld_zichtbaar[i] && (v <= 1 || w.breed);
    E_rekenmachine[i]->setVisible(zichtbaar);
    for (QWidget* m : {static_cast<QWidget*>(CbB_wiskundigefunktie[i]), static_cast<QWidget*>(CbB_specialsymbol[i])})
      m->setVisible(zichtbaar);
    if (v != 1) {
      L_wiskundigefunktie[i]->setVisible(zichtbaar);
      L_specialsymbol[i]->setVisible(zichtbaar);
    }
    L_info[i]->setVisible(v <= 1 || w.breed);
  }
  for (int rij = 1; rij <= 7; ++rij) {
    const auto i = static_cast<size_t>(rij);
    CbB_operator[i]->setCurrentIndex(rekenoperator(t, rij));
    zet(E_rekenmachine_result[i], w.resultaat[i]);
    const bool in_beeld = rij == 1 || w.breed;
    CbB_operator[i]->setVisible(in_beeld);
    E_rekenmachine_result[i]->setVisible(in_beeld && w.resultaat_zichtbaar[i]);
    L_isteken[i]->setVisible(in_beeld && w.resultaat_zichtbaar[i]);
    L_inforesult[i]->setText(rekeninforesult(t, rij));
    L_inforesult[i]->setVisible(in_beeld);
  }
  // The opening bracket stands at field 1, which is also in the narrow view, so unlike the closing
  // ones it needs no test on breed.
  L_haakje12->setVisible(w.L_haakje12);
  L_haakje2->setVisible(w.L_haakje2 && w.breed);
  L_haakje3->setVisible(w.L_haakje3 && w.breed);
  L_haakje4->setVisible(w.L_haakje4 && w.breed);
  CB_haakjes1->setChecked(t.CB_haakjes1);
  CB_haakjes2->setChecked(t.CB_haakjes2);
  CB_haakjes3->setChecked(t.CB_haakjes3);
  CB_gebruiker_heeft_info_ingetypt->setChecked(t.CB_gebruiker_heeft_info_ingetypt);
  if (E_notitie->text() != t.E_notitie) {
    E_notitie->setText(t.E_notitie);
    E_notitie->setCursorPosition(0);
  }
  CbB_achterdekomma->setCurrentIndex(t.CbB_achterdekomma);
  RG_grad_rad->setItemIndex(t.RG_grad_rad);
  RG_grad_rad->setVisible(t.RG_grad_rad_zichtbaar);
  PMNU_wetenschappelijk->setChecked(rekenmachine_wetenschappelijk);
  // The list is a picker, not a setting. Its handler has read the chosen text before this line
  // empties the display.
  CbB_specialkar_to_klembord->setCurrentIndex(-1);

  // Layout: narrow shows row 1, wide all rows; low the value row, high also the menus and the note.
  const int rechts = resultaat_x(w.breed ? 7 : 1) + resultaat_b;
  // In design units the narrow window is 256 + 30 = 286 wide and the wide one 1384 + 30 = 1414.
  const int breedte = schaal(rechts) + schaal(30);
  const int verbreden_x = schaal(rechts) + (w.breed ? schaal(1) : schaal(2));
  L_verbreden->setText(w.breed ? QStringLiteral("◄") : QStringLiteral("►"));
  L_verbreden->setGeometry(verbreden_x, schaal(veld_y), schaal(14), schaal(18));
  int hoogte = 0, verhogen_y = 0;
  if (w.hoog && w.breed) {
    hoogte = schaal(notitie_y + 31) + schaal(39);
    verhogen_y = schaal(notitie_y) - schaal(13);
  } else if (w.hoog) {
    hoogte = schaal(symbool_y + veld_h) + schaal(55);
    verhogen_y = schaal(symbool_y + veld_h) + schaal(2);
  } else {
    // A low window is 22 + 21 + 60 = 103 high, while the dividing line lies at 105 and the menus
    // start at 110. They are cut off by the window edge, not hidden, so moving those rows up or
    // adding height here brings them into view.
    hoogte = schaal(veld_y + veld_h) + schaal(60);
    verhogen_y = schaal(veld_y + veld_h) + schaal(2);
  }
  L_verhogen->setText(w.hoog ? QStringLiteral("▲") : QStringLiteral("▼"));
  L_verhogen->setGeometry(verbreden_x, verhogen_y, schaal(14), schaal(18));
  P_Vergrotenverkleinen->setGeometry(verbreden_x + (w.breed ? schaal(1) : 0) + schaal(14),
                                     verhogen_y + (w.hoog ? 0 : schaal(4)), schaal(7), schaal(8));
  // No earlier width is stored, so it is read from the window itself and must be taken before
  // setFixedSize. The limit of 256 + 40 = 296 lies between the narrow 286 and the wide 1414.
  const bool was_breed = width() > schaal(resultaat_x(1) + resultaat_b) + schaal(40);
  setFixedSize(breedte, hoogte);
  if (isVisible() && w.breed != was_breed) {
    // Widening centres a window that would stick out; narrowing moves it to the right.
    const QRect scherm = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    // On a screen from 0 to 1919, a window at x = 700 would end at 2114 when widened and therefore
    // moves to 960 - 707 = 253. At x = 100 it ends at 1514 and stays where it is.
    if (w.breed && x() + breedte > scherm.right())
      move(scherm.width() / 2 - breedte / 2, y());
    else if (!w.breed)
      move(x() + schaal(300), y());
  }
  // The index serves as field number and as operator row alike. In a narrow window neither Tab nor
  // a click can give focus to the rows out of view.
  for (int v = 2; v < rekenvelden; ++v) {
    E_rekenmachine[static_cast<size_t>(v)]->setFocusPolicy(w.breed ? Qt::StrongFocus : Qt::NoFocus);
    CbB_operator[static_cast<size_t>(v)]->setFocusPolicy(w.breed ? Qt::StrongFocus : Qt::NoFocus);
  }
}

// Any other soort, such as geen, leaves the focus alone. The index is a plain field number 0 to 7
// or row number 1 to 7; at() throws on a negative one, and the constructor makes no operator for
// row 0.
void TEdit_rekenmachine_al_form::zet_focus(int soort, int index) {
  if (soort == RekenFocus::veld)
    E_rekenmachine.at(static_cast<size_t>(index))->setFocus();
  else if (soort == RekenFocus::operator_menu)
    CbB_operator.at(static_cast<size_t>(index))->setFocus();
}

// The formula can change which fields are visible, so the sheet is shown before the returned field
// gets the focus.
void TEdit_rekenmachine_al_form::voorinstelling(int v) {
  const int veld = zet_rekenvoorinstelling(static_cast<Rekenvoorinstelling>(v));
  vul_form();
  zet_focus(RekenFocus::veld, veld);
}

// A checkable action flips its own mark when clicked, whatever kies_haakjes decides. The marks are
// therefore taken from the state at each opening. QMenu::popup returns at once; the choice arrives
// later through triggered.
void TEdit_rekenmachine_al_form::popup(const QPoint& waar) {
  PMNU_haakjes1->setChecked(rekenmachine_toestand.CB_haakjes1);
  PMNU_haakjes2->setChecked(rekenmachine_toestand.CB_haakjes2);
  PMNU_haakjes3->setChecked(rekenmachine_toestand.CB_haakjes3);
  PopupMenu1->popup(waar);
}

void TEdit_rekenmachine_al_form::L_verbredenClick() {
  zet_rekenblad_breedte(!is_rekenblad_verbreed());
  vul_form();
}

void TEdit_rekenmachine_al_form::L_verhogenClick() {
  zet_rekenblad_hoogte(!rekenblad_weergave.hoog);
  vul_form();
}

// Width and height are each flipped from their own present setting, so a sheet that is wide but
// low is asked to become narrow and high.
void TEdit_rekenmachine_al_form::FormDblClick() {
  zet_rekenblad_breedte(!is_rekenblad_verbreed());
  zet_rekenblad_hoogte(!rekenblad_weergave.hoog);
  vul_form();
  E_rekenmachine[0]->setFocus();
}

// Handles the events of the controls that have this filter installed. Returning true ends the
// event, so the control does not see it; what is not handled goes on to HelpDialoog.
bool TEdit_rekenmachine_al_form::eventFilter(QObject* doel, QEvent* e) {
  const auto type = e->type();
  if (type == QEvent::ContextMenu) {
    popup(static_cast<QContextMenuEvent*>(e)->globalPos());
    return true;
  }
  // Clearing must come before the new tag. The two fields of row 1 have help topics of their own,
  // such as rekenmachine.E_rekenmachine11; the other controls share the general one. The event
  // itself is still passed on.
  if (type == QEvent::Enter) {
    wis_helpinfo();
    if (doel == E_rekenmachine[0] || doel == E_rekenmachine[1])
      helpinfo.item_tag = QStringLiteral("rekenmachine.") + doel->objectName();
    else
      helpinfo.item_tag = QStringLiteral("Edit_rekenmachine.general");
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return HelpDialoog::eventFilter(doel, e);
  // The cast holds because the line above lets only mouse presses and double clicks through.
  if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return HelpDialoog::eventFilter(doel, e);
  // Press and double click both lead here, so a double click simply copies the same exact value
  // twice.
  for (int rij = 1; rij <= 7; ++rij)
    if (doel == E_rekenmachine_result[static_cast<size_t>(rij)]) {
      kopieer_rekenresultaat(rij);
      return true;
    }
  if (type == QEvent::MouseButtonDblClick)
    for (int v = 0; v < rekenvelden; ++v)
      if (doel == E_rekenmachine[static_cast<size_t>(v)]) {
        dubbelklik_rekenveld(v);
        vul_form();
        return true;
      }
  // Qt reports the second click of a fast pair as a double click, not as a press, so a quick
  // double click on an arrow switches the size once instead of there and back.
  if (type == QEvent::MouseButtonPress) {
    if (doel == L_verbreden) return L_verbredenClick(), true;
    if (doel == L_verhogen) return L_verhogenClick(), true;
    if (doel == P_Vergrotenverkleinen) return FormDblClick(), true;
    if (doel == IMG_save) {
      if (kabelmnu_form) kabelmnu_form->MNU_Save1Click();
      return true;
    }
    // The prefix matches both the labels above the fields and the L_inforesult labels, so a click
    // on one of either kind clears the info texts.
    if (qobject_cast<QLabel*>(doel) && (doel->objectName().startsWith(QStringLiteral("L_info")))) {
      wis_infoteksten();
      herbereken_rekenblad();
      vul_form();
      return true;
    }
  }
  return HelpDialoog::eventFilter(doel, e);
}

// The state may have changed while the window was hidden, so each showing starts with a
// recalculation.
void TEdit_rekenmachine_al_form::showEvent(QShowEvent* e) {
  HelpDialoog::showEvent(e);
  herbereken_rekenblad();
  vul_form();
  E_rekenmachine[0]->setFocus();
}

// Builds the window without a parent on the first call, and anew after it has been destroyed.
// Building it also changes the state: the constructor sets the number of decimals to 2.
TEdit_rekenmachine_al_form& Edit_rekenmachine_al_form() {
  if (!het_form) {
    het_form = new TEdit_rekenmachine_al_form;
    QObject::connect(het_form, &QObject::destroyed, [] { het_form = nullptr; });
  }
  return *het_form;
}

// Only hands over the address of qt_scherm; the window itself is not built until it is needed.
void installeer_rekenmachine_form() {
  installeer_rekenmachine_scherm(&qt_scherm);
}

// A window that is already visible only comes forward and keeps its contents; otherwise the
// calculator opens cleared, narrow and low. The new position is 50 units right of the main
// window's corner and 15 + 50 + 60 = 125 below it.
void toon_rekenmachine() {
  TEdit_rekenmachine_al_form& f = Edit_rekenmachine_al_form();
  if (f.isVisible()) {
    f.raise();
    f.activateWindow();
    f.E_rekenmachine[0]->setFocus();
    return;
  }
  huidig_scherm = 99;
  edit_rekenmachine(false, true);
  if (kabelmnu_form) {
    const QPoint p = kabelmnu_form->geometry().topLeft();
    f.move(p.x() + schaal(50), p.y() + schaal(15) + schaal(50) + schaal(60));
  }
}

// Brings the window back with its contents and position kept. The explicit recalculation also
// covers a window that is still visible, for which show triggers no showEvent.
void toon_rekenmachine_opnieuw() {
  TEdit_rekenmachine_al_form& f = Edit_rekenmachine_al_form();
  herbereken_rekenblad();
  f.vul_form();
  f.show();
  f.raise();
}

// Clears the inputs even when no window exists, and does not build one for it.
void reset_rekenmachine_form() {
  reset_rekenmachine();
  if (het_form) het_form->vul_form();
}
