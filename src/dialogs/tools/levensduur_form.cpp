#include "dialogs/tools/levensduur_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "help/helpinfo.h"
#include "help/helpverwijzingen.h"
#include "app/kabelu1_opbouw_form.h"
#include "model/gedeelde_waarden.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int label_breedte = 196, veld_links = 212, veld_breedte = 70, eenheid_links = 288;
constexpr int rechts_links = 412, rechts_breedte = 340, form_breedte = 764, form_hoogte = 470;
constexpr int grijs = 0x808080;

TEdit_levensduur_al_form* het_form = nullptr;

class QtLevensduurScherm final : public LevensduurScherm {
 public:
  int toon(LevensduurVenster&) override { return Edit_levensduur_al_form().toon(); }
};
QtLevensduurScherm qt_scherm;

QLabel* label(QWidget* ouder, const char* naam, int links, int boven, int breedte, int hoogte = 18) {
  auto* l = maak<QLabel>(ouder, naam);
  plaats(l, links, boven, breedte, hoogte);
  return l;
}
// A caption beside a field: long captions wrap onto a second line.
QLabel* bijschrift(QWidget* ouder, const char* naam, int boven) {
  QLabel* l = label(ouder, naam, 12, boven - 5, label_breedte, 32);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return l;
}
QLineEdit* veld(QWidget* ouder, const char* naam, int boven) {
  auto* e = maak<QLineEdit>(ouder, naam);
  plaats(e, veld_links, boven, veld_breedte, 21);
  e->setAlignment(Qt::AlignRight);
  return e;
}
QCheckBox* vak(QWidget* ouder, const char* naam, int boven) {
  auto* c = maak<QCheckBox>(ouder, naam);
  plaats(c, 12, boven, 380, 20);
  return c;
}

void zet_tekst(QLineEdit* e, const QString& t) {
  if (e->text() == t) return;
  const QSignalBlocker blok(e);
  e->setText(t);
}
void zet_vak(QCheckBox* c, bool aan) {
  const QSignalBlocker blok(c);
  c->setChecked(aan);
}

}  // namespace

