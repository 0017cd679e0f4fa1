#pragma once
// Services of the operating system that the core uses without knowing which desktop it runs on.
// The program installs Qt implementations at start-up; tests install recording ones.
#include <QByteArray>
#include <QString>

class PlatformDiensten {
 public:
  virtual ~PlatformDiensten() = default;

  // Ends the program with an exit code. The test implementation records the code and returns.
  virtual void programma_stoppen(int exitcode) = 0;

  // Processes pending window events (the program's only place to do so while it works).
  virtual void verwerk_gebeurtenissen() = 0;

  virtual void naar_klembord(const QString& tekst) = 0;
  virtual QString van_klembord() = 0;

  // Opens a file, folder, web page or mailto: address with the desktop's own handler.
  virtual bool open_url(const QString& url) = 0;

  // HTTP GET. True on a success status; the body in `inhoud`, an error text in `fout`.
  virtual bool http_get(const QString& url, QByteArray& inhoud, QString& fout) = 0;
};

PlatformDiensten& platform();
void installeer_platform(PlatformDiensten* p);
