#include "tovuhelp_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QToolButton>

#include "common/instellingen.h"
#include "common/presenter.h"
#include "ui/helphaak_qt.h"
#include "help/helpverwijzingen.h"
#include "help/infotekst.h"
#include "qt_presenter.h"
#include "qt_vormgeving.h"
#include "schermteksten_qt.h"
#include "tovuinfoplaatje_form.h"

namespace {
constexpr int groen = kleur_rgb(71, 184, 3);
constexpr int tekstgeel = kleur_rgb(255, 255, 225);

template <class T>
T* maak(QWidget* ouder, const char* naam) {
  T* w = new T(ouder);
  w->setObjectName(QLatin1String(naam));
  return w;
}

// Both help windows: a tool window on white in the designed font.
void opzet_venster(QDialog* venster, const char* naam) {
  venster->setObjectName(QLatin1String(naam));
  venster->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  zet_achtergrond(venster, kleur_wit);
  venster->setFont(qt_font(QStringLiteral("Arial"), 9));
}

QFrame* strook(QWidget* ouder, const char* naam, int kleur) {
  QFrame* f = maak<QFrame>(ouder, naam);
  zet_achtergrond(f, kleur);
  return f;
}

// Mouse entry and F1 for every window of the program.
class HelpHaak : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Enter) {
      // The reference tables first: they give the control its pictures and related topics too.
      if (zet_helpverwijzing_bij_binnenkomst(qobject_cast<QWidget*>(o))) return false;
      const QVariant tag = o->property("helptag");
      if (tag.isValid()) zet_helptag(tag.toString());
    } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 &&
               !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && w->isWindow() && !qobject_cast<Ttovuhelp_form*>(w) && !qobject_cast<Ttovuhelpzieook_form*>(w)) {
        check_helptoets(helptoets_f1);
        return true;
      }
    }
    return false;
  }
};
}  // namespace

void installeer_helphaak() {
  static HelpHaak* haak = nullptr;
  if (haak || !qApp) return;
  haak = new HelpHaak(qApp);
  qApp->installEventFilter(haak);
  installeer_helpomstandigheden();
}

Ttovuhelpzieook_form::Ttovuhelpzieook_form(QWidget* parent) : QDialog(parent) {
  opzet_venster(this, "Ttovuhelpzieook_form");
  Panel1 = strook(this, "Panel1", tekstgeel);
  Panel2 = strook(this, "Panel2", tekstgeel);
  Panel3 = strook(this, "Panel3", tekstgeel);
  Panel4 = strook(this, "Panel4", tekstgeel);
  ListBox1 = maak<QListWidget>(this, "ListBox1");
  ListBox1->setFrameShape(QFrame::NoFrame);
  zet_achtergrond(ListBox1, tekstgeel);
  QPalette p = ListBox1->palette();
  p.setColor(QPalette::Text, qt_kleur(kleur_rgb(0, 112, 166)));
  ListBox1->setPalette(p);
  ListBox1->setFont(qt_font(QStringLiteral("Arial"), 11));
  // A choice by click, Enter or the arrow keys closes the picker with that line. Only the user's
  // own moves count: the list also sets a current line itself when it gets the focus.
  connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { ListBox1Click(ListBox1->row(i)); });
  connect(ListBox1, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { ListBox1Click(ListBox1->row(i)); });
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int rij) {
    if (!toets_beweging_) return;
    toets_beweging_ = false;
    ListBox1Click(rij);
  });
  ListBox1->installEventFilter(this);
  resize(schaal(797), schaal(554));
}

void Ttovuhelpzieook_form::ListBox1Click(int regel) {
  if (regel < 0) return;
  gekozen_ = regel;
  accept();
}

bool Ttovuhelpzieook_form::eventFilter(QObject* o, QEvent* e) {
  if (o == ListBox1 && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Home ||
        k == Qt::Key_End) {
      toets_beweging_ = true;  // the line the key moves to is the choice
      return false;
    }
  }
  return QDialog::eventFilter(o, e);
}

