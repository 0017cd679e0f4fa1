#pragma once
// The main window: menus, speed buttons, zoom buttons and the tool pictures on its left edge, and the work
// area in which the calculation form is placed. Its commands run in the core (src/app); the window shows
// what they decide through HoofdvensterDiensten.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "app/hoofdvenster.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

class Tkabelmnu_form : public QMainWindow, public HoofdvensterDiensten {
  Q_OBJECT
 public:
  explicit Tkabelmnu_form(QWidget* parent = nullptr);
  ~Tkabelmnu_form() override;

  // Places a form (the calculation form) inside the work area as a child window, right of the tool column
  // at the given design position, and shows it. The form stays the window's child until the program ends.
  void plaats_berekeningsform(QWidget* form, int links = 150, int boven = 30);
  QWidget* berekeningsform() const { return berekeningsform_; }
  QWidget* werkgebied() const { return werkgebied_; }

  // What ends the program (the event loop by default; tests record it).
  std::function<void()> stoppen;

  // --- Controls (objectName = member name) ---
  QLabel* IMG_kabelmnu_kleurverloop_lichtgrijs;
  QLabel *L_kabelberekening1, *L_kabelberekening2, *L_kabelberekening3, *L_kabelberekening4;
  QToolButton *SB_clearvariablesonly, *SB_lastfiles, *SB_open, *SB_save, *SB_saveas, *SB_print;
  QFrame *Panel1, *Panel10;
  QLabel *L_zoom, *L_zoom2;
  QPushButton *B_zoom85, *B_zoom115;
  QLabel* IMG_notitie;
  QToolButton* SB_notitieblok;
  QLabel* IMG_ventilatie;
  QPushButton* B_ventilatie;
  QLabel* IMG_omrekentool;
  QPushButton *B_grafiek, *B_kW_kVA;
  QLabel* IMG_rekenmachine;
  QPushButton* B_tbvactivecontrol;

  QMenu *MNU_File1, *MNU_View1, *MNU_language, *MNU_land, *MNU_Berekening1, *MNU_opties, *MNU_Help1;
  QAction *MNU_New1, *MNU_Open1, *MNU_Save1, *MNU_Saveas1, *MNU_Print_cable, *MNU_Plot_graph,
      *MNU_linebefore_lastfiles, *MNU_exit1;
  std::array<QAction*, 20> MNU_lastfile{};  // [1..19]
  QAction *SMNU_taal_nl, *SMNU_taal_en, *SMNU_taal_de, *SMNU_taal_fr, *SMNU_taal_es, *SMNU_taal_ru;
  std::array<QAction*, 10> SMNU_land{};  // in the order of land_items
  QAction *MNU_zoom85, *MNU_zoom115, *MNU_animatie;
  QAction *MNU_notitieblok1, *MNU_notitieblok2;
  QAction *MNU_instellingen_algemeen, *MNU_instellingen_berekening;
  QAction *MNU_Helponitem1, *PMNU_meldingenonoff, *PMNU_tipsonoff, *MNU_Hintson, *MNU_zoekinhelp, *MNU_Manual1,
      *MNU_website1, *MNU_updatebeheer, *MNU_About1;
  QMenu* PMNU_lastfileskiezen;
  QAction* PMNU_lastfile0;
  std::array<QAction*, 20> PMNU_lastfile{};  // [1..19]
  QMenu* PMNU_notitieblok12;
  QAction *PMNU_nototieblok1, *PMNU_notitieblok2;

  // --- Handlers ---
  void MNU_New1Click();
  void SB_clearvariablesonlyClick();
  void MNU_Open1Click();
  void MNU_Save1Click();
  void MNU_Saveas1Click();
  void SB_saveasClick();
  void MNU_Print_cableClick();
  void MNU_Plot_graphClick();
  void MNU_lastfileClick(int n);
  void SB_lastfilesClick();
  void MNU_exit1Click();
  void MNU_kabel_berekeningClick();
  void IMG_notitieClick();
  void IMG_rekenmachineClick();
  void B_grafiekClick();
  void MNU_instellingen_algemeenClick();
  void MNU_HintsonClick();
  // The shared shortcut keys; true when the key started a command.
  bool do_sneltoetsen(int toets, Qt::KeyboardModifiers shift);

  // --- HoofdvensterDiensten ---
  void zet_menu_enabled(bool menus, bool knoppen) override;
  void zet_opslaan_enabled(bool aan) override;
  void zet_print_enabled(int soort) override;
  void toon_captions(const QString& hoofd, const QString& berekening) override;
  void toon_lastfiles_menu(const RecenteMenu& items) override;
  void toon_taalmenu(const QString& nl_caption, int vink) override;
  void toon_landmenu(int landcode) override;
  void toon_vinkjes_meldingen(bool meldingen, bool tips) override;
  void toon_hints(bool aan) override;
  void toon_berekeningsform() override;
  bool berekeningsform_zichtbaar() override;
  void sluit_berekeningsvensters() override;
  void toon_zoomlabel(const QString& tekst, bool zichtbaar, bool onderweg) override;
  std::vector<std::pair<int, int>> pas_zoom_toe() override;
  QString kies_bestand(const BestandsKeuze& keuze) override;
  void beeindig_programma() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* doel, QEvent* e) override;

 private:
  void maak_menus();
  void maak_werkgebied();
  void verbind();
  void ingedrukt(std::initializer_list<QToolButton*> knoppen, bool omlaag, bool verschuif);
  void zet_koppelingen_enabled();
  QPoint schermpunt(QWidget* w, int dx, int dy) const;

  QWidget* werkgebied_ = nullptr;
  QPointer<QWidget> berekeningsform_;
  bool eerste_keer_getoond_ = false;
  bool eindigt_ = false;
};

extern Tkabelmnu_form* kabelmnu_form;
