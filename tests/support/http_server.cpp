#include "http_server.h"

#include <QTcpSocket>

QByteArray http_antwoord(const char* status, const QByteArray& body) {
  return QByteArray("HTTP/1.1 ") + status +
         "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

LusHttpServer::LusHttpServer() {
  server_.listen(QHostAddress::LocalHost, 0);
  poort_ = server_.serverPort();
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* s = server_.nextPendingConnection()) {
      auto* ontvangen = new QByteArray;
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, ontvangen] {
        *ontvangen += s->readAll();
        if (!ontvangen->contains("\r\n\r\n")) return;
        s->write(antwoord_voor(*ontvangen));
        s->disconnectFromHost();
      });
      QObject::connect(s, &QTcpSocket::disconnected, s, [s, ontvangen] {
        delete ontvangen;
        s->deleteLater();
      });
    }
  });
}

void LusHttpServer::antwoord(const QString& pad, const QByteArray& body, const QByteArray& status) {
  antwoorden_[pad] = http_antwoord(status.constData(), body);
}

QString LusHttpServer::url(const QString& pad) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(poort_).arg(pad);
}

QByteArray LusHttpServer::antwoord_voor(const QByteArray& verzoek) {
  laatste_ = verzoek;
  // "GET /path HTTP/1.1"
  const QList<QByteArray> delen = verzoek.left(verzoek.indexOf("\r\n")).split(' ');
  const QString pad = delen.size() >= 2 ? QString::fromLatin1(delen[1]) : QString();
  verzoeken_[pad] += 1;
  if (!vast_.isEmpty()) return vast_;
  return antwoorden_.value(pad, http_antwoord("404 Not Found", "niet gevonden"));
}
