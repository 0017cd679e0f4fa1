#include "csv_instellingen_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/csv_instellingen.h"
#include "common/instellingen.h"
#include "common/wiskunde.h"
#include "schermteksten_qt.h"

Ttovucsv_form* tovucsv_form = nullptr;

namespace {
int px(int ontwerp) { return static_cast<int>(rond_af_even(ontwerp * schermfactor)); }

void plaats(QWidget* w, int links, int boven, int breedte = -1, int hoogte = -1) {
  w->move(px(links), px(boven));
  if (breedte >= 0 && hoogte >= 0)
    w->resize(px(breedte), px(hoogte));
  else
    w->adjustSize();
}
}  // namespace

Ttovucsv_form::Ttovucsv_form(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Ttovucsv_form"));
  setFixedSize(px(413), px(250));
  setStyleSheet(QStringLiteral("Ttovucsv_form, QDialog { background: white; }"));
  QFont letter(QStringLiteral("Arial"));
  letter.setPointSize(9);
  setFont(letter);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAutoFillBackground(true);
  QPalette pal = Panel1->palette();
  pal.setColor(QPalette::Window, QColor(0xE3, 0xE3, 0xE3));
  Panel1->setPalette(pal);
  plaats(Panel1, 17, 18, 376, 169);

  CB_surroundwithquotes = new QCheckBox(Panel1);
  CB_surroundwithquotes->setObjectName(QStringLiteral("CB_surroundwithquotes"));
  CB_surroundwithquotes->setLayoutDirection(Qt::RightToLeft);  // caption left of the box
  plaats(CB_surroundwithquotes, 21, 14, 232, 16);

  L_decimalcharacter = new QLabel(Panel1);
  L_decimalcharacter->setObjectName(QStringLiteral("L_decimalcharacter"));
  plaats(L_decimalcharacter, 21, 69, 190, 16);

  RG_decimalepuntkomma = new QGroupBox(Panel1);
  RG_decimalepuntkomma->setObjectName(QStringLiteral("RG_decimalepuntkomma"));
  plaats(RG_decimalepuntkomma, 231, 38, 117, 71);
  rg_groep_ = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    RG_item[i] = new QRadioButton(RG_decimalepuntkomma);
    RG_item[i]->setObjectName(QStringLiteral("RG_decimalepuntkomma_%1").arg(i));
    plaats(RG_item[i], 8, 18 + 24 * i, 100, 20);
    rg_groep_->addButton(RG_item[i], i);
  }
  RG_item[0]->setChecked(true);

  L_seperator = new QLabel(Panel1);
  L_seperator->setObjectName(QStringLiteral("L_seperator"));
  plaats(L_seperator, 21, 132, 190, 16);

  CbB_seperator = new QComboBox(Panel1);
  CbB_seperator->setObjectName(QStringLiteral("CbB_seperator"));
  CbB_seperator->setEditable(true);
  CbB_seperator->setInsertPolicy(QComboBox::NoInsert);
  CbB_seperator->addItems({QStringLiteral(";"), QStringLiteral("tab"), QStringLiteral("space"), QStringLiteral(":"),
                           QStringLiteral(","), QStringLiteral(".")});
  plaats(CbB_seperator, 237, 127, 107, 23);

  B_close = new QPushButton(this);
  B_close->setObjectName(QStringLiteral("B_close"));
  B_close->setAutoDefault(false);
  B_close->setDefault(false);
  plaats(B_close, 172, 210, 69, 23);

  // Every change writes through, so the window and the settings never disagree, also when the
  // screen texts choose the radio item while the window is hidden.
  connect(CB_surroundwithquotes, &QCheckBox::toggled, this,
          [](bool aan) { csv_instellingen.met_aanhalingstekens = aan; });
  connect(rg_groep_, &QButtonGroup::idToggled, this, [](int id, bool aan) {
    if (aan) csv_instellingen.decimaal_item = id;
  });
  connect(CbB_seperator, &QComboBox::editTextChanged, this,
          [](const QString& t) { csv_instellingen.scheidingsteken = t; });
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });
  meld_schermtekst_form_aan(this);
}

int Ttovucsv_form::rg_itemindex() const { return rg_groep_->checkedId(); }

void Ttovucsv_form::zet_rg_itemindex(int item) {
  if (item < 0 || item >= 2) return;
  RG_item[item]->setChecked(true);
  csv_instellingen.decimaal_item = item;
}

void Ttovucsv_form::toon_instellingen() {
  CB_surroundwithquotes->setChecked(csv_instellingen.met_aanhalingstekens);
  zet_rg_itemindex(csv_instellingen.decimaal_item);
  CbB_seperator->setEditText(csv_instellingen.scheidingsteken);
}

void Ttovucsv_form::neem_instellingen_over() {
  csv_instellingen.met_aanhalingstekens = CB_surroundwithquotes->isChecked();
  if (rg_itemindex() >= 0) csv_instellingen.decimaal_item = rg_itemindex();
  csv_instellingen.scheidingsteken = CbB_seperator->currentText();
}

void Ttovucsv_form::showEvent(QShowEvent* e) {
  toon_instellingen();
  QDialog::showEvent(e);
}

void Ttovucsv_form::keyPressEvent(QKeyEvent* e) {
  // Enter never closes this window; only the close button and the title bar do.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void Ttovucsv_form::done(int resultaat) {
  neem_instellingen_over();
  bewaar_csv_instellingen();
  QDialog::done(resultaat);
}
