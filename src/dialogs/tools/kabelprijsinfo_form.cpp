#include "dialogs/tools/kabelprijsinfo_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int form_breedte = 452, form_hoogte = 454;
constexpr int paneel_breedte = 428, paneel_hoogte = 330;
constexpr int bijschrift_links = 12, bijschrift_breedte = 196, veld_links = 212, veld_breedte = 96,
              eenheid_links = 314, eenheid_breedte = 104, rij_hoogte = 25;

TEdit_kabelprijsinfo_al_form* het_form = nullptr;

class QtKabelprijsScherm final : public KabelprijsScherm {
 public:
  int toon(KabelprijsVenster&) override { return Edit_kabelprijsinfo_al_form().toon(); }
};
QtKabelprijsScherm qt_scherm;

struct Rij {
  QLabel* bijschrift;
  QLineEdit* veld;
  QLabel* eenheid;
};

Rij maak_rij(QWidget* ouder, const char* bijschrift, const char* veld, const char* eenheid, int boven) {
  Rij r;
  r.bijschrift = maak_op<QLabel>(ouder, bijschrift, bijschrift_links, boven + 2, bijschrift_breedte, 18);
  r.veld = maak_op<QLineEdit>(ouder, veld, veld_links, boven, veld_breedte, 21);
  r.veld->setAlignment(Qt::AlignRight);
  r.eenheid = maak_op<QLabel>(ouder, eenheid, eenheid_links, boven + 2, eenheid_breedte, 18);
  return r;
}

QFrame* scheiding(QWidget* ouder, const char* naam, int boven) {
  auto* f = maak_op<QFrame>(ouder, naam, bijschrift_links, boven, paneel_breedte - 2 * bijschrift_links, 2);
  f->setFrameShape(QFrame::HLine);
  f->setFrameShadow(QFrame::Sunken);
  return f;
}

void zet_tekst(QLineEdit* e, const QString& t) {
  if (e->text() == t) return;
  const QSignalBlocker blok(e);
  e->setText(t);
}

}  // namespace

