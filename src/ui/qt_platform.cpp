#include "qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <cstdlib>

void QtPlatform::programma_stoppen(int exitcode) { std::exit(exitcode); }

void QtPlatform::verwerk_gebeurtenissen() { QCoreApplication::processEvents(); }

void QtPlatform::naar_klembord(const QString& tekst) {
  if (auto* c = QGuiApplication::clipboard()) c->setText(tekst);
}

QString QtPlatform::van_klembord() {
  auto* c = QGuiApplication::clipboard();
  return c ? c->text() : QString();
}

bool QtPlatform::open_url(const QString& url) {
  const QUrl u = url.contains(QStringLiteral("://")) || url.startsWith(QStringLiteral("mailto:"))
                     ? QUrl(url)
                     : QUrl::fromLocalFile(url);
  return QDesktopServices::openUrl(u);
}

bool QtPlatform::http_get(const QString& url, QByteArray& inhoud, QString& fout) {
  QNetworkAccessManager nam;
  QNetworkReply* reply = nam.get(QNetworkRequest(QUrl(url)));
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
  if (ok)
    inhoud = reply->readAll();
  else
    fout = reply->errorString();
  reply->deleteLater();
  return ok;
}