TEdit_levensduur_al_form::TEdit_levensduur_al_form(QWidget* parent)
    : HelpDialoog(parent, Qt::Dialog), v_(levensduur_venster) {
  setObjectName(QStringLiteral("TEdit_levensduur_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);

  L_bedrijfs_uren1 = bijschrift(this, "L_bedrijfs_uren1", 12);
  E_bedrijfs_uren = veld(this, "E_bedrijfs_uren", 12);
  L_bedrijfs_uren2 = label(this, "L_bedrijfs_uren2", eenheid_links, 14, 100);
  L_werkelijke_werktuig_belasting1 = bijschrift(this, "L_werkelijke_werktuig_belasting1", 48);
  E_werkelijke_werktuig_belasting = veld(this, "E_werkelijke_werktuig_belasting", 48);
  L_werkelijke_werktuig_belasting2 = label(this, "L_werkelijke_werktuig_belasting2", eenheid_links, 50, 100);
  L_tijdensbedrijfsuren = label(this, "L_tijdensbedrijfsuren", 12, 74, 380, 32);
  L_tijdensbedrijfsuren->setWordWrap(true);
  L_tijdensbedrijfsuren->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  CB_erisUVstraling = vak(this, "CB_erisUVstraling", 108);
  CB_eristrilling = vak(this, "CB_eristrilling", 132);
  CB_eriscoating = vak(this, "CB_eriscoating", 156);
  CB_verkeerdevochtigheid = vak(this, "CB_verkeerdevochtigheid", 180);

  L_20000h1 = bijschrift(this, "L_20000h1", 216);
  E_20000h = veld(this, "E_20000h", 216);
  L_20000h2 = label(this, "L_20000h2", eenheid_links, 218, 100);

  L_levensduur1 = bijschrift(this, "L_levensduur1", 262);
  E_levensduur = veld(this, "E_levensduur", 262);
  E_levensduur->setReadOnly(true);
  L_levensduur2 = label(this, "L_levensduur2", eenheid_links, 264, 100);

  // The note is one sentence in pieces; rij_nb() lines them up after the texts are set.
  L_NB1 = label(this, "L_NB1", 12, 300, 30);
  L_NB21 = label(this, "L_NB21", 40, 300, 300);
  L_NB22 = label(this, "L_NB22", 340, 300, 40);
  L_NB23 = label(this, "L_NB23", 380, 300, 30);
  L_NB31 = label(this, "L_NB31", 40, 320, 300);
  L_NB32 = label(this, "L_NB32", 340, 320, 50);
  L_NB33 = label(this, "L_NB33", 390, 320, 30);
  for (QLabel* l : {L_NB1, L_NB21, L_NB22, L_NB23, L_NB31, L_NB32, L_NB33}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, qt_kleur(grijs));
    l->setPalette(p);
  }

  CB_afdrukken = vak(this, "CB_afdrukken", 380);

  // Right column: what else in the calculation lengthens or shortens the life.
  auto* rechts = maak<QWidget>(this, "P_info");
  plaats(rechts, rechts_links, 8, rechts_breedte, 400);
  auto* kolom = new QVBoxLayout(rechts);
  kolom->setContentsMargins(0, 0, 0, 0);
  kolom->setSpacing(schaal(6));
  L_infolevensduurbeperkendeparameters = maak<QLabel>(rechts, "L_infolevensduurbeperkendeparameters");
  L_infolevensduurbeperkendeparameters->setWordWrap(true);
  kolom->addWidget(L_infolevensduurbeperkendeparameters);
  const auto infovak = [&](const char* naam) {
    auto* rij = new QHBoxLayout;
    rij->setSpacing(schaal(4));
    auto* c = maak<QCheckBox>(rechts, naam);
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    c->setFocusPolicy(Qt::NoFocus);
    // The text wraps in a label of its own: a check box caption stays on one line.
    auto* l = maak<QLabel>(rechts, (QByteArray(naam) + "_tekst").constData());
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rij->addWidget(c, 0, Qt::AlignTop);
    rij->addWidget(l, 1);
    kolom->addLayout(rij);
    return c;
  };
  CB_max_core_temp_h = infovak("CB_max_core_temp_h");
  CB_max_core_temp_l = infovak("CB_max_core_temp_l");
  CB_korterelevensduur_k = infovak("CB_korterelevensduur_k");
  CB_korterelevensduur_l = infovak("CB_korterelevensduur_l");
  CB_corrigerenvoorhogebedrijfstemp = infovak("CB_corrigerenvoorhogebedrijfstemp");
  CB_kontinuebelasting_enmaximaal = infovak("CB_kontinuebelasting_enmaximaal");
  CB_schip_intermittend = infovak("CB_schip_intermittend");
  CB_naast_elkaar_ivmparallmeetellen = infovak("CB_naast_elkaar_ivmparallmeetellen");
  kolom->addStretch(1);

  B_close = maak<QPushButton>(this, "B_close");
  plaats(B_close, form_breedte - 100, form_hoogte - 36, 88, 27);
  B_close->setAutoDefault(false);
  setFixedSize(schaal(form_breedte), schaal(form_hoogte));

  struct Invoer {
    QLineEdit* e;
    Levensduurveld veld;
  };
  for (const Invoer& i : {Invoer{E_bedrijfs_uren, Levensduurveld::bedrijfs_uren},
                          Invoer{E_werkelijke_werktuig_belasting, Levensduurveld::werkelijke_werktuig_belasting},
                          Invoer{E_20000h, Levensduurveld::uren_20000h}}) {
    const Levensduurveld soort = i.veld;
    connect(i.e, &QLineEdit::textEdited, this, [this, soort](const QString& t) {
      wijzig_levensduurveld(soort, t);
      vul_form();
    });
  }
  struct Klik {
    QCheckBox* c;
    Levensduurvak vak;
  };
  for (const Klik& k : {Klik{CB_erisUVstraling, Levensduurvak::erisUVstraling},
                        Klik{CB_eristrilling, Levensduurvak::eristrilling},
                        Klik{CB_verkeerdevochtigheid, Levensduurvak::verkeerdevochtigheid},
                        Klik{CB_eriscoating, Levensduurvak::eriscoating}, Klik{CB_afdrukken, Levensduurvak::afdrukken}}) {
    const Levensduurvak soort = k.vak;
    connect(k.c, &QCheckBox::clicked, this, [this, soort](bool aan) {
      klik_levensduurvak(soort, aan);
      vul_form();
    });
  }
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });

  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TEdit_levensduur_al_form::rij_nb() {
  // Each piece right after the one before, as one sentence; the second line under the first's text.
  const auto breedte = [](QLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()) + schaal(2); };
  const auto rij = [&](std::initializer_list<QLabel*> stukken, int x, int y) {
    for (QLabel* l : stukken) {
      l->setGeometry(x, y, breedte(l), schaal(18));
      x += breedte(l) + l->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    }
  };
  rij({L_NB1}, schaal(12), schaal(300));
  const int in = L_NB1->geometry().right() + schaal(4);
  rij({L_NB21, L_NB22, L_NB23}, in, schaal(300));
  rij({L_NB31, L_NB32, L_NB33}, in, schaal(318));
}

