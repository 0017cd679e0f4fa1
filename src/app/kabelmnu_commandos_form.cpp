// The main window's commands and what it shows for the core: menus on and off, captions, recent files,
// language and country ticks, zoom label, file dialogs.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "app/about_form.h"
#include "app/instellingen_algemeen_form.h"
#include "app/instellingen_berekening_form.h"
#include "app/print_kabel.h"
#include "app/updatebeheer_form.h"
#include "app/afsluiten.h"
#include "app/bestandscommandos.h"
#include "app/kabelmnu_form.h"
#include "app/meldingen_tips.h"
#include "app/menus.h"
#include "app/sneltoetsen.h"
#include "app/zoom.h"
#include "common/instellingen.h"
#include "dialogs/tools/rekenmachine_form.h"
#include "common/melding.h"
#include "common/notities.h"
#include "common/register.h"
#include "common/schermmaat.h"
#include "model/gedeelde_waarden.h"
#include "model/meldingvlaggen.h"
#include "model/modules.h"
#include "ui/zoom_qt.h"

void Tkabelmnu_form::verbind() {
  connect(MNU_New1, &QAction::triggered, this, &Tkabelmnu_form::MNU_New1Click);
  connect(SB_clearvariablesonly, &QToolButton::clicked, this, &Tkabelmnu_form::SB_clearvariablesonlyClick);
  connect(MNU_Open1, &QAction::triggered, this, &Tkabelmnu_form::MNU_Open1Click);
  connect(SB_open, &QToolButton::clicked, this, &Tkabelmnu_form::MNU_Open1Click);
  connect(MNU_Save1, &QAction::triggered, this, &Tkabelmnu_form::MNU_Save1Click);
  connect(SB_save, &QToolButton::clicked, this, &Tkabelmnu_form::MNU_Save1Click);
  connect(MNU_Saveas1, &QAction::triggered, this, &Tkabelmnu_form::MNU_Saveas1Click);
  connect(SB_saveas, &QToolButton::clicked, this, &Tkabelmnu_form::SB_saveasClick);
  connect(MNU_Print_cable, &QAction::triggered, this, &Tkabelmnu_form::MNU_Print_cableClick);
  connect(SB_print, &QToolButton::clicked, this, &Tkabelmnu_form::MNU_Print_cableClick);
  connect(MNU_Plot_graph, &QAction::triggered, this, &Tkabelmnu_form::MNU_Plot_graphClick);
  for (int n = 1; n <= 19; ++n) {
    connect(MNU_lastfile[n], &QAction::triggered, this, [this, n] { MNU_lastfileClick(n); });
    connect(PMNU_lastfile[n], &QAction::triggered, this, [this, n] { MNU_lastfileClick(n); });
  }
  connect(SB_lastfiles, &QToolButton::clicked, this, &Tkabelmnu_form::SB_lastfilesClick);
  connect(MNU_exit1, &QAction::triggered, this, &Tkabelmnu_form::MNU_exit1Click);

  connect(SMNU_taal_nl, &QAction::triggered, this, [] { kies_taal(0); });
  connect(SMNU_taal_en, &QAction::triggered, this, [] { kies_taal(1); });
  connect(SMNU_taal_de, &QAction::triggered, this, [] { kies_taal(2); });
  for (std::size_t i = 0; i < land_items.size(); ++i)
    connect(SMNU_land[i], &QAction::triggered, this, [i] { kies_land(land_items[i].code); });
  connect(MNU_zoom85, &QAction::triggered, this, [] { zoom_menu(85); });
  connect(MNU_zoom115, &QAction::triggered, this, [] { zoom_menu(115); });
  connect(B_zoom85, &QPushButton::clicked, this, [] { do_zoom(85, true, 2); });
  connect(B_zoom115, &QPushButton::clicked, this, [] { do_zoom(115, true, 2); });

  auto notitie1 = [] { open_notitieblok1(false, getoond_tip_015); };
  auto notitie2 = [] { open_notitieblok2(false, getoond_tip_015); };
  connect(MNU_notitieblok1, &QAction::triggered, this, notitie1);
  connect(PMNU_nototieblok1, &QAction::triggered, this, notitie1);
  connect(MNU_notitieblok2, &QAction::triggered, this, notitie2);
  connect(PMNU_notitieblok2, &QAction::triggered, this, notitie2);
  connect(SB_notitieblok, &QToolButton::clicked, this, &Tkabelmnu_form::IMG_notitieClick);

  connect(MNU_instellingen_algemeen, &QAction::triggered, this, &Tkabelmnu_form::MNU_instellingen_algemeenClick);
  connect(MNU_instellingen_berekening, &QAction::triggered, this, [] { toon_instellingen_berekening(); });
  connect(MNU_Helponitem1, &QAction::triggered, this, [] { toon_help_op_item(); });
  connect(MNU_zoekinhelp, &QAction::triggered, this, [] { zoek_in_help(); });
  connect(MNU_Hintson, &QAction::triggered, this, &Tkabelmnu_form::MNU_HintsonClick);
  connect(PMNU_meldingenonoff, &QAction::triggered, this, [] { meldingen_aan_uit_vragen(); });
  connect(PMNU_tipsonoff, &QAction::triggered, this, [] { tips_aan_uit_vragen(); });
  connect(MNU_Manual1, &QAction::triggered, this, [] { open_handleiding(); });
  connect(MNU_website1, &QAction::triggered, this, [] { open_website(); });
  connect(MNU_updatebeheer, &QAction::triggered, this, [] { toon_updatebeheer(); });
  connect(MNU_About1, &QAction::triggered, this, [] { toon_about(false); });
  connect(B_ventilatie, &QPushButton::clicked, this, [] { roep(vensterkoppelingen.toon_ventilatie); });
  connect(B_kW_kVA, &QPushButton::clicked, this, [] { roep(vensterkoppelingen.toon_omrekentool); });
  connect(B_grafiek, &QPushButton::clicked, this, &Tkabelmnu_form::B_grafiekClick);
}

