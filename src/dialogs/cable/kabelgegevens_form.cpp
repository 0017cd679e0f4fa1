#include "dialogs/cable/kabelgegevens_form.h"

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

#include "app/kabelu1_invoer.h"
#include "common/instellingen.h"
#include "dialogs/bediening_form.h"
#include "common/schermmaat.h"
#include "common/woorden.h"
#include "dialogs/beschikbaar.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

namespace {

constexpr int rij_hoogte = 24;
constexpr int label_links = 8, label_breedte = 190, veld_links = 200, veld_breedte = 220, eenheid_links = 426;
constexpr int paneel_breedte = 480, plaatjes_breedte = 200;
constexpr int paneel_boven = 160;

TEdit_kabelgegevens_al_form* het_form = nullptr;

class QtKabelgegevensScherm final : public KabelgegevensScherm {
 public:
  int toon(KabelgegevensVenster&) override { return Edit_kabelgegevens_al_form().toon(); }
};
QtKabelgegevensScherm qt_scherm;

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
  return label(ouder, naam, eenheid_links, paneel_breedte - eenheid_links - 6);
}
// A caption and its value on the form above the panel.
QLabel* kop(QWidget* ouder, const char* naam, int links, int boven, int breedte, bool vet = false) {
  QLabel* l = maak<QLabel>(ouder, naam);
  plaats(l, links, boven, breedte, 18);
  if (vet) l->setFont(qt_font(QStringLiteral("Arial"), 10, true));
  return l;
}


}  // namespace