void Ttovuhelpzieook_form::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const int h = schaal(11), b = schaal(13);
  Panel4->setGeometry(0, 0, width(), h);
  Panel3->setGeometry(0, height() - h, width(), h);
  Panel1->setGeometry(0, h, b, height() - 2 * h);
  Panel2->setGeometry(width() - b, h, b, height() - 2 * h);
  ListBox1->setGeometry(b, h, width() - 2 * b, height() - 2 * h);
}

int Ttovuhelpzieook_form::kies() {
  const HelpZieOokVenster& v = tovuhelpzieook_form;
  {
    const QSignalBlocker stil(ListBox1);
    ListBox1->clear();
    ListBox1->addItems(v.ListBox1);
    ListBox1->setCurrentRow(-1);
  }
  ListBox1->setVisible(v.ListBox1_Visible);
  setGeometry(v.Left, v.Top, width(), v.Height);
  gekozen_ = -1;
  toets_beweging_ = false;
  ListBox1->setFocus();
  exec();
  return gekozen_;
}

Ttovuhelp_form::Ttovuhelp_form(QWidget* parent) : QDialog(parent) {
  opzet_venster(this, "Ttovuhelp_form");
  P_top = strook(this, "P_top", groen);
  P_left = strook(this, "P_left", groen);
  P_kantlijnmarge = strook(this, "P_kantlijnmarge", tekstgeel);
  P_panel_image = strook(this, "P_panel_image", groen);
  P_bottom = strook(this, "P_bottom", groen);

  Memo1 = maak<QPlainTextEdit>(this, "Memo1");
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  zet_achtergrond(Memo1, tekstgeel);
  QPalette p = Memo1->palette();
  p.setColor(QPalette::Text, qt_kleur(kleur_rgb(0, 68, 136)));
  Memo1->setPalette(p);
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
    if (!bezig_) tovuhelp_form.Memo1 = Memo1->toPlainText().split(QLatin1Char('\n'));
  });

  for (int k = 1; k <= help_max_plaatjes; ++k) {
    Image[k] = new QLabel(P_panel_image);
    Image[k]->setObjectName(QStringLiteral("Image%1").arg(k));
    Image[k]->setScaledContents(true);
    Image[k]->setCursor(Qt::PointingHandCursor);
    Image[k]->installEventFilter(this);
  }

  B_terug = maak<QPushButton>(P_bottom, "B_terug");
  B_zie_ook = maak<QPushButton>(P_bottom, "B_zie_ook");
  B_close = maak<QPushButton>(P_bottom, "B_close");
  CbB_zoek = maak<QComboBox>(P_bottom, "CbB_zoek");
  CbB_zoek->setEditable(true);
  CbB_zoek->setInsertPolicy(QComboBox::NoInsert);
  CbB_zoek->setCompleter(nullptr);
  B_zoek = maak<QPushButton>(P_bottom, "B_zoek");
  B_zoeknext = maak<QPushButton>(P_bottom, "B_zoeknext");
  B_alles = maak<QPushButton>(P_bottom, "B_alles");
  B_Abbreviations = maak<QPushButton>(P_bottom, "B_Abbreviations");
  CbB_font = maak<QComboBox>(P_bottom, "CbB_font");
  zet_achtergrond(CbB_font, kleur_rgb(223, 223, 223));
  SPIN_fontsize = maak<QWidget>(P_bottom, "SPIN_fontsize");
  SPIN_omhoog = maak<QToolButton>(SPIN_fontsize, "SPIN_fontsize_omhoog");
  SPIN_omhoog->setArrowType(Qt::UpArrow);
  SPIN_omlaag = maak<QToolButton>(SPIN_fontsize, "SPIN_fontsize_omlaag");
  SPIN_omlaag->setArrowType(Qt::DownArrow);
  L_fontsize = maak<QLabel>(P_bottom, "L_fontsize");
  L_terinfo_klikken_op_plaatjes = maak<QLabel>(P_bottom, "L_terinfo_klikken_op_plaatjes");
  L_terinfo_klikken_op_plaatjes->setWordWrap(true);
  for (QPushButton* b : {B_terug, B_zie_ook, B_close, B_zoek, B_zoeknext, B_alles, B_Abbreviations})
    b->setAutoDefault(false);
  zieook = new Ttovuhelpzieook_form(nullptr);

  connect(B_close, &QPushButton::clicked, this, [this] {
    B_closeClick();
    done(1);
  });
  auto handler = [this](QPushButton* b, void (*actie)()) {
    connect(b, &QPushButton::clicked, this, [this, actie] {
      actie();
      na_actie();
    });
  };
  handler(B_terug, help_B_terugClick);
  connect(B_zie_ook, &QPushButton::clicked, this, [this] { B_zie_ookClick(); });
  handler(B_alles, help_B_allesClick);
  connect(B_Abbreviations, &QPushButton::clicked, this, [this] { B_AbbreviationsClick(); });
  handler(B_zoek, help_B_zoekClick);
  handler(B_zoeknext, help_B_zoeknextClick);
  connect(CbB_zoek, &QComboBox::editTextChanged, this, [this](const QString& t) {
    if (!bezig_) tovuhelp_form.CbB_zoek_Text = t;
  });
  connect(CbB_font, &QComboBox::activated, this, [this](int i) {
    help_CbB_fontChange(i);
    na_actie();
  });
  connect(SPIN_omhoog, &QToolButton::clicked, this, [this] {
    help_SPIN_fontsizeUpClick();
    na_actie();
  });
  connect(SPIN_omlaag, &QToolButton::clicked, this, [this] {
    help_SPIN_fontsizeDownClick();
    na_actie();
  });

  resize(schaal(1278), schaal(804));
  installeer_helpweergave(this);
  init_helpform();
  registreer_schermtekst_form(this);
  registreer_schermtekst_form(zieook);
  zet_schermteksten(taal_index);
  bijwerken();
}

