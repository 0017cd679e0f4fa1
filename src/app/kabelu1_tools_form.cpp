// The two floating tool panels of the calculation form: the kW / kVA / current converter and the small
// calculator. The converter's arithmetic is core logic (omrekentool.h), the calculator's is the row
// calculator's (dialogs/tools/rekenmachine.h); here the panels are laid out and their fields wired.
#include <QGroupBox>

#include "app/kabelu1_form.h"
#include "app/kabelu1_opbouw_form.h"
#include "dialogs/tools/omrekentool.h"
#include "common/getallen.h"
#include "common/shell.h"
#include "dialogs/tools/rekenmachine.h"
#include "model/modules.h"

using namespace kabelu1;

void Tkabelu1_form::bouw_tools() {
  QGroupBox* t = GB_omrekeningstool;
  auto veld = [t](const char* naam, int links, int boven, int breedte, const char* tekst) {
    QLineEdit* e = invoerveld(t, naam, links, boven, breedte);
    e->setText(QString::fromUtf8(tekst));
    return e;
  };
  L_tooltje1_kva = label(t, "L_tooltje1_kva", 88, 27, 50);
  E_tooltje1_kva = veld("E_tooltje1_kva", 88, 44, 50, "0");
  L_tooltje1_cos = label(t, "L_tooltje1_cos", 166, 25, 60);
  E_tooltje1_cos = veld("E_tooltje1_cos", 166, 42, 47, "0,85");
  L_tooltje1_kw = label(t, "L_tooltje1_kw", 248, 25, 50);
  E_tooltje1_kw = veld("E_tooltje1_kw", 248, 42, 49, "0");
  L_tooltje2_Z = label(t, "L_tooltje2_Z", 12, 85, 42);
  E_tooltje2_Z = veld("E_tooltje2_Z", 12, 102, 42, "0");
  L_tooltje2_I = label(t, "L_tooltje2_I", 88, 84, 51);
  E_tooltje2_I = veld("E_tooltje2_I", 88, 101, 51, "0");
  L_tooltje2_cos = label(t, "L_tooltje2_cos", 166, 85, 60);
  E_tooltje2_cos = veld("E_tooltje2_cos", 166, 102, 47, "0,85");
  L_tooltje2_kw = label(t, "L_tooltje2_kw", 248, 85, 51);
  E_tooltje2_kw = veld("E_tooltje2_kw", 248, 102, 51, "0");
  Label8 = label(t, "Label8", 144, 46, 20);
  Label15 = label(t, "Label15", 222, 46, 22);
  Label7 = label(t, "Label7", 144, 105, 20);
  Label9 = label(t, "Label9", 222, 105, 22);
  for (QLabel* l : {Label8, Label7}) l->setText(QStringLiteral(" x "));
  for (QLabel* l : {Label15, Label9}) l->setText(QStringLiteral("<>"));
  B_tooltje1_kw_naar_grid = knop(t, "B_tooltje1_kw_naar_grid", QStringLiteral(">"), 317, 71, 18, 15);
  CB_tooltje2_3fase = maak<QCheckBox>(t, "CB_tooltje2_3fase", 20, 42, 60, 16);
  CB_tooltje2_3fase->hide();
  L_tool_ukuntditpanelverplaatsenmetdemuis =
      label(t, "L_tool_ukuntditpanelverplaatsenmetdemuis", 182, 129, 170, 12);
  zet_letter_px(L_tool_ukuntditpanelverplaatsenmetdemuis, 9);
  IMG_close_omrekeningstool = label(t, "IMG_close_omrekeningstool", 338, 3, 13, 14);
  IMG_close_omrekeningstool->setText(QStringLiteral("✕"));

  QGroupBox* r = GB_rekenmachine;
  E_rekenmachine11 = invoerveld(r, "E_rekenmachine11", 34, 32, 50);
  E_rekenmachine11->setText(QStringLiteral("0,0"));
  CbB_operator1 = keuzelijst(r, "CbB_operator1", 100, 29, 40, false);
  E_rekenmachine12 = invoerveld(r, "E_rekenmachine12", 154, 32, 50);
  E_rekenmachine12->setText(QStringLiteral("0,0"));
  Label4 = label(r, "Label4", 211, 35, 14);
  Label4->setText(QStringLiteral("="));
  E_rekenmachine_result1 = resultaatveld(r, "E_rekenmachine_result1", 238, 32, 79);
  zet_kleuren(E_rekenmachine_result1, 0xFF00FF, 0);
  E_rekenmachine_result1->setText(QStringLiteral("0"));
  L_rekenmachine_ukuntditpanelverplaatsenmetdemuis =
      label(r, "L_rekenmachine_ukuntditpanelverplaatsenmetdemuis", 88, 63, 240, 12);
  L_rekenmachine_ukuntditpanelverplaatsenmetdemuis->setAlignment(Qt::AlignRight);
  zet_letter_px(L_rekenmachine_ukuntditpanelverplaatsenmetdemuis, 9);
  IMG_close_rekenmachine = label(r, "IMG_close_rekenmachine", 321, 1, 13, 14);
  IMG_close_rekenmachine->setText(QStringLiteral("✕"));
  verbind_tools();
}