TEdit_kabelgegevens_al_form::TEdit_kabelgegevens_al_form(QWidget* parent)
    : HelpDialoog(parent, Qt::Tool), v_(kabelgegevens_venster) {
  setObjectName(QStringLiteral("TEdit_kabelgegevens_al_form"));
  setWindowTitle(QStringLiteral("  Informatie en instellingen geselecteerde kabel"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_vensterkleur(this, kabelgegevens_vormkleur);
  setModal(true);

  L_kabelcode1 = kop(this, "L_kabelcode1", 16, 12, 120);
  L_kabelcode2 = kop(this, "L_kabelcode2", 140, 10, 330, true);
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
  IMG_is_favoriet_kabel = maak<QLabel>(this, "IMG_is_favoriet_kabel");
  plaats(IMG_is_favoriet_kabel, paneel_breedte - 18, 6, 24, 24);
  IMG_is_favoriet_kabel->setScaledContents(true);
  IMG_is_favoriet_kabel->setCursor(Qt::PointingHandCursor);
  L_omschr_lang = kop(this, "L_omschr_lang", 16, 32, paneel_breedte - 8);
  plaats(L_omschr_lang, 16, 32, paneel_breedte - 8, 32);
  L_omschr_lang->setWordWrap(true);
  L_omschr_lang->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  L_laatstewijziging1 = kop(this, "L_laatstewijziging1", 16, 68, 120);
  L_laatstewijziging2 = kop(this, "L_laatstewijziging2", 140, 68, 200);
  L_kern1 = kop(this, "L_kern1", 16, 86, 120);
  L_kern2 = kop(this, "L_kern2", 140, 86, 200);
  L_isolatie1 = kop(this, "L_isolatie1", 16, 104, 120);
  L_isolatie2 = kop(this, "L_isolatie2", 140, 104, 200);
  L_sheath1 = kop(this, "L_sheath1", 16, 122, 120);
  L_sheath2 = kop(this, "L_sheath2", 140, 122, 200);
  L_afgeschermd1 = kop(this, "L_afgeschermd1", 16, 140, 120);
  L_afgeschermd2 = kop(this, "L_afgeschermd2", 140, 140, 200);

  Panel1 = maak<QFrame>(this, "Panel1");
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  plaats(Panel1, 8, paneel_boven, paneel_breedte, 500);
  QWidget* p = Panel1;

  L_afscherming = label(p, "L_afscherming", label_links, label_breedte - 28);
  B_afscherming_info = maak<QPushButton>(p, "B_afscherming_info", QStringLiteral("i"));
  plaats(B_afscherming_info, veld_links - 24, 0, 20, 20);
  B_afscherming_info->setAutoDefault(false);
  CbB_afscherming = combo(p, "CbB_afscherming");
  L_afgeschermdvastedoorsnede1 = label(p, "L_afgeschermdvastedoorsnede1");
  CbB_afgeschermdvastedoorsnede = combo(p, "CbB_afgeschermdvastedoorsnede", false, 90);
  L_afgeschermdvastedoorsnede2 = label(p, "L_afgeschermdvastedoorsnede2", veld_links + 96, 60);
  L_afgeschermdvastedoorsnedemateriaal = label(p, "L_afgeschermdvastedoorsnedemateriaal");
  CbB_afgeschermdvastedoorsnedemateriaal = combo(p, "CbB_afgeschermdvastedoorsnedemateriaal", false, 120);
  L_beschermingsader = label(p, "L_beschermingsader");
  CbB_aarde = combo(p, "CbB_aarde");
  L_aardevastedoorsnede1 = label(p, "L_aardevastedoorsnede1");
  CbB_aardevastedoorsnede = combo(p, "CbB_aardevastedoorsnede", false, 90);
  L_aardevastedoorsnede2 = label(p, "L_aardevastedoorsnede2", veld_links + 96, 60);
  L_nulader = label(p, "L_nulader");
  CbB_nul = combo(p, "CbB_nul");
  L_nulvastedoorsnede1 = label(p, "L_nulvastedoorsnede1");
  CbB_nulvastedoorsnede = combo(p, "CbB_nulvastedoorsnede", false, 90);
  L_nulvastedoorsnede2 = label(p, "L_nulvastedoorsnede2", veld_links + 96, 60);
  L_een_aderig = label(p, "L_een_aderig");
  CbB_een_aderig = combo(p, "CbB_een_aderig");
  L_flexibel = label(p, "L_flexibel");
  CbB_flexibel = combo(p, "CbB_flexibel");
  L_gearmeerd = label(p, "L_gearmeerd");
  CbB_gearmeerd = combo(p, "CbB_gearmeerd");
  L_max_core_temp1 = label(p, "L_max_core_temp1");
  CbB_max_core_temp = combo(p, "CbB_max_core_temp", true);
  L_max_core_temp2 = eenheid(p, "L_max_core_temp2");
  L_fb_ja_nee = label(p, "L_fb_ja_nee");
  CbB_is_fb = combo(p, "CbB_is_fb");
  L_millikencompensatie = label(p, "L_millikencompensatie");
  CbB_millikencompensatie = combo(p, "CbB_millikencompensatie", false, 90);
  L_vertind = label(p, "L_vertind");
  CbB_vertind = combo(p, "CbB_vertind");
  L_isolatie_extra = label(p, "L_isolatie_extra");
  CbB_isolatie_extra = combo(p, "CbB_isolatie_extra");
  CB_mantelparameters = maak<QCheckBox>(p, "CB_mantelparameters");
  plaats(CB_mantelparameters, label_links, 0, paneel_breedte - 20, 20);
  CB_voldoet_aan_iec60228 = maak<QCheckBox>(p, "CB_voldoet_aan_iec60228");
  plaats(CB_voldoet_aan_iec60228, label_links, 0, paneel_breedte - 20, 20);
  L_20000h1 = label(p, "L_20000h1");
  E_20000h = edit(p, "E_20000h", 90);
  L_20000h2 = label(p, "L_20000h2", veld_links + 96, 60);
  L_DoPnr = label(p, "L_DoPnr");
  E_DoPnr = edit(p, "E_DoPnr");
  L_kabelomschr = label(p, "L_kabelomschr");
  E_kabelomschr = edit(p, "E_kabelomschr", paneel_breedte - veld_links - 10);

  rijen_ = {
      {L_afscherming, B_afscherming_info, CbB_afscherming},
      {L_afgeschermdvastedoorsnede1, CbB_afgeschermdvastedoorsnede, L_afgeschermdvastedoorsnede2},
      {L_afgeschermdvastedoorsnedemateriaal, CbB_afgeschermdvastedoorsnedemateriaal},
      {L_beschermingsader, CbB_aarde},
      {L_aardevastedoorsnede1, CbB_aardevastedoorsnede, L_aardevastedoorsnede2},
      {L_nulader, CbB_nul},
      {L_nulvastedoorsnede1, CbB_nulvastedoorsnede, L_nulvastedoorsnede2},
      {L_een_aderig, CbB_een_aderig},
      {L_flexibel, CbB_flexibel},
      {L_gearmeerd, CbB_gearmeerd},
      {L_max_core_temp1, CbB_max_core_temp, L_max_core_temp2},
      {L_fb_ja_nee, CbB_is_fb},
      {L_millikencompensatie, CbB_millikencompensatie},
      {L_vertind, CbB_vertind},
      {L_isolatie_extra, CbB_isolatie_extra},
      {CB_mantelparameters},
      {CB_voldoet_aan_iec60228},
      {L_20000h1, E_20000h, L_20000h2},
      {L_DoPnr, E_DoPnr},
      {L_kabelomschr, E_kabelomschr},
  };

  P_panel_image = maak<QFrame>(this, "P_panel_image");
  plaats(P_panel_image, 8 + paneel_breedte + 8, paneel_boven, plaatjes_breedte, 500);
  Image1 = maak<QLabel>(P_panel_image, "Image1");
  plaats(Image1, 4, 4, plaatjes_breedte - 8, 160);
  Image2 = maak<QLabel>(P_panel_image, "Image2");
  plaats(Image2, 4, 172, plaatjes_breedte - 8, 160);
  for (QLabel* l : {Image1, Image2}) {
    l->setScaledContents(true);
    l->setCursor(Qt::PointingHandCursor);
  }
  L_terinfo_klikken_op_plaatjes = label(P_panel_image, "L_terinfo_klikken_op_plaatjes", 4, plaatjes_breedte - 8);
  L_terinfo_klikken_op_plaatjes->setWordWrap(true);
  L_terinfo_klikken_op_plaatjes->resize(L_terinfo_klikken_op_plaatjes->width(), schaal(48));
  L_terinfo_klikken_op_plaatjes->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  B_default_settings = maak<QPushButton>(this, "B_default_settings");
  B_vorig = maak<QPushButton>(this, "B_vorig");
  B_cancel = maak<QPushButton>(this, "B_cancel");
  B_close = maak<QPushButton>(this, "B_close");
  for (QPushButton* b : {B_default_settings, B_vorig, B_cancel, B_close}) b->setAutoDefault(false);
  B_close->setDefault(true);

  koppel_sluitknoppen(this, B_close, B_cancel, [this] { lees_form(); });
  connect(B_default_settings, &QPushButton::clicked, this, [this] { handel(kabelgegevens_B_default_settingsClick); });
  connect(B_vorig, &QPushButton::clicked, this, [this] { handel(kabelgegevens_B_vorigClick); });
  connect(B_afscherming_info, &QPushButton::clicked, this, [] { kabelgegevens_B_afscherming_infoClick(); });
  connect(CbB_afscherming, &QComboBox::activated, this, [this] { handel(kabelgegevens_CbB_afschermingChange); });
  connect(CbB_aarde, &QComboBox::activated, this, [this] { handel(kabelgegevens_CbB_aardeChange); });
  connect(CbB_nul, &QComboBox::activated, this, [this] { handel(kabelgegevens_CbB_nulChange); });
  connect(CB_mantelparameters, &QCheckBox::clicked, this, [this] { handel(kabelgegevens_CB_mantelparametersClick); });

  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

// The maximum-temperature list follows the unit: the screen texts give it in °C, °F has its own steps.
void TEdit_kabelgegevens_al_form::zet_temperatuurlijst() {
  const QSignalBlocker blok(CbB_max_core_temp);
  if (eenheden_metrisch) {
    if (CbB_max_core_temp->count() > 1 && CbB_max_core_temp->itemText(1) != QStringLiteral(" 85")) return;
    if (temperaturen_metrisch_.isEmpty()) return;
    CbB_max_core_temp->clear();
    CbB_max_core_temp->addItems(temperaturen_metrisch_);
    return;
  }
  if (CbB_max_core_temp->count() > 1 && CbB_max_core_temp->itemText(1) == QStringLiteral(" 85")) return;
  temperaturen_metrisch_.clear();
  for (int i = 0; i < CbB_max_core_temp->count(); ++i) temperaturen_metrisch_ << CbB_max_core_temp->itemText(i);
  const QString eerste = CbB_max_core_temp->count() > 0 ? CbB_max_core_temp->itemText(0) : QString();
  CbB_max_core_temp->clear();
  CbB_max_core_temp->addItems(imperiale_lijst(Eenheidslijst::max_core_temp, eerste));
}

void TEdit_kabelgegevens_al_form::plaats_rijen() {
  int y = 6;
  for (const auto& rij : rijen_) {
    bool zichtbaar = false;
    for (QWidget* w : rij) zichtbaar = zichtbaar || w->isVisibleTo(this);
    if (!zichtbaar) continue;
    for (QWidget* w : rij) w->move(w->x(), schaal(y) + (qobject_cast<QLabel*>(w) ? schaal(2) : 0));
    y += rij_hoogte;
  }
  Panel1->resize(Panel1->width(), schaal(y + 6));
  const int onder = Panel1->geometry().bottom() + schaal(10);
  B_default_settings->setGeometry(schaal(8), onder, schaal(150), schaal(27));
  B_vorig->setGeometry(schaal(164), onder, schaal(100), schaal(27));
  const int breedte = v_.met_plaatjes ? schaal(8 + paneel_breedte + 8 + plaatjes_breedte + 8)
                                      : schaal(8 + paneel_breedte + 8);
  B_close->setGeometry(breedte - schaal(8 + 100), onder, schaal(100), schaal(27));
  B_cancel->setGeometry(breedte - schaal(8 + 100 + 8 + 100), onder, schaal(100), schaal(27));
  P_panel_image->resize(P_panel_image->width(), Panel1->height());
  setFixedSize(breedte, onder + schaal(27 + 10));
}

void TEdit_kabelgegevens_al_form::zet_ster() {
  const QString naam = v_.favoriet ? QStringLiteral("Favorite_on.png") : QStringLiteral("Favorite_off.png");
  IMG_is_favoriet_kabel->setProperty("plaatje", naam);
  const QPixmap ster(plaatjesmap + QLatin1Char('/') + naam);
  if (!ster.isNull()) IMG_is_favoriet_kabel->setPixmap(ster);
}

void TEdit_kabelgegevens_al_form::vul_form() {
  zet_temperatuurlijst();
  zet_vensterkleur(Panel1, v_.paneelkleur);
  vul_bedieningen(this, v_.bedieningen);
  P_panel_image->setVisible(v_.met_plaatjes);
  toon_typeplaatjes(Image1, v_.Image1, Image2, v_.Image2);
  const QLabel* laatste = Image2->isVisibleTo(this) ? Image2 : Image1;
  L_terinfo_klikken_op_plaatjes->move(schaal(4), laatste->geometry().bottom() + schaal(8));
  const int naam_breedte =
      std::min(L_kabelcode2->fontMetrics().horizontalAdvance(L_kabelcode2->text()), L_kabelcode2->width());
  IMG_copytoclipboard->move(L_kabelcode2->x() + naam_breedte + schaal(7), IMG_copytoclipboard->y());
  zet_ster();
  plaats_rijen();
}

void TEdit_kabelgegevens_al_form::lees_form() {
  lees_bedieningen(this, v_.bedieningen);
}

template <class F>
void TEdit_kabelgegevens_al_form::handel(F handler) {
  lees_form();
  handler();
  vul_form();
}

int TEdit_kabelgegevens_al_form::toon() {
  vul_form();
  if (QWidget* actief = findChild<QWidget*>(v_.actief)) actief->setFocus();
  const int resultaat = exec();
  if (resultaat == 1) lees_form();
  return resultaat == 1 ? 1 : 2;
}

bool TEdit_kabelgegevens_al_form::eventFilter(QObject* doel, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    if (doel == IMG_is_favoriet_kabel) handel(kabelgegevens_IMG_is_favoriet_kabelClick);
    if (doel == IMG_copytoclipboard) kabelgegevens_IMG_copytoclipboardClick();
    if (doel == Image1) handel([] { kabelgegevens_ImageClick(1); });
    if (doel == Image2) handel([] { kabelgegevens_ImageClick(2); });
  }
  if (e->type() == QEvent::Enter) kabelgegevens_zet_help(doel->objectName());
  return HelpDialoog::eventFilter(doel, e);
}

TEdit_kabelgegevens_al_form& Edit_kabelgegevens_al_form() {
  return enige_form(het_form);
}

void zet_kleur_kabelgegevens_form() {
  zet_vensterkleur(&Edit_kabelgegevens_al_form(), kabelgegevens_vormkleur);
}

void installeer_kabelgegevens_form(bool aan) {
  installeer_kabelgegevens_scherm(aan ? &qt_scherm : nullptr);
  zet_dialoog_beschikbaar(QStringLiteral("edit_kabelgegevens"), aan);
}