// --- Commands ---

void Tkabelmnu_form::MNU_New1Click() {
  do_nieuw();
}

void Tkabelmnu_form::SB_clearvariablesonlyClick() {
  zet_menu_enabled(false, false);
  ingedrukt({SB_clearvariablesonly}, true, true);
  do_nieuwe_berekening(true, false, -1);
  ingedrukt({SB_clearvariablesonly}, false, true);
  roep(vensterkoppelingen.toon_alle_invoergroepen);
  zet_menu_enabled(true, true);
}

void Tkabelmnu_form::MNU_Open1Click() {
  ingedrukt({SB_open}, true, true);
  do_openen();
  ingedrukt({SB_open}, false, true);
}

void Tkabelmnu_form::MNU_Save1Click() {
  ingedrukt({SB_save, SB_saveas}, true, true);
  do_opslaan();
  ingedrukt({SB_save, SB_saveas}, false, true);
}

void Tkabelmnu_form::MNU_Saveas1Click() {
  do_opslaan_als_commando();
}

void Tkabelmnu_form::SB_saveasClick() {
  zet_menu_enabled(false, false);
  ingedrukt({SB_saveas}, true, false);
  MNU_Saveas1Click();
  SB_saveas->setEnabled(true);
  ingedrukt({SB_saveas}, false, false);
  zet_menu_enabled(true, true);
}

void Tkabelmnu_form::MNU_Print_cableClick() {
  zet_menu_enabled(false, false);
  ingedrukt({SB_print}, true, true);
  do_print_kabel();
  zet_menu_enabled(true, true);
  ingedrukt({SB_print}, false, true);
}

void Tkabelmnu_form::MNU_Plot_graphClick() {
  zet_menu_enabled(false, false);
  roep(vensterkoppelingen.print_grafiek);
  zet_menu_enabled(true, true);
}

void Tkabelmnu_form::MNU_lastfileClick(int n) {
  const QString nr = QString::number(n);
  do_open_lastfile(QStringLiteral("menu_path_") + nr, QStringLiteral("menu_file_") + nr,
                   QStringLiteral("menu_ext_") + nr, true);
}

void Tkabelmnu_form::SB_lastfilesClick() {
  SB_lastfiles->setDown(true);
  PMNU_lastfileskiezen->exec(mapToGlobal(QPoint(0, 0)) + SB_lastfiles->geometry().topLeft() +
                             QPoint(schaal(30), schaal(60)));
  SB_lastfiles->setDown(false);
}

void Tkabelmnu_form::MNU_exit1Click() {
  do_vraag_afsluiten();
}

void Tkabelmnu_form::MNU_kabel_berekeningClick() {
  toon_berekeningsform_in_hoofdvenster();
}

void Tkabelmnu_form::IMG_notitieClick() {
  PMNU_notitieblok12->popup(mapToGlobal(QPoint(0, 0)) + IMG_notitie->geometry().topLeft() +
                            QPoint(IMG_notitie->width() - schaal(10), schaal(60)));
}

