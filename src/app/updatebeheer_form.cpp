/*
 * Builds the update window and runs its download. Opening it queues a fetch through
 * opvragen_online_versie, which fills the labels and boxes and enables the download button only
 * for a newer version. B_updateClick then asks for a file and hands download_setup two callbacks,
 * one moving the bar and one polling annuleren_. While downloadt_ is set, Close, Escape and the
 * close box only raise annuleren_, and the window closes on a later request, once download_setup
 * has returned.
 */
#include "app/updatebeheer_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/formhulp_qt.h"
#include "app/updatebeheer.h"
#include "common/instellingen.h"
#include "common/platform.h"
#include "common/schermmaat.h"
#include "common/woorden.h"
#include "ui/qt_vormgeving.h"
#include "ui/schermteksten_qt.h"

TMenu_updatebeheer_al_form::TMenu_updatebeheer_al_form(QWidget* parent) : HelpDialoog(parent) {
  setObjectName(QStringLiteral("TMenu_updatebeheer_al_form"));
  setWindowTitle(QStringLiteral("Update management"));
  setFont(qt_font(QStringLiteral("Arial"), 9));
  zet_vensterkleur(this, kleur_rgb(0xE5, 0xE5, 0xE5));
  setFixedSize(schaal(560), schaal(320));

  L_huidigeversie1 =
      maak<QLabel>(this, "L_huidigeversie1", QStringLiteral("Version of Ampora online availabele is:"));
  plaats(L_huidigeversie1, 20, 20, 300, 17);
  L_huidigeversie2 = maak<QLabel>(this, "L_huidigeversie2");
  L_huidigeversie2->setFont(qt_font(QStringLiteral("Arial"), 9, true));
  // Twice the height of the other value labels and wrapped, because this text can also be the
  // reason why no version is on offer.
  plaats(L_huidigeversie2, 330, 20, 210, 34);
  L_huidigeversie2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  L_huidigeversie2->setWordWrap(true);
  L_uwversie1 = maak<QLabel>(this, "L_uwversie1", QStringLiteral("Your version is:"));
  plaats(L_uwversie1, 20, 56, 300, 17);
  L_uwversie2 = maak<QLabel>(this, "L_uwversie2");
  L_uwversie2->setFont(qt_font(QStringLiteral("Arial"), 9, true));
  plaats(L_uwversie2, 330, 56, 210, 17);

  Panel1 = maak<QWidget>(this, "Panel1");
  zet_vensterkleur(Panel1, kleur_rgb(0xA0, 0xA0, 0xA0));
  plaats(Panel1, 20, 82, 520, 2);

  L_nieuwindezeupdate1 =
      maak<QLabel>(this, "L_nieuwindezeupdate1", QStringLiteral("Info about new version:"));
  plaats(L_nieuwindezeupdate1, 20, 92, 520, 17);
  L_nieuwindezeupdate2 = maak<QLabel>(this, "L_nieuwindezeupdate2");
  L_nieuwindezeupdate2->setWordWrap(true);
  // The news comes from the server: shown as the text it is, never as markup.
  L_nieuwindezeupdate2->setTextFormat(Qt::PlainText);
  L_nieuwindezeupdate2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The disabled colour is in use: opvragen_online_versie disables this label when the list offers
  // nothing newer, so the news then shows greyed.
  L_nieuwindezeupdate2->setStyleSheet(
      QStringLiteral("QLabel { color: #600060; } QLabel:disabled { color: #9a8a9a; }"));
  plaats(L_nieuwindezeupdate2, 20, 112, 520, 80);

  CB_updatemelden =
      maak<QCheckBox>(this, "CB_updatemelden", QStringLiteral("Update melding tonen bij starten Ampora"));
  plaats(CB_updatemelden, 20, 200, 520, 20);
  CB_viaproxy = maak<QCheckBox>(this, "CB_viaproxy", QStringLiteral("Via proxy"));
  plaats(CB_viaproxy, 20, 224, 300, 20);

  ProgressBar1 = maak<QProgressBar>(this, "ProgressBar1");
  plaats(ProgressBar1, 20, 252, 300, 14);
  L_update = maak<QLabel>(this, "L_update");
  plaats(L_update, 330, 250, 100, 17);
  L_update2 = maak<QLabel>(this, "L_update2");
  plaats(L_update2, 440, 250, 100, 17);

  B_update = maak<QPushButton>(this, "B_update", QStringLiteral("Downloaden nieuwe setup"));
  plaats(B_update, 20, 278, 220, 27);
  B_close = maak<QPushButton>(this, "B_close", QStringLiteral("&Close"));
  plaats(B_close, 440, 278, 100, 27);
  // In a QDialog an auto-default button is pressed by Enter; without this, Enter on a checkbox
  // could start a download or close the window.
  for (QPushButton* b : {B_update, B_close}) b->setAutoDefault(false);


  help_ = new HelpBijBinnenkomst(this);
  help_->koppel(CB_viaproxy, QStringLiteral("Menu_updatebeheer_al.proxy"));
  help_->koppel(CB_updatemelden, QStringLiteral("Menu_updatebeheer_al.CB_updatemelden"));

  connect(B_update, &QPushButton::clicked, this, &TMenu_updatebeheer_al_form::B_updateClick);
  // During a download this button carries the cancel text and only sets the flag; B_updateClick is
  // still running further up the stack and tidies up after download_setup returns.
  connect(B_close, &QPushButton::clicked, this, [this] {
    if (downloadt_)
      annuleren_ = true;
    else
      done(1);
  });
  // Only the user's click stores: filling the form from code changes nothing.
  connect(CB_viaproxy, &QCheckBox::clicked, this, &TMenu_updatebeheer_al_form::CB_viaproxyClick);
  connect(CB_updatemelden, &QCheckBox::clicked, this, &TMenu_updatebeheer_al_form::CB_updatemeldenClick);

  // Queued, so closing starts from the event loop after B_updateClick has returned, not in the
  // middle of that handler.
  sluit_programma = [] {
    QMetaObject::invokeMethod(qApp, &QApplication::closeAllWindows, Qt::QueuedConnection);
  };

  registreer_schermtekst_form(this);
  pas_schermteksten_toe(this, taal_index);
}

