#include "qt_presenter.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QTimer>

#include "qt_canvas.h"
#include "tovuhelp_form.h"
#include "tovuinfoplaatje_form.h"
#include "tovulistbox_form.h"
#include "tovuloading_form.h"
#include "tovumemo_form.h"
#include "tovupickdate_form.h"
#include "tovuprinterlogo_form.h"
#include "tovuprocd_form.h"
#include "tovuwaardeopvragen_form.h"

QtPresenter::QtPresenter() : canvas_(std::make_unique<QtCanvas>()), wachter_(std::make_unique<QObject>()) {
  installeer_printer_canvas(canvas_.get());
  // Windows must go before the application object does.
  if (QCoreApplication* app = QCoreApplication::instance())
    QObject::connect(app, &QCoreApplication::aboutToQuit, wachter_.get(), [this] { sluit_vensters(); });
  installeer_helphaak();
  help_weergave_ = std::make_unique<UitgesteldeHelpWeergave>([this]() -> Ttovuhelp_form& { return help_form(); });
  installeer_helpweergave(help_weergave_.get());
}

QtPresenter::~QtPresenter() {
  if (&printer_canvas() == canvas_.get()) installeer_printer_canvas(nullptr);
  if (&helpweergave() == help_weergave_.get()) installeer_helpweergave(nullptr);
  sluit_vensters();
  if (!QCoreApplication::instance()) {
    (void)canvas_.release();
    (void)wachter_.release();
    (void)splash_klok_.release();
  }
}

void QtPresenter::sluit_vensters() {
  // Without an application object a window can no longer be destroyed safely: leave it to the
  // operating system, which takes everything back at exit.
  const bool kan = QCoreApplication::instance() != nullptr;
  auto weg = [kan](auto& p) {
    if (kan)
      p.reset();
    else
      (void)p.release();
  };
  weg(procd_);
  weg(waarde_);
  weg(lijst_);
  weg(splash_);
  if (splash_klok_) splash_klok_->stop();
  weg(splash_blijft_);
  weg(splash_reserve_);
  weg(plaatje_);
  weg(datum_);
  weg(memo1_);
  weg(memo2_);
  weg(logo_);
  weg(help_);
}

template <class T>
static T& maak(std::unique_ptr<T>& p) {
  if (!p) p = std::make_unique<T>();
  return *p;
}

Ttovuprocd_form& QtPresenter::tovuprocd_form() {
  return maak(procd_);
}
Ttovuwaardeopvragen_form& QtPresenter::tovuwaardeopvragen_form() {
  return maak(waarde_);
}
Ttovulistbox_form& QtPresenter::tovulistbox_form() {
  return maak(lijst_);
}
Ttovuinfoplaatje_form& QtPresenter::tovuinfoplaatje_form() {
  return maak(plaatje_);
}
Ttovupickdate_form& QtPresenter::tovupickdate_form() {
  return maak(datum_);
}
Ttovumemo_form& QtPresenter::tovumemo_form() {
  return maak(memo1_);
}
Ttovumemo2_form& QtPresenter::tovumemo2_form() {
  return maak(memo2_);
}
Ttovuprinterlogo_form& QtPresenter::tovuprinterlogo_form() {
  return maak(logo_);
}
Ttovuhelp_form& QtPresenter::help_form() {
  return maak(help_);
}

void QtPresenter::toon_help(const QString&) {
  help_form();
  ::toon_help(helptoets_f1);
}

int QtPresenter::melding(const MeldingArgs& args, int taal) {
  Ttovuprocd_form& venster = tovuprocd_form();
  // A message that comes while the window waits for an answer (a report queued from another thread) gets a
  // window of its own: laid out in the open one it would replace the question the user is answering.
  if (venster.isVisible()) {
    Ttovuprocd_form tweede;
    return tweede.toon(args, taal);
  }
  return venster.toon(args, taal);
}

void QtPresenter::eenvoudige_melding(const QString& tekst) {
  QMessageBox::information(nullptr, QStringLiteral("Ampora"), tekst);
}

bool QtPresenter::waarde_opvragen(WaardeopvragenVenster& venster) {
  return tovuwaardeopvragen_form().toon(venster);
}

int QtPresenter::lijst_tonen(LijstVenster& venster) {
  return tovulistbox_form().toon(venster);
}

void QtPresenter::voortgang_tonen(const SplashVenster& venster) {
  // A closed window waits hidden for the next one: the start-up shows five in a row, and making and
  // showing a new window each time costs more than the work it reports on.
  if (splash_reserve_)
    splash_ = std::move(splash_reserve_);
  else
    splash_ = std::make_unique<Ttovuloading_form>();
  splash_->toon(venster);
}

void QtPresenter::voortgang_bijwerken(const SplashVenster& venster) {
  if (splash_) splash_->toon(venster);
}

void QtPresenter::voortgang_sluiten() {
  leg_splash_weg(splash_);
}

void QtPresenter::leg_splash_weg(std::unique_ptr<Ttovuloading_form>& venster) {
  if (!venster) return;
  venster->hide();
  if (splash_reserve_)
    venster.reset();
  else
    splash_reserve_ = std::move(venster);
}

void QtPresenter::voortgang_sluiten_na(int ms) {
  if (!splash_) return;
  // One window stays at a time: one still staying goes now.
  leg_splash_weg(splash_blijft_);
  splash_blijft_ = std::move(splash_);
  if (!splash_klok_) {
    splash_klok_ = std::make_unique<QTimer>();
    splash_klok_->setSingleShot(true);
    QObject::connect(splash_klok_.get(), &QTimer::timeout, [this] { leg_splash_weg(splash_blijft_); });
  }
  splash_klok_->start(ms);
}

void QtPresenter::plaatje_tonen(const QString& titel, const QString& bestand, bool half_scherm) {
  tovuinfoplaatje_form().toon(titel, bestand, half_scherm);
}

bool QtPresenter::datum_kiezen(QDate& datum) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Ttovupickdate_form& f = tovupickdate_form();
  QApplication::restoreOverrideCursor();
  return f.kies(datum);
}

void QtPresenter::notitieblok_tonen(int pad, const NotitieVenster&) {
  if (pad == 2)
    tovumemo2_form().toon();
  else
    tovumemo_form().toon();
}

void QtPresenter::printerlogo_bewerken(bool liggend) {
  tovuprinterlogo_form().toon(liggend);
}

bool QtPresenter::printer_kiezen() {
  Printer* printer = canvas_->printer();
  if (!printer) {
    eenvoudige_melding(canvas_->printer_fout());
    return false;
  }
  return printer->kies();
}
