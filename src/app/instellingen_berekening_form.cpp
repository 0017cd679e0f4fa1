#include "app/instellingen_berekening_form.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/drietweefasenkortsl_form.h"
#include "app/formhulp_qt.h"
#include "app/instellingen_berekening.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "dialogs/cable/userkabelopbouw.h"
#include "dialogs/protection/userveiligheid.h"
#include "help/helpverwijzingen.h"
#include "model/modules.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int kleur_instellingen_form = 15724527;  // $EFEFEF
constexpr int veld_links = 330;
constexpr int eenheid_links = 428;

struct Regelmaker {
  QWidget* paneel;
  QLabel* label(const char* naam, const QString& tekst, int boven) const {
    QLabel* l = maak<QLabel>(paneel, naam, tekst);
    plaats(l, 12, boven + 4, veld_links - 20, 17);
    return l;
  }
  QLineEdit* veld(const char* naam, int boven) const {
    auto* e = maak<QLineEdit>(paneel, naam);
    plaats(e, veld_links, boven, 90, 23);
    return e;
  }
  QLabel* eenheid(const char* naam, const QString& tekst, int boven) const {
    QLabel* l = maak<QLabel>(paneel, naam, tekst);
    plaats(l, eenheid_links, boven + 4, 80, 17);
    return l;
  }
  QPushButton* knop(const char* naam, int boven) const {
    auto* k = maak<QPushButton>(paneel, naam, QStringLiteral("..."));
    k->setAutoDefault(false);
    plaats(k, veld_links, boven - 1, 90, 25);
    return k;
  }
};

}  // namespace