// --- The converter ---------------------------------------------------------------------------------------

namespace {
struct Omrekenveldcontrol {
  Omrekenveld veld;
  QLineEdit* Tkabelu1_form::*control;
  QString Omrekenvelden::*tekst;
};

const Omrekenveldcontrol omrekenvelden[] = {
    {Omrekenveld::kva1, &Tkabelu1_form::E_tooltje1_kva, &Omrekenvelden::kva1},
    {Omrekenveld::cos1, &Tkabelu1_form::E_tooltje1_cos, &Omrekenvelden::cos1},
    {Omrekenveld::kw1, &Tkabelu1_form::E_tooltje1_kw, &Omrekenvelden::kw1},
    {Omrekenveld::Z2, &Tkabelu1_form::E_tooltje2_Z, &Omrekenvelden::Z2},
    {Omrekenveld::I2, &Tkabelu1_form::E_tooltje2_I, &Omrekenvelden::I2},
    {Omrekenveld::cos2, &Tkabelu1_form::E_tooltje2_cos, &Omrekenvelden::cos2},
    {Omrekenveld::kw2, &Tkabelu1_form::E_tooltje2_kw, &Omrekenvelden::kw2}};

Omrekenvelden lees_omrekenvelden(const Tkabelu1_form& f) {
  Omrekenvelden v;
  for (const Omrekenveldcontrol& c : omrekenvelden) v.*c.tekst = (f.*c.control)->text();
  return v;
}

// Writes the fields that changed; the guard is off meanwhile and given back as it was.
void schrijf_omrekenvelden(Tkabelu1_form& f, const Omrekenvelden& v) {
  const bool bewaard = invoer_actief;
  invoer_actief = false;
  for (const Omrekenveldcontrol& c : omrekenvelden) {
    QLineEdit* e = f.*c.control;
    if (e->text() != v.*c.tekst) zet_tekst(e, v.*c.tekst);
  }
  invoer_actief = bewaard;
}

// Runs one of the converter's routines on the panel's fields.
template <class F>
void op_omrekentool(Tkabelu1_form& f, F routine) {
  Omrekenvelden v = lees_omrekenvelden(f);
  routine(v, geef_omrekennet(enkel_circuit));
  schrijf_omrekenvelden(f, v);
}

// The load fields show 10 000 and more with thousands separators ("12,500" kW), which read back as a
// decimal: a field left as the record shows it gives the converter the record's value without them.
QString als_getoond(const QString& tekst, double waarde, const QString& zonder_scheiding) {
  return tekst.trimmed() == zet_duizendtallen(waarde, zonder_scheiding).trimmed() ? zonder_scheiding : tekst;
}
}  // namespace