TEdit_kabelprijsinfo_al_form::TEdit_kabelprijsinfo_al_form(QWidget* parent)
    : HelpDialoog(parent, Qt::Dialog), v_(kabelprijs_venster) {
  setObjectName(QStringLiteral("TEdit_kabelprijsinfo_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);

  P_kosten = maak_paneel(this, "P_kosten", 12, 12, paneel_breedte, paneel_hoogte);
  L_calculatie_parameters =
      maak_op<QLabel>(P_kosten, "L_calculatie_parameters", bijschrift_links, 8, 300, 20);
  QFont vet = L_calculatie_parameters->font();
  vet.setBold(true);
  L_calculatie_parameters->setFont(vet);

  int y = 36;
  Rij r = maak_rij(P_kosten, "L_prijs_kg_cu1", "E_prijs_kg_cu", "L_prijs_kg_cu2", y);
  L_prijs_kg_cu1 = r.bijschrift, E_prijs_kg_cu = r.veld, L_prijs_kg_cu2 = r.eenheid;
  r = maak_rij(P_kosten, "L_prijs_kg_al1", "E_prijs_kg_al", "L_prijs_kg_al2", y += rij_hoogte);
  L_prijs_kg_al1 = r.bijschrift, E_prijs_kg_al = r.veld, L_prijs_kg_al2 = r.eenheid;
  r = maak_rij(P_kosten, "L_prijs_kg_p1", "E_prijs_kg_p", "L_prijs_kg_p2", y += rij_hoogte);
  L_prijs_kg_p1 = r.bijschrift, E_prijs_kg_p = r.veld, L_prijs_kg_p2 = r.eenheid;
  scheiding(P_kosten, "Panel1", y += rij_hoogte + 2);
  r = maak_rij(P_kosten, "L_prijsmontageuur1", "E_prijsmontageuur", "L_prijsmontageuur2", y += 8);
  L_prijsmontageuur1 = r.bijschrift, E_prijsmontageuur = r.veld, L_prijsmontageuur2 = r.eenheid;
  r = maak_rij(P_kosten, "L_prijskorting", "E_prijskorting", "Label13", y += rij_hoogte);
  L_prijskorting = r.bijschrift, E_prijskorting = r.veld, Label13 = r.eenheid;
  Label13->setText(QStringLiteral("%"));
  r = maak_rij(P_kosten, "L_kwh_tarief1", "E_kwh_tarief", "L_kwh_tarief2", y += rij_hoogte);
  L_kwh_tarief1 = r.bijschrift, E_kwh_tarief = r.veld, L_kwh_tarief2 = r.eenheid;
  scheiding(P_kosten, "Panel2", y += rij_hoogte + 2);
  r = maak_rij(P_kosten, "L_kapitalisatie_kabelprijs1", "E_kapitalisatie_kabelprijs",
               "L_kapitalisatie_kabelprijs2", y += 8);
  L_kapitalisatie_kabelprijs1 = r.bijschrift, E_kapitalisatie_kabelprijs = r.veld,
  L_kapitalisatie_kabelprijs2 = r.eenheid;
  r = maak_rij(P_kosten, "L_kapitalisatie_uurprijs1", "E_kapitalisatie_uurprijs", "L_kapitalisatie_uurprijs2",
               y += rij_hoogte);
  L_kapitalisatie_uurprijs1 = r.bijschrift, E_kapitalisatie_uurprijs = r.veld,
  L_kapitalisatie_uurprijs2 = r.eenheid;
  r = maak_rij(P_kosten, "L_kapitalisatie_energie1", "E_kapitalisatie_energie", "L_kapitalisatie_energie2",
               y += rij_hoogte);
  L_kapitalisatie_energie1 = r.bijschrift, E_kapitalisatie_energie = r.veld,
  L_kapitalisatie_energie2 = r.eenheid;
  for (QLabel* l : {L_kapitalisatie_kabelprijs2, L_kapitalisatie_uurprijs2, L_kapitalisatie_energie2})
    l->setText(QStringLiteral("%/jaar"));
  CB_gebeugeld = maak_op<QCheckBox>(P_kosten, "CB_gebeugeld", bijschrift_links, y += rij_hoogte + 8, 400, 20);

  B_link_koperprijsgrafiek = maak_op<QPushButton>(this, "B_link_koperprijsgrafiek", 12, 352, 180, 25);
  B_link_aluminiumprijsgrafiek =
      maak_op<QPushButton>(this, "B_link_aluminiumprijsgrafiek", 200, 352, 180, 25);
  L_info = maak_op<QLabel>(this, "L_info", 12, 384, form_breedte - 24, 34);
  L_info->setWordWrap(true);
  L_info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  B_close = maak_op<QPushButton>(this, "B_close", form_breedte - 196, form_hoogte - 34, 88, 25);
  B_cancel = maak_op<QPushButton>(this, "B_cancel", form_breedte - 100, form_hoogte - 34, 88, 25);
  for (QPushButton* b : {B_link_koperprijsgrafiek, B_link_aluminiumprijsgrafiek, B_close, B_cancel})
    b->setAutoDefault(false);
  setFixedSize(schaal(form_breedte), schaal(form_hoogte));

  // Each capitalisation field's hint follows every change of its text, typed or filled.
  struct Kapitalisatie {
    QLineEdit* e;
    Kapitalisatieveld veld;
  };
  for (const Kapitalisatie& k : {Kapitalisatie{E_kapitalisatie_kabelprijs, Kapitalisatieveld::kabelprijs},
                                 Kapitalisatie{E_kapitalisatie_uurprijs, Kapitalisatieveld::uurprijs},
                                 Kapitalisatie{E_kapitalisatie_energie, Kapitalisatieveld::energie}}) {
    const Kapitalisatieveld veld = k.veld;
    QLineEdit* e = k.e;
    connect(e, &QLineEdit::textChanged, this, [this, veld](const QString& t) {
      wijzig_kapitalisatie(veld, t);
      vul_form();
    });
  }
  connect(B_link_koperprijsgrafiek, &QPushButton::clicked, this, [] { B_link_koperprijsgrafiekClick(); });
  connect(B_link_aluminiumprijsgrafiek, &QPushButton::clicked, this,
          [] { B_link_aluminiumprijsgrafiekClick(); });
  koppel_sluitknoppen(this, B_close, B_cancel, [this] { lees_form(); });

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TEdit_kabelprijsinfo_al_form::vul_form() {
  zet_vensterkleur(P_kosten, v_.kleur);
  zet_tekst(E_prijs_kg_cu, v_.E_prijs_kg_cu);
  zet_tekst(E_prijs_kg_al, v_.E_prijs_kg_al);
  zet_tekst(E_prijs_kg_p, v_.E_prijs_kg_p);
  zet_tekst(E_prijsmontageuur, v_.E_prijsmontageuur);
  zet_tekst(E_prijskorting, v_.E_prijskorting);
  zet_tekst(E_kwh_tarief, v_.E_kwh_tarief);
  zet_tekst(E_kapitalisatie_kabelprijs, v_.E_kapitalisatie_kabelprijs);
  zet_tekst(E_kapitalisatie_uurprijs, v_.E_kapitalisatie_uurprijs);
  zet_tekst(E_kapitalisatie_energie, v_.E_kapitalisatie_energie);
  E_kapitalisatie_kabelprijs->setToolTip(v_.hint_kapitalisatie_kabelprijs);
  E_kapitalisatie_uurprijs->setToolTip(v_.hint_kapitalisatie_uurprijs);
  E_kapitalisatie_energie->setToolTip(v_.hint_kapitalisatie_energie);
  L_prijs_kg_cu2->setText(v_.L_prijs_kg_cu2);
  L_prijs_kg_al2->setText(v_.L_prijs_kg_al2);
  L_prijs_kg_p2->setText(v_.L_prijs_kg_p2);
  if (!v_.L_prijsmontageuur2.isEmpty()) L_prijsmontageuur2->setText(v_.L_prijsmontageuur2);
  L_kwh_tarief2->setText(v_.L_kwh_tarief2);
  {
    const QSignalBlocker blok(CB_gebeugeld);
    CB_gebeugeld->setChecked(v_.CB_gebeugeld);
  }
  CB_gebeugeld->setVisible(v_.CB_gebeugeld_zichtbaar);
}

void TEdit_kabelprijsinfo_al_form::lees_form() {
  v_.E_prijs_kg_cu = E_prijs_kg_cu->text();
  v_.E_prijs_kg_al = E_prijs_kg_al->text();
  v_.E_prijs_kg_p = E_prijs_kg_p->text();
  v_.E_prijsmontageuur = E_prijsmontageuur->text();
  v_.E_prijskorting = E_prijskorting->text();
  v_.E_kwh_tarief = E_kwh_tarief->text();
  v_.E_kapitalisatie_kabelprijs = E_kapitalisatie_kabelprijs->text();
  v_.E_kapitalisatie_uurprijs = E_kapitalisatie_uurprijs->text();
  v_.E_kapitalisatie_energie = E_kapitalisatie_energie->text();
  v_.CB_gebeugeld = CB_gebeugeld->isChecked();
}

int TEdit_kabelprijsinfo_al_form::toon() {
  vul_form();
  E_prijs_kg_cu->setFocus();
  return exec() == 1 ? 1 : 2;
}

TEdit_kabelprijsinfo_al_form& Edit_kabelprijsinfo_al_form() {
  return enige_form(het_form);
}

void installeer_kabelprijsinfo_form() {
  installeer_kabelprijsinfo_scherm(&qt_scherm);
}