InstellingenBerekeningPagina::InstellingenBerekeningPagina(const QString& v, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("berekening"));
  P_basis_geg = maak<QWidget>(this, "P_basis_geg");
  plaats(P_basis_geg, 0, 0, 620, 64);
  const Regelmaker basis{P_basis_geg};
  L_kiesFasenKortsluiting =
      basis.label("L_kiesFasenKortsluiting", QStringLiteral("Shortcircuit between phases"), 6);
  B_kiesFasenKortsluiting = basis.knop("B_kiesFasenKortsluiting", 6);
  L_terugwerking = basis.label("L_terugwerking", QStringLiteral("Backward current shortcircuit"), 34);
  E_terugwerking = basis.veld("E_terugwerking", 34);
  basis.eenheid("L_terugwerking2", QStringLiteral("x"), 34);

  P_schakeling = maak<QWidget>(this, "P_schakeling");
  plaats(P_schakeling, 0, 70, 620, 148);
  const Regelmaker schakeling{P_schakeling};
  L_tijd_magn_vanaf1 =
      schakeling.label("L_tijd_magn_vanaf1", QStringLiteral("Starttime for shortcircuit calculations"), 6);
  E_tijd_magn_vanaf = schakeling.veld("E_tijd_magn_vanaf", 6);
  L_tijd_magn_vanaf2 = schakeling.eenheid("L_tijd_magn_vanaf2", QStringLiteral("[sec]"), 6);
  L_tijd_thermisch_vanaf1 =
      schakeling.label("L_tijd_thermisch_vanaf1", QStringLiteral("Time where thermic begins"), 34);
  E_tijd_thermisch_vanaf = schakeling.veld("E_tijd_thermisch_vanaf", 34);
  L_tijd_thermisch_vanaf2 = schakeling.eenheid("L_tijd_thermisch_vanaf2", QStringLiteral("[sec]"), 34);
  L_Imax_bij_magnvertraagd =
      schakeling.label("L_Imax_bij_magnvertraagd", QStringLiteral("Ik max for timedelayed breaker"), 62);
  E_Imax_bij_magnvertraagd = schakeling.veld("E_Imax_bij_magnvertraagd", 62);
  schakeling.eenheid("L_Imax_bij_magnvertraagd2", QStringLiteral("x"), 62);
  L_usersafeties = schakeling.label("L_usersafeties", QStringLiteral("Edit own characteristics"), 90);
  B_usersafeties = schakeling.knop("B_usersafeties", 90);
  L_userkabelopbouw =
      schakeling.label("L_userkabelopbouw", QStringLiteral("Edit own cable constructions"), 118);
  B_userkabelopbouw = schakeling.knop("B_userkabelopbouw", 118);

  P_kabel = maak<QWidget>(this, "P_kabel");
  plaats(P_kabel, 0, 224, 620, 150);
  const Regelmaker kabel{P_kabel};
  L_maxparallel = kabel.label("L_maxparallel", QStringLiteral("Max. cables parallel"), 6);
  E_maxparallel = kabel.veld("E_maxparallel", 6);
  kabel.eenheid("L_maxparallel2", QStringLiteral("-"), 6);
  L_dumax_aanloop =
      kabel.label("L_dumax_aanloop", QStringLiteral("Max. voltage loss during motor start"), 34);
  E_dumax_aanloop = kabel.veld("E_dumax_aanloop", 34);
  kabel.eenheid("L_dumax_aanloop2", QStringLiteral("%"), 34);
  L_R_cu = kabel.label("L_R_cu", QStringLiteral("Specific resistance copper"), 62);
  E_R_cu = kabel.veld("E_R_cu", 62);
  kabel.eenheid("L_R_cu2", QStringLiteral("Ωmm²/m"), 62);
  L_R_al = kabel.label("L_R_al", QStringLiteral("Specific resistance aluminum"), 90);
  E_R_al = kabel.veld("E_R_al", 90);
  kabel.eenheid("L_R_al2", QStringLiteral("Ωmm²/m"), 90);
  CB_weerstandcorrigerenvooriec60228 =
      maak<QCheckBox>(P_kabel, "CB_weerstandcorrigerenvooriec60228",
                      QStringLiteral("Correct specific resistance according IEC 60228"));
  plaats(CB_weerstandcorrigerenvooriec60228, 12, 122, 590, 18);
  L_kontaktweerstand = kabel.label("L_kontaktweerstand", QStringLiteral("Contact resistance (ohmic)"), 146);
  E_kontaktweerstand = kabel.veld("E_kontaktweerstand", 146);
  L_kontaktweerstand->hide();
  E_kontaktweerstand->hide();

  auto* help = new HelpBijBinnenkomst(this);
  const std::pair<QWidget*, const char*> tags[] = {
      {B_kiesFasenKortsluiting, "B_kiesFasenKortsluiting"},
      {E_tijd_thermisch_vanaf, "E_tijd_magn_vanaf"},
      {E_tijd_magn_vanaf, "E_tijd_magn_vanaf"},
      {E_Imax_bij_magnvertraagd, "E_Imax_bij_tijdvertraagd"},
      {E_terugwerking, "E_terugwerking"},
      {B_usersafeties, "B_usersafeties"},
      {B_userkabelopbouw, "B_userkabelopbouw"},
      {E_kontaktweerstand, "E_kontaktweerstand"},
      {E_maxparallel, "E_maxparallel"},
      {E_dumax_aanloop, "E_dumax_aanloop"},
  };
  for (const auto& [w, tag] : tags) help->koppel(w, v + QLatin1String(tag));
  help->koppel(E_R_cu, zet_helpinfo_edit_userkabelopbouw_cbb_soortelijke_weerstand_fase);
  help->koppel(E_R_al, zet_helpinfo_edit_userkabelopbouw_cbb_soortelijke_weerstand_fase);
  help->koppel(CB_weerstandcorrigerenvooriec60228,
               zet_helpinfo_instellingen_berekening_al_cb_weerstandcorrigerenvooriec60228);
  help->koppel(P_schakeling, QString());
  help->koppel(P_kabel, QString());

  connect(B_kiesFasenKortsluiting, &QPushButton::clicked, this,
          &InstellingenBerekeningPagina::B_kiesFasenKortsluitingClick);
  connect(B_usersafeties, &QPushButton::clicked, this, &InstellingenBerekeningPagina::B_usersafetiesClick);
  connect(B_userkabelopbouw, &QPushButton::clicked, this,
          &InstellingenBerekeningPagina::B_userkabelopbouwClick);
}