void Tkabelu1_form::verbind_tools() {
  for (const Omrekenveldcontrol& c : omrekenvelden) {
    QLineEdit* e = this->*c.control;
    const Omrekenveld veld = c.veld;
    bij_typen(e, this, [this, veld] {
      met_bewaking([this, veld] {
        op_omrekentool(*this, [veld](Omrekenvelden& v, const Omrekennet& net) { wijzig_omrekenveld(v, veld, net); });
      });
    });
  }
  connect(B_tooltje1_kw_naar_grid, &QPushButton::clicked, this, [this] { B_tooltje1_kw_naar_gridClick(); });
  klik_[QStringLiteral("IMG_close_omrekeningstool")] = [this] { IMG_close_omrekeningstoolClick(); };
  klik_[QStringLiteral("IMG_close_rekenmachine")] = [this] { IMG_close_rekenmachineClick(); };

  // The calculator.
  auto bereken = [this] {
    zet_tekst(E_rekenmachine_result1, bereken_bewerking(E_rekenmachine11->text(), E_rekenmachine12->text(),
                                                        CbB_operator1->currentIndex(), 3, 1));
  };
  connect(E_rekenmachine11, &QLineEdit::textEdited, this, [this, bereken](const QString& tekst) {
    if (tekst.isEmpty() || tekst == QStringLiteral(" ")) return;
    // An operator typed after the first number chooses it and moves on to the second number.
    static const QString tekens = QStringLiteral("*x/+-_");
    static const int operatoren[] = {operator_maal, operator_maal, operator_deel,
                                     operator_plus, operator_min,  operator_min};
    const qsizetype i = tekens.indexOf(tekst.back());
    if (i >= 0) {
      zet_tekst(E_rekenmachine11, tekst.chopped(1));
      E_rekenmachine12->setFocus();
      zet_index(CbB_operator1, operatoren[i]);
    }
    bereken();
  });
  connect(E_rekenmachine12, &QLineEdit::textChanged, this, bereken);
  connect(CbB_operator1, &QComboBox::currentIndexChanged, this, bereken);
  dubbelklik_[QStringLiteral("E_rekenmachine11")] = [this] { E_rekenmachine11->clear(); };
  dubbelklik_[QStringLiteral("E_rekenmachine12")] = [this] { E_rekenmachine12->clear(); };
  const auto kopieer = [this] { kopieer_naar_klembord(E_rekenmachine_result1->text()); };
  klik_[QStringLiteral("E_rekenmachine_result1")] = kopieer;
  dubbelklik_[QStringLiteral("E_rekenmachine_result1")] = kopieer;
}

void Tkabelu1_form::bereken_tooltje1_kva() {
  op_omrekentool(*this, [](Omrekenvelden& v, const Omrekennet&) { ::bereken_tooltje1_kva(v); });
}

void Tkabelu1_form::bereken_tooltje2_I() {
  op_omrekentool(*this, [](Omrekenvelden& v, const Omrekennet& net) { ::bereken_tooltje2_I(v, net); });
}

void Tkabelu1_form::bereken_tooltje2_kw() {
  op_omrekentool(*this, [](Omrekenvelden& v, const Omrekennet& net) { ::bereken_tooltje2_kw(v, net); });
}

void Tkabelu1_form::bereken_tooltje2_Z(double U, double I) {
  op_omrekentool(*this, [U, I](Omrekenvelden& v, const Omrekennet& net) { ::bereken_tooltje2_Z(v, net, U, I); });
}

void Tkabelu1_form::bereken_tooltje2_I_uit_Z() {
  op_omrekentool(*this, [](Omrekenvelden& v, const Omrekennet& net) { ::bereken_tooltje2_I_uit_Z(v, net); });
}

void Tkabelu1_form::vul_omrekentool() {
  if (!GB_omrekeningstool->isVisible()) return;
  const lijst1& c = enkel_circuit;
  const QString kw = als_getoond(CbB_kw->currentText(), c.kW, formatteer_waarde(c.kW));
  const QString stroom =
      als_getoond(E_nom_stroom->text(), c.nom_stroom, formatteer_getal_auto(c.nom_stroom));
  op_omrekentool(*this, [this, &kw, &stroom](Omrekenvelden& v, const Omrekennet& net) {
    ::vul_omrekentool(v, net, enkel_veiligheid, E_cosinus->text(), kw, stroom);
  });
}

void Tkabelu1_form::B_tooltje1_kw_naar_gridClick() {
  const Omrekenvelden v = lees_omrekenvelden(*this);
  const Omrekenoverdracht o = geef_omrekenoverdracht(v, enkel_veiligheid, enkel_circuit.acdc_is_ac);
  zet_omrekenoverdracht(v, enkel_circuit, enkel_veiligheid);
  // The load fields take the texts as typed input, so that their own handlers follow.
  zet_tekst(CbB_kw, o.kw);
  CbB_kwChange();
  if (!o.nom_stroom.isEmpty()) {
    zet_tekst(E_nom_stroom, o.nom_stroom);
    if (!E_nom_stroom->isReadOnly()) E_nom_stroomChange();
  }
  if (!o.cosinus.isEmpty()) {
    zet_tekst(E_cosinus, o.cosinus);
    if (!E_cosinus->isReadOnly()) E_cosinusChange();
  }
  do_na_wijziging();
}

void Tkabelu1_form::IMG_close_omrekeningstoolClick() {
  GB_omrekeningstool->hide();
}

void Tkabelu1_form::IMG_close_rekenmachineClick() {
  GB_rekenmachine->hide();
}