Ttovuhelp_form::~Ttovuhelp_form() {
  delete zieook;
  if (&helpweergave() == this) installeer_helpweergave(nullptr);  // the program is closing
}

void Ttovuhelp_form::zet_schermteksten(int taal) {
  pas_schermteksten_toe(this, taal);
  pas_schermteksten_toe(zieook, taal);
}

void Ttovuhelp_form::B_closeClick() {
  if (auto* qt = dynamic_cast<QtPresenter*>(&presenter())) qt->tovuinfoplaatje_form().close();
}

void Ttovuhelp_form::B_zie_ookClick() {
  ::kies_zie_ook();
  na_actie();
}

void Ttovuhelp_form::B_AbbreviationsClick() {
  help_B_AbbreviationsClick();
  na_actie();
}

void Ttovuhelp_form::schik_onderbalk() {
  const HelpVenster& v = tovuhelp_form;
  const int t = 8, h = 28;
  plaats(B_terug, 36, t, 90, h);
  plaats(B_zie_ook, 132, t, 117, h);
  plaats(B_close, 255, t, 129, h);
  plaats(CbB_zoek, v.CbB_zoek_Left, t + 2, v.CbB_zoek_Width, h - 4);
  plaats(B_zoek, v.B_zoek_Left, t, v.B_zoek_Width, h);
  plaats(B_zoeknext, v.B_zoeknext_Left, t, 63, h);
  plaats(B_alles, 650, t, 63, h);
  plaats(B_Abbreviations, 719, t, 100, h);
  plaats(CbB_font, 827, t + 2, 113, h - 4);
  plaats(SPIN_fontsize, 944, 4, 17, 36);
  SPIN_omhoog->setGeometry(0, 0, SPIN_fontsize->width(), SPIN_fontsize->height() / 2);
  SPIN_omlaag->setGeometry(0, SPIN_fontsize->height() / 2, SPIN_fontsize->width(), SPIN_fontsize->height() / 2);
  L_fontsize->move(SPIN_fontsize->x() + SPIN_fontsize->width() + 2, schaal(14));
  L_fontsize->adjustSize();
  plaats(L_terinfo_klikken_op_plaatjes, 990, 2, 270, 40);
}

