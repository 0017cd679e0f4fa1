#include "dialogs/tools/kastventilatie_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "app/hoofdvenster.h"
#include "app/kabelmnu_form.h"
#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/schermmaat.h"
#include "dialogs/tools/trafoventilatie.h"
#include "help/helpinfo.h"
#include "model/gedeelde_waarden.h"
#include "model/parameters.h"
#include "model/referentie_hulp.h"
#include "model/setters.h"
#include "report/printerinfo.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int creme = 0x00F0FBFF;
constexpr int fuchsia = 0x00FF00FF;

template <class T>
T* nieuw(QWidget* ouder, const char* naam, int x, int y, int b, int h) {
  T* w = new T(ouder);
  w->setObjectName(QString::fromLatin1(naam));
  plaats(w, x, y, b, h);
  return w;
}

QLabel* label(QWidget* ouder, const char* naam, int x, int y, int b) {
  return nieuw<QLabel>(ouder, naam, x, y + 3, b, 16);
}

QLineEdit* invoer(QWidget* ouder, const char* naam, int x, int y, int b = 60) {
  QLineEdit* e = nieuw<QLineEdit>(ouder, naam, x, y, b, 22);
  zet_achtergrond(e, creme);
  e->setAlignment(Qt::AlignRight);
  return e;
}

QLineEdit* resultaat(QWidget* ouder, const char* naam, int x, int y, int b = 70) {
  QLineEdit* e = nieuw<QLineEdit>(ouder, naam, x, y, b, 22);
  zet_achtergrond(e, fuchsia);
  e->setAlignment(Qt::AlignRight);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

QSpinBox* teller(QWidget* ouder, const char* naam, int x, int y) {
  QSpinBox* s = nieuw<QSpinBox>(ouder, naam, x, y, 56, 22);
  s->setRange(0, 9999);
  s->setAlignment(Qt::AlignRight);
  zet_achtergrond(s, creme);
  return s;
}

// A typed number as the form reads it: o/O become 0, commas points, the leading numeric part counts.
double lees_getal(const QString& t) {
  return lees_voorste_getal(maak_invoer_numeriek(t));
}
int lees_heel(const QString& t) {
  return lees_geheel(maak_invoer_numeriek(t).trimmed());
}

// A field shown as the record has it; a field the user is typing in keeps its text.
void zet(QLineEdit* e, const QString& t) {
  if (e->hasFocus() && e->isModified()) return;
  const QSignalBlocker stil(e);
  e->setText(t);
  e->setModified(false);
}
void zet(QSpinBox* s, int v) {
  const QSignalBlocker stil(s);
  s->setValue(v);
}
void zet(QCheckBox* c, bool aan) {
  const QSignalBlocker stil(c);
  c->setChecked(aan);
}

QString drie(int v) {
  return QStringLiteral("%1").arg(v, 3);
}
QString een_blank(int v) {
  return formatteer_geheel_getal(v, 0, 1);
}

TKabelu6_al_form* het_form = nullptr;

class QtKastventilatieScherm final : public KastventilatieScherm {
 public:
  void start_berekening() override { zet_print_enabled(6); }
  void toon_resultaten(const KastventilatieResultaat& r) override { Kabelu6_al_form().toon_resultaten(r); }
  void laad_kastventilatie_form() override { Kabelu6_al_form().laad_kastventilatie_form(); }
};
QtKastventilatieScherm qt_scherm;

}  // namespace