void Tkabelmnu_form::IMG_rekenmachineClick() {
  zet_menu_enabled(true, true);
  huidig_scherm = 99;
  toon_rekenmachine();
}

void Tkabelmnu_form::B_grafiekClick() {
  roep(vensterkoppelingen.toon_grafiek);
}

void Tkabelmnu_form::MNU_instellingen_algemeenClick() {
  const int land_was = land_index;
  const bool eenheden_gewijzigd = toon_instellingen_algemeen();
  zet_taalmenu();
  // The country notices belong to a country that changed; closing without a change tells nothing.
  const bool land_gewijzigd = land_index != land_was;
  zet_landmenu(land_gewijzigd);
  // After the country, which may bring its own units and sizes.
  if (eenheden_gewijzigd || land_gewijzigd) {
    zet_schermteksten_taal(-1);
    roep(vensterkoppelingen.toon_in_nieuwe_taal);
  }
}

void Tkabelmnu_form::MNU_HintsonClick() {
  wissel_hints();
}

bool Tkabelmnu_form::do_sneltoetsen(int toets, Qt::KeyboardModifiers shift) {
  switch (bepaal_sneltoets(toets, shift)) {
    case Sneltoets::geen:
      return false;
    case Sneltoets::notitieblok1:
      if (MNU_notitieblok1->isEnabled()) MNU_notitieblok1->trigger();
      break;
    case Sneltoets::notitieblok2:
      if (MNU_notitieblok2->isEnabled()) MNU_notitieblok2->trigger();
      break;
    case Sneltoets::afsluiten:
      MNU_exit1Click();
      break;
    case Sneltoets::berekeningsform:
      MNU_kabel_berekeningClick();
      break;
    case Sneltoets::hints:
      MNU_HintsonClick();
      break;
    case Sneltoets::opslaan_als:
      MNU_Saveas1Click();
      break;
    case Sneltoets::grafiek:
      roep(vensterkoppelingen.toon_grafiek);
      break;
    case Sneltoets::openen:
      MNU_Open1Click();
      break;
    case Sneltoets::afdrukken:
      MNU_Print_cableClick();
      break;
    case Sneltoets::opslaan:
      MNU_Save1Click();
      break;
  }
  return true;
}

// --- What the core tells the window ---

void Tkabelmnu_form::zet_menu_enabled(bool menus, bool knoppen) {
  MNU_New1->setEnabled(knoppen);
  for (QAction* a : {MNU_Open1, MNU_Save1, MNU_Print_cable, MNU_Plot_graph, MNU_exit1}) a->setEnabled(menus);
  MNU_language->setEnabled(menus);
  for (QToolButton* k : {SB_clearvariablesonly, SB_open, SB_save, SB_print}) k->setEnabled(knoppen);
  SB_saveas->setEnabled(menus);
  for (int n = 1; n <= 19; ++n) {
    MNU_lastfile[n]->setEnabled(knoppen);
    PMNU_lastfile[n]->setEnabled(knoppen);
  }
  for (QToolButton* k : {SB_lastfiles, SB_open, SB_save, SB_saveas, SB_print}) k->setVisible(true);
}

void Tkabelmnu_form::zet_opslaan_enabled(bool aan) {
  MNU_Save1->setEnabled(aan);
  MNU_Saveas1->setEnabled(aan);
  SB_save->setEnabled(aan);
  SB_saveas->setEnabled(aan);
  IMG_notitie->setVisible(aan);
}

void Tkabelmnu_form::zet_print_enabled(int soort) {
  MNU_Print_cable->setEnabled(soort == 1);
  MNU_Plot_graph->setEnabled(soort == 1);
  SB_print->setEnabled(soort == 1 || soort == 3 || soort == 4 || soort == 6);
}

void Tkabelmnu_form::toon_captions(const QString& hoofd, const QString& berekening) {
  setWindowTitle(hoofd);
  if (berekeningsform_) berekeningsform_->setWindowTitle(berekening);
}

void Tkabelmnu_form::toon_lastfiles_menu(const RecenteMenu& items) {
  bool een_zichtbaar = false;
  for (int n = 1; n <= 19; ++n) {
    // "&&" keeps an ampersand in a folder name from becoming an accelerator; the item's own digit stays one.
    const QString tekst = items[n].caption.left(3) + QString(items[n].caption.mid(3)).replace(QLatin1Char('&'), QStringLiteral("&&"));
    MNU_lastfile[n]->setText(tekst);
    PMNU_lastfile[n]->setText(tekst);
    MNU_lastfile[n]->setVisible(items[n].zichtbaar);
    PMNU_lastfile[n]->setVisible(items[n].zichtbaar);
    een_zichtbaar = een_zichtbaar || items[n].zichtbaar;
  }
  MNU_linebefore_lastfiles->setVisible(een_zichtbaar);
}