void Ttovuhelp_form::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const int boven = schaal(15), links = schaal(30), onder = schaal(44), marge = schaal(13);
  const int kolom = tovuhelp_form.P_panel_image_Width;
  P_top->setGeometry(0, 0, width(), boven);
  P_bottom->setGeometry(0, height() - onder, width(), onder);
  P_left->setGeometry(0, boven, links, height() - boven - onder);
  P_panel_image->setGeometry(width() - kolom, boven, kolom, height() - boven - onder);
  P_kantlijnmarge->setGeometry(links, boven, marge, height() - boven - onder);
  Memo1->setGeometry(links + marge, boven, width() - links - marge - kolom, height() - boven - onder);
  schik_onderbalk();
}

void Ttovuhelp_form::bijwerken() {
  const HelpVenster& v = tovuhelp_form;
  bezig_ = true;
  setWindowTitle(v.Caption);
  const QString tekst = v.Memo1.join(QLatin1Char('\n'));
  if (Memo1->toPlainText() != tekst) Memo1->setPlainText(tekst);
  Memo1->setFont(qt_font(v.font_naam, v.font_grootte));
  Memo1->setVisible(v.Memo1_Visible);
  P_kantlijnmarge->setVisible(v.P_kantlijnmarge_Visible);
  QTextCursor c = Memo1->textCursor();
  const int eind = static_cast<int>(tekst.size());
  c.setPosition(std::min(v.SelStart, eind));
  c.setPosition(std::min(v.SelStart + v.SelLength, eind), QTextCursor::KeepAnchor);
  Memo1->setTextCursor(c);
  Memo1->ensureCursorVisible();

  B_terug->setVisible(v.B_terug_Visible);
  B_zie_ook->setVisible(v.B_zie_ook_Visible);
  B_alles->setVisible(v.B_alles_Visible);
  B_Abbreviations->setVisible(v.B_Abbreviations_Visible);
  CbB_zoek->setVisible(v.CbB_zoek_Visible);
  B_zoeknext->setVisible(v.B_zoeknext_Visible);
  L_terinfo_klikken_op_plaatjes->setVisible(v.L_terinfo_klikken_op_plaatjes_Visible);
  if (CbB_zoek->currentText() != v.CbB_zoek_Text) CbB_zoek->setEditText(v.CbB_zoek_Text);
  QPalette p = CbB_zoek->palette();
  p.setColor(QPalette::Base, qt_kleur(v.CbB_zoek_Color));
  CbB_zoek->setPalette(p);

  QStringList lijst;
  for (int i = 0; i < CbB_font->count(); ++i) lijst << CbB_font->itemText(i);
  if (lijst != v.CbB_font_Items) {
    CbB_font->clear();
    CbB_font->addItems(v.CbB_font_Items);
  }
  CbB_font->setCurrentIndex(v.CbB_font_ItemIndex);
  L_fontsize->setText(QString::number(v.font_grootte));
  L_fontsize->setVisible(v.L_fontsize_Visible);

  for (int k = 1; k <= help_max_plaatjes; ++k) {
    const HelpBeeld& b = v.Image[k];
    QLabel* l = Image[k];
    if (b.Visible) {
      l->setPixmap(QPixmap(helpbestand(helpinfo.image_filenaam[k])));
      l->setGeometry(b.Left, b.Top, b.Width, b.Height);
    }
    l->setVisible(b.Visible);
  }
  if (v.Visible) {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int scherm_h = s ? s->availableGeometry().height() : 1080;
    tovuhelp_form.Top = std::max(0, (scherm_h - v.Height) / 2);
    setGeometry(v.Left, tovuhelp_form.Top, v.Width, v.Height);
  }
  resizeEvent(nullptr);
  switch (v.focus) {
    case HelpFocus::memo: Memo1->setFocus(); break;
    case HelpFocus::zoekvak: CbB_zoek->setFocus(); break;
    case HelpFocus::zoekknop: B_zoek->setFocus(); break;
    case HelpFocus::geen: break;
  }
  bezig_ = false;
}

