#include "http/http_ophalen.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

// Checked by the program before the module is asked: `url` is an http or https address.
extern "C" Q_DECL_EXPORT bool ampora_http_ophalen(const QString& url,
                                                  const PlatformDiensten::HttpStroom& stroom,
                                                  int tijdslimiet_ms, bool (*mag_naar)(const QString& adres),
                                                  QString& fout) {
  const QUrl u(url);
  constexpr qint64 stukgrootte = 64 * 1024;
  QNetworkAccessManager nam;
  QNetworkRequest verzoek(u);
  verzoek.setTransferTimeout(tijdslimiet_ms);
  // Every redirect is checked as the configured address was: a server cannot send us to plain http.
  verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  verzoek.setMaximumRedirectsAllowed(5);
  QNetworkReply* antwoord = nam.get(verzoek);
  antwoord->setReadBufferSize(4 * stukgrootte);
  bool gestopt = false;
  const auto stop = [&](const QString& reden) {
    if (gestopt) return;
    gestopt = true;
    fout = reden;
    antwoord->abort();
  };
  QObject::connect(antwoord, &QNetworkReply::redirected, antwoord, [&](const QUrl& naar) {
    if (mag_naar && mag_naar(naar.toString()))
      emit antwoord->redirectAllowed();
    else
      stop(QStringLiteral("redirected to an address that is not fetched: ") + naar.toString());
  });
  const auto lees = [&] {
    const int status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    while (!gestopt && antwoord->bytesAvailable() > 0) {
      const QByteArray stuk = antwoord->read(stukgrootte);
      // Only the body of a success is handed over; an error page is dropped.
      if (status >= 200 && status < 300 && stroom.stuk && !stroom.stuk(stuk))
        stop(QStringLiteral("the answer was refused"));
    }
  };
  const auto afgebroken = [&] {
    if (!gestopt && stroom.afbreken && stroom.afbreken()) stop(QStringLiteral("cancelled"));
  };
  QObject::connect(antwoord, &QNetworkReply::readyRead, antwoord, lees);
  QObject::connect(antwoord, &QNetworkReply::downloadProgress, antwoord,
                   [&](qint64 ontvangen, qint64 totaal) {
                     if (stroom.voortgang && !gestopt) stroom.voortgang(ontvangen, totaal);
                     afgebroken();
                   });
  QTimer kijker;
  QObject::connect(&kijker, &QTimer::timeout, antwoord, afgebroken);
  kijker.start(100);
  QEventLoop lus;
  QObject::connect(antwoord, &QNetworkReply::finished, &lus, &QEventLoop::quit);
  if (!antwoord->isFinished()) lus.exec();
  kijker.stop();
  if (!gestopt) lees();
  const int status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool ok = !gestopt && antwoord->error() == QNetworkReply::NoError && status >= 200 && status < 300;
  if (!ok && !gestopt) {
    if (status != 0)
      fout = QStringLiteral("HTTP ") + QString::number(status) + QStringLiteral(" ") +
             antwoord->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    else
      fout = antwoord->errorString();
  }
  delete antwoord;
  return ok;
}