TKabelu6_al_form::TKabelu6_al_form(QWidget* parent) : HelpDialoog(parent, Qt::Window) {
  setObjectName(QStringLiteral("TKabelu6_al_form"));
  setWindowTitle(QStringLiteral("Kastkoeling"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  setModal(false);
  setFixedSize(schaal(938), schaal(602));

  TabSet1 = nieuw<QTabBar>(this, "TabSet1", 8, 4, 922, 28);
  Notebook1 = nieuw<QStackedWidget>(this, "Notebook1", 8, 34, 922, 526);
  zet_achtergrond(Notebook1, 0x00C0C0C0);
  // The style's grey for a caption that cannot be changed is the pages' own grey; a darker one still reads.
  QPalette vast = Notebook1->palette();
  for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    vast.setColor(QPalette::Disabled, rol, QColor(0x60, 0x60, 0x60));
  Notebook1->setPalette(vast);
  Page1 = new QWidget;
  Page1->setObjectName(QStringLiteral("Schakelkastventilatie"));
  Page2 = new QWidget;
  Page2->setObjectName(QStringLiteral("Transformercooling"));
  Page3 = new QWidget;
  Page3->setObjectName(QStringLiteral("ruimteventilatievoud"));
  for (QWidget* p : {Page1, Page2, Page3}) {
    Notebook1->addWidget(p);
    TabSet1->addTab(p->objectName());
  }
  B_Close = nieuw<QPushButton>(this, "B_Close", 430, 568, 90, 26);
  B_Close->setText(QStringLiteral("C&lose"));

  // --- Page 1: cabinet --------------------------------------------------------------------------
  GB_heatlosses = nieuw<QGroupBox>(Page1, "GB_heatlosses", 6, 4, 360, 514);
  int y = 22;
  const auto rij = [&](QLabel*& l, const char* ln, const char* t, QSpinBox*& s, const char* sn) {
    l = label(GB_heatlosses, ln, 8, y, 220);
    l->setText(QString::fromUtf8(t));
    s = teller(GB_heatlosses, sn, 230, y);
    y += 26;
  };
  rij(L_aantal_computer, "L_aantal_computer", "PLC / computer", SE_aantal_computer, "SE_aantal_computer");
  rij(L_aantal_DCsupply, "L_aantal_DCsupply", "Powersupply 24DC", SE_aantal_DCsupply, "SE_aantal_DCsupply");
  E_amp_DCsupply = invoer(GB_heatlosses, "E_amp_DCsupply", 292, y - 26, 56);
  rij(L_aantal_ACsupply, "L_aantal_ACsupply", "Control transformer", SE_aantal_ACsupply, "SE_aantal_ACsupply");
  E_amp_ACsupply = invoer(GB_heatlosses, "E_amp_ACsupply", 292, y - 26, 56);
  rij(L_aantal_contactor3w, "L_aantal_contactor3w", "Contactor 7.5 kW", SE_aantal_contactor3w,
      "SE_aantal_contactor3w");
  rij(L_aantal_contactor6w, "L_aantal_contactor6w", "Contactor 30 kW", SE_aantal_contactor6w,
      "SE_aantal_contactor6w");
  rij(L_aantal_contactor10w, "L_aantal_contactor10w", "Contactor 90 kW", SE_aantal_contactor10w,
      "SE_aantal_contactor10w");
  rij(L_aantal_contactor16w, "L_aantal_contactor16w", "Contactor 160 kW", SE_aantal_contactor16w,
      "SE_aantal_contactor16w");
  rij(L_aantal_stuurstroomautomaten_1f, "L_aantal_stuurstroomautomaten_1f", "Control breakers 1 phase",
      SE_aantal_stuurstroomautomaten_1f, "SE_aantal_stuurstroomautomaten_1f");
  rij(L_aantal_stuurstroomautomaten_3f, "L_aantal_stuurstroomautomaten_3f", "Control breakers 3 phase",
      SE_aantal_stuurstroomautomaten_3f, "SE_aantal_stuurstroomautomaten_3f");
  rij(L_aantal_hulprelais, "L_aantal_hulprelais", "Auxiliary relays", SE_aantal_hulprelais, "SE_aantal_hulprelais");
  rij(L_aantal_FO1, "L_aantal_FO1", "Frequency converters group 1 [kW]", SE_aantal_FO1, "SE_aantal_FO1");
  E_kWas_FO1 = invoer(GB_heatlosses, "E_kWas_FO1", 292, y - 26, 56);
  rij(L_aantal_FO2, "L_aantal_FO2", "Frequency converters group 2 [kW]", SE_aantal_FO2, "SE_aantal_FO2");
  E_kWas_FO2 = invoer(GB_heatlosses, "E_kWas_FO2", 292, y - 26, 56);
  rij(L_aantal_FO3, "L_aantal_FO3", "Frequency converters group 3 [kW]", SE_aantal_FO3, "SE_aantal_FO3");
  E_kWas_FO3 = invoer(GB_heatlosses, "E_kWas_FO3", 292, y - 26, 56);
  rij(L_aantal_FO4, "L_aantal_FO4", "Frequency converters group 4 [kW]", SE_aantal_FO4, "SE_aantal_FO4");
  E_kWas_FO4 = invoer(GB_heatlosses, "E_kWas_FO4", 292, y - 26, 56);
  CB_signaallamp = nieuw<QCheckBox>(GB_heatlosses, "CB_signaallamp", 8, y, 330, 20);
  y += 28;
  L_apartberekend = label(GB_heatlosses, "L_apartberekend", 8, y, 220);
  E_apartberekend = invoer(GB_heatlosses, "E_apartberekend", 230, y, 70);
  y += 26;
  L_gelijktijdig = label(GB_heatlosses, "L_gelijktijdig", 8, y, 220);
  E_gelijktijdig = invoer(GB_heatlosses, "E_gelijktijdig", 230, y, 70);
  y += 32;
  L_totaalvermogen = label(GB_heatlosses, "L_totaalvermogen", 8, y, 220);
  E_totaalvermogen = resultaat(GB_heatlosses, "E_totaalvermogen", 230, y, 90);

  GB_measurements = nieuw<QGroupBox>(Page1, "GB_measurements", 372, 4, 270, 250);
  y = 22;
  const auto maatrij = [&](QLabel*& l, const char* ln, QLineEdit*& e, const char* en) {
    l = label(GB_measurements, ln, 8, y, 196);
    e = invoer(GB_measurements, en, 206, y, 56);
    y += 26;
  };
  maatrij(L_breedte, "L_breedte", E_diepte, "E_diepte");
  maatrij(L_lengte, "L_lengte", E_lengte, "E_lengte");
  maatrij(L_hoogte, "L_hoogte", E_hoogte, "E_hoogte");
  maatrij(L_kasttemp, "L_kasttemp", E_kasttemp, "E_kasttemp");
  maatrij(L_schakelruimtetemp, "L_schakelruimtetemp", E_schakelruimtetemp, "E_schakelruimtetemp");
  CB_luchtdirectvanbuiten = nieuw<QCheckBox>(GB_measurements, "CB_luchtdirectvanbuiten", 8, y, 250, 20);
  y += 24;
  maatrij(L_buitentemp, "L_buitentemp", E_buitentemp, "E_buitentemp");
  CB_zonneinstraling = nieuw<QCheckBox>(GB_measurements, "CB_zonneinstraling", 8, y, 250, 20);
  y += 24;
  maatrij(L_hoogtebovenzee1, "L_hoogtebovenzee1", E_hoogtebovenzee1, "E_hoogtebovenzee1");

  GB_environment = nieuw<QGroupBox>(Page1, "GB_environment", 372, 258, 270, 260);
  y = 22;
  for (auto [cb, naam] : {std::pair{&Cb_voorkant, "Cb_voorkant"}, {&CB_achterkant, "CB_achterkant"},
                          {&CB_linkerkant, "CB_linkerkant"}, {&CB_rechterkant, "CB_rechterkant"},
                          {&CB_bovenkant, "CB_bovenkant"}, {&CB_onderkant, "CB_onderkant"}}) {
    *cb = nieuw<QCheckBox>(GB_environment, naam, 8, y, 250, 20);
    y += 22;
  }
  y += 8;
  for (auto [rb, naam] : {std::pair{&RB_gecoatstaal, "RB_gecoatstaal"}, {&RB_RVS, "RB_RVS"},
                          {&RB_aluminium, "RB_aluminium"}, {&RB_kunststof, "RB_kunststof"}}) {
    *rb = nieuw<QRadioButton>(GB_environment, naam, 8, y, 250, 20);
    y += 22;
  }

  GB_convection = nieuw<QGroupBox>(Page1, "GB_convection", 648, 4, 266, 130);
  CB_interneflow = nieuw<QCheckBox>(GB_convection, "CB_interneflow", 8, 22, 250, 20);
  CB_externeflow = nieuw<QCheckBox>(GB_convection, "CB_externeflow", 8, 44, 250, 20);
  L_heatcoeff = label(GB_convection, "L_heatcoeff", 8, 70, 170);
  E_heatcoeff = resultaat(GB_convection, "E_heatcoeff", 180, 70, 76);
  L_convectionheat = label(GB_convection, "L_convectionheat", 8, 98, 170);
  E_convectionheat = resultaat(GB_convection, "E_convectionheat", 180, 98, 76);

  GB_radiation = nieuw<QGroupBox>(Page1, "GB_radiation", 648, 138, 266, 110);
  L_Colordepth = label(GB_radiation, "L_Colordepth", 8, 20, 250);
  L_white = label(GB_radiation, "L_white", 8, 42, 40);
  TB_kleurdiepte = nieuw<QSlider>(GB_radiation, "TB_kleurdiepte", 50, 42, 160, 22);
  TB_kleurdiepte->setOrientation(Qt::Horizontal);
  TB_kleurdiepte->setRange(40, 100);
  L_black = label(GB_radiation, "L_black", 216, 42, 44);
  L_radiationheat = label(GB_radiation, "L_radiationheat", 8, 74, 170);
  E_radiationheat = resultaat(GB_radiation, "E_radiationheat", 180, 74, 76);

  GB_ventilation = nieuw<QGroupBox>(Page1, "GB_ventilation", 648, 252, 266, 226);
  L_remainingheatloss1 = label(GB_ventilation, "L_remainingheatloss1", 8, 22, 164);
  E_remainingheatloss = resultaat(GB_ventilation, "E_remainingheatloss", 174, 22, 52);
  L_remainingheatloss2 = label(GB_ventilation, "L_remainingheatloss2", 228, 22, 34);
  L_advicedflow = label(GB_ventilation, "L_advicedflow", 8, 50, 164);
  E_advicedflow = resultaat(GB_ventilation, "E_advicedflow", 174, 50, 84);
  L_berekend_asvermogen = label(GB_ventilation, "L_berekend_asvermogen", 8, 78, 164);
  E_berekend_asvermogen = resultaat(GB_ventilation, "E_berekend_asvermogen", 174, 78, 84);
  L_tempwithoutfan = label(GB_ventilation, "L_tempwithoutfan", 8, 106, 164);
  E_tempwithoutfan = resultaat(GB_ventilation, "E_tempwithoutfan", 174, 106, 84);
  L_werkelijkeflow = label(GB_ventilation, "L_werkelijkeflow", 8, 130, 164);
  E_werkelijkeflow = invoer(GB_ventilation, "E_werkelijkeflow", 174, 130, 84);
  L_werkelijketemp = label(GB_ventilation, "L_werkelijketemp", 8, 154, 164);
  E_werkelijketemp = resultaat(GB_ventilation, "E_werkelijketemp", 174, 154, 84);
  for (QWidget* w : std::initializer_list<QWidget*>{L_tempwithoutfan, E_tempwithoutfan, L_werkelijkeflow,
                                                     E_werkelijkeflow, L_werkelijketemp, E_werkelijketemp})
    w->hide();
  // Why no flow can be given (the inside not warmer than the inlet air).
  L_melding = nieuw<QLabel>(GB_ventilation, "L_melding", 8, 108, 250, 110);
  L_melding->setWordWrap(true);
  L_melding->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  L_melding->setStyleSheet(QStringLiteral("color: #c00000;"));

  B_bereken_kastventilatie = nieuw<QPushButton>(Page1, "B_bereken_kastventilatie", 648, 488, 130, 28);
  B_print = nieuw<QPushButton>(Page1, "B_print", 784, 488, 130, 28);

  // --- Page 2: transformer room ---------------------------------------------------------------------
  L_ruimteventilatiekoeling = label(Page2, "L_ruimteventilatiekoeling", 12, 8, 880);
  GB_transformersize = nieuw<QGroupBox>(Page2, "GB_transformersize", 8, 34, 300, 190);
  L_trafo_kVA = label(GB_transformersize, "L_trafo_kVA", 8, 22, 170);
  CbB_transformersize = nieuw<QComboBox>(GB_transformersize, "CbB_transformersize", 180, 22, 100, 22);
  CbB_transformersize->setEditable(true);
  L_trafo_type = label(GB_transformersize, "L_trafo_type", 8, 50, 170);
  CbB_trafo_type = nieuw<QComboBox>(GB_transformersize, "CbB_trafo_type", 180, 50, 100, 22);
  CbB_trafo_type->addItems({QStringLiteral("Oil filled"), QStringLiteral("Poured resin")});
  L_voltage = label(GB_transformersize, "L_voltage", 8, 78, 170);
  E_voltage = invoer(GB_transformersize, "E_voltage", 180, 78, 100);
  L_zeroburden = label(GB_transformersize, "L_zeroburden", 8, 106, 170);
  E_nullastverlies = resultaat(GB_transformersize, "E_nullastverlies", 180, 106, 100);
  L_kortslverlies = label(GB_transformersize, "L_kortslverlies", 8, 134, 170);
  E_kortsluitverlies = resultaat(GB_transformersize, "E_kortsluitverlies", 180, 134, 100);
  L_hoogtebovenzee2 = label(GB_transformersize, "L_hoogtebovenzee2", 8, 162, 170);
  E_hoogtebovenzee2 = invoer(GB_transformersize, "E_hoogtebovenzee2", 180, 162, 100);
  GB_zonneinstraling = nieuw<QGroupBox>(Page2, "GB_zonneinstraling", 8, 230, 300, 140);
  L_glasopp = label(GB_zonneinstraling, "L_glasopp", 8, 22, 170);
  E_glasopp = invoer(GB_zonneinstraling, "E_glasopp", 180, 22, 100);
  L_muuropp = label(GB_zonneinstraling, "L_muuropp", 8, 50, 170);
  E_muuropp = invoer(GB_zonneinstraling, "E_muuropp", 180, 50, 100);
  L_platdak = label(GB_zonneinstraling, "L_platdak", 8, 78, 170);
  E_platdak = invoer(GB_zonneinstraling, "E_platdak", 180, 78, 100);
  L_zonneinstraling = label(GB_zonneinstraling, "L_zonneinstraling", 8, 106, 170);
  E_zonneinstraling = resultaat(GB_zonneinstraling, "E_zonneinstraling", 180, 106, 100);
  GB_extrawarmtebron = nieuw<QGroupBox>(Page2, "GB_extrawarmtebron", 8, 376, 300, 60);
  L_extrawarmtebron = label(GB_extrawarmtebron, "L_extrawarmtebron", 8, 24, 170);
  E_extrawarmtebron = invoer(GB_extrawarmtebron, "E_extrawarmtebron", 180, 24, 100);
  GB_natural = nieuw<QGroupBox>(Page2, "GB_natural", 320, 34, 300, 120);
  L_afstandroosters = label(GB_natural, "L_afstandroosters", 8, 22, 170);
  E_afstandroosters = invoer(GB_natural, "E_afstandroosters", 180, 22, 100);
  L_roosterrendement = label(GB_natural, "L_roosterrendement", 8, 50, 170);
  E_roosterrendement = invoer(GB_natural, "E_roosterrendement", 180, 50, 100);
  L_oppervlak = label(GB_natural, "L_oppervlak", 8, 78, 170);
  E_surface = resultaat(GB_natural, "E_surface", 180, 78, 100);
  L_of = label(Page2, "L_of", 330, 160, 280);
  GB_forced = nieuw<QGroupBox>(Page2, "GB_forced", 320, 184, 300, 150);
  L_airtemp = label(GB_forced, "L_airtemp", 8, 22, 170);
  E_airtemp = invoer(GB_forced, "E_airtemp", 180, 22, 100);
  L_maxtemp = label(GB_forced, "L_maxtemp", 8, 50, 170);
  E_maxtemp = invoer(GB_forced, "E_maxtemp", 180, 50, 100);
  L_geforceerdeluchtstroom = label(GB_forced, "L_geforceerdeluchtstroom", 8, 78, 170);
  E_trafoflow = resultaat(GB_forced, "E_trafoflow", 180, 78, 100);
  L_geforceerde_ventilatorasvermogen = label(GB_forced, "L_geforceerde_ventilatorasvermogen", 8, 106, 170);
  E_geforceerde_ventilatorasvermogen = resultaat(GB_forced, "E_geforceerde_ventilatorasvermogen", 180, 106, 100);
  L_geforceerde_ventilatorasvermogen->hide();
  E_geforceerde_ventilatorasvermogen->hide();
  B_Bereken_trafoventilatie = nieuw<QPushButton>(Page2, "B_Bereken_trafoventilatie", 320, 344, 130, 28);

  // --- Page 3: air change --------------------------------------------------------------------------
  P_ventilatievoud = nieuw<QWidget>(Page3, "P_ventilatievoud", 8, 8, 420, 200);
  L_verversdebiet = label(Page3, "L_verversdebiet", 440, 8, 460);
  L_verversdebiet->setWordWrap(true);
  plaats(L_verversdebiet, 440, 8, 460, 80);
  y = 8;
  const auto verversrij = [&](QLabel*& l, const char* ln, QLineEdit*& e, const char* en) {
    l = label(P_ventilatievoud, ln, 8, y, 220);
    e = invoer(P_ventilatievoud, en, 240, y, 90);
    y += 28;
  };
  verversrij(L_verversdebiet_ventilatievoud, "L_verversdebiet_ventilatievoud", E_verversdebiet_ventilatievoud,
             "E_verversdebiet_ventilatievoud");
  verversrij(L_verversdebiet_hoogte, "L_verversdebiet_hoogte", E_verversdebiet_hoogte, "E_verversdebiet_hoogte");
  verversrij(L_verversdebiet_breedte, "L_verversdebiet_breedte", E_verversdebiet_breedte, "E_verversdebiet_breedte");
  verversrij(L_verversdebiet_lengte, "L_verversdebiet_lengte", E_verversdebiet_lengte, "E_verversdebiet_lengte");
  L_verversdebiet_Q = label(P_ventilatievoud, "L_verversdebiet_Q", 8, y + 6, 220);
  E_verversdebiet_Q = resultaat(P_ventilatievoud, "E_verversdebiet_Q", 240, y + 6, 90);
  B_calculate_verversdebiet = nieuw<QPushButton>(Page3, "B_calculate_verversdebiet", 8, 220, 130, 28);

  // --- Handlers: each input writes its record at once ----------------------------------------------
  Kastventilatie& k = kastventilatie;
  const auto reeel = [this](QLineEdit* e, std::function<void(double)> z) {
    connect(e, &QLineEdit::textEdited, this, [z](const QString& t) { z(lees_getal(t)); });
  };
  const auto heel = [this](QLineEdit* e, std::function<void(int)> z) {
    connect(e, &QLineEdit::textEdited, this, [z](const QString& t) { z(lees_heel(t)); });
  };
  reeel(E_diepte, [&k](double v) { k.diepte = v / 1000; });
  reeel(E_hoogte, [&k](double v) { k.hoogte = v / 1000; });
  reeel(E_lengte, [&k](double v) { k.lengte = v / 1000; });
  heel(E_kasttemp, [&k](int v) { k.kasttemp = v; });
  heel(E_schakelruimtetemp, [&k](int v) { k.schakelruimtetemp = v; });
  heel(E_buitentemp, [&k](int v) { k.buitentemp = v; });
  heel(E_hoogtebovenzee1, [&k](int v) { k.hoogtebovenzee = v; });
  heel(E_hoogtebovenzee2, [&k](int v) { k.hoogtebovenzee = v; });
  heel(E_amp_ACsupply, [&k](int v) { k.amp_ACsupply = v; });
  heel(E_amp_DCsupply, [&k](int v) { k.amp_DCsupply = v; });
  reeel(E_kWas_FO1, [&k](double v) { k.kWas_FO1 = v; });
  reeel(E_kWas_FO2, [&k](double v) { k.kWas_FO2 = v; });
  reeel(E_kWas_FO3, [&k](double v) { k.kWas_FO3 = v; });
  reeel(E_kWas_FO4, [&k](double v) { k.kWas_FO4 = v; });
  heel(E_apartberekend, [&k](int v) { k.apartberekend = v; });
  heel(E_gelijktijdig, [&k](int v) { k.gelijktijdig = v; });
  heel(E_werkelijkeflow, [&k](int v) { k.werkelijkeflow = v; });
  Trafoventilatie& t = trafoventilatie;
  heel(E_voltage, [&t](int v) { t.voltage = v; });
  heel(E_afstandroosters, [&t](int v) { t.afstandroosters = v; });
  heel(E_roosterrendement, [&t](int v) { t.roosterrendement = v; });
  heel(E_airtemp, [&t](int v) { t.airtemp = v; });
  heel(E_maxtemp, [&t](int v) { t.maxtemp = v; });
  reeel(E_glasopp, [&t](double v) { t.glasopp = v; });
  reeel(E_muuropp, [&t](double v) { t.muuropp = v; });
  reeel(E_platdak, [&t](double v) { t.platdak = v; });
  reeel(E_extrawarmtebron, [&t](double v) { t.extrawarmtebron = v; });
  connect(CbB_transformersize, &QComboBox::editTextChanged, this,
          [&t](const QString& s) { t.transformersize = lees_heel(s); });
  connect(CbB_trafo_type, &QComboBox::activated, this, [&t](int i) { t.trafo_type = i + 1; });
  Verversdebiet& v = verversdebiet;
  heel(E_verversdebiet_ventilatievoud, [&v](int x) { v.ventilatievoud = x; });
  heel(E_verversdebiet_hoogte, [&v](int x) { v.hoogte = x; });
  heel(E_verversdebiet_breedte, [&v](int x) { v.breedte = x; });
  heel(E_verversdebiet_lengte, [&v](int x) { v.lengte = x; });

  const auto aantal = [this](QSpinBox* s, int& veld) {
    connect(s, &QSpinBox::valueChanged, this, [&veld](int x) { veld = x; });
  };
  aantal(SE_aantal_computer, k.aantal_computer);
  aantal(SE_aantal_ACsupply, k.aantal_ACsupply);
  aantal(SE_aantal_DCsupply, k.aantal_DCsupply);
  aantal(SE_aantal_contactor3w, k.aantal_contactor3w);
  aantal(SE_aantal_contactor6w, k.aantal_contactor6w);
  aantal(SE_aantal_contactor10w, k.aantal_contactor10w);
  aantal(SE_aantal_contactor16w, k.aantal_contactor16w);
  aantal(SE_aantal_hulprelais, k.aantal_hulprelais);
  aantal(SE_aantal_stuurstroomautomaten_1f, k.aantal_stuurstroomautomaten_1f);
  aantal(SE_aantal_stuurstroomautomaten_3f, k.aantal_stuurstroomautomaten_3f);
  aantal(SE_aantal_FO1, k.aantal_FO1);
  aantal(SE_aantal_FO2, k.aantal_FO2);
  aantal(SE_aantal_FO3, k.aantal_FO3);
  aantal(SE_aantal_FO4, k.aantal_FO4);

  const auto vinkje = [this](QCheckBox* c, bool& veld) {
    connect(c, &QCheckBox::clicked, this, [&veld](bool aan) { veld = aan; });
  };
  vinkje(Cb_voorkant, k.voorkant);
  vinkje(CB_achterkant, k.achterkant);
  vinkje(CB_linkerkant, k.linkerkant);
  vinkje(CB_rechterkant, k.rechterkant);
  vinkje(CB_bovenkant, k.bovenkant);
  vinkje(CB_onderkant, k.onderkant);
  // The floor passes no heat (IEC 60890): the box only shows the stored choice, its hint says why.
  CB_onderkant->setEnabled(false);
  vinkje(CB_interneflow, k.interneflow);
  vinkje(CB_externeflow, k.externeflow);
  vinkje(CB_signaallamp, k.signaallamp);
  vinkje(CB_zonneinstraling, k.zonneinstraling);
  connect(CB_luchtdirectvanbuiten, &QCheckBox::clicked, this, [this](bool aan) { CB_luchtdirectvanbuitenClick(aan); });
  int nr = 1;
  for (QRadioButton* rb : {RB_gecoatstaal, RB_RVS, RB_aluminium, RB_kunststof}) {
    connect(rb, &QRadioButton::clicked, this, [&k, nr] { k.materiaal = nr; });
    ++nr;
  }
  connect(TB_kleurdiepte, &QSlider::valueChanged, this, [&k](int x) { k.kleurdiepte = x; });

  connect(TabSet1, &QTabBar::currentChanged, this, [this](int i) { TabSet1Click(i); });
  connect(B_bereken_kastventilatie, &QPushButton::clicked, this, [this] { B_bereken_kastventilatieClick(); });
  connect(B_print, &QPushButton::clicked, this, [this] { B_printClick(); });
  connect(B_Bereken_trafoventilatie, &QPushButton::clicked, this, [this] { B_Bereken_trafoventilatieClick(); });
  connect(B_calculate_verversdebiet, &QPushButton::clicked, this, [this] { B_calculate_verversdebietClick(); });
  connect(B_Close, &QPushButton::clicked, this, [this] { hide(); });

  for (QWidget* w : findChildren<QWidget*>()) {
    const QString n = w->objectName();
    if (n.startsWith(QLatin1String("E_")) || n.startsWith(QLatin1String("SE_")) ||
        n.startsWith(QLatin1String("CB_")) || n.startsWith(QLatin1String("Cb_")) ||
        n.startsWith(QLatin1String("RB_")) || n.startsWith(QLatin1String("CbB_")) ||
        n.startsWith(QLatin1String("B_")) || n.startsWith(QLatin1String("TB_")))
      w->installEventFilter(this);
  }

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TKabelu6_al_form::TabSet1Click(int tab) {
  if (tab >= 0 && tab < Notebook1->count()) Notebook1->setCurrentIndex(tab);
  if (TabSet1->currentIndex() != tab) {
    const QSignalBlocker stil(TabSet1);
    TabSet1->setCurrentIndex(tab);
  }
}

void TKabelu6_al_form::laad_kastventilatie_form() {
  Kastventilatie& k = kastventilatie;
  zet(E_diepte, formatteer_waarde(k.diepte * 1000, false, false, 0, 1));
  zet(E_hoogte, formatteer_waarde(k.hoogte * 1000, false, false, 0, 1));
  zet(E_lengte, formatteer_waarde(k.lengte * 1000, false, false, 0, 1));
  zet(E_kasttemp, een_blank(k.kasttemp));
  zet(E_schakelruimtetemp, een_blank(k.schakelruimtetemp));
  zet(E_buitentemp, een_blank(k.buitentemp));
  zet(CB_luchtdirectvanbuiten, k.luchtdirectvanbuiten);
  for (QWidget* w : std::initializer_list<QWidget*>{E_schakelruimtetemp, L_schakelruimtetemp})
    w->setEnabled(!k.luchtdirectvanbuiten);
  for (QWidget* w : std::initializer_list<QWidget*>{E_buitentemp, L_buitentemp}) w->setEnabled(k.luchtdirectvanbuiten);
  zet(CB_zonneinstraling, k.zonneinstraling);
  zet(E_hoogtebovenzee1, een_blank(k.hoogtebovenzee));
  zet(E_hoogtebovenzee2, een_blank(k.hoogtebovenzee));
  zet(SE_aantal_computer, k.aantal_computer);
  zet(SE_aantal_ACsupply, k.aantal_ACsupply);
  zet(E_amp_ACsupply, drie(k.amp_ACsupply));
  zet(SE_aantal_DCsupply, k.aantal_DCsupply);
  zet(E_amp_DCsupply, drie(k.amp_DCsupply));
  zet(SE_aantal_contactor3w, k.aantal_contactor3w);
  zet(SE_aantal_contactor6w, k.aantal_contactor6w);
  zet(SE_aantal_contactor10w, k.aantal_contactor10w);
  zet(SE_aantal_contactor16w, k.aantal_contactor16w);
  zet(SE_aantal_FO1, k.aantal_FO1);
  zet(SE_aantal_FO2, k.aantal_FO2);
  zet(SE_aantal_FO3, k.aantal_FO3);
  zet(SE_aantal_FO4, k.aantal_FO4);
  // The converter powers are shown in whole kW and count as shown from here on.
  for (auto [e, p] : {std::pair{E_kWas_FO1, &k.kWas_FO1}, {E_kWas_FO2, &k.kWas_FO2}, {E_kWas_FO3, &k.kWas_FO3},
                      {E_kWas_FO4, &k.kWas_FO4}}) {
    *p = std::round(*p);
    zet(e, drie(static_cast<int>(*p)));
  }
  zet(SE_aantal_hulprelais, k.aantal_hulprelais);
  zet(SE_aantal_stuurstroomautomaten_1f, k.aantal_stuurstroomautomaten_1f);
  zet(SE_aantal_stuurstroomautomaten_3f, k.aantal_stuurstroomautomaten_3f);
  zet(CB_signaallamp, k.signaallamp);
  zet(E_apartberekend, drie(k.apartberekend));
  zet(E_gelijktijdig, een_blank(k.gelijktijdig));
  zet(Cb_voorkant, k.voorkant);
  zet(CB_achterkant, k.achterkant);
  zet(CB_linkerkant, k.linkerkant);
  zet(CB_rechterkant, k.rechterkant);
  zet(CB_bovenkant, k.bovenkant);
  zet(CB_onderkant, k.onderkant);
  {
    QRadioButton* knoppen[] = {RB_gecoatstaal, RB_RVS, RB_aluminium, RB_kunststof};
    for (QRadioButton* rb : knoppen) rb->setAutoExclusive(false);
    for (int i = 0; i < 4; ++i) {
      const QSignalBlocker stil(knoppen[i]);
      knoppen[i]->setChecked(k.materiaal == i + 1);
    }
    for (QRadioButton* rb : knoppen) rb->setAutoExclusive(true);
  }
  zet(CB_interneflow, k.interneflow);
  zet(CB_externeflow, k.externeflow);
  k.kleurdiepte = std::clamp(k.kleurdiepte, 40, 100);
  const QSignalBlocker stil(TB_kleurdiepte);
  TB_kleurdiepte->setValue(k.kleurdiepte);
}

void TKabelu6_al_form::toon_resultaten(const KastventilatieResultaat& r) {
  E_totaalvermogen->setText(r.E_totaalvermogen);
  E_heatcoeff->setText(r.E_heatcoeff);
  E_convectionheat->setText(r.E_convectionheat);
  E_radiationheat->setText(r.E_radiationheat);
  E_remainingheatloss->setText(r.E_remainingheatloss);
  L_remainingheatloss2->setText(r.L_remainingheatloss2);
  E_tempwithoutfan->setText(r.E_tempwithoutfan);
  E_advicedflow->setText(r.E_advicedflow);
  zet(E_werkelijkeflow, r.E_werkelijkeflow);
  E_berekend_asvermogen->setText(r.E_berekend_asvermogen);
  E_werkelijketemp->setText(r.E_werkelijketemp);
  L_melding->setText(r.melding);
}

void TKabelu6_al_form::B_bereken_kastventilatieClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  installeer_kastventilatie_scherm(&qt_scherm);
  ::B_bereken_kastventilatieClick();
  QApplication::restoreOverrideCursor();
}

void TKabelu6_al_form::B_printClick() {
  const int schermtaal = taal_index;
  PrinterinfoVraag v;
  v.modulenummer = 6;
  v.titel = {QStringLiteral("afdruk instellingen: Schakelkastventilatie"),
             QStringLiteral("print adjustments: Cabinetventilation"),
             QStringLiteral("Drückereinrichtung: Schrankventilation"), QString(), QString(),
             QStringLiteral("Печать учреждения: ")};
  v.toelichting1 = v.toelichting2 = true;
  v.kosten = v.omschrijvingen = false;
  v.omschrijving_rij = v.projectgegevens = v.pdf_naam = v.pdf_openen = true;
  v.soort = 61;
  v.talen = {true, true, true, false, false, false};
  QString tag, kast;
  // The dialogs of the print give the window back when they close: that is no activation to reload on.
  const bool was_bezig = std::exchange(bezig_, true);
  if (opvragen_printerinfo(v, tag, kast)) {
    kastventilatie_afdrukken = true;
    B_bereken_kastventilatieClick();
    kastventilatie_afdrukken = false;
  }
  // The screen shows the results in the screen language again.
  taal_index = schermtaal;
  B_bereken_kastventilatieClick();
  bezig_ = was_bezig;
}

void TKabelu6_al_form::CB_luchtdirectvanbuitenClick(bool aan) {
  kastventilatie.luchtdirectvanbuiten = aan;
  B_bereken_kastventilatieClick();
}

void TKabelu6_al_form::laad_verversdebiet_form() {
  zet(E_verversdebiet_ventilatievoud, een_blank(verversdebiet.ventilatievoud));
  zet(E_verversdebiet_hoogte, een_blank(verversdebiet.hoogte));
  zet(E_verversdebiet_breedte, een_blank(verversdebiet.breedte));
  zet(E_verversdebiet_lengte, een_blank(verversdebiet.lengte));
}

void TKabelu6_al_form::B_calculate_verversdebietClick() {
  laad_verversdebiet_form();
  zet_module_vlaggen(0);
  E_verversdebiet_Q->setText(formatteer_waarde(bereken_verversdebiet(verversdebiet), false, true, 0, 1));
}

bool TKabelu6_al_form::laad_trafo_tabel(bool lijst_lezen) {
  const Trafoventilatie& t = trafoventilatie;
  const QSignalBlocker stil_type(CbB_trafo_type);
  CbB_trafo_type->setCurrentIndex(t.trafo_type - 1);
  zet(E_voltage, QString::number(t.voltage));
  zet(E_afstandroosters, QString::number(t.afstandroosters));
  zet(E_roosterrendement, QString::number(t.roosterrendement));
  zet(E_glasopp, formatteer_waarde(t.glasopp, false, false, 0, 1));
  zet(E_muuropp, formatteer_waarde(t.muuropp, false, false, 0, 1));
  zet(E_platdak, formatteer_waarde(t.platdak, false, false, 0, 1));
  zet(E_extrawarmtebron, formatteer_waarde(t.extrawarmtebron, false, false, 0, 1));
  // The rating list follows the type as it is now; a file that cannot be read has been reported.
  QStringList vermogens;
  const bool gelukt = lijst_lezen && lees_trafo_vermogens(t.trafo_type, vermogens);
  {
    const QSignalBlocker stil(CbB_transformersize);
    if (lijst_lezen) {
      CbB_transformersize->clear();
      CbB_transformersize->addItems(vermogens);
    }
    CbB_transformersize->setEditText(QString::number(t.transformersize));
  }
  zet(E_airtemp, QString::number(t.airtemp));
  zet(E_maxtemp, QString::number(t.maxtemp));
  for (QLineEdit* e : {E_nullastverlies, E_kortsluitverlies, E_trafoflow, E_surface}) e->clear();
  return gelukt;
}

void TKabelu6_al_form::B_Bereken_trafoventilatieClick() {
  zet_print_enabled(0);
  zet_module_vlaggen(6);
  Trafoventilatie& t = trafoventilatie;
  const int hoogte_was = t.afstandroosters, rendement_was = t.roosterrendement, max_was = t.maxtemp;
  const double S = lees_getal(CbB_transformersize->currentText());
  const double U = lees_getal(E_voltage->text());
  const TrafoventilatieResultaat r =
      bereken_trafoventilatie(t, S, U, CbB_trafo_type->currentIndex() + 1, kastventilatie.hoogtebovenzee);
  if (t.afstandroosters != hoogte_was) zet(E_afstandroosters, een_blank(t.afstandroosters));
  if (t.roosterrendement != rendement_was) zet(E_roosterrendement, een_blank(t.roosterrendement));
  if (t.maxtemp != max_was) zet(E_maxtemp, QString::number(t.maxtemp));
  E_kortsluitverlies->setText(r.E_kortsluitverlies);
  E_nullastverlies->setText(r.E_nullastverlies);
  E_zonneinstraling->setText(r.E_zonneinstraling);
  E_surface->setText(r.E_surface);
  E_trafoflow->setText(r.E_trafoflow);
  E_geforceerde_ventilatorasvermogen->setText(r.E_geforceerde_ventilatorasvermogen);
}

void TKabelu6_al_form::FormActivate() {
  if (bezig_) return;
  bezig_ = true;
  zet_print_enabled(0);
  huidig_scherm = 6;
  laad_kastventilatie_form();
  trafo_onleesbaar_ = !laad_trafo_tabel(!trafo_onleesbaar_);
  B_bereken_kastventilatieClick();
  // A data file that could not be read has been reported once; the other tabs go on.
  if (!trafo_onleesbaar_) B_Bereken_trafoventilatieClick();
  B_calculate_verversdebietClick();
  bezig_ = false;
}

void TKabelu6_al_form::showEvent(QShowEvent* e) {
  HelpDialoog::showEvent(e);
  trafo_onleesbaar_ = false;
  FormActivate();
}

void TKabelu6_al_form::changeEvent(QEvent* e) {
  HelpDialoog::changeEvent(e);
  // The window stays open over New and Open: coming back to it shows and calculates the records as
  // they are now, not the previous project's figures.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
      !QApplication::activeModalWidget())
    FormActivate();
}

void TKabelu6_al_form::keyPressEvent(QKeyEvent* e) {
  // Enter does nothing in this window (no default button).
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    return;
  }
  HelpDialoog::keyPressEvent(e);
}