void Ttovuhelp_form::na_actie() {
  bijwerken();
}

void Ttovuhelp_form::toon_modaal() {
  bijwerken();
  exec();
}

int Ttovuhelp_form::kies_zie_ook() {
  return zieook->kies();
}

QSize Ttovuhelp_form::schermgrootte() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().size() : QSize(1920, 1080);
}

int Ttovuhelp_form::zie_ook_knop_boven() {
  return y() + P_bottom->y() + B_zie_ook->y();
}

// The information notice: a heading, up to six dashed lines and one button, as its caller filled
// infotekst_al_form.
int Ttovuhelp_form::toon_infotekst() {
  const Tinfotekst_al_form& v = infotekst_al_form;
  QDialog venster(this);
  venster.setObjectName(QStringLiteral("infotekst_al_form"));
  venster.setWindowTitle(v.caption);
  venster.setFont(qt_font(QStringLiteral("Tahoma"), 9));
  zet_achtergrond(&venster, v.Color);
  venster.resize(schaal(499), schaal(520));
  auto* paneel = new QFrame(&venster);
  paneel->setObjectName(QStringLiteral("Panel1"));
  paneel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  zet_achtergrond(paneel, kleur_rgb(227, 227, 227));
  plaats(paneel, 13, 8, 478, 447);
  auto* kop = new QLabel(v.L_koptekst, paneel);
  kop->setObjectName(QStringLiteral("L_koptekst"));
  kop->setWordWrap(true);
  kop->setFont(qt_font(QStringLiteral("Tahoma"), 9, true));
  plaats(kop, 12, 20, 457, 49);
  for (int r = 1; r <= 6; ++r) {
    const int boven = 86 + 60 * (r - 1);
    auto* streep = new QLabel(QStringLiteral("-"), paneel);
    streep->setObjectName(QStringLiteral("L_streepje%1").arg(r));
    plaats(streep, 16, boven, 14, 16);
    streep->setVisible(v.L_streepje_visible[r]);
    auto* regel = new QLabel(v.L_r[r], paneel);
    regel->setObjectName(QStringLiteral("L_r%1").arg(r));
    regel->setWordWrap(true);
    regel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plaats(regel, 36, boven, 434, 56);
  }
  auto* knop = new QPushButton(v.B_close, &venster);
  knop->setObjectName(QStringLiteral("B_close"));
  knop->setDefault(true);
  plaats(knop, 204, 475, 75, 27);
  connect(knop, &QPushButton::clicked, &venster, [&venster] { venster.done(1); });
  venster.exec();
  return 1;
}

void Ttovuhelp_form::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const bool ctrl_alleen = m == Qt::ControlModifier;
  int toets = 0;
  if (e->key() == Qt::Key_Escape)
    toets = 27;
  else if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12)
    toets = 112 + (e->key() - Qt::Key_F1);
  else if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
    toets = 65 + (e->key() - Qt::Key_A);
  switch (help_FormKeyDown(toets, ctrl_alleen)) {
    case HelpToetsActie::alles_selecteren: Memo1->setFocus(); Memo1->selectAll(); return;
    case HelpToetsActie::sluit_plaatje: B_closeClick(); return;
    case HelpToetsActie::sluit_venster: B_closeClick(); done(1); return;
    case HelpToetsActie::geen: break;
  }
  if (toets == 114 || (ctrl_alleen && toets == 70)) {
    na_actie();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool Ttovuhelp_form::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
    for (int k = 1; k <= help_max_plaatjes; ++k)
      if (o == Image[k]) {
        help_ImageClick(k);
        na_actie();
        return true;
      }
  }
  return QDialog::eventFilter(o, e);
}
