#pragma once
// Services of the operating system that the core uses without knowing which desktop it runs on.
// The program installs Qt implementations at start-up; tests install recording ones.
#include <QByteArray>
#include <QString>
#include <functional>

class PlatformDiensten {
 public:
  virtual ~PlatformDiensten() = default;

  // Ends the program with an exit code. The test implementation records the code and returns.
  virtual void programma_stoppen(int exitcode) = 0;

  // Processes pending window events (the program's only place to do so while it works).
  virtual void verwerk_gebeurtenissen() = 0;

  // Sleeps the calling thread; tests count the time instead of waiting it.
  virtual void slaap_ms(int ms);

  virtual void naar_klembord(const QString& tekst) = 0;
  virtual QString van_klembord() = 0;

  // Opens a file, folder, web page or mailto: address with the desktop's own handler.
  virtual bool open_url(const QString& url) = 0;

  // Hands a document to the print system. False when it could not be handed over.
  virtual bool druk_document(const QString& pad) = 0;

  // HTTP GET. True on a success status; the body in `inhoud`, an error text in `fout`.
  virtual bool http_get(const QString& url, QByteArray& inhoud, QString& fout) = 0;

  // HTTP GET whose body is handed over piece by piece as it arrives, never held whole: `stuk` takes
  // each piece (false stops the transfer as failed), `voortgang` gets the bytes so far and the size
  // the server announced (-1: none), and `afbreken`, asked as the transfer goes, stops it when true.
  // Redirects are followed only to addresses the program may fetch from (is_veilig_webadres).
  // The base implementation hands over what http_get fetched.
  struct HttpStroom {
    std::function<bool(const QByteArray&)> stuk;
    std::function<void(qint64, qint64)> voortgang;
    std::function<bool()> afbreken;
  };
  virtual bool http_get_stroom(const QString& url, const HttpStroom& stroom, QString& fout);

  // The busy (hourglass) cursor on or off for the whole program.
  virtual void zet_wachtcursor(bool aan) = 0;

  // Screen pixels per inch divided by 96.
  virtual double geef_schermfactor() = 0;

  // Tool tips: background colour (0xRRGGBB), delay before showing and time shown.
  virtual void zet_hintweergave(quint32 kleur_rgb, int pauze_ms, int zichtbaar_ms) = 0;

  // Takes the per-user lock of one running instance under `naam` and holds it until the process
  // ends. False when another instance holds it, or this one already does, or it cannot be made.
  virtual bool neem_instantieslot(const QString& naam) = 0;

  // Starts the desktop's calculator. False when none is installed or it would not start.
  virtual bool start_rekenmachine() = 0;
};

PlatformDiensten& platform();
void installeer_platform(PlatformDiensten* p);

// True on the thread that runs the user interface (the application's own thread).
bool is_gebruikersdraad();