bool TKabelu6_al_form::eventFilter(QObject* doel, QEvent* e) {
  const bool spin = qobject_cast<QSpinBox*>(doel) != nullptr;
  const bool slider = doel == TB_kleurdiepte;
  const QEvent::Type soort = slider ? QEvent::FocusIn : spin ? QEvent::MouseMove : QEvent::Enter;
  if (e->type() == soort || (spin && e->type() == QEvent::Enter)) {
    const QString n = doel->objectName();
    if (n != QLatin1String("B_Close") && n != QLatin1String("E_gelijktijdig") &&
        n != QLatin1String("E_roosterrendement")) {
      QString tag = QStringLiteral("kabelu6.") + n;
      if (n == QLatin1String("E_diepte"))
        tag = QStringLiteral("kabelu6.E_diept");
      else if (n.startsWith(QLatin1String("E_hoogtebovenzee")))
        tag = QStringLiteral("kabelu6.E_hoogtebovenzee");
      else if (n == QLatin1String("CbB_trafo_type"))
        tag = QStringLiteral("kabelu6.CbB_trafo_typ");
      else if (n == QLatin1String("B_bereken_kastventilatie"))
        tag = QStringLiteral("kabelu6.B_bereken");
      else if (n == QLatin1String("B_print"))
        tag = QStringLiteral("kabelu6.B_printen");
      wis_helpinfo();
      helpinfo.item_tag = tag;
      if (n == QLatin1String("E_surface")) {
        helpinfo.zie_ook[1].link = QStringLiteral("general.trafokoeling");
        helpinfo.zie_ook[1].visible = taal_index == 0   ? QStringLiteral("transformator koeling")
                                      : taal_index == 2 ? QStringLiteral("Transformator Kühlung")
                                                        : QStringLiteral("transformers cooling");
      }
    }
  }
  return HelpDialoog::eventFilter(doel, e);
}

TKabelu6_al_form& Kabelu6_al_form() {
  if (!het_form) {
    het_form = new TKabelu6_al_form;
    QObject::connect(het_form, &QObject::destroyed, [] { het_form = nullptr; });
  }
  return *het_form;
}

void installeer_kabelu6_form() {
  installeer_kastventilatie_scherm(&qt_scherm);
  vensterkoppelingen.toon_ventilatie = toon_kabelu6;
}

void toon_kabelu6() {
  TKabelu6_al_form& f = Kabelu6_al_form();
  installeer_kastventilatie_scherm(&qt_scherm);
  if (f.isVisible()) {
    f.raise();
    f.activateWindow();
    f.FormActivate();
    return;
  }
  f.show();
  f.raise();
  f.activateWindow();
}
