#include "infoplaatje.h"

#include <QFileInfo>

#include "instellingen.h"
#include "presenter.h"
#include "schermmaat.h"

QString infoplaatje_caption;

void toon_plaatje(const QString& nl, const QString& en, const QString& de, const QString& bestand,
                  bool half_scherm) {
  if (!QFileInfo::exists(bestand)) return;
  if (taal_index == 0) infoplaatje_caption = nl;
  if (taal_index == 1) infoplaatje_caption = en;
  if (taal_index == 2) infoplaatje_caption = de;
  presenter().plaatje_tonen(infoplaatje_caption, bestand, half_scherm);
}

QRect bereken_plaatjevenster(QSize plaatje, QSize scherm, QRect venster, QSize beeld, int paneel_hoogte,
                             bool half_scherm) {
  if (plaatje.isEmpty()) return venster;
  const double pw = plaatje.width(), ph = plaatje.height();
  const int sw = scherm.width(), sh = scherm.height();
  if (half_scherm) {
    QRect r = venster;
    r.setWidth(rond_even((rond_even(sh / 2.0) - 48) * pw / ph));
    return r;
  }
  const int dw = venster.width() - beeld.width();
  const int dh = venster.height() - beeld.height() - 48 - paneel_hoogte;
  const bool te_hoog = ph > sh - dh - 20;
  const bool te_breed = pw > sw - dw - 20;
  double e;
  int boven, links;
  if (te_hoog && te_breed) {
    e = (sh - 48.0 - paneel_hoogte - 10) * sw / (pw + dw) - 10;
    boven = 5;
    links = 5;
  } else if (te_hoog) {
    e = sh - 48.0 - paneel_hoogte - 10;
    boven = 5;
    links = rond_even(sw / 2.0 - pw / 2) + 10;
  } else if (te_breed) {
    e = (sh - 48.0 - paneel_hoogte - dw) * sw / (pw + dw) - 10;
    boven = rond_even(sh / 2.0 - ph / 2) + 10;
    links = 5;
  } else {
    e = ph;
    links = rond_even(sw / 2.0 - pw / 2) + 10;
    boven = rond_even(sh / 2.0 - (ph + 48 + paneel_hoogte) / 2) + 10;
  }
  const int hoogte = rond_even(e + 48 + paneel_hoogte + dh);
  const int breedte = rond_even(e * pw / ph + dw);
  return QRect(links, boven, breedte, hoogte);
}

QString datum_als_tekst(const QDate& datum, int taal) {
  // Month names as the language writes them.
  static const char* const maanden[3][12] = {{"januari", "februari", "maart", "april", "mei", "juni", "juli",
                                              "augustus", "september", "oktober", "november", "december"},
                                             {"january", "february", "march", "april", "may", "june", "july",
                                              "august", "september", "october", "november", "december"},
                                             {"januar", "februar", "märz", "april", "mai", "juni", "juli",
                                              "august", "september", "oktober", "november", "dezember"}};
  if (!datum.isValid() || taal < 0 || taal > 2) return {};
  const QString maand = QString::fromUtf8(maanden[taal][datum.month() - 1]);
  const QString dag = QString::number(datum.day());
  const QString jaar = QString::number(datum.year()).rightJustified(4, QLatin1Char('0'));
  if (taal == 1) return maand + QLatin1Char(' ') + dag + QStringLiteral(", ") + jaar;
  return dag + QLatin1Char(' ') + maand + QLatin1Char(' ') + jaar;
}

QString kies_datum() {
  QDate datum = QDate::currentDate();
  if (!presenter().datum_kiezen(datum)) return {};
  return datum_als_tekst(datum, taal_index);
}