void Tkabelmnu_form::toon_taalmenu(const QString& nl_caption, int vink) {
  if (!nl_caption.isEmpty()) SMNU_taal_nl->setText(nl_caption);
  QAction* const items[5] = {SMNU_taal_nl, SMNU_taal_en, SMNU_taal_de, SMNU_taal_fr, SMNU_taal_es};
  for (int i = 0; i < 5; ++i) items[i]->setChecked(i == vink);
}

void Tkabelmnu_form::toon_landmenu(int landcode) {
  const int vink = land_vink(landcode);
  for (std::size_t i = 0; i < land_items.size(); ++i) SMNU_land[i]->setChecked(static_cast<int>(i) == vink);
}

void Tkabelmnu_form::toon_vinkjes_meldingen(bool meldingen, bool tips) {
  PMNU_meldingenonoff->setChecked(meldingen);
  PMNU_tipsonoff->setChecked(tips);
}

void Tkabelmnu_form::toon_hints(bool aan) {
  MNU_Hintson->setChecked(aan);
}

void Tkabelmnu_form::toon_berekeningsform() {
  if (!berekeningsform_) return;
  berekeningsform_->show();
  berekeningsform_->raise();
}

bool Tkabelmnu_form::berekeningsform_zichtbaar() {
  return berekeningsform_ && berekeningsform_->isVisible();
}

void Tkabelmnu_form::sluit_berekeningsvensters() {
  if (berekeningsform_) berekeningsform_->hide();
  roep(vensterkoppelingen.sluit_verdere_resultaten);
  roep(vensterkoppelingen.sluit_grafiek);
  // The notes pads are windows of the library; they close by name.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("tovumemo_form") || w->objectName() == QLatin1String("tovumemo2_form"))
      w->close();
}

void Tkabelmnu_form::toon_zoomlabel(const QString& tekst, bool zichtbaar, bool onderweg) {
  // Finally between the two buttons, where it does not cover the "-".
  const int links = onderweg ? Panel10->x() + Panel10->width() + schaal(2) : B_zoom85->geometry().right() + schaal(5);
  L_zoom2->move(links, L_zoom2->y());
  L_zoom2->setText(tekst);
  L_zoom2->setVisible(zichtbaar);
  L_zoom2->repaint();
  // The calculation form's own indicator beside its + and - buttons names the final step, 100% included.
  if (onderweg || !berekeningsform_) return;
  if (auto* eigen = berekeningsform_->findChild<QLabel*>(QStringLiteral("L_zoom")))
    eigen->setText(zichtbaar ? tekst.trimmed() : QStringLiteral("100%"));
}

std::vector<std::pair<int, int>> Tkabelmnu_form::pas_zoom_toe() {
  auto bereik = pas_zoom_toe_op_alle_forms();
  // The work area grows with the calculation form, so that an enlarged form can be scrolled to.
  if (berekeningsform_) {
    const QRect r = berekeningsform_->geometry();
    werkgebied_->setMinimumSize(r.right() + 1, r.bottom() + 1);
  }
  return bereik;
}

QString Tkabelmnu_form::kies_bestand(const BestandsKeuze& keuze) {
  QFileDialog dialoog(this, keuze.titel, keuze.map);
  dialoog.setObjectName(keuze.opslaan ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
  // The program asks its own overwrite question; the dialog looks the same on every desktop.
  dialoog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialoog.setAcceptMode(keuze.opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialoog.setFileMode(keuze.opslaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialoog.setNameFilter(keuze.filter);
  dialoog.setDefaultSuffix(keuze.extensie);
  dialoog.selectFile(keuze.naam);
  const bool bezig = QApplication::overrideCursor() != nullptr;
  if (bezig) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const bool gekozen = dialoog.exec() == QDialog::Accepted && !dialoog.selectedFiles().isEmpty();
  if (bezig) QApplication::restoreOverrideCursor();
  return gekozen ? dialoog.selectedFiles().first() : QString();
}

void Tkabelmnu_form::beeindig_programma() {
  eindigt_ = true;
  if (stoppen) stoppen();
}
