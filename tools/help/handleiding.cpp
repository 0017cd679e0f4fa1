// Writes the manual of each language (Manual-NL.pdf, Manual-EN.pdf, Manual-DE.pdf) from the help texts
// and the pictures the help shows with them: a title page, the contents, and every topic under its caption,
// grouped by the part of the program it belongs to. Run by the build: handleiding <help folder> <output folder>.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMap>
#include <QPageSize>
#include <QPdfWriter>
#include <QSet>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>
#include <array>
#include <cstdio>

#include "help/helpverwijzing_tabel.h"

namespace {

struct Onderwerp {
  QStringList tags;
  QStringList regels;
};

// The topics of one help file in their order; a topic written under several tags is one topic.
QList<Onderwerp> lees_onderwerpen(const QString& pad) {
  QFile f(pad);
  QList<Onderwerp> uit;
  if (!f.open(QIODevice::ReadOnly)) return uit;
  const QString tekst = QString::fromUtf8(f.readAll());
  Onderwerp huidig;
  bool in_onderwerp = false;
  auto sluit = [&] {
    if (!in_onderwerp) return;
    in_onderwerp = false;
    if (huidig.tags.first().compare(QLatin1String("waitforall"), Qt::CaseInsensitive) == 0) return;
    if (!uit.isEmpty() && uit.last().regels == huidig.regels)
      uit.last().tags << huidig.tags;
    else
      uit << huidig;
  };
  for (QString regel : tekst.split(QLatin1Char('\n'))) {
    regel.remove(QLatin1Char('\r'));
    regel.remove(QChar(0xFEFF));
    if (regel.startsWith(QLatin1Char('@'))) {
      sluit();
      huidig = {{regel.mid(1).trimmed()}, {}};
      in_onderwerp = true;
    } else if (regel.trimmed().isEmpty()) {
      sluit();
    } else if (in_onderwerp) {
      huidig.regels << regel;
    }
  }
  sluit();
  return uit;
}

QString in_taal(const char* nl, const char* en, const char* de, int taal) {
  const char* t = taal == 0 ? nl : taal == 2 ? de : en;
  return QString::fromUtf8(t ? t : (en ? en : ""));
}

// The pictures of a list in one language: slots ';', "nl|en|de" per language, "nl:x" only in Dutch.
QStringList plaatjes_in_taal(const char* lijst, int taal) {
  QStringList uit;
  if (!lijst) return uit;
  static const char* const voorvoegsel[3] = {"nl:", "en:", "de:"};
  for (QString slot : QString::fromUtf8(lijst).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    slot = slot.trimmed();
    bool eigen_taal = true;
    for (int t = 0; t < 3; ++t)
      if (slot.startsWith(QLatin1String(voorvoegsel[t]))) {
        eigen_taal = t == taal;
        slot = slot.mid(3);
      }
    if (!eigen_taal) continue;
    const QStringList talen = slot.split(QLatin1Char('|'));
    const QString naam = talen.value(std::min<int>(taal, static_cast<int>(talen.size()) - 1)).trimmed();
    if (!naam.isEmpty() && naam != QLatin1String("-")) uit << naam;
  }
  return uit;
}

struct Kenmerken {
  QString titel;
  QStringList plaatjes;
};

// Caption and pictures per tag (upper case), from the related topics and the reference tables.
QMap<QString, Kenmerken> kenmerken(int taal) {
  QMap<QString, Kenmerken> k;
  for (const auto* lijst : {&helponderwerpen_algemeen(), &helponderwerpen_velden()})
    for (const HelpOnderwerp& o : *lijst) {
      Kenmerken& m = k[QString::fromUtf8(o.link).toUpper()];
      if (m.titel.isEmpty()) m.titel = in_taal(o.nl, o.en, o.de, taal);
      if (m.plaatjes.isEmpty()) m.plaatjes = plaatjes_in_taal(o.plaatjes, taal);
    }
  for (const auto* lijst : {&helpverwijzingen_beveiliging(), &helpverwijzingen_kabel(), &helpverwijzingen_voeding(),
                            &helpverwijzingen_belasting(), &helpverwijzingen_legging(), &helpverwijzingen_gereedschap()})
    for (const HelpVerwijzing& v : *lijst) {
      if (!v.tag || !*v.tag) continue;
      Kenmerken& m = k[QString::fromUtf8(v.tag).toUpper()];
      if (m.plaatjes.isEmpty()) m.plaatjes = plaatjes_in_taal(v.plaatjes, taal);
    }
  return k;
}

// A tag without a caption reads as its last part with blanks for underscores.
QString titel_uit_tag(const QString& tag) {
  QString t = tag.mid(tag.indexOf(QLatin1Char('.')) + 1);
  t.replace(QLatin1Char('_'), QLatin1Char(' '));
  if (t.size() > 3 && (t.startsWith(QLatin1String("CbB ")) || t.startsWith(QLatin1String("CB ")) ||
                       t.startsWith(QLatin1String("E ")) || t.startsWith(QLatin1String("B ")) ||
                       t.startsWith(QLatin1String("L ")) || t.startsWith(QLatin1String("P "))))
    t = t.mid(t.indexOf(QLatin1Char(' ')) + 1);
  return t.isEmpty() ? tag : t;
}

QString hoofdstuk(const QString& tag, int taal) {
  const QString deel = tag.left(tag.indexOf(QLatin1Char('.'))).toLower();
  static const QMap<QString, std::array<const char*, 3>> namen = {
      {"general", {"Algemene onderwerpen", "General topics", "Allgemeine Themen"}},
      {"kabelu1", {"Het berekeningsblad", "The calculation form", "Das Berechnungsblatt"}},
      {"kabelu12", {"Verdere resultaten", "Further results", "Weitere Ergebnisse"}},
      {"kabelmnu", {"Het hoofdmenu", "The main window", "Das Hauptfenster"}},
  };
  const auto it = namen.find(deel);
  if (it != namen.end()) return QString::fromUtf8((*it)[taal]);
  return QString::fromUtf8(std::array<const char*, 3>{"Vensters en instellingen", "Windows and settings",
                                                      "Fenster und Einstellungen"}[taal]);
}

bool schrijf_handleiding(const QString& helpmap, const QString& uitmap, int taal) {
  static const char* const code[3] = {"NL", "EN", "DE"};
  const QList<Onderwerp> onderwerpen = lees_onderwerpen(helpmap + QStringLiteral("/help_%1.dat").arg(taal));
  if (onderwerpen.isEmpty()) return false;
  const QMap<QString, Kenmerken> k = kenmerken(taal);

  // Chapters in the order their first topic comes.
  QStringList hoofdstukken;
  QMap<QString, QList<int>> per_hoofdstuk;
  for (int i = 0; i < onderwerpen.size(); ++i) {
    const QString h = hoofdstuk(onderwerpen[i].tags.first(), taal);
    if (!hoofdstukken.contains(h)) hoofdstukken << h;
    per_hoofdstuk[h] << i;
  }
  auto titel = [&](const Onderwerp& o) {
    for (const QString& t : o.tags)
      if (const auto it = k.find(t.toUpper()); it != k.end() && !it->titel.isEmpty()) return it->titel;
    return titel_uit_tag(o.tags.first());
  };

  const QString kop = QString::fromUtf8(std::array<const char*, 3>{"Handleiding", "Manual", "Handbuch"}[taal]);
  const QString inhoud = QString::fromUtf8(std::array<const char*, 3>{"Inhoud", "Contents", "Inhalt"}[taal]);
  QString html = QStringLiteral("<html><body style=\"font-family:'Liberation Sans'; font-size:10pt\">");
  html += QStringLiteral("<h1 align=center style=\"font-size:28pt\">Ampora</h1><h2 align=center>") + kop +
          QStringLiteral("</h2><p style=\"page-break-after:always\"></p>");
  html += QStringLiteral("<h2>") + inhoud + QStringLiteral("</h2>");
  for (int h = 0; h < hoofdstukken.size(); ++h) {
    html += QStringLiteral("<p><b>%1 <a href=\"#h%1\">%2</a></b><br>").arg(h + 1).arg(hoofdstukken[h].toHtmlEscaped());
    int n = 0;
    for (int i : per_hoofdstuk[hoofdstukken[h]])
      html += QStringLiteral("&nbsp;&nbsp;%1.%2 <a href=\"#o%3\">%4</a><br>")
                  .arg(h + 1).arg(++n).arg(i).arg(titel(onderwerpen[i]).toHtmlEscaped());
    html += QStringLiteral("</p>");
  }
  QSet<QString> getoond;
  for (int h = 0; h < hoofdstukken.size(); ++h) {
    html += QStringLiteral("<h2 style=\"page-break-before:always\"><a name=\"h%1\"></a>%1 %2</h2>")
                .arg(h + 1).arg(hoofdstukken[h].toHtmlEscaped());
    int n = 0;
    for (int i : per_hoofdstuk[hoofdstukken[h]]) {
      const Onderwerp& o = onderwerpen[i];
      html += QStringLiteral("<h3><a name=\"o%1\"></a>%2.%3 %4</h3>").arg(i).arg(h + 1).arg(++n).arg(titel(o).toHtmlEscaped());
      for (const QString& r : o.regels) html += QStringLiteral("<p>") + r.toHtmlEscaped() + QStringLiteral("</p>");
      // A picture is shown with the first topic that has it.
      for (const QString& t : o.tags) {
        const auto it = k.find(t.toUpper());
        if (it == k.end()) continue;
        for (const QString& p : it->plaatjes) {
          const QString pad = helpmap + QLatin1Char('/') + p;
          if (getoond.contains(p) || !QFile::exists(pad)) continue;
          getoond.insert(p);
          const QSize maat = QImageReader(pad).size();
          const int breedte = maat.isValid() ? std::min(maat.width(), 320) : 320;
          html += QStringLiteral("<p><img src=\"%1\" width=%2></p>")
                      .arg(QUrl::fromLocalFile(pad).toString().toHtmlEscaped())
                      .arg(breedte);
        }
      }
    }
  }
  html += QStringLiteral("</body></html>");

  QTextDocument document;
  document.setHtml(html);
  const QString pad = uitmap + QStringLiteral("/Manual-") + QLatin1String(code[taal]) + QStringLiteral(".pdf");
  QPdfWriter pdf(pad);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setResolution(150);
  pdf.setTitle(QStringLiteral("Ampora - ") + kop);
  pdf.setCreator(QStringLiteral("Ampora"));
  document.print(&pdf);
  return QFile::exists(pad);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: handleiding <help folder> <output folder>\n");
    return 2;
  }
  const QString helpmap = QString::fromLocal8Bit(argv[1]);
  const QString uitmap = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(uitmap);
  for (int taal = 0; taal < 3; ++taal)
    if (!schrijf_handleiding(helpmap, uitmap, taal)) {
      std::fprintf(stderr, "handleiding: manual %d could not be written\n", taal);
      return 1;
    }
  return 0;
}