void InstellingenBerekeningPagina::vul() {
  const InstellingenBerekeningVelden v = lees_instellingen_berekening();
  E_tijd_magn_vanaf->setText(v.tijd_magn_vanaf);
  E_tijd_thermisch_vanaf->setText(v.tijd_thermisch_vanaf);
  E_Imax_bij_magnvertraagd->setText(v.Imax_bij_magnvertraagd);
  E_maxparallel->setText(v.maxparallel);
  E_dumax_aanloop->setText(v.dumax_aanloop);
  E_terugwerking->setText(v.terugwerking);
  E_R_cu->setText(v.R_cu);
  E_R_al->setText(v.R_al);
  CB_weerstandcorrigerenvooriec60228->setChecked(v.weerstand_corrigeren);
  kleur_invulpaneel(P_basis_geg, 1);
  kleur_invulpaneel(P_schakeling, 5);
  kleur_invulpaneel(P_kabel, 21);
}

InstellingenBerekeningVelden InstellingenBerekeningPagina::velden() const {
  InstellingenBerekeningVelden v;
  v.tijd_magn_vanaf = E_tijd_magn_vanaf->text();
  v.tijd_thermisch_vanaf = E_tijd_thermisch_vanaf->text();
  v.Imax_bij_magnvertraagd = E_Imax_bij_magnvertraagd->text();
  v.maxparallel = E_maxparallel->text();
  v.dumax_aanloop = E_dumax_aanloop->text();
  v.terugwerking = E_terugwerking->text();
  v.R_cu = E_R_cu->text();
  v.R_al = E_R_al->text();
  v.weerstand_corrigeren = CB_weerstandcorrigerenvooriec60228->isChecked();
  return v;
}

void InstellingenBerekeningPagina::pas_toe() {
  pas_instellingen_berekening_toe(velden());
}

void InstellingenBerekeningPagina::B_kiesFasenKortsluitingClick() {
  Edit_DrieTweefasenkortsl_al_form().exec();
}

void InstellingenBerekeningPagina::B_usersafetiesClick() {
  edit_userveiligheid(1, true);
}

void InstellingenBerekeningPagina::B_userkabelopbouwClick() {
  maak_kabel_mm2_voor_userkabelopbouw();
  edit_userkabelopbouw(1, enkel_kabel, 1, true);
}

TInstellingen_berekening_al_form::TInstellingen_berekening_al_form(QWidget* parent) : HelpDialoog(parent) {
  setObjectName(QStringLiteral("TInstellingen_berekening_al_form"));
  setWindowTitle(QStringLiteral("Adjustements"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_vensterkleur(this, kleur_instellingen_form);
  setFixedSize(schaal(652), schaal(466));

  L_info1 = maak<QLabel>(this, "L_info1", QStringLiteral("Instellingen behorende bij de berekening"));
  L_info1->setFont(qt_font(QStringLiteral("Arial"), 10, true));
  plaats(L_info1, 16, 10, 620, 18);
  berekening = new InstellingenBerekeningPagina(QStringLiteral("instellingen_berekening_al."), this);
  plaats(berekening, 16, 34, 620, 374);
  B_close = maak<QPushButton>(this, "B_close", QStringLiteral("&Close"));
  B_close->setAutoDefault(false);
  plaats(B_close, 276, 424, 100, 27);

  auto* help = new HelpBijBinnenkomst(this);
  help->koppel(this, QString());
  connect(B_close, &QPushButton::clicked, this, &TInstellingen_berekening_al_form::B_closeClick);

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TInstellingen_berekening_al_form::B_closeClick() {
  berekening->pas_toe();
  done(1);
}

namespace {
TInstellingen_berekening_al_form* het_form = nullptr;  // made on first use
}  // namespace

TInstellingen_berekening_al_form& Instellingen_berekening_al_form() {
  if (!het_form) het_form = new TInstellingen_berekening_al_form;
  return *het_form;
}

void toon_instellingen_berekening() {
  TInstellingen_berekening_al_form& f = Instellingen_berekening_al_form();
  f.berekening->vul();
  f.exec();
}

void zet_kleur_instellingen_berekening_form() {
  // A form made later gets the same colour from its constructor.
  if (het_form) zet_vensterkleur(het_form, kleur_instellingen_form);
}
