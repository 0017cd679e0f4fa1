#include "dialogs/tools/lca_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/kabelu1_opbouw_form.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int links_breedte = 420, rechts_links = 444, rechts_breedte = 530;
constexpr int form_breedte = rechts_links + rechts_breedte + 12, form_hoogte = 440;
constexpr int rij = 22;

TEdit_LCA_al_form* het_form = nullptr;

class QtLcaScherm final : public LcaScherm {
 public:
  int toon(LcaVenster&) override { return Edit_LCA_al_form().toon(); }
};
QtLcaScherm qt_scherm;

QLabel* label(QWidget* ouder, const char* naam, int links, int boven, int breedte,
              const QString& tekst = {}) {
  return maak_op<QLabel>(ouder, naam, links, boven + 2, breedte, 18, tekst);
}
QLineEdit* veld(QWidget* ouder, const char* naam, int links, int boven, int breedte) {
  auto* e = maak_op<QLineEdit>(ouder, naam, links, boven, breedte, 21);
  e->setAlignment(Qt::AlignRight);
  return e;
}

void zet_tekst(QLineEdit* e, const QString& t) {
  if (e->text() == t) return;
  const QSignalBlocker blok(e);
  e->setText(t);
}

}  // namespace

TEdit_LCA_al_form::TEdit_LCA_al_form(QWidget* parent) : HelpDialoog(parent, Qt::Dialog), v_(lca_venster) {
  setObjectName(QStringLiteral("TEdit_LCA_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(true);

  L_indikatie = maak_op<QLabel>(this, "L_indikatie", 12, 8, 600, 22);
  QFont kop = qt_font(QStringLiteral("Arial"), 11, true);
  L_indikatie->setFont(kop);

  // Material: the cable, and per part its material and recyclable share.
  P_materiaal = maak_paneel(this, "P_materiaal", 12, 38, links_breedte, 318);
  QWidget* m = P_materiaal;
  constexpr int w1 = 10, w2 = 160, wb = 250, ev = 292, ew = 50, pv = 346;
  L_doorsnede1 = label(m, "L_doorsnede1", w1, 8, 146);
  L_doorsnede2 = label(m, "L_doorsnede2", w2, 8, wb);
  L_kabel_lengte1 = label(m, "L_kabel_lengte1", w1, 8 + rij, 146);
  L_kabellengte2 = label(m, "L_kabellengte2", w2, 8 + rij, wb);
  L_omschrijving1 = label(m, "L_omschrijving1", w1, 8 + 2 * rij, 146);
  L_omschrijving2 = label(m, "L_omschrijving2", w2, 8 + 2 * rij, wb);
  const auto deel = [&](const char* mat1, const char* mat2, const char* aandeel1, const char* e,
                        const char* pct, int boven, QLabel*& l1, QLabel*& l2, QLabel*& a1, QLineEdit*& ve,
                        QLabel*& p) {
    l1 = label(m, mat1, w1, boven, 146);
    l2 = label(m, mat2, w2, boven, wb);
    a1 = label(m, aandeel1, w1 + 16, boven + rij, ev - w1 - 20);
    ve = veld(m, e, ev, boven + rij, ew);
    p = label(m, pct, pv, boven + rij, 30, QStringLiteral("%"));
  };
  deel("L_materiaalgeleider1", "L_materiaalgeleider2", "L_kernrecyclebaar", "E_kernrecyclebaar",
       "L_kernrecyclebaar2", 88, L_materiaalgeleider1, L_materiaalgeleider2, L_kernrecyclebaar,
       E_kernrecyclebaar, L_kernrecyclebaar2);
  deel("L_materiaalisolatie1", "L_materiaalisolatie2", "L_isolatierecyclebaar", "E_isolatierecyclebaar",
       "L_isolatierecyclebaar2", 88 + 2 * rij + 8, L_materiaalisolatie1, L_materiaalisolatie2,
       L_isolatierecyclebaar, E_isolatierecyclebaar, L_isolatierecyclebaar2);
  deel("L_materiaalafscherming1", "L_materiaalafscherming2", "L_afschermingrecyclebaar1",
       "E_afschermingrecyclebaar", "L_afschermingrecyclebaar2", 88 + 4 * rij + 16, L_materiaalafscherming1,
       L_materiaalafscherming2, L_afschermingrecyclebaar1, E_afschermingrecyclebaar,
       L_afschermingrecyclebaar2);
  L_materiaalafscherming1->setText(QStringLiteral("Materiaal scherm"));
  deel("L_materiaalmantel1", "L_materiaalmantel2", "L_mantelrecyclebaar1", "E_mantelrecyclebaar",
       "L_mantelrecyclebaar2", 88 + 6 * rij + 24, L_materiaalmantel1, L_materiaalmantel2,
       L_mantelrecyclebaar1, E_mantelrecyclebaar, L_mantelrecyclebaar2);
  CB_ismetmantel = maak_op<QCheckBox>(m, "CB_ismetmantel", w1, 88 + 8 * rij + 26, 380, 20);

  // Parameters: operating time, load, transport and the CO2 of the energy produced.
  P_parameters = maak_paneel(this, "P_parameters", rechts_links, 38, rechts_breedte, 8 * 2 + 5 * 25);
  QWidget* p = P_parameters;
  constexpr int pb = 270, pe = 286, pw = 80, pu = 372;
  const auto parameter = [&](const char* l1, const char* e, const char* l2, int n, QLabel*& a, QLineEdit*& ve,
                             QLabel*& b, const QString& eenheid = {}) {
    a = label(p, l1, w1, 8 + n * 25, pb);
    ve = veld(p, e, pe, 8 + n * 25, pw);
    b = label(p, l2, pu, 8 + n * 25, 100, eenheid);
  };
  parameter("L_bedrijfs_uren1", "E_bedrijfs_uren", "L_bedrijfs_uren2", 0, L_bedrijfs_uren1, E_bedrijfs_uren,
            L_bedrijfs_uren2);
  parameter("L_bedrijfs_uren_jaren1", "E_bedrijfs_uren_jaren", "L_bedrijfs_uren_jaren2", 1,
            L_bedrijfs_uren_jaren1, E_bedrijfs_uren_jaren, L_bedrijfs_uren_jaren2);
  parameter("L_werkelijke_werktuig_belasting1", "E_werkelijke_werktuig_belasting",
            "L_werkelijke_werktuig_belasting2", 2, L_werkelijke_werktuig_belasting1,
            E_werkelijke_werktuig_belasting, L_werkelijke_werktuig_belasting2, QStringLiteral("%"));
  parameter("L_transportafstand1", "E_transportafstand", "L_transportafstand2", 3, L_transportafstand1,
            E_transportafstand, L_transportafstand2, QStringLiteral("km"));
  parameter("L_CO2_kg_per_kWh1", "E_CO2_kg_per_kWh", "L_CO2_kg_per_kWh2", 4, L_CO2_kg_per_kWh1,
            E_CO2_kg_per_kWh, L_CO2_kg_per_kWh2, QStringLiteral("kg CO2/kWh"));

  // Results: each figure in a unit chosen by its size, with their sum below a line.
  const int rb = 38 + 8 * 2 + 5 * 25 + 8;
  P_result = maak_paneel(this, "P_result", rechts_links, rb, rechts_breedte, 356 - rb);
  QWidget* r = P_result;
  constexpr int rl = 344, rt = 348, re = 364, rw = 70, ru = 440;
  const auto resultaat = [&](const char* l1, const char* e, const char* l2, int boven, QLabel*& a,
                             QLineEdit*& ve, QLabel*& b) {
    a = label(r, l1, w1, boven, rl - w1 - 4);
    label(r, "", rt, boven, 14, QStringLiteral("≈"));
    ve = veld(r, e, re, boven, rw);
    ve->setReadOnly(true);
    ve->setFocusPolicy(Qt::NoFocus);
    b = label(r, l2, ru, boven, 80);
  };
  resultaat("L_emissie_productie1", "E_emissie_productie", "L_emissie_productie2", 8, L_emissie_productie1,
            E_emissie_productie, L_emissie_productie2);
  resultaat("L_emissie_materiaal1", "E_emissie_materiaal", "L_emissie_materiaal2", 8 + 25,
            L_emissie_materiaal1, E_emissie_materiaal, L_emissie_materiaal2);
  resultaat("L_emissie_transport1", "E_emissie_transport", "L_emissie_transport2", 8 + 50,
            L_emissie_transport1, E_emissie_transport, L_emissie_transport2);
  resultaat("L_emissie_energieverlies1", "E_emissie_energieverlies", "L_emissie_energieverlies2", 8 + 75,
            L_emissie_energieverlies1, E_emissie_energieverlies, L_emissie_energieverlies2);
  label(r, "", re - 4, 8 + 95, 110, QStringLiteral("_______ +"));
  resultaat("L_emissie_totaal1", "E_emissie_totaal", "L_emissie_totaal2", 8 + 120, L_emissie_totaal1,
            E_emissie_totaal, L_emissie_totaal2);
  CB_ishergebruik = maak_op<QCheckBox>(r, "CB_ishergebruik", w1, 8 + 150, 300, 20);
  CB_ishergebruik->hide();

  CB_afdrukken = maak_op<QCheckBox>(this, "CB_afdrukken", 12, 368, 500, 20);
  B_close = maak_op<QPushButton>(this, "B_close", form_breedte - 100, form_hoogte - 36, 88, 27);
  B_close->setAutoDefault(false);
  setFixedSize(schaal(form_breedte), schaal(form_hoogte));

  // Every accepted change recomputes the figures; the screen share counts on every change too.
  struct Invoer {
    QLineEdit* e;
    LcaVeld veld;
  };
  for (const Invoer& i : {Invoer{E_kernrecyclebaar, LcaVeld::kernrecyclebaar},
                          Invoer{E_isolatierecyclebaar, LcaVeld::isolatierecyclebaar},
                          Invoer{E_afschermingrecyclebaar, LcaVeld::afschermingrecyclebaar},
                          Invoer{E_mantelrecyclebaar, LcaVeld::mantelrecyclebaar},
                          Invoer{E_transportafstand, LcaVeld::transportafstand},
                          Invoer{E_bedrijfs_uren, LcaVeld::bedrijfs_uren},
                          Invoer{E_bedrijfs_uren_jaren, LcaVeld::bedrijfs_uren_jaren},
                          Invoer{E_werkelijke_werktuig_belasting, LcaVeld::werkelijke_werktuig_belasting},
                          Invoer{E_CO2_kg_per_kWh, LcaVeld::co2_kg_per_kwh}}) {
    const LcaVeld soort = i.veld;
    QLineEdit* e = i.e;
    connect(e, &QLineEdit::textEdited, this, [this, soort, e](const QString& t) {
      const QString getoond = wijzig_lca_veld(soort, t);
      vul_form();
      if (!getoond.isEmpty()) zet_tekst(e, getoond);
    });
  }
  connect(CB_ismetmantel, &QCheckBox::clicked, this, [this](bool aan) {
    klik_ismetmantel(aan);
    vul_form();
  });
  connect(CB_afdrukken, &QCheckBox::clicked, this, [this](bool aan) { v_.CB_afdrukken = aan; });
  connect(B_close, &QPushButton::clicked, this, [this] { done(1); });

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TEdit_LCA_al_form::vul_form() {
  zet_vensterkleur(this, v_.kleur);
  P_materiaal->setVisible(v_.P_materiaal);
  P_parameters->setVisible(v_.P_parameters);
  P_result->setVisible(v_.P_result);
  CB_afdrukken->setVisible(v_.P_result);

  L_doorsnede2->setText(v_.L_doorsnede2);
  L_kabellengte2->setText(v_.L_kabellengte2);
  L_omschrijving2->setText(v_.L_omschrijving2);
  L_materiaalgeleider2->setText(v_.L_materiaalgeleider2);
  L_materiaalisolatie2->setText(v_.L_materiaalisolatie2);
  L_materiaalafscherming2->setText(v_.L_materiaalafscherming2);
  L_materiaalmantel2->setText(v_.L_materiaalmantel2);
  for (QWidget* w : std::initializer_list<QWidget*>{L_materiaalafscherming1, L_materiaalafscherming2,
                                                    L_afschermingrecyclebaar1, L_afschermingrecyclebaar2,
                                                    E_afschermingrecyclebaar})
    w->setVisible(v_.afscherming_zichtbaar);
  for (QWidget* w :
       std::initializer_list<QWidget*>{L_materiaalmantel1, L_materiaalmantel2, L_mantelrecyclebaar1,
                                       L_mantelrecyclebaar2, E_mantelrecyclebaar})
    w->setVisible(v_.mantel_zichtbaar);

  // A field being typed in keeps its text: only values the core changed are shown again.
  QWidget* bezig = isVisible() ? focusWidget() : nullptr;
  for (auto [e, t] : {std::pair{E_kernrecyclebaar, &v_.E_kernrecyclebaar},
                      std::pair{E_isolatierecyclebaar, &v_.E_isolatierecyclebaar},
                      std::pair{E_afschermingrecyclebaar, &v_.E_afschermingrecyclebaar},
                      std::pair{E_mantelrecyclebaar, &v_.E_mantelrecyclebaar},
                      std::pair{E_bedrijfs_uren, &v_.E_bedrijfs_uren},
                      std::pair{E_bedrijfs_uren_jaren, &v_.E_bedrijfs_uren_jaren},
                      std::pair{E_werkelijke_werktuig_belasting, &v_.E_werkelijke_werktuig_belasting},
                      std::pair{E_transportafstand, &v_.E_transportafstand},
                      std::pair{E_CO2_kg_per_kWh, &v_.E_CO2_kg_per_kWh}})
    if (e != bezig) zet_tekst(e, *t);
  for (auto [e, l, t, u] :
       {std::tuple{E_emissie_productie, L_emissie_productie2, &v_.E_emissie_productie,
                   &v_.L_emissie_productie2},
        std::tuple{E_emissie_materiaal, L_emissie_materiaal2, &v_.E_emissie_materiaal,
                   &v_.L_emissie_materiaal2},
        std::tuple{E_emissie_transport, L_emissie_transport2, &v_.E_emissie_transport,
                   &v_.L_emissie_transport2},
        std::tuple{E_emissie_energieverlies, L_emissie_energieverlies2, &v_.E_emissie_energieverlies,
                   &v_.L_emissie_energieverlies2},
        std::tuple{E_emissie_totaal, L_emissie_totaal2, &v_.E_emissie_totaal, &v_.L_emissie_totaal2}}) {
    kabelu1::zet_resultaatkleuren(e);
    zet_tekst(e, *t);
    l->setText(*u);
  }
  {
    const QSignalBlocker blok(CB_ismetmantel);
    CB_ismetmantel->setChecked(v_.CB_ismetmantel);
  }
  {
    const QSignalBlocker blok(CB_afdrukken);
    CB_afdrukken->setChecked(v_.CB_afdrukken);
  }
}

int TEdit_LCA_al_form::toon() {
  vul_form();
  return exec() == 1 ? 1 : 2;
}

TEdit_LCA_al_form& Edit_LCA_al_form() {
  return enige_form(het_form);
}

void installeer_LCA_form() {
  installeer_LCA_scherm(&qt_scherm);
}
