#include "tovuprinterlogo_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "common/instellingen.h"
#include "common/melding.h"
#include "common/presenter.h"
#include "common/schermmaat.h"
#include "common/tekstbestand.h"
#include "qt_vormgeving.h"
#include "schermteksten_qt.h"

namespace {

constexpr int rij_top[5] = {68, 96, 124, 152, 180};
const char* const rij_namen[5] = {"hor_pos", "ver_pos", "hor_scale", "ver_scale", "hor_land_pos"};

int taal3() {
  return (taal_index >= 0 && taal_index <= 2) ? taal_index : 1;
}

}  // namespace

Ttovuprinterlogo_form::Ttovuprinterlogo_form(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Ttovuprinterlogo_form"));
  setFixedSize(schaal(980), schaal(407));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_achtergrond(this, 0x00EFEFEF);

  L_titel = new QLabel(this);
  L_titel->setObjectName(QStringLiteral("L_titel"));
  L_titel->setFont(qt_font(QStringLiteral("Arial"), 10, true));
  plaats(L_titel, 16, 16, 900, 20);

  for (int i = 0; i < 5; ++i) {
    const QString naam = QString::fromLatin1(rij_namen[i]);
    L_rij1[i] = new QLabel(this);
    L_rij1[i]->setObjectName(QStringLiteral("L_") + naam + QLatin1Char('1'));
    plaats(L_rij1[i], 16, rij_top[i] + 3, 300, 16);
    E_rij[i] = new QLineEdit(this);
    E_rij[i]->setObjectName(QStringLiteral("E_") + naam);
    plaats(E_rij[i], 320, rij_top[i], 80, 21);
    L_rij2[i] = new QLabel(this);
    L_rij2[i]->setObjectName(QStringLiteral("L_") + naam + QLatin1Char('2'));
    plaats(L_rij2[i], 410, rij_top[i] + 3, 550, 16);
  }
  CB_repeatlogo = new QCheckBox(this);
  CB_repeatlogo->setObjectName(QStringLiteral("CB_repeatlogo"));
  CB_emptylines = new QCheckBox(this);
  CB_emptylines->setObjectName(QStringLiteral("CB_emptylines"));
  L_logofilename = new QLabel(this);
  L_logofilename->setObjectName(QStringLiteral("L_logofilename"));
  E_logofilename = new QLineEdit(this);
  E_logofilename->setObjectName(QStringLiteral("E_logofilename"));
  B_logofilename = new QPushButton(this);
  B_logofilename->setObjectName(QStringLiteral("B_logofilename"));
  IMG_logo = new QLabel(this);
  IMG_logo->setObjectName(QStringLiteral("IMG_logo"));
  IMG_logo->setAlignment(Qt::AlignCenter);
  IMG_logo->installEventFilter(this);
  L_logo_exist = new QLabel(this);
  L_logo_exist->setObjectName(QStringLiteral("L_logo_exist"));
  L_logo_exist->setStyleSheet(QStringLiteral("color: red;"));

  auto knop = [this](const char* naam, int links, int breedte) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(naam));
    b->setAutoDefault(false);
    plaats(b, links, 368, breedte, 25);
    return b;
  };
  B_close = knop("B_close", 16, 90);
  B_close->setDefault(true);
  B_cancel = knop("B_cancel", 112, 90);
  B_test = knop("B_test", 208, 90);
  B_reset = knop("B_reset", 304, 170);
  zet_helptag(B_test, QStringLiteral("tovuprinterlogo.B_test"));
  zet_helptag(B_reset, QStringLiteral("tovuprinterlogo.B_reset"));

  connect(B_close, &QPushButton::clicked, this, &Ttovuprinterlogo_form::B_closeClick);
  connect(B_cancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(B_test, &QPushButton::clicked, this, &Ttovuprinterlogo_form::B_testClick);
  connect(B_reset, &QPushButton::clicked, this, &Ttovuprinterlogo_form::B_resetClick);
  connect(B_logofilename, &QPushButton::clicked, this, &Ttovuprinterlogo_form::B_logofilenameClick);
  connect(E_logofilename, &QLineEdit::textChanged, this, &Ttovuprinterlogo_form::E_logofilenameChange);
  plaats_onder_landscape(true);
  meld_schermtekst_form_aan(this);
}

void Ttovuprinterlogo_form::plaats_onder_landscape(bool liggend) {
  for (QWidget* w :
       {static_cast<QWidget*>(L_rij1[4]), static_cast<QWidget*>(E_rij[4]), static_cast<QWidget*>(L_rij2[4])})
    w->setVisible(liggend);
  // Everything below the landscape row moves up one row when that row is hidden.
  const int referentie = liggend ? L_rij1[4]->y() : L_rij1[3]->y();
  auto top = [&](int ontwerp) { return referentie + schaal(ontwerp) - L_rij1[4]->y(); };
  CB_repeatlogo->setGeometry(schaal(16), top(208), schaal(500), schaal(20));
  CB_emptylines->setGeometry(schaal(16), top(236), schaal(500), schaal(20));
  L_logofilename->setGeometry(schaal(16), top(282), schaal(500), schaal(16));
  E_logofilename->setGeometry(schaal(16), top(301), schaal(560), schaal(21));
  B_logofilename->setGeometry(schaal(580), top(301) - 1, schaal(25), schaal(23));
  IMG_logo->setGeometry(schaal(620), top(296), schaal(128), schaal(63));
  L_logo_exist->setGeometry(schaal(620), top(296), schaal(300), schaal(20));
}

