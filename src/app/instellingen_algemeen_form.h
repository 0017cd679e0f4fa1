#pragma once
// The general settings: language, country, units, default mains data, the single-cable module's
// display mode, printer logo and font, the folder for calculations, spreadsheet export, the backup
// at each calculation and the backup of these settings. Every change is stored at once; there is no
// Cancel. The controls live on a page that the combined settings form shows as well.
#include <QString>

#include "app/formhulp_qt.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class HelpBijBinnenkomst;

// How a form uses the page: the prefix of its help tags and whether it is the combined form (its
// backup name and contents, its logo button "Button1" and a logo picture without click).
struct InstellingenVariant {
  QString helpvoorvoegsel;
  bool gecombineerd = false;
};

class InstellingenAlgemeenPagina : public QWidget {
 public:
  InstellingenAlgemeenPagina(const InstellingenVariant& variant, QWidget* parent);

  QWidget* P_algemeen;
  QLabel* L_changedefaultlanguage1;
  QPushButton* B_taal;
  QLabel* L_changedefaultlanguage2;
  QLabel* L_land;
  QComboBox* CbB_land;
  QLabel* L_degrees;
  QComboBox* CbB_degrees;
  QLabel* L_default_netspanning1;
  QPushButton* B_default_netspanning;
  QLabel* L_default_netspanning2;
  QLabel* L_alwayssinglecablemoduleadvanced;
  QComboBox* CbB_alwayssinglecablemoduleadvanced;
  QLabel* L_printer_letterfont;
  QComboBox* CbB_printer_letterfont;
  QLabel* L_knoplogoaanpassen;
  QPushButton* B_logo;  // "Button1" on the combined form
  QLabel* IMG_logo;
  QLabel* L_mydocs_alternatief;
  QLineEdit* E_mydocs_alternatief;
  QPushButton* B_mydocs_alternatief;
  QLabel* L_csv;
  QPushButton* B_CSV;
  QCheckBox* CB_backupmakenbyberekenen;
  QWidget* Panel1;
  QPushButton* B_backup_registry;
  QPushButton* B_restore_registry;
  QProgressBar* AI_berekeningisbezig;

  // The form's close button, switched off while the language dialog runs.
  QPushButton* sluitknop = nullptr;

  // Set when the user changed the unit system since the page was filled.
  bool eenheden_gewijzigd = false;

  // Fills every control from the settings and shows the notices about a differing language or country.
  void vul();
  void toon_default_netspanning();
  void laad_logo_plaatje();
  void toon_taal_land_afwijking(int opgeslagen_taal, int opgeslagen_land);

  void B_taalClick();
  void B_CSVClick();
  void B_default_netspanningClick();
  void CbB_degreesChange(int index);
  void CbB_landChange(int index);
  void CbB_alwayssinglecablemoduleadvancedChange(int index);
  void B_logoClick();
  void CbB_printer_letterfontClick(const QString& font);
  void B_mydocs_alternatiefClick();
  void CB_backupmakenbyberekenenClick(bool aan);
  void B_backup_registryClick();
  void B_restore_registryClick();

 protected:
  bool eventFilter(QObject* doel, QEvent* e) override;

 private:
  void zet_letterfont_label(const QString& font);
  QString backup_filter() const;

  InstellingenVariant variant_;
  HelpBijBinnenkomst* help_;
};

class TInstellingen_algemeen_al_form : public HelpDialoog {
 public:
  explicit TInstellingen_algemeen_al_form(QWidget* parent = nullptr);

  QLabel* L_info2;
  InstellingenAlgemeenPagina* algemeen;
  QPushButton* B_close;
};

// The one general settings form, made on first use.
TInstellingen_algemeen_al_form& Instellingen_algemeen_al_form();

// The main window's "Settings general": fills the form and shows it modally. True when the user
// changed the unit system (the main window then applies the screen texts again).
bool toon_instellingen_algemeen();

// The form's colour, set once at start-up.
void zet_kleur_instellingen_algemeen_form();