void TEdit_levensduur_al_form::vul_form() {
  zet_achtergrond(this, v_.kleur);
  QPalette p = E_levensduur->palette();
  p.setColor(QPalette::Base, qt_kleur(kabelu1::resultaatkleur()));
  p.setColor(QPalette::Text, qt_kleur(kabelu1::resultaatfontkleur()));
  E_levensduur->setPalette(p);
  // A field being typed in keeps its text: only a value the core changed is shown again.
  QWidget* bezig = focusWidget();
  for (auto [e, t] : {std::pair{E_bedrijfs_uren, &v_.E_bedrijfs_uren},
                      std::pair{E_werkelijke_werktuig_belasting, &v_.E_werkelijke_werktuig_belasting},
                      std::pair{E_20000h, &v_.E_20000h}})
    if (e != bezig || !isVisible()) zet_tekst(e, *t);
  zet_tekst(E_levensduur, v_.E_levensduur);
  if (!v_.L_tijdensbedrijfsuren.isEmpty()) L_tijdensbedrijfsuren->setText(v_.L_tijdensbedrijfsuren);
  L_NB22->setText(v_.L_NB22.trimmed());
  L_NB23->setText(v_.L_NB23);
  zet_vak(CB_erisUVstraling, v_.CB_erisUVstraling);
  zet_vak(CB_eristrilling, v_.CB_eristrilling);
  zet_vak(CB_verkeerdevochtigheid, v_.CB_verkeerdevochtigheid);
  zet_vak(CB_eriscoating, v_.CB_eriscoating);
  zet_vak(CB_afdrukken, v_.CB_afdrukken);
  zet_vak(CB_max_core_temp_h, v_.CB_max_core_temp_h);
  zet_vak(CB_max_core_temp_l, v_.CB_max_core_temp_l);
  zet_vak(CB_korterelevensduur_k, v_.CB_korterelevensduur_k);
  zet_vak(CB_korterelevensduur_l, v_.CB_korterelevensduur_l);
  zet_vak(CB_corrigerenvoorhogebedrijfstemp, v_.CB_corrigerenvoorhogebedrijfstemp);
  CB_corrigerenvoorhogebedrijfstemp->setEnabled(v_.CB_corrigerenvoorhogebedrijfstemp_enabled);
  zet_vak(CB_kontinuebelasting_enmaximaal, v_.CB_kontinuebelasting_enmaximaal);
  zet_vak(CB_schip_intermittend, v_.CB_schip_intermittend);
  zet_vak(CB_naast_elkaar_ivmparallmeetellen, v_.CB_naast_elkaar_ivmparallmeetellen);
  CB_naast_elkaar_ivmparallmeetellen->setEnabled(v_.CB_naast_elkaar_ivmparallmeetellen_enabled);
  rij_nb();
}

int TEdit_levensduur_al_form::toon() {
  vul_form();
  E_bedrijfs_uren->setFocus();
  return exec() == 1 ? 1 : 2;
}

bool TEdit_levensduur_al_form::eventFilter(QObject* doel, QEvent* e) {
  if (e->type() == QEvent::Enter) {
    const QString tag = levensduur_helptag(doel->objectName());
    if (!tag.isEmpty()) {
      // The related topics of the life button go with every field; only the tag is the field's own.
      zet_helpverwijzing(QStringLiteral("zet_helpinfo_kabelu1_b_ageing"));
      helpinfo.item_tag = tag;
    }
  }
  return HelpDialoog::eventFilter(doel, e);
}

TEdit_levensduur_al_form& Edit_levensduur_al_form() {
  return enige_form(het_form);
}

void installeer_levensduur_form() { installeer_levensduur_scherm(&qt_scherm); }
