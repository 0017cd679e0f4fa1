#include "dialogs/protection/veiligheidgegevens_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/instellingen.h"
#include "dialogs/bediening_form.h"
#include "common/schermmaat.h"
#include "help/helpinfo.h"
#include "texts/apparaatteksten.h"
#include "texts/schermteksten.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int vormkleur = 15724527;  // $EFEFEF
constexpr int rij_hoogte = 24;
constexpr int label_links = 8, label_breedte = 262, veld_links = 274, veld_breedte = 118, eenheid_links = 398;
constexpr int paneel_breedte = 560, plaatjes_breedte = 190;

TEdit_veiligheidgegevens_al_form* het_form = nullptr;

class QtVeiligheidgegevensScherm final : public VeiligheidgegevensScherm {
 public:
  int toon(VeiligheidgegevensVenster&) override { return Edit_veiligheidgegevens_al_form().toon(); }
};
QtVeiligheidgegevensScherm qt_scherm;

QLabel* label(QWidget* ouder, const char* naam, int links = label_links, int breedte = label_breedte) {
  QLabel* l = maak<QLabel>(ouder, naam);
  plaats(l, links, 0, breedte, 18);
  return l;
}
QComboBox* combo(QWidget* ouder, const char* naam, bool typbaar = false, int breedte = veld_breedte) {
  auto* c = maak<QComboBox>(ouder, naam);
  c->setEditable(typbaar);
  plaats(c, veld_links, 0, breedte, 21);
  return c;
}
QLineEdit* edit(QWidget* ouder, const char* naam, int breedte = veld_breedte) {
  auto* e = maak<QLineEdit>(ouder, naam);
  plaats(e, veld_links, 0, breedte, 21);
  return e;
}
QLabel* eenheid(QWidget* ouder, const char* naam) {
  return label(ouder, naam, eenheid_links, paneel_breedte - eenheid_links - 8);
}

}  // namespace

