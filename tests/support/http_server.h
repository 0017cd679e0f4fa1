#pragma once
// A small web server on the loopback interface for tests of downloads: it answers each path with the
// response a test gave it (404 for any other path) and counts the requests per path.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTcpServer>

class LusHttpServer {
 public:
  LusHttpServer();

  // Answers `pad` ("/versies.txt") with `body` and the status line's code and reason ("200 OK").
  void antwoord(const QString& pad, const QByteArray& body, const QByteArray& status = "200 OK");
  // Every later request gets this whole raw response, whatever its path.
  void vast_antwoord(const QByteArray& ruw) { vast_ = ruw; }

  QString url(const QString& pad) const;
  int verzoeken(const QString& pad) const { return verzoeken_.value(pad); }
  // The last raw request received.
  const QByteArray& laatste_verzoek() const { return laatste_; }

  // Stops listening: later requests find no server.
  void stop() { server_.close(); }

 private:
  QByteArray antwoord_voor(const QByteArray& verzoek);

  QTcpServer server_;
  quint16 poort_ = 0;
  QMap<QString, QByteArray> antwoorden_;
  QMap<QString, int> verzoeken_;
  QByteArray vast_;
  QByteArray laatste_;
};

// A plain HTTP/1.1 response with its headers.
QByteArray http_antwoord(const char* status, const QByteArray& body);