void Ttovuprinterlogo_form::laad_logo_instellingen_in_form() {
  const LogoInstellingen l = laad_logo_instellingen();
  const QString* waarden[5] = {&l.hor_pos, &l.ver_pos, &l.hor_scale, &l.ver_scale, &l.hor_land_pos};
  for (int i = 0; i < 5; ++i) E_rij[i]->setText(*waarden[i]);
  CB_repeatlogo->setChecked(l.repeatlogo);
  CB_emptylines->setChecked(l.emptylines);
  E_logofilename->setText(l.bestandsnaam);
  E_logofilenameChange();
}

LogoInstellingen Ttovuprinterlogo_form::instellingen() const {
  LogoInstellingen l;
  QString* waarden[5] = {&l.hor_pos, &l.ver_pos, &l.hor_scale, &l.ver_scale, &l.hor_land_pos};
  for (int i = 0; i < 5; ++i) *waarden[i] = E_rij[i]->text();
  l.repeatlogo = CB_repeatlogo->isChecked();
  l.emptylines = CB_emptylines->isChecked();
  l.bestandsnaam = E_logofilename->text();
  return l;
}

void Ttovuprinterlogo_form::E_logofilenameChange() {
  const QString naam = E_logofilename->text();
  QImage beeld;
  if (is_bestand_leesbaar(naam)) beeld = QImageReader(naam).read();
  if (!beeld.isNull()) {
    IMG_logo->setPixmap(
        QPixmap::fromImage(beeld).scaled(IMG_logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    IMG_logo->show();
    L_logo_exist->hide();
  } else {
    IMG_logo->clear();
    IMG_logo->hide();
    L_logo_exist->show();
  }
}

void Ttovuprinterlogo_form::B_logofilenameClick() {
  static const char* const filters[3] = {"logo bestand (*.jpg *.png)", "logo file (*.jpg *.png)",
                                         "Logo Datei (*.jpg *.png)"};
  const QString huidig = E_logofilename->text();
  const QString map = QFileInfo(huidig).absolutePath();
  const QString begin = map.compare(QDir(programmamap).absolutePath(), Qt::CaseInsensitive) != 0
                            ? map
                            : geef_mijn_documenten_map();
  QFileDialog dialoog(this, QStringLiteral("Open"), begin, QString::fromUtf8(filters[taal3()]));
  dialoog.setFileMode(QFileDialog::ExistingFile);
  dialoog.selectFile(QFileInfo(huidig).fileName());
  if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty()) return;
  E_logofilename->setText(dialoog.selectedFiles().first());
}

void Ttovuprinterlogo_form::B_resetClick() {
  reset_logo_instellingen();
  laad_logo_instellingen_in_form();
}

void Ttovuprinterlogo_form::B_closeClick() {
  toon_melding(
      melding_waarschuwing, QString(),
      QStringLiteral(
          "De zojuist aangepaste gegevens worden bewaard. Echter indien u een nieuwere versie ontvangt "
          "worden deze instellingen mogelijk op default teruggezet."),
      QStringLiteral("Derhalve advies om de gegevens over te nemen en apart te bewaren. (bijv middels een "
                     "schermafdruk of gebruik van de testknop)"),
      QStringLiteral(
          "The data that just has been changed is saved. However, if you receive a newer version, these "
          "settings will possibly be reset to default."),
      QStringLiteral(
          "Advice to take over the data and saving it separately. (e.g. by means of a print screen or use "
          "of test button)."),
      QStringLiteral(
          "Die gerade geänderten Daten werden gespeichert. Wenn Sie jedoch eine neuere Version erhalten, "
          "werden diese Einstellungen möglich auf die Standardeinstellungen zurückgesetzt."),
      QStringLiteral(
          "Hinweise zum Übertragen und separaten Speichern der Daten. (z.B. mittels ein Schirmausdruck "
          "oder benutzen vom Testknopf)"));
  done(1);
}

void Ttovuprinterlogo_form::B_testClick() {
  const QString naam = E_logofilename->text();
  if (!is_bestand_leesbaar(naam)) {
    toon_melding(melding_info, QString(),
                 QStringLiteral("Uw logo was niet aanwezig in: ") + naam + QStringLiteral("'."), QString(),
                 QStringLiteral("Your logo was not present in: ") + naam + QStringLiteral("'."), QString(),
                 QStringLiteral("Ihrer logo was nicht vorhanden in: ") + naam + QStringLiteral("'."),
                 QString());
    return;
  }
  if (!presenter().printer_kiezen()) return;
  LogoTestTeksten t;
  for (int i = 0; i < 5; ++i) t.rij[i] = L_rij1[i]->text();
  t.repeatlogo = CB_repeatlogo->text();
  t.emptylines = CB_emptylines->text();
  t.bestandsnaam = L_logofilename->text();
  if (print_logo_testpagina(instellingen(), t)) B_cancel->hide();  // the settings are stored already
}

void Ttovuprinterlogo_form::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  B_cancel->show();
}

bool Ttovuprinterlogo_form::eventFilter(QObject* doel, QEvent* e) {
  if (doel == IMG_logo && e->type() == QEvent::MouseButtonRelease) {
    B_logofilenameClick();
    return true;
  }
  return QDialog::eventFilter(doel, e);
}

void Ttovuprinterlogo_form::toon(bool liggend) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  laad_logo_instellingen_in_form();
  plaats_onder_landscape(liggend);
  static const char* const hint[3] = {
      "Als het logo bestaat voor deze bestandsnaam dan wordt het logo rechts getoond",
      "If the logo exists under this file name, the logo will be shown on the right",
      "Wenn das Logo unter diesem Dateinamen vorhanden ist, wird das Logo rechts angezeigt"};
  E_logofilename->setToolTip(QString::fromUtf8(hint[taal3()]));
  QApplication::restoreOverrideCursor();
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  if (exec() == 1) bewaar_logo_instellingen(instellingen());
}
