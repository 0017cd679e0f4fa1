#pragma once
#include <memory>

#include "common/presenter.h"

class QObject;
class QTimer;
class QtCanvas;
class Ttovuprocd_form;
class Ttovuwaardeopvragen_form;
class Ttovulistbox_form;
class Ttovuloading_form;
class Ttovuinfoplaatje_form;
class Ttovupickdate_form;
class Ttovumemo_form;
class Ttovumemo2_form;
class Ttovuprinterlogo_form;
class Ttovuhelp_form;
class UitgesteldeHelpWeergave;

// Shows the core's dialogs as Qt windows. Each window is made once, on first use, and kept; only
// the progress window lives for one operation. It also installs the Qt printer canvas.
class QtPresenter : public Presenter {
 public:
  QtPresenter();
  ~QtPresenter() override;

  int melding(const MeldingArgs& args, int taal) override;
  void eenvoudige_melding(const QString& tekst) override;
  bool waarde_opvragen(WaardeopvragenVenster& venster) override;
  int lijst_tonen(LijstVenster& venster) override;
  void voortgang_tonen(const SplashVenster& venster) override;
  void voortgang_bijwerken(const SplashVenster& venster) override;
  void voortgang_sluiten() override;
  void voortgang_sluiten_na(int ms) override;
  void plaatje_tonen(const QString& titel, const QString& bestand, bool half_scherm) override;
  bool datum_kiezen(QDate& datum) override;
  void notitieblok_tonen(int pad, const NotitieVenster& venster) override;
  void printerlogo_bewerken(bool liggend) override;
  bool printer_kiezen() override;
  void toon_help(const QString& tag) override;

  QtCanvas& canvas() { return *canvas_; }
  Ttovuprocd_form& tovuprocd_form();
  Ttovuwaardeopvragen_form& tovuwaardeopvragen_form();
  Ttovulistbox_form& tovulistbox_form();
  Ttovuinfoplaatje_form& tovuinfoplaatje_form();
  Ttovupickdate_form& tovupickdate_form();
  Ttovumemo_form& tovumemo_form();
  Ttovumemo2_form& tovumemo2_form();
  Ttovuprinterlogo_form& tovuprinterlogo_form();
  Ttovuhelp_form& help_form();
  Ttovuloading_form* splash_form() { return splash_.get(); }
  Ttovuloading_form* blijvend_splash_form() { return splash_blijft_.get(); }

  // Frees every window; called when the application is about to quit.
  void sluit_vensters();

 private:
  // Hides a progress window and keeps it for the next one (one is kept; another is freed).
  void leg_splash_weg(std::unique_ptr<Ttovuloading_form>& venster);

  std::unique_ptr<QtCanvas> canvas_;
  std::unique_ptr<QObject> wachter_;  // ends the quit connection with the presenter
  std::unique_ptr<Ttovuprocd_form> procd_;
  std::unique_ptr<Ttovuwaardeopvragen_form> waarde_;
  std::unique_ptr<Ttovulistbox_form> lijst_;
  std::unique_ptr<Ttovuloading_form> splash_;
  std::unique_ptr<Ttovuloading_form> splash_blijft_;  // closed by splash_klok_
  std::unique_ptr<Ttovuloading_form> splash_reserve_;  // a closed window, hidden, for the next
  std::unique_ptr<QTimer> splash_klok_;
  std::unique_ptr<Ttovuinfoplaatje_form> plaatje_;
  std::unique_ptr<Ttovupickdate_form> datum_;
  std::unique_ptr<Ttovumemo_form> memo1_;
  std::unique_ptr<Ttovumemo2_form> memo2_;
  std::unique_ptr<Ttovuprinterlogo_form> logo_;
  std::unique_ptr<Ttovuhelp_form> help_;
  std::unique_ptr<UitgesteldeHelpWeergave> help_weergave_;  // the help window for the core until it exists
};