void TMenu_updatebeheer_al_form::opvragen_online_versie() {
  const UpdateStand s = bepaal_update_stand();
  L_huidigeversie2->setText(s.online_versie);
  L_uwversie2->setText(s.eigen_versie);
  L_nieuwindezeupdate2->setText(s.nieuw);
  // One flag, nieuwer, drives both the news label and the download button, so a failed fetch
  // leaves both disabled.
  L_nieuwindezeupdate2->setEnabled(s.nieuwer);
  B_update->setEnabled(s.nieuwer);
  B_close->setEnabled(true);
  ProgressBar1->hide();
  L_update->hide();
  L_update2->hide();
  CB_updatemelden->setChecked(s.update_melden);
  CB_viaproxy->setChecked(s.via_proxy);
}

void TMenu_updatebeheer_al_form::B_updateClick() {
  if (!bevestig_setup_download()) return;
  // The dialog is made once and kept as a child of the form; the settings below are applied again
  // at each download, so an earlier folder or name is not carried over.
  if (!SaveDialog1) {
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
  }
  SaveDialog1->setWindowTitle(QStringLiteral("Save as"));
  SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialog1->setFileMode(QFileDialog::AnyFile);
  SaveDialog1->setNameFilter(QStringLiteral("executable (*.exe)"));
  SaveDialog1->setDefaultSuffix(QStringLiteral("exe"));
  SaveDialog1->setDirectory(documentenmap);
  // The label can serve as the version here because the button is enabled only after a fetch that
  // offered a newer one, not while the label holds a reason or the waiting sign.
  SaveDialog1->selectFile(voorgestelde_setup_naam(L_huidigeversie2->text()));
  const bool gekozen = SaveDialog1->exec() == QDialog::Accepted && !SaveDialog1->selectedFiles().isEmpty();
  if (gekozen) {
    const QString bestand = SaveDialog1->selectedFiles().first();
    // The window stays live while the setup comes in: the bar and the kB show how far it is, and
    // Close (then Cancel) stops it.
    B_update->setEnabled(false);
    // A click on this box would run opvragen_online_versie, which hides the progress bar and can
    // enable B_update again while the setup is still coming in.
    CB_viaproxy->setEnabled(false);
    const QString sluiten = B_close->text();
    B_close->setText(kies_taal(QStringLiteral("&Annuleren"), QStringLiteral("&Cancel"),
                               QStringLiteral("&Abbrechen")));
    // The bar counts in thousandths, not bytes, because QProgressBar takes int values and a size
    // is a qint64.
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    L_update->setText(QString());
    L_update2->setText(QString());
    ProgressBar1->show();
    L_update->show();
    L_update2->show();
    // Cleared before the start: a flag left from an earlier cancel would stop this download at the
    // first poll.
    annuleren_ = false;
    downloadt_ = true;
    DownloadVolgen volgen;
    volgen.voortgang = [this](qint64 ontvangen, qint64 totaal) {
      // For example 3,000,000 of 12,000,000 bytes gives 250, a quarter of the bar. A total of 0
      // gives 0 instead of a division by zero, and the cap holds the value within the range.
      ProgressBar1->setValue(totaal > 0 ? static_cast<int>(std::min<qint64>(1000, ontvangen * 1000 / totaal)) : 0);
      L_update->setText(QString::number(ontvangen / 1024) + QStringLiteral(" kB"));
      L_update2->setText(QStringLiteral("/ ") + QString::number(totaal / 1024) + QStringLiteral(" kB"));
    };
    volgen.afbreken = [this] { return annuleren_; };
    // Returns only when the transfer has ended, whatever the outcome, so both callbacks can use
    // this form and the lines below can restore it for every result.
    const SetupDownload uitkomst = download_setup(bestand, volgen);
    const bool gelukt = uitkomst == SetupDownload::gelukt;
    // Must be reset before the window can go: as long as it is true, reject only asks for a
    // cancel.
    downloadt_ = false;
    // After a cancel the user may start again; a download that failed is not offered again.
    B_update->setEnabled(uitkomst == SetupDownload::afgebroken);
    B_close->setText(sluiten);
    CB_viaproxy->setEnabled(true);
    ProgressBar1->hide();
    L_update->hide();
    L_update2->hide();
    // The question is asked only after a good download. On yes, the dialog ends first and then the
    // program is asked to close; on no, the window stays open.
    if (gelukt && vraag_afsluiten_na_download(bestand)) {
      done(1);
      if (sluit_programma) sluit_programma();
      return;
    }
  }
  B_close->setEnabled(true);
}