TEdit_veiligheidgegevens_al_form::TEdit_veiligheidgegevens_al_form(QWidget* parent)
    : HelpDialoog(parent, Qt::Tool), v_(veiligheidgegevens_venster) {
  setObjectName(QStringLiteral("TEdit_veiligheidgegevens_al_form"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_vensterkleur(this, vormkleur);
  setModal(true);

  L_typebeveiliging1 = label(this, "L_typebeveiliging1", 16, 150);
  L_typebeveiliging1->move(schaal(16), schaal(12));
  L_typebeveiliging2 = label(this, "L_typebeveiliging2", 170, 330);
  L_typebeveiliging2->move(schaal(170), schaal(12));
  L_typebeveiliging2->setFont(qt_font(QStringLiteral("Arial"), 10, true));
  IMG_copytoclipboard = maak<QLabel>(this, "IMG_copytoclipboard");
  plaats(IMG_copytoclipboard, 470, 10, 16, 16);
  {
    // Two overlapping sheets: the usual sign for "copy".
    QPixmap kopie(schaal(16), schaal(16));
    kopie.fill(Qt::transparent);
    QPainter p(&kopie);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    const int z = schaal(16);
    p.drawRect(z / 8, z / 8, z / 2, z * 5 / 8);
    p.drawRect(z * 3 / 8, z / 4, z / 2, z * 5 / 8);
    IMG_copytoclipboard->setPixmap(kopie);
  }
  IMG_copytoclipboard->setCursor(Qt::PointingHandCursor);
  IMG_is_favoriet_veiligheid = maak<QLabel>(this, "IMG_is_favoriet_veiligheid");
  plaats(IMG_is_favoriet_veiligheid, 536, 6, 24, 24);
  IMG_is_favoriet_veiligheid->setScaledContents(true);
  IMG_is_favoriet_veiligheid->setCursor(Qt::PointingHandCursor);
  L_omschr_lang = label(this, "L_omschr_lang", 16, 544);
  plaats(L_omschr_lang, 16, 34, 544, 32);
  L_omschr_lang->setWordWrap(true);
  L_omschr_lang->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  L_laatstewijziging1 = label(this, "L_laatstewijziging1", 16, 150);
  L_laatstewijziging1->move(schaal(16), schaal(70));
  L_laatstewijziging2 = label(this, "L_laatstewijziging2", 170, 200);
  L_laatstewijziging2->move(schaal(170), schaal(70));

  P_geel = maak<QFrame>(this, "P_geel");
  P_geel->setFrameShape(QFrame::Panel);
  P_geel->setFrameShadow(QFrame::Raised);
  plaats(P_geel, 8, 94, paneel_breedte, 600);
  QWidget* p = P_geel;

  L_thermisch_instelbaar1 = label(p, "L_thermisch_instelbaar1");
  CbB_thermisch_instelbaar = combo(p, "CbB_thermisch_instelbaar");
  L_thermisch_tolerantie1 = label(p, "L_thermisch_tolerantie1");
  E_thermisch_tolerantie = edit(p, "E_thermisch_tolerantie");
  L_thermisch_tolerantie2 = eenheid(p, "L_thermisch_tolerantie2");
  L_magnInstelbaar1 = label(p, "L_magnInstelbaar1");
  L_magnInstelbaar2 = label(p, "L_magnInstelbaar2", veld_links, paneel_breedte - veld_links - 8);
  L_magnInstelbaar3 = label(p, "L_magnInstelbaar3");
  CbB_fuse_magnetisch = combo(p, "CbB_fuse_magnetisch", true);
  L_magnInstelbaar4 = eenheid(p, "L_magnInstelbaar4");
  L_magnetisch_tolerantie1 = label(p, "L_magnetisch_tolerantie1");
  E_magnetisch_tolerantie = edit(p, "E_magnetisch_tolerantie");
  L_magnetisch_tolerantie2 = eenheid(p, "L_magnetisch_tolerantie2");
  L_elektronisch1 = label(p, "L_elektronisch1");
  L_elektronisch2 = label(p, "L_elektronisch2", veld_links, veld_breedte);
  L_instantaneous1 = label(p, "L_instantaneous1");
  CbB_instantaneous = combo(p, "CbB_instantaneous");
  L_instantaneous3 = label(p, "L_instantaneous3");
  E_fuse_instantaneous = edit(p, "E_fuse_instantaneous");
  L_instantaneous4 = eenheid(p, "L_instantaneous4");
  L_instantaneous_tolerantie1 = label(p, "L_instantaneous_tolerantie1");
  E_instantaneous_tolerantie = edit(p, "E_instantaneous_tolerantie");
  L_instantaneous_tolerantie2 = eenheid(p, "L_instantaneous_tolerantie2");
  L_max_kortsluittijd1 = label(p, "L_max_kortsluittijd1", label_links, 210);
  L_max_kortsluittijd1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  L_max_kortsluittijd_ster = label(p, "L_max_kortsluittijd_ster", 220, 10);
  L_max_kortsluittijd_ster->setText(QStringLiteral("*"));
  B_tonen_info_kortsluiting_mag_langere_tijd_staan =
      maak<QPushButton>(p, "B_tonen_info_kortsluiting_mag_langere_tijd_staan", QStringLiteral("i"));
  plaats(B_tonen_info_kortsluiting_mag_langere_tijd_staan, 248, 0, 20, 20);
  B_tonen_info_kortsluiting_mag_langere_tijd_staan->setAutoDefault(false);
  CbB_max_kortsluittijd = combo(p, "CbB_max_kortsluittijd", true);
  L_max_kortsluittijd2 = eenheid(p, "L_max_kortsluittijd2");
  L_limiterend1 = label(p, "L_limiterend1");
  CbB_limiterend = combo(p, "CbB_limiterend");
  L_limiterend_ingesteldewaarde1 = label(p, "L_limiterend_ingesteldewaarde1");
  E_limiterend_ingesteldewaarde = edit(p, "E_limiterend_ingesteldewaarde");
  L_limiterend_ingesteldewaarde2 = eenheid(p, "L_limiterend_ingesteldewaarde2");
  L_aarddet = label(p, "L_aarddet");
  CbB_met_aardlek = combo(p, "CbB_met_aardlek");
  L_magnvertraagd1 = label(p, "L_magnvertraagd1");
  CbB_magnvertraagd = combo(p, "CbB_magnvertraagd");
  L_tripclass1 = label(p, "L_tripclass1");
  CbB_tripclass = combo(p, "CbB_tripclass");
  L_tripclass2 = eenheid(p, "L_tripclass2");
  L_inversetype = label(p, "L_inversetype", label_links, 150);
  CbB_inversetimetype = combo(p, "CbB_inversetimetype");
  plaats(CbB_inversetimetype, 160, 0, paneel_breedte - 170, 21);
  L_inverse_K_waarde1 = label(p, "L_inverse_K_waarde1");
  E_inverse_K_waarde = edit(p, "E_inverse_K_waarde");
  L_Tr_timeshift1 = label(p, "L_Tr_timeshift1");
  E_Tr_timeshift = edit(p, "E_Tr_timeshift");
  L_Tr_timeshift2 = eenheid(p, "L_Tr_timeshift2");
  L_InN50prcnt = label(p, "L_InN50prcnt");
  CbB_InN50prcnt = combo(p, "CbB_InN50prcnt");
  L_automaat_is_DC_geschikt = label(p, "L_automaat_is_DC_geschikt");
  CbB_automaat_is_DC_geschikt = combo(p, "CbB_automaat_is_DC_geschikt");
  L_automaat_is_n50Hz_geschikt = label(p, "L_automaat_is_n50Hz_geschikt");
  CbB_automaat_is_n50Hz_geschikt = combo(p, "CbB_automaat_is_n50Hz_geschikt");
  L_temp_panel1 = label(p, "L_temp_panel1", label_links, 230);
  L_temp_panel_ster = label(p, "L_temp_panel_ster", 240, 10);
  L_temp_panel_ster->setText(QStringLiteral("*"));
  CbB_temp_panel = combo(p, "CbB_temp_panel", true);
  L_temp_panel2 = eenheid(p, "L_temp_panel2");
  L_defaulttemp_veiligheid1 = label(p, "L_defaulttemp_veiligheid1");
  E_defaulttemp_veiligheid = edit(p, "E_defaulttemp_veiligheid");
  L_defaulttemp_veiligheid2 = eenheid(p, "L_defaulttemp_veiligheid2");
  L_temp_panel_gecompenseerd = label(p, "L_temp_panel_gecompenseerd");
  CbB_temp_panel_gecompenseerd = combo(p, "CbB_temp_panel_gecompenseerd");
  L_automaten_extendedrange = label(p, "L_automaten_extendedrange");
  CB_automaten_extendedrange = maak<QCheckBox>(p, "CB_automaten_extendedrange");
  plaats(CB_automaten_extendedrange, veld_links, 0, 20, 20);
  CB_automaten_tegen_elkaar = maak<QCheckBox>(p, "CB_automaten_tegen_elkaar");
  plaats(CB_automaten_tegen_elkaar, label_links, 0, 262, 20);
  CB_arceren = maak<QCheckBox>(p, "CB_arceren");
  plaats(CB_arceren, veld_links, 0, paneel_breedte - veld_links - 8, 20);
  L_info = label(p, "L_info", label_links, 10);
  L_info->setText(QStringLiteral("*"));
  L_info_ster = label(p, "L_info_ster", 20, 10);
  L_info_ster->hide();
  L_info_niet_op_bevapp = label(p, "L_info_niet_op_bevapp", 20, paneel_breedte - 30);
  L_note = label(p, "L_note", label_links, paneel_breedte - 16);
  E_note1 = edit(p, "E_note1", paneel_breedte - 60);
  E_note2 = edit(p, "E_note2", paneel_breedte - 60);
  E_note3 = edit(p, "E_note3", paneel_breedte - 60);
  L_note1 = label(p, "L_note1", paneel_breedte - 44, 36);
  L_note2 = label(p, "L_note2", paneel_breedte - 44, 36);
  L_note3 = label(p, "L_note3", paneel_breedte - 44, 36);
  for (QLineEdit* e : {E_note1, E_note2, E_note3}) e->move(schaal(label_links), 0);

  // Rows top to bottom; a row whose controls are all hidden takes no room.
  rijen_ = {
      {L_thermisch_instelbaar1, CbB_thermisch_instelbaar},
      {L_thermisch_tolerantie1, E_thermisch_tolerantie, L_thermisch_tolerantie2},
      {L_magnInstelbaar1, L_magnInstelbaar2},
      {L_magnInstelbaar3, CbB_fuse_magnetisch, L_magnInstelbaar4},
      {L_magnetisch_tolerantie1, E_magnetisch_tolerantie, L_magnetisch_tolerantie2},
      {L_elektronisch1, L_elektronisch2},
      {L_instantaneous1, CbB_instantaneous},
      {L_instantaneous3, E_fuse_instantaneous, L_instantaneous4},
      {L_instantaneous_tolerantie1, E_instantaneous_tolerantie, L_instantaneous_tolerantie2},
      {L_max_kortsluittijd1, L_max_kortsluittijd_ster, B_tonen_info_kortsluiting_mag_langere_tijd_staan,
       CbB_max_kortsluittijd, L_max_kortsluittijd2},
      {L_limiterend1, CbB_limiterend},
      {L_limiterend_ingesteldewaarde1, E_limiterend_ingesteldewaarde, L_limiterend_ingesteldewaarde2},
      {L_aarddet, CbB_met_aardlek},
      {L_magnvertraagd1, CbB_magnvertraagd},
      {L_tripclass1, CbB_tripclass, L_tripclass2},
      {L_inversetype, CbB_inversetimetype},
      {L_inverse_K_waarde1, E_inverse_K_waarde},
      {L_Tr_timeshift1, E_Tr_timeshift, L_Tr_timeshift2},
      {L_InN50prcnt, CbB_InN50prcnt},
      {L_automaat_is_DC_geschikt, CbB_automaat_is_DC_geschikt},
      {L_automaat_is_n50Hz_geschikt, CbB_automaat_is_n50Hz_geschikt},
      {L_temp_panel1, L_temp_panel_ster, CbB_temp_panel, L_temp_panel2},
      {L_defaulttemp_veiligheid1, E_defaulttemp_veiligheid, L_defaulttemp_veiligheid2},
      {L_temp_panel_gecompenseerd, CbB_temp_panel_gecompenseerd},
      {L_automaten_extendedrange, CB_automaten_extendedrange},
      {CB_automaten_tegen_elkaar, CB_arceren},
      {L_info, L_info_ster, L_info_niet_op_bevapp},
      {L_note},
      {E_note1, L_note1},
      {E_note2, L_note2},
      {E_note3, L_note3},
  };

  P_panel_image = maak<QFrame>(this, "P_panel_image");
  plaats(P_panel_image, 8 + paneel_breedte + 8, 94, plaatjes_breedte, 600);
  Image1 = maak<QLabel>(P_panel_image, "Image1");
  plaats(Image1, 4, 4, plaatjes_breedte - 8, 160);
  Image2 = maak<QLabel>(P_panel_image, "Image2");
  plaats(Image2, 4, 172, plaatjes_breedte - 8, 160);
  for (QLabel* l : {Image1, Image2}) {
    l->setScaledContents(true);
    l->setCursor(Qt::PointingHandCursor);
  }
  L_terinfo_klikken_op_plaatjes = label(P_panel_image, "L_terinfo_klikken_op_plaatjes", 4, plaatjes_breedte - 8);
  L_terinfo_klikken_op_plaatjes->move(schaal(4), schaal(340));
  L_terinfo_klikken_op_plaatjes->setWordWrap(true);
  L_terinfo_klikken_op_plaatjes->resize(L_terinfo_klikken_op_plaatjes->width(), schaal(40));

  B_default_settings = maak<QPushButton>(this, "B_default_settings");
  B_vorig = maak<QPushButton>(this, "B_vorig");
  B_cancel = maak<QPushButton>(this, "B_cancel");
  B_close = maak<QPushButton>(this, "B_close");
  for (QPushButton* b : {B_default_settings, B_vorig, B_cancel, B_close}) b->setAutoDefault(false);
  B_close->setDefault(true);
  volle_breedte_ = schaal(8 + paneel_breedte + 8 + plaatjes_breedte + 8);

  koppel_sluitknoppen(this, B_close, B_cancel, [this] { lees_form(); });
  connect(B_default_settings, &QPushButton::clicked, this,
          [this] { handel(veiligheidgegevens_B_default_settingsClick); });
  connect(B_vorig, &QPushButton::clicked, this, [this] { handel(veiligheidgegevens_B_vorigClick); });
  connect(CbB_limiterend, &QComboBox::activated, this, [this] { handel(veiligheidgegevens_CbB_limiterendChange); });
  connect(CbB_instantaneous, &QComboBox::activated, this,
          [this] { handel(veiligheidgegevens_CbB_instantaneousChange); });
  connect(CbB_inversetimetype, &QComboBox::activated, this,
          [this] { handel(veiligheidgegevens_CbB_inversetimetypeChange); });
  connect(CbB_max_kortsluittijd, &QComboBox::activated, this,
          [this] { handel(veiligheidgegevens_CbB_max_kortsluittijdChange); });
  connect(B_tonen_info_kortsluiting_mag_langere_tijd_staan, &QPushButton::clicked, this,
          [] { veiligheidgegevens_B_infoClick(); });
  const std::pair<QLineEdit*, int> notities[] = {{E_note1, 1}, {E_note2, 2}, {E_note3, 3}};
  for (const auto& [e, nr] : notities)
    connect(e, &QLineEdit::textEdited, this, [this, nr = nr] { handel([nr] { veiligheidgegevens_E_noteChange(nr); }); });

  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // Curve 19 has no name; its entry stays so that the later entries keep their curve numbers.
  registreer_tekstbouwer(QStringLiteral("inverse_curve"), [](const QString& a) {
    const int curve = a.toInt();
    return curve == 19 ? QStringLiteral("-") : geef_inverse_curve(curve);
  });
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TEdit_veiligheidgegevens_al_form::plaats_rijen() {
  int y = 6;
  for (const auto& rij : rijen_) {
    bool zichtbaar = false;
    for (QWidget* w : rij) zichtbaar = zichtbaar || w->isVisibleTo(this);
    if (!zichtbaar) continue;
    for (QWidget* w : rij) w->move(w->x(), schaal(y) + (qobject_cast<QLabel*>(w) ? schaal(2) : 0));
    y += rij_hoogte;
  }
  // The star labels stand right behind their labels, whatever the language made of them.
  for (auto [ster, l] : {std::pair{L_max_kortsluittijd_ster, L_max_kortsluittijd1},
                         std::pair{L_temp_panel_ster, L_temp_panel1}}) {
    const int breedte = std::min(l->fontMetrics().horizontalAdvance(l->text()), l->width());
    ster->move(l->x() + breedte + 2, ster->y());
  }
  P_geel->resize(P_geel->width(), schaal(y + 6));
  const int onder = P_geel->geometry().bottom() + schaal(10);
  B_default_settings->setGeometry(schaal(8), onder, schaal(130), schaal(27));
  B_vorig->setGeometry(schaal(146), onder, schaal(90), schaal(27));
  const int breedte = v_.met_plaatjes ? volle_breedte_ : schaal(8 + paneel_breedte + 8);
  B_close->setGeometry(breedte - schaal(8 + 110), onder, schaal(110), schaal(27));
  B_cancel->setGeometry(breedte - schaal(8 + 110 + 8 + 110), onder, schaal(110), schaal(27));
  P_panel_image->resize(P_panel_image->width(), P_geel->height());
  setFixedSize(breedte, onder + schaal(27 + 10));
}

void TEdit_veiligheidgegevens_al_form::zet_ster() {
  QPixmap ster(plaatjesmap + QLatin1Char('/') +
               (v_.favoriet ? QStringLiteral("Favorite_on.png") : QStringLiteral("Favorite_off.png")));
  IMG_is_favoriet_veiligheid->setProperty("plaatje", v_.favoriet ? QStringLiteral("Favorite_on.png")
                                                                 : QStringLiteral("Favorite_off.png"));
  if (!ster.isNull()) IMG_is_favoriet_veiligheid->setPixmap(ster);
}

void TEdit_veiligheidgegevens_al_form::vul_form() {
  zet_vensterkleur(P_geel, v_.paneelkleur);
  vul_bedieningen(this, v_.bedieningen);
  P_panel_image->setVisible(v_.met_plaatjes);
  toon_typeplaatjes(Image1, v_.Image1, Image2, v_.Image2);
  IMG_copytoclipboard->move(L_typebeveiliging2->x() +
                                std::min(L_typebeveiliging2->fontMetrics().horizontalAdvance(L_typebeveiliging2->text()),
                                         L_typebeveiliging2->width()) +
                                schaal(7),
                            IMG_copytoclipboard->y());
  zet_ster();
  plaats_rijen();
}

void TEdit_veiligheidgegevens_al_form::lees_form() {
  lees_bedieningen(this, v_.bedieningen);
}

template <class F>
void TEdit_veiligheidgegevens_al_form::handel(F handler) {
  lees_form();
  handler();
  vul_form();
}

int TEdit_veiligheidgegevens_al_form::toon() {
  vul_form();
  if (QWidget* actief = findChild<QWidget*>(v_.actief)) actief->setFocus();
  const int resultaat = exec();
  if (resultaat == 1) lees_form();
  return resultaat == 1 ? 1 : 2;
}

bool TEdit_veiligheidgegevens_al_form::eventFilter(QObject* doel, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    if (doel == IMG_is_favoriet_veiligheid) handel(veiligheidgegevens_IMG_is_favoriet_veiligheidClick);
    if (doel == IMG_copytoclipboard) veiligheidgegevens_IMG_copytoclipboardClick();
    if (doel == Image1) veiligheidgegevens_ImageClick(1);
    if (doel == Image2) veiligheidgegevens_ImageClick(2);
  }
  if (e->type() == QEvent::Enter) {
    wis_helpinfo();
    const QString tag = veiligheidgegevens_helptag(doel->objectName());
    if (!tag.isEmpty()) helpinfo.item_tag = tag;
  }
  return HelpDialoog::eventFilter(doel, e);
}

TEdit_veiligheidgegevens_al_form& Edit_veiligheidgegevens_al_form() {
  return enige_form(het_form);
}

void installeer_veiligheidgegevens_form() {
  installeer_veiligheidgegevens_scherm(&qt_scherm);
}