// Takes no part in the Close button's own path, which calls done directly, so both places need the
// test on downloadt_.
void TMenu_updatebeheer_al_form::reject() {
  // Escape, the window's close box and Close stop a download first; the window stays.
  if (downloadt_) {
    annuleren_ = true;
    return;
  }
  HelpDialoog::reject();
}

// Stores first and fetches afterwards, because bepaal_update_stand reads the setting back and the
// box is then set from what it returns.
void TMenu_updatebeheer_al_form::CB_viaproxyClick() {
  schrijf_via_proxy(CB_viaproxy->isChecked());
  opvragen_online_versie();
}

void TMenu_updatebeheer_al_form::CB_updatemeldenClick() {
  schrijf_update_melden(CB_updatemelden->isChecked());
}

// Held by a pointer that is not deleted, so no widget is destroyed during static destruction,
// after the QApplication is gone. The same form, with its last contents, returns at each opening.
TMenu_updatebeheer_al_form& Menu_updatebeheer_al_form() {
  static TMenu_updatebeheer_al_form* form = new TMenu_updatebeheer_al_form;
  return *form;
}

void toon_updatebeheer() {
  TMenu_updatebeheer_al_form& f = Menu_updatebeheer_al_form();
  // The window shows at once and fetches the list while it is open, so that a slow server never
  // holds the program without a window.
  f.L_huidigeversie2->setText(QStringLiteral("…"));
  // The form is reused, so the button may still be enabled from the previous opening; it stays off
  // until the new fetch has decided.
  f.B_update->setEnabled(false);
  f.ProgressBar1->hide();
  f.L_update->hide();
  f.L_update2->hide();
  f.move(100, 100);
  // A timer of 0 fires once exec below runs its event loop, so the fetch starts with the window
  // already open. Calling it directly here would put the fetch before the window.
  QTimer::singleShot(0, &f, [&f] { f.opvragen_online_versie(); });
  f.exec();
}
